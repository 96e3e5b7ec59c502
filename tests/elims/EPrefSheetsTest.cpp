// The elimination sheets' store and editor: what each screen writes to
// EPref.DAT (and the start-up load reads back), that a sheet is only looked
// at is never written, the keys of both screens, the counters, the missing
// rule, copying, the team search and the elimination counts.

#include "../prefs/PrefsFixture.h"
#include "data/Codec.h"
#include "data/Records.h"
#include "elims/EPrefSheets.h"

namespace kalv::test {

namespace {

struct EPrefSheets : PrefsFixture {
  void SetUp() override {
    PrefsFixture::SetUp();
    setFormat('N', 1, 1);
  }
  std::string epref(int team) { return Trim(record(kEPrefFile, team)); }
  // Opens a team on the editor by number.
  void open(EPrefEditor& e, int team) {
    e.search = std::to_string(team);
    e.searchForTeam();
  }
};

TEST_F(EPrefSheets, EachScreenWritesEveryCodeTheLoadReadsBack) {
  addJudges(9);
  addTeam(1, "Alpha", "AL");
  const Int codes[] = {0, 1, 2, 3, 4, 5, 6, 10, 14};
  for (int j = 1; j <= 9; ++j) t.TeamJudgeElimPref(1, j) = codes[j - 1];
  EXPECT_EQ(EPrefRecord(t, 1, EPrefScale::CircleStrike), Left(" RN3456XS", 400));
  EXPECT_EQ(EPrefRecord(t, 1, EPrefScale::SixRating), Left(" 123456XS", 400));
  for (EPrefScale scale : {EPrefScale::CircleStrike, EPrefScale::SixRating}) {
    ASSERT_TRUE(WriteEPrefSheet(t, 1, scale));
    auto r = reload();
    for (int j = 1; j <= 9; ++j) EXPECT_EQ(r->TeamJudgeElimPref(1, j), codes[j - 1]) << j;
  }
  EXPECT_FALSE(WriteEPrefSheet(t, 2, EPrefScale::SixRating));  // no name: nothing written
}

TEST_F(EPrefSheets, LookingAtASheetNeverWritesIt) {
  addJudges(4);
  addTeam(1, "Alpha", "AL");
  // A record as another program wrote it: circles in digits, a strike, an X.
  putRecord(kEPrefFile, 1, "1SX3");
  for (int j = 1; j <= 4; ++j) t.TeamJudgeElimPref(1, j) = PrefValue(PrefKind::Elim, "1SX3"[j - 1]);
  for (EPrefScale scale : {EPrefScale::CircleStrike, EPrefScale::SixRating}) {
    EPrefEditor e(t, scale);
    e.activated();
    open(e, 1);
    // Enter in every box: no key of the circle/strike table, and on the 1-6
    // screen the boxes of the strike and the X are empty.
    for (int row = 0; row < 4; ++row) e.keyReleasedInRow(row, 13);
    e.nextPage();
    e.leave();
    EXPECT_EQ(epref(1), "1SX3");
    EXPECT_EQ(e.lastSaved, "Last: Alpha");
  }
  EXPECT_EQ(t.TeamJudgeElimPref(1, 2), 14);
  EXPECT_EQ(t.TeamJudgeElimPref(1, 3), 10);
}

TEST_F(EPrefSheets, CircleStrikeKeys) {
  addJudges(3);
  addTeam(1, "Alpha", "AL");
  EPrefEditor e(t, EPrefScale::CircleStrike);
  e.activated();
  struct Case {
    int key;
    Int code;
    const char* shown;
    bool red;
  };
  const Case cases[] = {{65, 1, "R", false}, {82, 1, "R", false},  {97, 1, "R", false},  {188, 1, "R", false},
                        {66, 2, "N", false}, {78, 2, "N", false},  {190, 2, "N", false}, {83, 14, "S", true},
                        {53, 14, "S", true}, {191, 14, "S", true}, {101, 14, "S", true}, {32, 0, "", false}};
  // No team open: nothing is stored.
  e.keyReleasedInRow(0, 65);
  EXPECT_EQ(t.TeamJudgeElimPref(1, 1), 0);
  open(e, 1);
  for (const Case& c : cases) {
    e.keyReleasedInRow(0, c.key);
    EXPECT_EQ(t.TeamJudgeElimPref(1, 1), c.code) << c.key;
    EXPECT_EQ(e.rateText[0], c.shown) << c.key;
    EXPECT_EQ(e.rateRed[0], c.red) << c.key;
    EXPECT_EQ(e.focusRow, 1);
  }
  // A B+ from the 1-6 screen shows empty; any other key shows "S" and keeps it.
  t.TeamJudgeElimPref(1, 2) = 3;
  e.ShowPage();
  EXPECT_EQ(e.rateText[1], "");
  e.keyReleasedInRow(1, 90);
  EXPECT_EQ(e.rateText[1], "S");
  e.keyReleasedInRow(2, 82);
  e.leave();
  EXPECT_EQ(epref(1), "3R");
}

TEST_F(EPrefSheets, SixRatingKeysKeepWhatTheBoxCannotShow) {
  addJudges(4);
  addTeam(1, "Alpha", "AL");
  EPrefEditor e(t, EPrefScale::SixRating);
  e.activated();
  open(e, 1);
  t.TeamJudgeElimPref(1, 4) = 14;
  e.ShowPage();
  const std::pair<const char*, const char*> typed[] = {{"1", "A+"}, {"3", "B+"}, {"6", "S"}};
  for (int row = 0; row < 3; ++row) {
    e.rateText[static_cast<std::size_t>(row)] = typed[row].first;
    e.keyReleasedInRow(row, 0);
    EXPECT_EQ(e.rateText[static_cast<std::size_t>(row)], typed[row].second);
  }
  EXPECT_TRUE(e.rateRed[2]);
  // A letter stores nothing and shows the code again.
  e.rateText[0] = "A";
  e.keyReleasedInRow(0, 65);
  EXPECT_EQ(e.rateText[0], "A+");
  // The strike of the circle/strike sheet shows empty and stays.
  EXPECT_EQ(e.rateText[3], "");
  e.keyReleasedInRow(3, 13);
  EXPECT_EQ(t.TeamJudgeElimPref(1, 4), 14);
  // Erasing a rating the box shows clears it.
  e.rateText[1].clear();
  e.keyReleasedInRow(1, 46);
  EXPECT_EQ(t.TeamJudgeElimPref(1, 2), 0);
  e.leave();
  EXPECT_EQ(epref(1), "1 6S");
  // A double click strikes.
  e.rateDoubleClicked(1);
  EXPECT_EQ(t.TeamJudgeElimPref(1, 2), 6);
  EXPECT_EQ(e.have[4], "2");
  EXPECT_TRUE(e.haveRed[4] == (ReadDecimal(e.required[4]) < 2));
}

TEST_F(EPrefSheets, CountersOfBothScreens) {
  addSchool(401, "Halven");
  addJudge(1, "Own, Ann", 401, 1);
  addJudge(2, "Other, Bo", 0, 1);
  addJudge(3, "Third, Cy", 0, 1);
  addTeam(1, "Alpha", "AL", 401);
  addTeam(2, "Beta", "BE", 0);
  t.TeamJudgeElimPref(1, 1) = 1;
  t.TeamJudgeElimPref(1, 2) = 1;
  t.TeamJudgeElimPref(1, 3) = 14;
  EPrefEditor cs(t, EPrefScale::CircleStrike);
  cs.activated();
  open(cs, 1);
  // The judge of the team's own school is not counted.
  EXPECT_EQ(cs.have, (std::array<std::string, 5>{"1", "59", "1", "29", ""}));
  // A team without a school has no own judges.
  t.TeamJudgeElimPref(2, 1) = 1;
  open(cs, 2);
  EXPECT_EQ(cs.have[0], "1");

  setLine(37, std::string(15, ' ') + "  1  0  0  0  0");
  EPrefEditor six(t, EPrefScale::SixRating);
  six.activated();
  EXPECT_EQ(six.required[0], "1");
  open(six, 1);
  // Circles count as A+; the strike 14 is no strike of this screen.
  EXPECT_EQ(six.have[0], "2");
  EXPECT_FALSE(six.haveRed[0]);
  EXPECT_EQ(six.have[4], "0");
  t.JudgeStop[2] = 1;
  six.CountMarks();
  EXPECT_EQ(six.have[0], "1");
  EXPECT_FALSE(six.haveRed[0]);
}

TEST_F(EPrefSheets, MissingSheets) {
  addTeam(1, "Alpha", "AL");
  addTeam(2, "Beta", "BE", 0, 2);
  addTeam(3, "Gamma", "GA");
  t.StopScheduling[3] = 1;
  t.CurrentDivision = 1;
  const std::tuple<int, int, bool> cases[] = {
      {10, 4, true}, {10, 5, false}, {11, 5, true}, {11, 6, false}, {0, 0, false}};
  for (auto [judges, rated, missing] : cases) {
    t.MaxJudge = 0;
    for (int j = 1; j <= 11; ++j) t.JudgeName[j].clear();
    for (int j = 1; j <= judges; ++j) {
      t.JudgeName[j] = "J" + std::to_string(j);
      t.MaxJudge = static_cast<Int>(j);
      t.TeamJudgeElimPref(1, j) = j <= rated ? (j % 2 ? 14 : 10) : 0;
    }
    EXPECT_EQ(IsEPrefSheetMissing(t, 1), missing) << judges << " " << rated;
    // Other divisions and stopped teams are never missing.
    EXPECT_EQ(CountMissingEPrefSheets(t), missing ? 1 : 0);
  }
}

TEST_F(EPrefSheets, CopyingASheet) {
  addJudges(3);
  addTeam(1, "Alpha", "AL");
  addTeam(2, "Beta", "BE");
  t.TeamJudgeElimPref(2, 1) = 1;
  t.TeamJudgeElimPref(2, 3) = 14;
  EPrefEditor cs(t, EPrefScale::CircleStrike);
  cs.activated();
  open(cs, 1);
  cs.copyNum = "7";  // no team 7
  cs.copy();
  EXPECT_FALSE(cs.messageQuestion);
  cs.copyNum = "2";
  cs.copy();
  EXPECT_EQ(cs.message, "Make Alpha the same as Beta? Click OK at left if Yes");
  EXPECT_TRUE(cs.messageQuestion);
  cs.ShowPage();  // the circle/strike screen copies from the team asked about
  cs.confirmCopy();
  EXPECT_EQ(epref(1), "R S");
  EXPECT_EQ(cs.rateText[0], "R");

  // The 1-6 screen copies from the box, which a redraw empties.
  t.TeamJudgeElimPref(2, 2) = 4;
  EPrefEditor six(t, EPrefScale::SixRating);
  six.activated();
  open(six, 1);
  six.copyNum = "2";
  six.copy();
  six.ShowPage();
  six.confirmCopy();
  EXPECT_EQ(t.TeamJudgeElimPref(1, 2), 0);
  six.copyNum = "2";
  six.copy();
  six.confirmCopy();
  EXPECT_EQ(epref(1), "14S");
  // OK without a pending copy only empties the message.
  six.message = "x";
  six.confirmCopy();
  EXPECT_EQ(six.message, "");
}

TEST_F(EPrefSheets, TeamSearch) {
  addJudges(2);
  addTeam(1, "Alpha", "AL");
  addTeam(4, "Delta", "DX");
  addTeam(400, "Omega", "OM");
  EPrefEditor e(t, EPrefScale::SixRating);
  e.activated();
  t.RangeStart = 1;
  const std::tuple<const char*, int, const char*> cases[] = {
      {"3.6", 4, "Enter Mutual Preference Sheet for 4 Delta"},
      {"12", 12, nullptr},  // no name: caption kept
      {"dx", 4, "Enter Mutual Preference Sheet for 4 Delta"},
      {"omega", 400, "Enter Mutual Preference Sheet for 400 Omega"},
      {"alp", 1, "Enter Mutual Preference Sheet for 1 Alpha"},  // after 400 the search starts at 1
      {"zzz", 0, kPrefSelectCaption},
  };
  for (auto [text, team, caption] : cases) {
    std::string before = e.caption;
    e.search = text;
    e.searchForTeam();
    EXPECT_EQ(t.CurrentTeam, team) << text;
    EXPECT_EQ(e.caption, caption ? caption : before) << text;
  }
  EXPECT_TRUE(e.beep);
}

TEST_F(EPrefSheets, JudgeListsOfTheTwoScreens) {
  addJudge(1, "Pool, Ann", 0, 0);  // in elim block 1 (fixture), prelim rounds available
  addJudge(2, "Hired, Bo", 0, 2);
  addJudge(3, "Stopped, Cy", 0, 2);
  t.JudgeStop[3] = 1;
  for (int r = 1; r <= 9; ++r) t.PrelimAvailability(1, r) = 0;
  t.ElimAvailability(2, 1) = 0;
  addTeam(1, "Alpha", "AL");
  EPrefEditor cs(t, EPrefScale::CircleStrike), six(t, EPrefScale::SixRating);
  cs.BuildList();
  ASSERT_EQ(t.SortList1.count, 1);
  EXPECT_EQ(PrefListJudge(t, 1), 1);
  six.BuildList();
  ASSERT_EQ(t.SortList1.count, 1);
  EXPECT_EQ(PrefListJudge(t, 1), 2);
  EXPECT_EQ(PrefListJudge(t, 2), 0);
}

TEST_F(EPrefSheets, EliminationCountsAndUnitSetting) {
  setLine(37,
          "  1  2  3  4  5 10  9  8  7  6"
          "13");
  setLine(38, std::string(30, ' ') +
                  "0"
                  "7");
  EXPECT_EQ(EPrefUnitThreshold(t, 1), 3);
  EXPECT_EQ(EPrefUnitThreshold(t, 2), 0);
  setLine(38, std::string(30, ' ') + "1 ");
  EXPECT_EQ(EPrefUnitThreshold(t, 2), 5);
  EPrefEditor e(t, EPrefScale::SixRating);
  t.CurrentDivision = 1;
  e.activated();
  EXPECT_EQ(t.ModeCode, 3);
  EXPECT_EQ(e.required, (std::array<std::string, 5>{"10", "9", "8", "7", "6"}));
  e.required = {"12", "", "x", "-5", "3"};
  e.returnToMenu();
  auto r = reload();
  EXPECT_EQ(r->TournLines[37], "  1  2  3  4  5 12  0  0 -5  313        ");
}

}  // namespace
}  // namespace kalv::test
