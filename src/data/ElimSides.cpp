#include "data/ElimSides.h"

#include <utility>

#include "data/Codec.h"
#include "data/Savers.h"
#include "data/Settings.h"
#include "data/EntityRanges.h"
#include "data/SaveOperation.h"

namespace kalv {

namespace {

// ElimAffSide: which side's team is affirmative.
constexpr int kUndecided = 0;
constexpr int kSide1Aff = 1;
constexpr int kSide2Aff = 2;

// The decision a prelim meeting gives: the sides of the meeting reversed.
// kUndecided when the side-1 team's recorded side is neither 1 nor 2.
int reverseMeeting(const Tournament& t, int side1Team, int round) {
  switch (t.DebateSide(side1Team, round)) {
    case 1: return kSide2Aff;
    case 2: return kSide1Aff;
    default: return kUndecided;
  }
}

// The first prelim round (1-9) in which side 1 met side 2, or 0.
int firstMeeting(const Tournament& t, int side1Team, int side2Team) {
  for (int r = 1; r <= kMaxRound; ++r)
    if (t.Opponent(side1Team, r) == side2Team) return r;
  return 0;
}

// Rule "2" looks at rounds 1-8 only, and at either team's opponent.
int firstMeetingRounds1To8(const Tournament& t, int side1Team, int side2Team) {
  for (int r = 1; r <= 8; ++r)
    if (t.Opponent(side2Team, r) == side1Team || t.Opponent(side1Team, r) == side2Team) return r;
  return 0;
}

int coinDecision(int coin) { return coin == 1 ? kSide1Aff : kSide2Aff; }

bool levelHeld(int level, int division) {
  return level >= 1 && level <= kMaxElimLevel && division >= 1 && division <= kMaxDivision;
}

// Fewer debates held than the level holds (1 final, 2 semifinals, ... 32).
bool partialLevel(const Tournament& t, int level, int division) {
  const int full = 1 << (level - 1);
  int held = 0;
  for (int d = 1; d <= kMaxElimDebate; ++d)
    if (t.ElimTeam(level, division, d, 1) > 0 && t.ElimTeam(level, division, d, 2) > 0) ++held;
  return held > 0 && held < full;
}

struct Outcome {
  int decision = kUndecided;
  std::string caption;
};

Outcome decideBothPresent(const Tournament& t, int side1, int side2, int coin, const std::string& affCaption) {
  const std::string& line17 = t.TournLines[17];
  const char rule = Col(line17, 1);
  const bool computerFlips = Val(Field(line17, 2, 1)) == 1;

  if (rule == '2') {
    int r = firstMeetingRounds1To8(t, side1, side2);
    int d = r ? reverseMeeting(t, side1, r) : kUndecided;
    return {d != kUndecided ? d : coinDecision(coin), affCaption};
  }

  int r = firstMeeting(t, side1, side2);
  if (int d = r ? reverseMeeting(t, side1, r) : kUndecided; d != kUndecided) return {d, affCaption};

  if (rule == '1') {
    const bool skipPartial = Col(line17, 3) == '1';
    int a = ElimAffirmativeSides(t, side1, t.CurrentDivision, t.CurrentElimRound, skipPartial);
    int b = ElimAffirmativeSides(t, side2, t.CurrentDivision, t.CurrentElimRound, skipPartial);
    if (a > b) return {kSide2Aff, affCaption};
    if (b > a) return {kSide1Aff, affCaption};
  }

  if (computerFlips) return {coinDecision(coin), affCaption};
  return {kUndecided, kFlipCaption};
}

// Records a first decision in the debate's flag and saves the debate, so
// that a reprint after a restart shows the same sides. The caller's scratch
// texts are kept.
void recordDecision(Tournament& t, int debate, int decision) {
  SaveOperation save(t);
  t.ElimSideFlag(t.CurrentElimRound, t.CurrentDivision, debate) = static_cast<Int>(decision);
  SaveOneElimDebate(t, t.CurrentElimRound, t.CurrentDivision, debate);
  save.commit();
}

}  // namespace

int ElimAffirmativeSides(const Tournament& t, int team, int division, int level, bool skipPartial) {
  if (!IsEntity(team) || division < 1 || division > kMaxDivision || level < 0) return 0;
  int count = 0;
  for (int l = level + 1; l <= kMaxElimLevel; ++l) {
    if (skipPartial && partialLevel(t, l, division)) continue;
    for (int d = 1; d <= kMaxElimDebate; ++d) {
      const int flag = t.ElimSideFlag(l, division, d);
      if (flag == kSide1Aff && t.ElimTeam(l, division, d, 1) == team) ++count;
      if (flag == kSide2Aff && t.ElimTeam(l, division, d, 2) == team) ++count;
    }
  }
  return count;
}

void AssignElimSides(Tournament& t) {
  auto& st = t.ScratchTexts;
  st[9].clear();
  const char format = TournamentFormat(t);
  const std::string affCaption = format == '6' || format == 'K' ? kGovCaption : kAffCaption;
  const int coin = t.rng.coin();  // drawn on every call

  const int side1 = t.SelectedAff, side2 = t.SelectedNeg;
  const bool bothPresent = IsEntity(side1) && IsEntity(side2);
  Outcome outcome;
  if (!bothPresent) {
    if (side1 > 0 || side2 > 0) {
      st[9] = kAdvancesCaption;
      if (!IsEntity(side1)) t.SelectedAff = t.SelectedNeg;
    }
  } else {
    outcome = decideBothPresent(t, side1, side2, coin, affCaption);
    st[9] = outcome.caption;
  }

  const int debate = CInt(Val(st[10]));
  const bool stored = levelHeld(t.CurrentElimRound, t.CurrentDivision) && debate >= 1 && debate <= kMaxElimDebate;
  int order = outcome.decision;
  bool newlyDecided = false;
  if (stored) {
    Int& flag = t.ElimSideFlag(t.CurrentElimRound, t.CurrentDivision, debate);
    newlyDecided = flag == kUndecided && outcome.decision != kUndecided;
    if (!newlyDecided) order = flag;
  }
  // A debate with one team keeps that team first whatever the flag says.
  if (bothPresent && order == kSide2Aff) std::swap(t.SelectedAff, t.SelectedNeg);
  if (newlyDecided) recordDecision(t, debate, outcome.decision);
}

}  // namespace kalv
