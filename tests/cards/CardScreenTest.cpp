// The team card screens worked as the operator does: open from the menu,
// step, type with the keys, save, and read the files back.

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "ScreenDriver.h"
#include "CardFixture.h"
#include "ballots/BallotRules.h"
#include "data/Records.h"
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
  // The third speaker's and the summary boxes refuse what the records
  // cannot keep, as the other points boxes do: the box is emptied.
  dialogs.messagesAllowed = 2;
  const auto messages = dialogs.messages.size();
  d.fill("txtJ2S3(0)", "27.25");
  EXPECT_EQ(dialogs.lastText(), kPointsTenthsMessage);
  EXPECT_EQ(d.text("txtJ2S3(0)"), "");
  d.fill("txtTeam2(0)", "51");
  EXPECT_EQ(dialogs.lastText(), kSummaryMaxMessage);
  EXPECT_EQ(d.text("txtTeam2(0)"), "");
  EXPECT_EQ(dialogs.messages.size(), messages + 2);
  d.click("Command6");
  auto u = reload();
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

}  // namespace
}  // namespace kalv::test
