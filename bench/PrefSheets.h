#pragma once
// One division of a preference tournament for the placement benchmarks.

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "data/Tournament.h"

// One-judge debates, six preliminary rounds; teams 1..teams of schools
// 401..400+schools, judges 1..judges, some of no team's school, available in
// every round. Commitments are the caller's.
inline void FillBenchDivision(kalv::Tournament& t, int teams, int judges, int schools, std::mt19937& gen) {
  t.TournLines[8] = " 11 ";
  t.TournLines[10] = "PPPPPPNNNN";
  t.TournLines[15] = "2000";
  t.PrelimJudges = 1;
  t.DivisionCount = 1;
  t.CurrentDivision = 1;
  t.MaxTeam = static_cast<kalv::Int>(teams);
  t.MaxJudge = static_cast<kalv::Int>(judges);
  for (int team = 1; team <= teams; ++team) {
    t.TeamName[team] = "Team " + std::to_string(team);
    t.TeamDivision[team] = 1;
    t.TeamSchool[team] = static_cast<kalv::Int>(401 + gen() % static_cast<unsigned>(schools));
  }
  for (int j = 1; j <= judges; ++j) {
    t.JudgeName[j] = "Judge " + std::to_string(j);
    t.JudgeSchool[j] = static_cast<kalv::Int>(401 + gen() % static_cast<unsigned>(schools + 20));
    for (int r = 1; r <= kalv::kMaxRound; ++r) t.PrelimAvailability(j, r) = 1;
    t.DivisionEligibility(j, 1) = 1;
  }
}

// Full sheets: each team puts a tenth of the judges in "A+", 15 % in "A", a
// fifth in each of "B+", "B" and "C+", and strikes the rest.
inline void FillPreferenceSheets(kalv::Tournament& t, int teams, int judges, std::mt19937& gen) {
  std::vector<kalv::Int> sheet;
  const int tenth = judges / 10, fifth = judges / 5;
  const int quota[] = {tenth, tenth * 3 / 2, fifth, fifth, fifth, judges - tenth - tenth * 3 / 2 - 3 * fifth};
  for (int c = 0; c < 6; ++c)
    sheet.insert(sheet.end(), static_cast<std::size_t>(quota[c]), static_cast<kalv::Int>(c + 1));
  for (int team = 1; team <= teams; ++team) {
    std::shuffle(sheet.begin(), sheet.end(), gen);
    for (int j = 1; j <= judges; ++j) t.TeamJudgePref(team, j) = sheet[static_cast<std::size_t>(j - 1)];
  }
}
