#include "pairing/ManualSave.h"

#include <algorithm>

#include "data/Codec.h"
#include "data/SaveOperation.h"
#include "data/Savers.h"
#include "pairing/CommitPairList.h"
#include "pairing/ManualChecks.h"
#include "data/EntityRanges.h"

namespace kalv {

namespace {

// Every team other than the given ones whose opponent in the round is one
// of them loses its pairing (its bye or forfeit stays) and is saved.
void freeFormerPartners(Tournament& t, int a, int b) {
  const int r = t.CurrentRound;
  for (int team = 1; team <= std::min<int>(t.MaxTeam, kMaxEntity); ++team) {
    if (team == a || team == b) continue;
    const int opp = t.Opponent(team, r);
    if (opp == 0 || (opp != a && opp != b)) continue;
    t.Opponent(team, r) = 0;
    t.DebateSide(team, r) = 0;
    t.DebateRoom(team, r) = 0;
    ClearTeamBallots(t, team, r);
    SaveTeamResults(t, team);
  }
}

}  // namespace

std::string SaveManualDebate(Tournament& t) {
  const int aff = t.SelectedAff, neg = t.SelectedNeg, r = t.CurrentRound;
  if (!IsEntity(aff) || !IsEntity(neg) || r < 1 || r > kMaxRound) return "";
  if (!IsEntity(t.CurrentRoom)) t.CurrentRoom = 0;
  for (int slot = 1; slot <= kMaxSlot; ++slot)
    if (!IsEntity(SelectedJudge(t, slot))) SelectedJudge(t, slot) = 0;
  const int room = t.CurrentRoom;
  const int judge1 = t.SelectedJudge1;
  const std::string last = "Last:  " + Trim(t.TeamName[aff]) + " vs. " + Trim(t.TeamName[neg]) +
                           "      Room: " + Trim(t.RoomName[room]) + "      Judge: " + Trim(t.JudgeName[judge1]);
  // The debate and the partners it frees are one change: a failed write
  // puts back every file and table it touched.
  SaveOperation change(t);
  // A new debate begins alike for both teams, without the flight or the
  // ballots of either old one (the ballots stay only when its teams stay);
  // then it takes the room and judges chosen.
  WriteDebate(t, r, aff, neg);
  for (int team : {aff, neg}) {
    t.RoundOutcome(team, r) = 0;
    t.DebateRoom(team, r) = static_cast<Int>(room);
    for (int slot = 1; slot <= kMaxSlot; ++slot) t.BallotJudge(team, r, slot) = SelectedJudge(t, slot);
  }
  if (room != 0) t.WorkTable(room, 2) = 1;
  SaveTeamResults(t, aff);
  SaveTeamResults(t, neg);
  freeFormerPartners(t, aff, neg);
  change.commit();
  return last;
}

std::string AssignManualBye(Tournament& t, DialogService& d) {
  const int team = t.SelectedAff, r = t.CurrentRound;
  if (!IsEntity(team) || r < 1 || r > kMaxRound) return "";
  const std::string name = Trim(t.TeamName[team]);
  if (!d.askYesNo("Are you sure you want to assign a bye to " + name + "?", Icon::Question))
    return "You decided not to assign a bye.";
  SaveOperation change(t);
  t.CurrentRoom = 0;
  t.SelectedJudge1 = t.SelectedJudge2 = t.SelectedJudge3 = 0;
  t.DebateSide(team, r) = 0;
  t.RoundOutcome(team, r) = 1;
  t.Opponent(team, r) = 0;
  t.DebateRoom(team, r) = 0;
  ClearTeamBallots(t, team, r);
  SaveTeamResults(t, team);
  freeFormerPartners(t, team, team);
  change.commit();
  return "Bye Assigned:  " + name;
}

}  // namespace kalv
