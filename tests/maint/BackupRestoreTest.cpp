#include <cstring>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <set>

#include "MaintFixture.h"
#include "data/Loader.h"
#include "data/SaveJournal.h"
#include "data/Sorts.h"
#include "data/maint/BackupRestore.h"
#include "printouts/TournSchedule.h"
#include "setup/SetupLines.h"

namespace kalv::test {
namespace {

namespace fs = std::filesystem;

// Every file of a folder with its bytes.
std::map<std::string, std::string> snapshot(const std::string& folder) {
  std::map<std::string, std::string> out;
  for (const auto& e : fs::directory_iterator(folder))
    if (e.is_regular_file()) out[e.path().filename().string()] = fileBytes(e.path().string());
  return out;
}

// `after` (the data folder after an action whose only save wrote the in-use
// marker line of TOURN.DAT) with that line and the files' mark, which each
// save moves on, as in `before`; the mark keeps the folder's value.
std::map<std::string, std::string> MarkerAsBefore(std::map<std::string, std::string> after,
                                                  const std::map<std::string, std::string>& before) {
  for (const char* name : {"TOURN.DAT", kFolderIdName}) {
    auto was = before.find(name);
    if (was == before.end()) continue;
    if (std::string(name) == kFolderIdName) EXPECT_EQ(after[name].substr(0, 24), was->second.substr(0, 24));
    after[name] = was->second;
  }
  return after;
}

// A copy that fails for the named source files (only those below `under` when given).
CopyFileFn failingFor(std::set<std::string> names, std::string under = {}) {
  return [names, under](const std::string& from, const std::string& to) {
    bool named = names.count(fs::path(from).filename().string()) != 0;
    bool below = under.empty() || from.rfind(under, 0) == 0;
    if (named && below) throw FileError(to, "copying refused");
    CopyWholeFile(from, to);
  };
}

class BackupRestore : public SmallTournament {
 protected:
  TempFolder backup;
  std::string data() const { return t.dataFolder(); }
  std::string line30() const { return record(kTournFile, 30); }

  void SetUp() override {
    SmallTournament::SetUp();
    WriteInUseMarker(t);
  }
  void makeBackup() {
    dialogs.files = {backup.path()};
    ASSERT_EQ(RunBackup(t, dialogs), BackupOutcome::ToMenu);
    dialogs.messages.clear();
  }
  // Changes the tournament after the backup.
  void changeTournament() {
    addTeam(7, "Late Entry", 1, "9");
    openData(t, kTBlockFile).write(1, "X");
    openData(t, kTeamActivationFile).write(1, "1");
  }
  RestoreOutcome restore(const CopyFileFn& copy = CopyWholeFile) {
    dialogs.yesNo = {true};
    dialogs.files = {backup.path()};
    return RunRestore(t, dialogs, true, copy);
  }
};

// ---------------------------------------------------------------- backup

TEST_F(BackupRestore, BackupCopiesTheSetWithoutTheMarker) {
  std::vector<int> bar;
  dialogs.files = {backup.path()};
  EXPECT_EQ(RunBackup(t, dialogs, CopyWholeFile, [&](int v) { bar.push_back(v); }), BackupOutcome::ToMenu);
  EXPECT_TRUE(dialogs.messages.empty());
  EXPECT_EQ(t.ChosenFilePath, backup.path());
  auto copied = snapshot(backup.path());
  EXPECT_EQ(copied.size(), 25u);  // Speaker3.DAT too, in a two-speaker format
  EXPECT_EQ(copied.count("Speaker3.DAT"), 1u);
  EXPECT_EQ(copied["TOURN.DAT"].substr(29 * 40, 40), Spaces(40));
  EXPECT_EQ(line30(), Spaces(40));  // until the main menu writes it again
  auto own = snapshot(data());
  for (const auto& [name, content] : copied) EXPECT_EQ(content, own[name]) << name;
  EXPECT_EQ(bar, (std::vector<int>{5, 10, 20, 30, 40, 50, 60, 70, 80, 90, 92, 94, 96, 98, 100}));
}

// Whatever the format, the backup holds every file of the tournament, and a
// restore brings back the backup's tournament over another one that runs,
// file by file: third speakers included, where a format of two speakers
// keeps them too (a three-person team entered, third-speaker points).
TEST_F(BackupRestore, EveryFormatIsBackedUpAndRestoredWhole) {
  for (const FormatChoice& format : kFormatChoices) {
    SCOPED_TRACE(std::string("format ") + format.code);
    StoreTournLine(t, 8, std::string("012") + format.code);
    openData(t, kSpeaker3File).write(1, Left("Backup Third", 24) + "   26");
    TempFolder kept;
    dialogs.messages.clear();
    dialogs.files = {kept.path()};
    ASSERT_EQ(RunBackup(t, dialogs), BackupOutcome::ToMenu);
    const auto saved = snapshot(kept.path());
    // Another tournament runs: every file of the set differs from the backup's.
    for (const BackupFile& f : BackupFileList()) openData(t, *f.shape).write(1, "Running tournament");
    dialogs.yesNo = {true};
    dialogs.files = {kept.path()};
    EXPECT_THROW(RunRestore(t, dialogs, true), ProgramEnded);
    EXPECT_EQ(dialogs.lastText(), kRestoreSuccess);
    EXPECT_EQ(saved.size(), BackupFileList().size());
    for (const BackupFile& f : BackupFileList()) {
      ASSERT_EQ(saved.count(f.shape->name), 1u) << f.shape->name << " is not in the backup";
      EXPECT_EQ(bytes(*f.shape), saved.at(f.shape->name)) << f.shape->name;
    }
    EXPECT_EQ(record(kSpeaker3File, 1).substr(0, 12), "Backup Third");
  }
}

TEST_F(BackupRestore, BackupFailuresAreReportedAndEndTheProgram) {
  const struct {
    std::set<std::string> failing;
    std::string text;
  } cases[] = {
      {{"TeamNotes.DAT"},
       "Report on Backup Errors: Team Notes. Fortunately, none of these backup files are essential to KALV operation. "
       "KALV will now close down. Re-start the program to read files into current memory."},
      {{"CITY.DAT", "SCHOOL.DAT"},
       "Report on Backup Errors: School Entries; TFA City Names. One or more of these files are essential to KALV "
       "operation. KALV will close down when you click OK. Then try to re-locate the KALV files you wish to "
       "restore."},
  };
  for (const auto& c : cases) {
    dialogs.messages.clear();
    dialogs.files = {backup.path()};
    EXPECT_THROW(RunBackup(t, dialogs, failingFor(c.failing)), ProgramEnded);
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].text, c.text);
    EXPECT_EQ(dialogs.messages[0].icon, Icon::Critical);
  }
}

// Every failed copy of a backup is reported, the unlabelled files included.
TEST_F(BackupRestore, AnUnlabelledFailureIsReported) {
  dialogs.files = {backup.path()};
  EXPECT_THROW(RunBackup(t, dialogs, failingFor({"TeamIndex.DAT", "KestUDLJudge.DAT"})), ProgramEnded);
  ASSERT_EQ(dialogs.messages.size(), 1u);
  EXPECT_EQ(dialogs.messages[0].text,
            "Report on Backup Errors: TeamIndex.DAT; KestUDLJudge.DAT. Fortunately, none of these backup files are "
            "essential to KALV operation. KALV will now close down. Re-start the program to read files into current "
            "memory.");
  EXPECT_TRUE(fs::is_empty(backup.path()));  // a failed backup puts nothing in place
}

// A backup that fails partway leaves the previous backup in that place whole.
TEST_F(BackupRestore, AFailedBackupLeavesThePreviousOneWhole) {
  makeBackup();
  auto previous = snapshot(backup.path());
  changeTournament();
  for (const std::set<std::string>& failing :
       std::vector<std::set<std::string>>{{"EPref.DAT"}, {"Speaker3.DAT"}, {"KestUDLJudge.DAT"}}) {
    dialogs.files = {backup.path()};
    EXPECT_THROW(RunBackup(t, dialogs, failingFor(failing)), ProgramEnded);
    EXPECT_EQ(snapshot(backup.path()), previous);
    std::size_t entries = 0;
    for ([[maybe_unused]] const auto& e : fs::directory_iterator(backup.path())) ++entries;
    EXPECT_EQ(entries, previous.size());  // no folder left beside it
  }
  dialogs.files = {backup.path()};
  EXPECT_EQ(RunBackup(t, dialogs), BackupOutcome::ToMenu);
  auto now = snapshot(backup.path());
  EXPECT_EQ(now.size(), 25u);
  EXPECT_EQ(now["TEAM.DAT"], bytes(kTeamFile));
}

TEST_F(BackupRestore, ReportOfManyFailures) {
  CopyReport report;
  int n = 0;
  for (const BackupFile& f : BackupFileList()) {
    if (!f.label || ++n > 16) continue;
    report.add(f);
  }
  EXPECT_EQ(report.failed, 16);
  EXPECT_EQ(ReportText(report, RunKind::Backup).rfind("Report on Backup Errors: Tournament Setup; School", 0), 0u);
  report.add(BackupFileList()[18]);
  EXPECT_EQ(ReportText(report, RunKind::Backup),
            "The location you have chosen does not have sufficient room for KALVData backup.");
  EXPECT_EQ(ReportText(CopyReport{}, RunKind::Backup), "");
}

TEST_F(BackupRestore, BackupIntoTheDataFolderOrCancelledStaysOnTheScreen) {
  auto before = snapshot(data());
  dialogs.files = {data() + "/"};
  EXPECT_EQ(RunBackup(t, dialogs), BackupOutcome::Stay);
  EXPECT_EQ(dialogs.lastText(), kBackupIntoDataFolder);
  TempFolder elsewhere;
  fs::create_directories(elsewhere.file("KALVData"));  // a folder of the same name elsewhere is fine
  EXPECT_FALSE(IsInDataFolder(t, elsewhere.file("KALVData")));
  EXPECT_FALSE(IsInDataFolder(t, dir.path()));
  dialogs.files = {std::nullopt};
  EXPECT_EQ(RunBackup(t, dialogs), BackupOutcome::Stay);
  auto after = snapshot(data());
  EXPECT_EQ(after["TOURN.DAT"].substr(29 * 40, 40), Spaces(40));
  EXPECT_EQ(MarkerAsBefore(after, before), before);
}

// ---------------------------------------------------------------- restore

TEST_F(BackupRestore, RestoreBringsBackTheBackupAndEndsTheProgram) {
  makeBackup();
  auto saved = snapshot(backup.path());
  changeTournament();
  EXPECT_THROW(restore(), ProgramEnded);
  ASSERT_EQ(dialogs.messages.size(), 2u);
  EXPECT_EQ(dialogs.messages[0].text, kRestoreQuestion);
  EXPECT_EQ(dialogs.messages[1].text, kRestoreSuccess);
  EXPECT_EQ(dialogs.messages[1].icon, Icon::None);
  auto now = snapshot(data());
  for (const auto& [name, content] : saved) EXPECT_EQ(now[name], content) << name;
  EXPECT_EQ(line30(), Spaces(40));
  EXPECT_EQ(now.count(kJournalName), 0u);  // nothing of the save stays beside the files
}

TEST_F(BackupRestore, RestoreRefusesWhenAnEssentialFileIsMissingOrOfAnotherSize) {
  const struct {
    std::string file;
    bool remove;
    std::string named;
    std::string heading;
  } cases[] = {
      {"PResult.DAT", true, "Prelim Record Info (PResult.DAT is missing)", "Error Report on Files Missing: "},
      // Whole records, but fewer than the file always holds: it is there,
      // and cut.
      {"TEAM.DAT", false, "Contestant Entries (TEAM.DAT: it holds 39900 bytes instead of 40000)",
       "The backup files in the location you have chosen are damaged: "},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    makeBackup();
    if (c.remove) fs::remove(backup.file(c.file));
    else putFile(backup.file(c.file), fileBytes(backup.file(c.file)).substr(0, 39900));
    changeTournament();
    WriteInUseMarker(t);
    auto before = snapshot(data());
    dialogs.messages.clear();
    EXPECT_EQ(restore(), RestoreOutcome::ToMenu);
    ASSERT_EQ(dialogs.messages.size(), 2u);
    EXPECT_EQ(dialogs.messages[1].icon, Icon::Critical);
    EXPECT_EQ(dialogs.messages[1].text.rfind(c.heading, 0), 0u) << dialogs.messages[1].text;
    EXPECT_NE(dialogs.messages[1].text.find(c.named), std::string::npos) << dialogs.messages[1].text;
    EXPECT_NE(dialogs.messages[1].text.find("othing has been restored"), std::string::npos);
    auto after = snapshot(data());
    EXPECT_EQ(after["TOURN.DAT"].substr(29 * 40, 40), Spaces(40));
    EXPECT_EQ(MarkerAsBefore(after, before), before);
  }
  // A folder without any backup.
  TempFolder empty;
  dialogs.yesNo = {true};
  dialogs.files = {empty.path()};
  EXPECT_EQ(RunRestore(t, dialogs, true), RestoreOutcome::ToMenu);
  EXPECT_EQ(dialogs.lastText().rfind("The location you have chosen does not contain the KALV backup files.", 0), 0u);
}

// The refusal names every file that keeps the backup from being restored,
// each in words true of it: a file missing as missing, a file there as
// damaged, and a text file never by records.
TEST_F(BackupRestore, TheRefusalNamesEveryFileInWordsTrueOfIt) {
  StoreScheduleMessage(t, "Lunch\r\n");
  makeBackup();
  fs::remove(backup.file("JUDGE.DAT"));
  putFile(backup.file("ETRIP.DAT"), fileBytes(backup.file("ETRIP.DAT")).substr(0, 150));
  putFile(backup.file("SchedBP.DAT"), "Lunch at no");  // text cut anywhere is text
  EXPECT_EQ(restore(), RestoreOutcome::ToMenu);
  EXPECT_EQ(dialogs.lastText(),
            "Error Report on Files Missing: Judge Entries (JUDGE.DAT is missing). These files are essential to KALV "
            "operation, so nothing has been restored and your KALVData files are unchanged. Try to re-locate the KALV "
            "files you wish to restore. Other backup files there are damaged: Triples Info (ETRIP.DAT: its size, 150 "
            "bytes, is not a whole number of 100-character records).");
}

// A backup damaged in any file of the set is refused whole, naming the
// damaged files, with the running tournament unchanged.
TEST_F(BackupRestore, ADamagedBackupIsRefusedWhole) {
  makeBackup();
  const struct {
    const char* what;
    std::function<void()> damage;
    std::string named;
  } cases[] = {
      {"notes cut inside a record",
       [&] { putFile(backup.file("TeamNotes.DAT"), fileBytes(backup.file("TeamNotes.DAT")).substr(0, 240 * 10 + 17)); },
       "TeamNotes.DAT"},
      {"control bytes in the team blocks",
       [&] {
         std::string b = fileBytes(backup.file("TBlock.DAT"));
         b[5] = b[6] = '\x01';
         putFile(backup.file("TBlock.DAT"), b);
       },
       "TBlock.DAT"},
      {"NUL bytes in a contestant's name",
       [&] {
         std::string b = fileBytes(backup.file("TEAM.DAT"));
         b[3] = '\0';
         putFile(backup.file("TEAM.DAT"), b);
       },
       "TEAM.DAT"},
      {"NUL bytes in a judge's notes",
       [&] {
         std::string b = fileBytes(backup.file("JudgeNotes.DAT"));
         b[240 * 2 + 4] = '\0';
         putFile(backup.file("JudgeNotes.DAT"), b);
       },
       "JudgeNotes.DAT"},
      {"a line break inside a school name",
       [&] {
         std::string b = fileBytes(backup.file("SCHOOL.DAT"));
         b[2] = '\n';
         putFile(backup.file("SCHOOL.DAT"), b);
       },
       "SCHOOL.DAT"},
  };
  changeTournament();
  const auto whole = snapshot(backup.path());
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    for (const auto& [name, content] : whole) putFile(backup.file(name), content);
    c.damage();
    WriteInUseMarker(t);
    auto before = snapshot(data());
    dialogs.messages.clear();
    EXPECT_EQ(restore(), RestoreOutcome::ToMenu);
    const std::string text = dialogs.lastText();
    EXPECT_EQ(text.rfind("The backup files in the location you have chosen are damaged: ", 0), 0u) << text;
    EXPECT_NE(text.find(c.named), std::string::npos) << text;
    EXPECT_NE(text.find("Nothing has been restored"), std::string::npos) << text;
    auto after = snapshot(data());
    EXPECT_EQ(after["TOURN.DAT"].substr(29 * 40, 40), Spaces(40));  // the restore did not go ahead
    EXPECT_EQ(MarkerAsBefore(after, before), before);
  }
  // The whole backup restores.
  for (const auto& [name, content] : whole) putFile(backup.file(name), content);
  EXPECT_THROW(restore(), ProgramEnded);
  EXPECT_EQ(dialogs.lastText(), kRestoreSuccess);
  EXPECT_EQ(bytes(kTeamFile), whole.at("TEAM.DAT"));
}

TEST_F(BackupRestore, AFailedCopyPutsEveryPreviousFileBack) {
  makeBackup();
  changeTournament();
  WriteInUseMarker(t);
  fs::remove(t.dataPath("DR_Debater.DAT"));  // a file the folder did not hold before
  auto before = snapshot(data());
  std::vector<int> bar;
  dialogs.yesNo = {true};
  dialogs.files = {backup.path()};
  EXPECT_EQ(RunRestore(t, dialogs, true, failingFor({"PResult.DAT"}, backup.path()), [&](int v) { bar.push_back(v); }),
            RestoreOutcome::ToMenu);
  EXPECT_EQ(bar, (std::vector<int>{5, 10, 20, 30, 40, 50, 60, 70, 90}));  // stopped at PResult.DAT
  EXPECT_NE(dialogs.lastText().find("PResult.DAT"), std::string::npos);
  EXPECT_NE(dialogs.lastText().find("put back"), std::string::npos);
  auto after = snapshot(data());
  EXPECT_EQ(after["TOURN.DAT"].substr(29 * 40, 40), Spaces(40));  // the restore did not go ahead
  EXPECT_EQ(MarkerAsBefore(after, before), before);  // activation files and the late team included; no DR_Debater.DAT
  EXPECT_FALSE(fs::exists(data() + "/RestoreHold"));
}

// A restore whose files cannot all be written puts back what it wrote; when
// even that fails, the operator is told to check the folder, and it ends.
TEST_F(BackupRestore, AFailedWriteOfTheRestoreIsPutBackOrReported) {
  makeBackup();
  changeTournament();
  WriteInUseMarker(t);
  auto before = snapshot(data());
  {
    WriteFaults faults;
    faults.readOnly("EPref.DAT");
    EXPECT_EQ(restore(), RestoreOutcome::ToMenu);
  }
  EXPECT_NE(dialogs.lastText().find("EPref.DAT"), std::string::npos) << dialogs.lastText();
  EXPECT_NE(dialogs.lastText().find("have been put back"), std::string::npos) << dialogs.lastText();
  auto after = snapshot(data());
  EXPECT_EQ(MarkerAsBefore(after, before), before);

  dialogs.messages.clear();
  WriteFaults faults;
  faults.readOnly("EPref.DAT");
  faults.cannotPutBack("TEAM.DAT");
  EXPECT_THROW(restore(), ProgramEnded);
  EXPECT_NE(dialogs.lastText().find("could not put all of your previous KALVData files back"), std::string::npos)
      << dialogs.lastText();
}

// A file-system error of the restore is its own message, never an escape.
TEST_F(BackupRestore, AFileSystemErrorOfTheRestoreIsCaught) {
  makeBackup();
  fs::create_symlink("RestoreHold", data() + "/RestoreHold");  // a loop: looking at it fails
  EXPECT_THROW(restore(), ProgramEnded);
  EXPECT_EQ(dialogs.lastText(), kRestoreSuccess);
}

// Files the failed restore never changed are not reported as lost.
TEST_F(BackupRestore, FilesThatAreAsTheyWereNeedNoPuttingBack) {
  ClearInUseMarker(t);
  makeBackup();
  auto before = snapshot(data());
  std::string hold = data() + "/RestoreHold";
  CopyFileFn copy = [&](const std::string& from, const std::string& to) {
    if (from == backup.file("PResult.DAT") || from.rfind(hold, 0) == 0) throw FileError(to, "copying refused");
    CopyWholeFile(from, to);
  };
  EXPECT_EQ(restore(copy), RestoreOutcome::ToMenu);
  EXPECT_NE(dialogs.lastText().find("have been put back"), std::string::npos);
  auto after = snapshot(data());
  EXPECT_EQ(MarkerAsBefore(after, before), before);
  EXPECT_FALSE(fs::exists(hold));
}

// An older backup that lacks a file that is not essential (as Speaker3.DAT
// in a backup of a two-speaker format made before every backup held it) is
// restored: the file is formatted blank, never kept from the running
// tournament, and reported when it has a label.
TEST_F(BackupRestore, AFileTheBackupLacksIsFormattedBlank) {
  makeBackup();
  const auto whole = snapshot(backup.path());
  int cases = 0;
  for (const BackupFile& f : BackupFileList()) {
    if (f.essential) continue;
    SCOPED_TRACE(f.shape->name);
    ++cases;
    for (const auto& [name, content] : whole) putFile(backup.file(name), content);
    fs::remove(backup.file(f.shape->name));
    changeTournament();
    openData(t, *f.shape).write(1, "Running tournament");
    dialogs.messages.clear();
    EXPECT_THROW(restore(), ProgramEnded);
    if (f.label)
      EXPECT_EQ(dialogs.lastText(), "Error Report on Files Missing: " + std::string(f.label, std::strlen(f.label) - 2) +
                                        ". Fortunately, none of these missing files are essential to KALV operation. "
                                        "KALV will now close down. Re-start the program to read files into current "
                                        "memory.");
    else EXPECT_EQ(dialogs.lastText(), kRestoreSuccess);
    EXPECT_EQ(bytes(*f.shape), std::string(static_cast<std::size_t>(f.shape->length * f.shape->records), ' '));
    for (const auto& [name, content] : whole)
      if (name != f.shape->name) EXPECT_EQ(fileBytes(t.dataPath(name)), content) << name;
  }
  EXPECT_EQ(cases, 16);
  // An older backup of a two-speaker format, made without Speaker3.DAT: the
  // next start reads no third speaker and no third-speaker points.
  for (const auto& [name, content] : whole) putFile(backup.file(name), content);
  fs::remove(backup.file("Speaker3.DAT"));
  openData(t, kSpeaker3File).write(1, Left("Running Third", 24) + "   27");
  EXPECT_THROW(restore(), ProgramEnded);
  auto started = makeTournament();
  SetAppFolder(*started, dir.path());
  ASSERT_EQ(LoadDataFiles(*started).outcome, LoadOutcome::Loaded);
  EXPECT_EQ(started->Speaker3Name[1], Spaces(24));
  EXPECT_EQ(started->Speaker3Points(1, 1, 1), 0);
}

// The school codes the ballots and the elimination labels read go with the
// tournament: a backup holds the data folder's codes, or none when the
// folder has none (a stale copy in the backup folder goes), and a restore
// brings back the backup's, never the running tournament's.
TEST_F(BackupRestore, TheSchoolCodesGoWithTheTournament) {
  const std::string codes = t.dataPath(kSchoolCodesFileName);
  const std::string backedUp = backup.file(kSchoolCodesFileName);
  const std::string a = "AB Able High             1 \r\n", b = "ZZ Zenith Prep           2 \r\n";
  const struct {
    const char* what;
    std::optional<std::string> atBackup, running;
  } cases[] = {
      {"codes then, other codes now", a, b},
      {"no codes then, codes now", std::nullopt, b},
      {"codes then, none now", a, std::nullopt},
      {"no codes then or now", std::nullopt, std::nullopt},
  };
  auto put = [](const std::string& path, const std::optional<std::string>& text) {
    if (text) putFile(path, *text);
    else fs::remove(path);
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    put(codes, c.atBackup);
    putFile(backedUp, "XX Stale School          3 \r\n");
    makeBackup();
    ASSERT_EQ(fs::exists(backedUp), c.atBackup.has_value());
    if (c.atBackup) EXPECT_EQ(fileBytes(backedUp), *c.atBackup);
    const auto saved = snapshot(backup.path());
    put(codes, c.running);
    changeTournament();
    EXPECT_THROW(restore(), ProgramEnded);
    EXPECT_EQ(dialogs.lastText(), kRestoreSuccess);
    EXPECT_EQ(fs::exists(codes), c.atBackup.has_value());
    for (const auto& [name, content] : saved) EXPECT_EQ(fileBytes(t.dataPath(name)), content) << name;
  }
}

// A backup whose copy of the school codes fails names the file and leaves
// the previous backup whole; a backup whose codes cannot be read is refused.
TEST_F(BackupRestore, TheSchoolCodesFailAsEveryFileOfTheSet) {
  const std::string codes = t.dataPath(kSchoolCodesFileName);
  putFile(codes, "AB Able High             1 \r\n");
  makeBackup();
  const auto previous = snapshot(backup.path());
  putFile(codes, "ZZ Zenith Prep           2 \r\n");
  dialogs.files = {backup.path()};
  EXPECT_THROW(RunBackup(t, dialogs, failingFor({kSchoolCodesFileName})), ProgramEnded);
  EXPECT_EQ(dialogs.lastText(),
            "Report on Backup Errors: TextSchools. Fortunately, none of these backup files are essential to KALV "
            "operation. KALV will now close down. Re-start the program to read files into current memory.");
  EXPECT_EQ(snapshot(backup.path()), previous);

  fs::remove(backup.file(kSchoolCodesFileName));
  fs::create_directory(backup.file(kSchoolCodesFileName));
  WriteInUseMarker(t);
  auto before = snapshot(data());
  dialogs.messages.clear();
  EXPECT_EQ(restore(), RestoreOutcome::ToMenu);
  EXPECT_EQ(dialogs.lastText().rfind("The backup files in the location you have chosen are damaged: TextSchools", 0),
            0u)
      << dialogs.lastText();
  auto after = snapshot(data());
  EXPECT_EQ(MarkerAsBefore(after, before), before);
}

TEST_F(BackupRestore, ARestoreThatDoesNotGoAheadChangesOnlyTheMarker) {
  makeBackup();
  WriteInUseMarker(t);
  auto before = snapshot(data());
  EXPECT_EQ(RunRestore(t, dialogs, false), RestoreOutcome::ToMenu);  // no word
  EXPECT_TRUE(dialogs.messages.empty());
  EXPECT_EQ(line30(), Spaces(40));

  WriteInUseMarker(t);
  dialogs.yesNo = {false};
  EXPECT_EQ(RunRestore(t, dialogs, true), RestoreOutcome::ToMenu);
  EXPECT_EQ(line30(), Spaces(40));

  WriteInUseMarker(t);
  dialogs.yesNo = {true};
  dialogs.files = {std::nullopt};  // Cancel: the marker is not written
  EXPECT_EQ(RunRestore(t, dialogs, true), RestoreOutcome::ToMenu);
  EXPECT_EQ(line30(), "X" + Spaces(39));

  for (std::string inside : {data(), data() + "/", data() + "/JPREF"}) {
    fs::create_directories(data() + "/JPREF");
    dialogs.yesNo = {true};
    dialogs.files = {inside};
    EXPECT_EQ(RunRestore(t, dialogs, true), RestoreOutcome::ToMenu);
    EXPECT_EQ(dialogs.lastText(), kRestoreFromDataFolder) << inside;
  }
  fs::remove(data() + "/JPREF");
  auto after = snapshot(data());
  EXPECT_EQ(MarkerAsBefore(after, before), before);
}

// ---------------------------------------------------------------- helpers

TEST(BackupPaths, TheChosenFolderIsTakenWithPathFunctions) {
  TempFolder dir;
  putFile(dir.file("Backup"), "x");
  EXPECT_EQ(fs::path(ChosenFolder(dir.path())), fs::path(dir.path()));
  EXPECT_EQ(fs::path(ChosenFolder(dir.file("Backup"))), fs::path(dir.path()));
  EXPECT_EQ(fs::path(ChosenFolder(dir.file("NotThere"))), fs::path(dir.path()));
  EXPECT_EQ(ChosenFolder(""), "");
  EXPECT_EQ(PathIn("", "TEAM.DAT"), "TEAM.DAT");
  EXPECT_EQ(fs::path(PathIn(dir.path() + "/", "TEAM.DAT")), fs::path(dir.file("TEAM.DAT")));
}

TEST(BackupPaths, AFailedCopyLeavesTheDestinationAsItWas) {
  TempFolder dir;
  putFile(dir.file("to"), "old");
  EXPECT_THROW(CopyWholeFile(dir.file("missing"), dir.file("to")), FileError);
  EXPECT_EQ(fileBytes(dir.file("to")), "old");
  putFile(dir.file("from"), "new");
  CopyWholeFile(dir.file("from"), dir.file("to"));
  EXPECT_EQ(fileBytes(dir.file("to")), "new");
  // Besides the folder's mark of its files, which its first journal needs.
  auto files = snapshot(dir.path());
  files.erase(kFolderIdName);
  EXPECT_EQ(files.size(), 2u);
}

TEST(BackupOrders, RunsFollowTheirOrder) {
  auto names = [](const std::vector<const BackupFile*>& v) {
    std::vector<std::string> out;
    for (auto* f : v) out.push_back(f->shape->name);
    return out;
  };
  auto restore = names(RestoreOrder());
  ASSERT_EQ(restore.size(), 25u);
  EXPECT_EQ(restore.front(), "TBlock.DAT");
  EXPECT_EQ(restore[1], "TOURN.DAT");
  EXPECT_EQ(restore.back(), "DR_Debater.DAT");
  auto backup = names(BackupOrder());
  ASSERT_EQ(backup.size(), 25u);
  EXPECT_EQ(backup.front(), "TOURN.DAT");
  EXPECT_EQ(backup[19], "Speaker3.DAT");
  EXPECT_EQ(backup.back(), "KestUDLJudge.DAT");
}

}  // namespace
}  // namespace kalv::test
