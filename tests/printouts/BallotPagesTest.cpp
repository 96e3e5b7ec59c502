// The ballot pages on the recording printer, and one of each as a PDF.

#include <cmath>

#include "PdfText.h"
#include "BallotFixture.h"
#include "data/print/PagedBackend.h"

namespace kalv::test {

namespace {

// Pages are searched for whole texts, so these must match what is printed to the character,
// including the blank that starts the comments caption.
const std::string kLowPoint = "Please check on this line if a low-point win was intended: _______";
const std::string kSigned = "Signed: _________________________________________";
const std::string kComments = " COMMENTS & REASON FOR DECISION:";
const std::string kSummary = "Summary Speech Points: ________";

// Adds to the small round one complete debate, with schools, three speakers a side, a judge and a
// room. Teams carry 400 plus the school's number, so 401 leads to school 1 and its prefix LH.
struct Ballots : BallotFixture {
  void SetUp() override {
    BallotFixture::SetUp();
    t.SchoolName[1] = "LH Lincoln";
    t.SchoolName[2] = "EW East";
    addTeam(1, "Lincoln High AB", 1, 401);
    addTeam(2, "East West JK", 1, 402);
    speakers(1, "Ann First", "Al Second");
    speakers(2, "Bea First", "Bo Second");
    t.Speaker3Name[1] = "Cy Third";
    t.Speaker3Name[2] = "Di Third";
    t.JudgeName[7] = "Moss, Ann";
    t.RoomName[5] = "Room 101";
    debate(1, 2, 5, 0, 7);
    // The prefixes are taken from the school names, so the names have to be in place first; a name
    // changed later does not reach them.
    ExtractSchoolPrefixes(t, src.prefixes);
  }
  // Prints with a layout on a fresh recording.
  template <typename Layout>
  const PrintRecord& print(Layout layout) {
    // Each call replaces the recording, so a reference or page view from an earlier call must not
    // be used afterwards. The printer is kept because its text measuring is needed after printing.
    printer = MakeRecordingPrinter(&rec);
    pages = layout(*printer);
    return *rec;
  }
  // Rebuilds the list for division 1 by panel before printing. A test that needs another list,
  // such as one of all divisions, has to build it and call print itself.
  const PrintRecord& full() {
    BuildBallotList(t, 1, true);
    return print([this](Printer& p) { return PrintFullBallots(t, p, o, src); });
  }
  // Leaves the ballot list as it is, because the blank ballot takes its flight from the first
  // entry; the test must have built the list. The 1 only fills in the page count.
  const PrintRecord& blank() {
    return print([this](Printer& p) {
      PrintBlankBallot(t, p, o);
      return 1;
    });
  }
  // Usable only after something was printed, since the printer is made by print. It also leaves
  // its own font set on that printer.
  double width(const std::string& s, double size, bool bold) {
    printer->setFont(PrintFont{"Arial", size, bold});
    return printer->textWidth(s);
  }

  BallotOptions o;
  BallotSources src;
  std::shared_ptr<PrintRecord> rec;
  std::unique_ptr<Printer> printer;
  int pages = 0;
};

// One case of the table: a format and division settings, what the page
// must and must not show, and its lines.
struct Layout {
  const char* name;
  char format;
  // A prepTime of 0 prints no times, 1 the rows from 10:00 downwards and 2 only those from 5:00
  // downwards.
  int persons, noRanks, prepTime;
  bool blankBallot;
  std::vector<std::string> shown;
  // Texts are compared whole, so "_____" here means the short blank of a one-person ballot and is
  // not found inside a longer run of underscores.
  std::vector<std::string> absent;
  int vertical, lines;
};

TEST_F(Ballots, EachLayoutShowsItsPartsAndCells) {
  const std::vector<std::string> common = {
      "3",
      "SPRING CLASSIC",
      "Lincoln, Nebraska",
      "March 3-5",
      kLowPoint,
      kSigned,
      kComments,
      "The better debating was done by the ___________ from ______________________",
      "TEAM OR CONTESTANT NAME"};
  // The line totals follow from the boxes. A two-person standard ballot has 10 vertical and 9
  // other lines, 19 in all; the NDT page has 8 and 9; a third speaker adds two lines that are not
  // vertical, making 21. One-person ballots have no boxes, which leaves a single line. The blank
  // ballot in format K has no third-speaker rows and stays at 19, and the full one in that format
  // prints no times even when they are asked for.
  const Layout cases[] = {
      {"standard",
       '1',
       2,
       0,
       0,
       false,
       {"Moss, Ann", "LH / EW", "Room: Room 101", "Start: ASAP", "Spring Classic", "AFFIRMATIVE", "NEGATIVE", "  POS",
        "RANKS", "Lincoln High AB", "East West JK", "Ann First", "Bo Second", "  AFF or NEG", "Max = 30"},
       {"_____", kSummary, "Preparation Time Remaining:"},
       10,
       19},
      {"standard one-person",
       '1',
       1,
       0,
       0,
       false,
       {"_____", "POINTS", "Ann First", "Max = 30"},
       {"  POS", "RANKS", "Al Second"},
       0,
       1},
      {"standard no ranks", '1', 2, 1, 0, false, {"POINTS", "  POS"}, {"RANKS"}, 10, 19},
      {"standard proposition",
       '6',
       2,
       0,
       0,
       false,
       {"PROPOSITION", "OPPOSITION", " PROP or OPP"},
       {"AFFIRMATIVE"},
       10,
       19},
      {"standard prep time",
       '1',
       2,
       0,
       1,
       false,
       {"Preparation Time Remaining:", "10:00  9:45  9:30  9:15  9:00  8:45  8:30  8:15  8:00  7:45",
        " 7:30  7:15  7:00  6:45  6:30  6:15  6:00  5:45  5:30  5:15"},
       {},
       10,
       19},
      {"ndt",
       '5',
       2,
       0,
       2,
       false,
       {"Moss, Ann", "Room: Room 101", "AFFIRMATIVE", "NEGATIVE", "RANKS", "  AFF or NEG",
        " 5:00  4:45  4:30  4:15  4:00  3:45  3:30  3:15  3:00  2:45",
        " 2:30  2:15  2:00  1:45  1:30  1:15  1:00  0:45  0:30  0:15"},
       {"LH / EW", "Max = 30", "10:00  9:45  9:30  9:15  9:00  8:45  8:30  8:15  8:00  7:45"},
       8,
       17},
      {"ndt one-person", '5', 1, 0, 0, false, {"_____"}, {"  POS", "RANKS"}, 0, 1},
      {"asian parliamentary",
       'K',
       2,
       0,
       1,
       false,
       {"PROPOSITION", "OPPOSITION", " PROP or OPP", "Cy Third", "Di Third", kSummary},
       {"Max = 30", "LH / EW", "Preparation Time Remaining:"},
       10,
       21},
      {"karl popper", 'P', 2, 0, 0, false, {"AFFIRMATIVE", "NEGATIVE", "  AFF or NEG", "Cy Third"}, {kSummary}, 10, 21},
      {"asian parliamentary one-person", 'K', 1, 0, 0, false, {"_____", kSummary, "Di Third"}, {"  POS"}, 0, 1},
      {"blank",
       '1',
       2,
       0,
       0,
       true,
       {"School:______________________", "Speaker: _____________________________", "POINTS: _________", "RANKS",
        "  POS", "Start: ASAP", "Spring Classic"},
       {"Moss, Ann", "Lincoln High AB", "_____"},
       10,
       19},
      {"blank one-person", '1', 1, 0, 0, true, {"_____", "POINTS: _________"}, {"  POS", "RANKS"}, 0, 1},
      {"blank proposition", 'K', 2, 0, 0, true, {"PROPOSITION", " PROP or OPP"}, {"NEGATIVE"}, 10, 19},
  };
  for (const Layout& c : cases) {
    SCOPED_TRACE(c.name);
    setFormat(c.format, 1, 1);
    setDivision(1, c.persons, c.noRanks, 30, 0);
    o.prepTime = c.prepTime;
    BuildBallotList(t, 1, false);
    // Both kinds go through the same checks; full() builds its list again by panel, which changes
    // nothing with one judge.
    const PrintRecord& r = c.blankBallot ? blank() : full();
    EXPECT_EQ(r.pageCount(), 1);
    Page page{r, 1};
    for (const auto& s : common) EXPECT_TRUE(page.has(s)) << s;
    for (const auto& s : c.shown) EXPECT_TRUE(page.has(s)) << s;
    for (const auto& s : c.absent) EXPECT_FALSE(page.has(s)) << s;
    EXPECT_EQ(page.verticalLines(), c.vertical);
    EXPECT_EQ(page.lines(), c.lines);
    // Every document that was started must also have been ended.
    EXPECT_EQ(r.documentsEnded, r.documents);
    for (const auto& l : r.lines) EXPECT_GT(l.width, 0);
  }
}

// The preparation-time rows of the two copies stand apart: each copy's
// lines end before the next copy (or the page edge) begins, and read in
// order they hold the whole rows, on the standard and the NDT ballot.
TEST_F(Ballots, PreparationTimeCopiesStayApart) {
  const std::string ten =
      "10:00  9:45  9:30  9:15  9:00  8:45  8:30  8:15  8:00  7:45  7:30  7:15  7:00  6:45  6:30  6:15  6:00  5:45  "
      "5:30  5:15";
  // The rows are printed in pieces that are joined below with one blank. A piece such as " 7:30"
  // begins with a blank of its own, which makes the two blanks seen between the times here.
  const std::string five =
      " 5:00  4:45  4:30  4:15  4:00  3:45  3:30  3:15  3:00  2:45  2:30  2:15  2:00  1:45  1:30  1:15  1:00  0:45  "
      "0:30  0:15";
  struct Case {
    char format;
    int prepTime;
    std::string rows;
  } cases[] = {{'1', 1, ten + " " + five}, {'1', 2, five}, {'5', 1, ten + " " + five}, {'5', 2, five}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(1, c.format) + " prep " + std::to_string(c.prepTime));
    setFormat(c.format, 1, 1);
    setDivision(1, 2, 0, 30, 0);
    o.prepTime = c.prepTime;
    const PrintRecord& r = full();
    const double W = printer->width();
    std::string copies[2];
    for (const PrintedText& x : r.texts) {
      // The font tells the times from the rest of the ballot; the caption is in the same font and
      // has to be left out by its text.
      if (x.font.name != "Courier New" || x.text == "Preparation Time Remaining:") continue;
      // The width depends on the font in force, so the recorded one is set again before measuring.
      printer->setFont(x.font);
      // Texts that start right of the middle belong to the second copy, whose limit is the page
      // edge; the first copy must end before the middle.
      const bool second = x.x > W / 2;
      const double end = x.x + printer->textWidth(x.text);
      EXPECT_LT(end, second ? W : W / 2) << x.text;
      // Pieces are joined in the order they were printed, so a row printed out of order fails the
      // comparison as well.
      copies[second] += (copies[second].empty() ? "" : " ") + x.text;
    }
    EXPECT_EQ(copies[0], c.rows);
    EXPECT_EQ(copies[1], c.rows);
  }
}

TEST_F(Ballots, StandardPagePositionsAndFonts) {
  o.instruction = "Resolved: that the ballot is clear.";
  const PrintRecord& r = full();
  Page page{r, 1};
  struct Where {
    std::string text;
    // Positions are shares of the page width, and the right copy lies half a page further on: the
    // team names stand at 0.05 * 11520 = 576 and 0.55 * 11520 = 6336 twips.
    double x;  // twips
    double size;
    bool bold;
  } where[] = {
      {"AFFIRMATIVE", 1, 12, true},
      {"NEGATIVE", kLetterW / 2, 12, true},
      {"Lincoln High AB", 0.05 * kLetterW, 12, true},
      {"East West JK", 0.55 * kLetterW, 12, true},
      {"Ann First", 0.07 * kLetterW, 12, false},
      {"Bea First", 0.57 * kLetterW, 12, false},
      {"Al Second", 0.07 * kLetterW, 12, false},
      {"Room: Room 101", 1, 12, true},
      {"Max = 30", 0.3 * kLetterW, 5, false},
      {kComments, 1, 8, false},
      {"Resolved: that the ballot is clear.", 0.025 * kLetterW, 12, false},
  };
  for (const auto& w : where) {
    const PrintedText* p = page.find(w.text);
    ASSERT_NE(p, nullptr) << w.text;
    EXPECT_NEAR(p->x, w.x, 0.5) << w.text;
    EXPECT_EQ(p->font.size, w.size) << w.text;
    EXPECT_EQ(p->font.bold, w.bold) << w.text;
    EXPECT_EQ(p->font.name, "Arial") << w.text;
  }
  const PrintedText* judge = page.find("Moss, Ann");
  // The judge's name is aligned on the right, so its end is checked and not its start: 0.95 *
  // 11520 = 10944 twips. The width must be taken at the printed size, 24 bold.
  EXPECT_NEAR(judge->x + width("Moss, Ann", 24, true), 0.95 * kLetterW, 1);
  const PrintedText* round = page.find("3");
  // The round number is centred: its start plus half its width is the middle of the page, 5760
  // twips.
  EXPECT_NEAR(round->x + width("3", 24, true) / 2, kLetterW / 2, 1);
  EXPECT_EQ(round->y, judge->y);
  // Captions 0.5 % of the page above the team names; the maximum points
  // 3 % below the side labels; the instruction above the side labels.
  std::vector<double> pointsX;
  for (const auto& p : r.texts)
    if (p.text == "POINTS") {
      EXPECT_NEAR(p.y, page.find("Lincoln High AB")->y - 0.005 * kLetterH, 0.5);
      EXPECT_EQ(p.font.size, 6);
      pointsX.push_back(p.x);
    }
  // Exactly one caption in each copy, the left one printed first.
  EXPECT_EQ(pointsX, (std::vector<double>{0.3 * kLetterW, 0.8 * kLetterW}));
  EXPECT_NEAR(page.find("Max = 30")->y, page.find("AFFIRMATIVE")->y + 0.03 * kLetterH, 0.5);
  EXPECT_LT(page.find("Resolved: that the ballot is clear.")->y, page.find("AFFIRMATIVE")->y);
  // The heavy rule above the comments, across the page.
  const PrintedLine* rule = nullptr;
  // The rule is recognised by its start at exactly 1 % of the page width. The comparison has no
  // tolerance, so a slightly different left edge would leave the pointer null.
  for (const auto& l : r.lines)
    if (l.y1 == l.y2 && l.x1 == 0.01 * kLetterW) rule = &l;
  ASSERT_NE(rule, nullptr);
  EXPECT_EQ(rule->x2, 0.95 * kLetterW);
  // y grows down the page: the rule lies below the signature line and above the comments caption.
  EXPECT_LT(rule->y1, page.find(kComments)->y);
  EXPECT_GT(rule->y1, page.find(kSigned)->y);
}

TEST_F(Ballots, OptionalLinesFollowTheBoxes) {
  // All four combinations are printed, so that neither option can switch the other's line on or
  // off.
  for (bool lowPoint : {false, true})
    for (bool signature : {false, true}) {
      o.lowPointWin = lowPoint;
      o.signature = signature;
      Page page{full(), 1};
      EXPECT_EQ(page.has(kLowPoint), lowPoint);
      EXPECT_EQ(page.has(kSigned), signature);
    }
}

TEST_F(Ballots, EachBallotTakesFlightsAndMaximumPointsFromItsOwnDivision) {
  setFormat('1', 2, 1);
  setDivision(1, 2, 0, 30, 0);
  // Division 2 differs in each setting that matters here: one person, at most 20 points, flighted.
  // A page that used the current division 1 instead would show boxes, 30 points and no flight.
  setDivision(2, 1, 0, 20, 1);
  addTeam(3, "Cato", 2);
  addTeam(4, "Dido", 2);
  addTeam(5, "Echo", 2);
  addTeam(6, "Faun", 2);
  debate(3, 4, 0, 2);
  debate(5, 6, 0, 3);
  t.CurrentDivision = 1;
  o.times = {"ASAP", "10:00", "1:00"};
  BuildBallotList(t, kAllDivisions, false);
  // Printed directly, because full() would replace this list by one of division 1 alone.
  print([this](Printer& p) { return PrintFullBallots(t, p, o, src); });
  ASSERT_EQ(pages, 3);
  // Neither listing all divisions nor printing their ballots may change the division chosen on the
  // screen.
  EXPECT_EQ(t.CurrentDivision, 1);
  struct Expect {
    std::string team, start, max;
    bool blanks;
  } expect[] = {{"Lincoln High AB", "Start: ASAP", "Max = 30", false},
                {"Cato", "Flight B: Start 10:00", "Max = 20", true},
                {"Echo", "Flight C: Start 1:00", "Max = 20", true}};
  for (int i = 0; i < 3; ++i) {
    // Page 0 holds no text and means not found yet. The page is searched for by team, so the test
    // does not depend on the order of the ballots.
    Page page{*rec, 0};
    for (int p = 1; p <= 3; ++p)
      if (Page{*rec, p}.has(expect[i].team)) page.page = p;
    ASSERT_NE(page.page, 0) << expect[i].team;
    EXPECT_TRUE(page.has(expect[i].start)) << expect[i].team;
    // The maximum stands once on each side of the ballot, hence two.
    EXPECT_EQ(page.count(expect[i].max), 2) << expect[i].team;
    // The one-person division shows two short blanks in place of the boxes, so its pages have no
    // vertical lines.
    EXPECT_EQ(page.count("_____"), expect[i].blanks ? 2 : 0) << expect[i].team;
    EXPECT_EQ(page.verticalLines(), expect[i].blanks ? 0 : 10) << expect[i].team;
  }
}

TEST_F(Ballots, JudgeRangeChoosesPagesAndUnassignedSlots) {
  setFormat('1', 1, 2);
  t.JudgeName[8] = "Li, Amy";
  t.JudgeName[9] = "Lindt, Bo";
  addTeam(3, "Cato");
  addTeam(4, "Dido");
  debate(1, 2, 5, 0, 7, 0);  // slot 2 without a judge
  // This debate has both slots filled, so with the one above there are four ballots: three for
  // named judges and one unassigned.
  debate(3, 4, 0, 0, 8, 9);
  struct Case {
    std::string start, end;
    std::vector<std::string> judges;
  } cases[] = {
      {"", "", {"Li, Amy", "Lindt, Bo", "Moss, Ann", "____________"}},
      {"lin", "", {"Lindt, Bo", "Moss, Ann"}},
      {"", "LI", {"Li, Amy", "Lindt, Bo", "____________"}},
      {"N", "Z", {}},
  };
  for (const auto& c : cases) {
    o.rangeStart = c.start;
    o.rangeEnd = c.end;
    BuildBallotList(t, 1, false);
    print([this](Printer& p) { return PrintStandardBallots(t, p, o, src); });
    std::vector<std::string> judges;
    // Size 24 is used for the round, the tournament title and the judge, so dropping the first two
    // leaves the judges in page order.
    for (int p = 1; p <= pages; ++p)
      for (const auto& x : rec->texts)
        if (x.page == p && x.font.size == 24 && x.text != "3" && x.text != "SPRING CLASSIC") judges.push_back(x.text);
    EXPECT_EQ(judges, c.judges) << c.start << "-" << c.end;
    // A ballot outside the range leaves no empty page behind.
    EXPECT_EQ(rec->pageCount(), static_cast<int>(c.judges.size()));
  }
  // The room line of a debate without a room.
  o.rangeStart = "LINDT";
  // The end of the range is still "Z" from the last case and the list is still the same, so page 1
  // is Lindt's ballot for teams 3 and 4, who have no room.
  print([this](Printer& p) { return PrintStandardBallots(t, p, o, src); });
  EXPECT_TRUE((Page{*rec, 1}.has("Room: Check with Tab Room")));
}

TEST_F(Ballots, TeamsWithoutOpponentOrCodesPrintWhatTheyHave) {
  addTeam(3, "AB", 1, 403);  // a name too short for a school code
  t.SchoolName[3] = "Abc";
  const int r = t.CurrentRound;
  // The side is set by hand because debate() would also write to the record of the opponent, here
  // team 0.
  t.DebateSide(3, r) = 1;
  t.Opponent(3, r) = 0;
  src.codes.loaded = true;
  src.codes.count = 1;
  src.codes.code.push_back("AB");
  // An empty school name in the code table must not match a team name that is too short to contain
  // a school; otherwise the page would show "AB AB".
  src.codes.name.push_back("");
  BuildBallotList(t, 1, false);
  print([this](Printer& p) { return PrintStandardBallots(t, p, o, src); });
  // One page for Moss's debate and one for team 3, which is listed although it has no opponent or
  // judge.
  ASSERT_EQ(pages, 2);
  Page page{*rec, 0};
  for (int p = 1; p <= 2; ++p)
    if (Page{*rec, p}.has("AB")) page.page = p;
  ASSERT_NE(page.page, 0);
  EXPECT_FALSE(page.has("AB AB"));
  EXPECT_TRUE(page.has("____________"));
  EXPECT_FALSE(page.has("LH / EW"));
}

TEST_F(Ballots, EmptyListPrintsNoFullBallotButStillABlankOne) {
  // Nothing was entered for round 5; the only debate is stored under round 3.
  t.CurrentRound = 5;
  BuildBallotList(t, 1, false);
  EXPECT_EQ(t.SortList1.count, 0);
  full();
  EXPECT_EQ(pages, 0);
  EXPECT_EQ(rec->pageCount(), 0);
  // The list is empty at this point, so the blank ballot must manage without a first entry; it
  // still takes the round and the title from the tournament's settings.
  blank();
  EXPECT_EQ(rec->pageCount(), 1);
  Page page{*rec, 1};
  EXPECT_TRUE(page.has("5"));
  EXPECT_TRUE(page.has("Spring Classic"));
  EXPECT_EQ(page.count("RANKS"), 2);
}

TEST_F(Ballots, BlankBallotFlightFollowsTheFirstBallotsDebate) {
  setDivision(1, 2, 0, 30, 1);
  const int r = t.CurrentRound;
  // Only team 1's record gets the flight, and its opponent's stays 0, so the B shows that the
  // first-side team named in the list is the one looked up.
  t.DebateFlight(1, r) = 2;
  o.times = {"8:00", "9:30", ""};
  // The list has to be built before blank(), which finds the debate through its first key: team 1,
  // flight 2, second start time.
  BuildBallotList(t, 1, false);
  Page page{blank(), 1};
  EXPECT_TRUE(page.has("Flight B: Start 9:30"));
}

TEST_F(Ballots, OneBallotOfEachLayoutAsPdf) {
  // The text is read back with an external program; where it is missing, the test is skipped and
  // not failed.
  if (!HavePdfToText()) GTEST_SKIP() << "pdftotext is not installed";
  struct Case {
    char format;
    bool blankBallot;
    std::vector<std::string> words;
  } cases[] = {
      {'1', false, {"Moss, Ann", "LH / EW", "SPRING CLASSIC", "AFFIRMATIVE", "Lincoln High AB", "Max = 30"}},
      {'5', false, {"Moss, Ann", "Room: Room 101", "NEGATIVE", "East West JK", "Bo Second"}},
      {'K', false, {"PROPOSITION", "Di Third", "Summary Speech Points"}},
      {'1', true, {"School:", "Speaker:", "POINTS:"}},
  };
  o.instruction = "Resolved: that ballots be printed.";
  for (const auto& c : cases) {
    setFormat(c.format, 1, 1);
    BuildBallotList(t, 1, false);
    // Format 1 is printed both full and blank, so the added "b" keeps the second file from
    // overwriting the first.
    const std::string pdf = folder.file(std::string("ballot") + c.format + (c.blankBallot ? "b" : "") + ".pdf");
    {
      // The printer lives only in this block, so it is gone before the file is read; a PDF still
      // being written could be incomplete.
      auto p = MakePdfPrinter(pdf);
      if (c.blankBallot) PrintBlankBallot(t, *p, o);
      else EXPECT_EQ(PrintFullBallots(t, *p, o, src), 1);
      EXPECT_FALSE(p->failed());
    }
    // Here the words are looked for anywhere in the extracted text, unlike the whole-text search
    // on recorded pages, so "School:" is enough without its underscores.
    const std::string text = PdfText(pdf);
    for (const auto& w : c.words) EXPECT_NE(text.find(w), std::string::npos) << c.format << ": " << w << "\n" << text;
    EXPECT_NE(text.find("COMMENTS & REASON FOR DECISION:"), std::string::npos) << text;
    EXPECT_NE(text.find("Resolved: that ballots be printed."), std::string::npos) << text;
  }
}

}  // namespace
}  // namespace kalv::test
