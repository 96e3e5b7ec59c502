/*
 * Exercises the checks that fill the manual pairing screen's boxes, with no screen involved. The
 * fixture clears the tables, and small helpers put a debate, a judge slot or the flight setting
 * into the tournament `t`. The checks read their choice from `t` and write numbers, names, reports
 * and beeps into the boxes `b`, which the tests compare. A check of the affirmative team can also
 * write back to `t`, loading that team's existing debate over the current choice.
 */
#include <functional>

#include "../scheduling/SchedulingFixture.h"
#include "pairing/ManualChecks.h"

namespace kalv::test {
namespace {

// Teams 1-6 of their own schools in division 1, rooms 1-3 and judges 1-4
// available in every round.
struct ManualChecks : SchedulingFixture {
  // Rows of number and name: 0 affirmative, 1 negative, 2 room, 3 to 5 the judge slots, so slot 2
  // is row 4.
  ManualBoxes b;

  // The case loops call this again between cases, so whatever a case changes must be put back
  // here. It leaves b alone, and the loops renew that themselves.
  void SetUp() override {
    SchedulingFixture::SetUp();
    for (auto* table : {&t.Opponent, &t.DebateSide, &t.DebateRoom}) table->fill(0);
    for (auto* table : {&t.TeamTeamBlock, &t.TeamJudgeBlock, &t.TeamJudgePref}) table->fill(0);
    t.BallotJudge.fill(0);
    t.StopScheduling.fill(0);
    t.FlipCoin.fill(0);
    t.JudgeSchool.fill(0);
    t.ListCursor = 0;
    addTeamsOwnSchools(1, 6);
    for (int n = 1; n <= 4; ++n) {
      t.RoomName[n] = "Room " + std::to_string(n);
      t.JudgeName[n] = "Judge " + std::to_string(n);
      for (int r = 1; r <= 9; ++r) {
        t.RoomPrelimAvailability(n, r) = 1;
        t.PrelimAvailability(n, r) = 1;
      }
    }
    t.WorkTable.fill(0);
    // With one judge per debate slot 1 is also the last slot, so a single judge check can already
    // report OK.
    t.PrelimJudges = 1;
    // Round 5 leaves rounds on both sides, for the warnings about earlier and about future
    // meetings.
    t.CurrentRound = 5;
  }
  void debate(int aff, int neg) {
    t.SelectedAff = static_cast<Int>(aff);
    t.SelectedNeg = static_cast<Int>(neg);
  }
  // The checks as they run once the negative team is taken in.
  void teamChecks() {
    // A cursor of 1 is keep mode. Without it CheckAffTeam would replace the chosen negative team
    // with the affirmative team's opponent of the round, and the pair under test would be lost.
    t.ListCursor = 1;
    CheckAffTeam(t, b);
    CheckNegTeam(t, b);
    CheckTeamPair(t, b);
    t.ListCursor = 0;
  }
  void judge(int slot, int j) {
    SelectedJudge(t, slot) = static_cast<Int>(j);
    // CheckPanelJudge takes no slot argument; ModeCode tells it which of the selected judges to
    // check.
    t.ModeCode = static_cast<Int>(slot);
    CheckPanelJudge(t, b);
  }
  // The setting is the tenth character of the line, hence nine blanks before the 1.
  void flighted() { t.TournLines[9] = std::string(9, ' ') + "1"; }
};

TEST_F(ManualChecks, AffCheckLoadsTheTeamsDebate) {
  // Two judges leave row 5 out of the load, so the 9 put there below must survive.
  t.PrelimJudges = 2;
  pair(5, 1, 2);
  t.DebateRoom(1, 5) = t.DebateRoom(2, 5) = 3;
  t.BallotJudge(1, 5, 1) = 4;
  t.BallotJudge(1, 5, 2) = 2;
  // School numbers start at 401 for entry 1 of the name table, so 403 reads SchoolName[3].
  t.JudgeSchool[4] = 403;
  t.SchoolName[3] = "Central";
  b.number[5] = "9";
  // Team 6 and room 1 are deliberately wrong: the load must replace them with team 2 and room 3.
  debate(1, 6);
  t.CurrentRoom = 1;
  CheckAffTeam(t, b);
  EXPECT_EQ(t.SelectedNeg, 2);
  EXPECT_EQ(t.CurrentRoom, 3);
  EXPECT_EQ(t.SelectedJudge1, 4);
  EXPECT_EQ(t.SelectedJudge2, 2);
  EXPECT_EQ(b.number, (std::array<std::string, 6>{"1", "2", "3", "4", "2", "9"}));  // row 5 only with three judges
  EXPECT_EQ(b.name[3], "Judge 4 (Central)");
  EXPECT_EQ(b.team.text, "");

  // The other team deleted since (team 1 still names it, its debate not
  // held): there is no debate to load, nor its room and judges.
  t.TeamName[2] = "";
  t.Opponent(2, 5) = t.DebateSide(2, 5) = t.DebateRoom(2, 5) = 0;
  t.BallotJudge(2, 5, 1) = t.BallotJudge(2, 5, 2) = 0;
  // Room 3 and judges 4 and 2 are still selected in t from the first check, so the zeros expected
  // below show that the check clears them.
  b = ManualBoxes{};
  debate(1, 6);
  CheckAffTeam(t, b);
  EXPECT_EQ(t.SelectedNeg, 0);
  EXPECT_EQ(t.CurrentRoom, 0);
  EXPECT_EQ(t.SelectedJudge1, 0);
  EXPECT_EQ(t.SelectedJudge2, 0);
  EXPECT_EQ(b.number, (std::array<std::string, 6>{"1", "", "", "", "", ""}));
  t.TeamName[2] = "Team 2";
  pair(5, 1, 2);

  // Keep mode: nothing is loaded or cleared.
  t.ListCursor = 1;
  // Team 3 has no debate in round 5, so the 2 expected below can only be the choice itself.
  debate(3, 2);
  CheckAffTeam(t, b);
  EXPECT_EQ(t.SelectedNeg, 2);
  EXPECT_EQ(b.number[0], "3");
  t.ListCursor = 0;
}

// The text holds one warning, the last one found, while beeps add up. The beep count therefore
// shows warnings whose text was replaced.
TEST_F(ManualChecks, TeamWarnings) {
  struct Case {
    const char* what;
    int round;
    std::function<void(Tournament&)> setUp;
    std::string report;
    int beeps;
  } cases[] = {
      {"nothing", 4, [](Tournament&) {}, "OK", 0},
      {"side switch and side problem, the last shown", 4,
       [](Tournament& t) {
         // Team 1 is chosen as affirmative but stands as negative in round 4, which is the switch.
         // It was also affirmative in round 3, which is the side problem.
         t.DebateSide(1, 4) = 2;
         t.DebateSide(1, 3) = 1;
       },
       "  SIDE PROBLEM: Team 1 was affirmative last round and this is an even numbered round.  ", 2},
      {"no side warnings in an odd round", 5, [](Tournament& t) { t.DebateSide(2, 4) = 2; }, "OK", 0},
      {"no side warnings when the division flips", 4,
       [](Tournament& t) {
         // Team 2 would be negative in rounds 3 and 4 running, yet the flip set for division 1
         // silences the side warnings.
         t.FlipCoin[1] = 1;
         t.DebateSide(2, 3) = 2;
       },
       "OK", 0},
      {"stopped negative paired elsewhere shows only the stop", 5,
       [](Tournament& t) {
         // Either entry alone gives a warning; together the stop hides the other meeting.
         t.Opponent(2, 5) = 3;
         t.StopScheduling[2] = 1;
       },
       "  Team 2 has its 'STOP SCHEDULING' box checked in the team entry screen.  ", 1},
      {"negative paired elsewhere", 5, [](Tournament& t) { t.Opponent(2, 5) = 3; },
       "  Team 2 is already scheduled to meet Team 3.  ", 0},
      {"negative naming a contestant deleted since", 5,
       [](Tournament& t) {
         // Team 3's blank name ends the pairing here, where no result is entered for it.
         t.Opponent(2, 5) = 3;
         t.TeamName[3] = "";
       },
       "OK", 0},
      {"same school", 5, [](Tournament& t) { t.TeamSchool[2] = 401; }, "  TEAMS ARE FROM THE SAME SCHOOL.  ", 2},
      {"no school is no school", 5, [](Tournament& t) { t.TeamSchool[1] = t.TeamSchool[2] = 0; }, "OK", 0},
      {"met before", 5,
       [](Tournament& t) {
         // Of two earlier meetings the report names the first, round 2, and beeps once.
         t.Opponent(1, 2) = 2;
         t.Opponent(1, 3) = 2;
       },
       "  MET BEFORE: These two teams have already met in round 2.  ", 1},
      {"meet later", 5, [](Tournament& t) { t.Opponent(1, 7) = 2; },
       "  PROBLEM: These two teams are scheduled to meet in (future) round 7.  ", 1},
      {"blocked", 5, [](Tournament& t) { t.TeamTeamBlock(1, 2) = 1; },
       "  TEAM BLOCK: You have instructed KALV that these two teams are not to meet.  ", 1},
  };
  for (const Case& c : cases) {
    SetUp();
    b = ManualBoxes{};
    // Must follow SetUp, which puts the round back to 5.
    t.CurrentRound = static_cast<Int>(c.round);
    c.setUp(t);
    debate(1, 2);
    teamChecks();
    EXPECT_EQ(Trim(b.team.text), Trim(c.report)) << c.what;
    EXPECT_EQ(b.team.green, c.report == "OK") << c.what;
    EXPECT_EQ(b.beeps, c.beeps) << c.what;
  }
}

TEST_F(ManualChecks, RoomUseCountsOtherDebates) {
  pair(5, 3, 4);
  pair(5, 5, 6);
  // Both teams of the debate carry the room, but it counts as one use, not two.
  t.DebateRoom(3, 5) = t.DebateRoom(4, 5) = 1;
  debate(1, 2);
  t.CurrentRoom = 1;
  CheckDebateRoom(t, b);
  EXPECT_EQ(b.room.text, "Room 1 is already used in this round.  ");
  EXPECT_EQ(b.beeps, 0);
  EXPECT_EQ(b.name[2], "Room 1");

  // With flights one other debate may share the room; the second one, added below, brings the
  // warning back.
  flighted();
  CheckDebateRoom(t, b);
  EXPECT_EQ(b.room.text, "OK");
  EXPECT_TRUE(b.room.green);
  t.DebateRoom(5, 5) = 1;
  CheckDebateRoom(t, b);
  EXPECT_EQ(b.room.text, "Room 1 is already used 2 times in this round.  ");

  // Column 3 of the work table holds the team a room is reserved for. Team 3 is not in this
  // debate, so the reservation counts against it, and its text is the one shown although the room
  // is also in use and unavailable.
  t.WorkTable(1, 3) = 3;
  t.RoomPrelimAvailability(1, 5) = 0;
  CheckDebateRoom(t, b);
  EXPECT_EQ(b.room.text, "Room 1 is reserved for a team with room priority  ");
  EXPECT_EQ(b.beeps, 2);
}

// Of the preference values tried, 6 is a strike and 5 is not. As with teams, a later warning
// replaces an earlier one.
TEST_F(ManualChecks, JudgeWarnings) {
  struct Case {
    const char* what;
    std::function<void(Tournament&)> setUp;
    std::string report;
  } cases[] = {
      {"nothing", [](Tournament&) {}, "OK"},
      {"heard before", [](Tournament& t) { t.BallotJudge(2, 3, 1) = 1; },
       "  Judge Judge 1 has already heard one of the teams before.    "},
      {"heard later", [](Tournament& t) { t.BallotJudge(1, 8, 1) = 1; },
       "  Judge Judge 1 will hear one of the teams in a future round which is already scheduled.    "},
      {"struck", [](Tournament& t) { t.TeamJudgePref(2, 1) = 6; },
       "  Judge Judge 1 is struck by one of these teams.    "},
      {"other preferences are no strike", [](Tournament& t) { t.TeamJudgePref(2, 1) = 5; }, "OK"},
      {"same school", [](Tournament& t) { t.JudgeSchool[1] = 402; },
       "  Judge Judge 1 is from the SAME SCHOOL as one of the teams.    "},
      {"no school is no school",
       [](Tournament& t) {
         // Judge and team 2 now share the number 0, which must not pass for a common school.
         t.JudgeSchool[1] = 0;
         t.TeamSchool[2] = 0;
       },
       "OK"},
      {"unavailable and blocked, the last shown",
       [](Tournament& t) {
         t.PrelimAvailability(1, 5) = 0;
         t.TeamJudgeBlock(1, 1) = 1;
       },
       "  Judge Judge 1 is blocked against one of these teams.    "},
  };
  for (const Case& c : cases) {
    SetUp();
    b = ManualBoxes{};
    c.setUp(t);
    debate(1, 2);
    judge(1, 1);
    EXPECT_EQ(b.judge.text, c.report) << c.what;
    EXPECT_EQ(b.judge.green, c.report == "OK") << c.what;
  }
}

TEST_F(ManualChecks, JudgeReportIsOkOnlyAfterTheLastSlot) {
  t.PrelimJudges = 2;
  debate(1, 2);
  judge(1, 1);
  EXPECT_EQ(b.judge.text, "");
  judge(2, 2);
  EXPECT_EQ(b.judge.text, "OK");
  EXPECT_EQ(b.name[4], "Judge 2");

  // Slot 2 still holds judge 2, so a repeat is found even when the earlier slot is the one
  // checked.
  judge(1, 2);
  EXPECT_EQ(b.judge.text, "    A judge has been repeated.  ");
}

TEST_F(ManualChecks, JudgeUseCountsOtherDebates) {
  pair(5, 3, 4);
  // Judge 1 sits in slot 2 of team 3's debate, and the use is found although debates here have one
  // judge.
  t.BallotJudge(3, 5, 2) = 1;
  debate(1, 2);
  judge(1, 1);
  EXPECT_EQ(b.judge.text, "  Judge 1 is already used in this round.    ");
  EXPECT_EQ(b.beeps, 0);
}

}  // namespace
}  // namespace kalv::test
