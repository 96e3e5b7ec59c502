#pragma once
// The menu bar of the main menu: every menu, submenu, separator and item,
// and for each item the screen it opens under the current settings.

#include <string>
#include <vector>

#include "data/Tournament.h"

namespace kalv {

struct Session;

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
// Carries out a menu choice: the settings before the guard, the guard, the
// settings after it, and the screen.
void SelectMenuItem(Session& s, const std::string& control);

}  // namespace kalv
