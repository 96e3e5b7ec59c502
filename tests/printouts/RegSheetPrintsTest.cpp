// The registration sheets with their fee receipts and bottom messages, and
// the shared word wrap.

#include "PageBounds.h"
#include "RegFixture.h"
#include "printouts/RegPrintShared.h"
#include "printouts/RegSheetPrints.h"

namespace kalv::test {

namespace {

// Prints registration sheets into a recording printer and checks the recorded texts, fonts and
// positions. A test fills t through the base helpers, adjusts the options o, calls print() and
// then looks texts up with has(), find() and order(). The range boxes, the message lines and the
// word wrap are tested by calling their functions directly.
struct RegSheets : RegFixture {
  RegSheetOptions o;
  void SetUp() override {
    RegFixture::SetUp();
    // A fixed clock makes the receipt date predictable: it prints as 03-15-2014.
    o.now = QDateTime(QDate(2014, 3, 15), QTime(10, 0));
    // The receipt tests switch this on themselves, so the other tests see just the lists and the
    // message.
    o.receipt = false;
    setPlan(1, "PPPPPPNNN");
  }
  // The SCHOOL.DAT amounts of a school, in the column order of the record.
  void fees(int school, double debate, double ie, double transport, double banquet, double credit, double judging,
            double change) {
    // The amounts follow the name by column, so their order in the loop below must stay that of
    // the parameters. A zero amount is stored as an empty field, not as "0".
    std::string rec = Left(t.SchoolName[school - 400], 24) + "  ";
    for (double v : {debate, ie, transport, banquet, credit, judging, change})
      rec += Left(v == 0 ? "" : StrDouble(v), 8);
    // Records are numbered from school 401, so school 401 is record 1.
    openData(t, kSchoolFile).write(school - 400, rec);
  }
  // Prints into the shared printer p and closes its document. A test that prints a second time
  // makes its own recording printer, so that the two recordings stay apart.
  void print() {
    PrintRegistrationSheets(t, p, o);
    end();
  }
  // Page size in printer units. Expected positions are written as fractions of it, rounded with
  // nearbyint where the sheet rounds them.
  double W() const { return p.width(); }
  double H() const { return p.height(); }
};

// A start below 401 or unreadable becomes 401, and a missing end becomes 800. The end is cut to
// 800 first and then raised to the start, so "850" with no end gives 850 to 850, not 800. A huge
// start stops at 100000, and "402.6" rounds to 403.
TEST_F(RegSheets, RangeBoxes) {
  struct Case {
    const char* start;
    const char* end;
    int wantStart, wantEnd;
  } cases[] = {{"350", "900", 401, 800},  {"450", "420", 450, 450}, {"abc", "", 401, 800},
               {"", "", 401, 800},        {"850", "", 850, 850},    {"99999999", "5", 100000, 100000},
               {"402.6", "410", 403, 410}};
  for (const auto& c : cases) {
    int s = 0, e = 0;
    ReadSheetRange(c.start, c.end, s, e);
    EXPECT_EQ(s, c.wantStart) << c.start << ".." << c.end;
    EXPECT_EQ(e, c.wantEnd) << c.start << ".." << c.end;
  }
}

// The numbered ranges of the team and judge cards.
TEST_F(RegSheets, NumberRangeBoxes) {
  // Here a reversed range is settled the other way round from the sheet range: the first number
  // comes down to the last, so "5" to "3" gives 3 to 3. Zero counts like an empty box. Halves
  // round to the even number, so 2.5 becomes 2 and 7.5 becomes 8. With no cards at all the range
  // is still 1 to 1.
  struct Case {
    int highest;
    const char* start;
    const char* end;
    int first, last;
  } cases[] = {{20, "5", "3", 3, 3},   {20, "", "", 1, 20},           {20, "0", "0", 1, 20},
               {20, "4", "", 4, 20},   {20, "-7", "900", 1, 20},      {20, "2.5", "7.5", 2, 8},
               {120, "12", "5", 5, 5}, {120, "350", "400", 120, 120}, {120, "350", "120", 120, 120},
               {0, "", "", 1, 1}};
  for (const auto& c : cases) {
    int f = 0, l = 0;
    ReadNumberRange(c.highest, c.start, c.end, f, l);
    EXPECT_EQ(f, c.first) << c.highest << ": " << c.start << ".." << c.end;
    EXPECT_EQ(l, c.last) << c.highest << ": " << c.start << ".." << c.end;
  }
}

// A division counts the unbroken run of P from its first round, and the largest count wins.
// "NPPPPPPPP" therefore counts as 0 in spite of its eight P, and the 6 of division 1 stands.
TEST_F(RegSheets, PrelimRoundCountIsTheLargestOverTheDivisions) {
  divisions(2);
  setPlan(1, "PPPPPPNNN");
  setPlan(2, "PPPPPPPPN");
  EXPECT_EQ(PrelimRoundCount(t), 8);
  setPlan(2, "NPPPPPPPP");
  EXPECT_EQ(PrelimRoundCount(t), 6);
  setPlan(1, "PPPPPPPPP");
  EXPECT_EQ(PrelimRoundCount(t), 9);
}

// Lines past the fourth are dropped. A break at the very start does not split, so "\r\nx" stays
// one piece with the break still in it, while a break at the end adds an empty line. An empty
// message still gives one empty line.
TEST_F(RegSheets, MessageIsCutIntoAtMostFourLines) {
  EXPECT_EQ(MessageLines("a\r\nb\r\nc\r\nd\r\ne\r\nf"), (std::vector<std::string>{"a", "b", "c", "d"}));
  EXPECT_EQ(MessageLines("\r\nx"), (std::vector<std::string>{"\r\nx"}));
  EXPECT_EQ(MessageLines(""), (std::vector<std::string>{""}));
  EXPECT_EQ(MessageLines("one\r\n"), (std::vector<std::string>{"one", ""}));
}

TEST_F(RegSheets, WrapBreaksAtBlanksAndAlwaysEnds) {
  // Text widths depend on the font, so the size must be set before w is measured.
  p.setFontSize(12);
  // The width includes the trailing blank, so "alpha beta" just fits and "gamma" has to move to
  // the next piece.
  const double w = p.textWidth("alpha beta ");
  EXPECT_EQ(WrapToWidth(p, "alpha beta gamma delta", w, 10000),
            (std::vector<std::string>{"alpha beta", "gamma delta"}));
  // The last word stays on the last piece even when it is wider.
  EXPECT_EQ(WrapToWidth(p, "alpha extraordinarily", w, 10000), (std::vector<std::string>{"alpha extraordinarily"}));
  // A first word wider than the line stands alone, and the wrap goes on.
  EXPECT_EQ(WrapToWidth(p, "extraordinarily long words", w, 10000),
            (std::vector<std::string>{"extraordinarily", "long words"}));
  // A word wider than the page is cut to it.
  const std::string huge(400, 'm');
  // The last argument is the page width. It is lowered to 3000 here so that the 400 letters have
  // to be cut.
  const auto pieces = WrapToWidth(p, huge + " end", w, 3000);
  ASSERT_GE(pieces.size(), 3u);
  std::string joined;
  // The last piece is left out because it holds "end"; the pieces before it must all come from the
  // long word.
  for (std::size_t i = 0; i + 1 < pieces.size(); ++i) {
    EXPECT_LE(p.textWidth(pieces[i]), 3000);
    joined += pieces[i];
  }
  // Joined again, the pieces give the word back, so cutting neither loses, repeats nor adds a
  // character.
  EXPECT_EQ(joined, huge);
  EXPECT_EQ(pieces.back(), "end");
  // Blanks alone give no piece at all, unlike an empty message, which still gives one empty line.
  EXPECT_TRUE(WrapToWidth(p, "   ", w, 10000).empty());
}

TEST_F(RegSheets, SheetListsEntriesAndJudges) {
  divisions(2);
  t.TournLines[4] = "Open";
  t.TournLines[5] = "Novice";
  school(401, "Central");
  team(3, "Alpha", 401, 1, "Lee", "Kim");
  team(4, "Beta", 401, 2, "Ode");
  team(5, "Gamma", 401, 1);
  team(6, "Delta", 401, 3);  // division 3 of a two-division tournament
  judge(9, "Moss, Ann", 401);
  // The commitments are kept by division and added up: 4 in division 1 and 2 in division 2 print
  // as "6 rds".
  t.JudgeCommitment(9, 1) = 4;
  t.JudgeCommitment(9, 2) = 2;
  // Zero means not available, so rounds 2 and 5 come out as "Rds Off: 2, 5".
  for (int r = 1; r <= 9; ++r) t.PrelimAvailability(9, r) = r == 2 || r == 5 ? 0 : 1;
  judge(2, "Abel, Bo", 401);
  for (int r = 1; r <= 9; ++r) t.PrelimAvailability(2, r) = 1;
  print();
  EXPECT_EQ(pages(), 1);
  EXPECT_TRUE(has("CENTRAL"));
  EXPECT_TRUE(has("Contestant Entries"));
  EXPECT_TRUE(has("Judging for Central"));
  // Number order with the division named at every change: three groups.
  const char* lines[] = {"Open Alpha (Lee & Kim)", "Novice Beta (Ode)", "Open Gamma", "Open Delta"};
  for (int i = 0; i < 3; ++i) EXPECT_LT(order(lines[i]), order(lines[i + 1]));
  // A change of division leaves extra space: the two entries lie more than one and a half text
  // heights apart.
  EXPECT_GT(find("Novice Beta (Ode)")->y - find("Open Alpha (Lee & Kim)")->y, 1.5 * p.textHeight());
  EXPECT_EQ(find("Open Alpha (Lee & Kim)")->x, std::nearbyint(0.05 * W()));
  EXPECT_EQ(find("Contestant Entries")->y, 0.22 * H());
  EXPECT_LT(order("Abel, Bo (6 rds)"), order("Moss, Ann (6 rds / Rds Off: 2, 5)"));
  EXPECT_TRUE(has("Abel, Bo (0 rds)"));
}

// The remark has two independent parts, the rounds off and the rounds committed, and the three
// cases leave out one or both. With both left out the name keeps the blank that would stand before
// the parenthesis.
TEST_F(RegSheets, JudgeRemarkOptions) {
  school(401, "Central");
  team(1, "Alpha", 401);
  judge(9, "Moss, Ann", 401);
  t.JudgeCommitment(9, 1) = 4;
  t.JudgeCommitment(9, 2) = 2;
  for (int r = 1; r <= 9; ++r) t.PrelimAvailability(9, r) = r == 2 || r == 5 ? 0 : 1;
  struct Case {
    bool off, rounds;
    const char* line;
  } cases[] = {
      {true, false, "Moss, Ann (Rds Off: 2, 5)"}, {false, true, "Moss, Ann (6 rds)"}, {false, false, "Moss, Ann "}};
  for (const auto& c : cases) {
    o.roundsOff = c.off;
    o.roundsCommitted = c.rounds;
    // A recording of its own for each case keeps find() from matching a line printed by an earlier
    // case.
    std::shared_ptr<PrintRecord> r;
    auto printer = MakeRecordingPrinter(&r);
    PrintRegistrationSheets(t, *printer, o);
    printer->endDoc();
    EXPECT_NE(r->find(c.line), nullptr) << c.line;
  }
}

// A sheet needs a school with a usable name and at least one entry with a usable name. Empty and
// "0" both count as no name, and judges alone do not earn a sheet.
TEST_F(RegSheets, SchoolsWithoutEntriesGetNoSheetAndNoPage) {
  school(401, "Bravo");
  school(402, "Alpha Hall");
  school(403, "Charlie");
  school(404, "0");
  team(1, "Bee", 401);
  team(2, "Blank", 402);  // listed, but its only team has no name
  t.TeamName[2] = "";
  judge(1, "Judge, Only", 403);  // judges but no entry
  // The entry is good, but its school is named "0", so school 404 is left out. The page count of
  // one is what shows it.
  team(3, "Zed", 404);
  team(4, "Cee", 403);
  t.TeamName[4] = "0";
  print();
  EXPECT_EQ(pages(), 1);
  EXPECT_TRUE(has("BRAVO"));
  // The one judge belongs to school 403, so Bravo's sheet prints this text in place of a judge
  // list.
  EXPECT_TRUE(has("No judges entered"));
  EXPECT_FALSE(has("ALPHA HALL"));
  EXPECT_FALSE(has("CHARLIE"));
}

TEST_F(RegSheets, SchoolsInAlphabeticalOrderOnePerPage) {
  school(401, "Bravo");
  school(402, "Alpha");
  team(1, "B1", 401);
  team(2, "A1", 402);
  // The range goes by school number while the printing order goes by name. Just Bravo (401) is in
  // this range; with both schools in range, Alpha (402) comes first.
  o.rangeStart = 401;
  o.rangeEnd = 401;
  print();
  EXPECT_EQ(pages(), 1);
  EXPECT_FALSE(has("ALPHA"));
  std::shared_ptr<PrintRecord> r;
  auto printer = MakeRecordingPrinter(&r);
  o.rangeEnd = 800;
  PrintRegistrationSheets(t, *printer, o);
  printer->endDoc();
  EXPECT_EQ(r->pageCount(), 2);
  EXPECT_EQ(r->find("ALPHA")->page, 1);
  EXPECT_EQ(r->find("BRAVO")->page, 2);
}

// A school with more entries or judges than one page holds: the sheet goes
// on on further pages of the same school, each with the sheet's heading, and
// the receipt and message follow the last lines on a page of their own when
// they would not fit under them. Nothing is overprinted and nothing is
// printed below the page; the next school starts on a new page.
TEST_F(RegSheets, ALongSchoolGoesOnToFurtherPagesAndTheReceiptFollows) {
  // With division and speakers' names of their fields' full width the entry
  // lines leave the judges no room beside them: they follow below the entries.
  struct Case {
    int entries, judges;
    bool receipt;
    bool longNames = false;
  } cases[] = {{40, 3, true}, {60, 3, true},       {60, 3, false},      {5, 70, true},         {120, 120, true},
               {22, 3, true}, {22, 3, true, true}, {5, 70, true, true}, {40, 30, false, true}, {120, 120, true, true}};
  for (const Case& c : cases) {
    // Names the case in each failure message, since the checks in this loop are shared by all ten
    // cases.
    SCOPED_TRACE(std::to_string(c.entries) + " entries, " + std::to_string(c.judges) + " judges" +
                 (c.receipt ? ", receipt" : "") + (c.longNames ? ", long names" : ""));
    const std::string first = c.longNames ? "Alexandra Worthington-Li" : "Lee";
    const std::string second = c.longNames ? "Benjamin Alexander-Smith" : "Kim";
    t.TournLines[4] = c.longNames ? "Lincoln Douglas Advanced" : "";
    // The tables live on from case to case. Without this reset the 22-entry case would still list
    // the teams left by the 120-entry case before it.
    for (int n = 1; n <= kMaxEntity; ++n) t.TeamName[n].clear(), t.TeamSchool[n] = 0, t.JudgeSchool[n] = 0;
    t.MaxTeam = t.MaxJudge = 0;
    school(401, "Central");
    school(402, "Westside");
    std::vector<std::string> entryLines, judgeLines;
    for (int n = 1; n <= c.entries; ++n) {
      char name[24];
      std::snprintf(name, sizeof name, "Team %03d", n);
      team(n, name, 401, 1, first, second);
      // The text starts with a blank and is matched as the end of a printed line, because a
      // division name may stand in front of it.
      entryLines.push_back(std::string(" ") + name + " (" + first + " & " + second + ")");
    }
    // Gives Westside one entry, so that it gets a sheet whose first page marks the end of
    // Central's pages.
    team(c.entries + 1, "Other", 402);
    for (int j = 1; j <= c.judges; ++j) {
      char name[24];
      std::snprintf(name, sizeof name, "Judge, %03d", j);
      judge(j, name, 401);
      // Available in all nine rounds and with no commitment, each judge gets the plain remark "(0
      // rds)".
      for (int r = 1; r <= 9; ++r) t.PrelimAvailability(j, r) = 1;
      judgeLines.push_back(std::string(name) + " (0 rds)");
    }
    fees(401, 150, 0, 0, 0, 0, 0, 0);
    o.receipt = c.receipt;
    o.message = "Pay at the door";
    std::shared_ptr<PrintRecord> r;
    auto printer = MakeRecordingPrinter(&r);
    PrintRegistrationSheets(t, *printer, o);
    printer->endDoc();
    for (const std::string& problem : PastTheBottom(*r)) ADD_FAILURE() << problem;
    for (const std::string& problem : PastTheSides(*r)) ADD_FAILURE() << problem;

    // Every entry and judge once, in order; each page of the sheet has its heading.
    const PrintedText* westside = r->find("WESTSIDE");
    ASSERT_NE(westside, nullptr);
    // Westside follows Central in the alphabet and starts on a new page, so the page before its
    // heading is Central's last.
    const int lastCentralPage = westside->page - 1;
    double lastY = -1;
    int lastPage = 1;
    for (const std::string& line : entryLines) {
      const auto it = std::find_if(r->texts.begin(), r->texts.end(), [&](const PrintedText& x) {
        return x.text.size() >= line.size() && x.text.compare(x.text.size() - line.size(), line.size(), line) == 0;
      });
      ASSERT_NE(it, r->texts.end()) << line;
      // On the same page an entry must lie strictly lower than the one before, which also rules
      // out two entries printed on one line. A later page may start again from the top.
      EXPECT_TRUE(it->page > lastPage || (it->page == lastPage && it->y > lastY)) << line;
      lastPage = it->page, lastY = it->y;
    }
    auto times = [&r](const std::string& text) {
      return std::count_if(r->texts.begin(), r->texts.end(), [&](const PrintedText& x) { return x.text == text; });
    };
    // The exact count catches a judge lost at a page break as well as one repeated after it.
    for (const std::string& line : judgeLines) EXPECT_EQ(times(line), 1) << line;
    if (c.longNames) {
      // The judges' heading comes after the last entry line.
      const PrintedText* judging = r->find("Judging for Central");
      ASSERT_NE(judging, nullptr);
      // After the loop over the entries, lastPage and lastY still hold the place of the last entry
      // line.
      EXPECT_TRUE(judging->page > lastPage || (judging->page == lastPage && judging->y > lastY));
    }
    for (int page = 1; page <= lastCentralPage; ++page) {
      bool heading = false;
      for (const auto& x : r->onPage(page)) heading = heading || x.text == "CENTRAL";
      EXPECT_TRUE(heading) << "page " << page;
    }
    // Together with the loop above, this allows exactly one heading on each page.
    EXPECT_EQ(times("CENTRAL"), lastCentralPage);
    // The receipt and the message stand on the sheet's last page, under
    // everything else printed there.
    const PrintedText* message = r->find("Pay at the door");
    ASSERT_NE(message, nullptr);
    EXPECT_EQ(message->page, lastCentralPage);
    if (c.receipt) {
      const PrintedText* received = r->find("RECEIVED OF ");
      ASSERT_NE(received, nullptr);
      EXPECT_EQ(received->page, lastCentralPage);
      const double top = std::nearbyint(0.62 * H());
      for (const auto& x : r->onPage(lastCentralPage)) {
        if (x.font.size != 8 && x.font.size != 9) continue;  // the lists' sizes
        p.setFont(x.font);
        EXPECT_LE(x.y + p.textHeight(x.text), top) << x.text;
      }
    }
    EXPECT_GT(r->pageCount(), lastCentralPage);
  }
}

TEST_F(RegSheets, FourPersonEntries) {
  setFormat('8', 1, 1);
  StoreTournLine(t, 9, "      2");
  school(401, "Central");
  team(12, "Alpha", 401, 1, "Lee", "Kim");
  // The lock is set on team 12 alone, yet both lines carry a tag: 12 prints Neg with partner 13,
  // and 13 prints Aff with partner 12.
  t.FourPersonLock[12] = 2;
  t.PartnerTeam[12] = 13;
  team(13, "Alpha B", 401, 1);
  t.PartnerTeam[13] = 12;
  t.TournLines[4] = "Open";
  print();
  EXPECT_TRUE(has("Open 12 Alpha (Lee & Kim) (Neg-13"));
  EXPECT_TRUE(has("Open 13 Alpha B (Aff-12"));
}

TEST_F(RegSheets, ThirdSpeakerOnlyWithThreePersonsInDivisionOne) {
  school(401, "Central");
  team(1, "Alpha", 401, 1, "Lee", "Kim");
  t.Speaker3Name[1] = "Park";
  StoreTournLine(t, 9, "      3");
  t.TournLines[4] = "Open";
  print();
  EXPECT_TRUE(has("Open Alpha (Lee/Kim/Park)"));
}

TEST_F(RegSheets, ReceiptWithAmounts) {
  school(401, "Central");
  team(1, "Alpha", 401);
  // Debate 150, credit 25 and judging 50. The credit is added to the total, 150 + 25 + 50 = 225,
  // but is printed at the left, away from the fee lines.
  fees(401, 150, 0, 0, 0, 25, 50, 0);
  o.receipt = true;
  print();
  const double L = std::nearbyint(0.05 * W());
  EXPECT_TRUE(has("RECEIVED OF "));
  EXPECT_TRUE(has("TOTAL AMOUNT PAID"));
  EXPECT_TRUE(has("SIGNATURE OF TOURNAMENT OFFICIAL"));
  ASSERT_TRUE(has("$225.00"));
  EXPECT_EQ(find("$225.00")->font.name, "Courier");
  EXPECT_DOUBLE_EQ(find("$225.00")->x, 0.68 * W());
  ASSERT_TRUE(has("$25.00 Credit"));
  EXPECT_DOUBLE_EQ(find("$25.00 Credit")->x, L + 0.018 * W());
  const PrintedText* entry = find("$150.00 Debate Entry Fee");
  const PrintedText* judging = find("$50.00 Judging Fee");
  ASSERT_TRUE(entry && judging);
  EXPECT_EQ(entry->x, std::nearbyint(0.32 * W()));
  EXPECT_EQ(judging->x, entry->x);
  EXPECT_GT(judging->y, entry->y);
  EXPECT_TRUE(has("03-15-2014"));
  // The heavy frame.
  int heavy = 0;
  // Each comparison adds 0 or 1, so this counts the lines of that width: one for each side of the
  // frame.
  for (const auto& l : rec->lines) heavy += l.width == PrinterDots(10);
  EXPECT_EQ(heavy, 4);
}

TEST_F(RegSheets, FeeLinesFillTwoColumnsOfThree) {
  school(401, "Central");
  team(1, "Alpha", 401);
  // Zero amounts take no place. The first column takes 1, 3 and 5, and the fourth amount, 6,
  // starts the second column level with the first line. The total is 1 + 3 + 5 + 6 = 15.
  fees(401, 1, 0, 3, 0, 0, 5, 6);
  o.receipt = true;
  // With the automatic date off, the date is left out even though o.now is set.
  o.autoDate = false;
  print();
  const double first = std::nearbyint(0.32 * W()), second = std::nearbyint(0.67 * W());
  EXPECT_EQ(find("$1.00 Debate Entry Fee")->x, first);
  EXPECT_EQ(find("$3.00 Transportation Fee")->x, first);
  EXPECT_EQ(find("$5.00 Judging Fee")->x, first);
  EXPECT_EQ(find("$6.00 Change Fee")->x, second);
  EXPECT_EQ(find("$6.00 Change Fee")->y, find("$1.00 Debate Entry Fee")->y);
  EXPECT_FALSE(has("03-15-2014"));
  EXPECT_TRUE(has("$15.00"));
}

TEST_F(RegSheets, ReceiptWithoutAmountsIsBlank) {
  school(401, "Central");
  team(1, "Alpha", 401);
  o.receipt = true;
  print();
  for (const auto& x : rec->texts) EXPECT_EQ(x.text.find('$'), std::string::npos) << x.text;
  EXPECT_TRUE(has("RECEIVED OF "));
  // The payer's name stands on its rule.
  ASSERT_EQ(count("Central"), 1);
  EXPECT_EQ(find("Central")->font.name, "Courier");
}

TEST_F(RegSheets, BottomMessageWrapsAndStopsAtTheMargin) {
  school(401, "Central");
  team(1, "Alpha", 401);
  std::string longLine;
  for (int i = 0; i < 40; ++i) longLine += "word" + std::to_string(i) + " ";
  // Six lines go in and the cut to four comes before the wrap, so "fifth" is missing however the
  // long second line is broken.
  o.message = "First line\r\n" + longLine + "\r\nthird\r\nfourth\r\nfifth\r\nsixth";
  print();
  EXPECT_TRUE(has("First line"));
  EXPECT_FALSE(has("fifth"));
  // The document is closed; p now serves to measure texts at the size of the message.
  p.setFontSize(8);
  int pieces = 0;
  for (const auto& x : rec->texts) {
    if (x.y < 0.88 * H()) continue;
    ++pieces;
    EXPECT_EQ(x.font.size, 8);
    EXPECT_LT(x.y + p.textHeight(x.text), 0.97 * H()) << x.text;
    EXPECT_EQ(x.x, std::nearbyint(0.05 * W()));
    EXPECT_LE(x.x + p.textWidth(x.text), std::nearbyint(W() - 0.04 * W()) - 10) << x.text;
    // The first piece is "First line" by itself, so the long line must begin on the second piece.
    if (pieces == 2) { EXPECT_EQ(x.text.rfind("word0 word1 ", 0), 0u) << x.text; }
  }
  EXPECT_GE(pieces, 3);
  // A word wider than the page never stalls the sheet.
  o.message = std::string(600, 'x');
  std::shared_ptr<PrintRecord> r;
  auto printer = MakeRecordingPrinter(&r);
  PrintRegistrationSheets(t, *printer, o);
  printer->endDoc();
  EXPECT_NE(r->find("CENTRAL"), nullptr);
  for (const auto& x : r->texts) EXPECT_LE(x.text.size(), 600u);
}

}  // namespace
}  // namespace kalv::test
