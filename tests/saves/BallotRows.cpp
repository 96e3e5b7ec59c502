// The rows of ballot entry: the single-judge and panel ballots, their bye
// options, and the judge change of the ballot screens.

#include "SaveTable.h"
#include "ballots/PanelBallot.h"
#include "ballots/SingleBallot.h"
#include "data/SaveJournal.h"
#include "data/Settings.h"
#include "placement/BallotJudgeChange.h"

namespace kalv::test {
namespace {

// Round r of the debate of two contestants: its ballots' results, and its
// outcomes (a bye option), or all of its entries (its sides reversed).
Names BallotsOf(int a, int n, int r, bool outcomes = false) {
  const TableNames tables = outcomes ? kResultTables + TableNames{"RoundOutcome"} : kResultTables;
  return {TeamRounds(a, r, tables), TeamRounds(n, r, tables)};
}
Names DebateOf(int a, int n, int r) { return {TeamRounds(a, r), TeamRounds(n, r)}; }
// The speakers' names of the two contestants, which a ballot typed with
// them keeps in TEAM.DAT and Speaker3.DAT alone.
Names SpeakersOf(int a, int n) {
  const TableNames names = {"Speaker1Name", "Speaker2Name", "Speaker3Name"};
  return {TeamEntries(a, names), TeamEntries(n, names)};
}

TEST_F(SaveTable, TheBallotsSaveAsOne) {
  // The debate of Team 4 and Team 1 in round 2 (judge 9), found as the
  // ballot screen finds it, its decision key pressed.
  auto found = [&] {
    t.CurrentRound = 2;
    ballots::FindBallot(t, "9");
  };
  // The panel ballot of that debate typed: the decision key of judge 1
  // (held by the screen until the save) and the four speakers.
  auto panel = [&](bool names, int aff = 4, int neg = 1, int round = 2) {
    PanelForm f;
    f.format = TournamentFormat(t);
    TypedDecisions typed;
    RecordPanelDecision(t, f, typed, aff, neg, round, 1, 1);
    const PanelView v = ShowPanelDebate(t, f, aff, neg, round, 1);
    PanelBoxes now = v.boxes;
    now.pts[0] = "28";
    now.pts[1] = "27";
    now.pts[2] = "26";
    now.pts[3] = "25";
    now.ranks = {"1", "2", "3", "4"};
    SpeakerNames n = LoadSpeakerNames(t, aff, neg);
    n.names[0] = "Renamed Speaker";
    SavePanelBallot(t, f, aff, neg, round, 1, now, v.boxes, names ? &n : nullptr, typed);
  };
  // The single-judge ballot typed on the screen's boxes, its decision key
  // held until the save.
  auto single = [&] {
    TypedDecisions typed;
    ballots::RecordDecision(t, typed, true);
    BallotBoxes b;
    b.points = {"28", "27", "26", "25"};
    b.ranks = {"1", "2", "3", "4"};
    ballots::SaveBallot(t, "Aff", b, {"Renamed", "Speakers", "Of", "Both"}, typed);
  };
  run({
      {"a single-judge ballot saved",
       [&] {
         found();
         t.ScreenOption = 94;
       },
       single, BallotsOf(4, 1, 2) + SpeakersOf(4, 1)},
      {"a single-judge ballot typed over a double forfeit",
       [&] {
         found();
         ballots::ApplyByeOption(t, ByeOption::DoubleForfeit);
       },
       single, BallotsOf(4, 1, 2, true)},
      {"a single-judge ballot in the blind second entry",
       [&] {
         found();
         ballots::ToggleDoubleCheck(t);
       },
       single, BallotsOf(4, 1, 2)},
      {"a single-judge bye option", found, [&] { ballots::ApplyByeOption(t, ByeOption::DoubleForfeit); },
       BallotsOf(4, 1, 2, true)},
      {"a single-judge debate's sides reversed", found, [&] { ballots::ReverseSides(t); }, DebateOf(4, 1, 2)},
      {"a panel ballot saved", nullptr, [&] { panel(false); }, BallotsOf(4, 1, 2)},
      // The speakers' names are kept in TEAM.DAT alone.
      {"a panel ballot saved with its speaker names", nullptr, [&] { panel(true); },
       BallotsOf(4, 1, 2) + SpeakersOf(4, 1)},
      // The folder's mark as the version before left it (its value alone):
      // the ballot is the first save after an update, and is finished
      // wherever the folder is started next.
      {"a panel ballot saved with its speaker names, the first save after an update",
       [&] { putFile(t.dataPath(kFolderIdName), MarkOfTheVersionBefore(fileBytes(t.dataPath(kFolderIdName)))); },
       [&] { panel(true); }, BallotsOf(4, 1, 2) + SpeakersOf(4, 1), "", false, false, false, History::Nothing, true},
      {"a panel bye option", nullptr, [&] { ApplyPanelByeOption(t, 4, 1, 2, ByeOption::AffByeNegForfeit); },
       BallotsOf(4, 1, 2, true)},
      {"a panel debate's sides reversed",
       [&] {
         t.SelectedAff = 4;
         t.SelectedNeg = 1;
       },
       [&] { ReverseShownSides(t, 2); }, DebateOf(4, 1, 2)},
      {"a ballot's judge changed, the spelling corrected",
       found,
       [&] { ballotjudge::CompleteJudgeChange(t, 9, "Judge Nine", 1, 8, 0); },
       // Judge 8 leaves the debate of teams 6 and 7.
       {JudgeEntries(9, {"JudgeName"}), TeamRounds(4, 2, kJudgeTables), TeamRounds(1, 2, kJudgeTables),
        JudgeSeats(8, 2)}},
      // Team 12, the highest number, deleted: Team 11 still names it in
      // round 1 (judge 2); team 1 deleted: Team 4 names it in round 2.
      {"a single-judge ballot of the debate of the highest contestant, deleted",
       [&] {
         deleteTeam(12);
         t.CurrentRound = 1;
         ballots::FindBallot(t, "2");
       },
       single, BallotsOf(11, 12, 1)},
      {"a panel ballot of the debate of the highest contestant, deleted", [&] { deleteTeam(12); },
       [&] { panel(false, 11, 12, 1); }, BallotsOf(11, 12, 1)},
      // The debate took place (its ballot entered) before team 1 was
      // deleted: a debate of the round, found by its judge through the team
      // left. One that did not take place is none, and nothing finds it.
      {"a ballot's judge changed on the debate of a deleted contestant",
       [&] {
         found();
         single();
         deleteTeam(1);
         found();
       },
       [&] { ballotjudge::CompleteJudgeChange(t, 9, "", 1, 8, 0); },
       {TeamRounds(4, 2, kJudgeTables), TeamRounds(1, 2, kJudgeTables), JudgeSeats(8, 2)}},
  });
}

}  // namespace
}  // namespace kalv::test
