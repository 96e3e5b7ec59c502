// The four round printout screens offscreen: their defaults, printing,
// hand-overs and what they store.

#include <QAbstractButton>
#include <QButtonGroup>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSlider>

#include "PdfText.h"
#include "RoundFixture.h"
#include "ScreenFixture.h"
#include "data/screens/Screen.h"
#include "data/print/PrinterSource.h"
#include "printouts/screens/frm5PrintLabels.h"
#include "printouts/screens/frm5PrintTabSched.h"
#include "printouts/screens/frm5PrintTournSched.h"

namespace kalv::test {

namespace {

// Each test plays one visit to a screen: it puts stored values into the tournament, opens the
// screen by its form name, works the widgets by their object names and clicks a button. The
// results are then read from three places: the recorded print runs, the tournament's fields and
// files, and whether the screen is still open. Stored lines are set before open(), because the
// screens fill their widgets from them while opening. Some tests set the current round after
// opening instead, since opening can change it.
struct RoundScreens : ScreenFixture<RoundFixture> {
  // The base set-up has to run first, because the helpers below write into the tournament it
  // prepares. The one debate pairs teams 1 and 2 in room 5 before judge 7, which is why printouts
  // are searched for Alpha, Hall or Moss.
  void SetUp() override {
    ScreenFixture<RoundFixture>::SetUp();
    team(1, "Alpha");
    team(2, "Beta");
    judge(7, "Moss, Ann");
    room(5, "Hall");
    debate(1, 2, 5, 0, 7);
  }
  bool checkShown() { return manager.find("frm5Check") != nullptr; }
};

TEST_F(RoundScreens, LabelsPrintAndKeepTheirPosition) {
  // Columns 1-4 are blank, so the slider starts at its default of 5. The 1214 behind them belongs
  // to other settings and has to survive the save at the end of this test.
  StoreTournLine(t, 36, "    1214");
  open("frm5PrintLabels");
  EXPECT_EQ(screen->windowTitle(), "Print Ballot Labels");
  EXPECT_EQ(get<QLineEdit>("txtStartTime")->text(), "ASAP");
  EXPECT_EQ(get<QLineEdit>("txtRange0")->text(), "1");
  EXPECT_EQ(get<QLineEdit>("txtRange1")->text(), "1");
  EXPECT_EQ(get<QSlider>("Slider1")->value(), 5);
  EXPECT_TRUE(checked("optArrange0"));
  // The two sliders get different values so that swapped columns would show: 8 and 2 must be
  // stored as " 8 2", directly before the untouched 1214.
  get<QSlider>("Slider1")->setValue(8);
  get<QSlider>("Slider2")->setValue(2);
  get<QLineEdit>("txtStartTime")->setText("9:00");
  click("cmdProceed");
  ASSERT_EQ(printers.runs.size(), 1u);
  EXPECT_NE(printers.last().find("Moss, Ann"), nullptr);
  EXPECT_NE(printers.last().find("Room: Hall     Start: 9:00"), nullptr);
  EXPECT_FALSE(stillOpen());
  EXPECT_EQ(t.ScreenOpen, 0);
  // Vertical (Slider1) in columns 1-2, horizontal (Slider2) in 3-4.
  EXPECT_EQ(RecordFile(t.dataPath("TOURN.DAT"), 40).read(36), " 8 21214" + std::string(32, ' '));
}

TEST_F(RoundScreens, LabelsRestoreDefaultsAndAllDivisions) {
  setFormat('1', 2, 1);
  team(3, "Gamma", 2);
  team(4, "Delta", 2);
  // This second debate belongs to division 2 and has no room. Choosing optDiv4 below must list it
  // along with the debate of division 1, which gives the count of 2.
  debate(3, 4, 0, 0, 7);
  StoreTournLine(t, 36, " 3 9");
  open("frm5PrintLabels");
  EXPECT_EQ(get<QSlider>("Slider1")->value(), 3);
  EXPECT_EQ(get<QSlider>("Slider2")->value(), 9);
  click("cmdRestoreDefaults");
  // The defaults reach the tournament line at once, before any printing: 3 and 9 become " 5 5",
  // padded to the 40 columns of the line.
  EXPECT_EQ(t.TournLines[36], Left(" 5 5", 40));
  EXPECT_TRUE(stillOpen());
  click("optDiv4");
  EXPECT_EQ(t.SortList1.count, 2);
  // A cancelled print leaves the screen open, unlike a completed one, so the visit has to be ended
  // through cmdMainMenu.
  printers.cancel = true;
  click("cmdProceed");
  EXPECT_TRUE(stillOpen());
  click("cmdMainMenu");
  EXPECT_FALSE(stillOpen());
}

TEST_F(RoundScreens, PresetReportPrintsAndCloses) {
  setPlan(1, "PPP");
  open("frm5PrintPresets");
  EXPECT_EQ(screen->windowTitle(), "Print Report on Preset Rounds");
  // All three boxes start ticked, so cmdProceed has something to print without a choice being made
  // first.
  EXPECT_TRUE(checked("chkHowMuch0"));
  EXPECT_TRUE(checked("chkHowMuch1"));
  EXPECT_TRUE(checked("chkHowMuch2"));
  click("cmdProceed");
  ASSERT_EQ(printers.runs.size(), 1u);
  EXPECT_NE(printers.last().find("Alpha"), nullptr);
  EXPECT_FALSE(stillOpen());
}

TEST_F(RoundScreens, TabScheduleHandsOverToTheRoundCheck) {
  // Round 0 and division 7 are both unusable values left from elsewhere; opening the screen must
  // bring each of them to 1.
  t.CurrentRound = 0;
  t.CurrentDivision = 7;
  open("frm5PrintTabSched");
  EXPECT_EQ(screen->windowTitle(), "Print Tab Room Schedule");
  EXPECT_EQ(t.CurrentRound, 1);
  EXPECT_EQ(t.CurrentDivision, 1);
  EXPECT_TRUE(checked("Option30"));
  EXPECT_FALSE(checked("chkInclude0"));
  EXPECT_TRUE(checked("chkInclude1"));
  EXPECT_TRUE(checked("chkInclude3"));
  EXPECT_FALSE(checked("chkInclude5"));
  EXPECT_EQ(get<QLineEdit>("Text1")->text(), "1");
  // Opening has just moved the round to 1, so the round to be printed is set only now.
  t.CurrentRound = 3;
  // The number of copies is capped at 50: 75 is typed and 50 pages come out, one for each copy.
  get<QLineEdit>("Text1")->setText("75");
  click("cmdPref");
  EXPECT_EQ(t.ModeCode, 1);
  ASSERT_EQ(printers.runs.size(), 1u);
  EXPECT_EQ(printers.last().pageCount(), 50);
  EXPECT_NE(printers.last().find("RATINGS"), nullptr);
  EXPECT_FALSE(stillOpen());
  EXPECT_TRUE(checkShown());
}

// Command2 and cmdPullUp each make a print run of their own and leave the screen open, whereas
// cmdPref closes it and goes on to the round check.
TEST_F(RoundScreens, TabSchedulePullUpAndBuildingsStayOpen) {
  open("frm5PrintTabSched");
  t.CurrentRound = 3;
  get<QLineEdit>("txtBuilding0")->setText("North");
  click("Command2");
  EXPECT_NE(printers.last().find("DEBATE LOCATIONS FOR ROUND 3"), nullptr);
  click("cmdPullUp");
  EXPECT_EQ(printers.runs.size(), 2u);
  EXPECT_TRUE(stillOpen());
}

TEST_F(RoundScreens, DiskCopyFailureNamesTheFileAndStays) {
  dialogs.messagesAllowed = 1;
  open("frm5PrintTabSched");
  t.CurrentRound = 3;
  {
    // The fault lasts only as long as this block. The second click on Command1, on the same
    // screen, then finds a writable file and succeeds.
    WriteFaults faults;
    faults.readOnly("SchedD1");
    click("Command1");
  }
  // Stops the test here if no message came, since lastText() below needs one to read.
  ASSERT_FALSE(dialogs.messages.empty());
  EXPECT_NE(dialogs.lastText().find("SchedD1"), std::string::npos);
  EXPECT_TRUE(stillOpen());
  click("Command1");
  EXPECT_FALSE(stillOpen());
  EXPECT_NE(fileBytes(t.dataPath("SchedD1")).find("Alpha"), std::string::npos);
}

TEST_F(RoundScreens, TournamentScheduleMessageNotesAndPrinting) {
  // The box shows the stored lines as one: the CR LF between them appears as two blanks, and the
  // one at the end leaves nothing behind.
  putFile(t.dataPath("SchedBP.DAT"), "Ballots due\r\nat once\r\n");
  // The note's text starts after eight leading digits. The label shows only that text, behind the
  // name of room 5.
  t.RoomNotes[5] =
      "00100000"
      "stairs only";
  t.CurrentRound = 3;
  open("frm5PrintTournSched");
  EXPECT_EQ(screen->windowTitle(), "Print Schedule for Tournament");
  EXPECT_EQ(get<QPlainTextEdit>("txtSchedBottom")->toPlainText(), "Ballots due  at once");
  EXPECT_EQ(get<QLabel>("labNotes0")->text(), "Hall -- stairs only");
  EXPECT_EQ(get<QLabel>("labNotes1")->text(), "");
  EXPECT_TRUE(checked("optArrange0"));
  EXPECT_TRUE(checked("chkOptions3"));
  EXPECT_TRUE(checked("chkOptions4"));
  EXPECT_FALSE(get<QAbstractButton>("chkOptions2")->isEnabled());
  EXPECT_EQ(get<QLineEdit>("txtStartA")->text(), "ASAP");
  get<QPlainTextEdit>("txtSchedBottom")->setPlainText("Line one\nLine two");
  // The cap on this screen is 300, so 301 copies give 300 pages.
  get<QLineEdit>("txtCopies")->setText("301");
  click("cmdProceed");
  ASSERT_EQ(printers.runs.size(), 1u);
  EXPECT_EQ(printers.last().pageCount(), 300);
  EXPECT_NE(printers.last().find("Line two"), nullptr);
  // Printing also saves the message. The box separates lines with a bare LF, but the file gets CR
  // LF, including one after the last line.
  EXPECT_EQ(fileBytes(t.dataPath("SchedBP.DAT")), "Line one\r\nLine two\r\n");
  EXPECT_NE(fileBytes(t.dataPath("SchedD1")).find("SCHEDULE FOR ROUND 3 -- START TIME: ASAP"), std::string::npos);
  EXPECT_FALSE(stillOpen());
  EXPECT_TRUE(checkShown());
}

// With three judges a panel the schedule is followed by two reading copies
// in landscape: one job, one PDF file with the schedule and both copies.
TEST_F(RoundScreens, TournamentScheduleAndReadingCopiesReachOnePdfFile) {
  if (!HavePdfToText()) GTEST_SKIP() << "pdftotext is not installed";
  setFormat('1', 1, 3);
  t.CurrentRound = 3;
  // Has to exist before the click, so that the job goes to a real PDF file whose pages can be read
  // back.
  PdfPrinters pdf(folder.path() + "/pdf");
  open("frm5PrintTournSched");
  ASSERT_TRUE(checked("chkOptions2"));
  click("cmdProceed");
  const std::vector<std::string> pages = pdf.lastPages();
  ASSERT_EQ(pages.size(), 3u);
  for (const std::string& page : pages) EXPECT_NE(page.find("Alpha"), std::string::npos) << page;
}

// A print run whose printer cannot be opened says so, naming the file, and
// counts for nothing: the screen stays open, hands over to no round check,
// and neither the schedule message nor the schedule's text copy is written.
TEST_F(RoundScreens, AFailedPrintSaysSoAndChangesNothing) {
  // One message is expected from each of the five screens in the loop.
  dialogs.messagesAllowed = 5;
  putFile(t.dataPath("SchedBP.DAT"), "Ballots due\r\n");
  setPlan(1, "PPP");
  t.CurrentRound = 3;
  // Taken before the loop as the baseline, so the later comparison does not depend on what the
  // file held at the start.
  const std::string copy = fileBytes(t.dataPath("SchedD1"));
  UnopenablePrinters failing(folder.path());
  for (const char* name :
       {"frm5PrintTournSched", "frm5PrintTabSched", "frm5PrintPresets", "frm5PrintLabels", "frm5PrintBallots"}) {
    SCOPED_TRACE(name);
    open(name);
    // Only the tournament schedule has this box. Changing its text makes an unwanted save visible
    // in the file comparison below.
    if (auto* message = screen->findChild<QPlainTextEdit*>("txtSchedBottom")) message->setPlainText("Changed");
    // Remembers how many messages came from earlier screens, so that only a new one counts as this
    // screen's report.
    const std::size_t shown = dialogs.messages.size();
    click("cmdProceed");
    EXPECT_EQ(failing.asked, 1);
    failing.asked = 0;
    EXPECT_TRUE(failing.reported(dialogs, shown));
    EXPECT_TRUE(stillOpen());
    EXPECT_FALSE(checkShown());
    EXPECT_EQ(fileBytes(t.dataPath("SchedBP.DAT")), "Ballots due\r\n");
    EXPECT_EQ(fileBytes(t.dataPath("SchedD1")), copy);
    click("cmdMainMenu");
    // Leaving through cmdMainMenu saves the changed message, so the file is put back before the
    // next screen is checked against it.
    putFile(t.dataPath("SchedBP.DAT"), "Ballots due\r\n");
  }
}

TEST_F(RoundScreens, TournamentScheduleDiskCopyKeepsTheStoredMessage) {
  putFile(t.dataPath("SchedBP.DAT"), "Old\r\n");
  setFormat('1', 1, 3);
  open("frm5PrintTournSched");
  // With three judges a panel the second arrangement is preselected and the reading copies are
  // ticked; with the fixture's usual format the first arrangement is.
  EXPECT_TRUE(checked("optArrange1"));
  EXPECT_TRUE(checked("chkOptions2"));
  get<QPlainTextEdit>("txtSchedBottom")->setPlainText("New");
  // The disk copy closes the screen but drops the edited message, so the file still holds "Old".
  // Leaving through cmdMainMenu, further down, does store the edit.
  click("Command1");
  EXPECT_FALSE(stillOpen());
  EXPECT_EQ(fileBytes(t.dataPath("SchedBP.DAT")), "Old\r\n");
  EXPECT_TRUE(fileExists(t.dataPath("SchedD1")));
  open("frm5PrintTournSched");
  get<QPlainTextEdit>("txtSchedBottom")->setPlainText("Newer");
  click("cmdMainMenu");
  EXPECT_EQ(fileBytes(t.dataPath("SchedBP.DAT")), "Newer\r\n");
}

}  // namespace
}  // namespace kalv::test
