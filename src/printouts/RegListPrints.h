#pragma once
// The list printouts of registration: the school list and its text copy,
// the contestant lists with theirs and the district team file, the judge
// names and column lists, the judge information grid with its text copy,
// and the room names list and information grid. Each prints one document
// on the printer it is given (the caller ends it).

#include <QDateTime>

#include "data/Tournament.h"
#include "data/print/Printer.h"

namespace kalv {

// School list layouts.
inline constexpr int kPacketLayout = 1;
inline constexpr int kTabRoomLayout = 2;

// The school list in alphabetical order. The numbers-and-regions layout
// rewrites TextSchools with one line per school (name padded to 24, then
// the region); the packet layout leaves the file as it is.
void PrintSchoolList(Tournament& t, Printer& p, int layout);

struct ContestantListOptions {
  int division = 0;            // 1-4, or 0 for every division
  int layout = kPacketLayout;  // kTabRoomLayout: numbers and the count
  bool numberOrder = false;    // keep team-number order instead of sorting by name
};
// The contestant list; rewrites TextContestants (team-number order).
void PrintContestantList(Tournament& t, Printer& p, const ContestantListOptions& o);
// The district team file: TextContestants with one line per listed team,
// led by its school's region. Prints nothing.
void WriteDistrictTeamFile(Tournament& t, const ContestantListOptions& o);

void PrintJudgeNames(Tournament& t, Printer& p);
void PrintJudgeColumns(Tournament& t, Printer& p);
// The judge information grid; rewrites TextJudges.
void PrintJudgeGrid(Tournament& t, Printer& p, const QDateTime& now);

void PrintRoomNames(Tournament& t, Printer& p);
void PrintRoomGrid(Tournament& t, Printer& p, const QDateTime& now);

}  // namespace kalv
