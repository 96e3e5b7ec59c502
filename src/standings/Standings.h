#pragma once
// The standings engine: ranks the teams and the speakers of CurrentDivision
// through ThroughRound by the tournament's tie-break orders (TOURN.DAT line
// 12) and leaves the orders, records, cumulative wins, display values and
// averages in the StandingsTables of the tournament.

#include "data/Tournament.h"

namespace kalv {

// Callers set CurrentDivision and ThroughRound (0 = through CurrentRound)
// and read the outputs right after the call. Formats "A", "K" and "P" (TOURN
// line 8 column 4) are ranked by their own variants, which leave the same
// outputs.
void ComputeStandings(Tournament& t);

// The variants, each the whole run of its format.
void ComputeStandingsApda(Tournament& t);
void ComputeStandingsKorea(Tournament& t);
void ComputeStandingsPopper(Tournament& t);

}  // namespace kalv
