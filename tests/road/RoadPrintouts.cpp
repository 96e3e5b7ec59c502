// Every printout of the program but the elimination ones, printed once on
// the road tournament after its prelims through its own screen's button,
// and a few of them as real PDF files read back as text; after the final,
// the elimination printouts the levels leave out, and the final's labels,
// ballots, schedule, bracket and result sheet as PDF files.

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "ScreenDriver.h"
#include "PdfText.h"
#include "RoadFixture.h"
#include "data/Codec.h"
#include "data/ElimLevels.h"
#include "data/MenuDispatch.h"
#include "data/print/PagedBackend.h"

namespace kalv::test {

namespace {

// The printouts in menu order. Ballots, the tournament schedule and the team
// standings are printed every round as well.
const RoadPrintout kRoadPrintouts[] = {
    {"school list", "menu2a1", "", "cmdTab", "Alder High"},
    {"school list for packets", "menu2a1", "", "cmdPackets", "Alder High"},
    {"registration sheets", "menu2a2", "", "cmdAll", "ALDER HIGH"},
    {"registration sheets of a range", "menu2a2", "", "cmdRange", "BIRCH HIGH", "", "", "txtRange0=402;txtRange1=403"},
    {"contestant list for the tab room", "menu2b1", "", "cmdPrintTab", "Team 01 Alder"},
    {"contestant list for packets", "menu2b1", "", "cmdPrintTourn", "Team 01 Alder"},
    {"team cards", "menu2b2", "", "cmdPrintAll", "Team 01 Alder"},
    {"team cards of a division", "menu2b2", "", "cmdPrintDiv", "Team 01 Alder"},
    {"team cards of a range", "menu2b2", "", "cmdPrintRange", "Team 03 Alder", "", "", "txtRange0=2;txtRange1=3"},
    {"judge names", "menu2c1", "", "cmdPrintShort", "Judge 01"},
    {"judges by column", "menu2c1", "", "cmdPrintColumns", "Judge 01"},
    {"all judge information", "menu2c1", "", "cmdPrintAll", "Judge 01"},
    {"judge cards", "menu2c2", "", "cmdAll", "Judge 01"},
    {"judge cards of a range", "menu2c2", "", "cmdRange", "Judge 05", "", "", "txtRange0=5;txtRange1=6"},
    {"judge cards of a round", "menu2c2", "", "cmdRound", "Yet to Judge"},
    {"judge selection sheets", "menu2c3", "", "Command1", "Judge 01"},
    {"judge conflict forms", "menu2c4", "", "cmdProceed", "Team 01 Alder (Ann 01 & Ben 01)"},
    {"judge priority for use", "menu2c5", "", "cmdProceed", "Percent to Judge"},
    {"room names", "menu2d1", "", "cmdPrintPart", "Room 101"},
    {"all room information", "menu2d1", "", "cmdPrintAll", "Room 101"},
    {"room move list", "menu2d2", "", "cmdProceed", "Room 1"},
    {"team notes", "meupn", "", "cmdTeam", ""},
    {"judge notes", "meupn", "", "cmdJudge", ""},
    {"room notes", "meupn", "", "cmdRoom", ""},
    {"tabular entry page", "menuTab", "", "cmdPrint", ""},
    {"preference sheet", "menu3f", "", "cmdPrintThisSheet", "Judge 01", "Team 01 Alder"},
    {"all preference sheets", "menu3f", "", "Command1", "Judge 01"},
    {"preference sheet instructions", "menu3f", "", "cmdPrintInstructions", ""},
    {"missing preference sheets", "menu3f", "", "cmdPrintMissingSheets", ""},
    {"datalink instructions", "", "frm0Corvane", "Command1", ""},
    {"judge pool screen", "menuSPJPR", "", "cmdPrint", ""},
    {"ballots out", "menu5a", "", "Command1", ""},
    {"schedule display", "menu5f", "", "Command5", ""},
    {"ballot labels", "menu5i", "", "cmdProceed", "Judge"},
    {"ballots", "menuPAB", "", "cmdProceed", "Judge"},
    {"preset rounds", "menu5j", "", "cmdProceed", "Team 01 Alder"},
    {"tab room schedule", "menu5l1", "", "cmdProceed", "Team"},
    {"tab room schedule with ratings", "menu5l1", "", "cmdPref", "RATINGS"},
    {"pull-up check", "menu5l1", "", "cmdPullUp", ""},
    {"debate locations", "menu5l1", "", "Command2", "DEBATE LOCATIONS FOR ROUND 6"},
    {"tournament schedule", "menu5l2", "", "cmdProceed", "RD 6 "},
    {"packet results", "menu6a", "", "cmdProceed", "Team"},
    {"packet pages shown", "menu6a", "", "Command2", "Team"},
    {"NDT progress report", "menu6a", "", "cmdNDTReport", "Results After Round 6"},
    {"ballot check sheet", "menu6a", "", "cmdPrintCheck", "Double Check Sheet"},
    {"teams in order", "menu6b", "", "cmdProceed", "Team"},
    {"standings on screen", "", "frmResDisplay", "Command3", ""},
    {"speakers in order", "menu6c", "", "cmdProceed", "Ann"},
    {"sweepstakes", "menu6e", "", "cmdProceed", "Sweepstakes Report"},
    {"judge report", "menu6d", "", "cmdProceed", "Judge"},
    {"side report", "menu6d", "", "cmdSideReport", ""},
    {"judge preference experience", "menu6d", "", "Command1", ""},
    {"NDT ranking", "menu6f1", "", "cmdProceed", ""},
    {"CEDA sweepstakes", "menu6f2", "", "cmdProceed", "CEDA Sweepstakes Report"},
    {"IQT report", "menuiqt", "", "cmdPrintNames", "PARTICIPATING SCHOOLS: 20", "", "chkCX"},
    {"elimination circle/strike sheet", "menuelimcs", "", "cmdPrintThisSheet", "", "Team 01 Alder"},
    {"judges by circles", "menuelimcs", "", "Command1", ""},
    {"elimination preference sheet", "menuelimjp", "", "cmdPrintThisSheet", "", "Team 01 Alder"},
    {"missing elimination sheets", "menuelimjp", "", "cmdPrintMissingSheets", ""},
};

// Screens a printout may hand over to.
const char* const kRoadPrintoutFollowers[] = {"frm5Check", "frmResDisplay", "frm0CorvaneProceed"};

}  // namespace

// Drives the program's own screens to print and compares what came out with rows of expected text.
// A row says how its screen is reached, what is chosen or typed there, which button prints and
// which words must appear. Recorded printouts are judged by the printer runs they add; the PDF
// samples swap the printer source for one printout and read the file back. All of it works on the
// fixture's shared tournament, screens, printers and dialogs, so closePrintoutScreens has to
// follow each printout to bring the next one back to the main menu.
void RoadFixture::closePrintoutScreens() {
  std::set<std::string> names(std::begin(kRoadPrintoutFollowers), std::end(kRoadPrintoutFollowers));
  // A menu item's screen is looked up with the tournament because the same item can lead to
  // different screens in different formats. Rows without an item name their screen directly.
  for (const RoadPrintout& p : kRoadPrintouts) names.insert(*p.item ? ScreenForMenuItem(t, p.item) : p.screen);
  // And whatever other screen a printout of a format left open.
  for (QWidget* w : QApplication::topLevelWidgets()) {
    // The cast drops widgets that are no program screen, and the lookup by name keeps only the
    // instance the registry itself holds. The main menu has to stay open.
    auto* open = dynamic_cast<KalvScreen*>(w);
    if (open && open != screens->mainMenu() && screens->find(open->screenName()) == open)
      names.insert(open->screenName());
  }
  // Names are gathered first and looked up again here, so a screen that went away while an earlier
  // one closed is simply passed over.
  for (const std::string& name : names)
    if (KalvScreen* s = screens->find(name)) {
      s->returnToMenu();
      flush();
    }
  // Checks that closing the screens also released the open-screen flag, which printPrintout sets
  // by hand when it shows a screen without the menu.
  EXPECT_EQ(t.ScreenOpen, 0);
}

// Runs the rows in table order. printPrintout reports its own failures without throwing or
// stopping the loop, so one bad row does not hide the results of those after it.
void RoadFixture::printEveryPrintout() {
  for (const RoadPrintout& p : kRoadPrintouts) printPrintout(p);
}

// Takes one row from the main menu back to the main menu: open the screen, set team, tick and
// boxes, click, then check the one new printer run. Each early return closes the screens first, or
// the next row would start on top of this one's.
void RoadFixture::printPrintout(const RoadPrintout& p) {
  const int last = format.rounds;
  SCOPED_TRACE(std::string("printout: ") + p.name);
  t.CurrentDivision = 1;
  // Division and round are set anew for each row, since a screen used by an earlier row may have
  // moved them. The round is the last prelim.
  t.CurrentRound = static_cast<Int>(last);
  KalvScreen* s = nullptr;
  // Three ways in: a row with a menu item opens through the menu; "frmResDisplay" is reached
  // through the team order screen; any other row, such as "datalink instructions" with its empty
  // item and "frm0Corvane", is shown directly.
  if (*p.item) {
    s = openFor(p.item, 1, last);
  } else if (std::string(p.screen) == "frmResDisplay") {
    // The standings on screen come from the team order's display button.
    KalvScreen* order = openFor("menu6b", 1, last);
    if (order) child<QAbstractButton>(order, "cmdDisplay")->click();
    flush();
    s = screens->find("frmResDisplay");
    // The activation handler is called directly here, so the screen's setup does not depend on the
    // window system delivering an activation event.
    if (s) s->onActivated();
  } else {
    // Showing a screen directly bypasses the menu, so the open-screen flag is set here.
    t.ScreenOpen = 1;
    s = screens->show(p.screen);
    if (s) s->onActivated();
  }
  if (!s) {
    ADD_FAILURE() << "no screen; last message: " << dialogs.lastText();
    closePrintoutScreens();
    return;
  }
  auto* button = s->findChild<QAbstractButton*>(p.button);
  if (!button) {
    ADD_FAILURE() << "no button " << p.button << " on " << s->screenName();
    closePrintoutScreens();
    return;
  }
  // An empty team means the row needs no search. Without this test the title check would pass at
  // once, as every string contains the empty one.
  if (*p.team) {
    // A name search starts after the last team found and stops at the
    // last team; the operator then presses Enter again.
    ScreenDriver d(s);
    // Two attempts are enough for one wrap past the last team, and none is made when the title
    // already names the team. The box is cleared each time so the second search does not append to
    // the first.
    for (int attempt = 0; attempt < 2 && !s->windowTitle().contains(p.team); ++attempt) {
      d.enter("txtSearch");
      d.get<QLineEdit>("txtSearch")->clear();
      d.type("txtSearch", p.team);
      d.pressEnter("txtSearch");
    }
    EXPECT_TRUE(s->windowTitle().contains(p.team)) << s->windowTitle().toStdString();
  }
  // A click toggles a check box but selects an option button, so a check box named here must start
  // unticked to end up ticked.
  if (*p.tick) {
    if (auto* box = s->findChild<QAbstractButton*>(p.tick)) box->click();
    else ADD_FAILURE() << "no box " << p.tick;
  }
  // "txtRange0=5;txtRange1=6" splits into two pairs, giving 5 to the first box and 6 to the
  // second. Text after the first equals sign is kept whole, and an empty fill yields no pair.
  for (const QString& pair : QString(p.fill).split(';', Qt::SkipEmptyParts)) {
    const QString name = pair.section('=', 0, 0), text = pair.section('=', 1);
    if (auto* box = s->findChild<QLineEdit*>(name)) box->setText(text);
    else ADD_FAILURE() << "no box " << name.toStdString();
  }
  // The name is copied before the click because the printout may close or replace the screen; the
  // screen pointer is not used after it.
  const std::string shown = s->screenName();
  const std::size_t runs = printers.runs.size();
  button->click();
  flush();
  // Exactly one new run is required. Returning here matters: with no new run, the last record
  // would belong to an earlier printout and could satisfy the checks below by accident.
  if (printers.runs.size() != runs + 1) {
    ADD_FAILURE() << shown << " printed " << printers.runs.size() - runs
                  << " times; last message: " << dialogs.lastText();
    closePrintoutScreens();
    return;
  }
  const PrintRecord& r = printers.last();
  const std::string printed = RoadPrintedText(r);
  EXPECT_GT(r.pageCount(), 0);
  // A printout may consist of images alone, so either kind of content counts. For rows with no
  // expected text, this and the page count are the only checks on the content.
  EXPECT_TRUE(!r.texts.empty() || !r.images.empty()) << "nothing printed";
  if (*p.printed)
    EXPECT_NE(printed.find(p.printed), std::string::npos) << "no " << p.printed << " in " << printed.substr(0, 800);
  closePrintoutScreens();
}

// Prints three samples into files of their own, road1.pdf to road3.pdf, and looks for each
// expected string in the extracted text. Without the extraction tool the skip leaves this function
// before anything is printed.
void RoadFixture::printSampleAsPdf() {
  if (!HavePdfToText()) GTEST_SKIP() << "pdftotext is not installed";
  struct Sample {
    const char* item;
    const char* button;
    std::vector<std::string> printed;
  };
  const Sample samples[] = {
      {"menu2b1",
       "cmdPrintTab",
       {"Contestants Entered in Division One: Open (20)", "Team 01 Alder", "Team 58 Tamarack"}},
      {"menu5l2", "cmdProceed", {"RD 6", "Room 1"}},
      {"menu6c", "cmdProceed", {"Road Invitational -- Open", "Top Ten Speakers", "Ann "}},
  };
  // The source in force is kept so that each pass can put it back after its PDF.
  const PrinterSource recording = CurrentPrinterSource();
  int n = 0;
  for (const Sample& sample : samples) {
    SCOPED_TRACE(std::string("PDF of ") + sample.item);
    const std::string path = folder.path() + "/road" + std::to_string(++n) + ".pdf";
    // The path is captured by value, so the source holds its own copy however long it is kept.
    SetPrinterSource([path](QWidget*) { return MakePdfPrinter(path); });
    KalvScreen* s = openFor(sample.item, 1, format.rounds);
    if (s) {
      if (auto* copies = s->findChild<QLineEdit*>("txtCopies")) copies->setText("1");
      if (auto* b = s->findChild<QAbstractButton*>(sample.button)) b->click();
      flush();
    }
    // Restoring the source and closing the screens come before the assertion below, which leaves
    // the function on failure; otherwise later printouts would still go to this PDF.
    SetPrinterSource(recording);
    closePrintoutScreens();
    ASSERT_NE(s, nullptr);
    const std::string text = PdfText(path);
    EXPECT_FALSE(text.empty()) << path;
    for (const std::string& want : sample.printed)
      EXPECT_NE(text.find(want), std::string::npos) << want << " in " << text.substr(0, 800);
  }
}

// Goes from the level chooser through the panel screen to a print button, and leaves every screen
// open for the caller to close. With an empty printoutScreen the panel's own button does the
// printing and print is not used. Nothing is returned: callers judge success by the printer runs
// or the PDF text.
void RoadFixture::printFromElimPanel(int division, int level, const char* button, const char* printoutScreen,
                                     const char* print) {
  t.CurrentDivision = static_cast<Int>(division);
  KalvScreen* chooser = openFromMenu("menu7c");
  if (!chooser) return;
  // The option buttons count down as levels go up: with the final, level 1, on optRd5, the
  // semifinals, level 2, are on optRd4.
  click(chooser, "optRd" + std::to_string(kMaxElimLevel - level));
  click(chooser, "cmdProceed");
  flush();
  KalvScreen* panel = nullptr;
  // The panel screen has variants whose names share a beginning, so it is found by that prefix. No
  // match ends the loop, so screens left open from an earlier panel could be picked up instead.
  for (QWidget* w : QApplication::topLevelWidgets()) {
    auto* s = dynamic_cast<KalvScreen*>(w);
    if (s && screens->find(s->screenName()) == s &&
        QString::fromStdString(s->screenName()).startsWith("frm7SchedJudges"))
      panel = s;
  }
  if (!panel) {
    ADD_FAILURE() << "no panel screen; last message: " << dialogs.lastText();
    return;
  }
  panel->onActivated();
  click(panel, button);
  flush();
  if (!*printoutScreen) return;
  KalvScreen* printout = screens->find(printoutScreen);
  if (!printout) {
    ADD_FAILURE() << "no " << printoutScreen << "; last message: " << dialogs.lastText();
    return;
  }
  // Activation comes before the copies are set, so nothing it fills in can replace the 1.
  printout->onActivated();
  if (auto* copies = printout->findChild<QLineEdit*>("txtCopies")) copies->setText("1");
  click(printout, print);
  flush();
}

// Which rows run depends on the format's judge system, because the panel screen differs with it.
// The menu rows and the PDF samples follow only in a format with preferences.
void RoadFixture::printElimPrintouts() {
  SCOPED_TRACE("elimination printouts after the final");
  // The league ballot forms of the final, from its labels screen, and the
  // lists of the panel screen.
  struct PanelPrintout {
    const char* name;
    const char* button;
    const char* printoutScreen;
    const char* print;
    const char* printed;
    // The final unless a row says otherwise; the prospective judge analysis asks for level 2.
    int level = 1;
  };
  // Despite its plural name this holds one team, the first side of division 1's final. Both
  // strings are locals because the tables below keep pointers into them, so they must outlive
  // those tables.
  const std::string finalists = Trim(t.TeamName[t.ElimTeam(1, 1, 1, 1)]);
  const std::string semifinalist = Trim(t.TeamCode[t.ElimTeam(2, 1, 1, 1)]);
  const PanelPrintout fromPanel[] = {
      {"elimination UIL ballots", "cmdLabels", "frm7ElimBallotLabels", "Command2", "University Interscholastic League"},
      {"elimination public forum ballots", "cmdLabels", "frm7ElimBallotLabels", "Command3", "Pro"},
      {"elimination LD ballots, letter size", "cmdLabels", "frm7ElimBallotLabels", "Command4", "Lincoln Douglas"},
      {"elimination LD ballots, legal size", "cmdLabels", "frm7ElimBallotLabels", "Command5", "Lincoln Douglas"},
      {"elimination Corvane public forum ballots", "cmdLabels", "frm7ElimBallotLabels", "Command6", "Pro"},
      {"elimination schedule, NDT landscape", "cmdSchedule", "frmElimSchedPrint", "cmdLandscape", "Final"},
      // Only the panel screen without preferences has these two.
      {"available elimination judges", "Command1", "", "", "Judge"},
      // The pairings the final can bring, from the semifinals (without
      // preference ratings no judge is listed under them).
      {"prospective judge analysis", "Command2", "", "", semifinalist.c_str(), 2},
  };
  const bool preferences = format.judgeSystem == '2';
  for (const PanelPrintout& p : fromPanel) {
    // Keeps a row only when both sides agree. With judge system '2' the rows that name a printout
    // screen run and the two with an empty one are skipped; with any other system it is the
    // reverse.
    if (preferences != (*p.printoutScreen != 0)) continue;
    SCOPED_TRACE(p.name);
    const std::size_t runs = printers.runs.size();
    printFromElimPanel(1, p.level, p.button, p.printoutScreen, p.print);
    // The screens are closed before the count is checked, so the continue below also leaves the
    // next row at the menu.
    closePrintoutScreens();
    if (printers.runs.size() != runs + 1) {
      ADD_FAILURE() << "printed " << printers.runs.size() - runs << " times; last message: " << dialogs.lastText();
      continue;
    }
    const std::string printed = RoadPrintedText(printers.last());
    EXPECT_NE(printed.find(p.printed), std::string::npos) << "no " << p.printed << " in " << printed.substr(0, 800);
    // The two lists printed straight from the panel need not name the finalist, so only the
    // printouts with a screen of their own are held to it.
    if (*p.printoutScreen)
      EXPECT_NE(printed.find(finalists), std::string::npos) << finalists << " is not on the ballots";
  }
  // The result screen's other printouts, the qualifier list of the bracket
  // screen and the strike count list.
  const RoadPrintout fromMenu[] = {
      {"judges on cards", "menu7h", "", "cmdprint", "Judge", "", "optRd5", "txtNumber=1"},
      {"reading copy of the final", "menu7h", "", "cmdReading", finalists.c_str(), "", "optRd5"},
      {"alphabetical qualifier list", "menu7a", "", "cmdPrintAlpha", "Qualifiers for the"},
      {"judges by strikes", "menuelimcs", "", "Command2", "Judge 01"},
      {"elimination judge pool screen", "menu7bb", "", "cmdPrint", ""},
      // Before the elimination pool was chosen the sheet had no judge to list.
      {"circle/strike sheet of the elimination pool", "menuelimcs", "", "cmdPrintThisSheet", "Judge ", "Team 01 Alder"},
  };
  if (!preferences) return;
  // These rows have the same shape as the prelim ones, so printPrintout opens, fills and checks
  // them too.
  for (const RoadPrintout& p : fromMenu) printPrintout(p);
  printElimSampleAsPdf();
}

void RoadFixture::printElimSampleAsPdf() {
  if (!HavePdfToText()) GTEST_SKIP() << "pdftotext is not installed";
  // The final of division 1: its two teams are on every page printed of it.
  const int level = 1, division = 1;
  // Sides 1 and 2 of the level's only debate. A 0 is an empty place in the bracket, and then there
  // is no team to look for.
  const int a = t.ElimTeam(level, division, 1, 1), b = t.ElimTeam(level, division, 1, 2);
  ASSERT_TRUE(a != 0 && b != 0) << "no final in division 1";
  auto fromPanels = [&](const char* button, const char* printoutScreen, const char* print) {
    printFromElimPanel(division, level, button, printoutScreen, print);
  };
  // Prints with the screen's own defaults and sets only the division, as printFromElimPanel does
  // for the others.
  auto fromMenu = [&](const char* item) {
    t.CurrentDivision = static_cast<Int>(division);
    if (KalvScreen* s = openFromMenu(item)) click(s, "cmdProceed");
    flush();
  };
  struct ElimSample {
    const char* name;
    // The steps hold references to the two helpers above and to this function's locals, so they
    // may be called only while it runs.
    std::function<void()> print;
  };
  const ElimSample samples[] = {
      {"labels", [&] { fromPanels("cmdLabels", "frm7ElimBallotLabels", "cmdProceed"); }},
      {"ballots", [&] { fromPanels("cmdLabels", "frm7ElimBallotLabels", "cmdBallots"); }},
      {"schedule", [&] { fromPanels("cmdSchedule", "frmElimSchedPrint", "cmdProceed"); }},
      {"bracket", [&] { fromMenu("menu7g"); }},
      {"result sheet", [&] { fromMenu("menu7h"); }},
  };
  const PrinterSource recording = CurrentPrinterSource();
  int n = 0;
  for (const ElimSample& sample : samples) {
    SCOPED_TRACE(std::string("PDF of the elimination ") + sample.name);
    const std::string path = folder.path() + "/elim" + std::to_string(++n) + ".pdf";
    SetPrinterSource([path](QWidget*) { return MakePdfPrinter(path); });
    sample.print();
    // The PDF source covers just this one step; it is put back before the screens close and the
    // text is read.
    SetPrinterSource(recording);
    closePrintoutScreens();
    const std::string text = PdfText(path);
    EXPECT_FALSE(text.empty()) << path;
    for (int team : {a, b}) {
      const std::string code = Trim(t.TeamCode[team]), name = Trim(t.TeamName[team]);
      // Some pages show a team's code and others its name, so either one is enough, but both
      // finalists must be found.
      EXPECT_TRUE(text.find(code) != std::string::npos || text.find(name) != std::string::npos)
          << code << " is not in " << text.substr(0, 800);
    }
  }
}

}  // namespace kalv::test
