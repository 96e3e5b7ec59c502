#include "pairing/ManualRooms.h"

#include <algorithm>

#include "data/Codec.h"
#include "data/Sorts.h"
#include "placement/RoomRules.h"
#include "data/EntityRanges.h"

namespace kalv {

namespace {

// Free at the preparation and not taken since.
bool open(const Tournament& t, int room) {
  return IsEntity(room) && t.WorkTable(room, 1) == 1 && t.WorkTable(room, 2) == 0;
}

void take(Tournament& t, int room) { t.WorkTable(room, 2) = 1; }

// The first room of a sorted list that is still open.
int firstOpen(const Tournament& t, const SortList& list) {
  for (int k = 1; k <= list.count; ++k) {
    const int room = list.itemNumber(k);
    if (open(t, room)) return room;
  }
  return 0;
}

// The room a team had in the round before, when there is one.
int lastRoom(const Tournament& t, int team, int r) { return r > 1 ? t.DebateRoom(team, r - 1) : 0; }

}  // namespace

std::string RoomReserveKey(const Tournament& t, int room) {
  const int access = t.RoomAccess[room];
  const char digit = access >= 1 && access <= 3 ? static_cast<char>('0' + access) : '4';
  return Left(D1(t.RoomBuilding[room]) + std::string(1, digit) + Trim(t.RoomName[room]), 17) + R3(room);
}

void PrepareRoomChoice(Tournament& t) {
  t.ThroughRound = t.CurrentRound;
  const int r = t.ThroughRound, d = t.CurrentDivision;
  if (!IsRound(r) || d < 1 || d > kMaxDivision) {
    t.SortList2.clear();
    t.SortList3.clear();
    t.WorkTable.fill(0);
    return;
  }
  // The pick order is the building order of the room rules; the reserve
  // order puts the building first and does not hold back poor access.
  placement::BuildRoomLists(t, d, r);
  t.SortList3.clear();
  for (int room = 1; room <= std::min<int>(t.MaxRoom, kMaxEntity); ++room)
    if (t.WorkTable(room, 1) == 1) t.SortList3.add(RoomReserveKey(t, room));
  SortBuffer3(t);
  for (int team = 1; team <= kMaxEntity; ++team) {
    if (t.TeamDivision[team] != d || t.RoomPriority[team] != 1 || t.DebateRoom(team, r) != 0) continue;
    int room = lastRoom(t, team, r);
    if (!open(t, room)) room = firstOpen(t, t.SortList3);
    if (room == 0) continue;
    t.WorkTable(room, 3) = static_cast<std::int16_t>(team);
    take(t, room);
  }
}

int PickDebateRoom(Tournament& t) {
  const int aff = t.SelectedAff, neg = t.SelectedNeg, r = t.ThroughRound;
  if (!IsEntity(aff) || !IsEntity(neg) || !IsRound(r)) return 0;
  int room = 0;
  if (t.RoomPriority[aff] == 1 || t.RoomPriority[neg] == 1)
    for (int n = 1; n <= std::min<int>(t.MaxRoom, kMaxEntity) && room == 0; ++n)
      if (t.WorkTable(n, 3) == aff || t.WorkTable(n, 3) == neg) room = n;
  if (room == 0 && r > 1) {
    if (open(t, lastRoom(t, neg, r))) room = lastRoom(t, neg, r);
    else if (open(t, lastRoom(t, aff, r))) room = lastRoom(t, aff, r);
    if (room != 0) take(t, room);
  }
  if (room == 0) {
    room = firstOpen(t, t.SortList2);
    if (room != 0) take(t, room);
  }
  if (room != 0) t.CurrentRoom = static_cast<Int>(room);
  return room;
}

}  // namespace kalv
