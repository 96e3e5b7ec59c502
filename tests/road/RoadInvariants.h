#pragma once
// What must hold in a tournament after every round, whatever the format:
// the schedule of the round (teams, judges, rooms), the ballots entered, the
// standings against the decisions, and the data folder against memory. Each
// check returns the problems it found, in words; none means it holds.

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "data/Tournament.h"

namespace kalv::test {

struct RoadRules {
  // NCFCA: teams are kept apart by their team codes (TeamCodeConflict as the
  // scheduler built it), and teams of one school may meet.
  bool teamCodes = false;
};

// The decisions the operator entered: (team, round) -> true for a win.
using EnteredDecisions = std::map<std::pair<int, int>, bool>;

// The teams of the tournament that take part in rounds (named, in a
// division of the tournament, not stopped).
std::vector<int> RoadActiveTeams(const Tournament& t);

// The schedule of one round over every division: each active team in
// exactly one debate (or a bye), opponents and sides symmetric, no meeting of
// blocked teams, of teams that met before or of one school (code), judges
// once each, none of a team's school, struck, blocked or unavailable, and a
// room for each debate, none holding two debates at one time.
std::vector<std::string> CheckRoundSchedule(const Tournament& t, int round, const RoadRules& rules);

// Every debate of the round has a decided ballot in each judge's slot, and
// the decisions are the ones entered.
std::vector<std::string> CheckRoundBallots(const Tournament& t, int round, const EnteredDecisions& entered);

// The standings just run for `division` through `round`: each team's wins
// are the decisions entered for it.
std::vector<std::string> CheckStandingsWins(const Tournament& t, int division, int round,
                                            const EnteredDecisions& entered);

// A fresh start-up load of the data folder gives exactly the tables in
// memory; each table that differs is named with its first differing entry.
std::vector<std::string> CheckFreshLoad(const Tournament& t);

// ---- the elimination rounds
// The debates of `level` of `division` hold the winners of the level before:
// the winner of debate i of level L + 1 (D debates) stands at level L in
// side 1 of debate i when i <= D / 2, else in side 2 of debate D + 1 - i; a
// debate of the level before that has no winner leaves its place empty.
std::vector<std::string> CheckElimAdvances(const Tournament& t, int division, int level);

// In time block `block` (TOURN line 14) over every division and level held
// in it: no judge on two panels or twice on one, no room for two debates.
std::vector<std::string> CheckElimBlock(const Tournament& t, int block);

// The decided debates of a level: a debate of two teams with the normal code
// has a vote in every judge's seat and none in an empty one, a majority for
// one side and no other code; a bye advances its one team. `decided` debates
// are every debate of two teams.
std::vector<std::string> CheckElimDecisions(const Tournament& t, int division, int level);

// The winner of a debate as the votes or the code place it (0 for none).
int RoadElimWinner(const Tournament& t, int division, int level, int debate);

// ---- the quads round 9 (division 1's ninth round letter "Q"): the round-9
// entries are indexed by seed position, debate u (1-64) between positions u
// and 129 - u.
// Each played debate (both positions hold a team; no team at two positions)
// has the same judges and room at both positions, a judge in slot 1, no judge
// twice in the round, none of a team's school, blocked against a team or its
// judge in a round before (slot 1 of rounds 1-8), a room of its own; the
// decisions of the two positions are complementary, and with `decided` every
// judge's slot holds one.
std::vector<std::string> CheckQuadsRound(const Tournament& t, bool decided);

// The winner of quads debate u as the ballots place it: the upper team when
// the lower position is empty or the lower team has no more ballots of slots
// 1-3 than the upper (0 for an empty upper position).
int RoadQuadsWinner(const Tournament& t, int upper);

// The triple octafinals of `division` hold the quads winners: debate k (1-32)
// the winner of seeds k and 129 - k on side 1 and the winner of seeds 65 - k
// and 64 + k on side 2; nothing else is set on them.
std::vector<std::string> CheckTriplesFromQuads(const Tournament& t, int division);

// The problems as one text for a test's failure message.
std::string RoadProblemText(const std::vector<std::string>& problems);

}  // namespace kalv::test
