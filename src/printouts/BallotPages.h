#pragma once
// The ballot pages of a preliminary round: the standard team ballot, the
// NDT ballot, the three-speaker ballot and the blank ballot. Each full
// layout walks the ballot list in SortList1 (see BallotList.h), prints one
// portrait page per ballot whose judge lies in the range, and ends the
// document; it returns the number of pages printed.

#include <string>
#include <vector>

#include "data/Tournament.h"
#include "data/print/Printer.h"
#include "printouts/BallotList.h"

namespace kalv {

// The screen's choices that the pages print.
struct BallotOptions {
  StartTimes times;
  std::string instruction;           // the instruction or topic text
  bool signature = true;             // a line for the judge's signature
  bool lowPointWin = true;           // a line to confirm a low-point win
  int prepTime = 0;                  // 0 no line, 1 ten minutes, 2 five minutes
  std::string rangeStart, rangeEnd;  // the judge range
};

// What the screen loads for the pages besides the tables: the school codes
// of the TextSchools file and the school prefixes (by school - 400). The
// speaker names are in SortList6.
struct BallotSources {
  SchoolCodes codes;
  std::vector<std::string> prefixes = std::vector<std::string>(kEnt);
};

class BallotPen;
// The foot of a team ballot: `leadLines` 10-point lines, the decision
// sentence with its captions and `captionLines` 6-point lines after them,
// the low-point-win and signature lines when asked, a heavy rule and the
// comments heading.
void PrintBallotDecision(BallotPen& pen, bool lowPointWin, bool signature, int leadLines,
                         const std::string& sideCaption, int captionLines = 1);

// The tournament's name in capitals (24 pt), place (18 pt) and dates
// (14 pt), each centred on its own line.
void PrintBallotTournamentLines(BallotPen& pen, const Tournament& t);

int PrintStandardBallots(Tournament& t, Printer& p, const BallotOptions& o, const BallotSources& src);
int PrintNDTBallots(Tournament& t, Printer& p, const BallotOptions& o, const BallotSources& src);
int PrintThreeSpeakerBallots(Tournament& t, Printer& p, const BallotOptions& o);
// One page for handwriting, laid out for the division of the first ballot.
void PrintBlankBallot(Tournament& t, Printer& p, const BallotOptions& o);

// The full-ballot layout of the tournament format: three-speaker for "P"
// and "K", NDT for "5", else standard.
int PrintFullBallots(Tournament& t, Printer& p, const BallotOptions& o, const BallotSources& src);

}  // namespace kalv
