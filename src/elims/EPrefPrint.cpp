/*
 * Turns the elimination codes in the tournament tables into printed documents: a team's selection
 * or preference sheet, the two judge lists by count, and the list of missing sheets. The selection
 * sheet and the count lists gather judges into text keys, sort them and walk the result down the
 * columns of a page. The 1-6 sheet instead walks SortList1 as it stands, so that list has to be
 * built first. When a column is full the printing moves to the next one, and after the last to a
 * new page, where the heading is printed and the fonts are set again.
 */
#include "elims/EPrefPrint.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <utility>
#include <vector>

#include "data/Codec.h"
#include "data/Sorts.h"
#include "elims/EPrefSheets.h"
#include "entry/EntryCommon.h"
#include "entry/PrefPrintouts.h"
#include "entry/PrefSheets.h"

namespace kalv {

namespace {

bool EPrintNamed(const std::string& s) { return !Trim(s).empty(); }

// The school behind a judge's name, cut to `cut` characters (0: whole),
// with `tail` after the closing parenthesis; empty without a school name.
std::string EPrintSchool(const Tournament& t, int judge, std::size_t cut, const char* tail) {
  // School numbers are stored 400 higher than their index in SchoolName: 437 reads SchoolName[37].
  // Anything outside 401-800 counts as no school.
  int s = t.JudgeSchool[judge];
  if (s < 401 || s > 800) return {};
  std::string name = t.SchoolName[s - 400];
  if (cut) name = Left(name, static_cast<int>(cut));
  name = Trim(name);
  if (name.empty()) return {};
  return " (" + name + ")" + tail;
}

// The page header of the circle/strike printouts.
void PrintSheetPageHeader(Tournament& t, Printer& p, const std::string& title) {
  // textWidth measures in the font that is set, so each size is chosen before its line is centred.
  // The header leaves 9 point without bold behind; callers set their own list font afterwards.
  const double w = p.width(), h = p.height();
  const std::string name = Trim(t.TournLines[1]);
  p.setFontName("Times New Roman");
  p.setFontSize(18);
  p.setFontBold(true);
  p.moveTo(w / 2 - p.textWidth(name) / 2, 0.02 * h);
  p.printLine(name);
  p.setFontSize(12);
  if (!Trim(title).empty()) {
    p.setCurrentX(w / 2 - p.textWidth(Trim(title)) / 2);
    p.printLine(Trim(title));
  }
  p.setFontSize(9);
  p.setFontBold(false);
}

// The places are fractions of the page width, one per column in `marks` and `names`. `starts`
// holds one entry fewer, since column 1 always begins with entry 1.
struct SheetColumns {
  double size;
  std::vector<double> marks, names;
  std::vector<int> starts;  // entries that begin columns 2, 3
};

// More judges mean a smaller font. 80 entries print at 9 point with 48 in the first column and 32
// in the second; 150 entries take three columns of 71, 73 and 6.
SheetColumns CircleStrikeLayout(int n) {
  if (n <= 72) return {12, {0.06, 0.54}, {0.10, 0.58}, {37}};
  if (n <= 89) return {9, {0.14, 0.54}, {0.20, 0.58}, {49}};
  if (n <= 104) return {8, {0.14, 0.54}, {0.20, 0.58}, {49}};
  return {6.5, {0.03, 0.333, 0.667}, {0.09, 0.39, 0.72}, {72, 145}};
}

// The count lists' rows: row, count and name texts at three column places,
// 196 rows to a page (65, 65 and 66); a longer list goes on on new pages
// that start with `pageHead`.
void PrintCountRows(Printer& p, const std::vector<std::pair<std::string, std::string>>& rows,
                    const std::function<void()>& pageHead) {
  constexpr int kRowsPerPage = 196;
  const double w = p.width();
  double top = p.currentY();
  static const double kNumberAt[] = {0.05, 0.38, 0.72}, kNameAt[] = {0.10, 0.43, 0.77};
  // An empty list still prints one row, "1. " without count or name.
  const int n = std::max<int>(1, static_cast<int>(rows.size()));
  for (int row = 1; row <= n; ++row) {
    // The place on the page runs from 1 to 196: row 196 is the last of page one, and row 197 gives
    // 1 and opens the next page.
    const int onPage = (row - 1) % kRowsPerPage + 1;
    if (row > 1 && onPage == 1) {
      p.newPage();
      pageHead();
      top = p.currentY();
    }
    const int column = onPage <= 65 ? 0 : onPage <= 130 ? 1 : 2;
    // Rows 66 and 131 of a page begin columns 2 and 3, so printing goes back up to the height
    // where column 1 started.
    if (onPage == 66 || onPage == 131) p.setCurrentY(top);
    std::string count, name;
    if (row <= static_cast<int>(rows.size())) std::tie(count, name) = rows[static_cast<std::size_t>(row - 1)];
    p.setCurrentX(kNumberAt[column] * w);
    p.printInline(CStr(row) + ". " + Trim(count));
    p.setCurrentX(kNameAt[column] * w);
    p.printLine(Trim(name));
  }
}

}  // namespace

// Prints nothing at all when no valid team is open. Otherwise it lists the judges, counts the
// marks, and then prints the list in name order.
void PrintCircleStrikeSheet(Tournament& t, Printer& p) {
  const int team = t.CurrentTeam;
  if (team < 1 || team > kMaxEntity) return;
  const int division = std::clamp<int>(t.CurrentDivision, 1, 4);
  std::vector<std::pair<std::string, int>> keys;
  for (int j = 1; j <= std::clamp<int>(t.MaxJudge, 0, kMaxEntity); ++j) {
    if (!EPrintNamed(t.JudgeName[j]) || t.JudgeStop[j] == 1 || t.DivisionEligibility(j, division) != 1) continue;
    bool pool = false;
    // One elimination block in which the judge is available is enough to be listed.
    for (int b = 1; b <= kMaxBlock; ++b) pool = pool || t.ElimAvailability(j, b) == 1;
    if (!pool) continue;
    std::string name = Trim(t.JudgeName[j]) + EPrintSchool(t, j, 18, "");
    // The judge number ends the key, so equal names still have a fixed order. It is also kept
    // beside the key, so it need not be read back out of the text.
    keys.push_back({Left(name, 99) + R3(j), j});
  }
  std::stable_sort(keys.begin(), keys.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  const double w = p.width(), h = p.height();
  p.setOrientation(Orientation::Portrait);
  p.printLine();
  const SheetColumns l = CircleStrikeLayout(static_cast<int>(keys.size()));
  // The header and the team line, on the first page and on every page a
  // long sheet goes on to; the list starts below them.
  double teamLineTop = 0;
  auto pageHead = [&] {
    PrintSheetPageHeader(t, p, "Judge Selection Sheet");
    p.setFontSize(14);
    p.setFontBold(true);
    p.setCurrentX(0.05 * w);
    teamLineTop = p.currentY();
    p.printLine(t.TeamName[team]);
    p.setFontSize(12);
    p.setFontBold(false);
    // Every page head ends in the list's font size, because the row heights below are measured
    // with it.
    p.setFontSize(l.size);
  };
  pageHead();
  double listTop = p.currentY();
  // The totals stand on the first page's team line, so they are counted
  // before the list is printed.
  int circles = 0, strikes = 0;
  for (const auto& key : keys) {
    const Int v = EPrefOf(t, team, key.second);
    circles += v == 1;
    // Any code from 3 up is a strike on this sheet, which includes 14, the code the circle/strike
    // screen sets. Code 2, neutral, enters neither total.
    strikes += v >= 3;
  }
  p.setFontSize(18);
  p.setFontBold(true);
  p.moveTo(0.65 * w, teamLineTop);
  p.printInline(CStr(circles));
  p.moveTo(0.80 * w, teamLineTop);
  p.printLine(CStr(strikes));
  p.setFontBold(false);
  p.setFontSize(l.size);
  // Printing the totals moved the position back up to the team line, so the list has to be sent to
  // its own start again.
  p.setCurrentY(listTop);
  int column = 0, inColumn = 0;
  bool firstPage = true;
  const int lastColumn = static_cast<int>(l.marks.size()) - 1;
  for (std::size_t e = 0; e < keys.size(); ++e) {
    const int entry = static_cast<int>(e) + 1;
    const int j = keys[e].second;
    const std::string name = Trim(t.JudgeName[j]) + EPrintSchool(t, j, 18, "");
    // A column begins at its entry of the layout, or earlier when the line
    // would reach below the page; after the last column, a new page.
    const bool startsColumn = firstPage && column < lastColumn && entry == l.starts[static_cast<std::size_t>(column)];
    // `starts` counts entries of the whole list, so it applies to the first page only; later pages
    // break by height alone. The test on inColumn keeps an empty column from being skipped when a
    // single line is too tall.
    if (startsColumn || (inColumn > 0 && p.currentY() + p.textHeight(name) > h)) {
      if (column < lastColumn) {
        ++column;
      } else {
        p.newPage();
        pageHead();
        listTop = p.currentY();
        column = 0;
        firstPage = false;
      }
      inColumn = 0;
      p.setCurrentY(listTop);
    }
    const Int v = EPrefOf(t, team, j);
    const double at = l.marks[static_cast<std::size_t>(column)] * w;
    if (v == 1) {
      p.setCurrentX(at);
      p.printInline("[R]");
    } else if (v >= 3) {
      // Strikes stand 2.5% of the page width to the right of circles, so the two marks form
      // separate columns.
      p.setCurrentX(at + 0.025 * w);
      p.printInline("[S]");
    }
    p.setCurrentX(l.names[static_cast<std::size_t>(column)] * w);
    p.printLine(name);
    if (++inColumn % 4 == 0) p.setCurrentY(p.currentY() + 0.01 * h);
  }
  p.endDoc();
}

// Counts each judge's marks over all teams up to MaxTeam, whatever their division, then prints the
// same counts twice: by name, and from the highest count down.
void PrintJudgeCountLists(Tournament& t, Printer& p, bool strikes) {
  const int judges = std::clamp<int>(t.MaxJudge, 0, kMaxEntity);
  const int teams = std::clamp<int>(t.MaxTeam, 0, kMaxEntity);
  std::vector<int> count(static_cast<std::size_t>(judges) + 1);
  for (int j = 1; j <= judges; ++j)
    for (int team = 1; team <= teams; ++team) {
      Int v = t.TeamJudgeElimPref(team, j);
      // Here a strike is any code above 5: the 6 of the 1-6 screen as well as 10 and 14. Ratings 3
      // to 5 are not counted.
      if (strikes ? v > 5 : v == 1) ++count[static_cast<std::size_t>(j)];
    }
  auto nameOf = [&](int j) {
    std::string s = Trim(t.JudgeName[j]) + EPrintSchool(t, j, 0, " ");
    return Left(s, 100);
  };
  auto leftIn5 = [](long long v) { return Left(CStr(v), 5); };
  const char* what = strikes ? "Strikes" : "Circles";
  p.setOrientation(Orientation::Portrait);
  for (int page = 0; page < 2; ++page) {
    t.SortList6.clear();
    for (int j = 1; j <= judges; ++j) {
      const int c = count[static_cast<std::size_t>(j)];
      if (page == 0) t.SortList6.add(nameOf(j) + leftIn5(c) + leftIn5(j));
      else t.SortList6.add(leftIn5(999 - c) + leftIn5(c) + nameOf(j) + leftIn5(j));
    }
    SortBuffer6(t);
    std::vector<std::pair<std::string, std::string>> rows;
    for (int i = 1; i <= t.SortList6.count; ++i) {
      const std::string& k = t.SortList6[i];
      // These positions must match the keys built above: name in 0-99 and count from 100 on the
      // first list; reversed count in 0-4, count in 5-9 and name from 10 on the second.
      if (page == 0) rows.push_back({k.substr(100, 5), k.substr(0, 100)});
      else rows.push_back({k.substr(5, 5), k.substr(10, 100)});
    }
    if (page == 1) p.newPage();
    const std::string title =
        std::string(page == 0 ? "Judges Alphabetically With Numbers of " : "Judges In Order By Number of ") + what;
    auto pageHead = [&] {
      p.printLine();
      PrintSheetPageHeader(t, p, title);
      p.setFontSize(8);
      p.setFontBold(true);
      p.printLine();
    };
    pageHead();
    PrintCountRows(p, rows, pageHead);
  }
  p.endDoc();
}

// The judge must be a valid index, since the name and school are read without a check;
// PrintElimRatingSheet skips judge 0 before calling.
std::string ElimRatingLine(const Tournament& t, int team, int judge) {
  const bool letters = t.PrelimJudges == 3;
  const Int v = EPrefOf(t, team, judge);
  static const char* const kLetters[] = {"A+", "A ", "B+", "B ", "C+", "S "};
  std::string label = "  ";
  // Code 3 prints as "B+" when letters are in use and as "3" otherwise. Codes outside 1-6, such as
  // 14, leave the label blank.
  if (v >= 1 && v <= 6) label = letters ? kLetters[v - 1] : std::string(1, static_cast<char>('0' + v));
  // A block between team and judge replaces whatever rating was printed.
  if (team >= 1 && team <= kMaxEntity && judge >= 1 && judge <= kMaxEntity && t.TeamJudgeBlock(team, judge) == 1)
    label = letters ? "I " : "X";
  std::string unit = " ";
  // With a threshold of 5, a judge with 4 rounds is marked 1 and a judge with 5 rounds is marked
  // 2.
  if (letters) unit = JudgeRounds(t, judge) < t.ModeCode ? " 1 " : " 2 ";
  std::string school;
  int s = t.JudgeSchool[judge];
  if (s >= 401 && s <= 800) school = " (" + Trim(Left(t.SchoolName[s - 400], 16)) + ")";
  return label + unit + Trim(t.JudgeName[judge]) + school;
}

void PrintElimRatingSheet(Tournament& t, Printer& p) {
  const int team = t.CurrentTeam;
  // Without a valid team the sheet still prints: the title has no name, and EPrefOf returns 0 for
  // every judge.
  const int teamIndex = team >= 1 && team <= kMaxEntity ? team : 0;
  const std::string title = "Judge Preference Sheet for " + (teamIndex ? t.TeamName[teamIndex] : std::string());
  const double w = p.width(), h = p.height();
  PrintSheetHeading(t, p, title);
  const int n = t.SortList1.count;
  // 49 judges print at 14 point and 69 at 12, both in two columns; from 70 on it is 9 point in
  // three.
  const double size = n < 50 ? 14 : n < 70 ? 12 : 9;
  const int columns = n < 70 ? 2 : 3;
  auto listFont = [&] {
    p.setFontName("Courier");
    p.setFontSize(size);
    p.setFontBold(false);
  };
  listFont();
  const double gap = std::nearbyint(0.007 * h);
  int column = 1, group = 0;
  double top = std::nearbyint(p.currentY()), base = std::nearbyint(0.03 * w);
  for (int pos = 1; pos <= std::min(n, t.SortList1.capacity()); ++pos) {
    const int j = PrefListJudge(t, pos);
    if (j == 0) continue;
    // Printing moves the shared CurrentJudge along and leaves it on the last judge listed.
    t.CurrentJudge = static_cast<Int>(j);
    const std::string line = ElimRatingLine(t, team, j);
    // A line must leave 6% of the page height free below it, otherwise it starts the next column
    // or page.
    if (p.currentY() + p.textHeight(line) + 0.06 * h > h) {
      if (column < columns) {
        ++column;
        p.setCurrentY(top);
        base = std::nearbyint((column - 1) * w / columns + 0.03 * w);
      } else {
        p.newPage();
        PrintSheetHeading(t, p, title);
        listFont();
        top = std::nearbyint(p.currentY());
        base = std::nearbyint(0.03 * w);
        column = 1;
      }
      group = 0;
    }
    p.setCurrentX(base + 0.03 * w);
    // The gap goes above every fourth line, so a column opens with three lines and continues in
    // blocks of four.
    if (++group == 4) {
      group = 0;
      p.setCurrentY(p.currentY() + gap);
    }
    p.printLine(line);
  }
  p.endDoc();
}

void PrintMissingElimSheets(Tournament& t, Printer& p, const std::function<std::string()>& now) {
  // The same test feeds CountMissingEPrefSheets, so the printed list and the number on the screen
  // follow one rule.
  PrintMissingSheets(t, p, now, [&t](int team) { return IsEPrefSheetMissing(t, team); });
}

}  // namespace kalv
