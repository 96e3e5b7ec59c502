/*
 * Fills in rooms for the debates of one division and round that have none. BuildRoomLists collects
 * the usable rooms into a RoomPool and two sorted lists; RoomGiver then hands them out, writing
 * the room to both teams and marking it taken. AssignNinePointRooms picks one of two strategies by
 * a division setting: keeping last round's room, or putting a judge's debates together. Both serve
 * teams with a room priority first, and the division's teams are saved once at the end.
 */
#include "placement/PrefRooms.h"

#include <algorithm>

#include "data/Codec.h"
#include "data/RecordFile.h"
#include "data/Savers.h"
#include "data/Sorts.h"
#include "placement/NinePointDisplay.h"
#include "placement/PlacementCommon.h"
#include "placement/RoomRules.h"
#include "data/EntityRanges.h"
#include "data/SaveOperation.h"

namespace kalv::displays {

namespace {

// Gives rooms to debates of round r.
struct RoomGiver {
  Tournament& t;
  int r;
  RoomPool pool;

  // A room that is not free, including 0 for none found, is silently ignored, so callers need no
  // check of their own.
  void give(int team, int room) {
    if (!IsEntity(team) || !pool.isFree(room)) return;
    t.DebateRoom(team, r) = static_cast<Int>(room);
    if (const int opp = t.Opponent(team, r); IsEntity(opp)) t.DebateRoom(opp, r) = static_cast<Int>(room);
    pool.taken[static_cast<std::size_t>(room)] = 1;
  }
  int firstFree(const SortList& list) const {
    for (int i = 1; i <= list.count && i <= list.capacity(); ++i)
      if (const int room = list.itemNumber(i); pool.isFree(room)) return room;
    return 0;
  }
  int lastRoom(int team) const { return r >= 2 && IsEntity(team) ? t.DebateRoom(team, r - 1) : 0; }
  // Last round's room of the team when free, else the first free of the list.
  int lastOrFirst(int team, const SortList& list) const {
    const int last = lastRoom(team);
    return pool.isFree(last) ? last : firstFree(list);
  }
};

// The fixed width puts the room number that follows at the same place in each key; longer names
// are cut.
std::string Padded17(const std::string& s) { return Left(s + Spaces(20), 17); }

}  // namespace

RoomPool BuildRoomLists(Tournament& t, int d, int r) {
  RoomPool pool;
  t.SortList2.clear();
  t.SortList3.clear();
  // With a bad round or division the pool stays empty, so no room counts as free and nothing is
  // handed out.
  if (r < 1 || r > kMaxRound || d < 1 || d > kMaxDivision) return pool;
  std::vector<unsigned char> used(kEnt, 0);
  for (int team = 1; team <= LastTeam(t); ++team)
    if (const int room = t.DebateRoom(team, r); IsEntity(room)) used[static_cast<std::size_t>(room)] = 1;
  for (int room = 1; room <= std::clamp<int>(t.MaxRoom, 0, kMaxEntity); ++room) {
    if (Trim(t.RoomName[room]).empty() || t.RoomDivisions(room, d) != 1 || t.RoomStop[room] != 0 ||
        t.RoomPrelimAvailability(room, r) != 1 || used[static_cast<std::size_t>(room)])
      continue;
    const int access = t.RoomAccess[room];
    const std::string accessDigit = access >= 1 && access <= 3 ? CStr(access) : "4";
    // Room 101 in building 2 with access 3 gives Z23101 in SortList2 and 32101 in SortList3; with
    // access 1 it gives A21101 and 12101. The Z sends it to the end of the building list, while
    // access values outside 1 to 3 count as 4 and end the access list.
    const std::string letter = access == 3 ? "Z" : "A";
    const std::string building = Str(t.RoomBuilding[room]).substr(Str(t.RoomBuilding[room]).size() - 1);
    const std::string name = Trim(t.RoomName[room]);
    pool.usable[static_cast<std::size_t>(room)] = 1;
    t.SortList2.add(Padded17(letter + building + accessDigit + name) + R3(room));
    t.SortList3.add(Padded17(accessDigit + building + name) + R3(room));
  }
  SortBuffer2(t);
  SortBuffer3(t);
  return pool;
}

void AssignRoomsKeepLast(Tournament& t, int d, int r) {
  RoomGiver g{t, r, BuildRoomLists(t, d, r)};
  if (r < 1 || r > kMaxRound) return;
  // Asked anew for each team, so a team whose opponent has just received the shared room no longer
  // waits.
  auto waiting = [&](int team) { return TeamScheduledIn(t, team, d) && t.DebateRoom(team, r) == 0; };
  for (int team = 1; team <= LastTeam(t); ++team)
    if (waiting(team) && t.RoomPriority[team] == 1) g.give(team, g.lastOrFirst(team, t.SortList3));
  if (r >= 2)
    for (int team = 1; team <= LastTeam(t); ++team) {
      if (!waiting(team) || t.DebateSide(team, r) != 2) continue;
      // The second side's old room is preferred, then the first side's: if 12 is taken and 15
      // free, the debate gets 15. When neither is free, give does nothing and the last loop looks
      // for a room.
      const int own = g.lastRoom(team), first = g.lastRoom(t.Opponent(team, r));
      g.give(team, g.pool.isFree(own) ? own : first);
    }
  for (int team = 1; team <= LastTeam(t); ++team)
    if (waiting(team) && t.DebateSide(team, r) == 2) g.give(team, g.firstFree(t.SortList2));
}

void AssignRoomsByJudge(Tournament& t, int d, int r) {
  RoomGiver g{t, r, BuildRoomLists(t, d, r)};
  if (r < 1 || r > kMaxRound) return;
  auto firstTeam = [&](int team) { return t.DebateSide(team, r) == 2 ? t.Opponent(team, r) : team; };
  // Gives the room to the debate of `team` and to the judge's other debate.
  auto giveWithJudge = [&](int team, int room) {
    if (!g.pool.isFree(room)) return;
    const int a = firstTeam(team);
    const int judge = IsEntity(a) ? t.BallotJudge(a, r, 1) : 0;
    int other = 0;
    for (int u = 1; u <= LastTeam(t) && !other; ++u)
      if (u != a && t.DebateSide(u, r) == 1 && t.TeamDivision[u] == d && t.BallotJudge(u, r, 1) == judge) other = u;
    g.give(team, room);
    // In a flighted division the other debate joins where the room is free
    // for it in its flight (one debate a flight).
    if (other && (!IsFlighted(t, d) || placement::FlightsToJoinRoom(t, r, room, other))) {
      // The room was just marked taken, and give refuses taken rooms, so the mark is lifted for
      // the second debate; give sets it again.
      g.pool.taken[static_cast<std::size_t>(room)] = 0;
      g.give(other, room);
    }
  };
  auto waiting = [&](int team) {
    const int a = firstTeam(team);
    // Debates without a slot-1 judge are passed over, since the pairing hangs on that judge.
    return TeamScheduledIn(t, team, d) && t.DebateRoom(team, r) == 0 && IsEntity(a) && IsEntity(t.BallotJudge(a, r, 1));
  };
  for (int team = 1; team <= LastTeam(t); ++team)
    if (waiting(team) && t.RoomPriority[team] == 1) giveWithJudge(team, g.lastOrFirst(team, t.SortList3));
  for (int team = 1; team <= LastTeam(t); ++team)
    if (waiting(team) && t.DebateSide(team, r) == 1) giveWithJudge(team, g.firstFree(t.SortList2));
}

void AssignNinePointRooms(Tournament& t, int d, int r) {
  if (d < 1 || d > kMaxDivision) return;
  SaveOperation save(t);
  if (t.DivisionSettings(d, 3) == 1) AssignRoomsByJudge(t, d, r);
  else AssignRoomsKeepLast(t, d, r);
  SaveDivisionTeams(t, d);
  save.commit();
}

}  // namespace kalv::displays
