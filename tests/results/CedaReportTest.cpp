// CEDA sweepstakes points and report.

#include "PdfText.h"
#include "ResultsFixture.h"
#include "data/print/PagedBackend.h"
#include "results/CedaReport.h"

namespace kalv::results {

namespace {

// Checks the points a team earns from its ballots, first through the two pure scoring functions
// and then through ComputeCedaPoints and the printed report. The fixture fills a tournament in
// memory, with ballots, outcomes and brackets, and the inputs name the sanctioned divisions and
// the host school. Points are computed afresh from that state at each call, so a test can change a
// ballot or a format and compute again. The printing tests read the texts and lines back from a
// recording printer, and one goes through a real PDF.
TEST(CedaPoints, ElimPointsByTheBallots) {
  // A unanimous win earns a point per ballot up to three, so 5-0 still gives 3. A win with a
  // ballot lost gives 2 whatever the margin, and a tie or a loss gives 0.
  struct Case {
    int w, l, points;
  } cases[] = {{1, 0, 1}, {2, 0, 2}, {3, 0, 3}, {5, 0, 3}, {2, 1, 2}, {4, 1, 2},
               {3, 2, 2}, {1, 1, 0}, {0, 0, 0}, {0, 2, 0}, {1, 2, 0}};
  for (const Case& c : cases) EXPECT_EQ(CedaElimPoints(c.w, c.l), c.points) << c.w << "-" << c.l;
}

TEST(CedaPoints, LevelMinimums) {
  // Levels count back from the final, which is level 1, so index 0 is only padding. A quarterfinal
  // is level 3 and needs 15 teams.
  const int expected[] = {0, 0, 8, 15, 29, 58, 115};
  for (int level = 1; level <= 6; ++level) EXPECT_EQ(CedaLevelMinimum(level), expected[level]) << level;
}

struct Ceda : test::ResultsFixture {
  CedaInputs in;
  void SetUp() override {
    ResultsFixture::SetUp();
    // The base SetUp must run first, since these settings go on top of the tournament it prepares.
    // Division 1 starts sanctioned with nine prelims.
    in.sanctioned[1] = true;
    setPlan(1, "PPPPPPPPP");
  }
  // School numbers are 400 plus the index into SchoolName, so 401 is SchoolName[1]. MaxTeam is
  // only ever raised, which lets tests add teams in any order.
  void team(int n, int school, int division = 1) {
    addTeam(n, "Team " + std::to_string(n), division, school);
    if (n > t.MaxTeam) t.MaxTeam = static_cast<Int>(n);
  }
  // A field of n teams (1..n, schools 401..) that all debated round 1.
  void field(int n) {
    for (int i = 1; i <= n; ++i) {
      team(i, 400 + (i + 1) / 2);
      // Any decision, won or lost, marks the team as having debated round 1. The field size that
      // the level minimums are held against comes from this mark.
      t.BallotDecision(i, 1, 1) = static_cast<Int>(i % 2 == 1 ? 1 : 2);
    }
  }
};

TEST_F(Ceda, PrelimWindowIsTheLastSixPrelims) {
  struct Case {
    const char* plan;
    char format;
    // The first N ends the prelims. PPPPPPPPN has eight, so the window is 3 to 8; PPPPN has four,
    // fewer than six, so the window starts at round 1. Format 2 takes all nine.
    int first, last;
  } cases[] = {{"PPPPPPPPP", '1', 4, 9}, {"PPPPPPPPN", '1', 3, 8}, {"PPPPPPPN", '1', 2, 7},
               {"PPPPPPN", '1', 1, 6},   {"PPPPN", '1', 1, 4},     {"PPPPPPPPP", '2', 1, 9}};
  for (const Case& c : cases) {
    setFormat(c.format, 1, 1);
    // The plan is padded with blanks to ten characters, so no letters of the previous case remain
    // behind a shorter plan.
    setPlan(1, std::string(c.plan) + std::string(10 - std::string(c.plan).size(), ' '));
    const CedaWindow w = CedaPrelimWindow(t, 1);
    EXPECT_EQ(w.first, c.first) << c.plan << c.format;
    EXPECT_EQ(w.last, c.last) << c.plan << c.format;
  }
}

TEST_F(Ceda, PrelimPointsCountTheWindowAndAtLeastOne) {
  setFormat('1', 1, 2);
  team(1, 401);
  team(2, 401);
  team(3, 402);
  for (int r = 1; r <= 3; ++r) t.BallotDecision(1, r, 1) = t.BallotDecision(1, r, 2) = 1;  // before the window
  for (int r = 4; r <= 9; ++r) t.BallotDecision(2, r, 1) = 1;                              // 1-1 splits
  t.BallotDecision(2, 9, 2) = 1;                                                           // round 9 won 2-0
  t.RoundOutcome(3, 5) = 1;                                                                // a bye
  t.RoundOutcome(3, 6) = 2;  // a forfeit, but won on ballots
  t.BallotDecision(3, 6, 1) = t.BallotDecision(3, 6, 2) = 1;
  CedaPoints p = ComputeCedaPoints(t, in);
  // Team 1 won nothing inside rounds 4 to 9, so its 1 is the minimum and not a counted win.
  EXPECT_EQ(p[1].prelim, 1);
  EXPECT_EQ(p[2].prelim, 1);
  // The bye counts as one win, and the ballots of round 6 outweigh its forfeit mark for the
  // second.
  EXPECT_EQ(p[3].prelim, 2);
  setFormat('2', 1, 2);  // CEDA Nationals: every prelim counts
  p = ComputeCedaPoints(t, in);
  EXPECT_EQ(p[1].prelim, 3);
  in.sanctioned[1] = false;
  // Without a sanctioned division even the minimum of one point is gone.
  EXPECT_EQ(ComputeCedaPoints(t, in)[1].prelim, 0);
}

TEST_F(Ceda, EliminationPointsSeedsAndTheHostSchool) {
  StoreTournLine(t, 13, "Q");
  field(16);
  in.hostSchool = 402;          // teams 3 and 4
  elim(3, 1, 1, 8, {1, 1, 1});  // 3-0
  elim(3, 2, 2, 7, {2, 1, 2});  // 7 wins 2-1
  elim(3, 3, 3, 6, {1, 1, 2});  // the host's team 3 wins: no points
  elim(3, 4, 5, 0);             // a lone team: a walkover
  elim(2, 1, 1, 7, {}, 3);      // 7 advances without debating
  const CedaPoints p = ComputeCedaPoints(t, in);
  struct Expect {
    // Seeds follow from the place in the bracket: in debate d side 1 is seed d and side 2 is seed
    // 9 - d. Team 5 stands alone in debate 4 and is therefore seed 4. Team 7 adds 2 for its 2-1
    // win and 3 for advancing.
    int team, elim, seed;
  } expected[] = {{1, 3, 1}, {8, 0, 8}, {2, 0, 2}, {7, 2 + 3, 7}, {3, 0, 3}, {6, 0, 6}, {5, 3, 4}};
  for (const Expect& e : expected) {
    EXPECT_EQ(p[static_cast<std::size_t>(e.team)].elim, e.elim) << e.team;
    EXPECT_EQ(p[static_cast<std::size_t>(e.team)].seed, e.seed) << e.team;
  }
  EXPECT_EQ(t.ElimAdvance(3, 1, 4), 0);  // the walkover is not marked in memory
  // Fourteen teams are too few for quarterfinal points.
  for (int n = 15; n <= 16; ++n) t.BallotDecision(n, 1, 1) = 0;
  // Quarterfinals need 15 teams, so team 1 loses its three points and, below, its seed too.
  EXPECT_EQ(ComputeCedaPoints(t, in)[1].elim, 0);
  EXPECT_EQ(ComputeCedaPoints(t, in)[1].seed, 0);
}

TEST_F(Ceda, DoubleOctafinalsNeedFiftyEightTeams) {
  StoreTournLine(t, 13, "D");
  field(57);
  elim(5, 1, 1, 2, {1, 1, 1});
  EXPECT_EQ(ComputeCedaPoints(t, in)[1].elim, 0);
  // Adding team 58 reaches the minimum of level 5, and the same 3-0 win now gives three points.
  field(58);
  EXPECT_EQ(ComputeCedaPoints(t, in)[1].elim, 3);
}

struct CedaPrint : Ceda {
  std::shared_ptr<PrintRecord> record;
  // The record must be declared before the printer: members are initialized in order, and the
  // printer's initializer fills the record.
  std::unique_ptr<Printer> printer = MakeRecordingPrinter(&record);
};

TEST_F(CedaPrint, SchoolsWithTheirTwoBestTeams) {
  StoreTournLine(t, 13, "F");
  setFormat('2', 2, 1);  // every prelim counts
  t.SchoolName[1] = "Oak";
  t.SchoolName[2] = "Pine";
  t.MaxSchool = 2;
  // Oak: teams of 9, 7 and 7 points.
  const int wins[] = {0, 9, 7, 7};
  for (int n = 1; n <= 3; ++n) {
    team(n, 401);
    for (int r = 1; r <= wins[n]; ++r) t.BallotDecision(n, r, 1) = 1;
  }
  elim(1, 1, 2, 3);  // a final not yet decided: seeds, no points
  team(4, 402, 2);   // Pine's team is in a division that is not sanctioned
  PrintCEDAReport(t, *printer, in);
  const auto page = texts(*record);
  // A missing text gets the position after the last one, so an order check alone would pass with
  // Pine absent. Pine has its own check for that reason.
  auto at = [&](const std::string& s) { return std::find(page.begin(), page.end(), s) - page.begin(); };
  ASSERT_TRUE(has(page, "CEDA Sweepstakes Report"));
  // The third team's 7 points stay out of the sum, which would otherwise be 23, yet the team is
  // still listed.
  EXPECT_TRUE(has(page, " 16"));  // 9 + 7
  EXPECT_LT(at("Oak"), at("Pine"));
  EXPECT_TRUE(has(page, "Pine"));
  EXPECT_TRUE(has(page, "Team 1 " + t.TeamWinLoss[1] + " "));
  EXPECT_LT(at("Team 1 " + t.TeamWinLoss[1] + " "), at("Team 2 " + t.TeamWinLoss[2] + " Seed 1"));
  EXPECT_LT(at("Team 2 " + t.TeamWinLoss[2] + " Seed 1"), at("Team 3 " + t.TeamWinLoss[3] + " Seed 2"));
  EXPECT_EQ(record->pageCount(), 1);
}

// A school of 60 teams runs over pages line by line: nothing below the page.
TEST_F(CedaPrint, ALongSchoolBreaksPagesLineByLine) {
  t.SchoolName[1] = "Oak";
  t.SchoolName[2] = "Pine";
  t.MaxSchool = 2;
  team(1, 401);
  std::vector<std::string> wanted = {"Oak", "Pine"};
  for (int n = 2; n <= 61; ++n) team(n, 402);
  PrintCEDAReport(t, *printer, in);
  // The win-loss record is read from the tournament after printing, and the blank at the end is
  // where a seed would follow.
  for (int n = 1; n <= 61; ++n) wanted.push_back("Team " + std::to_string(n) + " " + t.TeamWinLoss[n] + " ");
  expectPagesHoldTheBlocks(*record, wanted);
}

TEST_F(CedaPrint, NoSchoolNoSideLines) {
  PrintCEDAReport(t, *printer, in);
  EXPECT_EQ(record->pageCount(), 1);
  // A vertical line has the same x at both ends, so this fails if side lines are drawn around an
  // empty list.
  for (const auto& l : record->lines) EXPECT_NE(l.x1, l.x2);
}

TEST_F(CedaPrint, ReadsBackFromARealPdf) {
  if (!HavePdfToText()) GTEST_SKIP() << "pdftotext is not installed";
  t.SchoolName[1] = "Oakwood";
  t.MaxSchool = 1;
  team(1, 401);
  const std::string path = folder.file("ceda.pdf");
  {
    // The inner block destroys the printer before the file is read back.
    auto pdf = MakePdfPrinter(path);
    PrintCEDAReport(t, *pdf, in);
  }
  const std::string text = PdfText(path);
  for (const char* s : {"CEDA Sweepstakes Report", "Oakwood", "Team 1", "Prelim Pts"})
    EXPECT_NE(text.find(s), std::string::npos) << s;
}

}  // namespace
}  // namespace kalv::results
