#pragma once
// The whole-division schedules that the round scheduler starts: the small
// division templates and the round robins. This is the one place where the
// scheduler calls them.

#include <string>

#include "data/Dialogs.h"
#include "data/Tournament.h"

namespace kalv {

// Whether the small-division templates are part of the program.
bool SmallDivisionSchedulesBuilt();
// Runs ScheduleSixTeamDivision when `teamCount` (the team numbers of the
// division, names not looked at) is exactly 6, else ScheduleSmallDivision.
void RunSmallDivision(Tournament& t, DialogService& dialogs, int teamCount);

// Whether the round robins with their rooms and judges are part of the program.
bool RoundRobinSchedulesBuilt();
// Format "U": ScheduleQuadRoundRobin and PlaceRoundRobinRooms; any other
// format: ScheduleNineTeamRoundRobin, PlaceRoundRobinRooms and
// PlaceRoundRobinJudges for ThroughRound 1 to 7; then every team record is
// saved. Returns the message naming the debates of rounds 1 to 7 that the
// judges placed left with fewer than two judges (empty when none, and when
// no judges were placed).
std::string RunRoundRobin(Tournament& t, DialogService& dialogs);

}  // namespace kalv
