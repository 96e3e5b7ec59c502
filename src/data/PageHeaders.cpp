#include "data/PageHeaders.h"

#include <cmath>

#include "data/Codec.h"

namespace kalv {

namespace {

// Headers centre on 48 % of the printable width, not on the middle.
double centredX(const Printer& p, const std::string& text) { return 0.48 * p.width() - p.textWidth(text) / 2; }

// The page number ends at 93 % of the width, measured in the current font.
double pageNumberX(const Printer& p, const std::string& text) {
  return Rnd(0.96 * p.width() - p.textWidth(text) - 0.03 * p.width());
}

// A centred line takes at most 96 % of the width (centred on 48 %, it stays
// on the page), the first line at most 78 % (it ends before the page number
// beside it); a longer one, a name of its field's full width in it, is
// printed smaller. The size set before stays for the next line.
constexpr double kLineWidth = 0.96, kFirstLineWidth = 0.78;

void printFitted(Printer& p, const std::string& text, double share) {
  const double size = p.font().size;
  p.fitFontSize(text, share * p.width());
  p.setCurrentX(centredX(p, text));
  p.printLine(text);
  p.setFontSize(size);
}

void printHeaderCentred(Printer& p, const std::string& text) { printFitted(p, text, kLineWidth); }

// The first line of a header: one line height below the top of the page.
// Returns that height, rounded: the page number stands level with it.
double printFirstLine(Printer& p, const std::string& text) {
  const double h = p.textHeight(text);
  p.setCurrentY(h);
  printFitted(p, text, kFirstLineWidth);
  return Rnd(h);
}

std::string divisionName(const Tournament& t, int division) { return Trim(t.TournLines[3 + division]); }

}  // namespace

void PrintPageHeader(Tournament& t, Printer& p) {
  auto& st = t.ScratchTexts;
  const int page = p.page();
  const bool small = t.ListCursor == kSmallHeaderCode;
  const int division = t.CurrentDivision;

  st[2] = "Page" + Str(page);
  st[1] = Trim(t.TournLines[1]);
  if (st[14] == "24" && division >= 1 && division <= kMaxDivision) {
    std::string name = divisionName(t, division);
    if (!name.empty()) st[1] += " -- " + name;
  }

  p.setFontName("Times New Roman");
  p.setFontSize(small ? 20 : 24);
  p.setFontBold(true);
  const double top = printFirstLine(p, st[1]);

  p.setFontSize(small ? 14 : 18);
  st[1] = Trim(t.TournLines[2]);
  printHeaderCentred(p, st[1]);
  st[1] = Trim(t.TournLines[3]);
  printHeaderCentred(p, st[1]);
  if (!Trim(st[4]).empty()) {
    p.setCurrentY(p.currentY() + 0.02 * p.height());
    printHeaderCentred(p, st[4]);
  }

  const double bodySize = small ? 7 : 8;
  p.setFontSize(bodySize);
  p.setFontBold(false);
  const double bottom = Rnd(p.currentY());
  p.moveTo(pageNumberX(p, st[2]), top);
  p.setFontSize(bodySize);
  if (Val(st[16]) != kNoPageNumberCode && page > 1) p.printLine(st[2]);
  p.setCurrentY(Rnd(bottom + 0.03 * p.height()));
}

void PrintSchedulePageHeader(Tournament& t, Printer& p) {
  auto& st = t.ScratchTexts;
  const int page = p.page();
  const int division = t.CurrentDivision;

  st[2] = "Page" + Str(page);
  st[1] = Trim(t.TournLines[1]) + " -- " + "Rd" + Str(t.CurrentRound);
  st[6] = divisionName(t, division >= 2 && division <= kMaxDivision ? division : 1);
  if (!st[6].empty()) st[1] += " -- Div: " + st[6];
  st[1] = UCase(st[1]);
  if (!Trim(st[4]).empty()) st[1] += Spaces(5) + "Start: " + Trim(st[4]);

  p.setFontName("Times New Roman");
  p.setFontSize(12);
  p.setFontBold(true);
  const double top = printFirstLine(p, st[1]);

  p.setFontSize(8);
  p.setFontBold(false);
  const double bottom = Rnd(p.currentY());
  p.moveTo(pageNumberX(p, st[2]), top);
  if (page > 1) p.printLine(st[2]);
  p.setCurrentY(Rnd(bottom + 0.01 * p.height()));
}

}  // namespace kalv
