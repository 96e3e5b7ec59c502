// The ballot-label screen of an elimination level: what it shows on
// opening, what it writes back, its print jobs and its way back to the
// judge screen that opened it.

#include <QLineEdit>
#include <QSlider>

#include "ScreenFixture.h"
#include "ElimBallotFixture.h"
#include "data/RecordFile.h"
#include "elims/printouts/screens/frm7ElimBallotLabels.h"
#include "elims/printouts/ElimSchedPrint.h"
#include "printouts/BallotList.h"

namespace kalv::test {

namespace {

// Drives the ballot-label screen through its widgets on a semifinal with one debate and a panel of
// three, and checks what is printed, what is stored and which screen is open afterwards. Tests
// that leave the screen set ScreenFlag before open(), and its value picks the judge screen to go
// back to: 1 leads to frm7SchedJudgesRest, 4 to frm7SchedJudgesRestJP. Print jobs are kept in
// printers.runs, where their pages can be inspected.
struct ElimBallotScreen : ScreenFixture<ElimBallotFixture> {
  void SetUp() override {
    ScreenFixture<ElimBallotFixture>::SetUp();
    addTeam(1, "Alpha AB");
    addTeam(2, "Beta CD");
    judge(1, "Adams, Ann");
    judge(2, "Baker, Bo");
    judge(3, "Cole, Cy");
    debate(2, 1, 1, 2, {3, 1, 2});
    t.CurrentElimRound = 2;
  }
};

TEST_F(ElimBallotScreen, OpensWithItsDefaultsAndTheStoredValues) {
  // The line holds its numbers in columns of two characters: " 0" goes to Slider1 and " 7" to
  // Slider2.
  StoreTournLine(t, 36, " 0 7");
  StoreInstructionText(t, "  Resolved: the topic.  ");
  open("frm7ElimBallotLabels");
  EXPECT_EQ(text("txtStartTime"), "ASAP");
  EXPECT_EQ(text("txtStartTimeB"), "");
  EXPECT_TRUE(checked("optArrange1"));
  EXPECT_FALSE(checked("chkPrompt"));
  // The range is 1 to 1 although the list holds three entries, one for each judge of the single
  // debate.
  EXPECT_EQ(text("txtRange0"), "1");
  EXPECT_EQ(text("txtRange1"), "1");
  EXPECT_EQ(get<QSlider>("Slider1")->value(), 0);
  EXPECT_EQ(get<QSlider>("Slider2")->value(), 7);
  EXPECT_EQ(text("txtSchedBottom"), "Resolved: the topic.");
  EXPECT_EQ(t.SortList1.count, 3);
  EXPECT_EQ(t.SortList6[1], " () ");
  click("optArrange0");
  EXPECT_EQ(t.SortList1[1].substr(0, 3), "   ");
  click("Command1");
  EXPECT_TRUE(text("txtSchedBottom")
                  .startsWith("Once sides have been determined, please insert the name of the "
                              "affirmative team on the AFFIRMATIVE line"));
}

TEST_F(ElimBallotScreen, LabelJobPrintsSavesOffsetsAndReturnsToTheJudgeScreen) {
  t.ScreenFlag = 1;
  StoreTournLine(t, 36, " 5 5 2 3");
  open("frm7ElimBallotLabels");
  get<QSlider>("Slider1")->setValue(8);
  setText("txtSchedBottom", "not stored by the label job");
  click("cmdProceed");
  ASSERT_EQ(printers.runs.size(), 1u);
  EXPECT_NE(printers.last().find("Adams, Ann"), nullptr);
  EXPECT_NE(printers.last().find("Varsity Policy -- Semifinal Round"), nullptr);
  // Only the first column may change: Slider1 goes from 5 to 8, and the other three numbers stay
  // as they were stored.
  EXPECT_EQ(t.TournLines[36], Left(" 8 5 2 3", 40));
  EXPECT_EQ(ReadInstructionText(t), "");
  EXPECT_FALSE(stillOpen("frm7ElimBallotLabels"));
  EXPECT_TRUE(stillOpen("frm7SchedJudgesRest"));
}

TEST_F(ElimBallotScreen, BallotJobsStoreTheInstructionAndPrintItWhole) {
  t.ScreenFlag = 4;
  open("frm7ElimBallotLabels");
  // 300 characters: 100, a blank and 199 more. The record takes the first 240, so only 139 of the
  // b's are stored, yet the page must show all 199; the job has to print from the box and not from
  // the stored text.
  const std::string longText = std::string(100, 'a') + " " + std::string(199, 'b');
  setText("txtSchedBottom", QString::fromStdString(longText));
  click("cmdBallots");
  ASSERT_EQ(printers.runs.size(), 1u);
  // One page for each of the three seated judges.
  EXPECT_EQ(printers.last().pageCount(), 3);
  EXPECT_NE(printers.last().find(std::string(199, 'b')), nullptr);
  EXPECT_EQ(ReadInstructionText(t), longText.substr(0, 240));
  EXPECT_TRUE(stillOpen("frm7SchedJudgesRestJP"));
}

TEST_F(ElimBallotScreen, EveryButtonRunsItsLayout) {
  struct Case {
    const char* button;
    const char* text;
    PaperSize paper;
  } cases[] = {{"Command2", "CROSS-EXAMINATION DEBATE BALLOT", PaperSize::Letter},
               {"Command3", "Order/Time Limits of Speeches", PaperSize::Letter},
               {"Command6", "Team: Alpha AB  Circle Side: Pro  Con", PaperSize::Letter},
               {"Command4", "National Forensic League Lincoln Douglas Debate Ballot", PaperSize::Letter},
               {"Command5", "National Forensic League Lincoln Douglas Debate Ballot", PaperSize::Legal}};
  for (const Case& c : cases) {
    t.ScreenFlag = 1;
    open("frm7ElimBallotLabels");
    click(c.button);
    EXPECT_NE(printers.last().find(c.text), nullptr) << c.button;
    ASSERT_FALSE(printers.last().pages.empty());
    // Command4 and Command5 print the same heading, so the paper size is what tells their jobs
    // apart.
    EXPECT_EQ(printers.last().pages.front().setup.paper, c.paper) << c.button;
    EXPECT_TRUE(stillOpen("frm7SchedJudgesRest")) << c.button;
    // Closed before the next pass; otherwise the judge screen left by this button would satisfy
    // the check for the next one.
    manager.find("frm7SchedJudgesRest")->close();
  }
}

TEST_F(ElimBallotScreen, CancelledPrintDialogKeepsTheScreen) {
  t.ScreenFlag = 2;
  open("frm7ElimBallotLabels");
  printers.cancel = true;
  click("cmdProceed");
  EXPECT_TRUE(stillOpen("frm7ElimBallotLabels"));
}

TEST_F(ElimBallotScreen, ReturnGoesToTheJudgeScreenNotTheMenu) {
  t.ScreenFlag = 4;
  open("frm7ElimBallotLabels");
  setText("txtSchedBottom", "Kept on return");
  click("cmdMainMenu");
  // Leaving by the return button stores the instruction too, unlike the label job.
  EXPECT_EQ(ReadInstructionText(t), "Kept on return");
  EXPECT_TRUE(stillOpen("frm7SchedJudgesRestJP"));
  EXPECT_FALSE(stillOpen("frm7ElimBallotLabels"));
  EXPECT_STREQ(ElimJudgeScreenOfCode(3, ""), "frm7SchedJudgesTrip");
  // Code 9 has no judge screen, so the second argument is the answer; without that argument the
  // first judge screen is.
  EXPECT_STREQ(ElimJudgeScreenOfCode(9, ""), "");
  EXPECT_STREQ(ElimJudgeScreenOfCode(9), "frm7SchedJudgesRest");  // the printouts go back to the first
}

}  // namespace
}  // namespace kalv::test
