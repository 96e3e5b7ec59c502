// Keys on a real desktop: the Enter that closes a message box is pressed in
// the box and released over the screen below it. That release must not act
// as a key of the box that has the focus then.

#include "Desktop.h"
#include "data/Codec.h"
#include "data/Loader.h"
#include "data/Settings.h"
#include "data/screens/QtDialogService.h"
#include "elims/ElimBracket.h"

#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

namespace kalv::test {
namespace {

// The program's message boxes, with the end of the program thrown.
class RealDialogs : public QtDialogService {
 public:
  [[noreturn]] void endProgram() override { throw ProgramEnded(); }
};

// Answers each message box with Enter as the operator does: the key goes
// down in the box (which closes on it) and comes up once the screen below is
// active again. After `limit` boxes it closes them without a key, so that a
// loop ends.
class EnterAnswerer {
 public:
  explicit EnterAnswerer(int limit) : limit_(limit) {
    timer_.setInterval(20);
    QObject::connect(&timer_, &QTimer::timeout, [this] { tick(); });
    timer_.start();
  }
  QStringList texts;
  // Whether a box has been answered and the key released since.
  bool answered() const { return !texts.isEmpty() && !releasePending_; }

 private:
  void tick() {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (box && box->isActiveWindow() && box != answered_) {
      answered_ = box;
      texts << box->text();
      if (texts.size() > limit_) {
        box->done(QMessageBox::Ok);
        return;
      }
      QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : box;
      QTest::keyPress(target, Qt::Key_Return);
      releasePending_ = true;
      return;
    }
    if (releasePending_ && !QApplication::activeModalWidget() && activeScreen()) {
      releasePending_ = false;
      QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : activeScreen();
      QTest::keyRelease(target, Qt::Key_Return);
    }
  }

  int limit_;
  QTimer timer_;
  QPointer<QMessageBox> answered_;
  bool releasePending_ = false;
};

// Waits for the message boxes shown to be answered and `screen` to be the
// active window again.
::testing::AssertionResult AnsweredAndBack(const EnterAnswerer& answerer, KalvScreen* screen) {
  return waitOnDesktop(
      "the message to be answered and " + screen->screenName() + " to be active again",
      [&] {
        return answerer.answered() && !QApplication::activeModalWidget() && activeScreen() == screen &&
               activeOnDesktop(screen);
      },
      [&] { return activeSeen() + "; boxes shown: " + answerer.texts.join(" | ").toStdString(); });
}

struct Keyboard : Desktop {
  RealDialogs real;
  DialogService& service() override { return real; }
  // "Enter Elim Results" chosen on the menu, for the data as it now stands:
  // the screen, once it is the active window; nullptr when it is not.
  KalvScreen* openElimResults() {
    menu()->refreshMenuItems();
    choose("menu7d");
    return settled("frm7Results") ? activeScreen() : nullptr;
  }
};

TEST_F(Keyboard, SchoolNumberRefusalAnsweredWithEnterComesOnce) {
  const QString refusal = "Allowable school numbers are from 401 to 800.";
  for (const char* control : {"menu3b", "menu3c"}) {  // contestants, judges
    for (const char* typed : {"399", "abc"}) {
      EnterAnswerer answerer(4);
      choose(control);
      ASSERT_TRUE(settled(control == std::string("menu3b") ? "frm3TeamEntry" : "frm3JudgeEntry")) << activeName();
      KalvScreen* screen = activeScreen();
      auto* box = screen->findChild<QLineEdit*>("txtSchoolNum");
      ASSERT_NE(box, nullptr);
      box->setFocus(Qt::MouseFocusReason);
      QTest::keyClicks(box, typed);
      QTest::keyClick(box, Qt::Key_Tab);
      // Answered, the key released over the screen, and the screen active
      // again once the window manager and the program have done all that
      // followed: a loop would have shown the box again by then.
      ASSERT_TRUE(waitOnDesktop(
          "the refusal to be answered and " + screen->screenName() + " to be active again",
          [&] {
            return answerer.answered() && !QApplication::activeModalWidget() && activeScreen() == screen &&
                   activeOnDesktop(screen);
          },
          [&] { return activeSeen() + "; boxes shown: " + answerer.texts.join(" | ").toStdString(); }));
      EXPECT_EQ(answerer.texts.count(refusal), 1)
          << control << " " << typed << ": " << answerer.texts.join(" | ").toStdString();
      ASSERT_TRUE(settled(screen->screenName())) << activeName();
      click(screen, "Main Menu");
      ASSERT_TRUE(settled("frmMainMenu")) << activeName();
    }
  }
}

// A rank refused on a real desktop: the click that left its box brings the
// message once; answered, the focus is back in the box with its text
// selected, and the digit typed replaces it. Refused again, the box lets
// the operator leave the screen by "Main Menu" (clicked once more if the
// message took the first click): the ballot keeps its stored rank.
TEST_F(Keyboard, ARefusedRankIsTypedOverAndTheScreenCanBeLeft) {
  Tournament& t = *tp;
  t.TournLines[8] = Left(" 11K", 40);
  t.TournLines[9] = Left("NN    3040", 40);
  DecodeFormatLine(t);
  DecodeDivisionOptions(t, false);
  for (int team : {1, 2}) {
    t.TeamName[team] = Left(team == 1 ? "Alpha" : "Beta", 24);
    t.TeamCode[team] = team == 1 ? "AL" : "BE";
    t.TeamDivision[team] = 1;
    t.Opponent(team, 1) = static_cast<Int>(3 - team);
    t.DebateSide(team, 1) = static_cast<Int>(team);
    t.BallotJudge(team, 1, 1) = 1;
  }
  t.MaxTeam = 2;
  t.JudgeName[1] = Left("Judge One", 16);
  t.Speaker1Points(1, 1, 1) = 28;
  t.Speaker1Rank(1, 1, 1) = 2;
  t.CurrentRound = 1;
  // The menu enables its items for the data as it now stands.
  menu()->refreshMenuItems();
  EnterAnswerer answerer(4);
  choose("menu5a");
  ASSERT_TRUE(settled("frm5BallotEntryA3")) << activeName();
  KalvScreen* screen = activeScreen();
  screen->findChild<QLineEdit*>("txtSearch")->setText("Alpha");
  click(screen, "Search");
  auto* rank = screen->findChild<QLineEdit*>("txtRanks(0)");
  auto* next = screen->findChild<QLineEdit*>("txtPts(1)");
  ASSERT_TRUE(rank && next);
  ASSERT_EQ(rank->text(), "2");
  auto refusedAndBack = [&](int messages) {
    return waitOnDesktop(
        "the refusal to be answered and the focus back in the rank box",
        [&] {
          return answerer.texts.size() >= messages && answerer.answered() && !QApplication::activeModalWidget() &&
                 activeScreen() == screen && QApplication::focusWidget() == rank;
        },
        [&] { return activeSeen() + "; boxes shown: " + answerer.texts.join(" | ").toStdString(); });
  };
  QTest::mouseClick(rank, Qt::LeftButton);
  rank->setText("36");
  QTest::mouseClick(next, Qt::LeftButton);
  ASSERT_TRUE(refusedAndBack(1));
  EXPECT_EQ(answerer.texts, QStringList{"Ranks must be between 0 and 6."});
  EXPECT_EQ(rank->selectedText(), "36");
  QTest::keyClick(rank, '5');
  EXPECT_EQ(rank->text(), "5");

  QTest::mouseClick(rank, Qt::LeftButton);
  rank->setText("36");
  click(screen, "Main Menu");
  ASSERT_TRUE(waitOnDesktop(
      "the refusal to be answered",
      [&] { return answerer.texts.size() >= 2 && answerer.answered() && !QApplication::activeModalWidget(); },
      [&] { return activeSeen(); }));
  if (activeScreen() == screen) click(screen, "Main Menu");
  ASSERT_TRUE(settled("frmMainMenu")) << activeName();
  EXPECT_EQ(answerer.texts.size(), 2);
  EXPECT_EQ(t.Speaker1Rank(1, 1, 1), 2);
}

// The semifinals of division 1 for the elimination results: Team 1 vs.
// Team 4 and Team 2 vs. Team 3, judge 6 on the second.
void ElimSemifinals(Tournament& t) {
  StoreTournLine(t, 13, "S");
  for (int team = 1; team <= 4; ++team) {
    t.TeamName[team] = Left("Team " + std::to_string(team), 24);
    t.TeamCode[team] = "T" + std::to_string(team);
    t.TeamDivision[team] = 1;
  }
  t.MaxTeam = 4;
  for (int j = 1; j <= 12; ++j) t.JudgeName[j] = Left("Judge " + std::to_string(j), 16);
  t.MaxJudge = 12;
  const int teams[2][2] = {{1, 4}, {2, 3}};
  for (int d = 1; d <= 2; ++d)
    for (int side = 1; side <= 2; ++side) t.ElimTeam(2, 1, d, side) = static_cast<Int>(teams[d - 1][side - 1]);
  t.ElimJudge(2, 1, 2, 1) = 6;
}

// A judge number typed into a seat of the elimination results and left
// for the seat's vote button with the mouse, on a real desktop: judge 6, of
// the other semifinal, takes the seat and leaves that debate, which the
// message names once; the vote goes into the seat with him (clicked once
// more if the message took the first click).
TEST_F(Keyboard, AnEliminationJudgeTypedAndLeftForTheVoteMovesOnce) {
  Tournament& t = *tp;
  ElimSemifinals(t);
  EnterAnswerer answerer(4);
  KalvScreen* screen = openElimResults();
  ASSERT_NE(screen, nullptr) << activeName();
  auto* box = screen->findChild<QLineEdit*>("txtJudNum0");
  auto* vote = screen->findChild<QPushButton*>("optDec1_0");
  ASSERT_TRUE(box && vote);
  QTest::mouseClick(box, Qt::LeftButton);
  QTest::keyClicks(box, "6");
  ASSERT_EQ(t.ElimJudge(2, 1, 1, 1), 0);  // waits for its decision
  QTest::mouseClick(vote, Qt::LeftButton);
  ASSERT_TRUE(AnsweredAndBack(answerer, screen));
  ASSERT_EQ(answerer.texts.size(), 1) << answerer.texts.join(" | ").toStdString();
  EXPECT_TRUE(answerer.texts.front().contains("has been taken off Team 2 vs. Team 3"))
      << answerer.texts.front().toStdString();
  EXPECT_EQ(t.ElimJudge(2, 1, 1, 1), 6);
  EXPECT_EQ(t.ElimJudge(2, 1, 2, 1), 0);
  if (t.ElimVote(2, 1, 1, 1) == 0) QTest::mouseClick(vote, Qt::LeftButton);
  EXPECT_EQ(t.ElimVote(2, 1, 1, 1), 1);
  EXPECT_EQ(t.ElimJudge(2, 1, 1, 1), 6);
  EXPECT_EQ(answerer.texts.size(), 1);
  click(screen, "Main Menu");
  ASSERT_TRUE(settled("frmMainMenu")) << activeName();
}

// The same on a real desktop when judge 6 is refused: the second
// semifinal's ballot is entered and keeps him. Typed over judge 5 and left
// for the vote button with the mouse, the number is refused with one
// message as the button is clicked; that click casts no vote, and the seat
// shows judge 5 again. The next click is the operator's, on what the screen
// shows: the vote goes to judge 5.
TEST_F(Keyboard, AVoteClickedAsARefusedEliminationJudgeIsLeftIsNotCast) {
  Tournament& t = *tp;
  ElimSemifinals(t);
  t.ElimVote(2, 1, 2, 1) = 1;
  t.ElimJudge(2, 1, 1, 1) = 5;
  EnterAnswerer answerer(4);
  KalvScreen* screen = openElimResults();
  ASSERT_NE(screen, nullptr) << activeName();
  auto* box = screen->findChild<QLineEdit*>("txtJudNum0");
  auto* name = screen->findChild<QLabel*>("labJud1");
  auto* vote = screen->findChild<QPushButton*>("optDec1_0");
  ASSERT_TRUE(box && name && vote);
  ASSERT_EQ(box->text(), "5");
  QTest::mouseClick(box, Qt::LeftButton);
  box->selectAll();
  QTest::keyClicks(box, "6");
  ASSERT_EQ(box->text(), "6");
  QTest::mouseClick(vote, Qt::LeftButton);
  ASSERT_TRUE(AnsweredAndBack(answerer, screen));
  ASSERT_EQ(answerer.texts.size(), 1) << answerer.texts.join(" | ").toStdString();
  EXPECT_TRUE(answerer.texts.front().contains("its ballot has been entered")) << answerer.texts.front().toStdString();
  EXPECT_EQ(t.ElimJudge(2, 1, 1, 1), 5);
  EXPECT_EQ(t.ElimJudge(2, 1, 2, 1), 6);
  EXPECT_EQ(t.ElimVote(2, 1, 1, 1), 0);
  EXPECT_FALSE(vote->isChecked());
  EXPECT_EQ(box->text(), "5");
  EXPECT_EQ(name->text(), "Judge 5");
  QTest::mouseClick(vote, Qt::LeftButton);
  EXPECT_EQ(t.ElimVote(2, 1, 1, 1), 1);
  EXPECT_EQ(t.ElimJudge(2, 1, 1, 1), 5);
  EXPECT_EQ(answerer.texts.size(), 1);
  click(screen, "Main Menu");
  ASSERT_TRUE(settled("frmMainMenu")) << activeName();
}

// A judge number typed on past 400 key by key on a real desktop ("418"
// over judge 5, who voted for the side-2 team) and left for the seat's left
// vote button with the mouse: the number comes to nothing and the click
// does nothing else. No part of it was stored on the way; the seat keeps
// judge 5 and his vote, in memory and in EREST.DAT, and shows them again.
TEST_F(Keyboard, AnEliminationJudgeTypedPast400LeavesTheSeatAsItWas) {
  Tournament& t = *tp;
  ElimSemifinals(t);
  t.ElimJudge(2, 1, 1, 1) = 5;
  t.ElimVote(2, 1, 1, 1) = 2;
  elims::SaveElimDivision(t, 1);
  EnterAnswerer answerer(4);
  KalvScreen* screen = openElimResults();
  ASSERT_NE(screen, nullptr) << activeName();
  auto* box = screen->findChild<QLineEdit*>("txtJudNum0");
  auto* name = screen->findChild<QLabel*>("labJud1");
  auto* left = screen->findChild<QPushButton*>("optDec1_0");
  auto* right = screen->findChild<QPushButton*>("optDec1_1");
  ASSERT_TRUE(box && name && left && right);
  ASSERT_EQ(box->text(), "5");
  ASSERT_TRUE(right->isChecked());
  auto stored = [&] {
    auto r = makeTournament();
    SetAppFolder(*r, folder.path());
    EXPECT_EQ(LoadDataFiles(*r).outcome, LoadOutcome::Loaded);
    return std::make_pair(int{r->ElimJudge(2, 1, 1, 1)}, int{r->ElimVote(2, 1, 1, 1)});
  };
  QTest::mouseClick(box, Qt::LeftButton);
  box->selectAll();
  for (const char* key : {"4", "1"}) {
    QTest::keyClicks(box, key);
    EXPECT_EQ(t.ElimJudge(2, 1, 1, 1), 5) << box->text().toStdString();
    EXPECT_EQ(stored(), std::make_pair(5, 2)) << box->text().toStdString();
  }
  QTest::keyClicks(box, "8");
  EXPECT_EQ(box->text(), "");  // wiped as it passes 400
  EXPECT_EQ(t.ElimJudge(2, 1, 1, 1), 5);
  QTest::mouseClick(left, Qt::LeftButton);
  EXPECT_EQ(t.ElimJudge(2, 1, 1, 1), 5);
  EXPECT_EQ(t.ElimVote(2, 1, 1, 1), 2);
  EXPECT_EQ(stored(), std::make_pair(5, 2));
  EXPECT_EQ(box->text(), "5");
  EXPECT_EQ(name->text(), "Judge 5");
  EXPECT_FALSE(left->isChecked());
  EXPECT_TRUE(right->isChecked());
  EXPECT_TRUE(answerer.texts.isEmpty()) << answerer.texts.join(" | ").toStdString();
  // The next click is the operator's, on what the screen shows.
  QTest::mouseClick(left, Qt::LeftButton);
  EXPECT_EQ(t.ElimVote(2, 1, 1, 1), 1);
  EXPECT_EQ(stored(), std::make_pair(5, 1));
  click(screen, "Main Menu");
  ASSERT_TRUE(settled("frmMainMenu")) << activeName();
}

}  // namespace
}  // namespace kalv::test
