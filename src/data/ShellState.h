#pragma once
// Module variables of the shell: page headers, side assignment, help.

#include <cstdint>

namespace kalv {

// Named values of ListCursor.
// The result-packet printouts set it, and the page header then uses its
// smaller set of font sizes.
inline constexpr int kSmallHeaderCode = 677;
// The round scheduler sets it for a power-matched round paired by the
// alternative system.
inline constexpr int kListCursorAlternativeSystem = 94;
// Manual scheduling sets it while it checks the affirmative team after the
// negative team was chosen (0 otherwise).
inline constexpr int kListCursorNegativeChosen = 1;

struct ShellState {
  // A shared list position; see the named values above.
  std::int16_t ListCursor = 0;
};

}  // namespace kalv
