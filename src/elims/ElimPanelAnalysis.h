#pragma once
// The two judge analyses of the circle/strike panel screen: the judges of
// the stack against the debates of the level, and the judges of the next
// level's block against every pairing the next level can bring.

#include "data/Tournament.h"

namespace kalv {

class Printer;

// "Print List of Available Judges for Current Round": reads the stack, fit
// classes, circle counts and seats held the screen last computed.
void PrintAvailableElimJudges(Tournament& t, Printer& p);
// "Print Prospective Judge Analysis (Next Elim Round)": leaves SortList7
// holding the sorted judges.
void PrintNextRoundJudgeAnalysis(Tournament& t, Printer& p);

}  // namespace kalv
