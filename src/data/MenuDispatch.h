#pragma once
// The menu bar of the main menu: every menu, submenu, separator and item,
// and for each item the screen it opens under the current settings.

#include <optional>
#include <string>
#include <vector>

#include "data/Dialogs.h"
#include "data/Tournament.h"

namespace kalv {

enum class MenuKind { Menu, Submenu, Item, Separator };

struct MenuEntry {
  MenuKind kind;
  int depth;            // 0 menus, 1 their entries, 2 entries of a submenu
  const char* control;  // the control name
  const char* caption;
};

// The whole tree, in order.
const std::vector<MenuEntry>& MainMenuEntries();

// The screen an item opens under the current settings; empty for an item
// that opens none (Quit, and "Enter Ballots" with no judges per debate set).
std::string ScreenForMenuItem(const Tournament& t, const std::string& control);
// Whether the item passes the one-screen guard.
bool MenuItemGuarded(const std::string& control);
// Carries out a menu choice up to its screen: the settings before the guard,
// the guard, the settings after it. Returns the screen to show, or nothing
// when none opens (the guard refused, or no ballot screen fits). The screens
// side shows it (SelectMenuItem, data/shell/screens/ShellFlow.h).
std::optional<std::string> ApplyMenuChoice(Tournament& t, DialogService& dialogs, const std::string& control);

// Messages of the shell
inline constexpr const char* kMenuRefusal =
    "KALV has detected that you already have at least one menu choice open. Opening more than one menu at a "
    "time endangers the security of the data in the KALVData folder. Please examine the menu choices which may "
    "be open in the Start Bar at the bottom of the screen. After closing the other open menu, you will then be "
    "able to open this one.";

}  // namespace kalv
