#pragma once
// The table of every action of the program that writes to the data folder.
// Each row is one action, run on a small tournament that is stored in a
// formatted data folder and loaded from it: first without a fault, where it
// must write, change the folder, leave every team's results stored, leave
// memory as the next start loads it (every round and ballot, none for a
// number without a name), change nothing but what the row names (its
// action's entries, before against after, in memory and in the data files
// byte for byte: FileParts.h), report no failure and leave files that a
// backup taken then would bring back (each of the shape the program gives
// it); then
// once for every write it makes, the k-th write failing halfway, where it
// must report the failure ("Nothing was saved") and leave every file of the
// folder and every table in memory exactly as they were before the action.
// An action of hundreds of alike writes (every record of a file one by one)
// fails at its first and last twenty and at every tenth part between.
//
// Then the same action runs after a history (the row's column: nothing, a
// save still in the journal, a save that failed after one still in the
// journal, or a backup; rows that do not name one take the four in turn),
// with the journal kept between saves as the program keeps it, and is cut
// off by a kill just before its k-th write (the journal's writes counted),
// for every k: the disk as it stands then is taken while the action runs,
// and at the middle write a child process running it is killed with
// SIGKILL. And the history and the action run in a power-cut model
// (Crashes.h), which offers the disks a power cut can leave before each
// write and at each flush, with any part of a file's unflushed writes, up to
// the idle checkpoint that follows (of many disks, the first and last ones
// and some between). Each time the next start's recovery runs, and the
// folder must then hold wholly the tournament after some run of the saves
// made, every save reported as done included, a failed one never, with
// nothing of the journal left; only files outside the data folder of a save
// the start reports as not finished may be neither. The start-up load makes
// the tables from the files alone. A row may have the next start run
// wherever the folder can be next (StartAt): in its place, copied
// elsewhere, moved, or on another computer; its message must say where the
// folder came from, and never that the files lack a mark.
//
// And the files may have gone on without the journal before the next
// start: at a kill's disk and a power cut's whose journal holds a save, the
// data files of another state are brought back beside the journal, with
// their mark and without it (the folder's own mark left), in place after a
// kill and with the folder moved after a power cut: a copy of the folder that made a save of its own,
// one that finished the journal's saves and undid the action, one that
// finished them and added a school, the program's backup of an earlier
// state put back, a whole copy of the folder from then put back, another
// tournament's files. The start must set the journal aside, write nothing
// (the files stay byte for byte as they were brought back, the mark
// included, the journal kept beside them whole) and say nothing untrue:
// not that the change was completed or undone, nor, in place, that the
// folder came from elsewhere. Files that are, block by block, as one of
// the run's folders holds them (an undo that puts back every byte) are
// what a power cut in the journal's own saves can leave, and are left out. The mark alone put
// back (an earlier mark of the folder's files) is no such evidence: the
// journal is finished as without it.

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <QPointer>

#include "Crashes.h"
#include "Support.h"
#include "data/SaveJournal.h"
#include "data/screens/Screen.h"
#include "data/Tournament.h"

namespace kalv::test {

// Of the paths of `written`, the files of the data folder `dataFolder`
// itself that are neither a data file (DataFileNames, FolderState.h), the
// journal, the files' mark, nor one of the program's files there that are
// no record file of the tournament (text copies and exports, the e-mail
// sheet, the district screen's settings, the school numbers an import
// writes and nothing reads), each with its name; "" when none. A file a save
// writes there that the journal does not judge is a data file left off its
// list, or a file of the program that this list does not know yet.
std::string OffTheDataFileList(const std::string& dataFolder, const std::set<std::string>& written);

// What came before a row's action in its run.
enum class History {
  Nothing,
  Saved,       // a save still in the journal
  FailedSave,  // a save still in the journal, then one that failed at a write and was rolled back
  Backup,      // a backup, still in the journal
  InTurn,      // the table gives the rows the four above in turn
};

// What an action names: the entries of the tables it may change. It changes
// nothing else, in memory or (memory being what the next start loads) in
// the folder. `before` is the tournament as the action found it.
struct Named {
  std::string what;
  std::function<bool(const TablePart&, const Tournament& before)> covers;
};
using Names = std::vector<Named>;
using TableNames = std::vector<std::string>;

// The tables of a debate's pairing, of its place (room and flight), of its
// judges, and of its ballots' results; with the third speakers' entries.
extern const TableNames kPairingTables, kPlaceTables, kJudgeTables, kResultTables, kRoundTables;
// The preference and block tables of the contestants, and the tables of
// the elimination debates.
extern const TableNames kPrefTables, kElimTables;
// Two lists of names, or of tables, as one.
template <typename T>
std::vector<T> operator+(std::vector<T> a, const std::vector<T>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// Lines of TOURN.DAT.
Named SettingLines(std::vector<int> lines);
// Every entry of the tables.
Named AnyEntryOf(TableNames tables);
// A data file the load does not read (a text copy, a message, an index), whole.
Named DataFile(std::string name);
// Everything.
Named Everything();
// A school's own entries (401-800), a contestant's, a judge's, a room's, of
// the tables given (all when none are).
Named SchoolEntries(int school, TableNames only = {});
Named TeamEntries(int team, TableNames only = {});
Named JudgeEntries(int judge, TableNames only = {});
Named RoomEntries(int room, TableNames only = {});
// The entries of a school, contestant, judge or room newly entered: a
// number without a name before the action.
Named NewEntrants(TablePart::Of of);
// What named a contestant's number, deleted before the action, that a new
// contestant entered under it takes no part of: the pairing, place and
// judges of the rounds of other contestants that named it (their results
// stand), the quads debate where it stood at a seed position, the
// elimination debates where it stood and the partner entries that named it.
Named FormerPlaces(int team);
// The same whether the number has a name or not (a contestant deleted and
// another entered under its number by one action).
Named PlacesOf(int team);
// The partner entries of the contestants that named a contestant as their
// four-person partner (the save that deletes him ends them).
Named PartnerLinksTo(int team);
// Every school's, contestant's, judge's or room's entries of the tables
// (all of that kind when none are given).
Named EveryEntrant(TablePart::Of of, TableNames only = {});
// What a number of a contestant holds of its own: its entries, its rounds
// (the third speakers' entries of every round, and round 9 but while the
// quads hold it), its rows of the preferences and blocks and its column of
// the contestants' blocks.
Named Contestant(int team);
// A judge's entries and its column of the contestants' preferences and blocks.
Named Judge(int judge);
// A contestant's rows (team, 0 for all) of the preference tables, for one judge (0 for all).
Named PrefRows(TableNames tables, int team, int judge = 0);
// Round `round` of a contestant (all of its own rounds for 0), of the tables
// given (every round and ballot table when none are).
Named TeamRounds(int team, int round = 0, TableNames only = {});
// Round `round` (0: every round of their own) of every contestant of the
// division (0: every division) as the action found it, of the tables given
// (all when none are).
Named RoundOf(int round, int division = 0, TableNames only = {});
// The seats a judge held in a round (which it leaves for another).
Named JudgeSeats(int judge, int round);
// Round 9 of every record, while the quads hold it: the seed positions.
Named QuadsRound(TableNames only = {});
// An elimination debate (0: every debate of the level, division, or every level).
Named ElimDebates(int level, int division = 0, int debate = 0, TableNames only = {});

// What a list of one kind of entrants replaces: every entrant of the kind,
// and what refers to them by number (it follows them to their new numbers,
// or names them no more): the schools of the contestants and judges; the
// rounds, the elimination sides and the preference rows of the contestants;
// the judges of the debates and the judges' columns of the preferences; the
// rooms of the debates.
Names ListOf(TablePart::Of of);

struct SaveRow {
  std::string what;
  // Sets up what the action needs beyond the stored tournament (settings,
  // hand-over variables, an open screen), before each run of the action;
  // what it stores is part of the state before.
  std::function<void()> prepare;
  // The action, as the screen runs it: it may throw the record layer's
  // FileError or report it through the dialogs.
  std::function<void()> action;
  // What the action names; it changes nothing else. None: the action
  // changes no entry of the tables (the counters and the settings the load
  // decodes follow the names and the lines, and are held to the next
  // start's load instead).
  Names names;
  // Texts one of which the failure report holds, apart by "|"; empty for the
  // record layer's own.
  std::string failureText;
  // The action may write only what the files hold already (a save of a
  // whole division that changes nothing in it).
  bool mayWriteNothingNew = false;
  // The action leaves results in memory that a later action of its screen
  // saves (the rating cells until they are accepted).
  bool memoryAhead = false;
  // The preparation changes the tables on an open screen that saves them
  // when it is left (the action): a failure drops those changes with the
  // save, and the tables are as the folder holds them.
  bool dropsPending = false;
  History history = History::InTurn;
  // The next start runs in every place of StartAt (Crashes.h), not only in
  // place (a folder's first save: its files had no mark naming a save before
  // it).
  bool startsAnywhere = false;
};

class SaveTable : public ::testing::Test {
 protected:
  TempFolder folder;
  TempFolder elsewhere;  // where a next start finds the folder copied or moved
  std::unique_ptr<Tournament> tp = makeTournament();
  Tournament& t = *tp;
  ScriptedDialogs dialogs;
  Session session{t, dialogs, nullptr};
  std::unique_ptr<ScreenManager> screens;

  // Stores the tournament and loads it back (every table as the start-up
  // load leaves it).
  void SetUp() override;
  void TearDown() override;

  // Runs every row: once without a fault, then failing each of its writes.
  void run(const std::vector<SaveRow>& rows);

  // Helpers for rows.
  void storeLine(int line, const std::string& text);
  // TOURN.DAT line 8: judges per debate, divisions and format letter.
  void setFormat(char format, int divisions = 2, int judges = 1);
  // The tables a fresh load of the folder gives. The marker the main menu
  // writes in TOURN.DAT when it shows belongs to the running copy, and is
  // taken as memory holds it.
  std::unique_ptr<Tournament> loaded() const;
  // Opens a screen by name, shown and active, as the menu would.
  KalvScreen* open(const std::string& name);
  // A click on a button of the screen opened last, and the text of one of
  // its boxes.
  void click(const std::string& button);
  void type(const std::string& box, const std::string& text);
  // Answers of the dialogs for the next run of an action.
  void answer(std::initializer_list<bool> yesNo);
  // Deletes a contestant as the contestant entry screen does: its opponents
  // keep naming its number in their rounds.
  void deleteTeam(int n);

  // The stored tournament again, in the folder and in memory, with no
  // screen open.
  void restoreBase();
  // The folder's files now (read again at each call).
  const Files& files() const;
  // Runs the action; true when it reported a failure.
  bool attempt(const SaveRow& row, std::string& report);
  // The entries in which memory differs from a fresh load of the folder,
  // the entries of entrants without a name aside; "" when none.
  std::string unlikeTheNextStart() const;
  // The entries the action changed in memory, from `before`, that `names`
  // does not name (an entrant's entries while it has no name aside); "" when
  // none.
  static std::string Unnamed(const Tournament& before, const Tournament& after, const Names& names);
  // The same of the data files, byte for byte: each run of changed bytes,
  // from `was` to `now`, whose entry (FilePartsOf) `names` does not name; ""
  // when none.
  static std::string UnnamedInFiles(const Tournament& before, const Files& was, const Files& now, const Names& names);
  // The highest numbers and the round and ballot tables in which memory
  // differs from a fresh load, and the contestant numbers without a name
  // that hold a round in memory (a contestant entered under the number
  // would take it as its own); "" when none.
  std::string roundsUnlikeTheNextStart() const;
  // Takes down every screen left open, as a new run of the program starts.
  void closeScreens();

 private:
  struct State {
    std::unique_ptr<Tournament> tables;
    std::map<std::string, std::string> files;
  };
  QPointer<KalvScreen> opened_;
  std::unique_ptr<Tournament> base_;
  std::map<std::string, std::string> baseFiles_;

  mutable Files folder_;
  void putFiles(const std::map<std::string, std::string>& now, const std::map<std::string, std::string>& wanted);
  void restore(const State& s);
  // The folder without the journal.
  Files wholeState() const;
  // The folder as each save of a run leaves it, with the reports (of saves
  // done or failed, counted from the start of the run) during which the next
  // start may find it so.
  struct Whole {
    Files files;
    int from = 0, until = 1 << 30;
  };
  struct Run {
    std::vector<Whole> wholes;
    int reports = 0;
    Run() = default;
    // A run that begins from the folder `first`.
    explicit Run(Files first) { wholes.push_back({std::move(first)}); }
    // A save reported as done, leaving `files`: the folder before it is no
    // longer whole after this report.
    void done(Files files);
    // A save reported as failed, which would have left `files`: whole only
    // until this report.
    void failed(Files files);
  };
  // Runs the history `h`; each save it reports joins `run` (and the model is
  // told, when there is one).
  void history(History h, Run& run, PowerCutModel* model);
  // The kill table and the power-cut model of one row; `prepare` sets up
  // each run.
  void killTable(const SaveRow& row, const std::function<void()>& prepare, History h);
  void powerCuts(const SaveRow& row, const std::function<void()>& prepare, History h);
  // The next start's recovery, run with the folder `at` a place (and put
  // back after it): what failed, or "".
  std::string recovered(StartAt at, JournalRecovery& r);
  // Where the folder stands after the next start's recovery, run with the
  // folder `at` a place (and put back after it): "" when wholly one of the
  // run's folders a start may find after `reports` reports and the start
  // says only what is so, else what differs; `now` is the folder after it.
  // With `markPutBack` the files' mark was put back to it before the start:
  // the mark may stay so, and the start may say the files lacked theirs.
  std::string recoveredAs(const Run& run, int reports, Files& now, StartAt at = StartAt::InPlace,
                          const std::string* markPutBack = nullptr);

  // Data files by bare name.
  using DataFiles = std::map<std::string, std::string>;
  // The data folder at an earlier moment of the stored tournament (its
  // entrants entered, no round yet), as a whole copy of the folder holds it,
  // its mark included; and, made at its first use, another tournament's.
  DataFiles earlier_, another_;
  TempFolder anotherPlace_;
  const DataFiles& anotherTournament();
  // The files a copy of the folder holds after its own save `save` (a save
  // of its own), begun from `from` (a folder's whole state).
  DataFiles savedInACopy(const Files& from, const std::function<void()>& save);
  // Data files that went on without the journal: what each is, and the files.
  struct WentOn {
    std::string what;
    DataFiles files;
  };
  // The kinds of files that went on, for an action that found the folder
  // `before` and left it `after` (whole states of the folder).
  std::vector<WentOn> filesThatWentOn(const Files& before, const Files& after);
  // The starts `at` a place of `disk` (`cut` tells which) with files that
  // went on brought back beside its journal, and with the mark alone put
  // back; `run` and `reports` as for recoveredAs. A failure is reported; a
  // disk whose journal holds no save to finish is left out.
  enum class WentOnStarts { Passed, Failed, NoSave };
  WentOnStarts startsAfterFilesWentOn(const std::string& cut, StartAt at, const Files& disk, const Run& run,
                                      int reports, const Files& before, const Files& after);
  // Where the folder stands after the next start, run `at` a place on
  // `put` (files that went on beside a journal): "" when the journal was
  // set aside, the files are exactly `put` (the journal kept aside whole)
  // and the start said nothing untrue, else what went wrong.
  std::string setAsideOn(const Files& put, StartAt at);
};

}  // namespace kalv::test
