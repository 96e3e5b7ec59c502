// High-low pairing without side constraints: inside the loss brackets, or,
// for odd rounds of small divisions, each team choosing its own opponent;
// sides by the coin.

#include <algorithm>
#include <tuple>

#include "data/Codec.h"
#include "pairing/PairingProcedures.h"

namespace kalv {

char RoundLetter(const Tournament& t, int division, int round) {
  if (division < 1 || division > kMaxDivision || round < 1 || round > kMaxRound) return ' ';
  return Col(t.TournLines[10], (division - 1) * 10 + round);
}

int EveningRuleValue(const Tournament& t) { return ValInt(t.TournLines[11]); }

void RepairAcrossStandings(PairingRun& run) {
  const auto& ranked = run.ranked;
  const auto& c = run.conflicts;
  for (int k = 1; k <= run.n; ++k) {
    const int a = ranked[static_cast<std::size_t>(k)];
    if (!run.takesPart(a)) continue;
    const int p = run.firstTakingPart(a);
    if (p == 0) continue;  // a lone team stays out rather than unseat another
    for (int j = k - 1; j >= 1; --j) {
      const int top = ranked[static_cast<std::size_t>(j)];
      if (!run.paired(top)) continue;
      const int u = run.partner(top);
      if (c.conflict(a, top) || c.conflict(p, u)) continue;
      const int f = run.debateOf(top);
      auto [aff1, neg1] = run.bySides(a, top);
      run.addDebate(aff1, neg1);
      auto [aff2, neg2] = run.bySides(p, u);
      run.setDebate(f, aff2, neg2);
      run.flipCoin();
      for (int team : {a, top}) run.markBracket(team, run.losses(a));
      for (int team : {p, u}) run.markBracket(team, run.losses(p));
      break;
    }
  }
}

namespace {

struct Entry {
  int key;
  int team;
  bool operator<(const Entry& o) const { return std::tie(key, team) < std::tie(o.key, o.team); }
};

// Evens an odd bracket list by pulling one team up from below (rule 1) or
// letting one fall to the next bracket.
void evenFreeBracket(PairingRun& run, std::vector<Entry>& list, int b, int ruleValue) {
  const auto& c = run.conflicts;
  if (ruleValue == 1) {
    std::vector<std::tuple<int, int, int>> candidates;  // losses, opposition wins, team
    for (int k = 1; k <= run.n; ++k) {
      const int x = run.ranked[static_cast<std::size_t>(k)];
      if (run.takesPart(x) && run.losses(x) > b) candidates.emplace_back(run.losses(x), run.oppositionWins(x) + 100, x);
    }
    std::stable_sort(candidates.begin(), candidates.end());
    auto meetsSomeone = [&](int x) {
      return std::any_of(list.begin(), list.end(), [&](const Entry& e) { return !c.conflict(x, e.team); });
    };
    auto passes = [&](int x, int pass) {
      if (!meetsSomeone(x)) return false;
      if (pass == 3) return true;
      if (run.losses(x) != b + 1) return false;
      return pass == 2 || b > 3 || !run.everPulledUp(x);
    };
    for (int pass = 1; pass <= 3; ++pass)
      for (auto& [l, w, x] : candidates)
        if (passes(x, pass)) {
          list.push_back({run.placeWithoutRecord(x) + 100, x});
          std::stable_sort(list.begin(), list.end());
          return;
        }
    return;
  }
  std::stable_sort(list.begin(), list.end());
  std::size_t drop = list.size() - 1;
  for (std::size_t i = list.size(); i-- > 0;)
    if (!run.everPulledDown(list[i].team)) {
      drop = i;
      break;
    }
  list.erase(list.begin() + static_cast<std::ptrdiff_t>(drop));
}

}  // namespace

PairingOutcome PairHighLowFree(Tournament& t, const MeetingRule& rule) {
  PairingRun run(t, rule);
  run.start();
  run.drawCoin();
  if (run.oddField()) run.chooseByeFree();
  const auto& c = run.conflicts;
  const int ruleValue = EveningRuleValue(t);
  auto ordering = [&](int team) { return ruleValue == 0 ? run.rank(team) : run.placeWithoutRecord(team); };

  std::vector<Entry> list;
  for (int b = 0; b <= run.lastBracket(); ++b) {
    list.clear();
    for (int k = 1; k <= run.n; ++k) {
      const int x = run.ranked[static_cast<std::size_t>(k)];
      if (run.takesPart(x) && run.losses(x) <= b) list.push_back({ordering(x) + 100, x});
    }
    if (list.empty()) continue;
    if (list.size() % 2 == 1) evenFreeBracket(run, list, b, ruleValue);

    auto form = [&](int start, int other, int k) {
      auto [aff, neg] = run.bySides(start, other);
      if (k == 0) run.addDebate(aff, neg);
      else run.setDebate(k, aff, neg);
    };
    auto mark = [&](std::initializer_list<int> teams) {
      for (int team : teams) run.markBracket(team, b);
      run.raiseMaxBracket(b);
    };

    // Top against bottom.
    for (std::size_t j = 0; j < list.size(); ++j) {
      const int a = list[j].team;
      if (!run.takesPart(a)) continue;
      for (std::size_t i = list.size(); i-- > 0;) {
        const int x = list[i].team;
        if (x == a || !run.takesPart(x)) continue;
        if (b <= 3 && run.secondPullUp(a, x)) continue;
        if (c.conflict(a, x)) continue;
        form(a, x, 0);
        run.flipCoin();
        mark({a, x});
        break;
      }
    }

    // Swap repair inside the bracket.
    for (std::size_t j = 0; j < list.size(); ++j) {
      const int a = list[j].team;
      if (!run.takesPart(a)) continue;
      int p = 0;
      for (const Entry& e : list)
        if (e.team != a && run.takesPart(e.team)) {
          p = e.team;
          break;
        }
      if (p == 0) continue;
      for (std::size_t i = j; i-- > 0;) {
        const int top = list[i].team;
        if (!run.paired(top)) continue;
        const int u = run.partner(top), f = run.debateOf(top);
        int withA = 0, withP = 0;
        if (!c.conflict(a, top) && !c.conflict(p, u)) withA = top, withP = u;
        else if (!c.conflict(a, u) && !c.conflict(p, top)) withA = u, withP = top;
        else continue;
        form(a, withA, 0);
        form(p, withP, f);
        run.flipCoin();
        mark({a, withA, p, withP});
        break;
      }
    }
  }
  RepairAcrossStandings(run);
  run.listBye();
  return run.outcome();
}

PairingOutcome PairHighLowOddRound(Tournament& t, const MeetingRule& rule) {
  PairingRun run(t, rule);
  run.start();
  run.drawCoin();
  if (run.oddField()) run.chooseByeFree();
  const auto& ranked = run.ranked;
  for (int k = 1; k <= run.n; ++k) {
    const int team = ranked[static_cast<std::size_t>(k)];
    if (!run.takesPart(team)) continue;
    // Fewest losses first, then the lowest-ranked.
    int best = 0;
    std::pair<int, int> bestKey{0, 0};
    for (int j = 1; j <= run.n; ++j) {
      const int v = ranked[static_cast<std::size_t>(j)];
      if (!run.takesPart(v) || run.conflicts.conflict(team, v)) continue;
      const std::pair<int, int> key{run.losses(v), 999 - run.rank(v)};
      if (best == 0 || key < bestKey || (key == bestKey && v < best)) best = v, bestKey = key;
    }
    if (best == 0) continue;
    auto [aff, neg] = run.bySides(team, best);
    run.addDebate(aff, neg);
    run.flipCoin();
    t.WorkTable(team, 4) = t.WorkTable(best, 4) = static_cast<Int>(run.losses(team));
  }
  RepairAcrossStandings(run);
  run.listBye();
  return run.outcome();
}

}  // namespace kalv
