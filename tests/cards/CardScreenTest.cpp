// The team card screens worked as the operator does: open from the menu,
// step, type with the keys, save, and read the files back.

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "ScreenDriver.h"
#include "CardFixture.h"
#include "ballots/BallotRules.h"
#include "data/Codec.h"
#include "data/Records.h"
#include "data/Savers.h"
#include "data/shell/screens/ShellFlow.h"
#include "entry/screens/frm4Change.h"

namespace kalv::test {
namespace {

struct CardScreen : CardFixture {
  void SetUp() override {
    CardFixture::SetUp();
    setFormat('C', 1, 1);
    divisions({{0, 2}});
    addTeam(5, "Adams", "ADAMS", 0, 1, "Ann", "Al");
    addTeam(12, "Baker", "BAKER");
    addJudge(7, "Jones, Pat");
    addRoom(3, "Hall 3");
    pair(1, 5, 12, {7}, 3);
    t.BallotDecision(5, 1, 1) = 1;
    t.Speaker1Points(5, 1, 1) = 28.f;
    withScreens();
  }
  TeamCardScreen* open(const char* expected = "frm4Change") {
    t.ScreenOpen = 0;
    SelectMenuItem(session, "menu4a");
    auto* s = dynamic_cast<TeamCardScreen*>(screens->find(expected));
    if (s) s->onActivated();
    return s;
  }
  // Team 5's results stored as memory holds them, then the card screen
  // opened afresh in `format` with division 1's maximum-points code
  // `maxCode`; no message is allowed.
  TeamCardScreen* reopen(char format, int maxCode, const char* screen) {
    setFormat(format, 1, 1);
    divisions({{0, maxCode}});
    SaveTeamResults(t, 5);
    dialogs.strict = true;
    dialogs.messages.clear();
    dialogs.messagesAllowed = 0;
    TeamCardScreen* s = open(screen);
    EXPECT_NE(s, nullptr) << screen;
    return s;
  }
  void close(TeamCardScreen* s) {
    s->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
  // Types keys into whichever box has the focus, following it as it moves.
  void type(TeamCardScreen* s, const std::string& keys) {
    TypeIntoFocus(keys, [s] { return s->current(); });
  }
  QString focus(TeamCardScreen* s) { return s->current() ? s->current()->objectName() : QString(); }
  // The Enter that closes a message box: its key-up reaches the box without its key-down.
  void releaseEnter(QWidget* box) {
    QKeyEvent up(QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(box, &up);
  }
};

TEST_F(CardScreen, ShowEditSaveAndReload) {
  dialogs.messagesAllowed = 1;
  TeamCardScreen* s = open();
  ASSERT_NE(s, nullptr);
  ScreenDriver d(s);
  EXPECT_EQ(s->windowTitle(), "Change Contestant Cards");
  // Activation shows the first team of the name list.
  EXPECT_EQ(d.text("txtTopName"), "5 Adams");
  EXPECT_EQ(d.text("txtSkrNames(0)"), "Ann");
  EXPECT_EQ(d.text("txtTeamAbbrev(0)"), "BAKER");
  EXPECT_EQ(d.text("txtJ1S1(0)"), "28");
  EXPECT_EQ(focus(s), "txtSearch");

  // "A" of the name row puts the focus in the first side box.
  d.click("cmdA");
  EXPECT_EQ(focus(s), "txtSide(0)");
  // Round 1: keep the side and bye, room 3 -> 4 (free: a notice), the rest by keys.
  type(s, "\r\r\r4\r\rl27.5326\r3");
  EXPECT_EQ(dialogs.lastText(), "This room has not yet been entered.");
  EXPECT_EQ(d.text("txtWL1(0)"), "L");
  EXPECT_EQ(d.text("txtJ1S1(0)"), "27.5");
  EXPECT_EQ(d.text("txtJ1R1(0)"), "3");
  EXPECT_EQ(d.text("txtJ1S2(0)"), "26");
  EXPECT_EQ(d.text("txtJ1R2(0)"), "3");
  EXPECT_EQ(focus(s), "txtSide(1)") << "a panel of one ends the row after the first judge";
  type(s, "n");
  EXPECT_EQ(d.text("txtSide(1)"), "N");
  EXPECT_EQ(focus(s), "txtBye(1)");

  d.click("Command6");
  EXPECT_EQ(d.text("txtLast"), "Last: ADAMS   ");
  auto u = reload();
  EXPECT_EQ(u->DebateRoom(5, 1), 4);
  EXPECT_EQ(u->BallotDecision(5, 1, 1), 2);
  EXPECT_EQ(u->Speaker1Points(5, 1, 1), 27.5f);
  EXPECT_EQ(u->Speaker2Points(5, 1, 1), 26.f);
  EXPECT_EQ(u->Speaker1Rank(5, 1, 1), 3);
  EXPECT_EQ(u->DebateSide(5, 2), 2);
  EXPECT_EQ(u->Opponent(5, 1), 12);
  EXPECT_EQ(u->DebateRoom(12, 1), 0) << "the opponent is saved on its own card";

  // Stepping away drops what was typed and not saved.
  d.get<QLineEdit>("txtRoomNum(0)")->setText("9");
  d.click("cmdUp");
  d.click("cmdA");
  EXPECT_EQ(d.text("txtRoomNum(0)"), "4");
}

TEST_F(CardScreen, ARefusedBoxKeepsTheFocusUntilCorrected) {
  dialogs.messagesAllowed = 2;
  TeamCardScreen* s = open();
  ASSERT_NE(s, nullptr);
  ScreenDriver d(s);
  d.click("cmdA");
  type(s, "x");
  EXPECT_EQ(dialogs.lastText(), "The side indicator must either be A (for affirmative) or N (for negative).");
  EXPECT_EQ(dialogs.messages.back().icon, Icon::Critical);
  EXPECT_EQ(d.text("txtSide(0)"), "");
  EXPECT_EQ(focus(s), "txtSide(0)");
  EXPECT_EQ(t.IgnoreNextEnter, 1);
  releaseEnter(s->current());  // the Enter that closed the message
  EXPECT_EQ(t.IgnoreNextEnter, 0);
  EXPECT_EQ(focus(s), "txtSide(0)");
  type(s, "\r");
  EXPECT_EQ(focus(s), "txtBye(0)");
  // Points above the division's limit (30).
  type(s, "\r\r\r\r\r");
  EXPECT_EQ(focus(s), "txtJ1S1(0)");
  type(s, "31\r");
  EXPECT_EQ(dialogs.lastText(), "The points must be between 0 and 30.");
  EXPECT_EQ(focus(s), "txtJ1S1(0)");
  // After a refusal the first Enter only clears the flag.
  type(s, "\r");
  EXPECT_EQ(focus(s), "txtJ1S1(0)");
  type(s, "\r");
  EXPECT_EQ(focus(s), "txtJ1R1(0)");
}

TEST_F(CardScreen, NoSaveWithoutACardShown) {
  dialogs.messagesAllowed = 2;
  // One team only: activation shows no card, and a save writes nothing.
  t.TeamName[12] = Left("", 24);
  putRecord(kTeamFile, 12, ClearedTeamRecord());
  t.CurrentTeam = 5;  // left by another screen
  const std::string before = record(kPResultFile, 5);
  TeamCardScreen* s = open();
  ASSERT_NE(s, nullptr);
  ScreenDriver d(s);
  EXPECT_EQ(d.text("txtTopName"), "");
  d.get<QLineEdit>("txtRoomNum(0)")->setText("9");
  d.click("Command6");
  EXPECT_EQ(dialogs.lastText(), kNoCardShown);
  EXPECT_EQ(record(kPResultFile, 5), before);
  EXPECT_EQ(t.DebateRoom(5, 1), 3);

  // A search that finds nothing: the old card stays, the save writes nothing.
  d.click("cmdA");
  EXPECT_EQ(d.text("txtTopName"), "5 Adams");
  d.get<QLineEdit>("txtSearch")->setText("Nobody");
  d.click("cmdSearch");
  EXPECT_EQ(d.text("txtTopName"), "5 Adams");
  d.get<QLineEdit>("txtRoomNum(0)")->setText("9");
  const auto shown = dialogs.messages.size();
  d.click("Command6");
  EXPECT_EQ(dialogs.messages.size(), shown + 1);
  EXPECT_EQ(record(kPResultFile, 5), before);
  // Enter in the search box: a free number shows its empty card.
  d.get<QLineEdit>("txtSearch")->setText("12");
  d.pressEnter("txtSearch");
  EXPECT_EQ(d.text("txtTopName"), "12 ");
}

TEST_F(CardScreen, TheThreeSpeakerForm) {
  setFormat('P', 1, 2);
  t.Speaker3Points(5, 1, 1) = 27.555f;
  t.Speaker3Rank(5, 1, 1) = 2;
  t.ReplyPoints(5, 1, 1) = 14.f;
  t.BallotJudge(5, 1, 2) = 7;
  TeamCardScreen* s = open("frm4Change3");
  ASSERT_NE(s, nullptr);
  ScreenDriver d(s);
  EXPECT_EQ(s->windowTitle(), "View/Change Team Card");
  EXPECT_EQ(s->findChild<QPushButton*>("cmdHelp"), nullptr);
  EXPECT_EQ(d.text("txtJ1S3(0)"), "27.555");
  EXPECT_EQ(d.text("txtTeam(0)"), "14");
  EXPECT_EQ(d.text("txtJudgeNum2(0)"), "7");
  // A third-speaker rank box takes one digit, as the record keeps it.
  d.click("cmdA");
  QLineEdit* r3 = d.get<QLineEdit>("txtJ1R3(0)");
  r3->clear();
  QTest::keyClicks(r3, "12");
  EXPECT_EQ(r3->text(), "1");
  // Enter in the second judge's name box goes to its first points box.
  QTest::keyClick(d.get("txtJudge2(0)"), Qt::Key_Return);
  EXPECT_EQ(focus(s), "txtJ2S1(0)");
  // The third speaker's and the summary boxes take any text, but refuse
  // what the records cannot keep as typed: the box is emptied.
  dialogs.messagesAllowed = 2;
  const auto messages = dialogs.messages.size();
  d.fill("txtJ2S3(0)", "27.25");
  EXPECT_EQ(dialogs.lastText(), kPointsTenthsMessage);
  EXPECT_EQ(d.text("txtJ2S3(0)"), "");
  d.fill("txtTeam2(0)", "123456");
  EXPECT_EQ(dialogs.lastText(), kPointsTenthsMessage);
  EXPECT_EQ(d.text("txtTeam2(0)"), "");
  EXPECT_EQ(dialogs.messages.size(), messages + 2);
  d.fill("txtTeam2(0)", "51");
  EXPECT_EQ(d.text("txtTeam2(0)"), "51");
  EXPECT_EQ(dialogs.messages.size(), messages + 2);
  // Passed through, the third speaker's stored 27.555 is not refused.
  d.enter("txtJ1S3(0)");
  d.leave("txtJ1S3(0)");
  EXPECT_EQ(d.text("txtJ1S3(0)"), "27.555");
  EXPECT_EQ(dialogs.messages.size(), messages + 2);
  d.click("Command6");
  auto u = reload();
  EXPECT_EQ(u->ReplyPoints(5, 1, 2), 51.f);
  EXPECT_EQ(u->Speaker3Rank(5, 1, 1), 1);
  EXPECT_EQ(u->Speaker3Points(5, 1, 1), 27.5f) << "untouched, the value is written as the record keeps it";
  EXPECT_EQ(t.Speaker3Points(5, 1, 1), 27.555f) << "and kept in memory as it was";
  EXPECT_TRUE(d.get("txtJ1R1(0)")->isVisibleTo(s));

  // Format "K" hides the rank boxes.
  s->close();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  setFormat('K', 1, 1);
  s = open("frm4Change3");
  ASSERT_NE(s, nullptr);
  EXPECT_FALSE(ScreenDriver(s).get("txtJ1R1(0)")->isVisibleTo(s));
}

// Corrections saved one after another on one card: every save holds the
// boxes to the card's limits, which take what the ballots of its division
// take (the division's maximum, the three-speaker ballots' 100 under a
// maximum of 99 and their six ranks), not only the first. A box passed
// through as it shows a stored value refuses nothing (a ballot's 100, an
// upload's 35 above a maximum of 30), and the save keeps the value. Each
// case saves the card three times: a first correction, the box of the case,
// and another box; the box of the case keeps what it was saved with.
TEST_F(CardScreen, EverySaveOfACardTakesWhatItsBallotsTake) {
  using Cell = float (*)(const Tournament&);
  const Cell points1 = [](const Tournament& x) { return x.Speaker1Points(5, 1, 1); };
  const Cell points2 = [](const Tournament& x) { return x.Speaker2Points(5, 1, 1); };
  const Cell points3 = [](const Tournament& x) { return x.Speaker3Points(5, 1, 1); };
  const Cell rank3 = [](const Tournament& x) { return static_cast<float>(x.Speaker3Rank(5, 1, 1)); };
  struct Case {
    const char* what;
    char format;
    const char* screen;
    int maxCode;
    const char* box;
    const char* typed;  // nullptr: passed through as shown
    Cell cell;
    float expected;
  };
  const Case cases[] = {
      {"format 1, maximum 99", '1', "frm4Change", 4, "txtJ1S2(0)", "87", points2, 87},
      {"format K, Asian Parliamentary", 'K', "frm4Change3", 4, "txtJ1S2(0)", "77", points2, 77},
      {"three speakers, the third's rank", 'P', "frm4Change3", 2, "txtJ1R3(0)", "5", rank3, 5},
      {"three speakers, 100 under a maximum of 99", 'P', "frm4Change3", 4, "txtJ1S1(0)", "100", points1, 100},
      {"format K, a third speaker's 100 passed through", 'K', "frm4Change3", 4, "txtJ1S3(0)", nullptr, points3, 100},
      {"format K, a first speaker's 100 passed through", 'K', "frm4Change3", 4, "txtJ1S1(0)", nullptr, points1, 100},
      {"an upload's 35 in a division of 30 passed through", 'C', "frm4Change", 2, "txtJ1S1(0)", nullptr, points1, 35},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    t.Speaker1Points(5, 1, 1) = c.typed ? 28 : c.expected;
    t.Speaker2Points(5, 1, 1) = 27;
    t.Speaker3Points(5, 1, 1) = c.typed ? 26 : c.expected;
    t.Speaker3Rank(5, 1, 1) = 3;
    TeamCardScreen* s = reopen(c.format, c.maxCode, c.screen);
    ASSERT_NE(s, nullptr);
    ScreenDriver d(s);
    ASSERT_EQ(d.text("txtTopName"), "5 Adams");
    d.fill("txtRoomNum(0)", "3");
    d.click("Command6");
    if (c.typed) {
      d.fill(c.box, c.typed);
    } else {
      d.enter(c.box);
      d.leave(c.box);
    }
    d.click("Command6");
    EXPECT_EQ(d.text(c.box).toStdString(), c.typed ? c.typed : CStr(static_cast<long long>(c.expected)));
    EXPECT_EQ(c.cell(t), c.expected) << "memory";
    EXPECT_EQ(c.cell(*reload()), c.expected) << "folder";
    d.fill("txtWL1(0)", "L");
    d.click("Command6");
    EXPECT_EQ(c.cell(t), c.expected) << "a third save";
    EXPECT_EQ(t.BallotDecision(5, 1, 1), 2);
    EXPECT_EQ(c.cell(*reload()), c.expected) << "folder, after a third save";
    EXPECT_EQ(dialogs.messages.size(), 0u);
    close(s);
    t.BallotDecision(5, 1, 1) = 1;
  }
}

// Two boxes both holding a refused value, the focus sent from one to the
// other: the box left is refused and takes the focus back, the other is not
// checked on the way, and is refused in its turn when it is left.
TEST_F(CardScreen, TwoRefusedBoxesDoNotBounceTheFocus) {
  struct Case {
    char format;
    const char* screen;
    const char* rankMessage;
  } cases[] = {{'C', "frm4Change", "The rank must be between 0 and 4."},
               {'P', "frm4Change3", "The rank must be between 0 and 6."}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.screen);
    TeamCardScreen* s = reopen(c.format, 2, c.screen);
    ASSERT_NE(s, nullptr);
    dialogs.messagesAllowed = 2;
    s->show();
    s->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(s));
    ScreenDriver d(s);
    QLineEdit* rank = d.get<QLineEdit>("txtJ1R1(0)");
    QLineEdit* points = d.get<QLineEdit>("txtJ1S2(0)");
    rank->setFocus();
    rank->setText("9");
    points->setText("99");
    points->setFocus();
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.lastText(), c.rankMessage);
    EXPECT_EQ(QApplication::focusWidget(), rank);
    EXPECT_EQ(rank->text(), "");
    EXPECT_EQ(points->text(), "99") << "not checked on the way";
    points->setFocus();
    EXPECT_EQ(QApplication::focusWidget(), points);
    rank->setFocus();
    ASSERT_EQ(dialogs.messages.size(), 2u);
    EXPECT_EQ(dialogs.lastText(), "The points must be between 0 and 30.");
    EXPECT_EQ(QApplication::focusWidget(), points);
    EXPECT_EQ(points->text(), "");
    close(s);
  }
}

}  // namespace
}  // namespace kalv::test
