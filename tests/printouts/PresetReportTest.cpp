// The report on preset rounds.

#include "RoundFixture.h"
#include "entry/EntryCommon.h"
#include "pairing/RatingCells.h"
#include "printouts/PresetReport.h"

namespace kalv::test {

namespace {

// Division 1 has two preset rounds, in which Zeta and Beta meet twice and change sides, and Alpha
// has a bye in round 2. Gone is stopped and Other is in division 2, so neither may appear. Names,
// ratings and regions differ between the teams, so the order and the figures can be told apart.
// Each print() starts a new record.
struct Presets : RoundFixture {
  PresetReportOptions o;
  void SetUp() override {
    RoundFixture::SetUp();
    setFormat('1', 2, 1);
    setPlan(1, "PPH");
    addSchool(401, 3);
    addSchool(402, 5);
    team(1, "Zeta", 1, 401);
    team(2, "Beta", 1, 402);
    team(3, "Alpha", 1, 401);
    team(4, "Gone", 1, 401);
    t.StopScheduling[4] = 1;
    team(5, "Other", 2);
    t.TeamRating[1] = 4;
    t.TeamRating[2] = 2;
    t.TeamRating[3] = 7;
    judge(7, "Moss");
    room(5, "Hall");
    for (int r : {1, 2}) {
      t.CurrentRound = static_cast<Int>(r);
      debate(r == 1 ? 1 : 2, r == 1 ? 2 : 1, 5, 0, 7);
    }
    t.RoundOutcome(3, 2) = 1;
    t.CurrentDivision = 1;
  }
  const PrintRecord& print() {
    PrintPresetReport(t, fresh(), o);
    return *rec;
  }
};

TEST_F(Presets, PresetRoundCounts) {
  struct Case {
    // Only the P's at the start count: "PPPH" gives 3, and "HPP" gives 0 because it does not begin
    // with one. Ten P's still give 9.
    const char* plan;
    int count;
  } cases[] = {{"PPPH", 3}, {"PPPPPPPPP", 9}, {"HPP", 0}, {"", 0}, {"PPPPPPPPPP", 9}};
  for (const auto& c : cases) {
    // Each division has ten places on this line. Padding the first plan to 10 keeps the two P's of
    // division 2 in their place, so its count stays 2 in each case.
    StoreTournLine(t, 10, Left(c.plan, 10) + "PP");
    EXPECT_EQ(PresetRoundCount(t, 1), c.count) << c.plan;
    EXPECT_EQ(PresetRoundCount(t, 2), 2);
  }
}

TEST_F(Presets, TeamsAlphabeticallyWithTheirRounds) {
  StoreTournLine(t, 15, "1");
  t.JudgeRating[7] = 1;
  print();
  EXPECT_NE(find("Spring Classic"), nullptr);
  EXPECT_NE(find("Preset Round Schedules For Division One: Open"), nullptr);
  EXPECT_EQ(find("Gone"), nullptr);
  EXPECT_EQ(find("Other"), nullptr);
  // A team's name is printed again as an opponent, so only the one at the left edge marks the
  // start of its own block.
  auto name = [this](const std::string& text) -> const PrintedText* {
    for (const auto& p : rec->texts)
      if (p.text == text && p.x == 0.003 * kLetterW) return &p;
    return nullptr;
  };
  const PrintedText* alpha = name("Alpha");
  const PrintedText* beta = name("Beta");
  const PrintedText* zeta = name("Zeta");
  ASSERT_TRUE(alpha && beta && zeta);
  EXPECT_LT(alpha->y, beta->y);
  EXPECT_LT(beta->y, zeta->y);
  EXPECT_EQ(zeta->x, 0.003 * kLetterW);
  EXPECT_EQ(zeta->font.size, 9);
  EXPECT_NE(find("2. BYE"), nullptr);
  EXPECT_NE(find("1. AFF vs."), nullptr);
  EXPECT_NE(find("2. NEG vs."), nullptr);
  EXPECT_EQ(find("A Moss")->x, 0.58 * kLetterW);
  // Zeta: own rating 4, opponents' total 4 (Beta twice), own region 3, Beta's 5.
  EXPECT_NE(find(" 4 "), nullptr);
  EXPECT_NE(find(" 2 "), nullptr);
  EXPECT_NE(find(" 5 "), nullptr);
  EXPECT_NE(find(" 3 "), nullptr);
  EXPECT_EQ(rec->pageCount(), 1);
  EXPECT_EQ(rec->documentsEnded, 1);
}

TEST_F(Presets, PreferenceMarksAndParliamentarySides) {
  setFormat('6', 2, 1);
  StoreTournLine(t, 15, "2");
  // The two teams rate the same judge differently, and the mark joins both ratings, "A+B". Setting
  // 3 prints the bare name, and turning judgeMarks off removes the marks under setting 2 as well.
  t.TeamJudgePref(1, 7) = 1;
  t.TeamJudgePref(2, 7) = 4;
  print();
  EXPECT_NE(find("A+B  Moss"), nullptr);
  EXPECT_NE(find("1. PRO vs."), nullptr);
  EXPECT_NE(find("2. Opp vs."), nullptr);
  StoreTournLine(t, 15, "3");
  print();
  EXPECT_NE(find("Moss"), nullptr);
  o.judgeMarks = false;
  StoreTournLine(t, 15, "2");
  print();
  EXPECT_EQ(find("A+B  Moss"), nullptr);
}

TEST_F(Presets, PanelsDropTheRatingColumns) {
  // Three judges leave no room for ratings or regions. With two, the ratings still go but the
  // regions come back.
  setFormat('1', 2, 3);
  print();
  EXPECT_EQ(find(" 4 "), nullptr);
  EXPECT_EQ(find(" 3 "), nullptr);
  setFormat('1', 2, 2);
  print();
  EXPECT_EQ(find(" 4 "), nullptr);
  EXPECT_NE(find(" 3 "), nullptr);
}

TEST_F(Presets, TeamsNeverSplitAcrossPages) {
  setPlan(1, "PPPPPPPPP");
  // These 111 teams with nine rounds each fill several pages. Adding 100 gives every number three
  // digits, so alphabetical and numerical order agree.
  for (int n = 10; n <= 120; ++n) team(n, "Team " + std::to_string(100 + n));
  print();
  EXPECT_GT(rec->pageCount(), 1);
  for (const auto& p : rec->texts) EXPECT_LT(p.y, kLetterH) << p.text;
  // Each page's box is closed by two side rules.
  int sides = 0;
  // A line with equal x at both ends is vertical, and only the sides of the box are.
  for (const auto& l : rec->lines) sides += l.x1 == l.x2;
  EXPECT_EQ(sides, 2 * rec->pageCount());
}

TEST_F(Presets, NoPresetRoundsStillGivesEachNameALine) {
  setPlan(1, "HH");
  print();
  // With no rounds to list, a name must still take up its own height, or the next would print over
  // it.
  EXPECT_LT(find("Alpha")->y + 100, find("Beta")->y);
}

}  // namespace
}  // namespace kalv::test
