#pragma once
// The screens on a real X desktop with a window manager (see README.md):
// a formatted data folder started up as the program starts, the main menu
// shown, and helpers that act as the operator does and wait for the window
// manager. Without an X display every test skips.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QGuiApplication>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTest>

#include <memory>
#include <string>

#include "Support.h"
#include "data/FileSet.h"
#include "data/Screen.h"
#include "data/shell/StartUp.h"
#include "data/shell/frmMainMenu.h"

namespace kalv::test {

// How long the window manager may take to activate a window.
inline constexpr int kActivationTimeoutMs = 5000;
// How long a screen must stay active to count as settled: long enough for
// the window manager's own activations after a window hid or closed.
inline constexpr int kSettleMs = 200;

inline KalvScreen* activeScreen() { return qobject_cast<KalvScreen*>(QApplication::activeWindow()); }
inline std::string activeName() {
  KalvScreen* s = activeScreen();
  return s ? s->screenName() : std::string("(none)");
}

// Whether the control shows whole inside its window, the window's size and
// the desktop: not scrolled away, not below the edge.
inline ::testing::AssertionResult shownWhole(QWidget* w, const QSize& desktop) {
  if (!w) return ::testing::AssertionFailure() << "missing control";
  const std::string name = w->objectName().toStdString();
  if (!w->isVisible()) return ::testing::AssertionFailure() << name << " hidden";
  if (w->visibleRegion().boundingRect().size() != w->size())
    return ::testing::AssertionFailure() << name << " not whole in view";
  QWidget* window = w->window();
  const QRect inWindow(w->mapTo(window, QPoint(0, 0)), w->size());
  if (!window->rect().contains(inWindow)) return ::testing::AssertionFailure() << name << " outside its window";
  const QRect onDesktop(w->mapToGlobal(QPoint(0, 0)), w->size());
  if (!QRect(QPoint(0, 0), desktop).contains(onDesktop))
    return ::testing::AssertionFailure() << name << " at " << onDesktop.y() << "+" << onDesktop.height()
                                         << " beyond the desktop";
  return ::testing::AssertionSuccess();
}

struct Desktop : ::testing::Test {
  TempFolder folder;
  std::unique_ptr<Tournament> tp = makeTournament();
  ScriptedDialogs dialogs;
  std::unique_ptr<Session> session;
  std::unique_ptr<ScreenManager> screens;

  void SetUp() override {
    if (QGuiApplication::platformName() != "xcb")
      GTEST_SKIP() << "the desktop tests need an X display (DISPLAY) and run with QT_QPA_PLATFORM=xcb; "
                      "see tests/desktop/README.md";
    FormatAllFiles(*tp, folder.path());
    start(service());
  }
  // The dialog service the program starts with: scripted answers unless a
  // test shows real message boxes.
  virtual DialogService& service() { return dialogs; }
  void TearDown() override { stop(); }

  // Starts the program on the data folder as main() does: the start-up
  // load, then the main menu.
  void start(DialogService& d) {
    session = std::make_unique<Session>(Session{*tp, d});
    screens = std::make_unique<ScreenManager>(*session);
    RunStartUp(*session, folder.path());
    ASSERT_TRUE(settled("frmMainMenu"));
  }
  void stop() {
    if (screens) {
      delete screens->mainMenu();
      screens.reset();
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
  }
  // A new start in the same folder: a fresh tournament object, as a new run
  // of the program has.
  void restart(DialogService& d) {
    stop();
    tp = makeTournament();
    start(d);
  }

  frmMainMenu* menu() const { return static_cast<frmMainMenu*>(screens->mainMenu()); }

  // Waits until the named screen is the active window and stays so while the
  // window manager settles; true when it did.
  static bool settled(const std::string& name) {
    if (!QTest::qWaitFor([&] { return activeName() == name; }, kActivationTimeoutMs)) return false;
    QPointer<KalvScreen> shown = activeScreen();
    QTest::qWait(kSettleMs);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return !shown.isNull() && activeScreen() == shown && shown->isVisible();
  }

  // Chooses a menu item as the operator does.
  void choose(const std::string& control) {
    QAction* a = menu()->action(control);
    ASSERT_NE(a, nullptr) << control;
    a->trigger();
  }
  // The screen's push button with that caption.
  static QPushButton* button(QWidget* screen, const QString& caption) {
    for (QPushButton* b : screen->findChildren<QPushButton*>())
      if (b->text() == caption) return b;
    ADD_FAILURE() << "no button " << caption.toStdString() << " on " << screen->objectName().toStdString();
    return nullptr;
  }
  // Clicks a button with the mouse.
  static void click(QWidget* screen, const QString& caption) {
    if (QPushButton* b = button(screen, caption)) QTest::mouseClick(b, Qt::LeftButton);
  }
  // Presses a button from the keyboard: the focus on it, then Space.
  static void press(QWidget* screen, const QString& caption) {
    if (QPushButton* b = button(screen, caption)) {
      b->setFocus(Qt::TabFocusReason);
      QTest::keyClick(b, Qt::Key_Space);
    }
  }
  // The operator brings another window of the program to the front.
  static void activate(QWidget* w) {
    w->raise();
    w->activateWindow();
  }
};

}  // namespace kalv::test
