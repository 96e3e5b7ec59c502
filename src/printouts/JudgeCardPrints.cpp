/*
 * Chooses judges by the caller's options and prints a card for each, four to a page.
 * PrintJudgeCards works out the page geometry once and reuses one JudgeCard, whose print() resets
 * the per-card state and then runs the sections in a fixed order. The prelim and elimination rows
 * collect team codes and judged counts while they print; the team list, the counts and the hired
 * line read them afterwards. Selection overwrites the tournament's SortList1 and each team list
 * overwrites SortList5, so neither list keeps earlier contents.
 */
#include "printouts/JudgeCardPrints.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "data/Codec.h"
#include "data/JudgedDebates.h"
#include "data/QuadsModel.h"
#include "entry/EntryCommon.h"
#include "printouts/RegPrintShared.h"

namespace kalv {

namespace {

// The blank at index 0 lets a level index its letter directly; elimRow looks for that letter in
// the block plan.
constexpr char kLevelLetters[] = " FSQODT";  // level 1 final .. 6 triple octafinals
// Debates per level, doubling from 1 at level 1 to 32 at level 6; this bounds the debate loop in
// elimRow.
constexpr int kLevelDebates[] = {0, 1, 2, 4, 8, 16, 32};

// Origins are indexed by slot 1 to 4, with index 0 unused. Slots run down the left half of the
// page first: 1 top left, 2 bottom left, 3 top right, 4 bottom right.
struct PageGeometry {
  double u, cw, ch, rh, q, tcol;
  double originX[5], originY[5];
};

PageGeometry pageGeometry(const Printer& p) {
  const double W = p.width(), H = p.height();
  PageGeometry g{};
  g.u = Rnd(0.005 * H);
  g.cw = Rnd(W / 2 - 2 * g.u);
  g.ch = Rnd(H / 2 - 2 * g.u);
  // One row is a twentieth of the card. The grid starts three rows down and its 16 lines span 15
  // rows, which leaves about two rows at the foot for the hired line.
  g.rh = Rnd(g.ch / 20);
  g.q = Rnd(g.cw * 0.25);
  g.tcol = Rnd(g.cw * 0.5 * 0.333);
  const double halfW = Rnd(W / 2), halfH = Rnd(H / 2);
  const double xs[] = {0, 0, 0, halfW, halfW}, ys[] = {0, 0, halfH, 0, halfH};
  for (int s = 1; s <= 4; ++s) g.originX[s] = xs[s], g.originY[s] = ys[s];
  return g;
}

// An out-of-range team gives an empty code instead of reading outside the table, so addPair can
// still fill both places of a debate.
std::string teamCode(const Tournament& t, int team) {
  return team >= 1 && team <= kMaxEntity ? t.TeamCode[team] : std::string();
}

// One object serves all cards of a run. It keeps references to the tournament, printer, geometry
// and options, so these must outlive it.
class JudgeCard {
 public:
  JudgeCard(Tournament& t, Printer& p, const PageGeometry& g, const JudgeCardOptions& o) : t_(t), p_(p), g_(g), o_(o) {}

  void print(int judge, int slot) {
    j_ = judge;
    X_ = g_.originX[slot];
    Y_ = g_.originY[slot];
    const double W = p_.width(), H = p_.height(), u = g_.u;
    R_ = Rnd(W / 2 - 2 * u + X_);
    B_ = Rnd(H / 2 - 5 * u + Y_);
    for (int k = 1; k <= 16; ++k) y_[k] = Y_ + 3 * g_.rh + (k - 1) * g_.rh;
    p_.setFontName("Times New Roman");
    setFont(12, true);
    // Text is measured in the current font, so the 12-point bold setting has to come before this
    // width.
    c1_ = X_ + u + p_.textWidth("123");
    c2_ = X_ + g_.cw / 2;
    // Without this reset the counts and teams of the previous judge would carry over to this card.
    prelimJudged_ = elimJudged_ = 0;
    teams_.clear();

    heading();
    availability();
    setFont(12, false);
    // Rows come before the team list, counts and hired line because they fill teams_,
    // prelimJudged_ and elimJudged_.
    for (int r = 1; r <= kMaxRound; ++r) prelimRow(r);
    for (int d = 1; d <= std::min<int>(t_.DivisionCount, kMaxDivision); ++d)
      for (int level = 1; level <= kMaxElimLevel; ++level) elimRow(d, level);
    barredTeams();
    teamList();
    counts();
    rules();
    hiredLine();
    p_.setLineWidth(PrinterDots(8));
    p_.line(X_ + u, Y_ + u, R_, Y_ + u);
    p_.line(R_, Y_ + u, R_, B_);
    p_.line(R_, B_, X_ + u, B_);
    p_.line(X_ + u, B_, X_ + u, Y_ + u);
  }

 private:
  void setFont(double size, bool bold) {
    p_.setFontSize(size);
    p_.setFontBold(bold);
  }
  void at(double x, double y, const std::string& text) {
    p_.moveTo(x, y);
    p_.printInline(text);
  }

  void heading() {
    const double u = g_.u;
    setFont(24, true);
    at(X_ + 2 * u, Y_ + 2 * u, CStr(j_) + " " + Trim(t_.JudgeName[j_]));

    const int school = t_.JudgeSchool[j_];
    // School numbers run from 401 to 800 while the school tables start at 1, so school 401 is
    // entry 1. Any other number prints no school name.
    const bool validSchool = school >= 401 && school <= 800;
    std::string suffix;
    // The judge's own region takes precedence; the school's region is used when the judge has
    // none.
    if (t_.JudgeRegion[j_] > 0) suffix = " (Region: " + CStr(t_.JudgeRegion[j_]) + ")";
    else if (validSchool && t_.SchoolRegion[school - 400] > 0)
      suffix = " (Region: " + CStr(t_.SchoolRegion[school - 400]) + ")";
    const std::string schoolName = validSchool ? Trim(t_.SchoolName[school - 400]) : std::string();
    // The rating letter is printed at 8 points, so the room kept for it is measured at that size
    // before the font changes for the school line.
    setFont(8, false);
    // The school line ends before the rating letter at the card's right
    // edge: a long school name takes a smaller size.
    const double room = R_ - 2 * u - p_.textWidth("AA") - (X_ + 10 * u);
    setFont(14, true);
    p_.moveTo(X_ + 10 * u, y_[1] - (p_.textHeight("TEXT") + u / 2));
    std::string line = schoolName + suffix;
    if (t_.DivisionCount > 1) {
      setFont(12, false);
      std::string divisions;
      for (int d = 1; d <= std::min<int>(t_.DivisionCount, kMaxDivision); ++d)
        if (t_.DivisionEligibility(j_, d) == 1) divisions += "D" + CStr(d) + "  ";
      line = divisions + line;
    }
    p_.fitFontSize(line, room);
    p_.printInline(line);
    p_.setFontBold(false);

    setFont(8, false);
    const double ratingX = R_ - u - p_.textWidth("AA");
    const double ratingY = y_[1] - (p_.textHeight("TEXT") + u);
    if (o_.ratings) { at(ratingX, ratingY, JudgeRatingLetter(t_.JudgeRating[j_])); }
  }

  void availability() {
    const double u = g_.u;
    setFont(12, false);
    for (int r = 1; r <= kMaxRound; ++r)
      if (t_.PrelimAvailability(j_, r) == 1) at(X_ + 3 * u, y_[r] + u, CStr(r));
    for (int b = 1; b <= kMaxBlock; ++b)
      if (t_.ElimAvailability(j_, b) == 1) at(X_ + 1.75 * u, y_[9 + b] + u, "E" + CStr(b));
  }

  // A debate's two places; a team that is gone leaves its place blank and
  // is no team heard.
  void addPair(int first, int second) {
    for (int team : {first, second}) {
      pairs_.push_back(teamCode(t_, team));
      if (IsEntity(team)) teams_.push_back(teamCode(t_, team));
    }
  }

  void prelimRow(int r) {
    pairs_.clear();
    for (const JudgedDebate& d : DebatesJudgedIn(t_, j_, r, t_.PrelimJudges)) addPair(d.aff, d.neg);
    // Counts rounds, not debates: two debates in the same round add 1.
    if (!pairs_.empty()) ++prelimJudged_;
    printPairs(r);
  }

  void elimRow(int d, int level) {
    pairs_.clear();
    bool judged = false;
    for (int k = 1; k <= kLevelDebates[level]; ++k)
      for (int s = 1; s <= kMaxElimSeat; ++s) {
        if (t_.ElimJudge(level, d, k, s) != j_) continue;
        const int a = t_.ElimTeam(level, d, k, 1), b = t_.ElimTeam(level, d, k, 2);
        if (a > 0 && b > 0) {
          addPair(a, b);
          judged = true;
          // Stops at the first matching seat, so a judge entered in two seats of one debate does
          // not list its teams twice.
          break;
        }
      }
    // Counted before the block lookup, so a level the judge heard still counts when no block of
    // the division carries its letter and no row is printed.
    if (judged) ++elimJudged_;
    if (pairs_.empty()) return;
    const std::string& blocks = t_.TournLines[14];
    // The plan holds six characters for each division, one per block: division 2, block 3 is
    // character 6 + 3 = 9. The first block with this level's letter decides the row.
    for (int b = 1; b <= kMaxBlock; ++b)
      if (Col(blocks, 6 * (d - 1) + b) == kLevelLetters[level]) {
        printPairs(9 + b);
        return;
      }
  }

  // One debate in 12 points; two, top and bottom, in 8 points. A row of
  // three or more debates is left empty.
  void printPairs(int row) {
    const double u = g_.u;
    if (pairs_.size() == 2) {
      setFont(12, false);
      at(c1_ + 3 * u, y_[row] + u, Trim(pairs_[0]));
      at(c1_ + g_.q, y_[row] + u, Trim(pairs_[1]));
    } else if (pairs_.size() == 4) {
      setFont(8, false);
      at(c1_ + 3 * u, y_[row], Trim(pairs_[0]));
      at(c1_ + g_.q, y_[row], Trim(pairs_[1]));
      // The second debate is placed so that its text ends on the line below the row, which keeps
      // two debates apart within one row.
      const double y2 = y_[row + 1] - p_.textHeight("eee");
      at(c1_ + 3 * u, y2, Trim(pairs_[2]));
      at(c1_ + g_.q, y2, Trim(pairs_[3]));
    }
  }

  // Adds teams the judge should not hear, marked with a star: same school, a preference above 5,
  // an explicit block, or an elimination preference above 3. One team is added once however many
  // reasons apply, but a team already heard is added again with its star.
  void barredTeams() {
    const int school = t_.JudgeSchool[j_];
    const bool hasSchool = school >= 401 && school <= 800;  // no school bars no team
    const int last = std::clamp<int>(t_.MaxTeam, 0, kMaxEntity);
    for (int team = 1; team <= last; ++team) {
      const std::string code = Trim(t_.TeamCode[team]);
      if (code.empty()) continue;
      if ((hasSchool && t_.TeamSchool[team] == school) || t_.TeamJudgePref(team, j_) > 5 ||
          t_.TeamJudgeBlock(team, j_) == 1 || t_.TeamJudgeElimPref(team, j_) > 3)
        teams_.push_back(code + " *");
    }
  }

  // The heard and barred teams down the right half: two columns of 21 at 12
  // points, three of 32 at 8, three of 50 at 5; a longer list keeps three
  // columns in a type small enough to hold it on the card.
  void teamList() {
    t_.SortList5.clear();
    for (const auto& code : teams_) t_.SortList5.add(code);
    t_.SortList5.sortAscending();
    const int n = t_.SortList5.count;
    if (n == 0) return;
    const double u = g_.u;
    double size;
    int perColumn;
    std::vector<double> xs;
    if (n <= 42) {
      size = 12, perColumn = 21, xs = {c2_ + 3 * u, c2_ + g_.q + 3 * u};
    } else {
      xs = {c2_ + 3 * u, c2_ + g_.tcol + 3 * u, c2_ + 2 * g_.tcol + 3 * u};
      if (n <= 96) size = 8, perColumn = 32;
      else if (n <= 150) size = 5, perColumn = 50;
      else perColumn = (n + 2) / 3, size = 5.0 * 50 / perColumn;
    }
    setFont(size, false);
    const double top = y_[1] + 2 * u;
    for (int i = 1; i <= n; ++i) {
      const int column = std::min<int>((i - 1) / perColumn, static_cast<int>(xs.size()) - 1);
      // The height goes back to the top where a column begins. With 32 lines to a column, entry 33
      // gives (33 - 1) / 32 = 1 with remainder 0 and so opens the second column.
      if ((i - 1) % perColumn == 0) p_.setCurrentY(top);
      p_.setCurrentX(xs[static_cast<std::size_t>(column)]);
      p_.printLine(Trim(t_.SortList5[i]));
    }
  }

  void counts() {
    const double u = g_.u;
    setFont(8, false);
    // Both parts of the commitment, ordinary and hired, count as owed. A judge who has done more
    // than that shows 0 yet to judge, not a negative number.
    const int owed = t_.JudgeCommitment(j_, 1) + t_.JudgeCommitment(j_, 2);
    const std::string lines[] = {"Prelims to Judge" + Str(owed), "Already Judged" + Str(prelimJudged_),
                                 "Yet to Judge" + Str(std::max(0, owed - prelimJudged_))};
    p_.setCurrentY(Y_ + 2 * u);
    for (const auto& line : lines) {
      p_.setCurrentX(R_ - 2 * u - p_.textWidth(line));
      p_.printLine(line);
    }
  }

  void rules() {
    const double u = g_.u;
    p_.setLineWidth(PrinterDots(2));
    p_.line(X_ + u, y_[1], R_, y_[1]);
    // The row lines stop at the middle of the card so that the right half stays open for the team
    // list.
    for (int k = 2; k <= 16; ++k) p_.line(X_ + u, y_[k], c2_, y_[k]);
    p_.line(c1_, y_[1], c1_, y_[16]);
    p_.line(c2_, y_[1], c2_, B_);
  }

  void hiredLine() {
    const int committed = t_.JudgeCommitment(j_, 1), hired = t_.JudgeCommitment(j_, 2);
    // Hired rounds are those beyond the ordinary commitment: with 4 committed and 6 prelims
    // judged, 2 count. Elimination rounds are added when the judge's hired flag is 1, even if no
    // hired prelims were agreed.
    int count = hired > 0 ? std::max(0, prelimJudged_ - committed) : 0;
    if (t_.JudgeHired[j_] == 1) count += elimJudged_;
    if (count <= 0) return;
    setFont(14, true);
    p_.moveTo(X_ + 2 * g_.u, B_ - g_.u - p_.textHeight("TEXT"));
    // The rate is read from the first three characters of this line. Three rounds at 25 print an
    // amount of 75; with no positive rate the number of rounds is printed instead.
    const double pay = Val(t_.TournLines[16].substr(0, std::min<std::size_t>(3, t_.TournLines[16].size())));
    if (pay > 0) p_.printInline("HIRED " + FormatMoney(count * pay));
    else p_.printInline("HIRED" + Str(count) + " Rds");
    p_.setFontBold(false);
  }

  Tournament& t_;
  Printer& p_;
  const PageGeometry& g_;
  const JudgeCardOptions& o_;
  int j_ = 0;
  double X_ = 0, Y_ = 0, R_ = 0, B_ = 0, c1_ = 0, c2_ = 0;
  double y_[17] = {};
  int prelimJudged_ = 0, elimJudged_ = 0;
  // pairs_ holds two codes per debate and is cleared for every row; teams_ grows over the whole
  // card.
  std::vector<std::string> pairs_, teams_;
};

}  // namespace

// Walks the requested judge numbers, cut to the valid range, and adds a sort key for each named
// judge who passes the selection. The sorted keys are then turned back into judge numbers.
std::vector<int> SelectJudgesForCards(Tournament& t, const JudgeCardOptions& o) {
  SortList& keys = t.SortList1;
  keys.clear();
  const int first = std::max(1, o.rangeStart), last = std::min(kMaxEntity, o.rangeEnd);
  const int ballotSlots = std::clamp<int>(t.PrelimJudges, 0, kMaxSlot);
  const int round = std::clamp(o.round, 1, kMaxRound);
  for (int j = first; j <= last; ++j) {
    if (Trim(t.JudgeName[j]).empty()) continue;
    const int committed = t.JudgeCommitment(j, 1), hired = t.JudgeCommitment(j, 2);
    bool selected = true;
    switch (o.selection) {
      case JudgeCardSelection::All: break;
      case JudgeCardSelection::ExtraRounds: selected = committed > 0 && hired > 0; break;
      case JudgeCardSelection::Hired: selected = hired > 0 || t.JudgeHired[j] > 0; break;
      case JudgeCardSelection::AvailableInRound:
        selected = t.JudgeStop[j] != 1 && t.PrelimAvailability(j, round) == 1;
        if (selected && o.unusedOnly) {
          // The quads' round 9 holds their debates, each with up to three judges.
          if (RoundHeldByQuads(t, round)) {
            // The loop ends at the first quads debate that has this judge, as selected then turns
            // false.
            for (int k = 1; k <= kQuadsDebates && selected; ++k) selected = QuadsSlotOfJudge(t, k, j) == 0;
          } else {
            selected = DebatesJudgedIn(t, j, round, ballotSlots).empty();
          }
        }
        // Division 0, or one out of range, applies no division filter.
        if (selected && o.division >= 1 && o.division <= kMaxDivision)
          selected = t.DivisionEligibility(j, o.division) == 1;
        break;
    }
    // The judge number follows the first 16 characters of the name, so judges whose names agree
    // that far still have different keys, and itemNumber can recover the number after sorting.
    if (selected) keys.add(Left(t.JudgeName[j], 16) + R3(j));
  }
  keys.sortAscending();
  std::vector<int> judges;
  for (int i = 1; i <= keys.count; ++i) judges.push_back(keys.itemNumber(i));
  return judges;
}

void PrintJudgeCards(Tournament& t, Printer& p, const JudgeCardOptions& o) {
  // Must precede pageGeometry, which takes its measures from the page width and height.
  p.setOrientation(Orientation::Portrait);
  const std::vector<int> judges = SelectJudgesForCards(t, o);
  const PageGeometry g = pageGeometry(p);
  JudgeCard card(t, p, g, o);
  int slot = 0;
  for (int j : judges) {
    if (j < 1 || j > kMaxEntity) continue;
    // A new page starts when a fifth card is due, not after the fourth, so exactly four cards do
    // not leave a blank page behind.
    if (++slot == 5) {
      p.newPage();
      slot = 1;
    }
    card.print(j, slot);
  }
}

}  // namespace kalv
