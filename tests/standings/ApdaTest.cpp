// The APDA standings: panels read from the ballots, round means through
// slot 1, ballots won with a bye worth three, cut number texts.

#include "StandingsFixture.h"

namespace kalv::test {
namespace {

class Apda : public StandingsFixture {
 protected:
  // Teams 1-4; judges 1-6. The tournament's judges-per-debate setting is 0:
  // the panels come from the ballots.
  // Round 1: 1 beats 2 (judge 1 alone); 3 beats 4 2-1 (judges 2, 3, 4).
  // Round 2: 1 and 3 split (judges 5, 6; speaker 1 of team 1 scored "A" on
  //          the second ballot); 4 beats 2 (judge 1).
  // Round 3: 4 beats 1 (judge 2); 2 has the bye; 3 forfeits.
  void SetUp() override {
    setFormat('A', 0);
    for (int n = 1; n <= 4; ++n) addTeam(n);
    for (int j = 1; j <= 6; ++j) addJudge(j);

    pair(1, 1, 2);
    ballot(1, 1, 1, 1, 1, 27, 1, 26, 3);
    ballot(2, 1, 1, 1, 2, 26.5f, 2, 25, 4);
    pair(1, 3, 4);
    ballot(3, 1, 1, 2, 1, 26, 2, 25, 3);
    ballot(3, 1, 2, 3, 1, 27, 1, 26, 2);
    ballot(3, 1, 3, 4, 2, 28, 3, 27, 4);
    ballot(4, 1, 1, 2, 2, 27, 1, 24, 4);
    ballot(4, 1, 2, 3, 2, 25, 3, 25, 4);
    ballot(4, 1, 3, 4, 1, 26, 2, 26, 1);

    pair(2, 1, 3);
    ballot(1, 2, 1, 5, 1, 28, 1, 27, 2);
    ballot(1, 2, 2, 6, 2, 99.5f, 0, 26, 3);
    ballot(3, 2, 1, 5, 2, 26, 3, 25, 4);
    ballot(3, 2, 2, 6, 1, 27, 1, 27, 2);
    pair(2, 2, 4);
    ballot(2, 2, 1, 1, 2, 25, 3, 25, 4);
    ballot(4, 2, 1, 1, 1, 28, 1, 27, 2);

    pair(3, 1, 4);
    ballot(1, 3, 1, 2, 2, 26, 3, 26, 4);
    ballot(4, 3, 1, 2, 1, 27, 1, 26, 2);
    bye(2, 3);
    forfeit(3, 3);

    setLetters("WBOHYAJP", "HPRKLWOY");
    for (int s = 0; s < 2; ++s) t.AveragePoints(4, s) = 9;
  }
};

TEST_F(Apda, RecordsByPanelMajority) {
  run(3);
  // Team 1's split two-judge round adds neither a win nor a loss.
  expectRecord(1, "1-1", {1, 1, 1});
  expectRecord(2, "1-2", {0, 0, 1});
  expectRecord(3, "1-1", {1, 1, 1});
  expectRecord(4, "2-1", {0, 1, 2});
  EXPECT_EQ(t.PrelimJudges, 0);
  EXPECT_EQ(t.PanelJudgeCount, 1);  // team 4's round 3
  run(1);
  EXPECT_EQ(t.PanelJudgeCount, 3);  // team 4's round 1
}

TEST_F(Apda, TeamValuesAndOrders) {
  run(3);
  // W, B, O, H, Y, A (nothing), J, P
  expectTeamColumns(1, {"1-1", "2", "4", "   52.00", "  416.75", "", "   0.950", "  145.50"});
  expectTeamColumns(2, {"1-2", "3", "5", "   50.75", "  456.75", "", "  -1.630", "  152.25"});
  expectTeamColumns(3, {"1-1", "1", "3", "   52.50", "  304.50", "", "  -1.380", "  105.50"});
  expectTeamColumns(4, {"2-1", "2", "3", "   53.00", "  403.25", "", "   1.040", "  159.00"});
  // One loss each for 1, 4 and 3; 1 and 4 tie on ballots and 1 has more
  // opposition wins.
  EXPECT_EQ(teamOrder(), (std::vector<int>{1, 4, 3, 2}));
  EXPECT_EQ(orderWithoutRecord(), (std::vector<int>{2, 1, 4, 3}));
  EXPECT_EQ(t.SortList1[1], Left("11 97 95 9947.00 9582.25  998.05 9853.50", 97) + "  1");
  int oppositionWins[] = {0, 4, 5, 3, 3};
  for (int team = 1; team <= 4; ++team) EXPECT_EQ(t.TeamOrder(team, 4), oppositionWins[team]);
}

TEST_F(Apda, SpeakerValuesAndOrder) {
  run(3);
  // H, P, R, K, L, W, O, Y
  expectSpeakerColumns(1, 1, {"   27.00", "   81.00", "    5.00", "    1.00", "   -1.00", "1", "4", "  416.75"});
  expectSpeakerColumns(1, 2, {"   26.00", "   78.50", "    9.50", "    3.00", "   -3.00", "1", "4", "  416.75"});
  expectSpeakerColumns(2, 1, {"   25.75", "   77.25", "    7.50", "    7.50", "    7.50", "1", "5", "  456.75"});
  expectSpeakerColumns(3, 1, {"   26.50", "   53.50", "    4.00", "    2.00", "   -2.00", "1", "3", "  304.50"});
  expectSpeakerColumns(4, 2, {"   26.00", "   78.00", "    7.00", "    7.00", "    3.00", "2", "3", "  403.25"});
  EXPECT_EQ(speakerOrder(), (std::vector<int>{41, 11, 31, 12, 42, 32, 21, 22}));
}

TEST_F(Apda, AveragesTakeEachRoundsPanelMean) {
  run(3);
  expectAverages(1, {27.0f, 26.25f}, {1.66f, 3.0f});  // the "A" ballot left out; the split round's means twice
  expectAverages(2, {25.75f, 25.0f}, {2.5f, 4.0f});   // the bye
  expectAverages(3, {26.8f, 26.0f}, {2.0f, 3.0f});    // the forfeit; 134 / 5 stays 26.80
  EXPECT_FLOAT_EQ(t.AveragePoints(4, 0), 9.0f);       // needs no averages: untouched
}

TEST_F(Apda, BlankOrdersGetNoDefault) {
  t.TournLines[12] = std::string(40, ' ');
  t.CurrentRound = 0;
  run(0);
  EXPECT_EQ(t.CurrentRound, 1);
  EXPECT_EQ(t.ThroughRound, 1);
  EXPECT_EQ(t.ScratchTexts[13], "        ");
  // Losses, then team number; the order without the record is team order;
  // all first speakers before all second speakers.
  EXPECT_EQ(teamOrder(), (std::vector<int>{1, 3, 2, 4}));
  EXPECT_EQ(orderWithoutRecord(), (std::vector<int>{1, 2, 3, 4}));
  EXPECT_EQ(speakerOrder(), (std::vector<int>{11, 21, 31, 41, 12, 22, 32, 42}));
}

TEST_F(Apda, SpeakerWithEveryJudgedScoreAveragedDividesByNothing) {
  // Round 4: team 1's only judged ballot has "A" for speaker 1 and 27 for
  // speaker 2; the second slot has no judge and 26 points for speaker 1.
  ballot(1, 4, 1, 1, 1, 99.5f, 0, 27, 2);
  ballot(1, 4, 2, 0, 1, 26, 1, 0, 0);
  setLetters("W", "P");
  run(4);
  // Speaker 1's average stays that of rounds 1-3, and round 4 takes it.
  EXPECT_FLOAT_EQ(t.AveragePoints(1, 0), 27.0f);
  EXPECT_EQ(t.SpeakerTieValues(1, 1, 1), "  108.00");
}

TEST_F(Apda, PanelSizeFromTheFirstSpeakersPoints) {
  // Points in slot 3 without slot 2 make a panel of three; decisions
  // without first-speaker points do not.
  t.Speaker1Points(2, 2, 3) = 27;
  t.BallotDecision(2, 2, 2) = 1;
  t.BallotDecision(2, 2, 3) = 1;
  t.BallotDecision(4, 2, 2) = 2;
  t.BallotDecision(4, 2, 3) = 2;
  t.BallotDecision(1, 1, 2) = 2;
  t.BallotDecision(1, 1, 3) = 2;
  run(2);
  EXPECT_EQ(t.TeamTieValues(2, 1), "1-1");
  EXPECT_EQ(t.TeamTieValues(4, 1), "1-1");
  EXPECT_EQ(t.TeamTieValues(1, 1), "1-0");
}

}  // namespace
}  // namespace kalv::test
