#pragma once
// The printouts the packet screen starts beside the packets: the progress
// report of NDT-format tournaments, the round double-check sheet and the
// evidence storage notice.

#include <string>

#include "data/Tournament.h"
#include "data/print/Printer.h"

namespace kalv::results {

struct NdtReportOptions {
  bool alphabetical = true;  // else random order
  int fontSize = 9;
};
// Rounds and ballots won by every team of CurrentDivision through
// ThroughRound, 39 lines a column, two columns a page, more pages as needed.
void PrintNdtProgressReport(Tournament& t, Printer& p, const NdtReportOptions& o);

struct CheckSheetOptions {
  int round = 1;
  int division = 1;
  bool allDivisions = false;
  bool teamOrder = false;  // else judge order
};
// One check entry: the team whose ballots are printed and the slot.
struct CheckEntry {
  std::string key;
  int team = 0;
  int slot = 1;
};
// The entries of the sheet in printed order: the ballot slots of each
// debate, through the team that lists it (its affirmative team, or the team
// left where that one is gone: ListsDebate, data/DebatesHeld.h), and each
// bye or forfeit whose debate is not listed through its affirmative team,
// exactly once.
std::vector<CheckEntry> CheckSheetEntries(const Tournament& t, const CheckSheetOptions& o);
void PrintRoundCheckSheet(Tournament& t, Printer& p, const CheckSheetOptions& o);

struct EvidenceNotice {
  std::string night, instructions, round;
  std::string building[3], place[3];
};
// The instruction text in at most three lines, each broken at the first
// blank after its 94th character.
std::vector<std::string> NoticeInstructionLines(const std::string& text);
// The names listed under each of the three buildings, alphabetically.
std::vector<std::vector<std::string>> NoticeTeamLists(const Tournament& t, const EvidenceNotice& n);
void PrintEvidenceStorageNotice(Tournament& t, Printer& p, const EvidenceNotice& n);

}  // namespace kalv::results
