/*
 * Computes judge statistics and builds the reports on judges, sides and preference ratings.
 * ComputeJudgeStats gathers the ballots, BuildJudgeList turns the results into sorted keys in
 * SortList1, and PrintJudgeReport walks that list. The fit file, the side report and the
 * preference report read the tournament's tables directly instead. The sort lists belong to the
 * tournament and are shared, so a report overwrites what an earlier one left in them.
 */
#include "results/JudgeReports.h"

#include <QDateTime>
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "data/Codec.h"
#include "data/DebateDecision.h"
#include "data/DebatesHeld.h"
#include "data/PageHeaders.h"
#include "data/QuadsModel.h"
#include "data/RecordFile.h"
#include "data/Records.h"
#include "results/StandingsLines.h"
#include "data/EntityRanges.h"

namespace kalv::results {

namespace {

// The clamp makes the loops read at least one slot, even when PrelimJudges is 0, and keeps them
// inside the tables.
int JudgeReportSlots(const Tournament& t) { return std::clamp<int>(t.PrelimJudges, 1, kMaxSlot); }
int ElimSeats(int level) { return level == 6 ? 3 : level == 5 ? 5 : kMaxElimSeat; }

float Points(const Tournament& t, int team, int round, int slot, int speaker) {
  switch (speaker) {
    case 1: return t.Speaker1Points(team, round, slot);
    case 2: return t.Speaker2Points(team, round, slot);
    default: return t.Speaker3Points(team, round, slot);
  }
}

std::string Fixed(double v, int decimals) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.*f", decimals, v);
  return buf;
}

std::string Money(double v) { return "$" + Fixed(v, 2); }

// The title reaches PrintPageHeader through ScratchTexts[4], and slot 14 is cleared so that no
// text from an earlier use is left in it.
void JudgeReportHeader(Tournament& t, Printer& p, const std::string& title) {
  t.ScratchTexts[4] = title;
  t.ScratchTexts[14].clear();
  PrintPageHeader(t, p);
}

}  // namespace

// The rating that stands for a strike. EligibleTeams compares the teams' ratings with it, so the
// sort order and the printed share use the same value.
int StrikeCategory(const Tournament& t) { return Col(t.TournLines[8], 4) == '5' ? 7 : 6; }

// Makes three sweeps: the prelim ballots, the elimination votes, and the points against each
// team's average. The result arrays are indexed by judge number, and a number outside 1 to
// kMaxEntity is passed over.
JudgeStats ComputeJudgeStats(const Tournament& t) {
  JudgeStats s;
  const int ballotSlots = JudgeReportSlots(t);
  const int maxTeam = std::clamp<int>(t.MaxTeam, 0, kMaxEntity);
  for (int team = 1; team <= maxTeam; ++team) {
    if (!IsNamed(t.TeamName[team])) continue;
    // While the quads hold round 9 its entries are seed positions, not debates.
    // Each debate once, through the team that lists it (the team left of
    // one whose first-listed team is gone: the affirmative won where it lost).
    for (int r = 1; r <= LastOwnRound(t); ++r) {
      if (!ListsDebate(t, r, team)) continue;
      // This is the ballot decision that means an affirmative win. It is 1 when the listing team
      // is on side 1; otherwise the affirmative wins when the listing team loses, which is 2.
      const int affWon = t.DebateSide(team, r) == 1 ? 1 : 2;
      // A judge who holds two slots of one debate counts the debate once, while each decided slot
      // still adds its own ballot.
      std::array<bool, kEnt> sat{};
      for (int slot = 1; slot <= ballotSlots; ++slot) {
        const int j = t.BallotJudge(team, r, slot);
        if (j < 1 || j > kMaxEntity) continue;
        if (!sat[static_cast<std::size_t>(j)]) ++s.prelimDebates[static_cast<std::size_t>(j)];
        sat[static_cast<std::size_t>(j)] = true;
        const int decision = t.BallotDecision(team, r, slot);
        // An undecided ballot adds no win and no points, but the judge already has the debate in
        // prelimDebates.
        if (decision <= 0) continue;
        ++s.ballotsDecided[static_cast<std::size_t>(j)];
        if (decision == affWon) ++s.affWins[static_cast<std::size_t>(j)];
        // The first speaker makes an entry even with 0 points; speakers 2 and 3 make one only
        // above 0, so an unused speaker does not pull the average down.
        ++s.pointEntries[static_cast<std::size_t>(j)];
        s.pointsGiven[static_cast<std::size_t>(j)] += t.Speaker1Points(team, r, slot);
        for (int k = 2; k <= 3; ++k)
          if (Points(t, team, r, slot, k) > 0) {
            ++s.pointEntries[static_cast<std::size_t>(j)];
            s.pointsGiven[static_cast<std::size_t>(j)] += Points(t, team, r, slot, k);
          }
      }
    }
  }
  const int divisions = std::clamp<int>(t.DivisionCount, 0, kMaxDivision);
  for (int d = 1; d <= divisions; ++d)
    for (int level = 1; level <= kMaxElimLevel; ++level)
      for (int debate = 1; debate <= ElimDebateCount(level); ++debate) {
        // A debate with only one team set gives its judges neither a debate nor a ballot.
        if (t.ElimTeam(level, d, debate, 1) < 1 || t.ElimTeam(level, d, debate, 2) < 1) continue;
        std::array<bool, kEnt> sat{};
        for (int seat = 1; seat <= ElimSeats(level); ++seat) {
          const int j = t.ElimJudge(level, d, debate, seat);
          if (j < 1 || j > kMaxEntity) continue;
          if (!sat[static_cast<std::size_t>(j)]) ++s.elimDebates[static_cast<std::size_t>(j)];
          sat[static_cast<std::size_t>(j)] = true;
          const int vote = t.ElimVote(level, d, debate, seat), flag = t.ElimSideFlag(level, d, debate);
          if (vote <= 0) continue;
          ++s.ballotsDecided[static_cast<std::size_t>(j)];
          // The vote names bracket side 1 or 2, and the flag tells which of them is affirmative: 0
          // or 1 means side 1, 2 means side 2. With flag 2, a vote of 2 is an affirmative win.
          if ((vote == 1 && (flag == 0 || flag == 1)) || (vote == 2 && flag == 2))
            ++s.affWins[static_cast<std::size_t>(j)];
        }
      }
  // Each team's average points, then each judge's deviation from it.
  std::array<float, kEnt> average{};
  // The averages must be complete before a difference can be taken, hence two passes over the same
  // filter. For a team that averages 27, a 28 adds +1 to its judge and a 25 adds -2.
  for (int pass = 0; pass < 2; ++pass)
    for (int team = 1; team <= maxTeam; ++team) {
      if (!IsNamed(t.TeamName[team])) continue;
      int entries = 0;
      float total = 0;
      for (int r = 1; r <= LastOwnRound(t); ++r)
        for (int slot = 1; slot <= ballotSlots; ++slot)
          for (int k = 1; k <= 3; ++k) {
            const float pts = Points(t, team, r, slot, k);
            if (Points(t, team, r, 1, k) <= 0 || pts == kAverageMarker) continue;
            if (pass == 0) {
              ++entries;
              total += pts;
            } else {
              const int j = t.BallotJudge(team, r, slot);
              if (j < 1 || j > kMaxEntity) continue;
              ++s.deviationCount[static_cast<std::size_t>(j)];
              s.deviationSum[static_cast<std::size_t>(j)] += pts - average[static_cast<std::size_t>(team)];
            }
          }
      if (pass == 0 && entries > 0) average[static_cast<std::size_t>(team)] = total / static_cast<float>(entries);
    }
  // The result is a signed mean difference, not a statistical variance: +1 and -1 cancel to 0. A
  // judge without entries keeps the initial value.
  for (int j = 1; j <= kMaxEntity; ++j)
    if (s.deviationCount[static_cast<std::size_t>(j)] > 0)
      s.variance[static_cast<std::size_t>(j)] = s.deviationSum[static_cast<std::size_t>(j)] /
                                                static_cast<float>(s.deviationCount[static_cast<std::size_t>(j)]);
  return s;
}

namespace {

// The teams of other schools that rate a judge, with their categories.
struct Eligible {
  // teams counts the named teams of other schools even where their rating is 0, so the shares are
  // taken of all of them.
  int teams = 0, sum = 0, pref1 = 0, pref2 = 0, pref3 = 0, strikes = 0;
};

Eligible EligibleTeams(const Tournament& t, int judge, int strike) {
  Eligible e;
  const int maxTeam = std::clamp<int>(t.MaxTeam, 0, kMaxEntity);
  for (int team = 1; team <= maxTeam; ++team) {
    if (!IsNamed(t.TeamName[team]) || t.TeamSchool[team] == t.JudgeSchool[judge]) continue;
    const int pref = t.TeamJudgePref(team, judge);
    ++e.teams;
    e.sum += pref;
    e.pref1 += pref == 1;
    e.pref2 += pref == 2;
    e.pref3 += pref == 3;
    e.strikes += pref == strike;
  }
  return e;
}

}  // namespace

// Fills SortList1 with keys made of a sort value, the judge's name and the number that itemNumber
// reads back. An arrangement without a branch here leaves the value empty, so the list is then in
// name order.
void BuildJudgeList(Tournament& t, const JudgeStats& s, int arrangement) {
  const int strike = StrikeCategory(t);
  t.SortList1.clear();
  const int maxJudge = std::clamp<int>(t.MaxJudge, 0, kMaxEntity);
  for (int j = 1; j <= maxJudge; ++j) {
    const auto ju = static_cast<std::size_t>(j);
    std::string key;
    if (arrangement == kByPreference || arrangement == kByStrikes) {
      Eligible e = EligibleTeams(t, j, strike);
      // Without eligible teams there is nothing to divide by, so the judge is left out of these
      // two lists and of the report printed from them.
      if (e.teams == 0) continue;
      // The lowest average rating comes first, and averages equal in the four characters kept fall
      // back to name order. A strike share is subtracted from 999, so the highest comes first: 25
      // percent gives 9740000, ahead of 10 percent with 9890000.
      if (arrangement == kByPreference)
        key = (StrSingle(static_cast<float>(e.sum) / static_cast<float>(e.teams)) + "     ").substr(0, 4);
      else key = StrSingle((999.0f - static_cast<float>(e.strikes) / static_cast<float>(e.teams) * 100.0f) * 10000.0f);
    } else if (arrangement == kByVariance) {
      // The largest deviation comes first: 1.5 gives 9975000 and -1.5 gives 10005000. The width of
      // 12 is there because these numbers differ in length.
      key = RightNum(std::llround((999.0 - s.variance[ju]) * 10000.0), 12);
    } else if (arrangement == kByAffWins) {
      // A judge without a decided ballot has no share: it stands last.
      key = s.ballotsDecided[ju] == 0 ? std::string(" 9999999")
                                      : StrSingle((999.0f - static_cast<float>(s.affWins[ju]) /
                                                                static_cast<float>(s.ballotsDecided[ju]) * 100.0f) *
                                                  10000.0f);
    }
    t.SortList1.add(key + t.JudgeName[j] + R3(j));
  }
  t.SortList1.sortAscending();
}

// Computes the statistics afresh, orders the judges and prints a ruled table. The horizontal rules
// are drawn row by row, but the vertical ones wait for grid(), because their length is known only
// after the page's last row.
void PrintJudgeReport(Tournament& t, Printer& p, int arrangement, bool omitRatings) {
  const JudgeStats s = ComputeJudgeStats(t);
  BuildJudgeList(t, s, arrangement);
  const int strike = StrikeCategory(t);
  const double pay = Val(Field(t.TournLines[16], 1, 3));
  const double w = p.width();
  const double margin = std::round(w * 0.005), step = std::round(w / 15);
  // The width is split into 15 steps. Column 1 starts at step 4, which leaves the space before it
  // for the name, and column 11 starts at step 14.
  auto column = [&](int k) { return step * (k + 3); };
  const std::string title = "Judge Report";
  auto headings = [&] {
    p.setLineWidth(5);
    p.line(w * 0.01, p.currentY(), w * 0.99, p.currentY());
    p.setCurrentY(p.currentY() + margin);
    p.setFontSize(7);
    const QDateTime now = QDateTime::currentDateTime();
    p.setCurrentX(w * 0.015);
    p.printInline("Date: " + now.toString("MM-dd-yyyy").toStdString() +
                  "        Time:" + now.toString("hh:mm:ss").toStdString());
    const char* heads[] = {"Pt Var",  "% Aff Win",  "% 1 Rate", "% 2 Rate", "% 3 Rate", "% Strike",
                           "Avg Pts", "Prelim Rds", "Elim Rds", "$$ Extra", "$$ Hired"};
    for (int k = 1; k <= 11; ++k) {
      p.setCurrentX(column(k) + margin);
      p.printInline(heads[k - 1]);
    }
    p.printLine();
    p.setCurrentY(p.currentY() + margin);
    p.line(w * 0.01, p.currentY(), w * 0.99, p.currentY());
    p.setCurrentY(p.currentY() + margin);
  };
  double gridTop = 0, gridBottom = 0;
  auto grid = [&] {
    // A page without a printed row has no height to rule, so nothing is drawn.
    if (gridBottom <= gridTop) return;
    for (double x : {w * 0.01, w * 0.99}) p.line(x, gridTop, x, gridBottom);
    for (int k = 1; k <= 11; ++k) p.line(column(k), gridTop, column(k), gridBottom);
  };
  JudgeReportHeader(t, p, title);
  gridTop = std::round(p.currentY());
  headings();
  p.setFontSize(9);
  auto at = [&](double x, const std::string& text) {
    p.setCurrentX(x);
    p.printInline(text);
  };
  for (int i = 1; i <= t.SortList1.count; ++i) {
    const int j = t.SortList1.itemNumber(i);
    if (j < 1 || j > kMaxEntity) continue;
    const auto ju = static_cast<std::size_t>(j);
    if (p.currentY() + 2 * p.textHeight("TEST") > p.height()) {
      // The vertical rules must be drawn before newPage(), while the finished page is still the
      // current one.
      grid();
      p.newPage();
      JudgeReportHeader(t, p, title);
      headings();
      p.setFontSize(9);
      // gridTop is kept from the first page; setting gridBottom equal to it marks the new page as
      // having no rows yet.
      gridBottom = gridTop;
    }
    std::string name = Trim(t.JudgeName[j]);
    const int school = t.JudgeSchool[j];
    // JudgeSchool holds the school number plus 400, so 412 is school 12. Outside 401 to 800, or
    // for a school without a name, the judge's name stands alone.
    if (school >= 401 && school <= 800 && IsNamed(t.SchoolName[school - 400]))
      name += " (" + Trim(t.SchoolName[school - 400]) + ")";
    const double rowY = p.currentY();
    at(w * 0.015, name);
    const float var = s.variance[ju];
    at(column(1) + margin + (var > 0 ? 1.3 * margin : 0), Fixed(var, 3));
    // The test guards the division and also decides the point and round columns: a judge who sat
    // but has no decided ballot shows none of them.
    if (s.ballotsDecided[ju] > 0) {
      const double share = static_cast<double>(s.affWins[ju]) / s.ballotsDecided[ju] * 100;
      // A share below 100 has fewer digits, so it starts further right to bring the decimal points
      // closer together.
      at(column(2) + margin + (share < 100 ? 1.5 * margin : 0), Fixed(share, 2));
      const double avg = s.pointEntries[ju] > 0 ? s.pointsGiven[ju] / s.pointEntries[ju] : 0;
      at(column(7) + 3 * margin, Fixed(avg, 2));
      at(column(8) + 4 * margin, Str(s.prelimDebates[ju]));
      at(column(9) + 4 * margin, Str(s.elimDebates[ju]));
    }
    Eligible e = EligibleTeams(t, j, strike);
    if (e.teams > 0 && !omitRatings) {
      const int counts[] = {e.pref1, e.pref2, e.pref3, e.strikes};
      for (int k = 0; k < 4; ++k) {
        const double share = static_cast<double>(counts[k]) / e.teams * 100;
        at(column(3 + k) + 3 * margin + (share < 10 ? 1.5 * margin : 0), Fixed(share, 2));
      }
    }
    int extra = 0, hired = 0;
    const int committed = t.JudgeCommitment(j, 1), hiredRounds = t.JudgeCommitment(j, 2);
    // With 4 rounds committed and 6 judged, 2 are extra; with none committed, all 6 count as
    // hired. hiredRounds only switches this on and does not limit the numbers.
    if (hiredRounds > 0 && s.prelimDebates[ju] > committed) {
      if (committed > 0) extra = s.prelimDebates[ju] - committed;
      else hired = s.prelimDebates[ju] - committed;
    }
    // Elimination debates are added to the hired rounds whatever the commitment, so they can be
    // paid even when no prelim round is.
    if (t.JudgeHired[j] == 1) hired += s.elimDebates[ju];
    if (pay > 0 && extra > 0) at(column(10) + margin, Money(extra * pay));
    if (pay > 0 && hired > 0) at(column(11) + margin, Money(hired * pay));
    // The cells were printed inline, so going back to the row's top makes the line feed start from
    // a known height.
    p.setCurrentY(rowY);
    p.printLine();
    p.setCurrentY(p.currentY() + margin);
    p.line(w * 0.01, p.currentY(), w * 0.99, p.currentY());
    gridBottom = std::round(p.currentY());
    p.setCurrentY(p.currentY() + margin);
  }
  grid();
  p.endDoc();
}

// Returns one line per named judge, telling in what share of debates both teams rate the judge
// alike: by their real ratings and by two quota sheets made here. SortList2 keeps the output order
// and SortList3 is refilled for each team. The sheets use random numbers seeded from the clock, so
// their columns can differ between runs.
std::vector<std::string> JudgeFitLines(Tournament& t) {
  std::array<int, kEnt> withinOne{}, same{}, quotaAWithin{}, quotaASame{}, quotaBWithin{}, quotaBSame{};
  int named = 0, debates = 0;
  for (int j = 1; j <= kMaxEntity; ++j)
    if (IsNamed(t.JudgeName[j])) ++named;
  // Each debate of rounds 1-8 once, through the team that lists it; one
  // whose other team is gone has no pair of ratings to compare.
  struct Debate {
    int aff, neg;
  };
  std::vector<Debate> list;
  // The list is built once because count() goes through it three times, for the real ratings and
  // for each quota sheet.
  for (int r = 1; r <= 8; ++r)
    for (int team = 1; team <= kMaxEntity; ++team)
      if (ListsDebate(t, r, team)) list.push_back({team, NamedOpponent(t, r, team)});
  debates = static_cast<int>(list.size());
  // Tests a judge against the whole list, not only the debates that judge sat in. A pair counts
  // when both ratings are 1 to 4 and neither team is blocked: 2 and 3 add to within, 3 and 3 add
  // to both, 1 and 3 add to neither.
  auto count = [&](const Matrix& prefs, std::array<int, kEnt>& within, std::array<int, kEnt>& equal) {
    for (int j = 1; j <= kMaxEntity; ++j) {
      if (!IsNamed(t.JudgeName[j])) continue;
      for (const Debate& d : list) {
        if (d.neg == 0 || t.TeamJudgeBlock(d.aff, j) == 1 || t.TeamJudgeBlock(d.neg, j) == 1) continue;
        const int p = prefs(d.aff, j), q = prefs(d.neg, j);
        if (p < 1 || p > 4 || q < 1 || q > 4) continue;
        if (std::abs(p - q) < 2) ++within[static_cast<std::size_t>(j)];
        if (p == q) ++equal[static_cast<std::size_t>(j)];
      }
    }
  };
  count(t.TeamJudgePref, withinOne, same);
  // The order of the file.
  t.SortList2.clear();
  // Adding 1000 gives the counts the same number of digits, so text order is number order and the
  // fewest near matches come first. The five blanks keep the name out of the last five characters,
  // from which the judge number is read.
  for (int j = 1; j <= kMaxEntity; ++j)
    if (IsNamed(t.JudgeName[j]))
      t.SortList2.add(Str(withinOne[static_cast<std::size_t>(j)] + 1000) + t.JudgeName[j] + "     " + Str(j));
  t.SortList2.sortAscending();
  // The quota sheets: each team's judges spread over the categories by fixed shares.
  auto sheet = std::make_unique<Matrix>();
  const double thresholds[2][5] = {{0.16, 0.32, 0.48, 0.64, 0.80}, {0.20, 0.40, 0.60, 0.69, 0.77}};
  std::array<int, kEnt>* within[2] = {&quotaAWithin, &quotaBWithin};
  std::array<int, kEnt>* equal[2] = {&quotaASame, &quotaBSame};
  const int maxTeam = std::clamp<int>(t.MaxTeam, 0, kMaxEntity), maxJudge = std::clamp<int>(t.MaxJudge, 0, kMaxEntity);
  t.rng.seedFromClock();
  for (int pass = 0; pass < 2; ++pass) {
    *sheet = Matrix();
    for (int team = 1; team <= maxTeam; ++team) {
      if (!IsNamed(t.TeamName[team])) continue;
      t.SortList3.clear();
      for (int j = 1; j <= maxJudge; ++j) {
        const int pref = t.TeamJudgePref(team, j);
        // The rating leads the key and a random number follows, so judges with equal ratings are
        // shuffled. A rating outside 1 to 6 sorts as a 5.
        t.SortList3.add(std::string(1, pref >= 1 && pref <= 6 ? static_cast<char>('0' + pref) : '5') +
                        std::to_string(t.rng.randomKey()) + "     " + Str(j));
      }
      t.SortList3.sortAscending();
      for (int n = 1; n <= t.SortList3.count; ++n) {
        const std::string& key = t.SortList3[n];
        const int j = static_cast<int>(Val(key.substr(key.size() >= 5 ? key.size() - 5 : 0)));
        if (j < 1 || j > kMaxEntity) continue;
        int category = 1;
        // Each threshold passed raises the category by one. With 100 named judges and the first
        // set, place 20 passes only 0.16 and gets category 2, while place 90 passes all five and
        // gets 6, which count() ignores.
        for (double th : thresholds[pass]) category += th * named < n;
        (*sheet)(team, j) = static_cast<Int>(category);
      }
    }
    count(*sheet, *within[pass], *equal[pass]);
  }
  // The test for 0 also covers an empty debate list: all counts are 0 then, and 0 / 0 is never
  // computed.
  auto percent = [&](int v) { return v == 0 ? 0.0 : static_cast<double>(v) / debates * 100; };
  std::vector<std::string> lines;
  for (int i = 1; i <= t.SortList2.count; ++i) {
    const std::string& key = t.SortList2[i];
    const int j = static_cast<int>(Val(key.substr(key.size() >= 5 ? key.size() - 5 : 0)));
    if (j < 1 || j > kMaxEntity) continue;
    const auto ju = static_cast<std::size_t>(j);
    // The blank fields separate three pairs of percentages: the real ratings, the first quota
    // sheet and the second.
    lines.push_back(SpreadsheetName(Trim(t.JudgeName[j])) + ";" + StrDouble(percent(withinOne[ju])) + ";" +
                    StrDouble(percent(same[ju])) + ";  ;" + StrDouble(percent(quotaAWithin[ju])) + ";" +
                    StrDouble(percent(quotaASame[ju])) + ";  ;" + StrDouble(percent(quotaBWithin[ju])) + ";" +
                    StrDouble(percent(quotaBSame[ju])));
  }
  return lines;
}

std::string JudgeFitPath(const Tournament& t) { return t.dataPath("JudgeFit"); }

// The whole text is built before the file is touched, so an exception while computing leaves the
// earlier file in place.
void SaveJudgeFitFile(Tournament& t) {
  const std::vector<std::string> lines = JudgeFitLines(t);
  std::string bytes;
  for (const std::string& l : lines) bytes += l + "\r\n";
  const std::string path = JudgeFitPath(t);
  replaceFileWhole(path, bytes);
}

// Returns the entries in a fixed order: rounds 1 to 8, the quadruple octafinal, then levels 6 down
// to 1. An entry is added even when nothing was decided, because PrintSideReport finds its totals
// by position.
std::vector<SideEntry> SideDistribution(Tournament& t) {
  // The default is written to the tournament itself, so it remains set after the call.
  if (t.CurrentDivision == 0) t.CurrentDivision = 1;
  const bool government = Col(t.TournLines[8], 4) == '6' || Col(t.TournLines[8], 4) == 'K';
  const std::string wins = government ? " Percent of Government Wins" : " Percent of Affirmative Wins";
  std::vector<SideEntry> entries;
  const int ballotSlots = JudgeReportSlots(t);
  const int maxTeam = std::clamp<int>(t.MaxTeam, 0, kMaxEntity);
  // A debate counts for the side that won the majority of its ballots.
  for (int r = 1; r <= 8; ++r) {
    SideEntry e{"Rd. " + std::to_string(r) + wins};
    for (int team = 1; team <= maxTeam; ++team) {
      // Each debate once, through the team that lists it.
      if (!ListsDebate(t, r, team)) continue;
      const Decision d = PanelDecisionOf(t, team, r, ballotSlots);
      if (d == Decision::None) continue;
      ++e.decided;
      // The comparison is true in two cases: the listing team won on side 1, or it lost on the
      // other side. Both are affirmative wins.
      e.affWon += (d == Decision::Won) == (t.DebateSide(team, r) == 1);
    }
    entries.push_back(e);
  }
  // Round 9 holds elimination positions only when it is a quadruple-octafinal round.
  SideEntry quad{std::string("Quadruple Octafinal") + wins};
  if (Col(t.TournLines[10], 9) == 'Q')
    for (int pos = 1; pos <= 64; ++pos) {
      // The two positions of a debate add up to 129: 1 meets 128 and 64 meets 65. Stopping at 64
      // counts each pair once.
      if (t.Opponent(pos, 9) <= 0 || t.Opponent(129 - pos, 9) <= 0) continue;
      const Decision d = PanelDecisionOf(t, pos, 9, kMaxSlot);
      const int side = t.DebateSide(pos, 9);
      if (d == Decision::None || (side != 1 && side != 2)) continue;
      ++quad.decided;
      quad.affWon += (d == Decision::Won) == (side == 1);
    }
  entries.push_back(quad);
  const char* levels[] = {"",
                          "Final Round",
                          "Semifinal Round",
                          "Quarterfinal Round",
                          "Octafinal Round",
                          "Double Octafinal Round",
                          "Triple Octafinal Round"};
  // From here on only one division is counted, while the rounds above take the teams of all
  // divisions.
  const int d = std::clamp<int>(t.CurrentDivision, 1, kMaxDivision);
  for (int level = 6; level >= 1; --level) {
    SideEntry e{levels[level] + wins};
    for (int debate = 1; debate <= ElimDebateCount(level); ++debate) {
      const int flag = t.ElimSideFlag(level, d, debate);
      // Without a side flag the debate is left out, whereas ComputeJudgeStats takes a flag of 0 as
      // side 1 affirmative.
      if (flag <= 0) continue;
      int v1 = 0, v2 = 0;
      for (int seat = 1; seat <= ElimSeats(level); ++seat) {
        v1 += t.ElimVote(level, d, debate, seat) == 1;
        v2 += t.ElimVote(level, d, debate, seat) == 2;
      }
      if (v1 == v2) continue;
      ++e.decided;
      // With flag 2 the affirmative is bracket side 2: votes of 1 to 2 make both comparisons
      // false, which are equal, so the debate counts. An even vote was skipped above.
      e.affWon += (v1 > v2) == (flag != 2);
    }
    entries.push_back(e);
  }
  return entries;
}

void PrintSideReport(Tournament& t, Printer& p) {
  const std::vector<SideEntry> entries = SideDistribution(t);
  const bool government = Col(t.TournLines[8], 4) == '6' || Col(t.TournLines[8], 4) == 'K';
  const std::string side = government ? "Government" : "Affirmative";
  p.setOrientation(Orientation::Portrait);
  p.printLine();
  JudgeReportHeader(t, p, "Distribution of Wins by Side and Round");
  p.setFontName("Arial");
  p.setFontSize(12);
  // The percentage ends at 0.15 of the width, because its own text width is subtracted. decided
  // must be above 0, which the calls below test first.
  auto line = [&p](int affWon, int decided, const std::string& label) {
    const std::string percent = Fixed(static_cast<double>(affWon) / decided * 100, 2);
    p.setCurrentX(0.15 * p.width() - p.textWidth(percent));
    p.printInline(percent);
    p.setCurrentX(0.175 * p.width());
    p.printLine(label);
    p.printLine();
  };
  int prelimWon = 0, prelimDecided = 0, octWon = 0, octDecided = 0;
  for (std::size_t i = 0; i < entries.size(); ++i) {
    const SideEntry& e = entries[i];
    // The totals add debates and do not average the percentages: 3 of 4 and 1 of 2 give 4 of 6, or
    // 66.67. The limits 8 and 12 depend on the order in which SideDistribution adds its entries.
    if (i < 8) prelimWon += e.affWon, prelimDecided += e.decided;
    if (i < 12) octWon += e.affWon, octDecided += e.decided;  // prelims, quad, levels 6, 5 and 4
    if (e.decided > 0) line(e.affWon, e.decided, e.label);
  }
  p.printLine();
  if (prelimDecided > 0) line(prelimWon, prelimDecided, "Total Prelim Percent of " + side + " Wins");
  if (octDecided > 0) line(octWon, octDecided, "Total Percent of " + side + " Wins Through Octafinals");
  p.endDoc();
}

// Sums the ratings a team gave to the judges it had, up to its fourth loss. The caller divides, so
// sums and counts of several teams can be added first. A team or division out of range returns the
// empty result.
PrefExperience TeamPrefExperience(const Tournament& t, int team, int division) {
  PrefExperience x;
  if (team < 1 || team > kMaxEntity || division < 1 || division > kMaxDivision) return x;
  const int ballotSlots = JudgeReportSlots(t);
  int losses = 0, before = 0;
  for (int r = 1; r <= LastOwnRound(t); ++r) {
    // A division has ten columns in the plan line, so division 2, round 3 reads column 13. An 'N'
    // ends the count there.
    const char plan = Col(t.TournLines[10], 10 * (division - 1) + r);
    if (plan == 'N') break;
    losses += PanelDecisionOf(t, team, r, ballotSlots) == Decision::Lost;
    // The judges of a 'P' round are not counted, but a loss in it is, since losses was raised
    // before this test.
    if (plan != 'P') {
      for (int s = 1; s <= ballotSlots; ++s) {
        const int j = t.BallotJudge(team, r, s);
        if (j < 1 || j > kMaxEntity) continue;
        int v = t.TeamJudgePref(team, j);
        // A rating of 0 is taken as 1 and still adds to the count.
        if (v == 0) v = 1;
        x.sum += v;
        ++x.count;
        // before holds the losses up to the previous round, so 3 means the team came into this
        // round three down.
        if (before == 3) {
          x.downSum += v;
          ++x.downCount;
        }
      }
      // The break follows the loop over the judges, so the ratings of the round that brings the
      // fourth loss are included.
      if (losses == 4) break;
    }
    before = losses;
  }
  return x;
}

// Prints the teams by division and name in two columns a page. Running totals are kept for the
// division, for all divisions and for the rounds entered with three losses.
void PrintPrefExperienceReport(Tournament& t, Printer& p) {
  t.SortList1.clear();
  const int divisions = std::clamp<int>(t.DivisionCount, 0, kMaxDivision);
  // The key starts with the division's digit, which the code below reads back as the first
  // character minus '0'. The name has a fixed 24 characters, so the team number stands at the same
  // place in the keys.
  for (int d = 1; d <= divisions; ++d)
    for (int team = 1; team <= kMaxEntity; ++team)
      if (t.TeamDivision[team] == d && IsNamed(t.TeamName[team]))
        t.SortList1.add(std::to_string(d) + Left(t.TeamName[team], 24) + R3(team));
  t.SortList1.sortAscending();
  const std::string title = "Average Judge Preference Prior to Fourth Loss";
  const double w = p.width();
  p.setOrientation(Orientation::Portrait);
  p.printLine();
  JudgeReportHeader(t, p, title);
  double offset = 0;
  auto divisionName = [&t](int d) { return Trim(t.TournLines[3 + std::clamp(d, 1, kMaxDivision)]); };
  auto heading = [&](int d) {
    p.setFontBold(true);
    p.setCurrentX(0.05 * w + offset);
    p.printLine("Division: " + divisionName(d));
    p.setFontBold(false);
  };
  // Right-aligns the figure at 0.1 of the width within the current column; a count of 0 prints
  // 0.00 instead of dividing.
  auto average = [&](double sum, double count, const std::string& label) {
    const std::string text = Fixed(count > 0 ? sum / count : 0, 2);
    p.setCurrentX(0.1 * w + offset - p.textWidth(text));
    p.printInline(text);
    p.setCurrentX(0.105 * w + offset);
    p.printLine(label);
  };
  // With no teams listed the page still gets a heading, taken from CurrentDivision.
  const int firstDivision = t.SortList1.count > 0 ? t.SortList1[1][0] - '0' : t.CurrentDivision;
  heading(firstDivision);
  const double columnTop = p.currentY();
  double divSum = 0, divCount = 0, allSum = 0, allCount = 0, downSum = 0, downCount = 0;
  for (int i = 1; i <= t.SortList1.count; ++i) {
    const int team = t.SortList1.itemNumber(i), d = t.SortList1[i][0] - '0';
    PrefExperience x = TeamPrefExperience(t, team, d);
    divSum += x.sum, divCount += x.count, allSum += x.sum, allCount += x.count;
    downSum += x.downSum, downCount += x.downCount;
    average(x.sum, x.count, Trim(t.TeamName[team]));
    // A division is closed when the next key starts with another digit. The last one has no next
    // key, so its average is printed after the loop.
    if (i < t.SortList1.count && t.SortList1[i + 1][0] - '0' != d) {
      p.printLine();
      average(divSum, divCount, divisionName(d) + " Average");
      p.printLine();
      heading(t.SortList1[i + 1][0] - '0');
      divSum = divCount = 0;
    }
    // A full left column continues in the right half, level with the first page's first team; a
    // full right column starts a new page on the left.
    if (p.currentY() > 0.92 * p.height()) {
      if (offset == 0) {
        offset = 0.5 * w;
        p.setCurrentY(columnTop);
      } else {
        p.newPage();
        JudgeReportHeader(t, p, title);
        offset = 0;
      }
    }
  }
  if (t.SortList1.count > 0) {
    p.printLine();
    average(divSum, divCount, divisionName(t.SortList1[t.SortList1.count][0] - '0') + " Average");
  }
  // With a single division this line would only repeat the division's own average.
  if (t.DivisionCount > 1) {
    p.printLine();
    average(allSum, allCount, "All Division Average");
  }
  p.printLine();
  p.printLine();
  average(downSum, downCount, "Average for 3 Down Rounds");
  p.printLine();
  p.printLine();
  p.endDoc();
}

}  // namespace kalv::results
