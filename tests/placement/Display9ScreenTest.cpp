// The nine-point display and its extra-judge view as screens: the first
// showing, the placement buttons, the erase question, clearing a debate,
// the hand-overs and the printout.

#include <QAbstractButton>
#include <QCoreApplication>
#include <QLabel>
#include <QTest>

#include "PlacementScreenFixture.h"
#include "data/print/PrinterSource.h"
#include "placement/screens/frm5Display2.h"
#include "placement/screens/frm5Display9.h"
#include "placement/screens/frm5ExtraView2.h"

namespace kalv::test {
namespace {

// Runs the judge placement displays through their real widgets, checking both the label texts and
// the judges stored in t. SetUp pairs three debates in round 2, teams 1 v 2, 3 v 4 and 5 v 6, with
// four judges, of whom judge 4 is struck by all six teams. Tests add their own judges, ratings or
// ballots before calling open(), because the rows are built when a screen is shown. Clicks may
// hand over to another screen, so a test then opens or finds the display again before using it.
struct Display9Screen : PlacementScreenFixture {
  void SetUp() override {
    PlacementScreenFixture::SetUp();
    setSystem('3');
    t.TournLines[10] = "PPPPPPNNNN";
    pairRound(2, 3);
    for (int j = 1; j <= 4; ++j) judge(j);
    for (int team = 1; team <= 6; ++team) t.TeamJudgePref(team, 4) = 9;  // judge 4 struck by all
    room(1, "Hall");
    t.CurrentRound = 2;
    t.CurrentDivision = 1;
    // As the main menu's "Display Schedule" leaves them.
    t.SelectedIndex = 0;
    t.TopRow = 0;
    t.ScreenFlag = 1;
    t.RebuildFlag = 1;
  }
  template <typename S>
  S* open(const char* name) {
    // No event loop runs between test steps, so screens waiting in deleteLater are destroyed here
    // by hand. Otherwise the next show or find could meet one that is on its way out. The cast
    // below is unchecked: S must be the class that belongs to name.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    t.ScreenOpen = 1;
    return static_cast<S*>(screens->show(name));
  }
};

TEST_F(Display9Screen, FirstShowingBuildsTheRowsAndPlacesJudgesAndRooms) {
  auto* s = open<frm5Display9>("frm5Display9");
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(t.CallerCode, 1093);
  // SetUp left this at 1; the first showing uses it up and resets it to 0.
  EXPECT_EQ(t.ScreenFlag, 0);
  EXPECT_EQ(t.ThroughRound, 2);
  EXPECT_TRUE(checked(s, "optOrder_1"));  // shown; the order stays AFF
  EXPECT_EQ(t.SelectedIndex, 0);
  EXPECT_TRUE(checked(s, "optPriority_1"));
  EXPECT_TRUE(checked(s, "optWhichJudges_1"));
  EXPECT_TRUE(checked(s, "optBracket_0"));
  // Four judges are free and three debates need one each. After placement these become 4 - 3 = 1
  // and 3 - 3 = 0.
  EXPECT_EQ(text(s, "labHave"), "Have: 4");
  EXPECT_EQ(text(s, "labNeed"), "Need: 3");
  EXPECT_EQ(text(s, "labAff_0").toStdString(), "0-0 " + t.TeamCode[1]);
  EXPECT_EQ(text(s, "labNeg_0").toStdString(), "0-0 " + t.TeamCode[2]);
  // A row without a judge keeps the blanks of the name column, so the figures stay aligned.
  EXPECT_EQ(text(s, "labJud1_0"), "           0/0");
  // Rows count from 0, so the three debates fill rows 0 to 2 and row 3 stays blank.
  EXPECT_EQ(text(s, "labAff_3"), "");

  click(s, "cmdPlace3");
  EXPECT_EQ(text(s, "labNeed"), "Need: 0");
  EXPECT_EQ(text(s, "labHave"), "Have: 1");  // the judge every team struck
  // The odd teams are the affirmatives. Which judge goes to which debate is left open; only a
  // missing judge or the struck one fails.
  for (int aff : {1, 3, 5}) {
    EXPECT_NE(judgeOf(aff, 2), 0);
    EXPECT_NE(judgeOf(aff, 2), 4);  // the struck judge
  }
  EXPECT_EQ(text(s, "labRateTotal"), "0");

  click(s, "cmdRooms");
  EXPECT_EQ(t.DebateRoom(1, 2), 1);
  EXPECT_EQ(text(s, "labRoom_0"), "Hall");
}

// "Assign Judges" names the debate it could not judge, in one message.
TEST_F(Display9Screen, AssignJudgesNamesTheDebateItLeftWithoutAJudge) {
  dialogs.messagesAllowed = 1;
  // Judge 4 is already struck by everyone in SetUp, so these three strikes leave 5 v 6 with no
  // usable judge, while the other two debates can still be filled.
  for (int j = 1; j <= 3; ++j) t.TeamJudgePref(5, j) = 9;  // team 5 strikes every judge
  auto* s = open<frm5Display9>("frm5Display9");
  ASSERT_NE(s, nullptr);
  click(s, "cmdPlace3");
  for (int a : {1, 3}) EXPECT_NE(judgeOf(a, 2), 0) << a;
  EXPECT_EQ(judgeOf(5, 2), 0);
  ASSERT_EQ(dialogs.messages.size(), 1u);
  EXPECT_EQ(dialogs.messages[0].text,
            "Automatic placement left these debates without a judge; please place the rest by hand:\n"
            "Round 2 (T5 v T6): 0 judges");
}

TEST_F(Display9Screen, EraseAsksFirstAndADoubleClickClearsOneDebate) {
  judgeDebate(2, 1, 1);
  judgeDebate(2, 3, 2);
  auto* s = open<frm5Display9>("frm5Display9");
  ASSERT_NE(s, nullptr);
  // Disabled by hand so that the check after the click proves that cmdErase enables it again even
  // when the answer is No.
  child<QAbstractButton>(s, "cmdPlace3")->setEnabled(false);
  dialogs.yesNo = {false};
  click(s, "cmdErase");
  ASSERT_EQ(dialogs.messages.size(), 1u);
  EXPECT_EQ(dialogs.messages[0].text,
            "Are you sure you want to erase all of the judges for this round and start over?");
  EXPECT_EQ(judgeOf(1, 2), 1);
  EXPECT_TRUE(child<QAbstractButton>(s, "cmdPlace3")->isEnabled());

  // Row 0 is the debate 1 v 2. The judge is stored under both teams, so both entries must go to 0,
  // while judge 2 in the debate 3 v 4 stays.
  QTest::mouseDClick(child<QLabel>(s, "labRate_0"), Qt::LeftButton);
  EXPECT_EQ(judgeOf(1, 2), 0);
  EXPECT_EQ(judgeOf(2, 2), 0);
  EXPECT_EQ(judgeOf(3, 2), 2);
  EXPECT_EQ(text(s, "labJud1_0"), "           0/0");

  // Appended behind the first answer, so the second question gets Yes.
  dialogs.yesNo.push_back(true);
  click(s, "cmdErase");
  EXPECT_EQ(judgeOf(3, 2), 0);
  EXPECT_EQ(judgeOf(4, 2), 0);
}

// With a ballot of the round entered, Yes alone erases nothing: the word
// PROCEED is asked for, after the number of ballots that would go.
TEST_F(Display9Screen, EraseWithABallotEnteredWantsProceed) {
  judgeDebate(2, 1, 1);
  // One rank for team 2 is enough for the round to count as having one ballot entered.
  t.Speaker2Rank(2, 2, 1) = 1;
  auto* s = open<frm5Display9>("frm5Display9");
  ASSERT_NE(s, nullptr);
  dialogs.yesNo = {true};
  // An empty optional stands for a cancelled input box: Yes was given, but the word was not, so
  // judge and rank must both survive.
  dialogs.inputs = {std::nullopt};
  click(s, "cmdErase");
  EXPECT_EQ(judgeOf(1, 2), 1);
  EXPECT_EQ(t.Speaker2Rank(2, 2, 1), 1);
  ASSERT_EQ(dialogs.messages.size(), 1u);
  // rfind with position 0 tests for a prefix, so the rest of the message may change without
  // failing here.
  EXPECT_EQ(dialogs.messages[0].text.rfind("1 ballot of this round has already been entered.", 0), 0u)
      << dialogs.messages[0].text;
  // With the word supplied, the erase removes the entered rank together with the judge.
  dialogs.inputs = {std::string("PROCEED")};
  click(s, "cmdErase");
  EXPECT_EQ(judgeOf(1, 2), 0);
  EXPECT_EQ(t.Speaker2Rank(2, 2, 1), 0);
}

TEST_F(Display9Screen, JudgeClickAndViewExtraHandOverAndComeBack) {
  auto* s = open<frm5Display9>("frm5Display9");
  ASSERT_NE(s, nullptr);
  // Row 1 is the second debate, whose affirmative is team 3, hence SelectedAff 3 below.
  click(s, "labJud1_1");
  EXPECT_EQ(t.ModeCode, 1);
  EXPECT_EQ(t.ScreenOption, 0);
  EXPECT_EQ(t.SelectedAff, 3);

  // The click handed over to another screen, so the old pointer is not used again.
  s = open<frm5Display9>("frm5Display9");
  click(s, "cmdViewExtra");
  auto* view = static_cast<frm5ExtraView9*>(screens->find("frm5ExtraView9"));
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(text(view, "labExtra_0"), "0/6 g0 Judge 1");
  // Picking a judge from the extra list fills the debate rows for that judge; clicking a judge
  // cell in a row then places the judge there and empties the rows.
  click(view, "labExtra_0");
  EXPECT_EQ(t.CurrentJudge, 1);
  EXPECT_EQ(text(view, "labAff_0"), "0-0 T1");
  click(view, "labJud1_0");
  EXPECT_EQ(judgeOf(1, 2), 1);
  EXPECT_EQ(text(view, "labAff_0"), "");  // the rows are empty again
  // Set to 1 so that the 0 expected after saving shows that the display took up the flag again.
  t.ScreenFlag = 1;
  click(view, "cmdSave");
  // Clears out closed screens first, so that find returns the display now in use rather than a
  // dying one.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  s = static_cast<frm5Display9*>(screens->find("frm5Display9"));
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(t.ScreenFlag, 0);
  // The same 0/6 stood beside this judge in the extra list, now shown in the row of the debate.
  EXPECT_EQ(text(s, "labJud1_0"), "Judge 1    0/6");
}

TEST_F(Display9Screen, PrintWritesTheLinesShown) {
  judgeDebate(2, 1, 1);
  // Never passed to the screen: it records simply by being alive, so it must exist before the
  // print button is clicked.
  RecordingPrinters printers;
  auto* s = open<frm5Display9>("frm5Display9");
  ASSERT_NE(s, nullptr);
  click(s, "Command5");
  ASSERT_EQ(printers.runs.size(), 1u);
  std::string all;
  // The line break keeps a search from matching across two separately printed texts.
  for (const auto& p : printers.last().texts) all += p.text + "\n";
  EXPECT_NE(all.find("Assign Judges for a 1-9 Mutual Preference System"), std::string::npos);
  EXPECT_NE(all.find("Judge 1    0/6"), std::string::npos);
  printers.cancel = true;
  click(s, "Command5");  // cancelled: nothing printed
  EXPECT_EQ(printers.runs.size(), 1u);
}

TEST_F(Display9Screen, NcflDisplayShowsDiocesesAndClearsADebateOnDoubleClick) {
  setFormat('3', 1);
  team(1, 401);
  team(2, 402);
  // Two different schools share one diocese, which makes the rating label of their debate turn
  // red.
  t.SchoolDiocese[1] = "SAME";
  t.SchoolDiocese[2] = "SAME";
  judgeDebate(2, 1, 1);
  auto* s = open<frm5Display2>("frm5Display2");
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(t.CallerCode, 1001);
  EXPECT_EQ(text(s, "labRate_0"), "SAME SAME            ");
  EXPECT_NE(child<QLabel>(s, "labRate_0")->styleSheet().indexOf("color: rgb(255, 0, 0)"), -1);
  EXPECT_EQ(text(s, "labJud1_0"), "Judge 1    ");
  click(s, "labJud2_0");
  EXPECT_EQ(t.ModeCode, 1);
  EXPECT_EQ(t.SelectedAff, 1);
  // The NCFL change screen took the debate; it starts without a rating filter.
  EXPECT_NE(screens->find("frm5ChangeJudgeD"), nullptr);
  EXPECT_EQ(t.ScreenOption, 0);
  // The change screen has taken over, so the display is shown anew before the double click.
  s = open<frm5Display2>("frm5Display2");
  QTest::mouseDClick(child<QLabel>(s, "labRate_0"), Qt::LeftButton);
  EXPECT_EQ(judgeOf(1, 2), 0);
  EXPECT_EQ(judgeOf(2, 2), 0);
  // Only rows 0 to 2 hold debates. Finding the same pointer afterwards shows that the display is
  // still the one in place.
  click(s, "labAff_5");  // an empty row opens nothing
  EXPECT_EQ(screens->find("frm5Display2"), s);
}

}  // namespace
}  // namespace kalv::test
