#pragma once
// The team and speaker figures taken ballot by ballot (every format but the
// Asian parliamentary one): the points and ranks each ballot counts, the
// speakers' averages standing in for byes and "A" points, the totals, the
// high-low drops, and the judges' average points.

#include "standings/StandingsRun.h"

namespace kalv::standings {

struct BallotRules {
  int speakers = 2;         // speakers whose points are counted (1-3)
  bool ranks = true;        // speaker ranks are counted
  int averageSpeakers = 2;  // speakers whose averages are written and put in
  // APDA: the panel of each round is read from its ballots, a round counts
  // its panel's means, and every figure after the counting reads slot 1.
  bool panelMeans = false;
};

// Pass 2: the figures of every counted team into run.fig.
void ComputeBallotFigures(StandingsRun& run, const BallotRules& rules);

// Pass 3: every named judge's average points over the ballots of the
// division's counted teams, in slots 1 to `slots`, for speakers 1 to `speakers`.
void ComputeJudgeAverages(StandingsRun& run, int slots, int speakers);

// APDA: the panel of a debate: 1, then 2 when the first speaker has points
// on ballot 2, then 3 when the first speaker has points on ballot 3.
int PanelSize(const Tournament& t, int team, int round);
// The same from a view of the team's first speakers' points (a round of 0-9).
int PanelSize(const TeamBallots<const float>& speaker1, int round);

}  // namespace kalv::standings
