#pragma once
// Spreads the open team's nine-point sheet evenly over the values 1 to 9,
// keeping its order of preference; judges with equal values fall in random
// order among themselves.

#include "data/Tournament.h"

namespace kalv {

// Re-values the rated, named judges of CurrentTeam in groups of
// (count / 9, rounded) + 1. Returns false, changing nothing, when no team is
// open or the screen's judge list (SortList1) is empty; the caller then
// saves nothing. The sorted work keys stay in SortList5.
bool EqualizePrefSheet(Tournament& t);

}  // namespace kalv
