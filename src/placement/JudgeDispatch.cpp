/*
 * Runs judge placement for the current division, either for the current round or for each preset
 * round in turn, and reports the rounds' short debates. The public entry wraps the whole run in
 * one save, while a static helper picks the rounds and hands each to PlaceJudgeRound. Division and
 * round are clamped before use as indexes.
 */
#include "placement/JudgeDispatch.h"

#include <algorithm>
#include <vector>

#include "data/EntityRanges.h"
#include "data/SaveOperation.h"
#include "data/Settings.h"
#include "placement/JudgeRound.h"
#include "placement/JudgeSystems.h"
#include "placement/ShortDebates.h"

namespace kalv::placement {

// With 8 rounds, round 4 gives 1 and round 5 gives 2; with 6, round 3 gives 0 and round 4 gives 1.
int DefaultCriticalPoint(const Tournament& t, int d, int round) {
  const int rounds = LastRoundOfDivision(t, d);
  if (rounds == 7 || rounds == 8) return round < 5 ? 1 : 2;
  if (rounds == 5 || rounds == 6) return round < 4 ? 0 : 1;
  return 0;
}

// The placement of the round, or of every preset round; RunJudgeScheduling
// makes the whole run one save.
static bool judgeSchedulingSteps(Tournament& t, const JudgeOptions& o, int placementMode,
                                 std::vector<RoomGivenUp>* roomsGivenUp) {
  const int d = std::clamp<int>(t.CurrentDivision, 1, kMaxDivision);
  t.ThroughRound = t.CurrentRound;
  // The district format counts how often each judge heard each team.
  std::vector<Int> hearing;
  const bool district = TournamentFormat(t) == 'N';
  auto one = [&](int r) {
    // Rebuilt for each round; round 1 and formats other than 'N' get zeros.
    hearing = district && r > 1 ? CountHearings(t, r) : std::vector<Int>(static_cast<std::size_t>(kEnt) * kEnt, 0);
    JudgeRun run{t, d, r, o, &hearing, roomsGivenUp};
    return PlaceJudgeRound(run, placementMode);
  };
  if (placementMode == kPlacementAllPresets || placementMode == kPlacementAfterRatingCells) {
    const int n = PresetRoundCount(t, d);
    for (int k = 1; k <= n; ++k) {
      // Both round fields follow the loop and are not put back: they end on the last preset round,
      // or on the one that failed.
      t.CurrentRound = t.ThroughRound = static_cast<Int>(k);
      if (!one(k)) return false;
    }
    return true;
  }
  return one(std::clamp<int>(t.CurrentRound, 1, kMaxRound));
}

bool RunJudgeScheduling(Tournament& t, const JudgeOptions& o, int placementMode,
                        std::vector<RoomGivenUp>* roomsGivenUp) {
  SaveOperation save(t);
  const bool placed = judgeSchedulingSteps(t, o, placementMode, roomsGivenUp);
  // Commits even when a round failed, so earlier rounds' placements are kept.
  save.commit();
  return placed;
}

std::string ShortDebatesOfScheduling(const Tournament& t, int placementMode) {
  const int d = std::clamp<int>(t.CurrentDivision, 1, kMaxDivision);
  std::vector<int> rounds;
  // Must choose rounds by the same modes as judgeSchedulingSteps.
  if (placementMode == kPlacementAllPresets || placementMode == kPlacementAfterRatingCells)
    for (int k = 1; k <= PresetRoundCount(t, d); ++k) rounds.push_back(k);
  else rounds.push_back(std::clamp<int>(t.CurrentRound, 1, kMaxRound));
  return ShortRoundsReport(t, d, rounds, PrelimSlots(t));
}

}  // namespace kalv::placement
