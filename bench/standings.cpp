// The standings run on a full division: 400 teams through nine rounds of
// three-judge ballots, with the default tie-break orders (goal: under 2 ms a
// run for the main format).

#include <benchmark/benchmark.h>

#include "../tests/standings/LargeDivision.h"
#include "standings/Standings.h"

namespace {

void RankDivision(benchmark::State& state, char format) {
  auto owner = kalv::makeTournament();
  kalv::Tournament& t = *owner;
  kalv::test::FillLargeDivision(t, format, 400, 9, 3);
  if (format == 'A') t.TournLines[12] = "WHPRDOJXHPDROJYX";  // APDA has no default orders
  for (auto _ : state) {
    t.ThroughRound = 9;
    kalv::ComputeStandings(t);
    benchmark::DoNotOptimize(t.TeamOrder(1, 0));
  }
}

void BM_StandingsMain(benchmark::State& state) { RankDivision(state, ' '); }
void BM_StandingsApda(benchmark::State& state) { RankDivision(state, 'A'); }
void BM_StandingsAsianParliamentary(benchmark::State& state) { RankDivision(state, 'K'); }
void BM_StandingsKarlPopper(benchmark::State& state) { RankDivision(state, 'P'); }

BENCHMARK(BM_StandingsMain)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StandingsApda)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StandingsAsianParliamentary)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StandingsKarlPopper)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
