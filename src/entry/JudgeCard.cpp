#include "entry/JudgeCard.h"

#include <functional>
#include <vector>

#include "data/Codec.h"
#include "data/JudgedDebates.h"
#include "entry/EntryCommon.h"
#include "entry/TeamCard.h"

namespace kalv::cards {

namespace {

bool HasName(const Tournament& t, int judge) { return !Trim(t.JudgeName[judge]).empty(); }

// The lowest judge above `from` (up to `last`) that `fits`, else the lowest
// from judge 1; 0 when none fits.
int NextJudge(int from, int last, const std::function<bool(int)>& fits) {
  if (from >= 1 && from <= kMaxEntity)
    for (int j = from + 1; j <= last && j <= kMaxEntity; ++j)
      if (fits(j)) return j;
  for (int j = 1; j <= last && j <= kMaxEntity; ++j)
    if (fits(j)) return j;
  return 0;
}

// A team's result on a ballot: the decision, replaced by a bye or forfeit mark.
std::string Result(const Tournament& t, int team, int round, int slot) {
  std::string r;
  const int dec = t.BallotDecision(team, round, slot);
  if (dec == 1) r = "W";
  if (dec == 2) r = "L";
  const int outcome = t.RoundOutcome(team, round);
  if (outcome == 1) r = "B";
  if (outcome == 2) r = "F";
  return r;
}

std::string TeamText(const Tournament& t, int team) {
  return team >= 1 && team <= kMaxEntity ? " " + Trim(t.TeamName[team]) : " ";
}

std::string RoomText(const Tournament& t, int room) {
  return room >= 1 && room <= kMaxEntity ? " " + Trim(t.RoomName[room]) : " ";
}

}  // namespace

bool JudgeIsHired(const Tournament& t, int judge) { return t.JudgeHired[judge] > 0 || t.JudgeCommitment(judge, 2) > 0; }

bool ChooseJudge(Tournament& t, const std::string& searchText) {
  const double n = RoundedValue(searchText);
  t.CurrentJudge = CInt(n);
  if (n >= 1 && n <= kMaxEntity) return true;
  const std::string s = UCase(Trim(searchText));
  const int found =
      SearchOnFrom(t.RangeStart, [&](int j) { return UCase(t.JudgeName[j]).find(s) != std::string::npos; });
  if (found) t.CurrentJudge = static_cast<Int>(found);
  return found != 0;
}

void StepAllJudges(Tournament& t) {
  const int j = NextJudge(t.CurrentJudge, t.MaxJudge, [&](int k) { return HasName(t, k); });
  if (j) t.CurrentJudge = static_cast<Int>(j);
}

void StepHiredJudges(Tournament& t) {
  int lastHired = 0;
  for (int k = 1; k <= kMaxEntity; ++k)
    if (JudgeIsHired(t, k)) lastHired = k;
  const int j = NextJudge(t.CurrentJudge, lastHired, [&](int k) { return JudgeIsHired(t, k) && HasName(t, k); });
  t.CurrentJudge = static_cast<Int>(j ? j : 1);
}

JudgeCard BuildJudgeCard(Tournament& t) {
  JudgeCard c;
  const int j = t.CurrentJudge;
  if (j < 1 || j > kMaxEntity) return c;
  c.name = " " + Trim(t.JudgeName[j]);
  t.CurrentSchool = t.JudgeSchool[j];
  if (t.CurrentSchool >= 401 && t.CurrentSchool <= 800) c.school = Trim(t.SchoolName[t.CurrentSchool - 400]);
  c.hired = JudgeIsHired(t, j);

  int judged = 0;
  // The debates of each round as the printed judge cards list them (the
  // quads' debates in round 9 while the quads hold it), two rows a round; a
  // round counts once. A bye holds no side and gives no row, nor does a
  // debate not held against a contestant deleted since; one that took place
  // against him (his number taken by a late entry or not) shows the team
  // left, the other team's place blank.
  for (int r = 1; r <= kMaxRound; ++r) {
    const std::vector<JudgedDebate> debates = DebatesJudgedIn(t, j, r, kMaxSlot);
    if (!debates.empty()) ++judged;
    for (std::size_t k = 0; k < debates.size() && k < 2; ++k) {
      const JudgedDebate& d = debates[k];
      JudgeCardRow& row = c.rows[static_cast<std::size_t>(2 * r - 2) + k];
      row.round = CStr(r);
      row.room = RoomText(t, d.room);
      if (d.affEntry >= 1 && d.affEntry <= kMaxEntity) row.affWL = Result(t, d.affEntry, r, d.slot);
      row.aff = TeamText(t, d.aff);
      if (d.negEntry >= 1 && d.negEntry <= kMaxEntity) row.negWL = Result(t, d.negEntry, r, d.slot);
      row.neg = TeamText(t, d.neg);
    }
  }
  int forHire = judged - t.JudgeCommitment(j, 1);

  static const char kLetters[] = " FSQODT";  // level 1 final .. 6 triple octafinals
  for (int level = kMaxElimLevel; level >= 1; --level) {
    const int debates = 1 << (level - 1);
    int rows = 0;
    for (int d = 1; d <= kMaxDivision; ++d) {
      bool heard = false;
      for (int k = 1; k <= debates; ++k)
        for (int seat = 1; seat <= kMaxElimSeat; ++seat) {
          if (t.ElimJudge(level, d, k, seat) != j) continue;
          const int a = t.ElimTeam(level, d, k, 1), b = t.ElimTeam(level, d, k, 2);
          if (a == 0 || b == 0) continue;
          heard = true;
          if (rows >= 2) continue;
          JudgeCardRow& row = c.rows[static_cast<std::size_t>(18 + 2 * (6 - level) + rows)];
          const bool bAff = t.ElimSideFlag(level, d, k) == 2;
          row.round = std::string(1, kLetters[level]);
          row.room = RoomText(t, t.ElimRoom(level, d, k));
          row.aff = TeamText(t, bAff ? b : a);
          row.neg = TeamText(t, bAff ? a : b);
          const int vote = t.ElimVote(level, d, k, seat);
          if (vote == 1 || vote == 2) {
            const bool affWins = (vote == 2) == bAff;
            row.affWL = affWins ? "W" : "L";
            row.negWL = affWins ? "L" : "W";
          }
          ++rows;
        }
      if (heard) {
        ++judged;
        if (t.JudgeHired[j] > 0) ++forHire;
      }
    }
  }
  c.count = CStr(judged);
  if (forHire >= 1) c.forHire = CStr(forHire);
  return c;
}

}  // namespace kalv::cards
