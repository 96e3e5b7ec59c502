#pragma once
// Module variables of the shell: page headers, side assignment, help.

#include <cstdint>

namespace kalv {

struct ShellState {
  // A shared list position. The result-packet printouts set it to 677, and
  // the page header then uses its smaller set of font sizes.
  std::int16_t ListCursor = 0;
};

}  // namespace kalv
