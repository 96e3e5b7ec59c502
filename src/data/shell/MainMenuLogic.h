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

inline constexpr const char* kSecondCopyWarning =
    "Another copy of KALV appears to have the KALVData folder open.  Running two copies on one folder endangers "
    "your tournament data, so this copy will now close.  If no other copy is running (for example after a power "
    "failure), simply start KALV again.";

// The labels of the tournament and its divisions; a division within the
// count whose name is blank keeps its caption.
void UpdateMainMenuLabels(const Tournament& t, MainMenuLabels& labels);
// Activation: CurrentDivision 0 becomes 1, the labels are set, then either
// the second-copy warning and the end of the program, or the in-use marker.
void ActivateMainMenu(Tournament& t, DialogService& dialogs, MainMenuLabels& labels);

}  // namespace kalv
