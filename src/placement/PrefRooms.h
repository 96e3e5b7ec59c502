#pragma once
// "Assign Rooms" of the nine-point display: a room for every debate of the
// division and round without one. Kept-room teams first from the rooms of
// best access; the others keep last round's room where they can, else the
// next free room in building order. With one person per team the debates
// of one judge share a room.

#include <vector>

#include "data/Tournament.h"

namespace kalv::displays {

// Usable rooms of the run (free of the round's debates) and those taken by it.
struct RoomPool {
  std::vector<unsigned char> usable = std::vector<unsigned char>(kEnt, 0);
  std::vector<unsigned char> taken = std::vector<unsigned char>(kEnt, 0);
  bool isFree(int room) const {
    return room >= 1 && room <= kMaxEntity && usable[static_cast<std::size_t>(room)] &&
           !taken[static_cast<std::size_t>(room)];
  }
};

// SortList2 (building order, poor access last) and SortList3 (access order)
// of the rooms usable by division d in round r.
RoomPool BuildRoomLists(Tournament& t, int d, int r);
void AssignRoomsKeepLast(Tournament& t, int d, int r);
void AssignRoomsByJudge(Tournament& t, int d, int r);
// The button: the assignment of the division's persons per team, then every
// named, scheduled team of the division saved.
void AssignNinePointRooms(Tournament& t, int d, int r);

}  // namespace kalv::displays
