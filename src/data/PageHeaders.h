#pragma once
// The heading block at the top of a printed page. A printout calls one of
// these once at the top of each page, after the page has been started, and
// then sets its own position and font for the body.

#include "data/Tournament.h"
#include "data/print/Printer.h"

namespace kalv {

// Page-number code of ScratchText16 that prints no page number.
inline constexpr int kNoPageNumberCode = 121;

// The standard header: the tournament name (with the current division's
// name when ScratchText14 is "24"), place and dates centred in large bold
// Times New Roman, the page title of ScratchText4 when not blank, and from
// page 2 on "Page n" at the top right (not when ScratchText16 reads 121).
// Leaves the dates in ScratchText1, the page-number text in ScratchText2,
// the font at 8 points (7 with ListCursor 677) not bold, and the position
// 3 % of the page height below the block.
void PrintPageHeader(Tournament& t, Printer& p);

// The one-line header of the preliminary round schedules: tournament name,
// round and division in capitals, the start time of ScratchText4, and the
// page number from page 2 on. Leaves the line in ScratchText1, the
// page-number text in ScratchText2, the division name in ScratchText6.
void PrintSchedulePageHeader(Tournament& t, Printer& p);

}  // namespace kalv
