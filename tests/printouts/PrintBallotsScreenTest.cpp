// The screen "Print Full Ballots for the Round" offscreen.

#include <QButtonGroup>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "ScreenFixture.h"
#include "BallotFixture.h"
#include "data/screens/Screen.h"
#include "data/print/PrinterSource.h"
#include "printouts/screens/frm5PrintBallots.h"

namespace kalv::test {

namespace {

// Joins the offscreen screen helpers to the ballot tables, with one judged debate in division 1
// ready to print. The tables are filled before open(), because the screen takes its defaults from
// them when it is activated. A test that changes a format or a stored line therefore does so
// first, then opens, sets controls and clicks.
struct PrintBallotsScreen : ScreenFixture<BallotFixture> {
  void SetUp() override {
    ScreenFixture<BallotFixture>::SetUp();
    addTeam(1, "Alpha");
    addTeam(2, "Beta");
    t.JudgeName[7] = "Moss, Ann";
    debate(1, 2, 0, 0, 7);
  }
  void open() { ScreenFixture<BallotFixture>::open("frm5PrintBallots"); }
};

TEST_F(PrintBallotsScreen, DefaultsOnActivation) {
  setFormat('1', 2, 1);
  t.CurrentRound = 0;
  t.CurrentDivision = 2;
  StoreInstructionText(t, "  Resolved: that  ");
  open();
  EXPECT_EQ(screen->windowTitle(), "Print Full Ballots for the Round");
  EXPECT_EQ(t.CurrentRound, 1);
  EXPECT_TRUE(checked("opt1"));
  // The buttons count from 0 and the divisions from 1, so division 2 is optDiv1. There are two
  // divisions, which is why optDiv2 is disabled.
  EXPECT_TRUE(checked("optDiv1"));
  EXPECT_FALSE(checked("optDiv4"));
  EXPECT_TRUE(enabled("optDiv1"));
  EXPECT_FALSE(enabled("optDiv2"));
  EXPECT_FALSE(checked("optDiv4"));
  EXPECT_TRUE(checked("optArrange0"));
  // With one judge to a debate there is nothing to arrange by, so the second choice is closed. The
  // next test has three judges and finds it selected.
  EXPECT_FALSE(enabled("optArrange1"));
  EXPECT_TRUE(checked("Preptime0"));
  EXPECT_TRUE(checked("chkSignature"));
  EXPECT_TRUE(checked("chkLowPointWin"));
  EXPECT_FALSE(checked("chkPrompt"));
  EXPECT_EQ(get<QLineEdit>("txtStartTime")->text(), "ASAP");
  EXPECT_EQ(get<QLineEdit>("txtStartTimeB")->text(), "");
  // The stored text is trimmed when it is loaded into the box.
  EXPECT_EQ(get<QLineEdit>("txtSchedBottom")->text(), "Resolved: that");
}

TEST_F(PrintBallotsScreen, DivisionAboveTheCountSelectsNothingUntilPicked) {
  setFormat('1', 2, 3);
  // Division 3 does not exist here. The screen must not pick another on its own, so no button is
  // checked and the ballot list stays empty until the user chooses.
  t.CurrentDivision = 3;
  addTeam(3, "Gamma", 2);
  addTeam(4, "Delta", 2);
  t.CurrentRound = 3;
  debate(3, 4);
  open();
  for (const char* d : {"optDiv0", "optDiv1", "optDiv2", "optDiv3", "optDiv4"}) EXPECT_FALSE(checked(d)) << d;
  EXPECT_TRUE(checked("optArrange1"));
  EXPECT_EQ(t.SortList1.count, 0);
  click("optDiv1");
  EXPECT_EQ(t.CurrentDivision, 2);
  // The one debate of division 2 gives three ballots, one for each judge place, although no judge
  // is assigned. All divisions together give 6, from this debate and the one of the fixture.
  EXPECT_EQ(t.SortList1.count, 3);
  click("optDiv4");
  EXPECT_EQ(t.SortList1.count, 6);
  // Choosing all divisions widens the list but leaves the current division as it was.
  EXPECT_EQ(t.CurrentDivision, 2);
  click("opt1");
  EXPECT_EQ(t.CurrentRound, 1);
  // Changing the round rebuilds the list at once, and round 1 has no debates.
  EXPECT_EQ(t.SortList1.count, 0);
}

TEST_F(PrintBallotsScreen, PrintingStoresTheTextPrintsAndReturnsToTheMenu) {
  open();
  // Longer than the 240 characters that are stored, so the text must come back cut and not spill
  // over.
  get<QLineEdit>("txtSchedBottom")->setText(QString(300, 'x'));
  get<QLineEdit>("txtStartTime")->setText("9:00");
  get<QCheckBox>("chkSignature")->setChecked(false);
  click("cmdProceed");
  EXPECT_EQ(printers.asked, 1);
  ASSERT_EQ(printers.runs.size(), 1u);
  const PrintRecord& r = printers.last();
  EXPECT_EQ(r.pageCount(), 1);
  EXPECT_NE(r.find("Start: 9:00"), nullptr);
  EXPECT_NE(r.find("Moss, Ann"), nullptr);
  // The signature line is on by default, so its absence shows that the check box reached the
  // printout.
  EXPECT_EQ(r.find("Signed: _________________________________________"), nullptr);
  EXPECT_EQ(ReadInstructionText(t), std::string(240, 'x'));
  EXPECT_FALSE(stillOpen());
  EXPECT_EQ(t.ScreenOpen, 0);
}

TEST_F(PrintBallotsScreen, CancelledPrintDialogKeepsTheScreen) {
  open();
  get<QLineEdit>("txtRange0")->setText("M");
  printers.cancel = true;
  // This button prints the blank ballot. A cancelled dialog must start no print run and keep what
  // was typed, so that the same click can simply be tried again.
  click("Command5");
  EXPECT_EQ(printers.asked, 1);
  EXPECT_TRUE(printers.runs.empty());
  EXPECT_TRUE(stillOpen());
  EXPECT_EQ(get<QLineEdit>("txtRange0")->text(), "M");
  printers.cancel = false;
  click("Command5");
  EXPECT_EQ(printers.last().pageCount(), 1);
  EXPECT_NE(printers.last().find("School:______________________"), nullptr);
  EXPECT_FALSE(stillOpen());
}

TEST_F(PrintBallotsScreen, MainMenuStoresTheInstructionText) {
  open();
  get<QLineEdit>("txtSchedBottom")->setText("  Topic  ");
  click("cmdMainMenu");
  // Leaving without printing must save the text too, trimmed at both ends.
  EXPECT_EQ(ReadInstructionText(t), "Topic");
  EXPECT_FALSE(stillOpen());
}

TEST_F(PrintBallotsScreen, StandardInstructionLineFollowsTeamSize) {
  struct Case {
    char persons;
    bool line;
  } cases[] = {{'2', true}, {'1', false}, {' ', true}};
  for (const auto& c : cases) {
    StoreTournLine(t, 9, std::string(6, ' ') + c.persons);
    open();
    // Old text in the box shows that the button replaces it, also when the result is empty.
    get<QLineEdit>("txtSchedBottom")->setText("old");
    click("Command1");
    const QString text = get<QLineEdit>("txtSchedBottom")->text();
    EXPECT_EQ(text.startsWith("Speaker names are listed here"), c.line) << c.persons;
    if (!c.line) EXPECT_TRUE(text.isEmpty());
    click("cmdMainMenu");
  }
}

TEST_F(PrintBallotsScreen, LeagueButtonsPrintTheirFormsAndClose) {
  struct Case {
    const char* button;
    bool uil;  // "Print the UIL ballot format" ticked
    const char* wanted;
    PaperSize paper;
  } cases[] = {
      {"Command6", false, "National Forensic League Lincoln Douglas Debate Ballot", PaperSize::Letter},
      {"Command7", false, "National Forensic League Lincoln Douglas Debate Ballot", PaperSize::Legal},
      {"Command4", false, "Order/Time Limits of Speeches", PaperSize::Letter},
      {"Command8", false, "Low Point Win? (  Yes   No   )", PaperSize::Letter},
      {"Command3", false, "Conference: ______", PaperSize::Letter},
      {"cmdProceed", true, "CROSS-EXAMINATION DEBATE BALLOT", PaperSize::Letter},
  };
  for (const Case& c : cases) {
    open();
    EXPECT_TRUE(enabled(c.button)) << c.button;
    get<QCheckBox>("chkUIL")->setChecked(c.uil);
    get<QLineEdit>("txtSchedBottom")->setText("Topic");
    click(c.button);
    const PrintRecord& r = printers.last();
    EXPECT_NE(r.find(c.wanted), nullptr) << c.button;
    EXPECT_EQ(r.pages.front().setup.paper, c.paper) << c.button;
    EXPECT_EQ(ReadInstructionText(t), "Topic") << c.button;
    EXPECT_FALSE(stillOpen()) << c.button;
  }
  // Without the UIL box the full ballots print as before.
  open();
  // The last case left the UIL box ticked. It is not touched here, so the full ballots also show
  // that a newly opened screen starts with it clear.
  click("cmdProceed");
  EXPECT_EQ(printers.last().find("CROSS-EXAMINATION DEBATE BALLOT"), nullptr);
}

}  // namespace
}  // namespace kalv::test
