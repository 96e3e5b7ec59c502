#pragma once
// Shared test fixtures: a scripted dialog service, a temporary data folder,
// and a tournament object whose AppFolder points at it.

#include <atomic>
#include <deque>
#include <map>
#include <filesystem>
#include <functional>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "data/Dialogs.h"
#include "data/Tournament.h"

namespace kalv::test {

// Thrown where the program would end.
struct ProgramEnded : std::runtime_error {
  ProgramEnded() : std::runtime_error("program ended") {}
};

// Answers dialogs from queues and records every message shown.
//
// Lenient (the default), it lets any dialog pass: a question nobody scripted
// is answered No, an input box or a file dialog is cancelled. Strict, a
// dialog the case did not script fails the case with the dialog's text: a
// message beyond the `messagesAllowed` the case granted, a question with no
// answer left in yesNo, an input box with none left in inputs, a file or
// folder dialog with none left in files (a case that means to cancel one
// scripts std::nullopt). The dialog then goes on as in lenient mode.
class ScriptedDialogs : public DialogService {
 public:
  struct Shown {
    std::string text;
    Icon icon;
  };
  std::vector<Shown> messages;                    // messages and questions, in order
  std::deque<bool> yesNo;                         // answers to questions; No when empty
  std::deque<std::optional<std::string>> inputs;  // input boxes; cancel when empty
  std::deque<std::optional<std::string>> files;   // file and folder dialogs; cancel when empty
  int ended = 0;
  bool strict = false;
  int messagesAllowed = 0;  // messages (OK only) strict mode lets pass; each one shown takes one
  // Runs as each message or question is shown, before it is answered: what
  // the program holds while the operator reads it.
  std::function<void(const Shown&)> whileShown;

  void message(const std::string& text, Icon icon) override {
    messages.push_back({text, icon});
    if (whileShown) whileShown(messages.back());
    if (!strict) return;
    if (messagesAllowed > 0) --messagesAllowed;
    else unexpected("message", text);
  }
  bool askYesNo(const std::string& text, Icon icon) override {
    messages.push_back({text, icon});
    if (whileShown) whileShown(messages.back());
    if (yesNo.empty()) {
      if (strict) unexpected("question", text);
      return false;
    }
    bool a = yesNo.front();
    yesNo.pop_front();
    return a;
  }
  std::optional<std::string> inputText(const std::string& prompt, const std::string&) override {
    messages.push_back({prompt, Icon::None});
    return pop(inputs, "input box", prompt);
  }
  std::optional<std::string> openFileName(const std::string& title, const std::string&) override {
    return pop(files, "open file dialog", title);
  }
  std::optional<std::string> saveFileName(const std::string& title, const std::string&) override {
    return pop(files, "save file dialog", title);
  }
  std::optional<std::string> chooseFolder(const std::string& title) override {
    return pop(files, "folder dialog", title);
  }
  [[noreturn]] void endProgram() override {
    ++ended;
    throw ProgramEnded();
  }
  std::string lastText() const { return messages.empty() ? std::string() : messages.back().text; }

 private:
  void unexpected(const char* kind, const std::string& text) const {
    ADD_FAILURE() << "unexpected " << kind << ": " << text;
  }
  std::optional<std::string> pop(std::deque<std::optional<std::string>>& q, const char* kind, const std::string& text) {
    if (q.empty()) {
      if (strict) unexpected(kind, text);
      return std::nullopt;
    }
    auto v = q.front();
    q.pop_front();
    return v;
  }
};

// Scripted dialogs in strict mode from the start.
struct StrictDialogs : ScriptedDialogs {
  StrictDialogs() { strict = true; }
};

// A fresh temporary folder, removed at the end of the test.
class TempFolder {
 public:
  TempFolder();
  ~TempFolder();
  const std::string& path() const { return path_; }
  std::string file(const std::string& rel) const { return path_ + "/" + rel; }

 private:
  std::string path_;
};

// Fault injection in the record layer for the life of the object: a full
// disk, read-only files, a failing write. Files are named by file name.
class WriteFaults {
 public:
  WriteFaults();
  ~WriteFaults();
  WriteFaults(const WriteFaults&) = delete;
  WriteFaults& operator=(const WriteFaults&) = delete;
  // The disk fills up once `name` would grow past `bytes`: a write puts in
  // what fits and fails with ENOSPC.
  void fullAt(const std::string& name, long long bytes);
  // Every write to `name` fails with EACCES before a byte is written.
  void readOnly(const std::string& name);
  // The nth write from now on (1: the next) fails with EIO after writing
  // half of its bytes. The journal's write of a save counts.
  void failWrite(int n);
  // Putting `name` back after a failed save fails with EIO.
  void cannotPutBack(const std::string& name);
  int writes = 0;                 // writes seen (putting back aside)
  std::set<std::string> written;  // the paths of those writes

 private:
  std::vector<std::pair<std::string, long long>> full_;
  std::vector<std::string> readOnly_;
  std::vector<std::string> stuck_;
  int failAt_ = 0;
};

// For the life of the object, every flush to the disk of a file named
// `name` (or of the folder that holds it) fails with EIO; others are made as
// without it.
class FlushFaults {
 public:
  explicit FlushFaults(std::string name);
  ~FlushFaults();
  FlushFaults(const FlushFaults&) = delete;
  FlushFaults& operator=(const FlushFaults&) = delete;
  int failed = 0;  // flushes refused

 private:
  std::string name_;
};

// A named pipe made at `path` for the life of the object. A reader that
// waits on it is let go after a few seconds, so that a test fails rather
// than hangs.
class Fifo {
 public:
  explicit Fifo(std::string path);
  ~Fifo();
  Fifo(const Fifo&) = delete;
  Fifo& operator=(const Fifo&) = delete;

 private:
  std::string path_;
  std::atomic<bool> done_{false};
  std::thread watchdog_;
};

// Every table of the data store the start-up load fills, as X(name).
// clang-format off
#define KALV_DATA_TABLES(X)                                                                                          \
  X(MaxSchool) X(MaxTeam) X(MaxJudge) X(MaxRoom) X(DivisionCount) X(PrelimJudges) X(TournLines) X(FlipCoin)          \
  X(CombineSpeakerNames) X(DivisionSettings) X(SchoolName) X(SchoolRegion) X(SchoolDiocese) X(SchoolExternalId)      \
  X(SchoolCity) X(TeamName) X(TeamCode) X(TeamRating) X(TeamSchool) X(RoomPriority) X(StopScheduling)               \
  X(FlightRequest) X(FourPersonLock) X(PartnerTeam) X(TeamDivision) X(TeamExternalId) X(TeamActivated) X(TeamNotes) \
  X(JudgeName) X(JudgeSchool) X(PrelimAvailability) X(ElimAvailability) X(DivisionEligibility) X(JudgeRegion)        \
  X(JudgeRating) X(JudgeColumn) X(JudgeHired) X(JudgeStop) X(JudgeCommitment) X(JudgeExternalId) X(JudgeActivated)  \
  X(JudgeNotes) X(RoomName) X(RoomBuilding) X(RoomPrelimAvailability) X(RoomElimAvailability) X(RoomDivisions)      \
  X(RoomStop) X(RoomAccess) X(RoomNotes) X(TeamJudgePref) X(TeamJudgeElimPref) X(TeamJudgeBlock) X(TeamTeamBlock)    \
  X(Opponent) X(DebateRoom) X(DebateSide) X(RoundOutcome) X(PullFlag) X(DebateFlight) X(PairedBracket)              \
  X(BracketMark) X(BallotJudge) X(BallotDecision) X(Speaker1Points) X(Speaker2Points) X(Speaker3Points)             \
  X(ReplyPoints) X(Speaker1Rank) X(Speaker2Rank) X(Speaker3Rank) X(Speaker3Name) X(ElimTeam) X(ElimJudge)           \
  X(ElimVote) X(ElimRoom) X(ElimAdvance) X(ElimSideFlag) X(ElimFlight)
// clang-format on

// The names of the tables (and paths) in which two data stores differ, or
// "" when they are equal.
std::string DifferingTables(const DataTables& a, const DataTables& b);

// Clears, in both, the entries of the schools, contestants, judges and rooms
// that have a name in neither: the form of a new record may hold its
// defaults in memory before it is saved, and nothing reads an entry without
// a name.
void BlankUnnamedEntrants(DataTables& a, DataTables& b);

// One entry of the data tables, as a check of what an action leaves alone
// names it: its table and what the entry belongs to. The slots of a ballot,
// the seats of an elimination debate and the rounds, blocks or divisions of
// a judge's or room's availability count as one entry.
struct TablePart {
  enum class Of {
    Setting,    // line a of TOURN.DAT; a = 0: the folder's paths
    Decoded,    // decoded from the setting lines or counted from the names by the start-up load
    School,     // school number a (401-800)
    Team,       // contestant a
    Judge,      // judge a
    Room,       // room a
    TeamJudge,  // contestant a's entry for judge b (preferences, blocks)
    TeamTeam,   // contestant a's entry for contestant b (blocks)
    Round,      // record a's round b: contestant a's, or seed position a's in a round 9 of the quads
    Elim,       // elimination level a, division b, debate c
    File,       // a data file the load does not read (a = 0), or unused columns of record a of one (table: which)
  };
  std::string table;
  Of of = Of::Setting;
  int a = 0, b = 0, c = 0;
  auto operator<=>(const TablePart&) const = default;
  std::string text() const;
};
// Every entry in which two data stores differ, in the order of the tables,
// each once.
std::vector<TablePart> ChangedParts(const DataTables& before, const DataTables& after);
// The entries as one text, each table once with the entries it holds (the
// first few of them, and how many more).
std::string PartsText(const std::vector<TablePart>& parts);

// Reads a whole file as bytes.
std::string fileBytes(const std::string& path);
// Writes bytes to a file, creating folders on the way.
void putFile(const std::string& path, const std::string& bytes);
// Every file below `root` with its bytes, by path; with `withFolders` the
// folders as well, as "path/" with no bytes.
using Files = std::map<std::string, std::string>;
Files FolderFiles(const std::string& root, bool withFolders = false);

}  // namespace kalv::test
