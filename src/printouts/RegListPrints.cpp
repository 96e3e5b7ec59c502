/*
 * Prints the lists of schools, contestants, judges and rooms, and writes text copies of some of
 * them. Most lists take the same path: entries become keys in SortList1 with their number at the
 * end, the keys are sorted and counted for the title in ScratchTexts[4], and are then turned back
 * into names or table rows. Names flow down columns through ColumnFlow, while the judge and room
 * grids are drawn by RuledGrid. Titles are set before the first page header is printed, and the
 * document is left open for the caller to end.
 */
#include "printouts/RegListPrints.h"

#include <cmath>

#include "data/Codec.h"
#include "data/JudgedDebates.h"
#include "data/PageHeaders.h"
#include "data/QuadsModel.h"
#include "data/Records.h"
#include "printouts/RegPrintShared.h"

namespace kalv {

namespace {

// The name of a list key: its first 24 characters, trimmed.
std::string keyName(const std::string& key) { return Trim(key.substr(0, std::min<std::size_t>(24, key.size()))); }
// Takes the last three characters, where the keys carry their number; a shorter key is returned
// whole.
std::string keyNumberText(const std::string& key) { return key.size() >= 3 ? key.substr(key.size() - 3) : key; }

// A page header in the list font: Times New Roman, not bold, at `size`.
void listPageStart(Tournament& t, Printer& p, double size) {
  PrintPageHeader(t, p);
  p.setFontSize(size);
  p.setFontBold(false);
}

// A names list (schools, judges, rooms): one page header and title, the
// size and columns by the number of entries, lines flowing down the columns.
void printNamesList(Tournament& t, Printer& p, const std::vector<std::string>& lines) {
  const NameListLayout layout = NameListLayoutFor(static_cast<int>(lines.size()));
  listPageStart(t, p, 12);
  // The first page starts at 12 points and later ones at the layout's size, so the size is set
  // again here to give the lines the same size on each page.
  p.setFontSize(layout.size);
  ColumnFlow flow(p, NameColumnXs(p.width(), layout.columns), [&] { listPageStart(t, p, layout.size); });
  for (const auto& line : lines) flow.print(line);
}

// ---- Contestants ----

struct ListedTeam {
  int team;
  std::string entry;  // trimmed name and speakers' part
  TeamSpeakerNames names;
};

// Gathers the teams in number order, which is also the order of the lists when the caller does not
// sort. Division 0 takes the teams of all divisions; teams with scheduling stopped or without a
// listed name are left out.
std::vector<ListedTeam> listTeams(const Tournament& t, int division, bool threeSpeakerStyle) {
  std::vector<ListedTeam> teams;
  for (int team = 1; team <= kMaxEntity; ++team) {
    if (division != 0 && t.TeamDivision[team] != division) continue;
    if (t.StopScheduling[team] == 1 || !IsListedName(t.TeamName[team])) continue;
    ListedTeam lt{team, {}, ReadTeamSpeakerNames(t, team)};
    std::string third = Trim(t.Speaker3Name[team]);
    // The third speaker is kept for the three-speaker style, or when the first division has three
    // persons; otherwise the name is dropped even if one is stored.
    if (!threeSpeakerStyle && !FirstDivisionHasThreePersons(t)) third.clear();
    lt.entry =
        Trim(t.TeamName[team]) + SpeakersPart(lt.names.first, lt.names.second, third, threeSpeakerStyle ? " / " : "/");
    teams.push_back(std::move(lt));
  }
  return teams;
}

// Decides by one character of the tournament lines whether speakers are joined with " / " and the
// third one is shown.
bool threeSpeakerFormat(const Tournament& t) { return Col(t.TournLines[8], 4) == 'P'; }

// With several divisions, division 2 named "Novice" in TournLines[5] gives "Contestants Entered in
// Division Two: Novice", and the tab room layout adds the count, as in " (48)". With a single
// division the title names none.
std::string contestantTitle(const Tournament& t, const ContestantListOptions& o, int count) {
  static const char* const kWords[] = {"One", "Two", "Three", "Four"};
  std::string title = "Contestants Entered";
  if (t.DivisionCount > 1) {
    if (o.division < 1 || o.division > kMaxDivision) {
      title += " in All Divisions";
    } else {
      // The word table has four entries, so this index holds only while kMaxDivision is not above
      // 4.
      title += std::string(" in Division ") + kWords[o.division - 1];
      const std::string name = Trim(t.TournLines[3 + o.division]);
      if (!name.empty()) title += ": " + name;
    }
  }
  if (o.layout == kTabRoomLayout) title += " (" + CStr(count) + ")";
  return title;
}

// ---- Ruled grids (judges and rooms) ----

struct GridShape {
  int units;                        // the width unit is (W - 2 margins) / units
  int firstEdge;                    // the label column ends this many units from the left edge
  std::vector<std::string> titles;  // one per cell column
  double fitShare;                  // the share of the height kept free below a row
  bool breakBeforeRow;              // a row that does not fit goes to the next page
  // Counted from 0 over the cells, without the label; -1 prints all cells in 9 points.
  int smallCell = -1;               // the cell printed in 6 points
};

struct GridRow {
  std::string label;
  std::vector<std::string> cells;
};

// Draws a table page by page. Horizontal rules are drawn as the rows are printed, but the vertical
// ones wait for closePage, since their length is known only when the last row of the page is done.
// heading starts each page by resetting the geometry, the top and the row count; printRow moves
// bottom_ down.
class RuledGrid {
 public:
  RuledGrid(Tournament& t, Printer& p, const GridShape& shape, const QDateTime& now)
      : t_(t), p_(p), shape_(shape), now_(now) {}

  void print(const std::vector<GridRow>& rows) {
    heading();
    for (std::size_t i = 0; i < rows.size(); ++i) {
      const GridRow& row = rows[i];
      p_.setCurrentX(1.5 * mX_);
      p_.setFontSize(9);
      // Measured at the row's start: on a page 1000 high with a text height of 12 and a share of
      // 0.09, a row fits while it starts above 898.
      const bool fits = p_.currentY() + p_.textHeight(row.label) + shape_.fitShare * H_ < H_;
      // The test on rowsOnPage_ lets a row print on a fresh page even if it does not fit, instead
      // of leaving a page with only a heading.
      if (!fits && shape_.breakBeforeRow && rowsOnPage_ > 0) {
        closePage();
        p_.newPage();
        heading();
        p_.setFontSize(9);
      }
      printRow(row);
      // The row that crossed the limit stays; the next one starts a page.
      if (!fits && !shape_.breakBeforeRow && i + 1 < rows.size()) {
        closePage();
        p_.newPage();
        heading();
      }
    }
    closePage();
  }

 private:
  // Cell k lies between edges_[k + 1] and edges_[k + 2]. For W = 1000, a margin of 20 and 30
  // units, one unit is 32; with firstEdge 8 the label column ends at 256 and the first cell at
  // 288.
  void geometry() {
    W_ = Rnd(p_.width());
    H_ = Rnd(p_.height());
    mX_ = Rnd(0.02 * W_);
    mY_ = Rnd(0.02 * H_);
    const double u = Rnd((W_ - 2 * mX_) / shape_.units);
    const std::size_t cells = shape_.titles.size();
    edges_.assign(cells + 2, 0);
    edges_[0] = mX_;
    edges_[1] = shape_.firstEdge * u;
    for (std::size_t k = 2; k <= cells; ++k) edges_[k] = edges_[k - 1] + u;
    // The last edge is pinned to the right margin, so the last column takes up whatever the
    // rounding of the unit leaves over.
    edges_[cells + 1] = W_ - mX_;
  }

  void heading() {
    geometry();
    PrintPageHeader(t_, p_);
    top_ = Rnd(p_.currentY());
    // The position is held to the 16-bit range before the cast, as printer coordinates can be
    // larger.
    t_.PlacementMode = static_cast<Int>(std::clamp(top_, -32768.0, 32767.0));
    rowsOnPage_ = 0;
    p_.setFontSize(9);
    rule(p_.currentY());
    p_.setCurrentY(p_.currentY() + 0.2 * mY_);
    // The top of the title line. The date and the column titles are all placed from it, whatever
    // size they are printed in.
    const double band = Rnd(p_.currentY());
    p_.setFontSize(8);
    p_.moveTo(1.5 * mX_, band + 0.1 * mY_);
    p_.printInline("Date: " + RegDateText(now_) + Spaces(5) + "Time: " + RegTimeText(now_));
    p_.setFontSize(6);
    for (std::size_t k = 0; k < shape_.titles.size(); ++k) {
      p_.moveTo(edges_[k + 1] + 0.1 * mX_, band + 0.1 * mY_);
      p_.printInline(shape_.titles[k]);
    }
    // Going back to the top of the band and ending the line in 9 points makes the heading equally
    // high whatever the smaller texts above did to the cursor.
    p_.moveTo(0, band);
    p_.setFontSize(9);
    p_.printLine();
    rule(p_.currentY());
    p_.setCurrentY(p_.currentY() + 0.2 * mY_);
  }

  void printRow(const GridRow& row) {
    p_.setFontSize(9);
    const double r = Rnd(p_.currentY());
    p_.moveTo(1.5 * mX_, p_.currentY());
    p_.printInline(row.label);
    // The second condition keeps the edge index in bounds if a row has more cells than there are
    // titles.
    for (std::size_t k = 0; k < row.cells.size() && k + 1 < edges_.size(); ++k) {
      p_.setFontSize(static_cast<int>(k) == shape_.smallCell ? 6 : 9);
      p_.moveTo(edges_[k + 1] + 0.3 * mX_, r + 0.1 * mY_);
      p_.printInline(row.cells[k]);
    }
    // The line is ended in 9 points from the row's start, so a last cell in 6 points cannot make
    // the row lower.
    p_.setFontSize(9);
    p_.moveTo(0, r + 0.1 * mY_);
    p_.printLine();
    p_.setCurrentY(p_.currentY() + 0.2 * mY_);
    // Taken before the gap below the rule is added, so that the column rules end exactly on the
    // row rule.
    bottom_ = Rnd(p_.currentY());
    rule(bottom_);
    p_.setCurrentY(p_.currentY() + 0.2 * mY_);
    ++rowsOnPage_;
  }

  // Restores the height the cursor had, so a rule does not shift the text after it. The cursor's x
  // becomes 0, and callers set their own before printing.
  void rule(double y) {
    const double keepY = p_.currentY();
    p_.line(mX_, y, W_ - mX_, y);
    p_.moveTo(0, keepY);
  }

  // The column rules of a page, from the grid's top to its last row rule;
  // a page without rows has none.
  void closePage() {
    if (rowsOnPage_ == 0) return;
    const double keepY = p_.currentY();
    for (double x : edges_) p_.line(x, top_, x, bottom_);
    p_.moveTo(0, keepY);
    // Makes a second call for the same page do nothing.
    rowsOnPage_ = 0;
  }

  Tournament& t_;
  Printer& p_;
  // Held by reference, so the shape has to outlive the grid.
  const GridShape& shape_;
  QDateTime now_;
  double W_ = 0, H_ = 0, mX_ = 0, mY_ = 0, top_ = 0, bottom_ = 0;
  std::vector<double> edges_;
  int rowsOnPage_ = 0;
};

// Adds up what JudgesIn counts for the judge in each round up to LastOwnRound, looking at no more
// ballot slots than the table has.
int judgeRoundsJudged(const Tournament& t, int judge) {
  int rounds = 0;
  const int ballotSlots = std::clamp<int>(t.PrelimJudges, 0, kMaxSlot);
  for (int r = 1; r <= LastOwnRound(t); ++r) rounds += JudgesIn(t, judge, r, ballotSlots);
  return rounds;
}

// The sorted keys of the listed entries of a name table (judges or rooms)
// in SortList1, and the page title with their count.
void buildNameKeys(Tournament& t, const EntityTable<std::string>& names, const std::string& what) {
  UsePlainPageHeader(t);
  t.SortList1.clear();
  // The 24 blanks keep the number out of the part that keyName cuts off: "Smith" is followed by 24
  // blanks and then the number, so the first 24 characters hold only the name and blanks. Entries
  // with equal names are ordered by number.
  for (int n = 1; n <= kMaxEntity; ++n)
    if (IsListedName(names[n])) t.SortList1.add(Trim(names[n]) + Spaces(24) + R3(n));
  t.SortList1.sortAscending();
  t.ScratchTexts[4] = what + " Entered (" + CStr(t.SortList1.count) + ")";
}

// The names list of the keys in SortList1: each number before its name.
void printNumberedNames(Tournament& t, Printer& p) {
  t.SelectedIndex = kTabRoomLayout;
  p.setOrientation(Orientation::Portrait);
  std::vector<std::string> lines;
  for (int i = 1; i <= t.SortList1.count; ++i) {
    const std::string name = keyName(t.SortList1[i]);
    if (!name.empty()) lines.push_back(keyNumberText(t.SortList1[i]) + " " + name);
  }
  printNamesList(t, p, lines);
}

}  // namespace

void PrintSchoolList(Tournament& t, Printer& p, int layout) {
  UsePlainPageHeader(t);
  t.SelectedIndex = static_cast<Int>(layout);
  SortList& list = t.SortList1;
  list.clear();
  // Schools are numbered 401 to 800 but stored from index 1, so each table access subtracts 400.
  // The key keeps the full number.
  for (int s = 401; s <= 800; ++s)
    if (IsListedName(t.SchoolName[s - 400])) list.add(Trim(t.SchoolName[s - 400]) + Spaces(24) + R3(s));
  list.sortAscending();
  const bool tab = layout == kTabRoomLayout;
  t.ScratchTexts[4] = "Schools in Attendance" + (tab ? " (" + CStr(list.count) + ")" : std::string());
  p.setOrientation(Orientation::Portrait);

  std::vector<std::string> lines, fileLines;
  for (int i = 1; i <= list.count; ++i) {
    const std::string name = keyName(list[i]);
    // The plain layout prints names alone and collects nothing for the text copy.
    if (!tab) {
      lines.push_back(name);
      continue;
    }
    const int school = list.itemNumber(i);
    // CurrentSchool is left at the last school listed.
    t.CurrentSchool = static_cast<Int>(school);
    const std::string region = Str(t.SchoolRegion[school - 400]) + " ";
    lines.push_back(R3(school) + " " + region + name);
    fileLines.push_back(Left(name, 24) + region);
  }
  printNamesList(t, p, lines);
  // A run whose printer could not be opened leaves no text copy either.
  if (tab && !p.failed()) WriteListTextCopy(t.dataPath(kSchoolCodesFileName), fileLines);
}

void PrintContestantList(Tournament& t, Printer& p, const ContestantListOptions& o) {
  UsePlainPageHeader(t);
  t.SelectedIndex = static_cast<Int>(o.layout);
  const bool three = threeSpeakerFormat(t);
  const std::vector<ListedTeam> teams = listTeams(t, o.division, three);
  std::vector<std::string> fileLines;
  SortList& list = t.SortList1;
  list.clear();
  // The text copy is filled before the keys are sorted, so it stays in number order even when the
  // printed list is alphabetical.
  for (const auto& lt : teams) {
    fileLines.push_back(Left(lt.names.storedName, 24) + "  " + Left(lt.names.first, 25) + Left(lt.names.second, 25));
    // The entry may hold a name and several speakers, so it is padded with 90 blanks here, and the
    // same 90 are used below to cut the number off.
    list.add(lt.entry + Spaces(90) + R3(lt.team));
  }
  if (!o.numberOrder) list.sortAscending();
  const int n = list.count;
  t.ScratchTexts[4] = contestantTitle(t, o, n);
  p.setOrientation(Orientation::Portrait);

  const double W = p.width();
  PrintPageHeader(t, p);
  p.setFontBold(false);
  // startPage needs the flow, and the flow needs startPage to be constructed. The lambda therefore
  // captures this pointer by reference, and it is set right after construction; startPage must not
  // run before that.
  ColumnFlow* flowPtr = nullptr;
  std::vector<double> xs;
  double size;
  std::function<void()> startPage;
  // Up to 40 entries stand in one column, at 20 % of the width on the first page and at 10 % on
  // later ones. Longer lists use two columns, which start at 20 and 530 on a page 1000 wide.
  if (n <= 40) {
    size = three ? 10 : 12;
    xs = {Rnd(0.2 * W)};
    startPage = [&] {
      listPageStart(t, p, 12);
      flowPtr->setColumns({Rnd(0.1 * W)});
    };
  } else {
    size = 10;
    xs = {Rnd(0.01 * W) + 0.01 * W, Rnd(0.52 * W) + 0.01 * W};
    startPage = [&] { listPageStart(t, p, 10); };
  }
  p.setFontSize(size);
  ColumnFlow flow(p, xs, startPage);
  flowPtr = &flow;
  for (int i = 1; i <= n; ++i) {
    const std::string& key = list[i];
    // The blanks in each key make it longer than 3 characters, so the subtraction cannot wrap
    // around.
    std::string line = Trim(key.substr(0, std::min<std::size_t>(90, key.size() - 3)));
    if (o.layout == kTabRoomLayout) line = keyNumberText(key) + " " + line;
    flow.print(line);
  }
  if (!p.failed()) WriteListTextCopy(t.dataPath("TextContestants"), fileLines);
}

// Writes the teams straight to a file without a printer, under the same file name as the copy made
// by PrintContestantList. The region comes first in each key, so the sorted file is grouped by
// region, and the keys themselves are the lines written.
void WriteDistrictTeamFile(Tournament& t, const ContestantListOptions& o) {
  const std::vector<ListedTeam> teams = listTeams(t, o.division, false);
  SortList& list = t.SortList1;
  list.clear();
  for (const auto& lt : teams) {
    const int school = t.TeamSchool[lt.team];
    // A team without a valid school number gets an empty region instead of a table access out of
    // range.
    const std::string region = IsSchoolNumber(school) ? CStr(t.SchoolRegion[school - 400]) : std::string();
    list.add(Left(region, 3) + lt.entry);
  }
  if (!o.numberOrder) list.sortAscending();
  std::vector<std::string> lines;
  for (int i = 1; i <= list.count; ++i) lines.push_back(list[i]);
  WriteListTextCopy(t.dataPath("TextContestants"), lines);
}

void PrintJudgeNames(Tournament& t, Printer& p) {
  buildNameKeys(t, t.JudgeName, "Judges");
  printNumberedNames(t, p);
}

void PrintJudgeColumns(Tournament& t, Printer& p) {
  UsePlainPageHeader(t);
  t.SelectedIndex = kTabRoomLayout;
  SortList* groups[] = {&t.SortList1, &t.SortList2};
  for (SortList* g : groups) g->clear();
  for (int j = 1; j <= kMaxEntity; ++j) {
    if (!IsListedName(t.JudgeName[j])) continue;
    const int column = t.JudgeColumn[j];
    // Judges whose column is neither 1 nor 2 are left out of both groups and of the counts in the
    // title.
    if (column == 1 || column == 2) groups[column - 1]->add(Trim(t.JudgeName[j]) + Spaces(24) + R3(j));
  }
  for (SortList* g : groups) g->sortAscending();
  t.ScratchTexts[4] =
      "Column One  (" + CStr(t.SortList1.count) + ")" + Spaces(10) + "Column Two  (" + CStr(t.SortList2.count) + ")";
  p.setOrientation(Orientation::Portrait);
  const double W = p.width();
  listPageStart(t, p, 12);
  p.setFontSize(9);
  const double top = p.currentY();
  // The first group has its three sub-columns in the left half of the page, the second from 55 %
  // of the width onward.
  const std::vector<double> xs[] = {{0.003 * W, 0.167 * W, 0.333 * W}, {0.55 * W, 0.70 * W, 0.85 * W}};
  // A group longer than its three sub-columns goes on over a new page; the
  // second group then starts at the top of the page the first ended on.
  double groupTop = top;
  for (int g = 0; g < 2; ++g) {
    p.setCurrentY(groupTop);
    // Each group has a flow of its own, so the second starts in its own first sub-column whatever
    // the first has filled.
    ColumnFlow flow(p, xs[g], [&] { listPageStart(t, p, 9); });
    for (int i = 1; i <= groups[g]->count; ++i) {
      const std::string name = keyName((*groups[g])[i]);
      if (!name.empty()) flow.print(name);
    }
    groupTop = flow.top();
  }
}

void PrintJudgeGrid(Tournament& t, Printer& p, const QDateTime& now) {
  buildNameKeys(t, t.JudgeName, "Judges");
  p.setOrientation(Orientation::Portrait);
  p.setCopies(1);
  // Cells 0 to 2 are these three titles and 3 to 10 the rounds, which makes 11 the "Div" cell; it
  // can list several divisions and so gets the small font. Inserting a title before it moves that
  // index, and each added title takes up one more of the 33 units.
  GridShape shape{33, 10, {"Rate", "Geog", "Col"}, 0.09, true, 11};
  for (int r = 1; r <= 8; ++r) shape.titles.push_back("Rd " + CStr(r));
  shape.titles.push_back("Div");
  for (int b = 1; b <= kMaxBlock; ++b) shape.titles.push_back("E " + CStr(b));
  for (const char* title : {"Schd", "Xtra", "Hire", "ToDo", "Done"}) shape.titles.push_back(title);

  std::vector<GridRow> rows;
  std::vector<std::string> fileLines;
  for (int i = 1; i <= t.SortList1.count; ++i) {
    const int j = t.SortList1.itemNumber(i);
    if (j < 1 || j > kMaxEntity || Trim(t.JudgeName[j]).empty()) continue;
    t.CurrentJudge = static_cast<Int>(j);
    const int school = t.JudgeSchool[j];
    t.CurrentSchool = static_cast<Int>(school);
    const bool withSchool = IsSchoolNumber(school) && !Trim(t.SchoolName[school - 400]).empty();
    GridRow row;
    row.label = CStr(j) + " " + Trim(t.JudgeName[j]);
    if (withSchool) row.label += " (" + Trim(t.SchoolName[school - 400]) + ")";
    // A long label is cut to 39 characters, the last one a bracket that closes the shortened
    // school name: a label of 45 keeps its first 38.
    if (row.label.size() > 39) row.label = row.label.substr(0, 38) + ")";
    fileLines.push_back(Left(Trim(t.JudgeName[j]), 17) + (withSchool ? t.SchoolName[school - 400] : std::string()));

    // The cells go by position, so they have to be added in the order of the titles above.
    auto& c = row.cells;
    c.push_back(JudgeRatingLetter(t.JudgeRating[j]));
    c.push_back(D1(t.JudgeRegion[j]));
    c.push_back(t.JudgeColumn[j] == 2 ? "2" : "");
    for (int r = 1; r <= 8; ++r) c.push_back(t.PrelimAvailability(j, r) == 1 ? "A" : "");
    std::string divisions;
    // Stays true only if there is at least one division and the judge may judge each of them. With
    // three divisions, eligibility for 1 and 3 gives "1 3 ", and for all three "ALL".
    bool all = t.DivisionCount >= 1;
    for (int d = 1; d <= std::min<int>(t.DivisionCount, kMaxDivision); ++d) {
      if (t.DivisionEligibility(j, d) == 1) divisions += CStr(d) + " ";
      else all = false;
    }
    c.push_back(all ? "ALL" : divisions);
    for (int b = 1; b <= kMaxBlock; ++b) c.push_back(t.ElimAvailability(j, b) == 1 ? "A" : "");
    c.push_back(t.JudgeStop[j] == 1 ? "N" : "");
    const int committed = t.JudgeCommitment(j, 1), hired = t.JudgeCommitment(j, 2);
    c.push_back(hired > 0 ? D1(hired) : "");
    // Either a hired commitment or an entry in JudgeHired is enough for the "Y".
    c.push_back(hired > 0 || t.JudgeHired[j] > 0 ? "Y" : "");
    // The rounds owed are both commitments together: 4 and 2 give 6, next to the number already
    // judged.
    c.push_back(D1(committed + hired));
    c.push_back(D1(judgeRoundsJudged(t, j)));
    rows.push_back(std::move(row));
  }
  t.ScratchTexts[3] = rows.empty() ? std::string() : rows.back().label;
  RuledGrid(t, p, shape, now).print(rows);
  if (!p.failed()) WriteListTextCopy(t.dataPath("TextJudges"), fileLines);
}

void PrintRoomNames(Tournament& t, Printer& p) {
  buildNameKeys(t, t.RoomName, "Rooms");
  printNumberedNames(t, p);
}

void PrintRoomGrid(Tournament& t, Printer& p, const QDateTime& now) {
  buildNameKeys(t, t.RoomName, "Rooms");
  p.setOrientation(Orientation::Portrait);
  p.setCopies(1);
  // Unlike in the judge grid, a row that crosses the limit stays on its page and the break follows
  // it, which goes with the smaller share of 0.06. No cell uses the small font.
  GridShape shape{30, 8, {"Bldg", "Access"}, 0.06, false};
  for (int d = 1; d <= kMaxDivision; ++d) shape.titles.push_back("Div " + CStr(d));
  for (int r = 1; r <= kMaxRound; ++r) shape.titles.push_back("Rd " + CStr(r));
  for (int b = 1; b <= kMaxBlock; ++b) shape.titles.push_back("E " + CStr(b));
  shape.titles.push_back("Sched");

  std::vector<GridRow> rows;
  for (int i = 1; i <= t.SortList1.count; ++i) {
    const int room = t.SortList1.itemNumber(i);
    if (room < 1 || room > kMaxEntity) continue;
    t.CurrentRoom = static_cast<Int>(room);
    GridRow row;
    row.label = CStr(room) + " " + Trim(t.RoomName[room]);
    auto& c = row.cells;
    c.push_back(t.RoomBuilding[room] > 0 ? D1(t.RoomBuilding[room]) : "");
    const int access = t.RoomAccess[room];
    // Access codes 1, 2 and 3 print as G, M and P; other values leave the cell empty.
    c.push_back(access == 1 ? "G" : access == 2 ? "M" : access == 3 ? "P" : "");
    for (int d = 1; d <= kMaxDivision; ++d) c.push_back(t.RoomDivisions(room, d) == 1 ? "Y" : "");
    for (int r = 1; r <= kMaxRound; ++r) c.push_back(t.RoomPrelimAvailability(room, r) == 1 ? "Y" : "");
    for (int b = 1; b <= kMaxBlock; ++b) c.push_back(t.RoomElimAvailability(room, b) == 1 ? "Y" : "");
    c.push_back(t.RoomStop[room] == 1 ? "N" : "");
    rows.push_back(std::move(row));
  }
  RuledGrid(t, p, shape, now).print(rows);
}

}  // namespace kalv
