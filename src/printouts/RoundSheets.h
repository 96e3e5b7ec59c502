#pragma once
// Small pieces the round printouts share: rounding to whole twips, texts
// printed at a column of the current line, the names of a round's tables
// read safely, and the keys of the schedule lists.

#include <cmath>
#include <string>

#include "data/Codec.h"
#include "data/Tournament.h"
#include "data/print/Printer.h"
#include "data/EntityRanges.h"
#include "entry/EntryCommon.h"

namespace kalv::sheets {

// A name of a 0-400 table trimmed; an out-of-range number reads as entry 0 (blank).
inline std::string NameOf(const EntityTable<std::string>& names, int n) {
  return IsEntity(n) ? Trim(names[n]) : std::string();
}

// The text at column x of the current line; the position stays on the line.
inline void At(Printer& p, double x, const std::string& text) {
  p.setCurrentX(x);
  p.printInline(text);
}
// Ends the current line.
inline void EndLine(Printer& p) { p.printLine(); }
inline void BlankLine(Printer& p, double points) {
  p.setFontSize(points);
  p.printLine();
}

// The team named by the last three characters of a list entry; 0 for an
// empty entry (its first 24 characters blank), an index past the list's end
// or a number outside 1-400.
int EntryTeam(const SortList& list, int i);

// A schedule list key: prefix, trimmed team name, 24 blanks, team number in 3.
inline std::string ScheduleKey(const std::string& prefix, const Tournament& t, int team) {
  return prefix + Trim(t.TeamName[team]) + Spaces(24) + R3(team);
}

// A team of the division that the schedule lists may name: a name that is
// neither empty nor "0".
inline bool NamedTeam(const Tournament& t, int team) {
  const std::string n = Trim(t.TeamName[team]);
  return !n.empty() && n != "0";
}

inline bool InDivision(const Tournament& t, int team, int division) { return t.TeamDivision[team] == division; }

// Whether division d (1-4) is flighted.
inline bool Flighted(const Tournament& t, int d) {
  return d >= 1 && d <= kMaxDivision && t.DivisionSettings(d, 6) == 1;
}

// The opponent column of the schedules: the opponent's trimmed name, or
// "BYE" when the team has no debate and a bye; blank where the other team of
// its debate is gone (a contestant deleted since).
std::string OpponentText(const Tournament& t, int team, int round);

// The trimmed division name of TOURN.DAT line 3 + d (blank outside 1-4).
// The digit of a school's region for the geography checks: the last digit of
// the region of the team's school, or " 0" when the team has no school.
std::string TeamRegionDigit(const Tournament& t, int team);

// Whether the current division flips a coin for sides.
inline bool FlipsForSides(const Tournament& t) {
  const int d = t.CurrentDivision;
  return d >= 0 && d <= 5 && t.FlipCoin[d] != 0;
}

}  // namespace kalv::sheets
