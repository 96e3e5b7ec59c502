#pragma once
// Whole schedules of small divisions from fixed tables: the templates of
// divisions up to sixteen teams, the six-team division, the quad round robin
// of the 28-team format and the nine-team (or sixteen-team) round robin.
// Each writes the round tables in memory and saves the teams it schedules.

#include <vector>

#include "data/Dialogs.h"
#include "data/Tournament.h"

namespace kalv {

// How a scheduling procedure ended.
enum class ScheduleResult {
  Scheduled,  // the schedule was written (a notice may have been shown)
  Refused,    // refused with a message; nothing was changed
  Declined,   // the operator answered No; nothing was changed
};

// The active teams of a division in ascending number: a name, not stopped,
// team numbers 1 to lastTeam.
std::vector<int> ActiveDivisionTeams(const Tournament& t, int division, int lastTeam = kMaxEntity);

// All preset rounds of a division of up to sixteen teams from the slot
// templates; teams of one school are kept apart where the template allows.
// The teams a template leaves without a debate in a round (an empty slot
// across, no slot found, a round beyond the template) meet each other where
// they may, and only the odd one left receives a bye, the one with the
// fewest before. Warns when teams of one school, blocked teams or a repeat
// still meet.
ScheduleResult ScheduleSmallDivision(Tournament& t, DialogService& dialogs, int division);
// A complete round robin of six teams in rounds 1 to 5.
ScheduleResult ScheduleSixTeamDivision(Tournament& t, DialogService& dialogs, int division);
// The 28-team format: four pools of seven by rating, each a round robin over
// rounds 1 to 7.
ScheduleResult ScheduleQuadRoundRobin(Tournament& t, DialogService& dialogs, int division);
// Nine teams: a round robin over nine rounds (after the operator's Yes);
// refused while the quads hold round 9. Sixteen or more: two pools of eight
// over rounds 1 to 7 (the caller saves). Any other number is refused.
// Every schedule here leaves round 9 to the quads while they hold it.
ScheduleResult ScheduleNineTeamRoundRobin(Tournament& t, DialogService& dialogs, int division);

// Messages
inline constexpr const char* kSmallDivisionFailed = "KALV was NOT successful in scheduling this small division.";
inline constexpr const char* kNineTeamQuestion =
    "If you proceed, any existing round schedule (for all nine rounds) will be erased and will be replaced with a "
    "NEW schedule for all nine rounds.  Are you absolutely sure you wish to proceed?";
inline constexpr const char* kNineTeamRoundRobinBesideQuads =
    "The 9-team round robin needs round 9, which holds the quads round of the tournament.  Nothing has been "
    "changed.";
inline constexpr const char* kNotNineTeams =
    "KALV has detected that you do not have nine teams competing.  The option to schedule a 9-team round robin "
    "requires the presence of 9 teams.";

}  // namespace kalv
