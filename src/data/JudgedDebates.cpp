/*
 * Scans a round's tables for the seats one judge holds and builds a JudgedDebate for each: a round
 * held by the quads is read by seed position and returned at once, any other round by the team
 * that lists each debate.
 */
#include "data/JudgedDebates.h"

#include <algorithm>

#include "data/DebatesHeld.h"
#include "data/EntityRanges.h"
#include "data/QuadsModel.h"

namespace kalv {

std::vector<JudgedDebate> DebatesJudgedIn(const Tournament& t, int judge, int r, int slots) {
  std::vector<JudgedDebate> out;
  if (!IsEntity(judge) || !IsRound(r)) return out;
  if (RoundHeldByQuads(t, r)) {
    for (int u = 1; u <= kQuadsDebates; ++u)
      for (int s = 1; s <= kMaxSlot; ++s) {
        if (QuadsSeatJudge(t, u, s) != judge) continue;
        const int lower = QuadsOpposite(u);
        // Side 1 at the upper position makes it the affirmative, so u = 5 gives affEntry 5 and
        // negEntry QuadsOpposite(5); any other side value swaps the two.
        const bool upperAff = t.DebateSide(u, kQuadsRound) == 1;
        JudgedDebate d;
        d.slot = s;
        d.affEntry = upperAff ? u : lower;
        d.negEntry = upperAff ? lower : u;
        d.aff = QuadsTeamAt(t, d.affEntry);
        d.neg = QuadsTeamAt(t, d.negEntry);
        d.room = t.DebateRoom(u, kQuadsRound);
        out.push_back(d);
      }
    return out;
  }
  const int last = std::clamp<int>(t.MaxTeam, 0, kMaxEntity);
  // The clamps keep both loops inside the tables: a `slots` above kMaxSlot scans kMaxSlot seats, a
  // negative one scans none.
  const int seats = std::clamp(slots, 0, kMaxSlot);
  for (int team = 1; team <= last; ++team) {
    if (!ListsDebate(t, r, team)) continue;
    const DebateTeams teams = TeamsOfDebate(t, r, team);
    for (int s = 1; s <= seats; ++s) {
      if (t.BallotJudge(team, r, s) != judge) continue;
      JudgedDebate d;
      d.slot = s;
      d.affEntry = d.aff = teams.first;
      d.negEntry = d.neg = teams.second;
      d.room = t.DebateRoom(team, r);
      out.push_back(d);
    }
  }
  return out;
}

bool JudgesIn(const Tournament& t, int judge, int r, int slots) { return !DebatesJudgedIn(t, judge, r, slots).empty(); }

}  // namespace kalv
