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

void PairUilLeftovers(Tournament& t, int division) {
  std::vector<int> leftovers;
  for (int team : UilDivisionTeams(t, division))
    if (t.Opponent(team, 1) == 0) leftovers.push_back(team);
  if (leftovers.size() % 2) leftovers.push_back(kUilByeTeam);

  t.SortList2.clear();
  for (int team : leftovers) t.SortList2.add(std::to_string(t.rng.randomKey()) + R3(team));
  t.SortList2.sortAscending();
  std::vector<int> order;
  for (int k = 1; k <= t.SortList2.count; ++k) order.push_back(t.SortList2.itemNumber(k));

  std::vector<bool> affMark(kUilByeTeam + 1, false), done(kUilByeTeam + 1, false);
  std::vector<int> penalty(kUilByeTeam + 1, 1000);
  // A school or region of 0 is none: it never counts as a match.
  auto sameSchool = [&](int a, int b) { return TeamSchoolOf(t, a) > 0 && TeamSchoolOf(t, a) == TeamSchoolOf(t, b); };
  auto sameRegion = [&](int a, int b) { return TeamRegion(t, a) > 0 && TeamRegion(t, a) == TeamRegion(t, b); };
  auto partner = [&](std::vector<int> candidates, int team, int rating1) {
    std::fill(penalty.begin(), penalty.end(), 1000);
    for (int u : candidates) penalty[static_cast<std::size_t>(u)] = 0;
    for (int u : candidates) {
      if (sameSchool(u, team)) penalty[static_cast<std::size_t>(u)] += 500;
      if (sameRegion(u, team)) penalty[static_cast<std::size_t>(u)] += 100;
      if (rating1 >= 0 && RatingOf(t, u) == rating1) penalty[static_cast<std::size_t>(u)] += 50;
    }
    int best = 0, bestPenalty = 1000;
    for (int u = 1; u <= kUilByeTeam; ++u)
      if (penalty[static_cast<std::size_t>(u)] < bestPenalty)
        best = u, bestPenalty = penalty[static_cast<std::size_t>(u)];
    return best;
  };

  for (int team : order) {
    if (done[static_cast<std::size_t>(team)]) continue;
    affMark[static_cast<std::size_t>(team)] = done[static_cast<std::size_t>(team)] = true;
    std::vector<int> candidates;
    for (int u : order)
      if (!done[static_cast<std::size_t>(u)]) candidates.push_back(u);
    if (int p = partner(candidates, team, -1)) {
      done[static_cast<std::size_t>(p)] = true;
      AssignUilDebate(t, team, p, 1);
    }
  }

  // Round 2: the round-1 negatives take the affirmative. A team that already
  // holds a round-2 debate from the grid keeps it and is not paired twice.
  auto holdsRound2 = [&](int team) {
    return IsTeam(team) && (t.Opponent(team, 2) > 0 || t.RoundOutcome(team, 2) == 1);
  };
  std::fill(done.begin(), done.end(), false);
  for (int team : order) {
    if (done[static_cast<std::size_t>(team)] || affMark[static_cast<std::size_t>(team)] || holdsRound2(team)) continue;
    done[static_cast<std::size_t>(team)] = true;
    int rating1 = RatingOf(t, IsTeam(team) ? t.Opponent(team, 1) : 0);
    std::vector<int> candidates;
    for (int u : order)
      if (affMark[static_cast<std::size_t>(u)] && !done[static_cast<std::size_t>(u)] && !holdsRound2(u))
        candidates.push_back(u);
    if (int p = partner(candidates, team, rating1)) {
      done[static_cast<std::size_t>(p)] = true;
      AssignUilDebate(t, team, p, 2);
    }
  }
  // Leftovers the pass above could not pair (teams kept out because they
  // already debate in round 2 unbalance it) meet each other, the round-1
  // negative taking the affirmative; one left alone receives a bye.
  std::vector<int> rest;
  std::fill(done.begin(), done.end(), false);
  for (int team : order)
    if (IsTeam(team) && !holdsRound2(team)) rest.push_back(team);
  for (int team : rest) {
    if (done[static_cast<std::size_t>(team)]) continue;
    done[static_cast<std::size_t>(team)] = true;
    std::vector<int> candidates;
    for (int u : rest)
      if (!done[static_cast<std::size_t>(u)]) candidates.push_back(u);
    int p = partner(candidates, team, RatingOf(t, t.Opponent(team, 1)));
    if (!p) {
      AssignUilDebate(t, team, kUilByeTeam, 2);
      continue;
    }
    done[static_cast<std::size_t>(p)] = true;
    if (affMark[static_cast<std::size_t>(team)] && !affMark[static_cast<std::size_t>(p)])
      AssignUilDebate(t, p, team, 2);
    else AssignUilDebate(t, team, p, 2);
  }
}

std::vector<int> SettleUilHalfDebates(Tournament& t, int division) {
  std::vector<int> settled;
  for (int round = 1; round <= 2; ++round)
    for (int team : UilDivisionTeams(t, division))
      if (t.DebateSide(team, round) != 0 && t.Opponent(team, round) == 0) {
        t.DebateSide(team, round) = 0;
        t.RoundOutcome(team, round) = 1;
        settled.push_back(team);
      }
  return settled;
}

void SaveUilSchedule(Tournament& t, int division) {
  for (int team : UilDivisionTeams(t, division)) { SaveTeamResults(t, team); }
}

std::string RunUilSchedule(Tournament& t, UilDraw& draw, int division) {
  SaveOperation save(t);
  ClearUilSchedule(t, division);
  ScheduleUilPresets(t, draw, division);
  PairUilSlots(t, draw);
  if (draw.lateSlotCount < 8) PairUilLeftovers(t, division);
  std::vector<int> settled = SettleUilHalfDebates(t, division);
  SaveUilSchedule(t, division);
  save.commit();

  std::string notice;
  if (!draw.outsideGrid.empty()) {
    notice += "KALV could not draw these teams into the UIL grid, since their rating or region lies outside 0 to 9:";
    for (int team : draw.outsideGrid) notice += "\n   " + Trim(t.TeamName[team]);
    notice += "\n";
  }
  if (!settled.empty()) {
    notice += "The plan left these teams without an opponent; each receives a bye in that round:";
    for (int team : settled) notice += "\n   " + Trim(t.TeamName[team]);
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
