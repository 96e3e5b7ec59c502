/*
 * Shows a school, its contestants and its judges on one page and saves them together.
 * ShowSchoolGrid gives every row an entrant number, either one of the school's entrants or a free
 * number for a new one, and remembers the name the row had when loaded. SaveGridSchool compares
 * those remembered names with the boxes to decide which rows to write, and an emptied name blanks
 * that entrant. The row numbers and names must therefore stay in step with the boxes between
 * showing and saving; deletion uses the same path by emptying the boxes first.
 */
#include "entry/TabularEntry.h"

#include <algorithm>

#include "data/Codec.h"
#include "data/RecordFile.h"
#include "data/Records.h"
#include "data/SaveOperation.h"
#include "data/Savers.h"
#include "data/print/Printer.h"
#include "entry/AbbrevTable.h"
#include "entry/EntrantCleanup.h"
#include "entry/EntryCommon.h"
#include "entry/JudgeEntry.h"
#include "entry/LeagueActivation.h"

namespace kalv {

namespace {
constexpr const char* kDuplicateSchool =
    "There is already a school entered with exactly this same name. Use the search box to find the existing record "
    "for this school and revise it as needed. ";
constexpr const char* kDivisionTooHigh =
    "You must enter a division number no higher than the maximum number of divisions you selected in your "
    "tournament setup process. ";
constexpr const char* kTeamNameLimit = "There is a limit of 24 letters for contestant names. ";
constexpr const char* kAbbrevLimit = "There is a limit of eight letters for contestant abbreviations. ";
constexpr const char* kSpeakerLimit = "There is a limit of 24 letters for speaker names. ";
constexpr const char* kJudgeNameLimit = "There is a limit of 16 letters for judge names. ";

// A row box shows the stored text trimmed, after one blank.
std::string rowText(const std::string& stored) { return " " + Trim(stored); }
// Row number 0 marks a row with no entrant number, and this test keeps such rows away from tables
// and files.
bool validNumber(int n) { return n >= 1 && n <= kMaxEntity; }
// The rounds of a division before its first "N" round (9 when there is none).
int roundsBeforeFirstN(const Tournament& t, int division) {
  // With the first "N" at round 4 the result is 3, even if later rounds are planned;
  // highestScheduledRound looks for the last planned round instead.
  for (int r = 1; r <= kMaxRound; ++r)
    if (RoundPlanLetter(t, division, r) == 'N') return r - 1;
  return kMaxRound;
}
}  // namespace

// Gives names of the form "txtName(0)".
std::string tabular_controls::row(const char* box, int i) { return std::string(box) + "(" + std::to_string(i) + ")"; }

TabularEditor::TabularEditor(Tournament& tour, DialogService& d) : RecordFrame(tour, d, FrameShape{401, 1453, true}) {}

std::string TabularEditor::searchText() const { return UCase(search); }

bool TabularEditor::isUsed(int n) const { return !IsBlankName(t.SchoolName[recordOf(n)]); }

bool TabularEditor::nameMatches(int n, const std::string& text) const {
  return UCase(t.SchoolName[recordOf(n)]).find(text) != std::string::npos;
}

std::string TabularEditor::deleteQuestion() const {
  return "Are you sure you want to delete " + CStr(t.CurrentSchool) + " " + RTrim(f.school) +
         ", along with all contestants and judges from this school?";
}

std::string TabularEditor::deleteLine() const {
  return "File Deleted: " + CStr(t.CurrentSchool) + " " + RTrim(f.school);
}

void TabularEditor::BuildSchoolLists() { BuildSchoolNameLists(t); }

int TabularEditor::highestScheduledRound() const {
  // Each division is scanned from the last round down to just above the best so far, so a later
  // division can only raise the result. After a 5, the next one checks rounds 9 to 6.
  int highest = 0;
  for (int d = 1; d <= EntryDivisionCount(t); ++d)
    for (int r = kMaxRound; r > highest; --r)
      if (RoundPlanLetter(t, d, r) != 'N') {
        highest = r;
        break;
      }
  return highest;
}

// ------------------------------------------------------------------ the page

void TabularEditor::ShowSchoolGrid() {
  int school = t.CurrentSchool;
  if (!inRange(school)) return;
  int rec = recordOf(school);
  // Numbers and names are reset first, so a row that gets no entrant below keeps 0 and cannot be
  // saved under the previous school's number.
  teamRowNumber.fill(0);
  judgeRowNumber.fill(0);
  for (auto& s : teamRowName) s.clear();
  for (auto& s : judgeRowName) s.clear();
  int highestRound = highestScheduledRound();
  // False empties the boxes only; stored activations must survive a change of page.
  ClearGrid(false);

  LoadSchool(t);
  f.school = Trim(t.SchoolName[rec]);
  f.region = CStr(t.SchoolRegion[rec]);
  if (t.DebateEntryFee > 0) f.teamFee = FormatFixed2(t.DebateEntryFee);
  if (t.JudgingFee > 0) f.judgeFee = FormatFixed2(t.JudgingFee);
  f.teamsCaption = " Contestants From " + Trim(f.school) + " ";
  f.judgesCaption = " Judges From " + Trim(f.school) + " ";
  bool league = EntryFormat(t) == 'B';

  // One read covers the whole file; contestant n is at index n - 1. Only speakers one and two are
  // taken from it, the other columns come from the tables.
  std::vector<std::string> teamRecords = openData(t, kTeamFile).readRange(1, kMaxEntity);
  int row = 0;
  for (int n = 1; n <= kMaxEntity && row < kTabularTeamRows; ++n) {
    if (t.TeamSchool[n] != school) continue;
    const std::string& trec = teamRecords[static_cast<std::size_t>(n - 1)];
    TabularTeamRow& r = f.teams[static_cast<std::size_t>(row)];
    r.name = rowText(t.TeamName[n]);
    r.abbrev = rowText(t.TeamCode[n]);
    r.division = CStr(t.TeamDivision[n]);
    r.speaker1 = rowText(Field(trec, 33, 24));
    r.speaker2 = rowText(Field(trec, 57, 24));
    r.speaker3 = rowText(t.Speaker3Name[n]);
    // The last contestant row never shows as active, the same bound that ClearGrid and
    // teamActivationClicked use.
    r.active = league && row < kTabularTeamRows - 1 && t.TeamActivated[n] == 1;
    teamRowNumber[static_cast<std::size_t>(row)] = n;
    teamRowName[static_cast<std::size_t>(row)] = Trim(t.TeamName[n]);
    ++row;
  }
  // The remaining rows take the lowest unnamed numbers, each once: with 1, 2 and 4 in use they get
  // 3, 5, 6 and so on. When the numbers run out, the rows left over keep 0 and cannot be saved.
  for (int n = 1; row < kTabularTeamRows; ++row) {
    while (n <= kMaxEntity && !IsBlankName(t.TeamName[n])) ++n;
    if (n > kMaxEntity) break;
    teamRowNumber[static_cast<std::size_t>(row)] = n++;
  }

  row = 0;
  int divisions = EntryDivisionCount(t);
  for (int j = 1; j <= kMaxEntity && row < kTabularJudgeRows; ++j) {
    if (t.JudgeSchool[j] != school) continue;
    TabularJudgeRow& r = f.judges[static_cast<std::size_t>(row)];
    r.active = league && t.JudgeActivated[j] == 1;
    r.name = rowText(t.JudgeName[j]);
    r.committed = CStr(t.JudgeCommitment(j, 1));
    // Gives text such as " 3 5", which SaveGridJudge reads back digit by digit.
    for (int round = 1; round <= highestRound; ++round)
      if (t.PrelimAvailability(j, round) != 1) r.roundsOff += " " + CStr(round);
    for (int d = 1; d <= divisions; ++d)
      if (t.DivisionEligibility(j, d) == 0) r.divisionsBlocked += " " + CStr(d);
    judgeRowNumber[static_cast<std::size_t>(row)] = j;
    judgeRowName[static_cast<std::size_t>(row)] = Trim(t.JudgeName[j]);
    ++row;
  }
  // Spare judge rows get free numbers in the same way as the contestant rows.
  for (int j = 1; row < kTabularJudgeRows; ++row) {
    while (j <= kMaxEntity && !IsBlankName(t.JudgeName[j])) ++j;
    if (j > kMaxEntity) break;
    judgeRowNumber[static_cast<std::size_t>(row)] = j++;
  }

  // Counts from the rows just filled, so it has to follow both loops.
  ShowCommitmentTotals();
  f.newSchool = IsBlankName(t.SchoolName[rec]);
}

void TabularEditor::ClearGrid(bool deactivate) {
  // Activations are withdrawn before the boxes are emptied, because the ticks in the boxes decide
  // which entrants are written.
  if (deactivate && EntryFormat(t) == 'B') {
    for (int i = 0; i < kTabularTeamRows - 1; ++i)
      if (f.teams[static_cast<std::size_t>(i)].active) {
        int n = teamRowNumber[static_cast<std::size_t>(i)];
        if (!validNumber(n)) continue;
        t.TeamActivated[n] = 0;
        WriteTeamActivation(t, n);
      }
    for (int k = 0; k < kTabularJudgeRows; ++k)
      if (f.judges[static_cast<std::size_t>(k)].active) {
        int j = judgeRowNumber[static_cast<std::size_t>(k)];
        if (!validNumber(j)) continue;
        t.JudgeActivated[j] = 0;
        WriteJudgeActivation(t, j);
      }
  }
  f.school.clear();
  f.region.clear();
  // Only the boxes are emptied. The row numbers and loaded names stay, and a save after this finds
  // rows that had a name and now have none, which is how a deletion removes the entrants.
  for (auto& r : f.teams) r = TabularTeamRow{};
  for (auto& r : f.judges) r = TabularJudgeRow{};
  for (auto& s : f.totals) s.clear();
  f.teamFee.clear();
  f.judgeFee.clear();
  f.teamsCaption = " Contestants";
  f.judgesCaption = " Judges ";
}

void TabularEditor::SaveShownGrid() {
  int school = t.CurrentSchool;
  if (!inRange(school)) return;
  SaveGridSchool();
  // After a refused duplicate the page is already empty, so the status line becomes empty too and
  // does not report a save.
  std::string name = Trim(f.school);
  last = name.empty() ? std::string() : "Last School: " + CStr(school) + " " + name;
}

bool TabularEditor::CheckSchoolNameUnique() {
  int school = t.CurrentSchool;
  std::string box = UCase(Trim(f.school));
  // An empty name is no duplicate, so the save of an emptied page, as in a deletion, goes ahead.
  if (box.empty()) return false;
  for (int s = 401; s <= 800; ++s) {
    if (s == school) continue;
    std::string name = Trim(t.SchoolName[s - 400]);
    if (name.empty() || UCase(name) != box) continue;
    dialogs.message(kDuplicateSchool, Icon::Critical);
    ClearGrid(false);
    requestFocus(tabular_controls::kSearch);
    // No school stays current, so that no later save can write this
    // emptied page over the school and its entrants.
    t.CurrentSchool = 0;
    // True tells the caller that the page is gone and must not be saved.
    return true;
  }
  return false;
}

bool TabularEditor::SaveGridSchool() {
  // Runs before the save is opened, since a duplicate empties the page and leaves no school to
  // write.
  if (CheckSchoolNameUnique()) return false;
  // The school and every row of the page: all saved, or none.
  SaveOperation save(t);
  // Loads the school's other amounts into the current-school fields first, so that SaveSchool does
  // not write another school's values for what this page does not show.
  LoadSchool(t);
  t.SchoolNameText = Left(Trim(f.school), 24);
  t.SchoolRegionText = Left(f.region, 2);
  // The amounts as their fields keep them.
  t.DebateEntryFee = MoneyKept(ReadDecimal(f.teamFee));
  t.JudgingFee = MoneyKept(ReadDecimal(f.judgeFee));
  SaveSchool(t);
  for (int i = 0; i < kTabularTeamRows; ++i) {
    int n = teamRowNumber[static_cast<std::size_t>(i)];
    // A row is written when it had a name at loading or has one now. The first case catches
    // emptied rows; rows blank both times leave their free number untouched.
    if (validNumber(n) &&
        (!teamRowName[static_cast<std::size_t>(i)].empty() || !Trim(f.teams[static_cast<std::size_t>(i)].name).empty()))
      SaveGridTeam(i);
  }
  for (int k = 0; k < kTabularJudgeRows; ++k) {
    int j = judgeRowNumber[static_cast<std::size_t>(k)];
    if (validNumber(j) && (!judgeRowName[static_cast<std::size_t>(k)].empty() ||
                           !Trim(f.judges[static_cast<std::size_t>(k)].name).empty()))
      SaveGridJudge(k);
  }
  save.commit();
  return true;
}

void TabularEditor::SaveGridTeam(int i) {
  int n = teamRowNumber[static_cast<std::size_t>(i)];
  if (!validNumber(n)) return;
  const TabularTeamRow& row = f.teams[static_cast<std::size_t>(i)];
  // The save moves CurrentTeam, which afterwards holds the last row written.
  t.CurrentTeam = static_cast<Int>(n);
  int school = t.CurrentSchool;
  RecordFile file = openData(t, kTeamFile);
  // The replacements below work at fixed offsets counted from 0, so the record needs its full
  // length and each new piece must be exactly as wide as the one it replaces. Offset 83, for
  // example, is column 84.
  std::string rec = Left(file.read(n), kTeamFile.length);
  // Read before the name is overwritten below; afterwards an emptied row could not be told from a
  // new one.
  bool wasStored = !IsBlankName(t.TeamName[n]);

  t.TeamSchool[n] = static_cast<Int>(school);
  int division = ValInt(row.division);
  // An empty or out-of-range division becomes 1, so the table never gets a division outside 1-4
  // from here.
  if (division < 1 || division > 4) division = 1;
  t.TeamDivision[n] = static_cast<Int>(division);
  // A contestant typed without an abbreviation gets one that names it.
  std::string name = Trim(row.name), code = StoredTeamCode(Trim(row.abbrev), name);
  t.TeamName[n] = Left(name, 24);
  t.TeamCode[n] = Left(code, 8);

  // An emptied name blanks the whole record and the table entries, including the values just set
  // above.
  if (name.empty()) {
    rec = Spaces(kTeamFile.length);
    BlankTeamFields(t, n);
  } else {
    // Columns 81-83 and 87-93 stay as the record holds them.
    rec.replace(0, 24, Left(name, 24));
    rec.replace(24, 8, Left(code, 8));
    rec.replace(32, 24, Left(Trim(row.speaker1), 24));
    rec.replace(56, 24, Left(Trim(row.speaker2), 24));
    rec.replace(83, 3, R3(school));
    rec.replace(93, 1, D1(division));
    rec.replace(94, 6, Left(ExternalIdText(t.TeamExternalId[n], 6), 6));
  }
  file.write(n, rec);
  if (name.empty()) {
    // Only a number that held a contestant before needs this, and it runs once the blank record is
    // written.
    if (wasStored) ForgetTeams(t, {n});
    return;
  }
  // The maximum only grows; an emptied row returned earlier and does not raise it.
  if (n > t.MaxTeam) t.MaxTeam = static_cast<Int>(n);

  std::string third = Trim(row.speaker3);
  if (third.empty()) return;
  // The third speaker has a separate file, so its name is written there and not in the contestant
  // record.
  RecordFile speakers = openData(t, kSpeaker3File);
  std::string srec = Left(speakers.read(n), kSpeaker3File.length);
  srec.replace(0, 24, Left(third, 24));
  speakers.write(n, srec);
  t.Speaker3Name[n] = Left(third, 24);
}

void TabularEditor::SaveGridJudge(int k) {
  int j = judgeRowNumber[static_cast<std::size_t>(k)];
  if (!validNumber(j)) return;
  const TabularJudgeRow& row = f.judges[static_cast<std::size_t>(k)];
  t.CurrentJudge = static_cast<Int>(j);
  int school = t.CurrentSchool;
  RecordFile file = openData(t, kJudgeFile);
  std::string rec = Left(file.read(j), kJudgeFile.length);
  // Taken before the name changes; it decides below on the elimination pool and on ForgetJudges.
  bool wasStored = !IsBlankName(t.JudgeName[j]);

  // Indexed by round number, with entry 0 unused. Single digits are picked out whatever separates
  // them, so "3 5", "3,5" and "35" all block rounds 3 and 5.
  std::array<bool, 10> off{};
  for (char c : Trim(row.roundsOff))
    if (c >= '1' && c <= '9') off[static_cast<std::size_t>(c - '0')] = true;
  std::array<bool, 5> blocked{};
  for (char c : Trim(row.divisionsBlocked))
    if (c >= '1' && c <= '4') blocked[static_cast<std::size_t>(c - '0')] = true;

  std::string name = Trim(row.name);
  t.JudgeName[j] = Left(name, 16);
  t.JudgeSchool[j] = static_cast<Int>(school);
  for (int r = 1; r <= kMaxRound; ++r) {
    bool available = !off[static_cast<std::size_t>(r)];
    t.PrelimAvailability(j, r) = available ? 1 : 0;
    // Rounds 1-9 fall on offsets 19-27, just before the six elimination columns at 28-33.
    rec[static_cast<std::size_t>(18 + r)] = available ? 'Y' : 'N';
  }
  for (int d = 1; d <= kMaxDivision; ++d) {
    bool eligible = !blocked[static_cast<std::size_t>(d)];
    t.DivisionEligibility(j, d) = eligible ? 1 : 0;
    // Divisions 1-4 fall on offsets 34-37, right after the elimination columns.
    rec[static_cast<std::size_t>(33 + d)] = eligible ? 'Y' : 'N';
  }
  // A judge new on the page takes the elimination pool a new judge gets on
  // the judge screen; a stored judge keeps its record's blocks.
  if (!wasStored) rec.replace(28, 6, std::string(kNewJudgeAvailability).substr(9, 6));
  // The column holds one digit. Reading the table value back from that digit keeps memory and
  // record equal.
  std::string committed = D1(ValInt(row.committed));
  rec.replace(43, 1, committed);
  t.JudgeCommitment(j, 1) = ValInt(committed);
  // Judges on this page take the region of the school, not one of their own.
  std::string region = D1(ValInt(f.region));
  rec.replace(38, 1, region);
  t.JudgeRegion[j] = ValInt(region);
  rec.replace(0, 16, Left(name, 16));
  rec.replace(16, 3, R3(school));
  rec.replace(45, 5, Left(ExternalIdText(t.JudgeExternalId[j], 5), 5));

  if (name.empty()) {
    // Replaces everything assembled above, so an emptied judge leaves a blank record and blank
    // tables.
    rec = Spaces(kJudgeFile.length);
    BlankJudgeFields(t, j);
  }
  file.write(j, rec);
  if (name.empty()) {
    if (wasStored) ForgetJudges(t, {j});
    return;
  }
  // The columns kept from the record (rating, column, hired, stop) are what
  // the next start-up reads; memory holds the same, a new judge's column 1.
  ApplyJudgeRecord(t, j, rec);
  if (j > t.MaxJudge) t.MaxJudge = static_cast<Int>(j);
}

void TabularEditor::ShowCommitmentTotals() {
  // Indexed by division number, so entry 0 stays unused.
  std::array<int, kDiv> perDivision{};
  int entered = 0;
  for (int i = 0; i < kTabularTeamRows; ++i) {
    const TabularTeamRow& row = f.teams[static_cast<std::size_t>(i)];
    int n = teamRowNumber[static_cast<std::size_t>(i)];
    // Spare rows have a number but no name, and are left out of the count.
    if (Trim(row.name).empty() || !validNumber(n)) continue;
    // The row counts under the division typed on it (the tables take it
    // with the page's save, which turns a division no contestant can hold
    // into 1).
    int division = ValInt(row.division);
    // The range test guards the array index. A contestant with no valid division still counts as
    // entered but adds nothing to the rounds required.
    if (division >= 1 && division <= kMaxDivision) ++perDivision[static_cast<std::size_t>(division)];
    ++entered;
  }
  long long required = 0;
  for (int d = 1; d <= EntryDivisionCount(t); ++d) {
    int rounds = roundsBeforeFirstN(t, d);
    int half = (rounds + 1) / 2;
    int count = perDivision[static_cast<std::size_t>(d)];
    // Each pair of contestants requires one judge per round, and an odd one half the rounds,
    // rounded up. With 5 rounds and 7 contestants that is 3 * 5 + 3 = 18.
    required += static_cast<long long>(count / 2) * rounds + (count % 2 ? half : 0);
  }
  int judges = 0;
  int provided = 0;
  for (const TabularJudgeRow& row : f.judges) {
    if (!Trim(row.name).empty()) ++judges;
    provided = CInt(provided + Val(row.committed));
  }
  // PrintTabularPage reads these by position, so the order must stay the same there.
  f.totals = {CStr(entered), CStr(judges), CStr(required), CStr(provided)};
}

// ------------------------------------------------------------------ lifecycle

void TabularEditor::activated() {
  // These search and list positions live in the tournament and other editors use them too, so they
  // are reset before this page does its own search for a free number.
  t.IgnoreNextEnter = 0;
  t.RangeStart = 1;
  t.ListCursor = 1;
  BuildSchoolLists();
  nextFree();
  requestFocus(tabular_controls::kSearch);
  f.activationVisible = EntryFormat(t) == 'B';
}

void TabularEditor::leave() { SaveShownGrid(); }

void TabularEditor::deleteButton() {
  // Kept in a local because the steps below must clear this school's entry even if CurrentSchool
  // changes during the save.
  int school = t.CurrentSchool;
  if (!dialogs.askYesNo(deleteQuestion(), Icon::None)) return;
  if (!inRange(school)) return;
  // Built before ClearGrid empties the school box that the line quotes.
  const std::string line = deleteLine();
  // The activations, the school and every row of its page: one save. When
  // it fails the page shows the school again, so that no later save of the
  // page finishes the deletion.
  saveOfClick(
      f,
      [&] {
        SaveOperation save(t);
        // The order matters: ClearGrid withdraws the activations and empties the boxes, then
        // SaveGridSchool finds loaded names with empty boxes and blanks those entrants along with
        // the school.
        ClearGrid(true);
        SaveGridSchool();
        t.SchoolName[recordOf(school)] = Spaces(24);
        t.SchoolRegion[recordOf(school)] = 0;
        save.commit();
      },
      [] {});
  last = line;
  // The lists are rebuilt before moving on, so the deleted school is no longer in them.
  BuildSchoolLists();
  nextFree();
}

// ---------------------------------------------------------------- box events

void TabularEditor::schoolKeyUp(int key) {
  if (key != 13) return;
  requestFocus(tabular_controls::kRegion);
  f.teamsCaption = " Contestants From " + Trim(f.school) + " ";
  f.judgesCaption = " Judges From " + Trim(f.school) + " ";
  // Comes last because a duplicate empties the captions just set and sends the focus to the search
  // box instead of the region.
  CheckSchoolNameUnique();
}

void TabularEditor::regionKeyUp(int) { requestFocus(tabular_controls::row("txtName", 0)); }

void TabularEditor::feeKeyUp(bool teamFee, int key) {
  if (key == 13) requestFocus(teamFee ? "txtFee(0)" : "txtFee(1)");
}

void TabularEditor::feeLostFocus(bool teamFee) {
  std::string& box = teamFee ? f.teamFee : f.judgeFee;
  // Only the box is rewritten, to show the amount as it would be kept; SaveGridSchool stores it.
  box = FormatFixed2(MoneyKept(ReadDecimal(box)));
}

void TabularEditor::limitLength(std::string& box, int limit, const char* message) {
  // Measured without outer blanks, so the blank that rowText puts in front does not count. Text of
  // exactly the limit passes; longer text is cut after the message.
  std::string text = Trim(box);
  if (text.size() <= static_cast<std::size_t>(limit)) return;
  dialogs.message(message, Icon::Critical);
  box = Left(text, limit);
}

void TabularEditor::teamNameKeyUp(int i, int key) {
  // Enter moves on without a length check, as the keys typed before it were checked one by one.
  if (key == 13) requestFocus(tabular_controls::row("txtAbbrev", i));
  else limitLength(f.teams[static_cast<std::size_t>(i)].name, kRowNameLength, kTeamNameLimit);
}

void TabularEditor::abbrevKeyUp(int i, int key) {
  if (key == 13) requestFocus(tabular_controls::row("txtSpeaker1", i));
  else limitLength(f.teams[static_cast<std::size_t>(i)].abbrev, kRowAbbrevLength, kAbbrevLimit);
}

void TabularEditor::speaker1KeyUp(int i, int key) {
  if (key == 13) requestFocus(tabular_controls::row("txtSpeaker2", i));
  else limitLength(f.teams[static_cast<std::size_t>(i)].speaker1, kRowSpeakerLength, kSpeakerLimit);
}

void TabularEditor::speaker2KeyUp(int i, int key) {
  if (key == 13) requestFocus(tabular_controls::row("txtSpeaker3", i));
  else limitLength(f.teams[static_cast<std::size_t>(i)].speaker2, kRowSpeakerLength, kSpeakerLimit);
}

void TabularEditor::speaker3KeyUp(int i, int key) {
  if (key != 13) {
    limitLength(f.teams[static_cast<std::size_t>(i)].speaker3, kRowSpeakerLength, kSpeakerLimit);
    return;
  }
  // With a single division the row needs no choice: it gets "1" and the focus skips the division
  // box. The modulo sends the last row back to row 0.
  if (EntryDivisionCount(t) == 1) {
    f.teams[static_cast<std::size_t>(i)].division = "1";
    requestFocus(tabular_controls::row("txtName", (i + 1) % kTabularTeamRows));
    ShowCommitmentTotals();
  } else {
    requestFocus(tabular_controls::row("txtDiv", i));
  }
}

void TabularEditor::divisionKeyUp(int i, int) {
  // A number that is too high keeps the focus here. Otherwise any key moves to the next row, so
  // one digit is enough.
  if (Val(f.teams[static_cast<std::size_t>(i)].division) > EntryDivisionCount(t)) {
    dialogs.message(kDivisionTooHigh, Icon::Critical);
    return;
  }
  requestFocus(tabular_controls::row("txtName", (i + 1) % kTabularTeamRows));
  ShowCommitmentTotals();
}

void TabularEditor::divisionLostFocus(int) { ShowCommitmentTotals(); }

void TabularEditor::judgeNameKeyUp(int k, int key) {
  if (key == 13) requestFocus(tabular_controls::row("txtComm", k));
  else limitLength(f.judges[static_cast<std::size_t>(k)].name, kRowJudgeLength, kJudgeNameLimit);
}

void TabularEditor::committedKeyUp(int k, int key) {
  if (key == 13) requestFocus(tabular_controls::row("txtRds", k));
  // Recounts on every key, so the rounds provided follow the typing.
  ShowCommitmentTotals();
}

void TabularEditor::roundsOffKeyUp(int k, int key) {
  if (key == 13) requestFocus(tabular_controls::row("txtNoDiv", k));
}

void TabularEditor::divisionsBlockedKeyUp(int k, int key) {
  // After the last judge row the focus returns to the first.
  if (key == 13) requestFocus(tabular_controls::row("txtJudge", (k + 1) % kTabularJudgeRows));
}

void TabularEditor::teamActivationClicked(int i, bool ticked) {
  // The last contestant row has no activation, so its index is refused along with those outside
  // the page.
  if (i < 0 || i >= kTabularTeamRows - 1) return;
  const auto row = static_cast<std::size_t>(i);
  const int n = teamRowNumber[row];
  f.teams[row].active = ticked;
  saveOfClick(
      f, [&] { SetTeamActivation(t, n, ticked); },
      [&] { f.teams[row].active = validNumber(n) && t.TeamActivated[n] == 1; });
}

void TabularEditor::judgeActivationClicked(int k, bool ticked) {
  // Unlike the contestants, every judge row can be activated.
  if (k < 0 || k >= kTabularJudgeRows) return;
  const auto row = static_cast<std::size_t>(k);
  const int j = judgeRowNumber[row];
  f.judges[row].active = ticked;
  saveOfClick(
      f, [&] { SetJudgeActivation(t, j, ticked); },
      [&] { f.judges[row].active = validNumber(j) && t.JudgeActivated[j] == 1; });
}

// ------------------------------------------------------------ the printed page

void PrintTabularPage(Printer& p, const Tournament&, const TabularEditor& page) {
  // Prints from the boxes, so typing that has not been saved appears on paper as well.
  const TabularBoxes& f = page.f;
  p.setFontName("Courier New");
  p.setFontSize(9);
  p.moveTo(0, 0);
  auto line = [&p](const std::string& text = std::string()) {
    // Starts a new page when fewer than two text lines fit below the current position.
    if (p.currentY() + 2 * p.textHeight() > p.height()) p.newPage();
    p.printLine(text);
  };
  p.setFontBold(true);
  line("School Name: " + Trim(f.school) + "   Region: " + Trim(f.region));
  p.setFontBold(false);
  line("Contestant Entry Fee: " + Trim(f.teamFee) + "   Judge Fee to be Assessed: " + Trim(f.judgeFee));
  line();
  line(Trim(f.teamsCaption));
  // The widths 25, 9, 25, 25 and 25 must match those of the rows below; the fixed-pitch font then
  // keeps the columns aligned.
  line(Left("Name for schematics", 25) + Left("Abbrev", 9) + Left("Speaker One", 25) + Left("Speaker Two", 25) +
       Left("Speaker Three", 25) + "Div");
  for (const TabularTeamRow& r : f.teams) {
    if (Trim(r.name).empty()) continue;
    line(Left(Trim(r.name), 25) + Left(Trim(r.abbrev), 9) + Left(Trim(r.speaker1), 25) + Left(Trim(r.speaker2), 25) +
         Left(Trim(r.speaker3), 25) + Trim(r.division));
  }
  line();
  line(Trim(f.judgesCaption));
  line(Left("Judge (last name first)", 25) + Left("Rds Comm", 10) + Left("Prelims Off", 20) + "Block Divs");
  for (const TabularJudgeRow& r : f.judges) {
    // Rows without a name are skipped, so spare rows leave no gaps in the printed list.
    if (Trim(r.name).empty()) continue;
    line(Left(Trim(r.name), 25) + Left(Trim(r.committed), 10) + Left(Trim(r.roundsOff), 20) + Trim(r.divisionsBlocked));
  }
  line();
  line("Contestants Entered: " + f.totals[0] + "   Judges Provided: " + f.totals[1] +
       "   Rds of Commitment Required: " + f.totals[2] + "   Rds of Commitment Provided: " + f.totals[3]);
  p.endDoc();
}

}  // namespace kalv
