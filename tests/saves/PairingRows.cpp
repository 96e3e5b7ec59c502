// The rows of pairing and scheduling: the power matcher and its commit, the
// round scheduler, presets, small divisions, round robins, UIL, APDA, the
// rating cells, the on-screen board, manual scheduling and the change-team
// screen.

#include "SaveTable.h"
#include "data/Codec.h"
#include "data/EntityRanges.h"
#include "data/QuadsModel.h"
#include "data/RecordFile.h"
#include "data/Records.h"
#include "data/Savers.h"
#include "entry/TeamEntry.h"
#include "pairing/ApdaScheduler.h"
#include "pairing/ChangeTeam.h"
#include "pairing/CommitPairList.h"
#include "pairing/Conflicts.h"
#include "pairing/DivisionSchedules.h"
#include "pairing/ManualSave.h"
#include "pairing/OnScreenBoard.h"
#include "pairing/PowerMatch.h"
#include "pairing/PresetPairing.h"
#include "pairing/RatingCells.h"
#include "pairing/RoundScheduler.h"
#include "pairing/UilPresets.h"
#include "standings/Standings.h"

namespace kalv::test {
namespace {

// Round 9 of the records without a contestant (where the quads left their
// seed positions beyond the highest contestant).
Named RoundNineWithoutAContestant() {
  // The order of the tests matters: IsEntity is asked before TeamName is indexed, so a number that
  // is no entity's never reaches the name lookup. The names come from the tournament passed in as
  // before, not from the one the action has changed.
  return {"round 9 of the records without a contestant", [](const TablePart& p, const Tournament& before) {
            return p.of == TablePart::Of::Round && p.b == kQuadsRound && IsEntity(p.a) &&
                   !IsNamed(before.TeamName[p.a]);
          }};
}

// Each row gives a description, a setup, the action itself and the parts of the tables that the
// action is expected to change. The setup is nullptr where the stored tournament serves as it
// stands. State an action only relies on, such as a chosen round, a plan line or an earlier
// pairing, belongs in the setup, so that the names describe the action alone.
TEST_F(SaveTable, ThePairingsSaveAsOne) {
  // Declared outside the rows because the setup of a row fills it and the action of the same row
  // reads it; both functions capture it by reference.
  ChangeTeamList list;
  PresetRoundsSnapshot presets;
  // Division 1's round 3 to be power matched high-high after the standings
  // through round 2.
  auto powerRound = [&] {
    // Letter n of the line is division 1's round n, so the H in third place is what makes round 3
    // high-high.
    storeLine(10, "PPHLLL    PPPLLL");
    t.CurrentDivision = 1;
    t.CurrentRound = 3;
    t.ThroughRound = 2;
    // Comes last because it is handed nothing but the tournament: the division and the round to
    // count through must already be in its fields.
    ComputeStandings(t);
  };
  // Team 13 of division 1 with a bye in round 2.
  auto byeTeam = [&] {
    TeamRecord team;
    team.name = "Team 13";
    team.school = "406";
    team.division = 1;
    openData(t, kTeamFile).write(13, team.encode());
    // The same encoded record goes to the file and to the tables, so disk and memory agree on Team
    // 13 before the row's action runs.
    ApplyTeamRecord(t, 13, team.encode());
    t.MaxTeam = 13;
    // The outcome alone is set for the bye; no opponent is entered for Team 13.
    t.RoundOutcome(13, 2) = 1;
    SaveTeamResults(t, 13);
    t.CurrentRound = 2;
  };
  auto dispatch = [&](int type) {
    SchedulerVariant variant;
    SchedulerChoice c;
    c.type = type;
    c.erase = true;
    // The answer is queued before the call, since the question is put and answered while the
    // scheduler is running.
    answer({true});
    // The callback agrees to whatever text it is given, so it never holds the scheduling up.
    DispatchScheduling(t, dialogs, variant, c, [](const std::string&) { return true; });
  };
  const Names presetRounds = {RoundOf(1, 1), RoundOf(2, 1), RoundOf(3, 1)};
  run({
      {"a power-matched round paired and committed",
       powerRound,
       [&] {
         SchoolBlockRule rule;
         PowerMatchRound(t, dialogs, rule);
       },
       {RoundOf(3, 1)}},
      {"a pairing committed",
       [&] {
         // Pairs the teams from the outside in: k = 1 gives 1 against 8, k = 2 gives 2 against 7,
         // and k = 4 gives 4 against 5.
         for (int k = 1; k <= 4; ++k)
           t.PairList(k, 0) = static_cast<Int>(k), t.PairList(k, 1) = static_cast<Int>(9 - k);
       },
       [&] { CommitPairList(t, 3); },
       {RoundOf(3, 1)}},
      {"a round erased by the scheduler", nullptr, [&] { dispatch(kOneRound); }, {RoundOf(1, 1)}},
      {"a small division scheduled", nullptr, [&] { dispatch(kSmallDivision); }, {RoundOf(0, 1)}},
      {"a round robin scheduled", [&] { t.CurrentDivision = 2; }, [&] { RunRoundRobin(t, dialogs); }, {RoundOf(0, 2)}},
      {"a small division of four scheduled",
       [&] { t.CurrentDivision = 2; },
       [&] { RunSmallDivision(t, dialogs, 4); },
       {RoundOf(0, 2)}},
      {"a preset round paired",
       [&] {
         t.CurrentDivision = 1;
         t.CurrentRound = 3;
       },
       [&] { PairPresetRound(t, dialogs, PresetOptionsFor(TournamentFormat(t), 3, false)); },
       {RoundOf(3, 1)}},
      {"a preset round paired again after a late entry, leaving the schedule",
       [&] {
         // Team 2, which lost round 1 to team 1, withdrawn and a late entry
         // typed under its number: team 1's result stands.
         deleteTeam(2);
         TeamEditor e(t, dialogs);
         t.CurrentTeam = 2;
         // The number is set before ShowTeam and the fields are typed after it, so that showing
         // the entry cannot overwrite what was typed.
         e.ShowTeam();
         e.f.name = "Late Entry";
         e.f.division = "1";
         e.f.schoolNumber = "406";
         e.saveButton();
         t.CurrentDivision = 1;
         t.CurrentRound = 1;
         t.SelectedIndex = 0;
       },
       [&] {
         answer({true});  // results have been entered: go on
         PairPresetRound(t, dialogs, PresetOptionsFor(TournamentFormat(t), 1, false));
       },
       {RoundOf(1, 1)}},
      {"round 9 paired after the plan left the quads",
       [&] {
         // Division 1's quads (Team 1 at position 1 against Team 2 at 128,
         // Team 3 at 2 against Team 4 at 127, judges 7 and 8), then the ninth
         // letter "P".
         storeLine(10, "PPPPHHHHQ PPPLLL");
         // The columns are bracket position, team seated there, side and judge. In this round the
         // first index is a position and not a contestant: {127, 4, 2, 8} seats Team 4 at position
         // 127, on side 2, before judge 8.
         const int seats[4][4] = {{1, 1, 1, 7}, {128, 2, 2, 7}, {2, 3, 1, 8}, {127, 4, 2, 8}};
         for (const auto& s : seats) {
           t.Opponent(s[0], kQuadsRound) = static_cast<Int>(s[1]);
           t.DebateSide(s[0], kQuadsRound) = static_cast<Int>(s[2]);
           t.BallotJudge(s[0], kQuadsRound, 1) = static_cast<Int>(s[3]);
           SaveTeamResults(t, s[0]);
         }
         // Differs from the line stored above only in its ninth letter, Q to P. The seats are
         // saved first, while the plan still has quads, so they are left over when it changes.
         storeLine(10, "PPPPHHHHP PPPLLL");
         // Emptied first so that no pair from elsewhere remains beyond the four entered below.
         t.PairList.fill(0);
         // Gives 1 against 2 up to 7 against 8. These pairs reach only contestants 1 to 8, so
         // positions 127 and 128 are not overwritten by them and have to be cleared by the commit;
         // that is why the row also names round 9 without a contestant.
         for (int k = 1; k <= 4; ++k)
           t.PairList(k, 0) = static_cast<Int>(2 * k - 1), t.PairList(k, 1) = static_cast<Int>(2 * k);
       },
       [&] { CommitPairList(t, kQuadsRound); },
       {RoundOf(kQuadsRound, 1), RoundNineWithoutAContestant()}},
      {"a preset round's pairing cancelled",
       [&] {
         t.CurrentDivision = 1;
         t.CurrentRound = 3;
         // Paired in the setup, so that the action has a pairing to cancel.
         PairPresetRound(t, dialogs, PresetOptionsFor(TournamentFormat(t), 3, false));
       },
       [&] { CancelPresetRound(t); },
       {RoundOf(3, 1)}},
      // The preset rounds 1-3 of division 1.
      {"the rating cells assigned", [&] { t.CurrentDivision = 1; }, [&] { AssignTeamsToCells(t); }, presetRounds, "",
       false, true},
      {"the rating cells accepted",
       [&] {
         t.CurrentDivision = 1;
         open("frm6RatingsOptimum");
       },
       [&] { click("cmdProceed"); }, presetRounds},
      {"the preset rounds put back when the rating cells are left",
       [&] {
         t.CurrentDivision = 1;
         // The variable is shared by the whole test, so a new snapshot replaces whatever an
         // earlier take left in it.
         presets = PresetRoundsSnapshot();
         // Must come before the assignment: the snapshot has to hold the pairings that restore is
         // to bring back.
         presets.take(t, 1, 3);
         AssignTeamsToCells(t);
       },
       [&] { presets.restore(t); }, presetRounds},
      {"a UIL schedule",
       nullptr,
       [&] {
         UilDraw draw;
         RunUilSchedule(t, draw, 2);
       },
       {RoundOf(0, 2)}},
      {"an APDA round paired",
       [&] {
         setFormat('A');
         storeLine(10, "PPPLLL    PPPLLL");
         t.CurrentDivision = 1;
         t.CurrentRound = 3;
       },
       [&] { ProceedApdaRound(t, dialogs, true); },
       {RoundOf(3, 1)}},
      {"an APDA round's judges placed",
       [&] {
         setFormat('A');
         t.CurrentDivision = 1;
         t.CurrentRound = 2;
       },
       [&] { PlaceApdaRoundJudges(t, true); },
       // The erase clears the round's judges and rooms first.
       {RoundOf(2, 1, kJudgeTables + kPlaceTables)}},
      {"the on-screen board committed",
       powerRound,
       [&] {
         OnScreenBoard b(t);
         b.BuildBoard();
         b.AutoPairBracket();
         // The commit follows the bracket pairing, so it has the finished pairs to save.
         b.CommitBoard();
       },
       {RoundOf(3, 1)}},
      {"a manual debate saved, freeing two teams",
       [&] {
         t.CurrentRound = 2;
         // Round 2 stands as 4 against 1 and 2 against 3. Putting 4 against 2 breaks both debates,
         // which is why four teams are named.
         t.SelectedAff = 4;
         t.SelectedNeg = 2;
         t.CurrentRoom = 7;
         t.SelectedJudge1 = 6;
       },
       // Team 4 meets team 2: their opponents 1 and 3 are free.
       [&] { SaveManualDebate(t); },
       {TeamRounds(4, 2), TeamRounds(2, 2), TeamRounds(1, 2), TeamRounds(3, 2)}},
      {"a manual bye, freeing its opponent",
       [&] {
         t.CurrentRound = 2;
         t.SelectedAff = 4;
       },
       [&] {
         answer({true});
         AssignManualBye(t, dialogs);
       },
       {TeamRounds(4, 2), TeamRounds(1, 2)}},
      {"a debate's sides reversed",
       [&] {
         t.CurrentRound = 2;
         // These two already meet in round 2, so reversing them concerns no other team.
         t.SelectedAff = 4;
         t.SelectedNeg = 1;
       },
       [&] {
         answer({true});
         ReverseDebateSides(t, dialogs);
       },
       {TeamRounds(4, 2), TeamRounds(1, 2)}},
      {"two debates' opponents switched",
       [&] {
         t.CurrentRound = 2;
         t.SelectedAff = 4;
         t.SelectedNeg = 0;
         ListSwitchOpponents(t, list);
       },
       [&] {
         answer({true});
         ApplyChangeLine(t, dialogs, list, 0);
       },
       {RoundOf(2, 1)}},
      {"a bye moved to another team",
       [&] {
         // Also sets the current round to 2, which this setup therefore does not repeat.
         byeTeam();
         t.SelectedAff = 13;
         t.SelectedNeg = 0;
         ListByeCandidates(t, list);
       },
       [&] {
         answer({true});
         ApplyChangeLine(t, dialogs, list, 0);
       },
       {RoundOf(2, 1)}},
  });
}

}  // namespace
}  // namespace kalv::test
