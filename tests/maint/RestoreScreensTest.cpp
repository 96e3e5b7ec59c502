// The backup and restore screens over a tournament that the other screens
// have worked on: a backup stored after them is one the restore brings back.

#include <filesystem>
#include <map>

#include "MaintFixture.h"
#include "ScreenFixture.h"
#include "data/Loader.h"
#include "data/maint/BackupRestore.h"
#include "data/maint/screens/frm0Backup.h"

namespace kalv::test {
namespace {

struct RestoreScreens : ScreenFixture<SmallTournament> {
  TempFolder backup;

  // "Store Backup Files": the backup screen's copy button into `backup`.
  void storeBackup() {
    open("frm0Backup");
    dialogs.files = {backup.path()};
    click("Command2");
    EXPECT_FALSE(stillOpen()) << dialogs.lastText();
  }
  // "Retrieve Backup Files": the word, Yes, the backup's folder; the program
  // ends after a restore that went ahead.
  bool restoreBackup() {
    open("frm0Restore");
    setText("txtProceed", "proceed");
    dialogs.yesNo = {true};
    dialogs.files = {backup.path()};
    try {
      static_cast<frm0Restore*>(screen)->restore();
    } catch (const ProgramEnded&) { return true; }
    return false;
  }
};

// Leaving the tournament schedule's screen, or the elimination schedule's,
// keeps its bottom message as text in SchedBP.DAT (a line break alone when
// the message is empty). The backup stored then is whole, and the restore
// takes it: every file as backed up.
TEST_F(RestoreScreens, ABackupAfterAScheduleScreenIsRestored) {
  for (const char* schedule : {"frm5PrintTournSched", "frmElimSchedPrint"}) {
    SCOPED_TRACE(schedule);
    FormatScheduleMessages(t);
    t.CurrentRound = 3;
    t.CurrentDivision = 1;
    t.CurrentElimRound = 3;
    open(schedule);
    click("cmdMainMenu");
    ASSERT_EQ(fileBytes(t.dataPath(kSchedBPFile.name)), "\r\n");
    t.ScreenOpen = 0;
    storeBackup();
    std::map<std::string, std::string> saved;
    for (const auto& e : std::filesystem::directory_iterator(backup.path()))
      saved[e.path().filename().string()] = fileBytes(e.path().string());
    ASSERT_EQ(saved.at(kSchedBPFile.name), "\r\n");
    dialogs.messages.clear();
    EXPECT_TRUE(restoreBackup());
    EXPECT_EQ(dialogs.lastText(), kRestoreSuccess);
    for (const auto& [name, bytes] : saved) EXPECT_EQ(fileBytes(t.dataPath(name)), bytes) << name;
  }
}

}  // namespace
}  // namespace kalv::test
