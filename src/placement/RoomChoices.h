#pragma once
// The rooms offered for moving one debate by hand, in three columns by
// access class, with the rooms the teams had in the round before first.

#include <string>
#include <vector>

#include "data/Tournament.h"

namespace kalv::placement {

// The debate being moved: its first-side team, the opponent and its room.
struct MovedDebate {
  int aff = 0, neg = 0, room = 0;
  int division = 1, round = 1;
};

// Rooms a room holds in the round: 2 in a flighted division, else 1.
int RoomCapacity(const Tournament& t, int division);
// The debates (first-side teams) in the room in the round.
int RoomLoad(const Tournament& t, int room, int round);

struct RoomColumns {
  std::vector<std::string> best, medium, poor;  // sorted keys, room number last
};
// The list key: "AAAA" (the Aff team's room of the round before), "BBBB"
// (the Neg team's), else "ZZZZ", the room name, the room number.
std::string RoomChoiceKey(const Tournament& t, const MovedDebate& m, int room);
RoomColumns ListRoomChoices(const Tournament& t, const MovedDebate& m, bool onlyAvailable);
// What a column shows for a key: the room name and its note.
enum class RoomNote { None, AffLastRound, NegLastRound };
std::string RoomChoiceText(const Tournament& t, const std::string& key, RoomNote* note);

// The room line and the last-round note of the screen.
std::string RoomLine(const Tournament& t, int room);
RoomNote RoomMessage(const Tournament& t, const MovedDebate& m);

// Whether the debate may take `room` in its flight, one debate a flight
// (RoomHolder), beside the screen's own checks: the room is free for it (its
// own room always is); its flight is taken (refused: another debate of the
// room is in the moved debate's flight, or holds the room alone in an
// unflighted division); or the two would share it before each holds a flight
// of its own (both of flighted divisions, one without a flight: the operator
// is asked). The text names the debate that holds the room; a refusal in an
// unflighted division has none (the room is full, as it always was).
struct RoomOffer {
  enum class Kind { Free, Taken, Unflown };
  Kind kind = Kind::Free;
  std::string text;
};
RoomOffer OfferRoom(const Tournament& t, const MovedDebate& m, int room);

// Moves the debate to the room and saves both teams. A room whose flight is
// taken is refused, and so is one the debate would share without flights
// unless the operator was asked (`asked`): nothing changes; false.
bool MoveDebateToRoom(Tournament& t, MovedDebate& m, int room, bool asked = false);
// A typed room number: the room when it may take the debate (free, or to be
// asked), else 0. `offer` (may be null) receives OfferRoom of the room.
int TypedRoom(const Tournament& t, const MovedDebate& m, const std::string& text, RoomOffer* offer = nullptr);

}  // namespace kalv::placement
