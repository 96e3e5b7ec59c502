/*
 * Ranks judges by how much of their remaining availability their commitment still needs, and
 * prints the ranking as a ruled table. PrintJudgePriority first settles the division and rounds in
 * the tournament, then stores each judge's figures in WorkTable and a key in SortList2. After
 * sorting, PriorityPrinter walks the list and reads the figures back from WorkTable, so neither
 * may change between these steps. Both are overwritten by a run.
 */
#include "printouts/JudgePriority.h"

#include <algorithm>
#include <cmath>
#include <ctime>

#include "data/Codec.h"
#include "data/JudgedDebates.h"
#include "data/QuadsModel.h"
#include "data/Sorts.h"
#include "printouts/JudgeFormText.h"
#include "data/EntityRanges.h"

namespace kalv {

namespace {

// Stored in WorkTable column 8 for a judge who gets no row but whose units still count as
// available.
constexpr int kHiddenMark = 12;

int slots(const Tournament& t) { return std::clamp<int>(t.PrelimJudges, 0, kMaxSlot); }

// "###" and "##": a zero prints as nothing.
std::string Hash(long long v) { return v == 0 ? std::string() : CStr(v); }

std::string NowText(const char* format) {
  std::time_t now = std::time(nullptr);
  char buf[64];
  std::strftime(buf, sizeof buf, format, std::localtime(&now));
  return buf;
}

// Owed, percent and lost from the commitment, rounds judged and available.
PriorityFigures Completed(PriorityFigures f) {
  // With commitment 6, judged 2 and available 5, owed is 4, percent 80 and lost 0. With owed 5 and
  // available 3, percent is 166 and lost 2. No available rounds give 0 percent, which avoids a
  // division by zero.
  f.owed = std::max(0, f.commitment - f.judged);
  f.percent = f.available < 1 ? 0 : f.owed * 100 / f.available;
  f.lost = std::max(0, f.owed - f.available);
  return f;
}

// The heights between which grid() draws the upright lines; bottom moves down with each rule
// drawn.
struct PriorityPage {
  double top = 0, bottom = 0;
};

// Prints the table in steps: header() opens a page, section() adds rows and breaks pages, and
// grid() closes the page. It also keeps the two unit totals across sections.
class PriorityPrinter {
 public:
  PriorityPrinter(Tournament& t, Printer& p, const PriorityOptions& o, std::string title)
      : t_(t), p_(p), o_(o), title_(std::move(title)), g_(std::round(p.height() * 0.002)) {}

  void header(bool unavailableSection) {
    const double W = p_.width();
    PrintFormTitle(t_, p_, title_);
    p_.printLine();
    page_.top = std::round(p_.currentY());
    std::string note;
    if (unavailableSection) note = "Judges Shown as Unavailable for the Selected Round";
    else if (o_.unusedOnly && !o_.allRounds) note = "Unused Judges Only";
    if (!note.empty()) {
      p_.moveTo(0.02 * W, page_.top - p_.textHeight("TEXT") - g_);
      p_.printLine(note);
    }
    p_.line(0, page_.top, 0.97 * W, page_.top);
    p_.moveTo(0.02 * W, page_.top + g_);
    p_.setFontSize(8);
    p_.printInline(NowText("%m/%d/%Y") + "  " + NowText("%H:%M:%S") +
                   (o_.allRounds ? "  (Report through Rd" : "  (Report Going into Rd") + Str(t_.CurrentRound) + ")");
    struct Heading {
      const char* text;
      double at;
      bool always;
    };
    static const Heading kHeadings[] = {{"Percent to Judge", 0.32, false}, {"Commitment", 0.427, true},
                                        {"Has Judged", 0.532, true},       {"Yet to Judge", 0.63, false},
                                        {"Max Possible", 0.73, false},     {"Lost Rds of Commitment", 0.82, false}};
    for (const Heading& h : kHeadings) {
      // A report over all rounds leaves out the forward-looking columns; row() leaves out the same
      // cells.
      if (!h.always && o_.allRounds) continue;
      p_.setCurrentX(g_ + h.at * W);
      p_.printInline(h.text);
    }
    p_.setFontSize(9);
    p_.printLine();
    rule(p_.currentY() + g_);
  }

  // Called once a page's rows are done, since the length of the upright lines is known only then.
  void grid() {
    const double W = p_.width();
    p_.line(0, page_.top, 0, page_.bottom);
    p_.line(0.97 * W, page_.top, 0.97 * W, page_.bottom);
    for (double f : {0.32, 0.42, 0.52, 0.62, 0.72, 0.82}) {
      const double x = std::round(f * W);
      p_.line(x, page_.top, x, page_.bottom);
    }
    p_.moveTo(0, page_.bottom);
  }

  void row(int number, int judge) {
    const double W = p_.width();
    const PriorityFigures f = figures(judge);
    p_.setFontSize(9);
    p_.setFontBold(false);
    p_.moveTo(0.02 * W, p_.currentY() + g_);
    p_.printInline(Hash(number));
    std::string name = Trim(t_.JudgeName[judge]);
    const int school = t_.JudgeSchool[judge];
    if (school >= 401 && school <= 800) name += " (" + Trim(t_.SchoolName[school - 400]) + ")";
    p_.setCurrentX(0.06 * W);
    p_.printInline(name);
    auto cell = [&](double at, int v) {
      p_.setCurrentX(at * W);
      p_.printInline(Hash(v));
    };
    if (!o_.allRounds) cell(0.35, f.percent);
    cell(0.45, f.commitment);
    cell(0.55, f.judged);
    if (!o_.allRounds) {
      cell(0.65, f.owed);
      cell(0.75, f.available);
      cell(0.90, f.lost);
    }
    p_.printLine();
    rule(p_.currentY() + g_);
  }

  // Prints one section of the sorted list; returns nothing, adds to the counts.
  void section(bool unavailable) {
    int number = 0;
    for (int i = 1; i <= t_.SortList2.count; ++i) {
      const std::string& key = t_.SortList2[i];
      // Keys starting with Z belong to the unavailable section, so two passes over one sorted list
      // print the two sections.
      if ((!key.empty() && key[0] == 'Z') != unavailable) continue;
      const int j = t_.SortList2.itemNumber(i);
      if (j < 1 || j > kMaxEntity || Trim(t_.JudgeName[j]).empty()) continue;
      // Breaks when less than 4 % of the page height is left. The grid has to be drawn first,
      // because header() replaces the top and bottom it needs.
      if (p_.currentY() + 0.04 * p_.height() > p_.height()) {
        grid();
        p_.newPage();
        header(unavailable);
      }
      t_.CurrentSchool = t_.JudgeSchool[j];
      const PriorityFigures f = figures(j);
      // A judge adds no more units than are both owed and available: owed 5 with 3 rounds
      // available adds 3. Hidden judges are included in this total, but not in shownUnits.
      const int units = std::min(f.available, f.owed);
      availableUnits += units;
      if (unavailable) ++number;
      if (t_.WorkTable(j, 8) == kHiddenMark) continue;
      if (!unavailable) ++number;
      shownUnits += units;
      row(number, j);
    }
  }

  void summary() {
    p_.moveTo(0, page_.bottom);
    p_.printLine();
    p_.setCurrentX(0.05 * p_.width());
    p_.printLine();
    p_.setCurrentX(0.05 * p_.width());
    p_.printLine("You have" + Str(availableUnits) + " units of judging now shown as available.");
  }

  void shownTotal() {
    p_.setCurrentX(0.75 * p_.width());
    p_.printInline(Hash(shownUnits));
  }

  int availableUnits = 0, shownUnits = 0;

 private:
  PriorityFigures figures(int j) const {
    PriorityFigures f;
    f.commitment = t_.WorkTable(j, 1);
    f.judged = t_.WorkTable(j, 2);
    f.available = t_.WorkTable(j, 6);
    return Completed(f);
  }
  void rule(double y) {
    // Remembers the line as the current table bottom and moves there, so the next row starts just
    // beneath it.
    page_.bottom = std::round(y);
    p_.line(0, page_.bottom, 0.97 * p_.width(), page_.bottom);
    p_.moveTo(0, page_.bottom);
  }

  Tournament& t_;
  Printer& p_;
  const PriorityOptions& o_;
  std::string title_;
  double g_;
  PriorityPage page_;
};

}  // namespace

int LastPrelimRound(const Tournament& t, int division) {
  const int d = std::clamp(division, 1, kMaxDivision);
  const std::string plan = Field(t.TournLines[10], 1 + 10 * (d - 1), 9);
  // The zero-based place of the first N equals the number of rounds before it: an N in sixth place
  // gives 5, one in first place gives 0, and none gives the maximum.
  const std::size_t n = plan.find('N');
  // While the quads hold round 9 no division has a round 9 of its own.
  return std::min(n == std::string::npos ? kMaxRound : static_cast<int>(n), LastOwnRound(t));
}

PriorityFigures JudgePriorityFigures(const Tournament& t, int judge, int lastPrelim) {
  PriorityFigures f;
  // A commitment is capped at the number of prelim rounds, as no more than that can be judged.
  f.commitment = std::min<int>(t.JudgeCommitment(judge, 1) + t.JudgeCommitment(judge, 2), lastPrelim);
  // Reads CurrentRound and ThroughRound from the tournament, so the caller must set both first.
  // Going into round 4, rounds 1 to 3 count as judged and rounds from 4 on as available.
  if (t.CurrentRound > 1)
    for (int r = 1; r <= std::min<int>(t.ThroughRound, LastOwnRound(t)); ++r)
      f.judged += JudgesIn(t, judge, r, slots(t));
  for (int r = std::max<int>(t.CurrentRound, 1); r <= lastPrelim; ++r)
    f.available += t.PrelimAvailability(judge, r) == 1;
  return Completed(f);
}

std::string PriorityKey(char section, const PriorityFigures& f, const std::string& name, int judge) {
  // Subtracting turns an ascending sort into highest need first: 80 percent gives 919 and comes
  // before 50 percent with 949. Equal percentages put the larger commitment first, then go by name
  // and judge number.
  return std::string(1, section) + RightNum(999 - f.percent, 3) + D1(10 - f.commitment) + name + R3(judge);
}

void PrintJudgePriority(Tournament& t, Printer& p, const PriorityOptions& o) {
  // Out-of-range settings fall back to 1 and are stored in the tournament, before they are used to
  // look up the plan and availability.
  if (t.CurrentDivision < 1 || t.CurrentDivision > kMaxDivision) t.CurrentDivision = 1;
  if (t.CurrentRound < 1 || t.CurrentRound > kMaxRound) t.CurrentRound = 1;
  const int last = LastPrelimRound(t, t.CurrentDivision);
  const std::string title = "Judge Priority for Use" + (o.allDivisions ? std::string(" in All Divisions")
                                                                       : DivisionTitlePart(t, t.CurrentDivision));
  // A division without prelim rounds keeps the round it had; nothing is owed.
  if (o.allRounds && last >= 1) t.CurrentRound = static_cast<Int>(last);
  // A full report counts judged rounds through the last prelim; otherwise counting stops at the
  // round before the current one.
  t.ThroughRound = static_cast<Int>(o.allRounds ? last : t.CurrentRound - 1);
  PriorityPrinter out(t, p, o, title);
  out.header(false);
  // Clearing also removes hidden marks of an earlier run, which would otherwise suppress rows.
  t.WorkTable.fill(0);
  t.SortList2.clear();

  const int round = t.CurrentRound;
  for (int j = 1; j <= CountInTables(t.MaxJudge); ++j) {
    if (Trim(t.JudgeName[j]).empty() || t.JudgeStop[j] != 0) continue;
    char section = 'A';
    bool hidden = false;
    // A report on all rounds and all divisions skips these filters, so no judge is hidden or moved
    // to the unavailable section.
    if (!(o.allRounds && o.allDivisions)) {
      if (!o.allDivisions && t.DivisionEligibility(j, t.CurrentDivision) == 0) hidden = true;
      if (t.PrelimAvailability(j, round) == 0) {
        if (o.showUnavailable) section = 'Z';
        else hidden = true;
      }
      // A judge already used in the round is left out altogether, so unlike a hidden judge he adds
      // nothing to the totals.
      if (o.unusedOnly && !o.allRounds && JudgesIn(t, j, round, slots(t))) continue;
    }
    const PriorityFigures f = JudgePriorityFigures(t, j, last);
    t.WorkTable(j, 1) = static_cast<Int>(f.commitment);
    t.WorkTable(j, 2) = static_cast<Int>(f.judged);
    t.WorkTable(j, 6) = static_cast<Int>(f.available);
    if (hidden) t.WorkTable(j, 8) = kHiddenMark;
    t.SortList2.add(PriorityKey(section, f, t.JudgeName[j], j));
  }
  // section() prints in list order, so the keys must be sorted before the first call.
  SortBuffer2(t);

  out.section(false);
  out.grid();
  if (o.showUnavailable) {
    p.newPage();
    out.header(true);
    out.section(true);
    out.shownTotal();
    out.grid();
  }
  // The units line is printed when neither the unused filter nor the all-rounds report is on.
  if (!o.unusedOnly && !o.allRounds) out.summary();
}

}  // namespace kalv
