#pragma once
// Which team of an elimination debate takes the affirmative (government)
// side, by the elimination side rule of TOURN.DAT line 17.

#include "data/Tournament.h"

namespace kalv {

// Captions left in ScratchText9 for the first team of the debate.
inline constexpr const char* kAffCaption = " (Aff)";
inline constexpr const char* kGovCaption = " (Gov)";
inline constexpr const char* kFlipCaption = " (Flip)";
inline constexpr const char* kAdvancesCaption = " Advances Without Debating";

// Decides the sides of the debate whose teams are SelectedAff (side 1) and
// SelectedNeg (side 2), number ScratchText10, level CurrentElimRound and
// division CurrentDivision:
//  - rule "2": teams that met in prelim rounds 1-8 reverse the sides of
//    that meeting, otherwise the coin decides;
//  - rule "1" (side equalization): teams that met in the prelims reverse
//    sides; otherwise the team with more affirmative sides in the earlier
//    elimination rounds of the division takes the negative (line 17
//    column 3 "1": partial elimination rounds are not counted); otherwise
//    a flip is needed;
//  - rule "0" and any other: teams that met in the prelims reverse sides,
//    otherwise a flip is needed.
// A needed flip is the coin's when line 17 column 2 is "1", else the teams
// flip themselves (caption " (Flip)", nothing decided).
// A decision is recorded in ElimSideFlag the first time one is reached and
// saved with the debate's record; afterwards the recorded flag orders the
// teams. On return SelectedAff holds the affirmative team and ScratchText9
// the caption. A debate with one team leaves that team in SelectedAff.
void AssignElimSides(Tournament& t);

// Affirmative sides `team` took in the elimination rounds before `level` in
// `division` (levels above it, as recorded in ElimSideFlag); with
// skipPartial, rounds in which fewer debates were held than the level holds
// are not counted.
int ElimAffirmativeSides(const Tournament& t, int team, int division, int level, bool skipPartial);

}  // namespace kalv
