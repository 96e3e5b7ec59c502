#pragma once
// The printouts of the two elimination sheet screens. Circle/strike: a
// team's judge selection sheet and the two pages of judges by number of
// circles or strikes. 1-6: a team's preference sheet and the list of missing
// sheets. Each prints one whole document from the tables in memory.

#include <functional>
#include <string>

#include "data/Tournament.h"
#include "data/print/Printer.h"

namespace kalv {

// "Print This Sheet" of the circle/strike screen: CurrentTeam's sheet for
// CurrentDivision, one portrait page (the screen saves the sheet after it).
void PrintCircleStrikeSheet(Tournament& t, Printer& p);
// "Print List of Judges by # of Circles" (`strikes` false) or "... Strikes".
void PrintJudgeCountLists(Tournament& t, Printer& p, bool strikes);

// One line of a 1-6 sheet: rating label, unit mark, judge name, school.
std::string ElimRatingLine(const Tournament& t, int team, int judge);
// "Print This Sheet" of the 1-6 screen: CurrentTeam's sheet over the
// screen's judge list (SortList1).
void PrintElimRatingSheet(Tournament& t, Printer& p);
// "Print List of Missing Sheets" of the 1-6 screen.
void PrintMissingElimSheets(Tournament& t, Printer& p, const std::function<std::string()>& now = {});

}  // namespace kalv
