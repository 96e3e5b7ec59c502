// Rooms and judge panels of a round-robin schedule.

#include "SmallDivFixture.h"
#include "pairing/RoundRobinPlacement.h"

namespace kalv::test {

namespace {

struct Placement : SmallDivFixture {
  void debate(int aff, int neg, int round) {
    t.Opponent(aff, round) = static_cast<Int>(neg);
    t.Opponent(neg, round) = static_cast<Int>(aff);
    t.DebateSide(aff, round) = 1;
    t.DebateSide(neg, round) = 2;
  }
};

TEST_F(Placement, RoomListsOrder) {
  addRoom(1, 3, 1, "Poor");  // poor access: last of list 2
  addRoom(2, 1, 2, "Best B2");
  addRoom(3, 2, 1, "Normal B1");
  addRoom(4, 0, 1, "Unset B1");  // access 0 sorts as class 4
  addRoom(5, 1, 1, "Stopped");
  t.RoomStop[5] = 1;
  addRoom(6, 1, 1, "Away");
  t.RoomPrelimAvailability(6, 1) = 0;
  addRoom(7, 1, 1, "Other division");
  t.RoomDivisions(7, 1) = 0;
  addRoom(8, 1, 1, "Used");
  addTeam(40, 2);
  t.DebateRoom(40, 1) = 8;  // a debate of another division holds it
  ListRoundRobinRooms(t, 1, 1);
  auto items = [](const SortList& l) {
    std::vector<int> v;
    for (int k = 1; k <= l.count; ++k) v.push_back(l.itemNumber(k));
    return v;
  };
  EXPECT_EQ(items(t.SortList2), (std::vector<int>{3, 4, 2, 1}));
  EXPECT_EQ(items(t.SortList3), (std::vector<int>{2, 3, 1, 4}));
}

TEST_F(Placement, RoomsFollowFixedRoomTeamsAndStay) {
  for (int team = 1; team <= 6; ++team) addTeam(team);
  addRoom(1, 2, 0, "A room");
  addRoom(2, 1, 0, "B room");
  addRoom(3, 2, 0, "C room");
  t.RoomPriority[5] = 1;
  // Round 1: 1-2, 3-4, 5-6. Round 2: 2-3, 6-1 (4 and 5 sit out). Round 3: 4-1, 5-3, 2-6.
  debate(1, 2, 1), debate(3, 4, 1), debate(5, 6, 1);
  debate(2, 3, 2), debate(6, 1, 2);
  debate(4, 1, 3), debate(5, 3, 3), debate(2, 6, 3);
  t.RoomPrelimAvailability(2, 3) = 0;
  PlaceRoundRobinRooms(t, 1);
  EXPECT_EQ(t.ThroughRound, 7);
  // Round 1: the fixed-room team takes the best access; the rest in list order.
  EXPECT_EQ(t.DebateRoom(5, 1), 2);
  EXPECT_EQ(t.DebateRoom(6, 1), 2);
  EXPECT_EQ(t.DebateRoom(2, 1), 1);
  EXPECT_EQ(t.DebateRoom(4, 1), 3);
  // Round 2: the negatives stay in their rooms; a team that sits out holds none.
  EXPECT_EQ(t.DebateRoom(3, 2), 3);
  EXPECT_EQ(t.DebateRoom(1, 2), 1);
  EXPECT_EQ(t.DebateRoom(5, 2), 0);
  // Round 3: the fixed-room team's room is away; it takes the best free one.
  EXPECT_EQ(t.DebateRoom(5, 3), 1);
  EXPECT_EQ(t.DebateRoom(3, 3), 1);
  for (int team = 1; team <= 6; ++team)
    for (int r = 1; r <= 3; ++r)
      if (int o = t.Opponent(team, r)) EXPECT_EQ(t.DebateRoom(team, r), t.DebateRoom(o, r));
  // Three debates in round 3 for two free rooms: 2-6 stays in team 2's room
  // of round 2 before the remaining debate is served; 4-1 has none.
  EXPECT_EQ(t.DebateRoom(6, 3), 3);
  EXPECT_EQ(t.DebateRoom(1, 3), 0);
}

struct Judges : Placement {
  // Eight teams in two pools of rating 1 (teams 1-4) and 2 (teams 5-8), each
  // school with one team; round 1: 1-2, 3-4, 5-6, 7-8.
  void SetUp() override {
    Placement::SetUp();
    for (int team = 1; team <= 8; ++team) addTeam(team, 1, 400 + team, team <= 4 ? 1 : 2);
    debate(1, 2, 1), debate(3, 4, 1), debate(5, 6, 1), debate(7, 8, 1);
  }
  std::pair<int, int> panel(int team, int round = 1) {
    return {t.BallotJudge(team, round, 1), t.BallotJudge(team, round, 2)};
  }
};

TEST_F(Judges, PoolsTakeJudgesOfTheOtherPoolFirst) {
  addJudge(1, 401);  // school in pool 1: serves pool 2
  addJudge(2, 402);
  addJudge(3, 405);  // school in pool 2: serves pool 1
  addJudge(4, 406);
  addJudge(5, 0);  // neutral
  addJudge(6, 0);
  addJudge(7, 0);
  addJudge(8, 0);
  PlaceRoundRobinJudges(t, 1, 1);
  std::set<int> pool1{panel(1).first, panel(1).second, panel(3).first, panel(3).second};
  std::set<int> pool2{panel(5).first, panel(5).second, panel(7).first, panel(7).second};
  EXPECT_TRUE(pool1.count(3) && pool1.count(4));
  EXPECT_TRUE(pool2.count(1) && pool2.count(2));
  EXPECT_EQ(pool1.size() + pool2.size(), 8u);  // nobody twice in the round
  for (int team = 1; team <= 8; ++team) {
    EXPECT_EQ(panel(team), panel(t.Opponent(team, 1)));
    EXPECT_EQ(t.BallotJudge(team, 1, 3), 0);
  }
}

TEST_F(Judges, NeverAJudgeWhoHeardBlockedOrIsElsewhere) {
  for (int j = 1; j <= 12; ++j) addJudge(j, 0);
  t.BallotJudge(1, 2, 1) = 1;  // judge 1 heard team 1 (in a later round of the run)
  t.BallotJudge(6, 3, 2) = 2;  // judge 2 heard team 6
  t.TeamJudgeBlock(3, 3) = 1;  // team 3 blocks judge 3
  t.TeamJudgeBlock(8, 4) = 1;  // team 8 blocks judge 4
  addTeam(50, 2, 0, 1);        // a debate of another division
  addTeam(51, 2, 0, 1);
  debate(50, 51, 1);
  t.BallotJudge(50, 1, 1) = t.BallotJudge(51, 1, 1) = 5;
  t.JudgeStop[6] = 1;
  t.PrelimAvailability(7, 1) = 0;
  for (int seed = 1; seed <= 10; ++seed) {
    t.rng.seed(static_cast<std::uint32_t>(seed));
    for (int team = 1; team <= 8; ++team) t.BallotJudge(team, 1, 1) = t.BallotJudge(team, 1, 2) = 0;
    PlaceRoundRobinJudges(t, 1, 1);
    for (int team = 1; team <= 8; ++team) {
      auto [a, b] = panel(team);
      EXPECT_GT(a, 0);
      EXPECT_GT(b, 0);
      for (int j : {a, b}) {
        EXPECT_TRUE(j != 5 && j != 6 && j != 7) << j;
        EXPECT_NE(t.TeamJudgeBlock(team, j), 1) << "team " << team << " judge " << j;
      }
      if (team <= 2) EXPECT_TRUE(a != 1 && b != 1);
      if (team == 5 || team == 6) EXPECT_TRUE(a != 2 && b != 2);
    }
    // The other division's debate is not this division's to place.
    EXPECT_EQ(t.BallotJudge(50, 1, 1), 5);
    EXPECT_EQ(t.BallotJudge(50, 1, 2), 0);
  }
}

TEST_F(Judges, PanelsNeverShareASchoolAndLargePoolsAreServed) {
  // Twelve debates rated 1 (more than four in a pool), judges two per school.
  for (int team = 9; team <= 32; ++team) addTeam(team, 1, 0, 1);
  for (int team = 9; team <= 32; team += 2) debate(team, team + 1, 1);
  for (int j = 1; j <= 40; ++j) addJudge(j, 450 + (j + 1) / 2);
  PlaceRoundRobinJudges(t, 1, 1);
  std::set<int> used;
  for (int team = 1; team <= 31; team += 2) {
    auto [a, b] = panel(team);
    ASSERT_GT(a, 0) << team;
    ASSERT_GT(b, 0) << team;
    EXPECT_NE(t.JudgeSchool[a], t.JudgeSchool[b]);
    EXPECT_TRUE(used.insert(a).second && used.insert(b).second);
  }
}

TEST_F(Judges, NoRatedTeamsNoJudges) {
  for (int team = 1; team <= 8; ++team) t.TeamRating[team] = 0;
  addJudge(1);
  addJudge(2);
  PlaceRoundRobinJudges(t, 1, 1);
  for (int team = 1; team <= 8; ++team) EXPECT_EQ(panel(team), std::make_pair(0, 0));
}

}  // namespace
}  // namespace kalv::test
