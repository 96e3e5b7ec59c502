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

// A debate whose ballot is entered keeps its flight, and none of its judges
// is put into that flight on another debate: the swap changes nothing and
// says which debate keeps it.
TEST_F(FlightSwapTest, ADebateWhoseBallotIsEnteredKeepsItsFlightAndItsJudges) {
  auto enter = [&](int a) {
    t.BallotDecision(a, 2, 1) = 1;
    t.BallotDecision(t.Opponent(a, 2), 2, 1) = 2;
  };
  struct Case {
    const char* what;
    int entered, clicked;
    const char* letter;
    std::string said;
  };
  const std::string kept = "The ballot of Team 3 vs. Team 4 has been entered: it keeps its flight.";
  const Case cases[] = {
      {"the other debate of the judge", 3, 1, "A", kept},
      {"the debate clicked", 3, 3, "B", kept},
      // Judge 9 on a third debate, 5-6 in flight B: the turns cannot keep
      // him apart, and 1-2 alone would join 5-6 in flight B.
      {"a third debate of the judge", 5, 1, "A",
       "Judge Judge 9 hears Team 5 vs. Team 6 in flight B, and its ballot has been entered: he cannot hear another "
       "debate "
       "in that flight."},
  };
  for (const Case& c : cases) {
    SetUp();
    if (c.entered == 5) {
      judgeDebate(2, 5, 9);
      t.DebateFlight(5, 2) = 2;
    }
    enter(c.entered);
    std::string refused;
    EXPECT_EQ(SwapFlights(t, c.clicked, 2, c.letter, &refused), 0) << c.what;
    EXPECT_EQ(refused, c.said + "  The flights have not been changed.") << c.what;
    EXPECT_EQ(t.DebateFlight(1, 2), 1) << c.what;
    EXPECT_EQ(t.DebateFlight(3, 2), 2) << c.what;
    for (int team = 1; team <= 6; ++team) EXPECT_EQ(record(team), std::string(550, 'x')) << c.what << team;
  }
  // With nothing entered the third debate's case swaps the two, as before.
  SetUp();
  judgeDebate(2, 5, 9);
  t.DebateFlight(5, 2) = 2;
  EXPECT_EQ(SwapFlights(t, 1, 2, "A"), 3);
  EXPECT_EQ(t.DebateFlight(1, 2), 2);
  EXPECT_EQ(t.DebateFlight(3, 2), 1);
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
