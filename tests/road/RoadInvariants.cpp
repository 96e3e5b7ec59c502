/*
 * Reads the tables of a tournament, compares them with each other or with the entered decisions,
 * and turns each mismatch into a line of text; the tournament passed in is const and stays as it
 * was. The checks of preliminary rounds start from RoadActiveTeams and look entries up by team
 * number, while the quads checks look round 9 up by seed position. RoadElimWinner and
 * RoadQuadsWinner work out who should advance, and the advance checks compare that with the teams
 * placed. CheckFreshLoad loads the data folder into a second tournament. Nothing is kept between
 * calls, but CheckStandingsWins needs the standings of its round to be the latest run, and
 * CheckTriplesFromQuads must come before any triples winner is placed.
 */
#include "RoadInvariants.h"

#include "Support.h"

#include <array>
#include <functional>
#include <map>
#include <set>
#include <sstream>
#include <tuple>
#include <type_traits>

#include "data/Codec.h"
#include "data/FileSet.h"
#include "data/Loader.h"

namespace kalv::test {

namespace {

// A name that trims to nothing counts as no entrant, so a blank-filled record is treated like an
// empty one.
bool RoadNamed(const std::string& name) { return !Trim(name).empty(); }

// The number is used as an index without a test. The elimination checks pass 0 for an empty place,
// so entry 0 can be read here too.
std::string RoadTeamText(const Tournament& t, int team) {
  return "team " + std::to_string(team) + " (" + Trim(t.TeamName[team]) + ")";
}

std::string RoadJudgeText(const Tournament& t, int judge) {
  return "judge " + std::to_string(judge) + " (" + Trim(t.JudgeName[judge]) + ")";
}

template <typename T>
std::string RoadValueText(const T& v) {
  // The quotes make leading and trailing blanks visible, which matters when two texts differ only
  // in padding.
  if constexpr (std::is_same_v<T, std::string>) return "\"" + v + "\"";
  else {
    std::ostringstream s;
    // The unary plus promotes character-sized integers to int, so they print as numbers and not as
    // characters.
    s << +v;
    return s.str();
  }
}

// The first entry where two tables of one shape differ, as "(i, j): a / b".
template <typename T, int... E>
std::string RoadFirstDifference(const Table<T, E...>& a, const Table<T, E...>& b) {
  constexpr int rank = sizeof...(E);
  constexpr std::array<int, rank> ext{E...};
  // The product of all extents, so one flat counter can visit every entry whatever the number of
  // dimensions.
  constexpr std::size_t total = (static_cast<std::size_t>(E) * ...);
  for (std::size_t flat = 0; flat < total; ++flat) {
    std::array<int, rank> idx{};
    // Splits the flat number into one index per dimension, zero-based and with the first index
    // running fastest. With extents 3 and 2, flat 4 gives 4 % 3 = 1 and rest 1, then 1 % 2 = 1, so
    // the entry is (1, 1). This order decides which difference counts as the first.
    std::size_t rest = flat;
    for (int d = 0; d < rank; ++d) {
      idx[static_cast<std::size_t>(d)] =
          static_cast<int>(rest % static_cast<std::size_t>(ext[static_cast<std::size_t>(d)]));
      rest /= static_cast<std::size_t>(ext[static_cast<std::size_t>(d)]);
    }
    // std::apply spreads the index array into the separate arguments the table takes. The stated
    // return type keeps the lambda from returning a copy of the entry.
    const T& x = std::apply([&](auto... i) -> const T& { return a(i...); }, idx);
    const T& y = std::apply([&](auto... i) -> const T& { return b(i...); }, idx);
    if (x == y) continue;
    std::string where = "(";
    for (int d = 0; d < rank; ++d) where += (d ? ", " : "") + std::to_string(idx[static_cast<std::size_t>(d)]);
    return where + "): loaded " + RoadValueText(x) + ", in memory " + RoadValueText(y);
  }
  return "";
}

}  // namespace

// The numbers come out ascending, so the messages have a stable order. StopScheduling has no round
// index: a team stopped later also drops out of checks made afterwards on earlier rounds.
std::vector<int> RoadActiveTeams(const Tournament& t) {
  std::vector<int> teams;
  for (int n = 1; n <= t.MaxTeam; ++n)
    if (RoadNamed(t.TeamName[n]) && t.TeamDivision[n] >= 1 && t.TeamDivision[n] <= t.DivisionCount &&
        t.StopScheduling[n] == 0)
      teams.push_back(n);
  return teams;
}

// Each active team is first tested for a valid, mutual pairing, and a failure there skips the
// rest, because the later steps use the opponent as an index and assume that both entries describe
// one debate. What belongs to the debate as a whole is then tested from side 1 only.
std::vector<std::string> CheckRoundSchedule(const Tournament& t, int r, const RoadRules& rules) {
  std::vector<std::string> p;
  const std::string rd = "round " + std::to_string(r) + ": ";
  // (judge or room, flight) -> the debate's first team
  std::map<std::pair<int, int>, int> judgeSeat, roomSeat;
  for (int a : RoadActiveTeams(t)) {
    const int o = t.Opponent(a, r);
    if (o == 0) {
      // Opponent 0 is accepted only together with outcome 1, which stands for the bye here.
      if (t.RoundOutcome(a, r) != 1) p.push_back(rd + RoadTeamText(t, a) + " has neither a debate nor a bye");
      continue;
    }
    // The range test must come first, since the number indexes TeamName here and further tables
    // below.
    if (o < 1 || o > kMaxEntity || !RoadNamed(t.TeamName[o])) {
      p.push_back(rd + RoadTeamText(t, a) + " meets no team (" + std::to_string(o) + ")");
      continue;
    }
    // If team 3 holds opponent 8 but 8 holds 5, team 3 is reported and skipped: comparing sides,
    // judges or rooms of 3 and 8 would only add misleading messages.
    if (t.Opponent(o, r) != a) {
      p.push_back(rd + RoadTeamText(t, a) + " meets " + RoadTeamText(t, o) + ", who meets " +
                  std::to_string(t.Opponent(o, r)));
      continue;
    }
    const int sa = t.DebateSide(a, r), so = t.DebateSide(o, r);
    // One team must have side 1 and the other side 2. This runs before the side filter, so a bad
    // pair of two active teams is reported from both ends.
    if (!((sa == 1 && so == 2) || (sa == 2 && so == 1)))
      p.push_back(rd + RoadTeamText(t, a) + " and " + RoadTeamText(t, o) + " have sides " + std::to_string(sa) +
                  " and " + std::to_string(so));
    if (sa != 1) continue;  // the rest once per debate, from its first side
    if (t.TeamDivision[a] != t.TeamDivision[o])
      p.push_back(rd + RoadTeamText(t, a) + " meets " + RoadTeamText(t, o) + " of another division");
    // Only rounds before this one are searched, so round 1 has nothing to compare, and each
    // earlier meeting gives its own message.
    for (int before = 1; before < r; ++before)
      if (t.Opponent(a, before) == o)
        p.push_back(rd + RoadTeamText(t, a) + " meets " + RoadTeamText(t, o) + " again (round " +
                    std::to_string(before) + ")");
    // Both orders are read, so a block entered for only one of the two teams is found as well.
    if (t.TeamTeamBlock(a, o) != 0 || t.TeamTeamBlock(o, a) != 0)
      p.push_back(rd + RoadTeamText(t, a) + " meets the blocked " + RoadTeamText(t, o));
    // Exactly one of the two rules applies. In the school test 0 means no school, so two teams
    // without one may meet.
    if (rules.teamCodes) {
      if (t.TeamCodeConflict(a, o) != 0)
        p.push_back(rd + RoadTeamText(t, a) + " meets " + RoadTeamText(t, o) + " whose team code conflicts");
    } else if (t.TeamSchool[a] != 0 && t.TeamSchool[a] == t.TeamSchool[o]) {
      p.push_back(rd + RoadTeamText(t, a) + " meets " + RoadTeamText(t, o) + " of its own school");
    }

    const int flight = t.DebateFlight(a, r);
    const int division = t.TeamDivision[a];
    // A judge count below 1 is treated as 1, so the first slot is checked in any case; the loop
    // below also stops at kMaxSlot to stay inside the ballot tables.
    const int slots = t.PrelimJudges < 1 ? 1 : t.PrelimJudges;
    for (int s = 1; s <= slots && s <= kMaxSlot; ++s) {
      const int j = t.BallotJudge(a, r, s);
      const std::string debate = rd + RoadTeamText(t, a) + " v " + RoadTeamText(t, o);
      // A slot whose two entries disagree is skipped after the message, because it is not clear
      // which judge the further tests should use.
      if (j != t.BallotJudge(o, r, s)) {
        p.push_back(debate + ": the two teams have different judges in slot " + std::to_string(s));
        continue;
      }
      if (j < 1 || j > kMaxEntity || !RoadNamed(t.JudgeName[j])) {
        p.push_back(debate + ": no judge in slot " + std::to_string(s));
        continue;
      }
      // The key includes the flight, so a judge may sit in flight 1 and again in flight 2, but a
      // second seat in the same flight fails. emplace leaves an existing entry alone, so seat
      // still names the debate found first. One judge in two slots of the same debate is caught
      // the same way.
      auto [seat, fresh] = judgeSeat.emplace(std::make_pair(j, flight), a);
      if (!fresh) p.push_back(debate + ": " + RoadJudgeText(t, j) + " also judges " + RoadTeamText(t, seat->second));
      for (int team : {a, o}) {
        // School 0 again means none, so a judge without a school never conflicts with a team
        // without one.
        if (t.JudgeSchool[j] != 0 && t.JudgeSchool[j] == t.TeamSchool[team])
          p.push_back(debate + ": " + RoadJudgeText(t, j) + " is of the school of " + RoadTeamText(t, team));
        if (t.TeamJudgeBlock(team, j) != 0)
          p.push_back(debate + ": " + RoadJudgeText(t, j) + " is blocked against " + RoadTeamText(t, team));
        // Preference 6 is the strike; other values pass this test.
        if (t.TeamJudgePref(team, j) == 6)
          p.push_back(debate + ": " + RoadJudgeText(t, j) + " is struck by " + RoadTeamText(t, team));
      }
      if (t.PrelimAvailability(j, r) == 0) p.push_back(debate + ": " + RoadJudgeText(t, j) + " has the round off");
      // The division is that of the side 1 team; a pairing across divisions has been reported
      // above.
      if (t.DivisionEligibility(j, division) == 0)
        p.push_back(debate + ": " + RoadJudgeText(t, j) + " may not judge the division");
    }

    const int room = t.DebateRoom(a, r);
    if (room != t.DebateRoom(o, r)) {
      p.push_back(rd + RoadTeamText(t, a) + " and " + RoadTeamText(t, o) + " are in different rooms");
    } else if (room < 1 || room > kMaxEntity || !RoadNamed(t.RoomName[room])) {
      p.push_back(rd + RoadTeamText(t, a) + " v " + RoadTeamText(t, o) + " has no room");
    } else {
      // Rooms follow the same rule as judges: one debate per room and flight, with the first
      // debate kept for the message.
      auto [seat, fresh] = roomSeat.emplace(std::make_pair(room, flight), a);
      if (!fresh)
        p.push_back(rd + "room " + std::to_string(room) + " holds " + RoadTeamText(t, a) + " and " +
                    RoadTeamText(t, seat->second));
      if (t.RoomPrelimAvailability(room, r) == 0)
        p.push_back(rd + "room " + std::to_string(room) + " is not to be used in the round");
    }
  }
  return p;
}

// Each debate is visited once, through its side 1 team. The opponent number is used as an index
// without a range test, so the schedule should have passed CheckRoundSchedule before.
std::vector<std::string> CheckRoundBallots(const Tournament& t, int r, const EnteredDecisions& entered) {
  std::vector<std::string> p;
  const std::string rd = "round " + std::to_string(r) + ": ";
  const int slots = t.PrelimJudges < 1 ? 1 : t.PrelimJudges;
  for (int a : RoadActiveTeams(t)) {
    if (t.DebateSide(a, r) != 1) continue;
    const int o = t.Opponent(a, r);
    int aWins = 0, oWins = 0;
    for (int s = 1; s <= slots && s <= kMaxSlot; ++s) {
      const int da = t.BallotDecision(a, r, s), d0 = t.BallotDecision(o, r, s);
      // Exactly one team must hold 1, the win, and the other 2; an empty or half-filled slot
      // fails.
      if (!((da == 1 && d0 == 2) || (da == 2 && d0 == 1)))
        p.push_back(rd + RoadTeamText(t, a) + " v " + RoadTeamText(t, o) + " slot " + std::to_string(s) +
                    " holds decisions " + std::to_string(da) + " and " + std::to_string(d0));
      // Each comparison adds 0 or 1. With three slots decided 1, 2, 1 for the side 1 team the
      // count is 2 to 1, which must match an entered true. An even split is not greater, so it
      // matches an entered false.
      aWins += da == 1;
      oWins += d0 == 1;
    }
    // Only the entry of the side 1 team is looked up; the one for its opponent is not compared
    // here.
    auto it = entered.find({a, r});
    if (it == entered.end()) {
      p.push_back(rd + "no ballot was entered for " + RoadTeamText(t, a));
    } else if (it->second != (aWins > oWins)) {
      p.push_back(rd + "the ballot of " + RoadTeamText(t, a) + " holds another decision than the one entered");
    }
  }
  return p;
}

// Wins are counted afresh from the entered decisions and the ballots in the tournament are not
// read, so an error shared by ballots and standings still shows.
std::vector<std::string> CheckStandingsWins(const Tournament& t, int division, int round,
                                            const EnteredDecisions& entered) {
  std::vector<std::string> p;
  for (int team : RoadActiveTeams(t)) {
    if (t.TeamDivision[team] != division) continue;
    int wins = 0;
    for (int r = 1; r <= round; ++r) {
      auto it = entered.find({team, r});
      // A round without an entry counts as no win and therefore as a loss below. A bye that the
      // standings count as a win must be in the map as true.
      if (it != entered.end() && it->second) ++wins;
    }
    if (t.CumulativeWins(team, round) != wins)
      p.push_back("standings through round " + std::to_string(round) + ": " + RoadTeamText(t, team) + " has " +
                  std::to_string(t.CumulativeWins(team, round)) + " wins, the ballots give " + std::to_string(wins));
    // Every round that is not a win is a loss: through round 5 with 3 wins, 2 are expected.
    // TeamOrder has no round index, unlike CumulativeWins, so this holds only until standings are
    // run for another round.
    if (t.TeamOrder(team, 3) != round - wins)
      p.push_back("standings through round " + std::to_string(round) + ": " + RoadTeamText(t, team) + " has " +
                  std::to_string(t.TeamOrder(team, 3)) + " losses, the ballots give " + std::to_string(round - wins));
  }
  return p;
}

namespace {
// Plain numbers are printed directly, and any other type must be a Table. The choice is made at
// compile time because RoadFirstDifference does not accept a number.
template <typename A>
std::string RoadDifference(const A& loaded, const A& memory) {
  if constexpr (std::is_arithmetic_v<A>)
    return RoadValueText(loaded) + " loaded, " + RoadValueText(memory) + " in memory";
  else return RoadFirstDifference(loaded, memory);
}
}  // namespace

std::vector<std::string> CheckFreshLoad(const Tournament& t) {
  std::vector<std::string> p;
  auto loaded = makeTournament();
  SetAppFolder(*loaded, t.AppFolder);
  const LoadResult res = LoadDataFiles(*loaded);
  // A failed or damaged load does not end the check; the tables are still compared, so their
  // differences follow in the same list.
  if (res.outcome != LoadOutcome::Loaded) p.push_back("the start-up load failed at " + res.failedFile);
  for (const auto& d : res.damaged) p.push_back("the start-up load found " + d.name + " damaged: " + d.problem);
  // The casts take only the DataTables part of each tournament. Working on copies lets the names
  // be adjusted below without touching the tournament under test.
  auto fresh = std::make_unique<DataTables>(static_cast<const DataTables&>(*loaded));
  auto memory = std::make_unique<DataTables>(static_cast<const DataTables&>(t));
  BlankUnnamedEntrants(*fresh, *memory);
  // A third speaker typed on an entry screen is kept trimmed in memory, the
  // load keeps the record's 24 characters; the printouts trim the name.
  for (int n = 1; n <= kMaxEntity; ++n)
    for (DataTables* x : {fresh.get(), memory.get()}) x->Speaker3Name[n] = Trim(x->Speaker3Name[n]);
// The parameter serves both as the member to compare and, through the # operator, as its name in
// the message. Each differing table gives one problem.
#define KALV_ROAD_COMPARE(name) \
  if (!(fresh->name == memory->name)) p.push_back(std::string(#name) + " " + RoadDifference(fresh->name, memory->name));
  // Expands the comparison once for each name in the list, so a table is covered here only if
  // KALV_DATA_TABLES lists it.
  KALV_DATA_TABLES(KALV_ROAD_COMPARE)
#undef KALV_ROAD_COMPARE
  return p;
}

// ---------------------------------------------------------------- elims

int RoadElimWinner(const Tournament& t, int division, int level, int debate) {
  const int a = t.ElimTeam(level, division, debate, 1), b = t.ElimTeam(level, division, debate, 2);
  // At least one number is 0, so the sum is the team present, or 0 when both places are empty.
  if (a == 0 || b == 0) return a + b;  // a bye
  const int code = t.ElimAdvance(level, division, debate);
  // Codes 2 and 3 name the advancing side directly and win over any votes; every other code leaves
  // it to the count.
  if (code == 2) return a;
  if (code == 3) return b;
  int side1 = 0, side2 = 0;
  for (int seat = 1; seat <= kMaxElimSeat; ++seat) {
    side1 += t.ElimVote(level, division, debate, seat) == 1;
    side2 += t.ElimVote(level, division, debate, seat) == 2;
  }
  // A majority of votes decides: 2 to 1 gives the first team. A tie, including 0 to 0 before any
  // vote, gives no winner.
  return side1 > side2 ? a : side2 > side1 ? b : 0;
}

std::vector<std::string> CheckElimAdvances(const Tournament& t, int division, int level) {
  std::vector<std::string> p;
  const int before = level + 1;
  // The highest level has no level before it, so there is nothing to compare and the result is
  // empty.
  if (before > kMaxElimLevel) return p;
  // Level n has 2 to the power n - 1 debates. For level 3 the level before is 4, with 8 debates.
  const int count = 1 << (before - 1);
  for (int i = 1; i <= count; ++i) {
    const int winner = RoadElimWinner(t, division, before, i);
    // The second half folds back onto the first. With 8 debates, debate 1 goes to side 1 of debate
    // 1, debate 8 to side 2 of debate 1 (9 - 8), and debate 5 to side 2 of debate 4.
    const int debate = i <= count / 2 ? i : count + 1 - i;
    const int side = i <= count / 2 ? 1 : 2;
    const int placed = t.ElimTeam(level, division, debate, side);
    // An undecided debate has winner 0, so a team already standing in its place is reported too.
    if (placed != winner)
      p.push_back("level " + std::to_string(level) + " debate " + std::to_string(debate) + " side " +
                  std::to_string(side) + " holds " + RoadTeamText(t, placed) + ", the winner of debate " +
                  std::to_string(i) + " before is " + RoadTeamText(t, winner));
  }
  return p;
}

std::vector<std::string> CheckElimBlock(const Tournament& t, int block) {
  std::vector<std::string> p;
  // Both maps live across all divisions and levels, because everything held in one block happens
  // at the same time. Flights play no part here, so the judge or room number alone is the key.
  std::map<int, std::string> judges, rooms;
  for (int division = 1; division <= kMaxDivision; ++division)
    for (int level = 1; level <= kMaxElimLevel; ++level) {
      // The line holds one letter for each division and block, kMaxBlock columns per division:
      // division 2, block 3 is column kMaxBlock + 3. The leading blank in the letter string lets
      // the level index it from 1, so level 1 is F and level 6 is T.
      if (Col(t.TournLines[14], (division - 1) * kMaxBlock + block) != " FSQODT"[level]) continue;
      for (int debate = 1; debate <= (1 << (level - 1)); ++debate) {
        // A debate with an empty place is not held, so it needs neither room nor judges.
        if (t.ElimTeam(level, division, debate, 1) == 0 || t.ElimTeam(level, division, debate, 2) == 0) continue;
        const std::string where = "division " + std::to_string(division) + " level " + std::to_string(level) +
                                  " debate " + std::to_string(debate);
        for (int seat = 1; seat <= kMaxElimSeat; ++seat) {
          const int j = t.ElimJudge(level, division, debate, seat);
          if (j == 0) continue;
          auto [it, fresh] = judges.emplace(j, where);
          if (!fresh) p.push_back(RoadJudgeText(t, j) + " sits on " + it->second + " and " + where);
        }
        const int room = t.ElimRoom(level, division, debate);
        // Room 0 must not reach the map, or two debates without a room would be reported as
        // sharing one.
        if (room == 0) {
          p.push_back(where + " has no room");
          continue;
        }
        auto [it, fresh] = rooms.emplace(room, where);
        if (!fresh) p.push_back("room " + std::to_string(room) + " holds " + it->second + " and " + where);
      }
    }
  return p;
}

// Meant for a level whose votes are all in: a debate of two teams that is still open is reported
// for its missing votes and its lack of a majority.
std::vector<std::string> CheckElimDecisions(const Tournament& t, int division, int level) {
  std::vector<std::string> p;
  for (int debate = 1; debate <= (1 << (level - 1)); ++debate) {
    const int a = t.ElimTeam(level, division, debate, 1), b = t.ElimTeam(level, division, debate, 2);
    const std::string where = "level " + std::to_string(level) + " debate " + std::to_string(debate);
    if (a == 0 && b == 0) continue;
    if (a == 0 || b == 0) {
      if (RoadElimWinner(t, division, level, debate) != a + b) p.push_back(where + ": the bye does not advance");
      continue;
    }
    const int code = t.ElimAdvance(level, division, debate);
    // Codes 2 and 3 would make RoadElimWinner ignore the votes, so only 0 and 1 are accepted where
    // judges decide.
    if (code != 0 && code != 1) p.push_back(where + ": advance code " + std::to_string(code) + " on a judged debate");
    int side1 = 0, side2 = 0;
    for (int seat = 1; seat <= kMaxElimSeat; ++seat) {
      const int j = t.ElimJudge(level, division, debate, seat), v = t.ElimVote(level, division, debate, seat);
      if (j != 0 && v != 1 && v != 2) p.push_back(where + ": " + RoadJudgeText(t, j) + " has no vote");
      if (j == 0 && v != 0) p.push_back(where + ": a vote in empty seat " + std::to_string(seat));
      // Votes are counted in every seat, even one without a judge, just as RoadElimWinner counts
      // them.
      side1 += v == 1;
      side2 += v == 2;
    }
    if (side1 == side2)
      p.push_back(where + ": no majority (" + std::to_string(side1) + "-" + std::to_string(side2) + ")");
  }
  return p;
}

// ---------------------------------------------------------------- quads

namespace {
constexpr int kRoadQuadsRound = 9;
// In this round the first index of Opponent is a seed position and the value is the team standing
// there. A number out of range or without a name counts as an empty position.
int RoadQuadsTeam(const Tournament& t, int position) {
  const int team = t.Opponent(position, kRoadQuadsRound);
  return team >= 1 && team <= kMaxEntity && RoadNamed(t.TeamName[team]) ? team : 0;
}
}  // namespace

int RoadQuadsWinner(const Tournament& t, int upper) {
  const int a = RoadQuadsTeam(t, upper), b = RoadQuadsTeam(t, 129 - upper);
  // If the lower position is empty the upper team goes through; if the upper one is empty the
  // result is 0, even when a lower team is present.
  if (a == 0 || b == 0) return a;
  int won = 0, lost = 0;
  for (int s = 1; s <= 3; ++s) {
    // Only the ballots at the upper position are read, where 2 is a loss; CheckQuadsRound tests
    // that the lower position mirrors them.
    won += t.BallotDecision(upper, kRoadQuadsRound, s) == 1;
    lost += t.BallotDecision(upper, kRoadQuadsRound, s) == 2;
  }
  // The lower team needs a strict majority. At 1 to 2 it advances, while 1 to 1 or no ballots at
  // all leave the upper team as winner.
  return lost > won ? b : a;
}

std::vector<std::string> CheckQuadsRound(const Tournament& t, bool decided) {
  std::vector<std::string> p;
  std::map<int, std::string> judges, rooms, teams;
  // A separate pass over all 128 positions, so a duplicate is also found where the position across
  // is empty.
  for (int position = 1; position <= 128; ++position) {
    const int team = RoadQuadsTeam(t, position);
    if (team == 0) continue;
    auto [it, fresh] = teams.emplace(team, "position " + std::to_string(position));
    if (!fresh)
      p.push_back(RoadTeamText(t, team) + " stands at " + it->second + " and position " + std::to_string(position));
  }
  for (int u = 1; u <= 64; ++u) {
    const int l = 129 - u;
    const int a = RoadQuadsTeam(t, u), b = RoadQuadsTeam(t, l);
    // A position without an opponent has no debate, so no judge, decision or room is asked for.
    if (a == 0 || b == 0) continue;
    const std::string where = "quads debate " + std::to_string(u) + " v " + std::to_string(l);
    for (int s = 1; s <= 3; ++s) {
      const int j = t.BallotJudge(u, kRoadQuadsRound, s);
      if (j != t.BallotJudge(l, kRoadQuadsRound, s))
        p.push_back(where + ": the positions hold different judges in slot " + std::to_string(s));
      const int du = t.BallotDecision(u, kRoadQuadsRound, s), dl = t.BallotDecision(l, kRoadQuadsRound, s);
      // Two zeros are accepted as not yet decided; whether that is allowed depends on the flag
      // tested further down.
      if (!((du == 1 && dl == 2) || (du == 2 && dl == 1) || (du == 0 && dl == 0)))
        p.push_back(where + " slot " + std::to_string(s) + " holds decisions " + std::to_string(du) + " and " +
                    std::to_string(dl));
      // Only slot 1 must have a judge. Slots 2 and 3 may stay empty, but then must hold no
      // decision.
      if (j == 0) {
        if (s == 1) p.push_back(where + ": no judge in slot 1");
        if (du != 0) p.push_back(where + ": a decision in empty slot " + std::to_string(s));
        continue;
      }
      if (j < 1 || j > kMaxEntity || !RoadNamed(t.JudgeName[j])) {
        p.push_back(where + ": no judge " + std::to_string(j) + " in slot " + std::to_string(s));
        continue;
      }
      if (decided && du == 0) p.push_back(where + ": " + RoadJudgeText(t, j) + " has no decision");
      auto [it, fresh] = judges.emplace(j, where);
      if (!fresh) p.push_back(RoadJudgeText(t, j) + " sits on " + it->second + " and " + where);
      for (int team : {a, b}) {
        if (t.JudgeSchool[j] != 0 && t.JudgeSchool[j] == t.TeamSchool[team])
          p.push_back(where + ": " + RoadJudgeText(t, j) + " is of the school of " + RoadTeamText(t, team));
        if (t.TeamJudgeBlock(team, j) != 0)
          p.push_back(where + ": " + RoadJudgeText(t, j) + " is blocked against " + RoadTeamText(t, team));
        // Rounds 1 to 8 are looked up by team number, not by seed position as in round 9, so the
        // team and not u or l is the index here.
        for (int r = 1; r < kRoadQuadsRound; ++r)
          if (t.BallotJudge(team, r, 1) == j)
            p.push_back(where + ": " + RoadJudgeText(t, j) + " judged " + RoadTeamText(t, team) + " in round " +
                        std::to_string(r));
      }
    }
    const int room = t.DebateRoom(u, kRoadQuadsRound);
    if (room != t.DebateRoom(l, kRoadQuadsRound)) p.push_back(where + ": the positions hold different rooms");
    // The room at the upper position is used from here on, even if the lower one differs and has
    // just been reported.
    if (room < 1 || room > kMaxEntity || !RoadNamed(t.RoomName[room])) {
      p.push_back(where + " has no room");
    } else {
      auto [it, fresh] = rooms.emplace(room, where);
      if (!fresh) p.push_back("room " + std::to_string(room) + " holds " + it->second + " and " + where);
    }
  }
  return p;
}

std::vector<std::string> CheckTriplesFromQuads(const Tournament& t, int division) {
  std::vector<std::string> p;
  for (int k = 1; k <= 32; ++k) {
    const std::string where = "triple octafinal " + std::to_string(k);
    // Triple k joins quads debates k and 65 - k: triple 1 takes debate 1 (seeds 1 and 128) and
    // debate 64 (seeds 64 and 65), triple 32 takes debates 32 and 33. Each of the 64 debates is
    // used exactly once.
    const int expected[2] = {RoadQuadsWinner(t, k), RoadQuadsWinner(t, 65 - k)};
    for (int side = 1; side <= 2; ++side) {
      const int placed = t.ElimTeam(kMaxElimLevel, division, k, side);
      if (placed != expected[side - 1])
        p.push_back(where + " side " + std::to_string(side) + " holds " + RoadTeamText(t, placed) +
                    ", the quads give " + RoadTeamText(t, expected[side - 1]));
    }
    // The triples must be freshly set up: a room, code or flag left from earlier use would carry
    // over into the new debates.
    if (t.ElimRoom(kMaxElimLevel, division, k) != 0 || t.ElimAdvance(kMaxElimLevel, division, k) != 0 ||
        t.ElimSideFlag(kMaxElimLevel, division, k) != 0)
      p.push_back(where + " holds a room, an advance code or a side flag");
    for (int seat = 1; seat <= kMaxElimSeat; ++seat)
      if (t.ElimJudge(kMaxElimLevel, division, k, seat) != 0 || t.ElimVote(kMaxElimLevel, division, k, seat) != 0)
        p.push_back(where + " holds a judge or a vote in seat " + std::to_string(seat));
  }
  // Every later level must still be empty, so this check fails once winners of the triples have
  // been placed.
  for (int level = 1; level < kMaxElimLevel; ++level)
    for (int k = 1; k <= (1 << (level - 1)); ++k)
      if (t.ElimTeam(level, division, k, 1) != 0 || t.ElimTeam(level, division, k, 2) != 0)
        p.push_back("level " + std::to_string(level) + " debate " + std::to_string(k) +
                    " holds a team before the triples");
  return p;
}

// Each problem starts on a new, indented line, ready to follow a message. At most 40 are written
// out: 45 problems give 40 lines and a note of 5 more, and an empty list gives an empty text.
std::string RoadProblemText(const std::vector<std::string>& problems) {
  std::string s;
  for (std::size_t i = 0; i < problems.size() && i < 40; ++i) s += "\n  " + problems[i];
  if (problems.size() > 40) s += "\n  ... and " + std::to_string(problems.size() - 40) + " more";
  return s;
}

}  // namespace kalv::test
