/*
 * Turns a choice in the main menu into the name of the screen to open and sets the shared
 * Tournament fields that go with it. MainMenuEntries supplies the layout and the control names;
 * ApplyMenuChoice takes such a name, writes the settings due at once, asks ScreenForMenuItem for
 * the screen and then, for a guarded item, consults t.ScreenOpen. That flag lets one guarded
 * screen through at a time. The order of steps matters, because the lookup reads the tournament
 * format, the current division and round, and the judges per debate as they stand at that moment.
 */
#include "data/MenuDispatch.h"

#include <map>

#include "data/Codec.h"
#include "data/Settings.h"
#include "data/Sorts.h"

namespace kalv {

namespace {
using K = MenuKind;

// The judge-assignment character of the current division (line 15).
char judgeSystemChar(const Tournament& t) { return Col(t.TournLines[15], t.CurrentDivision); }
bool tenthsOn(const Tournament& t) { return ValInt(Field(t.TournLines[8], 1, 1)) == 1; }

// Items that open one fixed screen.
const std::map<std::string, std::string>& fixedScreens() {
  // Built on the first call and kept for the life of the program, so the returned reference stays
  // valid. Items whose screen depends on the tournament are left out and handled in
  // ScreenForMenuItem before this table is searched; an entry added here for one of those would
  // have no effect.
  static const std::map<std::string, std::string> m = {
      {"menu1a", "frm1FormatNewFiles"},
      {"menu1b", "frmSetup1"},
      {"menu1c", "frmSetup2"},
      {"menu1d", "frmSetup3"},
      {"menu1e", "frmSetup4"},
      {"menu1f", "frmSetup5"},
      {"menu1h", "frmSetup6"},
      {"menu1i", "frmSetup7"},
      {"menu1j", "frmSetup8"},
      {"menu1k", "frmSetup9"},
      {"menu1l", "frmSetup10"},
      {"menu1m", "frmSetup11"},
      {"menu1n", "frmSetup12"},
      {"menu1o", "frm1EraseData"},
      {"menu1p", "frm1EraseRatings"},
      {"menuReadDUV", "frm1ReadDUV"},
      {"menuSaveKALV", "frm1SaveDUV"},
      {"menu0Back1", "frm0Backup"},
      {"menu0Back2", "frm0Restore"},
      {"menuUB", "frm0UploadText"},
      {"menuGrape", "frm0UploadTextGrape"},
      {"menuQuornel", "frm0UploadUnivDataStruct"},
      {"MenuHomeSchoolUpload", "frm0NCFCA_TextUpload"},
      {"menuTab", "frm3TabularEntry"},
      {"menu3a", "frm3SchoolEntry"},
      {"menu3b", "frm3TeamEntry"},
      {"menu3c", "frm3JudgeEntry"},
      {"menu3d", "frm3RoomEntry"},
      {"menu3e1", "frm3EnterJudgeBlocks"},
      {"menu3e2", "frm3EnterTeamBlocks"},
      {"menuejr", "frm3EnterRatings"},
      {"menu456", "frm3EnterRatings"},
      {"menuetr", "frm3EnterRatings"},
      {"menuSPJPR", "frm3SpeedJudgePrelim"},
      {"menu2a1", "frm2PrintSchools"},
      {"menu2a2", "frm2RegSheets"},
      {"menu2b1", "frm2PrintTeams"},
      {"menu2b2", "frm2PrintTeamCards"},
      {"menu2c1", "frm2PrintJudges"},
      {"menu2c2", "frm2PrintJudgeCards"},
      {"menu2c3", "frm2PrintSelSheet"},
      {"menu2c4", "frm2PrintConForm"},
      {"menu2c5", "frm2PrintJPrior"},
      {"menu2d1", "frm2PrintRooms"},
      {"menu2d2", "frm2PrintRmMove"},
      {"meupn", "frm2NotesPrint"},
      {"menujc", "frm5JudgeCards"},
      {"menuvrs", "frm4RegistrationShow"},
      {"menu5b", "frm5AutoJudge"},
      {"menu5Rooms", "frm5RoomAssignment"},
      {"menu5e", "frm5ManualSchedule"},
      {"menu5h", "frm6OnScreen"},
      {"menu5i", "frm5PrintLabels"},
      {"menuPAB", "frm5PrintBallots"},
      {"menu5k", "frm5Check"},
      {"menu5j", "frm5PrintPresets"},
      {"menu5l1", "frm5PrintTabSched"},
      {"menu5l2", "frm5PrintTournSched"},
      {"menu6a", "frm6PacketResults"},
      {"menu6c", "frm6SpeakerOrder"},
      {"menu6e", "frm6Sweepstakes"},
      {"menu6d", "frm6JudgeReport"},
      {"menu6f1", "frm6NDTReport"},
      {"menu6f2", "frm6CEDAReport"},
      {"menuiqt", "frm7IQTReport"},
      {"MenuCNDT", "frm0Compare"},
      {"menu7a", "frm7Bracket"},
      {"menuelimcs", "frm7EPrefEntry"},
      {"menuelimjp", "frm7EPrefEntry16"},
      {"menu7bb", "frm8SpeedJudgeSelect"},
      {"menu7c", "frm7ChooseElim"},
      {"menu7d", "frm7Results"},
      {"menu7g", "frm7PrintBracket"},
      {"menu7h", "frm7ElimResults"},
  };
  return m;
}

// Names the ballot entry screen by format first, then quads round, then judges per debate. An
// empty name means that no screen fits, which ApplyMenuChoice turns into a message instead of
// opening anything.
std::string ballotScreen(const Tournament& t) {
  char format = TournamentFormat(t);
  bool tenths = tenthsOn(t);
  // These two formats are settled before the judge count is looked at, so they get a screen even
  // when PrelimJudges is 0.
  if (format == 'P' || format == 'K') return tenths ? "frm5BallotEntryA3t" : "frm5BallotEntryA3";
  if (format != 'A') {
    // Tested ahead of PrelimJudges so that round 9 opens the quads screen whatever the prelim
    // panels are. Both conditions are needed: with the 'Q' set, round 8 still goes on to the judge
    // count below.
    if (Col(t.TournLines[10], 9) == 'Q' && t.CurrentRound == 9) return "frm5BallotEntryQ";
    if (t.PrelimJudges == 1) return tenths ? "frm5BallotEntryBt" : "frm5BallotEntryB";
    // Must stay inside the branch that leaves out format 'A': that format opens its screen below
    // with no judge count set.
    if (t.PrelimJudges < 1) return "";
  }
  // Reached by format 'A' with any judge count, and by the remaining formats with two or more
  // judges. For example, format '3' with PrelimJudges 2 and tenths on gives frm5BallotEntryAt.
  return tenths ? "frm5BallotEntryAt" : "frm5BallotEntryA";
}

// The format outranks the judge-assignment character: with format '3' and character '2' the result
// is frm5Display2, not frm5Display1. Unlike ballotScreen it has a default, so the name is never
// empty.
std::string displayScreen(const Tournament& t) {
  char format = TournamentFormat(t);
  if (format == 'K' || format == '5' || format == 'N') return "frm5Display3";
  if (format == '3') return "frm5Display2";
  // Depends on CurrentDivision, which has to name a division by now; ApplyMenuChoice replaces a 0
  // with 1 before it asks for this screen.
  char system = judgeSystemChar(t);
  if (system == '2') return "frm5Display1";
  if (system == '3') return "frm5Display9";
  return "frm5Display";
}
}  // namespace

// The menu in display order. The number is the depth: an entry belongs to the nearest entry above
// it with a smaller number, so moving a line can move it to another submenu. The third value is
// the key that the dispatch functions compare letter for letter, including its capitals, so
// renaming one here means renaming it there. Each new Item also needs a screen in fixedScreens or
// a case in ScreenForMenuItem.
const std::vector<MenuEntry>& MainMenuEntries() {
  static const std::vector<MenuEntry> entries = {
      {K::Menu, 0, "menu0", " Quit"},
      {K::Item, 1, "menu0a", "Quit"},
      {K::Menu, 0, "menu1", "Format"},
      {K::Item, 1, "menu1a", "Format Files for a New Tournament"},
      {K::Separator, 1, "menblank1", "-"},
      {K::Submenu, 1, "menu1z", "Tournament Setup Options"},
      {K::Item, 2, "menu1b", "1. Tournament Name"},
      {K::Item, 2, "menu1c", "2. Division Information"},
      {K::Item, 2, "menu1d", "3. Matching System for Each Division"},
      {K::Item, 2, "menu1e", "4. Set System for Evening Brackets in High-Low Power Matches"},
      {K::Item, 2, "menu1f", "5. Tie-Breaking Procedure for Teams & Speakers"},
      {K::Item, 2, "menu1h", "6. Break to Which Elimination Round?"},
      {K::Item, 2, "menu1i", "7. Elimination Round Simultaneity"},
      {K::Item, 2, "menu1j", "8. Name Geographic Regions"},
      {K::Item, 2, "menu1k", "9. Judge Assignment Options"},
      {K::Item, 2, "menu1l", "10. Financial Information"},
      {K::Item, 2, "menu1m", "11. Set Values for Sweepstakes Awards"},
      {K::Item, 2, "menu1n", "12. Side Determination System for Elims"},
      {K::Separator, 1, "menBlank2", "-"},
      {K::Submenu, 1, "menu1x", "Erase Data"},
      {K::Item, 2, "menu1o", "Erase Data for One Round"},
      {K::Item, 2, "menu1p", "Erase Sensitive Ratings in Data Files"},
      {K::Separator, 1, "menblank10", "-"},
      {K::Submenu, 1, "menuDataConv", "Kestmoore UDL"},
      {K::Item, 2, "menuReadDUV", "DeActivate All Entrants"},
      {K::Item, 2, "menuSaveKALV", "Erase All DeActivated Entrants"},
      {K::Separator, 1, "menu0Back0", "-"},
      {K::Submenu, 1, "menu0Back", "Data Backup and Restore"},
      {K::Item, 2, "menu0Back1", "Store Backup Files"},
      {K::Item, 2, "menu0Back2", "Retrieve Backup Files"},
      {K::Separator, 1, "MenuBlankMDB", "-"},
      {K::Item, 1, "menuUB", "Upload Beginning Data from Text Files"},
      {K::Item, 1, "menuGrape", "Joy of Tournaments Upload System"},
      {K::Item, 1, "menuQuornel", "Universal Data Structure Import System"},
      {K::Item, 1, "MenuHomeSchoolUpload", "NCFCA Text Upload System"},
      {K::Menu, 0, "menu3", "Entry"},
      {K::Item, 1, "menuTab", "Tabular Entry of Schools Contestants Judges"},
      {K::Item, 1, "menu3a", "Enter Schools"},
      {K::Item, 1, "menu3b", "Enter Contestants"},
      {K::Item, 1, "menu3c", "Enter Judges"},
      {K::Item, 1, "menu3d", "Enter Rooms"},
      {K::Separator, 1, "menBlank5", "-"},
      {K::Submenu, 1, "menu3e", "Enter Blocks"},
      {K::Item, 2, "menu3e1", "Enter Judge Blocks"},
      {K::Item, 2, "menu3e2", "Enter Contestant Blocks"},
      {K::Item, 1, "menu3f", "Enter Judge Preference Sheets"},
      {K::Item, 1, "menuejr", "Enter Judge Ratings"},
      {K::Item, 1, "menu456", "Change Judge Columns"},
      {K::Item, 1, "menuetr", "Enter Team Ratings"},
      {K::Item, 1, "menuSPJPR", "Select a Pool of Judges for a Prelim Round"},
      {K::Menu, 0, "menu2", "Forms"},
      {K::Submenu, 1, "menu2a", "Print Schools"},
      {K::Item, 2, "menu2a1", "Print School List"},
      {K::Item, 2, "menu2a2", "Print Registration Sheets"},
      {K::Submenu, 1, "menu2b", "Print Contestants"},
      {K::Item, 2, "menu2b1", "Print Contestant List"},
      {K::Item, 2, "menu2b2", "Print Team Cards"},
      {K::Submenu, 1, "menu2c", "Print Judges"},
      {K::Item, 2, "menu2c1", "Print Judge List"},
      {K::Item, 2, "menu2c2", "Print Judge Cards"},
      {K::Item, 2, "menu2c3", "Print Judge Selection Sheets"},
      {K::Item, 2, "menu2c4", "Print Judge Conflict Forms"},
      {K::Item, 2, "menu2c5", "Print Judge Priority for Use"},
      {K::Submenu, 1, "menu2d", "Print Rooms"},
      {K::Item, 2, "menu2d1", "Print Room List"},
      {K::Item, 2, "menu2d2", "Print Room Move List (Prelim Rounds)"},
      {K::Item, 1, "meupn", "Print Notes"},
      {K::Menu, 0, "menu4", "Cards"},
      {K::Item, 1, "menu4a", "Change Contestant Cards"},
      {K::Item, 1, "menujc", "View Judge Cards"},
      {K::Item, 1, "menuvrs", "View Registration Sheet"},
      {K::Menu, 0, "menu5", "Operate"},
      {K::Item, 1, "menu5a", "Enter Ballots"},
      {K::Separator, 1, "menBlank6", "-"},
      {K::Submenu, 1, "menu5x", "Schedule Options"},
      {K::Item, 2, "menu5d", "Schedule Round Automatically"},
      {K::Item, 2, "menu5b", "Schedule Judges Automatically"},
      {K::Item, 2, "menu5Rooms", "Schedule Rooms Automatically"},
      {K::Item, 2, "menu5e", "Schedule Round Manually"},
      {K::Item, 2, "menu5h", "Power Match On Screen"},
      {K::Separator, 1, "menBlank7", "-"},
      {K::Item, 1, "menu5f", "Display Schedule"},
      {K::Separator, 1, "menBlank8", "-"},
      {K::Item, 1, "menu5i", "Print Ballot Labels"},
      {K::Item, 1, "menuPAB", "Print a Ballot For Each Judge"},
      {K::Item, 1, "menu5k", "Check Round"},
      {K::Submenu, 1, "menu5l", "Print Schedules"},
      {K::Item, 2, "menu5j", "Print All Preset Rounds (Checking Purposes Only)"},
      {K::Item, 2, "menu5l1", "Print Tab Room Schedule"},
      {K::Item, 2, "menu5l2", "Print Tournament Schedule"},
      {K::Menu, 0, "menu6", "Results"},
      {K::Submenu, 1, "menu6z", "Main Results Printouts"},
      {K::Item, 2, "menu6a", "Print Packet Results"},
      {K::Item, 2, "menu6b", "Print Teams/Contestants in Order"},
      {K::Item, 2, "menu6c", "Print Speakers in Order"},
      {K::Item, 2, "menu6e", "Print Sweepstakes Results"},
      {K::Item, 1, "menu6d", "Print Judge or Side Distribution Report"},
      {K::Submenu, 1, "menuf", "Ranking Reports"},
      {K::Item, 2, "menu6f1", "Print NDT Ranking Results"},
      {K::Item, 2, "menu6f2", "Print CEDA Sweepstakes Report"},
      {K::Item, 2, "menuiqt", "Print Report for the TFA IQT Coordinator"},
      {K::Item, 2, "MenuCNDT", "Compare NDT Result Sets"},
      {K::Menu, 0, "menu7", "Elim"},
      {K::Item, 1, "menu7a", "Set/Change Elim Round Bracket"},
      {K::Submenu, 1, "menu7b", "Enter Elim Judge Rating Sheets"},
      {K::Item, 2, "menuelimcs", "Enter Circle/Strike Sheets"},
      {K::Item, 2, "menuelimjp", "Enter Judge Pref 1-6 Sheets For Elims"},
      {K::Item, 1, "menu7bb", "Select Pool of Judges for an Elim Time Block"},
      {K::Item, 1, "menu7c", "Schedule Elim Judges"},
      {K::Item, 1, "menu7d", "Enter Elim Results"},
      {K::Submenu, 1, "menu7z", "Elim Printouts"},
      {K::Item, 2, "menu7g", "Print Elim Bracket"},
      {K::Item, 2, "menu7h", "Print Elim Results"},
  };
  return entries;
}

// Only looks up and changes nothing in the tournament, so the answer holds just for the current
// settings. The result is empty for Quit, for ballot entry while no screen fits, and for a name
// that is not known, such as that of a separator or submenu.
std::string ScreenForMenuItem(const Tournament& t, const std::string& control) {
  char format = TournamentFormat(t);
  if (control == "menu0a") return "";
  // Only character '3' leads to the separate preference screen; any other value, a blank included,
  // opens frm3EnterPrefSheets.
  if (control == "menu3f") return judgeSystemChar(t) == '3' ? "frm3EnterPref9" : "frm3EnterPrefSheets";
  if (control == "menu4a") return format == 'P' || format == 'K' ? "frm4Change3" : "frm4Change";
  if (control == "menu5d")
    return format == 'A' ? "frm5AutoSchedAPDA" : format == 'H' ? "frmHS5AutoScheduleHS" : "frm5AutoSchedule";
  if (control == "menu6b") return format == '8' ? "frm6Teams4InOrder" : "frm6TeamOrder";
  if (control == "menu5a") return ballotScreen(t);
  if (control == "menu5f") return displayScreen(t);
  // The search is exact, so "menuCNDT" would not find "MenuCNDT" and would come back empty.
  auto it = fixedScreens().find(control);
  return it == fixedScreens().end() ? "" : it->second;
}

// Quit, backup and restore neither test nor set ScreenOpen: they go through while another screen
// is marked open, and leave that mark as it was. Any other name counts as guarded, so a new menu
// item is guarded unless it is added here.
bool MenuItemGuarded(const std::string& control) {
  return control != "menu0a" && control != "menu0Back1" && control != "menu0Back2";
}

// Returns the screen to open, or nullopt when the choice was refused and the user has been told
// why. An empty string is a different answer from nullopt: it comes back only for Quit, which has
// no screen.
std::optional<std::string> ApplyMenuChoice(Tournament& t, DialogService& dialogs, const std::string& control) {
  // There is no return here: if QuitProgram comes back, control runs on to the unguarded return
  // below with an empty screen name.
  if (control == "menu0a") QuitProgram(t, dialogs);
  // Settings made before the guard, whatever it decides.
  if (control == "menu3f") t.ScratchTexts[2] = std::string(1, judgeSystemChar(t));
  // These three items open the same screen, frm3EnterRatings, and ModeCode is what tells them
  // apart. It is written even when the guard then refuses the choice.
  if (control == "menuejr") t.ModeCode = kModeJudgeRatings;
  if (control == "menu456") t.ModeCode = kModeJudgeColumns;
  if (control == "menuetr") t.ModeCode = kModeTeamRatings;
  if (control == "menu5d") t.ScratchTexts[1] = std::string(1, TournamentFormat(t));
  if (control == "menu5b") t.PlacementMode = kPlacementFromMenu;
  if (control == "menu5f") {
    if (t.CurrentDivision == 0) t.CurrentDivision = 1;
    t.ScratchTexts[2] = std::string(1, judgeSystemChar(t));
  }

  // Looked up after the settings above, so that the display screen is chosen for the corrected
  // division.
  std::string screen = ScreenForMenuItem(t, control);
  if (!MenuItemGuarded(control)) return screen;
  // A refusal also clears the flag. With ScreenOpen at 1 the first choice brings the message and
  // sets it to 0; the next choice then goes through, unless the flag has been set again in
  // between.
  if (t.ScreenOpen == 1) {
    dialogs.message(kMenuRefusal, Icon::None);
    t.ScreenOpen = 0;
    return std::nullopt;
  }
  // Marks the screen as open before the caller has opened it. Any later exit from this function
  // that opens nothing must set the flag back to 0, or the next guarded choice would be refused.
  t.ScreenOpen = 1;

  // Settings made only when the screen opens.
  char format = TournamentFormat(t);
  if (control == "menu3f") t.TopRow = 0;
  if (control == "menu5Rooms") t.PlacementMode = kPlacementFromMenu;
  // For formats 'P' and 'K' TopRow keeps the value it had, while the other formats start at row 0.
  if (control == "menu5a" && format != 'P' && format != 'K') t.TopRow = 0;
  if (control == "menu5f") {
    // Rounds 0 to 2 give index 0 and rounds from 3 up give 1, so round 2 selects 0 and round 3
    // selects 1.
    t.SelectedIndex = t.CurrentRound > 2 ? 1 : 0;
    t.PlacementMode = kPlacementFromMenu;
    t.TopRow = 0;
    t.ScreenFlag = 1;
    t.RebuildFlag = 1;
  }
  // Of the Items in the menu only menu5a can get here: PrelimJudges is below 1, the format is not
  // 'A', 'P' or 'K', and it is not the quads' round 9. The flag set above is taken back because no
  // screen will open.
  if (screen.empty()) {
    // No ballot screen fits while the judges per debate are not set.
    t.ScreenOpen = 0;
    dialogs.message(
        "Please set the number of judges per preliminary debate (Format > Tournament Setup Options > "
        "1. Tournament Name) before entering ballots.",
        Icon::Exclamation);
    // Nullopt rather than the empty name, so that the caller sees a refused choice just as it does
    // when the guard refuses.
    return std::nullopt;
  }
  return screen;
}

}  // namespace kalv
