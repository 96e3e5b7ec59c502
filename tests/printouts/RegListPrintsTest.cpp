// The registration lists: schools, contestants and the district file,
// judges and the judge grid, rooms and the room grid.

#include <QDateTime>

#include "RegFixture.h"
#include "data/PageHeaders.h"
#include "printouts/RegListPrints.h"
#include "printouts/RegPrintShared.h"

namespace kalv::test {

namespace {

// Each test fills the tables through the fixture's setters, runs a list or grid function and then
// checks what came out. Printed pages are read back from a record of texts with their page,
// position and font, and text copies as the exact bytes of the file in the data folder. A document
// has to be ended with endDoc, or end() for the fixture's own printer, before its record is read.
// Tests that need several runs make a fresh recording printer for each, so that a text from one
// run cannot satisfy the check of the next.
struct RegLists : RegFixture {
  // The grids print date and time in their header, so they get a fixed moment. Its one-digit
  // month, hour, minute and second show the padding with zeros: 03-15-2014 and 09:05:07.
  QDateTime now{QDate(2014, 3, 15), QTime(9, 5, 7)};
};

// Six schools are stored but five are listed, because the name "0" marks a slot that is not in
// use. In the file each name fills 24 places, then come a blank, the region and another blank.
TEST_F(RegLists, SchoolListNumbersAndRegionsWritesTheCodeFile) {
  school(412, "Westfield", 3);
  school(405, "Adams");
  school(431, "Adams", 12);
  school(430, "adams", 1);
  school(420, "0", 2);
  // This name fills all 24 places of the field, so only the single blank stands between it and its
  // region in the file.
  school(440, "Exactly twenty-four char", 5);
  PrintSchoolList(t, p, kTabRoomLayout);
  end();
  EXPECT_TRUE(has("Schools in Attendance (5)"));
  // Character-code order: capitals first, equal names by number.
  const char* expected[] = {"405  0 Adams", "431  12 Adams", "440  5 Exactly twenty-four char", "412  3 Westfield",
                            "430  1 adams"};
  // Each line is compared with the next one. As order() gives -1 for a missing text, a later line
  // that was not printed also fails here.
  for (int i = 0; i + 1 < 5; ++i) EXPECT_LT(order(expected[i]), order(expected[i + 1])) << expected[i];
  EXPECT_EQ(order("0"), -1);
  EXPECT_EQ(fileText("TextSchools"),
            "Adams                    0 \r\nAdams                    12 \r\n"
            "Exactly twenty-four char 5 \r\nWestfield                3 \r\n"
            "adams                    1 \r\n");
  // The run leaves CurrentSchool at the last school of the sorted list, here 430, and not at the
  // highest number, 440.
  EXPECT_EQ(t.CurrentSchool, 430);
}

// The packet layout prints bare names and a title without a count, and it must not touch the text
// copy.
TEST_F(RegLists, PacketLayoutLeavesTheCodeFileAsItIs) {
  // The file is filled beforehand with a line the list would not produce, so any rewrite would
  // show.
  writeFileBytes(t.dataPath("TextSchools"), "AB Able School\r\n");
  school(401, "Able");
  PrintSchoolList(t, p, kPacketLayout);
  end();
  EXPECT_TRUE(has("Schools in Attendance"));
  EXPECT_TRUE(has("Able"));
  EXPECT_EQ(fileText("TextSchools"), "AB Able School\r\n");
}

// With no schools the run still prints one page with a count of 0, and the old text copy is
// emptied instead of being left with stale names.
TEST_F(RegLists, NoSchoolsPrintsTheHeaderPageAndEmptiesTheFile) {
  writeFileBytes(t.dataPath("TextSchools"), "old\r\n");
  PrintSchoolList(t, p, kTabRoomLayout);
  end();
  EXPECT_EQ(pages(), 1);
  EXPECT_TRUE(has("Schools in Attendance (0)"));
  EXPECT_EQ(fileText("TextSchools"), "");
}

// The cases sit on both sides of each limit: 49 names still get 18 points, 50 drop to 14, and 70
// drop to 12 and gain a third column.
TEST_F(RegLists, NameListSizeAndColumnsFollowTheCount) {
  struct Case {
    int n;
    double size;
    int columns;
  } cases[] = {{0, 18, 2}, {49, 18, 2}, {50, 14, 2}, {69, 14, 2}, {70, 12, 3}, {400, 12, 3}};
  for (const auto& c : cases) {
    EXPECT_EQ(NameListLayoutFor(c.n).size, c.size) << c.n;
    EXPECT_EQ(NameListLayoutFor(c.n).columns, c.columns) << c.n;
  }
  const double W = p.width();
  // The left margin counts twice, once as it is and once inside the rounded column offset. For a
  // width of 1000 the first column starts at 30 + 30 = 60 and the third at 30 + 697 = 727.
  const std::vector<double> xs = NameColumnXs(W, 3);
  EXPECT_DOUBLE_EQ(xs[0], 0.03 * W + std::nearbyint(0.03 * W));
  EXPECT_DOUBLE_EQ(xs[2], 0.03 * W + std::nearbyint(0.03 * W + 2 * W / 3));
}

// More rooms than a page holds: every room once, the columns fill in turn,
// the next page repeats the title and carries its number.
TEST_F(RegLists, RoomNamesFlowOverColumnsAndPages) {
  // The names are padded to three digits, so name order and number order agree. 250 rooms are well
  // past 70, which gives 12 points and three columns.
  for (int r = 1; r <= 250; ++r) room(r, "Room " + std::string(r < 10 ? "00" : r < 100 ? "0" : "") + std::to_string(r));
  PrintRoomNames(t, p);
  end();
  ASSERT_GE(pages(), 2);
  const double W = p.width();
  const std::vector<double> xs = NameColumnXs(W, 3);
  for (int r = 1; r <= 250; ++r) {
    std::string name = "Room " + std::string(r < 10 ? "00" : r < 100 ? "0" : "") + std::to_string(r);
    const std::string line = R3(r) + " " + name;
    ASSERT_EQ(count(line), 1) << line;
    const PrintedText* x = find(line);
    EXPECT_EQ(x->font.size, 12);
    // Exact comparison of the positions works because the expected values come from the same
    // function the layout uses.
    EXPECT_TRUE(x->x == xs[0] || x->x == xs[1] || x->x == xs[2]);
    // An entry may start no lower than 94 percent of the page height, which keeps the bottom edge
    // free.
    EXPECT_LE(x->y + 0.06 * p.height(), p.height());
  }
  for (int page = 1; page <= pages(); ++page) {
    auto on = texts(page);
    EXPECT_NE(std::find(on.begin(), on.end(), "Rooms Entered (250)"), on.end());
    // More than four texts on the page means that it holds room lines besides its header.
    EXPECT_GT(on.size(), 4u) << "page " << page << " holds entries";
  }
  auto second = texts(2);
  EXPECT_NE(std::find(second.begin(), second.end(), "Page 2"), second.end());
  // The third column of page 1 is used before page 2 starts.
  bool thirdColumn = false;
  for (const auto& x : rec->texts) thirdColumn |= x.page == 1 && x.x == xs[2];
  EXPECT_TRUE(thirdColumn);
}

// The header options live in shared state, so an earlier printout's values could leak into this
// one. The test presets them and expects the room list to keep its plain header.
TEST_F(RegLists, EachRunSetsItsOwnPageHeaderOptions) {
  t.ScratchTexts[14] = "24";
  t.ScratchTexts[16] = "121";
  t.ListCursor = kSmallHeaderCode;
  t.TournLines[4] = "Open";
  t.CurrentDivision = 1;
  for (int r = 1; r <= 200; ++r) room(r, "R" + std::to_string(r));
  PrintRoomNames(t, p);
  end();
  // The fixture stores the tournament name with two leading blanks, and the header prints it
  // without them.
  EXPECT_TRUE(has("Spring Classic"));
  // Division 1 is current and is named Open, yet the room list must not add the division to its
  // title.
  EXPECT_FALSE(has("Spring Classic -- Open"));
  EXPECT_EQ(find("Spring Classic")->font.size, 24);
  EXPECT_TRUE(has("Page 2"));
}

// The title depends on three things: the division is named only when there is more than one, its
// own name follows a colon only when it has one, and the tab room layout adds the count.
TEST_F(RegLists, ContestantListTitles) {
  struct Case {
    int divisions;
    int division;
    int layout;
    std::string name2;
    const char* title;
  } cases[] = {
      {1, 1, kPacketLayout, "", "Contestants Entered"},
      {2, 2, kPacketLayout, "Novice", "Contestants Entered in Division Two: Novice"},
      {2, 2, kPacketLayout, "", "Contestants Entered in Division Two"},
      {4, 0, kTabRoomLayout, "", "Contestants Entered in All Divisions (1)"},
  };
  for (const auto& c : cases) {
    divisions(c.divisions);
    t.TournLines[5] = c.name2;
    // The same team number is filled again in each case, so the count stays at 1. Division 0 means
    // all divisions, and the team then goes into division 1.
    team(1, "Alpha", 0, c.division == 0 ? 1 : c.division);
    std::shared_ptr<PrintRecord> r;
    auto printer = MakeRecordingPrinter(&r);
    PrintContestantList(t, *printer, {c.division, c.layout, false});
    printer->endDoc();
    EXPECT_NE(r->find(c.title), nullptr) << c.title;
  }
}

// Of six teams three are listed: number 6 is stopped, number 8 has the name "0" and number 9 is in
// the other division. The printout goes by name, while the text copy goes by team number, with
// blanks where a speaker is missing.
TEST_F(RegLists, ContestantListLinesAndTextCopy) {
  team(7, "Alpha", 0, 1, "Lee", "Kim");
  team(3, "Beta", 0, 1, "Solo");
  team(5, "Gamma", 0, 1);
  team(6, "Dropped", 0, 1, "X");
  t.StopScheduling[6] = 1;
  team(8, "0", 0, 1, "Y");
  team(9, "Other", 0, 2, "Z");
  divisions(2);
  PrintContestantList(t, p, {1, kTabRoomLayout, false});
  end();
  EXPECT_TRUE(has("Contestants Entered in Division One (3)"));
  EXPECT_LT(order("  7 Alpha (Lee & Kim)"), order("  3 Beta (Solo)"));
  EXPECT_LT(order("  3 Beta (Solo)"), order("  5 Gamma"));
  // A short list stands in one column that starts a fifth of the way across the page.
  EXPECT_EQ(find("  7 Alpha (Lee & Kim)")->x, std::nearbyint(0.2 * p.width()));
  EXPECT_EQ(find("  7 Alpha (Lee & Kim)")->font.size, 12);
  EXPECT_FALSE(has("  6 Dropped (X)"));
  EXPECT_FALSE(has("  9 Other (Z)"));
  // Team-number order, stored names, speakers padded to 25.
  EXPECT_EQ(fileText("TextContestants"), Left("Beta", 24) + "  " + Left("Solo", 25) + Spaces(25) + "\r\n" +
                                             Left("Gamma", 24) + "  " + Spaces(50) + "\r\n" + Left("Alpha", 24) + "  " +
                                             Left("Lee", 25) + Left("Kim", 25) + "\r\n");
}

TEST_F(RegLists, ThirdSpeakersByStyle) {
  team(1, "Alpha", 0, 1, "Lee", "Kim");
  t.Speaker3Name[1] = "Park";
  // Two-speaker style: the third only with three persons in division 1.
  PrintContestantList(t, p, {1, kPacketLayout, false});
  end();
  EXPECT_TRUE(has("Alpha (Lee & Kim)"));
  StoreTournLine(t, 9, "      3");
  {
    std::shared_ptr<PrintRecord> r;
    auto printer = MakeRecordingPrinter(&r);
    PrintContestantList(t, *printer, {1, kPacketLayout, false});
    printer->endDoc();
    EXPECT_NE(r->find("Alpha (Lee/Kim/Park)"), nullptr);
  }
  setFormat('P', 1, 1);
  StoreTournLine(t, 9, "      2");
  {
    std::shared_ptr<PrintRecord> r;
    auto printer = MakeRecordingPrinter(&r);
    PrintContestantList(t, *printer, {1, kPacketLayout, false});
    printer->endDoc();
    ASSERT_NE(r->find("Alpha (Lee / Kim / Park)"), nullptr);
    EXPECT_EQ(r->find("Alpha (Lee / Kim / Park)")->font.size, 10);
  }
}

// 41 teams are enough to move the list from the single indented column at 12 points to 10 points
// at the left edge of the page.
TEST_F(RegLists, LongContestantListUsesTwoColumnsAndNewPages) {
  for (int n = 1; n <= 41; ++n) team(n, "Team " + std::string(n < 10 ? "0" : "") + std::to_string(n));
  PrintContestantList(t, p, {1, kPacketLayout, false});
  end();
  const PrintedText* first = find("Team 01");
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->font.size, 10);
  EXPECT_DOUBLE_EQ(first->x, std::nearbyint(0.01 * p.width()) + 0.01 * p.width());
}

// This function takes no printer and only writes the file. Each line starts with the region of the
// team's school, left-aligned in three places, or three blanks for a team without a school.
TEST_F(RegLists, DistrictTeamFileLeadsWithTheRegion) {
  school(401, "North", 3);
  school(402, "South", 12);
  team(1, "Alpha", 401, 1, "Lee", "Kim");
  team(2, "Beta", 0, 1, "Ode");
  team(3, "Gamma", 402, 1);
  setFormat('P', 1, 1);
  t.Speaker3Name[1] = "Park";  // two-speaker style, division 1 of two persons: no third
  WriteDistrictTeamFile(t, {0, kPacketLayout, false});
  // The lines are sorted as text, so a blank region comes first and 12 comes before 3.
  EXPECT_EQ(fileText("TextContestants"), "   Beta (Ode)\r\n12 Gamma\r\n3  Alpha (Lee & Kim)\r\n");
  // With the last option set, the region no longer decides the order. The second run replaces the
  // file and does not add to it.
  WriteDistrictTeamFile(t, {0, kPacketLayout, true});
  EXPECT_EQ(fileText("TextContestants"), "3  Alpha (Lee & Kim)\r\n   Beta (Ode)\r\n12 Gamma\r\n");
}

// Judge 123 raises MaxJudge to 123, but unnamed slots and the name "0" must not be counted, which
// leaves three. The list goes by name, so number 123 comes before number 7.
TEST_F(RegLists, JudgeNamesAndColumns) {
  judge(7, "Moss, Ann");
  judge(123, "Abel, Bo");
  judge(9, "0");
  judge(10, "Zed, Al");
  t.JudgeColumn[7] = 1;
  t.JudgeColumn[123] = 2;
  // Only columns one and two are printed, so a judge put in column 3 appears in neither.
  t.JudgeColumn[10] = 3;
  PrintJudgeNames(t, p);
  end();
  EXPECT_TRUE(has("Judges Entered (3)"));
  EXPECT_LT(order("123 Abel, Bo"), order("  7 Moss, Ann"));
  EXPECT_EQ(find("  7 Moss, Ann")->font.size, 18);

  std::shared_ptr<PrintRecord> r;
  auto printer = MakeRecordingPrinter(&r);
  PrintJudgeColumns(t, *printer);
  printer->endDoc();
  ASSERT_NE(r->find("Column One  (1)          Column Two  (1)"), nullptr);
  ASSERT_NE(r->find("Abel, Bo"), nullptr);
  EXPECT_DOUBLE_EQ(r->find("Abel, Bo")->x, 0.55 * printer->width());
  EXPECT_DOUBLE_EQ(r->find("Moss, Ann")->x, 0.003 * printer->width());
  // Both groups start on the same row, each at its own left edge.
  EXPECT_EQ(r->find("Moss, Ann")->y, r->find("Abel, Bo")->y);
  EXPECT_EQ(r->find("Zed, Al"), nullptr);
}

// A group longer than its three sub-columns goes on over a new page.
TEST_F(RegLists, JudgeColumnGroupLongerThanAPageContinues) {
  for (int j = 1; j <= 300; ++j) {
    judge(j, "J" + std::to_string(1000 + j));
    t.JudgeColumn[j] = 1;
  }
  PrintJudgeColumns(t, p);
  end();
  EXPECT_GE(pages(), 2);
  // Every judge must be found, so none is lost where the group breaks to the next page, and none
  // may run into the bottom margin.
  for (int j = 1; j <= 300; ++j) {
    const PrintedText* x = find("J" + std::to_string(1000 + j));
    ASSERT_NE(x, nullptr);
    EXPECT_LE(x->y + 0.06 * p.height(), p.height());
  }
}

TEST_F(RegLists, JudgeGridCellsAndTextCopy) {
  divisions(4);
  school(401, "Central High");
  judge(1, "Moss, Ann", 401);
  t.JudgeRating[1] = 10;
  t.JudgeRegion[1] = 12;
  t.JudgeColumn[1] = 2;
  t.PrelimAvailability(1, 2) = 1;
  t.DivisionEligibility(1, 1) = 1;
  t.DivisionEligibility(1, 3) = 1;
  t.JudgeCommitment(1, 1) = 6;
  t.JudgeCommitment(1, 2) = 4;
  t.JudgeStop[1] = 1;
  judge(2, "Bee, Cy");
  t.JudgeRating[2] = 5;
  t.JudgeHired[2] = 1;
  for (int d = 1; d <= 4; ++d) t.DivisionEligibility(2, d) = 1;
  // Judge 1 on two ballots of round 2 and one of round 9: two rounds judged.
  for (int n = 1; n <= 4; ++n) team(n, "Team " + std::to_string(n));
  // With two judges to a pairing, judge 1 can hold both ballots of round 2. Counting ballots would
  // give 3 where the grid must show 2 rounds.
  t.PrelimJudges = 2;
  pair(2, 1, 2);
  t.BallotJudge(1, 2, 1) = 1;
  t.BallotJudge(1, 2, 2) = 1;
  pair(9, 3, 4);
  t.BallotJudge(3, 9, 1) = 1;
  PrintJudgeGrid(t, p, now);
  end();
  EXPECT_TRUE(has("Date: 03-15-2014     Time: 09:05:07"));
  // The cells printed on a label's row, blank cells left out.
  auto row = [&](const std::string& label) {
    std::vector<std::string> cells;
    const PrintedText* l = find(label);
    EXPECT_NE(l, nullptr) << label;
    if (!l) return cells;
    // Cells are told by position: on the label's page, to its right, and less than 200 units below
    // its top. They are collected in the order printed.
    for (const auto& x : rec->texts)
      if (x.page == l->page && x.y > l->y && x.y < l->y + 200 && x.x > l->x) cells.push_back(x.text);
    return cells;
  };
  // Judge 1 may hear divisions 1 and 3, which are listed one by one, while judge 2 is eligible in
  // all four and gets ALL.
  EXPECT_EQ(row("1 Moss, Ann (Central High)"),
            (std::vector<std::string>{"K", "2", "2", "A", "1 3 ", "N", "4", "Y", "0", "2"}));
  EXPECT_EQ(row("2 Bee, Cy"), (std::vector<std::string>{"0", "ALL", "Y", "0", "0"}));
  EXPECT_EQ(find("1 3 ")->font.size, 6);
  // The copy goes by name. The judge's name takes 17 places and the school 24, and a judge without
  // a school has a line that ends after the name.
  EXPECT_EQ(fileText("TextJudges"),
            Left("Bee, Cy", 17) + "\r\n" + Left("Moss, Ann", 17) + Left("Central High", 24) + "\r\n");
}

// The full label has 46 characters. The cut keeps the 21 up to the opening parenthesis and 17 of
// the school's letters, and then closes the parenthesis, so the printed label has 39.
TEST_F(RegLists, JudgeGridLabelIsCutAt38AndAClosingParenthesis) {
  school(401, std::string(24, 'S'));
  judge(12, "Longname, Judith", 401);
  PrintJudgeGrid(t, p, now);
  end();
  const std::string full = "12 Longname, Judith (" + std::string(24, 'S') + ")";
  EXPECT_TRUE(has(full.substr(0, 38) + ")"));
}

// Without rows the grid keeps its two horizontal header lines but draws no vertical rule, and the
// text copy reads as empty.
TEST_F(RegLists, GridsWithoutRowsDrawNoColumnRules) {
  PrintJudgeGrid(t, p, now);
  end();
  EXPECT_EQ(pages(), 1);
  EXPECT_TRUE(has("Judges Entered (0)"));
  EXPECT_EQ(linesOnPage(1, true), 0);
  EXPECT_EQ(linesOnPage(1, false), 2);
  EXPECT_EQ(fileText("TextJudges"), "");
}

// 120 rooms spread over several pages. The same 24 column rules are expected on each page,
// including a last page that is only partly filled.
TEST_F(RegLists, RoomGridCellsAndPages) {
  for (int r = 1; r <= 120; ++r) room(r, "Hall " + std::to_string(1000 + r));
  t.RoomBuilding[1] = 12;
  t.RoomAccess[1] = 3;
  t.RoomDivisions(1, 2) = 1;
  t.RoomPrelimAvailability(1, 9) = 1;
  t.RoomElimAvailability(1, 6) = 1;
  t.RoomStop[1] = 1;
  PrintRoomGrid(t, p, now);
  end();
  ASSERT_GE(pages(), 2);
  // Every page has rows, and its column rules run from the grid top.
  for (int page = 1; page <= pages(); ++page) EXPECT_EQ(linesOnPage(page, true), 24) << page;
  const PrintedText* label = find("1 Hall 1001");
  ASSERT_NE(label, nullptr);
  std::vector<std::string> cells;
  for (const auto& x : rec->texts)
    if (x.page == label->page && x.y > label->y && x.y < label->y + 200 && x.x > label->x) cells.push_back(x.text);
  // Six fields of room 1 are set and six cells are expected, since blank cells are not collected.
  const std::vector<std::string> expected = {"2", "P", "Y", "Y", "Y", "N"};
  EXPECT_EQ(cells, expected);
  // Exactly one line per room shows that no room is dropped or repeated at a page break.
  for (int r = 1; r <= 120; ++r) EXPECT_EQ(count(std::to_string(r) + " Hall " + std::to_string(1000 + r)), 1);
}

}  // namespace
}  // namespace kalv::test
