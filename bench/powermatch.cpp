// Every power-match pairing procedure on a full division: 400 teams with the
// results of four rounds, schools of eight teams and a few blocked pairs,
// paired for round 5 and completed as the power matcher completes it (goal:
// under 2 ms a procedure). Each benchmark reports how many same-school,
// blocked and repeat debates its pairing made and how many teams it left
// without a debate. A last one pairs the fifth round of a small division
// that the procedure cannot pair in full, so that the completion runs.

#include <benchmark/benchmark.h>

#include "../tests/pairing/EightTeamSample.h"
#include "../tests/standings/LargeDivision.h"
#include "pairing/PowerMatch.h"
#include "standings/Standings.h"

namespace {

using namespace kalv;

Tournament& Division() {
  static std::unique_ptr<Tournament> owner = [] {
    auto p = makeTournament();
    Tournament& t = *p;
    test::FillLargeDivision(t, ' ', 400, 4, 1);
    for (int n = 1; n <= 400; ++n) {
      t.TeamSchool[n] = static_cast<Int>(401 + (n * 37 % 400) / 8);  // fifty schools of eight
      t.FourPersonLock[n] = static_cast<Int>(n % 2 == 0 ? 2 : 1);
    }
    for (int r = 1; r <= 4; ++r)
      for (int n = 1; n <= 400; ++n) {
        const int o = t.Opponent(n, r);
        if (o > 0) t.DebateSide(n, r) = static_cast<Int>((n < o) == ((n + o + r) % 2 == 0) ? 1 : 2);
      }
    for (int n = 1; n <= 400; n += 4) t.TeamTeamBlock(n, 1 + (n * 7 + 13) % 400) = 1;
    t.TournLines[10] = "LLLLLLLLL";
    t.ThroughRound = 4;
    ComputeStandings(t);
    t.CurrentRound = 5;
    t.SelectedIndex = 1;
    return p;
  }();
  return *owner;
}

void Count(benchmark::State& state, const Tournament& t, const PairingOutcome& out) {
  int school = 0, blocked = 0, repeat = 0, debates = 0;
  for (int k = 1; k <= PairingState::kMaxDebates; ++k) {
    const int a = t.PairList(k, 0), n = t.PairList(k, 1);
    if (a <= 0 || n <= 0) continue;
    ++debates;
    if (t.TeamSchool[a] != 0 && t.TeamSchool[a] == t.TeamSchool[n]) ++school;
    if (t.TeamTeamBlock(a, n) == 1 || t.TeamTeamBlock(n, a) == 1) ++blocked;
    for (int r = 1; r < t.CurrentRound; ++r)
      if (t.Opponent(a, r) == n) ++repeat;
  }
  state.counters["debates"] = debates;
  state.counters["unpaired"] = static_cast<double>(out.unpaired.size());
  state.counters["sameSchool"] = school;
  state.counters["blocked"] = blocked;
  state.counters["repeat"] = repeat;
}

void Pair(benchmark::State& state, PowerProcedure procedure) {
  Tournament& t = Division();
  t.TournLines[11] = state.range(0) == 1 ? "1" : "0";  // pull up or pull down
  SchoolBlockRule rule;
  PairingOutcome out;
  for (auto _ : state) {
    out = RunPowerProcedure(t, procedure, rule);
    benchmark::DoNotOptimize(t.PairList(1, 0));
  }
  Count(state, t, out);
}

void BM_HighLowSideDue(benchmark::State& s) { Pair(s, PowerProcedure::HighLowSideDue); }
void BM_HighLowFree(benchmark::State& s) { Pair(s, PowerProcedure::HighLowFree); }
void BM_HighLowOddRound(benchmark::State& s) { Pair(s, PowerProcedure::HighLowOddRound); }
void BM_HighHighFree(benchmark::State& s) { Pair(s, PowerProcedure::HighHighFree); }
void BM_HighHighSideDue(benchmark::State& s) { Pair(s, PowerProcedure::HighHighSideDue); }
void BM_SideDueGroups(benchmark::State& s) { Pair(s, PowerProcedure::SideDueGroups); }
void BM_FourPersonFormat(benchmark::State& s) { Pair(s, PowerProcedure::FourPersonFormat); }

// Eight teams of four schools after four rounds: the procedure leaves two
// teams over and the completion pairs all eight.
void BM_SmallDivisionCompleted(benchmark::State& state) {
  static std::unique_ptr<Tournament> owner = [] {
    auto p = makeTournament();
    test::TypeEightTeamSample(*p);
    p->ThroughRound = 4;
    ComputeStandings(*p);
    p->CurrentRound = 5;
    p->SelectedIndex = 1;
    return p;
  }();
  Tournament& t = *owner;
  SchoolBlockRule rule;
  PairingOutcome out;
  for (auto _ : state) {
    t.rng.seed(25);
    out = RunPowerProcedure(t, PowerProcedure::HighLowOddRound, rule);
    benchmark::DoNotOptimize(t.PairList(1, 0));
  }
  Count(state, t, out);
}

// The argument is the evening rule of TOURN line 11: 1 pulls up, 0 pulls down.
BENCHMARK(BM_HighLowSideDue)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HighLowFree)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HighLowOddRound)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HighHighFree)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HighHighSideDue)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SideDueGroups)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FourPersonFormat)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SmallDivisionCompleted)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
