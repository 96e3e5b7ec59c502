/*
 * Prints two grids of judges against debates for the current elimination level and division: the
 * judges available now, and how judges would suit the possible debates of the next level. Both
 * reports build columns, rows and a page shape, then hand them to PrintElimGrid, which does all
 * the drawing. A cell holds a class 0-4 made from the two teams' ratings, where 0 prints nothing.
 * The first report reads SortList1, SortList6 and ElimJudgeColumn as they stand, so they must be
 * filled beforehand; the second works out its own figures and overwrites SortList7.
 */
#include "elims/ElimPanelAnalysis.h"

#include <vector>

#include "data/Codec.h"
#include "data/print/Printer.h"
#include "elims/ElimPanelEngine.h"

namespace kalv {

namespace {

// The heading of one column, a line for each team of the debate or pairing.
struct ElimGridColumn {
  std::string first, second;
};
// One judge's line. The codes need an entry for every column, because the printer indexes them
// without a check; a figure of 0 prints as blank.
struct ElimGridRow {
  std::string label;
  std::vector<int> codes;  // class 0-4 per column
  int figure = 0;
};
// What differs between the two reports. Boundary 0 is the left edge, boundary c the left edge of
// column c, and lastBound the right edge of the grid, against which the figure is set.
struct ElimGridShape {
  Orientation orientation;
  double headingSize;
  std::vector<double> bounds;  // b0, b1, ... b(last), fractions of the width
  int lastBound;               // index of the right-hand boundary
  bool available;              // the available list (else the prospective analysis)
};

// Indexed by class. The first letter belongs to the column's first team and the second to its
// second team: R for a rating of 1, N for a rating of 2.
const char* const kElimGridCodes[] = {"", "RR", "NN", "RN", "NR"};

// Builds a judge's label: its name and school, cut to 35 characters.
std::string ElimAnalysisLabel(const Tournament& t, int j) {
  std::string label = Trim(t.JudgeName[j]);
  const int school = t.JudgeSchool[j];
  // School numbers run from 401 to 800 while the names are indexed from 1, so school 401 reads
  // name 1. Any other number adds no school.
  if (school >= 401 && school <= 800) label += " (" + Trim(t.SchoolName[school - 400]) + ")";
  // The closing parenthesis is put back after the cut: a label of 40 characters keeps its first 34
  // and gains ")".
  if (label.size() > 34) label = label.substr(0, 34) + ")";
  return label;
}

void PrintElimGrid(Printer& p, const ElimGridShape& shape, const std::vector<ElimGridColumn>& cols,
                   const std::vector<ElimGridRow>& rows, int totalColumns) {
  const int n = static_cast<int>(cols.size());
  p.setOrientation(shape.orientation);
  // Measured after the orientation is set, as every position below is a fraction of the page's
  // width or height.
  const double w = p.width(), h = p.height();
  const double m = 0.005 * w, g = 0.008 * h, top = 0.08 * h;
  // The index is held at the last boundary, so a column number beyond the shape never reads past
  // the list.
  auto b = [&](int i) { return shape.bounds[static_cast<std::size_t>(std::min(i, shape.lastBound))] * w; };
  const double left = b(0), right = b(shape.lastBound);
  const int verticals = std::min(shape.available ? n + 2 : n + 1, shape.lastBound);
  // Draws the headings and leaves the current height at the first row. It runs again after each
  // page break, so every page carries them.
  auto startPage = [&] {
    p.setFont({"Arial", shape.headingSize});
    p.setCurrentY(top);
    p.line(left, top, right, top);
    p.setCurrentY(top);
    double y = top;
    for (int c = 1; c <= n; ++c) {
      p.moveTo(b(c) + 0.3 * m, y);
      p.printInline(CStr(c) + ". " + Trim(cols[static_cast<std::size_t>(c - 1)].first));
    }
    y += p.textHeight();
    for (int c = 1; c <= n; ++c) {
      p.moveTo(b(c) + 3 * m, y);
      p.printInline(Trim(cols[static_cast<std::size_t>(c - 1)].second));
    }
    p.setCurrentY(y + 2 * g);
  };
  // The vertical rules are drawn last, from the top line down to y, because the height of the grid
  // is known only when its page is full or the rows have ended.
  auto closeRules = [&](double y) {
    p.line(left, y, right, y);
    for (int i = 0; i <= verticals; ++i) p.line(b(i), top, b(i), y);
  };
  // Indexed by column from 1, with room for at least 8, since the available list asks for 8 totals
  // even when the level has fewer debates.
  std::vector<int> totals(static_cast<std::size_t>(std::max(n, 8)) + 1, 0);
  startPage();
  for (const ElimGridRow& row : rows) {
    double y = p.currentY();
    p.line(left, y, right, y);
    y += g;
    p.setFont({"Arial", 10});
    p.moveTo(left + m, y);
    p.printInline(row.label);
    for (int c = 1; c <= n; ++c) {
      const int code = row.codes[static_cast<std::size_t>(c - 1)];
      if (code < 1 || code > 4) continue;
      PrintFont f{"Arial", 10};
      // Only class 1 stands out in bold and counts in the column totals.
      if (code == 1) {
        f = {"Arial", 12, true};
        ++totals[static_cast<std::size_t>(c)];
      } else if ((code == 2 && !shape.available) || (code == 4 && shape.available)) {
        f.size = 8;
      }
      p.setFont(f);
      p.moveTo(b(c) + 3 * m, y);
      p.printInline(kElimGridCodes[code]);
      p.setFont({"Arial", 10});
    }
    const std::string figure = row.figure != 0 ? CStr(row.figure) : std::string();
    p.moveTo(right - 2 * m - p.textWidth(figure), y);
    p.printInline(figure);
    p.setCurrentY(y + p.textHeight());
    // Tested after a row is printed, so a row is never split. The totals are not reset here: they
    // run over all pages and are printed once, below the last row.
    if (p.currentY() > 0.95 * h) {
      closeRules(p.currentY());
      p.newPage();
      startPage();
    }
  }
  const double y = p.currentY();
  closeRules(y);
  for (int c = 1; c <= totalColumns; ++c) {
    p.moveTo(b(c) + 3 * m, y);
    p.printInline(CStr(totals[static_cast<std::size_t>(c)]));
  }
  p.endDoc();
}

// An empty place gives school 0, which the callers' tests for 401-800 never take for a judge's own
// school.
int ElimAnalysisSchool(const Tournament& t, int team) {
  return team >= 1 && team <= kMaxEntity ? t.TeamSchool[team] : 0;
}

}  // namespace

void PrintAvailableElimJudges(Tournament& t, Printer& p) {
  const int level = t.CurrentElimRound, div = t.CurrentDivision;
  // The portrait shape has room for eight debate columns, so a larger level shows only its first
  // eight.
  const int d = std::min(ElimDebateCount(level), 8);
  std::vector<ElimGridColumn> cols;
  for (int k = 1; k <= d; ++k) {
    const int t1 = t.ElimTeam(level, div, k, 1), t2 = t.ElimTeam(level, div, k, 2);
    cols.push_back(
        {t1 >= 1 && t1 <= kMaxEntity ? t.TeamCode[t1] : "", t2 >= 1 && t2 <= kMaxEntity ? t.TeamCode[t2] : ""});
  }
  std::vector<ElimGridRow> rows;
  // Rows follow the order of SortList1; the printer does not sort them.
  for (int i = 1; i <= t.SortList1.count; ++i) {
    const int j = ElimStackJudge(t, i);
    if (j == 0) continue;
    ElimGridRow row{ElimAnalysisLabel(t, j), std::vector<int>(static_cast<std::size_t>(d), 0), ValInt(t.SortList6[j])};
    if (Trim(row.label).empty()) continue;
    for (int k = 1; k <= d; ++k) {
      const int t1 = t.ElimTeam(level, div, k, 1), t2 = t.ElimTeam(level, div, k, 2);
      const int s1 = ElimAnalysisSchool(t, t1), s2 = ElimAnalysisSchool(t, t2);
      // The cell stays blank when a place is empty, when both teams have the same school number,
      // or when the judge already holds a seat.
      if (t1 <= 0 || t2 <= 0 || s1 == s2 || ElimSeatsHeld(t, j) != 0) continue;
      bool own = false;
      for (int s : {s1, s2})
        if (s >= 401 && s <= 800 && s == t.JudgeSchool[j]) own = true;
      if (own || t.TeamJudgeBlock(t1, j) > 0 || t.TeamJudgeBlock(t2, j) > 0) continue;
      row.codes[static_cast<std::size_t>(k - 1)] = t.ElimJudgeColumn(j, k);
    }
    rows.push_back(std::move(row));
  }
  ElimGridShape shape{
      Orientation::Portrait, 6, {0.005, 0.30, 0.37, 0.44, 0.51, 0.58, 0.65, 0.72, 0.79, 0.86, 0.93}, 10, true};
  PrintElimGrid(p, shape, cols, rows, 8);
}

void PrintNextRoundJudgeAnalysis(Tournament& t, Printer& p) {
  const int level = t.CurrentElimRound, div = t.CurrentDivision;
  const int d = ElimDebateCount(level);
  // The next level's block, read from the next level's own letter.
  const int nextBlock = ElimBlockOfLevel(t, div, level - 1);
  std::vector<std::pair<int, int>> pairings;
  // Debates k and d + 1 - k send their winners to the same debate of the next level. Either team
  // of each may win, so every such couple gives four columns: 4 debates make 2 couples and 8
  // columns. The final gives none.
  for (int k = 1; k <= d / 2; ++k) {
    const int other = d + 1 - k;
    for (int sa : {1, 2})
      for (int sb : {1, 2}) pairings.emplace_back(t.ElimTeam(level, div, k, sa), t.ElimTeam(level, div, other, sb));
  }
  const int n = static_cast<int>(pairings.size());
  std::vector<std::vector<int>> fit(static_cast<std::size_t>(kEnt), std::vector<int>(static_cast<std::size_t>(n), 0));
  std::vector<int> figure(kEnt, 0);
  std::vector<bool> listed(kEnt, false);
  if (div >= 1 && div <= kMaxDivision && level >= 2) {
    for (int j = 1; j <= kMaxEntity; ++j) {
      if (t.ElimAvailability(j, nextBlock) != 1 || t.JudgeStop[j] != 0 || t.DivisionEligibility(j, div) != 1) continue;
      for (int q = 0; q < n; ++q) {
        const auto [a, b] = pairings[static_cast<std::size_t>(q)];
        // A number that is no team becomes 0, so the lookups below use index 0 rather than one out
        // of range.
        const int ta = a >= 1 && a <= kMaxEntity ? a : 0, tb = b >= 1 && b <= kMaxEntity ? b : 0;
        bool eligible = true;
        for (int team : {ta, tb}) {
          const int school = ElimAnalysisSchool(t, team);
          const int elim = t.TeamJudgeElimPref(team, j);
          // One team's objection rules the judge out for the whole pairing. The elimination
          // preference decides when there is one; at 0 the ordinary preference is used instead,
          // with 5 as its limit.
          if ((school >= 401 && school <= 800 && school == t.JudgeSchool[j]) || t.TeamJudgeBlock(team, j) > 0 ||
              elim > 3 || (elim == 0 && t.TeamJudgePref(team, j) > 5))
            eligible = false;
        }
        if (!eligible) continue;
        const int ra = ElimTeamRating(t, ta, j), rb = ElimTeamRating(t, tb, j);
        int cls = 0;
        if (ra == 1 && rb == 1) cls = 1;
        else if (ra == 2 && rb == 2) cls = 2;
        else if (ra == 1 && rb == 2) cls = 3;
        else if (ra == 2 && rb == 1) cls = 4;
        fit[static_cast<std::size_t>(j)][static_cast<std::size_t>(q)] = cls;
        if (cls == 1) ++figure[static_cast<std::size_t>(j)];
        // A judge is listed once any pairing he is eligible for has a rating above 0 from either
        // team, even if no cell gets a class.
        if (ra > 0 || rb > 0) listed[static_cast<std::size_t>(j)] = true;
      }
    }
  }
  t.SortList7.clear();
  for (int j = 1; j <= kMaxEntity; ++j)
    if (listed[static_cast<std::size_t>(j)])
      t.SortList7.add(" " + RightNum(999 - figure[static_cast<std::size_t>(j)], 3) + t.JudgeName[j] + R3(j));
  t.SortList7.sortAscending();
  std::vector<ElimGridColumn> cols;
  for (const auto& [a, b] : pairings)
    cols.push_back({a >= 1 && a <= kMaxEntity ? t.TeamCode[a] : "", b >= 1 && b <= kMaxEntity ? t.TeamCode[b] : ""});
  std::vector<ElimGridRow> rows;
  for (int i = 1; i <= t.SortList7.count; ++i) {
    const int j = t.SortList7.itemNumber(i);
    if (j < 1 || j > kMaxEntity) continue;
    ElimGridRow row{ElimAnalysisLabel(t, j), fit[static_cast<std::size_t>(j)], figure[static_cast<std::size_t>(j)]};
    if (Trim(row.label).empty()) continue;
    rows.push_back(std::move(row));
  }
  ElimGridShape shape{Orientation::Landscape, 5, {0.005}, 18, false};
  // Adds boundaries 1 to 18 after the left edge, from 0.20 in steps of 0.04 up to 0.88, which
  // matches the lastBound of 18 above.
  for (int c = 1; c <= 18; ++c) shape.bounds.push_back(0.20 + 0.04 * (c - 1));
  PrintElimGrid(p, shape, cols, rows, n);
}

}  // namespace kalv
