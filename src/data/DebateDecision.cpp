/*
 * Counts what the ballots of a debate decided for one team. BallotsOf copies the result code and
 * ballot slots out of the tables, and the counting works on that copy alone. RoundLost and the
 * three-judge record both rest on PanelDecisionOf, so a change to its tie rule reaches both.
 */
#include "data/DebateDecision.h"

#include "data/EntityRanges.h"

namespace kalv {

DebateBallots BallotsOf(const Tournament& t, int team, int r) {
  DebateBallots b;
  if (!IsEntity(team) || !IsRound(r)) return b;
  b.outcome = t.RoundOutcome(team, r);
  for (int s = 1; s <= kMaxSlot; ++s) b.decision[static_cast<std::size_t>(s - 1)] = t.BallotDecision(team, r, s);
  return b;
}

Decision PanelDecisionOf(const DebateBallots& b, int judges) {
  int won = 0, lost = 0;
  for (int s = 1; s <= judges && s <= kMaxSlot; ++s) {
    const int d = b.decision[static_cast<std::size_t>(s - 1)];
    won += d == 1;
    lost += d == 2;
  }
  // Empty seats count for neither side: 1, 0, 0 is already won, while 1, 2, 0 is a tie.
  if (won > lost) return Decision::Won;
  if (lost > won) return Decision::Lost;
  return Decision::None;
}

Decision PanelDecisionOf(const Tournament& t, int team, int r, int judges) {
  return PanelDecisionOf(BallotsOf(t, team, r), judges);
}

bool RoundLost(const DebateBallots& b, int judges) {
  if (PanelDecisionOf(b, judges) == Decision::Lost) return true;
  const bool split = (b.decision[0] == 1 && b.decision[1] == 2) || (b.decision[0] == 2 && b.decision[1] == 1);
  return judges == 2 && split;
}

WinsLosses RoundRecord(const DebateBallots& b, int judges, CodeRule rule) {
  // Only slot 1 is consulted here: with a bye code, ballots 0, 2 still give a win, but 2, 0 give a
  // loss under the default rule.
  const bool codeDecides = rule == CodeRule::Always || b.decision[0] == 0;
  if (codeDecides && b.outcome == 1) return {1, 0};
  if (codeDecides && b.outcome == 2) return {0, 1};
  WinsLosses w;
  if (judges == 1 || judges == 2) {
    for (int s = 1; s <= judges; ++s) {
      const int d = b.decision[static_cast<std::size_t>(s - 1)];
      w.wins += d == 1;
      w.losses += d == 2;
    }
  } else if (judges == 3) {
    const Decision d = PanelDecisionOf(b, 3);
    w.wins = d == Decision::Won;
    w.losses = d == Decision::Lost;
  }
  return w;
}

WinsLosses RoundRecord(const Tournament& t, int team, int r, int judges, CodeRule rule) {
  return RoundRecord(BallotsOf(t, team, r), judges, rule);
}

}  // namespace kalv
