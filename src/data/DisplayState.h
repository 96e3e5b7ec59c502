#pragma once
// What the schedule displays leave in memory for the screens they open (the
// judge change screens and the extra-judge views).

#include <cstdint>

#include "data/Table.h"

namespace kalv {

// ScreenOption as the ballot screens set it once a speaker-name box was
// clicked: the next save writes the names back.
inline constexpr int kScreenOptionSpeakerNames = 94;

struct DisplayState {
  // HeardBefore(team, judge): 1 when the judge sat on a ballot of the team
  // in another preliminary round of the displayed one.
  Table<std::int16_t, 401, 401> HeardBefore;
  // JudgeTeamFit(judge, team) for the displayed round. Six-category display:
  // 0 the judge may not hear the team, 1 it may, 2 it may except for the
  // geography rule. Nine-point display: 1 = the judge may hear the team in
  // the current placement pass; JudgeTeamFit(judge, 0) counts its debates.
  Table<std::int16_t, 401, 401> JudgeTeamFit;
  // Per team: the sum and the number of its nine-point values for its
  // slot-1 judges of the rounds before the current one.
  Table<std::int32_t, 401> TeamPrefTotal;
  Table<std::int16_t, 401> TeamPrefCount;
  // 1 when a display opened a change screen for one debate; on the ballot
  // screens, kScreenOptionSpeakerNames once a speaker-name box was clicked.
  std::int16_t ScreenOption = 0;
  // A debate left waiting by a judge change (its first team); 0 = none.
  std::int16_t PendingDebateTeam = 0;
};

}  // namespace kalv
