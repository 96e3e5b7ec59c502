#include "placement/RoomChoices.h"

#include <algorithm>

#include "data/Codec.h"
#include "data/SaveOperation.h"
#include "data/Savers.h"
#include "placement/PlacementCommon.h"

namespace kalv::placement {

int RoomCapacity(const Tournament& t, int division) { return IsFlighted(t, division) ? 2 : 1; }

int RoomLoad(const Tournament& t, int room, int round) {
  int n = 0;
  for (int team = 1; team <= kMaxEntity; ++team)
    if (t.DebateSide(team, round) == 1 && t.DebateRoom(team, round) == room) ++n;
  return n;
}

namespace {
int LastRoom(const Tournament& t, int team, int round) {
  return round > 1 && team >= 1 && team <= kMaxEntity ? t.DebateRoom(team, round - 1) : -1;
}
}  // namespace

std::string RoomChoiceKey(const Tournament& t, const MovedDebate& m, int room) {
  std::string marker = "ZZZZ";
  if (m.round > 1 && LastRoom(t, m.aff, m.round) == room) marker = "AAAA";
  if (m.round > 1 && LastRoom(t, m.neg, m.round) == room) marker = "BBBB";
  return Left(marker + t.RoomName[room], 47) + R3(room);
}

RoomColumns ListRoomChoices(const Tournament& t, const MovedDebate& m, bool onlyAvailable) {
  RoomColumns c;
  const int capacity = RoomCapacity(t, m.division);
  const int maxRoom = std::min<int>(t.MaxRoom, kMaxEntity);
  for (int r = 1; r <= maxRoom; ++r) {
    if (Trim(t.RoomName[r]).empty()) continue;
    if (onlyAvailable && (t.RoomPrelimAvailability(r, m.round) == 0 || t.RoomDivisions(r, m.division) == 0)) continue;
    if (r != m.room && RoomLoad(t, r, m.round) >= capacity) continue;
    if (t.RoomStop[r] == 1) continue;
    const int access = t.RoomAccess[r];
    (access == 1 ? c.best : access == 3 ? c.poor : c.medium).push_back(RoomChoiceKey(t, m, r));
  }
  for (auto* list : {&c.best, &c.medium, &c.poor}) std::stable_sort(list->begin(), list->end());
  return c;
}

std::string RoomChoiceText(const Tournament& t, const std::string& key, RoomNote* note) {
  const int room = ValInt(RightText(key, 3));
  const std::string marker = key.substr(0, 4);
  *note = marker == "AAAA" ? RoomNote::AffLastRound : marker == "BBBB" ? RoomNote::NegLastRound : RoomNote::None;
  std::string text = room >= 1 && room <= kMaxEntity ? Trim(t.RoomName[room]) + " " : std::string();
  if (*note == RoomNote::AffLastRound) text += "Aff last rd";
  if (*note == RoomNote::NegLastRound) text += "Neg last rd";
  return text;
}

std::string RoomLine(const Tournament& t, int room) {
  if (room < 0 || room > kMaxEntity) room = 0;
  const int access = t.RoomAccess[room];
  return Trim(t.RoomName[room]) + (access == 1   ? " (Best Access)"
                                   : access == 3 ? " (Poor Access)"
                                                 : " (Normal Access)");
}

RoomNote RoomMessage(const Tournament& t, const MovedDebate& m) {
  if (m.round <= 1) return RoomNote::None;
  if (LastRoom(t, m.aff, m.round) == m.room) return RoomNote::AffLastRound;
  if (LastRoom(t, m.neg, m.round) == m.room) return RoomNote::NegLastRound;
  return RoomNote::None;
}

void MoveDebateToRoom(Tournament& t, MovedDebate& m, int room) {
  // Both teams of the debate, or neither, and the room in the tables only then.
  SaveOperation save(t);
  for (int team : {m.aff, m.neg}) {
    if (team < 1 || team > kMaxEntity) continue;
    t.DebateRoom(team, m.round) = static_cast<Int>(room);
    SaveTeamResults(t, team);
  }
  save.commit();
  m.room = room;
}

int TypedRoom(const Tournament& t, const MovedDebate& m, const std::string& text) {
  const double v = Val(text);
  if (!(v > 0 && v < 401)) return 0;
  const int room = CInt(v);
  if (room < 1 || room > kMaxEntity || Trim(t.RoomName[room]).empty() || t.RoomStop[room] == 1) return 0;
  int others = 0;
  for (int team = 1; team <= kMaxEntity; ++team)
    if (team != m.aff && team != m.neg && t.DebateSide(team, m.round) == 1 && t.DebateRoom(team, m.round) == room)
      ++others;
  return others >= RoomCapacity(t, m.division) ? 0 : room;
}

}  // namespace kalv::placement
