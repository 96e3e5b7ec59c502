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
// that shares a judge of another slot), with the chain of judges and rooms
// (ExchangeFlights), and saves them.
// Returns the other debate's first-side team (0 when there is none); nothing
// changes without a slot-1 judge, for a caption other than "A" or "B", or
// when ExchangeFlights refuses (its text in `refused`).
int SwapFlights(Tournament& t, int a, int r, const std::string& caption, std::string* refused = nullptr);

// Flight letter "A" puts first-side team a into flight B and the mate (when
// not 0) into A; "B" the other way. The debates that share judges or rooms
// with them along a chain take turns with them (placement::ChainFlights), so
// no judge and no room is left with two debates in one flight. Every debate
// changed is saved. False for other letters. Where no turns keep the judges
// and rooms apart, and where a debate whose ballot is entered would change
// its flight or have one of its judges put into that flight on another
// debate, the swap changes nothing and returns false, with the text that
// names the debate in the way in `refused`; the two change alone where that
// keeps each of their judges and rooms one debate a flight (a room of the
// triple flight, its third debate in flight C). In a division that is not
// flighted no flights keep anything apart: where the chain finds no turns
// there, only the two change.
bool ExchangeFlights(Tournament& t, int a, int mate, int r, const std::string& letter, std::string* refused = nullptr);

}  // namespace kalv::displays
