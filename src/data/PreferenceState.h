#pragma once
// Module variables of the block, rating and preference-sheet screens.

#include <cstdint>

#include "data/Table.h"

namespace kalv {

struct PreferenceState {
  // The judge chosen by the judge blocks screen's "Judge Block Search".
  std::int16_t SelectedJudge1 = 0;
};

}  // namespace kalv
