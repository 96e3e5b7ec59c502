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

// Writes the debates of PairList (rows 1-200) into the round: the affirmative
// PairList(k, 0) and negative PairList(k, 1) get each other as opponents and
// their sides, the bye row's team keeps its bye; everything an earlier
// schedule of the round left is cleared first. Rows with a team outside
// 1-400, and a bye row whose team does not hold the bye, are skipped. Each
// team written is saved through SaveTeamResults.
void CommitPairList(Tournament& t, int round);

}  // namespace kalv
