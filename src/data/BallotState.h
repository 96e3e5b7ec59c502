#pragma once
// Module variables of the ballot entry screens.

#include <cstdint>
#include <string>

namespace kalv {

// Speaker points typed as "A" (the speaker's average) are stored as this value.
constexpr float kAverageMarker = 99.5f;

struct BallotState {
  // The ballot slot the single-judge screens show and store: 1, or 3 while
  // the blind second entry is taken.
  std::int16_t BallotSlot = 1;
  // 1 while the single-judge screens take the blind second entry.
  std::int16_t DoubleCheckMode = 0;
  // 1 when the help topic of the ballot screens was opened from the tenths form.
  std::int16_t HelpFromTenths = 0;
  // The host of the web ballot service; the operator sets it on the tenths form.
  std::string WebBallotHost;
};

}  // namespace kalv
