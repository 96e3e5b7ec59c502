#pragma once
// The start of a run: load the data folder below `folder` and open the main
// menu, or offer to format a new file set when there is none.

#include <string>

namespace kalv {

struct Session;

// Returns the screen the start-up hands over to ("frmMainMenu" or
// "frm1FormatNewFiles"); ends the program when the operator declines.
std::string RunStartUp(Session& s, const std::string& folder);

}  // namespace kalv
