// The sweepstakes, NDT ranking and CEDA report screens offscreen.

#include <QLineEdit>

#include "ResultsScreenFixture.h"
#include "results/screens/frm6CEDAReport.h"
#include "results/screens/frm6NDTReport.h"

namespace kalv::test {

namespace {

// Three report screens run offscreen against one small tournament: two teams of the same school,
// one decided debate, and a division list with a nameless gap. A test opens a screen by name,
// fills its boxes, reads back the typed inputs where that matters, and clicks cmdProceed. The
// print lands in the recording printers, where the test searches for texts. A finished print
// closes the screen, while a cancelled one leaves it open.
struct RankingScreens : ResultsScreenFixture {
  void SetUp() override {
    ResultsScreenFixture::SetUp();
    setFormat('1', 3, 1);
    setPlan(1, "PPPPN");
    // School numbers start at 401, so slot 1 is school 401. That is why typing 401 as the host
    // brings up "Oak".
    t.SchoolName[1] = "Oak";
    t.MaxSchool = 1;
    for (int n = 1; n <= 2; ++n) addTeam(n, "Team " + std::to_string(n), 1, 401);
    t.MaxTeam = 2;
    t.TeamName[3] = "Pine Hybrid";
    t.BallotDecision(1, 1, 1) = 1;
    t.BallotDecision(2, 1, 1) = 2;
    StoreTournLine(t, 33, "  0  0  0  0  0  0  0  5  1  0  0");
    t.TournLines[4] = "Open";
    t.TournLines[5] = "";
    t.TournLines[6] = "Novice";
  }
};

TEST_F(RankingScreens, SweepstakesPrintsAndReturns) {
  open("frm6Sweepstakes");
  EXPECT_EQ(screen->windowTitle(), "Sweepstakes Report");
  // Stored after the screen is open, so the report has to pick up the points at the click. Both
  // teams belong to Oak, which gives 5 + 1 = 6.
  StoreTournLine(t, 31, "  0  0  0  0  0  0  0  5  1  0  0");
  click("cmdProceed");
  ASSERT_EQ(printers.runs.size(), 1u);
  EXPECT_NE(printers.last().find("Oak"), nullptr);
  EXPECT_NE(printers.last().find(" 6"), nullptr);  // 5 for the win, 1 for the loss
  EXPECT_FALSE(stillOpen("frm6Sweepstakes"));
  EXPECT_EQ(t.ScreenOpen, 0);
}

TEST_F(RankingScreens, NdtScreenOffersNamedDivisionsAndLooksUpNumbers) {
  open("frm6NDTReport");
  EXPECT_EQ(screen->windowTitle(), "NDT Ranking Report");
  EXPECT_EQ(get<QLineEdit>("txtDiv1")->text(), "Open");
  EXPECT_TRUE(checked("optNDTD10"));
  EXPECT_TRUE(checked("OptVarD10"));
  EXPECT_FALSE(enabled("optNDTD20"));  // division 2 has no name
  EXPECT_FALSE(checked("optNDTD20"));
  EXPECT_FALSE(checked("optNDTD21"));
  EXPECT_TRUE(checked("optVarD30"));
  get<QLineEdit>("txtHostNum")->setText("401");
  EXPECT_EQ(get<QLineEdit>("txtHostName")->text(), "Oak");
  get<QLineEdit>("txtHostNum")->setText("12");
  EXPECT_EQ(get<QLineEdit>("txtHostName")->text(), "Oak");  // out of range: unchanged
  // The leading blank is ignored, and team 3 is found although MaxTeam is 2.
  get<QLineEdit>("txtHybridNum4")->setText(" 3");
  EXPECT_EQ(get<QLineEdit>("txtHybridName4")->text(), "Pine Hybrid");
  // The button ending in 0 means yes and the one ending in 1 means no, so this turns division 3
  // off.
  click("optNDTD31");
  const results::NdtInputs in = static_cast<frm6NDTReport*>(screen)->inputs();
  EXPECT_TRUE(in.ndt[1]);
  EXPECT_FALSE(in.ndt[2]);
  EXPECT_FALSE(in.ndt[3]);
  EXPECT_TRUE(in.hybrid(3));
  EXPECT_FALSE(in.hybrid(0));
  // The number box is read as typed, even though the name beside it still shows the last school
  // found.
  EXPECT_EQ(in.hostSchool, 12);
  click("cmdProceed");
  ASSERT_EQ(printers.runs.size(), 1u);
  EXPECT_NE(printers.last().find("Report For The NDT Ranking Director"), nullptr);
  EXPECT_FALSE(stillOpen("frm6NDTReport"));
}

TEST_F(RankingScreens, CedaScreenReadsTheHostAndTheSanctionedDivisions) {
  open("frm6CEDAReport");
  EXPECT_EQ(screen->windowTitle(), "CEDA Sweepstakes Report");
  EXPECT_TRUE(checked("optNDTD10"));
  EXPECT_FALSE(enabled("optNDTD21"));
  get<QLineEdit>("txtHostNum")->setText("401");
  EXPECT_EQ(get<QLineEdit>("txtHostName")->text(), "Oak");
  EXPECT_EQ(static_cast<frm6CEDAReport*>(screen)->inputs().hostSchool, 401);
  get<QLineEdit>("txtHostNum")->setText("9999");
  // Unlike 12 on the NDT screen, 9999 is read as no host, while the box itself keeps its text.
  EXPECT_EQ(static_cast<frm6CEDAReport*>(screen)->inputs().hostSchool, 0);
  printers.cancel = true;
  click("cmdProceed");
  EXPECT_TRUE(stillOpen("frm6CEDAReport"));  // a cancelled print dialog keeps the screen
  EXPECT_EQ(get<QLineEdit>("txtHostNum")->text(), "9999");
  printers.cancel = false;
  click("cmdProceed");
  EXPECT_NE(printers.last().find("CEDA Sweepstakes Report"), nullptr);
  EXPECT_FALSE(stillOpen("frm6CEDAReport"));
}

}  // namespace
}  // namespace kalv::test
