#pragma once
// The triple octafinals' own pieces: the list of the round's debates by
// room name (the rooms screen frm7TripRooms is in elims/screens).

#include <optional>
#include <string>

#include "data/Tournament.h"

namespace kalv {

class Printer;

// "Print Corvane Triples": the debates of the level ordered by the name of
// their room, with both teams and the three judges of each panel, 16 to a
// landscape page. Leaves SortList5 holding the sorted keys.
void PrintCorvaneTriples(Tournament& t, Printer& p);

// A room number typed for debate `debate` of the triple octafinals of
// `division`. What the rooms screen then shows as the room's name:
//   0            a blank name; the debate keeps its room;
//   1-400        the debate takes the room, whose name shows;
//   anything else  nothing changes (std::nullopt: the name stays as shown).
// The number is rounded to the nearest whole first.
std::optional<std::string> TypeTripleRoom(Tournament& t, int division, int debate, const std::string& typed);

}  // namespace kalv
