/*
 * Translates between the fixed-column settings lines and the values each setup screen shows. The
 * Read functions take a copy of the lines and put defaults in place of blank or unknown columns;
 * the Write functions build whole lines, replacing bad values so that each column still holds a
 * character the readers know. Neither kind changes the tournament: written lines take effect
 * through StoreSettingLines, which stores them and then decodes again what depends on them.
 * Because a writer builds its line from the start, a value missing from its structure is not
 * carried over from the old line.
 */
#include "setup/SetupLines.h"

#include <algorithm>

#include "data/Codec.h"
#include "data/FileSet.h"
#include "data/Settings.h"
#include "data/SaveOperation.h"

namespace kalv {

namespace {

std::string line40(std::string_view text) { return Left(text, kTournLineLength); }

// The numeric value of one column of a line.
int columnValue(const std::string& line, int col) { return ValInt(std::string(1, Col(line, col))); }

std::string upperChar(char c) { return UCase(std::string(1, c)); }

// The order matters: a letter's position is its round's order, from the earliest round to the
// final. ElimRoundOrder, ElimRoundShortName and DefaultTimeBlocks all rest on it.
constexpr std::string_view kElimLetters = "TDOQSF";

}  // namespace

// Takes a snapshot, so a screen can work on the lines without changing the tournament. Index 0 is
// not filled, so that indexes match line numbers.
SettingsLines SettingsLinesOf(const Tournament& t) {
  SettingsLines l;
  for (int n = 1; n <= kTournLines; ++n) l[n] = t.TournLines[n];
  return l;
}

SettingsLines FormattedSettingsLines() {
  SettingsLines l;
  for (int n = 1; n <= kTournLines; ++n) l[n] = FormattedTournLine(n);
  return l;
}

// A code outside 1 to 4 counts as 2, the same default ReadDivisionInfo shows, so the caption
// agrees with the selected choice.
int MaxPointsOf(int code, char format) { return MaxPointsForCode(code >= 1 && code <= 4 ? code : 2, format); }

void RefreshDivisionOptions(Tournament& t) { DecodeDivisionOptions(t, false); }

void StoreSettingLines(Tournament& t, const SettingLines& lines) {
  // Every line of the save, or none: a line that cannot be written leaves
  // the file, the lines in memory and what is decoded from them as they were.
  SaveOperation save(t);
  // Decoding waits until all lines are stored, so it sees the complete new set whatever order the
  // list has, and runs once for each kind.
  bool formatLine = false, optionsLine = false, delayLine = false;
  for (const SettingLine& s : lines) {
    StoreTournLine(t, s.line, line40(s.text));
    formatLine |= s.line == 8;
    optionsLine |= s.line == 9;
    delayLine |= s.line == 35;
  }
  // The points limit behind a code depends on the format, so a new format line also renews the
  // division options, and the format is decoded before them.
  if (formatLine) DecodeFormatLine(t);
  if (formatLine || optionsLine) RefreshDivisionOptions(t);
  if (delayLine) DecodeMatchDisplayDelay(t);
  // The commit is the last step, so an exception while storing or decoding leaves the function
  // before it is reached.
  save.commit();
}

char FormatCodeOf(const SettingsLines& l) { return Col(l[8], 4); }

// A blank or 0 means one division. The upper end is not limited, so callers that index by division
// keep their own bound of 4.
int ShownDivisionCount(const SettingsLines& l) {
  int n = columnValue(l[8], 3);
  return n == 0 ? 1 : n;
}

std::array<std::string, 4> ShownDivisionNames(const SettingsLines& l) {
  std::array<std::string, 4> names;
  int n = ShownDivisionCount(l);
  for (int d = 1; d <= 4; ++d)
    if (d <= n) names[d - 1] = Trim(l[3 + d]);
  return names;
}

// ---------------------------------------------------------------- screen 1

MainInfo ReadMainInfo(const SettingsLines& l) {
  MainInfo m;
  for (int i = 0; i < 3; ++i) m.tourn[i] = Trim(l[i + 1]);
  for (int i = 0; i < 4; ++i) m.divisionNames[i] = Trim(l[i + 4]);
  const std::string& l8 = l[8];
  m.tenths = columnValue(l8, 1) == 1;
  // The choice counts from 0 here and from 1 in the result. A stored 7 gives j = 6, which is out
  // of range and becomes one judge.
  int j = columnValue(l8, 2) - 1;
  m.judges = (j >= 0 && j <= 2 ? j : 0) + 1;
  int d = columnValue(l8, 3) - 1;
  m.divisions = (d >= 0 && d <= 3 ? d : 0) + 1;
  char code = Col(l8, 4);
  m.formatIndex = -1;
  // The search starts at index 9 because the digits 1 to 9 are handled by arithmetic below: a
  // stored 3 gives index 2. A column that fits neither way ends at index 0.
  for (int i = 9; i < static_cast<int>(kFormatChoices.size()); ++i)
    if (kFormatChoices[i].code == code) m.formatIndex = i;
  if (m.formatIndex < 0) {
    int f = columnValue(l8, 4) - 1;
    m.formatIndex = f >= 0 && f <= 8 ? f : 0;
  }
  return m;
}

SettingLines WriteMainInfo(const MainInfo& m) {
  SettingLines out;
  for (int i = 0; i < 3; ++i) out.push_back({i + 1, line40(m.tourn[i])});
  for (int i = 0; i < 4; ++i) out.push_back({i + 4, line40(Left(m.divisionNames[i], 24))});
  // The characters are appended in column order: tenths, judges, divisions, format. Each step must
  // add exactly one, or the later columns shift.
  std::string l8;
  l8 += m.tenths ? '1' : '0';
  l8 += m.judges == 2 || m.judges == 3 ? static_cast<char>('0' + m.judges) : '1';
  l8 += m.divisions >= 2 && m.divisions <= 4 ? static_cast<char>('0' + m.divisions) : '1';
  // The index is checked before it is used on the table; an unknown one is written as format 1.
  bool known = m.formatIndex >= 0 && m.formatIndex < static_cast<int>(kFormatChoices.size());
  l8 += known ? kFormatChoices[m.formatIndex].code : '1';
  out.push_back({8, line40(l8)});
  return out;
}

// Keeps the team tie-breakers already set and uses the default for format K only when they are all
// blank. The speaker tie-breakers are replaced in either case.
SettingLines DistrictFormatLines(const SettingsLines& l) {
  std::string team = Field(l[12], 1, 8);
  if (Trim(team).empty()) team = kTeamTieBreakDefaultK;
  // One division's ten columns: six blanks, then 3 persons, 1 for no ranks, points code 4 and 0,
  // which reads as not flighted. These are the values ReadDivisionInfo forces for format K.
  std::string block = Spaces(6) + "3140";
  return {{12, line40(team + "PHOYXXXX")}, {9, block + block + block + block}};
}

// ---------------------------------------------------------------- screen 2

DivisionInfo ReadDivisionInfo(const SettingsLines& l) {
  DivisionInfo info;
  for (int d = 1; d <= 4; ++d) {
    std::string b = Field(l[9], 10 * (d - 1) + 1, 10);
    DivisionChoice& c = info[d - 1];
    c.flipCoin = b[0] == 'Y';
    c.combineNames = b[1] == 'Y';
    int persons = columnValue(b, 7);
    // Blank and unknown digits fall back to two persons, and the points code below falls back to
    // 2.
    c.persons = persons >= 1 && persons <= 3 ? persons : 2;
    c.noRanks = columnValue(b, 8) == 1;
    int code = columnValue(b, 9);
    c.maxPointsCode = code >= 1 && code <= 4 ? code : 2;
    c.flighted = columnValue(b, 10) == 1;
  }
  if (FormatCodeOf(l) == 'K') {
    DivisionChoice& c = info[0];
    c.persons = 3;
    c.maxPointsCode = 4;
    c.noRanks = true;
    c.flighted = false;
    c.flipCoin = false;
  }
  return info;
}

SettingLine WriteDivisionInfo(const DivisionInfo& info) {
  std::string line;
  // Each division must come to ten characters, as the reader finds division 2 at column 11. A coin
  // flip with 2 persons, ranks, points code 2 and no flights gives "Y", five blanks and "2022".
  for (const DivisionChoice& c : info) {
    line += c.flipCoin ? 'Y' : ' ';
    line += c.combineNames ? 'Y' : ' ';
    line += Spaces(4);
    line += c.persons >= 1 && c.persons <= 3 ? static_cast<char>('0' + c.persons) : '0';
    line += c.noRanks ? '1' : '0';
    line += c.maxPointsCode >= 1 && c.maxPointsCode <= 4 ? static_cast<char>('0' + c.maxPointsCode) : '1';
    line += c.flighted ? '1' : '2';
  }
  return {9, line40(line)};
}

std::string MaxPointsCaption(int code, char format) { return CStr(MaxPointsOf(code, format)); }

// ---------------------------------------------------------------- screen 3

RoundPlan ReadRoundPlan(const SettingsLines& l) {
  RoundPlan p;
  for (int d = 1; d <= 4; ++d) {
    std::string block = Field(l[10], 10 * (d - 1) + 1, 10);
    // A division without a plan shows the default one; an APDA tournament's
    // first division its own. A stored plan is shown as it is.
    if (block == Spaces(10))
      block = std::string(d == 1 && FormatCodeOf(l) == 'A' ? kApdaRoundPlan : kDefaultRoundPlan) + " ";
    for (int r = 1; r <= 9; ++r) {
      std::string c = upperChar(block[r - 1]);
      // Whatever is not a known letter, a blank included, shows as N. Q passes in any round of
      // division 1 here; CheckRoundLetter is what ties it to round 9.
      p.rounds[d - 1][r - 1] = IsOneLetterOf(c, d == 1 ? "PHLQ" : "PHL") ? c : "N";
    }
  }
  std::string delay = Trim(Field(l[35], 1, 5));
  double v = Val(delay);
  // Reading and writing treat a delay out of range differently: a stored 30 is shown as 5, while
  // DelaySeconds turns a typed 30 into 20 and a typed 0 into 2.
  p.delay = v < 2 || v > 20 ? "5" : delay;
  return p;
}

int DelaySeconds(const std::string& typed) { return std::clamp<int>(ValInt(typed), 2, 20); }

SettingLines WriteRoundPlan(const RoundPlan& p) {
  std::string plan;
  for (int d = 1; d <= 4; ++d) {
    for (int r = 1; r <= 9; ++r) {
      std::string c = UCase(p.rounds[d - 1][r - 1]);
      plan += IsOneLetterOf(c, d == 1 ? "PHLQ" : "PHL") ? c : "N";
    }
    // The tenth column stays blank and keeps the divisions ten columns apart.
    plan += ' ';
  }
  return {{10, line40(plan)}, {35, line40(Str(DelaySeconds(p.delay)))}};
}

// ---------------------------------------------------------------- screen 4

bool ReadPullUp(const SettingsLines& l) { return columnValue(l[11], 1) != 0; }

SettingLine WritePullUp(bool pullUp) { return {11, line40(pullUp ? "1" : "0")}; }

std::string PullDownCaption(char format) {
  return format == 'A' ? "APDA System: Pull from middle of lower bracket" : "Pull Leftovers Down";
}

// ---------------------------------------------------------------- screen 5

namespace {
struct Criterion {
  char letter;
  const char* panel;    // caption on the code panel; null when not listed
  const char* explain;  // shown beside the box
};
// The order of the rows is the order of the panel. A new letter must also go into the letter lists
// below; with a row alone it would be explained beside the box but replaced when read or written.
constexpr std::array<Criterion, 16> kCriteria{{
    {'W', "W: Wins", "Wins"},
    {'B', "B: Ballots", "Ballots"},
    {'P', "P: Total Points", "Total Points"},
    {'H', "H: High Low Pts", "High-Low Points"},
    {'D', "D: Double HL Pts", "Double High-Low"},
    {'T', "T: Triple HL Pts", "Triple High-Low"},
    {'Q', "Q: Quad HL Pts", "Quadruple High-Low"},
    {'J', "J: Judge Var", "Judge-Controlled Variance"},
    {'R', "R: Ranks", "Ranks"},
    {'K', "K: High Low Ranks", "High-Low Ranks"},
    {'L', "L: Double H/L Ranks", "Double HL Ranks"},
    {'O', "O: Opposition Wins", "Opposition Wins"},
    {'Y', "Y: Opposition Points", "Opposition Points"},
    {'X', "X: Random Number", "Random Number 1 to 1000"},
    {'A', "A: QVT H/P Pts + OppWin", "QVT H/L Pts + Opp Win"},
    {'M', nullptr, "Margin of Victory"},
}};
constexpr std::string_view kTeamCriteria = "WBPHDTQJRKLOYXAM";
constexpr std::string_view kSpeakerCriteria = "WBPHDTQJRKLOYXA";
}  // namespace

// Matches upper case only, so callers convert first. CheckTieBreak relies on the empty result for
// anything that is not a known single letter.
std::string TieBreakExplanation(const std::string& letter) {
  if (letter.size() != 1) return {};
  for (const Criterion& c : kCriteria)
    if (c.letter == letter[0]) return c.explain;
  return {};
}

const std::vector<std::string>& TieBreakPanel() {
  // Built on the first call and kept for the life of the program, so the returned reference stays
  // valid. Rows without a panel caption are left out.
  static const std::vector<std::string> panel = [] {
    std::vector<std::string> p;
    for (const Criterion& c : kCriteria)
      if (c.panel) p.emplace_back(c.panel);
    return p;
  }();
  return panel;
}

TieBreaks ReadTieBreaks(const SettingsLines& l) {
  TieBreaks b;
  std::string team = Field(l[12], 1, 8), speaker = Field(l[12], 9, 8);
  // The team and speaker halves take their defaults separately, and only when all eight columns of
  // the half are blank.
  if (team == Spaces(8)) team = FormatCodeOf(l) == 'K' ? kTeamTieBreakDefaultK : kTeamTieBreakDefault;
  if (speaker == Spaces(8)) speaker = kSpeakerTieBreakDefault;
  for (int p = 0; p < 8; ++p) {
    std::string tc = upperChar(team[p]), sc = upperChar(speaker[p]);
    b.team[p] = IsOneLetterOf(tc, kTeamCriteria) ? tc : "W";
    // The explanation is looked up from the stored letter, not from the replacement shown in the
    // box, so an unknown letter shows W with no text beside it.
    b.teamExplain[p] = TieBreakExplanation(tc);
    b.speaker[p] = IsOneLetterOf(sc, kTeamCriteria) ? sc : "H";
    b.speakerExplain[p] = TieBreakExplanation(sc);
  }
  return b;
}

SettingLine WriteTieBreaks(const TieBreaks& b) {
  std::string line;
  // Each box adds exactly one letter, as the speaker half has to begin at column 9. An empty or
  // unknown box becomes X, not the W or H the reader would show.
  for (const std::string& box : b.team) {
    std::string c = UCase(box);
    line += IsOneLetterOf(c, kTeamCriteria) ? c : "X";
  }
  for (const std::string& box : b.speaker) {
    std::string c = UCase(box);
    line += IsOneLetterOf(c, kSpeakerCriteria) ? c : "X";
  }
  return {12, line40(line)};
}

// ---------------------------------------------------------------- screen 6

std::string ElimRoundShortName(const std::string& letter) {
  // These names follow the order of kElimLetters, so the two must change together.
  static constexpr std::array<const char*, 6> names{"Triples", "Doubles", "Octas", "Quarters", "Semis", "Finals"};
  int order = ElimRoundOrder(letter);
  return order == 0 ? std::string() : names[order - 1];
}

// Gives 1 for T up to 6 for F, and 0 for anything else; Q is at index 3 and so gives 4. Expects
// upper case. The letter test also protects letter[0] and the search from an unknown entry.
int ElimRoundOrder(const std::string& letter) {
  if (!IsOneLetterOf(letter, kElimLetters)) return 0;
  return static_cast<int>(kElimLetters.find(letter[0])) + 1;
}

ElimBreak ReadElimBreak(const SettingsLines& l) {
  ElimBreak b;
  // Only when all five columns are blank does the line count as unset, and then each division
  // shows Q with its name. A single unknown column also shows Q, but its round name stays empty.
  bool blank = Field(l[13], 1, 5) == Spaces(5);
  for (int d = 1; d <= 4; ++d) {
    std::string c = blank ? "Q" : upperChar(Col(l[13], d));
    b.first[d - 1] = IsOneLetterOf(c, kElimLetters) ? c : "Q";
    b.roundName[d - 1] = ElimRoundShortName(c);
  }
  b.notSimultaneous = Col(l[13], 5) == 'Y';
  return b;
}

SettingLine WriteElimBreak(const ElimBreak& b) {
  std::string line;
  for (const std::string& box : b.first) {
    std::string c = UCase(box);
    line += IsOneLetterOf(c, kElimLetters) ? c : "Q";
  }
  // N is written out rather than left blank, so a saved line no longer counts as unset when it is
  // read.
  line += b.notSimultaneous ? 'Y' : 'N';
  return {13, line40(line)};
}

// ---------------------------------------------------------------- screen 7

std::string DefaultTimeBlocks(char firstElimRound) {
  // From the first round on, each later round gets one block: Q gives "QSF" and three blanks. An
  // unknown first round gives six blanks, so no block is assigned.
  int order = ElimRoundOrder(std::string(1, firstElimRound));
  if (order == 0) return Spaces(6);
  return Left(kElimLetters.substr(static_cast<std::size_t>(order - 1)), 6);
}

TimeBlocks ReadTimeBlocks(const SettingsLines& l) {
  TimeBlocks b;
  for (int d = 1; d <= 4; ++d) {
    std::string group = Field(l[14], 6 * (d - 1) + 1, 6);
    if (group == Spaces(6)) group = DefaultTimeBlocks(Col(l[13], d));
    for (int k = 0; k < 6; ++k) {
      std::string c = upperChar(group[k]);
      b[d - 1][k] = IsOneLetterOf(c, kElimLetters) ? c : " ";
    }
  }
  return b;
}

SettingLine WriteTimeBlocks(const TimeBlocks& boxes) {
  std::string line;
  for (const auto& division : boxes)
    for (const std::string& box : division) {
      std::string c = UCase(box);
      // A blank box still takes its column, which keeps the later blocks and divisions in place.
      line += IsOneLetterOf(c, kElimLetters) ? c : " ";
    }
  return {14, line40(line)};
}

// ---------------------------------------------------------------- screen 8

RegionNames ReadRegionNames(const SettingsLines& l) {
  RegionNames names;
  for (int i = 0; i < 9; ++i) names[i] = Trim(Field(l[21 + i], 1, 20));
  return names;
}

SettingLines WriteRegionNames(const RegionNames& names) {
  SettingLines out;
  for (int i = 0; i < 9; ++i) out.push_back({21 + i, line40(Left(names[i], 20))});
  return out;
}

// ---------------------------------------------------------------- screen 9

JudgeSystems ReadJudgeSystems(const SettingsLines& l) {
  JudgeSystems s{};
  for (int d = 1; d <= 4; ++d) {
    int c = columnValue(l[15], d);
    // Digits above 3 are written by nothing; they show as "Random".
    s[d - 1] = c >= 0 && c <= 3 ? c : 0;
  }
  return s;
}

SettingLine WriteJudgeSystems(const JudgeSystems& s) {
  std::string line;
  // A value outside 0 to 3 is written as 0, so that each division keeps its own column.
  for (int c : s) line += c >= 0 && c <= 3 ? static_cast<char>('0' + c) : '0';
  return {15, line40(line)};
}

// ---------------------------------------------------------------- screens 10, 11

std::string AmountShown(const std::string& field) {
  const int n = ValInt(field);
  // Zero is shown as an empty box: a field of 15 gives "15", while a blank field and a field of 0
  // both give an empty text.
  const std::string whole = n == 0 ? std::string() : CStr(n);
  // An amount the whole number does not give exactly (2.5), or that its
  // three-character box cannot hold (1e3), shows as stored: leaving the
  // screen then writes back what was there.
  if (Val(field) != n || whole.size() > 3) return Trim(field);
  return whole;
}

std::string AmountField(const std::string& typed) { return RightText(typed, 3); }

Fees ReadFees(const SettingsLines& l) {
  Fees f;
  // Five amounts of three columns each; the third one, k = 2, starts at column 7.
  for (int k = 0; k < 5; ++k) f[k] = AmountShown(Field(l[16], 3 * k + 1, 3));
  return f;
}

SettingLine WriteFees(const Fees& f) {
  std::string line;
  // The amounts are joined without separators, so the reader depends on each one taking three
  // columns.
  for (const std::string& box : f) line += AmountField(box);
  return {16, line40(line)};
}

SweepstakesValues ReadSweepstakes(const SettingsLines& l) {
  SweepstakesValues v;
  for (int d = 1; d <= 4; ++d)
    for (int k = 1; k <= 11; ++k) v[d - 1][k - 1] = AmountShown(Field(l[30 + d], 3 * k - 2, 3));
  return v;
}

SettingLines WriteSweepstakes(const SweepstakesValues& v) {
  SettingLines out;
  for (int d = 1; d <= 4; ++d) {
    std::string line;
    for (const std::string& box : v[d - 1]) line += AmountField(box);
    out.push_back({30 + d, line40(line)});
  }
  return out;
}

// ---------------------------------------------------------------- screen 12

ElimSides ReadElimSides(const SettingsLines& l) {
  ElimSides s;
  int m = columnValue(l[17], 1);
  // An unknown method shows as the traditional one, the line's default.
  s.method = m >= 0 && m <= 2 ? m : 0;
  // Any digit other than 0 counts as the second choice, here and for the partial rounds.
  s.who = columnValue(l[17], 2) == 0 ? 0 : 1;
  s.partial = columnValue(l[17], 3) == 0 ? 0 : 1;
  return s;
}

SettingLine WriteElimSides(const ElimSides& s) {
  std::string line;
  // The three choices stand in columns 1 to 3 in this order, and an unknown value is written as 0,
  // the choice the reader falls back to for the method.
  line += s.method == 1 || s.method == 2 ? static_cast<char>('0' + s.method) : '0';
  line += s.who == 1 ? '1' : '0';
  line += s.partial == 1 ? '1' : '0';
  return {17, line40(line)};
}

}  // namespace kalv
