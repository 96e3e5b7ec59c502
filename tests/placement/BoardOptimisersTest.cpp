// The board's passes for judges who still owe rounds, on hand-made rounds
// with panels of one, two and three: the seats for judges committed to
// every round, the district swaps, the power-match and preset optimisers,
// NDT Assign and the "Lost Rds" count.

#include <functional>

#include "BoardFixture.h"
#include "PlacementInvariants.h"
#include "placement/BoardNdt.h"
#include "placement/BoardOptimisers.h"
#include "placement/BoardPasses.h"
#include "placement/BoardRound.h"

namespace kalv::board {
namespace {

struct BoardOptimisers : test::BoardFixture {
  std::array<int, 3> panelOf(int a, int r) { return {judgeOf(a, r, 1), judgeOf(a, r, 2), judgeOf(a, r, 3)}; }
};

// --- Find Place for Full Commitment Judges

TEST_F(BoardOptimisers, FullCommitmentFitCoversEveryTeamWithoutRegions) {
  pairRound(3, 2, 401);
  team(5, 405);
  team(6, 406, 2);  // another division
  debate(1, 3, 5);
  judge(1, 0, 8, 3);  // region 3, no school
  judge(2, 402);
  judge(3);
  t.JudgeStop[3] = 1;
  region(401, 3);
  region(402, 5);
  judgeDebate(1, 3, 1, 2);  // judge 1 sat in slot 2 of team 3's round-1 debate
  t.TeamJudgePref(4, 1) = 6;
  BuildFullCommitmentFit(t, 3);
  const int expected[][7] = {
      // team:      1  2  3  4  5  6
      {0, 1, 1, 0, 0, 0, 1},  // judge 1: heard 3 and 5 in round 1, struck by 4
      {0, 1, 0, 1, 1, 1, 1},  // judge 2: the school of team 2
      {0, 0, 0, 0, 0, 0, 0},  // judge 3: stopped
  };
  for (int j = 1; j <= 3; ++j)
    for (int team = 1; team <= 6; ++team)
      EXPECT_EQ(t.JudgeTeamFit(j, team), expected[j - 1][team]) << "judge " << j << " team " << team;
}

TEST_F(BoardOptimisers, FullCommitmentJudgeTakesTheEmptySlotWithTheLowestSum) {
  pairRound(3, 3);
  judge(1, 0, 8);  // owed a seat: committed to every round
  judge(2);
  judgeDebate(3, 1, 2);  // judge 2 sits in slot 1 of debate 1-2
  prefs(1, 2, 1, 1, 2);  // sum 3
  prefs(3, 4, 1, 1, 1);  // sum 2: the best
  prefs(5, 6, 1, 1, 3);  // two apart: not offered
  BuildJudgeEligibility(t, 1, 3);
  ASSERT_TRUE(FullCommitmentCommand(t, 1, 3));
  EXPECT_EQ(panelOf(3, 3), (std::array<int, 3>{1, 0, 0}));
  EXPECT_EQ(panelOf(1, 3), (std::array<int, 3>{2, 0, 0}));
  EXPECT_EQ(savedJudge(4, 3, 1), 1);
  expectNoJudgeTwice(3);
}

TEST_F(BoardOptimisers, FullCommitmentDisplacementByRound) {
  struct Case {
    const char* what;
    int round, committed, pa, pn;  // the owed judge 1: commitment, its preferences
    int expected;                  // the judge of the full debate 1-2 after the pass
  };
  // Debate 1-2 is full with judge 2 (committed 6), rated 2 and 2.
  const Case cases[] = {
      {"rounds 1-7: a judge committed to all rounds displaces for no loss", 3, 8, 2, 2, 1},
      {"rounds 1-7: only a judge committed to all rounds is owed", 3, 7, 1, 1, 2},
      {"rounds 1-7: never to leave the debate two apart", 3, 8, 1, 3, 2},
      {"round 8: no gain, no displacement", 8, 6, 2, 2, 2},
      {"round 8: a gain displaces", 8, 6, 1, 1, 1},
      {"round 8: a judge whose commitment is met is not owed", 8, 0, 1, 1, 2},
  };
  for (const Case& c : cases) {
    SetUp();
    setFormat('N', 1);
    pairRound(c.round, 1);
    judge(1, 0, c.committed);
    judge(2);
    judgeDebate(c.round, 1, 2);
    prefs(1, 2, 2, 2, 2);
    prefs(1, 2, 1, c.pa, c.pn);
    BuildJudgeEligibility(t, 1, c.round);
    ASSERT_TRUE(FullCommitmentCommand(t, 1, c.round)) << c.what;
    EXPECT_EQ(judgeOf(1, c.round), c.expected) << c.what;
    EXPECT_EQ(judgeOf(2, c.round), c.expected) << c.what;
    expectNoJudgeTwice(c.round);
  }
}

TEST_F(BoardOptimisers, PassesKeepToTheDivisionAndToJudgesThatMayHearIt) {
  // Round 3: debate 1-2 of division 1 and debate 3-4 of division 2, both
  // rating judge 1 (committed to every round) A+. A pass run for division 1
  // seats judge 1 on 1-2 only where it may hear it, and never touches 3-4.
  struct Pass {
    const char* name;
    std::function<bool(Tournament&)> run;
  };
  const Pass passes[] = {
      {"Place Judge 1",
       [](Tournament& x) {
         PassSettings p;
         p.category = p.limit = 1;
         return PlaceSlotCommand(x, 1, 3, p);
       }},
      {"Find Place for Full Commitment Judges", [](Tournament& x) { return FullCommitmentCommand(x, 1, 3); }},
      {"Auto Optimize Power-Match", [](Tournament& x) { return PowerMatchOptimiserCommand(x, 1, 3, false, false); }},
      {"Auto Optimize Preset", [](Tournament& x) { return PresetOptimiserCommand(x, 1, 3, false); }},
      {"NDT Assign", [](Tournament& x) { return NdtAssignCommand(x, 1, 3, NdtSettings{}); }},
  };
  struct Rule {
    const char* what;
    std::function<void()> setup;
    bool placed;
  };
  const Rule rules[] = {
      {"judge 1 fits", [] {}, true},
      {"judge 1 may not judge division 1", [&] { t.DivisionEligibility(1, 1) = 0; }, false},
      {"judge 1 sits on team 2's ballot in round 9",
       [&] {
         team(5);
         debate(9, 2, 5);
         judgeDebate(9, 2, 1);
       },
       false},
  };
  for (const Pass& pass : passes)
    for (const Rule& rule : rules) {
      SetUp();
      pairRound(3, 1);
      team(3, 0, 2);
      team(4, 0, 2);
      debate(3, 3, 4);
      judge(1, 0, 8);
      prefs(1, 2, 1, 1, 1);
      prefs(3, 4, 1, 1, 1);
      rule.setup();
      SaveBoardRound(t, 2, 3);
      const test::DivisionSnapshot other = test::SnapshotDivision(t, 2);
      BuildJudgeEligibility(t, 1, 3);
      ASSERT_TRUE(pass.run(t)) << pass.name << ", " << rule.what;
      EXPECT_EQ(panelOf(1, 3), (std::array<int, 3>{rule.placed ? 1 : 0, 0, 0})) << pass.name << ", " << rule.what;
      EXPECT_EQ(savedJudge(2, 3, 1), judgeOf(1, 3)) << pass.name << ", " << rule.what;
      const auto changed = test::CompareSnapshot(t, other);
      EXPECT_TRUE(changed.empty()) << pass.name << ", " << rule.what << test::PlacementProblemText(changed);
    }
}

// --- District Optimization

TEST_F(BoardOptimisers, DistrictSwapsIgnoreTheRegionClash) {
  setFormat('N', 1);
  pairRound(2, 2, 401);
  region(401, 3);
  region(402, 5);
  judge(1);
  judge(2, 0, 6, 3);  // from the region of team 1, whose opponent is of region 5
  prefs(1, 2, 1, 3, 3);
  prefs(1, 2, 2, 1, 1);
  prefs(3, 4, 1, 1, 1);
  prefs(3, 4, 2, 3, 3);
  for (bool district : {false, true}) {
    judgeDebate(2, 1, 1);
    judgeDebate(2, 3, 2);
    OptimizeSwapsCommand(t, 1, 2, district);
    EXPECT_EQ(judgeOf(1, 2), district ? 2 : 1);
    EXPECT_EQ(judgeOf(3, 2), district ? 1 : 2);
  }
}

// --- Auto Optimize Power-Match

TEST_F(BoardOptimisers, PowerMatchFillsSlotsPassByPass) {
  struct Case {
    int judges;
    std::array<int, 3> d1, d2;
  };
  // Judge 1 is A+ for both debates, judge 2 A+ for 1-2 and A for 3-4,
  // judge 3 A for both, judge 4 A/A+ for 1-2 and B+ for 3-4. Pass 1-1
  // seats judges 2 and 1 (the judge with fewer debates first, in the
  // debate with fewer candidates); pass 2-2 gives judge 3 the second slot
  // of 1-2; judge 4 goes to 1-2 in pass 2-1 when it has a third seat, else
  // to 3-4 in pass 3-3.
  const Case cases[] = {{2, {2, 3, 0}, {1, 4, 0}}, {3, {2, 3, 4}, {1, 0, 0}}};
  for (const Case& c : cases) {
    SetUp();
    setFormat('N', c.judges);
    pairRound(3, 2);
    for (int j = 1; j <= 4; ++j) judge(j);
    prefs(1, 2, 1, 1, 1), prefs(3, 4, 1, 1, 1);
    prefs(1, 2, 2, 1, 1), prefs(3, 4, 2, 2, 2);
    prefs(1, 2, 3, 2, 2), prefs(3, 4, 3, 2, 2);
    prefs(1, 2, 4, 2, 1), prefs(3, 4, 4, 3, 3);
    BuildJudgeEligibility(t, 1, 3);
    ASSERT_TRUE(PowerMatchOptimiserCommand(t, 1, 3, false, false));
    EXPECT_EQ(panelOf(1, 3), c.d1) << c.judges << " judges";
    EXPECT_EQ(panelOf(3, 3), c.d2) << c.judges << " judges";
    EXPECT_EQ(savedJudge(4, 3, 2), c.d2[1]);
    expectNoJudgeTwice(3);
  }
}

TEST_F(BoardOptimisers, PowerMatchLeavesOutJudgesAndDebatesByTheRules) {
  setFormat('N', 1);
  const int r = 5;
  pairRound(r, 3);  // 1-2; 3-4 forfeit mark; 5-6 both on four losses
  t.RoundOutcome(3, r) = 2;
  for (int k = 1; k <= 4; ++k) t.RoundOutcome(5, k) = t.RoundOutcome(6, k) = 2;
  team(7), team(8), team(9, 0, 2), team(10, 0, 2);
  for (int j = 1; j <= 6; ++j) judge(j);
  // Judge 1 has met its commitment of 2 on the division's panels.
  t.JudgeCommitment(1, 1) = 2;
  for (int k : {1, 2}) {
    debate(k, 7, 8);
    judgeDebate(k, 7, 1);
  }
  debate(r, 9, 10);
  judgeDebate(r, 9, 2);  // judge 2 sits in another division's debate of the round
  for (int a : {1, 3, 5})
    for (int j = 1; j <= 6; ++j) prefs(a, a + 1, j, 1, 1);
  prefs(1, 2, 3, 4, 1);  // B: eligible, but in no pass
  prefs(5, 6, 3, 4, 1);
  prefs(1, 2, 4, 1, 5);  // C+: not eligible
  prefs(5, 6, 4, 1, 5);
  prefs(1, 2, 5, 5, 5);  // judge 5 fits only 5-6
  prefs(5, 6, 6, 6, 6);  // judge 6 fits only 1-2
  for (bool inIt : {true, false}) {
    for (int a : {1, 3, 5}) judgeDebate(r, a, 0);
    BuildJudgeEligibility(t, 1, r);
    ASSERT_TRUE(PowerMatchOptimiserCommand(t, 1, r, inIt, false));
    EXPECT_EQ(judgeOf(1, r), 6) << inIt;
    EXPECT_EQ(judgeOf(3, r), 0) << inIt;
    EXPECT_EQ(judgeOf(5, r), inIt ? 0 : 5) << inIt;
    EXPECT_EQ(judgeOf(9, r), 2);
    expectNoJudgeTwice(r);
  }
}

TEST_F(BoardOptimisers, PowerMatchJudgeAboveCommitmentByRound) {
  // Judge 1, committed to 2 rounds, has judged 3: its commitment is met, and
  // no round seats it again (the board's fit leaves it out as well).
  for (int r : {7, 8}) {
    SetUp();
    setFormat('N', 1);
    pairRound(r, 1);
    team(3), team(4);
    judge(1, 0, 2);
    for (int k : {1, 2, 3}) {
      debate(k, 3, 4);
      judgeDebate(k, 3, 1);
    }
    prefs(1, 2, 1, 1, 1);
    BuildJudgeEligibility(t, 1, r);
    OptimizePowerMatchPanels(t, 1, r, false, false);
    EXPECT_EQ(judgeOf(1, r), 0) << "round " << r;
  }
}

TEST_F(BoardOptimisers, PowerMatchStaffsEveryDebateOfAFourHundredTeamDivision) {
  pairRound(3, 200);
  for (int j = 1; j <= 400; ++j) judge(j);
  BuildJudgeEligibility(t, 1, 3);
  ASSERT_TRUE(PowerMatchOptimiserCommand(t, 1, 3, false, true));
  // 400 judges fill slots 1 and 2 of the 200 debates.
  for (int a = 1; a <= 400; a += 2) {
    EXPECT_NE(judgeOf(a, 3, 1), 0) << a;
    EXPECT_NE(judgeOf(a, 3, 2), 0) << a;
  }
  EXPECT_EQ(CountNeedAndHave(t, 3).need, 200);
  expectNoJudgeTwice(3);
}

// --- Auto Optimize Preset

TEST_F(BoardOptimisers, PresetStagesFillSlotsInMarkOrder) {
  struct Case {
    const char* what;
    std::function<void()> change;
    std::array<int, 3> panel;
  };
  const Case cases[] = {
      {"an unmarked judge fits stage 1 as an A+", [] {}, {1, 3, 4}},
      {"the A+ judge when the unmarked one is struck", [&] { t.TeamJudgePref(1, 1) = 6; }, {2, 3, 4}},
      {"the A/A+ judge of stage 4 when no B+ judge is left",
       [&] {
         t.TeamJudgePref(1, 1) = 6;
         t.TeamJudgePref(2, 4) = 6;
       },
       {2, 3, 6}},
  };
  for (const Case& c : cases) {
    SetUp();
    pairRound(1, 1);
    for (int j = 1; j <= 6; ++j) judge(j);
    prefs(1, 2, 2, 1, 1);
    prefs(1, 2, 3, 2, 2);
    prefs(1, 2, 4, 3, 3);
    prefs(1, 2, 5, 5, 1);  // C+: never placed
    prefs(1, 2, 6, 2, 1);
    c.change();
    BuildJudgeEligibility(t, 1, 1);
    ASSERT_TRUE(PresetOptimiserCommand(t, 1, 1, false)) << c.what;
    EXPECT_EQ(panelOf(1, 1), c.panel) << c.what;
    EXPECT_EQ(savedJudge(2, 1, 3), c.panel[2]) << c.what;
  }
}

TEST_F(BoardOptimisers, PresetTakesClassOneFirstAndNoJudgeWhoHeardATeam) {
  // Judge 1 sat on team 1's debate in round k; judge 2 is gone.
  auto heardTeamOne = [&](int k) {
    team(3);
    debate(k, 1, 3);
    judgeDebate(k, 1, 1);
    t.JudgeName[2] = "";
  };
  struct Case {
    const char* what;
    int round;
    std::function<void()> setup;
    int expected;
  };
  const Case cases[] = {
      {"judge 1 owes 3 rounds, available in 2 of them: class 2 after judge 2", 7,
       [&] {
         t.JudgeCommitment(1, 1) = 3;
         t.JudgeCommitment(2, 1) = 1;
         for (int k = 1; k <= 6; ++k) t.PrelimAvailability(1, k) = 0;
       },
       2},
      {"judge 1 heard team 1 in round 1: not in round 2", 2, [&] { heardTeamOne(1); }, 0},
      {"judge 1 sits on team 1's ballot in round 2: not in round 1 either", 1, [&] { heardTeamOne(2); }, 0},
  };
  for (const Case& c : cases) {
    SetUp();
    setFormat('N', 1);
    pairRound(c.round, 1);
    judge(1);
    judge(2);
    prefs(1, 2, 1, 1, 1);
    prefs(1, 2, 2, 1, 1);
    c.setup();
    BuildJudgeEligibility(t, 1, c.round);
    OptimizePresetPanels(t, 1, c.round, false);
    EXPECT_EQ(judgeOf(1, c.round), c.expected) << c.what;
  }
}

// --- NDT Assign and "Lost Rds"

TEST_F(BoardOptimisers, NdtAssignTakesTheBestPairTheStopLevelAllows) {
  struct Case {
    const char* what;
    int stop;  // the stop level
    std::function<void()> setup;
    int debate;  // first-listed team of the debate judge 1 goes to, 0 none
  };
  // Judge 1: debate 1-2 rates it 1 and 2, debate 3-4 rates it 3 and 3.
  const Case cases[] = {
      {"3 3 comes before 1 2", 3, [] {}, 3},
      {"stop at 2 2 leaves 3 3 out", 2, [] {}, 1},
      {"stop at 1 1: only 1 1", 1, [] {}, 0},
      {"stop at 1 1 with a 1 1 debate", 1, [&] { prefs(1, 2, 1, 1, 1); }, 1},
      {"the school of team 4", 3, [&] { t.JudgeSchool[1] = 404; }, 1},
      {"heard team 3 in round 1", 3,
       [&] {
         team(5);
         debate(1, 3, 5);
         judgeDebate(1, 3, 1);
       },
       1},
      {"another division's debate is never filled", 3, [&] { t.TeamDivision[3] = t.TeamDivision[4] = 2; }, 1},
  };
  for (const Case& c : cases) {
    SetUp();
    setFormat('5', 1);
    pairRound(2, 2, 401);
    judge(1);
    prefs(1, 2, 1, 1, 2);
    prefs(3, 4, 1, 3, 3);
    c.setup();
    NdtSettings s;
    s.stopLevel = c.stop;
    ASSERT_TRUE(NdtAssignCommand(t, 1, 2, s)) << c.what;
    EXPECT_EQ(judgeOf(1, 2), c.debate == 1 ? 1 : 0) << c.what;
    EXPECT_EQ(judgeOf(3, 2), c.debate == 3 ? 1 : 0) << c.what;
    if (c.debate) EXPECT_EQ(savedJudge(c.debate + 1, 2, 1), 1) << c.what;
  }
  EXPECT_EQ(NdtStopLevel(1), 3);
  EXPECT_EQ(NdtStopLevel(4), 1);
}

TEST_F(BoardOptimisers, NdtAssignFillsOnlyTheSeatsOfAPanel) {
  setFormat('5', 2);
  pairRound(2, 1);
  for (int j = 1; j <= 3; ++j) judge(j), prefs(1, 2, j, 1, 1);
  NdtSettings s;
  ASSERT_TRUE(NdtAssignCommand(t, 1, 2, s));
  EXPECT_NE(judgeOf(1, 2, 1), 0);
  EXPECT_NE(judgeOf(1, 2, 2), 0);
  EXPECT_EQ(judgeOf(1, 2, 3), 0);
  expectNoJudgeTwice(2);
}

TEST_F(BoardOptimisers, NdtAssignCutsTheListToTheOpenSlotsPlusTen) {
  // One open slot: the list keeps 11 judges. Judges 1-11 owe all eight
  // rounds (100 percent) but the teams struck them; judge 12 owes 4 (50
  // percent) and is A+ for both.
  for (bool release : {false, true}) {
    SetUp();
    setFormat('5', 1);
    pairRound(1, 1);
    for (int j = 1; j <= 12; ++j) judge(j, 0, j <= 11 ? 8 : 4), prefs(1, 2, j, 6, 6);
    prefs(1, 2, 12, 1, 1);
    NdtSettings s;
    s.releasePercent = release;
    ASSERT_TRUE(NdtAssignCommand(t, 1, 1, s));
    EXPECT_EQ(judgeOf(1, 1), release ? 12 : 0) << release;
  }
}

TEST_F(BoardOptimisers, NdtAssignComparesPercentsAsNumbers) {
  // Round 7: judge 2 owes 2 rounds over rounds 7 and 8 (100 percent);
  // judge 1 owes 18 and is available in round 7 only (1800 percent).
  setFormat('5', 1);
  pairRound(7, 1);
  judge(1, 0, 9);
  t.JudgeCommitment(1, 2) = 9;
  t.PrelimAvailability(1, 8) = 0;
  judge(2, 0, 2);
  prefs(1, 2, 1, 1, 1);
  prefs(1, 2, 2, 1, 1);
  NdtSettings s;
  ASSERT_TRUE(NdtAssignCommand(t, 1, 7, s));
  EXPECT_EQ(judgeOf(1, 7), 1);
}

TEST_F(BoardOptimisers, NdtScopeCountsLossesAsTheBoardDoes) {
  // Before round 2 team 1 had a bye (a win) and team 2 lost to team 3.
  setFormat('5', 1);
  pairRound(2, 1);
  team(3);
  t.RoundOutcome(1, 1) = 1;
  debate(1, 2, 3);
  t.BallotDecision(2, 1, 1) = 2;
  t.BallotDecision(3, 1, 1) = 1;
  judge(1);
  prefs(1, 2, 1, 1, 1);
  struct Case {
    Bracket scope;
    int expected;
  };
  for (const Case& c : {Case{Bracket::L2, 0}, Case{Bracket::L0, 1}}) {
    NdtSettings s;
    s.scope = c.scope;
    ASSERT_TRUE(NdtAssignCommand(t, 1, 2, s));
    EXPECT_EQ(judgeOf(1, 2), c.expected);
  }
}

TEST_F(BoardOptimisers, LostRoundsCountJudgesOwingAllTheirLaterRounds) {
  // Judge 1 owes 4 rounds and is available in four rounds after the round.
  struct Case {
    int round;
    bool seated;
    int lost;
  };
  const Case cases[] = {{1, false, 1}, {2, false, 0}, {1, true, 0}};
  for (const Case& c : cases) {
    SetUp();
    pairRound(c.round, 1);
    judge(1, 0, 4);
    for (int k = 1; k <= kMaxRound; ++k) t.PrelimAvailability(1, k) = k == c.round || (k > c.round && k <= c.round + 4);
    if (c.seated) judgeDebate(c.round, 1, 1);
    EXPECT_EQ(CountLostCommitments(t, 1, c.round), c.lost) << c.round << (c.seated ? " seated" : "");
  }
}

TEST_F(BoardOptimisers, CommandsStopOnARoundMarkedN) {
  t.TournLines[10] = "HHHHNNNNNN";
  pairRound(5, 1);
  judge(1, 0, 8);
  prefs(1, 2, 1, 1, 1);
  BuildJudgeEligibility(t, 1, 5);
  EXPECT_FALSE(FullCommitmentCommand(t, 1, 5));
  EXPECT_FALSE(PowerMatchOptimiserCommand(t, 1, 5, false, false));
  EXPECT_FALSE(PresetOptimiserCommand(t, 1, 5, false));
  EXPECT_FALSE(NdtAssignCommand(t, 1, 5, NdtSettings{}));
  EXPECT_EQ(panelOf(1, 5), (std::array<int, 3>{0, 0, 0}));
}

}  // namespace
}  // namespace kalv::board
