#pragma once
// The tournament schedule of one preliminary round of one division: the
// debate lists, the page layouts (one block, three judges, the reading copy,
// the compressed two-block page and the two flighted pages), the bottom
// message kept in SchedBP.DAT, the round notes, and the print driver.

#include <string>
#include <vector>

#include "data/Tournament.h"
#include "data/print/Printer.h"

namespace kalv {

enum class ScheduleArrange { Team = 0, Room = 1, Judge = 2 };

struct TournScheduleOptions {
  ScheduleArrange arrange = ScheduleArrange::Team;
  std::string startA = "ASAP", startB;  // start times (flight B: flighted divisions)
  std::string message;                  // the bottom message as typed
  bool compress = true;                 // the compressed page for long lists
  bool readingCopy = false;             // the three-judge reading copy as well
  bool flightC = false;                 // some debate of the round has flight C
};

// Whether any team of any division debates in flight C in the round.
bool RoundHasFlightC(const Tournament& t, int round);

// The debate list of a division that is not flighted: SortList1 sorted,
// SortList2 emptied.
void BuildScheduleList(Tournament& t, ScheduleArrange arrange);
// The lists of a flighted division: flight A and byes in SortList1, flight
// B in SortList2 (both sorted), flight C in SortList3 in team order.
void BuildFlightedScheduleList(Tournament& t, ScheduleArrange arrange);

// The side caption of the first column: AFFIRMATIVE, PROPOSITION (6), GOVERNMENT (K).
std::string ScheduleSideCaption(const Tournament& t);

// The layouts: each prints one copy into the open document.
void PrintStandardSchedule(Tournament& t, Printer& p, const TournScheduleOptions& o);
void PrintThreeJudgeSchedule(Tournament& t, Printer& p, const TournScheduleOptions& o);
void PrintReadingCopy(Tournament& t, Printer& p, const TournScheduleOptions& o);
void PrintCompressedSchedule(Tournament& t, Printer& p, const TournScheduleOptions& o);
void PrintFlightedSchedule(Tournament& t, Printer& p, const TournScheduleOptions& o, bool longLayout);

enum class ScheduleLayout { Standard, ThreeJudge, Compressed, Flighted, FlightedLong };
// The layout the driver takes for the lists as built.
ScheduleLayout ChooseScheduleLayout(const Tournament& t, const TournScheduleOptions& o);

// Copies as typed: 0, negative or not a number give 1; above 300 gives 300.
int ScheduleCopies(const std::string& typed);

// Prints every copy in one document (and the reading copies as two
// documents of their own) after the lists were built.
void PrintTournamentSchedule(Tournament& t, Printer& p, const TournScheduleOptions& o, int copies);

// The bottom message: at most four lines of it, each broken at blanks into
// pieces no wider than the text area from `left` to `usable` - 10.
void PrintScheduleMessage(Printer& p, const std::string& message, double left, double usable);

// SchedBP.DAT: the message as the screen shows it (lines 1-4 joined by two
// blanks), and its store (the text and one line break, replacing the file).
std::string ReadScheduleMessage(const Tournament& t);
void StoreScheduleMessage(const Tournament& t, const std::string& message);

// The notes marked for a round (teams, then judges, then rooms), at most eight.
std::vector<std::string> RoundNoteCaptions(const Tournament& t, int round);

}  // namespace kalv
