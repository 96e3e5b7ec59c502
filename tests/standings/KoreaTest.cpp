// The Asian parliamentary standings: round points from the ballots that
// agree with the decision, three speakers and a reply, margins, one
// high-low drop of whole rounds.

#include "StandingsFixture.h"

namespace kalv::test {
namespace {

class Korea : public StandingsFixture {
 protected:
  void speeches(int team, int round, int slot, int judge, int decision, float s1, float s2, float s3, float reply) {
    ballot(team, round, slot, judge, decision, s1, 0, s2, 0, s3, 0);
    t.ReplyPoints(team, round, slot) = reply;
  }
  // Round 1: 1 beats 2 2-1 (judges 1-3); 3 beats 4 (judge 4 alone).
  // Round 2: 3 beats 1 (judge 5; speaker 2 of team 1 scored "A"); 2
  //          forfeits and 4 has the bye.
  // Round 3: 1 and 4 split 1-1 with a ballot missing; 2 beats 3 (judge 4).
  void SetUp() override {
    setFormat('K', 3);
    for (int n = 1; n <= 4; ++n) addTeam(n);
    for (int j = 1; j <= 5; ++j) addJudge(j);
    pair(1, 1, 2);
    speeches(1, 1, 1, 1, 1, 75, 74, 76, 37);
    speeches(1, 1, 2, 2, 1, 73, 75, 74, 36);
    speeches(1, 1, 3, 3, 2, 72, 72, 72, 35);
    speeches(2, 1, 1, 1, 2, 70, 71, 72, 35);
    speeches(2, 1, 2, 2, 2, 71, 70, 72, 36);
    speeches(2, 1, 3, 3, 1, 76, 75, 74, 38);
    pair(1, 3, 4);
    speeches(3, 1, 1, 4, 1, 74, 73, 75, 37);
    speeches(4, 1, 1, 4, 2, 72, 71, 70, 36);

    pair(2, 1, 3);
    speeches(1, 2, 1, 5, 2, 74, 99.5f, 73, 36);
    speeches(3, 2, 1, 5, 1, 76, 75, 74, 38);
    pair(2, 2, 4);
    forfeit(2, 2);
    bye(4, 2);

    pair(3, 1, 4);
    speeches(1, 3, 1, 1, 1, 75, 75, 75, 37);
    speeches(1, 3, 2, 2, 2, 70, 70, 70, 35);
    speeches(4, 3, 1, 1, 2, 71, 71, 71, 35);
    speeches(4, 3, 2, 2, 1, 74, 74, 74, 37);
    pair(3, 2, 3);
    speeches(2, 3, 1, 4, 1, 73, 72, 73, 36);
    speeches(3, 3, 1, 4, 2, 70, 70, 70, 35);
    t.TournLines[12] = std::string(40, ' ');
  }
};

TEST_F(Korea, RecordsAndTheJudgesSetting) {
  run(3);
  expectRecord(1, "1-1", {1, 1, 1});
  expectRecord(2, "1-2", {0, 0, 1});
  expectRecord(3, "2-1", {1, 2, 2});
  expectRecord(4, "1-1", {0, 1, 1});
  // The run leaves the tournament's judges per debate as it found them.
  EXPECT_EQ(t.PrelimJudges, 3);
  EXPECT_EQ(t.ScratchTexts[13], "WPMHOYXX");
  EXPECT_EQ(t.ScratchTexts[12], "PHOYXXXX");
}

TEST_F(Korea, TeamValuesAndOrders) {
  run(3);
  // Round points: team 1 260 (the two ballots it won), 183 (the "A" speech
  // left out), 0 (split); team 2 248.5 (the ballots it lost), 0, 254; team 3
  // 259, 263, 245; team 4 249, 249 (the bye takes its average), 0.
  // W, P, M, H, O, Y
  expectTeamColumns(1, {"1-1", "  443.00", "  -68.50", "  183.00", "4", " 1767.50"});
  expectTeamColumns(2, {"1-2", "  502.50", "   -2.50", "  248.50", "4", " 1708.00"});
  // No round of team 3 is below 200: the low counts as 200.
  expectTeamColumns(3, {"2-1", "  767.00", "   81.00", "  304.00", "3", " 1443.50"});
  expectTeamColumns(4, {"1-1", "  498.00", "  -10.00", "  249.00", "5", " 1815.00"});
  for (int team = 1; team <= 4; ++team) {
    EXPECT_EQ(t.TeamTieValues(team, 7).size(), 3u);  // the random number
    EXPECT_EQ(t.TeamTieValues(team, 8), "");         // the second X
  }
  EXPECT_EQ(teamOrder(), (std::vector<int>{3, 4, 1, 2}));
  EXPECT_EQ(orderWithoutRecord(), (std::vector<int>{3, 2, 4, 1}));
  EXPECT_EQ(t.SortList1[3].substr(0, 37), "11 9556.0010067.50 9816.00 95 8231.50");
  int oppositionWins[] = {0, 4, 4, 3, 5};
  for (int team = 1; team <= 4; ++team) EXPECT_EQ(t.TeamOrder(team, 4), oppositionWins[team]);
}

TEST_F(Korea, SpeakersAndAverages) {
  run(3);
  EXPECT_EQ(speakerOrder(), (std::vector<int>{31, 33, 32, 11, 13, 23, 41, 21, 22, 42, 43, 12}));
  // P, H, O, Y; speaker 2 of team 1 scored in round 1 only.
  expectSpeakerColumns(1, 1, {"  148.00", "   74.00", "4", " 1767.50"});
  expectSpeakerColumns(1, 2, {"   74.50", "    0.00", "4", " 1767.50"});
  expectSpeakerColumns(1, 3, {"  148.00", "   73.00", "4", " 1767.50"});
  expectAverages(1, {74, 74.5f, 74}, {});
  expectAverages(2, {71.75f, 71.25f, 72.5f}, {});
  expectAverages(3, {73.33f, 72.66f, 73}, {});
  expectAverages(4, {72, 71, 70}, {});
  const float reply[] = {0, 36.25f, 35.75f, 36.66f, 36};
  for (int team = 1; team <= 4; ++team) EXPECT_FLOAT_EQ(t.AverageReplyPoints[team], reply[team]);
}

TEST_F(Korea, LettersOfTheVariant) {
  // P first replaces the record; W, B and J build nothing on the team side;
  // the speakers' W shows the wins.
  setLetters("PWBJH", "WPDX");
  run(3);
  EXPECT_EQ(t.TeamWinLoss[3], "  767.00");
  EXPECT_EQ(t.TeamTieValues(3, 2), "");
  EXPECT_EQ(t.TeamTieValues(3, 3), "");
  EXPECT_EQ(t.TeamTieValues(3, 4), "");
  EXPECT_EQ(t.TeamTieValues(3, 5), "  304.00");
  EXPECT_EQ(t.SpeakerTieValues(3, 1, 2), "2");
  EXPECT_EQ(t.SpeakerTieValues(3, 3, 2), "");
  EXPECT_EQ(teamOrder(), (std::vector<int>{3, 2, 4, 1}));
}

TEST_F(Korea, NothingCountedBeforeRoundOne) {
  t.CurrentRound = 0;
  run(0);
  EXPECT_EQ(t.TeamOrder(0, 0), 0);
  EXPECT_EQ(t.SortList1.count, 0);
  EXPECT_EQ(t.TeamTieValues(1, 1), "");
  EXPECT_EQ(t.PrelimJudges, 3);
}

}  // namespace
}  // namespace kalv::test
