#pragma once
// The UIL state tournament presets: rounds 1 and 2 of one division drawn
// into cells by rating (1-2) and school region (1-4) and paired by a fixed
// grid, with a fallback for the teams the grid leaves without a debate, and
// the six questions of the report on the schedule.

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "data/Tournament.h"
#include "pairing/Leftovers.h"
#include "pairing/RoundRobinTables.h"

namespace kalv {

// The bye marker of the UIL draw: a number no team can hold.
inline constexpr int kUilByeTeam = kMaxEntity + 1;
// The cells hold regions and ratings 0-9 with slots 1-100.
inline constexpr int kUilCellValues = 10;
inline constexpr int kUilCellSlots = 100;

// What the fallback did in one round with the teams the fixed plan left
// without a debate there (`opened`: the plan's debates taken apart because
// the teams left out could not otherwise all debate, or the odd one would
// have had a bye in round 1 too).
struct UilRoundLeftovers : RoundLeftovers {
  int bye = 0;                // the odd one left over, who receives a bye (0: none)
  std::vector<int> unpaired;  // those no team left may meet, ascending: no debate
};

// What one draw leaves for the pairing: the slot lists of each region 1-4
// (positions 1-8: odd positions rating 1, even rating 2) and how many late
// positions take part; after the run, what the fallback did in rounds 1-2.
struct UilDraw {
  std::array<std::array<int, 9>, kUilRegions + 1> early{};  // [region][position]
  std::array<std::array<int, 9>, kUilRegions + 1> late{};
  int lateSlotCount = 0;
  int drawn = 0;                                 // teams drawn
  std::vector<int> outsideGrid;                  // teams whose rating or region lies outside 0-9
  std::array<UilRoundLeftovers, 3> leftovers{};  // [round 1-2]
};

// The teams of the division that take part: a name, not stopped.
std::vector<int> UilDivisionTeams(const Tournament& t, int division);
// Whether the division holds a schedule already: a team of it has an
// opponent in round 1 (a new schedule then needs the operator's "proceed").
bool UilScheduleExists(const Tournament& t, int division);

// Clears rounds 1-9 of every team of the division, in memory and in
// PResult.DAT; round 9 while the quads hold it is left to them.
void ClearUilSchedule(Tournament& t, int division);
// Draws the teams into their cells and fills the slot lists.
void ScheduleUilPresets(Tournament& t, UilDraw& draw, int division);
// One debate: the bye marker on one side gives the other a bye; an empty
// place (0) leaves the other team its side without an opponent.
void AssignUilDebate(Tournament& t, int aff, int neg, int round);
// The debates of the fixed grid, round 1 then round 2.
void PairUilSlots(Tournament& t, const UilDraw& draw);
// Pairs, round 1 then round 2, the teams the fixed plan left without a
// debate in that round (an empty place across, a cell outside the plan, a
// slot beyond it) with each other: never two of one school nor two that
// meet in the other round, and the plan's sides, regions and ratings as far
// as they can be kept. Only the odd one left over receives a bye. Where they
// cannot all debate so, or the odd one had a bye in round 1, as few of the
// plan's debates of the round as mend it are taken apart. Records in
// `draw.leftovers` what it did.
void PairUilLeftovers(Tournament& t, UilDraw& draw, int division);
// Saves every team of the division once.
void SaveUilSchedule(Tournament& t, int division);
// The whole run in order; returns the notice for the operator (empty when
// there is nothing to tell).
std::string RunUilSchedule(Tournament& t, UilDraw& draw, int division);

// ---- the report ------------------------------------------------------------

// The statistics lines of the division.
std::vector<std::string> UilStatistics(const Tournament& t, int division);
// The debate and bye lines of a round.
std::vector<std::string> ListUilRound(const Tournament& t, int division, int round);
// The findings of each question; empty when all is well.
std::vector<std::string> CheckUilRegions(const Tournament& t, int division);
std::vector<std::string> CheckUilRatings(const Tournament& t, int division);
std::vector<std::string> CheckUilOmissions(const Tournament& t, int division);
std::vector<std::string> CheckUilSides(const Tournament& t, int division);
std::vector<std::string> CheckUilSameSchool(const Tournament& t, int division);
std::vector<std::string> CheckUilOwnSchool(const Tournament& t, int division);

}  // namespace kalv
