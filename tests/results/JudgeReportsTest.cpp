// The judge statistics, judge fit file, side distribution and preference
// experience reports.

#include <filesystem>

#include "ResultsFixture.h"
#include "results/JudgeReports.h"

namespace kalv::results {

namespace {

// Sets up debates by hand and checks four reports drawn from them: judge statistics, side
// distribution, preference experience and the judge fit file. The debate helper writes opponents,
// sides, judges and decisions for both teams, so a report may start from either side of a pairing.
// Results are compared as computed values first and then as printed texts or file lines. The order
// of judges is read from SortList1, which BuildJudgeList fills again at each call.
struct JudgeReports : test::ResultsFixture {
  std::shared_ptr<PrintRecord> record;
  std::unique_ptr<Printer> printer = MakeRecordingPrinter(&record);
  void debate(int round, int aff, int neg, std::vector<int> judges, std::vector<int> affDecisions) {
    t.Opponent(aff, round) = static_cast<Int>(neg);
    t.Opponent(neg, round) = static_cast<Int>(aff);
    t.DebateSide(aff, round) = 1;
    t.DebateSide(neg, round) = 2;
    for (std::size_t s = 0; s < judges.size(); ++s) {
      const int slot = static_cast<int>(s + 1);
      t.BallotJudge(aff, round, slot) = t.BallotJudge(neg, round, slot) = static_cast<Int>(judges[s]);
      // Judges beyond the listed decisions get 0, a ballot not yet decided.
      const int d = s < affDecisions.size() ? affDecisions[s] : 0;
      t.BallotDecision(aff, round, slot) = static_cast<Int>(d);
      // Decisions are 1 for a win and 2 for a loss, so 3 - d gives the other team the opposite
      // result. An undecided 0 must stay 0 and not become 3.
      t.BallotDecision(neg, round, slot) = static_cast<Int>(d == 0 ? 0 : 3 - d);
    }
  }
  std::vector<int> judgeOrder() {
    std::vector<int> out;
    for (int i = 1; i <= t.SortList1.count; ++i) out.push_back(t.SortList1.itemNumber(i));
    return out;
  }
};

TEST_F(JudgeReports, AffirmativeWinOrderPutsJudgesWithoutDecisionsLast) {
  for (int i = 1; i <= 4; ++i) addTeam(i, "Team " + std::to_string(i));
  t.MaxTeam = 4;
  t.MaxJudge = 3;
  t.JudgeName[1] = "Undecided";
  t.JudgeName[2] = "Neg Leaner";
  t.JudgeName[3] = "Aff Leaner";
  debate(1, 1, 2, {2}, {2});
  debate(2, 3, 4, {3}, {1});
  debate(3, 1, 3, {1}, {0});
  JudgeStats s = ComputeJudgeStats(t);
  EXPECT_EQ(s.ballotsDecided[1], 0);
  // An undecided ballot still counts as a debate judged, but it stays out of the win percentage.
  EXPECT_EQ(s.prelimDebates[1], 1);
  BuildJudgeList(t, s, kByAffWins);
  // Judge 3 has 100 percent and judge 2 has 0 percent. Judge 1 has no percentage at all and comes
  // after even the 0.
  EXPECT_EQ(judgeOrder(), (std::vector<int>{3, 2, 1}));
  BuildJudgeList(t, s, kAlphabetical);
  EXPECT_EQ(judgeOrder(), (std::vector<int>{3, 2, 1}));
  PrintJudgeReport(t, *printer, kByAffWins, false);
  EXPECT_NE(record->find("% Aff Win"), nullptr);
  EXPECT_NE(record->find("100.00"), nullptr);
  EXPECT_NE(record->find("0.00"), nullptr);
}

TEST_F(JudgeReports, SideDistributionCountsPanelsByMajorityAndRowNineOnlyForQuadOctafinals) {
  setFormat('1', 1, 3);
  for (int i = 1; i <= 4; ++i) addTeam(i, "Team " + std::to_string(i));
  // The limit has to reach past position 128, which round 9 uses below.
  t.MaxTeam = 130;
  debate(1, 1, 2, {5, 6, 7}, {2, 1, 1});  // the affirmative wins 2-1
  debate(2, 3, 4, {5, 6, 7}, {1, 2, 2});  // the negative wins
  // Round 9 as positions 1 and 128, read only when round 9's letter is "Q".
  t.Opponent(1, 9) = 3;
  t.Opponent(128, 9) = 4;
  t.DebateSide(1, 9) = 1;
  t.BallotDecision(1, 9, 1) = 1;
  // A final of five seats: 2-1 in seats 1-3, but 2-3 over all five.
  t.ElimSideFlag(1, 1, 1) = 1;
  const int votes[] = {1, 1, 2, 2, 2};
  for (int s = 0; s < 5; ++s) t.ElimVote(1, 1, 1, s + 1) = static_cast<Int>(votes[s]);
  auto entries = SideDistribution(t);
  ASSERT_EQ(entries.size(), 15u);
  EXPECT_EQ(entries[0].label, "Rd. 1 Percent of Affirmative Wins");
  EXPECT_EQ(entries[0].affWon, 1);
  EXPECT_EQ(entries[1].affWon, 0);
  // A panel counts as one decided debate, however many ballots it has.
  EXPECT_EQ(entries[1].decided, 1);
  EXPECT_EQ(entries[8].decided, 0);  // round 9 is no quadruple-octafinal round
  EXPECT_EQ(entries[14].label, "Final Round Percent of Affirmative Wins");
  EXPECT_EQ(entries[14].decided, 1);
  // All five seats count, so the affirmative loses the final 2-3.
  EXPECT_EQ(entries[14].affWon, 0);
  setPlan(1, "PPHHHHHHQ");
  // Only the plan changed, and the same ballot in round 9 is now counted.
  EXPECT_EQ(SideDistribution(t)[8].decided, 1);
  PrintSideReport(t, *printer);
  EXPECT_NE(record->find("50.00"), nullptr);
  EXPECT_NE(record->find("Total Prelim Percent of Affirmative Wins"), nullptr);
  setFormat('K', 1, 3);
  // Format K changes the name of the side in the labels.
  EXPECT_EQ(SideDistribution(t)[0].label, "Rd. 1 Percent of Government Wins");
}

TEST_F(JudgeReports, PreferenceExperienceCountsJudgeFourHundredAndStopsAtTheFourthLoss) {
  addTeam(1, "Alpha");
  addTeam(2, "Beta");
  setPlan(1, "PHHHHHHHH");
  // Team 1 loses every round. Round 2 goes to judge 400 and the others to judge 10 + r, so round 3
  // has judge 13.
  for (int r = 1; r <= 6; ++r) debate(r, 1, 2, {r == 2 ? 400 : 10 + r}, {2});
  t.TeamJudgePref(1, 400) = 3;
  t.TeamJudgePref(1, 13) = 2;
  PrefExperience x = TeamPrefExperience(t, 1, 1);
  // Round 1 is preset (a loss, no judges); rounds 2-4 count; round 4 is the fourth loss.
  EXPECT_EQ(x.count, 3);
  // Judge 400 adds 3 and judge 13 adds 2. Judge 14 of round 4 has no preference set here and adds
  // 1, so the printed average is 6 / 3 = 2.00.
  EXPECT_DOUBLE_EQ(x.sum, 3 + 2 + 1);
  // Round 4 is the one counted round that the team entered with three losses.
  EXPECT_EQ(x.downCount, 1);
  PrintPrefExperienceReport(t, *printer);
  EXPECT_NE(record->find("2.00"), nullptr);
  EXPECT_NE(record->find("Average for 3 Down Rounds"), nullptr);
}

TEST_F(JudgeReports, JudgeFitGoesToTheDataFolderWithQuotedNames) {
  addTeam(1, "Alpha");
  addTeam(2, "Beta");
  t.MaxTeam = 2;
  t.MaxJudge = 2;
  t.JudgeName[1] = "Moss; Ann";
  t.JudgeName[2] = "Dee \"DJ\" Jay";
  debate(1, 1, 2, {1}, {1});
  t.TeamJudgePref(1, 1) = 2;
  t.TeamJudgePref(2, 1) = 3;
  SaveJudgeFitFile(t);
  auto lines = readTextLines(JudgeFitPath(t));
  ASSERT_EQ(lines.size(), 2u);
  // Lines are in name order, so judge 2 comes first. Names are quoted because the semicolon also
  // separates the fields, and a quote inside a name is doubled.
  EXPECT_EQ(lines[0].substr(0, 23), "\"Dee \"\"DJ\"\" Jay\"; 0; 0;");
  EXPECT_EQ(lines[1].substr(0, 20), "\"Moss; Ann\"; 100; 0;");
  // A name that would start a formula gets an apostrophe before it.
  t.JudgeName[2] = "=Dee Jay";
  SaveJudgeFitFile(t);
  EXPECT_EQ(readTextLines(JudgeFitPath(t))[0].substr(0, 12), "\"'=Dee Jay\";");
  // A file that does not reach its disk is a failure, named.
  {
    // The fault applies to this file name while the object lives, so the block must end before the
    // next save.
    test::FlushFaults faults(std::filesystem::path(JudgeFitPath(t)).filename().string());
    try {
      SaveJudgeFitFile(t);
      ADD_FAILURE() << "a file not on its disk was reported written";
    } catch (const FileError& e) { EXPECT_EQ(e.path(), JudgeFitPath(t)); }
    // Shows that the fault really struck and that the exception did not come from something else.
    EXPECT_GT(faults.failed, 0);
  }
  // A failure names the file.
  std::filesystem::remove(JudgeFitPath(t));
  // A directory under the file's name makes the write fail. The old file has to be removed first,
  // since the directory cannot be created over it.
  std::filesystem::create_directory(JudgeFitPath(t));
  try {
    SaveJudgeFitFile(t);
    ADD_FAILURE() << "no failure reported";
  } catch (const FileError& e) { EXPECT_EQ(e.path(), JudgeFitPath(t)); }
}

}  // namespace
}  // namespace kalv::results
