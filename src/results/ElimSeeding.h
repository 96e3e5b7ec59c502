#pragma once
// Setting a division's elimination bracket from the team order: clearing the
// division's elimination data (memory and its segment of every record of the
// three elimination files) and seeding its first level.

#include <string>

#include "data/Dialogs.h"
#include "data/Tournament.h"

namespace kalv::results {

// What the team order screen holds when one of its actions runs.
struct SeedChoice {
  bool setBracket = false;  // "YES: Reset all elim records"
  std::string proceed;      // the typed confirming word
  int fillRule = 0;         // 0-3
};

// Clears CurrentDivision's elimination data in memory (not ElimFlight) and
// blanks its segment of every record of ETRIP.DAT, EDOUB.DAT and EREST.DAT,
// keeping the other divisions' segments.
void ClearElimFiles(Tournament& t);

// Seeds the bracket when YES is chosen and the word reads PROCEED: clears
// the division's data, then places ranks 1..2N of the last standings run
// (seed d against seed 2N + 1 - d) under the fill rule and saves the N
// debates. A first elimination letter that is no level is refused with a
// message before anything is cleared. Returns whether the bracket was set.
bool SeedElimBracket(Tournament& t, DialogService& dialogs, const SeedChoice& choice);

inline constexpr const char* kNoFirstElimRound =
    "The first elimination round of this division is not set (it must be T, D, O, Q, S or F in the "
    "elimination setup). The elimination bracket has not been changed.";

}  // namespace kalv::results
