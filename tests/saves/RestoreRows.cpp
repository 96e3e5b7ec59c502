// A backup the program stores after any kind of action that writes the data
// folder is one its restore brings back: every file as it was backed up, and
// the start after the restore loads what the backup held, asking nothing.
// Beside it, a backup damaged in one of its files (a file of records cut
// part-way, or at a record where its size never changes; a file the
// tournament cannot do without missing) is refused whole, in words true of
// that file, and nothing changes, on the disk or in memory.

#include <QPlainTextEdit>

#include <cstring>
#include <filesystem>
#include <functional>
#include <map>
#include <tuple>

#include "../exchange/XmlSiteFile.h"
#include "SaveTable.h"
#include "ScreenDriver.h"
#include "ballots/SingleBallot.h"
#include "data/FileSet.h"
#include "data/FolderState.h"
#include "data/Loader.h"
#include "data/RecordFile.h"
#include "data/Records.h"
#include "data/SaveJournal.h"
#include "data/Settings.h"
#include "data/maint/BackupRestore.h"
#include "data/maint/EraseRatings.h"
#include "data/maint/PartialFormat.h"
#include "data/print/PrinterSource.h"
#include "data/shell/StartUp.h"
#include "elims/screens/frm7Results.h"
#include "entry/JudgeEntry.h"
#include "entry/LeagueActivation.h"
#include "entry/PrefFiles.h"
#include "entry/PrefSheets.h"
#include "entry/RoomEntry.h"
#include "entry/TeamEntry.h"
#include "exchange/EntryListUpload.h"
#include "exchange/JotFiles.h"
#include "exchange/JotUpload.h"
#include "exchange/NcfcaUpload.h"
#include "exchange/XmlExport.h"
#include "exchange/XmlUpload.h"
#include "printouts/BallotList.h"
#include "printouts/TournSchedule.h"

namespace kalv::test {
namespace {

// The files directly inside `dir`, by name.
std::map<std::string, std::string> FilesIn(const std::string& dir) {
  std::map<std::string, std::string> out;
  for (const auto& e : std::filesystem::directory_iterator(dir))
    if (e.is_regular_file()) out[e.path().filename().string()] = fileBytes(e.path().string());
  return out;
}

// The files of a backup: the set and the text files the runs carry.
bool InTheBackupSet(const std::string& name) {
  for (const BackupFile& f : BackupFileList())
    if (name == f.shape->name) return true;
  for (const char* text : BackupTextFiles())
    if (name == text) return true;
  return false;
}

// The tables of the tournament whose data folder is below `appFolder`, as a
// load of its files gives them.
std::unique_ptr<Tournament> LoadOf(const std::string& appFolder) {
  auto r = makeTournament();
  SetAppFolder(*r, appFolder);
  EXPECT_EQ(LoadDataFiles(*r).outcome, LoadOutcome::Loaded);
  return r;
}

struct RestoreRow {
  std::string what;
  std::function<void()> action;
  // Memory after the action is what the next start loads (SaveTable.h).
  // Not so after the Joy of Tournaments import, which then offers only to
  // close the program, nor after a formatting from a number on, which keeps
  // the preference columns of judges without a name that the start does
  // not read.
  bool memoryAsTheStart = true;
};

TEST_F(SaveTable, ABackupAfterEveryKindOfWritingIsRestoredWhole) {
  // A backup of the stored tournament, for the row that restores one.
  TempFolder earlierBackup;
  const std::string earlier = earlierBackup.path();
  ASSERT_TRUE(BackupDataFiles(t, earlier, CopyWholeFile).labels.empty());

  auto team = [&](int n) {
    auto e = std::make_unique<TeamEditor>(t, dialogs);
    t.CurrentTeam = static_cast<Int>(n);
    e->ShowTeam();
    return e;
  };
  auto results = [&] { return static_cast<frm7Results*>(screens->find("frm7Results")); };
  const std::vector<RestoreRow> rows = {
      {"a single-judge ballot",
       [&] {
         t.CurrentRound = 2;
         ballots::FindBallot(t, "9");
         TypedDecisions typed;
         ballots::RecordDecision(t, typed, true);
         BallotBoxes b;
         b.points = {"28", "27", "26", "25"};
         b.ranks = {"1", "2", "3", "4"};
         ballots::SaveBallot(t, "Aff", b, {"Renamed", "Speakers", "Of", "Both"}, typed);
       }},
      // The message is text from now on: two lines of it, or a line break
      // alone where the screen is left with none.
      {"the tournament schedule printed with a message of two lines",
       [&] {
         t.CurrentDivision = 1;
         t.CurrentRound = 2;
         KalvScreen* s = open("frm5PrintTournSched");
         type("txtCopies", "1");
         child<QPlainTextEdit>(s, "txtSchedBottom")->setPlainText("Lunch in the cafeteria\nBallots to the tab room");
         RecordingPrinters printers;
         click("cmdProceed");
       }},
      {"the tournament schedule's screen left without a message",
       [&] {
         t.CurrentDivision = 1;
         t.CurrentRound = 2;
         open("frm5PrintTournSched");
         click("cmdMainMenu");
       }},
      {"the elimination schedule printed",
       [&] {
         storeLine(17, "2");
         t.CurrentDivision = 1;
         t.CurrentElimRound = 3;
         t.ScreenOption = 1;
         KalvScreen* s = open("frmElimSchedPrint");
         child<QPlainTextEdit>(s, "txtSchedBottom")->setPlainText("Finals at four");
         RecordingPrinters printers;
         click("cmdProceed");
       }},
      {"the elimination schedule's screen left without a message",
       [&] {
         t.CurrentDivision = 1;
         t.CurrentElimRound = 3;
         t.ScreenOption = 1;
         open("frmElimSchedPrint");
         click("cmdMainMenu");
       }},
      {"notes of a contestant (on two lines, with a third speaker), a judge and a room",
       [&] {
         auto e = team(3);
         e->f.speaker[2] = "Third Speaker";
         e->f.notes = "Needs a ramp\r\nand a late start";
         e->saveButton();
         auto j = std::make_unique<JudgeEditor>(t, dialogs);
         t.CurrentJudge = 2;
         j->ShowJudge();
         j->f.notes = "Judges round 1 only";
         j->saveButton();
         auto r = std::make_unique<RoomEditor>(t, dialogs);
         t.CurrentRoom = 2;
         r->ShowRoom();
         r->f.notes = "Stairs only";
         r->saveButton();
       }},
      {"the ballot instruction", [&] { StoreInstructionText(t, "Sign the ballot."); }},
      {"league activations",
       [&] {
         setFormat('B');
         for (int n : {1, 2}) {
           t.TeamActivated[n] = 1;
           WriteTeamActivation(t, n);
           t.JudgeActivated[n] = 1;
           WriteJudgeActivation(t, n);
         }
       }},
      {"an entry list of contestants",
       [&] {
         ApplyEntryList(t, EntryListKind::Teams, {"Central AB;2;Ann Lee;Bo Ray", "Bellaire CD;1;Cy Ng;Di Fox"});
       }},
      {"a Joy of Tournaments import",
       [&] {
         setFormat('C', 3);
         const std::string path = folder.file("JOT_Debate.txt");
         writeTextLines(path, {"$$1Policy", "$$2Lincoln Douglas", "#00101 The Alpha High School",
                               "$1*000001;Ann Lee;Bo Ray; #00101", "%00201;Judge, One; #101;$1;*3;*N;+Eats late"});
         dialogs.files = {path};
         JotLines jot;
         JotReadFile(t, dialogs, jot, false);
         std::array<bool, kJotMaxDivision + 1> chosen{};
         chosen[1] = chosen[2] = true;
         answer({true});
         JotImportEntries(t, dialogs, jot, chosen);
       },
       false},
      {"an NCFCA upload",
       [&] { WriteNcfcaUpload(t, *ParseNcfcaFile(t, "J, NN_Smith, John\nJ, Doe, Jane\n", NcfcaKind::Judges).upload); }},
      // The own file brings back the schedule message too.
      {"the program's own XML file uploaded",
       [&] {
         StoreScheduleMessage(t, "Lunch in the cafeteria");
         const std::string xml = BuildXmlExport(t, XmlExportSite(1)).toStdString();
         storeLine(1, "Changed since the export");
         ASSERT_TRUE(RunXmlUpload(t, xml).done);
       }},
      // The debaters' download numbers with it.
      {"a registration site's XML file uploaded", [&] { ASSERT_TRUE(RunXmlUpload(t, XmlSiteFile()).done); }},
      {"every file formatted", [&] { FormatAllFiles(t, t.AppFolder); }},
      {"formatted from a number on",
       [&] {
         SpecialFormatBoxes boxes;
         boxes.contestant = "6";
         boxes.judge = "5";
         boxes.room = "4";
         boxes.school = "403";
         answer({true});
         RunSpecialFormat(t, dialogs, true, PlanSpecialFormat(boxes));
       },
       false},
      {"a contestant deleted", [&] { deleteTeam(3); }},
      {"a preference sheet saved, and the blank sheets made",
       [&] {
         PrefSheetEditor sheet(t, PrefScale::Six);
         sheet.activated();
         sheet.search = "3";
         sheet.searchForTeam();
         sheet.rateText[0] = "5";
         sheet.keyReleasedInRow(0, '5');
         sheet.leave();
         WriteSheetFiles(BlankSheetFiles(t, PrefScale::Six, sheet.ratings));
       }},
      {"the ratings erased",
       [&] {
         answer({true});
         ConfirmEraseRatings(t, dialogs, true);
       }},
      {"an elimination vote",
       [&] {
         t.CurrentDivision = 1;
         t.CurrentElimRound = 3;
         open("frm7Results");
         results()->SelectRow(1);
         results()->Vote(1, 0);
       }},
      // The program ends after it; the backup is taken after the next start.
      {"a restore",
       [&] {
         storeLine(1, "Changed since the earlier backup");
         answer({true});
         dialogs.files = {earlier};
         EXPECT_THROW(RunRestore(t, dialogs, true), ProgramEnded);
         EXPECT_EQ(dialogs.lastText(), kRestoreSuccess);
         ResetDataTables(t);
         ScriptedDialogs started;
         EXPECT_EQ(LoadAtStartUp(t, started, folder.path()), "frmMainMenu");
         EXPECT_TRUE(started.messages.empty()) << started.lastText();
       }},
  };

  for (const RestoreRow& row : rows) {
    SCOPED_TRACE(row.what);
    restoreBase();
    row.action();
    closeScreens();
    const auto taken = std::make_unique<Tournament>(t);
    taken->folderLock.reset();  // the tables alone

    // "Store Backup Files", into a folder of its own.
    TempFolder kept;
    dialogs.messages.clear();
    dialogs.files = {kept.path()};
    ASSERT_EQ(RunBackup(t, dialogs), BackupOutcome::ToMenu) << dialogs.lastText();
    ASSERT_TRUE(dialogs.messages.empty()) << dialogs.lastText();
    std::map<std::string, std::string> saved;
    for (const auto& [name, bytes] : FilesIn(kept.path()))
      if (InTheBackupSet(name)) saved[name] = bytes;
    // The tournament goes on after the backup.
    StoreScheduleMessage(t, "Changed since the backup");
    storeLine(1, "Changed since the backup");
    deleteTeam(5);

    // "Retrieve Backup Files": every file as backed up.
    answer({true});
    dialogs.files = {kept.path()};
    EXPECT_THROW(RunRestore(t, dialogs, true), ProgramEnded);
    EXPECT_EQ(dialogs.lastText(), kRestoreSuccess);
    t.folderLock.reset();  // the program has ended
    const auto now = FilesIn(t.dataFolder());
    for (const auto& [name, bytes] : saved) {
      auto it = now.find(name);
      ASSERT_NE(it, now.end()) << name << " was not restored";
      EXPECT_TRUE(it->second == bytes) << name << " is not as backed up";
    }
    for (const auto& [name, bytes] : now)
      if (InTheBackupSet(name)) EXPECT_EQ(saved.count(name), 1u) << name << " stayed, though the backup lacks it";

    // The start after it loads what the backup held, and asks nothing.
    auto started = makeTournament();
    ScriptedDialogs d;
    EXPECT_EQ(LoadAtStartUp(*started, d, folder.path()), "frmMainMenu");
    EXPECT_TRUE(d.messages.empty()) << d.lastText();
    TempFolder copy;
    for (const auto& [name, bytes] : saved) putFile(copy.file("KALVData/" + name), bytes);
    const auto held = LoadOf(copy.path());
    held->AppFolder = started->AppFolder;
    held->PPrefPath = started->PPrefPath;
    EXPECT_EQ(DifferingTables(*started, *held), "");
    // That is the tournament as it was when the backup was taken (the
    // in-use marker is the running copy's).
    if (!row.memoryAsTheStart) continue;
    started->TournLines[kInUseLine] = taken->TournLines[kInUseLine];
    BlankUnnamedEntrants(*started, *taken);
    EXPECT_EQ(DifferingTables(*started, *taken), "");
  }
}

// A backup damaged in one of its files is refused whole, naming the file in
// words true of it, and changes nothing but the in-use marker that a restore
// which does not go ahead clears. A text file may hold any bytes, and a file
// the tournament can do without may be missing (the restore formats it
// blank): neither is damage, and the restore takes the backup.
TEST_F(SaveTable, ABackupDamagedInAnyFileIsRefusedWhole) {
  TempFolder kept;
  StoreScheduleMessage(t, "Lunch in the cafeteria\r\nBallots to the tab room");
  writeFileBytes(t.dataPath(kSchoolCodesFileName), "AB Able High             1 \r\n");
  dialogs.files = {kept.path()};
  ASSERT_EQ(RunBackup(t, dialogs), BackupOutcome::ToMenu);
  std::map<std::string, std::string> whole;
  for (const auto& [name, bytes] : FilesIn(kept.path()))
    if (InTheBackupSet(name)) whole[name] = bytes;
  ASSERT_EQ(whole.size(), BackupFileList().size() + BackupTextFiles().size());

  auto label = [](const std::string& name) {
    for (const BackupFile& f : BackupFileList())
      if (name == f.shape->name && f.label) return std::string(f.label, std::strlen(f.label) - 2);
    return name;
  };
  // What the program makes of each file, as this table holds it: the
  // schedule message and the school codes are text; every other file is of
  // records of its length, and an essential one always holds all of them.
  auto of = [](const std::string& name) {
    const FileShape* shape = nullptr;
    bool essential = false;
    for (const BackupFile& f : BackupFileList())
      if (name == f.shape->name) {
        shape = f.shape;
        essential = f.essential;
      }
    const bool text = name == kSchedBPFile.name || name == kSchoolCodesFileName;
    return std::tuple{text ? 0 : shape->length, essential};
  };
  // Everything but the in-use marker line of TOURN.DAT, the files' mark and
  // the journal, which the clearing of the marker moves on.
  auto beyondTheMarker = [](std::map<std::string, std::string> files) {
    files[kTournFile.name].replace((kInUseLine - 1) * kTournFile.length, kTournFile.length, Spaces(40));
    files.erase(kFolderIdName);
    files.erase(kJournalName);
    return files;
  };
  for (const bool missing : {false, true})
    for (const auto& [name, bytes] : whole) {
      SCOPED_TRACE(name + (missing ? " missing" : " cut part-way"));
      const auto [length, essential] = of(name);
      for (const auto& [n, b] : whole) putFile(kept.file(n), b);
      // Part of the last record cut off; a text file's last byte.
      const std::size_t cut = bytes.size() - (length > 0 ? static_cast<std::size_t>(length / 2 + 1) : 1);
      if (missing) std::filesystem::remove(kept.file(name));
      else putFile(kept.file(name), bytes.substr(0, cut));
      // What the refusal says of the file; nothing where the restore takes it.
      std::string says;
      if (missing && essential) says = "Error Report on Files Missing: " + label(name) + " (" + name + " is missing).";
      if (!missing && length > 0)
        says = "The backup files in the location you have chosen are damaged: " + label(name) + " (" +
               (label(name) == name ? "" : name + ": ") +
               (essential ? "it holds " + std::to_string(cut) + " bytes instead of " + std::to_string(bytes.size())
                          : "its size, " + std::to_string(cut) + " bytes, is not a whole number of " +
                                std::to_string(length) + "-character records") +
               ").";

      // The tournament went on after the backup.
      restoreBase();
      storeLine(1, "Changed since the backup");
      WriteInUseMarker(t);
      const auto before = FilesIn(t.dataFolder());
      const auto tables = std::make_unique<Tournament>(t);
      answer({true});
      dialogs.files = {kept.path()};
      bool ended = false;
      try {
        RunRestore(t, dialogs, true);
      } catch (const ProgramEnded&) { ended = true; }
      if (says.empty()) {
        EXPECT_TRUE(ended) << dialogs.lastText();
        continue;
      }
      EXPECT_FALSE(ended);
      EXPECT_EQ(dialogs.lastText().rfind(says, 0), 0u) << dialogs.lastText();
      EXPECT_NE(dialogs.lastText().find("othing has been restored"), std::string::npos) << dialogs.lastText();
      EXPECT_EQ(DifferingTables(t, *tables), "");
      const auto after = FilesIn(t.dataFolder());
      EXPECT_EQ(after.at(kTournFile.name).substr((kInUseLine - 1) * kTournFile.length, kTournFile.length), Spaces(40));
      EXPECT_TRUE(beyondTheMarker(after) == beyondTheMarker(before)) << "the files changed";
    }
}

}  // namespace
}  // namespace kalv::test
