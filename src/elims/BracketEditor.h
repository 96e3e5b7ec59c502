#pragma once
// The editing copy of one level of a division's bracket: its seeds, the
// parting of same-school pairs, and storing typed seed boxes back.

#include <optional>
#include <string>
#include <vector>

#include "data/Dialogs.h"
#include "data/Tournament.h"

namespace kalv::elims {

// The teams of seeds 1 to N of a level as the tables hold them; element 0
// is unused.
std::vector<int> LevelSeeds(const Tournament& t, int level, int division);

// Auto Break on a copy of the level's seeds: one pass over the side-2
// places from debate D down to debate 1; a same-school pair gives its
// side-2 team to the debate numbered one lower (debate 1 to debate 2).
std::vector<int> AutoBreakSchoolClashes(const Tournament& t, int level, int division);

// The team number a seed box's text begins with: 0 for a blank box or one
// that begins with no number; nullopt for a number outside 0-400.
std::optional<int> SeedBoxNumber(const std::string& text);

// Stores the box texts of seeds 1 to N (element 0 unused) into the level
// and writes its debates; a debate whose place takes another team has its
// advance code worked out again (PutElimTeam). A box outside 0-400 is
// refused with a message naming the seed before anything is stored; returns
// whether it stored.
bool StoreLevelSeeds(Tournament& t, DialogService& dialogs, int level, int division,
                     const std::vector<std::string>& boxTexts);

inline constexpr const char* kSeedBoxRefusal =
    " does not hold a team number from 0 to 400. The bracket has not been changed.";

}  // namespace kalv::elims
