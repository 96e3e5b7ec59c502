#pragma once
// The board's "NDT Control Panel": "NDT Assign" fills empty slots judge by
// judge (the judges who most need rounds first, each into the first debate
// where the two teams rate it in the best pair the stop level allows), and
// "Lost Rds" counts the judges left out of the round although they owe more
// rounds than remain to them.

#include "data/Tournament.h"
#include "placement/BoardPasses.h"

namespace kalv::board {

struct NdtSettings {
  int stopLevel = 3;             // "Stop at 1 1" to "Stop at 5 5"
  Bracket scope = Bracket::All;  // the "Schedule" frame
  bool releasePercent = false;   // "Release Percent Constraint"
};
// The stop level of an option of the control panel (Option1 index 0-4).
int NdtStopLevel(int option);

// Places judges into the lowest empty slot (1 to PrelimJudges) of the
// division's debates in scope. Leaves the candidate list in SortList2.
// Returns the judges placed, or -1 on a round marked "N" (nothing placed).
int AssignNdtPanels(Tournament& t, int d, int r, const NdtSettings& s);
// "NDT Assign": the assignment, then the save of the division. False on a
// round marked "N".
bool NdtAssignCommand(Tournament& t, int d, int r, const NdtSettings& s);
// "Lost Rds": the judges of the division's pool who still owe rounds, sit
// in no debate of round r and whose remaining commitment claims more than
// all of their availability after the round.
int CountLostCommitments(const Tournament& t, int d, int r);

}  // namespace kalv::board
