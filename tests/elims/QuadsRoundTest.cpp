// The quads round's engine: seeding, typed seeds, the management rows, the
// automatic judges and rooms and the one-debate judge and room edits.

#include <array>
#include <map>
#include <set>

#include "QuadsFixture.h"
#include "data/EntityRanges.h"

namespace kalv::elims {

namespace {

using QuadsRound = test::QuadsFixture;

TEST_F(QuadsRound, SeedingFillsAll128PositionsFromTheStandings) {
  enterTeams(256);
  t.CurrentDivision = 1;
  AutoSetQuadsBracket(t, 1, "8", "5");
  std::set<int> seen;
  for (int p = 1; p <= 128; ++p) {
    ASSERT_GE(at(p), 1) << p;
    ASSERT_LE(at(p), 128) << p;  // the teams with 8 wins
    seen.insert(at(p));
    EXPECT_EQ(t.DebateSide(p, 9) + t.DebateSide(129 - p, 9), 3) << p;
  }
  EXPECT_EQ(seen.size(), 128u);
  EXPECT_EQ(at(1), 1);  // the best points of the winners
  EXPECT_EQ(t.QuadsDivision, 1);
  EXPECT_TRUE(positionsStored());
  // Every upper seed has an opponent: the grid shows both halves.
  const auto top = QuadsBracketHalf(t, 1);
  EXPECT_EQ(top[0].seed, "1");
  EXPECT_EQ(top[16].seed, "128");
  EXPECT_EQ(top[16].box, std::to_string(at(128)));
  EXPECT_EQ(top[16].code, " T" + std::to_string(at(128)));
  EXPECT_EQ(top[47].seed, "32");
  EXPECT_EQ(top[63].seed, "97");  // seed 32 faces 97
  EXPECT_EQ(top[32].seed, "17");
  const auto bottom = QuadsBracketHalf(t, 2);
  EXPECT_EQ(bottom[0].seed, "33");
  EXPECT_EQ(bottom[16].seed, "96");
  EXPECT_EQ(bottom[47].seed, "64");
  EXPECT_EQ(bottom[63].seed, "65");
}

TEST_F(QuadsRound, SixteenQualifiersAdvanceWithoutDebating) {
  enterTeams(32);
  AutoSetQuadsBracket(t, 1, "0", "5");  // 0 rounds seeds on 8
  EXPECT_EQ(t.ThroughRound, 8);
  for (int p = 1; p <= 16; ++p) EXPECT_EQ(at(p), p) << p;
  for (int p = 17; p <= 128; ++p) EXPECT_EQ(at(p), 0) << p;
  for (int u = 1; u <= 64; ++u) EXPECT_FALSE(QuadsDebatePlayed(t, u));
  EXPECT_EQ(t.DebateSide(1, 9), 0);  // no sides for a debate with an empty position
  const auto cells = QuadsBracketHalf(t, 1);
  EXPECT_EQ(cells[0].box, "1");
  EXPECT_EQ(cells[0].code, " T1");
  EXPECT_EQ(cells[16].seed, "128");
  EXPECT_EQ(cells[16].box, "");
  EXPECT_EQ(cells[16].code, "");
  EXPECT_EQ(cells[32].box, "0");  // seed 17 is empty
  EXPECT_EQ(cells[32].code, " ");
  EXPECT_TRUE(positionsStored());
}

TEST_F(QuadsRound, RoundsTextOutside1To8SeedsOnEight) {
  for (const char* s : {"0", "", "-2", "9", "12"}) EXPECT_EQ(QuadsRoundsFromText(s), 8) << s;
  EXPECT_EQ(QuadsRoundsFromText("6"), 6);
}

TEST_F(QuadsRound, ReseedingEmptiesEveryPositionFirst) {
  enterTeams(32);
  seat(100, 3);  // a team typed into a low position
  seat(20, 40);
  AutoSetQuadsBracket(t, 1, "8", "5");
  EXPECT_EQ(at(100), 0);
  EXPECT_EQ(at(20), 0);
  int threes = 0;
  for (int p = 1; p <= 128; ++p) threes += at(p) == 3;
  EXPECT_EQ(threes, 1);
  EXPECT_TRUE(positionsStored());
}

TEST_F(QuadsRound, SidesOppositeTheLatestMeetingElseACoin) {
  std::vector<int> order;
  for (int i = 1; i <= 128; ++i) {
    addTeam(i, "Team " + std::to_string(i));
    order.push_back(i);
  }
  t.ThroughRound = 8;
  ranked(order);
  meet(2, 1, 128, 1);  // 1 was side 1 in round 2 ...
  meet(5, 128, 1, 2);  // ... and side 2 in round 5: the latest decides
  meet(3, 2, 127, 1);  // 2 was side 1: it now takes side 2
  SeedQuadsBracket(t, 0);
  EXPECT_EQ(t.DebateSide(1, 9), 1);
  EXPECT_EQ(t.DebateSide(128, 9), 2);
  EXPECT_EQ(t.DebateSide(2, 9), 2);
  EXPECT_EQ(t.DebateSide(127, 9), 1);
  // The others never met: a coin gives either side, opposite at the two positions.
  for (int u = 3; u <= 64; ++u) EXPECT_EQ(t.DebateSide(u, 9) + t.DebateSide(129 - u, 9), 3);
}

TEST_F(QuadsRound, GridStaysBlankWithTenOrFewerUpperSeeds) {
  for (int p = 1; p <= 10; ++p) seat(p, p);
  for (const auto& c : QuadsBracketHalf(t, 1)) EXPECT_TRUE(c.seed.empty() && c.box.empty());
  seat(11, 11);
  EXPECT_EQ(QuadsBracketHalf(t, 1)[10].box, "11");
}

TEST_F(QuadsRound, TypedSeedsAcceptedOnlyFrom0To400) {
  addTeam(5, "Team 5");
  t.TeamCode[5] = "FIVE";
  seat(3, 9);
  seat(4, 8);
  const auto refused = SaveTypedQuadsSeeds(
      t, {{"1", "5"}, {"2", "401"}, {"3", ""}, {"4", "12.5"}, {"6", "-1"}, {"0", "7"}, {"129", "7"}, {"7", "400"}});
  EXPECT_EQ(refused, (std::vector<int>{2, 4, 6}));
  EXPECT_EQ(at(1), 5);
  EXPECT_EQ(at(2), 0);
  EXPECT_EQ(at(3), 0);  // emptied
  EXPECT_EQ(at(4), 8);  // kept
  EXPECT_EQ(at(7), 400);
  EXPECT_TRUE(stored(1) && stored(3) && stored(7));
  EXPECT_EQ(QuadsCodeOfTyped(t, "5"), " FIVE");
  EXPECT_EQ(QuadsCodeOfTyped(t, "999"), " ");
}

TEST_F(QuadsRound, RowsListDebatesFrom64v65Down) {
  debates(64);
  seat(100, 0);  // debate 29 loses its lower team: the upper seed advances
  t.DebateSide(64, 9) = 2;
  t.DebateSide(65, 9) = 1;
  BuildQuadsRows(t);
  EXPECT_EQ(t.SortList1.count, 64);
  EXPECT_EQ(t.SortList1[1].substr(0, 7), " 64 652");
  EXPECT_EQ(t.SortList1[64].substr(0, 7), "  1128" + std::string("0"));
  EXPECT_EQ(t.SortList1[36].substr(0, 7), " 29   0");
  t.CurrentRound = 9;
  ComputeQuadsJudgeStats(t);
  const QuadsRowView bye = QuadsRowAt(t, 36);
  EXPECT_EQ(bye.seedH, "29");
  EXPECT_EQ(bye.seedL, "");
  EXPECT_FALSE(bye.aff.empty());
  EXPECT_TRUE(bye.neg.empty() && bye.room.empty() && bye.marks.empty());
  const QuadsRowView first = QuadsRowAt(t, 1);
  EXPECT_EQ(first.affInk, QuadsInk::Red);
  EXPECT_EQ(first.negInk, QuadsInk::Blue);
  EXPECT_EQ(first.marks, "     ");  // no judges: only the blanks
  // An empty upper position is a blank row whatever the lower one holds.
  seat(10, 0);
  BuildQuadsRows(t);
  EXPECT_TRUE(QuadsRowAt(t, 55).blank);
}

TEST_F(QuadsRound, MarksAndRegionsTexts) {
  StoreTournLine(t, 15, "1");
  debates(1);
  for (int j : {1, 2, 3}) addJudge(j);
  t.JudgeRating[1] = 1, t.JudgeRating[2] = 2, t.JudgeRating[3] = 10;
  EXPECT_EQ(QuadsMarksText(t, 1, 201, 1, 2, 3), "A  B  K");
  t.TeamJudgePref(201, 2) = 5;  // struck by the second team
  t.TeamJudgeBlock(1, 3) = 1;   // blocked for one team ...
  t.TeamJudgePref(201, 3) = 6;  // ... struck by the other
  EXPECT_EQ(QuadsMarksText(t, 1, 201, 1, 2, 3), "A  SB  KXX");
  t.TeamJudgeBlock(201, 1) = 1;
  EXPECT_EQ(QuadsMarksText(t, 1, 201, 1, 2, 3), "X  SB  KXX");
  addSchool(401, 3);
  addSchool(402, 0);
  t.TeamSchool[1] = 401;
  t.TeamSchool[201] = 402;
  t.JudgeRegion[1] = 5;
  EXPECT_EQ(QuadsRegionsText(t, 1, 201, 1, 0, 0), "30 500");
  t.TeamSchool[201] = 0;
  EXPECT_EQ(QuadsRegionsText(t, 1, 201, 1, 0, 0), "");
}

TEST_F(QuadsRound, AutoJudgesFillSlotsInDebateOrderAndNeverReuseASeatedJudge) {
  debates(3);
  for (int j = 1; j <= 5; ++j) addJudge(j);
  t.JudgeStop[5] = 1;
  AutoQuadsJudges(t);
  std::multiset<int> slot1 = {judge(1, 1), judge(2, 1), judge(3, 1)};
  EXPECT_EQ(slot1.count(0), 0u);
  EXPECT_NE(judge(1, 2), 0);  // the fourth judge goes to slot 2 of the first debate
  EXPECT_EQ(judge(2, 2), 0);
  for (int u = 1; u <= 3; ++u)
    for (int s = 1; s <= 3; ++s) {
      EXPECT_EQ(judge(u, s), t.BallotJudge(129 - u, 9, s));
      EXPECT_NE(judge(u, s), 5);
    }
  EXPECT_TRUE(positionsStored());
  // A second run places nobody again: every available judge sits already.
  const auto before = t.BallotJudge;
  AutoQuadsJudges(t);
  EXPECT_TRUE(before == t.BallotJudge);
  // A new judge joins; the seated ones stay where they are.
  addJudge(6);
  AutoQuadsJudges(t);
  EXPECT_EQ(judge(2, 2), 6);
}

// Debate 1's ballot is entered with judge 1 alone: it keeps its empty
// seats, and the free judges go to debate 2; with nothing entered the
// second free judge takes slot 2 of debate 1, as before.
TEST_F(QuadsRound, AutoJudgesLeaveADebateWhoseBallotIsEnteredAsItIs) {
  for (bool entered : {false, true}) {
    SetUp();
    debates(2);
    for (int j = 1; j <= 4; ++j) addJudge(j);
    t.BallotJudge(1, kQuadsRound, 1) = t.BallotJudge(128, kQuadsRound, 1) = 1;
    if (entered) {
      t.BallotDecision(1, kQuadsRound, 1) = 1;
      t.BallotDecision(128, kQuadsRound, 1) = 2;
    }
    AutoQuadsJudges(t);
    EXPECT_EQ(judge(1, 1), 1) << entered;
    EXPECT_EQ(judge(1, 2) != 0, !entered) << entered;
    EXPECT_EQ(judge(1, 3), 0) << entered;
    EXPECT_EQ(t.BallotJudge(128, kQuadsRound, 2), judge(1, 2)) << entered;
    EXPECT_NE(judge(2, 1), 0) << entered;
    EXPECT_NE(judge(2, 2), 0) << entered;
    EXPECT_EQ(judge(2, 3) != 0, entered) << entered;
    EXPECT_TRUE(positionsStored()) << entered;
  }
}

TEST_F(QuadsRound, AutoJudgesRespectRegionSchoolAndEarlierSlotOneJudges) {
  debates(1);
  addSchool(401, 2);
  addSchool(402, 2);
  t.TeamSchool[201] = 401;
  addJudge(1, 402);  // his school lies in the team's region
  addJudge(2);
  t.BallotJudge(1, 4, 1) = 2;  // judged team 1 in round 4
  addJudge(3);
  t.BallotJudge(1, 3, 2) = 3;  // slot 2 does not bar
  addJudge(4, 403);            // a school without a region
  AutoQuadsJudges(t);
  std::set<int> placed = {judge(1, 1), judge(1, 2), judge(1, 3)};
  EXPECT_EQ(placed, (std::set<int>{3, 4, 0}));
}

TEST_F(QuadsRound, AutoRoomsUseEachFreeRoomOnce) {
  debates(3);
  addRoom(1, "Alpha");
  addRoom(2, "Beta");
  addRoom(3, "Gamma");
  addRoom(4, "Stopped");
  t.RoomStop[4] = 1;
  AssignQuadsRoom(t, 2, 1);  // set by hand
  AutoQuadsRooms(t);
  EXPECT_EQ(room(2), 1);
  std::set<int> used = {room(1), room(2), room(3)};
  EXPECT_EQ(used, (std::set<int>{1, 2, 3}));
  EXPECT_EQ(t.DebateRoom(127, 9), room(2));
  EXPECT_TRUE(positionsStored());
}

TEST_F(QuadsRound, PlacingAJudgeFillsTheFirstEmptySlotAndMovesHimOnlyWhenItCan) {
  debates(2);
  for (int j = 1; j <= 5; ++j) addJudge(j);
  t.BallotJudge(1, 9, 1) = 1;
  t.BallotJudge(128, 9, 1) = 1;
  EXPECT_TRUE(PlaceQuadsJudge(t, 1, 2));
  EXPECT_TRUE(PlaceQuadsJudge(t, 1, 3));
  EXPECT_EQ(judge(1, 2), 2);
  EXPECT_EQ(judge(1, 3), 3);
  EXPECT_EQ(t.BallotJudge(128, 9, 3), 3);
  // Judge 4 sits on debate 2; debate 1 is full: he stays there.
  PlaceQuadsJudge(t, 2, 4);
  EXPECT_FALSE(PlaceQuadsJudge(t, 1, 4));
  EXPECT_EQ(judge(2, 1), 4);
  EXPECT_EQ(t.BallotJudge(127, 9, 1), 4);
  // Slot 2 emptied: the next judge goes there, taken off debate 2.
  RemoveQuadsJudge(t, 1, 2);
  EXPECT_EQ(judge(1, 2), 0);
  EXPECT_EQ(t.BallotJudge(128, 9, 2), 0);
  EXPECT_TRUE(PlaceQuadsJudge(t, 1, 4));
  EXPECT_EQ(judge(1, 2), 4);
  EXPECT_EQ(judge(2, 1), 0);
  EXPECT_EQ(t.BallotJudge(127, 9, 1), 0);
  EXPECT_TRUE(positionsStored());
  // Nothing outside 1-64 is touched.
  EXPECT_FALSE(PlaceQuadsJudge(t, 0, 5));
  RemoveQuadsJudge(t, 65, 1);
  EXPECT_EQ(judge(64, 1), 0);
}

// "Enter Results From Quads" writes a judge typed over another at the upper
// position alone. Debate 1 (seeds 1 and 128, the lower one on GOV) had
// judges 1 and 3, its ballot is entered, and judge 2 was typed over judge 1:
// every reader takes the judges the quads screens show, 2 and 3, and judge
// 1, kept in the lower position's entry, sits nowhere. A seat shown empty
// whose lower entry holds a judge is no seat of his either.
TEST_F(QuadsRound, AJudgeTypedOverOnTheBallotScreenSitsNowhere) {
  debates(2);
  for (int j = 1; j <= 4; ++j) addJudge(j);
  t.DebateSide(1, 9) = 2;
  t.DebateSide(128, 9) = 1;
  t.BallotJudge(1, 9, 1) = 2;
  t.BallotJudge(128, 9, 1) = 1;
  t.BallotJudge(1, 9, 2) = t.BallotJudge(128, 9, 2) = 3;
  t.BallotJudge(128, 9, 3) = 4;
  for (int s = 1; s <= 3; ++s) {
    t.BallotDecision(1, 9, s) = 1;
    t.BallotDecision(128, 9, s) = 2;
  }
  SaveQuadsDebate(t, 1);
  t.CurrentRound = 9;
  ComputeQuadsJudgeStats(t);
  // Rows 4, 7 and 8: his debates, their upper and lower positions.
  for (int j : {1, 4})
    EXPECT_EQ((std::array{WorkRow(t, j, 4), WorkRow(t, j, 7), WorkRow(t, j, 8)}), (std::array{0, 0, 0})) << j;
  EXPECT_EQ((std::array{WorkRow(t, 2, 4), WorkRow(t, 2, 7), WorkRow(t, 2, 8)}), (std::array{1, 1, 128}));
  EXPECT_TRUE(QuadsOtherDebatesOfJudge(t, 2, 1).empty());
  EXPECT_EQ(QuadsOtherDebatesOfJudge(t, 2, 2), std::vector<int>{1});
  EXPECT_EQ(QuadsKeptText(t, 2, 1), "");
  EXPECT_NE(QuadsKeptText(t, 2, 2), "");
  const QuadsJudgeColumns cols = BuildQuadsJudgeLists(t, 2, 1, true);
  EXPECT_EQ(std::set<int>(cols.judges[0].begin(), cols.judges[0].end()), (std::set<int>{1, 4}));
  EXPECT_EQ(std::set<int>(cols.judges[3].begin(), cols.judges[3].end()), (std::set<int>{2, 3}));
  // The empty seat 3 is emptied without a word; judge 2's seat is refused.
  EXPECT_EQ(QuadsRemovalRefusedText(t, 1, 3), "");
  EXPECT_TRUE(RemoveQuadsJudge(t, 1, 3));
  EXPECT_EQ(t.BallotJudge(128, 9, 3), 0);
  EXPECT_NE(QuadsRemovalRefusedText(t, 1, 1).find("Judge 2"), std::string::npos);
  // Judge 1 goes on debate 2 with nothing said, and debate 1 stays as it is.
  std::vector<int> left{0};
  EXPECT_TRUE(PlaceQuadsJudge(t, 2, 1, &left));
  EXPECT_TRUE(left.empty());
  EXPECT_EQ(judge(2, 1), 1);
  EXPECT_EQ(t.BallotJudge(128, 9, 1), 1);
  EXPECT_TRUE(positionsStored());
}

TEST_F(QuadsRound, TypedJudgeNumbers) {
  debates(1);
  addJudge(7);
  addJudge(123);
  addJudge(9);
  t.JudgeStop[9] = 1;
  EXPECT_EQ(TypedQuadsJudge(t, 1, "7", false), QuadsTyped::Ignored);
  EXPECT_EQ(TypedQuadsJudge(t, 1, "7", true), QuadsTyped::Placed);
  EXPECT_EQ(TypedQuadsJudge(t, 1, "123", false), QuadsTyped::Placed);
  EXPECT_EQ(TypedQuadsJudge(t, 1, "9", true), QuadsTyped::Refused);
  EXPECT_EQ(TypedQuadsJudge(t, 1, "401", true), QuadsTyped::Ignored);
  EXPECT_EQ(TypedQuadsJudge(t, 1, "55", true), QuadsTyped::Ignored);  // no judge 55
  EXPECT_EQ(judge(1, 1), 7);
  EXPECT_EQ(judge(1, 2), 123);
}

TEST_F(QuadsRound, JudgeColumnsByFitRegionAndUse) {
  debates(2);
  addSchool(401, 1);
  addSchool(402, 2);
  t.TeamSchool[1] = 401;
  t.TeamSchool[201] = 402;
  addJudge(1);  // column 1
  addJudge(2);
  t.JudgeColumn[2] = 2;  // column 2
  addJudge(3, 0, 2);     // his own region is a team's: column 3
  addJudge(4);           // sits on debate 2: column 4
  addJudge(5, 401);      // the team's school: not listed
  addJudge(6);
  t.JudgeStop[6] = 1;
  addJudge(7);
  t.PrelimAvailability(7, 9) = 0;  // listed only under "ALL"
  PlaceQuadsJudge(t, 2, 4);
  t.CurrentRound = 9;
  ComputeQuadsJudgeStats(t);
  auto cols = BuildQuadsJudgeLists(t, 1, 1, true);
  EXPECT_EQ(cols.judges[0], std::vector<int>{1});
  EXPECT_EQ(cols.judges[1], std::vector<int>{2});
  EXPECT_EQ(cols.judges[2], std::vector<int>{3});
  EXPECT_EQ(cols.judges[3], std::vector<int>{4});
  EXPECT_EQ(cols.text[3][0].substr(0, 12), "  0/0 Judge ");
  cols = BuildQuadsJudgeLists(t, 1, 1, false);
  EXPECT_EQ(std::set<int>(cols.judges[0].begin(), cols.judges[0].end()), (std::set<int>{1, 7}));
}

TEST_F(QuadsRound, TypedRoomRefusedAtTheLimit) {
  debates(3);
  addRoom(1, "Alpha");
  addRoom(2, "Beta", 1);
  AssignQuadsRoom(t, 2, 1);
  // Unflighted: room 1 holds debate 2 and is not listed for debate 1.
  auto cols = QuadsRoomChoices(t, 1, 1, true);
  EXPECT_EQ(cols[0], std::vector<int>{2});
  EXPECT_TRUE(cols[1].empty());
  std::string refused;
  EXPECT_EQ(TypedQuadsRoom(t, 1, "1", true, &refused), 0);  // held: refused, and the holder named
  EXPECT_EQ(refused,
            "Alpha holds the quads debate Team 2 vs. Team 202 (seeds 2 and 127): the quads debates are "
            "held at one time, one a room.  The room has not been changed.");
  EXPECT_EQ(room(1), 0);
  EXPECT_EQ(TypedQuadsRoom(t, 1, "2", false), 0);  // one digit waits for Enter
  EXPECT_EQ(TypedQuadsRoom(t, 1, "2", true), 2);
  EXPECT_EQ(t.DebateRoom(128, 9), 2);
  // The present room is always listed.
  cols = QuadsRoomChoices(t, 1, 1, true);
  EXPECT_EQ(cols[0], std::vector<int>{2});
  // Flighted: the quads write no flight and are held at one time, so a room
  // with another quads debate is neither listed nor taken when typed.
  t.DivisionSettings(1, 6) = 1;
  cols = QuadsRoomChoices(t, 1, 1, true);
  EXPECT_TRUE(cols[1].empty());
  refused.clear();
  EXPECT_EQ(TypedQuadsRoom(t, 3, "1", true, &refused), 0);
  EXPECT_NE(refused.find("Team 2 vs. Team 202"), std::string::npos);
  EXPECT_FALSE(AssignQuadsRoom(t, 3, 1));  // nor given by a click
  EXPECT_EQ(room(3), 0);
  EXPECT_EQ(room(1), 2);
  // The debates given rooms are stored; debate 3 was never changed.
  for (int p : {1, 128, 2, 127}) EXPECT_TRUE(stored(p)) << p;
}

// "Assign Rooms" pressed twice in a flighted division, 8 debates and 5
// rooms: the second press finds no room free, as the first left none; no
// room holds two quads debates, whichever division plays them.
TEST_F(QuadsRound, AssignRoomsPressedTwiceKeepsOneQuadsDebateARoom) {
  for (bool flighted : {false, true}) {
    SCOPED_TRACE(flighted ? "flighted" : "not flighted");
    SetUp();
    t.DivisionSettings(1, 6) = flighted ? 1 : 0;
    debates(8);
    for (int r = 1; r <= 5; ++r) addRoom(r, "Room " + std::to_string(r));
    AutoQuadsRooms(t);
    AutoQuadsRooms(t);
    std::map<int, std::vector<int>> held;
    int without = 0;
    for (int u = 1; u <= 8; ++u) {
      if (room(u) == 0) ++without;
      else held[room(u)].push_back(u);
      EXPECT_EQ(t.DebateRoom(129 - u, 9), room(u)) << u;
    }
    EXPECT_EQ(held.size(), 5u);
    for (const auto& [r, us] : held) EXPECT_EQ(us.size(), 1u) << "room " << r;
    EXPECT_EQ(without, 3);
    EXPECT_TRUE(positionsStored());
  }
}

}  // namespace
}  // namespace kalv::elims
