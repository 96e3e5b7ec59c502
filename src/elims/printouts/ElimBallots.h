#pragma once
// The full ballots of one elimination level of one division, one page per
// entry of the label list (SortList1) whose debate has two teams, in the
// list's order: the standard ballot, the UIL cross-examination ballot, the
// public forum ballot (plain and as the Corvane tournament prints it) and
// the league Lincoln-Douglas ballot. They share one frame: the job start,
// the walk over the list and the values of each page (level title, judge,
// teams in a random order, school codes, room, start, division). Each
// leaves the document open for its caller to end and returns the number of
// pages printed. Those that draw teams in a random order draw from t.rng.

#include <string>

#include "data/Tournament.h"
#include "data/print/Printer.h"
#include "elims/printouts/ElimLabels.h"

namespace kalv::elims {

// What the screen's boxes hold when a layout prints.
struct ElimBallotJob {
  std::string startA = "ASAP", startB;  // start times, flight A (or only) and B
  std::string instruction;              // the instruction or topic text
  std::string today;                    // the UIL ballot's date, mm-dd-yyyy
};

// The title of a level on the ballots: FINAL, SEMI, QUAR, OCTA, DOUB, TRIP,
// or for levels 1-5 the special title of the Wendlow Forum's kind 1-3.
std::string ElimBallotTitle(const Tournament& t, int level, int wendlowKind);

int PrintElimFullBallots(Tournament& t, Printer& p, const ElimBallotSources& src, const ElimBallotJob& job);
int PrintUilCxBallots(Tournament& t, Printer& p, const ElimBallotSources& src, const ElimBallotJob& job);
int PrintPublicForumBallots(Tournament& t, Printer& p, const ElimBallotSources& src, const ElimBallotJob& job);
int PrintCorvanePfBallots(Tournament& t, Printer& p, const ElimBallotSources& src, const ElimBallotJob& job);
// On the paper set for the job (letter or legal).
int PrintLdBallots(Tournament& t, Printer& p, const ElimBallotSources& src, const ElimBallotJob& job);

}  // namespace kalv::elims
