// The schedule display's totals, row order, row texts and paging, on
// hand-made rounds.

#include "PlacementFixture.h"
#include "placement/DisplayRows.h"

namespace kalv::displays {
namespace {

using RowCol = DisplayRow::Column;

// These tests write a few rounds straight into the shared tables t and check what the display
// builds from them. The data goes through in a fixed order: CountDisplayTotals fills WorkTable
// with records and judge counts, BuildDisplayOrder fills SortList1, and BuildDisplayRow turns one
// entry of that list into column texts. A test that sets WorkTable by hand skips the first step or
// overwrites its result. Paging moves TopRow, which RowTeam adds to the screen row.
struct DisplayRowsTest : test::PlacementFixture {
  void ballot(int team, int r, int slot, int decision) { t.BallotDecision(team, r, slot) = static_cast<Int>(decision); }
  // Rebuilds SortList1 for division 1 and copies its entries, which count from 1. The list stays
  // in t afterwards, so a test can still look at the entry texts.
  std::vector<int> order(int r, int how) {
    BuildDisplayOrder(t, 1, r, how);
    std::vector<int> teams;
    for (int i = 1; i <= t.SortList1.count; ++i) teams.push_back(t.SortList1.itemNumber(i));
    return teams;
  }
  // Reads the list left by the last BuildDisplayOrder, so that must have run for the same round. p
  // counts from 0 while the list counts from 1: row(2, 1) shows entry 2.
  DisplayRow row(int r, int p = 0) { return BuildDisplayRow(t, 1, r, p); }
  // One debate 1-2 in round r, shown at row 0.
  void oneDebate(int r, int judges = 1) {
    setFormat('1', judges);
    pairRound(r, 1);
    // All three judges exist whatever the panel size, so a test can rate or block judges 2 and 3
    // in any case.
    for (int j = 1; j <= 3; ++j) judge(j);
    for (int s = 1; s <= judges; ++s) judgeDebate(r, 1, s, s);
    // The totals are counted here, so a test that wants its own wins in WorkTable must write them
    // after calling oneDebate.
    CountDisplayTotals(t, r);
    BuildDisplayOrder(t, 1, r, kOrderAff);
  }
};

TEST_F(DisplayRowsTest, RecordsCountBallotsByTheNumberOfJudges) {
  struct Case {
    int judges;
    std::vector<int> decisions;  // team 1's ballots in round 1
    int outcome;
    int wins, losses;
  };
  // With one or three judges a round gives one win or loss by majority, so 1, 2 and an empty
  // ballot give neither. With two judges each ballot counts by itself, so 1, 1 makes two wins. In
  // the last case outcome 2 is a loss although the ballot says 1.
  const Case cases[] = {
      {1, {1}, 0, 1, 0},       {1, {2}, 0, 0, 1},       {2, {1, 2}, 0, 1, 1},  // a split counts both
      {2, {1, 1}, 0, 2, 0},    {3, {1, 1, 2}, 0, 1, 0}, {3, {2, 2, 1}, 0, 0, 1},
      {3, {1, 2, 0}, 0, 0, 0}, {3, {2, 2, 2}, 1, 1, 0},  // a bye counts no ballot
      {1, {1}, 2, 0, 1},
  };
  for (const Case& c : cases) {
    // Each case starts afresh, because ballot() writes only the slots the case lists.
    SetUp();
    setFormat('1', c.judges);
    pairRound(1, 1);
    t.RoundOutcome(1, 1) = static_cast<Int>(c.outcome);
    for (std::size_t s = 0; s < c.decisions.size(); ++s) ballot(1, 1, static_cast<int>(s) + 1, c.decisions[s]);
    CountDisplayTotals(t, 2);
    EXPECT_EQ(t.WorkTable(1, displays::kWins), c.wins) << c.judges << " " << c.outcome;
    EXPECT_EQ(t.WorkTable(1, displays::kLosses), c.losses) << c.judges << " " << c.outcome;
  }
}

TEST_F(DisplayRowsTest, JudgeTotals) {
  setFormat('1', 2);
  pairRound(3, 2);
  judge(5, 0, 4);
  t.JudgeCommitment(5, 2) = 2;
  judgeDebate(3, 1, 5, 1);
  judgeDebate(3, 3, 5, 2);
  t.BallotJudge(1, 1, 2) = 5;  // round 1 on slot 2
  t.BallotJudge(2, 1, 1) = 5;
  t.BallotJudge(4, 6, 3) = 5;  // slot 3 is beyond two judges
  t.TeamJudgePref(1, 5) = t.TeamJudgePref(4, 5) = 1;
  t.TeamJudgePref(2, 5) = 2;
  CountDisplayTotals(t, 3);
  // The commitment of 4 given to judge() and the 2 written at index 2 add up to 6.
  EXPECT_EQ(t.WorkTable(5, kOwed), 6);
  // The two round 1 ballots, one for each team, count together as one debate. The two debates of
  // round 3 are counted in kHearsNow instead.
  EXPECT_EQ(t.WorkTable(5, kJudgedElsewhere), 1);
  EXPECT_EQ(t.WorkTable(5, kFirstPrefs), 2);
  EXPECT_EQ(t.WorkTable(5, kHearsNow), 2);
  EXPECT_EQ(t.WorkTable(5, kFirstHeard), 1);
  EXPECT_EQ(t.WorkTable(5, kOtherHeard), 4);
  EXPECT_EQ(CountText(t, 5), " 1/6");
  EXPECT_EQ(CountText(t, 0), " 0/0");
}

TEST_F(DisplayRowsTest, OrdersPutDebatesFirstAndByesAfterInTeamOrder) {
  pairRound(3, 3);
  for (int n = 7; n <= 9; ++n) team(n);
  t.RoundOutcome(9, 3) = 1;  // bye
  t.RoundOutcome(7, 3) = 2;  // forfeit without an opponent
  team(10, 0, 2);
  // Team 8 belongs to division 1 but is the Neg here, so it appears in none of the orders below.
  debate(3, 10, 8);  // another division's Aff
  t.TeamCode[1] = "ZED     ";
  t.TeamCode[3] = "ALPHA   ";
  t.TeamCode[5] = "MID     ";
  EXPECT_EQ(order(3, kOrderAff), (std::vector<int>{3, 5, 1, 7, 9}));
  room(1, "Zulu");
  room(2, "Alpha");
  t.DebateRoom(1, 3) = 2;
  t.DebateRoom(5, 3) = 1;  // debate 3-4 has no room: sorts first
  EXPECT_EQ(order(3, kOrderRoom), (std::vector<int>{3, 1, 5, 7, 9}));
  judge(1);
  t.JudgeName[1] = "Baker";
  judge(2);
  t.JudgeName[2] = "Adams";
  judgeDebate(3, 1, 1);
  judgeDebate(3, 5, 2);
  EXPECT_EQ(order(3, kOrderJudge), (std::vector<int>{5, 1, 3, 7, 9}));  // no judge is "ZZ"
  // Bracket: the better team's losses, then the worse team's.
  t.WorkTable(1, displays::kLosses) = 0;
  t.WorkTable(2, displays::kLosses) = 2;
  t.WorkTable(3, displays::kLosses) = 1;
  t.WorkTable(4, displays::kLosses) = 1;
  t.WorkTable(5, displays::kLosses) = 0;
  t.WorkTable(6, displays::kLosses) = 1;
  // The loss pairs, better team first, are 0-1 for debate 5-6, 0-2 for 1-2 and 1-1 for 3-4.
  EXPECT_EQ(order(3, kOrderBracket), (std::vector<int>{5, 1, 3, 7, 9}));
  EXPECT_EQ(t.SortList1[1].size(), 50u);
  // Round 1: every debate has the same bracket text; team order stays.
  pairRound(1, 3);
  t.WorkTable.fill(0);
  EXPECT_EQ(order(1, kOrderBracket), (std::vector<int>{1, 3, 5}));
}

TEST_F(DisplayRowsTest, SeededBracketOrderInFormatAPresetRounds) {
  setFormat('A', 1);
  pairRound(1, 2);
  t.TeamRating[1] = 3;
  t.TeamRating[2] = 3;
  t.TeamRating[3] = 1;
  t.TeamRating[4] = 0;
  // Team order would give 1, 3. The ratings 1 and 0 put debate 3-4 ahead of the one rated 3 and 3.
  EXPECT_EQ(order(1, kOrderBracket), (std::vector<int>{3, 1}));
}

TEST_F(DisplayRowsTest, ByeAndForfeitRowsShowTheTeamAlone) {
  pairRound(2, 1);
  team(3);
  team(4);
  t.RoundOutcome(3, 2) = 1;
  t.RoundOutcome(4, 2) = 2;
  t.WorkTable(3, displays::kWins) = 1;
  BuildDisplayOrder(t, 1, 2, kOrderAff);
  const DisplayRow bye = row(2, 1), forfeit = row(2, 2);
  EXPECT_EQ(bye.text[RowCol::Aff], "1-0 " + t.TeamCode[3]);
  EXPECT_EQ(bye.text[RowCol::Neg], "BYE");
  EXPECT_EQ(forfeit.text[RowCol::Aff], "0-0 " + t.TeamCode[4]);
  // The loop starts at Neg because a forfeit leaves even that column empty, while a bye has its
  // word there.
  for (int c = RowCol::Neg; c < RowCol::kColumns; ++c) {
    if (c != RowCol::Neg) EXPECT_EQ(bye.text[c], "") << c;
    EXPECT_EQ(forfeit.text[c], "") << c;
  }
  EXPECT_EQ(row(2, 3).team, 0);  // past the list
}

TEST_F(DisplayRowsTest, OneJudgeLayoutShowsMarksRegionsCountsAndFlight) {
  oneDebate(1);
  t.TeamSchool[1] = 401;
  t.TeamSchool[2] = 402;
  region(401, 1);
  region(402, 2);
  t.JudgeRegion[1] = 3;
  t.JudgeRating[1] = 2;
  t.DebateFlight(1, 1) = 2;
  room(4, "Lab");
  t.DebateRoom(1, 1) = 4;
  DisplayRow d = row(1);
  EXPECT_EQ(d.text[RowCol::Aff], t.TeamCode[1]);  // no record in round 1
  EXPECT_EQ(d.text[RowCol::Neg], t.TeamCode[2]);
  EXPECT_EQ(d.text[RowCol::Room], "Lab");
  EXPECT_EQ(d.text[RowCol::Jud1], "Judge 1    ");
  EXPECT_EQ(d.text[RowCol::Jud2], "B");
  // The Aff's region, the Neg's region, then the judge's after a space.
  EXPECT_EQ(d.text[RowCol::Jud3], "12 3");
  EXPECT_FALSE(d.geographyConflict);
  EXPECT_EQ(d.text[RowCol::Rate], " 0/6");
  EXPECT_EQ(d.text[RowCol::Geog], "B");
  t.JudgeRegion[1] = 2;
  d = row(1);
  // The judge's region 2 now equals the Neg's.
  EXPECT_TRUE(d.geographyConflict);
  EXPECT_EQ(d.geographyColumn, RowCol::Jud3);
  t.TeamSchool[2] = 0;
  d = row(1);
  EXPECT_EQ(d.text[RowCol::Jud3], "");
  EXPECT_FALSE(d.geographyConflict);
}

TEST_F(DisplayRowsTest, JudgeMarks) {
  struct Case {
    int judges;
    int prefAff, prefNeg;
    bool blockNeg, blockJ2, blockJ3;
    const char* marks;
  };
  // A block turns a judge's letter into X. A preference can turn it into S: the Neg's 9 overrides
  // the Neg's own block, but the Aff's 7 does not. An S for the first judge replaces the whole
  // text, so the blocks on judges 2 and 3 no longer show.
  const Case cases[] = {
      {1, 0, 0, false, false, false, "A"},   {1, 0, 7, false, false, false, "S"},
      {1, 0, 0, true, false, false, "X"},    {1, 7, 0, true, false, false, "X"},
      {1, 0, 9, true, false, false, "S"},    {2, 0, 0, false, false, false, "A  B"},
      {2, 0, 0, false, true, false, "A  X"}, {3, 0, 0, false, false, true, "A  B  X"},
      {3, 6, 0, false, true, true, "S"},     {3, 0, 0, false, false, false, "A  B  "},
  };
  for (const Case& c : cases) {
    SetUp();
    oneDebate(1, c.judges);
    t.JudgeRating[1] = 1;
    t.JudgeRating[2] = 2;
    t.JudgeRating[3] = 7;  // no letter
    t.TeamJudgePref(1, 1) = static_cast<Int>(c.prefAff);
    t.TeamJudgePref(2, 1) = static_cast<Int>(c.prefNeg);
    t.TeamJudgeBlock(2, 1) = c.blockNeg;
    t.TeamJudgeBlock(1, 2) = c.blockJ2;
    t.TeamJudgeBlock(1, 3) = c.blockJ3;
    EXPECT_EQ(JudgeMarks(t, 1, 1), c.marks) << c.judges << c.prefAff << c.prefNeg << c.blockNeg;
  }
}

TEST_F(DisplayRowsTest, LayoutByNumberOfJudgesAndSystem) {
  oneDebate(1, 3);
  t.TeamSchool[1] = 401;
  t.TeamSchool[2] = 402;
  DisplayRow d = row(1);
  EXPECT_EQ(d.text[RowCol::Jud3], "Judge 3    ");
  EXPECT_EQ(d.text[RowCol::Rate], "-    ");
  EXPECT_EQ(d.text[RowCol::Geog], "00 000");
  // Only the format changes; the judges stay seated, and the third one drops out of the texts.
  setFormat('1', 2);
  d = row(1);
  EXPECT_EQ(d.text[RowCol::Jud3], "-  ");
  EXPECT_EQ(d.text[RowCol::Rate], "00 00");
  EXPECT_EQ(d.text[RowCol::Geog], "");
  setSystem('2');
  d = row(1);
  EXPECT_EQ(d.text[RowCol::Jud2], "Judge 2    ");
  EXPECT_EQ(d.text[RowCol::Jud3], "Judge 3    ");
  EXPECT_EQ(d.text[RowCol::Rate], "");
  EXPECT_EQ(d.text[RowCol::Geog], "");
}

TEST_F(DisplayRowsTest, FormatAShowsSeedsInPresetRoundsAndRatings) {
  oneDebate(1, 2);
  setFormat('A', 2);
  t.JudgeRating[1] = 4;
  t.JudgeRating[2] = 10;
  DisplayRow d = row(1);
  EXPECT_EQ(d.text[RowCol::Rate], "None-None");
  EXPECT_EQ(d.text[RowCol::Geog], "4  10");
  t.TeamRating[1] = 1;
  t.TeamRating[2] = 2;
  EXPECT_EQ(row(1).text[RowCol::Rate], "Full-Half");
  // The line holds one letter per round. With H in first place round 1 is no longer preset, and
  // the column goes back to the judge's count.
  t.TournLines[10] = "HHHHHHNNNN";
  EXPECT_EQ(row(1).text[RowCol::Rate], " 0/6");
}

TEST_F(DisplayRowsTest, PullUpsPaintPowerMatchedRowsOnly) {
  struct Case {
    const char* plan;
    int winsAff, winsNeg;
    int back;
  };
  // The third letter decides for round 3. The colour follows the difference in wins, whichever
  // side has more: 2-0 gives kPullTwo and 1-2 gives kPullOne.
  const Case cases[] = {{"PPHHHHNNNN", 2, 0, kPullTwo},
                        {"PPHHHHNNNN", 1, 2, kPullOne},
                        {"PPLLLLNNNN", 0, 0, kWhite},
                        {"PPHHHHNNNN", 1, 1, kWhite},
                        {"PPPPPPNNNN", 2, 0, kWhite}};
  for (const Case& c : cases) {
    SetUp();
    oneDebate(3);
    t.TournLines[10] = c.plan;
    t.WorkTable(1, displays::kWins) = static_cast<Int>(c.winsAff);
    t.WorkTable(2, displays::kWins) = static_cast<Int>(c.winsNeg);
    EXPECT_EQ(row(3).back, c.back) << c.plan << c.winsAff << c.winsNeg;
  }
  EXPECT_EQ(kPullOne & 0xFF, 192);  // red part first in the BGR number
  EXPECT_EQ(kPullTwo & 0xFF, 255);
}

TEST_F(DisplayRowsTest, PagingMovesTwelveWhileTheTwelfthEntryExists) {
  pairRound(1, 20);
  BuildDisplayOrder(t, 1, 1, kOrderAff);
  t.TopRow = 0;
  PageUp(t);
  EXPECT_EQ(t.TopRow, 0);
  PageDown(t);
  EXPECT_EQ(t.TopRow, 12);
  EXPECT_EQ(RowTeam(t, 0), 31);  // codes sort as text: T1, T11, ..., T29, T3, T31
  PageDown(t);
  // Entry 24 would have to exist, and the list ends at 20.
  EXPECT_EQ(t.TopRow, 12);
  EXPECT_EQ(RowTeam(t, 8), 0);  // entry 21 is empty
  PageUp(t);
  EXPECT_EQ(t.TopRow, 0);
  t.TopRow = 395;
  // 395 + 38 + 1 is entry 434.
  EXPECT_EQ(RowTeam(t, 38), 0);  // past entry 400
}

TEST_F(DisplayRowsTest, HeardBeforeCoversBothTeamsOfOtherRoundsOnly) {
  pairRound(1, 2);
  pairRound(2, 2);
  judge(1);
  judge(2);
  judge(3);
  t.BallotJudge(2, 1, 3) = 1;  // on the Neg's ballot alone, slot 3
  judgeDebate(2, 1, 2);        // the round shown
  t.BallotJudge(3, 9, 1) = 3;  // round 9 without an opponent
  auto heard = std::make_unique<Matrix>();
  BuildHeardBefore(t, 2, *heard);
  EXPECT_EQ((*heard)(1, 1), 1);
  EXPECT_EQ((*heard)(2, 1), 1);
  EXPECT_EQ((*heard)(1, 2), 0);
  EXPECT_EQ((*heard)(3, 3), 1);
  // Team 4 met team 3 in rounds 1 and 2, but a ballot marks only the opponent of its own round.
  EXPECT_EQ((*heard)(4, 3), 0);
  BuildHeardBefore(t, 1, *heard);  // built afresh for another round
  // Round 1 is now the round shown, so its ballot drops out and the one from round 2 counts.
  EXPECT_EQ((*heard)(1, 1), 0);
  EXPECT_EQ((*heard)(2, 2), 1);
}

}  // namespace
}  // namespace kalv::displays
