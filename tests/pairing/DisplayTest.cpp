// The pages of the power-match screen and its hand-over to judge placement.

#include <QCoreApplication>
#include <QLabel>
#include <QPointer>

#include "PairingFixture.h"
#include "ScreenDriver.h"
#include "data/screens/Screen.h"
#include "pairing/screens/Frm5DoHighHigh.h"
#include "pairing/PowerMatchDisplay.h"

namespace kalv::test {

namespace {

// Checks the paging of a power match twice over: on the pager alone and on the real screens. The
// pager tests write the pairings into the tournament `t`, call start() and step tick() themselves,
// so no timer is involved. A tick answers Page for a new page, Keep for an unchanged one and End
// when the run is over, after which handOverTarget() names the next screen. The screen tests go
// through ScreenManager: onActivated() pairs and saves the round, and timerTick() turns the pages.
struct Display : PairingFixture {
  // Debate k with its bracket written on the affirmative.
  void debate(int k, int aff, int neg, int bracket = 0) {
    t.PairList(k, 0) = static_cast<Int>(aff);
    t.PairList(k, 1) = static_cast<Int>(neg);
    t.WorkTable(aff, 4) = static_cast<Int>(bracket);
  }
  // Stops at End, which is kept as the last step, or when the ticks are used up. A pager that
  // never ends thus gives a failed comparison instead of an endless loop.
  std::vector<PowerMatchPager::Step> run(PowerMatchPager& p, int ticks) {
    std::vector<PowerMatchPager::Step> steps;
    for (int i = 0; i < ticks; ++i) {
      steps.push_back(p.tick());
      if (steps.back() == PowerMatchPager::Step::End) break;
    }
    return steps;
  }
};
using S = PowerMatchPager::Step;

TEST_F(Display, HighLowPagesBracketByBracket) {
  t.CurrentRound = 3;
  t.MatchDisplayDelay = 4;
  standings(8);
  debate(1, 1, 4, 0);
  debate(2, 3, 2, 0);
  debate(3, 5, 8, 2);
  debate(4, 7, 6, 2);
  t.MaxBracketUsed = 2;
  for (int team = 1; team <= 8; ++team) t.TeamTieValues(team, 1) = " 2-0";
  PowerMatchPager p(t);
  p.start();
  // A short wait of 10 ms precedes the first page; the full delay, 4 x 1000 ms, applies once a
  // page is out.
  EXPECT_EQ(p.intervalMs(), 10);
  EXPECT_EQ(p.tick(), S::Page);
  EXPECT_EQ(p.page().caption, "Zero Loss Bracket High-Low Power Match in Round 3");
  EXPECT_EQ(p.intervalMs(), 4000);
  // Each column in ranked order; a line from every affirmative to its opponent.
  EXPECT_EQ(p.page().labels[0], "Team 1 2-0");
  EXPECT_EQ(p.page().labels[1], "Team 3 2-0");
  // A page has 30 rows, so the negative column begins at label 30.
  EXPECT_EQ(p.page().labels[30], "Team 2 2-0");
  EXPECT_EQ(p.page().labels[31], "Team 4 2-0");
  // Rows count from 1, the affirmative's first. Team 1 in row 1 meets Team 4, second among the
  // negatives: {1, 2}. Team 3 in row 2 meets Team 2: {2, 1}.
  EXPECT_EQ(p.page().lines, (std::vector<std::pair<int, int>>{{1, 2}, {2, 1}}));
  EXPECT_EQ(p.tick(), S::Keep) << "an empty bracket keeps the page";
  EXPECT_EQ(p.tick(), S::Page);
  EXPECT_EQ(p.page().caption.substr(0, 18), "Two Loss Bracket H");
  EXPECT_EQ(p.tick(), S::End);
  EXPECT_EQ(p.handOverTarget(), "frm5AutoJudge");
  EXPECT_EQ(t.PlacementMode, 55);
}

TEST_F(Display, BracketsPastNineAndLargeBracketsAreShown) {
  t.CurrentRound = 9;
  standings(200);
  // 35 debates overfill a page of 30 and leave 5 for a second one. The pairs run from 1-200 to
  // 35-166 and so stay clear of teams 71 and 72 below.
  for (int k = 1; k <= 35; ++k) debate(k, k, 200 - k + 1, 0);
  debate(36, 71, 72, 11);
  t.MaxBracketUsed = 11;
  PowerMatchPager p(t);
  p.start();
  // The expected run has 2 + 10 + 1 + 1 = 14 steps; 20 ticks leave room for surplus steps to show
  // up.
  const auto steps = run(p, 20);
  // Bracket 0 on two pages, brackets 1-10 empty, bracket 11 on one page.
  std::vector<S> expected = {S::Page, S::Page};
  for (int b = 1; b <= 10; ++b) expected.push_back(S::Keep);
  expected.push_back(S::Page);
  expected.push_back(S::End);
  EXPECT_EQ(steps, expected);
}

TEST_F(Display, HighHighPagesOfThirtyAndTheCaption) {
  plan("HHHHHHHHH");
  t.DivisionCount = 2;
  t.TournLines[4] = Left("Open", 40);
  standings(80);
  for (int k = 1; k <= 40; ++k) debate(k, 2 * k - 1, 2 * k);
  PowerMatchPager p(t);
  p.start();
  // In a high-high round the first page is out right after start(), so the first tick already
  // brings the second page.
  EXPECT_EQ(p.page().caption, "High-High Power Match in Round 2 for Division 1: Open");
  EXPECT_EQ(p.page().lines.size(), 30u);
  EXPECT_EQ(p.tick(), S::Page);
  // The position is kept in the tournament: after 30 debates the next page begins with debate 31.
  EXPECT_EQ(t.RangeStart, 31);
  EXPECT_EQ(p.page().lines.size(), 10u);
  EXPECT_EQ(p.tick(), S::End);
}

TEST_F(Display, DelayZeroUsesTheDefaultAndOneToNineSystemOpensItsDisplay) {
  t.MatchDisplayDelay = 0;
  t.TournLines[15] = Left("3", 40);
  standings(2);
  debate(1, 1, 2);
  PowerMatchPager p(t);
  p.start();
  EXPECT_EQ(p.tick(), S::Page);
  EXPECT_EQ(p.intervalMs(), PowerMatchPager::kDefaultDelaySeconds * 1000);
  EXPECT_EQ(p.tick(), S::End);
  // Set after the paging has ended, so that the checks below show what handOverTarget() does: it
  // raises ScreenFlag from 0 to 1 but leaves mode 3 alone, where the hand-over to frm5AutoJudge
  // ends with mode 55.
  t.PlacementMode = 3;
  t.ScreenFlag = 0;
  EXPECT_EQ(p.handOverTarget(), "frm5Display9");
  EXPECT_EQ(t.PlacementMode, 3);
  EXPECT_EQ(t.ScreenFlag, 1);  // the display builds its rows for the new pairing
  EXPECT_EQ(t.RebuildFlag, 1);
}

TEST_F(Display, ScreenPairsCommitsPagesAndHandsOver) {
  EXPECT_TRUE(ScreenManager::isBuilt("Frm5DoHighHigh"));
  Session session{t, dialogs, nullptr};
  ScreenManager manager{session};
  t.CurrentRound = 1;
  standings(4);
  t.MatchDisplayDelay = 2;
  auto* screen = dynamic_cast<Frm5DoHighHigh*>(manager.show("Frm5DoHighHigh"));
  ASSERT_NE(screen, nullptr);
  screen->onActivated();  // offscreen activation may not arrive on its own
  EXPECT_EQ(screen->windowTitle(), "High Low Side Constrained Power Match");
  for (int team = 1; team <= 4; ++team) EXPECT_GT(t.Opponent(team, 1), 0) << "committed before any page";
  EXPECT_TRUE(screen->timer()->isActive());
  // The screen goes away by itself after its last page. The QPointer turns null then, where a
  // plain pointer would dangle.
  QPointer<QWidget> watched(screen);
  screen->timerTick();
  EXPECT_EQ(screen->windowTitle(), "Zero Loss Bracket High-Low Power Match in Round 1");
  EXPECT_EQ(screen->canvas()->lines().size(), 2u);
  EXPECT_EQ(screen->timer()->interval(), 2000);
  // The four teams share bracket 0 and their two debates fit on one page, so the second tick ends
  // the run.
  screen->timerTick();
  // Qt carries out a deferred deletion from an event loop. None is running here, so the event is
  // delivered by hand.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(watched.isNull());
  EXPECT_EQ(t.PlacementMode, 55);
  EXPECT_EQ(t.ScreenOpen, 0);
  if (ScreenManager::isBuilt("frm5AutoJudge")) EXPECT_NE(manager.find("frm5AutoJudge"), nullptr);
  delete manager.mainMenu();
}

// Each row shows the team's name and record; on the NCFCA screen the
// negative column puts the record first ("0-1 Team 2").
TEST_F(Display, TheNcfcaNegativeColumnShowsTheRecordFirst) {
  struct Case {
    const char* screen;
    char format;
    const char* aff;
    const char* neg;
  } cases[] = {{"Frm5DoHighHigh", '1', "Team 1 1-0", "Team 2 0-1"},
               {"FrmHS5DoHighHighHS", 'H', "Team 1 1-0", "0-1 Team 2"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.screen);
    Session session{t, dialogs, nullptr};
    ScreenManager manager{session};
    // The format is the fourth character of this line, hence the three blanks before it.
    t.TournLines[8] = Left(std::string("   ") + c.format, 40);
    t.CurrentRound = 1;
    standings(2);
    auto* screen = dynamic_cast<Frm5DoHighHigh*>(manager.show(c.screen));
    ASSERT_NE(screen, nullptr);
    screen->onActivated();
    ASSERT_EQ(t.Opponent(1, 1), 2);
    // Written after the pairing but before the tick that builds the page. The blank in " 0-1"
    // parts the record from a name before it; with the record first, the label starts without it.
    t.TeamTieValues(1, 1) = " 1-0";
    t.TeamTieValues(2, 1) = " 0-1";
    screen->timerTick();
    auto label = [&](int i) { return text(screen->canvas(), QStringLiteral("labAff%1").arg(i)); };
    EXPECT_EQ(label(0).toStdString(), c.aff);
    EXPECT_EQ(label(30).toStdString(), c.neg);
    // The run stops after one page, before the screen would remove itself, so the test deletes it.
    delete screen;
    delete manager.mainMenu();
  }
}

TEST_F(Display, ScreenPairsOnceWhenShown) {
  Session session{t, dialogs, nullptr};
  ScreenManager manager{session};
  t.CurrentRound = 1;
  standings(4);
  auto* screen = dynamic_cast<Frm5DoHighHigh*>(manager.show("Frm5DoHighHigh"));
  ASSERT_NE(screen, nullptr);
  QCoreApplication::processEvents();
  const int first = t.Opponent(1, 1);
  EXPECT_GT(first, 0);
  // Zero serves as a marker: a second pairing would write an opponent here again.
  t.Opponent(1, 1) = 0;
  screen->onActivated();  // a later activation pairs nothing again
  EXPECT_EQ(t.Opponent(1, 1), 0);
  delete screen;
  delete manager.mainMenu();
}

TEST_F(Display, FailedSaveIsReportedWithTheFileAndLeavesTheScreen) {
  dialogs.messagesAllowed = 1;
  Session session{t, dialogs, nullptr};
  ScreenManager manager{session};
  t.CurrentRound = 1;
  // Starts at 1 so that the 0 checked at the end must come from the screen's leaving.
  t.ScreenOpen = 1;
  standings(2);
  t.AppFolder = folder.file("missing/folder");
  auto* screen = dynamic_cast<Frm5DoHighHigh*>(manager.show("Frm5DoHighHigh"));
  ASSERT_NE(screen, nullptr);
  QPointer<QWidget> watched(screen);
  screen->onActivated();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  ASSERT_FALSE(dialogs.messages.empty());
  EXPECT_NE(dialogs.messages.front().text.find("PResult.DAT"), std::string::npos) << dialogs.messages.front().text;
  EXPECT_TRUE(watched.isNull());
  EXPECT_EQ(t.ScreenOpen, 0);
  delete manager.mainMenu();
}

}  // namespace
}  // namespace kalv::test
