// The Karl Popper standings: three speakers a team with points and ranks on
// every ballot, averages for byes, forfeits and "A" points, drops.

#include "StandingsFixture.h"

namespace kalv::test {
namespace {

class Popper : public StandingsFixture {
 protected:
  // One judge a debate.
  // Round 1: 1 beats 2 (judge 1); 4 beats 3 (judge 2; speaker 2 of team 3
  //          scored "A").
  // Round 2: 4 beats 1 (judge 3); 2 has the bye; 3 forfeits.
  // Round 3: 1 beats 3 (judge 1); 2 beats 4 (judge 2).
  void SetUp() override {
    setFormat('P', 1);
    for (int n = 1; n <= 4; ++n) addTeam(n);
    for (int j = 1; j <= 3; ++j) addJudge(j);
    pair(1, 1, 2);
    ballot(1, 1, 1, 1, 1, 28, 1, 27, 3, 26, 4);
    ballot(2, 1, 1, 1, 2, 27.5f, 2, 25, 6, 25.5f, 5);
    pair(1, 3, 4);
    ballot(3, 1, 1, 2, 2, 26, 3, 99.5f, 4, 25, 5);
    ballot(4, 1, 1, 2, 1, 28, 1, 27, 2, 24, 6);
    pair(2, 1, 4);
    ballot(1, 2, 1, 3, 2, 27, 2, 26, 4, 25, 6);
    ballot(4, 2, 1, 3, 1, 28, 1, 26.5f, 3, 25.5f, 5);
    bye(2, 2);
    forfeit(3, 2);
    pair(3, 1, 3);
    ballot(1, 3, 1, 1, 1, 29, 1, 28, 2, 27, 3);
    ballot(3, 3, 1, 1, 2, 26, 4, 25, 5, 24, 6);
    pair(3, 2, 4);
    ballot(2, 3, 1, 2, 1, 28, 1, 27, 2, 26, 4);
    ballot(4, 3, 1, 2, 2, 26.5f, 3, 25, 5, 24.5f, 6);
    setLetters("WOHPRKDY", "HPRKLWOY");
    for (int s = 0; s < 3; ++s) t.AveragePoints(1, s) = 9;
  }
};

TEST_F(Popper, TeamRecordsValuesAndOrders) {
  run(3);
  expectRecord(1, "2-1", {1, 1, 2});
  expectRecord(2, "2-1", {0, 1, 2});
  expectRecord(3, "0-3", {0, 0, 0});
  expectRecord(4, "2-1", {1, 2, 2});
  // W, O, H, P, R, K, D, Y
  expectTeamColumns(1, {"2-1", "4", "   81.00", "  243.00", "   26.00", "    9.00", "  -81.00", "  624.50"});
  expectTeamColumns(2, {"2-1", "6", "   79.50", "  238.50", "   30.00", "   12.00", "  -79.50", "  717.00"});
  expectTeamColumns(3, {"0-3", "4", "   75.00", "  151.00", "   28.00", "   13.00", "  -75.00", "  478.00"});
  expectTeamColumns(4, {"2-1", "4", "   79.00", "  235.00", "   32.00", "   13.00", "  -79.00", "  632.50"});
  // Team 2's bye takes the mean of its other opponents' wins, (2 + 2) / 2.
  EXPECT_EQ(teamOrder(), (std::vector<int>{2, 1, 4, 3}));
  EXPECT_EQ(orderWithoutRecord(), (std::vector<int>{2, 1, 4, 3}));
  EXPECT_EQ(t.SortList1[1], Left("11 93 9919.50 9760.50 1030.00 1012.0010078.50 9282.00", 97) + "  2");
  int oppositionWins[] = {0, 4, 6, 4, 4};
  for (int team = 1; team <= 4; ++team) EXPECT_EQ(t.TeamOrder(team, 4), oppositionWins[team]);
}

TEST_F(Popper, SpeakersOfThreeATeam) {
  run(3);
  // Speaker 2 of team 2 and speaker 3 of team 1 tie on high-low and total
  // points; team 2's speaker has the fewer ranks.
  EXPECT_EQ(speakerOrder(), (std::vector<int>{11, 41, 21, 12, 42, 22, 13, 31, 23, 32, 43, 33}));
  EXPECT_EQ(t.SortList6.count, 12);
  EXPECT_EQ(t.SpeakerOrder(3, 3, 1), 12);
  // H, P, R, K, L, W, O, Y
  expectSpeakerColumns(2, 1, {"   27.75", "   83.25", "    4.50", "    1.50", "   -1.50", "2", "6", "  717.00"});
  // The "A" ballot takes the average 25 and the average rank 5; the forfeit
  // counts 0. High 5 and low 0 add to 5: nothing dropped.
  expectSpeakerColumns(3, 2, {"   25.00", "   50.00", "   10.00", "   10.00", "    0.00", "0", "4", "  478.00"});
  // Ranks 6, 5, 6: none below 5.
  expectSpeakerColumns(4, 3, {"   24.50", "   74.00", "   17.00", "    6.00", "   -5.00", "2", "4", "  632.50"});
}

TEST_F(Popper, AveragesOfThreeSpeakers) {
  run(3);
  expectAverages(2, {27.75f, 26, 25.75f}, {1.5f, 4, 4.5f});  // the bye
  expectAverages(3, {26, 25, 24.5f}, {3.5f, 5, 5.5f});       // the "A" and the forfeit
  expectAverages(1, {9, 9, 9}, {0, 0, 0});                   // no average needed: untouched
}

TEST_F(Popper, RecordsByJudgesPerDebate) {
  setFormat('P', 2);
  ballot(1, 1, 2, 2, 2, 27, 2, 27, 3, 27, 4);
  ballot(2, 1, 2, 2, 1, 28, 1, 26, 5, 25, 6);
  setLetters("WB", "W");
  run(1);
  // Two judges: every ballot counts.
  EXPECT_EQ(t.TeamTieValues(1, 1), "1-1");
  EXPECT_EQ(t.TeamTieValues(1, 2), "1");
  // Three judges with one ballot missing split 1-1: neither.
  setFormat('P', 3);
  run(1);
  EXPECT_EQ(t.TeamTieValues(1, 1), "0-0");
  EXPECT_EQ(t.TeamTieValues(3, 1), "0-1");
}

TEST_F(Popper, JudgeVarianceCountsTheAverageForAPoints) {
  for (int n = 3; n <= 4; ++n) t.TeamName[n] = Left("", 24);
  // Round 1, judge 1: team 1 28 26 26, team 2 27 27 26 (judge 1's mean
  // 160 / 6). Round 2, judge 2: team 1 27 27 "A", team 2 28 26 26 (judge
  // 2's mean 134 / 5 = 26.8, the "A" left out).
  ballot(1, 1, 1, 1, 1, 28, 1, 26, 3, 26, 4);
  ballot(2, 1, 1, 1, 2, 27, 2, 27, 2, 26, 5);
  pair(2, 1, 2);
  t.RoundOutcome(2, 2) = 0;
  ballot(1, 2, 1, 2, 2, 27, 2, 27, 3, 99.5f, 4);
  ballot(2, 2, 1, 2, 1, 28, 1, 26, 5, 26, 6);
  setLetters("J", "J");
  run(2);
  // Team: (80 - 2 x 26.67) and (27 + 27 + 26 - 2 x 26.8), averaged: 26.53.
  EXPECT_EQ(t.TeamTieValues(1, 1), "  26.530");
  EXPECT_EQ(t.SpeakerTieValues(1, 1, 1), "    .760");
  EXPECT_EQ(t.SpeakerTieValues(1, 1, 2), "   -.240");
  // Speaker 3's "A" counts its average 26: (26 - 26.67 + 26 - 26.8) / 2.
  EXPECT_EQ(t.SpeakerTieValues(1, 1, 3), "   -.740");
  EXPECT_EQ(t.SortList1[1].substr(0, 8), "  972.47");
}

}  // namespace
}  // namespace kalv::test
