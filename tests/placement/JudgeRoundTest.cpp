// Round preparation: the judge priority list and the losses.

#include "PlacementFixture.h"
#include "placement/JudgeRound.h"
#include "placement/RoomRules.h"

namespace kalv::placement {
namespace {

struct JudgeRoundTest : test::PlacementFixture {};

TEST_F(JudgeRoundTest, PriorityKeyOfAJudgeOwingHalfItsRoundsLeft) {
  pairRound(1, 1);
  pairRound(3, 1);
  judge(5, 0, 3);
  judgeDebate(1, 1, 5);  // one other round judged
  ASSERT_TRUE(PrepareJudgeRound(run(3), 0));
  ASSERT_EQ(t.SortList2.count, 1);
  const std::string key = t.SortList2[1];
  EXPECT_EQ(key.substr(0, 3), "949");  // owed 2, left 4 (rounds 3-6)
  const int random = ValInt(key.substr(3, 3));
  EXPECT_GE(random, 111);
  EXPECT_LE(random, 999);
  EXPECT_EQ(key.substr(6), Spaces(11) + "  5");
}

TEST_F(JudgeRoundTest, OnlyJudgesStillOwingAndFreeAreListed) {
  pairRound(1, 2);
  pairRound(2, 2);
  pairRound(3, 2);
  judge(1, 0, 3);  // judged one round of 3: listed
  judge(2, 0, 2);  // judged its 2 rounds: not listed
  judge(3, 0, 0);  // no commitment
  judge(4, 0, 3);  // already in round 3
  judge(5, 0, 3);
  t.JudgeStop[5] = 1;
  judge(6, 0, 3);
  t.DivisionEligibility(6, 1) = 0;
  judge(7, 0, 3);
  t.PrelimAvailability(7, 3) = 0;
  judgeDebate(1, 1, 1);
  judgeDebate(1, 3, 2);
  judgeDebate(2, 1, 2);
  judgeDebate(3, 1, 4);
  ASSERT_TRUE(PrepareJudgeRound(run(3), 0));
  std::vector<int> listed;
  for (int k = 1; k <= t.SortList2.count; ++k) listed.push_back(KeyJudge(t.SortList2[k]));
  EXPECT_EQ(listed, std::vector<int>{1});
  EXPECT_EQ(t.WorkTable(2, 2), 2);  // rounds judged outside round 3
  EXPECT_EQ(t.WorkTable(4, 4), 1);  // debates of the round the judge sits on
}

TEST_F(JudgeRoundTest, RoundAfterTheLastRoundDividesByNothing) {
  t.TournLines[10] = "PPNPNNNNNN";  // round 4 lies after the last round (2)
  pairRound(4, 1);
  judge(1, 0, 2);
  ASSERT_TRUE(PrepareJudgeRound(run(4), 0));
  EXPECT_EQ(t.WorkTable(1, 6), 0);
  ASSERT_EQ(t.SortList2.count, 1);
  EXPECT_EQ(t.SortList2[1].substr(0, 3), "799");  // owed 2 over one round
  EXPECT_EQ(JudgePriorityNumber(1, 0), JudgePriorityNumber(1, 1));
}

TEST_F(JudgeRoundTest, NoRoundInThePlanStopsTheRun) {
  t.TournLines[10] = "PPNPNNNNNN";
  pairRound(3, 1);
  judge(1);
  t.BallotJudge(1, 3, 1) = 1;
  JudgeOptions erase;
  erase.erase = true;
  EXPECT_FALSE(PrepareJudgeRound(run(3, erase), 0));
  EXPECT_EQ(t.BallotJudge(1, 3, 1), 1);
  // Round 9 of the quads holds their seed positions: no division places it,
  // the quads division neither, and the room screen gives it no rooms.
  t.TournLines[10] = "PPPPPPPPQN";
  debate(9, 1, 2);
  t.BallotJudge(1, 9, 1) = 1;
  room(1, "Hall");
  t.DebateRoom(1, 9) = 1;
  EXPECT_FALSE(PrepareJudgeRound(run(9, erase), 0));
  EXPECT_EQ(t.BallotJudge(1, 9, 1), 1);
  t.CurrentRound = 9;
  EXPECT_FALSE(RunRoomAssignment(t, RoomRule::MinimizeMoves, true, 0));
  EXPECT_EQ(t.DebateRoom(1, 9), 1);
}

TEST_F(JudgeRoundTest, LossesCountBallotsOrMajorities) {
  struct Case {
    int judges;
    std::array<int, 3> decisions;
    int outcome;
    int losses;
  } cases[] = {
      {3, {1, 1, 2}, 0, 0},                        // a 2-1 win
      {3, {2, 2, 1}, 0, 1}, {3, {1, 2, 0}, 0, 0},  // a tie counts nothing
      {2, {1, 2, 0}, 0, 1},                        // a split counts one loss
      {1, {0, 0, 0}, 2, 1},                        // a forfeit without a ballot
      {1, {0, 0, 0}, 1, 0},                        // a bye
  };
  for (const Case& c : cases) {
    SetUp();
    t.PrelimJudges = static_cast<Int>(c.judges);
    pairRound(2, 1);
    for (int s = 1; s <= 3; ++s)
      t.BallotDecision(1, 2, s) = static_cast<Int>(c.decisions[static_cast<std::size_t>(s - 1)]);
    t.RoundOutcome(1, 2) = static_cast<Int>(c.outcome);
    t.WorkTable.fill(0);
    CountTeamLosses(t, 1, 2);
    EXPECT_EQ(t.WorkTable(1, 5), c.losses) << c.judges << " judges, outcome " << c.outcome;
  }
}

TEST_F(JudgeRoundTest, EraseClearsJudgesAndRoomsOfTheDivisionOnly) {
  pairRound(2, 1);
  team(3, 0, 2);
  team(4, 0, 2);
  debate(2, 3, 4);
  judge(1);
  judge(2);
  judgeDebate(2, 1, 1);
  judgeDebate(2, 3, 2);
  t.DebateRoom(1, 2) = t.DebateRoom(2, 2) = 5;
  t.DebateRoom(3, 2) = t.DebateRoom(4, 2) = 6;
  JudgeOptions erase;
  erase.erase = true;
  ASSERT_TRUE(PrepareJudgeRound(run(2, erase), 0));
  EXPECT_EQ(t.BallotJudge(1, 2, 1), 0);
  EXPECT_EQ(t.DebateRoom(1, 2), 0);
  EXPECT_EQ(t.BallotJudge(3, 2, 1), 2);
  EXPECT_EQ(t.DebateRoom(3, 2), 6);
  // From the rating cells the rooms stay.
  t.DebateRoom(1, 2) = 5;
  ASSERT_TRUE(PrepareJudgeRound(run(2, erase), 45));
  EXPECT_EQ(t.DebateRoom(1, 2), 5);
}

// Erasing the round's judges keeps those of a debate that took place: its
// ballot entered, or a result code written on it, also where the other team
// was withdrawn since and a late entry took its number (the team keeps its
// side and names no opponent). A bye the pairing gave holds no side, and a
// debate whose other team is gone with nothing entered is none that took
// place: their judges go.
TEST_F(JudgeRoundTest, EraseKeepsTheJudgesOfADebateThatTookPlace) {
  struct Case {
    const char* what;
    int opponent, side, outcome, decision;
    bool kept;
  } cases[] = {
      {"a forfeit", 2, 1, 2, 0, true},
      {"a forfeit against a contestant withdrawn since", 0, 1, 2, 0, true},
      {"a bye against a contestant withdrawn since", 0, 2, 1, 0, true},
      {"a decided ballot against a contestant withdrawn since", 0, 1, 0, 1, true},
      {"a bye the pairing gave", 0, 0, 1, 0, false},
      {"a debate whose other team is gone, nothing entered", 0, 1, 0, 0, false},
  };
  for (const Case& c : cases) {
    SetUp();
    pairRound(2, 1);
    judge(1);
    judgeDebate(2, 1, 1);
    t.Opponent(1, 2) = static_cast<Int>(c.opponent);
    t.DebateSide(1, 2) = static_cast<Int>(c.side);
    t.RoundOutcome(1, 2) = static_cast<Int>(c.outcome);
    t.BallotDecision(1, 2, 1) = static_cast<Int>(c.decision);
    if (c.opponent == 0) t.TeamName[2] = "";  // withdrawn
    EXPECT_EQ(DebateEntered(t, 2, 1), c.kept) << c.what;
    JudgeOptions erase;
    erase.erase = true;
    ASSERT_TRUE(PrepareJudgeRound(run(2, erase), 0)) << c.what;
    EXPECT_EQ(t.BallotJudge(1, 2, 1), c.kept ? 1 : 0) << c.what;
  }
}

}  // namespace
}  // namespace kalv::placement
