/*
 * Holds constant pairing tables, plus a small lookup that turns a slot count and a round into that
 * round's pairs. Positions and rounds count from 1 while the arrays count from 0, so direct
 * readers of a table must subtract one. Most tables list the pairs of each round; the nine-team
 * table is instead read by position and round, and the UIL grids name teams by region and rating.
 */
#pragma once
// The fixed pairing tables of small divisions, round robins and the UIL
// state presets. Each pair names two positions (or slots): the first takes
// the affirmative, the second the negative.

#include <array>
#include <cstdint>
#include <span>

namespace kalv {

// Positions reach at most 16 in these tables, so eight bits are ample.
struct PositionPair {
  std::int8_t aff;
  std::int8_t neg;
};

// ---- small-division templates (6, 8, 10, 12, 14 and 16 slots) -------------

struct SlotTemplate {
  int slotCount;
  int rounds;
  // Does not own the pairs; it points at one of the static tables below, which must hold exactly
  // rounds x slotCount / 2 of them.
  const PositionPair* pairs;  // rounds x slots/2, round by round
  // The round must lie in 1..rounds; nothing checks it, and any other value reads outside the
  // table.
  std::span<const PositionPair> round(int r) const {
    // With 8 slots, round 3 starts at pair (3 - 1) * 4 = 8 and spans 4 pairs: 1-7, 2-8, 3-5 and
    // 4-6.
    return {pairs + static_cast<std::size_t>((r - 1) * (slotCount / 2)), static_cast<std::size_t>(slotCount / 2)};
  }
};

// In this and the larger templates no two slots meet twice, and every slot has one affirmative and
// one negative in rounds 1-2, again in 3-4, and so on. Slot 2 here goes affirmative, negative,
// negative, affirmative. A changed pair must keep both rules.
inline constexpr PositionPair kTemplate6[] = {{1, 4}, {2, 5}, {3, 6},  //
                                              {4, 2}, {5, 3}, {6, 1},  //
                                              {1, 5}, {3, 2}, {6, 4},  //
                                              {2, 1}, {4, 3}, {5, 6}};
// Rounds 1-4 pair slots 1-4 with 5-8 in full, 16 debates; rounds 5 and 6 stay inside each half.
inline constexpr PositionPair kTemplate8[] = {{1, 5}, {2, 6}, {3, 7}, {4, 8},  //
                                              {5, 2}, {6, 3}, {7, 4}, {8, 1},  //
                                              {1, 7}, {2, 8}, {3, 5}, {4, 6},  //
                                              {5, 4}, {6, 1}, {7, 2}, {8, 3},  //
                                              {1, 2}, {3, 4}, {5, 6}, {7, 8},  //
                                              {2, 3}, {4, 1}, {6, 7}, {8, 5}};
// Each slot meets eight of its nine possible opponents; slot 1, for one, never meets 5.
inline constexpr PositionPair kTemplate10[] = {{1, 6},  {2, 7}, {3, 8},  {4, 9}, {5, 10},  //
                                               {6, 5},  {7, 1}, {8, 2},  {9, 3}, {10, 4},  //
                                               {1, 8},  {2, 9}, {3, 10}, {4, 6}, {5, 7},   //
                                               {6, 3},  {7, 4}, {8, 5},  {9, 1}, {10, 2},  //
                                               {1, 2},  {3, 4}, {5, 9},  {6, 7}, {8, 10},  //
                                               {2, 5},  {4, 1}, {7, 3},  {9, 8}, {10, 6},  //
                                               {1, 10}, {2, 4}, {5, 3},  {8, 6}, {9, 7},   //
                                               {3, 1},  {4, 5}, {6, 2},  {7, 8}, {10, 9}};
// The halves 1-6 and 7-12 face each other in rounds 1-4. From round 5 on there are also debates
// within a half.
inline constexpr PositionPair kTemplate12[] = {{1, 7},  {2, 8},  {3, 9}, {4, 10}, {5, 11},  {6, 12},   //
                                               {7, 2},  {8, 3},  {9, 4}, {10, 5}, {11, 6},  {12, 1},   //
                                               {1, 11}, {2, 12}, {3, 7}, {4, 8},  {5, 9},   {6, 10},   //
                                               {7, 4},  {8, 5},  {9, 6}, {10, 1}, {11, 2},  {12, 3},   //
                                               {1, 2},  {3, 4},  {5, 6}, {7, 8},  {9, 10},  {11, 12},  //
                                               {2, 3},  {4, 1},  {6, 7}, {8, 9},  {10, 11}, {12, 5},   //
                                               {1, 3},  {4, 2},  {5, 7}, {8, 6},  {9, 11},  {12, 10},  //
                                               {2, 9},  {3, 5},  {6, 1}, {7, 12}, {10, 8},  {11, 4}};
// Rounds 1-6 cross the halves 1-7 and 8-14. Rounds 7 and 8 are mostly inside a half, with 4-12 and
// 11-3 as the crossings.
inline constexpr PositionPair kTemplate14[] = {{1, 8},  {2, 9},  {3, 10}, {4, 11}, {5, 12}, {6, 13},  {7, 14},   //
                                               {8, 2},  {9, 3},  {10, 4}, {11, 5}, {12, 6}, {13, 7},  {14, 1},   //
                                               {1, 13}, {2, 14}, {3, 8},  {4, 9},  {5, 10}, {6, 11},  {7, 12},   //
                                               {8, 4},  {9, 5},  {10, 6}, {11, 7}, {12, 1}, {13, 2},  {14, 3},   //
                                               {1, 11}, {2, 12}, {3, 13}, {4, 14}, {5, 8},  {6, 9},   {7, 10},   //
                                               {8, 6},  {9, 7},  {10, 1}, {11, 2}, {12, 3}, {13, 4},  {14, 5},   //
                                               {1, 5},  {2, 6},  {3, 7},  {4, 12}, {8, 11}, {9, 13},  {10, 14},  //
                                               {5, 4},  {6, 1},  {7, 2},  {11, 3}, {12, 8}, {13, 10}, {14, 9}};
// Every debate crosses the halves: each of slots 1-8 meets each of 9-16 exactly once, 64 debates
// in all, and two slots of one half never meet.
inline constexpr PositionPair kTemplate16[] = {
    {1, 9},  {2, 10}, {3, 11}, {4, 12}, {5, 13}, {6, 14}, {7, 15}, {8, 16},  //
    {9, 2},  {10, 3}, {11, 4}, {12, 5}, {13, 6}, {14, 7}, {15, 8}, {16, 1},  //
    {1, 15}, {2, 16}, {3, 9},  {4, 10}, {5, 11}, {6, 12}, {7, 13}, {8, 14},  //
    {9, 4},  {10, 5}, {11, 6}, {12, 7}, {13, 8}, {14, 1}, {15, 2}, {16, 3},  //
    {1, 13}, {2, 14}, {3, 15}, {4, 16}, {5, 9},  {6, 10}, {7, 11}, {8, 12},  //
    {9, 6},  {10, 7}, {11, 8}, {12, 1}, {13, 2}, {14, 3}, {15, 4}, {16, 5},  //
    {1, 11}, {2, 12}, {3, 13}, {4, 14}, {5, 15}, {6, 16}, {7, 9},  {8, 10},  //
    {9, 8},  {10, 1}, {11, 2}, {12, 3}, {13, 4}, {14, 5}, {15, 6}, {16, 7}};

// The order is fixed by SlotTemplateFor, which computes the index: 12 slots give (12 - 6) / 2 = 3.
// A size may not be left out or moved. An odd count falls to the next smaller template, and 18
// would run past the end.
inline constexpr std::array<SlotTemplate, 6> kSlotTemplates{{{6, 4, kTemplate6},
                                                             {8, 6, kTemplate8},
                                                             {10, 8, kTemplate10},
                                                             {12, 8, kTemplate12},
                                                             {14, 8, kTemplate14},
                                                             {16, 8, kTemplate16}}};

// The template of S slots (6, 8, ..., 16).
inline constexpr const SlotTemplate& SlotTemplateFor(int slots) { return kSlotTemplates[(slots - 6) / 2]; }

// ---- the six-team round robin (rounds 1-5) ---------------------------------

inline constexpr int kSixTeamRounds = 5;
// All 15 possible pairs occur once. With five rounds the sides cannot come out even, so each
// position has three debates on one side and two on the other.
inline constexpr PositionPair kSixTeamTable[kSixTeamRounds][3] = {{{1, 2}, {3, 4}, {5, 6}},
                                                                  {{6, 1}, {2, 3}, {4, 5}},
                                                                  {{1, 3}, {5, 2}, {4, 6}},
                                                                  {{5, 1}, {2, 4}, {3, 6}},
                                                                  {{6, 2}, {3, 5}, {1, 4}}};

// ---- the seven-team pool of the quad round robin (rounds 1-7) ---------------

inline constexpr int kQuadPoolSize = 7;
// An odd pool needs as many rounds as teams: each sits out once and debates six times.
inline constexpr int kQuadRounds = 7;
// The 21 pairs are all those of seven positions, each position three times on either side. The
// position missing from a round must match kQuadSitsOut: round 1 leaves out 7.
inline constexpr PositionPair kQuadTable[kQuadRounds][3] = {
    {{1, 2}, {3, 4}, {5, 6}}, {{1, 7}, {2, 3}, {4, 5}}, {{7, 3}, {2, 5}, {6, 1}}, {{5, 7}, {2, 4}, {3, 6}},
    {{7, 2}, {1, 5}, {6, 4}}, {{4, 7}, {3, 1}, {6, 2}}, {{4, 1}, {7, 6}, {5, 3}}};
// The position that sits out each round.
inline constexpr std::int8_t kQuadSitsOut[kQuadRounds] = {7, 6, 4, 1, 3, 5, 2};

// ---- the nine-team round robin (rounds 1-9) --------------------------------

// For position k (1-9) and round r (1-9): the opponent's position and the
// side (1 affirmative, 2 negative); position 0 and side 0 where k sits out.
struct RoundRobinSeat {
  std::int8_t opponent;
  std::int8_t side;
};
// Serves as both the number of positions and the number of rounds, since with nine teams one sits
// out each round.
inline constexpr int kNineTeams = 9;
// The row is the position and the column the round, and position k sits out round k. Every debate
// is entered twice with opposite sides: row 1, round 2 is {9, 2} and row 9, round 2 is {1, 1}. A
// change to one entry needs its mirror changed too. Each position has four debates on each side.
inline constexpr RoundRobinSeat kNineTeamTable[kNineTeams][kNineTeams] = {
    {{0, 0}, {9, 2}, {6, 1}, {5, 2}, {2, 1}, {8, 2}, {3, 1}, {4, 2}, {7, 1}},
    {{6, 1}, {0, 0}, {9, 2}, {3, 1}, {1, 2}, {4, 1}, {8, 2}, {7, 2}, {5, 1}},
    {{7, 1}, {6, 2}, {0, 0}, {2, 2}, {4, 1}, {9, 1}, {1, 2}, {5, 2}, {8, 1}},
    {{8, 1}, {7, 2}, {5, 1}, {0, 0}, {3, 2}, {2, 2}, {9, 1}, {1, 1}, {6, 2}},
    {{9, 1}, {8, 2}, {4, 2}, {1, 1}, {0, 0}, {7, 2}, {6, 1}, {3, 1}, {2, 2}},
    {{2, 2}, {3, 1}, {1, 2}, {8, 1}, {7, 1}, {0, 0}, {5, 2}, {9, 2}, {4, 1}},
    {{3, 2}, {4, 1}, {8, 2}, {9, 1}, {6, 2}, {5, 1}, {0, 0}, {2, 1}, {1, 2}},
    {{4, 2}, {5, 1}, {7, 1}, {6, 2}, {9, 2}, {1, 1}, {2, 1}, {0, 0}, {3, 2}},
    {{5, 2}, {1, 1}, {2, 1}, {7, 2}, {8, 1}, {3, 2}, {4, 2}, {6, 1}, {0, 0}}};

// ---- the sixteen-team round robin: two pools of eight, rounds 1-7 ---------

// Pairs of the first pool (positions 1-8); the second pool adds 8 to both.
inline constexpr int kEightPoolRounds = 7;
// Each pool plays all its 28 pairs, so 1-2 also stands for 9-10 and the pools never meet. Over
// seven rounds a position is affirmative three or four times.
inline constexpr PositionPair kEightPoolTable[kEightPoolRounds][4] = {
    {{1, 2}, {3, 4}, {5, 6}, {7, 8}}, {{2, 3}, {4, 5}, {6, 7}, {8, 1}}, {{1, 6}, {3, 8}, {5, 2}, {7, 4}},
    {{2, 7}, {4, 1}, {6, 3}, {8, 5}}, {{1, 3}, {2, 4}, {7, 5}, {8, 6}}, {{3, 7}, {4, 8}, {5, 1}, {6, 2}},
    {{1, 7}, {4, 6}, {5, 3}, {8, 2}}};

// ---- the UIL state presets --------------------------------------------------

// One debate of a slot group: in `round`, the team of (affRegion, affRating)
// against the team of (negRegion, negRating), both of the same slot.
struct UilGridDebate {
  // The entry {1, 1, 1, 2, 2} reads: round 1, region 1 rating 1 affirmative against region 2
  // rating 2.
  std::int8_t round;
  std::int8_t affRegion, affRating;
  std::int8_t negRegion, negRating;
};
// The debates of slots 1-4 and of the late slots 5-8, in the order made.
inline constexpr UilGridDebate kUilEarlyGrid[8] = {{1, 1, 1, 2, 2}, {1, 2, 1, 1, 2}, {1, 3, 2, 4, 1}, {1, 4, 2, 3, 1},
                                                   {2, 4, 1, 1, 1}, {2, 1, 2, 4, 2}, {2, 3, 1, 2, 1}, {2, 2, 2, 3, 2}};
// As in the early grid, round 1 sets rating 1 against rating 2 and round 2 equal ratings, no
// region meets itself, and each team changes sides between the rounds. Only the regions differ:
// region 1 meets 3 and then 2 here, but 2 and then 4 in the early slots.
inline constexpr UilGridDebate kUilLateGrid[8] = {{1, 1, 1, 3, 2}, {1, 3, 1, 1, 2}, {1, 2, 2, 4, 1}, {1, 4, 2, 2, 1},
                                                  {2, 2, 1, 1, 1}, {2, 1, 2, 2, 2}, {2, 4, 1, 3, 1}, {2, 3, 2, 4, 2}};
// Four regions by two ratings make eight teams a slot, which the four debates of a round seat
// exactly.
inline constexpr int kUilRegions = 4;
inline constexpr int kUilRatings = 2;

}  // namespace kalv
