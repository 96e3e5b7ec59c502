#pragma once
// The judge change screens' engine: which judges may replace or join the
// judges of one debate of the current round, in which of the four columns
// each is offered and in what order, and the panel edits (put, remove, move a
// judge from another debate, draw the flights of a shared room). Each judge
// system (six-category preference, rating, APDA, NCFL, 1-9) is one rule table
// read by the one candidate builder.

#include <array>
#include <string>
#include <vector>

#include "data/Tournament.h"

namespace kalv::judgechange {

enum class System { Pref, Rating, Apda, Ncfl, Nine };

// How a system's candidate key begins.
enum class KeyKind {
  SortOption,  // the sort field chosen by "Random", "Least Pref", "Most Pref"
  Random,      // a RandomKey
  PrefSum,     // the sum of the two teams' 1-9 values, then a RandomKey
};

struct Rules {
  System system;
  int strikeAbove;            // a team's value above this strikes the judge (5, or 8 on the 1-9 scale)
  bool hasFlightMate;         // the room's other debate is looked for
  bool regionColumn;          // column 3 "Region Constraint" exists
  bool slotOneJudging;        // unflighted division: a slot-1 judge of the division is already judging
  bool diocese;               // the NCFL diocese conflict
  bool allSlots;              // every panel loop covers slots 1-3 whatever PrelimJudges holds
  bool mateOnlyWhenFlighted;  // the flight-mate debate takes the judge only in a flighted division
  bool slotOneReplace;        // ModeCode 1 replaces the slot-1 judge (APDA)
  KeyKind key;
};

const Rules& RulesOf(System s);

// What the operator chose on the screen.
struct Options {
  int filter = 0;             // ScreenOption
  bool availableOnly = true;  // "Available Only" (else "ALL")
  int sort = -1;              // 0 "Random", 1 "Least Pref", 2 "Most Pref", -1 none
  // DistrictMode of the six-category screen: its repeat limits by category
  // (PriorHearings [team + judge*401]); null outside it.
  const std::vector<Int>* prior = nullptr;
};

// Whether a system's category or rating filter admits the judge.
bool FilterPasses(const Tournament& t, System s, int filter, int affValue, int negValue, int judge);

// One listed judge.
struct Candidate {
  int judge = 0;
  int column = 0;          // 1-4
  bool geography = false;  // " (G)"
  std::string key;         // the 50-character sort key
  std::string text;        // the label caption
  bool red = false;        // the other rounds fill the commitment
  bool yellow = false;     // a present judge
  bool redBack = false;    // column 4 of the six-category screen: a school-region conflict
};

struct Columns {
  // Every listed judge of each column in sorted order (index 0 = column 1);
  // the screen shows the first kShown.
  std::array<std::vector<Candidate>, 4> col;
};
inline constexpr int kShown = 20;

// The debate of SelectedAff: its opponent, flight mate, room and panel into
// the module variables.
void SetUpDebate(Tournament& t, const Rules& r);
// The header line: records, teams, room, and the flight-mate debate.
std::string DebateHeader(const Tournament& t, const Rules& r);
// A team's won-lost record through the current round ("3-1"): what each
// round adds (RoundRecord, data/DebateDecision.h), a bye or forfeit code
// first; the APDA screen takes every panel's decision, the others count
// PrelimJudges ballots as their displays do.
std::string WonLost(const Tournament& t, const Rules& r, int team);
// The line of the present judge of panel slot k, or nullopt-like "" for none
// (see PresentLine below); `setUp` selects the set-up form of the
// six-category screen.
std::string PresentLine(const Tournament& t, const Rules& r, int judge, bool setUp);
// The slots the screen shows and clicks reach.
int PanelSlots(const Tournament& t, const Rules& r);

// Fills the columns (SortList2-5 too: column 1 in SortList2 ... column 4 in
// SortList5) for the shown debate.
Columns BuildCandidates(Tournament& t, const Rules& r, const Options& o);

// Panel edits. Each saves every team whose panel or flight it changed.
// Puts CurrentJudge on the shown panel; nothing for a judge who already sits
// on it, in any seat, or on the room's other debate that the put writes
// too, in a seat other than the one it writes (MateSeatingTwice). Where the
// put replaces the judge of slot 1 (one judge a debate, or ModeCode 1 on
// the APDA screen) the new judge takes the seat with its ballot, entered or
// not. The flights of the room are drawn again unless the shown debate's
// ballot is entered.
void PutJudge(Tournament& t, const Rules& r);
// The room's other debate when the put of `judge` writes it and he already
// sits there in a seat other than the one the put writes; 0 otherwise (a
// judge who already sits in that very seat hears both flights of the room).
int MateSeatingTwice(const Tournament& t, const Rules& r, int judge);
// The first-listed team of a debate whose ballot is entered (placement::
// DebateEntered) that a put of `judge` on the shown debate would take him
// off: in one flight with the shown debate or with the room's other debate
// when the put writes it (placement::EnteredClash); 0 when none.
int EnteredSeatInTheWay(const Tournament& t, const Rules& r, int judge);
// Why a put of `judge` by a click, a column-4 move or a typed number is
// refused, for the screen's message: MateSeatingTwice or
// EnteredSeatInTheWay, naming the debate; empty when it is not.
std::string RefusedPutText(const Tournament& t, const Rules& r, int judge);
// Empties panel slot `slot` of the shown debate (and of the flight mate where
// a put would have written it); whether it did. Nothing for a slot whose
// judge has entered his ballot (RefusedRemovalText).
bool RemoveJudge(Tournament& t, const Rules& r, int slot);
// Why the judge of panel slot `slot` of the shown debate is not taken off,
// for the screen's message: his ballot is entered (placement::SeatEntered),
// and it would be left without a judge; empty when he may be. Where a put
// replaces that slot's judge (one judge a debate, or slot 1 of the APDA
// screen) the text says so: the judge chosen instead takes the ballot.
std::string RefusedRemovalText(const Tournament& t, const Rules& r, int slot);
// Whether a put of another judge has a seat to fill: an empty slot, or the
// slot a put replaces. A move onto a full panel is refused with this first.
bool PanelTakesJudge(const Tournament& t, const Rules& r);
// Takes `judge` off the debates he sits on this round that clash with the
// shown debate (and its flight mate when that takes the judge too): in one
// flight with it, or any debate when either is unflighted, in any division
// (placement::ClashingSeats); a debate in the other flight keeps him.
// `typed`: the typed-number move, which empties only those debates;
// otherwise the column-4 move, which also takes him off the other debate of
// each room he leaves, unless that debate's ballot is entered. The Aff of
// the first debate he left becomes PendingDebateTeam. Nothing when a
// clashing debate's ballot is entered (EnteredSeatInTheWay).
void TakeJudgeOff(Tournament& t, const Rules& r, int judge, bool typed);
// A candidate clicked or typed: off the debates of the round that clash
// with the shown one (the column-4 move as TakeJudgeOff tells, the others
// as the typed move: a judge listed in columns 1-3 sits on none), then onto
// the shown one; one save. Nothing for a judge the put refuses
// (RefusedPutText).
void ChooseJudge(Tournament& t, const Rules& r, int judge, bool fromAnotherDebate, bool typed);
// Gives the shown debate and its flight mate flights A and B, as drawn or,
// when that would put a judge or the room of a debate of theirs into one
// flight with another debate, the other way round. When neither way keeps
// the rest of the round as it is, the chain of judges and rooms turns with
// them (ChainFlights; a debate whose ballot is entered keeps its flight);
// when no turns keep it apart, flights already apart stay (as a room of the
// triple flight holds them, FlightFreeInRoom). Returns the other debates
// (first-listed teams) whose flights it turned, to be saved.
std::vector<int> ChooseDebateFlights(Tournament& t);
// WorkTable row 4 [judge] := the debates he sits on this round; row 7 := SelectedAff.
void RecountJudgeUse(Tournament& t, const Rules& r, int judge);
// The check of a typed judge number (1-400 with a name).
bool TypedJudgeFits(const Tournament& t, const Rules& r, int judge, const std::vector<Int>* prior);
// Whether the flight-mate debate takes part in the edits: a room's other
// debate whose ballot is entered keeps its panel and its flight.
bool MateJoins(const Tournament& t, const Rules& r);

// PriorHearings of the six-category screen in DistrictMode.
std::vector<Int> PriorHearings(const Tournament& t);
// WorkTable row 7 [judge] := a team of his debate this round, as the screens
// refresh it at activation.
void MarkJudgeTeams(Tournament& t);

// The display a change screen goes back to for a display's CallerCode; empty
// for a code that is no display's.
std::string DisplayOfCaller(int callerCode);

}  // namespace kalv::judgechange
