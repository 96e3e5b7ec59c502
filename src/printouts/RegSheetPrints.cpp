/*
 * Prints registration sheets, one school after another, from the tournament tables.
 * PrintRegistrationSheets sorts the schools by name in SortList5 and sets CurrentSchool and
 * ScratchTexts[2] before SheetPrinter lays out each school's entries, judges, receipt and message.
 * SortList4 is scratch space within one sheet, so it must stay separate from SortList5, which is
 * read until the run ends. ScreenFlag and PlacementMode carry the message's right and left edges
 * from sheet to bottomMessage. Text widths count only for the font that is current when they are
 * measured.
 */
#include "printouts/RegSheetPrints.h"

#include <algorithm>
#include <cmath>

#include "data/Codec.h"
#include "data/Savers.h"
#include "entry/EntryCommon.h"
#include "printouts/RegPrintShared.h"

namespace kalv {

namespace {

long long rangeValue(const std::string& text) {
  const double v = std::nearbyint(Val(text));
  return static_cast<long long>(std::clamp(v, -1e9, 1e9));
}

void printSheetCentred(Printer& p, const std::string& text) {
  p.setCurrentX(Rnd(p.width()) / 2 - p.textWidth(text) / 2);
  p.printLine(text);
}

// The name, place and dates of the tournament, centred, at the size given
// for the name; the place and dates at `detailSize`.
void printTournamentTitle(Tournament& t, Printer& p, double detailSize) {
  const std::string name = Trim(t.TournLines[1]);
  p.setCurrentY(p.currentY() + p.textHeight(name) / 2);
  printSheetCentred(p, name);
  p.setFontSize(detailSize);
  printSheetCentred(p, Trim(t.TournLines[2]));
  printSheetCentred(p, Trim(t.TournLines[3]));
}

class SheetPrinter {
 public:
  SheetPrinter(Tournament& t, Printer& p, const RegSheetOptions& o) : t_(t), p_(p), o_(o) {}

  // The school's team keys; empty when it has no entry.
  std::vector<std::string> teamKeys(int school) const {
    std::vector<std::string> keys;
    const int last = std::clamp<int>(t_.MaxTeam, 0, kMaxEntity);
    for (int team = 1; team <= last; ++team) {
      if (!IsListedName(t_.TeamName[team]) || t_.TeamSchool[team] != school) continue;
      const int d = t_.TeamDivision[team];
      // A division outside 2 to kMaxDivision, or above DivisionCount, counts as the first: with
      // two divisions in use, a team marked 3 gets the digit 1.
      const int digit = d >= 2 && d <= kMaxDivision && t_.DivisionCount >= d ? d : 1;
      keys.push_back(CStr(digit) + R3(team));
    }
    return keys;
  }

  // The sheet of one school. Its entries and judges run down their two
  // columns; a school with more of them than a page holds goes on on further
  // pages, each starting with the sheet's heading. The receipt and the
  // message follow on the page of the last lines, or on a page of their own
  // when the lines reach down to where the receipt stands.
  void sheet(int school, const std::vector<std::string>& teams) {
    const std::string name = t_.ScratchTexts[2];
    const double W = p_.width(), H = p_.height();
    p_.setFontName("Times New Roman");

    // The entry lines, each after an empty line when its division differs
    // from the one before.
    struct Line {
      std::string text;
      bool gapBefore;
    };
    std::vector<Line> entries;
    t_.SortList4.clear();
    for (const auto& k : teams) t_.SortList4.add(k);
    p_.setFontSize(9);
    p_.setFontBold(false);
    double rightEnd = 0;
    char lastDigit = 0;
    for (int i = 1; i <= t_.SortList4.count; ++i) {
      const std::string& key = t_.SortList4[i];
      const int team = t_.SortList4.itemNumber(i);
      entries.push_back({Trim(t_.TournLines[3 + (key[0] - '0')]) + " " + entryText(team), key[0] != lastDigit});
      lastDigit = key[0];
      rightEnd = std::max(rightEnd, Rnd(0.05 * W) + p_.textWidth(entries.back().text));
    }
    rightEnd = Rnd(rightEnd);
    // On a width of 12000 with the longest entry ending at 4000, this gives 480 + 600 + 5800 =
    // 6880. The entries were measured at 9 points because they are printed at that size below; the
    // two sizes must change together.
    double columnX = Rnd(0.04 * W + Rnd(0.05 * W) + Rnd(0.15 * W + rightEnd));

    std::vector<std::string> judges;
    t_.SortList4.clear();
    const int lastJudge = std::clamp<int>(t_.MaxJudge, 0, kMaxEntity);
    for (int j = 1; j <= lastJudge; ++j)
      if (t_.JudgeSchool[j] == school) t_.SortList4.add(Trim(t_.JudgeName[j]) + R3(j));
    // The name leads each key and the number ends it, so the sort goes by name and itemNumber
    // still finds the judge.
    t_.SortList4.sortAscending();
    for (int i = 1; i <= t_.SortList4.count; ++i) {
      const int j = t_.SortList4.itemNumber(i);
      if (j >= 1 && j <= kMaxEntity) judges.push_back(Trim(t_.JudgeName[j]) + " " + judgeRemark(j));
    }

    // The judges' column stands about 0.24 W to the right of the longest
    // entry line. Where long names leave it no room on the page there, it
    // follows the entries below them, at their left.
    const std::string judgesHeading = "Judging for " + name;
    p_.setFontSize(12);
    p_.setFontBold(true);
    double judgesWidth = p_.textWidth(judgesHeading);
    p_.setFontSize(8);
    p_.setFontBold(false);
    for (const std::string& line : judges) judgesWidth = std::max(judgesWidth, 0.03 * W + p_.textWidth(line));
    // columnX is where the judges' lines start; their heading stands 0.03 W further left. With
    // columnX at 6880 on a width of 12000 the heading starts at 6520, which leaves 5480 for the
    // widest text.
    const bool judgesBelow = columnX - 0.03 * W + judgesWidth > W;
    if (judgesBelow) columnX = Rnd(0.06 * W);

    // The lines end above the message; the receipt needs them to end above its frame.
    const double listBottom = H - 0.12 * H;
    const double receiptTop = Rnd(0.62 * H);
    const double entriesTop = Rnd(0.22 * H);
    std::size_t nextEntry = 0, nextJudge = 0;
    bool judgesHeaded = false;  // the judges' heading printed once at least
    double lowest = 0;
    // Another page is needed while entries or judges remain, or while the judges' heading is still
    // to come, as when a school without judges had no room for it under the entries. The first
    // line of a list on a page skips the fit test, so a list in progress gets shorter with each
    // page.
    for (bool firstPage = true; firstPage || nextEntry < entries.size() || nextJudge < judges.size() || !judgesHeaded;
         firstPage = false) {
      if (!firstPage) p_.newPage();
      heading(name);
      // Reset on each page, so after the loop it describes only the last page, the one the receipt
      // may share.
      lowest = 0;
      bool entriesHere = false;
      if (firstPage || nextEntry < entries.size()) {
        entriesHere = true;
        p_.moveTo(Rnd(0.03 * W), 0.22 * H);
        p_.setFontSize(12);
        p_.setFontBold(true);
        p_.printLine("Contestant Entries");
        t_.ScreenFlag = static_cast<Int>(Rnd(W - 0.04 * W));
        p_.setFontSize(9);
        p_.setFontBold(false);
        const double lineHeight = p_.textHeight();
        for (bool top = true; nextEntry < entries.size(); top = false) {
          const Line& e = entries[nextEntry];
          const bool gap = top || e.gapBefore;
          if (!top && p_.currentY() + (gap ? 2 : 1) * lineHeight > listBottom) break;
          if (gap) p_.printLine();
          p_.setCurrentX(Rnd(0.05 * W));
          p_.printLine(e.text);
          ++nextEntry;
        }
        lowest = std::max(lowest, p_.currentY());
      }
      double judgesTop = entriesTop;
      bool judgesHere = !judgesHeaded || nextJudge < judges.size();
      if (judgesBelow && judgesHere) {
        // Below the entries once they are all printed, when the heading and
        // a line still fit above the bottom of the list; else on the next page.
        p_.setFontSize(9);
        const double gap = p_.textHeight();
        if (entriesHere) judgesTop = Rnd(lowest + gap);
        judgesHere = nextEntry >= entries.size() && judgesTop + 4 * gap <= listBottom;
      }
      if (judgesHere) {
        judgesHeaded = true;
        p_.moveTo(columnX - 0.03 * W, judgesTop);
        p_.setFontSize(12);
        p_.setFontBold(true);
        p_.printLine(judgesHeading);
        p_.setFontSize(8);
        p_.setFontBold(false);
        p_.printLine();
        const double lineHeight = p_.textHeight();
        if (judges.empty()) {
          p_.setCurrentX(columnX - 0.03 * W);
          p_.printLine("No judges entered");
        }
        for (bool top = true; nextJudge < judges.size(); top = false) {
          if (!top && p_.currentY() + lineHeight > listBottom) break;
          p_.setCurrentX(columnX);
          p_.printLine(judges[nextJudge++]);
        }
        lowest = std::max(lowest, p_.currentY());
      }
    }

    t_.PlacementMode = static_cast<Int>(Rnd(0.05 * W));
    if (o_.receipt) {
      // receiptTop must stay equal to the frame's top in receipt(). On a page 15000 high that is
      // 9300; lines ending lower would run into the frame.
      if (lowest > receiptTop) {
        p_.newPage();
        heading(name);
      }
      receipt(school, name);
    }
    // The message starts at 0.88 H, just below the frame's bottom at 0.87 H. It takes the current
    // font: 12 points after a receipt, otherwise the size the lists left.
    p_.setCurrentY(H - 0.12 * H);
    bottomMessage();
  }

 private:
  void heading(const std::string& name) {
    const double W = p_.width(), H = p_.height();
    p_.moveTo(0.03 * W, 0.01 * H);
    p_.setFontSize(24);
    p_.setFontBold(true);
    p_.printLine(UCase(name));
    printTournamentTitle(t_, p_, 18);
    p_.setFontSize(8);
    p_.setFontBold(false);
  }

  std::string entryText(int team) {
    const TeamSpeakerNames names = ReadTeamSpeakerNames(t_, team);
    const std::string third = FirstDivisionHasThreePersons(t_) ? Trim(t_.Speaker3Name[team]) : std::string();
    std::string text = Trim(t_.TeamName[team]) + SpeakersPart(names.first, names.second, third);
    if (Col(t_.TournLines[8], 4) == '8')
      text =
          CStr(team) + " " + text + (t_.FourPersonLock[team] == 2 ? " (Neg-" : " (Aff-") + CStr(t_.PartnerTeam[team]);
    return text;
  }

  std::string judgeRemark(int j) const {
    std::string rounds, off;
    if (o_.roundsCommitted) rounds = CStr(t_.JudgeCommitment(j, 1) + t_.JudgeCommitment(j, 2)) + " rds";
    if (o_.roundsOff) {
      const int count = PrelimRoundCount(t_);
      for (int r = 1; r <= count; ++r) {
        if (t_.PrelimAvailability(j, r) != 0) continue;
        off += off.empty() ? "Rds Off: " + CStr(r) : ", " + CStr(r);
      }
    }
    // Commitments of 3 and 2 with rounds 2 and 4 off give "(5 rds / Rds Off: 2, 4)". An
    // availability of 0 marks a round as off.
    if (!rounds.empty() && !off.empty()) return "(" + rounds + " / " + off + ")";
    // At least one of the two is empty here, so joining them gives the other alone.
    if (!rounds.empty() || !off.empty()) return "(" + rounds + off + ")";
    return std::string();
  }

  void receipt(int school, const std::string& name) {
    const double W = p_.width(), H = p_.height();
    const double L = Rnd(0.05 * W), R = Rnd(W - 0.05 * W);
    const double T = Rnd(0.62 * H), B = Rnd(H - 0.13 * H);
    p_.setLineWidth(PrinterDots(10));
    p_.line(L, T, R, T);
    p_.line(L, B, R, B);
    p_.line(R, T, R, B);
    p_.line(L, T, L, B);
    p_.setLineWidth(PrinterDots(2));

    p_.moveTo(0, T);
    p_.setFontSize(18);
    p_.setFontBold(true);
    printTournamentTitle(t_, p_, 12);
    p_.setFontBold(false);
    p_.printLine();
    p_.setCurrentX(L + 0.04 * W);
    p_.printLine("RECEIVED OF ");

    p_.setCurrentY(p_.currentY() + 0.005 * H);
    // The height is fixed here because the school's name and the total are placed from it later,
    // after other text has moved the current position.
    const double payer = Rnd(p_.currentY());
    ruleAt(Rnd(L + 0.2 * W), 0.6 * W, payer);
    ruleAt(0.65 * W, 0.8 * W, payer);
    p_.setCurrentX(0.665 * W);
    p_.setFontSize(6);
    p_.setCurrentY(p_.currentY() + 0.005 * H);
    p_.printLine("TOTAL AMOUNT PAID");

    const double ruleY = B - 0.02 * H;
    ruleAt(Rnd(0.1 * W + Rnd(L + 0.2 * W)), 0.9 * W, ruleY);
    ruleAt(Rnd(L + 0.04 * W), L + 0.15 * W, ruleY);
    p_.moveTo(Rnd(L + 0.04 * W) + 0.028 * W, ruleY + 0.005 * H);
    p_.printInline("DATE");
    p_.setCurrentX(L + 0.47 * W);
    p_.printLine("SIGNATURE OF TOURNAMENT OFFICIAL");

    p_.setFontName("Courier");
    p_.setFontSize(12);
    const std::string date = RegDateText(o_.now);
    p_.moveTo(Rnd(L + 0.04 * W) + 0.012 * W, ruleY - (p_.textHeight(date) + 0.005 * H));
    if (o_.autoDate) p_.printInline(date);
    p_.moveTo(0.3 * W, payer - (p_.textHeight(name) + 0.003 * H));
    p_.printInline(name);

    t_.CurrentSchool = static_cast<Int>(school);
    LoadSchool(t_);
    // The table copies the amounts, so it must be built after LoadSchool has run for this school.
    const struct {
      float amount;
      const char* label;
    } fees[] = {{t_.DebateEntryFee, " Debate Entry Fee"},
                {t_.IeEntryFee, " IE Entry Fee"},
                {t_.TransportationFee, " Transportation Fee"},
                {t_.BanquetFee, " Banquet/Food"},
                {t_.JudgingFee, " Judging Fee"},
                {t_.ChangeFee, " Change Fee"}};
    // The credit counts towards the amount paid: a credit of 10 with fees of 40 and 20 prints 70.
    // A total of 0 or less leaves the space above the rule blank.
    double total = t_.SchoolCredit;
    for (const auto& f : fees) total += f.amount;
    p_.setCurrentX(0.68 * W);
    if (total > 0) p_.printLine(FormatMoney(total));

    p_.moveTo(L + 0.018 * W, B - 0.11 * H);
    if (t_.SchoolCredit > 0) p_.printLine(FormatMoney(t_.SchoolCredit) + " Credit");

    double columnX = Rnd(0.32 * W);
    const double columnTop = Rnd(B - 0.11 * H);
    p_.setCurrentY(columnTop);
    int count = 0;
    for (const auto& f : fees) {
      if (f.amount <= 0) continue;
      // Three fees fill a column and the fourth starts the second one at the top. The six in the
      // table just fit; a seventh would go back to the top of the second column and print over the
      // fourth.
      if (++count == 4) {
        columnX = Rnd(0.67 * W);
        p_.setCurrentY(columnTop);
        count = 1;
      }
      p_.setCurrentX(columnX);
      p_.printLine(FormatMoney(f.amount) + f.label);
    }
    p_.setFontName("Times New Roman");
    p_.setFontSize(12);
  }

  void ruleAt(double x1, double x2, double y) {
    // The position is put back after the line, since the callers go on placing text from the
    // current height.
    const double keepX = p_.currentX(), keepY = p_.currentY();
    p_.line(x1, y, x2, y);
    p_.moveTo(keepX, keepY);
  }

  void bottomMessage() {
    const std::vector<std::string> lines = MessageLines(o_.message);
    const double left = t_.PlacementMode, right = t_.ScreenFlag;
    // On a width of 12000 the edges are 600 and 11520, which gives 10910. Both are set in sheet(),
    // so this must run after them.
    const double width = right - left - 10;
    for (const auto& raw : lines) {
      const std::string line = Trim(raw);
      if (line.empty()) {
        p_.printLine();
        continue;
      }
      for (const auto& piece : WrapToWidth(p_, line, width, p_.width() - left)) {
        // A piece that would reach 97 % of the page height is left out; the message never starts a
        // new page, so it has about 0.09 H in all.
        if (p_.currentY() + p_.textHeight(piece) >= 0.97 * p_.height()) continue;
        p_.setCurrentX(left);
        p_.printLine(piece);
      }
    }
  }

  Tournament& t_;
  Printer& p_;
  const RegSheetOptions& o_;
};

}  // namespace

void ReadSheetRange(const std::string& startText, const std::string& endText, int& start, int& end) {
  long long s = 401, e = 800;
  if (!Trim(startText).empty()) s = rangeValue(startText);
  if (!Trim(endText).empty()) e = rangeValue(endText);
  // The end is cut to 800 before it is compared with the start. "500" and "450" give 500 to 500;
  // "900" with a blank end gives 900 to 900, which the run's range check then refuses.
  if (e > 800) e = 800;
  if (s <= 400) s = 401;
  if (e < s) e = s;
  start = static_cast<int>(std::min<long long>(s, 100000));
  end = static_cast<int>(std::min<long long>(e, 100000));
}

int PrelimRoundCount(const Tournament& t) {
  int best = 0;
  const std::string& plan = t.TournLines[10];
  for (int d = 1; d <= std::min<int>(t.DivisionCount, kMaxDivision); ++d) {
    int count = 9;
    // Each division has ten columns of the plan, of which nine are read. A first "N" in column 16
    // is the sixth of division 2 and gives 5 rounds.
    for (int k = 1; k <= 9; ++k)
      if (Col(plan, 10 * (d - 1) + k) == 'N') {
        count = k - 1;
        break;
      }
    best = std::max(best, count);
  }
  return best;
}

std::vector<std::string> MessageLines(const std::string& message) {
  std::vector<std::string> lines;
  std::string rest = message;
  while (lines.size() < 4) {
    const std::size_t cr = rest.size() > 1 ? rest.find('\r', 1) : std::string::npos;
    if (cr == std::string::npos) {
      lines.push_back(rest);
      break;
    }
    lines.push_back(rest.substr(0, cr));
    // Skips the CR and the LF after it: "A\r\nBC" is cut at 1 and goes on from 3. When the CR is
    // the last character the rest is empty, as substr would throw beyond the end. Text after the
    // fourth line is dropped.
    rest = cr + 2 <= rest.size() ? rest.substr(cr + 2) : std::string();
  }
  return lines;
}

void PrintRegistrationSheets(Tournament& t, Printer& p, const RegSheetOptions& o) {
  p.setOrientation(Orientation::Portrait);
  SortList& schools = t.SortList5;
  schools.clear();
  if (o.rangeStart >= 401 && o.rangeStart <= 800 && o.rangeEnd >= 401 && o.rangeEnd <= 800) {
    for (int s = o.rangeStart; s <= o.rangeEnd; ++s) {
      if (!IsListedName(t.SchoolName[s - 400])) continue;
      bool entered = false;
      // This goes by the school number alone. teamKeys also tests the names and stops at MaxTeam,
      // so a school can pass here and still have no keys.
      for (int team = 1; team <= kMaxEntity && !entered; ++team) entered = t.TeamSchool[team] == s;
      if (entered) schools.add(Trim(t.SchoolName[s - 400]) + R3(s));
    }
  }
  schools.sortAscending();
  SheetPrinter sheets(t, p, o);
  int printed = 0;
  for (int i = 1; i <= schools.count; ++i) {
    const int school = schools.itemNumber(i);
    if (school < 401 || school > 800) continue;
    t.CurrentSchool = static_cast<Int>(school);
    t.ScratchTexts[2] = Trim(t.SchoolName[school - 400]);
    // A school whose teams all have blank names gets no sheet, and no page.
    const std::vector<std::string> teams = sheets.teamKeys(school);
    if (teams.empty()) continue;
    // Only sheets that are printed count, so a skipped first school leaves no blank page and no
    // page break follows the last sheet.
    if (printed++ > 0) p.newPage();
    sheets.sheet(school, teams);
  }
}

}  // namespace kalv
