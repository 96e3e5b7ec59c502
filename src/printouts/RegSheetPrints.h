#pragma once
// The registration sheets: one page per school with its entries and its
// judges, an optional fee receipt and an optional message at the bottom.

#include <QDateTime>
#include <string>
#include <vector>

#include "data/Tournament.h"
#include "data/print/Printer.h"

namespace kalv {

struct RegSheetOptions {
  int rangeStart = 401, rangeEnd = 800;  // school numbers
  bool receipt = true;                   // the fee receipt
  bool autoDate = true;                  // today's date on the receipt
  bool roundsOff = true;                 // the preliminary rounds each judge is off
  bool roundsCommitted = true;           // the rounds each judge covers
  std::string message;                   // the bottom message; lines end with CR LF
  QDateTime now;
};

// The range of the "Start At" and "End At" boxes: blank boxes keep 401 and
// 800; the end is limited to 800, a start at or below 400 becomes 401, and
// an end below the start becomes the start. A start above 800 stays, and
// the run then prints no sheet.
void ReadSheetRange(const std::string& startText, const std::string& endText, int& start, int& end);

// The preliminary round count: the largest over the divisions of the
// position of the first "N" in the division's round plan, less one (9 when
// its first nine letters hold none).
int PrelimRoundCount(const Tournament& t);

// The lines of the bottom message: at most four, cut at carriage returns.
std::vector<std::string> MessageLines(const std::string& message);

// Prints the sheets of the schools in the range that have contestant
// entries, alphabetically, one to a page.
void PrintRegistrationSheets(Tournament& t, Printer& p, const RegSheetOptions& o);

}  // namespace kalv
