#pragma once
// Matchings in general graphs (Edmonds' blossom method): the tool that finds
// debates for every team that can have one. Vertices are numbered 0..n-1;
// mate[v] is v's partner or -1.

#include <cstdint>
#include <functional>
#include <vector>

namespace kalv {

// Grows `mate` (a matching of the graph given by its adjacency lists) into a
// maximum matching by augmenting paths from the unmatched vertices; the
// pairs of the given matching that lie on no augmenting path stay as they
// are. Returns the number of pairs.
int GrowMaximumMatching(const std::vector<std::vector<int>>& adjacency, std::vector<int>& mate);

struct WeightedEdge {
  int a;
  int b;
  std::int64_t weight;
};

// Of the matchings with the most pairs, one of the greatest total weight
// (primal-dual blossom method, O(n^3)). Each pair is listed at most once;
// an edge from a vertex to itself is ignored.
std::vector<int> MaximumWeightMatching(int n, const std::vector<WeightedEdge>& edges);

// What a debate or a bye of the teams a schedule left over may cost at most.
inline constexpr int kLeftoverCostLimit = 999999;

// One round's pairing of the teams a schedule left without a debate, as
// vertices 0..n-1. `cost(i, j)` is what a debate of i and j breaks of what
// the schedule wants (0 to kLeftoverCostLimit), negative when the two may
// not meet; when n is odd any one of them may take the bye instead, at
// `byeCost(i)` (0 to kLeftoverCostLimit). Of the pairings with the most
// debates, and then the bye, one of the least cost. Returns mate[i]: i's
// partner, n for the bye, -1 for neither.
std::vector<int> PairLeftovers(int n, const std::function<int(int, int)>& cost, const std::function<int(int)>& byeCost);

// As PairLeftovers, with the schedule's own debates of the round offered
// too, for when the leftovers cannot settle the round among themselves:
// vertices n + 2k and n + 2k + 1 are the two teams of the schedule's debate
// k (0..debates-1). Kept, a debate costs nothing; taken apart, it costs
// `openCost` / 2 for each of its teams that debates elsewhere or takes the
// bye, on top of `cost` and `byeCost`, which see every vertex. Returns the
// mate of each of the n + 2 x debates vertices as PairLeftovers does (that
// number for the bye); the mate of n + 2k is n + 2k + 1 while debate k stands.
std::vector<int> PairLeftoversAround(int n, int debates, const std::function<int(int, int)>& cost,
                                     const std::function<int(int)>& byeCost, int openCost);

}  // namespace kalv
