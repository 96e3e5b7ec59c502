// The judge change screens: reached from the judge cells of each display,
// OK back to that display (also after a visit to the help screen), the
// column clicks, the present-judge lines, the typed number, the refused move
// onto a full panel and the debate left pending by a move.

#include <QLineEdit>
#include <QTest>

#include <algorithm>

#include "PlacementScreenFixture.h"
#include "data/help/screens/frmHelp.h"
#include "placement/screens/JudgeChangeScreen.h"

namespace kalv::test {
namespace {

struct ChangeScreens : PlacementScreenFixture {
  // Round 2: 1 v 2 in the Hall with judge 1, 3 v 4 in the Annex with judge 2.
  void SetUp() override {
    PlacementScreenFixture::SetUp();
    pairRound(1, 2);
    pairRound(2, 2);
    for (int j = 1; j <= 8; ++j) judge(j);
    room(1, "Hall");
    room(2, "Annex");
    t.DebateRoom(1, 2) = t.DebateRoom(2, 2) = 1;
    t.DebateRoom(3, 2) = t.DebateRoom(4, 2) = 2;
    judgeDebate(2, 1, 1);
    judgeDebate(2, 3, 2);
    asFromMenu(2);
  }
  KalvScreen* open(const char* name) {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    t.ScreenOpen = 1;
    return screens->show(name);
  }
  KalvScreen* current(const char* name) {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return screens->find(name);
  }
  JudgeChangeScreen* change(const char* name) { return dynamic_cast<JudgeChangeScreen*>(current(name)); }
  // A change screen as a display opens it for the debate of team 1.
  JudgeChangeScreen* openChange(const char* name, int callerCode) {
    t.CallerCode = static_cast<Int>(callerCode);
    t.SelectedAff = 1;
    t.ModeCode = 1;
    t.ScreenOption = 1;
    for (int j = 1; j <= 8; ++j) t.WorkTable(j, 1) = 6;
    t.WorkTable(1, 4) = t.WorkTable(2, 4) = 1;
    return dynamic_cast<JudgeChangeScreen*>(open(name));
  }
};

TEST_F(ChangeScreens, EachDisplayReachesItsChangeScreenAndOkReturnsToIt) {
  using Setup = void (*)(Tournament&);
  struct Case {
    const char* display;
    Setup setup;
    const char* change;
  } cases[] = {
      {"frm5Display", [](Tournament& t) { t.TournLines[15] = "0000"; }, "frm5ChangeJudgeRating"},
      {"frm5Display", [](Tournament& t) { t.TournLines[15] = "2000"; }, "frm5ChangeJudgePref"},
      {"frm5Display", [](Tournament& t) { t.TournLines[8][3] = 'A'; }, "frm5ChangeJudgeAPDA"},
      {"frm5Display1", [](Tournament& t) { t.TournLines[15] = "2000"; }, "frm5ChangeJudgePref"},
      {"frm5Display2", [](Tournament& t) { t.TournLines[8][3] = '3'; }, "frm5ChangeJudgeD"},
      {"frm5Display9", [](Tournament& t) { t.TournLines[15] = "3000"; }, "frm5ChangeJudge9"},
  };
  for (const Case& c : cases) {
    c.setup(t);
    KalvScreen* display = open(c.display);
    ASSERT_NE(display, nullptr) << c.display;
    click(display, "labJud1_0");
    JudgeChangeScreen* s = change(c.change);
    ASSERT_NE(s, nullptr) << c.display << " -> " << c.change;
    // The first row is one of the two debates, in the display's order.
    const int aff = t.SelectedAff;
    EXPECT_TRUE(aff == 1 || aff == 3) << aff;
    EXPECT_EQ(t.ScreenOpen, 0);
    EXPECT_TRUE(text(s, "labTheDebate").contains(QStringLiteral("Team %1 vs").arg(aff))) << c.change;
    click(s, "Command3");
    EXPECT_EQ(current(c.change), nullptr);
    EXPECT_NE(current(c.display), nullptr) << c.change << " back to " << c.display;
    TearDown();
    SetUp();
  }
}

TEST_F(ChangeScreens, HelpReturnsToTheScreenThatAskedAndOkThenToTheDisplay) {
  struct Case {
    const char* change;
    int displayCode;
    const char* display;
    int helpCode;
  } cases[] = {
      {"frm5ChangeJudgePref", 20, "frm5Display", 22},
      {"frm5ChangeJudgeRating", 20, "frm5Display", 21},
      {"frm5ChangeJudgeAPDA", 20, "frm5Display", 1021},
      {"frm5ChangeJudge9", 1093, "frm5Display9", 1022},
  };
  for (const Case& c : cases) {
    JudgeChangeScreen* s = openChange(c.change, c.displayCode);
    ASSERT_NE(s, nullptr) << c.change;
    click(s, "cmdHelp");
    EXPECT_EQ(t.CallerCode, c.helpCode);
    auto* help = dynamic_cast<frmHelp*>(current("frmHelp"));
    ASSERT_NE(help, nullptr) << c.change;
    help->returnToProgram();
    s = change(c.change);
    ASSERT_NE(s, nullptr) << c.change << " after help";
    click(s, "Command3");
    EXPECT_NE(current(c.display), nullptr) << c.change;
    TearDown();
    SetUp();
  }
}

TEST_F(ChangeScreens, ColumnClicksPutAndPresentClicksRemove) {
  t.PrelimJudges = 2;
  JudgeChangeScreen* s = openChange("frm5ChangeJudgePref", 93);
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->windowTitle(), "Change Judges");
  // Judge 1, present, fits: shown yellow in column 1; judge 2 judges elsewhere.
  EXPECT_EQ(s->columns().col[3].size(), 1u);
  EXPECT_EQ(s->columns().col[3][0].judge, 2);
  EXPECT_TRUE(text(s, "labExist_0").contains("Judge 1"));
  EXPECT_EQ(text(s, "labExist_0").size(), 45);
  // The first of column 1 in judge-number order is judge 1 (PlacementMode 0: "Random").
  const int first = s->columns().col[0][0].judge;
  const int pick = first == 1 ? s->columns().col[0][1].judge : first;
  const int label = first == 1 ? 1 : 0;
  click(s, QStringLiteral("labCol1_%1").arg(label));
  EXPECT_EQ(t.BallotJudge(1, 2, 2), pick);
  EXPECT_EQ(t.BallotJudge(2, 2, 2), pick);
  EXPECT_TRUE(text(s, "labExist_1").contains(QStringLiteral("Judge %1").arg(pick)));
  // A full panel: a column-4 move is refused and judge 2 keeps his seat.
  const int beeps = s->beeps();
  s->clickCandidate(4, 0);
  EXPECT_EQ(s->beeps(), beeps + 1);
  EXPECT_EQ(t.BallotJudge(3, 2, 1), 2);
  EXPECT_EQ(t.PendingDebateTeam, 0);
  // Removing judge 1 frees a seat: now the move goes through.
  click(s, "labExist_0");
  EXPECT_EQ(t.BallotJudge(1, 2, 1), 0);
  EXPECT_EQ(text(s, "labExist_0"), "");
  s->clickCandidate(4, 0);
  EXPECT_EQ(t.BallotJudge(1, 2, 1), 2);
  EXPECT_EQ(t.BallotJudge(3, 2, 1), 0);
  EXPECT_EQ(t.PendingDebateTeam, 3);
  // OK first shows the debate that lost its judge, then returns.
  click(s, "Command3");
  EXPECT_EQ(t.SelectedAff, 3);
  EXPECT_EQ(t.PendingDebateTeam, 0);
  EXPECT_TRUE(text(s, "labTheDebate").contains("Team 3 vs"));
  click(s, "Command3");
  EXPECT_NE(current("frm5Display1"), nullptr);
}

TEST_F(ChangeScreens, TheTypedNumber) {
  t.TeamJudgePref(1, 6) = 6;  // judge 6 struck by the aff
  JudgeChangeScreen* s = openChange("frm5ChangeJudgeRating", 20);
  ASSERT_NE(s, nullptr);
  auto type = [&](const char* text, bool enter) {
    s->txtJudNum->setText(text);
    s->typedKeyUp(enter ? Qt::Key_Return : Qt::Key_0);
  };
  type("5", false);  // fewer than three characters without Enter: nothing yet
  EXPECT_EQ(t.BallotJudge(1, 2, 1), 1);
  type("450", false);  // no judge number
  EXPECT_EQ(s->txtJudNum->text(), "450");
  type("6", true);  // struck: a beep and an emptied box
  EXPECT_EQ(s->beeps(), 1);
  EXPECT_EQ(s->txtJudNum->text(), "");
  EXPECT_EQ(t.BallotJudge(1, 2, 1), 1);
  // Judge 2 leaves the Annex debate for this one (one judge a debate: he replaces judge 1).
  type("2", true);
  EXPECT_EQ(t.BallotJudge(1, 2, 1), 2);
  EXPECT_EQ(t.BallotJudge(3, 2, 1), 0);
  EXPECT_EQ(t.PendingDebateTeam, 3);
  EXPECT_EQ(t.WorkTable(1, 4), 0);
}

// Judge 2 hears 3 v 4 in the Annex, whose ballot is entered: his move onto
// 1 v 2, by his typed number or a column-4 click, is refused with a message
// naming 3 v 4, and nothing changes; the screen stays on 1 v 2.
TEST_F(ChangeScreens, AJudgeOfAnEnteredBallotIsNotMoved) {
  t.BallotDecision(3, 2, 1) = 1;
  t.BallotDecision(4, 2, 1) = 2;
  for (bool typed : {true, false}) {
    JudgeChangeScreen* s = openChange("frm5ChangeJudgeRating", 20);
    ASSERT_NE(s, nullptr);
    dialogs.messagesAllowed = 1;
    if (typed) {
      s->txtJudNum->setText("2");
      s->typedKeyUp(Qt::Key_Return);
      EXPECT_EQ(s->txtJudNum->text(), "");
    } else {
      const auto& judging = s->columns().col[3];
      const auto at = std::find_if(judging.begin(), judging.end(), [](const auto& c) { return c.judge == 2; });
      ASSERT_NE(at, judging.end());
      s->clickCandidate(4, static_cast<int>(at - judging.begin()));
    }
    ASSERT_EQ(dialogs.messages.size(), typed ? 1u : 2u);
    EXPECT_NE(dialogs.lastText().find("Team 3 vs. Team 4"), std::string::npos) << dialogs.lastText();
    EXPECT_EQ(t.BallotJudge(1, 2, 1), 1);
    EXPECT_EQ(t.BallotJudge(3, 2, 1), 2);
    EXPECT_EQ(t.PendingDebateTeam, 0);
    EXPECT_EQ(t.SelectedAff, 1);
    EXPECT_EQ(s->beeps(), 0);
    click(s, "Command3");
  }
}

TEST_F(ChangeScreens, TwentyOfAColumnAreShown) {
  for (int j = 9; j <= 30; ++j) judge(j);
  JudgeChangeScreen* s = openChange("frm5ChangeJudge9", 1093);
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->windowTitle(), "Change Judges for a 1-9 Preference System");
  EXPECT_EQ(s->columns().col[0].size(), 29u);  // all but the one judging another debate
  EXPECT_EQ(t.SortList2.count, 29);
  EXPECT_FALSE(text(s, "labCol1_19").isEmpty());
  EXPECT_EQ(s->findChild<QWidget*>("fraCol3"), nullptr);  // no region column
  // A filter no judge passes empties the columns.
  s->chooseFilter(99);
  EXPECT_TRUE(s->columns().col[0].empty());
  EXPECT_EQ(text(s, "labCol1_0"), "");
}

}  // namespace
}  // namespace kalv::test
