/*
 * Blanks the record files of the data folder together with the tables that mirror them, so disk
 * and memory change in the same step. Most steps take a first record number and can serve a
 * partial reformat alone; FormatAllFiles runs them from record 1 inside one SaveOperation, then
 * resets the tables, loads the new files and commits. The steps build their paths from the
 * Tournament, so its folder has to be set before one of them runs.
 */
#include "data/FileSet.h"

#include <filesystem>

#include "data/Codec.h"
#include "data/Loader.h"
#include "data/RecordFile.h"
#include "data/SaveJournal.h"
#include "data/SaveOperation.h"
#include "data/Settings.h"

namespace kalv {

namespace {
// Records `from` to the last blank, and the file cut after the last: a file
// that was longer keeps nothing of its tail.
void blankFrom(const Tournament& t, const FileShape& f, int from) { openData(t, f).blankToEnd(from, f.records); }
}  // namespace

std::string FormattedTournLine(int line) { return line == 11 ? "1" + Spaces(39) : Spaces(40); }

// The journal folder moves together with the two paths, so a later save keeps its journal beside
// the files it changes. Nothing is created or checked here.
void SetAppFolder(Tournament& t, const std::string& folder) {
  t.AppFolder = folder;
  t.PPrefPath = folder + "/KALVData/PPref.DAT";
  SetJournalFolder(folder + "/KALVData");
}

// A missing folder is answered before an open is tried. Only a FileError counts as "no"; any other
// exception goes on to the caller.
bool ProbeTournFile(const Tournament& t) {
  if (!folderExists(t.dataFolder())) return false;
  try {
    openData(t, kTournFile).probe();
    return true;
  } catch (const FileError&) { return false; }
}

// The paths are set first because the probe and the folder made both depend on them. A folder that
// exists but whose TOURN.DAT cannot be opened reaches makeFolder as well.
void EnsureDataFolder(Tournament& t, const std::string& folder) {
  SetAppFolder(t, folder);
  if (!ProbeTournFile(t)) {
    // The new folder is on the disk before the journal of a save goes into it.
    makeFolder(t.dataFolder());
  }
}

void FormatScheduleMessages(Tournament& t) {
  blankFrom(t, kSchedBPFile, 1);
  blankFrom(t, kSchedBEFile, 1);
}

void FormatTournFile(Tournament& t) {
  std::vector<std::string> lines;
  for (int n = 1; n <= kTournFile.records; ++n) {
    lines.push_back(FormattedTournLine(n));
    t.TournLines[n] = lines.back();
  }
  openData(t, kTournFile).replaceAll(lines);
  for (const char* name : {"ResultD1", "ResultD2", "ResultD3", "ResultD4", "SchedD1", "SchedD2", "SchedD3", "SchedD4"})
    writeTextLines(t.dataPath(name), {""});
  blankFrom(t, kCityFile, 1);
  for (int s = 1; s <= kMaxEntity; ++s) t.SchoolCity[s] = "";
}

// `from` governs the school records only: the debater id file is blanked from record 1 whatever
// `from` is. A partial call that has to keep those ids passes false for `debaterIds`.
void FormatSchoolFiles(Tournament& t, int from, bool debaterIds) {
  blankFrom(t, kSchoolFile, from);
  if (debaterIds) blankFrom(t, kDebaterIdFile, 1);
  for (int s = from; s <= kMaxEntity; ++s) {
    t.SchoolName[s] = Spaces(24);
    t.SchoolRegion[s] = 0;
    // A free record holds no diocese, as the start-up load leaves it.
    t.SchoolDiocese[s].clear();
  }
}

void FormatTeamFiles(Tournament& t, int from) {
  blankFrom(t, kTeamFile, from);
  for (int k = from; k <= kMaxEntity; ++k) {
    t.TeamName[k] = Spaces(24);
    t.TeamCode[k] = Spaces(8);
    t.TeamSchool[k] = t.RoomPriority[k] = t.StopScheduling[k] = t.FlightRequest[k] = t.TeamRating[k] = 0;
    t.Speaker3Name[k] = Spaces(24);
  }
  // The third speakers' file starts at the same record as the team file, matching the Speaker3Name
  // entries cleared in the loop.
  blankFrom(t, kSpeaker3File, from);
}

void FormatJudgeFile(Tournament& t, int from) {
  blankFrom(t, kJudgeFile, from);
  for (int j = from; j <= kMaxEntity; ++j) {
    t.JudgeName[j] = Spaces(16);
    t.JudgeSchool[j] = t.JudgeRegion[j] = t.JudgeRating[j] = t.JudgeStop[j] = t.JudgeColumn[j] = t.JudgeHired[j] = 0;
    for (int r = 1; r <= kMaxRound; ++r) t.PrelimAvailability(j, r) = 0;
    for (int b = 1; b <= kMaxBlock; ++b) t.ElimAvailability(j, b) = 0;
    for (int d = 1; d <= kMaxDivision; ++d) t.DivisionEligibility(j, d) = 0;
    t.JudgeCommitment(j, 1) = t.JudgeCommitment(j, 2) = 0;
  }
}

void FormatRoomFile(Tournament& t, int from) {
  blankFrom(t, kRoomFile, from);
  for (int r = from; r <= kMaxEntity; ++r) {
    t.RoomName[r] = Spaces(16);
    t.RoomBuilding[r] = t.RoomAccess[r] = t.RoomStop[r] = 0;
    for (int k = 1; k <= kMaxRound; ++k) t.RoomPrelimAvailability(r, k) = 0;
    for (int b = 1; b <= kMaxBlock; ++b) t.RoomElimAvailability(r, b) = 0;
    for (int d = 1; d <= kMaxDivision; ++d) t.RoomDivisions(r, d) = 0;
  }
}

// Rows are cleared over their full width, columns are not: with `from` 301, rows 301 to 400 become
// 0, while rows 1 to 300 keep what they hold in columns 301 to 400.
void FormatPrefFiles(Tournament& t, int from) {
  for (PrefKind k : {PrefKind::Prelim, PrefKind::Elim, PrefKind::Block, PrefKind::TeamBlock}) {
    blankFrom(t, PrefFile(k), from);
    Matrix& m = PrefMatrix(t, k);
    for (int row = from; row <= kMaxEntity; ++row)
      for (int col = 1; col <= kMaxEntity; ++col) m(row, col) = 0;
  }
}

void FormatResultFiles(Tournament& t, int from) {
  blankFrom(t, kPResultFile, from);
  // This file is blanked whole even in a partial call; `from` limits only the PResult records and
  // the tables below.
  blankFrom(t, kEResultFile, 1);
  for (int k = from; k <= kMaxEntity; ++k)
    for (int r = 1; r <= kMaxRound; ++r) {
      t.Opponent(k, r) = t.DebateRoom(k, r) = t.DebateSide(k, r) = t.RoundOutcome(k, r) = t.PullFlag(k, r) = 0;
      t.DebateFlight(k, r) = t.PairedBracket(k, r) = t.BracketMark(k, r) = 0;
      for (int s = 1; s <= kMaxSlot; ++s) {
        t.BallotDecision(k, r, s) = t.Speaker1Rank(k, r, s) = t.Speaker2Rank(k, r, s) = t.Speaker3Rank(k, r, s) = 0;
        t.BallotJudge(k, r, s) = 0;
        t.Speaker1Points(k, r, s) = t.Speaker2Points(k, r, s) = t.Speaker3Points(k, r, s) = t.ReplyPoints(k, r, s) = 0;
      }
    }
}

void FormatElimFiles(Tournament& t) {
  blankFrom(t, kETripFile, 1);
  blankFrom(t, kEDoubFile, 1);
  blankFrom(t, kERestFile, 1);
  blankFrom(t, kTeamIndexFile, 1);
  blankFrom(t, kJudgeIndexFile, 1);
  // The elimination tables follow their files, so memory and disk agree.
  t.ElimTeam.fill(0);
  t.ElimJudge.fill(0);
  t.ElimVote.fill(0);
  t.ElimRoom.fill(0);
  t.ElimAdvance.fill(0);
  t.ElimSideFlag.fill(0);
  t.ElimFlight.fill(0);
}

void FormatNotesFile(Tournament& t, const FileShape& f, int from) {
  // From record 1 the old content is replaced first, so none of it outlives the blanking; from a
  // later record the file is left in place, to keep the records before it.
  if (from <= 1) writeFileBytes(t.dataPath(f.name), " \r\n");
  blankFrom(t, f, from);
}

void FormatActivationFile(Tournament& t, const FileShape& f) {
  writeFileBytes(t.dataPath(f.name), " \r\n");
  blankFrom(t, f, 1);
}

void FormatWholeFile(const Tournament& t, const FileShape& f) {
  std::string bytes;
  bytes.reserve(static_cast<std::size_t>(f.length) * static_cast<std::size_t>(f.records));
  for (int n = 1; n <= f.records; ++n) bytes += &f == &kTournFile ? FormattedTournLine(n) : Spaces(f.length);
  writeFileBytes(t.dataPath(f.name), bytes);
}

// The two paths are carried over because the load that follows in FormatAllFiles still needs the
// folder. The assignment covers only the DataTables part of the Tournament; what it holds beyond
// that stays.
void ResetDataTables(Tournament& t) {
  auto fresh = std::make_unique<DataTables>();
  fresh->AppFolder = t.AppFolder;
  fresh->PPrefPath = t.PPrefPath;
  static_cast<DataTables&>(t) = *fresh;
}

void FormatAllFiles(Tournament& t, const std::string& folder, const FormatCaption& caption) {
  // The whole file set is one save: a write that fails puts every file back
  // as it was (or removes it, when the format created it) and the tables too.
  const std::string data = folder + "/KALVData";
  // Asked before EnsureDataFolder runs, since afterwards the folder exists in either case.
  const bool hadFolder = folderExists(data);
  try {
    // Declared inside the try block so that it is destroyed, and the uncommitted save undone,
    // before the handler below runs.
    SaveOperation format(t);
    EnsureDataFolder(t, folder);
    FormatScheduleMessages(t);
    ShowFormatCaption(caption, "Formatting Setup . . .");
    FormatTournFile(t);
    ShowFormatCaption(caption, "Formatting Schools . . .");
    FormatSchoolFiles(t);
    ShowFormatCaption(caption, "Formatting Teams . . .");
    FormatTeamFiles(t);
    ShowFormatCaption(caption, "Formatting Judges . . .");
    FormatJudgeFile(t);
    ShowFormatCaption(caption, "Formatting Rooms . . .");
    FormatRoomFile(t);
    ShowFormatCaption(caption, "Formatting Preference Information . . .");
    FormatPrefFiles(t);
    ShowFormatCaption(caption, "Formatting Prelim Record Information . . .");
    FormatResultFiles(t);
    FormatElimFiles(t);
    FormatNotesFile(t, kTeamNotesFile);
    FormatNotesFile(t, kJudgeNotesFile);
    FormatNotesFile(t, kRoomNotesFile);
    FormatActivationFile(t, kTeamActivationFile);
    FormatActivationFile(t, kJudgeActivationFile);
    // Bring every table, decoded setting and counter in line with the new files.
    ResetDataTables(t);
    // The load comes before the commit, so a failure while reading the new files undoes the format
    // too.
    LoadDataFiles(t);
    format.commit();
  } catch (...) {
    // A data folder the format created goes again (it is empty by now).
    std::error_code ec;
    // This removes only an empty folder, and the error code keeps a failed removal from throwing
    // in place of the exception being passed on.
    if (!hadFolder) std::filesystem::remove(data, ec);
    throw;
  }
}

}  // namespace kalv
