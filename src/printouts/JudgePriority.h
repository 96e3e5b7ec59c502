#pragma once
// The judges in order of their need to hear a prelim round: each judge's
// commitment, rounds judged, rounds owed, rounds still available and rounds
// of commitment that can no longer be met.

#include <string>

#include "data/Tournament.h"
#include "data/print/Printer.h"

namespace kalv {

struct PriorityOptions {
  bool allDivisions = false;     // "ALL Divisions": CurrentDivision stays as it is
  bool allRounds = false;        // "All Rounds": through the last prelim round
  bool unusedOnly = true;        // "List only UNUSED judges"
  bool showUnavailable = false;  // "Ignore Availability Markers"
};

// The figures of one judge.
struct PriorityFigures {
  int commitment = 0, judged = 0, available = 0, owed = 0, percent = 0, lost = 0;
};

// The last prelim round of a division's round plan: the round before its
// first "N" among rounds 1-9, or 9 (8 while the quads hold round 9).
int LastPrelimRound(const Tournament& t, int division);
// A judge's figures going into CurrentRound, with rounds judged counted
// through ThroughRound (only when CurrentRound is above 1).
PriorityFigures JudgePriorityFigures(const Tournament& t, int judge, int lastPrelim);
// The sort key: section letter, 999 less the percent, the last digit of
// 10 less the commitment, the name as held, the judge number.
std::string PriorityKey(char section, const PriorityFigures& f, const std::string& name, int judge);
// Sets CurrentRound and ThroughRound, lists the judges in SortList2 (sorted)
// and prints the list.
void PrintJudgePriority(Tournament& t, Printer& p, const PriorityOptions& o);

}  // namespace kalv
