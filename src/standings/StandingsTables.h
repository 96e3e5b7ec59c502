#pragma once
// What the standings run leaves for pairing, placement, printouts and seeding.
namespace kalv {
struct StandingsTables {};
}  // namespace kalv
