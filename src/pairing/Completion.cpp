#include "pairing/Completion.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <tuple>

#include "pairing/Matching.h"

namespace kalv {

namespace {

// One of the procedure's debates, in PairList row `row`; the completion
// keeps it as it stands or breaks it.
struct ProcedureDebate {
  int row;
  int aff;
  int neg;
};

// The teams of the pairing as vertices 0..n-1 in standings order, with the
// bye as one more vertex when the round has one to give; two vertices are
// adjacent when the teams may meet (or the team may have the bye).
class CompletionGraph {
 public:
  CompletionGraph(const PairingRun& run, const CompletionRule& how) : run_(run), how_(how) {}

  std::vector<int> teams;  // vertex -> team
  int byeVertex = -1;
  std::vector<int> vertexOf = std::vector<int>(kEnt, -1);

  void addTeam(int team) {
    vertexOf[static_cast<std::size_t>(team)] = static_cast<int>(teams.size());
    teams.push_back(team);
  }
  int size() const { return static_cast<int>(teams.size()) + (byeVertex >= 0 ? 1 : 0); }

  // The side a team must take: 1 affirmative, 2 negative, 0 either.
  int sideOf(int team) const {
    const Tournament& t = run_.t;
    switch (how_.sides) {
      case CompletionSides::Free: return 0;
      case CompletionSides::FourPersonLock: return t.FourPersonLock[team] == 2 ? 2 : 1;
      case CompletionSides::DueFromLastRound: {
        if (run_.round < 2) return 0;
        const int last = t.DebateSide(team, run_.round - 1);
        return last == 2 ? 1 : last == 1 ? 2 : 0;
      }
    }
    return 0;
  }

  void build(int byeTeam) {
    const int n = size();
    adjacent_.assign(static_cast<std::size_t>(n) * static_cast<std::size_t>(n), 0);
    const int count = static_cast<int>(teams.size());
    for (int i = 0; i < count; ++i)
      for (int j = i + 1; j < count; ++j) {
        const int a = teams[static_cast<std::size_t>(i)], b = teams[static_cast<std::size_t>(j)];
        const int sa = sideOf(a), sb = sideOf(b);
        if (!run_.conflicts.conflict(a, b) && (sa == 0 || sb == 0 || sa != sb)) link(i, j);
      }
    if (byeVertex >= 0)
      for (int i = 0; i < count; ++i) {
        const int a = teams[static_cast<std::size_t>(i)];
        if (a == byeTeam || !run_.hadByeOrForfeit(a)) link(i, byeVertex);
      }
  }
  void link(int i, int j) {
    const auto n = static_cast<std::size_t>(size());
    adjacent_[static_cast<std::size_t>(i) * n + static_cast<std::size_t>(j)] = 1;
    adjacent_[static_cast<std::size_t>(j) * n + static_cast<std::size_t>(i)] = 1;
  }
  bool adjacent(int i, int j) const {
    return adjacent_[static_cast<std::size_t>(i) * static_cast<std::size_t>(size()) + static_cast<std::size_t>(j)] != 0;
  }

  // The adjacency lists of the subgraph on `vertices` (local numbers).
  std::vector<std::vector<int>> lists(const std::vector<int>& vertices) const {
    const int m = static_cast<int>(vertices.size());
    std::vector<std::vector<int>> adj(static_cast<std::size_t>(m));
    for (int i = 0; i < m; ++i)
      for (int j = i + 1; j < m; ++j)
        if (adjacent(vertices[static_cast<std::size_t>(i)], vertices[static_cast<std::size_t>(j)])) {
          adj[static_cast<std::size_t>(i)].push_back(j);
          adj[static_cast<std::size_t>(j)].push_back(i);
        }
    return adj;
  }

 private:
  const PairingRun& run_;
  const CompletionRule& how_;
  std::vector<char> adjacent_;
};

// Wins after the round before, the measure of how far apart two teams are.
int WinsBeforeRound(const PairingRun& run, int team) {
  return run.round >= 2 ? run.t.CumulativeWins(team, run.round - 1) : 0;
}

}  // namespace

PairingOutcome CompletePairing(Tournament& t, const MeetingRule& rule, const CompletionRule& how,
                               const PairingOutcome& procedure) {
  if (procedure.unpaired.empty()) return procedure;
  PairingRun run(t, rule);

  // The procedure's debates and its bye.
  std::vector<ProcedureDebate> debates;
  int byeTeam = 0;
  for (int k = 1; k <= PairingState::kMaxDebates; ++k) {
    const int a = t.PairList(k, 0), n = t.PairList(k, 1);
    if (a < 1 || a > kMaxEntity) continue;
    if (n == 0) {
      if (t.RoundOutcome(a, run.round) == 1 && byeTeam == 0) byeTeam = a;
    } else if (n >= 1 && n <= kMaxEntity) {
      debates.push_back({k, a, n});
    }
  }
  std::vector<char> listed(kEnt, 0);
  for (const ProcedureDebate& d : debates)
    listed[static_cast<std::size_t>(d.aff)] = listed[static_cast<std::size_t>(d.neg)] = 1;
  if (byeTeam != 0) listed[static_cast<std::size_t>(byeTeam)] = 1;

  // The teams that took part: the ranked teams that are named, not stopped
  // and not kept out by a debate of the existing schedule.
  CompletionGraph g(run, how);
  for (int k = 1; k <= run.n; ++k) {
    const int team = run.ranked[static_cast<std::size_t>(k)];
    if (team < 1 || team > kMaxEntity || t.StopScheduling[team] != 0 || !TeamNamed(t, team)) continue;
    if (g.vertexOf[static_cast<std::size_t>(team)] >= 0) continue;
    const int row0 = t.WorkTable(team, 0);
    if (row0 < 0 && team != byeTeam) continue;
    if (row0 > 0 && !listed[static_cast<std::size_t>(team)]) continue;
    g.addTeam(team);
  }
  const int teamCount = static_cast<int>(g.teams.size());
  if (byeTeam != 0 || teamCount % 2 == 1) g.byeVertex = teamCount;
  g.build(byeTeam);
  const int n = g.size();
  auto vertex = [&](int team) { return g.vertexOf[static_cast<std::size_t>(team)]; };

  // The procedure's pairing as a matching; its debates are edges whatever
  // the completion's own rules say.
  std::vector<std::pair<int, int>> units;  // vertex pairs of the debates, the bye last
  std::vector<int> unitRow;
  for (const ProcedureDebate& d : debates) {
    const int a = vertex(d.aff), b = vertex(d.neg);
    if (a < 0 || b < 0) return procedure;  // not a pairing of these teams: leave it alone
    g.link(a, b);
    units.emplace_back(a, b);
    unitRow.push_back(d.row);
  }
  if (byeTeam != 0) {
    if (vertex(byeTeam) < 0) return procedure;
    units.emplace_back(vertex(byeTeam), g.byeVertex);
    unitRow.push_back(PairingState::kMaxDebates + 1);
  }
  std::vector<int> mate(static_cast<std::size_t>(n), -1);
  for (auto [a, b] : units) {
    mate[static_cast<std::size_t>(a)] = b;
    mate[static_cast<std::size_t>(b)] = a;
  }

  // How many teams a pairing of `vertices` can give a debate or the bye at
  // most, starting from the matching `local` of them (local numbers). A
  // largest matching may hold the bye or not; one as large without it gives
  // one team more a debate.
  auto mostCovered = [&](const std::vector<int>& vertices, const std::vector<int>& local) {
    std::vector<int> with = local;
    const int pairs = GrowMaximumMatching(g.lists(vertices), with);
    const auto byeAt = std::find(vertices.begin(), vertices.end(), g.byeVertex);
    if (g.byeVertex < 0 || byeAt == vertices.end()) return 2 * pairs;
    std::vector<int> rest(vertices.begin(), vertices.end()), without;
    const auto drop = static_cast<std::size_t>(byeAt - vertices.begin());
    rest.erase(rest.begin() + static_cast<std::ptrdiff_t>(drop));
    for (std::size_t i = 0; i < vertices.size(); ++i) {
      if (i == drop) continue;
      const int m = local[i];
      without.push_back(
          m < 0 || static_cast<std::size_t>(m) == drop ? -1 : m - (static_cast<std::size_t>(m) > drop ? 1 : 0));
    }
    const int debatePairs = GrowMaximumMatching(g.lists(rest), without);
    return std::max(2 * debatePairs, 2 * pairs - 1);
  };
  auto coveredOf = [&](int u) { return units[static_cast<std::size_t>(u)].second == g.byeVertex ? 1 : 2; };
  int procedureCovered = 0;
  for (int u = 0; u < static_cast<int>(units.size()); ++u) procedureCovered += coveredOf(u);

  // The most teams any pairing of these teams covers.
  std::vector<int> all(static_cast<std::size_t>(n));
  for (int v = 0; v < n; ++v) all[static_cast<std::size_t>(v)] = v;
  const int most = mostCovered(all, mate);
  if (most <= procedureCovered) return procedure;

  // The vertices left over, and the procedure's debates by their distance
  // from them in the standings (the bye by its team's).
  std::vector<int> left;
  for (int v = 0; v < n; ++v)
    if (mate[static_cast<std::size_t>(v)] == -1) left.push_back(v);
  auto rankOf = [&](int v) { return v < teamCount ? run.rank(g.teams[static_cast<std::size_t>(v)]) : 0; };
  std::vector<std::tuple<int, int, int>> order;  // distance, row, unit
  for (int u = 0; u < static_cast<int>(units.size()); ++u) {
    int distance = kEnt;
    for (int v : {units[static_cast<std::size_t>(u)].first, units[static_cast<std::size_t>(u)].second}) {
      if (v >= teamCount) continue;
      for (int l : left)
        if (l < teamCount) distance = std::min(distance, std::abs(rankOf(v) - rankOf(l)));
    }
    order.emplace_back(distance, unitRow[static_cast<std::size_t>(u)], u);
  }
  std::sort(order.begin(), order.end());

  // Widen the window of debates that may change, nearest first, until a
  // pairing inside it, with the debates outside kept, covers as many teams
  // as the best pairing of all.
  std::vector<int> window;
  for (std::size_t w = std::min<std::size_t>(1, order.size());; w = std::min(order.size(), 2 * w)) {
    window = left;
    int outside = procedureCovered;
    for (std::size_t i = 0; i < w; ++i) {
      const int u = std::get<2>(order[i]);
      outside -= coveredOf(u);
      window.push_back(units[static_cast<std::size_t>(u)].first);
      window.push_back(units[static_cast<std::size_t>(u)].second);
    }
    std::vector<int> local(window.size(), -1), at(static_cast<std::size_t>(n), -1);
    for (std::size_t i = 0; i < window.size(); ++i) at[static_cast<std::size_t>(window[i])] = static_cast<int>(i);
    for (std::size_t i = 0; i < window.size(); ++i) {
      const int m = mate[static_cast<std::size_t>(window[i])];
      if (m >= 0 && at[static_cast<std::size_t>(m)] >= 0) local[i] = at[static_cast<std::size_t>(m)];
    }
    if (outside + mostCovered(window, local) >= most || w == order.size()) break;
  }

  // Inside the window, of the pairings with the most pairs: the most teams
  // in debates rather than on the bye, then the most of the procedure's
  // debates kept, then the smallest differences in wins; the bye prefers
  // the lowest-ranked team. Each weight outweighs every sum of the next.
  constexpr std::int64_t kWinsSpread = 10, kWinsUnit = 1024;
  const std::int64_t halfWindow = static_cast<std::int64_t>(window.size()) / 2 + 1;
  const std::int64_t keepWeight = halfWindow * kWinsSpread * kWinsUnit;
  const std::int64_t debateWeight = halfWindow * (keepWeight + kWinsSpread * kWinsUnit);
  std::vector<char> isProcedurePair(static_cast<std::size_t>(n) * static_cast<std::size_t>(n), 0);
  for (auto [a, b] : units) {
    isProcedurePair[static_cast<std::size_t>(a) * static_cast<std::size_t>(n) + static_cast<std::size_t>(b)] = 1;
    isProcedurePair[static_cast<std::size_t>(b) * static_cast<std::size_t>(n) + static_cast<std::size_t>(a)] = 1;
  }
  std::vector<WeightedEdge> edges;
  for (std::size_t i = 0; i < window.size(); ++i)
    for (std::size_t j = i + 1; j < window.size(); ++j) {
      const int a = window[i], b = window[j];
      if (!g.adjacent(a, b)) continue;
      std::int64_t w = 0;
      if (a < teamCount && b < teamCount) {
        const int diff = std::abs(WinsBeforeRound(run, g.teams[static_cast<std::size_t>(a)]) -
                                  WinsBeforeRound(run, g.teams[static_cast<std::size_t>(b)]));
        w = debateWeight + (kWinsSpread - std::min<std::int64_t>(diff, kWinsSpread - 1)) * kWinsUnit;
      } else {
        w = rankOf(std::min(a, b));
      }
      if (isProcedurePair[static_cast<std::size_t>(a) * static_cast<std::size_t>(n) + static_cast<std::size_t>(b)])
        w += keepWeight;
      edges.push_back({static_cast<int>(i), static_cast<int>(j), w});
    }
  const std::vector<int> best = MaximumWeightMatching(static_cast<int>(window.size()), edges);
  std::vector<int> chosen = mate;
  for (std::size_t i = 0; i < window.size(); ++i) chosen[static_cast<std::size_t>(window[i])] = -1;
  for (std::size_t i = 0; i < window.size(); ++i)
    if (best[i] >= 0) chosen[static_cast<std::size_t>(window[i])] = window[static_cast<std::size_t>(best[i])];

  // Write the completed pairing: the kept debates in their order, then the
  // new ones from the top of the standings, then the bye.
  for (int team : g.teams) {
    if (team == byeTeam) t.RoundOutcome(team, run.round) = 0;
    t.WorkTable(team, 0) = 0;
    t.WorkTable(team, 1) = 0;
  }
  t.PairList.fill(0);
  for (const ProcedureDebate& d : debates)
    if (chosen[static_cast<std::size_t>(vertex(d.aff))] == vertex(d.neg)) run.addDebate(d.aff, d.neg);
  int coin = -1;
  for (int v = 0; v < teamCount; ++v) {
    const int m = chosen[static_cast<std::size_t>(v)];
    if (m < v || m >= teamCount) continue;
    const int a = g.teams[static_cast<std::size_t>(v)], b = g.teams[static_cast<std::size_t>(m)];
    if (isProcedurePair[static_cast<std::size_t>(v) * static_cast<std::size_t>(n) + static_cast<std::size_t>(m)])
      continue;
    const int sa = g.sideOf(a), sb = g.sideOf(b);
    std::pair<int, int> sides;
    if (sa == 1 || sb == 2) sides = {a, b};
    else if (sa == 2 || sb == 1) sides = {b, a};
    else if (how.orderSides) sides = how.orderSides(a, b);
    else {
      if (coin < 0) coin = t.rng.coin();
      sides = coin == 1 ? std::pair{a, b} : std::pair{b, a};
      coin = 1 - coin;
    }
    run.addDebate(sides.first, sides.second);
    if (how.marksBrackets) {
      const int bracket = std::min(run.losses(a), run.losses(b));
      run.markBracket(a, bracket);
      run.markBracket(b, bracket);
    }
  }
  if (g.byeVertex >= 0 && chosen[static_cast<std::size_t>(g.byeVertex)] >= 0) {
    run.giveBye(g.teams[static_cast<std::size_t>(chosen[static_cast<std::size_t>(g.byeVertex)])]);
    run.listBye();
  }

  PairingOutcome out;
  std::vector<char> nowListed(kEnt, 0);
  for (int v = 0; v < teamCount; ++v) {
    const int team = g.teams[static_cast<std::size_t>(v)];
    if (chosen[static_cast<std::size_t>(v)] == -1) out.unpaired.push_back(team);
    else nowListed[static_cast<std::size_t>(team)] = 1;
  }
  for (int team : procedure.erased)
    if (!nowListed[static_cast<std::size_t>(team)]) out.erased.push_back(team);
  for (int team : g.teams)
    if (listed[static_cast<std::size_t>(team)] && !nowListed[static_cast<std::size_t>(team)] &&
        std::find(out.erased.begin(), out.erased.end(), team) == out.erased.end())
      out.erased.push_back(team);
  return out;
}

}  // namespace kalv
