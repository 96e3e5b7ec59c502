#include "placement/ExtraJudges2.h"

#include <algorithm>

#include "data/Codec.h"
#include "data/Savers.h"
#include "data/Sorts.h"
#include "placement/DisplayRows.h"
#include "placement/PlacementCommon.h"

namespace kalv::displays {

namespace {

bool Entity(int n) { return n >= 1 && n <= kMaxEntity; }
int MaxJudge(const Tournament& t) { return std::clamp<int>(t.MaxJudge, 0, kMaxEntity); }
int Round(const Tournament& t) { return std::clamp<int>(t.CurrentRound, 1, kMaxRound); }
bool Named(const Tournament& t, int j) { return Entity(j) && !Trim(t.JudgeName[j]).empty(); }
int SchoolRegionOf(const Tournament& t, int school) {
  return school > 400 && school <= 400 + kMaxEntity ? t.SchoolRegion[school - 400] : 0;
}
std::string LastDigit(int v) { return Str(v).substr(Str(v).size() - 1); }
int Pref(const Tournament& t, int team, int j) { return Entity(team) && Entity(j) ? t.TeamJudgePref(team, j) : 0; }
std::string Mark(const Tournament& t, int team, int j) {
  const int v = Pref(t, team, j);
  return v == 0 ? "- " : CStr(v) + " ";
}
std::string RatingLetter(int rating) {
  switch (rating) {
    case 1: return "A";
    case 2: return "B";
    case 3: return "C";
    case 10: return "K";
    default: return "";
  }
}
// The debate of a row key: its first team, and the opponent; 0 when not a debate.
int DebateOf(const Tournament& t, const std::string& key, int* neg) {
  const int a = placement::KeyTeam(key);
  *neg = a ? t.Opponent(a, Round(t)) : 0;
  return a && Entity(*neg) ? a : 0;
}
int FirstJudge(const Tournament& t, int a) {
  for (int s = 1; s <= kMaxSlot; ++s)
    if (Entity(t.BallotJudge(a, Round(t), s))) return t.BallotJudge(a, Round(t), s);
  return 0;
}
std::string RecordCaption(const Tournament& t, int team) {
  return CStr(t.WorkTable(team, kWins)) + "-" + CStr(t.WorkTable(team, kLosses)) + " " + Trim(t.TeamCode[team]);
}
char RatingMatch(int s, int rating) {
  if (rating == s) return 'A';
  if ((s == 1 && rating == 2) || (s == 2 && rating == 3) || (s == 3 && rating == 2)) return 'B';
  return s >= 1 && s <= 3 ? 'C' : 'B';
}
char OwedLetter(int m) { return static_cast<char>('A' + std::clamp(m, 0, 9)); }

}  // namespace

bool ExtraMayHear(const Tournament& t, int j, int a, int n, ExtraScale scale, bool listing) {
  if (!Entity(j) || !Entity(a) || !Entity(n)) return false;
  const int school = t.JudgeSchool[j];
  if (placement::SameSchool(school, t.TeamSchool[a]) || placement::SameSchool(school, t.TeamSchool[n])) return false;
  const int slots = std::clamp<int>(t.PrelimJudges, 0, kMaxSlot);
  for (int k = 1; k <= kMaxRound; ++k)
    for (int s = 1; s <= slots; ++s)
      if (t.BallotJudge(a, k, s) == j || t.BallotJudge(n, k, s) == j) return false;
  const int worst = scale == ExtraScale::NinePoint && listing ? 8 : 5;
  if (Pref(t, a, j) > worst || Pref(t, n, j) > worst) return false;
  return t.TeamJudgeBlock(a, j) <= 0 && t.TeamJudgeBlock(n, j) <= 0;
}

bool GeographicProblem(const Tournament& t, int j, int a, int n) {
  const int g = Entity(j) ? SchoolRegionOf(t, t.JudgeSchool[j]) : 0;
  const int ra = SchoolRegionOf(t, t.TeamSchool[a]), rn = SchoolRegionOf(t, t.TeamSchool[n]);
  return g > 0 && ra != rn && (g == ra || g == rn);
}

void CountPossibleDebates(Tournament& t, ExtraScale scale) {
  for (int j = 1; j <= kMaxEntity; ++j) t.WorkTable(j, 9) = 0;
  // The nine-point view counts on its own scale: only a 9 strikes.
  const bool nine = scale == ExtraScale::NinePoint;
  for (int j = 1; j <= MaxJudge(t); ++j) {
    if (!Named(t, j)) continue;
    int count = 0;
    for (int i = 1; i <= t.SortList1.count && i <= t.SortList1.capacity(); ++i) {
      int n = 0;
      const int a = DebateOf(t, t.SortList1[i], &n);
      if (!a || !ExtraMayHear(t, j, a, n, scale, nine) || GeographicProblem(t, j, a, n)) continue;
      if (t.HeardBefore(a, j) == 1 || t.HeardBefore(n, j) == 1) continue;
      ++count;
    }
    t.WorkTable(j, 9) = static_cast<Int>(count);
  }
}

void ListExtraJudges(Tournament& t) {
  t.SortList4.clear();
  t.SortList5.clear();
  const int r = Round(t), d = std::clamp<int>(t.CurrentDivision, 1, kMaxDivision);
  for (int j = 1; j <= MaxJudge(t); ++j) {
    if (!Named(t, j) || t.WorkTable(j, kFirstHeard) != 0 || t.JudgeStop[j] != 0) continue;
    if (t.WorkTable(j, kJudgedElsewhere) >= t.WorkTable(j, kOwed)) continue;
    if (t.PrelimAvailability(j, r) != 1 || t.DivisionEligibility(j, d) != 1) continue;
    const std::string owed = Str(t.WorkTable(j, kJudgedElsewhere) - t.WorkTable(j, kOwed) + 99);
    t.SortList5.add(owed.substr(owed.size() >= 2 ? owed.size() - 2 : 0) + R3(j));
  }
  SortBuffer5(t);
}

std::string ExtraCaption(const Tournament& t, int j, ExtraScale scale) {
  if (!Entity(j)) return "";
  std::string c = LastDigit(t.WorkTable(j, kJudgedElsewhere)) + "/" + LastDigit(t.WorkTable(j, kOwed)) + " g" +
                  LastDigit(t.JudgeRegion[j]);
  if (scale == ExtraScale::Categories) {
    const std::string letter = RatingLetter(t.JudgeRating[j]);
    c += "  " + (letter.empty() ? std::string(" ") : letter);
  }
  c += " " + Trim(t.JudgeName[j]);
  const int school = t.JudgeSchool[j];
  if (school > 400 && school <= 400 + kMaxEntity) c += " (" + Trim(t.SchoolName[school - 400]) + ")";
  return c;
}

bool UrgentJudge(const Tournament& t, int j) {
  if (!Entity(j)) return false;
  const int held = placement::LastRoundOfDivision(t, std::clamp<int>(t.CurrentDivision, 1, kMaxDivision));
  const int from = std::max<int>(t.ThroughRound, 1);
  const int remaining = from > held ? 0 : held - from + 1;
  int avail = 0;
  for (int k = from; k <= held && k <= kMaxRound; ++k) avail += t.PrelimAvailability(j, k) == 1;
  const int owed = t.WorkTable(j, kOwed) - t.WorkTable(j, kJudgedElsewhere);
  return owed >= avail || owed >= remaining;
}

int ExtraColour(const Tournament& t, int j, ExtraScale scale) {
  if (!Entity(j)) return 0;
  if (scale == ExtraScale::Categories) return t.JudgeColumn[j] == 2 ? kRed : 0;
  if (UrgentJudge(t, j)) return 0;
  return t.JudgeColumn[j] == 2 ? kRed : kBlue;
}

void ListDebatesForJudge(Tournament& t, int j, ExtraScale scale) {
  t.SortList4.clear();
  if (!Entity(j)) return;
  const int r = Round(t);
  const bool ratings = placement::JudgeSystemOf(t, std::clamp<int>(t.CurrentDivision, 1, kMaxDivision)) == '1';
  for (int i = 1; i <= t.SortList1.count && i <= t.SortList1.capacity(); ++i) {
    int n = 0;
    const int a = DebateOf(t, t.SortList1[i], &n);
    if (!a || !ExtraMayHear(t, j, a, n, scale, true)) continue;
    const int k = Entity(t.BallotJudge(a, r, 1)) ? t.BallotJudge(a, r, 1) : 0;
    std::string key;
    if (scale == ExtraScale::NinePoint) {
      const bool equal = Mark(t, a, j) + Mark(t, n, j) == Mark(t, a, k) + Mark(t, n, k);
      key = CStr(Pref(t, a, j) + Pref(t, n, j) + 100) + "Z" + (equal ? "B" : "D") +
            (equal ? CStr(999 - (k ? t.WorkTable(k, 9) : 0)) : "999") + (equal ? "1" : "0");
    } else {
      const int first = FirstJudge(t, a);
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
  if (!a || !Entity(n)) return d;
  d.shown = true;
  d.aff = a;
  d.affText = RecordCaption(t, a);
  d.negText = RecordCaption(t, n);
  const int k = Entity(t.BallotJudge(a, r, 1)) ? t.BallotJudge(a, r, 1) : 0;
  const std::string counts = k ? LastDigit(t.WorkTable(k, kJudgedElsewhere)) + "/" + LastDigit(t.WorkTable(k, kOwed)) + "   " : "";
  if (scale == ExtraScale::NinePoint) {
    d.judgeColour = kBlue;
    if (k) {
      d.judgeText = Trim(counts + Left(Mark(t, a, k) + Mark(t, n, k) + " " + Trim(t.JudgeName[k]) + Spaces(16), 16));
      d.judgeColour = ExtraColour(t, k, scale);
    }
    if (key.size() > 8 && key[8] == '1') d.judgeBack = kEqualSwapBack;
    d.whoFor = Mark(t, a, j) + " " + Mark(t, n, j);
  } else {
    if (k) {
      const std::string letter = RatingLetter(t.JudgeRating[k]);
      d.judgeText = Trim(counts + Left(letter + " " + Trim(t.JudgeName[k]) + Spaces(10), 10));
      d.judgeColour = t.JudgeColumn[k] == 2 ? kRed : 0;
      d.back = d.judgeBack = key.size() > 1 && key[1] == 'B' ? kProblemBack : kExtraBack;
    }
  }
  return d;
}

bool PlaceExtraJudge(Tournament& t, int q, int slot, bool teamColumn) {
  const int j = t.CurrentJudge;
  if (t.SortList4.count <= 0 || !Named(t, j) || q < 1 || q > t.SortList4.count || q > t.SortList4.capacity())
    return false;
  if (teamColumn && t.PrelimJudges != 1) return false;
  slot = std::clamp<int>(std::min<int>(slot, t.PrelimJudges), 1, kMaxSlot);
  const int r = Round(t);
  const int a = placement::KeyTeam(t.SortList4[q]);
  const int n = a ? t.Opponent(a, r) : 0;
  if (!a || !Entity(n)) return false;
  const int replaced = t.BallotJudge(a, r, slot);
  t.BallotJudge(a, r, slot) = t.BallotJudge(n, r, slot) = static_cast<Int>(j);
  if (replaced >= 0 && replaced <= kMaxEntity) t.WorkTable(replaced, kFirstHeard) = 0;
  t.WorkTable(j, kFirstHeard) = static_cast<Int>(a);
  SaveDebate(t, a, n);
  ListExtraJudges(t);
  return true;
}

std::string ExtraReturnScreen(const Tournament& t) {
  if (t.CallerCode == 23) return "frm5Display3";
  switch (placement::JudgeSystemOf(t, std::clamp<int>(t.CurrentDivision, 1, kMaxDivision))) {
    case '2': return "frm5Display1";
    case '3': return "frm5Display9";
    default: return "frm5Display";
  }
}

}  // namespace kalv::displays
