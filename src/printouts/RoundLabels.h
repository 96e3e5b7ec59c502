#pragma once
// Ballot labels of a preliminary round: one label per judge seat of every
// debate, 30 to a sheet in three columns of ten, the grid nudged by the two
// position settings kept in TOURN.DAT line 36.

#include <string>

#include "data/Tournament.h"
#include "data/print/Printer.h"

namespace kalv {

inline constexpr int kLabelsPerSheet = 30;

// Builds the label keys of CurrentRound in SortList1, sorted: the debates of
// `division` (1-4), or of every division when it is kAllDivisions (0), which
// leaves CurrentDivision at the division of the last debate's team. Panels
// are kept together when `byPanel`. Returns the number of labels; the list
// holds every label of the round.
int BuildLabelList(Tournament& t, int division, bool byPanel);
// Sheets needed for a number of labels.
inline int LabelSheetCount(int labels) { return (labels + kLabelsPerSheet - 1) / kLabelsPerSheet; }

struct LabelPrint {
  std::string startA = "ASAP", startB, startC;    // start times of flights A, B and C
  std::string firstSheet = "1", lastSheet = "1";  // as typed; not a number reads 0
  int vertical = 5, horizontal = 5;               // slider positions 0-10, 5 neutral
};

// The grid of a label sheet, the page nudged by the two slider positions:
// the left edge of the labels of each column, the top of the first row and
// the distance from one row to the next.
struct LabelGrid {
  double cols[3];
  double top;
  double pitch;
};
LabelGrid LabelSheetGrid(const Printer& p, int vertical, int horizontal);

// Prints the labels of SortList1 on the sheets asked for, portrait.
void PrintBallotLabels(Tournament& t, Printer& p, const LabelPrint& o);

// The slider positions of TOURN.DAT line 36, shared by the prelim and the
// elimination label sheets: vertical in columns 1-2, horizontal in 3-4; both
// 0 read as 5 and 5.
struct LabelPosition {
  int vertical = 5, horizontal = 5;
};
LabelPosition ReadLabelPosition(const Tournament& t);
// Stores them (line 36 read afresh, the packet columns 5-8 kept).
void SaveLabelPosition(Tournament& t, const LabelPosition& pos);

}  // namespace kalv
