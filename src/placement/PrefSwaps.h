#pragma once
// "Optimize the Placement of This Same Pool of Judges" of the preference
// displays (six-category and nine-point): one walk over the round's debates
// exchanging the slot-1 judges of two debates when the exchange lowers the
// four teams' panel sums, keeps both debates within one of mutual and makes
// neither worse. The two scales share the walk; they differ only in which
// judge may be moved onto which team (SwapRules).

#include <vector>

#include "data/Tournament.h"

namespace kalv::displays {

// Which judge may be exchanged onto a team.
struct SwapRules {
  int strike;    // a value of the team for the judge at or above this keeps it off
  bool regions;  // a judge of one of two different team regions gets fit 2 (WorkTable row 8)
};
// The six-category scale: 6 strikes; the geography rule unless ignored.
constexpr SwapRules SixCategorySwaps(bool ignoreGeography) { return {6, !ignoreGeography}; }
// The nine-point scale: 9 strikes; no geography rule.
constexpr SwapRules kNinePointSwaps{9, false};

// JudgeTeamFit(judge, team): 1 where the judge may be exchanged onto a debate
// of the team in round r, 2 where only the geography rule refuses it, else 0.
// Judges and teams are taken up to MaxJudge and MaxTeam, named and not stopped;
// a judge the team struck or blocked, of its school or on its slot 1 in another
// round never fits.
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
