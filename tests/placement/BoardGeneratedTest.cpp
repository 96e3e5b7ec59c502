// "Automatic Judges/Rooms" and the board's other passes on generated rounds:
// one and two divisions, panels of two and three, sheets with strikes,
// blocks and unrated judges, judges with schools, regions, commitments used
// up, days off and one division only, and earlier rounds judged and
// decided. After each run the placed round keeps the rules of the board (no
// unfit judge, no judge twice), the division is saved as it stands in
// memory, and the other division is unchanged on disk and in memory.

#include <algorithm>
#include <numeric>
#include <random>

#include "BoardFixture.h"
#include "PlacementInvariants.h"
#include "data/SaveOperation.h"
#include "data/Savers.h"
#include "placement/BoardNdt.h"
#include "placement/BoardOptimisers.h"
#include "placement/BoardPasses.h"
#include "placement/BoardRound.h"

namespace kalv::board {
namespace {

struct Generated {
  unsigned seed;
  int divisions, debates;  // debates of each division
  int judges, panel, round;
};

std::string CaseText(const Generated& c) {
  return "seed " + std::to_string(c.seed) + ", " + std::to_string(c.divisions) + " division(s) of " +
         std::to_string(c.debates) + " debates, " + std::to_string(c.judges) + " judges, panels of " +
         std::to_string(c.panel) + ", round " + std::to_string(c.round);
}

struct BoardGenerated : test::BoardFixture {
  std::mt19937 g;
  int pick(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(g); }
  bool chance(int percent) { return pick(1, 100) <= percent; }

  // A sheet: one strike in ten, one judge in ten unrated, the rest A+ to C+.
  int rating() {
    const int x = pick(1, 100);
    if (x <= 10) return 6;
    if (x <= 20) return 0;
    if (x <= 40) return 1;
    if (x <= 60) return 2;
    if (x <= 75) return 3;
    if (x <= 90) return 4;
    return 5;
  }

  // The teams of each division paired at random in round r.
  void pairDivisions(const Generated& c, int r) {
    for (int d = 1; d <= c.divisions; ++d) {
      std::vector<int> teams(static_cast<std::size_t>(2 * c.debates));
      std::iota(teams.begin(), teams.end(), 1 + (d - 1) * 2 * c.debates);
      std::shuffle(teams.begin(), teams.end(), g);
      for (std::size_t k = 0; k + 1 < teams.size(); k += 2) debate(r, teams[k], teams[k + 1]);
    }
  }

  void generate(const Generated& c) {
    SetUp();
    g.seed(c.seed);
    t.rng.seed(c.seed);
    setFormat('N', c.panel);
    t.DivisionCount = static_cast<Int>(c.divisions);
    t.TournLines[10] = "HHHHHHHHNNHHHHHHHHNN";
    t.TournLines[15] = "2222";
    const int schools = 30;
    for (int s = 401; s < 401 + schools; ++s) region(s, pick(1, 4));
    for (int d = 1; d <= c.divisions; ++d)
      for (int k = 1; k <= 2 * c.debates; ++k) team((d - 1) * 2 * c.debates + k, 400 + pick(1, schools), d);
    for (int j = 1; j <= c.judges; ++j) {
      judge(j, chance(20) ? 0 : 400 + pick(1, schools), pick(3, 8), pick(0, 4));
      t.JudgeCommitment(j, 2) = static_cast<Int>(chance(10) ? 1 : 0);
      if (chance(5)) t.PrelimAvailability(j, c.round) = 0;
      if (chance(2)) t.JudgeStop[j] = 1;
      if (c.divisions > 1 && chance(15)) t.DivisionEligibility(j, pick(1, c.divisions)) = 0;
    }
    for (int team = 1; team <= t.MaxTeam; ++team)
      for (int j = 1; j <= c.judges; ++j) {
        t.TeamJudgePref(team, j) = static_cast<Int>(rating());
        if (chance(1)) t.TeamJudgeBlock(team, j) = 1;
      }
    // The earlier rounds: panels of judges drawn at random, each judge on one
    // debate of a round, and decisions that sometimes split.
    for (int r = 1; r < c.round; ++r) {
      pairDivisions(c, r);
      std::vector<int> judges(static_cast<std::size_t>(c.judges));
      std::iota(judges.begin(), judges.end(), 1);
      std::shuffle(judges.begin(), judges.end(), g);
      std::size_t next = 0;
      for (int a = 1; a <= t.MaxTeam; ++a) {
        if (t.DebateSide(a, r) != 1) continue;
        const int n = t.Opponent(a, r);
        const int winner = chance(50) ? 1 : 2;
        for (int s = 1; s <= c.panel; ++s) {
          if (next < judges.size()) judgeDebate(r, a, judges[next++], s);
          const int v = chance(75) ? winner : 3 - winner;
          t.BallotDecision(a, r, s) = static_cast<Int>(v);
          t.BallotDecision(n, r, s) = static_cast<Int>(3 - v);
        }
      }
    }
    pairDivisions(c, c.round);
    SaveOperation save(t);
    for (int team = 1; team <= t.MaxTeam; ++team) {
      t.CurrentTeam = static_cast<Int>(team);
      SaveTeamResults(t);
    }
    save.commit();
  }

  // "Automatic Judges/Rooms" on division d as the board runs it: the round
  // prepared, the seats counted, the command.
  void runAutomatic(const Generated& c, int d) {
    t.CurrentDivision = static_cast<Int>(d);
    BuildJudgeEligibility(t, d, c.round);
    CountNeedAndHave(t, c.round);
    bool ignoreGeography = false;
    ASSERT_TRUE(AutomaticJudgesCommand(t, d, c.round, ignoreGeography)) << CaseText(c);
  }

  // The rules of the board for division d, as its preparation left them,
  // and the division on disk as in memory. From round 3 on "Automatic
  // Judges/Rooms" ignores geography for its later passes.
  void expectBoardRules(const Generated& c, int d) {
    test::PlacementRules rules;
    rules.round = c.round;
    rules.division = d;
    rules.ignoreGeography = c.round >= 3;
    rules.unfit = test::BoardUnfit;
    expectRules(c, d, rules);
  }
  void expectRules(const Generated& c, int d, const test::PlacementRules& rules) {
    const auto problems = test::CheckPlacedRound(t, rules);
    EXPECT_TRUE(problems.empty()) << CaseText(c) << ", division " << d << test::PlacementProblemText(problems);
    const std::string disk = openData(t, kPResultFile).readBlock(1, t.MaxTeam);
    const std::size_t length = static_cast<std::size_t>(kPResultFile.length);
    int seated = 0;
    for (int team = 1; team <= t.MaxTeam; ++team) {
      if (t.TeamDivision[team] != d) continue;
      EXPECT_EQ(disk.substr(static_cast<std::size_t>(team - 1) * length, length), EncodePrelimRecord(t, team))
          << CaseText(c) << ", team " << team << " on disk";
      for (int s = 1; s <= c.panel; ++s) seated += t.BallotJudge(team, c.round, s) > 0;
    }
    EXPECT_GT(seated, 0) << CaseText(c) << ", division " << d;
  }
};

TEST_F(BoardGenerated, AutomaticJudgesKeepTheRulesAndTheOtherDivision) {
  const Generated cases[] = {
      {1, 1, 100, 390, 3, 4}, {2, 1, 100, 390, 3, 5}, {3, 1, 60, 200, 2, 4}, {4, 1, 40, 150, 3, 2},
      {5, 2, 50, 390, 3, 4},  {6, 2, 50, 390, 3, 3},  {7, 2, 40, 220, 2, 4}, {8, 2, 30, 200, 3, 6},
  };
  for (const Generated& c : cases) {
    generate(c);
    if (c.divisions > 1) {
      runAutomatic(c, 2);
      expectBoardRules(c, 2);
    }
    const test::DivisionSnapshot other = test::SnapshotDivision(t, 2);
    runAutomatic(c, 1);
    expectBoardRules(c, 1);
    const auto changed = test::CompareSnapshot(t, other);
    EXPECT_TRUE(changed.empty()) << CaseText(c) << test::PlacementProblemText(changed);
  }
}

TEST_F(BoardGenerated, EveryPassKeepsItsRulesAndTheOtherDivision) {
  // Division 2 staffed first; each pass then runs on division 1, the swaps
  // on panels that "Automatic Judges/Rooms" placed. The passes that read the
  // board's fit keep it; the optimisers, NDT Assign and the full-commitment
  // seats keep the conflicts of their own rules (strikes, blocks, schools,
  // judges heard before, the division, the round off). The optimisers take
  // a judge's region from the judge's school, not the region of the judge.
  const Generated c{11, 2, 30, 220, 3, 4};
  struct Pass {
    const char* name;
    bool boardFit;         // the pass reads the fit of the board's preparation
    bool ignoreGeography;  // the pass has no region rule, or was told to ignore it
    std::function<bool(Tournament&)> run;
  };
  auto slot = [](int s, int category, Bracket b) {
    PassSettings p;
    p.slot = s;
    p.category = p.limit = category;
    p.bracket = b;
    return p;
  };
  const Pass passes[] = {
      {"Place Judge 1, A", true, false,
       [&](Tournament& x) { return PlaceSlotCommand(x, 1, 4, slot(1, 2, Bracket::All)); }},
      {"Place Judge 3, class A, geography ignored", true, true,
       [&](Tournament& x) {
         PassSettings p = slot(3, 11, Bracket::InIt);
         p.ignoreGeography = true;
         return PlaceSlotCommand(x, 1, 4, p);
       }},
      {"Place 2 and 3, Any A/B", true, false,
       [&](Tournament& x) {
         PassSettings p;
         p.category = 11;
         p.limit = 2;
         return PlacePairCommand(x, 1, 4, p);
       }},
      {"Hard to Place", true, false, [](Tournament& x) { return HardToPlaceCommand(x, 1, 4, false); }},
      {"automatic panels after judge 1 and some pairs", true, true,
       [&](Tournament& x) {
         PlaceSlotCommand(x, 1, 4, slot(1, 11, Bracket::All));
         PassSettings p;
         p.category = 11;
         p.limit = 2;
         p.bracket = Bracket::L2;
         PlacePairCommand(x, 1, 4, p);
         return AutomaticPanelsCommand(x, 1, 4, true);
       }},
      {"Optimize Placement of Judges in Round", true, true,
       [&](Tournament& x) {
         bool ignore = false;
         AutomaticJudgesCommand(x, 1, 4, ignore);
         OptimizeSwapsCommand(x, 1, 4);
         return true;
       }},
      {"Find Place for Full Commitment Judges", true, true,
       [](Tournament& x) { return FullCommitmentCommand(x, 1, 4); }},
      {"Auto Optimize Power-Match, In it", false, true,
       [](Tournament& x) { return PowerMatchOptimiserCommand(x, 1, 4, true, false); }},
      {"Auto Optimize Preset", false, true, [](Tournament& x) { return PresetOptimiserCommand(x, 1, 4, false); }},
      {"NDT Assign, stop at 5 5", false, true,
       [](Tournament& x) {
         NdtSettings s;
         s.stopLevel = 5;
         s.releasePercent = true;
         return NdtAssignCommand(x, 1, 4, s);
       }},
  };
  for (const Pass& pass : passes) {
    generate(c);
    runAutomatic(c, 2);
    const test::DivisionSnapshot other = test::SnapshotDivision(t, 2);
    t.CurrentDivision = 1;
    BuildJudgeEligibility(t, 1, c.round);
    CountNeedAndHave(t, c.round);
    ASSERT_TRUE(pass.run(t)) << pass.name;
    test::PlacementRules rules;
    rules.round = c.round;
    rules.division = 1;
    rules.ignoreGeography = pass.ignoreGeography;
    if (pass.boardFit) rules.unfit = test::BoardUnfit;
    SCOPED_TRACE(pass.name);
    expectRules(c, 1, rules);
    const auto changed = test::CompareSnapshot(t, other);
    EXPECT_TRUE(changed.empty()) << pass.name << test::PlacementProblemText(changed);
  }
}

}  // namespace
}  // namespace kalv::board
