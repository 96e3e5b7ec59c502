// The IQT coordinator's report: host lines, page heads, the bracket, and
// the screen offscreen.

#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <gtest/gtest.h>

#include "../support/PdfText.h"
#include "ResultsFixture.h"
#include "ResultsScreenFixture.h"
#include "data/print/PagedBackend.h"
#include "data/print/Printer.h"
#include "results/IqtReport.h"
#include "results/screens/frm7IQTReport.h"

namespace kalv::test {
namespace {

// Checks the coordinator's report from both ends: the pages as a recording printer receives them,
// and the screen that collects the choices and host lines. The print tests fill teams and brackets
// in memory, call PrintIqtReport with a choice, and compare texts and lines with positions given
// as fractions of the page size. The screen tests click and type, then look at the recorded print
// run, the open screens and the stored lines. Host lines live in SchoolCity from entry 391 on,
// which is where the two ends meet.
TEST(IqtSplitName, SplitsAtTheFirstBlank) {
  struct Case {
    const char* name;
    const char* left;
    const char* right;
  };
  // Outer blanks are dropped first, then the first run of blanks divides the name, so later blanks
  // stay in the right part. A name without a blank gives two empty parts, not a left part alone.
  const Case cases[] = {
      {"Ann Lee", "Ann", "Lee"},
      {"  Mary Ann   van Dyke  ", "Mary", "Ann   van Dyke"},
      {"Ann    Lee", "Ann", "Lee"},
      {"Cher", "", ""},
      {"", "", ""},
  };
  for (const Case& c : cases) {
    const auto s = results::SplitSpeakerName(c.name);
    EXPECT_EQ(s.left, c.left) << c.name;
    EXPECT_EQ(s.right, c.right) << c.name;
  }
}

struct IqtPrint : ResultsFixture {
  std::shared_ptr<PrintRecord> record;
  // This initializer fills the record declared above it, so the two members must keep their order.
  std::unique_ptr<Printer> printer = MakeRecordingPrinter(&record);
  results::IqtChoice cx(int division = 1) {
    results::IqtChoice c;
    c.cx = true;
    c.cxDivision = division;
    c.date = "12-14-2026";
    c.host = {"Oak High", "Dec 1-2", "Ms Coach", "a@b.org", "555-1", "7", "555-2", "555-3"};
    return c;
  }
  // A team of division 1 at a school, with its two speakers.
  void entrant(int n, const std::string& first, const std::string& second, int school = 0) {
    // A school of 0 means no school. Other schools are numbered 400 plus their index in
    // SchoolName.
    addTeam(n, "Team " + std::to_string(n), 1, school);
    speakers(n, first, second);
  }
  const PrintedText* text(const std::string& s) { return record->find(s); }
  double w() { return printer->width(); }
  double h() { return printer->height(); }
  // The bottom of a text stands just above the line at `row` (fraction of H).
  void expectOnRow(const std::string& s, double row, double x) {
    const PrintedText* p = text(s);
    // ASSERT_NE leaves only this helper when the text is missing, which keeps the null pointer
    // from being read below; the calling test goes on.
    ASSERT_NE(p, nullptr) << s;
    EXPECT_LT(p->y, h() * row) << s;
    EXPECT_GT(p->y, h() * (row - 0.04)) << s;
    EXPECT_NEAR(p->x, w() * x, 1) << s;
  }
  int linesOnPage(int page) {
    int n = 0;
    for (const auto& l : record->lines)
      if (l.page == page) ++n;
    return n;
  }
};

TEST_F(IqtPrint, HeadOfTheCxPage) {
  teams(3);
  addTeam(4, "   ", 1);    // no name: not counted
  addTeam(5, "Other", 2);  // another division
  StoreTournLine(t, 4, "Varsity CX");
  // A different current division is set beforehand to show that printing moves it to the division
  // of the page.
  t.CurrentDivision = 3;
  results::PrintIqtReport(t, *printer, cx());
  EXPECT_EQ(t.CurrentDivision, 1);
  EXPECT_EQ(record->pageCount(), 1);
  EXPECT_EQ(record->pages.front().setup.orientation, Orientation::Landscape);
  // The page number belongs to the event, 4 for CX and 5 for LD, and does not count printed pages.
  const PrintedText* title = text("12-14-2026  IQT Report, Page 4");
  ASSERT_NE(title, nullptr);
  EXPECT_TRUE(title->font.italic);
  EXPECT_EQ(title->font.size, 8);
  for (const char* s : {"TFA", "IQT", "REPORT", "HOST SCHOOL: Oak High", "SCHOOL PHONE: 555-1", "DATES: Dec 1-2",
                        "PARTICIPATING SCHOOLS: 7", "HOST COACH: Ms Coach", "HOME PHONE: 555-2", "EMAIL: a@b.org",
                        "FAX: 555-3", "SUMMARY OF CX (Team) Debate", "CX DEBATE", "NUMBER OF ENTRIES: 3"})
    EXPECT_NE(text(s), nullptr) << s;
  EXPECT_EQ(text("TFA")->font.name, "Arial");
  EXPECT_EQ(text("TFA")->font.size, 36);
  EXPECT_EQ(text("FAX: 555-3")->font.name, "Helvetica");
  // The text starts 0.005 of the width to the right of its column line at 0.67.
  EXPECT_NEAR(text("FAX: 555-3")->x, w() * (0.67 + 0.005), 1);
  EXPECT_NEAR(text("NUMBER OF ENTRIES: 3")->x, w() * 0.48, 1);
  EXPECT_TRUE(text("CX DEBATE")->font.bold);
}

TEST_F(IqtPrint, PagesForTheChosenDivisions) {
  addTeam(1, "A", 1);
  addTeam(2, "B", 2);
  addTeam(3, "C", 2);
  results::IqtChoice c = cx(1);
  c.ld = true;
  c.ldDivision = 2;
  results::PrintIqtReport(t, *printer, c);
  ASSERT_EQ(record->pageCount(), 2);
  EXPECT_TRUE(has(texts(*record, 0, 1), "12-14-2026  IQT Report, Page 4"));
  EXPECT_TRUE(has(texts(*record, 0, 1), "NUMBER OF ENTRIES: 1"));
  EXPECT_TRUE(has(texts(*record, 0, 2), "12-14-2026  IQT Report, Page 5"));
  EXPECT_TRUE(has(texts(*record, 0, 2), "SUMMARY OF Lincoln-Douglas Debate"));
  EXPECT_TRUE(has(texts(*record, 0, 2), "LD DEBATE"));
  EXPECT_TRUE(has(texts(*record, 0, 2), "NUMBER OF ENTRIES: 2"));
  // The current division is left at that of the last page printed.
  EXPECT_EQ(t.CurrentDivision, 2);
  // The same division for both: both pages count the same teams.
  c.ldDivision = 1;
  PrintIqtReport(t, *printer, c);
  // The second run goes on in the same record, so its CX page is page 3.
  EXPECT_TRUE(has(texts(*record, 0, 3), "NUMBER OF ENTRIES: 1"));
}

TEST_F(IqtPrint, OnlyLdOrNothing) {
  results::IqtChoice c = cx();
  c.cx = false;
  c.ld = true;
  results::PrintIqtReport(t, *printer, c);
  EXPECT_EQ(record->pageCount(), 1);
  EXPECT_NE(text("12-14-2026  IQT Report, Page 5"), nullptr);
  EXPECT_EQ(text("12-14-2026  IQT Report, Page 4"), nullptr);

  // A new printer puts a new record in place of the old one, so the LD page above is not counted
  // here.
  auto empty = MakeRecordingPrinter(&record);
  c.ld = false;
  PrintIqtReport(t, *empty, c);
  // Nothing chosen means that the report puts no text on the page, so the test ends the document
  // itself to get a page to count.
  empty->endDoc();
  EXPECT_EQ(record->pageCount(), 1);  // one blank page
  for (const auto& x : record->texts) EXPECT_EQ(Trim(x.text), "");
}

TEST_F(IqtPrint, QuarterfinalsAsTheFirstColumnWithLocations) {
  // Schools 401-405: each city entry and what follows the school name.
  const char* cities[] = {"TXAustin", "OKTulsa", "  Dallas", "OK", ""};
  // The first two characters are the state and the rest is the city. TX is left out, another state
  // follows after a comma, and two blanks give the city alone. A state without a city still prints
  // its comma.
  const char* shown[] = {"Austin", "Tulsa, OK", "Dallas", ", OK", ""};
  for (int s = 1; s <= 5; ++s) {
    t.SchoolName[s] = "School " + std::to_string(s);
    t.SchoolCity[s] = cities[s - 1];
    entrant(s, "Ann A" + std::to_string(s), "Bo B" + std::to_string(s), 400 + s);
  }
  entrant(6, "Cy Lone", "Di Lone");  // no school
  // With no octafinals filled in, the quarterfinals become the first column, which shows full
  // names, schools and locations.
  elim(3, 1, 1, 2);
  elim(3, 2, 3, 4);
  elim(3, 3, 5, 6);
  results::PrintIqtReport(t, *printer, cx());
  // Debate 1 on lines 1 and 2, debate 2 on 5 and 6, debate 3 on 7 and 8.
  const double q[] = {0, 0.36, 0.44, 0.52, 0.60, 0.68, 0.76, 0.84, 0.92};
  expectOnRow("Ann A1 & Bo B1", q[1], 0.01);
  expectOnRow("Ann A2 & Bo B2", q[2], 0.01);
  expectOnRow("Ann A3 & Bo B3", q[5], 0.01);
  expectOnRow("Ann A4 & Bo B4", q[6], 0.01);
  expectOnRow("Ann A5 & Bo B5", q[7], 0.01);
  expectOnRow("Cy Lone & Di Lone", q[8], 0.01);
  EXPECT_EQ(text("Ann A1 & Bo B1")->font.size, 11);
  expectOnRow("School 2", q[2], 0.33);
  for (int s = 1; s <= 4; ++s) {
    // Schools 1 to 4 have a location to print, so the fifth is checked separately by what follows
    // its name.
    const PrintedText* loc = text(shown[s - 1]);
    ASSERT_NE(loc, nullptr) << shown[s - 1];
    EXPECT_EQ(loc->font.size, 9);
    EXPECT_NEAR(loc->x, w() * 0.50, 1);
  }
  // School 5 has no location: its name is the last text of its line.
  const auto page = texts(*record);
  const auto at5 = std::find(page.begin(), page.end(), "School 5");
  ASSERT_NE(at5, page.end());
  // Texts are recorded in print order, so a location would come right after the school. The end,
  // an empty text or the next entry there shows that none was printed.
  EXPECT_TRUE(at5 + 1 == page.end() || at5[1].empty() || at5[1] == "Cy Lone & Di Lone");
  // Grid 8, then 8 + 4 + 2 + 1 level lines and 8 + 4 + 2 strokes.
  EXPECT_EQ(linesOnPage(1), 8 + 15 + 14);
  int fromFirstColumn = 0;
  for (const auto& l : record->lines)
    if (std::abs(l.x1 - w() * 0.01) < 1 && std::abs(l.x2 - w() * 0.60) < 1) ++fromFirstColumn;
  // These are the eight entry lines of the first column, from 0.01 to 0.60 of the width. With
  // octafinals the first column would have sixteen.
  EXPECT_EQ(fromFirstColumn, 8);
}

TEST_F(IqtPrint, OctafinalsShortEntriesAndTheChampion) {
  t.SchoolName[1] = "Oak";
  entrant(1, "Ann Mary Lee", "Bo Ray", 401);
  entrant(2, "Cher", "Di Fox", 401);
  entrant(3, "Ed Cole", "Flo Dean");
  elim(4, 2, 1, 0);  // debate 2 side 1: line 9; octafinal debate 1 is empty
  t.ElimTeam(4, 1, 1, 1) = 3;
  t.ElimTeam(4, 1, 1, 2) = 999;  // no team number: skipped
  elim(3, 1, 1, 2);
  elim(2, 1, 1, 3);
  elim(1, 1, 1, 2, {2, 1, 2});
  for (int seat = 1; seat <= 3; ++seat) t.ElimJudge(1, 1, 1, seat) = static_cast<Int>(seat);
  t.ElimVote(1, 1, 1, 4) = 1;  // no judge in seat 4: not counted
  t.ElimVote(1, 1, 1, 5) = 1;
  results::PrintIqtReport(t, *printer, cx());
  // One more level adds sixteen level lines and sixteen strokes to the quarterfinal page: 16 + 8 +
  // 4 + 2 + 1 = 31 and 16 + 8 + 4 + 2 = 30.
  EXPECT_EQ(linesOnPage(1), 8 + 31 + 30);
  expectOnRow("Ann Mary Lee & Bo Ray", 0.30 + 0.04 * 9, 0.01);
  EXPECT_EQ(text("Ann Mary Lee & Bo Ray")->font.size, 10);
  expectOnRow("Oak", 0.30 + 0.04 * 9, 0.27);
  expectOnRow("Ed Cole & Flo Dean", 0.34, 0.01);
  // Short entries: the part after each first name.
  expectOnRow("Mary Lee & Ray", 0.36, 0.504);
  // Cher has no blank in the name, so the part before the ampersand is empty and the text starts
  // with a blank.
  expectOnRow(" & Fox", 0.44, 0.504);
  expectOnRow("Cole & Dean", 0.56, 0.624);  // semifinal 1, side 2
  EXPECT_EQ(text(" & Fox")->font.size, 8);
  // Final: side 1 at 0.48, side 2 at 0.80; side 2 has two of three votes.
  int onChampion = 0;
  // The same short entry also stands in earlier columns, so the champion is recognised by its x
  // position. Its line at 0.64 is halfway between the finalists at 0.48 and 0.80.
  for (const auto& x : record->texts)
    if (x.text == " & Fox" && std::abs(x.x - w() * 0.864) < 1) {
      ++onChampion;
      EXPECT_LT(x.y, h() * 0.64);
      EXPECT_GT(x.y, h() * 0.60);
    }
  EXPECT_EQ(onChampion, 1);
  // Seats 1 to 3 give side 2 the final by 2-1. With the votes of seats 4 and 5, which have no
  // judge, side 1 would have won 3-2.
  EXPECT_EQ(t.CurrentTeam, 2);
}

TEST_F(IqtPrint, NoChampionOnATieOrWithoutVotes) {
  entrant(1, "Al Ames", "Bea Bay");
  entrant(2, "Cal Cox", "Dot Day");
  results::IqtChoice c = cx();
  c.cx = false;
  c.ld = true;  // LD: the first speaker alone in every column
  // The first pass is a 1-1 tie and the second has judges but no votes.
  for (const std::vector<int>& votes : {std::vector<int>{1, 2}, std::vector<int>{}}) {
    elim(1, 1, 1, 2, votes);
    t.ElimJudge(1, 1, 1, 1) = 1;
    t.ElimJudge(1, 1, 1, 2) = 2;
    t.ElimAdvance(1, 1, 1) = 2;  // decided without debating: still no champion
    results::PrintIqtReport(t, *printer, c);
    // With no champion the current team ends at 0, where a decided final leaves the winner's
    // number.
    EXPECT_EQ(t.CurrentTeam, 0);
    int atChampion = 0;
    // Both passes print into the same record, so only texts of the latest document are counted.
    for (const auto& x : record->texts)
      if (x.document == record->documents && std::abs(x.x - w() * 0.864) < 1) ++atChampion;
    EXPECT_EQ(atChampion, 0);
    EXPECT_TRUE(has(texts(*record), "Al Ames"));
    EXPECT_TRUE(has(texts(*record), "Cal Cox"));
  }
}

TEST_F(IqtPrint, ReadsBackFromARealPdf) {
  if (!HavePdfToText()) GTEST_SKIP() << "pdftotext is not installed";
  t.SchoolName[1] = "Oakwood";
  t.SchoolCity[1] = "OKTulsa";
  entrant(1, "Ann Lee", "Bo Ray", 401);
  entrant(2, "Cy Fox", "Di Day", 401);
  elim(3, 1, 1, 2);
  // Placing team 1 in the semifinals gives the short entry, Lee & Ray, that is looked for below.
  elim(2, 1, 1, 0);
  const std::string path = folder.file("iqt.pdf");
  {
    auto pdf = MakePdfPrinter(path);
    results::PrintIqtReport(t, *pdf, cx());
  }
  const std::string pdfText = PdfText(path);
  for (const char* s : {"IQT Report, Page 4", "HOST SCHOOL: Oak High", "NUMBER OF ENTRIES: 2", "Ann Lee & Bo Ray",
                        "Oakwood", "Tulsa, OK", "Lee & Ray"})
    EXPECT_NE(pdfText.find(s), std::string::npos) << s;
}

TEST_F(IqtPrint, HostLinesKeptAsTypedAndStoredInThirtyCharacters) {
  std::array<std::string, results::kIqtHostLines> lines{};
  lines[0] = "  A Very Long Host School Name For Testing  ";
  lines[7] = "555-0100";
  results::SaveIqtHostLines(t, lines);
  // Line k goes to entry 391 + k. The outer blanks are dropped, but memory keeps the full length;
  // the file record read below is cut after thirty characters, in the middle of "For".
  EXPECT_EQ(t.SchoolCity[391], "A Very Long Host School Name For Testing");
  EXPECT_EQ(t.SchoolCity[398], "555-0100");
  const RecordFile city = openData(t, kCityFile);
  EXPECT_EQ(city.read(391), "A Very Long Host School Name F");
  EXPECT_EQ(city.read(398), Left("555-0100", 30));
  EXPECT_EQ(results::IqtHostLines(t)[7], "555-0100");
}

struct IqtScreen : ResultsScreenFixture {
  QLineEdit* box(int k) { return get<QLineEdit>("txtAddress" + std::to_string(k)); }
};

TEST_F(IqtScreen, ShowsTheHostLinesAndTheSchoolCount) {
  t.SchoolCity[391] = "Oak High";
  // The stored 99 must give way to a fresh count of the schools with a name. School 8 has only
  // blanks and is not counted, which leaves 2.
  t.SchoolCity[396] = "99";
  for (int s = 1; s <= kMaxEntity; ++s) t.SchoolName[s].clear();
  t.SchoolName[1] = "Oak";
  t.SchoolName[7] = "Pine";
  t.SchoolName[8] = "    ";
  StoreTournLine(t, 4, "Varsity CX");
  StoreTournLine(t, 5, "Varsity LD");
  open("frm7IQTReport");
  EXPECT_EQ(screen->windowTitle(), "Print the Report to Send to the IQT Coordinator");
  EXPECT_EQ(box(0)->text(), "Oak High");
  EXPECT_EQ(box(5)->text(), "2");
  // The print dialog takes the activation away, so the screen must not unload when it loses it.
  EXPECT_FALSE(screen->unloadsOnDeactivation());
  EXPECT_TRUE(get<QWidget>("CXDiv0")->parentWidget()->isHidden());

  click("chkCX");
  EXPECT_FALSE(get<QWidget>("Label5")->isHidden());
  EXPECT_TRUE(checked("CXDiv0"));
  EXPECT_EQ(get<QLabel>("Label5")->text(), "Varsity CX");
  click("chkLD");
  click("LDDiv1");
  EXPECT_EQ(get<QLabel>("Label6")->text(), "Varsity LD");
  click("LDDiv3");
  EXPECT_EQ(get<QLabel>("Label6")->text(), "");
  click("chkLD");  // unchecked: hidden, option "1" selected
  EXPECT_TRUE(get<QWidget>("Label6")->isHidden());
  EXPECT_TRUE(checked("LDDiv0"));

  const auto c = static_cast<frm7IQTReport*>(screen)->choice();
  EXPECT_TRUE(c.cx);
  EXPECT_EQ(c.cxDivision, 1);
  EXPECT_FALSE(c.ld);

  box(3)->setText("coach@oak.org");
  click("cmdPrintNames");
  ASSERT_EQ(printers.runs.size(), 1u);
  EXPECT_NE(printers.last().find("HOST SCHOOL: Oak High"), nullptr);
  EXPECT_NE(printers.last().find("PARTICIPATING SCHOOLS: 2"), nullptr);
  EXPECT_FALSE(stillOpen("frm7IQTReport"));
  EXPECT_EQ(t.ScreenOpen, 0);
  // Printing stores what was typed, in memory and in the city file, and then closes the screen.
  EXPECT_EQ(t.SchoolCity[394], "coach@oak.org");
  EXPECT_EQ(openData(t, kCityFile).read(394), Left("coach@oak.org", 30));
}

TEST_F(IqtScreen, ACancelledPrintKeepsTheScreenAsItWas) {
  open("frm7IQTReport");
  click("chkCX");
  box(5)->setText("12");
  printers.cancel = true;
  click("cmdPrintNames");
  // Coming back from the dialog must not load the screen again, or the typed 12 would be replaced
  // by a new school count and the division choice would be hidden.
  screen->onActivated();  // the print dialog closed
  EXPECT_TRUE(stillOpen("frm7IQTReport"));
  EXPECT_EQ(box(5)->text(), "12");
  EXPECT_FALSE(get<QWidget>("Label5")->isHidden());
  EXPECT_EQ(t.SchoolCity[396], "12");  // saved before the print dialog
}

TEST_F(IqtScreen, EnterMovesToTheNextBoxAndFromTheLastToTheFirst) {
  open("frm7IQTReport");
  screen->show();
  for (int k : {0, 7}) {
    box(k)->setFocus();
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier);
    QCoreApplication::sendEvent(box(k), &release);
    // The remainder takes box 7 back to box 0.
    QWidget* next = box((k + 1) % 8);
    // Offscreen the window may never become active, and then hasFocus stays false. The window's
    // own focusWidget still names the box that would have the focus.
    EXPECT_TRUE(next->hasFocus() || QApplication::focusWidget() == next || screen->focusWidget() == next) << k;
  }
  click("cmdMainMenu");
  EXPECT_FALSE(stillOpen("frm7IQTReport"));
}

}  // namespace
}  // namespace kalv::test
