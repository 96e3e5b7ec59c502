/*
 * Clears what the tables and data files hold for team, judge and room numbers. The Blank functions
 * reset an entrant's own fields in memory and write no file; ForgetTeams, ForgetJudges and
 * ForgetRooms take lists, clear the related tables and then blank the matching records or columns
 * on disk. Activation flags have to be read before the tables are cleared, since they decide which
 * activation records are written.
 */
#include "entry/EntrantCleanup.h"

#include <algorithm>

#include "data/Codec.h"
#include "data/QuadsModel.h"
#include "data/RecordFile.h"
#include "data/Records.h"

namespace kalv {

namespace {

// Drops numbers out of range and repeats, keeping the first of each: {5, 0, 5, 401} gives {5}. The
// code below indexes tables and records with the result and makes no further check.
std::vector<int> validNumbers(const std::vector<int>& numbers, int highest = kMaxEntity) {
  std::vector<int> out;
  for (int n : numbers)
    if (n >= 1 && n <= highest && std::find(out.begin(), out.end(), n) == out.end()) out.push_back(n);
  return out;
}

// Writes the given records of a file: one by one when they are few, else
// the whole file (all of its records) in one pass, which ends after them.
void writeRecords(const RecordFile& file, std::vector<std::string>& all, const std::vector<int>& changed) {
  if (changed.empty()) return;
  // Up to eight records, just the changed entries of `all` are read, so the others may be empty.
  // Above eight, `all` replaces the file and must hold its real contents.
  if (changed.size() <= 8) {
    for (int n : changed) file.write(n, all[static_cast<std::size_t>(n - 1)]);
  } else {
    file.replaceAll(all);
  }
}

// Blanks records `numbers` of a file.
void blankRecords(const Tournament& t, const FileShape& f, const std::vector<int>& numbers) {
  if (numbers.empty()) return;
  RecordFile file = openData(t, f);
  std::vector<std::string> all;
  // The limit must agree with the one in writeRecords. If it were higher here, the whole file
  // would be replaced by mostly empty records.
  if (numbers.size() > 8) all = file.readRange(1, f.records);
  else all.assign(static_cast<std::size_t>(f.records), std::string());
  for (int n : numbers) all[static_cast<std::size_t>(n - 1)] = Spaces(f.length);
  writeRecords(file, all, numbers);
}

// Blanks the characters of `columns` in every row of a preference file.
void blankColumns(const Tournament& t, const FileShape& f, const std::vector<int>& columns) {
  if (columns.empty()) return;
  RecordFile file = openData(t, f);
  std::vector<std::string> rows = file.readRange(1, f.records);
  std::vector<int> changed;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    bool rowChanged = false;
    for (int c : columns) {
      auto pos = static_cast<std::size_t>(c - 1);
      // Column 7 is position 6 of the row. Rows that are too short or already blank there do not
      // count as changed, which keeps needless writes down.
      if (pos < rows[i].size() && rows[i][pos] != ' ') {
        rows[i][pos] = ' ';
        rowChanged = true;
      }
    }
    if (rowChanged) changed.push_back(static_cast<int>(i) + 1);
  }
  writeRecords(file, rows, changed);
}

constexpr PrefKind kAllPrefKinds[] = {PrefKind::Prelim, PrefKind::Elim, PrefKind::Block, PrefKind::TeamBlock};
// Team blocks are left out because both sides of that matrix are teams; a judge has no column in
// it.
constexpr PrefKind kJudgePrefKinds[] = {PrefKind::Prelim, PrefKind::Elim, PrefKind::Block};

// What ForgetTeamTables clears besides the rounds.
void forgetTeamEntries(Tournament& t, int team) {
  t.Speaker3Name[team] = Spaces(24);
  t.TeamNotes[team] = Spaces(240);
  t.TeamActivated[team] = 0;
  for (PrefKind k : kAllPrefKinds) {
    Matrix& m = PrefMatrix(t, k);
    for (int j = 0; j <= kMaxEntity; ++j) m(team, j) = 0;
  }
  // The loop above cleared the team's row. Other teams' rows may still hold a mark against it, so
  // its column has to go as well.
  for (int other = 0; other <= kMaxEntity; ++other) t.TeamTeamBlock(other, team) = 0;
}

}  // namespace

void BlankTeamFields(Tournament& t, int team) {
  t.TeamName[team] = Spaces(24);
  t.TeamCode[team].clear();  // as a start-up leaves a free number
  t.TeamRating[team] = 0;
  t.TeamSchool[team] = 0;
  t.RoomPriority[team] = 0;
  t.StopScheduling[team] = 0;
  t.FlightRequest[team] = 0;
  t.TeamDivision[team] = 0;
  t.FourPersonLock[team] = 0;
  t.PartnerTeam[team] = 0;
  t.TeamExternalId[team] = 0;
}

void BlankJudgeFields(Tournament& t, int judge) {
  t.JudgeName[judge] = Spaces(16);
  t.JudgeSchool[judge] = 0;
  for (int r = 1; r <= kMaxRound; ++r) t.PrelimAvailability(judge, r) = 0;
  for (int b = 1; b <= kMaxBlock; ++b) t.ElimAvailability(judge, b) = 0;
  for (int d = 1; d <= kMaxDivision; ++d) t.DivisionEligibility(judge, d) = 0;
  t.JudgeCommitment(judge, 1) = 0;
  t.JudgeCommitment(judge, 2) = 0;
  t.JudgeRegion[judge] = 0;
  t.JudgeRating[judge] = 0;
  t.JudgeStop[judge] = 0;
  t.JudgeColumn[judge] = 0;
  t.JudgeHired[judge] = 0;
  t.JudgeExternalId[judge] = 0;
}

void ForgetTeamTables(Tournament& t, int team) {
  ForgetTeamRounds(t, team);
  forgetTeamEntries(t, team);
}

void ForgetTeams(Tournament& t, const std::vector<int>& teamList) {
  std::vector<int> teams = validNumbers(teamList);
  if (teams.empty()) return;
  std::vector<int> activated;
  for (int team : teams) {
    // Must come before forgetTeamEntries, which sets the flag to 0.
    if (t.TeamActivated[team] != 0) activated.push_back(team);
    ForgetOwnRounds(t, team);
    forgetTeamEntries(t, team);
  }
  // When this holds, the result records are encoded anew from the tables and not blanked, so the
  // rounds must already have been forgotten by the loop above.
  if (QuadsHoldRoundNine(t)) {
    const RecordFile results = openData(t, kPResultFile);
    for (int team : teams) results.write(team, EncodePrelimRecord(t, team));
  } else {
    blankRecords(t, kPResultFile, teams);
  }
  blankRecords(t, kSpeaker3File, teams);
  blankRecords(t, kTeamNotesFile, teams);
  for (PrefKind k : kAllPrefKinds) blankRecords(t, PrefFile(k), teams);
  // The rows were blanked just before; this removes the marks that other teams' rows hold against
  // these teams.
  blankColumns(t, kTBlockFile, teams);
  blankRecords(t, kTeamActivationFile, activated);
}

void ForgetJudgeTables(Tournament& t, int judge) {
  // Record 400 of the judges' notes is the ballot instruction text.
  if (judge < kMaxEntity) t.JudgeNotes[judge] = Spaces(240);
  t.JudgeActivated[judge] = 0;
  for (PrefKind k : kJudgePrefKinds) {
    // The judge is the column here, so the loop runs over the teams, including row 0.
    Matrix& m = PrefMatrix(t, k);
    for (int team = 0; team <= kMaxEntity; ++team) m(team, judge) = 0;
  }
}

void BlankRoomFields(Tournament& t, int room) {
  t.RoomName[room] = Spaces(16);
  for (int r = 1; r <= kMaxRound; ++r) t.RoomPrelimAvailability(room, r) = 0;
  for (int b = 1; b <= kMaxBlock; ++b) t.RoomElimAvailability(room, b) = 0;
  for (int d = 1; d <= kMaxDivision; ++d) t.RoomDivisions(room, d) = 0;
  t.RoomBuilding[room] = 0;
  t.RoomStop[room] = 0;
  t.RoomAccess[room] = 0;
}

void ForgetJudges(Tournament& t, const std::vector<int>& judgeList) {
  std::vector<int> judges = validNumbers(judgeList);
  if (judges.empty()) return;
  std::vector<int> notes, activated;
  for (int judge : judges) {
    if (t.JudgeActivated[judge] != 0) activated.push_back(judge);
    if (judge < kMaxEntity) notes.push_back(judge);
    ForgetJudgeTables(t, judge);
  }
  blankRecords(t, kJudgeNotesFile, notes);
  // A judge's marks are spread over the teams' rows, one character in each, so columns are blanked
  // and the records stay.
  for (PrefKind k : kJudgePrefKinds) blankColumns(t, PrefFile(k), judges);
  blankRecords(t, kJudgeActivationFile, activated);
}

// Deals with the notes alone, in memory and on disk; the other room fields are reset by
// BlankRoomFields.
void ForgetRooms(Tournament& t, const std::vector<int>& roomList) {
  std::vector<int> rooms = validNumbers(roomList);
  for (int room : rooms) t.RoomNotes[room] = Spaces(240);
  blankRecords(t, kRoomNotesFile, rooms);
}

}  // namespace kalv
