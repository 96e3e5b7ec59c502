// The elimination schedule screen: its defaults, the bottom message kept in
// SchedBP.DAT, the copies, the jobs and the return; and one page of every
// elimination printout layout as a real PDF.

#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>

#include "ScreenFixture.h"
#include "ElimSchedFixture.h"
#include "PdfText.h"
#include "data/RecordFile.h"
#include "data/Records.h"
#include "data/print/PagedBackend.h"
#include "elims/printouts/ElimRoomMoveNotices.h"
#include "elims/printouts/ElimSchedPrint.h"
#include "elims/printouts/ElimStrikeCards.h"

namespace kalv::test {

namespace {

// Base set-up for the screen tests: two level 2 debates, Team 1 v Team 2 and Team 3 v Team 4, with
// a single judge on the first. ScreenOption 1 is the starting value; tests change it before
// opening because it decides which judge screen comes back: 1 gives Rest, 2 Doub and 3 Trip.
struct ElimSchedScreen : ScreenFixture<ElimSchedFixture> {
  void SetUp() override {
    ScreenFixture<ElimSchedFixture>::SetUp();
    for (int i = 1; i <= 4; ++i) addTeam(i, "Team " + std::to_string(i), 1, 400 + i);
    judge(1, "Ray, Al");
    pair(2, 1, 1, 2);
    pair(2, 2, 3, 4);
    seat(2, 1, {1});
    t.CurrentElimRound = 2;
    t.ScreenOption = 1;
  }
  QPlainTextEdit* bottom() { return get<QPlainTextEdit>("txtSchedBottom"); }
};

TEST_F(ElimSchedScreen, OpensWithDefaultsAndTheJoinedMessage) {
  // The blank second line adds no gap, the spaces around "Good luck" do not pile up, and the fifth
  // line is dropped.
  writeFileBytes(t.dataPath("SchedBP.DAT"), "Lunch at noon\r\n\r\n  Good luck  \r\nfour\r\nfive\r\n");
  open("frmElimSchedPrint");
  EXPECT_EQ(get<QLineEdit>("txtStartA")->text(), "ASAP");
  EXPECT_EQ(get<QLineEdit>("txtStartB")->text(), "");
  EXPECT_EQ(get<QLineEdit>("txtCopies")->text(), "1");
  EXPECT_TRUE(checked("chkReDo"));
  EXPECT_EQ(bottom()->toPlainText(), "Lunch at noon  Good luck  four");
  // A message typed on two lines comes back joined on the next opening.
  bottom()->setPlainText("First\nSecond");
  click("cmdMainMenu");
  // Leaving by the menu also saves the message, with the typed line break kept as two lines; the
  // joining happens on reading.
  EXPECT_EQ(fileBytes(t.dataPath("SchedBP.DAT")), "First\r\nSecond\r\n");
  EXPECT_TRUE(stillOpen("frm7SchedJudgesRest"));
  t.ScreenOpen = 0;
  open("frmElimSchedPrint");
  EXPECT_EQ(bottom()->toPlainText(), "First  Second");
}

TEST_F(ElimSchedScreen, PortraitJobPrintsCopiesWritesTheCopyAndReturns) {
  t.ElimPrintDoubleFlight = 1;
  // The level stays 2 here, so the triples layout expected below follows from the screen option
  // and the flight flag, not from the current round.
  t.ScreenOption = 3;
  open("frmElimSchedPrint");
  get<QLineEdit>("txtCopies")->setText("250");
  bottom()->setPlainText("See you");
  click("cmdProceed");
  ASSERT_EQ(printers.runs.size(), 1u);
  // One page per copy: the 250 typed is cut to 200.
  EXPECT_EQ(printers.last().pageCount(), 200);
  EXPECT_NE(printers.last().find("A: "), nullptr);  // the flighted triples layout
  EXPECT_EQ(t.ElimPrintDoubleFlight, 0);
  const auto lines = readTextLines(t.dataPath("SchedD1"));
  ASSERT_EQ(lines.size(), 7u);  // one judge seat, once for all copies
  // Six lines come before the first judge row. Each of the three fields ahead of the judge is 25
  // wide, the third blank, so the name starts after 75 characters.
  EXPECT_EQ(lines[6], Left("Team 1", 25) + Left("Team 2", 25) + Spaces(25) + "Ray, Al");
  EXPECT_EQ(fileBytes(t.dataPath("SchedBP.DAT")), "See you\r\n");
  EXPECT_FALSE(stillOpen("frmElimSchedPrint"));
  EXPECT_TRUE(stillOpen("frm7SchedJudgesTrip"));
}

// A print run whose printer cannot be opened says so, naming the file, and
// counts for nothing: the double-flight flag and the sides stay as they
// were, in memory and in the files (the coin decides the sides the job
// prints), no text copy is written, and the screen stays open.
TEST_F(ElimSchedScreen, AFailedPrintSaysSoAndChangesNothing) {
  // One message for each of the two buttons.
  dialogs.messagesAllowed = 2;
  UnopenablePrinters failing(folder.path());
  t.TournLines[17] = "2";
  // Debate 1 keeps side flag 0 and debate 2 gets 2, so a side drawn for the unset debate and a
  // reset of the set one would both show.
  t.ElimSideFlag(2, 1, 2) = 2;
  // Both snapshots are taken before the loop, so the second button is also compared with the state
  // before the first.
  const std::string copy = fileBytes(t.dataPath("SchedD1"));
  const std::string debates = fileBytes(t.dataPath(kERestFile.name));
  for (const char* button : {"cmdProceed", "cmdLandscape"}) {
    SCOPED_TRACE(button);
    t.ElimPrintDoubleFlight = 1;
    open("frmElimSchedPrint");
    // Only messages added after this count belong to this click.
    const std::size_t shown = dialogs.messages.size();
    click(button);
    EXPECT_TRUE(failing.reported(dialogs, shown));
    EXPECT_EQ(t.ElimPrintDoubleFlight, 1);
    EXPECT_EQ(t.ElimSideFlag(2, 1, 1), 0);
    EXPECT_EQ(t.ElimSideFlag(2, 1, 2), 2);
    EXPECT_EQ(fileBytes(t.dataPath("SchedD1")), copy);
    // Comparing inside EXPECT_TRUE keeps the whole data file out of the failure text.
    EXPECT_TRUE(fileBytes(t.dataPath(kERestFile.name)) == debates) << "the debates' file changed";
    EXPECT_TRUE(stillOpen("frmElimSchedPrint"));
    click("cmdMainMenu");
    t.ScreenOpen = 0;
  }
  EXPECT_EQ(failing.asked, 2);
}

TEST_F(ElimSchedScreen, CopiesBoxShowsTheCutAndACancelStays) {
  open("frmElimSchedPrint");
  get<QLineEdit>("txtCopies")->setText("250");
  printers.cancel = true;
  click("cmdLandscape");
  // The cut number is already in the box although the job was cancelled.
  EXPECT_EQ(get<QLineEdit>("txtCopies")->text(), "200");
  EXPECT_TRUE(stillOpen("frmElimSchedPrint"));
  // The file may be there, but a written copy would have a seventh line for the seated judge.
  EXPECT_FALSE(fileExists(t.dataPath("SchedD1")) && readTextLines(t.dataPath("SchedD1")).size() > 6);
}

TEST_F(ElimSchedScreen, LandscapeFromTheDoubleOctafinalScreen) {
  t.ScreenOption = 2;
  t.ElimPrintDoubleFlight = 1;
  room(1, "Gym");
  // Both debates get the same room, and one of them must print it with the B label.
  t.ElimRoom(2, 1, 1) = 1;
  t.ElimRoom(2, 1, 2) = 1;
  open("frmElimSchedPrint");
  click("cmdLandscape");
  ASSERT_EQ(printers.runs.size(), 1u);
  EXPECT_EQ(printers.last().pages.front().setup.orientation, Orientation::Landscape);
  EXPECT_NE(printers.last().find("B: Gym"), nullptr);  // the flighted doubles layout
  EXPECT_EQ(t.ElimPrintDoubleFlight, 1);               // the landscape job leaves it
  EXPECT_TRUE(stillOpen("frm7SchedJudgesDoub"));
}

// No screen is opened here: the print functions are called directly on a PDF printer.
struct ElimPdf : ElimSchedFixture {};

TEST_F(ElimPdf, OnePageOfEachLayoutReadsBack) {
  if (!HavePdfToText()) GTEST_SKIP() << "pdftotext is not installed";
  for (int i = 1; i <= 8; ++i) addTeam(i, "Team " + std::to_string(i), 1, 400 + i);
  // School number 401 stands for SchoolName[1], which is how the strike card comes to print
  // "Quill, Pat (Bayside)".
  judge(1, "Quill, Pat", 401);
  t.SchoolName[1] = "Bayside";
  room(1, "Hall 9");
  // One debate at each level the cases use: 2 for the rest, 5 for doubles, 6 for triples.
  for (int level : {2, 5, 6}) {
    pair(level, 1, 1, 2);
    t.ElimSideFlag(level, 1, 1) = 1;
    t.ElimRoom(level, 1, 1) = 1;
    seat(level, 1, {1});
  }
  ElimSchedOptions o;
  // The sides set above must survive printing, or "Team 1 (Aff)" could not be relied on.
  o.resetSides = false;
  o.message = "Good luck";
  struct Case {
    ElimSchedLayout layout;
    int level;
    bool landscape;
    const char* wanted;
  } cases[] = {
      {ElimSchedLayout::Triples, 6, false, "Hall 9"},      {ElimSchedLayout::TriplesFlighted, 6, false, "A: Hall 9"},
      {ElimSchedLayout::Doubles, 5, false, "Hall 9"},      {ElimSchedLayout::DoublesFlighted, 5, false, "A: Hall 9"},
      {ElimSchedLayout::Rest, 2, false, "Hall 9"},         {ElimSchedLayout::RestFlighted, 2, false, "A: Hall 9"},
      {ElimSchedLayout::RestLandscape, 2, true, "Hall 9"},
  };
  int n = 0;
  for (const Case& c : cases) {
    const std::string path = folder.file("sched" + std::to_string(++n) + ".pdf");
    {
      // The inner block destroys the printer before the PDF is read back.
      auto pdf = MakePdfPrinter(path);
      // The print call takes no level, so the round in the tables has to match the layout.
      t.CurrentElimRound = static_cast<Int>(c.level);
      pdf->setOrientation(c.landscape ? Orientation::Landscape : Orientation::Portrait);
      pdf->printLine();
      PrintElimScheduleCopy(t, *pdf, c.layout, o, false);
      pdf->endDoc();
    }
    const std::string text = PdfText(path);
    for (const char* want : {c.wanted, "Team 1 (Aff)", "Team 2", "Quill, Pat", "Good luck", "Spring Classic"})
      EXPECT_NE(text.find(want), std::string::npos) << n << ": " << want << "\n" << text;
  }
  const std::string moves = folder.file("moves.pdf");
  {
    auto pdf = MakePdfPrinter(moves);
    // The loop left the round at the level of its last case; setting it here keeps this part
    // independent of the order of the cases.
    t.CurrentElimRound = 2;
    PrintElimRoomMoves(t, *pdf, false, 0);
  }
  const std::string movesText = PdfText(moves);
  for (const char* want : {"Room Move Notice", "Notice to Team 1 and Team 2", "Final Round Debate"})
    EXPECT_NE(movesText.find(want), std::string::npos) << want << "\n" << movesText;
  const std::string cards = folder.file("cards.pdf");
  {
    auto pdf = MakePdfPrinter(cards);
    t.CurrentElimRound = 2;
    PrintStrikeCards(t, *pdf, kStrikeDirections);
  }
  const std::string cardsText = PdfText(cards);
  for (const char* want : {"Strike Card for Team 1", "Directions:", "Quill, Pat (Bayside)", "Tournament Director"})
    EXPECT_NE(cardsText.find(want), std::string::npos) << want << "\n" << cardsText;
}

}  // namespace
}  // namespace kalv::test
