#pragma once
// The room-move notices of a preliminary round: each team of a debate with
// its room in the round and its room in the round before, in one of four
// orders, on ruled pages.

#include <string>

#include "data/Tournament.h"
#include "data/print/Printer.h"

namespace kalv {

enum class MoveOrder { ToRoom = 0, FromRoom = 1, TeamName = 2, LargestMove = 3 };

// The move of a team: two digits of 99 less the change of building, three
// of 999 less the change of room number (a room before of 0 is room 0 in
// building 0).
std::string MoveDistance(const Tournament& t, int roomNow, int roomBefore);
// Lists in SortList1 both teams of each debate of the round with a room
// (the first-listed team in CurrentDivision, or any with `all`), sorted.
void BuildRoomMoveList(Tournament& t, int round, bool all, MoveOrder order);
std::string RoomMoveTitle(const Tournament& t, int round, bool all);
void PrintRoomMoves(Tournament& t, Printer& p, int round, bool all, MoveOrder order, bool buildingOnly);

}  // namespace kalv
