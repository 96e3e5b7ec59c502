/*
 * Prints a judge conflict sheet: title, blanks for the judge to fill in, instruction text, then
 * the teams in one to four columns over as many pages as they take. PrintConflictForms rebuilds
 * SortList1 through BuildConflictList before anything else, because the entry count picks the type
 * sizes, the columns and, together with the tournament format, the heading lines and title.
 * Whatever SortList1 held before is lost.
 */
#include "printouts/ConflictForms.h"

#include <cmath>
#include <vector>

#include "data/Codec.h"
#include "data/PageHeaders.h"
#include "data/Settings.h"
#include "data/Sorts.h"
#include "printouts/JudgeFormText.h"

namespace kalv {

namespace {

// True for format "5" with at most 100 listed teams; a longer list falls back to the plain name
// line and a title that can name the division.
bool ndtLines(const Tournament& t, int n) { return TournamentFormat(t) == '5' && n <= 100; }

struct ConflictLayout {
  double formSize, listSize, bottom;  // bottom margin as a fraction of the height
  std::vector<double> columns;        // the fraction of the width past the left margin
};

// More teams mean smaller type and more columns: 150 entries give three columns at 8 points, 193
// give four at 6 points.
ConflictLayout ConflictLayoutFor(int n) {
  if (n <= 40) return {10, 12, 0.06, {0.2}};
  if (n <= 100) return {10, 10, 0.06, {0.01, 0.02 + 0.5}};
  if (n <= 192) return {10, 8, 0.06, {0.01, 0.02 + 1.0 / 3, 0.02 + 0.667}};
  return {8, 6, 0.02, {0.01, 0.02 + 0.25, 0.02 + 0.5, 0.02 + 0.75}};
}

}  // namespace

void BuildConflictList(Tournament& t) {
  t.SortList1.clear();
  const auto records = ReadTeamRecords(t);
  for (int team = 1; team <= kMaxEntity; ++team) {
    if (t.CurrentDivision != 0 && t.TeamDivision[team] != t.CurrentDivision) continue;
    const std::string name = Trim(t.TeamName[team]);
    if (name.empty() || name == "0") continue;
    // At least 90 blanks separate the name from the team number, so the number starts past column
    // 90 and stays out of the columns 1-90 that are printed.
    t.SortList1.add(TeamNameWithSpeakers(t, team, records[static_cast<std::size_t>(team)]) + Spaces(90) + R3(team));
  }
  SortBuffer1(t);
}

std::string ConflictTitle(const Tournament& t, int n) {
  std::string title = "Judge Conflict Sheet";
  if (ndtLines(t, n)) return title;
  if (t.CurrentDivision >= 1 && t.CurrentDivision <= kMaxDivision)
    return title + DivisionTitlePart(t, t.CurrentDivision);
  if (t.CurrentDivision == 0) return title + " in All Divisions";
  return title;
}

void PrintConflictForms(Tournament& t, Printer& p, const std::string& instructions) {
  BuildConflictList(t);
  p.setOrientation(Orientation::Portrait);
  const int n = t.SortList1.count;
  const ConflictLayout layout = ConflictLayoutFor(n);
  const double W = p.width();
  const bool single = layout.columns.size() == 1;
  auto columnX = [&](std::size_t c, bool firstPage) {
    if (single) return std::round((firstPage ? 0.2 : 0.1) * W);
    return 0.01 * W + std::round(layout.columns[c] * W);
  };

  // The first page.
  const std::string title = ConflictTitle(t, n);
  t.ScratchTexts[4] = title;
  PrintFormTitle(t, p, title);
  p.printLine();
  p.setFontSize(layout.formSize);
  p.setFontBold(true);
  if (ndtLines(t, n)) {
    p.setCurrentX(0.01 * W);
    p.printLine("Judge Name: " + std::string(36, '_') + " Cell Phone#: " + std::string(22, '_') +
                " Hotel/Room: " + std::string(23, '_'));
    p.printLine();
    p.setCurrentX(0.01 * W);
    p.printLine("Your Planned Day/Time of Departure: " + std::string(71, '_'));
    p.printLine();
  } else {
    p.setCurrentX(0.2 * W);
    p.printLine("Judge Name: " + std::string(48, '_'));
    p.printLine();
  }
  p.setFontBold(false);
  const double left = std::round(0.02 * W);
  const double textEnd = PrintParagraphs(p, instructions, left, std::round(0.96 * W) - left - 10, LastWord::Wraps);
  p.setFontSize(layout.listSize);
  p.setCurrentY(p.currentY() - 2 * p.textHeight("TXT"));
  // The list starts two lines up, into the empty instruction lines, but
  // never over a printed one.
  if (p.currentY() < textEnd) p.setCurrentY(textEnd);
  // Later columns of this page restart at this height, so it is taken only after the position has
  // been settled against the instruction text.
  double top = std::round(p.currentY());
  std::size_t column = 0;
  bool firstPage = true;

  for (int i = 1; i <= n; ++i) {
    const std::string entry = Trim(Field(t.SortList1[i], 1, 90));
    if (entry.empty()) continue;
    // Tested before printing, so that the entry ends above the bottom margin: with a margin of
    // 0.06 and a height of 15000, it must end by 14100.
    if (p.currentY() + p.textHeight(entry) + layout.bottom * p.height() > p.height()) {
      if (column + 1 < layout.columns.size()) {
        ++column;
        p.setCurrentY(top);
      } else {
        p.newPage();
        PrintPageHeader(t, p);
        p.setFontSize(layout.listSize);
        p.setFontBold(false);
        // Measured again, since later pages carry a header in place of the form and instructions.
        top = std::round(p.currentY());
        column = 0;
        firstPage = false;
      }
    }
    p.setCurrentX(columnX(column, firstPage));
    p.printLine(entry);
  }
}

}  // namespace kalv
