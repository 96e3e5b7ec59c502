#include "pairing/DivisionSchedules.h"

#include "data/Savers.h"

namespace kalv {

bool SmallDivisionSchedulesBuilt() { return false; }

void RunSmallDivision(Tournament&, DialogService&, int) {}

bool RoundRobinSchedulesBuilt() { return false; }

void RunRoundRobin(Tournament& t, DialogService&) {
  // The round robin of the format, its rooms and (not format "U") its
  // judges are placed here; then every team record is saved, used or not.
  for (int team = 1; team <= kMaxEntity; ++team) {
    t.CurrentTeam = static_cast<Int>(team);
    SaveTeamResults(t);
  }
}

}  // namespace kalv
