#pragma once
// The pairings of an APDA division (format "A"): high-low rounds in loss
// brackets with their own evening and side rules, and preset rounds by seed.

#include <string>
#include <vector>

#include "data/Dialogs.h"
#include "data/Tournament.h"
#include "pairing/Completion.h"
#include "pairing/Conflicts.h"
#include "pairing/PairingCore.h"

namespace kalv {

// Clears what a new schedule of the round replaces for every team of the
// division, stopped teams included: opponent, side, room, pull flag and the
// judge, decision, points and ranks of ballot slots 1-3. Bye and forfeit
// codes stay. Memory only.
void EraseApdaRound(Tournament& t, int division, int round);

// High-low pairing of CurrentRound of CurrentDivision from the standings in
// TeamOrder: brackets 0 upwards, an odd bracket evened by a pull-up (the
// weakest opposition under evening rule 1, else the middle of the nearest
// lower bracket) and re-ordered without the record, top against bottom with
// the first side to the team that has had it less often, swap repairs, the
// bye. Leaves the debates in PairList and each debate's bracket in WorkTable
// row 4; commits nothing. SelectedIndex 1 erases the round first.
PairingOutcome PairApdaHighLow(Tournament& t, const MeetingRule& rule);

// How the completion of an APDA high-low pairing gives sides: the team that
// has had the first side less often takes it, a coin breaking ties.
CompletionRule ApdaCompletionRule(Tournament& t);

// The whole high-low round: standings through the round before, pull flags
// of the earlier rounds, the pairing and its completion, the commit, and the
// save of erased teams left without a debate. `erase` is the screen's
// existing-schedule choice. SelectedIndex is 0 afterwards.
PairingOutcome ApdaHighLowRound(Tournament& t, bool erase);

// Seed class of a team: its rating when 1-3, else 4; and its name on screen.
int ApdaSeedClass(const Tournament& t, int team);
const char* ApdaSeedName(int seedClass);

inline constexpr int kApdaPresetAttempts = 10;

struct ApdaPresetResult {
  bool paired = false;             // an attempt succeeded and was written
  int attempts = 0;                // attempts made
  std::vector<int> listed;         // the listed teams, in list order
  std::vector<std::string> lines;  // one line per pair, as listed
};

// Pairs a preset round of the division by seed and writes it into the round
// (`erase` false keeps the teams that already have an opponent out). Every
// listed team is saved, paired or not. When every attempt fails the
// operator is told that the round was not paired.
ApdaPresetResult PairApdaPresets(Tournament& t, DialogService& dialogs, int division, int round, bool erase);

// The message after every attempt failed.
std::string ApdaPresetFailureMessage(int round);

}  // namespace kalv
