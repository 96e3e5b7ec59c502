/*
 * Tells whether a debate took place or is at least paired, and how its teams are ordered and
 * listed. Evidence is gathered from both teams' entries; DebateKept also accepts a mere pairing
 * with a named opponent, and the ordering and listing functions build on it.
 */
#include "data/DebatesHeld.h"

#include "data/EntityRanges.h"

namespace kalv {

namespace {
// The team's own part of its debate of round r took place.
bool sideTookPlace(const Tournament& t, int team, int r) {
  // A result code alone is not enough; the team must also have an opponent or a side.
  if (t.RoundOutcome(team, r) != 0 && (IsEntity(t.Opponent(team, r)) || t.DebateSide(team, r) != 0)) return true;
  for (int s = 1; s <= kMaxSlot; ++s)
    if (SlotEntered(t, team, r, s)) return true;
  return false;
}
}  // namespace

bool SlotEntered(const Tournament& t, int team, int r, int s) {
  if (!IsEntity(team) || !IsRound(r) || s < 1 || s > kMaxSlot) return false;
  return t.BallotDecision(team, r, s) != 0 || t.Speaker1Points(team, r, s) != 0 || t.Speaker2Points(team, r, s) != 0 ||
         t.Speaker3Points(team, r, s) != 0 || t.ReplyPoints(team, r, s) != 0 || t.Speaker1Rank(team, r, s) != 0 ||
         t.Speaker2Rank(team, r, s) != 0 || t.Speaker3Rank(team, r, s) != 0;
}

bool DebateEntered(const Tournament& t, int r, int a) {
  if (!IsEntity(a) || !IsRound(r)) return false;
  if (sideTookPlace(t, a, r)) return true;
  const int o = t.Opponent(a, r);
  // The opponent's entries count as well, so a ballot held only there still marks the debate as
  // entered.
  return IsEntity(o) && sideTookPlace(t, o, r);
}

int NamedOpponent(const Tournament& t, int r, int a) {
  if (!IsEntity(a) || !IsRound(r)) return 0;
  const int o = t.Opponent(a, r);
  return TeamNamed(t, o) ? o : 0;
}

bool DebateKept(const Tournament& t, int r, int a) { return NamedOpponent(t, r, a) != 0 || DebateEntered(t, r, a); }

DebateTeams TeamsOfDebate(const Tournament& t, int r, int a) {
  if (!DebateKept(t, r, a)) return {};
  const int o = NamedOpponent(t, r, a);
  // Side 2 puts the opponent first, or 0 when none is named; any other side leaves the team asked
  // about in front.
  if (t.DebateSide(a, r) == 2) return {o, a};
  return {a, o};
}

bool ListsDebate(const Tournament& t, int r, int a) {
  if (!IsEntity(a) || !IsRound(r)) return false;
  const int side = t.DebateSide(a, r);
  if (side != 1 && side != 2) return false;
  if (!DebateKept(t, r, a)) return false;
  // A pair on sides 1 and 2 is listed once, through side 1. A side 2 team without a named opponent
  // is listed by itself.
  return side == 1 || NamedOpponent(t, r, a) == 0;
}

}  // namespace kalv
