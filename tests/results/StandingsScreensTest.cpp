// The team order, speaker order and standings display screens offscreen.

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>

#include "ScreenDriver.h"
#include "PdfText.h"
#include "ResultsScreenFixture.h"
#include "data/OfferedSaveDialog.h"
#include "data/screens/Screen.h"
#include "data/print/PrinterSource.h"
#include "results/screens/frmResDisplay.h"

namespace kalv::test {

namespace {

// Opens the standings screens by name, works their controls as an operator would, and then reads
// the tournament data t, the recorded print runs, the dialogs and the set of open screens. SetUp
// gives all tests six teams that meet as 1-2, 3-4 and 5-6 in three rounds, with ballots in the
// first two only. The default rounds a screen works out on opening rest on that gap. A test that
// needs other data must store it before it calls open().
struct StandingsScreens : ResultsScreenFixture {
  void SetUp() override {
    ResultsScreenFixture::SetUp();
    for (int i = 1; i <= 6; ++i) addTeam(i, "Team " + std::to_string(i));
    // Rounds 1-3 paired, results in rounds 1-2.
    for (int r = 1; r <= 3; ++r)
      for (int a = 1; a <= 5; a += 2) {
        t.Opponent(a, r) = static_cast<Int>(a + 1);
        t.Opponent(a + 1, r) = static_cast<Int>(a);
        t.DebateSide(a, r) = 1;
        t.DebateSide(a + 1, r) = 2;
        if (r < 3) {
          // The odd-numbered team wins each debate while every speaker gets 27, so points cannot
          // separate the teams.
          t.BallotDecision(a, r, 1) = 1;
          t.BallotDecision(a + 1, r, 1) = 2;
          for (int team : {a, a + 1}) {
            t.Speaker1Points(team, r, 1) = 27;
            t.Speaker2Points(team, r, 1) = 27;
          }
        }
      }
    // Zero in both rounds means the values read later come from the screen's own scan and not from
    // here.
    t.ThroughRound = 0;
    t.CurrentRound = 0;
  }
};

TEST_F(StandingsScreens, TeamOrderDefaultsFollowTheRoundScan) {
  open("frm6TeamOrder");
  EXPECT_EQ(screen->windowTitle(), "Print Contestants in Order");
  // Round 2 is the last with points and round 3 the last that is paired, so the two values differ.
  EXPECT_EQ(t.ThroughRound, 2);
  EXPECT_EQ(t.CurrentRound, 3);
  EXPECT_TRUE(kalv::test::checked(child(screen, "fraRound"), "opt2"));
  EXPECT_TRUE(checked("optSetBracket0"));
  EXPECT_TRUE(checked("optFillOut0"));
  EXPECT_FALSE(checked("chkInclude0"));
  EXPECT_TRUE(checked("chkInclude1"));
  EXPECT_TRUE(checked("chkInclude2"));
  EXPECT_EQ(get<QLineEdit>("txtLimitPrint")->text(), "6");
  // The confirming word starts empty; the next test has to type it before the bracket is seeded.
  EXPECT_TRUE(get<QLineEdit>("txtProceed")->text().isEmpty());
}

TEST_F(StandingsScreens, TeamOrderProceedSeedsPrintsAndReturns) {
  // S makes the semifinals the first elimination round: level 2 with two debates, so four of the
  // six teams get a place.
  StoreTournLine(t, 13, "S");
  open("frm6TeamOrder");
  click("optSetBracket1");
  get<QLineEdit>("txtProceed")->setText("proceed");
  click("cmdProceed");
  EXPECT_EQ(printers.asked, 1);
  // Team order, top teams and qualifiers: three documents.
  EXPECT_EQ(printers.last().documents, 3);
  EXPECT_EQ(t.ElimTeam(2, 1, 1, 1), t.TeamOrder(1, 0));
  // In a bracket folded as 1-4 and 2-3, side 2 of debate 2 is the third seed. A team there shows
  // that the seeding went past the first debate.
  EXPECT_NE(t.ElimTeam(2, 1, 2, 2), 0);
  EXPECT_EQ(t.CurrentRound, 3);
  EXPECT_FALSE(stillOpen("frm6TeamOrder"));
  EXPECT_EQ(t.ScreenOpen, 0);
}

// A print run whose printer cannot be opened says so, naming the file, and
// counts for nothing: the screen stays open with its choices, the round is
// not moved on and no text copy is written.
TEST_F(StandingsScreens, AFailedPrintSaysSoAndChangesNothing) {
  dialogs.messagesAllowed = 3;
  UnopenablePrinters failing(folder.path());
  struct Case {
    const char* screen;
    const char* button;
  } cases[] = {
      {"frm6SpeakerOrder", "cmdProceed"}, {"frm6TeamOrder", "cmdProceed"}, {"frm6Teams4InOrder", "cmdProceed"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.screen);
    open(c.screen);
    // Taken after open(), because opening the screen scans the rounds and may itself change
    // CurrentRound.
    const Int round = t.CurrentRound;
    // Messages pile up over the three cases, so only those from this index on belong to the
    // present one.
    const std::size_t shown = dialogs.messages.size();
    const int asked = failing.asked;
    click(c.button);
    EXPECT_EQ(failing.asked, asked + 1);
    EXPECT_TRUE(failing.reported(dialogs, shown));
    EXPECT_EQ(t.CurrentRound, round);
    EXPECT_TRUE(stillOpen(c.screen));
    EXPECT_EQ(t.ScreenOpen, 1);
    EXPECT_FALSE(fileExists(t.dataPath("SpeakerListD1.txt")));
    click("cmdMainMenu");
  }
}

TEST_F(StandingsScreens, TeamOrderExportCancelledIsAnOrdinaryReturn) {
  open("frm6TeamOrder");
  // An empty answer stands for a file dialog the user cancelled. Unlike a failed print, it still
  // closes the screen.
  dialogs.files.push_back(std::nullopt);
  click("Command1");
  EXPECT_EQ(LastOfferedFileName(), "TeamOrderD1");
  EXPECT_EQ(dialogs.ended, 0);
  EXPECT_FALSE(stillOpen("frm6TeamOrder"));
}

// The buttons that write a file for a spreadsheet or another program name
// the file they write in the data folder.
TEST_F(StandingsScreens, FileButtonsNameTheFileTheyWrite) {
  struct Case {
    const char* screen;
    const char* button;
    const char* file;
  } cases[] = {{"frm6JudgeReport", "Command2", "JudgeFit"}, {"frm6PacketResults", "Command4", "TranNet.txt"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.screen);
    open(c.screen);
    const std::string caption = get<QAbstractButton>(c.button)->text().toStdString();
    EXPECT_NE(caption.find(c.file), std::string::npos) << caption;
    EXPECT_NE(caption.find("KALVData"), std::string::npos) << caption;
    EXPECT_EQ(caption.find("c:\\"), std::string::npos) << caption;
    click(c.button);
    EXPECT_TRUE(fileExists(t.dataPath(c.file)));
    // Only a screen that is still there after writing its file needs the menu button; clicking it
    // on a closed one would fail the case.
    if (stillOpen(c.screen)) click("cmdMainMenu");
  }
}

TEST_F(StandingsScreens, DisplayPagesTwentyTwoPlacesAtATime) {
  for (int i = 1; i <= 30; ++i) addTeam(i, "Team " + std::to_string(i));
  std::vector<int> order;
  for (int i = 1; i <= 30; ++i) order.push_back(i);
  ranked(order);
  values(1, {"2-0", "54", "1.5"});
  // Code 101 selects the list of contestants and 102 that of speakers; TopRow is the place shown
  // in the first row.
  t.CallerCode = 101;
  t.TopRow = 1;
  t.DivisionCount = 1;
  open("frmResDisplay");
  auto* d = static_cast<frmResDisplay*>(screen);
  EXPECT_EQ(d->windowTitle(), "Prelim Contestants");
  EXPECT_EQ(d->row(0)[0], "1");
  EXPECT_EQ(d->row(0)[1], "Team 1");
  EXPECT_EQ(d->row(0)[3], "2-0");
  EXPECT_EQ(d->row(0)[4], "54.0");
  EXPECT_EQ(d->row(0)[5], "1.50");
  EXPECT_EQ(d->row(21)[0], "22");
  click("Command1");
  // The last page is kept full: with 30 places and 22 rows it starts at 30 - 22 + 1 = 9, not at
  // 23. A further click therefore stays at 9, and paging back stops at 1.
  EXPECT_EQ(d->row(0)[0], "9");
  EXPECT_EQ(d->row(21)[0], "30");
  click("Command1");
  EXPECT_EQ(d->row(0)[0], "9");
  click("Command2");
  EXPECT_EQ(d->row(0)[0], "1");
  // It stays open while another screen is used.
  EXPECT_FALSE(d->unloadsOnDeactivation());
  // Three paired rounds can never scan to 9, so finding it in CurrentRound shows that leaving the
  // display copies ThroughRound there.
  t.ThroughRound = 9;
  click("cmdMainMenu");
  EXPECT_EQ(t.CurrentRound, 9);
}

TEST_F(StandingsScreens, DisplayCaptionNamesTheListAndTheDivision) {
  t.DivisionCount = 2;
  t.CurrentDivision = 2;
  t.CallerCode = 102;
  StoreTournLine(t, 5, "Novice");
  EXPECT_EQ(frmResDisplay::CaptionFor(t), "Speaker in Division Two: Novice");
  t.CallerCode = 101;
  // A name of blanks counts as none, and the colon before it goes too.
  StoreTournLine(t, 5, "  ");
  EXPECT_EQ(frmResDisplay::CaptionFor(t), "Prelim Contestants in Division Two");
  // With one division the caption drops the division part, although CurrentDivision is still 2.
  t.DivisionCount = 1;
  EXPECT_EQ(frmResDisplay::CaptionFor(t), "Prelim Contestants");
}

TEST_F(StandingsScreens, SpeakerOrderPrintsTheListsAndHandsTheOrderToTheDisplay) {
  open("frm6SpeakerOrder");
  EXPECT_EQ(t.ThroughRound, 2);
  EXPECT_TRUE(checked("chkInclude0"));
  EXPECT_FALSE(checked("chkInclude1"));
  EXPECT_EQ(get<QLineEdit>("txtLimit")->text(), QString::number(t.SortList6.count));
  click("cmdProceed");
  EXPECT_EQ(printers.last().documents, 2);  // full list and top ten
  EXPECT_TRUE(fileExists(t.dataPath("SpeakerListD1.txt")));
  EXPECT_EQ(t.CurrentRound, 3);
  EXPECT_FALSE(stillOpen("frm6SpeakerOrder"));

  // Opened again because the print run closed it.
  open("frm6SpeakerOrder");
  click("Command1");
  EXPECT_EQ(t.CallerCode, 102);
  EXPECT_TRUE(stillOpen("frmResDisplay"));
  EXPECT_FALSE(stillOpen("frm6SpeakerOrder"));
}

}  // namespace
}  // namespace kalv::test
