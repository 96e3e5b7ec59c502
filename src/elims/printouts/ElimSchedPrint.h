#pragma once
// The printed schedule of one elimination round of one division (rooms,
// teams with their sides, panels, flights and the bottom message), in the
// layouts of the triple octafinals, the double octafinals and the octafinals
// to the final, plain or flighted, and the landscape page; and its text copy
// SchedD1 to SchedD4. Printing decides the open sides of the round's debates
// and, flighted, records each debate's flight in ElimFlight.

#include <string>
#include <vector>

#include "data/Tournament.h"
#include "data/print/Printer.h"

namespace kalv {

enum class ElimSchedLayout { Triples, TriplesFlighted, Doubles, DoublesFlighted, Rest, RestFlighted, RestLandscape };

// What the schedule screen hands to the layouts.
struct ElimSchedOptions {
  std::string startA = "ASAP";  // start time of the round or of flight A
  std::string startB;           // start time of flight B
  std::string message;          // the bottom message, lines ended by CR LF
  bool resetSides = true;       // "Re-Set the Sides": decide every debate's sides again
  int wendlowKind = 0;          // the special titles' kind (0 none)
  bool flipsCoin = false;       // the division flips for sides: no side captions
};

// The trimmed name of number `n` in a table of team, judge or room names;
// empty for a number outside 1-400. The elimination printouts print every
// name this way.
std::string ElimEntityName(const EntityTable<std::string>& names, int n);
// `n` empty lines in the current font.
void PrintEmptyLines(Printer& p, int n);

// The notice pages of a round (room moves, strike cards): a portrait job
// opened with the header showing the division's name and no page number;
// each page begins with the header and its title in bold 18 point at a tenth
// of the width across and 15 % of the height down; the job's end also ends
// the header's page-number option.
void OpenElimNoticeJob(Tournament& t, Printer& p);
void StartElimNoticePage(Tournament& t, Printer& p, const std::string& title);
void EndElimNoticeJob(Tournament& t, Printer& p);

// The layout of a job by the judge screen's code (1 rest, 2 double, 3 triple
// octafinals, 4 rest and 5 double octafinals with 1-6 preferences; any other
// code as 1). A flighted landscape job takes the flighted layout on the
// landscape page.
ElimSchedLayout ChooseElimSchedLayout(int screenCode, bool landscape, bool flighted);

// The elimination judge screen a printout returns to by its code (1
// frm7SchedJudgesRest, 2 ...Doub, 3 ...Trip, 4 ...RestJP, 5 ...DoubJP);
// `otherwise` for any other code.
const char* ElimJudgeScreenOfCode(int screenCode, const char* otherwise = "frm7SchedJudgesRest");

// The page title: the round's title with the start times.
std::string ElimScheduleTitle(const Tournament& t, const ElimSchedOptions& o);

// One copy of the schedule of CurrentElimRound in CurrentDivision, from the
// current page on; with `collect` every seated judge adds its text entry to
// SortList6.
void PrintElimScheduleCopy(Tournament& t, Printer& p, ElimSchedLayout layout, const ElimSchedOptions& o, bool collect);

// Copies as typed, rounded: below 1 (or no number) gives 1, above 200 gives 200.
int ElimScheduleCopies(const std::string& typed);

struct ElimSchedJob {
  int screenCode = 1;
  bool landscape = false;
  bool flighted = false;  // the judge screen's double-flight box
  int copies = 1;
};
// The whole job: empties SortList6, opens the document in the job's
// orientation, prints the copies (a new page between two), collecting the
// text entries during the first, and ends the document.
void PrintElimScheduleJob(Tournament& t, Printer& p, const ElimSchedJob& job, const ElimSchedOptions& o);

// The text copy of the entries in SortList6 (sorted by it): six head lines,
// then one line per judge seat (first team, second team, room, judge).
std::vector<std::string> ElimScheduleFileLines(Tournament& t, const std::string& startA);
// Writes it to SchedD<division>; a failed write throws FileError naming the file.
void WriteElimScheduleFile(Tournament& t, const std::string& startA);

}  // namespace kalv
