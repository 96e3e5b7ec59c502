#pragma once
// What the schedule displays leave for the judge change screens and the
// extra judges view.

#include <cstdint>

#include "data/Table.h"

namespace kalv {

struct DisplayState {
  // HeardBefore(team, judge): 1 when the judge heard the team in another
  // preliminary round of the displayed one.
  Table<std::int16_t, 401, 401> HeardBefore;
  // JudgeTeamFit(judge, team) for the displayed round: 0 the judge may not
  // hear the team, 1 it may, 2 it may except for the geography rule.
  Table<std::int16_t, 401, 401> JudgeTeamFit;
  // 1 when a display opened a change screen for one debate; on the ballot
  // screens, 94 once a speaker-name box was clicked (the next save writes
  // the names back).
  std::int16_t ScreenOption = 0;
  // The first-side team of a debate a change screen left half done.
  std::int16_t PendingDebateTeam = 0;
};

}  // namespace kalv
