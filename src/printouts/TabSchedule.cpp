/*
 * Builds and prints the working list of one round, and two short printouts that stand apart from
 * it. BuildTabScheduleList has to run first: it leaves one sorted key per debate or bye in
 * SortList1, and PrintTabSchedule then walks that list once per copy. The number of preliminary
 * judges picks one of two row layouts, and both hand their row function to PrintRows, which looks
 * after headers, page breaks and spacing. Everything works on the shared Tournament, so
 * CurrentRound and CurrentDivision must not change between building and printing. The pull-up
 * check reruns the standings and saves changed flags, while the building list sorts in SortList2
 * and leaves the schedule rows alone.
 */
#include "printouts/TabSchedule.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "data/EntityRanges.h"
#include "data/PageHeaders.h"
#include "data/QuadsModel.h"
#include "data/RecordFile.h"
#include "data/SaveOperation.h"
#include "data/Savers.h"
#include "data/Settings.h"
#include "printouts/RoundSheets.h"
#include "standings/Standings.h"

namespace kalv {

namespace {

bool ParliamentarySides(const Tournament& t) {
  const char f = TournamentFormat(t);
  return f == '6' || f == 'K';
}

// The judge system is the digit in the division's own column of the line. A division out of range
// gives 0, and a character that is no digit gives a number JudgeText has no case for, so both
// print plain names.
int JudgeSystem(const Tournament& t) {
  const int d = t.CurrentDivision;
  return d >= 1 && d <= kMaxDivision ? Col(t.TournLines[15], d) - '0' : 0;
}

// The offset of 10 keeps the text two characters wide for 0 to 89, so that sorting as text equals
// sorting by number: 2 becomes "12" and 10 becomes "20", where plain "10" would come before "2".
std::string TwoDigits(int losses) { return CStr(10 + losses); }

// Column positions for the headings and for the one- and two-judge rows. The unit e is a fraction
// of the width between the margins and shrinks as judges are added. With W = 1000 and two judges,
// m is 30, u 940 and e 188, which puts the columns at 30, 256, 482, 614 and 802.
struct Geometry {
  double W, H, m, u, e, x0, x1, x2, x3, x4, b;
  Geometry(const Tournament& t, const Printer& p) {
    W = p.width(), H = p.height();
    const int judges = t.PrelimJudges;
    b = Rnd(0.05 * H);
    m = Rnd(judges == 1 ? 0.1 * W : 0.03 * W);
    u = Rnd(W - 2 * m);
    e = Rnd(u / (judges == 2 ? 5 : judges >= 3 ? 6 : 4));
    x0 = m;
    x1 = Rnd(x0 + 1.2 * e);
    x2 = Rnd(x1 + 1.2 * e);
    x3 = Rnd(x2 + 0.7 * e);
    x4 = x3 + e;
  }
};

// More than 40 keys in the list call for the smaller size, so the answer depends on the list being
// built already. The one- and two-judge rows use this size too.
double HeadingSize(const Tournament& t, const TabScheduleOptions& o) {
  const bool many = t.SortList1.count > 40;
  return o.reduce ? (many ? 7 : 10) : (many ? 8 : 12);
}

void PrintTabScheduleHeadings(Tournament& t, Printer& p, const TabScheduleOptions& o) {
  const Geometry g(t, p);
  const double y = p.currentY();
  if (sheets::FlipsForSides(t)) {
    sheets::At(p, g.x0, "FLIP FOR SIDES");
  } else {
    sheets::At(p, g.x0, ParliamentarySides(t) ? "PROPOSITION" : "AFFIRMATIVE");
    sheets::At(p, g.x1, ParliamentarySides(t) ? "OPPOSITION" : "NEGATIVE");
  }
  // Brings the remaining headings back to the height of the first ones.
  p.setCurrentY(y);
  sheets::At(p, g.x2, o.prefCheck ? "RATINGS" : "ROOM");
  sheets::At(p, g.x3, t.PrelimJudges == 1 ? "JUDGE" : o.prefCheck ? "  TOTALS & DIFFERENCE" : "JUDGES");
  sheets::EndLine(p);
  // b is 5 % of the page height, so these gaps are tiny: 0.05 % of the page above the rule and 0.1
  // % below it. The rule is kept at least 1 wide for pages where the fraction would round to 0.
  p.setCurrentY(p.currentY() + 0.01 * g.b);
  p.setLineWidth(std::max(1.0, Rnd(0.003 * g.b)));
  p.line(g.x0, p.currentY(), g.W - g.m, p.currentY());
  p.moveTo(0, p.currentY() + 0.02 * g.b);
}

// The text grows from the name outwards, so team 12 with every option on reads number, record,
// name, asterisk. Records start in round 2, as round 1 has no earlier results, and the asterisk
// looks at the first ballot only.
std::string TeamText(const Tournament& t, const TabScheduleOptions& o, int team) {
  const int r = t.CurrentRound;
  std::string s = o.abbreviations ? sheets::NameOf(t.TeamCode, team) : sheets::NameOf(t.TeamName, team);
  if (r > 1 && o.records) s = t.TeamTieValues(team, 1) + " " + s;
  if (o.numbers) s = CStr(team) + "  " + s;
  if (o.asterisk && t.BallotDecision(team, r, 1) == 1) s += "*";
  return s;
}

// BYE needs both no opponent and outcome 1. Any other opponent number outside the entity range is
// passed on as team 0.
std::string OpponentColumn(const Tournament& t, const TabScheduleOptions& o, int team) {
  const int r = t.CurrentRound, opp = t.Opponent(team, r);
  if (opp == 0 && t.RoundOutcome(team, r) == 1) return "BYE";
  return TeamText(t, o, IsEntity(opp) ? opp : 0);
}

std::string RoomText(const Tournament& t, const TabScheduleOptions& o, int team) {
  const int room = t.DebateRoom(team, t.CurrentRound);
  const std::string name = sheets::NameOf(t.RoomName, room);
  return o.numbers ? CStr(room) + "  " + name : name;
}

// Serves the one-judge rows only; the panel rows build their own marks, in which 6 stays a digit.
std::string PrefMark(int v) { return v >= 1 && v <= 5 ? CStr(v) : v == 6 ? "S" : "-"; }

// System 1 puts the judge's own rating in front, system 2 the preferences of both teams, the row's
// team first: 2 and 6 give "2 S " before the name. The number is added before the mark, so it ends
// up between mark and name.
std::string JudgeText(const Tournament& t, const TabScheduleOptions& o, int team, int opp, int j) {
  std::string s = sheets::NameOf(t.JudgeName, j);
  if (o.numbers) s = CStr(j) + "  " + s;
  if (!o.ratings || !IsEntity(j)) return s;
  switch (JudgeSystem(t)) {
    case 1: {
      const int rating = t.JudgeRating[j];
      const std::string mark = rating == 1 ? "A " : rating == 2 ? "B" : rating == 3 ? "C" : rating == 10 ? "K" : "-";
      return mark + " " + s;
    }
    case 2:
      return PrefMark(t.TeamJudgePref(team, j)) + " " + PrefMark(IsEntity(opp) ? t.TeamJudgePref(opp, j) : 0) + " " + s;
    default: return s;
  }
}

// The stars mark a judge from the region of exactly one side. Regions 2 and 3 with a judge from 2
// give "232 **", while two teams from the same region are not marked, and neither is a judge
// without a region.
std::string GeographyCheck(const Tournament& t, int team, int opp, int j) {
  const std::string td = sheets::TeamRegionDigit(t, team), od = sheets::TeamRegionDigit(t, opp);
  const int jr = IsEntity(j) ? t.JudgeRegion[j] : 0;
  const int tv = static_cast<int>(Val(td)), ov = static_cast<int>(Val(od)), jv = static_cast<int>(Val(D1(jr)));
  const bool flag = tv != ov && jv > 0 && (jv == tv || jv == ov);
  return td + od + D1(jr) + (flag ? " **" : "");
}

// The shared frame of both layouts: page header, headings, rows in order
// with a page break and a gap after every fourth row.
template <typename RowFn>
void PrintRows(Tournament& t, Printer& p, const TabScheduleOptions& o, double rowSize, RowFn row) {
  t.ListCursor = o.reduce ? kSmallHeaderCode : 0;
  t.ScratchTexts[4].clear();
  const double H = p.height();
  const int n = t.SortList1.count;
  auto startPage = [&] {
    PrintSchedulePageHeader(t, p);
    p.setFontSize(HeadingSize(t, o));
    p.setFontBold(false);
    PrintTabScheduleHeadings(t, p, o);
    // The headings were set in HeadingSize, but the panel rows need their own size, and the
    // page-break test below measures the text in the font left here.
    p.setFontSize(rowSize);
    p.setFontBold(false);
  };
  startPage();
  int onPage = 0;
  for (int i = 1; i <= n; ++i) {
    const std::string& key = t.SortList1[i];
    const int team = t.SortList1.itemNumber(i);
    if (Trim(Left(key, 24)).empty() || !IsEntity(team) || t.TeamName[team].empty()) continue;
    // Breaks while a row and a strip of 6 % of the page still fit below. On a page 6600 high with
    // text 150 high, the last row may start at 6054.
    if (p.currentY() + p.textHeight() + 0.06 * H > H) {
      p.newPage();
      startPage();
      onPage = 0;
    }
    row(team);
    sheets::EndLine(p);
    // onPage starts again on each page, so the groups of four always begin under the headings.
    // Lists of more than 40 keys get half the gap.
    if (++onPage % 4 == 0) p.setCurrentY(p.currentY() + (n > 40 ? 0.005 : 0.01) * H);
  }
}

}  // namespace

// From round 2 on, the standings run through the round before, which is what the "Wins" order and
// the printed records then rest on. ThroughRound keeps that value afterwards. A round outside the
// tournament's own rounds leaves the list empty.
void BuildTabScheduleList(Tournament& t, TabArrange arrange) {
  const int r = t.CurrentRound, d = t.CurrentDivision;
  if (r > 1 && r <= kMaxRound) {
    t.ThroughRound = static_cast<Int>(r - 1);
    ComputeStandings(t);
  }
  t.ScratchTexts[4].clear();
  t.SortList1.clear();
  // While the quads hold round 9 its entries are seed positions, not debates.
  if (r < 1 || r > LastOwnRound(t)) return;
  for (int team = 1; team <= kMaxEntity; ++team) {
    // Only the team on side 1 makes a row, so a debate is listed once; its opponent is looked up
    // when the row is printed.
    if (!sheets::InDivision(t, team, d) || t.StopScheduling[team] == 1 || !sheets::NamedTeam(t, team) ||
        t.DebateSide(team, r) != 1)
      continue;
    std::string prefix;
    switch (arrange) {
      case TabArrange::Wins: {
        const int opp = t.Opponent(team, r);
        // The smaller value goes first, whichever side holds it: 3 against 1 gives "1113", ahead
        // of "1212" for 2 against 2. A missing opponent counts as 0 and moves the row to the
        // front.
        const int a = t.TeamOrder(team, 3), b = IsEntity(opp) ? t.TeamOrder(opp, 3) : 0;
        prefix = TwoDigits(std::min(a, b)) + TwoDigits(std::max(a, b));
        break;
      }
      case TabArrange::Rooms: {
        const int room = t.DebateRoom(team, r);
        prefix = sheets::NameOf(t.RoomName, room);
        // The filler keeps debates without a room together, behind names that begin with a digit
        // or an earlier letter.
        if (room == 0 || prefix.empty()) prefix = "XXXXX";
        break;
      }
      case TabArrange::Judge: {
        prefix = sheets::NameOf(t.JudgeName, t.BallotJudge(team, r, 1));
        if (prefix.empty()) prefix = "XXXXX";
        break;
      }
      // With no prefix the order is left to what ScheduleKey adds for the team.
      case TabArrange::AffTeam: break;
    }
    t.SortList1.add(sheets::ScheduleKey(prefix, t, team));
  }
  // Byes have no side, so the loop above passes them over. Their prefix sorts behind the XXXXX
  // rows in whatever arrangement is chosen.
  for (int team = 1; team <= kMaxEntity; ++team)
    if (sheets::InDivision(t, team, d) && sheets::NamedTeam(t, team) && t.DebateSide(team, r) == 0 &&
        t.RoundOutcome(team, r) == 1)
      t.SortList1.add(sheets::ScheduleKey("ZZZZZ", t, team));
  t.SortList1.sortAscending();
}

int TabScheduleCopies(const std::string& typed) {
  // The upper limit is tested before the conversion, so a huge typed number never reaches CInt.
  // "50.4" gives 50, and an empty box gives 1.
  const double v = Val(typed);
  if (v > 50) return 50;
  const int n = CInt(v);
  return n < 1 ? 1 : n;
}

// The orientation must come first, because every column is worked out from the page width. A new
// page is started before each further copy rather than after each one, so no blank page ends the
// document.
void PrintTabSchedule(Tournament& t, Printer& p, const TabScheduleOptions& o, int copies) {
  p.setOrientation(t.PrelimJudges == 3 && !o.prefCheck ? Orientation::Landscape : Orientation::Portrait);
  for (int copy = 1; copy <= copies; ++copy) {
    if (copy > 1) p.newPage();
    if (t.PrelimJudges >= 3) PrintTabSchedulePanelRows(t, p, o);
    else PrintTabScheduleRows(t, p, o);
  }
  p.endDoc();
}

// Ratings and the geography check appear only with one judge; otherwise the two judge columns hold
// bare names. The geography text starts far enough from the right edge for the sample text to fit.
void PrintTabScheduleRows(Tournament& t, Printer& p, const TabScheduleOptions& o) {
  const Geometry g(t, p);
  const int r = t.CurrentRound;
  PrintRows(t, p, o, HeadingSize(t, o), [&](int team) {
    const int opp = t.Opponent(team, r);
    sheets::At(p, g.x0, TeamText(t, o, team));
    sheets::At(p, g.x1, OpponentColumn(t, o, team));
    sheets::At(p, g.x2, RoomText(t, o, team));
    if (t.PrelimJudges == 1) {
      const int j = t.BallotJudge(team, r, 1);
      sheets::At(p, g.x3, JudgeText(t, o, team, opp, j));
      if (o.geography)
        sheets::At(p, g.W - p.textWidth("  2 2 2  **"), GeographyCheck(t, team, IsEntity(opp) ? opp : 0, j));
    } else {
      sheets::At(p, g.x3, sheets::NameOf(t.JudgeName, t.BallotJudge(team, r, 1)));
      sheets::At(p, g.x4, sheets::NameOf(t.JudgeName, t.BallotJudge(team, r, 2)));
    }
  });
}

// The columns are fixed fractions of the page width and the rows stay at size 9, even when the
// reduced font is chosen.
void PrintTabSchedulePanelRows(Tournament& t, Printer& p, const TabScheduleOptions& o) {
  const double W = p.width();
  const int r = t.CurrentRound;
  PrintRows(t, p, o, 9, [&](int team) {
    const int opp = IsEntity(t.Opponent(team, r)) ? t.Opponent(team, r) : 0;
    sheets::At(p, Rnd(0.03 * W), TeamText(t, o, team));
    sheets::At(p, Rnd(0.2 * W), OpponentColumn(t, o, team));
    sheets::At(p, Rnd(0.37 * W), RoomText(t, o, team));
    int judges[3];
    for (int k = 0; k < 3; ++k) {
      judges[k] = t.BallotJudge(team, r, k + 1);
      if (!IsEntity(judges[k])) judges[k] = 0;
      sheets::At(p, Rnd((0.47 + 0.1 * k) * W), sheets::NameOf(t.JudgeName, judges[k]));
    }
    // Each mark joins the row team's preference and the opponent's for one judge, and values
    // outside 1 to 7 print and add nothing. Preferences 1, 1, 2 against 3, 3, 2 give "13", "13",
    // "22" and totals of 4 and 8: the difference 4 is bold, the sum 12 is not.
    int totalT = 0, totalO = 0;
    for (int k = 0; k < 3; ++k) {
      const int vt = t.TeamJudgePref(team, judges[k]), vo = t.TeamJudgePref(opp, judges[k]);
      std::string mark;
      if (vt >= 1 && vt <= 6) mark += CStr(vt);
      if (vt == 7) mark += k == 0 ? "S" : "7";
      if (vo >= 1 && vo <= 7) mark += CStr(vo);
      if (vt >= 1 && vt <= 7) totalT += vt;
      if (vo >= 1 && vo <= 7) totalO += vo;
      sheets::At(p, (0.77 + 0.03 * k) * W, mark);
    }
    const int diff = std::abs(totalT - totalO), sum = totalT + totalO;
    p.setFontBold(diff > 2);
    sheets::At(p, 0.86 * W, CStr(diff));
    p.setFontBold(sum > 12);
    sheets::At(p, 0.89 * W, RightNum(sum, 2));
    p.setFontBold(false);
    if (o.geography) {
      const int tr = TeamRegion(t, team), orr = TeamRegion(t, opp);
      std::string s = sheets::TeamRegionDigit(t, team) + sheets::TeamRegionDigit(t, opp) + " ";
      int fromT = 0, fromO = 0;
      for (int j : judges) {
        const int jr = j ? t.JudgeRegion[j] : 0;
        s += CStr(jr);
        fromT += jr == tr;
        fromO += jr == orr;
      }
      // Stars need teams of different regions and a lead of at least two judges. Teams from 2 and
      // 3 with judges from 2, 2, 5 print "23 225 **"; with judges from 2, 3, 2 the lead is one and
      // there are no stars.
      if (tr != orr && std::abs(fromT - fromO) > 1) s += " **";
      sheets::At(p, 0.92 * W, s);
    }
  });
}

// A flag of 1 means the team went into the round with fewer wins than its opponent, 2 with more, 0
// neither. Calling this for a printout therefore also changes the standings in memory and, from
// round 2 on, may write team results.
void PrintPullUpCheck(Tournament& t, Printer& p) {
  const int R = t.CurrentRound, d = t.CurrentDivision;
  if (R < 1 || R > kMaxRound) return;
  // The flags of the teams' own rounds: while the quads hold round 9, its
  // entries are their seed positions.
  const int last = std::min(R, LastOwnRound(t));
  t.ThroughRound = static_cast<Int>(R - 1 >= 1 && R - 1 <= 8 ? R - 1 : 2);
  ComputeStandings(t);
  if (R > 1) {
    // The flags worked out again are saved for the teams whose flags they
    // change, so that the data folder holds what the program goes on with:
    // all of them or none.
    const Int current = t.CurrentTeam;
    SaveOperation save(t);
    std::vector<int> changed;
    for (int team = 1; team <= kMaxEntity; ++team) {
      if (!sheets::InDivision(t, team, d) || Trim(t.TeamName[team]).empty()) continue;
      bool teamChanged = false;
      // Round 1 is left out because no wins come before it.
      for (int n = 2; n <= last; ++n) {
        const Int was = t.PullFlag(team, n);
        t.PullFlag(team, n) = 0;
        // Each division has ten columns, so round 3 of division 2 is read from column 13. Only
        // rounds lettered L or H can set a flag; in other rounds the old one stays cleared.
        const char letter = d >= 1 && d <= kMaxDivision ? Col(t.TournLines[10], 10 * (d - 1) + n) : ' ';
        const int o = t.Opponent(team, n);
        if ((letter == 'L' || letter == 'H') && IsEntity(o)) {
          const int mine = t.CumulativeWins(team, n - 1), theirs = t.CumulativeWins(o, n - 1);
          if (mine < theirs) t.PullFlag(team, n) = 1;
          if (mine > theirs) t.PullFlag(team, n) = 2;
        }
        teamChanged = teamChanged || t.PullFlag(team, n) != was;
      }
      if (teamChanged) changed.push_back(team);
    }
    for (int team : changed) SaveTeamResults(t, team);
    save.commit();
    // Puts the caller's current team back, whatever the saves did to it.
    t.CurrentTeam = current;
  }
  p.setOrientation(Orientation::Portrait);
  auto startPage = [&] {
    sheets::EndLine(p);
    t.ScratchTexts[4] = "Rounds That Teams Were Pulled Up Through Rd" + Str(R);
    t.ScratchTexts[14].clear();
    PrintPageHeader(t, p);
    p.setFontName("Courier");
    p.setFontSize(12);
    sheets::EndLine(p);
  };
  startPage();
  const double W = p.width(), H = p.height();
  // Goes through the teams of all divisions, so those outside the division worked out above appear
  // with the flags they already had.
  for (int team = 1; team <= std::min<int>(t.MaxTeam, kMaxEntity); ++team) {
    std::string rounds;
    for (int n = 1; n <= last; ++n)
      if (t.PullFlag(team, n) == 1) rounds += Str(n);
    if (rounds.empty()) continue;
    // A list longer than the page goes on under a new page header.
    if (p.currentY() + p.textHeight() > 0.95 * H) {
      p.newPage();
      startPage();
    }
    p.setCurrentX(0.1 * W);
    p.printLine(t.TeamName[team] + rounds);
  }
  p.endDoc();
}

void PrintBuildingList(Tournament& t, Printer& p, const BuildingNames& names) {
  const int R = t.CurrentRound, d = t.CurrentDivision;
  p.setOrientation(Orientation::Portrait);
  const double W = p.width();
  const int maxRoom = std::clamp<int>(t.MaxRoom, 0, kMaxEntity);
  std::vector<int> building(kEnt, 0);
  if (maxRoom > 0) {
    const std::vector<std::string> rooms = RecordFile(t.dataPath("ROOM.DAT"), 40).readRange(1, maxRoom);
    // The records read start at index 0 while rooms count from 1. building is indexed by room
    // number, and its entry 0 stays 0 for teams without a room.
    for (int k = 1; k <= maxRoom; ++k)
      building[static_cast<std::size_t>(k)] = ValInt(Field(rooms[static_cast<std::size_t>(k - 1)], 17, 1));
  }
  // Buildings 1-6 have a name box; any other building prints its number.
  auto buildingName = [&](int b) -> std::string {
    if (b >= 1 && b <= 6) return Trim(names[static_cast<std::size_t>(b - 1)]);
    return b == 0 ? std::string() : CStr(b);
  };
  t.SortList2.clear();
  // The number at the end of the key is how the loop below gets from the sorted name back to the
  // team.
  for (int team = 1; team <= std::min<int>(t.MaxTeam, kMaxEntity); ++team)
    if (sheets::InDivision(t, team, d) && !Trim(t.TeamName[team]).empty())
      t.SortList2.add(Trim(t.TeamName[team]) + R3(team));
  t.SortList2.sortAscending();

  double y0 = 0;
  auto title = [&] {
    sheets::EndLine(p);
    p.setFontName("Arial");
    p.setFontSize(24);
    p.setFontBold(true);
    const std::string text = "DEBATE LOCATIONS FOR ROUND" + Str(R);
    p.setCurrentX(W / 2 - p.textWidth(text) / 2);
    p.printLine(text);
    p.setFontSize(12);
    p.setFontBold(false);
    sheets::EndLine(p);
    // Remembers where the first row of names starts, so that the right column can begin at the
    // same height.
    y0 = p.currentY();
    p.setFontName("Courier");
  };
  title();
  int printed = 0;
  for (int i = 1; i <= t.SortList2.count; ++i) {
    const int team = t.SortList2.itemNumber(i);
    if (!IsEntity(team)) continue;
    // Forty names a column, two columns a page; more go on a new page.
    if (printed > 0 && printed % 80 == 0) {
      p.newPage();
      title();
    }
    // Name 41 of a page jumps back to the top and moves to the right half. The count rises only
    // for names printed, so a skipped entry leaves no hole.
    if (printed % 80 == 40) p.setCurrentY(y0);
    const double x = printed % 80 < 40 ? 0.02 * W : 0.52 * W;
    ++printed;
    // Outside the tournament's own rounds the building stays blank, as the stored entries are then
    // no rooms of this round.
    const int room = R >= 1 && R <= LastOwnRound(t) ? t.DebateRoom(team, R) : 0;
    sheets::At(p, x, buildingName(IsEntity(room) ? building[static_cast<std::size_t>(room)] : 0));
    sheets::At(p, x + 0.1 * W, Trim(t.TeamName[team]));
    sheets::EndLine(p);
  }
  p.endDoc();
}

}  // namespace kalv
