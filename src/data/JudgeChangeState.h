#pragma once
// Module variables of the judge change screens.

#include <cstdint>

namespace kalv {

struct JudgeChangeState {
  // The two teams of the other debate held in the shown debate's room this
  // round (its flight mate); 0 when there is none.
  std::int16_t FlightMateTeam = 0;
  std::int16_t FlightMateOpponent = 0;
  // The CallerCode of the schedule display that opened a change screen, kept
  // across a visit to the help screen so that OK goes back to that display.
  std::int16_t ChangeJudgeCaller = 0;
};

}  // namespace kalv
