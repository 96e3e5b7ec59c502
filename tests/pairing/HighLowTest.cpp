// High-low pairing in loss brackets, with and without the sides due, and the
// bracketless choice of odd rounds in small divisions.

#include "PairingFixture.h"

namespace kalv::test {

namespace {

using HighLowFree = PairingFixture;

TEST_F(HighLowFree, TopMeetsBottomWithSidesByTheCoin) {
  standings(4);
  coinFirst(1);
  PairHighLowFree(t, rule);
  EXPECT_EQ(debates(), (Debates{{1, 4}, {3, 2}}));
  EXPECT_EQ(t.MaxBracketUsed, 0);
}

TEST_F(HighLowFree, OddBracketEvenedByTheRule) {
  // Three teams without a loss; 4, 5, 6 with one, 5 pulled up before and
  // with the weakest opposition.
  struct Case {
    const char* rule;
    bool threePulledDownBefore;
    Debates expected;
  };
  const Case cases[] = {
      {"1", false, {{1, 6}, {2, 3}, {4, 5}}},  // 6 (opposition 4) before 4 (5); 5 passed over
      {"0", false, {{1, 2}, {3, 6}, {4, 5}}},  // 3 falls to the one-loss bracket
      {"0", true, {{1, 3}, {2, 6}, {4, 5}}},   // 3 fell before: 2 falls instead
  };
  for (const Case& c : cases) {
    reset();
    t.CurrentRound = 3;
    eveningRule(c.rule);
    standings(6, {0, 0, 0, 1, 1, 1});
    t.TeamOrder(4, 4) = 5, t.TeamOrder(5, 4) = 3, t.TeamOrder(6, 4) = 4;
    t.PullFlag(5, 2) = 1;
    if (c.threePulledDownBefore) t.PullFlag(3, 1) = 2;
    PairHighLowFree(t, rule);
    EXPECT_EQ(meetings(), c.expected) << "rule " << c.rule;
    EXPECT_EQ(t.MaxBracketUsed, 1);
  }
}

TEST_F(HighLowFree, PulledUpBeforeMeetsAgainOnlyFromTheFourLossBracket) {
  t.CurrentRound = 3;
  eveningRule("1");
  standings(2, {0, 1});
  t.PullFlag(2, 1) = 1;
  // Pass 2 brings 2 up into bracket 0, but brackets 0-3 refuse it as a
  // second pull-up; both fall from bracket to bracket until the fourth.
  PairHighLowFree(t, rule);
  EXPECT_EQ(meetings(), (Debates{{1, 2}}));
  EXPECT_EQ(t.WorkTable(1, 4), 4);
  EXPECT_EQ(t.MaxBracketUsed, 4);
}

TEST_F(HighLowFree, ConflictWithTheBottomTeamAndSwapRepair) {
  standings(4);
  school(1, 401), school(4, 401);
  PairHighLowFree(t, rule);
  EXPECT_EQ(meetings(), (Debates{{1, 3}, {2, 4}}));

  reset();
  standings(4);
  block(4, 1), block(2, 4);
  // 1 meets 3; 2 and 4 are left over: 2 takes 1, whose partner 3 meets 4.
  const PairingOutcome out = PairHighLowFree(t, rule);
  EXPECT_EQ(meetings(), (Debates{{1, 2}, {3, 4}}));
  EXPECT_TRUE(out.unpaired.empty());
  expectNoTeamTwice();
}

TEST_F(HighLowFree, BracketsPastNineLosses) {
  t.CurrentRound = 9;
  standings(4, {10, 10, 11, 11});
  PairHighLowFree(t, rule);
  EXPECT_EQ(meetings(), (Debates{{1, 2}, {3, 4}}));
  EXPECT_EQ(t.MaxBracketUsed, 11);
  EXPECT_EQ(t.PairedBracket(3, 9), 11);
  EXPECT_EQ(t.WorkTable(3, 4), 11);
}

TEST_F(HighLowFree, UnpairableTeamIsReported) {
  standings(4);
  for (int team = 1; team <= 3; ++team) school(team, 401);
  // 4 meets one of them; the other two may meet nobody.
  const PairingOutcome out = PairHighLowFree(t, rule);
  EXPECT_EQ(out.unpaired.size(), 2u);
  EXPECT_EQ(debates().size(), 1u);
  expectNoTeamTwice();
}

using OddRound = PairingFixture;

TEST_F(OddRound, FewestLossesThenTheLowestRanked) {
  t.CurrentRound = 3;
  standings(4);
  PairHighLowOddRound(t, rule);
  EXPECT_EQ(meetings(), (Debates{{1, 4}, {2, 3}}));

  reset();
  t.CurrentRound = 3;
  standings(6, {0, 0, 0, 1, 1, 1});
  PairHighLowOddRound(t, rule);
  EXPECT_EQ(meetings(), (Debates{{1, 3}, {2, 6}, {4, 5}}));
  EXPECT_EQ(t.MaxBracketUsed, 0);
  EXPECT_EQ(t.WorkTable(6, 4), 0) << "the bracket of the choosing team";
}

TEST_F(OddRound, ConflictMovesToTheNextLowest) {
  t.CurrentRound = 3;
  standings(6, {0, 0, 0, 1, 1, 1});
  met(1, 3, 1);
  met(1, 2, 2);
  // 1 may meet no zero-loss team: it meets the lowest one-loss team, 6.
  PairHighLowOddRound(t, rule);
  EXPECT_EQ(meetings(), (Debates{{1, 6}, {2, 3}, {4, 5}}));
}

using HighLowSides = PairingFixture;

TEST_F(HighLowSides, EvenBracketAffirmativesLead) {
  t.CurrentRound = 4;
  standings(4);
  dueAff({1, 3});
  dueNeg({2, 4});
  PairHighLowSideDue(t, rule);
  EXPECT_EQ(debates(), (Debates{{1, 4}, {3, 2}}));
}

TEST_F(HighLowSides, UnevenBracketPulledUpOrDown) {
  // Bracket 0: 1 due affirmative, 2 and 3 due negative. One loss: 4 and 5 due
  // affirmative (5 with the weakest opposition but pulled up before), 6 due
  // negative.
  struct Case {
    const char* rule;
    Debates expected;
  };
  const Case cases[] = {
      {"1", {{4, 2}, {1, 3}, {5, 6}}},  // 4 pulled up; the negatives lead
      {"0", {{1, 2}, {4, 3}, {5, 6}}},  // 3 pushed down; the negatives still lead, 5 may not be pulled up again
  };
  for (const Case& c : cases) {
    reset();
    t.CurrentRound = 4;
    eveningRule(c.rule);
    standings(6, {0, 0, 0, 1, 1, 1});
    dueAff({1, 4, 5});
    dueNeg({2, 3, 6});
    t.TeamOrder(4, 4) = 5, t.TeamOrder(5, 4) = 3;
    t.PullFlag(5, 2) = 1;
    PairHighLowSideDue(t, rule);
    EXPECT_EQ(debates(), c.expected) << "rule " << c.rule;
    for (auto [a, n] : debates()) {
      EXPECT_EQ(t.WorkTable(a, 3), 1) << a;
      EXPECT_EQ(t.WorkTable(n, 3), 2) << n;
    }
  }
}

TEST_F(HighLowSides, PullUpPhasesAndSkippedBrackets) {
  struct Case {
    const char* what;
    std::vector<int> losses;
    std::vector<int> aff, neg;
    bool fourPulledBefore;
    Debates expected;
  };
  const Case cases[] = {
      // Phase 2 brings up 4 although it was pulled up before; the matching
      // refuses it as a second pull-up, the repair (which makes no such test)
      // seats it against 2 and 1 meets 3.
      {"phase 2", {0, 0, 0, 1}, {1, 4}, {2, 3}, true, {{1, 3}, {4, 2}}},
      // No team with one loss: phase 3 reaches the two-loss team.
      {"phase 3", {0, 0, 0, 2}, {1, 4}, {2, 3}, false, {{4, 2}, {1, 3}}},
      // Bracket 0 holds only a team due negative: it is carried into bracket 1.
      {"no affirmative", {0, 1, 1, 1}, {2, 3}, {1, 4}, false, {{2, 4}, {3, 1}}},
  };
  for (const Case& c : cases) {
    reset();
    t.CurrentRound = 4;
    eveningRule("1");
    standings(4, c.losses);
    for (int team : c.aff) t.DebateSide(team, 3) = 2;
    for (int team : c.neg) t.DebateSide(team, 3) = 1;
    if (c.fourPulledBefore) t.PullFlag(4, 2) = 1;
    PairHighLowSideDue(t, rule);
    EXPECT_EQ(debates(), c.expected) << c.what;
  }
  EXPECT_EQ(t.MaxBracketUsed, 1);
  EXPECT_EQ(t.PairedBracket(1, 4), 1);
}

TEST_F(HighLowSides, InBracketRepair) {
  t.CurrentRound = 4;
  standings(4);
  dueAff({1, 3});
  dueNeg({2, 4});
  school(3, 402), school(2, 402);
  // 1 meets 4; 3 may not meet 2: it takes 1's opponent 4, and 1 meets 2.
  PairHighLowSideDue(t, rule);
  EXPECT_EQ(debates(), (Debates{{1, 2}, {3, 4}}));
}

TEST_F(HighLowSides, OddFieldByeFromTheLargerSide) {
  t.CurrentRound = 4;
  standings(5);
  dueAff({1, 3, 5});
  dueNeg({2, 4});
  PairHighLowSideDue(t, rule);
  EXPECT_EQ(byeTeam(), 5);
  EXPECT_EQ(debates(), (Debates{{1, 4}, {3, 2}}));
}

}  // namespace
}  // namespace kalv::test
