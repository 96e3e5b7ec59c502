#pragma once
// Strike cards of an elimination round (octafinals to the final): for every
// debate a card for each team and the tournament director's official card,
// listing the debate's panel with the judges' schools under the directions.

#include <string>
#include <vector>

#include "data/Tournament.h"
#include "data/print/Printer.h"

namespace kalv {

extern const char* const kStrikeDirections;

// The directions cut into at most ten lines: each line takes at least 50
// characters of the text and runs on to the next blank (a word that crosses
// the 50th character stays whole); fewer than three characters left make no
// further line.
std::vector<std::string> StrikeDirectionLines(const std::string& text);

// One document of three cards per debate of CurrentElimRound in CurrentDivision.
void PrintStrikeCards(Tournament& t, Printer& p, const std::string& directions);

}  // namespace kalv
