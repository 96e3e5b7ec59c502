#pragma once
// The pairing procedures of a power-matched round. Each pairs the division
// CurrentDivision for CurrentRound from the standings in TeamOrder, under the
// meeting rule it is given, and leaves the debates in PairList (the bye row
// last) and the bracket of each debate in WorkTable row 4. None of them
// commits: the caller reports the teams left over and commits.

#include <functional>
#include <tuple>
#include <vector>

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

// A team of a bracket list: its sort value and its number.
struct BracketEntry {
  int key;
  int team;
  bool operator<(const BracketEntry& o) const { return std::tie(key, team) < std::tie(o.key, o.team); }
};

// The list of bracket b: every team that takes part with at most b losses,
// in standings order, keyed by order(team) + 100.
std::vector<BracketEntry> BracketTeams(const PairingRun& run, int b, const std::function<int(int)>& order);

// High-low inside the list: each team from the top that is still unpaired
// meets the first team from the bottom that is unpaired, may meet it and,
// in brackets 0-3, is no second pull-up; `form` makes the debate.
void MatchTopAgainstBottom(PairingRun& run, const std::vector<BracketEntry>& list, int b,
                           const std::function<void(int, int)>& form);

// Whether team x may meet at least one team of the bracket list.
bool MeetsSomeone(const PairingRun& run, const std::vector<BracketEntry>& list, int x);

// Pull-up by the weakest opposition for an odd bracket b: of the teams with
// more losses, fewest losses first, then fewest opposition wins; a team that
// may meet someone in the list, with exactly b + 1 losses and (in brackets
// 0-3) never pulled up before, else with b + 1 losses, else any. 0 if none.
int WeakestOppositionPullUp(const PairingRun& run, const std::vector<BracketEntry>& list, int b);

// Swap repair inside bracket b: each team of the list left unpaired takes a
// team of the nearest debate above it, whose partner meets the next team
// left unpaired; sides by the coin.
void RepairInsideBracket(PairingRun& run, const std::vector<BracketEntry>& list, int b);

// Final swap repair across the standings of the pairings without side
// constraints: each team left over takes a team of the nearest debate above
// it, whose partner meets the next team left over.
void RepairAcrossStandings(PairingRun& run);

}  // namespace kalv
