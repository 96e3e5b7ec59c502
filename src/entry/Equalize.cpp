/*
 * Gives each rated judge a key with the old value first and a random number after it, sorts the
 * keys, then deals out new values from 1 upward in equal groups.
 */
#include "entry/Equalize.h"

#include <algorithm>
#include <cmath>

#include "data/Codec.h"
#include "data/Sorts.h"
#include "entry/EntryCommon.h"

namespace kalv {

bool EqualizePrefSheet(Tournament& t) {
  t.SortList5.clear();
  const int team = t.CurrentTeam;
  if (team < 1 || team > kMaxEntity) return false;
  for (int j = 1; j <= std::clamp<int>(t.MaxJudge, 0, kMaxEntity); ++j) {
    int key = t.rng.randomKey();
    int v = t.TeamJudgePref(team, j);
    if (Trim(t.JudgeName[j]).empty() || v < 1 || v > 9) continue;
    t.SortList5.add(D1(v) + CStr(key) + R3(j));
  }
  SortBuffer5(t);
  if (t.SortList1.count <= 0) return false;
  // The added 1 keeps the values within 9: 20 judges make groups of 2 + 1 = 3, which use values 1
  // to 7.
  const int group = static_cast<int>(std::lround(t.SortList5.count / 9.0)) + 1;
  int value = 1, inGroup = 0;
  for (int i = 1; i <= t.SortList5.count; ++i) {
    int j = ListKeyNumber(t.SortList5[i]);
    if (j < 1 || j > kMaxEntity) continue;
    t.TeamJudgePref(team, j) = static_cast<Int>(value);
    if (++inGroup == group) {
      ++value;
      inGroup = 0;
    }
  }
  return true;
}

}  // namespace kalv
