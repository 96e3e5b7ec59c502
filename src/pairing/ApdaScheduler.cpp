/*
 * Turns the operator's request to schedule an APDA round into a pairing, chosen by the round's
 * letter, and then shows and staffs the result. The pairing leaves its debates in PairList and
 * their brackets in WorkTable row 4. The pager copies both when it is constructed, so it has to be
 * built after the pairing and before anything else reuses those tables. Judge placement is a
 * separate later step with its own save, and the shortage report reads the round after it.
 */
#include "pairing/ApdaScheduler.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "data/Codec.h"
#include "data/EntityRanges.h"
#include "data/QuadsModel.h"
#include "data/SaveOperation.h"
#include "pairing/PairingCore.h"
#include "pairing/PairingProcedures.h"
#include "pairing/PowerMatch.h"
#include "pairing/RoundScheduler.h"
#include "placement/ApdaJudges.h"
#include "placement/JudgeRound.h"
#include "placement/ShortDebates.h"

namespace kalv {

std::string ApdaNotScheduledHereMessage(int round, char letter) {
  return "Round " + CStr(round) + " of this division has the matching system \"" + std::string(1, letter) +
         "\", which this screen does not schedule.  Nothing has been changed.";
}

ApdaProceed ProceedApdaRound(Tournament& t, DialogService& dialogs, bool erase) {
  ApdaProceed out;
  const int division = t.CurrentDivision, round = t.CurrentRound;
  // An early return here leaves kind at its default, NotHere, with nothing erased or saved.
  if (division < 1 || division > kMaxDivision || round < 1 || round > kMaxRound) return out;
  const char letter = RoundLetter(t, division, round);
  // Decided before the erase, so an "H" round keeps its existing schedule even when erase is set.
  if (letter == 'H') {
    out.kind = ApdaProceed::MainMenu;
    return out;
  }
  if (letter != 'P' && letter != 'L') {
    dialogs.message(ApdaNotScheduledHereMessage(round, letter), Icon::Exclamation);
    return out;
  }
  // Round 9 beside the quads is theirs, as on the round scheduler.
  if (RoundNineBesideQuads(t, division, round)) {
    dialogs.message(kRoundNineQuadsClash, Icon::Critical);
    return out;
  }
  // The erase, the pairing and the saves of both are one change.
  SaveOperation save(t);
  if (erase) {
    EraseApdaRound(t, division, round);
    placement::SaveDivisionRound(t, division);
  }
  if (letter == 'P') {
    out.kind = ApdaProceed::Presets;
    out.presets = PairApdaPresets(t, dialogs, division, round, erase);
  } else {
    out.kind = ApdaProceed::Brackets;
    const PairingOutcome paired = ApdaHighLowRound(t, erase);
    if (!paired.unpaired.empty()) dialogs.message(UnpairedTeamsMessage(t, round, paired.unpaired), Icon::Exclamation);
  }
  save.commit();
  return out;
}

namespace {
// A figure of the standings in the form "##0.00" or "##0.0": a half is
// rounded away from zero.
std::string Figure(const std::string& text, int decimals) {
  const double scale = std::pow(10.0, decimals);
  // Scaling first makes a half round away from zero: "12.25" at one decimal becomes 122.5, then
  // 123, then 12.3. Formatting the raw value could give 12.2 instead.
  const double v = std::round(Val(text) * scale) / scale;
  char buf[48];
  // Negative zero compares equal to 0, so a tiny negative figure prints as "0.00" and not "-0.00".
  std::snprintf(buf, sizeof buf, "%.*f", decimals, v == 0 ? 0.0 : v);
  return buf;
}
const std::string kGap = "    ";
}  // namespace

std::string ApdaLeftRowText(const Tournament& t, int team) {
  return Trim(t.TeamName[team]) + kGap + Figure(t.TeamTieValues(team, 3), 2) + kGap +
         Figure(t.TeamTieValues(team, 2), 1) + kGap + Trim(t.TeamTieValues(team, 1));
}

std::string ApdaRightRowText(const Tournament& t, int team) {
  return Trim(t.TeamTieValues(team, 1)) + kGap + Figure(t.TeamTieValues(team, 2), 1) + kGap +
         Figure(t.TeamTieValues(team, 3), 2) + kGap + Trim(t.TeamName[team]);
}

ApdaBracketPager::ApdaBracketPager(Tournament& t) : t_(t) {
  for (int k = 1; k <= PairingState::kMaxDebates; ++k) {
    const int a = t.PairList(k, 0), n = t.PairList(k, 1);
    // A bye row has 0 as its second team and is dropped here, so the pages list only real debates.
    if (a < 1 || a > kMaxEntity || n < 1 || n > kMaxEntity || !TeamNamed(t, a)) continue;
    debates_.push_back({a, n, t.WorkTable(a, 4)});
  }
}

bool ApdaBracketPager::next() {
  if (pending_.empty()) {
    // PlacementMode is one ahead of the bracket shown: going from 0 to 1 selects bracket 0. It
    // moves only when the previous bracket has been used up, so continuation pages keep their
    // bracket and title.
    t_.PlacementMode = static_cast<Int>(t_.PlacementMode + 1);
    const int b = t_.PlacementMode - 1;
    for (const Debate& d : debates_)
      if (d.bracket == b) pending_.push_back(d);
    const std::string word = LossBracketWord(b);
    title_ = (word.empty() ? "" : word + " Loss Bracket ") + "High-Low Power Match in Round" + Str(t_.CurrentRound) +
             ". Click to proceed.";
  }
  // With 39 rows a page, a bracket of 45 debates gives 39 now and leaves 6 pending for the next
  // call.
  const std::size_t take = std::min<std::size_t>(pending_.size(), static_cast<std::size_t>(kApdaLayout.rows));
  std::vector<Debate> shown(pending_.begin(), pending_.begin() + static_cast<std::ptrdiff_t>(take));
  pending_.erase(pending_.begin(), pending_.begin() + static_cast<std::ptrdiff_t>(take));
  draw(shown);
  return !shown.empty();
}

void ApdaBracketPager::draw(const std::vector<Debate>& debates) {
  page_ = BracketPage{};
  page_.caption = title_ + DivisionCaptionSuffix(t_);
  std::vector<BracketRow> left, right;
  for (std::size_t e = 0; e < debates.size(); ++e) {
    // Both teams of a debate carry the same entry number, which ties their rows together even if
    // the two columns are ordered differently. Numbering restarts at 1 on each page.
    const int entry = static_cast<int>(e) + 1;
    left.push_back({t_.TeamOrder(debates[e].aff, 2), entry, debates[e].aff});
    right.push_back({t_.TeamOrder(debates[e].neg, 2), entry, debates[e].neg});
  }
  LayBracketRows(
      page_, kApdaLayout, std::move(left), std::move(right), [&](int team) { return ApdaLeftRowText(t_, team); },
      [&](int team) { return ApdaRightRowText(t_, team); });
}

void PlaceApdaRoundJudges(Tournament& t, bool erase) {
  SaveOperation save(t);
  PlaceApdaJudges(t, t.CurrentDivision, t.CurrentRound, erase);
  save.commit();
  // Set only after the commit, so an exception during placement or saving leaves ThroughRound
  // unchanged.
  t.ThroughRound = t.CurrentRound;
}

std::string ShortApdaDebates(const Tournament& t) {
  return placement::ShortRoundsReport(t, t.CurrentDivision, {t.CurrentRound}, PrelimSlots(t));
}

}  // namespace kalv
