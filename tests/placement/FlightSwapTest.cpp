// The flight swap of a flighted round and the save of the flight columns.

#include "PlacementScreenFixture.h"
#include "data/RecordFile.h"
#include "data/Records.h"
#include "placement/FlightSwap.h"

namespace kalv::displays {
namespace {

struct FlightSwapTest : test::PlacementScreenFixture {
  void SetUp() override {
    PlacementScreenFixture::SetUp();
    setSystem('0', true);
    pairRound(2, 3);
    judge(9);
    judgeDebate(2, 1, 9);
    judgeDebate(2, 3, 9);
    t.DebateFlight(1, 2) = 1;
    t.DebateFlight(3, 2) = 2;
    for (int team = 1; team <= 6; ++team) openData(t, kPResultFile).write(team, std::string(550, 'x'));
  }
  std::string record(int team) { return openData(t, kPResultFile).read(team); }
};

TEST_F(FlightSwapTest, SwapsWithTheOtherDebateOfTheJudgeAndSavesOnlyFlightColumns) {
  t.DebateRoom(1, 2) = 7;  // changed in memory, not saved
  EXPECT_EQ(SwapFlights(t, 1, 2, " a "), 3);
  EXPECT_EQ(t.DebateFlight(1, 2), 2);
  EXPECT_EQ(t.DebateFlight(3, 2), 1);
  const std::string expected = std::string(513, 'x') + "020000000" + std::string(18, 'x') + std::string(10, ' ');
  EXPECT_EQ(record(1), expected);
  EXPECT_EQ(record(3).substr(513, 9), "010000000");
  EXPECT_EQ(record(5), std::string(550, 'x'));
  EXPECT_EQ(SwapFlights(t, 1, 2, "B"), 3);  // clicking again restores them
  EXPECT_EQ(t.DebateFlight(1, 2), 1);
  EXPECT_EQ(t.DebateFlight(3, 2), 2);
}

// Debate 5-6 has a judge of its own in slot 1 and shares its slot-2 judge
// with debate 3-4: the swap takes that debate along, so the slot-2 judge
// still hears one debate in each flight; and debate 1-2, whose slot-2 judge
// 6 hears 3-4 too, turns with the chain, so judge 6 does as well.
TEST_F(FlightSwapTest, TheOtherDebateMayShareALaterSlotsJudge) {
  setFormat('1', 2);
  judge(7);
  judge(8);
  t.BallotJudge(3, 2, 1) = t.BallotJudge(4, 2, 1) = 0;
  judge(6);
  judgeDebate(2, 3, 6);
  judgeDebate(2, 1, 6, 2);
  judgeDebate(2, 5, 7);
  judgeDebate(2, 5, 8, 2);
  judgeDebate(2, 3, 8, 2);
  t.DebateFlight(5, 2) = 1;
  t.DebateFlight(3, 2) = 2;
  EXPECT_EQ(SwapFlights(t, 5, 2, "A"), 3);
  EXPECT_EQ(t.DebateFlight(5, 2), 2);
  EXPECT_EQ(t.DebateFlight(3, 2), 1);
  EXPECT_EQ(t.DebateFlight(1, 2), 2);
  EXPECT_EQ(record(1).substr(513, 9), "020000000");
}

TEST_F(FlightSwapTest, NothingChangesWithoutAJudgeOrALetter) {
  for (const char* caption : {"", "12 3", "C"}) {
    EXPECT_EQ(SwapFlights(t, 1, 2, caption), 0);
    EXPECT_EQ(t.DebateFlight(1, 2), 1);
  }
  t.BallotJudge(5, 2, 1) = 0;
  EXPECT_EQ(SwapFlights(t, 5, 2, "A"), 0);
  EXPECT_EQ(t.DebateFlight(5, 2), 0);
  EXPECT_EQ(record(5), std::string(550, 'x'));
}

TEST_F(FlightSwapTest, TheLowerNumberedOtherDebateIsSwappedInAnyDivision) {
  team(7, 0, 2);
  team(8, 0, 2);
  debate(2, 7, 8);
  judgeDebate(2, 7, 9);  // a third debate of the judge, another division
  t.BallotJudge(3, 2, 1) = 0;
  t.BallotJudge(4, 2, 1) = 0;
  EXPECT_EQ(SwapFlights(t, 1, 2, "A"), 7);
  EXPECT_EQ(t.DebateFlight(7, 2), 1);
  EXPECT_EQ(record(7).substr(513, 9), "010000000");
  judgeDebate(2, 3, 9);
  EXPECT_EQ(SwapFlights(t, 1, 2, "B"), 3);
  EXPECT_EQ(t.DebateFlight(7, 2), 1);
  // Alone with its judge, only the debate's own flight changes.
  judgeDebate(2, 5, 8);
  judge(8);
  EXPECT_EQ(SwapFlights(t, 5, 2, "A"), 0);
  EXPECT_EQ(t.DebateFlight(5, 2), 2);
  EXPECT_EQ(record(5).substr(513, 9), "020000000");
}

}  // namespace
}  // namespace kalv::displays
