// The files' mark after a restore that did not end as a restore ends.
//
// The mark (KALVFolder.DAT) keeps the folder's value and the id of the last
// save its files hold. A save that changes a data file gives it the next id
// within its own record, drawn from the id before and what the save writes;
// nothing else moves it. The in-use marker is a line of TOURN.DAT: the main
// menu that writes it, and a backup or a restore that leaves it blank, are
// saves, and move the id on though the tournament is the same after them.
//
// A restore of a backup taken of the files as they are (the same data, the
// marker blank), killed before its writes (the first, the last, and some
// between): the next start drops it where its record was not whole (the
// files and the mark as they were), and finishes it anywhere else (the files
// as the backup, the mark exactly the one the restore gives when it runs to
// its end); the main menu of that start writes the marker again. Either way
// the files are as before it, and the id has moved on where the restore was
// finished: by the restore's save and the marker's, as after a restore that
// was not killed.
//
// A restore refused (a damaged backup) or failing at a write (its record,
// its first and last file, its mark, some between), which blanks the marker
// as it returns to the menu, followed by a clean start: the files as before,
// the id moved on by the marker's two saves alone, the same as without the
// restore (nothing of a failed restore's put-back save stays in it); where
// the marker's own write fails, no save is made and the id stays.
//
// In every case the start after it loads the tournament as before, and the
// mark ties the files to the next journal: a save killed once its record is
// whole is finished by the start after it, which finds the files' mark the
// one the journal began from.

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Crashes.h"
#include "SaveTable.h"
#include "data/FolderState.h"
#include "data/Loader.h"
#include "data/RecordFile.h"
#include "data/SaveJournal.h"
#include "data/SaveOperation.h"
#include "data/Settings.h"
#include "data/Sorts.h"
#include "data/maint/BackupRestore.h"
#include "data/shell/MainMenuLogic.h"
#include "data/shell/StartUp.h"

namespace kalv::test {
namespace {

class FolderMarks : public SaveTable {
 protected:
  std::string backup() const { return folder.path() + "/Backup"; }
  std::string mark() const { return fileBytes(t.dataPath(kFolderIdName)); }
  static std::string folderValue(const std::string& mark) { return journal::DecodeFolderMark(mark).value; }

  void menu(Tournament& on, DialogService& d) {
    MainMenuLabels labels;
    ActivateMainMenu(on, d, labels);
  }
  // The running copy, its main menu shown, with a backup of its files as
  // they are; the journal checkpointed. `damaged`: the backup's TEAM.DAT cut
  // short.
  void runningWithABackup(bool damaged = false) {
    restoreBase();
    ForgetJournalOfRun();
    SetJournalFolder(t.dataFolder());
    menu(t, dialogs);
    std::filesystem::remove_all(backup());
    std::filesystem::create_directories(backup());
    dialogs.files = {backup()};
    RunBackup(t, dialogs);
    menu(t, dialogs);
    CheckpointJournal();
    dialogs.messages.clear();
    if (damaged) putFile(backup() + "/" + kTeamFile.name, "cut short");
  }
  void restore() {
    answer({true});
    dialogs.files = {backup()};
    try {
      RunRestore(t, dialogs, true);
    } catch (const ProgramEnded&) {}
    CheckpointJournal();
  }
  // The folder without its journal and mark.
  Files dataNow() const {
    Files f = files();
    f.erase(t.dataPath(kJournalName));
    f.erase(t.dataPath(kFolderIdName));
    return f;
  }
  // The tables a load of the folder gives.
  std::unique_ptr<Tournament> load() const {
    auto r = makeTournament();
    SetAppFolder(*r, t.AppFolder);
    EXPECT_EQ(LoadDataFiles(*r).outcome, LoadOutcome::Loaded);
    return r;
  }
  // The next start of the program, and its main menu; its journal
  // checkpointed as at its end.
  void nextStart() {
    auto fresh = makeTournament();
    ScriptedDialogs d;
    try {
      EXPECT_EQ(LoadAtStartUp(*fresh, d, t.AppFolder), "frmMainMenu");
      menu(*fresh, d);
    } catch (const ProgramEnded&) { ADD_FAILURE() << "the start ended the program: " << d.lastText(); }
    CheckpointJournal();
  }
  // The mark the files get from `before` (the folder, its mark with it) by
  // `saves`, run to their end.
  std::string markAfter(const Files& before, const std::function<void()>& saves) {
    ForgetJournalOfRun();
    PutFolderFiles(folder.path(), before);
    saves();
    CheckpointJournal();
    const std::string m = mark();
    ForgetJournalOfRun();
    PutFolderFiles(folder.path(), before);
    return m;
  }
  // Whether the files' mark ties them to the next journal: a save of the
  // folder killed once its record is whole, before it wrote a file, is
  // finished by the next start, which finds the files' mark the one the
  // journal began from, and gives them the save's. The folder is put back
  // as it was. What differs, or "".
  std::string tiesToTheNextJournal() {
    const Files was = files();
    auto saving = load();
    ForgetJournalOfRun();
    const std::vector<Files> disks = DisksBeforeEachWrite(folder.path(), [&] {
      SaveOperation save(*saving);
      StoreTournLine(*saving, 3, "Saved after the start");
      save.commit();
    });
    const std::string saved = mark();
    std::string lacking;
    if (disks.size() < 3) {
      lacking = "the save made fewer writes than its record, a data file and its mark";
    } else {
      PutFolderFiles(folder.path(), disks[1]);
      ForgetJournalOfRun();
      const JournalRecovery r = RecoverJournal(t.dataFolder());
      if (r.kind != JournalRecovery::Kind::Finished) lacking = "the save killed on its way was not finished";
      else if (!r.markLacking.empty()) lacking = "the journal found the files' mark " + r.markLacking;
      else if (mark() != saved) lacking = "the finished save left another mark than the save run to its end";
    }
    ForgetJournalOfRun();
    PutFolderFiles(folder.path(), was);
    return lacking;
  }
};

TEST_F(FolderMarks, AKilledRestoreLeavesTheMarkOfTheSavesItsFilesHold) {
  runningWithABackup();
  const Files before = files(), data = dataNow();
  const std::string began = mark();
  const auto tables = load();
  // The restore run to its end, and the next start's marker after it.
  std::string restored, thenMarked;
  markAfter(before, [&] {
    restore();
    restored = mark();
    nextStart();
    thenMarked = mark();
  });
  ASSERT_NE(restored, began) << "the restore changed no data file";
  ASSERT_NE(thenMarked, restored) << "the main menu wrote no marker";
  std::vector<Files> disks;
  {
    FlushesTakenOver kept;
    disks = DisksBeforeEachWrite(folder.path(), [&] { restore(); });
  }
  ASSERT_GT(disks.size(), 2u);
  int dropped = 0, finished = 0;
  // Of the kills, the first and the last and some between.
  for (const std::size_t k : SomeCuts(disks.size(), 9)) {
    SCOPED_TRACE("killed before write " + std::to_string(k + 1) + " of " + std::to_string(disks.size()));
    ForgetJournalOfRun();
    PutFolderFiles(folder.path(), disks[k]);
    ForgetJournalOfRun();
    const JournalRecovery r = RecoverJournal(t.dataFolder());
    EXPECT_NE(r.kind, JournalRecovery::Kind::SetAside) << RecoveryMessage(r).joined();
    const std::string started = mark();
    nextStart();
    EXPECT_EQ(dataNow(), data) << "the data files are not as before the restore";
    EXPECT_EQ(DifferingTables(*load(), *tables), "") << "the start loads another tournament";
    EXPECT_EQ(folderValue(mark()), folderValue(began)) << "the folder's value changed";
    if (started == began) {
      // Dropped (its record was not whole): the marker is there already.
      ++dropped;
      EXPECT_EQ(mark(), began) << "the mark moved with no save";
    } else {
      ++finished;
      EXPECT_EQ(started, restored)
          << "the restore the start finished left another mark than the restore run to its end";
      EXPECT_EQ(mark(), thenMarked);
    }
    EXPECT_EQ(tiesToTheNextJournal(), "");
  }
  EXPECT_GT(dropped, 0) << "no kill came before the restore's record was whole";
  EXPECT_GT(finished, 0) << "no kill came after the restore's record was whole";
}

TEST_F(FolderMarks, ARefusedOrFailedRestoreMovesTheMarkByTheInUseMarkerAlone) {
  runningWithABackup();
  const std::string began = mark();
  // The marker blanked as the restore returns to the menu, and written again
  // by the main menu of the next start.
  const std::string cleared = markAfter(files(), [&] { ClearInUseMarker(t); });
  const std::string marked = markAfter(files(), [&] {
    ClearInUseMarker(t);
    nextStart();
  });
  ASSERT_NE(cleared, began);
  ASSERT_NE(marked, cleared);
  // How many writes the restore makes.
  int writes = 0;
  {
    const Files was = files();
    {
      WriteFaults count;
      restore();
      writes = count.writes;
    }
    ForgetJournalOfRun();
    PutFolderFiles(folder.path(), was);
  }
  struct Case {
    std::string what;
    bool damaged;
    int failing;  // the write that fails, counted from the restore's first
  };
  std::vector<Case> cases;
  for (int k = 1; k <= 4; ++k) cases.push_back({"refused, write " + std::to_string(k) + " failing", true, k});
  // The restore's record, its first and last file, its mark, and some writes between.
  for (const std::size_t i : SomeCuts(static_cast<std::size_t>(writes), 8)) {
    const int k = static_cast<int>(i) + 1;
    cases.push_back({"write " + std::to_string(k) + " of the restore failing", false, k});
  }
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    runningWithABackup(c.damaged);
    const Files data = dataNow();
    const auto tables = load();
    {
      WriteFaults faults;
      faults.failWrite(c.failing);
      restore();
    }
    for (const auto& m : dialogs.messages) EXPECT_EQ(m.text.find("Successfully Restored"), std::string::npos);
    const bool clearFailed = mark() == began;
    nextStart();
    EXPECT_EQ(dataNow(), data) << "the data files are not as before the restore";
    EXPECT_EQ(DifferingTables(*load(), *tables), "") << "the start loads another tournament";
    // The id moves by the marker's two saves, or not at all where the
    // blanking failed and the marker stayed.
    EXPECT_EQ(mark(), clearFailed ? began : marked);
    EXPECT_EQ(tiesToTheNextJournal(), "");
  }
}

}  // namespace
}  // namespace kalv::test
