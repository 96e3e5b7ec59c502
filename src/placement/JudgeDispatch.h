#pragma once
// What the automatic judge screen does on Proceed, without its controls:
// one round, or every leading preset round of the division, placed by the
// division's system and saved.

#include <string>
#include <vector>

#include "placement/PlacementCommon.h"

namespace kalv::placement {

// The critical point (0-3 losses) the screen offers for a division and round.
int DefaultCriticalPoint(const Tournament& t, int d, int round);

// Places CurrentRound of CurrentDivision (every leading preset round with
// placementMode kPlacementAllPresets or kPlacementAfterRatingCells). Returns false when a round of the plan does not
// take place: the run stops there and nothing more is placed or saved. The
// kept rooms its draws of flights give up are added to `roomsGivenUp` (when
// not null).
bool RunJudgeScheduling(Tournament& t, const JudgeOptions& o, int placementMode,
                        std::vector<RoomGivenUp>* roomsGivenUp = nullptr);

// After a run of RunJudgeScheduling: the message naming the debates of the
// rounds it placed (CurrentRound, or every leading preset round) that hold
// fewer judges than PrelimJudges; empty when every debate has its judges.
std::string ShortDebatesOfScheduling(const Tournament& t, int placementMode);

}  // namespace kalv::placement
