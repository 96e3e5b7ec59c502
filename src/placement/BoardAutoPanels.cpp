// The automatic A/B panels of the board: judges 2 and 3 of each debate
// still without judge 2 are paired so that each team gets one judge it rates
// A (1-2) and one it rates B (3-4), taking judges from other debates of the
// division and backfilling those with free judges of the same weight there.
// Weight 0 covers a judge the teams left unrated as well as one who may not
// hear the debate at all, so a backfill must also fit the debate it goes
// to; a move without such a judge is not made. Judges seated in another
// division's debates, or in a debate whose ballot is entered, stay where
// they are, and a debate whose ballot is entered gets no judge.
//
// In a flighted division a judge may hear a debate of each flight. A move
// takes him off one debate only, so a judge who would still hear another
// debate held at the same time as the one he is moved to is not moved
// (taking him off that debate too would leave it a seat short, or take the
// judge of an entered ballot away).

#include <algorithm>
#include <vector>

#include "data/Codec.h"
#include "data/Sorts.h"
#include "data/SaveOperation.h"
#include "placement/BoardPasses.h"
#include "placement/BoardRound.h"
#include "placement/PlacementCommon.h"

namespace kalv::board {

namespace {

// The weight of a judge for a debate from the two teams' preferences.
int PairWeight(int pa, int pn) {
  const bool aA = pa == 1 || pa == 2, aB = pa == 3 || pa == 4;
  const bool nA = pn == 1 || pn == 2, nB = pn == 3 || pn == 4;
  if (aA && nA) return 4;
  if (aB && nB) return 3;
  if (aA && nB) return 2;
  if (aB && nA) return 1;
  return 0;
}

struct AutoPanels {
  Tournament& t;
  int d, r;
  bool ignoreGeography;
  std::vector<unsigned char> weight = std::vector<unsigned char>(static_cast<std::size_t>(kEnt) * kEnt, 0);
  std::vector<int> judges{};  // the judge list in order
  // The first-listed teams of the division's debates the pass may change
  // (a debate whose ballot is entered is not among them).
  std::vector<unsigned char> ours = std::vector<unsigned char>(kEnt, 0);
  // The debates of the round each judge sits on, in any division, kept up
  // to date through the moves.
  std::vector<std::vector<int>> held{};

  int w(int j, int debate) const {
    return IsEntity(j) && IsEntity(debate) ? weight[static_cast<std::size_t>(j + debate * kEnt)] : 0;
  }
  int debateOf(int j) const { return t.WorkTable(j, kDebateNow); }
  bool isFree(int j) const { return debateOf(j) == 0; }
  // Whether the judge may hear the division's debate of first-listed team a.
  bool fits(int j, int a) const {
    return IsEntity(a) && ours[static_cast<std::size_t>(a)] &&
           FitsDebate(t, d, j, a, t.Opponent(a, r), ignoreGeography);
  }
  // A seated judge that can leave its debate: it sits in slot 2 or 3 of a
  // debate of the division, so the backfill takes its seat and it never
  // sits in two debates. A judge seated in another division, or in a
  // debate whose ballot is entered, is not moved.
  int movableSlot(int g) const {
    const int f = debateOf(g);
    if (!IsEntity(f) || !ours[static_cast<std::size_t>(f)]) return 0;
    if (t.BallotJudge(f, r, 2) == g) return 2;
    if (t.BallotJudge(f, r, 3) == g) return 3;
    return 0;
  }
  // Whether g, once off its debate, hears no other debate held at the time
  // of debate o.
  bool freeInFlightFor(int g, int o) const {
    return placement::FreeInFlight(t, r, held[static_cast<std::size_t>(g)], o, debateOf(g));
  }
  void setSlot(int a, int slot, int j) {
    if (const int old = t.BallotJudge(a, r, slot); IsEntity(old)) {
      auto& h = held[static_cast<std::size_t>(old)];
      if (const auto at = std::find(h.begin(), h.end(), a); at != h.end()) h.erase(at);
    }
    if (IsEntity(j)) held[static_cast<std::size_t>(j)].push_back(a);
    t.BallotJudge(a, r, slot) = static_cast<Int>(j);
    if (const int n = t.Opponent(a, r); IsEntity(n)) t.BallotJudge(n, r, slot) = static_cast<Int>(j);
  }
  void mark(int j, int debate) { t.WorkTable(j, kDebateNow) = t.WorkTable(j, kSeated) = static_cast<Int>(debate); }
  // The first free listed judge, other than the excluded ones, with weight k
  // there and fit to hear that debate.
  int firstFree(int debate, int k, int not1, int not2 = 0) const {
    for (int u : judges)
      if (u != not1 && u != not2 && isFree(u) && w(u, debate) == k && fits(u, debate)) return u;
    return 0;
  }
  // The backfill u takes the seat g leaves in its debate.
  void backfill(int g, int u) {
    const int f = debateOf(g), slot = movableSlot(g);
    if (!slot) return;
    setSlot(f, slot, u);
    mark(u, f);
  }
  void placePair(int o, int x, int y) {
    setSlot(o, 2, x);
    setSlot(o, 3, y);
    mark(x, o);
    mark(y, o);
  }

  bool singleMove(int o, int k1, int k2) {
    const int x = firstFree(o, k1, 0);
    if (!x) return false;
    for (int g : judges) {
      if (g == x || isFree(g) || w(g, o) != k2 || !fits(g, o) || !movableSlot(g) || !freeInFlightFor(g, o)) continue;
      const int f = debateOf(g);
      if (const int u = firstFree(f, w(g, f), g, x)) {
        backfill(g, u);
        placePair(o, x, g);
        return true;
      }
    }
    return false;
  }

  bool doubleMove(int o, int k1, int k2) {
    int h = 0, m = 0;
    for (int cand : judges) {
      if (isFree(cand) || w(cand, o) != k1 || !fits(cand, o) || !movableSlot(cand) || !freeInFlightFor(cand, o))
        continue;
      const int f = debateOf(cand);
      if (const int u = firstFree(f, w(cand, f), cand)) {
        h = cand;
        m = u;
        break;
      }
    }
    if (!h) return false;
    for (int b : judges) {
      if (b == h || isFree(b) || w(b, o) != k2 || !fits(b, o) || !movableSlot(b) || !freeInFlightFor(b, o)) continue;
      const int e = debateOf(b);
      const int tj = firstFree(e, w(b, e), m, b);
      if (!tj) continue;
      if (debateOf(b) == debateOf(h) && movableSlot(b) == movableSlot(h)) continue;
      backfill(h, m);
      backfill(b, tj);
      placePair(o, h, b);
      return true;
    }
    return false;
  }
};

}  // namespace

int PlaceAutomaticPanels(Tournament& t, int d, int r, bool ignoreGeography) {
  if (r < 1 || r > kMaxRound) return 0;
  if (RoundClosed(t, d, r)) return -1;
  AutoPanels run{t, d, r, ignoreGeography};
  for (int j = 1; j <= kMaxEntity; ++j)
    t.WorkTable(j, kCandidates) = t.WorkTable(j, kSeated) = t.WorkTable(j, kSlotOneOf) = 0;
  if (t.PrelimJudges < 3) return 0;
  const int maxJudge = std::clamp<int>(t.MaxJudge, 0, kMaxEntity);
  std::vector<int> debates;  // first-listed teams of the division's debates
  for (int a = 1; a <= kMaxEntity; ++a)
    if (InDivision(t, a, d) && DebateOpponent(t, a, r)) {
      debates.push_back(a);
      run.ours[static_cast<std::size_t>(a)] = !DebateEntered(t, r, a);
    }
  for (int a : debates) {
    const int n = t.Opponent(a, r);
    for (int j = 1; j <= maxJudge; ++j) {
      if (t.HeardBefore(a, j) == 1 || t.HeardBefore(n, j) == 1) continue;
      if (t.BallotJudge(a, r, 1) == j) t.WorkTable(j, kSlotOneOf) = static_cast<Int>(a);
      if (t.WorkTable(j, kCommitment) <= 0) continue;
      const int fa = t.JudgeTeamFit(j, a), fn = t.JudgeTeamFit(j, n);
      int weight = PairWeight(t.TeamJudgePref(a, j), t.TeamJudgePref(n, j));
      if (fa == 0 || fn == 0 || (!ignoreGeography && (fa == 2 || fn == 2))) weight = 0;
      run.weight[static_cast<std::size_t>(j + a * kEnt)] = static_cast<unsigned char>(weight);
      t.WorkTable(j, kCandidates) = static_cast<Int>(t.WorkTable(j, kCandidates) + weight);
    }
  }
  t.SortList2.clear();
  for (int j = 1; j <= maxJudge; ++j) {
    if (Trim(t.JudgeName[j]).empty() || t.WorkTable(j, kJudged) >= t.WorkTable(j, kCommitment) || t.JudgeStop[j] == 1 ||
        t.DivisionEligibility(j, d) != 1 || t.PrelimAvailability(j, r) != 1 || t.WorkTable(j, kCandidates) <= 0 ||
        t.WorkTable(j, kSlotOneOf) != 0)
      continue;
    t.SortList2.add(Left(R3(t.WorkTable(j, kCandidates) + 100) + R3(t.rng.randomKey()) + Spaces(20), 17) + R3(j));
  }
  SortBuffer2(t);
  for (int i = 1; i <= t.SortList2.count; ++i)
    if (const int j = t.SortList2.itemNumber(i); IsEntity(j)) run.judges.push_back(j);

  t.SortList5.clear();
  for (int e : debates) {
    if (!run.ours[static_cast<std::size_t>(e)] || (t.BallotDecision(e, r, 1) <= 0 && t.RoundOutcome(e, r) != 0) ||
        Trim(t.TeamName[e]).empty() || t.BallotJudge(e, r, 2) >= 1)
      continue;
    int sum = 0;
    for (int j : run.judges) sum += run.w(j, e);
    t.SortList5.add(Left(CStr(sum + 100) + R3(t.rng.randomKey()) + Spaces(20), 17) + R3(e));
  }
  SortBuffer5(t);
  CountNeedAndHave(t, r);
  run.held = placement::DebatesOfJudges(t, r);

  struct Phase {
    bool twoMoves;
    int k1, k2;
  };
  const Phase phases[] = {{false, 3, 4}, {false, 1, 2}, {false, 2, 1}, {false, 4, 3},
                          {true, 3, 4},  {true, 1, 2},  {true, 2, 1}};
  std::vector<unsigned char> served(kEnt, 0);
  for (const Phase& ph : phases)
    for (int i = 1; i <= t.SortList5.count; ++i) {
      const int o = t.SortList5.itemNumber(i);
      if (!IsEntity(o)) continue;
      if (ph.twoMoves ? run.doubleMove(o, ph.k1, ph.k2) : run.singleMove(o, ph.k1, ph.k2))
        served[static_cast<std::size_t>(o)] = 1;
    }
  return static_cast<int>(std::count(served.begin(), served.end(), 1));
}

bool AutomaticPanelsCommand(Tournament& t, int d, int r, bool ignoreGeography) {
  SaveOperation save(t);
  if (PlaceAutomaticPanels(t, d, r, ignoreGeography) < 0) return false;
  SaveBoardRound(t, d, r);
  save.commit();
  CountNeedAndHave(t, r);
  return true;
}

}  // namespace kalv::board
