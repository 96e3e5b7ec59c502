#pragma once
// "Optimize the Placement of This Same Pool of Judges" of the nine-point
// display: one walk over the round's debates exchanging slot-1 judges of
// two debates when the exchange lowers the four teams' values, keeps both
// debates within one of mutual and makes neither worse.

#include <vector>

#include "data/Tournament.h"

namespace kalv::displays {

// JudgeTeamFit(judge, team) = 1 where the judge may hear the team in round r.
void BuildSwapEligibility(Tournament& t, int r);
// The sum of a team's values for the judges of slots 1-3 of round r.
int PanelValue(const Tournament& t, int team, int r);
// One walk over the first-side teams of round r in number order; returns
// the teams (both sides) whose judges changed.
std::vector<int> OptimizeNinePointSwaps(Tournament& t, int r);
// The button: eligibility, the walk, then the division saved, and the
// changed teams of other divisions saved with it.
void OptimizeDisplayRound(Tournament& t, int d, int r);

}  // namespace kalv::displays
