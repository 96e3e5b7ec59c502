/*
 * Prepares and prints the ballot labels of a round in two steps joined by SortList1.
 * BuildLabelList packs each label into a sort key that ends in division, seat and team number;
 * PrintBallotLabels reads those back by their distance from the end and fetches names, room and
 * flight from the tournament. CurrentRound and the pairing must therefore stay the same between
 * the two calls, and a change to the end of the key must be made in both. LabelSheetGrid supplies
 * the positions on the sheet from the two slider settings.
 */
#include "printouts/RoundLabels.h"

#include <algorithm>

#include "data/QuadsModel.h"
#include "data/Settings.h"
#include "printouts/RoundSheets.h"

namespace kalv {

namespace {

// Placeholders of an empty seat in the keys.
const std::string kSingleSeatBlank(15, '_');
const std::string kPanelFirstBlank(14, '_');
const std::string kPanelOtherBlank(11, '_');
const std::string kPrintedBlank(12, '_');

bool AsianParliamentary(const Tournament& t) { return TournamentFormat(t) == 'K'; }

// The flight letter of a label: blank while no flighted division was met.
std::string FlightLetter(const Tournament& t, int team, int round, bool flights) {
  // The letter follows the judge's name in the key, so the labels of one judge are grouped by
  // flight.
  if (!flights) return {};
  switch (t.DebateFlight(team, round)) {
    case 2: return "B";
    case 3: return "C";
    default: return "A";
  }
}

}  // namespace

LabelGrid LabelSheetGrid(const Printer& p, int vertical, int horizontal) {
  double W = p.width(), H = p.height();
  // A step away from 5 stretches or shrinks the page measure by 2.2 percent, so 7 gives 1.044
  // times the height. Above 5 the rows are also pushed down by the offset; below 5 the shrinking
  // does the whole work.
  H *= 1 + 0.022 * (vertical - 5);
  W *= 1 + 0.022 * (horizontal - 5);
  const double offset = vertical > 5 ? Rnd(H * 0.002 * vertical) : 0;
  const double m = Rnd(W * 0.05), top = Rnd(H * 0.03);
  const double c = Rnd(Rnd(W - 2 * m) / 3);
  const double pitch = Rnd(Rnd(H - 2 * top) / 10 * 0.99);
  // At neutral settings a width of 12000 gives m = 600 and c = 3600, so the columns start at 600,
  // 4500 and 8400.
  return {{m, Rnd(1.5 * m + c), Rnd(2 * m + 2 * c)}, top + offset, pitch};
}

int BuildLabelList(Tournament& t, int division, bool byPanel) {
  for (int i = 0; i <= kMaxEntity; ++i)
    for (int row = 0; row < 11; ++row) t.WorkTable(i, row) = 0;
  t.SortList1.clear();
  t.SortList2.clear();
  // The raised count is stored in the tournament itself, not just used here.
  if (t.PrelimJudges < 1) t.PrelimJudges = 1;
  const int judges = std::min<int>(t.PrelimJudges, kMaxSlot);
  const int r = t.CurrentRound;
  // While the quads hold round 9 its entries are seed positions, not debates.
  if (r < 1 || r > LastOwnRound(t)) return 0;
  const bool all = division == 0;
  const bool panelKeys = judges > 1 && byPanel;
  const bool asian = AsianParliamentary(t);
  bool flights = false;
  int debate = 0;
  for (int team = 1; team <= kMaxEntity; ++team) {
    const int d = t.TeamDivision[team];
    if (!all && d != division) continue;
    // Set before the tests for a name and a debate, so callers must expect CurrentDivision to
    // change while the list is built for all divisions.
    if (all && d >= 1 && d <= kMaxDivision) t.CurrentDivision = static_cast<Int>(d);
    if (sheets::Flighted(t, d)) flights = true;
    if (!sheets::NamedTeam(t, team) || t.DebateSide(team, r) != 1) continue;
    ++debate;
    const std::string tail = FlightLetter(t, team, r, flights) + D1(d);
    for (int seat = 1; seat <= judges; ++seat) {
      const int j = t.BallotJudge(team, r, seat);
      t.CurrentJudge = static_cast<Int>(j);
      std::string name;
      if (IsEntity(j)) {
        name = Trim(t.JudgeName[j]);
      } else if (judges == 1) {
        name = kSingleSeatBlank;
      } else if (seat == 1) {
        name = kPanelFirstBlank;
      } else {
        // In format K an empty seat after the first gets no label.
        if (asian) continue;
        name = kPanelOtherBlank;
      }
      // With panelKeys the debate number leads, which keeps a panel together; otherwise the
      // judge's name leads. A key ending in "21145" means division 2, seat 1, team 145.
      t.SortList1.add((panelKeys ? R3(debate) : std::string()) + name + tail + CStr(seat) + R3(team));
    }
  }
  t.SortList1.sortAscending();
  return t.SortList1.count;
}

void PrintBallotLabels(Tournament& t, Printer& p, const LabelPrint& o) {
  p.setOrientation(Orientation::Portrait);
  const LabelGrid grid = LabelSheetGrid(p, o.vertical, o.horizontal);

  const int first = CInt(Val(o.firstSheet));
  int last = CInt(Val(o.lastSheet));
  if (last < first) last = first;

  p.setFontName("Times New Roman");

  const int r = t.CurrentRound;
  // Sheets 2 to 3 cover entries 31 to 90. The upper end is computed in long long, so a large typed
  // number cannot overflow before it is cut to the list's length.
  const int from = first <= 1 ? 1 : (first - 1) * kLabelsPerSheet + 1;
  const int to =
      static_cast<int>(std::min<long long>(static_cast<long long>(last) * kLabelsPerSheet, t.SortList1.count));
  int placed = 0;
  for (int i = from; i <= to; ++i) {
    const std::string& key = t.SortList1[i];
    const int team = t.SortList1.itemNumber(i);
    if (!IsEntity(team) || key.size() < 5) continue;
    const int seat = key[key.size() - 4] - '0';
    const int d = key[key.size() - 5] - '0';
    if (seat < 1 || seat > kMaxSlot) continue;
    // Labels run down a column before moving right: the fourteenth has placed = 13, so row 3 of
    // the second column. Skipped entries do not advance the count and leave no gap on the sheet.
    const int row = placed % 10, col = (placed / 10) % 3;
    // The page is turned when a further label is ready, so a full last sheet is not followed by an
    // empty one.
    if (placed > 0 && placed % kLabelsPerSheet == 0) p.newPage();
    ++placed;
    const double x = grid.cols[col];
    p.moveTo(x, grid.top + row * grid.pitch);

    const int j = t.BallotJudge(team, r, seat);
    p.setFontSize(24);
    p.setFontBold(true);
    p.printLine(IsEntity(j) ? Trim(Left(Trim(t.JudgeName[j]), 14)) : kPrintedBlank);

    p.setFontSize(9);
    p.setFontBold(false);
    p.setCurrentX(x);
    p.printLine(sheets::NameOf(t.TeamName, team) + " vs " + sheets::NameOf(t.TeamName, t.Opponent(team, r)));

    const int room = t.DebateRoom(team, r);
    std::string line = room == 0 ? "Room: Check with Tab Room" : "Room: " + sheets::NameOf(t.RoomName, room);
    line += Spaces(5);
    // Each label's own division decides whether it carries its flight.
    if (sheets::Flighted(t, d)) {
      switch (t.DebateFlight(team, r)) {
        case 2: line += "Flight B: Start " + Trim(o.startB); break;
        case 3: line += "Flight C: Start " + Trim(o.startC); break;
        default: line += "Flight A: Start " + Trim(o.startA); break;
      }
    } else {
      line += "Start: " + Trim(o.startA);
    }
    p.setCurrentX(x);
    p.printLine(line);

    std::string division = DivisionName(t, d);
    if (division.empty()) division = Trim(t.TournLines[1]);
    p.setCurrentX(x);
    p.printLine(division + " -- " + "Rd" + Str(r));
  }
}

LabelPosition ReadLabelPosition(const Tournament& t) {
  const OffsetPair pair = ReadOffsetPair(t, 1, 5);
  return {pair.first, pair.second};
}

void SaveLabelPosition(Tournament& t, const LabelPosition& pos) {
  // Clamping to 0-10 keeps both values within their two columns of the line.
  StoreOffsetPair(t, 1, std::clamp(pos.vertical, 0, 10), std::clamp(pos.horizontal, 0, 10));
}

}  // namespace kalv
