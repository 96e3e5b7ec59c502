// Window sizes on a real desktop: each entry screen, opened from the menu,
// keeps the controls that leave it (and its search box) on the screen at
// 1366x768 and at 1280x1024; what does not fit scrolls.

#include "Desktop.h"

#include <QLineEdit>
#include <QScrollArea>
#include <iostream>

namespace kalv::test {
namespace {

using Layout = Desktop;

// Gives the window the room a maximized window has on a desktop of that
// size (the title bar taken off), placed at the desktop's corner.
bool sizeAsOn(QWidget* window, const QSize& desktop) {
  window->showNormal();
  QTest::qWaitFor([&] { return !window->isMaximized(); }, kActivationTimeoutMs);
  const int titleBar = window->frameGeometry().height() - window->geometry().height();
  const int border = window->frameGeometry().width() - window->geometry().width();
  const QSize inner(desktop.width() - border, desktop.height() - titleBar);
  window->move(0, 0);
  window->resize(inner);
  bool sized = QTest::qWaitFor([&] { return window->size() == inner; }, kActivationTimeoutMs);
  QTest::qWait(100);  // the layouts follow the new size
  return sized;
}

TEST_F(Layout, EntryScreensKeepTheirLeaveButtonsOnTheDesktop) {
  const QSize available = QGuiApplication::primaryScreen()->size();
  struct Case {
    const char* item;
    const char* screen;
    std::vector<const char*> controls;
  };
  const Case cases[] = {
      {"menu3a", "frm3SchoolEntry", {"txtSearch", "cmdSAVE", "cmdDelete", "cmdHelp", "cmdMainMenu"}},
      {"menu3b", "frm3TeamEntry", {"txtSearch", "cmdSAVE", "cmdDelete", "cmdHelp", "cmdMainMenu"}},
      {"menu3c", "frm3JudgeEntry", {"txtSearch", "cmdSAVE", "cmdDelete", "cmdHelp", "cmdMainMenu"}},
      {"menu3d", "frm3RoomEntry", {"txtSearch", "cmdSAVE", "cmdDelete", "cmdHelp", "cmdMainMenu"}},
      {"menuTab", "frm3TabularEntry", {"txtSearch", "cmdSAVE", "cmdDelete", "cmdMainMenu"}},
  };
  for (const Case& c : cases) {
    choose(c.item);
    ASSERT_TRUE(settled(c.screen)) << activeName();
    KalvScreen* screen = activeScreen();
    // Maximized on this desktop, then as on each of the two desktops.
    for (const QSize& desktop : {available, QSize(1366, 768), QSize(1280, 1024)}) {
      if (desktop.width() > available.width() || desktop.height() > available.height()) {
        // scripts/with-desktop.sh starts an X screen with room for both.
        std::cerr << "not checked at " << desktop.width() << "x" << desktop.height() << ": the X screen is "
                  << available.width() << "x" << available.height() << "\n";
        continue;
      }
      if (desktop != available) ASSERT_TRUE(sizeAsOn(screen, desktop)) << c.screen;
      for (const char* control : c.controls)
        EXPECT_TRUE(shownWhole(screen->findChild<QWidget*>(control), desktop))
            << c.screen << " at " << desktop.width() << "x" << desktop.height();
    }
    click(screen, "Main Menu");
    ASSERT_TRUE(settled("frmMainMenu")) << activeName();
  }
}

}  // namespace
}  // namespace kalv::test
