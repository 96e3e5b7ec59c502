#pragma once
// Changing the teams of one debate of a scheduled round: reversing its
// sides, trading opponents with another debate of the division (the
// four-contestant switch), or moving the round's bye to another team.
// The selection comes from a schedule display in SelectedAff/SelectedNeg;
// every change is saved at once for each team it touches.

#include <string>
#include <vector>

#include "data/Dialogs.h"
#include "data/Tournament.h"

namespace kalv {

// What the selection shows when the screen opens.
struct ChangeTeamSelection {
  std::string caption;  // the caption of the selection frame
  std::string line;     // record, name and room of the selected team
  bool reverseSides = false;
  bool otherSide = false;
  bool bye = false;
};
ChangeTeamSelection DescribeChangeSelection(const Tournament& t);

// The list of candidates on the screen: mode 1 bye candidates, 3 teams for
// a four-contestant switch, 0 no list yet.
struct ChangeTeamList {
  static constexpr int kLines = 78;
  int mode = 0;
  std::string caption;             // the caption the list frame takes ("" keeps its own)
  std::vector<int> teams;          // the team of each line
  std::vector<std::string> lines;  // the text of each line
};

// The candidates for a four-contestant switch with the selected debate.
void ListSwitchOpponents(Tournament& t, ChangeTeamList& list);
// The candidates for the bye in even and odd rounds.
void ListByeCandidatesEven(Tournament& t, ChangeTeamList& list);
void ListByeCandidatesOdd(Tournament& t, ChangeTeamList& list);
// The list the bye button builds for the current round.
void ListByeCandidates(Tournament& t, ChangeTeamList& list);

// Reverses the sides of the selected debate; true when the change was made
// (the screen then returns to its display).
bool ReverseDebateSides(Tournament& t, DialogService& d);
// Applies the change offered on a list line; true when it was made.
bool ApplyChangeLine(Tournament& t, DialogService& d, const ChangeTeamList& list, int line);

// The display a CallerCode returns to; empty for any other code.
std::string ChangeTeamReturnScreen(int callerCode);

}  // namespace kalv
