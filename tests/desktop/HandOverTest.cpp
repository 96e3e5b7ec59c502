// Hand-overs on a real desktop: the window manager activates the main menu
// on its own when a screen hides, which must never unload the screen that
// was just shown.

#include "Desktop.h"

#include "setup/screens/SetupScreen.h"

namespace kalv::test {
namespace {

using HandOver = Desktop;

std::string setupName(int n) { return SetupScreen::screenNameOf(n); }

TEST_F(HandOver, SetupChainFromOneToTwelveAndBack) {
  choose("menu1b");
  ASSERT_TRUE(settled(setupName(1))) << activeName();
  // Forward by mouse, every second step from the keyboard.
  for (int n = 1; n < 12; ++n) {
    if (n % 2) click(activeScreen(), "Next Setup");
    else press(activeScreen(), "Next Setup");
    ASSERT_TRUE(settled(setupName(n + 1))) << "after Next Setup on " << n << ": " << activeName();
    EXPECT_EQ(screens->find(setupName(n)), nullptr);
  }
  for (int n = 12; n > 1; --n) {
    if (n % 2) press(activeScreen(), "Previous Setup");
    else click(activeScreen(), "Previous Setup");
    ASSERT_TRUE(settled(setupName(n - 1))) << "after Previous Setup on " << n << ": " << activeName();
  }
  click(activeScreen(), "Main Menu");
  EXPECT_TRUE(settled("frmMainMenu")) << activeName();
  EXPECT_EQ(tp->ScreenOpen, 0);
}

TEST_F(HandOver, HelpAndReturnFromASetupScreen) {
  choose("menu1c");  // 2. Division Information
  ASSERT_TRUE(settled(setupName(2))) << activeName();
  click(activeScreen(), "HELP");
  ASSERT_TRUE(settled("frmHelp")) << activeName();
  click(activeScreen(), "Return to the KALV Program");
  ASSERT_TRUE(settled(setupName(2))) << activeName();
  click(activeScreen(), "Main Menu");
  EXPECT_TRUE(settled("frmMainMenu")) << activeName();
}

TEST_F(HandOver, HelpAndReturnFromAnEntryScreen) {
  choose("menu3c");  // Enter Judges
  ASSERT_TRUE(settled("frm3JudgeEntry")) << activeName();
  click(activeScreen(), "HELP");
  ASSERT_TRUE(settled("frmHelp")) << activeName();
  press(activeScreen(), "Return to the KALV Program");
  ASSERT_TRUE(settled("frm3JudgeEntry")) << activeName();
  click(activeScreen(), "Main Menu");
  EXPECT_TRUE(settled("frmMainMenu")) << activeName();
}

TEST_F(HandOver, AdditionalFormattingOptionsAndBack) {
  choose("menu1a");
  ASSERT_TRUE(settled("frm1FormatNewFiles")) << activeName();
  click(activeScreen(), "Additional Formatting Options");
  ASSERT_TRUE(settled("frm0FormatSpecial")) << activeName();
  activeScreen()->close();
  EXPECT_TRUE(settled("frmMainMenu")) << activeName();
}

TEST_F(HandOver, MainMenuAfterQuitAndRestart) {
  choose("menu3a");
  ASSERT_TRUE(settled("frm3SchoolEntry")) << activeName();
  click(activeScreen(), "Main Menu");
  ASSERT_TRUE(settled("frmMainMenu")) << activeName();
  EXPECT_THROW(choose("menu0a"), ProgramEnded);
  restart(dialogs);
  EXPECT_TRUE(settled("frmMainMenu")) << activeName();
  // The restarted program works as the first: a screen opens and stays.
  choose("menu1b");
  EXPECT_TRUE(settled(setupName(1))) << activeName();
}

}  // namespace
}  // namespace kalv::test
