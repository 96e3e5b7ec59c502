// Side-group pairing: every team has its side before the pairing starts
// (the side due from the last round, or the four-person lock), and each team
// of the affirmative group meets the first team of the negative group it may
// meet, both groups running from the fewest losses.

#include <algorithm>
#include <tuple>

#include "pairing/PairingProcedures.h"

namespace kalv {

namespace {

enum class Sides { DueFromLastRound, FourPersonLock };

PairingOutcome pairSideGroups(Tournament& t, const MeetingRule& rule, Sides sides) {
  PairingRun run(t, rule);
  const bool highHigh = RoundLetter(t, run.division, run.round) == 'H';
  run.start();
  const auto& ranked = run.ranked;

  if (sides == Sides::DueFromLastRound) {
    run.deriveSidesDue();
    if (run.oddField()) run.chooseByeSided();
  } else {
    for (int k = 1; k <= run.n; ++k) {
      const int x = ranked[static_cast<std::size_t>(k)];
      if (!run.takesPart(x)) continue;
      if (t.FourPersonLock[x] == 2) {
        t.WorkTable(x, 3) = 2;
        ++run.dueNeg;
      } else {
        t.WorkTable(x, 3) = 1;
        ++run.dueAff;
      }
    }
    if (run.dueAff != run.dueNeg) {
      const int wanted = run.dueNeg < run.dueAff ? 1 : 2;
      for (int k = run.n; k >= 1; --k) {
        const int x = ranked[static_cast<std::size_t>(k)];
        if (run.takesPart(x) && !run.hadByeOrForfeit(x) && run.sideDue(x) == wanted) {
          run.giveBye(x);
          break;
        }
      }
    }
  }

  // Both lists from the fewest losses; within a loss count the affirmatives
  // from the top, the negatives from the top in a high-high round and from
  // the bottom otherwise.
  std::vector<std::tuple<int, int, int>> aff, neg;  // losses, order, team
  for (int k = 1; k <= run.n; ++k) {
    const int x = ranked[static_cast<std::size_t>(k)];
    if (!run.takesPart(x)) continue;
    const int r = run.rank(x) + 100;
    if (run.sideDue(x) == 1) aff.emplace_back(run.losses(x), r, x);
    else if (run.sideDue(x) == 2) neg.emplace_back(run.losses(x), highHigh ? r : 999 - run.rank(x), x);
  }
  std::stable_sort(aff.begin(), aff.end());
  std::stable_sort(neg.begin(), neg.end());

  for (auto& [l, r, x] : aff) {
    if (!run.takesPart(x)) continue;
    for (auto& [ly, ry, y] : neg) {
      if (!run.takesPart(y) || run.conflicts.conflict(x, y)) continue;
      run.addDebate(x, y);
      run.markBracket(x, l);
      run.markBracket(y, l);
      break;
    }
  }

  // Repair: an affirmative left over takes the negative of the nearest
  // affirmative above it, which meets the first negative left over.
  for (int k = 1; k <= run.n; ++k) {
    const int x = ranked[static_cast<std::size_t>(k)];
    if (!run.takesPart(x) || run.sideDue(x) != 1) continue;
    const int p = run.firstTakingPart(x, 2);
    if (p == 0) continue;  // a lone team stays out rather than unseat another
    for (int j = k - 1; j >= 1; --j) {
      const int v = ranked[static_cast<std::size_t>(j)];
      if (!run.paired(v) || run.sideDue(v) != 1) continue;
      const int d = run.partner(v);
      if (run.conflicts.conflict(x, d) || run.conflicts.conflict(p, v)) continue;
      const int e = run.debateOf(v);
      run.addDebate(x, d);
      run.setDebate(e, v, p);
      for (int team : {x, d}) run.markBracket(team, run.losses(x));
      for (int team : {p, v}) run.markBracket(team, run.losses(p));
      break;
    }
  }
  run.listBye();
  return run.outcome();
}

}  // namespace

PairingOutcome PairSideDueGroups(Tournament& t, const MeetingRule& rule) {
  return pairSideGroups(t, rule, Sides::DueFromLastRound);
}

PairingOutcome PairFourPersonFormat(Tournament& t, const MeetingRule& rule) {
  return pairSideGroups(t, rule, Sides::FourPersonLock);
}

}  // namespace kalv
