#pragma once
// NDT ranking points: prelim points by the win count, elimination points by
// the panel's votes, for the teams of the divisions marked as NDT
// divisions; and the report for the NDT ranking director.

#include <array>
#include <string>
#include <vector>

#include "data/Tournament.h"
#include "data/print/Printer.h"

namespace kalv::results {

// The operator's choices on the screen.
struct NdtInputs {
  std::array<bool, kDiv> ndt{};  // by division 1-4
  std::array<bool, kDiv> varsity{};
  int hostSchool = 0;        // its teams earn no elimination points
  std::vector<int> hybrids;  // teams of two schools: no points at all
  bool hybrid(int team) const;
};

// The prelim count of a division: the rounds before its first "N" in the
// round plan (9 without one; a "Q" round 9 ends it too).
int NdtPrelimCount(const Tournament& t, int division);
// Prelim points of `wins` after `prelims` rounds (0 outside the table).
int NdtPrelimPoints(int prelims, int wins);
// What the side-1 and side-2 teams of a judged debate earn by the votes.
std::pair<int, int> NdtElimAwards(int votes1, int votes2);

struct NdtTeamPoints {
  int prelim = 0, elim = 0, varsityPrelim = 0, varsityElim = 0, seed = 0;
  int total() const { return prelim + elim; }
  int varsityTotal() const { return varsityPrelim + varsityElim; }
};
using NdtPoints = std::vector<NdtTeamPoints>;  // by team 0-400

// Runs the standings of every NDT division (through its prelim count) and
// computes the points. A debate that holds only a side-1 team counts as that
// team advancing; the tables in memory are not changed for it.
NdtPoints ComputeNdtRankingPoints(Tournament& t, const NdtInputs& in);

// "Report For The NDT Ranking Director".
void PrintNDTReport(Tournament& t, Printer& p, const NdtInputs& in);

}  // namespace kalv::results
