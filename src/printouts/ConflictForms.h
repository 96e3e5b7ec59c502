#pragma once
// The judge conflict form: every team of a division (or of all divisions)
// alphabetically with its speakers, under a line for the judge's name and
// the operator's instructions, in one to four columns by the number of teams.

#include <string>

#include "data/Tournament.h"
#include "data/print/Printer.h"

namespace kalv {

inline constexpr const char* kConflictInstructions =
    "Directions: Examine the following list of teams attending the tournament.  Draw a line through the team "
    "name of any team that you should not judge.";

// Lists the teams of CurrentDivision (0: all divisions) in SortList1, each
// key its name with speakers, 90 blanks and the team number, sorted.
void BuildConflictList(Tournament& t);
// "Judge Conflict Sheet" with its division part for a list of n teams.
std::string ConflictTitle(const Tournament& t, int n);
// Builds the list and prints the form with the instruction text.
void PrintConflictForms(Tournament& t, Printer& p, const std::string& instructions);

}  // namespace kalv
