#pragma once
// The room-move notices of an elimination round: one page per debate of
// CurrentElimRound in CurrentDivision, telling both teams the room they
// debate in now, whether the winner stays there or moves (and where) for the
// next round, and, unless left out, whose winner the winner meets.

#include "data/Tournament.h"
#include "data/print/Printer.h"

namespace kalv {

// The next-round debate of debate i of a level of n debates, and the debate
// whose winner meets the winner of i there.
inline int ElimNextDebate(int i, int n) { return i <= n / 2 ? i : n + 1 - i; }
inline int ElimPartnerDebate(int i, int n) { return n + 1 - i; }

// One document; the final holds no notice (its one page stays empty).
void PrintElimRoomMoves(Tournament& t, Printer& p, bool omitOpponents, int wendlowKind);

}  // namespace kalv
