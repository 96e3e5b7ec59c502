#pragma once
// The paper of one elimination level of one division: the label list (one
// entry per judge seat of every debate with two teams, by panel or by
// judge), the label sheet printed from it, and what the ballot-label screen
// gathers for the full ballots (speaker lines, school codes, the special
// titles of the Wendlow Forum) and keeps (label offsets, instruction text).

#include <array>
#include <string>
#include <vector>

#include "data/Tournament.h"
#include "data/print/Printer.h"
#include "printouts/BallotList.h"

namespace kalv::elims {

// What the ballot-label screen gathers at activation for the layouts.
struct ElimBallotSources {
  SchoolCodes schoolList;  // TextSchools: codes and names by line
  // Two-character code of each school (by school number - 400); an entry
  // keeps its value when the school's name carries no code.
  std::vector<std::string> schoolCodes = std::vector<std::string>(kEnt);
  // First and second speaker of each team as TEAM.DAT stores them.
  std::vector<std::array<std::string, 2>> speakers = std::vector<std::array<std::string, 2>>(kEnt);
  // The judge number and 16-character name of each label entry in the order
  // the entries were built (before sorting); index 0 unused.
  std::vector<int> labelJudge{0};
  std::vector<std::string> labelName{""};
  int wendlowKind = 0;  // 0: no special titles; else 1-3
};

// Reads the speakers of every team from TEAM.DAT into `src.speakers` and
// puts each team's speaker line in SortList6 at its number: " (first) ",
// " (first & second) " or, when the current division has three persons a
// team and the team a third speaker, " (first/second/third) ".
void LoadElimSpeakerLines(Tournament& t, ElimBallotSources& src);
// The school codes of TextSchools and of the school names.
void LoadElimSchoolList(const Tournament& t, ElimBallotSources& src);
void BuildElimSchoolCodes(const Tournament& t, ElimBallotSources& src);

// Fills SortList1 with the label list of CurrentElimRound in
// CurrentDivision, sorted: 23-character keys (debate or three blanks,
// flight letter, judge name in 16, debate). Returns the number of entries.
int BuildElimLabelList(Tournament& t, bool byJudge, ElimBallotSources& src);
// The debate of a label entry (columns 21-23) and its judge's name
// (columns 5-20, trimmed).
int ElimLabelDebate(const std::string& key);
std::string ElimLabelJudgeName(const std::string& key);
// Label pages of a list: 30 labels a page.
int ElimLabelPageCount(int entries);

// The start line of a debate: "Start: " and the time, or in a flighted
// division the line of its flight (B only when the debate's flight is 2).
std::string ElimStartLine(const Tournament& t, int debate, const std::string& startA, const std::string& startB);
// "Room: " and the room's name, or "Room: Check with Tab Room".
std::string ElimRoomLine(const Tournament& t, int debate);

struct ElimLabelPrint {
  std::string startA = "ASAP", startB;
  std::string firstPage = "1", lastPage = "1";  // as typed; not a number reads 0
  int vertical = 5, horizontal = 5;             // slider positions 0-10, 5 neutral
};
// Prints the label sheet of SortList1, the pages asked for clamped to the
// list. Returns the number of labels printed.
int PrintElimLabels(Tournament& t, Printer& p, const ElimLabelPrint& o);

// The label offsets are the prelim label sheet's (ReadLabelPosition,
// SaveLabelPosition in printouts/RoundLabels.h).

// The sentence of "Insert Standard Instruction Line" for the current
// division and format.
std::string StandardElimInstruction(const Tournament& t);

}  // namespace kalv::elims
