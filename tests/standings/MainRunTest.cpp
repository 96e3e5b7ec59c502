// The main standings run: a five-team, three-round division with one judge a
// debate, byes, a forfeit and an "A" score, worked by hand.

#include "StandingsFixture.h"

namespace kalv::test {
namespace {

class MainRun : public StandingsFixture {
 protected:
  // Teams 1-5 in division 1; team 6 in division 2; team 7 dropped.
  // Round 1: 1 beats 2 (judge 1), 4 beats 3 (judge 2), 5 has the bye.
  // Round 2: 1 beats 4 (judge 3; speaker 2 of team 1 scored "A"), 5 beats 2 (judge 1), 3 has the bye.
  // Round 3: 5 beats 1 (judge 2), 2 forfeits to 3, 4 has the bye.
  void SetUp() override {
    for (int n = 1; n <= 5; ++n) addTeam(n);
    addTeam(6, 2);
    addTeam(7);
    t.StopScheduling[7] = 1;
    for (int j = 1; j <= 3; ++j) addJudge(j);

    pair(1, 1, 2);
    ballot(1, 1, 1, 1, 1, 28, 1, 27, 2);
    ballot(2, 1, 1, 1, 2, 26, 4, 26.5f, 3);
    pair(1, 3, 4);
    ballot(3, 1, 1, 2, 2, 25, 4, 27, 2);
    ballot(4, 1, 1, 2, 1, 28, 1, 26, 3);
    bye(5, 1);

    pair(2, 1, 4);
    ballot(1, 2, 1, 3, 1, 29, 1, 99.5f, 3);
    ballot(4, 2, 1, 3, 2, 27, 2, 26, 4);
    pair(2, 2, 5);
    ballot(2, 2, 1, 1, 2, 27, 3, 26, 4);
    ballot(5, 2, 1, 1, 1, 28, 1, 27.5f, 2);
    bye(3, 2);

    pair(3, 1, 5);
    ballot(1, 3, 1, 2, 2, 26, 3, 27, 2);
    ballot(5, 3, 1, 2, 1, 28.5f, 1, 25, 4);
    pair(3, 2, 3);
    forfeit(2, 3);
    bye(3, 3);
    bye(4, 3);
    setLetters("WOHPRBYD", "HPRKWOYL");
  }
};

TEST_F(MainRun, RecordsAndCumulativeWins) {
  run(3);
  expectRecord(1, "2-1", {1, 2, 2});
  expectRecord(2, "0-3", {0, 0, 0});
  expectRecord(3, "2-1", {0, 1, 2});
  expectRecord(4, "2-1", {1, 1, 2});
  expectRecord(5, "3-0", {1, 2, 3});
  const int wins[] = {0, 2, 0, 2, 2, 3}, losses[] = {0, 1, 3, 1, 1, 0};
  for (int team = 1; team <= 5; ++team) {
    EXPECT_EQ(t.WorkTable(team, 1), wins[team]);
    EXPECT_EQ(t.WorkTable(team, 0), losses[team]);
    EXPECT_EQ(t.TeamOrder(team, 3), losses[team]);
  }
}

TEST_F(MainRun, TeamOrderByRecordThenOppositionWinsThenHighLow) {
  run(3);
  // Fewest losses first (team 5); teams 3 and 4 tie on the record and on 6
  // opposition wins, and team 4's high-low points (53.5) beat team 3's (52).
  EXPECT_EQ(teamOrder(), (std::vector<int>{5, 4, 3, 1, 2}));
  EXPECT_EQ(t.TeamOrder(0, 0), 5);
  EXPECT_EQ(t.TeamOrder(5, 1), 1);
  EXPECT_EQ(t.TeamOrder(2, 1), 5);
  // Without the record: opposition wins 7, 6, 6, 5, 3.
  EXPECT_EQ(t.TeamOrder(0, 2), 5);
  EXPECT_EQ(orderWithoutRecord(), (std::vector<int>{2, 4, 3, 1, 5}));
  // Teams of another division, dropped or unnamed are not ranked.
  for (int team : {6, 7, 8}) {
    EXPECT_EQ(t.TeamOrder(team, 1), 0);
    EXPECT_EQ(t.TeamOrder(team, 2), 0);
    EXPECT_EQ(t.TeamTieValues(team, 1), "");
  }
  EXPECT_EQ(t.SortList1.count, 5);
  EXPECT_EQ(t.SortList1[1].size(), 100u);
  EXPECT_EQ(t.SortList1[1].substr(97), "  5");
}

TEST_F(MainRun, TeamDisplayValuesAndKeys) {
  run(3);
  // W, O, H, P, R, B, Y, D
  expectTeamColumns(1, {"2-1", "5", "   55.00", "  164.00", "   11.00", "2", "  429.50", "  -55.00"});
  expectTeamColumns(2, {"0-3", "7", "   52.50", "  105.50", "   14.00", "0", "  483.50", "  -52.50"});
  expectTeamColumns(3, {"2-1", "6", "   52.00", "  156.00", "   18.00", "2", "  481.50", "  -52.00"});
  expectTeamColumns(4, {"2-1", "6", "   53.50", "  160.50", "   15.00", "2", "  480.00", "  -53.50"});
  expectTeamColumns(5, {"3-0", "3", "   54.50", "  163.50", "   12.00", "3", "  404.25", "  -54.50"});
  // Team 1's key: record, 99 - 5, then the complements of its figures.
  EXPECT_EQ(t.SortList1[4], Left("11 94 9944.00 9835.00 1011.00 97 9569.5010054.00", 97) + "  1");
  EXPECT_EQ(t.SortList2[4], Left(" 94 9944.00 9835.00 1011.00 97 9569.5010054.00", 97) + "  1");
}

TEST_F(MainRun, SpeakerOrderAndValues) {
  run(3);
  // High-low points first; speaker 2 of team 1 and speaker 2 of team 3 tie
  // on H, P, R and K and on the record, and team 3's opposition wins (6)
  // beat team 1's (5); among the 26s total points decide.
  EXPECT_EQ(speakerOrder(), (std::vector<int>{51, 11, 41, 32, 12, 52, 42, 21, 22, 31}));
  EXPECT_EQ(t.SpeakerOrder(1, 1, 1), 2);
  EXPECT_EQ(t.SpeakerOrder(3, 1, 1), 10);
  EXPECT_EQ(t.SpeakerOrder(6, 1, 1), 0);
  // H, P, R, K, W, O, Y, L
  expectSpeakerColumns(1, 1, {"   28.00", "   83.00", "    5.00", "    1.00", "2", "5", "  429.50", "   -1.00"});
  expectSpeakerColumns(1, 2, {"   27.00", "   81.00", "    6.00", "    2.00", "2", "5", "  429.50", "   -2.00"});
  expectSpeakerColumns(2, 1, {"   26.00", "   53.00", "    7.00", "    3.00", "0", "7", "  483.50", "   -3.00"});
  expectSpeakerColumns(4, 1, {"   27.50", "   82.50", "    4.50", "    1.50", "2", "6", "  480.00", "   -1.50"});
  expectSpeakerColumns(4, 2, {"   26.00", "   78.00", "   10.50", "    3.50", "2", "6", "  480.00", "   -3.50"});
  expectSpeakerColumns(5, 1, {"   28.25", "   84.75", "    3.00", "    1.00", "3", "3", "  404.25", "   -1.00"});
  expectSpeakerColumns(5, 2, {"   26.25", "   78.75", "    9.00", "    3.00", "3", "3", "  404.25", "   -3.00"});
  EXPECT_EQ(t.SortList6[1].substr(96), "1  5");
}

TEST_F(MainRun, AveragesStandInForByesForfeitsAndAPoints) {
  run(3);
  expectAverages(1, {27.66f, 27.0f}, {1.66f, 2.0f});  // 83/3 and 5/3 cut; the "A" ballot left out
  expectAverages(2, {26.5f, 26.25f}, {3.5f, 3.5f});   // the forfeit adds nothing
  expectAverages(3, {25.0f, 27.0f}, {4.0f, 2.0f});    // two byes
  expectAverages(4, {27.5f, 26.0f}, {1.5f, 3.5f});
  expectAverages(5, {28.25f, 26.25f}, {1.0f, 3.0f});
}

TEST_F(MainRun, OppositionWinsForThePowerMatcher) {
  run(3);
  // O among the speaker letters: the figure with byes replaced by the mean.
  int withO[] = {0, 5, 7, 6, 6, 3};
  for (int team = 1; team <= 5; ++team) EXPECT_EQ(t.TeamOrder(team, 4), withO[team]) << team;
  // Without O among the speaker letters: the plain sum.
  setLetters("WOHPRBYD", "HPRKWYL");
  run(3);
  int plain[] = {0, 5, 7, 2, 4, 2};
  for (int team = 1; team <= 5; ++team) EXPECT_EQ(t.TeamOrder(team, 4), plain[team]) << team;
}

TEST_F(MainRun, RoundsCounted) {
  // ThroughRound 0 takes CurrentRound and keeps it.
  t.CurrentRound = 2;
  run(0);
  EXPECT_EQ(t.ThroughRound, 2);
  EXPECT_EQ(t.TeamTieValues(5, 1), "2-0");
  EXPECT_EQ(t.CumulativeWins(5, 3), 0);
  // A "Q" round 9 in division 1's plan turns 9 into 8.
  t.TournLines[10] = "NNNNNNNNQ ";
  run(9);
  EXPECT_EQ(t.ThroughRound, 8);
  t.TournLines[10] = "NNNNNNNNN ";
  run(9);
  EXPECT_EQ(t.ThroughRound, 9);
}

TEST_F(MainRun, AnEarlierRunLeavesNothingButItsRecordTexts) {
  run(3);
  t.StopScheduling[2] = 1;  // dropped after the round
  run(3);
  EXPECT_EQ(t.TeamOrder(0, 0), 4);
  EXPECT_EQ(t.TeamOrder(2, 1), 0);
  EXPECT_EQ(t.TeamTieValues(2, 1), "");
  EXPECT_EQ(t.TeamWinLoss[2], "0-3");
  EXPECT_EQ(t.WorkTable(2, 1), 0);
  // Team 1's round-1 opponent is dropped now: the round takes the mean of
  // the others' wins and counts itself with 0, (0 + 2 + 3) / 3 = 1.67 -> 2.
  EXPECT_EQ(t.TeamTieValues(1, 2), "7");
}

}  // namespace
}  // namespace kalv::test
