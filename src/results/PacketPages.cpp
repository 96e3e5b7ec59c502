/*
 * Prints the packet: one block per team, with a column for each round and a record column at the
 * right. PrintPacketPages sorts the ranked teams into SortList1, then either runs the
 * three-speaker packet or prints the chosen pages of the one- to three-judge layouts. Both layouts
 * print a block's left-hand lines first and remember the height of each row, then go back and
 * place the round cells and record figures at those heights. Ranks, places and tie values are read
 * from the tournament's tables, so the standings must be in place beforehand. Printing changes
 * SortList1, the current team and several scratch texts.
 */
#include "results/PacketPages.h"
#include "data/QuadsModel.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>

#include "data/Codec.h"
#include "data/DebatesHeld.h"
#include "data/PageHeaders.h"
#include "data/Settings.h"
#include "results/StandingsLines.h"

namespace kalv::results {

namespace {

// Stands in the ballot tables for points typed "A". 99.5 has an exact binary form, so comparing
// with == is reliable.
constexpr float kPacketAverageMarker = 99.5f;

// Also used for judge numbers, which share the range.
bool PacketTeamValid(int n) { return n >= 1 && n <= kMaxEntity; }

char PacketFormatLetter(const Tournament& t) { return TournamentFormat(t); }

// The clamp lets the result index the per-division tables even when no division is selected.
int PacketDivision(const Tournament& t) { return std::clamp<int>(t.CurrentDivision, 1, kMaxDivision); }

// A speaker's points on a ballot slot, as the ballot tables hold them.
float PacketStoredPoints(const Tournament& t, int team, int round, int slot, int speaker) {
  switch (speaker) {
    case 1: return t.Speaker1Points(team, round, slot);
    case 2: return t.Speaker2Points(team, round, slot);
    default: return t.Speaker3Points(team, round, slot);
  }
}

// The points shown for a speaker: the average in a bye and for points typed "A".
double PacketShownPoints(const Tournament& t, int team, int round, int slot, int speaker) {
  // The average tables count speakers from 0, the ballot tables from 1, hence speaker - 1. The bye
  // is handled first because its slot need not hold points.
  float v = PacketStoredPoints(t, team, round, slot, speaker);
  if (t.RoundOutcome(team, round) == 1) v = t.AveragePoints(team, speaker - 1);
  if (v == kPacketAverageMarker) v = t.AveragePoints(team, speaker - 1);
  return v;
}

// The rank shown: the average rank in a bye and for points typed "A".
double PacketShownRank(const Tournament& t, int team, int round, int slot, int speaker) {
  // Any speaker but 1 reads the second speaker's rank; the three-speaker packet prints no ranks,
  // so it does not come here.
  double q = speaker == 1 ? t.Speaker1Rank(team, round, slot) : t.Speaker2Rank(team, round, slot);
  if (t.RoundOutcome(team, round) == 1 || PacketStoredPoints(t, team, round, slot, speaker) == kPacketAverageMarker)
    q = t.AverageRank(team, speaker - 1);
  return q;
}

std::string PacketJudgeText(const Tournament& t, int judge) {
  if (!PacketTeamValid(judge)) return {};
  return Trim(Left(t.JudgeName[judge], 10));
}

std::string PacketOpponentCode(const Tournament& t, int team, int round) {
  // Blank where the other team is gone.
  const int o = NamedOpponent(t, round, team);
  return o != 0 ? Trim(t.TeamCode[o]) : std::string();
}

// The decision letters of the ballot slots 1..slots; a bye all "W", a
// forfeit all "L". A missing first decision leaves a blank in front.
std::string PacketDecisionText(const Tournament& t, int team, int round, int slots) {
  // Decisions 1, 2, 1 give "WLW". With the first missing, then 1 and 2, the text is " WL"; a later
  // missing one adds nothing, so 1, 0, 2 gives "WL".
  std::string text = " ";
  for (int s = 1; s <= slots; ++s) {
    const int d = t.BallotDecision(team, round, s);
    const std::string letter = d == 1 ? "W" : d == 2 ? "L" : "";
    if (s == 1) {
      if (!letter.empty()) text = letter;
    } else {
      text += letter;
    }
  }
  // The round's outcome overrides whatever the ballots hold, filling all slots asked for.
  if (t.RoundOutcome(team, round) == 1) text = std::string(static_cast<std::size_t>(slots), 'W');
  if (t.RoundOutcome(team, round) == 2) text = std::string(static_cast<std::size_t>(slots), 'L');
  return text;
}

// The figures of a packet page, in printer units.
struct PacketGeometry {
  // unit is the small step for indents and for the gaps around blocks, vunit the downward nudge of
  // small print, and recordHalf the offset from recordX to the middle of the record column.
  double printWidth = 0, unit = 0, vunit = 0, eighth = 0, recordX = 0, recordHalf = 0;
  double roundWidth = 0, halfRoundWidth = 0;
  int roundCount = 0;
  // Left edges by round number from 1; entry 0 is not used.
  std::array<double, kMaxRound + 2> roundX{};
};

double PacketRound(double v, bool rounded) { return rounded ? std::nearbyint(v) : v; }

// With a print width of 8000 and 7 rounds, round 1 starts at 1800, the record column at 6700, and
// the 4900 between them gives columns of 700. The record column's middle lies 650 further right.
PacketGeometry MakePacketGeometry(const Printer& p, int width, int roundCount, bool rounded) {
  PacketGeometry g;
  g.printWidth = p.width() * 0.96;
  // Width 10 is full size and each step below takes off 3 percent, so width 8 prints at 94
  // percent.
  if (width < 10) g.printWidth -= g.printWidth * (10 - width) * 0.03;
  g.unit = PacketRound(g.printWidth * 0.004, rounded);
  g.vunit = PacketRound(p.height() * 0.003, rounded);
  g.eighth = PacketRound(g.printWidth / 8, rounded);
  g.roundX[1] = PacketRound(g.eighth * 1.8, rounded);
  g.recordX = PacketRound(g.eighth * 6.7, rounded);
  g.recordHalf = PacketRound((g.printWidth - g.recordX) / 2, rounded);
  g.roundCount = std::clamp(roundCount, 0, kMaxRound);
  // A plan without a preliminary round has no round columns (no division by 0).
  if (g.roundCount > 0) {
    const double band = g.recordX - g.roundX[1];
    // The rounded form gives whole-unit columns that may miss the band slightly: 4900 over 9
    // rounds gives 544 each, 4896 in all. The other form divides exactly, so the last column ends
    // at the record column.
    g.roundWidth = rounded ? std::nearbyint(band / g.roundCount) : std::nearbyint(band) / g.roundCount;
    g.halfRoundWidth = PacketRound(g.roundWidth / 2, rounded);
  }
  for (int i = 2; i <= g.roundCount; ++i)
    g.roundX[static_cast<std::size_t>(i)] = g.roundX[static_cast<std::size_t>(i - 1)] + g.roundWidth;
  return g;
}

double PacketRoundLeft(const PacketGeometry& g, int r) { return g.roundX[static_cast<std::size_t>(r)]; }

// Prints a text at a position in a size without ending the line.
void PacketAt(Printer& p, double x, double y, double size, const std::string& text) {
  // The font size stays set after the call, so code that measures or prints next has to set its
  // own.
  p.setFontSize(size);
  p.moveTo(x, y);
  p.printInline(text);
}

// "ROUND 1" ... or "RD 1" ... from seven rounds on, then the line feed.
void PacketRoundHeadings(Printer& p, const PacketGeometry& g) {
  for (int i = 1; i <= g.roundCount; ++i) {
    p.setCurrentX(3 * g.unit + PacketRoundLeft(g, i));
    p.printInline((g.roundCount < 7 ? "ROUND " : "RD ") + std::to_string(i));
  }
  p.printLine();
}

// The rules of a page: under each round column's left edge, the record
// column, both edges; none on a page without a block.
void PacketColumnRules(Printer& p, const PacketGeometry& g, double topY, double bottomY) {
  // A bottom of 0 means that no block was closed on this page.
  if (bottomY <= 0) return;
  for (int k = 1; k <= g.roundCount; ++k) p.line(PacketRoundLeft(g, k), topY, PacketRoundLeft(g, k), bottomY);
  p.line(g.recordX, topY, g.recordX, bottomY);
  p.line(g.unit, topY, g.unit, bottomY);
  p.line(g.printWidth - g.unit, topY, g.printWidth - g.unit, bottomY);
}

// The cells have left the print position anywhere in the block, so it returns to the last row,
// feeds one 10-point line and draws the rule a unit below. The next block starts from the returned
// height.
double PacketCloseBlock(Printer& p, const PacketGeometry& g, double lastRowY) {
  p.setFontSize(10);
  p.setCurrentY(lastRowY);
  p.printLine();
  p.setCurrentY(p.currentY() + g.unit);
  const double y = p.currentY();
  p.line(g.unit, y, g.printWidth - g.unit, y);
  p.setCurrentY(y);
  return std::nearbyint(y);
}

std::string PacketSchoolText(const Tournament& t, int team) {
  const int school = t.TeamSchool[team];
  // School numbers run from 401 to 800 and the names from 1 to 400; a team without a school gives
  // an empty text.
  return school >= 401 && school <= 800 ? Trim(t.SchoolName[school - 400]) : std::string();
}

// Column 1 of the order table gives a team's rank. Column 0 is the reverse, the team at a rank,
// with the number of ranked teams in entry 0.
int PacketTeamRank(const Tournament& t, int team) { return t.TeamOrder(team, 1); }
int PacketSpeakerPlace(const Tournament& t, int team, int speaker) { return t.SpeakerOrder(team, speaker, 1); }

// A break size of 0 shows no seeds, and an unranked team (0) fails the lower bound.
bool PacketShowsSeed(const Tournament& t, int team, int breakSize) {
  const int k = PacketTeamRank(t, team);
  return k >= 1 && k <= breakSize;
}
// Places stop at 25 even when the break is larger: a break of 64 shows places 1-25, a break of 8
// shows 1-8.
bool PacketShowsPlace(const Tournament& t, int team, int speaker, int breakSize) {
  const int place = PacketSpeakerPlace(t, team, speaker);
  return place >= 1 && place <= breakSize && place <= 25;
}

// The packet page of the one-, two- and three-judge layouts.
class JudgedPacketPage {
 public:
  JudgedPacketPage(Tournament& t, Printer& p, int slots, const PacketOptions& o)
      : t_(t), p_(p), slots_(slots), o_(o), division_(PacketDivision(t)) {
    const char f = PacketFormatLetter(t);
    parliament_ = f == '6' || f == 'K';
    // The pro and con wording needs both settings; combined names alone do not change the side
    // labels.
    proCon_ = t.CombineSpeakerNames[division_] == 1 && t.FlipCoin[division_] == 1;
    combine_ = t.CombineSpeakerNames[division_] == 1;
    onePerson_ = t.DivisionSettings(division_, 3) == 1;
    breakSize_ = BreakSizeOf(t, division_);
  }

  void print(int first, int last, bool lastPage) {
    p_.setCurrentY(p_.currentY() - p_.textHeight("TEST"));
    // Only the one-judge page drops the ninth column when the plan has "Q" there. The other
    // layouts keep the column and leave it empty for teams held by the quads.
    g_ = MakePacketGeometry(p_, o_.width, PacketRoundCount(t_, division_, slots_ == 1), true);
    PacketRoundHeadings(p_, g_);
    topY_ = std::nearbyint(p_.currentY());
    p_.line(g_.unit, topY_, g_.printWidth - g_.unit, topY_);
    p_.setCurrentY(topY_);
    bottomY_ = 0;
    const int count = t_.SortList1.count;
    // first and last are positions in SortList1, so a last page that is not full ends with the
    // list.
    for (int j = std::max(first, 1); j <= last && j <= count; ++j) {
      const int team = t_.SortList1.itemNumber(j);
      if (!PacketTeamValid(team)) continue;
      t_.CurrentTeam = static_cast<Int>(team);
      block(team);
    }
    // Drawn after the blocks, since the bottom of the page's last block is not known earlier.
    PacketColumnRules(p_, g_, topY_, bottomY_);
    p_.setFontSize(10);
    if (!lastPage) p_.newPage();
  }

 private:
  double row(int n) const { return rows_[static_cast<std::size_t>(n)]; }
  void record(int n) { rows_[static_cast<std::size_t>(n)] = p_.currentY(); }
  // The size is set before printing so that the line feed matches it. An empty text still uses up
  // its line, which reserves the row for round cells.
  void rowLine(int n, double x, const std::string& text, double size = 10) {
    p_.setFontSize(size);
    p_.setCurrentX(x);
    record(n);
    p_.printLine(text);
    p_.setFontSize(10);
  }

  void block(int team) {
    // Rows left at 0 mean "not printed"; the later row(n) > 0 tests rely on this to leave out a
    // missing second speaker.
    rows_.fill(0);
    const SpeakerNames names = ReadSpeakerNames(t_, team);
    const double u = g_.unit;
    p_.setFontSize(10);
    p_.setCurrentY(p_.currentY() + u);
    rowLine(1, 3 * u, Trim(t_.TeamName[team]));
    // One judge: row 1 takes team and decision, 2 school and opponent, 3 the judge, 4 and 5 the
    // speakers.
    if (slots_ == 1) {
      rowLine(2, 10 * u, PacketSchoolText(t_, team));
      rowLine(3, 3 * u, "");
      rowLine(4, 10 * u, names.first);
      if (!names.second.empty()) rowLine(5, 10 * u, names.second);
    } else if (slots_ == 2) {
      // Two judges: rows 3 and 4 take the judges, 5 and 6 the first speaker's two ballots, 7 and 8
      // the second speaker's.
      twoPerson_ = !onePerson_;
      rowLine(2, 10 * u, PacketSchoolText(t_, team));
      rowLine(3, 3 * u, "", 7);
      rowLine(4, 3 * u, "");
      rowLine(5, 10 * u, names.first);
      rowLine(6, 10 * u, "");
      if (!names.second.empty() && twoPerson_) rowLine(7, 10 * u, names.second);
      // Row 8 is recorded without a line feed because closing the block supplies it. For one
      // debater it goes back to 0, so the block ends at row 5.
      record(8);
      if (!twoPerson_) rows_[8] = 0;
    } else {
      // Three judges: rows 3-5 take the judges, 6-8 the first speaker's ballots and 9-11 the
      // second speaker's. Row 11 gets its line feed when the block closes.
      rowLine(2, 10 * u, "");
      rowLine(3, 3 * u, "", 7);
      rowLine(4, 3 * u, "", 7);
      rowLine(5, 3 * u, "");
      rowLine(6, 10 * u, names.first);
      rowLine(7, 10 * u, "");
      rowLine(8, 10 * u, "");
      if (!names.second.empty()) rowLine(9, 10 * u, names.second);
      rowLine(10, 10 * u, "");
      record(11);
    }
    // The cells use the row heights recorded above, so they must come after the left-hand lines.
    for (int r = 1; r <= g_.roundCount; ++r)
      if (!IsQuadsRound(t_, division_, r)) roundCells(team, r);
    recordColumn(team);
    const double last = slots_ == 1   ? (row(5) > 0 ? row(5) : row(4))
                        : slots_ == 2 ? (row(8) > 0 ? row(8) : row(5))
                                      : row(11);
    bottomY_ = PacketCloseBlock(p_, g_, last);
  }

  std::string sideText(int team, int round) const {
    const int side = t_.DebateSide(team, round);
    const int outcome = t_.RoundOutcome(team, round);
    // A bye or forfeit replaces the side. One-judge columns have room for words, while the others,
    // with two or three decision letters beside it, show a single letter.
    if (slots_ == 1) {
      if (outcome == 1) return "Bye";
      if (outcome == 2) return "Fft";
      const char* first = parliament_ ? "Pro" : proCon_ ? "PRO" : "AFF";
      const char* second = parliament_ ? "Opp" : proCon_ ? "Con" : "Neg";
      return side == 1 ? first : side == 2 ? second : " ";
    }
    if (outcome == 1) return "B";
    if (outcome == 2) return "F";
    if (side == 1) return parliament_ ? "G" : "A";
    if (side == 2) return parliament_ ? "O" : "N";
    return " ";
  }

  void points(int team, int r, int slot, int speaker, double x, double y) {
    PacketAt(p_, x, y, 10, PacketNumber(PacketShownPoints(t_, team, r, slot, speaker)));
  }
  void rank(int team, int r, int slot, int speaker, double x, double y) {
    PacketAt(p_, x, y, 10, PacketNumber(PacketShownRank(t_, team, r, slot, speaker)));
  }

  void roundCells(int team, int r) {
    const double u = g_.unit, x = 3 * u + PacketRoundLeft(g_, r),
                 rankX = PacketRoundLeft(g_, r) + g_.halfRoundWidth + 2 * u;
    const double judgeSize = g_.roundCount > 6 ? 6 : slots_ == 3 ? 7 : 8;
    // Rounds after the through round still show decision, opponent and judge, but no points or
    // ranks.
    const bool counted = r <= t_.ThroughRound;
    if (slots_ == 1) {
      PacketAt(p_, x, row(1), 10, PacketDecisionText(t_, team, r, 1));
      PacketAt(p_, PacketRoundLeft(g_, r) + u + g_.halfRoundWidth, row(1), 10, sideText(team, r));
      PacketAt(p_, x, row(2), 8, PacketOpponentCode(t_, team, r));
      PacketAt(p_, x, row(3), judgeSize, PacketJudgeText(t_, t_.BallotJudge(team, r, 1)));
      p_.setFontSize(10);
      if (!counted) return;
      points(team, r, 1, 1, x, row(4));
      if (!combine_) rank(team, r, 1, 1, rankX, row(4));
      if (row(5) > 0 && !combine_) {
        points(team, r, 1, 2, x, row(5));
        rank(team, r, 1, 2, rankX, row(5));
      }
      return;
    }
    if (slots_ == 2) {
      PacketAt(p_, x, row(1), 10, PacketDecisionText(t_, team, r, 2));
      PacketAt(p_, PacketRoundLeft(g_, r) + g_.halfRoundWidth + 3 * u, row(1), 10, sideText(team, r));
      PacketAt(p_, x, row(2), 8, PacketOpponentCode(t_, team, r));
      PacketAt(p_, x, row(3), judgeSize, PacketJudgeText(t_, t_.BallotJudge(team, r, 1)));
      PacketAt(p_, x, row(4), judgeSize, PacketJudgeText(t_, t_.BallotJudge(team, r, 2)));
      p_.setFontSize(10);
      if (!counted) return;
      points(team, r, 1, 1, x, row(5));
      if (twoPerson_) {
        rank(team, r, 1, 1, rankX, row(5));
        points(team, r, 2, 1, x, row(6));
        if (!combine_) rank(team, r, 2, 1, rankX, row(6));
        if (row(7) > 0) {
          points(team, r, 1, 2, x, row(7));
          rank(team, r, 1, 2, rankX, row(7));
          points(team, r, 2, 2, x, row(8));
          rank(team, r, 2, 2, rankX, row(8));
        }
      } else {
        // One debater has both ballots on one row, the second ballot's points standing where the
        // rank would be.
        points(team, r, 2, 1, rankX, row(5));
      }
      return;
    }
    PacketAt(p_, x, row(1), 8, PacketDecisionText(t_, team, r, 3));
    PacketAt(p_, PacketRoundLeft(g_, r) + g_.halfRoundWidth + 4 * u, row(1), 8, sideText(team, r));
    PacketAt(p_, x, row(2), 7, PacketOpponentCode(t_, team, r));
    // Ballot s has its judge in row 2 + s, the first speaker in row 5 + s and the second in row 8
    // + s; ballot 2 uses rows 4, 7 and 10.
    for (int s = 1; s <= 3; ++s)
      PacketAt(p_, x, row(2 + s), judgeSize, PacketJudgeText(t_, t_.BallotJudge(team, r, s)));
    p_.setFontSize(10);
    if (!counted) return;
    for (int s = 1; s <= 3; ++s) {
      points(team, r, s, 1, x, row(5 + s));
      rank(team, r, s, 1, rankX, row(5 + s));
    }
    if (row(9) > 0)
      for (int s = 1; s <= 3; ++s) {
        points(team, r, s, 2, x, row(8 + s));
        rank(team, r, s, 2, rankX, row(8 + s));
      }
  }

  // Seed or place text: nothing when omitted or outside the break.
  void speakerFigures(int team, int speaker, double rowY, bool testValues) {
    const double u = g_.unit, rx = g_.recordX;
    const std::string& c1 = t_.SpeakerTieValues(team, 1, speaker);
    const std::string& c2 = t_.SpeakerTieValues(team, 2, speaker);
    // testValues leaves out tie values that are not above zero; without it the texts are printed
    // as stored.
    if (!testValues || ValueOf(c1) > 0) PacketAt(p_, u + rx, rowY + g_.vunit, 8, c1);
    if (!testValues || ValueOf(c2) > 0) PacketAt(p_, 13 * u + rx, rowY + g_.vunit, 8, c2);
    if (!o_.omitSeeds && PacketShowsPlace(t_, team, speaker, breakSize_))
      PacketAt(p_, g_.recordHalf + rx + 6 * u, rowY + 1.5 * g_.vunit, 6,
               PlaceLabel(PacketSpeakerPlace(t_, team, speaker)));
    p_.setFontSize(8);
  }

  void recordColumn(int team) {
    const double u = g_.unit, rx = g_.recordX;
    const bool testTeam = slots_ == 2;
    PacketAt(p_, 3 * u + rx, row(1), 14, t_.TeamTieValues(team, 1));
    // The first tie value stands large at the left; the second and third go in rows 1 and 2 of the
    // right half. The two-judge layout drops those two when they are not above zero.
    for (int c = 2; c <= 3; ++c) {
      const std::string& v = t_.TeamTieValues(team, c);
      if (!testTeam || ValueOf(v) > 0) PacketAt(p_, g_.recordHalf + rx + 3 * u, row(c - 1), 8, v);
    }
    if (!o_.omitSeeds && PacketShowsSeed(t_, team, breakSize_))
      PacketAt(p_, 10 * u + rx, row(3), 8, SeedLabel(PacketTeamRank(t_, team)));
    if (slots_ == 1) {
      // Combined speaker names leave no separate speaker figures to show in this layout.
      if (combine_) return;
      speakerFigures(team, 1, row(4), false);
      if (row(5) > 0) speakerFigures(team, 2, row(5), false);
    } else if (slots_ == 2) {
      speakerFigures(team, 1, row(5), true);
      if (twoPerson_ && row(7) > 0) speakerFigures(team, 2, row(7), false);
    } else {
      speakerFigures(team, 1, row(6), false);
      if (row(9) > 0) speakerFigures(team, 2, row(9), false);
    }
  }

  Tournament& t_;
  Printer& p_;
  int slots_;
  PacketOptions o_;
  int division_;
  // twoPerson_ is set again by each two-judge block; the other flags are fixed when the page is
  // made.
  bool parliament_ = false, proCon_ = false, combine_ = false, onePerson_ = false, twoPerson_ = true;
  int breakSize_ = 0;
  PacketGeometry g_;
  double topY_ = 0, bottomY_ = 0;
  // Heights by row number from 1, refilled for each team; 0 marks a row that was not printed.
  std::array<double, 15> rows_{};
};

// The packet of the three-speaker formats: every team of the list, a
// short one-ballot block or a tall three-ballot block, paged as it goes.
class ThreeSpeakerPacket {
 public:
  ThreeSpeakerPacket(Tournament& t, Printer& p, const PacketOptions& o)
      : t_(t), p_(p), o_(o), division_(PacketDivision(t)) {
    korea_ = PacketFormatLetter(t) == 'K';
    proCon_ = t.CombineSpeakerNames[division_] == 1 && t.FlipCoin[division_] == 1;
    breakSize_ = BreakSizeOf(t, division_);
  }

  void print() {
    header();
    // Positions stay unrounded here, and a "Q" in round 9 keeps its column.
    g_ = MakePacketGeometry(p_, o_.width, PacketRoundCount(t_, division_, false), false);
    p_.setFontSize(10);
    // Measured at 10 points, the size of the block's left-hand lines, because the room test below
    // counts in these lines.
    lineHeight_ = p_.textHeight("RD");
    p_.setCurrentY(p_.currentY() - p_.textHeight("TEST"));
    headings();
    for (int j = 1; j <= t_.SortList1.count; ++j) {
      const int team = t_.SortList1.itemNumber(j);
      if (!PacketTeamValid(team)) continue;
      const bool tall = hasThirdBallot(team);
      // A tall block needs 14 lines and a short one 6. On a page 10000 high with lines of 200, a
      // tall block moves to a new page below 6700, a short one below 8300.
      if (p_.currentY() + (tall ? 14 : 6) * lineHeight_ > 0.95 * p_.height()) {
        p_.newPage();
        header();
        headings();
      }
      t_.CurrentTeam = static_cast<Int>(team);
      block(team, tall);
    }
  }

 private:
  void header() {
    // The page header takes no arguments beyond the tournament and printer, so these texts are set
    // before each call. The font is reset afterwards for the body.
    t_.ScratchTexts[14] = "24";
    t_.ScratchTexts[4] = "";
    PrintPageHeader(t_, p_);
    p_.setFontSize(10);
    p_.setFontBold(false);
  }
  void headings() {
    PacketRoundHeadings(p_, g_);
    topY_ = p_.currentY();
    p_.line(g_.unit, topY_, g_.printWidth - g_.unit, topY_);
    p_.setCurrentY(topY_);
  }
  // One round with first-speaker points on the third ballot makes the whole block tall, since all
  // rounds share the same rows. Quads rounds do not count.
  bool hasThirdBallot(int team) const {
    for (int r = 1; r <= g_.roundCount; ++r)
      if (!IsQuadsRound(t_, division_, r) && t_.Speaker1Points(team, r, 3) > 0) return true;
    return false;
  }
  double row(int n) const { return rows_[static_cast<std::size_t>(n)]; }
  void rowLine(int n, double x, const std::string& text) {
    p_.setFontSize(10);
    p_.setCurrentX(x);
    rows_[static_cast<std::size_t>(n)] = p_.currentY();
    p_.printLine(text);
  }
  // The row of speaker k's points on a ballot slot.
  int speakerRow(bool tall, int speaker, int slot) const {
    // Tall blocks give each speaker three rows from row 6: speaker 2 on ballot 3 is row 11,
    // speaker 3 on ballot 3 is row 14. Short blocks use rows 4-6 and ignore the slot.
    return tall ? 6 + 3 * (speaker - 1) + slot - 1 : 3 + speaker;
  }

  std::string sideLabel(int team, int r) const {
    if (t_.RoundOutcome(team, r) == 1) return "B";
    if (t_.RoundOutcome(team, r) == 2) return "F";
    const int side = t_.DebateSide(team, r);
    if (side != 1 && side != 2) return " ";
    if (korea_) return side == 1 ? "G" : "O";
    if (proCon_) return side == 1 ? "Pro" : "Con";
    return side == 1 ? "Aff" : "Neg";
  }

  std::string judgeCell(int team, int r, int slot) const {
    double reply = t_.ReplyPoints(team, r, slot);
    // Reply points follow the same rule as speaker points: the average in a bye or for the marker.
    if (t_.RoundOutcome(team, r) == 1 || reply == kPacketAverageMarker) reply = t_.AverageReplyPoints[team];
    std::string cell = PacketNumber(reply) + " ";
    cell += PacketJudgeText(t_, t_.BallotJudge(team, r, slot));
    // From seven rounds on the columns are narrow: "38.5 " and a ten-letter name make 15
    // characters, cut to 12.
    if (g_.roundCount > 6) cell = cell.substr(0, 12);
    return cell;
  }

  void block(int team, bool tall) {
    rows_.fill(0);
    const SpeakerNames names = ReadSpeakerNames(t_, team);
    const std::string third = Trim(t_.Speaker3Name[team]);
    const double u = g_.unit;
    p_.setCurrentY(p_.currentY() + u);
    rowLine(1, 3 * u, Trim(t_.TeamName[team]));
    if (tall) {
      // Rows 2-5 stay empty at the left for the opponent and three judges. Speaker names stand on
      // their first ballot's row: 6, 9 and 12.
      for (int n = 2; n <= 5; ++n) rowLine(n, 3 * u, "");
      const std::string left[] = {names.first, "", "", names.second, "", "", third, ""};
      for (int n = 6; n <= 13; ++n) rowLine(n, 10 * u, left[n - 6]);
      // Row 14, the third speaker's last ballot, is recorded without a line feed; the one that
      // closes the block covers it.
      rows_[14] = p_.currentY();
    } else {
      rowLine(2, 3 * u, "");
      rowLine(3, 3 * u, "");
      rowLine(4, 10 * u, names.first);
      rowLine(5, 10 * u, names.second);
      rowLine(6, 10 * u, third);
    }
    const int slots = tall ? 3 : 1;
    for (int r = 1; r <= g_.roundCount; ++r) {
      if (IsQuadsRound(t_, division_, r)) continue;
      const double c = PacketRoundLeft(g_, r), x = 3 * u + c;
      // Asks for three decisions even in a short block, which otherwise shows the first ballot
      // alone.
      PacketAt(p_, x, row(1), 8, PacketDecisionText(t_, team, r, 3));
      PacketAt(p_, 4 * u + c + g_.halfRoundWidth, row(1), 8, sideLabel(team, r));
      PacketAt(p_, x, row(2), 7, PacketOpponentCode(t_, team, r));
      for (int s = 1; s <= slots; ++s) PacketAt(p_, x, row(2 + s), g_.roundCount > 6 ? 6 : 7, judgeCell(team, r, s));
      p_.setFontSize(10);
      if (r > t_.ThroughRound) continue;
      for (int k = 1; k <= 3; ++k)
        for (int s = 1; s <= slots; ++s) {
          const double v = PacketShownPoints(t_, team, r, s, k);
          const bool always = !tall || (s == 1 && k <= 2);
          if (always || v > 0) PacketAt(p_, x, row(speakerRow(tall, k, s)), 10, PacketNumber(v));
        }
    }
    recordColumn(team, tall);
    p_.setFontSize(10);
    p_.setCurrentY(row(tall ? 14 : 6));
    p_.printLine();
    const double bottom = p_.currentY() + u;
    p_.line(u, bottom, g_.printWidth - u, bottom);
    // The column rules are drawn block by block, from the previous rule to this one, because a
    // page can end after any block. topY_ then moves down for the next block.
    PacketColumnRules(p_, g_, topY_, bottom);
    p_.moveTo(0, bottom);
    topY_ = bottom;
  }

  void recordColumn(int team, bool tall) {
    const double u = g_.unit, rx = g_.recordX;
    PacketAt(p_, 3 * u + rx, row(1), 14, t_.TeamTieValues(team, 1));
    PacketAt(p_, g_.recordHalf + rx + 3 * u, row(1), 8, t_.TeamTieValues(team, 2));
    PacketAt(p_, g_.recordHalf + rx + 3 * u, row(2), 8, t_.TeamTieValues(team, 3));
    if (!o_.omitSeeds && PacketShowsSeed(t_, team, breakSize_))
      PacketAt(p_, 12 * u + rx, row(3), 8, SeedLabel(PacketTeamRank(t_, team)));
    for (int k = 1; k <= 3; ++k) {
      // A speaker's figures stand beside the first ballot, whatever the block's height.
      const double y = row(speakerRow(tall, k, 1));
      PacketAt(p_, u + rx, y + g_.vunit, 7, t_.SpeakerTieValues(team, 1, k));
      PacketAt(p_, 13 * u + rx, y + g_.vunit, 7, t_.SpeakerTieValues(team, 2, k));
      if (!o_.omitSeeds && PacketShowsPlace(t_, team, k, breakSize_))
        PacketAt(p_, g_.recordHalf + rx + 8 * u, y + 1.5 * g_.vunit, 6, PlaceLabel(PacketSpeakerPlace(t_, team, k)));
      p_.setFontSize(7);
    }
  }

  Tournament& t_;
  Printer& p_;
  PacketOptions o_;
  int division_;
  bool korea_ = false, proCon_ = false;
  int breakSize_ = 0;
  PacketGeometry g_;
  double lineHeight_ = 0, topY_ = 0;
  // Row 14 of a tall block is the highest index, so 15 entries are just enough.
  std::array<double, 15> rows_{};
};

}  // namespace

PacketFormat ReadPacketPrintFormat(const Tournament& t) {
  const OffsetPair pair = ReadOffsetPair(t, 5, 10);
  return {pair.first, pair.second};
}

// Both values are kept within 0-10, where 10 is the full width in the geometry. The height is
// stored first, and reading relies on that order.
void SavePacketPrintFormat(Tournament& t, const PacketFormat& f) {
  StoreOffsetPair(t, 5, std::clamp(f.height, 0, 10), std::clamp(f.width, 0, 10));
}

// The division's letter gives the number of teams that break, such as "O" for 16. Any other letter
// gives 0, which suppresses seeds and places.
int BreakSizeOf(const Tournament& t, int division) {
  switch (Col(t.TournLines[13], division)) {
    case 'T': return 64;
    case 'D': return 32;
    case 'O': return 16;
    case 'Q': return 8;
    case 'S': return 4;
    case 'F': return 2;
    default: return 0;
  }
}

namespace {
std::string PacketOrdinalSuffix(int n) {
  const int last = n % 10;
  // 11, 12 and 13 take "th" in every hundred: 21 gives "21st", but 111 gives "111th".
  const bool teen = n % 100 >= 11 && n % 100 <= 13;
  if (!teen && last == 1) return "st";
  if (!teen && last == 2) return "nd";
  if (!teen && last == 3) return "rd";
  return "th";
}
}  // namespace

std::string SeedLabel(int rank) {
  // Rank 3 reads "3rd Seed" and rank 21 "Seed 21".
  if (rank > 20) return "Seed " + std::to_string(rank);
  return std::to_string(rank) + PacketOrdinalSuffix(rank) + " Seed";
}

std::string PlaceLabel(int place) { return std::to_string(place) + PacketOrdinalSuffix(place) + " Spkr"; }

std::string HashPicture(double v, int decimals) {
  // Any positive decimals value means one decimal place.
  const double scale = decimals > 0 ? 10.0 : 1.0;
  const double r = std::round(std::fabs(v) * scale) / scale;
  // Tested after rounding, so 0.04 at one decimal gives an empty text and not a lone point.
  if (r == 0) return {};
  const long long whole = static_cast<long long>(r);
  std::string text = v < 0 ? "-" : "";
  // Zeros on either side of the point are left out: 0.5 gives ".5", and 28.04 at one decimal gives
  // "28.".
  if (whole != 0) text += std::to_string(whole);
  if (decimals > 0) {
    // Rounding absorbs the binary error of the subtraction, so 27.3 yields the digit 3 and not 2.
    const int tenth = static_cast<int>(std::llround((r - static_cast<double>(whole)) * 10));
    text += ".";
    if (tenth != 0) text += std::to_string(tenth);
  }
  return text;
}

// Whole values print without a point: 28 gives "28", 27.5 gives "27.5", and 0 gives an empty text.
std::string PacketNumber(double v) { return HashPicture(v, v != std::floor(v) ? 1 : 0); }

int PacketRoundCount(const Tournament& t, int division, bool quadsShortens) {
  // Ten plan characters per division: division 3 has base 20, so its round 4 is character 24. The
  // result is the number of rounds before the first "N".
  const int base = (std::clamp(division, 1, kMaxDivision) - 1) * 10;
  for (int i = 1; i <= kMaxRound; ++i)
    if (Col(t.TournLines[10], base + i) == 'N') return i - 1;
  return quadsShortens && Col(t.TournLines[10], base + 9) == 'Q' ? 8 : 9;
}

bool IsQuadsRound(const Tournament& t, int /*division*/, int round) {
  // The quads take round 9 of every team number 1-128, in every division.
  return RoundHeldByQuads(t, round);
}

void LoadTeamOrderList(Tournament& t) {
  t.SortList1.clear();
  const bool fourPerson = PacketFormatLetter(t) == '8';
  // Entry 0 holds the number of ranked teams; the clamp keeps a bad count from running past the
  // table.
  const int ranked = std::clamp<int>(t.TeamOrder(0, 0), 0, kMaxEntity);
  for (int k = 1; k <= ranked; ++k) {
    const int team = t.TeamOrder(k, 0);
    if (!PacketTeamValid(team)) continue;
    std::string prefix;
    if (fourPerson) {
      const int partner = t.PartnerTeam[team];
      // In the four-person format a team with lock 2 sorts under its partner's name. Partners
      // "Lake" and "Oak" get keys starting "LakeALake" and "LakeNOak", so they stand together with
      // "Lake" first.
      if (t.FourPersonLock[team] == 2 && PacketTeamValid(partner)) prefix = Trim(t.TeamName[partner]) + "N";
      else prefix = Trim(t.TeamName[team]) + "A";
    }
    // The team number ends the key, so the printing code can get it back from the sorted entry.
    t.SortList1.add(prefix + Trim(t.TeamName[team]) + R3(team));
  }
  t.SortList1.sortAscending();
}

// The judged layouts do not check the space left on the page, so these counts must agree with the
// row counts of their blocks. Taller blocks need a smaller count here.
int TeamsPerPage(const Tournament& t, int division) {
  const int d = std::clamp(division, 1, kMaxDivision);
  const int judges = std::clamp<int>(t.PrelimJudges, 1, kMaxSlot);
  const bool single = t.DivisionSettings(d, 3) == 1 && t.CombineSpeakerNames[d] != 1;
  // One debater with three judges takes the three-judge blocks' 5 a page.
  if (single && judges < 3) return judges == 1 ? 12 : 10;
  return judges == 1 ? 10 : judges == 2 ? 6 : 5;
}

int PacketPageCount(const Tournament& t) {
  const int teams = std::max<int>(t.TeamOrder(0, 0), 0);
  const int per = TeamsPerPage(t, t.CurrentDivision);
  // Rounds up: 23 teams at 10 a page give 3 pages. No teams give 0, which the printing raises to
  // 1.
  return (teams + per - 1) / per;
}

void PrintPacketPages(Tournament& t, Printer& p, int from, int to, const PacketOptions& o) {
  // The list must be loaded first, since both layouts take their teams from it.
  LoadTeamOrderList(t);
  p.setOrientation(Orientation::Portrait);
  p.printLine();
  const char format = PacketFormatLetter(t);
  // These formats page by the space left, so the page range is ignored and the whole list is
  // printed.
  if (format == 'P' || format == 'K') {
    PrintPacketPageThreeSpeakers(t, p, o);
    return;
  }
  const int last = std::max(PacketPageCount(t), 1);
  // Out-of-range pages are pulled to the nearest existing one, and a reversed range prints the
  // single page from.
  from = std::clamp(from, 1, last);
  to = std::clamp(to, 1, last);
  if (to < from) to = from;
  const int per = TeamsPerPage(t, t.CurrentDivision);
  const int judges = std::clamp<int>(t.PrelimJudges, 1, kMaxSlot);
  for (int n = from; n <= to; ++n) {
    // Set before the header prints, and marks the last page of the range, which need not be the
    // last of the packet.
    t.ScratchTexts[8] = n == to ? "X" : "";
    t.ScratchTexts[14] = "24";
    t.ScratchTexts[4] = "";
    PrintPageHeader(t, p);
    p.setFontSize(10);
    p.setFontBold(false);
    // Page 3 at 10 teams a page covers list positions 21-30.
    JudgedPacketPage(t, p, judges, o).print((n - 1) * per + 1, n * per, n == to);
  }
}

// Prints SortList1 as it stands, so a direct caller has to load the list beforehand.
void PrintPacketPageThreeSpeakers(Tournament& t, Printer& p, const PacketOptions& o) {
  ThreeSpeakerPacket(t, p, o).print();
}

}  // namespace kalv::results
