/*
 * Finds pairings in general graphs by two methods and applies the second to the teams a round left
 * over. GrowMaximumMatching extends a given matching through AugmentingSearch, one breadth-first
 * search for each vertex still unmatched. WeightedMatcher runs in stages: it labels outward from
 * the free vertices, shrinks odd cycles into numbered blossoms, shifts dual values when no tight
 * edge is left, and flips the path once two trees meet. PairLeftovers turns costs into weights for
 * it, and PairLeftoversAround adds the debates already scheduled as further vertices. Both
 * searchers keep their working state in member arrays that their methods share.
 */
#include "pairing/Matching.h"

#include <algorithm>
#include <deque>
#include <stdexcept>

namespace kalv {

namespace {

// One search for an augmenting path from `root`, contracting odd cycles
// (blossoms) to their base as they are found.
class AugmentingSearch {
 public:
  // Both arguments are held by reference: the caller's `mate` changes in place and must already
  // have one entry per vertex, -1 where unmatched.
  AugmentingSearch(const std::vector<std::vector<int>>& adjacency, std::vector<int>& mate)
      : adj_(adjacency), mate_(mate), n_(static_cast<int>(adjacency.size())) {}

  // Augments the matching along a path from root; false when there is none.
  bool augmentFrom(int root) {
    const int end = search(root);
    if (end < 0) return false;
    // Walks back from the free end, where parent_ gives the previous even vertex. `next`, the old
    // partner of that vertex, has to be read before the pair is overwritten. With 1 and 2 matched
    // and the path 0-1-2-3 from root 0: 3 joins 2, `next` is 1, then 1 joins 0, whose old partner
    // -1 ends the loop.
    for (int v = end; v != -1;) {
      const int pv = parent_[at(v)], next = mate_[at(pv)];
      mate_[at(v)] = pv;
      mate_[at(pv)] = v;
      v = next;
    }
    return true;
  }

 private:
  static std::size_t at(int v) { return static_cast<std::size_t>(v); }

  // Marks the bases on the way from `a` to the root, then climbs from `b` to the first marked one,
  // which is the nearest shared base. Both must be even vertices of the tree: each step goes over
  // the matched edge and then over parent_. The root is the tree's one unmatched vertex, so -1
  // ends the first climb, and the second must meet a mark there at the latest.
  int commonBase(int a, int b) {
    std::vector<char> seen(at(n_), 0);
    for (;;) {
      a = base_[at(a)];
      seen[at(a)] = 1;
      if (mate_[at(a)] == -1) break;
      a = parent_[at(mate_[at(a)])];
    }
    for (;;) {
      b = base_[at(b)];
      if (seen[at(b)]) return b;
      b = parent_[at(mate_[at(b)])];
    }
  }

  // Called once for each arm of the cycle, with `child` the vertex across the closing edge. It
  // flags the bases on the arm for contraction.
  void markPath(int v, int b, int child) {
    while (base_[at(v)] != b) {
      inBlossom_[at(base_[at(v)])] = inBlossom_[at(base_[at(mate_[at(v)])])] = 1;
      // Even vertices get a parent here too, pointing back round the cycle, so that augmentFrom
      // can leave the blossom by either way round.
      parent_[at(v)] = child;
      child = mate_[at(v)];
      v = parent_[at(mate_[at(v)])];
    }
  }

  // Breadth-first search over even vertices, which are those with used_ set. An odd vertex is
  // known by its parent_ and takes its partner into the queue. Returns the free vertex that ends a
  // path, or -1.
  int search(int root) {
    used_.assign(at(n_), 0);
    parent_.assign(at(n_), -1);
    base_.resize(at(n_));
    for (int i = 0; i < n_; ++i) base_[at(i)] = i;
    used_[at(root)] = 1;
    std::deque<int> queue{root};
    while (!queue.empty()) {
      const int v = queue.front();
      queue.pop_front();
      for (int to : adj_[at(v)]) {
        // An edge inside one contracted blossom, or the matched edge itself, leads nowhere new.
        if (base_[at(v)] == base_[at(to)] || mate_[at(v)] == to) continue;
        // `to` is even when it is the root or when its partner has already been reached as an odd
        // vertex; an edge between two even vertices closes an odd cycle.
        if (to == root || (mate_[at(to)] != -1 && parent_[at(mate_[at(to)])] != -1)) {
          const int b = commonBase(v, to);
          inBlossom_.assign(at(n_), 0);
          markPath(v, b, to);
          markPath(to, b, v);
          for (int i = 0; i < n_; ++i)
            if (inBlossom_[at(base_[at(i)])]) {
              base_[at(i)] = b;
              if (!used_[at(i)]) {
                // A vertex that was odd can now be reached at even distance round the cycle, so
                // its own edges must be searched as well.
                used_[at(i)] = 1;
                queue.push_back(i);
              }
            }
        } else if (parent_[at(to)] == -1) {
          parent_[at(to)] = v;
          if (mate_[at(to)] == -1) return to;
          used_[at(mate_[at(to)])] = 1;
          queue.push_back(mate_[at(to)]);
        }
      }
    }
    return -1;
  }

  const std::vector<std::vector<int>>& adj_;
  std::vector<int>& mate_;
  const int n_;
  std::vector<char> used_, inBlossom_;
  std::vector<int> parent_, base_;
};

// A place in a blossom's cycle of sub-blossoms, which may run below 0.
std::size_t CycleIndex(int j, int len) { return static_cast<std::size_t>(((j % len) + len) % len); }

// The walk round a blossom's cycle from the sub-blossom at `index` to the
// base at index 0, along the even side: forward from index - len when the
// index is odd, else backward. `endpTrick` picks the edge endpoint that
// links each step.
struct BlossomWalk {
  int j, step, endpTrick;
};
// The cycle length is odd, so either branch leaves an even number of steps, and loops that move
// two at a time land exactly on 0. With len 5, index 3 starts at -2 and visits children 3, 4, 0;
// index 2 goes 2, 1, 0.
BlossomWalk WalkToBase(int index, int len) {
  return index & 1 ? BlossomWalk{index - len, 1, 0} : BlossomWalk{index, -1, 1};
}

// The primal-dual method for a maximum-weight matching of maximum
// cardinality. Dual variables and slacks are kept doubled so that they stay
// whole numbers. An edge endpoint p is 2k or 2k+1 for edge k; p ^ 1 is the
// other end. Vertices are 0..n-1, blossoms n..2n-1; labels 1 = S, 2 = T.
class WeightedMatcher {
 public:
  WeightedMatcher(int n, const std::vector<WeightedEdge>& edges) : n_(n) {
    for (const WeightedEdge& e : edges) {
      if (e.a < 0 || e.b < 0 || e.a >= n || e.b >= n) throw std::out_of_range("matching edge outside the graph");
      // Dropping self-edges renumbers the rest: from here on an edge number k indexes edges_, not
      // the caller's list.
      if (e.a != e.b) edges_.push_back(e);
    }
    // Every vertex dual starts at the greatest weight, so no edge begins with negative slack: for
    // weights 3 and 5 the duals are 5 and the slacks 10 - 6 = 4 and 10 - 10 = 0. Starting from 0
    // keeps this true when all weights are negative.
    std::int64_t maxWeight = 0;
    for (const WeightedEdge& e : edges_) maxWeight = std::max(maxWeight, e.weight);
    const std::size_t m = edges_.size(), n2 = 2 * sz(n);
    endpoint_.resize(2 * m);
    neighbEnd_.assign(sz(n), {});
    for (std::size_t k = 0; k < m; ++k) {
      endpoint_[2 * k] = edges_[k].a;
      endpoint_[2 * k + 1] = edges_[k].b;
      // A vertex lists the far endpoint of each of its edges: for p in neighbEnd_[v], endpoint_[p]
      // is the neighbour and p ^ 1 is v's own end.
      neighbEnd_[sz(edges_[k].a)].push_back(static_cast<int>(2 * k + 1));
      neighbEnd_[sz(edges_[k].b)].push_back(static_cast<int>(2 * k));
    }
    mate_.assign(sz(n), -1);
    label_.assign(n2, 0);
    labelEnd_.assign(n2, -1);
    inBlossom_.resize(sz(n));
    for (int v = 0; v < n; ++v) inBlossom_[sz(v)] = v;
    blossomParent_.assign(n2, -1);
    blossomChilds_.assign(n2, {});
    blossomEndps_.assign(n2, {});
    blossomBase_.assign(n2, -1);
    for (int v = 0; v < n; ++v) blossomBase_[sz(v)] = v;
    bestEdge_.assign(n2, -1);
    blossomBestEdges_.assign(n2, {});
    hasBestEdges_.assign(n2, 0);
    // n numbers are enough, since each new blossom replaces at least three outermost ones by a
    // single one. Base -1 marks a number not in use.
    for (int b = 2 * n - 1; b >= n; --b) unusedBlossoms_.push_back(b);
    dualVar_.assign(n2, 0);
    for (int v = 0; v < n; ++v) dualVar_[sz(v)] = maxWeight;
    allowEdge_.assign(m, 0);
  }

  // Each stage adds one pair or ends the method. Labels, best edges and allowed edges start afresh
  // in a stage, while the duals, the matching and the blossoms with a positive dual carry over.
  std::vector<int> solve() {
    const int n = n_;
    for (int stage = 0; stage < n; ++stage) {
      std::fill(label_.begin(), label_.end(), 0);
      std::fill(bestEdge_.begin(), bestEdge_.end(), -1);
      for (int b = n; b < 2 * n; ++b) {
        blossomBestEdges_[sz(b)].clear();
        hasBestEdges_[sz(b)] = 0;
      }
      std::fill(allowEdge_.begin(), allowEdge_.end(), 0);
      queue_.clear();
      // Every free vertex becomes the S root of its own tree. The label test is on the outermost
      // blossom, so a blossom is labelled once.
      for (int v = 0; v < n; ++v)
        if (mate_[sz(v)] == -1 && label_[sz(inBlossom_[sz(v)])] == 0) assignLabel(v, 1, -1);

      bool augmented = false;
      for (;;) {
        while (!queue_.empty() && !augmented) {
          const int v = queue_.back();
          queue_.pop_back();
          for (int p : neighbEnd_[sz(v)]) {
            const int k = p / 2, w = endpoint_[sz(p)];
            // Read anew for each edge, because addBlossom may have swallowed v earlier in this
            // same loop.
            if (inBlossom_[sz(v)] == inBlossom_[sz(w)]) continue;
            std::int64_t kslack = 0;
            if (!allowEdge_[sz(k)]) {
              kslack = slack(k);
              if (kslack <= 0) allowEdge_[sz(k)] = 1;
            }
            if (allowEdge_[sz(k)]) {
              if (label_[sz(inBlossom_[sz(w)])] == 0) {
                assignLabel(w, 2, p ^ 1);
              } else if (label_[sz(inBlossom_[sz(w)])] == 1) {
                // Two S-blossoms meet. A common base means an odd cycle to shrink; -1 means two
                // separate trees, whose roots can be joined through edge k.
                const int base = scanBlossom(v, w);
                if (base >= 0) {
                  addBlossom(base, k);
                } else {
                  augmentMatching(k);
                  augmented = true;
                  break;
                }
              } else if (label_[sz(w)] == 0) {
                // w lies in a T-blossom but had not been reached itself. Its own label records the
                // way in, which expandBlossom needs if that blossom is opened later.
                label_[sz(w)] = 2;
                labelEnd_[sz(w)] = p ^ 1;
              }
            } else if (label_[sz(inBlossom_[sz(w)])] == 1) {
              const int b = inBlossom_[sz(v)];
              // An edge that is not yet tight is remembered on the S-blossom when it leads to
              // another S-blossom, and on the outside vertex otherwise, to bound the next dual
              // move.
              if (bestEdge_[sz(b)] == -1 || kslack < slack(bestEdge_[sz(b)])) bestEdge_[sz(b)] = k;
            } else if (label_[sz(w)] == 0) {
              if (bestEdge_[sz(w)] == -1 || kslack < slack(bestEdge_[sz(w)])) bestEdge_[sz(w)] = k;
            }
          }
        }
        if (augmented) break;

        // No augmenting path under the present duals: move them.
        int deltaType = -1, deltaEdge = -1, deltaBlossom = -1;
        std::int64_t delta = 0;
        // Type 2: an edge from an S-vertex to an unlabelled one. One end moves, so the whole slack
        // can be used up.
        for (int v = 0; v < n; ++v)
          if (label_[sz(inBlossom_[sz(v)])] == 0 && bestEdge_[sz(v)] != -1) {
            const std::int64_t d = slack(bestEdge_[sz(v)]);
            if (deltaType == -1 || d < delta) {
              delta = d;
              deltaType = 2;
              deltaEdge = bestEdge_[sz(v)];
            }
          }
        // Type 3: an edge between two S-blossoms. Both ends drop by delta, so half the slack
        // closes it: slack 6 gives delta 3.
        for (int b = 0; b < 2 * n; ++b)
          if (blossomParent_[sz(b)] == -1 && label_[sz(b)] == 1 && bestEdge_[sz(b)] != -1) {
            const std::int64_t d = slack(bestEdge_[sz(b)]) / 2;
            if (deltaType == -1 || d < delta) {
              delta = d;
              deltaType = 3;
              deltaEdge = bestEdge_[sz(b)];
            }
          }
        // Type 4: the dual of a T-blossom falls by delta and may not go below zero, so its present
        // value is a bound.
        for (int b = n; b < 2 * n; ++b)
          if (blossomBase_[sz(b)] >= 0 && blossomParent_[sz(b)] == -1 && label_[sz(b)] == 2 &&
              (deltaType == -1 || dualVar_[sz(b)] < delta)) {
            delta = dualVar_[sz(b)];
            deltaType = 4;
            deltaBlossom = b;
          }
        if (deltaType == -1) {
          // The most pairs are reached; a last move keeps the duals valid.
          deltaType = 1;
          delta = *std::min_element(dualVar_.begin(), dualVar_.begin() + n);
          // Vertex duals may have passed below zero, since no bound above stops them; the last
          // move is then 0.
          delta = std::max<std::int64_t>(0, delta);
        }
        // S-vertices fall and T-vertices rise by the same amount, which leaves the slack of the
        // edges between them, and so the trees, unchanged. Outermost blossoms move the opposite
        // way to their vertices.
        for (int v = 0; v < n; ++v) {
          const int l = label_[sz(inBlossom_[sz(v)])];
          if (l == 1) dualVar_[sz(v)] -= delta;
          else if (l == 2) dualVar_[sz(v)] += delta;
        }
        for (int b = n; b < 2 * n; ++b)
          if (blossomBase_[sz(b)] >= 0 && blossomParent_[sz(b)] == -1) {
            if (label_[sz(b)] == 1) dualVar_[sz(b)] += delta;
            else if (label_[sz(b)] == 2) dualVar_[sz(b)] -= delta;
          }
        if (deltaType == 1) break;
        if (deltaType == 2) {
          allowEdge_[sz(deltaEdge)] = 1;
          // The search must resume from the S end of the newly tight edge; for type 3 both ends
          // are S, so either will do.
          int i = edges_[sz(deltaEdge)].a;
          if (label_[sz(inBlossom_[sz(i)])] == 0) i = edges_[sz(deltaEdge)].b;
          queue_.push_back(i);
        } else if (deltaType == 3) {
          allowEdge_[sz(deltaEdge)] = 1;
          queue_.push_back(edges_[sz(deltaEdge)].a);
        } else if (deltaType == 4) {
          expandBlossom(deltaBlossom, false);
        }
      }
      // No path was found even after moving the duals, so no further stage could add a pair.
      if (!augmented) break;
      // An S-blossom whose dual is zero no longer constrains anything. Dissolving it returns its
      // number to unusedBlossoms_.
      for (int b = n; b < 2 * n; ++b)
        if (blossomParent_[sz(b)] == -1 && blossomBase_[sz(b)] >= 0 && label_[sz(b)] == 1 && dualVar_[sz(b)] == 0)
          expandBlossom(b, true);
    }
    std::vector<int> mate(sz(n), -1);
    for (int v = 0; v < n; ++v)
      if (mate_[sz(v)] >= 0) mate[sz(v)] = endpoint_[sz(mate_[sz(v)])];
    return mate;
  }

 private:
  static std::size_t sz(int v) { return static_cast<std::size_t>(v); }

  // Blossom duals are left out, so the value has meaning just for an edge between two different
  // outermost blossoms; callers test that first.
  std::int64_t slack(int k) const {
    const WeightedEdge& e = edges_[sz(k)];
    return dualVar_[sz(e.a)] + dualVar_[sz(e.b)] - 2 * e.weight;
  }

  // Appends without clearing, which lets assignLabel add a whole blossom straight to queue_.
  void leaves(int b, std::vector<int>& out) const {
    if (b < n_) {
      out.push_back(b);
      return;
    }
    for (int c : blossomChilds_[sz(b)]) leaves(c, out);
  }
  std::vector<int> leavesOf(int b) const {
    std::vector<int> out;
    leaves(b, out);
    return out;
  }

  // p is the endpoint on the side the label comes from, -1 for a root. If edge 4 joins 2 and 7,
  // its endpoints are 8 and 9; labelling 7 from 2 stores 8, and endpoint_[8] is 2. A T label
  // passes on at once as S to the partner of the blossom's base, so that base must be matched; it
  // is, because free vertices were made S at the start of the stage.
  void assignLabel(int w, int t, int p) {
    const int b = inBlossom_[sz(w)];
    label_[sz(w)] = label_[sz(b)] = t;
    labelEnd_[sz(w)] = labelEnd_[sz(b)] = p;
    bestEdge_[sz(w)] = bestEdge_[sz(b)] = -1;
    if (t == 1) {
      leaves(b, queue_);
    } else if (t == 2) {
      const int base = blossomBase_[sz(b)];
      assignLabel(endpoint_[sz(mate_[sz(base)])], 1, mate_[sz(base)] ^ 1);
    }
  }

  // Traces back from v and w to find a new blossom's base, or -1 when the
  // two paths end at different single vertices (an augmenting path).
  int scanBlossom(int v, int w) {
    // The two paths advance in turn through the swap, so the work stays in proportion to the cycle
    // found. Label 5 is S plus a crumb (bit 4); every crumb is taken away again before returning.
    std::vector<int> path;
    int base = -1;
    while (v != -1 || w != -1) {
      int b = inBlossom_[sz(v)];
      if (label_[sz(b)] & 4) {
        base = blossomBase_[sz(b)];
        break;
      }
      path.push_back(b);
      label_[sz(b)] = 5;
      if (labelEnd_[sz(b)] == -1) {
        v = -1;
      } else {
        // Two hops at once: from an S-blossom to the T-blossom it was labelled from, then on to
        // the next S-blossom.
        v = endpoint_[sz(labelEnd_[sz(b)])];
        b = inBlossom_[sz(v)];
        v = endpoint_[sz(labelEnd_[sz(b)])];
      }
      if (w != -1) std::swap(v, w);
    }
    for (int b : path) label_[sz(b)] = 1;
    return base;
  }

  void addBlossom(int base, int k) {
    int v = edges_[sz(k)].a, w = edges_[sz(k)].b;
    const int bb = inBlossom_[sz(base)];
    int bv = inBlossom_[sz(v)], bw = inBlossom_[sz(w)];
    const int b = unusedBlossoms_.back();
    unusedBlossoms_.pop_back();
    blossomBase_[sz(b)] = base;
    blossomParent_[sz(b)] = -1;
    blossomParent_[sz(bb)] = b;
    std::vector<int>& path = blossomChilds_[sz(b)];
    // Rule kept for the cycle: endpoint_[endps[i]] lies in child i and the other end of that edge
    // in child i + 1, the last wrapping to child 0, the base. For edges 0 = (0,1), 1 = (1,2), 2 =
    // (2,0) with 1 and 2 matched and base 0, the children are 0, 1, 2 and endps is 0, 2, 4.
    std::vector<int>& endps = blossomEndps_[sz(b)];
    path.clear();
    endps.clear();
    while (bv != bb) {
      blossomParent_[sz(bv)] = b;
      path.push_back(bv);
      endps.push_back(labelEnd_[sz(bv)]);
      v = endpoint_[sz(labelEnd_[sz(bv)])];
      bv = inBlossom_[sz(v)];
    }
    path.push_back(bb);
    std::reverse(path.begin(), path.end());
    std::reverse(endps.begin(), endps.end());
    endps.push_back(2 * k);
    while (bw != bb) {
      blossomParent_[sz(bw)] = b;
      path.push_back(bw);
      endps.push_back(labelEnd_[sz(bw)] ^ 1);
      w = endpoint_[sz(labelEnd_[sz(bw)])];
      bw = inBlossom_[sz(w)];
    }
    label_[sz(b)] = 1;
    labelEnd_[sz(b)] = labelEnd_[sz(bb)];
    dualVar_[sz(b)] = 0;
    for (int leaf : leavesOf(b)) {
      // Former T-vertices are now S and must be scanned. The old label is looked up through
      // inBlossom_, so this has to come before the next line changes it.
      if (label_[sz(inBlossom_[sz(leaf)])] == 2) queue_.push_back(leaf);
      inBlossom_[sz(leaf)] = b;
    }
    // The least-slack edges from the new blossom to each other S-blossom.
    std::vector<int> bestEdgeTo(2 * sz(n_), -1);
    for (int sub : path) {
      std::vector<int> candidates;
      // A child without a stored list has all the edges of its vertices looked through.
      if (!hasBestEdges_[sz(sub)]) {
        for (int leaf : leavesOf(sub))
          for (int p : neighbEnd_[sz(leaf)]) candidates.push_back(p / 2);
      } else {
        candidates = blossomBestEdges_[sz(sub)];
      }
      for (int kk : candidates) {
        int i = edges_[sz(kk)].a, j = edges_[sz(kk)].b;
        if (inBlossom_[sz(j)] == b) std::swap(i, j);
        const int bj = inBlossom_[sz(j)];
        if (bj != b && label_[sz(bj)] == 1 && (bestEdgeTo[sz(bj)] == -1 || slack(kk) < slack(bestEdgeTo[sz(bj)])))
          bestEdgeTo[sz(bj)] = kk;
      }
      blossomBestEdges_[sz(sub)].clear();
      hasBestEdges_[sz(sub)] = 0;
      bestEdge_[sz(sub)] = -1;
    }
    std::vector<int>& best = blossomBestEdges_[sz(b)];
    best.clear();
    for (int kk : bestEdgeTo)
      if (kk != -1) best.push_back(kk);
    hasBestEdges_[sz(b)] = 1;
    bestEdge_[sz(b)] = -1;
    for (int kk : best)
      if (bestEdge_[sz(b)] == -1 || slack(kk) < slack(bestEdge_[sz(b)])) bestEdge_[sz(b)] = kk;
  }

  // At the end of a stage, children with a zero dual are dissolved too. During a stage the blossom
  // is a T-blossom, and its children must be labelled again so that the tree still runs through
  // them.
  void expandBlossom(int b, bool endStage) {
    for (int s : std::vector<int>(blossomChilds_[sz(b)])) {
      blossomParent_[sz(s)] = -1;
      if (s < n_) inBlossom_[sz(s)] = s;
      else if (endStage && dualVar_[sz(s)] == 0) expandBlossom(s, endStage);
      else
        for (int leaf : leavesOf(s)) inBlossom_[sz(leaf)] = s;
    }
    if (!endStage && label_[sz(b)] == 2) {
      // Relabel the sub-blossoms from the one through which the blossom got
      // its label round to the base.
      const std::vector<int>& childs = blossomChilds_[sz(b)];
      const std::vector<int>& endps = blossomEndps_[sz(b)];
      const int len = static_cast<int>(childs.size());
      auto child = [&](int j) { return childs[CycleIndex(j, len)]; };
      auto endp = [&](int j) { return endps[CycleIndex(j, len)]; };
      // Finds the child that holds the vertex through which the label came in; this works because
      // the loop above has already pointed inBlossom_ at the children.
      const int entryChild = inBlossom_[sz(endpoint_[sz(labelEnd_[sz(b)] ^ 1)])];
      auto [j, jstep, endpTrick] =
          WalkToBase(static_cast<int>(std::find(childs.begin(), childs.end(), entryChild) - childs.begin()), len);
      int p = labelEnd_[sz(b)];
      // Each pass makes one child T, and through assignLabel the next one S, then moves on by two.
      // With five children and entry at 3, child 3 becomes T, child 4 S, and child 0 is left for
      // the step below.
      while (j != 0) {
        label_[sz(endpoint_[sz(p ^ 1)])] = 0;
        label_[sz(endpoint_[sz(endp(j - endpTrick) ^ endpTrick ^ 1)])] = 0;
        assignLabel(endpoint_[sz(p ^ 1)], 2, p);
        allowEdge_[sz(endp(j - endpTrick) / 2)] = 1;
        j += jstep;
        p = endp(j - endpTrick) ^ endpTrick;
        allowEdge_[sz(p / 2)] = 1;
        j += jstep;
      }
      int bv = child(j);
      // The base child becomes T without assignLabel, as its partner outside the blossom already
      // has its S label and must not be queued again.
      label_[sz(endpoint_[sz(p ^ 1)])] = label_[sz(bv)] = 2;
      labelEnd_[sz(endpoint_[sz(p ^ 1)])] = labelEnd_[sz(bv)] = p;
      bestEdge_[sz(bv)] = -1;
      j += jstep;
      // The children on the other side of the cycle are off the tree now. One becomes T again if
      // some vertex in it was reached directly from an S-vertex, as recorded in solve.
      while (child(j) != entryChild) {
        bv = child(j);
        if (label_[sz(bv)] == 1) {
          j += jstep;
          continue;
        }
        int reached = -1;
        for (int leaf : leavesOf(bv))
          if (label_[sz(leaf)] != 0) {
            reached = leaf;
            break;
          }
        if (reached != -1) {
          label_[sz(reached)] = 0;
          label_[sz(endpoint_[sz(mate_[sz(blossomBase_[sz(bv)])])])] = 0;
          assignLabel(reached, 2, labelEnd_[sz(reached)]);
        }
        j += jstep;
      }
    }
    label_[sz(b)] = labelEnd_[sz(b)] = -1;
    blossomChilds_[sz(b)].clear();
    blossomEndps_[sz(b)].clear();
    blossomBase_[sz(b)] = -1;
    blossomBestEdges_[sz(b)].clear();
    hasBestEdges_[sz(b)] = 0;
    bestEdge_[sz(b)] = -1;
    unusedBlossoms_.push_back(b);
  }

  // Swaps matched and unmatched edges on the even path inside blossom b
  // from vertex v to the base, and makes v the new base.
  void augmentBlossom(int b, int v) {
    int t = v;
    while (blossomParent_[sz(t)] != b) t = blossomParent_[sz(t)];
    // A nested child is turned first, so that its own base is v by the time it becomes this
    // blossom's base.
    if (t >= n_) augmentBlossom(t, v);
    std::vector<int>& childs = blossomChilds_[sz(b)];
    std::vector<int>& endps = blossomEndps_[sz(b)];
    const int len = static_cast<int>(childs.size());
    auto wrap = [&](int j) { return CycleIndex(j, len); };
    const int i = static_cast<int>(std::find(childs.begin(), childs.end(), t) - childs.begin());
    auto [j, jstep, endpTrick] = WalkToBase(i, len);
    // Matches the children on the walk two by two. In the triangle with children 0, 1, 2 and endps
    // 0, 2, 4, taking v = 2 pairs 0 with 1 and leaves 2 for its new partner outside, which
    // augmentMatching sets.
    while (j != 0) {
      j += jstep;
      t = childs[wrap(j)];
      const int p = endps[wrap(j - endpTrick)] ^ endpTrick;
      if (t >= n_) augmentBlossom(t, endpoint_[sz(p)]);
      j += jstep;
      t = childs[wrap(j)];
      if (t >= n_) augmentBlossom(t, endpoint_[sz(p ^ 1)]);
      mate_[sz(endpoint_[sz(p)])] = p ^ 1;
      mate_[sz(endpoint_[sz(p ^ 1)])] = p;
    }
    // Both lists turn by the same amount, which keeps each endpoint beside its child and puts the
    // new base at index 0.
    std::rotate(childs.begin(), childs.begin() + i, childs.end());
    std::rotate(endps.begin(), endps.begin() + i, endps.end());
    blossomBase_[sz(b)] = blossomBase_[sz(childs[0])];
  }

  void augmentMatching(int k) {
    // Starts at both ends of the tight edge; each end takes the opposite endpoint as its partner
    // and then works back to its own root.
    const int ends[2][2] = {{edges_[sz(k)].a, 2 * k + 1}, {edges_[sz(k)].b, 2 * k}};
    for (const auto& e : ends) {
      int s = e[0], p = e[1];
      for (;;) {
        const int bs = inBlossom_[sz(s)];
        if (bs >= n_) augmentBlossom(bs, s);
        mate_[sz(s)] = p;
        // No label source means the root, which was free until now.
        if (labelEnd_[sz(bs)] == -1) break;
        const int t = endpoint_[sz(labelEnd_[sz(bs)])];
        const int bt = inBlossom_[sz(t)];
        s = endpoint_[sz(labelEnd_[sz(bt)])];
        const int j = endpoint_[sz(labelEnd_[sz(bt)] ^ 1)];
        if (bt >= n_) augmentBlossom(bt, j);
        mate_[sz(j)] = labelEnd_[sz(bt)];
        p = labelEnd_[sz(bt)] ^ 1;
      }
    }
  }

  const int n_;
  std::vector<WeightedEdge> edges_;
  std::vector<int> endpoint_;
  std::vector<std::vector<int>> neighbEnd_;
  // mate_ holds endpoint numbers, not vertices, until solve translates them. inBlossom_ gives the
  // outermost blossom of a vertex.
  std::vector<int> mate_, label_, labelEnd_, inBlossom_, blossomParent_, blossomBase_, bestEdge_, unusedBlossoms_;
  std::vector<std::vector<int>> blossomChilds_, blossomEndps_, blossomBestEdges_;
  // hasBestEdges_ tells an empty list from one never computed.
  std::vector<char> hasBestEdges_, allowEdge_;
  std::vector<std::int64_t> dualVar_;
  // Used as a stack of S-vertices whose edges are still to be scanned.
  std::vector<int> queue_;
};

}  // namespace

int GrowMaximumMatching(const std::vector<std::vector<int>>& adjacency, std::vector<int>& mate) {
  const int n = static_cast<int>(adjacency.size());
  // A shorter `mate` is filled up with -1 and a longer one is cut. Its entries must agree in both
  // directions, since the search follows them either way.
  mate.resize(static_cast<std::size_t>(n), -1);
  AugmentingSearch search(adjacency, mate);
  // A vertex from which no augmenting path starts never gets one later, so
  // one try for each unmatched vertex suffices.
  for (int v = 0; v < n; ++v)
    if (mate[static_cast<std::size_t>(v)] == -1) search.augmentFrom(v);
  int pairs = 0;
  // Counts a pair at its lower vertex: 2 and 5 count at 2, while -1 never counts.
  for (int v = 0; v < n; ++v)
    if (mate[static_cast<std::size_t>(v)] > v) ++pairs;
  return pairs;
}

std::vector<int> MaximumWeightMatching(int n, const std::vector<WeightedEdge>& edges) {
  if (n <= 0) return {};
  return WeightedMatcher(n, edges).solve();
}

std::vector<int> PairLeftovers(int n, const std::function<int(int, int)>& cost,
                               const std::function<int(int)>& byeCost) {
  if (n <= 0) return {};
  // The matching takes the most pairs first: as any team may take the bye,
  // those are the most debates and, for an odd n, the bye.
  constexpr std::int64_t kAtAll = std::int64_t{kLeftoverCostLimit} + 1;
  const int byeVertex = n % 2 ? n : -1;
  std::vector<WeightedEdge> edges;
  for (int i = 0; i < n; ++i) {
    for (int j = i + 1; j < n; ++j)
      if (const int c = cost(i, j); c >= 0) edges.push_back({i, j, kAtAll - std::min(c, kLeftoverCostLimit)});
    if (byeVertex >= 0) edges.push_back({i, byeVertex, kAtAll - std::clamp(byeCost(i), 0, kLeftoverCostLimit)});
  }
  std::vector<int> mate = MaximumWeightMatching(n + (byeVertex >= 0 ? 1 : 0), edges);
  // Cuts off the bye's own entry; the team that took the bye keeps n as its mate.
  mate.resize(static_cast<std::size_t>(n));
  return mate;
}

std::vector<int> PairLeftoversAround(int n, int debates, const std::function<int(int, int)>& cost,
                                     const std::function<int(int)>& byeCost, int openCost) {
  // PairLeftovers asks with i < j, so one order is enough. For n = 3 and two debates, (3,4) and
  // (5,6) are kept pairs, while (4,5) is not.
  auto kept = [n](int i, int j) { return i >= n && (i - n) % 2 == 0 && j == i + 1; };
  auto opening = [n, openCost](int i) { return i >= n ? openCost / 2 : 0; };
  // Debates add vertices in twos, so there is a bye exactly when n itself is odd.
  return PairLeftovers(
      n + 2 * std::max(debates, 0),
      [&](int i, int j) {
        if (kept(i, j)) return 0;
        const int c = cost(i, j);
        // A negative cost must stay negative: adding the opening cost could turn a forbidden
        // meeting into an allowed one.
        return c < 0 ? -1 : std::min(c + opening(i) + opening(j), kLeftoverCostLimit);
      },
      [&](int i) { return std::min(byeCost(i) + opening(i), kLeftoverCostLimit); });
}

}  // namespace kalv
