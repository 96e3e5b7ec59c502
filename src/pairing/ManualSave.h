#pragma once
// Saving a debate paired by hand, and giving a team the bye: the round's
// tables of the debate's teams and of their former partners are written
// and every changed team is saved at once.

#include <string>

#include "data/Dialogs.h"
#include "data/Tournament.h"

namespace kalv {

// Saves the debate under construction (SelectedAff against SelectedNeg in
// CurrentRoom with the judges of the three slots) when both teams are
// 1-400. Entered ballots are kept when the two teams already met in this
// debate (a room or judge correction); otherwise they are cleared. Former
// partners of either team lose their pairing. Returns the "Last:" line, or
// "" when nothing was saved.
std::string SaveManualDebate(Tournament& t);

// Asks, then gives SelectedAff the bye; its former partner loses its
// pairing. Returns the outcome line ("" when no team was chosen).
std::string AssignManualBye(Tournament& t, DialogService& d);

}  // namespace kalv
