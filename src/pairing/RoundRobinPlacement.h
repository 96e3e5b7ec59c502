#pragma once
// Rooms and two-judge panels for the debates of a round-robin schedule.
// Both work on the debates of one division and save nothing: the caller
// saves the teams afterwards.

#include "data/Tournament.h"

namespace kalv {

// The rounds of a round robin that receive rooms and judges.
inline constexpr int kRoundRobinPlacedRounds = 7;
// The judges of each round-robin panel.
inline constexpr int kRoundRobinPanel = 2;

// Lists the rooms usable by the division in `round` (named, assigned to the
// division, not stopped, available, not used by any debate of the round)
// into SortList2 (poor access last, then building, access, name) and
// SortList3 (best access first, then building, name).
void ListRoundRobinRooms(Tournament& t, int division, int round);
// Rooms for rounds 1 to 7: fixed-room teams keep their room, a debate may
// stay in a room one of its teams used the round before, the rest fill
// from the lists. Leaves ThroughRound at 7.
void PlaceRoundRobinRooms(Tournament& t, int division);
// Two judges for each debate of the division in `round` whose affirmative
// is rated 1 or 2: judges of schools with teams only in the other rating
// pool first, then neutral ones; never a judge who heard either team, is
// blocked against either team or already sits elsewhere in the round.
void PlaceRoundRobinJudges(Tournament& t, int division, int round);

}  // namespace kalv
