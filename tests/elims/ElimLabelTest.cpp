// The label list of an elimination level and its label sheet, with what
// the ballot-label screen gathers: speaker lines, label offsets and the
// standard instruction sentence.

#include "ElimBallotFixture.h"
#include "data/RecordFile.h"
#include "data/Settings.h"
#include "printouts/RoundLabels.h"

namespace kalv::elims {

namespace {

// Shared setup for the tests below, which fill the in-memory tables, build the label list with
// build() and then check either its sort keys or the text recorded by a test printer.
struct ElimLabels : test::ElimBallotFixture {
  // Quarterfinals: four debates of three judges; judge 5 sits twice.
  void quarters() {
    for (int i = 1; i <= 8; ++i) addTeam(i, "Team " + std::to_string(i));
    // The blank first entry makes the array index equal the judge number. The names run
    // alphabetically by number while the panels below are seated out of order, so a list left
    // unsorted would fail the key checks.
    const char* names[] = {"",          "Adams, Ann", "Baker, Bo", "Cole, Cy",   "Diaz, Di",  "Evans, Ed",
                           "Ford, Flo", "Gray, Gus",  "Hale, Hal", "Irwin, Ivy", "Jones, Jo", "Kent, Kim"};
    for (int j = 1; j <= 11; ++j) judge(j, names[j]);
    debate(3, 1, 1, 8, {3, 1, 2}, 1);
    debate(3, 2, 4, 5, {6, 5, 4});
    debate(3, 3, 3, 6, {9, 7, 8});
    debate(3, 4, 2, 7, {11, 10, 5});
  }
};

TEST_F(ElimLabels, ListByPanelOrByJudge) {
  quarters();
  ASSERT_EQ(build(3), 12);
  std::vector<std::string> k = keys();
  // A key is 23 characters: a three-wide debate number, one character for the flight (blank here),
  // the name padded to 16, and the debate number again in three.
  EXPECT_EQ(k[0], "  1 " + Left("Adams, Ann", 16) + "  1");
  EXPECT_EQ(k[1], "  1 " + Left("Baker, Bo", 16) + "  1");
  EXPECT_EQ(k[2], "  1 " + Left("Cole, Cy", 16) + "  1");
  EXPECT_EQ(k[3], "  2 " + Left("Diaz, Di", 16) + "  2");
  EXPECT_EQ(k[11].substr(0, 3), "  4");
  // The entries as built, not sorted: debate 1 seat 1 first.
  EXPECT_EQ(src.labelJudge[1], 3);
  EXPECT_EQ(src.labelName[1], "Cole, Cy        ");

  ASSERT_EQ(build(3, true), 12);
  k = keys();
  const std::vector<std::string> names = {"Adams", "Baker", "Cole", "Diaz",  "Evans", "Evans",
                                          "Ford",  "Gray",  "Hale", "Irwin", "Jones", "Kent"};
  // In judge order the name still starts at offset 4, so only that part is compared. Evans appears
  // twice because judge 5 sits in debates 2 and 4.
  for (std::size_t i = 0; i < names.size(); ++i) EXPECT_EQ(k[i].substr(4, names[i].size()), names[i]) << i;
  // A judge in two debates: the lower debate first.
  EXPECT_EQ(ElimLabelDebate(k[4]), 2);
  EXPECT_EQ(ElimLabelDebate(k[5]), 4);
  EXPECT_EQ(k[4].size(), 23u);
}

TEST_F(ElimLabels, DebatesWithoutTwoTeamsAndEmptySeatsGiveNoEntries) {
  quarters();
  // Starting from 12 entries, debate 2 loses all three for want of a second team, and debates 1
  // and 3 lose one seat each, which leaves 7.
  pair(3, 2, 4, 0);
  t.ElimJudge(3, 1, 1, 2) = 0;
  t.ElimJudge(3, 1, 3, 3) = 401;  // no judge number
  EXPECT_EQ(build(3), 7);
  // With no current division the build returns 0 even though the tables are still filled.
  t.CurrentDivision = 0;
  EXPECT_EQ(elims::BuildElimLabelList(t, false, src), 0);
}

TEST_F(ElimLabels, FlightedDivisionPutsFlightALabelsFirst) {
  quarters();
  flighted();
  // Debates 1 and 3 go to the second flight, and 2 and 4 keep their default, which counts as A.
  // With three judges each, that gives six A keys followed by six B keys, even in judge order.
  t.ElimFlight(3, 1, 1) = 2;
  t.ElimFlight(3, 1, 3) = 2;
  build(3, true);
  const std::vector<std::string> k = keys();
  for (int i = 0; i < 6; ++i) EXPECT_EQ(k[static_cast<std::size_t>(i)][3], 'A') << i;
  for (int i = 6; i < 12; ++i) EXPECT_EQ(k[static_cast<std::size_t>(i)][3], 'B') << i;
  EXPECT_EQ(ElimStartLine(t, 1, "9:00", "10:30"), "Flight B: Start 10:30");
  EXPECT_EQ(ElimStartLine(t, 2, "9:00", "10:30"), "Flight A: Start 9:00");
}

TEST_F(ElimLabels, SheetDrawsFourLinesALabel) {
  quarters();
  StoreTournLine(t, 4, "");
  t.RoomName[1] = "Hall 101";
  // Side flag 2 reverses the printed order, so debate 4, stored as teams 2 and 7, must read "Team
  // 7 vs Team 2".
  t.ElimSideFlag(3, 1, 4) = 2;
  judge(3, "Cole, Cy Longername Extra");
  build(3);
  ElimLabelPrint o;
  // The padding is deliberate: the exact match on the room line below shows that the start time is
  // trimmed.
  o.startA = " 9:00 ";
  o.lastPage = "1";
  EXPECT_EQ(PrintElimLabels(t, *printer, o), 12);
  const std::vector<PrintedText> p1 = page(1);
  // The first label: teams in side order, room and start, the tournament
  // name for a blank division; a judge's name is cut to 16.
  EXPECT_EQ(p1[0].text, "Adams, Ann");
  // Each label draws four texts, so index 8 is the first line of the third label.
  EXPECT_EQ(p1[8].text, "Cole, Cy Longern");
  EXPECT_EQ(p1[0].font.size, 24);
  EXPECT_TRUE(p1[0].font.bold);
  EXPECT_EQ(p1[1].text, "Team 1 vs Team 8");
  EXPECT_EQ(p1[1].font.size, 9);
  EXPECT_EQ(p1[2].text, "Room: Hall 101     Start: 9:00");
  EXPECT_EQ(p1[3].text, "Spring Classic -- Quarterfinal Round");
  EXPECT_NE(onPage(1, "Team 7 vs Team 2"), nullptr);
  // Only debate 1 was given a room, so the other labels fall back to this wording.
  EXPECT_NE(onPage(1, "Room: Check with Tab Room     Start: 9:00"), nullptr);
  // Column 1 rows 1-10, then column 2 from the top.
  const LabelGrid grid = LabelSheetGrid(*printer, 5, 5);
  EXPECT_DOUBLE_EQ(p1[0].x, grid.cols[0]);
  EXPECT_DOUBLE_EQ(p1[0].y, grid.top);
  EXPECT_DOUBLE_EQ(p1[4].y, grid.top + grid.pitch);
  ASSERT_EQ(p1.size(), 48u);
  // Ten labels of four texts fill the first column, so the eleventh begins at index 40.
  const PrintedText* eleventh = &p1[10 * 4];
  EXPECT_DOUBLE_EQ(eleventh->x, grid.cols[1]);
  EXPECT_DOUBLE_EQ(eleventh->y, grid.top);
}

TEST_F(ElimLabels, PageRangeIsClampedToTheList) {
  // 31 entries: two pages; the 31st label starts page 2 at the top left.
  for (int i = 1; i <= 8; ++i) addTeam(i, "Team " + std::to_string(i));
  for (int j = 1; j <= 40; ++j)
    judge(j, "Judge " + std::string(1, static_cast<char>('A' + (j - 1) / 10)) + std::to_string(j % 10));
  int seatJudge = 1;
  for (int d = 1; d <= 4; ++d) {
    std::vector<int> panel;
    // Three panels of eight and one of seven make 31 entries, one more than the 30 that fit on a
    // page.
    for (int s = 0; s < (d == 4 ? 7 : 8); ++s) panel.push_back(seatJudge++);
    debate(3, d, 2 * d - 1, 2 * d, panel);
  }
  ASSERT_EQ(build(3), 31);
  EXPECT_EQ(ElimLabelPageCount(31), 2);
  // Page 1 holds 30 labels and page 2 holds one. "3" to "1" gives one label because the first page
  // is pulled down to 2 and the last cannot fall below it. Text that is not a number acts as page
  // 1, and a value too large for a 32-bit int still ends at the last page.
  struct Case {
    const char *from, *to;
    int labels, pages;
  } cases[] = {{"1", "2", 31, 2}, {"2", "2", 1, 1}, {"0", "99", 31, 2},
               {"3", "1", 1, 1},  {"x", "", 30, 1}, {"-5", "40000000000", 31, 2}};
  for (const Case& c : cases) {
    std::shared_ptr<PrintRecord> r;
    auto p = MakeRecordingPrinter(&r);
    ElimLabelPrint o;
    o.firstPage = c.from;
    o.lastPage = c.to;
    EXPECT_EQ(PrintElimLabels(t, *p, o), c.labels) << c.from << "-" << c.to;
    p->endDoc();
    EXPECT_EQ(r->pageCount(), c.pages) << c.from << "-" << c.to;
  }
  std::shared_ptr<PrintRecord> r;
  auto p = MakeRecordingPrinter(&r);
  ElimLabelPrint o;
  o.firstPage = "2";
  o.lastPage = "2";
  PrintElimLabels(t, *p, o);
  const LabelGrid grid = LabelSheetGrid(*p, 5, 5);
  // List page 2 is the first sheet actually printed, so it is recorded as page 1.
  const std::vector<PrintedText> p1 = r->onPage(1);
  ASSERT_EQ(p1.size(), 4u);
  EXPECT_DOUBLE_EQ(p1[0].x, grid.cols[0]);
  EXPECT_DOUBLE_EQ(p1[0].y, grid.top);
}

TEST_F(ElimLabels, AnEmptyListPrintsNothing) {
  build(3);
  EXPECT_EQ(PrintElimLabels(t, *printer, {}), 0);
  printer->endDoc();
  EXPECT_EQ(record->texts.size(), 0u);
}

TEST_F(ElimLabels, SpeakerLinesTakeTheirThreeForms) {
  addTeam(1, "Alpha AB");
  addTeam(2, "Beta CD");
  addTeam(3, "Gamma EF");
  speakers(1, "Ann Lee", "");
  speakers(2, "Bo Park", "Cy Ray");
  speakers(3, "Di Ng", "Ed Fox");
  // The third speaker is stored while the division setting is still 2, so the first pass must
  // leave the name out. Raising the setting to 3 brings it in and changes the separator to
  // slashes.
  t.Speaker3Name[3] = "Flo Wu";
  t.DivisionSettings(1, 3) = 2;
  LoadElimSpeakerLines(t, src);
  EXPECT_EQ(t.SortList6[1], " (Ann Lee) ");
  EXPECT_EQ(t.SortList6[2], " (Bo Park & Cy Ray) ");
  EXPECT_EQ(t.SortList6[3], " (Di Ng & Ed Fox) ");
  // Team 4 was never added, and its line is still written, with empty brackets.
  EXPECT_EQ(t.SortList6[4], " () ");
  EXPECT_EQ(Trim(src.speakers[2][1]), "Cy Ray");
  t.DivisionSettings(1, 3) = 3;
  LoadElimSpeakerLines(t, src);
  EXPECT_EQ(t.SortList6[3], " (Di Ng/Ed Fox/Flo Wu) ");
}

TEST_F(ElimLabels, OffsetsReadAndKeepThePacketColumns) {
  // The line holds two numbers, each two columns wide. Both zero or blank gives the default of 5
  // and 5, but a single zero is kept, as " 0 7" shows.
  struct Case {
    const char* line;
    int vertical, horizontal;
  } cases[] = {{"", 5, 5}, {" 0 0", 5, 5}, {" 0 7", 0, 7}, {"10 3", 10, 3}};
  for (const Case& c : cases) {
    StoreTournLine(t, 36, c.line);
    const LabelPosition o = ReadLabelPosition(t);
    EXPECT_EQ(o.vertical, c.vertical) << c.line;
    EXPECT_EQ(o.horizontal, c.horizontal) << c.line;
  }
  StoreTournLine(t, 36, " 1 2 4 6XXXXXXX");
  SaveLabelPosition(t, {3, 10});
  // Saving 3 and 10 replaces only the first four columns. The next four, " 4 6", survive, and
  // everything after column 8 is blanked to a width of 40.
  EXPECT_EQ(t.TournLines[36], Left(" 310 4 6", 40));
  // The save must reach the file as well as the line in memory.
  EXPECT_EQ(openData(t, kTournFile).read(36), Left(" 310 4 6", 40));
}

TEST_F(ElimLabels, StandardInstructionFollowsFormatAndPersons) {
  struct Case {
    char format;
    char persons;
    const char* start;
  } cases[] = {
      {'1', '1',
       "Once sides have been determined, please insert the name of the affirmative contestant on the "
       "AFFIRMATIVE line"},
      {'1', '2', "Once sides have been determined, please insert the name of the affirmative team on the AFFIRMATIVE"},
      {'6', '1',
       "Once sides have been determined, please insert the name of the proposition contestant on the "
       "PROPOSITION line and the opposition contestant on the OPPOSITION line."},
      {'K', ' ', "Once sides have been determined, please insert the name of the proposition team on the PROPOSITION"},
  };
  for (const Case& c : cases) {
    setFormat(c.format);
    // Padding to 40 first guarantees that index 6 exists before it is overwritten.
    std::string line9 = Left(t.TournLines[9], 40);
    line9[6] = c.persons;
    t.TournLines[9] = line9;
    const std::string s = StandardElimInstruction(t);
    // Only the opening of the sentence is compared. A persons value of '1' gives "contestant",
    // while '2' or a blank gives "team".
    EXPECT_EQ(s.substr(0, std::string(c.start).size()), c.start) << c.format << c.persons;
  }
}

}  // namespace
}  // namespace kalv::elims
