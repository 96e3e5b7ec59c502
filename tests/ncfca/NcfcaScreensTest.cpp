// The NCFCA scheduler, its preset report and its power matcher, driven as
// the operator drives them.

#include <QAbstractButton>
#include <QCheckBox>
#include <QCoreApplication>
#include <QPointer>
#include <QRadioButton>

#include "../scheduling/SchedulingFixture.h"
#include "ScreenDriver.h"
#include "data/help/screens/frmHelp.h"
#include "data/screens/Screen.h"
#include "pairing/screens/Frm5DoHighHigh.h"
#include "pairing/screens/frm5AutoPreset.h"
#include "pairing/screens/frm5AutoSchedule.h"

namespace kalv::test {
namespace {

struct NcfcaScreens : SchedulingFixture {
  Session session{t, dialogs, nullptr};
  ScreenManager screens{session};

  void SetUp() override {
    SchedulingFixture::SetUp();
    setFormat('H');
  }
  static void flush() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }
  frmHS5AutoScheduleHS* openScheduler() {
    auto* s = dynamic_cast<frmHS5AutoScheduleHS*>(screens.showGuarded("frmHS5AutoScheduleHS"));
    EXPECT_NE(s, nullptr);
    return s;
  }
};

TEST_F(NcfcaScreens, SchedulerOpensWithStateAndClubChecked) {
  for (const char* name : {"frmHS5AutoScheduleHS", "FrmHS5DoHighHighHS", "frmHS5AutoPresetHS"})
    EXPECT_TRUE(ScreenManager::isBuilt(name)) << name;
  auto* s = openScheduler();
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->windowTitle(), "Automatic Round Scheduling");
  EXPECT_FALSE(child<QCheckBox>(s, "chkRegion")->isChecked());
  EXPECT_TRUE(child<QCheckBox>(s, "chkState")->isChecked());
  EXPECT_TRUE(child<QCheckBox>(s, "chkClub")->isChecked());
  EXPECT_EQ(s->findChild<QRadioButton*>("optType5"), nullptr);  // no power separation
  EXPECT_NE(s->findChild<QRadioButton*>("optType4"), nullptr);
}

// Proceed rebuilds the team-code conflicts from the boxes before anything
// else, and a preset round opens the NCFCA report, which pairs under them.
TEST_F(NcfcaScreens, ProceedRebuildsConflictsAndPairsThePresetRound) {
  setPlan(1, "PP");
  addSchool(401);
  for (int n = 1; n <= 4; ++n) addTeam(n, 401);
  t.TeamCode[1] = "RTXAB";
  t.TeamCode[2] = "RTXCD";
  t.TeamCode[3] = "ROKAB";
  t.TeamCode[4] = "ROKEF";
  t.TeamCodeConflict.fill(1);  // stale: the boxes decide
  auto* s = openScheduler();
  ASSERT_NE(s, nullptr);
  child<QCheckBox>(s, "chkClub")->setChecked(false);  // only the state parts
  click(s, "cmdProceed");
  flush();
  EXPECT_EQ(t.SeparateState, 1);
  EXPECT_EQ(t.SeparateClub, 0);
  EXPECT_EQ(t.SeparateRegion, 0);
  EXPECT_EQ(t.TeamCodeConflict(1, 3), 0);
  EXPECT_EQ(t.TeamCodeConflict(1, 2), 1);
  auto* report = dynamic_cast<frmHS5AutoPresetHS*>(screens.find("frmHS5AutoPresetHS"));
  ASSERT_NE(report, nullptr);
  report->onActivated();
  for (int n = 1; n <= 4; ++n) EXPECT_NE(t.Opponent(n, 1), 0) << "team " << n;
  EXPECT_NE(t.Opponent(1, 1), 2);  // one state
  EXPECT_NE(t.Opponent(3, 1), 4);
}

// A power-matched round opens the NCFCA power matcher, which keeps apart
// the teams whose codes conflict, commits, and pages to judge placement.
TEST_F(NcfcaScreens, PowerMatchedRoundPairsUnderTheTeamCodes) {
  setPlan(1, "PHH");
  addSchool(401);
  for (int n = 1; n <= 4; ++n) addTeam(n, 401);
  pair(1, 1, 3);
  pair(1, 2, 4);
  t.TeamCode[1] = "RTXAB";
  t.TeamCode[2] = "RTXAB";
  t.CurrentRound = 2;
  t.MatchDisplayDelay = 2;
  auto* s = openScheduler();
  ASSERT_NE(s, nullptr);
  click(s, "cmdProceed");
  flush();
  auto* matcher = dynamic_cast<FrmHS5DoHighHighHS*>(screens.find("FrmHS5DoHighHighHS"));
  ASSERT_NE(matcher, nullptr);
  matcher->onActivated();
  for (int n = 1; n <= 4; ++n) EXPECT_GT(t.Opponent(n, 2), 0) << "team " << n;
  EXPECT_NE(t.Opponent(1, 2), 2);
  EXPECT_NE(t.Opponent(1, 2), 3);  // met in round 1
  QPointer<QWidget> watched(matcher);
  for (int tick = 0; tick < 3 && !watched.isNull(); ++tick) {
    matcher->timerTick();
    flush();
  }
  EXPECT_TRUE(watched.isNull());
  EXPECT_EQ(t.ScreenOpen, 0);
}

// HELP from the NCFCA scheduler comes back to the NCFCA scheduler.
TEST_F(NcfcaScreens, HelpReturnsToTheNcfcaScheduler) {
  auto* s = openScheduler();
  ASSERT_NE(s, nullptr);
  click(s, "cmdHelp");
  flush();
  EXPECT_EQ(t.CallerCode, 19);
  auto* help = dynamic_cast<frmHelp*>(screens.find("frmHelp"));
  ASSERT_NE(help, nullptr);
  help->returnToProgram();
  flush();
  EXPECT_NE(screens.find("frmHS5AutoScheduleHS"), nullptr);
  EXPECT_EQ(screens.find("frm5AutoSchedule"), nullptr);
}

}  // namespace
}  // namespace kalv::test
