// The APDA pairings: high-low in loss brackets with their own evening and
// side rules, and preset rounds by seed.

#include <gtest/gtest.h>

#include "../pairing/PairingFixture.h"
#include "pairing/ApdaPairing.h"

namespace kalv::test {
namespace {

struct ApdaHighLow : PairingFixture {
  Debates pair() {
    PairApdaHighLow(t, rule);
    expectNoTeamTwice();
    return debates();
  }
  // First sides in rounds other than the one paired (2); later rounds count too.
  void firstSides(int team, int count) {
    for (int r = 9; r > 9 - count; --r) t.DebateSide(team, r) = 1;
  }
};

TEST_F(ApdaHighLow, TopMeetsBottomWithTheFirstSideToWhoHadItLess) {
  struct Case {
    const char* what;
    int coin;
    std::vector<std::pair<int, int>> sidesHad;  // team, first sides so far
    Debates expected;                           // first side, second side
  };
  const std::vector<Case> cases = {
      {"equal sides: the coin, flipped after each debate", 1, {}, {{1, 4}, {3, 2}}},
      {"the team found from the bottom had it less: it takes it, coin 1",
       1,
       {{1, 2}, {2, 1}, {3, 1}, {4, 1}},
       {{4, 1}, {2, 3}}},
      {"the starting team had it less: it takes it, coin 0", 0, {{1, 1}, {2, 1}, {3, 1}, {4, 2}}, {{1, 4}, {3, 2}}},
  };
  for (const Case& c : cases) {
    reset();
    standings(4);
    for (auto [team, n] : c.sidesHad) firstSides(team, n);
    coinFirst(c.coin);
    EXPECT_EQ(pair(), c.expected) << c.what;
  }
}

TEST_F(ApdaHighLow, MiddleRulePullsUpFromTheMiddleOfTheLowerBracket) {
  // Bracket 0: teams 1-3; bracket 1: teams 4-10, visited at positions
  // 4, 4, 3, 5 (teams 7, 7, 6, 8). Team 7 was pulled up before, team 6 may
  // meet nobody in bracket 0: team 8 is pulled up.
  standings(10, {0, 0, 0, 1, 1, 1, 1, 1, 1, 1});
  t.PullFlag(7, 1) = 1;
  for (int top : {1, 2, 3}) block(6, top);
  pair();
  EXPECT_EQ(meetings(), (Debates{{1, 8}, {2, 3}, {4, 10}, {5, 9}, {6, 7}}));
}

TEST_F(ApdaHighLow, MiddleRuleNeverOffersTheBottomOfAnEvenLowerBracket) {
  // Bracket 1 of six teams (2-7) is visited at positions 3, 3, 2, 4, 1;
  // teams 6 and 7 are never offered, so the next bracket's team 8 comes up.
  standings(8, {0, 1, 1, 1, 1, 1, 1, 2});
  for (int x : {2, 3, 4, 5}) block(1, x);
  pair();
  EXPECT_EQ(meetings(), (Debates{{1, 8}, {2, 7}, {3, 6}, {4, 5}}));
}

TEST_F(ApdaHighLow, OddBracketIsOrderedWithoutTheRecord) {
  // Bracket 0 holds 1-3; the order without the record puts team 3 first.
  // Middle rule: bracket 1 is {4}; the list 3, 1, 2, 4 meets 3-4 and 1-2.
  standings(4, {0, 0, 0, 1});
  t.TeamOrder(3, 2) = 0;
  pair();
  EXPECT_EQ(meetings(), (Debates{{1, 2}, {3, 4}}));
}

TEST_F(ApdaHighLow, TeamsWithMoreThanNineLossesAreBracketed) {
  standings(4, {0, 0, 10, 10});
  pair();
  EXPECT_EQ(meetings(), (Debates{{1, 2}, {3, 4}}));
}

TEST_F(ApdaHighLow, ByeGoesToTheLowestTeamWithoutAnEarlierBye) {
  standings(5);
  t.RoundOutcome(5, 1) = 1;
  pair();
  EXPECT_EQ(byeTeam(), 4);
  EXPECT_EQ(t.RoundOutcome(4, 2), 1);
}

TEST_F(ApdaHighLow, TeamsWithoutASchoolMayMeet) {
  standings(2);
  pair();
  EXPECT_EQ(meetings(), (Debates{{1, 2}}));
  reset();
  standings(2);
  school(1, 401);
  school(2, 401);
  pair();
  EXPECT_TRUE(meetings().empty());
}

struct ApdaPresets : PairingFixture {
  void teams(const std::vector<int>& seeds) {
    standings(static_cast<int>(seeds.size()));
    for (std::size_t i = 0; i < seeds.size(); ++i) {
      const int team = static_cast<int>(i + 1);
      t.TeamRating[team] = static_cast<Int>(seeds[i]);
      t.TeamCode[team] = Left("T" + std::to_string(team), 8);
    }
  }
  ApdaPresetResult run(bool erase = true) { return PairApdaPresets(t, dialogs, 1, 2, erase); }
  int opp(int team) const { return t.Opponent(team, 2); }
};

TEST_F(ApdaPresets, FullSeedsMeetTeamsWithoutSeedAndHalfMeetFree) {
  teams({1, 1, 2, 2, 3, 3, 0, 5});
  const auto res = run();
  ASSERT_TRUE(res.paired);
  EXPECT_EQ(res.lines.size(), 4u);
  for (int team = 1; team <= 8; ++team) {
    ASSERT_GT(opp(team), 0) << team;
    EXPECT_EQ(ApdaSeedClass(t, team) + ApdaSeedClass(t, opp(team)), 5) << team;
    EXPECT_EQ(t.DebateSide(team, 2) + t.DebateSide(opp(team), 2), 3) << team;
  }
  // A full seed is reached first and named first.
  EXPECT_NE(res.lines[0].find(" (Full) vs. "), std::string::npos) << res.lines[0];
  EXPECT_EQ(res.lines[0].substr(res.lines[0].size() - 7), " (None)") << res.lines[0];
  EXPECT_TRUE(dialogs.messages.empty());
}

TEST_F(ApdaPresets, OddTeamIsListedWithoutOpponent) {
  teams({1, 2, 3});
  school(1, 401);
  school(3, 401);
  // Team 1 (full) may not meet team 3 (same school): 1-2, and 3 stays over.
  const auto res = run();
  ASSERT_TRUE(res.paired);
  EXPECT_EQ(opp(1), 2);
  EXPECT_EQ(opp(3), 0);
  EXPECT_EQ(t.DebateSide(3, 2), 0);
  EXPECT_EQ(res.lines, (std::vector<std::string>{"T1 (Full) vs. T2 (Half)", "T3 (Free) vs.  (None)"}));
}

TEST_F(ApdaPresets, AfterTheLastFailedAttemptNothingIsPairedAndTheOperatorIsTold) {
  dialogs.messagesAllowed = 1;
  teams({1, 1, 4, 4});
  for (int team = 1; team <= 4; ++team) school(team, 401);
  const auto res = run();
  EXPECT_FALSE(res.paired);
  EXPECT_EQ(res.attempts, kApdaPresetAttempts);
  EXPECT_TRUE(res.lines.empty());
  for (int team = 1; team <= 4; ++team) EXPECT_EQ(opp(team), 0);
  ASSERT_EQ(dialogs.messages.size(), 1u);
  EXPECT_EQ(dialogs.messages[0].text, ApdaPresetFailureMessage(2));
}

TEST_F(ApdaPresets, EachAttemptDrawsANewOrder) {
  // Teams 1 and 2 (full) may not meet, nor 2 and 3: one order of four
  // (1, 2, 3, 4) leaves two teams over. A repeated order would fail all ten
  // attempts; a new draw each time succeeds.
  int retried = 0;
  for (std::uint32_t s = 1; s <= 40; ++s) {
    reset();
    teams({1, 1, 4, 4});
    block(1, 2);
    block(2, 3);
    t.rng.seed(s);
    const auto res = run();
    ASSERT_TRUE(res.paired) << "seed " << s;
    if (res.attempts > 1) ++retried;
  }
  EXPECT_GT(retried, 0);
}

TEST_F(ApdaPresets, LeaveKeepsTeamsThatAlreadyDebate) {
  teams({1, 2, 3, 4});
  met(1, 2, 2);
  const auto res = run(false);
  ASSERT_TRUE(res.paired);
  EXPECT_EQ(res.listed, (std::vector<int>{3, 4}));
  EXPECT_EQ(opp(1), 2);
  EXPECT_EQ(opp(3), 4);
}

}  // namespace
}  // namespace kalv::test

namespace kalv::test {
namespace {

TEST_F(PairingFixture, ApdaEraseClearsTheRoundOfTheWholeDivisionButKeepsByes) {
  standings(3);
  t.StopScheduling[2] = 1;
  t.TeamDivision[3] = 2;
  for (int team = 1; team <= 3; ++team) {
    t.Opponent(team, 2) = 9;
    t.DebateSide(team, 2) = 1;
    t.DebateRoom(team, 2) = 4;
    t.PullFlag(team, 2) = 1;
    t.BallotJudge(team, 2, 3) = 7;
    t.Speaker2Points(team, 2, 1) = 27.5f;
    t.RoundOutcome(team, 2) = 1;
  }
  EraseApdaRound(t, 1, 2);
  for (int team : {1, 2}) {
    EXPECT_EQ(t.Opponent(team, 2) + t.DebateSide(team, 2) + t.DebateRoom(team, 2) + t.PullFlag(team, 2) +
                  t.BallotJudge(team, 2, 3),
              0)
        << team;
    EXPECT_EQ(t.Speaker2Points(team, 2, 1), 0.0f) << team;
    EXPECT_EQ(t.RoundOutcome(team, 2), 1) << team;
  }
  EXPECT_EQ(t.Opponent(3, 2), 9);
  EXPECT_EQ(t.BallotJudge(3, 2, 3), 7);
}

}  // namespace
}  // namespace kalv::test
