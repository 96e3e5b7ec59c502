#pragma once
// The board's passes that seat judges who still owe rounds: the seats for
// judges committed to every round and the two staged
// optimisers ("Auto Optimize Power-Match" and "Auto Optimize Preset"), which
// fill empty slots in stages of mutual preference pairs, most constrained
// judges and debates first. Each works on division d and round r; the
// commands save what changed and return false, placing nothing, on a round
// that the division's round plan marks "N".

#include <string>
#include <vector>

#include "data/Tournament.h"

namespace kalv::board {

// A team's preference sum over the judges of its panel in round r (an
// empty slot adds 0).
int PanelPrefSum(const Tournament& t, int team, int r);
// JudgeTeamFit is 1 (a fit without a region clash) for both teams.
bool FitsBothTeams(const Tournament& t, int judge, int a, int n);
// Writes a judge into a slot of the debate of first-listed team a, for both teams.
void SetDebateSlot(Tournament& t, int a, int r, int slot, int judge);

// [team + judge*401]: the judge sits on a slot of the team in one of rounds
// 1..lastRound other than round `except` (0 excepts none).
std::vector<unsigned char> JudgesHeardTeams(const Tournament& t, int except, int lastRound);

// The key of a judge move in SortList4: a two-digit figure (smaller first),
// the grade letter, the slot digit and the first-listed team.
std::string MoveKey(int figure, char grade, int slot, int team);
// The move named by the first key of SortList4 (sorted first when it holds
// more than one); team or slot 0 when the key names none.
struct BoardMove {
  int team = 0;
  int slot = 0;
};
BoardMove FirstMove(Tournament& t);

// "Find Place for Full Commitment Judges": JudgeTeamFit rebuilt for every
// named judge who is not stopped and every team (1 = no strike, no block,
// other school, never on the team's ballots in another round), then the
// judges of division d's pool owed a seat are seated in its debates: first
// in an empty slot, else in the seat of a judge who may be displaced. A
// judge seated anywhere in the round is not owed a seat, and no other
// division's debate changes, nor a debate whose ballot is entered. Returns the judges seated.
void BuildFullCommitmentFit(Tournament& t, int r);
int PlaceFullCommitmentJudges(Tournament& t, int d, int r);
bool FullCommitmentCommand(Tournament& t, int d, int r);

// The staged optimisers. Judges still owing rounds fill empty slots of the
// division's debates whose ballots are not entered (only slots 1 to
// PrelimJudges), each judge at most once
// and never a judge already on a panel of the round in any division, nor
// one who may not judge the division or sat on either team's ballots in
// another round.
// inItOnly ("In it" on the "Schedule" frame) leaves out debates whose two
// teams both have four or more losses. Return the judges placed.
int OptimizePowerMatchPanels(Tournament& t, int d, int r, bool inItOnly, bool ignoreGeography);
int OptimizePresetPanels(Tournament& t, int d, int r, bool ignoreGeography);
bool PowerMatchOptimiserCommand(Tournament& t, int d, int r, bool inItOnly, bool ignoreGeography);
bool PresetOptimiserCommand(Tournament& t, int d, int r, bool ignoreGeography);

}  // namespace kalv::board
