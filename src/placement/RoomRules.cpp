#include "placement/RoomRules.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "data/Codec.h"
#include "data/EntityRanges.h"
#include "data/QuadsModel.h"
#include "data/SaveOperation.h"
#include "data/Sorts.h"
#include "placement/JudgeRound.h"
#include "placement/PlacementCommon.h"
#include "standings/Standings.h"

namespace kalv::placement {

namespace {

// The flights both teams of some debates of round r hold, to put back.
class FlightsKept {
 public:
  FlightsKept(const Tournament& t, int r, const std::vector<int>& debates) : r_(r) {
    for (int v : debates)
      for (int team : {v, IsEntity(v) ? static_cast<int>(t.Opponent(v, r)) : 0})
        if (IsEntity(team)) kept_.push_back({team, t.DebateFlight(team, r)});
  }
  void putBack(Tournament& t) const {
    for (const auto& [team, f] : kept_) t.DebateFlight(team, r_) = f;
  }

 private:
  int r_;
  std::vector<std::pair<int, Int>> kept_;
};

char AccessDigit(int access) { return access >= 1 && access <= 3 ? static_cast<char>('0' + access) : '4'; }

// One run of a room rule on division d in round r.
class RoomRun {
 public:
  RoomRun(Tournament& t, int d, int r) : t(t), d(d), r(r) {}

  bool listedFree(int room) const {
    return room >= 1 && room <= kMaxEntity && t.WorkTable(room, 1) == 1 && t.WorkTable(room, 2) == 0;
  }
  int take(int room) {
    t.WorkTable(room, 2) = 1;
    return room;
  }
  int firstFree(const SortList& list) {
    for (int k = 1; k <= list.count; ++k) {
      const int room = ValInt(RightText(list[k], 3));
      if (listedFree(room)) return take(room);
    }
    return 0;
  }
  int opp(int team) const {
    const int o = t.Opponent(team, r);
    return o >= 1 && o <= kMaxEntity ? o : 0;
  }
  bool waiting(int team) const { return t.TeamDivision[team] == d && t.DebateRoom(team, r) == 0; }
  void give(int team, int room) {
    t.DebateRoom(team, r) = static_cast<Int>(room);
    if (int o = opp(team)) t.DebateRoom(o, r) = static_cast<Int>(room);
  }
  int lastRoom(int team) const { return team >= 1 && r >= 2 ? t.DebateRoom(team, r - 1) : 0; }
  int judge(int team) const { return t.BallotJudge(team, r, 1); }
  // A team with room priority keeps its own room: it never joins another
  // debate's room, nor does a debate whose opponent has the priority.
  bool prioritised(int team) const {
    const int o = opp(team);
    return t.RoomPriority[team] == 1 || (o && t.RoomPriority[o] == 1);
  }

  // The priority pass: the team's room of the round before, else the best access.
  template <typename Fill>
  void priorityPass(Fill fill) {
    for (int team = 1; team <= kMaxEntity; ++team) {
      if (t.RoomPriority[team] != 1 || !waiting(team)) continue;
      int room = listedFree(lastRoom(team)) ? take(lastRoom(team)) : 0;
      if (!room) room = firstFree(t.SortList3);
      if (!room) continue;
      give(team, room);
      fill(team, room, true);
    }
  }
  template <typename Fill>
  void minimizeMoves(Fill fill) {
    priorityPass(fill);
    if (r >= 2) {
      for (int team = 1; team <= kMaxEntity; ++team) {
        if (t.DebateSide(team, r) != 2 || !waiting(team)) continue;
        int room = 0;
        if (listedFree(lastRoom(team))) room = take(lastRoom(team));
        else if (listedFree(lastRoom(opp(team)))) room = take(lastRoom(opp(team)));
        if (!room) continue;
        give(team, room);
        fill(team, room, false);
      }
    }
    for (int team = 1; team <= kMaxEntity; ++team) {
      if (t.DebateSide(team, r) != 2 || !waiting(team)) continue;
      if (int room = firstFree(t.SortList2)) {
        give(team, room);
        fill(team, room, false);
      }
    }
  }
  template <typename Fill>
  void bracketOrder(Fill fill) {
    priorityPass(fill);
    const int ranked = std::clamp<int>(t.TeamOrder(0, 0), 0, kMaxEntity);
    for (int k = 1; k <= ranked; ++k) {
      const int team = t.TeamOrder(k, 0);
      if (team < 1 || team > kMaxEntity || !waiting(team)) continue;
      if (int room = firstFree(t.SortList2)) {
        give(team, room);
        fill(team, room, false);
      }
    }
  }

  // The candidates for the other flight of a room: first-listed teams of the
  // division without a room, in number order.
  std::vector<int> flightCandidates(int anchor) const {
    std::vector<int> v;
    for (int c = 1; c <= kMaxEntity; ++c)
      if (c != anchor && t.TeamDivision[c] == d && t.DebateSide(c, r) == 1 && t.DebateRoom(c, r) == 0 &&
          !Trim(t.TeamName[c]).empty() && !prioritised(c))
        v.push_back(c);
    return v;
  }
  // Fills the room's other flight: every debate of the anchor's judge (or
  // only the first one), else the first debate without a judge. A debate
  // joins only where the room is free for it in its flight (join).
  void fillOtherFlight(int anchor, int room, bool everyDebateOfJudge) {
    const int j = judge(anchor);
    t.CurrentJudge = static_cast<Int>(j);
    bool joined = false;
    if (j > 0) {
      for (int c : flightCandidates(anchor)) {
        if (judge(c) != j || !join(anchor, c, room, true)) continue;
        joined = true;
        if (!everyDebateOfJudge) break;
      }
    }
    if (joined) return;
    for (int c : flightCandidates(anchor))
      if (judge(c) == 0 && join(anchor, c, room, false)) return;
  }
  // Debate c joins the anchor's room when the room is free for it in its
  // flight (RoomHolder: one debate a flight). The judge's debates take the
  // flights left free where they carry none (FlightsToJoinRoom); a debate
  // without a judge takes the flight apartInFlight gives it, which is put
  // back when it cannot join.
  bool join(int anchor, int c, int room, bool judgeMate) {
    const int x = FirstListed(t, r, c);
    bool joins = false;
    if (judgeMate) {
      joins = FlightsToJoinRoom(t, r, room, x);
    } else {
      const FlightsKept kept(t, r, {FirstListed(t, r, anchor), x});
      apartInFlight(anchor, x);
      joins = RoomHolder(t, r, room, x) == 0;
      if (!joins) kept.putBack(t);
    }
    if (joins) give(x, room);
    return joins;
  }
  // The room's two debates share no judge, so no judge placement gave them
  // their flights: they take one flight each. A debate that shares a judge
  // with another keeps the flight that pairing gave it, and so does a debate
  // whose ballot is entered; the other debate takes the other flight.
  void apartInFlight(int anchor, int c) {
    const int a = t.DebateSide(anchor, r) == 1 ? anchor : opp(anchor);
    if (!a || !c) return;
    const bool aHeld = FlightMate(t, r, a) != 0 || DebateEntered(t, r, a);
    const bool cHeld = FlightMate(t, r, c) != 0 || DebateEntered(t, r, c);
    int fa = t.DebateFlight(a, r), fc = t.DebateFlight(c, r);
    const bool aSet = fa == 1 || fa == 2, cSet = fc == 1 || fc == 2;
    if (!aHeld && !cHeld) {
      if (!aSet) fa = cSet ? 3 - fc : 1;
      fc = 3 - fa;
    } else if (aHeld && !cHeld) {
      if (aSet) fc = 3 - fa;
    } else if (!aHeld && cHeld) {
      if (cSet) fa = 3 - fc;
    }
    SetDebateFlight(t, r, a, fa);
    SetDebateFlight(t, r, c, fc);
  }

  Tournament& t;
  int d, r;
};

}  // namespace

bool FlightsToJoinRoom(Tournament& t, int r, int room, int c) {
  if (!IsEntity(c) || !IsRound(r)) return false;
  const int x = FirstListed(t, r, c);
  std::vector<int> debates = DebatesInRoom(t, r, room, x);
  debates.push_back(x);
  const FlightsKept kept(t, r, debates);
  // The lowest flight, A to C, that no other debate of the room holds, nor a
  // debate that shares a judge with debate v.
  auto freeFlight = [&](int v) {
    std::vector<int> held;
    for (int w : debates)
      if (w != v) held.push_back(RoomFlightOf(t, r, w));
    for (int w = 1; w <= kMaxEntity; ++w)
      if (w != v && t.DebateSide(w, r) == 1 && ShareJudge(t, r, v, w)) held.push_back(t.DebateFlight(w, r));
    for (int f = 1; f <= 3; ++f)
      if (std::find(held.begin(), held.end(), f) == held.end()) return f;
    return 0;
  };
  for (int v : debates)
    if (RoomFlightOf(t, r, v) == 0 && IsFlighted(t, t.TeamDivision[v]) && !DebateEntered(t, r, v))
      if (const int f = freeFlight(v)) SetDebateFlight(t, r, v, f);
  if (RoomHolder(t, r, room, x) == 0) return true;
  kept.putBack(t);
  return false;
}

std::string BuildingOrderKey(const Tournament& t, int room) {
  const int access = t.RoomAccess[room];
  std::string head =
      std::string(access == 3 ? "Z" : "A") + D1(t.RoomBuilding[room]) + AccessDigit(access) + Trim(t.RoomName[room]);
  return Left(head, 17) + R3(room);
}

std::string AccessOrderKey(const Tournament& t, int room) {
  std::string head =
      std::string(1, AccessDigit(t.RoomAccess[room])) + D1(t.RoomBuilding[room]) + Trim(t.RoomName[room]);
  return Left(head, 17) + R3(room);
}

void BuildRoomLists(Tournament& t, int d, int r) {
  t.SortList2.clear();
  t.SortList3.clear();
  t.WorkTable.fill(0);
  std::vector<bool> used(kEnt, false);
  const int maxTeam = std::min<int>(t.MaxTeam, kMaxEntity);
  for (int team = 1; team <= maxTeam; ++team) {
    const int room = t.DebateRoom(team, r);
    if (room >= 1 && room <= kMaxEntity) used[static_cast<std::size_t>(room)] = true;
  }
  const int maxRoom = std::min<int>(t.MaxRoom, kMaxEntity);
  for (int n = 1; n <= maxRoom; ++n) {
    if (Trim(t.RoomName[n]).empty() || t.RoomDivisions(n, d) != 1 || t.RoomStop[n] != 0 ||
        t.RoomPrelimAvailability(n, r) != 1 || used[static_cast<std::size_t>(n)])
      continue;
    t.WorkTable(n, 1) = 1;
    t.SortList2.add(BuildingOrderKey(t, n));
    t.SortList3.add(AccessOrderKey(t, n));
  }
  SortBuffer2(t);
  SortBuffer3(t);
}

void AssignRoomsMinimizeMoves(Tournament& t, int d, int r) {
  RoomRun run(t, d, r);
  run.minimizeMoves([](int, int, bool) {});
}

void AssignRoomsMinimizeMovesFlighted(Tournament& t, int d, int r) {
  RoomRun run(t, d, r);
  run.minimizeMoves([&](int anchor, int room, bool) { run.fillOtherFlight(anchor, room, true); });
}

void AssignRoomsBracketOrder(Tournament& t, int d, int r) {
  RoomRun run(t, d, r);
  run.bracketOrder([](int, int, bool) {});
}

void AssignRoomsBracketOrderFlighted(Tournament& t, int d, int r) {
  RoomRun run(t, d, r);
  run.bracketOrder([&](int anchor, int room, bool) { run.fillOtherFlight(anchor, room, false); });
}

void doFlightMJPAlternate(Tournament& t, int d, int r) {
  BuildRoomLists(t, d, r);
  RoomRun run(t, d, r);
  // The judge's other debate joins the room, unless it already holds a room
  // or has room priority of its own: those are never moved.
  auto joinJudgeMate = [&](int team, int room, bool firstListedOnly) {
    const int j = run.judge(team), o = run.opp(team);
    for (int x = 1; x <= kMaxEntity; ++x) {
      if (x == team || x == o || t.TeamDivision[x] != d || run.judge(x) != j) continue;
      if (firstListedOnly && t.DebateSide(x, r) != 1) continue;
      if (t.DebateRoom(x, r) != 0 || run.prioritised(x)) continue;
      // In a flighted division the judge's other debate joins where the
      // room is free for it in its flight (one debate a flight).
      if (!IsFlighted(t, d)) {
        run.give(x, room);
        return;
      }
      if (run.join(team, x, room, true)) return;
    }
  };
  for (int team = 1; team <= kMaxEntity; ++team) {
    if (t.RoomPriority[team] != 1 || !run.waiting(team) || run.judge(team) <= 0) continue;
    int room = run.listedFree(run.lastRoom(team)) ? run.take(run.lastRoom(team)) : 0;
    if (!room) room = run.firstFree(t.SortList3);
    if (!room) continue;
    run.give(team, room);
    joinJudgeMate(team, room, false);
  }
  for (int team = 1; team <= kMaxEntity; ++team) {
    if (t.DebateSide(team, r) != 1 || !run.waiting(team) || run.judge(team) <= 0) continue;
    const int room = run.firstFree(t.SortList2);
    if (!room) continue;
    run.give(team, room);
    joinJudgeMate(team, room, true);
  }
}

void EraseDivisionRooms(Tournament& t, int d, int r) {
  for (int team = 1; team <= kMaxEntity; ++team)
    if (t.TeamDivision[team] == d) t.DebateRoom(team, r) = 0;
}

void AssignRooms(Tournament& t, int d, int r, RoomRule rule, bool allPresets) {
  const bool flighted = IsFlighted(t, d);
  if (!flighted) {
    if (rule == RoomRule::MinimizeMoves) AssignRoomsMinimizeMoves(t, d, r);
    else AssignRoomsBracketOrder(t, d, r);
  } else if (rule == RoomRule::BracketOrder) {
    AssignRoomsBracketOrderFlighted(t, d, r);
  } else if (!allPresets && JudgeSystemOf(t, d) == '2') {
    doFlightMJPAlternate(t, d, r);
  } else {
    AssignRoomsMinimizeMovesFlighted(t, d, r);
  }
}

bool RunRoomAssignment(Tournament& t, RoomRule rule, bool erase, int placementMode) {
  const int d = t.CurrentDivision;
  const bool allPresets = placementMode == kPlacementAllPresets;
  // Round 9 while the quads hold it holds their seed positions: the quads screens give its rooms.
  if (!allPresets && RoundHeldByQuads(t, std::clamp<int>(t.CurrentRound, 1, kMaxRound))) return false;
  // Every round placed is one save, with the rooms in the tables.
  SaveOperation save(t);
  if (rule == RoomRule::BracketOrder) {
    // The bracket order ranks the teams on the rounds before the one placed.
    // (Before round 1 no round counts: the standings see round 0.)
    const int first = allPresets ? 1 : std::clamp<int>(t.CurrentRound, 1, kMaxRound);
    const Int round = t.CurrentRound;
    if (first == 1) t.CurrentRound = 0;
    t.ThroughRound = static_cast<Int>(first - 1);
    ComputeStandings(t);
    t.CurrentRound = round;
  }
  auto one = [&](int r) {
    t.CurrentRound = t.ThroughRound = static_cast<Int>(r);
    if (erase) EraseDivisionRooms(t, d, r);
    BuildRoomLists(t, d, r);
    AssignRooms(t, d, r, rule, allPresets);
    SaveDivisionRound(t, d);
  };
  if (allPresets) {
    for (int r = 1; r <= PresetRoundCount(t, d); ++r) one(r);
  } else {
    one(std::clamp<int>(t.CurrentRound, 1, kMaxRound));
  }
  save.commit();
  return true;
}

}  // namespace kalv::placement
