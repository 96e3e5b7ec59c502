#pragma once
// The result packets of a division: one block per team, alphabetically,
// with every preliminary round (decisions, side, opponent, judges, points
// and ranks), the record, the seed and the speakers' places. Four layouts:
// one judge, two-judge panels, three-judge panels and the three-speaker
// formats "P" and "K". Also the packet team order, the page arithmetic and
// the printout settings kept in TOURN.DAT line 36.

#include <string>

#include "data/Tournament.h"
#include "data/print/Printer.h"

namespace kalv::results {

// The packet printout settings of TOURN.DAT line 36: columns 5-6 the height
// and 7-8 the width, each 0-10. Both 0 (a blank line) read as 10.
struct PacketFormat {
  int height = 10;
  int width = 10;
};
PacketFormat ReadPacketPrintFormat(const Tournament& t);
// Rewrites line 36: its first four columns kept, the two settings, blanks.
void SavePacketPrintFormat(Tournament& t, const PacketFormat& f);

struct PacketOptions {
  int width = 10;          // the width setting (0-10)
  bool omitSeeds = false;  // no seed and no speaker-place texts
};

// The teams of the division's first elimination round (T 64, D 32, O 16,
// Q 8, S 4, F 2; 0 for any other letter).
int BreakSizeOf(const Tournament& t, int division);
// "1st Seed" ... "20th Seed", "Seed 21"; "1st Spkr" ... "25th Spkr".
std::string SeedLabel(int rank);
std::string PlaceLabel(int place);
// A value in a "##.#" picture (decimals 1) or "##" (decimals 0): no digit
// before the point for a value below 1, nothing for zero.
std::string HashPicture(double v, int decimals);
// "##.#" when the value has a fraction, else "##" (so also "#.#" / "#").
std::string PacketNumber(double v);

// The division's preliminary rounds: the position before the first "N" of
// its round plan, 9 without one; 8 when `quadsShortens` and round 9 is "Q".
int PacketRoundCount(const Tournament& t, int division, bool quadsShortens);
// Whether a round's row of the tables holds quadruple-octafinal positions
// instead of teams: round 9 while the quads hold it (RoundHeldByQuads), in
// every division alike; `division` does not change the answer.
bool IsQuadsRound(const Tournament& t, int division, int round);

// Fills SortList1 with the ranked teams of the last standings run in packet
// order: trimmed name and team number; in format "8" the two halves of a
// four-person team together, the affirmative half first.
void LoadTeamOrderList(Tournament& t);
// Teams on one packet page of the division, and the pages of its ranked teams.
int TeamsPerPage(const Tournament& t, int division);
int PacketPageCount(const Tournament& t);

// The page loop: builds the team list, starts the document and prints pages
// `from` to `to` of CurrentDivision (the three-speaker formats print every
// team and page by themselves). A start page below 1 or past the last page
// and an end page past the last page are clamped; an end page below the
// start page prints the start page alone.
void PrintPacketPages(Tournament& t, Printer& p, int from, int to, const PacketOptions& o);

// Every team of SortList1, with its own page breaks.
void PrintPacketPageThreeSpeakers(Tournament& t, Printer& p, const PacketOptions& o);

}  // namespace kalv::results
