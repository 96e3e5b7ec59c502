/*
 * Seeds the generator from the wall clock.
 */
#include "data/Rng.h"

#include <chrono>

namespace kalv {

void Rng::seedFromClock() {
  auto now = std::chrono::system_clock::now().time_since_epoch().count();
  // Folds in high bits the cast would drop.
  engine_.seed(static_cast<std::uint32_t>(now ^ (now >> 32)));
}

}  // namespace kalv
