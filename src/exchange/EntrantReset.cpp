/*
 * Clears what entrants leave behind when an upload replaces them, and works out beforehand what
 * would be lost. EntrantsNotKept picks the numbers that change hands, the LosingRows functions
 * list which of those hold something, and UploadLossQuestion turns the lists into one question.
 * These only read, and must run before the clearing, which destroys what they look for. The
 * StartClean functions then clear single numbers, while EraseEntrants empties whole kinds.
 * SaveUploadOrPutBack wraps such changes in one save.
 */
#include "exchange/EntrantReset.h"

#include <memory>

#include "data/Codec.h"
#include "data/FileSet.h"
#include "data/RecordFile.h"
#include "data/SaveOperation.h"
#include "entry/EntrantCleanup.h"

namespace kalv {

// The fields are blanked number by number, but ForgetTeams gets the whole list in one call.
void StartTeamsClean(Tournament& t, const std::vector<int>& teams) {
  for (int team : teams)
    if (team >= 1 && team <= kMaxEntity) BlankTeamFields(t, team);
  ForgetTeams(t, teams);
}

void StartJudgesClean(Tournament& t, const std::vector<int>& judges) {
  for (int judge : judges)
    if (judge >= 1 && judge <= kMaxEntity) BlankJudgeFields(t, judge);
  ForgetJudges(t, judges);
}

void StartRoomsClean(Tournament& t, const std::vector<int>& rooms) {
  for (int room : rooms)
    if (room >= 1 && room <= kMaxEntity) BlankRoomFields(t, room);
  ForgetRooms(t, rooms);
}

// With "Central AB" and "North CD" stored and "Central AB" and "South EF" listed, 1 is kept, while
// 2 and every number from 3 on are returned. The comparison is case-sensitive and by position, so
// an entrant that moves to another number is not kept.
std::vector<int> EntrantsNotKept(const EntityTable<std::string>& names, const std::vector<std::string>& listed) {
  std::vector<int> going;
  for (int n = 1; n <= kMaxEntity; ++n) {
    const auto i = static_cast<std::size_t>(n - 1);
    const std::string now = Trim(names[n]);
    if (now.empty() || i >= listed.size() || Trim(listed[i]) != now) going.push_back(n);
  }
  return going;
}

namespace {

std::string LossLine(int n, const std::string& name) { return std::to_string(n) + " " + Trim(name); }

// Any nonzero cell counts, and the search stops at the first one.
bool RowHolds(const Matrix& m, int row) {
  for (int c = 1; c <= kMaxEntity; ++c)
    if (m(row, c) != 0) return true;
  return false;
}

bool ColumnHolds(const Matrix& m, int column) {
  for (int r = 1; r <= kMaxEntity; ++r)
    if (m(r, column) != 0) return true;
  return false;
}

// An erased note is a record full of spaces, not an empty string, so the text is trimmed before
// the test.
bool Noted(const std::string& note) { return !Trim(note).empty(); }

}  // namespace

std::vector<std::string> TeamsLosingRows(const Tournament& t, const std::vector<int>& teams) {
  std::vector<std::string> lines;
  for (int n : teams) {
    if (n < 1 || n > kMaxEntity || Trim(t.TeamName[n]).empty()) continue;
    // Teams are the rows of these matrices. TeamTeamBlock has teams on both sides, so a block may
    // sit in the team's row or in its column.
    if (RowHolds(t.TeamJudgePref, n) || RowHolds(t.TeamJudgeElimPref, n) || RowHolds(t.TeamJudgeBlock, n) ||
        RowHolds(t.TeamTeamBlock, n) || ColumnHolds(t.TeamTeamBlock, n) || Noted(t.TeamNotes[n]) ||
        t.TeamActivated[n] != 0)
      lines.push_back(LossLine(n, t.TeamName[n]));
  }
  return lines;
}

// Judges are the columns of the matrices that TeamsLosingRows searches by row, so one rating or
// block can list both its team and its judge.
std::vector<std::string> JudgesLosingRows(const Tournament& t, const std::vector<int>& judges) {
  std::vector<std::string> lines;
  for (int j : judges) {
    if (j < 1 || j > kMaxEntity || Trim(t.JudgeName[j]).empty()) continue;
    // Record 400 of the judges' notes is the ballot instruction text, which stays.
    if (ColumnHolds(t.TeamJudgePref, j) || ColumnHolds(t.TeamJudgeElimPref, j) || ColumnHolds(t.TeamJudgeBlock, j) ||
        (j < kMaxEntity && Noted(t.JudgeNotes[j])) || t.JudgeActivated[j] != 0)
      lines.push_back(LossLine(j, t.JudgeName[j]));
  }
  return lines;
}

std::vector<std::string> RoomsLosingRows(const Tournament& t, const std::vector<int>& rooms) {
  std::vector<std::string> lines;
  for (int r : rooms)
    if (r >= 1 && r <= kMaxEntity && !Trim(t.RoomName[r]).empty() && Noted(t.RoomNotes[r]))
      lines.push_back(LossLine(r, t.RoomName[r]));
  return lines;
}

// The limit applies to each part separately: a part with 23 lines shows 20 and then "and 3 more".
std::string UploadLossQuestion(const std::vector<UploadLoss>& parts) {
  constexpr std::size_t kShown = 20;
  std::string q;
  for (const UploadLoss& part : parts) {
    const std::vector<std::string>& lines = part.lines;
    if (lines.empty()) continue;
    q += part.what + "\n";
    for (std::size_t i = 0; i < lines.size() && i < kShown; ++i) q += "    " + lines[i] + "\n";
    if (lines.size() > kShown) q += "    and " + std::to_string(lines.size() - kShown) + " more\n";
  }
  return q.empty() ? q : q + "Do you wish to proceed?";
}

// Each kind is cleared in its files and in memory alike, so that the tables do not go on showing
// entrants whose records are gone. Setting the Max count to 0 marks that no number of the kind is
// in use.
void EraseEntrants(Tournament& t, const EntrantKinds& k) {
  if (k.schools) {
    FormatSchoolFiles(t, 1, k.debaterIds);
    openData(t, kCityFile).blankToEnd(1, kCityFile.records);
    for (int s = 1; s <= kMaxEntity; ++s) {
      t.SchoolExternalId[s] = 0;
      // Memory gets the same blanks as the city records, at their full length.
      t.SchoolCity[s] = Spaces(kCityFile.length);
    }
    t.MaxSchool = 0;
  }
  if (k.teams) {
    // Nothing that refers to a contestant stays: the upload's own file
    // names whatever does at the end of the save.
    t.keptTables.startContestantsAfresh();
    FormatTeamFiles(t);
    FormatActivationFile(t, kTeamActivationFile);
    for (int n = 1; n <= kMaxEntity; ++n) {
      BlankTeamFields(t, n);
      t.TeamCode[n].clear();  // as a start-up leaves a free number
      t.TeamActivated[n] = 0;
    }
    t.MaxTeam = 0;
  }
  if (k.judges) {
    FormatJudgeFile(t);
    FormatActivationFile(t, kJudgeActivationFile);
    for (int n = 1; n <= kMaxEntity; ++n) {
      BlankJudgeFields(t, n);
      t.JudgeActivated[n] = 0;
    }
    t.MaxJudge = 0;
  }
  // These files tie teams and judges together, so replacing either kind clears them for both: an
  // upload of judges alone also erases the teams' notes.
  if (k.teams || k.judges) {
    FormatPrefFiles(t);
    FormatResultFiles(t);
    FormatElimFiles(t);
    FormatNotesFile(t, kTeamNotesFile);
    // The text must be read before FormatNotesFile clears the file, and is written back right
    // after. The loop below skips the same record, so memory keeps it too.
    const std::string instructions = openData(t, kJudgeNotesFile).read(kMaxEntity);
    FormatNotesFile(t, kJudgeNotesFile);
    openData(t, kJudgeNotesFile).write(kMaxEntity, instructions);
    for (int n = 1; n <= kMaxEntity; ++n) {
      t.TeamNotes[n] = Spaces(kTeamNotesFile.length);
      if (n < kMaxEntity) t.JudgeNotes[n] = Spaces(kJudgeNotesFile.length);
    }
  }
  if (k.rooms) {
    FormatRoomFile(t);
    FormatNotesFile(t, kRoomNotesFile);
    for (int r = 1; r <= kMaxEntity; ++r) {
      BlankRoomFields(t, r);
      t.RoomNotes[r] = Spaces(kRoomNotesFile.length);
    }
    t.MaxRoom = 0;
  }
}

void SaveUploadOrPutBack(Tournament& t, const std::function<void()>& writes) {
  // Opened before the writes so that it covers all of them. An exception from them skips commit,
  // and the save is destroyed uncommitted as the exception passes on to the caller.
  SaveOperation save(t);
  writes();
  save.commit();
}

}  // namespace kalv
