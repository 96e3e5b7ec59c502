// Window sizes on a real desktop: each entry screen, opened from the menu,
// keeps the controls that leave it (and its search box) on the screen at
// 1366x768 and at 1280x1024; what does not fit scrolls.

#include "Desktop.h"
#include "ScreenDriver.h"

#include <QLineEdit>
#include <QScrollArea>
#include <iostream>
#include <map>

namespace kalv::test {
namespace {

using Layout = Desktop;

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
    ASSERT_TRUE(shownMaximized(screen)) << c.screen;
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

namespace kalv::test {
namespace {

// Where each box and button of the screen lies in its window.
std::map<std::string, QRect> places(QWidget* screen) {
  std::map<std::string, QRect> m;
  for (QWidget* w : screen->findChildren<QWidget*>())
    if ((qobject_cast<QLineEdit*>(w) || qobject_cast<QAbstractButton*>(w)) && w->isVisible())
      m[w->objectName().toStdString()] = QRect(w->mapTo(screen, QPoint(0, 0)), w->size());
  return m;
}
// Whether every control that was shown before lies where it lay.
::testing::AssertionResult inPlace(const std::map<std::string, QRect>& before, QWidget* screen) {
  const std::map<std::string, QRect> after = places(screen);
  for (const auto& [name, was] : before) {
    auto now = after.find(name);
    if (now != after.end() && now->second != was)
      return ::testing::AssertionFailure()
             << name << " moved from " << was.x() << "," << was.y() << " (" << was.width() << " wide) to "
             << now->second.x() << "," << now->second.y() << " (" << now->second.width() << " wide)";
  }
  return ::testing::AssertionSuccess();
}

// A tournament whose names run to the full width of their fields.
void longNames(Tournament& t) {
  t.TournLines[4] = "Varsity Lincoln-Douglas";
  for (int i = 1; i <= 40; ++i) {
    const std::string n = std::to_string(i);
    t.TeamName[i] = "MONTGOMERY BLAIR HIGH " + n;
    t.TeamCode[i] = "MBH" + n;
    t.TeamDivision[i] = 1;
    t.JudgeName[i] = "Vanderhoeven-Castellano " + n;
    t.RoomName[i] = "Fine Arts Lecture Hall " + n;
  }
  t.MaxTeam = t.MaxJudge = t.MaxRoom = 40;
}

// The single-judge ballot screens keep their boxes where they are as a debate
// with its room and division fills them.
TEST_F(Layout, TheBallotScreenKeepsItsBoxesInPlaceAsADebateShows) {
  Tournament& t = *tp;
  longNames(t);
  t.PrelimJudges = 1;
  t.DivisionCount = 1;
  t.CurrentRound = 1;
  for (int d = 0; d < 20; ++d) {
    const int aff = 2 * d + 1, neg = 2 * d + 2;
    t.Opponent(aff, 1) = static_cast<Int>(neg);
    t.Opponent(neg, 1) = static_cast<Int>(aff);
    t.DebateSide(aff, 1) = 1;
    t.DebateSide(neg, 1) = 2;
    t.BallotJudge(aff, 1, 1) = t.BallotJudge(neg, 1, 1) = static_cast<Int>(d + 1);
    t.DebateRoom(aff, 1) = t.DebateRoom(neg, 1) = static_cast<Int>(d + 1);
  }
  for (const char* tenths : {" ", "1"}) {
    t.TournLines[8].replace(0, 4, std::string(tenths) + "11C");
    const std::string screen = *tenths == '1' ? "frm5BallotEntryBt" : "frm5BallotEntryB";
    menu()->refreshMenuItems();
    choose("menu5a");
    ASSERT_TRUE(settled(screen)) << activeName();
    KalvScreen* s = activeScreen();
    ASSERT_TRUE(shownMaximized(s)) << screen;
    const auto before = places(s);
    auto* search = child<QLineEdit>(s, "txtSearch");
    search->setFocus(Qt::MouseFocusReason);
    QTest::keyClicks(search, "3");
    QTest::keyClick(search, Qt::Key_Return);
    ASSERT_TRUE(waitOnDesktop(
        "the debate of team 3 to show", [&] { return !child<QLineEdit>(s, "txtTeamName_0")->text().isEmpty(); },
        [] { return std::string("no team shows"); }));
    ASSERT_TRUE(layoutSettled(s)) << screen;
    EXPECT_TRUE(inPlace(before, s)) << screen;
    click(s, "Main Menu");
    ASSERT_TRUE(settled("frmMainMenu")) << activeName();
  }
}

// The judge-block screen keeps its boxes where they are as its list of
// blocks and its last-entry line fill.
TEST_F(Layout, TheJudgeBlockScreenKeepsItsBoxesInPlaceAsItsListFills) {
  Tournament& t = *tp;
  longNames(t);
  for (int team = 1; team <= 30; ++team) t.TeamJudgeBlock(team, 1) = 1;
  choose("menu3e1");
  ASSERT_TRUE(settled("frm3EnterJudgeBlocks")) << activeName();
  KalvScreen* s = activeScreen();
  ASSERT_TRUE(shownMaximized(s));
  const auto before = places(s);
  child<QLineEdit>(s, "txtSearchA")->setText("1");
  click(s, "Judge Search");
  child<QLineEdit>(s, "txtSearchB")->setText("33");
  click(s, "Team Block Search");
  click(s, "Store This Block");
  ASSERT_EQ(t.TeamJudgeBlock(33, 1), 1);
  ASSERT_TRUE(layoutSettled(s));
  EXPECT_TRUE(inPlace(before, s));
}

}  // namespace
}  // namespace kalv::test
