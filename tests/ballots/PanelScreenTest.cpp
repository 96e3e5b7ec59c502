// The panel ballot screens offscreen, typed into as the operator would.

#include <functional>
#include <utility>
#include <vector>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QRadioButton>
#include <QTest>

#include "ScreenDriver.h"
#include "BallotFixture.h"
#include "ballots/BallotRules.h"
#include "ballots/screens/PanelBallotScreen.h"
#include "data/Codec.h"
#include "data/MenuDispatch.h"
#include "data/Savers.h"
#include "data/shell/screens/ShellFlow.h"
#include "standings/Standings.h"

namespace kalv::test {

namespace {

struct PanelScreens : BallotFixture {
  std::unique_ptr<PanelBallotScreen> screen;

  void SetUp() override {
    BallotFixture::SetUp();
    division(1, 2, true, 2);
    addTeam(1, "Alpha", "AL", 0, 1, "Ann", "Al");
    addTeam(2, "Beta", "BE", 0, 1, "Bea", "Bo");
    addTeam(3, "Gamma", "GA");
    addTeam(4, "Delta", "DE");
    for (int j = 1; j <= 6; ++j) addJudge(j, "Judge " + std::to_string(j));
    addRoom(1, "Hall 101");
    t.CurrentRound = 1;
  }
  void TearDown() override {
    screen.reset();
    BallotFixture::TearDown();
  }
  template <typename S>
  void open() {
    screen = std::make_unique<S>(session);
    screen->show();
    screen->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(screen.get()));
    QCoreApplication::processEvents();
  }
  ScreenDriver d() { return ScreenDriver(screen); }
  QWidget* focused() { return QApplication::focusWidget(); }
  std::string focusName() { return focused() ? focused()->objectName().toStdString() : ""; }
  // Types each character into whichever box has the focus, as fast typing does.
  void typeKeys(const QString& keys) {
    for (QChar c : keys) QTest::keyClick(focused(), c.toLatin1());
  }
  void enter() { QTest::keyClick(focused(), Qt::Key_Return); }
  void pick(int label) {
    QLabel* l = d().get<QLabel>("labOut(" + std::to_string(label) + ")");
    QMouseEvent e(QEvent::MouseButtonRelease, QPointF(2, 2), l->mapToGlobal(QPointF(2, 2)), Qt::LeftButton,
                  Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(l, &e);
  }
  void search(const QString& text) {
    d().get<QLineEdit>("txtSearch")->setText(text);
    d().click("cmdSearch");
  }
};

}  // namespace

TEST_F(PanelScreens, ARoundOfThreeJudgeBallotsReachesTheFilesAndTheStandings) {
  setFormat('N', 1, 3);
  pair(1, 1, 2, {1, 2, 3}, 1);
  pair(1, 3, 4, {4, 5, 6});
  open<frm5BallotEntryA>();
  EXPECT_EQ(d().text("txtTotOut"), "6");
  // Each ballot: four speakers as points and rank digits, then the decision and Enter.
  const struct {
    const char* keys;
    const char* decision;
  } ballots[] = {{"281272263254", "1"}, {"281272263254", "a"}, {"263254281272", "3"},
                 {"281272263254", "1"}, {"263254281272", "n"}, {"281272263254", "1"}};
  for (const auto& b : ballots) {
    pick(0);
    ASSERT_TRUE(focusName().rfind("txtPts(", 0) == 0) << focusName();
    typeKeys(b.keys);
    ASSERT_TRUE(focusName().rfind("txtDecision(", 0) == 0) << focusName();
    typeKeys(b.decision);
    enter();
  }
  EXPECT_EQ(d().text("txtTotOut"), "0");
  auto r = reload();
  // Alpha beat Beta 2-1; Gamma beat Delta 2-1.
  EXPECT_EQ(r->BallotDecision(1, 1, 1) + r->BallotDecision(1, 1, 2) + r->BallotDecision(1, 1, 3), 1 + 1 + 2);
  for (int s = 1; s <= 3; ++s)
    for (int team = 1; team <= 4; ++team) {
      const bool first = team == 1 || team == 3;
      const bool firstWon = r->BallotDecision(first ? team : team - 1, 1, s) == 1;
      // The winner's speakers got 28 and 27 with ranks 1 and 2.
      const bool won = first == firstWon;
      EXPECT_FLOAT_EQ(r->Speaker1Points(team, 1, s), won ? 28 : 26) << team << "/" << s;
      EXPECT_FLOAT_EQ(r->Speaker2Points(team, 1, s), won ? 27 : 25) << team << "/" << s;
      EXPECT_EQ(r->Speaker1Rank(team, 1, s), won ? 1 : 3);
    }
  EXPECT_EQ(r->BallotDecision(1, 1, 3), 2);
  EXPECT_EQ(r->BallotDecision(3, 1, 2), 2);
  t.CurrentDivision = 1;
  t.ThroughRound = 1;
  ComputeStandings(t);
  EXPECT_EQ(t.CumulativeWins(1, 1), 1);
  EXPECT_EQ(t.CumulativeWins(2, 1), 0);
  EXPECT_EQ(t.CumulativeWins(3, 1), 1);
  EXPECT_EQ(t.CumulativeWins(4, 1), 0);
  const int top2 = t.TeamOrder(1, 0) + t.TeamOrder(2, 0);
  EXPECT_EQ(top2, 1 + 3);
}

TEST_F(PanelScreens, AFailedSaveLeavesNeitherTheTypedBallotNorAByeInMemory) {
  dialogs.messagesAllowed = 2;
  setFormat('N', 1, 3);
  pair(1, 1, 2, {1, 2, 3}, 1);
  open<frm5BallotEntryA>();
  const auto stored = std::make_unique<DataTables>(static_cast<const DataTables&>(t));
  const std::string results = fileBytes(t.dataPath("PResult.DAT"));
  {
    WriteFaults faults;
    faults.readOnly("Speaker3.DAT");
    pick(0);
    typeKeys("281272263254");
    typeKeys("1");
    enter();
  }
  EXPECT_NE(dialogs.lastText().find("Speaker3.DAT"), std::string::npos) << dialogs.lastText();
  EXPECT_NE(dialogs.lastText().find("Nothing was saved"), std::string::npos) << dialogs.lastText();
  EXPECT_EQ(fileBytes(t.dataPath("PResult.DAT")), results);
  // The screen keeps what was typed, the decision key with the points, for
  // the next save; none of it is in the tables.
  EXPECT_EQ(d().text("txtDecision(0)"), "Aff: AL");
  EXPECT_FLOAT_EQ(t.Speaker1Points(1, 1, 1), 0);
  EXPECT_FLOAT_EQ(t.Speaker1Points(2, 1, 1), 0);
  EXPECT_EQ(t.Speaker1Rank(1, 1, 1), 0);
  EXPECT_EQ(t.BallotDecision(1, 1, 1), 0);
  EXPECT_TRUE(static_cast<const DataTables&>(t) == *stored);
  // The bye option, likewise.
  {
    WriteFaults faults;
    faults.readOnly("Speaker3.DAT");
    d().click("optBye(1)");
  }
  EXPECT_NE(dialogs.lastText().find("Nothing was saved"), std::string::npos) << dialogs.lastText();
  EXPECT_EQ(t.RoundOutcome(1, 1), 0);
  EXPECT_EQ(t.RoundOutcome(2, 1), 0);
  EXPECT_EQ(fileBytes(t.dataPath("PResult.DAT")), results);
}

// A decision belongs to its ballot on every panel form. Judge 1's ballot
// is stored for Beta; the operator types Alpha's win over new points, and
// the save fails, as does the save on leaving the debate: the tables are
// as they were before anything was typed.
TEST_F(PanelScreens, ATypedDecisionWhoseSaveFailsIsNotInTheTables) {
  using Points = std::vector<std::pair<int, const char*>>;
  const Points two = {{0, "29"}, {1, "28"}, {2, "26"}, {3, "25"}};
  const Points three = {{0, "29"}, {1, "28"}, {2, "27"}, {3, "26"}, {4, "25"}, {5, "24"}};
  Points replies = three;
  replies.insert(replies.end(), {{18, "14"}, {21, "13"}});
  struct Case {
    const char* what;
    const char* line8;
    int persons, maxCode;
    std::function<void()> open;
    Points points;
    const char* shown;
  } cases[] = {
      {"three judges", " 31N", 2, 2, [this] { open<frm5BallotEntryA>(); }, two, "Aff: AL"},
      {"APDA", " 11A", 2, 2, [this] { open<frm5BallotEntryA>(); }, two, "Aff: AL"},
      {"tenths", "131N", 2, 2, [this] { open<frm5BallotEntryAt>(); }, two, "Aff: AL"},
      {"three speakers with replies", " 11K", 3, 4, [this] { open<frm5BallotEntryA3>(); }, replies, "Gov: AL"},
      {"three speakers in tenths", "111P", 3, 4, [this] { open<frm5BallotEntryA3t>(); }, three, "Aff: AL"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    setLine(8, c.line8);
    DecodeFormatLine(t);
    division(1, c.persons, true, c.maxCode);
    pair(1, 1, 2, {1, 2, 3}, 1);
    fillBallot(1, 1, 2, 1, false);
    for (int team : {1, 2}) SaveTeamResults(t, team);
    const auto stored = std::make_unique<DataTables>(static_cast<const DataTables&>(t));
    dialogs.messages.clear();
    dialogs.messagesAllowed = 2;
    c.open();
    search("Alpha");
    ASSERT_EQ(t.SelectedAff, 1);
    {
      WriteFaults faults;
      faults.readOnly("PResult.DAT");
      for (const auto& [box, value] : c.points) d().setText("txtPts(" + std::to_string(box) + ")", value);
      d().get<QLineEdit>("txtDecision(0)")->setFocus();
      typeKeys("1");
      EXPECT_EQ(d().text("txtDecision(0)"), c.shown);
      enter();
      ASSERT_EQ(dialogs.messages.size(), 1u);
      EXPECT_NE(dialogs.lastText().find("PResult.DAT"), std::string::npos) << dialogs.lastText();
      EXPECT_EQ(d().text("txtDecision(0)"), c.shown);
      EXPECT_EQ(DifferingTables(t, *stored), "");
      search("");  // the debate left: its save fails again
    }
    EXPECT_EQ(dialogs.messages.size(), 2u);
    EXPECT_EQ(DifferingTables(t, *stored), "");
    // With room on the disk, leaving the debate saves the ballot typed, whole.
    search("");
    EXPECT_EQ(t.SelectedAff, 0);
    auto r = reload();
    EXPECT_EQ(r->BallotDecision(1, 1, 1), 1);
    EXPECT_EQ(r->BallotDecision(2, 1, 1), 2);
    EXPECT_FLOAT_EQ(r->Speaker1Points(1, 1, 1), 29);
    screen.reset();
  }
}

// A judge "Change", then "Cancel -- Return Without Change": the decisions
// typed go with the points typed.
TEST_F(PanelScreens, AJudgeChangeCancelledDropsTheTypedDecisions) {
  setFormat('N', 1, 3);
  pair(1, 1, 2, {1, 2, 3}, 1);
  fillBallot(1, 1, 2, 1, false);
  fillBallot(1, 1, 2, 2, false);
  for (int team : {1, 2}) SaveTeamResults(t, team);
  const auto stored = std::make_unique<DataTables>(static_cast<const DataTables&>(t));
  const std::string results = fileBytes(t.dataPath("PResult.DAT"));
  withScreens();
  t.ScreenOpen = 0;
  SelectMenuItem(session, "menu5a");
  KalvScreen* s = screens->find("frm5BallotEntryA");
  ASSERT_NE(s, nullptr);
  ScreenDriver sd(s);
  sd.setText("txtSearch", "Alpha");
  sd.click("cmdSearch");
  ASSERT_EQ(t.SelectedAff, 1);
  for (int k : {0, 1}) {
    QLineEdit* box = sd.get<QLineEdit>("txtDecision(" + std::to_string(k) + ")");
    box->setFocus();
    QTest::keyClick(box, 'a');
  }
  EXPECT_EQ(sd.text("txtDecision(1)"), "Aff: AL");
  EXPECT_EQ(sd.text("txtWL(0)"), "1-0");
  cancelJudgeChange(s, "cmdJudgeChange(1)");
  EXPECT_EQ(t.SelectedAff, 0);
  EXPECT_EQ(DifferingTables(t, *stored), "");
  sd.click("cmdMainMenu");
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(fileBytes(t.dataPath("PResult.DAT")), results);
}

TEST_F(PanelScreens, ShowingAndLeavingAByeKeepsItsBallotsAndCodes) {
  setFormat('N', 1, 3);
  pair(1, 1, 2, {1, 2, 3});
  fillBallot(1, 1, 2, 2, true);
  t.Speaker1Points(1, 1, 1) = 99.5f;
  t.RoundOutcome(1, 1) = 1;
  t.RoundOutcome(2, 1) = 0;  // no option matches: showing must not write "Normal"
  open<frm5BallotEntryA>();
  search("2");
  EXPECT_EQ(t.SelectedAff, 1);
  EXPECT_EQ(d().text("txtPts(0)"), "A");
  search("");  // leaves the debate: it is stored
  EXPECT_EQ(t.SelectedAff, 0);
  EXPECT_EQ(t.RoundOutcome(1, 1), 1);
  EXPECT_EQ(t.RoundOutcome(2, 1), 0);
  EXPECT_FLOAT_EQ(t.Speaker1Points(1, 1, 1), 99.5f);
  EXPECT_FLOAT_EQ(t.Speaker1Points(1, 1, 2), 28);
  EXPECT_EQ(t.Speaker2Rank(2, 1, 2), 4);
  // The operator's own click on an option records it for both teams.
  search("2");
  d().click("optBye(2)");
  EXPECT_EQ(t.RoundOutcome(1, 1), 2);
  EXPECT_EQ(t.RoundOutcome(2, 1), 2);
  EXPECT_EQ(d().text("txtDecision(0)"), "Double FFT");
  EXPECT_EQ(reload()->RoundOutcome(2, 1), 2);
  d().click("optBye(0)");
  EXPECT_EQ(d().text("txtDecision(1)"), "Aff: AL");
  EXPECT_EQ(d().text("txtPts(4)"), "28");
}

TEST_F(PanelScreens, ChecksRefuseOutOfRangeValuesAndWarnOnDecisions) {
  dialogs.messagesAllowed = 2;
  setFormat('N', 1, 2);
  pair(1, 1, 2, {1, 2});
  open<frm5BallotEntryA>();
  search("Alpha");
  EXPECT_EQ(d().text("txtJudge(2)"), "");  // two judges a debate: no third row
  EXPECT_EQ(d().text("txtJudge(1)"), "Judge 2");
  EXPECT_EQ(d().text("txtWL(0)"), "0-0");
  d().get<QLineEdit>("txtRanks(0)")->setFocus();
  d().get<QLineEdit>("txtRanks(0)")->setText("5");
  d().get<QLineEdit>("txtPts(1)")->setFocus();  // leaving the rank box
  EXPECT_EQ(dialogs.lastText(), "Ranks must be between 0 and 4.");
  EXPECT_EQ(focusName(), "txtRanks(0)");
  EXPECT_EQ(t.IgnoreNextEnter, 1);
  // Points 26+25 against 28+27 with the first side winning.
  for (int i = 0; i < 4; ++i) d().get<QLineEdit>("txtPts(" + std::to_string(i) + ")")->setText(i < 2 ? "26" : "28");
  d().get<QLineEdit>("txtRanks(0)")->setText("1");
  d().get<QLineEdit>("txtDecision(0)")->setFocus();
  typeKeys("1");
  EXPECT_EQ(d().text("txtMessage"), "Low Point Win?");
  EXPECT_EQ(d().text("txtDecision(0)"), "Aff: AL");
  EXPECT_EQ(d().text("txtWL(0)"), "1-0");   // the record shows the decision typed
  EXPECT_EQ(t.BallotDecision(2, 1, 1), 0);  // which waits for the ballot's save
  // Ctrl+S in a round where sides cannot be reversed.
  QTest::keyClick(focused(), Qt::Key_S, Qt::ControlModifier);
  EXPECT_EQ(dialogs.lastText(), "Please click a ballot before attempting to switch sides");
}

TEST_F(PanelScreens, AsianParliamentaryTypingFillsTheBallotAndShowsTotals) {
  setFormat('K', 1, 1);
  division(1, 3, true, 4);
  pair(1, 1, 2, {1});
  open<frm5BallotEntryA3>();
  EXPECT_FALSE(d().get("Frame1")->isVisible());
  pick(0);
  EXPECT_TRUE(d().get("Frame1")->isVisible());
  EXPECT_EQ(focusName(), "txtPts(0)");
  typeKeys("100272613");  // 100 stays whole where the maximum allows it
  EXPECT_EQ(d().text("txtPts(0)"), "100");
  EXPECT_EQ(d().text("txtPts(2)"), "26");
  EXPECT_EQ(d().text("txtPts(18)"), "13");
  EXPECT_EQ(focusName(), "txtPts(18)");  // waits for a third character or Enter
  typeKeys("282726");
  EXPECT_EQ(d().text("txtPts(3)"), "28");
  EXPECT_EQ(focusName(), "txtPts(5)");
  typeKeys("13a");
  EXPECT_EQ(d().text("txtPts(21)"), "13");
  EXPECT_EQ(focusName(), "txtDecision(0)");
  EXPECT_EQ(d().text("txtDecision(0)"), "Gov: AL");
  EXPECT_EQ(d().text("txtTotal(0)"), "166");
  EXPECT_EQ(d().text("txtTotal(1)"), "94");
  EXPECT_EQ(d().text("txtTotal(2)"), "72");
  enter();
  EXPECT_FLOAT_EQ(t.Speaker1Points(1, 1, 1), 100);
  EXPECT_FLOAT_EQ(t.ReplyPoints(1, 1, 1), 13);
  EXPECT_FLOAT_EQ(reload()->ReplyPoints(2, 1, 1), 13);
  // The second side had 28 27 26: those typed after the carry went to boxes 3-5.
  EXPECT_FLOAT_EQ(t.Speaker3Points(2, 1, 1), 26);
}

TEST_F(PanelScreens, AsianParliamentaryRefusesATieUntilDecidedAgain) {
  dialogs.messagesAllowed = 1;
  setFormat('K', 1, 3);
  pair(1, 1, 2, {1, 2, 3});
  open<frm5BallotEntryA3>();
  pick(0);
  d().get<QLineEdit>("txtDecision(0)")->setFocus();
  typeKeys("a");  // no points yet: totals 0 and 0
  EXPECT_EQ(dialogs.lastText(), "The points are tied on this ballot; team total ties are not allowed.");
  enter();
  EXPECT_EQ(t.SelectedAff, 1);  // not stored
  d().get<QLineEdit>("txtPts(0)")->setText("28");
  d().get<QLineEdit>("txtDecision(0)")->setFocus();
  typeKeys("a");
  enter();
  EXPECT_EQ(t.SelectedAff, 0);
  EXPECT_FLOAT_EQ(t.Speaker1Points(1, 1, 1), 28);
}

TEST_F(PanelScreens, TenthsTwoDigitEntryConvertsOnlyTypedBoxes) {
  setFormat('N', 1, 2);
  setLine(8, "121N");
  DecodeFormatLine(t);
  pair(1, 1, 2, {1, 2});
  t.Speaker1Points(1, 1, 1) = 28;
  open<frm5BallotEntryAt>();
  EXPECT_TRUE(d().get<QRadioButton>("TwoDigit")->isChecked());
  pick(0);
  EXPECT_EQ(d().text("txtPts(0)"), "28");
  QTest::keyClick(focused(), Qt::Key_Right);
  QTest::keyClick(focused(), Qt::Key_Shift);
  EXPECT_EQ(d().text("txtPts(0)"), "28");
  EXPECT_EQ(focusName(), "txtPts(0)");
  d().get<QLineEdit>("txtPts(0)")->clear();
  typeKeys("77");
  EXPECT_EQ(d().text("txtPts(0)"), "27.7");
  EXPECT_EQ(focusName(), "txtRanks(0)");
}

TEST_F(PanelScreens, EnterBallotsOpensThePanelScreens) {
  struct Case {
    const char* line8;
    const char* screen;
  } cases[] = {{" 31N", "frm5BallotEntryA"},
               {" 11A", "frm5BallotEntryA"},
               {" 11K", "frm5BallotEntryA3"},
               {"121N", "frm5BallotEntryAt"},
               {"111P", "frm5BallotEntryA3t"}};
  for (const Case& c : cases) {
    setLine(8, c.line8);
    DecodeFormatLine(t);
    EXPECT_EQ(ScreenForMenuItem(t, "menu5a"), c.screen) << c.line8;
    EXPECT_TRUE(ScreenManager::isBuilt(c.screen)) << c.screen;
  }
}

// A stored ballot corrected, format K: the rank the check refuses stays in
// its box with its text selected, so the digit typed next replaces it. Left
// again holding the refused rank, the box shows the stored rank again and
// lets the focus go; a click in the list leaves the box the same way. The
// refused rank never reaches the tables or the folder, whichever way the
// ballot is saved (the list, "Main Menu").
TEST_F(PanelScreens, ARefusedRankIsTypedOverOrLeftAndNeverStored) {
  dialogs.strict = true;
  dialogs.messagesAllowed = 4;
  setFormat('K', 1, 1);
  division(1, 3, true, 4);
  pair(1, 1, 2, {1});
  pair(1, 3, 4, {2});
  t.Speaker1Points(1, 1, 1) = 28;
  t.Speaker1Rank(1, 1, 1) = 2;
  for (int team : {1, 2}) SaveTeamResults(t, team);
  open<frm5BallotEntryA3>();
  search("Alpha");
  QLineEdit* rank = d().get<QLineEdit>("txtRanks(0)");
  QLineEdit* next = d().get<QLineEdit>("txtPts(1)");
  ASSERT_EQ(rank->text(), "2");
  rank->setFocus();
  rank->setText("36");
  next->setFocus();
  EXPECT_EQ(dialogs.lastText(), "Ranks must be between 0 and 6.");
  EXPECT_EQ(focusName(), "txtRanks(0)");
  EXPECT_EQ(rank->selectedText(), "36");
  QTest::keyClick(rank, '5');  // replaces the refused rank and moves on
  EXPECT_EQ(rank->text(), "5");
  EXPECT_EQ(focusName(), "txtPts(1)");
  EXPECT_EQ(dialogs.messages.size(), 1u);

  // Refused again, then left again: the stored rank, and no second message.
  rank->setFocus();
  rank->setText("36");
  next->setFocus();
  EXPECT_EQ(dialogs.messages.size(), 2u);
  EXPECT_EQ(focusName(), "txtRanks(0)");
  next->setFocus();
  EXPECT_EQ(dialogs.messages.size(), 2u);
  EXPECT_EQ(focusName(), "txtPts(1)");
  EXPECT_EQ(rank->text(), "2");

  // A click in the list while the focus is in a refused box: the message,
  // and the debate stays; clicked again, the list's debate is shown and the
  // ballot left is saved with the stored rank.
  rank->setFocus();
  rank->setText("36");
  ASSERT_EQ(d().text("labOut(1)"), "Judge 2");
  pick(1);
  EXPECT_EQ(dialogs.messages.size(), 3u);
  EXPECT_EQ(d().text("txtTeamName(0)"), "Alpha");
  pick(1);
  EXPECT_EQ(dialogs.messages.size(), 3u);
  EXPECT_EQ(d().text("txtTeamName(0)"), "Gamma");
  EXPECT_EQ(t.Speaker1Rank(1, 1, 1), 2);
  EXPECT_EQ(reload()->Speaker1Rank(1, 1, 1), 2);

  // Left by "Main Menu" with a refused rank in its box: saved with the stored one.
  search("Alpha");
  rank->setFocus();
  rank->setText("36");
  d().click("cmdMainMenu");
  EXPECT_EQ(t.Speaker1Rank(1, 1, 1), 2);
  EXPECT_EQ(t.Speaker1Points(1, 1, 1), 28);
  EXPECT_EQ(reload()->Speaker1Rank(1, 1, 1), 2);
}

// A rank the keys put into its box without the focus passing there ("2859":
// 28.5 points and rank 9) is checked as the box would be when left: the
// message, the focus in the rank box with its text selected.
TEST_F(PanelScreens, ARankTypedWithItsPointsIsChecked) {
  dialogs.strict = true;
  dialogs.messagesAllowed = 1;
  setFormat('N', 1, 1);
  pair(1, 1, 2, {1});
  open<frm5BallotEntryA>();
  search("Alpha");
  ASSERT_EQ(focusName(), "txtPts(0)");
  typeKeys("2859");
  EXPECT_EQ(d().text("txtPts(0)"), "28.5");
  EXPECT_EQ(dialogs.lastText(), "Ranks must be between 0 and 4.");
  EXPECT_EQ(focusName(), "txtRanks(0)");
  EXPECT_EQ(d().get<QLineEdit>("txtRanks(0)")->selectedText(), "9");
  typeKeys("3");
  EXPECT_EQ(d().text("txtRanks(0)"), "3");
  EXPECT_EQ(focusName(), "txtPts(1)");
}

// Two boxes both holding a refused value, the focus sent from one to the
// other: the box left is refused and takes the focus back, and the other,
// which loses it again on the way, is not checked then (the check of one box
// never runs the check of another). The other box is refused in its turn
// when it is left. Every panel form, whole and tenth points.
TEST_F(PanelScreens, TwoRefusedBoxesDoNotBounceTheFocus) {
  struct Case {
    const char* screen;
    void (PanelScreens::*open)();
    char format;
    int persons, judges;
    const char* points;
    std::string pointsMessage, rankMessage;
  };
  const Case cases[] = {
      {"two speakers", &PanelScreens::open<frm5BallotEntryA>, 'N', 2, 2, "31", MaxPointsMessage(30),
       "Ranks must be between 0 and 4."},
      {"two speakers, tenths", &PanelScreens::open<frm5BallotEntryAt>, 'N', 2, 2, "31", MaxPointsMessage(30),
       "Ranks must be between 0 and 4."},
      {"three speakers", &PanelScreens::open<frm5BallotEntryA3>, 'K', 3, 1, "101", MaxPointsMessage(100),
       "Ranks must be between 0 and 6."},
      {"three speakers, tenths", &PanelScreens::open<frm5BallotEntryA3t>, 'P', 3, 1, "101", MaxPointsMessage(100),
       "Ranks must be between 0 and 6."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.screen);
    dialogs.messages.clear();
    dialogs.strict = true;
    dialogs.messagesAllowed = 2;
    setFormat(c.format, 1, c.judges);
    division(1, c.persons, true, c.persons == 3 ? 4 : 2);
    pair(1, 1, 2, {1, 2});
    (this->*c.open)();
    search("Alpha");
    QLineEdit* rank = d().get<QLineEdit>("txtRanks(0)");
    QLineEdit* points = d().get<QLineEdit>("txtPts(1)");
    rank->setFocus();
    rank->setText("9");
    points->setText(c.points);
    points->setFocus();
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.lastText(), c.rankMessage);
    EXPECT_EQ(focusName(), "txtRanks(0)");
    EXPECT_EQ(points->text(), c.points) << "not checked on the way";
    // Left again, the rank box shows the stored rank and lets the focus go;
    // the points box is refused as it is left.
    points->setFocus();
    EXPECT_EQ(rank->text(), "");
    EXPECT_EQ(focusName(), "txtPts(1)");
    rank->setFocus();
    ASSERT_EQ(dialogs.messages.size(), 2u);
    EXPECT_EQ(dialogs.lastText(), c.pointsMessage);
    EXPECT_EQ(focusName(), "txtPts(1)");
    screen.reset();
  }
}

namespace {

// The panel ballot of a debate that took place against a contestant
// withdrawn since (four-person teams, a panel of three) is found by each of
// its judges and by the team left, shown with the other team's place blank,
// and corrected: a judge's decision typed again is stored for the team left
// alone, and the number's late entry holds nothing of it.
struct GonePanelScreen : PanelScreens, ::testing::WithParamInterface<GoneCase> {};

TEST_P(GonePanelScreen, ThePanelBallotOfADebateWhoseOtherTeamIsGoneIsFoundAndCorrected) {
  const GoneCase& c = GetParam();
  setFormat('8', 1, 3);
  const int left = 1, gone = 2;
  const int first = c.firstLeft ? left : gone, second = c.firstLeft ? gone : left;
  pair(1, first, second, {1, 2, 3}, 1);
  for (int s = 1; s <= 3; ++s) fillBallot(1, first, second, s, c.firstLeft);
  SaveDebate(t, first, second);
  withdraw(gone, c.lateEntry, c.start);
  const std::string before = prelim(left);
  const int side = c.firstLeft ? 0 : 1, other = 1 - side;
  open<frm5BallotEntryA>();
  EXPECT_EQ(d().text("txtTotOut"), "0") << "every ballot of the debate is in";
  for (const char* text : {"1", "2", "3", "alpha"}) {
    SCOPED_TRACE(text);
    search(text);
    EXPECT_EQ(d().text("txtTeamName(" + std::to_string(side) + ")"), "Alpha");
    EXPECT_EQ(d().text("txtTeamName(" + std::to_string(other) + ")"), "") << "the other team's place is blank";
    EXPECT_EQ(d().text("txtJudge(0)"), "Judge 1");
    EXPECT_EQ(d().text("txtJudge(2)"), "Judge 3");
    EXPECT_EQ(d().text("txtDecision(1)").isEmpty(), false);
    EXPECT_EQ(prelim(left), before);
  }
  // Judge 2's decision typed again: the team left, which won every ballot,
  // loses his.
  search("2");
  d().get("txtDecision(1)")->setFocus();
  QTest::keyClick(d().get("txtDecision(1)"), c.firstLeft ? '3' : '1');
  QTest::keyClick(d().get("txtDecision(1)"), Qt::Key_Return);
  const int won = 1;
  const auto again = reload();
  for (const Tournament* x : {&t, again.get()}) {
    EXPECT_EQ(x->BallotDecision(left, 1, 1), won);
    EXPECT_EQ(x->BallotDecision(left, 1, 2), 3 - won);
    EXPECT_EQ(x->BallotDecision(left, 1, 3), won);
    EXPECT_EQ(x->Opponent(gone, 1), 0) << "the number holds nothing of the debate";
    EXPECT_EQ(x->DebateSide(gone, 1), 0);
    for (int s = 1; s <= 3; ++s) {
      EXPECT_EQ(x->BallotDecision(gone, 1, s), 0);
      EXPECT_EQ(x->BallotJudge(gone, 1, s), 0);
    }
  }
  EXPECT_EQ(Trim(t.TeamName[gone]), c.lateEntry);
}

INSTANTIATE_TEST_SUITE_P(States, GonePanelScreen, ::testing::ValuesIn(kGoneCases));

}  // namespace
}  // namespace kalv::test
