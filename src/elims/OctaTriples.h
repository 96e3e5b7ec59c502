#pragma once
// The triple octafinals' own pieces: the list of the round's debates by
// room name (the rooms screen frm7TripRooms is in elims/screens).

#include <optional>
#include <string>

#include "data/Tournament.h"

namespace kalv {

class ElimRoomTyping;
struct ElimRoomHeld;
class Printer;

// "Print Corvane Triples": the debates of the level ordered by the name of
// their room, with both teams and the three judges of each panel, 16 to a
// landscape page. Leaves SortList5 holding the sorted keys.
void PrintCorvaneTriples(Tournament& t, Printer& p);

// A room number typed for debate `debate` of the triple octafinals of
// `division`, key by key (ElimRoomTyping). What the rooms screen then shows
// as the room's name:
//   0            a blank name; the debate keeps the room it held when the
//                typing began;
//   1-400        the debate takes the room, whose name shows;
//   anything else  std::nullopt: the debate's room is the one it held when
//                  the typing began, which the box and the name show again;
//   a room another debate holds (ElimRoomHolder)  std::nullopt too, and
//                  `held` (may be null) tells it, for the screen to ask.
// The number is rounded to the nearest whole first.
std::optional<std::string> TypeTripleRoom(Tournament& t, ElimRoomTyping& typing, int division, int debate,
                                          const std::string& typed, ElimRoomHeld* held = nullptr);

}  // namespace kalv
