/*
 * Puts rooms and judges on round-robin debates that are already paired, reading opponents and
 * sides from the tournament and writing only room and ballot entries, apart from the sort lists
 * and ThroughRound. Rooms go round by round: the usable rooms are listed first, then three passes
 * give them out, and each round looks back at the rooms of the one before. Judges are placed one
 * round at a time from three lists sorted by how many debates a judge is barred from. SortList2
 * and SortList3 are scratch shared by both jobs, so neither can rely on what the other left there.
 */
#include "pairing/RoundRobinPlacement.h"

#include <algorithm>
#include <set>
#include <vector>

#include "data/Codec.h"
#include "data/EntityRanges.h"

namespace kalv {

namespace {

bool ValidRound(int round) { return round >= 1 && round <= kMaxRound; }

// Pads or cuts to 17 characters, so that the room number added behind it begins at the same column
// in every key.
std::string RoomKeyPart(std::string s) {
  s.resize(17, ' ');
  return s;
}

// The room of `team` in `round` (0 when none or the team is not a team).
int RoomOf(const Tournament& t, int team, int round) {
  // Round 0 is not valid and gives 0, so the look back from round 1 finds no room.
  return team >= 1 && team <= kMaxEntity && ValidRound(round) ? t.DebateRoom(team, round) : 0;
}

// Both teams carry the room, which is how the later passes see that the debate is done.
void GiveRoom(Tournament& t, int round, int team, int opponent, int room) {
  t.DebateRoom(team, round) = static_cast<Int>(room);
  if (opponent >= 1 && opponent <= kMaxEntity) t.DebateRoom(opponent, round) = static_cast<Int>(room);
}

}  // namespace

// The lists are emptied before the check, so a refused division or round leaves them empty, not
// stale.
void ListRoundRobinRooms(Tournament& t, int division, int round) {
  t.SortList2.clear();
  t.SortList3.clear();
  if (!IsDivision(division) || !ValidRound(round)) return;
  std::set<int> used;
  const int lastTeam = std::clamp<int>(t.MaxTeam, 0, kMaxEntity);
  // Teams of every division count here, since divisions may share rooms. The 0 of a team without a
  // room does no harm, as rooms start at 1.
  for (int team = 1; team <= lastTeam; ++team) used.insert(t.DebateRoom(team, round));
  const int lastRoom = std::clamp<int>(t.MaxRoom, 0, kMaxEntity);
  for (int r = 1; r <= lastRoom; ++r) {
    std::string name = Trim(t.RoomName[r]);
    if (name.empty() || t.RoomDivisions(r, division) != 1 || t.RoomStop[r] != 0 ||
        t.RoomPrelimAvailability(r, round) != 1 || used.count(r))
      continue;
    int access = t.RoomAccess[r];
    // An access outside 1 to 3 becomes 4 and sorts behind the known ones.
    char accessDigit = access >= 1 && access <= 3 ? static_cast<char>('0' + access) : '4';
    // Only access 3 gets Z. In SortList2 a room of access 3 in building 1 begins "Z13" and follows
    // one of access 2 in building 2, "A22"; in SortList3 the same rooms begin "31" and "22".
    char grade = access == 3 ? 'Z' : 'A';
    std::string building = Str(t.RoomBuilding[r]);
    char buildingDigit = building.back();
    t.SortList2.add(RoomKeyPart(std::string{grade, buildingDigit, accessDigit} + name) + R3(r));
    t.SortList3.add(RoomKeyPart(std::string{accessDigit, buildingDigit} + name) + R3(r));
  }
  t.SortList2.sortAscending();
  t.SortList3.sortAscending();
}

void PlaceRoundRobinRooms(Tournament& t, int division) {
  if (!IsDivision(division)) return;
  // Rounds must run upwards, because each takes over rooms given in the round before.
  for (int rd = 1; rd <= kRoundRobinPlacedRounds; ++rd) {
    t.ThroughRound = static_cast<Int>(rd);
    ListRoundRobinRooms(t, division, rd);
    // The lists are not rebuilt within a round, so taken records what the passes below hand out.
    std::vector<bool> usable(kEnt, false), taken(kEnt, false);
    for (int k = 1; k <= t.SortList2.count; ++k) usable[static_cast<std::size_t>(t.SortList2.itemNumber(k))] = true;
    auto free = [&](int room) {
      return room >= 1 && room <= kMaxEntity && usable[static_cast<std::size_t>(room)] &&
             !taken[static_cast<std::size_t>(room)];
    };
    auto firstFree = [&](const SortList& list) {
      for (int k = 1; k <= list.count; ++k)
        if (free(list.itemNumber(k))) return list.itemNumber(k);
      return 0;
    };
    auto place = [&](int team, int opponent, int room) {
      GiveRoom(t, rd, team, opponent, room);
      taken[static_cast<std::size_t>(room)] = true;
    };

    // Teams that keep one room; a team that sits out the round holds none.
    for (int team = 1; team <= kMaxEntity; ++team) {
      // A team whose opponent was placed earlier in this loop already has a room and is skipped
      // here.
      if (t.TeamDivision[team] != division || t.RoomPriority[team] != 1 || t.DebateRoom(team, rd) != 0) continue;
      int o = t.Opponent(team, rd);
      if (o < 1 || o > kMaxEntity) continue;
      int previous = RoomOf(t, team, rd - 1);
      if (rd > 1 && free(previous)) {
        place(team, o, previous);
      } else if (int room = firstFree(t.SortList3)) {
        place(team, o, room);
      }
    }
    // A debate may stay in a room one of its teams had the round before.
    if (rd > 1)
      for (int team = 1; team <= kMaxEntity; ++team) {
        // Taking only side 2 visits each debate once. If team 5 on side 2 had room 12 and its
        // opponent room 14, room 12 is tried first, then 14.
        if (t.TeamDivision[team] != division || t.DebateRoom(team, rd) != 0 || t.DebateSide(team, rd) != 2) continue;
        int o = t.Opponent(team, rd);
        if (int mine = RoomOf(t, team, rd - 1); free(mine)) place(team, o, mine);
        else if (int theirs = RoomOf(t, o, rd - 1); free(theirs)) place(team, o, theirs);
      }
    // The other debates, from the list of poor access last.
    for (int team = 1; team <= kMaxEntity; ++team) {
      if (t.TeamDivision[team] != division || t.DebateRoom(team, rd) != 0 || t.DebateSide(team, rd) != 2) continue;
      // When the list runs out the debate keeps room 0.
      if (int room = firstFree(t.SortList2)) place(team, t.Opponent(team, rd), room);
    }
  }
}

void PlaceRoundRobinJudges(Tournament& t, int division, int round) {
  if (!IsDivision(division) || !ValidRound(round)) return;
  for (SortList* l : {&t.SortList2, &t.SortList3, &t.SortList4, &t.SortList5}) l->clear();

  struct Debate {
    int aff, neg;
  };
  std::vector<Debate> pools[3];
  // Schools 401 to 800 are stored at 1 to 400, so school 437 is element 37.
  std::vector<std::vector<bool>> poolSchools(3, std::vector<bool>(401, false));
  std::vector<std::set<int>> heard(kEnt);  // judges who heard each team in rounds 1-7
  std::set<int> pooled;
  for (int team = 1; team <= kMaxEntity; ++team) {
    int rating = t.TeamRating[team];
    // Looking from side 1 takes each debate once, and the rating of that team alone decides the
    // pool.
    if (t.TeamDivision[team] != division || (rating != 1 && rating != 2) || t.DebateSide(team, round) != 1) continue;
    int o = t.Opponent(team, round);
    if (o < 1 || o > kMaxEntity) continue;
    pools[rating].push_back({team, o});
    for (int member : {team, o}) {
      pooled.insert(member);
      int school = t.TeamSchool[member];
      if (school >= 401 && school <= 800) poolSchools[static_cast<std::size_t>(rating)][school - 400] = true;
      for (int r = 1; r <= kRoundRobinPlacedRounds; ++r)
        for (int s = 1; s <= 2; ++s)
          if (int j = t.BallotJudge(member, r, s); j >= 1 && j <= kMaxEntity)
            heard[static_cast<std::size_t>(member)].insert(j);
    }
  }
  // A judge already sitting on another debate of the round is not free.
  std::vector<bool> taken(kEnt, false);
  // Teams of the pooled debates are passed over, so their present judges do not count as taken.
  for (int team = 1; team <= kMaxEntity; ++team)
    if (!pooled.count(team))
      for (int s = 1; s <= kMaxSlot; ++s)
        if (int j = t.BallotJudge(team, round, s); j >= 1 && j <= kMaxEntity) taken[static_cast<std::size_t>(j)] = true;

  auto hasHeard = [&](int judge, const Debate& d) {
    return heard[static_cast<std::size_t>(d.aff)].count(judge) || heard[static_cast<std::size_t>(d.neg)].count(judge);
  };
  auto conflicts = [&](int judge, int pool) {
    int n = 0;
    for (const Debate& d : pools[pool]) n += hasHeard(judge, d) ? 1 : 0;
    return n;
  };
  // Sorted ascending, this puts the judge with the most conflicts first: 2 conflicts give 997,
  // none gives 999. Those with the fewest debates open to them are thus tried before the flexible
  // ones, and the random key orders ties.
  auto key = [&](int n) { return RightNum(999 - n, 3) + std::to_string(t.rng.randomKey()) + Spaces(5); };
  for (int j = 1; j <= kMaxEntity; ++j) {
    if (Trim(t.JudgeName[j]).empty() || t.PrelimAvailability(j, round) != 1 || t.JudgeStop[j] == 1) continue;
    int school = t.JudgeSchool[j];
    bool in1 = school >= 401 && school <= 800 && poolSchools[1][school - 400];
    bool in2 = school >= 401 && school <= 800 && poolSchools[2][school - 400];
    int c1 = conflicts(j, 1), c2 = conflicts(j, 2);
    // A judge whose school has teams only in pool 2 serves pool 1, and the other way round. One
    // whose school is in both pools enters no list.
    if (in2 && !in1) t.SortList2.add(key(c1) + Str(j));
    else if (in1 && !in2) t.SortList3.add(key(c2) + Str(j));
    else if (!in1 && !in2) t.SortList4.add(key(c1 + c2) + Str(j));
  }
  t.SortList2.sortAscending();
  t.SortList3.sortAscending();
  t.SortList4.sortAscending();

  // Tries the pool's own list to its end before the neutral one; notSchool 0 sets no limit on the
  // school.
  auto find = [&](const Debate& d, const SortList& own, int notSchool) {
    for (const SortList* list : {&own, static_cast<const SortList*>(&t.SortList4)})
      for (int k = 1; k <= list->count; ++k) {
        int j = list->itemNumber(k);
        if (j < 1 || j > kMaxEntity || taken[static_cast<std::size_t>(j)] || hasHeard(j, d)) continue;
        if (t.TeamJudgeBlock(d.aff, j) == 1 || t.TeamJudgeBlock(d.neg, j) == 1) continue;
        if (notSchool > 0 && t.JudgeSchool[j] == notSchool) continue;
        return j;
      }
    return 0;
  };
  for (int pool = 1; pool <= 2; ++pool) {
    const SortList& own = pool == 1 ? t.SortList2 : t.SortList3;
    for (const Debate& d : pools[pool]) {
      int first = find(d, own, 0);
      if (!first) continue;
      // Must be marked before the second search, which could otherwise return the same judge.
      taken[static_cast<std::size_t>(first)] = true;
      // The second judge comes from another school than the first, unless the first has no school
      // number.
      int second = find(d, own, t.JudgeSchool[first] > 0 ? t.JudgeSchool[first] : 0);
      if (second) taken[static_cast<std::size_t>(second)] = true;
      for (int team : {d.aff, d.neg}) {
        t.BallotJudge(team, round, 1) = static_cast<Int>(first);
        // Becomes 0 when no second judge was found; the first then sits alone.
        t.BallotJudge(team, round, 2) = static_cast<Int>(second);
      }
    }
  }
}

}  // namespace kalv
