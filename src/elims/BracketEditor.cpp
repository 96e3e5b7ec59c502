/*
 * Works on one bracket level as a plain list of teams indexed by seed, where seed k of N meets
 * seed N + 1 - k. Reading the list and parting same-school pairs leave the tournament unchanged.
 * Only StoreLevelSeeds writes, and it reads every box before it changes the first place.
 */
#include "elims/BracketEditor.h"

#include <cmath>

#include "data/Codec.h"
#include "data/SaveOperation.h"
#include "elims/ElimBracket.h"

namespace kalv::elims {

std::vector<int> LevelSeeds(const Tournament& t, int level, int division) {
  const int n = 2 * ElimDebateCount(level);
  std::vector<int> seeds(static_cast<std::size_t>(n + 1), 0);
  for (int k = 1; k <= n; ++k) seeds[static_cast<std::size_t>(k)] = TeamOfSeed(t, level, division, k);
  return seeds;
}

std::vector<int> AutoBreakSchoolClashes(const Tournament& t, int level, int division) {
  std::vector<int> seeds = LevelSeeds(t, level, division);
  const int d = ElimDebateCount(level), n = 2 * d;
  // With a single debate, the swap below would only exchange the two sides of that same debate.
  if (d < 2) return seeds;
  auto at = [&seeds](int seed) -> int& { return seeds[static_cast<std::size_t>(seed)]; };
  // With D = 4, seed 5 is side 2 of debate 4 and swaps with seed 6 of debate 3. The team moved
  // there is tested next, in its new debate. Seed 8, in debate 1, swaps back with seed 7, and
  // debate 2 is not tested again.
  for (int seed = d + 1; seed <= n; ++seed) {
    const int debate = n + 1 - seed;
    if (!SameSchoolPair(t, at(debate), at(seed))) continue;
    // Debate i - 1's side 2 is the next seed; debate 1 takes debate 2's.
    std::swap(at(seed), at(debate == 1 ? n - 1 : seed + 1));
  }
  return seeds;
}

std::optional<int> SeedBoxNumber(const std::string& text) {
  const std::string s = Trim(text);
  if (s.empty() || !(std::isdigit(static_cast<unsigned char>(s[0])) || s[0] == '-' || s[0] == '+' || s[0] == '.'))
    return 0;
  const double v = Val(s);
  // The range is tested before the fraction is cut off, so 400.5 is refused and not taken as 400.
  if (v < 0 || v > kMaxEntity) return std::nullopt;
  return static_cast<int>(v);
}

bool StoreLevelSeeds(Tournament& t, DialogService& dialogs, int level, int division,
                     const std::vector<std::string>& boxTexts) {
  const int n = 2 * ElimDebateCount(level);
  if (n == 0 || division < 1 || division > kMaxDivision) return false;
  std::vector<int> teams(static_cast<std::size_t>(n + 1), 0);
  for (int k = 1; k <= n; ++k) {
    // A list shorter than the level counts as blank boxes, which store team 0.
    const std::string text = static_cast<std::size_t>(k) < boxTexts.size() ? boxTexts[static_cast<std::size_t>(k)] : "";
    const std::optional<int> team = SeedBoxNumber(text);
    if (!team) {
      dialogs.message("The box of seed " + std::to_string(k) + kSeedBoxRefusal, Icon::Exclamation);
      return false;
    }
    teams[static_cast<std::size_t>(k)] = *team;
  }
  SaveOperation save(t);
  for (int k = 1; k <= n; ++k) {
    const ElimSlot s = SlotOfSeed(level, k);
    PutElimTeam(t, level, division, s.debate, s.side, teams[static_cast<std::size_t>(k)]);
  }
  SaveElimLevel(t, level, division);
  save.commit();
  return true;
}

}  // namespace kalv::elims
