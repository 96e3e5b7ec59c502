#pragma once
// The extra judges of a round (free, eligible for the division, still
// owing rounds) and the debates each could take, on the round as the
// schedule display left it in memory: the random and ratings systems'
// view, and the nine-point system's view.

#include <string>

#include "data/Tournament.h"
#include "placement/ExtraJudgeList.h"

namespace kalv::displays {

enum class ExtraScale {
  Categories,  // random and ratings divisions: values 1-6, 6 a strike
  NinePoint,   // the nine-point scale: 9 a strike
};

// The highest value either team may give a judge of the view's debates
// (and of the count of possible debates): 5, or 8 on the nine-point scale.
int WorstValue(ExtraScale scale);
// WorkTable row 9 on the view's scale (CountPossibleDebates).
void CountPossibleDebates(Tournament& t, ExtraScale scale);
// The text colour of an extra judge's label: red for judge column 2, else
// black; on the nine-point scale the preference views' JudgeColour.
int ExtraColour(const Tournament& t, int j, ExtraScale scale);

// SortList4: the debates judge j could take, in the view's order.
void ListDebatesForJudge(Tournament& t, int j, ExtraScale scale);

// One painted debate row of the list.
struct ExtraDebate {
  int aff = 0;
  std::string affText, negText, judgeText, whoFor;
  int back = kExtraBack;       // aff, neg and judge labels
  int judgeBack = kExtraBack;  // the judge label
  int judgeColour = 0;
  bool shown = false;
};
ExtraDebate PaintExtraDebate(const Tournament& t, int q, int j, ExtraScale scale);

// Puts CurrentJudge on `slot` of the debate of list entry q (1-based) as the
// shared PlaceExtraJudge does, then lists the extra judges again; teamColumn:
// the click was on a team, which places only in one-judge divisions.
bool PlaceExtraJudge(Tournament& t, int q, int slot, bool teamColumn);
// The display the views return to.
std::string ExtraReturnScreen(const Tournament& t);

}  // namespace kalv::displays
