#pragma once
// Judge placement of a freshly paired APDA round: the judges are ordered by
// how much of their judging is still owed against the rounds they have
// left; the most needed form a primary pool (debates to fill plus three),
// the rest a reserve, each ordered by rating class and then need. Debates
// are served best first, from the primary pool and then the reserve.

#include "data/Tournament.h"

namespace kalv {

// 999 - Int(100 x (owed - judged) / left): the smaller, the more needed.
// A judge with no round left (a round placed after the last preliminary
// round) counts one round left, the round being placed.
int ApdaNeedValue(int owed, int judged, int left);

// Places judges into the empty slots of the division's debates of the
// round, and saves every named team of the division. `erase` clears the
// round's judges and rooms first. A debate whose ballot is entered keeps
// its judges and its empty seats, erased or not.
void PlaceApdaJudges(Tournament& t, int division, int round, bool erase);

}  // namespace kalv
