#pragma once
// The power matcher's run: the pull flags of the earlier rounds, the choice
// of pairing procedure, the report of teams left over, and the commit.

#include <string>
#include <vector>

#include "data/Dialogs.h"
#include "data/Tournament.h"
#include "pairing/Completion.h"
#include "pairing/Conflicts.h"
#include "pairing/PairingCore.h"

namespace kalv {

enum class PowerProcedure {
  None,
  FourPersonFormat,
  SideDueGroups,
  HighLowFree,
  HighLowOddRound,
  HighLowSideDue,
  HighHighFree,
  HighHighSideDue,
};

// Recomputes PullFlag of rounds 2 to round - 1 for the named, not stopped
// teams of the division from CumulativeWins: pulled up (1) when the opponent
// had more wins after the round before, pulled down (2) when fewer.
void RecomputePullFlags(Tournament& t, int division, int round);

// The procedure for CurrentRound of CurrentDivision: by the format, the
// round's letter, FlipCoin, the round's parity, ListCursor (kListCursorAlternativeSystem: the
// alternative system) and the number of ranked teams.
PowerProcedure ChoosePowerProcedure(const Tournament& t);

// The sides and bracket marks of the debates the completion adds to the
// procedure's pairing.
CompletionRule CompletionFor(PowerProcedure p);

// Runs the procedure and, when it leaves teams over, completes its pairing
// (CompletePairing) under the same meeting rule.
PairingOutcome RunPowerProcedure(Tournament& t, PowerProcedure p, const MeetingRule& rule);

// The message that names the teams left without a debate.
std::string UnpairedTeamsMessage(const Tournament& t, int round, const std::vector<int>& teams);

// The whole pairing of CurrentRound of CurrentDivision, as the power-match
// screen runs it when it becomes active: resets the display state, pulls
// flags, pairs and completes the pairing, names the teams still left over in
// one message, commits PairList and saves the teams whose round the erase
// cleared and that were not paired again. Returns the procedure that ran.
PowerProcedure PowerMatchRound(Tournament& t, DialogService& dialogs, const MeetingRule& rule);

}  // namespace kalv
