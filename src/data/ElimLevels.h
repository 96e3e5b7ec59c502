#pragma once
// The levels of an elimination bracket: 1 the final, 2 semifinals, 3
// quarterfinals, 4 octafinals, 5 double and 6 triple octafinals, each named
// by a letter (F, S, Q, O, D, T) in the settings lines.

#include "data/Codec.h"
#include "data/Tournament.h"

namespace kalv {

// Debates of a level: 1, 2, 4, 8, 16, 32 for levels 1-6; 0 for no level.
inline int ElimDebateCount(int level) { return level >= 1 && level <= kMaxElimLevel ? 1 << (level - 1) : 0; }

// The level of a letter T, D, O, Q, S, F (6 down to 1); 0 for any other.
inline int ElimLevelOfLetter(char letter) {
  switch (letter) {
    case 'T': return 6;
    case 'D': return 5;
    case 'O': return 4;
    case 'Q': return 3;
    case 'S': return 2;
    case 'F': return 1;
    default: return 0;
  }
}

// The letter of a level; ' ' for no level.
inline char ElimLetterOfLevel(int level) {
  static constexpr char kElimLevelLetters[] = " FSQODT";
  return level >= 1 && level <= kMaxElimLevel ? kElimLevelLetters[level] : ' ';
}

// The letter of the level at which a division's bracket begins (TOURN line
// 13, column of the division), and that level (0 when it names none).
inline char FirstElimLetter(const Tournament& t, int division) { return Col(t.TournLines[13], division); }
inline int FirstElimLevel(const Tournament& t, int division) {
  if (division < 1 || division > kMaxDivision) return 0;
  return ElimLevelOfLetter(FirstElimLetter(t, division));
}

// Whether a team can still come into a place (side 1 or 2) of a debate from
// the level above: the level lies below the division's first level (below
// the triple octafinals when the division names none), and the debate whose
// winner goes to that place holds a team or has a place that can still fill.
inline bool ElimPlaceCanFill(const Tournament& t, int level, int division, int debate, int side) {
  const int first = FirstElimLevel(t, division);
  const int top = first == 0 ? kMaxElimLevel : first;
  if (level < 1 || level >= top || division < 1 || division > kMaxDivision || (side != 1 && side != 2)) return false;
  const int above = ElimDebateCount(level + 1);
  const int feeder = side == 1 ? debate : above + 1 - debate;
  if (debate < 1 || debate > ElimDebateCount(level) || feeder < 1 || feeder > above) return false;
  for (int s = 1; s <= 2; ++s)
    if (t.ElimTeam(level + 1, division, feeder, s) > 0 || ElimPlaceCanFill(t, level + 1, division, feeder, s))
      return true;
  return false;
}

// A bye: a debate with a side-1 team, no side-2 team and no opponent to come.
// A debate whose side-2 place is empty while a team can still reach it waits
// for its opponent.
inline bool IsElimBye(const Tournament& t, int level, int division, int debate) {
  if (division < 1 || division > kMaxDivision || debate < 1 || debate > ElimDebateCount(level)) return false;
  return t.ElimTeam(level, division, debate, 1) > 0 && t.ElimTeam(level, division, debate, 2) == 0 &&
         !ElimPlaceCanFill(t, level, division, debate, 2);
}

}  // namespace kalv
