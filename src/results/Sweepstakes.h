#pragma once
// Sweepstakes points: every team's prelim record and points from the award
// values of setup screen 11 (or the fixed NCFL rule), and every school's
// total of its best teams per division; and the printed report.
//
// The sums are plain ints: a total above 999 or below 0 orders and adds
// correctly (the old three-character keys and 16-bit sums did not).

#include <array>
#include <string>
#include <vector>

#include "data/Tournament.h"
#include "data/print/Printer.h"

namespace kalv::results {

// The eleven award values of a division (TOURN lines 31-34), at 1..11:
// 1st place, 2nd place, semis, quarters, octas, double octas, breaking,
// each prelim win, each prelim loss, each elim win, max teams.
using SweepstakesAwardValues = std::array<int, 12>;
SweepstakesAwardValues ReadSweepstakesValues(const Tournament& t, int division);

struct SweepstakesTeam {
  int team = 0;
  int division = 0;
  int school = 0;
  int wins = 0, losses = 0;
  std::array<int, 11> rows{};  // rows 1-10 of the award table; row 0 the total
  int total() const { return rows[0]; }
  std::string record() const { return std::to_string(wins) + "-" + std::to_string(losses); }
};

struct SweepstakesSchool {
  int school = 0;  // 401-800
  int total = 0;
};

struct SweepstakesResult {
  // The counted teams of each division 1-4: school by school (ascending
  // number), within a school the highest total first, equal totals by team.
  std::array<std::vector<SweepstakesTeam>, 5> divisions;
  // Schools with a total above 0, the highest first, equal by school number.
  std::vector<SweepstakesSchool> schools;
  // Totals by school number - 400 (1-400).
  std::vector<int> schoolTotal = std::vector<int>(kEnt, 0);
  const SweepstakesTeam* find(int team) const;
};

// The points of a team's elimination run in its division, given its first
// elimination level (0: none): rows 1-7 and 10 of the award table.
struct ElimRun {
  bool broke = false;
  int deepest = 0;  // the deepest level reached (1 the final)
  int wins = 0;
  bool wonFinal = false;
};
ElimRun ElimRunOf(const Tournament& t, int team, int division, int firstLevel);

// The award values variant (every format but "3").
SweepstakesResult ComputeSweepstakes(const Tournament& t);
// NCFL Nationals: 5 points a prelim ballot won, 2 a ballot lost, rounds 1-4.
SweepstakesResult ComputeSweepstakesNCFL(const Tournament& t);
// The variant of the tournament format.
SweepstakesResult ComputeSweepstakesForFormat(const Tournament& t);

// "Sweepstakes Report": the schools from the highest total down, each with
// its teams (total, name, division, record).
void PrintSweepstakesReport(Tournament& t, Printer& p, const SweepstakesResult& r);

}  // namespace kalv::results
