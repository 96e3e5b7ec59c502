/*
 * Turns the debates of a round into display lines, with the judges' captions and the diocese codes
 * of the parties. PrepareNcflTables refills the shared count tables in memory, and BuildNcflRow
 * then makes one line at a time from a read-only tournament, taking both the last column and its
 * clash mark from DioceseText.
 */
#include "placement/NcflDisplay.h"

#include <algorithm>
#include <vector>

#include "data/Codec.h"
#include "placement/NinePointDisplay.h"
#include "data/EntityRanges.h"

namespace kalv::displays {

void PrepareNcflTables(Tournament& t, int d, int r) {
  // MarkHeardBefore only ever sets ones, so marks from another round would stay without this
  // clearing.
  t.WorkTable.fill(0);
  t.HeardBefore.fill(0);
  CountBallotRecords(t, d, r, true);
  CountJudgedRounds(t, r, kMaxRound, t.PrelimJudges);
  MarkHeardBefore(t, r, kMaxRound, kMaxSlot);
}

std::string DioceseText(const Tournament& t, int a, int r, bool* clash) {
  *clash = false;
  if (!IsEntity(a) || r < 1 || r > kMaxRound) return Spaces(19);
  const int n = t.Opponent(a, r);
  const int schools[5] = {t.TeamSchool[a], IsEntity(n) ? t.TeamSchool[n] : 0,
                          IsEntity(t.BallotJudge(a, r, 1)) ? t.JudgeSchool[t.BallotJudge(a, r, 1)] : 0,
                          IsEntity(t.BallotJudge(a, r, 2)) ? t.JudgeSchool[t.BallotJudge(a, r, 2)] : 0,
                          IsEntity(t.BallotJudge(a, r, 3)) ? t.JudgeSchool[t.BallotJudge(a, r, 3)] : 0};
  std::string text;
  std::vector<std::string> seen;
  for (int k = 0; k < 5; ++k) {
    const int school = schools[k];
    // The school screen stores a code right-justified: it is shown trimmed.
    const std::string key = school > 400 && school <= 400 + kMaxEntity ? Trim(t.SchoolDiocese[school - 400]) : "";
    const int length = static_cast<int>(key.size());
    text += Left(key, k < 4 ? std::max(4, length + 1) : std::max(3, length));
    // A party without a code is not remembered, so two blanks never count as a clash.
    if (key.empty()) continue;
    if (std::find(seen.begin(), seen.end(), key) != seen.end()) *clash = true;
    seen.push_back(key);
  }
  return text;
}

DisplayRow BuildNcflRow(const Tournament& t, int r, int p) {
  DisplayRow row;
  const bool debate = StartRow(t, r, p, row) != 0;
  const int a = row.team;
  if (!a) return row;
  auto& c = row.text;
  if (debate)
    for (int s = 1; s <= kMaxSlot; ++s) {
      const int j = t.BallotJudge(a, r, s);
      c[DisplayRow::Jud1 + s - 1] = JudgeCaption(t, IsEntity(j) ? j : 0);
    }
  c[DisplayRow::Rate] = DioceseText(t, a, r, &row.geographyConflict);
  row.geographyColumn = DisplayRow::Rate;
  return row;
}

}  // namespace kalv::displays
