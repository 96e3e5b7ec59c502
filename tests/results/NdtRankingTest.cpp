// NDT ranking points and the report for the NDT ranking director.

#include "PdfText.h"
#include "ResultsFixture.h"
#include "data/print/PagedBackend.h"
#include "results/NdtRanking.h"

namespace kalv::results {

namespace {

TEST(NdtPoints, PrelimPointsByPrelimsAndWins) {
  struct Case {
    int prelims, wins, points;
  } cases[] = {
      {4, 0, 8},  {4, 1, 10}, {4, 4, 16}, {5, 2, 11}, {5, 5, 16}, {6, 3, 12}, {6, 5, 15}, {7, 5, 14},
      {7, 7, 16}, {8, 0, 8},  {8, 2, 10}, {8, 8, 16}, {3, 3, 0},  {9, 0, 0},  {9, 9, 0},  {4, 5, 0},
  };
  for (const Case& c : cases) EXPECT_EQ(NdtPrelimPoints(c.prelims, c.wins), c.points) << c.prelims << "/" << c.wins;
}

TEST(NdtPoints, EliminationAwardsByTheVotes) {
  struct Case {
    int v1, v2, a1, a2;
  } cases[] = {{2, 0, 6, 3}, {3, 0, 6, 3}, {2, 1, 5, 4}, {3, 2, 5, 4}, {1, 2, 4, 5},
               {0, 2, 3, 6}, {1, 0, 0, 0}, {0, 1, 0, 0}, {1, 1, 0, 0}, {0, 0, 0, 0}};
  for (const Case& c : cases) EXPECT_EQ(NdtElimAwards(c.v1, c.v2), std::make_pair(c.a1, c.a2)) << c.v1 << "-" << c.v2;
}

struct NdtRanking : test::ResultsFixture {
  NdtInputs in;
  void SetUp() override {
    ResultsFixture::SetUp();
    in.ndt[1] = in.varsity[1] = true;
    setPlan(1, "PPPPN");
    StoreTournLine(t, 13, "S");
    // Eight teams of four schools; in rounds 1-4 the odd team beats the even one.
    const char* schools[] = {"", "Alpha", "beta", "Gamma", "Delta"};
    for (int s = 1; s <= 4; ++s) t.SchoolName[s] = schools[s];
    t.MaxSchool = 4;
    for (int n = 1; n <= 8; ++n) {
      addTeam(n, "Team " + std::to_string(n), 1, 401 + (n - 1) / 2);
      t.MaxTeam = static_cast<Int>(n);
    }
    for (int r = 1; r <= 4; ++r)
      for (int a = 1; a <= 7; a += 2) {
        pair(r, a, a + 1);
        t.BallotDecision(a, r, 1) = 1;
        t.BallotDecision(a + 1, r, 1) = 2;
      }
    // Semifinals: 1 beats 3 on a 2-1; 5 stands alone. Final: 1 beats 5 3-0.
    elim(2, 1, 1, 3, {1, 1, 2});
    elim(2, 2, 5, 0, {});
    elim(1, 1, 1, 5, {1, 1, 1});
  }
};

TEST_F(NdtRanking, PrelimCountEndsAtTheFirstNOrAQuadRoundNine) {
  struct Case {
    const char* plan;
    int prelims;
  } cases[] = {{"PPPPN", 4}, {"PPPPPPPP", 9}, {"PPPPPPPPQ", 8}, {"NPPP", 0}, {"PPPPPPNQ", 6}};
  for (const Case& c : cases) {
    setPlan(1, std::string(c.plan) + std::string(10 - std::string(c.plan).size(), ' '));
    EXPECT_EQ(NdtPrelimCount(t, 1), c.prelims) << c.plan;
  }
}

TEST_F(NdtRanking, PointsOfTheDivisionWithHostAndHybridTeams) {
  in.hostSchool = 402;  // teams 3 and 4
  in.hybrids = {7, 0};
  const NdtPoints p = ComputeNdtRankingPoints(t, in);
  struct Expect {
    int team, prelim, elim, seed;
  } expected[] = {
      {1, 16, 5 + 6, 1}, {2, 8, 0, 0}, {3, 16, 0, 4},  // the host school's team keeps its prelim points and seed
      {5, 16, 6 + 3, 2}, {7, 0, 0, 0},                 // a hybrid team earns nothing
      {8, 8, 0, 0},
  };
  for (const Expect& e : expected) {
    const NdtTeamPoints& tp = p[static_cast<std::size_t>(e.team)];
    EXPECT_EQ(tp.prelim, e.prelim) << e.team;
    EXPECT_EQ(tp.elim, e.elim) << e.team;
    EXPECT_EQ(tp.seed, e.seed) << e.team;
    EXPECT_EQ(tp.varsityTotal(), tp.total()) << e.team;
  }
  // The lone team counted as advancing, but the bracket in memory is left alone.
  EXPECT_EQ(t.ElimAdvance(2, 1, 2), 0);
  EXPECT_EQ(t.TeamWinLoss[1], "4-0");
  // Not varsity: no varsity columns; not NDT: nothing at all.
  in.varsity[1] = false;
  EXPECT_EQ(ComputeNdtRankingPoints(t, in)[1].varsityTotal(), 0);
  in.ndt[1] = false;
  EXPECT_EQ(ComputeNdtRankingPoints(t, in)[1].total(), 0);
}

TEST_F(NdtRanking, ALevelOfMoreThanHalfTheFieldEarnsNothing) {
  // Only four teams debated round 1: a field of 4 takes semifinals of at most 2 teams.
  for (int n = 5; n <= 8; ++n) t.BallotDecision(n, 1, 1) = 0;
  const NdtPoints p = ComputeNdtRankingPoints(t, in);
  EXPECT_EQ(p[1].elim, 6);  // the final (2 teams) still counts
  EXPECT_EQ(p[1].seed, 0);  // the first level did not count: no seeds
  EXPECT_EQ(p[5].elim, 3);
}

struct NdtReport : NdtRanking {
  std::shared_ptr<PrintRecord> record;
  std::unique_ptr<Printer> printer = MakeRecordingPrinter(&record);
};

TEST_F(NdtReport, SchoolsByStoredNameWithTheirTwoBestTeams) {
  t.SchoolName[4] = "0";  // not listed
  // Alpha gets a third team with points: listed, not added.
  addTeam(9, "Team 9", 1, 401);
  t.MaxTeam = 9;
  pair(1, 9, 2);
  t.BallotDecision(9, 1, 1) = 1;
  PrintNDTReport(t, *printer, in);
  const auto page = texts(*record);
  auto at = [&](const std::string& s) { return std::find(page.begin(), page.end(), s) - page.begin(); };
  ASSERT_TRUE(has(page, "Report For The NDT Ranking Director"));
  EXPECT_LT(at("Alpha"), at("Gamma"));
  EXPECT_LT(at("Gamma"), at("beta"));  // capitals before small letters
  EXPECT_FALSE(has(page, "0"));
  // Alpha: team 1 (27) and team 2 (8) and team 9: 1 win in four prelims = 10.
  EXPECT_TRUE(has(page, " 37"));
  EXPECT_TRUE(has(page, "Team 1 4-0 Seed 1"));
  EXPECT_TRUE(has(page, "Team 2 0-4 "));
  EXPECT_EQ(record->pageCount(), 1);
}

// A school of 60 teams with points runs over pages line by line: nothing
// below the page.
TEST_F(NdtReport, ALongSchoolBreaksPagesLineByLine) {
  for (int n = 9; n <= 68; ++n) addTeam(n, "Team " + std::to_string(n), 1, 402);
  t.MaxTeam = 68;
  PrintNDTReport(t, *printer, in);
  std::vector<std::string> wanted = {"Alpha", "beta", "Gamma", "Delta"};
  for (int n = 9; n <= 68; ++n) wanted.push_back("Team " + std::to_string(n) + " " + t.TeamWinLoss[n] + " ");
  expectPagesHoldTheBlocks(*record, wanted);
}

TEST_F(NdtReport, ReadsBackFromARealPdf) {
  if (!HavePdfToText()) GTEST_SKIP() << "pdftotext is not installed";
  const std::string path = folder.file("ndt.pdf");
  {
    auto pdf = MakePdfPrinter(path);
    PrintNDTReport(t, *pdf, in);
  }
  const std::string text = PdfText(path);
  for (const char* s : {"Report For The NDT Ranking Director", "Alpha", "Seed 1", "Varsity Total"})
    EXPECT_NE(text.find(s), std::string::npos) << s;
}

}  // namespace
}  // namespace kalv::results
