#pragma once
// The commit of a pairing: PairList becomes the schedule of the round, and
// both teams of every debate (and the team with the bye) are saved.

#include "data/Tournament.h"

namespace kalv {

// Clears the team's three ballot slots of the round: judge, decision, the
// points and ranks of all speakers and the reply. Memory only.
void ClearTeamBallots(Tournament& t, int team, int round);

// The round's schedule fields of one team (opponent, side, room, bye or
// forfeit, pull flag, flight) and its ballots, the third speaker's and
// reply fields included only when asked. Memory only.
void ClearTeamSchedule(Tournament& t, int team, int round, bool thirdSpeakerAndReply);

// Clears everything the team holds for the round: opponent, side, room,
// bye or forfeit, pull flag, flight, and every ballot field of the three
// slots (judge, decision, the points and ranks of all speakers and the
// reply). Memory only.
void ClearTeamRound(Tournament& t, int team, int round);

// Makes `aff` and `neg` (1-400) the debate of the round, `aff` on the first
// side and `neg` on the second. A debate new to the two teams begins alike
// for both: neither keeps a room, flight, judge, ballot (decision, points and
// ranks of every speaker, slots 1-3), bye or forfeit, or pull flag that an
// earlier debate of the round left it, so that the room, flight, judges and
// results placed later are the debate's; one side never holds the result of
// a debate the other did not take part in. A pairing that keeps the existing
// schedule of a round leaves out the teams whose debate there took place
// (DebateEntered, data/DebatesHeld.h: its results and result codes, against
// a contestant withdrawn since too, stand). Two teams that already debate
// each other in the round keep what their debate holds, its flight (kept on
// the first-listed team) written for both. Memory only.
void WriteDebate(Tournament& t, int round, int aff, int neg);

// Writes the debates of PairList (rows 1-200) into the round: the affirmative
// PairList(k, 0) and negative PairList(k, 1) get each other as opponents and
// their sides, the bye row's team keeps its bye; everything an earlier
// schedule of the round left is cleared first. Rows with a team outside
// 1-400, and a bye row whose team does not hold the bye, are skipped. Each
// team written is saved through SaveTeamResults.
void CommitPairList(Tournament& t, int round);

// A team that a pairing of the round leaves without a debate (no partner,
// no bye) holds nothing of an earlier debate of the round that did not take
// place (DebateKept, data/DebatesHeld.h: a debate with a contestant deleted
// since, or one whose other number a late entry took): its opponent, side,
// room, judges, pull flag and flight are cleared, and the team is saved
// (within the caller's SaveOperation). A team whose debate took place, one
// naming a contestant, and a team with a bye or nothing of a debate are left
// as they are. Answers whether the team was cleared.
bool EndDebateNotHeld(Tournament& t, int team, int round);

}  // namespace kalv
