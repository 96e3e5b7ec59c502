// Every route that puts a debate in a room, run on a stored tournament in a
// flighted division (two flights, and the triple flight where the route
// takes three debates to a room) and in an unflighted one: the room screen's
// rules with "Leave" and with "ERASE", the displays' and the board's room
// buttons, the manual room change, the team change screen, round 9, the
// quads' rooms and the elimination panels' rooms, automatic and typed.
// After each: no room holds two debates of one flight, nor a debate without
// a flight beside another (a room holds one debate a flight), memory is what
// the next start loads from the folder, and nothing but the route's tables
// changed. An unflighted division keeps one debate a room and its flights,
// and a judge's two debates of the flighted division keep sharing a room.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "StoredEntrants.h"
#include "Support.h"
#include "data/FileSet.h"
#include "data/Loader.h"
#include "data/QuadsModel.h"
#include "data/RecordFile.h"
#include "data/Records.h"
#include "data/SaveOperation.h"
#include "data/Savers.h"
#include "data/Settings.h"
#include "elims/ElimBracket.h"
#include "elims/ElimEntry.h"
#include "elims/ElimPanelEngine.h"
#include "elims/OctaTriples.h"
#include "elims/QuadsRound.h"
#include "pairing/ChangeTeam.h"
#include "placement/BoardRound.h"
#include "placement/PlacementCommon.h"
#include "placement/PrefDisplay.h"
#include "placement/PrefRooms.h"
#include "placement/RoomChoices.h"
#include "placement/RoomRules.h"

namespace kalv::test {
namespace {

enum class Flights { None, Double, Triple };
const char* FlightsText(Flights f) {
  return f == Flights::None ? "unflighted" : f == Flights::Double ? "two flights" : "triple flight";
}

// Where a room's debates may not share it, in words (independent of the
// program's rule): a room of round r holds one debate, or debates each of a
// flighted division and each in a flight of its own, A, B or C.
std::vector<std::string> PrelimRoomFaults(const Tournament& t, int r) {
  std::map<int, std::vector<int>> rooms;
  for (int a = 1; a <= kMaxEntity; ++a)
    if (t.DebateSide(a, r) == 1 && IsEntity(t.DebateRoom(a, r))) rooms[t.DebateRoom(a, r)].push_back(a);
  std::vector<std::string> faults;
  for (const auto& [room, debates] : rooms) {
    if (debates.size() < 2) continue;
    std::set<int> flights;
    bool apart = true;
    for (int a : debates) {
      const int f = t.DebateFlight(a, r);
      apart = apart && IsFlighted(t, t.TeamDivision[a]) && f >= 1 && f <= 3 && flights.insert(f).second;
    }
    if (apart) continue;
    std::string text = "round " + std::to_string(r) + ", room " + std::to_string(room) + ":";
    for (int a : debates)
      text += " " + std::to_string(a) + "-" + std::to_string(t.Opponent(a, r)) + " flight " +
              std::to_string(t.DebateFlight(a, r));
    faults.push_back(text);
  }
  return faults;
}

// The quads debates are held at one time: a room holds one of them.
std::vector<std::string> QuadsRoomFaults(const Tournament& t) {
  std::map<int, int> uses;
  std::vector<std::string> faults;
  for (int u = 1; u <= kQuadsDebates; ++u)
    if (QuadsDebatePlayed(t, u) && IsEntity(t.DebateRoom(u, kQuadsRound)) && ++uses[t.DebateRoom(u, kQuadsRound)] == 2)
      faults.push_back("quads room " + std::to_string(t.DebateRoom(u, kQuadsRound)));
  return faults;
}

// The flighted elimination schedule gives a room's debates of one level and
// division flights A and B: a room holds two of them, and none of another
// division's level of the same time block beside them.
std::vector<std::string> ElimRoomFaults(const Tournament& t) {
  std::vector<std::string> faults;
  for (int block = 1; block <= 6; ++block) {
    std::map<int, std::map<int, int>> held;  // room -> division -> debates
    for (int d = 1; d <= t.DivisionCount; ++d) {
      const int level = ElimLevelInBlock(t, d, block);
      for (int k = 1; k <= ElimDebateCount(level); ++k)
        if (IsEntity(t.ElimRoom(level, d, k))) ++held[t.ElimRoom(level, d, k)][d];
    }
    for (const auto& [room, divisions] : held)
      if (divisions.size() > 1 || divisions.begin()->second > 2)
        faults.push_back("block " + std::to_string(block) + ", room " + std::to_string(room));
  }
  return faults;
}

std::string Lines(const std::vector<std::string>& faults) {
  std::string text;
  for (const std::string& f : faults) text += f + "\n";
  return text;
}

struct RoomFlightRoutes : ::testing::Test {
  std::unique_ptr<TempFolder> folder;
  std::unique_ptr<Tournament> tp = makeTournament();
  Tournament& t = *tp;
  ScriptedDialogs dialogs;

  // A fresh folder and tournament (each case of a test calls it again).
  void SetUp() override {
    folder = std::make_unique<TempFolder>();
    *tp = std::move(*makeTournament());
    dialogs.yesNo.clear();
    dialogs.messages.clear();
  }

  // The stored tournament: two divisions (division 2 never flighted), the
  // teams given, judges 1-12 and rooms 1-10, loaded as the start loads it.
  // `persons` 1 makes division 1 a one-person division (the displays then
  // room a judge's debates together).
  void storeEntrants(const std::vector<std::pair<int, int>>& teams, bool flighted, char system, const std::string& plan,
                     int persons = 2, int rooms = 10) {
    FormatAllFiles(t, folder->path());
    StoreTournLine(t, 1, "Room Flight Invitational");
    StoreTournLine(t, 8, " 121");
    StoreTournLine(t, 9, "YN    " + std::to_string(persons) + "04" + (flighted ? "1" : "2") + "YN    2042");
    StoreTournLine(t, 10, Left(plan, 10) + "HHHHHHHHNN");
    StoreTournLine(t, 14, "FSQODTFSQODT");
    StoreTournLine(t, 15, std::string(1, system) + "0");
    // Each team of a school of its own, in regions 1-4.
    for (const auto& [n, division] : teams) {
      const int school = 1 + (n - 1) % 200;
      SchoolRecord s;
      s.name = "School " + std::to_string(400 + school);
      s.regionText = std::to_string(1 + school % 4);
      openData(t, kSchoolFile).write(school, s.encode());
      TeamRecord r;
      r.name = "Team " + std::to_string(n);
      r.code = "T" + std::to_string(n);
      r.school = std::to_string(400 + school);
      r.division = division;
      openData(t, kTeamFile).write(n, r.encode());
    }
    StoreNumberedJudges(t, 12, true);
    StoreNumberedRooms(t, rooms, true);
    SetAppFolder(t, folder->path());
    ASSERT_EQ(LoadDataFiles(t).outcome, LoadOutcome::Loaded);
    t.CurrentDivision = 1;
  }
  void debate(int r, int a, int n, int judge = 0, int flight = 0, int room = 0) {
    for (int team : {a, n}) {
      t.Opponent(team, r) = static_cast<Int>(team == a ? n : a);
      t.DebateSide(team, r) = static_cast<Int>(team == a ? 1 : 2);
      t.BallotJudge(team, r, 1) = static_cast<Int>(judge);
      t.DebateFlight(team, r) = static_cast<Int>(flight);
      t.DebateRoom(team, r) = static_cast<Int>(room);
    }
  }
  // Writes every team's and elimination debate's record as memory holds them.
  void storeRounds() {
    for (int team = 1; team <= t.MaxTeam; ++team) SaveTeamResults(t, team);
    for (int d = 1; d <= 2; ++d) elims::SaveElimDivision(t, d);
  }
  // The entries in which memory differs from what the next start loads.
  std::string unlikeTheNextStart() const { return UnlikeTheNextStart(t); }

  // The prelim world of round r, division 1: debates 1-2, 3-4, 5-6, 7-8,
  // 9-10 and 11-12, and division 2's debate 13-14 in room 1.
  //  - two flights: judge 1 hears 1-2 (A) and 3-4 (B); judge 2 hears 5-6
  //    and 7-8, both in flight A (a draw that left them so); judge 3 hears
  //    9-10 (A); 11-12 has no judge and no flight;
  //  - the triple flight: judge 1 hears 1-2, 3-4 and 5-6, judge 2 7-8, 9-10
  //    and 11-12, without flights, as the triple flight leaves them;
  //  - unflighted: judge k hears debate k alone; 1-2 and 3-4 hold a flight A
  //    kept from before.
  void prelimWorld(Flights f, int r, char system = '0', int persons = 2, const std::string& plan = "HHHHHHHHNN") {
    std::vector<std::pair<int, int>> teams;
    for (int n = 1; n <= 12; ++n) teams.push_back({n, 1});
    teams.push_back({13, 2});
    teams.push_back({14, 2});
    storeEntrants(teams, f != Flights::None, system, plan, persons);
    const int judges[3][6] = {{1, 1, 2, 2, 3, 0}, {1, 1, 1, 2, 2, 2}, {1, 2, 3, 4, 5, 6}};
    const int flights[3][6] = {{1, 2, 1, 1, 1, 0}, {0, 0, 0, 0, 0, 0}, {1, 1, 0, 0, 0, 0}};
    const int w = f == Flights::Double ? 0 : f == Flights::Triple ? 1 : 2;
    for (int k = 0; k < 6; ++k) debate(r, 2 * k + 1, 2 * k + 2, judges[w][k], flights[w][k]);
    debate(r, 13, 14, 7, 0, 1);
    t.CurrentRound = t.ThroughRound = static_cast<Int>(r);
  }
  int room(int a, int r) const { return t.DebateRoom(a, r); }
  // The rooms of debates 1-2, 3-4, ... 11-12 of round r.
  void roomsOfDebates(int r, const std::vector<int>& rooms) {
    for (std::size_t k = 0; k < rooms.size(); ++k)
      for (int team : {2 * static_cast<int>(k) + 1, 2 * static_cast<int>(k) + 2})
        t.DebateRoom(team, r) = static_cast<Int>(rooms[k]);
  }
};

struct RoomRoute {
  std::string name;
  std::vector<Flights> flights;  // the worlds it runs in
  // Builds the world (stored afterwards) and runs the route.
  std::function<void(RoomFlightRoutes&, Flights)> world, run;
  // The tables the route may change (of its round's records, or of the
  // elimination debates).
  std::vector<std::string> tables;
  // What it must give besides: "" when it does.
  std::function<std::string(RoomFlightRoutes&, Flights)> gives;
};

constexpr int kR = 2;

// What the room screen's rules give: an unflighted division one debate a
// room, its flights as they were; judge 1's debates share one room in the
// flights they hold (the triple flight's three in flights A, B and C);
// judge 2's two debates of flight A two rooms.
std::string RulesGive(RoomFlightRoutes& f, Flights flights, int r, bool kept = false) {
  const Tournament& t = f.t;
  std::set<int> rooms;
  for (int a = 1; a <= 11; a += 2) rooms.insert(f.room(a, r));
  if (rooms.count(0)) return "a debate without a room";
  switch (flights) {
    case Flights::None:
      if (rooms.size() != 6) return "an unflighted room shared";
      if (t.DebateFlight(1, r) != 1 || t.DebateFlight(5, r) != 0) return "an unflighted debate's flight changed";
      return "";
    case Flights::Double:
      if (!kept && f.room(1, r) != f.room(3, r)) return "judge 1's debates apart";
      if (f.room(5, r) == f.room(7, r)) return "judge 2's debates of flight A together";
      return "";
    case Flights::Triple:
      if (f.room(1, r) != f.room(3, r) || f.room(3, r) != f.room(5, r)) return "judge 1's three debates apart";
      if (std::set<int>{t.DebateFlight(1, r), t.DebateFlight(3, r), t.DebateFlight(5, r)} != std::set<int>{1, 2, 3})
        return "judge 1's three debates not in flights A, B and C";
      return "";
  }
  return "";
}

std::vector<RoomRoute> RoomRoutes() {
  const std::vector<std::string> rooms{"DebateRoom", "DebateFlight"};
  const std::vector<Flights> all{Flights::None, Flights::Double, Flights::Triple};
  const std::vector<Flights> twoOrNone{Flights::None, Flights::Double};
  auto prelim = [](int r = kR, char system = '0', int persons = 2) {
    return [r, system, persons](RoomFlightRoutes& f, Flights flights) { f.prelimWorld(flights, r, system, persons); };
  };
  auto roomScreen = [](placement::RoomRule rule, bool erase, int r = kR) {
    return [rule, erase, r](RoomFlightRoutes& f, Flights) {
      f.t.CurrentRound = static_cast<Int>(r);
      ASSERT_TRUE(placement::RunRoomAssignment(f.t, rule, erase, kPlacementAfterPairing));
    };
  };
  auto rulesGive = [](int r = kR, bool kept = false) {
    return [r, kept](RoomFlightRoutes& f, Flights flights) { return RulesGive(f, flights, r, kept); };
  };
  auto none = [](RoomFlightRoutes&, Flights) { return std::string(); };
  using placement::RoomRule;
  return {
      {"room screen: Minimize Room Moves, ERASE", all, prelim(), roomScreen(RoomRule::MinimizeMoves, true), rooms,
       rulesGive()},
      {"room screen: Assign in bracket order, ERASE", twoOrNone, prelim(), roomScreen(RoomRule::BracketOrder, true),
       rooms, rulesGive()},
      {"room screen: Minimize Room Moves, Leave, rooms kept", all,
       [](RoomFlightRoutes& f, Flights flights) {
         f.prelimWorld(flights, kR);
         // 3-4 kept in room 5 and 7-8 in room 6: nothing joins a kept room.
         for (int team : {3, 4}) f.t.DebateRoom(team, kR) = 5;
         for (int team : {7, 8}) f.t.DebateRoom(team, kR) = 6;
       },
       roomScreen(RoomRule::MinimizeMoves, false), rooms,
       [](RoomFlightRoutes& f, Flights flights) {
         if (f.room(3, kR) != 5 || f.room(7, kR) != 6) return std::string("a kept room moved");
         return flights == Flights::Triple ? std::string() : RulesGive(f, flights, kR, true);
       }},
      {"room screen: judge pairs of the mutual-preference system", twoOrNone, prelim(kR, '2'),
       roomScreen(RoomRule::MinimizeMoves, true), rooms,
       [](RoomFlightRoutes& f, Flights flights) {
         // Debates without a judge get no room from this rule.
         if (flights == Flights::Double && (f.room(1, kR) != f.room(3, kR) || f.room(5, kR) == f.room(7, kR)))
           return std::string("judge 1 apart, or judge 2's flight A together");
         return std::string();
       }},
      {"room screen: round 9", all,
       [](RoomFlightRoutes& f, Flights flights) { f.prelimWorld(flights, 9, '0', 2, "HHHHHHHHHN"); },
       roomScreen(RoomRule::MinimizeMoves, true, 9), rooms, rulesGive(9)},
      {"six-category display: Assign Rooms (one-person division)", twoOrNone, prelim(kR, '2', 1),
       [](RoomFlightRoutes& f, Flights) { displays::AssignDisplayRooms(f.t, 1, kR); }, rooms, none},
      {"nine-point display: Assign Rooms (one-person division)", twoOrNone, prelim(kR, '3', 1),
       [](RoomFlightRoutes& f, Flights) { displays::AssignNinePointRooms(f.t, 1, kR); }, rooms,
       [](RoomFlightRoutes& f, Flights flights) {
         if (flights == Flights::Double && (f.room(1, kR) != f.room(3, kR) || f.room(5, kR) == f.room(7, kR)))
           return std::string("judge 1 apart, or judge 2's flight A together");
         return std::string();
       }},
      {"board: Assign Rooms", all, prelim(),
       [](RoomFlightRoutes& f, Flights) { board::AssignRoomsToDebates(f.t, 1, kR); }, rooms, none},
      {"manual room change",
       all,
       [](RoomFlightRoutes& f, Flights flights) {
         f.prelimWorld(flights, kR);
         // Room 2: 1-2 and 3-4 (A and B; A, B and C in the triple flight;
         // unflighted, 3-4 in room 9); room 3: 5-6; room 4: 7-8; 9-10 and
         // 11-12 without a room.
         f.roomsOfDebates(kR, {2, flights == Flights::None ? 9 : 2, 3, 4, 0, 0});
         if (flights == Flights::Triple) {
           for (int team : {5, 6}) f.t.DebateRoom(team, kR) = 2;
           for (int k = 0; k < 3; ++k)
             for (int team : {2 * k + 1, 2 * k + 2}) f.t.DebateFlight(team, kR) = static_cast<Int>(k + 1);
         }
       },
       [](RoomFlightRoutes& f, Flights flights) {
         auto move = [&](int aff, int room, bool asked = false) {
           placement::MovedDebate m{aff, aff + 1, f.room(aff, kR), 1, kR};
           placement::RoomOffer offer;
           const int typed = placement::TypedRoom(f.t, m, std::to_string(room), &offer);
           const bool moved = typed != 0 && placement::MoveDebateToRoom(f.t, m, typed, asked);
           return moved;
         };
         EXPECT_FALSE(move(7, 2));  // room 2 is full
         if (flights == Flights::Double) {
           EXPECT_FALSE(move(7, 3));   // 5-6 holds flight A there, 7-8's flight
           EXPECT_FALSE(move(11, 4));  // 11-12 has no flight: asked, and not moved unasked
         }
         if (flights == Flights::None) EXPECT_FALSE(move(7, 3));  // held: refused without a word, as always
         EXPECT_TRUE(move(9, 7));
         EXPECT_TRUE(move(7, 8));
       },
       {"DebateRoom"},
       none},
      {"team change screen: switch opponents",
       twoOrNone,
       [](RoomFlightRoutes& f, Flights flights) {
         f.prelimWorld(flights, kR);
         // 1-2 and 3-4 in room 2 (unflighted, 3-4 in room 9), 5-6 in room 3,
         // 7-8 in room 4.
         f.roomsOfDebates(kR, {2, flights == Flights::None ? 9 : 2, 3, 4, 5, 6});
       },
       [](RoomFlightRoutes& f, Flights) {
         f.t.SelectedAff = 3;
         f.t.SelectedNeg = 4;
         ChangeTeamList list;
         ListSwitchOpponents(f.t, list);
         const auto at = std::find(list.teams.begin(), list.teams.end(), 8);
         ASSERT_NE(at, list.teams.end());
         f.dialogs.yesNo = {true};
         ASSERT_TRUE(ApplyChangeLine(f.t, f.dialogs, list, static_cast<int>(at - list.teams.begin())));
       },
       {"Opponent", "DebateSide", "DebateRoom", "DebateFlight", "BallotJudge"},
       [](RoomFlightRoutes& f, Flights flights) {
         // 3-8 takes 7-8's room and flight, 7-4 those of 3-4.
         const int was34 = flights == Flights::None ? 9 : 2;
         if (f.room(3, kR) != 4 || f.room(7, kR) != was34 ||
             f.t.DebateFlight(7, kR) != (flights == Flights::None ? 1 : 2))
           return std::string("the rooms did not go with the debates");
         return std::string();
       }},
  };
}

TEST_F(RoomFlightRoutes, EveryRouteKeepsARoomToOneDebateAFlight) {
  for (const RoomRoute& route : RoomRoutes())
    for (Flights flights : route.flights) {
      SCOPED_TRACE(route.name + ", " + FlightsText(flights));
      SetUp();
      route.world(*this, flights);
      storeRounds();
      ASSERT_EQ(unlikeTheNextStart(), "");
      const int r = t.CurrentRound;
      const auto before = std::make_unique<Tournament>(t);
      route.run(*this, flights);
      EXPECT_EQ(Lines(PrelimRoomFaults(t, r)), "");
      EXPECT_EQ(unlikeTheNextStart(), "");
      for (const TablePart& p : ChangedParts(*before, t)) {
        const bool named = p.of == TablePart::Of::Round && p.b == r && IsEntity(p.a) && t.TeamDivision[p.a] == 1 &&
                           std::find(route.tables.begin(), route.tables.end(), p.table) != route.tables.end();
        EXPECT_TRUE(named) << p.table << " of " << p.text() << " changed";
      }
      EXPECT_EQ(route.gives(*this, flights), "");
    }
}

// The elimination changes of one route: only its tables, of the level and
// division it works on.
void ExpectOnlyElimTables(const Tournament& before, const Tournament& after, int level, int division,
                          const std::vector<std::string>& tables) {
  for (const TablePart& p : ChangedParts(before, after)) {
    const bool named = p.of == TablePart::Of::Elim && p.a == level && p.b == division &&
                       std::find(tables.begin(), tables.end(), p.table) != tables.end();
    EXPECT_TRUE(named) << p.table << " of " << p.text() << " changed";
  }
}

// The quads: "Assign Rooms" pressed twice, 8 debates and 5 rooms, then a
// room typed that a debate holds. The quads debates are held at one time and
// carry no flight: one a room, whether or not the division is flighted.
TEST_F(RoomFlightRoutes, TheQuadsKeepOneDebateARoom) {
  for (bool flighted : {false, true}) {
    SCOPED_TRACE(flighted ? "flighted" : "unflighted");
    SetUp();
    std::vector<std::pair<int, int>> teams;
    for (int u = 1; u <= 8; ++u) {
      teams.push_back({u, 1});
      teams.push_back({200 + u, 1});
    }
    storeEntrants(teams, flighted, '0', "PPPPPPPPQN", 2, 5);
    for (int u = 1; u <= 8; ++u) {
      t.Opponent(u, kQuadsRound) = static_cast<Int>(u);
      t.Opponent(kQuadsPositions + 1 - u, kQuadsRound) = static_cast<Int>(200 + u);
    }
    for (int u = 1; u <= 8; ++u) SaveQuadsDebate(t, u);
    ASSERT_EQ(unlikeTheNextStart(), "");
    const auto before = std::make_unique<Tournament>(t);
    elims::AutoQuadsRooms(t);
    elims::AutoQuadsRooms(t);
    int without = 0;
    for (int u = 1; u <= 8; ++u) without += t.DebateRoom(u, kQuadsRound) == 0;
    EXPECT_EQ(without, 3);
    const int held = t.DebateRoom(1, kQuadsRound);
    int waiting = 0;
    for (int u = 8; u >= 1 && !waiting; --u)
      if (t.DebateRoom(u, kQuadsRound) == 0) waiting = u;
    std::string refused;
    EXPECT_EQ(elims::TypedQuadsRoom(t, waiting, std::to_string(held), true, &refused), 0);
    EXPECT_NE(refused, "");
    EXPECT_EQ(Lines(QuadsRoomFaults(t)), "");
    EXPECT_EQ(unlikeTheNextStart(), "");
    for (const TablePart& p : ChangedParts(*before, t))
      EXPECT_TRUE(p.of == TablePart::Of::Round && p.b == kQuadsRound && p.table == "DebateRoom")
          << p.table << " of " << p.text() << " changed";
  }
}

// The elimination rooms: the panel screens' automatic rooms and their double
// flight, and a room typed for a third debate of a pair's room (the panel
// screens, the triple octafinal rooms, the results screen) and answered No.
// The quarterfinals of division 1: 1-8 and 2-7 share room 5; 3-6 and 4-5 have
// none; division 2's quarterfinal, in the same time block, holds room 7.
TEST_F(RoomFlightRoutes, TheEliminationRoomsKeepARoomToOneDebateAFlight) {
  struct ElimRoute {
    const char* name;
    int level;
    std::function<void(RoomFlightRoutes&)> run;
    std::vector<std::string> tables;
  };
  auto typed = [](int level, bool triple) {
    return [level, triple](RoomFlightRoutes& f) {
      ElimRoomTyping typing;
      ElimRoomHeld held;
      f.t.CurrentElimRound = static_cast<Int>(level);
      const bool taken =
          triple ? TypeTripleRoom(f.t, typing, 1, 3, "5", &held).has_value() : TypeElimRoom(f.t, typing, 3, "5", &held);
      EXPECT_FALSE(taken);
      EXPECT_EQ(held.room, 5);
      typing.begin();  // the operator says No; then types room 6
      EXPECT_TRUE(triple ? TypeTripleRoom(f.t, typing, 1, 3, "6").has_value() : TypeElimRoom(f.t, typing, 3, "6"));
      EXPECT_EQ(f.t.ElimRoom(level, 1, 3), 6);
      SaveOperation save(f.t);
      elims::SaveElimLevel(f.t, level, 1);  // the screen's save when it is left
      save.commit();
    };
  };
  const ElimRoute routes[] = {
      {"automatic rooms",
       3,
       [](RoomFlightRoutes& f) {
         SaveOperation save(f.t);
         AssignElimRooms(f.t);
         elims::SaveElimLevel(f.t, 3, 1);
         save.commit();
       },
       {"ElimRoom"}},
      {"double flight panels",
       3,
       [](RoomFlightRoutes& f) {
         // 1-8 has a vote: it keeps its room, where 2-7 already is.
         f.t.ElimJudge(3, 1, 1, 1) = 1;
         f.t.ElimVote(3, 1, 1, 1) = 1;
         SaveOperation save(f.t);
         BuildElimJudgeStack(f.t, ElimPanelKind::Rest);
         RecountElimSeats(f.t);
         AutoElimPanelsDoubleFlight(f.t, ElimPanelKind::Rest, 1, false);
         elims::SaveElimLevel(f.t, 3, 1);
         save.commit();
       },
       {"ElimRoom", "ElimJudge", "ElimVote"}},
      {"typed on a panel screen", 3, typed(3, false), {"ElimRoom"}},
      {"typed on the triple octafinal rooms", 6, typed(6, true), {"ElimRoom"}},
      {"typed on the results screen",
       3,
       [](RoomFlightRoutes& f) {
         elims::ElimNumberTyping typing;
         const auto v = typing.key(f.t, 3, 1, 3, elims::kElimRoomBox, "5", true);
         EXPECT_EQ(v.step, elims::ElimNumberTyping::Step::Asked);
         const auto no = elims::AnswerTypedElimNumber(v, false);
         EXPECT_FALSE(elims::TypedElimNumberChanges(f.t, no));
         const auto six = typing.key(f.t, 3, 1, 3, elims::kElimRoomBox, "6", true);
         EXPECT_EQ(six.step, elims::ElimNumberTyping::Step::Stored);
         SaveOperation save(f.t);
         elims::StoreTypedElimNumber(f.t, six);
         SaveOneElimDebate(f.t, 3, 1, 3);
         save.commit();
       },
       {"ElimRoom"}},
  };
  for (const ElimRoute& route : routes) {
    SCOPED_TRACE(route.name);
    SetUp();
    std::vector<std::pair<int, int>> teams;
    for (int n = 1; n <= 8; ++n) teams.push_back({n, 1});
    teams.push_back({13, 2});
    teams.push_back({14, 2});
    storeEntrants(teams, true, '0', "HHHHHHHHNN");
    t.CurrentElimRound = static_cast<Int>(route.level);
    for (int k = 1; k <= 4; ++k) {
      t.ElimTeam(route.level, 1, k, 1) = static_cast<Int>(k);
      t.ElimTeam(route.level, 1, k, 2) = static_cast<Int>(9 - k);
    }
    t.ElimRoom(route.level, 1, 1) = t.ElimRoom(route.level, 1, 2) = 5;
    t.ElimTeam(route.level, 2, 1, 1) = 13;
    t.ElimTeam(route.level, 2, 1, 2) = 14;
    t.ElimRoom(route.level, 2, 1) = 7;
    storeRounds();
    ASSERT_EQ(unlikeTheNextStart(), "");
    ASSERT_EQ(Lines(ElimRoomFaults(t)), "");
    const auto before = std::make_unique<Tournament>(t);
    route.run(*this);
    EXPECT_EQ(Lines(ElimRoomFaults(t)), "");
    EXPECT_EQ(unlikeTheNextStart(), "");
    ExpectOnlyElimTables(*before, t, route.level, 1, route.tables);
    EXPECT_EQ(t.ElimRoom(route.level, 2, 1), 7);
  }
}

}  // namespace
}  // namespace kalv::test
