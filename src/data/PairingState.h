#pragma once
// Module variables of the power matcher and the screens that pair a round by hand.

#include <cstdint>

#include "data/Table.h"

namespace kalv {

struct PairingState {
  // The debates a pairing builds before the commit: PairList(k, 0) is the
  // affirmative and PairList(k, 1) the negative team of debate k (1-200); a
  // debate whose negative is 0 is the bye. Columns 2-6 are free for the
  // pairings that need more per debate.
  static constexpr int kMaxDebates = 200;
  Table<std::int16_t, kMaxDebates + 1, 7> PairList;
  // The highest loss bracket in which the high-low pairing formed a debate.
  std::int16_t MaxBracketUsed = 0;
  // The judges of slots 2 and 3 of a debate paired by hand (slot 1 is
  // SelectedJudge1).
  std::int16_t SelectedJudge2 = 0, SelectedJudge3 = 0;
};

}  // namespace kalv
