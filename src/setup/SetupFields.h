#pragma once
// The field checks the setup screens run when a box loses the focus, and the
// order in which Enter moves through their boxes. Plain functions: the
// screens hand in the box texts and act on the verdict.

#include <array>
#include <optional>
#include <string>
#include <utility>

#include "setup/SetupLines.h"

namespace kalv {

struct FieldVerdict {
  enum Kind { Accepted, Warned, Refused };
  Kind kind = Accepted;
  std::string message;  // shown for Warned (information icon) and Refused (critical icon)
  bool operator==(const FieldVerdict&) const = default;
};

// Messages of the checks
inline constexpr const char* kRoundLetterRefusal = "Allowable entries are 'P' 'H'  'L'  'N'";
inline constexpr const char* kFirstRoundPowerRefusal = "It is not possible to power match the first round.";
inline constexpr const char* kTieBreakRefusal =
    "Allowable entries are shown in the yellow box in the middle of the screen.";
inline constexpr const char* kFirstTeamTieBreakWarning =
    "It is very unusual to make anything other than wins or ballots the first tie-breaker for determining team "
    "order.";
inline constexpr const char* kFirstSpeakerTieBreakWarning =
    "It is very unusual to make wins the first tie-breaker for determining speaker awards.";
inline constexpr const char* kRandomTieBreakWarning =
    "Since randomness is an earlier tie-breaker, further tie-breakers are irrelevant; might as well just make "
    "the rest of them also random.";
inline constexpr const char* kElimLetterRefusal = "Allowable entries are T, D, O, Q, S, F.";
inline constexpr const char* kElimOrderRefusal =
    "You have already entered a later elim round than this in the same division.";

// A round box of the round plan (division 1-4, round 1-9).
FieldVerdict CheckRoundLetter(int division, int round, const std::string& text);
// The quads take round 9 of the whole tournament (its seed positions stand
// in the round-9 entries of teams 1-128): division one's "Q" in round 9 is
// refused while another division in use schedules a round 9 (its letter is
// not "N"), and such a round 9 is refused while division one has "Q" (the
// rule of RoundNineClash, data/QuadsModel.h). `roundNine` holds the round-9 texts of divisions 1-4 as typed.
inline constexpr const char* kQuadsRoundNineRefusal =
    "The quads round uses round 9 of the whole tournament: it cannot be set while another division schedules "
    "a round 9.  Enter N in round 9 of the other divisions first.";
inline constexpr const char* kRoundNineBesideQuadsRefusal =
    "Division one plays the quads in round 9, which uses round 9 of the whole tournament: the other divisions "
    "can have no round 9 (enter N).";
FieldVerdict CheckQuadsRoundNine(int division, int round, const std::string& text,
                                 const std::array<std::string, 4>& roundNine, int divisionCount);
// A tie-break box at position 1-8, given the texts of its list's eight boxes.
FieldVerdict CheckTieBreak(bool speakers, int position, const std::array<std::string, 8>& list);
// A first-elimination-round box.
FieldVerdict CheckFirstElimRound(const std::string& text);
// A time-block box at block 1-6, given the texts of its division's six boxes.
FieldVerdict CheckTimeBlock(int block, const std::array<std::string, 6>& division);

// Why the setup screens would not take line n (1-40) of the settings as it
// stands: a column holding what none of their boxes, buttons and lists
// accepts (the checks above, the choices the buttons offer). Empty when they
// would take it; a blank box or line is taken, shown with its default. Lines
// no screen checks (names, fees, sweepstakes values, the printout and quota
// lines) are taken as they are.
std::string SettingsLineProblem(const SettingsLines& lines, int n);

// Where Enter moves the focus. Divisions, rounds, blocks and positions count
// from 1; divisionCount is the count the screen read (1 or more).
// Round plan: the next round, or round 1 of the next division within the count.
std::pair<int, int> NextRoundBox(int division, int round, int divisionCount);
// Time blocks: as NextRoundBox from blocks 1-5; from block 6 the next division
// within the count, division 1 after the last; nullopt where the focus stays.
std::optional<std::pair<int, int>> NextTimeBlockBox(int division, int block, int divisionCount);
// Tie-break boxes: {speakers, position}; a team box whose successor is
// disabled moves to the 2nd team box.
std::pair<bool, int> NextTieBreakBox(bool speakers, int position, bool nextTeamEnabled);
// The next division within the count (first elimination round, sweepstakes).
int NextDivision(int division, int divisionCount);

}  // namespace kalv
