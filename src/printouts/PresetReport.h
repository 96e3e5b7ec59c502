#pragma once
// The report on a division's preset rounds: every team alphabetically, one
// line per preset round with side, opponent, room and judges, and the
// optional judge marks, team ratings and regions, each page's teams boxed.

#include "data/Tournament.h"
#include "data/print/Printer.h"

namespace kalv {

struct PresetReportOptions {
  bool regions = true;      // "Include Geographic Regions"
  bool judgeMarks = true;   // "Include Judge Ratings"
  bool teamRatings = true;  // "Include Team Ratings"
};

// Prints the report of CurrentDivision and ends the document.
void PrintPresetReport(Tournament& t, Printer& p, const PresetReportOptions& o);

}  // namespace kalv
