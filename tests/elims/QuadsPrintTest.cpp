// The quads printouts: the pairing and its text copy, the qualifier list and
// the results, on the recording printer and in the data folder.

#include "PageBounds.h"
#include "QuadsBallotFixture.h"
#include "data/RecordFile.h"
#include "data/Records.h"
#include "elims/QuadsPrint.h"

namespace kalv::elims {

namespace {

struct QuadsPrint : test::QuadsBallotFixture {
  void SetUp() override {
    QuadsBallotFixture::SetUp();
    StoreTournLine(t, 4, "Open");
    seedQuads(128);
  }
  std::vector<std::string> page(int n) { return texts(*record, 0, n); }
};

TEST_F(QuadsPrint, PairingListsPlayedDebatesFirstTeamBySide) {
  // Only debates 1 and 2 play.
  for (int p = 3; p <= 126; ++p) t.Opponent(p, 9) = 0;
  t.DebateSide(2, 9) = 2;  // the lower team (127) is listed first
  t.DebateSide(127, 9) = 1;
  t.TeamName[1] = "Zeta Team With A Very Long Name";
  t.DebateRoom(1, 9) = 4;
  judges(1, {3});
  judges(2, {2, 1});
  const std::vector<std::string> lines = QuadsPairingLines(t);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0], Left("Team 127", 25) + Left("Team 2", 25) + Spaces(17) + Left("Judge 2", 17) +
                          Left("Judge 1", 17) + Spaces(17));
  EXPECT_EQ(lines[1].substr(0, 50), Left("Zeta Team With A Very Lon", 25) + Left("Team 128", 25));
  EXPECT_EQ(lines[1].substr(50, 17), Left("Room 4", 17));
  PrintQuadsPairing(t, printer, "9:00 am");
  const auto p1 = page(1);
  EXPECT_TRUE(has(p1, "SPRING CLASSIC -- QUADS -- DIV: OPEN     Start: 9:00 am"));
  EXPECT_TRUE(has(p1, "Proposition"));
  EXPECT_TRUE(has(p1, "Zeta Team With A Very Lon"));
  EXPECT_TRUE(has(p1, "Judge 1"));
  EXPECT_EQ(QuadsPageTitle(t, " "), "SPRING CLASSIC -- QUADS -- DIV: OPEN");
}

// All 64 debates with three judges run past one page: the pairing goes on
// on a new page under the heading and the column headings, debate by
// debate in order, and nothing is printed below the page.
TEST_F(QuadsPrint, AFullPairingGoesOnToASecondPage) {
  for (int u = 1; u <= kQuadsDebates; ++u) {
    t.DebateSide(u, 9) = 1;
    judges(u, {3 * u - 2, 3 * u - 1, 3 * u});
  }
  const std::vector<std::string> lines = QuadsPairingLines(t);
  ASSERT_EQ(lines.size(), 64u);
  PrintQuadsPairing(t, printer, "9:00 am");
  for (const std::string& problem : test::PastTheBottom(*record)) ADD_FAILURE() << problem;
  ASSERT_GE(record->pageCount(), 2);
  for (int n = 1; n <= record->pageCount(); ++n) {
    EXPECT_TRUE(has(page(n), "SPRING CLASSIC -- QUADS -- DIV: OPEN     Start: 9:00 am")) << "page " << n;
    EXPECT_TRUE(has(page(n), "Proposition")) << "page " << n;
  }
  // Each debate once, in the list's order.
  std::vector<std::string> firsts;
  for (const auto& x : record->texts)
    if (x.x == std::nearbyint(0.005 * printer.width()) || x.x == 0.005 * printer.width())
      if (x.text != "Proposition") firsts.push_back(x.text);
  ASSERT_EQ(firsts.size(), 64u);
  for (std::size_t i = 0; i < lines.size(); ++i) EXPECT_EQ(firsts[i], Trim(lines[i].substr(0, 25)));
}

TEST_F(QuadsPrint, TextCopyHasOneLinePerSlotByJudgeDescending) {
  for (int p = 4; p <= 125; ++p) t.Opponent(p, 9) = 0;  // debates 1-3 play
  judges(1, {5});
  judges(2, {6});
  judges(3, {5});
  WriteQuadsTextCopy(t);
  const std::string bytes = test::fileBytes(t.dataPath("SchedD1"));
  const std::string head = "Spring Classic -- Open\r\n\r\n\r\n\r\nSCHEDULE FOR ROUND 9\r\n\r\n";
  ASSERT_EQ(bytes.substr(0, head.size()), head);
  const std::vector<std::string> lines = QuadsTextCopyLines(t);
  ASSERT_EQ(lines.size(), 9u);
  EXPECT_EQ(lines[0], Left("Team 2", 25) + Left("Team 127", 25) + Spaces(17) + Left("Judge 6", 17));
  EXPECT_EQ(lines[1].substr(0, 6), "Team 3");  // judge 5: first team descending
  EXPECT_EQ(lines[2].substr(0, 6), "Team 1");
  EXPECT_EQ(lines[3].substr(0, 6), "Team 3");  // blank slots last
  EXPECT_EQ(lines[8].substr(0, 6), "Team 1");
  EXPECT_EQ(lines[8].size(), 84u);
}

TEST_F(QuadsPrint, QualifierListTwoColumnsOnTwoPages) {
  StoreTournLine(t, 9, "      3");
  t.TeamName[400] = "Last Team";
  place(128, 400);
  speakers(400, "Ann", "Bob");
  t.Speaker3Name[400] = "Cy";
  speakers(1, "Dee", "");
  const std::vector<std::string> entries = QuadsQualifierEntries(t);
  ASSERT_EQ(entries.size(), 128u);
  EXPECT_EQ(entries[0], "Last Team (Ann/Bob/Cy)");
  EXPECT_EQ(entries[1], "Team 1 (Dee)");
  PrintQuadsQualifiers(t, printer, "");
  EXPECT_EQ(record->pageCount(), 2);
  EXPECT_TRUE(has(page(1), "Last Team (Ann/Bob/Cy)"));
  EXPECT_TRUE(has(page(2), entries[127]));
  EXPECT_TRUE(has(page(2), "SPRING CLASSIC -- QUADS -- DIV: OPEN"));
}

TEST_F(QuadsPrint, ResultsLinesByScore) {
  for (int p = 5; p <= 124; ++p) t.Opponent(p, 9) = 0;  // debates 1-4 play
  t.Opponent(126, 9) = 0;                               // debate 3 has no opponent
  ballots(1, {2, 2, 1});                                // lower seed 2-1
  ballots(2, {1, 2});                                   // split: debating
  speakers(4, "Ann", "Bob");
  ballots(4, {1});
  const std::vector<QuadsResultLine> lines = QuadsResultLines(t);
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[0].score, "2-1");
  EXPECT_EQ(lines[0].line, "Team 128 (Opp.) defeated Team 1");
  EXPECT_EQ(lines[1].line, "Team 2 (Gov.) debating Team 127");
  EXPECT_EQ(lines[1].score, "");
  EXPECT_EQ(lines[2].line, "Team 3 Advances to Triple Octafinals");
  EXPECT_EQ(lines[3].score, "1-0");
  EXPECT_EQ(lines[3].line, "Team 4 (Ann & Bob) (Gov.) defeated Team 125");
  PrintQuadsResults(t, printer);
  EXPECT_TRUE(has(page(1), "SPRING CLASSIC -- QUAD RESULTS"));
  EXPECT_TRUE(has(page(1), "2-1"));
}

// A lower position emptied after it won (its contestant withdrawn): the
// upper team lost and does not advance, and no line names it as advancing.
TEST_F(QuadsPrint, AnUpperSeedBeatenByAWithdrawnContestantDoesNotAdvance) {
  for (int p = 3; p <= 126; ++p) t.Opponent(p, 9) = 0;  // debates 1 and 2 play
  ballots(1, {2, 2, 1});
  ballots(2, {1});
  t.Opponent(128, 9) = 0;
  t.Opponent(127, 9) = 0;
  const std::vector<QuadsResultLine> lines = QuadsResultLines(t);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].line, "Team 2 Advances to Triple Octafinals");
}

}  // namespace
}  // namespace kalv::elims
