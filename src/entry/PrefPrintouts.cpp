/*
 * Prints preference sheets, the list of teams whose sheets are missing, and the marking
 * instructions. For a sheet, CountSheet totals the ratings of the team in CurrentTeam, then the
 * header, the name line with its grid of totals and the judge list are drawn down the page, and
 * the list position CountSheet returns picks the list's layout. Texts pass through ScratchTexts:
 * slot 4 hands the title to the header and is reused by the grid, so it has to be set or cleared
 * before a header is drawn. The functions that print one sheet leave endDoc to their callers, so
 * the same code serves a single sheet and a run over the teams.
 */
#include "entry/PrefPrintouts.h"

#include <QDateTime>
#include <algorithm>
#include <cmath>

#include "data/Codec.h"
#include "data/Settings.h"
#include "data/SortList.h"
#include "entry/EntryCommon.h"
#include "entry/PrefSheets.h"
#include "data/EntityRanges.h"

namespace kalv {

namespace {

// Halves go to the even neighbour under the default rounding mode: 2.5 gives 2 and 3.5 gives 4.
double Round(double v) { return std::nearbyint(v); }

// A "Number Required" box as a 16-bit number (its leading number, 0 when none).
int Required(const std::string& box) { return CInt(ReadDecimal(box)); }

// School numbers run from 401 to 800 and index SchoolName from 1, so 401 reads entry 1; a number
// outside that range gives no suffix. The judge number is used as an index unchecked, so the
// caller must pass a valid one.
std::string SchoolSuffix(const Tournament& t, int judge) {
  int s = t.JudgeSchool[judge];
  if (s < 401 || s > 800) return {};
  return " (" + Trim(Left(t.SchoolName[s - 400], 16)) + ")";
}

// The full page header: the tournament name centred at 24 points, then the
// title at 18 points when there is one (`titleLine`: the title's line and an
// empty line are printed even for an empty title).
void OneLine(Tournament& t, Printer& p, bool titleLine) {
  // Changes the font name, size and boldness and does not put them back; callers set their own
  // font afterwards.
  t.ScratchTexts[2].clear();
  t.ScratchTexts[1] = Trim(t.TournLines[1]);
  p.setFontName("Times New Roman");
  p.setFontSize(24);
  p.setFontBold(true);
  const double w = p.width();
  // Centring measures the text, so the font has to be set before this line.
  p.setCurrentX(w / 2 - p.textWidth(t.ScratchTexts[1]) / 2);
  p.setCurrentY(p.textHeight(t.ScratchTexts[1]));
  p.printLine(t.ScratchTexts[1]);
  // The title comes in through slot 4; whatever text an earlier step left there would be printed
  // as the title.
  std::string title = Trim(t.ScratchTexts[4]);
  if (title.empty() && !titleLine) return;
  p.setFontSize(18);
  p.setCurrentX(w / 2 - p.textWidth(title) / 2);
  p.printLine(title);
  p.printLine();
}

// The short header of the NDT sheet: the tournament name alone at 18 points.
void OneLineNdt(Tournament& t, Printer& p) {
  t.ScratchTexts[2].clear();
  t.ScratchTexts[1] = Trim(t.TournLines[1]);
  p.setFontName("Times New Roman");
  p.setFontSize(18);
  p.setFontBold(true);
  p.setCurrentX(p.width() / 2 - p.textWidth(t.ScratchTexts[1]) / 2);
  p.setCurrentY(p.textHeight(t.ScratchTexts[1]));
  p.printLine(t.ScratchTexts[1]);
}

// How the judge list of a sheet runs over columns and pages.
struct PrefListLayout {
  int columns = 2;
  // firstSize holds for the page the list starts on, laterSize for the pages after it.
  double firstSize = 14, laterSize = 14;
  // The share of the page height kept free below a line; a line that would reach into it starts a
  // new column or page.
  double margin = 0.06;  // of H
  // When set, a column may end only just before a gap line, which keeps the groups between gaps
  // together.
  bool breakOnlyAtGroups = false;
  int gapEvery = 4;  // a gap before lines gapFrom, gapFrom + 4, ...
  int gapFrom = 5;   // 0: no gaps
};

PrefListLayout SixLayout(int n) {
  if (n < 50) return {};
  // Up to three more lines of a group may be printed after the limit is reached, and the wider
  // margin of 0.1 leaves room for them.
  if (n < 70) return {2, 12, 14, 0.1, true, 4, 5};
  if (n < 130) return {3, 9, 9, 0.06, false, 4, 4};
  // Differs from the case above only in having no gaps.
  if (n == 130) return {3, 9, 9, 0.06, false, 4, 0};
  return {3, 8, 8, 0.06, false, 4, 0};
}

// Below 70 both forms share the six-category layouts; from 70 on, the NDT sheet starts at 8 points
// and goes on at 9 on later pages.
PrefListLayout NineLayout(int n, bool ndt) {
  if (n < 70) return SixLayout(n);
  return {3, ndt ? 8.0 : 9.0, 9, 0.06, false, 4, 4};
}

// Starts at the printer's current position and fills the columns from left to right before it
// takes a new page. A new page gets the full header, with no team name or grid.
void PrintJudgeList(Tournament& t, Printer& p, const PrefListLayout& l, double gap, bool sixScreen,
                    bool headerTitleLine) {
  const int team = t.CurrentTeam;
  const double w = p.width(), h = p.height();
  p.setFontName("Courier");
  p.setFontSize(l.firstSize);
  p.setFontBold(false);
  auto gapBefore = [&](int line) { return l.gapFrom > 0 && line >= l.gapFrom && (line - l.gapFrom) % l.gapEvery == 0; };
  // Columns count from 1. With a width of 1000 and two columns, column 1 starts at 30 + 30 = 60
  // and column 2 at 30 + 530 = 560.
  auto columnX = [&](int c) { return 0.03 * w + Round(0.03 * w + (c - 1) * w / l.columns); };
  // Later columns of the same page go back to this height; it is measured again after a new page's
  // header.
  double top = Round(p.currentY());
  int column = 1, line = 0;
  const int count = std::clamp<int>(t.SortList1.count, 0, t.SortList1.capacity());
  // Positions start at 0 and include the last one; those for which PrefListJudge gives 0 take no
  // line.
  for (int pos = 0; pos <= count; ++pos) {
    int j = PrefListJudge(t, pos);
    if (j == 0) continue;
    t.CurrentJudge = static_cast<Int>(j);
    t.ScratchTexts[12] = PrefSheetLine(t, team, j, sixScreen);
    const int next = line + 1;
    bool mayEnd = !l.breakOnlyAtGroups || gapBefore(next);
    // With a height of 1000, a margin of 0.06 and a text height of 20, the column ends once the
    // current position is beyond 920, provided mayEnd allows it.
    if (h < p.currentY() + p.textHeight(t.ScratchTexts[12]) + l.margin * h && mayEnd) {
      if (column < l.columns) {
        ++column;
        p.setCurrentY(top);
      } else {
        p.newPage();
        // PrintNameAndGrid leaves a grid text in this slot, which the header would otherwise print
        // as its title.
        t.ScratchTexts[4].clear();
        OneLine(t, p, headerTitleLine);
        // The header leaves a bold Times font set, so the list's own font is chosen again.
        p.setFontName("Courier");
        p.setFontSize(l.laterSize);
        p.setFontBold(false);
        top = Round(p.currentY());
        column = 1;
      }
      // Gaps are counted from the top of each column, so a column never opens with one.
      line = 0;
    }
    if (gapBefore(line + 1)) p.setCurrentY(p.currentY() + gap);
    p.setCurrentX(columnX(column));
    p.printLine(t.ScratchTexts[12]);
    ++line;
  }
}

// The name line and the grid of totals: `cells` cells of which `drawn` are
// drawn; cell k shows count[k], status[k] (when not empty) and heading[k].
struct Grid {
  double nameSize;
  // May be smaller than cellDivisor; the grid then stops short of the right margin.
  int drawn;
  double countsOffset;      // below the top
  std::vector<int> filled;  // the cells that show something
  // Cells are numbered from 1, so entry 0 of these arrays stays unused and ten entries hold
  // categories 1 to 9.
  std::array<std::string, 10> heading, status;
  std::array<int, 10> count{};
  double cellDivisor;       // the width is split into this many cells
  double statusOffset = 0;  // below the middle line
  double statusSize = 8;    // final size of the status texts
  bool statusRow = true;
};

// Returns the top of the name line.
double PrintNameAndGrid(Tournament& t, Printer& p, const Grid& g) {
  const double w = p.width(), h = p.height();
  p.setFontSize(8);
  p.printLine();
  p.setFontSize(g.nameSize);
  t.ScratchTexts[4] = Trim(t.TeamName[t.CurrentTeam]) + " ";
  p.setCurrentX(Round(0.03 * w));
  const double y0 = p.currentY();
  // Printed inline so that currentX then tells where the name ends; the grid starts just after it,
  // and a longer name makes narrower cells.
  p.printInline(t.ScratchTexts[4]);
  const double th = p.textHeight(t.ScratchTexts[4]);
  const double xe = p.currentX();
  const double left = xe + 0.05 * w, right = 0.97 * w;
  // With a width of 1000 and a name ending at 320, the grid runs from 370 to 970, and a divisor of
  // 6 gives cells 100 wide.
  const double cw = (right - left) / g.cellDivisor;
  // Edges count from 0, so cell k lies between edge(k - 1) and edge(k).
  auto edge = [&](int i) { return left + i * cw; };
  const double bottom = y0 + th, middle = y0 + th / 2;
  p.line(edge(0), y0, edge(g.drawn), y0);
  p.line(edge(0), bottom, edge(g.drawn), bottom);
  p.line(edge(0), middle, edge(g.drawn), middle);
  for (int i = 0; i <= g.drawn; ++i) p.line(edge(i), y0, edge(i), bottom);
  p.setFontName("Arial");
  p.setFontSize(9);
  // Counts go in the upper half of the cells, status texts in the lower half, and headings below
  // the grid in 6-point type.
  p.setCurrentY(y0 + g.countsOffset);
  for (int k : g.filled) {
    p.setCurrentX(edge(k - 1) + 0.03 * w);
    t.ScratchTexts[4] = CStr(g.count[static_cast<std::size_t>(k)]);
    p.printInline(t.ScratchTexts[4]);
  }
  if (g.statusRow) {
    p.setFontSize(8);
    p.setCurrentY(middle + g.statusOffset);
    for (int k : g.filled) {
      p.setCurrentX(edge(k - 1));
      p.setFontSize(g.statusSize);
      t.ScratchTexts[4] = g.status[static_cast<std::size_t>(k)];
      p.printInline(t.ScratchTexts[4]);
    }
  }
  p.setFontSize(6);
  p.setCurrentY(bottom + 0.002 * h);
  for (int k : g.filled) {
    p.setCurrentX(edge(k - 1));
    p.printInline("        " + g.heading[static_cast<std::size_t>(k)]);
  }
  return y0;
}

// The judge list starts two empty lines below the top of the name line.
void TwoLinesBelow(Printer& p, double size, double y0) {
  // The size is set before the empty lines because their height, and so the start of the list,
  // depends on it.
  p.setFontSize(size);
  p.setCurrentY(y0);
  p.printLine();
  p.printLine();
}

int UnitsOf(const Tournament& t, int judge) { return JudgeRounds(t, judge) >= 6 ? 2 : 1; }

// Counts the team's values 1..top over the judges of the sheet's list into
// the grid, a judge of six rounds or more as two when `byUnits`; returns the
// list's last position.
int CountSheet(Tournament& t, int team, Grid& g, int top, bool byUnits) {
  // Walks the same positions as PrintJudgeList, so the totals cover the judges listed. SortList1
  // must already be filled for the sheet.
  const int count = std::clamp<int>(t.SortList1.count, 0, t.SortList1.capacity());
  for (int pos = 0; pos <= count; ++pos) {
    int j = PrefListJudge(t, pos);
    if (j == 0) continue;
    t.CurrentJudge = static_cast<Int>(j);
    int v = TeamJudgePrefOf(t, team, j);
    // Values outside 1 to top are not counted. As count has ten entries, top must not exceed 9.
    if (v >= 1 && v <= top) g.count[static_cast<std::size_t>(v)] += byUnits ? UnitsOf(t, j) : 1;
  }
  return count;
}

}  // namespace

std::string PrefSheetLine(const Tournament& t, int team, int judge, bool sixScreen) {
  const int v = TeamJudgePrefOf(t, team, judge);
  // Both numbers are checked before the block table is read; a pair out of range counts as not
  // blocked.
  const bool blocked =
      team >= 1 && team <= kMaxEntity && judge >= 1 && judge <= kMaxEntity && t.TeamJudgeBlock(team, judge) == 1;
  const bool panel = t.PrelimJudges == 3;
  const std::string name = Trim(t.JudgeName[judge]);
  std::string line;
  if (sixScreen) {
    static const char* const kLetters[] = {"--", "A+", "A ", "B+", "B ", "C+", "S "};
    static const char* const kDigits[] = {"-", "1", "2", "3", "4", "5", "6"};
    // A value outside 0-6 prints as blanks, so the lookup cannot run past its seven entries.
    std::string mark = v >= 0 && v <= 6 ? (panel ? kLetters[v] : kDigits[v]) : "  ";
    // A block takes the place of the rating, whatever the rating is.
    if (blocked) mark = panel ? "I " : "X";
    // With three prelim judges, a rating of 1 and enough rounds, the line begins "A+ 2 " before
    // the name. The 2 or 1 depends on ModeCode, which must be set beforehand.
    if (panel) line = mark + (JudgeRounds(t, judge) >= t.ModeCode ? " 2 " : " 1 ") + name;
    else line = mark + " " + name;
  } else {
    std::string code = v >= 1 && v <= 9 ? CStr(v) : "-";
    if (blocked) code = panel ? "I" : "X";
    // With three prelim judges, a judge rated 3 reads "3 *Name" when his rounds reach ModeCode,
    // and "3  Name" otherwise.
    std::string mark = panel ? (JudgeRounds(t, judge) < t.ModeCode ? "  " : " *") : " ";
    line = code + mark + name;
  }
  line += SchoolSuffix(t, judge);
  // The cut at 28 characters comes after the school is added, so a long name costs the school part
  // first.
  return Trim(line.substr(0, std::min<std::size_t>(line.size(), 28)));
}

// Without `exact`, a difference of one either way passes: for 36 required, 35 to 37 are OK, 34 is
// too few and 38 is too many, unless noTooMany accepts any surplus.
std::string PrefCountStatus(int count, int required, bool exact, bool noTooMany) {
  const int d = count - required;
  const std::string ok = "      OK";
  if (exact ? d == 0 : (d >= -1 && d <= 1)) return ok;
  if (d > 0) return noTooMany ? ok : "  " + Str(d) + " too many";
  return "  " + Str(-d) + " too few";
}

void PrintPrefSheet(Tournament& t, Printer& p, const std::array<std::string, 9>& ratings) {
  const int team = t.CurrentTeam;
  if (team < 1 || team > kMaxEntity) return;
  const double w = p.width(), h = p.height();
  const bool letters = t.PrelimJudges == 3;
  // The region line, in the face the printer has.
  std::string region, school;
  // School numbers from 401 index the school tables from 1; a region of 0 prints as nothing.
  int s = t.TeamSchool[team];
  if (s >= 401 && s <= 800) {
    region = CStr(t.SchoolRegion[s - 400]);
    if (region == "0") region.clear();
    school = Trim(t.SchoolName[s - 400]);
  }
  p.setFontSize(8);
  p.moveTo(0.6 * w, 0.01 * h);
  p.printLine("Region: " + region + " " + school);
  t.ScratchTexts[4].clear();
  // The list's 2 or 1 mark compares rounds with ModeCode; 6 is also the limit in UnitsOf, so marks
  // and totals agree.
  t.ModeCode = 6;
  Grid g;
  g.nameSize = 24;
  g.drawn = 6;
  g.cellDivisor = 6;
  g.countsOffset = 0.002 * h;
  g.filled = {1, 2, 3, 4, 5, 6};
  static const char* const kDigitHeads[] = {"ONES", "TWOS", "THREES", "FOURS", "FIVES", "SIXES"};
  static const char* const kLetterHeads[] = {"  A+", "  A", "  B+", "  B", "  C+", "STRIKE"};
  const int count = CountSheet(t, team, g, 6, letters);
  for (int i = 1; i <= 6; ++i) {
    auto k = static_cast<std::size_t>(i);
    g.heading[k] = letters ? kLetterHeads[i - 1] : kDigitHeads[i - 1];
    int required = Required(ratings[k - 1]);
    // With letters, category 5 shows OK whatever its count; the other categories must match their
    // box exactly.
    g.status[k] = letters && i == 5 ? "      OK" : PrefCountStatus(g.count[k], required, true);
  }
  g.statusOffset = 0.002 * h;
  OneLine(t, p, false);
  TwoLinesBelow(p, 22, PrintNameAndGrid(t, p, g));
  PrintJudgeList(t, p, SixLayout(count), Round(0.007 * h), true, false);
}

namespace {

// A null `ratings` chooses the NDT form, any other pointer the nine-point form.
void PrintNineForm(Tournament& t, Printer& p, const std::array<std::string, 9>* ratings) {
  const int team = t.CurrentTeam;
  if (team < 1 || team > kMaxEntity) return;
  const bool ndt = ratings == nullptr;
  const double h = p.height(), d = 0.002 * h;
  t.ScratchTexts[4].clear();
  Grid g;
  g.nameSize = 18;
  g.cellDivisor = 9;
  g.drawn = ndt ? 7 : 9;
  g.countsOffset = ndt ? d / 2 : d;
  g.statusRow = ndt;
  g.statusOffset = d / 2;
  g.statusSize = 5.5;
  static const char* const kHeads[] = {"ONES",  "TWOS",   "THREES", "FOURS", "FIVES",
                                       "SIXES", "SEVENS", "EIGHTS", "NINES"};
  // The NDT form leaves cell 6 empty, though it is drawn, and uses cell 7 for the strikes.
  g.filled = ndt ? std::vector<int>{1, 2, 3, 4, 5, 7} : std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9};
  const int count = CountSheet(t, team, g, 9, ndt);
  // On the NDT sheet 35 to 37 pass in each of the cells 1 to 5 and 39 to 41 in cell 7; in format
  // '5' a larger number of strikes passes too.
  for (int k = 1; k <= 9; ++k) {
    auto i = static_cast<std::size_t>(k);
    g.heading[i] = ndt && k == 7 ? "STRIKES" : kHeads[k - 1];
    // The NDT sheet counts against fixed numbers; the nine-point sheet shows no status.
    if (ndt) g.status[i] = PrefCountStatus(g.count[i], k == 7 ? 40 : 36, false, k == 7 && TournamentFormat(t) == '5');
  }
  if (ndt) OneLineNdt(t, p);
  else OneLine(t, p, true);
  TwoLinesBelow(p, ndt ? 16 : 22, PrintNameAndGrid(t, p, g));
  // The NDT sheet has the short header on its first page only; pages the list adds get the full
  // one.
  PrintJudgeList(t, p, NineLayout(count, ndt), Round(0.005 * h), false, true);
}

}  // namespace

void PrintPrefSheetNine(Tournament& t, Printer& p, const std::array<std::string, 9>& ratings) {
  PrintNineForm(t, p, &ratings);
}

// Despite its name this prints the NDT form with seven cells, which the null pointer selects.
void PrintPrefSheetSix(Tournament& t, Printer& p) { PrintNineForm(t, p, nullptr); }

void PrintThisPrefSheet(Tournament& t, Printer& p, bool sixScreen, const std::array<std::string, 9>& ratings) {
  p.setOrientation(Orientation::Portrait);
  p.printLine();
  // The six-category screen is checked first, so the tournament format matters only on the other
  // screen.
  if (sixScreen) PrintPrefSheet(t, p, ratings);
  else if (TournamentFormat(t) == '5') PrintPrefSheetSix(t, p);
  else PrintPrefSheetNine(t, p, ratings);
  p.endDoc();
}

void PrintSheetHeading(Tournament& t, Printer& p, const std::string& title) {
  t.ScratchTexts[4] = title;
  OneLine(t, p, true);
}

// An empty `now` means the computer's clock, and an empty `missing` means IsSheetMissing.
void PrintMissingSheets(Tournament& t, Printer& p, const std::function<std::string()>& now,
                        const std::function<bool(int)>& missing) {
  auto stamp = [&] {
    return now ? now() : QDateTime::currentDateTime().toString("MM-dd-yyyy -- HH:mm:ss").toStdString();
  };
  p.setOrientation(Orientation::Portrait);
  p.printLine();
  const double w = p.width(), h = p.height();
  // Repeated on each new page. It reads the time anew, so stamps can differ between pages, and it
  // leaves the plain 12-point type the names are printed in.
  auto heading = [&] {
    p.setFontBold(true);
    p.setFontSize(18);
    p.printLine("MISSING SHEETS -- " + stamp());
    p.setFontBold(false);
    p.setFontSize(12);
    p.printLine();
    p.printLine();
  };
  heading();
  const double x = 0.1 * w;
  int count = 0;
  for (int team = 1; team <= kMaxEntity; ++team) {
    if (!(missing ? missing(team) : IsSheetMissing(t, team))) continue;
    ++count;
    // Checked before a name is printed, so a new page starts only when there is another name to
    // put on it.
    if (p.currentY() > 0.92 * h) {
      p.newPage();
      heading();
    }
    p.setCurrentX(x);
    p.printLine(t.TeamName[team]);
  }
  p.printLine();
  p.setCurrentX(x);
  p.printLine("Total Missing: " + CStr(count));
  p.endDoc();
}

std::vector<std::string> SheetInstructionLines(const std::array<std::string, 5>& n) {
  std::vector<std::string> lines(41);
  lines[0] = "INSTRUCTIONS FOR COMPLETING THE SELECTION SHEET";
  lines[1] = "ON DISK";
  lines[3] = "REQUIRED NUMBER TARGETS ARE AS FOLLOWS:";
  lines[4] = "     " + n[0] + " Judges must be marked as 1 (most preferred)";
  lines[5] = "     " + n[1] + " Judges must be marked as 2 (more preferred)";
  lines[6] = "     " + n[2] + " Judges must be marked as 3 (preferred)";
  lines[7] = "     " + n[3] + " Judges must be marked as 4 (OK)";
  lines[8] = "       " + n[4] + " Judges may be marked as 6 (STRIKE)";
  lines[10] = "     Remaining judges may be left blank or marked as 5.";
  lines[13] = "1. Use a word processor to load the text file on the disk";
  lines[14] = "    which has your team abbreviation as its file name.";
  lines[15] = "    You will have to instruct your word processor to open any";
  lines[16] = "    file (the document will be a text file).";
  lines[18] = "2. You should now see lines of text such as the following:";
  lines[19] = "    42  /Ostrand     Halven University";
  lines[21] = "    To indicate your ranking of judge Ostrand, insert a number";
  lines[22] = "    one through six IMMEDIATELY to the left of the slash mark";
  lines[23] = "    preceding the name.  DO NOT remove or change the number at";
  lines[24] = "    the far left.  The computer needs that judge number to properly";
  lines[25] = "    identify the judge you intend to rank.";
  lines[27] = "    If you intended to rank judge Ostrand as 2, the line should look";
  lines[28] = "    like the one below:";
  lines[30] = "    42  2/Ostrand      Halven University";
  lines[32] = "3. Once you have completed your ranking of all judges, re-save the file";
  lines[33] = "    as a text file and return it to the registration table or tab room.";
  lines[35] = "NOTE: Be sure that you insert ONLY numbers to indicate your ranking.  DO";
  lines[36] = "NOT write out the word 'strike'; the computer will not recognize this as a";
  lines[37] = "strike.  The number 6 is the only thing the computer will recognize as a";
  lines[38] = "strike.  DO NOT write out the word 'ineligible' or list any letter to so";
  lines[39] = "indicate.  Just include ineligible judges along with unranked judges in the";
  lines[40] = "5 category.";
  return lines;
}

// The last number is the strike box: the sixth on the six-category screen, the ninth otherwise.
// The text calls strikes 6 in both cases.
std::array<std::string, 5> InstructionNumbers(const std::array<std::string, 9>& r, bool sixScreen) {
  return {Trim(r[0]), Trim(r[1]), Trim(r[2]), Trim(r[3]), Trim(sixScreen ? r[5] : r[8])};
}

void PrintSheetInstructions(Printer& p, const std::array<std::string, 5>& numbers) {
  const std::vector<std::string> lines = SheetInstructionLines(numbers);
  p.setOrientation(Orientation::Portrait);
  p.printLine();
  const double w = p.width();
  p.setFontName("Arial");
  p.setFontSize(18);
  p.setFontBold(true);
  p.setCurrentX(0.05 * w);
  p.printLine(lines[0]);
  p.setCurrentX(0.44 * w);
  p.printLine(lines[1]);
  p.setFontName("Courier");
  p.setFontSize(12);
  p.setFontBold(false);
  for (int i = 2; i <= 40; ++i) {
    if (i == 34) p.setFontName("Arial");
    p.setCurrentX((i <= 33 ? 0.10 : 0.15) * w);
    p.printLine(lines[static_cast<std::size_t>(i)]);
    // Sets the example line off from the sentence that introduces it.
    if (i == 18) p.printLine();
  }
  p.endDoc();
}

void PrintAllPrefSheets(Tournament& t, Printer& p, bool sixScreen, const std::array<std::string, 9>& ratings) {
  // The sheet functions read CurrentTeam, so the loop overwrites it; the user's team is put back
  // after the last sheet.
  const Int keepTeam = t.CurrentTeam;
  std::vector<int> teams;
  const int maxTeam = std::clamp<int>(t.MaxTeam, 0, kMaxEntity);
  if (sixScreen) {
    std::vector<std::pair<std::string, int>> keys;
    for (int team = 1; team <= maxTeam; ++team) {
      int s = t.TeamSchool[team];
      std::string region, school;
      if (s >= 401 && s <= 800) {
        region = Trim(CStr(t.SchoolRegion[s - 400]));
        school = t.SchoolName[s - 400];
      }
      // Sorts by region, school, team name and number, compared as one text, so region 10 comes
      // before region 2. Teams without a valid school have neither of the first two parts and sort
      // by their name.
      keys.push_back({region + RTrim(school) + RTrim(t.TeamName[team]) + "     " + Str(team), team});
    }
    std::stable_sort(keys.begin(), keys.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& k : keys) teams.push_back(k.second);
  } else {
    for (int team = 1; team <= maxTeam; ++team) teams.push_back(team);
  }
  p.setOrientation(Orientation::Portrait);
  p.printLine();
  bool first = true;
  for (int team : teams) {
    // Unnamed teams are passed over before the page change, so they leave no empty page.
    if (!IsNamed(t.TeamName[team])) continue;
    // The page changes before each sheet but the first, so the document does not end with an empty
    // page.
    if (!first) p.newPage();
    first = false;
    t.CurrentTeam = static_cast<Int>(team);
    if (sixScreen) PrintPrefSheet(t, p, ratings);
    else PrintPrefSheetNine(t, p, ratings);
  }
  p.endDoc();
  t.CurrentTeam = keepTeam;
}

}  // namespace kalv
