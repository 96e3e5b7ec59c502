#pragma once
// Hand-over variables of the elimination screens (the judge stack order
// is with the panel screens' state).

#include <cstdint>

namespace kalv {

struct ElimState {
  // The first level of the last elimination printout (the printouts count
  // it their own way; 0 before any).
  std::int16_t PrintElimRound = 0;
};

}  // namespace kalv
