/*
 * Lists the debates one extra judge can be given in the current round, paints them as rows, and
 * places him on the chosen one. Each row is a text key in SortList4 that carries its sort order, a
 * few flags and, at its end, the debate's first team. Painting reads the flags back by character
 * position, so the key layout and the painter must change together. SortList1 and the WorkTable
 * rows must be filled beforehand, and rows must be painted for the same judge they were listed
 * for.
 */
#include "placement/ExtraJudges2.h"

#include <algorithm>

#include "data/Codec.h"
#include "data/Savers.h"
#include "data/Sorts.h"
#include "placement/DisplayRows.h"
#include "placement/PlacementCommon.h"
#include "data/EntityRanges.h"

namespace kalv::displays {

namespace {

int Round(const Tournament& t) { return std::clamp<int>(t.CurrentRound, 1, kMaxRound); }
int Division(const Tournament& t) { return std::clamp<int>(t.CurrentDivision, 1, kMaxDivision); }
std::string Mark(const Tournament& t, int team, int j) {
  const int v = TeamJudgePrefOf(t, team, j);
  return v == 0 ? "- " : CStr(v) + " ";
}
// The debate of a row key: its first team, and the opponent; 0 when not a debate.
int DebateOf(const Tournament& t, const std::string& key, int* neg) {
  const int a = placement::KeyTeam(key);
  *neg = a ? t.Opponent(a, Round(t)) : 0;
  return a && IsEntity(*neg) ? a : 0;
}
int FirstJudge(const Tournament& t, int a) {
  for (int s = 1; s <= kMaxSlot; ++s)
    if (IsEntity(t.BallotJudge(a, Round(t), s))) return t.BallotJudge(a, Round(t), s);
  return 0;
}
std::string RecordCaption(const Tournament& t, int team) {
  return CStr(t.WorkTable(team, kWins)) + "-" + CStr(t.WorkTable(team, kLosses)) + " " + Trim(t.TeamCode[team]);
}
// s is the extra judge's rating, the other that of the judge already seated. The result depends on
// the order: 1 against 2 gives B, while 2 against 1 gives C.
char RatingMatch(int s, int rating) {
  if (rating == s) return 'A';
  if ((s == 1 && rating == 2) || (s == 2 && rating == 3) || (s == 3 && rating == 2)) return 'B';
  return s >= 1 && s <= 3 ? 'C' : 'B';
}
// The clamp keeps this to one character, A to J, so that the key characters after it do not shift.
char OwedLetter(int m) { return static_cast<char>('A' + std::clamp(m, 0, 9)); }

}  // namespace

int WorstValue(ExtraScale scale) { return scale == ExtraScale::NinePoint ? 8 : 5; }

void CountPossibleDebates(Tournament& t, ExtraScale scale) {
  // The nine-point view counts on its own scale: only a 9 strikes.
  CountPossibleDebates(t, Round(t), WorstValue(scale), false);
}

int ExtraColour(const Tournament& t, int j, ExtraScale scale) {
  if (!IsEntity(j)) return 0;
  if (scale == ExtraScale::Categories) return t.JudgeColumn[j] == 2 ? kRed : 0;
  return JudgeColour(t, Division(t), j);
}

// The list is cleared before the judge is checked, so an invalid judge leaves it empty rather than
// holding another judge's debates.
void ListDebatesForJudge(Tournament& t, int j, ExtraScale scale) {
  t.SortList4.clear();
  if (!IsEntity(j)) return;
  const int r = Round(t);
  const bool ratings = placement::JudgeSystemOf(t, Division(t)) == '1';
  for (int i = 1; i <= t.SortList1.count && i <= t.SortList1.capacity(); ++i) {
    int n = 0;
    const int a = DebateOf(t, t.SortList1[i], &n);
    if (!a || !ExtraMayHear(t, j, a, n, WorstValue(scale))) continue;
    const int k = IsEntity(t.BallotJudge(a, r, 1)) ? t.BallotJudge(a, r, 1) : 0;
    std::string key;
    if (scale == ExtraScale::NinePoint) {
      const bool equal = Mark(t, a, j) + Mark(t, n, j) == Mark(t, a, k) + Mark(t, n, k);
      // With values 2 and 3, equal marks and a count of 12 for the slot 1 judge, the key is
      // "105ZB9871" plus the team. Subtracting from 999 gives the larger count the smaller text.
      key = CStr(TeamJudgePrefOf(t, a, j) + TeamJudgePrefOf(t, n, j) + 100) + "Z" + (equal ? "B" : "D") +
            (equal ? CStr(999 - (k ? t.WorkTable(k, 9) : 0)) : "999") + (equal ? "1" : "0");
    } else {
      const int first = FirstJudge(t, a);
      // The first character tells whether slot 1 is filled and the second holds the geography
      // flag. Both stand before the optional rating letter, so the flag stays at index 1 in either
      // system.
      key = std::string(1, k ? '2' : '1') + (GeographicProblem(t, j, a, n) ? "B" : "A");
      if (ratings) key += RatingMatch(t.JudgeRating[j], first ? t.JudgeRating[first] : 0);
      key += OwedLetter(k ? t.WorkTable(k, kOwed) - t.WorkTable(k, kJudgedElsewhere) : 0);
      key += CStr(999 - (first ? t.WorkTable(first, 9) : 0));
    }
    t.SortList4.add(key + R3(a));
  }
  SortBuffer4(t);
}

ExtraDebate PaintExtraDebate(const Tournament& t, int q, int j, ExtraScale scale) {
  ExtraDebate d;
  if (q < 1 || q > t.SortList4.count || q > t.SortList4.capacity()) return d;
  const std::string& key = t.SortList4[q];
  const int r = Round(t);
  const int a = placement::KeyTeam(key);
  const int n = a ? t.Opponent(a, r) : 0;
  if (!a || !IsEntity(n)) return d;
  d.shown = true;
  d.aff = a;
  d.affText = RecordCaption(t, a);
  d.negText = RecordCaption(t, n);
  const int k = IsEntity(t.BallotJudge(a, r, 1)) ? t.BallotJudge(a, r, 1) : 0;
  const std::string counts = k ? D1(t.WorkTable(k, kJudgedElsewhere)) + "/" + D1(t.WorkTable(k, kOwed)) + "   " : "";
  if (scale == ExtraScale::NinePoint) {
    d.judgeColour = kBlue;
    if (k) {
      // Padding and then cutting limits marks and name to 16 characters; the outer Trim drops the
      // padding a short name leaves.
      d.judgeText = Trim(counts + Left(Mark(t, a, k) + Mark(t, n, k) + " " + Trim(t.JudgeName[k]) + Spaces(16), 16));
      d.judgeColour = ExtraColour(t, k, scale);
    }
    // Index 8 follows the three-digit sum, two letters and three-digit count; it is the
    // equal-marks flag.
    if (key.size() > 8 && key[8] == '1') d.judgeBack = kEqualBack;
    d.whoFor = Mark(t, a, j) + " " + Mark(t, n, j);
  } else {
    if (k) {
      const std::string letter = JudgeRatingLetter(t.JudgeRating[k]);
      d.judgeText = Trim(counts + Left(letter + " " + Trim(t.JudgeName[k]) + Spaces(10), 10));
      d.judgeColour = t.JudgeColumn[k] == 2 ? kRed : 0;
      d.back = d.judgeBack = key.size() > 1 && key[1] == 'B' ? kProblemBack : kExtraBack;
    }
  }
  return d;
}

bool PlaceExtraJudge(Tournament& t, int q, int slot, bool teamColumn) {
  // In a division with several judges a click on a team does not tell which slot is meant.
  if (teamColumn && t.PrelimJudges != 1) return false;
  // The five arguments select the shared overload, so this is no recursion; a refusal returns
  // before the extra judges are listed again.
  if (!PlaceExtraJudge(t, Round(t), t.CurrentJudge, q, slot)) return false;
  ListExtraJudges(t, Division(t), Round(t));
  return true;
}

std::string ExtraReturnScreen(const Tournament& t) {
  if (t.CallerCode == kCallerDisplay3) return "frm5Display3";
  switch (placement::JudgeSystemOf(t, Division(t))) {
    case '2': return "frm5Display1";
    case '3': return "frm5Display9";
    default: return "frm5Display";
  }
}

}  // namespace kalv::displays
