// The team order printouts and the comma-delimited export.

#include <fstream>

#include "ResultsFixture.h"
#include "data/OfferedSaveDialog.h"
#include "results/StandingsLines.h"
#include "results/TeamOrderPrint.h"

namespace kalv::results {

namespace {

// Prints the team lists to a recording printer and reads back what was put where: each text comes
// with its document, page, font and position. Tests fill t through the helpers of the base
// fixture, choose limits and rules in TeamPrintOptions, and call one print or export function. The
// export tests compare lines or a file in a temporary folder instead. The last fixture needs no
// printer and checks the scan that sets the default rounds.
struct TeamPrintouts : test::ResultsFixture {
  std::shared_ptr<PrintRecord> record;
  // Must stay below record: members are initialized in the order they are declared, and this
  // initializer fills record through its address.
  std::unique_ptr<Printer> printer = MakeRecordingPrinter(&record);
  // The limit is text, as typed on the screen, so that blanks and words can be tried as well as
  // numbers.
  TeamPrintOptions options(const std::string& limit = "99") {
    TeamPrintOptions o;
    o.limit = limit;
    return o;
  }
  // The y of the first text of each team line (those that start with "n. ").
  std::vector<double> lineTops(int document = 0) {
    std::vector<double> ys;
    // Without an argument the latest document is meant; documents count from 1, so the count is
    // also its number.
    const int doc = document == 0 ? record->documents : document;
    for (const auto& x : record->texts)
      if (x.document == doc && x.text.find(". Team ") != std::string::npos) ys.push_back(x.y);
    return ys;
  }
};

// A value that is not whole is rounded to two decimals and loses its trailing zeros but not the
// point: 2.999 becomes 3.00 and then "3.". Zero gives an empty text, and a fraction below one has
// no leading zero.
TEST(PictureText, WholeValuesAndTwoDecimalsWithoutZeros) {
  struct Case {
    float v;
    const char* shown;
  } cases[] = {{3, "3"},           {57, "57"},     {0, ""},        {2.5f, "2.5"},   {0.75f, ".75"}, {28.5f, "28.5"},
               {27.333f, "27.33"}, {0.25f, ".25"}, {2.999f, "3."}, {2.25f, "2.25"}, {-0.5f, "-.5"}, {245.5f, "245.5"}};
  for (const Case& c : cases) EXPECT_EQ(PictureText(c.v), c.shown) << c.v;
}

TEST(Headings, TeamAndSpeakerTables) {
  std::string team, speaker;
  for (char c : std::string("WHPRDOJXMAZ ")) {
    team += TeamHeading(c) + "|";
    speaker += SpeakerHeading(c) + "|";
  }
  // One heading per letter, in the order of the string. Z and the blank have none in either table,
  // and M has one for teams only.
  EXPECT_EQ(team, "WINS|H/L|PTS|RKS|D H/L|OppWn|J VAR|RND|MARG|H/L+Op|||");
  EXPECT_EQ(speaker, "WINS|H/L|PTS|RKS|D H/L|OppWn|J VAR|RND||H/L+Op|||");
}

TEST_F(TeamPrintouts, TeamLinesJoinSpeakersAndCutAtTheLimit) {
  addSchool(401);
  t.SchoolName[1] = "A School With A Name That Runs On And On For Ever";
  addTeam(1, "Lincoln AB", 1, 401);
  addTeam(2, "Central CD");
  addTeam(3, "East EF");
  speakers(1, "Ann Able", "Bo Baker");
  speakers(2, "", "Cy Cole");
  EXPECT_EQ(TeamLine(t, 1, 1, false, 65), "1. Lincoln AB (Ann Able & Bo Baker)");
  // A blank first speaker still leaves the joining sign, whereas a team with no speakers at all,
  // like team 3, gets no brackets.
  EXPECT_EQ(TeamLine(t, 2, 12, false, 65), "12. Central CD ( & Cy Cole)");
  EXPECT_EQ(TeamLine(t, 3, 3, true, 65), "3. East EF");
  const std::string full = "1. Lincoln AB (Ann Able & Bo Baker) -- " + t.SchoolName[1];
  EXPECT_EQ(TeamLine(t, 1, 1, true, 65), full.substr(0, 65));
  // Three speakers when division 1 has three persons a team.
  t.Speaker3Name[1] = "Di Dunn";
  std::string line9 = Left(t.TournLines[9], 40);
  // Index 6 is the seventh character of the line, the number of persons on a team in division 1.
  line9[6] = '3';
  StoreTournLine(t, 9, line9);
  // A width of 0 means the line is not cut.
  EXPECT_EQ(TeamLine(t, 1, 1, false, 0), "1. Lincoln AB (Ann Able / Bo Baker / Di Dunn)");
}

TEST_F(TeamPrintouts, TeamOrderPrintsHeadingsRanksAndValues) {
  teams(3);
  values(1, {"5-1", "84.5", "170", "0", "56", "20", "2.25", "0.5"});
  PrintTeamOrder(t, *printer, options("10"));
  ASSERT_EQ(record->documents, 1);
  ASSERT_EQ(record->documentsEnded, 1);
  auto page = texts(*record);
  for (const char* h : {"WINS", "H/L", "PTS", "RKS", "D H/L", "OppWn", "J VAR", "RND", "Prelim Contestants"})
    EXPECT_TRUE(has(page, h)) << h;
  EXPECT_TRUE(has(page, "1. Team 1"));
  EXPECT_TRUE(has(page, "3. Team 3"));
  EXPECT_TRUE(has(page, "84.5"));
  EXPECT_TRUE(has(page, "2.25"));
  EXPECT_TRUE(has(page, ".5"));
  // "5-1" reads 5; a zero prints nothing.
  EXPECT_TRUE(has(page, "5"));
  EXPECT_FALSE(has(page, "0"));
  // Values start at their columns: column 1 at x0 + 7u.
  ColumnGrid g = TeamGrid(*printer);
  const PrintedText* v = record->find("84.5");
  ASSERT_NE(v, nullptr);
  EXPECT_DOUBLE_EQ(v->x, g.column(2));
}

TEST_F(TeamPrintouts, LimitZeroPrintsNothingAndBlankPrintsOnlyTheHeadings) {
  teams(3);
  // Blanks around the number do not matter: a zero stops the run before a document is started.
  // Text that is no number still prints the headings.
  PrintTeamOrder(t, *printer, options(" 0 "));
  EXPECT_EQ(record->documents, 0);
  PrintTeamOrder(t, *printer, options("none"));
  ASSERT_EQ(record->documents, 1);
  EXPECT_TRUE(lineTops().empty());
  EXPECT_TRUE(has(texts(*record), "WINS"));
}

TEST_F(TeamPrintouts, ExtraSpaceAfterEveryLineAndAfterTheEighth) {
  teams(12);
  PrintTeamOrder(t, *printer, options());
  auto ys = lineTops();
  ASSERT_EQ(ys.size(), 12u);
  const double step = ys[1] - ys[0];
  // A step is 1.5 text lines, so a third of it is the half line added after the eighth team,
  // ys[7]. With a step of 30 the gap is 40.
  EXPECT_NEAR(ys[8] - ys[7], step + (ys[1] - ys[0]) / 3, 2);  // 1.5 lines, then a further half line
  EXPECT_NEAR(ys[9] - ys[8], step, 1);
}

TEST_F(TeamPrintouts, LongListsBreakPagesAndRepeatTheHeadings) {
  // The default limit of 99 applies, so 99 of the 120 teams are printed.
  teams(120);
  PrintTeamOrder(t, *printer, options());
  EXPECT_GE(record->pageCount(), 3);
  auto second = texts(*record, 0, 2);
  EXPECT_TRUE(has(second, "WINS"));
  EXPECT_TRUE(has(second, "Page 2"));
  for (const auto& x : record->texts) EXPECT_LE(x.y, printer->height());
}

TEST_F(TeamPrintouts, PodPagesNumberWithinThePod) {
  teams(6);
  // Entry 0 is unused. Teams 2 and 5 form pod 1, teams 1, 3 and 6 pod 2, and team 4 is in none of
  // the four pods printed.
  const int pods[] = {0, 2, 1, 2, 5, 1, 2};
  for (int i = 1; i <= 6; ++i) t.TeamRating[i] = static_cast<Int>(pods[i]);
  PrintPodOrders(t, *printer, options());
  // Every pod gets its document, even pods 3 and 4, which have no team.
  ASSERT_EQ(record->documents, 4);
  auto pod1 = texts(*record, 1), pod2 = texts(*record, 2), pod3 = texts(*record, 3);
  EXPECT_TRUE(has(pod1, "Team Order for Pod 1"));
  EXPECT_TRUE(has(pod1, "1. Team 2"));
  EXPECT_TRUE(has(pod1, "2. Team 5"));
  EXPECT_TRUE(has(pod2, "1. Team 1"));
  EXPECT_TRUE(has(pod2, "3. Team 6"));
  EXPECT_TRUE(lineTops(3).empty());
  EXPECT_TRUE(lineTops(4).empty());  // team 4 has rating 5
  record->documents = 0;
  PrintPodOrders(t, *printer, options("0"));
  EXPECT_EQ(record->documents, 0);
}

TEST_F(TeamPrintouts, TopTeamsFollowTheFirstEliminationRound) {
  StoreTournLine(t, 13, "Q");
  teams(30);
  // The limit of 0 is ignored here: the length of the list comes from the elimination letter
  // alone.
  PrintTopTeams(t, *printer, options("0"));
  auto page = texts(*record);
  EXPECT_TRUE(has(page, "Top 12 Prelim Contestants"));
  EXPECT_EQ(lineTops().size(), 12u);
  EXPECT_FALSE(has(page, "OppWn"));  // five columns only
  StoreTournLine(t, 13, " ");
  PrintTopTeams(t, *printer, options());
  EXPECT_TRUE(has(texts(*record), "Top 0 Prelim Contestants"));
  EXPECT_TRUE(lineTops().empty());
}

TEST_F(TeamPrintouts, QualifiersAreAlphabeticalUnderTheFillRule) {
  StoreTournLine(t, 13, "Q");
  t.ThroughRound = 6;
  const char* names[] = {"", "delta", "Bravo", "Alpha", "Echo", "Charlie", "Golf", "Foxtrot", "Hotel", "India"};
  for (int i = 1; i <= 9; ++i) addTeam(i, names[i]);
  // The second list holds losses. After six rounds the sixth team stands at 2-4 and the list ends
  // before it, so teams 7 to 9 stay out with 3-3 although quarterfinals have eight places.
  ranked({1, 2, 3, 4, 5, 6, 7, 8, 9}, {0, 1, 1, 2, 3, 4, 3, 3, 3});
  TeamPrintOptions o = options();
  o.fillRule = 1;
  PrintElimQualifiers(t, *printer, o);
  std::vector<std::string> entries;
  // Entries are told from headings by their font alone, plain 12 point.
  for (const auto& x : record->texts)
    if (!x.font.bold && x.font.size == 12) entries.push_back(x.text);
  // Capitals sort before small letters, so "delta" comes after "Echo".
  EXPECT_EQ(entries, (std::vector<std::string>{"Alpha", "Bravo", "Charlie", "Echo", "delta"}));
  EXPECT_TRUE(has(texts(*record), "Qualifiers for Elimination Rounds"));
}

TEST_F(TeamPrintouts, PostingListIsAlphabeticalWithRecordsEndingAtOneEdge) {
  t.ThroughRound = 4;
  t.CurrentRound = 5;
  addTeam(1, "Zeta");
  addTeam(2, "Alpha");
  addTeam(3, "Alpha");
  ranked({1, 3, 2}, {0, 1, 4});
  // Ten wins and ten losses make a record wider than "3-1", which the check of the common right
  // edge needs.
  t.WorkTable(1, 1) = 10;
  t.WorkTable(1, 0) = 10;
  // The limit of 1 does not shorten this list; all three teams appear, both called Alpha among
  // them.
  PrintPostingList(t, *printer, options("1"));
  auto page = texts(*record);
  EXPECT_TRUE(has(page, "Prelim Contestant Records After Round 4"));
  std::vector<std::string> lines;
  for (const auto& x : record->texts)
    if (std::abs(x.x - printer->width() * 0.15) < 1) lines.push_back(x.text);
  EXPECT_EQ(lines, (std::vector<std::string>{"Alpha", "Alpha", "Zeta"}));
  const PrintedText* wide = record->find("10-10");
  const PrintedText* narrow = record->find("3-1");
  ASSERT_NE(wide, nullptr);
  ASSERT_NE(narrow, nullptr);
  EXPECT_EQ(wide->font.name, "Arial");
  // Texts that end at one edge start further left the wider they are.
  EXPECT_LT(wide->x, narrow->x);
}

TEST_F(TeamPrintouts, CsvQuotesEveryFieldAndDisarmsFormulas) {
  addSchool(401);
  t.SchoolName[1] = "@Home School";
  addTeam(1, "=SUM(A1:A9)", 1, 401);
  addTeam(2, "The \"Best\" Team");
  addTeam(3, "Plain");
  speakers(1, "-Ann", "+Bo");
  ranked({1, 2, 3});
  values(1, {"5-1", "84.5", "170.25"});
  TeamPrintOptions o = options("2");
  o.schools = true;
  auto lines = TeamOrderCsvLines(t, o);
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0], "\" \",\"WINS\",\"H/L\",\"PTS\",\"RKS\",\"D H/L\",\"OppWn\",\"J VAR\",\"RND\",");
  // The apostrophe goes before each name that starts with =, +, - or @, not before the field,
  // which starts with the place number.
  EXPECT_EQ(lines[1],
            "\"1. '=SUM(A1:A9) ('-Ann & '+Bo) -- '@Home School\",\"5\",\"84.5\",\"170.25\",\"\",\"\",\"\",\"\",\"\",");
  // Quotes within a name are doubled, and missing values still give empty quoted fields, so each
  // line keeps its nine columns.
  EXPECT_EQ(lines[2], "\"2. The \"\"Best\"\" Team\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",");
  EXPECT_TRUE(TeamOrderCsvLines(t, options("0")).empty());
  EXPECT_EQ(TeamOrderCsvLines(t, options("x")).size(), 1u);
}

TEST_F(TeamPrintouts, ExportOffersTheDivisionsNameAndAsksBeforeReplacing) {
  teams(30);
  t.CurrentDivision = 1;
  const std::string path = folder.file("order.csv");
  // Cancelled: nothing is written and nothing ends.
  dialogs.files.push_back(std::nullopt);
  EXPECT_FALSE(ExportTeamOrderCsv(t, dialogs, options("20")));
  EXPECT_EQ(LastOfferedFileName(), "TeamOrderD1");
  EXPECT_EQ(dialogs.ended, 0);
  // A new file: written, 21 lines.
  dialogs.files.push_back(path);
  EXPECT_TRUE(ExportTeamOrderCsv(t, dialogs, options("20")));
  // One heading line and twenty teams.
  EXPECT_EQ(readTextLines(path).size(), 21u);
  EXPECT_EQ(t.ChosenFilePath, path);
  // An existing file: No keeps it, Yes replaces its whole content.
  dialogs.files.push_back(path);
  dialogs.yesNo.push_back(false);
  EXPECT_FALSE(ExportTeamOrderCsv(t, dialogs, options("5")));
  EXPECT_EQ(readTextLines(path).size(), 21u);
  dialogs.files.push_back(path);
  dialogs.yesNo.push_back(true);
  EXPECT_TRUE(ExportTeamOrderCsv(t, dialogs, options("5")));
  EXPECT_EQ(readTextLines(path).size(), 6u);
  // The file begins with the first quoted field, with no byte order mark before it.
  EXPECT_EQ(readFileBytes(path).substr(0, 3), "\" \"");
  EXPECT_NE(readFileBytes(path).find(",\r\n"), std::string::npos);
  // A limit of 0: no dialog at all.
  dialogs.files.push_back(path);
  EXPECT_FALSE(ExportTeamOrderCsv(t, dialogs, options("0")));
  // The queued path is still there, which shows that no dialog took it.
  EXPECT_EQ(dialogs.files.size(), 1u);
}

// Teams 1-4 of division 1 in rounds 1-4: 1 and 3 first-listed, 2 and 4
// second. Round 4 is paired without results; in round 3 only team 3 has
// points; team 1 is dropped.
struct ResultsFixtureRounds : test::ResultsFixture {
  void SetUp() override {
    ResultsFixture::SetUp();
    t.DivisionCount = 1;
    for (int i = 1; i <= 4; ++i) addTeam(i, "Team " + std::to_string(i));
    t.StopScheduling[1] = 1;
    for (int r = 1; r <= 4; ++r)
      for (int a : {1, 3}) {
        t.DebateSide(a, r) = 1;
        t.DebateSide(a + 1, r) = 2;
        // Team 1 has points up to round 2 and team 3 up to round 3, so the result shows which of
        // them the scan read.
        if (r <= 2 || (r == 3 && a == 3)) t.Speaker1Points(a, r, 1) = 27;
      }
  }
};

// The "Thru Round?" default of the standings screens: the last round with a
// first-listed team of the division, and the last in which one has points.
TEST_F(ResultsFixtureRounds, TheRoundScanFindsTheLastPairedAndTheLastEnteredRound) {
  struct Case {
    const char* what;
    bool firstTeamOnly;
    int currentRound, throughRound;
  } cases[] = {
      {"every team that is not dropped", false, 4, 3},
      {"the lowest-numbered first-listed team only", true, 4, 2},
  };
  for (const Case& c : cases) {
    t.CurrentRound = t.ThroughRound = 0;
    // A division beyond the count is set back to 1 by the scan.
    t.CurrentDivision = 3;  // one division: division 1
    ScanRounds(t, c.firstTeamOnly);
    EXPECT_EQ(t.CurrentRound, c.currentRound) << c.what;
    EXPECT_EQ(t.ThroughRound, c.throughRound) << c.what;
    EXPECT_EQ(t.CurrentDivision, 1) << c.what;
  }
  // Nothing paired: both become 1; a choice of round keeps the scanned round.
  for (int r = 1; r <= 4; ++r)
    for (int team = 1; team <= 4; ++team) t.DebateSide(team, r) = 0;
  t.CurrentRound = 7;
  t.ThroughRound = 12;
  ScanRounds(t, false);
  // With nothing paired the scan leaves a round that was already set, while ThroughRound falls
  // from 12 to 1.
  EXPECT_EQ(t.CurrentRound, 7);
  EXPECT_EQ(t.ThroughRound, 1);
  // The chosen round goes to ThroughRound and the scanned one, passed last, to CurrentRound.
  ThroughRoundChosen(t, 5, 2);
  EXPECT_EQ(t.ThroughRound, 5);
  EXPECT_EQ(t.CurrentRound, 2);
}

}  // namespace
}  // namespace kalv::results
