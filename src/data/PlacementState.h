#pragma once
// Module variables of judge and room placement.

#include "data/Table.h"

namespace kalv {

struct PlacementState {};

}  // namespace kalv
