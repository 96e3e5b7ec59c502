#pragma once
// What the main menu does each time it becomes active: its labels, the
// second-copy check and the in-use marker.

#include <array>
#include <string>

#include "data/Dialogs.h"
#include "data/Tournament.h"

namespace kalv {

struct MainMenuLabels {
  std::string name, place, dates;
  std::array<std::string, 4> divisions;
};

// The labels of the tournament and its divisions; a division within the
// count whose name is blank keeps its caption.
void UpdateMainMenuLabels(const Tournament& t, MainMenuLabels& labels);
// The warning where the folder cannot be locked and TOURN.DAT holds the
// in-use marker: another copy may be running, or may have died.
inline constexpr const char* kMarkedOpenWarning =
    "Another copy of KALV appears to have the KALVData folder open.  Running two copies on one folder endangers "
    "your tournament data, so this copy will now close.  If no other copy is running (for example after a power "
    "failure), simply start KALV again.";

// Activation: CurrentDivision 0 becomes 1, the labels are set, then either
// the second-copy warning and the end of the program (only where the folder
// cannot be locked, so that the marker is all there is to go by), or the
// in-use marker.
void ActivateMainMenu(Tournament& t, DialogService& dialogs, MainMenuLabels& labels);

}  // namespace kalv
