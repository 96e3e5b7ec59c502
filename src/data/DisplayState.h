#pragma once
// Working data the schedule displays leave in memory for the screens they
// open (the change screens and the extra-judge views).

#include <cstdint>

#include "data/Table.h"

namespace kalv {

struct DisplayState {
  // HeardBefore(team, judge): 1 = the judge sat on a ballot of the team in
  // another round, as the last schedule display built it.
  Table<std::int16_t, 401, 401> HeardBefore;
  // JudgeTeamFit(judge, team): 1 = the judge may hear the team in the
  // current placement pass; JudgeTeamFit(judge, 0) counts its debates.
  Table<std::int16_t, 401, 401> JudgeTeamFit;
  // Per team: the sum and the number of its nine-point values for its
  // slot-1 judges of the rounds before the current one.
  Table<std::int32_t, 401> TeamPrefTotal;
  Table<std::int16_t, 401> TeamPrefCount;
  // The option a display passes to the change screen it opens.
  std::int16_t ScreenOption = 0;
  // A debate left waiting by a judge change (its first team); 0 = none.
  std::int16_t PendingDebateTeam = 0;
};

}  // namespace kalv
