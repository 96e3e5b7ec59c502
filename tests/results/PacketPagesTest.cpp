// The packet pages: the team order, the page arithmetic, the printout
// settings of TOURN line 36 and the four layouts on the recording printer.

#include "ResultsFixture.h"
#include "data/PageHeaders.h"
#include "results/PacketPages.h"

namespace kalv::results {

namespace {

// Checks the packet printer against a hand-filled tournament, with no real printer behind it. The
// tests fill the tables in t, print onto a recording printer and then search the record for texts,
// fonts, lines and page numbers. The helper functions (page size, page count, team order, labels,
// stored settings) are tested directly, and the page printing that depends on them through what it
// leaves in the record. Record and printer belong together, so a test that prints several times
// replaces both before the next print.
struct Packets : test::ResultsFixture {
  std::shared_ptr<PrintRecord> record;
  // MakeRecordingPrinter fills record through the pointer, so record must stay declared above
  // printer: members are initialized in declaration order, and record has to exist before it is
  // written to.
  std::unique_ptr<Printer> printer = MakeRecordingPrinter(&record);

  // Two teams that met in round 1 under judge 5.
  void twoTeams() {
    // Tests that call twoTeams set persons, judges or the round plan afterwards, so the same two
    // teams can go through different layouts.
    StoreTournLine(t, 13, "O");
    addTeam(1, "Alder", 1, 401);
    addTeam(2, "Birch");
    addSchool(401);
    t.TeamCode[1] = "ALD";
    t.TeamCode[2] = "BIR";
    speakers(1, "Ann Alder", "Bo Alder");
    speakers(2, "Cy Birch", "Di Birch");
    ranked({2, 1}, {0, 1});
    t.JudgeName[5] = "Quillfeather, Rae";
    t.MaxTeam = 2;
    t.Opponent(1, 1) = 2;
    t.Opponent(2, 1) = 1;
    t.DebateSide(1, 1) = 1;
    t.DebateSide(2, 1) = 2;
    // All three ballot slots get judge 5, so the one, two and three judge layouts each find a
    // judge in the slots they read.
    for (int s = 1; s <= 3; ++s) t.BallotJudge(1, 1, s) = t.BallotJudge(2, 1, s) = 5;
    t.Speaker1Points(1, 1, 1) = 27.5f;
    t.Speaker2Points(1, 1, 1) = 28;
    t.Speaker1Rank(1, 1, 1) = 2;
    t.Speaker2Rank(1, 1, 1) = 1;
    t.SpeakerOrder(1, 1, 1) = 3;
    t.SpeakerOrder(1, 2, 1) = 30;
    values(1, {"0-1", "55.5", "55.5"});
    values(2, {"1-0", "0", "56"});
  }
  std::vector<std::string> page(int n = 1) { return texts(*record, 0, n); }
  // Matches the whole text, not a part of it, and gives the first hit on page n or null. The
  // pointer leads into record, so it must not be kept across record.reset().
  const PrintedText* find(const std::string& s, int n = 1) {
    for (const auto& x : record->texts)
      if (x.page == n && x.text == s) return &x;
    return nullptr;
  }
};

TEST_F(Packets, TeamsPerPageFollowThePersonsAndJudges) {
  // Persons, the combine switch and judges together decide the share of a page. One person under
  // one judge gives 12 teams, but combining the names brings that down to 10, the same as two
  // persons. With three judges the rows all give 5.
  struct Case {
    int persons, combine, judges, perPage;
  } cases[] = {{1, 0, 1, 12}, {1, 0, 2, 10}, {1, 0, 3, 5}, {2, 0, 1, 10}, {2, 0, 2, 6},
               {2, 0, 3, 5},  {1, 1, 1, 10}, {2, 1, 2, 6}, {3, 1, 3, 5}};
  for (const Case& c : cases) {
    t.DivisionSettings(1, 3) = static_cast<Int>(c.persons);
    t.CombineSpeakerNames[1] = static_cast<Int>(c.combine);
    t.PrelimJudges = static_cast<Int>(c.judges);
    EXPECT_EQ(TeamsPerPage(t, 1), c.perPage) << c.persons << c.combine << c.judges;
  }
  t.DivisionSettings(1, 3) = 1;
  t.CombineSpeakerNames[1] = 0;
  t.PrelimJudges = 1;
  // The page count rounds up: at 12 a page, 12 teams fill one page and a 13th opens the second.
  // The two-person, two-judge case below does the same at 6 and 7 teams.
  teams(12);
  EXPECT_EQ(PacketPageCount(t), 1);
  teams(13);
  EXPECT_EQ(PacketPageCount(t), 2);
  t.DivisionSettings(1, 3) = 2;
  t.PrelimJudges = 2;
  teams(6);
  EXPECT_EQ(PacketPageCount(t), 1);
  teams(7);
  EXPECT_EQ(PacketPageCount(t), 2);
  // With no ranked team the count is 0, though printing such a division still gives one page, as
  // the page range test shows.
  ranked({});
  EXPECT_EQ(PacketPageCount(t), 0);
}

TEST_F(Packets, TeamOrderIsAlphabeticalAndKeepsFourPersonHalvesTogether) {
  addTeam(1, "Cedar");
  addTeam(2, "Alder");
  addTeam(3, "Birch");
  addTeam(4, "Alder");
  ranked({1, 2, 3, 4});
  LoadTeamOrderList(t);
  ASSERT_EQ(t.SortList1.count, 4);
  // The two Alders, teams 2 and 4, sort ahead of Birch and Cedar, and the equal names keep 2
  // before 4.
  EXPECT_EQ(t.SortList1.itemNumber(1), 2);
  EXPECT_EQ(t.SortList1.itemNumber(2), 4);
  EXPECT_EQ(t.SortList1.itemNumber(3), 3);
  EXPECT_EQ(t.SortList1.itemNumber(4), 1);

  setFormat('8');
  // Zed (aff) with partner Abe (neg); Moss (aff) with partner Kit (neg).
  addTeam(1, "Zed");
  addTeam(2, "Abe");
  addTeam(3, "Moss");
  addTeam(4, "Kit");
  // A lock of 1 marks the affirmative half and 2 the negative half, and PartnerTeam has to point
  // both ways.
  t.FourPersonLock[1] = 1, t.PartnerTeam[1] = 2;
  t.FourPersonLock[2] = 2, t.PartnerTeam[2] = 1;
  t.FourPersonLock[3] = 1, t.PartnerTeam[3] = 4;
  t.FourPersonLock[4] = 2, t.PartnerTeam[4] = 3;
  ranked({2, 4, 1, 3});
  LoadTeamOrderList(t);
  // A pair is placed by its affirmative name, with the negative half straight after it: Moss and
  // Kit, then Zed and Abe. Sorting by single names would give Abe, Kit, Moss, Zed, which is 2, 4,
  // 3, 1, and would split both pairs.
  EXPECT_EQ(t.SortList1.itemNumber(1), 3);
  EXPECT_EQ(t.SortList1.itemNumber(2), 4);
  EXPECT_EQ(t.SortList1.itemNumber(3), 1);
  EXPECT_EQ(t.SortList1.itemNumber(4), 2);
}

TEST_F(Packets, PrintoutSettingsKeepTheirColumnsOfLine36) {
  // The line ends after column 4, so both settings are blank and fall back to 10. A stored 0, as
  // in the next line, is a real value and must not turn into 10.
  StoreTournLine(t, 36, "1234");
  EXPECT_EQ(ReadPacketPrintFormat(t).height, 10);
  EXPECT_EQ(ReadPacketPrintFormat(t).width, 10);
  StoreTournLine(t, 36, "1234 0 5");
  EXPECT_EQ(ReadPacketPrintFormat(t).height, 0);
  EXPECT_EQ(ReadPacketPrintFormat(t).width, 5);
  // Height takes columns 5-6 and width columns 7-8, right-aligned, so 10 and 7 become "10 7"
  // behind the untouched "1234". The line is padded to 40 characters, both in the array and as
  // read back.
  SavePacketPrintFormat(t, {10, 7});
  EXPECT_EQ(t.TournLines[36], Left("123410 7", 40));
  EXPECT_EQ(ReadTournLine(t, 36), Left("123410 7", 40));
}

TEST_F(Packets, LabelsAndPictures) {
  // Seeds 11 and 20 still take an ordinal, while 21 changes to the form "Seed 21". Speaker places
  // below keep the ordinal past 20, with 12 as "12th" but 22 as "22nd".
  const std::pair<int, const char*> seeds[] = {{1, "1st Seed"},   {2, "2nd Seed"},   {3, "3rd Seed"}, {4, "4th Seed"},
                                               {11, "11th Seed"}, {20, "20th Seed"}, {21, "Seed 21"}};
  for (auto [n, s] : seeds) EXPECT_EQ(SeedLabel(n), s);
  const std::pair<int, const char*> places[] = {{1, "1st Spkr"},   {12, "12th Spkr"}, {21, "21st Spkr"},
                                                {22, "22nd Spkr"}, {23, "23rd Spkr"}, {25, "25th Spkr"}};
  for (auto [n, s] : places) EXPECT_EQ(PlaceLabel(n), s);
  // At most one decimal is kept, a whole number loses its point, a fraction below one loses its
  // leading zero, and zero prints as nothing.
  const std::pair<double, const char*> numbers[] = {{28, "28"},  {27.5, "27.5"}, {27.33, "27.3"}, {0, ""},
                                                    {0.5, ".5"}, {2, "2"},       {1.5, "1.5"}};
  for (auto [v, s] : numbers) EXPECT_EQ(PacketNumber(v), s) << v;
}

TEST_F(Packets, OneJudgePageShowsDecisionsSidesPointsAndSeeds) {
  twoTeams();
  t.DivisionSettings(1, 3) = 2;
  setPlan(1, "PPPPPPNNNN");
  // Round 2: team 1 had a bye, team 2 forfeited.
  t.RoundOutcome(1, 2) = 1;
  t.RoundOutcome(2, 2) = 2;
  // 27.25 lies exactly between two tenths and is expected as "27.3", so a tie rounds up.
  t.AveragePoints(1, 0) = 27.25f;
  t.AverageRank(1, 0) = 1.5f;
  t.Speaker1Points(1, 3, 1) = 99.5f;
  PrintPacketPages(t, *printer, 1, 1, {});
  const auto p1 = page();
  // "Quillfeath" is the judge's name cut to 10 characters, and "BIR" is the opponent's code, not
  // its name.
  for (const char* s : {"ROUND 1", "ROUND 6", "Alder", "School 401", "Ann Alder",  "Bo Alder", "W",  "AFF",
                        "Neg",     "Bye",     "Fft",   "BIR",        "Quillfeath", "27.5",     "28", "27.3",
                        "1.5",     "0-1",     "55.5",  "1st Seed",   "2nd Seed",   "3rd Spkr"})
    EXPECT_TRUE(has(p1, s)) << s;
  // Speaker 2's place 30 is beyond the octafinal break of 16.
  EXPECT_FALSE(has(p1, "30th Spkr"));
  EXPECT_EQ(find("Quillfeath")->font.size, 8);
  EXPECT_EQ(record->pageCount(), 1);
  EXPECT_EQ(record->documentsEnded, 0);  // the caller ends the document
}

TEST_F(Packets, OmittedSeedsAndSevenRoundsAndCombinedSpeakers) {
  twoTeams();
  t.DivisionSettings(1, 3) = 2;
  // A seventh preliminary round narrows the columns: the headings shorten from "ROUND 1" to the
  // "RD 7" form and the judge's name drops from size 8 to 6.
  setPlan(1, "PPPPPPPNNN");
  t.CombineSpeakerNames[1] = 1;
  PacketOptions o;
  o.omitSeeds = true;
  PrintPacketPages(t, *printer, 1, 1, o);
  const auto p1 = page();
  EXPECT_TRUE(has(p1, "RD 7"));
  EXPECT_FALSE(has(p1, "ROUND 1"));
  EXPECT_FALSE(has(p1, "1st Seed"));
  EXPECT_FALSE(has(p1, "3rd Spkr"));
  EXPECT_EQ(find("Quillfeath")->font.size, 6);
  // Combined speakers: no ranks and no second speaker's points.
  EXPECT_TRUE(has(p1, "27.5"));
  EXPECT_FALSE(has(p1, "28"));
}

TEST_F(Packets, PanelPagesPrintEveryBallotInOrder) {
  twoTeams();
  t.DivisionSettings(1, 3) = 2;
  // Slots 1 to 3 read win, loss, win. Two judges must therefore print "WL" and leave the third
  // slot out, while three judges print "WLW" in smaller type.
  t.BallotDecision(1, 1, 1) = 1;
  t.BallotDecision(1, 1, 2) = 2;
  t.BallotDecision(1, 1, 3) = 1;
  t.Speaker1Points(1, 1, 2) = 26;
  struct Case {
    int judges;
    const char* decision;
    double size;
  } cases[] = {{2, "WL", 10}, {3, "WLW", 8}};
  for (const Case& c : cases) {
    // A new record per case keeps the texts of the two-judge page from satisfying the checks on
    // the three-judge page.
    record.reset();
    printer = MakeRecordingPrinter(&record);
    t.PrelimJudges = static_cast<Int>(c.judges);
    PrintPacketPages(t, *printer, 1, 1, {});
    const auto p1 = page();
    // This has to be an ASSERT, because the next line dereferences what find returns.
    ASSERT_NE(find(c.decision), nullptr) << c.judges;
    EXPECT_EQ(find(c.decision)->font.size, c.size);
    EXPECT_TRUE(has(p1, "A"));
    EXPECT_TRUE(has(p1, "N"));
    EXPECT_TRUE(has(p1, "26"));
    EXPECT_EQ(has(p1, "School 401"), c.judges == 2);
  }
}

// A round plan with no preliminary round prints its page without round
// columns, and a round-9 quads row (positions, not teams) is never read as
// a team's debate.
TEST_F(Packets, NoRoundsAndQuadsRoundNine) {
  twoTeams();
  for (int judges = 1; judges <= 3; ++judges) {
    t.PrelimJudges = static_cast<Int>(judges);
    setPlan(1, "NNNNNNNNNN");
    record.reset();
    printer = MakeRecordingPrinter(&record);
    PrintPacketPages(t, *printer, 1, 1, {});
    EXPECT_TRUE(has(page(), "Alder"));
    EXPECT_FALSE(has(page(), "ROUND 1"));

    setPlan(1, "PPPPPPPPQN");
    t.Opponent(1, 9) = 2;  // position 1 of the quads holds team 2
    t.BallotDecision(1, 9, 1) = 1;
    t.Opponent(2, 9) = 1;
    record.reset();
    printer = MakeRecordingPrinter(&record);
    PrintPacketPages(t, *printer, 1, 1, {});
    EXPECT_TRUE(has(page(), "Alder"));
    // Only round 1's opponent codes appear: none from round 9.
    int codes = 0;
    for (const auto& s : page()) codes += s == "BIR" || s == "ALD";
    // Team 1's block shows BIR and team 2's shows ALD, which makes 2. Reading round 9 as a debate
    // would add one more code to each and make 4.
    EXPECT_EQ(codes, 2) << judges;
  }
}

TEST_F(Packets, PageRangeIsClampedAndPagesHoldTheirShare) {
  t.PrelimJudges = 2;
  t.DivisionSettings(1, 3) = 2;
  teams(14);  // 6 a page: 3 pages
  // Teams in name order: Team 1, Team 10 ... Team 14, Team 2 ... Team 9;
  // page 3 holds Team 8 and Team 9.
  struct Case {
    // A start below 1 becomes page 1, a page past the end becomes page 3, and an end before the
    // start is raised to it: 2 to 1 prints page 2. That page begins with Team 2, seventh in name
    // order after Team 1 and Team 10 to Team 14.
    int from, to, pages;
    const char* first;
  } cases[] = {{1, 3, 3, "Team 1"},  {0, 1, 1, "Team 1"},   {-5, -9, 1, "Team 1"},
               {3, 99, 1, "Team 8"}, {99, 99, 1, "Team 8"}, {2, 1, 1, "Team 2"}};
  for (const Case& c : cases) {
    record.reset();
    printer = MakeRecordingPrinter(&record);
    PrintPacketPages(t, *printer, c.from, c.to, {});
    EXPECT_EQ(record->pageCount(), c.pages) << c.from << " " << c.to;
    const PrintedText* name = nullptr;
    for (const auto& x : record->texts)
      if (!name && x.text.rfind("Team ", 0) == 0) name = &x;
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->text, c.first) << c.from << " " << c.to;
  }
  // Page 2 of three holds teams 7-12 in name order (Team 1, Team 10, ...).
  record.reset();
  printer = MakeRecordingPrinter(&record);
  PrintPacketPages(t, *printer, 2, 2, {});
  int blocks = 0;
  for (const auto& s : page()) blocks += s.rfind("Team ", 0) == 0;
  EXPECT_EQ(blocks, 6);
  // A division without teams prints the start page alone.
  ranked({});
  record.reset();
  printer = MakeRecordingPrinter(&record);
  PrintPacketPages(t, *printer, 1, 0, {});
  EXPECT_EQ(record->pageCount(), 1);
  EXPECT_TRUE(has(page(), "RD 1"));
}

TEST_F(Packets, ThreeSpeakerPacketPagesItself) {
  setFormat('P');
  StoreTournLine(t, 13, "Q");
  setPlan(1, "PPPPNNNNNN");
  teams(30);
  for (int i = 1; i <= 30; ++i) t.Speaker3Name[i] = "Third " + std::to_string(i);
  t.DebateSide(1, 1) = 1;
  t.DebateSide(10, 1) = 2;         // Team 10 follows Team 1 on the first page
  t.Speaker1Points(1, 2, 3) = 27;  // team 1 has a third ballot: the tall block
  t.ReplyPoints(1, 1, 1) = 13.5f;
  t.BallotJudge(1, 1, 1) = 5;
  t.JudgeName[5] = "Quill, Rae";
  // Page 5 is asked for on purpose: this layout breaks its pages by block height and ignores the
  // range, so page 1 and all 30 teams must still appear.
  PrintPacketPages(t, *printer, 5, 5, {});
  EXPECT_GT(record->pageCount(), 1);
  const auto p1 = page();
  // Reply points and judge are expected as one joined text, "13.5 Quill, Rae".
  for (const char* s : {"ROUND 1", "ROUND 4", "Team 1", "Third 1", "Aff", "Neg", "13.5 Quill, Rae", "1st Seed"})
    EXPECT_TRUE(has(p1, s)) << s;
  // Every team is printed once whatever page range was typed.
  int blocks = 0;
  for (const auto& x : record->texts) blocks += x.text.rfind("Team ", 0) == 0;
  EXPECT_EQ(blocks, 30);
  // Every block stays above the foot of its page.
  for (const auto& l : record->lines) EXPECT_LT(l.y2, 15120 * 0.95 + 600);
}

}  // namespace
}  // namespace kalv::results
