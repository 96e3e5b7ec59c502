#pragma once
// The elimination bracket of a division: its levels (1 final up to 6 triple
// octafinals), seeds and the debate and side of each seed, where a winner
// goes at the next level, how a debate is decided, and writing a level's
// debates to the elimination files. Plain functions over the tables of
// Tournament; the division and level are always parameters.

#include <string>
#include <vector>

#include "data/ElimLevels.h"
#include "data/Tournament.h"

namespace kalv::elims {

// Panel seats the elimination files keep for a level: 3 at level 6, 5 at
// level 5, 11 below; 0 for no level.
int ElimStoredSeats(int level);

// A place of a level: debate 1-32 and side 1-2; debate 0 is no place.
struct ElimSlot {
  int debate = 0;
  int side = 0;
  bool operator==(const ElimSlot&) const = default;
};
// Seed k <= D is side 1 of debate k, seed k > D side 2 of debate N + 1 - k.
ElimSlot SlotOfSeed(int level, int seed);
// The team in a seed (0 for an empty place or no seed).
int TeamOfSeed(const Tournament& t, int level, int division, int seed);
// Where the winner of `debate` goes at level - 1: debate i <= D/2 to side 1
// of debate i, else side 2 of debate D + 1 - i. No place from the final.
ElimSlot NextLevelSlot(int level, int debate);

// The bracket editor's box (0-63) of a seed, -1 when the seed is no place of
// the level; and the seed shown in a box, 0 when the box holds none.
int SeedBox(int level, int seed);
int SeedOfBox(int level, int box);

// Two teams of one school (school numbers equal and above 400); an empty
// place never forms one.
bool SameSchoolPair(const Tournament& t, int teamA, int teamB);

// The votes of one debate over seats 1 to `seats`.
struct ElimVotes {
  int forSide1 = 0;
  int forSide2 = 0;
  int winnerSide = 0;    // 1, 2, or 0 on a tie (no votes included)
  bool complete = true;  // every seat with a judge has a vote
  bool anyVote() const { return forSide1 + forSide2 > 0; }
};
ElimVotes CountElimVotes(const Tournament& t, int level, int division, int debate, int seats = kMaxElimSeat);
// The two counts joined by "-", the larger first ("3-2", "1-1").
std::string ElimScoreText(const ElimVotes& v);
// The score text, then " for " and the winner's trimmed name; on a tie the
// score text alone.
std::string ElimDecisionText(const Tournament& t, int level, int division, int debate);

// The team a tally of the debate places in the next level, in the order of
// the rules (later ones overwrite): a bye (IsElimBye: no opponent can come),
// a pair of one school with code 0, codes 2 and 3, then a decision by votes.
// `placed` is false when no rule applies (a tie or no votes on a normal
// debate, a side-1 team still waiting for its opponent, a debate without
// teams) or the votes went to a place now empty (its team withdrawn), and
// the next level is then left as it is.
struct ElimAdvanceResult {
  bool placed = false;
  int team = 0;
};
ElimAdvanceResult AdvancingTeam(const Tournament& t, int level, int division, int debate);

// A debate settled without debating, which needs no panel: no vote is cast
// and it is a bye, has a code of 2 or above, or is a pair of one school that
// the operator has not made a normal debate (code 0).
bool ElimSettledWithoutDebate(const Tournament& t, int level, int division, int debate);

// Puts a team into a place (side 1 or 2) of a debate of a level. A debate's
// advance code holds for the pair of teams it was given to: when the place
// takes another team, the code is worked out again for the new pair, 2 for a
// bye (as listing the level marks it) and otherwise 0, a normal debate never
// marked, which the one-school rule and the votes then decide. The team the
// place holds written again changes nothing.
void PutElimTeam(Tournament& t, int level, int division, int debate, int side, int team);

// Tallies every debate of a level and writes each placed team into its slot
// of the next level (memory only). A debate without a decision changes
// nothing there: a team set by hand, or placed by a decision since undone,
// keeps its place until another decision overwrites it. A place given
// another team has its debate's code worked out again (PutElimTeam).
void AdvanceElimLevel(Tournament& t, int level, int division);

// ---- Entering the results of a level (memory only) ----
// The side whose team the results screen shows on the left: 2 when the
// debate's ElimSideFlag is 2 (the side-2 team affirmative), else 1.
int ElimLeftSide(const Tournament& t, int level, int division, int debate);
// Listing a level: every bye (a side-1 team with no opponent to come) gets
// code 2, its side-1 team advancing without debating.
void MarkElimByes(Tournament& t, int level, int division);
// Showing a debate settles its advance code and returns the state the screen
// shows: 0 or 1 a normal debate, 2 the side-1 team advances without
// debating, 3 the side-2 team does, 4 to 6 close-outs of the final, the
// semifinals and the quarterfinals. A debate of code 0 between two teams of
// one school, with no vote cast, gets code 2 (shown as a close-out in the
// final, and in a semifinal when the other semifinal is of that school too);
// a bye gets code 2. Showing never erases a vote or the sides. A debate
// outside the level changes nothing and shows state 0.
int SettleElimDebate(Tournament& t, int level, int division, int debate);
// A vote for the team shown on the left (button 0) or on the right (1) in
// seat 1-11: stored by team (1 side-1, 2 side-2) whichever side is on the
// left. Returns the vote stored; 0 when the seat or debate is none.
int CastElimVote(Tournament& t, int level, int division, int debate, int seat, int button);
// The first seat 1-11 of the debate that holds `judge` (1-400), leaving out
// seat `except`; 0 when none does. A judge sits in one seat of a debate and
// casts one vote: a judge typed into a seat while he holds another is not
// stored.
int ElimSeatOfJudge(const Tournament& t, int level, int division, int debate, int judge, int except = 0);
// A judge on another debate of the level. An elimination debate's ballot is
// entered once a vote of any seat is cast; its judges then stay where they
// are (see DebateEntered, data/DebatesHeld.h, for the prelim rounds).
bool ElimDebateEntered(const Tournament& t, int level, int division, int debate);
// The debates of the level other than `debate` with `judge` (1-400) in a
// seat that are held at the same time: all of them, but one in flight A
// while `debate` is in flight B or the other way round (ElimFlight).
std::vector<int> ElimDebatesAtOnce(const Tournament& t, int level, int division, int debate, int judge);
// "Adams vs. Baker": the teams of a debate, side 1 first.
std::string ElimDebateNames(const Tournament& t, int level, int division, int debate);
// An advance button: 0 under the team shown on the left, 1 the middle
// ("Normal Debate", code 1), 2 under the team on the right. Stores and
// returns the code (2 for the side-1 team, 3 for the side-2 team); a team
// advancing without debating clears the debate's votes and ElimSideFlag.
int ChooseElimAdvance(Tournament& t, int level, int division, int debate, int button);
// "Reverse Sides": ElimSideFlag becomes 1 when it is 2, else 2.
void ReverseElimSides(Tournament& t, int level, int division, int debate);

// Writes debates 1 to D of a level of a division through SaveElimDebate.
void SaveElimLevel(Tournament& t, int level, int division);
// Writes all 63 debates of a division, final first.
void SaveElimDivision(Tournament& t, int division);

}  // namespace kalv::elims
