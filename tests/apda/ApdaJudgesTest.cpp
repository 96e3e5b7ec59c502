// APDA judge placement: need values, the pools and the order of debates.

#include <gtest/gtest.h>

#include "../pairing/PairingFixture.h"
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
  for (const Case& c : cases) EXPECT_EQ(ApdaNeedValue(c.owed, c.judged, c.left), c.value) << c.owed << c.judged << c.left;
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

TEST_F(ApdaJudges, AJudgeTheTeamStruckIsNotPlaced) {
  for (int j = 2; j <= 4; ++j) t.JudgeStop[j] = 1;
  t.TeamJudgePref(3, 1) = 6;  // team 3 struck judge 1
  PlaceApdaJudges(t, 1, 1, false);
  EXPECT_EQ(judgeOf(1), 1);
  EXPECT_EQ(judgeOf(3), 0);
}

}  // namespace
}  // namespace kalv::test
