// The judge swap optimiser of the preference display on one round of 200
// debates with one judge each, every team's preference sheet full on the
// six-category scale (goal: under 50 ms for the eligibility table and one
// sweep).

#include <benchmark/benchmark.h>

#include <algorithm>
#include <random>
#include <vector>

#include "PrefSheets.h"
#include "data/Tournament.h"
#include "placement/PrefDisplay.h"

namespace {

using kalv::Int;
using kalv::Tournament;

constexpr int kDebates = 200, kJudges = 260, kSchools = 40, kRound = 2;

void FillRound(Tournament& t, std::uint32_t seed) {
  std::mt19937 gen(seed);
  FillBenchDivision(t, 2 * kDebates, kJudges, kSchools, gen);
  for (int j = 1; j <= kJudges; ++j) t.JudgeCommitment(j, 1) = 6;
  FillPreferenceSheets(t, 2 * kDebates, kJudges, gen);
  // Debates of round 2 with a judge each, taken at random.
  std::vector<int> judges(kJudges);
  for (int j = 0; j < kJudges; ++j) judges[static_cast<std::size_t>(j)] = j + 1;
  std::shuffle(judges.begin(), judges.end(), gen);
  for (int k = 0; k < kDebates; ++k) {
    const int a = 2 * k + 1, b = a + 1;
    t.Opponent(a, kRound) = static_cast<Int>(b);
    t.Opponent(b, kRound) = static_cast<Int>(a);
    t.DebateSide(a, kRound) = 1;
    t.DebateSide(b, kRound) = 2;
    t.BallotJudge(a, kRound, 1) = t.BallotJudge(b, kRound, 1) = static_cast<Int>(judges[static_cast<std::size_t>(k)]);
  }
  kalv::displays::PrepareDisplayRound(t, 1, kRound);
}

void BM_OptimizeJudgeSwaps(benchmark::State& state) {
  auto base = kalv::makeTournament();
  FillRound(*base, 7);
  auto t = kalv::makeTournament();
  int exchanges = 0;
  for (auto _ : state) {
    state.PauseTiming();
    for (int team = 1; team <= 2 * kDebates; ++team)
      t->BallotJudge(team, kRound, 1) = base->BallotJudge(team, kRound, 1);
    if (t->MaxTeam == 0) *t = *base;
    state.ResumeTiming();
    kalv::displays::BuildSwapEligibility(*t, kRound, kalv::displays::SixCategorySwaps(true));
    exchanges = static_cast<int>(kalv::displays::OptimizeJudgeSwaps(*t, kRound).size());
    benchmark::DoNotOptimize(exchanges);
  }
  state.counters["changed_teams"] = exchanges;
}
BENCHMARK(BM_OptimizeJudgeSwaps)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
