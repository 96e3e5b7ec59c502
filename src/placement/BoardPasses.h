#pragma once
// The placement passes of the panel placement board: candidate lists by
// preference class, one-slot placement, second and third judges as a pair,
// hard-to-place panels and the automatic A/B panels. Each works on
// division d and round r; BallotJudge changes in memory, and the commands
// (the *Command functions) save the division at their end.
//
// A pass on a round that the division's round plan marks "N" (no round)
// stops at once and returns false: the board closes and nothing is placed.

#include <functional>
#include <string>

#include "data/Tournament.h"

namespace kalv::board {

// The "Schedule" frame: the loss brackets a pass serves.
enum class Bracket { All, L0, InIt, L1, L2, L3, AboveL3 };
bool BracketTakes(Bracket b, int lossesA, int lossesN);

// Pass parameters: the preference class (1-5 a category, 11 "A", 12 "B",
// 13 "A/C+"), the second category of a pair and the slot of a one-slot pass.
struct PassSettings {
  int category = 0;
  int limit = 0;
  int slot = 1;
  Bracket bracket = Bracket::All;
  bool ignoreGeography = false;
};

// Candidate lists in SortList2: the judge who fits the fewest open debates first.
bool ListCandidateJudges(Tournament& t, int d, int r, const PassSettings& p);
bool ListPanelPairCandidates(Tournament& t, int d, int r, const PassSettings& p);
bool ListHardToPlaceCandidates(Tournament& t, int d, int r);

// Fills slot p.slot from the list of ListCandidateJudges; returns the judges placed.
int PlaceOneJudgeSlot(Tournament& t, int d, int r, const PassSettings& p);
// Fills seats 2 and 3 as a pair from the list of ListPanelPairCandidates.
int PlaceSecondAndThirdJudges(Tournament& t, int d, int r, const PassSettings& p);
// Full panels for the empty debates: one hard-to-place judge and two A judges.
// Returns the panels filled, -1 when the round is closed.
int PlaceHardToPlacePanels(Tournament& t, int d, int r, bool ignoreGeography);
// Judges 2 and 3 as an A/B pair for each team, moving judges between debates
// and backfilling them. Returns the debates served.
int PlaceAutomaticPanels(Tournament& t, int d, int r, bool ignoreGeography);

// The commands: three list-and-place runs (one for the automatic panels),
// then the save of the division. False when the round is closed.
bool PlaceSlotCommand(Tournament& t, int d, int r, const PassSettings& p);
bool PlacePairCommand(Tournament& t, int d, int r, const PassSettings& p);
bool HardToPlaceCommand(Tournament& t, int d, int r, bool ignoreGeography);
bool AutomaticPanelsCommand(Tournament& t, int d, int r, bool ignoreGeography);

// Judges exchanged between two debates of division d in round r where the
// exchange lowers the preference sums and keeps both debates within one of
// mutual (a debate whose ballot is entered keeps its judges); returns the
// exchanges. The command builds the eligibility first
// (the district eligibility for "District Optimization") and saves the
// division after.
int OptimizePanelSwaps(Tournament& t, int d, int r);
void OptimizeSwapsCommand(Tournament& t, int d, int r, bool district = false);

// "Automatic Judges/Rooms": the fixed sequence of category passes (and, from
// round 3 on, the automatic panels with geography ignored), then the save.
// progress receives 0 to 100 along the way. Returns false when the round is
// closed; ignoreGeography is the check box, unchecked at the end from round 3 on.
bool AutomaticJudgesCommand(Tournament& t, int d, int r, bool& ignoreGeography,
                            const std::function<void(int)>& progress = {});
// After it: the message naming the panels of the round with fewer judges
// than PrelimJudges; empty when none.
std::string ShortBoardPanels(const Tournament& t, int d, int r);

}  // namespace kalv::board
