#pragma once
// What the judge forms share: the title block at the top of their pages,
// the division part of their titles, a team's name with its speakers, and
// the operator's paragraphs printed word-wrapped.

#include <array>
#include <string>

#include "data/Tournament.h"
#include "data/print/Printer.h"
#include "data/print/WrapWords.h"

namespace kalv {

// " For Division One" .. " For Division Four", then ": " and the division's
// trimmed name when it has one; "" for a division outside 1-4.
std::string DivisionTitlePart(const Tournament& t, int division);

// The trimmed tournament name centred in 24-point bold Times New Roman at
// 2 % of the page height, then the title centred at 18 points when it is not
// blank; leaves the font at 9 points, not bold.
void PrintFormTitle(const Tournament& t, Printer& p, const std::string& title);

// The speakers of a TEAM.DAT record as the forms list them: "S1/S2/S3" when
// a third speaker is given, "S1 & S2" when a second is, else S1 (maybe "").
// The third speaker counts only when the first division has three persons.
std::string SpeakersText(const Tournament& t, int team, const std::string& teamRecord);
// The trimmed team name, with " (speakers)" when there are speakers.
std::string TeamNameWithSpeakers(const Tournament& t, int team, const std::string& teamRecord);
// Every TEAM.DAT record, 1-400 at index 1-400, read in one pass.
std::array<std::string, kEnt> ReadTeamRecords(const Tournament& t);

// A text cut at its line breaks into four paragraphs; what follows the
// fourth break is dropped, paragraphs the text does not reach are empty.
std::array<std::string, 4> FourParagraphs(const std::string& text);
// Prints four paragraphs at x = `left`: an empty one as an empty line, the
// others trimmed and wrapped to `limit`; a line that would end at or below
// 97 % of the page height is left out. Returns the height below the last
// line of text printed (the starting height when none was).
double PrintParagraphs(Printer& p, const std::string& text, double left, double limit, LastWord last);

// The round-half-to-even whole number of a box's leading number.
long long BoxWhole(const std::string& box);

}  // namespace kalv
