// Preference sheets as files: the blank sheets in their three layouts, the
// returned sheets and e-mail sheets read back, the web export, the strike
// list, and what an import does with bad lines, cancelled dialogs and a
// sheet file that cannot be written.

#include <filesystem>
#include <fstream>

#include "PrefsFixture.h"
#include "data/Codec.h"
#include "data/RecordFile.h"
#include "data/Settings.h"
#include "entry/PrefFiles.h"
#include "entry/PrefSheetFiles.h"
#include "entry/PrefSheets.h"

namespace kalv::test {

namespace {

std::string Bytes(const std::vector<std::string>& lines) {
  std::string b;
  for (const auto& l : lines) b += l + "\r\n";
  return b;
}

struct Files : PrefsFixture {
  PrefSheetEditor six{t, PrefScale::Six};
  PrefSheetEditor nine{t, PrefScale::Nine};
  void SetUp() override {
    PrefsFixture::SetUp();
    setFormat('N', 1, 1);
    SetAppFolder(t, folder.path());
    addSchool(401, "Halven University", 3);
    addSchool(402, "Orkney College", 0);
    addTeam(1, "Halven AB", "HA AB", 401);
    addTeam(2, "Orkney CD", "OR/CD", 402);
    addTeam(3, "Loose EF", "", 0);
    addJudge(1, "Ostrand, Kai", 401, 6);
    addJudge(2, "Brell, Ada", 0, 5);
    addJudge(3, "Crane, Lu", 402, 2, 4);
  }
  std::string write(const std::string& name, const std::string& bytes) {
    std::string p = folder.file(name);
    std::ofstream(p, std::ios::binary) << bytes;
    return p;
  }
  std::string fileText(const std::string& path) { return readFileBytes(path); }
  std::vector<std::string> fileLines(const std::string& path) { return SplitFileLines(fileText(path)); }
};

// ------------------------------------------------------------------ blank sheets

TEST(SheetFileNames, KeepOnlySafeCharactersAndNeverCollide) {
  std::set<std::string> used;
  const std::tuple<const char*, int, const char*> cases[] = {
      {"AB/C\\D  ", 1, "ABCD"},    {"../etc", 2, "etc"},  {"", 3, "Team3"},
      {"  /\\ ", 4, "Team4"},      {"abcd", 5, "abcd_5"}, {"A:B*?<>|", 6, "AB"},
      {"Ne_w-1 2", 7, "Ne_w-1 2"}, {"ABCD", 8, "ABCD_8"}, {"Team3", 9, "Team3_9"},
  };
  for (auto [code, team, want] : cases) EXPECT_EQ(SheetFileName(code, team, used), want) << code;
}

TEST_F(Files, SlashFilesOnePerTeamWithOwnSchoolLeftOut) {
  setFormat('N', 1, 1);
  nine.ratings = {"4", "4", "4", "4", "4", "", "", "", "2"};
  auto files = BlankSheetFiles(t, PrefScale::Nine, nine.ratings);
  // Team 3 has no abbreviation: no file.
  ASSERT_EQ(files.size(), 2u);
  WriteSheetFiles(files);
  auto ha = fileLines(t.dataPath("JPREF") + "/HA AB");
  // Judges in name order: Brell, Crane (Ostrand is of team 1's own school).
  ASSERT_EQ(ha.size(), 1u + 2 + 1 + 7);
  EXPECT_EQ(ha[0], "401 Halven AB" + std::string(15, ' '));
  EXPECT_EQ(ha[1], "  2 /Brell, Ada" + std::string(16, ' '));
  EXPECT_EQ(ha[1].size(), 31u);
  EXPECT_EQ(ha[2], "  3 /Crane, Lu" + std::string(17, ' ') + Left("Orkney College", 24));
  EXPECT_EQ(ha[2].size(), 55u);
  EXPECT_EQ(ha[3], "ZZZ" + std::string(47, ' '));
  for (int i = 4; i < 11; ++i) EXPECT_EQ(ha[static_cast<std::size_t>(i)], std::string(50, ' '));
  // Team 2's file: the slash is dropped from its name; Crane is its own school's.
  auto oc = fileLines(t.dataPath("JPREF") + "/ORCD");
  ASSERT_EQ(oc.size(), 1u + 2 + 1 + 7);
  EXPECT_EQ(oc[1].substr(0, 5), "  2 /");
  EXPECT_EQ(oc[2].substr(0, 5), "  1 /");
  EXPECT_EQ(fileText(t.dataPath("JPREF") + "/ORCD").substr(0, 30), "402 Orkney CD" + std::string(15, ' ') + "\r\n");
}

TEST_F(Files, NdtLayoutHeaderAndJudgeLines) {
  setFormat('5', 1, 1);
  setLine(1, "Spring Open");
  nine.ratings = {"12.6", "", "3", "4", "5", "6", "7", "8", "9"};
  auto files = BlankSheetFiles(t, PrefScale::Nine, nine.ratings);
  ASSERT_EQ(files.size(), 2u);
  auto lines = SplitFileLines(files[0].bytes);  // "HA AB", team 1
  ASSERT_EQ(lines.size(), 3u + 3 + 1 + 7);
  EXPECT_EQ(lines[0], "");
  EXPECT_EQ(lines[1], "");
  std::string header =
      "FFF 13  0  3  4  1  5  0" + Left("Spring Open", 40) + "   " + Left("Halven AB", 24) + std::string(9, ' ');
  EXPECT_EQ(lines[2], header);
  EXPECT_EQ(lines[2].size(), 100u);
  // Brell (5 rounds: one unit, no school), Crane (6 rounds), Ostrand (own school: JJX, 6 rounds).
  EXPECT_EQ(lines[3], "JJW  2 1" + Left("Brell, Ada", 16) + std::string(24, ' ') + "  ");
  EXPECT_EQ(lines[4], "JJW  3 2" + Left("Crane, Lu", 16) + Left("Orkney College", 24) + "  ");
  EXPECT_EQ(lines[5], "JJX  1 2" + Left("Ostrand, Kai", 16) + Left("Halven University", 24) + "  ");
  for (int i = 3; i <= 5; ++i) EXPECT_EQ(lines[static_cast<std::size_t>(i)].size(), 50u);

  // The six-category blank file: team 1 only, count field 1 always 60, the
  // strike box in field 5, units 1, every judge a JJW line.
  six.ratings = {"1", "2", "3", "4", "5", "6"};
  auto sixFiles = BlankSheetFiles(t, PrefScale::Six, six.ratings);
  ASSERT_EQ(sixFiles.size(), 1u);
  EXPECT_EQ(sixFiles[0].path, t.dataPath("JPREF") + "/NDT Pref");
  auto s = SplitFileLines(sixFiles[0].bytes);
  EXPECT_EQ(s[2].substr(0, 24), "FFF 60  2  3  4  1  6  1");
  EXPECT_EQ(s[5].substr(0, 3), "JJW");

  // The e-mail sheet: the six-category column of counts and the units choice.
  auto mail = SplitFileLines(EmailBlankSheet(t, PrefScale::Six, six.ratings, false).bytes);
  EXPECT_EQ(mail[2].substr(0, 24), "FFF  1  2  3  4  1  5  0");
  EXPECT_EQ(SplitFileLines(EmailBlankSheet(t, PrefScale::Six, six.ratings, true).bytes)[2].substr(21, 3), "  1");
}

TEST_F(Files, SixCategoryFileTakesTheLastDivisionAndNeedsTeamOnesAbbreviation) {
  setFormat('N', 3, 1);
  // Judge 2 only in division 3, judge 3 only in division 1.
  for (int d = 1; d <= 4; ++d) {
    t.DivisionEligibility(2, d) = d == 3;
    t.DivisionEligibility(3, d) = d == 1;
  }
  auto files = BlankSheetFiles(t, PrefScale::Six, six.ratings);
  ASSERT_EQ(files.size(), 1u);
  auto lines = SplitFileLines(files[0].bytes);
  EXPECT_EQ(lines[0].substr(0, 3), "401");
  ASSERT_EQ(lines.size(), 1u + 2 + 8);  // Ostrand and Brell
  EXPECT_EQ(lines[1].substr(0, 3), "  2");
  EXPECT_EQ(lines[2].substr(0, 3), "  1");
  // The e-mail sheet lists division 1's judges whatever the divisions.
  auto mail = SplitFileLines(EmailBlankSheet(t, PrefScale::Six, six.ratings, true).bytes);
  EXPECT_EQ(mail[0],
            "Instructions: Enter your choice for judge preference between the brackets. Do not remove the brackets");
  EXPECT_EQ(mail[1], "");
  ASSERT_EQ(mail.size(), 2u + 2 + 8);
  EXPECT_EQ(mail[2], "%  3 [ ] Crane, Lu" + std::string(17, ' ') + Left("Orkney College", 24));
  EXPECT_EQ(mail[3], "%  1 [ ] Ostrand, Kai" + std::string(14, ' ') + Left("Halven University", 24));

  addTeam(1, "Halven AB", "", 401);
  EXPECT_TRUE(BlankSheetFiles(t, PrefScale::Six, six.ratings).empty());
}

TEST_F(Files, WritersPutFilesInTheDataFolderAndReportAFailure) {
  six.activated();
  EXPECT_TRUE(CreateEmailBlankSheet(six));
  EXPECT_TRUE(fileExists(t.dataPath("EmailBlank")));
  EXPECT_TRUE(CreateBlankSheets(six));
  EXPECT_TRUE(fileExists(t.dataPath("JPREF") + "/NDT Pref"));
  // A file in the place of the JPREF folder: the write fails, naming it.
  std::filesystem::remove_all(t.dataPath("JPREF"));
  write("KALVData/JPREF", "x");
  try {
    CreateBlankSheets(six);
    FAIL() << "no failure";
  } catch (const FileError& e) { EXPECT_NE(e.path().find("JPREF"), std::string::npos); }
}

// ------------------------------------------------------------------ returned sheets

TEST(ReturnedSheets, SlashLinesTakeTheFirstCharacterBeforeTheSlash) {
  const std::pair<const char*, int> cases[] = {
      {" 12 2/Name", 2}, {" 122 /Name", 2}, {" 12  /Name", 5}, {" 12 S/Name", 5},
      {" 12 X/Name", 5}, {" 12 0/Name", 5}, {" 1210/Name", 1}, {" 12 7/Name", 7},
  };
  for (auto [line, want] : cases) {
    ReturnedSheet s = ParseReturnedSheet(Bytes({"405 Team", line}), false, 0);
    ASSERT_EQ(s.values.size(), 1u) << line;
    EXPECT_EQ(s.values[0].team, 5);
    EXPECT_EQ(s.values[0].judge, 12);
    EXPECT_EQ(s.values[0].value, want) << line;
  }
}

TEST(ReturnedSheets, TeamLinesAndBadNumbers) {
  // Team line 512 gives team 112; a line before it goes to the team current before.
  ReturnedSheet a = ParseReturnedSheet(Bytes({"  3 4/X", "512 Team", "  7 1/Y", "ZZZ", ""}), false, 9);
  ASSERT_EQ(a.values.size(), 2u);
  EXPECT_EQ(a.values[0].team, 9);
  EXPECT_EQ(a.values[1].team, 112);
  EXPECT_EQ(a.team, 112);
  EXPECT_TRUE(a.report.skipped.empty());

  // A team line above 800 skips its judge lines, each reported with its line.
  ReturnedSheet b = ParseReturnedSheet(Bytes({"901 Team", "  7 1/Y", "  8 2/Z", "402 Two", "  9 3/W"}), false, 0);
  ASSERT_EQ(b.values.size(), 1u);
  EXPECT_EQ(b.values[0].team, 2);
  ASSERT_EQ(b.report.skipped.size(), 3u);
  EXPECT_EQ(b.report.skipped[0].line, 1);
  EXPECT_EQ(b.report.skipped[2].line, 3);

  // No team anywhere: nothing is read, the judge line is reported.
  ReturnedSheet c = ParseReturnedSheet(Bytes({"  7 1/Y"}), false, 0);
  EXPECT_EQ(c.team, 0);
  EXPECT_TRUE(c.values.empty());
  EXPECT_EQ(c.report.skipped.size(), 1u);

  // NDT: the header names the team; column 7 holds the value; JJX is never read.
  ReturnedSheet d = ParseReturnedSheet(Bytes({"", "FFF 60  1  1  1 25  1  1Tourney", "JJW  431Name", "JJW  5 1Name",
                                              "JJX  611Name", "JJW99921N", "ZZZ"}),
                                       true, 0);
  EXPECT_EQ(d.team, 25);
  ASSERT_EQ(d.values.size(), 2u);
  EXPECT_EQ(d.values[0].value, 3);
  EXPECT_EQ(d.values[1].value, 5);
  ASSERT_EQ(d.report.skipped.size(), 1u);
  EXPECT_EQ(d.report.skipped[0].line, 6);
  EXPECT_NE(d.report.message("sheet.txt").find("line 6: judge number 999"), std::string::npos);
}

TEST_F(Files, ImportShowsAndSavesTheFilesTeamAndKeepsTheSheetItLeft) {
  dialogs.messagesAllowed = 1;
  six.activated();
  six.search = "1";
  six.searchForTeam();
  t.TeamJudgePref(1, 2) = 3;  // typed on the screen, not yet saved
  std::string p = write("back.txt", Bytes({"402 Orkney CD", "  1 2/Ostrand", "  3  /Crane", "ZZZ"}));
  dialogs.files.push_back(p);
  ImportPrefTextFile(six, dialogs);
  EXPECT_EQ(t.CurrentTeam, 2);
  EXPECT_EQ(six.caption, "Enter Mutual Preference Sheet for 2 Orkney CD");
  EXPECT_TRUE(six.printThisEnabled);
  auto r = reload();
  EXPECT_EQ(r->TeamJudgePref(2, 1), 2);
  EXPECT_EQ(r->TeamJudgePref(2, 3), 5);
  EXPECT_EQ(r->TeamJudgePref(1, 2), 3);
  EXPECT_TRUE(dialogs.messages.empty());

  // Cancelling the dialog changes nothing and the program goes on.
  dialogs.files.push_back(std::nullopt);
  ImportPrefTextFile(six, dialogs);
  EXPECT_EQ(dialogs.ended, 0);
  EXPECT_EQ(t.CurrentTeam, 2);

  // A file naming no team: said so, nothing read.
  dialogs.files.push_back(write("none.txt", Bytes({"hello", "  1 4/Ostrand"})));
  t.CurrentTeam = 0;
  ImportPrefTextFile(six, dialogs);
  EXPECT_NE(dialogs.lastText().find("names no team"), std::string::npos);
  EXPECT_EQ(t.TeamJudgePref(2, 1), 2);
}

TEST_F(Files, AFailedSaveLeavesTheSheetAsItWas) {
  six.activated();
  std::string p = write("back.txt", Bytes({"402 Orkney CD", "  1 2/Ostrand", "ZZZ"}));
  dialogs.files.push_back(p);
  WriteFaults faults;
  faults.readOnly("PPref.DAT");
  EXPECT_THROW(ImportPrefTextFile(six, dialogs), FileError);
  EXPECT_EQ(t.TeamJudgePref(2, 1), 0);
  EXPECT_EQ(t.CurrentTeam, 0);
}

TEST(EmailSheets, BracketValuesAndJudgeNumbers) {
  const std::tuple<const char*, int, int> cases[] = {
      {"%  7 [ 3 ] Name", 7, 3},
      {"%  7 [] Name", 7, 5},
      {"%  7 [ ] Name", 7, 5},
      {"% 12 [10] Name", 12, kBlockRequest},
      {"% 12 [1 0] N", 12, kBlockRequest},
      {"x%400 [9] N", 400, 9},
  };
  for (auto [line, judge, value] : cases) {
    EmailSheet s = ParseEmailSheet(Bytes({line}));
    ASSERT_EQ(s.values.size(), 1u) << line;
    EXPECT_EQ(s.values[0].first, judge) << line;
    EXPECT_EQ(s.values[0].second, value) << line;
  }
  // Off the scale or outside 1-400: skipped and reported; no "%": passed over.
  EmailSheet bad = ParseEmailSheet(Bytes({"Instructions", "%  7 [1] [2] N", "%401 [1] N", "%  0 [1] N", "% 8 [-3]"}));
  EXPECT_TRUE(bad.values.empty());
  ASSERT_EQ(bad.report.skipped.size(), 4u);
  EXPECT_EQ(bad.report.skipped[0].line, 2);
  // A later line for a judge replaces the earlier one.
  EmailSheet twice = ParseEmailSheet(Bytes({"%  7 [1] N", "%  7 [4] N"}));
  ASSERT_EQ(twice.values.size(), 1u);
  EXPECT_EQ(twice.values[0].second, 4);
}

TEST_F(Files, EmailUploadChangesOnlyListedJudgesAndBlocksOnlyOnYes) {
  six.activated();
  six.search = "1";
  six.searchForTeam();
  t.TeamJudgePref(1, 1) = 4;
  t.TeamJudgePref(1, 3) = 2;
  std::string p = write("mail.txt", Bytes({"%  2 [ 1 ] Brell", "%  3 [10] Crane", "ZZZ"}));
  dialogs.files.push_back(p);
  dialogs.yesNo.push_back(false);
  UploadEmailSheet(six, dialogs);
  EXPECT_EQ(t.TeamJudgePref(1, 1), 4);  // not listed: kept
  EXPECT_EQ(t.TeamJudgePref(1, 2), 1);
  EXPECT_EQ(t.TeamJudgePref(1, 3), 2);  // block request keeps the category
  EXPECT_NE(dialogs.lastText().find("3 Crane, Lu"), std::string::npos);
  EXPECT_EQ(t.TeamJudgeBlock(1, 3), 0);
  EXPECT_EQ(Col(record(kXPrefFile, 1), 3), ' ');
  // The sheet is shown, not yet saved.
  EXPECT_EQ(reload()->TeamJudgePref(1, 2), 0);

  dialogs.files.push_back(p);
  dialogs.yesNo.push_back(true);
  UploadEmailSheet(six, dialogs);
  EXPECT_EQ(t.TeamJudgeBlock(1, 3), 1);
  EXPECT_EQ(Col(record(kXPrefFile, 1), 3), 'X');
}

// ------------------------------------------------------------------ the web export

TEST(WebExport, NumbersAndRatingsOfALine) {
  const std::pair<const char*, double> teams[] = {
      {"$Name*123", 123}, {"$a*1-2*3x4567", 12345}, {"$*12345678", 1234567},
      {"$no star 12", 0}, {"$*abcdefg1", 0},        {"*$*5", 5},
  };
  for (auto [line, want] : teams) EXPECT_EQ(WebTeamNumber(line), want) << line;
  const std::pair<const char*, double> judges[] = {{"%0042 x", 42}, {"%1a2b3c9", 123}, {"%", 0}, {"%123456", 12345}};
  for (auto [line, want] : judges) EXPECT_EQ(WebJudgeNumber(line), want) << line;
  const std::pair<const char*, int> ratings[] = {{"%1 [3]", 3},    {"%1 [10]", 1}, {"%1 [0]", 0}, {"%1 []", 0},
                                                 {"%1 [ x7 ]", 7}, {"%1 ]2 [", 0}, {"%1 2", 0}};
  for (auto [line, want] : ratings) EXPECT_EQ(WebLineRating(line), want) << line;
}

TEST_F(Files, WebImportMatchesIdsThinsSheetsAndCancelKeepsAll) {
  dialogs.messagesAllowed = 1;
  t.MaxJudge = 7;
  for (int j = 4; j <= 7; ++j) addJudge(j, "Judge " + std::to_string(j));
  for (int j = 1; j <= 7; ++j) t.JudgeExternalId[j] = 100 + j;
  t.TeamExternalId[1] = 50;
  t.TeamExternalId[2] = 60;
  t.TeamExternalId[3] = 60;  // same id as team 2: team 2 takes the lines
  t.TeamJudgePref(3, 1) = 4;
  std::string file =
      "$T*050\r%101 [1]\r%102 [2]\r%103 [3]\r%104 [4]\r%105 [7]\r"
      "$T*60\r%101 [1]\r%102 []\r%103 [2]\r%106 [6]\r%999 [1]\r$T*77\r%101 [1]\r";
  std::string p = write("JOT_JP.txt", file);
  // No: nothing read.
  dialogs.yesNo.push_back(false);
  ImportWebPrefs(six, dialogs);
  EXPECT_EQ(t.TeamJudgePref(3, 1), 4);
  // Yes, then cancel: nothing read, the program goes on.
  dialogs.yesNo.push_back(true);
  dialogs.files.push_back(std::nullopt);
  ImportWebPrefs(six, dialogs);
  EXPECT_EQ(dialogs.ended, 0);
  EXPECT_EQ(t.TeamJudgePref(3, 1), 4);

  dialogs.yesNo.push_back(true);
  dialogs.files.push_back(p);
  ImportWebPrefs(six, dialogs);
  // Team 1 rated four judges 1-4 (not less than 3.5): kept whole.
  EXPECT_EQ(t.TeamJudgePref(1, 4), 4);
  EXPECT_EQ(t.TeamJudgePref(1, 5), 7);
  // Team 2 rated two judges 1-4 (a line without rating gives 5, which does not count): thinned to its strikes.
  EXPECT_EQ(t.TeamJudgePref(2, 1), 0);
  EXPECT_EQ(t.TeamJudgePref(2, 2), 0);
  EXPECT_EQ(t.TeamJudgePref(2, 6), 6);
  EXPECT_EQ(t.TeamJudgePref(3, 1), 0);  // every sheet replaced
  EXPECT_EQ(t.CurrentTeam, 1);
  auto r = reload();
  EXPECT_EQ(r->TeamJudgePref(1, 5), 7);
  EXPECT_EQ(r->TeamJudgePref(2, 6), 6);
  // The unmatched judge and the lines of the unmatched team are reported.
  EXPECT_NE(dialogs.lastText().find("web judge number 999"), std::string::npos);
  EXPECT_NE(dialogs.lastText().find("web team number 77"), std::string::npos);
}

TEST_F(Files, OneJudgesColumnThinsNoOtherSheet) {
  dialogs.messagesAllowed = 1;
  t.TeamExternalId[1] = 50;
  t.TeamJudgePref(2, 1) = 3;  // a thin sheet of another team
  t.TeamJudgePref(1, 2) = 1;
  std::string p = write("JOT_JP.txt", "$T*50\r%555 [2]\r%101 [4]\r");
  dialogs.yesNo.push_back(true);
  dialogs.files.push_back(p);
  ImportWebPrefsForJudge(six, dialogs, "2", "555");
  EXPECT_EQ(t.TeamJudgePref(1, 2), 2);
  EXPECT_EQ(t.TeamJudgePref(2, 2), 0);
  EXPECT_EQ(t.TeamJudgePref(2, 1), 3);
  EXPECT_NE(dialogs.messages[0].text.find("for Brell, Ada with the information"), std::string::npos);
  // A judge number beyond 400 is refused before anything is asked.
  dialogs.messages.clear();
  ImportWebPrefsForJudge(six, dialogs, "401", "555");
  EXPECT_EQ(dialogs.lastText(), "The KALV judge number must be 1 to 400.");
}

TEST(WebExport, AverageText) {
  const std::tuple<int, int, const char*> cases[] = {{3, 1, "3."}, {5, 2, "2.5"}, {1, 3, ".33"},     {0, 0, "."},
                                                     {7, 0, "."},  {2, 3, ".67"}, {401, 100, "4.01"}};
  for (auto [sum, count, want] : cases) EXPECT_EQ(WebAverageText(sum, count), want) << sum << "/" << count;
}

TEST_F(Files, JudgeListImportKeepsStrikesAndWritesTheListOnlyAfterYes) {
  t.TeamExternalId[1] = 50;
  t.JudgeExternalId[1] = 101;
  t.JudgeExternalId[2] = 102;
  t.JudgeNotes[1] = "private: conflict with coach";
  t.TeamJudgePref(1, 3) = 2;
  std::string p = write("JOT_JP.txt", "$T*50\r%101 [2]\r%102 [9]\r%101 []\r");
  WebRatingTotals totals;
  dialogs.yesNo.push_back(false);
  ImportWebPrefsAndJudgeList(nine, dialogs, totals);
  EXPECT_FALSE(fileExists(t.dataPath(kWebJudgeListFile)));
  dialogs.yesNo.push_back(true);
  dialogs.files.push_back(p);
  ImportWebPrefsAndJudgeList(nine, dialogs, totals);
  EXPECT_EQ(t.TeamJudgePref(1, 2), 9);
  EXPECT_EQ(t.TeamJudgePref(1, 1), 0);
  EXPECT_EQ(t.TeamJudgePref(1, 3), 0);
  auto lines = SplitFileLines(readFileBytes(t.dataPath(kWebJudgeListFile)));
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0], "Ostrand, Kai#2.#Halven University#1#");
  EXPECT_EQ(lines[1], "Brell, Ada#.##0#");
  EXPECT_EQ(lines[2], "Crane, Lu#.#Orkney College#1#");
  // Read again: the totals add up and the averages stay.
  dialogs.yesNo.push_back(true);
  dialogs.files.push_back(p);
  ImportWebPrefsAndJudgeList(nine, dialogs, totals);
  EXPECT_EQ(totals.sum[1], 4);
  EXPECT_EQ(totals.count[1], 2);
}

// ------------------------------------------------------------------ the strike list

TEST_F(Files, StrikeListMatchesNamesAndEmptyFieldsStrikeNobody) {
  dialogs.messagesAllowed = 2;
  addTeam(4, "Halven AB", "DUP");  // same name as team 1: team 1 takes the strikes
  t.MaxJudge = 5;                  // judges 4 and 5 are free numbers with blank names
  t.TeamJudgePref(1, 1) = 1;
  t.TeamJudgePref(1, 2) = 2;
  std::string longLine = "orkney cd";
  for (int i = 0; i < 30; ++i) longLine += "; Crane, Lu";
  longLine += "; Brell, Ada";
  std::string p = write("strikes.txt", "  halven ab ; ostrand, kai;;  ;OSTRAND, KAI;\r\n" + longLine +
                                           "\r\nLoose EF\r\nNo Such Team; Brell, Ada\r\n;Crane, Lu\r\n");
  dialogs.files.push_back(p);
  ImportStrikeList(six, dialogs);
  EXPECT_EQ(t.TeamJudgePref(1, 1), 9);
  EXPECT_EQ(t.TeamJudgePref(1, 2), 2);
  EXPECT_EQ(t.TeamJudgePref(4, 1), 0);
  EXPECT_EQ(t.TeamJudgePref(2, 3), 9);
  EXPECT_EQ(t.TeamJudgePref(2, 2), 0);  // beyond the thirtieth judge field
  for (int team = 1; team <= 4; ++team)
    for (int j = 4; j <= 5; ++j) EXPECT_EQ(t.TeamJudgePref(team, j), 0) << team << " " << j;
  EXPECT_EQ(Col(record(kPPrefFile, 1), 1), '9');
  EXPECT_EQ(Col(record(kPPrefFile, 1), 2), '2');
  std::string report = dialogs.lastText();
  EXPECT_NE(report.find("line 3: it holds no"), std::string::npos);
  EXPECT_NE(report.find("no team is named No Such Team"), std::string::npos);
  EXPECT_NE(report.find("line 5: it names no team"), std::string::npos);
  EXPECT_NE(report.find("first 30 judges"), std::string::npos);
  // The same file again gives the same sheets.
  auto before = std::make_unique<Matrix>(t.TeamJudgePref);
  dialogs.files.push_back(p);
  ImportStrikeList(six, dialogs);
  EXPECT_TRUE(*before == t.TeamJudgePref);
}

}  // namespace
}  // namespace kalv::test
