/*
 * Handles paging, team search, failed saves and the copy question for the preference sheets.
 * TopRow is the zero-based offset of the page into SortList1, so rate row 0 stands for list
 * position TopRow + 1. Events change TopRow, CurrentTeam or CurrentJudge in the tournament, and
 * paging then has the derived editor redraw through showSheetPage. Captions, messages and focus
 * requests are left in public fields for the screen.
 */
#include "entry/PrefSheetBase.h"

#include <algorithm>

#include "data/Codec.h"
#include "data/RecordFile.h"
#include "entry/Blocks.h"
#include "entry/EntryCommon.h"

namespace kalv {

int PrefListJudge(const Tournament& t, int pos) {
  // Only the positions the list holds: paging never reads past its end.
  if (pos < 1 || pos > t.SortList1.count || pos > t.SortList1.capacity()) return 0;
  int j = ListKeyNumber(t.SortList1[pos]);
  // A key outside 1 to kMaxEntity counts as no entry, so callers need only test for 0 before
  // indexing the judge tables.
  return j >= 1 && j <= kMaxEntity ? j : 0;
}

void PrefSheetBase::leaveSheet() { saveSheet(&PrefSheetBase::leave); }

void PrefSheetBase::leaveSheetToMenu() { saveSheet(&PrefSheetBase::returnToMenu); }

// `save` points to a virtual member, so the call runs the derived editor's own override.
void PrefSheetBase::saveSheet(void (PrefSheetBase::*save)()) {
  try {
    (this->*save)();
  } catch (...) {
    // The row as the start-up load reads it.
    const PrefKind k = sheetKind();
    if (sheetTakesValues()) ApplyPrefRow(t, k, t.CurrentTeam, openData(t, PrefFile(k)).read(t.CurrentTeam), t.MaxJudge);
    throw;
  }
}

void PrefSheetBase::clearSheetRows() {
  for (int i = 0; i < kSheetRows; ++i) {
    judgeText[static_cast<std::size_t>(i)].clear();
    rateText[static_cast<std::size_t>(i)].clear();
    rateRed[static_cast<std::size_t>(i)] = false;
  }
  copyNum.clear();
  message.clear();
}

bool PrefSheetBase::chooseSearchedTeam() {
  t.RebuildFlag = 1;
  // Set before the test because teamChosen reads CurrentTeam. If the text search fails too, the
  // out-of-range number stays and teamChosen remains false.
  t.CurrentTeam = static_cast<Int>(SearchBoxNumber(search));
  if (teamChosen()) return true;
  std::string text = UCase(Trim(search));
  int team = SearchOnFrom(t.RangeStart, [&](int a) {
    return UCase(t.TeamName[a]).find(text) != std::string::npos || UCase(t.TeamCode[a]).find(text) != std::string::npos;
  });
  if (team != 0) {
    t.CurrentTeam = static_cast<Int>(team);
    return true;
  }
  caption = kPrefSelectCaption;
  beep = true;
  return false;
}

void PrefSheetBase::showTeamChosen() {
  caption = "Enter Mutual Preference Sheet for " + CStr(t.CurrentTeam) + " " + Trim(t.TeamName[t.CurrentTeam]);
  backEnabled = forwardEnabled = copyEnabled = importEnabled = printThisEnabled = true;
}

void PrefSheetBase::previousPage() {
  // Stops at the start of the list: TopRow 40 gives 0, not -24.
  t.TopRow = static_cast<Int>(std::max(0, t.TopRow - kSheetRows));
  showSheetPage();
}

void PrefSheetBase::nextPage() {
  if (PrefListJudge(t, t.TopRow + kSheetRows) != 0) t.TopRow = static_cast<Int>(t.TopRow + kSheetRows);
  showSheetPage();
}

void PrefSheetBase::rateGotFocus(int row) {
  int j = PrefListJudge(t, t.TopRow + row + 1);
  t.CurrentJudge = static_cast<Int>(j);
  message.clear();
  if (j == 0 || IsBlankName(t.JudgeName[j])) return;
  int school = t.JudgeSchool[j];
  // School numbers 401 to 800 are offset by 400, so 405 names SchoolName[5]; others leave the
  // message empty.
  if (school >= 401 && school <= 800) message = Trim(t.JudgeName[j]) + " is from " + Trim(t.SchoolName[school - 400]);
}

void PrefSheetBase::moveOnFrom(int row) {
  if (row < kSheetRows - 1) {
    focusRow = row + 1;
    return;
  }
  nextPage();
}

int PrefSheetBase::askCopy() {
  int n = SearchBoxNumber(copyNum);
  if (n < 1 || n > kMaxEntity || !teamChosen() || IsBlankName(t.TeamName[t.CurrentTeam]) || IsBlankName(t.TeamName[n]))
    return 0;
  // This only puts the question; no preference changes here.
  messageQuestion = true;
  message =
      "Make " + Trim(t.TeamName[t.CurrentTeam]) + " the same as " + Trim(t.TeamName[n]) + "? Click OK at left if Yes";
  return n;
}

}  // namespace kalv
