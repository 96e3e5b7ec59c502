// The schedule display of the random and ratings systems: first showing,
// paging, orders, flight swaps and the hand-overs to the change screens.

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QTest>

#include "PlacementScreenFixture.h"
#include "data/RecordFile.h"
#include "data/Records.h"
#include "placement/screens/frm5Display.h"
#include "placement/screens/frm5ChangeRooms.h"

namespace kalv::test {
namespace {

struct DisplayScreen : PlacementScreenFixture {
  void SetUp() override {
    PlacementScreenFixture::SetUp();
    pairRound(1, 20);
    for (int j = 1; j <= 20; ++j) judge(j);
    for (int k = 0; k < 20; ++k) judgeDebate(1, 2 * k + 1, k + 1);
    room(1, "Hall");
    t.DebateRoom(1, 1) = t.DebateRoom(2, 1) = 1;
    asFromMenu(1);
  }
  frm5Display* open() {
    t.ScreenOpen = 1;
    return static_cast<frm5Display*>(screens->show("frm5Display"));
  }
};

TEST_F(DisplayScreen, FirstShowingDrawsTheRoundAndPagesByTwelve) {
  auto* s = open();
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(t.CallerCode, 20);
  EXPECT_EQ(t.ScreenFlag, 0);
  EXPECT_EQ(t.RebuildFlag, 0);
  EXPECT_EQ(text(s, "labAff_0").toStdString(), t.TeamCode[1]);
  EXPECT_EQ(text(s, "labNeg_0").toStdString(), t.TeamCode[2]);
  EXPECT_EQ(text(s, "labRoom_0"), "Hall");
  EXPECT_EQ(text(s, "labJud1_0"), "Judge 1    ");
  EXPECT_EQ(text(s, "labRate_0"), " 0/6");
  EXPECT_EQ(text(s, "labAff_20"), "");
  EXPECT_TRUE(child<QAbstractButton>(s, "optOrder_0")->isChecked());
  click(s, "cmdUp12");
  EXPECT_EQ(t.TopRow, 0);
  click(s, "cmdDown12");
  EXPECT_EQ(t.TopRow, 12);
  EXPECT_EQ(text(s, "labAff_0").toStdString(), t.TeamCode[31]);  // codes sort as text
  click(s, "cmdDown12");
  EXPECT_EQ(t.TopRow, 12);
  click(s, "optOrder_3");
  EXPECT_EQ(t.SelectedIndex, 3);
  EXPECT_EQ(t.TopRow, 12);  // kept through a change of order
  EXPECT_TRUE(child<QAbstractButton>(s, "optOrder_3")->isChecked());
}

TEST_F(DisplayScreen, AFlightedDivisionOpensInRoomOrderAndSwapsFlights) {
  setSystem('0', true);
  t.BallotJudge(3, 1, 1) = t.BallotJudge(4, 1, 1) = 1;  // judge 1 hears debates 1-2 and 3-4
  t.DebateFlight(1, 1) = 1;
  t.DebateFlight(3, 1) = 2;
  auto* s = open();
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(t.SelectedIndex, 2);
  EXPECT_TRUE(child<QAbstractButton>(s, "optOrder_2")->isChecked());
  // Room order: the debates without a room (blank name) come first.
  ASSERT_EQ(t.SortList1.itemNumber(20), 1);
  t.TopRow = 12;
  s->showRows();
  EXPECT_EQ(text(s, "labGeog_7"), "A");
  click(s, "labGeog_7");
  EXPECT_EQ(t.DebateFlight(1, 1), 2);
  EXPECT_EQ(t.DebateFlight(3, 1), 1);
  EXPECT_EQ(text(s, "labGeog_7"), "B");
  EXPECT_EQ(openData(t, kPResultFile).read(3).substr(513, 1), "1");
}

// The ballot of 3-4 is entered: its flight stays, so the click on 1-2's
// letter says why and changes nothing.
TEST_F(DisplayScreen, AFlightSwapKeepsTheFlightOfAnEnteredBallot) {
  setSystem('0', true);
  t.BallotJudge(3, 1, 1) = t.BallotJudge(4, 1, 1) = 1;
  t.DebateFlight(1, 1) = 1;
  t.DebateFlight(3, 1) = 2;
  t.BallotDecision(3, 1, 1) = 1;
  t.BallotDecision(4, 1, 1) = 2;
  auto* s = open();
  ASSERT_NE(s, nullptr);
  t.TopRow = 12;
  s->showRows();
  expectFlightKept(s, "labGeog_7", 1);
}

TEST_F(DisplayScreen, ClicksHandTheDebateToTheChangeScreens) {
  auto* s = open();
  ASSERT_NE(s, nullptr);
  click(s, "labRoom_1");
  EXPECT_EQ(t.SelectedAff, 11);  // the second code as text: T11
  auto* rooms = static_cast<frm5ChangeRooms*>(screens->find("frm5ChangeRooms"));
  ASSERT_NE(rooms, nullptr);
  rooms->returnToDisplay();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  s = static_cast<frm5Display*>(screens->find("frm5Display"));
  ASSERT_NE(s, nullptr);  // shown again by the room screen
  EXPECT_EQ(t.CallerCode, 20);

  // A screen not built yet returns to the main menu; the hand-over values stand.
  click(s, "labNeg_2");
  EXPECT_EQ(t.SelectedNeg, 14);
  EXPECT_EQ(t.SelectedAff, 0);
  EXPECT_EQ(t.CallerCode, 20);
  EXPECT_EQ(t.ScreenOpen, 0);
}

TEST_F(DisplayScreen, ClicksOnEmptyRowsDoNothing) {
  auto* s = open();
  ASSERT_NE(s, nullptr);
  for (const char* name : {"labAff_30", "labNeg_30", "labRoom_30", "labJud2_30", "labGeog_30"}) {
    t.ModeCode = 0;
    click(s, name);
    EXPECT_EQ(screens->find("frm5Display"), s) << name;  // nothing opened
    EXPECT_EQ(t.ModeCode, 0) << name;
  }
  EXPECT_EQ(t.SelectedAff, 0);  // the empty row's team
}

}  // namespace
}  // namespace kalv::test

namespace kalv::test {
namespace {

TEST_F(DisplayScreen, FirstShowingRebuildsTheHeardBeforeTable) {
  t.BallotJudge(5, 2, 1) = 3;  // judge 3 heard team 5 in round 2
  t.HeardBefore(7, 9) = 1;     // left from another display
  open();
  EXPECT_EQ(t.HeardBefore(5, 3), 1);
  EXPECT_EQ(t.HeardBefore(7, 9), 0);
  EXPECT_EQ(t.HeardBefore(1, 1), 0);  // the shown round does not count
}

}  // namespace
}  // namespace kalv::test

namespace kalv::test {
namespace {

// What the change screens read: no debate pending after activation,
// ScreenOption 1 from a team click, as on the placement consoles, and the
// judge's slot from a judge click, which opens the rating change screen.
TEST_F(DisplayScreen, ActivationAndClicksSetWhatTheChangeScreensRead) {
  t.PendingDebateTeam = 7;
  auto* s = open();
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(t.PendingDebateTeam, 0);
  t.ScreenOption = 0;
  click(s, "labAff_2");
  EXPECT_EQ(t.ScreenOption, 1);
  s = open();
  ASSERT_NE(s, nullptr);
  click(s, "labJud3_2");
  EXPECT_EQ(t.ModeCode, 3);  // the slot of the judge column
  EXPECT_NE(screens->find("frm5ChangeJudgeRating"), nullptr);
}

}  // namespace
}  // namespace kalv::test
