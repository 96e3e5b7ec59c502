#include "../scheduling/SchedulingFixture.h"
#include "pairing/ManualLists.h"

namespace kalv::test {
namespace {

struct ManualLists : SchedulingFixture {
  ManualList list;

  void SetUp() override {
    SchedulingFixture::SetUp();
    t.FlipCoin.fill(0);
    t.WorkTable.fill(0);
    t.PrelimJudges = 1;
    t.CurrentRound = 2;
  }
  void addJudge(int j, int school = 0, int region = 0) {
    t.JudgeName[j] = "Judge " + std::to_string(j);
    t.JudgeSchool[j] = static_cast<Int>(school);
    t.JudgeRegion[j] = static_cast<Int>(region);
    for (int r = 1; r <= 9; ++r) t.PrelimAvailability(j, r) = 1;
    t.DivisionEligibility(j, 1) = 1;
    if (j > t.MaxJudge) t.MaxJudge = static_cast<Int>(j);
  }
  std::vector<std::string> captions() const {
    std::vector<std::string> c;
    for (const auto& e : list.entries) c.push_back(e.caption);
    return c;
  }
};

TEST_F(ManualLists, UnscheduledTeamsShowTheSideDue) {
  addTeamsOwnSchools(1, 5);
  pair(1, 1, 2);
  pair(2, 3, 4);
  t.RoundOutcome(5, 2) = 1;
  ListUnscheduledTeams(t, list);
  EXPECT_EQ(list.title, "2 TEAMS Unscheduled");
  EXPECT_EQ(list.titleColour, ListColour::Blue);
  EXPECT_EQ(captions(), (std::vector<std::string>{"   1 Team 1", "   2 Team 2"}));
  EXPECT_EQ(list.entries[0].colour, ListColour::Red);    // affirmative last round: negative due
  EXPECT_EQ(list.entries[1].colour, ListColour::Green);  // negative last round
  EXPECT_EQ(t.SortList5[1].size(), 28u);

  t.CurrentRound = 3;
  ListUnscheduledTeams(t, list);
  EXPECT_EQ(list.entries[0].colour, ListColour::Black);
  EXPECT_EQ(list.entries.size(), 5u);

  MarkTeamsMetBy(t, list, 1);
  EXPECT_FALSE(list.entries[0].struck);
  EXPECT_TRUE(list.entries[1].struck);  // met in round 1
  EXPECT_FALSE(list.entries[2].struck);
  t.TeamSchool[5] = t.TeamSchool[1];
  t.Opponent(1, 7) = 4;  // meets later: struck as well
  MarkTeamsMetBy(t, list, 1);
  EXPECT_TRUE(list.entries[3].struck);
  EXPECT_TRUE(list.entries[4].struck);
}

// A team whose opponent of the round was withdrawn since is unscheduled
// when its debate did not take place (it names a contestant deleted since,
// or no one once a late entry took the number) and scheduled when it did:
// that debate stands.
TEST_F(ManualLists, UnscheduledTeamsOfDebatesAgainstAWithdrawnContestant) {
  struct Case {
    const char* what;
    bool lateEntry, decided, listed;
  } cases[] = {
      {"a contestant deleted, not held", false, false, true},
      {"a contestant deleted, decided", false, true, false},
      {"a late entry under the number, not held", true, false, true},
      {"a late entry under the number, decided", true, true, false},
  };
  for (const Case& c : cases) {
    t.Opponent.fill(0);
    t.DebateSide.fill(0);
    t.BallotDecision.fill(0);
    t.TeamName.fill("");
    addTeamsOwnSchools(1, 4);
    pair(2, 1, 2);
    pair(2, 3, 4);
    if (c.decided) t.BallotDecision(2, 2, 1) = 1;
    // Team 1 withdrawn: deleted, its own entries gone; a late entry under
    // its number ends Team 2's naming of it.
    t.TeamName[1] = "";
    t.Opponent(1, 2) = t.DebateSide(1, 2) = 0;
    if (c.lateEntry) {
      addTeam(1, 401, 1, 0, "Late Entry");
      t.Opponent(2, 2) = 0;
    }
    ListUnscheduledTeams(t, list);
    std::vector<std::string> expected;
    if (c.lateEntry) expected.push_back("   1 Late Entry");
    if (c.listed) expected.push_back("   2 Team 2");
    EXPECT_EQ(captions(), expected) << c.what;
  }
}

TEST_F(ManualLists, LongTeamListShowsTheFirst26) {
  addTeamsOwnSchools(1, 30);
  t.CurrentRound = 1;
  ListUnscheduledTeams(t, list);
  EXPECT_EQ(list.title, "30 TEAMS Unscheduled");
  EXPECT_EQ(list.entries.size(), 26u);
  EXPECT_EQ(list.entries[1].caption, "  10 Team 10");  // alphabetical order
}

TEST_F(ManualLists, FreeRooms) {
  addTeamsOwnSchools(1, 2);
  for (int room = 1; room <= 4; ++room) {
    t.RoomName[room] = "Room " + std::to_string(room);
    t.RoomDivisions(room, 1) = 1;
    t.RoomPrelimAvailability(room, 2) = 1;
  }
  t.MaxRoom = 4;
  pair(2, 1, 2);
  t.DebateRoom(1, 2) = t.DebateRoom(2, 2) = 1;
  t.RoomStop[2] = 1;
  t.RoomPrelimAvailability(3, 2) = 0;
  ListFreeRooms(t, list);
  EXPECT_EQ(list.title, "1 ROOMS Unscheduled");
  EXPECT_EQ(captions(), (std::vector<std::string>{" Room 4"}));
  EXPECT_EQ(t.SortList5[1].size(), 27u);
}

TEST_F(ManualLists, JudgesByRegionAndLoad) {
  for (int s = 401; s <= 403; ++s) addSchool(s, s - 400);
  addTeam(1, 401);
  addTeam(2, 402);
  addTeam(3, 403);
  addTeam(4, 403);
  pair(2, 3, 4);
  addJudge(1, 0, 1);  // regional tie with team 1
  addJudge(2);        // owes 12 rounds
  addJudge(3);        // owes 9
  addJudge(4);        // owes nothing more than it judged: left out
  addJudge(5, 401);   // same school as team 1
  addJudge(6);        // heard team 2 in round 1
  addJudge(7);        // placed in the round
  addJudge(8);
  t.TeamJudgePref(2, 8) = 6;
  t.JudgeCommitment(2, 1) = 10;
  t.JudgeCommitment(2, 2) = 2;
  t.JudgeCommitment(3, 1) = 9;
  t.JudgeCommitment(6, 1) = 3;
  // Round 1: judge 6 heard teams 2 and 1, judge 4 teams 4 and 3.
  pair(1, 2, 1);
  pair(1, 4, 3);
  t.BallotJudge(2, 1, 1) = t.BallotJudge(1, 1, 1) = 6;
  t.BallotJudge(4, 1, 1) = t.BallotJudge(3, 1, 1) = 4;
  t.BallotJudge(3, 2, 1) = t.BallotJudge(4, 2, 1) = 7;
  t.MaxTeam = 4;
  CountJudgeLoads(t);
  EXPECT_EQ(t.WorkTable(4, 6), 1);
  EXPECT_EQ(t.WorkTable(2, 5), 12);

  ListAvailableJudges(t, list, 1, 2, false);
  EXPECT_EQ(list.title, "3 JUDGES Available");
  EXPECT_EQ(captions(), (std::vector<std::string>{" 0/12 Judge 2", " 0/9 Judge 3", " 0/0 Judge 1"}));
  EXPECT_EQ(list.entries[2].colour, ListColour::Red);
  EXPECT_EQ(list.entries[0].colour, ListColour::Blue);
  EXPECT_EQ(t.SortList5[1].size(), 43u);

  ListAvailableJudges(t, list, 1, 2, true);
  EXPECT_EQ(list.entries.size(), 4u);  // judge 6 as well; judge 5 still not

  // Teams of one region: no regional tie.
  t.TeamSchool[2] = 403;
  t.SchoolRegion[3] = 1;
  ListAvailableJudges(t, list, 1, 2, false);
  for (const auto& e : list.entries) EXPECT_EQ(e.colour, ListColour::Blue) << e.caption;

  // Nothing happens without both teams.
  ListAvailableJudges(t, list, 1, 0, false);
  EXPECT_EQ(list.title, "3 JUDGES Available");
}

TEST_F(ManualLists, EveryJudgePlacedLeavesAnEmptyList) {
  addTeamsOwnSchools(1, 2);
  addJudge(1);
  pair(2, 1, 2);
  t.BallotJudge(1, 2, 1) = 1;
  ListAvailableJudges(t, list, 1, 2, false);
  EXPECT_EQ(list.title, "0 JUDGES Available");
  EXPECT_TRUE(list.entries.empty());
}

}  // namespace
}  // namespace kalv::test
