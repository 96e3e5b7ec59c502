/*
 * Turns one round's debates into sorted lists and draws them as schedule pages. The build
 * functions fill SortList1 to SortList3 of the tournament with one key per debate, and the print
 * functions read those lists back, so a list must be built before a layout is chosen or printed.
 * The number of entries, the flighting and the judges per debate decide between one-block,
 * two-block and flighted pages. The layouts also pass values to each other through tournament
 * fields such as ListCursor, which the two-block headings set and the divider reads. The remaining
 * functions wrap, load and save the message under the schedule and collect the notes marked for a
 * round.
 */
#include "printouts/TournSchedule.h"

#include <algorithm>
#include <array>

#include "data/PageHeaders.h"
#include "data/QuadsModel.h"
#include "data/RecordFile.h"
#include "data/Settings.h"
#include "printouts/RoundSheets.h"

namespace kalv {

namespace {

// Shared by the printing and the reading of the message, so both stop at the same number of lines.
constexpr int kMessageLines = 4;
// Debates in the left column of a flight C section before the right column starts.
constexpr int kFlightCColumnRows = 16;

int Division(const Tournament& t) { return t.CurrentDivision; }

// Only the value 1 in StopScheduling takes a team off the schedule; a team without a name is left
// out as well.
bool TakesPart(const Tournament& t, int team) {
  return sheets::InDivision(t, team, Division(t)) && sheets::NamedTeam(t, team) && t.StopScheduling[team] != 1;
}

// A bye is side 0 together with outcome 1. Side 0 alone is not enough, so a team that simply has
// no debate yet is not listed as one.
bool IsBye(const Tournament& t, int team, int r) { return t.DebateSide(team, r) == 0 && t.RoundOutcome(team, r) == 1; }

// With `building` set, the building's number goes before the room's name so that the rooms of one
// building sort together. A room without a name gives an empty text even then, which lets the
// callers put their placeholder in its place.
std::string RoomPrefix(const Tournament& t, int team, int r, bool building) {
  const int room = t.DebateRoom(team, r);
  std::string name = sheets::NameOf(t.RoomName, room);
  if (building && IsEntity(room) && !name.empty()) name = CStr(t.RoomBuilding[room]) + name;
  return name;
}

std::string JudgePrefix(const Tournament& t, int team, int r) {
  return sheets::NameOf(t.JudgeName, t.BallotJudge(team, r, 1));
}

std::string JudgeOf(const Tournament& t, int team, int r, int slot) {
  return sheets::NameOf(t.JudgeName, t.BallotJudge(team, r, slot));
}

// The fields of a row for the listed team.
struct Row {
  std::string team, opponent, room;
  std::array<std::string, 3> judges;
};
Row RowOf(const Tournament& t, int team) {
  const int r = t.CurrentRound;
  Row row;
  // A number outside the entity range gives a blank row, so the arrays below are not indexed with
  // it.
  if (!IsEntity(team)) return row;
  row.team = sheets::NameOf(t.TeamName, team);
  row.opponent = sheets::OpponentText(t, team, r);
  row.room = sheets::NameOf(t.RoomName, t.DebateRoom(team, r));
  // Ballot slots count from 1 and the array from 0, hence k + 1.
  for (int k = 0; k < 3; ++k) row.judges[static_cast<std::size_t>(k)] = JudgeOf(t, team, r, k + 1);
  return row;
}

// Team, opponent, room and first judge of a row at four columns moved by `off`.
void PrintFourColumns(Printer& p, const Row& row, double off, const std::array<double, 4>& x) {
  sheets::At(p, off + x[0], row.team);
  sheets::At(p, off + x[1], row.opponent);
  sheets::At(p, off + x[2], row.room);
  sheets::At(p, off + x[3], row.judges[0]);
}

// The three judge names in ascending order (blank names first).
std::array<std::string, 3> SortedJudges(Tournament& t, const Row& row) {
  // SortList5 is only a work area here: its former contents are lost on each call. Three names go
  // in even when some are blank, so the entries 1 to 3 read below exist.
  t.SortList5.clear();
  for (const auto& j : row.judges) t.SortList5.add(j);
  t.SortList5.sortAscending();
  return {t.SortList5[1], t.SortList5[2], t.SortList5[3]};
}

void PrintHeader(Tournament& t, Printer& p, const TournScheduleOptions& o) {
  // The start time is put in place before the header is printed, and again for each page, since
  // every page start comes through here.
  t.ScratchTexts[4] = Trim(o.startA);
  PrintSchedulePageHeader(t, p);
}

void SetMessageArea(Tournament& t, double left, double usable) {
  // Both values are clamped to the 16-bit range first, because converting a double that the
  // integer type cannot hold is undefined.
  t.PlacementMode = static_cast<Int>(std::clamp(left, -32768.0, 32767.0));
  t.ScreenFlag = static_cast<Int>(std::clamp(usable, -32768.0, 32767.0));
}

// Geometry of the one-block pages.
struct OneBlock {
  // The columns follow from the page width W and the judges per debate. With W = 10000 and one
  // judge, the margin a is 1000, the usable width U is 8000 and the unit u is 2000, which puts X0
  // to X3 at 1000, 3400, 5800 and 7800. Two or three judges shrink the margin to 300 and divide
  // the width by 5 or 6, leaving room for the additional names.
  double W, H, a, U, u, X0, X1, X2, X3, b;
  OneBlock(const Tournament& t, const Printer& p) {
    W = p.width(), H = p.height();
    const int judges = t.PrelimJudges;
    a = Rnd(judges == 1 ? 0.1 * W : 0.03 * W);
    U = Rnd(W - 2 * a);
    u = Rnd(U / (judges <= 1 ? 4 : judges == 2 ? 5 : 6));
    X0 = a;
    X1 = Rnd(X0 + 1.2 * u);
    X2 = Rnd(X1 + 1.2 * u);
    X3 = X2 + u;
    b = Rnd(0.05 * H);
  }
};

void PrintScheduleColumnHeadings(Tournament& t, Printer& p, const TournScheduleOptions&, bool roomFirst) {
  const OneBlock g(t, p);
  const double y = Rnd(p.currentY());
  // Lists of more than 40 entries get the small heading, the same threshold at which PrintOneBlock
  // makes its rows small.
  p.setFontSize(t.SortList1.count > 40 ? 8 : 12);
  p.setFontBold(false);
  const char format = TournamentFormat(t);
  p.setCurrentY(y);
  if (roomFirst) {
    // A reading copy keeps its room column headed ROOM; a division that
    // flips for sides shows that over the first team instead.
    sheets::At(p, g.X0, "ROOM");
    sheets::At(p, g.X1, sheets::FlipsForSides(t) ? "FLIP FOR SIDES" : "AFFIRMATIVE");
    sheets::At(p, g.X2, "NEGATIVE");
  } else {
    if (sheets::FlipsForSides(t)) {
      sheets::At(p, g.X0, "FLIP FOR SIDES");
    } else {
      sheets::At(p, g.X0, ScheduleSideCaption(t));
      sheets::At(p, g.X1, format == '6' || format == 'K' ? "OPPOSITION" : "NEGATIVE");
    }
    sheets::At(p, g.X2, "ROOM");
  }
  sheets::At(p, g.X3, t.PrelimJudges == 1 ? "JUDGE" : "JUDGES");
  sheets::EndLine(p);
  p.setCurrentY(p.currentY() + 0.01 * g.b);
  p.setLineWidth(std::max(1.0, Rnd(0.003 * g.b)));
  p.line(g.X0, p.currentY(), g.W - g.a, p.currentY());
  p.setCurrentY(p.currentY() + 0.02 * g.b);
}

enum class OneBlockKind { Standard, ThreeJudge, Reading };

// Prints SortList1 from top to bottom, one debate a row, with a gap after every fourth. The three
// kinds share the page breaks and the grouping and differ in columns, type size, judge order and
// gaps. The message comes once, after the last row.
void PrintOneBlock(Tournament& t, Printer& p, const TournScheduleOptions& o, OneBlockKind kind) {
  const OneBlock g(t, p);
  const double gap = 0.008 * g.H;
  const int n = t.SortList1.count;
  const bool roomFirst = kind == OneBlockKind::Reading;
  const double rowSize = n > 40 ? 8 : kind == OneBlockKind::ThreeJudge ? 10 : 12;
  // Run for the first page and after every page break. The row size is set last because the
  // headings leave their own size behind.
  auto startPage = [&] {
    PrintHeader(t, p, o);
    PrintScheduleColumnHeadings(t, p, o, roomFirst);
    p.setFontSize(rowSize);
    p.setFontBold(false);
  };
  startPage();
  int group = 0;
  // The reading copy sorts its judges in every format. The three-judge page sorts them except in
  // format K, where the names stay in ballot slot order.
  const bool sortJudges =
      kind == OneBlockKind::Reading || (kind == OneBlockKind::ThreeJudge && TournamentFormat(t) != 'K');
  for (int i = 1; i <= n; ++i) {
    const int team = sheets::EntryTeam(t.SortList1, i);
    // A skipped entry does not count towards the group of four, so the gaps stay regular.
    if (team == 0 || Trim(t.TeamName[team]).empty()) continue;
    // The row is measured before it is printed and 6% of the page height is kept free below it: on
    // a page 15000 high, the row must end by 14100. The group count restarts so that the new page
    // opens with a full group of four.
    if (p.currentY() + p.textHeight(t.TeamName[team]) + 0.06 * g.H > g.H) {
      p.newPage();
      startPage();
      group = 0;
    }
    if (kind == OneBlockKind::Reading) p.setCurrentY(p.currentY() + gap);
    const Row row = RowOf(t, team);
    const auto judges = kind == OneBlockKind::Standard ? row.judges : sortJudges ? SortedJudges(t, row) : row.judges;
    switch (kind) {
      case OneBlockKind::Standard: {
        sheets::At(p, g.X0, row.team);
        sheets::At(p, g.X1, row.opponent);
        sheets::At(p, g.X2, row.room);
        const double j1 = Rnd(g.X2 + 0.7 * g.u);
        sheets::At(p, j1, judges[0]);
        if (t.PrelimJudges == 2) sheets::At(p, j1 + g.u, judges[1]);
        break;
      }
      case OneBlockKind::ThreeJudge:
        sheets::At(p, g.X0, row.team);
        sheets::At(p, g.X1, row.opponent);
        sheets::At(p, g.X2, row.room);
        sheets::At(p, g.X2 + g.u, judges[0]);
        sheets::At(p, g.X2 + 2 * g.u, judges[1]);
        sheets::At(p, g.X2 + 3 * g.u, judges[2]);
        break;
      case OneBlockKind::Reading:
        sheets::At(p, g.X0, row.room);
        sheets::At(p, Rnd(0.17 * g.W), row.team);
        sheets::At(p, Rnd(0.37 * g.W), row.opponent);
        sheets::At(p, Rnd(0.58 * g.W), judges[0]);
        sheets::At(p, Rnd(0.72 * g.W), judges[1]);
        sheets::At(p, Rnd(0.86 * g.W), judges[2]);
        break;
    }
    sheets::EndLine(p);
    // The standard page gives up its blank line from 54 entries on to save space, the three-judge
    // page always keeps it, and the reading copy gets two.
    if (++group == 4) {
      if (kind == OneBlockKind::ThreeJudge || (kind == OneBlockKind::Standard && n < 54)) sheets::EndLine(p);
      if (kind == OneBlockKind::Reading) {
        sheets::EndLine(p);
        sheets::EndLine(p);
      }
      group = 0;
    }
  }
  SetMessageArea(t, g.a, g.U);
  PrintScheduleMessage(p, o.message, g.a, g.U);
}

// Geometry of the two-block pages (compressed and flighted).
struct TwoBlock {
  // Each block uses the same four columns, the right one moved by `offset`. With W = 10000 the
  // margin m is 500 and the unit u is 1125, so X0, X1 and X2 are 500, 1850 and 3200. The offset is
  // 5000 - 400 = 4600, which starts the right block at 5100, just past the middle of the page.
  double W, H, half, m, h, U, u, X0, X1, X2, X3, offset;
  explicit TwoBlock(const Printer& p) {
    W = p.width(), H = p.height();
    half = Rnd(0.5 * W);
    m = Rnd(0.05 * W);
    h = Rnd(0.05 * H);
    U = Rnd(W - 2 * m);
    u = Rnd(U / 8);
    X0 = m;
    X1 = Rnd(X0 + 1.2 * u);
    X2 = Rnd(X1 + 1.2 * u);
    X3 = Rnd(X2 + 0.7 * u);
    offset = half - 0.8 * m;
  }
};

void PrintTwoBlockHeadings(Tournament& t, Printer& p, const TournScheduleOptions& o) {
  const TwoBlock g(p);
  p.setFontSize(8);
  p.setFontBold(false);
  // Only a flighted division gets the titles with the two start times. Size and weight go back to
  // plain 8 afterwards for the column headings.
  if (sheets::Flighted(t, Division(t))) {
    p.setFontBold(true);
    p.setFontSize(12);
    sheets::At(p, g.X0, "FLIGHT A: " + Trim(o.startA));
    p.setCurrentX(g.offset + g.X0);
    p.printLine("FLIGHT B: " + Trim(o.startB));
    p.setFontBold(false);
    p.setFontSize(8);
  }
  const double y = Rnd(p.currentY());
  const char format = TournamentFormat(t);
  for (double off : {0.0, g.offset}) {
    // Both blocks start from the same saved height, which keeps their headings on one line.
    p.setCurrentY(y);
    if (sheets::FlipsForSides(t)) {
      sheets::At(p, off + g.X0, "FLIP FOR SIDES");
    } else {
      sheets::At(p, off + g.X0, ScheduleSideCaption(t));
      sheets::At(p, off + g.X1, format == '6' || format == 'K' ? "OPPOSITION" : "NEGATIVE");
    }
    sheets::At(p, off + g.X2, "ROOM");
    sheets::At(p, off + g.X3, t.PrelimJudges == 1 ? "JUDGE" : "JUDGES");
  }
  sheets::EndLine(p);
  p.setCurrentY(p.currentY() + 0.01 * g.h);
  const double y2 = Rnd(p.currentY());
  p.setLineWidth(3);
  p.line(g.X0, p.currentY(), g.W - g.m, p.currentY());
  // The height of the rule is kept for Divider, which starts its vertical lines there. The
  // headings must therefore be printed before the divider of the same page; the clamp keeps the
  // value within 16 bits.
  t.ListCursor = static_cast<std::int16_t>(std::clamp(y2, 0.0, 32767.0));
  p.moveTo(0, y2 + 0.01 * g.h);
}

// Draws a double line between the blocks, 10 units apart, from the height last stored in
// ListCursor down to `bottom`.
void Divider(Tournament& t, Printer& p, double half, double bottom) {
  p.setLineWidth(3);
  p.line(half, t.ListCursor, half, bottom);
  p.line(half + 10, t.ListCursor, half + 10, bottom);
}

}  // namespace

// Looks at every team number whatever its division, so one flight C debate anywhere in the round
// is enough. A round outside the tournament's own range gives false.
bool RoundHasFlightC(const Tournament& t, int round) {
  if (round < 1 || round > LastOwnRound(t)) return false;
  for (int team = 1; team <= kMaxEntity; ++team)
    if (t.DebateFlight(team, round) == 3) return true;
  return false;
}

std::string ScheduleSideCaption(const Tournament& t) {
  switch (TournamentFormat(t)) {
    case '6': return "PROPOSITION";
    case 'K': return "GOVERNMENT";
    default: return "AFFIRMATIVE";
  }
}

// Lists each debate once, under its team on side 1; the opponent is looked up when the row is
// printed. The byes are added in a second pass, and the sort at the end merges both. The lists are
// cleared before the round is checked, so a round out of range leaves them empty rather than
// holding an earlier round's entries.
void BuildScheduleList(Tournament& t, ScheduleArrange arrange) {
  t.SortList1.clear();
  t.SortList2.clear();
  const int r = t.CurrentRound;
  // While the quads hold round 9 its entries are seed positions, not debates.
  if (r < 1 || r > LastOwnRound(t)) return;
  // Only format 5 groups its rooms by building.
  const bool building = TournamentFormat(t) == '5';
  for (int team = 1; team <= kMaxEntity; ++team) {
    if (!TakesPart(t, team) || t.DebateSide(team, r) != 1) continue;
    std::string prefix;
    if (arrange == ScheduleArrange::Room) {
      prefix = t.DebateRoom(team, r) == 0 ? std::string() : RoomPrefix(t, team, r, building);
      // A debate with no room, or with a room that has no name, still needs a prefix, or its empty
      // key would sort ahead of the real rooms. The placeholder puts it near the end.
      if (prefix.empty()) prefix = "XXXXX";
    } else if (arrange == ScheduleArrange::Judge) {
      prefix = t.BallotJudge(team, r, 1) == 0 ? std::string() : JudgePrefix(t, team, r);
      if (prefix.empty()) prefix = "XXXXX";
    }
    t.SortList1.add(sheets::ScheduleKey(prefix, t, team));
  }
  for (int team = 1; team <= kMaxEntity; ++team) {
    if (!TakesPart(t, team) || !IsBye(t, team, r)) continue;
    std::string prefix;
    if (arrange == ScheduleArrange::Room) {
      prefix = t.DebateRoom(team, r) == 0 ? std::string() : RoomPrefix(t, team, r, building);
      // Byes without a room get a later placeholder than debates without one, so they follow them.
      if (prefix.empty()) prefix = "ZZZZZ";
    }
    t.SortList1.add(sheets::ScheduleKey(prefix, t, team));
  }
  t.SortList1.sortAscending();
}

// Splits the round by flight: flight A goes to SortList1, B to SortList2 and C to SortList3. As in
// the unflighted list, a debate is entered under its team on side 1 only.
void BuildFlightedScheduleList(Tournament& t, ScheduleArrange arrange) {
  t.SortList1.clear();
  t.SortList2.clear();
  t.SortList3.clear();
  const int r = t.CurrentRound;
  if (r < 1 || r > LastOwnRound(t)) return;
  auto prefix = [&](int team) -> std::string {
    switch (arrange) {
      case ScheduleArrange::Room: {
        std::string p = t.DebateRoom(team, r) == 0 ? std::string() : RoomPrefix(t, team, r, false);
        return p.empty() ? "ZZZZZ" : p;
      }
      case ScheduleArrange::Judge: {
        std::string p = t.BallotJudge(team, r, 1) == 0 ? std::string() : JudgePrefix(t, team, r);
        return p.empty() ? "XXXXX" : p;
      }
      // Every team gets the same prefix here, so it has no influence on the order and the rest of
      // the key decides.
      default: return "ZZZZZ";
    }
  };
  for (int team = 1; team <= kMaxEntity; ++team) {
    const int f = t.DebateFlight(team, r);
    // A debate with no flight assigned (0) is listed with flight A, so it is not dropped from the
    // schedule.
    if (TakesPart(t, team) && t.DebateSide(team, r) == 1 && (f == 0 || f == 1))
      t.SortList1.add(sheets::ScheduleKey(prefix(team), t, team));
  }
  for (int team = 1; team <= kMaxEntity; ++team) {
    if (!TakesPart(t, team) || t.DebateSide(team, r) != 1) continue;
    const int f = t.DebateFlight(team, r);
    if (f == 2) t.SortList2.add(sheets::ScheduleKey(prefix(team), t, team));
    if (f == 3) t.SortList3.add(sheets::ScheduleKey(prefix(team), t, team));
  }
  for (int team = 1; team <= kMaxEntity; ++team)
    if (TakesPart(t, team) && IsBye(t, team, r)) t.SortList1.add(sheets::ScheduleKey("ZzzzzzZzzzzzz", t, team));
  t.SortList1.sortAscending();
  t.SortList2.sortAscending();
}

void PrintStandardSchedule(Tournament& t, Printer& p, const TournScheduleOptions& o) {
  PrintOneBlock(t, p, o, OneBlockKind::Standard);
}
void PrintThreeJudgeSchedule(Tournament& t, Printer& p, const TournScheduleOptions& o) {
  PrintOneBlock(t, p, o, OneBlockKind::ThreeJudge);
}
void PrintReadingCopy(Tournament& t, Printer& p, const TournScheduleOptions& o) {
  PrintOneBlock(t, p, o, OneBlockKind::Reading);
}

// Fills the left block, then the right, then starts a new page. `top` is the height at which the
// right block begins again and `leftBottom` remembers where the left one ended. Long lists trade
// space for rows: above 84 entries the type drops from 8 to 6, and above 125 the bottom reserve
// drops from 10% to 5% of the page height.
void PrintCompressedSchedule(Tournament& t, Printer& p, const TournScheduleOptions& o) {
  int block = 1;  // the block being filled: 1 left, 2 right
  const TwoBlock g(p);
  const int n = t.SortList1.count;
  const double reserve = n > 125 ? 0.05 * g.H : 0.1 * g.H;
  const double trim = n > 125 ? 0 : g.h;
  const double rowSize = n > 84 ? 6 : 8;
  const double rightOffset = Rnd(g.offset);

  PrintHeader(t, p, o);
  PrintTwoBlockHeadings(t, p, o);
  p.setFontSize(rowSize);
  p.setFontBold(false);
  double offset = 0, leftBottom = 0;
  int group = 0;
  double top = Rnd(p.currentY() + 0.008 * g.H);
  p.setCurrentY(top);
  auto closePage = [&] {
    p.setFontSize(8);
    // When the list ends in the left block, its bottom has not been recorded yet, so the current
    // height serves. Otherwise the value saved on changing blocks is used, which places the
    // message under the left block.
    if (block == 1) leftBottom = Rnd(p.currentY());
    p.moveTo(0, leftBottom);
    sheets::EndLine(p);
    SetMessageArea(t, g.m, g.U);
    Divider(t, p, g.half, leftBottom - trim);
    p.moveTo(0, leftBottom + p.textHeight());
    PrintScheduleMessage(p, o.message, g.m, g.U);
  };
  for (int i = 1; i <= n; ++i) {
    const int team = sheets::EntryTeam(t.SortList1, i);
    if (team == 0 || Trim(t.TeamName[team]).empty()) continue;
    if (p.currentY() + p.textHeight(t.TeamName[team]) + reserve > g.H) {
      // A full left block only moves the position back up to `top` and across; a full right block
      // closes the page. The row that did not fit is printed after either step, so no debate is
      // lost.
      if (block == 1) {
        leftBottom = Rnd(p.currentY());
        p.setCurrentY(top);
        offset = rightOffset;
        block = 2;
      } else {
        closePage();
        p.newPage();
        PrintHeader(t, p, o);
        PrintTwoBlockHeadings(t, p, o);
        p.setFontSize(rowSize);
        p.setFontBold(false);
        top = Rnd(p.currentY());
        offset = 0;
        block = 1;
      }
      group = 0;
    }
    PrintFourColumns(p, RowOf(t, team), offset, {g.X0, g.X1, g.X2, g.X3});
    sheets::EndLine(p);
    if (++group == 4) {
      sheets::BlankLine(p, n > 125 ? 4 : rowSize);
      // BlankLine works with a type size of its own, so the row size is set again.
      p.setFontSize(rowSize);
      group = 0;
    }
  }
  closePage();
}

void PrintFlightedSchedule(Tournament& t, Printer& p, const TournScheduleOptions& o, bool longLayout) {
  // The orientation comes before the geometry because TwoBlock reads the page's width and height
  // when it is constructed.
  p.setOrientation(longLayout ? Orientation::Portrait : Orientation::Landscape);
  const TwoBlock g(p);
  const double margin = g.m, unit = g.u, right = Rnd(g.offset);
  const bool twoJudges = !longLayout && t.PrelimJudges == 2;
  struct Columns {
    double team, opp, room, j1, j2;
  } c{};
  c.team = margin;
  // A second judge column needs narrower columns to stay inside the block. With W = 10000 the
  // columns stand at 500, 1625, 2750, 3481 and 4212, short of the right block at 5100.
  if (twoJudges) {
    c.opp = c.team + unit;
    c.room = c.opp + unit;
    c.j1 = Rnd(c.room + 0.65 * unit);
    c.j2 = Rnd(c.j1 + 0.65 * unit);
  } else {
    c.opp = Rnd(c.team + 1.2 * unit);
    c.room = Rnd(c.opp + 1.2 * unit);
    c.j1 = Rnd(c.room + 0.7 * unit);
  }
  const int countA = t.SortList1.count, countB = t.SortList2.count;
  // Flights A and B run side by side, so the longer list sets the number of rows.
  const int R = std::max(countA, countB);
  const double rowSize = longLayout ? 6 : countA > 40 ? 6 : t.PrelimJudges == 2 ? 7 : 8;
  // The first page takes its type size from flight A alone, later pages from the longer flight.
  // With 30 debates in A and 45 in B and one judge, the first page starts at 8 and the next one at
  // 6.
  const double pageRowSize = longLayout ? 6 : R > 40 ? 6 : t.PrelimJudges == 2 ? 7 : 8;
  const double limit = longLayout ? 0.95 * g.H : 0.9 * g.H;

  auto printRow = [&](int team, double off) {
    const Row row = RowOf(t, team);
    PrintFourColumns(p, row, off, {c.team, c.opp, c.room, c.j1});
    if (twoJudges) sheets::At(p, off + c.j2, row.judges[1]);
    sheets::EndLine(p);
  };
  auto startPage = [&](double size) {
    PrintHeader(t, p, o);
    PrintTwoBlockHeadings(t, p, o);
    p.setFontSize(size);
    p.setFontBold(false);
  };
  // The message is printed at the foot of each page that is left, not just the last.
  auto breakPage = [&](double size) {
    sheets::BlankLine(p, longLayout ? 6 : R > 40 ? 6 : 8);
    SetMessageArea(t, margin, g.U);
    PrintScheduleMessage(p, o.message, margin, g.U);
    p.newPage();
    startPage(size);
  };

  startPage(rowSize);
  p.setCurrentY(Rnd(p.currentY() + 0.008 * g.H));
  double size = rowSize;
  int spacer = 0;
  for (int i = 1; i <= R; ++i) {
    const int a = sheets::EntryTeam(t.SortList1, i), b = sheets::EntryTeam(t.SortList2, i);
    if (a == 0 && b == 0) continue;
    const bool aNamed = !sheets::NameOf(t.TeamName, a).empty(), bNamed = !sheets::NameOf(t.TeamName, b).empty();
    if (aNamed || bNamed) {
      // One check covers both flights, since the pair shares a line.
      if (p.currentY() + p.textHeight() > limit) {
        size = pageRowSize;
        breakPage(size);
        spacer = 0;
      }
      // The height is saved because printing flight A, or the empty line in its place, moves down
      // a line. Flight B goes back to it and then ends the line itself, so the pair takes up one
      // row.
      const double y = p.currentY();
      if (aNamed) printRow(a, 0);
      else sheets::EndLine(p);
      if (bNamed) {
        p.setCurrentY(y);
        printRow(b, right);
      }
    }
    if (longLayout) {
      if (++spacer % 4 == 0 && R < 75) {
        sheets::BlankLine(p, 4);
        p.setFontSize(size);
      }
    } else if (!o.flightC && ++spacer % 4 == 0) {
      if (R > 47) {
        sheets::BlankLine(p, 4);
        size = pageRowSize;
        p.setFontSize(size);
      } else {
        sheets::EndLine(p);
      }
    }
  }
  sheets::BlankLine(p, longLayout ? 6 : 4);
  p.setFontSize(8);
  Divider(t, p, g.half, p.currentY());

  if (o.flightC) {
    // The flight C debates, first judge only; a long section continues on a
    // new page under the page's headings.
    const double reserve = longLayout ? 0.05 * g.H : 0.1 * g.H;
    p.setLineWidth(3);
    p.line(margin, p.currentY(), g.W - margin, p.currentY());
    p.moveTo(0, p.currentY());
    sheets::EndLine(p);
    const int r = t.CurrentRound;
    // Only rounds 1 and 4 have a title and column headings for this section; in other rounds the
    // rows follow the rule directly.
    if (r == 1 || r == 4) {
      const std::string title = r == 1 ? "FLIGHT C: 4:30 p.m." : "FLIGHT C: 5:30 p.m.";
      p.setFontSize(12);
      p.setFontBold(true);
      sheets::At(p, c.team, title);
      sheets::At(p, right + c.team, title);
      sheets::EndLine(p);
      p.setFontBold(false);
      sheets::BlankLine(p, 4);
      p.setFontSize(8);
      for (double off : {0.0, right}) {
        sheets::At(p, off + c.team, "AFFIRMATIVE");
        sheets::At(p, off + c.opp, "NEGATIVE");
        sheets::At(p, off + c.room, "ROOM");
        sheets::At(p, off + c.j1, "JUDGE");
      }
      sheets::EndLine(p);
    }
    p.line(margin, p.currentY(), g.W - margin, p.currentY());
    p.moveTo(0, p.currentY());
    sheets::EndLine(p);
    double top = p.currentY();
    int onPage = 0;
    p.setFontSize(8);
    for (int k = 1; k <= t.SortList3.count; ++k) {
      const int team = sheets::EntryTeam(t.SortList3, k);
      if (team == 0 || Trim(t.TeamName[team]).empty()) continue;
      // The seventeenth debate on the page opens the right column at the height of the first.
      if (onPage == kFlightCColumnRows) p.setCurrentY(top);
      if (p.currentY() + p.textHeight() + reserve > g.H) {
        // If the page runs out before the left column has its 16 rows, the count jumps to 16 so
        // that the rest goes to the right column. With space for only 10 rows, the eleventh debate
        // starts there. Only when the right column is full as well does a new page begin, with
        // `top` and the count set afresh.
        if (onPage < kFlightCColumnRows) {
          onPage = kFlightCColumnRows;
          p.setCurrentY(top);
        } else {
          breakPage(8);
          p.setFontSize(8);
          top = p.currentY();
          onPage = 0;
        }
      }
      const double off = onPage < kFlightCColumnRows ? 0 : right;
      PrintFourColumns(p, RowOf(t, team), off, {c.team, c.opp, c.room, c.j1});
      sheets::EndLine(p);
      ++onPage;
    }
    sheets::EndLine(p);
  }
  SetMessageArea(t, margin, g.U);
  PrintScheduleMessage(p, o.message, margin, g.U);
}

// Flighting is decided first, so a flighted division ignores both the compress option and the
// number of judges: 54 entries in flight A give the landscape form, 55 the long portrait one.
// Compression needs more than 60 entries and then wins over the three-judge page.
ScheduleLayout ChooseScheduleLayout(const Tournament& t, const TournScheduleOptions& o) {
  const int n = t.SortList1.count;
  if (sheets::Flighted(t, t.CurrentDivision)) return n <= 54 ? ScheduleLayout::Flighted : ScheduleLayout::FlightedLong;
  if (o.compress && n > 60) return ScheduleLayout::Compressed;
  return t.PrelimJudges == 3 ? ScheduleLayout::ThreeJudge : ScheduleLayout::Standard;
}

int ScheduleCopies(const std::string& typed) {
  const double v = Val(typed);
  // The cap comes before the conversion to an integer, so a very large number cannot overflow it.
  // Typing 500 gives 300 copies; 0 or a blank gives one.
  if (v > 300) return 300;
  const int n = CInt(v);
  return n < 1 ? 1 : n;
}

// Expects SortList1, and for a flighted division SortList2 and SortList3, to be built already. All
// copies form one document, with a page break between copies but none after the last.
void PrintTournamentSchedule(Tournament& t, Printer& p, const TournScheduleOptions& o, int copies) {
  t.ScratchTexts[4] = Trim(o.startA);
  p.setOrientation(t.SortList1.count > 60 ? Orientation::Landscape : Orientation::Portrait);
  // Every copy takes the layout of the first.
  const ScheduleLayout layout = ChooseScheduleLayout(t, o);
  // A flighted division overrides the orientation chosen by length: 40 entries would be portrait
  // and become landscape, 70 would be landscape and become portrait.
  if (layout == ScheduleLayout::Flighted) p.setOrientation(Orientation::Landscape);
  if (layout == ScheduleLayout::FlightedLong) p.setOrientation(Orientation::Portrait);
  for (int copy = 1; copy <= copies; ++copy) {
    switch (layout) {
      case ScheduleLayout::Flighted: PrintFlightedSchedule(t, p, o, false); break;
      case ScheduleLayout::FlightedLong: PrintFlightedSchedule(t, p, o, true); break;
      case ScheduleLayout::Compressed: PrintCompressedSchedule(t, p, o); break;
      case ScheduleLayout::ThreeJudge: PrintThreeJudgeSchedule(t, p, o); break;
      case ScheduleLayout::Standard: PrintStandardSchedule(t, p, o); break;
    }
    if (copy < copies) p.newPage();
  }
  p.endDoc();
  if (t.PrelimJudges == 3 && o.readingCopy) {
    // Two reading copies follow, each a document of its own, from the same SortList1 and therefore
    // in the same order.
    for (int k = 0; k < 2; ++k) {
      p.setOrientation(Orientation::Landscape);
      PrintReadingCopy(t, p, o);
      p.endDoc();
    }
  }
}

void PrintScheduleMessage(Printer& p, const std::string& message, double left, double usable) {
  sheets::EndLine(p);
  // The message's first four lines; a line break is a carriage return and
  // the character after it. An empty line counts as a line of its own.
  std::vector<std::string> lines;
  std::string rest = message;
  // The loop always yields four lines, filling up with empty ones: "A", a line break and "B" give
  // "A", "B" and two empty lines, each of which still moves down a line. Anything after the fourth
  // line is dropped.
  while (static_cast<int>(lines.size()) < kMessageLines) {
    const std::size_t cr = rest.find('\r');
    if (cr == std::string::npos) {
      lines.push_back(rest);
      rest.clear();
      continue;
    }
    lines.push_back(rest.substr(0, cr));
    rest = cr + 2 <= rest.size() ? rest.substr(cr + 2) : std::string();
  }
  const double wrap = usable - left - 10;
  const double bottom = 0.97 * p.height();
  auto put = [&](const std::string& piece) {
    // A piece that would reach past 97% of the page height is left out; it does not start a new
    // page.
    if (p.currentY() + p.textHeight(piece) < bottom) {
      p.setCurrentX(left);
      p.printLine(piece);
    }
  };
  for (const auto& raw : lines) {
    const std::string line = Trim(raw);
    if (line.empty()) {
      sheets::EndLine(p);
      continue;
    }
    std::vector<std::string> words;
    std::size_t i = 0;
    while (i < line.size()) {
      while (i < line.size() && line[i] == ' ') ++i;
      std::size_t j = i;
      while (j < line.size() && line[j] != ' ') ++j;
      if (j > i) words.push_back(line.substr(i, j - i));
      i = j;
    }
    std::string piece;
    // Words are added while the line still fits. When one does not, the line is printed without
    // advancing w, so the same word is tried again at the start of the next line.
    for (std::size_t w = 0; w < words.size();) {
      const std::string candidate = piece + words[w] + " ";
      if (p.textWidth(candidate) <= wrap) {
        piece = candidate;
        ++w;
        continue;
      }
      if (!piece.empty()) {
        put(RTrim(piece));
        piece.clear();
        continue;
      }
      // A word wider than the line on its own: cut it where it fits.
      std::string& word = words[w];
      // At least one character is cut off each time, so the loop ends even when the line is
      // narrower than a single character. What remains of the word goes through the loop again and
      // may share its line with the next words.
      std::size_t fit = 1;
      while (fit < word.size() && p.textWidth(word.substr(0, fit + 1)) <= wrap) ++fit;
      put(word.substr(0, fit));
      word.erase(0, fit);
      if (word.empty()) ++w;
    }
    if (!piece.empty()) put(RTrim(piece));
  }
}

std::string ReadScheduleMessage(const Tournament& t) {
  const std::string path = t.dataPath("SchedBP.DAT");
  if (!fileExists(path)) return {};
  std::vector<std::string> lines = SplitFileLines(readFileBytes(path));
  // Pads a short or empty file so that the four lines read below exist; a longer file keeps its
  // lines, but those after the fourth are ignored.
  lines.resize(std::max<std::size_t>(lines.size(), kMessageLines));
  std::string message = lines[0];
  for (int i = 1; i < kMessageLines; ++i) {
    const std::string part = Trim(lines[static_cast<std::size_t>(i)]);
    // Lines are joined by two blanks and blank ones are skipped: "Lunch", an empty line and
    // "Awards at 5" become "Lunch  Awards at 5". A message stored with line breaks thus comes back
    // as a single line.
    if (!part.empty()) message += "  " + part;
  }
  return Trim(message);
}

void StoreScheduleMessage(const Tournament& t, const std::string& message) {
  writeFileBytes(t.dataPath("SchedBP.DAT"), message + "\r\n");
}

// Collects at most eight captions in all, teams first, then judges, then rooms, so marked teams
// can use up the places of the others. Round 0 is treated as round 1, and a round above 8 matches
// no note and gives an empty list.
std::vector<std::string> RoundNoteCaptions(const Tournament& t, int round) {
  std::vector<std::string> out;
  if (round == 0) round = 1;
  // A note is marked for rounds 1-8 in the first eight columns of its record.
  auto marked = [round](const std::string& note) { return round >= 1 && round <= 8 && Col(note, round) == '1'; };
  // The text starts in column 9, right after the eight round marks. A note beginning "10100000" is
  // shown in rounds 1 and 3.
  auto text = [](const std::string& note) { return Trim(Field(note, 9, 232)); };
  const RecordFile teams(t.dataPath("TEAM.DAT"), 100);
  // The upper bound is the smaller of the tournament's own maximum and kMaxEntity, which keeps n
  // within the entity range.
  for (int n = 1; n <= std::min<int>(t.MaxTeam, kMaxEntity) && out.size() < 8; ++n) {
    if (!marked(t.TeamNotes[n])) continue;
    const std::string rec = teams.read(n);
    const std::string first = Trim(Field(rec, 33, 24)), second = Trim(Field(rec, 57, 24));
    // The slash appears only when the second field has text, so a team with just the first shows
    // one name in the brackets.
    out.push_back(Trim(t.TeamName[n]) + " (" + first + (second.empty() ? "" : "/" + second) + ")" + " -- " +
                  text(t.TeamNotes[n]));
  }
  for (int n = 1; n <= std::min<int>(t.MaxJudge, kMaxEntity) && out.size() < 8; ++n) {
    if (!marked(t.JudgeNotes[n])) continue;
    std::string caption = Trim(t.JudgeName[n]);
    const int s = t.JudgeSchool[n];
    // School numbers run from 401 to 800 while the names are indexed from 1, so school 401 reads
    // entry 1. A judge with a number outside that range gets no school in the caption.
    if (s >= 401 && s <= 800) caption += " (" + Trim(t.SchoolName[s - 400]) + ")";
    out.push_back(caption + " -- " + text(t.JudgeNotes[n]));
  }
  for (int n = 1; n <= std::min<int>(t.MaxRoom, kMaxEntity) && out.size() < 8; ++n)
    if (marked(t.RoomNotes[n])) out.push_back(Trim(t.RoomName[n]) + " -- " + text(t.RoomNotes[n]));
  return out;
}

}  // namespace kalv
