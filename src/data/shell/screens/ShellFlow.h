#pragma once
// The shell's steps that open screens: the start of a run and a choice on
// the main menu. What they decide is engine code (data/shell/StartUp.h,
// data/MenuDispatch.h); these show the screen it names.

#include <string>

#include "data/screens/Screen.h"

namespace kalv {

// Returns the screen the start-up hands over to ("frmMainMenu" or
// "frm1FormatNewFiles"); ends the program when the operator declines.
std::string RunStartUp(Session& s, const std::string& folder);
// Carries out a menu choice: the settings before the guard, the guard, the
// settings after it, and the screen.
void SelectMenuItem(Session& s, const std::string& control);

}  // namespace kalv
