#pragma once
// Working variables of the ballot entry screens.

#include <cstdint>

namespace kalv {

struct BallotEntryState {
  // 94 once a speaker-name box of the shown debate was clicked: the next
  // save of the ballot writes the names back.
  std::int16_t ScreenOption = 0;
};

}  // namespace kalv
