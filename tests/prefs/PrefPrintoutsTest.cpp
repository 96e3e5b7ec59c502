// The preference sheet printouts on the recording printer: the judge lines,
// the totals and their statuses, how a long list runs into columns and
// pages, the missing sheets list and the instructions page.

#include <cmath>
#include <map>
#include <iterator>
#include <set>

#include "PrefsFixture.h"
#include "data/Codec.h"
#include "data/print/RecordingBackend.h"
#include "entry/PrefPrintouts.h"
#include "entry/PrefSheets.h"

namespace kalv::test {

namespace {

// Each test fills the tournament t, prints to the recording printer p and then reads back from rec
// the texts, fonts, positions, pages and ruled lines. p and rec belong together:
// MakeRecordingPrinter sets both, so a test that prints twice replaces both. SetUp leaves one team
// whose school lies in region 3, under the tournament name that heads the pages. Judges are left
// to each test, since their number decides the layout.
struct Printouts : PrefsFixture {
  std::shared_ptr<PrintRecord> rec;
  std::unique_ptr<Printer> p = MakeRecordingPrinter(&rec);
  // The required number for each category, as typed text. At "3" everywhere, a category without
  // ratings comes out as three too few.
  std::array<std::string, 9> boxes{"3", "3", "3", "3", "3", "3", "3", "3", "3"};
  void SetUp() override {
    PrefsFixture::SetUp();
    setFormat('N', 1, 3);
    setLine(1, "Spring Open");
    addSchool(401, "Halven University", 3);
    addTeam(1, "Halven AB", "HA", 401);
  }
  // The judge lines printed: Courier texts.
  std::vector<PrintedText> judgeLines() const {
    std::vector<PrintedText> out;
    for (const auto& x : rec->texts)
      if (x.font.name == "Courier") out.push_back(x);
    return out;
  }
  // Builds the list in number order, so line i of a printout belongs to judge i + 1. It also makes
  // team 1 current, so a test that wants another team must choose it after this call.
  void listJudges(int n, int rounds = 0) {
    addJudges(n, rounds);
    BuildPrefJudgeList(t, true);
    t.CurrentTeam = 1;
  }
};

TEST_F(Printouts, JudgeLinesOfBothSheets) {
  addJudge(1, "Ostrand, Kai", 401, 6);
  addJudge(2, "Brell, Ada", 0, 5);
  // With ModeCode at 6, Ostrand's six committed rounds print as 2 units and Brell's five as 1.
  t.ModeCode = 6;
  struct Case {
    int prelimJudges, value, judge;
    bool blocked, six;
    const char* want;
  };
  const Case cases[] = {
      {3, 1, 1, false, true, "A+ 2 Ostrand, Kai (Halven Un"},
      {3, 0, 2, false, true, "-- 1 Brell, Ada"},
      {3, 4, 2, true, true, "I  1 Brell, Ada"},
      {3, 7, 2, false, true, "1 Brell, Ada"},
      {3, 6, 2, false, true, "S  1 Brell, Ada"},
      {1, 0, 2, false, true, "- Brell, Ada"},
      {1, 6, 2, false, true, "6 Brell, Ada"},
      {1, 2, 2, true, true, "X Brell, Ada"},
      {3, 3, 1, false, false, "3 *Ostrand, Kai (Halven Univ"},
      {3, 3, 2, false, false, "3  Brell, Ada"},
      {3, 0, 2, true, false, "I  Brell, Ada"},
      {1, 9, 2, false, false, "9 Brell, Ada"},
      {1, 0, 2, false, false, "- Brell, Ada"},
  };
  for (const Case& c : cases) {
    t.PrelimJudges = static_cast<Int>(c.prelimJudges);
    t.TeamJudgePref(1, c.judge) = static_cast<Int>(c.value);
    // Written for each case, also when clear, so that a block does not carry over to the next case
    // with the same judge.
    t.TeamJudgeBlock(1, c.judge) = c.blocked ? 1 : 0;
    EXPECT_EQ(PrefSheetLine(t, 1, c.judge, c.six), c.want) << c.want;
  }
}

TEST(PrefPrintoutStatus, ExactAndLooseRules) {
  // The exact rule reports a difference of one; the loose rule lets one pass either way and
  // reports from two, so 35 and 37 of 36 are OK but 34 and 38 are not. With the last flag a
  // surplus is OK, as 45 of 40, while a shortfall is still reported. The leading blanks are part
  // of the text that other tests compare.
  const std::tuple<int, int, bool, bool, const char*> cases[] = {
      {36, 36, true, false, "      OK"},       {37, 36, true, false, "   1 too many"},
      {33, 36, true, false, "   3 too few"},   {0, 3, true, false, "   3 too few"},
      {35, 36, false, false, "      OK"},      {37, 36, false, false, "      OK"},
      {38, 36, false, false, "   2 too many"}, {34, 36, false, false, "   2 too few"},
      {45, 40, false, true, "      OK"},       {38, 40, false, true, "   2 too few"},
  };
  for (auto [count, required, exact, noTooMany, want] : cases)
    EXPECT_EQ(PrefCountStatus(count, required, exact, noTooMany), want) << count << " " << required;
}

TEST_F(Printouts, EmptySixCategorySheetPrintsHeaderNameAndBox) {
  t.CurrentTeam = 1;
  PrintThisPrefSheet(t, *p, true, boxes);
  EXPECT_EQ(rec->documentsEnded, 1);
  EXPECT_EQ(rec->pageCount(), 1);
  ASSERT_NE(rec->find("Region: 3 Halven University"), nullptr);
  const PrintedText* name = rec->find("Spring Open");
  ASSERT_NE(name, nullptr);
  EXPECT_EQ(name->font.size, 24);
  EXPECT_TRUE(name->font.bold);
  EXPECT_NE(rec->find("Halven AB "), nullptr);
  // Letter form: C+ is always OK; the others are three short.
  int tooFew = 0, ok = 0, zeros = 0;
  for (const auto& x : rec->texts) {
    tooFew += x.text == "   3 too few";
    ok += x.text == "      OK";
    zeros += x.text == "0";
  }
  EXPECT_EQ(tooFew, 5);
  EXPECT_EQ(ok, 1);
  EXPECT_EQ(zeros, 6);
  EXPECT_NE(rec->find("        STRIKE"), nullptr);
  // Six cells take seven rules, one more than the cells, besides three other lines. The sheets
  // with seven and nine cells below follow the same sum.
  EXPECT_EQ(rec->lines.size(), 3u + 7u);
  EXPECT_TRUE(judgeLines().empty());
  EXPECT_EQ(t.ModeCode, 6);
}

TEST_F(Printouts, SixCategoryCountsUnitsAndBlocks) {
  // The judges start with no committed rounds, one unit each. Raising judge 1 to six rounds makes
  // A+ 2 + 1 = 3, which meets its box exactly.
  listJudges(3);
  t.JudgeCommitment(1, 1) = 6;  // two units
  t.TeamJudgePref(1, 1) = 1;
  t.TeamJudgePref(1, 2) = 1;
  t.TeamJudgePref(1, 3) = 2;
  t.TeamJudgeBlock(1, 3) = 1;  // still counts
  boxes[0] = "3";
  boxes[1] = "0";
  PrintThisPrefSheet(t, *p, true, boxes);
  EXPECT_NE(rec->find("3"), nullptr);
  EXPECT_NE(rec->find("1"), nullptr);
  int ok = 0;
  for (const auto& x : rec->texts) ok += x.text == "      OK";
  EXPECT_EQ(ok, 2);                                // A+ 3 of 3, and C+
  EXPECT_NE(rec->find("   1 too many"), nullptr);  // A: 1 of 0
  auto lines = judgeLines();
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0].text, "A+ 2 Judge 001");
  // The block hides the A rating on the judge's line only; the same rating is what puts A one over
  // its 0.
  EXPECT_EQ(lines[2].text, "I  1 Judge 003");
}

TEST_F(Printouts, ListLayoutFollowsTheNumberOfJudges) {
  struct Case {
    int judges;
    double firstSize;
    int columns;
  };
  // 49 and 50, like 130 and 131, lie on either side of a change of type size, and 70 already runs
  // in three columns. The counts must rise, because adding judges 1 to n does not remove those
  // with higher numbers.
  const Case cases[] = {{49, 14, 2}, {50, 12, 2}, {70, 9, 3}, {130, 9, 3}, {131, 8, 3}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.judges);
    listJudges(c.judges);  // judges 1..n: the list grows from case to case
    // A fresh record for each case; otherwise the judge lines of the earlier cases would be
    // counted again.
    rec.reset();
    p = MakeRecordingPrinter(&rec);
    PrintThisPrefSheet(t, *p, true, boxes);
    auto lines = judgeLines();
    ASSERT_EQ(static_cast<int>(lines.size()), c.judges);
    EXPECT_EQ(lines.front().font.size, c.firstSize);
    // The set sorts the positions and drops repeats, so its second entry is the left edge of the
    // second column.
    std::set<double> xs;
    for (const auto& l : lines)
      if (l.page == 1) xs.insert(l.x);
    // The second column stands where a layout of that many columns puts it.
    ASSERT_GE(xs.size(), 2u);
    const double w = p->width();
    // The margin goes in twice, once outside the rounding. On a page 1000 wide, two columns give
    // 30 + 530 = 560 and three give 30 + 363 = 393.
    EXPECT_DOUBLE_EQ(*std::next(xs.begin()), 0.03 * w + std::nearbyint(0.03 * w + w / c.columns));
    // Later pages print at the later size.
    for (const auto& l : lines)
      if (l.page > 1) EXPECT_EQ(l.font.size, c.judges == 50 ? 14 : c.firstSize);
  }
}

TEST_F(Printouts, GroupsOfFourWithTheFirstOfThreeInThreeColumns) {
  listJudges(70);
  PrintThisPrefSheet(t, *p, true, boxes);
  auto lines = judgeLines();
  // The first two lines stand in one group, so their distance is the plain line step. A group gap
  // has to exceed it by more than one unit.
  const double step = lines[1].y - lines[0].y;
  EXPECT_DOUBLE_EQ(lines[2].y - lines[1].y, step);
  EXPECT_GT(lines[3].y - lines[2].y, step + 1);  // the gap before the 4th line
  EXPECT_DOUBLE_EQ(lines[4].y - lines[3].y, step);
  EXPECT_GT(lines[7].y - lines[6].y, step + 1);  // and before the 8th
}

TEST_F(Printouts, NdtSheetCountsUnitsAgainstFixedNumbers) {
  setFormat('5', 1, 1);
  listJudges(2);
  t.JudgeCommitment(1, 1) = 6;
  t.TeamJudgePref(1, 1) = 7;  // a strike worth two units
  t.TeamJudgePref(1, 2) = 1;
  // The boxes still hold 3 but do not matter here: ONES is measured against 36, so 1 leaves 35 too
  // few, and STRIKES against 40, so 2 leaves 38.
  PrintThisPrefSheet(t, *p, false, boxes);
  const PrintedText* title = rec->find("Spring Open");
  ASSERT_NE(title, nullptr);
  EXPECT_EQ(title->font.size, 18);
  EXPECT_NE(rec->find("        STRIKES"), nullptr);
  EXPECT_EQ(rec->find("        SIXES"), nullptr);
  EXPECT_NE(rec->find("2"), nullptr);
  EXPECT_NE(rec->find("   35 too few"), nullptr);  // ONES: 1 of 36
  EXPECT_NE(rec->find("   38 too few"), nullptr);  // STRIKES: 2 of 40
  EXPECT_EQ(rec->lines.size(), 3u + 8u);           // seven cells drawn
  auto lines = judgeLines();
  ASSERT_EQ(lines.size(), 2u);
  // The two units show in the STRIKES count only; this line carries no star.
  EXPECT_EQ(lines[0].text, "7 Judge 001");
}

TEST_F(Printouts, NineSheetHasNineCellsAndNoStatus) {
  setFormat('N', 1, 1);
  listJudges(1);
  t.TeamJudgePref(1, 1) = 9;
  PrintThisPrefSheet(t, *p, false, boxes);
  EXPECT_NE(rec->find("        NINES"), nullptr);
  EXPECT_EQ(rec->lines.size(), 3u + 10u);
  // "too" occurs in both the shortfall and the surplus text, so one search rules out both.
  for (const auto& x : rec->texts) EXPECT_EQ(x.text.find("too"), std::string::npos) << x.text;
}

TEST_F(Printouts, PrintAllGivesEveryNamedTeamItsOwnPages) {
  addTeam(2, "Aardvark", "AA", 0);
  addTeam(4, "Zebra", "ZZ", 0);
  listJudges(2);
  // Comes after listJudges, which sets the current team to 1. The printing has to leave this
  // choice as it was.
  t.CurrentTeam = 4;
  PrintAllPrefSheets(t, *p, true, boxes);
  EXPECT_EQ(rec->documentsEnded, 1);
  // Teams 1, 2 and 4 get a page each, and the unused number 3 gets none.
  EXPECT_EQ(rec->pageCount(), 3);
  EXPECT_EQ(t.CurrentTeam, 4);
  // Keys begin with the region ("3" for Halven's school, nothing without a
  // school), so the digit sorts before the names of the teams without one.
  EXPECT_EQ(rec->find("Halven AB ")->page, 1);
  EXPECT_EQ(rec->find("Aardvark ")->page, 2);
  EXPECT_EQ(rec->find("Zebra ")->page, 3);
}

TEST_F(Printouts, MissingSheetsListsTeamsByNumberWithTheirTotal) {
  setFormat('N', 2, 1);
  // Eleven judges put the limit between five and six ratings: 5 of 11 is a missing sheet, 6 of 11
  // is not.
  addJudges(11);
  addTeam(2, "Rated Five", "R5", 0, 1);
  addTeam(3, "Rated Six", "R6", 0, 1);
  addTeam(5, "Stopped", "ST", 0, 1);
  addTeam(6, "Other Division", "OD", 0, 2);
  for (int j = 1; j <= 6; ++j) t.TeamJudgePref(3, j) = 1;
  for (int j = 1; j <= 5; ++j) t.TeamJudgePref(2, j) = 1;
  t.StopScheduling[5] = 1;
  t.CurrentDivision = 1;
  // Counts the calls of the clock below, so each call returns a later minute and a heading shows
  // which call it used.
  int calls = 0;
  PrintMissingSheets(t, *p, [&] { return "12-14-2026 -- 10:0" + std::to_string(calls++) + ":00"; });
  ASSERT_NE(rec->find("MISSING SHEETS -- 12-14-2026 -- 10:00:00"), nullptr);
  // Names and the total are the texts in size 12, which separates them from the heading. Trailing
  // blanks are trimmed before comparing.
  std::vector<std::string> names;
  for (const auto& x : rec->texts)
    if (x.font.size == 12) names.push_back(RTrim(x.text));
  EXPECT_EQ(names, (std::vector<std::string>{"Halven AB", "Rated Five", "Total Missing: 2"}));

  // A long list repeats the heading with the time of its page.
  for (int team = 10; team <= 90; ++team) addTeam(team, "Team " + std::to_string(team), "T", 0, 1);
  rec.reset();
  p = MakeRecordingPrinter(&rec);
  PrintMissingSheets(t, *p, [&] { return "12-14-2026 -- 10:0" + std::to_string(calls++) + ":00"; });
  EXPECT_GE(rec->pageCount(), 2);
  int headings = 0;
  // rfind from position 0 matches only at the start of the text, so this counts the headings
  // whatever their time.
  for (const auto& x : rec->texts) headings += x.text.rfind("MISSING SHEETS -- ", 0) == 0;
  EXPECT_EQ(headings, rec->pageCount());
  // Teams 10 to 90 are 81 without ratings, added to the two found before.
  EXPECT_NE(rec->find("Total Missing: 83"), nullptr);
}

TEST_F(Printouts, InstructionsTakeTheStrikeBoxOfEachScreen) {
  // The strike box is the sixth here and the ninth on the other scale. Either way it lands in the
  // fifth number, after the first four boxes, and the boxes between are passed over. " 8" loses
  // its blank, while "4x" stays as typed.
  std::array<std::string, 9> six{" 8", "12", "12", "12", "12", "4", "", "", ""};
  auto numbers = InstructionNumbers(six, true);
  EXPECT_EQ(numbers[0], "8");
  EXPECT_EQ(numbers[4], "4");
  std::array<std::string, 9> nine{"1", "2", "3", "4x", "5", "6", "7", "8", "9"};
  auto ninth = InstructionNumbers(nine, false);
  EXPECT_EQ(ninth[3], "4x");
  EXPECT_EQ(ninth[4], "9");
  auto lines = SheetInstructionLines(numbers);
  ASSERT_EQ(lines.size(), 41u);
  EXPECT_EQ(lines[4], "     8 Judges must be marked as 1 (most preferred)");
  EXPECT_EQ(lines[8], "       4 Judges may be marked as 6 (STRIKE)");
  EXPECT_EQ(lines[19], "    42  /Ostrand     Halven University");
  EXPECT_EQ(lines[30], "    42  2/Ostrand      Halven University");

  PrintSheetInstructions(*p, numbers);
  EXPECT_EQ(rec->documentsEnded, 1);
  const PrintedText* head = rec->find("INSTRUCTIONS FOR COMPLETING THE SELECTION SHEET");
  ASSERT_NE(head, nullptr);
  EXPECT_EQ(head->font.name, "Arial");
  EXPECT_EQ(head->font.size, 18);
  EXPECT_DOUBLE_EQ(rec->find("ON DISK")->x, 0.44 * p->width());
  EXPECT_EQ(rec->find(lines[8])->font.name, "Courier");
  EXPECT_EQ(rec->find(lines[35])->font.name, "Arial");
  EXPECT_DOUBLE_EQ(rec->find(lines[35])->x, 0.15 * p->width());
  // One more empty line after line 18.
  const double lineStep = rec->find(lines[14])->y - rec->find(lines[13])->y;
  EXPECT_NEAR(rec->find(lines[19])->y - rec->find(lines[18])->y, 2 * lineStep, 1);
}

// Judge lines by page and column (x), in printing order.
std::map<std::pair<int, double>, std::vector<PrintedText>> ByColumn(const std::vector<PrintedText>& lines) {
  // The map sorts by page and then from left to right, so its first entry is the first column of
  // the first page. Grouping by x needs every line of a column to have exactly the same x.
  std::map<std::pair<int, double>, std::vector<PrintedText>> out;
  for (const auto& l : lines) out[{l.page, l.x}].push_back(l);
  return out;
}

TEST_F(Printouts, LongListRunsOverLaterPagesEachUnderTheTournamentName) {
  listJudges(400);
  PrintThisPrefSheet(t, *p, true, boxes);
  auto lines = judgeLines();
  ASSERT_EQ(lines.size(), 400u);
  ASSERT_EQ(rec->pageCount(), 3);
  // Every page starts with the tournament name.
  std::set<int> named;
  for (const auto& x : rec->texts)
    if (x.text == "Spring Open") named.insert(x.page);
  EXPECT_EQ(named, (std::set<int>{1, 2, 3}));
  // The judges come in list order, down each column, columns left to right,
  // pages in turn; no line reaches into the bottom margin.
  const double h = p->height();
  for (std::size_t i = 0; i < lines.size(); ++i) {
    // Pads to three digits as the judges are named, so index 41 looks for "Judge 042". The padding
    // length would wrap around for a number of more than three digits.
    std::string number = std::to_string(i + 1);
    EXPECT_NE(lines[i].text.find("Judge " + std::string(3 - number.size(), '0') + number), std::string::npos) << i;
    if (i == 0) continue;
    const auto& a = lines[i - 1];
    const auto& b = lines[i];
    // The tuples compare page first, then x, then y, so y may go back to the top when a new column
    // or page begins.
    EXPECT_TRUE(std::tie(a.page, a.x, a.y) < std::tie(b.page, b.x, b.y)) << i;
  }
  auto columns = ByColumn(lines);
  for (const auto& [key, col] : columns) {
    // The step stands for the height of the last line, so its lower edge is tested and not just
    // its start. A column with one line has no step to measure and takes 0.
    const double step = col.size() > 1 ? col[1].y - col[0].y : 0;
    EXPECT_LE(col.back().y + step, 0.94 * h + 1) << "page " << key.first;
  }
  // The third page is laid out as the second: same top, the first column first.
  const PrintedText* firstOf2 = nullptr;
  const PrintedText* firstOf3 = nullptr;
  for (const auto& l : lines) {
    // These point into lines, which must stay unchanged while they are in use.
    if (l.page == 2 && !firstOf2) firstOf2 = &l;
    if (l.page == 3 && !firstOf3) firstOf3 = &l;
  }
  ASSERT_TRUE(firstOf2 && firstOf3);
  EXPECT_DOUBLE_EQ(firstOf3->y, firstOf2->y);
  EXPECT_DOUBLE_EQ(firstOf3->x, firstOf2->x);
  EXPECT_EQ(firstOf3->font.size, 8);
}

TEST_F(Printouts, FiftyToSixtyNineJudgesEndAColumnOnlyAfterAWholeGroup) {
  for (int n : {60, 69}) {
    SCOPED_TRACE(n);
    listJudges(n);
    rec.reset();
    p = MakeRecordingPrinter(&rec);
    PrintThisPrefSheet(t, *p, true, boxes);
    auto lines = judgeLines();
    ASSERT_EQ(static_cast<int>(lines.size()), n);
    auto columns = ByColumn(lines);
    ASSERT_GE(columns.size(), 2u);
    // A column breaks only before the first line of a group of four, so the
    // group in hand is finished first, even when its last line runs into the
    // bottom tenth of the page.
    const auto& first = columns.begin()->second;
    EXPECT_EQ(first.size() % 4, 0u) << first.size();
    const double step = first[1].y - first[0].y;
    // The last line of the first column ends below nine tenths of the page, which shows that the
    // group was finished there and not broken off.
    EXPECT_GT(first.back().y + step, 0.9 * p->height());
    // The last column is left out because it takes the remainder: 69 judges are 17 groups of four
    // and one more.
    for (auto it = columns.begin(); std::next(it) != columns.end(); ++it)
      EXPECT_EQ(it->second.size() % 4, 0u) << "page " << it->first.first;
  }
}

}  // namespace
}  // namespace kalv::test
