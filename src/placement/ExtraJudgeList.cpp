/*
 * Finds the judges who are free in a round and still owe rounds, counts the debates each could
 * take, and seats a chosen one. The functions pass their results through the tournament's
 * WorkTable and sort lists: the debates come from SortList1, the judges found go to SortList5, and
 * PlaceExtraJudge picks its debate from SortList4. ListExtraJudges empties SortList4, so that list
 * must be filled again before a judge can be placed.
 */
#include "placement/ExtraJudgeList.h"

#include <algorithm>

#include "data/Codec.h"
#include "data/QuadsModel.h"
#include "data/SaveOperation.h"
#include "data/Savers.h"
#include "data/Sorts.h"
#include "placement/DisplayRows.h"
#include "placement/PlacementCommon.h"
#include "data/EntityRanges.h"

namespace kalv::displays {

namespace {

bool Named(const Tournament& t, int j) { return IsEntity(j) && !Trim(t.JudgeName[j]).empty(); }

}  // namespace

bool ExtraMayHear(const Tournament& t, int j, int a, int n, int worst) {
  if (!IsEntity(j) || !IsEntity(a) || !IsEntity(n)) return false;
  const int school = t.JudgeSchool[j];
  if (placement::SameSchool(school, t.TeamSchool[a]) || placement::SameSchool(school, t.TeamSchool[n])) return false;
  const int slots = std::clamp<int>(t.PrelimJudges, 0, kMaxSlot);
  for (int k = 1; k <= LastOwnRound(t); ++k)
    for (int s = 1; s <= slots; ++s)
      if (t.BallotJudge(a, k, s) == j || t.BallotJudge(n, k, s) == j) return false;
  // An unrated judge, value 0, passes at any worst from 0 up; with worst at 5 a value of 6 from
  // either team refuses him.
  if (TeamJudgePrefOf(t, a, j) > worst || TeamJudgePrefOf(t, n, j) > worst) return false;
  return t.TeamJudgeBlock(a, j) <= 0 && t.TeamJudgeBlock(n, j) <= 0;
}

bool GeographicProblem(const Tournament& t, int j, int a, int n) {
  const int g = IsEntity(j) ? SchoolRegionOf(t, t.JudgeSchool[j]) : 0;
  const int ra = SchoolRegionOf(t, t.TeamSchool[a]), rn = SchoolRegionOf(t, t.TeamSchool[n]);
  // A judge of region 2 is a problem between teams of regions 2 and 4, but not when both teams are
  // from region 2. A judge without a region never is.
  return g > 0 && ra != rn && (g == ra || g == rn);
}

void CountPossibleDebates(Tournament& t, int r, int worst, bool firstChoiceOnly) {
  // Cleared before the round is checked, so a bad round leaves zeros and not the counts of an
  // earlier call.
  for (int j = 1; j <= kMaxEntity; ++j) t.WorkTable(j, 9) = 0;
  if (r < 1 || r > kMaxRound) return;
  for (int j = 1; j <= LastJudge(t); ++j) {
    if (!Named(t, j)) continue;
    int count = 0;
    for (int i = 1; i <= t.SortList1.count && i <= t.SortList1.capacity(); ++i) {
      const int a = placement::KeyTeam(t.SortList1[i]);
      const int n = IsEntity(a) ? t.Opponent(a, r) : 0;
      // ExtraMayHear goes first because it rejects a missing team or opponent; GeographicProblem
      // looks up both teams' schools without such a check.
      if (!ExtraMayHear(t, j, a, n, worst) || GeographicProblem(t, j, a, n)) continue;
      if (t.HeardBefore(a, j) == 1 || t.HeardBefore(n, j) == 1) continue;
      if (firstChoiceOnly && (TeamJudgePrefOf(t, a, j) > 1 || TeamJudgePrefOf(t, n, j) > 1)) continue;
      ++count;
    }
    t.WorkTable(j, 9) = static_cast<Int>(count);
  }
}

void ListExtraJudges(Tournament& t, int d, int r) {
  t.SortList4.clear();
  t.SortList5.clear();
  if (r < 1 || r > kMaxRound || d < 1 || d > kMaxDivision) return;
  for (int j = 1; j <= LastJudge(t); ++j) {
    if (!Named(t, j) || t.WorkTable(j, kFirstHeard) != 0 || t.JudgeStop[j] != 0) continue;
    if (t.WorkTable(j, kJudgedElsewhere) >= t.WorkTable(j, kOwed)) continue;
    if (t.PrelimAvailability(j, r) != 1 || t.DivisionEligibility(j, d) != 1) continue;
    // The key starts with 99 less the rounds still owed, so an ascending sort puts the largest
    // debt first: 1 judged of 4 gives 96, 3 of 4 gives 98. The test above keeps the number at 98
    // or less, within two digits.
    const std::string owed = Str(t.WorkTable(j, kJudgedElsewhere) - t.WorkTable(j, kOwed) + 99);
    t.SortList5.add(owed.substr(owed.size() >= 2 ? owed.size() - 2 : 0) + R3(j));
  }
  SortBuffer5(t);
}

std::string ExtraCaption(const Tournament& t, int j, bool ratingLetter) {
  if (!IsEntity(j)) return "";
  std::string c = D1(t.WorkTable(j, kJudgedElsewhere)) + "/" + D1(t.WorkTable(j, kOwed)) + " g" + D1(t.JudgeRegion[j]);
  if (ratingLetter) {
    const std::string letter = JudgeRatingLetter(t.JudgeRating[j]);
    c += "  " + (letter.empty() ? std::string(" ") : letter);
  }
  c += " " + Trim(t.JudgeName[j]);
  const int school = t.JudgeSchool[j];
  // School numbers start above 400 while SchoolName counts from 1, so 403 reads entry 3.
  if (school > 400 && school <= 400 + kMaxEntity) c += " (" + Trim(t.SchoolName[school - 400]) + ")";
  return c;
}

bool UrgentJudge(const Tournament& t, int d, int j) {
  if (!IsEntity(j)) return false;
  const int held = placement::LastRoundOfDivision(t, std::clamp(d, 1, kMaxDivision));
  const int from = std::max<int>(t.ThroughRound, 1);
  const int remaining = from > held ? 0 : held - from + 1;
  int avail = 0;
  // Counts the judge's available rounds from ThroughRound on. With rounds 4 to 6 left and two of
  // them available, a judge who owes 2 is already urgent.
  for (int k = from; k <= held && k <= kMaxRound; ++k) avail += t.PrelimAvailability(j, k) == 1;
  const int owed = t.WorkTable(j, kOwed) - t.WorkTable(j, kJudgedElsewhere);
  return owed >= avail || owed >= remaining;
}

int JudgeColour(const Tournament& t, int d, int j) {
  if (!IsEntity(j) || UrgentJudge(t, d, j)) return kBlack;
  return t.JudgeColumn[j] == 2 ? kRed : kBlue;
}

bool PlaceExtraJudge(Tournament& t, int r, int c, int q, int slot) {
  if (t.SortList4.count <= 0 || !Named(t, c) || q < 1 || q > t.SortList4.count || q > t.SortList4.capacity())
    return false;
  if (r < 1 || r > kMaxRound) return false;
  // Slot 3 with two prelim judges becomes slot 2, and a slot below 1 becomes 1.
  const int s = std::clamp(std::min<int>(slot, t.PrelimJudges), 1, kMaxSlot);
  const int a = placement::KeyTeam(t.SortList4[q]);
  const int o = IsEntity(a) ? t.Opponent(a, r) : 0;
  if (!IsEntity(a) || !IsEntity(o)) return false;
  const int replaced = t.BallotJudge(a, r, s);
  SaveOperation save(t);
  t.BallotJudge(a, r, s) = t.BallotJudge(o, r, s) = static_cast<Int>(c);
  // The replaced judge is released before the new one is marked. If both are the same judge, the
  // reverse order would wipe his mark and ListExtraJudges would offer him as free.
  if (IsEntity(replaced)) t.WorkTable(replaced, kFirstHeard) = 0;
  t.WorkTable(c, kFirstHeard) = static_cast<Int>(a);
  SaveDebate(t, a, o);
  save.commit();
  return true;
}

}  // namespace kalv::displays
