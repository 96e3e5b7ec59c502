/*
 * Computes the figures behind the preference display and writes whole-round changes back.
 * RebuildPrefRows clears the shared tables and refills them from the ballots, SumTeamPrefs totals
 * the earlier rounds, and BuildPrefLine and AverageText then only read those results. The counts
 * are snapshots, so a change to the ballots needs a new rebuild, as EraseAndSaveRoundJudges does
 * between erasing and saving.
 */
#include "placement/NinePointDisplay.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "data/Codec.h"
#include "data/RecordFile.h"
#include "data/SaveOperation.h"
#include "data/Savers.h"
#include "placement/PlacementCommon.h"
#include "data/EntityRanges.h"

namespace kalv::displays {

namespace {}  // namespace

bool BlocksJudge(const Tournament& t, int team, int judge) {
  return IsEntity(team) && IsEntity(judge) && t.TeamJudgeBlock(team, judge) > 0;
}

// Only adds marks and clears none, so the caller empties HeardBefore first. Both sides are walked,
// because each team has a row of its own.
void MarkHeardBefore(Tournament& t, int r, int lastRound, int slots) {
  slots = std::clamp(slots, 0, kMaxSlot);
  for (int team = 1; team <= LastTeam(t); ++team)
    for (int k = 1; k <= std::min(lastRound, kMaxRound); ++k) {
      if (k == r) continue;
      for (int s = 1; s <= slots; ++s) {
        const int j = t.BallotJudge(team, k, s);
        // An empty slot holds 0 and marks column 0, which stands for no judge.
        if (j >= 0 && j <= kMaxEntity) t.HeardBefore(team, j) = 1;
      }
    }
}

void CountJudgedRounds(Tournament& t, int r, int lastRound, int slots) {
  slots = std::clamp(slots, 0, kMaxSlot);
  // Each round is one bit of a 16-bit mask below, so the round limit must stay under 16.
  lastRound = std::min(lastRound, kMaxRound);
  // The rounds in which each judge sits on a first-side team's ballot.
  std::vector<unsigned short> sits(kEnt, 0);
  for (int k = 1; k <= lastRound; ++k)
    for (int team = 1; team <= LastTeam(t); ++team) {
      // Reading the first side only takes each debate once, from the ballot of its listed team.
      if (t.DebateSide(team, k) != 1) continue;
      for (int s = 1; s <= slots; ++s)
        if (const int j = t.BallotJudge(team, k, s); IsEntity(j)) sits[static_cast<std::size_t>(j)] |= 1u << k;
    }
  for (int j = 1; j <= LastJudge(t); ++j) {
    const bool available = r >= 1 && r <= kMaxRound && t.PrelimAvailability(j, r) == 1;
    t.WorkTable(j, kOwed) = static_cast<Int>(available ? t.JudgeCommitment(j, 1) + t.JudgeCommitment(j, 2) : 0);
    int other = 0;
    // Counts rounds, not debates: a judge with two debates in round 1 and one in round 3 has bits
    // 1 and 3 set, which gives 2, or 1 when r is 3.
    for (int k = 1; k <= lastRound; ++k) other += k != r && (sits[static_cast<std::size_t>(j)] >> k & 1u);
    t.WorkTable(j, kJudgedElsewhere) = static_cast<Int>(other);
  }
}

void SumTeamPrefs(Tournament& t, int r) {
  t.TeamPrefTotal.fill(0);
  t.TeamPrefCount.fill(0);
  for (int team = 1; team <= LastTeam(t); ++team)
    for (int k = 1; k < r && k <= kMaxRound; ++k) {
      const int j = t.BallotJudge(team, k, 1);
      if (!IsEntity(j)) continue;
      t.TeamPrefTotal[team] += t.TeamJudgePref(team, j);
      ++t.TeamPrefCount[team];
    }
}

// The tables are emptied before anything is counted, and the losses are replaced last, because
// CountBallotRecords has to run before the standings' figures take over that row.
void RebuildPrefRows(Tournament& t, int d, int r) {
  const int held = placement::LastRoundOfDivision(t, d);
  t.JudgeTeamFit.fill(0);
  t.WorkTable.fill(0);
  t.HeardBefore.fill(0);
  CountBallotRecords(t, d, r, false);
  MarkHeardBefore(t, r, held, t.PrelimJudges);
  CountJudgedRounds(t, r, held, 1);
  // A judge on any panel of the round, whatever its slot or division, is
  // already judging: the passes never seat him again.
  const std::vector<unsigned char> sitting = placement::JudgesSittingInRound(t, r);
  for (int j = 1; j <= LastJudge(t); ++j) {
    if (sitting[static_cast<std::size_t>(j)]) t.WorkTable(j, kJudgesNow) = 1;
    // When r is already the last held round there is no later round to miss, and nobody is marked.
    if (held > r && t.PrelimAvailability(j, held) != 1) t.WorkTable(j, kMissesLastRound) = 1;
  }
  if (t.PlacementMode == kPlacementAfterPairing)
    // The standings' losses go to the losses row, which the brackets read;
    // the wins row keeps the ballots won.
    for (int team = 1; team <= LastTeam(t); ++team)
      if (TeamScheduledIn(t, team, d)) t.WorkTable(team, kLosses) = t.TeamOrder(team, 3);
}

// With a judge seated, his value joins the average: a total of 5 over 2 rounds and a judge valued
// 2 give 7 / 3, shown as 2.3. A team with no earlier judged round gets an empty text even when a
// judge is seated now.
std::string AverageText(const Tournament& t, int team, int judge, int r) {
  if (!IsEntity(team) || t.TeamPrefCount[team] <= 0) return "";
  double average = 0;
  if (IsEntity(judge))
    average =
        static_cast<double>(t.TeamPrefTotal[team] + TeamJudgePrefOf(t, team, judge)) / (t.TeamPrefCount[team] + 1);
  else if (r > 1) average = static_cast<double>(t.TeamPrefTotal[team]) / t.TeamPrefCount[team];
  if (average <= 0) return " ";
  char buf[32];
  std::snprintf(buf, sizeof buf, " %.1f", average);
  return buf;
}

PrefLine BuildPrefLine(const Tournament& t, int r, int p) {
  PrefLine line;
  const int n = StartRow(t, r, p, line);
  if (!n) return line;
  const int a = line.team;
  auto& c = line.text;
  const int j = IsEntity(t.BallotJudge(a, r, 1)) ? t.BallotJudge(a, r, 1) : 0;
  const int pa = TeamJudgePrefOf(t, a, j), pn = TeamJudgePrefOf(t, n, j);
  line.total = pa + pn;
  c[PrefLine::Jud1] = Left(j ? std::string_view(t.JudgeName[j]) : std::string_view(), 9) + " " +
                      Str(WorkRow(t, j, kJudgedElsewhere)) + "/" + CStr(WorkRow(t, j, kOwed));
  c[PrefLine::Rate] = AverageText(t, a, j, r);
  c[PrefLine::RateN] = AverageText(t, n, j, r);
  const bool ba = BlocksJudge(t, a, j), bn = BlocksJudge(t, n, j);
  auto part = [&](int value, bool blocked) { return (value == 0 ? "  " : Str(value)) + (blocked ? " X" : ""); };
  // The gap test needs a value from both teams: 2 and 4 are flagged, 2 and 3 are not, and a 0 on
  // either side is not compared. A block flags the line whatever the values are.
  line.flagged = ba || bn || (pa > 0 && pn > 0 && std::abs(pa - pn) > 1);
  c[PrefLine::Geog] = (line.flagged ? "  " : "") + part(pa, ba) + " " + part(pn, bn);
  return line;
}

// Works in memory only. The slots are cleared up to kMaxSlot, not just to the number of judges in
// use, so no decision, points or rank stays behind without its judge.
void EraseRoundJudges(Tournament& t, int d, int r) {
  if (r < 1 || r > kMaxRound) return;
  for (int team = 1; team <= kMaxEntity; ++team) {
    if (!TeamScheduledIn(t, team, d)) continue;
    for (int s = 1; s <= kMaxSlot; ++s) {
      t.BallotJudge(team, r, s) = 0;
      t.BallotDecision(team, r, s) = 0;
      t.Speaker1Points(team, r, s) = 0;
      t.Speaker2Points(team, r, s) = 0;
      t.Speaker1Rank(team, r, s) = 0;
      t.Speaker2Rank(team, r, s) = 0;
    }
  }
}

void EraseAndSaveRoundJudges(Tournament& t, int d, int r) {
  SaveOperation save(t);
  // The erasing comes before the rebuild, so that the judges taken off are no longer marked as
  // judging in this round unless another division still has them.
  EraseRoundJudges(t, d, r);
  RebuildPrefRows(t, d, r);
  SaveDisplayRound(t, d, r, false);
  save.commit();
}

void SaveDivisionTeams(Tournament& t, int d) {
  // One transaction spans the whole loop and is committed only after the last team has been
  // written.
  WriteTransaction save;
  for (int team = 1; team <= kMaxEntity; ++team) {
    if (!TeamScheduledIn(t, team, d) || !TeamNamed(t, team)) continue;
    SaveTeamResults(t, team);
  }
  save.commit();
}

}  // namespace kalv::displays
