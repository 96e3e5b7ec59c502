#include "../scheduling/SchedulingFixture.h"
#include "pairing/ManualRooms.h"

namespace kalv::test {
namespace {

// Rooms 1-3 for division 1, available in every round; teams 1-6.
struct ManualRooms : SchedulingFixture {
  void SetUp() override {
    SchedulingFixture::SetUp();
    for (auto* table : {&t.Opponent, &t.DebateSide, &t.DebateRoom}) table->fill(0);
    t.RoomPriority.fill(0);
    addTeamsOwnSchools(1, 6);
    // Pick order puts poor access last: room 1 first. Reserve order is
    // building first: room 3 (building 1, access 3, "Baker") before room 2
    // ("Carl") before room 1 (building 2).
    room(1, "Alpha", 2, 1);
    room(2, "Carl", 1, 3);
    room(3, "Baker", 1, 3);
  }
  void room(int n, const std::string& name, int building, int access) {
    t.RoomName[n] = name;
    t.RoomBuilding[n] = static_cast<Int>(building);
    t.RoomAccess[n] = static_cast<Int>(access);
    t.RoomDivisions(n, 1) = 1;
    t.RoomStop[n] = 0;
    for (int r = 1; r <= 9; ++r) t.RoomPrelimAvailability(n, r) = 1;
    if (n > t.MaxRoom) t.MaxRoom = static_cast<Int>(n);
  }
  int pick(int aff, int neg) {
    t.SelectedAff = static_cast<Int>(aff);
    t.SelectedNeg = static_cast<Int>(neg);
    return PickDebateRoom(t);
  }
};

TEST_F(ManualRooms, RoundOneReservesByBuildingAndPicksPoorAccessLast) {
  t.RoomPriority[4] = 1;
  PrepareRoomChoice(t);
  EXPECT_EQ(t.ThroughRound, 1);
  EXPECT_EQ(t.WorkTable(3, 3), 4);
  EXPECT_EQ(t.WorkTable(3, 2), 1);
  EXPECT_EQ(pick(1, 2), 1);
  EXPECT_EQ(t.CurrentRoom, 1);
  EXPECT_EQ(pick(5, 6), 2);  // room 3 stays with team 4
  EXPECT_EQ(pick(3, 4), 3);  // the priority team's debate gets its room
}

TEST_F(ManualRooms, ReservationsRunOutAndSkipTeamsWithARoom) {
  for (int team : {1, 2, 3, 4}) t.RoomPriority[team] = 1;
  t.DebateRoom(1, 1) = 1;  // team 1 already has room 1 in the round
  PrepareRoomChoice(t);
  EXPECT_EQ(t.WorkTable(1, 1), 0);  // a room in use is not free
  EXPECT_EQ(t.WorkTable(3, 3), 2);
  EXPECT_EQ(t.WorkTable(2, 3), 3);
  for (int n = 1; n <= 3; ++n) EXPECT_NE(t.WorkTable(n, 3), 4) << n;
  t.CurrentRoom = 7;
  EXPECT_EQ(pick(5, 6), 0);  // every room taken: the room stays as it was
  EXPECT_EQ(t.CurrentRoom, 7);
}

TEST_F(ManualRooms, LaterRoundsPreferTheRoomsOfTheRoundBefore) {
  struct Case {
    int negLast, affLast, taken, expected;
  } cases[] = {
      {2, 3, 0, 2},                // the negative team's room of round 2
      {2, 3, 2, 3},                // that one taken: the affirmative team's
      {2, 3, 3, 2}, {0, 0, 0, 1},  // neither: the first of the pick order
      {9, 3, 0, 3},                // no room 9: the affirmative team's room
  };
  for (const Case& c : cases) {
    t.CurrentRound = 3;
    t.DebateRoom.fill(0);
    t.DebateRoom(2, 2) = static_cast<Int>(c.negLast);
    t.DebateRoom(1, 2) = static_cast<Int>(c.affLast);
    if (c.taken >= 1 && c.taken <= 3) t.DebateRoom(5, 3) = static_cast<Int>(c.taken);
    PrepareRoomChoice(t);
    EXPECT_EQ(pick(1, 2), c.expected) << c.negLast << " " << c.affLast << " " << c.taken;
    EXPECT_EQ(t.WorkTable(c.expected, 2), 1);
  }
}

TEST_F(ManualRooms, PriorityTeamKeepsItsRoomOfTheRoundBefore) {
  t.CurrentRound = 2;
  t.RoomPriority[3] = 1;
  t.DebateRoom(3, 1) = 1;
  PrepareRoomChoice(t);
  EXPECT_EQ(t.WorkTable(1, 3), 3);
  EXPECT_EQ(pick(4, 3), 1);
  // Another debate whose negative team had room 1 does not get it.
  t.DebateRoom(6, 1) = 1;
  EXPECT_EQ(pick(5, 6), 3);
}

}  // namespace
}  // namespace kalv::test
