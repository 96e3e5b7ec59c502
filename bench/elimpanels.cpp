// Automatic elimination panels of five judges for a level of 32 debates
// from 200 judges (goal: under 20 ms for the judge stack build and the
// single-flight panels), on circle/strike sheets under mutual preference
// and on judge ratings, with prelim history so that every rule is tested.

#include <benchmark/benchmark.h>

#include <random>

#include "data/Codec.h"
#include "data/Tournament.h"
#include "elims/ElimPanelEngine.h"

namespace {

using kalv::Int;
using kalv::Tournament;

// The level has 2 * 32 = 64 teams, and full panels of five need 160 of the 200 judges.
constexpr int kDebates = 32, kJudges = 200, kSchools = 40;

void FillLevel(Tournament& t, char system, std::uint32_t seed) {
  std::mt19937 gen(seed);
  t.DivisionCount = 1;
  t.PrelimJudges = 1;
  t.CurrentDivision = 1;
  t.CurrentElimRound = 6;
  t.ElimJudgeOrder = 1;
  t.TournLines[10] = kalv::Spaces(40);
  t.TournLines[14] = "FSQODT";
  t.TournLines[15] = std::string(1, system);
  for (int s = 1; s <= kSchools; ++s) {
    t.SchoolName[s] = "School";
    t.SchoolRegion[s] = static_cast<Int>(1 + gen() % 6);
  }
  for (int n = 1; n <= 2 * kDebates; ++n) {
    t.TeamName[n] = "Team";
    // School numbers start at 401 while the school arrays start at 1, so 401 to 440 stand for
    // entries 1 to 40.
    t.TeamSchool[n] = static_cast<Int>(401 + gen() % kSchools);
    t.TeamDivision[n] = 1;
  }
  for (int k = 1; k <= kDebates; ++k) {
    t.ElimTeam(6, 1, k, 1) = static_cast<Int>(2 * k - 1);
    t.ElimTeam(6, 1, k, 2) = static_cast<Int>(2 * k);
  }
  for (int j = 1; j <= kJudges; ++j) {
    t.JudgeName[j] = "Judge";
    t.JudgeSchool[j] = static_cast<Int>(401 + gen() % kSchools);
    t.JudgeRegion[j] = static_cast<Int>(1 + gen() % 6);
    t.JudgeRating[j] = static_cast<Int>(1 + gen() % 3);
    t.ElimAvailability(j, 6) = 1;
    t.DivisionEligibility(j, 1) = 1;
    for (int n = 1; n <= 2 * kDebates; ++n) {
      int r = static_cast<int>(gen() % 10);
      // r is 0 to 9: 0 to 4 store 1, 5 to 7 store 2, and 8 and 9 store 14, about 50, 30 and 20
      // percent of the entries.
      t.TeamJudgeElimPref(n, j) = static_cast<Int>(r < 5 ? 1 : r < 8 ? 2 : 14);
    }
  }
  for (int n = 1; n <= 2 * kDebates; ++n)
    for (int r = 1; r <= 6; ++r) t.BallotJudge(n, r, 1) = static_cast<Int>(1 + gen() % kJudges);
}

void StackAndPanels(benchmark::State& state, char system) {
  auto owner = kalv::makeTournament();
  Tournament& t = *owner;
  FillLevel(t, system, 11);
  int seated = 0;
  for (auto _ : state) {
    // All eleven seats are cleared, though five are filled, so each iteration starts from empty
    // panels. This must come before the stack build and the recount, or they would find the last
    // iteration's judges still seated.
    for (int k = 1; k <= kDebates; ++k)
      for (int s = 1; s <= 11; ++s) t.ElimJudge(6, 1, k, s) = 0;
    kalv::BuildElimJudgeStack(t, kalv::ElimPanelKind::Rest);
    kalv::RecountElimSeats(t);
    kalv::AutoElimPanelsSingleFlight(t, kalv::ElimPanelKind::Rest, 5, true);
    seated = 0;
    // Counts the occupied seats, at most 32 * 5 = 160; a lower seats_filled shows how many places
    // the rules left open.
    for (int k = 1; k <= kDebates; ++k)
      for (int s = 1; s <= 5; ++s) seated += t.ElimJudge(6, 1, k, s) != 0 ? 1 : 0;
    benchmark::DoNotOptimize(seated);
  }
  state.counters["seats_filled"] = seated;
}

void BM_ElimPanelsOfFiveMutualPref(benchmark::State& state) { StackAndPanels(state, '2'); }
void BM_ElimPanelsOfFiveRatings(benchmark::State& state) { StackAndPanels(state, '1'); }
BENCHMARK(BM_ElimPanelsOfFiveMutualPref)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ElimPanelsOfFiveRatings)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
