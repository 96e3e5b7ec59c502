/*
 * Turns the room assignments of one round into a sorted list of teams and prints it as a ruled
 * table. BuildRoomMoveList writes one key per team into SortList1, a sort field followed by the
 * team number, and PrintRoomMoves takes the number back from the end of the key and looks up names
 * and rooms afresh. The two therefore share SortList1, and whatever it held before is lost.
 * MovePage carries the top and the last rule of the current page from the header through the rows
 * to the vertical lines.
 */
#include "printouts/RoomMoves.h"

#include <cmath>
#include <cstdlib>

#include "data/Codec.h"
#include "data/QuadsModel.h"
#include "data/Sorts.h"
#include "printouts/JudgeFormText.h"

namespace kalv {

namespace {

bool isRoom(int room) { return room >= 1 && room <= kMaxEntity; }

int roomBefore(const Tournament& t, int team, int round) { return round > 1 ? t.DebateRoom(team, round - 1) : 0; }

std::string storedRoomName(const Tournament& t, int room) { return isRoom(room) ? Left(t.RoomName[room], 16) : ""; }

std::string roomNameText(const Tournament& t, int room) { return isRoom(room) ? Trim(t.RoomName[room]) : ""; }

}  // namespace

std::string MoveDistance(const Tournament& t, int roomNow, int roomBefore) {
  auto building = [&t](int room) { return isRoom(room) ? static_cast<int>(t.RoomBuilding[room]) : 0; };
  // Subtracting from 99 and 999 makes a longer move a smaller number, and the building part leads
  // the room part. A move from room 12 to room 15 in the same building gives 99 and 996; a change
  // of two buildings gives 97 in front, whatever the rooms are.
  return RightNum(99 - std::abs(building(roomNow) - building(roomBefore)), 2) +
         RightNum(999 - std::abs(roomNow - roomBefore), 3);
}

void BuildRoomMoveList(Tournament& t, int round, bool all, MoveOrder order) {
  t.SortList1.clear();
  // While the quads hold round 9 its entries are seed positions, not debates.
  if (round < 1 || round > LastOwnRound(t)) return;
  // Round 1 has no room before, so the other orders give way to the order by new room.
  if (round == 1) order = MoveOrder::ToRoom;
  auto key = [&](int x, int room) {
    std::string field;
    switch (order) {
      case MoveOrder::ToRoom: field = storedRoomName(t, room); break;
      case MoveOrder::FromRoom: field = storedRoomName(t, roomBefore(t, x, round)); break;
      case MoveOrder::TeamName: field = Left(t.TeamName[x], 24); break;
      case MoveOrder::LargestMove: field = MoveDistance(t, room, roomBefore(t, x, round)); break;
    }
    // The team number closes the key in three digits, where itemNumber finds it when the list is
    // printed.
    return field + R3(x);
  };
  for (int team = 1; team <= kMaxEntity; ++team) {
    // A debate is met once, through its side 1 team; the opponent is added below from the same
    // pass. The division test also looks at the side 1 team alone.
    if (t.DebateSide(team, round) != 1) continue;
    if (!all && t.TeamDivision[team] != t.CurrentDivision) continue;
    if (Trim(t.TeamName[team]).empty()) continue;
    const int opponent = t.Opponent(team, round);
    const int room = t.DebateRoom(team, round);
    if (opponent < 1 || opponent > kMaxEntity || room <= 0) continue;
    t.SortList1.add(key(team, room));
    t.SortList1.add(key(opponent, room));
  }
  SortBuffer1(t);
}

std::string RoomMoveTitle(const Tournament& t, int round, bool all) {
  return "Room Moves" + (all ? std::string(" in All Divisions") : DivisionTitlePart(t, t.CurrentDivision)) +
         " in Round" + Str(round);
}

namespace {

struct MovePage {
  double top = 0, lastRule = 0;
};

void PrintRoomMoveHeader(const Tournament& t, Printer& p, int round, const std::string& title, MovePage& page) {
  const double W = p.width(), g = std::round(0.002 * p.height());
  PrintFormTitle(t, p, title);
  p.printLine();
  page.top = std::round(p.currentY());
  p.line(0, page.top, 0.97 * W, page.top);
  p.moveTo(0.03 * W, page.top + g);
  p.setFontSize(8);
  p.printInline("Contestant Name");
  p.setCurrentX(0.5 * W);
  p.printInline("Room for Round" + Str(round));
  if (round > 1) {
    p.setCurrentX(0.75 * W);
    p.printInline("Room for Round" + Str(round - 1));
  }
  p.setFontSize(9);
  p.printLine();
  // The header's lower rule counts as the last rule until a row is printed, so an empty list still
  // gets a closed header box.
  page.lastRule = std::round(p.currentY() + g);
  p.line(0, page.lastRule, 0.97 * W, page.lastRule);
  p.moveTo(0, page.lastRule);
}

void DrawRoomMoveGrid(Printer& p, const MovePage& page) {
  const double W = p.width();
  for (double x : {0.0, 0.97 * W, std::round(0.45 * W), std::round(0.7 * W)}) p.line(x, page.top, x, page.lastRule);
}

}  // namespace

void PrintRoomMoves(Tournament& t, Printer& p, int round, bool all, MoveOrder order, bool buildingOnly) {
  BuildRoomMoveList(t, round, all, order);
  const std::string title = RoomMoveTitle(t, round, all);
  t.ScratchTexts[4] = title;
  MovePage page;
  PrintRoomMoveHeader(t, p, round, title, page);
  const double g = std::round(0.002 * p.height());
  const auto records = ReadTeamRecords(t);
  const double W = p.width();
  for (int i = 1; i <= t.SortList1.count; ++i) {
    const int x = t.SortList1.itemNumber(i);
    if (x < 1 || x > kMaxEntity) continue;
    if (p.currentY() + 0.04 * p.height() > p.height()) {
      // The vertical lines need the height of the last rule, so they are drawn once a page is full
      // and before newPage; the header then resets both heights.
      DrawRoomMoveGrid(p, page);
      p.newPage();
      PrintRoomMoveHeader(t, p, round, title, page);
    }
    std::string now = roomNameText(t, t.DebateRoom(x, round));
    // Keeps the text before the first blank, so "Hall 204" prints as "Hall". A name without a
    // blank stays whole, because find then returns npos. The room before is not shortened.
    if (buildingOnly) now = now.substr(0, now.find(' '));
    p.setFontSize(9);
    p.setFontBold(false);
    p.moveTo(0.03 * W, p.currentY() + g);
    p.printInline(TeamNameWithSpeakers(t, x, records[static_cast<std::size_t>(x)]));
    p.setCurrentX(0.5 * W);
    p.printInline(now);
    p.setCurrentX(0.75 * W);
    p.printInline(roomNameText(t, roomBefore(t, x, round)));
    p.printLine();
    page.lastRule = std::round(p.currentY() + g);
    p.line(0, page.lastRule, 0.97 * W, page.lastRule);
    p.moveTo(0, page.lastRule);
  }
  DrawRoomMoveGrid(p, page);
}

}  // namespace kalv
