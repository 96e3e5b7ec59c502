#pragma once
// The working rows of the nine-point preference display and of the NCFL
// display: records, judging counts, judges in use, free judges and empty
// slots, the texts of a nine-point row, and the writes a display makes to a
// whole round (clearing a debate, erasing the round, saving the division).

#include <string>
#include <vector>

#include "data/Tournament.h"
#include "placement/DisplayRows.h"

namespace kalv::displays {

constexpr int kPrefRows = 38;

// WorkTable rows of the nine-point display beyond the shared ones.
enum PrefTotalsRow {
  kJudgesNow = 9,         // judge: 1 = already judging this round, in any slot and division
  kMissesLastRound = 10,  // judge: not available in the division's last held round
};

// HeardBefore(team, judge) = 1 for the judges of slots 1 to `slots` of the
// team in rounds 1 to lastRound other than r.
void MarkHeardBefore(Tournament& t, int r, int lastRound, int slots);
// Row 1 (rounds owed, 0 when unavailable in r) and row 2 (other rounds of
// 1 to lastRound in which the judge sits on slots 1 to `slots` of a
// first-side team).
void CountJudgedRounds(Tournament& t, int r, int lastRound, int slots);

// Per team: the sum and the number of its values for its slot-1 judges of
// rounds 1 to r-1.
void SumTeamPrefs(Tournament& t, int r);
// Everything the nine-point display rebuilds: fit table, WorkTable and
// HeardBefore cleared, records, heard-before, judging counts, row 9 (every
// judge already judging in round r, on any panel of any division) and row
// 10; after a power match (kPlacementAfterPairing) the standings' losses.
void RebuildPrefRows(Tournament& t, int d, int r);

// One line of the nine-point display.
struct PrefLine {
  enum Column { Aff, Neg, Room, Jud1, Rate, RateN, Geog, kColumns };
  std::array<std::string, kColumns> text{};
  bool flagged = false;  // the marks are drawn red and bold
  int team = 0;          // the first team; 0 for an empty line
  int total = 0;         // both teams' values for the judge
};
PrefLine BuildPrefLine(const Tournament& t, int r, int p);
// The average text of a team: " 2.5", " " or empty.
std::string AverageText(const Tournament& t, int team, int judge, int r);
bool BlocksJudge(const Tournament& t, int team, int judge);

// Zeroes the judges and ballots of round r of every scheduled team of d.
void EraseRoundJudges(Tournament& t, int d, int r);
// "Erase Judges": EraseRoundJudges, the rows rebuilt and the round saved as
// SaveDisplayRound writes it (stopped teams left out); one save.
void EraseAndSaveRoundJudges(Tournament& t, int d, int r);
// Saves every named, scheduled team of division d.
void SaveDivisionTeams(Tournament& t, int d);

}  // namespace kalv::displays
