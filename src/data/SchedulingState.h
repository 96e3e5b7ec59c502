#pragma once
// Module variables of the round scheduler, the preset pairings and the fixed schedules of small divisions.

#include "data/Table.h"

namespace kalv {

struct SchedulingState {};

}  // namespace kalv
