// The round check screen: its frames, its option buttons and its way out.

#include <QAbstractButton>
#include <QLabel>
#include <QListWidget>

#include "PlacementScreenFixture.h"
#include "placement/screens/frm5Check.h"

namespace kalv::test {
namespace {

// Drives the round check screen on a deliberately faulty round and reads the results from its
// labels, buttons and the shared tables t. SetUp schedules two debates in round 2, leaves team 5
// out, and gives both debates judge 1 and room 1, so the team, judge and room frames each have one
// problem to report. Data must be in t before open(), which marks a screen as open and shows it.
struct CheckScreen : PlacementScreenFixture {
  void SetUp() override {
    PlacementScreenFixture::SetUp();
    t.DivisionCount = 2;
    t.TournLines[5] = "JV";
    pairRound(2, 2);
    team(5);  // not scheduled
    judge(1);
    room(1, "Hall");
    judgeDebate(2, 1, 1);
    judgeDebate(2, 3, 1);  // one judge on both debates
    t.DebateRoom(1, 2) = t.DebateRoom(2, 2) = 1;
    t.CurrentRound = 2;
    t.CurrentDivision = 3;  // above the division count
  }
  frm5Check* open() {
    t.ScreenOpen = 1;
    return static_cast<frm5Check*>(screens->show("frm5Check"));
  }
};

TEST_F(CheckScreen, ShowsEachFrameAndFollowsTheOptionButtons) {
  auto* s = open();
  ASSERT_NE(s, nullptr);
  // The stored division 3 exceeds DivisionCount 2, so opening the screen falls back to 1.
  EXPECT_EQ(t.CurrentDivision, 1);
  EXPECT_EQ(s->windowTitle(), "Round 2 Check ");
  EXPECT_EQ(text(s, "labTeam1_0"), "1 Problem");
  EXPECT_EQ(text(s, "labTeam1_1"), "T5");
  EXPECT_EQ(text(s, "labJudge1_0"), "OK");
  EXPECT_EQ(text(s, "labJudge2_0"), "1 Problem");
  EXPECT_EQ(text(s, "labJudge2_1"), "Judge 1");
  EXPECT_EQ(text(s, "labRoom_0"), "1 Problem");
  EXPECT_EQ(text(s, "labRoom3_0"), "OK");
  EXPECT_EQ(text(s, "labJudge5_4"), "OK");
  auto* list = s->findChild<QListWidget*>("lstSameSchool");
  ASSERT_NE(list, nullptr);
  ASSERT_EQ(list->count(), 1);
  EXPECT_EQ(list->item(0)->text(), "OK");
  // The index follows the order of the child buttons, so [2] stands for division 3.
  auto* div3 = child(s, "fraDivision")->findChildren<QAbstractButton*>()[2];
  EXPECT_FALSE(div3->isEnabled());

  // Round 1 holds no debates: all five teams are unscheduled.
  child(s, "fraRound")->findChildren<QAbstractButton*>()[0]->click();
  EXPECT_EQ(t.CurrentRound, 1);
  EXPECT_EQ(text(s, "labTeam1_0"), "5 Problems");
  EXPECT_EQ(text(s, "labJudge2_0"), "OK");
  EXPECT_EQ(text(s, "labJudge2_1"), "");
  // Division 2 is named in the caption.
  child(s, "fraDivision")->findChildren<QAbstractButton*>()[1]->click();
  EXPECT_EQ(s->windowTitle(), "Round 1 Check for Division 2 -- JV");
}

TEST_F(CheckScreen, LeavingInFormatKRestoresThreeJudges) {
  setFormat('K', 3);
  auto* s = open();
  ASSERT_NE(s, nullptr);
  // Changed after opening, so the 3 expected below can come only from leaving the screen.
  t.PrelimJudges = 1;
  child<QAbstractButton>(s, "cmdMainMenu")->click();
  EXPECT_EQ(t.PrelimJudges, 3);
  EXPECT_EQ(t.ScreenOpen, 0);
}

}  // namespace
}  // namespace kalv::test
