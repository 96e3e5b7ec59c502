#pragma once
// Matchings in general graphs (Edmonds' blossom method): the tool that finds
// debates for every team that can have one. Vertices are numbered 0..n-1;
// mate[v] is v's partner or -1.

#include <cstdint>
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

}  // namespace kalv
