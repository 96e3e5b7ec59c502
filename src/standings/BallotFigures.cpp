#include "standings/BallotFigures.h"

#include <algorithm>
#include <array>
#include <limits>
#include <stdexcept>

namespace kalv::standings {

namespace {

template <typename T>
using PerBallot = std::array<std::array<T, kSlt>, kRnd>;  // [round][slot]

// The per-ballot figures of the team in hand, with its sums and counts.
struct TeamSheet {
  PerBallot<float> teamPoints{}, teamRank{};
  std::array<PerBallot<float>, 4> points{}, rank{};  // speakers 1-3
  std::array<float, 4> pointSum{}, rankSum{};
  std::array<int, 4> pointCount{}, rankCount{};
  bool needsAverages = false;
};

// The ballots of the team in hand: speakers' points and ranks (1-3) and
// judges, read through views (a counted team, the run's rounds, at most
// three slots).
struct TeamBallotViews {
  TeamBallotViews(const Tournament& t, int team)
      : points{{{}, {t.Speaker1Points, team}, {t.Speaker2Points, team}, {t.Speaker3Points, team}}},
        ranks{{{}, {t.Speaker1Rank, team}, {t.Speaker2Rank, team}, {t.Speaker3Rank, team}}},
        judges(t.BallotJudge, team) {}
  std::array<TeamBallots<const float>, 4> points;
  std::array<TeamBallots<const Int>, 4> ranks;
  TeamBallots<const Int> judges;
};

// A round decided by a forfeit or a sit-out without a decision leaves the
// team without points there: it needs its averages.
bool ForfeitOrSitOut(const StandingsRun& run, int team, int r) {
  return run.decision1(team, r) == 0 && run.outcome(team, r) > 1;
}

// Each examined ballot counts the points and ranks typed on it. Speaker by
// speaker: every sum still adds its ballots in the order of rounds, slots
// and speakers.
void CountBallots(const StandingsRun& run, int team, const TeamBallotViews& b, const BallotRules& rules,
                  TeamSheet& sh) {
  const int rounds = run.rounds, slots = run.prelimSlots, speakers = rules.speakers;
  const bool ranks = rules.ranks;
  std::array<bool, kRnd> examined{};
  for (int r = 1; r <= rounds; ++r) {
    examined[r] = !run.decidedByCode(team, r);
    if (!examined[r] && ForfeitOrSitOut(run, team, r)) sh.needsAverages = true;
  }
  for (int k = 1; k <= speakers; ++k) {
    float pointSum = 0.0f, rankSum = 0.0f;
    int counted = 0;
    for (int r = 1; r <= rounds; ++r) {
      if (!examined[r]) continue;
      for (int s = 1; s <= slots; ++s) {
        const float p = b.points[k](r, s);
        if (!(p < kAverageMarker)) {
          sh.needsAverages = true;
          continue;
        }
        sh.teamPoints[r][s] += p;
        sh.points[k][r][s] = p;
        pointSum += p;
        ++counted;
        if (ranks) {
          const float q = b.ranks[k](r, s);
          sh.teamRank[r][s] += q;
          sh.rank[k][r][s] = q;
          rankSum += q;
        }
      }
    }
    sh.pointSum[k] = pointSum;
    sh.pointCount[k] = counted;
    if (ranks) {
      sh.rankSum[k] = rankSum;
      sh.rankCount[k] = counted;
    }
  }
}

// APDA: a round counts the means of its judged ballots, once for each of
// its ballots that the speaker's points count on.
void CountPanelMeans(StandingsRun& run, int team, const TeamBallotViews& b, TeamSheet& sh) {
  Tournament& t = run.t;
  const bool twoSpeakers = run.speakersCounted == 2;
  for (int r = 1; r <= run.rounds; ++r) {
    const int panel = PanelSize(b.points[1], r);
    t.PanelJudgeCount = static_cast<Int>(panel);
    if (run.decidedByCode(team, r)) {
      if (ForfeitOrSitOut(run, team, r)) sh.needsAverages = true;
      continue;
    }
    // First sweep: the judged ballots of the panel.
    int count1 = 0, count2 = 0, rankSum1 = 0, rankSum2 = 0, pointsBallots = 0;
    float sum1 = 0.0f, sum2 = 0.0f;
    for (int s = 1; s <= panel; ++s) {
      if (b.judges(r, s) <= 0) continue;
      if (b.points[1](r, s) < kAverageMarker) {
        ++count1;
        sum1 += b.points[1](r, s);
        rankSum1 += b.ranks[1](r, s);
      }
      if (b.points[2](r, s) < kAverageMarker) {
        ++count2;
        sum2 += b.points[2](r, s);
        rankSum2 += b.ranks[2](r, s);
      }
      if (count1 > 0 || count2 > 0) ++pointsBallots;
    }
    // Second sweep: every ballot of the panel takes the means. When every
    // judged score of speaker 1 in the round is "A" while speaker 2 was
    // scored, speaker 1 has no mean: the ballot is left out of speaker 1's
    // figures as an "A" ballot is.
    const float mean1 = count1 > 0 ? sum1 / static_cast<float>(count1) : 0.0f;
    const float meanRank1 = count1 > 0 ? static_cast<float>(rankSum1) / static_cast<float>(count1) : 0.0f;
    const bool noMean1 = pointsBallots > 0 && count1 == 0;
    for (int s = 1; s <= panel; ++s) {
      const bool counts1 = b.points[1](r, s) < kAverageMarker;
      if (counts1) {
        if (!noMean1) ++sh.pointCount[1];
        if (pointsBallots > 0) {
          if (count1 > 0) sh.pointSum[1] += mean1;
          sh.teamPoints[r][s] = (sum1 + sum2) / static_cast<float>(pointsBallots);
          sh.teamRank[r][s] = static_cast<float>(rankSum1 + rankSum2) / static_cast<float>(pointsBallots);
        }
        if (count1 > 0) sh.points[1][r][s] = mean1;
      } else {
        sh.needsAverages = true;
      }
      if (!twoSpeakers) continue;
      if (counts1) {
        if (!noMean1) ++sh.rankCount[1];
        if (count1 > 0) {
          sh.rank[1][r][s] = meanRank1;
          sh.rankSum[1] += meanRank1;
        }
      } else {
        sh.needsAverages = true;
      }
      if (b.points[2](r, s) < kAverageMarker) {
        if (count2 > 0) {
          const float mean2 = sum2 / static_cast<float>(count2);
          const float meanRank2 = static_cast<float>(rankSum2) / static_cast<float>(count2);
          ++sh.pointCount[2];
          ++sh.rankCount[2];
          sh.points[2][r][s] = mean2;
          sh.pointSum[2] += mean2;
          sh.rank[2][r][s] = meanRank2;
          sh.rankSum[2] += meanRank2;
        }
      } else {
        sh.needsAverages = true;
      }
    }
  }
}

// The speakers' averages, cut to hundredths, put in for byes and "A" points.
void PutInAverages(StandingsRun& run, int team, const TeamBallotViews& b, const BallotRules& rules, int slots,
                   TeamSheet& sh) {
  Tournament& t = run.t;
  std::array<float, 4> avgPoints{}, avgRank{};
  for (int k = 1; k <= rules.averageSpeakers; ++k) {
    if (sh.pointCount[k] > 0) avgPoints[k] = CutAverage(sh.pointSum[k] / static_cast<float>(sh.pointCount[k]));
    if (sh.rankCount[k] > 0) avgRank[k] = CutAverage(sh.rankSum[k] / static_cast<float>(sh.rankCount[k]));
    t.AveragePoints(team, k - 1) = avgPoints[k];
    t.AverageRank(team, k - 1) = avgRank[k];
  }
  const int rounds = run.rounds, speakers = rules.averageSpeakers;
  for (int r = 1; r <= rounds; ++r) {
    const bool bye = run.isBye(team, r);
    for (int s = 1; s <= slots; ++s) {
      if (bye) {
        sh.teamPoints[r][s] = 0.0f;
        sh.teamRank[r][s] = 0.0f;
      }
      for (int k = 1; k <= speakers; ++k) {
        if (!bye && b.points[k](r, s) != kAverageMarker) continue;
        sh.teamPoints[r][s] += avgPoints[k];
        sh.teamRank[r][s] += avgRank[k];
        sh.points[k][r][s] = avgPoints[k];
        sh.rank[k][r][s] = avgRank[k];
      }
    }
  }
}

// Levels 1 to `levels` of a points series: each level drops the highest and
// the lowest ballot not yet dropped (the first found on equal values).
void PointDrops(const PerBallot<float>& v, int rounds, int slots, int levels, float level0, float* level) {
  if (levels <= 0) return;
  // The ballots in reading order, with one place past them for "none found";
  // a dropped ballot becomes NaN, which neither search ever takes.
  std::array<float, kRnd * kSlt + 1> value;
  int n = 0;
  for (int r = 1; r <= rounds; ++r)
    for (int s = 1; s <= slots; ++s) value[static_cast<std::size_t>(n++)] = v[r][s];
  float previous = level0;
  for (int k = 1; k <= levels; ++k) {
    float high = 0.0f, low = 200.0f;
    int hi = n, lo = n;
    for (int i = 0; i < n; ++i) {
      // Selects rather than branches: the ballots come in no order.
      const float x = value[static_cast<std::size_t>(i)];
      const bool higher = x > high, lower = x < low;
      high = higher ? x : high;
      hi = higher ? i : hi;
      low = lower ? x : low;
      lo = lower ? i : lo;
    }
    value[static_cast<std::size_t>(lo)] = std::numeric_limits<float>::quiet_NaN();
    value[static_cast<std::size_t>(hi)] = std::numeric_limits<float>::quiet_NaN();
    level[k] = previous;
    if (high + low != 200.0f) level[k] = previous - (high + low);
    previous = level[k];
  }
}

// Levels 1 and 2 of a ranks series. The low starts at 5, so a rank of 5 or more
// is never dropped as the low; level 2 passes over level 1's high ballot in
// its search for the high and its low ballot in the search for the low.
void RankDrops(const PerBallot<float>& v, int rounds, int slots, int levels, float level0, float* level) {
  int hr1 = -1, hs1 = -1, lr1 = -1, ls1 = -1;
  float previous = level0;
  for (int k = 1; k <= levels; ++k) {
    float high = 0.0f, low = 5.0f;
    int hr = 0, hs = 0, lr = 0, ls = 0;
    for (int r = 1; r <= rounds; ++r)
      for (int s = 1; s <= slots; ++s) {
        if (v[r][s] > high && !(r == hr1 && s == hs1)) high = v[r][s], hr = r, hs = s;
        if (v[r][s] < low && !(r == lr1 && s == ls1)) low = v[r][s], lr = r, ls = s;
      }
    hr1 = hr, hs1 = hs, lr1 = lr, ls1 = ls;
    level[k] = previous;
    if (high + low != 5.0f) level[k] = previous - (high + low);
    previous = level[k];
  }
}

}  // namespace

int PanelSize(const TeamBallots<const float>& speaker1, int round) {
  int size = 1;
  if (speaker1(round, 2) > 0) size = 2;
  if (speaker1(round, 3) > 0) size = 3;
  return size;
}

int PanelSize(const Tournament& t, int team, int round) {
  (void)t.Speaker1Points(team, round, kMaxSlot);  // checks the team and the round
  return PanelSize(TeamBallots<const float>(t.Speaker1Points, team), round);
}

void ComputeBallotFigures(StandingsRun& run, const BallotRules& rules) {
  // A team has speakers 1-3: their ballots are read through views.
  if (rules.speakers > 3 || rules.averageSpeakers > 3) throw std::logic_error("a team has at most three speakers");
  Figures& fig = *run.fig;
  // APDA reads every round through slot 1 once the counting is done.
  const int slots = rules.panelMeans ? 1 : run.prelimSlots;
  // Only the drop levels that some letter reads are worked out.
  const int pointLevels = run.pointDropLevels(), rankLevels = run.rankDropLevels();
  const int rounds = run.rounds, averageSpeakers = rules.averageSpeakers;
  for (int team : run.teams) {
    TeamSheet sh;
    const TeamBallotViews ballots(run.t, team);
    if (rules.panelMeans) CountPanelMeans(run, team, ballots, sh);
    else CountBallots(run, team, ballots, rules, sh);
    for (int r = 1; r <= kMaxRound; ++r)
      if (run.isBye(team, r)) sh.needsAverages = true;
    if (sh.needsAverages) PutInAverages(run, team, ballots, rules, slots, sh);

    // Each total adds its ballots round by round, slot by slot; the eight
    // totals are added side by side (those of speakers past averageSpeakers
    // are not read).
    float total = 0.0f, rankTotal = 0.0f;
    std::array<float, 4> spTotal{}, spRankTotal{};
    for (int r = 1; r <= rounds; ++r)
      for (int s = 1; s <= slots; ++s) {
        total += sh.teamPoints[r][s];
        rankTotal += sh.teamRank[r][s];
        spTotal[1] += sh.points[1][r][s];
        spTotal[2] += sh.points[2][r][s];
        spTotal[3] += sh.points[3][r][s];
        spRankTotal[1] += sh.rank[1][r][s];
        spRankTotal[2] += sh.rank[2][r][s];
        spRankTotal[3] += sh.rank[3][r][s];
      }
    float level[5] = {};
    fig.TeamPointTotals(team, 0) = total;
    PointDrops(sh.teamPoints, run.rounds, slots, pointLevels, total, level);
    for (int k = 1; k <= pointLevels; ++k) fig.TeamPointTotals(team, k) = level[k];
    fig.TeamRankTotals(team, 0) = rankTotal;
    RankDrops(sh.teamRank, run.rounds, slots, rankLevels, rankTotal, level);
    for (int k = 1; k <= rankLevels; ++k) fig.TeamRankTotals(team, k) = level[k];
    for (int sp = 1; sp <= averageSpeakers; ++sp) {
      fig.SpeakerPointTotals(team, 0, sp) = spTotal[sp];
      fig.SpeakerRankTotals(team, 0, sp) = spRankTotal[sp];
      if (sp > rules.speakers) continue;  // a speaker not counted has no drops
      PointDrops(sh.points[sp], run.rounds, slots, pointLevels, spTotal[sp], level);
      for (int k = 1; k <= pointLevels; ++k) fig.SpeakerPointTotals(team, k, sp) = level[k];
      RankDrops(sh.rank[sp], run.rounds, slots, rankLevels, spRankTotal[sp], level);
      for (int k = 1; k <= rankLevels; ++k) fig.SpeakerRankTotals(team, k, sp) = level[k];
    }
  }
}

void ComputeJudgeAverages(StandingsRun& run, int slots, int speakers) {
  const Tournament& t = run.t;
  std::array<float, kEnt> sum{};
  std::array<int, kEnt> count{};
  slots = std::clamp(slots, 0, kMaxSlot);
  speakers = std::clamp(speakers, 0, 3);
  const int rounds = run.rounds;
  for (int team : run.teams) {
    const TeamBallotViews b(t, team);
    for (int r = 1; r <= rounds; ++r)
      for (int s = 1; s <= slots; ++s) {
        const int j = b.judges(r, s);
        if (j < 1 || j > kMaxEntity) continue;
        for (int k = 1; k <= speakers; ++k) {
          const float p = b.points[k](r, s);
          if (p > 0 && p < kAverageMarker) {
            sum[static_cast<std::size_t>(j)] += p;
            ++count[static_cast<std::size_t>(j)];
          }
        }
      }
  }
  const int lastJudge = std::min<int>(t.MaxJudge, kMaxEntity);
  for (int j = 1; j <= lastJudge; ++j)
    if (count[static_cast<std::size_t>(j)] > 0 && run.isNamedJudge(j))
      run.fig->JudgeAveragePoints[j] =
          sum[static_cast<std::size_t>(j)] / static_cast<float>(count[static_cast<std::size_t>(j)]);
}

}  // namespace kalv::standings
