// "Assign Rooms" of the nine-point display: the room lists, kept rooms,
// last round's rooms, and rooms that follow the judges.

#include "PlacementScreenFixture.h"
#include "placement/PrefRooms.h"

namespace kalv::displays {
namespace {

struct PrefRoomsTest : test::PlacementScreenFixture {
  void SetUp() override {
    PlacementScreenFixture::SetUp();
    setSystem('3');
    t.DivisionSettings(1, 3) = 2;
  }
  std::vector<int> list(const SortList& l) {
    std::vector<int> rooms;
    for (int i = 1; i <= l.count; ++i) rooms.push_back(l.itemNumber(i));
    return rooms;
  }
  int roomOf(int team, int r) { return t.DebateRoom(team, r); }
};

TEST_F(PrefRoomsTest, ListsPutPoorAccessLastAndSortByBuildingDigit) {
  pairRound(2, 1);
  room(1, "Zeta", 12, 2);
  room(2, "Alpha", 3, 3);  // poor access
  room(3, "Beta", 2, 1);
  room(4, "Gamma", 1, 0);  // access not set
  room(5, "Stopped", 1, 1);
  t.RoomStop[5] = 1;
  room(6, "Away", 1, 1);
  t.RoomPrelimAvailability(6, 2) = 0;
  room(7, "Other division", 1, 1);
  t.RoomDivisions(7, 1) = 0;
  room(8, "Taken", 1, 1);
  t.DebateRoom(40, 2) = 8;  // used this round by a team of any division
  t.MaxTeam = 40;
  BuildRoomLists(t, 1, 2);
  // Building order: letter, building digit ("12" gives "2"), access digit, name.
  EXPECT_EQ(list(t.SortList2), (std::vector<int>{4, 3, 1, 2}));
  // Access order: access digit, building digit, name.
  EXPECT_EQ(list(t.SortList3), (std::vector<int>{3, 1, 2, 4}));
}

TEST_F(PrefRoomsTest, KeptRoomsFirstThenLastRoundsRoomsThenTheList) {
  pairRound(1, 3);
  pairRound(2, 3);
  room(1, "R1", 1, 1);
  room(2, "R2", 1, 2);
  room(3, "R3", 1, 2);
  room(4, "R4", 1, 2);
  // Round 1: 1-2 in R3, 3-4 in R2, 5-6 in R4.
  t.DebateRoom(1, 1) = t.DebateRoom(2, 1) = 3;
  t.DebateRoom(3, 1) = t.DebateRoom(4, 1) = 2;
  t.DebateRoom(5, 1) = t.DebateRoom(6, 1) = 4;
  // Round 2: 1 meets 4 (4 on side 2), 3 meets 6, 5 meets 2.
  for (int team = 1; team <= 6; ++team) t.Opponent(team, 2) = 0;
  debate(2, 1, 4);
  debate(2, 3, 6);
  debate(2, 5, 2);
  t.RoomPriority[5] = 1;  // keeps its room: R4 of round 1
  AssignRoomsKeepLast(t, 1, 2);
  EXPECT_EQ(roomOf(5, 2), 4);
  EXPECT_EQ(roomOf(2, 2), 4);
  EXPECT_EQ(roomOf(4, 2), 2);  // the second team's last room
  EXPECT_EQ(roomOf(1, 2), 2);
  // 6's last room R4 is taken by the kept room: the first team's R2 is taken
  // too, so the list gives the first free room, R1.
  EXPECT_EQ(roomOf(6, 2), 1);
  EXPECT_EQ(roomOf(3, 2), 1);
}

TEST_F(PrefRoomsTest, RoundOneKeptRoomsTakeTheBestAccess) {
  pairRound(1, 2);
  room(1, "Poor", 1, 3);
  room(2, "Normal", 1, 2);
  room(3, "Best", 1, 1);
  t.RoomPriority[4] = 1;
  AssignRoomsKeepLast(t, 1, 1);
  EXPECT_EQ(roomOf(4, 1), 3);
  EXPECT_EQ(roomOf(3, 1), 3);
  EXPECT_EQ(roomOf(2, 1), 2);  // then building order, poor access last
  EXPECT_EQ(roomOf(1, 1), 2);
}

TEST_F(PrefRoomsTest, OnePersonTeamsShareTheRoomOfTheirJudge) {
  t.DivisionSettings(1, 3) = 1;
  pairRound(2, 3);
  judge(1);
  judgeDebate(2, 1, 1);
  judgeDebate(2, 3, 1);  // judge 1 hears 1-2 and 3-4
  room(1, "R1");
  room(2, "R2");
  AssignNinePointRooms(t, 1, 2);
  EXPECT_EQ(roomOf(1, 2), 1);
  EXPECT_EQ(roomOf(3, 2), 1);
  EXPECT_EQ(roomOf(4, 2), 1);
  EXPECT_EQ(roomOf(5, 2), 0);  // no judge, no room
}

}  // namespace
}  // namespace kalv::displays
