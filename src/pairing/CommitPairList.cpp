#include "pairing/CommitPairList.h"

#include "data/DebatesHeld.h"
#include "data/EntityRanges.h"
#include "data/Savers.h"
#include "data/SaveOperation.h"

namespace kalv {

namespace {
// The ballots of one team's round; the third speaker's and reply fields only
// when asked.
void clearBallots(Tournament& t, int team, int round, bool thirdSpeakerAndReply) {
  for (int slot = 1; slot <= kMaxSlot; ++slot) {
    t.BallotJudge(team, round, slot) = 0;
    t.BallotDecision(team, round, slot) = 0;
    t.Speaker1Points(team, round, slot) = 0;
    t.Speaker2Points(team, round, slot) = 0;
    t.Speaker1Rank(team, round, slot) = 0;
    t.Speaker2Rank(team, round, slot) = 0;
    if (!thirdSpeakerAndReply) continue;
    t.Speaker3Points(team, round, slot) = 0;
    t.ReplyPoints(team, round, slot) = 0;
    t.Speaker3Rank(team, round, slot) = 0;
  }
}
}  // namespace

void ClearTeamBallots(Tournament& t, int team, int round) { clearBallots(t, team, round, true); }

void ClearTeamSchedule(Tournament& t, int team, int round, bool thirdSpeakerAndReply) {
  t.Opponent(team, round) = 0;
  t.DebateSide(team, round) = 0;
  t.DebateRoom(team, round) = 0;
  t.RoundOutcome(team, round) = 0;
  t.PullFlag(team, round) = 0;
  t.DebateFlight(team, round) = 0;
  clearBallots(t, team, round, thirdSpeakerAndReply);
}

void ClearTeamRound(Tournament& t, int team, int round) { ClearTeamSchedule(t, team, round, true); }

void WriteDebate(Tournament& t, int round, int aff, int neg) {
  if (round < 1 || round > kMaxRound || aff < 1 || aff > kMaxEntity || neg < 1 || neg > kMaxEntity) return;
  const bool theirs = t.Opponent(aff, round) == neg && t.Opponent(neg, round) == aff;
  // Their debate keeps its flight, read from its first-listed team, whichever side each takes now.
  const int flight = t.DebateFlight(t.DebateSide(neg, round) == 1 ? neg : aff, round);
  for (int side = 1; side <= 2; ++side) {
    const int team = side == 1 ? aff : neg;
    t.Opponent(team, round) = static_cast<Int>(side == 1 ? neg : aff);
    t.DebateSide(team, round) = static_cast<Int>(side);
    if (theirs) {
      t.DebateFlight(team, round) = static_cast<Int>(flight);
      continue;
    }
    t.DebateRoom(team, round) = 0;
    t.DebateFlight(team, round) = 0;
    t.RoundOutcome(team, round) = 0;
    t.PullFlag(team, round) = 0;
    clearBallots(t, team, round, true);
  }
}

void CommitPairList(Tournament& t, int round) {
  if (round < 1 || round > kMaxRound) return;
  // The whole list is one save: every team written, or none and the tables as before.
  SaveOperation save(t);
  for (int k = 1; k <= PairingState::kMaxDebates; ++k) {
    const int aff = t.PairList(k, 0), neg = t.PairList(k, 1);
    if (aff <= 0 || aff > kMaxEntity) continue;
    if (neg == 0) {
      if (t.RoundOutcome(aff, round) != 1) continue;
      ClearTeamRound(t, aff, round);
      t.RoundOutcome(aff, round) = 1;
      SaveTeamResults(t, aff);
      continue;
    }
    if (neg < 0 || neg > kMaxEntity) continue;
    // A debate of a re-paired round keeps no ballot entered for an earlier pairing.
    ClearTeamRound(t, aff, round);
    ClearTeamRound(t, neg, round);
    WriteDebate(t, round, aff, neg);
    SaveTeamResults(t, aff);
    SaveTeamResults(t, neg);
  }
  save.commit();
}

bool EndDebateNotHeld(Tournament& t, int team, int round) {
  if (!IsEntity(team) || !IsRound(round) || DebateKept(t, round, team)) return false;
  if (t.Opponent(team, round) == 0 && t.DebateSide(team, round) == 0) return false;
  // Not held: no ballot of either team is entered, so nothing but the
  // schedule and the judges goes; a bye code the team holds stays.
  const Int outcome = t.RoundOutcome(team, round);
  ClearTeamRound(t, team, round);
  t.RoundOutcome(team, round) = outcome;
  SaveTeamResults(t, team);
  return true;
}

}  // namespace kalv
