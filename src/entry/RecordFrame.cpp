/*
 * Carries out the events shared by screens that edit one numbered record at a time. The strip and
 * both searches save the open record first, then work out a number from a list or the search text,
 * pass it to setCurrent and call show. The derived screen supplies these steps, and an
 * out-of-range current() means that no record is open. ListCursor and RangeStart live in the
 * tournament, so a position lasts from one event to the next.
 */
#include "entry/RecordFrame.h"

#include "data/Codec.h"
#include "entry/EntryCommon.h"

namespace kalv {

RecordFrame::RecordFrame(Tournament& tour, DialogService& d, FrameShape shape) : t(tour), dialogs(d), shape_(shape) {}

// CurrentSchool takes the number even when it is out of range; the boxes then stay as they were.
// Names are indexed from 1, so 412 reads SchoolName[12].
bool RecordFrame::schoolFromSearchNumber(const std::string& searchBox, std::string& numberBox, std::string& nameBox,
                                         const std::string& next) {
  int n = ValInt(searchBox);
  t.CurrentSchool = static_cast<Int>(n);
  if (n < 401 || n > 800) return false;
  numberBox = CStr(n);
  nameBox = Trim(t.SchoolName[n - 400]);
  requestFocus(next);
  return true;
}

int RecordFrame::schoolFromSearchName(const std::string& searchBox, std::string& numberBox, std::string& nameBox,
                                      const std::string& next) {
  int s = SearchSchoolNames(t, t.RangeStart, UCase(Trim(searchBox)));
  if (s == 0) {
    numberBox.clear();
    nameBox.clear();
    return 0;
  }
  t.CurrentSchool = static_cast<Int>(s + 400);
  numberBox = CStr(s + 400);
  nameBox = Trim(t.SchoolName[s]);
  requestFocus(next);
  return s;
}

// An empty box passes without a message. A number out of range sends the focus back to the box,
// while a number in range without a name is only warned about: it stays current, the name box is
// emptied and the focus moves on.
void RecordFrame::checkSchoolNumber(std::string& numberBox, std::string& nameBox, const std::string& numberControl,
                                    const std::string& next) {
  std::string s = Trim(numberBox);
  if (s.empty()) return;
  int n = ValInt(s);
  t.CurrentSchool = static_cast<Int>(n);
  if (n < 401 || n > 800) {
    dialogs.message("Allowable school numbers are from 401 to 800.", Icon::Critical);
    nameBox.clear();
    requestFocus(numberControl);
    return;
  }
  std::string name = Trim(t.SchoolName[n - 400]);
  if (name.empty()) {
    dialogs.message("Currently entered school list has no school name associated with this number.", Icon::Critical);
    requestFocus(next);
  }
  nameBox = name;
}

SortList& RecordFrame::list(StripList which) { return which == StripList::Names ? t.SortList1 : t.SortList2; }

std::string RecordFrame::searchText() const { return UCase(Trim(search)); }

// Picks the number after the highest used one, so gaps are left alone: with records 1, 2 and 5
// used it gives 6, not 3. Once the last record is used it takes the highest blank one, and with
// none left it sets 0 and shows nothing.
void RecordFrame::nextFree() {
  clearScreen();
  int highestBlank = 0, highestUsed = 0;
  for (int r = 1; r <= kMaxEntity; ++r) {
    if (isUsed(numberOf(r))) highestUsed = r;
    else highestBlank = r;
  }
  int r = highestUsed < kMaxEntity ? highestUsed + 1 : highestBlank;
  search.clear();
  int n = r > 0 ? numberOf(r) : 0;
  setCurrent(n);
  if (inRange(n)) show();
}

void RecordFrame::nextFreeLowest() {
  clearScreen();
  int r = 1;
  while (r <= kMaxEntity && isUsed(numberOf(r))) ++r;
  search.clear();
  if (r <= kMaxEntity) setCurrent(numberOf(r));
  if (inRange(current())) show();
}

// Without a match the current number stays, so callers first set one that is out of range to
// recognise a failed search.
bool RecordFrame::findByName() {
  std::string text = searchText();
  int r = SearchOnFrom(t.RangeStart, [&](int record) { return nameMatches(numberOf(record), text); });
  if (r == 0) return false;
  setCurrent(numberOf(r));
  return true;
}

void RecordFrame::strip(StripList which, StripMove move, double xTwips) {
  // Saving before the lists are rebuilt lets a name just typed take its sorted place before the
  // cursor moves.
  save();
  buildLists();
  SortList& l = list(which);
  int count = l.count;
  int cursor = t.ListCursor;
  switch (move) {
    case StripMove::First: cursor = 1; break;
    case StripMove::Last: cursor = count; break;
    case StripMove::Next:
      cursor = cursor + 1;
      // Without this stop a cursor past the end is reset to 1 below, which makes the button wrap
      // around.
      if (shape_.nextStopsAtLast && cursor > count) cursor = count;
      break;
    case StripMove::Previous:
      if (cursor > 1) cursor = cursor - 1;
      break;
    case StripMove::Range:
      if (xTwips > 0 && xTwips < shape_.rangeWidth) {
        // The click position becomes a whole percentage of the list: at 250 of 1000 twips with 200
        // entries, 25 percent gives entry 50. A result of 0 near the left edge becomes 1 below.
        int percent = CInt(CInt(xTwips) / shape_.rangeWidth * 100);
        cursor = CInt(percent * 0.01 * count);
      }
      break;
  }
  if (cursor < 1 || cursor > count) cursor = 1;
  t.ListCursor = static_cast<Int>(cursor);
  int n = numberOf(ListKeyNumber(l[cursor]));
  // A key that yields no valid number falls back to the first number of the screen.
  if (!inRange(n)) n = firstNumber();
  setCurrent(n);
  show();
  requestFocus(nameControl());
}

void RecordFrame::searchGotFocus() { t.RangeStart = 1; }

void RecordFrame::searchEnter() {
  save();
  beforeSearch();
  int n = ValInt(search);
  if (inRange(n)) {
    setCurrent(n);
  } else {
    // Clearing the number first makes a failed name search end in the beep instead of showing the
    // old record again.
    setCurrent(0);
    if (!Trim(search).empty() || searchesWhenEmpty()) findByName();
  }
  if (!inRange(current())) {
    beep = true;
    return;
  }
  show();
  afterSearchFound();
  requestFocus(nameControl());
}

void RecordFrame::searchButton() {
  save();
  beforeSearch();
  setCurrent(ValInt(search));
  if (!inRange(current())) findByName();
  if (!inRange(current())) {
    beep = true;
    return;
  }
  show();
  afterSearchFound();
  if (buttonFocusesName()) requestFocus(nameControl());
}

void RecordFrame::saveButton() {
  // With no record open nothing is saved, and the button just offers a free number.
  if (inRange(current())) {
    save();
    buildLists();
    nextFree();
    requestFocus(nameControl());
  } else {
    nextFree();
  }
  t.RangeStart = 1;
}

void RecordFrame::deleteButton() {
  if (!dialogs.askYesNo(deleteQuestion(), Icon::None)) return;
  if (!inRange(current())) return;
  // The line tells the deletion once it is stored.
  const std::string line = deleteLine();
  clearRecord();
  last = line;
  buildLists();
  show();
  if (deleteFocusesName()) requestFocus(nameControl());
}

}  // namespace kalv
