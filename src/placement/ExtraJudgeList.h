#pragma once
// What the extra-judge views of every judge system share: which judges are
// extra (free in the round, eligible for the division, still owing rounds),
// their captions and colours, whether a judge may take a debate, and the
// count of debates each judge could take. The views differ in the debates
// they offer a chosen judge and in how they draw them (ExtraJudges.h for the
// six-category preference system, ExtraJudges2.h for the others).

#include <string>

#include "data/Tournament.h"

namespace kalv::displays {

// Colours of the views, as BGR numbers.
constexpr int kBlack = 0;
constexpr int kRed = 255;
constexpr int kBlue = 0xFF0000;
constexpr int kExtraBack = 12640511;   // RGB(255, 224, 192), the rows' light orange
constexpr int kProblemBack = 8438015;  // RGB(255, 192, 128)
constexpr int kEqualBack = 8454016;    // RGB(128, 255, 128), an equal judge or swap

// Whether judge j may take the debate of a and n: not of either team's
// school, on none of their ballot slots 1 to PrelimJudges in any round, given
// no value above `worst` by either team and blocked by neither.
bool ExtraMayHear(const Tournament& t, int j, int a, int n, int worst);
// j's school region is one of the two teams' different regions.
bool GeographicProblem(const Tournament& t, int j, int a, int n);

// WorkTable row 9 of every named judge: the debates of SortList1 (round r)
// it may take with values up to `worst`, without a geographic problem and
// with neither team heard before; with firstChoiceOnly both teams must also
// give it 0 or 1.
void CountPossibleDebates(Tournament& t, int r, int worst, bool firstChoiceOnly);

// SortList5: the extra judges of division d, round r, those owing most first
// (ties by number); SortList4, the debates of a chosen judge, is emptied.
void ListExtraJudges(Tournament& t, int d, int r);
// "1/3 g4 Name (School)"; with ratingLetter the judge's rating letter after
// "g4" and two blanks.
std::string ExtraCaption(const Tournament& t, int j, bool ratingLetter);
// The judge must judge every round of division d left from ThroughRound on.
bool UrgentJudge(const Tournament& t, int d, int j);
// The caption colour of the preference views: black for an urgent judge,
// else red for judge column 2, blue otherwise.
int JudgeColour(const Tournament& t, int d, int j);

// Puts judge c on slot `slot` (lowered to PrelimJudges) of the debate of
// SortList4 entry q (1-based) for both teams, moves WorkTable row 7 from the
// replaced judge to c and saves both teams at once. False when the entry, the
// judge or the debate is not there.
bool PlaceExtraJudge(Tournament& t, int r, int c, int q, int slot);

}  // namespace kalv::displays
