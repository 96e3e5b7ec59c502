#pragma once
// The range checks many files make before a number indexes a table: team,
// judge and room numbers 1-400, school numbers 401-800, divisions, rounds,
// and the counts of the tournament clamped to the tables; and the judge
// rating letter they print.

#include <algorithm>
#include <string>

#include "data/Codec.h"
#include "data/Tournament.h"

namespace kalv {

// A team, judge or room number: 1-400.
inline bool IsEntity(int n) { return n >= 1 && n <= kMaxEntity; }
// A school number: 401-800.
inline bool IsSchoolNumber(int n) { return n >= 401 && n <= 800; }
inline bool IsDivision(int d) { return d >= 1 && d <= kMaxDivision; }
inline bool IsRound(int r) { return r >= 1 && r <= kMaxRound; }
// A count of teams, judges or rooms as the highest number to visit: 0-400.
inline int CountInTables(Int count) { return std::clamp<int>(count, 0, kMaxEntity); }
inline int LastTeam(const Tournament& t) { return CountInTables(t.MaxTeam); }
inline int LastJudge(const Tournament& t) { return CountInTables(t.MaxJudge); }
// The judge slots of a preliminary debate in use: 0-3.
inline int PrelimSlots(const Tournament& t) { return std::clamp<int>(t.PrelimJudges, 0, kMaxSlot); }
// A name that is not blank.
inline bool IsNamed(const std::string& s) { return !Trim(s).empty(); }
// Whether the team number is in range and its name is not blank.
inline bool TeamNamed(const Tournament& t, int team) {
  if (team < 1 || team > kMaxEntity) return false;
  const std::string& name = t.TeamName[team];
  return name.find_first_not_of(' ') != std::string::npos;
}
// The work table value of entry n (0-400) in a row; 0 outside the table.
inline int WorkRow(const Tournament& t, int n, int row) { return n >= 0 && n <= kMaxEntity ? t.WorkTable(n, row) : 0; }
// The region of a school number (401-800); 0 for any other number.
inline int SchoolRegionOf(const Tournament& t, int school) {
  return school > 400 && school <= 400 + kMaxEntity ? t.SchoolRegion[school - 400] : 0;
}
// The region of a team's school; 0 for a team outside 1-400 or without a school.
inline int TeamRegion(const Tournament& t, int team) {
  return IsEntity(team) ? SchoolRegionOf(t, t.TeamSchool[team]) : 0;
}
// A team of division d that is scheduled (not stopped).
inline bool TeamScheduledIn(const Tournament& t, int team, int d) {
  return IsEntity(team) && t.TeamDivision[team] == d && t.StopScheduling[team] != 1;
}
// The letter of a judge's rating as lists and cards print it: A, B and C
// for 1-3, K for 10, nothing for any other rating.
inline std::string JudgeRatingLetter(int rating) {
  switch (rating) {
    case 1: return "A";
    case 2: return "B";
    case 3: return "C";
    case 10: return "K";
    default: return "";
  }
}
// A team's preference for a judge; 0 when either is outside 1-400.
inline int TeamJudgePrefOf(const Tournament& t, int team, int judge) {
  return IsEntity(team) && IsEntity(judge) ? t.TeamJudgePref(team, judge) : 0;
}

}  // namespace kalv
