// The working rows and the lines of the nine-point display: records,
// judging counts, free judges and empty slots, the values and averages of
// a line, clearing, erasing and saving a round.

#include "PlacementScreenFixture.h"
#include "data/RecordFile.h"
#include "data/Records.h"
#include "placement/NinePointDisplay.h"

namespace kalv::displays {
namespace {

struct NinePointDisplayTest : test::PlacementScreenFixture {
  void SetUp() override {
    PlacementScreenFixture::SetUp();
    setSystem('3');
    pairRound(1, 2);  // 1-2 and 3-4
    pairRound(2, 2);
    for (int j = 1; j <= 6; ++j) judge(j);
    for (int team = 1; team <= 4; ++team) openData(t, kPResultFile).write(team, std::string(550, 'x'));
  }
  bool saved(int team) { return openData(t, kPResultFile).read(team) != std::string(550, 'x'); }
  // The display's rows of round r.
  void show(int r) {
    t.CurrentRound = static_cast<Int>(r);
    RebuildPrefRows(t, 1, r);
    SumTeamPrefs(t, r);
    BuildDisplayOrder(t, 1, r, kOrderAff);
  }
};

TEST_F(NinePointDisplayTest, MarksOfALineFlagBlocksAndValuesMoreThanOneApart) {
  struct Case {
    int prefAff, prefNeg;
    bool blockAff;
    const char* marks;
    bool flagged;
  } cases[] = {
      {3, 5, false, "   3  5", true},   // two apart
      {3, 4, false, " 3  4", false},    // one apart
      {0, 5, false, "    5", false},    // no value never flags by difference
      {0, 0, true, "     X   ", true},  // a block flags on its own
      {9, 9, false, " 9  9", false},
  };
  for (const Case& c : cases) {
    judgeDebate(2, 1, 1);
    t.TeamJudgePref(1, 1) = static_cast<Int>(c.prefAff);
    t.TeamJudgePref(2, 1) = static_cast<Int>(c.prefNeg);
    t.TeamJudgeBlock(1, 1) = c.blockAff ? 1 : 0;
    show(2);
    const PrefLine line = BuildPrefLine(t, 2, 0);
    EXPECT_EQ(line.text[PrefLine::Geog], c.marks) << c.prefAff << "/" << c.prefNeg;
    EXPECT_EQ(line.flagged, c.flagged) << c.prefAff << "/" << c.prefNeg;
    EXPECT_EQ(line.total, c.prefAff + c.prefNeg);
  }
}

TEST_F(NinePointDisplayTest, JudgeColumnAndAveragesOfEarlierRounds) {
  judgeDebate(1, 1, 5);  // round 1: judge 5 on 1-2
  judgeDebate(1, 3, 1);  // round 1: judge 1 on 3-4
  t.TeamJudgePref(1, 5) = 2;
  t.TeamJudgePref(2, 5) = 4;
  judgeDebate(2, 1, 1);  // round 2: judge 1 on 1-2
  t.TeamJudgePref(1, 1) = 3;
  t.TeamJudgePref(2, 1) = 3;
  t.BallotDecision(1, 1, 1) = 1;
  t.BallotDecision(2, 1, 1) = 2;
  show(2);
  PrefLine line = BuildPrefLine(t, 2, 0);
  EXPECT_EQ(line.text[PrefLine::Aff], "1-0 " + t.TeamCode[1]);
  EXPECT_EQ(line.text[PrefLine::Neg], "0-1 " + t.TeamCode[2]);
  EXPECT_EQ(line.text[PrefLine::Jud1], "Judge 1    1/6");  // one other round judged of six owed
  EXPECT_EQ(line.text[PrefLine::Rate], " 2.5");            // (2 + 3) / 2
  EXPECT_EQ(line.text[PrefLine::RateN], " 3.5");           // (4 + 3) / 2
  // Without a judge: nine blanks, the figures of judge 0, and the earlier average.
  line = BuildPrefLine(t, 2, 1);
  EXPECT_EQ(line.text[PrefLine::Jud1], std::string(10, ' ') + " 0/0");
  EXPECT_EQ(line.text[PrefLine::Rate], " ");  // team 3 gave its round-1 judge no value: 0 / 1
  EXPECT_EQ(line.text[PrefLine::Geog], "     ");
  // Round 1: no records, no averages.
  show(1);
  line = BuildPrefLine(t, 1, 0);
  EXPECT_EQ(line.text[PrefLine::Aff], t.TeamCode[1]);
  EXPECT_EQ(line.text[PrefLine::Rate], "");
  EXPECT_EQ(t.TeamPrefCount[1], 0);
}

TEST_F(NinePointDisplayTest, RecordsCountBallotsOrMajorities) {
  setFormat('1', 3);
  t.PrelimJudges = 3;
  for (int s = 1; s <= 3; ++s) t.BallotDecision(1, 1, s) = s == 3 ? 2 : 1;  // 2-1 ballots
  CountBallotRecords(t, 1, 2, false);
  EXPECT_EQ(t.WorkTable(1, displays::kWins), 2);
  EXPECT_EQ(t.WorkTable(1, displays::kLosses), 1);
  CountBallotRecords(t, 1, 2, true);
  EXPECT_EQ(t.WorkTable(1, displays::kWins), 1);
  EXPECT_EQ(t.WorkTable(1, displays::kLosses), 0);
  t.RoundOutcome(3, 1) = 1;  // a bye is a win whatever the ballots
  t.BallotDecision(3, 1, 1) = 2;
  CountBallotRecords(t, 1, 2, false);
  EXPECT_EQ(t.WorkTable(3, displays::kWins), 1);
  EXPECT_EQ(t.WorkTable(3, displays::kLosses), 0);
}

TEST_F(NinePointDisplayTest, HaveAndNeedCountUsableFreeJudgesAndEmptySlots) {
  t.JudgeCommitment(2, 1) = 1;
  judgeDebate(1, 1, 2);            // judge 2 owes one round and judged it: not usable
  t.JudgeStop[3] = 1;              // stopped
  t.PrelimAvailability(4, 2) = 0;  // away in round 2: neither counted nor marked
  judgeDebate(2, 1, 1);            // judge 1 hears 1-2; 3-4 has no judge
  show(2);
  const HaveNeed hn = CountHaveNeed(t, 2);
  EXPECT_EQ(hn.need, 1);
  EXPECT_EQ(hn.have, 2);  // judges 5 and 6
  EXPECT_EQ(t.WorkTable(1, kFirstHeard), 1);
  EXPECT_EQ(t.WorkTable(1, kHearsNow), 1);
  EXPECT_EQ(t.WorkTable(2, kFirstHeard), 300);
  EXPECT_EQ(t.WorkTable(3, kFirstHeard), 300);
  EXPECT_EQ(t.WorkTable(4, kFirstHeard), 0);
  EXPECT_EQ(t.WorkTable(1, kJudgesNow), 1);
  EXPECT_EQ(t.WorkTable(2, kOwed), 1);
  EXPECT_EQ(t.WorkTable(2, kJudgedElsewhere), 1);
  EXPECT_EQ(t.WorkTable(4, kOwed), 0);
}

TEST_F(NinePointDisplayTest, AfterAPowerMatchTheStandingsLossesGoToTheLossesRow) {
  t.BallotDecision(1, 1, 1) = 1;
  t.TeamOrder(1, 3) = 4;
  t.PlacementMode = 55;
  RebuildPrefRows(t, 1, 2);
  EXPECT_EQ(t.WorkTable(1, displays::kWins), 1);  // the ballots won stay
  EXPECT_EQ(t.WorkTable(1, displays::kLosses), 4);
}

TEST_F(NinePointDisplayTest, LastHeldRoundAndHeardBeforeFollowTheRoundPlan) {
  t.TournLines[10] = "PPPPNNNNNN";  // four held rounds
  t.PrelimAvailability(5, 4) = 0;
  judgeDebate(1, 1, 6);
  t.BallotJudge(1, 6, 1) = 2;  // a round beyond the held ones
  RebuildPrefRows(t, 1, 2);
  EXPECT_EQ(t.WorkTable(5, kMissesLastRound), 1);
  EXPECT_EQ(t.WorkTable(6, kMissesLastRound), 0);
  EXPECT_EQ(t.HeardBefore(1, 6), 1);
  EXPECT_EQ(t.HeardBefore(1, 2), 0);
  t.TournLines[10] = "PPPPPPPPPP";  // no "N": nine held rounds
  RebuildPrefRows(t, 1, 2);
  EXPECT_EQ(t.HeardBefore(1, 2), 1);
}

TEST_F(NinePointDisplayTest, ClearingADebateSavesBothTeamsAndAByeOnlyItself) {
  judgeDebate(2, 1, 1);
  ClearDebate(t, 1, 2, false);
  EXPECT_EQ(t.BallotJudge(1, 2, 1), 0);
  EXPECT_EQ(t.BallotJudge(2, 2, 1), 0);
  EXPECT_TRUE(saved(1));
  EXPECT_TRUE(saved(2));
  EXPECT_FALSE(saved(3));
  t.Opponent(3, 2) = t.Opponent(4, 2) = 0;
  t.RoundOutcome(3, 2) = 1;
  t.BallotJudge(3, 2, 1) = 4;
  ClearDebate(t, 3, 2, false);
  EXPECT_EQ(t.BallotJudge(3, 2, 1), 0);
  EXPECT_TRUE(saved(3));
  EXPECT_FALSE(saved(4));
}

TEST_F(NinePointDisplayTest, EraseAndSaveTouchOnlyTheDivision) {
  team(5, 0, 2);
  team(6, 0, 2);
  debate(2, 5, 6);
  openData(t, kPResultFile).write(5, std::string(550, 'x'));
  t.BallotJudge(1, 2, 1) = 1;
  t.BallotDecision(1, 2, 1) = 1;
  t.Speaker1Points(1, 2, 1) = 27;
  judgeDebate(2, 5, 2);
  EraseRoundJudges(t, 1, 2);
  EXPECT_EQ(t.BallotJudge(1, 2, 1), 0);
  EXPECT_EQ(t.BallotDecision(1, 2, 1), 0);
  EXPECT_EQ(t.Speaker1Points(1, 2, 1), 0);
  EXPECT_EQ(t.BallotJudge(5, 2, 1), 2);
  t.BallotJudge(3, 2, 2) = 4;  // only on the first-side team
  SaveDisplayRound(t, 1, 2, false);
  EXPECT_EQ(t.BallotJudge(4, 2, 2), 4);
  for (int team = 1; team <= 4; ++team) EXPECT_TRUE(saved(team)) << team;
  EXPECT_FALSE(saved(5));
}

}  // namespace
}  // namespace kalv::displays
