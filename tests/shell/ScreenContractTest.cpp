// What every screen keeps offscreen too: captions shown as the program's
// texts give them, boxes that take no more than their field stores, the
// controls laid on a scrolling page with the leave buttons below it, and a
// key release whose press the box never saw.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QScrollArea>
#include <QTest>

#include "Support.h"
#include "data/FileSet.h"
#include "data/screens/Screen.h"
#include "data/shell/screens/frmMainMenu.h"
#include "entry/screens/frm3JudgeEntry.h"
#include "entry/screens/frm3TabularEntry.h"
#include "entry/screens/frm3TeamEntry.h"
#include "setup/screens/SetupScreens.h"

namespace kalv::test {

namespace {

struct ScreenContract : ::testing::Test {
  TempFolder folder;
  std::unique_ptr<Tournament> tp = makeTournament();
  StrictDialogs dialogs;  // a dialog a case did not script fails it
  Session session{*tp, dialogs};
  std::unique_ptr<ScreenManager> screens = std::make_unique<ScreenManager>(session);

  void SetUp() override { FormatAllFiles(*tp, folder.path()); }
  void TearDown() override {
    delete screens->mainMenu();
    screens.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
  KalvScreen* open(const std::string& name) {
    KalvScreen* s = screens->showGuarded(name);
    EXPECT_NE(s, nullptr) << name;
    QCoreApplication::processEvents();
    return s;
  }
};

// A window manager activates a window of its own choosing when one hides
// (here the main menu, before the screen just shown gets its turn): that is
// no activation of another screen, and the screen just shown stays.
TEST_F(ScreenContract, AShownScreenOutlivesTheWindowManagersOwnPick) {
  screens->showMainMenu();
  QApplication::setActiveWindow(screens->mainMenu());
  QCoreApplication::processEvents();
  QPointer<KalvScreen> s = screens->showGuarded("frmSetup1");
  ASSERT_FALSE(s.isNull());
  EXPECT_EQ(screens->expected(), s.data());
  QApplication::setActiveWindow(screens->mainMenu());
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_FALSE(s.isNull());
  EXPECT_EQ(screens->find("frmSetup1"), s.data());
  // Once it has been the active window, the operator bringing the menu
  // forward unloads it.
  QApplication::setActiveWindow(s);
  EXPECT_EQ(screens->expected(), nullptr);
  QApplication::setActiveWindow(screens->mainMenu());
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(s.isNull());
  EXPECT_EQ(tp->ScreenOpen, 0);
}

TEST(Captions, AmpersandsShowAsTyped) {
  EXPECT_EQ(CaptionText(QString("Teams & Speakers")), "Teams && Speakers");
  EXPECT_EQ(CaptionText(QString("A & B & C")), "A && B && C");
  EXPECT_EQ(CaptionText(QString("Next Setup")), "Next Setup");
}

TEST_F(ScreenContract, MenuItemWithAnAmpersandShowsIt) {
  screens->showMainMenu();
  auto* m = static_cast<frmMainMenu*>(screens->mainMenu());
  QAction* a = m->action("menu1f");
  ASSERT_NE(a, nullptr);
  // Qt shows "&&" as one "&" and takes no shortcut mark from it.
  EXPECT_EQ(a->text(), "5. Tie-Breaking Procedure for Teams && Speakers");
}

TEST_F(ScreenContract, BoxesTakeNoMoreThanTheirFieldStores) {
  dialogs.messagesAllowed = 1;  // the zero-commitment note of a judge typed in
  struct Case {
    const char* screen;
    const char* box;
    int width;
  };
  const Case cases[] = {
      {"frmSetup1", "txtTName_0", 40},        {"frmSetup1", "txtTName_2", 40},
      {"frmSetup1", "txtDName_0", 24},        {"frmSetup1", "txtDName_3", 24},
      {"frm3TeamEntry", "txtTeamName", 24},   {"frm3TeamEntry", "txtAbbrev", 8},
      {"frm3TeamEntry", "txtSpeaker(0)", 24}, {"frm3TeamEntry", "txtRating", 3},
      {"frm3JudgeEntry", "txtJudgeName", 16}, {"frm3TabularEntry", "txtSchool", 24},
      {"frm3TabularEntry", "txtRegion", 2},
  };
  for (const Case& c : cases) {
    KalvScreen* s = open(c.screen);
    ASSERT_NE(s, nullptr);
    auto* box = s->findChild<QLineEdit*>(c.box);
    ASSERT_NE(box, nullptr) << c.screen << " " << c.box;
    EXPECT_EQ(box->maxLength(), c.width) << c.screen << " " << c.box;
    box->setFocus();
    box->clear();
    QTest::keyClicks(box, QString(c.width + 5, '1'));  // digits pass every box's own checks
    EXPECT_EQ(box->text().size(), c.width) << c.screen << " " << c.box;
    s->returnToMenu();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
}

// A tabular row shows its text after one blank: the box takes one character
// more than the field, and what is typed beyond the field is cut back to it
// with the length message.
TEST_F(ScreenContract, TabularRowsHoldTheirFieldAfterTheLeadingBlank) {
  struct Case {
    const char* box;
    int field;
    const char* message;
  };
  const Case cases[] = {
      {"txtName(0)", 24, "There is a limit of 24 letters for contestant names. "},
      {"txtAbbrev(0)", 8, "There is a limit of eight letters for contestant abbreviations. "},
      {"txtSpeaker3(0)", 24, "There is a limit of 24 letters for speaker names. "},
      {"txtJudge(0)", 16, "There is a limit of 16 letters for judge names. "},
  };
  dialogs.messagesAllowed = 1;  // the zero-commitment note of a judge typed in
  KalvScreen* s = open("frm3TabularEntry");
  ASSERT_NE(s, nullptr);
  for (const Case& c : cases) {
    auto* box = s->findChild<QLineEdit*>(c.box);
    ASSERT_NE(box, nullptr) << c.box;
    EXPECT_EQ(box->maxLength(), c.field + 1) << c.box;
    box->setFocus();
    box->clear();
    QTest::keyClicks(box, " " + QString(c.field, '1'));
    EXPECT_EQ(box->text().size(), c.field + 1) << c.box;
    const std::size_t shown = dialogs.messages.size();
    box->setText(QString(c.field, '1'));
    dialogs.messagesAllowed += 1;
    QTest::keyClick(box, '1');
    ASSERT_EQ(dialogs.messages.size(), shown + 1) << c.box;
    EXPECT_EQ(dialogs.messages.back().text, c.message);
    EXPECT_EQ(box->text().size(), c.field) << c.box;
  }
  s->returnToMenu();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TEST_F(ScreenContract, ControlsScrollAndTheLeaveButtonsStayBelow) {
  for (const char* name : {"frmSetup1", "frm3JudgeEntry", "frm3TeamEntry", "frm3TabularEntry"}) {
    KalvScreen* s = open(name);
    ASSERT_NE(s, nullptr);
    auto* area = s->findChild<QScrollArea*>("scrPage");
    ASSERT_NE(area, nullptr) << name;
    auto* leave = s->findChild<QWidget*>("cmdMainMenu");
    ASSERT_NE(leave, nullptr) << name;
    EXPECT_FALSE(area->isAncestorOf(leave)) << name;
    // A window far smaller than the screen's controls still shows the button.
    EXPECT_LE(s->minimumSizeHint().height(), 600) << name;
    s->returnToMenu();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
}

// The Enter that closed a message box is released over the box that has the
// focus: it is no key of that box (on the contestant screen it moved the
// focus on from a full school number, which ran the refused check again).
TEST_F(ScreenContract, AReleaseWithoutItsPressIsNoKeyOfTheBox) {
  auto* s = static_cast<frm3TeamEntry*>(open("frm3TeamEntry"));
  ASSERT_NE(s, nullptr);
  auto* box = s->findChild<QLineEdit*>("txtSchoolNum");
  ASSERT_NE(box, nullptr);
  box->setText("399");
  tp->IgnoreNextEnter = 1;
  const std::string before = s->lastFocus();
  QKeyEvent release(QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier);
  QApplication::sendEvent(box, &release);
  EXPECT_EQ(s->lastFocus(), before);
  // It was the Enter the flag waited for.
  EXPECT_EQ(tp->IgnoreNextEnter, 0);
  // Pressed and released in the box, the same key moves on.
  QTest::keyClick(box, Qt::Key_Return);
  EXPECT_EQ(s->lastFocus(), "txtSpeaker(0)");
  s->returnToMenu();
}

TEST_F(ScreenContract, SetupBoxActsOnlyOnAKeyItSawPressed) {
  KalvScreen* s = open("frmSetup1");
  ASSERT_NE(s, nullptr);
  auto* first = s->findChild<QLineEdit*>("txtTName_0");
  auto* second = s->findChild<QLineEdit*>("txtTName_1");
  ASSERT_TRUE(first && second);
  s->activateWindow();
  QApplication::setActiveWindow(s);
  first->setFocus();
  QCoreApplication::processEvents();
  QKeyEvent release(QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier);
  QApplication::sendEvent(first, &release);
  QCoreApplication::processEvents();
  EXPECT_TRUE(first->hasFocus());
  QTest::keyClick(first, Qt::Key_Return);
  QCoreApplication::processEvents();
  EXPECT_TRUE(second->hasFocus());
  s->returnToMenu();
}

}  // namespace
}  // namespace kalv::test
