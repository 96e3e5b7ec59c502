// The round scheduler's Proceed for small divisions and round robins.

#include "SmallDivFixture.h"
#include "pairing/RoundScheduler.h"
#include "pairing/SmallDivisions.h"

namespace kalv::test {

namespace {

// Each test fills the tables, sets the scripted dialog answers and then calls proceed; the results
// are read back from t and from dialogs. Division 1 and round 1 are selected here, so a test only
// has to add its teams to division 1.
struct Wiring : SmallDivFixture {
  SchedulerVariant variant;
  void SetUp() override {
    SmallDivFixture::SetUp();
    t.CurrentDivision = 1;
    t.CurrentRound = 1;
  }
  // Runs the dispatcher with one menu choice. The callback answers true whatever text it gets, so
  // a test controls the outcome through its tables, the erase flag and dialogs alone.
  DispatchOutcome proceed(int type, bool erase = false) {
    SchedulerChoice c;
    c.type = type;
    c.erase = erase;
    return DispatchScheduling(t, dialogs, variant, c, [](const std::string&) { return true; });
  }
};

TEST_F(Wiring, SmallDivisionAsksBeforeReplacingASchedule) {
  dialogs.messagesAllowed = 1;
  setPlan(1, "PPPPLL");
  for (int team = 1; team <= 8; ++team) addTeam(team);
  // The old schedule is a single debate in round 5. Round 1 stays empty on purpose: finding the
  // schedule must not depend on round 1, and a zero for team 3 there shows that a refused run
  // placed nothing.
  t.Opponent(1, 5) = 2;
  t.Opponent(2, 5) = 1;
  // Leave: refused, nothing changed.
  DispatchOutcome o = proceed(kSmallDivision);
  EXPECT_EQ(o.kind, DispatchOutcome::StayOpen);
  EXPECT_EQ(dialogs.lastText(), kExistingScheduleRefusal);
  EXPECT_EQ(t.Opponent(3, 1), 0);
  // Erase and No: the main menu, nothing changed.
  dialogs.yesNo = {false};
  EXPECT_EQ(proceed(kSmallDivision, true).kind, DispatchOutcome::MainMenu);
  EXPECT_EQ(dialogs.lastText(), kExistingScheduleQuestion);
  EXPECT_EQ(t.Opponent(1, 5), 2);
  EXPECT_EQ(t.Opponent(3, 1), 0);
  // Erase and Yes: replaced.
  dialogs.yesNo = {true};
  EXPECT_EQ(proceed(kSmallDivision, true).kind, DispatchOutcome::MainMenu);
  // Round 5 has to be emptied as well as round 1 filled; a run that only wrote its own pairings
  // over the old ones would leave team 2 here.
  EXPECT_EQ(t.Opponent(1, 5), 0);
  for (int team = 1; team <= 8; ++team) EXPECT_GT(t.Opponent(team, 1), 0);
  EXPECT_EQ(t.PlacementMode, 35);
}

TEST_F(Wiring, SixNumberedTeamsTakeTheSixTeamSchedule) {
  for (int team = 1; team <= 6; ++team) addTeam(team);
  EXPECT_EQ(proceed(kSmallDivision).kind, DispatchOutcome::MainMenu);
  for (int team = 1; team <= 6; ++team) EXPECT_EQ(opponents(team, 1, 9).size(), 5u);  // rounds 1-5, plan or not
}

TEST_F(Wiring, NineTeamRoundRobinWithRoomsAndJudges) {
  setFormat('C');
  for (int team = 1; team <= 9; ++team) addTeam(team, 1, 400 + team, team <= 4 ? 1 : 2);
  for (int room = 1; room <= 5; ++room) addRoom(room);
  // Nine teams make at most four debates a round, so five rooms and eight judge places are enough
  // and 40 judges leave ample choice.
  for (int judge = 1; judge <= 40; ++judge) addJudge(judge, 0);
  dialogs.yesNo = {true};  // the round robin's own question
  EXPECT_EQ(proceed(kRoundRobin).kind, DispatchOutcome::MainMenu);
  EXPECT_EQ(t.ThroughRound, 7);
  std::vector<int> teams{1, 2, 3, 4, 5, 6, 7, 8, 9};
  for (int r = 1; r <= 9; ++r) expectConsistentRound(teams, r);
  for (int team : teams)
    for (int r = 1; r <= 7; ++r)
      if (t.Opponent(team, r) > 0) {
        EXPECT_GT(t.DebateRoom(team, r), 0) << team << "/" << r;
        EXPECT_GT(t.BallotJudge(team, r, 1), 0) << team << "/" << r;  // every team here is rated 1 or 2
        EXPECT_GT(t.BallotJudge(team, r, 2), 0) << team << "/" << r;
      }
  // Every record is saved, used or not.
  EXPECT_EQ(ValInt(prelimRecord(3).substr(0, 3)), t.Opponent(3, 1));
  EXPECT_NE(prelimRecord(300), Spaces(550));  // an unused record is written too
}

// Too few judges for the panels of two: the debates left short are named,
// round by round, in one message once the schedule is saved.
TEST_F(Wiring, RoundRobinNamesThePanelsLeftShort) {
  dialogs.messagesAllowed = 1;
  setFormat('C');
  for (int team = 1; team <= 9; ++team) addTeam(team, 1, 400 + team, team <= 4 ? 1 : 2);
  for (int room = 1; room <= 5; ++room) addRoom(room);
  // Four debates with two judges each would need eight, so five judges cannot fill a full round.
  for (int judge = 1; judge <= 5; ++judge) addJudge(judge, 0);
  dialogs.yesNo = {true};  // the round robin's own question
  EXPECT_EQ(proceed(kRoundRobin).kind, DispatchOutcome::MainMenu);
  std::string lines;
  for (int r = 1; r <= 7; ++r)
    for (int a = 1; a <= 9; ++a) {
      const int n = t.Opponent(a, r);
      // Counting from side 1 names each debate once, with the side 1 team first. The text is
      // compared whole, so the loops must also follow the message's order: by round, then by that
      // team's number.
      if (t.DebateSide(a, r) != 1 || n <= 0) continue;
      const int judges = (t.BallotJudge(a, r, 1) != 0) + (t.BallotJudge(a, r, 2) != 0);
      if (judges < 2)
        lines += "\nRound " + std::to_string(r) + " (" + Trim(t.TeamCode[a]) + " v " + Trim(t.TeamCode[n]) +
                 "): " + std::to_string(judges) + (judges == 1 ? " judge" : " judges");
    }
  ASSERT_FALSE(lines.empty());
  // The round robin's question is recorded along with the closing message, which makes two.
  ASSERT_EQ(dialogs.messages.size(), 2u);
  EXPECT_EQ(dialogs.lastText(),
            "Automatic placement left these debates with fewer than 2 judges; please place the rest by hand:" + lines);
}

TEST_F(Wiring, RefusedRoundRobinPlacesNothing) {
  dialogs.messagesAllowed = 1;
  setFormat('C');
  for (int team = 1; team <= 8; ++team) addTeam(team);
  // With a room available, the zeros below come from the refusal and not from a lack of rooms.
  addRoom(1);
  EXPECT_EQ(proceed(kRoundRobin).kind, DispatchOutcome::MainMenu);
  EXPECT_EQ(dialogs.lastText(), kNotNineTeams);
  for (int team = 1; team <= 8; ++team) EXPECT_EQ(t.DebateRoom(team, 1), 0);
}

TEST_F(Wiring, QuadFormatGetsRoomsAndNoJudges) {
  setFormat('U');
  // Ratings run in blocks of seven: teams 1-7 get 1, teams 8-14 get 2, and teams 22-28 get 4.
  for (int team = 1; team <= 28; ++team) addTeam(team, 1, 0, 1 + (team - 1) / 7);
  // Six debates for each of 28 teams make 84 in all, or 12 a round over seven rounds, so there is
  // no spare room.
  for (int room = 1; room <= 12; ++room) addRoom(room);
  for (int judge = 1; judge <= 20; ++judge) addJudge(judge);
  EXPECT_EQ(proceed(kRoundRobin).kind, DispatchOutcome::MainMenu);
  for (int team = 1; team <= 28; ++team) {
    EXPECT_EQ(opponents(team, 1, 9).size(), 6u);
    for (int r = 1; r <= 7; ++r) {
      if (t.Opponent(team, r) > 0) EXPECT_GT(t.DebateRoom(team, r), 0);
      // Judges were added above, so a zero here shows that this format skips judge placement even
      // when judges are there to place.
      EXPECT_EQ(t.BallotJudge(team, r, 1), 0);
    }
  }
}

}  // namespace
}  // namespace kalv::test
