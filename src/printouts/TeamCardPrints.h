#pragma once
// The team cards: three to a portrait page, division by division in
// standings order, each a ruled grid of the team's preliminary rounds with
// its standings below. Tournaments of the three-speaker format get the card
// with a third speaker's column.

#include <string>

#include "data/Tournament.h"
#include "data/print/Printer.h"

namespace kalv {

struct TeamCardOptions {
  int division = 0;                         // the division to print, or 0 for every division
  int firstDivision = 1, lastDivision = 4;  // the divisions considered
  int firstTeam = 1, lastTeam = 400;        // the team numbers printed
  bool ratings = true;                      // the rating line
};

// A speaker's points and rank as a card prints them: "##.#" with a
// fraction, else the whole points and two blanks, then the rank's number
// text when it is not 0. Points of 99.5 stand for the speaker's average,
// whose rank is the average rank rounded with halves down.
std::string CardPointsEntry(float points, int rank, float averagePoints, float averageRank);

// The last round (1-9; 1-8 while the quads hold round 9) in which a team of
// the division has first-speaker points on ballot 1; 0 when there is none.
int LastRoundWithResults(const Tournament& t, int division);

// Ranks the divisions, orders their teams and prints the cards.
void PrintTeamCards(Tournament& t, Printer& p, const TeamCardOptions& o);

}  // namespace kalv
