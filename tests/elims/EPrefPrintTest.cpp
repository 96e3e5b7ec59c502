// The printouts of the elimination sheet screens on the recording printer
// (and one real PDF): the 1-6 sheet lines, bands, columns and pages; the
// circle/strike sheet with its marks, totals and layouts; the judge count
// lists; the list of missing sheets.

#include <cmath>
#include <set>

#include "../prefs/PrefsFixture.h"
#include "PageBounds.h"
#include "PdfText.h"
#include "data/Codec.h"
#include "data/print/PagedBackend.h"
#include "data/print/RecordingBackend.h"
#include "elims/EPrefPrint.h"
#include "elims/EPrefSheets.h"

namespace kalv::test {

namespace {

struct EPrefPrint : PrefsFixture {
  std::shared_ptr<PrintRecord> rec;
  std::unique_ptr<Printer> p = MakeRecordingPrinter(&rec);
  void SetUp() override {
    PrefsFixture::SetUp();
    setFormat('N', 1, 1);
    setLine(1, "Spring Open");
    addSchool(401, "Halven University");
    addTeam(1, "Alpha", "AL", 401);
    t.CurrentTeam = 1;
    t.CurrentDivision = 1;
  }
  std::vector<PrintedText> withFont(const std::string& face) const {
    std::vector<PrintedText> out;
    for (const auto& x : rec->texts)
      if (x.font.name == face) out.push_back(x);
    return out;
  }
  // The first text printed as `s` (names are printed as stored, blank-padded).
  const PrintedText& text(const std::string& s) const {
    for (const auto& x : rec->texts)
      if (RTrim(x.text) == s) return x;
    throw std::runtime_error("not printed: " + s);
  }
};

TEST_F(EPrefPrint, RatingLines) {
  addJudge(1, "Baker, Ann", 401, 2);
  addJudge(2, "Cole, Bo", 0, 6);
  t.SchoolName[2].clear();
  addJudge(3, "Dunn, Cy", 402, 6);
  t.ModeCode = 5;
  struct Case {
    int prelimJudges, judge, value;
    bool blocked;
    Int mode;
    const char* want;
  };
  const Case cases[] = {
      {3, 1, 1, false, 5, "A+ 1 Baker, Ann (Halven Universit)"},
      {1, 1, 1, false, 5, "1 Baker, Ann (Halven Universit)"},
      {1, 1, 0, false, 5, "   Baker, Ann (Halven Universit)"},
      {3, 2, 6, false, 5, "S  2 Cole, Bo"},
      {3, 2, 14, false, 0, "   2 Cole, Bo"},
      {3, 2, 2, true, 5, "I  2 Cole, Bo"},
      {1, 2, 10, true, 5, "X Cole, Bo"},
      {1, 3, 4, false, 5, "4 Dunn, Cy ()"},
  };
  for (const Case& c : cases) {
    t.PrelimJudges = static_cast<Int>(c.prelimJudges);
    t.ModeCode = c.mode;
    t.TeamJudgeElimPref(1, c.judge) = static_cast<Int>(c.value);
    t.TeamJudgeBlock(1, c.judge) = c.blocked ? 1 : 0;
    EXPECT_EQ(ElimRatingLine(t, 1, c.judge), c.want);
  }
}

TEST_F(EPrefPrint, RatingSheetBandsColumnsAndPages) {
  const double w = 11520, h = 15120;
  struct Case {
    int judges;
    double size;
    int columns, pages;
  };
  for (const Case c :
       {Case{49, 14, 2, 1}, Case{50, 12, 2, 1}, Case{69, 12, 2, 1}, Case{70, 9, 3, 1}, Case{200, 9, 3, 2}}) {
    p = MakeRecordingPrinter(&rec);
    for (int j = 1; j <= 400; ++j) t.JudgeName[j].clear();
    t.MaxJudge = 0;
    addJudges(c.judges, 1);
    EPrefEditor e(t, EPrefScale::SixRating);
    e.BuildList();
    ASSERT_EQ(t.SortList1.count, c.judges);
    t.TeamJudgeElimPref(1, 1) = 3;
    PrintElimRatingSheet(t, *p);
    EXPECT_EQ(rec->pageCount(), c.pages) << c.judges;
    std::vector<PrintedText> lines = withFont("Courier");
    ASSERT_EQ(static_cast<int>(lines.size()), c.judges);
    std::set<double> xs;
    for (const auto& l : lines) {
      EXPECT_EQ(l.font.size, c.size) << c.judges;
      xs.insert(l.x);
    }
    std::set<double> want;
    for (int col = 1; col <= c.columns; ++col)
      want.insert(std::nearbyint((col - 1) * w / c.columns + 0.03 * w) + 0.03 * w);
    for (double x : xs) EXPECT_TRUE(want.count(x)) << c.judges << " x " << x;
    EXPECT_EQ(lines[0].text, "3 Judge 001");
    // The gap falls above the 4th line of a column.
    const double step = lines[2].y - lines[1].y;
    EXPECT_NEAR(lines[3].y - lines[2].y, step + std::nearbyint(0.007 * h), 0.5);
    EXPECT_NEAR(lines[1].y - lines[0].y, step, 0.5);
    // Every page has the heading with the title.
    int titles = 0;
    for (const auto& x : rec->texts) titles += x.text == "Judge Preference Sheet for Alpha" && x.font.size == 18;
    EXPECT_EQ(titles, c.pages);
    EXPECT_EQ(text("Spring Open").font.size, 24);
  }
}

TEST_F(EPrefPrint, CircleStrikeSheet) {
  const double w = 11520;
  addJudge(1, "Able, Al", 401, 1);
  addJudge(2, "Baker, Bo", 0, 1);
  addJudge(3, "Cole, Cy", 0, 1);
  addJudge(4, "Dunn, Di", 0, 1);
  addJudge(5, "Eyre, Ed", 0, 1);
  t.JudgeStop[5] = 1;  // stopped: not on the sheet
  t.TeamJudgeElimPref(1, 1) = 1;
  t.TeamJudgeElimPref(1, 2) = 4;  // a 1-6 B: a strike here
  t.TeamJudgeElimPref(1, 4) = 14;
  t.TeamJudgeElimPref(1, 5) = 1;
  PrintCircleStrikeSheet(t, *p);
  EXPECT_EQ(rec->pageCount(), 1);
  EXPECT_EQ(text("Judge Selection Sheet").font.size, 12);
  const PrintedText& team = text("Alpha");
  EXPECT_EQ(team.font.size, 14);
  const PrintedText& r = text("[R]");
  EXPECT_DOUBLE_EQ(r.x, 0.06 * w);
  int strikes = 0;
  for (const auto& x : rec->texts)
    if (x.text == "[S]") {
      ++strikes;
      EXPECT_DOUBLE_EQ(x.x, 0.085 * w);
    }
  EXPECT_EQ(strikes, 2);
  EXPECT_DOUBLE_EQ(text("Able, Al (Halven University)").x, 0.10 * w);
  EXPECT_EQ(rec->find("Eyre, Ed"), nullptr);
  const PrintedText& circles = text("1");
  const PrintedText& struck = text("2");
  EXPECT_DOUBLE_EQ(circles.y, team.y);
  EXPECT_DOUBLE_EQ(circles.x, 0.65 * w);
  EXPECT_DOUBLE_EQ(struck.x, 0.80 * w);
  EXPECT_EQ(circles.font.size, 18);
}

TEST_F(EPrefPrint, CircleStrikeLayouts) {
  const double w = 11520;
  struct Case {
    int judges;
    double size;
    int secondColumnAt;
    double secondName;
  };
  for (const Case c :
       {Case{72, 12, 37, 0.58}, Case{73, 9, 49, 0.58}, Case{104, 8, 49, 0.58}, Case{105, 6.5, 72, 0.39}}) {
    p = MakeRecordingPrinter(&rec);
    addJudges(c.judges, 1);
    PrintCircleStrikeSheet(t, *p);
    std::vector<PrintedText> names;
    for (const auto& x : rec->texts)
      if (x.text.rfind("Judge 0", 0) == 0 || x.text.rfind("Judge 1", 0) == 0) names.push_back(x);
    ASSERT_EQ(static_cast<int>(names.size()), c.judges);
    EXPECT_EQ(names[0].font.size, c.size);
    const PrintedText& second = names[static_cast<std::size_t>(c.secondColumnAt - 1)];
    EXPECT_DOUBLE_EQ(second.x, c.secondName * w) << c.judges;
    EXPECT_DOUBLE_EQ(second.y, names[0].y) << c.judges;
    EXPECT_LT(names[static_cast<std::size_t>(c.secondColumnAt - 2)].x, second.x);
  }
}

// A sheet of more judges than the page holds (the 6.5-point layout runs
// from 145 judges on): a column that reaches the bottom goes on in the next
// column, and the last column on a new page under the header and the team
// line. Every judge is printed once, nothing below the page, and the totals
// on the first page count every page.
TEST_F(EPrefPrint, CircleStrikeSheetGoesOnToFurtherPages) {
  for (int judges : {150, 400}) {
    SCOPED_TRACE(judges);
    p = MakeRecordingPrinter(&rec);
    addJudges(judges, 1);
    for (int j = 1; j <= judges; ++j) t.TeamJudgeElimPref(1, j) = static_cast<Int>(j % 3 == 0 ? 14 : j % 3);
    PrintCircleStrikeSheet(t, *p);
    for (const std::string& problem : PastTheBottom(*rec)) ADD_FAILURE() << problem;
    std::set<std::string> names;
    int listed = 0, circles = 0, strikes = 0;
    for (const auto& x : rec->texts) {
      if (x.text.rfind("Judge ", 0) == 0 && x.text != "Judge Selection Sheet") ++listed, names.insert(x.text);
      circles += x.text == "[R]";
      strikes += x.text == "[S]";
    }
    EXPECT_EQ(listed, judges);
    EXPECT_EQ(static_cast<int>(names.size()), judges);
    EXPECT_EQ(circles, judges - judges / 3 - (judges + 1) / 3);
    EXPECT_EQ(strikes, judges / 3);
    if (judges == 400) EXPECT_GE(rec->pageCount(), 2);
    for (int page = 1; page <= rec->pageCount(); ++page) {
      int headers = 0, teams = 0;
      for (const auto& x : rec->onPage(page)) {
        headers += x.text == "Judge Selection Sheet";
        teams += RTrim(x.text) == "Alpha";
      }
      EXPECT_EQ(headers, 1) << "page " << page;
      EXPECT_EQ(teams, 1) << "page " << page;
    }
    EXPECT_EQ(text(std::to_string(circles)).page, 1);
    EXPECT_EQ(text(std::to_string(circles)).font.size, 18);
  }
}

TEST_F(EPrefPrint, JudgeCountLists) {
  addJudge(1, "Cole, Cy", 401, 1);
  addJudge(2, "Able, Al", 0, 1);
  addJudge(3, "Baker, Bo", 0, 1);
  addTeam(2, "Beta", "BE", 0, 2);
  t.TeamJudgeElimPref(1, 1) = 1;
  t.TeamJudgeElimPref(2, 1) = 1;
  t.TeamJudgeElimPref(1, 2) = 1;
  t.TeamJudgeElimPref(1, 3) = 5;  // a strike on the sheet, not in the list
  t.TeamJudgeElimPref(2, 3) = 14;
  PrintJudgeCountLists(t, *p, false);
  ASSERT_EQ(rec->pageCount(), 2);
  auto rows = [&](int page) {
    std::vector<std::string> out;
    for (const auto& x : rec->onPage(page))
      if (x.font.size == 8) out.push_back(x.text);
    return out;
  };
  EXPECT_EQ(rows(1), (std::vector<std::string>{"1. 1", "Able, Al", "2. 0", "Baker, Bo", "3. 2",
                                               "Cole, Cy (Halven University)"}));
  EXPECT_EQ(rows(2), (std::vector<std::string>{"1. 2", "Cole, Cy (Halven University)", "2. 1", "Able, Al", "3. 0",
                                               "Baker, Bo"}));
  EXPECT_NE(rec->find("Judges Alphabetically With Numbers of Circles"), nullptr);
  PrintJudgeCountLists(t, *p, true);
  EXPECT_EQ(rows(2)[0], "1. 1");
  EXPECT_EQ(rows(2)[1], "Baker, Bo");
  EXPECT_NE(rec->find("Judges In Order By Number of Strikes"), nullptr);
  // No judges at all: row 1 alone.
  for (int j = 1; j <= 3; ++j) t.JudgeName[j].clear();
  t.MaxJudge = 0;
  PrintJudgeCountLists(t, *p, true);
  EXPECT_EQ(rows(1), (std::vector<std::string>{"1. "}));
}

TEST_F(EPrefPrint, JudgeCountListsPageOnPastRow196) {
  // 220 judge numbers: each order fills a page of 196 rows in three columns
  // and goes on with rows 197-220 on a page of its own under the same title.
  addJudges(220, 1);
  t.TeamJudgeElimPref(1, 220) = 1;
  PrintJudgeCountLists(t, *p, false);
  ASSERT_EQ(rec->pageCount(), 4);
  const double h = 15120;
  const char* titles[] = {"Judges Alphabetically With Numbers of Circles",
                          "Judges Alphabetically With Numbers of Circles", "Judges In Order By Number of Circles",
                          "Judges In Order By Number of Circles"};
  for (int page = 1; page <= 4; ++page) {
    int rows = 0, names = 0;
    bool titled = false;
    for (const auto& x : rec->onPage(page)) {
      titled = titled || x.text == titles[page - 1];
      if (x.font.size != 8) continue;
      EXPECT_LE(x.y + 8 * 20, h) << "page " << page << ": " << x.text;
      if (x.text.find(". ") != std::string::npos) ++rows;
      else ++names;
    }
    EXPECT_TRUE(titled) << "page " << page;
    EXPECT_EQ(rows, page % 2 ? 196 : 24) << "page " << page;
    EXPECT_EQ(names, rows) << "page " << page;
  }
  // The first row of each continuation page goes on counting, at the top of
  // the first column; judge 220 is on both orders, first on the second.
  const auto second = rec->onPage(2);
  std::vector<std::string> texts;
  for (const auto& x : second)
    if (x.font.size == 8) texts.push_back(x.text);
  EXPECT_EQ(texts.front(), "197. 0");
  EXPECT_EQ(texts.back(), "Judge 220");
  std::vector<std::string> third;
  for (const auto& x : rec->onPage(3))
    if (x.font.size == 8) third.push_back(x.text);
  EXPECT_EQ(third[0], "1. 1");
  EXPECT_EQ(third[1], "Judge 220");
}

TEST_F(EPrefPrint, CircleStrikeSheetPagesOnWhenTheColumnsAreFull) {
  // 400 judges at 6.5 points: no judge falls off the foot of a page; the
  // sheet goes on under the same heading and team line, the totals stand
  // on the first page.
  const double h = 15120;
  addJudges(400, 1);
  for (int j = 1; j <= 400; j += 2) t.TeamJudgeElimPref(1, j) = 1;
  PrintCircleStrikeSheet(t, *p);
  std::set<std::string> names;
  for (const auto& x : rec->texts) {
    EXPECT_LE(x.y + x.font.size * 20, h) << "page " << x.page << ": " << x.text;
    if (x.text.rfind("Judge ", 0) == 0 && x.text != "Judge Selection Sheet") names.insert(x.text);
  }
  EXPECT_EQ(names.size(), 400u);
  ASSERT_GE(rec->pageCount(), 2);
  for (int page = 1; page <= rec->pageCount(); ++page) {
    int headings = 0;
    for (const auto& x : rec->onPage(page)) headings += x.text == "Judge Selection Sheet" || RTrim(x.text) == "Alpha";
    EXPECT_EQ(headings, 2) << "page " << page;
  }
  int totals = 0;
  for (const auto& x : rec->onPage(1)) totals += x.text == "200" && x.font.size == 18;
  EXPECT_EQ(totals, 1);
}

// More judge numbers than the 196 rows of a page: the rows go on, 196 to a
// page under the header again, so every judge is listed in both orders.
TEST_F(EPrefPrint, JudgeCountListsListEveryJudge) {
  addJudges(400);
  for (int j = 1; j <= 400; ++j) t.TeamJudgeElimPref(1, j) = j % 2 ? 1 : 0;
  PrintJudgeCountLists(t, *p, false);
  for (const std::string& problem : PastTheBottom(*rec)) ADD_FAILURE() << problem;
  ASSERT_EQ(rec->pageCount(), 6);
  auto listed = [&](int firstPage, int lastPage) {
    std::vector<std::string> names;
    for (const auto& x : rec->texts)
      if (x.page >= firstPage && x.page <= lastPage && x.text.rfind("Judge ", 0) == 0 &&
          x.text.rfind("Judges ", 0) != 0)
        names.push_back(x.text);
    return names;
  };
  const std::vector<std::string> alphabetical = listed(1, 3), byCount = listed(4, 6);
  ASSERT_EQ(alphabetical.size(), 400u);
  ASSERT_EQ(byCount.size(), 400u);
  EXPECT_EQ(alphabetical.front(), "Judge 001");
  EXPECT_EQ(alphabetical.back(), "Judge 400");
  EXPECT_EQ(byCount.front(), "Judge 001");  // circled, first by name
  EXPECT_EQ(byCount[199], "Judge 399");
  EXPECT_EQ(byCount[200], "Judge 002");
  EXPECT_NE(rec->find("197. 1"), nullptr);
  EXPECT_NE(rec->find("400. 0"), nullptr);
  for (int page = 1; page <= 6; ++page) {
    const char* title =
        page <= 3 ? "Judges Alphabetically With Numbers of Circles" : "Judges In Order By Number of Circles";
    int titles = 0;
    for (const auto& x : rec->onPage(page)) titles += x.text == title;
    EXPECT_EQ(titles, 1) << "page " << page;
  }
}

TEST_F(EPrefPrint, MissingSheets) {
  addJudges(4);
  addTeam(2, "Beta", "BE");
  addTeam(3, "Gamma", "GA", 0, 2);
  t.TeamJudgeElimPref(1, 1) = 14;
  t.TeamJudgeElimPref(1, 2) = 10;
  PrintMissingElimSheets(t, *p, [] { return std::string("12-14-2026 -- 21:00:00"); });
  std::vector<std::string> texts;
  for (const auto& x : rec->texts) texts.push_back(RTrim(x.text));
  EXPECT_EQ(texts, (std::vector<std::string>{"MISSING SHEETS -- 12-14-2026 -- 21:00:00", "Beta", "Total Missing: 1"}));
}

// The count lists of 400 judges as a real PDF: six pages, the last judge on
// the third page of each order.
TEST_F(EPrefPrint, JudgeCountListsOfEveryJudgeAsPdf) {
  if (!HavePdfToText()) GTEST_SKIP() << "pdftotext is not installed";
  addJudges(400);
  const std::string pdf = folder.file("counts.pdf");
  {
    auto printer = MakePdfPrinter(pdf);
    PrintJudgeCountLists(t, *printer, true);
    EXPECT_FALSE(printer->failed());
  }
  const std::vector<std::string> pages = PdfPages(PdfText(pdf));
  ASSERT_EQ(pages.size(), 6u);
  for (std::size_t i = 0; i < 6; ++i) {
    const char* title =
        i < 3 ? "Judges Alphabetically With Numbers of Strikes" : "Judges In Order By Number of Strikes";
    EXPECT_NE(pages[i].find(title), std::string::npos) << pages[i];
  }
  EXPECT_NE(pages[2].find("Judge 400"), std::string::npos) << pages[2];
  EXPECT_NE(pages[5].find("400. 0"), std::string::npos) << pages[5];
}

TEST_F(EPrefPrint, CircleStrikeSheetAsPdf) {
  if (!HavePdfToText()) GTEST_SKIP() << "pdftotext is not installed";
  addJudge(1, "Able, Al", 401, 1);
  addJudge(2, "Baker, Bo", 0, 1);
  t.TeamJudgeElimPref(1, 1) = 1;
  const std::string pdf = folder.file("sheet.pdf");
  {
    auto printer = MakePdfPrinter(pdf);
    PrintCircleStrikeSheet(t, *printer);
  }
  const std::string text = PdfText(pdf);
  for (const char* want :
       {"Spring Open", "Judge Selection Sheet", "Alpha", "[R]", "Able, Al (Halven University)", "Baker, Bo"})
    EXPECT_NE(text.find(want), std::string::npos) << want << "\n" << text;
}

}  // namespace
}  // namespace kalv::test
