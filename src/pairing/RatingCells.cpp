#include "pairing/RatingCells.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <set>

#include "data/Codec.h"
#include "data/Savers.h"
#include "data/SaveOperation.h"
#include "data/Sorts.h"
#include "entry/EntryCommon.h"
#include "pairing/CommitPairList.h"
#include "pairing/Matching.h"
#include "pairing/PresetPairing.h"
#include "data/EntityRanges.h"

namespace kalv {

namespace {

int schoolOf(const Tournament& t, int team) {
  int s = t.TeamSchool[team];
  return s >= 401 && s <= 800 ? s : 0;
}

int regionOf(const Tournament& t, int team) {
  int s = schoolOf(t, team);
  if (!s) return 0;
  int r = t.SchoolRegion[s - 400];
  return r > 0 ? r : 0;
}

// Clears a preset round of a team. The side goes too: a side without a
// debate would decide the team's next side due.
void clearCellRound(Tournament& t, int team, int round) {
  ClearPresetEntries(t, team, round);
  t.DebateSide(team, round) = 0;
}

int maxRoom(const Tournament& t) { return std::clamp<int>(t.MaxRoom, 0, kMaxEntity); }

// The columns of the rows of a cell (odd cell numbers): 1 = the row's first
// team stands in column 1. The pattern repeats for cells of more than eight rows.
constexpr int kFirstTeamColumn[8] = {1, 2, 2, 1, 2, 1, 2, 1};

// What the pairing of the teams the cells left over weighs against a debate
// of two of them, or a bye. Two of one school, two that block each other
// and two that meet in another preset round are no opponents at all.
constexpr int kCellSidesBroken = 300;    // both due the same side
constexpr int kCellBlockedSchool = 400;  // for each team whose blocked school is the other's school
constexpr int kCellSameRegion = 200;
constexpr int kCellByeAgain = 5000;  // for each bye the team has in another preset round
constexpr int kCellByeMoved = 1;     // the bye of a team the cells did not give it
// A debate of the cells is taken apart only to spare a team a second bye or
// no debate at all: half of this for each of its teams that debates
// elsewhere or has the bye.
constexpr int kCellDebateOpened = 2000;

// Pairs, round by round, the teams of the division (`ranked`, in ranking
// order) that the cells left without a debate: those without a cell or
// without a row partner, and the team of the round's bye in a cell. See
// AssignTeamsToCells. `blocked` is each team's BlockedSchool.
void pairCellLeftovers(Tournament& t, const std::vector<int>& ranked, int P, const std::array<int, kEnt>& blocked,
                       CellLeftovers* record) {
  auto blockedOf = [&](int team) { return blocked[static_cast<std::size_t>(team)]; };
  auto metBesides = [&](int a, int b, int round) {
    for (int r = 1; r <= P; ++r)
      if (r != round && t.Opponent(a, r) == b) return true;
    return false;
  };
  auto byesBesides = [&](int team, int round) {
    int byes = 0;
    for (int r = 1; r <= P; ++r) byes += r != round && t.RoundOutcome(team, r) == 1 ? 1 : 0;
    return byes;
  };
  // The side that balances the team's debates of the other preset rounds: 1
  // affirmative, 2 negative, 0 either.
  auto sideDue = [&](int team, int round) {
    int balance = 0;
    for (int r = 1; r <= P; ++r)
      if (r != round && IsEntity(t.Opponent(team, r))) balance += t.DebateSide(team, r) == 1 ? 1 : -1;
    return balance > 0 ? 2 : balance < 0 ? 1 : 0;
  };
  for (int round = 1; round <= P; ++round) {
    // Vertices: the teams without a debate, then (when they cannot settle
    // the round among themselves) the teams of the cells' debates, two by two.
    std::vector<int> vertex;
    for (int team : ranked)
      if (t.Opponent(team, round) == 0) vertex.push_back(team);
    const int n = static_cast<int>(vertex.size());
    if (n == 0) continue;
    RoundLeftovers done;
    for (int team : vertex)
      if (t.RoundOutcome(team, round) != 1) done.leftOut.push_back(team);
    std::sort(done.leftOut.begin(), done.leftOut.end());

    auto at = [&](int i) { return vertex[static_cast<std::size_t>(i)]; };
    auto cost = [&](int i, int j) {
      const int a = at(i), b = at(j), sa = schoolOf(t, a), sb = schoolOf(t, b);
      if ((sa && sa == sb) || t.TeamTeamBlock(a, b) > 0 || t.TeamTeamBlock(b, a) > 0 || metBesides(a, b, round))
        return -1;
      int c = 0;
      const int due = sideDue(a, round);
      if (due && due == sideDue(b, round)) c += kCellSidesBroken;
      if (regionOf(t, a) && regionOf(t, a) == regionOf(t, b)) c += kCellSameRegion;
      if (blockedOf(a) && blockedOf(a) == sb) c += kCellBlockedSchool;
      if (blockedOf(b) && blockedOf(b) == sa) c += kCellBlockedSchool;
      return c;
    };
    auto byeCost = [&](int i) {
      const int team = at(i);
      return kCellByeAgain * byesBesides(team, round) + (t.RoundOutcome(team, round) == 1 ? 0 : kCellByeMoved);
    };
    // How far a pairing falls short: teams with neither a debate nor the
    // bye, then a second bye.
    auto shortfall = [&](const std::vector<int>& mate) {
      const int bye = static_cast<int>(mate.size());
      std::pair<int, int> s{0, 0};
      for (int i = 0; i < bye; ++i) {
        const int m = mate[static_cast<std::size_t>(i)];
        if (m < 0) ++s.first;
        else if (m == bye && byesBesides(at(i), round) > 0) ++s.second;
      }
      return s;
    };
    std::vector<int> mate = PairLeftovers(n, cost, byeCost);
    if (shortfall(mate) != std::pair{0, 0}) {
      for (int team : ranked)
        if (const int o = t.Opponent(team, round); t.DebateSide(team, round) == 1 && IsEntity(o)) {
          vertex.push_back(team);
          vertex.push_back(o);
        }
      const int debates = (static_cast<int>(vertex.size()) - n) / 2;
      std::vector<int> wider = PairLeftoversAround(n, debates, cost, byeCost, kCellDebateOpened);
      if (shortfall(wider) < shortfall(mate)) mate = std::move(wider);
    }

    // The teams without a debate and those of the debates taken apart
    // start the round afresh.
    const int count = static_cast<int>(mate.size());
    auto mateOf = [&](int i) { return mate[static_cast<std::size_t>(i)]; };
    auto kept = [&](int i) { return i >= n && mateOf(i) == ((i - n) % 2 == 0 ? i + 1 : i - 1); };
    for (int i = n; i < count; i += 2)
      if (!kept(i)) done.opened.emplace_back(at(i), at(i + 1));
    for (int i = 0; i < count; ++i)
      if (!kept(i)) clearCellRound(t, at(i), round);
    for (int i = 0; i < count; ++i) {
      const int m = mateOf(i), team = at(i);
      if (kept(i)) continue;
      if (m < 0 || m == count) {
        // The odd one left over, or one that no team left may meet.
        t.RoundOutcome(team, round) = 1;
      } else if (m > i) {
        // The team due the affirmative takes it; the earlier in the ranking when neither or both are.
        const int other = at(m), dueA = sideDue(team, round), dueB = sideDue(other, round);
        const bool firstAff = dueA == 1 || (dueA == 0 && dueB != 1);
        WriteDebate(t, round, firstAff ? team : other, firstAff ? other : team);
      }
    }
    if (record) (*record)[static_cast<std::size_t>(round)] = std::move(done);
  }
}

}  // namespace

int BlockedSchool(const Tournament& t, int team) {
  int own = schoolOf(t, team);
  int last = std::clamp<int>(t.MaxTeam, 0, kMaxEntity);
  for (int n = 1; n <= last; ++n)
    if (t.TeamTeamBlock(team, n) > 0 && schoolOf(t, n) != own) return schoolOf(t, n);
  return 0;
}

void RankTeamsByRating(Tournament& t) {
  t.SortList1.clear();
  for (int team = 1; team <= kMaxEntity; ++team) {
    if (t.TeamDivision[team] != t.CurrentDivision || t.StopScheduling[team] == 1 || Trim(t.TeamName[team]).empty())
      continue;
    t.SortList1.add(RightNum(t.TeamRating[team] + 101, 3) + R3(t.rng.randomKey()) + R3(team));
  }
  SortBuffer1(t);
}

// The assignment itself; AssignTeamsToCells makes it one save.
static CellOutcome assignCellsSteps(Tournament& t, CellLeftovers* record) {
  const int division = t.CurrentDivision;
  const int P = PresetRoundCount(t, division);
  if (record) record->clear();
  if (P == 0) return CellOutcome::NoPresetRound;
  if (record) record->resize(static_cast<std::size_t>(P + 1));
  t.PlacementMode = kPlacementAfterRatingCells;
  RankTeamsByRating(t);
  std::vector<int> ranked;
  for (int k = 1; k <= t.SortList1.count; ++k)
    if (const int team = t.SortList1.itemNumber(k); IsEntity(team)) ranked.push_back(team);
  t.SortList5.setCount(P);
  const int N = t.SortList1.count;
  const int S = N / (2 * P);
  const int F = 2 * P * S;
  const int g = N - F;

  // Clear the preset rounds of the division and store each team.
  for (int team = 1; team <= kMaxEntity; ++team) {
    if (t.TeamDivision[team] != division || t.StopScheduling[team] == 1) continue;
    for (int r = 1; r <= P; ++r) clearCellRound(t, team, r);
    SaveTeamResults(t, team);
  }

  std::array<int, kEnt> blocked{};
  for (int k = 1; k <= N; ++k) {
    int team = t.SortList1.itemNumber(k);
    if (IsEntity(team)) blocked[static_cast<std::size_t>(team)] = BlockedSchool(t, team);
  }
  auto teamAt = [&](int k) {
    int team = t.SortList1.itemNumber(k);
    return IsEntity(team) ? team : 0;
  };
  auto blockedOf = [&](int team) { return team ? blocked[static_cast<std::size_t>(team)] : 0; };

  // Take out the leftovers, from the middle of the ranking.
  std::vector<int> leftovers;
  if (g > 0) {
    std::set<int> taken;
    int M = CInt(N / 2.0 - std::floor(g / 2.0));
    for (int k = std::max(M, 1); k <= N && static_cast<int>(leftovers.size()) < g; ++k) {
      int team = teamAt(k);
      int school = team ? schoolOf(t, team) : 0;
      int bs = blockedOf(team);
      if (!team || (school && taken.count(school)) || (bs && taken.count(bs))) continue;
      if (school) taken.insert(school);
      if (bs) taken.insert(bs);
      leftovers.push_back(team);
      t.SortList1[k] = "Z" + Spaces(49);
    }
    SortBuffer1(t);
    t.SortList1.count = F;
  }

  // Same-school and blocked-school repair of the mirror pairs.
  auto upperPos = [&](int o, int v) { return (o - 1) * 2 * S + v; };
  auto lowerPos = [&](int o, int v) { return o * 2 * S + 1 - v; };
  const int restartLimit = 4 * F + 16;
  for (int restarts = 0; restarts < restartLimit; ++restarts) {
    bool exchanged = false;
    for (int o = 1; o <= P && !exchanged; ++o) {
      for (int v = 1; v <= S && !exchanged; ++v) {
        int up = upperPos(o, v), lo = lowerPos(o, v);
        int upper = teamAt(up), lower = teamAt(lo);
        int su = upper ? schoolOf(t, upper) : 0, sl = lower ? schoolOf(t, lower) : 0;
        int bu = blockedOf(upper);
        bool sameSchool = su && su == sl;
        bool blockedPair = !sameSchool && sl && sl == bu;
        if (!sameSchool && !blockedPair) continue;
        for (int p = lo - 1; p >= 1; --p) {
          int s = schoolOf(t, teamAt(p));
          if (s == su || (blockedPair && s == bu)) continue;
          std::swap(t.SortList1[p], t.SortList1[lo]);
          exchanged = true;
          break;
        }
      }
    }
    if (!exchanged) break;
  }

  // Fill the cells band by band.
  std::vector<std::vector<int>> cell(static_cast<std::size_t>(S + 1));
  auto teamCost = [&](int team, int x) {
    int c = 0;
    int r = regionOf(t, team);
    if (r && r == regionOf(t, x)) c += 200;
    int s = schoolOf(t, team), sx = schoolOf(t, x);
    if (s && s == sx) c += 2100;
    if (blockedOf(team) && blockedOf(team) == sx) c += 2100;
    if (blockedOf(x) && s && blockedOf(x) == s) c += 4200;
    return c;
  };
  for (int v = 1; v <= S; ++v) {
    cell[static_cast<std::size_t>(v)].push_back(teamAt(upperPos(1, v)));
    cell[static_cast<std::size_t>(v)].push_back(teamAt(lowerPos(1, v)));
  }
  std::vector<std::vector<int>> cost(static_cast<std::size_t>(S + 1),
                                     std::vector<int>(static_cast<std::size_t>(S + 1)));
  std::vector<char> takenCell(static_cast<std::size_t>(S + 1));
  auto cheapestFree = [&](const std::vector<int>& costs) {
    int best = 0;
    for (int c = 1; c <= S; ++c)
      if (!takenCell[static_cast<std::size_t>(c)] && costs[static_cast<std::size_t>(c)] < 6000 &&
          (!best || costs[static_cast<std::size_t>(c)] < costs[static_cast<std::size_t>(best)]))
        best = c;
    return best;
  };
  for (int o = 2; o <= P; ++o) {
    for (int v = 1; v <= S; ++v) {
      int U = teamAt(upperPos(o, v)), L = teamAt(lowerPos(o, v));
      for (int c = 1; c <= S; ++c) {
        int sum = 0;
        for (int x : cell[static_cast<std::size_t>(c)]) sum += teamCost(U, x) + teamCost(L, x);
        cost[static_cast<std::size_t>(v)][static_cast<std::size_t>(c)] = sum;
      }
    }
    std::fill(takenCell.begin(), takenCell.end(), 0);
    std::vector<int> cellOfPair(static_cast<std::size_t>(S + 1), 0);
    for (int pass = 1; pass <= 2; ++pass)
      for (int v = 1; v <= S; ++v) {
        const auto& costs = cost[static_cast<std::size_t>(v)];
        if (cellOfPair[static_cast<std::size_t>(v)]) continue;
        bool hard = std::any_of(costs.begin() + 1, costs.end(), [](int c) { return c >= 2000; });
        if (pass == 1 && !hard) continue;
        int c = cheapestFree(costs);
        if (!c) {
          cellOfPair[static_cast<std::size_t>(v)] = -1;
          continue;
        }
        takenCell[static_cast<std::size_t>(c)] = 1;
        cellOfPair[static_cast<std::size_t>(v)] = c;
        cell[static_cast<std::size_t>(c)].push_back(teamAt(upperPos(o, v)));
        cell[static_cast<std::size_t>(c)].push_back(teamAt(lowerPos(o, v)));
      }
  }

  // Place the leftovers, two at a time.
  std::fill(takenCell.begin(), takenCell.end(), 0);
  for (std::size_t i = 0; i < leftovers.size() && S > 0; i += 2) {
    std::vector<int> group{leftovers[i]};
    if (i + 1 < leftovers.size()) group.push_back(leftovers[i + 1]);
    std::vector<int> costs(static_cast<std::size_t>(S + 1), 0);
    for (int c = 1; c <= S; ++c)
      for (int x : cell[static_cast<std::size_t>(c)])
        for (int member : group) {
          int r = regionOf(t, member);
          if (r && r == regionOf(t, x)) costs[static_cast<std::size_t>(c)] += 200;
          int s = schoolOf(t, member);
          if (s && s == schoolOf(t, x)) costs[static_cast<std::size_t>(c)] += 2100;
        }
    int c = cheapestFree(costs);
    if (!c) continue;
    takenCell[static_cast<std::size_t>(c)] = 1;
    for (int member : group) cell[static_cast<std::size_t>(c)].push_back(member);
  }

  // Pair each cell.
  auto meet = [&](int a, int b, int round) {
    if (a && b) {
      // A cell of fewer rows than preset rounds brings a row's teams round
      // again: they are left to the pairing of the teams left over.
      for (int e = 1; e < round; ++e)
        if (t.Opponent(a, e) == b) return;
      const bool secondAffirmative = round == 2 || round == 4 || round == 6;
      WriteDebate(t, round, secondAffirmative ? b : a, secondAffirmative ? a : b);
    } else if (a || b) {
      int team = a ? a : b;
      t.RoundOutcome(team, round) = 1;
      t.Opponent(team, round) = 0;
    }
  };
  for (int c = 1; c <= S; ++c) {
    auto& teams = cell[static_cast<std::size_t>(c)];
    teams.erase(std::remove(teams.begin(), teams.end(), 0), teams.end());
    const int m = (c - 1) % P + 1;
    const int rows = (static_cast<int>(teams.size()) + 1) / 2;
    if (rows == 0) continue;
    std::vector<int> col1(static_cast<std::size_t>(rows + 1)), col2(static_cast<std::size_t>(rows + 1));
    for (int v = 1; v <= rows; ++v) {
      int first = teams[static_cast<std::size_t>(2 * v - 2)];
      int second = 2 * v - 1 < static_cast<int>(teams.size()) ? teams[static_cast<std::size_t>(2 * v - 1)] : 0;
      bool firstInColumn1 = kFirstTeamColumn[(v - 1) % 8] == 1;
      if (c % 2 == 0) firstInColumn1 = !firstInColumn1;
      col1[static_cast<std::size_t>(v)] = firstInColumn1 ? first : second;
      col2[static_cast<std::size_t>(v)] = firstInColumn1 ? second : first;
    }
    const int offset = m == 1 ? 1 : rows - std::abs(m - 2);
    for (int v = 1; v <= rows; ++v) {
      // Brought into 1..rows: small cells may give an offset below 1.
      int w = ((v - 1 + offset - 1) % rows + rows) % rows + 1;
      for (int round = 1; round <= P; ++round) {
        meet(col1[static_cast<std::size_t>(v)], col2[static_cast<std::size_t>(w)], round);
        w = w % rows + 1;
      }
    }
  }

  // Publish the cells.
  t.SortList2.clear();
  int highest = 0;
  for (int c = 1; c <= S; ++c)
    for (int team : cell[static_cast<std::size_t>(c)]) {
      t.SortList2[team] = Str(c);
      highest = c;
    }
  t.SortList2.setCount(highest);

  pairCellLeftovers(t, ranked, P, blocked, record);
  return CellOutcome::Assigned;
}

CellOutcome AssignTeamsToCells(Tournament& t, CellLeftovers* leftovers) {
  SaveOperation save(t);
  const CellOutcome outcome = assignCellsSteps(t, leftovers);
  save.commit();
  return outcome;
}

std::string CellLeftoverNotice(const Tournament& t, const CellLeftovers& leftovers) {
  std::string notice;
  for (std::size_t round = 1; round < leftovers.size(); ++round) {
    const std::string section = LeftoverNotice(t, static_cast<int>(round), leftovers[round], "cells", "");
    if (section.empty()) continue;
    if (!notice.empty()) notice += "\n";
    notice += section;
  }
  return notice;
}

int CellOfTeam(const Tournament& t, int team) {
  if (!IsEntity(team)) return 0;
  return ValInt(Trim(t.SortList2[team]));
}

int CellOfRoom(const Tournament& t, int room) {
  if (!IsEntity(room)) return 0;
  return ValInt(Trim(t.SortList4[room]));
}

std::vector<int> TeamsOfCell(const Tournament& t, int cell) {
  std::vector<int> v;
  if (cell < 1) return v;
  for (int team = 1; team <= kMaxEntity; ++team)
    if (CellOfTeam(t, team) == cell) v.push_back(team);
  return v;
}

std::vector<int> RoomsOfCell(const Tournament& t, int cell) {
  std::vector<int> v;
  if (cell < 1) return v;
  for (int room = 1; room <= kMaxEntity; ++room)
    if (CellOfRoom(t, room) == cell) v.push_back(room);
  return v;
}

void AssignCellRooms(Tournament& t) {
  t.SortList4.clear();
  const int division = t.CurrentDivision;
  if (division < 1 || division > kMaxDivision) return;
  for (int c = 1; c <= t.SortList2.count; ++c) {
    int quota = std::min<int>(6, static_cast<int>(TeamsOfCell(t, c).size()) / 2);
    for (int room = 1; room <= maxRoom(t) && quota > 0; ++room) {
      if (CellOfRoom(t, room) || t.RoomStop[room] != 0 || t.RoomDivisions(room, division) != 1 ||
          t.RoomPrelimAvailability(room, 1) != 1 || Trim(t.RoomName[room]).empty())
        continue;
      t.SortList4[room] = Str(c);
      --quota;
    }
  }
}

bool CellsFlighted(const Tournament& t, int division) {
  return division >= 1 && division <= kMaxDivision && t.DivisionSettings(division, 6) == 1;
}

void SaveCellTeams(Tournament& t, int division) {
  for (int team = 1; team <= kMaxEntity; ++team) {
    if (t.TeamDivision[team] != division || t.StopScheduling[team] == 1 || Trim(t.TeamName[team]).empty()) continue;
    SaveTeamResults(t, team);
  }
}

std::string JudgePlacementAfterCells(Tournament& t, int division) {
  t.PlacementMode = kPlacementAfterRatingCells;
  if (Col(t.TournLines[15], division) != '3') return "frm5AutoJudge";
  t.CurrentRound = 1;
  t.ScreenFlag = 1;
  t.RebuildFlag = 1;
  return "frm5Display9";
}

void AssignCellRoundRooms(Tournament& t) {
  const int P = std::clamp(t.SortList5.count, 0, kMaxRound);
  std::vector<std::array<char, kRnd>> used(static_cast<std::size_t>(kEnt));
  auto isUsed = [&](int room, int round) -> char& {
    return used[static_cast<std::size_t>(room)][static_cast<std::size_t>(round)];
  };
  auto place = [&](int team, int room, int round) {
    t.DebateRoom(team, round) = static_cast<Int>(room);
    int o = t.Opponent(team, round);
    if (IsEntity(o)) t.DebateRoom(o, round) = static_cast<Int>(room);
    isUsed(room, round) = 1;
  };
  auto hasBye = [&](int team, int round) { return t.RoundOutcome(team, round) == 1; };
  // A debate of two teams of one cell; the others came of the teams left over.
  auto withinCell = [&](int team, int round) {
    const int cell = CellOfTeam(t, team);
    return cell != 0 && cell == CellOfTeam(t, t.Opponent(team, round));
  };
  for (int j = 1; j <= t.SortList2.count; ++j) {
    std::vector<int> rooms = RoomsOfCell(t, j), teams = TeamsOfCell(t, j);
    auto firstFree = [&](int round) {
      for (int room : rooms)
        if (!isUsed(room, round)) return room;
      return 0;
    };
    for (int k : teams) {
      if (t.RoomPriority[k] != 1 || t.DebateRoom(k, 1) != 0) continue;
      int room = 0;
      for (int r : rooms)
        if (t.RoomAccess[r] == 1) {
          room = r;
          break;
        }
      if (!room)
        for (int r : rooms)
          if (t.RoomAccess[r] < 3) {
            room = r;
            break;
          }
      if (!room) continue;
      for (int round = 1; round <= P; ++round)
        if (!hasBye(k, round)) place(k, room, round);
    }
    for (int round = 1; round <= P; ++round)
      for (int k : teams) {
        if (t.DebateSide(k, round) != 2 || t.DebateRoom(k, round) != 0 || hasBye(k, round) || !withinCell(k, round))
          continue;
        int before = round > 1 ? t.DebateRoom(k, round - 1) : 0;
        int room = before >= 1 && before <= kMaxEntity && !isUsed(before, round) ? before : firstFree(round);
        if (room) place(k, room, round);
      }
  }
  // The debates the cells left to the pairing of the teams left over take,
  // once every cell has its rooms, a room no debate of the round holds: one
  // of no cell first, then one a cell leaves free. Usable as a cell's rooms
  // are: usable in round 1.
  const int division = t.CurrentDivision;
  if (division < 1 || division > kMaxDivision) return;
  auto freeRoom = [&](int round) {
    for (const bool ofCell : {false, true})
      for (int room = 1; room <= maxRoom(t); ++room)
        if ((CellOfRoom(t, room) != 0) == ofCell && !isUsed(room, round) && t.RoomStop[room] == 0 &&
            t.RoomDivisions(room, division) == 1 && t.RoomPrelimAvailability(room, 1) == 1 &&
            !Trim(t.RoomName[room]).empty())
          return room;
    return 0;
  };
  for (int round = 1; round <= P; ++round)
    for (int k = 1; k <= kMaxEntity; ++k) {
      if (t.TeamDivision[k] != division || t.DebateSide(k, round) != 2 || t.DebateRoom(k, round) != 0 ||
          !IsEntity(t.Opponent(k, round)) || withinCell(k, round))
        continue;
      if (const int room = freeRoom(round)) place(k, room, round);
    }
}

void PresetRoundsSnapshot::take(const Tournament& t, int division, int rounds) {
  entries_.clear();
  taken_ = true;
  for (int team = 1; team <= kMaxEntity; ++team) {
    if (t.TeamDivision[team] != division || t.StopScheduling[team] == 1) continue;
    for (int r = 1; r <= std::min(rounds, kMaxRound); ++r) entries_.push_back({team, r, TakeRoundFields(t, team, r)});
  }
}

void PresetRoundsSnapshot::restore(Tournament& t) const {
  SaveOperation save(t);
  for (const Entry& e : entries_) PutRoundFields(t, e.team, e.round, e.fields);
  int previous = 0;
  for (const Entry& e : entries_) {
    if (e.team == previous) continue;
    previous = e.team;
    SaveTeamResults(t, e.team);
  }
  save.commit();
}

std::string CellHeaderText(const Tournament& t, int cell) {
  std::vector<int> teams = TeamsOfCell(t, cell);
  if (teams.empty()) return "";
  double sum = 0;
  for (int team : teams) sum += t.TeamRating[team];
  char mean[32];
  std::snprintf(mean, sizeof mean, "%.1f", sum / static_cast<double>(teams.size()));
  return R3(cell) + " Cell Avg. " + mean;
}

std::string CellTeamText(const Tournament& t, int team) {
  return " " + std::to_string(t.TeamRating[team]) + " " + Trim(t.TeamCode[team]);
}

std::string CellRoomText(const Tournament& t, int room) {
  if (!IsEntity(room)) return " ";
  return " " + Trim(t.RoomName[room]);
}

void ApplyTypedCellRooms(Tournament& t, int firstCell, const std::vector<std::array<int, 4>>& typed) {
  for (std::size_t d = 0; d < typed.size(); ++d) {
    int c = firstCell + static_cast<int>(d);
    for (int room = 1; room <= maxRoom(t); ++room)
      if (CellOfRoom(t, room) == c) t.SortList4[room] = "";
    for (int r : typed[d])
      if (r > 0 && r <= maxRoom(t)) t.SortList4[r] = Str(c);
  }
}

}  // namespace kalv
