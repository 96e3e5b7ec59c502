// The judge swap optimiser of the preference display on one round of 200
// debates with one judge each, every team's preference sheet full on the
// six-category scale (goal: under 50 ms for the eligibility table and one
// sweep).

#include <benchmark/benchmark.h>

#include <algorithm>
#include <random>
#include <vector>

#include "data/Tournament.h"
#include "placement/PrefDisplay.h"

namespace {

using kalv::Int;
using kalv::Tournament;

constexpr int kDebates = 200, kJudges = 260, kSchools = 40, kRound = 2;

void FillRound(Tournament& t, std::uint32_t seed) {
  std::mt19937 gen(seed);
  t.TournLines[8] = " 11 ";
  t.TournLines[10] = "PPPPPPNNNN";
  t.TournLines[15] = "2000";
  t.PrelimJudges = 1;
  t.DivisionCount = 1;
  t.MaxTeam = 2 * kDebates;
  t.MaxJudge = kJudges;
  for (int team = 1; team <= 2 * kDebates; ++team) {
    t.TeamName[team] = "Team " + std::to_string(team);
    t.TeamDivision[team] = 1;
    t.TeamSchool[team] = static_cast<Int>(401 + gen() % kSchools);
  }
  for (int j = 1; j <= kJudges; ++j) {
    t.JudgeName[j] = "Judge " + std::to_string(j);
    t.JudgeSchool[j] = static_cast<Int>(401 + gen() % (kSchools + 20));
    t.JudgeCommitment(j, 1) = 6;
    for (int r = 1; r <= kalv::kMaxRound; ++r) t.PrelimAvailability(j, r) = 1;
    t.DivisionEligibility(j, 1) = 1;
  }
  std::vector<Int> sheet;
  const int quota[] = {26, 39, 52, 52, 52, kJudges - 221};
  for (int c = 0; c < 6; ++c) sheet.insert(sheet.end(), static_cast<std::size_t>(quota[c]), static_cast<Int>(c + 1));
  for (int team = 1; team <= 2 * kDebates; ++team) {
    std::shuffle(sheet.begin(), sheet.end(), gen);
    for (int j = 1; j <= kJudges; ++j) t.TeamJudgePref(team, j) = sheet[static_cast<std::size_t>(j - 1)];
  }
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
    for (int team = 1; team <= 2 * kDebates; ++team) t->BallotJudge(team, kRound, 1) = base->BallotJudge(team, kRound, 1);
    if (t->MaxTeam == 0) *t = *base;
    state.ResumeTiming();
    kalv::displays::BuildSwapEligibility(*t, kRound, true);
    exchanges = kalv::displays::OptimizeJudgeSwaps(*t, kRound);
    benchmark::DoNotOptimize(exchanges);
  }
  state.counters["exchanges"] = exchanges;
}
BENCHMARK(BM_OptimizeJudgeSwaps)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
