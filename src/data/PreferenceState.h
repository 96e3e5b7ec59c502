#pragma once
// Module variables of the block, rating and preference-sheet screens.

#include "data/Table.h"

namespace kalv {

struct PreferenceState {};

}  // namespace kalv
