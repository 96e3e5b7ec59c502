/*
 * Seats judges on one division's debates of a round in a greedy run: a judge once seated is not
 * moved to help a later debate. What the judges have already heard decides who is still wanted;
 * those judges are sorted into two pools, the open debates into one list, and the debates are
 * walked against each pool in turn. Random keys break ties, so two runs on the same data can
 * differ. The Tournament's WorkTable is wiped on the way, and the division is saved once, at the
 * end.
 */
#include "placement/ApdaJudges.h"

#include <algorithm>
#include <tuple>
#include <vector>

#include "data/Codec.h"
#include "data/Savers.h"
#include "data/EntityRanges.h"
#include "placement/JudgeRound.h"
#include "placement/PlacementCommon.h"

namespace kalv {

// The integer division drops its fraction before the subtraction. A judge who owes 5, has judged 2
// and has 4 rounds left gets 300 / 4 = 75, so 924; one who owes a single round more over the same
// 4 gets 974 and sorts after him.
int ApdaNeedValue(int owed, int judged, int left) { return 999 - (100 * (owed - judged)) / std::max(left, 1); }

void PlaceApdaJudges(Tournament& t, int division, int round, bool erase) {
  using placement::JudgeFit;
  if (round < 1 || round > kMaxRound || division < 1 || division > kMaxDivision) return;
  const int maxJudge = std::clamp<int>(t.MaxJudge, 0, kMaxEntity);
  const int maxTeam = std::clamp<int>(t.MaxTeam, 0, kMaxEntity);
  const int slots = std::clamp<int>(t.PrelimJudges, 1, kMaxSlot);
  const bool preset = RoundPlanLetter(t, division, round) == 'P';
  t.WorkTable.fill(0);
  // A debate whose ballot is entered keeps its judges and its empty seats.
  if (erase)
    for (int team = 1; team <= kMaxEntity; ++team) {
      if (t.TeamDivision[team] != division) continue;
      if (!DebateEntered(t, round, team))
        for (int s = 1; s <= kMaxSlot; ++s) t.BallotJudge(team, round, s) = 0;
      t.DebateRoom(team, round) = 0;
    }

  // Rounds judged (other rounds) and slots held now, each debate through the
  // team that counts it (the team left of one whose first-listed team is gone).
  std::vector<int> judged(kEnt, 0), heldNow(kEnt, 0);
  for (int r = 1; r <= kMaxRound; ++r) {
    // Flags, not counts: a judge on two debates of one round is charged one round against his
    // commitment.
    std::vector<char> inRound(kEnt, 0);
    for (int team = 1; team <= maxTeam; ++team) {
      if (!placement::CountsDebate(t, team, r)) continue;
      for (int s = 1; s <= kMaxSlot; ++s) {
        const int j = t.BallotJudge(team, r, s);
        if (j < 1 || j > kMaxEntity) continue;
        if (r == round) ++heldNow[static_cast<std::size_t>(j)];
        else inRound[static_cast<std::size_t>(j)] = 1;
      }
    }
    if (r != round)
      for (int j = 1; j <= kMaxEntity; ++j) judged[static_cast<std::size_t>(j)] += inRound[static_cast<std::size_t>(j)];
  }
  const int last = placement::LastRoundOfDivision(t, division);
  std::vector<std::tuple<int, int, int>> need;  // need value, random key, judge
  for (int j = 1; j <= maxJudge; ++j) {
    const int owed = t.JudgeCommitment(j, 1) + t.JudgeCommitment(j, 2);
    int left = 0;
    for (int r = round; r <= last; ++r)
      if (t.PrelimAvailability(j, r) == 1 && t.JudgeStop[j] == 0) ++left;
    const auto i = static_cast<std::size_t>(j);
    // heldNow was counted without regard to division, so a judge already seated elsewhere in this
    // round is left out.
    if (Trim(t.JudgeName[j]).empty() || owed <= judged[i] || t.JudgeStop[j] != 0 ||
        t.DivisionEligibility(j, division) != 1 || t.PrelimAvailability(j, round) != 1 || heldNow[i] != 0)
      continue;
    need.emplace_back(ApdaNeedValue(owed, judged[i], left), t.rng.randomKey(), j);
  }
  std::stable_sort(need.begin(), need.end());

  // Only debates with slot 1 empty widen the primary pool: 10 of them give 13 judges, however many
  // slots a panel has.
  std::size_t poolSize = 3;
  for (int team = 1; team <= kMaxEntity; ++team)
    if (t.TeamDivision[team] == division && TeamNamed(t, team) && t.DebateSide(team, round) == 1 &&
        t.StopScheduling[team] == 0 && t.BallotJudge(team, round, 1) == 0)
      ++poolSize;
  using PoolKey = std::tuple<int, int, int, int>;  // rating digit, need, random key, judge
  std::vector<PoolKey> primary, reserve;
  for (std::size_t k = 0; k < need.size(); ++k) {
    auto [value, key, j] = need[k];
    const int rating = t.JudgeRating[j] >= 1 && t.JudgeRating[j] <= 9 ? t.JudgeRating[j] : 9;
    (k < poolSize ? primary : reserve).emplace_back(rating, value, key, j);
  }
  std::stable_sort(primary.begin(), primary.end());
  std::stable_sort(reserve.begin(), reserve.end());

  auto figure = [&](int team) {
    if (team < 1 || team > kMaxEntity) return 999;
    if (!preset) return static_cast<int>(t.TeamOrder(team, 1));
    return t.TeamRating[team] == 0 ? 4 : static_cast<int>(t.TeamRating[team]);
  };
  std::vector<std::tuple<int, int, int>> debates;  // figure + 100, random key, first-side team
  for (int team = 1; team <= kMaxEntity; ++team) {
    if (t.TeamDivision[team] != division || t.DebateSide(team, round) != 1 || t.RoundOutcome(team, round) != 0 ||
        !TeamNamed(t, team) || t.StopScheduling[team] == 1 || DebateEntered(t, round, team))
      continue;
    bool open = false;
    for (int s = 1; s <= slots; ++s) open = open || t.BallotJudge(team, round, s) == 0;
    if (!open) continue;
    // The lower figure of the two teams decides: in a preset round, ratings 2 and 0 give min(2, 4)
    // = 2, stored as 102. A missing opponent counts 999.
    const int x = std::min(figure(team), figure(t.Opponent(team, round)));
    debates.emplace_back(x + 100, t.rng.randomKey(), team);
  }
  std::stable_sort(debates.begin(), debates.end());

  const placement::JudgeRun run{t, division, round, {}, nullptr};
  const JudgeFit fit(run);
  auto fill = [&](const std::vector<PoolKey>& pool) {
    for (auto& [x, key, a] : debates) {
      const int o = t.Opponent(a, round);
      for (int s = 1; s <= slots; ++s) {
        if (t.BallotJudge(a, round, s) != 0) continue;
        // The pools are not shortened as judges are placed, so isFree must be asked again for each
        // seat. A slot that no primary judge fits stays 0 and is tried again with the reserve.
        for (auto& [rating, value, rk, j] : pool) {
          if (fit.isFree(j) && fit.fitsTeams(a, std::max(o, 0), j)) {
            fit.place(a, o, s, j);
            break;
          }
        }
      }
    }
  };
  fill(primary);
  fill(reserve);

  placement::SaveDivisionRound(t, division);
}

}  // namespace kalv
