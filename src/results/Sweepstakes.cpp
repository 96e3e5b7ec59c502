#include "results/Sweepstakes.h"

#include <algorithm>

#include "data/Codec.h"
#include "data/DebateDecision.h"
#include "data/QuadsModel.h"
#include "data/Settings.h"
#include "results/ElimVoteCount.h"
#include "results/StandingsLines.h"

namespace kalv::results {

namespace {

bool SweepCountedInDivision(const Tournament& t, int team, int division) {
  return t.TeamDivision[team] == division && t.StopScheduling[team] != 1 && !Trim(t.TeamName[team]).empty();
}

// The side (1 or 2) and debate of a team at an elimination level; 0 when it
// is in none of the level's debates.
std::pair<int, int> SweepFindInLevel(const Tournament& t, int team, int division, int level) {
  for (int j = 1; j <= ElimDebateCount(level); ++j)
    for (int side = 1; side <= 2; ++side)
      if (t.ElimTeam(level, division, j, side) == team) return {j, side};
  return {0, 0};
}

// Wins and losses over rounds 1 to `rounds`: a bye one win, a forfeit one
// loss; else the ballots of slots 1 to `slots` each counted (`byBallots`),
// or the round's record (RoundRecord: one or two judges by ballot, three by
// the panel's decision).
void SweepPrelims(const Tournament& t, SweepstakesTeam& s, int rounds, int slots, bool byBallots) {
  for (int r = 1; r <= rounds; ++r) {
    const DebateBallots b = BallotsOf(t, s.team, r);
    if (!byBallots || b.outcome == 1 || b.outcome == 2) {
      const WinsLosses w = RoundRecord(b, slots, CodeRule::Always);
      s.wins += w.wins;
      s.losses += w.losses;
      continue;
    }
    for (int slot = 1; slot <= slots && slot <= kMaxSlot; ++slot) {
      s.wins += b.decision[static_cast<std::size_t>(slot - 1)] == 1;
      s.losses += b.decision[static_cast<std::size_t>(slot - 1)] == 2;
    }
  }
}

template <typename Score>
SweepstakesResult ComputeSweepstakesWith(const Tournament& t, Score score) {
  SweepstakesResult r;
  const int divisions = std::clamp<int>(t.DivisionCount, 0, kMaxDivision);
  for (int d = 1; d <= divisions; ++d) {
    const SweepstakesAwardValues v = ReadSweepstakesValues(t, d);
    auto& list = r.divisions[static_cast<std::size_t>(d)];
    for (int team = 1; team <= kMaxEntity; ++team) {
      if (!SweepCountedInDivision(t, team, d)) continue;
      SweepstakesTeam s;
      s.team = team;
      s.division = d;
      s.school = t.TeamSchool[team];
      score(d, v, s);
      for (int row = 1; row <= 10; ++row) s.rows[0] += s.rows[static_cast<std::size_t>(row)];
      list.push_back(s);
    }
    std::stable_sort(list.begin(), list.end(), [](const SweepstakesTeam& a, const SweepstakesTeam& b) {
      if (a.school != b.school) return a.school < b.school;
      return a.total() > b.total();
    });
    // A school counts its best "Max teams" teams of the division (0: 64).
    const int maxTeams = v[11] == 0 ? 64 : v[11];
    int school = -1, counted = 0;
    for (const auto& s : list) {
      if (s.school != school) school = s.school, counted = 0;
      if (s.school <= kMaxEntity || s.school > 2 * kMaxEntity) continue;
      if (++counted <= maxTeams) r.schoolTotal[static_cast<std::size_t>(s.school - kMaxEntity)] += s.total();
    }
  }
  for (int i = 1; i <= kMaxEntity; ++i)
    if (r.schoolTotal[static_cast<std::size_t>(i)] > 0)
      r.schools.push_back({i + kMaxEntity, r.schoolTotal[static_cast<std::size_t>(i)]});
  std::stable_sort(r.schools.begin(), r.schools.end(),
                   [](const SweepstakesSchool& a, const SweepstakesSchool& b) { return a.total > b.total; });
  return r;
}

}  // namespace

SweepstakesAwardValues ReadSweepstakesValues(const Tournament& t, int division) {
  SweepstakesAwardValues v{};
  if (division < 1 || division > kMaxDivision) return v;
  const std::string& line = t.TournLines[30 + division];
  for (int f = 1; f <= 11; ++f) v[static_cast<std::size_t>(f)] = ValInt(Field(line, 3 * f - 2, 3));
  return v;
}

const SweepstakesTeam* SweepstakesResult::find(int team) const {
  for (const auto& list : divisions)
    for (const auto& s : list)
      if (s.team == team) return &s;
  return nullptr;
}

ElimRun ElimRunOf(const Tournament& t, int team, int division, int firstLevel) {
  ElimRun run;
  if (firstLevel < 1 || firstLevel > kMaxElimLevel || team < 1) return run;
  for (int level = firstLevel; level >= 1; --level) {
    const auto [debate, side] = SweepFindInLevel(t, team, division, level);
    if (debate == 0) break;
    run.broke = true;
    const auto votes = ElimVotesOf(t, level, division, debate);
    bool won;
    if (votes[1] + votes[2] > 0) {
      // A debated round is scored by its votes, once.
      won = votes[static_cast<std::size_t>(side)] > votes[static_cast<std::size_t>(3 - side)];
    } else {
      // Not debated: the advance code decides; a final between two teams
      // of one school goes to the side-1 team.
      int code = t.ElimAdvance(level, division, debate);
      if (level == 1) {
        const int s1 = t.ElimTeam(1, division, debate, 1), s2 = t.ElimTeam(1, division, debate, 2);
        const int school1 = s1 >= 1 && s1 <= kMaxEntity ? t.TeamSchool[s1] : 0;
        const int school2 = s2 >= 1 && s2 <= kMaxEntity ? t.TeamSchool[s2] : 0;
        if (school1 > kMaxEntity && school1 == school2) code = 2;
      }
      won = (code == 2 && side == 1) || (code == 3 && side == 2);
    }
    if (won) ++run.wins;
    if (level == 1) run.wonFinal = won;
    run.deepest = level;
  }
  return run;
}

SweepstakesResult ComputeSweepstakes(const Tournament& t) {
  return ComputeSweepstakesWith(t, [&t](int d, const SweepstakesAwardValues& v, SweepstakesTeam& s) {
    // One or two judges count ballots, three the debates by majority.
    if (t.PrelimJudges >= 1 && t.PrelimJudges <= 3)
      SweepPrelims(t, s, LastOwnRound(t), t.PrelimJudges, t.PrelimJudges < 3);
    s.rows[8] = s.wins * v[8];
    s.rows[9] = s.losses * v[9];
    const ElimRun run = ElimRunOf(t, s.team, d, FirstElimLevel(t, d));
    if (!run.broke) return;
    s.rows[7] = v[7];
    // Placement by the deepest level: final (won or not), semis ... double octas.
    if (run.deepest == 1) {
      if (run.wonFinal) s.rows[1] = v[1];
      else s.rows[2] = v[2];
    } else if (run.deepest <= 5) {
      s.rows[static_cast<std::size_t>(run.deepest + 1)] = v[static_cast<std::size_t>(run.deepest + 1)];
    }
    s.rows[10] = run.wins * v[10];
  });
}

SweepstakesResult ComputeSweepstakesNCFL(const Tournament& t) {
  return ComputeSweepstakesWith(t, [&t](int, const SweepstakesAwardValues&, SweepstakesTeam& s) {
    // NCFL: the ballots of rounds 1-4, and only with three-judge prelims.
    if (t.PrelimJudges == 3) SweepPrelims(t, s, 4, 3, true);
    s.rows[8] = s.wins * 5;
    s.rows[9] = s.losses * 2;
  });
}

SweepstakesResult ComputeSweepstakesForFormat(const Tournament& t) {
  return TournamentFormat(t) == '3' ? ComputeSweepstakesNCFL(t) : ComputeSweepstakes(t);
}

}  // namespace kalv::results
