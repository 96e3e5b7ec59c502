// The blossom matchings against an exhaustive search on small random graphs:
// the most pairs, and among those the greatest weight.

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <random>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "pairing/Matching.h"

namespace kalv::test {

namespace {

struct SmallGraph {
  int n = 0;
  std::vector<WeightedEdge> edges;
  std::vector<std::vector<int>> adjacency;
  std::map<std::pair<int, int>, std::int64_t> weight;
};

SmallGraph RandomGraph(std::mt19937& gen, int n, int density, int maxWeight) {
  SmallGraph g;
  g.n = n;
  g.adjacency.assign(static_cast<std::size_t>(n), {});
  for (int a = 0; a < n; ++a)
    for (int b = a + 1; b < n; ++b) {
      if (static_cast<int>(gen() % 100) >= density) continue;
      const std::int64_t w = 1 + static_cast<std::int64_t>(gen() % static_cast<unsigned>(maxWeight));
      g.edges.push_back({a, b, w});
      g.adjacency[static_cast<std::size_t>(a)].push_back(b);
      g.adjacency[static_cast<std::size_t>(b)].push_back(a);
      g.weight[{a, b}] = g.weight[{b, a}] = w;
    }
  return g;
}

// The best {pairs, weight} over the vertices not in `used`, lowest first.
std::pair<int, std::int64_t> Exhaustive(const SmallGraph& g, unsigned used,
                                        std::map<unsigned, std::pair<int, std::int64_t>>& memo) {
  int v = 0;
  while (v < g.n && (used >> v & 1u)) ++v;
  if (v == g.n) return {0, 0};
  if (auto it = memo.find(used); it != memo.end()) return it->second;
  auto best = Exhaustive(g, used | 1u << v, memo);  // v stays single
  for (int w : g.adjacency[static_cast<std::size_t>(v)]) {
    if (used >> w & 1u) continue;
    auto sub = Exhaustive(g, used | 1u << v | 1u << w, memo);
    sub.first += 1;
    sub.second += g.weight.at({v, w});
    if (sub > best) best = sub;
  }
  return memo[used] = best;
}

// Checks that mate is a matching of g and returns its {pairs, weight}.
std::pair<int, std::int64_t> Measure(const SmallGraph& g, const std::vector<int>& mate) {
  EXPECT_EQ(mate.size(), static_cast<std::size_t>(g.n));
  std::pair<int, std::int64_t> m{0, 0};
  for (int v = 0; v < g.n; ++v) {
    const int w = mate[static_cast<std::size_t>(v)];
    if (w < 0) continue;
    EXPECT_EQ(mate[static_cast<std::size_t>(w)], v) << "vertex " << v;
    EXPECT_TRUE(g.weight.count({v, w})) << v << "-" << w << " is no edge";
    if (v < w && g.weight.count({v, w})) {
      ++m.first;
      m.second += g.weight.at({v, w});
    }
  }
  return m;
}

TEST(Matching, RandomGraphsAgainstExhaustiveSearch) {
  std::mt19937 gen(20240611u);
  struct Case {
    int n, density, maxWeight;
  };
  for (const Case c : {Case{2, 100, 5}, Case{5, 60, 3}, Case{7, 40, 10}, Case{8, 70, 1}, Case{9, 35, 1000},
                       Case{10, 50, 4}, Case{11, 30, 20}, Case{12, 25, 50}, Case{12, 80, 3}, Case{13, 45, 100000}}) {
    for (int trial = 0; trial < 60; ++trial) {
      const SmallGraph g = RandomGraph(gen, c.n, c.density, c.maxWeight);
      std::map<unsigned, std::pair<int, std::int64_t>> memo;
      const auto expected = Exhaustive(g, 0, memo);
      SCOPED_TRACE("n " + std::to_string(c.n) + " density " + std::to_string(c.density) + " trial " +
                   std::to_string(trial));

      EXPECT_EQ(Measure(g, MaximumWeightMatching(g.n, g.edges)), expected);

      // From an arbitrary matching to a maximum one.
      std::vector<int> mate(static_cast<std::size_t>(g.n), -1);
      for (const WeightedEdge& e : g.edges)
        if (gen() % 3 == 0 && mate[static_cast<std::size_t>(e.a)] < 0 && mate[static_cast<std::size_t>(e.b)] < 0) {
          mate[static_cast<std::size_t>(e.a)] = e.b;
          mate[static_cast<std::size_t>(e.b)] = e.a;
        }
      const int pairs = GrowMaximumMatching(g.adjacency, mate);
      EXPECT_EQ(pairs, expected.first);
      EXPECT_EQ(Measure(g, mate).first, expected.first);
    }
  }
}

// Pairs 1-2 and 3-4 with the free teams 0 and 5: the only augmenting path,
// 0-1=2-4=3-5, runs through the odd cycle 2-3-4, which the search must
// shrink to reach 5 from 3.
TEST(Matching, AugmentingPathThroughAnOddCycle) {
  SmallGraph g;
  g.n = 6;
  g.adjacency.assign(6, {});
  for (auto [a, b] : std::vector<std::pair<int, int>>{{0, 1}, {1, 2}, {2, 3}, {3, 4}, {2, 4}, {3, 5}}) {
    g.edges.push_back({a, b, 1});
    g.adjacency[static_cast<std::size_t>(a)].push_back(b);
    g.adjacency[static_cast<std::size_t>(b)].push_back(a);
    g.weight[{a, b}] = g.weight[{b, a}] = 1;
  }
  std::vector<int> mate{-1, 2, 1, 4, 3, -1};
  EXPECT_EQ(GrowMaximumMatching(g.adjacency, mate), 3);
  EXPECT_EQ(Measure(g, mate).first, 3);
  EXPECT_EQ(mate[0], 1);
  EXPECT_EQ(mate[5], 3);
  EXPECT_EQ(Measure(g, MaximumWeightMatching(g.n, g.edges)).first, 3);
}

// The teams a schedule left over: the most debates, one bye only when they
// are odd, and of those pairings the cheapest.
TEST(Matching, LeftoversMeetWhereTheyMayAndTheOddOneHasTheBye) {
  struct Case {
    const char* what;
    int n;
    std::vector<std::pair<int, int>> barred;  // may not meet
    std::vector<int> byeCost;
    std::vector<int> mate;  // n: the bye
  } cases[] = {
      {"four meet two by two, the cheaper way", 4, {{0, 1}, {2, 3}}, {}, {2, 3, 0, 1}},
      {"the bye goes to the team without one before", 3, {}, {1000, 0, 1000}, {2, 3, 0}},
      {"a team no one may meet takes the bye", 5, {{0, 1}, {0, 2}, {0, 3}, {0, 4}}, {0, 0, 0, 0, 0}, {5, 2, 1, 4, 3}},
      {"a debate before a cheaper bye", 3, {{0, 1}, {0, 2}}, {0, 9, 0}, {3, 2, 1}},
      {"no one may meet: one bye, the rest nothing", 3, {{0, 1}, {0, 2}, {1, 2}}, {5, 0, 5}, {-1, 3, -1}},
      {"even: no bye", 2, {{0, 1}}, {}, {-1, -1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto barred = [&](int i, int j) {
      for (auto [a, b] : c.barred)
        if ((a == i && b == j) || (a == j && b == i)) return true;
      return false;
    };
    // A debate costs the more the further apart its teams are.
    EXPECT_EQ(PairLeftovers(
                  c.n, [&](int i, int j) { return barred(i, j) ? -1 : (j - i) * (j - i); },
                  [&](int i) { return c.byeCost.empty() ? 0 : c.byeCost[static_cast<std::size_t>(i)]; }),
              c.mate);
  }
}

// The teams a schedule left over, with the schedule's own debates of the
// round offered too: a debate of the schedule stands unless taking it apart
// lets every team debate or spares a bye that costs more than the opening.
TEST(Matching, LeftoversTakeApartAScheduledDebateOnlyWhereItMendsTheRound) {
  struct Case {
    const char* what;
    int n, debates;
    std::vector<std::pair<int, int>> barred;  // may not meet
    std::vector<int> byeCost;
    std::vector<int> mate;  // n + 2 x debates: the bye
  } cases[] = {
      {"the leftovers meet, the debate stands", 2, 1, {}, {}, {1, 0, 3, 2}},
      {"two of one school: the debate is taken apart", 2, 1, {{0, 1}}, {}, {2, 3, 0, 1}},
      {"a second bye costs more than the opening", 1, 1, {}, {5000, 0, 0}, {1, 0, 3}},
      {"a bye cheaper than the opening stays", 1, 1, {}, {500, 0, 0}, {3, 2, 1}},
      {"no one may meet the leftover: the debate stands", 1, 1, {{0, 1}, {0, 2}}, {5000, 0, 0}, {3, 2, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto barred = [&](int i, int j) {
      for (auto [a, b] : c.barred)
        if ((a == i && b == j) || (a == j && b == i)) return true;
      return false;
    };
    EXPECT_EQ(PairLeftoversAround(
                  c.n, c.debates, [&](int i, int j) { return barred(i, j) ? -1 : (j - i) * (j - i); },
                  [&](int i) { return c.byeCost.empty() ? 0 : c.byeCost[static_cast<std::size_t>(i)]; }, 2000),
              c.mate);
  }
}

}  // namespace
}  // namespace kalv::test
