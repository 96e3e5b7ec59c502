// High-low pairing with side constraints: inside each loss bracket the teams
// due affirmative meet the teams due negative, highest against lowest; an
// uneven bracket is evened by pulling teams of the short side up from below
// or by letting teams of the long side fall to the next bracket.

#include <algorithm>
#include <tuple>

#include "pairing/PairingProcedures.h"

namespace kalv {

namespace {

// Equal keys are settled by team number, so the sorted order doesn't depend on the order of
// insertion.
struct Member {
  int key;
  int team;
  bool operator<(const Member& o) const { return std::tie(key, team) < std::tie(o.key, o.team); }
};
using Side = std::vector<Member>;

// Works on one bracket at a time: the caller refills both lists, evens them with pullUp or
// pullDown, then calls pairBracket. Since shortSide survives, a bracket with equal sides is led by
// the same side as the last uneven one, or by the affirmatives if there was none.
struct SideDueBrackets {
  PairingRun& run;
  int ruleValue;
  int shortSide = 0;  // 1: fewer due affirmative, 2: fewer due negative; kept across brackets
  Side aff, neg;

  int ordering(int team) const { return ruleValue == 0 ? run.rank(team) : run.placeWithoutRecord(team); }
  bool meetsSomeone(int team, const Side& other) const {
    return std::any_of(other.begin(), other.end(),
                       [&](const Member& m) { return !run.conflicts.conflict(team, m.team); });
  }

  // Adds up to the missing number of teams to the short side. Phase 1 wants exactly m + 1 losses
  // and, below bracket 4, no earlier pull-up; phase 2 forgives the pull-up; phase 3 allows more
  // losses but bars earlier pull-ups again. If too few fit, the sides stay uneven and some teams
  // remain for the later steps.
  void pullUp(int m, int missing) {
    Side& shortList = shortSide == 1 ? aff : neg;
    const Side& other = shortSide == 1 ? neg : aff;
    std::vector<std::tuple<int, int, int>> candidates;  // losses, opposition wins, team
    for (int k = 1; k <= run.n; ++k) {
      const int x = run.ranked[static_cast<std::size_t>(k)];
      if (x >= 1 && x <= kMaxEntity && run.t.WorkTable(x, 0) == 0 && TeamNamed(run.t, x) &&
          run.sideDue(x) == shortSide && run.losses(x) > m)
        candidates.emplace_back(run.losses(x), run.oppositionWins(x) + 100, x);
    }
    std::stable_sort(candidates.begin(), candidates.end());
    // Remembers who was added, because the same candidates are gone through again in each phase.
    std::vector<char> moved(kEnt, 0);
    for (int phase = 1; phase <= 3 && missing > 0; ++phase)
      for (auto& [l, w, x] : candidates) {
        if (missing == 0) break;
        if (moved[static_cast<std::size_t>(x)] || !run.takesPart(x)) continue;
        if (phase < 3 && l != m + 1) continue;
        if (phase != 2 && m < 4 && run.everPulledUp(x)) continue;
        if (!meetsSomeone(x, other)) continue;
        moved[static_cast<std::size_t>(x)] = 1;
        shortList.push_back({run.placeWithoutRecord(x) + 100, x});
        run.t.WorkTable(x, 6) = 1;
        --missing;
      }
    // Newcomers were appended at the end, so the list must be sorted again before pairBracket can
    // take its lowest team from the back.
    std::stable_sort(shortList.begin(), shortList.end());
  }

  // Drops teams from the bottom of the longer side: with five affirmatives and three negatives,
  // two affirmatives go. The first pass spares teams pulled down before, the second doesn't; teams
  // with scheduling stopped are never removed. Those dropped are still unpaired and join the next
  // bracket's list.
  void pullDown(int missing) {
    std::stable_sort(aff.begin(), aff.end());
    std::stable_sort(neg.begin(), neg.end());
    Side& longList = shortSide == 2 ? aff : neg;
    for (int pass = 1; pass <= 2 && missing > 0; ++pass)
      for (std::size_t i = longList.size(); i-- > 0 && missing > 0;) {
        const int x = longList[i].team;
        if (run.t.StopScheduling[x] == 1 || (pass == 1 && run.everPulledDown(x))) continue;
        // Erasing while walking backwards shifts only entries already visited, so the next index
        // is still right.
        longList.erase(longList.begin() + static_cast<std::ptrdiff_t>(i));
        --missing;
      }
  }

  void mark(int m, std::initializer_list<int> teams) {
    for (int team : teams) run.markBracket(team, m);
    run.raiseMaxBracket(m);
  }

  // The longer side chooses, from its top down, and takes its opponent from the bottom of the
  // other side. Two affirmatives and two negatives without conflicts give first against second and
  // second against first.
  void pairBracket(int m) {
    const auto& c = run.conflicts;
    const Side& leading = shortSide == 1 ? neg : aff;
    const Side& other = shortSide == 1 ? aff : neg;
    for (const Member& l : leading) {
      if (!run.takesPart(l.team)) continue;
      for (std::size_t i = other.size(); i-- > 0;) {
        const int o = other[i].team;
        if (o == l.team || !run.takesPart(o)) continue;
        if (m < 4 && run.secondPullUp(l.team, o)) continue;
        if (c.conflict(l.team, o)) continue;
        // Which list leads is told by its address; the affirmative must come first in addDebate
        // whichever side did the choosing.
        const bool leadsAff = &leading == &aff;
        const int a = leadsAff ? l.team : o, n = leadsAff ? o : l.team;
        run.addDebate(a, n);
        mark(m, {a, n});
        break;
      }
    }
    // Repair: an affirmative left over takes the negative of a debate above
    // it in the list, whose affirmative meets the first negative left over.
    for (std::size_t j = 0; j < aff.size(); ++j) {
      const int p = aff[j].team;
      if (!run.takesPart(p)) continue;
      int cneg = 0;
      for (const Member& x : neg)
        if (run.takesPart(x.team)) {
          cneg = x.team;
          break;
        }
      if (cneg == 0) continue;  // a lone team stays out rather than unseat another
      for (std::size_t i = j + 1; i-- > 0;) {
        const int q = aff[i].team;
        if (!run.paired(q) || run.t.StopScheduling[q] == 1 || !TeamNamed(run.t, q)) continue;
        const int f = run.partner(q);
        // The two negatives change places, so p takes f and q takes cneg. Everyone keeps the side
        // due, and both new pairs must be free of conflict before the old debate is touched.
        if (run.t.StopScheduling[f] == 1 || c.conflict(p, f) || c.conflict(q, cneg)) continue;
        const int former = run.debateOf(q);
        run.addDebate(p, f);
        run.setDebate(former, q, cneg);
        mark(m, {p, f, q, cneg});
        break;
      }
    }
  }

  // Across the standings, after the last bracket.
  void finalRepair() {
    // The same exchange as in pairBracket, but over the whole standings, so the teams may come
    // from different brackets. That is why the side due is tested here, where pairBracket could
    // rely on its lists.
    const auto& c = run.conflicts;
    const auto& ranked = run.ranked;
    for (int k = 1; k <= run.n; ++k) {
      const int p = ranked[static_cast<std::size_t>(k)];
      if (!run.takesPart(p) || run.sideDue(p) != 1) continue;
      const int cneg = run.firstTakingPart(p, 2);
      if (cneg == 0) continue;
      for (int j = k; j >= 1; --j) {
        const int q = ranked[static_cast<std::size_t>(j)];
        if (!run.paired(q) || !TeamNamed(run.t, q) || run.sideDue(q) != 1 || run.t.StopScheduling[q] == 1) continue;
        const int f = run.partner(q);
        if (run.t.StopScheduling[f] == 1 || c.conflict(f, p) || c.conflict(q, cneg)) continue;
        const int former = run.debateOf(q);
        run.addDebate(p, f);
        run.setDebate(former, q, cneg);
        // The four teams may differ in losses, so each new debate is marked by the team that was
        // left over: p for one, cneg for the other.
        for (int team : {p, f}) run.markBracket(team, run.losses(p));
        for (int team : {q, cneg}) run.markBracket(team, run.losses(cneg));
        break;
      }
    }
  }
};

}  // namespace

// The sides due must be derived before the bye is chosen and the lists are filled, as both go by
// them.
PairingOutcome PairHighLowSideDue(Tournament& t, const MeetingRule& rule) {
  PairingRun run(t, rule);
  run.start();
  run.deriveSidesDue();
  if (run.oddField()) run.chooseByeSided();
  SideDueBrackets br{run, EveningRuleValue(t), 0, {}, {}};
  for (int m = 0; m <= run.lastBracket(); ++m) {
    br.aff.clear();
    br.neg.clear();
    for (int k = 1; k <= run.n; ++k) {
      const int x = run.ranked[static_cast<std::size_t>(k)];
      if (!run.takesPart(x) || run.losses(x) > m) continue;
      if (run.sideDue(x) == 1) br.aff.push_back({br.ordering(x) + 100, x});
      else if (run.sideDue(x) == 2) br.neg.push_back({br.ordering(x) + 100, x});
    }
    // With no affirmative in the bracket nothing is evened or paired. Its negatives stay unpaired
    // and are collected again at m + 1, because the test above admits fewer losses too.
    if (br.aff.empty()) continue;
    if (br.aff.size() != br.neg.size()) {
      const int missing = static_cast<int>(br.aff.size() > br.neg.size() ? br.aff.size() - br.neg.size()
                                                                         : br.neg.size() - br.aff.size());
      br.shortSide = br.aff.size() < br.neg.size() ? 1 : 2;
      if (br.ruleValue == 1) br.pullUp(m, missing);
      else br.pullDown(missing);
    }
    br.pairBracket(m);
  }
  br.finalRepair();
  run.listBye();
  return run.outcome();
}

}  // namespace kalv
