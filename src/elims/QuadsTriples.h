#pragma once
// The triple octafinals drawn from the quads: the winner of quads debate u
// (seed u against seed 129-u) goes to side 1 of triple-octafinal debate u
// (u = 1-32) or to side 2 of debate 65-u (u = 33-64).

#include <string>

#include "data/Tournament.h"
#include "elims/ElimBracket.h"

namespace kalv::elims {

// Where the winner of quads debate u goes in the triple octafinals.
ElimSlot QuadsTripleSlot(int upper);

// The question "Set the Triple Octafinal Bracket" asks, naming the division
// whose elimination debates it erases.
std::string SetTriplesQuestion(const Tournament& t, int division);

// Erases every elimination debate of `division` (memory and the division's
// segments of the three elimination files; the other divisions stay as they
// are), writes the quads winners into the division's triple octafinals and
// saves them. CurrentDivision becomes `division`, CurrentElimRound 6.
void SetTripleOctafinalBracket(Tournament& t, int division);

}  // namespace kalv::elims
