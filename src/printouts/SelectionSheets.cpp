/*
 * Edits the marking requirements of judge selection sheets and prints the sheets. The editor loads
 * five boxes, a units flag and a threshold from a division's quota line, rewrites the directions
 * as choices change, and stores the boxes back through SheetRequirementLine. Printing starts by
 * saving, then BuildSelectionSheetList fills SortList1 with keys of a name and a unit digit, and
 * PrintSheetList lays them out in columns from the height where the directions ended. Both kinds
 * of sheet share that list code and differ in heading, directions and layout.
 */
#include "printouts/SelectionSheets.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "data/Codec.h"
#include "data/Settings.h"
#include "data/Sorts.h"
#include "entry/EntryCommon.h"
#include "entry/PrefSheets.h"
#include "printouts/JudgeFormText.h"

namespace kalv {

namespace {

// Keeps loops over judges inside the tables even when the stored count is negative or too large.
int highest(Int count) { return count < 0 ? 0 : count > kMaxEntity ? kMaxEntity : count; }

bool listable(const Tournament& t, int j) { return !Trim(t.JudgeName[j]).empty() && t.JudgeStop[j] != 1; }

bool elimAvailable(const Tournament& t, int j, int first, int last) {
  for (int b = first; b <= last; ++b)
    if (t.ElimAvailability(j, b) == 1) return true;
  return false;
}

// The decimal form of a typed number: whole numbers without a point, both
// with a leading blank when not negative.
std::string PlainNumber(double v) {
  // The limit of 1e15 keeps the conversion to long long in range; larger numbers go through
  // StrDouble.
  if (v == std::floor(v) && std::fabs(v) < 1e15) return Str(static_cast<long long>(v));
  return StrDouble(v);
}

}  // namespace

std::string SheetRequirementLine(const std::string& line, bool elims, const std::array<std::string, 5>& boxes,
                                 bool units, const std::string& threshold) {
  std::string out;
  for (int k = 1; k <= 10; ++k) {
    // The line holds ten three-character fields: 1 to 5 for the prelims and 6 to 10 for the elims.
    // The chosen half comes from the boxes and the other is copied from the old line, so saving
    // one kind of sheet keeps the other's numbers. Box 0 of an elim sheet goes to field 6, columns
    // 16 to 18.
    const bool chosen = elims ? k > 5 : k <= 5;
    out += chosen ? QuotaFieldText(boxes[static_cast<std::size_t>(elims ? k - 6 : k - 1)]) : Field(line, 3 * k - 2, 3);
  }
  out += units ? '1' : '0';
  // One column is left for the threshold, so its last character alone is kept.
  out += QuotaFieldText(threshold).back();
  return Left(out, 40);
}

int SheetPoolCount(const Tournament& t, bool elims) {
  const bool ndt = TournamentFormat(t) == '5';
  int count = 0;
  for (int j = 1; j <= highest(t.MaxJudge); ++j) {
    if (!listable(t, j)) continue;
    if (elims) {
      count += elimAvailable(t, j, 1, kMaxBlock);
      continue;
    }
    const int rounds = JudgeRounds(t, j);
    if (rounds <= 0) continue;
    // In format 5 the prelim pool counts units, two for a judge with six rounds or more. Judges
    // with 8, 3 and 0 rounds make 3 there and 2 in other formats.
    count += ndt && rounds >= 6 ? 2 : 1;
  }
  return count;
}

std::array<long long, 5> MutualPrefNumbers(const std::string& pool, const std::array<std::string, 5>& boxes) {
  std::array<long long, 5> n{};
  // The first box decides for all five: above zero the typed numbers are used as they stand, zeros
  // included; otherwise the numbers are shares of the pool. A pool of 40 gives 8, 8, 6, 6 and 4.
  if (ReadDecimal(boxes[0]) > 0) {
    for (std::size_t k = 0; k < 5; ++k) n[k] = BoxWhole(boxes[k]);
    return n;
  }
  const double p = ReadDecimal(pool);
  // The shares add up to 0.8; the rest of the pool is what the directions let a team mark as five.
  const double shares[] = {0.2, 0.2, 0.15, 0.15, 0.1};
  for (std::size_t k = 0; k < 5; ++k) n[k] = static_cast<long long>(std::nearbyint(p * shares[k]));
  return n;
}

std::string ElimSheetRoundTitle(const Tournament& t, int division) {
  const char letter = Col(t.TournLines[13], division < 1 ? 1 : division);
  std::string title;
  // The letters are not the initials of the titles: O gives the quarterfinal and Q the semifinal,
  // while S and F both give the final. Other letters fall back to a general title.
  switch (letter) {
    case 'T': title = "Double Octafinal Round"; break;
    case 'D': title = "Octafinal Round"; break;
    case 'O': title = "Quarterfinal Round"; break;
    case 'Q': title = "Semifinal Round"; break;
    case 'S':
    case 'F': title = "Final Round"; break;
    default: title = "Elimination Rounds"; break;
  }
  // This tournament names its elimination rounds by event: the first
  // division is the open event, the second the junior varsity, the others
  // the novice event.
  if (UCase(t.TournLines[1]).find("WENDLOW FORUM") != std::string::npos) {
    static const char* const kEvents[] = {"Open ", "Junior Varsity ", "Novice "};
    const int event = division <= 1 ? 0 : division == 2 ? 1 : 2;
    title = kEvents[event] + title;
  }
  return title;
}

// ---------------------------------------------------------------- the editor

std::array<std::string, 5> SelectionSheetEditor::requiredBoxes() const {
  // Box 0 is the threshold and is left out, so index 0 here is the first requirement.
  return {user[1], user[2], user[3], user[4], user[5]};
}

void SelectionSheetEditor::activated() {
  type = SheetType::MutualPreference;
  unitsEnabled = true;
  elims = false;
  if (t.CurrentDivision <= 0 || t.CurrentDivision > t.DivisionCount) t.CurrentDivision = 1;
  copies = "1";
  // Comes last because it reads the division and the round kind set above.
  ShowSheetRequirements();
}

void SelectionSheetEditor::typeChosen(SheetType chosen) {
  type = chosen;
  if (chosen == SheetType::MutualPreference) {
    unitsEnabled = true;
    MutualPrefDirections();
    return;
  }
  if (chosen == SheetType::Strike) StrikeDirections();
  else CircleStrikeDirections();
  // Judge units belong to the mutual preference sheet, so the other types clear the choice and
  // lock it.
  units = false;
  unitsEnabled = false;
}

void SelectionSheetEditor::roundKindChosen(bool elimSheet) {
  elims = elimSheet;
  if (!elims) {
    MutualPrefDirections();
    unitsEnabled = type == SheetType::MutualPreference;
    if (!unitsEnabled) units = false;
  } else {
    units = false;
    unitsEnabled = false;
    ElimSheetDirections();
  }
  // Must follow the change of elims, which decides whether fields 1 to 5 or 6 to 10 fill the
  // boxes.
  ShowSheetRequirements();
}

void SelectionSheetEditor::divisionChosen(int division) {
  t.CurrentDivision = static_cast<Int>(division);
  ShowSheetRequirements();
}

void SelectionSheetEditor::unitsChosen(bool unitsOn) {
  // The boxes are refilled from the stored line, but the choice just made
  // stays: read back from the line it could never be changed.
  ShowSheetRequirements();
  units = unitsOn;
}

void SelectionSheetEditor::ShowSheetRequirements() {
  const std::string& line = t.TournLines[QuotaLine(t.CurrentDivision)];
  // Columns 31 and 32 are where SheetRequirementLine puts the units flag and the threshold; the
  // two must change together.
  user[0] = std::string(1, Col(line, 32));
  units = Col(line, 31) == '1';
  const int first = elims ? 6 : 1;
  for (int k = 0; k < 5; ++k) user[static_cast<std::size_t>(k + 1)] = QuotaField(line, first + k);
  // The pool must be counted before the directions are written, since the mutual preference
  // numbers are taken from it when the first box is not above zero.
  pool = CStr(SheetPoolCount(t, elims));
  if (elims) ElimSheetDirections();
  else MutualPrefDirections();
}

void SelectionSheetEditor::SaveSheetRequirements() {
  const int n = QuotaLine(t.CurrentDivision);
  // The stored line is passed in as the base, which is how the fields of the other round kind
  // survive.
  StoreTournLine(t, n, SheetRequirementLine(t.TournLines[n], elims, requiredBoxes(), units, user[0]));
}

void SelectionSheetEditor::MutualPrefDirections() {
  const auto n = MutualPrefNumbers(pool, requiredBoxes());
  instruction = "Directions: You must mark AT LEAST" + Str(n[0]) + " judges as number one (most preferred).  " +
                "You must mark AT LEAST" + Str(n[1]) + " judges as number two (more preferred).  " +
                "You must mark AT LEAST" + Str(n[2]) + " judges as number three (preferred).  " +
                "You must mark AT LEAST" + Str(n[3]) + " judges as number four (OK).  " + "You may mark NO MORE THAN" +
                Str(n[4]) + " judges as number six (strike).  " +
                "The remaining judges may be marked as five (not preferred).";
}

void SelectionSheetEditor::CircleStrikeDirections() {
  instruction =
      "Directions: You may choose to complete this sheet providing information to the tab room about your judge "
      "preferences.  If you choose not to turn in this sheet, the tab room will assume that you wish to circle "
      "every judge.  If you DO turn in the sheet, you MUST circle at least the number listed in the box below. "
      "You may NOT mark any more strikes than are listed in the box below.  Your sheet will take effect in the "
      "first power-matched round if you turn it in to the tab room as soon as possible.  ";
}

void SelectionSheetEditor::StrikeDirections() {
  // The fifth box is the strike limit. PlainNumber brings its own leading blank, so the text
  // before it ends without one.
  const double s = ReadDecimal(user[5]);
  instruction =
      "Directions: You may choose to complete this sheet providing information to the tab room about your judge "
      "preferences.  If you choose not to turn in this sheet, the tab room will assume that you do not wish to "
      "strike any judge.  If you DO turn in the sheet, may not strike more than" +
      PlainNumber(s) + (s == 1 ? " judge. " : " judges. ") +
      "Your sheet will take effect in the first power-matched round if you turn it in to the tab room as soon as "
      "possible.  ";
}

void SelectionSheetEditor::ElimSheetDirections() {
  instruction =
      "Directions: You may choose to complete this sheet providing information to the tab room about your judge "
      "preferences for elim rounds.  If you choose not to turn in this sheet, the tab room will assume that you "
      "wish to circle every judge.  If you DO turn in the sheet, you MUST circle at least the number listed in "
      "the box below.  You may NOT mark any more strikes than are listed in the box below.  Your sheet will be "
      "used in the " +
      ElimSheetRoundTitle(t, t.CurrentDivision) +
      " if you turn it in to the tab room before the beginning of the final prelim round.  ";
}

// ------------------------------------------------------------------ printing

void BuildSelectionSheetList(Tournament& t, bool elims, bool ndt, bool unitDigit) {
  t.SortList1.clear();
  const int division = t.CurrentDivision;
  for (int j = 1; j <= highest(t.MaxJudge); ++j) {
    if (!listable(t, j)) continue;
    // Division 0 takes judges of any division; 1 to 4 asks for eligibility there, and a higher
    // number lists nobody.
    if (division >= 1 && division <= kMaxDivision && t.DivisionEligibility(j, division) != 1) continue;
    if (division > kMaxDivision) continue;
    bool listed = false;
    if (elims) {
      listed = ndt ? elimAvailable(t, j, 2, 5) : elimAvailable(t, j, 1, kMaxBlock);
    } else {
      // For prelims a commitment in either column is enough; without one, a single available round
      // puts the judge on the list.
      listed = t.JudgeCommitment(j, 1) > 0 || t.JudgeCommitment(j, 2) > 0;
      for (int r = 1; r <= kMaxRound && !listed; ++r) listed = t.PrelimAvailability(j, r) == 1;
    }
    if (!listed) continue;
    std::string name = Trim(t.JudgeName[j]);
    const int school = t.JudgeSchool[j];
    // School numbers start at 401 while the name table starts at 1, so school 405 is read from
    // entry 5.
    if (school >= 401 && school <= 800) {
      const std::string shown = Trim(Left(t.SchoolName[school - 400], 18));
      if (!shown.empty()) name += " (" + shown + ")";
    }
    const char digit = !ndt && !unitDigit ? ' ' : JudgeRounds(t, j) >= 6 ? '2' : '1';
    // The name is filled to 99 characters so that the digit sits in column 100, where
    // PrintSheetList looks for it. A long school name cannot push it along.
    t.SortList1.add(Left(name, 99) + digit);
  }
  SortBuffer1(t);
}

namespace {

// Layouts of the judge list by its length: font, columns, and the rows
// before which the list moves to the next column.
struct SelectionListLayout {
  double size;
  std::vector<double> columns;  // fractions of the width
  // Numbers of the entries that open the next column, counted over the whole list.
  std::vector<int> switches;
  bool backPage;  // the second switch turns the page ("MORE ON BACK")
};

SelectionListLayout LayoutFor(int n, bool ndt) {
  // With 50 judges on the ordinary sheet the second column opens at entry 37, so the columns hold
  // 36 and 14.
  if (n <= 54) return {12, {0.04, 0.54}, {ndt ? 41 : 37}, false};
  if (n <= 149) return {12, {0.14, 0.54}, {ndt ? 41 : 37, ndt ? 81 : 73}, true};
  return {ndt ? 6.5 : 7, {0.03, 0.35, 0.68}, {ndt ? 65 : 61, ndt ? 129 : 121}, false};
}

std::string MarkBox(const SelectionSheetEditor& e) {
  switch (e.type) {
    case SheetType::Strike: return "[S] ";
    case SheetType::CircleStrike: return "[R]   [S] ";
    default: return e.t.MaxJudge <= 140 ? "[    ] " : "[       ] ";
  }
}

// Prints the listed judges from the current height down. A column that
// reaches the bottom of the page goes on in the next column, and past the
// last column on a new page.
void PrintSheetList(SelectionSheetEditor& e, Printer& p, bool ndt) {
  Tournament& t = e.t;
  const int n = t.SortList1.count;
  const SelectionListLayout layout = LayoutFor(n, ndt);
  // Boxes to mark are printed just for the long three-column list of the format 5 sheet.
  const bool marked = ndt && layout.columns.size() == 3;
  const std::string box = marked ? MarkBox(e) : std::string();
  // Columns restart at this height, also after a page turn, because toColumn sets it again.
  const double top = p.currentY();
  const double gap = std::round(0.01 * p.height());
  p.setFontSize(layout.size);
  p.setFontBold(false);
  std::size_t column = 0;
  int inColumn = 0;
  auto toColumn = [&](std::size_t c) {
    column = c;
    inColumn = 0;
    p.setCurrentY(top);
  };
  for (int i = 1; i <= n; ++i) {
    const auto sw = std::find(layout.switches.begin(), layout.switches.end(), i);
    if (sw != layout.switches.end()) {
      // The second switch of a back-page layout ends the front page instead of opening a third
      // column.
      if (layout.backPage && sw == layout.switches.begin() + 1) {
        p.printLine();
        p.setCurrentX(0.3 * p.width());
        p.printLine("MORE ON BACK");
        p.newPage();
        for (int k = 0; k < 4; ++k) p.printLine();
        toColumn(0);
      } else {
        toColumn(std::min(column + 1, layout.columns.size() - 1));
      }
    } else if (p.currentY() + p.textHeight("X") > p.height()) {
      // Catches lists that run out of paper before the next switch, as when long directions push
      // the start down.
      if (column + 1 < layout.columns.size()) {
        toColumn(column + 1);
      } else {
        p.newPage();
        toColumn(0);
      }
    }
    const std::string& key = t.SortList1[i];
    const std::string name = Trim(Field(key, 1, 99));
    const std::string unit = Trim(Field(key, 100, 1));
    std::string row;
    // On marked elim sheets the unit digit is dropped; on the others it stands before the name
    // when there is one.
    if (marked) row = box + " " + (e.elims ? name : unit + " " + name);
    else row = unit.empty() ? " " + name : " " + unit + " " + name;
    p.setCurrentX(layout.columns[column] * p.width());
    p.printLine(row);
    // A small gap after four rows helps the eye; the count restarts with the column, so groups
    // begin at its top.
    if (++inColumn % 4 == 0) p.setCurrentY(p.currentY() + gap);
  }
}

void PrintSheetDirections(Printer& p, const std::string& text) {
  p.setFontSize(8);
  const double left = std::round(0.04 * p.width());
  const double right = std::round(0.96 * p.width());
  PrintParagraphs(p, text, left, right - left - 10, LastWord::StaysOnLine);
  p.setCurrentY(p.currentY() + 2 * std::round(0.003 * p.height()));
}

void PrintNDTSheetDirections(Printer& p, bool elims) {
  static const char* const kPrelim[] = {
      "Directions: Each of the following judges count one or two judge units as noted by the number to the left "
      "of the name. Using these numbers, you must select 36 judge units in each of   ",
      "the categories 1 through 5 by writing that number to the left of the judge name. You may mark up to 40 "
      "units of judging as strike by entering the number 7 to the left of the judge name.",
      "Any remaining judges (including any precluded judges) should be entered as 6."};
  static const char* const kElim[] = {
      "Directions: The following judges may be used in elimination rounds on Monday. If you believe that you may "
      "be debating on Monday, please complete this sheet. Please request AT LEAST",
      "60 of the following judges by filling in the [R] to the left of the judge name. You may strike up to 30 "
      "of the following judges by filling in the [S] to the left of the judge name.",
      "Please leave the remaining judges blank. Do not request or strike any judge who is ineligible for your "
      "school. Return to the tab room before the reading of round 7."};
  p.setFontSize(7.5);
  p.printLine();
  p.printLine();
  p.setCurrentX(0.01 * p.width());
  p.printLine("For Team(s): " + std::string(109, '_'));
  p.printLine();
  // Both arrays must keep the same number of lines: with different lengths the choice would yield
  // a bare pointer, which a range-for cannot walk.
  for (const char* line : elims ? kElim : kPrelim) {
    p.setCurrentX(0.01 * p.width());
    p.printLine(line);
  }
  p.printLine();
}

}  // namespace

void PrintSelectionSheets(SelectionSheetEditor& e, Printer& p) {
  Tournament& t = e.t;
  // Printing also stores the boxes, so the requirements on paper and in the quota line agree.
  e.SaveSheetRequirements();
  BuildSelectionSheetList(t, e.elims, false, e.units);
  p.setOrientation(Orientation::Portrait);
  const std::string title =
      "Judge Selection Sheet" +
      (t.CurrentDivision == 0 ? std::string(" For All Divisions") : DivisionTitlePart(t, t.CurrentDivision));
  PrintFormTitle(t, p, title);
  p.setFontSize(12);
  p.printLine();
  p.setCurrentX(0.05 * p.width());
  p.printLine("Your School: " + std::string(46, '_'));
  p.printLine();
  PrintSheetDirections(p, e.instruction);
  PrintSheetList(e, p, false);
}

void PrintNDTSelectionSheets(SelectionSheetEditor& e, Printer& p) {
  Tournament& t = e.t;
  e.SaveSheetRequirements();
  BuildSelectionSheetList(t, e.elims, true, true);
  p.setOrientation(Orientation::Portrait);
  const long long copies = BoxWhole(e.copies);
  for (long long c = 1; c <= copies; ++c) {
    // Font and size are set again for each copy, because the list leaves its own size behind, and
    // the heading is measured with them to centre it.
    p.setFontName("Times New Roman");
    p.setFontSize(18);
    p.setFontBold(true);
    const std::string heading = Trim(t.TournLines[1]) + (e.elims ? " ELIM SELECTION SHEET" : " JUDGE SELECTION SHEET");
    p.moveTo(p.width() / 2 - p.textWidth(heading) / 2, 0.02 * p.height());
    p.printLine(heading);
    p.setFontBold(false);
    p.setFontSize(9);
    PrintNDTSheetDirections(p, e.elims);
    PrintSheetList(e, p, true);
    // The page is turned between copies, not after the last. A count below 1 prints nothing,
    // though the requirements are still saved.
    if (c < copies) p.newPage();
  }
}

void PrintSheetsForFormat(SelectionSheetEditor& e, Printer& p) {
  if (TournamentFormat(e.t) == '5') PrintNDTSelectionSheets(e, p);
  else PrintSelectionSheets(e, p);
}

}  // namespace kalv
