// The registration printout screens offscreen: their defaults, the print
// run that ends at the main menu, a cancelled print dialog, a text copy that
// cannot be written, and the notes screen that stays open.

#include <QButtonGroup>
#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <filesystem>

#include "ScreenDriver.h"
#include "PdfText.h"
#include "RegFixture.h"
#include "ScreenFixture.h"
#include "data/screens/Screen.h"
#include "data/print/PrinterSource.h"

namespace kalv::test {

namespace {

// These tests open the printout screens by name, click their buttons and check what the user would
// be left with. A completed run closes the screen and clears ScreenOpen, while a cancelled or
// failed one leaves both as they were. The printer comes from a replaceable source, so a test can
// record the run, cancel it, make it fail or send it to a PDF file. Messages to the user are
// collected by the fixture's dialogs, where a test sets how many it allows.
struct RegScreens : ScreenFixture<RegFixture> {
  // One school with a team, a judge, a room and a team note.
  void oneOfEach() {
    school(401, "Central");
    team(1, "Alpha", 401);
    judge(1, "Moss, Ann", 401);
    room(1, "Hall");
    t.TeamNotes[1] = Left("", 8) + "A note";
  }
};

// One pass over seven screens checks the whole course of a print run: the caption, one request for
// a printer, one finished document with the expected text, and the return to the menu.
TEST_F(RegScreens, EveryScreenPrintsOnceAndReturnsToTheMenu) {
  oneOfEach();
  struct Case {
    const char* screen;
    const char* button;
    const char* caption;
    const char* printed;
  } cases[] = {{"frm2PrintSchools", "cmdTab", "Print List of Schools", "Schools in Attendance (1)"},
               {"frm2RegSheets", "cmdAll", "Print Registration Sheets", "CENTRAL"},
               {"frm2PrintTeams", "cmdPrintTab", "Print List of Contestants", "Contestants Entered (1)"},
               {"frm2PrintJudges", "cmdPrintShort", "Print List of Judges", "Judges Entered (1)"},
               {"frm2PrintJudgeCards", "cmdAll", "Print Judge Cards", "1 Moss, Ann"},
               {"frm2PrintRooms", "cmdPrintAll", "Print List of Rooms", "Rooms Entered (1)"},
               {"frm2NotesPrint", "cmdTeam", "Print Notes", "SPRING CLASSIC CONTESTANT NOTES"}};
  for (const auto& c : cases) {
    open(c.screen);
    EXPECT_EQ(screen->windowTitle(), c.caption);
    // The request count runs on over all the cases, so each one is measured against its value just
    // before the click.
    const int before = printers.asked;
    click(c.button);
    EXPECT_EQ(printers.asked, before + 1) << c.screen;
    EXPECT_NE(printers.last().find(c.printed), nullptr) << c.screen << ": " << c.printed;
    EXPECT_EQ(printers.last().documentsEnded, 1) << c.screen;
    EXPECT_EQ(t.ScreenOpen, 0) << c.screen;
    EXPECT_FALSE(stillOpen(c.screen)) << c.screen;
  }
}

// Cancelling must not count as printing, so the screen stays for another try and ScreenOpen keeps
// its 1.
TEST_F(RegScreens, CancelledPrintDialogKeepsTheScreen) {
  open("frm2PrintRooms");
  printers.cancel = true;
  click("cmdPrintPart");
  EXPECT_TRUE(stillOpen("frm2PrintRooms"));
  EXPECT_EQ(t.ScreenOpen, 1);
}

// A print run whose printer cannot be opened says so, naming the file, and
// counts for nothing: the screen stays open and no text copy is written.
TEST_F(RegScreens, AFailedPrintSaysSoAndChangesNothing) {
  // One message for each of the eight cases below.
  dialogs.messagesAllowed = 8;
  oneOfEach();
  UnopenablePrinters failing(folder.path());
  struct Case {
    const char* screen;
    const char* button;
  } cases[] = {{"frm2PrintSchools", "cmdTab"},     {"frm2RegSheets", "cmdAll"},
               {"frm2PrintTeams", "cmdPrintTab"},  {"frm2PrintTeamCards", "cmdPrintAll"},
               {"frm2PrintJudges", "cmdPrintAll"}, {"frm2PrintJudgeCards", "cmdAll"},
               {"frm2PrintRooms", "cmdPrintAll"},  {"frm2NotesPrint", "cmdTeam"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.screen);
    open(c.screen);
    // Only messages added after this point belong to the click, which keeps an earlier screen's
    // report from passing for this one's.
    const std::size_t shown = dialogs.messages.size();
    const int asked = failing.asked;
    click(c.button);
    EXPECT_EQ(failing.asked, asked + 1);
    EXPECT_TRUE(failing.reported(dialogs, shown));
    EXPECT_TRUE(stillOpen(c.screen));
    EXPECT_EQ(t.ScreenOpen, 1);
    // The names of all three copies are checked after each screen, so a file written by the wrong
    // screen is noticed too.
    for (const char* copy : {"TextSchools", "TextContestants", "TextJudges"})
      EXPECT_FALSE(std::filesystem::exists(t.dataPath(copy))) << copy;
    // The failed run left the screen open, so it is closed by its own button before the next case
    // opens another.
    click("cmdMainMenu");
  }
}

// A printer (not a file) that fails to begin is reported as such.
TEST_F(RegScreens, APrinterThatFailsToBeginIsReported) {
  dialogs.messagesAllowed = 1;
  // A backend that refuses to begin a document stands for a printer with no file name to report.
  struct Refusing : RecordingBackend {
    bool beginDocument(const PageSetup&, int) override { return false; }
  };
  school(401, "Central");
  // The printer source is shared by the whole program. It is kept here and put back right after
  // the click, before the checks, so that later tests get their usual printer.
  const PrinterSource before = CurrentPrinterSource();
  SetPrinterSource([](QWidget*) { return std::make_unique<Printer>(std::make_unique<Refusing>()); });
  open("frm2PrintSchools");
  click("cmdTab");
  SetPrinterSource(before);
  EXPECT_EQ(dialogs.lastText(), "The printer could not be opened.  Nothing was printed.");
  EXPECT_TRUE(stillOpen("frm2PrintSchools"));
  // The text copy depends on the printout: when nothing was printed, no copy may appear.
  EXPECT_FALSE(std::filesystem::exists(t.dataPath("TextSchools")));
}

// A printout to a PDF file that does not reach its disk printed nothing, and
// that is said with the file's name.
TEST_F(RegScreens, APdfFileNotOnItsDiskIsReported) {
  dialogs.messagesAllowed = 1;
  school(401, "Central");
  const std::string pdf = folder.path() + "/Schools.pdf";
  const PrinterSource before = CurrentPrinterSource();
  SetPrinterSource([pdf](QWidget*) { return MakePdfPrinter(pdf); });
  {
    // The faults apply only to this file and only within this block.
    FlushFaults faults("Schools.pdf");
    open("frm2PrintSchools");
    click("cmdTab");
    // This shows that the fault was really met. Without it the checks below could not be put down
    // to a failed write.
    EXPECT_GT(faults.failed, 0);
  }
  SetPrinterSource(before);
  EXPECT_NE(dialogs.lastText().find("The printout could not be written to the file"), std::string::npos)
      << dialogs.lastText();
  EXPECT_NE(dialogs.lastText().find("Schools.pdf"), std::string::npos) << dialogs.lastText();
  EXPECT_TRUE(stillOpen("frm2PrintSchools"));
}

TEST_F(RegScreens, TextCopyThatCannotBeWrittenIsReportedWithItsName) {
  dialogs.messagesAllowed = 1;
  school(401, "Central");
  // A directory under the name of the text copy makes it impossible to open that name as a file
  // for writing.
  std::filesystem::create_directory(t.dataPath("TextSchools"));
  open("frm2PrintSchools");
  click("cmdTab");
  // The test stops here if there was no message, before the last one is asked for.
  ASSERT_FALSE(dialogs.messages.empty());
  EXPECT_NE(dialogs.lastText().find("TextSchools"), std::string::npos) << dialogs.lastText();
  EXPECT_TRUE(stillOpen("frm2PrintSchools"));
}

TEST_F(RegScreens, RegistrationSheetDefaultsAndRange) {
  school(401, "Alpha");
  school(402, "Bravo");
  team(1, "A1", 401);
  team(2, "B1", 402);
  open("frm2RegSheets");
  for (const char* c : {"Check10", "Check11", "Check12", "Check13"}) EXPECT_TRUE(checked(c)) << c;
  // School numbers start at 401, and the default range up to 800 takes in 400 of them.
  EXPECT_EQ(get<QLineEdit>("txtRange0")->text(), "401");
  EXPECT_EQ(get<QLineEdit>("txtRange1")->text(), "800");
  EXPECT_EQ(get<QPlainTextEdit>("txtMessage")->toPlainText(), "");
  EXPECT_FALSE(checked("chkPrompt"));
  // Raising the lower end to 402 leaves out school 401. The names are looked for in capitals
  // because the sheet prints them that way.
  get<QLineEdit>("txtRange0")->setText("402");
  get<QPlainTextEdit>("txtMessage")->setPlainText("Welcome\nto the tournament");
  click("cmdRange");
  const PrintRecord& r = printers.last();
  EXPECT_EQ(r.find("ALPHA"), nullptr);
  EXPECT_NE(r.find("BRAVO"), nullptr);
  // The line break in the message box separates two printed lines, each found as a text of its
  // own.
  EXPECT_NE(r.find("Welcome"), nullptr);
  EXPECT_NE(r.find("to the tournament"), nullptr);
}

// Division 0 means all divisions and is shown by optDiv4. With two divisions the button for the
// second can be used and the one for the third cannot.
TEST_F(RegScreens, ContestantScreenDivisionsAndDistrictFile) {
  divisions(2);
  t.CurrentDivision = 0;
  school(401, "North", 3);
  team(1, "Alpha", 401, 2, "Lee", "Kim");
  open("frm2PrintTeams");
  EXPECT_TRUE(checked("optDiv4"));
  EXPECT_TRUE(get<QWidget>("optDiv1")->isEnabled());
  EXPECT_FALSE(get<QWidget>("optDiv2")->isEnabled());
  click("optDiv1");
  // The button numbers start at 0 and the divisions at 1, so optDiv1 selects division 2.
  EXPECT_EQ(t.CurrentDivision, 2);
  const int asked = printers.asked;
  // This button writes only the district file. No printer is asked for, yet the screen closes as
  // after a print run.
  click("Command1");
  EXPECT_EQ(printers.asked, asked);
  EXPECT_EQ(fileText("TextContestants"), "3  Alpha (Lee & Kim)\r\n");
  EXPECT_FALSE(stillOpen("frm2PrintTeams"));
}

// Opening the screen with no current round sets round 1, shown by optRd0. The upper end of the
// range is filled in with the highest judge number, 6.
TEST_F(RegScreens, JudgeCardDefaultsAndRange) {
  for (int j = 1; j <= 6; ++j) judge(j, "J" + std::to_string(j));
  t.CurrentRound = 0;
  open("frm2PrintJudgeCards");
  EXPECT_TRUE(checked("chkUnused"));
  EXPECT_TRUE(checked("chkRatings"));
  EXPECT_TRUE(checked("optRd0"));
  EXPECT_TRUE(checked("optDiv0"));
  EXPECT_EQ(t.CurrentRound, 1);
  EXPECT_EQ(get<QLineEdit>("txtRange1")->text(), "6");
  // The first number is set above the last. The ends are not swapped: of judges 3, 4 and 5 only
  // number 3 gets a card.
  get<QLineEdit>("txtRange0")->setText("5");
  get<QLineEdit>("txtRange1")->setText("3");
  click("cmdRange");
  EXPECT_NE(printers.last().find("3 J3"), nullptr);
  EXPECT_EQ(printers.last().find("4 J4"), nullptr);
  EXPECT_EQ(printers.last().find("5 J5"), nullptr);
}

// Losing the focus does not unload this screen, unlike the room screen, but a finished print run
// still closes it.
TEST_F(RegScreens, NotesScreenStaysOpenAndPrintsThreeDocuments) {
  t.CurrentRound = 9;
  open("frm2NotesPrint");
  EXPECT_FALSE(screen->unloadsOnDeactivation());
  // The eight buttons stand for rounds 1 to 8, so with round 9 current none of them is checked.
  for (int i = 0; i < 8; ++i) EXPECT_FALSE(checked(("optRd" + std::to_string(i)).c_str()));
  click("optRd2");
  EXPECT_EQ(t.CurrentRound, 3);
  click("cmdAll");
  // Each of the three lists is begun and ended as a document of its own, although they go to one
  // printer.
  EXPECT_EQ(printers.last().documents, 3);
  EXPECT_EQ(printers.last().documentsEnded, 3);
  EXPECT_FALSE(stillOpen("frm2NotesPrint"));
}

// "Print All Notes" prints its three lists as one job: a PDF file holds the
// pages of all three.
TEST_F(RegScreens, AllNotesReachOnePdfFile) {
  if (!HavePdfToText()) GTEST_SKIP() << "pdftotext is not installed";
  school(401, "Central");
  team(1, "Alpha", 401);
  judge(1, "Moss, Ann", 401);
  room(1, "Hall");
  t.TeamNotes[1] = Left("", 8) + "Team note";
  t.JudgeNotes[1] = Left("", 8) + "Judge note";
  t.RoomNotes[1] = Left("", 8) + "Room note";
  PdfPrinters pdf(folder.path() + "/pdf");
  open("frm2NotesPrint");
  click("cmdAll");
  const std::vector<std::string> pages = pdf.lastPages();
  // One short note of each kind gives one page per list, so three pages mean that no list
  // overwrote another.
  ASSERT_EQ(pages.size(), 3u);
  const char* wanted[][2] = {
      {"CONTESTANT NOTES", "Team note"}, {"JUDGE NOTES", "Judge note"}, {"ROOM NOTES", "Room note"}};
  // The page index follows the order of printing: contestants, then judges, then rooms.
  for (std::size_t i = 0; i < 3; ++i)
    for (const char* w : wanted[i]) EXPECT_NE(pages[i].find(w), std::string::npos) << w << "\n" << pages[i];
}

// Both flags are read from the open screen itself. The school screen asks for the menu after
// deactivation, while the room screen does not and is simply unloaded.
TEST_F(RegScreens, SchoolScreenShowsTheMenuWhenLeftByDeactivation) {
  open("frm2PrintSchools");
  EXPECT_TRUE(screen->showsMenuAfterDeactivation());
  open("frm2PrintRooms");
  EXPECT_FALSE(screen->showsMenuAfterDeactivation());
  EXPECT_TRUE(screen->unloadsOnDeactivation());
}

}  // namespace
}  // namespace kalv::test
