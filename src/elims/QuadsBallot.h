#pragma once
// The ballots of the quads round: the list of ballots still out, the debate
// on show with its sides, judges and room, a judge's decision, a typed judge,
// reversed sides, the tally message and the search by judge or team. Plain
// functions over the round-9 entries of the per-round and ballot tables (see
// data/QuadsModel.h); every write goes to the two positions of one debate.

#include <array>
#include <string>
#include <vector>

#include "data/Tournament.h"

namespace kalv::elims {

// Ballot slots of a quads debate, whatever the prelim rounds use.
inline constexpr int kQuadsSlots = 3;
// Labels of the ballots-out list on the screen.
inline constexpr int kQuadsOutLabels = 92;

// "Division 2" and, when the division has a name, ": " and that name.
std::string QuadsDivisionText(const Tournament& t, int division);

// Fills SortList1 with one key per ballot out (a played debate's slot with a
// judge and no decision): the judge's name in 47 characters and the upper
// position in 3, sorted ascending.
void ListQuadsBallotsOut(Tournament& t);
// The debate of a list key: its upper position, 0 when the key names none.
int QuadsDebateOfKey(const std::string& key);

// The debate on show. upper == 0: no debate selected.
struct QuadsBallotView {
  int upper = 0, lower = 0;
  int govSeed = 0, oppSeed = 0;  // positions on the GOV and OPP side
  int gov = 0, opp = 0;          // their teams
  std::array<int, kQuadsSlots> judges{};
  int room = 0;
  bool selected() const { return upper != 0; }
};
// Selects debate u (1-64): sides, teams, judges and room from the upper
// position; also sets SelectedAff/SelectedNeg, SelectedJudge1-3 and
// CurrentRoom. An upper position outside 1-64 selects nothing.
QuadsBallotView SelectQuadsDebate(Tournament& t, int upper);

// The button a slot's stored decision sets: 1 GOV, 2 OPP, 0 none.
int QuadsSlotButton(const Tournament& t, const QuadsBallotView& v, int slot);
// Stores a judge's decision for a side (1 GOV, 2 OPP) in slot 1-3 at both
// positions, the lower holding the complement, and saves the debate.
void RecordQuadsDecision(Tournament& t, const QuadsBallotView& v, int slot, int side);
// A judge sits in one slot of a debate and casts one decision: the slot 1-3
// of the debate on show, other than `slot`, that holds `judge`; 0 when none.
int QuadsOtherSlotOfJudge(const Tournament& t, const QuadsBallotView& v, int slot, int judge);
// The refusal of a judge typed into a second slot of the debate on show.
std::string QuadsJudgeTwiceText(const Tournament& t, int judge);
// A typed judge number for slot 1-3: taken when it is 1-400, the judge has a
// name, sits in no other slot of the debate (QuadsOtherSlotOfJudge) and on
// no other quads debate whose ballot is entered (QuadsEnteredDebateOfJudge);
// written at the upper position, the debate saved. He leaves any other
// quads debate (the quads are held at once), saved with it; `left`
// receives those debates when it is given.
bool TypeQuadsJudge(Tournament& t, QuadsBallotView& v, int slot, int judge, std::vector<int>* left = nullptr);
// Swaps the sides of the debate and saves it; decisions stay with positions.
void ReverseQuadsSides(Tournament& t, QuadsBallotView& v);
// The tally of the buttons set: "2-1 GOV:name defeats OPP:name", " leads "
// on one ballot; blank on a tie.
std::string QuadsDecisionMessage(const Tournament& t, const QuadsBallotView& v, int govButtons, int oppButtons);

// The search by judge number, or by a part of a team name, team code or
// judge name. `beep` tells that a name search found nothing.
struct QuadsSearchResult {
  QuadsBallotView view;
  bool beep = false;
};
QuadsSearchResult FindQuadsBallot(Tournament& t, const std::string& text);

// The team the debate sends to the triple octafinals: the upper team unless
// the lower team holds more of the three ballots; the upper team when the
// lower position is empty, unless the ballots went to that position (its
// team withdrawn since); 0 when the position that won is empty.
int QuadsWinner(const Tournament& t, int upper);
// Ballots of slots 1-3 for the upper team (decision 1) and against it (2).
std::pair<int, int> QuadsBallotCount(const Tournament& t, int upper);

}  // namespace kalv::elims
