// The packet results screen offscreen: its defaults, its settings line, the
// prints that close it and the products that leave it open.

#include <QLineEdit>
#include <QSlider>
#include <filesystem>

#include "ScreenFixture.h"
#include "ResultsFixture.h"
#include "data/PageHeaders.h"
#include "results/ResultFiles.h"

namespace kalv::test {

namespace {

// Drives the packet results screen through its widgets, with dialogs and printers replaced by
// recorders. SetUp pairs three rounds but gives ballots to the first two, and from that the screen
// must work out its rounds, page range and check sheet choices when it opens. The tests then click
// a button and look at three things: what was printed or written, which messages came up, and
// whether the screen closed or stayed open.
struct PacketScreen : ScreenFixture<ResultsFixture> {
  void SetUp() override {
    ScreenFixture<ResultsFixture>::SetUp();
    t.DivisionSettings(1, 3) = 2;
    // Thirteen teams at 10 a page make two pages, which the range and page count checks below rely
    // on.
    for (int i = 1; i <= 13; ++i) addTeam(i, "Team " + std::to_string(i));
    t.MaxTeam = 13;
    // Rounds 1-3 paired, points in rounds 1-2.
    for (int r = 1; r <= 3; ++r)
      for (int a = 1; a <= 11; a += 2) {
        t.Opponent(a, r) = static_cast<Int>(a + 1);
        t.Opponent(a + 1, r) = static_cast<Int>(a);
        t.DebateSide(a, r) = 1;
        t.DebateSide(a + 1, r) = 2;
        // Round 3 stays without decisions and points, so the last round with results (2) differs
        // from the round being checked (3).
        if (r < 3) {
          t.BallotDecision(a, r, 1) = 1;
          t.BallotDecision(a + 1, r, 1) = 2;
          for (int team : {a, a + 1}) t.Speaker1Points(team, r, 1) = t.Speaker2Points(team, r, 1) = 27;
        }
      }
    // Both rounds start at 0, so the values found after opening must come from the screen itself.
    t.ThroughRound = 0;
    t.CurrentRound = 0;
  }
};

TEST_F(PacketScreen, OpensOnTheLastRoundWithPointsAndCountsPages) {
  StoreTournLine(t, 36, "1234");
  open("frm6PacketResults");
  EXPECT_EQ(screen->windowTitle(), "Print Results for Packets");
  EXPECT_EQ(t.ThroughRound, 2);
  EXPECT_EQ(t.CurrentRound, 3);
  EXPECT_EQ(t.ListCursor, kSmallHeaderCode);
  // The round buttons count from 0, so index 2 stands for round 3, the current round.
  EXPECT_TRUE(checked("optCheckRd2"));
  EXPECT_TRUE(checked("optCheckDiv4"));
  EXPECT_TRUE(checked("optCheckOrder1"));
  EXPECT_TRUE(checked("optAlpha0"));
  EXPECT_TRUE(checked("optFont3"));
  EXPECT_EQ(get<QSlider>("Slider1")->value(), 10);
  EXPECT_EQ(get<QSlider>("Slider2")->value(), 10);
  // 13 two-person teams with one judge: 10 a page.
  EXPECT_EQ(text("txtPage0"), "1");
  EXPECT_EQ(text("txtPage1"), "2");
  // isVisibleTo tells whether the widget would show if the screen were shown, which suits a screen
  // that is tested offscreen.
  EXPECT_FALSE(get<QWidget>("frmNDTMoves")->isVisibleTo(screen));
  EXPECT_FALSE(kalv::test::enabled(child(screen, "fraDivision"), "opt2"));
}

TEST_F(PacketScreen, SlidersAreKeptInLine36) {
  StoreTournLine(t, 36, "1234 0 5");
  open("frm6PacketResults");
  EXPECT_EQ(get<QSlider>("Slider1")->value(), 0);
  EXPECT_EQ(get<QSlider>("Slider2")->value(), 5);
  get<QSlider>("Slider2")->setValue(7);
  click("cmdMainMenu");
  EXPECT_FALSE(stillOpen("frm6PacketResults"));
  EXPECT_EQ(t.ScreenOpen, 0);
  // Columns 5-6 hold Slider1 and columns 7-8 Slider2, so moving the second slider to 7 changes " 0
  // 5" to " 0 7" and leaves "1234" alone.
  EXPECT_EQ(ReadTournLine(t, 36).substr(0, 8), "1234 0 7");
  open("frm6PacketResults");
  click("Command3");
  // Command3 puts both sliders back to 10 and stores them.
  EXPECT_EQ(ReadTournLine(t, 36).substr(0, 8), "12341010");
}

TEST_F(PacketScreen, PrintAllPrintsEveryPageAndReturnsToTheMenu) {
  open("frm6PacketResults");
  get<QAbstractButton>("chkOmitSeeds")->setChecked(true);
  click("cmdProceed");
  ASSERT_EQ(printers.runs.size(), 1u);
  EXPECT_EQ(printers.last().pageCount(), 2);
  // PrintPacketPages does not end its document, so the screen has to, and exactly once.
  EXPECT_EQ(printers.last().documentsEnded, 1);
  EXPECT_FALSE(stillOpen("frm6PacketResults"));
}

TEST_F(PacketScreen, RangePrintAndCancel) {
  open("frm6PacketResults");
  get<QLineEdit>("txtPage0")->setText("2");
  get<QLineEdit>("txtPage1")->setText("2");
  // A cancelled print dialog must leave the screen open, so the same range can be sent again by a
  // second click.
  printers.cancel = true;
  click("Command2");
  EXPECT_TRUE(stillOpen("frm6PacketResults"));
  printers.cancel = false;
  click("Command2");
  EXPECT_EQ(printers.last().pageCount(), 1);
  // In name order Team 1, Team 10 to Team 13 and Team 2 to Team 6 fill page 1, which leaves Team
  // 7, Team 8 and Team 9 for page 2.
  EXPECT_NE(printers.last().find("Team 9"), nullptr);
  EXPECT_FALSE(stillOpen("frm6PacketResults"));
}

TEST_F(PacketScreen, ProductsThatLeaveTheScreenOpen) {
  dialogs.messagesAllowed = 2;
  open("frm6PacketResults");
  // The exchange file: the site question, then "Done".
  dialogs.inputs.push_back("2");
  click("cmdNedMake");
  ASSERT_EQ(dialogs.messages.size(), 2u);
  EXPECT_NE(dialogs.messages[0].text.find("Enter site this tournament was downloaded from"), std::string::npos);
  EXPECT_EQ(dialogs.messages[1].text, "Done");
  EXPECT_TRUE(std::filesystem::exists(t.dataPath("TourneyData.xml")));
  // Clearing here makes the later count of 1 cover everything from this point on: the good
  // transfer file and the report may raise no message.
  dialogs.messages.clear();
  click("Command4");
  EXPECT_TRUE(std::filesystem::exists(results::TransferResultsPath(t)));
  click("cmdNDTReport");
  EXPECT_NE(printers.last().find("Results After Round 2"), nullptr);
  EXPECT_TRUE(stillOpen("frm6PacketResults"));
  // A transfer file that cannot be written is reported by name.
  std::filesystem::remove(results::TransferResultsPath(t));
  // A directory under the file's name makes the write fail. The file from the earlier click is
  // removed first, as the two cannot share one name.
  std::filesystem::create_directory(results::TransferResultsPath(t));
  click("Command4");
  ASSERT_EQ(dialogs.messages.size(), 1u);
  EXPECT_NE(dialogs.messages[0].text.find("TranNet.txt"), std::string::npos);
  EXPECT_TRUE(stillOpen("frm6PacketResults"));
}

TEST_F(PacketScreen, DiskCopyAndCheckSheetReturnToTheMenu) {
  open("frm6PacketResults");
  click("Command1");
  EXPECT_FALSE(stillOpen("frm6PacketResults"));
  // Sixteen bytes are the 14 letters and blank of the first line plus its CR and LF.
  EXPECT_EQ(fileBytes(results::ResultsTextPath(t)).substr(0, 16), "Spring Classic\r\n");
  open("frm6PacketResults");
  click("cmdPrintCheck");
  // The sheet defaults to round 3, the round still being entered, while the NDT report above goes
  // through round 2.
  EXPECT_NE(printers.last().find("Double Check Sheet -- Round 3 -- All Divisions"), nullptr);
  EXPECT_FALSE(stillOpen("frm6PacketResults"));
}

TEST_F(PacketScreen, FormatsShowTheirControls) {
  setFormat('5');
  open("frm6PacketResults");
  EXPECT_TRUE(get<QWidget>("frmNDTMoves")->isVisibleTo(screen));
  get<QLineEdit>("txtWhichNight")->setText("Friday");
  click("txtDoNotify");
  EXPECT_NE(printers.last().find("Evidence Storage for Friday Night"), nullptr);
  EXPECT_TRUE(stillOpen("frm6PacketResults"));
  // The screen is closed before the format changes, so the next open builds its controls for the
  // new format.
  click("cmdMainMenu");

  setFormat('P');
  open("frm6PacketResults");
  // The page range is hidden here because the three-speaker layout prints all its pages whatever
  // range is given.
  for (const char* hidden : {"Command1", "cmdNedMake", "cmdNDTReport", "Frame4", "txtPage0", "Slider2", "chkPrompt"})
    EXPECT_FALSE(get<QWidget>(hidden)->isVisibleTo(screen)) << hidden;
  for (const char* shown : {"chkOmitSeeds", "cmdProceed", "Command4", "cmdMainMenu"})
    EXPECT_TRUE(get<QWidget>(shown)->isVisibleTo(screen)) << shown;
}

}  // namespace
}  // namespace kalv::test
