#pragma once
// CEDA sweepstakes: prelim points (wins in the last six prelims, at least
// 1) and elimination points (by the ballots of each elimination debate won,
// 3 for a walkover) of the teams of the sanctioned divisions; and the
// report of the schools with their two best teams.

#include <array>
#include <vector>

#include "data/Tournament.h"
#include "data/print/Printer.h"

namespace kalv::results {

struct CedaInputs {
  std::array<bool, kDiv> sanctioned{};  // by division 1-4
  int hostSchool = 0;                   // 401-800; its teams earn no elimination points
};

struct CedaTeamPoints {
  int prelim = 0, elim = 0, seed = 0;
  int total() const { return prelim + elim; }
};
using CedaPoints = std::vector<CedaTeamPoints>;  // by team 0-400

// The rounds whose wins count: from the first counted round to the prelim
// count (the last six prelims; every one under format "2").
struct CedaWindow {
  int first = 1, last = 0;
};
CedaWindow CedaPrelimWindow(const Tournament& t, int division);
// The smallest division (teams that debated round 1) whose level earns
// points: 115, 58, 29, 15, 8 and 0 for levels 6 to 1.
int CedaLevelMinimum(int level);
// Points of a won elimination debate by the ballots for and against.
int CedaElimPoints(int ballotsFor, int ballotsAgainst);

// Runs the standings of every sanctioned division (for the records) and
// computes the points. The elimination tables in memory are not changed.
CedaPoints ComputeCedaPoints(Tournament& t, const CedaInputs& in);

// "CEDA Sweepstakes Report".
void PrintCEDAReport(Tournament& t, Printer& p, const CedaInputs& in);

}  // namespace kalv::results
