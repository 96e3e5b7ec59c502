// The single-judge ballot screens worked from the keyboard, as the operator does.

#include <array>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "ScreenDriver.h"
#include "BallotFixture.h"
#include "QtPrint.h"
#include "ballots/screens/frm5BallotEntryB.h"
#include "data/FileSet.h"
#include "data/Loader.h"
#include "data/Savers.h"
#include "data/shell/screens/ShellFlow.h"
#include "data/print/PrinterSource.h"
#include "standings/Standings.h"

namespace kalv::test {
namespace {

struct BallotScreen : BallotFixture {
  void SetUp() override {
    BallotFixture::SetUp();
    addTeams({"Adams", "Baker", "Clark", "Dunn"}, {"AD", "BA", "CL", "DU"}, "A ", "B ");
    addJudge(12, "Judge Twelve");
    addJudge(7, "Judge Seven");
    addRoom(1, "Room One");
    t.CurrentRound = 1;
    pair(1, 1, 2, 12, 1);
    pair(1, 3, 4, 7, 1);
    withScreens();
  }
  // The decision typed on the screen and its save refused (the failure
  // names PResult.DAT), the tables as `stored`; then the screen left by
  // "Main Menu", whose save fails too, and gone.
  void failSaveAndLeave(BallotEntryScreen* s, ScreenDriver& d, char key, const DataTables& stored) {
    d.enter("txtDecision");
    QTest::keyClick(d.get("txtDecision"), key);
    d.pressEnter("txtDecision");
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_NE(dialogs.lastText().find("PResult.DAT"), std::string::npos) << dialogs.lastText();
    EXPECT_EQ(DifferingTables(t, stored), "");
    QPointer<QWidget> watched(s);
    d.click("cmdMainMenu");
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(watched.isNull());
  }
  BallotEntryScreen* open(bool tenths = false) {
    setLine(8, std::string(tenths ? "1" : " ") + "11C");
    DecodeFormatLine(t);
    t.ScreenOpen = 0;
    SelectMenuItem(session, "menu5a");
    auto* s = dynamic_cast<BallotEntryScreen*>(screens->find(tenths ? "frm5BallotEntryBt" : "frm5BallotEntryB"));
    if (s) s->onActivated();
    return s;
  }
  QLineEdit* focused(BallotEntryScreen* s) { return s->findChild<QLineEdit*>(s->focusName()); }
  // Types keys into whichever box has the focus, following the focus as it moves.
  void type(BallotEntryScreen* s, const std::string& keys) {
    TypeIntoFocus(keys, [this, s] { return focused(s); });
  }
  void find(BallotEntryScreen* s, const std::string& text) {
    ScreenDriver d(s);
    d.get<QLineEdit>("txtSearch")->setText(QString::fromStdString(text));
    d.pressEnter("txtSearch");
  }
  // The Enter that closes a message box: its key-up reaches the box without its key-down.
  void releaseEnter(QWidget* box) {
    QKeyEvent up(QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(box, &up);
  }
};

TEST_F(BallotScreen, ARoundTypedFromTheKeyboardIsStoredAndRanked) {
  BallotEntryScreen* s = open();
  ASSERT_NE(s, nullptr);
  ScreenDriver d(s);
  EXPECT_EQ(s->windowTitle(), "Ballot Entry");
  EXPECT_EQ(d.text("txtTotOut"), "2");
  find(s, "12");
  EXPECT_EQ(d.text("txtTeamName_0"), "Adams");
  EXPECT_EQ(d.text("txtSkprName_1"), "B AD");
  EXPECT_EQ(s->focusName(), "txtPts_0");
  // Points with their ranks, speaker after speaker, then the decision.
  type(s, "283274291282");
  EXPECT_EQ(s->focusName(), "txtDecision");
  EXPECT_EQ(d.text("txtPts_1"), "27");
  EXPECT_EQ(d.text("txtRanks_1"), "4");
  type(s, "3");
  EXPECT_EQ(d.text("txtDecision"), "Neg: BA");
  EXPECT_EQ(d.text("txtMessage"), "");
  type(s, "\r");
  EXPECT_EQ(s->focusName(), "txtSearch");
  EXPECT_EQ(d.text("txtTotOut"), "1");
  EXPECT_EQ(d.text("txtPts_0"), "");
  // The second debate by a team's name; half points typed as 5.
  find(s, "dunn");
  EXPECT_EQ(d.text("txtTeamName_1"), "Dunn");
  type(s, "2853");
  type(s, "28\r4");
  type(s, "271272");
  EXPECT_EQ(d.text("txtPts_0"), "28.5");
  type(s, "1");
  EXPECT_EQ(d.text("txtDecision"), "Aff: CL");
  type(s, "\r");
  EXPECT_EQ(d.text("txtTotOut"), "0");

  // The folder holds the round as typed.
  auto again = reload();
  EXPECT_EQ(again->BallotDecision(2, 1, 1), 1);
  EXPECT_EQ(again->BallotDecision(1, 1, 1), 2);
  EXPECT_EQ(again->Speaker2Points(2, 1, 1), 28.0f);
  EXPECT_EQ(again->Speaker1Rank(2, 1, 1), 1);
  EXPECT_EQ(again->Speaker1Points(3, 1, 1), 28.5f);
  EXPECT_EQ(again->Speaker2Rank(3, 1, 1), 4);
  EXPECT_EQ(again->BallotDecision(3, 1, 1), 1);
  // The standings that follow: the two winners ahead, each loser with a loss.
  t.CurrentDivision = 1;
  t.ThroughRound = 1;
  ComputeStandings(t);
  EXPECT_EQ(t.TeamOrder(2, 3), 0);
  EXPECT_EQ(t.TeamOrder(3, 3), 0);
  EXPECT_EQ(t.TeamOrder(1, 3), 1);
  EXPECT_EQ(t.TeamOrder(4, 3), 1);
  EXPECT_LT(t.TeamOrder(2, 1), t.TeamOrder(1, 1));
  EXPECT_LT(t.TeamOrder(3, 1), t.TeamOrder(4, 1));
}

TEST_F(BallotScreen, RefusedBoxesKeepTheFocusAndTheClosingEnter) {
  dialogs.messagesAllowed = 2;
  BallotEntryScreen* s = open();
  ScreenDriver d(s);
  find(s, "12");
  type(s, "31\r");
  ASSERT_EQ(dialogs.messages.size(), 1u);
  EXPECT_EQ(dialogs.lastText(), "In the entry screen for this division, you set maximum speaker points at 30.");
  EXPECT_EQ(dialogs.messages.back().icon, Icon::Critical);
  EXPECT_EQ(s->focusName(), "txtPts_0");
  EXPECT_EQ(t.IgnoreNextEnter, 1);
  releaseEnter(d.get("txtPts_0"));
  EXPECT_EQ(t.IgnoreNextEnter, 0);
  EXPECT_EQ(s->focusName(), "txtPts_0");
  EXPECT_EQ(d.text("txtPts_0"), "31");
  // Corrected, the box lets the focus go on; a rank of 5 is refused when the rank box is left.
  d.get<QLineEdit>("txtPts_0")->clear();
  type(s, "28\r5");
  EXPECT_EQ(dialogs.lastText(), "Ranks must be between 0 and 4.");
  EXPECT_EQ(s->focusName(), "txtRanks_0");
  // A warning of the check: the second team wins with the first holding ranks 1 and 2.
  const char* points[] = {"26", "26", "27", "27"};
  for (int i = 0; i < 4; ++i) d.get<QLineEdit>("txtPts_" + std::to_string(i))->setText(points[i]);
  d.get<QLineEdit>("txtRanks_0")->setText("1");
  d.get<QLineEdit>("txtRanks_1")->setText("2");
  d.get<QLineEdit>("txtRanks_2")->setText("3");
  d.get<QLineEdit>("txtRanks_3")->setText("4");
  d.enter("txtDecision");
  QTest::keyClick(d.get("txtDecision"), '3');
  EXPECT_EQ(d.text("txtMessage"), "High Rank Win");
  QTest::keyClick(d.get("txtDecision"), 'a');
  EXPECT_EQ(d.text("txtDecision"), "Aff: AD");
  EXPECT_EQ(d.text("txtMessage"), "Low Point Win?");
  EXPECT_EQ(t.BallotDecision(1, 1, 1), 0);  // the key waits for the ballot's save
}

TEST_F(BallotScreen, ButtonsOptionsAndTheList) {
  dialogs.messagesAllowed = 1;
  BallotEntryScreen* s = open();
  ScreenDriver d(s);
  // Ctrl+S with no debate shown yet.
  QTest::keyClick(d.get("txtSearch"), Qt::Key_S, Qt::ControlModifier);
  EXPECT_EQ(dialogs.lastText(), "Please click a ballot before attempting to switch sides");
  // A click on the list opens the debate; Ctrl+S reverses it.
  d.releaseOver("labOut_0", 10);
  EXPECT_EQ(d.text("txtJudge"), "Judge Seven");
  EXPECT_EQ(t.SelectedAff, 3);
  QTest::keyClick(d.get("txtPts_0"), Qt::Key_S, Qt::ControlModifier);
  EXPECT_EQ(t.SelectedAff, 4);
  EXPECT_EQ(d.text("txtTeamName_0"), "Dunn");
  // A bye option records and saves both teams at once.
  d.click("optBye_3");
  EXPECT_EQ(t.RoundOutcome(4, 1), 1);
  EXPECT_EQ(t.RoundOutcome(3, 1), 2);
  EXPECT_EQ(d.text("txtDecision"), "Aff Bye Neg Fft");
  auto again = reload();
  EXPECT_EQ(again->RoundOutcome(4, 1), 1);
  EXPECT_EQ(again->DebateSide(4, 1), 1);
  // Leaving it for the other debate keeps the bye out of the list.
  d.releaseOver("labOut_0", 10);
  EXPECT_EQ(d.text("txtJudge"), "Judge Twelve");
  EXPECT_EQ(d.text("txtTotOut"), "1");
  // Another round: the list of round 2 is empty.
  d.click("optRd_1");
  EXPECT_EQ(t.CurrentRound, 2);
  EXPECT_EQ(d.text("txtTotOut"), "0");
  EXPECT_EQ(d.text("txtJudge"), "");
  // The printout, through the print dialog's stand-in.
  d.click("optRd_0");
  RecordingPrinters printers;
  d.click("Command1");
  ASSERT_EQ(printers.runs.size(), 1u);
  EXPECT_NE(printers.last().find("Judge Twelve "), nullptr);
}

TEST_F(BallotScreen, DoubleCheckModeAndItsEnd) {
  BallotEntryScreen* s = open();
  ScreenDriver d(s);
  find(s, "12");
  type(s, "283274291282");
  type(s, "3\r");
  d.click("cmdDoubleCheck");
  EXPECT_EQ(t.BallotSlot, 3);
  EXPECT_EQ(d.get<QPushButton>("cmdDoubleCheck")->text(), "Double Check ON");
  EXPECT_TRUE(d.get("labDouble")->isVisibleTo(s));
  EXPECT_FALSE(d.get("cmdHelp")->isVisibleTo(s));
  EXPECT_EQ(s->palette().color(QPalette::Window), QColor(255, 192, 192));
  EXPECT_EQ(d.text("txtTotOut"), "2");
  // The first entry is not shown; a different second entry stays listed in red.
  find(s, "12");
  EXPECT_EQ(d.text("txtPts_0"), "");
  type(s, "283274291282");
  type(s, "1\r");
  EXPECT_EQ(t.BallotDecision(1, 1, 3), 1);
  EXPECT_EQ(t.BallotDecision(1, 1, 1), 2);
  // Marked entries sort before the names.
  EXPECT_EQ(d.get<QLabel>("labOut_0")->text(), "Judge Twelve");
  EXPECT_EQ(d.get<QLabel>("labOut_0")->palette().color(QPalette::WindowText), QColor(Qt::red));
  // Corrected, it leaves the list.
  find(s, "12");
  EXPECT_EQ(d.text("txtPts_0"), "28");
  type(s, "283274291282");
  type(s, "3\r");
  EXPECT_EQ(d.text("txtTotOut"), "1");
  // The screen comes back with the mode off.
  s->onActivated();
  EXPECT_EQ(t.BallotSlot, 1);
  EXPECT_EQ(d.get<QPushButton>("cmdDoubleCheck")->text(), " Click Here for Double Check ");
  EXPECT_FALSE(d.get("labDouble")->isVisibleTo(s));
}

TEST_F(BallotScreen, LeavingSavesTheShownBallot) {
  BallotEntryScreen* s = open();
  ScreenDriver d(s);
  find(s, "12");
  type(s, "283274291282");
  type(s, "1");
  QPointer<QWidget> watched(s);
  d.click("cmdMainMenu");
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(watched.isNull());
  EXPECT_EQ(t.ScreenOpen, 0);
  EXPECT_EQ(t.BallotDecision(1, 1, 1), 1);
  EXPECT_EQ(t.Speaker2Points(2, 1, 1), 28.0f);
  // Round 9 of a quads plan goes to the quads screen (the menu until it is built).
  setLine(10, "        Q");
  s = open();
  watched = s;
  ScreenDriver(s).click("optRd_8");
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(watched.isNull());
  EXPECT_EQ(t.CurrentRound, 9);
  EXPECT_EQ(t.ScreenOpen, 0);
}

// A decision belongs to its ballot. The debate of judge 12 holds a stored
// ballot (Baker winning 57 to 51); the operator types the other decision
// over new points and the save fails, and so does the save on leaving.
// The tables are as they were before anything was typed, the standings
// count the stored ballot, and the next save of the debate writes what is
// stored. On each form: whole points, tenths, the blind second entry.
TEST_F(BallotScreen, ATypedBallotWhoseSaveFailsLeavesTheTablesAsTheyWere) {
  struct Case {
    const char* what;
    bool tenths, doubleCheck;
    std::array<const char*, 4> points;
  } cases[] = {
      {"whole points", false, false, {"29", "28", "26", "25"}},
      {"tenths", true, false, {"29.3", "28.4", "26.1", "25.2"}},
      {"the blind second entry", false, true, {"29", "28", "26", "25"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ballot(1, 1, 2, 2, 26, 25, 29, 28, 3, 4, 1, 2);
    for (int team : {1, 2}) SaveTeamResults(t, team);
    dialogs.messages.clear();
    dialogs.messagesAllowed = 2;
    BallotEntryScreen* s = open(c.tenths);
    ASSERT_NE(s, nullptr);
    const auto stored = std::make_unique<DataTables>(static_cast<const DataTables&>(t));
    ScreenDriver d(s);
    if (c.doubleCheck) d.click("cmdDoubleCheck");
    find(s, "12");
    {
      WriteFaults faults;
      faults.readOnly("PResult.DAT");
      for (int i = 0; i < 4; ++i) d.setText("txtPts_" + std::to_string(i), c.points[static_cast<std::size_t>(i)]);
      d.enter("txtDecision");
      QTest::keyClick(d.get("txtDecision"), '1');
      EXPECT_EQ(d.text("txtDecision"), "Aff: AD");
      d.pressEnter("txtDecision");
      ASSERT_EQ(dialogs.messages.size(), 1u);
      EXPECT_NE(dialogs.lastText().find("PResult.DAT"), std::string::npos) << dialogs.lastText();
      EXPECT_EQ(d.text("txtDecision"), "Aff: AD");  // still on the screen, to be saved again
      EXPECT_EQ(DifferingTables(t, *stored), "");
      QPointer<QWidget> watched(s);
      d.click("cmdMainMenu");
      QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
      EXPECT_TRUE(watched.isNull());
    }
    EXPECT_EQ(dialogs.messages.size(), 2u);
    EXPECT_EQ(DifferingTables(t, *stored), "");
    t.CurrentDivision = 1;
    t.ThroughRound = 1;
    ComputeStandings(t);
    EXPECT_EQ(t.TeamOrder(1, 3), 1);  // Adams lost
    EXPECT_EQ(t.TeamOrder(2, 3), 0);
    // With room on the disk again, the debate shown and saved as it stands.
    s = open(c.tenths);
    ScreenDriver again(s);
    find(s, "12");
    EXPECT_EQ(again.text("txtDecision"), "Neg: BA");
    again.pressEnter("txtDecision");
    EXPECT_EQ(t.SelectedAff, 0);
    auto r = reload();
    EXPECT_EQ(r->BallotDecision(1, 1, 1), 2);
    EXPECT_EQ(r->BallotDecision(1, 1, 3), 0);
    EXPECT_EQ(r->Speaker1Points(1, 1, 1), 26.0f);
    again.click("cmdMainMenu");
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
}

// "Change Judge", then "Cancel -- Return Without Change": the screen comes
// back without the debate, and the decision typed goes with the points.
TEST_F(BallotScreen, AJudgeChangeCancelledDropsTheTypedDecision) {
  ballot(1, 1, 2, 2, 26, 25, 29, 28, 3, 4, 1, 2);
  for (int team : {1, 2}) SaveTeamResults(t, team);
  const auto stored = std::make_unique<DataTables>(static_cast<const DataTables&>(t));
  const std::string results = fileBytes(t.dataPath("PResult.DAT"));
  BallotEntryScreen* s = open();
  ScreenDriver d(s);
  find(s, "12");
  type(s, "293284261252");
  type(s, "1");
  EXPECT_EQ(d.text("txtDecision"), "Aff: AD");
  cancelJudgeChange(s, "cmdJudgeChange");
  EXPECT_EQ(t.SelectedAff, 0);
  EXPECT_EQ(d.text("txtDecision"), "");
  EXPECT_EQ(DifferingTables(t, *stored), "");
  // Leaving saves nothing: no ballot is shown.
  d.click("cmdMainMenu");
  EXPECT_EQ(fileBytes(t.dataPath("PResult.DAT")), results);
  t.CurrentDivision = 1;
  t.ThroughRound = 1;
  ComputeStandings(t);
  EXPECT_EQ(t.TeamOrder(1, 3), 1);
}

TEST_F(BallotScreen, TheTenthsFormAndItsHelp) {
  BallotEntryScreen* s = open(true);
  ASSERT_NE(s, nullptr);
  ScreenDriver d(s);
  EXPECT_EQ(s->windowTitle(), "Ballot Entry Screen for Tenths of Point Entry");
  EXPECT_TRUE(d.get<QRadioButton>("TwoDigit")->isChecked());
  find(s, "12");
  type(s, "77");
  EXPECT_EQ(d.text("txtPts_0"), "27.7");
  EXPECT_EQ(s->focusName(), "txtRanks_0");
  type(s, "1");
  EXPECT_EQ(s->focusName(), "txtPts_1");
  type(s, "35");
  EXPECT_EQ(d.text("txtPts_1"), "");
  EXPECT_EQ(s->focusName(), "txtRanks_1");
  // The download controls start with empty account boxes and a masked password.
  EXPECT_EQ(d.text("txtUserName"), "");
  EXPECT_EQ(d.text("txtPassWord"), "");
  EXPECT_EQ(d.get<QLineEdit>("txtPassWord")->echoMode(), QLineEdit::Password);
  EXPECT_EQ(d.text("txtTournID"), "9122");
  EXPECT_EQ(d.text("txtRoundID"), "93848");
  EXPECT_EQ(d.get<QLabel>("Label2")->text(), "this one");
  // HELP returns to the tenths form.
  d.click("cmdHelp");
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  KalvScreen* help = screens->find("frmHelp");
  ASSERT_NE(help, nullptr);
  ScreenDriver(help).click("Command1");
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_NE(screens->find("frm5BallotEntryBt"), nullptr);
  EXPECT_EQ(screens->find("frm5BallotEntryB"), nullptr);
}

// A stored ballot corrected: the rank the check refuses stays in its box
// with its text selected, so the digit typed next replaces it. Left again
// holding the refused rank, the box shows the stored rank again and lets the
// focus go; a click in the list leaves the box the same way. The refused
// rank never reaches the tables or the folder, whichever way the ballot is
// saved (the list, "Main Menu").
TEST_F(BallotScreen, ARefusedRankIsTypedOverOrLeftAndNeverStored) {
  dialogs.strict = true;
  dialogs.messagesAllowed = 3;
  ballot(1, 1, 2, 1, 28, 27, 26, 25, 1, 2, 3, 4);
  for (int team : {1, 2}) SaveTeamResults(t, team);
  BallotEntryScreen* s = open();
  ScreenDriver d(s);
  find(s, "12");
  QLineEdit* rank = d.get<QLineEdit>("txtRanks_0");
  ASSERT_EQ(rank->text(), "1");
  d.enter("txtRanks_0");
  rank->setText("5");
  d.leave("txtRanks_0");
  EXPECT_EQ(dialogs.lastText(), "Ranks must be between 0 and 4.");
  EXPECT_EQ(s->focusName(), "txtRanks_0");
  EXPECT_EQ(rank->selectedText(), "5");
  QTest::keyClick(rank, '3');  // replaces the refused rank and moves on
  EXPECT_EQ(rank->text(), "3");
  EXPECT_EQ(s->focusName(), "txtPts_1");
  EXPECT_EQ(dialogs.messages.size(), 1u);

  // Refused again, then left again: the stored rank, and no second message.
  d.enter("txtRanks_0");
  rank->setText("5");
  d.leave("txtRanks_0");
  EXPECT_EQ(dialogs.messages.size(), 2u);
  d.leave("txtRanks_0");
  EXPECT_EQ(dialogs.messages.size(), 2u);
  EXPECT_EQ(rank->text(), "1");

  // A click in the list while a refused rank is in the box: the message, and
  // the debate stays; clicked again, the list's debate is shown and the
  // ballot left is saved with the stored rank.
  d.enter("txtRanks_0");
  rank->setText("5");
  d.releaseOver("labOut_0", 10);
  EXPECT_EQ(dialogs.messages.size(), 3u);
  EXPECT_EQ(d.text("txtTeamName_0"), "Adams");
  d.releaseOver("labOut_0", 10);
  EXPECT_EQ(dialogs.messages.size(), 3u);
  EXPECT_EQ(d.text("txtTeamName_0"), "Clark");
  EXPECT_EQ(t.Speaker1Rank(1, 1, 1), 1);
  EXPECT_EQ(reload()->Speaker1Rank(1, 1, 1), 1);

  // Left by "Main Menu" with a refused rank in its box: saved with the stored one.
  find(s, "12");
  d.enter("txtRanks_0");
  rank->setText("5");
  d.click("cmdMainMenu");
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(t.ScreenOpen, 0);
  EXPECT_EQ(t.Speaker1Rank(1, 1, 1), 1);
  EXPECT_EQ(reload()->Speaker1Rank(1, 1, 1), 1);
}

// Two boxes both holding a refused value, the focus sent from one to the
// other: the box left is refused and takes the focus back, the other is not
// checked on the way, and is refused in its turn when it is left.
TEST_F(BallotScreen, TwoRefusedBoxesDoNotBounceTheFocus) {
  dialogs.strict = true;
  dialogs.messagesAllowed = 2;
  BallotEntryScreen* s = open();
  ASSERT_NE(s, nullptr);
  s->show();
  s->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(s));
  ScreenDriver d(s);
  find(s, "12");
  QLineEdit* rank = d.get<QLineEdit>("txtRanks_0");
  QLineEdit* points = d.get<QLineEdit>("txtPts_1");
  rank->setFocus();
  rank->setText("9");
  points->setText("31");
  points->setFocus();
  ASSERT_EQ(dialogs.messages.size(), 1u);
  EXPECT_EQ(dialogs.lastText(), "Ranks must be between 0 and 4.");
  EXPECT_EQ(QApplication::focusWidget(), rank);
  EXPECT_EQ(points->text(), "31") << "not checked on the way";
  // Left again, the rank box shows the stored rank; the points box is refused as it is left.
  points->setFocus();
  EXPECT_EQ(rank->text(), "");
  EXPECT_EQ(QApplication::focusWidget(), points);
  rank->setFocus();
  ASSERT_EQ(dialogs.messages.size(), 2u);
  EXPECT_EQ(dialogs.lastText(), "In the entry screen for this division, you set maximum speaker points at 30.");
  EXPECT_EQ(QApplication::focusWidget(), points);
}

// The ballot of a debate that took place against a contestant withdrawn
// since is found by its judge and by the team left, shown with the other
// team's place blank, and corrected: the decision typed again is stored for
// the team left alone, and the number's late entry holds nothing of it.
struct GoneBallotScreen : BallotScreen, ::testing::WithParamInterface<GoneCase> {
  static constexpr int left = 1, gone = 2;
  // Judge 12's ballot of Adams (1) and Baker (2), Adams winning, on the
  // sides the case gives; then Baker withdrawn as the case says.
  void goneDebate(const GoneCase& c) {
    if (!c.firstLeft) pair(1, gone, left, 12, 1);
    const int first = c.firstLeft ? left : gone, second = c.firstLeft ? gone : left;
    if (c.firstLeft) ballot(1, first, second, left, 28, 27, 26, 25, 1, 2, 3, 4);
    else ballot(1, first, second, left, 26, 25, 28, 27, 3, 4, 1, 2);
    SaveDebate(t, 1, 2);
    SaveDebate(t, 3, 4);
    withdraw(gone, c.lateEntry, c.start);
  }
};

TEST_P(GoneBallotScreen, TheBallotOfADebateWhoseOtherTeamIsGoneIsFoundAndCorrected) {
  const GoneCase& c = GetParam();
  goneDebate(c);
  const std::string before = prelim(left);
  const int side = c.firstLeft ? 0 : 1, other = 1 - side;
  for (const char* search : {"12", "adams"}) {
    SCOPED_TRACE(search);
    BallotEntryScreen* s = open();
    ASSERT_NE(s, nullptr);
    ScreenDriver d(s);
    EXPECT_EQ(d.text("txtTotOut"), "1") << "the other debate alone is out";
    find(s, search);
    EXPECT_EQ(d.text("txtJudge"), "Judge Twelve");
    EXPECT_EQ(d.text("txtTeamName_" + std::to_string(side)), "Adams");
    EXPECT_EQ(d.text("txtTeamName_" + std::to_string(other)), "") << "the other team's place is blank";
    EXPECT_EQ(d.text("txtPts_" + std::to_string(2 * side)), "28");
    EXPECT_EQ(d.text("txtPts_" + std::to_string(2 * other)), "");
    EXPECT_EQ(d.text("txtDecision").toStdString(), c.firstLeft ? "Aff: AD" : "Neg: AD");
    // Leaving it unchanged changes nothing.
    d.click("cmdMainMenu");
    EXPECT_EQ(prelim(left), before);
  }
  // The decision typed again: the team left loses.
  BallotEntryScreen* s = open();
  ScreenDriver d(s);
  find(s, "12");
  d.enter("txtDecision");
  QTest::keyClick(d.get("txtDecision"), c.firstLeft ? '3' : '1');
  QTest::keyClick(d.get("txtDecision"), Qt::Key_Return);
  EXPECT_EQ(t.BallotDecision(left, 1, 1), 2);
  EXPECT_EQ(t.Speaker1Points(left, 1, 1), 28.0f);
  EXPECT_EQ(t.DebateSide(left, 1), c.firstLeft ? 1 : 2);
  const auto again = reload();
  for (const Tournament* x : {&t, again.get()}) {
    EXPECT_EQ(x->BallotDecision(left, 1, 1), 2);
    EXPECT_EQ(x->Opponent(gone, 1), 0) << "the number holds nothing of the debate";
    EXPECT_EQ(x->DebateSide(gone, 1), 0);
    EXPECT_EQ(x->BallotDecision(gone, 1, 1), 0);
    EXPECT_EQ(x->Speaker1Points(gone, 1, 1), 0.0f);
  }
  EXPECT_EQ(Trim(t.TeamName[gone]), c.lateEntry);
  d.click("cmdMainMenu");
}

// The correction of such a debate whose save fails leaves the tables as the
// folder holds them, and so does the save on leaving; the debate found again
// shows the stored decision.
TEST_P(GoneBallotScreen, ACorrectionWhoseSaveFailsLeavesTheStoredBallot) {
  const GoneCase& c = GetParam();
  goneDebate(c);
  const std::string before = prelim(left);
  const auto stored = std::make_unique<DataTables>(static_cast<const DataTables&>(t));
  dialogs.messages.clear();
  dialogs.messagesAllowed = 2;
  BallotEntryScreen* s = open();
  ASSERT_NE(s, nullptr);
  ScreenDriver d(s);
  find(s, "12");
  const QString shown = c.firstLeft ? "Aff: AD" : "Neg: AD";
  ASSERT_EQ(d.text("txtDecision"), shown);
  {
    WriteFaults faults;
    faults.readOnly("PResult.DAT");
    d.setText("txtPts_" + std::to_string(c.firstLeft ? 0 : 2), "24");
    failSaveAndLeave(s, d, c.firstLeft ? '3' : '1', *stored);
  }
  EXPECT_EQ(dialogs.messages.size(), 2u);
  EXPECT_EQ(DifferingTables(t, *stored), "");
  EXPECT_EQ(prelim(left), before);
  s = open();
  ScreenDriver again(s);
  find(s, "12");
  EXPECT_EQ(again.text("txtDecision"), shown);
  EXPECT_EQ(again.text("txtPts_" + std::to_string(c.firstLeft ? 0 : 2)), "28");
  again.click("cmdMainMenu");
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

INSTANTIATE_TEST_SUITE_P(States, GoneBallotScreen, ::testing::ValuesIn(kGoneCases));

}  // namespace
}  // namespace kalv::test
