// The swap optimiser of the nine-point display: which exchanges of slot-1
// judges it makes, and what it saves.

#include "PlacementScreenFixture.h"
#include "data/RecordFile.h"
#include "data/Records.h"
#include "placement/NinePointDisplay.h"
#include "placement/PrefSwaps.h"

namespace kalv::displays {
namespace {

// Debate 1-2 has judge A (1), debate 3-4 judge B (2), in round 2.
struct PrefSwapsTest : test::PlacementScreenFixture {
  void SetUp() override {
    PlacementScreenFixture::SetUp();
    setSystem('3');
    pairRound(2, 2);
    judge(1);
    judge(2);
    judgeDebate(2, 1, 1);
    judgeDebate(2, 3, 2);
    for (int team = 1; team <= 6; ++team) openData(t, kPResultFile).write(team, std::string(550, 'x'));
  }
  bool saved(int team) { return openData(t, kPResultFile).read(team) != std::string(550, 'x'); }
  // Values of teams 1, 2 for A and B, and of teams 3, 4 for A and B.
  void values(int a1, int a2, int b1, int b2, int a3, int a4, int b3, int b4) {
    auto set = [&](int team, int j, int v) { t.TeamJudgePref(team, j) = static_cast<Int>(v); };
    set(1, 1, a1), set(2, 1, a2), set(1, 2, b1), set(2, 2, b2);
    set(3, 1, a3), set(4, 1, a4), set(3, 2, b3), set(4, 2, b4);
  }
  bool swapped() { return judgeOf(1, 2) == 2 && judgeOf(2, 2) == 2 && judgeOf(3, 2) == 1 && judgeOf(4, 2) == 1; }
};

TEST_F(PrefSwapsTest, ExchangesOnlyWhenBothDebatesStayCloseAndNeitherGetsWorse) {
  struct Case {
    const char* what;
    int v[8];
    bool swap;
  } cases[] = {
      // 5 5 / 5 4 become 2 2 / 2 3: gain 10.
      {"the better pool", {5, 5, 2, 2, 2, 3, 5, 4}, true},
      {"one debate left at 1 and 3", {5, 5, 1, 3, 3, 3, 4, 4}, false},
      {"the other debate worse", {5, 5, 1, 1, 3, 3, 2, 2}, false},
      {"no gain", {2, 2, 2, 2, 2, 2, 2, 2}, false},
      {"a strike in the other debate", {5, 5, 2, 2, 9, 3, 5, 4}, false},
  };
  for (const Case& c : cases) {
    judgeDebate(2, 1, 1);
    judgeDebate(2, 3, 2);
    values(c.v[0], c.v[1], c.v[2], c.v[3], c.v[4], c.v[5], c.v[6], c.v[7]);
    BuildSwapEligibility(t, 2, kNinePointSwaps);
    OptimizeJudgeSwaps(t, 2);
    EXPECT_EQ(swapped(), c.swap) << c.what;
  }
}

TEST_F(PrefSwapsTest, AJudgeWhoHeardATeamInSlotOneIsNotExchangedToIt) {
  values(5, 5, 2, 2, 2, 3, 5, 4);
  t.BallotJudge(3, 1, 1) = 1;  // A heard team 3 in round 1
  BuildSwapEligibility(t, 2, kNinePointSwaps);
  OptimizeJudgeSwaps(t, 2);
  EXPECT_FALSE(swapped());
}

TEST_F(PrefSwapsTest, TheRoundIsSavedEvenWithoutAnExchange) {
  values(2, 2, 5, 5, 5, 5, 2, 2);
  OptimizeDisplayRound(t, 1, 2);
  EXPECT_FALSE(swapped());
  for (int team = 1; team <= 4; ++team) EXPECT_TRUE(saved(team)) << team;
}

TEST_F(PrefSwapsTest, AnExchangeWithAnotherDivisionSavesThatDebateToo) {
  team(5, 0, 2);
  team(6, 0, 2);
  debate(2, 5, 6);
  judgeDebate(2, 3, 0);
  judgeDebate(2, 5, 2);  // judge B now hears division 2's debate 5-6
  auto set = [&](int team, int j, int v) { t.TeamJudgePref(team, j) = static_cast<Int>(v); };
  set(1, 1, 5), set(2, 1, 5), set(1, 2, 2), set(2, 2, 2);
  set(5, 1, 2), set(6, 1, 3), set(5, 2, 5), set(6, 2, 4);
  OptimizeDisplayRound(t, 1, 2);
  EXPECT_EQ(judgeOf(1, 2), 2);
  EXPECT_EQ(judgeOf(5, 2), 1);
  EXPECT_EQ(judgeOf(6, 2), 1);
  EXPECT_TRUE(saved(5));
  EXPECT_TRUE(saved(6));
}

}  // namespace
}  // namespace kalv::displays
