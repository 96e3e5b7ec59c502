// The rows of the data store's own actions: formatting, erasing, restoring,
// the in-use marker.

#include "SaveTable.h"
#include <filesystem>

#include "data/FileSet.h"
#include "data/RecordFile.h"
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

// Every number of a kind from `first` on, formatted blank.
Named FormattedFrom(TablePart::Of of, int first) {
  return {"formatted numbers", [of, first](const TablePart& p, const Tournament& t) {
            using O = TablePart::Of;
            if (of == O::Team) return p.a >= first && Contestant(p.a).covers(p, t);
            if (of == O::Judge) return (p.of == O::Judge && p.a >= first) || (p.of == O::TeamJudge && p.b >= first);
            return p.of == of && p.a >= first;
          }};
}
// The in-use marker of the running copy.
const Named kInUseMarker = SettingLines({kInUseLine});

TEST_F(SaveTable, TheDataStoreSavesAsOne) {
  const std::string backup = folder.path() + "/Backup";
  run({
      {"formatting every file", nullptr, [&] { FormatAllFiles(t, t.AppFolder); }, {Everything()}},
      {"partial formatting",
       nullptr,
       [&] {
         SpecialFormatBoxes boxes;
         boxes.setup = true;
         boxes.contestant = "6";
         boxes.judge = "5";
         boxes.room = "4";
         boxes.school = "403";
         answer({true});
         RunSpecialFormat(t, dialogs, true, PlanSpecialFormat(boxes));
       },
       // The setup (CITY.DAT with it), the entrants after the last good
       // numbers, and the elimination files always.
       {AnyEntryOf({"TournLines", "SchoolCity"}), FormattedFrom(TablePart::Of::Team, 7),
        FormattedFrom(TablePart::Of::Judge, 6), FormattedFrom(TablePart::Of::Room, 5),
        FormattedFrom(TablePart::Of::School, 404), AnyEntryOf(kElimTables)},
       // The records kept stay as they are: the preference rows of contestants
       // 1-6 keep their columns of judges 6-10 (and memory with them), which the
       // next start does not read while those numbers have no name; and the
       // setup's format leaves the cities empty in memory, 30 blanks on disk.
       "",
       false,
       true},
      {"erasing a round",
       nullptr,
       [&] {
         answer({true});
         ConfirmEraseRound(t, dialogs, true, 1, 1, EraseLevel::All);
       },
       {RoundOf(1, 1)}},
      {"erasing the ratings",
       nullptr,
       [&] {
         answer({true});
         ConfirmEraseRatings(t, dialogs, true);
       },
       {EveryEntrant(TablePart::Of::Team, {"TeamRating"}), EveryEntrant(TablePart::Of::Judge, {"JudgeRating"}),
        PrefRows({"TeamJudgePref", "TeamJudgeElimPref"}, 0)}},
      // The marker is no change of the tournament: its failure says so.
      {"the main menu's in-use marker",
       nullptr,
       [&] {
         MainMenuLabels labels;
         ActivateMainMenu(t, dialogs, labels);
       },
       {kInUseMarker},
       "could not write its in-use mark into the file"},
      {"quitting (the in-use marker blanked)",
       [&] { WriteInUseMarker(t); },
       [&] { QuitProgram(t, dialogs); },
       {kInUseMarker},
       "could not take its in-use mark out of the file"},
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
       {kInUseMarker},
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
       {Everything()},
       "nothing has been restored|error in the attempt to restore"},
  });
}

// A new folder's formatting is its first save, on files without a mark:
// cut off, it is finished wherever the folder is started next (in place,
// copied, moved, on another computer).
TEST_F(SaveTable, ANewFoldersFormattingIsOneSaveWhereverTheNextStartIs) {
  SaveRow row{"a new folder's formatting",
              [&] {
                // The data folder as the format screen makes it: there, and empty.
                std::filesystem::remove_all(t.dataFolder());
                std::filesystem::create_directories(t.dataFolder());
              },
              [&] { FormatAllFiles(t, t.AppFolder); },
              {Everything()}};
  row.history = History::Nothing;
  row.startsAnywhere = true;
  run({row});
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
       {Everything()},
       "nothing has been restored|error in the attempt to restore"},
  });
}

// The school codes the ballots read go with the backup and the restore in
// the same save as the record files: copied over the other tournament's,
// or removed where the other side has none.
TEST_F(SaveTable, TheSchoolCodesSaveWithTheBackupAndTheRestore) {
  const std::string backup = folder.path() + "/Backup";
  const std::string codes = "AB Able High             1 \r\n", others = "ZZ Zenith Prep           2 \r\n";
  auto backUp = [&](const std::string* kept) {
    std::filesystem::create_directories(backup);
    if (kept) writeFileBytes(t.dataPath(kSchoolCodesFileName), *kept);
    else removeFile(t.dataPath(kSchoolCodesFileName));
    BackupDataFiles(t, backup, CopyWholeFile);
    StoreTournLine(t, 1, "Changed since the backup");
  };
  auto runBackup = [&] {
    dialogs.files = {backup};
    RunBackup(t, dialogs);
  };
  auto runRestore = [&] {
    answer({true});
    dialogs.files = {backup};
    RunRestore(t, dialogs, true);
  };
  const std::string backupFailed = "Report on Backup Errors|error in the process of backing up";
  const std::string restoreFailed = "nothing has been restored|error in the attempt to restore";
  run({
      {"a backup of other school codes",
       [&] {
         backUp(&codes);
         writeFileBytes(t.dataPath(kSchoolCodesFileName), others);
       },
       runBackup,
       {kInUseMarker},
       backupFailed},
      {"a backup without the school codes of the one before",
       [&] {
         backUp(&codes);
         removeFile(t.dataPath(kSchoolCodesFileName));
       },
       runBackup,
       {kInUseMarker},
       backupFailed},
      {"a restore of school codes over others",
       [&] {
         backUp(&codes);
         writeFileBytes(t.dataPath(kSchoolCodesFileName), others);
       },
       runRestore,
       {Everything()},
       restoreFailed},
      {"a restore of a backup without school codes",
       [&] {
         backUp(nullptr);
         writeFileBytes(t.dataPath(kSchoolCodesFileName), others);
       },
       runRestore,
       {Everything()},
       restoreFailed},
  });
}

}  // namespace
}  // namespace kalv::test
