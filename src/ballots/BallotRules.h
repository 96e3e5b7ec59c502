#pragma once
// The rules every ballot entry screen applies, as plain code: how a box's
// text becomes stored points and ranks and back, the bye and forfeit
// states, the decision labels, the plausibility warnings, the limits tested
// when a box is left, the two-digit entry of tenths, and when a debate's
// ballot counts as complete. No widgets.

#include <array>
#include <optional>
#include <string>

#include "data/DebateDecision.h"
#include "data/Tournament.h"

namespace kalv {

// Points typed as "A" are stored as this and replaced by the speaker's average.
inline constexpr float kAveragePointsMarker = 99.5f;

// The stored value of a points box: its leading number, or 99.5 for "A" in
// either case; a blank or non-numeric box is 0.
float PointsFromBox(const std::string& text);
// The value a box counts for in the checks: its leading number ("A" is 0).
double BoxValue(const std::string& text);
// The stored value of a rank box: its leading number rounded (halves to even).
Int RankFromBox(const std::string& text);
// The text a points box shows for a stored value: "A" for the marker, the
// shortest decimal text for a value above 0 and below the marker (or, with
// showHigh, any value above 0 but the marker), empty otherwise.
std::string PointsShown(float stored, bool showHigh = false);
// The text a rank box shows: the rank above 0, otherwise nothing.
std::string RankShown(int rank);
// A number as the program writes it into a box: shortest decimal text, no blanks.
std::string NumberText(double v);
// Half a point more than the two digits a box begins with: "27" gives "27.5".
std::string HalfPoint(const std::string& text);

// The settings of a division that decide what a ballot must hold.
struct DivisionRules {
  int persons = 2;            // speakers a team
  bool ranksRecorded = true;  // speaker ranks are recorded
  int maxPoints = 30;
};
// The rules of division d (1-4); another number gives division 1's shape.
DivisionRules RulesOf(const Tournament& t, int d);

// The bye and forfeit options of a debate, as the option buttons order them.
enum class ByeOption { Normal = 0, DoubleBye = 1, DoubleForfeit = 2, AffByeNegForfeit = 3, AffForfeitNegBye = 4 };
struct OutcomeCodes {
  int first, second;  // RoundOutcome of the first- and second-listed team
};
OutcomeCodes CodesOf(ByeOption o);
// The option a pair of stored codes shows; none for a pair no option gives
// (and for 0/0, which is shown as a normal decision).
std::optional<ByeOption> OptionOfCodes(int first, int second);
enum class Shade { Black, Blue, Red, Magenta };
struct ByeCaption {
  std::string text;
  Shade shade;
};
// The decision box's caption of a bye or forfeit pair in a format.
ByeCaption CaptionOf(ByeOption o, char format);

// The labels of the first and second team's decision on the single-judge screens.
struct DecisionLabels {
  std::string first, second;
};
DecisionLabels SingleJudgeLabels(char format, bool proConLabels);
// Whether a division has both FlipCoin and CombineSpeakerNames set.
bool ProConDivision(const Tournament& t, int d);

// The warning of the plausibility check, from the decision (second side won
// or not), the two rank totals and the two point totals: "High Rank Win"
// (second side won with the worse ranks), "High Rank Win?", "Low Point
// Win?"; the last test that holds gives the warning. Empty when none holds.
std::string DecisionWarning(bool secondSideWon, int firstRanks, int secondRanks, double firstPoints,
                            double secondPoints);
// Whether any two of four points boxes hold the same value above 0.
bool TiedPoints(const std::array<std::string, 4>& points);

// The four points and four rank boxes of a two-team ballot, in the order
// first team's speakers 1 and 2, second team's speakers 1 and 2.
struct BallotBoxes {
  std::array<std::string, 4> points, ranks;
};
// The plausibility warning of a single-judge ballot (empty when none holds):
// repeated ranks, tied points (tenths entry only), then the decision
// warning; the last that holds is the one given.
std::string CheckBallot(const BallotBoxes& b, bool firstTeamWon, bool tenths);

// The message refusing points above a division's maximum ("... at 30.").
std::string MaxPointsMessage(int maximum);
inline constexpr const char* kSummaryMaxMessage = "The maximum points allowed for the summary period is 50.";
// Points of 99.5 are kept as the mark of a speaker's average points.
inline constexpr const char* kAveragePointsTypedMessage =
    "99.5 points stand for the speaker's average points: type A for the average, or other points.";

// The limits a ballot screen holds its points and rank boxes to. One rule
// for the check of a box the operator leaves and for the ballot's save: a
// box the check refuses is never stored, the value stored for it stays.
struct BoxLimits {
  int points = 30;   // a speaker's points
  int replies = 50;  // a reply speech's points
  int ranks = 4;
  // The message refusing a box's text (a leading number above the maximum,
  // or points finer than the records keep; "A" counts 0); empty when it
  // passes.
  std::string pointsRefusal(const std::string& text, bool reply = false) const;
  // The message refusing a rank box's text (a leading number below 0 or
  // above the highest rank); empty when it passes.
  std::string rankRefusal(const std::string& text) const;
};
// The limits the ballot screens hold a division's boxes to, from its
// maximum points: that maximum (99 counts as 100 on the three-speaker
// screens), 50 for a reply, ranks up to 4 (7 in format "3", `ncfl`; 6 on
// the three-speaker screens).
BoxLimits BallotBoxLimits(int maxPoints, bool threeSpeakers, bool ncfl);

// The check of a points or rank box the operator leaves, as the ballot
// screens run it. A text the limits refuse is refused with its message, and
// the screen keeps the focus in the box with the text selected, to be typed
// over. Left again still holding that text, the box takes again the text it
// showed for the stored ballot and may be left: the operator can always
// leave, and what the box shows is what the ballot's save stores.
class LeaveCheck {
 public:
  struct Verdict {
    std::string refusal;                 // the message to show; empty when the box may be left
    std::optional<std::string> restore;  // the text the box takes again
  };
  // Box `box` (a number the screen gives each of its boxes) left holding
  // `text`; `refusal` is its limits' verdict on the text, `shown` what the
  // screen showed in the box for the stored ballot.
  Verdict leave(int box, const std::string& text, const std::string& refusal, const std::string& shown);
  // The box's text was typed over: its refusal is forgotten.
  void edited(int box);
  // Another debate, or none, is shown.
  void clear() { box_ = -1; }

 private:
  int box_ = -1;      // the box last refused
  std::string text_;  // the text it was refused with
};

// Two-digit entry of tenths: "77" becomes "27.7", "30" becomes "30.0", any
// other text beginning with "3" becomes empty (to be typed again).
std::string TwoDigitPoints(const std::string& twoChars);

// The two places of the debate a ballot screen shows, `first` (side 1) and
// `second` of `round`: two teams (1-400), or one team and 0 in the place of
// a team that is gone (a debate that took place against a contestant
// withdrawn since, as TeamsOfDebate gives it, data/DebatesHeld.h). The
// ballot of such a debate is the team's own: a place that is gone shows
// blank, and nothing is read from it or written to it.
bool BallotPlaces(const Tournament& t, int first, int second, int round);
// The team of the two places that is there: `first`, else `second`.
inline int PlaceHeld(int first, int second) { return first >= 1 && first <= kMaxEntity ? first : second; }
// Selects the debate team `lister` lists in `round` (its teams by side, a
// place that is gone 0), with its judges and room.
void SelectListedDebate(Tournament& t, int lister, int round);

// Whether slot `slot` of a debate (first-listed team t, opponent o) in a
// round lacks anything division d requires: points, ranks, the decisions.
// A place that is gone (0) lacks nothing.
bool BallotIncomplete(const Tournament& t, int team, int opp, int round, int slot, int d);
// Whether the blind second entry (slot 3) of a debate differs from the
// first (slot 1) in any value both entries hold.
bool EntriesDisagree(const Tournament& t, int team, int opp, int round);

// The decision keys typed on the shown debate. The screen holds them until
// the ballot is saved: they reach the tables in the ballot's save, with its
// points and ranks, or not at all. What the screen shows of the debate (its
// decisions, its bye or forfeit state, the teams' records) reads them over
// the tables.
class TypedDecisions {
 public:
  // The key of ballot slot 1-3 gave the ballot to `winner`, one of the two
  // teams of the debate (first, second) of `round`; a key on another debate
  // than the one held starts afresh. With `overBye` the decision replaces a
  // bye or forfeit of the debate when it is saved.
  void record(int round, int first, int second, int slot, int winner, bool overBye);
  // A bye or forfeit option chosen after the keys: it holds, the keys no
  // longer replace it.
  void byeChosen() { overBye_ = false; }
  void clear() { *this = TypedDecisions(); }
  // Whether any key is held.
  bool any() const;
  // The decision of `team` on `slot` as shown: the key typed for it, else
  // what is stored (1 won, 2 lost, 0 none).
  int decision(const Tournament& t, int team, int round, int slot) const;
  // The same for the first place of the debate (first, second), read from
  // the team that is there where the first is gone.
  int firstDecision(const Tournament& t, int first, int second, int round, int slot) const;
  // The bye or forfeit code of `team` as shown: 0 where a key replaces it.
  int outcome(const Tournament& t, int team, int round) const;
  // The team's part of its debate of `round` as shown: the code and the
  // decisions of slots 1-3 above.
  DebateBallots ballots(const Tournament& t, int team, int round) const;
  // Writes the keys of the debate (first, second) of `round` into the
  // ballot tables, and clears the bye or forfeit they replace: the ballot's
  // save does it within its SaveOperation. Keys of another debate are not
  // written.
  void store(Tournament& t, int round, int first, int second) const;

 private:
  bool holds(int team, int round) const;
  int round_ = 0, first_ = 0, second_ = 0;
  // The team each key gave the ballot, kGoneWon for a place that is gone.
  static constexpr int kGoneWon = -1;
  std::array<int, kMaxSlot + 1> winner_{};
  bool overBye_ = false;
};

// The bye option a ballot screen shows for the debate of `first` and
// `second` in `round`: Normal where the first team holds no bye or forfeit
// code (or a decision key typed replaces it), else the option of the two
// codes; none for a pair of codes no option gives. Where a place is gone,
// the team there holds the one code known: a bye shows the option of its
// bye and the other's forfeit, a forfeit the other way round.
std::optional<ByeOption> ShownByeOption(const Tournament& t, const TypedDecisions& typed, int first, int second,
                                        int round);

// "Reverse Sides" on the shown debate (SelectedAff against SelectedNeg) of
// `round`, one save: the first team takes side 2, its opponent side 1, both
// teams saved; then the selection follows them. False when no debate is
// selected.
bool ReverseShownSides(Tournament& t, int round);

// The working variables every ballot screen sets as it opens: the search
// from number 1, the judges a debate from the format line, the list at its
// top, no Enter to swallow.
void OpenBallotEntry(Tournament& t);

// A team's record through a round, as "wins-losses", with the decision
// keys typed on the shown debate counted over the stored ballot: each round
// adds its record (RoundRecord) of `judges` ballots, a bye or forfeit code
// first.
std::string WinLossText(const Tournament& t, int team, int throughRound, int judges, const TypedDecisions& typed = {});
// The same for a debate of one judge.
inline std::string WinLossText(const Tournament& t, int team, int throughRound, const TypedDecisions& typed = {}) {
  return WinLossText(t, team, throughRound, 1, typed);
}

}  // namespace kalv
