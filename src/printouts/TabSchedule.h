#pragma once
// The tab room's working copy of a round: the rows in the order chosen
// ("Wins", "Aff Team", "Rooms", "Judge"), the one- and two-judge page and
// the three-judge panel page with its preference marks (the same pages serve
// the NDT pref check), and the two short printouts of the tab room screen:
// the pull-up check and the building list.

#include <array>
#include <string>

#include "data/Tournament.h"
#include "data/print/Printer.h"

namespace kalv {

enum class TabArrange { Wins = 0, AffTeam = 1, Rooms = 2, Judge = 3 };

struct TabScheduleOptions {
  TabArrange arrange = TabArrange::Wins;
  bool numbers = false;        // "Numbers (tab room)"
  bool records = true;         // "Win/Loss Records"
  bool geography = true;       // "Geography Checker"
  bool ratings = true;         // "Judge Ratings"
  bool abbreviations = false;  // "Team Abbreviations"
  bool asterisk = false;       // "Asterisk winning team"
  bool reduce = false;         // "Reduce Font Size"
  bool prefCheck = false;      // the NDT pref check (ModeCode 1)
};

// Runs the standings through the previous round (from round 2 on) and
// builds the rows of CurrentDivision and CurrentRound in SortList1, sorted.
void BuildTabScheduleList(Tournament& t, TabArrange arrange);

// Copies as typed: not a number or below 1 gives 1; above 50 gives 50.
int TabScheduleCopies(const std::string& typed);

// Prints the copies of the rows built, in one document, and ends it.
void PrintTabSchedule(Tournament& t, Printer& p, const TabScheduleOptions& o, int copies);

// One copy of each page layout.
void PrintTabScheduleRows(Tournament& t, Printer& p, const TabScheduleOptions& o);
void PrintTabSchedulePanelRows(Tournament& t, Printer& p, const TabScheduleOptions& o);

// Recomputes the pull-up flags of CurrentDivision through CurrentRound and
// prints the teams pulled up; ends the document.
void PrintPullUpCheck(Tournament& t, Printer& p);

// The building names of the six boxes, buildings 1-6.
using BuildingNames = std::array<std::string, 6>;
// The teams of CurrentDivision alphabetically with the building of their
// room in CurrentRound; ends the document.
void PrintBuildingList(Tournament& t, Printer& p, const BuildingNames& names);

}  // namespace kalv
