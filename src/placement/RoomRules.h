#pragma once
// The rooms a division may use in one preliminary round, and the rules that
// put them on the division's debates. Every rule works on division d and
// round r after BuildRoomLists(t, d, r); its output is DebateRoom, and in a
// flighted division the flights of debates that share a room without one
// (FlightsToJoinRoom): a room holds one debate a flight, and a debate joins
// another's room only where the room is free for it in its flight.

#include "data/Tournament.h"

namespace kalv::placement {

// WorkTable row 1 marks the listed rooms, row 2 the rooms taken; SortList2 is
// the building-order list and SortList3 the access-order list.
void BuildRoomLists(Tournament& t, int d, int r);
void AssignRoomsMinimizeMoves(Tournament& t, int d, int r);
void AssignRoomsMinimizeMovesFlighted(Tournament& t, int d, int r);
void AssignRoomsBracketOrder(Tournament& t, int d, int r);
void AssignRoomsBracketOrderFlighted(Tournament& t, int d, int r);
void doFlightMJPAlternate(Tournament& t, int d, int r);

// The keys of the two room lists.
std::string BuildingOrderKey(const Tournament& t, int room);
std::string AccessOrderKey(const Tournament& t, int room);

// Whether debate c (either team) of round r may join `room` beside the
// debates in it: the room is free for it in its flight (RoomHolder, one
// debate a flight). The debates of the room and c that carry no flight (a
// judge's debates as the triple flight leaves them, or placed by hand), of
// flighted divisions and without an entered ballot, first take the flights
// left free in turn, A, B, then C, away from the flights of the debates that
// share a judge with them; when c still may not join, every flight is put
// back. The caller gives c the room.
bool FlightsToJoinRoom(Tournament& t, int r, int room, int c);

// Clears the rooms of the division's teams in the round.
void EraseDivisionRooms(Tournament& t, int d, int r);

enum class RoomRule { MinimizeMoves, BracketOrder };
// The rule the room screen runs for one round, chosen by the division's
// flights and judge system; allPresets is the all-preset mode.
void AssignRooms(Tournament& t, int d, int r, RoomRule rule, bool allPresets);

// The whole room assignment of the room screen's Proceed: the standings for
// the bracket order (through the round before the first one assigned), then
// each round (every leading preset round with kPlacementAllPresets): erase when
// asked, list, assign, save. False, with nothing done, for round 9 while the
// quads hold it.
bool RunRoomAssignment(Tournament& t, RoomRule rule, bool erase, int placementMode);

}  // namespace kalv::placement
