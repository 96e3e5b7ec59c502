/*
 * Prints one landscape page for the CX division and one for the LD division, each with a head and
 * an elimination bracket, and keeps the host lines in the city table and file. PrintIqtReport runs
 * one pass per chosen division and sets CurrentDivision before it calls PrintIqtHead and
 * PrintIqtBracket, since both read it. The bracket draws its lines first and then places the
 * entries through IqtBracketDrawer, using the same row functions, so names and lines stay
 * together.
 */
#include "results/IqtReport.h"

#include "data/Codec.h"
#include "data/Records.h"
#include "data/RecordFile.h"
#include "data/print/Printer.h"
#include "data/SaveOperation.h"

namespace kalv::results {

namespace {

// Line widths of the page: the head's grid and the bracket's lines, in
// printer dots of a 600-dot inch.
constexpr double kIqtTwipsPerDot = kTwipsPerInch / 600.0;
// Dots are turned into twips: at 1440 twips to the inch, 4 dots are 4 * 1440 / 600 = 9.6 twips.
constexpr double kIqtGridWidth = 4 * kIqtTwipsPerDot;
constexpr double kIqtBracketWidth = 2 * kIqtTwipsPerDot;

// Octafinal, quarterfinal, semifinal and final lines (from the top, 1-based)
// that hold side 1 and side 2 of each debate.
constexpr int kIqtOctaLines[8][2] = {{1, 2}, {9, 10}, {13, 14}, {5, 6}, {7, 8}, {15, 16}, {11, 12}, {3, 4}};
constexpr int kIqtQuarterLines[4][2] = {{1, 2}, {5, 6}, {7, 8}, {3, 4}};
constexpr int kIqtSemiLines[2][2] = {{1, 2}, {3, 4}};

// substr throws when the start lies past the end, so a short record gives an empty text here
// instead.
std::string IqtSubstr(const std::string& s, std::size_t from, std::size_t n) {
  return from < s.size() ? s.substr(from, n) : std::string();
}

// The location of a school's city entry: the city, with ", " and the state
// unless the state is TX or blank.
std::string IqtLocationText(const std::string& cityEntry) {
  // The state is the first two characters and the city the next 28: "OKTulsa" gives "Tulsa, OK"
  // and "TXAustin" gives "Austin".
  const std::string state = Trim(UCase(IqtSubstr(cityEntry, 0, 2)));
  const std::string city = Trim(IqtSubstr(cityEntry, 2, 28));
  if (state.empty() || state == "TX") return city;
  return city + ", " + state;
}

// Places the entries of one page. The page size is taken once in the constructor, so the
// orientation must be set before an object is made.
class IqtBracketDrawer {
 public:
  IqtBracketDrawer(Tournament& t, Printer& p, int pass) : t_(t), p_(p), pass_(pass), w_(p.width()), h_(p.height()) {}

  // Prints `text` so that its bottom stands just above the line at `row`.
  void place(double row, double x, const std::string& text) {
    // The font size must be set before this call, because the height is measured in the current
    // font. A fixed word is measured, not the text, so entries of one size stand equally high.
    p_.setCurrentY(row - (p_.textHeight("STAFF") + h_ * 0.003));
    p_.setCurrentX(x);
    p_.printInline(text);
  }

  struct Speakers {
    std::string first, second;
  };
  Speakers speakers(int team) {
    // The names come from the team's record in the file, 24 characters each at offsets 32 and 56.
    const std::string rec = openData(t_, kTeamFile).read(team);
    return {Trim(IqtSubstr(rec, 32, 24)), Trim(IqtSubstr(rec, 56, 24))};
  }

  // A first-column entry: names, the school and its location.
  void fullEntry(int team, double row, double size, double locationSize, double schoolX, double locationX) {
    const Speakers s = speakers(team);
    p_.setFontSize(size);
    place(row, w_ * 0.01, pass_ == 1 ? s.first + " & " + s.second : s.first);
    const int school = t_.TeamSchool[team];
    // TeamSchool holds the school number plus kMaxEntity, so with 400 the value 405 is school 5.
    // With a value outside that range the entry ends after the names.
    if (school <= kMaxEntity || school > 2 * kMaxEntity) return;
    p_.setCurrentX(w_ * schoolX);
    p_.printInline(Trim(t_.SchoolName[school - kMaxEntity]));
    p_.setFontSize(locationSize);
    // place() measures again in the smaller font, so the location stands on the same line as the
    // larger names.
    place(row, w_ * locationX, IqtLocationText(t_.SchoolCity[school - kMaxEntity]));
  }

  // A later column's entry: the speakers' last names (LD: the speaker).
  void shortEntry(int team, double row, double x) {
    const Speakers s = speakers(team);
    p_.setFontSize(8);
    place(row, w_ * x,
          pass_ == 1 ? SplitSpeakerName(s.first).right + " & " + SplitSpeakerName(s.second).right : s.first);
  }

 private:
  Tournament& t_;
  Printer& p_;
  int pass_;
  double w_, h_;
};

bool IqtTeamNumber(int team) { return team >= 1 && team <= kMaxEntity; }

}  // namespace

SplitName SplitSpeakerName(const std::string& name) {
  const std::string s = Trim(name);
  // Only the first blank splits: "Mary Ann Lee" gives "Mary" and "Ann Lee", and shortEntry then
  // prints "Ann Lee" for a CX speaker.
  const std::size_t blank = s.find(' ');
  if (blank == std::string::npos) return {};
  return {Trim(s.substr(0, blank + 1)), Trim(s.substr(blank))};
}

std::array<std::string, kIqtHostLines> IqtHostLines(const Tournament& t) {
  std::array<std::string, kIqtHostLines> lines;
  for (int k = 0; k < kIqtHostLines; ++k)
    lines[static_cast<std::size_t>(k)] = Trim(t.SchoolCity[kIqtFirstHostRecord + k]);
  return lines;
}

void SaveIqtHostLines(Tournament& t, const std::array<std::string, kIqtHostLines>& lines) {
  // The save is opened before the first table entry changes, so the commit covers memory and file
  // together.
  SaveOperation save(t);
  for (int k = 0; k < kIqtHostLines; ++k)
    t.SchoolCity[kIqtFirstHostRecord + k] = Trim(lines[static_cast<std::size_t>(k)]);
  std::vector<std::string> records;
  for (int k = 0; k < kIqtHostLines; ++k) records.push_back(Left(t.SchoolCity[kIqtFirstHostRecord + k], 30));
  openData(t, kCityFile).writeRange(kIqtFirstHostRecord, records);
  save.commit();
}

int IqtSchoolCount(const Tournament& t) {
  int n = 0;
  for (int s = 1; s <= kMaxEntity; ++s)
    if (!Trim(t.SchoolName[s]).empty()) ++n;
  return n;
}

int IqtEntryCount(const Tournament& t, int division) {
  int n = 0;
  for (int team = 1; team <= kMaxEntity; ++team)
    if (t.TeamDivision[team] == division && !Trim(t.TeamName[team]).empty()) ++n;
  return n;
}

void PrintIqtBracket(Tournament& t, Printer& p, int pass, bool octafinalsHeld) {
  const double w = p.width(), h = p.height();
  const int division = t.CurrentDivision;
  p.setFontBold(false);
  p.setLineWidth(kIqtBracketWidth);
  // Rows, as fractions of the height.
  auto octaRow = [&](int k) { return h * (0.30 + 0.04 * k); };
  // A quarterfinal row lies midway between its two octafinal rows: 0.34 and 0.38 give 0.36.
  // Semifinal rows do the same with quarterfinal rows, so 0.36 and 0.44 give 0.40.
  auto quarterRow = [&](int q) { return octaRow(2 * q - 1) + h * 0.02; };
  auto semiRow = [&](int s) { return quarterRow(2 * s - 1) + h * 0.04; };
  // These fixed values are midpoints too: semifinal rows 0.40 and 0.56 give 0.48, rows 0.72 and
  // 0.88 give 0.80, and the champion's line lies between them at 0.64. A change to octaRow must be
  // carried over here by hand.
  auto finalRow = [&](int f) { return h * (f == 1 ? 0.48 : 0.80); };
  const double championRow = h * 0.64;

  // Without octafinals the quarterfinals are the first column, so their lines start at the left
  // edge to make room for the full entries.
  const double quarterStart = octafinalsHeld ? 0.50 : 0.01;
  if (octafinalsHeld)
    for (int k = 1; k <= 16; ++k) p.line(w * 0.01, octaRow(k), w * 0.48, octaRow(k));
  for (int q = 1; q <= 8; ++q) p.line(w * quarterStart, quarterRow(q), w * 0.60, quarterRow(q));
  for (int s = 1; s <= 4; ++s) p.line(w * 0.62, semiRow(s), w * 0.72, semiRow(s));
  for (int f = 1; f <= 2; ++f) p.line(w * 0.74, finalRow(f), w * 0.84, finalRow(f));
  p.line(w * 0.86, championRow, w * 0.96, championRow);

  if (octafinalsHeld)
    for (int k = 1; k <= 16; ++k) p.line(w * 0.48, octaRow(k), w * 0.50, quarterRow((k + 1) / 2));
  for (int q = 1; q <= 8; ++q) p.line(w * 0.60, quarterRow(q), w * 0.62, semiRow((q + 1) / 2));
  for (int s = 1; s <= 4; ++s) p.line(w * 0.72, semiRow(s), w * 0.74, finalRow((s + 1) / 2));
  for (int f = 1; f <= 2; ++f) p.line(w * 0.84, finalRow(f), w * 0.86, championRow);

  // The empty bracket is already drawn at this point; a division out of range only loses its
  // entries, and CurrentTeam stays as it was.
  if (division < 1 || division > kMaxDivision) return;
  IqtBracketDrawer draw(t, p, pass);
  // An unset or out-of-range team becomes 0, so the tests below skip it and its line stays blank.
  auto teamAt = [&](int level, int debate, int side) {
    const int team = t.ElimTeam(level, division, debate, side);
    return IqtTeamNumber(team) ? team : 0;
  };
  if (octafinalsHeld)
    for (int d = 1; d <= 8; ++d)
      for (int side = 1; side <= 2; ++side)
        if (const int team = teamAt(4, d, side))
          draw.fullEntry(team, octaRow(kIqtOctaLines[d - 1][side - 1]), 10, 7, 0.27, 0.41);
  for (int d = 1; d <= 4; ++d)
    for (int side = 1; side <= 2; ++side)
      if (const int team = teamAt(3, d, side)) {
        const double row = quarterRow(kIqtQuarterLines[d - 1][side - 1]);
        // After octafinals these teams already have names and schools in the first column, so the
        // short form is enough.
        if (octafinalsHeld) draw.shortEntry(team, row, 0.504);
        else draw.fullEntry(team, row, 11, 9, 0.33, 0.50);
      }
  for (int d = 1; d <= 2; ++d)
    for (int side = 1; side <= 2; ++side)
      if (const int team = teamAt(2, d, side)) draw.shortEntry(team, semiRow(kIqtSemiLines[d - 1][side - 1]), 0.624);
  for (int side = 1; side <= 2; ++side)
    if (const int team = teamAt(1, 1, side)) draw.shortEntry(team, finalRow(side), 0.744);

  // The champion: the side with more votes of seated judges in the final.
  t.CurrentTeam = 0;
  int forSide[3] = {0, 0, 0};
  for (int seat = 1; seat <= kMaxElimSeat; ++seat) {
    if (!IqtTeamNumber(t.ElimJudge(1, division, 1, seat))) continue;
    const int vote = t.ElimVote(1, division, 1, seat);
    if (vote == 1 || vote == 2) ++forSide[vote];
  }
  // A tie, or no counted vote, gives 0: the champion's line stays blank and CurrentTeam stays 0.
  const int winner = forSide[1] > forSide[2] ? 1 : forSide[2] > forSide[1] ? 2 : 0;
  if (winner == 0) return;
  t.CurrentTeam = static_cast<Int>(teamAt(1, 1, winner));
  if (t.CurrentTeam != 0) draw.shortEntry(t.CurrentTeam, championRow, 0.864);
}

namespace {

// Lays out the head in fractions of the page size: a grid of four rows and two boxes beside the
// report title, then the summary line and the number of entries. Font settings carry over from one
// print call to the next, so calls can't be reordered freely.
void PrintIqtHead(Tournament& t, Printer& p, const IqtChoice& c, int pass) {
  const double w = p.width(), h = p.height();
  const double padX = w * 0.005, padY = h * 0.002;
  p.setFontSize(8);
  p.setFontBold(false);
  p.setFontItalic(true);
  p.moveTo(w * 0.80, h * 0.15);
  p.printLine(c.date + (pass == 1 ? "  IQT Report, Page 4" : "  IQT Report, Page 5"));
  p.setFontItalic(false);

  p.setLineWidth(kIqtGridWidth);
  const double col[3] = {w * 0.25, w * 0.67, w * 0.97};
  double row[5];
  for (int r = 0; r < 5; ++r) row[r] = h * (0.01 + 0.03 * r);
  for (double x : col) p.line(x, row[0], x, row[4]);
  for (double y : row) p.line(col[0], y, col[2], y);

  p.setFontName("Arial");
  p.setFontBold(true);
  p.setFontSize(36);
  p.moveTo(w * 0.05, h * 0.005);
  p.printLine("TFA");
  p.setFontSize(18);
  p.setCurrentX(w * 0.08);
  p.printLine("IQT");
  p.setCurrentX(w * 0.05);
  p.printLine("REPORT");

  p.setFontBold(false);
  p.setFontSize(12);
  p.setFontName("Helvetica");
  static const char* const labels[4][2] = {{"HOST SCHOOL: ", "SCHOOL PHONE: "},
                                           {"DATES: ", "PARTICIPATING SCHOOLS: "},
                                           {"HOST COACH: ", "HOME PHONE: "},
                                           {"EMAIL: ", "FAX: "}};
  // Row r pairs host line r on the left with line r + 4 on the right, so the first row prints
  // host[0] and host[4].
  static const int boxes[4][2] = {{0, 4}, {1, 5}, {2, 6}, {3, 7}};
  for (int r = 0; r < 4; ++r)
    for (int k = 0; k < 2; ++k) {
      p.moveTo(col[k] + padX, row[r] + padY);
      p.printInline(labels[r][k] + Trim(c.host[static_cast<std::size_t>(boxes[r][k])]));
    }

  p.moveTo(w * 0.01, h * 0.19);
  p.printLine(pass == 1 ? "SUMMARY OF CX (Team) Debate" : "SUMMARY OF Lincoln-Douglas Debate");
  p.setFontBold(true);
  p.setFontSize(18);
  p.setCurrentX(w * 0.01);
  p.printInline(pass == 1 ? "CX DEBATE" : "LD DEBATE");
  p.setFontBold(false);
  p.setFontSize(12);
  p.setCurrentX(w * 0.48);
  p.printInline("NUMBER OF ENTRIES: " + std::to_string(IqtEntryCount(t, t.CurrentDivision)));
}

}  // namespace

void PrintIqtReport(Tournament& t, Printer& p, const IqtChoice& c) {
  p.setOrientation(Orientation::Landscape);
  p.printLine(" ");  // an empty line starts the first page
  bool pagePrinted = false;
  for (int pass = 1; pass <= 2; ++pass) {
    const bool chosen = pass == 1 ? c.cx : c.ld;
    if (!chosen) continue;
    const int d = pass == 1 ? c.cxDivision : c.ldDivision;
    // A division out of range becomes 1, and the choice stays in CurrentDivision after the run.
    t.CurrentDivision = static_cast<Int>(d >= 1 && d <= kMaxDivision ? d : 1);
    // One slot decides the layout of the page: the octafinals count as held when side 1 of their
    // first debate has a team.
    const bool octafinals = IqtTeamNumber(t.ElimTeam(4, t.CurrentDivision, 1, 1));
    // The page is advanced only after a printed one, so a run with LD alone does not begin with a
    // blank page.
    if (pagePrinted) p.newPage();
    PrintIqtHead(t, p, c, pass);
    PrintIqtBracket(t, p, pass, octafinals);
    pagePrinted = true;
  }
}

}  // namespace kalv::results
