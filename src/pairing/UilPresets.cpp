#include "pairing/UilPresets.h"

#include <algorithm>

#include "data/Codec.h"
#include "data/EntityRanges.h"
#include "data/QuadsModel.h"
#include "data/RecordFile.h"
#include "data/Records.h"
#include "data/Savers.h"
#include "data/SaveOperation.h"
#include "pairing/CommitPairList.h"
#include "pairing/Matching.h"
#include "pairing/RoundScheduler.h"

namespace kalv {

namespace {

bool IsTeam(int team) { return team >= 1 && team <= kMaxEntity; }
int TeamSchoolOf(const Tournament& t, int team) { return IsTeam(team) ? t.TeamSchool[team] : 0; }
int RatingOf(const Tournament& t, int team) { return IsTeam(team) ? t.TeamRating[team] : 0; }
std::string CodeOf(const Tournament& t, int team) { return IsTeam(team) ? Trim(t.TeamCode[team]) : std::string(); }

// The teams of the division, named or not, stopped or not.
std::vector<int> AllDivisionTeams(const Tournament& t, int division) {
  std::vector<int> teams;
  for (int team = 1; team <= kMaxEntity; ++team)
    if (t.TeamDivision[team] == division) teams.push_back(team);
  return teams;
}

}  // namespace

std::vector<int> UilDivisionTeams(const Tournament& t, int division) {
  std::vector<int> teams;
  for (int team = 1; team <= kMaxEntity; ++team)
    if (t.TeamDivision[team] == division && !Trim(t.TeamName[team]).empty() && t.StopScheduling[team] != 1)
      teams.push_back(team);
  return teams;
}

bool UilScheduleExists(const Tournament& t, int division) {
  for (int team : UilDivisionTeams(t, division))
    if (t.Opponent(team, 1) > 0) return true;
  return false;
}

// ---------------------------------------------------------------- the run

void ClearUilSchedule(Tournament& t, int division) {
  std::vector<int> teams = AllDivisionTeams(t, division);
  if (teams.empty()) return;
  RecordFile results = openData(t, kPResultFile);
  for (int team : teams) {
    // Round 9 while the quads hold it is theirs.
    for (int r = 1; r <= LastOwnRound(t); ++r) {
      EraseTeamRound(t, team, r);
      t.PairedBracket(team, r) = 0;
      t.BracketMark(team, r) = 0;
    }
    results.write(team, EncodePrelimRecord(t, team));
  }
}

void ScheduleUilPresets(Tournament& t, UilDraw& draw, int division) {
  draw = UilDraw{};
  t.SortList2.clear();
  for (int team : UilDivisionTeams(t, division)) t.SortList2.add(std::to_string(t.rng.randomKey()) + R3(team));
  t.SortList2.sortAscending();
  draw.drawn = t.SortList2.count;

  // cell[region][rating][slot], slots 1-100; 0 is an empty place.
  std::vector<int> cells(kUilCellValues * kUilCellValues * (kUilCellSlots + 1), 0);
  auto cell = [&](int region, int rating, int slot) -> int& {
    return cells[static_cast<std::size_t>((region * kUilCellValues + rating) * (kUilCellSlots + 1) + slot)];
  };
  for (int k = 1; k <= t.SortList2.count; ++k) {
    int team = t.SortList2.itemNumber(k);
    int region = TeamRegion(t, team), rating = RatingOf(t, team);
    if (region < 0 || region >= kUilCellValues || rating < 0 || rating >= kUilCellValues) {
      draw.outsideGrid.push_back(team);
      continue;
    }
    for (int slot = 1; slot <= kUilCellSlots; ++slot)
      if (cell(region, rating, slot) == 0) {
        cell(region, rating, slot) = team;
        break;
      }
  }
  if (draw.drawn == 63) {
    bool placed = false;
    for (int region = 1; region <= kUilRegions && !placed; ++region)
      for (int rating = 1; rating <= kUilRatings && !placed; ++rating)
        for (int slot = 1; slot <= 8 && !placed; ++slot)
          if (cell(region, rating, slot) == 0) cell(region, rating, slot) = kUilByeTeam, placed = true;
  }
  for (int region = 1; region <= kUilRegions; ++region)
    for (int p = 1; p <= 8; ++p) draw.early[region][p] = cell(region, p % 2 ? 1 : 2, (p + 1) / 2);

  auto everyCellHolds = [&](int slot) {
    for (int region = 1; region <= kUilRegions; ++region)
      for (int rating = 1; rating <= kUilRatings; ++rating)
        if (cell(region, rating, slot) == 0) return false;
    return true;
  };
  draw.lateSlotCount = draw.drawn >= 63 ? 8 : everyCellHolds(7) ? 6 : everyCellHolds(6) ? 4 : everyCellHolds(5) ? 2 : 0;
  for (int region = 1; region <= kUilRegions; ++region)
    for (int p = 1; p <= draw.lateSlotCount; ++p) draw.late[region][p] = cell(region, p % 2 ? 1 : 2, 4 + (p + 1) / 2);
}

void AssignUilDebate(Tournament& t, int aff, int neg, int round) {
  if (aff != kUilByeTeam && neg != kUilByeTeam) {
    if (IsTeam(aff) && IsTeam(neg)) {
      WriteDebate(t, round, aff, neg);
      return;
    }
    if (IsTeam(aff)) {
      t.DebateSide(aff, round) = 1;
      t.Opponent(aff, round) = static_cast<Int>(IsTeam(neg) ? neg : 0);
    }
    if (IsTeam(neg)) {
      t.DebateSide(neg, round) = 2;
      t.Opponent(neg, round) = static_cast<Int>(IsTeam(aff) ? aff : 0);
    }
    return;
  }
  int other = neg == kUilByeTeam ? aff : neg;
  if (IsTeam(other)) t.RoundOutcome(other, round) = 1;
}

void PairUilSlots(Tournament& t, const UilDraw& draw) {
  const int lastSlot = 4 + draw.lateSlotCount / 2;
  for (int round = 1; round <= 2; ++round)
    for (int slot = 1; slot <= lastSlot; ++slot) {
      bool late = slot > 4;
      const auto& lists = late ? draw.late : draw.early;
      int first = 2 * (late ? slot - 4 : slot) - 1;  // position of rating 1; rating 2 follows
      for (const UilGridDebate& d : late ? kUilLateGrid : kUilEarlyGrid) {
        if (d.round != round) continue;
        int aff = lists[static_cast<std::size_t>(d.affRegion)][static_cast<std::size_t>(first + d.affRating - 1)];
        int neg = lists[static_cast<std::size_t>(d.negRegion)][static_cast<std::size_t>(first + d.negRating - 1)];
        AssignUilDebate(t, aff, neg, round);
      }
    }
}

namespace {

// What the fallback weighs against a debate of two leftovers, or a bye.
// A team of the same school, or a round-2 repeat, is no opponent at all.
constexpr int kSidesBroken = 300;  // both due the same side
constexpr int kSameRegion = 100;
constexpr int kOpponentsSchool = 60;     // round 2: of the school of the team's round-1 opponent
constexpr int kOpponentsRating = 40;     // round 1: the same rating; round 2: that of the round-1 opponent
constexpr int kOpponentsRegion = 20;     // round 2: of the region of the team's round-1 opponent
constexpr int kByeBeforeRoundTwo = 250;  // round 1: a team the plan leaves without a round-2 debate too
constexpr int kSecondBye = 5000;
// A debate of the plan is taken apart only to spare a team a second bye or
// no debate at all: half of this for each of its teams that debates
// elsewhere or has the bye.
constexpr int kOpenPlanDebate = 2000;

// One round of the fallback as a matching: the leftovers of the round in the
// random order, then (when they cannot settle it among themselves) the
// teams of the plan's debates of the round, two by two, and the bye as one
// vertex more when the leftovers are odd.
class UilLeftoverRound {
 public:
  UilLeftoverRound(Tournament& t, int round, const std::vector<int>& leftovers, const std::vector<int>& leftInRoundTwo)
      : t_(t), round_(round), leftovers_(static_cast<int>(leftovers.size())) {
    for (int team : leftovers) {
      addTeam(team);
      laterToo_.push_back(std::find(leftInRoundTwo.begin(), leftInRoundTwo.end(), team) != leftInRoundTwo.end());
    }
  }

  // The debates of the plan in this round, each {affirmative, negative}.
  void offerPlanDebates(const std::vector<std::pair<int, int>>& debates) {
    for (auto [aff, neg] : debates) {
      addTeam(aff);
      addTeam(neg);
      laterToo_.push_back(false);
      laterToo_.push_back(false);
    }
  }

  struct Outcome {
    std::vector<std::pair<int, int>> debates;  // {affirmative, negative}, leftovers and opened plan debates
    std::vector<std::pair<int, int>> opened;   // the plan's debates taken apart
    int bye = 0;
    std::vector<int> unpaired;
    bool secondBye = false;
  };

  Outcome solve() const {
    const int n = static_cast<int>(teams_.size());
    // The plan's teams come in pairs, so n is odd exactly when the leftovers are.
    const int byeVertex = n % 2 ? n : -1;
    const std::vector<int> mate = PairLeftoversAround(
        leftovers_, (n - leftovers_) / 2, [&](int i, int j) { return faults(i, j); },
        [&](int i) { return byeFaults(i); }, kOpenPlanDebate);
    Outcome out;
    for (int i = 0; i < n; ++i) {
      const int m = mate[static_cast<std::size_t>(i)], team = at(teams_, i);
      if (i >= leftovers_ && (i - leftovers_) % 2 == 0 && m != i + 1) out.opened.emplace_back(team, at(teams_, i + 1));
      if (m < 0) {
        out.unpaired.push_back(team);
      } else if (m == byeVertex) {
        out.bye = team;
        out.secondBye = round_ == 2 && t_.RoundOutcome(team, 1) == 1;
      } else if (m > i && !isPlanPair(i, m)) {
        // The earlier in the random order takes the affirmative unless a
        // side due says otherwise.
        const int other = at(teams_, m), dueA = at(due_, i), dueB = at(due_, m);
        const bool firstAff = dueA == 1 || (dueA == 0 && dueB != 1);
        out.debates.emplace_back(firstAff ? team : other, firstAff ? other : team);
      }
    }
    std::sort(out.unpaired.begin(), out.unpaired.end());
    return out;
  }

  // Writes the outcome. A half debate of the plan gives way, as does a
  // debate of the plan taken apart: their teams start the round afresh.
  void write(const Outcome& out) const {
    auto clear = [&](int team) {
      t_.DebateSide(team, round_) = 0;
      t_.Opponent(team, round_) = 0;
    };
    for (int i = 0; i < leftovers_; ++i) clear(at(teams_, i));
    for (auto [aff, neg] : out.opened) {
      clear(aff);
      clear(neg);
    }
    for (auto [aff, neg] : out.debates) AssignUilDebate(t_, aff, neg, round_);
    if (out.bye) AssignUilDebate(t_, out.bye, kUilByeTeam, round_);
  }

 private:
  template <class T>
  static T at(const std::vector<T>& v, int i) {
    return v[static_cast<std::size_t>(i)];
  }
  static bool Alike(int a, int b) { return a > 0 && a == b; }

  void addTeam(int team) {
    teams_.push_back(team);
    // The side that balances the team's debate of the other round: in
    // round 1 its debate of round 2 as the plan gives it, in round 2 its
    // debate of round 1. Without that debate either side will do.
    const int other = 3 - round_;
    const int side = IsTeam(t_.Opponent(team, other)) ? t_.DebateSide(team, other) : 0;
    due_.push_back(side == 1 ? 2 : side == 2 ? 1 : 0);
  }
  bool isPlanPair(int i, int j) const { return i >= leftovers_ && (i - leftovers_) % 2 == 0 && j == i + 1; }

  // What a debate of vertices i and j breaks of the plan; -1 when the two
  // may not meet: one school, or a debate of the other round (in round 1
  // the plan's round 2 already stands).
  int faults(int i, int j) const {
    const int a = at(teams_, i), b = at(teams_, j);
    if (Alike(TeamSchoolOf(t_, a), TeamSchoolOf(t_, b))) return -1;
    if (t_.Opponent(a, 3 - round_) == b) return -1;
    int fault = 0;
    const int dueA = at(due_, i);
    if (dueA != 0 && dueA == at(due_, j)) fault += kSidesBroken;
    if (Alike(TeamRegion(t_, a), TeamRegion(t_, b))) fault += kSameRegion;
    if (round_ == 1) {
      // The first opponent has the other rating.
      if (Alike(RatingOf(t_, a), RatingOf(t_, b))) fault += kOpponentsRating;
      return fault;
    }
    // The second opponent differs from the first in school, region and rating.
    for (auto [x, y] : {std::pair{a, b}, std::pair{b, a}}) {
      const int first = t_.Opponent(x, 1);
      if (!IsTeam(first)) continue;
      if (Alike(TeamSchoolOf(t_, first), TeamSchoolOf(t_, y))) fault += kOpponentsSchool;
      if (Alike(TeamRegion(t_, first), TeamRegion(t_, y))) fault += kOpponentsRegion;
      if (Alike(RatingOf(t_, first), RatingOf(t_, y))) fault += kOpponentsRating;
    }
    return fault;
  }

  int byeFaults(int i) const {
    const int team = at(teams_, i);
    if (round_ == 2) return t_.RoundOutcome(team, 1) == 1 ? kSecondBye : 0;
    // A team that will be a leftover of round 2 as well could be the odd
    // one there too: the round-1 bye goes to a team the plan seats in round 2.
    return at(laterToo_, i) ? kByeBeforeRoundTwo : 0;
  }

  Tournament& t_;
  int round_;
  int leftovers_;           // vertices 0..leftovers_-1; the plan's teams follow in pairs
  std::vector<int> teams_;  // vertex -> team
  std::vector<int> due_;    // the side a team is due: 1 affirmative, 2 negative, 0 either
  std::vector<bool> laterToo_;
};

// The debates the plan gave a round, {affirmative, negative}, in team order
// of the affirmative.
std::vector<std::pair<int, int>> PlanDebates(const Tournament& t, const std::vector<int>& teams, int round) {
  std::vector<std::pair<int, int>> debates;
  for (int team : teams)
    if (int o = t.Opponent(team, round); t.DebateSide(team, round) == 1 && IsTeam(o)) debates.emplace_back(team, o);
  return debates;
}

}  // namespace

void PairUilLeftovers(Tournament& t, UilDraw& draw, int division) {
  const std::vector<int> teams = UilDivisionTeams(t, division);
  // Left out of a round by the plan: neither an opponent nor the bye.
  std::array<std::vector<int>, 3> left;
  for (int round = 1; round <= 2; ++round)
    for (int team : teams)
      if (t.Opponent(team, round) == 0 && t.RoundOutcome(team, round) != 1)
        left[static_cast<std::size_t>(round)].push_back(team);
  auto isLeft = [&](int round, int team) {
    const std::vector<int>& l = left[static_cast<std::size_t>(round)];
    return std::binary_search(l.begin(), l.end(), team);
  };

  // One random order for both rounds: a key for each leftover, in ascending team number.
  t.SortList2.clear();
  for (int team : teams)
    if (isLeft(1, team) || isLeft(2, team)) t.SortList2.add(std::to_string(t.rng.randomKey()) + R3(team));
  t.SortList2.sortAscending();
  for (int round = 1; round <= 2; ++round) {
    std::vector<int> order;
    for (int k = 1; k <= t.SortList2.count; ++k)
      if (int team = t.SortList2.itemNumber(k); isLeft(round, team)) order.push_back(team);
    UilRoundLeftovers& record = draw.leftovers[static_cast<std::size_t>(round)];
    record = UilRoundLeftovers{};
    record.leftOut = left[static_cast<std::size_t>(round)];

    UilLeftoverRound among(t, round, order, left[2]);
    UilLeftoverRound::Outcome out = among.solve();
    if (!out.unpaired.empty() || out.secondBye) {
      // The leftovers cannot settle the round among themselves: one of the
      // plan's debates may give way, the fewest that can.
      UilLeftoverRound wider(t, round, order, left[2]);
      wider.offerPlanDebates(PlanDebates(t, teams, round));
      UilLeftoverRound::Outcome better = wider.solve();
      if (better.unpaired.size() < out.unpaired.size() ||
          (better.unpaired.size() == out.unpaired.size() && out.secondBye && !better.secondBye))
        out = better;
    }
    among.write(out);
    record.bye = out.bye;
    record.unpaired = out.unpaired;
    record.opened = out.opened;
  }
}

void SaveUilSchedule(Tournament& t, int division) {
  for (int team : UilDivisionTeams(t, division)) { SaveTeamResults(t, team); }
}

std::string RunUilSchedule(Tournament& t, UilDraw& draw, int division) {
  SaveOperation save(t);
  ClearUilSchedule(t, division);
  ScheduleUilPresets(t, draw, division);
  PairUilSlots(t, draw);
  PairUilLeftovers(t, draw, division);
  SaveUilSchedule(t, division);
  save.commit();

  std::string notice;
  if (!draw.outsideGrid.empty()) {
    notice += "KALV could not draw these teams into the UIL grid, since their rating or region lies outside 0 to 9:";
    for (int team : draw.outsideGrid) notice += "\n   " + Trim(t.TeamName[team]);
    notice += "\n";
  }
  for (int round = 1; round <= 2; ++round) {
    const std::string section =
        LeftoverNotice(t, round, draw.leftovers[static_cast<std::size_t>(round)], "plan",
                       round == 1 ? " has no debate: every team left is of its own school"
                                  : " has no debate: every team left is of its own school or one it met in round 1");
    if (section.empty()) continue;
    if (!notice.empty() && notice.back() != '\n') notice += "\n";
    notice += section;
  }
  return notice;
}

// ---------------------------------------------------------------- the report

std::vector<std::string> UilStatistics(const Tournament& t, int division) {
  int competitors = 0;
  int regions[5] = {}, ratings[3] = {};
  std::vector<std::string> badRatings, badRegions;
  for (int team : UilDivisionTeams(t, division)) {
    ++competitors;
    int rating = t.TeamRating[team], region = TeamRegion(t, team);
    std::string name = Trim(t.TeamName[team]);
    if (rating == 1 || rating == 2) ++ratings[rating];
    else badRatings.push_back("   " + name + " has an unacceptable rating");
    if (region >= 1 && region <= 4) ++regions[region];
    else badRegions.push_back("   " + name + " has an unacceptable region");
  }
  std::vector<std::string> lines;
  lines.push_back(" " + std::to_string(competitors) + " competitors in the Division");
  lines.push_back(Spaces(5));
  lines.push_back(" Number in Each Region");
  for (int r = 1; r <= 4; ++r) lines.push_back("   Region " + std::to_string(r) + ": " + std::to_string(regions[r]));
  lines.push_back(Spaces(5));
  lines.push_back(" Number in Each Rating");
  for (int r = 1; r <= 2; ++r) lines.push_back("   Rating " + std::to_string(r) + ": " + std::to_string(ratings[r]));
  if (!badRegions.empty()) {
    lines.push_back(Spaces(5));
    lines.push_back(" The following contestants have unnacceptable regions:");
    for (const auto& l : badRegions) lines.push_back("  " + l);
  }
  if (!badRatings.empty()) {
    lines.push_back(Spaces(5));
    lines.push_back(" The following contestants have unnacceptable ratings:");
    for (const auto& l : badRatings) lines.push_back("  " + l);
  }
  return lines;
}

std::vector<std::string> ListUilRound(const Tournament& t, int division, int round) {
  std::vector<std::string> lines;
  std::vector<int> teams = UilDivisionTeams(t, division);
  for (int team : teams)
    if (t.DebateSide(team, round) == 1) {
      int o = t.Opponent(team, round);
      std::string code = Trim(t.TeamCode[team]);
      code.resize(8, ' ');
      lines.push_back(" " + code + "- " + (IsTeam(o) ? t.TeamCode[o] : std::string()));
    }
  for (int team : teams)
    if (t.RoundOutcome(team, round) == 1) lines.push_back(" " + Trim(t.TeamCode[team]) + " receives a BYE");
  return lines;
}

namespace {
using TeamValue = int (*)(const Tournament&, int);

// A finding for each opponent (rounds 1 and 2) whose value equals the team's own (above 0).
std::vector<std::string> MeetsOwn(const Tournament& t, int division, TeamValue value) {
  std::vector<std::string> lines;
  for (int team : UilDivisionTeams(t, division)) {
    int own = value(t, team);
    for (int round = 1; round <= 2; ++round) {
      int o = t.Opponent(team, round);
      if (own > 0 && IsTeam(o) && value(t, o) == own) lines.push_back(" " + CodeOf(t, team) + " meets " + CodeOf(t, o));
    }
  }
  return lines;
}

// A finding for each team whose two opponents share a value (above 0).
std::vector<std::string> MeetsTwoAlike(const Tournament& t, int division, TeamValue value) {
  std::vector<std::string> lines;
  for (int team : UilDivisionTeams(t, division)) {
    int o1 = t.Opponent(team, 1), o2 = t.Opponent(team, 2);
    if (value(t, o1) > 0 && value(t, o1) == value(t, o2))
      lines.push_back(" " + CodeOf(t, team) + " meets " + CodeOf(t, o1) + " & " + CodeOf(t, o2));
  }
  return lines;
}
}  // namespace

std::vector<std::string> CheckUilRegions(const Tournament& t, int division) {
  return MeetsOwn(t, division, TeamRegion);
}

std::vector<std::string> CheckUilRatings(const Tournament& t, int division) {
  return MeetsTwoAlike(t, division, RatingOf);
}

std::vector<std::string> CheckUilOmissions(const Tournament& t, int division) {
  std::vector<int> teams = UilDivisionTeams(t, division);
  std::vector<std::array<bool, 3>> marked(kEnt, {false, false, false});
  for (int round = 1; round <= 2; ++round)
    for (int team : teams)
      if (t.DebateSide(team, round) == 1) {
        marked[static_cast<std::size_t>(team)][static_cast<std::size_t>(round)] = true;
        if (int o = t.Opponent(team, round); IsTeam(o))
          marked[static_cast<std::size_t>(o)][static_cast<std::size_t>(round)] = true;
      }
  std::vector<std::string> lines;
  for (int team : teams)
    for (int round = 1; round <= 2; ++round)
      if (t.RoundOutcome(team, round) == 0 && !marked[static_cast<std::size_t>(team)][static_cast<std::size_t>(round)])
        lines.push_back(" " + CodeOf(t, team) + " missing" + (round == 1 ? " Round One" : " Round Two"));
  return lines;
}

std::vector<std::string> CheckUilSides(const Tournament& t, int division) {
  std::vector<std::string> lines;
  for (int team : UilDivisionTeams(t, division)) {
    int s1 = t.DebateSide(team, 1), s2 = t.DebateSide(team, 2);
    if (s1 == 1 && s2 == 1) lines.push_back(" " + Trim(t.TeamName[team]) + " is Aff twice");
    if (s1 == 2 && s2 == 2) lines.push_back(" " + Trim(t.TeamName[team]) + " is Neg twice");
  }
  return lines;
}

std::vector<std::string> CheckUilSameSchool(const Tournament& t, int division) {
  return MeetsTwoAlike(t, division, TeamSchoolOf);
}

std::vector<std::string> CheckUilOwnSchool(const Tournament& t, int division) {
  return MeetsOwn(t, division, TeamSchoolOf);
}

}  // namespace kalv
