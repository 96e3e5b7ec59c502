#include "placement/ExtraJudges.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "data/Codec.h"
#include "data/SaveOperation.h"
#include "data/Savers.h"
#include "data/Sorts.h"
#include "placement/DisplayRows.h"
#include "placement/PlacementCommon.h"
#include "placement/PrefDisplay.h"

namespace kalv::displays {

namespace {

bool Entity(int n) { return n >= 1 && n <= kMaxEntity; }
int Slots(const Tournament& t) { return std::clamp<int>(t.PrelimJudges, 0, kMaxSlot); }
int Row(const Tournament& t, int n, int row) { return n >= 0 && n <= kMaxEntity ? t.WorkTable(n, row) : 0; }
int Pref(const Tournament& t, int team, int judge) {
  return Entity(team) && Entity(judge) ? t.TeamJudgePref(team, judge) : 0;
}
int SchoolRegionOf(const Tournament& t, int school) {
  return school > 400 && school <= 400 + kMaxEntity ? t.SchoolRegion[school - 400] : 0;
}
int JudgeSchoolRegion(const Tournament& t, int j) { return Entity(j) ? SchoolRegionOf(t, t.JudgeSchool[j]) : 0; }
int TeamRegion(const Tournament& t, int team) { return SchoolRegionOf(t, t.TeamSchool[team]); }
bool PreferenceSystem(const Tournament& t, int d) { return placement::JudgeSystemOf(t, d) == '2'; }
int SlotJudge(const Tournament& t, int team, int r, int s) {
  if (s > Slots(t)) return 0;
  const int j = t.BallotJudge(team, r, s);
  return Entity(j) ? j : 0;
}
std::string Code(int pref) {
  if (pref == 0) return "- ";
  if (pref >= 1 && pref <= 5) return std::to_string(pref) + " ";
  if (pref == 6) return "S ";
  return " ";
}
std::string PairCode(const Tournament& t, int a, int o, int j) { return Code(Pref(t, a, j)) + Code(Pref(t, o, j)); }
std::string TeamText(const Tournament& t, int team) {
  return CStr(Row(t, team, kWins)) + "-" + CStr(Row(t, team, kLosses)) + " " + Trim(t.TeamCode[team]);
}
// The debate of row i of SortList1: its two teams, or false.
bool RowDebate(const Tournament& t, int i, int r, int& a, int& o) {
  a = t.SortList1.itemNumber(i);
  o = Entity(a) ? t.Opponent(a, r) : 0;
  return Entity(a) && Entity(o);
}
bool SitsWith(const Tournament& t, int team, int j) {
  for (int k = 1; k <= kMaxRound; ++k)
    for (int s = 1; s <= Slots(t); ++s)
      if (t.BallotJudge(team, k, s) == j) return true;
  return false;
}
// Struck, blocked, same school or heard in any round.
bool Excluded(const Tournament& t, int a, int o, int j) {
  return placement::SameSchool(t.JudgeSchool[j], t.TeamSchool[a]) ||
         placement::SameSchool(t.JudgeSchool[j], t.TeamSchool[o]) || SitsWith(t, a, j) || SitsWith(t, o, j) ||
         Pref(t, a, j) > 5 || Pref(t, o, j) > 5 || t.TeamJudgeBlock(a, j) >= 1 || t.TeamJudgeBlock(o, j) >= 1;
}
bool GeographyClash(const Tournament& t, int a, int o, int j) {
  const int g = JudgeSchoolRegion(t, j), ra = TeamRegion(t, a), ro = TeamRegion(t, o);
  return g > 0 && ra != ro && (g == ra || g == ro);
}
bool Fits(const Tournament& t, int d, int a, int o, int j) {
  if (Excluded(t, a, o, j) || GeographyClash(t, a, o, j)) return false;
  if (t.HeardBefore(a, j) == 1 || t.HeardBefore(o, j) == 1) return false;
  if (PreferenceSystem(t, d)) {
    const int pa = Pref(t, a, j), po = Pref(t, o, j);
    if (pa > 1 || po > 1) return false;
  }
  return true;
}

}  // namespace

int JudgeColour(const Tournament& t, int d, int judge) {
  if (!Entity(judge)) return kBlack;
  const int last = placement::LastRoundOfDivision(t, d);
  const int from = std::max<int>(t.ThroughRound, 1);
  const int toCome = t.ThroughRound > last ? 0 : last - t.ThroughRound + 1;
  int available = 0;
  for (int k = from; k <= last && k <= kMaxRound; ++k) available += t.PrelimAvailability(judge, k) == 1;
  const int owed = Row(t, judge, kOwed) - Row(t, judge, kJudgedElsewhere);
  if (owed >= available || owed >= toCome) return kBlack;
  return t.JudgeColumn[judge] == 2 ? kRed : kBlue;
}

std::string HashPattern(double v) {
  const long long hundredths = std::llround(std::fabs(v) * 100.0);
  std::string s = v < 0 ? "-" : "";
  if (hundredths / 100 > 0) s += std::to_string(hundredths / 100);
  s += ".";
  const long long frac = hundredths % 100;
  if (frac) {
    s += std::to_string(frac / 10);
    if (frac % 10) s += std::to_string(frac % 10);
  }
  return s;
}

void FillAveragePrefs(const Tournament& t, std::array<std::string, kEnt>& avg) {
  const int maxTeam = std::clamp<int>(t.MaxTeam, 0, kMaxEntity);
  for (int j = 1; j <= std::clamp<int>(t.MaxJudge, 0, kMaxEntity); ++j) {
    int count = 0, sum = 0;
    for (int team = 1; team <= maxTeam; ++team)
      if (const int p = t.TeamJudgePref(team, j); p > 0) ++count, sum += p;
    if (count > 0) avg[static_cast<std::size_t>(j)] = HashPattern(static_cast<float>(sum) / static_cast<float>(count));
  }
}

void CountJudgeFits(Tournament& t) {
  const int d = t.CurrentDivision, r = t.CurrentRound;
  for (int j = 1; j <= kMaxEntity; ++j) t.WorkTable(j, kFitCount) = 0;
  for (int j = 1; j <= std::clamp<int>(t.MaxJudge, 0, kMaxEntity); ++j) {
    if (Trim(t.JudgeName[j]).empty()) continue;
    int fits = 0;
    for (int i = 1; i <= t.SortList1.count; ++i) {
      int a, o;
      if (RowDebate(t, i, r, a, o) && Fits(t, d, a, o, j)) ++fits;
    }
    t.WorkTable(j, kFitCount) = static_cast<Int>(fits);
  }
}

void BuildExtraList(Tournament& t, int d, int r) {
  t.SortList5.clear();
  for (int j = 1; j <= std::clamp<int>(t.MaxJudge, 0, kMaxEntity); ++j) {
    if (Trim(t.JudgeName[j]).empty() || Row(t, j, kPlaced) != 0 || t.JudgeStop[j] != 0) continue;
    const int owed = Row(t, j, kOwed) - Row(t, j, kJudgedElsewhere);
    if (owed <= 0 || t.PrelimAvailability(j, r) != 1 || t.DivisionEligibility(j, d) != 1) continue;
    t.SortList5.add(RightText(Str(99 - owed), 2) + R3(j));
  }
  SortBuffer5(t);
}

std::string ExtraCaption(const Tournament& t, int j) {
  if (!Entity(j)) return "";
  std::string s = D1(Row(t, j, kJudgedElsewhere)) + "/" + D1(Row(t, j, kOwed)) + " g" + D1(t.JudgeRegion[j]) + " " +
                  Trim(t.JudgeName[j]);
  const int school = t.JudgeSchool[j];
  if (school > 400 && school <= 400 + kMaxEntity) s += " (" + Trim(t.SchoolName[school - 400]) + ")";
  return s;
}

void BuildJudgeOptions(Tournament& t, int d, int r, int c) {
  t.SortList4.clear();
  if (!Entity(c)) return;
  const bool prefs = PreferenceSystem(t, d);
  const int slots = Slots(t);
  for (int i = 1; i <= t.SortList1.count; ++i) {
    int a, o;
    if (!RowDebate(t, i, r, a, o) || Excluded(t, a, o, c)) continue;
    const std::string geog = GeographyClash(t, a, o, c) ? "B" : "A";
    std::string key;
    if (prefs) {
      const std::string mine = PairCode(t, a, o, c);
      int e = 0;
      for (int s = 1; s <= slots && !e; ++s) {
        const int j = t.BallotJudge(a, r, s);
        if (s == 3 && !Entity(j)) break;
        if (PairCode(t, a, o, Entity(j) ? j : 0) == mine) e = s;
      }
      const int ref = e ? SlotJudge(t, a, r, e) : 0;
      key = geog + (e ? "B" : "D") + RightNum(999 - Row(t, ref, kFitCount), 3) + std::to_string(e) + R3(a);
    } else {
      int ref = 0;
      for (int s = 1; s <= kMaxSlot && !ref; ++s) ref = Entity(t.BallotJudge(a, r, s)) ? t.BallotJudge(a, r, s) : 0;
      key = geog + RightNum(999 - Row(t, ref, kFitCount), 3) + R3(a);
    }
    t.SortList4.add(key);
  }
  SortBuffer4(t);
}

OptionRow BuildOptionRow(const Tournament& t, int d, int r, int c, int i,
                         const std::array<std::string, kEnt>& avg) {
  OptionRow row;
  if (i < 1 || i > t.SortList4.count) return row;
  const std::string& key = t.SortList4[i];
  const int a = t.SortList4.itemNumber(i);
  const int o = Entity(a) ? t.Opponent(a, r) : 0;
  if (!Entity(a) || !Entity(o)) return row;
  const bool prefs = PreferenceSystem(t, d);
  row.geography = !key.empty() && key[0] == 'B';
  const int e = key.size() >= 4 ? key[key.size() - 4] - '0' : 0;
  if (prefs && e >= 1 && e <= 3) row.equalSlot = e;
  const std::string mine = PairCode(t, a, o, c);
  int total = 0, diff = 0;
  std::string firstJudgeText;
  for (int s = 1; s <= kMaxSlot; ++s) {
    const int j = SlotJudge(t, a, r, s);
    if (!j) continue;
    const int pa = Pref(t, a, j), po = Pref(t, o, j);
    total += pa + po;
    diff += pa - po;
    const std::string codes = !prefs && s == 2 ? "" : PairCode(t, a, o, j);
    const std::string text = D1(Row(t, j, kJudgedElsewhere)) + "/" + D1(Row(t, j, kOwed)) + Spaces(3) +
                             Left(codes + " " + Trim(t.JudgeName[j]) + Spaces(16), 16);
    row.text[static_cast<std::size_t>(OptionRow::Jud1 + s - 1)] = RTrim(text);
    row.judgeColour[static_cast<std::size_t>(s - 1)] = JudgeColour(t, d, j);
    if (s == 1) firstJudgeText = text;
  }
  row.text[OptionRow::Aff] = TeamText(t, a);
  row.text[OptionRow::Neg] = TeamText(t, o);
  row.text[OptionRow::WhoFor] = "  " + (prefs ? mine : std::string()) + "       D:" + Str(std::abs(diff)) +
                                "   T:" + Str(total) + (row.geography ? "Geog " : "");
  const int first = SlotJudge(t, a, r, 1);
  row.line = (row.geography ? std::string("Geog") : prefs ? mine : Spaces(4)) + Spaces(3) +
             Left(TeamText(t, a), 12) + Spaces(3) + Left(TeamText(t, o), 12) +
             (first ? Spaces(3) + Left(firstJudgeText, 26) : std::string()) + Spaces(3) +
             (first ? avg[static_cast<std::size_t>(first)] : std::string());
  return row;
}

bool PlaceExtraJudge(Tournament& t, int r, int c, int i, int slot) {
  if (t.SortList4.count <= 0 || !Entity(c) || Trim(t.JudgeName[c]).empty() || i < 1 || i > t.SortList4.count)
    return false;
  const int s = std::clamp(std::min(slot, Slots(t)), 1, kMaxSlot);
  const int a = t.SortList4.itemNumber(i);
  const int o = Entity(a) ? t.Opponent(a, r) : 0;
  if (!Entity(a) || !Entity(o)) return false;
  const int replaced = t.BallotJudge(a, r, s);
  SaveOperation save(t);
  t.BallotJudge(a, r, s) = t.BallotJudge(o, r, s) = static_cast<Int>(c);
  if (Entity(replaced)) t.WorkTable(replaced, kPlaced) = 0;
  t.WorkTable(c, kPlaced) = static_cast<Int>(a);
  for (int team : {a, o}) {
    t.CurrentTeam = static_cast<Int>(team);
    SaveTeamResults(t);
  }
  save.commit();
  return true;
}

}  // namespace kalv::displays
