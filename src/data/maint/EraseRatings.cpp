#include "data/maint/EraseRatings.h"

#include "data/Codec.h"
#include "data/RecordFile.h"
#include "data/Records.h"
#include "data/SaveOperation.h"

namespace kalv {

std::string RatingErasedTeamRecord(const std::string& record, double externalId) {
  std::string rec = Left(record, kTeamFile.length);
  return rec.substr(0, 80) + Spaces(3) + rec.substr(83, 11) + Left(Trim(StrDouble(externalId)), 6);
}

void EraseTeamRating(Tournament& t) {
  int team = t.CurrentTeam;
  if (team < 1 || team > kMaxEntity) return;
  RecordFile file = openData(t, kTeamFile);
  file.write(team, RatingErasedTeamRecord(file.read(team), t.TeamExternalId[team]));
}

void EraseJudgeRatings(Tournament& t) {
  constexpr std::size_t kRatingColumn = 39;  // column 40
  RecordFile file = openData(t, kJudgeFile);
  std::vector<std::string> records = file.readRange(1, kMaxEntity);
  bool changed = false;
  for (int judge = 1; judge <= kMaxEntity; ++judge) {
    if (Trim(t.JudgeName[judge]).empty()) continue;
    std::string& rec = records[static_cast<std::size_t>(judge - 1)];
    rec = Left(rec, kJudgeFile.length);
    if (rec[kRatingColumn] == ' ') continue;
    rec[kRatingColumn] = ' ';
    changed = true;
  }
  if (changed) file.replaceAll(records);
  for (int judge = 1; judge <= kMaxEntity; ++judge)
    if (!Trim(t.JudgeName[judge]).empty()) t.JudgeRating[judge] = 0;
}

void EraseRatings(Tournament& t) {
  // Every file and table of the erase, or none.
  SaveOperation erase(t);
  for (int team = 1; team <= kMaxEntity; ++team) {
    if (Trim(t.TeamName[team]).empty()) continue;
    t.CurrentTeam = static_cast<Int>(team);
    EraseTeamRating(t);
    t.TeamRating[team] = 0;
  }
  // Every row of both files is blanked; the rows in memory follow them, those
  // of unused team numbers included, so a team entered later under such a
  // number starts without the old preferences.
  for (PrefKind k : {PrefKind::Prelim, PrefKind::Elim}) {
    openData(t, PrefFile(k)).blankToEnd(1, PrefFile(k).records);
    Matrix& m = PrefMatrix(t, k);
    for (int team = 1; team <= kMaxEntity; ++team)
      for (int judge = 1; judge <= kMaxEntity; ++judge) m(team, judge) = 0;
  }
  EraseJudgeRatings(t);
  erase.commit();
}

EraseRatingsOutcome ConfirmEraseRatings(Tournament& t, DialogService& dialogs, bool wordTyped) {
  if (!wordTyped) return EraseRatingsOutcome::Refused;
  if (!dialogs.askYesNo(kEraseRatingsQuestion, Icon::None)) return EraseRatingsOutcome::Declined;
  EraseRatings(t);
  return EraseRatingsOutcome::Erased;
}

}  // namespace kalv
