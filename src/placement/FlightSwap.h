#pragma once
// Swapping the flights of the two debates one judge hears in a flighted
// round, and saving only a team's flight columns.

#include <string>

#include "data/Tournament.h"

namespace kalv::displays {

// Rewrites the flight columns (rounds 1-9) of the team's PResult.DAT record
// from DebateFlight and blanks the record's tail; the rest stays as read.
// Teams outside 1-400 write nothing.
void SaveFlight(const Tournament& t, int team);

// The click on a debate's flight letter: swaps the flights of first-side team
// a and of the other debate whose slot-1 judge is the same (or, when none is,
// that shares a judge of another slot), and saves both.
// Returns the other debate's first-side team (0 when there is none); nothing
// changes without a slot-1 judge, for a caption other than "A" or "B", or
// when ExchangeFlights refuses (its text in `refused`).
int SwapFlights(Tournament& t, int a, int r, const std::string& caption, std::string* refused = nullptr);

// Flight letter "A" puts first-side team a into flight B and the mate (when
// not 0) into A; "B" the other way. The debates that share judges with
// them along a chain take turns with them (placement::ChainFlights), so no
// judge is left with two debates in one flight; where no turns keep the
// judges apart only the two change. Every debate changed is saved. False
// for other letters. A debate whose ballot is entered keeps its flight, and
// none of its judges is put into that flight on another debate: a swap that
// would do either changes nothing and returns false, with the text that
// names that debate in `refused`.
bool ExchangeFlights(Tournament& t, int a, int mate, int r, const std::string& letter, std::string* refused = nullptr);

}  // namespace kalv::displays
