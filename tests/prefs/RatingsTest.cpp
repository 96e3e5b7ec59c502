// The ratings editor (judge ratings, judge columns, team ratings and APDA
// seeds) and the prelim judge pool editor.

#include "PrefsFixture.h"
#include "data/Codec.h"
#include "entry/JudgePool.h"
#include "entry/Ratings.h"

namespace kalv::test {

namespace {

struct Ratings : PrefsFixture {
  RatingsEditor e{t, dialogs};
  void open(int mode) {
    t.ModeCode = static_cast<Int>(mode);
    e.activated();
  }
  void type(int row, const std::string& text, bool enter = false) {
    e.boxes[static_cast<std::size_t>(row)] = text;
    e.keyReleased(row, enter);
  }
};

TEST_F(Ratings, JudgeRatingCodes) {
  addJudges(2);
  struct Case {
    char format;
    const char* typed;
    bool enter;
    char column40;
    int rating;
    const char* box;
    int focus;
  };
  const Case cases[] = {
      {'N', "K", false, 'K', 10, "K", 1}, {'N', "5", false, 'A', 1, "", -1}, {'A', "5", false, '5', 5, "5", 1},
      {'A', "0", false, ' ', 0, "0", 1},  {'N', "B", false, 'B', 2, "B", 1}, {'N', "X", true, ' ', 0, "", 1},
      {'N', "", false, ' ', 0, "", 1},
  };
  for (const Case& c : cases) {
    setFormat(c.format);
    open(1);
    type(0, "A");  // start from a stored A
    open(1);
    std::string before = record(kJudgeFile, 1);
    e.focusRow = -1;
    type(0, c.typed, c.enter);
    EXPECT_EQ(Col(record(kJudgeFile, 1), 40), c.column40) << c.format << c.typed;
    EXPECT_EQ(t.JudgeRating[1], c.rating) << c.format << c.typed;
    EXPECT_EQ(e.boxes[0], c.box) << c.format << c.typed;
    EXPECT_EQ(e.focusRow, c.focus) << c.format << c.typed;
    std::string after = record(kJudgeFile, 1);
    EXPECT_EQ(after.substr(0, 39) + after.substr(40), before.substr(0, 39) + before.substr(40));
  }
  EXPECT_EQ(reload()->JudgeRating[1], 0);
}

TEST_F(Ratings, JudgeColumnsAndGroups) {
  addJudges(43);
  open(3);
  EXPECT_EQ(e.caption, "Enter Columns for Judges");
  EXPECT_TRUE(e.groupButtonsVisible);
  EXPECT_EQ(e.boxes[0], "1");
  EXPECT_EQ(e.labels[0], "Judge 001 ");
  type(0, "2");
  type(1, "3");
  EXPECT_EQ(e.boxes[1], "");
  EXPECT_EQ(e.focusRow, 1);
  type(1, "", true);  // Enter on an empty box keeps the stored column
  EXPECT_EQ(reload()->JudgeColumn[1], 2);
  EXPECT_EQ(reload()->JudgeColumn[2], 1);
  e.nextGroup();
  EXPECT_EQ(e.labels[0], "Judge 043 ");
  EXPECT_EQ(e.labels[1], "");
  e.nextGroup();
  EXPECT_EQ(t.GroupStart, 42);
  e.previousGroup();
  e.previousGroup();
  EXPECT_EQ(t.GroupStart, 0);
}

TEST_F(Ratings, TeamRatingsFitTheirColumnsAndKeepTheExternalNumber) {
  dialogs.messagesAllowed = 1;
  addTeam(1, "Alpha", "AL", 0, 1, "Ann", "");
  addTeam(2, "Beta", "BE", 0, 2, "Cy", "Di");
  std::string rec = record(kTeamFile, 1);
  putRecord(kTeamFile, 1, rec.substr(0, 94) + "ab 12 ");  // whatever the columns hold
  open(2);
  EXPECT_EQ(e.caption, "Enter Ratings For Teams");
  EXPECT_EQ(e.labels[0], "Alpha (Ann) ");
  EXPECT_EQ(e.labels[1], "Beta (Cy/Di) ");
  e.boxes[0] = "2.5";
  e.lostFocus(0);
  EXPECT_EQ(Field(record(kTeamFile, 1), 81, 3), "2.5");
  EXPECT_EQ(t.TeamRating[1], 2);
  EXPECT_EQ(Field(record(kTeamFile, 1), 95, 6), "ab 12 ");
  e.boxes[0] = "1234";
  e.lostFocus(0);
  EXPECT_EQ(dialogs.messages.size(), 1u);
  EXPECT_EQ(e.boxes[0], "2.5");
  EXPECT_EQ(Field(record(kTeamFile, 1), 81, 3), "2.5");
  EXPECT_EQ(reload()->TeamRating[1], 2);

  e.divisionChosen(2);
  EXPECT_EQ(e.caption, "Enter Ratings For Teams -- Division 2");
  EXPECT_EQ(e.labels[0], "Beta (Cy/Di) ");
  EXPECT_EQ(e.labels[1], "");
}

TEST_F(Ratings, ApdaSeeds) {
  setFormat('A');
  for (int n = 1; n <= 43; ++n) addTeam(n, "Team " + std::string(n < 10 ? "0" : "") + std::to_string(n), "T");
  open(2);
  EXPECT_EQ(e.boxes[0], "None");
  type(41, "s");
  EXPECT_EQ(Field(record(kTeamFile, 42), 81, 3), " 1 ");
  EXPECT_EQ(t.TeamRating[42], 1);
  EXPECT_EQ(t.GroupStart, 42);
  EXPECT_EQ(e.boxes[0], "None");
  e.previousGroup();
  EXPECT_EQ(e.boxes[41], "Full");
  // Leaving "None" on a blank stored value writes nothing.
  e.lostFocus(0);
  EXPECT_EQ(Field(record(kTeamFile, 1), 81, 3), "   ");
  EXPECT_EQ(ApdaSeedOf("half"), 2);
  EXPECT_EQ(ApdaSeedWord("7"), "None");
}

struct Pool : PrefsFixture {
  JudgePoolEditor e{t};
};

TEST_F(Pool, ClickTogglesAndSavesTheRoundsFlag) {
  addSchool(401, "North High");
  addJudge(1, "Adams", 401, 4, 2);
  addJudge(2, "Baker");
  t.DivisionCount = 2;
  // Adams sat in rounds 3 and 5.
  addTeam(1, "A", "A");
  addTeam(2, "B", "B");
  for (int r : {3, 5}) {
    t.Opponent(1, r) = 2;
    t.Opponent(2, r) = 1;
    t.DebateSide(1, r) = 1;
    t.DebateSide(2, r) = 2;
    t.BallotJudge(1, r, 1) = 1;
    t.BallotJudge(2, r, 1) = 1;
  }
  e.activated();
  EXPECT_FALSE(e.divisionEnabled[3]);
  EXPECT_EQ(e.labels[0].text, "Adams (North High) 2/6");
  EXPECT_EQ(e.total, "2");
  e.clickLabel(0);
  EXPECT_FALSE(e.labels[0].available);
  EXPECT_EQ(e.total, "1");
  EXPECT_EQ(Field(record(kJudgeFile, 1), 20, 9), "NYYYYYYYY");
  e.chooseRound(3);
  EXPECT_EQ(e.labels[0].text, "Adams (North High) 1/6");
  e.chooseRound(9);  // every round can be chosen
  e.clickLabel(1);
  EXPECT_EQ(Field(record(kJudgeFile, 2), 20, 9), "YYYYYYYYN");
  auto r = reload();
  EXPECT_EQ(r->PrelimAvailability(1, 1), 0);
  EXPECT_EQ(r->PrelimAvailability(2, 9), 0);
  e.chooseOrder(PoolOrder::Number);
  EXPECT_EQ(e.labels[0].text.substr(0, 9), " 1 Adams ");
  e.chooseOrder(PoolOrder::School);
  EXPECT_EQ(e.labels[0].text, "North High -- Adams 2/6");
  EXPECT_EQ(e.labels[1].text, " -- Baker 0/0");
}

// The quads' round 9 counts among the rounds a judge judged as the quads
// screens show its judges (the upper position's entries), whichever side
// the upper position stands on: a judge typed over on the quads ballot
// screen, kept in the lower position's entry, has not judged it.
TEST_F(Pool, TheQuadsRoundCountsTheJudgesItsScreensShow) {
  addJudge(1, "Adams");
  addJudge(2, "Baker");
  setLine(10, "        Q ");
  addTeam(1, "A", "A");
  addTeam(128, "B", "B");
  t.Opponent(1, 9) = 1;
  t.Opponent(128, 9) = 128;
  t.DebateSide(1, 9) = 2;
  t.DebateSide(128, 9) = 1;
  t.BallotJudge(1, 9, 1) = 2;    // typed over judge 1
  t.BallotJudge(128, 9, 1) = 1;  // as he was
  e.activated();
  EXPECT_EQ(e.labels[0].text, "Adams 0/0");
  EXPECT_EQ(e.labels[1].text, "Baker 1/0");
}

TEST_F(Pool, EveryJudgeCanBeReached) {
  addJudges(400);
  e.activated();
  EXPECT_TRUE(e.page3On);
  e.choosePage(3);
  ASSERT_EQ(e.labels.size(), 208u);
  EXPECT_EQ(e.labels[207].text.substr(0, 9), "Judge 400");
  e.clickLabel(207);
  EXPECT_EQ(t.PrelimAvailability(400, 1), 0);
  EXPECT_EQ(e.total, "399");
  e.selectAll(false);
  EXPECT_EQ(e.total, "0");
  EXPECT_EQ(reload()->PrelimAvailability(250, 1), 0);
  // Fewer judges than the third page starts at fall back to page 1.
  for (int j = 100; j <= 400; ++j) t.JudgeStop[j] = 1;
  e.chooseDivision(0);
  EXPECT_EQ(e.page, 1);
  EXPECT_TRUE(e.page2On);
  EXPECT_FALSE(e.page3On);
  EXPECT_EQ(e.page3Caption, "");
}

}  // namespace
}  // namespace kalv::test
