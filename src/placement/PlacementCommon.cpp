/*
 * Holds the rules that judge and room placement share: which team stands for a debate, when two
 * debates can use one judge or room, and whether a judge fits. A debate is mostly handled through
 * its first-listed team, which FirstListed finds. The flight functions first work out turns
 * without writing, and ApplyFlightDraw then puts them into the tournament. JudgeFit builds its
 * table of refusals once per run, and its place method marks each seated judge as used, which
 * later isFree calls respect. Apart from LeaveClashingSeats, which also saves, the changes here
 * stay in memory.
 */
#include "placement/PlacementCommon.h"

#include "data/Codec.h"
#include "data/DebatesHeld.h"
#include "data/EntityRanges.h"
#include "data/QuadsModel.h"
#include "data/Savers.h"

#include <algorithm>
#include <deque>

namespace kalv::placement {

// Swaps to the opponent only when that one is on side 1 and the team is not. A team without an
// opponent therefore stands for itself. Team and round are used as indices unchecked, so callers
// test them first.
int FirstListed(const Tournament& t, int r, int team) {
  const int o = t.Opponent(team, r);
  return t.DebateSide(team, r) != 1 && IsEntity(o) && t.DebateSide(o, r) == 1 ? o : team;
}

int LastRoundOfDivision(const Tournament& t, int d) {
  for (int r = 1; r <= LastOwnRound(t); ++r)
    if (RoundPlanLetter(t, d, r) == 'N') return r - 1;
  return LastOwnRound(t);
}

char JudgeSystemOf(const Tournament& t, int d) { return Col(t.TournLines[15], d); }

int StrikeValue(const Tournament& t, int d) { return JudgeSystemOf(t, d) == '3' ? 9 : 6; }

bool GeographyApplies(const Tournament& t, int d) { return JudgeSystemOf(t, d) != '3'; }

// Slots are compared crosswise, so a judge in slot 1 of one debate and slot 3 of the other is
// found. Empty slots are passed over, otherwise two unfilled panels would seem to share a judge.
bool ShareJudge(const Tournament& t, int r, int u, int v) {
  if (!IsEntity(u) || !IsEntity(v) || !IsRound(r)) return false;
  for (int s = 1; s <= kMaxSlot; ++s) {
    const int j = t.BallotJudge(u, r, s);
    if (!IsEntity(j)) continue;
    for (int sv = 1; sv <= kMaxSlot; ++sv)
      if (t.BallotJudge(v, r, sv) == j) return true;
  }
  return false;
}

namespace {
// A debate of round r held in a room: a first-listed team with an opponent.
bool HeldDebate(const Tournament& t, int r, int u) {
  return IsEntity(u) && t.DebateSide(u, r) == 1 && IsEntity(t.Opponent(u, r));
}
}  // namespace

// Both sides must be real debates with an opponent, so a team listed alone in a room shares it
// with nobody.
bool ShareRoom(const Tournament& t, int r, int u, int v) {
  if (!IsRound(r) || u == v || !HeldDebate(t, r, u) || !HeldDebate(t, r, v)) return false;
  const int room = t.DebateRoom(u, r);
  return IsEntity(room) && t.DebateRoom(v, r) == room;
}

// Returns the opponent whose flight was changed as well. A return of 0 does not mean that nothing
// was written: the team's own flight is already set when its opponent is missing or does not point
// back to it.
int SetDebateFlight(Tournament& t, int r, int team, int flight) {
  if (!IsEntity(team) || !IsRound(r)) return 0;
  t.DebateFlight(team, r) = static_cast<Int>(flight);
  const int o = t.Opponent(team, r);
  if (!IsEntity(o) || o == team || t.Opponent(o, r) != team) return 0;
  t.DebateFlight(o, r) = static_cast<Int>(flight);
  return o;
}

// Gives the lowest-numbered side-1 team whose panel overlaps with that of u, passing over teams
// marked in skip; 0 means none.
int FlightMate(const Tournament& t, int r, int u, const std::vector<bool>* skip) {
  for (int m = 1; m <= LastTeam(t); ++m) {
    if (m == u || t.DebateSide(m, r) != 1) continue;
    if (skip && (*skip)[static_cast<std::size_t>(m)]) continue;
    if (ShareJudge(t, r, u, m)) return m;
  }
  return 0;
}

// Only flights 1 and 2 count as apart, and only when both divisions are flighted. Flight 3 or no
// flight at all is treated as the same time, which is the cautious answer for a judge.
bool FlightsApart(const Tournament& t, int r, int u, int v) {
  if (!IsEntity(u) || !IsEntity(v) || u == v) return false;
  if (!IsFlighted(t, t.TeamDivision[u]) || !IsFlighted(t, t.TeamDivision[v])) return false;
  const int fu = t.DebateFlight(u, r), fv = t.DebateFlight(v, r);
  return (fu == 1 && fv == 2) || (fu == 2 && fv == 1);
}

// Rooms, unlike judges, may hold three flights: with 1 and 2 held, flight 3 is free. An empty room
// takes anything, even a debate without a flight, while a holder without a flight (0) keeps the
// room for the whole round.
bool FlightFreeInRoom(const std::vector<int>& held, int flight) {
  if (held.empty()) return true;
  if (flight < 1 || flight > 3) return false;
  return std::none_of(held.begin(), held.end(), [flight](int h) { return h < 1 || h > 3 || h == flight; });
}

int RoomFlightOf(const Tournament& t, int r, int u) {
  if (!IsEntity(u) || !IsRound(r)) return 0;
  const int a = FirstListed(t, r, u);
  const int f = t.DebateFlight(a, r);
  // The division of the first-listed team decides, which matters when the opponents come from
  // different divisions. A flight number left in an unflighted division reads as 0.
  return IsFlighted(t, t.TeamDivision[a]) && f >= 1 && f <= 3 ? f : 0;
}

std::vector<int> DebatesInRoom(const Tournament& t, int r, int room, int except) {
  std::vector<int> out;
  if (!IsEntity(room) || !IsRound(r)) return out;
  // The debate of `except` is left out by its first-listed team, so the caller may name either of
  // its two teams.
  const int left = IsEntity(except) ? FirstListed(t, r, except) : 0;
  for (int v = 1; v <= kMaxEntity; ++v)
    if (v != left && t.DebateSide(v, r) == 1 && t.DebateRoom(v, r) == room) out.push_back(v);
  return out;
}

int RoomHolder(const Tournament& t, int r, int room, int u, int flight) {
  // A negative flight means the debate's own; 0 is a real value and asks for the room without a
  // flight.
  const int f = flight >= 0 ? flight : RoomFlightOf(t, r, u);
  for (int v : DebatesInRoom(t, r, room, u))
    if (!FlightFreeInRoom({RoomFlightOf(t, r, v)}, f)) return v;
  return 0;
}

std::string RoomHolderText(const Tournament& t, int r, int a) {
  if (!IsEntity(a) || !IsRound(r)) return {};
  static const char* const kLetters[] = {"", "A", "B", "C"};
  const int f = RoomFlightOf(t, r, a);
  const std::string names = DebateNames(t, r, a);
  if (f >= 1 && f <= 3) return names + " in flight " + kLetters[f];
  return IsFlighted(t, t.TeamDivision[FirstListed(t, r, a)]) ? names + " without a flight" : names;
}

std::vector<unsigned char> JudgesSittingInRound(const Tournament& t, int r) {
  std::vector<unsigned char> sitting(kEnt, 0);
  if (!IsRound(r)) return sitting;
  // Both teams' ballots are read up to kMaxEntity, so a judge entered on one side only is still
  // found.
  for (int team = 1; team <= kMaxEntity; ++team)
    for (int s = 1; s <= kMaxSlot; ++s)
      if (const int j = t.BallotJudge(team, r, s); IsEntity(j)) sitting[static_cast<std::size_t>(j)] = 1;
  return sitting;
}

bool CountsDebate(const Tournament& t, int team, int r) {
  if (!IsEntity(team) || !IsRound(r)) return false;
  return RoundHeldByQuads(t, r) ? t.DebateSide(team, r) == 1 : ListsDebate(t, r, team);
}

// Indexed by judge, with entry 0 left empty. A judge who fills two slots of one debate is listed
// with it twice.
std::vector<std::vector<int>> DebatesOfJudges(const Tournament& t, int r) {
  std::vector<std::vector<int>> held(kEnt);
  if (!IsRound(r)) return held;
  for (int u = 1; u <= LastTeam(t); ++u) {
    if (!ListsDebate(t, r, u)) continue;
    for (int s = 1; s <= kMaxSlot; ++s)
      if (const int j = t.BallotJudge(u, r, s); IsEntity(j)) held[static_cast<std::size_t>(j)].push_back(u);
  }
  return held;
}

// The debate `from` is ignored because the judge would leave it. Every other one must be apart
// from `to`: a judge holding a flight 1 debate is free for flight 2 but not for another in flight
// 1. If `to` is itself in the list, the answer is no.
bool FreeInFlight(const Tournament& t, int r, const std::vector<int>& held, int to, int from) {
  for (int u : held)
    if (u != from && !FlightsApart(t, r, u, to)) return false;
  return true;
}

namespace {
// The links of a chain of flights in round r: the debates (first-listed
// teams) each judge sits on, and the debates held in each room (as the room
// rules list them, DebatesInRoom).
class FlightLinks {
 public:
  // The judges' debates are collected once here, so a FlightLinks object must not be used on after
  // the ballots change.
  FlightLinks(const Tournament& t, int r) : t_(t), r_(r), judges_(DebatesOfJudges(t, r)) {}
  // Calls f(y) for each debate that shares a judge with x and, with `rooms`,
  // each that shares its room; f returns false to stop. False when stopped.
  template <typename F>
  bool eachLinked(int x, bool rooms, F f) const {
    for (int s = 1; s <= kMaxSlot; ++s) {
      const int j = t_.BallotJudge(x, r_, s);
      if (!IsEntity(j)) continue;
      for (int y : judges_[static_cast<std::size_t>(j)])
        if (y != x && !f(y)) return false;
    }
    return !rooms || eachRoomMate(x, f);
  }
  template <typename F>
  bool eachRoomMate(int x, F f) const {
    // DebatesInRoom also lists side-1 teams without an opponent; ShareRoom drops those, as they
    // need no turn.
    for (int y : DebatesInRoom(t_, r_, t_.DebateRoom(x, r_), x))
      if (ShareRoom(t_, r_, x, y) && !f(y)) return false;
    return true;
  }

  // The turns of the chain from u in `flight`, along judges and (with
  // `rooms`) rooms; empty, with the debate in the way, when there are none.
  std::vector<std::pair<int, int>> chain(int u, int flight, const std::function<bool(int)>& fixed, bool rooms,
                                         int* inTheWay) const {
    std::vector<std::pair<int, int>> out;
    // The flight given to each debate, 0 while it has not been reached. The search spreads
    // breadth-first from u, and linked debates get alternate flights.
    std::vector<int> given(kEnt, 0);
    std::deque<int> next;
    int blocked = 0;
    auto stop = [&](int x) {
      blocked = x;
      return false;
    };
    auto give = [&](int x, int f) {
      int& g = given[static_cast<std::size_t>(x)];
      // A debate reached again must get the same flight. With A, B and C all sharing judges, A
      // takes 1 and B and C take 2; then B asks for 1 at C, and the chain stops with C in the way.
      if (g != 0) return g == f || stop(x);
      // A fixed debate may be part of the chain as long as it keeps the flight it already has.
      if (fixed && fixed(x) && t_.DebateFlight(x, r_) != f) return stop(x);
      g = f;
      out.push_back({x, f});
      next.push_back(x);
      return true;
    };
    bool kept = give(u, flight);
    while (kept && !next.empty()) {
      const int x = next.front();
      next.pop_front();
      // Swaps the two flights: 3 - 1 is 2 and 3 - 2 is 1.
      const int other = 3 - given[static_cast<std::size_t>(x)];
      kept = eachLinked(x, rooms, [&](int y) {
        // Two debates that share a judge or a room are apart only in two flights of flighted divisions.
        if (!IsFlighted(t_, t_.TeamDivision[x])) return stop(x);
        if (!IsFlighted(t_, t_.TeamDivision[y])) return stop(y);
        return give(y, other);
      });
    }
    // Turns are all or nothing: when the chain is blocked, those collected so far are dropped,
    // since applying a part would leave linked debates in one flight.
    if (kept) return out;
    if (inTheWay) *inTheWay = blocked;
    return {};
  }

 private:
  const Tournament& t_;
  int r_;
  std::vector<std::vector<int>> judges_;
};
}  // namespace

// An empty result means either bad arguments or no possible turns. The debate in the way is
// written only in the second case, so the caller should set that variable beforehand.
std::vector<std::pair<int, int>> ChainFlights(const Tournament& t, int r, int u, int flight,
                                              const std::function<bool(int)>& fixed, int* inTheWay) {
  if (!IsEntity(u) || !IsRound(r) || (flight != 1 && flight != 2)) return {};
  return FlightLinks(t, r).chain(FirstListed(t, r, u), flight, fixed, true, inTheWay);
}

// Tries three things in order: the full chain in the wanted flight, the full chain in the other
// one, and then the judges' links alone with rooms given up. Nothing is written to the tournament,
// and an empty list of flights means that even the judges cannot be kept apart.
FlightDraw DrawChainFlights(const Tournament& t, int r, int u, int flight, const std::function<bool(int)>& fixed) {
  FlightDraw draw;
  if (!IsEntity(u) || !IsRound(r) || (flight != 1 && flight != 2)) return draw;
  u = FirstListed(t, r, u);
  const FlightLinks links(t, r);
  // The second try can only help when fixed debates demand the opposite turns; a loop of odd
  // length fails both ways.
  for (int f : {flight, 3 - flight}) {
    draw.flights = links.chain(u, f, fixed, true, nullptr);
    if (!draw.flights.empty()) return draw;
  }
  // No turns keep the rooms apart as well: the judges' turns, each part of
  // the chain that judges alone link taken whole, and a room given up where
  // it holds two debates of one flight.
  std::vector<int> given(kEnt, 0);
  // Debates that have given up their room in this draw. The tournament still shows the old room,
  // so this list has to be asked as well.
  std::vector<bool> roomless(kEnt, false);
  std::deque<int> next;
  // Adds one whole judge-linked part, or nothing when it fails. Every debate added is queued, so
  // that its room mates are looked at in their turn.
  auto judgesAlone = [&](int x, int f) {
    std::vector<std::pair<int, int>> part = links.chain(x, f, fixed, false, nullptr);
    for (const auto& [y, g] : part) {
      given[static_cast<std::size_t>(y)] = g;
      draw.flights.push_back({y, g});
      next.push_back(y);
    }
    return !part.empty();
  };
  auto mayLeave = [&](int x) { return !fixed || !fixed(x); };
  auto prioritised = [&](int x) {
    const int o = t.Opponent(x, r);
    return t.RoomPriority[x] == 1 || (IsEntity(o) && t.RoomPriority[o] == 1);
  };
  // Of the two debates of one room in one flight, the one that gives its room up.
  auto giveUp = [&](int reached, int from) {
    int leaves = 0;
    // The debate just reached is preferred as the one to leave; the other replaces it only when
    // the first has room priority and the second has none. A fixed debate keeps its room, and if
    // both are fixed neither leaves.
    for (int x : {reached, from})
      if (mayLeave(x) && (leaves == 0 || (prioritised(leaves) && !prioritised(x)))) leaves = x;
    if (leaves == 0) return;
    roomless[static_cast<std::size_t>(leaves)] = true;
    draw.roomsGivenUp.push_back(leaves);
  };
  if (!judgesAlone(u, flight) && !judgesAlone(u, 3 - flight)) return {};
  while (!next.empty()) {
    const int x = next.front();
    next.pop_front();
    links.eachRoomMate(x, [&](int y) {
      // The debate x may have lost its room during this very walk, after which its remaining room
      // mates no longer concern it.
      if (roomless[static_cast<std::size_t>(x)]) return false;
      if (roomless[static_cast<std::size_t>(y)]) return true;
      const int fx = given[static_cast<std::size_t>(x)], fy = given[static_cast<std::size_t>(y)];
      if (fy != 0) {
        if (fy == fx) giveUp(y, x);
        return true;
      }
      // A debate of an unflighted division fills the whole round and cannot take the other turn,
      // so one of the two has to leave the room.
      if (!IsFlighted(t, t.TeamDivision[y])) {
        giveUp(y, x);
        return true;
      }
      // Takes y and everything its judges link to it into the opposite flight, which settles this
      // room without anyone leaving.
      if (judgesAlone(y, 3 - fx)) return true;
      // The judges of y keep it in the flight of x, or no turns keep them
      // apart and it stays as it is.
      if (!links.chain(y, fx, fixed, false, nullptr).empty() || t.DebateFlight(y, r) != 3 - fx) giveUp(y, x);
      return true;
    });
  }
  return draw;
}

// Changes memory only; the caller saves. Each flight is written to both teams of the debate.
void ApplyFlightDraw(Tournament& t, int r, const FlightDraw& draw, std::vector<RoomGivenUp>* given) {
  for (const auto& [x, f] : draw.flights) SetDebateFlight(t, r, x, f);
  for (int x : draw.roomsGivenUp) {
    // The room number is read before it is cleared, so that the list given back can still name it.
    const int room = t.DebateRoom(x, r);
    t.DebateRoom(x, r) = 0;
    if (const int o = t.Opponent(x, r); IsEntity(o) && t.Opponent(o, r) == x) t.DebateRoom(o, r) = 0;
    if (given) given->push_back({r, x, room});
  }
}

// Finds the judge's present debates that would fall at the same time as one of `onto`. If he sits
// in flight 1 and is wanted in flight 2, nothing clashes; if either division is unflighted, his
// debate is returned.
std::vector<int> ClashingSeats(const Tournament& t, int r, int judge, const std::vector<int>& onto) {
  std::vector<int> out;
  if (!IsEntity(judge) || !IsRound(r)) return out;
  // The debates put on, by their first-listed teams.
  std::vector<int> firsts;
  for (int x : onto)
    if (IsEntity(x)) firsts.push_back(FirstListed(t, r, x));
  for (int a = 1; a <= LastTeam(t); ++a) {
    // The target debates are not clashes with themselves, so a judge already on one of them is not
    // reported for it.
    if (t.DebateSide(a, r) != 1 || std::find(firsts.begin(), firsts.end(), a) != firsts.end()) continue;
    bool sits = false;
    for (int s = 1; s <= kMaxSlot; ++s) sits = sits || t.BallotJudge(a, r, s) == judge;
    if (!sits) continue;
    for (int x : firsts)
      if (!FlightsApart(t, r, a, x)) {
        out.push_back(a);
        // One clash is enough; without stopping here, a debate would be listed once for each
        // target it meets.
        break;
      }
  }
  return out;
}

// Looks at both teams' ballots, since they can differ. The slot `except` is passed over, so a seat
// about to be refilled does not count against the judge; 0 leaves none out.
bool SitsOnDebate(const Tournament& t, int r, int a, int judge, int except) {
  if (!IsEntity(a) || !IsRound(r) || !IsEntity(judge)) return false;
  const int o = t.Opponent(a, r);
  for (int s = 1; s <= kMaxSlot; ++s)
    if (s != except && (t.BallotJudge(a, r, s) == judge || (IsEntity(o) && t.BallotJudge(o, r, s) == judge)))
      return true;
  return false;
}

// Goes by the ballot of team a, and clears the opponent's slot only where it names the same judge.
// Decisions and points are left as they are.
bool TakeJudgeOffDebate(Tournament& t, int r, int a, int judge) {
  if (!IsEntity(a) || !IsRound(r) || !IsEntity(judge)) return false;
  const int o = t.Opponent(a, r);
  bool left = false;
  for (int s = 1; s <= kMaxSlot; ++s) {
    if (t.BallotJudge(a, r, s) != judge) continue;
    t.BallotJudge(a, r, s) = 0;
    if (IsEntity(o) && t.BallotJudge(o, r, s) == judge) t.BallotJudge(o, r, s) = 0;
    left = true;
  }
  return left;
}

// LeaveClashingSeats does not look at entered ballots itself, so a caller that must keep them asks
// here before moving the judge.
int EnteredClash(const Tournament& t, int r, int judge, const std::vector<int>& onto) {
  for (int a : ClashingSeats(t, r, judge, onto))
    if (DebateEntered(t, r, a)) return a;
  return 0;
}

// An entry on either team's side is enough to make the seat count as entered.
bool SeatEntered(const Tournament& t, int r, int a, int s) {
  if (!IsEntity(a) || !IsRound(r)) return false;
  const int o = t.Opponent(a, r);
  return SlotEntered(t, a, r, s) || SlotEntered(t, o, r, s);
}

namespace {
// The judge of seat s of the debate of team a: the first-listed team's, else the other's.
int SeatJudge(const Tournament& t, int r, int a, int s) {
  if (!IsEntity(a) || !IsRound(r) || s < 1 || s > kMaxSlot) return 0;
  if (const int j = t.BallotJudge(a, r, s); IsEntity(j)) return j;
  const int o = t.Opponent(a, r);
  const int j = IsEntity(o) ? t.BallotJudge(o, r, s) : 0;
  return IsEntity(j) ? j : 0;
}
}  // namespace

int EnteredSeatOfJudge(const Tournament& t, int r, int a, const std::vector<int>& seats) {
  const std::vector<int> all{1, 2, 3};
  // Seats are tried in the order given, or 1 to 3 for an empty list. A seat without a judge is
  // passed over even if something is entered there.
  for (int s : seats.empty() ? all : seats)
    if (SeatJudge(t, r, a, s) != 0 && SeatEntered(t, r, a, s)) return s;
  return 0;
}

// Names the first-listed team first, whichever of the two was passed. Without an opponent, nothing
// follows the "vs.".
std::string DebateNames(const Tournament& t, int r, int a) {
  if (!IsEntity(a) || !IsRound(r)) return {};
  const int first = FirstListed(t, r, a);
  const int second = t.Opponent(first, r);
  auto name = [&](int n) { return IsEntity(n) ? Trim(t.TeamName[n]) : std::string(); };
  return name(first) + " vs. " + name(second);
}

namespace {
std::string JudgeWords(const Tournament& t, int judge) {
  return "Judge " + (IsEntity(judge) ? Trim(t.JudgeName[judge]) : std::string());
}
std::string Hinted(std::string text, const std::string& hint) { return hint.empty() ? text : text + "  " + hint; }
}  // namespace

std::string SeatedTwiceText(const Tournament& t, int judge, const std::string& debate, const std::string& hint) {
  return Hinted(JudgeWords(t, judge) + " already judges " + debate + ".  A judge cannot sit twice on one debate.",
                hint);
}

std::string EnteredDebateText(const Tournament& t, int judge, const std::string& debate, const std::string& hint) {
  return Hinted(JudgeWords(t, judge) + " already judges " + debate +
                    " at the same time, and its ballot has been entered.  The judge of an entered ballot is not "
                    "moved to another debate.",
                hint);
}

std::string LeftDebatesText(const Tournament& t, int judge, const std::vector<std::string>& debates) {
  std::string text = JudgeWords(t, judge) + " has been taken off ";
  for (std::size_t k = 0; k < debates.size(); ++k)
    text += (k == 0 ? "" : k + 1 == debates.size() ? " and " : ", ") + debates[k];
  return text + (debates.size() == 1 ? ", which now needs another judge." : ", which now need another judge.");
}

std::string EnteredSeatText(const Tournament& t, int judge, const std::string& debate, const std::string& hint) {
  return Hinted("The ballot of " + JudgeWords(t, judge) + " in " + debate +
                    " has been entered: taking him off would leave its result without a judge.  The judge of an "
                    "entered ballot stays on his debate.",
                hint);
}

// Looks the judge up from the seat, so it has to be called while he still sits there.
std::string EnteredSeatText(const Tournament& t, int r, int a, int seat, const std::string& hint) {
  return EnteredSeatText(t, SeatJudge(t, r, a, seat), DebateNames(t, r, a), hint);
}

std::vector<int> LeaveClashingSeats(Tournament& t, int r, int judge, const std::vector<int>& onto) {
  // The list is completed before any seat is cleared. Flights decide what clashes, so they must be
  // set before this call.
  const std::vector<int> left = ClashingSeats(t, r, judge, onto);
  for (int a : left) {
    TakeJudgeOffDebate(t, r, a, judge);
    SaveTeamResults(t, a);
    // The opponent is saved too, because its slot may have been cleared along with the first
    // team's.
    if (const int o = t.Opponent(a, r); IsEntity(o)) SaveTeamResults(t, o);
  }
  return left;
}

// The number stands in the last three characters of the key: an ending of 017 gives 17. Anything
// outside 1 to kMaxEntity becomes 0, meaning nobody.
int KeyJudge(const std::string& key) {
  int n = ValInt(RightText(key, 3));
  return n >= 1 && n <= kMaxEntity ? n : 0;
}
int KeyTeam(const std::string& key) { return KeyJudge(key); }

// Fills one byte for each pair of team and judge, 1 meaning refused. Only listed teams are worked
// out; the others stay at 0, so the table says nothing about them.
JudgeFit::JudgeFit(const JudgeRun& run, HeardRule rule) : run_(run), unfit_(static_cast<std::size_t>(kEnt) * kEnt, 0) {
  Tournament& t = run.t;
  const int maxJudge = std::min<int>(t.MaxJudge, kMaxEntity);
  const int slots = std::clamp<int>(t.PrelimJudges, 0, kMaxSlot);
  // The division's teams, and an opponent from another division as well.
  std::vector<bool> listed(kEnt, false);
  for (int team = 1; team <= kMaxEntity; ++team) {
    if (t.TeamDivision[team] != run.d) continue;
    listed[static_cast<std::size_t>(team)] = true;
    const int o = t.Opponent(team, run.r);
    if (o >= 1 && o <= kMaxEntity) listed[static_cast<std::size_t>(o)] = true;
  }
  for (int team = 1; team <= kMaxEntity; ++team) {
    if (!listed[static_cast<std::size_t>(team)]) continue;
    // Entries lie at team + judge * kEnt, so from this start a step of kEnt moves on to the next
    // judge of the same team.
    unsigned char* row = unfit_.data() + team;
    const int school = t.TeamSchool[team];
    for (int j = 1; j <= maxJudge; ++j) {
      if (t.TeamJudgePref(team, j) > 5 || t.TeamJudgeBlock(team, j) > 0 || SameSchool(school, t.JudgeSchool[j]))
        row[j * kEnt] = 1;
    }
    if (rule == HeardRule::OtherRounds) {
      for (int r = 1; r <= LastOwnRound(t); ++r) {
        // The round being placed is left out, or a judge already seated in it would be refused for
        // his own debate. Later rounds count as well as earlier ones.
        if (r == run.r) continue;
        for (int s = 1; s <= slots; ++s) {
          const int j = t.BallotJudge(team, r, s);
          if (j >= 1 && j <= kMaxEntity) row[j * kEnt] = 1;
        }
      }
    } else if (run.hearing) {
      // District format: a judge the team rates 1 or 2 may hear it a fourth
      // time, one it rates 3 or 4 a second time, any other only once.
      for (int j = 1; j <= maxJudge; ++j) {
        const int count = (*run.hearing)[static_cast<std::size_t>(team + j * kEnt)];
        const int p = t.TeamJudgePref(team, j);
        const int allowed = p == 1 || p == 2 ? 3 : p == 3 || p == 4 ? 1 : 0;
        // With a rating of 3, one hearing still fits (1 is not above 1) and two do not; a judge
        // without a rating is refused after a single hearing.
        if (count > allowed) row[j * kEnt] = 1;
      }
    }
  }
}

int JudgeFit::pref(int team, int judge) const {
  if (team < 0 || team > kMaxEntity || judge < 0 || judge > kMaxEntity) return 0;
  return run_.t.TeamJudgePref(team, judge);
}

// Refuses a judge who shares a region with exactly one side. For teams of regions 2 and 5, a judge
// of region 2 is refused and one of region 3 allowed; if both teams are of region 2, he is
// allowed. The judge's number is not checked here.
bool JudgeFit::geographyAllows(int a, int b, int judge) const {
  if (run_.opt.ignoreGeography) return true;
  const Tournament& t = run_.t;
  const int ra = a >= 0 && a <= kMaxEntity ? t.WorkTable(a, 8) : 0;
  const int rb = b >= 0 && b <= kMaxEntity ? t.WorkTable(b, 8) : 0;
  const int rj = t.JudgeRegion[judge];
  return ra == rb || rj <= 0 || (rj != ra && rj != rb);
}

bool JudgeFit::isFree(int judge) const {
  const Tournament& t = run_.t;
  // Row 7 is the mark that place sets, so a judge seated during this run is no longer free.
  return judge >= 1 && judge <= kMaxEntity && t.WorkTable(judge, 7) == 0 && t.PrelimAvailability(judge, run_.r) == 1 &&
         t.JudgeStop[judge] == 0;
}

bool JudgeFit::fitsTeams(int a, int b, int judge) const {
  const Tournament& t = run_.t;
  for (int team : {a, b}) {
    if (team < 0 || team > kMaxEntity) return false;
    // Ratings and blocks are read again, so changes made since the table was built still count;
    // schools and earlier hearings come from the table alone. Team 0, an absent opponent, is
    // accepted as an index.
    if (unfit(team, judge) || t.TeamJudgePref(team, judge) > 5 || t.TeamJudgeBlock(team, judge) > 0) return false;
  }
  return true;
}

bool JudgeFit::fits(int a, int b, int judge, bool geography) const {
  // isFree comes first because it also checks the judge's range, on which the later table reads
  // depend.
  return isFree(judge) && fitsTeams(a, b, judge) && (!geography || geographyAllows(a, b, judge));
}

// Does no checking of its own, so fits or an equal test comes first. An absent opponent is
// skipped, but team a must be valid.
void JudgeFit::place(int a, int b, int slot, int judge) const {
  Tournament& t = run_.t;
  t.BallotJudge(a, run_.r, slot) = static_cast<Int>(judge);
  if (b >= 1 && b <= kMaxEntity) t.BallotJudge(b, run_.r, slot) = static_cast<Int>(judge);
  t.WorkTable(judge, 7) = 1;
}

}  // namespace kalv::placement
