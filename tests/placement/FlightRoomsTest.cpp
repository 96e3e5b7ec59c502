// Every route that draws or turns the flights of a flighted round, or seats
// judges in it, on a round stored in the data folder and loaded from it: the
// automatic judge screen's systems with existing assignments left or
// erased, rooms kept or not; the flight letters of the displays; the judge
// change screen's put, which draws the flights of a shared room; the
// placement passes of the displays and the board. Double flight, and triple flight where the route has it.
// After each, no room and no judge holds two debates of one flight (in
// triple flight, more than three debates), memory is what the next start
// loads, and nothing changed but the route's own tables. A division that is
// not flighted, and a route that kept its rooms before, give what they gave.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "PlacementInvariants.h"
#include "StoredEntrants.h"
#include "Support.h"
#include "data/FileSet.h"
#include "data/Loader.h"
#include "data/RecordFile.h"
#include "data/Records.h"
#include "data/Savers.h"
#include "data/Settings.h"
#include "placement/BoardPasses.h"
#include "placement/BoardRound.h"
#include "placement/FlightSwap.h"
#include "placement/JudgeChange.h"
#include "placement/JudgeDispatch.h"
#include "placement/NinePointDisplay.h"
#include "placement/PrefDisplay.h"
#include "placement/PrefPlacement.h"
#include "placement/ShortDebates.h"

namespace kalv::test::flightrooms {
namespace {

constexpr int kRound = 2;

// The round as the routes find it. Eight debates, 1-2 to 15-16.
// - Kept: rooms 1-4 each hold two debates, flights A and B: 1-2 (A, no
//   judge) and 3-4 (B, judge 1); 5-6 (B, none) and 7-8 (A, judge 1); 9-10
//   (A) and 11-12 (B), both judge 2; 13-14 (A) and 15-16 (B), none.
// - Open: the same without rooms.
// - Triple: no flights; room 1 holds 1-2, 3-4 and 5-6, all three judge 1's;
//   room 2 holds 7-8, 9-10 and 11-12, room 3 13-14 and 15-16, none judged.
// - Unflighted: a division that is not flighted, a room each; judge 1 on
//   3-4, judge 2 on 9-10.
enum class World { Kept, Open, Triple, Unflighted };

struct FlightRooms : ::testing::Test {
  TempFolder folder;
  std::unique_ptr<Tournament> tp = makeTournament();
  Tournament& t = *tp;

  // Stores the tournament and the round of the world in a formatted folder
  // and loads it from there, as a start would.
  void build(char format, int judges, char system, World world) {
    *tp = std::move(*makeTournament());
    FormatAllFiles(t, folder.path());
    StoreTournLine(t, 8, " " + std::to_string(judges) + "1" + std::string(1, format));
    StoreTournLine(t, 9, world == World::Unflighted ? "NN    2022" : "NN    2021");
    StoreTournLine(t, 10, format == 'N' ? "HHHHHHHHNN" : "PPPPPPNNNN");
    StoreTournLine(t, 15, std::string(1, system) + "000");
    for (int n = 1; n <= 16; ++n) {
      TeamRecord r;
      r.name = "Team " + std::to_string(n);
      r.code = "T" + std::to_string(n);
      r.division = 1;
      openData(t, kTeamFile).write(n, r.encode());
    }
    StoreNumberedJudges(t, 10, false);
    StoreNumberedRooms(t, 10, false);
    ResetDataTables(t);
    ASSERT_EQ(LoadDataFiles(t).outcome, LoadOutcome::Loaded);
    struct Debate {
      int room, flight, judge;
    };
    const Debate kept[8] = {{1, 1, 0}, {1, 2, 1}, {2, 2, 0}, {2, 1, 1}, {3, 1, 2}, {3, 2, 2}, {4, 1, 0}, {4, 2, 0}};
    const Debate triple[8] = {{1, 0, 1}, {1, 0, 1}, {1, 0, 1}, {2, 0, 0}, {2, 0, 0}, {2, 0, 0}, {3, 0, 0}, {3, 0, 0}};
    for (int k = 0; k < 8; ++k) {
      const int a = 2 * k + 1, n = a + 1;
      Debate d = world == World::Triple ? triple[k] : kept[k];
      if (world == World::Open) d.room = 0;
      if (world == World::Unflighted) d = {k + 1, 0, k == 1 ? 1 : k == 4 ? 2 : 0};
      t.Opponent(a, kRound) = static_cast<Int>(n);
      t.Opponent(n, kRound) = static_cast<Int>(a);
      t.DebateSide(a, kRound) = 1;
      t.DebateSide(n, kRound) = 2;
      for (int team : {a, n}) {
        t.DebateRoom(team, kRound) = static_cast<Int>(d.room);
        t.DebateFlight(team, kRound) = static_cast<Int>(d.flight);
        t.BallotJudge(team, kRound, 1) = static_cast<Int>(d.judge);
      }
    }
    for (int team = 1; team <= 16; ++team) SaveTeamResults(t, team);
    t.CurrentDivision = 1;
    t.CurrentRound = kRound;
    t.ThroughRound = kRound;
    t.rng.seed(3);
    ASSERT_EQ(unlikeTheFolder(), "");
  }

  // The tables of memory against those the next start loads; "" when alike.
  std::string unlikeTheFolder() const { return UnlikeTheNextStart(t); }

  // What the round holds: each debate's room, flight and judges.
  std::string round() const {
    std::string text;
    for (int a = 1; a <= 16; a += 2) {
      text += std::to_string(a) + ":" + std::to_string(t.DebateRoom(a, kRound)) + "/" +
              std::to_string(t.DebateFlight(a, kRound));
      for (int s = 1; s <= 3; ++s) text += (s == 1 ? "/" : ",") + std::to_string(t.BallotJudge(a, kRound, s));
      text += " ";
    }
    return text;
  }
};

using RouteRun = std::function<void(FlightRooms&)>;

// The automatic judge screen's Proceed.
RouteRun Scheduling(bool erase, int placementMode, bool triple = false) {
  return [=](FlightRooms& f) {
    placement::JudgeOptions o;
    o.erase = erase;
    o.tripleFlight = triple;
    ASSERT_TRUE(placement::RunJudgeScheduling(f.t, o, placementMode));
  };
}

// The judge change screen's put of a judge on 1-2, shared with its room's
// other debate: a click in columns 1-3, or a judge moved from another debate.
RouteRun JudgeChangePut(int judge, bool fromAnotherDebate) {
  return [=](FlightRooms& f) {
    using namespace judgechange;
    f.t.SelectedAff = 1;
    SetUpDebate(f.t, RulesOf(System::Pref));
    f.t.CurrentJudge = static_cast<Int>(judge);
    if (fromAnotherDebate) ChooseJudge(f.t, RulesOf(System::Pref), judge, true, false);
    else PutJudge(f.t, RulesOf(System::Pref));
  };
}

// A board command as the board runs it: the round prepared and its seats counted first.
RouteRun OnBoard(std::function<void(Tournament&)> command) {
  return [=](FlightRooms& f) {
    board::BuildJudgeEligibility(f.t, 1, kRound);
    board::CountNeedAndHave(f.t, kRound);
    command(f.t);
  };
}

struct Route {
  std::string name;
  char format;
  int judges;  // a debate
  char system;
  World world;
  RouteRun run;
  std::vector<std::string> tables;  // what it may change of round 2 of division 1
};

std::vector<Route> Routes() {
  const std::vector<std::string> placed{"BallotJudge", "DebateFlight", "DebateRoom"}, flights{"DebateFlight"},
      put{"BallotJudge", "DebateFlight"}, judges{"BallotJudge"};
  const World kept = World::Kept, open = World::Open, triple = World::Triple;
  std::vector<Route> routes;
  const std::pair<char, const char*> systems[] = {{'0', "random"}, {'1', "ratings"}, {'2', "six-category"}};
  for (const auto& [system, name] : systems) {
    const std::string s = name;
    routes.push_back({s + ", Leave, rooms kept", '1', 1, system, kept, Scheduling(false, kPlacementFromMenu), placed});
    routes.push_back({s + ", Leave, no rooms", '1', 1, system, open, Scheduling(false, kPlacementFromMenu), placed});
    routes.push_back({s + ", ERASE", '1', 1, system, kept, Scheduling(true, kPlacementFromMenu), placed});
    routes.push_back(
        {s + ", ERASE, rooms kept", '1', 1, system, kept, Scheduling(true, kPlacementAfterRatingCells), placed});
  }
  routes.push_back(
      {"triple flight, Leave, rooms kept", '1', 1, '0', triple, Scheduling(false, kPlacementFromMenu, true), placed});
  routes.push_back({"triple flight, ERASE, rooms kept", '1', 1, '0', triple,
                    Scheduling(true, kPlacementAfterRatingCells, true), placed});
  for (const auto& [system, name] : {std::pair<char, const char*>{'0', "random"}, {'1', "ratings"}}) {
    // The display of the random and rating systems: 3-4 shows B.
    routes.push_back({std::string(name) + " display's flight letter", '1', 1, system, kept,
                      [](FlightRooms& f) { displays::SwapFlights(f.t, 3, kRound, "B"); }, flights});
  }
  routes.push_back({"six-category display's flight letter", '1', 1, '2', kept,
                    [](FlightRooms& f) { displays::SwapFlightsByRoom(f.t, 1, kRound, "A"); }, flights});
  routes.push_back({"six-category display's flight letter, no flight shown", '1', 1, '2', kept,
                    [](FlightRooms& f) { displays::SwapFlightsByRoom(f.t, 13, kRound, ""); }, flights});
  routes.push_back({"triple flight, random display's flight letter", '1', 1, '0', triple,
                    [](FlightRooms& f) { displays::SwapFlights(f.t, 1, kRound, "A"); }, flights});
  routes.push_back({"triple flight, six-category display's flight letter", '1', 1, '2', triple,
                    [](FlightRooms& f) { displays::SwapFlightsByRoom(f.t, 7, kRound, "A"); }, flights});
  routes.push_back({"judge change: a judge put on a shared room", '1', 1, '2', kept, JudgeChangePut(5, false), put});
  routes.push_back({"judge change: a judge moved from another room", '1', 1, '2', kept, JudgeChangePut(2, true), put});
  routes.push_back({"triple flight, judge change: a judge put on a shared room", '1', 1, '2', triple,
                    JudgeChangePut(5, false), put});
  routes.push_back({"six-category display: Automatic Judges/Rooms", '1', 1, '2', kept,
                    [](FlightRooms& f) {
                      displays::PrepareDisplayRound(f.t, 1, kRound);
                      displays::PlaceJudgesCascade(f.t, 1, kRound, true);
                    },
                    judges});
  routes.push_back({"nine-point display: Assign Judges", '1', 1, '3', kept,
                    [](FlightRooms& f) {
                      displays::RebuildPrefRows(f.t, 1, kRound);
                      displays::BuildDisplayOrder(f.t, 1, kRound, displays::kOrderAff);
                      displays::AssignJudgesByDifference(f.t, 1, kRound, displays::DifferenceOptions{});
                    },
                    judges});
  routes.push_back({"board: Automatic Judges/Rooms", 'N', 3, '2', kept, OnBoard([](Tournament& t) {
                      bool ignore = false;
                      board::AutomaticJudgesCommand(t, 1, kRound, ignore);
                    }),
                    judges});
  routes.push_back({"board: the automatic A/B panels", 'N', 3, '2', kept,
                    OnBoard([](Tournament& t) { board::AutomaticPanelsCommand(t, 1, kRound, true); }), judges});
  routes.push_back({"board: Optimize Placement of Judges in Round", 'N', 3, '2', kept,
                    [](FlightRooms& f) { board::OptimizeSwapsCommand(f.t, 1, kRound); }, judges});
  routes.push_back({"triple flight, board: Automatic Judges/Rooms", 'N', 3, '0', triple, OnBoard([](Tournament& t) {
                      bool ignore = false;
                      board::AutomaticJudgesCommand(t, 1, kRound, ignore);
                    }),
                    judges});
  return routes;
}

TEST_F(FlightRooms, EveryRouteKeepsEachRoomAndJudgeToOneDebateAFlight) {
  for (const Route& route : Routes()) {
    SCOPED_TRACE(route.name);
    build(route.format, route.judges, route.system, route.world);
    PlacementRules rules;
    rules.round = kRound;
    rules.fit = false;
    rules.tripleFlight = route.world == World::Triple;
    ASSERT_EQ(PlacementProblemText(CheckPlacedRound(t, rules)), "") << "before";
    const auto before = std::make_unique<DataTables>(t);
    route.run(*this);
    EXPECT_EQ(PlacementProblemText(CheckPlacedRound(t, rules)), "") << round();
    EXPECT_EQ(unlikeTheFolder(), "") << "memory against the folder";
    for (const TablePart& p : ChangedParts(*before, t)) {
      const bool named = p.of == TablePart::Of::Round && p.b == kRound && IsEntity(p.a) && t.TeamDivision[p.a] == 1 &&
                         std::find(route.tables.begin(), route.tables.end(), p.table) != route.tables.end();
      EXPECT_TRUE(named) << p.table << " of " << p.text() << " changed";
    }
  }
}

// Where no flights keep the judges and the rooms apart, a kept room is
// given up and the placement names it. The ballots of 3-4 (room 1) and of
// 7-8 (room 2, now in flight B under judge 3) are entered: both keep flight
// B. 9-16 keep their judges, so the one judge placed hears 1-2 and 5-6,
// each beside an entered debate of flight B in its room: one of them goes
// to flight B, out of its room, which the message names.
TEST_F(FlightRooms, ARoomNoFlightsKeepApartIsGivenUpAndNamed) {
  for (char system : {'0', '1', '2'})
    for (std::uint32_t seed : {1u, 2u, 3u}) {
      const std::string what = std::string("system ") + system + ", seed " + std::to_string(seed);
      build('1', 1, system, World::Kept);
      for (int team : {7, 8}) {
        t.DebateFlight(team, kRound) = 2;
        t.BallotJudge(team, kRound, 1) = 3;
      }
      for (int a : {3, 7}) {
        t.BallotDecision(a, kRound, 1) = 1;
        t.BallotDecision(a + 1, kRound, 1) = 2;
      }
      for (int a : {13, 15})
        for (int team : {a, a + 1}) t.BallotJudge(team, kRound, 1) = static_cast<Int>(a == 13 ? 4 : 5);
      for (int team = 1; team <= 16; ++team) SaveTeamResults(t, team);
      t.rng.seed(seed);
      std::vector<placement::RoomGivenUp> given;
      ASSERT_TRUE(placement::RunJudgeScheduling(t, {}, kPlacementFromMenu, &given)) << what;
      const int judge = t.BallotJudge(1, kRound, 1);
      ASSERT_NE(judge, 0) << what;
      ASSERT_EQ(t.BallotJudge(5, kRound, 1), judge) << what;
      ASSERT_EQ(given.size(), 1u) << what;
      const int lost = given[0].team, kept = lost == 1 ? 5 : 1;
      ASSERT_TRUE(lost == 1 || lost == 5) << what;
      EXPECT_EQ(given[0].round, kRound) << what;
      EXPECT_EQ(given[0].room, lost == 1 ? 1 : 2) << what;
      EXPECT_EQ(t.DebateRoom(lost, kRound), 0) << what;
      EXPECT_EQ(t.DebateRoom(lost + 1, kRound), 0) << what;
      EXPECT_EQ(t.DebateRoom(kept, kRound), kept == 1 ? 1 : 2) << what;
      EXPECT_EQ(t.DebateFlight(kept, kRound), 1) << what;
      EXPECT_EQ(t.DebateFlight(lost, kRound), 2) << what;
      PlacementRules rules;
      rules.round = kRound;
      rules.fit = false;
      EXPECT_EQ(PlacementProblemText(CheckPlacedRound(t, rules)), "") << what;
      EXPECT_EQ(unlikeTheFolder(), "") << what;
      EXPECT_EQ(placement::RoomsGivenUpReport(t, given),
                "Automatic placement took these debates out of the rooms they held, where no flights keep every "
                "judge and every room to one debate a flight; please give them other rooms:\nRound 2 (T" +
                    std::to_string(lost) + " v T" + std::to_string(lost + 1) + "): Room " +
                    std::to_string(lost == 1 ? 1 : 2))
          << what;
    }
}

// A round as an earlier version may have left it, panels of two: room 4
// holds 13-14 and 15-16 both in flight A, each with a judge of its own, and
// the second judge of 15-16 also hears 9-10 (room 3, flight A). Placing
// again with existing assignments left turns their chain so that each room
// and judge holds one debate a flight.
TEST_F(FlightRooms, APlacementMendsARoomItFindsHoldingOneFlightTwice) {
  for (char system : {'0', '1', '2'}) {
    const std::string what = std::string("system ") + system;
    build('1', 2, system, World::Kept);
    for (int team : {13, 14, 15, 16}) {
      t.DebateFlight(team, kRound) = 1;
      t.BallotJudge(team, kRound, 1) = static_cast<Int>(team <= 14 ? 4 : 5);
    }
    for (int team : {9, 10, 15, 16}) t.BallotJudge(team, kRound, 2) = 6;
    for (int team : {11, 12}) t.BallotJudge(team, kRound, 2) = 7;
    for (int team = 1; team <= 16; ++team) SaveTeamResults(t, team);
    ASSERT_TRUE(placement::RunJudgeScheduling(t, {}, kPlacementFromMenu)) << what;
    EXPECT_TRUE(placement::FlightsApart(t, kRound, 13, 15)) << what << " " << round();
    PlacementRules rules;
    rules.round = kRound;
    rules.fit = false;
    EXPECT_EQ(PlacementProblemText(CheckPlacedRound(t, rules)), "") << what;
    EXPECT_EQ(unlikeTheFolder(), "") << what;
  }
}

// A division that is not flighted, and routes that kept the rooms before
// (no rooms to keep, or a put that draws the flights of its own room only),
// give the round they gave: judges, rooms and flights as before.
TEST_F(FlightRooms, RoutesWithoutARoomToKeepGiveWhatTheyGave) {
  struct Case {
    std::string name;
    char system;
    World world;
    RouteRun run;
    std::string round;
  };
  const Case cases[] = {
      {"not flighted: random, Leave", '0', World::Unflighted, Scheduling(false, kPlacementFromMenu),
       "1:1/0/8,0,0 3:2/0/1,0,0 5:3/0/7,0,0 7:4/0/9,0,0 9:5/0/2,0,0 11:6/0/10,0,0 13:7/0/3,0,0 15:8/0/5,0,0 "},
      {"not flighted: ratings, ERASE", '1', World::Unflighted, Scheduling(true, kPlacementFromMenu),
       "1:0/0/6,0,0 3:0/0/9,0,0 5:0/0/7,0,0 7:0/0/1,0,0 9:0/0/3,0,0 11:0/0/5,0,0 13:0/0/8,0,0 15:0/0/4,0,0 "},
      {"not flighted: six-category display's flight letter", '2', World::Unflighted,
       [](FlightRooms& f) { displays::SwapFlightsByRoom(f.t, 1, kRound, ""); },
       "1:1/2/0,0,0 3:2/0/1,0,0 5:3/0/0,0,0 7:4/0/0,0,0 9:5/0/2,0,0 11:6/0/0,0,0 13:7/0/0,0,0 15:8/0/0,0,0 "},
      {"not flighted: random display's flight letter", '0', World::Unflighted,
       [](FlightRooms& f) { displays::SwapFlights(f.t, 3, kRound, "A"); },
       "1:1/0/0,0,0 3:2/2/1,0,0 5:3/0/0,0,0 7:4/0/0,0,0 9:5/0/2,0,0 11:6/0/0,0,0 13:7/0/0,0,0 15:8/0/0,0,0 "},
      {"random, Leave, no rooms", '0', World::Open, Scheduling(false, kPlacementFromMenu),
       "1:0/1/8,0,0 3:0/2/1,0,0 5:0/2/9,0,0 7:0/1/1,0,0 9:0/1/2,0,0 11:0/2/2,0,0 13:0/2/8,0,0 15:0/1/9,0,0 "},
      {"ratings, ERASE", '1', World::Kept, Scheduling(true, kPlacementFromMenu),
       "1:0/2/6,0,0 3:0/1/7,0,0 5:0/1/6,0,0 7:0/2/7,0,0 9:0/2/1,0,0 11:0/2/9,0,0 13:0/1/1,0,0 15:0/1/9,0,0 "},
      {"six-category, Leave, no rooms", '2', World::Open, Scheduling(false, kPlacementFromMenu),
       "1:0/1/8,0,0 3:0/2/1,0,0 5:0/2/9,0,0 7:0/1/1,0,0 9:0/1/2,0,0 11:0/2/2,0,0 13:0/2/8,0,0 15:0/1/9,0,0 "},
      {"judge change: a judge put on a shared room", '2', World::Kept, JudgeChangePut(5, false),
       "1:1/2/5,0,0 3:1/1/5,0,0 5:2/2/0,0,0 7:2/1/1,0,0 9:3/1/2,0,0 11:3/2/2,0,0 13:4/1/0,0,0 15:4/2/0,0,0 "},
  };
  for (const Case& c : cases) {
    build('1', 1, c.system, c.world);
    c.run(*this);
    EXPECT_EQ(round(), c.round) << c.name;
    EXPECT_EQ(unlikeTheFolder(), "") << c.name;
  }
}

}  // namespace
}  // namespace kalv::test::flightrooms
