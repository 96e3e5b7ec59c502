// High-high pairing, with and without the sides due.

#include "PairingFixture.h"

namespace kalv::test {

namespace {

using HighHigh = PairingFixture;

// Checks both high-high procedures on small fields whose team numbers are also their ranks, so
// each expected list can be worked out by hand. A test sets standings first, then adds what bars a
// meeting or fixes a side, runs the procedure and reads the debates, the bye and the teams left
// over. PairHighHighFree chooses the sides itself, while PairHighHighSideDue starts from the sides
// the teams are due.
TEST_F(HighHigh, RoundOneMeetsNeighboursWithSidesAlternating) {
  t.CurrentRound = 1;
  standings(6);
  for (int c : {0, 1}) {
    // The second run follows without a reset, in the same round. It must replace the first pairing
    // and not count it as an earlier meeting, or 1 and 2 could not meet again.
    coinFirst(c);
    PairHighHighFree(t, rule);
    // The coin makes the higher team of the first debate affirmative (1) or
    // negative (0); the higher team's side alternates after that.
    const Debates expected = c == 1 ? Debates{{1, 2}, {4, 3}, {5, 6}} : Debates{{2, 1}, {3, 4}, {6, 5}};
    EXPECT_EQ(debates(), expected) << "coin " << c;
  }
}

TEST_F(HighHigh, ConflictsAndPullUpsSkipTheNeighbour) {
  struct Case {
    const char* what;
    std::function<void(PairingFixture&)> setup;
    std::vector<int> losses;
    Debates expected;
  };
  // Where 1 may not meet 2, it takes 3, the next in rank; 2 then meets 4, and 5-6 is untouched.
  // The pull-up flag of 2 counts when 1 has fewer losses, since meeting 1 would pull 2 up again;
  // with equal losses it bars nothing.
  const Case cases[] = {
      {"same school", [](PairingFixture& f) { f.school(1, 401), f.school(2, 401); }, {}, {{1, 3}, {2, 4}, {5, 6}}},
      {"school 0 is no school",
       [](PairingFixture& f) { f.school(1, 0), f.school(2, 0); },
       {},
       {{1, 2}, {3, 4}, {5, 6}}},
      {"met before", [](PairingFixture& f) { f.met(1, 2, 1); }, {}, {{1, 3}, {2, 4}, {5, 6}}},
      {"blocked one way", [](PairingFixture& f) { f.block(2, 1); }, {}, {{1, 3}, {2, 4}, {5, 6}}},
      {"second pull-up",
       [](PairingFixture& f) { f.t.PullFlag(2, 1) = 1; },
       {0, 1, 1, 1, 1, 1},
       {{1, 3}, {2, 4}, {5, 6}}},
      {"pulled up with equal losses", [](PairingFixture& f) { f.t.PullFlag(2, 1) = 1; }, {}, {{1, 2}, {3, 4}, {5, 6}}},
  };
  for (const Case& c : cases) {
    // Flags, schools and meetings of one case would otherwise carry over into the next.
    reset();
    standings(6, c.losses);
    c.setup(*this);
    PairHighHighFree(t, rule);
    EXPECT_EQ(meetings(), c.expected) << c.what;
  }
}

TEST_F(HighHigh, NcflDioceseOnlyWhenTheTeamHasOne) {
  t.TournLines[8] = "0113";
  standings(4);
  // The schools differ, 401 and 402, so the school rule alone would let 1 and 2 meet. Their
  // dioceses stand at 1 and 2, the school number less 400.
  for (int team : {1, 2}) school(team, 400 + team);
  t.SchoolDiocese[1] = t.SchoolDiocese[2] = "DIOC1";
  PairHighHighFree(t, rule);
  EXPECT_EQ(meetings(), (Debates{{1, 3}, {2, 4}}));
  // Two blank dioceses are equal as text but must not count as a shared one.
  t.SchoolDiocese[1] = t.SchoolDiocese[2] = "     ";
  PairHighHighFree(t, rule);
  EXPECT_EQ(meetings(), (Debates{{1, 2}, {3, 4}}));
}

TEST_F(HighHigh, ByeToTheLowestTeamWithoutAnEarlierBye) {
  standings(5);
  // An outcome of 1 without an opponent is a bye: 5 had one in round 1, so 4, the next lowest,
  // sits out.
  t.RoundOutcome(5, 1) = 1;
  PairHighHighFree(t, rule);
  EXPECT_EQ(byeTeam(), 4);
  EXPECT_EQ(t.RoundOutcome(4, 2), 1);
  EXPECT_EQ(meetings(), (Debates{{1, 2}, {3, 5}}));
  EXPECT_EQ(t.PairList(3, 0), 4) << "the bye follows the last debate";
}

TEST_F(HighHigh, RepairSwapsLeftoversIntoTheDebateAbove) {
  standings(4);
  // 1-2 is paired first, which leaves 3 and 4 of one school. Breaking up 1-2 gives both a partner.
  school(3, 402), school(4, 402);
  const PairingOutcome out = PairHighHighFree(t, rule);
  EXPECT_EQ(meetings(), (Debates{{1, 4}, {2, 3}}));
  EXPECT_TRUE(out.unpaired.empty());
}

TEST_F(HighHigh, LoneLeftoverStaysOutInsteadOfUnseatingAnother) {
  t.CurrentRound = 4;
  standings(3);
  // Team 1 had its bye in round 1, team 2 in round 2 and team 3 in round 3, so nobody may have
  // another.
  for (int team = 1; team <= 3; ++team) t.RoundOutcome(team, team) = 1;
  const PairingOutcome out = PairHighHighFree(t, rule);
  EXPECT_EQ(byeTeam(), 0);
  EXPECT_EQ(meetings(), (Debates{{1, 2}}));
  EXPECT_EQ(out.unpaired, std::vector<int>{3});
  expectNoTeamTwice();
}

TEST_F(HighHigh, LeaveExistingScheduleKeepsDebatesAndNeverGivesThemTheBye) {
  standings(5);
  // Index 0 keeps the debates already set for the round. 4-5 is such a debate in round 2, so it is
  // missing from the new meetings but still stands in Opponent.
  t.SelectedIndex = 0;
  met(4, 5, 2);
  PairHighHighFree(t, rule);
  EXPECT_EQ(meetings(), (Debates{{1, 2}})) << "three teams take part: one bye";
  EXPECT_EQ(byeTeam(), 3);
  EXPECT_EQ(t.Opponent(4, 2), 5);
}

using HighHighSides = PairingFixture;

TEST_F(HighHighSides, EachAffirmativeMeetsTheBestNegativeItMayMeet) {
  standings(4);
  dueAff({1, 3});
  dueNeg({2, 4});
  PairHighHighSideDue(t, rule);
  EXPECT_EQ(debates(), (Debates{{1, 2}, {3, 4}}));
}

TEST_F(HighHighSides, DioceseIgnoredInTheMainPass) {
  t.TournLines[8] = "0113";
  standings(4);
  dueAff({1, 3});
  dueNeg({2, 4});
  for (int team : {1, 2}) school(team, 400 + team);
  t.SchoolDiocese[1] = t.SchoolDiocese[2] = "DIOC1";
  // The same dioceses part 1 and 2 in the free pairing; here they still meet.
  PairHighHighSideDue(t, rule);
  EXPECT_EQ(debates(), (Debates{{1, 2}, {3, 4}}));
}

TEST_F(HighHighSides, ByeFromTheLargerSideAndTheSidelessTeamTakesItsSide) {
  standings(5);
  dueAff({1, 3, 5});
  dueNeg({2});
  // 4 had the bye in round 1: no side due. Three due affirmative, one due
  // negative: the bye goes to the lowest affirmative, 5, and 4 takes its side.
  t.RoundOutcome(4, 1) = 1;
  PairHighHighSideDue(t, rule);
  EXPECT_EQ(byeTeam(), 5);
  EXPECT_EQ(t.WorkTable(4, 3), 1);
  // With 4 now affirmative, 1, 3 and 4 face the single negative 2, so one debate is all that can
  // be made.
  EXPECT_EQ(debates(), (Debates{{1, 2}}));
}

TEST_F(HighHighSides, RepairTakesTheNegativeOfADebateAbove) {
  standings(4);
  dueAff({1, 3});
  dueNeg({2, 4});
  // 1 first meets 2, and 3 may not meet 4. So 3 takes 2 from the debate above and 1 gets 4, with
  // all sides kept.
  school(3, 403), school(4, 403);
  PairHighHighSideDue(t, rule);
  EXPECT_EQ(debates(), (Debates{{1, 4}, {3, 2}}));
}

TEST_F(HighHighSides, TeamsWithoutASideDueOtherThanTheChosenOneStayOut) {
  standings(4);
  dueNeg({2});
  dueAff({4});
  const PairingOutcome out = PairHighHighSideDue(t, rule);
  EXPECT_EQ(debates(), (Debates{{4, 2}}));
  // Rank does not help a team without a side: 1 stands highest and is still left over.
  EXPECT_EQ(out.unpaired, (std::vector<int>{1, 3}));
}

}  // namespace
}  // namespace kalv::test
