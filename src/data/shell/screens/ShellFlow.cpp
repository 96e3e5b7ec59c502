/*
 * Turns the screen name that the engine code decides on into a shown screen, at the start of a run
 * and after a menu choice; a session without screens still gets the decision.
 */
#include "data/shell/screens/ShellFlow.h"

#include "data/MenuDispatch.h"
#include "data/shell/StartUp.h"

namespace kalv {

std::string RunStartUp(Session& s, const std::string& folder) {
  const std::string screen = LoadAtStartUp(s.t, s.dialogs, folder);
  if (s.screens) {
    if (screen == "frmMainMenu") s.screens->showMainMenu();
    else s.screens->show(screen);
  }
  return screen;
}

void SelectMenuItem(Session& s, const std::string& control) {
  const std::optional<std::string> screen = ApplyMenuChoice(s.t, s.dialogs, control);
  if (screen && s.screens) s.screens->show(*screen);
}

}  // namespace kalv
