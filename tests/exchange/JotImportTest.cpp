// The Joy of Tournaments import end to end: the file dialog, the question,
// the files written, what is kept, and the refusals that change nothing.

#include <gtest/gtest.h>

#include "../entry/EntryFixture.h"
#include "OutsideFiles.h"
#include "UploadSnapshot.h"
#include "data/Sorts.h"
#include "exchange/JotFiles.h"
#include "exchange/JotUpload.h"

namespace kalv::test {
namespace {

struct JotImport : EntryFixture {
  JotLines lines;
  std::string exportFile;

  void SetUp() override {
    EntryFixture::SetUp();
    setFormat('C', 3);
    exportFile = folder.file("JOT_Debate.txt");
    writeTextLines(exportFile, {"$$1Policy", "$$2Lincoln Douglas", "#00101 The Alpha High School",
                                "$1*000001;Ann Lee;Bo Ray; #00101", "$2*000004;Gus Hall; #99999",
                                "%00201;Judge, One; #101;$1;*3;*N;+Eats late", "%00202;Judge, Two; #999;$2;+"});
    // What a tournament under way holds: the ballot instruction text, an old
    // judge's note and preferences, an old contestant's third speaker.
    putRecord(kJudgeNotesFile, 400, Spaces(8) + "Write the decision clearly");
    t.JudgeNotes[400] = Left(Spaces(8) + "Write the decision clearly", 240);
    putRecord(kJudgeNotesFile, 1, Spaces(8) + "Old judge note");
    addTeam(1, "Old AB", "Old AB", 0, 1);
    putRecord(kSpeaker3File, 1, "Old Third");
    t.TeamJudgePref(1, 1) = 3;
    putRecord(kPPrefFile, 1, "3");
    StoreTournLine(t, 6, "Old division three");
  }
  std::array<bool, kJotMaxDivision + 1> chosen(std::initializer_list<int> ds) {
    std::array<bool, kJotMaxDivision + 1> c{};
    for (int d : ds) c[static_cast<std::size_t>(d)] = true;
    return c;
  }
  void readExport() {
    dialogs.files.push_back(exportFile);
    ASSERT_TRUE(JotReadFile(t, dialogs, lines, false));
  }
};

TEST_F(JotImport, WritesTheRecordsAndKeepsTheInstructionText) {
  readExport();
  dialogs.yesNo.push_back(true);
  ASSERT_EQ(JotImportEntries(t, dialogs, lines, chosen({1, 2})), JotImportOutcome::Imported);

  EXPECT_EQ(record(kSchoolFile, 1), Left("Alpha", 24) + "0" + Spaces(70) + "101  ");
  EXPECT_EQ(record(kSchoolFile, 2), Spaces(24) + "0" + Spaces(70) + "0    ");
  EXPECT_EQ(record(kTeamFile, 1), Left("Alpha LR", 24) + Left("Alpha LR", 8) + Left("Ann Lee", 24) +
                                      Left("Bo Ray", 24) + Spaces(3) + "401" + Spaces(7) + "1" + "1     ");
  // An unmatched school is no school (never school 790).
  EXPECT_EQ(Field(record(kTeamFile, 2), 84, 3), "0  ");
  EXPECT_EQ(t.TeamSchool[2], 0);
  EXPECT_EQ(record(kJudgeFile, 1),
            Left("Judge, One", 16) + "401" + "YYNYYYYYY" + "NNNNNN" + "YNNN" + "0 1006 " + "201  ");
  EXPECT_EQ(record(kJudgeFile, 2),
            Left("Judge, Two", 16) + "0  " + "YYYYYYYYY" + "YNNNNN" + "NYNN" + "0 1006 " + "202  ");
  EXPECT_EQ(record(kJudgeFile, 3), Spaces(16) + "0  " + "YYYYYYYYY" + "YNNNNN" + "NNNN" + "0 1006 " + "0    ");
  EXPECT_EQ(record(kJudgeNotesFile, 1), Left(Spaces(8) + "Eats late", 240));
  EXPECT_EQ(Trim(record(kJudgeNotesFile, 400)), "Write the decision clearly");
  EXPECT_EQ(openData(t, kJudgeNotesFile).recordCount(), 400);
  // The old contestant's third speaker and preferences are gone.
  EXPECT_EQ(Trim(record(kSpeaker3File, 1)), "");
  EXPECT_EQ(Trim(record(kPPrefFile, 1)), "");
  EXPECT_EQ(t.TeamJudgePref(1, 1), 0);
  // The division names and the division count follow the choice.
  EXPECT_EQ(Trim(ReadTournLine(t, 4)), "Policy");
  EXPECT_EQ(Trim(ReadTournLine(t, 5)), "Lincoln Douglas");
  EXPECT_EQ(Trim(ReadTournLine(t, 6)), "");
  EXPECT_EQ(ReadTournLine(t, 8)[2], '2');
  EXPECT_EQ(t.DivisionCount, 2);
  RecordFile transfer(t.dataPath(kTransferFileName), 9);
  EXPECT_EQ(transfer.recordCount(), 400);
  EXPECT_EQ(transfer.read(1), "101      ");
}

TEST_F(JotImport, CancelDeclineAndRefusalChangeNothing) {
  dialogs.messagesAllowed = 1;
  const std::string teamsBefore = readFileBytes(t.dataPath("TEAM.DAT"));
  dialogs.files.push_back(std::nullopt);
  EXPECT_FALSE(JotReadFile(t, dialogs, lines, false));  // the dialog cancelled
  EXPECT_EQ(lines.count(), 0);
  readExport();
  dialogs.yesNo.push_back(false);
  EXPECT_EQ(JotImportEntries(t, dialogs, lines, chosen({1})), JotImportOutcome::Declined);
  EXPECT_EQ(JotImportEntries(t, dialogs, lines, chosen({1, 2, 3, 4, 5})), JotImportOutcome::Refused);
  EXPECT_EQ(dialogs.lastText(), kJotFourDivisions);
  EXPECT_EQ(readFileBytes(t.dataPath("TEAM.DAT")), teamsBefore);
  EXPECT_EQ(Trim(t.TeamName[1]), "Old AB");
}

// An export, and a Corvane entry file, saved as "Unicode" or "UTF-8" (with
// or without its byte-order mark), or with its lines ended by a carriage
// return, a line feed or both, is read as the text it holds.
TEST_F(JotImport, ASavedExportIsReadAsItsText) {
  const std::string good =
      "$$1Policy\r\n#00101 Alpha High School\r\n$1*000001;Ann Lee;Bo Ray; #00101\r\n"
      "%00201;Judge, One; #101;$1;*3;+Eats at the caf\xE9\r\n";
  const std::string corvane = "E;POV\r\nS;12;Alpha High\r\nC;12;x;POV;Cy Do\xEB;x;Di Fox\r\n";
  for (const SavedFile& f : SavedAsEditorsDo(good)) {
    SCOPED_TRACE(f.what);
    putFile(exportFile, f.bytes);
    lines = JotLines{};
    readExport();
    EXPECT_EQ(lines.divisionName[1], "Policy");
    dialogs.yesNo.push_back(true);
    ASSERT_EQ(JotImportEntries(t, dialogs, lines, chosen({1})), JotImportOutcome::Imported);
    EXPECT_EQ(Trim(t.SchoolName[1]), "Alpha");
    EXPECT_EQ(Trim(t.TeamName[1]), "Alpha LR");
    EXPECT_EQ(Trim(t.JudgeName[1]), "Judge, One");
    EXPECT_EQ(t.PrelimAvailability(1, 3), 0);
    EXPECT_EQ(Trim(record(kJudgeNotesFile, 1)), "Eats at the caf\xE9");
  }
  for (const SavedFile& f : SavedAsEditorsDo(corvane)) {
    SCOPED_TRACE("Corvane, " + f.what);
    putFile(exportFile, f.bytes);
    lines = JotLines{};
    dialogs.files.push_back(exportFile);
    ASSERT_TRUE(JotReadFile(t, dialogs, lines, true));
    dialogs.yesNo.push_back(true);
    ASSERT_EQ(JotImportEntries(t, dialogs, lines, chosen({1})), JotImportOutcome::Imported);
    EXPECT_EQ(Trim(Field(record(kTeamFile, 1), 33, 24)), "Cy Do\xEB");
  }
}

// A file that is not an export (or, read by the Corvane button, not a
// Corvane entry file), or that holds bytes no text file holds, is refused
// when it is read, with one message; the erase question is never asked and
// no file or table changes. An import of nothing is refused before the
// question too.
TEST_F(JotImport, ABadFileChangesNoFileAndNoTable) {
  dialogs.messagesAllowed = 16;
  struct Case {
    const char* what;
    bool corvane;
    std::string bytes;
    const char* named;
  };
  const std::string nul(1, '\0');
  const Case cases[] = {
      {"a NUL byte in a school name", false, "$$1Policy\r\n#00001 Al" + nul + "pha High\r\n", "line 2"},
      {"a control character", false, "$$1Policy\r\n#00001 Alpha\r\n%00201;Judge\x02One; #1;$1;+\r\n", "line 3"},
      {"a UTF-16 file with a NUL character", false, Utf16Le("$$1Policy\r\n#00001 Alpha" + nul + "\r\n"), "line 2"},
      {"a UTF-8 file cut in the middle of a character", false, Utf8CutInsideACharacter("$$1Policy\r\n#00101 Alpha\r\n"),
       "line 3"},
      {"cut off inside a team's school number", false, "$$1Policy\r\n#00101 Alpha\r\n$1*000001;Ann Lee;Bo Ray; #001",
       "cut off"},
      {"cut off inside a judge line", false, "$$1Policy\r\n#00101 Alpha\r\n%00201;Judge, One; #101;$1;*3", "cut off"},
      {"a text file that is no export", false, "Dear coach,\r\nplease find the entries attached.\r\n", "no division"},
      {"divisions without entries", false, "$$1Policy\r\n$$2Novice\r\n", "no school, team or judge"},
      {"entries without divisions", false, "#00101 Alpha\r\n$1*000001;Ann Lee;Bo Ray; #00101\r\n", "no division"},
      {"an empty file", false, "", "no division"},
      {"a division above 24", false, "$$25Open\r\n#00101 Alpha\r\n", "line 1"},
      {"a Corvane file with a NUL byte", true, "E;POV\r\nS;12;Al" + nul + "pha\r\n", "line 2"},
      {"a Corvane file cut in the middle of a character", true, Utf8CutInsideACharacter("E;POV\r\nS;12;Alpha\r\n"),
       "line 3"},
      {"Corvane events without entries", true, "E;POV\r\nE;LDV\r\n", "no school, entry or judge"},
      {"a text file that is no Corvane file", true, "Dear coach,\r\nthe entries follow.\r\n",
       "no school, entry or judge"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    putFile(exportFile, c.bytes);
    const UploadSnapshot before(t);
    JotLines read;
    dialogs.files.push_back(exportFile);
    EXPECT_FALSE(JotReadFile(t, dialogs, read, c.corvane));
    EXPECT_NE(dialogs.lastText().find(c.named), std::string::npos) << dialogs.lastText();
    EXPECT_EQ(read.count(), 0);
    for (const auto& m : dialogs.messages) EXPECT_NE(m.text, kJotImportQuestion);
    before.expectUnchanged(t);
  }
  // Nothing read: an import would erase everything and write nothing.
  const UploadSnapshot before(t);
  dialogs.yesNo.push_back(true);
  EXPECT_EQ(JotImportEntries(t, dialogs, JotLines{}, chosen({1})), JotImportOutcome::Refused);
  EXPECT_NE(dialogs.lastText().find("no school, team or judge"), std::string::npos) << dialogs.lastText();
  for (const auto& m : dialogs.messages) EXPECT_NE(m.text, kJotImportQuestion);
  before.expectUnchanged(t);
}

TEST_F(JotImport, AFailedWritePutsEveryFileAndTableBack) {
  dialogs.messagesAllowed = 1;
  readExport();
  const std::string judgesBefore = readFileBytes(t.dataPath("JUDGE.DAT"));
  WriteFaults faults;
  faults.readOnly("TRANSFER_DEBATE.DAT");
  dialogs.yesNo.push_back(true);
  EXPECT_EQ(JotImportEntries(t, dialogs, lines, chosen({1})), JotImportOutcome::Failed);
  EXPECT_NE(dialogs.lastText().find("TRANSFER_DEBATE.DAT"), std::string::npos);
  EXPECT_EQ(readFileBytes(t.dataPath("JUDGE.DAT")), judgesBefore);
  EXPECT_EQ(Trim(t.TeamName[1]), "Old AB");
  EXPECT_EQ(Trim(ReadTournLine(t, 6)), "Old division three");
}

TEST_F(JotImport, AFourHundredthJudgeLeavesTheInstructionTextAlone) {
  JotImportPlan plan;
  for (int j = 1; j <= 400; ++j) {
    JotImportPlan::Judge judge;
    judge.name = "Judge " + std::to_string(j);
    judge.number = j;
    judge.notes = "Note " + std::to_string(j);
    plan.judges.push_back(judge);
  }
  WriteJotImport(t, plan);
  EXPECT_EQ(Trim(record(kJudgeNotesFile, 399)), "Note 399");
  EXPECT_EQ(Trim(record(kJudgeNotesFile, 400)), "Write the decision clearly");
  EXPECT_EQ(Trim(t.JudgeNotes[400]), "Write the decision clearly");
  EXPECT_EQ(Trim(t.JudgeName[400]), "Judge 400");
  EXPECT_EQ(t.MaxJudge, 400);
  EXPECT_EQ(t.DivisionCount, 3);  // no division chosen: the count stays
}

}  // namespace
}  // namespace kalv::test
