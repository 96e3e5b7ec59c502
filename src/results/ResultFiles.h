#pragma once
// The result files of the packet screen: a division's preliminary and
// elimination results as plain text (ResultD1 to ResultD4), and the
// fixed-width transfer file of every preliminary ballot (TranNet.txt).
// Both are written whole through a save file, lines ended by CR LF; a
// failure throws FileError naming the file.

#include <string>
#include <vector>

#include "data/Tournament.h"

namespace kalv::results {

// The lines of CurrentDivision's results file from the last standings run.
// Reads the tables only: no side flag or other tournament data changes.
std::vector<std::string> ResultsTextLines(Tournament& t, bool omitSeeds);
std::string ResultsTextPath(const Tournament& t);
void WriteResultsTextFile(Tournament& t, bool omitSeeds);

// The 67-character line of a round-r debate listed by `team` (ListsDebate,
// data/DebatesHeld.h): its first-listed team and their opponent, 0 in the
// place of a team that is gone (a debate that took place against a
// contestant withdrawn since).
std::string TransferLine(const Tournament& t, int round, int team);
std::vector<std::string> TransferResultsLines(const Tournament& t);
std::string TransferResultsPath(const Tournament& t);
void WriteTransferResultsFile(const Tournament& t);

}  // namespace kalv::results
