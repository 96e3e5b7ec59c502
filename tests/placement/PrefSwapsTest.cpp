// The swap optimiser of the nine-point display: which exchanges of slot-1
// judges it makes, and what it saves.

#include <functional>
#include <vector>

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

// Round 3, three judges a debate: debate 1-2 of a six-category division
// holds judges 1, 3 and 4, debate 3-4 of a nine-point division judges 2, 5
// and 6. Exchanging judges 1 and 2 lowers the values, so the nine-point
// optimiser makes it unless the rules of debate 1-2's own division forbid
// judge 2 there: a strike on its scale (6), its geography, its eligibility.
// The nine-point division has no geography rule of its own.
TEST_F(PrefSwapsTest, AnExchangeKeepsTheRulesOfEachDebatesOwnDivision) {
  struct Case {
    const char* what;
    int team1Judge2;  // team 1's value for judge 2
    std::function<void(Tournament&)> also;
    bool exchanged;
  } cases[] = {
      {"a value of 5", 5, [](Tournament&) {}, true},
      {"a strike on the six-category scale", 6, [](Tournament&) {}, false},
      {"a judge of team 1's region", 5,
       [](Tournament& x) {
         x.SchoolRegion[1] = 1;
         x.SchoolRegion[2] = 2;
         x.JudgeRegion[2] = 1;
       },
       false},
      {"a judge of team 1's region, geography of the other division only", 5,
       [](Tournament& x) {
         x.SchoolRegion[3] = 1;
         x.SchoolRegion[4] = 2;
         x.JudgeRegion[1] = 1;
       },
       true},
      {"a judge the division may not have", 5, [](Tournament& x) { x.DivisionEligibility(2, 1) = 0; }, false},
  };
  for (const Case& c : cases) {
    test::PlacementScreenFixture::SetUp();
    setFormat('1', 3);
    t.TournLines[15] = "2300";
    t.DivisionCount = 2;
    for (int n = 1; n <= 4; ++n) team(n, 400 + n, n <= 2 ? 1 : 2);
    debate(3, 1, 2);
    debate(3, 3, 4);
    for (int j = 1; j <= 6; ++j) judge(j);
    for (int n = 1; n <= 4; ++n)
      for (int j = 1; j <= 6; ++j) t.TeamJudgePref(n, j) = 1;
    const int firstPanel[] = {1, 3, 4}, secondPanel[] = {2, 5, 6};
    for (int s = 1; s <= 3; ++s) {
      judgeDebate(3, 1, firstPanel[s - 1], s);
      judgeDebate(3, 3, secondPanel[s - 1], s);
    }
    t.TeamJudgePref(1, 2) = static_cast<Int>(c.team1Judge2);
    t.TeamJudgePref(1, 1) = 5;
    t.TeamJudgePref(2, 2) = 1, t.TeamJudgePref(2, 1) = 5, t.TeamJudgePref(2, 3) = 3, t.TeamJudgePref(2, 4) = 3;
    t.TeamJudgePref(3, 2) = t.TeamJudgePref(4, 2) = 8;
    c.also(t);
    OptimizeDisplayRound(t, 2, 3);
    EXPECT_EQ(judgeOf(1, 3) == 2, c.exchanged) << c.what;
    EXPECT_EQ(judgeOf(3, 3) == 1, c.exchanged) << c.what;
  }
}

// A debate whose ballot is entered gives no judge and takes none: the
// ballot may stand in either team's record or in both, on either debate of
// the exchange; with none entered the exchange is made.
TEST_F(PrefSwapsTest, ADebateWhoseBallotIsEnteredKeepsItsJudge) {
  struct Case {
    const char* what;
    std::vector<int> teams;  // whose record holds the ballot of round 2
  };
  const Case cases[] = {
      {"nothing entered", {}},
      {"1-2, in both records", {1, 2}},
      {"1-2, in the first team's record", {1}},
      {"1-2, in the second team's record", {2}},
      {"3-4, in the first team's record", {3}},
      {"3-4, in the second team's record", {4}},
  };
  for (const Case& c : cases) {
    SetUp();
    values(5, 5, 2, 2, 2, 3, 5, 4);
    for (int team : c.teams) t.BallotDecision(team, 2, 1) = static_cast<Int>(team % 2 == 1 ? 1 : 2);
    BuildSwapEligibility(t, 2, kNinePointSwaps);
    OptimizeJudgeSwaps(t, 2);
    EXPECT_EQ(swapped(), c.teams.empty()) << c.what;
    EXPECT_EQ(judgeOf(1, 2), judgeOf(2, 2)) << c.what;
    EXPECT_EQ(judgeOf(3, 2), judgeOf(4, 2)) << c.what;
  }
}

}  // namespace
}  // namespace kalv::displays
