/*
 * Drives the on-screen pairing board as an operator would, by row clicks and named buttons, and
 * checks both the board and the tournament tables behind it. Each test fills the tables first,
 * then builds the screen and calls onActivated(), which moves CurrentRound on by one and loads the
 * lists. Clicks change the board; the tests look for opponents in the tables after the screen is
 * left.
 */
#include <QAbstractButton>
#include <QLabel>
#include <QRadioButton>

#include "ScreenDriver.h"
#include "../scheduling/SchedulingFixture.h"
#include "pairing/screens/frm6OnScreen.h"

namespace kalv::test {
namespace {

using Side = OnScreenBoard::Side;

struct OnScreen : SchedulingFixture {
  Session session{t, dialogs, nullptr};

  void SetUp() override {
    SchedulingFixture::SetUp();
    // Zeroed tables mean that a nonzero opponent found later was put there by the test's own setup
    // or by the screen's commit.
    for (auto* table :
         {&t.Opponent, &t.DebateSide, &t.DebateRoom, &t.RoundOutcome, &t.PairedBracket, &t.BracketMark, &t.PullFlag})
      table->fill(0);
    t.TeamTeamBlock.fill(0);
    t.BallotJudge.fill(0);
    t.BallotDecision.fill(0);
    t.StopScheduling.fill(0);
    setPlan(1, "PLLLLLLLL");
  }
  // The row of a team of a list, as (column, row) of the board.
  static std::pair<int, int> cell(const frm6OnScreen& s, Side side, int position) {
    // A view with no rows would make the divisions below divide by zero, so (-1, -1) stands for no
    // cell.
    if (s.view()->rowsPerColumn() <= 0) return {-1, -1};
    if (side == OnScreenBoard::kRight) return {1, position};
    // The left list fills one column before starting the next: with 40 rows, position 79 gives
    // column 79 / 40 = 1 and row 79 % 40 = 39.
    return {position / s.view()->rowsPerColumn(), position % s.view()->rowsPerColumn()};
  }
};

TEST_F(OnScreen, PairsByClicksAndCommitsWhenLeft) {
  addTeamsOwnSchools(1, 4);
  pair(1, 1, 2);
  pair(1, 3, 4);
  storeAll();
  t.CurrentRound = 1;
  frm6OnScreen screen(session);
  ScreenDriver d(screen);
  screen.onActivated();
  ASSERT_EQ(t.CurrentRound, 2);
  OnScreenBoard& b = screen.board();
  // Teams negative in round 1 are due affirmative: the left list.
  auto sorted = [](std::vector<int> v) {
    std::sort(v.begin(), v.end());
    return v;
  };
  // Compared sorted, so the test does not depend on the order within a list; the first left team
  // may be 2 or 4.
  ASSERT_EQ(sorted(b.list(OnScreenBoard::kLeft)), (std::vector<int>{2, 4}));
  ASSERT_EQ(sorted(b.list(OnScreenBoard::kRight)), (std::vector<int>{1, 3}));
  EXPECT_EQ(d.get<QLabel>("labPaired0")->text(), "Unpaired");
  EXPECT_EQ(d.get<QLabel>("labEven0")->text(), "Even");
  EXPECT_FALSE(d.get<QRadioButton>("optBracket1")->isEnabled());

  // The first left team meets the right team it did not meet in round 1.
  const int first = b.list(OnScreenBoard::kLeft)[0];
  // Team 2 met 1 in round 1, so it takes 3; team 4 met 3, so it takes 1.
  const int other = first == 2 ? 3 : 1;
  const auto& right = b.list(OnScreenBoard::kRight);
  const int at = static_cast<int>(std::find(right.begin(), right.end(), other) - right.begin());
  screen.clickRow(0, 0);
  EXPECT_EQ(d.get<QLabel>("labMessage")->text().toStdString(), "Select a negative opponent " + Trim(t.TeamName[first]));
  screen.clickRow(1, at);
  EXPECT_EQ(b.partner(first), other);
  EXPECT_TRUE(d.get<QLabel>("labTeam0")->font().bold());

  // Help commits as the screen loses activation and keeps the board on return.
  d.click("cmdHelp");
  screen.saveWhenLeftOpen();
  EXPECT_EQ(t.Opponent(first, 2), other);
  EXPECT_EQ(t.Opponent(other, 2), first);
  EXPECT_TRUE(allStored());
  // A second activation must not advance the round again, unlike the first one.
  screen.onActivated();
  EXPECT_EQ(b.partner(first), other);
  EXPECT_EQ(t.CurrentRound, 2);

  // Auto Pair pairs the other two; "Main Menu" commits them.
  d.click("cmdAutoPair");
  EXPECT_EQ(d.get<QLabel>("labPaired0")->text(), "Paired");
  d.click("cmdMainMenu");
  EXPECT_EQ(t.ScreenOpen, 0);
  for (int team = 1; team <= 4; ++team) EXPECT_NE(t.Opponent(team, 2), 0) << team;
  EXPECT_EQ(t.DebateSide(first, 2), 1);
  EXPECT_TRUE(allStored());
}

TEST_F(OnScreen, QuestionsActOnlyOnYes) {
  addTeamsOwnSchools(1, 4);
  storeAll();
  t.CurrentRound = 1;
  // Set for round 2 while CurrentRound is still 1, because activation moves to round 2 and reads
  // the bracket from there.
  t.PairedBracket(4, 2) = 3;
  t.BracketMark(4, 2) = 9;
  frm6OnScreen screen(session);
  ScreenDriver d(screen);
  screen.onActivated();
  EXPECT_EQ(screen.board().bracketOf(4), 3);
  EXPECT_TRUE(d.get<QRadioButton>("optBracket3")->isEnabled());
  // The answer is queued before the click that asks the question; No must leave team 4 in bracket
  // 3.
  dialogs.yesNo = {false};
  d.click("cmdOneBracket");
  EXPECT_EQ(screen.board().bracketOf(4), 3);
  dialogs.yesNo = {true};
  d.click("cmdOneBracket");
  EXPECT_EQ(screen.board().bracketOf(4), 0);
  EXPECT_FALSE(d.get<QRadioButton>("optBracket3")->isEnabled());
  dialogs.yesNo = {true};
  d.click("cmdCancel");
  // Cancel, once confirmed, brings back the bracket that the board had on activation, undoing the
  // move to bracket 0.
  EXPECT_EQ(screen.board().bracketOf(4), 3);
}

TEST_F(OnScreen, ABoardLongerThanItsRowsScrollsToEveryTeam) {
  // 80 teams in one list of an odd round: two columns of 40 rows.
  addTeamsOwnSchools(1, 80);
  setPlan(1, "PPLLLLLLL");
  t.CurrentRound = 2;
  frm6OnScreen screen(session);
  screen.onActivated();
  ASSERT_EQ(t.CurrentRound, 3);
  const auto& list = screen.board().list(OnScreenBoard::kLeft);
  ASSERT_EQ(list.size(), 80u);
  EXPECT_EQ(screen.view()->rowsPerColumn(), 40);
  const auto [column, row] = cell(screen, OnScreenBoard::kLeft, 79);
  // The label counts from 1, so position 79 shows as "80. ".
  EXPECT_EQ(screen.view()->teamLabel(column, row)->text().toStdString(), "80. " + Trim(t.TeamCode[list[79]]));
  screen.clickRow(column, row);
  EXPECT_EQ(screen.board().message(), "Select an opponent for " + Trim(t.TeamName[list[79]]));
}

}  // namespace
}  // namespace kalv::test
