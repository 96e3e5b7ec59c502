#pragma once
// The schedule display of the six-category mutual preference system: the
// preparation of a round (records, judge usage, heard-before, judge-team
// fit), the texts of its rows, the preference passes that fill first judges,
// the swap optimiser and the display's erasing, room and flight actions.
// Everything works on division d and round r as parameters.

#include <array>
#include <functional>
#include <string>

#include "data/Tournament.h"
#include "placement/DisplayRows.h"
#include "placement/PrefSwaps.h"

namespace kalv::displays {

// WorkTable rows of the preference display (rows 1, 2, 5 and 6 as in
// DisplayRows.h).
enum PrefRow {
  kPassCount = 3,   // judge: open debates of the division it fits in a pass
  kHears = 4,       // judge: first-side team of the debate it hears now
  kPlaced = 7,      // judge: first-side team heard now, 300 out of play, 1 placed by the pass
  kTeamRegion = 8,  // team: its school's region
  kFitCount = 9,    // judge: debates of the row list it fits (extra judges view)
};
constexpr int kOutOfPlay = 300;

// Pass categories: 1-5 one category, 11 "Any A", 12 "Any B".
constexpr int kAnyA = 11;
constexpr int kAnyB = 12;

// The "Schedule" filter of a pass.
enum class LossFilter { All, L0, InIt, L1, L2, L3, AboveL3 };

// Records, usage, heard-before and the judge-team fit of round r.
void PrepareDisplayRound(Tournament& t, int d, int r);

// One pass: fills slot 1 of the debates of d, round r, that the filter
// serves with judges both teams rate in the category. Returns the number of
// judges placed. Nothing is saved.
int RunPlacementPass(Tournament& t, int d, int r, int category, LossFilter filter, bool ignoreGeography);
// "Place Judges": the pass twice, then the save.
void PlaceJudges(Tournament& t, int d, int r, int category, LossFilter filter, bool ignoreGeography);
// "Automatic Judges/Rooms": the 29 passes by loss bracket, then the save.
// progress, when given, receives 0, 10, 20, 40, 60, 80 and 100.
void PlaceJudgesCascade(Tournament& t, int d, int r, bool ignoreGeography,
                        const std::function<void(int progress, LossFilter shown)>& progress = {});
// After the cascade: the message naming the debates of the round still
// without a judge in slot 1, the slot the passes fill; empty when none.
std::string ShortDebatesOfCascade(const Tournament& t, int d, int r);

// The swap optimiser's button (the walk is in PrefSwaps.h): eligibility on
// the six-category scale, the walk, then the save of the division and of
// every team of another division whose judge changed.
void OptimizeAndSave(Tournament& t, int d, int r, bool ignoreGeography);

// Erasing and editing.
void EraseDivisionJudges(Tournament& t, int d, int r);  // judges, ballots, points
void EraseDivisionRoomsAndSave(Tournament& t, int d, int r);
// "Assign Rooms": the judge rows of WorkTable survive the room lists.
void AssignDisplayRooms(Tournament& t, int d, int r);
// The flight letter's click: swaps with the other debate in the same room,
// with the chain of judges and rooms of both (ExchangeFlights). Returns the
// other debate's first-side team (0 for none, or when the swap is refused:
// its text in `refused`).
int SwapFlightsByRoom(Tournament& t, int a, int r, const std::string& caption, std::string* refused = nullptr);

// One row of the preference display.
struct PrefRowText {
  enum Column { Aff, Neg, Room, Jud1, Jud2, Jud3, Rate, Geog, Flight, kColumns };
  std::array<std::string, kColumns> text{};
  bool marksRed = false;
  bool regionsRed = false;
  int team = 0;       // first-side team, 0 for an empty row
  int prefTotal = 0;  // both teams' preferences for judge 1
};
PrefRowText BuildPrefRow(const Tournament& t, int d, int r, int p);
// A team's two-character mark for a judge.
std::string PrefMark(const Tournament& t, int team, int judge);

}  // namespace kalv::displays
