// The rows of judge and room placement: the placement and room screens, the
// district board, the panel board's commands, the schedule displays, the
// extra judges and the judge change screens.

#include "SaveTable.h"
#include "data/Savers.h"
#include "data/Settings.h"
#include "placement/BoardNdt.h"
#include "placement/BoardOptimisers.h"
#include "placement/BoardPasses.h"
#include "placement/BoardRound.h"
#include "placement/DisplayRows.h"
#include "placement/District.h"
#include "placement/ExtraJudgeList.h"
#include "placement/FlightSwap.h"
#include "placement/JudgeChange.h"
#include "placement/JudgeDispatch.h"
#include "placement/NinePointDisplay.h"
#include "placement/PrefDisplay.h"
#include "placement/PrefPlacement.h"
#include "placement/PrefRooms.h"
#include "placement/PrefSwaps.h"
#include "placement/RoomChoices.h"
#include "placement/RoomRules.h"
#include "placement/screens/frm5District1.h"

namespace kalv::test {
namespace {

// The rows follow the same pattern as the pairing rows: setup, action, then the tables expected to
// change. Most work on round 2 of division 1, where Team 4 meets Team 1 and Team 2 meets Team 3.
// The helpers below bring the tournament to the point where a screen or a board command would
// start, and the actions then call the command directly or click its button.
TEST_F(SaveTable, ThePlacementsSaveAsOne) {
  // Round 2 of division 1 on the panel board: panels of three, the
  // six-category preferences, every round power matched.
  auto board = [&] {
    setFormat('N', 2, 3);
    storeLine(10, "HHHHHH    HHHHHH");
    // The first character is the judge system, the same one that the display helper below writes;
    // 2 is also the system of the preference display rows.
    storeLine(15, "2200");
    t.CurrentDivision = 1;
    t.CurrentRound = 2;
    // Built last, once the format, the plan and the judge system are in place. The board rows call
    // the commands directly, so the eligibility has to be prepared here.
    board::BuildJudgeEligibility(t, 1, 2);
  };
  // For the rows that place judges: the seats are emptied beforehand, so the command has places to
  // fill and the erasing is not part of the action.
  auto emptyBoard = [&] {
    board();
    board::EraseBoardJudges(t, 1, 2);
  };
  // Round 2 of division 1 on a schedule display of the judge system, its
  // judges erased, the display open as the menu opens it.
  auto display = [&](char system, const char* screen) {
    // Only the first character varies: system 3 stores 3000.
    storeLine(15, std::string(1, system) + "000");
    t.CurrentDivision = 1;
    t.CurrentRound = 2;
    t.ThroughRound = 1;
    // Erased before the screen is opened, so that the display starts from a round without judges.
    displays::EraseDivisionJudges(t, 1, 2);
    t.SelectedIndex = t.TopRow = 0;
    t.ScreenFlag = t.RebuildFlag = 1;
    // Opened last, because the round, the selection and the flags it starts from must already be
    // set.
    open(screen);
  };
  // The debate of Team 4 and Team 1 in round 2 on a judge change screen.
  auto shown = [&](judgechange::System s) {
    t.CurrentDivision = 1;
    t.CurrentRound = 2;
    t.SelectedAff = 4;
    t.SelectedNeg = 1;
    // The debate is not passed as an argument but taken from the selection in the tournament, so
    // the four fields above have to be set first. The rows that use this helper then act on the
    // debate set up here.
    judgechange::SetUpDebate(t, judgechange::RulesOf(s));
  };
  board::PassSettings slot1;
  // Category and limit are both set to 6 here; the pair settings below change the category only
  // and keep the default limit.
  slot1.category = slot1.limit = 6;
  board::PassSettings pair;
  pair.category = 11;
  // The judges of the debate of teams 4 and 1 in round 2.
  const Names debateJudges = {TeamRounds(4, 2, kJudgeTables), TeamRounds(1, 2, kJudgeTables)};
  // The fields after the names are positional. A row that needs only the last flag must still
  // write out those before it, as the district board screen left open does with an empty text and
  // two false values.
  run({
      {"judges placed for a round",
       [&] {
         t.CurrentRound = 3;
         // Round 3 is the third letter, a P, so the judges are placed for a preset round.
         storeLine(10, "PPPLLL    PPPLLL");
       },
       [&] {
         placement::JudgeOptions o;
         o.erase = true;
         placement::RunJudgeScheduling(t, o, 0);
       },
       // The erase clears the round's judges and rooms first.
       {RoundOf(3, 1, kJudgeTables + kPlaceTables)},
       "",
       true},
      {"rooms assigned for a round",
       [&] { t.CurrentRound = 2; },
       [&] { placement::RunRoomAssignment(t, placement::RoomRule::MinimizeMoves, true, 0); },
       {RoundOf(2, 1, kPlaceTables)},
       "",
       true},
      {"a debate moved to another room",
       nullptr,
       [&] {
         placement::MovedDebate m{4, 1, 1, 1, 2};
         // The row names DebateRoom alone: the move is expected to leave the judges and the
         // flights as they were.
         placement::MoveDebateToRoom(t, m, 8);
       },
       {RoundOf(2, 0, {"DebateRoom"})}},
      {"the district board left",
       [&] { t.CurrentRound = 2; },
       [&] {
         placement::DistrictBoard b(t);
         // Set before leaving, so that the board has something new to write to its own file
         // besides the round's judges.
         b.spots = "5";
         b.saveAndExit("Toggle");
       },
       // The board's spots and toggle, a file of their own.
       {RoundOf(2, 1, kJudgeTables), DataFile("d1stuff")}},
      {"the district board screen left open behind another",
       [&] {
         t.CurrentRound = 2;
         // The cast is not checked at run time, so the name opened and the class cast to must be
         // changed together.
         auto* s = static_cast<frm5District1*>(open("frm5District1"));
         s->selectDebate(0);
         // The judge is erased on the screen within the setup. The action is only that another
         // screen becomes active, and that is the moment at which the row expects the board to be
         // saved.
         s->eraseJudge();
       },
       [&] { screens->find("frm5District1")->otherScreenActivated(); },
       {RoundOf(2, 1, kJudgeTables), DataFile("d1stuff")},
       "",
       false,
       false,
       true},
      {"a slot placed on the panel board",
       emptyBoard,
       [&] { board::PlaceSlotCommand(t, 1, 2, slot1); },
       {RoundOf(2, 1, kJudgeTables)},
       "",
       true},
      {"a pair placed on the panel board",
       emptyBoard,
       [&] { board::PlacePairCommand(t, 1, 2, pair); },
       {RoundOf(2, 1, kJudgeTables)}},
      {"hard-to-place panels on the panel board",
       emptyBoard,
       [&] { board::HardToPlaceCommand(t, 1, 2, true); },
       {RoundOf(2, 1, kJudgeTables)},
       "",
       true},
      {"the panel board's automatic judges",
       emptyBoard,
       [&] {
         bool ignore = true;
         board::AutomaticJudgesCommand(t, 1, 2, ignore, {});
       },
       {RoundOf(2, 1, kJudgeTables)}},
      {"the panel board's automatic panels",
       emptyBoard,
       [&] { board::AutomaticPanelsCommand(t, 1, 2, true); },
       {RoundOf(2, 1, kJudgeTables)},
       "",
       true},
      {"the panel board's judges erased",
       board,
       [&] { board::EraseBoardJudges(t, 1, 2); },
       {RoundOf(2, 1, kJudgeTables)}},
      {"the panel board's full-commitment judges",
       board,
       [&] { board::FullCommitmentCommand(t, 1, 2); },
       {RoundOf(2, 1, kJudgeTables)},
       "",
       true},
      {"the panel board's swaps",
       board,
       [&] { board::OptimizeSwapsCommand(t, 1, 2, false); },
       {RoundOf(2, 1, kJudgeTables)},
       "",
       true},
      {"the panel board's power-match optimiser",
       board,
       [&] { board::PowerMatchOptimiserCommand(t, 1, 2, false, true); },
       {RoundOf(2, 1, kJudgeTables)},
       "",
       true},
      {"the panel board's preset optimiser",
       board,
       [&] { board::PresetOptimiserCommand(t, 1, 2, true); },
       {RoundOf(2, 1, kJudgeTables)},
       "",
       true},
      {"the panel board's NDT assignment",
       emptyBoard,
       [&] { board::NdtAssignCommand(t, 1, 2, board::NdtSettings{}); },
       {RoundOf(2, 1, kJudgeTables)}},
      {"the panel board's rooms saved",
       board,
       [&] { board::SaveBoardRound(t, 1, 2); },
       {RoundOf(2, 1, kJudgeTables + kPlaceTables)},
       "",
       true},
      {"the panel board's rooms assigned",
       [&] {
         board();
         // Without this the debates could keep the rooms they have, and the assignment would have
         // nothing to fill.
         displays::EraseDivisionRoomsAndSave(t, 1, 2);
       },
       [&] { board::AssignRoomsToDebates(t, 1, 2); },
       {RoundOf(2, 1, kJudgeTables + kPlaceTables)}},
      {"judges placed on the preference display",
       [&] { display('2', "frm5Display1"); },
       [&] { click("cmdPlace1"); },
       {RoundOf(2, 1, kJudgeTables)},
       "",
       true},
      {"the preference display's cascade",
       [&] { display('2', "frm5Display1"); },
       [&] { click("cmdPlace3"); },
       {RoundOf(2, 1, kJudgeTables)}},
      {"the preference display's judges erased",
       nullptr,
       [&] { displays::EraseDivisionJudges(t, 1, 2); },
       {RoundOf(2, 1, kJudgeTables)}},
      {"the preference display's optimiser",
       [&] { t.CurrentRound = 2; },
       [&] { displays::OptimizeAndSave(t, 1, 2, true); },
       {RoundOf(2, 1, kJudgeTables)},
       "",
       true},
      {"the preference display's rooms erased",
       nullptr,
       [&] { displays::EraseDivisionRoomsAndSave(t, 1, 2); },
       {RoundOf(2, 1, kPlaceTables)}},
      {"the preference display's rooms assigned",
       [&] { displays::EraseDivisionRoomsAndSave(t, 1, 2); },
       [&] { displays::AssignDisplayRooms(t, 1, 2); },
       {RoundOf(2, 1, kPlaceTables)}},
      {"a debate cleared on a display",
       nullptr,
       [&] { displays::ClearDebate(t, 4, 2, true); },
       {TeamRounds(4, 2, kJudgeTables + kPlaceTables), TeamRounds(1, 2, kJudgeTables + kPlaceTables)}},
      {"the flights of a room swapped",
       [&] {
         // Puts the debate of 2 and 3 in room 1, on the entries of both teams. A swap by room
         // needs two debates in one room before there are flights to exchange.
         t.DebateRoom(2, 2) = t.DebateRoom(3, 2) = 1;
         // Saved within the setup, so that the shared room is already on the disk and the action
         // is left with the flights alone.
         SaveDebate(t, 2, 3);
       },
       [&] { displays::SwapFlightsByRoom(t, 4, 2, "A"); },
       {RoundOf(2, 1, {"DebateFlight"})}},
      {"the flights of a judge swapped",
       [&] {
         // The same arrangement with a judge in place of a room: judge 9 gets the first ballot of
         // 2 against 3, entered for both teams, so that one judge has two debates to swap.
         t.BallotJudge(2, 2, 1) = t.BallotJudge(3, 2, 1) = 9;
         SaveDebate(t, 2, 3);
       },
       [&] { displays::SwapFlights(t, 4, 2, "B"); },
       {RoundOf(2, 1, {"DebateFlight"})}},
      {"a display's round saved",
       nullptr,
       [&] { displays::SaveDisplayRound(t, 1, 2, true); },
       {RoundOf(2, 1, kJudgeTables + kPlaceTables)},
       "",
       true},
      {"judges placed by difference on the 1-9 display",
       [&] { display('3', "frm5Display9"); },
       [&] { click("cmdPlace3"); },
       {RoundOf(2, 1, kJudgeTables)}},
      {"rooms of the 1-9 display",
       [&] { displays::EraseDivisionRoomsAndSave(t, 1, 2); },
       [&] { displays::AssignNinePointRooms(t, 1, 2); },
       {RoundOf(2, 1, kPlaceTables)}},
      {"the 1-9 display's optimiser",
       [&] { t.CurrentRound = 2; },
       [&] { displays::OptimizeDisplayRound(t, 1, 2); },
       {RoundOf(2, 1, kJudgeTables)},
       "",
       true},
      {"the 1-9 display's judges erased",
       nullptr,
       [&] { displays::EraseAndSaveRoundJudges(t, 1, 2); },
       {RoundOf(2, 1, kJudgeTables)}},
      {"an extra judge placed",
       [&] {
         t.CurrentRound = 2;
         displays::ListExtraJudges(t, 1, 2);
         // The list just made is replaced by a single known line, 001 followed by a 4 set right in
         // three columns. The placement then does not depend on which judges the listing found.
         t.SortList4.clear();
         t.SortList4.add("001" + std::string("  4"));
       },
       [&] { displays::PlaceExtraJudge(t, 2, 6, 1, 1); },
       {RoundOf(2, 1, kJudgeTables)}},
      {"a judge removed on the judge change screen", [&] { shown(judgechange::System::Pref); },
       [&] { judgechange::RemoveJudge(t, judgechange::RulesOf(judgechange::System::Pref), 1); }, debateJudges},
      {"a judge put on the judge change screen",
       [&] {
         shown(judgechange::System::Pref);
         // PutJudge is not given a judge; it takes the current one. The choice is made after the
         // debate is set up, so that the set-up cannot replace it.
         t.CurrentJudge = 6;
       },
       [&] { judgechange::PutJudge(t, judgechange::RulesOf(judgechange::System::Pref)); }, debateJudges},
      // Round 1 is decided: judge 3 takes judge 7's seat and ballot of 1 v 2.
      {"the judge of an entered ballot replaced on the judge change screen",
       [&] {
         // Written out because the shown helper is fixed to round 2 and to teams 4 and 1, while
         // this row needs the decided round 1. Only Team 1 is selected, yet the new judge has to
         // appear on the entries of both teams.
         t.CurrentDivision = 1;
         t.CurrentRound = 1;
         t.SelectedAff = 1;
         judgechange::SetUpDebate(t, judgechange::RulesOf(judgechange::System::Pref));
       },
       [&] { judgechange::ChooseJudge(t, judgechange::RulesOf(judgechange::System::Pref), 3, false, false); },
       {TeamRounds(1, 1, kJudgeTables), TeamRounds(2, 1, kJudgeTables)}},
      {"a judge moved from another debate on the judge change screen", [&] { shown(judgechange::System::Pref); },
       // Judge 10 leaves the debate of teams 2 and 3.
       [&] { judgechange::ChooseJudge(t, judgechange::RulesOf(judgechange::System::Pref), 10, true, false); },
       debateJudges + Names{TeamRounds(2, 2, kJudgeTables), TeamRounds(3, 2, kJudgeTables)}},
      // Team 4 or Team 1 deleted: the other still names it in round 2.
      {"rooms assigned beside a deleted contestant",
       [&] {
         // Here the debate loses Team 4, and in the next two rows Team 1, so that both ends of the
         // same debate are tried as the missing one.
         deleteTeam(4);
         t.CurrentRound = 2;
       },
       [&] { placement::RunRoomAssignment(t, placement::RoomRule::MinimizeMoves, true, 0); },
       {RoundOf(2, 1, kPlaceTables)},
       "",
       true},
      {"judges placed beside a deleted contestant",
       [&] {
         deleteTeam(1);
         t.CurrentRound = 2;
       },
       [&] {
         placement::JudgeOptions o;
         // With the erase on, the round's rooms are cleared along with its judges, so the row
         // names the place tables too, as the first row does for round 3.
         o.erase = true;
         placement::RunJudgeScheduling(t, o, 0);
       },
       {RoundOf(2, 1, kJudgeTables + kPlaceTables)},
       "",
       true},
      {"a judge put on the debate of a deleted contestant",
       [&] {
         // Deleted before the debate is set up, so that the set-up itself already meets the
         // missing contestant. The row still names the round 2 judges of both teams, the deleted
         // one included.
         deleteTeam(1);
         shown(judgechange::System::Pref);
         t.CurrentJudge = 6;
       },
       [&] { judgechange::PutJudge(t, judgechange::RulesOf(judgechange::System::Pref)); }, debateJudges},
  });
}

}  // namespace
}  // namespace kalv::test
