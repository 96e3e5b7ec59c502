#pragma once
// The Asian parliamentary figures: each round's points are the means of the
// ballots that agree with the round's decision, three speakers and a reply
// speech a team; totals, one high-low drop of whole rounds, and margins.

#include "standings/StandingsRun.h"

namespace kalv::standings {

// MajorityBallot(team, round, slot): 1 the ballot's points count for the
// team (it agrees with the round's decision), 2 they do not, 0 the round was
// not decided by its ballots.
using MajorityMarks = BallotTable<Int>;

// The record of one round, marking the ballots of a round decided by them.
RoundResult KoreaRecord(const StandingsRun& run, MajorityMarks& marks, int team,
                        const TeamBallots<const Int>& decisions, int round);

// Passes 2 to 4: round points, averages, byes, totals, high-low drops and
// margins of every counted team into run.fig; the speakers' averages into
// AveragePoints and the reply averages into AverageReplyPoints.
void ComputeKoreaFigures(StandingsRun& run, const MajorityMarks& marks);

}  // namespace kalv::standings
