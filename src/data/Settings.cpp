/*
 * Decodes fixed columns of the settings lines into tournament fields and writes changed lines
 * back. The decoders read TournLines, so those lines must be in memory before DecodeSettings runs.
 * Both store functions end in StoreTournLine, which updates file and memory but not the decoded
 * fields; the matching decoder must run again for those.
 */
#include "data/Settings.h"

#include "data/Codec.h"
#include "data/RecordFile.h"

namespace kalv {

namespace {
RecordFile tournFile(const Tournament& t) { return RecordFile(t.dataPath("TOURN.DAT"), kTournLineLength); }
}  // namespace

void DecodeInUseMarker(Tournament& t) {
  if (Trim(t.TournLines[kInUseLine]) == "X") t.AnotherCopyOpen = 1;
}

int MaxPointsForCode(int code, char format) {
  switch (code) {
    case 1: return 20;
    case 3: return 50;
    // Format "K" promises 100 points on its setup screen.
    case 4: return format == 'K' ? 100 : 99;
    default: return 30;
  }
}

void DecodeDivisionOptions(Tournament& t, bool legacyRanges) {
  const std::string& line = t.TournLines[9];
  for (int d = 1; d <= 4; ++d) {
    // Each division owns ten columns: division 3 starts at 10 * 2 + 1 = 21 and ends at 30.
    std::string seg = Field(line, 10 * (d - 1) + 1, 10);
    t.FlipCoin[d] = seg[0] == 'Y' ? 1 : 0;
    t.CombineSpeakerNames[d] = seg[1] == 'Y' ? 1 : 0;
    // These numbers share columns 1-6 with the two flags above; passing false keeps items 1-2 as
    // they stand.
    if (legacyRanges) {
      t.DivisionSettings(d, 1) = ValInt(seg.substr(0, 3));
      t.DivisionSettings(d, 2) = ValInt(seg.substr(3, 3));
    }
    int persons = ValInt(seg.substr(6, 1));
    t.DivisionSettings(d, 3) = static_cast<Int>(persons >= 1 && persons <= 3 ? persons : 2);
    t.DivisionSettings(d, 4) = static_cast<Int>(ValInt(seg.substr(7, 1)) == 1 ? 1 : 0);
    int code = ValInt(seg.substr(8, 1));
    // A code outside 1-4 becomes 2, which gives 30 points.
    t.DivisionSettings(d, 5) =
        static_cast<Int>(MaxPointsForCode(code >= 1 && code <= 4 ? code : 2, TournamentFormat(t)));
    t.DivisionSettings(d, 6) = static_cast<Int>(ValInt(seg.substr(9, 1)) == 1 ? 1 : 0);
  }
}

void DecodeFormatLine(Tournament& t) {
  t.DivisionCount = ValInt(FieldView(t.TournLines[8], 3, 1));
  t.PrelimJudges = ValInt(FieldView(t.TournLines[8], 2, 1));
}

void DecodeMatchDisplayDelay(Tournament& t) { t.MatchDisplayDelay = ValInt(FieldView(t.TournLines[35], 1, 5)); }

void DecodeSettings(Tournament& t) {
  DecodeInUseMarker(t);
  DecodeDivisionOptions(t);
  DecodeFormatLine(t);
  t.CurrentDivision = 1;
  DecodeMatchDisplayDelay(t);
}

char TournamentFormat(const Tournament& t) { return Col(t.TournLines[8], 4); }

void StoreTournLine(Tournament& t, int line, const std::string& text) {
  std::string l = Left(text, kTournLineLength);
  // The file comes first: if the write throws, TournLines still holds the old text.
  tournFile(t).write(line, l);
  t.TournLines[line] = l;
}

std::string ReadTournLine(const Tournament& t, int line) { return tournFile(t).read(line); }

OffsetPair ReadOffsetPair(const Tournament& t, int col, int defaultValue) {
  const std::string& line = t.TournLines[36];
  int a = ValInt(FieldView(line, col, 2));
  int b = ValInt(FieldView(line, col + 2, 2));
  // A single 0 counts as a real offset: stored 0 and 3 return {0, 3}.
  if (a == 0 && b == 0) return {defaultValue, defaultValue};
  return {a, b};
}

void StoreOffsetPair(Tournament& t, int col, int first, int second) {
  std::string line = Left(ReadTournLine(t, 36), 8);
  // With col 5, columns 5-8 are replaced and columns 1-4 keep the other pair.
  line.replace(static_cast<std::size_t>(col - 1), 4, RightNum(first, 2) + RightNum(second, 2));
  // Columns 9-40 are always blank.
  StoreTournLine(t, 36, line);
}

}  // namespace kalv
