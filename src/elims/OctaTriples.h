#pragma once
// The triple octafinals' own pieces: the list of the round's debates by
// room name (the rooms screen frm7TripRooms is in elims/screens).

#include "data/Tournament.h"

namespace kalv {

class Printer;

// "Print Corvane Triples": the debates of the level ordered by the name of
// their room, with both teams and the three judges of each panel, 16 to a
// landscape page. Leaves SortList5 holding the sorted keys.
void PrintCorvaneTriples(Tournament& t, Printer& p);

}  // namespace kalv
