// The preference sheet store and the sheet editor: required numbers, the
// units setting, the missing-sheet rule, counts, the judge list and its
// pages, key entry, copying, and the sheet saved and loaded again.

#include "PrefsFixture.h"
#include "data/Codec.h"
#include "data/Settings.h"
#include "entry/PrefSheets.h"

namespace kalv::test {

namespace {

struct Sheets : PrefsFixture {
  PrefSheetEditor six{t, PrefScale::Six};
  PrefSheetEditor nine{t, PrefScale::Nine};
  void SetUp() override {
    PrefsFixture::SetUp();
    setFormat('N', 1, 3);
  }
  // Opens the editor and chooses the team by number.
  void choose(PrefSheetEditor& e, int team) {
    e.activated();
    e.search = std::to_string(team);
    e.searchForTeam();
  }
  // Types into category box `row` of the page and releases the key.
  void typeRow(PrefSheetEditor& e, int row, const std::string& text) {
    e.rateText[static_cast<std::size_t>(row)] = text;
    e.rateKeyReleased(row);
  }
};

TEST(PrefStore, QuotaFieldsAreThreeColumnsRightAligned) {
  const std::pair<const char*, const char*> cases[] = {{"5", "  5"}, {"12", " 12"},  {"150", "150"}, {"1234", "234"},
                                                       {"", "  0"},  {"abc", "  0"}, {" 7 ", "  7"}};
  for (auto [box, field] : cases) EXPECT_EQ(QuotaFieldText(box), field) << box;
  EXPECT_EQ(QuotaLine(0), 37);
  EXPECT_EQ(QuotaLine(1), 37);
  EXPECT_EQ(QuotaLine(4), 40);
}

TEST_F(Sheets, RequiredNumbersKeepTheOtherFieldsAndTheUnitColumns) {
  // Fields 7-10 (elimination counts), unit flag "1" and threshold "4" in columns 31-32.
  setLine(37, std::string(18, ' ') + "  1  2  3  4" + "14");
  six.activated();
  six.ratings = {"8", "12", "1234", "", "x", "10"};
  six.returnToMenu();
  auto r = reload();
  const std::string& line = r->TournLines[37];
  EXPECT_EQ(line, "  8 12234  0  0 10  1  2  3  414" + std::string(8, ' '));
  six.LoadPrefRequirements();
  EXPECT_EQ(six.ratings[2], "234");
  EXPECT_EQ(six.ratings[3], "0");

  nine.activated();
  for (int k = 0; k < 9; ++k) nine.ratings[static_cast<std::size_t>(k)] = std::to_string(k + 1);
  nine.returnToMenu();
  EXPECT_EQ(reload()->TournLines[37], "  1  2  3  4  5  6  7  8  9  414" + std::string(8, ' '));
}

TEST_F(Sheets, UnitsSettingComesFromColumns31And32) {
  struct Case {
    const char* line;
    bool nineUnchecked;
    int threshold;
  };
  const std::string head(30, ' ');
  const Case cases[] = {
      {"14", false, 4}, {"1 ", false, 6}, {"10", false, 6}, {"04", false, 0}, {"  ", false, 0}, {"14", true, 9},
  };
  for (const Case& c : cases) {
    setLine(37, head + c.line);
    EXPECT_EQ(UnitsThresholdOf(t, 1, c.nineUnchecked), c.threshold) << c.line;
  }
  // The columns 16-17 of field 6 are a required count, not the units setting.
  setLine(37, std::string(15, ' ') + "14");
  EXPECT_EQ(UnitsThresholdOf(t, 1, false), 0);
}

TEST_F(Sheets, MissingSheetRule) {
  addJudges(11);
  addTeam(1, "Alpha", "AL");
  addTeam(2, "Beta", "BE");
  addTeam(3, "Gamma", "GA", 0, 2);
  addTeam(4, "Stopped", "ST");
  t.StopScheduling[4] = 1;
  t.CurrentDivision = 1;
  for (int j = 1; j <= 5; ++j) t.TeamJudgePref(1, j) = 1;
  for (int j = 1; j <= 6; ++j) t.TeamJudgePref(2, j) = 1;
  EXPECT_TRUE(IsSheetMissing(t, 1));   // 5 of 11
  EXPECT_FALSE(IsSheetMissing(t, 2));  // 6 of 11
  EXPECT_FALSE(IsSheetMissing(t, 3));  // another division
  EXPECT_FALSE(IsSheetMissing(t, 4));  // stopped
  EXPECT_FALSE(IsSheetMissing(t, 5));  // no team
  EXPECT_EQ(CountMissingSheets(t), 1);
}

TEST_F(Sheets, CountsByHeadAndByUnits) {
  addTeam(1, "Alpha", "AL");
  addJudge(1, "Six Rounds", 0, 6);
  addJudge(2, "Five Rounds", 0, 5);
  addJudge(3, "Seven", 0, 0);
  choose(six, 1);
  t.TeamJudgePref(1, 1) = 3;
  t.TeamJudgePref(1, 2) = 3;
  t.TeamJudgePref(1, 3) = 7;  // left by a nine-point sheet: shown "S", counted nowhere
  six.useUnits = true;
  six.CountPrefCategories();
  EXPECT_EQ(six.have[2], "3");  // B+: 2 units + 1 unit
  EXPECT_EQ(six.have[5], "0");
  six.byNumber = true;
  six.orderClicked();
  EXPECT_EQ(six.judgeText[2], "1 Seven");
  EXPECT_EQ(six.rateText[2], "S");
  EXPECT_TRUE(six.rateRed[2]);

  t.PrelimJudges = 2;
  six.CountPrefCategories();
  EXPECT_EQ(six.have[2], "2");  // no second unit with two judges a debate

  // Nine points, units box clear: the threshold is 9.
  t.PrelimJudges = 3;
  addJudge(4, "Nine Rounds", 0, 9);
  addJudge(5, "Eight Rounds", 0, 8);
  t.TeamJudgePref(1, 4) = 2;
  t.TeamJudgePref(1, 5) = 2;
  nine.useUnits = false;
  nine.CountPrefCategories();
  EXPECT_EQ(nine.have[1], "3");
}

TEST_F(Sheets, CountColoursShortfallsAndTooManyStrikes) {
  addTeam(1, "Alpha", "AL");
  addJudges(19);
  choose(six, 1);
  six.useUnits = false;
  t.ModeCode = 0;
  for (int j = 1; j <= 8; ++j) t.TeamJudgePref(1, j) = 1;
  for (int j = 9; j <= 18; ++j) t.TeamJudgePref(1, j) = 6;
  six.ratings[0] = "8";
  six.ratings[5] = "10";
  six.CountPrefCategories();
  EXPECT_FALSE(six.haveRed[0]);
  EXPECT_FALSE(six.haveRed[5]);
  t.TeamJudgePref(1, 8) = 0;
  t.TeamJudgePref(1, 19) = 6;
  six.CountPrefCategories();
  EXPECT_TRUE(six.haveRed[0]);  // 7 A+ where 8 are required
  EXPECT_TRUE(six.haveRed[5]);  // 11 strikes where 10 are allowed
}

TEST_F(Sheets, JudgeListOrderAndWhoIsListed) {
  const std::string longName = "Same Name For Both";
  addJudge(1, "Zed", 0, 2);
  addJudge(2, longName, 0, 2);
  addJudge(3, longName, 0, 2);
  addJudge(4, "Stopped", 0, 2);
  t.JudgeStop[4] = 1;
  addJudge(5, "No Rounds");
  for (int r = 1; r <= 9; ++r) t.PrelimAvailability(5, r) = 0;
  BuildPrefJudgeList(t, false);
  ASSERT_EQ(t.SortList1.count, 3);
  EXPECT_EQ(PrefListJudge(t, 1), 2);
  EXPECT_EQ(PrefListJudge(t, 2), 3);
  EXPECT_EQ(PrefListJudge(t, 3), 1);
  EXPECT_EQ(PrefListJudge(t, 4), 0);
  BuildPrefJudgeList(t, true);
  EXPECT_EQ(t.SortList1[1], "101  1");
}

TEST_F(Sheets, PagingStaysWithinTheList) {
  addTeam(1, "Alpha", "AL");
  struct Case {
    int judges;
    int topAfterNext;
  };
  addJudges(400);
  for (Case c : {Case{63, 0}, Case{64, 64}, Case{65, 64}}) {
    for (int j = 1; j <= 400; ++j) t.JudgeStop[j] = j > c.judges ? 1 : 0;
    t.TopRow = 0;
    choose(six, 1);
    six.nextPage();
    EXPECT_EQ(t.TopRow, c.topAfterNext) << c.judges;
    EXPECT_EQ(six.judgeText[0].empty(), c.judges == 64) << c.judges;
    six.previousPage();
    EXPECT_EQ(t.TopRow, 0);
  }
  // With all 400 judges the last page starts at position 385 and shows the
  // 16 judges left; paging on from it reads nothing past the list.
  for (int j = 1; j <= 400; ++j) t.JudgeStop[j] = 0;
  t.TopRow = 0;
  choose(six, 1);
  for (int i = 0; i < 8; ++i) six.nextPage();
  EXPECT_EQ(t.TopRow, 384);
  EXPECT_EQ(six.judgeText[15], "1 Judge 400");
  EXPECT_EQ(six.judgeText[16], "");
  typeRow(six, 63, "1");  // the last box of a short page redraws it
  EXPECT_EQ(t.TopRow, 384);
  EXPECT_EQ(six.focusRow, 0);
}

TEST_F(Sheets, KeyEntryOnBothScales) {
  addTeam(1, "Alpha", "AL");
  addJudges(3);
  struct Case {
    PrefScale scale;
    int stored;
    const char* typed;
    int after;
    const char* shown;
    bool red;
  };
  const Case cases[] = {
      {PrefScale::Six, 1, "3", 3, "B+", false}, {PrefScale::Six, 1, "B", 1, "A+", false},
      {PrefScale::Six, 1, "", 0, "", false},    {PrefScale::Six, 0, "6", 6, "S", true},
      {PrefScale::Six, 2, "7", 2, "A", false},  {PrefScale::Six, 2, "12", 2, "A", false},
      {PrefScale::Nine, 4, "9", 9, "9", true},  {PrefScale::Nine, 4, "0", 4, "4", false},
      {PrefScale::Nine, 4, "x", 4, "4", false}, {PrefScale::Nine, 4, "", 0, "", false},
      {PrefScale::Nine, 0, "8", 8, "8", false},
  };
  for (const Case& c : cases) {
    PrefSheetEditor e(t, c.scale);
    choose(e, 1);
    t.TeamJudgePref(1, 1) = static_cast<Int>(c.stored);
    typeRow(e, 0, c.typed);
    EXPECT_EQ(t.TeamJudgePref(1, 1), c.after) << c.typed;
    EXPECT_EQ(e.rateText[0], c.shown) << c.typed;
    EXPECT_EQ(e.rateRed[0], c.red) << c.typed;
    EXPECT_EQ(e.focusRow, 1);
  }
  // A double click strikes; before a team is chosen it does nothing.
  six.activated();
  six.rateDoubleClicked(1);
  EXPECT_EQ(t.TeamJudgePref(1, 2), 0);
  choose(six, 1);
  six.rateDoubleClicked(1);
  EXPECT_EQ(t.TeamJudgePref(1, 2), 6);
  choose(nine, 1);
  nine.rateDoubleClicked(2);
  EXPECT_EQ(t.TeamJudgePref(1, 3), 9);
}

TEST_F(Sheets, SearchNextAndSavedSheetsSurviveARestart) {
  addJudges(4);
  addTeam(1, "Alpha", "AL");
  addTeam(2, "Beta", "BX");
  addTeam(5, "Gamma", "GX");
  choose(six, 1);
  EXPECT_EQ(six.caption, "Enter Mutual Preference Sheet for 1 Alpha");
  typeRow(six, 0, "1");
  typeRow(six, 1, "6");
  six.nextTeam();  // saves team 1
  EXPECT_EQ(t.CurrentTeam, 2);
  EXPECT_EQ(six.lastSaved, "Last: Alpha");
  typeRow(six, 2, "5");
  six.search = "x";  // a name part: codes BX and GX
  six.searchForTeam();
  EXPECT_EQ(t.CurrentTeam, 2);
  six.searchForTeam();
  EXPECT_EQ(t.CurrentTeam, 5);
  six.search = "Nobody";
  six.searchForTeam();
  EXPECT_TRUE(six.beep);
  EXPECT_EQ(six.caption, kPrefSelectCaption);

  auto r = reload();
  for (int team : {1, 2})
    for (int j = 1; j <= 4; ++j) EXPECT_EQ(r->TeamJudgePref(team, j), t.TeamJudgePref(team, j)) << team << "/" << j;
  EXPECT_EQ(r->TeamJudgePref(1, 2), 6);
  EXPECT_EQ(r->TeamJudgePref(2, 3), 5);
  EXPECT_EQ(record(kPPrefFile, 1), Left("16", 400));
}

TEST_F(Sheets, CopyNeedsOkAndSurvivesNoRedraw) {
  addJudges(3);
  addTeam(1, "Alpha", "AL");
  addTeam(2, "Beta", "BE");
  t.TeamJudgePref(2, 1) = 4;
  t.TeamJudgePref(2, 3) = 6;
  choose(six, 1);
  six.copyNum = "2";
  six.copy();
  EXPECT_EQ(six.message, "Make Alpha the same as Beta? Click OK at left if Yes");
  six.nextPage();  // a redraw empties the copy box
  six.confirmCopy();
  EXPECT_EQ(t.TeamJudgePref(1, 1), 0);
  six.copyNum = "2";
  six.copy();
  six.confirmCopy();
  EXPECT_EQ(t.TeamJudgePref(1, 1), 4);
  EXPECT_EQ(reload()->TeamJudgePref(1, 3), 6);
  six.copyNum = "401";
  six.copy();
  EXPECT_EQ(t.ScreenFlag, 0);
}

}  // namespace
}  // namespace kalv::test
