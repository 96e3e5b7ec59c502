#include "placement/BoardNdt.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "data/Codec.h"
#include "data/Sorts.h"
#include "placement/BoardOptimisers.h"
#include "placement/BoardRound.h"
#include "data/EntityRanges.h"
#include "data/SaveOperation.h"
#include "placement/PlacementCommon.h"

namespace kalv::board {

namespace {

// What the control panel works out for every judge.
struct NdtJudgeFigures {
  std::vector<int> commitment = std::vector<int>(kEnt, 0);
  std::vector<int> judged = std::vector<int>(kEnt, 0);  // debates judged in rounds 1-8, the round included
  std::vector<unsigned char> sitting{};
  std::vector<long> prefSum = std::vector<long>(kEnt, 0);

  NdtJudgeFigures(const Tournament& t, int r) : sitting(placement::JudgesSittingInRound(t, r)) {
    for (int k = 1; k <= 8; ++k)
      for (int a = 1; a <= kMaxEntity; ++a)
        if (placement::CountsDebate(t, a, k))
          for (int s = 1; s <= kMaxSlot; ++s)
            if (const int j = SlotJudge(t, a, k, s)) ++judged[static_cast<std::size_t>(j)];
    const int maxTeam = LastTeam(t);
    for (int j = 1; j <= kMaxEntity; ++j) {
      commitment[static_cast<std::size_t>(j)] = t.JudgeCommitment(j, 1) + t.JudgeCommitment(j, 2);
      for (int team = 1; team <= maxTeam; ++team) prefSum[static_cast<std::size_t>(j)] += t.TeamJudgePref(team, j);
    }
  }
  int remaining(int j) const { return commitment[static_cast<std::size_t>(j)] - judged[static_cast<std::size_t>(j)]; }
  bool isSitting(int j) const { return sitting[static_cast<std::size_t>(j)] != 0; }
  // How much of the judge's availability from firstRound through round 8
  // the remaining commitment claims, in whole percent (rounded down); 0 from
  // round 8 on and for a judge available in none of those rounds.
  int percent(const Tournament& t, int j, int r, int firstRound) const {
    int available = 0;
    for (int k = std::max(firstRound, 1); k <= 8; ++k) available += t.PrelimAvailability(j, k) > 0;
    if (available <= 0 || r >= 8) return 0;
    return static_cast<int>(std::floor(remaining(j) * 100.0 / available));
  }
  // A judge of the division's pool who still owes rounds.
  bool inPool(const Tournament& t, int j, int d, int r) const {
    return IsNamed(t.JudgeName[j]) && judged[static_cast<std::size_t>(j)] < commitment[static_cast<std::size_t>(j)] &&
           t.JudgeStop[j] != 1 && t.DivisionEligibility(j, d) == 1 && t.PrelimAvailability(j, r) == 1;
  }
};

// The category pairs (first team's, second team's) in the order tried, with
// the stop level each needs.
struct NdtPair {
  int aff, neg, level;
};
constexpr NdtPair kNdtPairs[] = {{1, 1, 1}, {2, 2, 2}, {3, 3, 3}, {1, 2, 2}, {2, 1, 2}, {2, 3, 3}, {3, 2, 3},
                                 {1, 3, 3}, {3, 1, 3}, {3, 4, 4}, {4, 3, 4}, {2, 4, 4}, {4, 2, 4}, {4, 4, 4},
                                 {5, 5, 5}, {4, 5, 5}, {5, 4, 5}, {3, 5, 5}, {5, 3, 5}};

}  // namespace

int NdtStopLevel(int option) {
  switch (option) {
    case 0: return 2;
    case 2: return 4;
    case 3: return 5;
    case 4: return 1;
    default: return 3;
  }
}

int AssignNdtPanels(Tournament& t, int d, int r, const NdtSettings& settings) {
  if (r < 1 || r > kMaxRound || RoundClosed(t, d, r)) return -1;
  const int slots = PrelimSlots(t);
  // Losses as the board counts them (rows 5 and 6): a bye a win, the
  // ballots of the tournament's panel.
  CountTeamRecords(t, d, r);
  auto losses = [&](int team) { return IsEntity(team) ? static_cast<int>(t.WorkTable(team, kLosses)) : 0; };
  std::vector<int> scope;  // first-listed teams of the debates in scope
  int open = 0;
  for (int a = 1; a <= kMaxEntity; ++a) {
    // A debate whose ballot is entered keeps its empty seats.
    if (!InDivision(t, a, d) || !IsNamed(t.TeamName[a]) || t.DebateSide(a, r) != 1 || DebateEntered(t, r, a)) continue;
    const int n = t.Opponent(a, r);
    if (!BracketTakes(settings.scope, losses(a), losses(n))) continue;
    scope.push_back(a);
    for (int s = 1; s <= slots; ++s) open += t.BallotJudge(a, r, s) == 0;
  }
  // A judge on either team's ballots in any round, the ninth included.
  const std::vector<unsigned char> heard = JudgesHeardTeams(t, 0, kMaxRound);
  auto conflict = [&](int j, int team) {
    return heard[static_cast<std::size_t>(team + j * kEnt)] ||
           placement::SameSchool(t.JudgeSchool[j], t.TeamSchool[team]) || t.TeamJudgePref(team, j) > 6 ||
           t.TeamJudgeBlock(team, j) > 0;
  };
  for (int j = 1; j <= kMaxEntity; ++j) t.WorkTable(j, kCandidates) = t.WorkTable(j, kSeated) = 0;

  // Candidates: the highest percent first, then the highest preference sum
  // (the judge the teams rate lowest), then at random. Both figures are
  // compared as numbers.
  const NdtJudgeFigures fig(t, r);
  t.SortList2.clear();
  for (int j = 1; j <= LastJudge(t); ++j) {
    if (fig.isSitting(j) || !fig.inPool(t, j, d, r)) continue;
    const int percentField = std::clamp(5000 - fig.percent(t, j, r, r), 0, 9999);
    const long sumField = std::clamp(100000L - fig.prefSum[static_cast<std::size_t>(j)], 0L, 99999L);
    t.SortList2.add(Left(RightNum(percentField, 4) + RightNum(sumField, 5) + R3(t.rng.randomKey()) + Spaces(17), 17) +
                    R3(j));
  }
  SortBuffer2(t);
  if (!settings.releasePercent && t.SortList2.count > open + 10) t.SortList2.setCount(open + 10);

  int placed = 0;
  for (int i = 1; i <= t.SortList2.count; ++i) {
    const int j = t.SortList2.itemNumber(i);
    if (!IsEntity(j)) continue;
    bool done = false;
    for (const NdtPair& pair : kNdtPairs) {
      if (pair.level > settings.stopLevel) continue;
      for (int a : scope) {
        const int n = t.Opponent(a, r);
        if (!IsEntity(n) || conflict(j, a) || conflict(j, n)) continue;
        if (t.TeamJudgePref(a, j) != pair.aff || t.TeamJudgePref(n, j) != pair.neg) continue;
        int slot = 0;
        for (int s = slots; s >= 1; --s)
          if (t.BallotJudge(a, r, s) == 0) slot = s;
        if (!slot) continue;
        SetDebateSlot(t, a, r, slot, j);
        ++placed;
        done = true;
        break;
      }
      if (done) break;
    }
  }
  return placed;
}

bool NdtAssignCommand(Tournament& t, int d, int r, const NdtSettings& s) {
  SaveOperation save(t);
  if (AssignNdtPanels(t, d, r, s) < 0) return false;
  SaveBoardRound(t, d, r);
  save.commit();
  CountNeedAndHave(t, r);
  return true;
}

int CountLostCommitments(const Tournament& t, int d, int r) {
  if (r < 1 || r > kMaxRound) return 0;
  const NdtJudgeFigures fig(t, r);
  const int bound = r <= 1 ? 99 : 100;
  int lost = 0;
  for (int j = 1; j <= LastJudge(t); ++j)
    lost += fig.inPool(t, j, d, r) && !fig.isSitting(j) && fig.percent(t, j, r, r + 1) > bound;
  return lost;
}

}  // namespace kalv::board
