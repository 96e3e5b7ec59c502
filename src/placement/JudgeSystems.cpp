#include "placement/JudgeSystems.h"

#include <algorithm>
#include <cmath>

#include "data/Codec.h"
#include "data/SaveOperation.h"
#include "data/Settings.h"
#include "data/Sorts.h"
#include "placement/JudgeRound.h"
#include "data/EntityRanges.h"

namespace kalv::placement {

namespace {

int Opp(const Tournament& t, int team, int r) {
  const int o = t.Opponent(team, r);
  return o >= 1 && o <= kMaxEntity ? o : 0;
}
bool HasEmptySlot(const Tournament& t, int team, int r) {
  for (int s = 1; s <= PrelimSlots(t); ++s)
    if (t.BallotJudge(team, r, s) == 0) return true;
  return false;
}
bool AllSlotsEmpty(const Tournament& t, int team, int r) {
  for (int s = 1; s <= PrelimSlots(t); ++s)
    if (t.BallotJudge(team, r, s) != 0) return false;
  return true;
}
// A debate of the round that the systems take up, named by its first-listed
// team. A debate whose ballot is entered is not: it keeps its judges, its
// empty seats and its flight.
bool IsPlacedDebate(const Tournament& t, int d, int r, int team) {
  return t.TeamDivision[team] == d && t.DebateSide(team, r) == 1 && t.RoundOutcome(team, r) == 0 &&
         IsNamed(t.TeamName[team]) && t.StopScheduling[team] != 1 && !DebateEntered(t, r, team);
}
bool RequestsFlight(const Tournament& t, int team, int r, int flight) {
  const int o = Opp(t, team, r);
  return t.FlightRequest[team] == flight || (o && t.FlightRequest[o] == flight);
}
// Whether the run keeps a debate's flight as it is: a debate of another
// division (this run saves only its own division), or one whose ballot is
// entered.
bool KeepsFlight(const JudgeRun& run, int x) {
  return run.t.TeamDivision[x] != run.d || DebateEntered(run.t, run.r, x);
}
// The flights the run draws for the chain of debate u, `flight` for u where
// it can, written with the rooms the draw gives up (DrawChainFlights).
// Returns the debates given a flight.
std::vector<std::pair<int, int>> DrawFlights(const JudgeRun& run, int u, int flight) {
  const auto keeps = [&](int x) { return KeepsFlight(run, x); };
  FlightDraw draw = DrawChainFlights(run.t, run.r, u, flight, keeps);
  const std::vector<std::pair<int, int>> flights = draw.flights;
  // A debate that keeps its flight is not written (another division's is not this run's to save).
  std::erase_if(draw.flights, [&](const auto& x) { return keeps(x.first); });
  ApplyFlightDraw(run.t, run.r, draw, run.roomsGivenUp);
  return flights;
}
// The flights of the pairs of debates that share judges: for each debate of
// the order that has a judge, its flight mate (the first other first-listed
// team, not yet given its flight here, that shares a judge with it, in
// whatever slots) is the other flight. The debate starts in flight A, B or
// by a coin; then the flight requests of its teams, and last those of the
// mate's teams, decide. Where the pairs share their slot-1 judge this is
// the pairing by slot-1 judge; it also pairs debates that share only a
// later slot's judge. Judges kept from before, and rooms kept from before,
// may link more than two debates in a chain: the whole chain then takes
// turns, A and B, from the debate's flight (or, when that cannot be, from
// the other one), so that no judge and no room is left with two debates in
// one flight; where only the judges can be kept apart, a kept room in the
// way is given up (DrawChainFlights). Another division's debates keep their
// flights, and so does a debate whose ballot is entered; a chain whose
// judges no flights keep apart is left as it is.
enum class FirstFlight { A, B, Coin };
void SetFlightsOfJudgePairs(const JudgeRun& run, const std::vector<int>& order, FirstFlight first) {
  Tournament& t = run.t;
  const int r = run.r;
  std::vector<bool> marked(kEnt, false);
  for (int u : order) {
    if (marked[static_cast<std::size_t>(u)] || t.DebateSide(u, r) != 1 || AllSlotsEmpty(t, u, r)) continue;
    const int mate = FlightMate(t, r, u, &marked);
    if (!mate) continue;
    int mine = first == FirstFlight::A ? 1 : first == FirstFlight::B ? 2 : (t.rng.randomKey() % 2 == 0 ? 1 : 2);
    if (RequestsFlight(t, u, r, 1)) mine = 1;
    if (RequestsFlight(t, u, r, 2)) mine = 2;
    if (RequestsFlight(t, mate, r, 1)) mine = 2;
    if (RequestsFlight(t, mate, r, 2)) mine = 1;
    for (const auto& [x, f] : DrawFlights(run, u, mine)) marked[static_cast<std::size_t>(x)] = true;
    marked[static_cast<std::size_t>(u)] = true;
  }
  // A room of the division's debates holding two debates of one flight, or
  // a debate without a flight beside another, as the run found it (a room
  // the room rules keep, FlightFreeInRoom, is left as it is): the
  // chain of its debate takes turns from that debate's flight (A when it
  // has none), as above.
  for (int x = 1; x <= LastTeam(t); ++x) {
    if (t.TeamDivision[x] != run.d || t.DebateSide(x, r) != 1 || KeepsFlight(run, x)) continue;
    bool apart = true;
    for (int y = 1; y <= LastTeam(t) && apart; ++y)
      apart = !ShareRoom(t, r, x, y) || FlightFreeInRoom({RoomFlightOf(t, r, y)}, RoomFlightOf(t, r, x));
    if (!apart) DrawFlights(run, x, t.DebateFlight(x, r) == 2 ? 2 : 1);
  }
}
// The flight of a debate that finds no second debate for its judges: A,
// unless its room, kept from before, already holds another debate of the
// round in flight A and none in flight B; then B.
int LoneDebateFlight(const Tournament& t, int r, int a) {
  bool heldA = false, heldB = false;
  for (int x = 1; x <= LastTeam(t); ++x) {
    if (!ShareRoom(t, r, a, x)) continue;
    heldA = heldA || t.DebateFlight(x, r) == 1;
    heldB = heldB || t.DebateFlight(x, r) == 2;
  }
  return heldA && !heldB ? 2 : 1;
}
// Whether a debate (p, q) offered as a judge's second flight has a team of
// the school of a team of the first debate (a, b).
bool SchoolsMeet(const Tournament& t, int p, int q, int a, int b) {
  if (t.TeamSchool[p] <= 0) return false;
  for (int x : {p, q})
    for (int y : {a, b})
      if (x && y && SameSchool(t.TeamSchool[x], t.TeamSchool[y])) return true;
  return false;
}
// The debates still needing judges in the order of the list's keys.
std::vector<int> DebatesOf(const SortList& list) {
  std::vector<int> v;
  for (int k = 1; k <= list.count; ++k)
    if (int team = KeyTeam(list[k])) v.push_back(team);
  return v;
}
std::vector<int> JudgesOf(const SortList& list) {
  std::vector<int> v;
  for (int k = 1; k <= list.count; ++k)
    if (int j = KeyJudge(list[k])) v.push_back(j);
  return v;
}

// ------------------------------------------------------------------ random

// The random order of the debates (SortList3); returns the number of debates
// of the round whatever their slots.
int RandomDebateOrder(const JudgeRun& run) {
  Tournament& t = run.t;
  t.SortList3.clear();
  int all = 0;
  for (int team = 1; team <= kMaxEntity; ++team) {
    if (!IsPlacedDebate(t, run.d, run.r, team)) continue;
    ++all;
    if (HasEmptySlot(t, team, run.r)) t.SortList3.add(R3(t.rng.randomKey()) + Spaces(14) + R3(team));
  }
  SortBuffer3(t);
  return all;
}

// The first judge of the list that passes the test.
template <typename Test>
int FirstJudge(const std::vector<int>& judges, Test test) {
  for (int j : judges)
    if (test(j)) return j;
  return 0;
}

// The diocese of a school, blank for no school.
std::string DioceseOf(const Tournament& t, int school) {
  return school > 400 && school <= 800 ? Trim(t.SchoolDiocese[school - 400]) : std::string();
}

// Whether every judge of a panel fits the debate (p, q).
bool PanelFits(const Tournament& t, const JudgeFit& fit, int p, int q, const std::array<int, 4>& panel,
               bool geography) {
  for (int s = 1; s <= PrelimSlots(t); ++s) {
    const int j = panel[static_cast<std::size_t>(s)];
    if (j != 0 && !(fit.fitsTeams(p, q, j) && (!geography || fit.geographyAllows(p, q, j)))) return false;
  }
  return true;
}

// A second (and third) debate for a panel of the triple flight: the first
// debate of the order with every slot empty that the panel's judges fit.
int FlightPartner(const JudgeRun& run, const JudgeFit& fit, const std::vector<int>& order,
                  const std::array<int, 4>& panel, bool geography) {
  const Tournament& t = run.t;
  for (int p : order)
    if (AllSlotsEmpty(t, p, run.r) && PanelFits(t, fit, p, Opp(t, p, run.r), panel, geography)) return p;
  return 0;
}

// Gives the judges of a panel (0 where a slot got none) to the same slots of
// another debate; its other slots stay as they are.
void CopyPanel(const JudgeRun& run, int p, const std::array<int, 4>& panel) {
  Tournament& t = run.t;
  const int q = Opp(t, p, run.r);
  for (int s = 1; s <= PrelimSlots(t); ++s) {
    const int j = panel[static_cast<std::size_t>(s)];
    if (!j) continue;
    t.BallotJudge(p, run.r, s) = static_cast<Int>(j);
    if (q) t.BallotJudge(q, run.r, s) = static_cast<Int>(j);
  }
}

bool PanelEmpty(const std::array<int, 4>& panel) { return panel[1] == 0 && panel[2] == 0 && panel[3] == 0; }

bool HoldsNoJudge(const Tournament& t, int team, int r) {
  for (int s = 1; s <= kMaxSlot; ++s)
    if (t.BallotJudge(team, r, s) != 0) return false;
  return true;
}

// The flight mate of debate a before new judges are placed on it: the
// debate that shares one of the judges it already holds (0 for none).
int MateBefore(const Tournament& t, int a, int r) { return HoldsNoJudge(t, a, r) ? 0 : FlightMate(t, r, a); }

// The debate that hears the judges just chosen for debate a (the panel:
// slot -> judge, 0 where none) in the other flight. A judge hears at most
// two debates, one in each flight, so the two debates must form a pair of
// their own: when a already shares a judge with another debate (`mate`,
// from MateBefore), only that debate may take the panel, in slots it has
// empty, only in a's division and only while its ballot is not entered;
// otherwise the first debate of the order, other than a, that shares no
// judge with any debate and has every slot empty (`allEmpty`) or the
// panel's slots empty. `takes(p, q)` tests the
// panel against the debate's teams. 0 when no debate takes it: the judges
// then hear a alone.
template <typename Takes>
int SecondFlight(const JudgeRun& run, int a, int mate, const std::vector<int>& order, const std::array<int, 4>& panel,
                 bool allEmpty, Takes takes) {
  const Tournament& t = run.t;
  const int r = run.r;
  auto panelSlotsFree = [&](int p) {
    for (int s = 1; s <= PrelimSlots(t); ++s)
      if (panel[static_cast<std::size_t>(s)] && t.BallotJudge(p, r, s) != 0) return false;
    return true;
  };
  if (mate)
    return t.TeamDivision[mate] == run.d && !DebateEntered(t, r, mate) && panelSlotsFree(mate) &&
                   takes(mate, Opp(t, mate, r))
               ? mate
               : 0;
  for (int p : order) {
    if (p == a) continue;
    if (allEmpty ? !AllSlotsEmpty(t, p, r) : !panelSlotsFree(p)) continue;
    if (!HoldsNoJudge(t, p, r) && FlightMate(t, r, p)) continue;
    if (takes(p, Opp(t, p, r))) return p;
  }
  return 0;
}

// Places judges on the empty slots of one debate; returns the panel placed.
std::array<int, 4> PlaceDebateRandom(const JudgeRun& run, const JudgeFit& fit, const std::vector<int>& judges, int team,
                                     bool geography) {
  Tournament& t = run.t;
  std::array<int, 4> panel{};
  const int o = Opp(t, team, run.r);
  for (int s = 1; s <= PrelimSlots(t); ++s) {
    if (t.BallotJudge(team, run.r, s) != 0) continue;
    const int j = FirstJudge(judges, [&](int c) { return fit.fits(team, o, c, geography); });
    if (j) {
      fit.place(team, o, s, j);
      panel[static_cast<std::size_t>(s)] = j;
    }
  }
  return panel;
}

}  // namespace

void PlaceJudgesRandom(const JudgeRun& run) {
  Tournament& t = run.t;
  JudgeFit fit(run);
  RandomDebateOrder(run);
  const std::vector<int> order = DebatesOf(t.SortList3), judges = JudgesOf(t.SortList2);
  if (TournamentFormat(t) != '3') {
    for (int team : order) PlaceDebateRandom(run, fit, judges, team, true);
    return;
  }
  // NCFL: one pass per ballot slot, keeping judges away from the dioceses of
  // the teams and of the judges already on the debate.
  for (int s = 1; s <= kMaxSlot; ++s) {
    for (int team : order) {
      if (t.BallotJudge(team, run.r, s) != 0) continue;
      const int o = Opp(t, team, run.r);
      std::vector<std::string> taken;
      for (int x : {team, o})
        if (x) taken.push_back(DioceseOf(t, t.TeamSchool[x]));
      for (int k = 1; k < s; ++k) taken.push_back(DioceseOf(t, t.JudgeSchool[t.BallotJudge(team, run.r, k)]));
      const int j = FirstJudge(judges, [&](int c) {
        if (!fit.fits(team, o, c, false)) return false;
        const std::string mine = DioceseOf(t, t.JudgeSchool[c]);
        if (mine.empty()) return true;
        for (const std::string& other : taken)
          if (!other.empty() && other == mine) return false;
        return true;
      });
      if (j) fit.place(team, o, s, j);
    }
  }
}

void PlaceJudgesRandomFlighted(const JudgeRun& run) {
  Tournament& t = run.t;
  JudgeFit fit(run);
  RandomDebateOrder(run);
  const std::vector<int> order = DebatesOf(t.SortList3), judges = JudgesOf(t.SortList2);
  for (int team : order) {
    const int mate = MateBefore(t, team, run.r);
    const std::array<int, 4> panel = PlaceDebateRandom(run, fit, judges, team, true);
    if (PanelEmpty(panel)) continue;
    const int p = SecondFlight(run, team, mate, order, panel, true,
                               [&](int p2, int q2) { return PanelFits(t, fit, p2, q2, panel, true); });
    if (p) CopyPanel(run, p, panel);
  }
  SetFlightsOfJudgePairs(run, order, FirstFlight::A);
}

void PlaceJudgesTripleFlight(const JudgeRun& run) {
  Tournament& t = run.t;
  JudgeFit fit(run);
  const int n = RandomDebateOrder(run);
  const std::vector<int> order = DebatesOf(t.SortList3);
  std::vector<int> pool = JudgesOf(t.SortList2);
  pool.resize(std::min<std::size_t>(pool.size(), static_cast<std::size_t>((n + 2) / 3)));
  for (int team : order) {
    const std::array<int, 4> panel = PlaceDebateRandom(run, fit, pool, team, false);
    if (PanelEmpty(panel)) continue;
    for (int k = 0; k < 2; ++k)
      if (int p = FlightPartner(run, fit, order, panel, false)) CopyPanel(run, p, panel);
  }
}

// ------------------------------------------------------------ by ratings

namespace {

char RatingDigit(int rating) {
  switch (rating) {
    case 1: return '1';
    case 10: return '2';
    case 2: return '3';
    default: return '4';
  }
}

// The debates that need a judge in slot 1; the judges needed for them.
int JudgesNeeded(const Tournament& t, int d, int r, bool flighted) {
  int count = 0;
  for (int team = 1; team <= kMaxEntity; ++team)
    if (t.TeamDivision[team] == d && IsNamed(t.TeamName[team]) && t.DebateSide(team, r) == 1 &&
        t.StopScheduling[team] == 0 && t.BallotJudge(team, r, 1) == 0)
      ++count;
  const int need = PrelimSlots(t) * count;
  return flighted ? CInt(need / 2.0) : need;
}

// The first-call list (SortList3) and the reserve (SortList4): the first
// `need` judges of the priority list and the rest, re-keyed and sorted.
void SplitPriorityList(Tournament& t, int need, bool byRating) {
  t.SortList3.clear();
  t.SortList4.clear();
  for (int k = 1; k <= t.SortList2.count; ++k) {
    const std::string& key = t.SortList2[k];
    const int j = KeyJudge(key);
    std::string head = byRating ? std::string(1, RatingDigit(t.JudgeRating[j])) + key : Left(key, 20);
    (k <= need ? t.SortList3 : t.SortList4).add(Left(head, 47) + R3(j));
  }
  SortBuffer3(t);
  SortBuffer4(t);
}

// The bracket order of the debates for placement by ratings (SortList5).
void BracketDebateOrder(const JudgeRun& run) {
  Tournament& t = run.t;
  bool ownOrder = true;
  for (const std::string& box : run.opt.order)
    if (Val(Trim(box)) == 0) ownOrder = false;
  const int c = std::clamp(run.opt.critical, 0, 3);
  t.SortList5.clear();
  for (int a = 1; a <= kMaxEntity; ++a) {
    if (!IsPlacedDebate(t, run.d, run.r, a) || !HasEmptySlot(t, a, run.r)) continue;
    const int n = Opp(t, a, run.r);
    const int la = t.WorkTable(a, 5), ln = t.WorkTable(n, 5);
    const int l = std::min(la, ln);
    std::string code;
    if (ownOrder) {
      code = l >= 0 && l <= 7 ? Trim(run.opt.order[static_cast<std::size_t>(l)]) : std::string();
    } else {
      code = la > c && ln > c ? "9" : std::string(1, static_cast<char>('4' - std::min(l, c)));
    }
    t.SortList5.add(Left(code + R3(t.rng.randomKey()), 17) + R3(a));
  }
  SortBuffer5(t);
}

// One pass of rating placement over the debates, judges from one list.
void RatingPass(const JudgeRun& run, const JudgeFit& fit, const std::vector<int>& debates,
                const std::vector<int>& judges, const std::vector<int>& order, bool flighted) {
  Tournament& t = run.t;
  for (int a : debates) {
    const int n = Opp(t, a, run.r);
    const int mate = flighted ? MateBefore(t, a, run.r) : 0;
    const std::array<int, 4> panel = PlaceDebateRandom(run, fit, judges, a, true);
    if (!flighted || PanelEmpty(panel)) continue;
    // The second flight: the first debate of the order with empty slots that
    // every judge fits and whose teams share no school with this debate.
    const int p = SecondFlight(run, a, mate, order, panel, true, [&](int p2, int q2) {
      return !SchoolsMeet(t, p2, q2, a, n) && PanelFits(t, fit, p2, q2, panel, true);
    });
    if (p) CopyPanel(run, p, panel);
  }
}

void PlaceByRating(const JudgeRun& run, bool flighted) {
  Tournament& t = run.t;
  JudgeFit fit(run);
  SplitPriorityList(t, JudgesNeeded(t, run.d, run.r, flighted), true);
  BracketDebateOrder(run);
  const std::vector<int> order = DebatesOf(t.SortList5);
  RatingPass(run, fit, order, JudgesOf(t.SortList3), order, flighted);
  RatingPass(run, fit, order, JudgesOf(t.SortList4), order, flighted);
  if (flighted) SetFlightsOfJudgePairs(run, order, FirstFlight::B);
}

}  // namespace

void PlaceJudgesByRating(const JudgeRun& run) { PlaceByRating(run, false); }
void PlaceJudgesByRatingFlighted(const JudgeRun& run) { PlaceByRating(run, true); }

// ------------------------------------------------------- mutual preference

namespace {

bool RatedAs(int pref, int category) { return pref == category || pref == 0; }

// The mutual-preference tests of one judge for one debate in a category.
struct MutualTest {
  const JudgeRun& run;
  const JudgeFit& fit;
  bool operator()(int a, int b, int j, int category) const {
    return RatedAs(fit.pref(a, j), category) && RatedAs(fit.pref(b, j), category) && fit.geographyAllows(a, b, j) &&
           fit.isFree(j) && !fit.unfit(a, j) && !fit.unfit(b, j);
  }
};

// The debate order of mutual preference (SortList5): the debates with the
// fewest first-call judges both teams rate "A+" (or left unrated) first.
void MutualDebateOrder(const JudgeRun& run, const JudgeFit& fit) {
  Tournament& t = run.t;
  const std::vector<int> firstCall = JudgesOf(t.SortList3);
  t.SortList5.clear();
  for (int a = 1; a <= kMaxEntity; ++a) {
    if (!IsPlacedDebate(t, run.d, run.r, a) || !HasEmptySlot(t, a, run.r)) continue;
    const int o = Opp(t, a, run.r);
    int c = 0;
    for (int j : firstCall)
      if (!fit.unfit(a, j) && !fit.unfit(o, j) && fit.geographyAllows(a, o, j) && RatedAs(fit.pref(a, j), 1) &&
          RatedAs(fit.pref(o, j), 1))
        ++c;
    t.SortList5.add(R3(c + 100) + R3(t.rng.randomKey()) + Spaces(11) + R3(a));
  }
  SortBuffer5(t);
}

JudgeFit::HeardRule MutualHeardRule(const JudgeRun& run) {
  return TournamentFormat(run.t) == 'N' ? JudgeFit::HeardRule::HearingCounts : JudgeFit::HeardRule::OtherRounds;
}

}  // namespace

void PlaceJudgesMutualPref(const JudgeRun& run) {
  Tournament& t = run.t;
  JudgeFit fit(run, MutualHeardRule(run));
  SplitPriorityList(t, JudgesNeeded(t, run.d, run.r, false), false);
  MutualDebateOrder(run, fit);
  const std::vector<int> order = DebatesOf(t.SortList5);
  const std::vector<int> lists[2] = {JudgesOf(t.SortList3), JudgesOf(t.SortList4)};
  const MutualTest test{run, fit};
  for (int pass = 1; pass <= 4; ++pass) {
    const std::vector<int>& judges = lists[(pass - 1) % 2];
    const int category = pass <= 2 ? 1 : 2;
    for (int a : order) {
      const int o = Opp(t, a, run.r);
      for (int s = 1; s <= PrelimSlots(t); ++s) {
        if (t.BallotJudge(a, run.r, s) != 0) continue;
        if (int j = FirstJudge(judges, [&](int c) { return test(a, o, c, category); })) fit.place(a, o, s, j);
      }
    }
  }
}

void PlaceJudgesMutualPrefFlighted(const JudgeRun& run) {
  Tournament& t = run.t;
  const int r = run.r;
  JudgeFit fit(run);  // heard before in any other round, in every format
  SplitPriorityList(t, JudgesNeeded(t, run.d, r, true), false);
  MutualDebateOrder(run, fit);
  const std::vector<int> order = DebatesOf(t.SortList5);
  const std::vector<int> lists[2] = {JudgesOf(t.SortList3), JudgesOf(t.SortList4)};
  const MutualTest test{run, fit};
  auto setFlight = [&](int team, int flight) {
    t.DebateFlight(team, r) = static_cast<Int>(flight);
    if (int o = Opp(t, team, r)) t.DebateFlight(o, r) = static_cast<Int>(flight);
  };
  for (int pass = 1; pass <= 4; ++pass) {
    const std::vector<int>& judges = lists[(pass - 1) % 2];
    const int category = pass <= 2 ? 1 : 2;
    for (int a : order) {
      const int o = Opp(t, a, r);
      if (!HasEmptySlot(t, a, r)) continue;
      // One judge for each empty slot, never the same judge on two slots.
      std::array<int, 4> chosen{};
      for (int s = 1; s <= PrelimSlots(t); ++s) {
        if (t.BallotJudge(a, r, s) != 0) continue;
        chosen[static_cast<std::size_t>(s)] = FirstJudge(judges, [&](int c) {
          return std::find(chosen.begin(), chosen.end(), c) == chosen.end() && test(a, o, c, category);
        });
      }
      if (PanelEmpty(chosen)) continue;
      if (pass >= 3) {
        for (int s = 1; s <= PrelimSlots(t); ++s)
          if (int j = chosen[static_cast<std::size_t>(s)]) fit.place(a, o, s, j);
        continue;
      }
      // The second debate of the judges, in the other flight: a debate whose
      // teams share no school with this one and rate every judge "A+" (or
      // left it unrated), with those slots empty.
      const int partner = SecondFlight(run, a, MateBefore(t, a, r), order, chosen, false, [&](int p, int q) {
        if (SchoolsMeet(t, p, q, a, o)) return false;
        for (int s = 1; s <= PrelimSlots(t); ++s) {
          const int j = chosen[static_cast<std::size_t>(s)];
          if (j && !(!fit.unfit(p, j) && !fit.unfit(q, j) && RatedAs(fit.pref(p, j), 1) && RatedAs(fit.pref(q, j), 1) &&
                     fit.geographyAllows(p, q, j)))
            return false;
        }
        return true;
      });
      if (!partner) {
        // Nothing placed; a debate already paired with another keeps its
        // flight, and a room kept from before keeps one debate a flight.
        if (!MateBefore(t, a, r)) DrawFlights(run, a, LoneDebateFlight(t, r, a));
        continue;
      }
      const int q = Opp(t, partner, r);
      for (int s = 1; s <= PrelimSlots(t); ++s) {
        const int j = chosen[static_cast<std::size_t>(s)];
        if (!j) continue;
        fit.place(a, o, s, j);
        fit.place(partner, q, s, j);
      }
      const bool even = t.rng.randomKey() % 2 == 0;
      int first;
      if (pass == 2) first = even ? 1 : 2;
      else if (even) first = RequestsFlight(t, a, r, 2) || RequestsFlight(t, partner, r, 1) ? 2 : 1;
      else first = RequestsFlight(t, partner, r, 2) || RequestsFlight(t, a, r, 1) ? 1 : 2;
      setFlight(a, first);
      setFlight(partner, 3 - first);
    }
  }

  // The flights of the first-listed teams of each judge's pair of debates.
  SetFlightsOfJudgePairs(run, order, FirstFlight::Coin);
}

// ------------------------------------------------------------- dispatcher

JudgeSystem ChooseJudgeSystem(const Tournament& t, int d, bool tripleFlight) {
  const char c = JudgeSystemOf(t, d);
  const int system = c >= '0' && c <= '9' ? c - '0' : 0;
  const bool flighted = IsFlighted(t, d);
  if (system == 1) return flighted ? JudgeSystem::RatingFlighted : JudgeSystem::Rating;
  if (system == 2) return flighted ? JudgeSystem::MutualPrefFlighted : JudgeSystem::MutualPref;
  if (!flighted) return JudgeSystem::Random;
  return tripleFlight ? JudgeSystem::TripleFlight : JudgeSystem::RandomFlighted;
}

void PlaceJudges(const JudgeRun& run, JudgeSystem system) {
  switch (system) {
    case JudgeSystem::Random: PlaceJudgesRandom(run); break;
    case JudgeSystem::RandomFlighted: PlaceJudgesRandomFlighted(run); break;
    case JudgeSystem::TripleFlight: PlaceJudgesTripleFlight(run); break;
    case JudgeSystem::Rating: PlaceJudgesByRating(run); break;
    case JudgeSystem::RatingFlighted: PlaceJudgesByRatingFlighted(run); break;
    case JudgeSystem::MutualPref: PlaceJudgesMutualPref(run); break;
    case JudgeSystem::MutualPrefFlighted: PlaceJudgesMutualPrefFlighted(run); break;
  }
}

bool PlaceJudgeRound(const JudgeRun& run, int placementMode) {
  // The judges placed and the division's teams written are one save: a failed
  // write takes the placed judges back out of the tables.
  SaveOperation save(run.t);
  if (!PrepareJudgeRound(run, placementMode)) {
    save.commit();
    return false;
  }
  PlaceJudges(run, ChooseJudgeSystem(run.t, run.d, run.opt.tripleFlight));
  SaveDivisionRound(run.t, run.d);
  save.commit();
  return true;
}

}  // namespace kalv::placement
