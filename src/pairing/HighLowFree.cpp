// High-low pairing without side constraints: inside the loss brackets, or,
// for odd rounds of small divisions, each team choosing its own opponent;
// sides by the coin.

#include <algorithm>
#include <tuple>

#include "data/Codec.h"
#include "pairing/PairingProcedures.h"

namespace kalv {

// Each division owns ten columns of the line, one per round: division 2, round 3 reads column 13.
// A division or round out of range gives a blank, so callers need no range check of their own.
char RoundLetter(const Tournament& t, int division, int round) {
  if (division < 1 || division > kMaxDivision || round < 1 || round > kMaxRound) return ' ';
  return Col(t.TournLines[10], (division - 1) * 10 + round);
}

// A value of 1 evens an odd bracket by pulling a team up; other values let one fall. The value 0
// also makes the rank the ordering key instead of the place without record.
int EveningRuleValue(const Tournament& t) { return ValInt(t.TournLines[11]); }

// For a team left over, climbs the standings from just above it to the nearest debate that can be
// split. If a and p are left over and top meets u, the result is a against top and p against u, so
// two debates replace one. When no split is allowed, the team stays out.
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
      // Both new pairings must be allowed before either is made, since splitting the old debate
      // for only one of them would leave another team out.
      if (c.conflict(a, top) || c.conflict(p, u)) continue;
      const int f = run.debateOf(top);
      auto [aff1, neg1] = run.bySides(a, top);
      run.addDebate(aff1, neg1);
      // The second pair takes over the number of the debate that was split, so only one debate is
      // added.
      auto [aff2, neg2] = run.bySides(p, u);
      run.setDebate(f, aff2, neg2);
      run.flipCoin();
      for (int team : {a, top}) run.markBracket(team, run.losses(a));
      for (int team : {p, u}) run.markBracket(team, run.losses(p));
      break;
    }
  }
}

// Looks only at conflicts, not at whether the listed team is still unpaired. An empty list gives
// false.
bool MeetsSomeone(const PairingRun& run, const std::vector<BracketEntry>& list, int x) {
  return std::any_of(list.begin(), list.end(),
                     [&](const BracketEntry& e) { return !run.conflicts.conflict(x, e.team); });
}

// Sorts the teams with more than b losses by losses, then opposition wins, then team number, and
// returns the first that fits, or 0. For b = 1, the first pass wants exactly 2 losses and no
// earlier pull-up, the second drops the pull-up condition, and the third accepts 3 or more losses
// too. In brackets above 3 an earlier pull-up doesn't count against a team.
int WeakestOppositionPullUp(const PairingRun& run, const std::vector<BracketEntry>& list, int b) {
  std::vector<std::tuple<int, int, int>> candidates;  // losses, opposition wins, team
  for (int k = 1; k <= run.n; ++k) {
    const int x = run.ranked[static_cast<std::size_t>(k)];
    if (run.takesPart(x) && run.losses(x) > b) candidates.emplace_back(run.losses(x), run.oppositionWins(x) + 100, x);
  }
  std::stable_sort(candidates.begin(), candidates.end());
  auto passes = [&](int x, int pass) {
    if (!MeetsSomeone(run, list, x)) return false;
    if (pass == 3) return true;
    if (run.losses(x) != b + 1) return false;
    return pass == 2 || b > 3 || !run.everPulledUp(x);
  };
  // The pass is the outer loop, so a team meeting the stricter conditions wins over one that sorts
  // before it but fits only a later pass.
  for (int pass = 1; pass <= 3; ++pass)
    for (auto& [l, w, x] : candidates)
      if (passes(x, pass)) return x;
  return 0;
}

std::vector<BracketEntry> BracketTeams(const PairingRun& run, int b, const std::function<int(int)>& order) {
  std::vector<BracketEntry> list;
  for (int k = 1; k <= run.n; ++k) {
    const int x = run.ranked[static_cast<std::size_t>(k)];
    // Taking fewer losses as well as exactly b brings in the teams that earlier brackets dropped
    // or could not pair.
    if (run.takesPart(x) && run.losses(x) <= b) list.push_back({order(x) + 100, x});
  }
  return list;
}

// Without conflicts, a list of four gives first against fourth and second against third. Both
// loops ask takesPart again because form pairs teams while the list itself stays unchanged.
void MatchTopAgainstBottom(PairingRun& run, const std::vector<BracketEntry>& list, int b,
                           const std::function<void(int, int)>& form) {
  for (std::size_t j = 0; j < list.size(); ++j) {
    const int a = list[j].team;
    if (!run.takesPart(a)) continue;
    for (std::size_t i = list.size(); i-- > 0;) {
      const int x = list[i].team;
      if (x == a || !run.takesPart(x)) continue;
      if (b <= 3 && run.secondPullUp(a, x)) continue;
      if (run.conflicts.conflict(a, x)) continue;
      form(a, x);
      break;
    }
  }
}

// Works like RepairAcrossStandings but stays within the list, and tries both ways of splitting a
// debate. The first team of the list has nobody above it and so can't start a repair, though it
// can serve as p for a later one.
void RepairInsideBracket(PairingRun& run, const std::vector<BracketEntry>& list, int b) {
  const auto& c = run.conflicts;
  for (std::size_t j = 0; j < list.size(); ++j) {
    const int a = list[j].team;
    if (!run.takesPart(a)) continue;
    int p = 0;
    for (const BracketEntry& e : list)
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
      // With top against u, the first choice is a-top and p-u, the second a-u and p-top. Only if
      // both are barred does the search move further up.
      if (!c.conflict(a, top) && !c.conflict(p, u)) withA = top, withP = u;
      else if (!c.conflict(a, u) && !c.conflict(p, top)) withA = u, withP = top;
      else continue;
      auto [aff1, neg1] = run.bySides(a, withA);
      run.addDebate(aff1, neg1);
      auto [aff2, neg2] = run.bySides(p, withP);
      run.setDebate(f, aff2, neg2);
      run.flipCoin();
      for (int team : {a, withA, p, withP}) run.markBracket(team, b);
      run.raiseMaxBracket(b);
      break;
    }
  }
}

namespace {

using Entry = BracketEntry;

// Evens an odd bracket list by pulling one team up from below (rule 1) or
// letting one fall to the next bracket. Either way the list is then in the
// order of its keys, also when no team could be pulled up and it stays odd.
void evenFreeBracket(PairingRun& run, std::vector<Entry>& list, int b, int ruleValue) {
  if (ruleValue == 1) {
    const int x = WeakestOppositionPullUp(run, list, b);
    // Rule 1 also keys the bracket's own teams by place without record plus 100, so the newcomer
    // sorts among them on the same scale.
    if (x != 0) list.push_back({run.placeWithoutRecord(x) + 100, x});
    std::stable_sort(list.begin(), list.end());
    return;
  }
  std::stable_sort(list.begin(), list.end());
  // The lowest team not pulled down before falls; if all have been, the last one falls again. The
  // caller skips empty lists, so the subtraction can't wrap. The dropped team remains unpaired and
  // BracketTeams finds it again for the next bracket.
  std::size_t drop = list.size() - 1;
  for (std::size_t i = list.size(); i-- > 0;)
    if (!run.everPulledDown(list[i].team)) {
      drop = i;
      break;
    }
  list.erase(list.begin() + static_cast<std::ptrdiff_t>(drop));
}

}  // namespace

// Goes through the brackets from no losses upward, so teams left unpaired in one are candidates in
// the next. RepairAcrossStandings must wait until the last bracket, when no further bracket can
// take them.
PairingOutcome PairHighLowFree(Tournament& t, const MeetingRule& rule) {
  PairingRun run(t, rule);
  run.start();
  run.drawCoin();
  if (run.oddField()) run.chooseByeFree();
  const int ruleValue = EveningRuleValue(t);
  auto ordering = [&](int team) { return ruleValue == 0 ? run.rank(team) : run.placeWithoutRecord(team); };

  std::vector<Entry> list;
  for (int b = 0; b <= run.lastBracket(); ++b) {
    list = BracketTeams(run, b, ordering);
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

    MatchTopAgainstBottom(run, list, b, [&](int a, int x) {
      form(a, x, 0);
      run.flipCoin();
      mark({a, x});
    });

    RepairInsideBracket(run, list, b);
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
      // Subtracting the rank makes the lower-ranked team the smaller key: with equal losses, ranks
      // 3 and 8 give 996 and 991, so rank 8 is chosen. Equal keys fall to the lower team number.
      const std::pair<int, int> key{run.losses(v), 999 - run.rank(v)};
      if (best == 0 || key < bestKey || (key == bestKey && v < best)) best = v, bestKey = key;
    }
    if (best == 0) continue;
    auto [aff, neg] = run.bySides(team, best);
    run.addDebate(aff, neg);
    run.flipCoin();
    // Both teams are entered under the losses of the team that chose, even if its opponent has a
    // different number.
    t.WorkTable(team, 4) = t.WorkTable(best, 4) = static_cast<Int>(run.losses(team));
  }
  RepairAcrossStandings(run);
  run.listBye();
  return run.outcome();
}

}  // namespace kalv
