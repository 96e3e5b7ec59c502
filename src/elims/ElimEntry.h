#pragma once
// The entries of the elimination results screen (a vote, an erased vote,
// an advance button, "Reverse Sides", a judge or room number), each saved
// as it is made, as a ballot is: the entry changes the tables of one debate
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

// A judge number typed into a seat's box, one key at a time. Each key
// stores the number the box holds when that judge sits nowhere else in the
// level at once; a number that names a judge of another seat of the debate
// or of another debate held at the same time waits for its decision. The
// number is decided when it is typed whole (three characters, or Enter),
// when the box is left, or when another control of the screen is used:
//  - a judge of another seat of this debate is refused (he casts one vote);
//  - a judge of another debate held at once leaves it, unless its ballot is
//    entered (ElimDebateEntered): that keeps him, and he is refused;
//  - any other number is stored.
// A refused number leaves the seat with the judge it held before the typing
// began: a part of the number stored on the way does not stay. A number
// outside 0-400 blanks the box and ends the typing; the seat keeps the judge
// it holds.
class ElimJudgeTyping {
 public:
  enum class Step {
    Nothing,  // no typing waits for a decision
    Blanked,  // outside 0-400: the box is blanked, nothing stored
    Waiting,  // not stored until decided
    Stored,   // `stored` goes into the seat
    Moved,    // `stored` goes into the seat and leaves the debates `left`
    Refused,  // `stored`, the judge from before the typing, goes back; `message` says why
  };
  struct Verdict {
    Step step = Step::Nothing;
    int level = 0, division = 0, debate = 0, seat = 0;
    int typed = 0;   // the number typed, 0-400
    int stored = 0;  // what the seat is to hold
    std::vector<int> left;
    std::string message;
  };

  // A key released in the box of seat 1-11 of a debate: `text` the box's
  // text, `whole` when the number is typed whole. A key in another seat's
  // box, or on another debate, begins a new typing (the screen decides the
  // one before first).
  Verdict key(const Tournament& t, int level, int division, int debate, int seat, const std::string& text, bool whole);
  // Decides the typing that waits, `text` the box's text; Nothing when none
  // waits. The typing ends.
  Verdict decide(const Tournament& t, const std::string& text);
  // The seat whose typing waits for its decision; 0 when none.
  int seat() const { return typing_.seat; }

 private:
  struct Typing {
    int level = 0, division = 0, debate = 0, seat = 0;
    int before = 0;  // the seat's judge when the typing began
  };
  Typing typing_;
};

// What a verdict stores, in memory: the seat's judge, and the judge taken
// off the debates he left. Nothing for a verdict that stores nothing.
void SeatTypedElimJudge(Tournament& t, const ElimJudgeTyping::Verdict& v);
// Whether carrying the verdict out changes the tables.
bool TypedElimJudgeChanges(const Tournament& t, const ElimJudgeTyping::Verdict& v);

}  // namespace kalv::elims
