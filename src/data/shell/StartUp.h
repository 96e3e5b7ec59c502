#pragma once
// The start of a run: load the data folder below `folder` and open the main
// menu, or offer to format a new file set when there is none.

#include <string>

#include "data/Dialogs.h"
#include "data/Tournament.h"

namespace kalv {

// Loads the data folder and returns the screen the start-up hands over to
// ("frmMainMenu" or "frm1FormatNewFiles"); ends the program when the operator
// declines. The screens side shows it (RunStartUp,
// data/shell/screens/ShellFlow.h).
std::string LoadAtStartUp(Tournament& t, DialogService& dialogs, const std::string& folder);

}  // namespace kalv
