/*
 * Works out CEDA sweepstakes points per team and prints them by school. For each sanctioned
 * division, ComputeCedaPoints runs the standings, counts the prelim wins in the window from
 * CedaPrelimWindow, then lets CedaElimLevels add elimination points and seeds. PrintCEDAReport
 * needs those results first, both for the totals that rank the teams and for the win-loss records
 * on their lines. Teams outside the sanctioned divisions keep zero points.
 */
#include "results/CedaReport.h"

#include <algorithm>
#include <cmath>

#include "data/Codec.h"
#include "data/ElimLevels.h"
#include "data/Settings.h"
#include "results/ElimVoteCount.h"
#include "results/NdtRanking.h"
#include "results/SchoolReportPage.h"
#include "results/StandingsLines.h"
#include "standings/Standings.h"

namespace kalv::results {

namespace {

// A recorded outcome of 1 wins outright. Otherwise the ballots decide: the single ballot with one
// judge, at least two with two or three judges, so a 1-1 split is not a win. Other judge counts
// never give a win.
bool CedaRoundWon(const Tournament& t, int team, int round) {
  const int judges = t.PrelimJudges;
  if (judges < 1 || judges > 3) return false;
  if (t.RoundOutcome(team, round) == 1) return true;
  if (judges == 1) return t.BallotDecision(team, round, 1) == 1;
  int won = 0;
  for (int slot = 1; slot <= judges; ++slot) won += t.BallotDecision(team, round, slot) == 1;
  return won >= 2;
}

// Walks from the division's first elimination level down to level 1, adding points to what a team
// already has. Seeds are taken from the first level only, and only if that level pays.
void CedaElimLevels(const Tournament& t, const CedaInputs& in, int d, CedaPoints& pts) {
  const int first = FirstElimLevel(t, d);
  if (first == 0) return;
  int size = 0;
  // Size counts the teams with a decision on their first ballot of round 1, not all teams entered.
  for (int team = 1; team <= kMaxEntity; ++team) size += t.TeamDivision[team] == d && t.BallotDecision(team, 1, 1) > 0;
  auto host = [&](int team) { return in.hostSchool != 0 && t.TeamSchool[team] == in.hostSchool; };
  auto valid = [](int team) { return team >= 1 && team <= kMaxEntity; };
  for (int level = first; level >= 1; --level) {
    // A level too large for the division is skipped while lower ones may still pay: with 20 teams
    // level 4 needs 29 and is passed over, level 3 needs 15 and counts.
    if (size < CedaLevelMinimum(level)) continue;
    const int debates = ElimDebateCount(level);
    for (int g = 1; g <= debates; ++g) {
      const int s1 = t.ElimTeam(level, d, g, 1), s2 = t.ElimTeam(level, d, g, 2);
      // Paired seeds add up to one more than the number of teams in the level: with 8 debates,
      // debate 3 pairs seeds 3 and 14.
      const int s2Seed = 2 * debates + 1 - g;
      // A bye advances its team; the bracket in memory is left as it is.
      const int advance = IsElimBye(t, level, d, g) ? 2 : t.ElimAdvance(level, d, g);
      // The team goes on without a ballot count: 3 advances the second team, 2 the first. It earns
      // the flat 3 points unless it is from the host school, which still gets its seed.
      if (advance >= 2) {
        const int winner = advance == 3 ? s2 : s1;
        if (!valid(winner)) continue;
        if (level == first) pts[static_cast<std::size_t>(winner)].seed = advance == 3 ? s2Seed : g;
        if (!host(winner)) pts[static_cast<std::size_t>(winner)].elim += 3;
        continue;
      }
      if (level == first) {
        if (valid(s1)) pts[static_cast<std::size_t>(s1)].seed = g;
        if (valid(s2)) pts[static_cast<std::size_t>(s2)].seed = s2Seed;
      }
      const auto votes = ElimVotesOf(t, level, d, g);
      for (int side = 1; side <= 2; ++side) {
        const int team = side == 1 ? s1 : s2;
        if (!valid(team) || host(team)) continue;
        // Since 3 - side turns 1 into 2 and 2 into 1, each team's ballots are set against its
        // opponent's.
        const int own = votes[static_cast<std::size_t>(side)], other = votes[static_cast<std::size_t>(3 - side)];
        pts[static_cast<std::size_t>(team)].elim += CedaElimPoints(own, other);
      }
    }
  }
}

}  // namespace

CedaWindow CedaPrelimWindow(const Tournament& t, int division) {
  const int prelims = NdtPrelimCount(t, division);
  CedaWindow w;
  w.last = prelims;
  // Starting at round 4 of 9, 3 of 8 or 2 of 7 leaves six rounds to count. Format 2 keeps the
  // default start at round 1.
  if (TournamentFormat(t) != '2') w.first = prelims == 9 ? 4 : prelims == 8 ? 3 : prelims == 7 ? 2 : 1;
  return w;
}

int CedaLevelMinimum(int level) {
  static const int kMinimum[] = {0, 0, 8, 15, 29, 58, 115};
  return level >= 1 && level <= kMaxElimLevel ? kMinimum[level] : 0;
}

// A tie or loss earns nothing. A split win earns 2, so 2-1 and 4-1 are equal; a unanimous win
// earns its ballots up to 3, so 1-0 gives 1 and 5-0 gives 3.
int CedaElimPoints(int ballotsFor, int ballotsAgainst) {
  if (ballotsFor <= ballotsAgainst) return 0;
  if (ballotsAgainst >= 1) return 2;
  return std::min(ballotsFor, 3);
}

CedaPoints ComputeCedaPoints(Tournament& t, const CedaInputs& in) {
  CedaPoints pts(kEnt);
  const int divisions = std::clamp<int>(t.DivisionCount, 0, kMaxDivision);
  for (int d = 1; d <= divisions; ++d) {
    if (!in.sanctioned[static_cast<std::size_t>(d)]) continue;
    const CedaWindow w = CedaPrelimWindow(t, d);
    // ComputeStandings takes its division and last round from the Tournament, so both are set
    // before the call. They are not restored here.
    t.CurrentDivision = static_cast<Int>(d);
    t.ThroughRound = static_cast<Int>(w.last);
    ComputeStandings(t);
    for (int team = 1; team <= kMaxEntity; ++team) {
      if (t.TeamDivision[team] != d) continue;
      int won = 0;
      for (int r = w.first; r <= w.last; ++r) won += CedaRoundWon(t, team, r);
      // Every team of the division gets at least 1 point, even without a win.
      pts[static_cast<std::size_t>(team)].prelim = std::max(won, 1);
    }
    CedaElimLevels(t, in, d, pts);
  }
  return pts;
}

void PrintCEDAReport(Tournament& t, Printer& p, const CedaInputs& in) {
  const std::vector<int> schools = SchoolsWithNamedTeams(t);
  const CedaPoints pts = ComputeCedaPoints(t, in);
  const auto total = [&pts](int team) { return pts[static_cast<std::size_t>(team)].total(); };
  SchoolReportPage pg(t, p, "CEDA Sweepstakes Report",
                      {{0.02, "School Total"}, {0.09, "Team Total"}, {0.17, "Prelim Pts"}, {0.25, "Elim Pts"}});
  pg.start();
  for (int h : schools) {
    // School names are indexed from 1 but school numbers follow the 400 teams, so index 5 is
    // school 405.
    t.CurrentSchool = static_cast<Int>(h + kMaxEntity);
    const std::vector<int> teams = SchoolTeamsByValue(t, t.CurrentSchool, total);
    // Text height depends on the current font, so each size is set before measuring. The size left
    // at 18 also serves the school line that follows.
    p.setFontSize(12);
    const double teamLine = p.textHeight("TEST");
    p.setFontSize(18);
    const double block = p.textHeight("TEST") + teamLine * static_cast<double>(teams.size());
    // Asks for room for the school line and all its team lines together, so that a school is not
    // split when it can be helped.
    pg.fitBlock(std::round(p.currentY() + block + 0.004 * pg.h()), 18);
    pg.at(0.03, Str(BestTwoTotal(teams, total)));
    pg.at(0.46, Trim(t.SchoolName[h]));
    pg.endLine();
    p.setFontSize(12);
    for (int team : teams) {
      pg.fitLine(teamLine, 12);
      const CedaTeamPoints& tp = pts[static_cast<std::size_t>(team)];
      pg.at(0.10, Str(tp.total()));
      pg.at(0.18, Str(tp.prelim));
      pg.at(0.26, Str(tp.elim));
      std::string name = Trim(t.TeamName[team]) + " " + t.TeamWinLoss[team] + " ";
      if (tp.seed > 0) name += "Seed " + std::to_string(tp.seed);
      pg.at(0.50, name);
      pg.endLine();
    }
    pg.closeBlock();
  }
  pg.finish();
}

}  // namespace kalv::results
