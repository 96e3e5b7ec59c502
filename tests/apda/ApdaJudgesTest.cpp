// APDA judge placement: need values, the pools and the order of debates.

#include <gtest/gtest.h>

#include "../pairing/PairingFixture.h"
#include "data/UnnamedNumbers.h"
#include "placement/ApdaJudges.h"

namespace kalv::test {
namespace {

TEST(ApdaNeed, OwedAgainstRoundsLeft) {
  struct Case {
    int owed, judged, left, value;
  };
  const Case cases[] = {
      {3, 1, 4, 949},
      {2, 1, 1, 899},
      {2, 0, 0, 799},  // no round left after the last preliminary round: counts the round placed
  };
  for (const Case& c : cases)
    EXPECT_EQ(ApdaNeedValue(c.owed, c.judged, c.left), c.value) << c.owed << c.judged << c.left;
}

struct ApdaJudges : PairingFixture {
  void SetUp() override {
    PairingFixture::SetUp();
    standings(4);
    plan("PPLLLLLLL");
    t.CurrentRound = 1;
    t.PrelimJudges = 1;
    t.MaxTeam = 4;
    t.MaxJudge = 4;
    met(1, 2, 1);
    met(3, 4, 1);
    t.DebateSide(1, 1) = t.DebateSide(3, 1) = 1;
    t.DebateSide(2, 1) = t.DebateSide(4, 1) = 2;
    for (int j = 1; j <= 4; ++j) {
      t.JudgeName[j] = Left("Judge " + std::to_string(j), 24);
      t.JudgeCommitment(j, 1) = 1;
      t.DivisionEligibility(j, 1) = 1;
      t.PrelimAvailability(j, 1) = 1;
    }
  }
  int judgeOf(int team) const { return t.BallotJudge(team, 1, 1); }
  // Judges 1..owed.size() who may judge round 1 only, judge j owing owed[j - 1]
  // rounds: with one round left the more owed, the more needed.
  void judges(const std::vector<int>& owed, const std::vector<int>& ratings = {}) {
    t.MaxJudge = static_cast<Int>(owed.size());
    for (int j = 1; j <= t.MaxJudge; ++j) {
      const auto i = static_cast<std::size_t>(j - 1);
      t.JudgeName[j] = Left("Judge " + std::to_string(j), 24);
      t.JudgeCommitment(j, 1) = static_cast<Int>(owed[i]);
      t.JudgeRating[j] = static_cast<Int>(i < ratings.size() ? ratings[i] : 0);
      t.DivisionEligibility(j, 1) = 1;
      t.PrelimAvailability(j, 1) = 1;
    }
  }
  std::vector<int> panelOf(int team) const {
    return {t.BallotJudge(team, 1, 1), t.BallotJudge(team, 1, 2), t.BallotJudge(team, 1, 3)};
  }
};

TEST_F(ApdaJudges, BestSeedFirstRatingBeforeNeedAndNoJudgeOfTheTeamsSchool) {
  t.TeamRating[1] = 1;  // debate 1-2 has a full seed: served first
  const int rating[] = {0, 2, 1, 3, 1};
  for (int j = 1; j <= 4; ++j) t.JudgeRating[j] = static_cast<Int>(rating[j]);
  school(1, 401);
  t.JudgeSchool[4] = 401;  // judge 4 (rated 1) may not hear team 1
  for (std::uint32_t s = 1; s <= 8; ++s) {
    t.rng.seed(s);
    t.BallotJudge.fill(0);
    PlaceApdaJudges(t, 1, 1, false);
    EXPECT_EQ(judgeOf(1), 2) << "seed " << s;
    EXPECT_EQ(judgeOf(2), 2);
    EXPECT_EQ(judgeOf(3), 4);
    EXPECT_EQ(judgeOf(4), 4);
  }
}

// Judge 1, owing one round, sat on the round-1 debate of teams 1 and 2.
// Placing round 2 (3 v 4, judge 2 the only other judge, owing one round
// too), the round judged counts where the debate is one of round 1: held,
// also when team 1 (first-listed) was deleted since; not held against team
// 1 deleted since, it counts nothing.
TEST_F(ApdaJudges, ARoundJudgedIsADebateOfTheRound) {
  struct Case {
    const char* what;
    bool held, deleted;
    int placed;  // the judge of 3 v 4 in round 2
  };
  const Case cases[] = {
      {"held", true, false, 2},
      {"held, the first-listed team deleted since", true, true, 2},
      {"not held, the first-listed team deleted since", false, true, 1},
  };
  for (const Case& c : cases) {
    SetUp();
    judges({1, 1});
    for (int j = 1; j <= 2; ++j) t.PrelimAvailability(j, 2) = 1;
    t.JudgeRating[1] = 1;  // judge 1 first wherever he still owes a round
    t.JudgeRating[2] = 2;
    t.BallotJudge(1, 1, 1) = t.BallotJudge(2, 1, 1) = 1;
    if (c.held) {
      t.BallotDecision(1, 1, 1) = 1;
      t.BallotDecision(2, 1, 1) = 2;
    }
    if (c.deleted) {
      t.TeamName[1] = "";
      ForgetTeamRounds(t, 1);
    }
    met(3, 4, 2);
    t.DebateSide(3, 2) = 1;
    t.DebateSide(4, 2) = 2;
    PlaceApdaJudges(t, 1, 2, false);
    EXPECT_EQ(t.BallotJudge(3, 2, 1), c.placed) << c.what;
  }
}

TEST_F(ApdaJudges, AJudgeTheTeamStruckIsNotPlaced) {
  for (int j = 2; j <= 4; ++j) t.JudgeStop[j] = 1;
  t.TeamJudgePref(3, 1) = 6;  // team 3 struck judge 1
  PlaceApdaJudges(t, 1, 1, false);
  EXPECT_EQ(judgeOf(1), 1);
  EXPECT_EQ(judgeOf(3), 0);
}

// Two debates to fill: the five most needed judges (2 + 3) form the
// primary pool, judge 6 the reserve. Debate 1-2 (a full seed) is served
// first, every slot of it before the next debate.
TEST_F(ApdaJudges, PoolsRatingAndPanels) {
  struct Case {
    const char* what;
    int judgesPerDebate;
    std::vector<int> ratings;
    std::vector<int> first, second;  // panels of debates 1-2 and 3-4
  };
  const std::vector<Case> cases = {
      {"three a debate: 1-2 takes 1, 2, 3; 3-4 takes 4, 5 and then the reserve's 6", 3, {}, {1, 2, 3}, {4, 5, 6}},
      {"rating before need in the pool: 5 (rated 2) before 1 (rated 3); 6 rated 1 stays in the reserve",
       1,
       {3, 3, 3, 3, 2, 1},
       {5, 0, 0},
       {1, 0, 0}},
  };
  for (const Case& c : cases) {
    t.BallotJudge.fill(0);
    t.TeamRating[1] = 1;
    t.PrelimJudges = static_cast<Int>(c.judgesPerDebate);
    judges({6, 5, 4, 3, 2, 1}, c.ratings);
    PlaceApdaJudges(t, 1, 1, false);
    EXPECT_EQ(panelOf(1), c.first) << c.what;
    EXPECT_EQ(panelOf(2), c.first) << c.what;
    EXPECT_EQ(panelOf(3), c.second) << c.what;
    EXPECT_EQ(panelOf(4), c.second) << c.what;
  }
}

// Debate 1-2 already has judge 2 and every debate a room. "Leave" keeps
// both and fills 3-4 with the most needed free judge; "ERASE" clears the
// round's judges and rooms and places again, the seeded debate first. Once
// the ballot of 1-2 is entered, "ERASE" leaves its judge where he is (and
// gives 3-4 the most needed judge); with no judge on it, it stays without.
TEST_F(ApdaJudges, EraseAgainstLeave) {
  struct Case {
    bool erase, entered;
    int placed, judge12, judge34, room;
  };
  for (const Case& c : {Case{false, false, 2, 2, 1, 7}, Case{true, false, 2, 1, 2, 0}, Case{true, true, 2, 2, 1, 0},
                        Case{true, true, 0, 0, 1, 0}}) {
    t.BallotJudge.fill(0);
    t.BallotDecision.fill(0);
    t.BallotJudge(1, 1, 1) = t.BallotJudge(2, 1, 1) = static_cast<Int>(c.placed);
    if (c.entered) {
      t.BallotDecision(1, 1, 1) = 1;
      t.BallotDecision(2, 1, 1) = 2;
    }
    for (int team = 1; team <= 4; ++team) t.DebateRoom(team, 1) = 7;
    t.TeamRating[1] = 1;
    judges({4, 3, 2, 1});
    const std::string what = std::to_string(c.erase) + std::to_string(c.entered) + std::to_string(c.placed);
    PlaceApdaJudges(t, 1, 1, c.erase);
    EXPECT_EQ(judgeOf(1), c.judge12) << what;
    EXPECT_EQ(judgeOf(2), c.judge12) << what;
    EXPECT_EQ(judgeOf(3), c.judge34) << what;
    EXPECT_EQ(t.DebateRoom(3, 1), c.room) << what;
  }
}

}  // namespace
}  // namespace kalv::test
