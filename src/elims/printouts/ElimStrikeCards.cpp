/*
 * Prints the strike cards of one elimination round as a single job. The directions are wrapped
 * once, then each debate gets three cards: one for each side and an official one. For each card
 * the panel is gathered afresh into SortList2, a buffer of the shared Tournament, sorted there and
 * printed from it, so whatever the buffer held before the call is lost. A level or division out of
 * range still opens and closes the job, but prints no card.
 */
#include "elims/printouts/ElimStrikeCards.h"

#include "data/Codec.h"
#include "data/EntityRanges.h"
#include "data/PageHeaders.h"
#include "data/Sorts.h"
#include "elims/printouts/ElimSchedPrint.h"

namespace kalv {

const char* const kStrikeDirections =
    "You may strike zero, one, two, or three judges.  If you wish to strike a judge, draw a line through the "
    "name.  Please return your sheet where you picked it up within five minutes.";

// In kStrikeDirections the first line ends after "If": the text up to "judges." is 47 characters,
// the two blanks make 49, "If" makes 51, and the next blank cuts.
std::vector<std::string> StrikeDirectionLines(const std::string& text) {
  std::vector<std::string> lines;
  const std::size_t n = text.size();
  std::size_t s = 0;  // 0-based start
  // The test below is signed because n - 1 on an empty text would wrap round as a size_t.
  while (lines.size() < 10) {
    // Fewer than three characters left: no further line.
    if (static_cast<long long>(s) + 1 >= static_cast<long long>(n) - 1) break;
    std::string piece;
    std::size_t i = s;
    bool cut = false;
    for (; i < n; ++i) {
      const char c = text[i];
      // Blanks count towards the 50, as the piece is trimmed only when stored. The blank at the
      // cut is dropped, since the next start is i + 1.
      if (piece.size() >= 50 && c == ' ') {
        cut = true;
        break;
      }
      piece += c;
    }
    lines.push_back(Trim(piece));
    if (!cut) break;
    s = i + 1;
  }
  return lines;
}

void PrintStrikeCards(Tournament& t, Printer& p, const std::string& directions) {
  const std::vector<std::string> lines = StrikeDirectionLines(directions);
  OpenElimNoticeJob(t, p);
  const double W = p.width();
  const int level = t.CurrentElimRound, division = t.CurrentDivision;
  // Also keeps the shift below in range: level 1 gives 1 debate, level 4 gives 8.
  const bool held = division >= 1 && division <= kMaxDivision && level >= 1 && level <= 4;
  const int n = held ? 1 << (level - 1) : 0;
  for (int i = 1; i <= n; ++i) {
    const std::string side1 = ElimEntityName(t.TeamName, t.ElimTeam(level, division, i, 1));
    const std::string side2 = ElimEntityName(t.TeamName, t.ElimTeam(level, division, i, 2));
    const std::string room = ElimEntityName(t.RoomName, t.ElimRoom(level, division, i));
    for (int card = 1; card <= 3; ++card) {
      const std::string title = card == 1   ? "Strike Card for " + side1
                                : card == 2 ? "Strike Card for " + side2
                                            : std::string("Official Strike Card for Tournament Director");
      t.SortList2.clear();
      for (int seat = 1; seat <= kMaxElimSeat; ++seat) {
        const int j = t.ElimJudge(level, division, i, seat);
        if (!IsEntity(j)) continue;
        std::string entry = Trim(t.JudgeName[j]);
        // School entities run from 401 to 800 and index SchoolName less 400, so 401 reads
        // SchoolName[1]. A judge with another value or a blank school name is listed without
        // brackets.
        const int school = t.JudgeSchool[j];
        if (school >= 401 && school <= 800 && !Trim(t.SchoolName[school - 400]).empty())
          entry += " (" + Trim(t.SchoolName[school - 400]) + ")";
        t.SortList2.add(entry);
      }
      SortBuffer2(t);

      StartElimNoticePage(t, p, title);
      p.printLine();
      p.setFontSize(12);
      p.setFontBold(false);
      p.setCurrentX(0.12 * W);
      p.printLine(" Debate between " + side1 + " & " + side2 + " in the " + room + " room");
      p.printLine();
      p.setFontSize(18);
      p.printLine();
      p.setCurrentX(0.13 * W);
      p.printLine("Directions:");
      for (const std::string& line : lines) {
        if (Trim(line).empty()) continue;
        p.setCurrentX(0.15 * W);
        p.printLine(Trim(line));
      }
      p.setFontSize(14);
      PrintEmptyLines(p, 2);
      // The first judge skips the test for room, so a break never parts the heading from the whole
      // panel.
      for (int k = 1; k <= t.SortList2.count; ++k) {
        // A panel that reaches the bottom goes on on a new page under the
        // card's title.
        if (k > 1 && p.currentY() + p.textHeight(t.SortList2[k]) > p.height()) {
          p.newPage();
          StartElimNoticePage(t, p, title);
          p.setFontSize(14);
          p.setFontBold(false);
          PrintEmptyLines(p, 2);
        }
        p.setCurrentX(0.25 * W);
        p.printLine(t.SortList2[k]);
        p.printLine();
      }
      // No break after the last card, which would leave a blank page at the end of the job.
      if (!(card == 3 && i == n)) p.newPage();
    }
  }
  EndElimNoticeJob(t, p);
}

}  // namespace kalv
