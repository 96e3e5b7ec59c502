/*
 * Turns prelim wins and elimination panel votes into ranking points per team, then prints them
 * grouped by school. For each division flagged in the inputs, the standings are run first, because
 * the win counts are read from them; the prelim points come from a fixed table, and the
 * elimination levels are then added on top. The report computes all points before it sorts or
 * prints a school. Both steps work through the tournament's current-selection fields, so the
 * current division, the through round and, after a report, the current school are left changed.
 */
#include "results/NdtRanking.h"

#include <algorithm>
#include <cmath>

#include "data/Codec.h"
#include "data/ElimLevels.h"
#include "results/ElimVoteCount.h"
#include "results/SchoolReportPage.h"
#include "results/StandingsLines.h"
#include "standings/Standings.h"

namespace kalv::results {

namespace {

// Elimination slots can hold 0 for no team, so ids are tested before they index the points.
bool NdtTeamValid(int team) { return team >= 1 && team <= kMaxEntity; }

// Elimination points and seeds of one NDT division.
void NdtElimPoints(const Tournament& t, const NdtInputs& in, int d, NdtPoints& pts) {
  // Levels count down from the division's first elimination level to 1; 0 means there are no
  // eliminations to score.
  const int first = FirstElimLevel(t, d);
  if (first == 0) return;
  int field = 0;
  // The field is the division's teams with a decision on the first ballot of round 1, so a team
  // without one does not enlarge it.
  for (int team = 1; team <= kMaxEntity; ++team) field += t.TeamDivision[team] == d && t.BallotDecision(team, 1, 1) > 0;
  const bool varsity = in.varsity[static_cast<std::size_t>(d)];
  // Points add up over the levels. Hybrid and host school teams are dropped here, while their
  // opponents still earn; a host school of 0 excludes nobody.
  auto receive = [&](int team, int amount) {
    if (!NdtTeamValid(team) || in.hybrid(team) || (in.hostSchool != 0 && t.TeamSchool[team] == in.hostSchool)) return;
    pts[static_cast<std::size_t>(team)].elim += amount;
    if (varsity) pts[static_cast<std::size_t>(team)].varsityElim += amount;
  };
  for (int n = first; n >= 1; --n) {
    const int debates = ElimDebateCount(n);
    int teams = 0;
    for (int j = 1; j <= debates; ++j) teams += (t.ElimTeam(n, d, j, 1) > 0) + (t.ElimTeam(n, d, j, 2) > 0);
    // With a field of 20, a level of 16 teams is skipped (10 < 16) and one of 8 teams earns.
    // Skipping the first level also leaves the seeds at 0.
    if (field * 0.5 < teams) continue;  // a level of more than half the field earns nothing
    // Debate j holds seed j against the seed counted down from the top: with 8 debates, debate 1
    // is 1 against 16 and debate 3 is 3 against 14.
    int seed = 2 * debates;
    for (int j = 1; j <= debates; ++j, --seed) {
      const int s1 = t.ElimTeam(n, d, j, 1), s2 = t.ElimTeam(n, d, j, 2);
      int advance = t.ElimAdvance(n, d, j);
      if (IsElimBye(t, n, d, j)) advance = 2;  // a bye advances its team without debating
      int a1 = 0, a2 = 0;
      // An advance of 3 sends the side-2 team on; 2, or a bye, sends the side-1 team on. The
      // winner gets 6 and the other 3, without reading votes.
      if (advance >= 2) {
        a1 = advance == 3 ? 3 : 6;
        a2 = advance == 3 ? 6 : 3;
      } else {
        const auto votes = ElimVotesOf(t, n, d, j);
        std::tie(a1, a2) = NdtElimAwards(votes[1], votes[2]);
      }
      receive(s1, a1);
      receive(s2, a2);
      if (n == first) {
        if (NdtTeamValid(s1)) pts[static_cast<std::size_t>(s1)].seed = j;
        if (NdtTeamValid(s2)) pts[static_cast<std::size_t>(s2)].seed = seed;
      }
    }
  }
}

}  // namespace

bool NdtInputs::hybrid(int team) const {
  return team != 0 && std::find(hybrids.begin(), hybrids.end(), team) != hybrids.end();
}

int NdtPrelimCount(const Tournament& t, int division) {
  // Each division owns ten characters of the plan line, so division 2 starts at position 11. An
  // "N" in the seventh of them gives 6 prelims.
  const std::string plan = Field(t.TournLines[10], 10 * (division - 1) + 1, 10);
  for (int r = 1; r <= kMaxRound; ++r)
    if (plan[static_cast<std::size_t>(r - 1)] == 'N') return r - 1;
  // Quadruple octafinals in round 9 end the prelims like an "N".
  return plan[8] == 'Q' ? 8 : 9;
}

int NdtPrelimPoints(int prelims, int wins) {
  static const int kTable[9][9] = {
      {},
      {},
      {},
      {},
      {8, 10, 12, 14, 16},
      {8, 9, 11, 13, 15, 16},
      {8, 9, 11, 12, 13, 15, 16},
      {8, 9, 11, 12, 13, 14, 15, 16},
      {8, 9, 10, 11, 12, 13, 14, 15, 16},
  };
  // Keeps the lookup off the empty rows and the zero-filled row ends. Five wins in 8 prelims give
  // 13; 9 prelims give 0.
  if (prelims < 4 || prelims > 8 || wins < 0 || wins > prelims) return 0;
  return kTable[prelims][wins];
}

// A 3-0 gives 6 and 3, a 2-1 gives 5 and 4. A tie or a lone 1-0 vote matches no case and gives 0
// to both.
std::pair<int, int> NdtElimAwards(int v1, int v2) {
  auto side = [](int own, int other) {
    if (own >= 2 && other == 0) return 6;
    if (own > other && other >= 1) return 5;
    if (other > own && own >= 1) return 4;
    if (other >= 2 && own == 0) return 3;
    return 0;
  };
  return {side(v1, v2), side(v2, v1)};
}

NdtPoints ComputeNdtRankingPoints(Tournament& t, const NdtInputs& in) {
  NdtPoints pts(kEnt);
  const int divisions = std::clamp<int>(t.DivisionCount, 0, kMaxDivision);
  for (int d = 1; d <= divisions; ++d) {
    if (!in.ndt[static_cast<std::size_t>(d)]) continue;
    const int prelims = NdtPrelimCount(t, d);
    // The standings take their division and round limit from these fields, so both are set before
    // the call.
    t.CurrentDivision = static_cast<Int>(d);
    t.ThroughRound = static_cast<Int>(prelims);
    ComputeStandings(t);
    const bool varsity = in.varsity[static_cast<std::size_t>(d)];
    for (int team = 1; team <= kMaxEntity; ++team) {
      // Hybrids keep zero prelim points, but host school teams do earn them; the host rule applies
      // to eliminations alone.
      if (t.TeamDivision[team] != d || in.hybrid(team)) continue;
      const int points = NdtPrelimPoints(prelims, t.CumulativeWins(team, prelims));
      pts[static_cast<std::size_t>(team)].prelim = points;
      if (varsity) pts[static_cast<std::size_t>(team)].varsityPrelim = points;
    }
    NdtElimPoints(t, in, d, pts);
  }
  return pts;
}

void PrintNDTReport(Tournament& t, Printer& p, const NdtInputs& in) {
  const std::vector<int> schools = SchoolsWithNamedTeams(t);
  const NdtPoints pts = ComputeNdtRankingPoints(t, in);
  const auto& pointsOf = [&pts](int team) -> const NdtTeamPoints& { return pts[static_cast<std::size_t>(team)]; };
  const auto total = [&](int team) { return in.hybrid(team) ? 0 : pointsOf(team).total(); };
  const auto varsityTotal = [&](int team) { return in.hybrid(team) ? 0 : pointsOf(team).varsityTotal(); };

  SchoolReportPage pg(t, p, "Report For The NDT Ranking Director",
                      {{0.02, "School Total"},
                       {0.09, "Team Total"},
                       {0.17, "Prelim Pts"},
                       {0.25, "Elim Pts"},
                       {0.62, "Varsity Elims"},
                       {0.72, "Varsity Prelims"},
                       {0.82, "Varsity Total"},
                       {0.90, "School Var Pts"}});
  pg.start();
  for (int h : schools) {
    // School numbers follow the team numbers, so school h is stored as h + 400 while its name is
    // at index h.
    t.CurrentSchool = static_cast<Int>(h + kMaxEntity);
    const std::vector<int> teams = SchoolTeamsByValue(t, t.CurrentSchool, total);
    const std::vector<int> varsityTeams = SchoolTeamsByValue(t, t.CurrentSchool, varsityTotal);
    // Text height depends on the current font, so each size is set before it is measured.
    p.setFontSize(12);
    const double teamLine = p.textHeight("TEST");
    p.setFontSize(18);
    // The block reserves a line for each entry of both lists.
    const double block =
        std::round(p.textHeight("TEST")) + teamLine * static_cast<double>(teams.size() + varsityTeams.size());
    pg.fitBlock(p.currentY() + std::round(0.004 * pg.h() + block), 18);
    pg.at(0.03, Str(BestTwoTotal(teams, total)));
    pg.at(0.36, Trim(t.SchoolName[h]));
    pg.at(0.92, Str(BestTwoTotal(varsityTeams, varsityTotal)));
    pg.endLine();
    p.setFontSize(12);
    // Just the full team list is printed line by line; the varsity list serves the best-two total
    // in the heading and the space reserved.
    for (int team : teams) {
      pg.fitLine(teamLine, 12);
      const NdtTeamPoints& tp = pointsOf(team);
      pg.at(0.10, Str(tp.total()));
      pg.at(0.18, Str(tp.prelim));
      pg.at(0.26, Str(tp.elim));
      std::string name = Trim(t.TeamName[team]) + " " + t.TeamWinLoss[team] + " ";
      if (tp.seed > 0) name += "Seed " + std::to_string(tp.seed);
      pg.at(0.33, name);
      pg.at(0.65, Str(tp.varsityElim));
      pg.at(0.75, Str(tp.varsityPrelim));
      pg.at(0.85, Str(tp.varsityTotal()));
      pg.endLine();
    }
    pg.closeBlock();
  }
  pg.finish();
}

}  // namespace kalv::results
