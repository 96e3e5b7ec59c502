// The twelve setup screens on a formatted data folder: the chain, saving on
// every way out, the field checks and Enter, and what a reload finds.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "ScreenDriver.h"
#include "Support.h"
#include "data/Codec.h"
#include "data/FileSet.h"
#include "data/Loader.h"
#include "data/RecordFile.h"
#include "setup/screens/SetupScreens.h"

namespace kalv::test {
namespace {

// The order of the members matters: the session refers to the tournament and the dialogs, and the
// manager refers to the session. They are built from top to bottom and destroyed in reverse, so
// nothing outlives what it points to.
struct SetupScreensTest : ::testing::Test {
  TempFolder folder;
  std::unique_ptr<Tournament> t = makeTournament();
  StrictDialogs dialogs;  // a dialog a case did not script fails it
  Session session{*t, dialogs};
  std::unique_ptr<ScreenManager> screens = std::make_unique<ScreenManager>(session);

  void SetUp() override { FormatAllFiles(*t, folder.path()); }
  // Takes the windows down while the tournament and the dialogs still exist, since a closing
  // screen saves into them. The last settle() carries out deletions that were merely queued.
  void TearDown() override {
    delete screens->mainMenu();
    screens.reset();
    settle();
  }
  // Qt puts off deleteLater() until an event loop runs, and the tests run none. Without this call
  // a closed screen would still be found by name.
  static void settle() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

  // Opens a setup screen as its menu item does.
  KalvScreen* open(int n) {
    // Goes through the guard as the menu does. A null result is reported but does not stop the
    // test, so callers that go on to use the screen depend on it having opened.
    KalvScreen* s = screens->showGuarded(SetupScreen::screenNameOf(n));
    EXPECT_NE(s, nullptr);
    return s;
  }
  KalvScreen* find(int n) { return screens->find(SetupScreen::screenNameOf(n)); }
  // Leaves screen n by a chain button and returns the screen it handed to.
  KalvScreen* press(int n, const QString& button, int expected) {
    // Used for every way out by button: the screen must be gone and the guard cleared before the
    // next one is looked up. Pass 0 as expected when no setup screen should follow; the result is
    // then null.
    KalvScreen* s = find(n);
    click(s, button);
    settle();
    EXPECT_EQ(find(n), nullptr);
    EXPECT_EQ(t->ScreenOpen, 0);
    return expected ? find(expected) : nullptr;
  }
  std::string fileLine(int n) { return RecordFile(t->dataPath("TOURN.DAT"), 40).read(n); }
  // A click on the button's indicator (its middle may lie beyond its caption).
  static void mouseChoose(QAbstractButton* b) { QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(6, b->height() / 2)); }
  // Qt gives keyboard focus only within the active window. Tests that check hasFocus(), or rely on
  // a box being left, must call this first.
  static void activate(QWidget* w) {
    w->activateWindow();
    QApplication::setActiveWindow(w);
    QCoreApplication::processEvents();
  }
  // Stores one line in memory and in the file. Call it before open(), because a screen reads its
  // lines when it opens.
  void storeLine(int n, const std::string& text) { StoreSettingLines(*t, {{n, text}}); }
};

// ------------------------------------------------------------------ chain

TEST_F(SetupScreensTest, WalkingTheChainStoresEverySettingThatAReloadFinds) {
  // Each screen changes a few settings away from their defaults, and the table at the end lists
  // the whole lines that must result. An edit to a step here needs the matching row there.
  KalvScreen* s = open(1);
  setText(s, "txtTName_0", "Spring Classic");
  setText(s, "txtTName_1", "Lincoln");
  setText(s, "txtTName_2", "March 3-5");
  setText(s, "txtDName_0", "Open Policy");
  setText(s, "txtDName_1", "Novice LD");
  click(s, "radDiv_1");
  click(s, "radJud_1");
  click(s, "radLaser_1");
  click(s, "radFormat_4");
  s = press(1, "cmdNext", 2);
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(t->DivisionCount, 2);
  EXPECT_EQ(t->PrelimJudges, 2);

  EXPECT_EQ(child<QLineEdit>(s, "txtDiv2")->text(), "Novice LD");
  // Division 2 becomes " Y    1122": names combined, one person, rank choice 1, maximum code 2 and
  // not flighted. Division 1 becomes "      2031" from the third maximum and its flighted button.
  click(s, "radD2Per_0");
  click(s, "radD1Flt_12");  // combine names, division 2
  click(s, "radD2Rank_1");
  click(s, "radD1Max_2");
  click(s, "radD1Flt_0");  // division 1 flighted
  s = press(2, "cmdNext", 3);
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(t->DivisionSettings(2, 3), 1);
  EXPECT_EQ(t->CombineSpeakerNames[2], 1);

  setText(s, "txtD1Rd_8", "Q");
  setText(s, "txtD2Rd_2", "H");
  setText(s, "txtDelay", "7");
  s = press(3, "cmdNext", 4);
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(t->MatchDisplayDelay, 7);

  click(s, "radPull_0");
  s = press(4, "cmdNext", 5);
  ASSERT_NE(s, nullptr);

  setText(s, "txtTeam_1", "B");
  setText(s, "txtSpeaker_2", "W");
  s = press(5, "cmdNext", 6);
  ASSERT_NE(s, nullptr);

  setText(s, "txtDiv_0", "O");
  setText(s, "txtDiv_1", "S");
  child<QCheckBox>(s, "radElimSim")->setChecked(true);
  s = press(6, "cmdNext", 7);
  ASSERT_NE(s, nullptr);

  EXPECT_EQ(child<QLineEdit>(s, "txtD1B1_0")->text(), "O");  // from the first elimination round
  // Division 2 starts from S, so its blocks were shown as S, F. The second becomes S as well, a
  // repeat that the order check allows, and is stored as "SS    ".
  setText(s, "txtD2B1_1", "S");
  s = press(7, "Command3", 8);
  ASSERT_NE(s, nullptr);

  setText(s, "txtRegion_0", "North");
  setText(s, "txtRegion_8", "  South");
  s = press(8, "cmdNext", 9);
  ASSERT_NE(s, nullptr);

  click(s, "radD2_3");
  s = press(9, "cmdNext", 10);
  ASSERT_NE(s, nullptr);

  setText(s, "txtFee_0", "25");
  setText(s, "txtFee_2", "100");
  s = press(10, "cmdNext", 11);
  ASSERT_NE(s, nullptr);

  setText(s, "txtD2S_7", "10");
  setText(s, "txtD1S_0", "0");
  s = press(11, "cmdNext", 12);
  ASSERT_NE(s, nullptr);

  click(s, "radMethod_1");
  click(s, "radWho_1");
  click(s, "radPartial_1");
  press(12, "cmdMainMenu", 0);
  for (int n = 1; n <= 12; ++n) EXPECT_EQ(find(n), nullptr) << n;

  const std::pair<int, std::string> expected[] = {
      {1, "Spring Classic"},
      {4, "Open Policy"},
      {8, "1225"},
      {9, "      2031 Y    1122      2022      2022"},
      {10, "PPLLHLLLQ PPHLHLLLN PPLLHLLLN PPLLHLLLN "},
      {11, "0"},
      {12, "WBPRDOJXHPWROJYX"},
      {13, "OSQQY"},
      {14, "OQSF  SS    QSF   QSF   "},
      {15, "0300"},
      {16, " 25   100"},
      {17, "111"},
      {21, "North"},
      {29, "  South"},
      {31, "  0"},
      {32, Spaces(21) + " 10"},
      {35, " 7"},
  };
  // Compares whole lines of forty columns, so anything left over behind the settings would show up
  // too.
  for (const auto& [n, text] : expected) {
    SCOPED_TRACE(n);
    EXPECT_EQ(t->TournLines[n], Left(text, 40));
  }

  auto again = makeTournament();
  SetAppFolder(*again, folder.path());
  ASSERT_EQ(LoadDataFiles(*again).outcome, LoadOutcome::Loaded);
  // Takes in the lines the walk did not touch as well, so a save that spilled into another line
  // would be caught. The decoded values are compared separately below, since memory and loader
  // work them out on different paths.
  for (int n = 1; n <= 40; ++n) EXPECT_EQ(again->TournLines[n], t->TournLines[n]) << n;
  EXPECT_EQ(again->DivisionCount, t->DivisionCount);
  EXPECT_EQ(again->PrelimJudges, t->PrelimJudges);
  EXPECT_EQ(again->MatchDisplayDelay, t->MatchDisplayDelay);
  EXPECT_EQ(again->FlipCoin, t->FlipCoin);
  EXPECT_EQ(again->CombineSpeakerNames, t->CombineSpeakerNames);
  for (int d = 1; d <= 4; ++d)
    for (int item = 3; item <= 6; ++item)
      EXPECT_EQ(again->DivisionSettings(d, item), t->DivisionSettings(d, item)) << d << "/" << item;
}

TEST_F(SetupScreensTest, PreviousWalksBackAndEachScreenHasItsButtons) {
  open(12);
  // Nothing but the first screen is opened directly. Each later one is there because "Previous"
  // led to it, so a broken link shows up as a missing screen in the next round.
  for (int n = 12; n >= 1; --n) {
    KalvScreen* s = find(n);
    ASSERT_NE(s, nullptr) << n;
    EXPECT_EQ(s->windowTitle().toStdString(), kSetupCaptions[n]);
    // Screen 7 names its three chain buttons differently; the other tests allow for this too.
    const QString prev = n == 7 ? "Command1" : "cmdLast", next = n == 7 ? "Command3" : "cmdNext";
    const QString menu = n == 7 ? "Command2" : "cmdMainMenu";
    EXPECT_EQ(s->findChild<QPushButton*>(prev) != nullptr, n > 1) << n;
    EXPECT_EQ(s->findChild<QPushButton*>(next) != nullptr, n < 12) << n;
    EXPECT_NE(s->findChild<QPushButton*>(menu), nullptr) << n;
    EXPECT_EQ(s->findChild<QPushButton*>("cmdHelp") != nullptr, n >= 2 && n <= 10) << n;
    if (n > 1) press(n, prev, n - 1);
  }
}

TEST_F(SetupScreensTest, HelpSavesTheScreenAndReturnsToItsSavedValues) {
  for (int n = 2; n <= 10; ++n) {
    open(n);
    press(n, "cmdHelp", 0);
    // The code tells the help screen who called it: 8 for screen 2 up to 16 for screen 10.
    EXPECT_EQ(t->CallerCode, n + 6);
    ASSERT_NE(screens->find("frmHelp"), nullptr);
    screens->find("frmHelp")->close();
    settle();
  }
  KalvScreen* s = open(5);
  setText(s, "txtTeam_1", "b");
  press(5, "cmdHelp", 0);
  EXPECT_EQ(t->TournLines[12], Left("WBPRDOJXHPDROJYX", 40));
  EXPECT_EQ(fileLine(12), t->TournLines[12]);
  KalvScreen* help = screens->find("frmHelp");
  ASSERT_NE(help, nullptr);
  // This button, unlike closing the window as above, leads back to the calling screen. That screen
  // is a new object, so the pointer held before must be looked up again.
  click(help, "Command1");
  settle();
  s = find(5);
  ASSERT_NE(s, nullptr);
  // The box was left as "b". The capital shows that the new screen was filled from the stored line
  // and not from the old box.
  EXPECT_EQ(child<QLineEdit>(s, "txtTeam_1")->text(), "B");
  EXPECT_EQ(child<QLineEdit>(s, "txtTeamExplain_1")->text(), "Ballots");
}

TEST_F(SetupScreensTest, EveryWayOutSavesAndClearsTheGuard) {
  // Main Menu
  KalvScreen* s = open(8);
  setText(s, "txtRegion_2", "East");
  press(8, "cmdMainMenu", 0);
  EXPECT_EQ(fileLine(23), Left("East", 40));
  // Closing the window
  s = open(9);
  click(s, "radD1_2");
  // Closing the window skips the chain buttons, so the save must hang on the closing itself. The
  // third button of division 1 gives "2000".
  s->close();
  settle();
  EXPECT_EQ(find(9), nullptr);
  EXPECT_EQ(t->ScreenOpen, 0);
  EXPECT_EQ(fileLine(15), Left("2000", 40));
  // Another screen of the program becoming active
  s = open(3);
  setText(s, "txtDelay", "12");
  // Stands in for another screen of the program taking over. The setup screen has to save and
  // close by itself, and free the guard so that another can open.
  screens->screenActivated(nullptr);
  settle();
  EXPECT_EQ(find(3), nullptr);
  EXPECT_EQ(t->ScreenOpen, 0);
  EXPECT_EQ(t->MatchDisplayDelay, 12);
  EXPECT_EQ(fileLine(35), Left(" 12", 40));
  // Leaving untouched still rewrites the lines whole and normalised.
  storeLine(11, "2");
  open(4);
  press(4, "cmdMainMenu", 0);
  EXPECT_EQ(fileLine(11), Left("1", 40));
}

// A tournament in use: every line the screens write holds values other than
// its defaults, in the form the screens write them, and the fees hold an
// amount in tenths and one written with an exponent, as typed.
SettingLines LivedInLines(char format) {
  // The count must fit what screen 1 writes for the format; a 2 under 'N' would be changed to 3 by
  // the save and break the comparison.
  const std::string judges = format == 'N' ? "3" : "2";  // the district format always stores three
  SettingLines l = {
      {1, "Spring Classic"},
      {2, "Lincoln"},
      {3, "March 3-5"},
      {4, "Open Policy"},
      {5, "Novice LD"},
      {6, "Public Forum"},
      {7, "Varsity Parli"},
      {8, "1" + judges + "4" + std::string(1, format)},
      {9, "Y     2031 Y    1122      3012 Y    2141"},
      {10, "PPLLLLLNQ PHLLNNNNN PPPLLLNNN PLLHHLLLN "},
      {11, "0"},
      {12, "WBPRDOJXHPWROJYX"},
      {13, "OSQDY"},
      {14, "OQSF  SS    QSF   DOQSF "},
      {15, "0123"},
      {16, "2.5100 30 40 50"},
      {17, "211"},
      {21, "North"},
      {29, "South"},
      {31, "     5 10 15 20 25 30 35 40 45 50"},
      {32, "1e3"},
      {33, Spaces(30) + " 99"},
      {34, " -5"},
      {35, " 7"},
  };
  // Asian Parliamentary debate keeps division 1 at its own options, which
  // screen 2 does not let the operator change.
  if (format == 'K') l[8].text = "      3142" + l[8].text.substr(10);
  return l;
}

TEST_F(SetupScreensTest, OpeningAndLeavingAScreenChangesNothingStored) {
  for (const FormatChoice& f : kFormatChoices) {
    for (int n = 1; n <= 12; ++n) {
      SCOPED_TRACE(std::string("format ") + f.code + ", screen " + std::to_string(n));
      // Everything is stored again for each pair of format and screen, so a difference left by one
      // round cannot hide in, or be blamed on, the next.
      StoreSettingLines(*t, LivedInLines(f.code));
      // Sized 41 so that the index is the line number; entry 0 stays unused.
      std::array<std::string, 41> before{};
      for (int line = 1; line <= 40; ++line) before[line] = fileLine(line);
      open(n);
      press(n, n == 7 ? "Command2" : "cmdMainMenu", 0);
      for (int line = 1; line <= 40; ++line) {
        // All forty lines are checked, not just those of the open screen, and the file and the
        // memory copy are checked apart because a save has to reach both.
        EXPECT_EQ(fileLine(line), before[line]) << "line " << line;
        EXPECT_EQ(t->TournLines[line], before[line]) << "line " << line;
      }
    }
  }
}

TEST_F(SetupScreensTest, ApdaPlanIsTheDefaultOfANewTournamentAndAStoredPlanStays) {
  storeLine(8, "011A");
  KalvScreen* s = open(3);
  EXPECT_EQ(text(s, "txtD1Rd_0").toStdString(), "P");
  EXPECT_EQ(text(s, "txtD1Rd_1").toStdString(), "L");
  EXPECT_EQ(text(s, "txtD1Rd_5").toStdString(), "N");
  EXPECT_EQ(text(s, "txtD2Rd_4").toStdString(), "H");  // the other divisions keep the usual default
  // Round 6 becomes L, a plan that differs from both defaults. If a later opening fell back to
  // either of them, the checks below would notice.
  setText(s, "txtD1Rd_5", "L");
  press(3, "cmdMainMenu", 0);
  EXPECT_EQ(Field(fileLine(10), 1, 10), "PLLLLLNNN ");
  // Opened again, and walked into from screen 2: the sixth round stays.
  s = open(3);
  EXPECT_EQ(text(s, "txtD1Rd_5").toStdString(), "L");
  press(3, "cmdMainMenu", 0);
  open(2);
  s = press(2, "cmdNext", 3);
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(text(s, "txtD1Rd_5").toStdString(), "L");
  // Going on and back saves and reads the plan several more times, so a default that crept in on
  // any of these passes would reach the stored line.
  press(3, "cmdNext", 4);
  press(4, "cmdLast", 3);
  press(3, "cmdMainMenu", 0);
  EXPECT_EQ(Field(fileLine(10), 1, 10), "PLLLLLNNN ");
  EXPECT_EQ(Field(t->TournLines[10], 1, 10), "PLLLLLNNN ");
}

// ------------------------------------------------------------ field checks

TEST_F(SetupScreensTest, RefusedRoundLetterKeepsTheOldValueAndTheScreen) {
  // The number of messages this test expects in all; a further one would fail it.
  dialogs.messagesAllowed = 2;
  storeLine(8, "0121");
  KalvScreen* s = open(3);
  activate(s);
  auto* box = child<QLineEdit>(s, "txtD2Rd_2");
  box->setFocus();
  ASSERT_TRUE(box->hasFocus());
  // Taking the focus selects the letter, so a single key replaces it instead of making two
  // letters.
  EXPECT_EQ(box->selectedText(), "L");
  // One typed character is enough to run the check. The refusal puts the old letter back and keeps
  // the focus, and it sets the flag that makes the box pass over the next Enter.
  QTest::keyClick(box, 'z');
  ASSERT_EQ(dialogs.messages.size(), 1u);
  EXPECT_EQ(dialogs.messages[0].text, kRoundLetterRefusal);
  EXPECT_EQ(dialogs.messages[0].icon, Icon::Critical);
  EXPECT_EQ(box->text(), "L");
  EXPECT_TRUE(box->hasFocus());
  EXPECT_EQ(t->IgnoreNextEnter, 1);
  EXPECT_EQ(find(3), s);
  // The Enter that closed the message only clears the flag.
  QTest::keyClick(box, Qt::Key_Return);
  EXPECT_EQ(t->IgnoreNextEnter, 0);
  EXPECT_TRUE(box->hasFocus());
  // With the flag cleared, this Enter moves on normally, from round 3 to round 4 of the same
  // division.
  QTest::keyClick(box, Qt::Key_Return);
  EXPECT_TRUE(child<QLineEdit>(s, "txtD2Rd_3")->hasFocus());

  // Capitals, the first-round rule and the quads letter.
  auto* first = child<QLineEdit>(s, "txtD1Rd_0");
  first->setFocus();
  QTest::keyClick(first, 'h');
  EXPECT_EQ(dialogs.lastText(), kFirstRoundPowerRefusal);
  EXPECT_EQ(first->text(), "P");
  auto* ninth = child<QLineEdit>(s, "txtD1Rd_8");
  ninth->setFocus();
  QTest::keyClick(ninth, 'q');
  EXPECT_EQ(ninth->text(), "Q");
  EXPECT_TRUE(child<QLineEdit>(s, "txtD2Rd_0")->hasFocus());  // round 9 goes on to division 2
  EXPECT_EQ(dialogs.messages.size(), 2u);
  // Divisions beyond the count are closed.
  EXPECT_FALSE(child<QLineEdit>(s, "txtD3Rd_0")->isEnabled());
  press(3, "cmdMainMenu", 0);
  // Of all the letters tried, just the Q of round 9 was accepted; the refused ones have left no
  // trace in the stored plan.
  EXPECT_EQ(Field(t->TournLines[10], 1, 10), "PPLLHLLLQ ");
}

TEST_F(SetupScreensTest, TieBreakWarningsKeepTheLetter) {
  dialogs.messagesAllowed = 2;
  KalvScreen* s = open(5);
  activate(s);
  auto* first = child<QLineEdit>(s, "txtTeam_0");
  first->setFocus();
  // A warning differs from a refusal in what follows: the letter stays and is made a capital, its
  // explanation is updated and the focus moves on. The flag for the next Enter is set in both
  // cases.
  QTest::keyClick(first, 'p');
  ASSERT_EQ(dialogs.messages.size(), 1u);
  EXPECT_EQ(dialogs.messages[0].text, kFirstTeamTieBreakWarning);
  EXPECT_EQ(dialogs.messages[0].icon, Icon::Information);
  EXPECT_EQ(first->text(), "P");
  EXPECT_EQ(child<QLineEdit>(s, "txtTeamExplain_0")->text(), "Total Points");
  EXPECT_TRUE(child<QLineEdit>(s, "txtTeam_1")->hasFocus());
  EXPECT_EQ(t->IgnoreNextEnter, 1);

  auto* speaker = child<QLineEdit>(s, "txtSpeaker_3");
  speaker->setFocus();
  QTest::keyClick(speaker, '7');
  speaker->clearFocus();
  EXPECT_EQ(dialogs.lastText(), kTieBreakRefusal);
  // The refused 7 gives way to the R that stood there, so the speaker half of the stored line is
  // still the default.
  EXPECT_EQ(speaker->text(), "R");
  press(5, "cmdNext", 6);
  EXPECT_EQ(Field(t->TournLines[12], 1, 16), "PHPRDOJXHPDROJYX");
}

TEST_F(SetupScreensTest, AsianParliamentaryOpensOnlyTheSecondAndThirdTeamTieBreaks) {
  storeLine(8, "011K");
  KalvScreen* s = open(5);
  activate(s);
  // Under this format the other orders are fixed. The loop counts from 0, so p == 1 and p == 2 are
  // the second and third boxes.
  for (int p = 0; p < 8; ++p) {
    EXPECT_EQ(child<QLineEdit>(s, QStringLiteral("txtTeam_%1").arg(p))->isEnabled(), p == 1 || p == 2) << p;
    EXPECT_FALSE(child<QLineEdit>(s, QStringLiteral("txtSpeaker_%1").arg(p))->isEnabled());
  }
  auto* third = child<QLineEdit>(s, "txtTeam_2");
  third->setFocus();
  QTest::keyClick(third, Qt::Key_Return);
  // The next box in line is closed, so Enter goes back to the second and the two open boxes form a
  // loop.
  EXPECT_TRUE(child<QLineEdit>(s, "txtTeam_1")->hasFocus());
  press(5, "cmdMainMenu", 0);
  EXPECT_EQ(Field(t->TournLines[12], 1, 16), "WPMHOYXXHPDROJYX");
}

TEST_F(SetupScreensTest, TimeBlocksRefuseAnEarlierRoundAndFollowTheDivisionCount) {
  dialogs.messagesAllowed = 1;
  storeLine(8, "0131");
  storeLine(13, "SQQQN");
  KalvScreen* s = open(7);
  activate(s);
  auto* second = child<QLineEdit>(s, "txtD1B1_1");
  EXPECT_EQ(second->text(), "F");
  second->setFocus();
  // Q is an earlier round than the S in block 1, so it is refused and the F comes back.
  QTest::keyClick(second, 'q');
  EXPECT_EQ(dialogs.lastText(), kElimOrderRefusal);
  EXPECT_EQ(second->text(), "F");
  QTest::keyClick(second, Qt::Key_Return);  // clears the flag
  auto* last = child<QLineEdit>(s, "txtD2B1_5");
  last->setFocus();
  QTest::keyClick(last, Qt::Key_Return);
  // Block 6 of division 2 leads to block 1 of division 3, since the count is 3.
  EXPECT_TRUE(child<QLineEdit>(s, "txtD3B1_0")->hasFocus());
  EXPECT_TRUE(child<QLineEdit>(s, "txtD4B1_0")->isReadOnly());
  // A box erased is a blank block.
  auto* fourth = child<QLineEdit>(s, "txtD2B1_2");
  fourth->setFocus();
  QTest::keyClick(fourth, Qt::Key_Backspace);
  QTest::keyClick(fourth, Qt::Key_Return);
  EXPECT_EQ(dialogs.messages.size(), 1u);
  press(7, "Command2", 0);
  // The erased F of division 2 is stored as a blank, which turns "QSF" into "QS". Division 4 is
  // closed but still stored with its default blocks.
  EXPECT_EQ(Field(t->TournLines[14], 1, 24), "SF    QS    QSF   QSF   ");
}

TEST_F(SetupScreensTest, FirstElimRoundRefusalAndOneDivision) {
  dialogs.messagesAllowed = 1;
  KalvScreen* s = open(6);
  activate(s);
  // With a single division there is nothing to hold at the same time, so that choice is closed
  // along with the boxes of the other divisions.
  EXPECT_FALSE(child<QCheckBox>(s, "radElimSim")->isEnabled());
  EXPECT_TRUE(child<QLineEdit>(s, "txtDiv_1")->isReadOnly());
  auto* box = child<QLineEdit>(s, "txtDiv_0");
  box->setFocus();
  QTest::keyClick(box, 'x');  // Enter order keeps the focus in division 1's box ...
  box->clearFocus();          // ... so leave it by other means
  EXPECT_EQ(dialogs.lastText(), kElimLetterRefusal);
  EXPECT_EQ(box->text(), "Q");
  box->setFocus();
  QTest::keyClick(box, 's');
  box->clearFocus();
  // The name beside the box follows the accepted letter, which was typed in lower case.
  EXPECT_EQ(child<QLineEdit>(s, "txtRdName_0")->text(), "Semis");
  press(6, "cmdNext", 7);
  EXPECT_EQ(Field(t->TournLines[13], 1, 5), "SQQQN");
}

// A box the operator empties and leaves by Tab: refused where an empty box
// is no entry, it stays empty and the box beside it that names its letter
// follows it. A character then typed there and refused leaves it empty
// again: the letter it held before it was emptied does not come back. The
// screen then left by "Main Menu" (the box refused once more as the button
// takes the focus) stores what an empty box stores, and shows that when it
// opens again.
struct EmptiedBoxRow {
  int screen;
  const char* box;
  const char* row;  // the box that names the letter; none
  int line;
  int column;
  char stored;          // the column once the screen is left with the box empty
  const char* refusal;  // none where an empty box is an entry
  // GoogleTest finds this by name when it reports a failing row; without it the row would be
  // printed as raw bytes.
  friend void PrintTo(const EmptiedBoxRow& r, std::ostream* os) { *os << "screen " << r.screen << " " << r.box; }
};

// Joins the screen fixture, with its helpers and its teardown, to the rows that the test takes as
// parameter.
struct EmptiedBox : SetupScreensTest, ::testing::WithParamInterface<EmptiedBoxRow> {};

TEST_P(EmptiedBox, StaysEmptyAndIsStoredAsEmpty) {
  const EmptiedBoxRow& r = GetParam();
  // Gives the boxes on screens 5, 6 and 7 a known letter to lose. Screen 3 uses its default plan.
  storeLine(12, "WHPRDOJXHPDROJYX");
  storeLine(13, "SQQQN");
  storeLine(14, "SF");
  // Three refusals where an empty box is no entry: on emptying it, on the 7, and on leaving by the
  // button. Where empty is an entry, just the 7 is refused.
  dialogs.messagesAllowed = r.refusal ? 3 : 1;
  const char* menuButton = r.screen == 7 ? "Command2" : "cmdMainMenu";
  KalvScreen* s = open(r.screen);
  activate(s);
  auto* box = child<QLineEdit>(s, r.box);
  ASSERT_FALSE(box->text().trimmed().isEmpty());
  box->setFocus();
  box->selectAll();
  QTest::keyClick(box, Qt::Key_Backspace);
  QTest::keyClick(box, Qt::Key_Tab);
  EXPECT_EQ(box->text(), "");
  if (r.row) EXPECT_EQ(text(s, r.row), "");
  if (r.refusal) {
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].text, r.refusal);
    EXPECT_TRUE(box->hasFocus());
  }
  // Needed for the row without a refusal, where the Tab has moved the focus on; in the other rows
  // the box still has it.
  box->setFocus();
  QTest::keyClick(box, '7');
  QTest::keyClick(box, Qt::Key_Tab);
  // The refusal restores the last state of the box, which is now empty, and not the letter it had
  // when the screen opened.
  EXPECT_EQ(box->text(), "");
  EXPECT_EQ(dialogs.messages.size(), r.refusal ? 2u : 1u);
  EXPECT_TRUE(box->hasFocus());
  // A real mouse press moves the focus to the button, which makes the box run its check once more.
  // The screen must close all the same.
  QTest::mouseClick(child<QPushButton>(s, menuButton), Qt::LeftButton);
  settle();
  EXPECT_EQ(find(r.screen), nullptr);
  EXPECT_EQ(dialogs.messages.size(), r.refusal ? 3u : 1u);
  EXPECT_EQ(Col(fileLine(r.line), r.column), r.stored);
  EXPECT_EQ(t->TournLines[r.line], fileLine(r.line));
  s = open(r.screen);
  // The letter that stands for an empty box appears now: the second round, for example, held P,
  // was emptied, was stored as N and shows N.
  EXPECT_EQ(text(s, r.box), QString(QChar(r.stored)));
  press(r.screen, menuButton, 0);
}

INSTANTIATE_TEST_SUITE_P(
    SetupScreens, EmptiedBox,
    ::testing::Values(EmptiedBoxRow{3, "txtD1Rd_1", nullptr, 10, 2, 'N', kRoundLetterRefusal},
                      EmptiedBoxRow{5, "txtTeam_1", "txtTeamExplain_1", 12, 2, 'X', kTieBreakRefusal},
                      EmptiedBoxRow{5, "txtSpeaker_0", "txtSpkrExplain_0", 12, 9, 'X', kTieBreakRefusal},
                      EmptiedBoxRow{6, "txtDiv_0", "txtRdName_0", 13, 1, 'Q', kElimLetterRefusal},
                      EmptiedBoxRow{7, "txtD1B1_1", nullptr, 14, 2, ' ', nullptr}),
    [](const ::testing::TestParamInfo<EmptiedBoxRow>& i) {
      // Test names may hold just letters, digits and underscores, so the parts are joined by one,
      // as in Screen3_txtD1Rd_1.
      return "Screen" + std::to_string(i.param.screen) + "_" + i.param.box;
    });

// --------------------------------------------------------------- screen 1-2

TEST_F(SetupScreensTest, EnterMovesThroughTheNameBoxes) {
  KalvScreen* s = open(1);
  activate(s);
  auto* dates = child<QLineEdit>(s, "txtTName_2");
  dates->setFocus();
  QTest::keyClick(dates, 'a');
  EXPECT_TRUE(dates->hasFocus());  // only Enter moves here
  QTest::keyClick(dates, Qt::Key_Return);
  EXPECT_TRUE(child<QLineEdit>(s, "txtDName_0")->hasFocus());
  auto* fourth = child<QLineEdit>(s, "txtDName_3");
  fourth->setFocus();
  // The Enter key of the number pad has its own key code and must move as Return does. The last
  // name box leads back to the first.
  QTest::keyClick(fourth, Qt::Key_Enter);
  EXPECT_TRUE(child<QLineEdit>(s, "txtTName_0")->hasFocus());
}

TEST_F(SetupScreensTest, DistrictFormatStoresItsDefaultsWithTheirDecodedValues) {
  KalvScreen* s = open(1);
  activate(s);
  auto* district = child<QRadioButton>(s, "radFormat_12");
  district->setFocus();
  district->click();
  // Moving the focus away is what triggers the early save, so the button must have had the focus
  // before it was clicked.
  child<QLineEdit>(s, "txtTName_0")->setFocus();
  // Leaving the format button has stored the format and its defaults already.
  EXPECT_EQ(fileLine(12), Left("WPMHOYXXPHOYXXXX", 40));
  // The 3 was not chosen by anyone; this format sets the number of judges itself.
  EXPECT_EQ(fileLine(8), Left("031N", 40));
  s = press(1, "cmdNext", 2);
  EXPECT_EQ(t->TournLines[8], Left("031N", 40));
  EXPECT_EQ(t->TournLines[12], Left("WPMHOYXXPHOYXXXX", 40));
  EXPECT_EQ(fileLine(9), t->TournLines[9]);
  EXPECT_EQ(t->PrelimJudges, 3);
  // Decodes the stored "3140" for all four divisions: 3 persons, 1, code 4 for 99, and 0 in the
  // last column.
  for (int d = 1; d <= 4; ++d) {
    EXPECT_EQ(t->DivisionSettings(d, 3), 3);
    EXPECT_EQ(t->DivisionSettings(d, 4), 1);
    EXPECT_EQ(t->DivisionSettings(d, 5), 99);
    EXPECT_EQ(t->DivisionSettings(d, 6), 0);
  }
  // Screen 2 shows them and rewrites the flighted code as "2".
  ASSERT_NE(s, nullptr);
  EXPECT_TRUE(child<QRadioButton>(s, "radD1Per_2")->isChecked());
  press(2, "cmdMainMenu", 0);
  EXPECT_EQ(Field(t->TournLines[9], 1, 10), "      3142");
  // The judge choice is closed while the screen stays open on this format.
  s = open(1);
  click(s, "radFormat_12");
  click(s, "radJud_0");
  // Calls the save directly, so that the state of the open screen can be checked: the click on one
  // judge is undone and three judges stay chosen.
  static_cast<SetupScreen*>(s)->save();
  EXPECT_FALSE(child<QRadioButton>(s, "radJud_0")->isEnabled());
  EXPECT_TRUE(child<QRadioButton>(s, "radJud_2")->isChecked());
}

TEST_F(SetupScreensTest, DistrictFormatDefaultsComeOnlyWhenTheFormatIsChosen) {
  storeLine(8, "031N");
  // What screens 2 and 5 chose after the format.
  const std::string options = "Y     2022      3140      3140      3140";
  const std::string orders = Left("WHPRDOJXHPDROJYX", 40);
  storeLine(9, options);
  storeLine(12, orders);
  KalvScreen* s = open(1);
  activate(s);
  auto* district = child<QRadioButton>(s, "radFormat_12");
  ASSERT_TRUE(district->isChecked());
  district->setFocus();
  child<QLineEdit>(s, "txtTName_0")->setFocus();  // a save
  setText(s, "txtTName_0", "Spring Classic");
  press(1, "cmdMainMenu", 0);  // another save
  EXPECT_EQ(fileLine(9), options);
  EXPECT_EQ(fileLine(12), orders);
  EXPECT_EQ(t->DivisionSettings(1, 3), 2);
  // Another format and back: the district format's defaults again.
  s = open(1);
  click(s, "radFormat_0");
  // Makes the other format the stored one first, so that the way back is a real change of format
  // and brings the defaults again.
  static_cast<SetupScreen*>(s)->save();
  click(s, "radFormat_12");
  press(1, "cmdMainMenu", 0);
  EXPECT_EQ(fileLine(9), Left("      3140      3140      3140      3140", 40));
  // The team half keeps its stored order, and only the speaker half is replaced.
  EXPECT_EQ(fileLine(12), Left("WHPRDOJXPHOYXXXX", 40));
}

TEST_F(SetupScreensTest, FlipCoinAsksOnlyWhenChosenWithTheMouse) {
  storeLine(8, "0121");
  KalvScreen* s = open(2);
  auto* yes = child<QRadioButton>(s, "radD1Flt_3");
  // The scripted answer is No, so the choice falls back to the "No" button beside it. The later
  // Yes, for division 2, lets the choice stand.
  dialogs.yesNo = {false};
  mouseChoose(yes);
  ASSERT_EQ(dialogs.messages.size(), 1u);
  EXPECT_TRUE(child<QRadioButton>(s, "radD1Flt_2")->isChecked());
  auto* yes2 = child<QRadioButton>(s, "radD1Flt_5");
  dialogs.yesNo = {true};
  mouseChoose(yes2);
  EXPECT_TRUE(yes2->isChecked());
  yes->click();  // keyboard or program: no question
  // Still two: choosing the button by click() asked nothing, though the same button had asked
  // under the mouse.
  EXPECT_EQ(dialogs.messages.size(), 2u);
  // Division 3 keeps only its combine choice open.
  EXPECT_FALSE(child<QRadioButton>(s, "radD3Per_0")->isEnabled());
  EXPECT_FALSE(child<QRadioButton>(s, "radD1Flt_7")->isEnabled());
  EXPECT_TRUE(child<QRadioButton>(s, "radD1Flt_14")->isEnabled());
  press(2, "cmdNext", 3);
  EXPECT_EQ(t->FlipCoin[1], 1);
  EXPECT_EQ(t->FlipCoin[2], 1);
  EXPECT_EQ(t->TournLines[9], "Y     2022Y     2022      2022      2022");
}

TEST_F(SetupScreensTest, AsianParliamentaryMaximumReadsAndStoresOneHundred) {
  storeLine(8, "021K");
  KalvScreen* s = open(2);
  for (int d = 1; d <= 4; ++d) {
    auto* top = child<QRadioButton>(s, QStringLiteral("radD%1Max_3").arg(d));
    // The maximum shows 100 for all four divisions and cannot be changed under this format.
    EXPECT_EQ(top->text(), "100");
    EXPECT_FALSE(top->isEnabled());
  }
  // The combine choice of division 1 stays open, as it is the one option this format does not fix.
  EXPECT_TRUE(child<QRadioButton>(s, "radD1Flt_10")->isEnabled());
  press(2, "cmdMainMenu", 0);
  EXPECT_EQ(Field(t->TournLines[9], 1, 10), "      3142");
  EXPECT_EQ(t->DivisionSettings(1, 5), 100);
  EXPECT_EQ(t->DivisionSettings(1, 3), 3);
}

// ------------------------------------------------------------ screens 9-12

TEST_F(SetupScreensTest, DivisionsBeyondTheCountKeepTheirStoredValues) {
  // Stored values for all divisions, while a formatted file counts one division. Closed controls
  // must still show them, because a save writes the whole line from what the screen holds.
  storeLine(15, "0123");
  storeLine(16, " 10 20 30 40 50");
  storeLine(33, "  5");
  KalvScreen* s = open(9);
  EXPECT_TRUE(child<QRadioButton>(s, "radD4_3")->isChecked());
  EXPECT_FALSE(child<QRadioButton>(s, "radD2_0")->isEnabled());
  EXPECT_TRUE(child<QLineEdit>(s, "txtDiv2")->text().isEmpty());
  s = press(9, "cmdNext", 10);
  EXPECT_FALSE(child<QLineEdit>(s, "txtFee_1")->isReadOnly());
  EXPECT_TRUE(child<QLineEdit>(s, "txtFee_2")->isReadOnly());
  EXPECT_EQ(child<QLineEdit>(s, "txtFee_4")->text(), "50");
  activate(s);
  auto* last = child<QLineEdit>(s, "txtFee_4");
  last->setFocus();
  QTest::keyClick(last, Qt::Key_Return);
  // Enter passes over the closed fees: from the last one it goes back to the first.
  EXPECT_TRUE(child<QLineEdit>(s, "txtFee_0")->hasFocus());
  s = press(10, "cmdNext", 11);
  EXPECT_TRUE(child<QLineEdit>(s, "txtD3S_0")->isReadOnly());
  EXPECT_EQ(child<QLineEdit>(s, "txtD3S_0")->text(), "5");
  press(11, "cmdMainMenu", 0);
  EXPECT_EQ(t->TournLines[15], Left("0123", 40));
  EXPECT_EQ(t->TournLines[16], Left(" 10 20 30 40 50", 40));
  EXPECT_EQ(t->TournLines[33], Left("  5", 40));
}

TEST_F(SetupScreensTest, SideMethodSetsTheSubOptions) {
  KalvScreen* s = open(12);
  auto* who = child<QRadioButton>(s, "radWho_1");
  auto* partial = child<QRadioButton>(s, "radPartial_1");
  EXPECT_TRUE(child<QRadioButton>(s, "radMethod_0")->isChecked());
  EXPECT_FALSE(who->isEnabled());
  // What the second method leaves open depends on where it was chosen from: straight from the
  // traditional one the sub-options stay closed, while from method 1 they keep both their state
  // and their choices, as the steps below show.
  click(s, "radMethod_2");  // after the traditional method the sub-options stay closed
  EXPECT_FALSE(who->isEnabled());
  click(s, "radMethod_1");
  who->click();
  partial->click();
  click(s, "radMethod_2");
  EXPECT_TRUE(who->isEnabled());
  EXPECT_TRUE(who->isChecked());
  static_cast<SetupScreen*>(s)->save();
  EXPECT_EQ(fileLine(17), Left("211", 40));
  // Going back to the traditional method clears the choices as well as closing them, so "000" is
  // stored and the earlier "11" is gone.
  click(s, "radMethod_0");
  EXPECT_FALSE(who->isChecked());
  EXPECT_FALSE(partial->isEnabled());
  press(12, "cmdLast", 11);
  EXPECT_EQ(fileLine(17), Left("000", 40));
}

}  // namespace
}  // namespace kalv::test
