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
// Activation: CurrentDivision 0 becomes 1, the labels are set, then either
// the question of a folder marked open (AskMarkedFolder, only where this
// copy does not know the folder is its own, so that the marker is all there
// is to go by), then the in-use marker, written only where TOURN.DAT does
// not hold it already.
void ActivateMainMenu(Tournament& t, DialogService& dialogs, MainMenuLabels& labels);

}  // namespace kalv
