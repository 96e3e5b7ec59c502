#include "entry/RecordFrame.h"

#include "data/Codec.h"
#include "entry/EntryCommon.h"

namespace kalv {

RecordFrame::RecordFrame(Tournament& tour, DialogService& d, FrameShape shape)
    : t(tour), dialogs(d), shape_(shape) {}

SortList& RecordFrame::list(StripList which) { return which == StripList::Names ? t.SortList1 : t.SortList2; }

std::string RecordFrame::searchText() const { return UCase(Trim(search)); }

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

bool RecordFrame::findByName() {
  std::string text = searchText();
  int start = t.RangeStart;
  if (start < 1 || start > kMaxEntity) start = 1;
  for (int r = start; r <= kMaxEntity; ++r) {
    if (r == kMaxEntity) t.RangeStart = 1;
    if (nameMatches(numberOf(r), text)) {
      setCurrent(numberOf(r));
      t.RangeStart = static_cast<Int>(r == kMaxEntity ? 1 : r + 1);
      return true;
    }
  }
  return false;
}

void RecordFrame::strip(StripList which, StripMove move, double xTwips) {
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
      if (shape_.nextStopsAtLast && cursor > count) cursor = count;
      break;
    case StripMove::Previous:
      if (cursor > 1) cursor = cursor - 1;
      break;
    case StripMove::Range:
      if (xTwips > 0 && xTwips < shape_.rangeWidth) {
        int percent = CInt(CInt(xTwips) / shape_.rangeWidth * 100);
        cursor = CInt(percent * 0.01 * count);
      }
      break;
  }
  if (cursor < 1 || cursor > count) cursor = 1;
  t.ListCursor = static_cast<Int>(cursor);
  int n = numberOf(ListKeyNumber(l[cursor]));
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
  last = deleteLine();
  clearRecord();
  buildLists();
  show();
  if (deleteFocusesName()) requestFocus(nameControl());
}

}  // namespace kalv
