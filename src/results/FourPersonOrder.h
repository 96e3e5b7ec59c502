#pragma once
// The four-person team order (format "8"): the affirmative halves and the
// negative halves in standings order, and the four-person teams in a
// combined order built from both halves' losses and tie-break sums.

#include <string>

#include "data/Tournament.h"
#include "data/print/Printer.h"

namespace kalv::results {

// The team tie-break letters the lists read: line 12 columns 1-8, or the
// standings engine's default letters when they are blank.
std::string FourPersonLetters(const Tournament& t);
// The combined order's key of an affirmative half and its partner.
std::string FourPersonKey(const Tournament& t, int aff, int partner);

void PrintAffContestants(Tournament& t, Printer& p);
void PrintNegContestants(Tournament& t, Printer& p);
// Fills SortList6 with the combined order and prints it.
void PrintFourPersonTeams(Tournament& t, Printer& p);

}  // namespace kalv::results
