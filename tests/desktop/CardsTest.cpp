// The team card screen on a real desktop: a card shown, corrected from the
// keyboard with the real focus, saved, and read back by a new start.

#include "Desktop.h"
#include "ScreenDriver.h"

#include <QLineEdit>

#include "data/Codec.h"
#include "data/Loader.h"
#include "data/RecordFile.h"
#include "data/Records.h"

namespace kalv::test {
namespace {

struct Cards : Desktop {
  void addTeam(int n, const std::string& name, const std::string& code) {
    TeamRecord r;
    r.name = name;
    r.code = code;
    r.division = 1;
    const std::string rec = r.encode();
    openData(*tp, kTeamFile).write(n, rec);
    ApplyTeamRecord(*tp, n, rec);
  }
  QString focusName() { return QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString(); }
  void type(const char* keys) { TypeIntoFocus(keys); }
};

TEST_F(Cards, ACardCorrectedFromTheKeyboardIsSavedAndLoadedAgain) {
  addTeam(5, "Adams", "ADAMS");
  addTeam(12, "Baker", "BAKER");
  tp->Opponent(5, 1) = 12;
  tp->DebateSide(5, 1) = 1;
  tp->BallotJudge(5, 1, 1) = 7;
  choose("menu4a");
  ASSERT_TRUE(settled("frm4Change")) << activeName();
  KalvScreen* s = activeScreen();
  EXPECT_EQ(child<QLineEdit>(s, "txtTopName")->text(), "5 Adams");
  EXPECT_EQ(focusName(), "txtSearch");

  QTest::mouseClick(child<QPushButton>(s, "cmdA"), Qt::LeftButton);
  EXPECT_EQ(focusName(), "txtSide(0)");
  type("n");
  EXPECT_EQ(focusName(), "txtBye(0)");
  // A refused letter keeps the focus in its emptied box.
  type("x");
  EXPECT_EQ(dialogs.lastText(), "The bye/forfeit indicator must either be B (for bye) or F (for forfeit).");
  EXPECT_EQ(focusName(), "txtBye(0)");
  // The first Enter only clears the refusal's flag; then past team met,
  // room and judge (a free number: a notice) to the decision.
  type("\r\r\r\r\rw");
  EXPECT_EQ(focusName(), "txtJ1S1(0)");
  type("27.5");
  EXPECT_EQ(focusName(), "txtJ1R1(0)");
  QTest::mouseClick(child<QPushButton>(s, "Command6"), Qt::LeftButton);
  EXPECT_EQ(child<QLineEdit>(s, "txtLast")->text(), "Last: ADAMS   ");

  // The files as the next start loads them.
  auto u = makeTournament();
  u->AppFolder = tp->AppFolder;
  ASSERT_EQ(LoadDataFiles(*u).outcome, LoadOutcome::Loaded);
  EXPECT_EQ(u->DebateSide(5, 1), 2);
  EXPECT_EQ(u->Opponent(5, 1), 12);
  EXPECT_EQ(u->BallotJudge(5, 1, 1), 7);
  EXPECT_EQ(u->BallotDecision(5, 1, 1), 1);
  EXPECT_EQ(u->Speaker1Points(5, 1, 1), 27.5f);
}

}  // namespace
}  // namespace kalv::test
