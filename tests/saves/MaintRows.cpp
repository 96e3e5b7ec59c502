// The rows of the data store's own actions: formatting, erasing, restoring,
// the in-use marker.

#include "SaveTable.h"
#include <filesystem>

#include "data/FileSet.h"
#include "data/Records.h"
#include "data/Settings.h"
#include "data/Sorts.h"
#include "data/maint/BackupRestore.h"
#include "data/maint/EraseRatings.h"
#include "data/maint/EraseRound.h"
#include "data/maint/PartialFormat.h"
#include "data/shell/MainMenuLogic.h"

namespace kalv::test {
namespace {

TEST_F(SaveTable, TheDataStoreSavesAsOne) {
  const std::string backup = folder.path() + "/Backup";
  run({
      {"formatting every file", nullptr, [&] { FormatAllFiles(t, t.AppFolder); }},
      {"partial formatting", nullptr,
       [&] {
         SpecialFormatBoxes boxes;
         boxes.setup = true;
         boxes.contestant = "6";
         boxes.judge = "5";
         boxes.room = "4";
         boxes.school = "403";
         answer({true});
         RunSpecialFormat(t, dialogs, true, PlanSpecialFormat(boxes));
       }},
      {"erasing a round", nullptr,
       [&] {
         answer({true});
         ConfirmEraseRound(t, dialogs, true, 1, 1, EraseLevel::All);
       }},
      {"erasing the ratings", nullptr,
       [&] {
         answer({true});
         ConfirmEraseRatings(t, dialogs, true);
       }},
      {"the main menu's in-use marker", nullptr,
       [&] {
         MainMenuLabels labels;
         ActivateMainMenu(t, dialogs, labels);
       }},
      {"quitting (the in-use marker blanked)", [&] { WriteInUseMarker(t); }, [&] { QuitProgram(t, dialogs); }},
      // A backup writes into a folder of its own; the one before stays whole.
      {"a backup",
       [&] {
         std::filesystem::create_directories(backup);
         BackupDataFiles(t, backup, CopyWholeFile);
         StoreTournLine(t, 1, "Changed since the backup");
       },
       [&] {
         dialogs.files = {backup};
         RunBackup(t, dialogs);
       },
       "Report on Backup Errors|error in the process of backing up"},
      {"a restore",
       [&] {
         std::filesystem::create_directories(backup);
         BackupDataFiles(t, backup, CopyWholeFile);
         StoreTournLine(t, 1, "Changed since the backup");
         openData(t, kTeamFile).write(20, "A team entered since the backup");
       },
       [&] {
         answer({true});
         dialogs.files = {backup};
         RunRestore(t, dialogs, true);
       },
       "nothing has been restored|error in the attempt to restore"},
  });
}

// An older backup that lacks files the restore need not have: the restore
// formats them blank in the same save.
TEST_F(SaveTable, TheRestoreOfAnOlderBackupSavesAsOne) {
  const std::string older = folder.path() + "/Older";
  run({
      {"a restore of a backup without Speaker3.DAT and TBlock.DAT",
       [&] {
         std::filesystem::create_directories(older);
         BackupDataFiles(t, older, CopyWholeFile);
         for (const char* lacking : {"Speaker3.DAT", "TBlock.DAT"}) std::filesystem::remove(older + "/" + lacking);
         openData(t, kSpeaker3File).write(1, "A third speaker entered since the backup");
       },
       [&] {
         answer({true});
         dialogs.files = {older};
         RunRestore(t, dialogs, true);
       },
       "nothing has been restored|error in the attempt to restore"},
  });
}

}  // namespace
}  // namespace kalv::test
