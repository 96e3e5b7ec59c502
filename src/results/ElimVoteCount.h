#pragma once
// The votes of an elimination debate as the points reports count them.

#include <array>

#include "data/Tournament.h"

namespace kalv::results {

// The judge seats a level's votes are read from: 3 in triple octafinals, 5
// in double octafinals, all 11 from the octafinals on.
inline int ElimVoteSeats(int level) { return level == 6 ? 3 : level == 5 ? 5 : kMaxElimSeat; }

// Votes for the side-1 team at [1] and for the side-2 team at [2].
inline std::array<int, 3> ElimVotesOf(const Tournament& t, int level, int division, int debate) {
  std::array<int, 3> votes{};
  for (int seat = 1; seat <= ElimVoteSeats(level); ++seat) {
    const int v = t.ElimVote(level, division, debate, seat);
    if (v == 1 || v == 2) ++votes[static_cast<std::size_t>(v)];
  }
  return votes;
}

}  // namespace kalv::results
