// Each registration layout printed as a real PDF file: its key texts come
// out as text.

#include <functional>

#include "PdfText.h"
#include "RegFixture.h"
#include "data/print/PagedBackend.h"
#include "printouts/JudgeCardPrints.h"
#include "printouts/NotesPrint.h"
#include "printouts/RegListPrints.h"
#include "printouts/RegSheetPrints.h"
#include "printouts/TeamCardPrints.h"

namespace kalv::test {

namespace {

// These tests print the registration layouts into real PDF files and read them back with
// pdftotext, which covers the path from layout through PDF backend to readable text that a
// recording printer leaves out. The shared set-up holds one school with two teams, a judge, a room
// and a team note, enough to give each layout something to print. Without pdftotext the tests are
// skipped.
struct RegPdf : RegFixture {
  void SetUp() override {
    // The base set-up has to run first, since the lines below write into the tables it prepares.
    RegFixture::SetUp();
    school(401, "Central High", 3);
    team(1, "Alpha", 401, 1, "Lee", "Kim");
    team(2, "Beta", 401, 1, "Ode", "Fay");
    judge(1, "Moss, Ann", 401);
    t.JudgeColumn[1] = 1;
    room(1, "Hall A");
    // The text of a note starts after its first eight characters, which are left blank here.
    t.TeamNotes[1] = Left("", 8) + "Arrives late";
  }
};

TEST_F(RegPdf, EveryLayoutReadsBackFromItsPdf) {
  if (!HavePdfToText()) GTEST_SKIP() << "pdftotext is not installed";
  const QDateTime now(QDate(2014, 3, 15), QTime(9, 0));
  // Each entry pairs a print call with texts that must come back whole from the PDF. The name also
  // serves as the file name, so it has to be unique.
  struct Layout {
    const char* name;
    std::function<void(Printer&)> print;
    std::vector<const char*> texts;
  } layouts[] = {
      {"schools",
       [&](Printer& p) { PrintSchoolList(t, p, kTabRoomLayout); },
       {"Schools in Attendance (1)", "Central High"}},
      {"contestants",
       [&](Printer& p) {
         PrintContestantList(t, p, {0, kTabRoomLayout, false});
       },
       {"Contestants Entered (2)", "Alpha (Lee & Kim)"}},
      {"judges", [&](Printer& p) { PrintJudgeNames(t, p); }, {"Judges Entered (1)", "Moss, Ann"}},
      {"columns", [&](Printer& p) { PrintJudgeColumns(t, p); }, {"Column One", "Moss, Ann"}},
      {"judgegrid", [&](Printer& p) { PrintJudgeGrid(t, p, now); }, {"Date: 03-15-2014", "Moss, Ann (Central High)"}},
      {"rooms", [&](Printer& p) { PrintRoomNames(t, p); }, {"Rooms Entered (1)", "Hall A"}},
      {"roomgrid", [&](Printer& p) { PrintRoomGrid(t, p, now); }, {"Sched", "1 Hall A"}},
      {"sheets",
       [&](Printer& p) {
         RegSheetOptions o;
         // The sheets print the date, so the fixed moment is handed over here too, and 03-15-2014
         // can be expected below.
         o.now = now;
         PrintRegistrationSheets(t, p, o);
       },
       {"CENTRAL HIGH", "Judging for Central High", "RECEIVED OF", "03-15-2014"}},
      {"notes",
       [&](Printer& p) {
         PrintNotes(t, p, NotesKind::Teams, {false, 1, now});
       },
       {"CONTESTANT NOTES", "Arrives late"}},
      {"teamcards", [&](Printer& p) { PrintTeamCards(t, p, {}); }, {"1 Alpha (Lee & Kim)", "Teams Met"}},
      {"judgecards", [&](Printer& p) { PrintJudgeCards(t, p, {}); }, {"1 Moss, Ann", "Already Judged 0"}},
  };
  for (const auto& l : layouts) {
    const std::string pdf = folder.file(std::string(l.name) + ".pdf");
    {
      // The printer lives in a block of its own, so it is gone before the file is read back.
      auto printer = MakePdfPrinter(pdf);
      l.print(*printer);
      printer->endDoc();
      // The failure flag is asked after endDoc, so that trouble in finishing the file counts as
      // well.
      EXPECT_FALSE(printer->failed()) << l.name;
    }
    const std::string text = PdfText(pdf);
    for (const char* want : l.texts)
      EXPECT_NE(text.find(want), std::string::npos) << l.name << ": " << want << "\n" << text;
  }
  // The three-speaker card.
  setFormat('P', 1, 1);
  // The third speaker and the changed format come only after the loop, because the layouts above
  // are expected to show the two-speaker form, Alpha (Lee & Kim).
  t.Speaker3Name[1] = "Park";
  const std::string pdf = folder.file("three.pdf");
  {
    auto printer = MakePdfPrinter(pdf);
    PrintTeamCards(t, *printer, {});
    printer->endDoc();
  }
  const std::string text = PdfText(pdf);
  EXPECT_NE(text.find("Alpha (Lee / Kim / Park)"), std::string::npos) << text;
  EXPECT_NE(text.find("Spkr Rank: 0"), std::string::npos) << text;
}

// A school of 60 entries: its sheet runs over two pages of the PDF, each
// with the school's name, the entries in order, and the receipt after the
// last entry; the next school starts on a page of its own.
TEST_F(RegPdf, ALongRegistrationSheetRunsOverPages) {
  if (!HavePdfToText()) GTEST_SKIP() << "pdftotext is not installed";
  // With the two teams of the set-up this makes 60 entries. Their names run from Entry 103 to
  // Entry 160, so finding Entry 160 finds the end of the list.
  for (int n = 3; n <= 60; ++n) team(n, "Entry " + std::to_string(100 + n), 401, 1, "Ode", "Fay");
  school(402, "Westside");
  team(61, "Other", 402);
  const std::string pdf = folder.file("long-sheet.pdf");
  {
    auto printer = MakePdfPrinter(pdf);
    RegSheetOptions o;
    o.now = QDateTime(QDate(2014, 3, 15), QTime(9, 0));
    PrintRegistrationSheets(t, *printer, o);
    printer->endDoc();
    EXPECT_FALSE(printer->failed());
  }
  const std::vector<std::string> pages = PdfPages(PdfText(pdf));
  // At least two pages for the long sheet and one for Westside.
  ASSERT_GE(pages.size(), 3u);
  const std::size_t westside = pages.size() - 1;
  EXPECT_NE(pages[westside].find("WESTSIDE"), std::string::npos) << pages[westside];
  // Zero stands both for not found and for the first page. The check that the last entry lies
  // beyond page 0 therefore also fails when the entry is missing.
  std::size_t lastEntryPage = 0, receiptPage = 0;
  // Westside's page is left out of the search, so a receipt of its own cannot be taken for Central
  // High's.
  for (std::size_t i = 0; i < westside; ++i) {
    EXPECT_NE(pages[i].find("CENTRAL HIGH"), std::string::npos) << i;
    if (pages[i].find("Entry 160") != std::string::npos) lastEntryPage = i;
    if (pages[i].find("RECEIVED OF") != std::string::npos) receiptPage = i;
  }
  EXPECT_NE(pages[0].find("Alpha (Lee & Kim)"), std::string::npos) << pages[0];
  EXPECT_EQ(pages[0].find("Entry 160"), std::string::npos) << pages[0];
  EXPECT_GT(lastEntryPage, 0u);
  EXPECT_GE(receiptPage, lastEntryPage);
  // The receipt must be on the last page before Westside, so nothing of the long sheet follows it.
  EXPECT_EQ(receiptPage, westside - 1);
}

}  // namespace
}  // namespace kalv::test
