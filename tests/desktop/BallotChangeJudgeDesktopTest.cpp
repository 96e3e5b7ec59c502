// The judge change opens over the ballot screen, which stays open beneath it
// with the one-screen guard set, and every way out returns to it.

#include "Desktop.h"

namespace kalv::test {
namespace {

struct BallotChangeJudgeDesktop : Desktop {};

TEST_F(BallotChangeJudgeDesktop, OpensOverTheBallotScreenAndReturnsToIt) {
  tp->TournLines[8].replace(0, 4, " 11C");
  tp->PrelimJudges = 1;
  choose("menu5a");
  ASSERT_TRUE(settled("frm5BallotEntryB")) << activeName();
  QPointer<KalvScreen> ballots = activeScreen();
  for (int way = 0; way < 3; ++way) {
    click(ballots, "Change Judge");
    ASSERT_TRUE(settled("frm5BallotChangeJudge")) << activeName();
    EXPECT_EQ(tp->ScreenOpen, 1);
    QPointer<KalvScreen> change = activeScreen();
    if (way == 0) click(change, "Cancel -- Return Without Change");
    if (way == 1) click(change, "Changes are Complete -- Return to Ballot Entry Screen");
    if (way == 2) change->close();
    EXPECT_TRUE(settled("frm5BallotEntryB")) << way << ": " << activeName();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(change.isNull()) << way;
    ASSERT_FALSE(ballots.isNull()) << way;
    EXPECT_EQ(tp->ScreenOpen, 1) << way;
  }
  ballots->close();
  EXPECT_TRUE(settled("frmMainMenu")) << activeName();
}

}  // namespace
}  // namespace kalv::test
