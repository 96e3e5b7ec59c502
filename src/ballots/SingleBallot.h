#pragma once
// The single-judge ballot screens' work as plain code: finding a debate,
// describing it for the screen, recording a decision or a bye, storing and
// saving the ballot, reversing sides, the speaker names of TEAM.DAT, the
// fast keyboard entry of points and ranks, and the ballots-out list with
// its printout. The screen classes hold only the controls and call these.

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "ballots/BallotRules.h"
#include "data/Tournament.h"
#include "data/print/Printer.h"

namespace kalv::ballots {

// The round the screens work on: CurrentRound, or 1 when outside 1-9.
int BallotRound(const Tournament& t);
// Whether SelectedAff and SelectedNeg name a debate (both 1-400).
bool DebateSelected(const Tournament& t);

// ---- Finding a debate ----
enum class Found { Nothing, Beep, Debate };
// Looks for the debate a search text names: a judge number 1-400, or a
// text found in a team's name or code or a judge's name. On a debate it
// sets SelectedAff, SelectedNeg, SelectedJudge1 and CurrentRoom.
Found FindBallot(Tournament& t, const std::string& searchText);
// The next team or judge (from RangeStart on, wrapping) whose name holds the
// text: sets CurrentTeam or CurrentJudge and moves RangeStart past it.
void MatchSearchName(Tournament& t, const std::string& text);
// Opens the debate of entry `label` + 1 of the ballots-out list; false when
// the entry names no team.
bool OpenListedDebate(Tournament& t, int label);

// ---- Showing a debate ----
struct ShownBallot {
  std::string divisionCaption;      // "Division: ..." or blank
  std::optional<ByeOption> option;  // the option to select; none leaves them
  std::string decision;
  Shade shade = Shade::Black;
  BallotBoxes boxes;
  std::string judge, room;
  std::array<std::string, 2> teamNames, records;
  std::array<std::string, 4> speakers;
};
// What the screen shows for the selected debate (slot BallotSlot), with the
// decision keys typed on it; sets CurrentDivision. Reads the speaker names
// from TEAM.DAT.
ShownBallot DescribeBallot(Tournament& t, const TypedDecisions& typed = {});

// ---- Changing a debate ----
// Sets RoundOutcome of both teams as the option gives and saves both.
void ApplyByeOption(Tournament& t, ByeOption o);
// A decision key on the selected debate (slot BallotSlot), held in `typed`
// for the ballot's save, where a normal decision replaces any bye or
// forfeit; returns the decision box's text and shade. The tables are not
// changed.
ByeCaption RecordDecision(const Tournament& t, TypedDecisions& typed, bool firstTeamWins);
// Exchanges the sides of the selected debate, one save; false when none is
// selected.
bool ReverseSides(Tournament& t);

// The plausibility warning of the boxes after a decision key (CheckBallot):
// the winner is read from slot 1 of the selected debate (the key typed for
// it, else the stored decision), also in double-check mode, where the key
// has just gone to slot 3.
std::string CheckShownBallot(const Tournament& t, const BallotBoxes& b, bool tenths, const TypedDecisions& typed);
// The double-check switch: on, the screens show and store the blind second
// entry (slot 3); off, slot 1. Returns whether it is on now.
bool ToggleDoubleCheck(Tournament& t);

// The four speaker names of the selected debate as TEAM.DAT holds them.
std::array<std::string, 4> LoadSpeakerNames(const Tournament& t);
// Writes the four names back to TEAM.DAT, keeping the other columns.
void SaveSpeakerNames(const Tournament& t, const std::array<std::string, 4>& names);

// Stores the decision keys typed and the boxes of the selected debate into
// slot BallotSlot and saves both teams (and the names when ScreenOption is
// kScreenOptionSpeakerNames), all or nothing: a failed save (FileError)
// leaves the tables as they were before anything was typed. Then no debate
// is selected. Nothing happens without a decision or a debate. In a bye or
// forfeit debate a blank box keeps what is stored; so does a box the
// screen's check refuses (SingleJudgeLimits), which the operator may leave
// the screen with.
bool SaveBallot(Tournament& t, const std::string& decisionText, const BallotBoxes& boxes,
                const std::array<std::string, 4>& names, const TypedDecisions& typed = {});

// ---- Fast keyboard entry ----
// Where the focus goes after a key: a points box 0-3, a rank box (kRank + i),
// the decision box, or nowhere.
inline constexpr int kStay = -1, kRank = 4, kDecision = 8;
struct Move {
  int to = kStay;
  bool viaRank = false;  // the focus passes through the speaker's rank box on its way
  bool operator==(const Move&) const = default;
};
// A key as the entry rules see it: '0'-'9', '.', '\r' for Enter, 0 for any other.
// Applies a key released in points box i (whole points) to the boxes;
// enterMoves is false for the Enter that IgnoreNextEnter waits for.
Move PointsKeyWhole(BallotBoxes& b, int i, char key, const DivisionRules& d, bool enterMoves = true);
// The same on the tenths form: two-digit or normal entry.
Move PointsKeyTenths(BallotBoxes& b, int i, char key, const DivisionRules& d, bool ranksRecorded, bool twoDigit);
// The focus after a key in rank box i: on after a digit or Enter.
Move RankKey(int i, char key);
// The limits of the boxes of the shown debate (division CurrentDivision):
// its division's maximum points, ranks 0-4.
BoxLimits SingleJudgeLimits(const Tournament& t);

// ---- Ballots out ----
// Rebuilds SortList1 with the debates whose ballot (slot BallotSlot) is out,
// for division filter 0 (all) or 1-4.
void ListBallotsOut(Tournament& t, int divisionFilter);
inline constexpr int kOutLabels = 92;
struct OutLabel {
  std::string text;
  bool red = false;
};
// The 92 labels of the list.
std::vector<OutLabel> BallotsOutLabels(const Tournament& t);
// The print entries (SortList3) of the first 92 listed debates, by room.
void BuildBallotsOutPrintList(Tournament& t);
// Prints the list built by BuildBallotsOutPrintList.
void PrintBallotsOut(Tournament& t, Printer& p);

}  // namespace kalv::ballots
