#pragma once
// The printouts of the quads round: the pairing (one line per debate with
// teams, room and judges), its text copy SchedD1 (one line per judge slot,
// by judge), the list of qualifying teams in two columns on two pages, and
// the results (who defeated whom, who is still debating, who advances
// without an opponent). A debate prints only when both of its positions hold
// a team. The headings name the division the quads were seeded from.

#include <string>
#include <vector>

#include "data/Tournament.h"

namespace kalv {
class Printer;
}

namespace kalv::elims {

// The heading of the pairing and the qualifier list: the tournament name,
// " -- QUADS", " -- Div: " and the division's name, in capitals, then
// "     Start: " and the start text as typed when it is not blank.
std::string QuadsPageTitle(const Tournament& t, const std::string& start);
void PrintQuadsPageHeader(const Tournament& t, Printer& p, const std::string& start);

// The pairing lines (118 characters: first-listed team 25, second team 25,
// room 17, judges of slots 1-3 17 each), in the order of the first team.
std::vector<std::string> QuadsPairingLines(Tournament& t);
void PrintQuadsPairing(Tournament& t, Printer& p, const std::string& start);

// The lines of the text copy after its heading, judge last in the alphabet
// first, and the whole file; a failed write throws FileError naming it.
std::vector<std::string> QuadsTextCopyLines(Tournament& t);
std::vector<std::string> QuadsTextCopyFile(Tournament& t);
void WriteQuadsTextCopy(Tournament& t);

// The qualifier entries (name and speakers), alphabetical, one per filled
// position; and their two-page printout.
std::vector<std::string> QuadsQualifierEntries(Tournament& t);
void PrintQuadsQualifiers(Tournament& t, Printer& p, const std::string& start);

// The result lines: the score (up to 5 characters) and the line, sorted by
// the line.
struct QuadsResultLine {
  std::string score;
  std::string line;
};
std::vector<QuadsResultLine> QuadsResultLines(Tournament& t);
void PrintQuadsResults(Tournament& t, Printer& p);

}  // namespace kalv::elims
