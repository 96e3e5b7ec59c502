#pragma once
// The judge change of the ballot-entry screens: one panel slot of the debate
// on the ballot screen gets a judge found by number or by part of a name, the
// present judge's spelling may be corrected, and in single-judge rounds of
// one-person divisions the other flight's debate may change with it.

#include <string>
#include <vector>

#include "data/Tournament.h"

namespace kalv::ballotjudge {

// The judge a search text finds: a leading number 1-400, else the next judge
// from RangeStart up to 400 whose name holds the text (RangeStart moves past
// him; back to 1 after judge 400 or when nothing is found). Only a judge with
// a name is found; 0 when none is.
int SearchJudge(Tournament& t, const std::string& text);

// The first-listed team of the other flight's debate: the first Aff of the
// round, other than SelectedAff, whose slot-1 judge is SelectedJudge1; 0 when
// there is none.
int OtherFlightDebate(const Tournament& t);

// Whether the flight option shows: division 1 is a one-person division and
// the round has one judge per debate.
bool FlightOptionShown(const Tournament& t);

// A judge is never seated twice in one debate: the team (SelectedAff, or
// `otherFlight`) of a debate the change puts `judge` on in which he already
// sits in a slot other than `slot`, any of slots 1-3 whatever the number of
// judges of the round; 0 when there is none.
int DebateSeatingTwice(const Tournament& t, int slot, int judge, int otherFlight);
// The refusal of such a judge, naming him and the debate of `team`.
std::string SeatedTwiceText(const Tournament& t, int judge, int team);

// The judge of an entered ballot stays (DebateEntered): the
// first-listed team of a debate whose ballot is entered that putting `judge`
// into `slot` would change besides the shown one: the other flight's debate
// (`otherFlight`), whose slot the change writes too, or a debate of the
// round that he would leave (placement::EnteredClash); 0 when there is none.
int EnteredDebateInTheWay(const Tournament& t, int slot, int judge, int otherFlight);
// The refusal of such a change, naming the debate of `team`.
std::string EnteredInTheWayText(const Tournament& t, int judge, int team, int otherFlight);

// Puts `judge` (1-400 with a name) into slot `slot` of the shown debate and,
// when `otherFlight` is a team, of that debate too; saves the teams changed.
// A judge other than the slot's present one leaves the debates of the round
// that clash with those (placement::ClashingSeats), which `left` receives
// (first-listed teams) when it is given.
// Returns false, changing nothing, for a judge or slot that is no such, for
// a judge who already sits in another slot of one of those debates
// (DebateSeatingTwice), and for a change an entered ballot keeps from being
// made (EnteredDebateInTheWay).
bool ApplyJudge(Tournament& t, int slot, int judge, int otherFlight, std::vector<int>* left = nullptr);

// Corrects the name of judge `judge` in JUDGE.DAT (characters 1-16) and in
// memory; nothing for an empty or unchanged text or a slot without a judge.
// Returns whether it wrote.
bool SaveJudgeSpelling(Tournament& t, int judge, const std::string& typed);
// "Complete": the spelling, then the judge found (none for 0) into the slot,
// one save; `left` as ApplyJudge. A judge ApplyJudge refuses (in another
// slot of a debate he would be put on, or kept by an entered ballot) is
// refused here: nothing is written, the spelling neither, and it returns
// false.
bool CompleteJudgeChange(Tournament& t, int presentJudge, const std::string& spelling, int slot, int judge,
                         int otherFlight, std::vector<int>* left = nullptr);

// What the screen says of the debates a change took the judge off.
std::string LeftText(const Tournament& t, int judge, const std::vector<int>& left);

}  // namespace kalv::ballotjudge
