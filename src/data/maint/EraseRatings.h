#pragma once
// The "sanitized" copy of a finished tournament: every contestant's rating,
// every judge's own rating and every preference a contestant gave a judge
// (prelim and elim) removed from the tables and the data files; everything
// else kept.

#include <string>

#include "data/Dialogs.h"
#include "data/Tournament.h"

namespace kalv {

// A TEAM.DAT record with the rating columns 81-83 blank and columns 95-100
// holding the external number `externalId`; every other column as it was.
std::string RatingErasedTeamRecord(const std::string& record, double externalId);

// Rewrites TEAM.DAT record CurrentTeam without its rating.
void EraseTeamRating(Tournament& t);

// Blanks the rating column (40) of every named judge's JUDGE.DAT record and
// sets its JudgeRating to 0; nothing else of the judges changes.
void EraseJudgeRatings(Tournament& t);

// The whole erase, one save: a file that cannot be written leaves every file
// and table as it was.
void EraseRatings(Tournament& t);

enum class EraseRatingsOutcome { Refused, Declined, Erased };

// The click of "Erase Judge and Team Ratings": a missing word does nothing
// and shows nothing; then the question, then the erase.
EraseRatingsOutcome ConfirmEraseRatings(Tournament& t, DialogService& dialogs, bool wordTyped);

inline constexpr const char* kEraseRatingsQuestion =
    "Are you sure you want to PERMANENTLY delete all team ratings and judge ratings from your files?";

}  // namespace kalv
