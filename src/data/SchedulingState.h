#pragma once
// Module variables of the round scheduler, the preset pairings and the fixed schedules of small divisions.

#include <cstdint>

#include "data/Table.h"

namespace kalv {

struct SchedulingState {
  // 1 = the team was put up for scheduling by the last preset pairing run.
  // The marks stay until the preset report closes: its cancel clears
  // exactly these teams.
  Table<std::int16_t, 401> ToSchedule;
  // The four problem counts of the last preset pairing, at 1-4.
  Table<std::int32_t, 5> PresetProblems;
  // 1 when the quads bracket is reached from the schedule display, 0 when
  // the round scheduler opens it.
  std::int16_t QuadsFromDisplay = 0;
  // The division whose standings seeded the quads round (0 before a
  // seeding): the quads screens act on it and name it in their questions.
  std::int16_t QuadsDivision = 0;
  // The quads debate a change screen works on: its upper position (1-64)
  // and its lower position (129 minus the upper); 0 for none.
  std::int16_t QuadsSeedA = 0;
  std::int16_t QuadsSeedB = 0;
};

}  // namespace kalv
