// The four judge-form screens offscreen: their state on activation, the
// division buttons they offer, printing and leaving.

#include <QButtonGroup>
#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

#include "ScreenDriver.h"
#include "JudgeFormsFixture.h"
#include "ScreenFixture.h"
#include "data/screens/Screen.h"
#include "data/Settings.h"
#include "data/print/PrinterSource.h"
#include "printouts/ConflictForms.h"

namespace kalv::test {

namespace {

using JudgeFormScreens = ScreenFixture<JudgeFormsFixture>;

TEST_F(JudgeFormScreens, SelectionSheetScreen) {
  setFormat('1', 2);
  addJudge(1, "Able", 0, 3);
  setLine(38, "  4  3  2  1  5" + std::string(15, ' ') + "1");
  // This screen cannot start on "ALL": a division of 0 becomes 1 on opening.
  t.CurrentDivision = 0;
  open("frm2PrintSelSheet");
  EXPECT_EQ(screen->windowTitle(), "Print Judge Selection Sheets");
  EXPECT_EQ(t.CurrentDivision, 1);
  EXPECT_TRUE(checked("radtype2"));
  EXPECT_TRUE(checked("radPrelim0"));
  EXPECT_TRUE(checked("radDiv0"));
  EXPECT_TRUE(checked("radHead0"));
  // Buttons count from 0, so radDiv1 is division 2 and radDiv2 the third division, which does not
  // exist here.
  EXPECT_TRUE(enabled("radDiv1"));
  EXPECT_FALSE(enabled("radDiv2"));
  EXPECT_TRUE(enabled("radDiv4"));
  EXPECT_EQ(get<QLineEdit>("txtCopies")->text(), "1");
  EXPECT_EQ(get<QLineEdit>("txtFilled0")->text(), "1");
  EXPECT_TRUE(get<QPlainTextEdit>("txtInstruction")->toPlainText().startsWith("Directions: You must mark AT LEAST 0"));

  click("radDiv1");
  EXPECT_EQ(t.CurrentDivision, 2);
  EXPECT_EQ(get<QLineEdit>("txtUser1")->text(), "4");
  EXPECT_TRUE(checked("radHead1"));
  // This type of sheet allows one heading: it moves the choice to radHead0 and locks both buttons.
  click("radtype0");
  EXPECT_TRUE(checked("radHead0"));
  EXPECT_FALSE(enabled("radHead0"));
  EXPECT_FALSE(enabled("radHead1"));
  // Typing in "Maximum Strikes" rebuilds the strike directions.
  get<QLineEdit>("txtUser5")->clear();
  ScreenDriver(screen).type("txtUser5", "1");
  EXPECT_TRUE(get<QPlainTextEdit>("txtInstruction")->toPlainText().contains("more than 1 judge. "));

  // Cancel stores the boxes of the division on show and returns to the menu.
  get<QLineEdit>("txtUser2")->setText("7");
  click("Command2");
  // The second number is the 7 set above and the fifth the typed 1. Character 31 is now 0, because
  // radtype0 forced radHead0. The stored line is 40 characters long.
  EXPECT_EQ(ReadTournLine(t, 38), "  4  7  2  1  1" + std::string(15, ' ') + "0" + "0" + std::string(8, ' '));
  EXPECT_FALSE(stillOpen("frm2PrintSelSheet"));
  EXPECT_EQ(t.ScreenOpen, 0);
}

TEST_F(JudgeFormScreens, SelectionSheetPrintsAndCancelledDialogKeepsTheScreen) {
  addJudge(1, "Able", 0, 3);
  open("frm2PrintSelSheet");
  EXPECT_FALSE(enabled("radDiv4"));  // one division
  EXPECT_FALSE(enabled("radDiv1"));
  // A cancelled printer dialog must leave the screen open, so that the same button can be tried
  // again.
  printers.cancel = true;
  click("Command1");
  EXPECT_TRUE(stillOpen("frm2PrintSelSheet"));
  printers.cancel = false;
  click("Command1");
  EXPECT_FALSE(stillOpen("frm2PrintSelSheet"));
  EXPECT_NE(printers.last().find("Judge Selection Sheet For Division One"), nullptr);
  EXPECT_NE(printers.last().find(" Able"), nullptr);
  EXPECT_EQ(printers.last().documentsEnded, 1);
}

TEST_F(JudgeFormScreens, ConflictFormScreen) {
  setFormat('1', 3);
  teamWithSpeakers(1, "Alpha", "Ann", "Bo", 2);
  // Unlike the selection sheet screen, this one also accepts 0 for "ALL"; division 2 is shown by
  // optDiv1.
  t.CurrentDivision = 2;
  open("frm2PrintConForm");
  EXPECT_EQ(screen->windowTitle(), "Print Judge Conflict Forms");
  EXPECT_TRUE(checked("optDiv1"));
  EXPECT_FALSE(checked("optDiv4"));
  EXPECT_FALSE(enabled("optDiv3"));
  EXPECT_TRUE(enabled("optDiv4"));
  EXPECT_EQ(get<QPlainTextEdit>("txtInstructions")->toPlainText(), kConflictInstructions);
  // The line break in the box must reach the form: the two halves are looked up as separate texts.
  get<QPlainTextEdit>("txtInstructions")->setPlainText("Strike out\nyour conflicts");
  click("cmdProceed");
  EXPECT_FALSE(stillOpen("frm2PrintConForm"));
  const PrintRecord& r = printers.last();
  EXPECT_NE(r.find("Alpha (Ann & Bo)"), nullptr);
  EXPECT_NE(r.find("Strike out"), nullptr);
  EXPECT_NE(r.find("your conflicts"), nullptr);
  EXPECT_NE(r.find("Judge Conflict Sheet For Division Two"), nullptr);

  // "ALL" from an earlier visit: every button offered.
  t.CurrentDivision = 0;
  open("frm2PrintConForm");
  EXPECT_TRUE(checked("optDiv4"));
  EXPECT_TRUE(enabled("optDiv3"));
  click("optDiv0");
  EXPECT_EQ(t.CurrentDivision, 1);
  click("optDiv4");
  EXPECT_EQ(t.CurrentDivision, 0);
  click("cmdMainMenu");
  EXPECT_FALSE(stillOpen("frm2PrintConForm"));
  // The one request for a printer came from the first visit; leaving by the main menu asks for
  // none.
  EXPECT_EQ(printers.asked, 1);
}

TEST_F(JudgeFormScreens, RoomMoveScreen) {
  setFormat('1', 2);
  t.CurrentRound = 0;
  t.CurrentDivision = 2;
  open("frm2PrintRmMove");
  EXPECT_EQ(screen->windowTitle(), "Print Room Move Notices");
  EXPECT_EQ(t.CurrentRound, 1);
  EXPECT_TRUE(checked("optArrange3"));
  EXPECT_TRUE(checked("optDiv4"));
  EXPECT_FALSE(checked("optDiv1"));
  EXPECT_EQ(t.CurrentDivision, 2);
  EXPECT_TRUE(enabled("optDiv1"));
  EXPECT_FALSE(enabled("optDiv2"));
  // The division choice stays within this screen. It opens on "ALL" although division 2 is
  // current, and neither click changes CurrentDivision, so other screens keep their division.
  click("optDiv1");
  EXPECT_EQ(t.CurrentDivision, 2);
  click("optDiv4");
  EXPECT_EQ(t.CurrentDivision, 2);
  click("cmdProceed");
  EXPECT_FALSE(stillOpen("frm2PrintRmMove"));
  EXPECT_NE(printers.last().find("Room Moves in All Divisions in Round 1"), nullptr);
}

TEST_F(JudgeFormScreens, PriorityScreen) {
  setFormat('1', 2);
  addJudge(1, "Able", 0, 2);
  for (int r = 1; r <= 9; ++r) t.PrelimAvailability(1, r) = 1;
  t.CurrentRound = 4;
  // There is no division 7 in this format, so the screen falls back to division 1.
  t.CurrentDivision = 7;
  open("frm2PrintJPrior");
  EXPECT_EQ(screen->windowTitle(), "Print Judge Priority for Use");
  EXPECT_TRUE(checked("chkUnused"));
  EXPECT_FALSE(checked("chkAvail"));
  EXPECT_TRUE(checked("optRd3"));
  EXPECT_TRUE(checked("optDiv0"));
  EXPECT_EQ(t.CurrentDivision, 1);
  EXPECT_FALSE(enabled("optDiv4"));  // "ALL Divisions" needs three divisions
  EXPECT_TRUE(enabled("optDiv1"));
  EXPECT_FALSE(enabled("optDiv2"));
  // The chosen round is held back until cmdProceed, which sets both CurrentRound and ThroughRound
  // to 9. Button numbers are no sure guide to rounds: optRd3 stands for round 4, but optRd9 for
  // round 9.
  click("optRd9");
  EXPECT_EQ(t.CurrentRound, 4);
  get<QCheckBox>("chkUnused")->setChecked(false);
  click("cmdProceed");
  EXPECT_FALSE(stillOpen("frm2PrintJPrior"));
  EXPECT_EQ(t.CurrentRound, 9);
  EXPECT_EQ(t.ThroughRound, 9);
  EXPECT_NE(printers.last().find("Able"), nullptr);
  EXPECT_EQ(printers.last().find("Percent to Judge"), nullptr);
}

}  // namespace
}  // namespace kalv::test
