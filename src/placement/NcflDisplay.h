#pragma once
// The rows of the NCFL display: records, judging counts and judges in use,
// and the diocese column that turns red when two parties of a debate share
// a diocese.

#include <string>

#include "data/Tournament.h"
#include "placement/DisplayRows.h"

namespace kalv::displays {

// Clears WorkTable and HeardBefore and fills rows 1, 2, 5, 6 and
// HeardBefore for division d, round r.
void PrepareNcflTables(Tournament& t, int d, int r);
// The diocese text of the debate of first-side team a and whether two of its
// parties share a diocese: the codes of the two teams' schools and of judges
// 1-3, each whole, in four characters (three the last one; a longer code
// takes its length and a blank), a party without a code blank.
std::string DioceseText(const Tournament& t, int a, int r, bool* clash);

// One row of the NCFL display: columns Aff, Neg, Room, Jud1-3, Rate.
DisplayRow BuildNcflRow(const Tournament& t, int r, int p);

}  // namespace kalv::displays
