#pragma once
// The room choice of manual round scheduling: the free rooms of the round in
// pick order (SortList2, rooms of poor access last) and reserve order
// (SortList3), a room reserved for each room-priority team (WorkTable row 3),
// and the automatic choice of a debate's room once both teams are known.
// WorkTable row 1 marks the rooms free at the preparation, row 2 the rooms
// taken on the screen since.

#include <string>

#include "data/Tournament.h"

namespace kalv {

// The reserve-order key: building digit, access digit, name, room number.
std::string RoomReserveKey(const Tournament& t, int room);

// Prepares the choice for CurrentRound of CurrentDivision (sets ThroughRound).
void PrepareRoomChoice(Tournament& t);

// Chooses the room of the debate of SelectedAff and SelectedNeg, marks it
// taken and makes it CurrentRoom; returns it, or 0 when no room is left
// (CurrentRoom then stays as it was).
int PickDebateRoom(Tournament& t);

}  // namespace kalv
