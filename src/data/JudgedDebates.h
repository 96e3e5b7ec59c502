#pragma once
// The debates a judge sits on in a prelim round, as the judge cards list
// them: the printed cards and the judge card viewer read them here alone.
// While the quads hold round 9, its debates are the quads' debates, whose
// entries stand at their seed positions and whose judges are those the
// quads screens show (QuadsSeatJudge).

#include <vector>

#include "data/Tournament.h"

namespace kalv {

struct JudgedDebate {
  int slot = 0;  // the ballot slot (1-3) the judge sits in
  // Where the debate's two sides stand in the round's tables: the team
  // numbers, or the seed positions of a quads debate; the affirmative first.
  // 0 in the place of a team that is gone (a debate that took place against
  // a contestant deleted since, or whose number a late entry took).
  int affEntry = 0, negEntry = 0;
  int aff = 0, neg = 0;  // the teams (a quads position holds none when empty)
  int room = 0;
};

// Each seat the judge holds in round r, in the order the cards list them:
// by the team that lists each debate of the round (ListsDebate,
// data/DebatesHeld.h: the first-listed team, or the team left where that
// one is gone) from 1 to MaxTeam, its slots 1 to `slots` in turn; in the
// quads' round 9 by debate (upper position 1-64), slots 1-3 whatever the
// prelim panels, as a quads debate seats three. A debate in which the
// judge holds two seats is listed once a seat. Every reader of a judge's
// prelim debates reads them here: the judge cards, the ballot screens'
// finds, the judge report and priority list.
std::vector<JudgedDebate> DebatesJudgedIn(const Tournament& t, int judge, int r, int slots);

// Whether the judge sits on a debate of round r (DebatesJudgedIn): the
// rounds a judge has judged or is placed in, as every count of them reads.
bool JudgesIn(const Tournament& t, int judge, int r, int slots);

}  // namespace kalv
