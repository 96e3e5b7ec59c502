/*
 * Checks the help texts, first through plain lookup functions and then through the two screens
 * that show them. The lookups turn a numeric caller code into a return screen, a title and up to
 * eight paragraphs, with empty strings where a code has none. For frmHelp the code travels in the
 * tournament's CallerCode, which must be set before the screen is built or refreshed. The return
 * button on either screen clears ScreenOpen and takes the screen out of the manager.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <filesystem>

#include "Support.h"
#include "data/Win1252.h"
#include "data/help/HelpTopics.h"
#include "data/help/screens/frmHelp.h"
#include "data/help/screens/frmHelp1.h"

namespace kalv::test {

namespace {

// Screen and title are looked up separately and need not go together: 93 has a return screen but
// no title. Codes 21, 22, 1021 and 1022 share one title yet return to four different screens, so a
// title cannot identify the caller.
TEST(HelpTopics, EachCallerCodeReturnsToItsScreen) {
  struct Case {
    int code;
    const char* screen;
    const char* title;
  } cases[] = {
      {1, "frm3JudgeEntry", "HELP WITH JUDGE ENTRY"},
      {2, "frm3RoomEntry", "HELP WITH ROOM ENTRY"},
      {3, "frm3SchoolEntry", "HELP WITH SCHOOL ENTRY"},
      {4, "frm3TeamEntry", "HELP WITH CONTESTANT ENTRY"},
      {5, "frm4Change", "HELP WITH CHANGE OPTIONS"},
      {6, "frm3EnterJudgeBlocks", "HELP: ENTERING JUDGE BLOCKS"},
      {7, "frm3EnterPrefSheets", "HELP: ENTERING PREF SHEETS"},
      {8, "frmSetup2", "HELP: DIVISION INFORMATION"},
      {9, "frmSetup3", "HELP: MATCHING SYSTEM"},
      {10, "frmSetup4", "HELP: EVENING BRACKETS"},
      {11, "frmSetup5", "HELP: TIE-BREAKERS"},
      {12, "frmSetup6", "HELP: SELECT ELIM ROUND"},
      {13, "frmSetup7", "HELP: ELIM TIME BLOCKS"},
      {14, "frmSetup8", "HELP: REGION NAMES"},
      {15, "frmSetup9", "HELP: JUDGE SYSTEM"},
      {16, "frmSetup10", "HELP: FINANCIAL INFORMATION"},
      {17, "frm5BallotEntryB", "HELP: BALLOT ENTRY"},
      {18, "frm5AutoJudge", "HELP: AUTO JUDGES"},
      {19, "frm5AutoSchedule", "HELP: AUTO SCHEDULE"},
      {20, "frm5Display", "HELP: DISPLAY SCHEDULE"},
      {21, "frm5ChangeJudgeRating", "HELP: CHANGE JUDGES"},
      {22, "frm5ChangeJudgePref", "HELP: CHANGE JUDGES"},
      {1021, "frm5ChangeJudgeAPDA", "HELP: CHANGE JUDGES"},
      {1022, "frm5ChangeJudge9", "HELP: CHANGE JUDGES"},
      {23, "frm5Display3", "HELP: NDT DISPLAY SCHEDULE"},
      {93, "frm5Display1", ""},
      {1093, "frm5Display9", "HELP: MUTUAL PREFERENCE DISPLAY"},
      {0, "", ""},
      {24, "", ""},
      {101, "", ""},
      {102, "", ""},
      {109, "", ""},
      {1001, "", ""},
      {-3, "", ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(helpReturnScreen(c.code), c.screen) << c.code;
    EXPECT_EQ(helpTitle(c.code), c.title) << c.code;
    // A topic has text exactly when it has a title. One filled paragraph is enough, since topics
    // may leave some empty, as code 2 does with paragraph 7; for an untitled code such as 93 all
    // eight must be empty.
    const bool hasText = c.title[0] != '\0';
    bool anyText = false;
    for (int k = 0; k < 8; ++k) anyText = anyText || !helpParagraph(c.code, k).empty();
    EXPECT_EQ(anyText, hasText) << c.code;
  }
}

// Only the opening words are compared, so wording further on can change without touching this
// table. Pairs that are not listed, such as code 8 with paragraph 0, are not checked here.
TEST(HelpTopics, ParagraphsBeginWithTheirLeadIns) {
  struct Case {
    int code, k;
    // Five spaces mean that the paragraph opens with an indent instead of a heading.
    const char* leadIn;  // "" for a label the topic leaves empty
  } cases[] = {
      {1, 0, "Last Name First:"},
      {1, 1, "School Numbers:"},
      {1, 2, "Judge Blocks:"},
      {1, 3, "Column 1 or 2:"},
      {1, 4, "Column 1 or 2:"},
      {1, 5, "Judges Are Not Being Assigned:"},
      {1, 6, "Judge Ratings:"},
      {1, 7, "Region:"},
      {2, 0, "Room Names:"},
      {2, 1, "Building Number:"},
      {2, 2, "Accessibility:"},
      {2, 3, "Divisions:"},
      {2, 4, "Use in Prelim Rounds:"},
      {2, 5, "Use in Elim Rounds:"},
      {2, 6, "Stop Scheduling:"},
      {2, 7, ""},
      {3, 0, "School Names:"},
      {3, 1, "Regions:"},
      {3, 2, "Financial Information:"},
      {3, 3, "Data Control Strips:"},
      {3, 4, "Data Control Strips:"},
      {3, 5, "Must all schools be entered at once?"},
      {3, 6, "Saving:"},
      {3, 7, "Diocese:"},
      {4, 0, "Contestant Name:"},
      {4, 1, "Can Codes be Used?"},
      {4, 2, "Abbreviation:"},
      {4, 3, "First Names First:"},
      {4, 4, "Avoid all caps:"},
      {4, 5, "School Numbers:"},
      {4, 6, "Finding school numbers:"},
      {4, 7, "Room Priority:"},
      {5, 0, "What is this screen?"},
      {5, 1, "Why would I ever use this screen?"},
      {5, 2, "How do I enter a bye or forfeit?"},
      {5, 3, "How can sides be changed?"},
      {5, 4, "How do I change the room?"},
      {5, 5, "How do I change the judge?"},
      {5, 6, "How do I change the team met?"},
      {5, 7, "How can I change wins/losses or points?"},
      {6, 0, "First Step:"},
      {6, 1, "Second Step:"},
      {6, 2, "Third Step:"},
      {6, 3, ""},
      {6, 4, "Removing a Block:"},
      {6, 5, "How Do I Know If Blocks Have Been Stored or Removed?"},
      {6, 6, ""},
      {7, 0, "When would I use this screen?"},
      {7, 1, "Mutual Preference requires"},
      {7, 2, "Typically,"},
      {7, 3, "This program is capable of"},
      {7, 4, "Entering preferences from the keyboard:"},
      {7, 5, "Tallowmere Strike Upload:"},
      {7, 6, "The format for strike upload is"},
      {7, 7, ""},
      {8, 1, ""},
      {8, 2, ""},
      {8, 3, "Persons Per Team:"},
      {8, 4, "Record Ranks?"},
      {8, 5, "Max Points?"},
      {8, 6, "Flighted Rounds?"},
      {8, 7, ""},
      {9, 0, "IMPORTANT:"},
      {9, 1, "By entering a 'P'"},
      {9, 3, "     "},
      {9, 4, "What is High-High?"},
      {9, 5, "What is High-Low?"},
      {9, 6, "     "},
      {9, 7, "NOTE:"},
      {10, 0, "Why must brackets be even?"},
      {10, 1, "     "},
      {10, 2, "Pulling Leftovers Down:"},
      {10, 3, "Pulling Weakest Opposition Record Up:"},
      {10, 4, "     "},
      {10, 7, ""},
      {11, 1, "Total Points:"},
      {11, 2, "High-Low:"},
      {11, 4, "J Var (judge variance):"},
      {11, 5, "Opposition Wins/Points:"},
      {11, 6, "Random Number:"},
      {11, 7, ""},
      {12, 2, ""},
      {13, 3, ""},
      {14, 5, "Recommendation:"},
      {14, 7, ""},
      {15, 1, ""},
      {15, 2, "Random Judging:"},
      {15, 3, "Judge Ratings:"},
      {15, 4, "Mutual Preference:"},
      {15, 5, ""},
      {16, 3, ""},
      {17, 0, "Fastest entry is from the computer's number pad."},
      {17, 1, "The quickest way to enter the winner"},
      {17, 2, "The easiest way to select a debate"},
      {17, 3, "You may also change a debater's name from this screen;"},
      {17, 4, "To change a judge click on the button which appears under the judge name."},
      {17, 5, "How can points be averaged?"},
      {17, 6, "Ballot Double-Check System:"},
      {17, 7, ""},
      {18, 0, "Critical Point:"},
      {18, 1, "Pellarin Center:"},
      {18, 2, "Preset Rounds:"},
      {18, 3, "Geography:"},
      {18, 4, "What is happening if no judges have been assigned?"},
      {18, 5, "What is happening if some spots are left with no judges assigned?"},
      {18, 6, "Remember,"},
      {19, 0, "Schedule One Round:"},
      {19, 1, "Auto Preset in Cells:"},
      {19, 4, "Small Division:"},
      {19, 5, ""},
      {20, 0, "What can I do from this screen?"},
      {20, 1, "How can judges be changed from this screen?"},
      {20, 2, "How can rooms be changed from this screen?"},
      {20, 3, "Can contestant pairings be changed from this screen?"},
      {20, 4, "What are the numbers are the right side of the screen?"},
      {20, 5, "View Extra:"},
      {20, 6, ""},
      {21, 0, "Which judges could judge this debate?"},
      {21, 1, "How do I change the judge?"},
      {21, 2, "What are the four columns for?"},
      {21, 3, "Column 2 (second from left)"},
      {21, 4, "Column 3 lists judges who can hear the round"},
      {21, 5,
       "Column 4 lists judges who could judge the debate, but they are already in another debate in the "
       "current round."},
      {21, 6, "Can I remove a judge without replacement?"},
      {21, 7, "What is meant by the numbers after the judge name?"},
      {23, 0, "What can I do from this screen?"},
      {23, 6, ""},
      {1093, 0, "What can I do from this screen?"},
      {1093, 4, "What are the numbers are the right side of the screen?"},
      {1093, 5, "View Extra:"},
  };
  for (const Case& c : cases) {
    const std::string text = helpParagraph(c.code, c.k);
    // Every string begins with the empty string, so the prefix check would pass for any text and
    // an empty lead-in needs its own comparison. In the other branch, rfind from position 0 can
    // match only at the very start, so a result of 0 means the text has that prefix.
    if (c.leadIn[0] == '\0') EXPECT_EQ(text, "") << c.code << "/" << c.k;
    else EXPECT_EQ(text.rfind(c.leadIn, 0), 0u) << c.code << "/" << c.k << ": " << text;
  }
}

// Some topics reuse paragraphs of another, so an edit to topic 20 also shows under 23 and 1093.
// Code 23 shares paragraphs 1 to 5 with it, while 1093 shares only 1 to 3.
TEST(HelpTopics, SharedParagraphs) {
  for (int k = 0; k < 8; ++k) EXPECT_EQ(helpParagraph(21, k), helpParagraph(22, k));
  for (int k = 1; k <= 5; ++k) EXPECT_EQ(helpParagraph(23, k), helpParagraph(20, k)) << k;
  for (int k = 1; k <= 3; ++k) EXPECT_EQ(helpParagraph(1093, k), helpParagraph(20, k)) << k;
  // These two mark where the sharing ends; a code that merely returned topic 20 would fail here.
  EXPECT_NE(helpParagraph(1093, 4), helpParagraph(20, 4));
  EXPECT_NE(helpParagraph(23, 0), helpParagraph(20, 0));
  // Paragraph numbers run from 0 to 7, and one step outside on either side gives an empty string.
  EXPECT_EQ(helpParagraph(1, 8), "");
  EXPECT_EQ(helpParagraph(1, -1), "");
}

// Runs the screens against a real session and manager. The members are declared in order of need:
// the session is built from the tournament and the dialogs, and the manager from the session, so
// moving one up would hand out something not yet constructed.
class HelpScreen : public ::testing::Test {
 protected:
  void SetUp() override {
    t->AppFolder = dir.path();
    std::filesystem::create_directories(dir.file("KALVData"));
  }
  void TearDown() override {
    // The manager must go before the pending deletions are delivered, and both must happen here,
    // because the session is destroyed with the fixture's members right after TearDown.
    delete screens;
    // Screens unloaded by the test go while their session still exists.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
  test::TempFolder dir;
  std::unique_ptr<Tournament> t = makeTournament();
  test::ScriptedDialogs dialogs;
  Session session{*t, dialogs, nullptr};
  // A raw pointer, so that TearDown can choose the moment of deletion; it is the owner.
  ScreenManager* screens = new ScreenManager(session);
};

// The screen is built directly, without the manager, and picks up its topic from CallerCode during
// construction. That is why the code is set first.
TEST_F(HelpScreen, ShowsTheTopicOfCallerCode) {
  t->CallerCode = 6;
  frmHelp help(session);
  EXPECT_EQ(help.windowTitle(), "Help Screen");
  EXPECT_EQ(help.Command1->text(), "Return to the KALV Program");
  EXPECT_EQ(help.labDescribe->text(), "HELP: ENTERING JUDGE BLOCKS");
  // Label k shows paragraph k. The lookup returns a std::string, so the expected text passes
  // through toQt before it is compared with the label.
  for (int k = 0; k < 8; ++k)
    EXPECT_EQ(help.labHelp[static_cast<std::size_t>(k)]->text(), toQt(helpParagraph(6, k))) << k;
  // Paragraph 3 of this topic is empty. Its label stays in place as a blank, so paragraph 4 still
  // appears in label 4 and nothing moves up.
  EXPECT_TRUE(help.labHelp[3]->text().isEmpty());

  // Each activation rebuilds from the current CallerCode; a code without a
  // title leaves the title as it was.
  t->CallerCode = 93;
  // Code 93 has neither title nor text, so the heading from code 6 remains while all eight labels
  // are cleared. No paragraph of the earlier topic may be left behind.
  help.showTopic();
  EXPECT_EQ(help.labDescribe->text(), "HELP: ENTERING JUDGE BLOCKS");
  for (QLabel* l : help.labHelp) EXPECT_TRUE(l->text().isEmpty());
}

// Each code gets a new screen, so there is no earlier title to keep and the heading stays empty,
// unlike on a screen that has already shown a topic.
TEST_F(HelpScreen, EmptyPageForUnknownCodes) {
  for (int code : {0, 93, 101, 1001}) {
    t->CallerCode = static_cast<Int>(code);
    frmHelp help(session);
    EXPECT_TRUE(help.labDescribe->text().isEmpty()) << code;
    for (QLabel* l : help.labHelp) EXPECT_TRUE(l->text().isEmpty()) << code;
  }
}

TEST_F(HelpScreen, ReturnClosesHelpAndClearsTheGuard) {
  // Code 0 has no return screen, yet the button must still close help and clear the guard.
  for (int code : {1, 17, 0}) {
    t->CallerCode = static_cast<Int>(code);
    // Set by hand as the state while a screen is open; starting from 0 would let the check after
    // the click pass without any work done.
    t->ScreenOpen = 1;
    KalvScreen* help = screens->show("frmHelp");
    ASSERT_NE(help, nullptr);
    // show returns the base type, so the cast is needed to reach the button. click runs the
    // connected handler before it returns, so its effects can be checked at once.
    static_cast<frmHelp*>(help)->Command1->click();
    EXPECT_EQ(t->ScreenOpen, 0) << code;
    // The pointer can still be read after the click because an unloaded screen is deleted later,
    // through the event queue. The manager has already dropped it, as the next check shows.
    EXPECT_TRUE(help->isUnloading()) << code;
    EXPECT_EQ(screens->find("frmHelp"), nullptr) << code;
    // Lets pending events run before the next code opens a screen under the same name.
    QApplication::processEvents();
  }
}

TEST_F(HelpScreen, PairingHelpHasSevenFramesAndReturns) {
  const char* headings[] = {
      "Why use this program?",
      "Step One: Select a Bracket",
      "Step Two: Even the Bracket",
      "Step Three: Pair the teams",
      "Move to the next bracket and continue the same steps.",
      "What do the numbers mean?",
      "Why are some teams on the right and others on the left?",
  };
  t->ScreenOpen = 1;
  // The cast may come before the null check because a null pointer stays null through static_cast.
  auto* help = static_cast<frmHelp1*>(screens->show("frmHelp1"));
  ASSERT_NE(help, nullptr);
  EXPECT_EQ(help->windowTitle(), "Help Screen");
  // The bound must match the number of headings above, which are indexed by the same k as the
  // frames and labels.
  for (std::size_t k = 0; k < 7; ++k) {
    EXPECT_EQ(help->Frame1[k]->title(), headings[k]);
    EXPECT_EQ(help->Label1[k]->text(), toQt(kPairingHelp[k].text));
  }
  // The loop only shows that the labels agree with kPairingHelp. This literal fixes one text
  // itself, including the double spaces between sentences, so a change to that table entry is
  // noticed.
  EXPECT_EQ(help->Label1[2]->text(),
            "Before pairing, you must have an even number of teams in the bracket.  Either use the \"auto-even\" "
            "button or click on the \"Move a team\" buttons and then click the team to move, moving either up or "
            "down as you choose.  Keep moving teams until your bracket is even.");
  EXPECT_EQ(help->Command1->text(), "Return to On-Screen Pairing Screen");
  // This screen uses the same ScreenOpen guard as frmHelp, so its button has to reset it too.
  help->Command1->click();
  EXPECT_EQ(t->ScreenOpen, 0);
  EXPECT_EQ(screens->find("frmHelp1"), nullptr);
}

}  // namespace
}  // namespace kalv::test
