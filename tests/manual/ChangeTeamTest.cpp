#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QMouseEvent>
#include <QPointer>
#include <QTest>
#include <algorithm>
#include <functional>

#include "../scheduling/SchedulingFixture.h"
#include "PlacementInvariants.h"
#include "ScreenDriver.h"
#include "pairing/ChangeTeam.h"
#include "pairing/screens/frm5ChangeTeam.h"

namespace kalv::test {
namespace {

// Round r of division 1: 1-2 in room 1, 3-4 in room 2, 5-6 in room 3, 7-8
// in room 4 (affirmative first), team 9 holds the bye.
struct ChangeTeam : SchedulingFixture {
  ChangeTeamList list;

  void SetUp() override {
    SchedulingFixture::SetUp();
    addTeamsOwnSchools(1, 9);
    for (int room = 1; room <= 4; ++room) t.RoomName[room] = "Room " + std::to_string(room);
    t.WorkTable.fill(0);
    setRound(3);
  }
  void setRound(int r) {
    t.CurrentRound = static_cast<Int>(r);
    for (int k = 0; k < 4; ++k) {
      pair(r, 2 * k + 1, 2 * k + 2);
      t.DebateRoom(2 * k + 1, r) = t.DebateRoom(2 * k + 2, r) = static_cast<Int>(k + 1);
    }
    t.RoundOutcome(9, r) = 1;
  }
  void record(int team, int wins, int losses) {
    t.WorkTable(team, 5) = static_cast<Int>(wins);
    t.WorkTable(team, 6) = static_cast<Int>(losses);
  }
  void ballot(int team, int judge) {
    const int r = t.CurrentRound;
    t.BallotJudge(team, r, 1) = static_cast<Int>(judge);
    t.BallotDecision(team, r, 1) = 1;
    t.Speaker1Points(team, r, 1) = 27.5f;
  }
  bool ballotsCleared(int team) const {
    const int r = t.CurrentRound;
    for (int slot = 1; slot <= 3; ++slot)
      if (t.BallotJudge(team, r, slot) != 0 || t.BallotDecision(team, r, slot) != 0 ||
          t.Speaker1Points(team, r, slot) != 0)
        return false;
    return true;
  }
  void select(int aff, int neg) {
    t.SelectedAff = static_cast<Int>(aff);
    t.SelectedNeg = static_cast<Int>(neg);
  }
  std::vector<int> listed() const { return list.teams; }
  int opp(int team) const { return t.Opponent(team, t.CurrentRound); }
  int room(int team) const { return t.DebateRoom(team, t.CurrentRound); }
};

TEST_F(ChangeTeam, SelectionShowsTheTeamAndTheButtonsThatApply) {
  record(1, 2, 0);
  record(4, 1, 1);
  record(9, 0, 2);
  struct Case {
    int aff, neg;
    const char* caption;
    const char* line;
    bool reverse, bye;
  } cases[] = {
      {1, 0, "You have selected the following contestant now on the Affirmative: ", "2-0 Team 1 in Room 1", true,
       false},
      {0, 4, "You have selected the following contestant now on the Negative: ", "1-1 Team 4 in Room 2", true, false},
      {9, 0, "You have selected the following contestant now receiving a BYE: ", "0-2 Team 9", false, true},
  };
  for (const Case& c : cases) {
    select(c.aff, c.neg);
    ChangeTeamSelection s = DescribeChangeSelection(t);
    EXPECT_EQ(s.caption, c.caption);
    EXPECT_EQ(s.line, c.line);
    EXPECT_EQ(s.reverseSides, c.reverse);
    EXPECT_EQ(s.otherSide, c.reverse);
    EXPECT_EQ(s.bye, c.bye);
  }

  // Round 1: no record before it; the list shows none.
  t.WorkTable.fill(0);
  setRound(1);
  select(1, 0);
  EXPECT_EQ(DescribeChangeSelection(t).line, "0-0 Team 1 in Room 1");
  ListSwitchOpponents(t, list);
  EXPECT_EQ(list.lines.at(0), " Team 4 in Room 2");
}

TEST_F(ChangeTeam, ReversingSidesAsksOnlyInEvenRounds) {
  storeAll();
  select(0, 2);
  ASSERT_TRUE(ReverseDebateSides(t, dialogs));
  EXPECT_TRUE(dialogs.messages.empty());
  EXPECT_EQ(t.DebateSide(1, 3), 2);
  EXPECT_EQ(t.DebateSide(2, 3), 1);
  EXPECT_EQ(opp(1), 2);
  EXPECT_EQ(room(1), 1);
  EXPECT_TRUE(allStored());

  setRound(4);
  select(3, 0);
  dialogs.yesNo = {false};
  EXPECT_FALSE(ReverseDebateSides(t, dialogs));
  EXPECT_EQ(dialogs.lastText(),
            "This is an even numbered round; if you reverse sides in this debate, both teams will likely be uneven on "
            "sides. Are you sure you wish to proceed?");
  EXPECT_EQ(t.DebateSide(3, 4), 1);
  dialogs.yesNo = {true};
  EXPECT_TRUE(ReverseDebateSides(t, dialogs));
  EXPECT_EQ(t.DebateSide(3, 4), 2);
  EXPECT_EQ(t.DebateSide(4, 4), 1);
}

// A debate's flight is read from its first-listed team, where the placements
// keep it: reversed, the debate keeps its flight, now on the other team.
TEST_F(ChangeTeam, ReversedSidesKeepTheDebatesFlight) {
  t.DebateFlight(1, 3) = 2;  // flight B, on the first-listed team alone
  storeAll();
  select(1, 0);
  ASSERT_TRUE(ReverseDebateSides(t, dialogs));
  EXPECT_EQ(t.DebateSide(2, 3), 1);
  EXPECT_EQ(t.DebateFlight(2, 3), 2);
  EXPECT_EQ(t.DebateFlight(1, 3), 2);
  EXPECT_TRUE(allStored());
}

TEST_F(ChangeTeam, SwitchListHoldsTheOtherSideWithoutConflicts) {
  record(6, 3, 0);
  record(4, 1, 2);
  select(1, 0);  // 1 (Aff) against 2: negatives are offered
  ListSwitchOpponents(t, list);
  EXPECT_EQ(list.mode, 3);
  EXPECT_EQ(listed(), (std::vector<int>{6, 4, 8}));  // most wins first, then by name
  EXPECT_EQ(list.lines[0], " 3-0 Team 6 in Room 3");

  t.TeamSchool[4] = t.TeamSchool[1];  // 1 would meet its own school
  pair(1, 2, 5);                      // 2 would meet 5 again
  t.TeamTeamBlock(8, 1) = 1;          // 1 blocked against 8
  ListSwitchOpponents(t, list);
  EXPECT_TRUE(listed().empty());

  // No school is no conflict.
  t.TeamSchool[1] = t.TeamSchool[4] = 0;
  ListSwitchOpponents(t, list);
  EXPECT_EQ(listed(), (std::vector<int>{4}));

  select(0, 4);  // a negative selected: the affirmatives are offered
  ListSwitchOpponents(t, list);
  EXPECT_EQ(listed(), (std::vector<int>{1, 5, 7}));
}

TEST_F(ChangeTeam, SwitchTradesOpponentsAndRooms) {
  struct Case {
    std::vector<int> priority;  // teams that keep their room
    int roomAE, roomFD;         // a=1, d=2, f=3, e=4; rooms 1 (a, d) and 2 (f, e)
  } cases[] = {
      {{}, 2, 1}, {{1}, 1, 2}, {{3}, 1, 2}, {{1, 4}, 2, 1}, {{2}, 2, 1},
  };
  for (const Case& c : cases) {
    SetUp();
    t.RoomPriority.fill(0);
    for (int team : c.priority) t.RoomPriority[team] = 1;
    for (int team : {1, 2, 3, 4, 5}) ballot(team, 10 + team);
    // Flighted: each debate's flight, held on its first-listed team, goes with its room.
    t.DebateFlight(1, 3) = 1;
    t.DebateFlight(3, 3) = 2;
    storeAll();
    select(1, 0);
    ListSwitchOpponents(t, list);
    ASSERT_EQ(listed().front(), 4);
    dialogs.yesNo = {true};
    ASSERT_TRUE(ApplyChangeLine(t, dialogs, list, 0));
    EXPECT_EQ(
        dialogs.lastText(),
        "If you proceed, Team 1 (Aff) will debate Team 4 (Neg) and Team 3 (Aff) will debate Team 2 (Neg). Are you "
        "certain that this what you wish to do? ");
    EXPECT_EQ(opp(1), 4);
    EXPECT_EQ(opp(4), 1);
    EXPECT_EQ(opp(3), 2);
    EXPECT_EQ(opp(2), 3);
    EXPECT_EQ(t.DebateSide(1, 3), 1);
    EXPECT_EQ(t.DebateSide(2, 3), 2);
    EXPECT_EQ(room(1), c.roomAE);
    EXPECT_EQ(room(4), c.roomAE);
    EXPECT_EQ(room(3), c.roomFD);
    EXPECT_EQ(room(2), c.roomFD);
    for (int team : {1, 4}) EXPECT_EQ(t.DebateFlight(team, 3), c.roomAE) << "the flight of room " << c.roomAE;
    for (int team : {3, 2}) EXPECT_EQ(t.DebateFlight(team, 3), c.roomFD) << "the flight of room " << c.roomFD;
    for (int team : {1, 2, 3, 4}) EXPECT_TRUE(ballotsCleared(team)) << team;
    EXPECT_FALSE(ballotsCleared(5));
    EXPECT_TRUE(allStored());
  }
}

TEST_F(ChangeTeam, SwitchAnsweredNoChangesNothing) {
  select(0, 2);
  ListSwitchOpponents(t, list);
  ASSERT_FALSE(listed().empty());
  dialogs.yesNo = {false};
  EXPECT_FALSE(ApplyChangeLine(t, dialogs, list, 0));
  EXPECT_EQ(dialogs.lastText().rfind("If you proceed, Team 2 (Neg) will debate Team 3 (Aff) and Team 4 (Neg) will "
                                     "debate Team 1 (Aff).",
                                     0),
            0u);
  EXPECT_EQ(opp(1), 2);
  EXPECT_FALSE(ApplyChangeLine(t, dialogs, list, 70));  // a line without a candidate
}

TEST_F(ChangeTeam, ByeCandidatesStandOnTheWantedSide) {
  // Odd round, next round not paired: affirmatives only.
  select(9, 0);
  ListByeCandidatesOdd(t, list);
  EXPECT_EQ(list.mode, 1);
  EXPECT_EQ(listed(), (std::vector<int>{1, 3, 5, 7}));
  EXPECT_EQ(list.lines[0], " 0-0 Team 1");  // no room

  t.RoundOutcome(3, 6) = 2;  // a later forfeit
  pair(1, 9, 5);             // 5 met the bye team
  pair(2, 9, 8);             // 7's opponent met the bye team
  t.DebateSide(9, 4) = 1;    // affirmative next round: negatives wanted
  ListByeCandidatesOdd(t, list);
  EXPECT_EQ(listed(), (std::vector<int>{2, 4}));  // 6's opponent and 8 itself met the bye team

  // Even round: the side after the bye team's side in the round before.
  t.DebateSide(9, 4) = 0;
  setRound(4);
  ListByeCandidates(t, list);
  EXPECT_EQ(list.caption, " Contestants not yet receiving any byes who could switch with the team above: ");
  EXPECT_EQ(listed(), (std::vector<int>{1, 5}));  // 3 forfeits later, 7's opponent met the bye team
  t.DebateSide(9, 3) = 1;
  ListByeCandidates(t, list);
  EXPECT_EQ(listed(), (std::vector<int>{2, 4, 8}));
}

// The bye team takes the candidate's place against the candidate's
// opponent: that opponent must be of another school (no school is never a
// conflict), not blocked against it and not met before, in odd and even
// rounds alike. Team 3's opponent is team 4.
TEST_F(ChangeTeam, TheByeTeamIsCheckedAgainstTheOpponentItWouldMeet) {
  struct Case {
    const char* what;
    std::function<void()> conflict;
    bool offered;
  };
  const Case cases[] = {
      {"the opponent is of the bye team's school", [&] { t.TeamSchool[4] = t.TeamSchool[9]; }, false},
      {"neither has a school", [&] { t.TeamSchool[4] = t.TeamSchool[9] = 0; }, true},
      {"the opponent is blocked against the bye team", [&] { t.TeamTeamBlock(4, 9) = 1; }, false},
      {"the opponent met the bye team before", [&] { pair(1, 4, 9); }, false},
  };
  for (int round : {3, 4}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.what) + ", round " + std::to_string(round));
      setRound(round);
      t.TeamSchool[4] = 404;
      t.TeamSchool[9] = 409;
      t.TeamTeamBlock(4, 9) = 0;
      t.Opponent(4, 1) = t.Opponent(9, 1) = 0;
      c.conflict();
      select(9, 0);
      ListByeCandidates(t, list);
      const std::vector<int> teams = listed();
      EXPECT_EQ(std::find(teams.begin(), teams.end(), 3) != teams.end(), c.offered);
      EXPECT_NE(std::find(teams.begin(), teams.end(), 5), teams.end());
    }
  }
}

// Team 4 deleted since, Team 3 still naming it: Team 3 holds no debate to
// trade or to hand the bye into, and none of its own to change. No change
// makes a team meet the deleted number.
TEST_F(ChangeTeam, NoChangeMeetsAContestantDeletedSince) {
  t.TeamName[4] = "";
  t.Opponent(4, 3) = t.DebateSide(4, 3) = t.DebateRoom(4, 3) = 0;
  select(0, 2);  // the affirmatives are offered: 3's is no debate
  ListSwitchOpponents(t, list);
  EXPECT_EQ(listed(), (std::vector<int>{5, 7}));
  select(9, 0);  // the bye team
  ListByeCandidatesOdd(t, list);
  EXPECT_EQ(listed(), (std::vector<int>{1, 5, 7}));
  select(3, 0);  // Team 3 itself: no debate to switch or reverse
  ListSwitchOpponents(t, list);
  EXPECT_TRUE(listed().empty());
  EXPECT_FALSE(ReverseDebateSides(t, dialogs));
  EXPECT_EQ(t.DebateSide(3, 3), 1);
  for (int team = 1; team <= 9; ++team)
    if (team != 3) EXPECT_NE(opp(team), 4) << team;
}

TEST_F(ChangeTeam, ByeMovesToTheChosenTeam) {
  for (int team : {3, 4, 9}) ballot(team, 20);
  t.DebateFlight(3, 3) = 2;  // held on the first-listed team; the bye team takes it with the room
  storeAll();
  select(9, 0);
  ListByeCandidates(t, list);
  ASSERT_EQ(listed()[1], 3);
  dialogs.yesNo = {true};
  ASSERT_TRUE(ApplyChangeLine(t, dialogs, list, 1));
  EXPECT_EQ(
      dialogs.lastText(),
      "If you proceed, Team 9 will debate Team 4 and Team 3 will receive a bye. Are you certain that this what you "
      "wish to do? ");
  EXPECT_EQ(t.RoundOutcome(3, 3), 1);
  EXPECT_EQ(opp(3), 0);
  EXPECT_EQ(t.DebateSide(3, 3), 0);
  EXPECT_EQ(room(3), 0);
  EXPECT_EQ(t.RoundOutcome(9, 3), 0);
  EXPECT_EQ(opp(9), 4);
  EXPECT_EQ(opp(4), 9);
  EXPECT_EQ(t.DebateSide(9, 3), 1);
  EXPECT_EQ(room(9), 2);
  EXPECT_EQ(t.DebateFlight(9, 3), 2);
  EXPECT_EQ(t.DebateFlight(3, 3), 0);
  const auto problems = CheckDebatesAlike(t, 3);
  EXPECT_TRUE(problems.empty()) << PlacementProblemText(problems);
  for (int team : {3, 4, 9}) EXPECT_TRUE(ballotsCleared(team)) << team;
  EXPECT_TRUE(allStored());
}

TEST(ChangeTeamReturn, EveryDisplayHasItsCode) {
  EXPECT_EQ(ChangeTeamReturnScreen(20), "frm5Display");
  EXPECT_EQ(ChangeTeamReturnScreen(93), "frm5Display1");
  EXPECT_EQ(ChangeTeamReturnScreen(1001), "frm5Display2");
  EXPECT_EQ(ChangeTeamReturnScreen(23), "frm5Display3");
  EXPECT_EQ(ChangeTeamReturnScreen(1093), "frm5Display9");
  EXPECT_EQ(ChangeTeamReturnScreen(0), "");
  EXPECT_EQ(ChangeTeamReturnScreen(55), "");
}

struct ChangeTeamScreen : ChangeTeam {
  Session session{t, dialogs, nullptr};
};

TEST_F(ChangeTeamScreen, ByeTeamMovesTheByeAndReturns) {
  storeAll();
  select(9, 0);
  t.CallerCode = 1093;
  t.ScreenOpen = 1;
  QPointer<frm5ChangeTeam> s(new frm5ChangeTeam(session));
  EXPECT_EQ(s->windowTitle(), "Change the Teams");
  EXPECT_EQ(child<QLabel>(s, "labName")->text(), "0-0 Team 9");
  EXPECT_TRUE(child<QAbstractButton>(s, "cmdReverseSides")->isHidden());
  EXPECT_TRUE(child<QAbstractButton>(s, "cmdOtherSide")->isHidden());
  EXPECT_FALSE(child<QAbstractButton>(s, "cmdBye")->isHidden());
  EXPECT_TRUE(child<QGroupBox>(s, "frmContestants")->isHidden());

  child<QAbstractButton>(s, "cmdBye")->click();
  EXPECT_EQ(child<QLabel>(s, "labContestant0")->text(), " 0-0 Team 1");
  QLabel* line = child<QLabel>(s, "labContestant1");
  EXPECT_EQ(line->text(), " 0-0 Team 3");
  dialogs.yesNo = {false};
  QTest::mouseClick(line, Qt::LeftButton);  // nothing changes
  EXPECT_EQ(opp(4), 3);
  EXPECT_EQ(t.ScreenOpen, 1);
  dialogs.yesNo = {true};
  QTest::mouseClick(line, Qt::LeftButton);
  EXPECT_EQ(opp(4), 9);
  EXPECT_EQ(t.ScreenOpen, 0);
  EXPECT_TRUE(s.isNull() || s->isUnloading());
  delete s.data();
}

TEST_F(ChangeTeamScreen, ReturnStaysForAnUnknownCaller) {
  select(1, 0);
  t.CallerCode = 7;
  t.ScreenOpen = 1;
  QPointer<frm5ChangeTeam> s(new frm5ChangeTeam(session));
  child<QAbstractButton>(s, "cmdMainMenu")->click();
  EXPECT_EQ(t.ScreenOpen, 1);
  t.CallerCode = 20;
  child<QAbstractButton>(s, "cmdMainMenu")->click();
  EXPECT_EQ(t.ScreenOpen, 0);
  delete s.data();
}

}  // namespace
}  // namespace kalv::test
