#pragma once
// "Optimize the Placement of This Same Pool of Judges" of the preference
// displays (six-category and nine-point): one walk over the round's debates
// exchanging the slot-1 judges of two debates when the exchange lowers the
// four teams' panel sums, keeps both debates within one of mutual and makes
// neither worse. The walk takes up the debates of every division but those
// whose ballots are entered, which keep their judges, and a judge may be
// moved onto a team only under the rules of the team's own division: its
// scale's strike, its eligibility, the conflicts and, unless the operator
// ignores it, its geography.

#include <vector>

#include "data/Tournament.h"

namespace kalv::displays {

// What the display that runs the walk lets the operator switch off.
struct SwapRules {
  bool ignoreGeography;  // no debate keeps the geography rule
};
// The six-category display: "Ignore Geography " as the operator chose it.
constexpr SwapRules SixCategorySwaps(bool ignoreGeography) { return {ignoreGeography}; }
// The nine-point display has no such choice: each debate keeps its
// division's geography rule (the nine-point divisions have none).
constexpr SwapRules kNinePointSwaps{false};

// JudgeTeamFit(judge, team): 1 where the judge may be exchanged onto a debate
// of the team in round r, 2 where only the geography rule of the team's
// division refuses it, else 0. Judges and teams are taken up to MaxJudge and
// MaxTeam, named and not stopped; a judge the team struck on its division's
// scale or blocked, of its school, on its slot 1 in another round, or who may
// not judge its division never fits.
void BuildSwapEligibility(Tournament& t, int r, const SwapRules& rules);
// The sum of a team's values for the judges of slots 1-3 of round r.
int PanelValue(const Tournament& t, int team, int r);
// One walk over the first-side teams of round r (every division) in number
// order, at most one exchange for each; returns the teams (both sides of
// both debates) whose slot-1 judge changed. Nothing is saved.
std::vector<int> OptimizeJudgeSwaps(Tournament& t, int r);
// The save after a walk: the division's round as SaveDisplayRound writes it,
// and every changed team that save leaves out (another division's partner
// debate), so the stored round never shows one judge on two debates.
void SaveSwappedRound(Tournament& t, int d, int r, const std::vector<int>& changed, bool stoppedToo);
// The nine-point display's button: eligibility, the walk (after clearing its
// WorkTable rows 3, 7 and 10), the save, then the have/need count.
void OptimizeDisplayRound(Tournament& t, int d, int r);

}  // namespace kalv::displays
