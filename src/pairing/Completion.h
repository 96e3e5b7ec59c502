#pragma once
// The completion of a power-matched pairing. A pairing procedure walks the
// standings greedily and mends its leftovers with local swaps; on small
// divisions late in a tournament that can leave teams without a debate
// although a pairing of them exists under the same rules. The completion
// then looks for the largest pairing of the teams that took part (no
// rematch, no conflict of the meeting rule, no block, the sides the round
// keeps, no second bye) that changes the fewest of the procedure's debates
// and, among those, keeps the differences in wins smallest. Debates are only
// changed when that lets more teams debate, so a round the procedure pairs
// in full is left exactly as it paired it.

#include <functional>
#include <utility>

#include "data/Tournament.h"
#include "pairing/Conflicts.h"
#include "pairing/PairingCore.h"

namespace kalv {

// Which sides the teams of a debate the completion forms must take.
enum class CompletionSides {
  // Either team may take either side.
  Free,
  // A team negative in the round before is affirmative now and the other
  // way round; a team that had no debate in the round before has no side due
  // and may take either side.
  DueFromLastRound,
  // Every team keeps the side of its four-person lock (2 negative, any other
  // value affirmative).
  FourPersonLock,
};

struct CompletionRule {
  CompletionSides sides = CompletionSides::Free;
  // Whether the debates it forms carry their bracket (WorkTable row 4,
  // PairedBracket and BracketMark), as the procedure's own debates do.
  bool marksBrackets = true;
  // Orders two teams that may take either side, the higher-ranked first, as
  // {affirmative, negative}. Left empty, a coin drawn once decides for the
  // first debate and turns after each.
  std::function<std::pair<int, int>(int, int)> orderSides;
};

// Completes the pairing a procedure left in PairList and WorkTable (bye row
// last) for CurrentRound of CurrentDivision, under the same meeting rule.
// Kept debates stay as the procedure formed them; changed and new debates
// follow them in PairList, the bye row last. The bye counts as one of the
// procedure's debates: it may move to another team that had no bye or
// forfeit before. Returns the outcome of the completed pairing; when the procedure
// left nobody over, or nobody more can be paired, nothing is changed.
PairingOutcome CompletePairing(Tournament& t, const MeetingRule& rule, const CompletionRule& how,
                               const PairingOutcome& procedure);

}  // namespace kalv
