// "Optimize Placement of Judges in Round": judges change places between two
// debates of the division when that lowers the four teams' preference sums,
// keeps both debates within one of mutual and makes neither worse. A debate
// whose ballot is entered keeps its judges.

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "data/Codec.h"
#include "data/Sorts.h"
#include "placement/BoardOptimisers.h"
#include "placement/BoardPasses.h"
#include "placement/BoardRound.h"
#include "placement/PlacementCommon.h"
#include "data/EntityRanges.h"
#include "data/SaveOperation.h"

namespace kalv::board {

int OptimizePanelSwaps(Tournament& t, int d, int r) {
  if (r < 1 || r > kMaxRound) return 0;
  for (int j = 1; j <= kMaxEntity; ++j)
    t.WorkTable(j, kCandidates) = t.WorkTable(j, kSeated) = t.WorkTable(j, kSlotOneOf) = 0;
  const int maxTeam = std::clamp<int>(t.MaxTeam, 0, kMaxEntity);
  int swaps = 0;
  for (int a = 1; a <= maxTeam; ++a) {
    const int n = InDivision(t, a, d) && !DebateEntered(t, r, a) ? DebateOpponent(t, a, r) : 0;
    if (!n) continue;
    // The sums of this debate are taken once, before its first swap.
    const int sa = PanelPrefSum(t, a, r), sn = PanelPrefSum(t, n, r);
    for (int s = 1; s <= kMaxSlot; ++s) {
      t.SortList4.clear();
      const int tj = SlotJudge(t, a, r, s);
      if (!tj) continue;
      // A judge of a flighted division may hear a debate of each flight: a
      // swap never seats him twice on one debate nor twice in one flight.
      const std::vector<std::vector<int>> held = placement::DebatesOfJudges(t, r);
      auto heldBy = [&](int j) -> const std::vector<int>& { return held[static_cast<std::size_t>(j)]; };
      for (int b = 1; b <= maxTeam; ++b) {
        const int m = b == a || !InDivision(t, b, d) || DebateEntered(t, r, b) ? 0 : DebateOpponent(t, b, r);
        if (!m || !FitsBothTeams(t, tj, b, m) || !FitsDebate(t, d, tj, b, m, false)) continue;
        if (!placement::FreeInFlight(t, r, heldBy(tj), b, a)) continue;
        const int sb = PanelPrefSum(t, b, r), sm = PanelPrefSum(t, m, r);
        for (int v = 1; v <= kMaxSlot; ++v) {
          const int x = SlotJudge(t, b, r, v);
          if (!x || !FitsBothTeams(t, x, a, n) || !FitsDebate(t, d, x, a, n, false)) continue;
          if (!placement::FreeInFlight(t, r, heldBy(x), a, b)) continue;
          const int sa2 = sa - Pref(t, a, tj) + Pref(t, a, x), sn2 = sn - Pref(t, n, tj) + Pref(t, n, x);
          const int sb2 = sb - Pref(t, b, x) + Pref(t, b, tj), sm2 = sm - Pref(t, m, x) + Pref(t, m, tj);
          const int gain = (sa + sn - sa2 - sn2) + (sb + sm - sb2 - sm2);
          if (std::abs(Pref(t, a, x) - Pref(t, n, x)) > 1 || std::abs(Pref(t, b, tj) - Pref(t, m, tj)) > 1 ||
              std::abs(sa2 - sn2) > 1 || std::abs(sb2 - sm2) > 1 || sa2 + sn2 > sa + sn || sb2 + sm2 > sb + sm ||
              gain <= 0)
            continue;
          const char grade = sa2 == sn2 && sb2 == sm2 ? 'A' : sa2 == sn2 || sb2 == sm2 ? 'B' : 'C';
          t.SortList4.add(MoveKey(50 - gain, grade, v, b));
        }
      }
      const BoardMove move = FirstMove(t);
      const int b = move.team, v = move.slot;
      const int m = IsEntity(b) ? t.Opponent(b, r) : 0;
      if (!IsEntity(b) || !IsEntity(m)) continue;
      const int x = t.BallotJudge(b, r, v);
      t.BallotJudge(b, r, v) = t.BallotJudge(m, r, v) = static_cast<Int>(tj);
      t.BallotJudge(a, r, s) = t.BallotJudge(n, r, s) = static_cast<Int>(x);
      ++swaps;
    }
  }
  return swaps;
}

void OptimizeSwapsCommand(Tournament& t, int d, int r, bool district) {
  SaveOperation save(t);
  BuildJudgeEligibility(t, d, r, district);
  OptimizePanelSwaps(t, d, r);
  SaveBoardRound(t, d, r);
  save.commit();
  CountNeedAndHave(t, r);
}

}  // namespace kalv::board
