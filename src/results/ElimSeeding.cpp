/*
 * Resets one division's elimination data and fills its first level from the team order.
 * SeedElimBracket checks the choice, the division and the first level before it opens a
 * SaveOperation, then calls ClearElimFiles, places the ranked teams in memory and saves debate by
 * debate through CurrentElimRound and CurrentElimDebate. Both functions work on CurrentDivision,
 * and the commit comes only after the last debate is saved.
 */
#include "results/ElimSeeding.h"

#include "data/Codec.h"
#include "data/RecordFile.h"
#include "data/Records.h"
#include "data/Savers.h"
#include "data/SaveOperation.h"
#include "results/StandingsLines.h"

namespace kalv::results {

namespace {

struct ElimFile {
  const FileShape* shape;
  int segment;
};
// The number is the width of one division's segment, so division d starts at (d - 1) * segment:
// with 25, division 3 covers offsets 50 to 74.
constexpr ElimFile kElimFiles[] = {{&kETripFile, 25}, {&kEDoubFile, 35}, {&kERestFile, 60}};

}  // namespace

void ClearElimFiles(Tournament& t) {
  const int d = t.CurrentDivision;
  if (d < 1 || d > kMaxDivision) return;
  for (int level = 1; level <= kMaxElimLevel; ++level)
    for (int debate = 1; debate <= kMaxElimDebate; ++debate) {
      for (int seat = 1; seat <= kMaxElimSeat; ++seat) {
        t.ElimJudge(level, d, debate, seat) = 0;
        t.ElimVote(level, d, debate, seat) = 0;
      }
      t.ElimTeam(level, d, debate, 1) = 0;
      t.ElimTeam(level, d, debate, 2) = 0;
      t.ElimRoom(level, d, debate) = 0;
      t.ElimAdvance(level, d, debate) = 0;
      t.ElimSideFlag(level, d, debate) = 0;
    }
  for (const ElimFile& f : kElimFiles) {
    RecordFile file = openData(t, *f.shape);
    std::vector<std::string> records = file.readRange(1, f.shape->records);
    for (std::string& rec : records) {
      // The record is brought to its full length first, since replace throws when its start lies
      // past the end of the string.
      rec = Left(rec, f.shape->length);
      rec.replace(static_cast<std::size_t>((d - 1) * f.segment), static_cast<std::size_t>(f.segment),
                  static_cast<std::size_t>(f.segment), ' ');
    }
    file.replaceAll(records);
  }
}

bool SeedElimBracket(Tournament& t, DialogService& dialogs, const SeedChoice& choice) {
  if (!choice.setBracket || !IsProceedWord(choice.proceed)) return false;
  if (t.CurrentDivision < 1 || t.CurrentDivision > kMaxDivision) return false;
  const int level = FirstElimLevel(t, t.CurrentDivision);
  if (level == 0) {
    dialogs.message(kNoFirstElimRound, Icon::Critical);
    return false;
  }
  // The cleared division and the seeded level: every record and table, or none.
  SaveOperation save(t);
  ClearElimFiles(t);
  const int n = ElimDebateCount(level);
  t.CurrentElimRound = static_cast<Int>(level);
  int cut = 2 * n;
  for (int r = 1; r <= 2 * n; ++r) {
    // With n = 8, rank 1 takes debate 1 on side 1 and rank 16 takes debate 17 - 16 = 1 on side 2;
    // ranks 8 and 9 meet in debate 8.
    const int debate = r <= n ? r : 2 * n + 1 - r;
    const int side = r <= n ? 1 : 2;
    const int team = TeamAtRank(t, r);
    // The first excluded rank fixes the cut for good: if rank 11 of 16 is excluded, cut becomes 10
    // and ranks 11 to 16 all stay empty.
    if (choice.fillRule != 0 && FillRuleExcludes(t, choice.fillRule, r, team) && cut == 2 * n) cut = r - 1;
    if (r <= cut && team != 0 && !Trim(t.TeamName[team]).empty())
      t.ElimTeam(level, t.CurrentDivision, debate, side) = static_cast<Int>(team);
  }
  for (int d = 1; d <= n; ++d) {
    t.CurrentElimDebate = static_cast<Int>(d);
    SaveElimDebate(t);
  }
  save.commit();
  return true;
}

}  // namespace kalv::results
