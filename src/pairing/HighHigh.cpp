// High-high pairing: down the standings, each team meets the highest-ranked
// team it may meet, with or without the sides due from the last round.

#include "pairing/PairingProcedures.h"

namespace kalv {

PairingOutcome PairHighHighFree(Tournament& t, const MeetingRule& rule) {
  PairingRun run(t, rule);
  run.drawCoin();
  run.start();
  if (run.oddField()) run.chooseByeFree();
  const auto& ranked = run.ranked;

  for (int k = 1; k <= run.n; ++k) {
    const int a = ranked[static_cast<std::size_t>(k)];
    if (!run.takesPart(a)) continue;
    for (int j = 1; j <= run.n; ++j) {
      const int b = ranked[static_cast<std::size_t>(j)];
      if (b == a || !run.takesPart(b) || run.conflicts.conflict(a, b) || run.secondPullUp(a, b)) continue;
      auto [aff, neg] = run.bySides(a, b);
      run.addDebate(aff, neg);
      run.flipCoin();
      break;
    }
  }

  // Repair: a team left over takes a paired team above it, whose partner
  // meets the first team left over.
  for (int k = 1; k <= run.n; ++k) {
    const int a = ranked[static_cast<std::size_t>(k)];
    if (!run.takesPart(a)) continue;
    const int h = run.firstTakingPart(a);
    if (h == 0) continue;  // a lone team stays out rather than unseat another
    if (run.secondPullUp(a, h)) continue;
    for (int j = k; j >= 1; --j) {
      const int b = ranked[static_cast<std::size_t>(j)];
      if (!run.paired(b) || !TeamNamed(t, b) || t.StopScheduling[b] == 1) continue;
      const int f = run.partner(b);
      if (run.conflicts.conflict(a, b) || run.conflicts.conflict(h, f)) continue;
      const int former = run.debateOf(b);
      auto [aff1, neg1] = run.bySides(a, b);
      run.addDebate(aff1, neg1);
      auto [aff2, neg2] = run.bySides(h, f);
      run.setDebate(former, aff2, neg2);
      run.flipCoin();
      break;
    }
  }
  run.listBye();
  return run.outcome();
}

PairingOutcome PairHighHighSideDue(Tournament& t, const MeetingRule& rule) {
  PairingRun run(t, rule);
  run.start();
  run.deriveSidesDue();
  if (run.oddField()) run.chooseByeSided();
  const auto& ranked = run.ranked;

  for (int k = 1; k <= run.n; ++k) {
    const int u = ranked[static_cast<std::size_t>(k)];
    if (!run.takesPart(u) || run.sideDue(u) != 1) continue;
    for (int j = 1; j <= run.n; ++j) {
      const int w = ranked[static_cast<std::size_t>(j)];
      if (w == u || !run.takesPart(w) || run.sideDue(w) != 2) continue;
      if (run.conflicts.conflictIgnoringDiocese(u, w) || run.secondPullUp(u, w)) continue;
      run.addDebate(u, w);
      break;
    }
  }

  // Repair: an affirmative left over takes the negative of a debate above
  // it, whose affirmative meets the first negative left over.
  for (int k = 1; k <= run.n; ++k) {
    const int u = ranked[static_cast<std::size_t>(k)];
    if (!run.takesPart(u) || run.sideDue(u) != 1) continue;
    const int g = run.firstTakingPart(u, 2);
    if (g == 0) continue;
    for (int j = k; j >= 1; --j) {
      const int a = ranked[static_cast<std::size_t>(j)];
      if (!run.paired(a) || t.StopScheduling[a] == 1 || !TeamNamed(t, a) || run.sideDue(a) != 2) continue;
      const int e = run.partner(a);
      if (run.conflicts.conflict(u, a) || run.conflicts.conflict(g, e)) continue;
      const int former = run.debateOf(a);
      run.addDebate(u, a);
      run.setDebate(former, e, g);
      break;
    }
  }
  run.listBye();
  return run.outcome();
}

}  // namespace kalv
