#pragma once
// Helpers the registration printouts share: the speakers' part of an entry,
// the TEAM.DAT speaker names, the printed date and time, the text copies of
// the lists, the flowing name columns and the word wrap of short messages.

#include <QDateTime>
#include <functional>
#include <string>
#include <vector>

#include "data/EntityRanges.h"
#include "data/Tournament.h"
#include "data/print/Printer.h"

namespace kalv {

// Whether an entry is listed: its trimmed name is neither blank nor "0".
bool IsListedName(const std::string& name);

// The "Start At" and "End At" boxes of a numbered range: blank or 0 gives 1
// and `highest` (the highest number in use); both are kept within 1 and
// `highest`, and an end below the start pulls the start down to it.
void ReadNumberRange(int highest, const std::string& startText, const std::string& endText, int& first, int& last);

// Whether the first division is set for three persons a team (TOURN line 9
// column 7): third speakers show on the two-speaker printouts only then.
bool FirstDivisionHasThreePersons(const Tournament& t);

// The names of one team as TEAM.DAT holds them.
struct TeamSpeakerNames {
  std::string storedName;  // columns 1-24, as stored
  std::string first;       // columns 33-56, trimmed
  std::string second;      // columns 57-80, trimmed
};
// Reads the team's record of TEAM.DAT (team 1-400).
TeamSpeakerNames ReadTeamSpeakerNames(const Tournament& t, int team);

// The speakers' part of an entry: " (" first, second and third joined, ")".
// With a third speaker the three are joined by `separator`; otherwise two by
// " & ", or the first alone. A blank part gives an empty text.
std::string SpeakersPart(const std::string& first, const std::string& second, const std::string& third,
                         const std::string& separator = "/");

// A line width of n printer dots (at 300 dots an inch), in twips.
inline constexpr double PrinterDots(double n) { return n * 1440.0 / 300; }

// The printed date mm-dd-yyyy and time hh:mm:ss (24-hour clock).
std::string RegDateText(const QDateTime& when);
std::string RegTimeText(const QDateTime& when);

// Replaces a text copy in the data folder: each line ends with CR LF, the
// bytes are the data text as held. Throws FileError naming the file when it
// cannot be written; a failed write leaves the old file as it was.
void WriteListTextCopy(const std::string& path, const std::vector<std::string>& lines);

// Size and columns of the names lists (schools, judges, rooms) by the
// number of entries.
struct NameListLayout {
  double size;
  int columns;
};
NameListLayout NameListLayoutFor(int entries);

// Lines flowing down columns, then onto new pages. Each line is checked
// before it is printed: it fits when the current height plus its height plus
// 6 % of the page height does not exceed the page height. A line that does
// not fit goes to the top of the next column or, from the last column, to a
// new page that `startPage` prepares (header and font). A line that does not
// fit even at the top of a fresh page is printed there all the same, so the
// flow always moves on.
class ColumnFlow {
 public:
  ColumnFlow(Printer& p, std::vector<double> columnXs, std::function<void()> startPage);
  // Takes the current height, rounded, as the top of the columns; column 1.
  void restartColumns();
  // The columns' x positions from now on (a list whose later pages start
  // elsewhere than its first).
  void setColumns(std::vector<double> columnXs) { xs_ = std::move(columnXs); }
  void print(const std::string& line);
  int column() const { return column_ + 1; }
  // The top of the columns on the current page.
  double top() const { return top_; }

 private:
  bool fits(const std::string& line) const;
  Printer& p_;
  std::vector<double> xs_;
  std::function<void()> startPage_;
  double top_ = 0;
  std::size_t column_ = 0;
};

// The x positions of the names lists' columns: column c (0 first) starts
// at 3 % of the width plus its offset round(3 % of W + c W / n).
std::vector<double> NameColumnXs(double width, int columns);

// The page-header options the list printouts use: the tournament name
// alone, the page number from page 2 on, the usual sizes. Each run sets them
// instead of taking what another screen left.
void UsePlainPageHeader(Tournament& t);

// Cuts a line of text into pieces no wider than `width` in the printer's
// current font, breaking at blanks. A word wider than the width stands on a
// line of its own, and is cut where it is wider than `hardWidth` (the page),
// so that the wrap always ends.
std::vector<std::string> WrapToWidth(const Printer& p, const std::string& text, double width, double hardWidth);

}  // namespace kalv
