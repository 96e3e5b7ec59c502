#pragma once
// The printouts of the elimination bracket: the round titles (with the
// special titles of the Wendlow Forum), the qualifier list of a level, the
// reading copy of a level and the list of judges on cards. They only read:
// nothing is written to the tables or the data folder.

#include <string>

#include "data/Tournament.h"
#include "data/print/Printer.h"

namespace kalv::elims {

// The special-title kind of the tournament: 0 when its name does not hold
// "WENDLOW FORUM"; else 3, or 1 or 2 by the first division's name.
int WendlowEventOf(const Tournament& t);
// The title of a level on the qualifier list (standard titles such as
// "Octafinal Round"), replaced by the special title when the tournament is
// still the Wendlow Forum, the kind is 1-3 and the level 1-5.
std::string ElimRoundTitle(const Tournament& t, int level, int wendlowEvent);
// The same with the result printouts' standard title ("Octafinal Round
// Results").
std::string ElimResultsTitle(const Tournament& t, int level, int wendlowEvent);
// "Elimination Round Results", with " in Division Two: Open" when there are
// several divisions.
std::string ElimResultsPageTitle(const Tournament& t, int division);

// The page headers of the elimination printouts, with their own options:
// the standard header with `title` (no division name, page numbers, full
// sizes) or, in format "5", the header without a title.
void PrintElimPageHeader(Tournament& t, Printer& p, const std::string& title);
void PrintElimTops(Tournament& t, Printer& p);

// The teams of a level in alphabetical order with their debaters.
void PrintQualifierList(Tournament& t, Printer& p, int level, int division, int wendlowEvent);

struct ReadingCopyOptions {
  int level = 0;  // 0: no level chosen
  bool scramble = false;
  int wendlowEvent = 0;
};
// One level as sentences for reading out; a new page every four debates.
void PrintReadingCopy(Tournament& t, Printer& p, int division, const ReadingCopyOptions& o);

struct ResultSheetOptions {
  bool names = false;     // omit judges and print the debaters' names
  bool scramble = false;  // each level's debates in random order
  int wendlowEvent = 0;
};
// The results of the division's levels from its first level to the final.
void PrintElimResultSheet(Tournament& t, Printer& p, int division, const ResultSheetOptions& o);

// The judges seated on the panels of a level, in `copies` copies.
void PrintJudgesOnCards(Tournament& t, Printer& p, int division, int level, int copies);

}  // namespace kalv::elims
