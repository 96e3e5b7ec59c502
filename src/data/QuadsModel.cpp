/*
 * Decides whether one division's quads collide with another's round nine, and saves team results
 * by quads position.
 */
#include "data/QuadsModel.h"

#include <algorithm>

#include "data/Savers.h"

namespace kalv {

namespace {
// A stored count of 0 still gives one division, and a count above kMaxDivision cannot push the
// loops past the last one.
int DivisionsInUse(const Tournament& t) { return std::clamp<int>(t.DivisionCount, 1, kMaxDivision); }
}  // namespace

bool QuadsHoldRoundNine(const Tournament& t) {
  for (int d = 1; d <= DivisionsInUse(t); ++d)
    if (DivisionPlaysQuads(t, d)) return true;
  return false;
}

// The test is uneven: a quads division clashes with any other that plans round nine, quads
// included, while a plain one clashes only with quads. With letters Q, N, P, divisions 1 and 3
// clash and 2 does not.
bool RoundNineClash(const std::array<char, kMaxDivision>& ninth, int divisionCount, int division) {
  const int count = std::clamp(divisionCount, 1, kMaxDivision);
  if (division < 1 || division > count) return false;
  const auto letter = [&](int d) { return ninth[static_cast<std::size_t>(d - 1)]; };
  const auto plansRoundNine = [&](int d) { return letter(d) != 'N' && letter(d) != ' ' && letter(d) != '\0'; };
  const bool quadsHere = letter(division) == 'Q';
  if (!quadsHere && !plansRoundNine(division)) return false;
  for (int d = 1; d <= count; ++d) {
    if (d == division) continue;
    if (quadsHere && plansRoundNine(d)) return true;
    if (!quadsHere && letter(d) == 'Q') return true;
  }
  return false;
}

bool RoundNineBesideQuads(const Tournament& t, int division, int round) {
  if (round != kQuadsRound) return false;
  // Another division's quads hold round 9, whatever this division's letter.
  if (!DivisionPlaysQuads(t, division)) return QuadsHoldRoundNine(t);
  std::array<char, kMaxDivision> ninth{};
  // Each division has ten columns, so division 2's letter is at 10 + kQuadsRound.
  for (int d = 1; d <= kMaxDivision; ++d)
    ninth[static_cast<std::size_t>(d - 1)] = Col(t.TournLines[10], (d - 1) * 10 + kQuadsRound);
  return RoundNineClash(ninth, DivisionsInUse(t), division);
}

bool RefuseRoundHeldByQuads(const Tournament& t, DialogService& dialogs, int round) {
  if (!RoundHeldByQuads(t, round)) return false;
  dialogs.message(kRoundNineHeldByQuads, Icon::Critical);
  return true;
}

void SaveQuadsPosition(Tournament& t, int p) {
  if (IsQuadsPosition(p)) SaveTeamResults(t, p);
}

void SaveQuadsDebate(Tournament& t, int p) {
  const int upper = QuadsUpperOf(p);
  // Zero means no debate was found for p, so neither side is saved.
  if (upper == 0) return;
  SaveQuadsPosition(t, upper);
  SaveQuadsPosition(t, QuadsOpposite(upper));
}

}  // namespace kalv
