// The screen "UIL Preset Pairings" offscreen.

#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>

#include "ScreenDriver.h"
#include "SmallDivFixture.h"
#include "data/screens/Screen.h"
#include "pairing/screens/frm5UILPair.h"

namespace kalv::test {

namespace {

// Drives the form through its child widgets and compares what it lists with the tables. `screen`
// is declared last so that it is destroyed before the manager and the session it was built on.
struct UilScreen : SmallDivFixture {
  Session session{t, dialogs, nullptr};
  ScreenManager manager{session};
  std::unique_ptr<frm5UILPair> screen;

  // Sixteen teams in division 2, two for each of four regions and two ratings, numbered in that
  // order: 1 and 2 are region 1 rating 1, 8 is region 2 rating 2, 16 is region 4 rating 2.
  void SetUp() override {
    SmallDivFixture::SetUp();
    int n = 1;
    for (int region = 1; region <= 4; ++region)
      for (int rating = 1; rating <= 2; ++rating)
        for (int k = 0; k < 2; ++k, ++n) {
          // Each team has a school of its own, so the rule against meeting one's own school
          // excludes nobody until a test changes the schools.
          addSchool(400 + n, region);
          addTeam(n, 2, 400 + n, rating, "C" + std::to_string(n));
        }
    t.CurrentDivision = 2;
  }
  // Builds the form and activates it once. Names, schools or an existing schedule must be in the
  // tables before this call, since activation reads them for the statistics and the 'proceed' box.
  void open() {
    screen = std::make_unique<frm5UILPair>(session);
    screen->onActivated();
  }
  QStringList lines(const char* list) {
    QStringList l;
    auto* w = child<QListWidget>(screen.get(), list);
    for (int i = 0; i < w->count(); ++i) l << w->item(i)->text();
    return l;
  }
  // click() runs the handler before it returns, so lists and messages can be read at once, and
  // answers to questions must be queued beforehand.
  void press() { child<QPushButton>(screen.get(), "Command1")->click(); }
};

TEST_F(UilScreen, StatisticsOncePerShowing) {
  // Gives division 2 its title; without this line the label falls back to "Division 2", as the
  // next test shows.
  StoreTournLine(t, 5, "Varsity CX");
  open();
  EXPECT_EQ(screen->windowTitle(), "UIL Preset Pairings");
  EXPECT_EQ(child<QLabel>(screen.get(), "labDivision")->text(), "Varsity CX");
  // isHidden() tells the widget's own state even when its window is not on show, where isVisible()
  // would be false for every child.
  EXPECT_TRUE(child<QGroupBox>(screen.get(), "frmExisting")->isHidden());
  EXPECT_EQ(lines("lstFirst").first(), " 16 competitors in the Division");
  // Activating again must not append the statistics a second time.
  int shown = lines("lstFirst").size();
  screen->onActivated();
  EXPECT_EQ(lines("lstFirst").size(), shown);
}

TEST_F(UilScreen, RunListsAndReports) {
  open();
  EXPECT_EQ(child<QLabel>(screen.get(), "labDivision")->text(), "Division 2");
  press();
  EXPECT_TRUE(child<QListWidget>(screen.get(), "lstFirst")->isHidden());
  // Sixteen teams make eight debates, one row each.
  EXPECT_EQ(lines("lstRound1").size(), 8);
  EXPECT_EQ(lines("lstRound2").size(), 8);
  EXPECT_EQ(lines("lstOff"), QStringList{"OK: No Teams Omitted"});
  EXPECT_EQ(lines("lstSides"), QStringList{"OK: All are even on sides"});
  // Green marks a check that passed, on the list and its label alike; a failed one turns both to
  // 255, 192, 192. indexOf gives -1 when the colour is absent.
  EXPECT_NE(child<QListWidget>(screen.get(), "lstOff")->styleSheet().indexOf("128, 255, 128"), -1);
  EXPECT_NE(child<QLabel>(screen.get(), "labOff")->styleSheet().indexOf("128, 255, 128"), -1);
  EXPECT_TRUE(dialogs.messages.empty());
  // The first three characters of a team's saved record are its round 1 opponent, so this shows
  // that the run was saved as well as listed.
  EXPECT_EQ(ValInt(prelimRecord(1).substr(0, 3)), t.Opponent(1, 1));
  // A second press draws again and asks nothing.
  press();
  EXPECT_TRUE(dialogs.messages.empty());
  // The next showing finds the schedule and asks for 'proceed' again.
  screen->onActivated();
  EXPECT_FALSE(screen->scheduleAllowed());
}

// Every team of one school (so of one region): the plan seats nobody, and
// no team may meet another of its school, so none debates. The notice says
// so, and the omissions are listed in red.
TEST_F(UilScreen, NoTeamMeetsItsOwnSchool) {
  for (int team = 1; team <= 16; ++team) t.TeamSchool[team] = 401;
  dialogs.messagesAllowed = 1;
  open();
  press();
  // One row for each team and round: 16 teams x 2 rounds.
  EXPECT_EQ(lines("lstOff").size(), 32);
  EXPECT_EQ(lines("lstOwnSchool"), QStringList{"OK: No team meets its own school"});
  EXPECT_NE(child<QListWidget>(screen.get(), "lstOff")->styleSheet().indexOf("255, 192, 192"), -1);
  EXPECT_NE(child<QLabel>(screen.get(), "labOff")->styleSheet().indexOf("255, 192, 192"), -1);
  // One notice covers all the teams left out, not one for each.
  ASSERT_EQ(dialogs.messages.size(), 1u);
  EXPECT_NE(dialogs.lastText().find("Team 1 has no debate: every team left is of its own school"), std::string::npos);
}

// The division of the report, 13 teams (by region two and two, two and one,
// one and two, two and one of ratings 1 and 2): each round lists six debates
// and one bye, and the notice names the teams the plan left without a debate.
TEST_F(UilScreen, ThirteenTeamsGiveOneByeARound) {
  // A blank name takes a team out of the division: region 2 loses one of rating 2, region 3 one of
  // rating 1, region 4 one of rating 2.
  for (int team : {8, 10, 16}) t.TeamName[team] = "";
  dialogs.messagesAllowed = 1;
  open();
  EXPECT_EQ(lines("lstFirst").first(), " 13 competitors in the Division");
  press();
  for (const char* list : {"lstRound1", "lstRound2"}) {
    EXPECT_EQ(lines(list).size(), 7) << list;
    EXPECT_EQ(lines(list).filter(" receives a BYE").size(), 1) << list;
  }
  // A bye counts as a place in the round, so the team that receives it is not listed as omitted.
  EXPECT_EQ(lines("lstOff"), QStringList{"OK: No Teams Omitted"});
  EXPECT_EQ(lines("lstOwnSchool"), QStringList{"OK: No team meets its own school"});
  ASSERT_EQ(dialogs.messages.size(), 1u);
  EXPECT_EQ(dialogs.messages.back().icon, Icon::Information);
  EXPECT_NE(dialogs.lastText().find("without a debate in round 2"), std::string::npos) << dialogs.lastText();
}

TEST_F(UilScreen, ProceedGuardsAnExistingSchedule) {
  dialogs.messagesAllowed = 2;
  // A single debate, entered for both teams, is enough to count as an existing schedule.
  t.Opponent(3, 1) = 4;
  t.Opponent(4, 1) = 3;
  open();
  EXPECT_FALSE(child<QGroupBox>(screen.get(), "frmExisting")->isHidden());
  EXPECT_FALSE(screen->scheduleAllowed());
  // The whole entry has to be the word: text that merely begins with it is refused like an empty
  // box, and the schedule stays.
  for (const char* typed : {"", "proceed now"}) {
    child<QLineEdit>(screen.get(), "txtProceed")->setText(typed);
    press();
    EXPECT_EQ(dialogs.lastText(),
              "Since a schedule already exists in Division 2, you must type the word 'proceed' in the edit box if you "
              "wish to erase the existing schedule and replace it with a new one.");
    EXPECT_EQ(dialogs.messages.back().icon, Icon::Critical);
    EXPECT_EQ(t.Opponent(3, 1), 4);
  }
  // Spaces around the word and its case do not matter.
  child<QLineEdit>(screen.get(), "txtProceed")->setText("  Proceed ");
  dialogs.yesNo.push_back(true);
  press();
  EXPECT_EQ(dialogs.lastText(),
            "Are you sure you wish to delete the existing schedule in Division 2 and replace it with a new schedule?");
  EXPECT_TRUE(screen->scheduleAllowed());
  EXPECT_TRUE(child<QGroupBox>(screen.get(), "frmExisting")->isHidden());
  EXPECT_EQ(lines("lstRound1").size(), 8);
}

TEST_F(UilScreen, NoToTheQuestionLeavesForTheMenu) {
  t.Opponent(3, 1) = 4;
  t.Opponent(4, 1) = 3;
  open();
  child<QLineEdit>(screen.get(), "txtProceed")->setText("PROCEED");
  // Becomes null by itself when the form is destroyed, so the deletion can be seen without
  // touching a dead object.
  QPointer<QWidget> watched(screen.get());
  // The form deletes itself on leaving, so the unique_ptr must give it up or it would be deleted
  // twice. press() relies on `screen` and cannot be used from here on.
  frm5UILPair* raw = screen.release();
  t.ScreenOpen = 1;
  dialogs.yesNo = {false};
  click(raw, "Command1");
  // A deferred deletion waits for an event loop, which the test does not run, so it is delivered
  // by hand.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(watched.isNull());
  EXPECT_EQ(t.ScreenOpen, 0);
  EXPECT_EQ(t.Opponent(3, 1), 4);
}

TEST_F(UilScreen, Registered) { EXPECT_TRUE(ScreenManager::isBuilt("frm5UILPair")); }

}  // namespace
}  // namespace kalv::test
