#pragma once
// The program's one random generator. The program seeds it from the clock;
// tests seed it with a fixed value.

#include <cstdint>
#include <random>

namespace kalv {

class Rng {
 public:
  Rng() : engine_(12345u) {}
  void seed(std::uint32_t s) { engine_.seed(s); }
  void seedFromClock();
  // A uniform number in [0, 1).
  double next() { return std::uniform_real_distribution<double>(0.0, 1.0)(engine_); }
  // A number from 111 to 999, three digits, for the tie field of sort keys.
  int randomKey() { return static_cast<int>(889.0 * next()) + 111; }
  // A coin flip: 0 or 1.
  int coin() { return next() < 0.5 ? 0 : 1; }
  // A whole number from 0 to n-1.
  int below(int n) { return n <= 0 ? 0 : static_cast<int>(next() * n) % n; }

 private:
  std::mt19937 engine_;
};

}  // namespace kalv
