// The selection sheets: the requirement line of TOURN.DAT, the pool count,
// the directions texts, the events of the screen's editor, the judge list
// and the printed layouts.

#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <utility>

#include "JudgeFormsFixture.h"
#include "data/Settings.h"
#include "printouts/SelectionSheets.h"

namespace kalv::test {

namespace {

struct SelectionSheets : JudgeFormsFixture {
  SelectionSheetEditor e{t};
  std::array<std::string, 5> boxes(const char* a, const char* b, const char* c, const char* d, const char* s) {
    return {a, b, c, d, s};
  }
};

TEST_F(SelectionSheets, RequirementLineFields) {
  const std::string blank(40, ' ');
  // Five fields of three columns, 15 columns for the other round kind, the units digit, the
  // threshold digit and 8 blanks make up the 40 columns. Empty boxes are stored as zeros.
  EXPECT_EQ(SheetRequirementLine(blank, false, boxes("", "", "", "", ""), false, ""),
            "  0  0  0  0  0" + std::string(15, ' ') + "00" + std::string(8, ' '));
  // Each entry is set right-aligned in three columns without being rounded or checked for sign, so
  // -4 and 2.5 are stored as typed. The "16" is units switched on followed by threshold 6.
  EXPECT_EQ(SheetRequirementLine(blank, false, boxes("20", "5", "125", "-4", "2.5"), true, "6"),
            " 20  5125 -42.5" + std::string(15, ' ') + "16" + std::string(8, ' '));
  // The elim fields replace columns 16-30 and keep 1-15; a long number keeps
  // its last three characters, a long threshold its last digit; 33-40 blank.
  const std::string stored = " 20  5125 -42.5 11 12 13 14 1519XXXXXXXX";
  // The 1250 becomes 250, and both the "x" and the empty box become 0. Threshold 10 keeps only its
  // 0, which gives "00" together with the units switched off.
  EXPECT_EQ(SheetRequirementLine(stored, true, boxes("1250", "x", "7", "", "3"), false, "10"),
            " 20  5125 -42.5250  0  7  0  3" + std::string("00") + std::string(8, ' '));
}

TEST_F(SelectionSheets, PoolCounts) {
  addJudge(1, "Able", 0, 6);
  addJudge(2, "Baker", 0, 2, 1);
  addJudge(3, "Cole");  // no rounds: not in the prelim pool
  for (int r = 1; r <= 9; ++r) t.PrelimAvailability(3, r) = 1;
  addJudge(4, "Dunn", 0, 3);
  // A stopped judge counts in neither pool, although Dunn has three rounds and is available for an
  // elim.
  t.JudgeStop[4] = 1;
  t.ElimAvailability(1, 6) = 1;
  t.ElimAvailability(3, 1) = 1;
  t.ElimAvailability(4, 2) = 1;
  // Able and Baker make up the prelim pool. The elim pool is also 2, but made up of Able and Cole,
  // because it goes by elim availability and not by rounds.
  EXPECT_EQ(SheetPoolCount(t, false), 2);
  EXPECT_EQ(SheetPoolCount(t, true), 2);
  setFormat('5');
  // Able's six rounds count as two units and Baker's two rounds as one, which makes 3. The elim
  // pool stays a count of heads.
  EXPECT_EQ(SheetPoolCount(t, false), 3);  // six rounds count twice
  EXPECT_EQ(SheetPoolCount(t, true), 2);
}

TEST_F(SelectionSheets, MutualPreferenceNumbers) {
  struct Case {
    const char* pool;
    std::array<std::string, 5> boxes;
    std::array<long long, 5> want;
  } cases[] = {
      {"40", {"", "", "", "", ""}, {8, 8, 6, 6, 4}},     {"33", {"", "", "", "", ""}, {7, 7, 5, 5, 3}},
      {"33", {"", "9", "9", "9", "9"}, {7, 7, 5, 5, 3}},  // box 1 decides for all five
      {"33", {"1", "", "", "", ""}, {1, 0, 0, 0, 0}},    {"33", {"2.5", "3.5", "4", "x", "6"}, {2, 4, 4, 0, 6}},
  };
  for (const Case& c : cases) EXPECT_EQ(MutualPrefNumbers(c.pool, c.boxes), c.want) << c.pool << c.boxes[0];
}

TEST_F(SelectionSheets, DirectionsTexts) {
  e.pool = "40";
  e.MutualPrefDirections();
  EXPECT_EQ(e.instruction,
            "Directions: You must mark AT LEAST 8 judges as number one (most preferred).  You must mark AT LEAST 8 "
            "judges as number two (more preferred).  You must mark AT LEAST 6 judges as number three (preferred).  "
            "You must mark AT LEAST 6 judges as number four (OK).  You may mark NO MORE THAN 4 judges as number six "
            "(strike).  The remaining judges may be marked as five (not preferred).");
  // Only exactly 1 takes the singular. An empty box reads as 0, and a fraction is shown as typed.
  const std::pair<const char*, const char*> strikes[] = {
      {"1", " 1 judge. "}, {"0", " 0 judges. "}, {"2", " 2 judges. "}, {"", " 0 judges. "}, {"1.5", " 1.5 judges. "}};
  for (auto [typed, ending] : strikes) {
    // Box 5 holds the strikes. The text does not follow the box by itself, so the directions are
    // rebuilt for each value.
    e.user[5] = typed;
    e.StrikeDirections();
    EXPECT_NE(e.instruction.find("may not strike more than" + std::string(ending) + "Your sheet"), std::string::npos)
        << typed;
  }
  e.CircleStrikeDirections();
  EXPECT_NE(e.instruction.find("listed in the box below. You may NOT"), std::string::npos);
}

TEST_F(SelectionSheets, ElimDirectionsNameTheRoundAfterTheBreak) {
  // Each letter belongs to one division, and the sheet names the round that follows it: O in
  // division 1 leads to the quarterfinal, Q in division 2 to the semifinal. F has no later round
  // and stays with the final. Division 0 uses the letter of division 1.
  setLine(13, "OQTF");
  setFormat('1', 4);
  struct Case {
    int division;
    const char* title;
  } cases[] = {{1, "Quarterfinal Round"},
               {2, "Semifinal Round"},
               {3, "Double Octafinal Round"},
               {4, "Final Round"},
               {0, "Quarterfinal Round"}};
  for (const Case& c : cases) {
    t.CurrentDivision = static_cast<Int>(c.division);
    e.ElimSheetDirections();
    EXPECT_NE(e.instruction.find("Your sheet will be used in the " + std::string(c.title) +
                                 " if you turn it in to the tab room before the beginning of the final prelim round."),
              std::string::npos)
        << c.division;
    EXPECT_NE(e.instruction.find("the box below.  You may NOT"), std::string::npos);
  }
  setLine(13, "    ");
  // A blank letter names no round, so the general title is used.
  EXPECT_EQ(ElimSheetRoundTitle(t, 1), "Elimination Rounds");
  // The tournament-name switch gives each event its own titles.
  setLine(13, "OQSS");
  setLine(1, "Wendlow Forum Invitational");
  EXPECT_EQ(ElimSheetRoundTitle(t, 1), "Open Quarterfinal Round");
  EXPECT_EQ(ElimSheetRoundTitle(t, 2), "Junior Varsity Semifinal Round");
  EXPECT_EQ(ElimSheetRoundTitle(t, 4), "Novice Final Round");
}

TEST_F(SelectionSheets, EditorEventsAndTheStoredLine) {
  setFormat('1', 2);
  addJudge(1, "Able", 0, 2);
  addJudge(2, "Baker", 0, 2);
  t.ElimAvailability(1, 3) = 1;
  // Columns 1-15 hold the prelim numbers, 16-30 the elim numbers, then come the units digit 1 and
  // the threshold 6. The final 1, in column 33, is not kept: saving blanks that part of the line.
  setLine(37, " 10  8  6  4  2  5  4  3  2  1161");
  t.CurrentDivision = 0;
  e.activated();
  EXPECT_EQ(t.CurrentDivision, 1);  // "ALL" on an earlier visit starts on division 1
  EXPECT_EQ(e.type, SheetType::MutualPreference);
  EXPECT_TRUE(e.units);
  EXPECT_EQ(e.user[0], "6");
  EXPECT_EQ(e.pool, "2");
  // Box 0 is the threshold; boxes 1 to 5 are the five numbers in the order they are stored.
  EXPECT_EQ((std::array<std::string, 6>{"6", "10", "8", "6", "4", "2"}), e.user);
  EXPECT_EQ(e.copies, "1");
  EXPECT_NE(e.instruction.find("AT LEAST 10 judges as number one"), std::string::npos);

  // Strike sheets cannot use units, so choosing them clears the tick as well as disabling it.
  // Returning to mutual preference enables the box again but does not restore the tick.
  e.typeChosen(SheetType::Strike);
  EXPECT_FALSE(e.units);
  EXPECT_FALSE(e.unitsEnabled);
  EXPECT_NE(e.instruction.find("may not strike more than 2 judges."), std::string::npos);
  e.divisionChosen(2);  // the recount rebuilds the mutual-preference text
  EXPECT_NE(e.instruction.find("You must mark AT LEAST"), std::string::npos);
  EXPECT_EQ(e.user[1], "");
  e.user[5] = "1";
  // Typing changes only the box; this event is what brings the new number into the directions.
  e.strikesEdited();
  EXPECT_NE(e.instruction.find("more than 1 judge. "), std::string::npos);
  e.typeChosen(SheetType::MutualPreference);
  EXPECT_TRUE(e.unitsEnabled);
  EXPECT_FALSE(e.units);

  e.divisionChosen(0);  // "ALL" shows division 1's line
  // Switching to elims loads columns 16-30 and counts the pool anew. Only Able is available for an
  // elim, so the pool drops from 2 to 1.
  e.roundKindChosen(true);
  EXPECT_EQ(e.user[1], "5");
  EXPECT_EQ(e.user[5], "1");
  EXPECT_EQ(e.pool, "1");
  EXPECT_TRUE(e.units);  // from the stored line again
  EXPECT_FALSE(e.unitsEnabled);
  e.user[1] = "9";
  e.units = false;
  // Cancelling stores the boxes too. Only the first elim number, now 9, and the units digit, now
  // 0, differ from what was loaded; the prelim numbers are kept.
  e.cancel();
  const std::string want = " 10  8  6  4  2  9  4  3  2  106" + std::string(8, ' ');
  EXPECT_EQ(t.TournLines[37], want);
  EXPECT_EQ(ReadTournLine(t, 37), want);
}

TEST_F(SelectionSheets, ChoosingUnitsKeepsTheChoiceAndRefillsTheBoxes) {
  setLine(37, "  4");
  e.activated();
  EXPECT_FALSE(e.units);
  e.user[1] = "9";
  // The boxes are read again from the stored line, so the unsaved 9 gives way to 4, while the
  // units choice just made must not be overwritten by the stored one.
  e.unitsChosen(true);
  EXPECT_TRUE(e.units);
  EXPECT_EQ(e.user[1], "4");
  e.cancel();
  EXPECT_EQ(Col(ReadTournLine(t, 37), 31), '1');
  e.activated();
  EXPECT_TRUE(e.units);
}

TEST_F(SelectionSheets, BlankLinesShowEmptyBoxesAndStoreZeros) {
  e.activated();
  EXPECT_FALSE(e.units);
  EXPECT_EQ(e.user[1], "");
  // The threshold is compared after trimming, because a blank column may arrive as a blank rather
  // than as an empty string.
  EXPECT_EQ(Trim(e.user[0]), "");
  // Saving untouched boxes turns the blank line into explicit zeros, the same text
  // SheetRequirementLine gives for empty boxes.
  e.SaveSheetRequirements();
  EXPECT_EQ(ReadTournLine(t, 37), "  0  0  0  0  0" + std::string(15, ' ') + "00" + std::string(8, ' '));
}

TEST_F(SelectionSheets, JudgeListKeys) {
  setFormat('1', 2);
  t.SchoolName[1] = "Northfield Academy of Debate";
  addJudge(1, "Zeller, Ann", 401, 6);
  // Abbot has no rounds either, but the last argument is enough to put this judge on the list.
  addJudge(2, "Abbot, Bo", 0, 0, 1);
  addJudge(3, "Moss, Cy");  // no rounds, available in round 4
  t.PrelimAvailability(3, 4) = 1;
  addJudge(4, "Nye, Di");  // no rounds, not available
  addJudge(5, "Ort, Ed", 0, 2);
  // Ort is barred from division 1 only and so returns when the list covers all divisions, raising
  // the count from 3 to 4. Pitt is stopped and stays out of both lists.
  t.DivisionEligibility(5, 1) = 0;
  addJudge(6, "Pitt, Flo", 0, 2);
  t.JudgeStop[6] = 1;
  t.CurrentDivision = 1;
  BuildSelectionSheetList(t, false, false, true);
  ASSERT_EQ(t.SortList1.count, 3);
  // The name fills 99 columns and the unit digit is column 100. A judge listed without rounds
  // still gets a 1, and Zeller's six rounds give a 2.
  EXPECT_EQ(t.SortList1[1], Left("Abbot, Bo", 99) + "1");
  EXPECT_EQ(t.SortList1[2], Left("Moss, Cy", 99) + "1");
  EXPECT_EQ(t.SortList1[3], Left("Zeller, Ann (Northfield Academy)", 99) + "2");
  BuildSelectionSheetList(t, false, false, false);  // head count: no digit
  EXPECT_EQ(t.SortList1[1].back(), ' ');
  t.CurrentDivision = 0;  // all divisions
  BuildSelectionSheetList(t, false, false, true);
  EXPECT_EQ(t.SortList1.count, 4);

  // Elims: any elim block on the ordinary sheet, blocks 2-5 on the format "5" one.
  t.ElimAvailability(1, 1) = 1;
  // Zeller has block 1, Abbot block 6 and Moss block 3, so the ordinary list takes all three and
  // the narrower one keeps Moss alone.
  t.ElimAvailability(2, 6) = 1;
  t.ElimAvailability(3, 3) = 1;
  BuildSelectionSheetList(t, true, false, true);
  EXPECT_EQ(t.SortList1.count, 3);
  BuildSelectionSheetList(t, true, true, true);
  ASSERT_EQ(t.SortList1.count, 1);
  EXPECT_EQ(Trim(t.SortList1[1].substr(0, 99)), "Moss, Cy");
}

// Rows of the list as printed: (x, y, size) of each judge row.
std::vector<PrintedText> Rows(const PrintRecord& r) {
  // A digit has to follow "Judge ", which keeps titles such as "Judge Selection Sheet" out of the
  // rows. The cast is needed because isdigit is undefined for negative char values.
  std::vector<PrintedText> rows;
  for (const auto& x : r.texts)
    if (const auto at = x.text.find("Judge ");
        at != std::string::npos && at + 6 < x.text.size() && std::isdigit(static_cast<unsigned char>(x.text[at + 6])))
      rows.push_back(x);
  return rows;
}

TEST_F(SelectionSheets, OrdinarySheetLayouts) {
  struct Case {
    int judges;
    double size;
    std::vector<double> columns;  // fractions of W
    std::vector<int> perColumn;   // rows in each column, page by page
    int pages;
  } cases[] = {
      {54, 12, {0.04, 0.54}, {36, 18}, 1},
      {55, 12, {0.14, 0.54}, {36, 19}, 1},
      {150, 7, {0.03, 0.35, 0.68}, {60, 60, 30}, 1},
  };
  for (const Case& c : cases) {
    // Starts each case with a fresh tournament and print record; otherwise judges and rows of the
    // earlier case would be counted again.
    SetUp();
    addJudges(1, c.judges);
    e.activated();
    // Set after activated(), which builds directions of its own and would overwrite this text.
    e.instruction = "Short directions.";
    PrintSelectionSheets(e, p());
    p().endDoc();
    EXPECT_EQ(record->pageCount(), c.pages) << c.judges;
    EXPECT_TRUE(has("Judge Selection Sheet For Division One"));
    EXPECT_TRUE(has("Your School: " + std::string(46, '_')));
    const auto rows = Rows(*record);
    ASSERT_EQ(static_cast<int>(rows.size()), c.judges);
    EXPECT_EQ(rows[0].text, " Judge 001");
    // Runs on across the columns, because the rows were recorded in reading order, down one column
    // and then down the next.
    std::size_t i = 0;
    for (std::size_t col = 0; col < c.perColumn.size(); ++col)
      for (int k = 0; k < c.perColumn[col]; ++k, ++i) {
        EXPECT_DOUBLE_EQ(rows[i].x, c.columns[col] * W()) << c.judges << " row " << i;
        EXPECT_EQ(rows[i].font.size, c.size);
      }
    // Every fourth row leaves a gap; a new column starts at the list top.
    EXPECT_GT(rows[4].y - rows[3].y, rows[3].y - rows[2].y);
    // The row count of the first column is also the index of the first row in the second, as rows
    // are counted from 0.
    EXPECT_DOUBLE_EQ(rows[static_cast<std::size_t>(c.perColumn[0])].y, rows[0].y);
  }
}

TEST_F(SelectionSheets, LongListsTurnThePageAndKeepGoing) {
  // The longest list that still uses the large type: the front takes two columns of 36, so judge
  // 73 opens the back page, and the remaining 77 reach its second column.
  addJudges(1, 149);
  e.activated();
  PrintSelectionSheets(e, p());
  p().endDoc();
  const PrintedText* more = find("MORE ON BACK");
  ASSERT_NE(more, nullptr);
  EXPECT_EQ(more->page, 1);
  EXPECT_DOUBLE_EQ(more->x, 0.3 * W());
  const auto rows = Rows(*record);
  ASSERT_EQ(rows.size(), 149u);
  EXPECT_EQ(rows[72].page, 2);
  EXPECT_EQ(rows[72].text, " Judge 073");
  EXPECT_DOUBLE_EQ(rows[72].x, 0.14 * W());
  EXPECT_DOUBLE_EQ(rows[72].y, rows[0].y);  // the back page starts at the list top of the first
  // No row runs below the page: the back page goes on in its second column.
  for (const auto& r : rows) EXPECT_LT(r.y, H()) << r.text;
  EXPECT_DOUBLE_EQ(rows[148].x, 0.54 * W());

  SetUp();
  // More than three columns of 60 can hold, so even the small type needs a further page.
  addJudges(1, 400);
  e.activated();
  PrintSelectionSheets(e, p());
  p().endDoc();
  const auto many = Rows(*record);
  ASSERT_EQ(many.size(), 400u);
  EXPECT_GE(record->pageCount(), 2);
  for (const auto& r : many) EXPECT_LT(r.y, H()) << r.text;
}

TEST_F(SelectionSheets, DirectionsParagraphs) {
  e.activated();
  // Only the first four paragraphs are printed, and the empty one counts among them. Both CR LF
  // and a bare LF end a paragraph.
  e.instruction = "First  \r\n\r\nThird\nFourth\r\nFifth is dropped";
  PrintSelectionSheets(e, p());
  EXPECT_TRUE(has("First"));
  EXPECT_TRUE(has("Third"));
  EXPECT_TRUE(has("Fourth"));
  EXPECT_FALSE(has("Fifth is dropped"));
  EXPECT_EQ(find("First")->font.size, 8);
  EXPECT_DOUBLE_EQ(find("First")->x, std::round(0.04 * W()));
  // A long paragraph wraps, its last word staying with the line before it.
  SetUp();
  e.activated();
  std::string words;
  for (int i = 0; i < 60; ++i) words += "word ";
  e.instruction = words + "last";
  PrintSelectionSheets(e, p());
  int lines = 0;
  // Counts the pieces that begin with "word"; two or more of them show that the paragraph was
  // wrapped.
  for (const auto& x : record->texts) lines += x.text.rfind("word", 0) == 0;
  EXPECT_GE(lines, 2);
  bool endsWithLast = false;
  // The length test comes first, because a shorter text would make the start position wrap round
  // to a huge number.
  for (const auto& x : record->texts)
    endsWithLast |= x.text.size() > 9 && x.text.substr(x.text.size() - 9) == "word last";
  EXPECT_TRUE(endsWithLast);
}

TEST_F(SelectionSheets, FormatFiveSheets) {
  setFormat('5');
  addJudge(1, "Able", 401, 6);
  t.SchoolName[1] = "North";
  addJudge(2, "Baker", 0, 2);
  e.activated();
  e.copies = "3";
  PrintNDTSelectionSheets(e, p());
  p().endDoc();
  // Three copies of a one-page sheet. The heading, the team line and each judge are therefore
  // counted three times below.
  EXPECT_EQ(record->pageCount(), 3);
  EXPECT_EQ(count("Spring Open JUDGE SELECTION SHEET"), 3);
  EXPECT_EQ(count("For Team(s): " + std::string(109, '_')), 3);
  EXPECT_EQ(count(" 2 Able (North)"), 3);  // the unit digit always shows
  EXPECT_EQ(count(" 1 Baker"), 3);
  EXPECT_TRUE(has("Any remaining judges (including any precluded judges) should be entered as 6."));
  EXPECT_EQ(find(" 1 Baker")->font.size, 12);

  // A count of zero and an empty box both print nothing at all, not a single default copy.
  for (const char* copies : {"0", ""}) {
    SetUp();
    setFormat('5');
    addJudge(1, "Able", 0, 6);
    e.activated();
    e.copies = copies;
    PrintNDTSelectionSheets(e, p());
    p().endDoc();
    EXPECT_TRUE(record->texts.empty()) << copies;
  }
}

TEST_F(SelectionSheets, FormatFiveMarkBoxesInThreeColumns) {
  struct Case {
    SheetType type;
    bool elims;
    int maxJudge;
    const char* row;
  } cases[] = {
      {SheetType::MutualPreference, false, 150, "[       ]  1 Judge 001"},
      {SheetType::CircleStrike, true, 150, "[R]   [S]  Judge 001"},
      {SheetType::Strike, true, 150, "[S]  Judge 001"},
  };
  for (const Case& c : cases) {
    SetUp();
    setFormat('5');
    addJudges(1, c.maxJudge);
    // Block 2 is within the blocks this format's elim sheet looks at. Without it the two elim
    // cases would have no judges to print.
    for (int j = 1; j <= c.maxJudge; ++j) t.ElimAvailability(j, 2) = 1;
    e.activated();
    // These are set after activated(), which puts the type back to mutual preference.
    e.type = c.type;
    e.elims = c.elims;
    PrintNDTSelectionSheets(e, p());
    p().endDoc();
    // The mark box depends on the sheet type. The unit digit stands before the name on the prelim
    // sheet only, since elim sheets count heads.
    const PrintedText* row = find(c.row);
    ASSERT_NE(row, nullptr) << c.row;
    EXPECT_EQ(row->font.size, 6.5);
    EXPECT_TRUE(has(c.elims ? "Spring Open ELIM SELECTION SHEET" : "Spring Open JUDGE SELECTION SHEET"));
  }
}

}  // namespace
}  // namespace kalv::test
