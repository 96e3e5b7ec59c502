/*
 * Prepares the debates offered to a chosen extra judge and the text and colours of each row.
 * BuildJudgeOptions turns the debates of SortList1 into sorted keys in SortList4, using fit counts
 * that must already be in the work table, and BuildOptionRow decodes one key back into a row. The
 * key layout is therefore a contract between the two. Judge system '2' compares and shows the
 * teams' preference codes and may name an equal judge to replace; the other systems use a shorter
 * key without that slot.
 */
#include "placement/ExtraJudges.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "data/Codec.h"
#include "data/Sorts.h"
#include "placement/DisplayRows.h"
#include "placement/PlacementCommon.h"
#include "placement/PrefDisplay.h"
#include "data/EntityRanges.h"

namespace kalv::displays {

namespace {

bool PreferenceSystem(const Tournament& t, int d) { return placement::JudgeSystemOf(t, d) == '2'; }
int SlotJudge(const Tournament& t, int team, int r, int s) {
  // Slots beyond the number in use read as empty, even if a ballot still holds a judge there.
  if (s > PrelimSlots(t)) return 0;
  const int j = t.BallotJudge(team, r, s);
  return IsEntity(j) ? j : 0;
}
std::string Code(int pref) {
  if (pref == 0) return "- ";
  if (pref >= 1 && pref <= 5) return std::to_string(pref) + " ";
  if (pref == 6) return "S ";
  return " ";
}
// The codes keep the order of the teams, so 1 from a and 3 from o gives "1 3 ", which doesn't
// equal "3 1 ". Values 0 to 6 take two characters each.
std::string PairCode(const Tournament& t, int a, int o, int j) {
  return Code(TeamJudgePrefOf(t, a, j)) + Code(TeamJudgePrefOf(t, o, j));
}
std::string TeamText(const Tournament& t, int team) {
  return CStr(WorkRow(t, team, kWins)) + "-" + CStr(WorkRow(t, team, kLosses)) + " " + Trim(t.TeamCode[team]);
}
// The debate of row i of SortList1: its two teams, or false.
bool RowDebate(const Tournament& t, int i, int r, int& a, int& o) {
  a = t.SortList1.itemNumber(i);
  o = IsEntity(a) ? t.Opponent(a, r) : 0;
  return IsEntity(a) && IsEntity(o);
}

}  // namespace

// Prints at most two decimals and drops zeros at the end as well as a leading 0: 2.5 gives "2.5",
// 0.25 gives ".25", 2.05 gives "2.05" and 3 gives "3.", with the point kept.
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
    // A judge nobody has rated keeps whatever avg held before, so the caller should pass it in
    // empty.
    if (count > 0) avg[static_cast<std::size_t>(j)] = HashPattern(static_cast<float>(sum) / static_cast<float>(count));
  }
}

void CountJudgeFits(Tournament& t) {
  CountPossibleDebates(t, t.CurrentRound, 5, PreferenceSystem(t, t.CurrentDivision));
}

void BuildJudgeOptions(Tournament& t, int d, int r, int c) {
  t.SortList4.clear();
  if (!IsEntity(c)) return;
  const bool prefs = PreferenceSystem(t, d);
  const int slots = PrelimSlots(t);
  for (int i = 1; i <= t.SortList1.count; ++i) {
    int a, o;
    if (!RowDebate(t, i, r, a, o) || !ExtraMayHear(t, c, a, o, 5)) continue;
    const std::string geog = GeographicProblem(t, c, a, o) ? "B" : "A";
    std::string key;
    if (prefs) {
      const std::string mine = PairCode(t, a, o, c);
      int e = 0;
      for (int s = 1; s <= slots && !e; ++s) {
        const int j = t.BallotJudge(a, r, s);
        // An empty slot 1 or 2 is still compared, as judge 0, but an empty slot 3 ends the search.
        // The first equal slot wins.
        if (s == 3 && !IsEntity(j)) break;
        if (PairCode(t, a, o, IsEntity(j) ? j : 0) == mine) e = s;
      }
      const int ref = e ? SlotJudge(t, a, r, e) : 0;
      // Sorted ascending, the key puts debates without a geographic problem first, then those with
      // an equal judge, then those whose equal judge fits the most debates. An equal judge in slot
      // 2 with 12 fits gives "AB9872" followed by the team number.
      key = geog + (e ? "B" : "D") + RightNum(999 - WorkRow(t, ref, kFitCount), 3) + std::to_string(e) + R3(a);
    } else {
      int ref = 0;
      // Without preference codes, the first occupied slot supplies the fit count.
      for (int s = 1; s <= kMaxSlot && !ref; ++s) ref = IsEntity(t.BallotJudge(a, r, s)) ? t.BallotJudge(a, r, s) : 0;
      key = geog + RightNum(999 - WorkRow(t, ref, kFitCount), 3) + R3(a);
    }
    t.SortList4.add(key);
  }
  SortBuffer4(t);
}

OptionRow BuildOptionRow(const Tournament& t, int d, int r, int c, int i, const std::array<std::string, kEnt>& avg) {
  OptionRow row;
  if (i < 1 || i > t.SortList4.count) return row;
  const std::string& key = t.SortList4[i];
  const int a = t.SortList4.itemNumber(i);
  const int o = IsEntity(a) ? t.Opponent(a, r) : 0;
  if (!IsEntity(a) || !IsEntity(o)) return row;
  const bool prefs = PreferenceSystem(t, d);
  row.geography = !key.empty() && key[0] == 'B';
  // The character before the three of the team number is the equal slot. In the shorter key of the
  // other systems the same place holds the last digit of the fit part, hence the test of prefs.
  const int e = key.size() >= 4 ? key[key.size() - 4] - '0' : 0;
  if (prefs && e >= 1 && e <= 3) row.equalSlot = e;
  const std::string mine = PairCode(t, a, o, c);
  int total = 0, diff = 0;
  std::string firstJudgeText;
  for (int s = 1; s <= kMaxSlot; ++s) {
    const int j = SlotJudge(t, a, r, s);
    if (!j) continue;
    const int pa = TeamJudgePrefOf(t, a, j), po = TeamJudgePrefOf(t, o, j);
    total += pa + po;
    // Signed differences are summed over the panel, so opposite leanings cancel: values 1/3 and
    // 2/1 give a sum of -1, shown as D:1, and T:7.
    diff += pa - po;
    const std::string codes = !prefs && s == 2 ? "" : PairCode(t, a, o, j);
    const std::string text = D1(WorkRow(t, j, kJudgedElsewhere)) + "/" + D1(WorkRow(t, j, kOwed)) + Spaces(3) +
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
  // Each choice for the first column is four wide for values 0 to 6, so the team columns line up.
  // The last two columns describe the judge in slot 1 and stay out when that slot is empty.
  row.line = (row.geography ? std::string("Geog")
              : prefs       ? mine
                            : Spaces(4)) +
             Spaces(3) + Left(TeamText(t, a), 12) + Spaces(3) + Left(TeamText(t, o), 12) +
             (first ? Spaces(3) + Left(firstJudgeText, 26) : std::string()) + Spaces(3) +
             (first ? avg[static_cast<std::size_t>(first)] : std::string());
  return row;
}

}  // namespace kalv::displays
