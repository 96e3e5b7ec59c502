// Whether a debate of a round took place, and whether it is a debate of the
// round at all, read one way by every reader that lists or counts a team's
// or a judge's rounds. One table: each reader against each state of the
// debate of team Left in round 1 (held with every ballot, with one ballot
// of three, by a forfeit, by a bye; not held; a bye the pairing gave; held
// or not against a contestant deleted since, with and without a late entry
// under his number), each in memory, after a start of the program and after
// a backup restored. The states without a deleted contestant give what the
// readers gave before the one predicate.

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "DebatesHeldTable.h"
#include "ballots/PanelBallot.h"
#include "ballots/SingleBallot.h"
#include "entry/JudgeCard.h"
#include "entry/TeamCard.h"
#include "pairing/ChangeTeam.h"
#include "pairing/ManualChecks.h"
#include "pairing/ManualLists.h"
#include "placement/BoardRound.h"
#include "placement/RoundCheck.h"
#include "printouts/JudgeCardPrints.h"
#include "printouts/JudgePriority.h"
#include "printouts/TeamCardPrints.h"
#include "results/JudgeReports.h"
#include "results/PacketPages.h"
#include "results/PacketReports.h"
#include "results/ResultFiles.h"
#include "standings/Standings.h"

namespace kalv::test {
namespace {

// Each entry pairs a read lambda, which drives one screen, list or printout and boils the result
// down to a short string, with an expect lambda that derives the same string from the state alone.
// CheckReaders runs the entries in order on one tournament, so whatever an entry leaves in
// CurrentRound, SelectedAff and the like is still there for the next; a new entry should set those
// it depends on.
std::vector<Reader> readers() {
  // The pair as a reader should name it, first side first, with 0 for a team no longer there: "1 v
  // 2" as built, "1 v 0" with the second team deleted, "0 v 1" with the first-listed one deleted.
  // A late entry under number 2 still gives 0, for he never met Left.
  const auto teams = [](const State& s, const Expected& e) {
    if (!e.debate) return std::string("-");
    const std::string other = e.otherThere ? "2" : "0";
    return s.leftFirst ? "1 v " + other : other + " v 1";
  };
  // The first two entries ask the predicates themselves, so a failure there points at the
  // predicate and not at a reader that departs from it.
  return {
      {"took place (DebateEntered)", [](Tournament& x) { return yes(DebateEntered(x, kRound, kLeft), "held"); },
       [](const State&, const Expected& e) { return yes(e.held, "held"); }},
      {"a debate of the round (DebateKept)", [](Tournament& x) { return yes(DebateKept(x, kRound, kLeft), "debate"); },
       [](const State&, const Expected& e) { return yes(e.debate, "debate"); }},
      {"manual schedule: the team typed as the affirmative",
       [](Tournament& x) {
         x.CurrentRound = kRound;
         x.CurrentDivision = 1;
         x.ListCursor = 0;
         x.SelectedAff = kLeft;
         ManualBoxes b;
         CheckAffTeam(x, b);
         // Box 2 is the room, 3 to 5 the judges and 1 the other team; judges 1, 2 and 3 run
         // together as "123".
         return "room " + b.number[2] + " judges " + b.number[3] + b.number[4] + b.number[5] + " other " + b.number[1];
       },
       [](const State&, const Expected& e) {
         // Without a debate the boxes stay empty and only the labels remain, hence the double
         // spaces. With the other team deleted, the room and judges are still filled in.
         if (!e.debate) return std::string("room  judges  other ");
         return std::string("room 5 judges 123 other ") + (e.otherThere ? "2" : "");
       }},
      {"manual schedule: the team typed as the negative of another debate",
       [](Tournament& x) {
         x.CurrentRound = kRound;
         // Team 3 already meets team 4 in the round, so Left is typed into a debate not its own.
         // The text looked for stops before the opponent's name, so it fits a deleted opponent
         // too.
         x.SelectedAff = 3;
         x.SelectedNeg = kLeft;
         ManualBoxes b;
         CheckNegTeam(x, b);
         return yes(b.team.text.find("Left is already scheduled to meet") != std::string::npos, "warned");
       },
       [](const State&, const Expected& e) { return yes(e.debate, "warned"); }},
      {"manual schedule: the unscheduled teams",
       [](Tournament& x) {
         x.CurrentRound = kRound;
         x.CurrentDivision = 1;
         ManualList list;
         ListUnscheduledTeams(x, list);
         for (int k = 1; k <= x.SortList5.count; ++k)
           if (x.SortList5.itemNumber(k) == kLeft) return std::string("listed");
         return std::string("-");
       },
       [](const State& s, const Expected& e) { return yes(!e.debate && s.entry != Entry::PairingBye, "listed"); }},
      {"team change screen: a switch through the debate",
       [](Tournament& x) {
         x.CurrentRound = kRound;
         x.CurrentDivision = 1;
         // Left goes into the box of the side it has and the other box is 0. Any side but 2 counts
         // as the first.
         const bool first = x.DebateSide(kLeft, kRound) != 2;
         x.SelectedAff = first ? kLeft : 0;
         x.SelectedNeg = first ? 0 : kLeft;
         ChangeTeamList list;
         ListSwitchOpponents(x, list);
         return yes(!list.teams.empty(), "offered");
       },
       [](const State&, const Expected& e) { return yes(e.otherThere, "offered"); }},
      {"judge card screen",
       [](Tournament& x) {
         x.CurrentJudge = 1;
         const cards::JudgeCard c = cards::BuildJudgeCard(x);
         return c.rows[0].aff + "|" + c.rows[0].neg + "|" + c.count;
       },
       [](const State& s, const Expected& e) {
         // A name follows a leading space, and a deleted team leaves that space alone: " Left|
         // |1", or " | Left|1" when the first-listed team is gone. The count stays 1 either way.
         if (!e.debate) return std::string("||0");
         const std::string other = e.otherThere ? " Other" : " ";
         return (s.leftFirst ? " Left|" + other : other + "| Left") + "|1";
       }},
      {"printed judge card",
       [](Tournament& x) {
         JudgeCardOptions o;
         o.rangeStart = o.rangeEnd = 1;
         return printedText([&](Printer& p) { PrintJudgeCards(x, p, o); }, "Already Judged 1");
       },
       [](const State&, const Expected& e) { return yes(e.debate, "shown"); }},
      {"ballot screen (one judge): found by its judge",
       [](Tournament& x) {
         x.CurrentRound = kRound;
         // The selected teams are read only after a find, since earlier entries leave values of
         // their own in them.
         if (ballots::FindBallot(x, "1") != ballots::Found::Debate) return std::string("-");
         return std::to_string(x.SelectedAff) + " v " + std::to_string(x.SelectedNeg);
       },
       teams},
      {"ballot screen (panel): found by a judge",
       [](Tournament& x) {
         const SearchResult r = FindPanelDebate(x, "3", kRound);
         if (!r.found) return std::string("-");
         return std::to_string(x.SelectedAff) + " v " + std::to_string(x.SelectedNeg) + " seat " +
                std::to_string(r.slot);
       },
       [=](const State& s, const Expected& e) { return e.debate ? teams(s, e) + " seat 3" : "-"; }},
      {"ballot screen (panel): found by the team's name",
       [](Tournament& x) {
         x.RangeStart = 1;
         if (!FindPanelDebate(x, "left", kRound).found) return std::string("-");
         return std::to_string(x.SelectedAff) + " v " + std::to_string(x.SelectedNeg);
       },
       teams},
      {"ballot screen (panel): ballots out",
       [](Tournament& x) {
         ListPanelBallotsOut(x, PanelForm{false, false, 'C'}, kRound, 3);
         // The last three characters of a line are read as a team number. Counting only teams 1
         // and 2 leaves out the debate of teams 3 and 4, for which build enters no ballot either.
         int out = 0;
         for (int k = 1; k <= x.SortList1.count; ++k)
           out += ValInt(RightText(x.SortList1[k], 3)) == kLeft || ValInt(RightText(x.SortList1[k], 3)) == kOther;
         return std::to_string(out);
       },
       [](const State& s, const Expected& e) {
         // Three seats less the ballots entered: one of three leaves 2, none leaves 3. A forfeit
         // or a bye waits for no ballot, though none was filled in.
         if (!e.debate || s.entry == Entry::Forfeit || s.entry == Entry::Bye || s.entry == Entry::Every)
           return std::string("0");
         return std::string(s.entry == Entry::OneOfThree ? "2" : "3");
       }},
      {"judge statistics: prelim debates of a judge",
       [](Tournament& x) { return std::to_string(results::ComputeJudgeStats(x).prelimDebates[3]); },
       [](const State&, const Expected& e) { return std::string(e.debate ? "1" : "0"); }},
      {"judge statistics: debates decided by side in round 1",
       [](Tournament& x) {
         const results::SideEntry e = results::SideDistribution(x)[0];
         return std::to_string(e.affWon) + "/" + std::to_string(e.decided);
       },
       [](const State& s, const Expected& e) {
         // Ballots decide here, so a forfeit or a bye gives 0/0 although the debate counts as
         // held. Slots 1 and 2 go one way and slot 3 the other, a 2 to 1 decision; the single
         // ballot decides 1 to 0. Both give 1/1.
         if (!e.held || (s.entry != Entry::Every && s.entry != Entry::OneOfThree)) return std::string("0/0");
         return std::string("1/1");
       }},
      {"priority figures: rounds judged",
       [](Tournament& x) {
         x.CurrentRound = 2;
         x.ThroughRound = 1;
         return std::to_string(JudgePriorityFigures(x, 2, 8).judged);
       },
       [](const State&, const Expected& e) { return std::string(e.debate ? "1" : "0"); }},
      {"panel board: rounds a judge has judged",
       [](Tournament& x) {
         // Kept and put back after the call, because the entries that follow read the same
         // tournament.
         const std::string system = x.TournLines[15];
         x.TournLines[15] = "2000";  // no standings refresh
         board::BuildJudgeEligibility(x, 1, 2);
         x.TournLines[15] = system;
         return std::to_string(x.WorkTable(3, board::kJudged));
       },
       [](const State&, const Expected& e) { return std::string(e.debate ? "1" : "0"); }},
      {"contestant card screen: the team met",
       [](Tournament& x) {
         x.CurrentTeam = kLeft;
         const auto c = cards::ShowTeamCard(x, false);
         // A missing card reads differently from a card with an empty row, which is "|".
         return c ? c->rows[0].teamMetNum + "|" + c->rows[0].teamAbbrev : std::string("no card");
       },
       [](const State&, const Expected& e) { return std::string(e.otherThere ? "2|OT" : "|"); }},
      {"printed team cards: the team met",
       [](Tournament& x) { return printedText([&](Printer& p) { PrintTeamCards(x, p, TeamCardOptions{}); }, "2 OT"); },
       [](const State&, const Expected& e) { return yes(e.otherThere, "shown"); }},
      {"packets: the team met",
       [](Tournament& x) {
         x.CurrentDivision = 1;
         x.ThroughRound = 1;
         ComputeStandings(x);
         return printedText([&](Printer& p) { results::PrintPacketPages(x, p, 1, 1, results::PacketOptions{}); }, "OT");
       },
       [](const State&, const Expected& e) { return yes(e.otherThere, "shown"); }},
      {"double check sheet: the debate's ballots",
       [](Tournament& x) {
         results::CheckSheetOptions o;
         o.round = kRound;
         o.division = 1;
         int n = 0;
         for (const results::CheckEntry& c : results::CheckSheetEntries(x, o)) n += c.team == kLeft || c.team == kOther;
         return std::to_string(n);
       },
       [](const State& s, const Expected& e) {
         // One entry for each of the three seats, whether or not its ballot came in, so forfeits
         // and debates not held give 3 too. A bye the pairing gave has a single entry.
         return std::string(e.debate ? "3" : s.entry == Entry::PairingBye ? "1" : "0");
       }},
      {"transfer file: the debate's line",
       [](Tournament& x) {
         for (const std::string& line : results::TransferResultsLines(x)) {
           // The team numbers stand in the three characters from offset 1 and the three from
           // offset 4. A line shorter than four characters would make substr throw.
           const int a = ValInt(line.substr(1, 3)), b = ValInt(line.substr(4, 3));
           if (a == kLeft || b == kLeft) return std::to_string(a) + " v " + std::to_string(b);
         }
         return std::string("-");
       },
       teams},
      {"round check: teams unscheduled",
       [](Tournament& x) {
         const displays::RoundCheckResult r = displays::CheckRound(x, 1, kRound);
         const auto& marked = r.frames[displays::kUnscheduledTeams].marked;
         return yes(std::find(marked.begin(), marked.end(), kLeft) != marked.end(), "marked");
       },
       [](const State& s, const Expected& e) { return yes(!e.debate && s.entry != Entry::PairingBye, "marked"); }},
  };
}

// WithParamInterface adds GetParam without being a test class itself, so the fixture can keep
// DebatesHeldTable as its base.
struct DebatesHeldReaders : DebatesHeldTable, ::testing::WithParamInterface<State> {};

// One test for each state, with a fresh fixture and table. The readers are compared by EXPECT, so
// one that differs does not hide those after it.
TEST_P(DebatesHeldReaders, EveryReaderReadsTheDebateAsThePredicateDoes) { CheckReaders(*this, GetParam(), readers()); }

// The tests are named by index, 0 to 14, since the descriptions hold spaces and commas that a test
// name may not. A state inserted in the middle of kStates renumbers those after it.
INSTANTIATE_TEST_SUITE_P(States, DebatesHeldReaders, ::testing::ValuesIn(kStates), StateName);

}  // namespace
}  // namespace kalv::test
