#pragma once
// What judge and room placement shares: the round plan of a division,
// the operator's placement options, and the one test of whether a judge may
// hear a debate, which every automatic placement system applies.

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "data/DebatesHeld.h"
#include "data/Tournament.h"
#include "entry/EntryCommon.h"

namespace kalv::placement {

// The division's matching-system letter of round r and whether it is
// flighted, its leading preset rounds: RoundPlanLetter, IsFlighted and
// PresetRoundCount (entry/EntryCommon.h).
// The division's last preliminary round: the round before its first "N";
// 9 when none of letters 1-9 is "N" (8 while the quads hold round 9).
int LastRoundOfDivision(const Tournament& t, int d);
// The division's judge assignment system character (TOURN.DAT line 15).
char JudgeSystemOf(const Tournament& t, int d);
// The rules a judge keeps on a debate of division d, by its judge system:
// the lowest preference value that strikes the judge (9 on the nine-point
// scale of system "3", 6 on the six-category scale of every other system),
// and whether the geography rule applies (every system but the nine-point).
int StrikeValue(const Tournament& t, int d);
bool GeographyApplies(const Tournament& t, int d);
// The school of a team or judge as a conflict: 0 ("no school") never conflicts.
inline bool SameSchool(int a, int b) { return a > 0 && a == b; }

// What the operator chose on the automatic judge screen.
struct JudgeOptions {
  bool erase = false;                  // "ERASE any existing assignments" (but those of entered ballots)
  bool ignoreGeography = false;        // "Ignore Geography in Assigning Judges"
  bool tripleFlight = false;           // the triple-flight variant of random placement
  int critical = 0;                    // the critical point in losses, 0-3
  std::array<std::string, 8> order{};  // the bracket-order boxes, zero to seven losses
};

struct RoomGivenUp;

// One placement run: a division, a round, the options, and in the district
// format the hearing counts of the rounds before (null elsewhere).
struct JudgeRun {
  Tournament& t;
  int d;
  int r;
  JudgeOptions opt;
  const std::vector<Int>* hearing = nullptr;  // [team + judge*401]
  // The kept rooms the run's draws of flights give up, noted here (when not null).
  std::vector<RoomGivenUp>* roomsGivenUp = nullptr;
};

// Whether a judge may hear a team, and whether it may hear a debate, as the
// automatic systems decide it. The unfit table is built once per run.
class JudgeFit {
 public:
  enum class HeardRule { OtherRounds, HearingCounts };
  explicit JudgeFit(const JudgeRun& run, HeardRule rule = HeardRule::OtherRounds);

  bool unfit(int team, int judge) const {
    return team >= 0 && team <= kMaxEntity && judge >= 0 && judge <= kMaxEntity &&
           unfit_[static_cast<std::size_t>(team + judge * kEnt)] != 0;
  }
  // The geography rule: teams of different regions get no judge of either region.
  bool geographyAllows(int a, int b, int judge) const;
  // Not yet placed in this run, available in the round and not stopped.
  bool isFree(int judge) const;
  // Fit for both teams: not unfit, not struck (6 and above), not blocked.
  bool fitsTeams(int a, int b, int judge) const;
  // isFree, fitsTeams and (unless switched off) the geography rule.
  bool fits(int a, int b, int judge, bool geography = true) const;
  int pref(int team, int judge) const;
  // Writes the judge into the slot for both teams and marks it placed.
  void place(int a, int b, int slot, int judge) const;

 private:
  const JudgeRun& run_;
  std::vector<unsigned char> unfit_;
};

// Flights. A debate of round r is named by its first-listed team and keeps
// its flight there (DebateFlight: 1 A, 2 B). In a flighted division a judge
// and a room each hold one debate a flight: two debates that share either
// lie in flights A and B.
// Whether debates u and v share a judge, in any of their slots 1-3 (a seat
// beyond the number of judges a debate has is a seat all the same).
bool ShareJudge(const Tournament& t, int r, int u, int v);
// Whether debates u and v (first-listed teams) of round r share a room: two
// debates held (each with an opponent) with one room number above 0.
bool ShareRoom(const Tournament& t, int r, int u, int v);
// The flight mate of debate u: the first other first-listed team of the
// round, in number order and in any division, that shares a judge with it
// and is not in `skip` (indexed by team; may be null); 0 when none.
int FlightMate(const Tournament& t, int r, int u, const std::vector<bool>* skip = nullptr);
// The debate of round r by its first-listed team, whichever team names it.
int FirstListed(const Tournament& t, int r, int team);
// Sets the flight of the debate of `team` in round r on both of its teams
// (the opponent where it names the team back): the two sides of a debate
// never hold two flights. Returns the opponent set too, 0 when none.
int SetDebateFlight(Tournament& t, int r, int team, int flight);
// Whether two debates of round r may hold one judge or room: both of
// flighted divisions, one in flight A and the other in flight B.
bool FlightsApart(const Tournament& t, int r, int u, int v);
// Whether each judge [0-400] is already judging in round r: written on any
// ballot slot of any team, in any division. A judge marked here is never
// placed on another debate of the round.
std::vector<unsigned char> JudgesSittingInRound(const Tournament& t, int r);
// For each judge [0-400], the teams that list the debates of round r on
// whose slots 1-3 it sits (ListsDebate, data/DebatesHeld.h: the
// first-listed team, or the team left where that one is gone; a debate
// once per slot).
std::vector<std::vector<int>> DebatesOfJudges(const Tournament& t, int r);
// The team through which a count of a judge's rounds reads a debate of
// round r once: the one that lists it (ListsDebate: the first-listed team,
// or the team left of a debate that took place against a contestant deleted
// since; none for a debate not held against him), or in the quads' round 9
// its upper position.
bool CountsDebate(const Tournament& t, int team, int r);
// Whether a judge who sits on the debates `held` may sit on debate `to` once
// it has left debate `from` (0 for none): every other debate it sits on lies
// apart in flight from `to`.
bool FreeInFlight(const Tournament& t, int r, const std::vector<int>& held, int to, int from);

// The flights that put debate u of round r into `flight` (1 A, 2 B) and keep
// every judge and every room apart in flight: each debate that shares a
// judge or a room with one already given a flight takes the other flight,
// along the whole chain of judges and rooms the debates share. A debate for
// which `fixed` holds keeps the flight it has, which must be the one the
// chain gives it. Each debate with its flight, u first; empty when no such
// flights exist (a judge or room of three debates, a debate of an
// unflighted division, a fixed debate in the way), and then `inTheWay`
// (when given) names the debate the chain could not give a flight.
std::vector<std::pair<int, int>> ChainFlights(const Tournament& t, int r, int u, int flight,
                                              const std::function<bool(int)>& fixed, int* inTheWay = nullptr);

// The flights a placement run draws for the chain of debate u: those of
// ChainFlights, `flight` for u or else the other. Where neither keeps the
// rooms apart too but flights keep every judge apart, the judges' flights
// are drawn and each debate kept in a room whose other debate the chain
// puts in its flight gives its room up: the debate reached there, or else
// the one it was reached from, whichever `fixed` does not hold. Empty
// flights when not even the judges can be kept apart: the chain is left as
// it is.
struct FlightDraw {
  std::vector<std::pair<int, int>> flights;  // (first-listed team, flight)
  std::vector<int> roomsGivenUp;             // first-listed teams
};
FlightDraw DrawChainFlights(const Tournament& t, int r, int u, int flight, const std::function<bool(int)>& fixed);
// A room a placement gave up: the debate (first-listed team) of round r and
// the room it held.
struct RoomGivenUp {
  int round = 0;
  int team = 0;
  int room = 0;
};
// Writes the draw: its flights on both teams of each debate, and room 0 on
// both teams of each debate that gives its room up, noted in `given` (when
// not null).
void ApplyFlightDraw(Tournament& t, int r, const FlightDraw& draw, std::vector<RoomGivenUp>* given);

// Rooms: one debate a flight. A room holds one debate at a time. Debates
// share a room only where each holds a flight of its own: in flighted
// divisions, DebateFlight 1 A, 2 B or 3 C (the triple flight); a debate
// without a flight, or of an unflighted division, holds its room alone.
// Every route that puts a debate in a room (the room rules, the manual room
// change, the displays, the quads, the elimination rooms) and the round
// check decide it here. A debate's flight in a room is 1-3, or 0 for one
// that holds its room alone.
// Whether a debate of flight `flight` may join a room whose debates hold
// the flights `held`: the room is empty, or every flight differs and none
// is 0.
bool FlightFreeInRoom(const std::vector<int>& held, int flight);
// The flight of the debate of team u (either team names it) in a room of
// round r: its flight 1-3 in a flighted division, else 0.
int RoomFlightOf(const Tournament& t, int r, int u);
// The debates of round r in `room` (first-listed teams, in number order, any
// division), the debate of team `except` (either team; 0 for none) left out.
std::vector<int> DebatesInRoom(const Tournament& t, int r, int room, int except = 0);
// The debate of round r that keeps `room` from the debate of team u (either
// team; 0 for a debate not yet in the tables) when u holds `flight` in it
// (RoomFlightOf when -1): the first debate in the room whose flight is u's
// or that holds the room alone, or the first debate in it when u would hold
// it alone. 0 when the room is free for u in its flight.
int RoomHolder(const Tournament& t, int r, int room, int u, int flight = -1);
// "Adams vs. Baker in flight A" (or "... without a flight"), the debate of
// team a in round r as a refusal of a room names it.
std::string RoomHolderText(const Tournament& t, int r, int a);

// The debates of round r (first-listed teams) that `judge` sits on, in any
// slot, and that clash with a debate of `onto` (named by either team) he is
// put on: not apart in flight from it (FlightsApart), so every debate of
// the round clashes with a debate of an unflighted division. The debates of
// `onto` themselves are not listed.
std::vector<int> ClashingSeats(const Tournament& t, int r, int judge, const std::vector<int>& onto);
// A judge put on the debates `onto` leaves the debates that clash with
// them: his slots there are emptied for both teams, and both teams saved.
// Returns the debates he left, in team order.
std::vector<int> LeaveClashingSeats(Tournament& t, int r, int judge, const std::vector<int>& onto);
// Whether `judge` sits on the debate of team a in round r: in any slot 1-3
// of either team (a seat beyond the number of judges a debate has is a seat
// all the same), slot `except` left out (0 for none).
bool SitsOnDebate(const Tournament& t, int r, int a, int judge, int except = 0);
// Empties every slot of the debate of team a in round r that holds the
// judge, for both teams; whether one did.
bool TakeJudgeOffDebate(Tournament& t, int r, int a, int judge);

// Entered ballots: a debate whose ballot is entered, or that holds a result
// code (DebateEntered, data/DebatesHeld.h: the test the pairings make of a
// debate that took place too). The judges of such a debate are facts that
// the judge statistics, cards and reports, the heard-before checks of later
// rounds and the elimination panels read: a judge placed by hand on another
// debate is never taken off it (the placing is refused instead), and a
// change made on another debate never writes its panel. No automatic pass
// changes such a debate either (the judge systems, the passes and
// optimisers of the displays and the board, the room rules and the flight
// letters): it keeps its judges, its empty seats and its flight, and its
// judges count as seated in the round, so none of them is placed on another
// debate held at the same time.
// Of the debates ClashingSeats lists, the first whose ballot is entered
// (its first-listed team); 0 when none is.
int EnteredClash(const Tournament& t, int r, int judge, const std::vector<int>& onto);
// Seat s (1-3) of the debate of team a in round r holds an entered ballot:
// the slot of either team is entered (SlotEntered). Its judge is not taken
// off by hand, for his ballot would stay without a judge; another judge
// named for the seat takes the ballot with the seat.
bool SeatEntered(const Tournament& t, int r, int a, int s);
// The first seat of that debate, among `seats` (all of 1-3 when empty),
// whose judge (of either team) cannot be taken off: a judge sits there and
// the seat's ballot is entered; 0 when none.
int EnteredSeatOfJudge(const Tournament& t, int r, int a, const std::vector<int>& seats = {});

// The texts of the hand routes that place a judge. `debate` names the
// debate ("Adams vs. Baker"); `hint` follows the text, as each screen asks
// the operator to go on.
// "Adams vs. Baker": the teams of the debate of team a in round r, first-listed first.
std::string DebateNames(const Tournament& t, int r, int a);
// A judge already in another seat of the debate.
std::string SeatedTwiceText(const Tournament& t, int judge, const std::string& debate, const std::string& hint);
// A judge whose placing would take him off a debate whose ballot is entered.
std::string EnteredDebateText(const Tournament& t, int judge, const std::string& debate, const std::string& hint);
// A judge the placing took off the debates named (one line each).
std::string LeftDebatesText(const Tournament& t, int judge, const std::vector<std::string>& debates);
// A judge whose removal would leave his entered ballot of the debate without a judge.
std::string EnteredSeatText(const Tournament& t, int judge, const std::string& debate, const std::string& hint);
// EnteredSeatText for that seat of the debate of team a in round r.
std::string EnteredSeatText(const Tournament& t, int r, int a, int seat, const std::string& hint);

// What a judge change on the shown debate hands over besides the tables (its
// judges, the slot, the judge and the debate he left, and the display's
// count of each judge's debates of the round with a team of his debate:
// WorkTable rows 4 and 7) as it was, put back at the end of the scope unless
// the change was saved: a change the disk refuses leaves them naming what
// the tables hold, and the same change made again is made whole.
class ShownDebateKept {
 public:
  explicit ShownDebateKept(Tournament& t)
      : t_(t),
        judges_{t.SelectedJudge1, t.SelectedJudge2, t.SelectedJudge3},
        slot_(t.ModeCode),
        judge_(t.CurrentJudge),
        pending_(t.PendingDebateTeam) {
    for (std::size_t j = 0; j < kUse; ++j) {
      use_[0][j] = t.WorkTable(static_cast<int>(j), 4);
      use_[1][j] = t.WorkTable(static_cast<int>(j), 7);
    }
  }
  ~ShownDebateKept() {
    if (saved_) return;
    t_.SelectedJudge1 = judges_[0];
    t_.SelectedJudge2 = judges_[1];
    t_.SelectedJudge3 = judges_[2];
    t_.ModeCode = slot_;
    t_.CurrentJudge = judge_;
    t_.PendingDebateTeam = pending_;
    for (std::size_t j = 0; j < kUse; ++j) {
      t_.WorkTable(static_cast<int>(j), 4) = use_[0][j];
      t_.WorkTable(static_cast<int>(j), 7) = use_[1][j];
    }
  }
  ShownDebateKept(const ShownDebateKept&) = delete;
  ShownDebateKept& operator=(const ShownDebateKept&) = delete;
  void saved() { saved_ = true; }

 private:
  static constexpr std::size_t kUse = kMaxEntity + 1;
  Tournament& t_;
  std::array<std::int16_t, 3> judges_;
  Int slot_, judge_;
  std::int16_t pending_;
  std::array<std::array<std::int16_t, kUse>, 2> use_{};
  bool saved_ = false;
};

// The judge number at the end of a key, or 0 when it is outside 1-400.
int KeyJudge(const std::string& key);
// The team of a debate key: 0 when outside 1-400.
int KeyTeam(const std::string& key);

}  // namespace kalv::placement
