/*
 * Improves a judged round by exchanging slot-1 judges between pairs of debates.
 * BuildSwapEligibility first fills JudgeTeamFit with who may judge whom; OptimizeJudgeSwaps then
 * walks the debates, scores each possible partner, makes the best exchange in memory and returns
 * the teams it touched, which SaveSwappedRound writes. Lower preference values are better, so a
 * gain is a drop in the sum. The eligibility leaves out round r's own seats, so it stays valid
 * while the walk moves judges.
 */
#include "placement/PrefSwaps.h"

#include <algorithm>
#include <array>
#include <cstdlib>

#include "data/Codec.h"
#include "data/QuadsModel.h"
#include "data/SaveOperation.h"
#include "data/Savers.h"
#include "data/Sorts.h"
#include "placement/DisplayRows.h"
#include "placement/NinePointDisplay.h"
#include "placement/PlacementCommon.h"
#include "placement/PrefDisplay.h"
#include "data/EntityRanges.h"

namespace kalv::displays {

namespace {

// Only 1 counts: a 2, set where geography alone stands in the way, bars the exchange just as 0
// does. The entity checks also drop a debate without an opponent.
bool Eligible(const Tournament& t, int j, int team) {
  return IsEntity(j) && IsEntity(team) && t.JudgeTeamFit(j, team) == 1;
}

}  // namespace

void BuildSwapEligibility(Tournament& t, int r, const SwapRules& rules) {
  t.JudgeTeamFit.fill(0);
  // The walk takes up the debates of every division, and each team keeps the
  // rules of its own division: the strike of its scale and its geography.
  std::array<int, kMaxDivision + 1> strike{};
  std::array<bool, kMaxDivision + 1> regions{};
  for (int d = 0; d <= kMaxDivision; ++d) {
    strike[static_cast<std::size_t>(d)] = placement::StrikeValue(t, d);
    regions[static_cast<std::size_t>(d)] = !rules.ignoreGeography && placement::GeographyApplies(t, d);
  }
  auto divisionOf = [&](int team) {
    const int d = t.TeamDivision[team];
    return static_cast<std::size_t>(IsDivision(d) ? d : 0);
  };
  if (!rules.ignoreGeography && IsRound(r)) {
    // Each team of the round gets its school's region, not only the
    // displayed division's.
    for (int team = 1; team <= LastTeam(t); ++team) {
      if (t.DebateSide(team, r) != 1) continue;
      t.WorkTable(team, kTeamRegion) = static_cast<Int>(SchoolRegionOf(t, t.TeamSchool[team]));
      if (const int o = t.Opponent(team, r); IsEntity(o))
        t.WorkTable(o, kTeamRegion) = static_cast<Int>(SchoolRegionOf(t, t.TeamSchool[o]));
    }
  }
  for (int j = 1; j <= std::clamp<int>(t.MaxJudge, 0, kMaxEntity); ++j) {
    if (Trim(t.JudgeName[j]).empty() || t.JudgeStop[j] == 1) continue;
    for (int team = 1; team <= LastTeam(t); ++team) {
      const std::size_t d = divisionOf(team);
      // The strike value itself is refused: with a strike of 6, a preference of 5 passes and 6
      // does not.
      if (t.TeamJudgePref(team, j) >= strike[d] || t.TeamJudgeBlock(team, j) > 0) continue;
      if (placement::SameSchool(t.TeamSchool[team], t.JudgeSchool[j])) continue;
      // A judge moved onto a debate of another division must be free to judge it.
      if (d != 0 && t.DivisionEligibility(j, static_cast<int>(d)) != 1) continue;
      bool heard = false;
      for (int k = 1; k <= LastOwnRound(t) && !heard; ++k) heard = k != r && t.BallotJudge(team, k, 1) == j;
      if (heard) continue;
      Int fit = 1;
      if (regions[d]) {
        const int o = t.Opponent(team, r);
        const int rt = WorkRow(t, team, kTeamRegion), ro = IsEntity(o) ? WorkRow(t, o, kTeamRegion) : 0;
        const int g = t.JudgeRegion[j];
        // Geography matters only between teams of different regions: for regions 2 and 5, a judge
        // from 5 gets 2 and one from 3 keeps 1. A judge with region 0 is not held back.
        if (rt != ro && g > 0 && (g == rt || g == ro)) fit = 2;
      }
      t.JudgeTeamFit(j, team) = fit;
    }
  }
}

int PanelValue(const Tournament& t, int team, int r) {
  int sum = 0;
  for (int s = 1; s <= kMaxSlot; ++s) sum += TeamJudgePrefOf(t, team, t.BallotJudge(team, r, s));
  return sum;
}

std::vector<int> OptimizeJudgeSwaps(Tournament& t, int r) {
  std::vector<int> changed;
  if (r < 1 || r > kMaxRound) return changed;
  auto p = [&](int team, int j) { return TeamJudgePrefOf(t, team, j); };
  // The debates each judge sits on, kept up to date through the exchanges.
  std::vector<std::vector<int>> held = placement::DebatesOfJudges(t, r);
  // A debate is known by its first-side team. Without this update FreeInFlight would test later
  // exchanges against seats the judges have already left.
  auto moveSeat = [&](int j, int from, int to) {
    if (!IsEntity(j)) return;
    auto& h = held[static_cast<std::size_t>(j)];
    if (auto at = std::find(h.begin(), h.end(), from); at != h.end()) *at = to;
  };
  // A debate whose ballot is entered keeps its judges: it gives none and takes none.
  for (int i = 1; i <= LastTeam(t); ++i) {
    const int c = t.Opponent(i, r);
    if (!IsEntity(c) || t.DebateSide(i, r) != 1 || DebateEntered(t, r, i)) continue;
    const int m = t.BallotJudge(i, r, 1);
    if (!IsEntity(m)) continue;
    const int y = PanelValue(t, i, r), z = PanelValue(t, c, r);
    t.SortList4.clear();
    for (int u = 1; u <= LastTeam(t); ++u) {
      if (u == i || t.DebateSide(u, r) != 1 || DebateEntered(t, r, u)) continue;
      const int w = t.Opponent(u, r);
      if (!Eligible(t, m, w) || !Eligible(t, m, u)) continue;
      const int g = t.BallotJudge(u, r, 1);
      if (!Eligible(t, g, i) || !Eligible(t, g, c)) continue;
      const int rv = PanelValue(t, u, r), wv = PanelValue(t, w, r);
      // Each new panel sum is the old one with a single judge replaced: if y is 6, and i rates m
      // at 3 and g at 1, mm is 1 + 6 - 3 = 4.
      const int mm = p(i, g) + y - p(i, m), q = p(c, g) + z - p(c, m);
      const int pp = p(u, m) + rv - p(u, g), nn = p(w, m) + wv - p(w, g);
      const int gain = (y + z + rv + wv) - (mm + q + pp + nn);
      // Sums of 3 and 4 becoming 2 and 2, with 2 and 3 becoming 3 and 2 in the other debate, pass:
      // the totals go from 7 to 4 and from 5 to 5, a gain of 3. A total that rises in either
      // debate rejects the exchange, however much the other improves.
      if (std::abs(mm - q) >= 2 || std::abs(pp - nn) >= 2 || mm + q > y + z || pp + nn > rv + wv || gain <= 0) continue;
      // Neither judge may land in a flight in which it already hears another
      // debate (in any slot), nor on a debate it already sits on.
      if (!placement::FreeInFlight(t, r, held[static_cast<std::size_t>(m)], u, i) ||
          !placement::FreeInFlight(t, r, held[static_cast<std::size_t>(g)], i, u))
        continue;
      const int equal = (mm == q) + (pp == nn);
      const char cls = equal == 2 ? 'A' : equal == 1 ? 'B' : 'C';
      // The smallest key wins: a gain of 3 gives 47 and beats a gain of 1 at 49. At equal gain, A
      // (both debates exactly even) goes before B and C. The digit after the letter is the slot,
      // read back as best[3].
      t.SortList4.add(CStr(50 - gain) + cls + "1" + "   " + Str(u));
    }
    if (t.SortList4.count == 0) continue;
    if (t.SortList4.count >= 2) SortBuffer4(t);
    const std::string& best = t.SortList4[1];
    const int u = t.SortList4.itemNumber(1);
    const int slot = best.size() > 3 ? best[3] - '0' : 0;
    if (!IsEntity(u) || slot < 1 || slot > kMaxSlot) continue;
    const int w = t.Opponent(u, r);
    // The partner's judge must be read before the next line overwrites that seat.
    const int g = t.BallotJudge(u, r, 1);
    t.BallotJudge(u, r, slot) = t.BallotJudge(w, r, slot) = static_cast<Int>(m);
    t.BallotJudge(i, r, 1) = t.BallotJudge(c, r, 1) = static_cast<Int>(g);
    moveSeat(m, i, u);
    moveSeat(g, u, i);
    for (int x : {i, c, u, w})
      if (std::find(changed.begin(), changed.end(), x) == changed.end()) changed.push_back(x);
  }
  return changed;
}

void SaveSwappedRound(Tournament& t, int d, int r, const std::vector<int>& changed, bool stoppedToo) {
  SaveOperation save(t);
  SaveDisplayRound(t, d, r, stoppedToo);
  for (int team : changed) {
    if (!IsEntity(team)) continue;
    // Repeats the rule by which SaveDisplayRound chooses its teams, so that only those it leaves
    // out are saved here; the two must stay alike.
    const bool written = t.TeamDivision[team] == d && TeamNamed(t, team) && (stoppedToo || t.StopScheduling[team] != 1);
    if (written) continue;
    SaveTeamResults(t, team);
  }
  save.commit();
}

void OptimizeDisplayRound(Tournament& t, int d, int r) {
  SaveOperation save(t);
  BuildSwapEligibility(t, r, kNinePointSwaps);
  for (int e = 1; e <= kMaxEntity; ++e)
    for (int row : {3, 7, 10}) t.WorkTable(e, row) = 0;
  // The walk runs while the arguments are evaluated, so the ballots are already changed when the
  // save begins.
  SaveSwappedRound(t, d, r, OptimizeJudgeSwaps(t, r), false);
  save.commit();
  CountHaveNeed(t, r);
}

}  // namespace kalv::displays
