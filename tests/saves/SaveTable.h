#pragma once
// The table of every action of the program that writes to the data folder.
// Each row is one action, run on a small tournament that is stored in a
// formatted data folder and loaded from it: first without a fault, where it
// must write, change the folder, leave every team's results stored, leave
// the highest numbers and every round and ballot in memory as the next start
// loads them (none for a number without a name) and report no failure; then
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
// the tables from the files alone.

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <QPointer>

#include "Crashes.h"
#include "Support.h"
#include "data/screens/Screen.h"
#include "data/Tournament.h"

namespace kalv::test {

// What came before a row's action in its run.
enum class History {
  Nothing,
  Saved,       // a save still in the journal
  FailedSave,  // a save still in the journal, then one that failed at a write and was rolled back
  Backup,      // a backup, still in the journal
  InTurn,      // the table gives the rows the four above in turn
};

struct SaveRow {
  std::string what;
  // Sets up what the action needs beyond the stored tournament (settings,
  // hand-over variables, an open screen), before each run of the action;
  // what it stores is part of the state before.
  std::function<void()> prepare;
  // The action, as the screen runs it: it may throw the record layer's
  // FileError or report it through the dialogs.
  std::function<void()> action;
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
};

class SaveTable : public ::testing::Test {
 protected:
  TempFolder folder;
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

  // The folder's files now (read again at each call).
  const Files& files() const;
  // Runs the action; true when it reported a failure.
  bool attempt(const SaveRow& row, std::string& report);
  // The highest numbers and the round and ballot tables in which memory
  // differs from a fresh load, and the contestant numbers without a name
  // that hold a round in memory (a contestant entered under the number
  // would take it as its own); "" when none.
  std::string roundsUnlikeTheNextStart() const;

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
  void closeScreens();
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
    // A save reported as done, leaving `files`: the folder before it is no
    // longer whole after this report.
    void done(const Files& files);
    // A save reported as failed, which would have left `files`: whole only
    // until this report.
    void failed(const Files& files);
  };
  // Runs the history `h`; each save it reports joins `run` (and the model is
  // told, when there is one).
  void history(History h, Run& run, PowerCutModel* model);
  // The kill table and the power-cut model of one row; `prepare` sets up
  // each run.
  void killTable(const SaveRow& row, const std::function<void()>& prepare, History h);
  void powerCuts(const SaveRow& row, const std::function<void()>& prepare, History h);
  // Where the folder stands after the next start's recovery: "" when wholly
  // one of the run's folders a start may find after `reports` reports, else
  // what differs;
  // `now` is the folder after it.
  std::string recoveredAs(const Run& run, int reports, Files& now);
};

}  // namespace kalv::test
