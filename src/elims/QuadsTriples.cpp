/*
 * Turns the results of the quads into the next bracket. One function maps a quads debate to its
 * place there; the setting function clears the division's eliminations, walks the quads debates,
 * puts each winner in its mapped place and saves it all as one operation.
 */
#include "elims/QuadsTriples.h"

#include "data/Codec.h"
#include "data/QuadsModel.h"
#include "data/RecordFile.h"
#include "data/SaveOperation.h"
#include "elims/QuadsBallot.h"
#include "results/ElimSeeding.h"

namespace kalv::elims {

namespace {
constexpr int kTripleLevel = 6;
}

ElimSlot QuadsTripleSlot(int upper) {
  if (!IsQuadsDebate(upper)) return {};
  // Folds the bracket so that the winners of debates u and 65-u meet: debate 64 gives debate 65-64
  // = 1, side 2, against the winner of debate 1.
  return upper <= kQuadsDebates / 2 ? ElimSlot{upper, 1} : ElimSlot{kQuadsDebates + 1 - upper, 2};
}

std::string SetTriplesQuestion(const Tournament& t, int division) {
  return "If you proceed now with setting the triples bracket, you will erase any information which now exists in "
         "your tournament data folder for elims.  Are you sure you wish to proceed?\n\nThe elims of " +
         QuadsDivisionText(t, division) + " are set; those of the other divisions stay as they are.";
}

void SetTripleOctafinalBracket(Tournament& t, int division) {
  if (division < 1 || division > kMaxDivision) return;
  // The cleared division and the new level: every record and table, or none.
  SaveOperation save(t);
  // Set before the clearing, which is passed no division and can learn it only from t.
  t.CurrentDivision = static_cast<Int>(division);
  results::ClearElimFiles(t);
  t.CurrentElimRound = kTripleLevel;
  for (int u = 1; u <= kQuadsDebates; ++u) {
    const int winner = QuadsWinner(t, u);
    if (winner == 0 || Trim(t.TeamName[winner]).empty()) continue;
    const ElimSlot slot = QuadsTripleSlot(u);
    t.ElimTeam(kTripleLevel, division, slot.debate, slot.side) = static_cast<Int>(winner);
  }
  SaveElimLevel(t, kTripleLevel, division);
  t.CurrentElimDebate = static_cast<Int>(ElimDebateCount(kTripleLevel));
  save.commit();
}

}  // namespace kalv::elims
