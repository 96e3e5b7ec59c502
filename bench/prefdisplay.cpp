// The nine-point display's passes and its swap optimiser on one round of
// 200 debates, 300 judges and full nine-point sheets: the fit of one
// window with its judge list and debate queue, and one walk of the
// optimiser over a round placed at random. There is no speed goal for
// these; the figures show what a click costs.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <numeric>
#include <random>
#include <vector>

#include "data/Tournament.h"
#include "placement/DisplayRows.h"
#include "placement/NinePointDisplay.h"
#include "placement/PrefPlacement.h"
#include "placement/PrefSwaps.h"

namespace {

using kalv::Int;
using kalv::Tournament;

// With 300 judges for 200 debates, a random placement can give every debate its own judge and
// leave a hundred over.
constexpr int kDebates = 200, kJudges = 300, kSchools = 40, kRound = 2;

// All draws come from one generator, so the seed fixes the whole round; adding or reordering a
// gen() call shifts the values drawn after it, and the figures with them. Both benchmarks pass
// seed 7 and so measure the same round.
void FillRound(Tournament& t, std::uint32_t seed) {
  std::mt19937 gen(seed);
  t.TournLines[8] = " 11 ";
  t.TournLines[10] = "PPPPPPNNNN";
  t.TournLines[15] = "3000";
  t.PrelimJudges = 1;
  t.DivisionCount = 1;
  t.CurrentDivision = 1;
  t.CurrentRound = kRound;
  for (int team = 1; team <= 2 * kDebates; ++team) {
    t.TeamName[team] = "Team " + std::to_string(team);
    t.TeamCode[team] = "T" + std::to_string(team);
    t.TeamDivision[team] = 1;
    t.TeamSchool[team] = static_cast<Int>(401 + gen() % kSchools);
  }
  for (int k = 0; k < kDebates; ++k) {
    // Debate k joins teams 2k+1 and 2k+2, from 1 and 2 up to 399 and 400. PlaceAtRandom relies on
    // this numbering.
    const int a = 2 * k + 1, b = a + 1;
    t.Opponent(a, kRound) = static_cast<Int>(b);
    t.Opponent(b, kRound) = static_cast<Int>(a);
    t.DebateSide(a, kRound) = 1;
    t.DebateSide(b, kRound) = 2;
  }
  for (int j = 1; j <= kJudges; ++j) {
    t.JudgeName[j] = "Judge " + std::to_string(j);
    // Judges' schools run from 401 to 460 but teams' only to 440, so a judge drawn above 440
    // shares a school with no team.
    t.JudgeSchool[j] = static_cast<Int>(401 + gen() % (kSchools + 20));
    t.JudgeCommitment(j, 1) = static_cast<Int>(1 + gen() % 6);
    for (int r = 1; r <= kalv::kMaxRound; ++r) t.PrelimAvailability(j, r) = 1;
    t.DivisionEligibility(j, 1) = 1;
  }
  for (int team = 1; team <= 2 * kDebates; ++team)
    for (int j = 1; j <= kJudges; ++j) t.TeamJudgePref(team, j) = static_cast<Int>(1 + gen() % 9);
  t.MaxTeam = 2 * kDebates;
  t.MaxJudge = kJudges;
  // Left to the end so that the order is built over the finished round, with pairings, sides and
  // maxima set.
  kalv::displays::BuildDisplayOrder(t, 1, kRound, kalv::displays::kOrderAff);
}

// Every debate gets a judge of its own, at random.
void PlaceAtRandom(Tournament& t, std::uint32_t seed) {
  std::vector<int> judges(kJudges);
  std::iota(judges.begin(), judges.end(), 1);
  std::mt19937 gen(seed);
  // The first 200 entries of the shuffled list are distinct, so no judge lands in two debates.
  std::shuffle(judges.begin(), judges.end(), gen);
  for (int k = 0; k < kDebates; ++k) {
    const Int j = static_cast<Int>(judges[static_cast<std::size_t>(k)]);
    t.BallotJudge(2 * k + 1, kRound, 1) = t.BallotJudge(2 * k + 2, kRound, 1) = j;
  }
}

// Adds up teams, not debates, so a debate counts once for each side.
long long RoundValue(const Tournament& t) {
  long long sum = 0;
  for (int team = 1; team <= 2 * kDebates; ++team) sum += kalv::displays::PanelValue(t, team, kRound);
  return sum;
}

void BM_PassFitAndQueue(benchmark::State& state) {
  auto tp = kalv::makeTournament();
  Tournament& t = *tp;
  FillRound(t, 7);
  for (auto _ : state) {
    kalv::displays::RebuildPrefRows(t, 1, kRound);
    kalv::displays::BuildPassFit(t, 1, kRound, 2, 3, true);
    kalv::displays::BuildDebateQueue(t, kRound, kalv::displays::kAllBrackets);
    benchmark::DoNotOptimize(t.SortList4.count);
  }
}
BENCHMARK(BM_PassFitAndQueue)->Unit(benchmark::kMillisecond);

void BM_SwapWalk(benchmark::State& state) {
  auto tp = kalv::makeTournament();
  Tournament& t = *tp;
  FillRound(t, 7);
  long long before = 0, after = 0;
  for (auto _ : state) {
    // The walk works on the placement in place, so each iteration starts again from the one seed
    // 11 gives; otherwise the next would begin with a round already swapped.
    state.PauseTiming();
    PlaceAtRandom(t, 11);
    before = RoundValue(t);
    state.ResumeTiming();
    kalv::displays::BuildSwapEligibility(t, kRound, kalv::displays::kNinePointSwaps);
    kalv::displays::OptimizeJudgeSwaps(t, kRound);
    after = RoundValue(t);
  }
  state.counters["value_before"] = static_cast<double>(before);
  state.counters["value_after"] = static_cast<double>(after);
}
BENCHMARK(BM_SwapWalk)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
