/*
 * Runs a whole-division schedule for CurrentDivision inside a SaveOperation, choosing the
 * scheduler by team count or by tournament format. The commit comes after all scheduling, placing
 * and saving, so an exception on the way skips it.
 */
#include "pairing/DivisionSchedules.h"

#include <string>
#include <vector>

#include "data/Savers.h"
#include "data/SaveOperation.h"
#include "data/Settings.h"
#include "pairing/RoundRobinPlacement.h"
#include "pairing/SmallDivisions.h"
#include "placement/ShortDebates.h"

namespace kalv {

bool SmallDivisionSchedulesBuilt() { return true; }

void RunSmallDivision(Tournament& t, DialogService& dialogs, int teamCount) {
  SaveOperation save(t);
  if (teamCount == 6) ScheduleSixTeamDivision(t, dialogs, t.CurrentDivision);
  else ScheduleSmallDivision(t, dialogs, t.CurrentDivision);
  save.commit();
}

bool RoundRobinSchedulesBuilt() { return true; }

std::string RunRoundRobin(Tournament& t, DialogService& dialogs) {
  SaveOperation save(t);
  const int division = t.CurrentDivision;
  const bool quads = TournamentFormat(t) == 'U';
  ScheduleResult result =
      quads ? ScheduleQuadRoundRobin(t, dialogs, division) : ScheduleNineTeamRoundRobin(t, dialogs, division);
  // A refused or declined round robin leaves nothing to place.
  std::vector<int> rounds;  // the rounds given judges
  // Quads get rooms but no judges here, so `rounds` stays empty for them, as it does when nothing
  // was scheduled.
  if (result == ScheduleResult::Scheduled) {
    PlaceRoundRobinRooms(t, division);
    if (!quads)
      for (int round = 1; round <= kRoundRobinPlacedRounds; ++round) {
        // Set anew before each placement call; after the loop it is left at the last round placed.
        t.ThroughRound = static_cast<Int>(round);
        PlaceRoundRobinJudges(t, division, round);
        rounds.push_back(round);
      }
  }
  // Every team record is saved, used or not.
  for (int team = 1; team <= kMaxEntity; ++team) { SaveTeamResults(t, team); }
  save.commit();
  return placement::ShortRoundsReport(t, division, rounds, kRoundRobinPanel);
}

}  // namespace kalv
