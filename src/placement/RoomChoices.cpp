/*
 * Lists, checks and carries out the move of one debate to another room of its round.
 * ListRoomChoices packs each room into a text key that sorts by last-round use and then name, and
 * RoomChoiceText unpacks that key for display. OfferRoom judges whether the room can take the
 * debate in its flight; the list, the typed entry and the move itself all consult it. Only
 * MoveDebateToRoom changes the tournament, and it also updates the caller's MovedDebate.
 */
#include "placement/RoomChoices.h"

#include <algorithm>

#include "data/Codec.h"
#include "data/EntityRanges.h"
#include "data/SaveOperation.h"
#include "data/Savers.h"
#include "placement/PlacementCommon.h"

namespace kalv::placement {

int RoomCapacity(const Tournament& t, int division) { return IsFlighted(t, division) ? 2 : 1; }

int RoomLoad(const Tournament& t, int room, int round) {
  int n = 0;
  // Both teams of a debate carry its room, so counting side 1 alone counts each debate once.
  for (int team = 1; team <= kMaxEntity; ++team)
    if (t.DebateSide(team, round) == 1 && t.DebateRoom(team, round) == room) ++n;
  return n;
}

namespace {
int LastRoom(const Tournament& t, int team, int round) {
  // -1 matches no room number, so round 1 or a missing team never earns a last-round marker.
  return round > 1 && team >= 1 && team <= kMaxEntity ? t.DebateRoom(team, round - 1) : -1;
}
}  // namespace

std::string RoomChoiceKey(const Tournament& t, const MovedDebate& m, int room) {
  std::string marker = "ZZZZ";
  if (m.round > 1 && LastRoom(t, m.aff, m.round) == room) marker = "AAAA";
  // This test comes second and overwrites the first: a room both teams had last round gets BBBB,
  // whereas RoomMessage reports Aff in that case.
  if (m.round > 1 && LastRoom(t, m.neg, m.round) == room) marker = "BBBB";
  // The cut comes before the number is added, so a long name can't push out the last three
  // characters, which RoomChoiceText reads back.
  return Left(marker + t.RoomName[room], 47) + R3(room);
}

RoomColumns ListRoomChoices(const Tournament& t, const MovedDebate& m, bool onlyAvailable) {
  RoomColumns c;
  const int capacity = RoomCapacity(t, m.division);
  const int maxRoom = std::min<int>(t.MaxRoom, kMaxEntity);
  for (int r = 1; r <= maxRoom; ++r) {
    if (Trim(t.RoomName[r]).empty()) continue;
    if (onlyAvailable && (t.RoomPrelimAvailability(r, m.round) == 0 || t.RoomDivisions(r, m.division) == 0)) continue;
    // The debate's present room skips the load and flight tests, since the debate itself would
    // count against it. Rooms that OfferRoom rates Unflown are left out here, though TypedRoom
    // accepts them.
    if (r != m.room && (RoomLoad(t, r, m.round) >= capacity || OfferRoom(t, m, r).kind != RoomOffer::Kind::Free))
      continue;
    if (t.RoomStop[r] == 1) continue;
    const int access = t.RoomAccess[r];
    (access == 1 ? c.best : access == 3 ? c.poor : c.medium).push_back(RoomChoiceKey(t, m, r));
  }
  // Keys compare as text: AAAA and BBBB rooms lead the ZZZZ ones, and "Room 10" comes before "Room
  // 9".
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

RoomOffer OfferRoom(const Tournament& t, const MovedDebate& m, int room) {
  RoomOffer offer;
  // Free is also the answer for a room number that is no entity, so range checks belong to the
  // caller.
  if (!IsEntity(m.aff) || room == m.room || !IsEntity(room)) return offer;
  const int r = m.round;
  const int holder = RoomHolder(t, r, room, m.aff);
  if (holder == 0) return offer;
  // Refusal is the default from here on; only the last branch softens it to a question.
  offer.kind = RoomOffer::Kind::Taken;
  if (!IsFlighted(t, m.division)) return offer;
  const std::string moved = DebateNames(t, r, m.aff), name = Trim(t.RoomName[room]);
  // Flight 0 means none: 1 against 1 is refused, but 0 against 0 is not a clash and leads to the
  // question.
  const int mine = RoomFlightOf(t, r, m.aff), theirs = RoomFlightOf(t, r, holder);
  const std::string unchanged = "  The room has not been changed.";
  if (!IsFlighted(t, t.TeamDivision[holder])) {
    offer.text = name + " holds " + RoomHolderText(t, r, holder) +
                 ", of a division that is not flighted: it holds the room alone." + unchanged;
  } else if (mine != 0 && mine == theirs) {
    offer.text = name + " holds " + RoomHolderText(t, r, holder) + ", the flight of " + moved +
                 ": a room holds one debate a flight." + unchanged;
  } else {
    offer.kind = RoomOffer::Kind::Unflown;
    offer.text = name + " holds " + RoomHolderText(t, r, holder) + ", and " + RoomHolderText(t, r, m.aff) +
                 ": the two debates would meet in the room at one time until each holds a flight of its own.  Move " +
                 moved + " to " + name + " all the same?";
  }
  return offer;
}

bool MoveDebateToRoom(Tournament& t, MovedDebate& m, int room, bool asked) {
  const RoomOffer::Kind kind = OfferRoom(t, m, room).kind;
  // The operator's consent lifts only Unflown, never Taken.
  if (kind == RoomOffer::Kind::Taken || (kind == RoomOffer::Kind::Unflown && !asked)) return false;
  // Both teams of the debate, or neither, and the room in the tables only then.
  SaveOperation save(t);
  for (int team : {m.aff, m.neg}) {
    if (team < 1 || team > kMaxEntity) continue;
    t.DebateRoom(team, m.round) = static_cast<Int>(room);
    SaveTeamResults(t, team);
  }
  save.commit();
  m.room = room;
  return true;
}

int TypedRoom(const Tournament& t, const MovedDebate& m, const std::string& text, RoomOffer* offer) {
  if (offer) *offer = {};
  const double v = Val(text);
  // Written as a negation so that NaN is rejected too. A value such as 0.4 passes, hence the
  // second range check after conversion.
  if (!(v > 0 && v < 401)) return 0;
  const int room = CInt(v);
  if (room < 1 || room > kMaxEntity || Trim(t.RoomName[room]).empty() || t.RoomStop[room] == 1) return 0;
  // Unlike RoomLoad, this leaves out the moved debate, so retyping its own room in an unflighted
  // division gives 0 others against a capacity of 1 and is accepted.
  int others = 0;
  for (int team = 1; team <= kMaxEntity; ++team)
    if (team != m.aff && team != m.neg && t.DebateSide(team, m.round) == 1 && t.DebateRoom(team, m.round) == room)
      ++others;
  if (others >= RoomCapacity(t, m.division)) return 0;
  const RoomOffer o = OfferRoom(t, m, room);
  if (offer) *offer = o;
  // A Taken room gives 0 while the offer still carries any reason. An Unflown room is returned,
  // and the caller must ask before moving with asked set.
  return o.kind == RoomOffer::Kind::Taken ? 0 : room;
}

}  // namespace kalv::placement
