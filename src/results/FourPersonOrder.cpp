/*
 * Prints three lists of the four-person format: the affirmative halves, the negative halves and
 * the combined teams. All three draw through Page, which keeps the column grid and repeats the
 * heading on a new page. HalfList follows the existing rank order, while PrintFourPersonTeams
 * sorts the keys of FourPersonKey in SortList6 and reads the team numbers back from them. Ranks
 * come from TeamAtRank, so the standings order must be in place before a list is printed.
 */
#include "results/FourPersonOrder.h"

#include <cmath>

#include "data/Codec.h"
#include "results/StandingsLines.h"
#include "results/TeamOrderPrint.h"

namespace kalv::results {

namespace {

constexpr const char* kDefaultLetters = "WHPRDOJX";

// The state of one list's pages. begin() must run before row(), because it sets the grid and the
// gap that row() uses.
struct Page {
  Tournament& t;
  Printer& p;
  std::string title;
  ColumnGrid grid;
  double gap = 0;

  void begin() {
    p.setOrientation(Orientation::Portrait);
    StartStandingsPage(t, p, title, 9);
    grid = TeamGrid(p);
    PrintHeadingLine(p, grid, FourPersonLetters(t), 5, false);
    gap = std::round(0.5 * p.textHeight("TEST"));
  }
  void row(int place, const std::string& text, const std::array<float, 9>& values, int spacingNumber) {
    if (NeedsNewPage(p, text)) {
      p.newPage();
      StartStandingsPage(t, p, title, 9);
      PrintHeadingLine(p, grid, FourPersonLetters(t), 5, false);
    }
    p.setCurrentX(grid.x0 - 0.01 * p.width());
    p.printInline(CStr(place) + ".");
    p.setCurrentX(0.07 * p.width());
    p.printInline(text.substr(0, 55));
    for (int k = 1; k <= 8; ++k) {
      p.setCurrentX(grid.column(k));
      p.printInline(PictureText(values[static_cast<std::size_t>(k)]));
    }
    p.printLine();
    const int n = spacingNumber;
    // Rows up to number 64 get one extra gap, and 8, 16, 32 and 64 get two, which sets off the
    // groups; from 65 on the rows stand close.
    if (n == 8 || n == 16 || n == 32 || n == 64) p.setCurrentY(p.currentY() + gap);
    if (n < 65) p.setCurrentY(p.currentY() + gap);
  }
};

void HalfList(Tournament& t, Printer& p, int lock, const std::string& word) {
  const int n = TopTeamCount(FirstElimLetter(t, t.CurrentDivision));
  Page page{t, p, "Top " + Trim(Str(n)) + " " + word + " Prelim Contestants", {}};
  page.begin();
  int place = 0;
  for (int rank = 1; rank <= RankedTeams(t); ++rank) {
    const int team = TeamAtRank(t, rank);
    if (team == 0 || t.FourPersonLock[team] != lock) continue;
    SpeakerNames s = ReadSpeakerNames(t, team);
    std::string names;
    if (!s.first.empty()) names = s.first;
    if (!s.second.empty()) names = s.first + " & " + s.second;
    if (!names.empty()) names = " (" + names + ")";
    std::array<float, 9> values{};
    for (int k = 1; k <= 8; ++k) values[static_cast<std::size_t>(k)] = ValueOf(t.TeamTieValues(team, k));
    // The printed place counts only this half, but the spacing follows the overall rank. A rank
    // held by a team of the other half prints neither a row nor its gap.
    page.row(++place, Trim(t.TeamName[team]) + names, values, rank);
  }
  p.endDoc();
}

}  // namespace

std::string FourPersonLetters(const Tournament& t) {
  const std::string letters = TeamTieLetters(t);
  return Trim(letters).empty() ? std::string(kDefaultLetters) : letters;
}

std::string FourPersonKey(const Tournament& t, int aff, int partner) {
  const std::string letters = FourPersonLetters(t);
  bool higher = false;
  std::string key;
  for (int pos = 1; pos <= 5; ++pos) {
    const char c = Col(letters, pos);
    if (std::string("WHPOYXDTQJBM").find(c) != std::string::npos) higher = true;
    // A letter in neither group, such as a blank, keeps the direction of the position before it.
    if (c == 'R' || c == 'K') higher = false;
    if (pos == 1) {
      // Position 1 is the losses of both halves, whatever its letter. Adding 10 gives two digits,
      // so text order is number order: 2 and 1 losses give 13.
      key += " " + RightNum(LossesOf(t, aff) + LossesOf(t, partner) + 10, 2);
      continue;
    }
    const double sum = static_cast<double>(ValueOf(t.TeamTieValues(aff, pos))) + ValueOf(t.TeamTieValues(partner, pos));
    const double whole = std::floor(sum);
    const float f = static_cast<float>(sum - whole);
    // The better team must sort first, so a sum where higher is better is subtracted from 9999 and
    // its fraction becomes a letter: 56 gives 9943D, ahead of 55.5 with 9944B. Where lower is
    // better, 55.5 gives 1055C.
    if (higher)
      key += " " + RightNum(9999 - static_cast<long long>(whole), 4) +
             (f > 0.5f    ? "A"
              : f == 0.5f ? "B"
              : f > 0     ? "C"
                          : "D");
    else
      key += " " + RightNum(static_cast<long long>(whole) + 1000, 4) +
             (f > 0.5f    ? "D"
              : f == 0.5f ? "C"
              : f > 0     ? "B"
                          : "A");
  }
  return key + R3(aff);
}

void PrintAffContestants(Tournament& t, Printer& p) { HalfList(t, p, 1, "Affirmative"); }
void PrintNegContestants(Tournament& t, Printer& p) { HalfList(t, p, 2, "Negative"); }

void PrintFourPersonTeams(Tournament& t, Printer& p) {
  t.SortList6.clear();
  for (int rank = 1; rank <= RankedTeams(t); ++rank) {
    const int a = TeamAtRank(t, rank);
    // A four-person team enters once, through its affirmative half.
    if (a == 0 || t.FourPersonLock[a] != 1) continue;
    const int b = t.PartnerTeam[a];
    if (b < 1 || b > kMaxEntity) continue;
    t.SortList6.add(FourPersonKey(t, a, b));
  }
  t.SortList6.sortAscending();
  Page page{t, p, "Top Four Person Teams", {}};
  page.begin();
  for (int place = 1; place <= t.SortList6.count; ++place) {
    const int a = t.SortList6.itemNumber(place);
    if (a < 1 || a > kMaxEntity) continue;
    const int b = t.PartnerTeam[a];
    std::array<float, 9> values{};
    for (int k = 1; k <= 8; ++k)
      values[static_cast<std::size_t>(k)] = ValueOf(t.TeamTieValues(b, k)) + ValueOf(t.TeamTieValues(a, k));
    page.row(place, Trim(t.TeamName[a]) + " -- " + Trim(t.TeamName[b]), values, place);
  }
  p.endDoc();
}

}  // namespace kalv::results
