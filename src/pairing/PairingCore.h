#pragma once
// What every power-match pairing shares: the ranked teams of the division,
// who takes part, the existing schedule of the round, the sides due, the bye,
// the coin for sides, the limit on second pull-ups, and the bookkeeping of
// the debates in PairList and WorkTable (row 0 partner, -1 out of this
// pairing; row 1 debate number; row 3 side due; row 4 bracket; row 6 pulled
// up during this pairing).

#include <string>
#include <vector>

#include "data/EntityRanges.h"
#include "data/Tournament.h"
#include "pairing/Conflicts.h"

namespace kalv {

// What a pairing leaves besides PairList: the teams that took part but have
// no debate, and the teams whose round the erase rule cleared.
struct PairingOutcome {
  std::vector<int> unpaired;
  std::vector<int> erased;
};

class PairingRun {
 public:
  // Reads CurrentDivision, CurrentRound and the standings in TeamOrder, and
  // builds the conflicts of the ranked teams by `rule`.
  PairingRun(Tournament& t, const MeetingRule& rule);

  Tournament& t;
  const int round;          // CurrentRound
  const int division;       // CurrentDivision
  const int n;              // ranked teams
  std::vector<int> ranked;  // ranked[k] = team at rank k, k = 1..n
  ConflictMatrix conflicts;

  // Clears PairList and WorkTable and applies the existing-schedule rule
  // (SelectedIndex 1 erases the round, 0 keeps the debates already made).
  void start();
  // A ranked team that is not out of this pairing and not yet paired.
  bool takesPart(int team) const;
  // Whether the number of teams that take part when the pairing starts is
  // odd; the bye and the sides due go by its parity.
  bool oddField() const { return participants_ % 2 == 1; }

  int losses(int team) const { return t.TeamOrder(team, 3); }
  int rank(int team) const { return t.TeamOrder(team, 1); }
  int placeWithoutRecord(int team) const { return t.TeamOrder(team, 2); }
  int oppositionWins(int team) const { return t.TeamOrder(team, 4); }
  int partner(int team) const { return t.WorkTable(team, 0); }
  bool paired(int team) const { return team >= 1 && team <= kMaxEntity && t.WorkTable(team, 0) > 0; }
  int debateOf(int team) const { return t.WorkTable(team, 1); }
  int sideDue(int team) const { return t.WorkTable(team, 3); }
  bool everPulledUp(int team) const { return pulledUp_[static_cast<std::size_t>(team)] != 0; }
  bool everPulledDown(int team) const { return pulledDown_[static_cast<std::size_t>(team)] != 0; }
  bool hadByeOrForfeit(int team) const { return outcome_[static_cast<std::size_t>(team)] != 0; }
  // Second pull-ups: of two teams with different losses, the one with more
  // losses may not have been pulled up in an earlier round.
  bool secondPullUp(int a, int b) const;
  // The loss brackets run from 0 to the most losses of a ranked team, and at
  // least to 9.
  int lastBracket() const;

  // Sides due from the last round (rule of the side-constrained pairings):
  // fills WorkTable row 3, counts the teams due each side and settles the
  // lowest-ranked team without a side due when the field is even.
  void deriveSidesDue();
  int dueAff = 0, dueNeg = 0;
  int sideless = 0;  // X: the lowest-ranked team that takes part without a side due

  // The bye of the pairings without side constraints: the lowest-ranked team
  // that takes part and had no bye or forfeit before. Only for an odd field.
  int chooseByeFree();
  // The bye of the side-constrained pairings: the same, of the side of which
  // more teams are due; X then takes over the bye team's side due.
  int chooseByeSided();
  // Gives team the bye (RoundOutcome 1, out of the pairing).
  void giveBye(int team);
  int bye = 0;

  // The coin for sides: drawn once, flipped after every debate formed.
  void drawCoin() { coin_ = t.rng.coin(); }
  int coin() const { return coin_; }
  void flipCoin() { coin_ = 1 - coin_; }
  // Orders start and other by the coin: 1 makes start affirmative.
  std::pair<int, int> bySides(int start, int other) const {
    return coin_ == 1 ? std::pair{start, other} : std::pair{other, start};
  }

  // Forms a new debate and returns its number.
  int addDebate(int aff, int neg);
  // Rewrites debate k.
  void setDebate(int k, int aff, int neg);
  int debates() const { return debates_; }
  // The bracket in which the team's debate was formed.
  void markBracket(int team, int bracket);
  void raiseMaxBracket(int bracket) {
    if (bracket > t.MaxBracketUsed) t.MaxBracketUsed = static_cast<Int>(bracket);
  }
  // Lists the bye after the last debate.
  void listBye();

  // The first team in standings order that takes part, is not `except` and,
  // when side is 1 or 2, is due that side; 0 when there is none.
  int firstTakingPart(int except, int side = 0) const;

  // The teams that took part and ended without a debate, and the erased teams.
  PairingOutcome outcome() const;

 private:
  int participants_ = 0;
  int debates_ = 0;
  int coin_ = 1;
  std::vector<char> pulledUp_, pulledDown_, outcome_, named_;
  std::vector<int> erased_;
};

}  // namespace kalv
