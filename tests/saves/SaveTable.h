#pragma once
// The table of every action of the program that writes to the data folder.
// Each row is one action, run on a small tournament that is stored in a
// formatted data folder and loaded from it: first without a fault, where it
// must write, change the folder, leave every team's results stored and
// report no failure; then once for every write it makes, the k-th write
// failing halfway, where it must report the failure ("Nothing was saved")
// and leave every file of the folder and every table in memory exactly as
// they were before the action. An action of hundreds of alike writes (every
// record of a file one by one) fails at its first and last twenty and at
// every tenth part between.
//
// Then the same action is cut off by a kill just before its k-th write (the
// journal's writes counted), for every k: the disk as it stands then is
// taken while the action runs, and at the middle write a child process
// running it is killed with SIGKILL. And it runs in a
// power-cut model: every flush of a file or folder is recorded, and the disk
// is built again as it stands after each of them (every file as at its last
// flush, a new file present only once its folder was flushed after it; of
// more than eight different disks, the first and last three and two
// between). Each time the next start's recovery runs, and the folder must
// then hold wholly the tournament before the action or wholly the one after
// it, with nothing of the action's journal left; the start-up load makes the
// tables from the files alone.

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

 private:
  struct State {
    std::unique_ptr<Tournament> tables;
    std::map<std::string, std::string> files;
  };
  QPointer<KalvScreen> opened_;
  std::unique_ptr<Tournament> base_;
  std::map<std::string, std::string> baseFiles_;

  std::map<std::string, std::string> files() const;
  void putFiles(const std::map<std::string, std::string>& now, const std::map<std::string, std::string>& wanted);
  void restore(const State& s);
  void closeScreens();
  // Runs the action; true when it reported a failure.
  bool attempt(const SaveRow& row, std::string& report);
  // The kill table and the power-cut model of one row; `prepare` sets up
  // each run and fills `before`.
  void killTable(const SaveRow& row, const std::function<void()>& prepare, const Files& before, const Files& after,
                 int writes);
  void powerCuts(const SaveRow& row, const std::function<void()>& prepare, const Files& before, const Files& after);
  // Where the folder stands after the next start's recovery: "" when wholly
  // before or wholly after, else what differs.
  std::string recoveredAs(const Files& before, const Files& after);
};

}  // namespace kalv::test
