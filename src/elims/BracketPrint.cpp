/*
 * Draws one division's bracket as five columns of lines that halve from 32 to the final's 2, plus
 * a champion line. The division's first level picks the column where drawing starts, the type size
 * and the left margin. Lines and connectors are drawn first, then the first level's teams, the
 * champion, the later levels' codes and the division name. Text finds its place by turning a seed
 * into a line with BracketSeedOrder and a line into a height with BracketGeometry::row, so those
 * two have to agree on which lines meet.
 */
#include "elims/BracketPrint.h"

#include <cmath>

#include "data/Codec.h"
#include "elims/ElimBracket.h"
#include "elims/ElimPrintouts.h"
#include "printouts/RegPrintShared.h"

namespace kalv::elims {

std::vector<int> BracketSeedOrder(int lines) {
  if (lines == 32) {
    std::vector<int> order = BracketSeedOrder(16);
    order.resize(33);
    for (int j = 1; j <= 16; ++j) order[static_cast<std::size_t>(16 + j)] = 33 - order[static_cast<std::size_t>(j)];
    return order;
  }
  std::vector<int> order = {0, 1, 2};
  // Each round doubles the column by putting each seed's opponent right below it, the two adding
  // up to 2m + 1. From 1, 2 comes 1, 4, 2, 3, and then 1, 8, 4, 5, 2, 7, 3, 6.
  for (int m = 2; 2 * m <= lines; m *= 2) {
    std::vector<int> next = {0};
    for (int j = 1; j <= m; ++j) {
      const int p = order[static_cast<std::size_t>(j)];
      next.push_back(p);
      next.push_back(2 * m + 1 - p);
    }
    order = next;
  }
  return order;
}

namespace {

// The page geometry of the bracket, in printer units.
struct BracketGeometry {
  double w, h, c, g, r, s;
  double x[6];  // column edges x0..x5
  // The row of line j of column col (1-5); column 6 is the champion row.
  double row(int col, int j) const {
    switch (col) {
      // Lines j and 16 + j stand 0.3 r above and below line j of column 2, the line their winner
      // moves to.
      case 1: return j <= 16 ? row(2, j) - 0.3 * r : row(2, j - 16) + 0.3 * r;
      case 2: return 3.6 * r + (j - 1) * r;
      case 3: return (2.1 + 2 * j) * r;
      case 4: return (1.1 + 4 * j) * r;
      case 5: return j == 1 ? 7.1 * r : 15.1 * r;
      default: return 11.1 * r;
    }
  }
};

int BracketLineOfSeed(int lines, int seed) {
  const std::vector<int> order = BracketSeedOrder(lines);
  for (int j = 1; j <= lines; ++j)
    if (order[static_cast<std::size_t>(j)] == seed) return j;
  return 0;
}

// An unfilled or out-of-range place gives an empty text, so its line stays blank.
std::string BracketTeamCode(const Tournament& t, int team) {
  return team >= 1 && team <= kMaxEntity ? Trim(t.TeamCode[team]) : std::string();
}

}  // namespace

void PrintElimBracket(Tournament& t, Printer& p, int division) {
  p.setOrientation(Orientation::Portrait);
  p.printLine();
  PrintElimPageHeader(t, p, "");
  const int first = FirstElimLevel(t, division);
  // First level: its teams, its column and its type size.
  struct FirstLevel {
    int teams, column;
    double size;
  };
  // Indexed by the first level. Level 0, a division without one, draws the blank lines of a final.
  // Level 6 has 64 teams but only 32 lines, so it prints a whole debate on each line.
  static const FirstLevel kFirstLevels[] = {{2, 5, 18},  {2, 5, 18}, {4, 4, 14}, {8, 3, 12},
                                            {16, 2, 10}, {32, 1, 7}, {64, 1, 7}};
  const FirstLevel fl = kFirstLevels[first];
  // Runs against the level number: a first level of 6 gives 1 and a first level of 1 gives 6.
  // Without a first level the old value stays.
  if (first != 0) t.PrintElimRound = static_cast<Int>(7 - first);
  BracketGeometry geo{};
  geo.w = p.width();
  geo.h = p.height();
  geo.c = geo.w / 9;
  geo.g = geo.c / 10;
  geo.r = geo.h / 19;
  geo.s = std::round(0.2 * geo.c);
  geo.x[0] = t.PrelimJudges >= 3 ? 0.6 * geo.c : 0;
  // The first column is wide enough for names and the others are one c wide. The last edge is at
  // 8.1 c, which leaves the rest of the 9 c page width for the champion line.
  geo.x[1] = 4.1 * geo.c;
  for (int k = 2; k <= 5; ++k) geo.x[k] = geo.x[1] + (k - 1) * geo.c;
  // Lines of the columns.
  const int lineCount[] = {0, 32, 16, 8, 4, 2};
  for (int col = fl.column; col <= 5; ++col) {
    double left = geo.x[col - 1] + geo.g;
    // The starting column carries seed numbers and names, so its lines reach back towards the left
    // margin. With 8 teams, column 3 starts at about 0.2 c and not at 5.2 c.
    if (col == fl.column) {
      if (first >= 5) left = geo.x[0];
      else if (first == 4) left = geo.x[0] + geo.g;
      else if (first == 3 || first <= 1) left = geo.s;
      else if (first == 2) left = geo.s + geo.g;
    }
    for (int j = 1; j <= lineCount[col]; ++j) p.line(left, geo.row(col, j), geo.x[col], geo.row(col, j));
  }
  p.line(geo.x[5] + geo.g, geo.row(6, 1), geo.w, geo.row(6, 1));
  // Connectors into each column after the first level's.
  const int teams = fl.teams;
  for (int col = 2; col <= 6; ++col) {
    // The fewest teams for which a column is fed by an earlier one that is drawn. With 16 teams
    // column 2 is the first, so connectors begin at column 3.
    const int needed[] = {0, 0, 32, 16, 8, 4, 0};
    if (teams < needed[col]) continue;
    const int fed = col == 6 ? 1 : lineCount[col];
    for (int j = 1; j <= fed; ++j) {
      // Follows the pairing of BracketSeedOrder: lines j and 16 + j feed column 2, and neighbours
      // 2j - 1 and 2j feed the later columns.
      const int a = col == 2 ? j : 2 * j - 1, b = col == 2 ? 16 + j : 2 * j;
      for (int from : {a, b}) p.line(geo.x[col - 1] + geo.g, geo.row(col, j), geo.x[col - 1], geo.row(col - 1, from));
    }
  }
  // Type.
  p.setFontSize(10);
  p.setFontBold(false);
  // Text height depends on the font in force, so this is measured at 10 point before the first
  // level's size is set.
  const double h10 = std::round(p.textHeight("TEST") + 0.03 * geo.r);
  p.setFontSize(fl.size);
  const double hF = p.textHeight("TEST") + 0.03 * geo.r;
  if (first == 6) {
    for (int d = 1; d <= 32; ++d) {
      const int a = t.ElimTeam(6, division, d, 1), b = t.ElimTeam(6, division, d, 2);
      std::string text = std::to_string(d) + ". " + BracketTeamCode(t, a);
      if (a > 0) text += " vs " + std::to_string(65 - d) + ". " + BracketTeamCode(t, b);
      p.moveTo(geo.g, geo.row(1, BracketLineOfSeed(32, d)) - hF);
      p.printLine(text);
    }
  } else if (first >= 1) {
    const bool threeSpeakers = FirstDivisionHasThreePersons(t) || Col(t.TournLines[8], 4) == 'P';
    for (int seed = 1; seed <= teams; ++seed) {
      const int team = TeamOfSeed(t, first, division, seed);
      if (team <= 0 || team > kMaxEntity) continue;
      const TeamSpeakerNames names = ReadTeamSpeakerNames(t, team);
      const std::string third = threeSpeakers ? Trim(t.Speaker3Name[team]) : std::string();
      std::string part = SpeakersPart(names.first, names.second, third, " / ");
      const std::string text = std::to_string(seed) + " " + Trim(t.TeamName[team]) + " " + part;
      // The text starts one text height above its line, so that it stands on the line.
      double top = geo.row(fl.column, BracketLineOfSeed(teams, seed)) - hF;
      if (t.PrelimJudges == 3) {
        top -= 0.2 * hF;
        p.setFontName("Helvetica");
        p.setFontSize(8);
        p.setFontBold(true);
      }
      p.moveTo(geo.x[0] + geo.g, top);
      p.printLine(text);
    }
  }
  // Champion: the votes of the final's seated judges.
  int c1 = 0, c2 = 0;
  for (int s = 1; s <= kMaxElimSeat; ++s) {
    const int judge = t.ElimJudge(1, division, 1, s);
    // A vote counts only when a judge is seated, so a vote left in an empty seat cannot decide the
    // final.
    if (judge < 1 || judge > kMaxEntity) continue;
    if (t.ElimVote(1, division, 1, s) == 1) ++c1;
    if (t.ElimVote(1, division, 1, s) == 2) ++c2;
  }
  // A tie, including a final without votes, leaves the champion line blank.
  if (c1 != c2) {
    p.setFontSize(12);
    p.setFontBold(true);
    p.moveTo(geo.x[5] + 1.05 * geo.g, geo.row(6, 1) - 1.3 * h10);
    p.printLine(BracketTeamCode(t, t.ElimTeam(1, division, 1, c1 > c2 ? 1 : 2)));
  }
  // The codes of the levels after the first.
  for (int level = 1; level <= 5; ++level) {
    // The first level already has its names, so only the levels nearer the final get codes here.
    if (first <= level) continue;
    const int m = ElimDebateCount(level), col = 6 - level;
    const bool bold = level <= 3;
    p.setFontSize(level == 5 ? 12 : 11);
    p.setFontBold(bold);
    // Level 5 gets here only when level 6 came first. Its codes share the lines of column 1 with
    // the debate texts, so they start three quarters of the way to the column's edge.
    const double left = level == 5 ? 0.75 * geo.x[1] : 1.01 * (geo.x[col - 1] + geo.g);
    const double raise = (level == 5 ? 1.1 : level == 4 ? 1.2 : 1.3) * h10;
    for (int i = 1; i <= m; ++i)
      for (int side = 1; side <= 2; ++side) {
        const int team = t.ElimTeam(level, division, i, side);
        if (team <= 0) continue;
        const int seed = side == 1 ? i : 2 * m + 1 - i;
        p.moveTo(left, geo.row(col, BracketLineOfSeed(2 * m, seed)) - raise);
        p.printLine(BracketTeamCode(t, team));
      }
  }
  const std::string name = division >= 1 && division <= kMaxDivision ? Trim(t.TournLines[3 + division]) : "";
  if (!name.empty()) {
    p.setFontSize(18);
    p.setFontBold(true);
    const double x = geo.x[3] + 0.5 * geo.g;
    // A long name takes a smaller size: the line ends within the page.
    p.fitFontSize("Division: " + name, p.width() - x);
    p.moveTo(x, geo.row(3, 1) - 3 * h10);
    p.printLine("Division: " + name);
  }
  p.endDoc();
}

}  // namespace kalv::elims
