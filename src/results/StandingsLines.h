#pragma once
// What the standings printouts, the export and the on-screen display share:
// the tie-break headings, the value picture, the team and speaker texts, the
// column grid, the team at a rank and the elimination fill rules.

#include <string>

#include "data/ElimLevels.h"
#include "data/Tournament.h"
#include "data/print/Printer.h"

namespace kalv::results {

// The heading of a team tie-break letter ("WINS", "H/L", ...; "" for any
// letter outside the table). The speaker headings have no "MARG".
std::string TeamHeading(char letter);
std::string SpeakerHeading(char letter);

// A value in the printouts' pictures: "###" when whole, "###.##" otherwise.
// Zero is empty, no zero before the point, at most two decimals, no trailing
// zeros; a value that rounds to a whole number keeps a bare point (2.999: "3.").
std::string PictureText(float v);
// The leading number of a display text, held in single precision.
float ValueOf(const std::string& text);

// The number typed in a limit box: its leading number rounded to a whole
// number (0 for none), kept within 16 bits.
int LimitOf(const std::string& text);
// Whether the box holds exactly "0" (trimmed): the printout is skipped.
bool LimitIsZero(const std::string& text);

// The ranked teams of the last standings run and the team at a rank (0 past
// the last rank or outside the table).
int RankedTeams(const Tournament& t);
int TeamAtRank(const Tournament& t, int rank);
int LossesOf(const Tournament& t, int team);

// The speaker names of a team's TEAM.DAT record (columns 33-56 and 57-80),
// trimmed; blank for a team outside 1-400.
struct SpeakerNames {
  std::string first, second;
};
SpeakerNames ReadSpeakerNames(const Tournament& t, int team);
// Whether third speakers are listed: column 7 of TOURN line 9 reads 3, or the
// format is "P".
bool ThirdSpeakersListed(const Tournament& t);
// The speaker text of a team: " (S1 & S2)", " (S1 / S2 / S3)", " (S1)" or "".
std::string TeamSpeakerText(const Tournament& t, int team, bool formulaSafe = false);
// " -- " and the school's name when the team's school is 401-800 and named.
std::string SchoolSuffix(const Tournament& t, int team);
// The trimmed name of a team's school, "" when none.
std::string SchoolOf(const Tournament& t, int team);
// The team line: number, ". ", name, speaker text, school suffix (when
// `schools`), cut to `cut` characters (0: not cut).
std::string TeamLine(const Tournament& t, int team, int number, bool schools, std::size_t cut,
                     bool formulaSafe = false);
// With formulaSafe every name (team, speaker, school) that begins with "=",
// "+", "-" or "@" gets an apostrophe before it: a spreadsheet then shows it
// as text instead of running it.
std::string FormulaSafe(const std::string& name);
// A field of a file for spreadsheets: in quotes with inner quotes doubled,
// so that no separator inside it splits it.
std::string QuotedField(const std::string& field);
// A name field of such a file: FormulaSafe and quoted.
std::string SpreadsheetName(const std::string& name);

// The team tie-break letters (TOURN line 12 columns 1-8) and the speaker
// ones (columns 9-16), as stored.
std::string TeamTieLetters(const Tournament& t);
std::string SpeakerTieLetters(const Tournament& t);

// The column grid of the team printouts: x0 = 0.04 W, unit = 0.92 W / 14,
// column i (1-8) at x0 + (6 + i) unit.
struct ColumnGrid {
  double x0 = 0, unit = 0, first = 0;
  double column(int i) const { return first + (i - 1) * unit; }
};
ColumnGrid TeamGrid(const Printer& p);
// The speaker grid: 8 columns from x0 + 6 unit (unit W/14), fewer from x0 + 7 unit (unit W/12).
ColumnGrid SpeakerGrid(const Printer& p, int columns);

// Prints the headings of columns 1..columns at the grid, ends the line and
// adds an empty one.
void PrintHeadingLine(Printer& p, const ColumnGrid& g, const std::string& letters, int columns, bool speaker);

// The page-break test of the standings printouts: whether a line of `text`
// would come within 6 % of the foot of the page.
bool NeedsNewPage(const Printer& p, const std::string& text);
// Starts a page of the standings printouts: the page header titled `title`,
// then the body font at `size` points, not bold.
void StartStandingsPage(Tournament& t, Printer& p, const std::string& title, double size);

// The elimination level of a division's first elimination round (T 6, D 5,
// O 4, Q 3, S 2, F 1; 0 for any other letter) and the letter itself.

// The fill rules of the bracket: 0 fills every seed; 1 excludes losing
// records; 2 excludes records that are not winning; 3 clears no more than
// half the ranked teams.
bool FillRuleExcludes(const Tournament& t, int rule, int rank, int team);

// The "Thru Round?" default of the standings screens. Sets CurrentDivision
// to 1 when there is one division or it lies outside 1-4; then scans rounds
// 1-9 for the division's first-listed teams: CurrentRound becomes the last
// round with one, ThroughRound the last round in which one has first-ballot
// first-speaker points. With `firstTeamOnly` only the lowest-numbered such
// team of a round is looked at (dropped teams included); otherwise every
// team that is not dropped. Rounds left outside 1-9 become 1.
void ScanRounds(Tournament& t, bool firstTeamOnly);
// A "Thru Round?" choice: ThroughRound; CurrentRound, which the choice set,
// goes back to the round the scan gave.
void ThroughRoundChosen(Tournament& t, int round, Int scannedRound);

}  // namespace kalv::results
