// The panel placement board as a screen: the first showing and its
// defaults, the placement buttons, the erase question, paging, the clicks
// that hand over, and a round marked "N".

#include <QAbstractButton>
#include <QCheckBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QTest>

#include <QLineEdit>

#include "PlacementScreenFixture.h"
#include "data/RecordFile.h"
#include "data/print/PrinterSource.h"
#include "placement/BoardRound.h"
#include "placement/screens/frm5Display3.h"
#include "placement/screens/frm5ExtraView.h"

namespace kalv::test {
namespace {

struct BoardScreen : PlacementScreenFixture {
  void SetUp() override {
    PlacementScreenFixture::SetUp();
    setFormat('5', 3);
    setSystem('2');
    t.TournLines[10] = "HHHHHHHHNN";
    pairRound(2, 3);
    for (int j = 1; j <= 9; ++j) judge(j);
    for (int a : {1, 3, 5})
      for (int j = 1; j <= 9; ++j) {
        t.TeamJudgePref(a, j) = static_cast<Int>(1 + (j - 1) / 3);  // judges 1-3 A+, 4-6 A, 7-9 B+
        t.TeamJudgePref(a + 1, j) = static_cast<Int>(1 + (j - 1) / 3);
      }
    asFromMenu(2);
  }
  frm5Display3* open() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    t.ScreenOpen = 1;
    return static_cast<frm5Display3*>(screens->show("frm5Display3"));
  }
};

TEST_F(BoardScreen, FirstShowingDefaultsRowsAndCounts) {
  auto* s = open();
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(t.CallerCode, 23);
  EXPECT_EQ(t.ScreenFlag, 0);
  EXPECT_EQ(t.ThroughRound, 2);
  for (const char* name : {"optOrder_1", "optOrder_6", "optJ1_0", "optJ1_4", "Option1_1"})
    EXPECT_TRUE(checked(s, name)) << name;
  EXPECT_TRUE(child<QGroupBox>(s, "Frame3")->isVisibleTo(s));
  EXPECT_EQ(text(s, "labNeed"), "Need: 9");
  EXPECT_EQ(text(s, "labHave"), "Have: 9");
  EXPECT_EQ(text(s, "labAff_0").toStdString(), "0-0 " + t.TeamCode[1]);
  EXPECT_EQ(text(s, "labRate_0"), "- -   - -   - - ");
  EXPECT_EQ(text(s, "labAff_3"), "");
}

TEST_F(BoardScreen, PlacementButtonsFillThePanels) {
  auto* s = open();
  click(s, "cmdPlace1");  // "A+"
  EXPECT_EQ(text(s, "labNeed"), "Need: 6");
  for (int a : {1, 3, 5}) EXPECT_LE(judgeOf(a, 2, 1), 3);
  click(s, "optJ1_5");  // "AB+": judges 2 and 3 rated A and B+
  click(s, "cmd22");
  EXPECT_EQ(text(s, "labNeed"), "Need: 0");
  for (int a : {1, 3, 5}) {
    EXPECT_EQ(t.TeamJudgePref(a, judgeOf(a, 2, 2)), 2);
    EXPECT_EQ(t.TeamJudgePref(a, judgeOf(a, 2, 3)), 3);
  }
  EXPECT_EQ(s->placementCategory(), 2);
  EXPECT_EQ(s->placementLimit(), 3);
  click(s, "optJ1_10");  // "Any A/B" keeps the second value
  click(s, "cmd22");
  EXPECT_EQ(s->placementCategory(), 11);
  EXPECT_EQ(s->placementLimit(), 3);
  EXPECT_EQ(text(s, "labRate_0"), "1 1   2 2   3 3 ");
  EXPECT_EQ(text(s, "labTotal_0"), "0 - 12");
  EXPECT_EQ(text(s, "labRateTotal"), "36");
}

TEST_F(BoardScreen, AutomaticJudgesAndRooms) {
  room(1, "Hall");
  room(2, "Annex");
  room(3, "Gym");
  auto* s = open();
  click(s, "cmdPlace3");
  EXPECT_EQ(text(s, "labNeed"), "Need: 0");
  click(s, "cmdRooms");
  for (int a : {1, 3, 5}) EXPECT_NE(t.DebateRoom(a, 2), 0);
  EXPECT_FALSE(text(s, "labRoom_0").isEmpty());
}

// "Automatic Judges/Rooms" names the panel it could not fill, in one message;
// the full panels are not named.
TEST_F(BoardScreen, AutomaticJudgesNameThePanelsLeftShort) {
  dialogs.messagesAllowed = 1;
  for (int j = 1; j <= 9; ++j) t.TeamJudgePref(5, j) = 6;  // team 5 strikes every judge
  auto* s = open();
  click(s, "cmdPlace3");
  EXPECT_EQ(judgeOf(5, 2, 1), 0);
  ASSERT_EQ(dialogs.messages.size(), 1u);
  const std::string& m = dialogs.messages[0].text;
  EXPECT_EQ(
      m.rfind("Automatic placement left these debates with fewer than 3 judges; please place the rest by hand:\n", 0),
      0u)
      << m;
  EXPECT_NE(m.find("\nRound 2 (T5 v T6): 0 judges"), std::string::npos) << m;
  for (int a : {1, 3})
    if (judgeOf(a, 2, 1) && judgeOf(a, 2, 2) && judgeOf(a, 2, 3))
      EXPECT_EQ(m.find("(T" + std::to_string(a) + " v"), std::string::npos) << m;
}

TEST_F(BoardScreen, EraseAsksFirstAndNamesWhatItErases) {
  judgeDebate(2, 1, 1);
  auto* s = open();
  child<QAbstractButton>(s, "cmdPlace3")->setEnabled(false);
  dialogs.yesNo = {false};
  click(s, "cmdErase");
  ASSERT_EQ(dialogs.messages.size(), 1u);
  EXPECT_EQ(dialogs.messages[0].text.rfind("Are you sure you want to erase all of the judges for this round", 0), 0u);
  EXPECT_NE(dialogs.messages[0].text.find("decisions, speaker points and ranks"), std::string::npos);
  EXPECT_EQ(judgeOf(1, 2), 1);
  EXPECT_TRUE(child<QAbstractButton>(s, "cmdPlace3")->isEnabled());
  dialogs.yesNo.push_back(true);
  click(s, "cmdErase");
  EXPECT_EQ(judgeOf(1, 2), 0);
  EXPECT_EQ(text(s, "labNeed"), "Need: 9");
}

TEST_F(BoardScreen, EraseWithABallotEnteredWantsProceed) {
  dialogs.messagesAllowed = 1;
  judgeDebate(2, 1, 1);
  t.BallotDecision(1, 2, 1) = 1;  // debate 1-2 decided
  t.BallotDecision(2, 2, 1) = 2;
  auto* s = open();
  auto untouched = [&](const char* what) {
    EXPECT_EQ(judgeOf(1, 2), 1) << what;
    EXPECT_EQ(t.BallotDecision(2, 2, 1), 2) << what;
  };
  dialogs.yesNo = {true};
  dialogs.inputs = {std::nullopt};
  click(s, "cmdErase");  // the input box cancelled: a Yes to a question is no answer
  untouched("cancelled");
  ASSERT_EQ(dialogs.messages.size(), 1u);
  EXPECT_NE(dialogs.messages[0].text.find("1 ballot of this round has already been entered"), std::string::npos)
      << dialogs.messages[0].text;
  EXPECT_NE(dialogs.messages[0].text.find("PROCEED"), std::string::npos);
  dialogs.inputs = {std::string("yes")};
  click(s, "cmdErase");
  untouched("another word");
  EXPECT_EQ(dialogs.lastText(), "Since the word 'proceed' was not typed, no judges or ballots were erased.");
  dialogs.inputs = {std::string("Proceed")};
  click(s, "cmdErase");
  EXPECT_EQ(judgeOf(1, 2), 0);
  EXPECT_EQ(t.BallotDecision(2, 2, 1), 0);
  EXPECT_EQ(openData(t, kPResultFile).read(2), EncodePrelimRecord(t, 2));
}

TEST_F(BoardScreen, PagingByTwelve) {
  pairRound(2, 15);  // 15 debates
  auto* s = open();
  click(s, "cmdDown12");
  EXPECT_EQ(t.TopRow, 12);
  // AFF order sorts the codes as text: T1, T11, ..., T29, T3, T5, ...
  EXPECT_EQ(text(s, "labAff_0").toStdString(), "0-0 " + t.TeamCode[5]);
  click(s, "cmdDown12");
  EXPECT_EQ(t.TopRow, 12);  // the twelfth row below is empty
  click(s, "cmdUp12");
  EXPECT_EQ(t.TopRow, 0);
}

TEST_F(BoardScreen, ClicksHandOverByName) {
  auto* s = open();
  click(s, "labJud2_1");
  EXPECT_EQ(t.SelectedAff, 3);
  EXPECT_EQ(t.ModeCode, 1);
  EXPECT_EQ(t.ScreenOption, 1);
  s = open();
  click(s, "labNeg_0");
  EXPECT_EQ(t.SelectedNeg, 2);
  EXPECT_EQ(t.CallerCode, 23);
}

TEST_F(BoardScreen, ARoundMarkedNClosesTheBoard) {
  t.TournLines[10] = "HNNNNNNNNN";
  open();
  QCoreApplication::processEvents();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(screens->find("frm5Display3"), nullptr);
  EXPECT_EQ(t.ScreenOpen, 0);
}

// The optimisers fill the round: the three A+ judges take slot 1, the A
// judges slot 2 and the B+ judges slot 3.
TEST_F(BoardScreen, PowerMatchAndPresetOptimisersFillTheRound) {
  for (const char* button : {"cmdNewJudges", "cmdPreset"}) {
    for (int team = 1; team <= 6; ++team)
      for (int slot = 1; slot <= 3; ++slot) t.BallotJudge(team, 2, slot) = 0;
    auto* s = open();
    t.ThroughRound = 1;
    click(s, button);
    // Power-Match works on the round on display, whatever ThroughRound held.
    if (std::string(button) == "cmdNewJudges") EXPECT_EQ(t.ThroughRound, 2);
    EXPECT_EQ(text(s, "labNeed"), "Need: 0") << button;
    for (int a : {1, 3, 5})
      for (int slot = 1; slot <= 3; ++slot)
        EXPECT_EQ(t.TeamJudgePref(a, judgeOf(a, 2, slot)), slot) << button << " team " << a << " slot " << slot;
    EXPECT_EQ(text(s, "labRate_0"), "1 1   2 2   3 3 ") << button;
    click(s, "cmdMainMenu");
  }
}

// NDT Assign: the judges the teams rate lowest go first; the stop level
// keeps the pairs beyond it out.
TEST_F(BoardScreen, NdtAssignByStopLevel) {
  auto* s = open();
  click(s, "Option1_4");  // "Stop at 1 1": only the A+ judges
  click(s, "cmdNDTAssign");
  EXPECT_EQ(text(s, "labNeed"), "Need: 6");
  for (int slot = 1; slot <= 3; ++slot) EXPECT_EQ(t.TeamJudgePref(1, judgeOf(1, 2, slot)), 1);
  click(s, "cmdMainMenu");
  s = open();
  EXPECT_TRUE(checked(s, "Option1_1"));  // back to "Stop at 3 3"
  click(s, "cmdNDTAssign");
  EXPECT_EQ(text(s, "labNeed"), "Need: 0");
  for (int slot = 1; slot <= 3; ++slot) EXPECT_EQ(t.TeamJudgePref(3, judgeOf(3, 2, slot)), 3);
}

TEST_F(BoardScreen, FullCommitmentJudgeAndLostRounds) {
  t.JudgeCommitment(9, 1) = 8;  // a judge for every round, and more than its rounds left
  auto* s = open();
  EXPECT_EQ(child<QLineEdit>(s, "txtLostCommitments")->text(), "1");
  click(s, "Command3");
  EXPECT_EQ(text(s, "labNeed"), "Need: 8");
  EXPECT_EQ(t.BallotJudge(2, 2, 1) + t.BallotJudge(4, 2, 1) + t.BallotJudge(6, 2, 1), 9);
  EXPECT_EQ(child<QLineEdit>(s, "txtLostCommitments")->text(), "0");
}

TEST_F(BoardScreen, ViewExtraAndBack) {
  auto* s = open();
  click(s, "cmdViewExtra");
  KalvScreen* v = screens->find("frm5ExtraView");
  ASSERT_NE(v, nullptr);
  click(v, "cmdSave");
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_NE(screens->find("frm5Display3"), nullptr);
  EXPECT_EQ(t.CallerCode, 23);
}

TEST_F(BoardScreen, PPrintsTheBoard) {
  auto* s = open();
  RecordingPrinters printers;
  click(s, "Command5");
  ASSERT_EQ(printers.runs.size(), 1u);
  EXPECT_EQ(printers.last().images.size(), 1u);
}

// A command run when the round has become "N" in the round plan places
// nothing and closes the board.
TEST_F(BoardScreen, CommandsOnARoundMarkedNCloseTheBoard) {
  for (const char* button : {"Command3", "cmdDistrict", "cmdNewJudges", "cmdPreset", "cmdNDTAssign"}) {
    t.TournLines[10] = "HHHHHHHHNN";
    auto* s = open();
    t.TournLines[10] = "HNNNNNNNNN";
    click(s, button);
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(screens->find("frm5Display3"), nullptr) << button;
    EXPECT_EQ(board::CountNeedAndHave(t, 2).need, 9) << button;
  }
}

}  // namespace
}  // namespace kalv::test
