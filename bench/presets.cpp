// The twenty trials of a preset round for a 400-team division (goal: under
// 20 ms for the twenty). The division has 100 schools, all of one region,
// ratings on every team and three earlier rounds: no candidate is ever
// perfect, so all twenty trials are built and every first team looks at
// every candidate still free (the worst case).

#include <benchmark/benchmark.h>

#include "data/Tournament.h"
#include "pairing/PresetPairing.h"

namespace {

void FillDivision(kalv::Tournament& t) {
  for (int s = 401; s <= 500; ++s) t.SchoolRegion[s - 400] = 1;
  for (int n = 1; n <= 400; ++n) {
    t.TeamName[n] = "Team";
    t.TeamDivision[n] = 1;
    t.TeamSchool[n] = static_cast<kalv::Int>(401 + (n - 1) % 100);
    t.TeamRating[n] = static_cast<kalv::Int>(1 + n % 4);
    t.ToSchedule[n] = 1;
  }
  // Rounds 1-3: team n met n + 200 (mod 400), sides alternating.
  for (int r = 1; r <= 3; ++r)
    for (int n = 1; n <= 200; ++n) {
      int m = 200 + ((n + 37 * r - 1) % 200) + 1;
      t.Opponent(n, r) = static_cast<kalv::Int>(m);
      t.Opponent(m, r) = static_cast<kalv::Int>(n);
      t.DebateSide(n, r) = static_cast<kalv::Int>(r % 2 ? 1 : 2);
      t.DebateSide(m, r) = static_cast<kalv::Int>(r % 2 ? 2 : 1);
    }
}

void Trials(benchmark::State& state, int round, kalv::PresetMember member, bool separation) {
  auto owner = kalv::makeTournament();
  kalv::Tournament& t = *owner;
  FillDivision(t);
  t.rng.seed(1);
  kalv::PresetOptions opt;
  opt.member = member;
  opt.separation = separation;
  std::vector<std::uint8_t> block;
  if (separation) kalv::BlockNonSeparatedRatings(t, block);
  int built = 0;
  for (auto _ : state) {
    kalv::PresetTrials trials = kalv::BuildPresetTrials(t, 1, round, opt, block);
    built = 0;
    for (int i = 1; i <= kalv::kPresetTrials; ++i) built += trials.trial[static_cast<std::size_t>(i)].built;
    benchmark::DoNotOptimize(trials.chosen);
  }
  state.counters["trials"] = built;
}

void BM_PresetFirstRound(benchmark::State& s) { Trials(s, 1, kalv::PresetMember::FirstRound, false); }
void BM_PresetRoundFour(benchmark::State& s) { Trials(s, 4, kalv::PresetMember::LaterRound, false); }
void BM_PresetRoundFive(benchmark::State& s) { Trials(s, 5, kalv::PresetMember::LaterRound, false); }
void BM_PresetSeparatedRoundFour(benchmark::State& s) { Trials(s, 4, kalv::PresetMember::LaterRound, true); }

BENCHMARK(BM_PresetFirstRound)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PresetRoundFour)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PresetRoundFive)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PresetSeparatedRoundFour)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
