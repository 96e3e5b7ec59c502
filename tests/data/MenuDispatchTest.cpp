// The menu bar: which screen each choosing item opens under the settings,
// what items set around the guard, and the screen contract of unloading.

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <set>

#include "Support.h"
#include "data/Codec.h"
#include "data/FileSet.h"
#include "data/MenuDispatch.h"
#include "data/shell/screens/ShellFlow.h"
#include "data/screens/Screen.h"

namespace kalv::test {

namespace {

std::string line8(char tenths, char judges, char format) { return std::string{tenths, judges, '1', format}; }

TEST(MenuDispatch, ChoosingItemsFollowTheSettings) {
  struct Case {
    const char* control;
    std::string line8;
    std::string line10;
    std::string line15;
    int round;
    int division;
    const char* screen;
  } cases[] = {
      {"menu5a", line8('0', '1', 'A'), "", "", 1, 1, "frm5BallotEntryA"},
      {"menu5a", line8('1', '1', 'A'), "        Q", "", 9, 1, "frm5BallotEntryAt"},
      {"menu5a", line8('0', '1', 'P'), "", "", 1, 1, "frm5BallotEntryA3"},
      {"menu5a", line8('1', '1', 'K'), "", "", 1, 1, "frm5BallotEntryA3t"},
      {"menu5a", line8('0', '1', '1'), "        Q", "", 9, 1, "frm5BallotEntryQ"},
      {"menu5a", line8('0', '1', '1'), "        Q", "", 8, 1, "frm5BallotEntryB"},
      {"menu5a", line8('1', '1', '1'), "", "", 3, 1, "frm5BallotEntryBt"},
      {"menu5a", line8('0', '3', '1'), "", "", 3, 1, "frm5BallotEntryA"},
      {"menu5a", line8('1', '2', '1'), "", "", 3, 1, "frm5BallotEntryAt"},
      {"menu5a", line8('0', ' ', '1'), "", "", 3, 1, ""},
      {"menu5f", line8('0', '1', 'K'), "", "2", 1, 1, "frm5Display3"},
      {"menu5f", line8('0', '1', '3'), "", "2", 1, 1, "frm5Display2"},
      {"menu5f", line8('0', '1', '5'), "", "", 1, 1, "frm5Display3"},
      {"menu5f", line8('0', '1', 'N'), "", "", 1, 1, "frm5Display3"},
      {"menu5f", line8('0', '1', '1'), "", "1", 1, 1, "frm5Display"},
      {"menu5f", line8('0', '1', '1'), "", "2", 1, 1, "frm5Display1"},
      {"menu5f", line8('0', '1', '1'), "", "123", 1, 3, "frm5Display9"},
      {"menu5f", line8('0', '1', '1'), "", "3", 1, 2, "frm5Display"},  // blank for division 2
      {"menu3f", line8('0', '1', '1'), "", "03", 1, 2, "frm3EnterPref9"},
      {"menu3f", line8('0', '1', '1'), "", "03", 1, 1, "frm3EnterPrefSheets"},
      {"menu4a", line8('0', '1', 'P'), "", "", 1, 1, "frm4Change3"},
      {"menu4a", line8('0', '1', 'k'), "", "", 1, 1, "frm4Change"},  // letters compare exactly
      {"menu5d", line8('0', '1', 'A'), "", "", 1, 1, "frm5AutoSchedAPDA"},
      {"menu5d", line8('0', '1', 'H'), "", "", 1, 1, "frmHS5AutoScheduleHS"},
      {"menu5d", line8('0', '1', '1'), "", "", 1, 1, "frm5AutoSchedule"},
      {"menu6b", line8('0', '1', '8'), "", "", 1, 1, "frm6Teams4InOrder"},
      {"menu6b", line8('0', '1', '1'), "", "", 1, 1, "frm6TeamOrder"},
      {"menu1a", "", "", "", 1, 1, "frm1FormatNewFiles"},
      {"menu0Back2", "", "", "", 1, 1, "frm0Restore"},
  };
  for (const auto& c : cases) {
    auto t = makeTournament();
    t->TournLines[8] = c.line8;
    t->TournLines[10] = c.line10;
    t->TournLines[15] = c.line15;
    t->CurrentRound = static_cast<Int>(c.round);
    t->CurrentDivision = static_cast<Int>(c.division);
    t->PrelimJudges = ValInt(Field(c.line8, 2, 1));
    EXPECT_EQ(ScreenForMenuItem(*t, c.control), c.screen) << c.control << " " << c.line8;
  }
}

TEST(MenuDispatch, EveryItemHasAPlaceAndAScreen) {
  std::set<std::string> controls;
  for (const MenuEntry& e : MainMenuEntries()) {
    EXPECT_TRUE(controls.insert(e.control).second) << "twice: " << e.control;
    if (e.kind == MenuKind::Item && std::string(e.control) != "menu0a" && std::string(e.control) != "menu5a") {
      auto t = makeTournament();
      EXPECT_FALSE(ScreenForMenuItem(*t, e.control).empty()) << e.control;
    }
  }
  int menus = 0;
  for (const MenuEntry& e : MainMenuEntries()) menus += e.kind == MenuKind::Menu;
  EXPECT_EQ(menus, 8);
  EXPECT_FALSE(MenuItemGuarded("menu0Back1"));
  EXPECT_TRUE(MenuItemGuarded("menu3a"));
}

struct DispatchFixture : ::testing::Test {
  std::unique_ptr<Tournament> t = makeTournament();
  StrictDialogs dialogs;  // a dialog a case did not script fails it
  Session session{*t, dialogs};
};

TEST_F(DispatchFixture, SettingsBeforeAndAfterTheGuard) {
  dialogs.messagesAllowed = 3;
  // A refused ratings item still sets the mode; a refused room item does not touch PlacementMode.
  t->ScreenOpen = 1;
  SelectMenuItem(session, "menuetr");
  EXPECT_EQ(t->ModeCode, 2);
  t->ScreenOpen = 1;
  t->PlacementMode = 55;
  SelectMenuItem(session, "menu5Rooms");
  EXPECT_EQ(t->PlacementMode, 55);
  t->ScreenOpen = 1;
  SelectMenuItem(session, "menu5b");
  EXPECT_EQ(t->PlacementMode, 0);

  // Display Schedule: division 0 becomes 1; the row order follows the round.
  for (auto [round, index] : {std::pair{1, 0}, {2, 0}, {3, 1}, {9, 1}}) {
    t->ScreenOpen = 0;
    t->CurrentDivision = 0;
    t->CurrentRound = static_cast<Int>(round);
    t->TournLines[15] = "2";
    SelectMenuItem(session, "menu5f");
    EXPECT_EQ(t->CurrentDivision, 1);
    EXPECT_EQ(t->ScratchTexts[2], "2");
    EXPECT_EQ(t->SelectedIndex, index) << round;
    EXPECT_EQ(t->ScreenFlag, 1);
    EXPECT_EQ(t->RebuildFlag, 1);
  }
  // The backup items neither test nor set the guard.
  t->ScreenOpen = 1;
  SelectMenuItem(session, "menu0Back1");
  EXPECT_EQ(t->ScreenOpen, 1);
}

TEST_F(DispatchFixture, BallotsWithoutJudgesPerDebateOpenNothing) {
  dialogs.messagesAllowed = 1;
  t->TournLines[8] = line8('0', ' ', '1');
  SelectMenuItem(session, "menu5a");
  EXPECT_EQ(t->ScreenOpen, 0);
  EXPECT_EQ(dialogs.messages.size(), 1u);
}

// What the test screens did; kept outside them, as Qt deletes a screen
// once it has unloaded.
struct ScreenCounts {
  int saves = 0;
  int activations = 0;
};
ScreenCounts& counts() {
  static ScreenCounts c;
  return c;
}

// A screen that unloads when another screen of the program becomes active.
class TestScreen : public KalvScreen {
 public:
  explicit TestScreen(Session& s) : KalvScreen(s, "TestScreen", "Test") {}
  void saveOnUnload() override { ++counts().saves; }
  void onActivated() override { ++counts().activations; }
};

TEST_F(DispatchFixture, ScreensUnloadOnlyForAnotherScreenOfTheProgram) {
  TempFolder dir;
  FormatAllFiles(*t, dir.path());
  ScreenManager::registerScreen("TestScreen", [](Session& s) -> KalvScreen* { return new TestScreen(s); });
  counts() = {};
  ScreenManager screens(session);
  screens.showMainMenu();
  QApplication::setActiveWindow(screens.mainMenu());
  QApplication::processEvents();
  t->ScreenOpen = 1;
  auto* screen = static_cast<TestScreen*>(screens.show("TestScreen"));
  ASSERT_NE(screen, nullptr);
  QApplication::setActiveWindow(screen);
  QApplication::processEvents();
  EXPECT_EQ(screens.find("TestScreen"), screen);

  // Its own dialog becoming active changes nothing.
  auto& own = *new QDialog(screen);  // a message box or file dialog of the screen
  own.show();
  QApplication::setActiveWindow(&own);
  QApplication::processEvents();
  EXPECT_EQ(screens.find("TestScreen"), screen);
  EXPECT_EQ(t->ScreenOpen, 1);
  own.hide();
  // Coming back from its own dialog is no new activation of the screen.
  QApplication::setActiveWindow(screen);
  QApplication::processEvents();
  EXPECT_EQ(counts().activations, 1);

  // The main menu becoming active unloads it, saving first.
  QApplication::setActiveWindow(screens.mainMenu());
  QApplication::processEvents();
  EXPECT_EQ(screens.find("TestScreen"), nullptr);
  EXPECT_EQ(t->ScreenOpen, 0);
  EXPECT_EQ(counts().saves, 1);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TEST_F(DispatchFixture, ReturnAndHandOverClearTheGuard) {
  TempFolder dir;
  FormatAllFiles(*t, dir.path());
  ScreenManager::registerScreen("TestScreen", [](Session& s) -> KalvScreen* { return new TestScreen(s); });
  ScreenManager screens(session);
  t->ScreenOpen = 1;
  auto* screen = static_cast<TestScreen*>(screens.show("TestScreen"));
  screen->handOver("frmNotBuiltYet");  // a screen not built yet: back to the menu
  EXPECT_EQ(t->ScreenOpen, 0);
  EXPECT_NE(screens.mainMenu(), nullptr);
  EXPECT_EQ(screens.find("TestScreen"), nullptr);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace
}  // namespace kalv::test
