#pragma once
// The entries of the elimination results screen (a vote, an erased vote,
// an advance button, "Reverse Sides", a judge or room number once it is
// decided), each saved as it is made, as a ballot is: the entry changes the tables of one debate
// and that debate's record is written with it, all or nothing. Placing the
// winners in the next level stays with the tally of the level, which the
// screen saves when it is left.

#include <functional>
#include <string>
#include <vector>

#include "data/PendingChanges.h"
#include "data/Tournament.h"

namespace kalv::elims {

// Runs `entry` on debate `debate` (1-32) of a level and division and writes
// the debate's record, one save of the screen's `pending` changes: the
// debate's tables as written are stored, the rest of the screen's changes
// (the tally) still wait for its save. A failed save throws FileError and
// leaves the tables as they were before the entry. A debate beyond the
// level's (a click on a blank row) is kept in memory only, as it always was:
// no record holds it.
void SaveElimEntry(Tournament& t, PendingChanges& pending, int level, int division, int debate,
                   const std::function<void()>& entry);
// The same for an entry that changes several debates of the level (a judge
// who leaves one debate for another): every one of their records is written
// in the one save.
void SaveElimEntry(Tournament& t, PendingChanges& pending, int level, int division, const std::vector<int>& debates,
                   const std::function<void()>& entry);

// The room box of the results screen, beside the judge boxes of seats 1-11.
constexpr int kElimRoomBox = kMaxElimSeat + 1;

// A number typed into a box of the results screen one key at a time: the
// judge of seat 1-11 or the debate's room (kElimRoomBox). Nothing of it is
// stored until it is decided, so that a part of a number typed on (the 41
// of 418) never reaches the tables or the files. It is decided when it is
// typed whole (three characters, or Enter), when the box is left, or when
// another control of the screen is used:
//  - a number outside 0-400 comes to nothing, and says nothing;
//  - a judge of another seat of this debate is refused (he casts one vote);
//  - a judge of another debate held at once leaves it, unless its ballot is
//    entered (ElimDebateEntered): that keeps him, and he is refused;
//  - a room another debate holds in its flight (ElimRoomHolder) is asked
//    about: the question names the debates that hold it;
//  - any other number is stored (a room is not checked further).
// What comes to nothing leaves the place as it was before the typing. A key
// that makes the number one outside 0-400 blanks the box, and the typing
// waits all the same: the box left blank by it (no key typed since) comes to
// nothing too, so that the control that decides it does nothing else.
class ElimNumberTyping {
 public:
  enum class Step {
    Nothing,  // no typing waits for a decision
    Blanked,  // a key made the number one outside 0-400: the box is blanked
    Waiting,  // not stored until decided
    Stored,   // `stored` goes into the place
    Moved,    // `stored` goes into the seat and leaves the debates `left`
    Refused,  // `stored`, what the place held before the typing, stays; `message` says why (none outside 0-400)
    Asked,    // `stored` goes into the place once the operator says Yes to `message`; else `before` stays
  };
  struct Verdict {
    Step step = Step::Nothing;
    int level = 0, division = 0, debate = 0, box = 0;
    int typed = 0;   // the number typed, 0-400; -1 outside
    int stored = 0;  // what the place is to hold
    std::vector<int> left;
    std::string message;
    int before = 0;  // what the place held before the typing (Asked)
  };

  // A key released in box 1-kElimRoomBox of a debate, `text` the box's text,
  // `enter` when the key is Enter. A key in another box, or on another
  // debate, begins a new typing (the screen decides the one before first).
  Verdict key(const Tournament& t, int level, int division, int debate, int box, const std::string& text, bool enter);
  // Decides the typing that waits, `text` the box's text; Nothing when none
  // waits. The typing ends.
  Verdict decide(const Tournament& t, const std::string& text);
  // The box whose typing waits for its decision; 0 when none.
  int box() const { return typing_.box; }

 private:
  struct Typing {
    int level = 0, division = 0, debate = 0, box = 0;
    int before = 0;        // what the place held when the typing began
    bool blanked = false;  // the box blanked by a key, nothing typed since
  };
  Typing typing_;
};

// The operator's answer to an Asked verdict: Yes stores the number, No
// leaves the place what it held (Refused, without a message).
ElimNumberTyping::Verdict AnswerTypedElimNumber(ElimNumberTyping::Verdict v, bool yes);
// What a verdict stores, in memory: the place's number, and the judge taken
// off the debates he left. Nothing for a verdict that stores nothing.
void StoreTypedElimNumber(Tournament& t, const ElimNumberTyping::Verdict& v);
// Whether carrying the verdict out changes the tables.
bool TypedElimNumberChanges(const Tournament& t, const ElimNumberTyping::Verdict& v);

}  // namespace kalv::elims
