#pragma once
// A whole tournament worked through the program's own screens, offscreen,
// as the tab room works it: the entries typed into the entry screens, then
// round after round scheduled, judged, roomed, displayed, checked, printed,
// its ballots typed in and the standings run, with the invariants checked
// after every round. Every screen is opened by its main-menu item and every
// dialog is answered by the scripted dialog service.

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "RoadInvariants.h"
#include "Support.h"
#include "data/screens/Screen.h"
#include "data/print/PrinterSource.h"

namespace kalv::test {

// The format of a run and the choices of its setup.
struct RoadFormat {
  char letter = '1';
  std::string plan;        // round plan letters, one division
  char judgeSystem = '0';  // TOURN.DAT line 15, every division
  int prelimJudges = 1;    // TOURN.DAT line 8 column 2: the judges of a prelim debate
  std::string tieBreaks;   // TOURN.DAT line 12
  bool preferenceSheets = false;
  RoadRules rules;
  // The size of the tournament: its teams are spread over the divisions in
  // turn, three to a school.
  int rounds = 6;  // preliminary rounds played
  int divisions = 3;
  int schools = 20;  // at most 32
  int judgesPerSchool = 3;
  int rooms = 40;
  // The elimination rounds: each division's first level (TOURN line 13, one
  // letter a division) and its time blocks (line 14, six characters a
  // division). Left empty: the first two divisions break to quarterfinals,
  // the third to double octafinals, and each level has its own time block.
  std::string elimFirst;
  std::string elimBlocks;
};

// A printout: how the operator gets to it and what it must print.
struct RoadPrintout {
  const char* name;       // what the tab room calls it
  const char* item;       // the main-menu item, or "" when `screen` is shown by another screen
  const char* screen;     // the screen shown when there is no menu item
  const char* button;     // the print button
  const char* printed;    // a text the printout must hold ("" for none in particular)
  const char* team = "";  // the team whose sheet is found first (by name) when the printout is of one sheet
  const char* tick = "";  // a box ticked first to choose what is printed
  const char* fill = "";  // boxes typed first, "box=text;box=text"
};

// One entered team: its name as typed, its division and its team number once entered.
struct RoadTeam {
  std::string name, code, speaker1, speaker2;
  int school = 0;  // 1-20: the school's place in the entry order
  int division = 1;
  int number = 0;
  int strength = 0;  // how likely the team wins its debates
};

// The texts of a printout in the order printed, each followed by "|".
std::string RoadPrintedText(const PrintRecord& r);

class RoadFixture : public ::testing::Test {
 protected:
  static constexpr int kTeamsPerSchool = 3;

  TempFolder folder;
  std::unique_ptr<Tournament> tp = makeTournament();
  Tournament& t = *tp;
  ScriptedDialogs dialogs;
  Session session{t, dialogs, nullptr};
  std::unique_ptr<ScreenManager> screens;
  RecordingPrinters printers;
  RoadFormat format;
  std::vector<RoadTeam> teams;
  EnteredDecisions entered;
  std::mt19937 luck{2026};

  void SetUp() override;
  void TearDown() override;

  // ---- the tournament
  // Formats the data folder and sets up the tournament for the format, as a
  // start-up load then leaves it.
  void formatTournament(const RoadFormat& f);
  // Schools with their contestants and judges on the tabular page, rooms,
  // blocks and (for mutual preference) the preference sheets.
  void enterEntries();
  void enterSchools();
  void enterRooms();
  void enterBlocks();
  void enterPreferenceSheets();

  // The tournament of the format from its entries to the last round.
  void playTournament(const RoadFormat& f);

  // ---- a round
  // Plays round r through every step and checks the invariants after it.
  void playRound(int r);
  void scheduleRound(int division, int r);
  void showDisplay(int division, int r);
  void checkRoundScreen(int division, int r);
  void printRound(int division, int r);
  void enterBallots(int r);
  void runStandings(int division, int r);

  // ---- the screens
  // Opens the screen of a main-menu item, as the operator's click does.
  KalvScreen* openFromMenu(const std::string& item);
  // The same for a division and round, picked on the screen's frames.
  KalvScreen* openFor(const std::string& item, int division, int round);
  // Leaves a screen by its main-menu button; the screen is gone after it.
  void leaveToMenu(KalvScreen* s);
  // Picks the division and round on the screen's frames.
  void choose(QWidget* s, int division, int round);
  // Follows the screens a scheduling run hands over to until the main menu.
  void followScheduling();
  // Pairs by hand the two teams a power-matched round left without a debate.
  void pairLeftOverTeams(int division, int r);
  // Seats by hand a judge on each debate the automatic placement left
  // without one.
  void seatLeftOverJudges(int division, int r);
  bool mayMeet(int a, int b, int r) const;
  void flush();
  bool scheduled(int division, int r) const;
  std::string openScreens() const;
  void expectClean(const std::vector<std::string>& problems, const std::string& what);

  // ---- after the prelims: every printout, and the XML exchange round trip
  // (RoadPrintouts.cpp, RoadExchange.cpp)
  void printEveryPrintout();
  void printSampleAsPdf();
  void closePrintoutScreens();
  // Prints one printout through its screen's button on the recording printer.
  void printPrintout(const RoadPrintout& p);
  void exchangeRoundTrip();
  // ---- end of the printouts and exchange block

  // ==== the elimination rounds (RoadElims.cpp) ====
  // From the bracket the standings set to the final: for each level the
  // panels, rooms, printouts and decisions of every division, with the
  // invariants checked after it.
  void playElims();
  // The levels from the divisions' first to the final (the bracket set).
  void playElimLevels();
  int firstElim(int division) const;
  void seedBracket(int division);
  // Parts by the bracket screen's Auto Break the pairs of one school at the
  // division's first level, when there are any.
  void partSchoolPairs(int division);
  void editBracket(int division);
  void selectElimPool();
  void placeElimPanels(int division, int level, bool byHand);
  void changeElimPanelByHand(KalvScreen* s, int division, int level);
  void fillElimPanelsByHand(KalvScreen* s, int division, int level);
  void typeElimRooms(KalvScreen* s, int division, int level);
  void printElimLevel(int level, bool everyPrintout);
  void enterElimDecisions(int division, int level);
  void printElimBracket(int division);
  int roadStrength(int team) const;
  // ==== end of the elimination rounds ====

  // ==== the quads round 9 and its triple octafinals (RoadQuads.cpp) ====
  // Eight prelim rounds, the quads round through the scheduler, its bracket,
  // judges, rooms, printouts and ballots, then the triple octafinals and the
  // levels after them to the final.
  void playQuadsTournament(const RoadFormat& f);
  void setQuadsBracket();
  void manageQuads();
  void changeQuadsJudgeByHand(KalvScreen* display);
  void changeQuadsRoomByHand(KalvScreen* display);
  void enterQuadsBallots();
  // The triple octafinal rooms typed on their own screen, and the debate
  // list printed; returns the panel screen the rooms screen went back to.
  KalvScreen* roomTripleOctafinals(KalvScreen* panel, int division);
  // The screen a hand-over showed, activated as the window manager does.
  KalvScreen* activated(const char* name);
  std::map<int, int> quadsWinners;  // upper position -> the team the ballots made win
  // ==== end of the quads ====
  // ==== the printouts only some formats reach (RoadFormats.cpp) ====
  // A short run of a format: its entries, the rounds its printouts need (the
  // last one only scheduled when `lastScheduledOnly`), then `beforePrinting`
  // (what the operator enters for the printouts), then each printout of the
  // list once.
  void playFormatRun(const RoadFormat& f, const std::vector<RoadPrintout>& printouts, bool lastScheduledOnly = false,
                     const std::function<void()>& beforePrinting = {});
  // On the judge screen: a school's judge who judges extra rounds for hire,
  // and a hired judge of no school.
  void enterHiredJudges();
  // On the sweepstakes setup screen: the values of division 1.
  void enterSweepstakesValues(const std::vector<int>& values);
  // On the contestant screen: four-person teams (format "8"), each team of a
  // division locked to a side and matched to a partner; pods (format "U"),
  // each team's pod typed as its rating.
  void enterOnTeamScreen();
  // Judges and rooms placed on the 1-9 display the judge placement hands over to.
  void placeOnNinePointDisplay(KalvScreen* s);
  // After the final (RoadPrintouts.cpp): the elimination printouts the
  // levels did not print, once each (the lists of the panel screen without
  // preferences in the NCFCA run, the rest in the two-person run), then the
  // final's labels, ballots, schedule, bracket and result sheet as real PDF
  // files read back as text.
  void printElimPrintouts();
  void printElimSampleAsPdf();
  // Opens the panel screen of a level, clicks `button` there and, when it
  // opens the screen `printoutScreen`, `print` on that screen.
  void printFromElimPanel(int division, int level, const char* button, const char* printoutScreen, const char* print);
  // ==== end of the printouts only some formats reach ====
};

}  // namespace kalv::test
