#pragma once
// The pairing procedures of a power-matched round. Each pairs the division
// CurrentDivision for CurrentRound from the standings in TeamOrder, under the
// meeting rule it is given, and leaves the debates in PairList (the bye row
// last) and the bracket of each debate in WorkTable row 4. None of them
// commits: the caller reports the teams left over and commits.

#include "data/Tournament.h"
#include "pairing/Conflicts.h"
#include "pairing/PairingCore.h"

namespace kalv {

// High-high down the standings, sides by the coin.
PairingOutcome PairHighHighFree(Tournament& t, const MeetingRule& rule);
// High-high, every team on the side it is due.
PairingOutcome PairHighHighSideDue(Tournament& t, const MeetingRule& rule);
// High-low inside the loss brackets, sides by the coin.
PairingOutcome PairHighLowFree(Tournament& t, const MeetingRule& rule);
// High-low inside the loss brackets, every team on the side it is due.
PairingOutcome PairHighLowSideDue(Tournament& t, const MeetingRule& rule);
// High-low without brackets: each team chooses among those it may meet.
PairingOutcome PairHighLowOddRound(Tournament& t, const MeetingRule& rule);
// Teams split by the side they are due; an "H" round meets high against high.
PairingOutcome PairSideDueGroups(Tournament& t, const MeetingRule& rule);
// The same with the sides the four-person locks give.
PairingOutcome PairFourPersonFormat(Tournament& t, const MeetingRule& rule);

// The matching-system letter of a round of a division (TOURN line 10).
char RoundLetter(const Tournament& t, int division, int round);
// Whether the value of TOURN line 11 pulls teams up (1) or down.
int EveningRuleValue(const Tournament& t);

// Final swap repair across the standings of the pairings without side
// constraints: each team left over takes a team of the nearest debate above
// it, whose partner meets the next team left over.
void RepairAcrossStandings(PairingRun& run);

}  // namespace kalv
