#pragma once
// Hand-over variables of the elimination screens.

#include <cstdint>

namespace kalv {

struct ElimState {
  // The order in which the elimination judge screens stack their candidate
  // judges: 1 most preferred first, 2 least preferred first, 3 random.
  std::int16_t ElimJudgeOrder = 0;
  // The first level of the last elimination printout (the printouts count
  // it their own way; 0 before any).
  std::int16_t PrintElimRound = 0;
};

}  // namespace kalv
