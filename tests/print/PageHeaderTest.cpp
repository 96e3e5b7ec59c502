/*
 * Checks the two page headers, the ordinary one and the one-line schedule one, by printing them on
 * a recording printer and comparing text, font and position of what was recorded. The fixture
 * fills a Tournament with known header lines, and the header functions take their input from its
 * fields and leave their composed strings in ScratchTexts. Expected coordinates are recomputed
 * from the same printer's font metrics, so the tests hold for whichever face is installed. The
 * last test prints to a real PDF instead and looks only for the words on each page.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "PdfText.h"
#include "Support.h"
#include "data/PageHeaders.h"
#include "data/print/PagedBackend.h"
#include "data/print/RecordingBackend.h"

namespace kalv::test {

namespace {

// SetUp is also called by hand inside the table-driven tests: it gives each case a new printer and
// record, but keeps the same Tournament. Fields it does not assign, ScratchTexts and ListCursor
// among them, carry over from one case to the next.
class PageHeader : public ::testing::Test {
 protected:
  void SetUp() override {
    t->TournLines[1] = "  Spring Classic                        ";
    t->TournLines[2] = "Lincoln, Nebraska";
    t->TournLines[3] = "March 3-5";
    t->TournLines[4] = "Open";
    t->TournLines[5] = "  Novice  ";
    t->TournLines[6] = "";
    t->TournLines[7] = "JV";
    t->CurrentDivision = 1;
    t->CurrentRound = 3;
    p = MakeRecordingPrinter(&rec);
  }

  // A metric of the recording printer in a given font.
  double width(const std::string& s, double size, bool bold) {
    // The font is put back after measuring because the tests also assert which font the header
    // left set on this printer.
    PrintFont keep = p->font();
    p->setFont(PrintFont{"Times New Roman", size, bold});
    double w = p->textWidth(s);
    p->setFont(keep);
    return w;
  }
  double height(double size, bool bold) {
    PrintFont keep = p->font();
    p->setFont(PrintFont{"Times New Roman", size, bold});
    double h = p->textHeight();
    p->setFont(keep);
    return h;
  }
  // Lines are centred on 48 % of the page width, x = 5529.6, not on the exact middle.
  double centred(const std::string& s, double size, bool bold) { return 0.48 * W - width(s, size, bold) / 2; }
  // The number ends 3 % of the width short of the 96 % mark, so its right edge is near 10713.6.
  // The result is rounded because the position is set in whole twips, unlike the centred lines.
  double pageNumberX(const std::string& s, double size) {
    return std::nearbyint(0.96 * W - width(s, size, false) - 0.03 * W);
  }
  // Prints the header on page `page`.
  void headerOnPage(int page, void (*header)(Tournament&, Printer&) = PrintPageHeader) {
    // Earlier pages are only ejected and stay empty, so what is recorded on `page` comes from a
    // single header call.
    for (int i = 1; i < page; ++i) p->newPage();
    header(*t, *p);
  }

  std::unique_ptr<Tournament> t = makeTournament();
  std::shared_ptr<PrintRecord> rec;
  std::unique_ptr<Printer> p;
  // Printable area of a portrait letter page in twips, 1440 to the inch: 8 by 10.5 inches.
  const double W = 11520, H = 15120;
};

TEST_F(PageHeader, FirstPageCentresNamePlaceAndDates) {
  headerOnPage(1);
  const auto texts = rec->onPage(1);
  ASSERT_EQ(texts.size(), 3u);
  const double h24 = height(24, true), h18 = height(18, true);

  EXPECT_EQ(texts[0].text, "Spring Classic");
  EXPECT_EQ(texts[0].font, (PrintFont{"Times New Roman", 24, true}));
  EXPECT_DOUBLE_EQ(texts[0].x, centred("Spring Classic", 24, true));
  // The title starts one title line down from the top, which is why the place follows at 2 * h24.
  EXPECT_DOUBLE_EQ(texts[0].y, h24);

  EXPECT_EQ(texts[1].text, "Lincoln, Nebraska");
  EXPECT_EQ(texts[1].font, (PrintFont{"Times New Roman", 18, true}));
  EXPECT_DOUBLE_EQ(texts[1].x, centred("Lincoln, Nebraska", 18, true));
  EXPECT_DOUBLE_EQ(texts[1].y, 2 * h24);
  EXPECT_EQ(texts[2].text, "March 3-5");
  EXPECT_DOUBLE_EQ(texts[2].y, 2 * h24 + h18);

  // The body starts 3 % of the page below the block, in 8-point plain type,
  // at the page number's x (the caller sets x itself).
  EXPECT_DOUBLE_EQ(p->currentY(), std::nearbyint(std::nearbyint(2 * h24 + 2 * h18) + 0.03 * H));
  EXPECT_DOUBLE_EQ(p->currentX(), pageNumberX("Page 1", 8));
  EXPECT_EQ(p->font(), (PrintFont{"Times New Roman", 8, false}));
  // The header leaves its last centred line and the page number text behind, even on page 1, where
  // no number is printed.
  EXPECT_EQ(t->ScratchTexts[1], "March 3-5");
  EXPECT_EQ(t->ScratchTexts[2], "Page 1");
}

TEST_F(PageHeader, PageNumberFromPageTwoLevelWithTheTitle) {
  headerOnPage(2);
  const PrintedText* number = rec->find("Page 2");
  ASSERT_NE(number, nullptr);
  EXPECT_EQ(number->page, 2);
  EXPECT_EQ(number->font, (PrintFont{"Times New Roman", 8, false}));
  EXPECT_DOUBLE_EQ(number->x, pageNumberX("Page 2", 8));
  EXPECT_DOUBLE_EQ(number->y, std::nearbyint(height(24, true)));
  EXPECT_DOUBLE_EQ(p->currentX(), 0);  // printing the number ended its line
  EXPECT_EQ(rec->find("Page 1"), nullptr);
}

TEST_F(PageHeader, PageTitleIsPrintedUntrimmedBelowTheDates) {
  t->ScratchTexts[4] = "   Judge List";
  headerOnPage(1);
  const auto texts = rec->onPage(1);
  ASSERT_EQ(texts.size(), 4u);
  const double h24 = height(24, true), h18 = height(18, true);
  EXPECT_EQ(texts[3].text, "   Judge List");
  // The leading blanks count in the width, so the visible words sit right of centre.
  EXPECT_DOUBLE_EQ(texts[3].x, centred("   Judge List", 18, true));
  EXPECT_DOUBLE_EQ(texts[3].y, 2 * h24 + 2 * h18 + 0.02 * H);
  EXPECT_EQ(t->ScratchTexts[4], "   Judge List");  // the caller clears it

  t->ScratchTexts[4] = "    ";  // blank: no title line
  p->newPage();
  PrintPageHeader(*t, *p);
  EXPECT_EQ(rec->onPage(2).size(), 4u);  // three lines and the page number
}

TEST_F(PageHeader, BlankPlaceStillTakesItsLine) {
  t->TournLines[2] = "     ";
  headerOnPage(1);
  const auto texts = rec->onPage(1);
  ASSERT_EQ(texts.size(), 2u);  // an empty line prints nothing
  EXPECT_DOUBLE_EQ(texts[1].y, 2 * height(24, true) + height(18, true));
}

// Code "24" must match exactly, blanks included, to append the division name. Divisions 0 and 5
// have no name here and give the plain title.
TEST_F(PageHeader, DivisionNameCode24) {
  struct Case {
    const char* code;
    int division;
    const char* expected;
  } cases[] = {
      {"24", 2, "Spring Classic -- Novice"}, {"24", 4, "Spring Classic -- JV"}, {" 24", 2, "Spring Classic"},
      {"24 ", 2, "Spring Classic"},          {"24", 3, "Spring Classic"},  // blank name: nothing, no dangling " -- "
      {"24", 0, "Spring Classic"},           {"24", 5, "Spring Classic"},       {"", 2, "Spring Classic"},
  };
  for (const Case& c : cases) {
    SetUp();
    t->ScratchTexts[14] = c.code;
    t->CurrentDivision = static_cast<Int>(c.division);
    PrintPageHeader(*t, *p);
    EXPECT_EQ(rec->texts.at(0).text, c.expected) << '"' << c.code << "\" division " << c.division;
    EXPECT_EQ(t->ScratchTexts[14], c.code);
  }
}

// Unlike code 24, this one goes by the number the text starts with: blanks before it and letters
// after it are ignored, while "1210" is another number. Page 3 is used because page 1 shows no
// number in either case.
TEST_F(PageHeader, Code121SuppressesThePageNumber) {
  struct Case {
    const char* code;
    bool suppressed;
  } cases[] = {{"121", true}, {"  121", true}, {"121abc", true}, {"12", false}, {"", false}, {"1210", false}};
  for (const Case& c : cases) {
    SetUp();
    t->ScratchTexts[16] = c.code;
    headerOnPage(3);
    EXPECT_EQ(rec->find("Page 3") == nullptr, c.suppressed) << '"' << c.code << '"';
    EXPECT_EQ(t->ScratchTexts[2], "Page 3");
    // Without the number the position stays at the page number's x.
    if (c.suppressed) EXPECT_DOUBLE_EQ(p->currentX(), pageNumberX("Page 3", 8));
  }
}

TEST_F(PageHeader, Code677UsesTheSmallerFonts) {
  t->ListCursor = kSmallHeaderCode;
  headerOnPage(2);
  const auto texts = rec->onPage(2);
  ASSERT_EQ(texts.size(), 4u);
  EXPECT_EQ(texts[0].font.size, 20);
  EXPECT_EQ(texts[1].font.size, 14);
  EXPECT_EQ(texts[2].font.size, 14);
  EXPECT_EQ(texts[3].text, "Page 2");
  EXPECT_EQ(texts[3].font.size, 7);
  const double h20 = height(20, true), h14 = height(14, true);
  EXPECT_DOUBLE_EQ(texts[1].y, 2 * h20);
  EXPECT_DOUBLE_EQ(texts[3].x, pageNumberX("Page 2", 7));
  EXPECT_DOUBLE_EQ(p->currentY(), std::nearbyint(std::nearbyint(2 * h20 + 2 * h14) + 0.03 * H));
  EXPECT_EQ(p->font().size, 7);
}

// ScratchTexts[4] serves as the start time here, not as a page title. It is trimmed and added
// after the capitals are made, so "Start:" keeps its case, as does the division name left in
// ScratchTexts[6].
TEST_F(PageHeader, ScheduleHeaderIsOneCapitalLine) {
  t->ScratchTexts[4] = " 9:00 AM ";
  headerOnPage(1, PrintSchedulePageHeader);
  const std::string line = "SPRING CLASSIC -- RD 3 -- DIV: OPEN     Start: 9:00 AM";
  const auto texts = rec->onPage(1);
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_EQ(texts[0].text, line);
  EXPECT_EQ(texts[0].font, (PrintFont{"Times New Roman", 12, true}));
  const double h12 = height(12, true);
  EXPECT_DOUBLE_EQ(texts[0].x, centred(line, 12, true));
  EXPECT_DOUBLE_EQ(texts[0].y, h12);
  EXPECT_DOUBLE_EQ(p->currentY(), std::nearbyint(std::nearbyint(2 * h12) + 0.01 * H));
  EXPECT_EQ(p->font(), (PrintFont{"Times New Roman", 8, false}));
  EXPECT_EQ(t->ScratchTexts[1], line);
  EXPECT_EQ(t->ScratchTexts[6], "Open");
}

// Divisions 0 and 7 fall back to the first division's name, where the ordinary header would add
// none; a blank name drops the whole "DIV" part. The small-font code has no effect on this header
// either.
TEST_F(PageHeader, ScheduleHeaderDivisionsAndPageNumber) {
  struct Case {
    int division;
    const char* line;
  } cases[] = {
      {0, "SPRING CLASSIC -- RD 3 -- DIV: OPEN"},
      {2, "SPRING CLASSIC -- RD 3 -- DIV: NOVICE"},
      {3, "SPRING CLASSIC -- RD 3"},  // blank name
      {7, "SPRING CLASSIC -- RD 3 -- DIV: OPEN"},
  };
  for (const Case& c : cases) {
    SetUp();
    t->CurrentDivision = static_cast<Int>(c.division);
    t->ScratchTexts[16] = "121";  // not honoured here
    t->ListCursor = kSmallHeaderCode;
    headerOnPage(2, PrintSchedulePageHeader);
    const auto texts = rec->onPage(2);
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0].text, c.line);
    EXPECT_EQ(texts[0].font.size, 12);
    EXPECT_EQ(texts[1].text, "Page 2");
    EXPECT_DOUBLE_EQ(texts[1].x, pageNumberX("Page 2", 8));
    EXPECT_DOUBLE_EQ(texts[1].y, std::nearbyint(height(12, true)));
  }
}

TEST_F(PageHeader, HeadersAppearInThePrintedPdfText) {
  if (!HavePdfToText()) GTEST_SKIP() << "pdftotext is not installed";
  test::TempFolder dir;
  const std::string pdf = dir.file("headers.pdf");
  t->ScratchTexts[4] = "List of Judges";
  p = MakePdfPrinter(pdf);
  PrintPageHeader(*t, *p);
  // The header leaves x at the page number's place near the right edge, so body text has to be
  // moved back to the left first.
  p->setCurrentX(0);
  p->printLine("Body of page one");
  p->newPage();
  PrintPageHeader(*t, *p);
  p->newPage();
  // Otherwise the schedule header would print "List of Judges" as its start time.
  t->ScratchTexts[4] = "";
  PrintSchedulePageHeader(*t, *p);
  p->endDoc();
  p.reset();  // the print job reaches the file when its printer ends
  const std::string text = PdfText(pdf);
  // pdftotext ends each page with a form feed, so the first two mark where pages 2 and 3 begin.
  const auto f1 = text.find('\f');
  ASSERT_NE(f1, std::string::npos) << text;
  const auto f2 = text.find('\f', f1 + 1);
  ASSERT_NE(f2, std::string::npos) << text;
  const std::string page1 = text.substr(0, f1), page2 = text.substr(f1, f2 - f1), page3 = text.substr(f2);
  for (const char* s : {"Spring Classic", "Lincoln, Nebraska", "March 3-5", "List of Judges", "Body of page one"})
    EXPECT_NE(page1.find(s), std::string::npos) << s << "\n" << page1;
  // The search is case-sensitive, so "Body of page one" does not count as a page number.
  EXPECT_EQ(page1.find("Page"), std::string::npos) << page1;
  EXPECT_NE(page2.find("Page 2"), std::string::npos) << page2;
  EXPECT_NE(page2.find("Spring Classic"), std::string::npos) << page2;
  EXPECT_NE(page3.find("SPRING CLASSIC -- RD 3 -- DIV: OPEN"), std::string::npos) << page3;
  EXPECT_NE(page3.find("Page 3"), std::string::npos) << page3;
}

}  // namespace
}  // namespace kalv::test
