#include "standings/KoreaFigures.h"

#include <array>
#include <vector>

namespace kalv::standings {

namespace {

constexpr int kSpeeches = 4;  // speakers 1-3 and the reply

// Points that count: above 0 and not the "A" marker.
bool Counts(float v) { return v > 0 && v != kAverageMarker; }

// The mean of the values above 0, cut to hundredths; 0 when there is none.
template <class Value>
float MeanOfScored(int rounds, Value value) {
  float sum = 0.0f;
  int count = 0;
  for (int r = 1; r <= rounds; ++r)
    if (value(r) > 0) {
      sum += value(r);
      ++count;
    }
  return count > 0 ? CutAverage(sum / static_cast<float>(count)) : 0.0f;
}

// Total (level 0) and high-low total (level 1) of a team's round values.
template <class Value>
void TotalAndHighLow(int rounds, Value value, float& total, float& highLow) {
  total = 0.0f;
  float high = 0.0f, low = 200.0f;
  for (int r = 1; r <= rounds; ++r) {
    const float v = value(r);
    total += v;
    if (v > high) high = v;
    if (v < low) low = v;
  }
  highLow = total;
  if (high + low != 200.0f) highLow = total - (high + low);
}

}  // namespace

RoundResult KoreaRecord(const StandingsRun& run, MajorityMarks& marks, int team,
                        const TeamBallots<const Int>& decisions, int r) {
  if (run.outcome(team, r) == 1) return {1, 0};
  if (run.outcome(team, r) == 2) return {0, 1};
  RoundResult res = MajorityOfBallots(decisions, r, 1, 3);
  if (res.wins + res.losses == 0) return res;
  // The ballots that agree with the decision count for the team.
  for (int s = 1; s <= 3; ++s) {
    const bool wonBallot = decisions(r, s) == 1;
    marks(team, r, s) = static_cast<Int>(wonBallot == (res.wins == 1) ? 1 : 2);
  }
  return res;
}

void ComputeKoreaFigures(StandingsRun& run, const MajorityMarks& marks) {
  const Tournament& t = run.t;
  Tournament& out = run.t;
  Figures& fig = *run.fig;
  // Round points of every team: the team's and each speech's, by round.
  struct TeamRoundPoints {
    std::array<float, kRnd> team{};
    std::array<std::array<float, kSpeeches + 1>, kRnd> speech{};
  };
  std::vector<TeamRoundPoints> points(static_cast<std::size_t>(kEnt));
  auto of = [&](int team) -> TeamRoundPoints& { return points[static_cast<std::size_t>(team)]; };

  // Pass 2: the points of each round from its majority ballots. A counted
  // team, the run's rounds and slots 1-3: read through views.
  for (int team : run.teams) {
    const TeamBallots<const Int> mark(marks, team);
    const TeamBallots<const float> speech[kSpeeches + 1] = {
        {}, {t.Speaker1Points, team}, {t.Speaker2Points, team}, {t.Speaker3Points, team}, {t.ReplyPoints, team}};
    TeamRoundPoints& mine = of(team);
    for (int r = 1; r <= run.rounds; ++r) {
      if (!(run.decision1(team, r) > 0 || run.outcome(team, r) == 0)) continue;
      std::array<float, kSpeeches + 1> sum{};
      std::array<int, kSpeeches + 1> count{};
      float roundTotal = 0.0f;
      int ballots = 0;
      for (int s = 1; s <= 3; ++s) {
        if (mark(r, s) != 1) continue;
        for (int k = 1; k <= kSpeeches; ++k) {
          const float v = speech[k](r, s);
          if (!Counts(v)) continue;
          ++count[k];
          sum[k] += v;
          roundTotal += v;
        }
        if (Counts(speech[1](r, s))) ++ballots;
      }
      for (int k = 1; k <= kSpeeches; ++k)
        if (count[k] > 0) mine.speech[r][k] = CutAverage(sum[k] / static_cast<float>(count[k]));
      if (ballots > 0) mine.team[r] = roundTotal / static_cast<float>(ballots);
    }
  }

  // Pass 3: averages, byes and totals.
  for (int team : run.teams) {
    TeamRoundPoints& mine = of(team);
    auto teamValue = [&](int r) { return mine.team[r]; };
    const float teamAverage = MeanOfScored(run.rounds, teamValue);
    std::array<float, kSpeeches + 1> average{};
    for (int k = 1; k <= kSpeeches; ++k)
      average[k] = MeanOfScored(run.rounds, [&](int r) { return mine.speech[r][k]; });
    for (int k = 1; k <= 3; ++k) out.AveragePoints(team, k - 1) = average[k];
    out.AverageReplyPoints[team] = average[4];

    for (int r = 1; r <= run.rounds; ++r) {
      if (!run.isBye(team, r)) continue;
      mine.team[r] = teamAverage;
      for (int k = 1; k <= 3; ++k) mine.speech[r][k] = average[k];
    }
    TotalAndHighLow(run.rounds, teamValue, fig.TeamPointTotals(team, 0), fig.TeamPointTotals(team, 1));
    for (int k = 1; k <= 3; ++k)
      TotalAndHighLow(
          run.rounds, [&](int r) { return mine.speech[r][k]; }, fig.SpeakerPointTotals(team, 0, k),
          fig.SpeakerPointTotals(team, 1, k));
  }

  // Pass 4: margins over the debated rounds.
  for (int team : run.teams) {
    const TeamRounds<const Int> opponents(t.Opponent, team);
    for (int r = 1; r <= run.rounds; ++r) {
      const int o = opponents(r);
      if (o < 1 || o > kMaxEntity) continue;
      if (run.decision1(team, r) != 0 || run.outcome(team, r) <= 0)
        fig.MarginTotals[team] += of(team).team[r] - of(o).team[r];
    }
  }
}

}  // namespace kalv::standings
