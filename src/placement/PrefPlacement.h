#pragma once
// "Assign Judges" of the nine-point display: passes over windows of the
// scale, from the best mutual values outward, each placing one slot-1
// judge on debates whose two teams both rate the judge inside the window.

#include <string>
#include <utility>
#include <vector>

#include "data/Tournament.h"

namespace kalv::displays {

// The "Difference Allowed " choice.
enum DifferenceAllowed { kExactOnly, kWithinOne, kWithinTwo, kWithinThree };
// The " Which Bracket?  " choice, by losses.
enum BracketChoice { kAllBrackets, kDownTwoOrLess, kDownThreeOrLess, kUndefeated, kDownOne, kDownTwo, kDownThree };

struct DifferenceOptions {
  int allowed = kWithinOne;
  bool savePartial = true;  // "Save parial judges": judges who owe most rounds first
  int bracket = kAllBrackets;
};

// The windows (low, high) run in order for a choice.
std::vector<std::pair<int, int>> PassWindows(int allowed);
// The fit of the window and the judge list (SortList6), from the rows of
// RebuildPrefRows.
void BuildPassFit(Tournament& t, int d, int r, int low, int high, bool savePartial);
// The debates still without a judge that pass the bracket filter, fewest
// fitting fresh judges first (SortList4; each key ends in a SortList1 position).
void BuildDebateQueue(Tournament& t, int r, int bracket);
// Places each listed judge on the first queued debate it fits; saves both
// teams of each. Returns the number placed.
int PlaceJudgesForPass(Tournament& t, int r);
// One click of "Assign Judges" on division d, round r (SortList1 holds the
// display's rows).
void AssignJudgesByDifference(Tournament& t, int d, int r, const DifferenceOptions& o);
// After it: the message naming the debates of its bracket choice still
// without a slot-1 judge; empty when none.
std::string ShortDebatesOfDifference(const Tournament& t, int d, int r, int bracket);

}  // namespace kalv::displays
