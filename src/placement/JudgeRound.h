#pragma once
// The frame of every automatic placement run of one round of one division:
// the preparation (losses, regions, erasing, judge use, the judge priority
// list) and the save of the division's records afterwards.

#include <vector>

#include "placement/PlacementCommon.h"

namespace kalv::placement {

// Prepares round run.r of division run.d. Returns false (and does nothing)
// when the round does not take place ("N" in the round plan). Leaves
// WorkTable rows 1-8 and the judge priority list in SortList2.
bool PrepareJudgeRound(const JudgeRun& run, int placementMode);
// WorkTable row 5: each team's losses through round r.
void CountTeamLosses(Tournament& t, int d, int r);
// The priority number of a judge: 999 - owed / left * 100.
int JudgePriorityNumber(int owed, int left);
// Writes the records of every named team of the division.
void SaveDivisionRound(Tournament& t, int d);
// The district format's hearing counts [team + judge*401]: the ballot slots of
// the rounds before `round` on which the judge sat for the team.
std::vector<Int> CountHearings(const Tournament& t, int round);

}  // namespace kalv::placement
