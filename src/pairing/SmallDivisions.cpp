/*
 * Turns fixed tables of position pairs into whole schedules held in the Tournament. Each procedure
 * collects the division's active teams, clears their old rounds, gives the teams random positions
 * or slots, and looks up every table pair to write a debate, or a bye where one place is empty.
 * Clearing has to come before writing, because the writers fill only the rounds their table
 * covers. The draws reuse the tournament's own sort lists and random generator, so whatever those
 * lists held before is lost. The sixteen-team branch leaves its teams unsaved for the caller; the
 * other schedules save before they return.
 */
#include "pairing/SmallDivisions.h"

#include <algorithm>
#include <map>

#include "data/Codec.h"
#include "data/QuadsModel.h"
#include "data/Savers.h"
#include "data/Sorts.h"
#include "entry/EntryCommon.h"
#include "pairing/CommitPairList.h"
#include "pairing/RatingCells.h"
#include "pairing/RoundRobinTables.h"
#include "pairing/RoundScheduler.h"
#include "data/EntityRanges.h"

namespace kalv {

namespace {

void SaveTeams(Tournament& t, const std::vector<int>& teams) {
  for (int team : teams) { SaveTeamResults(t, team); }
}

// Clears the rounds of a team, 1-9 (1-8 while the quads hold round 9, whose
// entries are theirs): debate, room, bye, flight, pull and the ballots of
// the first two speakers; the third speaker's points stay.
void ClearTeamSchedule(Tournament& t, int team) {
  for (int r = 1; r <= LastOwnRound(t); ++r) EraseTeamRound(t, team, r);
}

// Draws the teams into positions: each gets the key prefix + RandomKey +
// its number, the keys are sorted ascending, and position k (1..) is the
// team of the k-th key. Element 0 of the result is unused.
template <typename Prefix>
std::vector<int> DrawPositions(Tournament& t, SortList& list, const std::vector<int>& teams, Prefix prefix) {
  // The list is a shared one of the tournament, so a caller must not expect its former content to
  // survive a draw.
  list.clear();
  for (int team : teams) list.add(prefix(team) + std::to_string(t.rng.randomKey()) + R3(team));
  list.sortAscending();
  // The leading 0 keeps positions 1-based like the tables: five teams give a vector of six
  // elements, with the first team at index 1.
  std::vector<int> positions(1, 0);
  for (int k = 1; k <= list.count; ++k) positions.push_back(list.itemNumber(k));
  return positions;
}
std::vector<int> DrawPositions(Tournament& t, SortList& list, const std::vector<int>& teams) {
  return DrawPositions(t, list, teams, [](int) { return std::string(); });
}

// The team at a position, 0 for an empty one.
int TeamAtPosition(const std::vector<int>& positions, int k) {
  // Answering 0 for a number past the end lets a table larger than the field be walked unchanged.
  // With five teams in a six-place table, position 6 gives 0 and its partner is treated as alone.
  return k >= 1 && k < static_cast<int>(positions.size()) ? positions[static_cast<std::size_t>(k)] : 0;
}

// Writes one debate of a fixed table. A team whose table partner is an
// empty position receives a bye rather than a side without an opponent,
// keeping nothing of an earlier debate of the round (room, judges, result);
// returns true when a bye was given.
bool WriteTableDebate(Tournament& t, int round, int aff, int neg) {
  if (aff > 0 && neg > 0) {
    WriteDebate(t, round, aff, neg);
    return false;
  }
  // With aff 0 and neg 12, team 12 is the one alone. When both places are empty this gives 0 and
  // nothing is written.
  int alone = aff > 0 ? aff : neg;
  if (alone <= 0) return false;
  // The round is cleared before the bye is set; the other way round, the clearing would take the
  // new bye with it.
  ClearTeamRound(t, alone, round);
  t.RoundOutcome(alone, round) = 1;
  return true;
}

std::string ByeNotice(const std::string& where, int teams, int places) {
  return "KALV found " + std::to_string(teams) + " teams for the " + std::to_string(places) + " places of " + where +
         ".  Each team drawn against an empty place receives a bye in that round.";
}

}  // namespace

std::vector<int> ActiveDivisionTeams(const Tournament& t, int division, int lastTeam) {
  std::vector<int> teams;
  // The clamp keeps the loop inside the team arrays whatever limit the caller passes; a limit of 0
  // or less gives an empty list.
  lastTeam = std::clamp(lastTeam, 0, kMaxEntity);
  for (int team = 1; team <= lastTeam; ++team)
    if (t.TeamDivision[team] == division && !Trim(t.TeamName[team]).empty() && t.StopScheduling[team] != 1)
      teams.push_back(team);
  return teams;
}

// ---------------------------------------------------------------- templates

ScheduleResult ScheduleSmallDivision(Tournament& t, DialogService& dialogs, int division) {
  if (!IsDivision(division)) return ScheduleResult::Refused;
  std::vector<int> teams = ActiveDivisionTeams(t, division);
  const int n = static_cast<int>(teams.size());
  // The size is tested before the placement mode is set or any round is cleared, so a refusal
  // leaves the old schedule as it was.
  if (n > 16) {
    dialogs.message("KALV can schedule a small division of at most 16 teams; this division has " + std::to_string(n) +
                        ".  Nothing was changed.",
                    Icon::Critical);
    return ScheduleResult::Refused;
  }
  t.PlacementMode = kPlacementAllPresets;
  const int p = PresetRoundCount(t, division);
  // Old opponents must go first, since the check after placement reads every preset round and
  // would count a leftover debate as a clash.
  for (int team : teams) ClearTeamSchedule(t, team);

  // Templates have an even number of slots, at least six: 4 teams use 6, 7 use 8, and 8 use 8.
  // There are therefore never fewer slots than teams.
  const int slotCount = n < 6 ? 6 : (n % 2 ? n + 1 : n);
  const SlotTemplate& tpl = SlotTemplateFor(slotCount);
  const int tplRounds = std::min(p, tpl.rounds);

  // Slots that meet in the preset rounds, as seen from slotCount 1 to N.
  std::vector<std::vector<bool>> meets(static_cast<std::size_t>(slotCount) + 1,
                                       std::vector<bool>(static_cast<std::size_t>(slotCount) + 1, false));
  // Only rounds that will be played count, so two slots that meet only in a later template round
  // still pass as apart. Both directions are set so that a pair can be tested from either side.
  for (int r = 1; r <= tplRounds; ++r)
    for (PositionPair pr : tpl.round(r))
      if (pr.aff <= n)
        meets[static_cast<std::size_t>(pr.aff)][static_cast<std::size_t>(pr.neg)] =
            meets[static_cast<std::size_t>(pr.neg)][static_cast<std::size_t>(pr.aff)] = true;

  // Schools by their number of teams, largest first, then by school number.
  // A team without a school forms a group of its own, placed after them.
  std::map<int, std::vector<int>> bySchool;
  std::vector<std::vector<int>> groups;
  for (int team : teams) {
    int school = t.TeamSchool[team];
    if (school >= 401 && school <= 800) bySchool[school].push_back(team);
  }
  for (auto& [school, members] : bySchool) groups.push_back(members);
  // The map hands over the schools in ascending number and the stable sort keeps that order among
  // equal sizes. Large schools choose while most slots are still empty, as they need the most
  // slots that do not meet.
  std::stable_sort(groups.begin(), groups.end(), [](const auto& a, const auto& b) { return a.size() > b.size(); });
  for (int team : teams) {
    int school = t.TeamSchool[team];
    if (school < 401 || school > 800) groups.push_back({team});
  }

  std::vector<int> slot(static_cast<std::size_t>(slotCount) + 1, 0);
  auto empty = [&](int s) { return slot[static_cast<std::size_t>(s)] == 0; };
  for (const auto& members : groups) {
    // A random starting slot from 1 to n: with n = 5 and a draw of 0.5, 3.5 is cut to 3. The next
    // line catches a result outside the range.
    int h = static_cast<int>(n * t.rng.next() + 1);
    if (h < 1 || h > n) h = 1;
    int first = 0;
    // The search runs upward from h to the last slot, then wraps round to slot 1, so an empty slot
    // is found wherever it lies.
    for (int s = h; s <= slotCount && !first; ++s)
      if (empty(s)) first = s;
    for (int s = 1; s <= h && !first; ++s)
      if (empty(s)) first = s;
    if (!first) continue;
    slot[static_cast<std::size_t>(first)] = members[0];
    // Teammates take the lowest empty slot that does not meet the first member's slot. They are
    // not tested against each other, and one that finds no slot stays unplaced; the check after
    // the debates are written reports clashes that result.
    for (std::size_t m = 1; m < members.size(); ++m)
      for (int s = 1; s <= slotCount; ++s)
        if (s != first && !meets[static_cast<std::size_t>(first)][static_cast<std::size_t>(s)] && empty(s)) {
          slot[static_cast<std::size_t>(s)] = members[m];
          break;
        }
  }

  for (int r = 1; r <= tplRounds; ++r)
    for (PositionPair pr : tpl.round(r)) {
      int a = slot[static_cast<std::size_t>(pr.aff)], b = slot[static_cast<std::size_t>(pr.neg)];
      // A pair with an empty slot is passed over here, so this call never takes the bye branch.
      if (a && b) WriteTableDebate(t, r, a, b);
    }

  // Placement is only a best effort, so the finished rounds are examined for schoolmates, blocks
  // in either direction and repeats. An opponent met in rounds 1 and 4 is caught at r = 4, e = 1.
  // A failure leads to a warning only: the schedule is still saved and reported as Scheduled.
  bool failed = false;
  for (int team : teams)
    for (int r = 1; r <= p; ++r) {
      int o = t.Opponent(team, r);
      if (o <= 0) continue;
      // A block holds whether or not the teams have a school.
      int school = t.TeamSchool[team];
      if ((school > 0 && t.TeamSchool[o] == school) || t.TeamTeamBlock(team, o) == 1 || t.TeamTeamBlock(o, team) == 1)
        failed = true;
      for (int e = 1; e < r; ++e)
        if (t.Opponent(team, e) == o) failed = true;
    }

  for (int team : teams) {
    for (int r = 1; r <= p; ++r)
      if (t.Opponent(team, r) == 0) t.RoundOutcome(team, r) = 1;
    SaveTeamResults(t, team);
  }
  if (failed) dialogs.message(kSmallDivisionFailed, Icon::Critical);
  return ScheduleResult::Scheduled;
}

// ------------------------------------------------------------------ six teams

ScheduleResult ScheduleSixTeamDivision(Tournament& t, DialogService& dialogs, int division) {
  if (!IsDivision(division)) return ScheduleResult::Refused;
  t.PlacementMode = kPlacementAllPresets;
  std::vector<int> teams = ActiveDivisionTeams(t, division);
  for (int team : teams) ClearTeamSchedule(t, team);
  std::vector<int> pos = DrawPositions(t, t.SortList2, teams);
  bool bye = false;
  // The |= matters: a short-circuiting || would stop calling WriteTableDebate after the first bye
  // and leave the remaining debates unwritten.
  for (int r = 1; r <= kSixTeamRounds; ++r)
    for (PositionPair pr : kSixTeamTable[r - 1])
      bye |= WriteTableDebate(t, r, TeamAtPosition(pos, pr.aff), TeamAtPosition(pos, pr.neg));
  SaveTeams(t, teams);
  if (bye) dialogs.message(ByeNotice("the six-team schedule", static_cast<int>(teams.size()), 6), Icon::Information);
  return ScheduleResult::Scheduled;
}

// ---------------------------------------------------------------- quad pools

ScheduleResult ScheduleQuadRoundRobin(Tournament& t, DialogService& dialogs, int division) {
  if (!IsDivision(division)) return ScheduleResult::Refused;
  const int last = std::clamp<int>(t.MaxTeam, 0, kMaxEntity);
  for (int team = 1; team <= last; ++team) {
    if (t.TeamDivision[team] != division) continue;
    for (int r = 1; r <= LastOwnRound(t); ++r) {
      t.DebateSide(team, r) = 0;
      t.Opponent(team, r) = 0;
      for (int s = 1; s <= kMaxSlot; ++s) t.BallotJudge(team, r, s) = 0;
    }
  }
  // ActiveDivisionTeams drops only teams whose stop value is 1; this schedule demands exactly 0.
  std::vector<int> active;
  for (int team : ActiveDivisionTeams(t, division, last))
    if (t.StopScheduling[team] == 0) active.push_back(team);

  std::string notices;
  for (int pool = 1; pool <= 4; ++pool) {
    std::vector<int> members;
    for (int team : active)
      if (t.TeamRating[team] == pool) members.push_back(team);
    std::vector<int> pos = DrawPositions(t, t.SortList1, members);
    // Element 0 is unused, so the limit is the pool size plus one. Teams drawn beyond it lose
    // their position and no table pair can reach them.
    pos.resize(std::min<std::size_t>(pos.size(), kQuadPoolSize + 1));
    for (int r = 1; r <= kQuadRounds; ++r)
      for (PositionPair pr : kQuadTable[r - 1])
        WriteTableDebate(t, r, TeamAtPosition(pos, pr.aff), TeamAtPosition(pos, pr.neg));
    // Counted from the members rather than the shortened positions, so the notice gives the true
    // size. An empty pool writes nothing and brings no notice.
    int size = static_cast<int>(members.size());
    if (size > 0 && size < kQuadPoolSize)
      notices += ByeNotice("the pool of rating " + std::to_string(pool), size, kQuadPoolSize) + "\n";
    if (size > kQuadPoolSize)
      notices += "The pool of rating " + std::to_string(pool) + " holds " + std::to_string(size) +
                 " teams; only seven of them are scheduled.\n";
  }
  SaveTeams(t, active);
  if (!notices.empty()) dialogs.message(notices, Icon::Information);
  return ScheduleResult::Scheduled;
}

// ------------------------------------------------------- nine and sixteen teams

ScheduleResult ScheduleNineTeamRoundRobin(Tournament& t, DialogService& dialogs, int division) {
  if (!IsDivision(division)) return ScheduleResult::Refused;
  std::vector<int> active;
  for (int team : ActiveDivisionTeams(t, division, t.MaxTeam))
    if (t.StopScheduling[team] == 0) active.push_back(team);
  // The leading digit outranks the random part of the key, so rating 1 fills the first positions,
  // rating 2 the next and all others the rest. With three teams of rating 1 and two of rating 2,
  // these hold positions 1-3 and 4-5 in random order within each rating.
  std::vector<int> pos = DrawPositions(t, t.SortList1, active, [&](int team) {
    int rating = t.TeamRating[team];
    return std::string(1, rating == 1 ? '1' : rating == 2 ? '2' : '3');
  });
  const int n = static_cast<int>(active.size());

  if (n == kNineTeams) {
    // Nine rounds need round 9, which the quads may hold.
    if (RoundHeldByQuads(t, kNineTeams)) {
      dialogs.message(kNineTeamRoundRobinBesideQuads, Icon::Critical);
      return ScheduleResult::Refused;
    }
    // Nothing has been cleared up to this point, so a No keeps the existing schedule.
    if (!dialogs.askYesNo(kNineTeamQuestion)) return ScheduleResult::Declined;
    for (int k = 1; k <= kNineTeams; ++k) {
      int team = TeamAtPosition(pos, k);
      ClearTeamSchedule(t, team);
      // Each pass writes only this team's half of a debate; the opponent's half comes from its own
      // row. The two rows of the table must therefore agree on opponent and opposite sides.
      for (int r = 1; r <= kNineTeams; ++r) {
        RoundRobinSeat seat = kNineTeamTable[k - 1][r - 1];
        if (seat.opponent == 0) {
          t.RoundOutcome(team, r) = 3;
          continue;
        }
        t.Opponent(team, r) = static_cast<Int>(TeamAtPosition(pos, seat.opponent));
        t.DebateSide(team, r) = seat.side;
      }
      SaveTeamResults(t, team);
    }
    return ScheduleResult::Scheduled;
  }
  // Ten to fifteen teams are refused just as fewer than nine are, since neither table fits them.
  if (n < 16) {
    dialogs.message(kNotNineTeams, Icon::Critical);
    return ScheduleResult::Refused;
  }
  for (int k = 1; k <= 16; ++k) ClearTeamSchedule(t, TeamAtPosition(pos, k));
  // Both pools play the same table, the second shifted by eight: a pair 3-6 is also written as
  // 11-14. All sixteen positions are filled here, so no byes arise.
  for (int r = 1; r <= kEightPoolRounds; ++r)
    for (int pool = 0; pool < 2; ++pool)
      for (PositionPair pr : kEightPoolTable[r - 1])
        WriteTableDebate(t, r, TeamAtPosition(pos, pr.aff + 8 * pool), TeamAtPosition(pos, pr.neg + 8 * pool));
  return ScheduleResult::Scheduled;
}

}  // namespace kalv
