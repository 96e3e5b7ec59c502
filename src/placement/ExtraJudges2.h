#pragma once
// The extra judges of a round (free, eligible for the division, still
// owing rounds) and the debates each could take, on the round as the
// schedule display left it in memory: the random and ratings systems'
// view, and the nine-point system's view.

#include <string>

#include "data/Tournament.h"

namespace kalv::displays {

enum class ExtraScale {
  Categories,  // random and ratings divisions: values 1-6, 6 a strike
  NinePoint,   // the nine-point scale: 9 a strike
};

// Colours of the views, as BGR numbers.
constexpr int kExtraBack = 12640511;    // RGB(255, 224, 192)
constexpr int kProblemBack = 8438015;   // RGB(255, 192, 128)
constexpr int kEqualSwapBack = 8454016; // RGB(128, 255, 128)
constexpr int kBlue = 0xFF0000;
constexpr int kRed = 255;

// Whether judge j could take the debate of a and n. With `listing` the
// nine-point view's list test (only a 9 strikes); otherwise values above 5
// keep the judge out (the six-category count of possible debates).
bool ExtraMayHear(const Tournament& t, int j, int a, int n, ExtraScale scale, bool listing);
// j's region is one of the two teams' different regions.
bool GeographicProblem(const Tournament& t, int j, int a, int n);

// WorkTable row 9: the debates of SortList1 each named judge could take.
void CountPossibleDebates(Tournament& t, ExtraScale scale);
// SortList5: the extra judges, those owing most first.
void ListExtraJudges(Tournament& t);
std::string ExtraCaption(const Tournament& t, int j, ExtraScale scale);
// The judge must judge every remaining round it can (nine-point view).
bool UrgentJudge(const Tournament& t, int j);
// The text colour of an extra judge's label.
int ExtraColour(const Tournament& t, int j, ExtraScale scale);

// SortList4: the debates judge j could take, in the view's order.
void ListDebatesForJudge(Tournament& t, int j, ExtraScale scale);

// One painted debate row of the list.
struct ExtraDebate {
  int aff = 0;
  std::string affText, negText, judgeText, whoFor;
  int back = kExtraBack;      // aff, neg and judge labels
  int judgeBack = kExtraBack; // the judge label
  int judgeColour = 0;
  bool shown = false;
};
ExtraDebate PaintExtraDebate(const Tournament& t, int q, int j, ExtraScale scale);

// Puts CurrentJudge on `slot` (lowered to PrelimJudges) of the debate of
// list entry q (1-based), saving both teams; teamColumn: the click was on
// a team, which places only in one-judge divisions. Returns whether placed.
bool PlaceExtraJudge(Tournament& t, int q, int slot, bool teamColumn);
// The display the views return to.
std::string ExtraReturnScreen(const Tournament& t);

}  // namespace kalv::displays
