#pragma once
// Module variables of judge and room placement.

#include <cstdint>

#include "data/Table.h"

namespace kalv {

struct PlacementState {
  // The parameters of the panel board's placement passes: the preference
  // class (1-5 a category, 11-13 a class code), the second category of a
  // pair, and the slot a one-slot pass fills. They keep the values of the
  // last pass until the next one sets them.
  std::int16_t PlacementCategory = 0;
  std::int16_t PlacementLimit = 0;
  std::int16_t PlacementPassMode = 0;
};

}  // namespace kalv
