/*
 * Turns the committed pairing into timed pages and then names the next screen. A caller runs start
 * once, then tick after each intervalMs until it returns End, then handOverTarget. The position
 * lives partly in the Tournament: PlacementMode counts loss brackets in a high-low round, and
 * RangeStart holds the first debate of the page in a high-high round. Both kinds of page go
 * through showDebates, which builds the two columns, and LayBracketRows, which sorts them and
 * finds the connecting lines.
 */
#include "pairing/PowerMatchDisplay.h"

#include <algorithm>
#include <tuple>

#include "data/Codec.h"
#include "pairing/PairingCore.h"
#include "pairing/PairingProcedures.h"

namespace kalv {

namespace {
std::string bracketTitle(int b) {
  const std::string word = LossBracketWord(b);
  return (word.empty() ? CStr(b) : word) + " Loss Bracket ";
}
}  // namespace

std::string LossBracketWord(int bracket) {
  static const char* words[] = {"Zero", "One", "Two", "Three", "Four", "Five", "Six", "Seven", "Eight", "Nine"};
  return bracket >= 0 && bracket <= 9 ? words[bracket] : "";
}

std::string DivisionCaptionSuffix(const Tournament& t) {
  if (t.DivisionCount <= 1) return {};
  std::string s = " for Division" + Str(t.CurrentDivision);
  // Names are looked up for divisions 1 to 4 alone, in TournLines 4 to 7; a higher division gets
  // just its number.
  const int line = 3 + t.CurrentDivision;
  if (line >= 4 && line <= 7) {
    const std::string name = Trim(t.TournLines[line]);
    if (!name.empty()) s += ": " + name;
  }
  return s;
}

void LayBracketRows(BracketPage& page, const BracketLayout& layout, std::vector<BracketRow> left,
                    std::vector<BracketRow> right, const std::function<std::string(int)>& leftText,
                    const std::function<std::string(int)>& rightText) {
  auto byKey = [](const BracketRow& a, const BracketRow& b) {
    return std::tie(a.order, a.entry, a.team) < std::tie(b.order, b.entry, b.team);
  };
  std::stable_sort(left.begin(), left.end(), byKey);
  std::stable_sort(right.begin(), right.end(), byKey);
  page.labels.assign(static_cast<std::size_t>(2 * layout.stride), "");
  page.lines.clear();
  // The shorter column limits both. Because rows never exceeds layout.rows, the right column's
  // labels fit as long as layout.rows is no larger than layout.stride.
  const int rows = std::min({static_cast<int>(left.size()), static_cast<int>(right.size()), layout.rows});
  for (int i = 0; i < rows; ++i) {
    const auto r = static_cast<std::size_t>(i);
    page.labels[r] = leftText(left[r].team);
    page.labels[r + static_cast<std::size_t>(layout.stride)] = rightText(right[r].team);
  }
  // Sorting apart breaks the row match, so the entry number finds the opponent again. If entry 1
  // sorts first on the left but second on the right, and entry 2 the other way round, the lines
  // are (1, 2) and (2, 1).
  for (int g = 0; g < rows; ++g)
    for (int i = 0; i < rows; ++i)
      if (right[static_cast<std::size_t>(i)].entry == left[static_cast<std::size_t>(g)].entry) {
        page.lines.emplace_back(g + 1, i + 1);
        break;
      }
}

// The letter is read once here, so a later change of CurrentRound or CurrentDivision does not
// switch the kind of paging. The pager keeps a reference, so the tournament must outlive it.
PowerMatchPager::PowerMatchPager(Tournament& t, PowerMatchLabels labels)
    : t_(t), labels_(labels), letter_(RoundLetter(t, t.CurrentDivision, t.CurrentRound)) {}

int PowerMatchPager::delayMs() const {
  const int seconds = t_.MatchDisplayDelay > 0 ? t_.MatchDisplayDelay : kDefaultDelaySeconds;
  return seconds * 1000;
}

int PowerMatchPager::lastBracket() const {
  int last = t_.MaxBracketUsed;
  for (int k = 1; k <= PairingState::kMaxDebates; ++k) {
    const int a = t_.PairList(k, 0);
    // The bracket is read from the first team of the pair, as in tick, so both agree on which
    // bracket a debate belongs to.
    if (a >= 1 && a <= kMaxEntity && t_.PairList(k, 1) > 0) last = std::max<int>(last, t_.WorkTable(a, 4));
  }
  return last;
}

void PowerMatchPager::showDebates(const std::vector<int>& debates, const std::string& title, bool byBracket) {
  page_ = BracketPage{};
  page_.caption = title;
  const int ruleValue = EveningRuleValue(t_);
  auto order = [&](int team) { return byBracket && ruleValue != 0 ? t_.TeamOrder(team, 2) : t_.TeamOrder(team, 1); };
  std::vector<BracketRow> left, right;
  for (std::size_t e = 0; e < debates.size(); ++e) {
    const int k = debates[e];
    const int a = t_.PairList(k, 0), n = t_.PairList(k, 1);
    if (a < 1 || a > kMaxEntity || n < 1 || n > kMaxEntity) continue;
    // Both teams of a debate share this number, and no two debates on a page have the same one;
    // the lines depend on that.
    const int entry = byBracket ? static_cast<int>(e) + 1 : k;
    left.push_back({order(a), entry, a});
    right.push_back({order(n), entry, n});
  }
  const bool recordFirst = labels_ == PowerMatchLabels::RecordFirstOnRight;
  auto label = [&](int team) { return Trim(t_.TeamName[team]) + " " + Trim(t_.TeamTieValues(team, 1)); };
  auto rightLabel = [&](int team) {
    return recordFirst ? Trim(t_.TeamTieValues(team, 1)) + " " + Trim(t_.TeamName[team]) : label(team);
  };
  LayBracketRows(page_, kPowerMatchLayout, std::move(left), std::move(right), label, rightLabel);
}

void PowerMatchPager::start() {
  page_ = BracketPage{};
  pending_.clear();
  if (letter_ == 'L') {
    interval_ = 10;
  } else if (letter_ == 'H') {
    std::vector<int> debates;
    // A start above 1 is kept, because tick moves RangeStart forward and calls start again to
    // build the next page.
    if (t_.RangeStart < 1) t_.RangeStart = 1;
    for (int k = t_.RangeStart; k < t_.RangeStart + BracketPage::kRows && k <= PairingState::kMaxDebates; ++k)
      debates.push_back(k);
    showDebates(debates, "High-High Power Match in Round" + Str(t_.CurrentRound) + DivisionCaptionSuffix(t_), false);
    interval_ = delayMs();
  } else {
    interval_ = 0;
  }
}

PowerMatchPager::Step PowerMatchPager::tick() {
  auto showChunk = [&] {
    const std::size_t take = std::min<std::size_t>(pending_.size(), BracketPage::kRows);
    std::vector<int> chunk(pending_.begin(), pending_.begin() + static_cast<std::ptrdiff_t>(take));
    pending_.erase(pending_.begin(), pending_.begin() + static_cast<std::ptrdiff_t>(take));
    showDebates(chunk, pendingTitle_, true);
    interval_ = delayMs();
    return Step::Page;
  };
  if (letter_ == 'H') {
    const int next = t_.RangeStart + BracketPage::kRows;
    // One debate anywhere further on is enough to go on, but the step is still a single page: from
    // RangeStart 1 a pair at 70 leads first to page 31 to 60, which may be blank, and then to 61.
    for (int k = next; k <= PairingState::kMaxDebates; ++k)
      if (t_.PairList(k, 0) > 0 && t_.PairList(k, 1) > 0) {
        t_.RangeStart = static_cast<Int>(next);
        start();
        return Step::Page;
      }
    return Step::End;
  }
  if (letter_ != 'L') return Step::End;
  // The rest of a large bracket goes before the counter moves: 45 debates show as 30, then 15 on
  // the next tick.
  if (!pending_.empty()) return showChunk();
  // The counter stays one ahead of the bracket being shown, so a PlacementMode of 0 becomes 1 and
  // selects bracket 0.
  t_.PlacementMode = static_cast<Int>(t_.PlacementMode + 1);
  const int b = t_.PlacementMode - 1;
  for (int k = 1; k <= PairingState::kMaxDebates; ++k) {
    const int a = t_.PairList(k, 0);
    if (a >= 1 && a <= kMaxEntity && t_.WorkTable(a, 4) == b && TeamNamed(t_, a) && t_.PairList(k, 1) > 0)
      pending_.push_back(k);
  }
  if (!pending_.empty()) {
    pendingTitle_ =
        bracketTitle(b) + "High-Low Power Match in Round" + Str(t_.CurrentRound) + DivisionCaptionSuffix(t_);
    return showChunk();
  }
  // An empty bracket leaves the page and interval as they are, so gaps before the first page pass
  // at 10 ms and later ones at the full delay. With a last bracket of 3, End comes when b reaches
  // 4.
  return b <= lastBracket() ? Step::Keep : Step::End;
}

std::string PowerMatchPager::handOverTarget() {
  if (letter_ != 'L' && letter_ != 'H') return "frmMainMenu";
  if (Col(t_.TournLines[15], t_.CurrentDivision) == '3') {
    // The display builds its rows for the new pairing on this first showing.
    t_.ScreenFlag = 1;
    t_.RebuildFlag = 1;
    return "frm5Display9";
  }
  // This overwrites the bracket counter, so it must wait until tick has returned End.
  t_.PlacementMode = kPlacementAfterPairing;
  return "frm5AutoJudge";
}

}  // namespace kalv
