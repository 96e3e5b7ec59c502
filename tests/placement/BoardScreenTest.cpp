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
#include "standings/Standings.h"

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

// The records the board shows before the round (rows and "Bracket" order),
// the loss brackets its passes work on and the heading of the "Change
// Judges" screen opened from a judge cell are the standings' records, for
// panels of one, two and three judges. Round 1: 1 v 6 split 1-1 (with three
// judges the third seat empty), 3 v 2 won by 3 on every ballot but one
// (3-0 with two judges), 5 v 4 with one ballot entered, won by 5, and 7 v 8
// "Aff Bye Neg Fft". Round 2 on the board: 1 v 2, 3 v 4, 5 v 6, 7 v 8.
TEST_F(BoardScreen, RecordsOfTheBoardItsPassesAndItsChangeScreenAreTheStandings) {
  for (const int judges : {1, 2, 3}) {
    SetUp();
    setFormat('5', judges);
    pairRound(2, 4);
    for (int a : {7, 8})
      for (int j = 1; j <= 9; ++j) t.TeamJudgePref(a, j) = static_cast<Int>(1 + (j - 1) / 3);
    for (int j = 10; j <= 13; ++j) {  // more A+ judges: one for each debate "A+" serves
      judge(j);
      for (int a = 1; a <= 8; ++a) t.TeamJudgePref(a, j) = 1;
    }
    debate(1, 1, 6);
    debate(1, 3, 2);
    debate(1, 5, 4);
    debate(1, 7, 8);
    auto ballot = [&](int winner, int loser, int slot) {
      t.BallotDecision(winner, 1, slot) = 1;
      t.BallotDecision(loser, 1, slot) = 2;
    };
    ballot(1, 6, 1);
    if (judges > 1) ballot(6, 1, 2);
    ballot(3, 2, 1);
    if (judges > 1) ballot(3, 2, 2);
    if (judges > 2) ballot(2, 3, 3);
    ballot(5, 4, 1);
    t.RoundOutcome(7, 1) = 1;
    t.RoundOutcome(8, 1) = 2;
    std::array<std::string, 9> record;
    t.ThroughRound = 1;
    ComputeStandings(t);
    for (int n = 1; n <= 8; ++n) record[static_cast<std::size_t>(n)] = Trim(t.TeamWinLoss[n]);
    const std::string what = std::to_string(judges) + " judges";
    if (judges == 3) ASSERT_EQ(record[1], "0-0") << "the split with a seat empty decides nothing";
    asFromMenu(2);

    auto* s = open();
    click(s, "optOrder_0");  // "AFF", then "Bracket"
    click(s, "optOrder_1");
    ASSERT_TRUE(checked(s, "optOrder_1"));
    std::array<int, 4> row{};  // the row of each debate of round 2, by its first team
    int lastKey = 0;
    for (int p = 0; p < 4; ++p) {
      const std::string aff = text(s, "labAff_" + std::to_string(p)).toStdString();
      const std::string neg = text(s, "labNeg_" + std::to_string(p)).toStdString();
      const int a = std::stoi(Trim(aff.substr(aff.find('T') + 1)));
      ASSERT_TRUE(a % 2 == 1 && a <= 7) << what << ": row " << p << " " << aff;
      row[static_cast<std::size_t>(a / 2)] = p;
      EXPECT_EQ(aff, record[static_cast<std::size_t>(a)] + " " + t.TeamCode[a]) << what;
      EXPECT_EQ(neg, record[static_cast<std::size_t>(a + 1)] + " " + t.TeamCode[a + 1]) << what;
      // "Bracket" orders the debates by the fewer and the more losses of their teams.
      auto losses = [&](int n) {
        const std::string& w = record[static_cast<std::size_t>(n)];
        return std::stoi(w.substr(w.find('-') + 1));
      };
      const int key = 100 * std::min(losses(a), losses(a + 1)) + std::max(losses(a), losses(a + 1));
      EXPECT_GE(key, lastKey) << what << ": row " << p;
      lastKey = key;
    }
    // "L0": the passes serve the debates in which a team has lost no round.
    click(s, "optOrder_4");
    click(s, "cmdPlace1");  // "A+"
    for (int a : {1, 3, 5, 7}) {
      auto lost = [&](int n) { return record[static_cast<std::size_t>(n)].back() != '0'; };
      const bool served = !lost(a) || !lost(a + 1);
      EXPECT_EQ(judgeOf(a, 2, 1) != 0, served) << what << ": the debate of " << a << " in L0";
    }
    // The heading of the judge change screen opened from the debate's cell.
    for (int a : {1, 3, 5, 7}) {
      s = open();
      click(s, "labJud1_" + std::to_string(row[static_cast<std::size_t>(a / 2)]));
      QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
      KalvScreen* change = screens->find("frm5ChangeJudgePref");
      ASSERT_NE(change, nullptr) << what;
      const std::string heading = text(change, "labTheDebate").toStdString();
      EXPECT_EQ(heading.rfind(record[static_cast<std::size_t>(a)] + " Team " + std::to_string(a) + " vs " +
                                  record[static_cast<std::size_t>(a + 1)] + " Team " + std::to_string(a + 1),
                              0),
                0u)
          << what << ": " << heading;
      click(change, "Command3");  // "OK"
    }
  }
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
