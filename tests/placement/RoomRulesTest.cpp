// The room lists and the room assignment rules.

#include "PlacementFixture.h"
#include "Support.h"
#include "data/FileSet.h"
#include "placement/RoomChoices.h"
#include "placement/RoomRules.h"

namespace kalv::placement {
namespace {

struct RoomRulesTest : test::PlacementFixture {
  int roomOf(int team, int r) { return t.DebateRoom(team, r); }
  void setRoom(int team, int r, int room) {
    t.DebateRoom(team, r) = static_cast<Int>(room);
    if (int o = t.Opponent(team, r)) t.DebateRoom(o, r) = static_cast<Int>(room);
  }
  // Rooms of building 1 and 2 with their access classes.
  void campus() {
    room(1, "B101", 1, 2);
    room(2, "A200", 1, 2);
    room(3, "C1", 2, 1);
    room(4, "P", 1, 3);
    room(5, "Q", 1, 0);
  }
  std::vector<int> listOrder(const SortList& l) {
    std::vector<int> v;
    for (int k = 1; k <= l.count; ++k) v.push_back(ValInt(RightText(l[k], 3)));
    return v;
  }
};

TEST_F(RoomRulesTest, ListsOfferBuildingsAndAccessInOrder) {
  campus();
  room(6, "Stopped", 1, 1);
  t.RoomStop[6] = 1;
  room(7, "Closed", 1, 1);
  t.RoomPrelimAvailability(7, 1) = 0;
  room(8, "Other division", 1, 1);
  t.RoomDivisions(8, 1) = 0;
  room(9, "Held", 1, 1);
  team(11, 0, 2);
  team(12, 0, 2);
  debate(1, 11, 12);
  setRoom(11, 1, 9);  // held by another division's debate
  placement::BuildRoomLists(t, 1, 1);
  EXPECT_EQ(listOrder(t.SortList2), (std::vector<int>{2, 1, 5, 3, 4}));  // building order, poor access last
  EXPECT_EQ(listOrder(t.SortList3), (std::vector<int>{3, 2, 1, 4, 5}));  // best access first, unclassed last
  EXPECT_EQ(BuildingOrderKey(t, 4), "Z13P" + Spaces(13) + "  4");
}

TEST_F(RoomRulesTest, RoundOnePriorityTeamsTakeTheBestAccess) {
  campus();
  pairRound(1, 3);
  t.RoomPriority[5] = 1;
  placement::BuildRoomLists(t, 1, 1);
  AssignRoomsMinimizeMoves(t, 1, 1);
  EXPECT_EQ(roomOf(5, 1), 3);
  EXPECT_EQ(roomOf(6, 1), 3);
  EXPECT_EQ(roomOf(1, 1), 2);
  EXPECT_EQ(roomOf(3, 1), 1);
}

TEST_F(RoomRulesTest, MinimizeMovesKeepsTheNegRoomThenTheAffRoom) {
  campus();
  pairRound(1, 2);
  setRoom(1, 1, 1);
  setRoom(3, 1, 2);
  debate(2, 1, 4);
  debate(2, 3, 2);
  placement::BuildRoomLists(t, 1, 2);
  AssignRoomsMinimizeMoves(t, 1, 2);
  EXPECT_EQ(roomOf(1, 2), 2);  // Neg team 4 debated in room 2
  EXPECT_EQ(roomOf(3, 2), 1);

  // Room 1 closed in round 2: debate 3-2 takes the Aff team's room 2, and
  // debate 1-4 finds both its rooms gone and takes the first of the list.
  for (int team = 1; team <= 4; ++team) t.DebateRoom(team, 2) = 0;
  t.RoomPrelimAvailability(1, 2) = 0;
  placement::BuildRoomLists(t, 1, 2);
  AssignRoomsMinimizeMoves(t, 1, 2);
  EXPECT_EQ(roomOf(3, 2), 2);
  EXPECT_EQ(roomOf(1, 2), 5);
}

TEST_F(RoomRulesTest, LeaveExistingKeepsRoomsAndOffersThemToNobody) {
  campus();
  pairRound(1, 2);
  setRoom(3, 1, 2);
  placement::BuildRoomLists(t, 1, 1);
  AssignRoomsMinimizeMoves(t, 1, 1);
  EXPECT_EQ(roomOf(3, 1), 2);
  EXPECT_EQ(roomOf(1, 1), 1);
}

TEST_F(RoomRulesTest, BracketOrderGivesTheBestTeamsTheFirstRooms) {
  campus();
  pairRound(2, 2);
  placement::BuildRoomLists(t, 1, 2);
  t.TeamOrder(0, 0) = 4;
  const int ranks[] = {4, 3, 2, 1};
  for (int k = 1; k <= 4; ++k) t.TeamOrder(k, 0) = static_cast<Int>(ranks[k - 1]);
  AssignRoomsBracketOrder(t, 1, 2);
  EXPECT_EQ(roomOf(3, 2), 2);
  EXPECT_EQ(roomOf(1, 2), 1);
}

TEST_F(RoomRulesTest, MoreDebatesThanRoomsLeavesTheLastWithout) {
  room(1, "Only");
  pairRound(1, 2);
  placement::BuildRoomLists(t, 1, 1);
  AssignRoomsMinimizeMoves(t, 1, 1);
  EXPECT_EQ(roomOf(1, 1), 1);
  EXPECT_EQ(roomOf(3, 1), 0);
}

TEST_F(RoomRulesTest, FlightedRulesPutAJudgesDebatesInOneRoom) {
  campus();
  setSystem('0', true);
  pairRound(1, 4);
  judge(1);
  judge(2);
  judgeDebate(1, 1, 1);
  judgeDebate(1, 5, 1);
  judgeDebate(1, 3, 2);
  judgeDebate(1, 7, 2);
  for (bool bracket : {false, true}) {
    for (int team = 1; team <= 8; ++team) t.DebateRoom(team, 1) = 0;
    placement::BuildRoomLists(t, 1, 1);
    t.TeamOrder(0, 0) = 8;
    for (int k = 1; k <= 8; ++k) t.TeamOrder(k, 0) = static_cast<Int>(k);
    if (bracket) AssignRoomsBracketOrderFlighted(t, 1, 1);
    else AssignRoomsMinimizeMovesFlighted(t, 1, 1);
    EXPECT_NE(roomOf(1, 1), 0);
    EXPECT_EQ(roomOf(1, 1), roomOf(5, 1)) << bracket;
    EXPECT_EQ(roomOf(3, 1), roomOf(7, 1)) << bracket;
    EXPECT_NE(roomOf(1, 1), roomOf(3, 1));
  }
}

// A room's other flight filled with a debate that shares no judge with the
// first: the two take flights A and B, whatever the judge placement left
// (here both in A); a judge's pair keeps its flights.
TEST_F(RoomRulesTest, FlightedRulesGiveTheTwoDebatesOfARoomTwoFlights) {
  campus();
  setSystem('2', true);
  pairRound(1, 4);
  judge(1);
  judge(2);
  judgeDebate(1, 1, 1);  // judge 1 hears debate 1-2 alone
  judgeDebate(1, 5, 2);  // judge 2 hears debates 5-6 (A) and 7-8 (B)
  judgeDebate(1, 7, 2);
  for (bool bracket : {false, true}) {
    for (int team = 1; team <= 8; ++team) t.DebateRoom(team, 1) = 0;
    for (int a : {1, 3}) t.DebateFlight(a, 1) = 1;
    t.DebateFlight(5, 1) = 1;
    t.DebateFlight(7, 1) = 2;
    placement::BuildRoomLists(t, 1, 1);
    t.TeamOrder(0, 0) = 8;
    for (int k = 1; k <= 8; ++k) t.TeamOrder(k, 0) = static_cast<Int>(k);
    if (bracket) AssignRoomsBracketOrderFlighted(t, 1, 1);
    else AssignRoomsMinimizeMovesFlighted(t, 1, 1);
    EXPECT_EQ(roomOf(1, 1), roomOf(3, 1)) << bracket;
    EXPECT_NE(t.DebateFlight(1, 1), t.DebateFlight(3, 1)) << bracket;
    EXPECT_EQ(t.DebateFlight(5, 1), 1) << bracket;
    EXPECT_EQ(t.DebateFlight(7, 1), 2) << bracket;
  }
}

TEST_F(RoomRulesTest, FlightedRulesNeverMoveAPriorityTeamOrAHeldRoom) {
  campus();
  room(8, "R8");
  room(9, "R9");
  setSystem('2', true);
  pairRound(1, 4);
  pairRound(2, 4);
  judge(1);
  judge(2);
  // Round 1 rooms of the priority teams 1 and 3.
  setRoom(1, 1, 8);
  setRoom(3, 1, 9);
  t.RoomPriority[1] = t.RoomPriority[3] = 1;
  judgeDebate(2, 1, 1);
  judgeDebate(2, 3, 1);  // both priority debates have judge 1
  judgeDebate(2, 5, 2);
  judgeDebate(2, 7, 2);
  setRoom(7, 2, 4);  // debate 7-8 already holds room 4
  for (int rule = 0; rule < 2; ++rule) {
    for (int team : {1, 2, 3, 4, 5, 6}) t.DebateRoom(team, 2) = 0;
    if (rule == 0) {
      doFlightMJPAlternate(t, 1, 2);
    } else {
      placement::BuildRoomLists(t, 1, 2);
      AssignRoomsMinimizeMovesFlighted(t, 1, 2);
    }
    EXPECT_EQ(roomOf(1, 2), 8) << rule;
    EXPECT_EQ(roomOf(3, 2), 9) << rule;
    EXPECT_EQ(roomOf(7, 2), 4) << rule;
    EXPECT_EQ(roomOf(8, 2), 4) << rule;
    EXPECT_NE(roomOf(5, 2), 0) << rule;
  }
}

TEST_F(RoomRulesTest, JudgePairRuleLeavesDebatesWithoutJudgeUnroomed) {
  campus();
  setSystem('2', true);
  pairRound(1, 3);
  judge(1);
  judgeDebate(1, 1, 1);
  judgeDebate(1, 3, 1);
  doFlightMJPAlternate(t, 1, 1);
  EXPECT_EQ(roomOf(1, 1), 2);
  EXPECT_EQ(roomOf(3, 1), 2);
  EXPECT_EQ(roomOf(5, 1), 0);
}

TEST_F(RoomRulesTest, EraseClearsTheDivisionOnly) {
  pairRound(1, 1);
  team(3, 0, 2);
  team(4, 0, 2);
  debate(1, 3, 4);
  setRoom(1, 1, 1);
  setRoom(3, 1, 2);
  EraseDivisionRooms(t, 1, 1);
  EXPECT_EQ(roomOf(1, 1), 0);
  EXPECT_EQ(roomOf(2, 1), 0);
  EXPECT_EQ(roomOf(3, 1), 2);
}

}  // namespace
}  // namespace kalv::placement

namespace kalv::placement {
namespace {

// The bracket order of a round ranks the teams on the rounds before it, even
// when ballots of the round itself are already in.
TEST_F(RoomRulesTest, BracketOrderRanksThroughTheRoundBefore) {
  test::TempFolder folder;
  FormatAllFiles(t, folder.path());  // the rooms are saved
  PlacementFixture::SetUp();
  t.AppFolder = folder.path();
  campus();
  for (int r = 1; r <= 3; ++r) pairRound(r, 2);
  for (int r = 1; r <= 3; ++r) {
    const bool firstWins = r < 3;  // team 1 won rounds 1 and 2 and lost round 3
    t.BallotDecision(1, r, 1) = firstWins ? 1 : 2;
    t.BallotDecision(2, r, 1) = firstWins ? 2 : 1;
    t.BallotDecision(3, r, 1) = 1;
    t.BallotDecision(4, r, 1) = 2;
  }
  t.CurrentRound = 3;
  RunRoomAssignment(t, RoomRule::BracketOrder, false, 55);
  EXPECT_EQ(t.TeamOrder(1, 3), 0);  // no loss through round 2
  EXPECT_NE(roomOf(1, 3), 0);
  EXPECT_NE(roomOf(3, 3), 0);
}

}  // namespace
}  // namespace kalv::placement

namespace kalv::placement {
namespace {

TEST_F(RoomRulesTest, ManualRoomChoicesFollowCapacityAndAvailability) {
  for (bool flighted : {false, true}) {
    SetUp();
    setSystem('0', flighted);
    pairRound(2, 2);
    room(1, "Held");
    room(2, "Closed");
    t.RoomPrelimAvailability(2, 2) = 0;
    room(3, "Stopped");
    t.RoomStop[3] = 1;
    room(4, "Unclassed", 1, 0);
    setRoom(1, 2, 1);
    // Where flights are kept, the debate held in room 1 and the one moved are in flights A and B.
    t.DebateFlight(1, 2) = t.DebateFlight(2, 2) = 1;
    t.DebateFlight(3, 2) = t.DebateFlight(4, 2) = 2;
    placement::MovedDebate m{3, 4, 0, 1, 2};
    const placement::RoomColumns c = placement::ListRoomChoices(t, m, true);
    std::vector<int> medium;
    for (const std::string& key : c.medium) medium.push_back(ValInt(RightText(key, 3)));
    EXPECT_EQ(medium, flighted ? (std::vector<int>{1, 4}) : (std::vector<int>{4})) << flighted;
    EXPECT_EQ(placement::ListRoomChoices(t, m, false).medium.size(), flighted ? 3u : 2u);
    // Typed numbers: a held room only where a flight is free; no number out of range.
    EXPECT_EQ(placement::TypedRoom(t, m, "1"), flighted ? 1 : 0);
    EXPECT_EQ(placement::TypedRoom(t, m, "2"), 2);  // not checked against availability
    EXPECT_EQ(placement::TypedRoom(t, m, "3"), 0);
    EXPECT_EQ(placement::TypedRoom(t, m, "0"), 0);
    EXPECT_EQ(placement::TypedRoom(t, m, "401"), 0);
    EXPECT_EQ(placement::TypedRoom(t, m, "9"), 0);  // no such room
  }
}

}  // namespace
}  // namespace kalv::placement

namespace kalv::placement {
namespace {

// The manual room change in a flighted division keeps a room to one debate
// a flight: 1-2 in flight A is not offered room 3, which holds 7-8 in
// flight A, and "3" typed is refused with a message naming 7-8; a room whose
// debate has no flight yet is asked about; a room of an unflighted
// division's debate is refused. An unflighted division refuses a held room
// without a word, as it always did.
TEST_F(RoomRulesTest, TheManualRoomChangeKeepsARoomToOneDebateAFlight) {
  struct Case {
    const char* what;
    bool flighted;
    int flightOf78;      // the flight of 7-8, in room 3
    bool otherDivision;  // 7-8 is of unflighted division 2
    RoomOffer::Kind kind;
    std::string text;
  } cases[] = {
      {"7-8 in flight A", true, 1, false, RoomOffer::Kind::Taken,
       "Room 3 holds Team 7 vs. Team 8 in flight A, the flight of Team 1 vs. Team 2: a room holds one debate a "
       "flight.  The room has not been changed."},
      {"7-8 in flight B", true, 2, false, RoomOffer::Kind::Free, ""},
      {"7-8 without a flight", true, 0, false, RoomOffer::Kind::Unflown,
       "Room 3 holds Team 7 vs. Team 8 without a flight, and Team 1 vs. Team 2 in flight A: the two debates would "
       "meet in the room at one time until each holds a flight of its own.  Move Team 1 vs. Team 2 to Room 3 all "
       "the same?"},
      {"7-8 of an unflighted division", true, 2, true, RoomOffer::Kind::Taken,
       "Room 3 holds Team 7 vs. Team 8, of a division that is not flighted: it holds the room alone.  The room has "
       "not been changed."},
      {"unflighted", false, 1, false, RoomOffer::Kind::Taken, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    test::TempFolder dir;
    FormatAllFiles(t, dir.path());  // the move is saved
    SetUp();
    t.AppFolder = dir.path();
    setSystem('0', c.flighted);
    pairRound(2, 4);
    for (int n = 1; n <= 4; ++n) room(n, "Room " + std::to_string(n));
    // 1-2 in room 1 (A), 3-4 and 5-6 in room 2 (B and A), 7-8 in room 3.
    const int rooms[] = {1, 2, 2, 3}, flights[] = {1, 2, 1, c.flightOf78};
    for (int k = 0; k < 4; ++k) {
      setRoom(2 * k + 1, 2, rooms[k]);
      t.DebateFlight(2 * k + 1, 2) = t.DebateFlight(2 * k + 2, 2) = static_cast<Int>(flights[k]);
    }
    if (c.otherDivision) t.TeamDivision[7] = t.TeamDivision[8] = 2;
    MovedDebate m{1, 2, 1, 1, 2};
    auto listed = [&] {
      std::vector<int> rooms;
      for (const std::string& key : ListRoomChoices(t, m, true).medium) rooms.push_back(ValInt(RightText(key, 3)));
      return rooms;
    };
    const bool free = c.kind == RoomOffer::Kind::Free;
    EXPECT_EQ(listed(), free ? (std::vector<int>{1, 3, 4}) : (std::vector<int>{1, 4}));
    const RoomOffer offer = OfferRoom(t, m, 3);
    EXPECT_EQ(offer.kind, c.kind);
    EXPECT_EQ(offer.text, c.text);
    RoomOffer typed;
    EXPECT_EQ(TypedRoom(t, m, "3", &typed), c.kind == RoomOffer::Kind::Taken ? 0 : 3);
    EXPECT_EQ(typed.text, c.text);
    // Room 2 is full either way; room 4 is free.
    EXPECT_EQ(TypedRoom(t, m, "2"), 0);
    EXPECT_EQ(OfferRoom(t, m, 4).kind, RoomOffer::Kind::Free);
    // The move itself keeps the rule: unasked, only a free room is taken.
    EXPECT_EQ(MoveDebateToRoom(t, m, 3), free);
    EXPECT_EQ(t.DebateRoom(1, 2), free ? 3 : 1);
    EXPECT_EQ(t.DebateRoom(2, 2), free ? 3 : 1);
    if (c.kind == RoomOffer::Kind::Unflown) {
      EXPECT_TRUE(MoveDebateToRoom(t, m, 3, true));
      EXPECT_EQ(t.DebateRoom(2, 2), 3);
    }
  }
}

}  // namespace
}  // namespace kalv::placement
