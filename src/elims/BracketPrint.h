#pragma once
// The printed elimination bracket of one division on one portrait page: the
// columns of lines from the first level to the final, their connectors, the
// first level's seeds with names, the later levels' team codes and the
// champion.

#include <vector>

#include "data/Tournament.h"
#include "data/print/Printer.h"

namespace kalv::elims {

// The seeds standing on lines 1..lines of a bracket column (element 0
// unused); lines is 2, 4, 8, 16 or 32.
std::vector<int> BracketSeedOrder(int lines);

void PrintElimBracket(Tournament& t, Printer& p, int division);

}  // namespace kalv::elims
