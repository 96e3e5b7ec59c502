/*
 * Prints the teams of the current division in name order, each with a block of lines for its
 * preset rounds. Keys of name and team number are first sorted in SortList1, and the number then
 * leads back to the team tables. The page frame is drawn in stages: pageHead draws the top rule
 * and sets frameTop, each team moves frameBottom down, and closeFrame draws the sides between the
 * two, so it has to run before a page is left. Ratings and regions give up their columns when
 * further judges need the space.
 */
#include "printouts/PresetReport.h"

#include "data/EntityRanges.h"
#include "data/Settings.h"
#include "entry/EntryCommon.h"
#include "pairing/RatingCells.h"
#include "printouts/RoundSheets.h"

namespace kalv {

namespace {

// Indexed by the division number itself, so entry 0 is only a filler.
const char* const kDivisionWords[] = {"", " For Division One", " For Division Two", " For Division Three",
                                      " For Division Four"};

std::string Number(int v) { return Str(v) + " "; }

// The team's own mark has no blank after it because the opponent's mark follows directly: values 1
// and 4 print as "A+B  ". A value outside 0-6 gives no mark.
std::string OwnPref(int v) {
  static const char* const marks[] = {"-", "A+", "A", "B+", "B", "C+", "S"};
  return v >= 0 && v <= 6 ? marks[v] : "";
}
std::string OppPref(int v) {
  static const char* const marks[] = {"- ", "A+ ", "A  ", "B+ ", "B  ", "C+ ", "S  "};
  return v >= 0 && v <= 6 ? marks[v] : "";
}

std::string RatingMark(int rating) {
  switch (rating) {
    case 1: return "A ";
    case 2: return "B ";
    case 3: return "C ";
    case 10: return "K ";
    default: return "";
  }
}

}  // namespace

void PrintPresetReport(Tournament& t, Printer& p, const PresetReportOptions& o) {
  const int d = t.CurrentDivision;
  // An unusable division returns before the printer is touched, so no document is started or
  // ended.
  if (d < 1 || d > kMaxDivision) return;
  p.setOrientation(Orientation::Portrait);
  const char format = TournamentFormat(t);
  const bool parli = format == '6' || format == 'K';
  const std::string firstSide = parli ? "PRO vs." : "AFF vs.", secondSide = parli ? "Opp vs." : "NEG vs.";
  const int system = Col(t.TournLines[15], d) - '0';
  const int rounds = PresetRoundCount(t, d);
  const int judges = std::min<int>(t.PrelimJudges, kMaxSlot);

  t.SortList1.clear();
  // The number at the end of the key lets itemNumber find the team again after sorting.
  for (int team = 1; team <= kMaxEntity; ++team)
    if (sheets::InDivision(t, team, d) && !Trim(t.TeamName[team]).empty() && t.StopScheduling[team] != 1)
      t.SortList1.add(t.TeamName[team] + R3(team));
  t.SortList1.sortAscending();

  std::string title = std::string("Preset Round Schedules") + kDivisionWords[d];
  if (!DivisionName(t, d).empty()) title += ": " + DivisionName(t, d);

  const double W = p.width(), H = p.height();
  const double gap = Rnd(0.002 * H);
  double frameTop = 0, frameBottom = 0;
  auto pageHead = [&] {
    p.setFontName("Times New Roman");
    p.setFontSize(24);
    p.setFontBold(true);
    const std::string name = Trim(t.TournLines[1]);
    p.moveTo((W - p.textWidth(name)) / 2, 0.02 * H);
    p.printLine(name);
    p.setFontSize(18);
    if (!Trim(title).empty()) {
      p.setCurrentX((W - p.textWidth(title)) / 2);
      p.printLine(title);
    }
    p.setFontSize(9);
    p.setFontBold(false);
    sheets::EndLine(p);
    // Both ends of the frame start at the top rule, so frameBottom never holds a position from the
    // page before.
    frameTop = frameBottom = p.currentY();
    p.setLineWidth(0);
    p.line(0, frameTop, 0.97 * W, frameTop);
    p.moveTo(0.02 * W, p.currentY() + gap);
  };
  auto closeFrame = [&] {
    p.line(0, frameTop, 0, frameBottom);
    p.line(0.97 * W, frameTop, 0.97 * W, frameBottom);
  };

  pageHead();
  const double h = p.textHeight("TEST");
  // The height a team needs is one line per round and one to spare: with h = 150 and 4 rounds,
  // 750. It is measured after pageHead because that leaves the 9 point font of the round lines.
  const double block = Rnd(h + Rnd(h * rounds));
  for (int i = 1; i <= t.SortList1.count; ++i) {
    const int team = t.SortList1.itemNumber(i);
    if (!IsEntity(team)) continue;
    // Tested before the team's name is printed, so that its rounds stay together on one page.
    if (H < p.currentY() + block) {
      closeFrame();
      p.newPage();
      pageHead();
    }
    p.setCurrentY(p.currentY() + gap);
    sheets::At(p, 0.003 * W, Trim(t.TeamName[team]));
    const int ownRegion = TeamRegion(t, team);
    // The opponents' ratings are summed ahead of the printing loop because the total already
    // stands on the line of round 1: ratings 3, 5 and 2 give 10 there.
    int total = 0;
    for (int r = 1; r <= rounds; ++r) {
      const int opp = t.Opponent(team, r);
      total += t.TeamRating[IsEntity(opp) ? opp : 0];
    }
    for (int r = 1; r <= rounds; ++r) {
      const int opp = IsEntity(t.Opponent(team, r)) ? t.Opponent(team, r) : 0;
      const int outcome = t.RoundOutcome(team, r);
      std::string side = t.DebateSide(team, r) == 2 ? secondSide : firstSide;
      // A bye or forfeit replaces the side, and the test for outcome 0 below then leaves out
      // opponent, room and judges.
      if (outcome == 1) side = "BYE";
      if (outcome == 2) side = "FFT";
      sheets::At(p, 0.2 * W, CStr(r) + ". " + side);
      if (outcome == 0) {
        sheets::At(p, 0.268 * W, sheets::NameOf(t.TeamName, opp));
        sheets::At(p, 0.46 * W, sheets::NameOf(t.RoomName, t.DebateRoom(team, r)));
        for (int slot = 1; slot <= judges; ++slot) {
          const int j = t.BallotJudge(team, r, slot);
          // The tables are indexed with jj, which is 0 when no real judge is assigned, while
          // NameOf gets the number as stored.
          const int jj = IsEntity(j) ? j : 0;
          std::string mark;
          if (o.judgeMarks && system == 1) mark = RatingMark(t.JudgeRating[jj]);
          if (o.judgeMarks && system == 2)
            mark = OwnPref(t.TeamJudgePref(team, jj)) + OppPref(t.TeamJudgePref(opp, jj));
          sheets::At(p, (slot == 1 ? 0.58 : slot == 2 ? 0.72 : 0.86) * W, mark + sheets::NameOf(t.JudgeName, j));
        }
        // The ratings stand from 72 % to 82 % of the width, where the second judge would be
        // printed, so they need a report with fewer than two judges.
        if (o.teamRatings && judges < 2) {
          if (r == 1) {
            sheets::At(p, 0.72 * W, Number(t.TeamRating[team]));
            sheets::At(p, 0.76 * W, Number(total));
          }
          sheets::At(p, 0.82 * W, Number(t.TeamRating[opp]));
        }
        // The regions start at 86 %, the place of the third judge.
        if (o.regions && judges < 3) {
          if (r == 1) sheets::At(p, 0.86 * W, Number(ownRegion));
          sheets::At(p, 0.90 * W, Number(TeamRegion(t, opp)));
        }
      }
      sheets::EndLine(p);
    }
    // Without preset rounds the name still takes its own line.
    if (rounds == 0) sheets::EndLine(p);
    p.setCurrentY(p.currentY() + gap);
    frameBottom = p.currentY();
    // This rule closes the team's box and also serves as the top of the next one.
    p.line(0, frameBottom, 0.97 * W, frameBottom);
    p.moveTo(0, frameBottom);
  }
  closeFrame();
  p.endDoc();
}

}  // namespace kalv
