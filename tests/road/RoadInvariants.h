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

// The problems as one text for a test's failure message.
std::string RoadProblemText(const std::vector<std::string>& problems);

}  // namespace kalv::test
