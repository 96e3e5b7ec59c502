// "Assign Judges" of the nine-point display: the windows of the passes,
// what keeps a judge out, the bracket filter, the judge list and the
// placements it makes.

#include "PlacementScreenFixture.h"
#include "placement/NinePointDisplay.h"
#include "placement/PrefPlacement.h"

namespace kalv::displays {
namespace {

struct PrefPlacementTest : test::PlacementScreenFixture {
  void SetUp() override {
    PlacementScreenFixture::SetUp();
    setSystem('3');
    t.TournLines[10] = "PPPPPPNNNN";
  }
  void rows(int r) {
    t.CurrentRound = static_cast<Int>(r);
    BuildDisplayOrder(t, 1, r, kOrderAff);
  }
  void prefs(int j, int aff, int neg, int prefAff, int prefNeg) {
    t.TeamJudgePref(aff, j) = static_cast<Int>(prefAff);
    t.TeamJudgePref(neg, j) = static_cast<Int>(prefNeg);
  }
  // Whether judge j fits debate aff-neg in window low-high.
  bool fits(int j, int aff, int neg, int low, int high, int r = 2) {
    RebuildPrefRows(t, 1, r);
    BuildPassFit(t, 1, r, low, high, true);
    return t.JudgeTeamFit(j, aff) == 1 && t.JudgeTeamFit(j, neg) == 1;
  }
};

TEST_F(PrefPlacementTest, WindowsOfTheDifferenceChoices) {
  using W = std::vector<std::pair<int, int>>;
  EXPECT_EQ(PassWindows(kExactOnly), (W{{1, 1}, {2, 2}, {3, 3}}));
  const W one = PassWindows(kWithinOne);
  ASSERT_EQ(one.size(), 15u);
  EXPECT_EQ(one[2], std::make_pair(1, 2));
  EXPECT_EQ(one.back(), std::make_pair(7, 8));
  const W three = PassWindows(kWithinThree);
  ASSERT_EQ(three.size(), 26u);
  EXPECT_EQ(three[15], std::make_pair(1, 3));
  EXPECT_EQ(three.back(), std::make_pair(5, 8));
  for (const auto& [low, high] : three) EXPECT_LT(high, 9);  // a strike is never placed
}

TEST_F(PrefPlacementTest, WhichValuesFitWhichWindow) {
  pairRound(2, 1);
  judge(1);
  struct Case {
    int prefAff, prefNeg, low, high;
    bool fit;
  } cases[] = {
      {0, 0, 1, 1, true},                        // an unrated judge fits the very first window
      {2, 3, 2, 3, true},                        // "1 or Less"
      {2, 3, 2, 2, false}, {2, 3, 3, 3, false},  // no window of "None" takes 2 and 3
      {1, 4, 1, 4, true},                        // only "<=3"
      {1, 4, 2, 5, false}, {9, 1, 1, 8, false},  // a strike never fits
      {0, 8, 7, 8, true},
  };
  for (const Case& c : cases) {
    prefs(1, 1, 2, c.prefAff, c.prefNeg);
    EXPECT_EQ(fits(1, 1, 2, c.low, c.high), c.fit) << c.prefAff << "/" << c.prefNeg << " in " << c.low << "-" << c.high;
  }
}

TEST_F(PrefPlacementTest, BlocksSchoolsEarlierRoundsAndSpentJudgesNeverFit) {
  pairRound(1, 2);
  pairRound(2, 2, 401);
  for (int j = 1; j <= 5; ++j) judge(j);
  t.TeamJudgeBlock(2, 1) = 1;      // judge 1: blocked by team 2
  t.JudgeSchool[2] = 401;          // judge 2: team 1's school
  t.BallotJudge(2, 1, 1) = 3;      // judge 3: heard team 2 in round 1
  t.JudgeCommitment(4, 1) = 0;     // judge 4: owes nothing
  t.PrelimAvailability(5, 2) = 0;  // judge 5: away this round (owes 0 then)
  for (int j = 1; j <= 5; ++j) EXPECT_FALSE(fits(j, 1, 2, 1, 8)) << j;
  judge(6);
  EXPECT_TRUE(fits(6, 1, 2, 1, 8));
  EXPECT_EQ(t.JudgeTeamFit(6, 0), 2);  // both debates
}

// A judge who may not judge the division, or whom the tournament stopped
// using, is never placed by the passes.
TEST_F(PrefPlacementTest, IneligibleAndStoppedJudgesNeverFit) {
  pairRound(2, 1);
  for (int j = 1; j <= 3; ++j) judge(j);
  t.DivisionEligibility(1, 1) = 0;
  t.JudgeStop[2] = 1;
  EXPECT_FALSE(fits(1, 1, 2, 1, 8));
  EXPECT_FALSE(fits(2, 1, 2, 1, 8));
  EXPECT_TRUE(fits(3, 1, 2, 1, 8));
}

TEST_F(PrefPlacementTest, BracketFilterPassesADebateWhenEitherTeamQualifies) {
  pairRound(2, 3);
  judge(1);
  rows(2);
  RebuildPrefRows(t, 1, 2);
  t.WorkTable(1, kLosses) = 0;
  t.WorkTable(2, kLosses) = 2;
  t.WorkTable(3, kLosses) = 1;
  t.WorkTable(4, kLosses) = 1;
  t.WorkTable(5, kLosses) = 3;
  t.WorkTable(6, kLosses) = 4;
  BuildPassFit(t, 1, 2, 1, 8, true);
  struct Case {
    int bracket;
    std::vector<int> affs;
  } cases[] = {
      {kAllBrackets, {1, 3, 5}},
      {kUndefeated, {1}},
      {kDownOne, {3}},
      {kDownTwo, {1}},
      {kDownThree, {5}},
      {kDownTwoOrLess, {1, 3}},
      {kDownThreeOrLess, {1, 3, 5}},
  };
  for (const Case& c : cases) {
    BuildDebateQueue(t, 2, c.bracket);
    std::vector<int> affs;
    for (int q = 1; q <= t.SortList4.count; ++q) affs.push_back(t.SortList1.itemNumber(t.SortList4.itemNumber(q)));
    std::sort(affs.begin(), affs.end());
    EXPECT_EQ(affs, c.affs) << c.bracket;
  }
}

TEST_F(PrefPlacementTest, TheMostConstrainedDebateIsServedFirst) {
  pairRound(2, 2);
  judge(1);
  judge(2);
  prefs(1, 3, 4, 9, 0);  // judge 1 fits only debate 1-2
  rows(2);
  RebuildPrefRows(t, 1, 2);
  BuildPassFit(t, 1, 2, 1, 1, true);
  BuildDebateQueue(t, 2, kAllBrackets);
  ASSERT_EQ(t.SortList4.count, 2);
  EXPECT_EQ(t.SortList1.itemNumber(t.SortList4.itemNumber(1)), 3);  // one fitting judge before two
  EXPECT_EQ(t.SortList4[1].substr(0, 4), " 101");
}

TEST_F(PrefPlacementTest, JudgeListOrderAndLength) {
  pairRound(2, 1);
  judge(1, 0, 3);
  judge(2, 0, 1);
  judge(3, 0, 6);
  t.PrelimAvailability(2, 6) = 0;  // owes one round and misses the last round
  rows(2);
  RebuildPrefRows(t, 1, 2);
  BuildPassFit(t, 1, 2, 1, 8, true);
  // 100 + judged - owed + missing: judge 2 "100", judge 3 "94", judge 1 "97";
  // compared as text, "100" comes first.
  ASSERT_EQ(t.SortList6.count, 3);  // SortCount1 + 2 = 3
  EXPECT_EQ(t.SortList6.itemNumber(1), 2);
  EXPECT_EQ(t.SortList6.itemNumber(2), 3);
  EXPECT_EQ(t.SortList6.itemNumber(3), 1);
  RebuildPrefRows(t, 1, 2);
  BuildPassFit(t, 1, 2, 1, 8, false);  // "Use all available": by count, then at random
  EXPECT_EQ(t.SortList6[1].substr(0, 3), "001");
  for (int j = 4; j <= 9; ++j) judge(j);
  RebuildPrefRows(t, 1, 2);
  BuildPassFit(t, 1, 2, 1, 8, true);
  EXPECT_EQ(t.SortList6.count, 3);  // only two more judges than rows are tried
}

TEST_F(PrefPlacementTest, AssignJudgesFillsEveryDebateItCanAndSavesThem) {
  pairRound(2, 3);
  for (int j = 1; j <= 3; ++j) judge(j);
  // Judge 1 suits debate 1-2 best (1 and 1), judge 2 debate 3-4 (2 and 2);
  // judge 3 is struck by team 5 and left out of debate 5-6.
  for (int team = 1; team <= 6; ++team)
    for (int j = 1; j <= 3; ++j) t.TeamJudgePref(team, j) = 5;
  prefs(1, 1, 2, 1, 1);
  prefs(2, 3, 4, 2, 2);
  prefs(3, 5, 6, 9, 1);
  rows(2);
  AssignJudgesByDifference(t, 1, 2, DifferenceOptions{});
  EXPECT_EQ(judgeOf(1, 2), 1);
  EXPECT_EQ(judgeOf(2, 2), 1);
  EXPECT_EQ(judgeOf(3, 2), 2);
  EXPECT_EQ(judgeOf(5, 2), 0);
  const HaveNeed hn = CountHaveNeed(t, 2);
  EXPECT_EQ(hn.need, 1);
  // A second click places nothing new.
  AssignJudgesByDifference(t, 1, 2, DifferenceOptions{});
  EXPECT_EQ(judgeOf(5, 2), 0);
  EXPECT_EQ(judgeOf(1, 2), 1);
}

TEST_F(PrefPlacementTest, NoneAllowsOnlyEqualValuesOfThreeOrBetter) {
  pairRound(2, 1);
  judge(1);
  prefs(1, 1, 2, 4, 4);
  rows(2);
  AssignJudgesByDifference(t, 1, 2, DifferenceOptions{kExactOnly, true, kAllBrackets});
  EXPECT_EQ(judgeOf(1, 2), 0);
  AssignJudgesByDifference(t, 1, 2, DifferenceOptions{kWithinOne, true, kAllBrackets});
  EXPECT_EQ(judgeOf(1, 2), 1);
}

// A judge who sits on any panel of the round, in any slot and in any
// division, is busy: "Assign Judges" never seats him again. Here debate 1-2
// of a six-category division holds judges 1 and 5, and judge 5 is the only
// judge team 3 of the nine-point division has not struck.
TEST_F(PrefPlacementTest, AJudgeOnAnyPanelOfTheRoundIsNotPlacedAgain) {
  struct Case {
    const char* what;
    int division, slot;  // where judge 5 already sits
  } cases[] = {
      {"slot 2 of another division", 1, 2},
      {"slot 3 of another division", 1, 3},
      {"slot 1 of another division", 1, 1},
      {"slot 2 of the division", 2, 2},
  };
  for (const Case& c : cases) {
    SetUp();
    setFormat('1', 3);
    t.TournLines[15] = "2300";
    t.DivisionCount = 2;
    team(1, 0, c.division);
    team(2, 0, c.division);
    team(3, 0, 2);
    team(4, 0, 2);
    debate(2, 1, 2);
    debate(2, 3, 4);
    for (int j = 1; j <= 5; ++j) judge(j);
    for (int j = 1; j <= 4; ++j) t.TeamJudgePref(3, j) = 9;
    judgeDebate(2, 1, c.slot == 1 ? 5 : 1, 1);
    if (c.slot != 1) judgeDebate(2, 1, 5, c.slot);
    t.CurrentRound = 2;
    BuildDisplayOrder(t, 2, 2, kOrderAff);
    AssignJudgesByDifference(t, 2, 2, DifferenceOptions{kWithinThree, true, kAllBrackets});
    EXPECT_EQ(judgeOf(3, 2), 0) << c.what;
    EXPECT_EQ(judgeOf(4, 2), 0) << c.what;
  }
}

}  // namespace
}  // namespace kalv::displays
