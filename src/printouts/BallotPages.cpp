#include "printouts/BallotPages.h"

#include <algorithm>

#include "data/Codec.h"
#include "data/Settings.h"
#include "data/EntityRanges.h"
#include "printouts/BallotPen.h"

namespace kalv {

namespace {

// Table lines are drawn five printer dots wide (at 300 dots an inch).
constexpr double kCellLineWidth = 5 * 1440.0 / 300;

constexpr const char* kDecision = "The better debating was done by the ___________ from ______________________";
constexpr const char* kLowPoint = "Please check on this line if a low-point win was intended: _______";
constexpr const char* kSigned = "Signed: _________________________________________";
constexpr const char* kComments = " COMMENTS & REASON FOR DECISION:";
constexpr const char* kContestant = "TEAM OR CONTESTANT NAME";
constexpr const char* kNoJudge = "____________";
constexpr const char* kTenMinutes =
    "10:00  9:45  9:30  9:15  9:00  8:45  8:30  8:15  8:00  7:45  7:30  7:15  7:00  6:45  6:30  6:15  6:00  "
    "5:45  5:30  5:15";
constexpr const char* kFiveMinutes =
    " 5:00  4:45  4:30  4:15  4:00  3:45  3:30  3:15  3:00  2:45  2:30  2:15  2:00  1:45  1:30  1:15  1:00  "
    "0:45  0:30  0:15";
constexpr const char* kSummary = "Summary Speech Points: ________";

// Box edges of the team tables, first side then second side.
const std::vector<double> kTenEdges = {0.001, 0.047, 0.29, 0.37, 0.44, 0.501, 0.547, 0.79, 0.87, 0.94};
const std::vector<double> kNdtEdges = {0.001, 0.047, 0.29, 0.44, 0.501, 0.547, 0.79, 0.94};

// The ballot pen with the table lines of these pages.
struct Pen : BallotPen {
  using BallotPen::BallotPen;
  void line(double fx1, double y1, double fx2, double y2) {
    p.setLineWidth(kCellLineWidth);
    p.line(fx1 * W, y1, fx2 * W, y2);
  }
};

// One ballot of the list with what the round tables say of its debate.
struct Ballot {
  int division = 0, slot = 0;
  int aff = 0, neg = 0, judge = 0, room = 0, flight = 0;
  bool twoPerson = true;  // teams of more than one person
  bool ranks = true;      // rank headings and blanks
  bool flighted = false;  // the ballot's own division debates in flights
};

int Setting(const Tournament& t, int division, int item) {
  return IsDivision(division) ? t.DivisionSettings(division, item) : 0;
}

// The layout values of a division.
void ApplyDivision(const Tournament& t, int division, Ballot& b) {
  b.division = division;
  b.twoPerson = Setting(t, division, 3) != 1;
  b.ranks = b.twoPerson && Setting(t, division, 4) != 1;
  b.flighted = Setting(t, division, 6) == 1;
}

// False for a key that names no team, or a judge outside the range.
bool LookUp(const Tournament& t, const std::string& key, const BallotOptions& o, Ballot& b) {
  const BallotRef ref = ReadBallotKey(key);
  if (ref.team == 0) return false;
  const int round = t.CurrentRound;
  ApplyDivision(t, ref.division, b);
  b.slot = ref.slot;
  b.aff = ref.team;
  const int neg = t.Opponent(b.aff, round);
  b.neg = IsEntity(neg) ? neg : 0;
  const int judge = b.slot >= 1 && b.slot <= kMaxSlot ? t.BallotJudge(b.aff, round, b.slot) : 0;
  b.judge = IsEntity(judge) ? judge : 0;
  const int room = t.DebateRoom(b.aff, round);
  b.room = IsEntity(room) ? room : 0;
  b.flight = t.DebateFlight(b.aff, round);
  return JudgeInRange(b.judge ? t.JudgeName[b.judge] : std::string(), o.rangeStart, o.rangeEnd);
}

std::string JudgeLine(const Tournament& t, const Ballot& b) {
  return b.judge ? Trim(t.JudgeName[b.judge]) : std::string(kNoJudge);
}
std::string RoomLine(const Tournament& t, const Ballot& b) {
  return b.room ? "Room: " + Trim(t.RoomName[b.room]) : std::string("Room: Check with Tab Room");
}
std::string DivisionLine(const Tournament& t, int division) {
  std::string name = IsDivision(division) ? Trim(t.TournLines[3 + division]) : std::string();
  return name.empty() ? Trim(t.TournLines[1]) : name;
}
std::string TeamName(const Tournament& t, int team) { return team ? Trim(t.TeamName[team]) : std::string(); }
// Speaker 1 or 2 of a team as the screen loaded them.
std::string Speaker(const Tournament& t, int team, int speaker) {
  if (!team) return {};
  return Trim(Field(t.SortList6[team], speaker == 1 ? 1 : 25, 24));
}
// Formats "6" and "K" speak of proposition and opposition.
bool PropositionWording(const Tournament& t) {
  const char f = TournamentFormat(t);
  return f == '6' || f == 'K';
}

// The start and division lines at the left edge (in the type size in
// force), then the tournament's name, place and dates centred.
void StartDivisionAndTitle(Pen& pen, const Tournament& t, const Ballot& b, const BallotOptions& o) {
  pen.endX(1, StartLine(b.flighted, b.flight, t.CurrentRound, o.times));
  pen.endX(1, DivisionLine(t, b.division));
  PrintBallotTournamentLines(pen, t);
}

// The band at the top: round number, judge, (school codes,) room, start,
// division, then the tournament's name, place and dates.
void HeaderBand(Pen& pen, const Tournament& t, const Ballot& b, const BallotOptions& o,
                const std::string* schoolCodes) {
  pen.p.setFontName("Arial");
  pen.bold(true);
  pen.setY(1);
  pen.size(24);
  pen.centred(0.5, std::to_string(t.CurrentRound), false);
  pen.rightTo(0.95, JudgeLine(t, b), true);
  pen.size(12);
  if (schoolCodes) pen.rightTo(0.95, *schoolCodes, true);
  pen.setY(1);
  pen.endX(1, RoomLine(t, b));
  StartDivisionAndTitle(pen, t, b, o);
}

// The lines kept free under the title for the instruction text; returns
// the instruction mark.
double KeptFree(Pen& pen, const BallotOptions& o, int instructionLines) {
  pen.bold(false);
  pen.blank(6, 2);
  const double mark = pen.y();
  pen.blank(6, 2);
  pen.size(12);
  if (!Trim(o.instruction).empty()) pen.blank(12, instructionLines);
  return mark;
}

// One row of speakers with the points (and rank) blanks of both sides.
void SpeakerRow(Pen& pen, double points, const std::string& a, const std::string& b, const std::string& blank,
                bool ranks) {
  pen.size(points);
  pen.on(0.07, a);
  pen.on(0.3, blank);
  if (ranks) pen.on(0.38, blank);
  pen.on(0.57, b);
  pen.on(0.8, blank);
  if (ranks) pen.end(0.88, blank);
}

void PrepTime(Pen& pen, int prepTime) {
  pen.size(10);
  if (prepTime == 0) {
    pen.blank(10);
    return;
  }
  pen.p.setFontName("Courier New");
  pen.size(5);
  auto both = [&pen](const std::string& s) {
    pen.onX(1, s);
    pen.endX(pen.W / 2 + 1, s);
  };
  // A row longer than its half of the page (the ten-minute row runs about
  // five inches at 5 points) is printed as two or more equal lines, so that
  // the two copies stay apart. Its times are fields of five characters
  // joined by one blank.
  auto row = [&pen, &both](const std::string& times) {
    const std::size_t count = (times.size() + 1) / 6;
    auto piece = [&times](std::size_t first, std::size_t n) { return times.substr(6 * first, 6 * n - 1); };
    std::size_t perLine = count;
    while (perLine > 1 && pen.p.textWidth(piece(0, perLine)) > pen.W / 2 - 0.02 * pen.W) {
      const std::size_t lines = (count + perLine - 1) / perLine + 1;
      perLine = (count + lines - 1) / lines;
    }
    for (std::size_t first = 0; first < count; first += perLine) both(piece(first, std::min(perLine, count - first)));
  };
  both("Preparation Time Remaining:");
  pen.blank(5);
  if (prepTime == 1) {
    row(kTenMinutes);
    pen.blank(5);
  }
  row(kFiveMinutes);
  pen.size(10);
  pen.p.setFontName("Arial");
}

// The decision line, the optional low-point-win and signature lines, the
// heavy rule and the comments heading.
void DecisionAndComments(Pen& pen, const BallotOptions& o, int leadLines, const std::string& sideCaption) {
  PrintBallotDecision(pen, o.lowPointWin, o.signature, leadLines, sideCaption);
}

}  // namespace

void PrintBallotTournamentLines(BallotPen& pen, const Tournament& t) {
  pen.size(24);
  pen.centredName(0.5, UCase(Trim(t.TournLines[1])), true);
  pen.size(18);
  pen.centredName(0.5, Trim(t.TournLines[2]), true);
  pen.size(14);
  pen.centredName(0.5, Trim(t.TournLines[3]), true);
}

void PrintBallotDecision(BallotPen& pen, bool lowPointWin, bool signature, int leadLines,
                         const std::string& sideCaption, int captionLines) {
  pen.bold(false);
  pen.blank(10, leadLines);
  pen.centred(0.5, kDecision, true);
  pen.size(6);
  pen.centred(0.5, sideCaption, false);
  pen.centred(0.7, kContestant, false);
  pen.endLine();
  pen.blank(6, captionLines);
  pen.size(10);
  if (lowPointWin) {
    pen.centred(0.5, kLowPoint, true);
    pen.blank(6, 2);
    pen.size(10);
  }
  if (signature) {
    pen.blank(10);
    pen.centred(0.5, kSigned, true);
    pen.blank(6);
  }
  const double y = pen.y();
  pen.p.setLineWidth(kCellLineWidth);
  pen.p.line(0.01 * pen.W, y, 0.95 * pen.W, y);
  pen.blank(8);
  pen.endX(1, kComments);
}

namespace {

void InstructionText(Pen& pen, const BallotOptions& o, double mark) {
  const InstructionSplit lines = SplitInstruction(o.instruction);
  if (lines.first.empty()) return;
  pen.bold(false);
  pen.size(12);
  pen.setY(mark);
  pen.end(0.025, lines.first);
  if (!lines.second.empty()) pen.end(0.05, lines.second);
}

// The cell lines: each edge from top to bottom, then across each half at
// the heights given.
void Cells(Pen& pen, const std::vector<double>& edges, double top, double bottom, const std::vector<double>& rows) {
  for (double e : edges) pen.line(e, top, e, bottom);
  const std::size_t half = edges.size() / 2;
  for (double y : rows) {
    pen.line(edges.front(), y, edges[half - 1], y);
    pen.line(edges[half], y, edges.back(), y);
  }
}

// Side labels of the NDT and three-speaker pages; returns the table top.
double SideLabels(Pen& pen, const Ballot& b, const std::string& first, const std::string& second) {
  pen.bold(true);
  pen.size(12);
  pen.onX(1, first);
  pen.onX(pen.W / 2, second);
  pen.size(6);
  if (!b.twoPerson) {
    pen.on(0.3, "POINTS");
    pen.on(0.8, "POINTS");
  }
  pen.size(12);
  pen.endLine();
  const double top = pen.y();
  pen.blank(6);
  pen.size(12);
  return top;
}

// The team row of the NDT and three-speaker pages; returns the team-row rule.
double TeamRow(Pen& pen, const Ballot& b, const std::string& aff, const std::string& neg) {
  auto headings = [&pen, &b](double x) {
    pen.size(6);
    pen.on(x, "POINTS");
    if (b.ranks) pen.on(x + 0.08, "RANKS");
    pen.size(12);
  };
  if (b.twoPerson) {
    pen.size(6);
    pen.on(0.003, "  POS");
    pen.size(12);
  }
  pen.on(b.twoPerson ? 0.05 : 0.025, aff);
  if (b.twoPerson) {
    headings(0.3);
    pen.size(6);
    pen.on(0.503, "  POS");
    pen.size(12);
  }
  pen.on(b.twoPerson ? 0.55 : 0.525, neg);
  if (b.twoPerson) headings(0.8);
  pen.endLine();
  const double rule = pen.y();
  pen.blank(6);
  return rule;
}

// The heights the speaker rows of the two-speaker pages leave: below the
// first row, and the bottom of the table (two-person layout only).
struct RowMarks {
  double first = 0, bottom = 0;
};
// The first speakers' row and, in the two-person layout, the second's; each
// row ends with 6-point lines, `linesAfterFirst` of them after the mark of
// the first row.
RowMarks TwoSpeakerRows(Pen& pen, const Tournament& t, const Ballot& b, int linesAfterFirst) {
  pen.bold(false);
  const std::string blank = b.twoPerson ? "" : "_____";
  RowMarks m;
  SpeakerRow(pen, 12, Speaker(t, b.aff, 1), Speaker(t, b.neg, 1), blank, b.ranks);
  pen.blank(6);
  m.first = pen.y();
  pen.blank(6, linesAfterFirst);
  if (b.twoPerson) {
    SpeakerRow(pen, 12, Speaker(t, b.aff, 2), Speaker(t, b.neg, 2), blank, b.ranks);
    pen.blank(6);
    m.bottom = pen.y();
    pen.blank(6);
  }
  return m;
}

// Walks the list: one page for each ballot that passes.
template <typename Page>
int WalkBallots(Tournament& t, Printer& p, const BallotOptions& o, Page page) {
  p.setOrientation(Orientation::Portrait);
  p.setFontName("Arial");
  p.printLine();
  Pen pen(p);
  int pages = 0;
  const int count = t.SortList1.count;
  const bool roundKnown = t.CurrentRound >= 1 && t.CurrentRound <= kMaxRound;
  for (int i = 1; roundKnown && i <= count; ++i) {
    Ballot b;
    if (!LookUp(t, t.SortList1[i], o, b)) continue;
    if (++pages > 1) p.newPage();
    page(pen, b);
  }
  p.endDoc();
  return pages;
}

std::string SchoolCodeLine(const Tournament& t, const Ballot& b, const BallotSources& src) {
  auto prefix = [&](int team) -> std::string {
    const int school = team ? t.TeamSchool[team] : 0;
    if (school <= kMaxEntity || school > 2 * kMaxEntity) return {};
    const std::size_t rec = static_cast<std::size_t>(school - kMaxEntity);
    const std::string p = rec < src.prefixes.size() ? src.prefixes[rec] : std::string();
    return Trim(p).empty() ? std::string() : p;
  };
  std::string line;
  const std::string first = prefix(b.aff);
  if (!first.empty()) line = first + " / ";
  return line + prefix(b.neg);
}

void StandardPage(Pen& pen, const Tournament& t, const Ballot& b, const BallotOptions& o, const BallotSources& src) {
  const bool prop = PropositionWording(t);
  const double H = pen.H;
  const std::string codes = SchoolCodeLine(t, b, src);
  HeaderBand(pen, t, b, o, &codes);
  const double instructionMark = KeptFree(pen, o, o.prepTime ? 2 : 1);

  // Side labels; in the one-person layout the points headings go here.
  pen.bold(true);
  pen.size(12);
  pen.onX(1, prop ? "PROPOSITION" : "AFFIRMATIVE");
  pen.onX(pen.W / 2, prop ? "OPPOSITION" : "NEGATIVE");
  pen.size(6);
  const double captionMark = pen.y() + 0.03 * H;
  double rowMark = pen.y();
  if (!b.twoPerson) {
    pen.setY(rowMark - 0.005 * H);
    pen.on(0.3, "POINTS");
    pen.on(0.8, "POINTS");
  }

  // Team row.
  pen.setY(rowMark);
  pen.blank(12);
  const double top = pen.y();
  pen.blank(6);
  if (b.twoPerson) pen.on(0.003, "  POS");
  pen.size(12);
  pen.on(b.twoPerson ? 0.05 : 0.025, TeamNameWithCode(TeamName(t, b.aff), src.codes));
  rowMark = pen.y();
  auto headings = [&](double x) {
    pen.setY(rowMark - 0.005 * H);
    pen.size(6);
    pen.on(x, "POINTS");
    if (b.ranks) pen.on(x + 0.08, "RANKS");
  };
  if (b.twoPerson) {
    headings(0.3);
    pen.on(0.503, "  POS");
  }
  pen.setY(rowMark);
  pen.size(12);
  pen.on(b.twoPerson ? 0.55 : 0.525, TeamNameWithCode(TeamName(t, b.neg), src.codes));
  if (b.twoPerson) headings(0.8);
  pen.setY(rowMark);
  pen.size(12);
  pen.endLine();
  const double teamRule = pen.y();
  pen.blank(6);

  const RowMarks rows = TwoSpeakerRows(pen, t, b, 1);
  PrepTime(pen, o.prepTime);
  DecisionAndComments(pen, o, 1, prop ? " PROP or OPP" : "  AFF or NEG");
  InstructionText(pen, o, instructionMark);
  if (b.twoPerson) Cells(pen, kTenEdges, top, rows.bottom, {top, rows.bottom, rows.first, teamRule});

  // The maximum points under the points headings.
  const std::string caption = MaxPointsCaption(t, b.division);
  pen.bold(false);
  pen.size(5);
  pen.setY(captionMark);
  pen.on(0.3, caption);
  pen.setY(captionMark);
  pen.on(0.8, caption);
}

void NdtPage(Pen& pen, const Tournament& t, const Ballot& b, const BallotOptions& o, const BallotSources& src) {
  HeaderBand(pen, t, b, o, nullptr);
  const double instructionMark = KeptFree(pen, o, o.prepTime ? 2 : 1);
  const double top = SideLabels(pen, b, "AFFIRMATIVE", "NEGATIVE");
  const double teamRule =
      TeamRow(pen, b, TeamNameWithCode(TeamName(t, b.aff), src.codes), TeamNameWithCode(TeamName(t, b.neg), src.codes));
  // One more blank line after the first row; the rules lie a little below their marks.
  const RowMarks rows = TwoSpeakerRows(pen, t, b, 2);
  PrepTime(pen, o.prepTime);
  DecisionAndComments(pen, o, 1, "  AFF or NEG");
  InstructionText(pen, o, instructionMark);
  if (b.twoPerson) {
    const double bottom = rows.bottom + 0.02 * pen.H;
    Cells(pen, kNdtEdges, top, bottom, {top, bottom, rows.first + 0.015 * pen.H, teamRule});
  }
}

void ThreeSpeakerPage(Pen& pen, const Tournament& t, const Ballot& b, const BallotOptions& o) {
  const bool prop = PropositionWording(t);
  HeaderBand(pen, t, b, o, nullptr);
  const double instructionMark = KeptFree(pen, o, 2);
  const double top = SideLabels(pen, b, prop ? "PROPOSITION" : "AFFIRMATIVE", prop ? "OPPOSITION" : "NEGATIVE");
  const double teamRule = TeamRow(pen, b, TeamName(t, b.aff), TeamName(t, b.neg));
  pen.bold(false);
  pen.size(12);
  const std::string blank = b.twoPerson ? "" : "_____";
  auto third = [&t](int team) { return team ? Trim(t.Speaker3Name[team]) : std::string(); };
  double rules[3] = {0, 0, 0};
  for (int row = 0; row < 3; ++row) {
    const std::string a = row == 2 ? third(b.aff) : Speaker(t, b.aff, row + 1);
    const std::string n = row == 2 ? third(b.neg) : Speaker(t, b.neg, row + 1);
    SpeakerRow(pen, 12, a, n, blank, b.ranks);
    pen.blank(12);
    rules[row] = pen.y();
    pen.blank(12);
  }
  const double summaryMark = pen.y();
  // Format "P" pages speak of affirmative and negative at the top, and so
  // under the decision line too.
  DecisionAndComments(pen, o, 2, prop ? " PROP or OPP" : "  AFF or NEG");
  InstructionText(pen, o, instructionMark);
  if (b.twoPerson) Cells(pen, kTenEdges, top, rules[2], {top, rules[2], rules[0], teamRule, rules[1]});
  if (TournamentFormat(t) == 'K') {
    pen.bold(true);
    pen.size(12);
    pen.setY(summaryMark);
    pen.end(0.045, kSummary);
    pen.setY(summaryMark);
    pen.end(0.545, kSummary);
    pen.bold(false);
  }
}

}  // namespace

int PrintStandardBallots(Tournament& t, Printer& p, const BallotOptions& o, const BallotSources& src) {
  return WalkBallots(t, p, o, [&](Pen& pen, const Ballot& b) { StandardPage(pen, t, b, o, src); });
}

int PrintNDTBallots(Tournament& t, Printer& p, const BallotOptions& o, const BallotSources& src) {
  return WalkBallots(t, p, o, [&](Pen& pen, const Ballot& b) { NdtPage(pen, t, b, o, src); });
}

int PrintThreeSpeakerBallots(Tournament& t, Printer& p, const BallotOptions& o) {
  return WalkBallots(t, p, o, [&](Pen& pen, const Ballot& b) { ThreeSpeakerPage(pen, t, b, o); });
}

int PrintFullBallots(Tournament& t, Printer& p, const BallotOptions& o, const BallotSources& src) {
  const char format = TournamentFormat(t);
  if (format == 'P' || format == 'K') return PrintThreeSpeakerBallots(t, p, o);
  if (format == '5') return PrintNDTBallots(t, p, o, src);
  return PrintStandardBallots(t, p, o, src);
}

void PrintBlankBallot(Tournament& t, Printer& p, const BallotOptions& o) {
  p.setOrientation(Orientation::Portrait);
  p.setFontName("Arial");
  p.printLine();
  Pen pen(p);
  const bool prop = PropositionWording(t);
  const int round = t.CurrentRound;

  // The first ballot of the list decides the division; its debate, the flight.
  const BallotRef first = t.SortList1.count >= 1 ? ReadBallotKey(t.SortList1[1]) : BallotRef{};
  Ballot b;
  ApplyDivision(t, first.division, b);
  if (!IsDivision(first.division)) b.flighted = Setting(t, t.CurrentDivision, 6) == 1;
  const bool roundKnown = round >= 1 && round <= kMaxRound;
  b.flight = first.team && roundKnown ? t.DebateFlight(first.team, round) : 0;

  pen.bold(true);
  pen.setY(1);
  pen.size(24);
  pen.centred(0.5, std::to_string(round), false);
  pen.setY(1);
  pen.size(9);
  pen.endX(1, "");
  StartDivisionAndTitle(pen, t, b, o);

  const double instructionMark = KeptFree(pen, o, 2);

  const char* points = "POINTS: _________";
  pen.bold(true);
  pen.size(12);
  pen.onX(1, prop ? "PROPOSITION" : "AFFIRMATIVE");
  pen.onX(pen.W / 2, prop ? "OPPOSITION" : "NEGATIVE");
  if (!b.twoPerson) {
    pen.size(6);
    pen.on(0.3, points);
    pen.on(0.8, points);
  }
  pen.size(12);
  pen.endLine();
  const double top = pen.y();

  const std::string school = "School:______________________";
  pen.blank(6);
  if (b.twoPerson) {
    for (double half : {0.0, 0.5}) {
      pen.size(6);
      pen.on(half + 0.003, "  POS");
      pen.size(9);
      pen.on(half + 0.05, school);
      pen.size(6);
      pen.on(half + 0.3, points);
      if (b.ranks) pen.on(half + 0.38, "RANKS");
      pen.size(9);
    }
  } else {
    pen.size(9);
    pen.on(0.025, school);
    pen.on(0.525, school);
  }
  pen.size(9);
  pen.endLine();
  const double schoolMark = pen.y();

  pen.blank(6);
  pen.bold(false);
  const std::string speaker = "Speaker: _____________________________";
  const std::string blank = b.twoPerson ? "" : "_____";
  double rowMarks[2] = {0, 0};
  for (int row = 0; row < (b.twoPerson ? 2 : 1); ++row) {
    SpeakerRow(pen, 9, speaker, speaker, blank, b.ranks);
    pen.blank(6);
    rowMarks[row] = pen.y();
    pen.blank(6);
  }

  DecisionAndComments(pen, o, 2, prop ? " PROP or OPP" : "  AFF or NEG");
  InstructionText(pen, o, instructionMark);
  if (b.twoPerson) Cells(pen, kTenEdges, top, rowMarks[1], {top, rowMarks[1], rowMarks[0], schoolMark});
  p.endDoc();
}

}  // namespace kalv
