#pragma once
// The tournament settings file TOURN.DAT: forty lines of forty characters,
// held in memory as TournLines, and the values decoded from it.

#include <string>

#include "data/Tournament.h"

namespace kalv {

inline constexpr int kTournLineLength = 40;
inline constexpr int kInUseLine = 30;

// Lines 30, 9, 8 and 35 as the start-up load decodes them; sets CurrentDivision to 1.
void DecodeSettings(Tournament& t);
// Line 30: AnotherCopyOpen is 1 when the trimmed line is "X".
void DecodeInUseMarker(Tournament& t);
// Line 9: FlipCoin, CombineSpeakerNames and DivisionSettings items 3-6, and
// with legacyRanges the team-number ranges of items 1-2 (start-up only).
void DecodeDivisionOptions(Tournament& t, bool legacyRanges = true);
// Line 8: DivisionCount (column 3) and PrelimJudges (column 2).
void DecodeFormatLine(Tournament& t);
// Line 35: MatchDisplayDelay (columns 1-5).
void DecodeMatchDisplayDelay(Tournament& t);

// The format letter of the tournament (line 8 column 4).
char TournamentFormat(const Tournament& t);
// The maximum points of a maximum-points code 1-4 (20, 30, 50, 99, or 100
// in format "K"); other codes give 30.
int MaxPointsForCode(int code, char format);

// Writes one line, blank-padded to 40, to TOURN.DAT and to TournLines.
void StoreTournLine(Tournament& t, int line, const std::string& text);
// Reads line n afresh from the file (for screens that merge columns).
std::string ReadTournLine(const Tournament& t, int line);

// The print offsets of line 36: a pair of two-column numbers at `col`;
// both 0 give the defaults.
struct OffsetPair {
  int first, second;
};
OffsetPair ReadOffsetPair(const Tournament& t, int col, int defaultValue);
// Stores a pair into line 36 (read afresh from the file), keeping the other pair.
void StoreOffsetPair(Tournament& t, int col, int first, int second);

}  // namespace kalv
