/*
 * Fills empty judge slots in one division's debates for one round, greedily and by the two teams'
 * ratings of each judge. A pass has two steps. A list builder counts, for each judge, the open
 * debates whose ratings suit the category and leaves the judges in SortList2, scarcest first. A
 * placement then copies that list, ranks the debates in SortList5 and gives a debate the first
 * judges that pass the fit and rating tests. The kSeated row marks judges taken until the next
 * list clears it, so the list must come before its placement. The commands repeat such passes
 * under one SaveOperation and stop before the save when the round is closed.
 */
#include "placement/BoardPasses.h"

#include <algorithm>
#include <vector>

#include "data/Codec.h"
#include "data/Sorts.h"
#include "placement/BoardRound.h"
#include "placement/PlacementCommon.h"
#include "placement/ShortDebates.h"
#include "data/EntityRanges.h"
#include "data/SaveOperation.h"

namespace kalv::board {

namespace {

// Builds a sort key of fixed width: figure, then random tie-breaker, padded or cut to 17
// characters, then the entity number in the last three. The figures need equal digit counts to
// order correctly as text, since "12" would come before "7"; callers therefore add 100 or subtract
// from 999.
std::string Key(int figure, int randomKey, int number) {
  return Left(CStr(figure) + R3(randomKey) + Spaces(20), 17) + R3(number);
}
bool In(int v, std::initializer_list<int> set) { return std::find(set.begin(), set.end(), v) != set.end(); }

// Writes a judge into a slot of a debate for both teams.
void SetSlot(Tournament& t, int a, int r, int slot, int judge) {
  t.BallotJudge(a, r, slot) = static_cast<Int>(judge);
  // Both teams' ballots must name the same judge, because the placements test only the
  // first-listed team's slots for emptiness.
  if (const int n = t.Opponent(a, r); IsEntity(n)) t.BallotJudge(n, r, slot) = static_cast<Int>(judge);
}

// A debate the passes serve: first-listed team of the division, named, with
// an opponent, not a bye or forfeit without a ballot, and its ballot not
// entered (that debate keeps its empty seats).
int ServedOpponent(const Tournament& t, int a, int d, int r) {
  // The result doubles as the test: 0 means the debate is not served, any other value is the
  // opponent's number.
  if (!InDivision(t, a, d) || !IsNamed(t.TeamName[a])) return 0;
  if (t.BallotDecision(a, r, 1) <= 0 && t.RoundOutcome(a, r) != 0) return 0;
  if (DebateEntered(t, r, a)) return 0;
  return DebateOpponent(t, a, r);
}

// A fit of 1 for both teams passes in every case; a fit of 2 or more for either team passes only
// while geography is ignored.
bool Fits(const Tournament& t, int j, int a, int n, bool ignoreGeography) {
  const int fa = t.JudgeTeamFit(j, a), fn = t.JudgeTeamFit(j, n);
  return fa > 0 && fn > 0 && (ignoreGeography || (fa < 2 && fn < 2));
}
bool HeardNeither(const Tournament& t, int j, int a, int n) {
  return t.HeardBefore(a, j) != 1 && t.HeardBefore(n, j) != 1;
}
// The kSeated test keeps a judge from being taken twice within a pass, since the placements set
// that row as soon as they write a slot.
bool Usable(const Tournament& t, int j, int r) {
  return WorkRow(t, j, kSeated) == 0 && t.PrelimAvailability(j, r) == 1;
}

// The counting test of the one-slot list.
bool SlotCounts(int c, int l, int pa, int pn) {
  // Up to category 9 the pair counts in either order: with category 1 and limit 2, ratings 1-2 and
  // 2-1 both count, but 1-1 does not.
  if (c <= 9) return (pa == c && pn == l) || (pa == l && pn == c);
  if (c == 11) return In(pa, {1, 2}) && In(pn, {1, 2});
  if (c == 12) return In(pa, {3, 4}) && In(pn, {3, 4});
  return false;
}
// The placing test of the one-slot placement: a team that rated nobody accepts.
bool SlotPlaces(int c, int l, int pa, int pn) {
  // Stricter on order than the count: with category 1 and limit 2, the first-listed team must rate
  // 1 and the opponent 2, so 2-1 is counted but not placed. A 0 on either side is accepted, so 0-2
  // and 1-0 pass too.
  if (c <= 9) return (pa == c || pa == 0) && (pn == l || pn == 0);
  return SlotCounts(c, l, pa, pn);
}
// Tells whether a judge could serve in either seat of a pair, so each rating may be at either
// level. With levels 2 and 3, the ratings 2-2, 2-3, 3-2 and 3-3 all count; a 5 from both teams is
// refused in categories 12 and 13.
bool PairCounts(int c, int l, int pa, int pn) {
  if (c <= 9) return In(pa, {c, l}) && In(pn, {c, l});
  if (c == 11) return pa >= 1 && pa <= 4 && pn >= 1 && pn <= 4;
  if (c == 12) return pa >= 3 && pa <= 5 && pn >= 3 && pn <= 5 && !(pa == 5 && pn == 5);
  if (c == 13) return In(pa, {1, 2, 5}) && In(pn, {1, 2, 5}) && !(pa == 5 && pn == 5);
  return false;
}

// The two levels of a pair pattern; a rating of 0 meets either.
bool MeetsLevel(int c, int l, bool first, int rating) {
  if (rating == 0) return true;
  if (c <= 9) return rating == (first ? c : l);
  if (c == 11) return first ? In(rating, {1, 2}) : In(rating, {3, 4});
  if (c == 12) return first ? In(rating, {3, 4}) : rating == 5;
  if (c == 13) return first ? In(rating, {1, 2}) : rating == 5;
  return false;
}

// The start of every list builder: rows 3 and 7 cleared, the count of each
// judge over the open debates, then the judges listed.
template <typename Open, typename Counts>
bool ListCandidates(Tournament& t, int d, int r, Open open, Counts counts) {
  // The range test comes first so that RoundClosed is asked only about a valid round. False leaves
  // the work rows and SortList2 as they were.
  if (r < 1 || r > kMaxRound || RoundClosed(t, d, r)) return false;
  // Clearing kSeated ends the marks of the previous pass, so they protect judges only until the
  // next list is built.
  for (int j = 1; j <= kMaxEntity; ++j) t.WorkTable(j, kCandidates) = t.WorkTable(j, kSeated) = 0;
  const int maxJudge = LastJudge(t);
  for (int a = 1; a <= kMaxEntity; ++a) {
    const int n = InDivision(t, a, d) ? DebateOpponent(t, a, r) : 0;
    if (!n || !open(a, n)) continue;
    // Only ratings and a commitment above 0 are weighed here; fit, region and bracket are tested
    // when a judge is placed, so a listed judge may still find no seat.
    for (int j = 1; j <= maxJudge; ++j)
      if (t.WorkTable(j, kCommitment) > 0 && counts(t.TeamJudgePref(a, j), t.TeamJudgePref(n, j)))
        ++t.WorkTable(j, kCandidates);
  }
  t.SortList2.clear();
  for (int j = 1; j <= maxJudge; ++j) {
    // Leaves out judges who have met their commitment, are stopped, cannot judge the division, are
    // not available, already have a debate in the kDebateNow row, or matched no open debate.
    if (!IsNamed(t.JudgeName[j]) || t.WorkTable(j, kJudged) >= t.WorkTable(j, kCommitment) || t.JudgeStop[j] == 1 ||
        t.DivisionEligibility(j, d) != 1 || t.PrelimAvailability(j, r) != 1 || t.WorkTable(j, kDebateNow) != 0 ||
        t.WorkTable(j, kCandidates) <= 0)
      continue;
    // Adding 100 keeps the figure at three digits: 7 debates give 107 and 12 give 112, so the
    // judge with fewer choices is tried first. The random key settles equal counts.
    t.SortList2.add(Key(t.WorkTable(j, kCandidates) + 100, t.rng.randomKey(), j));
  }
  SortBuffer2(t);
  return true;
}

// Copies the order into plain numbers, so a placement can walk the list many times without reading
// keys again. Entries that are not entity numbers are dropped.
std::vector<int> ListedJudges(const Tournament& t) {
  std::vector<int> list;
  for (int i = 1; i <= t.SortList2.count; ++i)
    if (const int j = t.SortList2.itemNumber(i); IsEntity(j)) list.push_back(j);
  return list;
}

// Orders the served debates by 999 minus their count (most candidates first).
template <typename Count>
void OrderDebates(Tournament& t, int d, int r, Count count) {
  t.SortList5.clear();
  // A count of 10 gives 989 and a count of 3 gives 996, so the debate with 10 candidates comes
  // first. The cap keeps the figure from going below 0.
  for (int a = 1; a <= kMaxEntity; ++a)
    if (const int n = ServedOpponent(t, a, d, r))
      t.SortList5.add(Key(999 - std::min(count(a, n), 999), t.rng.randomKey(), a));
  SortBuffer5(t);
}

}  // namespace

// Brackets overlap: a debate between teams with 1 and 3 losses belongs to L1, L3 and InIt. AboveL3
// needs both teams past three losses, which makes it the exact opposite of InIt.
bool BracketTakes(Bracket b, int la, int ln) {
  switch (b) {
    case Bracket::All: return true;
    case Bracket::L0: return la == 0 || ln == 0;
    case Bracket::InIt: return la < 4 || ln < 4;
    case Bracket::L1: return la == 1 || ln == 1;
    case Bracket::L2: return la == 2 || ln == 2;
    case Bracket::L3: return la == 3 || ln == 3;
    case Bracket::AboveL3: return la > 3 && ln > 3;
  }
  // Reached only by a value outside the named brackets, which then filters nothing.
  return true;
}

// The bracket in the settings plays no part in the list; it is applied at placement. The slot is
// clamped here, whereas the placement returns 0 for a slot out of range.
bool ListCandidateJudges(Tournament& t, int d, int r, const PassSettings& p) {
  const int s = std::clamp(p.slot, 1, kMaxSlot);
  return ListCandidates(
      t, d, r, [&](int a, int) { return t.BallotJudge(a, r, s) < 1; },
      [&](int pa, int pn) { return SlotCounts(p.category, p.limit, pa, pn); });
}

// One empty seat of the two is enough for a debate to count, though the pair placement later needs
// both empty.
bool ListPanelPairCandidates(Tournament& t, int d, int r, const PassSettings& p) {
  return ListCandidates(
      t, d, r, [&](int a, int) { return t.BallotJudge(a, r, 2) < 1 || t.BallotJudge(a, r, 3) < 1; },
      [&](int pa, int pn) { return PairCounts(p.category, p.limit, pa, pn); });
}

// Debates with a team on exactly three losses are left out here and again at placement, so their
// slots stay with the other passes.
bool ListHardToPlaceCandidates(Tournament& t, int d, int r) {
  return ListCandidates(
      t, d, r,
      [&](int a, int n) {
        const bool full = t.BallotJudge(a, r, 1) > 0 && t.BallotJudge(a, r, 2) > 0 && t.BallotJudge(a, r, 3) > 0;
        return WorkRow(t, a, kLosses) != 3 && WorkRow(t, n, kLosses) != 3 && !full;
      },
      [](int pa, int pn) { return pa < 5 && pn < 5; });
}

// Walks the debates in ranked order and gives each the first listed judge who passes, without
// going back to improve an earlier choice. It reads the list already in SortList2, so a list for
// the same slot and category must have been built.
int PlaceOneJudgeSlot(Tournament& t, int d, int r, const PassSettings& p) {
  if (r < 1 || r > kMaxRound) return 0;
  const int s = p.slot;
  CountNeedAndHave(t, r);
  // Panels fill only the seats the tournament's debates have.
  if (s < 1 || s > std::clamp<int>(t.PrelimJudges, 0, kMaxSlot)) return 0;
  const std::vector<int> list = ListedJudges(t);
  OrderDebates(t, d, r, [&](int a, int n) {
    int count = 0;
    // For categories 11 and 12 every count is 0, so all debates share the figure 999 and the
    // random key alone sets their order.
    if (p.category >= 10) return 0;
    for (int j : list)
      count += Fits(t, j, a, n, p.ignoreGeography) && t.TeamJudgePref(a, j) == p.category &&
               (t.TeamJudgePref(n, j) == p.limit || !HeardNeither(t, j, a, n));
    return count;
  });
  int placed = 0;
  for (int i = 1; i <= t.SortList5.count; ++i) {
    const int a = t.SortList5.itemNumber(i);
    const int n = IsEntity(a) ? t.Opponent(a, r) : 0;
    if (!IsEntity(n) || !BracketTakes(p.bracket, WorkRow(t, a, kLosses), WorkRow(t, n, kLosses)) ||
        t.BallotJudge(a, r, s) != 0)
      continue;
    for (int j : list) {
      if (!FitsDebate(t, d, j, a, n, p.ignoreGeography) ||
          !SlotPlaces(p.category, p.limit, Pref(t, a, j), Pref(t, n, j)) || !Usable(t, j, r))
        continue;
      SetSlot(t, a, r, s, j);
      // Makes Usable refuse this judge for the remaining debates of the pass.
      t.WorkTable(j, kSeated) = 1;
      ++placed;
      break;
    }
  }
  return placed;
}

// Seats two judges together or none: a judge for seat 2 is kept only if a partner for seat 3
// exists. It returns the number of pairs, not of judges.
int PlaceSecondAndThirdJudges(Tournament& t, int d, int r, const PassSettings& p) {
  if (r < 1 || r > kMaxRound) return 0;
  CountNeedAndHave(t, r);
  if (t.PrelimJudges < 3) return 0;
  const int c = p.category, l = p.limit;
  // Seat rules: even (seat 2 first level for both, seat 3 second) or crossed.
  auto seat = [&](int j, int a, int n, bool crossed, bool seat2) {
    // With levels 2 and 3, an even pair is rated 2-2 in seat 2 and 3-3 in seat 3. A crossed pair
    // is rated 2-3 and then 3-2, so each team still gets one judge of each level.
    const bool aFirst = seat2, nFirst = crossed ? !seat2 : seat2;
    return MeetsLevel(c, l, aFirst, Pref(t, a, j)) && MeetsLevel(c, l, nFirst, Pref(t, n, j));
  };
  auto candidate = [&](int j, int a, int n) { return Usable(t, j, r) && FitsDebate(t, d, j, a, n, p.ignoreGeography); };
  const std::vector<int> list = ListedJudges(t);
  OrderDebates(t, d, r, [&](int a, int n) {
    int count = 0;
    for (int j : list)
      count += Fits(t, j, a, n, p.ignoreGeography) && HeardNeither(t, j, a, n) && seat(j, a, n, false, true);
    return count;
  });
  int placed = 0;
  for (int i = 1; i <= t.SortList5.count; ++i) {
    const int a = t.SortList5.itemNumber(i);
    const int n = IsEntity(a) ? t.Opponent(a, r) : 0;
    if (!IsEntity(n) || t.BallotJudge(a, r, 2) != 0 || t.BallotJudge(a, r, 3) != 0 ||
        !BracketTakes(p.bracket, WorkRow(t, a, kLosses), WorkRow(t, n, kLosses)))
      continue;
    // Finds the first listed partner for seat 3, or 0. The judge tried for seat 2 is not yet
    // marked as seated, so skip is what keeps that judge out of both seats.
    auto third = [&](std::size_t skip, bool crossed) {
      for (std::size_t k = 0; k < list.size(); ++k)
        if (k != skip && candidate(list[k], a, n) && seat(list[k], a, n, crossed, false)) return list[k];
      return 0;
    };
    for (std::size_t i2 = 0; i2 < list.size(); ++i2) {
      const int k = list[i2];
      if (!candidate(k, a, n)) continue;
      // The even pair is preferred; the crossed one is tried only when no even partner turns up
      // for this judge.
      int j3 = seat(k, a, n, false, true) ? third(i2, false) : 0;
      if (!j3 && seat(k, a, n, true, true)) j3 = third(i2, true);
      if (!j3) continue;
      SetSlot(t, a, r, 2, k);
      SetSlot(t, a, r, 3, j3);
      t.WorkTable(k, kSeated) = t.WorkTable(j3, kSeated) = 1;
      ++placed;
      break;
    }
  }
  return placed;
}

// Fills whole panels of three, building its own candidate list first. It returns -1 when the list
// cannot be built, and 0 when debates have fewer than three seats or no panel could be completed.
int PlaceHardToPlacePanels(Tournament& t, int d, int r, bool ignoreGeography) {
  if (!ListHardToPlaceCandidates(t, d, r)) return -1;
  CountNeedAndHave(t, r);
  if (t.PrelimJudges < 3) return 0;
  const std::vector<int> list = ListedJudges(t);
  t.SortList5.clear();
  for (int a = 1; a <= kMaxEntity; ++a) {
    const int n = ServedOpponent(t, a, d, r);
    if (!n || WorkRow(t, a, kLosses) == 3 || WorkRow(t, n, kLosses) == 3) continue;
    int count = 0;
    for (int j : list) count += Fits(t, j, a, n, ignoreGeography) && Pref(t, a, j) < 5 && Pref(t, n, j) < 5;
    t.SortList5.add(Key(999 - std::min(count, 999), t.rng.randomKey(), a));
  }
  SortBuffer5(t);
  const bool early = r <= 2;
  int filled = 0;
  for (int i = 1; i <= t.SortList5.count; ++i) {
    const int a = t.SortList5.itemNumber(i);
    const int n = IsEntity(a) ? t.Opponent(a, r) : 0;
    if (!IsEntity(n) || t.BallotJudge(a, r, 1) != 0 || t.BallotJudge(a, r, 2) != 0 || t.BallotJudge(a, r, 3) != 0)
      continue;
    auto usable = [&](int j) { return Usable(t, j, r) && FitsDebate(t, d, j, a, n, ignoreGeography); };
    auto strong = [&](int j) { return usable(j) && Pref(t, a, j) <= 2 && Pref(t, n, j) <= 2; };
    // The first seat goes to a judge among the ten scarcest whom both teams rate 5 in rounds 1 and
    // 2, or 3 or 4 later. The other two seats need judges whom both rate 2 or lower. Nothing is
    // written until all three are found.
    for (std::size_t first = 0; first < list.size() && first < 10; ++first) {
      const int j1 = list[first];
      const int pa = Pref(t, a, j1), pn = Pref(t, n, j1);
      const bool rule = early ? pa == 5 && pn == 5 : In(pa, {3, 4}) && In(pn, {3, 4});
      if (!usable(j1) || !rule) continue;
      int j2 = 0, j3 = 0;
      for (std::size_t k = 0; k < list.size() && !j2; ++k)
        if (k != first && strong(list[k])) j2 = list[k];
      for (std::size_t k = 0; k < list.size() && j2 && !j3; ++k)
        if (k != first && list[k] != j2 && strong(list[k])) j3 = list[k];
      if (!j3) continue;
      SetSlot(t, a, r, 1, j1);
      SetSlot(t, a, r, 2, j2);
      SetSlot(t, a, r, 3, j3);
      // Stores the debate's number instead of 1; Usable asks only whether the row is 0, so either
      // value marks the judge as taken.
      t.WorkTable(j1, kSeated) = t.WorkTable(j2, kSeated) = t.WorkTable(j3, kSeated) = static_cast<Int>(a);
      ++filled;
      break;
    }
  }
  return filled;
}

bool PlaceSlotCommand(Tournament& t, int d, int r, const PassSettings& p) {
  SaveOperation save(t);
  // Each turn builds a new list with new random keys, so slots left empty by one turn are tried
  // again in another order of ties.
  for (int k = 0; k < 3; ++k) {
    if (!ListCandidateJudges(t, d, r, p)) return false;
    PlaceOneJudgeSlot(t, d, r, p);
  }
  SaveBoardRound(t, d, r);
  save.commit();
  CountNeedAndHave(t, r);
  return true;
}

bool PlacePairCommand(Tournament& t, int d, int r, const PassSettings& p) {
  SaveOperation save(t);
  for (int k = 0; k < 3; ++k) {
    if (!ListPanelPairCandidates(t, d, r, p)) return false;
    PlaceSecondAndThirdJudges(t, d, r, p);
  }
  SaveBoardRound(t, d, r);
  save.commit();
  CountNeedAndHave(t, r);
  return true;
}

bool HardToPlaceCommand(Tournament& t, int d, int r, bool ignoreGeography) {
  SaveOperation save(t);
  // Only -1 stops the command; a run that fills no panel still saves and returns true.
  if (PlaceHardToPlacePanels(t, d, r, ignoreGeography) < 0) return false;
  SaveBoardRound(t, d, r);
  save.commit();
  CountNeedAndHave(t, r);
  return true;
}

}  // namespace kalv::board

namespace kalv::board {

// Runs a fixed plan of passes chosen by round number. Settings in p carry over from pass to pass,
// so the bracket holds until it is next set. From round 3 on, ignoreGeography is switched on
// partway and handed back as false, whatever the caller passed in.
bool AutomaticJudgesCommand(Tournament& t, int d, int r, bool& ignoreGeography,
                            const std::function<void(int)>& progress) {
  auto show = [&](int value) {
    if (progress) progress(value);
  };
  PassSettings p;
  bool open = true;
  // One candidate list and one fill of a slot, with an optional extra fill.
  auto slotPass = [&](int slot, int category, bool extra = false) {
    // Once a list fails, open stays false and every later pass does nothing, so the command
    // reaches its end and returns before the save.
    if (!open) return;
    p.slot = slot;
    p.category = p.limit = category;
    p.ignoreGeography = ignoreGeography;
    if (!ListCandidateJudges(t, d, r, p)) {
      open = false;
      return;
    }
    PlaceOneJudgeSlot(t, d, r, p);
    // The extra fill uses the same judge list with a new debate order; kSeated is not cleared in
    // between, so judges placed by the first fill stay taken.
    if (extra) PlaceOneJudgeSlot(t, d, r, p);
  };
  auto pairPass = [&](int category, int limit) {
    if (!open) return;
    p.category = category;
    // A limit of 0 keeps the previous one, which is harmless for category 11 because its levels
    // are fixed and do not use the limit.
    if (limit) p.limit = limit;
    p.ignoreGeography = ignoreGeography;
    if (!ListPanelPairCandidates(t, d, r, p)) {
      open = false;
      return;
    }
    PlaceSecondAndThirdJudges(t, d, r, p);
  };
  auto automatic = [&] {
    for (int k = 0; k < 3 && open; ++k) open = AutomaticPanelsCommand(t, d, r, ignoreGeography);
  };
  show(0);
  if (RoundClosed(t, d, r)) return false;
  // Every pass of the command and its save are one change.
  SaveOperation save(t);
  if (r <= 2) {
    show(50);
    p.bracket = Bracket::All;
    for (int c : {1, 2, 3}) slotPass(1, c);
    pairPass(2, 3);
    pairPass(11, 0);
    for (int c : {11, 12}) {
      slotPass(2, c);
      slotPass(3, c);
    }
    CountNeedAndHave(t, r);
  } else {
    CountNeedAndHave(t, r);
    show(10);
    // Debates with a team on three losses choose first, then all those with a team under four.
    // Debates where both teams have four or more come last, with region clashes allowed.
    p.bracket = Bracket::L3;
    slotPass(1, 1);
    slotPass(1, 2);
    show(20);
    pairPass(1, 2);
    pairPass(11, 0);
    show(30);
    p.bracket = Bracket::InIt;
    show(40);
    show(50);
    slotPass(1, 1);
    slotPass(1, 2);
    show(60);
    slotPass(1, 11);
    p.bracket = Bracket::AboveL3;
    ignoreGeography = true;
    slotPass(1, 11, true);
    show(70);
    automatic();
    slotPass(2, 1, true);
    show(80);
    slotPass(2, 2, true);
    slotPass(2, 11, true);
    show(90);
    for (int c : {1, 2, 11}) slotPass(3, c, true);
    automatic();
    ignoreGeography = false;
  }
  if (!open) return false;
  show(100);
  SaveBoardRound(t, d, r);
  save.commit();
  CountNeedAndHave(t, r);
  return true;
}

std::string ShortBoardPanels(const Tournament& t, int d, int r) {
  // Passes round r as a list of one, along with the number of slots a debate has.
  return placement::ShortRoundsReport(t, d, {r}, PrelimSlots(t));
}

}  // namespace kalv::board
