#include <set>

#include "SchedulingFixture.h"
#include "entry/EntryCommon.h"
#include "pairing/RatingCells.h"

namespace kalv::test {
namespace {

struct Cells : SchedulingFixture {
  // n teams of their own schools with ratings 1..n.
  void division(int n, const std::string& plan) {
    setPlan(1, plan);
    for (int k = 1; k <= n; ++k) {
      addSchool(400 + k);
      addTeam(k, 400 + k, 1, k);
    }
  }
  void addRooms(int n) {
    for (int r = 1; r <= n; ++r) {
      t.RoomName[r] = "Room " + std::to_string(r);
      t.RoomDivisions(r, 1) = 1;
      t.RoomPrelimAvailability(r, 1) = 1;
      t.RoomAccess[r] = 2;
    }
    t.MaxRoom = static_cast<Int>(n);
  }
  // Every team meets in each round either one team of its own cell or has
  // a bye, nobody twice; returns the byes per round.
  std::vector<int> checkCells(int n, int rounds) {
    std::vector<int> byes(static_cast<std::size_t>(rounds + 1));
    for (int k = 1; k <= n; ++k) {
      std::set<int> met;
      for (int r = 1; r <= rounds; ++r) {
        int o = t.Opponent(k, r);
        if (o == 0) {
          EXPECT_EQ(t.RoundOutcome(k, r), 1) << "team " << k << " round " << r;
          ++byes[static_cast<std::size_t>(r)];
          continue;
        }
        EXPECT_EQ(t.Opponent(o, r), k);
        EXPECT_EQ(CellOfTeam(t, o), CellOfTeam(t, k));
        EXPECT_EQ(t.DebateSide(k, r) + t.DebateSide(o, r), 3);
        EXPECT_TRUE(met.insert(o).second) << "team " << k << " meets " << o << " twice";
      }
    }
    return byes;
  }
};

TEST_F(Cells, SixteenTeamsTwoRoundsFormFourCellsOfFour) {
  division(16, "PPLL");
  ASSERT_EQ(AssignTeamsToCells(t), CellOutcome::Assigned);
  EXPECT_EQ(t.PlacementMode, 45);
  EXPECT_EQ(t.SortList5.count, 2);
  EXPECT_EQ(t.SortList2.count, 4);
  for (int c = 1; c <= 4; ++c) EXPECT_EQ(TeamsOfCell(t, c).size(), 4u);
  auto byes = checkCells(16, 2);
  EXPECT_EQ(byes[1] + byes[2], 0);
  // Round 2 gives the affirmative to the other column.
  for (int k = 1; k <= 16; ++k) EXPECT_NE(t.DebateSide(k, 1), t.DebateSide(k, 2)) << k;
  for (int k = 1; k <= 16; ++k) EXPECT_EQ(t.Opponent(k, 3), 0);
}

TEST_F(Cells, LeftoversJoinOneCell) {
  // The leftovers come from the middle of the ranking (ratings = ranking
  // positions here): position 8 for 17 teams, 8 and 9 for 18.
  struct Case {
    int teams, bigCell, byesPerRound;
    std::vector<int> leftovers;
  } cases[] = {{18, 6, 0, {8, 9}}, {17, 5, 1, {8}}};
  for (const Case& c : cases) {
    SetUp();
    division(c.teams, "PP");
    ASSERT_EQ(AssignTeamsToCells(t), CellOutcome::Assigned);
    EXPECT_EQ(t.SortList2.count, 4);
    std::multiset<std::size_t> sizes;
    for (int cell = 1; cell <= 4; ++cell) sizes.insert(TeamsOfCell(t, cell).size());
    EXPECT_EQ(sizes, (std::multiset<std::size_t>{4, 4, 4, static_cast<std::size_t>(c.bigCell)})) << c.teams;
    std::vector<int> big = TeamsOfCell(t, CellOfTeam(t, c.leftovers[0]));
    EXPECT_EQ(big.size(), static_cast<std::size_t>(c.bigCell));
    for (int k : c.leftovers) EXPECT_EQ(CellOfTeam(t, k), CellOfTeam(t, c.leftovers[0])) << k;
    auto byes = checkCells(c.teams, 2);
    EXPECT_EQ(byes[1], c.byesPerRound);
    EXPECT_EQ(byes[2], c.byesPerRound);
  }
}

TEST_F(Cells, OneByeARoundAtMostAndNoTeamTwice) {
  // The leftovers join the cells two by two, so only the last of an odd
  // number makes a cell odd: one bye a round, each to another team of that
  // cell. Divisions of each size, with schools of three.
  for (int p = 1; p <= 4; ++p)
    for (int n = 2 * p; n <= 6 * p + 3; ++n) {
      SCOPED_TRACE(std::to_string(n) + " teams, " + std::to_string(p) + " preset rounds");
      t.TeamName.fill("");
      t.Opponent.fill(0);
      t.RoundOutcome.fill(0);
      setPlan(1, std::string(static_cast<std::size_t>(p), 'P') + "L");
      for (int k = 1; k <= n; ++k) {
        addSchool(401 + (k - 1) / 3, k % 4 + 1);
        addTeam(k, 401 + (k - 1) / 3, 1, k % 5 + 1);
      }
      ASSERT_EQ(AssignTeamsToCells(t), CellOutcome::Assigned);
      std::vector<int> byesOf(static_cast<std::size_t>(n + 1));
      for (int r = 1; r <= p; ++r) {
        int byes = 0;
        for (int k = 1; k <= n; ++k)
          if (t.RoundOutcome(k, r) == 1) ++byes, ++byesOf[static_cast<std::size_t>(k)];
        EXPECT_LE(byes, 1) << "round " << r;
      }
      for (int k = 1; k <= n; ++k) EXPECT_LE(byesOf[static_cast<std::size_t>(k)], 1) << "team " << k;
    }
}

TEST_F(Cells, EveryTeamHasADebateOrAByeInEveryPresetRound) {
  // The cells leave teams out when the leftover groups outnumber the cells
  // (7 teams and two preset rounds, 10-11 and 17 with three), when too few
  // leftovers are of different schools, when a pair costs too much in every
  // free cell, and when the division is too small for a cell. Those teams
  // meet each other where they may; only teams that cannot meet are given
  // more than one bye in a round.
  struct Layout {
    const char* what;
    int (*school)(int k, int n);  // 0: no school
    int blockStep;                // team k blocks team k + blockStep (0: no blocks)
  };
  const Layout layouts[] = {
      {"own schools", [](int k, int) { return 400 + k; }, 0},
      {"schools of three", [](int k, int) { return 401 + (k - 1) / 3; }, 0},
      {"one school holds half", [](int k, int n) { return k <= n / 2 ? 401 : 401 + k; }, 0},
      {"schools of two, blocks", [](int k, int) { return 401 + (k - 1) / 2; }, 3},
      {"every other team of no school", [](int k, int) { return k % 2 ? 0 : 401 + k % 6; }, 0},
  };
  for (const Layout& layout : layouts)
    for (int p = 1; p <= 4; ++p)
      for (int n = 2; n <= 6 * p + 8; ++n) {
        const std::string what =
            std::string(layout.what) + ", " + std::to_string(n) + " teams, " + std::to_string(p) + " preset rounds";
        t.TeamName.fill("");
        t.TeamTeamBlock.fill(0);
        t.Opponent.fill(0);
        t.RoundOutcome.fill(0);
        t.DebateSide.fill(0);
        setPlan(1, std::string(static_cast<std::size_t>(p), 'P') + "L");
        for (int k = 1; k <= n; ++k) {
          const int school = layout.school(k, n);
          if (school) addSchool(school, school % 4 + 1);
          addTeam(k, school, 1, k % 5 + 1);
          if (layout.blockStep && k + layout.blockStep <= n) t.TeamTeamBlock(k, k + layout.blockStep) = 1;
        }
        ASSERT_EQ(AssignTeamsToCells(t), CellOutcome::Assigned);
        // Whether a and b may debate in round r: other schools, no block, no debate in another preset round.
        auto mayMeet = [&](int a, int b, int r) {
          if (t.TeamSchool[a] > 0 && t.TeamSchool[a] == t.TeamSchool[b]) return false;
          if (t.TeamTeamBlock(a, b) > 0 || t.TeamTeamBlock(b, a) > 0) return false;
          for (int e = 1; e <= p; ++e)
            if (e != r && t.Opponent(a, e) == b) return false;
          return true;
        };
        for (int r = 1; r <= p; ++r) {
          std::vector<int> byes;
          for (int k = 1; k <= n; ++k) {
            const int o = t.Opponent(k, r);
            if (o == 0) {
              EXPECT_EQ(t.RoundOutcome(k, r), 1)
                  << what << ": team " << k << " has neither a debate nor a bye in round " << r;
              byes.push_back(k);
              continue;
            }
            EXPECT_NE(t.RoundOutcome(k, r), 1) << what << ": team " << k << " round " << r;
            EXPECT_EQ(t.Opponent(o, r), k) << what << ": team " << k << " round " << r;
            EXPECT_EQ(t.DebateSide(k, r) + t.DebateSide(o, r), 3) << what << ": team " << k << " round " << r;
            // The cells' own debates are theirs to weigh; a debate outside them keeps every rule.
            if (CellOfTeam(t, k) == 0 || CellOfTeam(t, k) != CellOfTeam(t, o))
              EXPECT_TRUE(mayMeet(k, o, r))
                  << what << ": team " << k << " meets " << o << " in round " << r << " outside the cells";
            for (int e = 1; e < r; ++e)
              EXPECT_NE(t.Opponent(k, e), o)
                  << what << ": team " << k << " meets " << o << " in rounds " << e << " and " << r;
          }
          for (std::size_t i = 0; i < byes.size(); ++i)
            for (std::size_t j = i + 1; j < byes.size(); ++j)
              EXPECT_FALSE(mayMeet(byes[i], byes[j], r))
                  << what << ": teams " << byes[i] << " and " << byes[j] << " both have a bye in round " << r;
        }
      }
}

TEST_F(Cells, TooFewTeamsFormNoCellsButMeetEachOther) {
  // Three teams and two preset rounds: no cell, so the three meet outside
  // the cells, one debate and one bye a round, the second bye to another team.
  division(3, "PP");
  CellLeftovers leftovers;
  ASSERT_EQ(AssignTeamsToCells(t, &leftovers), CellOutcome::Assigned);
  EXPECT_EQ(t.SortList2.count, 0);
  std::set<int> byes;
  for (int r = 1; r <= 2; ++r) {
    int debating = 0;
    for (int k = 1; k <= 3; ++k) {
      if (const int o = t.Opponent(k, r); o != 0) {
        ++debating;
        EXPECT_EQ(t.Opponent(o, r), k);
        EXPECT_NE(t.Opponent(k, 3 - r), o) << "team " << k << " meets " << o << " twice";
      } else {
        EXPECT_EQ(t.RoundOutcome(k, r), 1) << "team " << k << " round " << r;
        EXPECT_TRUE(byes.insert(k).second) << "team " << k << " has a bye in both rounds";
      }
    }
    EXPECT_EQ(debating, 2) << "round " << r;
    EXPECT_EQ(leftovers[static_cast<std::size_t>(r)].leftOut, (std::vector<int>{1, 2, 3})) << "round " << r;
  }
  // The notice names every team the cells left out and what it got.
  const std::string notice = CellLeftoverNotice(t, leftovers);
  EXPECT_EQ(notice.rfind("The cells left these teams without a debate in round 1:", 0), 0u) << notice;
  EXPECT_NE(notice.find("The cells left these teams without a debate in round 2:"), std::string::npos) << notice;
  for (int r = 1; r <= 2; ++r)
    for (int k = 1; k <= 3; ++k)
      if (t.RoundOutcome(k, r) != 1)
        EXPECT_NE(notice.find(Trim(t.TeamName[k]) + " meets " + Trim(t.TeamName[t.Opponent(k, r)])), std::string::npos)
            << notice;
}

TEST_F(Cells, APlanWithoutLeadingPresetRoundIsRefusedUntouched) {
  division(8, "LPP");
  pair(1, 1, 2);
  auto before = std::make_unique<DataTables>(static_cast<const DataTables&>(t));
  EXPECT_EQ(PresetRoundCount(t, 1), 0);
  EXPECT_EQ(AssignTeamsToCells(t), CellOutcome::NoPresetRound);
  EXPECT_TRUE(*before == static_cast<const DataTables&>(t));
  setPlan(1, "PPPPPPPPP");
  EXPECT_EQ(PresetRoundCount(t, 1), 9);
}

TEST_F(Cells, CellsLargerThanSixteenTeamsStayInTheirTable) {
  division(18, "PPPPPPPP");  // one cell of sixteen and both leftovers: nine rows
  ASSERT_EQ(AssignTeamsToCells(t), CellOutcome::Assigned);
  EXPECT_EQ(TeamsOfCell(t, 1).size(), 18u);
  checkCells(18, 8);
}

TEST_F(Cells, SameSchoolMirrorPairIsBrokenUp) {
  setPlan(1, "P");
  addSchool(401);
  addSchool(402);
  addSchool(403);
  addTeam(1, 401, 1, 1);
  addTeam(2, 402, 1, 2);
  addTeam(3, 403, 1, 3);
  addTeam(4, 401, 1, 4);  // mirror of team 1
  ASSERT_EQ(AssignTeamsToCells(t), CellOutcome::Assigned);
  EXPECT_NE(t.Opponent(1, 1), 4);
  EXPECT_NE(t.Opponent(1, 1), 0);
}

TEST_F(Cells, RoomsByQuotaAndNegativesKeepTheirRooms) {
  division(16, "PPP");  // S = 16 / 6 = 2 cells of six, four leftovers in two groups
  addRooms(4);
  t.RoomStop[2] = 1;  // not usable
  ASSERT_EQ(AssignTeamsToCells(t), CellOutcome::Assigned);
  AssignCellRooms(t);
  // Cell 1 (eight teams, quota 4) takes rooms 1, 3, 4; cell 2 finds none.
  EXPECT_EQ(RoomsOfCell(t, 1), (std::vector<int>{1, 3, 4}));
  EXPECT_TRUE(RoomsOfCell(t, 2).empty());
  AssignCellRoundRooms(t);
  int withoutRoom = 0;
  for (int k : TeamsOfCell(t, 1))
    for (int r = 1; r <= 3; ++r) {
      if (t.Opponent(k, r) == 0) continue;
      EXPECT_EQ(t.DebateRoom(k, r), t.DebateRoom(t.Opponent(k, r), r));
      if (t.DebateSide(k, r) == 2 && t.DebateRoom(k, r) == 0) ++withoutRoom;
    }
  EXPECT_EQ(withoutRoom, 3);  // four debates a round, three rooms
  for (int k : TeamsOfCell(t, 2))
    for (int r = 1; r <= 3; ++r) EXPECT_EQ(t.DebateRoom(k, r), 0);
}

TEST_F(Cells, DebatesOutsideTheCellsTakeRoomsTheCellsLeave) {
  // With rooms enough, every debate of every preset round has a room, the
  // debates the cells left over included, and no room holds two debates of
  // a round.
  for (int p = 1; p <= 3; ++p)
    for (int n = 2; n <= 4 * p + 6; ++n) {
      SCOPED_TRACE(std::to_string(n) + " teams, " + std::to_string(p) + " preset rounds");
      SetUp();
      division(n, std::string(static_cast<std::size_t>(p), 'P'));
      addRooms(n);
      ASSERT_EQ(AssignTeamsToCells(t), CellOutcome::Assigned);
      AssignCellRooms(t);
      AssignCellRoundRooms(t);
      for (int r = 1; r <= p; ++r) {
        std::set<int> rooms;
        for (int k = 1; k <= n; ++k) {
          const int o = t.Opponent(k, r);
          if (o == 0 || t.DebateSide(k, r) != 2) continue;
          EXPECT_NE(t.DebateRoom(k, r), 0) << "team " << k << " meets " << o << " in round " << r;
          EXPECT_EQ(t.DebateRoom(o, r), t.DebateRoom(k, r)) << "team " << k << " round " << r;
          EXPECT_TRUE(rooms.insert(t.DebateRoom(k, r)).second) << "room " << t.DebateRoom(k, r) << " round " << r;
        }
      }
    }
}

TEST_F(Cells, FixedRoomTeamTakesTheBestRoomOfItsCell) {
  division(8, "PP");
  addRooms(6);
  t.RoomAccess[2] = 1;
  t.RoomPriority[5] = 1;
  ASSERT_EQ(AssignTeamsToCells(t), CellOutcome::Assigned);
  AssignCellRooms(t);
  int cell = CellOfTeam(t, 5);
  std::vector<int> rooms = RoomsOfCell(t, cell);
  AssignCellRoundRooms(t);
  int expected = std::find(rooms.begin(), rooms.end(), 2) != rooms.end() ? 2 : rooms.front();
  for (int r = 1; r <= 2; ++r) EXPECT_EQ(t.DebateRoom(5, r), expected) << r;
}

TEST_F(Cells, TypedRoomsMoveBetweenCells) {
  division(16, "PP");
  addRooms(8);
  ASSERT_EQ(AssignTeamsToCells(t), CellOutcome::Assigned);
  AssignCellRooms(t);
  EXPECT_EQ(RoomsOfCell(t, 4), (std::vector<int>{7, 8}));
  t.RoomStop[7] = 1;
  ApplyTypedCellRooms(t, 3, {{7, 0, 0, 0}, {8, 0, 900, -1}});
  EXPECT_EQ(RoomsOfCell(t, 3), (std::vector<int>{7}));
  EXPECT_EQ(RoomsOfCell(t, 4), (std::vector<int>{8}));
  EXPECT_EQ(CellHeaderText(t, 9), "");
  EXPECT_EQ(CellRoomText(t, 3), " Room 3");
  EXPECT_EQ(CellTeamText(t, 12), " 12 T12");
}

TEST_F(Cells, SnapshotPutsBackThePresetRounds) {
  division(8, "PPL");
  pair(1, 1, 2);
  pair(2, 3, 4);
  t.BallotJudge(1, 1, 1) = 3;
  t.CurrentTeam = 1;
  PresetRoundsSnapshot snap;
  snap.take(t, 1, 2);
  auto before = std::make_unique<DataTables>(static_cast<const DataTables&>(t));
  AssignTeamsToCells(t);
  snap.restore(t);
  EXPECT_TRUE(*before == static_cast<const DataTables&>(t));
  EXPECT_TRUE(allStored());
}

}  // namespace
}  // namespace kalv::test
