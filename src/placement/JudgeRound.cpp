/*
 * Sets the stage for placing judges in one round of one division, then writes the result.
 * PrepareJudgeRound fills the shared WorkTable, whose rows are indexed by team (5, 8) or by judge
 * (1-4, 6), and turns the judge rows into SortList2, from which the placement systems draw.
 * PlaceJudgeRound calls it before placing and SaveDivisionRound after, both inside one save
 * operation.
 */
#include "placement/JudgeRound.h"

#include <algorithm>
#include <cmath>

#include "data/Codec.h"
#include "data/DebateDecision.h"
#include "data/QuadsModel.h"
#include "data/Savers.h"
#include "data/Sorts.h"
#include "standings/Standings.h"
#include "data/EntityRanges.h"

namespace kalv::placement {

namespace {}  // namespace

// Round r itself is included when it already has results. Unnamed and stopped teams are skipped,
// so their row 5 keeps the zero of the preceding clear.
void CountTeamLosses(Tournament& t, int d, int r) {
  for (int team = 1; team <= kMaxEntity; ++team) {
    if (t.TeamDivision[team] != d || !IsNamed(t.TeamName[team]) || t.StopScheduling[team] == 1) continue;
    int losses = 0;
    for (int k = 1; k <= std::min(r, kMaxRound); ++k) losses += RoundRecord(t, team, k, t.PrelimJudges).losses;
    t.WorkTable(team, 5) = static_cast<Int>(losses);
  }
}

int JudgePriorityNumber(int owed, int left) {
  // A round placed after the division's last round leaves no rounds ahead:
  // the judge is then counted as having this round left.
  if (left < 1) left = 1;
  // The division is done in double, so 1 owed over 3 rounds gives 33 and not 0: 999 - 33 = 966.
  // With 3 owed over 4 the result is 924; the more a judge owes per round left, the smaller the
  // number.
  return 999 - static_cast<int>(std::trunc(static_cast<double>(owed) / left * 100.0));
}

bool PrepareJudgeRound(const JudgeRun& run, int placementMode) {
  Tournament& t = run.t;
  const int d = run.d, r = run.r;
  // A round not in the division's plan, or round 9 while the quads hold it, is no round to place.
  if (RoundPlanLetter(t, d, r) == 'N' || RoundHeldByQuads(t, r)) return false;
  t.WorkTable.fill(0);
  CountTeamLosses(t, d, r);

  if (placementMode != kPlacementAfterPairing && JudgeSystemOf(t, d) == '0' && RoundPlanLetter(t, d, r) != 'P') {
    if (r > 1) {
      // CurrentDivision is only borrowed for the standings and put back; ThroughRound is left at
      // r.
      const Int division = t.CurrentDivision;
      t.CurrentDivision = static_cast<Int>(d);
      t.ThroughRound = static_cast<Int>(r - 1);
      ComputeStandings(t);
      t.ThroughRound = static_cast<Int>(r);
      t.CurrentDivision = division;
    }
    // This clear also wipes row 5, so the losses must be counted again.
    t.WorkTable.fill(0);
    CountTeamLosses(t, d, r);
  }

  for (int team = 1; team <= kMaxEntity; ++team) {
    // Schools 401-800 map to region entries 1-400: school 437 reads entry 37. Other teams keep 0
    // in row 8.
    const int school = t.TeamSchool[team];
    if (t.TeamDivision[team] == d && school >= 401 && school <= 800)
      t.WorkTable(team, 8) = t.SchoolRegion[school - 400];
  }

  // Erasing must come before the use count below: a judge still seated in round r gets a nonzero
  // row 4 and is left off the priority list.
  const int slots = std::clamp<int>(t.PrelimJudges, 0, kMaxSlot);
  if (run.opt.erase) {
    // A debate whose ballot is entered keeps its judges: they heard it.
    for (int team = 1; team <= kMaxEntity; ++team) {
      if (t.TeamDivision[team] != d) continue;
      if (!DebateEntered(t, r, team))
        for (int s = 1; s <= slots; ++s) t.BallotJudge(team, r, s) = 0;
      if (placementMode != kPlacementAfterRatingCells) t.DebateRoom(team, r) = 0;
    }
  }

  // Judge use: debates of this round and other rounds judged, any division.
  // Every seat of this round counts, whatever the number of judges a debate
  // this placement works with (a panel set on a board stays seated).
  const int maxJudge = std::min<int>(t.MaxJudge, kMaxEntity);
  const int maxTeam = std::min<int>(t.MaxTeam, kMaxEntity);
  // Row 2 counts rounds, not debates: a judge with two debates in round 3 adds one. This relies on
  // the round being the outer loop.
  std::vector<int> lastRoundSeen(kEnt, 0);
  for (int k = 1; k <= kMaxRound; ++k) {
    for (int team = 1; team <= maxTeam; ++team) {
      // Only the side-1 team is read, so a debate's seats are not counted again through its
      // opponent.
      if (t.DebateSide(team, k) != 1) continue;
      for (int s = 1; s <= (k == r ? kMaxSlot : slots); ++s) {
        const int j = t.BallotJudge(team, k, s);
        if (j < 1 || j > maxJudge) continue;
        if (k == r) {
          ++t.WorkTable(j, 4);
        } else if (lastRoundSeen[static_cast<std::size_t>(j)] != k) {
          lastRoundSeen[static_cast<std::size_t>(j)] = k;
          ++t.WorkTable(j, 2);
        }
      }
    }
  }
  if (JudgeSystemOf(t, d) == '2') {
    for (int team = 1; team <= kMaxEntity; ++team) {
      if (t.TeamDivision[team] != d) continue;
      for (int j = 1; j <= maxJudge; ++j)
        if (t.TeamJudgePref(team, j) == 1) ++t.WorkTable(j, 3);
    }
  }
  const int last = LastRoundOfDivision(t, d);
  for (int j = 1; j <= maxJudge; ++j) {
    t.WorkTable(j, 1) = static_cast<Int>(t.JudgeCommitment(j, 2) + t.JudgeCommitment(j, 1));
    int left = 0;
    for (int k = r; k <= last; ++k)
      if (t.PrelimAvailability(j, k) == 1 && t.JudgeStop[j] == 0) ++left;
    // A stopped judge gets 0 here, as does everyone when r lies past the last round.
    t.WorkTable(j, 6) = static_cast<Int>(left);
  }

  t.SortList2.clear();
  for (int j = 1; j <= maxJudge; ++j) {
    // A judge must still owe at least one round: commitment 4 with 4 rounds judged is out.
    if (Trim(t.JudgeName[j]).empty() || t.WorkTable(j, 1) <= t.WorkTable(j, 2) || t.JudgeStop[j] != 0 ||
        t.DivisionEligibility(j, d) != 1 || t.PrelimAvailability(j, r) != 1 || t.WorkTable(j, 4) != 0)
      continue;
    const int p = JudgePriorityNumber(t.WorkTable(j, 1) - t.WorkTable(j, 2), t.WorkTable(j, 6));
    // The priority number leads the key, and the random part orders judges with equal numbers.
    t.SortList2.add(RightText(Str(p), 3) + R3(t.rng.randomKey()) + Spaces(11) + R3(j));
  }
  SortBuffer2(t);
  return true;
}

void SaveDivisionRound(Tournament& t, int d) {
  for (int team = 1; team <= kMaxEntity; ++team) {
    // Stopped teams are written too, since erasing clears their seats as well.
    if (t.TeamDivision[team] != d || !IsNamed(t.TeamName[team])) continue;
    SaveTeamResults(t, team);
  }
}

std::vector<Int> CountHearings(const Tournament& t, int round) {
  std::vector<Int> counts(static_cast<std::size_t>(kEnt) * kEnt, 0);
  const int maxTeam = std::min<int>(t.MaxTeam, kMaxEntity);
  for (int team = 1; team <= maxTeam; ++team)
    for (int k = 1; k < std::min(round, kMaxRound + 1); ++k)
      for (int s = 1; s <= kMaxSlot; ++s) {
        const int j = t.BallotJudge(team, k, s);
        // Team 5 and judge 2 share cell 5 + 2 * 401 = 807. Each slot counts, so one judge on two
        // slots of a ballot adds two.
        if (j >= 1 && j <= kMaxEntity) ++counts[static_cast<std::size_t>(team + j * kEnt)];
      }
  return counts;
}

}  // namespace kalv::placement
