// Mutual-preference judge placement of one round: 200 debates, 300
// available judges, every team's preference sheet full on the six-category
// scale (goal: under 20 ms for the preparation and the placement). The
// benchmark also computes, for comparison only, an optimal assignment of one
// judge per debate on the same cost matrix (the sum of both teams'
// categories, struck or conflicted judges excluded) and reports the total
// preference cost of the placement next to it.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <limits>
#include <random>
#include <vector>

#include "PrefSheets.h"
#include "data/Tournament.h"
#include "placement/JudgeRound.h"
#include "placement/JudgeSystems.h"

namespace {

using kalv::Int;
using kalv::Tournament;

constexpr int kDebates = 200, kJudges = 300, kSchools = 40;

void FillRound(Tournament& t, std::uint32_t seed) {
  std::mt19937 gen(seed);
  FillBenchDivision(t, 2 * kDebates, kJudges, kSchools, gen);
  for (int k = 0; k < kDebates; ++k) {
    const int a = 2 * k + 1, b = a + 1;
    t.Opponent(a, 1) = static_cast<Int>(b);
    t.Opponent(b, 1) = static_cast<Int>(a);
    t.DebateSide(a, 1) = 1;
    t.DebateSide(b, 1) = 2;
  }
  for (int j = 1; j <= kJudges; ++j) t.JudgeCommitment(j, 1) = static_cast<Int>(1 + gen() % 6);
  FillPreferenceSheets(t, 2 * kDebates, kJudges, gen);
}

void ClearRound(Tournament& t) {
  for (int team = 1; team <= 2 * kDebates; ++team) t.BallotJudge(team, 1, 1) = 0;
}

// The cost of a judge for a debate: both teams' categories; -1 when the judge
// may not hear it (struck, or of either team's school).
int Cost(const Tournament& t, int a, int j) {
  const int b = t.Opponent(a, 1);
  const int pa = t.TeamJudgePref(a, j), pb = t.TeamJudgePref(b, j);
  if (pa > 5 || pb > 5 || t.TeamSchool[a] == t.JudgeSchool[j] || t.TeamSchool[b] == t.JudgeSchool[j]) return -1;
  return pa + pb;
}

// The Hungarian algorithm (rows = debates, columns = judges, rows <= columns):
// the least total cost of giving every debate its own judge.
long long OptimalCost(const std::vector<std::vector<long long>>& cost) {
  const int n = static_cast<int>(cost.size()), m = static_cast<int>(cost[0].size());
  const long long inf = std::numeric_limits<long long>::max() / 4;
  std::vector<long long> u(n + 1), v(m + 1);
  std::vector<int> p(m + 1), way(m + 1);
  for (int i = 1; i <= n; ++i) {
    p[0] = i;
    int j0 = 0;
    std::vector<long long> minv(m + 1, inf);
    std::vector<bool> used(m + 1, false);
    do {
      used[j0] = true;
      const int i0 = p[j0];
      long long delta = inf;
      int j1 = 0;
      for (int j = 1; j <= m; ++j) {
        if (used[j]) continue;
        const long long cur = cost[i0 - 1][j - 1] - u[i0] - v[j];
        if (cur < minv[j]) minv[j] = cur, way[j] = j0;
        if (minv[j] < delta) delta = minv[j], j1 = j;
      }
      for (int j = 0; j <= m; ++j) {
        if (used[j]) u[p[j]] += delta, v[j] -= delta;
        else minv[j] -= delta;
      }
      j0 = j1;
    } while (p[j0] != 0);
    do {
      const int j1 = way[j0];
      p[j0] = p[j1];
      j0 = j1;
    } while (j0);
  }
  long long total = 0;
  for (int j = 1; j <= m; ++j)
    if (p[j]) total += cost[p[j] - 1][j - 1];
  return total;
}

void BM_MutualPreference200Debates(benchmark::State& state) {
  auto owner = kalv::makeTournament();
  Tournament& t = *owner;
  FillRound(t, 2026);
  t.rng.seed(7);
  const kalv::placement::JudgeRun run{t, 1, 1, {}, nullptr};
  for (auto _ : state) {
    state.PauseTiming();
    ClearRound(t);
    state.ResumeTiming();
    kalv::placement::PrepareJudgeRound(run, 55);
    kalv::placement::PlaceJudgesMutualPref(run);
    benchmark::DoNotOptimize(t.BallotJudge(1, 1, 1));
  }

  // The quality of the last placement next to the optimum of the round.
  constexpr long long kUnplaced = 100;  // a debate left without a judge
  long long placedCost = 0, placed = 0;
  for (int k = 0; k < kDebates; ++k) {
    const int a = 2 * k + 1, j = t.BallotJudge(a, 1, 1);
    if (j > 0) {
      placedCost += Cost(t, a, j);
      ++placed;
    }
  }
  std::vector<std::vector<long long>> cost(kDebates, std::vector<long long>(kJudges));
  for (int k = 0; k < kDebates; ++k)
    for (int j = 1; j <= kJudges; ++j) {
      const int c = Cost(t, 2 * k + 1, j);
      cost[static_cast<std::size_t>(k)][static_cast<std::size_t>(j - 1)] = c < 0 ? 10 * kUnplaced : c;
    }
  const long long optimum = OptimalCost(cost);
  state.counters["debates_placed"] = static_cast<double>(placed);
  state.counters["placed_cost"] = static_cast<double>(placedCost);
  state.counters["placed_cost_per_debate"] = placed ? static_cast<double>(placedCost) / placed : 0.0;
  state.counters["placed_cost_with_unplaced"] = static_cast<double>(placedCost + (kDebates - placed) * kUnplaced);
  state.counters["optimal_cost_all_debates"] = static_cast<double>(optimum);
  state.counters["optimal_cost_per_debate"] = static_cast<double>(optimum) / kDebates;
}

BENCHMARK(BM_MutualPreference200Debates)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
