#pragma once
// What a debate of a preliminary round decided for one of its teams: the one
// count of a panel's decision that every reader of wins and losses makes (the
// standings, the displays and the board, the change screens' headings, the
// ballot screens, the placement's loss brackets, the reports), and the
// won-lost record a round adds on top of it.

#include <array>

#include "data/Tournament.h"

namespace kalv {

// A panel's decision for one team of its debate.
enum class Decision { None, Won, Lost };

// A team's part of one debate as its results hold it: the result code
// (RoundOutcome: 1 bye, 2 forfeit, 3 sits out) and the decision of each
// ballot slot 1-3 (1 won, 2 lost; any other value is no decision).
struct DebateBallots {
  int outcome = 0;
  std::array<int, kMaxSlot> decision{};  // slot s at [s - 1]
};
// The team's part of its debate of round r as the tables hold it; nothing
// for a team or round outside the tables.
DebateBallots BallotsOf(const Tournament& t, int team, int r);

// The decision of a panel of `judges` (its ballot slots 1 to `judges`, at
// most 3): won when more of them carry decision 1 than decision 2, lost when
// more carry 2 than 1, and none on a tie: a split with a seat still empty, or
// no ballot entered.
Decision PanelDecisionOf(const DebateBallots& b, int judges);
Decision PanelDecisionOf(const Tournament& t, int team, int r, int judges);

// Whether the round counts as a round lost where rounds, not ballots, are
// counted: the panel's decision is a loss, or with two judges the ballots
// split (a round is won only on more ballots won than lost).
bool RoundLost(const DebateBallots& b, int judges);

// Wins and losses.
struct WinsLosses {
  int wins = 0;
  int losses = 0;
};

// When a bye or forfeit code decides a round.
enum class CodeRule {
  UnlessDecided,  // only while slot 1 holds no decision: a decided ballot is read instead
  Always,         // whatever the ballots hold
};

// What the round adds to the team's won-lost record, with `judges` ballots a
// debate: a bye one win and a forfeit one loss (when `rule` lets the code
// decide; its ballots are then not read); otherwise with one or two judges
// each ballot counts (a split of two is one win and one loss), with three
// the panel's decision (nothing on a tie); any other number counts nothing.
WinsLosses RoundRecord(const DebateBallots& b, int judges, CodeRule rule = CodeRule::UnlessDecided);
WinsLosses RoundRecord(const Tournament& t, int team, int r, int judges, CodeRule rule = CodeRule::UnlessDecided);

}  // namespace kalv
