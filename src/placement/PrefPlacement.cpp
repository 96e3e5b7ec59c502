/*
 * Seats one judge in slot 1 of a division's unjudged debates by running the same pass over a
 * series of rating windows. For each window the display rows are rebuilt, BuildPassFit marks which
 * judges suit which debates and lists those judges in SortList6, BuildDebateQueue orders the open
 * debates in SortList4, and PlaceJudgesForPass matches the two lists. The steps hand their results
 * on through the tournament's shared tables, so their order is fixed. A seat filled in one window
 * is on the ballot at once, and later windows pass over it.
 */
#include "placement/PrefPlacement.h"

#include <algorithm>

#include "data/Codec.h"
#include "data/QuadsModel.h"
#include "data/Savers.h"
#include "data/Sorts.h"
#include "placement/PlacementCommon.h"
#include "placement/ShortDebates.h"
#include "placement/NinePointDisplay.h"
#include "data/EntityRanges.h"
#include "data/SaveOperation.h"

namespace kalv::displays {

namespace {

// sat[team + judge * kEnt]: the judge is on slots 1 to PrelimJudges of the
// team in a round 1-9 other than r.
std::vector<unsigned char> SatBefore(const Tournament& t, int r) {
  std::vector<unsigned char> sat(static_cast<std::size_t>(kEnt) * kEnt, 0);
  const int slots = std::clamp<int>(t.PrelimJudges, 0, kMaxSlot);
  for (int team = 1; team <= std::clamp<int>(t.MaxTeam, 0, kMaxEntity); ++team)
    for (int k = 1; k <= LastOwnRound(t); ++k) {
      // Round r is the one being filled, so its own seats do not count as having heard the team.
      if (k == r) continue;
      for (int s = 1; s <= slots; ++s)
        if (const int j = t.BallotJudge(team, k, s); IsEntity(j)) sat[static_cast<std::size_t>(team + j * kEnt)] = 1;
    }
  return sat;
}

// A value of 0 lies in every window: for window 2 to 3, the values 0, 2 and 3 pass while 1 and 4
// do not.
bool InWindow(int value, int low, int high) { return value == 0 || (value >= low && value <= high); }

bool BracketPasses(int losses, int bracket) {
  switch (bracket) {
    case kDownTwoOrLess: return losses <= 2;
    case kDownThreeOrLess: return losses <= 3;
    case kUndefeated: return losses == 0;
    case kDownOne: return losses == 1;
    case kDownTwo: return losses == 2;
    case kDownThree: return losses == 3;
    default: return true;
  }
}

bool Fits(const Tournament& t, int j, int a, int n) { return t.JudgeTeamFit(j, a) == 1 && t.JudgeTeamFit(j, n) == 1; }

}  // namespace

// Looser choices append wider windows after the narrow ones, so close ratings are tried first:
// kWithinOne runs 15 windows, kWithinTwo 21 and kWithinThree 26. kExactOnly stops after 3-3.
std::vector<std::pair<int, int>> PassWindows(int allowed) {
  static const std::vector<std::pair<int, int>> exact{{1, 1}, {2, 2}, {3, 3}};
  static const std::vector<std::pair<int, int>> one{{1, 1}, {2, 2}, {1, 2}, {3, 3}, {2, 3}, {4, 4}, {3, 4}, {5, 5},
                                                    {4, 5}, {6, 6}, {5, 6}, {7, 7}, {6, 7}, {8, 8}, {7, 8}};
  static const std::vector<std::pair<int, int>> two{{1, 3}, {2, 4}, {3, 5}, {4, 6}, {5, 7}, {6, 8}};
  static const std::vector<std::pair<int, int>> three{{1, 4}, {2, 5}, {3, 6}, {4, 7}, {5, 8}};
  if (allowed == kExactOnly) return exact;
  std::vector<std::pair<int, int>> w = one;
  if (allowed >= kWithinTwo) w.insert(w.end(), two.begin(), two.end());
  if (allowed >= kWithinThree) w.insert(w.end(), three.begin(), three.end());
  return w;
}

// Adds marks to JudgeTeamFit and to each judge's debate count in entry 0 but clears neither, so
// the table must be empty before the call; marks left from an earlier window would widen this one.
void BuildPassFit(Tournament& t, int d, int r, int low, int high, bool savePartial) {
  const auto sat = SatBefore(t, r);
  auto heard = [&](int team, int j) { return sat[static_cast<std::size_t>(team + j * kEnt)] != 0; };
  for (int a = 1; a <= kMaxEntity; ++a) {
    if (t.TeamDivision[a] != d || t.StopScheduling[a] == 1 || !TeamNamed(t, a) || t.DebateSide(a, r) != 1) continue;
    const int n = t.Opponent(a, r);
    if (!IsEntity(n)) continue;
    for (int j = 1; j <= LastJudge(t); ++j) {
      // A judge drops out once the rounds judged elsewhere reach the rounds owed, for example 4 of
      // 4, or when already seated this round.
      if (t.WorkTable(j, kJudgedElsewhere) >= t.WorkTable(j, kOwed) || t.WorkTable(j, kJudgesNow) != 0) continue;
      // A judge the division may not have, or one no longer used, is never placed.
      if (t.DivisionEligibility(j, d) != 1 || t.JudgeStop[j] == 1) continue;
      if (!InWindow(t.TeamJudgePref(a, j), low, high) || !InWindow(t.TeamJudgePref(n, j), low, high)) continue;
      if (BlocksJudge(t, a, j) || BlocksJudge(t, n, j)) continue;
      const int school = t.JudgeSchool[j];
      if (placement::SameSchool(school, t.TeamSchool[a]) || placement::SameSchool(school, t.TeamSchool[n])) continue;
      if (heard(a, j) || heard(n, j)) continue;
      t.JudgeTeamFit(j, a) = t.JudgeTeamFit(j, n) = 1;
      ++t.JudgeTeamFit(j, 0);
    }
  }
  t.SortList6.clear();
  for (int j = 1; j <= LastJudge(t); ++j) {
    if (t.JudgeTeamFit(j, 0) <= 0) continue;
    std::string key;
    if (savePartial)
      key = CStr(100 + t.WorkTable(j, kJudgedElsewhere) - t.WorkTable(j, kOwed) + t.WorkTable(j, kMissesLastRound));
    // The random part settles ties between equal counts, and the judge number closes the key so
    // that PlaceJudgesForPass can read it back.
    key += "00" + CStr(t.JudgeTeamFit(j, 0)) + R3(t.rng.randomKey()) + R3(j);
    t.SortList6.add(std::move(key));
  }
  SortBuffer6(t);
  // A pass tries two judges more than there are rows, never more than listed.
  t.SortList6.count = std::min(t.SortList6.count, t.SortList1.count + 2);
}

void BuildDebateQueue(Tournament& t, int r, int bracket) {
  t.SortList4.clear();
  for (int row = 1; row <= t.SortList1.count && row <= t.SortList1.capacity(); ++row) {
    const int a = t.SortList1.itemNumber(row);
    if (!IsEntity(a)) continue;
    const int n = t.Opponent(a, r);
    // A debate whose ballot is entered keeps its empty seat.
    if (!IsEntity(n) || t.BallotJudge(a, r, 1) != 0 || DebateEntered(t, r, a)) continue;
    // One team inside the bracket is enough: with kDownOne, a one-loss team against a two-loss
    // team is queued.
    if (!BracketPasses(t.WorkTable(a, kLosses), bracket) && !BracketPasses(t.WorkTable(n, kLosses), bracket)) continue;
    int fresh = 0;
    for (int j = 1; j <= LastJudge(t); ++j) fresh += t.WorkTable(j, kJudgedElsewhere) == 0 && Fits(t, j, a, n);
    // Adding 100 keeps the count at three digits so that text order matches number order: 4 and 12
    // fitting judges give 104 and 112, and the debate with fewer choices comes first.
    t.SortList4.add(Str(fresh + 100) + R3(t.rng.randomKey()) + R3(row));
  }
  SortBuffer4(t);
}

int PlaceJudgesForPass(Tournament& t, int r) {
  int placed = 0;
  for (int i = 1; i <= t.SortList6.count && i <= t.SortList6.capacity(); ++i) {
    const int j = placement::KeyJudge(t.SortList6[i]);
    if (!j || t.WorkTable(j, kJudgesNow) == 1) continue;
    for (int q = 1; q <= t.SortList4.count && q <= t.SortList4.capacity(); ++q) {
      const int row = t.SortList4.itemNumber(q);
      if (row < 1 || row > t.SortList1.count || row > t.SortList1.capacity()) continue;
      const int a = t.SortList1.itemNumber(row);
      if (!IsEntity(a)) continue;
      const int n = t.Opponent(a, r);
      // The seat is checked again because a judge earlier in the list may have taken this debate
      // since the queue was built.
      if (!IsEntity(n) || t.BallotJudge(a, r, 1) != 0 || !Fits(t, j, a, n)) continue;
      if (t.TeamJudgeBlock(a, j) != 0 || t.TeamJudgeBlock(n, j) != 0) continue;
      t.CurrentJudge = static_cast<Int>(j);
      t.BallotJudge(a, r, 1) = t.BallotJudge(n, r, 1) = static_cast<Int>(j);
      t.WorkTable(j, kJudgesNow) = 1;
      SaveDebate(t, a, n);
      ++placed;
      break;
    }
  }
  return placed;
}

void AssignJudgesByDifference(Tournament& t, int d, int r, const DifferenceOptions& o) {
  if (r < 1 || r > kMaxRound) return;
  // Every debate the passes place, or none.
  SaveOperation save(t);
  for (const auto& [low, high] : PassWindows(o.allowed)) {
    RebuildPrefRows(t, d, r);
    BuildPassFit(t, d, r, low, high, o.savePartial);
    BuildDebateQueue(t, r, o.bracket);
    PlaceJudgesForPass(t, r);
  }
  save.commit();
  CountHaveNeed(t, r);
}

std::string ShortDebatesOfDifference(const Tournament& t, int d, int r, int bracket) {
  // The losses are those the last pass's rows counted.
  return placement::ShortRoundsReport(t, d, {r}, 1, [&t, r, bracket](int a, int) {
    return BracketPasses(WorkRow(t, a, kLosses), bracket) ||
           BracketPasses(WorkRow(t, t.Opponent(a, r), kLosses), bracket);
  });
}

}  // namespace kalv::displays
