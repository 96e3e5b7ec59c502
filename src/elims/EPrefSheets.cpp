/*
 * Edits and stores each team's elimination codes for the judges. A key, a double click or a copy
 * goes through setCode, which changes the table at once and marks the sheet as changed; SaveSheet
 * later writes the team's record if that mark is set. ShowPage fills the rows from the sorted
 * judge list, rebuilding it first when RebuildFlag is 1, and CountMarks works out the totals again
 * from the table. SaveSheet writes for CurrentTeam, so an open sheet must be saved before another
 * team is chosen.
 */
#include "elims/EPrefSheets.h"

#include <algorithm>

#include "data/Codec.h"
#include "data/RecordFile.h"
#include "data/Records.h"
#include "data/Settings.h"
#include "data/Sorts.h"
#include "data/SaveOperation.h"
#include "entry/Blocks.h"
#include "entry/EntryCommon.h"
#include "entry/PrefSheets.h"

namespace kalv {

namespace {

// Keeps the judge loops inside the tables even when MaxJudge is negative or too large.
int EPrefHighestJudge(const Tournament& t) { return std::clamp<int>(t.MaxJudge, 0, kMaxEntity); }

// Indexed by the code itself: 3 shows "B+", and 0 shows an empty box.
const char* const kEPrefSixTexts[] = {"", "A+", "A", "B+", "B", "C+", "S"};

// The circle/strike key table: the code a key sets, or -1 for any other key.
int CircleStrikeKeyCode(int key) {
  switch (key) {
    // 0 is a real answer that clears the rating, so callers test for v >= 0 and not for a nonzero
    // value.
    case 32: return 0;
    case 65:
    case 82:
    case 49:
    case 97:
    case 188: return 1;
    case 66:
    case 78:
    case 50:
    case 98:
    case 190: return 2;
    case 83:
    case 51:
    case 52:
    case 53:
    case 99:
    case 100:
    case 101:
    case 191: return kEPrefStrikeCode;
    default: return -1;
  }
}

}  // namespace

// ------------------------------------------------------------------ the store

Int EPrefOf(const Tournament& t, int team, int judge) {
  // The 0 returned here is also the code of an unrated judge, so a caller cannot tell the two
  // apart.
  if (team < 1 || team > kMaxEntity || judge < 1 || judge > kMaxEntity) return 0;
  return t.TeamJudgeElimPref(team, judge);
}

std::string EPrefRecord(const Tournament& t, int team, EPrefScale scale) {
  std::string row;
  // A judge's number is the position of his character in the record, so unnamed judges must still
  // take up a place.
  for (int j = 1; j <= EPrefHighestJudge(t); ++j) {
    Int v = EPrefOf(t, team, j);
    if (scale == EPrefScale::CircleStrike && (v == 1 || v == 2)) row += v == 1 ? 'R' : 'N';
    else row += PrefChar(PrefKind::Elim, v);
  }
  return Left(row, 400);
}

bool WriteEPrefSheet(const Tournament& t, int team, EPrefScale scale) {
  if (team < 1 || team > kMaxEntity || IsBlankName(t.TeamName[team])) return false;
  // The team's number is the record number, so each sheet overwrites only its own record.
  openData(t, kEPrefFile).write(team, EPrefRecord(t, team, scale));
  return true;
}

bool IsEPrefSheetMissing(const Tournament& t, int team) {
  if (team < 1 || team > kMaxEntity) return false;
  if (t.TeamDivision[team] != t.CurrentDivision || IsBlankName(t.TeamName[team]) || t.StopScheduling[team] == 1)
    return false;
  int judges = 0, rated = 0;
  for (int j = 1; j <= EPrefHighestJudge(t); ++j) {
    if (IsBlankName(t.JudgeName[j])) continue;
    ++judges;
    if (t.TeamJudgeElimPref(team, j) > 0) ++rated;
  }
  // Exactly half is enough: with 10 named judges 5 ratings will do, with 11 it takes 6. Without
  // named judges 0 > 0 is false and no sheet is missing. Stopped judges count here too.
  return judges * 0.5 > rated;
}

int CountMissingEPrefSheets(const Tournament& t) {
  int n = 0;
  // Goes through every team number, but the test accepts CurrentDivision only, so the result
  // changes with the chosen division.
  for (int team = 1; team <= kMaxEntity; ++team)
    if (IsEPrefSheetMissing(t, team)) ++n;
  return n;
}

Int EPrefUnitThreshold(const Tournament& t, int division) {
  const std::string& line = t.TournLines[QuotaLine(division)];
  if (Col(line, 31) != '1') return 0;
  char c = Col(line, 32);
  // 0 is already taken for "no units" and makes ShowPage leave out the unit mark, so a division
  // that counts units must get a digit from 1 to 9 here.
  return c >= '1' && c <= '9' ? static_cast<Int>(c - '0') : 5;
}

// ----------------------------------------------------------------- the editor

EPrefEditor::EPrefEditor(Tournament& tour, EPrefScale s) : PrefSheetBase(tour), scale(s) {}

// Collects the judges who can appear on the sheet. The list is filled in number order and sorted
// last, so positions in it mean nothing until the sort is done.
void EPrefEditor::BuildList() {
  t.SortList1.clear();
  const int division = std::clamp<int>(t.CurrentDivision, 1, 4);
  for (int j = 1; j <= EPrefHighestJudge(t); ++j) {
    if (IsBlankName(t.JudgeName[j]) || t.JudgeStop[j] == 1) continue;
    // With a single division, eligibility is not looked at.
    if (t.DivisionCount > 1 && t.DivisionEligibility(j, division) == 0) continue;
    bool take = false;
    if (six()) {
      // The 1-6 screen takes a judge who has rounds or is available in any preliminary round; the
      // circle/strike screen asks for an elimination block instead.
      take = JudgeRounds(t, j) > 0;
      for (int r = 1; r <= kMaxRound && !take; ++r) take = t.PrelimAvailability(j, r) == 1;
    } else {
      for (int b = 1; b <= kMaxBlock && !take; ++b) take = t.ElimAvailability(j, b) > 0;
    }
    if (take) t.SortList1.add(NameListKey(t.JudgeName[j], j));
  }
  // A list that fits on one page needs no paging. A longer one leaves both buttons as they were.
  if (t.SortList1.count <= kSheetRows) backEnabled = forwardEnabled = false;
  SortBuffer1(t);
}

// Empties the boxes only; the codes in the table stay.
void EPrefEditor::ClearPage() {
  clearSheetRows();
  messageQuestion = false;
  for (auto& h : have) h.clear();
  haveRed.fill(false);
}

// A code without a text on this screen shows as an empty box, as 14 does on the 1-6 screen, so an
// empty box does not prove that the code is 0.
void EPrefEditor::showCode(int row, int v) {
  auto i = static_cast<std::size_t>(row);
  if (six()) {
    rateText[i] = v >= 1 && v <= 6 ? kEPrefSixTexts[v] : "";
    rateRed[i] = v == 6;
  } else {
    rateText[i] = v == 1 ? "R" : v == 2 ? "N" : v == kEPrefStrikeCode ? "S" : "";
    rateRed[i] = v == kEPrefStrikeCode;
  }
}

void EPrefEditor::ShowPage() {
  if (t.RebuildFlag == 1) {
    BuildList();
    t.RebuildFlag = 0;
  }
  ClearPage();
  for (int i = 0; i < kSheetRows; ++i) {
    // TopRow counts from 0 and list positions from 1: with TopRow 0 the first row shows position
    // 1.
    int j = PrefListJudge(t, t.TopRow + i + 1);
    if (j == 0) continue;
    t.CurrentJudge = static_cast<Int>(j);
    std::string mark;
    if (six() && t.ModeCode != 0) mark = JudgeRounds(t, j) < t.ModeCode ? "1 " : "2 ";
    judgeText[static_cast<std::size_t>(i)] = mark + Trim(t.JudgeName[j]);
    showCode(i, teamOpen() ? EPrefOf(t, t.CurrentTeam, j) : 0);
  }
  focusRow = 0;
  CountMarks();
}

// The 1-6 screen counts every judge up to MaxJudge who is not stopped. The circle/strike screen
// counts only judges on the list, and leaves out those of the team's own school.
void EPrefEditor::CountMarks() {
  if (!teamOpen()) return;
  const int team = t.CurrentTeam;
  if (six()) {
    std::array<int, 7> count{};
    for (int j = 1; j <= EPrefHighestJudge(t); ++j) {
      if (t.JudgeStop[j] == 1) continue;
      Int v = EPrefOf(t, team, j);
      if (v >= 1 && v <= 6) ++count[static_cast<std::size_t>(v)];
    }
    for (int k = 0; k < 5; ++k) {
      auto i = static_cast<std::size_t>(k);
      // Boxes 0 to 3 show codes 1 to 4 and box 4 shows code 6, the strikes. Code 5 is counted but
      // has no box.
      int got = count[k == 4 ? 6 : i + 1];
      double need = ReadDecimal(required[i]);
      have[i] = CStr(got);
      // Ratings are a minimum and strikes a maximum: 8 required with 7 given is red, and so are 5
      // strikes allowed with 6 given.
      haveRed[i] = k == 4 ? need < got : need > got;
    }
    return;
  }
  int circles = 0, strikes = 0;
  const int school = t.TeamSchool[team];
  for (int pos = 1; pos <= t.SortList1.count; ++pos) {
    int j = PrefListJudge(t, pos);
    if (j == 0) continue;
    // School 0 is no school: it never makes a judge the team's own.
    if (school >= 401 && school <= 800 && t.JudgeSchool[j] == school) continue;
    Int v = EPrefOf(t, team, j);
    if (v == 1) ++circles;
    if (v == kEPrefStrikeCode) ++strikes;
  }
  have[0] = CStr(circles);
  // 60 required and 45 circled leave 15; with more circles than required the number goes below
  // zero.
  have[1] = CStr(static_cast<long long>(ReadDecimal(required[0])) - circles);
  have[2] = CStr(strikes);
  have[3] = CStr(static_cast<long long>(ReadDecimal(required[1])) - strikes);
}

void EPrefEditor::SaveSheet() {
  if (!teamOpen() || IsBlankName(t.TeamName[t.CurrentTeam])) return;
  // An unchanged sheet is not written, but the "Last:" text and the missing count below are still
  // brought up to date.
  if (changed_) WriteEPrefSheet(t, t.CurrentTeam, scale);
  changed_ = false;
  lastSaved = "Last: " + Trim(t.TeamName[t.CurrentTeam]);
  numMissing = CStr(CountMissingEPrefSheets(t));
}

void EPrefEditor::SaveWithSheet(const std::function<void()>& save) {
  const bool changed = changed_;
  const Int team = t.CurrentTeam;
  try {
    save();
  } catch (...) {
    // SaveSheet clears the mark before the save is committed. Without putting it back after a
    // failure, the edits would look saved and would never be written.
    changed_ = changed;
    if (t.CurrentTeam != team) {
      // A team the failed save opened goes with it: the sheet shown is the
      // one still waiting.
      t.CurrentTeam = team;
      ShowPage();
      if (teamOpen() && !IsBlankName(t.TeamName[team])) showTeamChosen();
    }
    // The failure is passed on, so the caller still has to deal with it.
    throw;
  }
}

void EPrefEditor::SaveQuotas() {
  if (!six()) return;
  const int n = QuotaLine(t.CurrentDivision);
  const std::string& line = t.TournLines[n];
  // Columns 1 to 15 and the unit columns 31 and 32 are carried over from the old line; only the
  // five boxes between them are new.
  std::string out = Field(line, 1, 15);
  for (const std::string& box : required) out += QuotaFieldText(box);
  out += Field(line, 31, 1) + Field(line, 32, 1);
  StoreTournLine(t, n, Left(out, 40));
}

void EPrefEditor::activated() {
  pendingCopy_ = 0;
  changed_ = false;
  // With no team open, SaveSheet and CountMarks do nothing until one is chosen.
  t.CurrentTeam = 0;
  ClearPage();
  backEnabled = forwardEnabled = copyEnabled = printThisEnabled = false;
  importEnabled = six();
  search.clear();
  caption = kPrefSelectCaption;
  if (t.CurrentDivision < 1 || t.CurrentDivision > std::max<int>(t.DivisionCount, 1)) t.CurrentDivision = 1;
  if (six()) {
    t.ModeCode = EPrefUnitThreshold(t, t.CurrentDivision);
    const std::string& line = t.TournLines[QuotaLine(t.CurrentDivision)];
    // The elimination numbers are fields 6 to 10 of the division's line, the same five that
    // SaveQuotas writes back.
    for (int k = 0; k < 5; ++k) required[static_cast<std::size_t>(k)] = QuotaField(line, k + 6);
  } else {
    required = {"60", "30", "", "", ""};
  }
  numMissing = CStr(CountMissingEPrefSheets(t));
}

void EPrefEditor::divisionChosen(int division) {
  t.CurrentDivision = static_cast<Int>(std::clamp(division, 1, 4));
  // ShowPage compares judges' rounds with ModeCode, so the threshold has to follow the division.
  if (six()) t.ModeCode = EPrefUnitThreshold(t, t.CurrentDivision);
}

void EPrefEditor::searchForTeam() {
  // Must come before the search, which can change CurrentTeam.
  SaveSheet();
  // SaveSheet returns early for a team without a name and leaves the mark set; cleared here, it
  // cannot pass to the next team.
  changed_ = false;
  if (!chooseSearchedTeam()) {
    ClearPage();
    return;
  }
  ShowPage();
  if (!IsBlankName(t.TeamName[t.CurrentTeam])) showTeamChosen();
}

// Saves nothing and drops the changed mark, so the caller must have written the open sheet
// already.
void EPrefEditor::openTeam(int team) {
  t.CurrentTeam = static_cast<Int>(team);
  changed_ = false;
  if (!teamOpen()) return;
  t.RebuildFlag = 1;
  ShowPage();
  if (!IsBlankName(t.TeamName[team])) showTeamChosen();
}

// Storing the code a judge already has does not mark the sheet as changed. CurrentTeam must be
// valid, which the callers check first.
void EPrefEditor::setCode(int judge, Int code) {
  Int& cell = t.TeamJudgeElimPref(t.CurrentTeam, judge);
  if (cell != code) changed_ = true;
  cell = code;
}

void EPrefEditor::keyReleasedInRow(int row, int key) {
  if (row < 0 || row >= kSheetRows) return;
  const auto i = static_cast<std::size_t>(row);
  int j = PrefListJudge(t, t.TopRow + row + 1);
  if (six()) t.CurrentJudge = static_cast<Int>(j);
  if (sheetTakesValues() && j != 0 && !IsBlankName(t.JudgeName[j])) {
    const Int old = t.TeamJudgeElimPref(t.CurrentTeam, j);
    if (six()) {
      std::string typed = Trim(rateText[i]);
      int v = -1;
      // An empty box clears only a code the box can show: a strike or "X"
      // from the circle/strike sheet, shown empty here, stays as it was.
      if (typed.empty()) v = old <= 6 ? 0 : -1;
      else if (typed.size() == 1 && typed[0] >= '1' && typed[0] <= '6') v = typed[0] - '0';
      if (v >= 0) setCode(j, static_cast<Int>(v));
      // The box is redrawn from the stored code: typing "3" turns it into "B+", and a "9" typed
      // over it goes back to "B+". On the next key release "B+" is not a single digit, so the code
      // stays.
      Int now = t.TeamJudgeElimPref(t.CurrentTeam, j);
      if (now >= 1 && now <= 6) showCode(row, now);
      else if (now < 1) rateText[i].clear();
      if (v >= 0) CountMarks();
    } else {
      int v = CircleStrikeKeyCode(key);
      if (v >= 0) {
        setCode(j, static_cast<Int>(v));
        rateRed[i] = v == kEPrefStrikeCode;
      }
      Int now = t.TeamJudgeElimPref(t.CurrentTeam, j);
      rateText[i] = now == 1 ? "R" : now == 2 ? "N" : now > 2 ? "S" : "";
      if (v >= 0) CountMarks();
    }
  }
  // The focus moves on even when the row took no value.
  moveOnFrom(row);
}

void EPrefEditor::rateDoubleClicked(int row) {
  if (!six() || !sheetTakesValues() || row < 0 || row >= kSheetRows) return;
  int j = PrefListJudge(t, t.TopRow + row + 1);
  t.CurrentJudge = static_cast<Int>(j);
  if (j != 0 && !IsBlankName(t.JudgeName[j])) {
    setCode(j, 6);
    showCode(row, 6);
  }
  CountMarks();
  moveOnFrom(row);
}

void EPrefEditor::copy() {
  // Only the source is remembered here; the table stays as it is until confirmCopy.
  if (int n = askCopy()) pendingCopy_ = n;
}

void EPrefEditor::confirmCopy() {
  message.clear();
  messageQuestion = false;
  const int pending = pendingCopy_;
  // Cleared before any of the returns below, so one question can lead to one copy at most.
  pendingCopy_ = 0;
  // The sheet shown since the question may be a number without a contestant,
  // which takes nothing.
  if (pending == 0 || !sheetTakesValues()) return;
  int source = pending;
  if (six()) {
    // The 1-6 screen copies from the box as it stands: a redraw emptied it.
    source = SearchBoxNumber(copyNum);
    if (source < 1 || source > kMaxEntity) return;
  }
  // The copied sheet and its record: one save.
  SaveWithSheet([&] {
    SaveOperation save(t);
    // Going through setCode marks the sheet only if some code differs, so copying an identical
    // sheet writes no record.
    for (int j = 1; j <= EPrefHighestJudge(t); ++j) setCode(j, t.TeamJudgeElimPref(source, j));
    SaveSheet();
    save.commit();
  });
  copyNum.clear();
  ShowPage();
}

void EPrefEditor::leave() { SaveSheet(); }

void EPrefEditor::returnToMenu() {
  // The sheet and the quotas: one save.
  SaveWithSheet([&] {
    SaveOperation save(t);
    SaveSheet();
    // Returns at once on the circle/strike screen, whose two required numbers are fixed.
    SaveQuotas();
    save.commit();
  });
}

}  // namespace kalv
