// The round check: each fault built into a small round and counted.

#include <algorithm>

#include "PlacementFixture.h"
#include "placement/RoundCheck.h"

namespace kalv::displays {
namespace {

struct RoundCheckTest : test::PlacementFixture {
  CheckFrame frame(int r, CheckFrameId id) { return CheckRound(t, 1, r).frames[id]; }
  std::vector<std::string> names(int r, CheckFrameId id, int room) { return MarkedNames(t, frame(r, id), room); }
  // Teams 1-4 in two debates with judges 1 and 2 and rooms 1 and 2.
  void cleanRound(int r) {
    pairRound(r, 2);
    for (int j = 1; j <= 4; ++j) judge(j);
    room(1, "R1");
    room(2, "R2");
    judgeDebate(r, 1, 1);
    judgeDebate(r, 3, 2);
    t.DebateRoom(1, r) = t.DebateRoom(2, r) = 1;
    t.DebateRoom(3, r) = t.DebateRoom(4, r) = 2;
  }
};

TEST_F(RoundCheckTest, ProblemWordsFollowTheCount) {
  EXPECT_EQ(ProblemText(0), "OK");
  EXPECT_EQ(ProblemText(1), "1 Problem");
  EXPECT_EQ(ProblemText(2), "2 Problems");
  EXPECT_EQ(ProblemText(14), "14 Problems");
}

TEST_F(RoundCheckTest, ACleanRoundHasNoProblemInAnyFrame) {
  cleanRound(1);
  const auto res = CheckRound(t, 1, 1);
  for (int id = 0; id < kCheckFrames; ++id) EXPECT_EQ(res.frames[id].problems, 0) << id;
  EXPECT_EQ(res.sameSchool, std::vector<std::string>{"OK"});
}

TEST_F(RoundCheckTest, CaptionNamesTheDivisionWhenItHasAName) {
  EXPECT_EQ(CheckRound(t, 1, 3).caption, "Round 3 Check ");
  t.TournLines[4] = "  Varsity  ";
  EXPECT_EQ(CheckRound(t, 1, 3).caption, "Round 3 Check for Division 1 -- Varsity");
}

TEST_F(RoundCheckTest, UnpairedTeamsAreUnscheduledUnlessTheyHaveAByeAndElevenAreNamed) {
  for (int n = 1; n <= 15; ++n) team(n);
  t.RoundOutcome(15, 2) = 1;  // a bye, no opponent
  team(16, 0, 2);             // another division
  team(17);
  t.StopScheduling[17] = 1;  // dropped
  const auto f = frame(2, kUnscheduledTeams);
  EXPECT_EQ(f.problems, 14);
  const auto shown = MarkedNames(t, f, 11);
  ASSERT_EQ(shown.size(), 11u);
  EXPECT_EQ(shown.front(), "T1");
  EXPECT_EQ(shown.back(), "T11");
}

// The other team of a debate withdrawn since: deleted (its name blank, the
// number still named) or a late entry under its number (the naming ended).
// A debate that took place (a decided ballot, or a bye or forfeit written on
// it) is the team's debate; one that did not is none, and the team is
// unscheduled.
TEST_F(RoundCheckTest, ADebateWithAContestantWithdrawnSinceIsScheduledOnlyWhenItTookPlace) {
  struct Case {
    const char* what;
    bool lateEntry;  // a contestant entered under the number: the naming ended
    int decision;    // team 1's ballot decision of slot 1
    int outcome;     // team 1's result code
    bool unscheduled;
  };
  const Case cases[] = {
      {"deleted, not held", false, 0, 0, true},   {"deleted, decided", false, 1, 0, false},
      {"deleted, a forfeit", false, 0, 2, false}, {"late entry, not held", true, 0, 0, true},
      {"late entry, decided", true, 2, 0, false}, {"late entry, a bye", true, 0, 1, false},
  };
  for (const Case& c : cases) {
    SetUp();
    cleanRound(1);
    t.TeamName[2] = "";
    t.BallotDecision(1, 1, 1) = static_cast<Int>(c.decision);
    t.RoundOutcome(1, 1) = static_cast<Int>(c.outcome);
    if (c.lateEntry) {
      team(2);
      t.TeamName[2] = "Late Entry";
      t.Opponent(1, 1) = 0;
      t.Opponent(2, 1) = t.DebateSide(2, 1) = 0;
    }
    const auto f = frame(1, kUnscheduledTeams);
    const bool marked = std::find(f.marked.begin(), f.marked.end(), 1) != f.marked.end();
    EXPECT_EQ(marked, c.unscheduled) << c.what;
  }
}

TEST_F(RoundCheckTest, TeamsNamedAsOpponentTooOften) {
  for (int n = 1; n <= 6; ++n) team(n);
  // Team 2 is Neg and named by Aff teams 1 and 3: one problem.
  debate(2, 1, 2);
  t.DebateSide(3, 2) = 1;
  t.Opponent(3, 2) = 2;
  EXPECT_EQ(frame(2, kTeamTooOften).problems, 1);
  EXPECT_EQ(frame(2, kTeamTooOften).marked, std::vector<int>{2});
  // Aff team 4 named by Aff teams 5 and 6: two problems.
  SetUp();
  for (int n = 1; n <= 6; ++n) team(n);
  for (int n : {4, 5, 6}) t.DebateSide(n, 2) = 1;
  t.Opponent(5, 2) = 4;
  t.Opponent(6, 2) = 4;
  const auto f = frame(2, kTeamTooOften);
  EXPECT_EQ(f.marked, std::vector<int>{4});
  EXPECT_EQ(f.problems, 2);
}

TEST_F(RoundCheckTest, MeetingAnOpponentAgain) {
  cleanRound(1);
  cleanRound(3);
  EXPECT_EQ(frame(1, kMetBefore).problems, 0);
  const auto f = frame(3, kMetBefore);
  EXPECT_EQ(f.problems, 4);
  EXPECT_EQ(f.marked, (std::vector<int>{1, 2, 3, 4}));
}

TEST_F(RoundCheckTest, SideProblemsOutsideFormatA) {
  cleanRound(1);
  cleanRound(2);  // 1 and 3 Aff twice, 2 and 4 Neg twice
  EXPECT_EQ(frame(2, kSideProblem).marked, (std::vector<int>{2, 4}));
  t.FlipCoin[1] = 1;
  EXPECT_EQ(frame(2, kSideProblem).problems, 0);
  t.FlipCoin[1] = 0;
  cleanRound(3);
  EXPECT_EQ(frame(3, kSideProblem).problems, 0);
  EXPECT_EQ(frame(1, kSideProblem).problems, 0);
}

TEST_F(RoundCheckTest, SideProblemsInFormatACountAllNineRounds) {
  setFormat('A', 1);
  team(1);
  team(2);
  team(3);
  team(4);
  for (int r = 1; r <= 5; ++r) debate(r, 1, 2);  // 1 Aff five times, 2 Neg five times
  for (int r = 1; r <= 4; ++r) debate(r, 3, 4);
  debate(5, 4, 3);  // 3 Aff four times, Neg once
  EXPECT_EQ(frame(5, kSideProblem).marked, (std::vector<int>{1, 2}));
  EXPECT_EQ(frame(4, kSideProblem).problems, 0);
  t.RoundOutcome(1, 5) = 2;  // a forfeit in the round checked
  EXPECT_EQ(frame(5, kSideProblem).marked, std::vector<int>{2});
}

TEST_F(RoundCheckTest, MeetingOwnSchoolCountsBothTeamsButNotTeamsWithoutASchool) {
  cleanRound(2);
  t.TeamSchool[1] = t.TeamSchool[2] = 401;
  EXPECT_EQ(frame(2, kOwnSchool).marked, (std::vector<int>{1, 2}));
  EXPECT_EQ(frame(2, kOwnSchool).problems, 2);
  t.TeamSchool[1] = t.TeamSchool[2] = 0;
  EXPECT_EQ(frame(2, kOwnSchool).problems, 0);
}

TEST_F(RoundCheckTest, EmptyJudgeSlotsAreCountedPerSlot) {
  setFormat('1', 2);
  cleanRound(2);
  judgeDebate(2, 1, 3, 2);
  EXPECT_EQ(frame(2, kNoJudges).problems, 1);  // debate 3-4 lacks slot 2
  t.BallotJudge(3, 2, 1) = 0;
  EXPECT_EQ(frame(2, kNoJudges).problems, 2);
}

TEST_F(RoundCheckTest, FormatKChecksTheFirstSlotAloneAndLeavesThreeJudges) {
  setFormat('K', 3);
  cleanRound(2);
  EXPECT_EQ(frame(2, kNoJudges).problems, 0);
  EXPECT_EQ(t.PrelimJudges, 3);
  t.BallotJudge(3, 2, 1) = 0;
  t.BallotJudge(3, 2, 2) = 4;  // a judge on slot 2 of the debate
  t.BallotJudge(1, 2, 3) = 4;
  const auto res = CheckRound(t, 1, 2);
  EXPECT_EQ(res.frames[kNoJudges].problems, 1);
  EXPECT_EQ(res.frames[kJudgeTooOften].marked, std::vector<int>{4});  // slots 2 and 3 seen again
  EXPECT_EQ(t.PrelimJudges, 3);
}

TEST_F(RoundCheckTest, JudgesOnTooManyDebates) {
  struct Case {
    bool flighted;
    int debates;
    int problems;
  };
  for (const Case c : {Case{false, 2, 1}, Case{true, 2, 0}, Case{true, 3, 1}}) {
    SetUp();
    setSystem('0', c.flighted);
    pairRound(2, 3);
    judge(7);
    for (int k = 0; k < c.debates; ++k) judgeDebate(2, 2 * k + 1, 7);
    const auto f = frame(2, kJudgeTooOften);
    EXPECT_EQ(f.problems, c.problems) << c.flighted << c.debates;
    EXPECT_EQ(f.marked.size(), static_cast<std::size_t>(c.problems));
  }
}

// A flighted round: every slot counts, and a judge's two debates must lie in
// flights A and B; two slots of one debate, or two debates of one flight, are
// one problem however the slots fall.
TEST_F(RoundCheckTest, AFlightedJudgeTwiceInOneFlightIsOnScheduleTooOften) {
  struct Case {
    const char* what;
    int firstDebate, firstSlot, firstFlight;
    int secondDebate, secondSlot, secondFlight;
    int problems;
  } cases[] = {
      {"slot 1 in A, slot 1 in B", 1, 1, 1, 3, 1, 2, 0}, {"slot 2 in A, slot 2 in B", 1, 2, 1, 3, 2, 2, 0},
      {"slot 2 in A, slot 2 in A", 1, 2, 1, 3, 2, 1, 1}, {"slot 1 in B, slot 2 in B", 1, 1, 2, 3, 2, 2, 1},
      {"two slots of one debate", 1, 1, 1, 1, 2, 1, 1},  {"flights not set", 1, 2, 0, 3, 2, 0, 0},
  };
  for (const Case& c : cases) {
    SetUp();
    setFormat('1', 2);
    setSystem('0', true);
    pairRound(2, 2);
    judge(7);
    t.DebateFlight(c.firstDebate, 2) = static_cast<Int>(c.firstFlight);
    t.DebateFlight(c.secondDebate, 2) = static_cast<Int>(c.secondFlight);
    judgeDebate(2, c.firstDebate, 7, c.firstSlot);
    judgeDebate(2, c.secondDebate, 7, c.secondSlot);
    const auto f = frame(2, kJudgeTooOften);
    EXPECT_EQ(f.problems, c.problems) << c.what;
    EXPECT_EQ(f.marked, c.problems ? std::vector<int>{7} : std::vector<int>{}) << c.what;
  }
}

// A judge's seats count in every division of the round: a judge on a panel
// of each of two divisions is on the schedule too often in the check of
// either, unless both divisions are flighted and his debates lie in flights
// A and B.
TEST_F(RoundCheckTest, AJudgeCountsHisSeatsInEveryDivision) {
  struct Case {
    const char* what;
    bool firstFlighted, secondFlighted;
    int firstFlight, secondFlight;
    int problems;
  } cases[] = {
      {"unflighted", false, false, 0, 0, 1},
      {"flighted, flights A and B", true, true, 1, 2, 0},
      {"flighted, flights A and A", true, true, 1, 1, 1},
      {"one division flighted", true, false, 1, 2, 1},
  };
  for (const Case& c : cases) {
    SetUp();
    setFormat('1', 2);
    t.DivisionCount = 2;
    t.DivisionSettings(1, 6) = c.firstFlighted ? 1 : 0;
    t.DivisionSettings(2, 6) = c.secondFlighted ? 1 : 0;
    team(1);
    team(2);
    team(3, 0, 2);
    team(4, 0, 2);
    debate(2, 1, 2);
    debate(2, 3, 4);
    judge(7);
    t.DebateFlight(1, 2) = t.DebateFlight(2, 2) = static_cast<Int>(c.firstFlight);
    t.DebateFlight(3, 2) = t.DebateFlight(4, 2) = static_cast<Int>(c.secondFlight);
    judgeDebate(2, 1, 7, 1);
    judgeDebate(2, 3, 7, 2);
    for (int d = 1; d <= 2; ++d) {
      const CheckFrame f = CheckRound(t, d, 2).frames[kJudgeTooOften];
      EXPECT_EQ(f.problems, c.problems) << c.what << ", division " << d;
      EXPECT_EQ(f.marked, c.problems ? std::vector<int>{7} : std::vector<int>{}) << c.what << ", division " << d;
    }
  }
}

TEST_F(RoundCheckTest, BarredJudgesByPreferenceLimitOfTheSystem) {
  struct Case {
    char system;
    int pref;
    bool problem;
  };
  for (const Case c : {Case{'2', 5, false}, Case{'2', 6, true}, Case{'3', 6, false}, Case{'3', 8, false},
                       Case{'3', 9, true}, Case{'0', 6, true}}) {
    SetUp();
    setSystem(c.system);
    cleanRound(2);
    t.TeamJudgePref(2, 1) = static_cast<Int>(c.pref);  // the Neg team's preference
    EXPECT_EQ(frame(2, kJudgeBlocked).problems, c.problem ? 1 : 0) << c.system << c.pref;
  }
  SetUp();
  cleanRound(2);
  t.TeamJudgeBlock(1, 2) = 1;
  t.TeamJudgeBlock(2, 2) = 1;  // blocked by a team that is not in its debate
  t.TeamJudgeBlock(3, 1) = 1;
  t.TeamJudgeBlock(4, 1) = 1;
  EXPECT_EQ(frame(2, kJudgeBlocked).problems, 0);
  t.TeamJudgeBlock(3, 2) = 1;
  t.TeamJudgeBlock(4, 2) = 1;  // blocked by both teams: one problem
  EXPECT_EQ(frame(2, kJudgeBlocked).problems, 1);
  EXPECT_EQ(frame(2, kJudgeBlocked).marked, std::vector<int>{2});
}

TEST_F(RoundCheckTest, JudgesWhoHeardATeamBefore) {
  cleanRound(1);
  cleanRound(2);
  cleanRound(3);
  judgeDebate(2, 1, 3);
  judgeDebate(2, 3, 4);
  // Judges 1 and 2 hear the same debates in rounds 1 and 3: one problem per team.
  const auto f = frame(3, kJudgeHeardBefore);
  EXPECT_EQ(f.marked, (std::vector<int>{1, 2}));
  EXPECT_EQ(f.problems, 4);
  judgeDebate(2, 1, 1);  // and in round 2: two rounds for each team
  EXPECT_EQ(frame(3, kJudgeHeardBefore).problems, 6);
  EXPECT_EQ(frame(1, kJudgeHeardBefore).problems, 0);
}

TEST_F(RoundCheckTest, FormatNAllowsHearingsByPreference) {
  struct Case {
    int pref;
    int earlier;
    bool problem;
  };
  for (const Case c : {Case{1, 3, false}, Case{1, 4, true}, Case{2, 4, true}, Case{3, 1, false}, Case{3, 2, true},
                       Case{0, 1, true}, Case{5, 1, true}, Case{0, 0, false}}) {
    SetUp();
    setFormat('N', 3);
    team(1);
    team(2);
    judge(1);
    debate(5, 1, 2);
    t.BallotJudge(1, 5, 1) = 1;  // team 1's own ballot only
    for (int k = 0; k < c.earlier; ++k) t.BallotJudge(1, 1 + k / 3, 1 + k % 3) = 1;
    t.TeamJudgePref(1, 1) = static_cast<Int>(c.pref);
    const auto first = frame(5, kJudgeHeardBefore);
    EXPECT_EQ(first.problems, c.problem ? 1 : 0) << c.pref << " " << c.earlier;
    EXPECT_TRUE(first.marked.empty());
    EXPECT_EQ(frame(5, kJudgeHeardBefore).problems, first.problems);
  }
}

TEST_F(RoundCheckTest, JudgesWhoShouldHaveTheRoundOffOrAreBlockedFromTheDivision) {
  cleanRound(2);
  t.PrelimAvailability(1, 2) = 0;
  t.JudgeStop[2] = 1;
  EXPECT_EQ(frame(2, kJudgeRoundOff).marked, (std::vector<int>{1, 2}));
  EXPECT_EQ(frame(2, kJudgeBlockedDivision).problems, 0);
  t.DivisionEligibility(1, 1) = 0;
  t.DivisionEligibility(2, 1) = 0;
  const auto f = frame(2, kJudgeBlockedDivision);
  EXPECT_EQ(f.problems, 2);
  EXPECT_EQ(MarkedNames(t, f, 3), (std::vector<std::string>{"Judge 1", "Judge 2"}));
}

TEST_F(RoundCheckTest, RoomFaults) {
  pairRound(2, 8);
  for (int room = 1; room <= 4; ++room) {
    this->room(room, "Room " + std::to_string(room));
    t.DebateRoom(4 * room - 3, 2) = static_cast<Int>(room);
    t.DebateRoom(4 * room - 1, 2) = static_cast<Int>(room);
  }
  auto res = CheckRound(t, 1, 2);
  EXPECT_EQ(res.frames[kRoomTooOften].problems, 4);
  EXPECT_EQ(MarkedNames(t, res.frames[kRoomTooOften], 3), (std::vector<std::string>{"Room 1", "Room 2", "Room 3"}));
  EXPECT_EQ(res.frames[kNoRooms].problems, 0);
  t.DebateRoom(1, 2) = 0;
  t.RoomStop[2] = 1;
  t.RoomPrelimAvailability(3, 2) = 0;
  res = CheckRound(t, 1, 2);
  EXPECT_EQ(res.frames[kNoRooms].problems, 1);
  EXPECT_EQ(res.frames[kRoomNotToUse].problems, 4);  // two debates in each
  EXPECT_EQ(res.frames[kRoomNotToUse].marked, (std::vector<int>{2, 3}));
  // Flighted, each room's two debates in flights A and B.
  setSystem('0', true);
  for (int team = 1; team <= 16; ++team) t.DebateFlight(team, 2) = static_cast<Int>((team - 1) / 2 % 2 + 1);
  EXPECT_EQ(CheckRound(t, 1, 2).frames[kRoomTooOften].problems, 0);
}

// A room of a flighted division holds one debate a flight: the check names
// a room that holds two debates of one flight, or a debate without a flight
// beside another, of any division; once a room, however it fails. An
// unflighted division counts its own debates as it always did.
TEST_F(RoundCheckTest, AFlightedRoomHoldsOneDebateAFlight) {
  struct Case {
    const char* what;
    bool flighted;
    std::vector<std::pair<int, int>> debates;  // (room, flight) of debates 1-2, 3-4, 5-6 and 7-8
    bool otherDivision;                        // debate 9-10, of unflighted division 2, in room 1
    std::vector<int> marked;
  } cases[] = {
      {"A and B", true, {{1, 1}, {1, 2}, {2, 1}, {2, 2}}, false, {}},
      {"A and C", true, {{1, 1}, {1, 3}, {2, 2}, {3, 2}}, false, {}},
      {"two in flight A", true, {{1, 1}, {1, 1}, {2, 1}, {2, 2}}, false, {1}},
      {"two in flight B in both rooms", true, {{1, 2}, {1, 2}, {2, 2}, {2, 2}}, false, {1, 2}},
      {"one without a flight", true, {{1, 1}, {1, 0}, {2, 1}, {2, 2}}, false, {1}},
      {"both without a flight", true, {{1, 0}, {1, 0}, {2, 0}, {3, 0}}, false, {1}},
      {"a third debate, and two of flight A", true, {{1, 1}, {1, 1}, {1, 2}, {2, 1}}, false, {1}},
      {"another division's debate beside flight A", true, {{1, 1}, {2, 1}, {2, 2}, {3, 1}}, true, {1}},
      {"unflighted: two debates in a room", false, {{1, 0}, {1, 0}, {2, 0}, {3, 0}}, false, {1}},
      {"unflighted: flights kept from before", false, {{1, 1}, {1, 1}, {2, 1}, {3, 2}}, false, {1}},
      {"unflighted beside another division", false, {{1, 0}, {2, 0}, {3, 0}, {4, 0}}, true, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SetUp();
    setSystem('0', c.flighted);
    pairRound(2, 4);
    for (int room = 1; room <= 4; ++room) this->room(room, "Room " + std::to_string(room));
    for (int k = 0; k < 4; ++k) {
      const auto [room, flight] = c.debates[static_cast<std::size_t>(k)];
      for (int team : {2 * k + 1, 2 * k + 2}) {
        t.DebateRoom(team, 2) = static_cast<Int>(room);
        t.DebateFlight(team, 2) = static_cast<Int>(flight);
      }
    }
    if (c.otherDivision) {
      t.DivisionCount = 2;
      team(9, 0, 2);
      team(10, 0, 2);
      debate(2, 9, 10);
      t.DebateRoom(9, 2) = t.DebateRoom(10, 2) = 1;
    }
    const CheckFrame f = frame(2, kRoomTooOften);
    EXPECT_EQ(f.marked, c.marked);
    EXPECT_EQ(f.problems, static_cast<int>(c.marked.size()));
  }
}

TEST_F(RoundCheckTest, SameSchoolListComparesTheFirstSlotOfOtherRounds) {
  cleanRound(3);
  for (int n : {1, 5, 6}) team(n, 401);
  team(7, 401, 2);  // another division, same school
  judge(9);
  t.BallotJudge(1, 3, 1) = 9;
  t.BallotJudge(5, 1, 1) = 9;
  t.BallotJudge(7, 8, 1) = 9;  // a later round counts
  t.BallotJudge(6, 9, 1) = 9;  // round 9 never does
  t.BallotJudge(6, 2, 2) = 9;  // nor slot 2
  EXPECT_EQ(CheckRound(t, 1, 3).sameSchool, (std::vector<std::string>{"Judge 9", "Judge 9"}));
  // Teams without a school share no school.
  for (int n : {1, 5, 7}) t.TeamSchool[n] = 0;
  EXPECT_EQ(CheckRound(t, 1, 3).sameSchool, std::vector<std::string>{"OK"});
}

}  // namespace
}  // namespace kalv::displays
