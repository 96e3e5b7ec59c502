// The tournament schedule: its debate lists, the page layouts, the bottom
// message and its file, the round notes and the print driver; one page of
// each layout as a PDF.

#include <cmath>

#include "PdfText.h"
#include "RoundFixture.h"
#include "data/print/PagedBackend.h"
#include "printouts/TournSchedule.h"

namespace kalv::test {

namespace {

constexpr double LW = 15120, LH = 11520;  // landscape

struct TournSched : RoundFixture {
  TournScheduleOptions o;
  void SetUp() override {
    RoundFixture::SetUp();
    sixTeams();
    // The lower-case name shows that plain team order goes by character code: "alpha" comes after
    // "Zeta".
    t.TeamName[3] = "alpha";
    judge(9, "Kay");
    debate(6, 5, 6, 0, 8);
  }
  // Sort lists count from 1. The result is the team numbers in sorted order, so a test can compare
  // a whole arrangement at once.
  std::vector<int> listed(const SortList& l) const {
    std::vector<int> v;
    for (int i = 1; i <= l.count; ++i) v.push_back(l.itemNumber(i));
    return v;
  }
  // Calls one layout directly, without the driver that chooses a layout and sets up the pages. The
  // layout leaves the document open, so it is ended here.
  const PrintRecord& printWith(void (*layout)(Tournament&, Printer&, const TournScheduleOptions&)) {
    layout(t, fresh(), o);
    printer->endDoc();
    return *rec;
  }
};

TEST_F(TournSched, ListsInEachArrangement) {
  team(10, "Kappa");
  bye(10);
  team(11, "Dropped");
  // A dropped team gets no row, even though it is paired with team 12 in the round.
  t.StopScheduling[11] = 1;
  team(12, "Other");
  debate(11, 12, 5, 0, 9);
  BuildScheduleList(t, ScheduleArrange::Team);
  EXPECT_EQ(listed(t.SortList1), (std::vector<int>{6, 10, 1, 3}));  // Delta, Kappa, Zeta, alpha
  BuildScheduleList(t, ScheduleArrange::Room);
  // The key holds the room name, the first team's name and blanks up to 34 characters, then the
  // team number right-aligned in three places.
  EXPECT_EQ(t.SortList1[1],
            "Annex"
            "Delta" +
                std::string(24, ' ') + "  6");
  EXPECT_EQ(listed(t.SortList1), (std::vector<int>{6, 1, 3, 10}));  // Annex, Hall, XXXXX, ZZZZZ
  // A bye is filed under its team name here, so Kappa falls between Adams and Moss. In room order
  // the same bye goes to the very end, behind the debate without a room.
  BuildScheduleList(t, ScheduleArrange::Judge);
  EXPECT_EQ(listed(t.SortList1), (std::vector<int>{6, 10, 1, 3}));  // Adams, Kappa (bye), Moss, XXXXX
  EXPECT_EQ(t.SortList2.count, 0);
  // In this format the building number leads the key and is compared as text, so building 12 comes
  // before building 3 and Hall moves ahead of Annex.
  setFormat('5', 1, 1);
  t.RoomBuilding[5] = 12;
  t.RoomBuilding[6] = 3;
  BuildScheduleList(t, ScheduleArrange::Room);
  EXPECT_EQ(t.SortList1[1].substr(0, 6), "12Hall");
  EXPECT_EQ(listed(t.SortList1), (std::vector<int>{1, 6, 3, 10}));
}

TEST_F(TournSched, FlightedListsKeepFlightCInTeamOrder) {
  setDivision(1, 2, 0, 30, 1);
  team(10, "Kappa");
  bye(10);
  team(20, "Beth");
  team(21, "Abe");
  team(22, "Cy");
  team(23, "Di");
  // The fourth argument is the flight: 3 files the debate in SortList3, 2 in SortList2, while
  // debates left at 0 go to SortList1 with the byes. A row carries the number of the first team,
  // here 22 and not 20.
  debate(22, 20, 5, 3, 7);
  debate(21, 23, 6, 3, 8);
  debate(6, 5, 6, 2, 8);
  BuildFlightedScheduleList(t, ScheduleArrange::Team);
  EXPECT_EQ(listed(t.SortList1), (std::vector<int>{1, 3, 10}));
  // The bye's filler key puts it behind both debates of its list.
  EXPECT_EQ(t.SortList1[3].substr(0, 13), "ZzzzzzZzzzzzz");
  EXPECT_EQ(listed(t.SortList2), (std::vector<int>{6}));
  EXPECT_EQ(listed(t.SortList3), (std::vector<int>{21, 22}));
  BuildFlightedScheduleList(t, ScheduleArrange::Room);
  EXPECT_EQ(listed(t.SortList1), (std::vector<int>{1, 3, 10}));  // Hall, ZZZZZ, Zzzzzz
  EXPECT_TRUE(RoundHasFlightC(t, 3));
  EXPECT_FALSE(RoundHasFlightC(t, 2));
}

TEST_F(TournSched, StandardPageColumnsAndHeadings) {
  // Team 5 takes the bye, so its debate with team 6 has to be undone from the other side too;
  // otherwise team 6 would still name an opponent that has no debate.
  bye(5);
  t.Opponent(6, 3) = 0;
  t.DebateSide(6, 3) = 1;
  BuildScheduleList(t, ScheduleArrange::Team);
  o.message = "Bring ballots back";
  printWith(PrintStandardSchedule);
  // The margins take a tenth of the width on both sides and u is a quarter of the rest. The
  // columns start 0, 1.2, 2.4 and 3.1 units from the margin. Positions are compared exactly, so
  // the rounding here must follow the layout step by step; rounding once at the end could miss by
  // one.
  const double a = Rnd(0.1 * kLetterW), u = Rnd(Rnd(kLetterW - 2 * a) / 4);
  const double X1 = Rnd(a + 1.2 * u), X2 = Rnd(X1 + 1.2 * u);
  const PrintedText* zeta = find("Zeta");
  ASSERT_NE(zeta, nullptr);
  EXPECT_EQ(zeta->x, a);
  EXPECT_EQ(zeta->font.size, 12);
  EXPECT_EQ(find("Beta")->x, X1);
  EXPECT_EQ(find("Beta")->y, zeta->y);
  EXPECT_EQ(find("Hall")->x, X2);
  EXPECT_EQ(find("Moss")->x, Rnd(X2 + 0.7 * u));
  EXPECT_EQ(find("AFFIRMATIVE")->x, a);
  EXPECT_EQ(find("NEGATIVE")->x, X1);
  // The judge heading stands a full unit right of the room column, while the names below it start
  // at 0.7.
  EXPECT_EQ(find("JUDGE")->x, X2 + u);
  EXPECT_NE(find("BYE"), nullptr);
  EXPECT_NE(find("Bring ballots back"), nullptr);
  // The title is in capitals, and with no start time set it says ASAP.
  EXPECT_NE(find("SPRING CLASSIC -- RD 3 -- DIV: OPEN     Start: ASAP"), nullptr);
}

TEST_F(TournSched, HeadingsOfSidesAndFlips) {
  BuildScheduleList(t, ScheduleArrange::Team);
  struct Case {
    char format;
    int flip;
    const char* first;
    const char* second;
  } cases[] = {{'1', 0, "AFFIRMATIVE", "NEGATIVE"},
               {'6', 0, "PROPOSITION", "OPPOSITION"},
               {'K', 0, "GOVERNMENT", "OPPOSITION"},
               {'1', 1, "FLIP FOR SIDES", nullptr}};
  for (const auto& c : cases) {
    setFormat(c.format, 1, 2);
    // Set in all cases, 0 included, so that a case does not inherit the coin flip of the one
    // before.
    t.FlipCoin[1] = static_cast<Int>(c.flip);
    printWith(PrintStandardSchedule);
    EXPECT_NE(find(c.first), nullptr) << c.format;
    // A null second heading means that the flip heading replaces both sides, so NEGATIVE must be
    // absent.
    if (c.second) {
      EXPECT_NE(find(c.second), nullptr) << c.format;
    } else {
      EXPECT_EQ(find("NEGATIVE"), nullptr);
    }
    // Two judges a debate turn the heading into the plural.
    EXPECT_NE(find("JUDGES"), nullptr);
  }
}

TEST_F(TournSched, ThreeJudgesSortedExceptInAsianParliamentary) {
  setFormat('1', 1, 3);
  // The middle seat is empty on purpose: Moss, nobody, Adams. Sorted, this becomes blank, Adams,
  // Moss, which puts Adams in the second judge column and Moss in the third.
  debate(1, 2, 5, 0, 7, 0, 8);
  // Takes Adams off Delta's debate. That row comes before Zeta's, so find("Adams") would otherwise
  // stop there.
  debate(6, 5, 6, 0, 0);
  BuildScheduleList(t, ScheduleArrange::Team);
  printWith(PrintThreeJudgeSchedule);
  const double a = Rnd(0.03 * kLetterW), u = Rnd(Rnd(kLetterW - 2 * a) / 6);
  const double X2 = Rnd(Rnd(a + 1.2 * u) + 1.2 * u);
  EXPECT_EQ(find("Adams")->x, X2 + 2 * u);  // the blank name sorts first
  EXPECT_EQ(find("Moss")->x, X2 + 3 * u);
  EXPECT_EQ(find("Zeta")->font.size, 10);
  // This format keeps the judges in their seats, so Moss returns to the first column, the second
  // stays blank and Adams stands in the third.
  setFormat('K', 1, 3);
  printWith(PrintThreeJudgeSchedule);
  EXPECT_EQ(find("Moss")->x, X2 + u);
  EXPECT_EQ(find("Adams")->x, X2 + 3 * u);
  // The reading copy puts the room first and the teams after it. Called directly, it measures on
  // the upright page width.
  printWith(PrintReadingCopy);
  EXPECT_EQ(find("Hall")->x, a);
  EXPECT_EQ(find("Zeta")->x, Rnd(0.17 * kLetterW));
  EXPECT_EQ(find("Adams")->x, Rnd(0.72 * kLetterW));
  EXPECT_NE(find("ROOM"), nullptr);
}

TEST_F(TournSched, LongListsShrinkBreakAndGroup) {
  // 53 and 54 debates: grouped by four below 54 only.
  for (int debates : {53, 54}) {
    manyDebates(debates);
    BuildScheduleList(t, ScheduleArrange::Team);
    ASSERT_EQ(t.SortList1.count, debates);
    printWith(PrintStandardSchedule);
    // Debate n has 999 + 2n as its first team, so 1007 and 1009 are the fourth and fifth rows, on
    // the two sides of the first possible group gap.
    const PrintedText* first = find("Team 1001");
    const PrintedText* second = find("Team 1003");
    const PrintedText* fifth = find("Team 1009");
    ASSERT_TRUE(first && second && fifth);
    EXPECT_EQ(first->font.size, 8);
    const double line = second->y - first->y;
    // With 53 debates a blank line follows the fourth row, which makes this step twice the normal
    // one. With 54 the steps are equal. The tolerance of 1 allows for rounded positions.
    const double fifthGap = fifth->y - find("Team 1007")->y;
    if (debates == 53) EXPECT_NEAR(fifthGap, 2 * line, 1) << debates;
    else EXPECT_NEAR(fifthGap, line, 1) << debates;
  }
  // Every page ends with the message; a page break repeats the header.
  manyDebates(150);
  BuildScheduleList(t, ScheduleArrange::Team);
  o.message = "Foot";
  printWith(PrintStandardSchedule);
  const int pages = rec->pageCount();
  EXPECT_GT(pages, 1);
  EXPECT_EQ(count("AFFIRMATIVE"), pages);
  // No text may start at or below the page's lower edge, whichever page it is on.
  for (const auto& p : rec->texts) EXPECT_LT(p.y, kLetterH) << p.text;
}

TEST_F(TournSched, CompressedPageFillsTwoBlocks) {
  manyDebates(100);
  BuildScheduleList(t, ScheduleArrange::Team);
  o.message = "Foot";
  // Goes through the driver, because it is the driver that turns the page to landscape for this
  // layout. The 100 debates are above the limit of 60, and compressing is on by default.
  PrintTournamentSchedule(t, fresh(), o, 1);
  ASSERT_EQ(ChooseScheduleLayout(t, o), ScheduleLayout::Compressed);
  EXPECT_EQ(rec->pages[0].setup.orientation, Orientation::Landscape);
  // On a width of 15120 the margin is 756 and the half 7560, so the offset is 7560 - 604.8,
  // rounded to 6955. The left block starts at 756 and the right one at 7711.
  const double m = Rnd(0.05 * LW), half = Rnd(0.5 * LW);
  const double offset = Rnd(half - 0.8 * m);
  EXPECT_EQ(count("AFFIRMATIVE"), 2 * rec->pageCount());
  EXPECT_EQ(find("Team 1001")->x, m);
  EXPECT_EQ(find("Team 1001")->font.size, 6);
  // Some row stands in the right block, level with the first row.
  const PrintedText* right = nullptr;
  // Texts are recorded in print order, so the first team name found at the right block's x is that
  // block's top row.
  for (const auto& p : rec->texts)
    if (p.x == offset + m && p.page == 1 && p.text.rfind("Team", 0) == 0) {
      right = &p;
      break;
    }
  ASSERT_NE(right, nullptr);
  EXPECT_EQ(right->y, find("Team 1001")->y);
  int dividers = 0;
  // The divider is a pair of upright lines ten units apart, at 7560 and 7570, drawn anew on each
  // page.
  for (const auto& l : rec->lines) dividers += l.x1 == l.x2 && (l.x1 == half || l.x1 == half + 10);
  EXPECT_EQ(dividers, 2 * rec->pageCount());
  EXPECT_EQ(count("Foot"), rec->pageCount());
  for (const auto& p : rec->texts) EXPECT_LT(p.y, LH) << p.text;
}

TEST_F(TournSched, LayoutChoiceAndCopies) {
  // The cases sit on both sides of the limits. A flighted round changes to the long layout from 55
  // debates on. An unflighted one is compressed from 61 on, and then only if the option is set.
  struct Case {
    int debates;
    bool flighted, compress;
    ScheduleLayout layout;
  } cases[] = {{54, true, true, ScheduleLayout::Flighted},
               {55, true, false, ScheduleLayout::FlightedLong},
               {60, false, true, ScheduleLayout::Standard},
               {61, false, true, ScheduleLayout::Compressed},
               {61, false, false, ScheduleLayout::Standard}};
  for (const auto& c : cases) {
    setDivision(1, 2, 0, 30, c.flighted ? 1 : 0);
    manyDebates(c.debates);
    // The lists are rebuilt before the layout is chosen, with the builder that fits the division;
    // lists left from the previous case would hold the wrong number of rows.
    if (c.flighted) BuildFlightedScheduleList(t, ScheduleArrange::Room);
    else BuildScheduleList(t, ScheduleArrange::Room);
    o.compress = c.compress;
    EXPECT_EQ(ChooseScheduleLayout(t, o), c.layout) << c.debates;
  }
  EXPECT_EQ(ScheduleCopies(""), 1);
  EXPECT_EQ(ScheduleCopies("0"), 1);
  EXPECT_EQ(ScheduleCopies("-3"), 1);
  EXPECT_EQ(ScheduleCopies("abc"), 1);
  // Fractions are rounded, and the result is held between 1 and 300. Text that is no number counts
  // as one copy.
  EXPECT_EQ(ScheduleCopies("2.6"), 3);
  EXPECT_EQ(ScheduleCopies("301"), 300);
}

TEST_F(TournSched, CopiesFormOneDocumentAndReadingCopiesTwoMore) {
  setFormat('1', 1, 3);
  BuildScheduleList(t, ScheduleArrange::Room);
  o.readingCopy = true;
  PrintTournamentSchedule(t, fresh(), o, 2);
  // Both copies of the schedule share the first document; the reading copies make up the other
  // two.
  EXPECT_EQ(rec->documents, 3);
  EXPECT_EQ(rec->documentsEnded, 3);
  int firstDocPages = 0;
  for (const auto& p : rec->pages) firstDocPages += p.document == 1;
  EXPECT_EQ(firstDocPages, 2);
  // The last page belongs to a reading copy, which the driver prints in landscape.
  EXPECT_EQ(rec->pages.back().setup.orientation, Orientation::Landscape);
  // The second copy's page carries its number.
  bool numbered = false;
  for (const auto& p : rec->texts) numbered = numbered || (p.document == 1 && p.page == 2 && p.text == "Page 2");
  EXPECT_TRUE(numbered);
}

TEST_F(TournSched, FlightedPagesPairFlightsAndPrintFlightC) {
  setDivision(1, 2, 0, 30, 1);
  team(20, "Cy");
  team(21, "Di");
  debate(6, 5, 6, 2, 8);
  debate(20, 21, 5, 3, 9);
  BuildFlightedScheduleList(t, ScheduleArrange::Room);
  o.startA = "8:00";
  o.startB = "10:00";
  o.flightC = true;
  o.message = "Foot";
  t.CurrentRound = 3;
  // Both layouts set flights A and B side by side and differ in the page: the long one is upright,
  // the short one landscape. The expected right column is therefore worked out from the width of
  // the page in use.
  for (bool longLayout : {false, true}) {
    PrintFlightedSchedule(t, fresh(), o, longLayout);
    printer->endDoc();
    const double w = longLayout ? kLetterW : LW;
    EXPECT_EQ(rec->pages[0].setup.orientation, longLayout ? Orientation::Portrait : Orientation::Landscape);
    EXPECT_NE(find("FLIGHT A: 8:00"), nullptr);
    EXPECT_NE(find("FLIGHT B: 10:00"), nullptr);
    const PrintedText* a = find("Zeta");
    const PrintedText* b = find("Delta");
    ASSERT_TRUE(a && b);
    // The first rows of the two flights share a line, although the debates have nothing else in
    // common.
    EXPECT_EQ(a->y, b->y);
    const double m = Rnd(0.05 * w), right = Rnd(Rnd(0.5 * w) - 0.8 * m);
    EXPECT_EQ(b->x, right + m);
    // Flight C debates are printed in both layouts, below the flights.
    const PrintedText* c = find("Cy");
    ASSERT_NE(c, nullptr) << longLayout;
    EXPECT_GT(c->y, a->y);
    EXPECT_EQ(find("FLIGHT C: 4:30 p.m."), nullptr);
    EXPECT_NE(find("Foot"), nullptr);
  }
  // The lists still hold the debates of round 3, since they are not built again. What changes is
  // the title of the flight C section, which was absent in round 3.
  t.CurrentRound = 1;
  // Round 1 titles the flight C section.
  PrintFlightedSchedule(t, fresh(), o, false);
  printer->endDoc();
  EXPECT_EQ(count("FLIGHT C: 4:30 p.m."), 2);
}

TEST_F(TournSched, LongFlightCSectionContinuesOnANewPage) {
  setDivision(1, 2, 0, 30, 1);
  // Of 100 debates the first 50 go to flight A and the rest to flight C.
  flightedDebates(100, 50, 1, 3);
  BuildFlightedScheduleList(t, ScheduleArrange::Team);
  ASSERT_EQ(t.SortList3.count, 50);
  o.flightC = true;
  PrintFlightedSchedule(t, fresh(), o, false);
  printer->endDoc();
  EXPECT_GT(rec->pageCount(), 1);
  for (const auto& p : rec->texts) EXPECT_LT(p.y, LH) << p.text;
  // Debates 51 to 100 have the first teams A101, A103 and so on up to A199. One hit for each shows
  // that the page break neither drops nor repeats a row.
  for (int n = 101; n <= 200; n += 2) EXPECT_EQ(count("A" + std::to_string(n)), 1) << n;
}

TEST_F(TournSched, EveryCopyKeepsTheFirstCopysLayout) {
  setDivision(1, 2, 0, 30, 1);
  // Flight A gets 10 debates and flight B 60, so the lists fall on different sides of the
  // 54-debate limit. The short layout is expected, and a copy that went by the longer list would
  // come out upright.
  flightedDebates(70, 10, 1, 2);
  BuildFlightedScheduleList(t, ScheduleArrange::Team);
  ASSERT_EQ(t.SortList1.count, 10);
  ASSERT_EQ(t.SortList2.count, 60);
  PrintTournamentSchedule(t, fresh(), o, 2);
  for (const auto& p : rec->pages) EXPECT_EQ(p.setup.orientation, Orientation::Landscape);
  // A139 is the first team of the seventieth debate, the last one made; it must be in both copies.
  EXPECT_EQ(count("A139"), 2);
}

TEST_F(TournSched, MessageLinesWrapAndLongWordsAreCut) {
  auto& p = fresh();
  p.setFontSize(8);
  const std::string longWord(400, 'W');
  PrintScheduleMessage(p, "one two three four five six seven\r\n\r\n" + longWord + "\r\nlast\r\nfifth", 1000, 3000);
  printer->endDoc();
  // The usable width is the distance between the two edges less 10, here 1990.
  const double wrap = 3000 - 1000 - 10;
  std::shared_ptr<PrintRecord> other;
  // A second printer with the same font size does the measuring, as the document of the first has
  // already been ended.
  auto measure = MakeRecordingPrinter(&other);
  measure->setFontSize(8);
  std::string words;
  int ws = 0;
  for (const auto& piece : rec->texts) {
    EXPECT_EQ(piece.x, 1000);
    EXPECT_LE(measure->textWidth(piece.text), wrap) << piece.text;
    for (char c : piece.text) ws += c == 'W';
    // Pieces without a W, apart from "last", come from the first line. Joined with blanks they
    // must give that line back, which shows that it breaks between words and that the blank line
    // prints no piece.
    if (piece.text.find('W') == std::string::npos && piece.text != "last")
      words += (words.empty() ? "" : " ") + piece.text;
  }
  EXPECT_GT(rec->texts.size(), 4u);
  EXPECT_EQ(words, "one two three four five six seven");
  // The long word has no blank to break at and is cut to fit, but all 400 letters are still
  // printed.
  EXPECT_EQ(ws, 400);
  EXPECT_EQ(rec->texts.back().text, "last");
  // Four lines are taken, the blank one included, so the fifth is left out.
  EXPECT_EQ(find("fifth"), nullptr);
}

TEST_F(TournSched, MessageFileReadsFourLinesJoined) {
  EXPECT_EQ(ReadScheduleMessage(t), "");
  putFile(t.dataPath("SchedBP.DAT"), "First line\r\n  second \r\n\r\nfourth\r\nfifth\r\n");
  // Lines are trimmed and joined with two blanks, and an empty line adds nothing. It still uses up
  // one of the four, so "fifth" is not read.
  EXPECT_EQ(ReadScheduleMessage(t), "First line  second  fourth");
  StoreScheduleMessage(t, "Bring\r\nballots");
  // Line breaks inside the message are stored as they are, and one more ends the file.
  EXPECT_EQ(fileBytes(t.dataPath("SchedBP.DAT")), "Bring\r\nballots\r\n");
  std::string many;
  for (int i = 0; i < 40; ++i) many += "line\r\n";
  putFile(t.dataPath("SchedBP.DAT"), many);
  EXPECT_EQ(ReadScheduleMessage(t), "line  line  line  line");
  std::filesystem::remove(t.dataPath("SchedBP.DAT"));
  EXPECT_EQ(ReadScheduleMessage(t), "");
}

TEST_F(TournSched, RoundNotesOfTeamsJudgesAndRooms) {
  // The speakers' names in the captions come from the team records on disk, so the test has to
  // write those as well as the tables.
  RecordFile teams(t.dataPath("TEAM.DAT"), 100);
  teams.write(1, Left("Zeta", 32) + Left("Ann", 24) + Left("Bo", 24));
  teams.write(2, Left("Beta", 32) + Left("Cy", 24));
  // The first eight characters of a note mark rounds 1 to 8, and the text follows directly. A 1 in
  // the third place makes it a note for round 3.
  t.TeamNotes[1] =
      "00100000"
      "needs a ground floor";
  t.TeamNotes[2] =
      "00100000"
      "late";
  t.JudgeNotes[7] =
      "00100000"
      "leaves early";
  // School 401 has its name at index 1. A judge with a known school gets it in brackets; Adams,
  // who has none, is printed without.
  t.JudgeSchool[7] = 401;
  t.SchoolName[1] = "Lincoln";
  t.JudgeNotes[8] =
      "00100000"
      "no car";
  t.RoomNotes[5] =
      "00100000"
      "locked";
  // This mark is for round 2, so the note must stay out of the captions below.
  t.RoomNotes[6] =
      "01000000"
      "not this round";
  const auto notes = RoundNoteCaptions(t, 3);
  EXPECT_EQ(notes, (std::vector<std::string>{"Zeta (Ann/Bo) -- needs a ground floor", "Beta (Cy) -- late",
                                             "Moss (Lincoln) -- leaves early", "Adams -- no car", "Hall -- locked"}));
  // Round 9 has no column of its own: the note text never marks it.
  t.RoomNotes[5] =
      "00000000"
      "1 in the text";
  EXPECT_TRUE(RoundNoteCaptions(t, 9).empty());
  // Ten more teams bring the notes for round 3 to fourteen: twelve teams and two judges. The
  // captions stop at eight.
  for (int n = 1; n <= 10; ++n) {
    team(n + 30, "T" + std::to_string(n));
    t.TeamNotes[n + 30] =
        "00100000"
        "x";
  }
  EXPECT_EQ(RoundNoteCaptions(t, 3).size(), 8u);
}

TEST_F(TournSched, OnePageOfEachLayoutAsPdf) {
  if (!HavePdfToText()) GTEST_SKIP() << "pdftotext is not installed";
  struct Case {
    const char* name;
    int debates;
    bool flighted;
    std::vector<std::string> words;
  } cases[] = {
      {"standard", 3, false, {"AFFIRMATIVE", "Team 1001", "Room 1", "Judge 1001", "Bring your ballots"}},
      {"compressed", 70, false, {"AFFIRMATIVE", "Team 1139", "Bring your ballots"}},
      {"flighted", 3, true, {"FLIGHT A: ASAP", "Team 1001", "Bring your ballots"}},
  };
  o.message = "Bring your ballots";
  for (const auto& c : cases) {
    setDivision(1, 2, 0, 30, c.flighted ? 1 : 0);
    manyDebates(c.debates);
    if (c.flighted) BuildFlightedScheduleList(t, ScheduleArrange::Team);
    else BuildScheduleList(t, ScheduleArrange::Team);
    const std::string pdf = folder.file(std::string(c.name) + ".pdf");
    {
      // The printer lives in a block of its own, so it is gone before the PDF is read back. Its
      // failure flag has to be checked inside the block.
      auto p = MakePdfPrinter(pdf);
      PrintTournamentSchedule(t, *p, o, 1);
      EXPECT_FALSE(p->failed());
    }
    const std::string text = PdfText(pdf);
    for (const auto& w : c.words) EXPECT_NE(text.find(w), std::string::npos) << c.name << ": " << w << "\n" << text;
  }
}

}  // namespace
}  // namespace kalv::test
