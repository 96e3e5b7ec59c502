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

}  // namespace kalv
