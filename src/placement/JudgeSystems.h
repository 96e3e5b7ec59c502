#pragma once
// The automatic judge placement systems. Each places one round of one
// division, after PrepareJudgeRound, writing memory only; the caller saves.

#include "placement/PlacementCommon.h"

namespace kalv::placement {

// Random placement (judge system "0" and any other but "1" and "2").
void PlaceJudgesRandom(const JudgeRun& run);
void PlaceJudgesRandomFlighted(const JudgeRun& run);
void PlaceJudgesTripleFlight(const JudgeRun& run);
// Placement by judge ratings (system "1").
void PlaceJudgesByRating(const JudgeRun& run);
void PlaceJudgesByRatingFlighted(const JudgeRun& run);
// Mutual preference on the six-category scale (system "2").
void PlaceJudgesMutualPref(const JudgeRun& run);
void PlaceJudgesMutualPrefFlighted(const JudgeRun& run);

// The placement system the dispatcher runs for a division.
enum class JudgeSystem { Random, RandomFlighted, TripleFlight, Rating, RatingFlighted, MutualPref, MutualPrefFlighted };
JudgeSystem ChooseJudgeSystem(const Tournament& t, int d, bool tripleFlight);
void PlaceJudges(const JudgeRun& run, JudgeSystem system);

// Places one round: preparation, the division's system, and the save.
// Returns false when the round does not take place.
bool PlaceJudgeRound(const JudgeRun& run, int placementMode);

}  // namespace kalv::placement
