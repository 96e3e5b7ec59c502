// The five full-ballot layouts of an elimination level: the shared frame
// (titles, judges, teams in random order, school codes, room, start) and
// each page body, on the recording printer.

#include <fstream>

#include "ElimBallotFixture.h"
#include "data/Settings.h"
#include "elims/ElimPrintouts.h"

namespace kalv::elims {

namespace {

// Prints the five ballot layouts on a recording printer and checks texts, fonts and positions page
// by page. A test places teams and judges, builds the label list and then calls a layout with src
// and job; the layout gives one page for each list entry whose debate has two teams, and returns
// that number. The list, the speaker lines and the school codes are fixed by build(), while sides,
// flights and format are still read at printing, so some tests change those afterwards. Where
// teams come in random order, both orders are accepted.
struct ElimBallots : test::ElimBallotFixture {
  ElimBallotJob job;
  // A final of two teams of two speakers and a panel of five.
  void final5() {
    // The first school carries a two-letter code in front of its name and the second has none, so
    // the code line of a ballot reads "LH / " with nothing after the slash.
    t.SchoolName[1] = Left("LH Lincoln High", 24);
    t.SchoolName[2] = Left("Roosevelt", 24);
    addTeam(1, "Lincoln High AB", 1, 401);
    addTeam(2, "Roosevelt CD", 1, 402);
    speakers(1, "Ann Lee", "Bo Park");
    // A team with one speaker: its names must print as "(Cy Ray)", without an ampersand.
    speakers(2, "Cy Ray", "");
    for (int j = 1; j <= 5; ++j) judge(j, "Judge " + std::string(1, static_cast<char>('A' + j - 1)));
    debate(1, 1, 1, 2, {1, 2, 3, 4, 5}, 7);
    t.RoomName[7] = "Hall 7";
    // The stream is a temporary, so the file is written and closed at the end of this statement,
    // before LoadElimSchoolList reads it. Its code LN differs from the LH of the school name,
    // which shows which of the two sources a text on the ballot was taken from.
    std::ofstream(t.dataPath("TextSchools"), std::ios::binary) << "LN Lincoln High \r\n";
    LoadElimSchoolList(t, src);
    build(1);
  }
  double W() const { return printer->width(); }
  double H() const { return printer->height(); }
};

TEST_F(ElimBallots, StandardBallotOfAFivePanelFinal) {
  final5();
  // The blanks around the time must be gone on the page, which reads "Start: 4:00".
  job.startA = " 4:00 ";
  EXPECT_EQ(PrintElimFullBallots(t, *printer, src, job), 5);
  printer->endDoc();
  EXPECT_EQ(record->pageCount(), 5);
  // The order of the teams is drawn at random, so a page may carry either text. The blank at the
  // end belongs to the text, since onPage compares whole strings.
  const std::string one = "LN Lincoln High AB (Ann Lee & Bo Park)  vs. Roosevelt CD (Cy Ray) ";
  const std::string other = "Roosevelt CD (Cy Ray)  vs. LN Lincoln High AB (Ann Lee & Bo Park) ";
  for (int pg = 1; pg <= 5; ++pg) {
    const std::vector<PrintedText> p = page(pg);
    // Stops here on a short page, as the checks below index into p.
    ASSERT_GE(p.size(), 10u) << pg;
    EXPECT_EQ(p[0].text, "FINAL");
    EXPECT_EQ(p[0].font.name, "Arial");
    EXPECT_EQ(p[1].text, "Judge " + std::string(1, static_cast<char>('A' + pg - 1)));
    // The codes stay in this order on all five pages, whichever way the teams line was drawn.
    EXPECT_EQ(p[2].text, "LH / ");
    EXPECT_EQ(p[3].text, "Room: Hall 7");
    EXPECT_EQ(p[4].text, "Start: 4:00");
    EXPECT_EQ(p[5].text, "Varsity Policy");
    EXPECT_TRUE(onPage(pg, one) || onPage(pg, other)) << pg;
    EXPECT_NE(onPage(pg, "AFFIRMATIVE"), nullptr);
    EXPECT_NE(onPage(pg, "NAME OF NEGATIVE TEAM OR CONTESTANT"), nullptr);
    EXPECT_NE(onPage(pg, "  AFF or NEG"), nullptr);
    EXPECT_NE(onPage(pg, "Signed: _________________________________________"), nullptr);
    EXPECT_NE(onPage(pg, " COMMENTS & REASON FOR DECISION:"), nullptr);
  }
}

TEST_F(ElimBallots, StandardBallotCutsTheInstructionOnceAtOrAfter90) {
  final5();
  // Blanks at characters 88 and 95: cut at 95.
  job.instruction = std::string(87, 'a') + " " + std::string(6, 'b') + " " + std::string(25, 'c');
  PrintElimFullBallots(t, *printer, src, job);
  // The blank at the cut is dropped: 94 characters go on the first line and the 25 c's on the
  // second, which starts further in.
  const PrintedText* first = onPage(1, std::string(87, 'a') + " " + std::string(6, 'b'));
  const PrintedText* second = onPage(1, std::string(25, 'c'));
  ASSERT_NE(first, nullptr);
  ASSERT_NE(second, nullptr);
  EXPECT_DOUBLE_EQ(first->x, 0.025 * W());
  EXPECT_DOUBLE_EQ(second->x, 0.05 * W());
  // In the room kept between the dates and the teams line.
  const PrintedText* dates = onPage(1, "March 3-4");
  const PrintedText* teams = nullptr;
  const std::vector<PrintedText> firstPage = page(1);  // kept: `teams` points into it
  for (const auto& x : firstPage)
    if (x.text.find(" vs. ") != std::string::npos) teams = &x;
  ASSERT_TRUE(dates && teams);
  EXPECT_GT(first->y, dates->y);
  EXPECT_LT(second->y, teams->y);

  // 90 characters print on one line.
  std::shared_ptr<PrintRecord> r;
  auto p = MakeRecordingPrinter(&r);
  // 40 + 1 + 49 = 90 characters. The only blank is the 41st, too early to be a cutting point, so
  // the text stays whole.
  job.instruction = std::string(40, 'x') + " " + std::string(49, 'y');
  PrintElimFullBallots(t, *p, src, job);
  EXPECT_NE(r->find(job.instruction), nullptr);
}

TEST_F(ElimBallots, ParliamentaryFormatsSpeakOfPropositionAndOpposition) {
  final5();
  setFormat('6');
  PrintElimFullBallots(t, *printer, src, job);
  for (const char* s : {"PROPOSITION", "OPPOSITION", "NAME OF PROPOSITION TEAM OR CONTESTANT",
                        "NAME OF OPPOSITION TEAM OR CONTESTANT", " PROP or OPP"})
    EXPECT_NE(onPage(1, s), nullptr) << s;
  EXPECT_EQ(onPage(1, "AFFIRMATIVE"), nullptr);
}

TEST_F(ElimBallots, EntriesWithoutTwoTeamsPrintNoPage) {
  final5();
  // The second team is taken away after the list was built. Its five entries are still there, so
  // each layout has to look at the teams itself and pass over the debate.
  pair(1, 1, 1, 0);
  for (auto layout :
       {PrintElimFullBallots, PrintPublicForumBallots, PrintCorvanePfBallots, PrintLdBallots, PrintUilCxBallots}) {
    std::shared_ptr<PrintRecord> r;
    auto p = MakeRecordingPrinter(&r);
    EXPECT_EQ(layout(t, *p, src, job), 0);
    p->endDoc();
    EXPECT_EQ(r->texts.size(), 0u);
  }
}

TEST_F(ElimBallots, SpecialTitlesOfTheWendlowForum) {
  StoreTournLine(t, 1, "The Wendlow Forum");
  struct Case {
    const char* division;
    int level;
    const char* title;
  } cases[] = {{"Policy", 2, "4th Tut"},
               {"Policy", 1, "Exhib"},
               {"Policy", 6, "TRIP"},
               {"Lincoln Douglas", 2, "SOT"},
               {"World Schools", 3, "RYT"}};
  for (const Case& c : cases) {
    StoreTournLine(t, 4, c.division);
    // The event is worked out after the division line is stored, because the same level has a
    // different title in another event: level 2 is "4th Tut" in one and "SOT" in another.
    EXPECT_EQ(ElimBallotTitle(t, c.level, WendlowEventOf(t)), c.title) << c.division << c.level;
  }
  StoreTournLine(t, 1, "Spring Classic");
  // An event number alone gives no special title; under another tournament name level 2 is plain
  // SEMI.
  EXPECT_EQ(ElimBallotTitle(t, 2, 3), "SEMI");
}

TEST_F(ElimBallots, FlightedDivisionPrintsTheFlightOfTheDebate) {
  final5();
  flighted();
  job.startA = "8:00";
  job.startB = "9:30";
  // No flight has been stored for the debate, and that counts as flight A with startA. Only the 2
  // stored below moves it to flight B and startB.
  PrintLdBallots(t, *printer, src, job);
  EXPECT_NE(onPage(1, "Flight A: Start 8:00"), nullptr);
  t.ElimFlight(1, 1, 1) = 2;
  std::shared_ptr<PrintRecord> r;
  auto p = MakeRecordingPrinter(&r);
  PrintElimFullBallots(t, *p, src, job);
  EXPECT_NE(r->find("Flight B: Start 9:30"), nullptr);
}

TEST_F(ElimBallots, PublicForumHeadAndBody) {
  final5();
  PrintPublicForumBallots(t, *printer, src, job);
  const std::vector<PrintedText> p = page(1);
  EXPECT_EQ(p[2].text, "LH / ");
  EXPECT_EQ(p[3].text, "Room: Hall 7");
  EXPECT_DOUBLE_EQ(p[3].y, 1);
  EXPECT_EQ(p[5].text.substr(0, 15), "Varsity Policy ");
  // The division and both teams share one text here. Roosevelt is looked for anywhere in it, since
  // either team may come first.
  EXPECT_NE(p[5].text.find("Roosevelt CD (Cy Ray) "), std::string::npos);
  EXPECT_EQ(p[5].font.size, 9);
  EXPECT_NE(onPage(1, "Speaker 1: " + std::string(38, '_')), nullptr);
  EXPECT_NE(onPage(1, "Judge Signature: " + std::string(39, '_')), nullptr);
  // The time table's box from 0.75 H to 0.98 H.
  bool top = false, bottom = false;
  for (const auto& l : record->lines) {
    if (l.page != 1) continue;
    // The coordinates are compared exactly, so the top edge must run from 0.79 of the width to 260
    // units short of the right margin.
    top = top || (l.x1 == 0.79 * W() && l.y1 == 0.75 * H() && l.x2 == W() - 260 && l.y2 == 0.75 * H());
    bottom = bottom || (l.y1 == 0.98 * H() && l.y2 == 0.98 * H());
  }
  EXPECT_TRUE(top);
  EXPECT_TRUE(bottom);
  const PrintedText* notice = nullptr;
  for (const auto& x : p)
    if (x.text.find("PLEASE DO NOT FILL") != std::string::npos) notice = &x;
  ASSERT_NE(notice, nullptr);
  EXPECT_EQ(notice->text.size(), 105u);
}

TEST_F(ElimBallots, PublicForumKeepsRoomForTheInstruction) {
  final5();
  // Prints on a fresh printer and returns the height of the first coin-toss line on page 1, or -1
  // if there is none.
  auto firstCoinLine = [&](const std::string& instruction) {
    std::shared_ptr<PrintRecord> r;
    auto p = MakeRecordingPrinter(&r);
    job.instruction = instruction;
    PrintPublicForumBallots(t, *p, src, job);
    for (const auto& x : r->onPage(1))
      if (x.text.rfind("Before EVERY round", 0) == 0) return x.y;
    return -1.0;
  };
  const double none = firstCoinLine("");
  const double one = firstCoinLine("Resolved: that the topic is short.");
  // textHeight measures in the current font, so the font has to be set first. A one-line
  // instruction moves the coin-toss line up by one line of Arial 6.
  printer->setFontName("Arial");
  printer->setFontSize(6);
  EXPECT_NEAR(none - one, printer->textHeight(), 0.5);
}

TEST_F(ElimBallots, CorvaneBoxesFollowTheSides) {
  final5();
  PrintCorvanePfBallots(t, *printer, src, job);
  for (int pg = 1; pg <= 5; ++pg) {
    // Side 1 is in the left box on each page; this layout does not draw the order at random.
    const PrintedText* left = onPage(pg, "Team: Lincoln High AB  Circle Side: Pro  Con");
    const PrintedText* right = onPage(pg, "Team: Roosevelt CD  Circle Side: Pro  Con");
    ASSERT_TRUE(left && right) << pg;
    EXPECT_DOUBLE_EQ(left->x, 350);
    EXPECT_DOUBLE_EQ(right->x, W() / 2 + 100);
    EXPECT_NE(onPage(pg, "Speaker: ______: Ann Lee"), nullptr);
    EXPECT_NE(onPage(pg, "Speaker: ______: Bo Park"), nullptr);
    EXPECT_NE(onPage(pg, "Speaker: ______: Cy Ray"), nullptr);
    // The missing second speaker still gets a line, with nothing after the colon.
    EXPECT_NE(onPage(pg, "Speaker: ______: "), nullptr);
  }
  // A text that is not found leaves its length at 0, so the comparisons below also catch a missing
  // line.
  std::size_t lengths[2] = {0, 0};
  for (const auto& x : page(1)) {
    if (x.text.find("AFTER THE COIN TOSS") != std::string::npos) lengths[0] = x.text.size();
    if (x.text.find("(1, 2, 3, OR 4)") != std::string::npos) lengths[1] = x.text.size();
  }
  EXPECT_EQ(lengths[0], 110u);
  EXPECT_EQ(lengths[1], 95u);
}

TEST_F(ElimBallots, LincolnDouglasContestantsSidesAndPaper) {
  final5();
  setFormat('6');
  PrintLdBallots(t, *printer, src, job);
  // Names stand here without school codes or speakers, in either order.
  EXPECT_TRUE(onPage(1, "Contestants: Lincoln High AB vs. Roosevelt CD") ||
              onPage(1, "Contestants: Roosevelt CD vs. Lincoln High AB"));
  EXPECT_NE(onPage(1, "PROPOSITION"), nullptr);
  // The format changes the heading to PROPOSITION, but these two texts keep their affirmative
  // wording.
  EXPECT_NE(onPage(1, "NAME/CODE OF AFFIRMATIVE"), nullptr);
  EXPECT_NE(onPage(1, "Affirmative"), nullptr);
  EXPECT_EQ(onPage(1, "Points: ___________ (20-30)"), nullptr);
  EXPECT_EQ(page(1)[0].font.name, "Times New Roman");

  // Returns the heights of the decision line and of the heading, and hands back the page height
  // through its second argument. The paper is set before printing, as the layout places its lines
  // by the page height.
  auto decisionY = [&](PaperSize paper, double& height) {
    std::shared_ptr<PrintRecord> r;
    auto p = MakeRecordingPrinter(&r);
    p->setPaper(paper);
    PrintLdBallots(t, *p, src, job);
    height = p->height();
    const PrintedText* heading = r->find("National Forensic League Lincoln Douglas Debate Ballot");
    for (const auto& x : r->onPage(1))
      if (x.text.rfind("Based on my evaluation", 0) == 0) return std::pair{x.y, heading ? heading->y : -1.0};
    return std::pair{-1.0, -1.0};
  };
  double hLetter = 0, hLegal = 0;
  const auto letter = decisionY(PaperSize::Letter, hLetter);
  const auto legal = decisionY(PaperSize::Legal, hLegal);
  // The decision line sits at a share of the page height: with 11 inches for Letter and 14 for
  // Legal it moves down by 0.87 * 3 = 2.61 inches. The heading does not move.
  EXPECT_NEAR(legal.first - letter.first, 0.87 * (hLegal - hLetter), 1);
  EXPECT_DOUBLE_EQ(legal.second, letter.second);
}

TEST_F(ElimBallots, UilBallotOrdersNamesAndMarksHiredJudges) {
  // The small letter is deliberate: names are ordered by character code, where Z (90) comes before
  // a (97), so Zeta is named first although alpha is on side 1.
  addTeam(1, "alpha AB");
  addTeam(2, "Zeta CD");
  judge(1, "Hired, Hal", true);
  judge(2, "Plain, Pat");
  debate(2, 1, 1, 2, {1, 2});
  StoreTournLine(t, 1, "The Wendlow Forum");
  src.wendlowKind = 3;
  build(2);
  // The date comes in with the job, so the page does not depend on the day of the run.
  job.today = "03-04-2027";
  EXPECT_EQ(PrintUilCxBallots(t, *printer, src, job), 2);
  // Hal's page comes first (the list is sorted by debate, then name).
  const std::vector<PrintedText> p = page(1);
  EXPECT_EQ(p[0].text, "Hired, Hal");
  EXPECT_EQ(p[0].font.name, "Times New Roman");
  EXPECT_TRUE(p[0].font.italic);
  const PrintedText* field = onPage(1, "Judge: Hired, Hal");
  ASSERT_NE(field, nullptr);
  EXPECT_TRUE(field->font.italic);
  EXPECT_NE(onPage(1, "Zeta CD is meeting alpha AB"), nullptr);
  // The name and kind used for special titles are both set, yet this ballot shows the plain name
  // of the level.
  EXPECT_NE(onPage(1, "Round: SEMI"), nullptr);
  EXPECT_NE(onPage(1, "Date: 03-04-2027"), nullptr);
  // The debate was placed with room 0, which prints as a direction to ask.
  EXPECT_NE(onPage(1, "Room: Check with Tab Room"), nullptr);
  EXPECT_EQ(onPage(1, "Start: ASAP"), nullptr);
  EXPECT_EQ(onPage(2, "Judge: Plain, Pat")->font.name, "Arial");
  EXPECT_NE(onPage(2, "Judge Affiliation"), nullptr);
  // Reversing the sides leaves the matchup line as it was.
  pair(2, 1, 2, 1);
  std::shared_ptr<PrintRecord> r;
  auto q = MakeRecordingPrinter(&r);
  PrintUilCxBallots(t, *q, src, job);
  EXPECT_NE(r->find("Zeta CD is meeting alpha AB"), nullptr);
}

TEST_F(ElimBallots, UilJudgesOfOneNameTakeTheFirstEntrysHiredMark) {
  addTeam(1, "Able AB");
  addTeam(2, "Baker CD");
  addTeam(3, "Cole EF");
  addTeam(4, "Dunn GH");
  // Two judges share a name but not the hired flag, so an italic second page shows that the mark
  // is looked up by name.
  judge(1, "Same, Sam", true);
  judge(2, "Same, Sam");
  debate(2, 1, 1, 2, {1});
  debate(2, 2, 3, 4, {2});
  build(2);
  EXPECT_EQ(PrintUilCxBallots(t, *printer, src, job), 2);
  EXPECT_TRUE(page(1)[0].font.italic);
  EXPECT_TRUE(page(2)[0].font.italic);
  // The teams still come from the judge's own debate, not from the first one with that name.
  EXPECT_NE(onPage(2, "Cole EF is meeting Dunn GH"), nullptr);
}

TEST_F(ElimBallots, BallotsComeOutInTheOrderOfTheLabelList) {
  addTeam(1, "Able AB");
  addTeam(2, "Baker CD");
  addTeam(3, "Cole EF");
  addTeam(4, "Dunn GH");
  judge(1, "Young, Yu");
  judge(2, "Abbot, Al");
  judge(3, "Moss, Mo");
  debate(2, 1, 1, 2, {1, 3});
  debate(2, 2, 3, 4, {2});
  // Arranged by judge, the names run across both debates: Abbot, Moss, Young. By debate, Abbot of
  // debate 2 would come last.
  build(2, true);
  EXPECT_EQ(PrintElimFullBallots(t, *printer, src, job), 3);
  EXPECT_EQ(page(1)[1].text, "Abbot, Al");
  EXPECT_EQ(page(2)[1].text, "Moss, Mo");
  EXPECT_EQ(page(3)[1].text, "Young, Yu");
  EXPECT_EQ(page(1)[0].text, "SEMI");
}

}  // namespace
}  // namespace kalv::elims
