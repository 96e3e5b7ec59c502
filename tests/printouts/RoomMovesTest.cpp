// The prelim room-move notices: which debates are listed, the four orders,
// the printed columns and the pages.

#include <gtest/gtest.h>

#include <algorithm>

#include "JudgeFormsFixture.h"
#include "printouts/RoomMoves.h"

namespace kalv::test {

namespace {

struct RoomMoves : JudgeFormsFixture {
  void room(int n, const std::string& name, int building) {
    t.RoomName[n] = Left(name, 16);
    t.RoomBuilding[n] = static_cast<Int>(building);
  }
  void debateIn(int round, int aff, int neg, int roomNo) {
    pair(round, aff, neg);
    t.DebateRoom(aff, round) = static_cast<Int>(roomNo);
    t.DebateRoom(neg, round) = static_cast<Int>(roomNo);
  }
  std::vector<int> order() const {
    std::vector<int> out;
    for (int i = 1; i <= t.SortList1.count; ++i) out.push_back(t.SortList1.itemNumber(i));
    return out;
  }
  // Round 1: 1-2 in room 5, 3-4 in room 6; round 2: 1-3 in room 7, 4-2 in
  // room 6, 5 has a bye, 6-7 debate without a room; team 8 had no room in round 1.
  void rounds() {
    room(5, "Hall 101", 1);
    room(6, "Annex 2", 3);
    room(7, "Hall 120", 1);
    for (int n = 1; n <= 8; ++n) teamWithSpeakers(n, std::string(1, static_cast<char>('I' - n)) + " team", "", "");
    debateIn(1, 1, 2, 5);
    debateIn(1, 3, 4, 6);
    debateIn(2, 1, 3, 7);
    debateIn(2, 4, 2, 6);
    debateIn(2, 8, 6, 5);
    t.DebateRoom(6, 1) = 7;
    debateIn(2, 7, 5, 0);
    t.Opponent(7, 2) = 0;
  }
};

TEST_F(RoomMoves, MoveDistance) {
  room(5, "A", 1);
  room(9, "B", 4);
  EXPECT_EQ(MoveDistance(t, 5, 9), "96995");
  EXPECT_EQ(MoveDistance(t, 9, 0), "95990");  // no room before: room 0 in building 0
  EXPECT_EQ(MoveDistance(t, 5, 5), "99999");
}

TEST_F(RoomMoves, ListedDebatesInEachOrder) {
  rounds();
  t.CurrentDivision = 1;
  struct Case {
    MoveOrder order;
    std::vector<int> teams;
  } cases[] = {
      // Annex 2 (4, 2), Hall 101 (8, 6), Hall 120 (1, 3).
      {MoveOrder::ToRoom, {2, 4, 6, 8, 1, 3}},
      // No room before (8) first, then Annex 2 (3, 4), Hall 101 (1, 2), Hall 120 (6).
      {MoveOrder::FromRoom, {8, 3, 4, 1, 2, 6}},
      // By the stored names: A (8), C (6), E (4), F (3), G (2), H (1).
      {MoveOrder::TeamName, {8, 6, 4, 3, 2, 1}},
      // 8 from nothing to room 5: 98 994; 3 from 6 (bldg 3) to 7 (bldg 1): 97 998;
      // 2 from 5 (1) to 6 (3): 97 998; 6 from 7 to 5: 99 997; 1 from 5 to 7: 99 997; 4 stays: 99 999.
      {MoveOrder::LargestMove, {2, 3, 8, 1, 6, 4}},
  };
  for (const Case& c : cases) {
    BuildRoomMoveList(t, 2, false, c.order);
    EXPECT_EQ(order(), c.teams) << static_cast<int>(c.order);
  }
  // Round 1 takes the rooms of the round whatever the order.
  BuildRoomMoveList(t, 1, false, MoveOrder::LargestMove);
  EXPECT_EQ(order(), (std::vector<int>{3, 4, 1, 2}));
  // A division lists only debates whose first-listed team is in it.
  t.TeamDivision[4] = 2;
  BuildRoomMoveList(t, 2, false, MoveOrder::ToRoom);
  EXPECT_EQ(order(), (std::vector<int>{6, 8, 1, 3}));
  BuildRoomMoveList(t, 2, true, MoveOrder::ToRoom);
  EXPECT_EQ(order().size(), 6u);
}

TEST_F(RoomMoves, PrintedRows) {
  rounds();
  setLine(4, "Open");
  room(7, "Hall 120 East", 1);
  PrintRoomMoves(t, p(), 2, false, MoveOrder::ToRoom, true);
  p().endDoc();
  EXPECT_TRUE(has("Room Moves For Division One: Open in Round 2"));
  EXPECT_TRUE(has("Contestant Name"));
  EXPECT_TRUE(has("Room for Round 2"));
  EXPECT_TRUE(has("Room for Round 1"));
  // Team 1 ("H team") moves from Hall 101 to Hall 120 East: building code only in the room-now column.
  const PrintedText* name = find("H team");
  ASSERT_NE(name, nullptr);
  EXPECT_DOUBLE_EQ(name->x, 0.03 * W());
  const auto page = texts(1);
  auto at = std::find(page.begin(), page.end(), "H team");
  ASSERT_LT(at + 2, page.end());
  EXPECT_EQ(*(at + 1), "Hall");
  EXPECT_EQ(*(at + 2), "Hall 101");
  EXPECT_EQ(find("Hall")->x, 0.5 * W());
  EXPECT_EQ(find("Hall 101")->x, 0.75 * W());
  EXPECT_EQ(name->font.size, 9);
  // Team 8 had no room before: its room-before column is empty.
  const PrintedText* eight = find("A team");
  ASSERT_NE(eight, nullptr);
  int onRow = 0;
  for (const auto& x : record->texts) onRow += x.y == eight->y;
  EXPECT_EQ(onRow, 2);
  // The frame: four verticals from the top rule to the last row rule.
  int verticals = 0;
  for (const auto& l : record->lines) verticals += l.x1 == l.x2;
  EXPECT_EQ(verticals, 4);
}

TEST_F(RoomMoves, RoundOneAndEmptyRounds) {
  rounds();
  PrintRoomMoves(t, p(), 1, true, MoveOrder::FromRoom, false);
  p().endDoc();
  EXPECT_TRUE(has("Room Moves in All Divisions in Round 1"));
  EXPECT_TRUE(has("Room for Round 1"));
  EXPECT_FALSE(has("Room for Round 0"));
  for (const auto& x : record->texts) EXPECT_NE(x.x, 0.75 * W()) << x.text;  // no room-before column

  SetUp();
  PrintRoomMoves(t, p(), 5, true, MoveOrder::ToRoom, false);
  p().endDoc();
  EXPECT_EQ(record->pageCount(), 1);
  EXPECT_TRUE(has("Contestant Name"));
  int verticals = 0;
  for (const auto& l : record->lines) verticals += l.x1 == l.x2;
  EXPECT_EQ(verticals, 4);
}

TEST_F(RoomMoves, LongListsContinueOnNewPages) {
  for (int n = 1; n <= 400; ++n) teamWithSpeakers(n, "Team " + RightNum(n, 3), "", "");
  for (int r = 1; r <= 200; ++r) {
    room(r, "Room " + std::to_string(r), 0);
    debateIn(2, 2 * r - 1, 2 * r, r);
  }
  PrintRoomMoves(t, p(), 2, true, MoveOrder::TeamName, false);
  p().endDoc();
  const int pages = record->pageCount();
  EXPECT_GE(pages, 4);
  EXPECT_EQ(count("Contestant Name"), pages);
  int rows = 0;
  for (const auto& x : record->texts)
    if (x.text.rfind("Team ", 0) == 0) {
      ++rows;
      EXPECT_LT(x.y, H());
    }
  EXPECT_EQ(rows, 400);
  int verticals = 0;
  for (const auto& l : record->lines) verticals += l.x1 == l.x2;
  EXPECT_EQ(verticals, 4 * pages);
}

}  // namespace
}  // namespace kalv::test
