#pragma once
// The text copy of a round's schedule, SchedD1 to SchedD4 in the data
// folder: fixed-width columns, CR LF lines, one file per division, each
// write replacing the division's last copy.

#include <string>

#include "data/Tournament.h"

namespace kalv {

// The note both schedule screens show beside their disk copy button.
extern const char* const kScheduleDiskCopyNote;

struct ScheduleFileOptions {
  bool roomFirst = false;       // room, team, opponent, judges
  bool tournamentCopy = false;  // the tournament schedule's copy: start time,
                                // sorted judges, four columns in formats 6 and K
  std::string startTime;        // shown on line 5 of the tournament copy
};

// The six lines that open every copy: the tournament name (with " -- " and
// the division's name when it has one), place, dates, an empty line, the
// heading and an empty line.
std::vector<std::string> ScheduleFileHead(const Tournament& t, int division, const std::string& heading);
// The copy of the division (CurrentDivision outside 1-4: division 1) in
// SchedD<division>; a failed write throws FileError naming the file.
void WriteScheduleCopy(const Tournament& t, const std::vector<std::string>& lines);

// The lines of the copy for CurrentDivision and CurrentRound.
std::vector<std::string> ScheduleFileLines(const Tournament& t, const ScheduleFileOptions& o);
// Writes them to SchedD<division>; a failed write throws FileError naming
// the file and leaves the tournament data as it was.
void WriteScheduleFile(const Tournament& t, const ScheduleFileOptions& o);

}  // namespace kalv
