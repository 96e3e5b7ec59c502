/*
 * Keeps the judge preference sheets: the requirement fields in the tournament lines, the ratings
 * per team and judge, and the editor both screens drive. Ratings live in TeamJudgePref and change
 * in memory as they are typed; SavePrefSheet() writes the current team's record, and so runs
 * before the current team changes. The editor also shares CurrentDivision, TopRow, SortList1 and
 * ModeCode with the rest of the program through the tournament. Showing a page turns list
 * positions into judges, fills the rows and then recounts the categories.
 */
#include "entry/PrefSheets.h"

#include <algorithm>
#include <cmath>

#include "data/Codec.h"
#include "data/RecordFile.h"
#include "data/Records.h"
#include "data/Settings.h"
#include "data/Sorts.h"
#include "entry/Blocks.h"
#include "entry/EntryCommon.h"
#include "entry/Equalize.h"
#include "data/EntityRanges.h"
#include "data/SaveOperation.h"

namespace kalv {

namespace {

// The index is the stored rating. Index 0 means unrated, and 6 has no entry because showCategory()
// shows it as "S".
const char* const kSixLabels[] = {"", "A+", "A", "B+", "B", "C+"};

}  // namespace

// ------------------------------------------------------------------ the store

int QuotaLine(int division) { return 36 + (division < 2 ? 1 : std::min(division, 4)); }

// Fields are three columns wide and k counts from 1, so field 2 starts at column 4.
std::string QuotaField(const std::string& line, int k) { return Trim(Field(line, 3 * k - 2, 3)); }

std::string QuotaFieldText(const std::string& box) {
  double v = ReadDecimal(box);
  std::string text;
  // Whole values take the integer route; the 1e15 bound keeps the cast within the range of long
  // long.
  if (v == std::floor(v) && std::fabs(v) < 1e15) text = Str(static_cast<long long>(v));
  else text = StrDouble(v);
  return RightText(text, 3);
}

std::string MergeQuotaLine(const std::string& line, const std::string* boxes, int count) {
  std::string out;
  // Only the first count fields come from the boxes; the rest are copied from the old line. This
  // preserves columns 31 and 32, which UnitsThresholdOf() reads, since even nine boxes end at
  // column 27.
  for (int k = 1; k <= 13; ++k) out += k <= count ? QuotaFieldText(boxes[k - 1]) : Field(line, 3 * k - 2, 3);
  return Left(out, 40);
}

// Gives the number of rounds from which a judge counts as two units, or 0 when column 31 does not
// switch units on. The digit in column 32 sets the threshold, with 6 standing in for a zero.
Int UnitsThresholdOf(const Tournament& t, int division, bool nineUnchecked) {
  const std::string& line = t.TournLines[QuotaLine(division)];
  if (Col(line, 31) != '1') return 0;
  if (nineUnchecked) return 9;
  Int threshold = ValInt(FieldView(line, 32, 1));
  return threshold == 0 ? 6 : threshold;
}

// Refuses a number out of range or without a name and writes nothing. Callers can therefore save
// freely while no team is open, when CurrentTeam is 0.
bool WritePrefSheet(const Tournament& t, int team) {
  if (team < 1 || team > kMaxEntity || !IsNamed(t.TeamName[team])) return false;
  openData(t, kPPrefFile).write(team, EncodePrefRow(t, PrefKind::Prelim, team, CountInTables(t.MaxJudge)));
  return true;
}

bool IsSheetMissing(const Tournament& t, int team) {
  if (team < 1 || team > kMaxEntity) return false;
  if (t.TeamDivision[team] != t.CurrentDivision || !IsNamed(t.TeamName[team]) || t.StopScheduling[team] == 1)
    return false;
  int judges = 0, rated = 0;
  for (int j = 1; j <= CountInTables(t.MaxJudge); ++j) {
    if (!IsNamed(t.JudgeName[j])) continue;
    ++judges;
    if (t.TeamJudgePref(team, j) > 0) ++rated;
  }
  // A sheet is missing while fewer than half of the named judges are rated. With 7 judges, 3
  // ratings are too few (3.5 > 3) and 4 are enough; with no judges nothing is missing.
  return judges / 2.0 > rated;
}

int CountMissingSheets(const Tournament& t) {
  int n = 0;
  for (int team = 1; team <= kMaxEntity; ++team)
    if (IsSheetMissing(t, team)) ++n;
  return n;
}

int JudgeRounds(const Tournament& t, int judge) { return t.JudgeCommitment(judge, 1) + t.JudgeCommitment(judge, 2); }

void BuildPrefJudgeList(Tournament& t, bool byNumber) {
  t.SortList1.clear();
  int division = std::clamp<int>(t.CurrentDivision, 1, 4);
  for (int j = 1; j <= CountInTables(t.MaxJudge); ++j) {
    if (!IsNamed(t.JudgeName[j]) || t.JudgeStop[j] == 1) continue;
    if (t.DivisionCount > 1 && t.DivisionEligibility(j, division) == 0) continue;
    // A judge is listed with committed rounds, or failing that with at least one preliminary round
    // marked available.
    bool hasRounds = JudgeRounds(t, j) > 0;
    for (int r = 1; r <= kMaxRound && !hasRounds; ++r) hasRounds = t.PrelimAvailability(j, r) == 1;
    if (!hasRounds) continue;
    // The judge number ends each entry, so it survives the sort. Adding 100 gives small numbers
    // equal length: 7 and 12 become "107" and "112", which sort correctly as text, while "12"
    // would come before "7".
    t.SortList1.add(byNumber ? CStr(j + 100) + R3(j) : Left(t.JudgeName[j], 47) + R3(j));
  }
  SortBuffer1(t);
}

// ----------------------------------------------------------------- the editor

PrefSheetEditor::PrefSheetEditor(Tournament& tour, PrefScale s) : PrefSheetBase(tour), scale(s) {}

void PrefSheetEditor::ReadUnitsSetting() {
  if (t.CurrentDivision < 2) t.CurrentDivision = 1;
  t.ModeCode = UnitsThresholdOf(t, t.CurrentDivision, scale == PrefScale::Nine && !useUnits);
}

void PrefSheetEditor::LoadPrefRequirements() {
  const std::string& line = t.TournLines[QuotaLine(t.CurrentDivision)];
  for (int k = 0; k < categories(); ++k) ratings[static_cast<std::size_t>(k)] = QuotaField(line, k + 1);
}

void PrefSheetEditor::SavePrefRequirements() {
  int n = QuotaLine(t.CurrentDivision);
  StoreTournLine(t, n, MergeQuotaLine(t.TournLines[n], ratings.data(), categories()));
}

void PrefSheetEditor::SavePrefSheet() {
  if (!WritePrefSheet(t, t.CurrentTeam)) return;
  lastSaved = "Last: " + Trim(t.TeamName[t.CurrentTeam]);
  numMissing = CStr(CountMissingSheets(t));
}

void PrefSheetEditor::ClearPrefPage() {
  clearSheetRows();
  for (int k = 0; k <= 4; ++k) have[static_cast<std::size_t>(k)].clear();
}

void PrefSheetEditor::BuildList() {
  BuildPrefJudgeList(t, byNumber);
  // Paging is only ever switched off here, when the whole list fits on one page.
  if (t.SortList1.count <= kSheetRows) backEnabled = forwardEnabled = false;
}

void PrefSheetEditor::showCategory(int row, int v) {
  auto i = static_cast<std::size_t>(row);
  if (scale == PrefScale::Six) {
    rateText[i] = v > 5 ? "S" : v >= 1 ? kSixLabels[v] : "";
    rateRed[i] = v > 5;
  } else {
    rateText[i] = v >= 1 && v <= 9 ? CStr(v) : "";
    rateRed[i] = v == 9;
  }
}

// Fills the page that starts at TopRow: with TopRow 64, the first row shows list entry 65.
// Positions without a judge stay blank. The "1 " or "2 " before a name tells whether the judge's
// rounds reach the ModeCode threshold.
void PrefSheetEditor::ShowPrefPage() {
  if (t.RebuildFlag == 1) {
    BuildList();
    t.RebuildFlag = 0;
  }
  ClearPrefPage();
  for (int i = 0; i < kSheetRows; ++i) {
    int j = PrefListJudge(t, t.TopRow + i + 1);
    t.CurrentJudge = static_cast<Int>(j);
    if (j == 0) continue;
    if (scale == PrefScale::Nine) t.ModeCode = useUnits ? 6 : 9;
    std::string marker;
    if (t.ModeCode != 0) marker = JudgeRounds(t, j) >= t.ModeCode ? "2 " : "1 ";
    judgeText[static_cast<std::size_t>(i)] = marker + Trim(t.JudgeName[j]);
    showCategory(i, TeamJudgePrefOf(t, t.CurrentTeam, j));
  }
  focusRow = 0;
  CountPrefCategories();
}

// Counts over all judges who are not stopped, not just those on the page. A judge whose rounds
// reach ModeCode is counted twice; on the six-category scale this also needs three preliminary
// judges. With a threshold of 6, a judge with 6 rounds rated 1 then adds 2 to the first category.
void PrefSheetEditor::CountPrefCategories() {
  std::array<int, 10> count{};
  const int top = categories();
  if (scale == PrefScale::Six && useUnits) t.ModeCode = 6;
  const bool format5 = TournamentFormat(t) == '5';
  for (int j = 1; j <= CountInTables(t.MaxJudge); ++j) {
    if (t.JudgeStop[j] == 1) continue;
    int v = TeamJudgePrefOf(t, t.CurrentTeam, j);
    if (v >= 1 && v <= top) ++count[static_cast<std::size_t>(v)];
    if (format5) t.ModeCode = 6;
    if (scale == PrefScale::Nine && !useUnits) t.ModeCode = 9;
    bool twoUnits =
        t.ModeCode > 0 && JudgeRounds(t, j) >= t.ModeCode && (scale == PrefScale::Nine || t.PrelimJudges == 3);
    if (twoUnits && v >= 1 && v <= top) ++count[static_cast<std::size_t>(v)];
  }
  for (int k = 0; k < top; ++k) {
    auto i = static_cast<std::size_t>(k);
    double required = ReadDecimal(ratings[i]);
    int got = count[i + 1];
    // The last category, strikes, is a maximum and the others are minimums. With 5 required, 6
    // strikes turn red, while in another category 4 do.
    haveRed[i] = k == top - 1 ? !(required >= got) : required > got;
    have[i] = CStr(got);
  }
}

void PrefSheetEditor::activated() {
  t.CurrentTeam = 0;
  // Set before ReadUnitsSetting(), which uses it to pick the nine-point threshold.
  useUnits = scale == PrefScale::Six;
  t.ScreenFlag = 0;
  t.ModeCode = scale == PrefScale::Six ? 6 : 9;
  ClearPrefPage();
  messageQuestion = false;
  backEnabled = forwardEnabled = copyEnabled = printThisEnabled = false;
  importEnabled = true;
  search.clear();
  caption = kPrefSelectCaption;
  ReadUnitsSetting();
  if (t.CurrentDivision < 1 || t.CurrentDivision > std::max<int>(t.DivisionCount, 1)) t.CurrentDivision = 1;
  divisionChosen(t.CurrentDivision);
  // The judge list of the division is drawn at the first page shown, also
  // when "Next" comes before any search.
  t.RebuildFlag = 1;
  numMissing = CStr(CountMissingSheets(t));
}

void PrefSheetEditor::divisionChosen(int division) {
  t.CurrentDivision = static_cast<Int>(std::clamp(division, 1, 4));
  ReadUnitsSetting();
  LoadPrefRequirements();
  if (scale == PrefScale::Nine) {
    BuildList();
    if (teamChosen()) ShowPrefPage();
  }
}

// The open sheet is saved first, while CurrentTeam still names it. A failed search leaves an empty
// page.
void PrefSheetEditor::searchForTeam() {
  SavePrefSheet();
  if (!chooseSearchedTeam()) {
    ClearPrefPage();
    return;
  }
  ShowPrefPage();
  if (IsNamed(t.TeamName[t.CurrentTeam])) showTeamChosen();
}

void PrefSheetEditor::nextTeam() {
  SavePrefSheet();
  if (t.CurrentTeam >= kMaxEntity || t.CurrentTeam < 0) return;
  ++t.CurrentTeam;
  // A number without a name still becomes current, so the next press steps past the gap; the page
  // and caption are not redrawn for it.
  if (!IsNamed(t.TeamName[t.CurrentTeam])) return;
  caption = "Enter Mutual Preference Sheet for " + CStr(t.CurrentTeam) + " " + Trim(t.TeamName[t.CurrentTeam]);
  ShowPrefPage();
}

void PrefSheetEditor::orderClicked() {
  BuildList();
  if (teamChosen()) ShowPrefPage();
}

void PrefSheetEditor::unitsClicked() {
  if (scale == PrefScale::Nine) t.ModeCode = useUnits ? 6 : 9;
}

void PrefSheetEditor::rateKeyReleased(int row) {
  if (row < 0 || row >= kSheetRows) return;
  int j = PrefListJudge(t, t.TopRow + row + 1);
  t.CurrentJudge = static_cast<Int>(j);
  if (sheetTakesValues() && j != 0 && IsNamed(t.JudgeName[j])) {
    std::string typed = Trim(rateText[static_cast<std::size_t>(row)]);
    // -1 marks text that is not a rating: the stored value stays and the box is redrawn from it.
    // Releasing a key on a box that shows "B+" therefore changes nothing, while an empty box
    // stores 0 and "3" stores 3.
    int v = -1;
    if (typed.empty()) v = 0;
    else if (typed.size() == 1 && typed[0] >= '1' && typed[0] <= (scale == PrefScale::Six ? '6' : '9'))
      v = typed[0] - '0';
    if (v >= 0) t.TeamJudgePref(t.CurrentTeam, j) = static_cast<Int>(v);
    showCategory(row, t.TeamJudgePref(t.CurrentTeam, j));
    if (v >= 0) CountPrefCategories();
  }
  moveOnFrom(row);
}

void PrefSheetEditor::rateDoubleClicked(int row) {
  if (!sheetTakesValues() || row < 0 || row >= kSheetRows) return;
  int j = PrefListJudge(t, t.TopRow + row + 1);
  if (j != 0 && IsNamed(t.JudgeName[j])) {
    t.TeamJudgePref(t.CurrentTeam, j) = static_cast<Int>(scale == PrefScale::Six ? 6 : 9);
    showCategory(row, t.TeamJudgePref(t.CurrentTeam, j));
  }
  CountPrefCategories();
  moveOnFrom(row);
}

void PrefSheetEditor::copy() {
  if (askCopy() != 0) t.ScreenFlag = kCopyPending;
}

void PrefSheetEditor::confirmCopy() {
  message.clear();
  if (t.ScreenFlag != kCopyPending) return;
  // Cleared before the checks, so a refused copy has to be asked for again. The team number is
  // read from the box now, not remembered from the question.
  t.ScreenFlag = 0;
  int n = SearchBoxNumber(copyNum);
  // The sheet shown since the question may be a number without a contestant,
  // which takes nothing.
  if (!sheetTakesValues() || n < 1 || n > kMaxEntity) return;
  // The copied sheet and its record: one save.
  SaveOperation save(t);
  for (int j = 1; j <= CountInTables(t.MaxJudge); ++j) t.TeamJudgePref(t.CurrentTeam, j) = t.TeamJudgePref(n, j);
  SavePrefSheet();
  save.commit();
  copyNum.clear();
  messageQuestion = false;
  ShowPrefPage();
}

void PrefSheetEditor::leave() { SavePrefSheet(); }

void PrefSheetEditor::returnToMenu() {
  // The sheet and the requirements: one save.
  SaveOperation save(t);
  SavePrefSheet();
  SavePrefRequirements();
  save.commit();
}

void PrefSheetEditor::equalize() {
  // The evened sheet and its record: one save.
  SaveOperation save(t);
  // When nothing was evened, the method leaves before any record is written or the page redrawn.
  if (!EqualizePrefSheet(t)) return;
  SavePrefSheet();
  save.commit();
  ShowPrefPage();
}

}  // namespace kalv
