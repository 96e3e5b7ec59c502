#pragma once
// What must hold of a placed preliminary round, whoever placed it (the
// automatic systems, the display passes, the swap optimisers, the panel
// board, a judge change): no judge twice in one flight, in any slot and any
// division, no room double-booked, and no judge against a debate's own
// division: its eligibility, its teams' strikes on the division's scale,
// blocks and schools, the heard-before rule or the division's geography
// rule. Each check returns the problems it found, in words; none means it
// holds.

#include <functional>
#include <string>
#include <vector>

#include "data/Tournament.h"

namespace kalv::test {

struct PlacementRules {
  int round = 1;
  // The division whose debates are checked; 0 checks every division. A
  // judge's or room's seats are counted over every division either way.
  int division = 0;
  // "Ignore Geography": teams of two regions may get a judge of either.
  bool ignoreGeography = false;
  // A judge on the ballot of a team in another round: which slots of the
  // other rounds count.
  enum class Heard { Off, SlotOne, AnySlot };
  Heard heardBefore = Heard::AnySlot;
  // Every judge placed is available in the round and not stopped.
  bool availability = true;
  // No room holds two debates of one flight.
  bool rooms = true;
  // The triple-flight variant of random placement: a judge of a flighted
  // division may hear up to three debates, which carry no flights.
  bool tripleFlight = false;
  // A further rule for one judge on one team: the reason the judge may not
  // hear the team, or empty when it may (BoardUnfit is the panel board's).
  std::function<std::string(const Tournament&, int team, int judge)> unfit;
  // The judges placed fit their debates (every rule above but the seats);
  // off, only where judges and rooms sit is checked.
  bool fit = true;
  // The ballot slots counted: 0 for 1 to PrelimJudges (at least 1).
  int slots = 0;
};

// The panel placement board's "unfit": JudgeTeamFit 0 or HeardBefore 1, as
// the board's preparation left them.
std::string BoardUnfit(const Tournament& t, int team, int judge);

// The placed round under the rules. Every ballot slot 1-3 counts for the
// seats, whatever the number of judges a debate has; the fit of the judges
// placed is checked in slots 1 to PrelimJudges (or the slots the rules give):
// - a judge sits on one debate of an unflighted division, and on at most two
//   debates of flighted divisions, in flights A and B; never on two slots of
//   one debate; a room likewise;
// - the two teams of a debate carry the same judge in each slot 1-3 (but for
//   the side of a deleted contestant, which holds nothing) and (unless rooms
//   are left out) the same room;
// - no judge placed is ineligible for the debate's division, struck (6 and
//   above; 9 on the nine-point scale of judge system "3") or blocked by a
//   team, of a team's school (school 0 never conflicts), heard a team
//   before, has the round off, or is refused by the geography rule (which
//   the nine-point divisions do not have), or by the further rule.
std::vector<std::string> CheckPlacedRound(const Tournament& t, const PlacementRules& rules);

// The two teams of every debate of round r hold it alike: the second names
// the first back as its opponent, on side 2, with the same room and judge in
// each ballot slot 1-3, whatever the number of judges a debate has, and the
// debate's flight (the first-listed team's) or none. A side whose opponent
// has no name (a deleted contestant's debate) is not checked, nor round 9
// while the quads hold it. Each difference in words; none means it holds.
std::vector<std::string> CheckDebatesAlike(const Tournament& t, int round);
// The same for every round 1-9.
std::vector<std::string> CheckEveryDebateAlike(const Tournament& t);
// The results of every debate of round r, as a pairing leaves them: in each
// ballot slot 1-3 both teams hold a result (a decision, points or a rank of
// any speaker) or neither, so that no side holds the result of a debate its
// opponent did not take part in. Debates are those CheckDebatesAlike checks
// (a contestant card, which corrects one side at a time, may leave one side
// ahead of the other for a while). Each difference in words.
std::vector<std::string> CheckResultsAlike(const Tournament& t, int round);
// The same for every round 1-9.
std::vector<std::string> CheckEveryResultAlike(const Tournament& t);

// What an action leaves of round r, before against after. A debate it paired
// anew (its two teams did not name each other in the round before) begins
// without a result on either side: no decision, points or ranks on any
// ballot, no bye or forfeit; a round never holds the result of a debate not
// held. A side whose opponent has no name is not checked, nor round 9 while
// the quads hold it. Each problem in words; none means it holds.
std::vector<std::string> CheckNewDebatesBeginClean(const Tournament& before, const Tournament& after, int round);
// A debate whose two teams named each other before and after keeps on both
// sides what each held: side, room, flight, judges and results. Each
// difference in words; none means it holds.
std::vector<std::string> CheckKeptDebatesKept(const Tournament& before, const Tournament& after, int round);

// The panels beside the prelim rounds: no judge sits in two seats of one
// quads debate (round 9 while the quads hold it) nor on two quads debates,
// which are held at once, nor in two seats of one elimination debate, any
// level and division. Each problem in words; none means it holds.
std::vector<std::string> CheckQuadsAndElimPanels(const Tournament& t);

// One way of placing or moving judges in a round: its name, the run, and
// what of the rules it does not keep (the checks after it, and after every
// later route, leave that out).
struct PlacementRoute {
  std::string name;
  std::function<void(Tournament&)> run;
  std::function<void(PlacementRules&)> relaxes;
};
// Runs the routes in turn and, after each one, checks every division of the
// round (whatever rules.division holds), and that both sides of each of its
// debates hold it alike. Each problem names the route after which it was
// found; a problem is reported once, after the first route that left it.
std::vector<std::string> CheckEveryRoute(Tournament& t, const std::vector<PlacementRoute>& routes,
                                         PlacementRules rules);

// The debates of one division, every round, as they stand in memory (the
// per-round and ballot tables of its teams) and on disk (their PResult.DAT
// and Speaker3.DAT records). An action on another division must leave them
// as they were.
struct DivisionSnapshot {
  int division = 0;
  std::vector<int> teams;
  std::vector<std::vector<std::pair<std::string, std::string>>> memory;  // per team: (field, value)
  std::vector<std::string> disk;                                         // per team: record bytes
};
DivisionSnapshot SnapshotDivision(const Tournament& t, int division);
// What differs now from the snapshot, one line per team and table or record.
std::vector<std::string> CompareSnapshot(const Tournament& t, const DivisionSnapshot& before);

// The problems as one text for a test's failure message.
std::string PlacementProblemText(const std::vector<std::string>& problems);

}  // namespace kalv::test
