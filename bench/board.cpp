// The panel placement board's automatic panels of three on one round of
// 200 debates: 400 teams, 400 judges on full six-category sheets, judge 1 of
// half the debates placed and judges 2 and 3 of every debate open, as
// "Automatic Judges/Rooms" finds them when it runs the automatic panels.
// Goal: one run under 50 ms. The power-match optimiser runs on the same
// round.

#include <benchmark/benchmark.h>

#include <memory>
#include <random>

#include "PrefSheets.h"
#include "data/Tournament.h"
#include "placement/BoardOptimisers.h"
#include "placement/BoardPasses.h"
#include "placement/BoardRound.h"

namespace {

using kalv::Int;
using kalv::Tournament;

constexpr int kDebates = 200, kJudges = 400, kSchools = 40, kRound = 4;

void FillRound(Tournament& t, std::uint32_t seed) {
  std::mt19937 gen(seed);
  FillBenchDivision(t, 2 * kDebates, kJudges, kSchools, gen);
  FillPreferenceSheets(t, 2 * kDebates, kJudges, gen);
  t.TournLines[8] = " 31N";
  t.TournLines[10] = "HHHHHHHHNN";
  t.PrelimJudges = 3;
  t.CurrentRound = t.ThroughRound = kRound;
  for (int j = 1; j <= kJudges; ++j) t.JudgeCommitment(j, 1) = 6;
  // Judge 1 of the first 100 debates, judge 2 of the next 100 (slot 2 of
  // those closes them to the automatic panels, but their judges can move).
  for (int k = 0; k < kDebates; ++k) {
    const int a = 2 * k + 1, b = a + 1, slot = k < 100 ? 1 : 2;
    t.Opponent(a, kRound) = static_cast<Int>(b);
    t.Opponent(b, kRound) = static_cast<Int>(a);
    t.DebateSide(a, kRound) = 1;
    t.DebateSide(b, kRound) = 2;
    t.BallotJudge(a, kRound, slot) = t.BallotJudge(b, kRound, slot) = static_cast<Int>(k + 1);
  }
  kalv::board::BuildJudgeEligibility(t, 1, kRound);
}

void BM_AutomaticPanels(benchmark::State& state) {
  auto t = kalv::makeTournament();
  FillRound(*t, 7);
  // The run changes the panels and the judge rows: each iteration starts
  // again from the round as prepared.
  auto panels = std::make_unique<decltype(t->BallotJudge)>(t->BallotJudge);
  auto rows = std::make_unique<decltype(t->WorkTable)>(t->WorkTable);
  int served = 0;
  for (auto _ : state) {
    state.PauseTiming();
    t->BallotJudge = *panels;
    t->WorkTable = *rows;
    state.ResumeTiming();
    served = kalv::board::PlaceAutomaticPanels(*t, 1, kRound, true);
    benchmark::DoNotOptimize(served);
  }
  state.counters["debates_served"] = served;
}
BENCHMARK(BM_AutomaticPanels)->Unit(benchmark::kMillisecond);

// "Auto Optimize Power-Match" on the same round: the judges still owing
// rounds fill the open slots in its seven pair passes.
void BM_PowerMatchOptimiser(benchmark::State& state) {
  auto t = kalv::makeTournament();
  FillRound(*t, 7);
  auto panels = std::make_unique<decltype(t->BallotJudge)>(t->BallotJudge);
  int placed = 0;
  for (auto _ : state) {
    state.PauseTiming();
    t->BallotJudge = *panels;
    state.ResumeTiming();
    placed = kalv::board::OptimizePowerMatchPanels(*t, 1, kRound, false, true);
    benchmark::DoNotOptimize(placed);
  }
  state.counters["judges_placed"] = placed;
}
BENCHMARK(BM_PowerMatchOptimiser)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
