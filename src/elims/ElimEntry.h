#pragma once
// The entries of the elimination results screen (a vote, an erased vote,
// an advance button, "Reverse Sides", a judge or room number), each saved
// as it is made, as a ballot is: the entry changes the tables of one debate
// and that debate's record is written with it, all or nothing. Placing the
// winners in the next level stays with the tally of the level, which the
// screen saves when it is left.

#include <functional>
#include <vector>

#include "data/PendingChanges.h"
#include "data/Tournament.h"

namespace kalv::elims {

// Runs `entry` on debate `debate` (1-32) of a level and division and writes
// the debate's record, one save of the screen's `pending` changes: the
// debate's tables as written are stored, the rest of the screen's changes
// (the tally) still wait for its save. A failed save throws FileError and
// leaves the tables as they were before the entry. A debate beyond the
// level's (a click on a blank row) is kept in memory only, as it always was:
// no record holds it.
void SaveElimEntry(Tournament& t, PendingChanges& pending, int level, int division, int debate,
                   const std::function<void()>& entry);
// The same for an entry that changes several debates of the level (a judge
// who leaves one debate for another): every one of their records is written
// in the one save.
void SaveElimEntry(Tournament& t, PendingChanges& pending, int level, int division, const std::vector<int>& debates,
                   const std::function<void()>& entry);

}  // namespace kalv::elims
