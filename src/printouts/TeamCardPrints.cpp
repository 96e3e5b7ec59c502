/*
 * Prints the team cards, three to a portrait page, in order of rank within each division.
 * PrintTeamCards makes two passes: the first ranks the wanted divisions and copies ranks and
 * speaker places out, the second sorts the teams and gives them one by one to a single TeamCard,
 * which draws into one of three slots. The standings in the shared Tournament are for one division
 * at a time, so with several divisions each is ranked again before its cards are drawn. The
 * document is left open for the caller to end.
 */
#include "printouts/TeamCardPrints.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <vector>

#include "ballots/BallotRules.h"
#include "data/Codec.h"
#include "data/DebatesHeld.h"
#include "data/QuadsModel.h"
#include "data/SortList.h"
#include "printouts/RegPrintShared.h"
#include "standings/Standings.h"

namespace kalv {

namespace {

// The arrays count from 1 and leave index 0 unused. The fourth slot top holds no card; it only
// gives the third slot its lower end.
struct CardGeometry {
  double m, h, s;
  double slotTop[5];
  double y[12];           // row lines y1..y11, from the card's top
  std::vector<double> c;  // column lines c1.. (index 1..)
};

// All positions are rounded fractions of the page. With H = 6600, m is 33, the slots start at 33,
// 2165 and 4303 and end at 6428; y1 is 330, the step 132 and y11 1650. The three-speaker card has
// one more column line, and s is the spacing between the ballots inside a column.
CardGeometry cardGeometry(const Printer& p, bool three) {
  const double W = p.width(), H = p.height();
  CardGeometry g{};
  g.m = Rnd(H * 0.005);
  g.h = Rnd(H * 0.333);
  g.slotTop[1] = g.m;
  g.slotTop[2] = Rnd(H * 0.323 + g.m);
  g.slotTop[3] = Rnd(H * 0.647 + g.m);
  g.slotTop[4] = Rnd(H * 0.969 + g.m);
  g.y[1] = Rnd(g.h * 0.15);
  const double step = Rnd(Rnd(g.h * 0.6) * 0.1);
  for (int k = 2; k <= 11; ++k) g.y[k] = g.y[1] + (k - 1) * step;
  const std::vector<double> two = {0.08, 0.16, 0.24, 0.48, 0.66, 0.84, 0.94};
  const std::vector<double> threeCols = {0.08, 0.16, 0.26, 0.48, 0.60, 0.72, 0.84, 0.94};
  g.c.push_back(0);
  for (double f : three ? threeCols : two) g.c.push_back(Rnd(W * f));
  g.s = Rnd(W * 0.2 * 0.33);
  return g;
}

// The geometry is taken once, from the page size at construction, so the orientation must be set
// before. Options, ranks and places are held by reference and must outlive the card. The standings
// read while drawing must be those of the division being printed.
class TeamCard {
 public:
  TeamCard(Tournament& t, Printer& p, const TeamCardOptions& o, bool three, const std::vector<int>& ranks,
           const std::vector<std::array<int, 4>>& places)
      : t_(t), p_(p), o_(o), three_(three), g_(cardGeometry(p, three)), ranks_(ranks), places_(places) {}

  // slot runs from 1 to 3, as the top of the slot after it is read for the lower edge. heading
  // must come before columnHeads, because it reads the speaker names that the column heads print.
  void print(int team, int division, int slot) {
    team_ = team;
    division_ = division;
    T_ = g_.slotTop[slot];
    next_ = g_.slotTop[slot + 1];
    p_.setFontName("Times New Roman");
    p_.setFontBold(false);
    rounds();
    heading();
    columnHeads();
    standings();
    lines();
  }

 private:
  double c(int k) const { return g_.c[static_cast<std::size_t>(k)]; }
  // The room, up-or-down columns sit one column further right on the
  // three-speaker card.
  int shift() const { return three_ ? 1 : 0; }
  // Sets size and weight on every call, so no text depends on the font the one before it left
  // behind.
  void at(double x, double y, const std::string& text, double size, bool bold = false) {
    p_.setFontSize(size);
    p_.setFontBold(bold);
    p_.moveTo(x, y);
    p_.printInline(text);
  }

  void rounds() {
    const double m = g_.m, s = g_.s;
    const int ballots = std::clamp<int>(t_.PrelimJudges, 0, kMaxSlot);
    int remembered = 0;
    for (int k = 1; k <= kMaxRound; ++k) {
      const double y = T_ + g_.y[k + 1] + 0.3 * m;
      const bool own = !RoundHeldByQuads(t_, k);
      const int side = own ? t_.DebateSide(team_, k) : 0, outcome = own ? t_.RoundOutcome(team_, k) : 0;
      std::string sideText;
      if (side == 1) sideText = "AFF";
      if (side == 2) sideText = "Neg";
      // An even round not yet paired shows the side opposite to the odd round before it: AFF in
      // round 3 gives Neg in round 4. A bye or forfeit gets no such side, and without a remembered
      // side the place stays blank.
      if (k % 2 == 1) {
        remembered = side;
      } else if (side == 0 && outcome < 1) {
        if (remembered == 1) sideText = "Neg";
        if (remembered == 2) sideText = "AFF";
      }
      at(2 * m, y, CStr(k) + ". " + sideText, 8);
      if (!own) continue;  // the quads' seed positions, not the team's round

      std::string wl;
      // One letter for each decided ballot, so a panel split two to one reads "W W L".
      if (outcome == 0) {
        for (int b = 1; b <= ballots; ++b) {
          const int d = t_.BallotDecision(team_, k, b);
          if (d == 1) wl += "W ";
          if (d == 2) wl += "L ";
        }
      } else if (outcome == 1) {
        wl = "Bye";
      } else if (outcome == 2) {
        wl = "Fft";
      }
      at(c(1) + 2 * m, y, wl, 8);

      // The other team of the debate, 0 and blank where that team is gone.
      const int opponent = NamedOpponent(t_, k, team_);
      const std::string code = opponent != 0 ? Trim(t_.TeamCode[opponent]) : std::string();
      at(c(2) + m, y, CStr(opponent) + " " + code, 8);

      // There are places for ballots 1 to 3, here and in xs below, so a larger kMaxSlot would need
      // longer arrays.
      const double judgeX[] = {0, c(3) + 2 * m, c(3) + s, c(3) + 2 * s};
      for (int b = 1; b <= ballots; ++b) {
        const int j = t_.BallotJudge(team_, k, b);
        std::string name = j >= 1 && j <= kMaxEntity ? Trim(t_.JudgeName[j]) : std::string();
        // The judge column is narrower on the three-speaker card, hence the cut to nine characters
        // and the smaller type.
        if (three_) name = Trim(Left(name, 9));
        at(judgeX[b], y, name, three_ ? 6 : 9);
      }

      // Points of a bye are left empty, as are those of a forfeit.
      if (outcome == 0) {
        const int speakers = three_ ? 3 : 2;
        for (int sp = 1; sp <= speakers; ++sp) {
          const double base = c(3 + sp);
          // Speaker columns take 12 % of the width on the three-speaker card against 18 % on the
          // other, so the ballots stand closer together there.
          const double xs[] = {0, base + 2 * m, base + (three_ ? 0.6 : 1.0) * s, base + (three_ ? 1.2 : 1.8) * s};
          for (int b = 1; b <= ballots; ++b) at(xs[b], y, entry(sp, k, b), 9);
        }
      }

      const int room = t_.DebateRoom(team_, k);
      if (room > 0 && room <= kMaxEntity) at(c(6 + shift()) + m, y, CStr(room) + " " + Trim(t_.RoomName[room]), 8);

      const char letter = Col(t_.TournLines[10], 10 * (division_ - 1) + k);
      if ((letter == 'L' || letter == 'H') && opponent >= 1 && opponent <= kMaxEntity) {
        // Compares the wins before the round, so 1 against 2 shows "Up" for this team and "Down"
        // on the opponent's card. It is worked out here afresh and does not read the stored
        // pull-up flags.
        const int mine = t_.CumulativeWins(team_, k - 1), theirs = t_.CumulativeWins(opponent, k - 1);
        if (mine != theirs) at(c(7 + shift()) + 2 * m, y, mine < theirs ? "Up" : "Down", 8);
      }
    }
  }

  // Speakers count from 1, but the averages are indexed from 0.
  std::string entry(int speaker, int round, int ballot) const {
    const auto& points = speaker == 1 ? t_.Speaker1Points : speaker == 2 ? t_.Speaker2Points : t_.Speaker3Points;
    const auto& ranks = speaker == 1 ? t_.Speaker1Rank : speaker == 2 ? t_.Speaker2Rank : t_.Speaker3Rank;
    return CardPointsEntry(points(team_, round, ballot), ranks(team_, round, ballot),
                           t_.AveragePoints(team_, speaker - 1), t_.AverageRank(team_, speaker - 1));
  }

  void heading() {
    const double m = g_.m;
    const TeamSpeakerNames names = ReadTeamSpeakerNames(t_, team_);
    first_ = names.first;
    second_ = names.second;
    const std::string third = Trim(t_.Speaker3Name[team_]);
    std::string part;
    if (three_) part = SpeakersPart(first_, second_, third, " / ");
    else part = SpeakersPart(first_, second_, FirstDivisionHasThreePersons(t_) ? third : std::string());
    // School numbers 401 to 800 stand for entries 1 to 400 of the school tables; a team with any
    // other number gets no school line, and its heading may use the full width.
    const int school = t_.TeamSchool[team_];
    const bool hasSchool = school >= 401 && school <= 800;
    // The names take a smaller size where they are too long for their part
    // of the card: the heading ends before the school line beside it (on
    // the two-speaker card), the school line at the card's right edge.
    const double W = p_.width();
    const double schoolX = three_ ? 3 * m : c(5) + g_.s;
    const double headingEnd = hasSchool && !three_ ? schoolX - m : W - 2 * m;
    const std::string heading = CStr(team_) + " " + Trim(t_.TeamName[team_]) + part;
    p_.setFontSize(18);
    p_.setFontBold(true);
    p_.fitFontSize(heading, headingEnd - 2 * m);
    p_.moveTo(2 * m, T_ + 2 * m);
    p_.printLine(heading);
    // Taken after the font was fitted, so on the three-speaker card the school line follows the
    // heading at its real height.
    const double afterHeading = p_.currentY();

    if (!hasSchool) return;
    t_.CurrentSchool = static_cast<Int>(school);
    std::string line = Trim(t_.SchoolName[school - 400]);
    const int region = t_.SchoolRegion[school - 400];
    if (region > 0) line += " (G" + CStr(region) + ")";
    // The division is shown only where there are several: region 2 and division 3 give " (G2) - 3"
    // after the name.
    if (t_.DivisionCount > 1) line += region > 0 ? " -" + Str(division_) : Str(division_);
    p_.setFontSize(12);
    p_.setFontBold(false);
    p_.fitFontSize(line, W - 2 * m - schoolX);
    p_.moveTo(schoolX, three_ ? afterHeading - m : T_ + 3 * m);
    p_.printInline(line);
  }

  void columnHeads() {
    const double m = g_.m, y = T_ + g_.y[1] + m;
    at(2 * m, y, "Rd/Side", 8);
    at(c(1) + 2 * m, y, "W/L", 8);
    at(c(2) + 2 * m, y, "Teams Met", 8);
    at(c(3) + 2 * m, y, "Judges", 8);
    at(c(4) + 2 * m, y, first_, 8);
    at(c(5) + 2 * m, y, second_, 8);
    if (three_) at(c(6) + 2 * m, y, t_.Speaker3Name[team_], 8);
    at(c(6 + shift()) + 2 * m, y, "Rooms", 8);
  }

  void standings() {
    const double m = g_.m, W = p_.width();
    const int speakers = three_ ? 3 : 2;
    for (int sp = 1; sp <= speakers; ++sp) {
      p_.setFontSize(9);
      p_.setFontBold(false);
      const double x = c(3 + sp) + 2 * m;
      p_.moveTo(x, T_ + g_.y[11] + m);
      const std::string& first = t_.SpeakerTieValues(team_, 1, sp);
      // printLine moves down a line, so the place below sets only the horizontal position. Without
      // a positive first value nothing is printed here and the place moves up.
      if (Val(first) > 0) p_.printLine(first + "  " + t_.SpeakerTieValues(team_, 2, sp));
      const int place = places_[static_cast<std::size_t>(team_)][static_cast<std::size_t>(sp)];
      if (sp != 2 || place > 0) {
        p_.setCurrentX(x);
        p_.printLine((three_ ? "Spkr Rank:" : "Speaker Rank:") + Str(place));
      }
    }
    if (o_.ratings && t_.TeamRating[team_] > 0)
      at(2 * m, T_ + g_.y[11] + m, "Rating at Start:" + Str(t_.TeamRating[team_]), 8);
    at(W / 6, T_ + g_.y[11] + 3 * m, t_.TeamTieValues(team_, 1), three_ ? 28 : 36, true);
    p_.setFontSize(12);
    p_.setFontBold(true);
    // Measured from the top of the next slot, so that this line ends just above the bottom border
    // that lines() draws two margins above that slot.
    const double y = next_ - p_.textHeight("TEST") - 3 * m;
    at(2 * m, y, "Rank:" + Str(ranks_[static_cast<std::size_t>(team_)]), 12, true);
    for (int j = 2; j <= 5; ++j) at(W / 6 * j, y, t_.TeamTieValues(team_, j), 12, true);
    p_.setFontBold(false);
  }

  void lines() {
    const double m = g_.m, W = p_.width();
    p_.setLineWidth(PrinterDots(8));
    const double bottom = next_ - 2 * m;
    p_.line(m, T_, W - m, T_);
    p_.line(W - m, T_, W - m, bottom);
    p_.line(W - m, bottom, m, bottom);
    p_.line(m, bottom, m, T_);
    p_.setLineWidth(PrinterDots(2));
    for (int k = 1; k <= 11; ++k) p_.line(m, T_ + g_.y[k], W - m, T_ + g_.y[k]);
    // Column lines run only through the table of rounds; the heading above and the standings below
    // stay undivided.
    for (std::size_t k = 1; k < g_.c.size(); ++k) p_.line(g_.c[k], T_ + g_.y[1], g_.c[k], T_ + g_.y[11]);
  }

  Tournament& t_;
  Printer& p_;
  const TeamCardOptions& o_;
  bool three_;
  CardGeometry g_;
  const std::vector<int>& ranks_;
  const std::vector<std::array<int, 4>>& places_;
  int team_ = 0, division_ = 1;
  double T_ = 0, next_ = 0;
  std::string first_, second_;
};

// Ranks division d through its last round with results; false when it has none.
bool rankDivision(Tournament& t, int d) {
  t.CurrentDivision = static_cast<Int>(d);
  t.ThroughRound = static_cast<Int>(LastRoundWithResults(t, d));
  // Returning here leaves the standings as they were before the call, although the current
  // division and round are already changed.
  if (t.ThroughRound < 1) return false;
  ComputeStandings(t);
  return true;
}

}  // namespace

// A marked entry is replaced by the speaker's averages, and the rank is then rounded with halves
// going down: 2.5 becomes 2 and 2.6 becomes 3.
std::string CardPointsEntry(float points, int rank, float averagePoints, float averageRank) {
  if (points == kAveragePointsMarker) {
    points = averagePoints;
    const double whole = std::floor(averageRank);
    rank = static_cast<int>(whole) + (whole + 0.5 < averageRank ? 1 : 0);
  }
  std::string text;
  if (points != std::floor(points)) {
    char buf[32];
    // Rounds to one decimal before formatting, with halves going to the even digit in the default
    // rounding mode: 27.25 prints as 27.2.
    std::snprintf(buf, sizeof buf, "%.1f", std::nearbyint(static_cast<double>(points) * 10) / 10);
    text = buf;
  } else {
    // Two blanks take the place of the decimal part, which keeps the rank after 28 roughly under
    // the rank after 27.5. Points of 0 leave only the blanks.
    text = (points == 0 ? std::string() : CStr(static_cast<long long>(points))) + "  ";
  }
  if (rank != 0) text += Str(rank);
  return text;
}

// Searches from the latest round down and stops at the first with speaker 1 points on the first
// ballot of any named team, so a round only partly entered already counts. Without such a round
// the result is 0.
int LastRoundWithResults(const Tournament& t, int division) {
  for (int k = LastOwnRound(t); k >= 1; --k)
    for (int team = 1; team <= kMaxEntity; ++team)
      if (t.TeamDivision[team] == division && !Trim(t.TeamName[team]).empty() && t.Speaker1Points(team, k, 1) > 0)
        return k;
  return 0;
}

void PrintTeamCards(Tournament& t, Printer& p, const TeamCardOptions& o) {
  p.setOrientation(Orientation::Portrait);
  p.setFontName("Times New Roman");
  const bool three = Col(t.TournLines[8], 4) == 'P';
  const int divisions = std::clamp<int>(t.DivisionCount, 1, kMaxDivision);
  const int firstDivision = std::max(1, o.firstDivision), lastDivision = std::min(divisions, o.lastDivision);

  // Rank pass.
  std::vector<int> ranks(kEnt, 0);
  std::vector<std::array<int, 4>> places(kEnt, std::array<int, 4>{});
  for (int d = firstDivision; d <= lastDivision; ++d) {
    // Teams of a division without results keep rank 0 and places 0, which leaves them sorted by
    // name alone.
    if (!rankDivision(t, d)) continue;
    for (int team = 1; team <= kMaxEntity; ++team) {
      if (t.TeamDivision[team] != d) continue;
      ranks[static_cast<std::size_t>(team)] = t.TeamOrder(team, 1);
      // Copied out now, because ranking the next division works on the same standings.
      for (int sp = 1; sp <= 3; ++sp)
        places[static_cast<std::size_t>(team)][static_cast<std::size_t>(sp)] = t.SpeakerOrder(team, sp, 1);
    }
  }

  // Keys: rank + 100, name, number; a division the tournament lacks joins division 1.
  std::vector<SortList> keys(kDiv, SortList(400));
  const int lastTeam = std::clamp<int>(t.MaxTeam, 0, kMaxEntity);
  for (int team = 1; team <= lastTeam; ++team) {
    if (!IsListedName(t.TeamName[team])) continue;
    const int d = t.TeamDivision[team];
    // With two divisions, a team marked 4 goes to list 1. The rank pass did not reach it, so its
    // rank of 0 puts it ahead of the ranked teams there.
    const int list = d >= 2 && d <= kMaxDivision && divisions >= d ? d : 1;
    // Adding 100 makes ranks up to 899 three digits wide, so text order is number order: 7 and 12
    // become 107 and 112.
    keys[static_cast<std::size_t>(list)].add(Str(ranks[static_cast<std::size_t>(team)] + 100) + Trim(t.TeamName[team]) +
                                             R3(team));
  }
  for (auto& k : keys) k.sortAscending();

  TeamCard card(t, p, o, three, ranks, places);
  int counter = 0;
  for (int d = firstDivision; d <= lastDivision; ++d) {
    // With a single division the standings of the rank pass still hold and need no second run.
    if (divisions > 1) rankDivision(t, d);
    const SortList& list = keys[static_cast<std::size_t>(d)];
    for (int i = 1; i <= list.count; ++i) {
      const int team = list.itemNumber(i);
      if (team < 1 || team > kMaxEntity || team < o.firstTeam || team > o.lastTeam) continue;
      if (o.division > 0 && o.division != d) continue;
      if (Trim(t.TeamName[team]).empty()) continue;
      // The count comes after all the filters, so a team left out takes no slot. It runs on across
      // divisions, whose cards can share a page; the fourth card opens a new page in slot 1.
      if (++counter == 4) {
        p.newPage();
        counter = 1;
      }
      card.print(team, d, counter);
    }
  }
}

}  // namespace kalv
