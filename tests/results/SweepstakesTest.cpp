// Sweepstakes points of teams and schools, and the printed report.

#include "ResultsFixture.h"
#include "PdfText.h"
#include "data/print/PagedBackend.h"
#include "results/Sweepstakes.h"

namespace kalv::results {

namespace {

struct Sweepstakes : test::ResultsFixture {
  // Award values of a division: 1st, 2nd, semis, quarters, octas, double
  // octas, breaking, prelim win, prelim loss, elim win, max teams.
  void awards(int division, const std::vector<int>& v) {
    std::string line;
    for (int f : v) line += R3(f);
    StoreTournLine(t, 30 + division, line);
  }
  void school(int s, const std::string& name) { t.SchoolName[s - 400] = name; }
  void team(int n, int schoolNumber, int division = 1) {
    addTeam(n, "Team " + std::to_string(n), division, schoolNumber);
  }
  // One-judge ballots of a team in rounds 1..: 1 won, 2 lost, 0 none.
  void ballots(int n, const std::vector<int>& decisions, int slot = 1) {
    for (std::size_t r = 0; r < decisions.size(); ++r)
      t.BallotDecision(n, static_cast<int>(r + 1), slot) = static_cast<Int>(decisions[r]);
  }
  const SweepstakesTeam& of(const SweepstakesResult& r, int n) {
    const SweepstakesTeam* s = r.find(n);
    EXPECT_NE(s, nullptr) << "team " << n;
    static const SweepstakesTeam none;
    return s ? *s : none;
  }
};

TEST_F(Sweepstakes, PrelimRecordsCountBallotsWithOneOrTwoJudgesAndDebatesWithThree) {
  struct Case {
    int judges;
    std::vector<std::vector<int>> slots;  // decisions per slot, rounds 1..
    int bye;                              // round with a bye (0 none)
    int wins, losses;
  } cases[] = {
      {1, {{1, 2, 1, 0}}, 0, 2, 1},
      {2, {{1, 2}, {1, 1}}, 0, 3, 1},                   // a split two-judge debate is a win and a loss
      {3, {{1, 2, 1}, {2, 1, 1}, {0, 2, 2}}, 0, 1, 1},  // rounds: 1-1 none, 1-2 loss, 2-1 win
      {3, {{1, 0}, {2, 0}}, 4, 1, 0},                   // two ballots split: neither; a bye one win
      {4, {{1, 1}}, 0, 0, 0},                           // no valid judge count: nothing
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.judges);
    t.BallotDecision.fill(0);
    t.RoundOutcome.fill(0);
    setFormat('1', 1, c.judges);
    awards(1, {0, 0, 0, 0, 0, 0, 0, 3, 1, 0, 0});
    school(401, "Oak");
    team(1, 401);
    for (std::size_t s = 0; s < c.slots.size(); ++s) ballots(1, c.slots[s], static_cast<int>(s + 1));
    if (c.bye) t.RoundOutcome(1, c.bye) = 1;
    const SweepstakesResult r = ComputeSweepstakes(t);
    const SweepstakesTeam& s = of(r, 1);
    EXPECT_EQ(s.wins, c.wins);
    EXPECT_EQ(s.losses, c.losses);
    EXPECT_EQ(s.total(), 3 * c.wins + c.losses);
    EXPECT_EQ(s.record(), std::to_string(c.wins) + "-" + std::to_string(c.losses));
  }
}

TEST_F(Sweepstakes, NcflCountsBallotsOfRoundsOneToFourOnlyWithThreeJudges) {
  setFormat('3', 1, 3);
  school(401, "Oak");
  team(1, 401);
  ballots(1, {1, 2, 0, 0, 1}, 1);  // round 5 is not counted
  ballots(1, {1, 0}, 2);
  ballots(1, {1, 0}, 3);
  t.RoundOutcome(1, 3) = 1;  // a bye: one win although a debate counts three
  SweepstakesResult r = ComputeSweepstakesForFormat(t);
  EXPECT_EQ(of(r, 1).wins, 4);
  EXPECT_EQ(of(r, 1).losses, 1);
  EXPECT_EQ(of(r, 1).total(), 4 * 5 + 2);
  // Two ballots split in a three-judge debate count a win and a loss under NCFL.
  t.PrelimJudges = 1;
  r = ComputeSweepstakesNCFL(t);
  EXPECT_EQ(of(r, 1).total(), 0);
  EXPECT_TRUE(r.schools.empty());
}

TEST_F(Sweepstakes, EliminationPointsFollowTheDeepestLevelAndTheWins) {
  StoreTournLine(t, 13, "Q");
  awards(1, {50, 40, 30, 20, 10, 5, 7, 0, 0, 3, 0});
  for (int n = 1; n <= 9; ++n) {
    school(400 + n, "School " + std::to_string(n));
    team(n, 400 + n);
  }
  // Quarters: 1 beats 8 on votes, 2 advances unopposed (code 2), 3 beats 6, 4 v 5 undecided.
  elim(3, 1, 1, 8, {1, 1, 2});
  elim(3, 2, 2, 7, {}, 2);
  elim(3, 3, 6, 3, {2, 2, 2});
  elim(3, 4, 4, 5);
  // Semis: 1 beats 2; 3 against nobody decided; team 9 appears only here.
  elim(2, 1, 1, 2, {1, 1, 1});
  elim(2, 2, 3, 9);
  // Final: 1 v 3 undecided (different schools).
  elim(1, 1, 1, 3);
  const SweepstakesResult r = ComputeSweepstakes(t);
  struct Expect {
    int team, total;
  } expected[] = {
      {1, 7 + 40 + 3 * 2},  // broke, two wins, in the final not won
      {2, 7 + 30 + 3 * 1},  // the unopposed advance counts a win; semis
      {3, 7 + 40 + 3 * 1}, {4, 7 + 20}, {5, 7 + 20}, {6, 7 + 20},
      {7, 7 + 20},         {8, 7 + 20}, {9, 0},  // not in the first elimination round: no elimination points
  };
  for (const Expect& e : expected) EXPECT_EQ(of(r, e.team).total(), e.total) << "team " << e.team;
}

TEST_F(Sweepstakes, ASameSchoolFinalIsScoredOnce) {
  StoreTournLine(t, 13, "F");
  awards(1, {50, 40, 0, 0, 0, 0, 0, 0, 0, 3, 0});
  school(401, "Oak");
  team(1, 401);
  team(2, 401);
  elim(1, 1, 1, 2);
  SweepstakesResult r = ComputeSweepstakes(t);
  EXPECT_EQ(of(r, 1).total(), 50 + 3);  // not debated: the side-1 team advances
  EXPECT_EQ(of(r, 2).total(), 40);
  // Debated and won by side 2: the votes decide, and only once.
  elim(1, 1, 1, 2, {2, 2, 1});
  r = ComputeSweepstakes(t);
  EXPECT_EQ(of(r, 1).total(), 40);
  EXPECT_EQ(of(r, 2).total(), 50 + 3);
  // Teams of no school (0) are not one school.
  t.TeamSchool[1] = t.TeamSchool[2] = 0;
  t.ElimVote.fill(0);
  elim(1, 1, 1, 2);
  r = ComputeSweepstakes(t);
  EXPECT_EQ(of(r, 1).total(), 40);
  EXPECT_EQ(of(r, 2).total(), 40);
}

TEST_F(Sweepstakes, TripleOctafinalLosersGetBreakingPointsAndNoPlacement) {
  StoreTournLine(t, 13, "T");
  awards(1, {50, 40, 30, 20, 10, 5, 7, 0, 0, 3, 0});
  team(1, 401);
  team(2, 402);
  elim(6, 1, 1, 2, {1, 1, 1, 1, 1});  // seats 4-5 are not read at this level
  const SweepstakesResult r = ComputeSweepstakes(t);
  EXPECT_EQ(of(r, 1).total(), 7 + 3);
  EXPECT_EQ(of(r, 2).total(), 7);
  // A division without a first elimination letter: prelim points only.
  StoreTournLine(t, 13, "X");
  EXPECT_EQ(of(ComputeSweepstakes(t), 1).total(), 0);
}

TEST_F(Sweepstakes, SchoolTotalsCountTheBestTeamsOfEachDivisionAndOrderByTotal) {
  setFormat('1', 2, 1);
  awards(1, {0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 2});  // max two teams
  awards(2, {0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0});  // max 0: up to 64
  school(401, "Oak");
  school(402, "Pine");
  school(403, "Elm");
  team(1, 401);
  team(2, 401);
  team(3, 401);
  team(4, 402, 2);
  team(5, 402, 2);
  team(6, 402, 2);
  team(7, 403);
  team(8, 0);
  ballots(1, {1, 1});
  ballots(2, {1, 1, 1});
  ballots(3, {1, 1});
  ballots(4, {1, 1});
  ballots(5, {1});
  ballots(6, {1, 1});
  ballots(8, {1, 1, 1, 1});
  const SweepstakesResult r = ComputeSweepstakes(t);
  // Oak: the best two of 3, 2, 2 (equal totals by team number).
  EXPECT_EQ(r.schoolTotal[1], 5);
  EXPECT_EQ(r.schoolTotal[2], 5);
  EXPECT_EQ(r.schoolTotal[3], 0);
  ASSERT_EQ(r.schools.size(), 2u);      // Elm scored nothing; team 8 has no school
  EXPECT_EQ(r.schools[0].school, 401);  // equal totals: the lower number first
  EXPECT_EQ(r.schools[1].school, 402);
  std::vector<int> order;
  for (const auto& s : r.divisions[1]) order.push_back(s.team);
  EXPECT_EQ(order, (std::vector<int>{8, 2, 1, 3, 7}));
  EXPECT_EQ(of(r, 8).total(), 4);
}

TEST_F(Sweepstakes, TotalsAboveNineHundredNinetyNineOrderAndAddCorrectly) {
  awards(1, {0, 0, 0, 0, 0, 0, 0, 999, 0, 0, 0});
  school(401, "Oak");
  school(402, "Pine");
  team(1, 401);
  team(2, 401);
  team(3, 402);
  team(4, 401);
  team(5, 401);
  for (int n : {1, 2, 4, 5}) ballots(n, {1, 1, 1, 1, 1, 1, 1, 1, 1});
  ballots(3, {1});
  const SweepstakesResult r = ComputeSweepstakes(t);
  EXPECT_EQ(r.schoolTotal[1], 4 * 9 * 999);  // beyond 16 bits
  ASSERT_EQ(r.schools.size(), 2u);
  EXPECT_EQ(r.schools[0].school, 401);
  EXPECT_EQ(r.schools[1].school, 402);
}

struct SweepstakesReport : Sweepstakes {
  std::shared_ptr<PrintRecord> record;
  std::unique_ptr<Printer> printer = MakeRecordingPrinter(&record);
};

TEST_F(SweepstakesReport, ListsSchoolsWithTheirTeamsDivisionByDivision) {
  setFormat('1', 2, 1);
  StoreTournLine(t, 4, "Varsity");
  StoreTournLine(t, 5, "Novice");
  awards(1, {0, 0, 0, 0, 0, 0, 0, 2, 1, 0, 0});
  awards(2, {0, 0, 0, 0, 0, 0, 0, 2, 1, 0, 0});
  school(401, "Oak");
  school(402, "Pine");
  team(1, 401, 2);
  team(2, 401, 1);
  team(3, 402, 1);
  ballots(1, {1, 2});
  ballots(2, {1, 1});
  ballots(3, {2});
  PrintSweepstakesReport(t, *printer, ComputeSweepstakes(t));
  const auto page = texts(*record);
  auto at = [&](const std::string& s) { return std::find(page.begin(), page.end(), s) - page.begin(); };
  ASSERT_TRUE(has(page, "Sweepstakes Report"));
  ASSERT_TRUE(has(page, "Oak"));
  EXPECT_LT(at("Oak"), at("Team 2"));
  EXPECT_LT(at("Team 2"), at("Team 1"));  // division 1 before division 2
  EXPECT_LT(at("Team 1"), at("Pine"));
  EXPECT_TRUE(has(page, " 7"));  // Oak: 4 + 3
  EXPECT_TRUE(has(page, "2-0"));
  EXPECT_TRUE(has(page, "Novice"));
  EXPECT_EQ(record->pageCount(), 1);
  EXPECT_EQ(record->documentsEnded, 1);
}

TEST_F(SweepstakesReport, LongSchoolsBreakPagesAndBordersEndOnTheirOwnPage) {
  awards(1, {0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0});
  school(401, "Oak");
  for (int n = 1; n <= 90; ++n) {
    team(n, 401);
    ballots(n, {1});
  }
  PrintSweepstakesReport(t, *printer, ComputeSweepstakes(t));
  ASSERT_GE(record->pageCount(), 2);
  for (const std::string& problem : test::PastTheBottom(*record)) ADD_FAILURE() << problem;
  const auto second = texts(*record, 0, 2);
  EXPECT_TRUE(has(second, "Sweepstakes Report"));
  EXPECT_TRUE(has(second, "School Total"));
  EXPECT_FALSE(has(second, "Oak"));  // the school line is not repeated
  // Every vertical border runs downwards on its page and ends on it.
  int verticals = 0;
  for (const auto& l : record->lines) {
    if (l.x1 != l.x2) continue;
    ++verticals;
    EXPECT_LT(l.y1, l.y2) << "page " << l.page;
    double lowest = 0;
    for (const auto& x : record->texts)
      if (x.page == l.page) lowest = std::max(lowest, x.y);
    EXPECT_GT(l.y2, lowest) << "page " << l.page;
  }
  EXPECT_EQ(verticals, 2 * record->pageCount());
}

TEST_F(SweepstakesReport, NoSchoolGivesOnePageWithTheCaptions) {
  PrintSweepstakesReport(t, *printer, ComputeSweepstakes(t));
  EXPECT_EQ(record->pageCount(), 1);
  EXPECT_NE(record->find("Record"), nullptr);
}

TEST_F(SweepstakesReport, ReadsBackFromARealPdf) {
  if (!HavePdfToText()) GTEST_SKIP() << "pdftotext is not installed";
  awards(1, {0, 0, 0, 0, 0, 0, 0, 2, 1, 0, 0});
  school(401, "Oakwood Academy");
  team(1, 401);
  ballots(1, {1, 2});
  const std::string path = folder.file("sweep.pdf");
  {
    auto pdf = MakePdfPrinter(path);
    PrintSweepstakesReport(t, *pdf, ComputeSweepstakes(t));
  }
  const std::string text = PdfText(path);
  for (const char* s : {"Sweepstakes Report", "Oakwood Academy", "Team 1", "1-1", "School Total"})
    EXPECT_NE(text.find(s), std::string::npos) << s;
}

}  // namespace
}  // namespace kalv::results
