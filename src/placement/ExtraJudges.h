#pragma once
// The judges left without a debate in the displayed round (the extra
// judges), the debates one of them may take, and placing it there. The
// display that opens the view leaves its row list in SortList1 and its
// WorkTable rows 1, 2, 5, 6 and 7.

#include <array>
#include <string>

#include "data/Tournament.h"
#include "placement/ExtraJudgeList.h"

namespace kalv::displays {

constexpr int kExtraLabels = 68;
constexpr int kOptionRows = 22;

// A mean preference as the pattern "#.##" writes it: "2.", ".5", "2.33".
std::string HashPattern(double v);
// Fills avg[j] for the judges some team rated; others keep their text.
void FillAveragePrefs(const Tournament& t, std::array<std::string, kEnt>& avg);

// WorkTable row 9: the debates of SortList1 each judge fits (the shared
// count; under the preference system only judges both teams rate 0 or 1).
void CountJudgeFits(Tournament& t);

// The options of judge c in SortList4, in the order they are offered.
void BuildJudgeOptions(Tournament& t, int d, int r, int c);

// What option i (1-based) shows.
struct OptionRow {
  enum Column { WhoFor, Aff, Neg, Jud1, Jud2, Jud3, kColumns };
  std::array<std::string, kColumns> text{};
  std::array<int, 3> judgeColour{kBlue, kBlue, kBlue};
  int equalSlot = 0;       // the judge label painted light green (0 none)
  bool geography = false;  // "Geog " added, painted red
  std::string line;        // the line of the list box
};
OptionRow BuildOptionRow(const Tournament& t, int d, int r, int c, int i, const std::array<std::string, kEnt>& avg);

}  // namespace kalv::displays
