// The judge conflict form: the team list with speakers, the titles, the
// layouts by the number of teams, the instructions and continuation pages.

#include <gtest/gtest.h>

#include <set>

#include "JudgeFormsFixture.h"
#include "printouts/ConflictForms.h"
#include "printouts/JudgeFormText.h"

namespace kalv::test {

namespace {

// Fills a tournament with teams, runs the list builder, the title or the whole form printer, and
// reads the result back from the sort list or the recorded texts. teams() pads its numbers to
// three places, so the names sort in team order. entries() walks the sort list from 1 and keeps
// the 90 characters of text, leaving out an entry's tail. The builder and the title depend on the
// current division, so set it before calling them.
struct ConflictForms : JudgeFormsFixture {
  void teams(int n, int division = 1) {
    for (int i = 1; i <= n; ++i) teamWithSpeakers(i, "Team " + RightNum(i, 3), "", "", division);
  }
  std::vector<std::string> entries() const {
    std::vector<std::string> out;
    for (int i = 1; i <= t.SortList1.count; ++i) out.push_back(Trim(t.SortList1[i].substr(0, 90)));
    return out;
  }
};

TEST_F(ConflictForms, ListOfTeamsWithSpeakers) {
  setFormat('1', 2);
  teamWithSpeakers(1, "Zeta AB", "Ann Zeta", "Bob Zeta");
  teamWithSpeakers(2, "alpha", "Cy Alpha", "");
  teamWithSpeakers(3, "Beta", "", "");
  // A team named "0" counts as no team: in spite of its speakers it appears neither in division 1
  // nor in the list of all divisions.
  teamWithSpeakers(4, "0", "X", "Y");
  teamWithSpeakers(5, "Gamma", "Di", "Ed", 2);
  teamWithSpeakers(6, "Beta", "", "");
  t.Speaker3Name[1] = "Flo Zeta";
  t.CurrentDivision = 1;
  BuildConflictList(t);
  // Capital letters sort before small ones; the number decides equal texts.
  EXPECT_EQ(entries(), (std::vector<std::string>{"Beta", "Beta", "Zeta AB (Ann Zeta & Bob Zeta)", "alpha (Cy Alpha)"}));
  EXPECT_EQ(t.SortList1.itemNumber(1), 3);
  EXPECT_EQ(t.SortList1.itemNumber(2), 6);
  // An entry is 97 characters long; the text takes the first 90, and itemNumber() gives the team,
  // which tells the two Betas apart.
  EXPECT_EQ(t.SortList1[1].size(), 4u + 90 + 3);
  // Third speakers when the first division has three persons; ALL lists every division.
  setLine(9, "      3");
  t.CurrentDivision = 0;
  BuildConflictList(t);
  EXPECT_EQ(t.SortList1.count, 5);
  EXPECT_EQ(entries()[2], "Gamma (Di & Ed)");
  EXPECT_EQ(entries()[3], "Zeta AB (Ann Zeta/Bob Zeta/Flo Zeta)");
}

TEST_F(ConflictForms, Titles) {
  setFormat('1', 2);
  setLine(5, "Novice");
  t.CurrentDivision = 2;
  EXPECT_EQ(ConflictTitle(t, 10), "Judge Conflict Sheet For Division Two: Novice");
  t.CurrentDivision = 1;
  EXPECT_EQ(ConflictTitle(t, 10), "Judge Conflict Sheet For Division One");
  t.CurrentDivision = 0;
  EXPECT_EQ(ConflictTitle(t, 10), "Judge Conflict Sheet in All Divisions");
  // In format 5 with all divisions current, the team count picks the title: 100 teams give the
  // short one, 101 the longer.
  setFormat('5', 2);
  EXPECT_EQ(ConflictTitle(t, 100), "Judge Conflict Sheet");
  EXPECT_EQ(ConflictTitle(t, 101), "Judge Conflict Sheet in All Divisions");
}

TEST_F(ConflictForms, LayoutsByTheNumberOfTeams) {
  struct Case {
    int teams;
    double size;
    std::vector<double> columns;  // x of the columns, fractions of W past 0.01 W
  } cases[] = {
      {40, 12, {}},
      {41, 10, {0.01, 0.52}},
      {100, 10, {0.01, 0.52}},
      {101, 8, {0.01, 0.02 + 1.0 / 3, 0.687}},
      {193, 6, {0.01, 0.27, 0.52, 0.77}},
  };
  for (const Case& c : cases) {
    // Run again in the loop to get a new recording printer; otherwise the texts of earlier cases
    // would mix with this one's.
    SetUp();
    teams(c.teams);
    PrintConflictForms(t, p(), kConflictInstructions);
    p().endDoc();
    const PrintedText* first = find("Team   1");
    ASSERT_NE(first, nullptr) << c.teams;
    EXPECT_EQ(first->font.size, c.size) << c.teams;
    EXPECT_FALSE(first->font.bold);
    if (c.columns.empty()) {
      EXPECT_DOUBLE_EQ(first->x, std::round(0.2 * W()));
      EXPECT_EQ(record->pageCount(), 1);
    } else {
      std::set<double> xs;
      for (const auto& x : record->texts)
        if (x.text.rfind("Team ", 0) == 0 && x.page == 1) xs.insert(x.x);
      std::set<double> want;
      // The margin is added unrounded: with W 11520 the second of two columns lies at 115.2 + 5990
      // = 6105.2. The lookup below compares doubles exactly, so this sum must match the printed
      // one.
      for (double f : c.columns) want.insert(0.01 * W() + std::round(f * W()));
      for (double x : xs) EXPECT_EQ(want.count(x), 1u) << c.teams << " x " << x;
      EXPECT_DOUBLE_EQ(first->x, *want.begin());
    }
    const PrintedText* judge = find("Judge Name: " + std::string(48, '_'));
    ASSERT_NE(judge, nullptr);
    EXPECT_TRUE(judge->font.bold);
    EXPECT_EQ(judge->font.size, c.teams > 192 ? 8 : 10);
    EXPECT_TRUE(has("Judge Conflict Sheet For Division One"));
  }
}

TEST_F(ConflictForms, FormatFiveJudgeLines) {
  setFormat('5');
  teams(3);
  PrintConflictForms(t, p(), "");
  EXPECT_TRUE(has("Judge Conflict Sheet"));
  EXPECT_TRUE(has("Judge Name: " + std::string(36, '_') + " Cell Phone#: " + std::string(22, '_') +
                  " Hotel/Room: " + std::string(23, '_')));
  EXPECT_TRUE(has("Your Planned Day/Time of Departure: " + std::string(71, '_')));
  EXPECT_FALSE(has("Judge Name: " + std::string(48, '_')));
}

TEST_F(ConflictForms, LongListsContinueWithThePageHeader) {
  // 400 teams fill the four columns of the first page and go on on a second
  // page, which carries the standard header with the same title and keeps
  // the list's font and columns.
  teams(400);
  // A blank line takes up one of the four places for instructions: one, two, the empty line and
  // four are used, five and six are dropped.
  PrintConflictForms(t, p(), "one\r\ntwo\r\n\r\nfour\r\nfive\r\nsix");
  p().endDoc();
  EXPECT_TRUE(has("one"));
  EXPECT_TRUE(has("two"));
  EXPECT_TRUE(has("four"));
  EXPECT_FALSE(has("five"));
  EXPECT_FALSE(has("six"));
  // The list does not start over the last instruction line.
  EXPECT_GT(find("Team   1")->y, find("four")->y);
  ASSERT_EQ(record->pageCount(), 2);
  int listed = 0, onSecond = 0;
  for (const auto& x : record->texts) {
    if (x.text.rfind("Team ", 0) != 0) continue;
    ++listed;
    EXPECT_EQ(x.font.size, 6);
    EXPECT_LE(x.y + 150, 0.98 * H()) << x.text;
    if (x.page == 2) {
      ++onSecond;
      // The second page starts again at the leftmost column, 115.2 + 115 = 230.2.
      if (onSecond == 1) EXPECT_DOUBLE_EQ(x.x, 0.01 * W() + std::round(0.01 * W()));
    }
  }
  EXPECT_EQ(listed, 400);
  EXPECT_GT(onSecond, 0);
  EXPECT_EQ(count("Judge Conflict Sheet For Division One"), 2);
  EXPECT_EQ(count("Page 2"), 1);
}

TEST_F(ConflictForms, WideWordsAndLongEntries) {
  const std::string wide(300, 'W');
  teamWithSpeakers(1, "Alpha", std::string(24, 'S'), std::string(24, 'T'));
  t.Speaker3Name[1] = std::string(24, 'U');
  setLine(9, "      3");
  PrintConflictForms(t, p(), "Directions: " + wide + " end");
  EXPECT_TRUE(has("Directions:"));
  EXPECT_TRUE(has(wide));
  EXPECT_TRUE(has("end"));
  // 7 + 3 * 24 + 2 slashes + 1 bracket = 82 characters, within the 90 of an entry, so the text is
  // expected uncut.
  const std::string full =
      "Alpha (" + std::string(24, 'S') + "/" + std::string(24, 'T') + "/" + std::string(24, 'U') + ")";
  EXPECT_TRUE(has(full.substr(0, 90)));
}

TEST_F(ConflictForms, EmptyListPrintsTheFirstPage) {
  PrintConflictForms(t, p(), kConflictInstructions);
  p().endDoc();
  EXPECT_EQ(record->pageCount(), 1);
  EXPECT_TRUE(has("Spring Open"));
  EXPECT_TRUE(has("Judge Name: " + std::string(48, '_')));
  // The place where the line wraps decides the recorded text: the whole sentence may fit, or the
  // break falls after "you". Either is accepted.
  EXPECT_TRUE(has("Directions: Examine the following list of teams attending the tournament.  Draw a line through "
                  "the team name of any team that you should not judge.") ||
              has("Directions: Examine the following list of teams attending the tournament.  Draw a line through "
                  "the team name of any team that you"));
}

}  // namespace
}  // namespace kalv::test
