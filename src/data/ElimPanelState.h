#pragma once
// Module variables of the elimination panel screens: the stack order the
// round chooser hands over, the double-flight switch, and the fit classes
// and conflict marks of the last judge stack build.

#include <cstdint>

#include "data/Table.h"

namespace kalv {

// ElimScreenCode: the elimination panel screen a printout screen goes back
// to, handed over in ScreenOption (ScreenFlag for the ballot labels).
inline constexpr int kElimScreenRest = 1;    // frm7SchedJudgesRest
inline constexpr int kElimScreenDoub = 2;    // frm7SchedJudgesDoub
inline constexpr int kElimScreenTrip = 3;    // frm7SchedJudgesTrip and its mutual-preference twin
inline constexpr int kElimScreenRestJP = 4;  // frm7SchedJudgesRestJP
inline constexpr int kElimScreenDoubJP = 5;  // frm7SchedJudgesDoubJP

struct ElimPanelState {
  std::int16_t ElimJudgeOrder = 1;                    // 1 most preferred, 2 least preferred, 3 random
  std::int16_t ElimDoubleFlight = 0;                  // 1: a judge may sit on two panels of the level
  std::int16_t ElimPrintDoubleFlight = 0;             // handed to the schedule printout
  std::int16_t StepDirection = 1;                     // 1 forward, 2 back through the judge stack
  Table<std::int16_t, 401, 33> ElimJudgeColumn;       // [judge, debate] fit class 0-4
  Table<std::int16_t, 401, 33, 7> ElimJudgeConflict;  // [judge, debate, kind 0-6]
};

}  // namespace kalv
