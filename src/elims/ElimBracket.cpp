#include "elims/ElimBracket.h"

#include "data/Codec.h"
#include "data/RecordFile.h"
#include "data/Savers.h"

namespace kalv::elims {

int ElimStoredSeats(int level) {
  if (level == 6) return 3;
  if (level == 5) return 5;
  return level >= 1 && level <= 4 ? kMaxElimSeat : 0;
}

int ElimTimeBlock(const Tournament& t, int division, int level) {
  const char letter = ElimLetterOfLevel(level);
  if (letter == ' ' || division < 1 || division > kMaxDivision) return 0;
  for (int block = 1; block <= kMaxBlock; ++block)
    if (Col(t.TournLines[14], (division - 1) * kMaxBlock + block) == letter) return block;
  return 0;
}

ElimSlot SlotOfSeed(int level, int seed) {
  const int d = ElimDebateCount(level);
  if (seed < 1 || seed > 2 * d) return {};
  return seed <= d ? ElimSlot{seed, 1} : ElimSlot{2 * d + 1 - seed, 2};
}

int SeedOfSlot(int level, ElimSlot slot) {
  const int d = ElimDebateCount(level);
  if (slot.debate < 1 || slot.debate > d) return 0;
  if (slot.side == 1) return slot.debate;
  if (slot.side == 2) return 2 * d + 1 - slot.debate;
  return 0;
}

int TeamOfSeed(const Tournament& t, int level, int division, int seed) {
  const ElimSlot s = SlotOfSeed(level, seed);
  if (s.debate == 0 || division < 1 || division > kMaxDivision) return 0;
  return t.ElimTeam(level, division, s.debate, s.side);
}

ElimSlot NextLevelSlot(int level, int debate) {
  const int d = ElimDebateCount(level);
  if (level < 2 || debate < 1 || debate > d) return {};
  return debate <= d / 2 ? ElimSlot{debate, 1} : ElimSlot{d + 1 - debate, 2};
}

int SeedBox(int level, int seed) {
  const ElimSlot s = SlotOfSeed(level, seed);
  if (s.debate == 0) return -1;
  if (s.debate <= 16) return s.side == 1 ? s.debate - 1 : 32 - s.debate;
  return s.side == 1 ? s.debate + 15 : 80 - s.debate;
}

int SeedOfBox(int level, int box) {
  for (int seed = 1; seed <= 2 * ElimDebateCount(level); ++seed)
    if (SeedBox(level, seed) == box) return seed;
  return 0;
}

bool SameSchoolPair(const Tournament& t, int teamA, int teamB) {
  if (teamA < 1 || teamA > kMaxEntity || teamB < 1 || teamB > kMaxEntity) return false;
  return t.TeamSchool[teamA] > kMaxEntity && t.TeamSchool[teamA] == t.TeamSchool[teamB];
}

ElimVotes CountElimVotes(const Tournament& t, int level, int division, int debate, int seats) {
  ElimVotes v;
  if (ElimDebateCount(level) == 0 || division < 1 || division > kMaxDivision || debate < 1 ||
      debate > kMaxElimDebate)
    return v;
  for (int seat = 1; seat <= seats && seat <= kMaxElimSeat; ++seat) {
    const int vote = t.ElimVote(level, division, debate, seat);
    if (vote == 1) ++v.forSide1;
    if (vote == 2) ++v.forSide2;
    if (t.ElimJudge(level, division, debate, seat) > 0 && vote == 0) v.complete = false;
  }
  v.winnerSide = v.forSide1 > v.forSide2 ? 1 : v.forSide2 > v.forSide1 ? 2 : 0;
  return v;
}

std::string ElimScoreText(const ElimVotes& v) {
  const int hi = v.forSide2 > v.forSide1 ? v.forSide2 : v.forSide1;
  const int lo = v.forSide2 > v.forSide1 ? v.forSide1 : v.forSide2;
  return std::to_string(hi) + "-" + std::to_string(lo);
}

std::string ElimDecisionText(const Tournament& t, int level, int division, int debate) {
  const ElimVotes v = CountElimVotes(t, level, division, debate);
  std::string text = ElimScoreText(v);
  if (v.winnerSide != 0) {
    const int team = t.ElimTeam(level, division, debate, v.winnerSide);
    text += " for " + (team >= 1 && team <= kMaxEntity ? Trim(t.TeamName[team]) : std::string());
  }
  return text;
}

ElimAdvanceResult AdvancingTeam(const Tournament& t, int level, int division, int debate) {
  ElimAdvanceResult r;
  if (ElimDebateCount(level) == 0 || debate < 1 || debate > ElimDebateCount(level) || division < 1 ||
      division > kMaxDivision)
    return r;
  const int a = t.ElimTeam(level, division, debate, 1);
  const int b = t.ElimTeam(level, division, debate, 2);
  const int code = t.ElimAdvance(level, division, debate);
  if (b == 0) r = {true, a};
  // School 0 is no school: two teams without one are no pair of one school.
  if (code == 0 && SameSchoolPair(t, a, b)) r = {true, a};
  if (code == 2) r = {true, a};
  if (code == 3) r = {true, b};
  const ElimVotes v = CountElimVotes(t, level, division, debate);
  if (v.anyVote() && v.winnerSide != 0) {
    const int w = t.ElimTeam(level, division, debate, v.winnerSide);
    if (w != 0) r = {true, w};
  }
  return r;
}

void AdvanceElimLevel(Tournament& t, int level, int division) {
  if (level < 2 || ElimDebateCount(level) == 0 || division < 1 || division > kMaxDivision) return;
  for (int i = 1; i <= ElimDebateCount(level); ++i) {
    const ElimAdvanceResult r = AdvancingTeam(t, level, division, i);
    if (!r.placed) continue;
    const ElimSlot to = NextLevelSlot(level, i);
    t.ElimTeam(level - 1, division, to.debate, to.side) = static_cast<Int>(r.team);
  }
}

void SaveElimLevel(Tournament& t, int level, int division) {
  if (ElimDebateCount(level) == 0 || division < 1 || division > kMaxDivision) return;
  const Int keepLevel = t.CurrentElimRound, keepDivision = t.CurrentDivision;
  WriteTransaction save;
  t.CurrentElimRound = static_cast<Int>(level);
  t.CurrentDivision = static_cast<Int>(division);
  for (int d = 1; d <= ElimDebateCount(level); ++d) {
    t.CurrentElimDebate = static_cast<Int>(d);
    SaveElimDebate(t);
  }
  t.CurrentElimRound = keepLevel;
  t.CurrentDivision = keepDivision;
  save.commit();
}

void SaveElimDivision(Tournament& t, int division) {
  if (division < 1 || division > kMaxDivision) return;
  WriteTransaction save;
  for (int level = 1; level <= kMaxElimLevel; ++level) SaveElimLevel(t, level, division);
  save.commit();
}

}  // namespace kalv::elims
