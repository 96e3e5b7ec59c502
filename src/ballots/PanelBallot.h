#pragma once
// The working side of the panel ballot screens (panels of up to three
// judges; two or three speakers a side; whole points or tenths): the box
// layout, showing a debate from the tables, storing the boxes, the win-loss
// records, the list of ballots still out, the debate search, the ballot
// check and the three-judge average. Plain code, no widgets.

#include <array>
#include <string>
#include <vector>

#include "ballots/BallotRules.h"
#include "data/Tournament.h"

namespace kalv {

// Which panel screen: speakers a side, tenths, and the tournament format.
struct PanelForm {
  bool threeSpeakers = false;
  bool tenths = false;
  char format = ' ';
  int speakers() const { return threeSpeakers ? 3 : 2; }
  int block() const { return 2 * speakers(); }                 // boxes of one judge
  int pointsCount() const { return threeSpeakers ? 24 : 12; }  // with the reply boxes
  int rankCount() const { return threeSpeakers ? 18 : 12; }
  bool storesReplies() const { return threeSpeakers && format == 'K'; }
};

// Where a points box (or the rank box of the same index) belongs.
struct BoxSeat {
  int slot = 1;     // judge slot 1-3
  int side = 0;     // 0 first side, 1 second side
  int speaker = 1;  // 1-3; 0 for a reply box
};
BoxSeat SeatOfBox(const PanelForm& f, int box);
// The first box of a judge slot's block.
inline int BlockStart(const PanelForm& f, int slot) { return f.block() * (slot - 1); }
// The reply boxes of a slot (three-speaker screens).
inline int FirstReplyBox(int slot) { return 17 + slot; }
inline int SecondReplyBox(int slot) { return 20 + slot; }

// What a screen holds of the shown debate's ballots.
struct PanelBoxes {
  std::vector<std::string> pts, ranks;
  std::array<std::string, 3> decisions;
  explicit PanelBoxes(const PanelForm& f = {})
      : pts(static_cast<std::size_t>(f.pointsCount())), ranks(static_cast<std::size_t>(f.rankCount())) {}
};

enum class TextColour { Unchanged, Blue, Red, Magenta };

// The screen's contents for a debate, as the tables hold it.
struct PanelView {
  PanelBoxes boxes;
  std::array<TextColour, 3> decisionColour{TextColour::Unchanged, TextColour::Unchanged, TextColour::Unchanged};
  int byeOption = -1;  // the option to select; -1 leaves the options as they are
  std::array<std::string, 3> judges;
  std::string division, room;
  std::array<std::string, 2> records;  // win-loss texts
  bool reverseAllowed = false;
};

// The side words before a team code in a decision box.
struct SideLabels {
  std::string first = "Aff: ", second = "Neg: ";
};
SideLabels SideLabelsFor(const PanelForm& f);

// The judge slots a screen shows, stores and lists.
int PanelSlots(const Tournament& t, const PanelForm& f);
// The division a debate whose first team is `aff` is shown under: the
// team's, lowered to the number of divisions.
int PanelDivision(const Tournament& t, int aff);

// With the decision keys typed on the debate over the stored decisions.
PanelView ShowPanelDebate(Tournament& t, const PanelForm& f, int aff, int neg, int round, int slots,
                          const TypedDecisions& typed = {});

// Stores every box of slots 1..slots into the ballot tables. A box whose
// text is what the screen showed for it keeps the stored value, so a value
// the box cannot show (a bye debate's points, 100 under a maximum of 99)
// survives showing and leaving the debate; so does a box the screen's check
// refuses (PanelBoxLimits), which the operator may leave the screen with.
void StorePanelBoxes(Tournament& t, const PanelForm& f, int aff, int neg, int round, int slots, const PanelBoxes& now,
                     const PanelBoxes& shown);

// The "Reverse Sides" rule: round 9, or an odd round whose next round is no
// round in the division's plan.
bool ReverseAllowed(const Tournament& t, int round, int division);

// A judge's decision typed for the first side (side 1) or the second (2) in
// slot 1-3 of the shown debate: held in `typed` for the ballot's save (the
// tables are not changed), and the decision box's text (the side word and
// the winner's code) and colour.
struct PanelDecision {
  std::string text;
  TextColour colour = TextColour::Unchanged;
};
PanelDecision RecordPanelDecision(const Tournament& t, const PanelForm& f, TypedDecisions& typed, int aff, int neg,
                                  int round, int slot, int side);

// Rebuilds the list of ballots still out in SortList1 (one 50-character
// entry per missing ballot: judge name or team code, slot, first team) and
// the listed-team marks in SortList6. Returns the count.
int ListPanelBallotsOut(Tournament& t, const PanelForm& f, int round, int slots);

// The search of the search box. A number 1-400 is a judge; any other text a
// team or judge name, resumed from RangeStart over all 400 numbers. Sets the
// selection variables and ModeCode; `found` false with `beep` when a name
// matched nothing.
struct SearchResult {
  bool found = false, beep = false;
  int slot = 1;
};
SearchResult FindPanelDebate(Tournament& t, const std::string& text, int round);
// Selects the debate of a ballots-out entry; false when the entry holds no team.
bool SelectListedBallot(Tournament& t, const std::string& entry, int round, int* slot);

// The ballot check after a decision of judge `slot`.
struct BallotCheck {
  std::string warning;
  bool showsTotals = false;
  std::array<std::string, 3> totals;  // first side, second side, margin
  std::string refusal;                // a refused ballot's message (format K)
};
BallotCheck CheckPanelBallot(const PanelForm& f, const PanelBoxes& b, int slot, bool secondSideWon);

// The three-judge average over the judges agreeing on the winner, in exact
// decimal; `shown` false when no two decisions agree.
struct JudgeAverage {
  bool shown = false;
  std::array<std::string, 3> totals;
};
JudgeAverage ThreeJudgeAverage(const PanelBoxes& b);

// Speaker names: TEAM.DAT speakers 1-2, and the third speakers
// (Speaker3Name and Speaker3.DAT) on the three-speaker screens.
struct SpeakerNames {
  std::array<std::string, 6> names;  // first side 1-2, second side 1-2, third speakers
};
SpeakerNames LoadSpeakerNames(const Tournament& t, int aff, int neg);
void SaveSpeakerNames(Tournament& t, int aff, int neg, const SpeakerNames& n, bool thirdSpeakers);

// The save of a typed ballot, one save: the decision keys and the boxes
// into the tables, the speaker names when given, both teams' records. A
// write that fails leaves every file and table as it was before anything
// was typed (FileError passed on).
void SavePanelBallot(Tournament& t, const PanelForm& f, int aff, int neg, int round, int slots, const PanelBoxes& now,
                     const PanelBoxes& shown, const SpeakerNames* names, const TypedDecisions& typed = {});
// A bye option clicked: both teams' codes and records, one save.
void ApplyPanelByeOption(Tournament& t, int aff, int neg, int round, ByeOption o);

}  // namespace kalv
