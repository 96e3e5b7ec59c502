/*
 * Supplies what the standings printouts and export share: tie-break headings, number and name
 * texts, lookups by rank, page layout and the round scan. The ranking must already stand in
 * Tournament, since these functions read TeamOrder and compute no order themselves. A printout
 * usually takes a team from TeamAtRank, builds its text with TeamLine and sets its values on a
 * ColumnGrid, asking NeedsNewPage before each line. Most functions leave Tournament unchanged;
 * StartStandingsPage, ScanRounds and ThroughRoundChosen write to it.
 */
#include "results/StandingsLines.h"

#include <cmath>

#include "data/Codec.h"
#include "data/PageHeaders.h"
#include "data/QuadsModel.h"
#include "data/RecordFile.h"
#include "data/Records.h"

namespace kalv::results {

namespace {

struct Heading {
  char letter;
  const char* text;
};
constexpr Heading kHeadings[] = {{'W', "WINS"},  {'H', "H/L"},   {'P', "PTS"},    {'R', "RKS"},
                                 {'O', "OppWn"}, {'Y', "OppPt"}, {'X', "RND"},    {'D', "D H/L"},
                                 {'T', "T H/L"}, {'Q', "Q H/L"}, {'K', "Rk H/L"}, {'L', "Rk DHL"},
                                 {'J', "J VAR"}, {'B', "BALL"},  {'M', "MARG"},   {'A', "H/L+Op"}};

}  // namespace

std::string TeamHeading(char letter) {
  for (const Heading& h : kHeadings)
    if (h.letter == letter) return h.text;
  return {};
}

std::string SpeakerHeading(char letter) { return letter == 'M' ? std::string() : TeamHeading(letter); }

std::string PictureText(float v) {
  if (v == std::floor(v)) return v == 0 ? std::string() : Trim(StrSingle(v));
  const double r = std::round(static_cast<double>(v) * 100.0) / 100.0;
  std::string s = r == 0 ? std::string() : Trim(StrSingle(static_cast<float>(r)));
  // The bare point marks a value that was not whole before rounding: 4.996 prints as "5.", while
  // an exact 5 has already left through the first return as "5".
  if (r == std::floor(r)) s += '.';
  return s;
}

float ValueOf(const std::string& text) { return static_cast<float>(Val(text)); }

int LimitOf(const std::string& text) { return CInt(Val(text)); }

// Compares the text, not its value: a blank box or "0.0" does not match, although LimitOf gives 0
// for both.
bool LimitIsZero(const std::string& text) { return Trim(text) == "0"; }

int RankedTeams(const Tournament& t) { return t.TeamOrder(0, 0); }

int TeamAtRank(const Tournament& t, int rank) {
  // Rank 0 must be refused, because that cell of TeamOrder holds the number of ranked teams and
  // would be taken for a team.
  if (rank < 1 || rank > RankedTeams(t) || rank > kMaxEntity) return 0;
  int team = t.TeamOrder(rank, 0);
  return team >= 1 && team <= kMaxEntity ? team : 0;
}

// Column 3 of TeamOrder is indexed by team number, while column 0 is indexed by rank, so a rank
// must go through TeamAtRank first.
int LossesOf(const Tournament& t, int team) { return team >= 1 && team <= kMaxEntity ? t.TeamOrder(team, 3) : 0; }

SpeakerNames ReadSpeakerNames(const Tournament& t, int team) {
  if (team < 1 || team > kMaxEntity) return {};
  const std::string rec = openData(t, kTeamFile).read(team);
  return {Trim(FieldView(rec, 33, 24)), Trim(FieldView(rec, 57, 24))};
}

bool ThirdSpeakersListed(const Tournament& t) {
  return Col(t.TournLines[9], 7) == '3' || Col(t.TournLines[8], 4) == 'P';
}

std::string FormulaSafe(const std::string& name) {
  if (!name.empty() && (name[0] == '=' || name[0] == '+' || name[0] == '-' || name[0] == '@')) return "'" + name;
  return name;
}

// Example: The "A" Team becomes "The ""A"" Team".
std::string QuotedField(const std::string& field) {
  std::string q = "\"";
  for (char c : field) {
    if (c == '"') q += '"';
    q += c;
  }
  return q + "\"";
}

// FormulaSafe has to come first: once the field is quoted its first character is a quote, and the
// test for a leading sign would no longer match.
std::string SpreadsheetName(const std::string& name) { return QuotedField(FormulaSafe(name)); }

std::string TeamSpeakerText(const Tournament& t, int team, bool formulaSafe) {
  SpeakerNames n = ReadSpeakerNames(t, team);
  std::string third = ThirdSpeakersListed(t) && team >= 1 && team <= kMaxEntity ? Trim(t.Speaker3Name[team]) : "";
  if (formulaSafe) {
    n.first = FormulaSafe(n.first);
    n.second = FormulaSafe(n.second);
    third = FormulaSafe(third);
  }
  std::string text;
  if (!third.empty()) text = n.first + " / " + n.second + " / " + third;
  else if (!n.second.empty()) text = n.first + " & " + n.second;
  else text = n.first;
  // With no names at all the result is empty, so a line never ends in empty parentheses.
  return Trim(text).empty() ? std::string() : " (" + text + ")";
}

std::string SchoolOf(const Tournament& t, int team) {
  if (team < 1 || team > kMaxEntity) return {};
  const int school = t.TeamSchool[team];
  // School numbers start at 401 but SchoolName is indexed from 1, so school 401 reads entry 1.
  if (school < 401 || school > 800) return {};
  return Trim(t.SchoolName[school - 400]);
}

std::string SchoolSuffix(const Tournament& t, int team) {
  std::string s = SchoolOf(t, team);
  return s.empty() ? s : " -- " + s;
}

// The team must be a valid table index, since its name is read here without a check; callers skip
// the 0 that TeamAtRank can return.
std::string TeamLine(const Tournament& t, int team, int number, bool schools, std::size_t cut, bool formulaSafe) {
  const std::string name = Trim(t.TeamName[team]);
  std::string line =
      CStr(number) + ". " + (formulaSafe ? FormulaSafe(name) : name) + TeamSpeakerText(t, team, formulaSafe);
  if (schools) {
    const std::string school = SchoolOf(t, team);
    if (!school.empty()) line += " -- " + (formulaSafe ? FormulaSafe(school) : school);
  }
  // The cut applies to the finished line, number included, so the school at the end is lost first.
  // With a cut of 65, "12. " leaves 61 characters for the rest.
  if (cut > 0 && line.size() > cut) line.resize(cut);
  return line;
}

std::string TeamTieLetters(const Tournament& t) { return Field(t.TournLines[12], 1, 8); }
std::string SpeakerTieLetters(const Tournament& t) { return Field(t.TournLines[12], 9, 8); }

// For a width of 1000, x0 is 40, the unit 66 and the first column 502, which puts column 8 at 964.
ColumnGrid TeamGrid(const Printer& p) {
  ColumnGrid g;
  g.x0 = std::round(p.width() * 0.04);
  g.unit = std::round(std::round(p.width() * 0.92) / 14);
  g.first = g.x0 + 7 * g.unit;
  return g;
}

ColumnGrid SpeakerGrid(const Printer& p, int columns) {
  ColumnGrid g;
  g.x0 = std::round(p.width() * 0.04);
  g.unit = std::round(std::round(p.width() * 0.92) / (columns >= 8 ? 14 : 12));
  g.first = g.x0 + (columns >= 8 ? 6 : 7) * g.unit;
  return g;
}

void PrintHeadingLine(Printer& p, const ColumnGrid& g, const std::string& letters, int columns, bool speaker) {
  for (int i = 1; i <= columns; ++i) {
    const char c = Col(letters, i);
    p.setCurrentX(g.column(i));
    p.printInline(speaker ? SpeakerHeading(c) : TeamHeading(c));
  }
  p.printLine();
  p.printLine();
}

bool NeedsNewPage(const Printer& p, const std::string& text) {
  return p.currentY() + p.textHeight(text) + 0.06 * p.height() > p.height();
}

void StartStandingsPage(Tournament& t, Printer& p, const std::string& title, double size) {
  t.ScratchTexts[4] = title;
  t.ScratchTexts[14] = "24";
  PrintPageHeader(t, p);
  // The body font is set after the header, so that a font the header used does not carry over into
  // the lines.
  p.setFontSize(size);
  p.setFontBold(false);
}

// After 6 rounds rule 1 excludes from 4 losses and rule 2 from 3; after 5 rounds both exclude from
// 3. With 25 ranked teams rule 3 keeps ranks 1 to 12. Team 0 counts as having no losses.
bool FillRuleExcludes(const Tournament& t, int rule, int rank, int team) {
  switch (rule) {
    case 1: return LossesOf(t, team) > t.ThroughRound * 0.5;
    case 2: return LossesOf(t, team) >= t.ThroughRound * 0.5;
    case 3: return rank > RankedTeams(t) * 0.5;
    default: return false;
  }
}

void ScanRounds(Tournament& t, bool firstTeamOnly) {
  if (t.DivisionCount == 1 || t.CurrentDivision < 1 || t.CurrentDivision > kMaxDivision) t.CurrentDivision = 1;
  for (int r = 1; r <= kMaxRound; ++r) {
    // A quads round 9 holds seed positions, not the division's teams.
    if (RoundHeldByQuads(t, r)) continue;
    bool scheduled = false, complete = false;
    // The search ends at the first team with points, so one entered result is enough to make the
    // round count as complete.
    for (int team = 1; team <= kMaxEntity && !complete; ++team) {
      if (t.TeamDivision[team] != t.CurrentDivision || t.DebateSide(team, r) != 1) continue;
      if (!firstTeamOnly && t.StopScheduling[team] == 1) continue;
      scheduled = true;
      complete = t.Speaker1Points(team, r, 1) > 0;
      if (firstTeamOnly) break;
    }
    // Rounds run upward, so later ones overwrite earlier ones: with rounds 1 to 5 scheduled and
    // points through 4, CurrentRound ends at 5 and ThroughRound at 4.
    if (scheduled) t.CurrentRound = static_cast<Int>(r);
    if (complete) t.ThroughRound = static_cast<Int>(r);
  }
  // When the scan finds nothing, the values from before it stay, and only those out of range are
  // replaced.
  if (t.ThroughRound < 1 || t.ThroughRound > kMaxRound) t.ThroughRound = 1;
  if (t.CurrentRound < 1 || t.CurrentRound > kMaxRound) t.CurrentRound = 1;
}

void ThroughRoundChosen(Tournament& t, int round, Int scannedRound) {
  t.ThroughRound = static_cast<Int>(round);
  t.CurrentRound = scannedRound;
}

}  // namespace kalv::results
