// One table of every screen built so far, opened as the program opens it and
// left every way it can be left: its main-menu button, the close box, the
// operator activating another screen of the program (the main menu: a
// screen that stays open behind it is closed afterwards), and
// each button that hands over to another screen. After each step the screen
// that must be active is, and stays so. Each time a screen opens, its window
// with its frame fits a 1366x768 desktop, the focus is where the screen puts
// it (else in its first text box) and in view, and its captions read as
// words; sized as maximized on that desktop, its page does not scroll
// sideways. A table beside it opens the screens again under each format
// and judge system that changes what they show, and a third opens every
// screen with its content shown, where no text on a line of its own is cut.

#include "../exchange/XmlSiteFile.h"
#include "Desktop.h"
#include "data/Codec.h"
#include "data/QuadsModel.h"
#include "data/RecordFile.h"
#include "data/Records.h"
#include "data/Savers.h"
#include "entry/Blocks.h"
#include "entry/PrefSheets.h"
#include "standings/Standings.h"

#include <algorithm>
#include <array>
#include <map>
#include <vector>

namespace kalv::test {
namespace {

struct Row {
  const char* screen;
  const char* item;                                            // the menu item that opens it; none: shown by name
  int callerCode;                                              // CallerCode set before it is shown by name
  const char* menuButton;                                      // the button back to the main menu; none: no such button
  std::vector<std::pair<const char*, const char*>> handOvers;  // button caption, the screen it lands on
  void (*prepare)(Tournament&) = nullptr;                      // the data the screen needs to open
};

// Division 1 opens with two preset rounds.
void presetRounds(Tournament& t) {
  t.CurrentDivision = 1;
  t.TournLines[10].replace(0, 2, "PP");
}

// The tournament is an APDA tournament (format "A"); the last rows use it.
void apdaFormat(Tournament& t) {
  t.TournLines[8] = Left(t.TournLines[8], 40);
  t.TournLines[8][3] = 'A';
}

// A two-person format ("1") for the standings screens.
void standingsFormat(Tournament& t) {
  t.TournLines[8] = Left(t.TournLines[8], 40);
  t.TournLines[8][3] = '1';
}

// The four-person format ("8").
void fourPersonFormat(Tournament& t) {
  t.TournLines[8] = Left(t.TournLines[8], 40);
  t.TournLines[8][3] = '8';
}

// An NCFCA tournament (format "H").
void ncfca(Tournament& t) {
  if (t.TournLines[8].size() < 4) t.TournLines[8].resize(4, ' ');
  t.TournLines[8][3] = 'H';
}
// Its first preset round, replacing whatever the round holds.
void ncfcaPresetRound(Tournament& t) {
  ncfca(t);
  presetRounds(t);
  t.CurrentRound = 1;
  t.SelectedIndex = 1;
}
// The first preset round of division 1, replacing whatever the round holds.
void presetRoundOne(Tournament& t) {
  presetRounds(t);
  t.CurrentRound = 1;
  t.SelectedIndex = 1;
}
// A high-high round 2 whose pages stay up long enough to be left by hand.
void powerRound(Tournament& t) {
  t.CurrentDivision = 1;
  t.TournLines[10].replace(0, 2, "PH");
  t.CurrentRound = 2;
  t.ThroughRound = 1;
  t.SelectedIndex = 1;
  t.MatchDisplayDelay = 20;
}
void ncfcaPowerRound(Tournament& t) {
  ncfca(t);
  t.CurrentDivision = 1;
  t.TournLines[10].replace(0, 2, "PH");
  t.CurrentRound = 2;
  t.ThroughRound = 1;
  t.SelectedIndex = 1;
  t.MatchDisplayDelay = 20;
}
// The panel ballot screens read the format line (TOURN line 8:
// tenths, judges per debate, divisions, format).
void setFormatLine(Tournament& t, const char* columns) {
  t.TournLines[8].replace(0, 4, columns);
  t.PrelimJudges = static_cast<Int>(columns[1] - '0');
  t.DivisionCount = static_cast<Int>(columns[2] - '0');
}
void panelBallots(Tournament& t) { setFormatLine(t, " 31N"); }
void panelBallotsTenths(Tournament& t) { setFormatLine(t, "121N"); }
void threeSpeakerBallots(Tournament& t) { setFormatLine(t, " 31K"); }
void threeSpeakerBallotsTenths(Tournament& t) { setFormatLine(t, "111P"); }
// One judge a debate, with or without tenths of points.
void singleJudge(Tournament& t) {
  setFormatLine(t, " 11C");
  t.HelpFromTenths = 0;
}
void singleJudgeTenths(Tournament& t) { setFormatLine(t, "111C"); }
// Round 9 of division 1 is the quads round and the menu's ballot item opens its screen.
void quadsBallots(Tournament& t) {
  singleJudge(t);
  t.TournLines[10] = Left(t.TournLines[10], 40);
  t.TournLines[10][8] = 'Q';
  t.CurrentRound = 9;
}

// The schedule displays of the random and ratings systems (panels of two, so
// "View Extra" opens the extra judges view) and of the preference system.
void ratingsDisplay(Tournament& t) {
  t.CurrentDivision = 1;
  t.TournLines[15].replace(0, 1, "0");
  t.PrelimJudges = 2;
}
void preferenceDisplay(Tournament& t) {
  t.CurrentDivision = 1;
  t.TournLines[15].replace(0, 1, "2");
}
// Division 1 places its judges on the nine-point scale, or by the random system.
void nineSystem(Tournament& t) {
  t.CurrentDivision = 1;
  t.TournLines[15].resize(std::max<std::size_t>(t.TournLines[15].size(), 4), ' ');
  t.TournLines[15][0] = '3';
}
void randomSystem(Tournament& t) {
  nineSystem(t);
  t.TournLines[15][0] = '0';
}
// The tournament format (TOURN line 8 column 4).
template <char Letter>
void formatLetter(Tournament& t) {
  t.TournLines[8].resize(std::max<std::size_t>(t.TournLines[8].size(), 4), ' ');
  t.TournLines[8][3] = Letter;
}
// Judges a debate (TOURN line 8 column 2).
template <int Judges>
void judgesADebate(Tournament& t) {
  t.TournLines[8].resize(std::max<std::size_t>(t.TournLines[8].size(), 4), ' ');
  t.TournLines[8][1] = static_cast<char>('0' + Judges);
  t.PrelimJudges = Judges;
}
// An NCFL tournament.
void ncflFormat(Tournament& t) { formatLetter<'3'>(t); }

// The panel placement board: a panel format on the preference system, round 1 held.
void ndtBoard(Tournament& t) {
  setFormatLine(t, " 31N");
  preferenceDisplay(t);
  t.CurrentRound = 1;
  t.TournLines[10].resize(std::max<std::size_t>(t.TournLines[10].size(), 10), ' ');
  t.TournLines[10][0] = 'P';
}
// The team card screens: two speakers (format "C") or three (format "P").
void twoSpeakerCards(Tournament& t) { formatLetter<'C'>(t); }
void threeSpeakerCards(Tournament& t) { formatLetter<'P'>(t); }

const char* kBack = "Previous Setup";
const char* kNext = "Next Setup";

// The elimination level the round chooser hands to a panel screen.
void elimLevel(Tournament& t, int level) {
  t.CurrentDivision = 1;
  t.CurrentElimRound = static_cast<Int>(level);
  t.ElimJudgeOrder = 1;
}
void elimQuarters(Tournament& t) { elimLevel(t, 3); }
void elimDoubles(Tournament& t) { elimLevel(t, 5); }
void elimTriples(Tournament& t) { elimLevel(t, 6); }
// A printout opened from the double octafinal screen (its code 2).
void elimPrintoutOfDoubles(Tournament& t) {
  elimLevel(t, 5);
  t.ScreenOption = 2;
}
// The ballot-label screen as the quarterfinal judge screen opens it.
void elimLabelsFromRest(Tournament& t) {
  elimLevel(t, 3);
  t.ScreenFlag = 1;
}

// A quads round of 20 seeded teams, debate 1 (positions 1 and 128) played.
void quadsRound(Tournament& t) {
  for (int p = 1; p <= 20; ++p) {
    t.TeamName[p] = "Quads " + std::to_string(p);
    t.Opponent(p, 9) = static_cast<Int>(p);
  }
  t.TeamName[21] = "Quads 21";
  t.Opponent(128, 9) = 21;
  t.MaxTeam = 21;
  t.QuadsSeedA = 1;
  t.QuadsSeedB = 128;
  t.CurrentDivision = 1;
}

// Where a screen's own steps put the focus as it opens; every other screen
// opens with it in its first text box.
const std::map<std::string, const char*>& openingFocus() {
  static const std::map<std::string, const char*> m = {
      // The found case: a tournament name typed at once goes in.
      {"frmSetup1", "txtTName_0"},          {"frm3SchoolEntry", "txtSearch"},
      {"frm3TeamEntry", "txtSearch"},       {"frm3JudgeEntry", "txtSearch"},
      {"frm3RoomEntry", "txtSearch"},       {"frm3TabularEntry", "txtSearch"},
      {"frm4Change", "txtSearch"},          {"frm4Change3", "txtSearch"},
      {"frm5JudgeCards", "txtSearch"},      {"frm4RegistrationShow", "txtSearch"},
      {"frm3EnterPrefSheets", "txtSearch"}, {"frm3EnterPref9", "txtSearch"},
      {"frm7EPrefEntry", "txtSearch"},      {"frm7EPrefEntry16", "txtSearch"},
      {"frm3EnterRatings", "txtRating(0)"}, {"frm5BallotEntryB", "txtSearch"},
      {"frm5BallotEntryBt", "txtSearch"},   {"frm5BallotEntryA", "txtSearch"},
      {"frm5BallotEntryAt", "txtSearch"},   {"frm5BallotEntryA3", "txtSearch"},
      {"frm5BallotEntryA3t", "txtSearch"},  {"frm5PrintBallots", "txtStartTime"},
      {"frm5PrintLabels", "txtStartTime"},  {"frm7ElimBallotLabels", "txtStartTime"},
      {"frm5PrintTournSched", "txtStartA"}, {"frmElimSchedPrint", "txtStartA"},
      {"frm7IQTReport", "txtAddress0"},
  };
  return m;
}

const std::vector<Row>& rows() {
  static const std::vector<Row> r = {
      {"frmSetup1", "menu1b", 0, "Main Menu", {{kNext, "frmSetup2"}}},
      {"frmSetup2", "menu1c", 0, "Main Menu", {{kBack, "frmSetup1"}, {kNext, "frmSetup3"}, {"HELP", "frmHelp"}}},
      {"frmSetup3", "menu1d", 0, "Main Menu", {{kBack, "frmSetup2"}, {kNext, "frmSetup4"}, {"HELP", "frmHelp"}}},
      {"frmSetup4", "menu1e", 0, "Main Menu", {{kBack, "frmSetup3"}, {kNext, "frmSetup5"}, {"HELP", "frmHelp"}}},
      {"frmSetup5", "menu1f", 0, "Main Menu", {{kBack, "frmSetup4"}, {kNext, "frmSetup6"}, {"HELP", "frmHelp"}}},
      {"frmSetup6", "menu1h", 0, "Main Menu", {{kBack, "frmSetup5"}, {kNext, "frmSetup7"}, {"HELP", "frmHelp"}}},
      {"frmSetup7", "menu1i", 0, "Main Menu", {{kBack, "frmSetup6"}, {kNext, "frmSetup8"}, {"HELP", "frmHelp"}}},
      {"frmSetup8", "menu1j", 0, "Main Menu", {{kBack, "frmSetup7"}, {kNext, "frmSetup9"}, {"HELP", "frmHelp"}}},
      {"frmSetup9", "menu1k", 0, "Main Menu", {{kBack, "frmSetup8"}, {kNext, "frmSetup10"}, {"HELP", "frmHelp"}}},
      {"frmSetup10", "menu1l", 0, "Main Menu", {{kBack, "frmSetup9"}, {kNext, "frmSetup11"}, {"HELP", "frmHelp"}}},
      {"frmSetup11", "menu1m", 0, "Main Menu", {{kBack, "frmSetup10"}, {kNext, "frmSetup12"}}},
      {"frmSetup12", "menu1n", 0, "Main Menu", {{kBack, "frmSetup11"}}},
      {"frm3SchoolEntry", "menu3a", 0, "Main Menu", {{"HELP", "frmHelp"}}},
      {"frm3TeamEntry", "menu3b", 0, "Main Menu", {{"HELP", "frmHelp"}}},
      {"frm3JudgeEntry", "menu3c", 0, "Main Menu", {{"HELP", "frmHelp"}}},
      {"frm3RoomEntry", "menu3d", 0, "Main Menu", {{"HELP", "frmHelp"}}},
      {"frm3TabularEntry", "menuTab", 0, "Main Menu", {}},
      {"frm1ReadDUV", "menuReadDUV", 0, "Cancel And Return to Main Menu", {}},
      {"frm1SaveDUV", "menuSaveKALV", 0, "Cancel And Return to Main Menu", {}},
      {"frm1FormatNewFiles",
       "menu1a",
       0,
       "Cancel and Return to Main Menu",
       {{"Additional Formatting Options", "frm0FormatSpecial"}}},
      {"frm0FormatSpecial", nullptr, 0, "Cancel and Return to Main Menu", {}},
      {"frm1EraseData", "menu1o", 0, "Cancel + Return to Main Menu", {}},
      {"frm1EraseRatings", "menu1p", 0, "Cancel and Return to Main Menu", {}},
      {"frm0Backup", "menu0Back1", 0, "Return to the Main Menu", {}},
      {"frm0Restore", "menu0Back2", 0, "Return to the Main Menu Without Changing the Data Files", {}},
      // Help returns to the screen that called it (here the judge screen).
      {"frmHelp", nullptr, 1, nullptr, {{"Return to the KALV Program", "frm3JudgeEntry"}}},
      // Shown by name, with no pairing screen open beneath it: back to the menu.
      {"frmHelp1", nullptr, 0, nullptr, {{"Return to On-Screen Pairing Screen", "frmMainMenu"}}},
      {"frm3EnterJudgeBlocks", "menu3e1", 0, "Return to Main Menu", {{"HELP", "frmHelp"}}},
      {"frm3EnterTeamBlocks", "menu3e2", 0, "Return to Main Menu", {}},
      // The blank-sheet buttons write their files and return to the menu.
      {"frm3EnterPrefSheets",
       "menu3f",
       0,
       "Return to Main Menu",
       {{"HELP", "frmHelp"},
        {"Create Blank Preference Sheet for the NDT", "frmMainMenu"},
        {"Create Email Blank Sheet Saved to EmailBlank in the KALVData Folder", "frmMainMenu"}}},
      {"frm3EnterPref9",
       nullptr,
       0,
       "Return to Main Menu",
       {{"HELP", "frmHelp"},
        {"Create Blank Judge Preference Files for ALL teams stored in a folder called Jpref", "frmMainMenu"},
        {"Create Email Blank Sheet saved to EmailBlank in the KALVData Folder", "frmMainMenu"}}},
      {"frm3EnterRatings", "menuejr", 0, "Main Menu", {}},
      {"frm3SpeedJudgePrelim", "menuSPJPR", 0, "Main Menu", {}},
      {"frm5AutoJudge", "menu5b", 0, "Cancel and Return to Main Menu", {{"HELP", "frmHelp"}}},
      {"frm5RoomAssignment", "menu5Rooms", 0, "Cancel and Return to Main Menu", {}},
      {"frm5AutoSchedule", "menu5d", 0, "Cancel and Return to Main Menu", {{"HELP", "frmHelp"}}},
      // The preset reports and the power-match pages the scheduler opens.
      {"frm5AutoPreset",
       nullptr,
       0,
       "Cancel and Return to Main Menu",
       {{"Proceed With This Schedule", "frm5AutoJudge"}},
       presetRoundOne},
      {"frm5AutoPresetTamsford",
       nullptr,
       0,
       "Cancel and Return to Main Menu",
       {{"Proceed With This Schedule", "frm5AutoJudge"}},
       presetRoundOne},
      // No buttons: it pairs as it opens and pages with its timer.
      {"Frm5DoHighHigh", nullptr, 0, nullptr, {}, powerRound},
      {"frm5ChangeRooms", nullptr, 0, nullptr, {{" OK", "frm5Display"}}},
      {"frm5ChangeTeam", nullptr, 20, nullptr, {{"Return to Display Screen", "frm5Display"}}},
      {"frm5ManualSchedule", "menu5e", 0, "Main Menu", {}},
      // Its HELP leaves the board open beneath the help screen: no way out.
      {"frm6OnScreen", "menu5h", 0, "Main Menu", {{"Assign Judges to This Pairing", "frm5AutoJudge"}}},
      {"frm5District1", nullptr, 0, nullptr, {{"Save and Exit", "frm5Display1"}}},
      {"frm6RatingsOptimum", nullptr, 0, "Main Menu", {}, presetRounds},
      {"frm5UILPair", nullptr, 0, " Main Menu", {}},
      {"frm5PrintBallots", "menuPAB", 0, "Main Menu", {}},
      {"frm5PrintLabels", "menu5i", 0, "Main Menu", {}},
      {"frm5PrintPresets", "menu5j", 0, "Main Menu", {}},
      {"frm5PrintTabSched", "menu5l1", 0, "Main Menu", {}},
      {"frm5PrintTournSched", "menu5l2", 0, "Main Menu", {}},
      {"frm5Check", "menu5k", 0, "Main Menu", {}},
      {"frm2PrintSelSheet", "menu2c3", 0, "Cancel and Return to Main Menu", {}},
      {"frm2PrintConForm", "menu2c4", 0, "Cancel and Return to Main Menu", {}},
      {"frm2PrintJPrior", "menu2c5", 0, "Cancel and Return to Main Menu", {}},
      {"frm2PrintRmMove", "menu2d2", 0, "Cancel Printing and Return to Main Menu", {}},
      // The registration printouts; the notes screen stays open behind the menu.
      {"frm2PrintSchools", "menu2a1", 0, "Cancel and Return to Main Menu", {}},
      {"frm2RegSheets", "menu2a2", 0, "Cancel and Return to Main Menu", {}},
      {"frm2PrintTeams", "menu2b1", 0, "Cancel and Return to Main Menu", {{"NDT District Textfile", "frmMainMenu"}}},
      {"frm2PrintTeamCards", "menu2b2", 0, "Cancel and Return to Main Menu", {}},
      {"frm2PrintJudges", "menu2c1", 0, "Cancel and Return to Main Menu", {}},
      {"frm2PrintJudgeCards", "menu2c2", 0, "Cancel and Return to Main Menu", {}},
      {"frm2PrintRooms", "menu2d1", 0, "Cancel Printing and Return to Main Menu", {}},
      {"frm2NotesPrint", "meupn", 0, "Main Menu", {}},
      {"frm5Display", "menu5f", 0, "Main Menu", {{"HELP", "frmHelp"}, {"View Extra", "frm5ExtraView"}}, ratingsDisplay},
      {"frm5Display1",
       "menu5f",
       0,
       "Main Menu",
       {{"HELP", "frmHelp"}, {"View Extra", "frm5ExtraView"}},
       preferenceDisplay},
      {"frm5ExtraView", nullptr, 0, nullptr, {{"Save and Return", "frm5Display1"}}, preferenceDisplay},
      {"frm5Display9",
       "menu5f",
       0,
       "Main Menu",
       {{"View Extra", "frm5ExtraView9"}, {"HELP", "frmHelp"}, {"Varnholt Alternative", "frm5District1"}},
       nineSystem},
      {"frm5ExtraView9", nullptr, 1093, nullptr, {{"Save and Return", "frm5Display9"}}, nineSystem},
      // The random system again, so the rows below do not open the nine-point display.
      {"frm5ExtraView2", nullptr, 20, nullptr, {{"Save and Return", "frm5Display"}}, randomSystem},
      // The NCFL display; the format stays "3" until the rows below change it.
      {"frm5Display2", "menu5f", 0, "Main Menu", {}, ncflFormat},
      // The NCFCA screens; the format stays "H" for any row below them.
      {"frmHS5AutoScheduleHS", "menu5d", 0, "Cancel and Return to Main Menu", {{"HELP", "frmHelp"}}, ncfca},
      {"frmHS5AutoPresetHS",
       nullptr,
       0,
       "Cancel and Return to Main Menu",
       {{"Proceed With This Schedule", "frm5AutoJudge"}},
       ncfcaPresetRound},
      // No buttons: it pairs as it opens and pages with its timer.
      {"FrmHS5DoHighHighHS", nullptr, 0, nullptr, {}, ncfcaPowerRound},
      {"frm5AutoSchedAPDA", "menu5d", 0, "Cancel and Return to Main Menu", {}, apdaFormat},
      // "Change" opens the judge change over the ballot screen, which stays open (not a leave).
      {"frm5BallotEntryA", nullptr, 0, "Main Menu", {}, panelBallots},
      {"frm5BallotEntryAt", nullptr, 0, "Main Menu", {}, panelBallotsTenths},
      {"frm5BallotEntryA3", nullptr, 0, "Main Menu", {}, threeSpeakerBallots},
      {"frm5BallotEntryA3t", nullptr, 0, "Main Menu", {}, threeSpeakerBallotsTenths},
      {"frm5BallotEntryB", "menu5a", 0, "Main Menu", {{"HELP", "frmHelp"}}, singleJudge},
      {"frm5BallotEntryBt", "menu5a", 0, "Main Menu", {{"HELP", "frmHelp"}}, singleJudgeTenths},
      {"frmHelp", nullptr, 17, nullptr, {{"Return to the KALV Program", "frm5BallotEntryB"}}, singleJudge},
      // Shown by name with no ballot screen beneath: both buttons return to the menu.
      {"frm5BallotChangeJudge",
       nullptr,
       0,
       nullptr,
       {{"Changes are Complete -- Return to Ballot Entry Screen", "frmMainMenu"},
        {"Cancel -- Return Without Change", "frmMainMenu"}}},
      // The judge change screens, opened as a display opens them (CallerCode).
      {"frm5ChangeJudgeRating", nullptr, 20, nullptr, {{"OK ", "frm5Display"}, {"HELP", "frmHelp"}}, ratingsDisplay},
      {"frm5ChangeJudgePref", nullptr, 93, nullptr, {{"OK ", "frm5Display1"}, {"HELP", "frmHelp"}}, preferenceDisplay},
      {"frm5ChangeJudge9", nullptr, 1093, nullptr, {{"OK ", "frm5Display9"}, {"HELP", "frmHelp"}}, nineSystem},
      {"frm5ChangeJudgeD", nullptr, 1001, nullptr, {{"OK ", "frm5Display2"}}, ncflFormat},
      {"frm5ChangeJudgeAPDA", nullptr, 20, nullptr, {{"OK ", "frm5Display"}, {"HELP", "frmHelp"}}, apdaFormat},
      // Help asked from a change screen returns to it.
      {"frmHelp", nullptr, 1022, nullptr, {{"Return to the KALV Program", "frm5ChangeJudge9"}}, nineSystem},
      {"frm5Display3", "menu5f", 0, "Main Menu", {{"HELP", "frmHelp"}, {"View Extra", "frm5ExtraView"}}, ndtBoard},
      {"frm5ExtraView", nullptr, 23, nullptr, {{"Save and Return", "frm5Display3"}}, ndtBoard},
      // The standings screens, in a two-person format.
      {"frm6TeamOrder",
       "menu6b",
       0,
       "Cancel and Return to Main Menu",
       {{"Display Simple List On-Screen", "frmResDisplay"}},
       standingsFormat},
      {"frm6SpeakerOrder",
       "menu6c",
       0,
       "Cancel and Return to Main Menu",
       {{"Display Speakers on Screen", "frmResDisplay"}}},
      {"frmResDisplay", nullptr, 101, "Return to Main Menu", {}},
      {"frm6JudgeReport", "menu6d", 0, "Cancel and Return to Main Menu", {}},
      {"frm6Teams4InOrder", "menu6b", 0, "Cancel and Return to Main Menu", {}, fourPersonFormat},
      {"frm4Change", "menu4a", 0, "Main Menu", {{"HELP", "frmHelp"}}, twoSpeakerCards},
      {"frmHelp", nullptr, 5, nullptr, {{"Return to the KALV Program", "frm4Change"}}, twoSpeakerCards},
      {"frm4Change3", "menu4a", 0, "Main Menu", {}, threeSpeakerCards},
      {"frm5JudgeCards", "menujc", 0, "Main Menu", {}},
      {"frm4RegistrationShow", "menuvrs", 0, "Main Menu", {}},
      // The elimination screens.
      {"frm7Bracket", "menu7a", 0, "Main Menu", {{"  Set Beginning           Bracket", "frm6TeamOrder"}}},
      {"frm7ChooseElim",
       "menu7c",
       0,
       "Cancel and Return to Main Menu",
       {{"Proceed to Judge Selection", "frm7SchedJudgesRest"}}},
      {"frm7Results", "menu7d", 0, "Main Menu", {}},
      {"frm7ElimResults", "menu7h", 0, "Cancel and Return to Main Menu", {}},
      {"frm7PrintBracket", "menu7g", 0, "Cancel and Return to Main Menu", {}},
      // The quads round; its ballot screen is not built yet (the main menu).
      {"frm7SetBracketQ", nullptr, 0, "Main Menu", {{"Proceed to Judge Selection", "frm5DisplayQ"}}, quadsRound},
      {"frm5DisplayQ", nullptr, 0, "Main Menu", {{"Enter Results", "frm5BallotEntryQ"}}, quadsRound},
      {"frm5ChangeJudgeQ", nullptr, 0, nullptr, {{"OK ", "frm5DisplayQ"}}, quadsRound},
      {"frm5ChangeRoomsQ", nullptr, 0, nullptr, {{" OK", "frm5DisplayQ"}}, quadsRound},
      // The elimination judge pool stays open behind the menu; the panel
      // screens hand over to printouts not built yet (the main menu).
      {"frm8SpeedJudgeSelect", "menu7bb", 0, "Main Menu", {}},
      {"frm7SchedJudgesRest",
       nullptr,
       0,
       "Main Menu",
       {{"Print Schedule", "frmElimSchedPrint"},
        {"Print Labels or Full Ballots", "frm7ElimBallotLabels"},
        {"Print Room Move Notices", "frm7RoomMove"},
        {"Print Strike Cards", "frm8XSheets"}},
       elimQuarters},
      {"frm7SchedJudgesRestJP", nullptr, 0, "Main Menu", {{"Print Schedule", "frmElimSchedPrint"}}, elimQuarters},
      {"frm7SchedJudgesDoub", nullptr, 0, "Main Menu", {{"Print Room Move Notices", "frm7RoomMove"}}, elimDoubles},
      {"frm7SchedJudgesDoubJP", nullptr, 0, "Main Menu", {}, elimDoubles},
      {"frm7SchedJudgesTrip",
       nullptr,
       0,
       "Main Menu",
       {{"Mutual Pref Alternative", "frm7SchedJudgesTripMP"}, {"Examine/Change Rooms", "frm7TripRooms"}},
       elimTriples},
      {"frm7SchedJudgesTripMP", nullptr, 0, "Main Menu", {{"Examine/Change Rooms", "frm7TripRooms"}}, elimTriples},
      {"frm7TripRooms",
       nullptr,
       0,
       nullptr,
       {{"Return to the Judge Scheduling Screen", "frm7SchedJudgesTrip"}},
       elimTriples},
      // The elimination schedule, room-move notices and strike cards return
      // to the judge screen that opened them.
      {"frmElimSchedPrint",
       nullptr,
       0,
       nullptr,
       {{"Return to the Judge Scheduling Screen", "frm7SchedJudgesDoub"}},
       elimPrintoutOfDoubles},
      {"frm7RoomMove",
       nullptr,
       0,
       nullptr,
       {{"Return to the Judge Scheduling Screen", "frm7SchedJudgesDoub"}},
       elimPrintoutOfDoubles},
      {"frm8XSheets",
       nullptr,
       0,
       nullptr,
       {{"Return to the Judge Scheduling Screen", "frm7SchedJudgesRest"}},
       elimQuarters},
      {"frm7ElimBallotLabels",
       nullptr,
       0,
       nullptr,
       {{"Return to Main Menu", "frm7SchedJudgesRest"}},
       elimLabelsFromRest},
      // The elimination preference sheets.
      {"frm7EPrefEntry", "menuelimcs", 0, "Return to Main Menu", {}},
      {"frm7EPrefEntry16", "menuelimjp", 0, "Return to Main Menu", {{"HELP", "frmHelp"}}},
      {"frm6Sweepstakes", "menu6e", 0, "Cancel and Return to Main Menu", {}},
      {"frm6NDTReport", "menu6f1", 0, "Cancel and Return to Main Menu", {}},
      {"frm6CEDAReport", "menu6f2", 0, "Cancel and Return to Main Menu", {}},
      {"frm7IQTReport", "menuiqt", 0, "Return to Main Menu", {}},
      {"frm6PacketResults", "menu6a", 0, "Cancel and Return to Main Menu", {}, standingsFormat},
      // The entry uploads; the text-list screen stays open behind the menu.
      {"frm0UploadText",
       "menuUB",
       0,
       "Return to the Main Menu",
       {{"Grapevine -- Joy of Tournaments System", "frm0UploadTextGrape"}}},
      {"frm0UploadTextGrape", "menuGrape", 0, "Main Menu", {}},
      {"frm5BallotEntryQ", "menu5a", 0, "Main Menu", {}, quadsBallots},
      // The data exchange screens; no menu item opens the datalink screens.
      {"frm0Compare", "MenuCNDT", 0, "Return to Main Menu", {}},
      {"frm0NCFCA_TextUpload", "MenuHomeSchoolUpload", 0, "Return to the Main Menu", {}},
      {"frm0Corvane",
       nullptr,
       0,
       "Return to Main Menu",
       {{"Datalink has been created -- Proceed to Upload", "frm0CorvaneProceed"}}},
      {"frm0CorvaneProceed", nullptr, 0, nullptr, {}},
      {"frm0UploadUnivDataStruct", "menuQuornel", 0, "Return to the Main Menu", {}},
  };
  return r;
}

// The first row of the table that opens the screen; none when no row does.
const Row* firstRowOf(const std::string& screen) {
  for (const Row& r : rows())
    if (screen == r.screen) return &r;
  return nullptr;
}

struct LeaveTable : Desktop {
  // Opens the row's screen as the program does, with `setting` put on top of
  // what the row prepares and `content` beneath both; the screen, settled.
  KalvScreen* open(const Row& row, void (*setting)(Tournament&) = nullptr, void (*content)(Tournament&) = nullptr) {
    if (row.prepare || setting || content) {
      if (content) content(*tp);
      if (row.prepare) row.prepare(*tp);
      if (setting) setting(*tp);
      // The menu enables its items for the data as it now stands, as it
      // does each time it becomes active.
      menu()->refreshMenuItems();
    }
    if (row.item) {
      choose(row.item);
    } else {
      tp->CallerCode = static_cast<Int>(row.callerCode);
      screens->showGuarded(row.screen);
    }
    if (::testing::AssertionResult active = settled(row.screen); !active) {
      std::string shown;
      for (const auto& m : dialogs.messages) shown += " [" + m.text + "]";
      ADD_FAILURE() << "opening " << row.screen << ": " << active.message() << "; messages:" << shown;
      return nullptr;
    }
    // Measured only once the window manager has maximized it as it was
    // shown and its layouts are at rest.
    KalvScreen* s = activeScreen();
    if (::testing::AssertionResult shown = shownMaximized(s); !shown) {
      ADD_FAILURE() << "opening " << row.screen << ": " << shown.message();
      return nullptr;
    }
    // Its ways out are on the desktop.
    const QSize desktop = QGuiApplication::primaryScreen()->size();
    if (row.menuButton) EXPECT_TRUE(shownWhole(button(s, row.menuButton), desktop)) << row.screen;
    for (const auto& [caption, target] : row.handOvers)
      EXPECT_TRUE(shownWhole(button(s, caption), desktop)) << row.screen;
    EXPECT_TRUE(fitsDesktop(s, kSmallDesktop)) << row.screen;
    auto focus = openingFocus().find(row.screen);
    EXPECT_TRUE(focusAtOpening(s, focus == openingFocus().end() ? nullptr : focus->second, desktop)) << row.screen;
    EXPECT_TRUE(captionsRead(s)) << row.screen;
    EXPECT_TRUE(wrappedTextWhole(s)) << row.screen;
    return s;
  }
  // After leaving `left` the `expected` screen is active and settled, and
  // `left` is gone.
  void expectLeft(const QPointer<KalvScreen>& left, const std::string& expected, const std::string& how) {
    EXPECT_TRUE(settled(expected)) << how;
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(left.isNull()) << how << ": the screen stayed open";
    EXPECT_EQ(tp->ScreenOpen, 0) << how;
  }
  // Sized as maximized on the smallest desktop, the screen's page scrolls
  // down only.
  static void expectFitsSideways(KalvScreen* s, const std::string& how) {
    ASSERT_TRUE(sizeAsOn(s, kSmallDesktop)) << how;
    EXPECT_TRUE(noSidewaysScroll(s)) << how;
  }
  // Back to the main menu from wherever a hand-over landed.
  void backToMenu() {
    KalvScreen* s = activeScreen();
    if (s && s != menu()) s->close();
    ASSERT_TRUE(settled("frmMainMenu")) << activeName();
  }
};

// One case per row, each on a freshly formatted folder, so the desktop
// shards share the table out between them.
struct LeaveRow : LeaveTable, ::testing::WithParamInterface<std::size_t> {};

TEST_P(LeaveRow, LeftEveryWay) {
  const Row& row = rows()[GetParam()];
  ASSERT_TRUE(ScreenManager::isBuilt(row.screen)) << row.screen;
  const std::string name = row.screen;
  if (row.menuButton) {
    QPointer<KalvScreen> s = open(row);
    if (!s) return;
    click(s, row.menuButton);
    expectLeft(s, "frmMainMenu", name + " by its main-menu button");
  }
  {
    QPointer<KalvScreen> s = open(row);
    if (!s) return;
    expectFitsSideways(s, name);
    s->close();
    expectLeft(s, "frmMainMenu", name + " by the close box");
  }
  {
    QPointer<KalvScreen> s = open(row);
    if (!s) return;
    activate(menu());
    if (s->unloadsOnDeactivation()) {
      expectLeft(s, "frmMainMenu", name + " by activating the main menu");
    } else {
      // It stays open behind the menu until it is closed.
      EXPECT_TRUE(settled("frmMainMenu")) << name << ": " << activeName();
      EXPECT_FALSE(s.isNull()) << name;
      if (s) s->close();
      expectLeft(s, "frmMainMenu", name + " closed behind the main menu");
    }
  }
  for (const auto& [caption, target] : row.handOvers) {
    QPointer<KalvScreen> s = open(row);
    if (!s) return;
    click(s, caption);
    expectLeft(s, target, name + " by " + caption);
    backToMenu();
  }
}

// The case is named after its row: the screen and the row's place.
std::string LeaveRowName(const ::testing::TestParamInfo<std::size_t>& info) {
  return std::string(rows()[info.param].screen) + "_" + std::to_string(info.param);
}

INSTANTIATE_TEST_SUITE_P(EveryScreen, LeaveRow, ::testing::Range<std::size_t>(0, rows().size()), LeaveRowName);

// A format with three judges a debate, the most columns and boxes a screen
// shows.
template <char Letter>
void panelFormat(Tournament& t) {
  formatLetter<Letter>(t);
  judgesADebate<3>(t);
}
// Every division places its judges by one system (TOURN line 15).
template <char System>
void judgeSystem(Tournament& t) {
  t.TournLines[15].resize(std::max<std::size_t>(t.TournLines[15].size(), 4), ' ');
  t.TournLines[15].replace(0, 4, 4, System);
}

// The screens whose controls change with the format, the judge system or the
// judges of a debate, each under every setting that makes it show other
// controls than the state its row of the leave table opens it in (the rest
// show the same in every format and system).
struct Setting {
  const char* screen;  // opened as its first row of the leave table opens it
  const char* name;
  void (*apply)(Tournament&);  // put on top of what that row prepares
};

const std::vector<Setting>& settings() {
  static const std::vector<Setting> s = {
      {"frmSetup2", "asianParliamentary", panelFormat<'K'>},
      {"frmSetup4", "apda", panelFormat<'A'>},
      {"frm3TeamEntry", "apda", panelFormat<'A'>},
      {"frm3JudgeEntry", "apda", panelFormat<'A'>},
      {"frm5AutoJudge", "preferences", judgeSystem<'2'>},
      {"frm5ManualSchedule", "twoJudges", judgesADebate<2>},
      {"frm5ManualSchedule", "threeJudges", judgesADebate<3>},
      // The board of format "5" shows the NDT control panel.
      {"frm5Display3", "ndt", panelFormat<'5'>},
      {"frm4Change3", "asianParliamentary", panelFormat<'K'>},
      {"frm7Results", "parliamentary", panelFormat<'6'>},
      {"frm7SchedJudgesRest", "ratings", judgeSystem<'1'>},
      {"frm7SchedJudgesRest", "preferences", judgeSystem<'2'>},
      {"frm7SchedJudgesDoub", "ratings", judgeSystem<'1'>},
      {"frm7SchedJudgesDoub", "preferences", judgeSystem<'2'>},
      {"frm7SchedJudgesTrip", "ratings", judgeSystem<'1'>},
      {"frm7SchedJudgesTrip", "preferences", judgeSystem<'2'>},
      {"frm7SchedJudgesTripMP", "ratings", judgeSystem<'1'>},
      {"frm7SchedJudgesTripMP", "preferences", judgeSystem<'2'>},
      // Format "5" shows the room move notice; "K" leaves out all but the packets.
      {"frm6PacketResults", "ndt", panelFormat<'5'>},
      {"frm6PacketResults", "asianParliamentary", panelFormat<'K'>},
  };
  return s;
}

struct SettingRow : LeaveTable, ::testing::WithParamInterface<std::size_t> {};

TEST_P(SettingRow, FitsWithoutSidewaysScroll) {
  const Setting& setting = settings()[GetParam()];
  const Row* row = firstRowOf(setting.screen);
  ASSERT_NE(row, nullptr) << setting.screen;
  KalvScreen* s = open(*row, setting.apply);
  if (!s) return;
  expectFitsSideways(s, std::string(setting.screen) + " " + setting.name);
}

std::string SettingRowName(const ::testing::TestParamInfo<std::size_t>& info) {
  return std::string(settings()[info.param].screen) + "_" + settings()[info.param].name;
}

INSTANTIATE_TEST_SUITE_P(EveryFormat, SettingRow, ::testing::Range<std::size_t>(0, settings().size()), SettingRowName);

}  // namespace
}  // namespace kalv::test

namespace kalv::test {
namespace {

// ---- The screens with their content shown ----

// A tournament with something for every screen to show, in memory and in
// its files as the next start loads it: a tournament name, schools, teams,
// judges and rooms whose names fill their fields, rounds 1 and 2 of division
// 1 paired before panels of three judges in rooms (round 1 decided, half of
// round 2's ballots in, round 2 the current one), judge preferences and a
// bracket of elimination debates at every level.
constexpr int kSchools = 20, kTeams = 40, kJudges = 60, kRooms = 20;

// Judges `first` to `last`, each with a name that fills its field, of the
// schools in turn, in every prelim and elimination round of division 1, each
// committed to `committed` rounds.
void addJudges(Tournament& t, int first, int last, int committed = 0) {
  for (int n = first; n <= last; ++n) {
    JudgeRecord r;
    r.name = "Vanderhoeven-Castellano " + std::to_string(n);
    r.school = std::to_string(kMaxEntity + 1 + (n - 1) % kSchools);
    r.prelim.fill(true);
    r.elim.fill(true);
    r.divisions[0] = true;
    r.rating = static_cast<char>('1' + n % 3);
    r.column = n % 5 == 0 ? '2' : '1';
    r.committed = committed;
    const std::string rec = r.encode();
    openData(t, kJudgeFile).write(n, rec);
    ApplyJudgeRecord(t, n, rec);
  }
  t.MaxJudge = std::max<Int>(t.MaxJudge, static_cast<Int>(last));
}

void withContent(Tournament& t) {
  WriteTransaction save;
  const std::array<std::string, 5> lines{"", "WESTMINSTER INVITATIONAL TOURNAMENT OF W",
                                         "MONTGOMERY BLAIR HIGH SCHOOL, WASHINGTON",
                                         "WEDNESDAY-SATURDAY, NOVEMBER 29-DECEMBER", "Varsity Lincoln-Douglas "};
  for (int n = 1; n <= 4; ++n) {
    t.TournLines[n] = Field(lines[static_cast<std::size_t>(n)], 1, 40);
    openData(t, kTournFile).write(n, t.TournLines[n]);
  }
  // The fees of the judges and of each division, and the names of the nine
  // regions, each as wide as its field.
  t.TournLines[16] = Field("999999999999999", 1, 40);
  openData(t, kTournFile).write(16, t.TournLines[16]);
  for (int n = 1; n <= 9; ++n) {
    t.TournLines[20 + n] = Field("MID-ATLANTIC WESTER" + std::to_string(n), 1, 40);
    openData(t, kTournFile).write(20 + n, t.TournLines[20 + n]);
  }
  // How many judges a team of division 1 puts in each preference category,
  // for the prelims and the eliminations.
  std::string quotas;
  for (int k = 1; k <= 10; ++k) quotas += "  8";
  t.TournLines[QuotaLine(1)] = Field(quotas, 1, 40);
  openData(t, kTournFile).write(QuotaLine(1), t.TournLines[QuotaLine(1)]);
  // School n is record n of the school files and number 400 + n on a team or judge.
  for (int n = 1; n <= kSchools; ++n) {
    SchoolRecord r;
    r.name = "WOODROW WILSON MEMORIAL " + std::to_string(n);
    r.regionText = std::to_string(1 + n % 4);
    // Each fee as wide as its field, and their total.
    r.fees.fill(9999.99f);
    r.fees[7] = 69999.93f;
    openData(t, kSchoolFile).write(n, r.encode());
    openData(t, kCityFile).write(n, "WASHINGTON");
    t.SchoolName[n] = Field(r.name, 1, 24);
    t.SchoolRegion[n] = static_cast<Int>(1 + n % 4);
    t.SchoolCity[n] = "WASHINGTON";
  }
  t.MaxSchool = kSchools;
  for (int n = 1; n <= kTeams; ++n) {
    TeamRecord r;
    r.name = "MONTGOMERY BLAIR HIGH " + std::to_string(n);
    r.code = "MBHWW" + std::to_string(n);
    r.speaker1 = "Wolfgang Vanderhoeven-Ca";
    r.speaker2 = "Maximilian Worthingtonsm";
    r.rating = std::to_string(1 + n % 9);
    r.school = std::to_string(kMaxEntity + 1 + (n - 1) / 2);
    r.division = 1;
    const std::string rec = r.encode();
    openData(t, kTeamFile).write(n, rec);
    ApplyTeamRecord(t, n, rec);
  }
  t.MaxTeam = kTeams;
  addJudges(t, 1, kJudges);
  // Every team rates every judge, for the prelims and the eliminations.
  for (int team = 1; team <= kTeams; ++team) {
    for (int j = 1; j <= kJudges; ++j) {
      t.TeamJudgePref(team, j) = static_cast<Int>(1 + (team + j) % 9);
      t.TeamJudgeElimPref(team, j) = static_cast<Int>(1 + (team + j) % 9);
    }
    for (PrefKind k : {PrefKind::Prelim, PrefKind::Elim})
      openData(t, PrefFile(k)).write(team, EncodePrefRow(t, k, team, kJudges));
  }
  for (int n = 1; n <= kRooms; ++n) {
    RoomRecord r;
    r.name = "Fine Arts Lecture Hall " + std::to_string(n);
    r.prelim.fill(true);
    r.elim.fill(true);
    r.divisions[0] = true;
    const std::string rec = r.encode();
    openData(t, kRoomFile).write(n, rec);
    ApplyRoomRecord(t, n, rec);
  }
  t.MaxRoom = kRooms;
  for (int round = 1; round <= 2; ++round)
    for (int d = 0; d < kTeams / 2; ++d) {
      const int aff = round == 1 ? 2 * d + 1 : 2 * ((d + 1) % (kTeams / 2)) + 1, neg = 2 * d + 2;
      for (int side = 1; side <= 2; ++side) {
        const int team = side == 1 ? aff : neg;
        t.Opponent(team, round) = static_cast<Int>(side == 1 ? neg : aff);
        t.DebateSide(team, round) = static_cast<Int>(side);
        t.DebateRoom(team, round) = static_cast<Int>(d + 1);
        for (int s = 1; s <= kMaxSlot; ++s) {
          t.BallotJudge(team, round, s) = static_cast<Int>(1 + (3 * d + s - 1 + 3 * (round - 1)) % kJudges);
          if (round == 2 && d % 2 == 1) continue;
          t.BallotDecision(team, round, s) = static_cast<Int>(side);
          t.Speaker1Points(team, round, s) = 28.5f;
          t.Speaker2Points(team, round, s) = 27.5f;
          t.Speaker3Points(team, round, s) = 27.0f;
          t.ReplyPoints(team, round, s) = 14.5f;
          t.Speaker1Rank(team, round, s) = static_cast<Int>(side == 1 ? 1 : 4);
          t.Speaker2Rank(team, round, s) = static_cast<Int>(side == 1 ? 2 : 5);
          t.Speaker3Rank(team, round, s) = static_cast<Int>(side == 1 ? 3 : 6);
        }
      }
    }
  for (int team = 1; team <= kTeams; ++team) SaveTeamResults(t, team);
  // Every seat of every elimination debate holds a judge; the judges of the
  // triple and double octafinals have voted.
  for (int level = 1; level <= kMaxElimLevel; ++level)
    for (int debate = 1; debate <= (1 << (level - 1)); ++debate) {
      const int seats = ElimPlaceOf(level, debate).seats;
      t.ElimTeam(level, 1, debate, 1) = static_cast<Int>(debate);
      t.ElimTeam(level, 1, debate, 2) = static_cast<Int>(kTeams + 1 - debate);
      for (int seat = 1; seat <= seats; ++seat) {
        t.ElimJudge(level, 1, debate, seat) = static_cast<Int>(1 + ((debate - 1) * seats + seat - 1) % kJudges);
        if (level >= 5) t.ElimVote(level, 1, debate, seat) = static_cast<Int>(seat % 3 == 0 ? 2 : 1);
      }
      t.ElimRoom(level, 1, debate) = static_cast<Int>(1 + (debate - 1) % kRooms);
      SaveOneElimDebate(t, level, 1, debate);
    }
  save.commit();
  t.CurrentDivision = 1;
  t.CurrentRound = 2;
  t.ThroughRound = 1;
}

// Whether the control shows something: a box or a label with text, a list
// with lines, or a control shown at all.
bool showsSomething(QWidget* w) {
  if (!w || !w->isVisible()) return false;
  if (auto* e = qobject_cast<QLineEdit*>(w)) return !e->text().trimmed().isEmpty();
  if (auto* l = qobject_cast<QLabel*>(w)) return !l->text().trimmed().isEmpty();
  if (auto* l = qobject_cast<QListWidget*>(w)) return l->count() > 0;
  return true;
}
// Waits until the screen's control `shown` shows something.
::testing::AssertionResult waitShown(KalvScreen* s, const char* shown, const std::string& after) {
  return waitOnDesktop(
      std::string(shown) + " to show something after " + after,
      [&] { return showsSomething(s->findChild<QWidget*>(shown)); },
      [&] { return std::string(shown) + (s->findChild<QWidget*>(shown) ? " shows nothing" : " is missing"); });
}
// The operator finds a debate, a team, a judge or a record by typing `text`
// into the screen's search box and pressing Enter.
::testing::AssertionResult typeSearch(KalvScreen* s, const char* box, const char* text, const char* shown) {
  auto* search = s->findChild<QLineEdit*>(box);
  if (!search) return ::testing::AssertionFailure() << "no search box " << box;
  search->setFocus(Qt::MouseFocusReason);
  QTest::keyClicks(search, text);
  QTest::keyClick(search, Qt::Key_Return);
  return waitShown(s, shown, std::string("typing ") + text + " into " + box);
}
// The same with the screen's search button, the text put in the box.
::testing::AssertionResult clickSearch(KalvScreen* s, const char* box, const char* text, const char* caption,
                                       const char* shown) {
  auto* search = s->findChild<QLineEdit*>(box);
  if (!search) return ::testing::AssertionFailure() << "no search box " << box;
  search->setText(text);
  LeaveTable::click(s, caption);
  return waitShown(s, shown, std::string(text) + " in " + box + " and " + caption);
}
// The operator clicks a button or a check box that shows more.
::testing::AssertionResult clickShowing(KalvScreen* s, const char* control, const char* shown) {
  auto* b = s->findChild<QAbstractButton*>(control);
  if (!b) return ::testing::AssertionFailure() << "no control " << control;
  // Near its left edge: a check box takes the click on its box and caption only.
  QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(b->height() / 2, b->height() / 2));
  return waitShown(s, shown, std::string("a click on ") + control);
}

// The screen `target` has become the active one and shows something in
// `shown`; `s` becomes that screen.
::testing::AssertionResult landedShowing(KalvScreen*& s, const char* target, const char* shown,
                                         const std::string& after) {
  if (::testing::AssertionResult active = LeaveTable::settled(target); !active) return active;
  s = activeScreen();
  if (::testing::AssertionResult maximized = shownMaximized(s); !maximized) return maximized;
  return waitShown(s, shown, after);
}
// The operator clicks a button that hands over to the screen `target`.
::testing::AssertionResult handOverShowing(KalvScreen*& s, const char* caption, const char* target, const char* shown) {
  LeaveTable::click(s, caption);
  return landedShowing(s, target, shown, std::string(caption) + " on the screen before");
}
// The operator clicks the control `cell` (a judge of a debate row), which
// hands over to the screen `target`.
::testing::AssertionResult cellShowing(KalvScreen*& s, const char* cell, const char* target, const char* shown) {
  QWidget* w = s->findChild<QWidget*>(cell);
  if (!w) return ::testing::AssertionFailure() << "no control " << cell;
  QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(4, 4));
  return landedShowing(s, target, shown, std::string("a click on ") + cell);
}

// A step of the operator that brings a screen's content into view, waiting
// for it; none: the screen shows it as it opens. A step that hands over to
// another screen leaves that screen in `s`, to be measured in its place.
using ShowStep = ::testing::AssertionResult (*)(KalvScreen*&);

// A debate found by its judge: judge 4 sits on the first debate of round 2
// (team 3 against team 2) and on the second of round 1.
::testing::AssertionResult panelDebate(KalvScreen*& s) { return typeSearch(s, "txtSearch", "4", "txtTeamName(0)"); }
::testing::AssertionResult singleDebate(KalvScreen*& s) { return typeSearch(s, "txtSearch", "4", "txtTeamName_0"); }
// A quads debate found by its judge.
::testing::AssertionResult quadsDebate(KalvScreen*& s) { return typeSearch(s, "txtSearch", "4", "txtTeamName0"); }
// A record of an entry screen found by its number (a judge with the teams
// his school blocks).
::testing::AssertionResult schoolFound(KalvScreen*& s) { return typeSearch(s, "txtSearch", "401", "txtSchoolNum"); }
::testing::AssertionResult teamFound(KalvScreen*& s) { return typeSearch(s, "txtSearch", "5", "txtTeamNum"); }
::testing::AssertionResult judgeFound(KalvScreen*& s) { return typeSearch(s, "txtSearch", "4", "labBlock(0)"); }
::testing::AssertionResult roomFound(KalvScreen*& s) { return typeSearch(s, "txtSearch", "4", "txtRoomNum"); }
::testing::AssertionResult tabularSchool(KalvScreen*& s) { return typeSearch(s, "txtSearch", "401", "txtName(0)"); }
// A card: a team's, a judge's, a school's registration sheet.
::testing::AssertionResult teamCard(KalvScreen*& s) { return typeSearch(s, "txtSearch", "5", "txtTopName"); }
::testing::AssertionResult judgeCard(KalvScreen*& s) { return typeSearch(s, "txtSearch", "4", "labAff(0)"); }
::testing::AssertionResult registration(KalvScreen*& s) { return typeSearch(s, "txtSearch", "401", "labTeam(0)"); }
// A team's preference or selection sheet.
::testing::AssertionResult prefSheet(KalvScreen*& s) { return typeSearch(s, "txtSearch", "5", "txtJudge(0)"); }
// A judge's blocks, a team's blocks.
::testing::AssertionResult judgeBlocks(KalvScreen*& s) {
  return clickSearch(s, "txtSearchA", "4", "Judge Search", "labBlock(0)");
}
::testing::AssertionResult teamBlocks(KalvScreen*& s) {
  return clickSearch(s, "txtSearchA", "5", "Search for Team", "labBlock(0)");
}
// The manual schedule with a team found for the first side.
::testing::AssertionResult manualTeam(KalvScreen*& s) { return typeSearch(s, "txtSearch0", "5", "txtFound0"); }
// The change of a judge on a ballot, a judge found.
::testing::AssertionResult ballotJudgeFound(KalvScreen*& s) { return typeSearch(s, "txtSearch", "7", "txtFound"); }
// The opponents a four-contestant switch may take.
::testing::AssertionResult switchList(KalvScreen*& s) { return clickShowing(s, "cmdOtherSide", "labContestant0"); }
// The extra judges a display's "View Extra" lists in `view`, the first one
// picked: the debates it could take (`shown` the first of them), or on the
// preference view its options; that view is measured.
::testing::AssertionResult extraJudgePicked(KalvScreen*& s, const char* view, const char* shown) {
  const ::testing::AssertionResult listed = handOverShowing(s, "View Extra", view, "labExtra_0");
  if (!listed) return listed;
  QTest::mouseClick(s->findChild<QWidget*>("labExtra_0"), Qt::LeftButton, {}, QPoint(4, 4));
  return waitShown(s, shown, "a click on labExtra_0");
}
::testing::AssertionResult extraJudgeDebates(KalvScreen*& s) {
  return extraJudgePicked(s, "frm5ExtraView2", "labAff_0");
}
::testing::AssertionResult extraJudgeDebates9(KalvScreen*& s) {
  return extraJudgePicked(s, "frm5ExtraView9", "labAff_0");
}
::testing::AssertionResult extraJudgeOptions(KalvScreen*& s) {
  return extraJudgePicked(s, "frm5ExtraView", "labJud1_0");
}
// The same options as a list.
::testing::AssertionResult extraJudgeOptionList(KalvScreen*& s) {
  const ::testing::AssertionResult options = extraJudgeOptions(s);
  return options ? clickShowing(s, "chkAlternative", "lstAlternative") : options;
}
// A change screen lists its candidate judges as it opens.
::testing::AssertionResult candidatesListed(KalvScreen*& s) { return waitShown(s, "labCol1_0", "the debate set up"); }
// The first judge of the display's first debate clicked: the six-category
// change screen lists the judges who fit, those already judging apart.
::testing::AssertionResult judgeCellPicked(KalvScreen*& s) {
  return cellShowing(s, "labJud1_0", "frm5ChangeJudgePref", "labCol4_0");
}
// The same on the nine-point display.
::testing::AssertionResult judgeCellPicked9(KalvScreen*& s) {
  return cellShowing(s, "labJud1_0", "frm5ChangeJudge9", "labCol4_0");
}
// The pages of a power match show the pairs as they open.
::testing::AssertionResult pairsShown(KalvScreen*& s) { return waitShown(s, "labAff0", "the pairing"); }
// The quads console lists its debates from the middle positions out; the
// fixture's debates (positions 1-20 and 109-128) come a few pages down.
::testing::AssertionResult quadsPagedDown(KalvScreen*& s) {
  for (int page = 0; page < 6 && !showsSomething(s->findChild<QWidget*>("labAff_0")); ++page)
    LeaveTable::click(s, "Down Twelve");
  return waitShown(s, "labAff_0", "paging with Down Twelve");
}
// The standings as a list on the screen.
::testing::AssertionResult teamList(KalvScreen*& s) {
  return handOverShowing(s, "Display Simple List On-Screen", "frmResDisplay", "labName0");
}
::testing::AssertionResult speakerList(KalvScreen*& s) {
  return handOverShowing(s, "Display Speakers on Screen", "frmResDisplay", "labName0");
}
// Both division rows of the report, each with its division's name.
::testing::AssertionResult iqtDivisions(KalvScreen*& s) {
  const ::testing::AssertionResult cx = clickShowing(s, "chkCX", "Label5");
  return cx ? clickShowing(s, "chkLD", "Label6") : cx;
}

// The debate of team 3 against team 2 in round 2 picked on a display or a
// ballot screen, its first judge the one to change.
void debatePicked(Tournament& t) {
  t.CurrentRound = 2;
  t.SelectedAff = 3;
  t.SelectedNeg = 2;
  t.SelectedJudge1 = t.BallotJudge(3, 2, 1);
  t.SelectedJudge2 = t.BallotJudge(3, 2, 2);
  t.SelectedJudge3 = t.BallotJudge(3, 2, 3);
  t.CurrentRoom = t.DebateRoom(3, 2);
  t.ModeCode = 1;
}
// The teams rated the judges on the six-category sheets (1-5, 6 a strike)
// rather than on the nine-point scale.
void sixCategoryPrefs(Tournament& t) {
  WriteTransaction save;
  for (int team = 1; team <= kTeams; ++team) {
    for (int j = 1; j <= t.MaxJudge; ++j) t.TeamJudgePref(team, j) = static_cast<Int>(1 + (team + j) % 6);
    openData(t, PrefFile(PrefKind::Prelim)).write(team, EncodePrefRow(t, PrefKind::Prelim, team, t.MaxJudge));
  }
  save.commit();
}
// The same debate picked by a judge cell of the preference display, the
// teams' ratings on the six-category sheets: the change screen lists every
// judge who fits, whatever the two teams rated him.
void debatePickedSixCategories(Tournament& t) {
  sixCategoryPrefs(t);
  debatePicked(t);
  t.ScreenOption = 1;
}
// Team 5 is kept from meeting as many teams as its block screen lists, both
// ways.
void teamBlocked(Tournament& t) {
  WriteTransaction save;
  for (int o = 6; o < 6 + kTeamBlockRows; ++o) {
    t.TeamTeamBlock(5, o) = 1;
    t.TeamTeamBlock(o, 5) = 1;
  }
  for (int team = 5; team < 6 + kTeamBlockRows; ++team)
    openData(t, kTBlockFile).write(team, EncodePrefRow(t, PrefKind::TeamBlock, team, kTeams));
  save.commit();
}
// The judges of school 401 sit out every preliminary round but round 2 of
// the tournament's one division: the registration sheet names the rounds
// each has off.
void judgesOffRounds(Tournament& t) {
  t.TournLines[8].resize(std::max<std::size_t>(t.TournLines[8].size(), 4), ' ');
  t.TournLines[8][2] = '1';
  t.DivisionCount = 1;
  WriteTransaction save;
  for (int j = 1; j <= kJudges; j += kSchools) {
    JudgeRecord r = JudgeRecord::decode(openData(t, kJudgeFile).read(j));
    r.prelim.fill(false);
    r.prelim[1] = true;
    const std::string rec = r.encode();
    openData(t, kJudgeFile).write(j, rec);
    ApplyJudgeRecord(t, j, rec);
  }
  save.commit();
}
// The same on a single-judge ballot screen of a division of one-person
// teams, whose change screen offers the other flight.
void debatePickedOnePerson(Tournament& t) {
  debatePicked(t);
  t.DivisionSettings(1, 3) = 1;
  t.PrelimJudges = 1;
}
// Division 1 plays the quads in round 9 (in memory): seed positions 1-20
// hold teams 1-20 against teams 21-40 in positions 128-109, each debate with
// three judges and a room.
void quadsContent(Tournament& t) {
  t.TournLines[10] = Field(t.TournLines[10], 1, 40);
  t.TournLines[10][8] = 'Q';
  for (int p = 1; p <= kQuadsPositions; ++p) t.Opponent(p, kQuadsRound) = 0;
  for (int u = 1; u <= 20; ++u) {
    const int lower = QuadsOpposite(u);
    t.Opponent(u, kQuadsRound) = static_cast<Int>(u);
    t.Opponent(lower, kQuadsRound) = static_cast<Int>(20 + u);
    t.DebateRoom(u, kQuadsRound) = static_cast<Int>(u);
    for (int s = 1; s <= kMaxSlot; ++s) t.BallotJudge(u, kQuadsRound, s) = static_cast<Int>(3 * (u - 1) + s);
  }
  t.QuadsSeedA = 1;
  t.QuadsSeedB = kQuadsPositions;
  t.QuadsDivision = 1;
  t.CurrentDivision = 1;
}
void quadsBallotContent(Tournament& t) {
  quadsContent(t);
  t.CurrentRound = kQuadsRound;
}

// The dialog service the screens of the table answer through.
ScriptedDialogs& scripted(KalvScreen* s) { return dynamic_cast<ScriptedDialogs&>(s->dialogs()); }
// Waits until the screen's label or box `control` reads a text that starts
// with `start`.
::testing::AssertionResult waitText(KalvScreen* s, const char* control, const std::string& start,
                                    const std::string& after) {
  auto text = [s, control] {
    if (auto* l = s->findChild<QLabel*>(control)) return l->text().toStdString();
    if (auto* e = s->findChild<QLineEdit*>(control)) return e->text().toStdString();
    return std::string("(no such control)");
  };
  return waitOnDesktop(
      std::string(control) + " to read \"" + start + "...\" after " + after,
      [&] { return text().rfind(start, 0) == 0; }, [&] { return std::string(control) + " reads " + text(); });
}

// A Joy of Tournaments export naming every division it may (24), each name
// as long as the layout reads (30 characters), read by the upload screen:
// the division boxes show.
::testing::AssertionResult jotDivisions(KalvScreen*& s) {
  std::string bytes;
  for (int d = 1; d <= 24; ++d) bytes += "$$" + std::to_string(d) + "Junior Varsity Lincoln-Douglas\r\n";
  bytes += "#00101 The Alpha High School\r\n$1*000001;Ann Lee;Bo Ray; #00101\r\n";
  bytes += "%00201;Judge, One; #101;$1;*3;*N;+Eats late\r\n";
  const std::string path = s->t().dataPath("JOT_Debate.txt");
  putFile(path, bytes);
  scripted(s).files.push_back(path);
  return clickShowing(s, "cmdRead", "chkDiv23");
}
// The results compared with a second set in which no ballot is in: every
// decided ballot is a line of the report.
::testing::AssertionResult comparedSets(KalvScreen*& s) {
  putFile(s->t().dataPath("PResult1.DAT"), "");
  LeaveTable::click(s, "Compare PResult.Dat to PResult1.Dat");
  auto* list = s->findChild<QListWidget*>("lstReport");
  return waitOnDesktop(
      "the report of differences to fill", [&] { return list && list->count() > 1; },
      [&] { return "the report holds " + std::to_string(list ? list->count() : -1) + " lines"; });
}
// A registration site's exchange file uploaded whole: the status says so.
::testing::AssertionResult siteUploaded(KalvScreen*& s) {
  const std::string path = s->t().dataPath("TourneyData.xml");
  putFile(path, XmlSiteFile());
  s->findChild<QCheckBox*>("Check1")->setChecked(true);
  scripted(s).yesNo.push_back(true);
  scripted(s).files.push_back(path);
  LeaveTable::click(s, "Upload from Universal DataStructure format");
  return waitText(s, "lblStatus", "Upload COMPLETE", "the upload");
}
// The round paired by the scheduler of an APDA tournament: its preset pairs
// or its first bracket page.
::testing::AssertionResult apdaPaired(KalvScreen*& s) {
  LeaveTable::click(s, "Proceed With Round Scheduling");
  return waitShown(s, "labAff0", "Proceed With Round Scheduling");
}
// The third page of the judge pool (every judge past the 192nd) in the
// order of their numbers, whose captions are the longest.
::testing::AssertionResult poolThirdPage(KalvScreen*& s) {
  const ::testing::AssertionResult ordered = clickShowing(s, "optOrder_3", "labJud_0");
  return ordered ? clickShowing(s, "cmdThird", "labJud_200") : ordered;
}
// The preference sheet of a team, the frame for a single judge's upload open.
::testing::AssertionResult prefSheetAdvanced(KalvScreen*& s) {
  const ::testing::AssertionResult sheet = prefSheet(s);
  return sheet ? clickShowing(s, "Command4", "frmJOT_Transfer") : sheet;
}

// Round 3 of division 1 an APDA round of presets ("P") or a high-low power
// match ("L"), chosen on the scheduler.
template <char Letter>
void apdaRoundThree(Tournament& t) {
  t.TournLines[10] = Field(t.TournLines[10], 1, 40);
  t.TournLines[10][2] = Letter;
  t.CurrentRound = 3;
}
// The team standings of division 1 computed, as the team order screen
// computes them before it shows the list; the list from its top.
void standingsShown(Tournament& t) {
  t.CurrentDivision = 1;
  ComputeStandings(t);
  t.TopRow = 1;
}
// Division 1 of three-person teams, every third speaker named.
void threeSpeakerTeams(Tournament& t) {
  WriteTransaction save;
  t.TournLines[9] = Field(t.TournLines[9], 1, 40);
  t.TournLines[9][6] = '3';
  openData(t, kTournFile).write(9, t.TournLines[9]);
  for (int team = 1; team <= kTeams; ++team) {
    t.Speaker3Name[team] = Field("Bartholomew Fitzgeraldson", 1, 24);
    openData(t, kSpeaker3File).write(team, t.Speaker3Name[team]);
  }
  save.commit();
  standingsShown(t);
}
// Judges who sit in no debate of round 2 and still owe rounds, as many as
// the largest view of extra judges shows (68): what "View Extra" lists.
void extraJudges(Tournament& t) {
  WriteTransaction save;
  addJudges(t, kJudges + 1, kJudges + 68, 6);
  save.commit();
}
// The same with one judge a debate, whose display opens the other view.
void extraJudgesOneJudge(Tournament& t) {
  extraJudges(t);
  judgesADebate<1>(t);
}
// The quads with judges to spare.
void quadsJudgesToSpare(Tournament& t) {
  quadsContent(t);
  extraJudges(t);
}
// Panels of three, every judge committed to six rounds, judges to spare.
void panelsToSpare(Tournament& t) {
  extraJudges(t);
  WriteTransaction save;
  addJudges(t, 1, kJudges, 6);
  save.commit();
  judgesADebate<3>(t);
}
// The same on the preference display, the teams' ratings on the
// six-category sheets.
void preferencePanels(Tournament& t) {
  panelsToSpare(t);
  sixCategoryPrefs(t);
}
// The standings a power match pairs from, as the scheduler computes them
// before it hands over to the pages.
void powerMatchStandings(Tournament& t) {
  t.ThroughRound = static_cast<Int>(t.CurrentRound - 1);
  ComputeStandings(t);
}
// Every judge number taken (400 judges), so the third page of the judge
// pool holds more than two pages' worth.
void everyJudge(Tournament& t) {
  WriteTransaction save;
  addJudges(t, kJudges + 1, kMaxEntity);
  save.commit();
}

// A screen with its content, under a setting.
struct Content {
  const char* screen;  // opened as its first row of the leave table opens it, with the content above
  const char* name;
  void (*apply)(Tournament&);  // put on top of what that row prepares; none
  ShowStep show;
  bool confirms = false;     // the operator answers Yes to the question the screen asks as it opens
  bool scrollsDown = false;  // the content is long enough for the page to scroll down
};

// The screens whose content shows only after a step of the operator, each
// under the settings that change what it shows; every other screen of the
// leave table is measured as it opens on the tournament with content, and
// each screen of the format table under its setting with its first step here.
const std::vector<Content>& contentSteps() {
  static const std::vector<Content> c = {
      {"frm5BallotEntryA", "twoJudges", judgesADebate<2>, panelDebate},
      {"frm5BallotEntryA", "threeJudges", judgesADebate<3>, panelDebate},
      {"frm5BallotEntryAt", "threeJudges", judgesADebate<3>, panelDebate},
      {"frm5BallotEntryA3", "asianParliamentary", panelFormat<'K'>, panelDebate},
      {"frm5BallotEntryA3", "karlPopper", panelFormat<'P'>, panelDebate},
      {"frm5BallotEntryA3t", "asianParliamentary", panelFormat<'K'>, panelDebate},
      {"frm5BallotEntryA3t", "karlPopper", panelFormat<'P'>, panelDebate},
      {"frm5BallotEntryB", "debate", nullptr, singleDebate},
      {"frm5BallotEntryBt", "debate", nullptr, singleDebate},
      {"frm5BallotEntryQ", "debate", quadsBallotContent, quadsDebate},
      // The presets of round 1 replace its results when the operator agrees.
      {"frm5AutoPreset", "roundOne", nullptr, nullptr, true},
      {"frm5AutoPresetTamsford", "roundOne", nullptr, nullptr, true},
      {"frmHS5AutoPresetHS", "roundOne", nullptr, nullptr, true},
      {"frm5BallotChangeJudge", "judgeFound", debatePicked, ballotJudgeFound},
      {"frm5BallotChangeJudge", "otherFlight", debatePickedOnePerson, ballotJudgeFound},
      {"frm3SchoolEntry", "school", nullptr, schoolFound},
      {"frm3TeamEntry", "team", nullptr, teamFound},
      {"frm3JudgeEntry", "judge", nullptr, judgeFound},
      {"frm3RoomEntry", "room", nullptr, roomFound},
      {"frm3TabularEntry", "school", nullptr, tabularSchool},
      {"frm4Change", "team", nullptr, teamCard},
      // The card of a division with panels of three: every judge's line.
      {"frm4Change", "panels", judgesADebate<3>, teamCard},
      {"frm4Change3", "team", nullptr, teamCard},
      {"frm5JudgeCards", "judge", nullptr, judgeCard},
      {"frm4RegistrationShow", "school", judgesOffRounds, registration},
      {"frm3EnterPrefSheets", "team", nullptr, prefSheet},
      {"frm3EnterPref9", "team", nullptr, prefSheet},
      {"frm7EPrefEntry", "team", nullptr, prefSheet},
      {"frm7EPrefEntry16", "team", nullptr, prefSheet},
      {"frm3EnterJudgeBlocks", "judge", nullptr, judgeBlocks},
      {"frm3EnterTeamBlocks", "team", teamBlocked, teamBlocks},
      {"frm5ManualSchedule", "team", nullptr, manualTeam},
      {"frm5ChangeTeam", "switch", debatePicked, switchList},
      {"frm5ChangeJudgeRating", "debate", debatePicked, nullptr},
      {"frm5ChangeJudgePref", "debate", debatePickedSixCategories, candidatesListed},
      {"frm5ChangeJudge9", "debate", debatePicked, nullptr},
      {"frm5ChangeJudgeD", "debate", debatePicked, nullptr},
      {"frm5ChangeJudgeAPDA", "debate", debatePicked, nullptr},
      {"frm5ChangeRooms", "debate", debatePicked, nullptr},
      // Each display as it opens, then the view of its extra judges as its
      // "View Extra" hands over to it: the judges not in use listed, the
      // first one picked.
      {"frm5Display", "filled", nullptr, nullptr},
      {"frm5Display", "extraJudges", extraJudgesOneJudge, extraJudgeDebates},
      {"frm5Display1", "filled", nullptr, nullptr},
      {"frm5Display1", "panels", preferencePanels, nullptr},
      {"frm5Display1", "extraJudges", preferencePanels, extraJudgeOptions},
      // The preference display's judge cells open its change screen.
      {"frm5Display1", "changeJudge", preferencePanels, judgeCellPicked},
      {"frm5Display9", "filled", nullptr, nullptr},
      {"frm5Display9", "extraJudges", extraJudges, extraJudgeDebates9},
      {"frm5Display9", "changeJudge", panelsToSpare, judgeCellPicked9},
      {"frm5Display3", "filled", nullptr, nullptr},
      {"frm5Display3", "extraJudges", extraJudges, extraJudgeOptions},
      {"frm5Display3", "extraList", extraJudges, extraJudgeOptionList},
      // The pages of a power match, paired.
      {"Frm5DoHighHigh", "paired", powerMatchStandings, pairsShown},
      {"FrmHS5DoHighHighHS", "paired", powerMatchStandings, pairsShown},
      {"frm7IQTReport", "divisions", nullptr, iqtDivisions},
      // The upload screens once a file is read.
      {"frm0UploadTextGrape", "divisions", nullptr, jotDivisions},
      {"frm0Compare", "report", nullptr, comparedSets},
      {"frm0UploadUnivDataStruct", "uploaded", nullptr, siteUploaded},
      // The APDA scheduler while it pairs: presets, or a power match's brackets.
      {"frm5AutoSchedAPDA", "presets", apdaRoundThree<'P'>, apdaPaired},
      {"frm5AutoSchedAPDA", "brackets", apdaRoundThree<'L'>, apdaPaired},
      // The widest screens with lists long enough to scroll down.
      {"frm8SpeedJudgeSelect", "longList", everyJudge, poolThirdPage, false, true},
      {"frm3EnterPrefSheets", "longList", nullptr, prefSheetAdvanced, false, true},
      // The standings screens, and the list each hands over to.
      {"frm6TeamOrder", "filled", nullptr, nullptr},
      {"frm6TeamOrder", "list", nullptr, teamList},
      {"frm6SpeakerOrder", "filled", nullptr, nullptr},
      {"frm6SpeakerOrder", "list", nullptr, speakerList},
      {"frmResDisplay", "teams", standingsShown, nullptr},
      {"frmResDisplay", "threeSpeakers", threeSpeakerTeams, nullptr},
      {"frm7SetBracketQ", "quads", quadsContent, nullptr},
      {"frm5DisplayQ", "quads", quadsContent, quadsPagedDown},
      {"frm5ChangeJudgeQ", "quads", quadsJudgesToSpare, nullptr},
      {"frm5ChangeRoomsQ", "quads", quadsContent, nullptr},
  };
  return c;
}

// The control that shows a screen's content as it opens, for the screens
// that need no step of the operator to show it.
const char* shownAsOpened(const std::string& screen) {
  static const std::map<std::string, const char*> shown = {
      {"frm2PrintJudgeCards", "txtRange1"},
      {"frm2PrintTeamCards", "txtRange1"},
      {"frm3EnterRatings", "labRating(0)"},
      {"frm3SpeedJudgePrelim", "labJud(0)"},
      {"frm5AutoPreset", "labOutcome0"},
      {"frm5AutoPresetTamsford", "labOutcome0"},
      {"frmHS5AutoPresetHS", "labOutcome0"},
      {"frm5ChangeJudgeRating", "labCol1_0"},
      {"frm5ChangeJudge9", "labCol1_0"},
      {"frm5ChangeJudgeD", "labCol1_0"},
      {"frm5ChangeJudgeAPDA", "labCol1_0"},
      {"frm5ChangeJudgeQ", "labCol1"},
      {"frm5ChangeRooms", "labAccess2"},
      {"frm5ChangeRoomsQ", "labAccess2"},
      {"frm5Check", "labTeam4_1"},
      {"frm5Display", "labAff_0"},
      {"frm5Display1", "labAff_0"},
      {"frm5Display2", "labAff_0"},
      {"frm5Display3", "labAff_0"},
      {"frm5Display9", "labAff_0"},
      {"frm5District1", "lstPairing"},
      {"frm5PrintLabels", "txtRange1"},
      {"frm5UILPair", "frmExisting"},
      {"frm6CEDAReport", "txtDiv1"},
      {"frm6NDTReport", "txtDiv1"},
      {"frm6OnScreen", "labTeam0"},
      {"frm6RatingsOptimum", "labCell1"},
      {"frm6SpeakerOrder", "txtLimit"},
      {"frm6TeamOrder", "txtLimitPrint"},
      {"frm7Bracket", "txtName0"},
      {"frm7ElimBallotLabels", "txtRange1"},
      {"frm7Results", "labJud1"},
      {"frm7SchedJudgesDoub", "labAff_0"},
      {"frm7SchedJudgesDoubJP", "labAff_0"},
      {"frm7SchedJudgesRest", "labAff_0"},
      {"frm7SchedJudgesRestJP", "labAff_0"},
      {"frm7SchedJudgesTrip", "labAff_0"},
      {"frm7SchedJudgesTripMP", "labAff_0"},
      {"frm7TripRooms", "labAff_0"},
      {"frm7SetBracketQ", "txtName0"},
      {"frmResDisplay", "labName0"},
      {"frmHelp", "labDescribe"},
      {"frmHelp1", "Label1_0"},
      {"frmSetup1", "txtTName_0"},
      {"frmSetup2", "txtDiv1"},
      {"frmSetup3", "txtDiv1"},
      {"frmSetup5", "txtTeam_0"},
      {"frmSetup6", "txtDivName_0"},
      {"frmSetup7", "txtDiv1"},
      {"frmSetup8", "txtRegion_0"},
      {"frmSetup9", "txtDiv1"},
      {"frmSetup10", "txtFee_0"},
      {"frmSetup11", "txtDiv1"},
  };
  const auto it = shown.find(screen);
  return it == shown.end() ? nullptr : it->second;
}
// The screens that show no record of the tournament: their options,
// instructions and warnings only, the data typed by the operator; and the
// views of extra judges, which list them only when a display hands over
// (measured so above).
bool showsNoRecords(const std::string& screen) {
  static const std::vector<std::string> none = {
      "frm0Backup",        "frm0Corvane",       "frm0CorvaneProceed",  "frm0FormatSpecial",  "frm0NCFCA_TextUpload",
      "frm0Restore",       "frm0UploadText",    "frm1EraseData",       "frm1EraseRatings",   "frm1FormatNewFiles",
      "frm1ReadDUV",       "frm1SaveDUV",       "frm2NotesPrint",      "frm2PrintConForm",   "frm2PrintJPrior",
      "frm2PrintJudges",   "frm2PrintRmMove",   "frm2PrintRooms",      "frm2PrintSchools",   "frm2PrintSelSheet",
      "frm2PrintTeams",    "frm2RegSheets",     "frm5AutoJudge",       "frm5AutoSchedule",   "frm5PrintBallots",
      "frm5PrintPresets",  "frm5PrintTabSched", "frm5PrintTournSched", "frm5RoomAssignment", "frm6JudgeReport",
      "frm6PacketResults", "frm6Sweepstakes",   "frm6Teams4InOrder",   "frm7ChooseElim",     "frm7ElimResults",
      "frm7PrintBracket",  "frm7RoomMove",      "frm8XSheets",         "frmElimSchedPrint",  "frmHS5AutoScheduleHS",
      "frmSetup4",         "frmSetup12",        "frm5ExtraView",       "frm5ExtraView2",     "frm5ExtraView9",
  };
  return std::find(none.begin(), none.end(), screen) != none.end();
}

// The whole table: every screen with its content, under each setting.
const std::vector<Content>& contents() {
  static const std::vector<Content> all = [] {
    std::vector<Content> v;
    auto stepsOf = [](const std::string& screen) {
      std::vector<Content> found;
      for (const Content& c : contentSteps())
        if (screen == c.screen) found.push_back(c);
      return found;
    };
    std::vector<std::string> seen;
    for (const Row& r : rows()) {
      if (std::find(seen.begin(), seen.end(), r.screen) != seen.end()) continue;
      seen.emplace_back(r.screen);
      const std::vector<Content> steps = stepsOf(r.screen);
      if (steps.empty()) v.push_back({r.screen, "filled", nullptr, nullptr});
      v.insert(v.end(), steps.begin(), steps.end());
    }
    for (const Setting& s : settings()) {
      const std::vector<Content> steps = stepsOf(s.screen);
      v.push_back({s.screen, s.name, s.apply, steps.empty() ? nullptr : steps.front().show,
                   !steps.empty() && steps.front().confirms});
    }
    return v;
  }();
  return all;
}

struct ContentRow : LeaveTable, ::testing::WithParamInterface<std::size_t> {};

TEST_P(ContentRow, FitsWithoutSidewaysScroll) {
  const Content& c = contents()[GetParam()];
  const Row* row = firstRowOf(c.screen);
  ASSERT_NE(row, nullptr) << c.screen;
  if (c.confirms) dialogs.yesNo.push_back(true);
  KalvScreen* s = open(*row, c.apply, withContent);
  if (!s) return;
  const std::string how = std::string(c.screen) + " " + c.name;
  // The screen shows its content: the step waits for it, else the control
  // that shows it as the screen opens does.
  if (!c.show && !showsNoRecords(c.screen)) {
    const char* shown = shownAsOpened(c.screen);
    ASSERT_NE(shown, nullptr) << how << ": no control named that shows its content";
    ASSERT_TRUE(waitShown(s, shown, "opening the screen")) << how;
  }
  if (c.show) {
    ASSERT_TRUE(c.show(s)) << how;
    ASSERT_TRUE(layoutSettled(s)) << how;
    EXPECT_TRUE(fitsDesktop(s, kSmallDesktop)) << how << " with its content";
  }
  expectFitsSideways(s, how + " with its content");
  // Not measured at a size it never got.
  if (HasFatalFailure()) return;
  if (c.scrollsDown) {
    auto* area = s->findChild<QScrollArea*>("scrPage");
    EXPECT_TRUE(area && area->verticalScrollBar()->isVisible()) << how << ": the page does not scroll down";
  }
  EXPECT_TRUE(singleLineTextWhole(s)) << how << " with its content";
}

std::string ContentRowName(const ::testing::TestParamInfo<std::size_t>& info) {
  return std::string(contents()[info.param].screen) + "_" + contents()[info.param].name;
}

INSTANTIATE_TEST_SUITE_P(WithContent, ContentRow, ::testing::Range<std::size_t>(0, contents().size()), ContentRowName);

}  // namespace
}  // namespace kalv::test
