// The flight swap of a flighted round and the save of the flight columns.

#include "PlacementScreenFixture.h"
#include "data/RecordFile.h"
#include "data/Records.h"
#include "placement/FlightSwap.h"
#include "placement/PrefDisplay.h"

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
  // The text of a click on the flight letter of the debate of team a that
  // the swap by judge refuses.
  std::string refusedSwap(int a, const std::string& caption) {
    std::string refused;
    EXPECT_EQ(SwapFlights(t, a, 2, caption, &refused), 0);
    return refused;
  }
};

// What a refused swap says after the debate in the way, where no turns keep
// every judge and room apart.
const std::string kNoTurns =
    " shares a judge or a room with a debate of each flight: no flights keep every judge and every room to one "
    "debate a flight.  The flights have not been changed.";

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
  // With nothing entered no turns keep judge 9 to one debate a flight
  // either: the swap is refused, naming the third debate.
  SetUp();
  judgeDebate(2, 5, 9);
  t.DebateFlight(5, 2) = 2;
  EXPECT_EQ(refusedSwap(1, "A"), "Team 5 vs. Team 6" + kNoTurns);
  EXPECT_EQ(t.DebateFlight(1, 2), 1);
  EXPECT_EQ(t.DebateFlight(3, 2), 2);
}

// Rooms 1 and 2 hold one debate a flight: 1-2 (A, judge 1) beside 3-4 (B,
// judge 2), and 5-6 (B, judge 1) beside 7-8 (A, judge 3). A click on the
// flight letter of 1-2, on the display of the random and rating systems
// (which takes the other debate of its judge) or on the six-category
// display (which takes the other debate of its room), turns the whole
// chain: 1-2 and 7-8 to B, 3-4 and 5-6 to A, each saved.
TEST_F(FlightSwapTest, ASwapTurnsTheRoomMatesOfTheDebatesItTurns) {
  using Swap = int (*)(Tournament&, int, int, const std::string&, std::string*);
  struct Case {
    const char* what;
    Swap swap;
    int mate;  // the other debate the swap takes
  };
  for (const auto& [what, swap, mate] : {Case{"by judge", SwapFlights, 5}, Case{"by room", SwapFlightsByRoom, 3}}) {
    SetUp();
    pairRound(2, 4);
    for (int j = 1; j <= 3; ++j) judge(j);
    for (int team = 1; team <= 8; ++team) {
      openData(t, kPResultFile).write(team, std::string(550, 'x'));
      t.BallotJudge(team, 2, 1) = 0;
    }
    const int world[4][4] = {{1, 1, 1, 1}, {3, 1, 2, 2}, {5, 2, 2, 1}, {7, 2, 1, 3}};  // aff, room, flight, judge
    for (const auto& [a, room, flight, j] : world) {
      t.DebateRoom(a, 2) = t.DebateRoom(a + 1, 2) = static_cast<Int>(room);
      t.DebateFlight(a, 2) = t.DebateFlight(a + 1, 2) = static_cast<Int>(flight);
      judgeDebate(2, a, j);
    }
    std::string refused;
    EXPECT_EQ(swap(t, 1, 2, "A", &refused), mate) << what;
    EXPECT_EQ(refused, "") << what;
    for (const auto& [a, room, flight, j] : world)
      for (int team : {a, a + 1}) {
        EXPECT_EQ(t.DebateFlight(team, 2), 3 - flight) << what << ", team " << team;
        EXPECT_EQ(record(team).substr(513, 9), "0" + std::to_string(3 - flight) + "0000000")
            << what << ", team " << team;
      }
  }
}

// Where no turns keep every judge and every room to one debate a flight, a
// swap changes nothing and names the debate in the way: room 1 holds 7-8
// (no flight yet) beside 1-2 and 3-4; or (panels of two) judge 2 of 3-4,
// 1-2's room-mate, also hears 5-6, the other debate of judge 1 of 1-2.
TEST_F(FlightSwapTest, ASwapThatNoTurnsKeepApartIsRefusedNamingTheDebateInTheWay) {
  using Swap = int (*)(Tournament&, int, int, const std::string&, std::string*);
  struct Case {
    const char* what;
    Swap swap;
    bool threeInARoom;
    std::string said;
  };
  const Case cases[] = {
      {"a room of three, by judge", SwapFlights, true, "Team 7 vs. Team 8" + kNoTurns},
      {"a room of three, by room", SwapFlightsByRoom, true, "Team 7 vs. Team 8" + kNoTurns},
      {"a judge of the room-mate, by judge", SwapFlights, false, "Team 3 vs. Team 4" + kNoTurns},
      {"a judge of the room-mate, by room", SwapFlightsByRoom, false, "Team 3 vs. Team 4" + kNoTurns},
  };
  for (const Case& c : cases) {
    SetUp();
    setFormat('1', 2);
    pairRound(2, 4);
    judge(1);
    judge(2);
    for (int team = 1; team <= 8; ++team) {
      openData(t, kPResultFile).write(team, std::string(550, 'x'));
      t.BallotJudge(team, 2, 1) = 0;
      t.DebateRoom(team, 2) = static_cast<Int>(team <= 4 || (c.threeInARoom && team >= 7) ? 1 : 2);
      t.DebateFlight(team, 2) = static_cast<Int>(team <= 2 ? 1 : team <= 6 ? 2 : c.threeInARoom ? 0 : 1);
    }
    judgeDebate(2, 1, 1);
    judgeDebate(2, 5, 1);
    if (!c.threeInARoom) {
      judgeDebate(2, 3, 2);
      judgeDebate(2, 5, 2, 2);
    }
    std::string refused;
    EXPECT_EQ(c.swap(t, 1, 2, "A", &refused), 0) << c.what;
    EXPECT_EQ(refused, c.said) << c.what;
    for (int team = 1; team <= 8; ++team) {
      EXPECT_EQ(t.DebateFlight(team, 2), team <= 2        ? 1
                                         : team <= 6      ? 2
                                         : c.threeInARoom ? 0
                                                          : 1)
          << c.what << ", team " << team;
      EXPECT_EQ(record(team), std::string(550, 'x')) << c.what << ", team " << team;
    }
  }
}

// A room of the triple flight: judge 9 hears 1-2 (A), 3-4 (B) and 5-6 (C),
// all three in room 1. No turns of A and B keep a judge of three debates
// apart, but the two swapped alone still leave the judge and the room one
// debate a flight: the swap, by judge or by room, exchanges them and 5-6
// keeps flight C.
TEST_F(FlightSwapTest, ASwapInATripleFlightRoomExchangesTheTwo) {
  using Swap = int (*)(Tournament&, int, int, const std::string&, std::string*);
  for (const auto& [what, swap] :
       {std::pair<const char*, Swap>{"by judge", SwapFlights}, {"by room", SwapFlightsByRoom}}) {
    SetUp();
    judgeDebate(2, 5, 9);
    for (int team = 1; team <= 6; ++team) {
      t.DebateRoom(team, 2) = 1;
      t.DebateFlight(team, 2) = static_cast<Int>((team + 1) / 2);
    }
    std::string refused;
    EXPECT_EQ(swap(t, 1, 2, "A", &refused), 3) << what;
    EXPECT_EQ(refused, "") << what;
    for (int team = 1; team <= 6; ++team) {
      const int flight = team <= 2 ? 2 : team <= 4 ? 1 : 3;
      EXPECT_EQ(t.DebateFlight(team, 2), flight) << what << ", team " << team;
      if (team <= 4) EXPECT_EQ(record(team).substr(513, 9), "0" + std::to_string(flight) + "0000000") << what;
    }
    EXPECT_EQ(record(5), std::string(550, 'x')) << what;
  }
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

// The other debate of the judge may be another flighted division's. A
// judge on a third debate, or beside a debate of a division that is not
// flighted, leaves no turns that keep him to one debate a flight: the swap
// is refused, naming that debate.
TEST_F(FlightSwapTest, TheOtherDebateIsSwappedInAnyDivision) {
  team(7, 0, 2);
  team(8, 0, 2);
  debate(2, 7, 8);
  t.DivisionSettings(2, 6) = 1;
  judgeDebate(2, 7, 9);  // another division
  t.BallotJudge(3, 2, 1) = 0;
  t.BallotJudge(4, 2, 1) = 0;
  EXPECT_EQ(SwapFlights(t, 1, 2, "A"), 7);
  EXPECT_EQ(t.DebateFlight(7, 2), 1);
  EXPECT_EQ(record(7).substr(513, 9), "010000000");
  judgeDebate(2, 3, 9);
  EXPECT_EQ(refusedSwap(1, "B"), "Team 7 vs. Team 8" + kNoTurns);
  EXPECT_EQ(t.DebateFlight(1, 2), 2);
  EXPECT_EQ(t.DebateFlight(7, 2), 1);
  t.BallotJudge(3, 2, 1) = t.BallotJudge(4, 2, 1) = 0;
  t.DivisionSettings(2, 6) = 0;
  EXPECT_EQ(refusedSwap(1, "B"),
            "Team 7 vs. Team 8, of a division that is not flighted, shares a judge or a room with a debate of a "
            "flighted one: no flights keep them apart.  The flights have not been changed.");
  EXPECT_EQ(t.DebateFlight(1, 2), 2);
  // Alone with its judge, only the debate's own flight changes.
  judgeDebate(2, 5, 8);
  judge(8);
  EXPECT_EQ(SwapFlights(t, 5, 2, "A"), 0);
  EXPECT_EQ(t.DebateFlight(5, 2), 2);
  EXPECT_EQ(record(5).substr(513, 9), "020000000");
}

}  // namespace
}  // namespace kalv::displays
