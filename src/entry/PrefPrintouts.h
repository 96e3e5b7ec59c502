#pragma once
// The printouts of the preference sheet screens: a team's sheet on the
// six-category scale, the nine-point sheet and its NDT form, the list of
// missing sheets and the instructions for the teams. Each draws into a
// document the caller opened (the sheets) or prints one whole document (the
// list and the instructions). The sheets are printed from the screen's judge
// list (SortList1) and its "Number Required" boxes.

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "data/Tournament.h"
#include "data/print/Printer.h"

namespace kalv {

// One judge's line of a printed sheet of `team`, at most 28 characters.
// `sixScreen`: the six-category sheet (marks A+ .. S or digits 1-6), else the
// nine-point sheet (digits, with " *" for two-unit judges on panels of three).
std::string PrefSheetLine(const Tournament& t, int team, int judge, bool sixScreen);

// The status under a count: `required` against `count`. `exact`: the
// six-category rule (any difference shows); otherwise one either way is "OK"
// and `noTooMany` prints "OK" for any surplus.
std::string PrefCountStatus(int count, int required, bool exact, bool noTooMany = false);

// The six-category sheet of CurrentTeam; sets ModeCode to 6 and leaves it so.
void PrintPrefSheet(Tournament& t, Printer& p, const std::array<std::string, 9>& ratings);
// The nine-point sheet of CurrentTeam, nine cells against the boxes.
void PrintPrefSheetNine(Tournament& t, Printer& p, const std::array<std::string, 9>& ratings);
// The NDT sheet of CurrentTeam: six cells in judge units against fixed numbers.
void PrintPrefSheetSix(Tournament& t, Printer& p);

// "Print This Sheet" of each screen: one document holding the sheet of CurrentTeam.
void PrintThisPrefSheet(Tournament& t, Printer& p, bool sixScreen, const std::array<std::string, 9>& ratings);
// "Print ALL Sheets": one document of every named team's sheet, each on new
// pages; the six-category screen orders the teams by region, school and
// name, the nine-point screen by number. CurrentTeam is put back afterwards.
void PrintAllPrefSheets(Tournament& t, Printer& p, bool sixScreen, const std::array<std::string, 9>& ratings);

// "Print List of Missing Sheets". `now` gives the date and time of a heading
// as "MM-DD-YYYY -- HH:MM:SS" (the clock when empty); `missing` tells which
// teams are listed (the prelim sheets' rule when empty).
void PrintMissingSheets(Tournament& t, Printer& p, const std::function<std::string()>& now = {},
                        const std::function<bool(int)>& missing = {});

// The heading of a sheet page: the tournament name centred at 24 points,
// the title centred at 18 points and an empty line.
void PrintSheetHeading(Tournament& t, Printer& p, const std::string& title);

// The 41 lines of the instructions page, built from the five numbers (the
// trimmed boxes of categories 1-4 and of the strikes).
std::vector<std::string> SheetInstructionLines(const std::array<std::string, 5>& numbers);
void PrintSheetInstructions(Printer& p, const std::array<std::string, 5>& numbers);
// The five numbers a screen prints: boxes 0-3 and its strike box.
std::array<std::string, 5> InstructionNumbers(const std::array<std::string, 9>& ratings, bool sixScreen);

}  // namespace kalv
