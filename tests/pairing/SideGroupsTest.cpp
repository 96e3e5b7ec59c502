// Side-group pairing: sides due from the last round, or the four-person locks.

#include "PairingFixture.h"

namespace kalv::test {

namespace {

using SideGroups = PairingFixture;

TEST_F(SideGroups, HighLowAndHighHighOrders) {
  struct Case {
    const char* plan;
    Debates expected;
  };
  for (const Case& c : {Case{"LLLLLLLLL", {{1, 6}, {4, 3}, {5, 2}}}, Case{"HHHHHHHHH", {{1, 2}, {4, 3}, {5, 6}}}}) {
    reset();
    plan(c.plan);
    standings(6);
    dueAff({1, 4, 5});
    dueNeg({2, 3, 6});
    PairSideDueGroups(t, rule);
    EXPECT_EQ(debates(), c.expected) << c.plan;
  }
}

TEST_F(SideGroups, FewerLossesMeetFirst) {
  standings(4, {0, 0, 1, 1});
  dueAff({1, 3});
  dueNeg({2, 4});
  school(1, 401), school(2, 401);
  // 1 may not meet 2: it meets 4; 3 (one loss) meets the free zero-loss 2.
  PairSideDueGroups(t, rule);
  EXPECT_EQ(debates(), (Debates{{1, 4}, {3, 2}}));
  EXPECT_EQ(t.PairedBracket(3, 2), 1);
  EXPECT_EQ(t.BracketMark(3, 2), 9);
}

TEST_F(SideGroups, SidelessTeamJoinsTheSmallerGroup) {
  t.CurrentRound = 4;
  standings(4);
  dueAff({1, 2});
  dueNeg({4});
  // 3 had the bye in round 3: with an even field it becomes due negative.
  PairSideDueGroups(t, rule);
  EXPECT_EQ(debates(), (Debates{{1, 4}, {2, 3}}));
}

TEST_F(SideGroups, RepairGivesTheLeftoverThePartnerAbove) {
  standings(4);
  dueAff({1, 3});
  dueNeg({2, 4});
  school(3, 402), school(2, 402);
  // 1 meets the lowest negative, 4; 3 may not meet 2: it takes 4, and 1 meets 2.
  PairSideDueGroups(t, rule);
  EXPECT_EQ(debates(), (Debates{{1, 2}, {3, 4}}));
}

TEST_F(SideGroups, FourPersonLocksAndTheBye) {
  t.TournLines[8] = "0118";
  standings(8);
  for (int team : {2, 4, 6}) t.FourPersonLock[team] = 2;
  // Five affirmatives, three negatives: the lowest affirmative has the bye,
  // one more affirmative finds no partner.
  const PairingOutcome out = PairFourPersonFormat(t, rule);
  EXPECT_EQ(byeTeam(), 8);
  EXPECT_EQ(debates(), (Debates{{1, 6}, {3, 4}, {5, 2}}));
  EXPECT_EQ(out.unpaired, std::vector<int>{7});

  reset();
  t.TournLines[8] = "0118";
  standings(4);
  t.FourPersonLock[3] = t.FourPersonLock[4] = 2;
  PairFourPersonFormat(t, rule);
  EXPECT_EQ(byeTeam(), 0);
  EXPECT_EQ(debates(), (Debates{{1, 4}, {2, 3}}));
}

}  // namespace
}  // namespace kalv::test
