// The mutual-preference display and the extra judges view on the screen:
// first showing, the placement buttons, the erase question, the hand-overs,
// and placing an extra judge.

#include <QAbstractButton>
#include <QCheckBox>
#include <QLabel>
#include <QProgressBar>
#include <QTest>

#include "PlacementScreenFixture.h"
#include "data/RecordFile.h"
#include "data/Records.h"
#include "data/print/PrinterSource.h"
#include "placement/screens/frm5Display1.h"
#include "placement/screens/frm5ExtraView.h"

namespace kalv::test {
namespace {

struct PrefScreen : PlacementScreenFixture {
  void SetUp() override {
    PlacementScreenFixture::SetUp();
    setSystem('2');
    pairRound(2, 3);
    for (int j = 1; j <= 4; ++j) {
      judge(j);
      for (int team = 1; team <= 6; ++team) t.TeamJudgePref(team, j) = 2;
    }
    asFromMenu(2);
  }
  KalvScreen* open(const char* name) {
    t.ScreenOpen = 1;
    return screens->show(name);
  }
};

TEST_F(PrefScreen, FirstShowingAndTheCascade) {
  KalvScreen* s = open("frm5Display1");
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(t.CallerCode, 93);
  EXPECT_EQ(t.ScreenFlag, 0);
  EXPECT_EQ(t.ThroughRound, 2);
  EXPECT_TRUE(child<QCheckBox>(s, "chkIgnoreGeog")->isChecked());
  EXPECT_TRUE(child<QAbstractButton>(s, "optJ1_0")->isChecked());
  EXPECT_TRUE(child<QAbstractButton>(s, "optOrder_6")->isChecked());
  EXPECT_TRUE(child<QAbstractButton>(s, "optOrder_1")->isChecked());  // "Bracket" shown
  EXPECT_EQ(text(s, "labHave"), "Have: 4");
  EXPECT_EQ(text(s, "labNeed"), "Need: 3");
  EXPECT_EQ(text(s, "labAff_0").toStdString(), "0-0 " + t.TeamCode[1]);
  EXPECT_EQ(text(s, "labRate_0"), "- - ");

  click(s, "cmdPlace3");
  for (int a : {1, 3, 5}) EXPECT_GT(judgeOf(a, 2), 0) << a;
  EXPECT_EQ(child<QProgressBar>(s, "ProgressBar1")->value(), 100);
  EXPECT_TRUE(child<QAbstractButton>(s, "optOrder_10")->isChecked());
  EXPECT_EQ(text(s, "labNeed"), "Need: 0");
  EXPECT_EQ(text(s, "labRate_0"), "A A ");
  EXPECT_EQ(text(s, "labRateTotal"), "12");
}

// The cascade names the debate it could not judge, in one message.
TEST_F(PrefScreen, TheCascadeNamesTheDebateItLeftWithoutAJudge) {
  dialogs.messagesAllowed = 1;
  for (int j = 1; j <= 4; ++j) t.TeamJudgePref(5, j) = 6;  // team 5 strikes every judge
  KalvScreen* s = open("frm5Display1");
  click(s, "cmdPlace3");
  for (int a : {1, 3}) EXPECT_GT(judgeOf(a, 2), 0) << a;
  EXPECT_EQ(judgeOf(5, 2), 0);
  ASSERT_EQ(dialogs.messages.size(), 1u);
  EXPECT_EQ(dialogs.messages[0].text,
            "Automatic placement left these debates without a judge; please place the rest by hand:\n"
            "Round 2 (T5 v T6): 0 judges");
}

TEST_F(PrefScreen, EraseJudgesOnlyOnYes) {
  for (int k = 0; k < 3; ++k) judgeDebate(2, 2 * k + 1, k + 1);
  KalvScreen* s = open("frm5Display1");
  dialogs.yesNo = {false};
  click(s, "cmdErase");
  EXPECT_EQ(judgeOf(1, 2), 1);
  ASSERT_EQ(dialogs.messages.size(), 1u);
  EXPECT_EQ(dialogs.messages[0].text,
            "Are you sure you want to erase all of the judges for this round and start over?");
  dialogs.yesNo = {true};
  click(s, "cmdErase");
  EXPECT_EQ(judgeOf(1, 2), 0);
  EXPECT_EQ(text(s, "labNeed"), "Need: 3");
}

// Once ballots of the round are entered, erasing the judges takes them too:
// the question becomes the typed word PROCEED, after the number of ballots
// that go. Cancel, Yes alone or another word erase nothing.
TEST_F(PrefScreen, EraseJudgesAsksForProceedOnceBallotsAreEntered) {
  dialogs.messagesAllowed = 1;
  for (int k = 0; k < 3; ++k) judgeDebate(2, 2 * k + 1, k + 1);
  t.BallotDecision(1, 2, 1) = 1;  // debate 1-2 decided
  t.BallotDecision(2, 2, 1) = 2;
  t.Speaker1Points(3, 2, 1) = 27.5f;  // debate 3-4: points of one team typed
  KalvScreen* s = open("frm5Display1");
  auto untouched = [&](const char* what) {
    EXPECT_EQ(judgeOf(1, 2), 1) << what;
    EXPECT_EQ(t.BallotDecision(2, 2, 1), 2) << what;
    EXPECT_EQ(t.Speaker1Points(3, 2, 1), 27.5f) << what;
  };
  dialogs.yesNo = {true};
  dialogs.inputs = {std::nullopt};
  click(s, "cmdErase");  // cancelled
  untouched("cancelled");
  ASSERT_EQ(dialogs.messages.size(), 1u);
  EXPECT_NE(dialogs.messages[0].text.find("2 ballots of this round have already been entered"), std::string::npos)
      << dialogs.messages[0].text;
  EXPECT_NE(dialogs.messages[0].text.find("PROCEED"), std::string::npos);
  dialogs.inputs = {std::string("yes")};
  click(s, "cmdErase");
  untouched("another word");
  EXPECT_EQ(dialogs.lastText(), "Since the word 'proceed' was not typed, no judges or ballots were erased.");
  dialogs.inputs = {std::string(" proceed ")};
  click(s, "cmdErase");
  EXPECT_EQ(judgeOf(1, 2), 0);
  EXPECT_EQ(t.BallotDecision(2, 2, 1), 0);
  EXPECT_EQ(t.Speaker1Points(3, 2, 1), 0.0f);
  EXPECT_EQ(openData(t, kPResultFile).read(2), EncodePrelimRecord(t, 2));
  EXPECT_EQ(text(s, "labNeed"), "Need: 3");
  // Nothing entered any more: the plain question again.
  judgeDebate(2, 1, 1);
  dialogs.messages.clear();
  dialogs.yesNo = {false};
  click(s, "cmdErase");
  ASSERT_EQ(dialogs.messages.size(), 1u);
  EXPECT_EQ(dialogs.messages[0].text,
            "Are you sure you want to erase all of the judges for this round and start over?");
}

TEST_F(PrefScreen, RowEClearsJudgesAndRoom) {
  judgeDebate(2, 1, 1);
  t.DebateRoom(1, 2) = t.DebateRoom(2, 2) = 1;
  room(1, "Hall");
  KalvScreen* s = open("frm5Display1");
  EXPECT_EQ(text(s, "labRoom_0"), "Hall");
  click(s, "cmdE_0");
  EXPECT_EQ(judgeOf(2, 2), 0);
  EXPECT_EQ(t.DebateRoom(1, 2), 0);
  EXPECT_EQ(t.SelectedNeg, 2);
  EXPECT_EQ(text(s, "labRoom_0"), "");
}

// 1-2 and 3-4 share room 1, one in each flight; judge 1 hears 1-2 and 3-4
// in the other flight too. Once 3-4's ballot is entered the flight letter of
// 1-2 changes nothing and says why.
TEST_F(PrefScreen, AFlightExchangeKeepsTheFlightOfAnEnteredBallot) {
  setSystem('2', true);
  room(1, "Hall");
  for (int team = 1; team <= 4; ++team) {
    t.DebateRoom(team, 2) = 1;
    t.DebateFlight(team, 2) = static_cast<Int>(team <= 2 ? 1 : 2);
  }
  judgeDebate(2, 1, 1);
  judgeDebate(2, 3, 1);
  t.BallotDecision(3, 2, 1) = 1;
  t.BallotDecision(4, 2, 1) = 2;
  KalvScreen* s = open("frm5Display1");
  ASSERT_NE(s, nullptr);
  int row = -1;
  for (int p = 0; p < 3 && row < 0; ++p)
    if (text(s, "labAff_" + QString::number(p)).trimmed().endsWith(" " + QString::fromStdString(Trim(t.TeamCode[1]))))
      row = p;
  ASSERT_GE(row, 0);
  expectFlightKept(s, "labFlight_" + QString::number(row), 2);
}

TEST_F(PrefScreen, TeamClickOpensTheTeamChange) {
  KalvScreen* s = open("frm5Display1");
  click(s, "labNeg_0");
  EXPECT_EQ(t.SelectedNeg, 2);
  EXPECT_EQ(t.SelectedAff, 0);
  EXPECT_EQ(t.ScreenOption, 1);
  EXPECT_EQ(t.CallerCode, 93);
  EXPECT_NE(screens->find("frm5ChangeTeam"), nullptr);
}

// "P" prints the screen as it is shown; cancelling the print dialog prints
// nothing and leaves the display up.
TEST_F(PrefScreen, PPrintsTheScreenImage) {
  KalvScreen* s = open("frm5Display1");
  RecordingPrinters printers;
  printers.cancel = true;
  click(s, "Command5");
  EXPECT_TRUE(printers.runs.empty());
  EXPECT_EQ(screens->find("frm5Display1"), s);
  printers.cancel = false;
  click(s, "Command5");
  ASSERT_EQ(printers.runs.size(), 1u);
  EXPECT_EQ(printers.last().images.size(), 1u);
  EXPECT_EQ(printers.last().pageCount(), 1);
}

TEST_F(PrefScreen, AnExtraJudgeIsPlacedAndTheViewReturns) {
  judgeDebate(2, 1, 1);
  KalvScreen* s = open("frm5Display1");
  click(s, "cmdViewExtra");
  KalvScreen* v = screens->find("frm5ExtraView");
  ASSERT_NE(v, nullptr);
  // Judges 2-4 are extra; judge 1 sits on 1-2.
  EXPECT_EQ(text(v, "labExtra_0"), "0/6 g0 Judge 2");
  EXPECT_EQ(text(v, "labExtra_3"), "");
  click(v, "labJud1_0");  // no judge chosen: nothing happens
  EXPECT_EQ(judgeOf(3, 2), 0);
  click(v, "labExtra_0");
  EXPECT_EQ(t.CurrentJudge, 2);
  // Everyone rates every judge 2: judge 2 matches judge 1 of 1-2, which
  // comes first.
  EXPECT_EQ(text(v, "labAff_0").toStdString(), "0-0 " + Trim(t.TeamCode[1]));
  click(v, "labJud1_0");
  EXPECT_EQ(judgeOf(1, 2), 2);
  EXPECT_EQ(judgeOf(2, 2), 2);
  EXPECT_EQ(text(v, "labAff_0"), "");                  // the options are emptied
  EXPECT_EQ(text(v, "labExtra_0"), "0/6 g0 Judge 1");  // the replaced judge is extra again
  click(v, "cmdSave");
  EXPECT_EQ(t.ScreenFlag, 0);
  EXPECT_NE(screens->find("frm5Display1"), nullptr);
}

}  // namespace
}  // namespace kalv::test
