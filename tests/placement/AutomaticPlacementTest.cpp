// Every automatic route that seats, moves, swaps or displaces judges, or
// turns flights, run on a round whose debate 1-2 it changes: with no ballot
// entered it changes that debate as it always did; with the ballot of 1-2
// entered the debate keeps its judges, its empty seats and its flight, none
// of its judges is put on another debate held at the same time, and the
// folder holds what memory holds.
//
// And every automatic pass of the panel board and the schedule displays in
// a flighted division where a judge hears both flights of a room and is the
// judge another debate would like best: after each, no judge hears two
// debates of one flight, in memory and in the folder, and the pass changes
// nothing but what it names.

#include <algorithm>
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "PlacementInvariants.h"
#include "PlacementScreenFixture.h"
#include "data/RecordFile.h"
#include "data/Records.h"
#include "data/Savers.h"
#include "placement/BoardNdt.h"
#include "placement/BoardOptimisers.h"
#include "placement/BoardPasses.h"
#include "placement/BoardRound.h"
#include "placement/FlightSwap.h"
#include "placement/JudgeDispatch.h"
#include "placement/NinePointDisplay.h"
#include "placement/PrefDisplay.h"
#include "placement/PrefPlacement.h"
#include "placement/PrefRooms.h"
#include "placement/PrefSwaps.h"
#include "placement/RoomRules.h"

namespace kalv::test::automatic {
namespace {

// What debate 1-2 holds: the judges of slots 1-3 and the flight.
struct Debate {
  std::array<int, 3> judges{};
  int flight = 0;
  bool operator==(const Debate&) const = default;
};
std::string Text(const Debate& d) {
  return "judges " + std::to_string(d.judges[0]) + " " + std::to_string(d.judges[1]) + " " +
         std::to_string(d.judges[2]) + ", flight " + std::to_string(d.flight);
}

struct AutomaticPlacement : PlacementScreenFixture {
  std::string refused;  // what a flight swap said when it changed nothing

  void prefs(int a, int n, int judge, int pa, int pn) {
    t.TeamJudgePref(a, judge) = static_cast<Int>(pa);
    t.TeamJudgePref(n, judge) = static_cast<Int>(pn);
  }
  // The panel board: format "N", panels of `judges`, mutual preference.
  void board(int judges) {
    setFormat('N', judges);
    setSystem('2');
    t.TournLines[10] = "HHHHHHHHNN";
  }
  void panel(int r, int a, int j1, int j2, int j3) {
    judgeDebate(r, a, j1, 1);
    judgeDebate(r, a, j2, 2);
    judgeDebate(r, a, j3, 3);
  }
  Debate debateOf(int a, int r) const {
    return {{t.BallotJudge(a, r, 1), t.BallotJudge(a, r, 2), t.BallotJudge(a, r, 3)}, t.DebateFlight(a, r)};
  }
  // The ballot of slot 1 of debate 1-2: team 1 wins.
  void enter(int r) {
    t.BallotDecision(1, r, 1) = 1;
    t.BallotDecision(2, r, 1) = 2;
    t.Speaker1Points(1, r, 1) = t.Speaker1Points(2, r, 1) = 28;
  }
  void store() {
    for (int team = 1; team <= t.MaxTeam; ++team) SaveTeamResults(t, team);
  }
  // Memory with the round tables read back from the folder.
  std::unique_ptr<Tournament> folderRounds() const {
    auto disk = std::make_unique<Tournament>();
    static_cast<DataTables&>(*disk) = static_cast<const DataTables&>(t);
    for (int team = 1; team <= t.MaxTeam; ++team) ApplyPrelimRecord(*disk, team, openData(t, kPResultFile).read(team));
    return disk;
  }
  // The round tables of the folder against memory; "" when alike.
  std::string unlikeTheFolder() const { return DifferingTables(*folderRounds(), t); }
};

struct Route {
  std::string name;
  int round;
  std::function<void(AutomaticPlacement&)> world;  // the round, debate 1-2 among its debates
  std::function<void(AutomaticPlacement&)> run;    // the pass as its button runs it
  Debate changed;                                  // debate 1-2 after the pass, no ballot entered
  bool says = false;  // with the ballot entered it changes nothing and says why (the flight letters)
};

// --- The worlds

// Two debates of round 2, one judge each: judge 1 on 1-2, judge 2 on 3-4,
// each better liked by the other debate.
void SwapWorld(AutomaticPlacement& f, char system) {
  f.setSystem(system);
  f.pairRound(2, 2);
  f.judge(1);
  f.judge(2);
  f.prefs(1, 2, 1, 5, 5);
  f.prefs(1, 2, 2, 2, 2);
  f.prefs(3, 4, 1, 2, 3);
  f.prefs(3, 4, 2, 5, 4);
  f.judgeDebate(2, 1, 1);
  f.judgeDebate(2, 3, 2);
}
void BoardSwapWorld(AutomaticPlacement& f) {
  f.board(1);
  SwapWorld(f, '2');
}
// Round 3 of the board, the one debate 1-2 with judge 2 in slot 1; judge 1
// owes every round and is rated as judge 2: with one seat a debate he
// displaces judge 2, with three he takes the empty slot 2.
void FullCommitmentWorld(AutomaticPlacement& f, int seats) {
  f.board(seats);
  f.pairRound(3, 1);
  f.judge(1, 0, 8);
  f.judge(2);
  f.judgeDebate(3, 1, 2);
  f.prefs(1, 2, 1, 2, 2);
  f.prefs(1, 2, 2, 2, 2);
}
// Round 3 of the board, panels of three: 1-2 holds judge 7 in slot 1,
// 3-4 nobody; judges 1-5 are A to both teams of both debates.
void BoardFillWorld(AutomaticPlacement& f) {
  f.board(3);
  f.pairRound(3, 2);
  for (int j = 1; j <= 5; ++j) {
    f.judge(j);
    f.prefs(1, 2, j, 2, 2);
    f.prefs(3, 4, j, 2, 2);
  }
  f.judge(7);
  f.judgeDebate(3, 1, 7);
}
// The full panel 1-2 (judges 1, 2, 3) and 3-4 with judge 4 alone: judge 2
// is A to 3-4, judge 5 B to it, and judge 6 takes judge 2's seat on 1-2.
void AutoPanelsWorld(AutomaticPlacement& f) {
  f.board(3);
  f.pairRound(3, 2);
  for (int j = 1; j <= 6; ++j) f.judge(j);
  f.panel(3, 1, 1, 2, 3);
  f.judgeDebate(3, 3, 4);
  f.prefs(1, 2, 2, 2, 2);
  f.prefs(3, 4, 2, 1, 1);
  f.prefs(3, 4, 5, 3, 3);
  f.prefs(1, 2, 6, 1, 1);
}
// 1-2 without a judge (its ballot, when entered, was entered without one);
// judge 1 is A+ to both its teams and struck by 3-4.
void EmptyWorld(AutomaticPlacement& f, char system) {
  f.setSystem(system);
  f.pairRound(2, 2);
  f.judge(1);
  f.prefs(1, 2, 1, 1, 1);
  const int strike = placement::StrikeValue(f.t, 1);
  f.prefs(3, 4, 1, strike, strike);
}
// A flighted round of the random system: judge 1 hears 1-2 in flight A and
// 3-4 in flight B, both in room 1.
void FlightWorld(AutomaticPlacement& f, char system, int judges) {
  f.setFormat('1', judges);
  f.setSystem(system, true);
  f.pairRound(2, 2);
  f.judge(1);
  f.judgeDebate(2, 1, 1);
  f.judgeDebate(2, 3, 1);
  f.room(1, "Hall");
  for (int team = 1; team <= 4; ++team) {
    f.t.DebateFlight(team, 2) = static_cast<Int>(team <= 2 ? 1 : 2);
    f.t.DebateRoom(team, 2) = 1;
  }
}

// Judge 1 on 1-2, judge 2 free; judge 1 is struck by 1-2 since he was
// placed: once erased he does not come back.
void EraseWorld(AutomaticPlacement& f, char system) {
  f.setSystem(system);
  f.pairRound(2, 2);
  f.judge(1);
  f.judge(2);
  f.judgeDebate(2, 1, 1);
  f.prefs(1, 2, 1, 6, 6);
}

void Schedule(AutomaticPlacement& f, bool erase) {
  f.t.CurrentDivision = 1;
  f.t.CurrentRound = 2;
  placement::JudgeOptions o;
  o.erase = erase;
  ASSERT_TRUE(placement::RunJudgeScheduling(f.t, o, kPlacementFromMenu));
}

std::vector<Route> Routes() {
  using namespace board;
  using namespace displays;
  auto boardRun = [](std::function<bool(Tournament&, int)> command) {
    return [command](AutomaticPlacement& f) {
      const int r = 3;
      BuildJudgeEligibility(f.t, 1, r);
      ASSERT_TRUE(command(f.t, r));
    };
  };
  auto slot = [](int s) {
    PassSettings p;
    p.slot = s;
    p.category = p.limit = 2;
    return p;
  };
  return {
      // The board.
      {"board: Optimize Placement of Judges in Round",
       2,
       BoardSwapWorld,
       [](AutomaticPlacement& f) { OptimizeSwapsCommand(f.t, 1, 2); },
       {{2, 0, 0}, 0}},
      {"board: District Optimization",
       2,
       BoardSwapWorld,
       [](AutomaticPlacement& f) { OptimizeSwapsCommand(f.t, 1, 2, true); },
       {{2, 0, 0}, 0}},
      {"board: Find Place for Full Commitment Judges, a seat given up",
       3,
       [](AutomaticPlacement& f) { FullCommitmentWorld(f, 1); },
       boardRun([](Tournament& t, int r) { return FullCommitmentCommand(t, 1, r); }),
       {{1, 0, 0}, 0}},
      {"board: Find Place for Full Commitment Judges, an empty seat",
       3,
       [](AutomaticPlacement& f) { FullCommitmentWorld(f, 3); },
       boardRun([](Tournament& t, int r) { return FullCommitmentCommand(t, 1, r); }),
       {{2, 1, 0}, 0}},
      {"board: the automatic A/B panels",
       3,
       AutoPanelsWorld,
       boardRun([](Tournament& t, int r) { return AutomaticPanelsCommand(t, 1, r, false); }),
       {{1, 6, 3}, 0}},
      {"board: Automatic Judges/Rooms",
       3,
       AutoPanelsWorld,
       boardRun([](Tournament& t, int r) {
         bool ignore = false;
         return AutomaticJudgesCommand(t, 1, r, ignore);
       }),
       {{1, 6, 3}, 0}},
      {"board: Place Judge 2",
       3,
       BoardFillWorld,
       boardRun([slot](Tournament& t, int r) { return PlaceSlotCommand(t, 1, r, slot(2)); }),
       {{7, 1, 0}, 0}},
      {"board: Place Judges 2 and 3",
       3,
       BoardFillWorld,
       boardRun([slot](Tournament& t, int r) { return PlacePairCommand(t, 1, r, slot(2)); }),
       {{7, 1, 5}, 0}},
      {"board: Hard to Place",
       3,
       [](AutomaticPlacement& f) {
         f.board(3);
         f.pairRound(3, 2);
         for (int j = 1; j <= 3; ++j) f.judge(j);
         f.prefs(1, 2, 1, 3, 3);
         f.prefs(1, 2, 2, 1, 1);
         f.prefs(1, 2, 3, 1, 1);
       },
       boardRun([](Tournament& t, int r) { return HardToPlaceCommand(t, 1, r, false); }),
       {{1, 3, 2}, 0}},
      {"board: Auto Optimize Power-Match",
       3,
       BoardFillWorld,
       boardRun([](Tournament& t, int r) { return PowerMatchOptimiserCommand(t, 1, r, false, false); }),
       {{7, 2, 4}, 0}},
      {"board: Auto Optimize Preset",
       3,
       BoardFillWorld,
       boardRun([](Tournament& t, int r) { return PresetOptimiserCommand(t, 1, r, false); }),
       {{7, 2, 0}, 0}},
      {"board: NDT Assign",
       3,
       BoardFillWorld,
       boardRun([](Tournament& t, int r) { return NdtAssignCommand(t, 1, r, NdtSettings{}); }),
       {{7, 1, 5}, 0}},
      // The displays.
      {"six-category display: Optimize",
       2,
       [](AutomaticPlacement& f) { SwapWorld(f, '2'); },
       [](AutomaticPlacement& f) { OptimizeAndSave(f.t, 1, 2, false); },
       {{2, 0, 0}, 0}},
      {"nine-point display: Optimize",
       2,
       [](AutomaticPlacement& f) { SwapWorld(f, '3'); },
       [](AutomaticPlacement& f) { OptimizeDisplayRound(f.t, 1, 2); },
       {{2, 0, 0}, 0}},
      {"six-category display: Place Judges",
       2,
       [](AutomaticPlacement& f) { EmptyWorld(f, '2'); },
       [](AutomaticPlacement& f) {
         PrepareDisplayRound(f.t, 1, 2);
         PlaceJudges(f.t, 1, 2, 1, LossFilter::All, true);
       },
       {{1, 0, 0}, 0}},
      {"six-category display: Automatic Judges/Rooms",
       2,
       [](AutomaticPlacement& f) { EmptyWorld(f, '2'); },
       [](AutomaticPlacement& f) {
         PrepareDisplayRound(f.t, 1, 2);
         PlaceJudgesCascade(f.t, 1, 2, true);
       },
       {{1, 0, 0}, 0}},
      {"nine-point display: Assign Judges",
       2,
       [](AutomaticPlacement& f) { EmptyWorld(f, '3'); },
       [](AutomaticPlacement& f) {
         f.t.CurrentRound = 2;
         BuildDisplayOrder(f.t, 1, 2, kOrderAff);
         AssignJudgesByDifference(f.t, 1, 2, DifferenceOptions{});
       },
       {{1, 0, 0}, 0}},
      // The automatic judge screen.
      {"automatic judges, ERASE any existing assignments",
       2,
       [](AutomaticPlacement& f) { EraseWorld(f, '0'); },
       [](AutomaticPlacement& f) { Schedule(f, true); },
       {{2, 0, 0}, 0}},
      {"automatic judges by rating, ERASE any existing assignments",
       2,
       [](AutomaticPlacement& f) { EraseWorld(f, '1'); },
       [](AutomaticPlacement& f) { Schedule(f, true); },
       {{2, 0, 0}, 0}},
      {"automatic judges by mutual preference, ERASE any existing assignments",
       2,
       [](AutomaticPlacement& f) { EraseWorld(f, '2'); },
       [](AutomaticPlacement& f) { Schedule(f, true); },
       {{2, 0, 0}, 0}},
      {"automatic judges, leave any existing assignments",
       2,
       [](AutomaticPlacement& f) {
         f.setFormat('1', 2);
         f.setSystem('0');
         f.pairRound(2, 1);
         f.judge(1);
         f.judge(2);
         f.judgeDebate(2, 1, 1);
       },
       [](AutomaticPlacement& f) { Schedule(f, false); },
       {{1, 2, 0}, 0}},
      {"automatic judges, flighted",
       2,
       [](AutomaticPlacement& f) {
         FlightWorld(f, '0', 2);
         f.judge(2);
       },
       [](AutomaticPlacement& f) { Schedule(f, false); },
       {{1, 2, 0}, 2}},
      // The room rules of a flighted division: 3-4 has the room first (its
      // team 3 has room priority) and 1-2, sharing no judge with it, the
      // room's other flight.
      {"room assignment, flighted",
       2,
       [](AutomaticPlacement& f) {
         f.setSystem('0', true);
         f.pairRound(2, 2);
         f.room(1, "Hall");
         f.t.RoomPriority[3] = 1;
         for (int team = 1; team <= 4; ++team) f.t.DebateFlight(team, 2) = 1;
       },
       [](AutomaticPlacement& f) {
         f.t.CurrentDivision = 1;
         f.t.CurrentRound = 2;
         ASSERT_TRUE(placement::RunRoomAssignment(f.t, placement::RoomRule::MinimizeMoves, false, kPlacementFromMenu));
       },
       {{0, 0, 0}, 2}},
      // The flight letters.
      {"display's flight letter, on the other debate of the judge",
       2,
       [](AutomaticPlacement& f) { FlightWorld(f, '0', 1); },
       [](AutomaticPlacement& f) { SwapFlights(f.t, 3, 2, "B", &f.refused); },
       {{1, 0, 0}, 2},
       true},
      {"display's flight letter, on the debate itself",
       2,
       [](AutomaticPlacement& f) { FlightWorld(f, '0', 1); },
       [](AutomaticPlacement& f) { SwapFlights(f.t, 1, 2, "A", &f.refused); },
       {{1, 0, 0}, 2},
       true},
      {"six-category display's flight letter, on the other debate of the room",
       2,
       [](AutomaticPlacement& f) { FlightWorld(f, '2', 1); },
       [](AutomaticPlacement& f) { SwapFlightsByRoom(f.t, 3, 2, "B", &f.refused); },
       {{1, 0, 0}, 2},
       true},
  };
}

TEST_F(AutomaticPlacement, EveryAutomaticRouteKeepsTheJudgesAndFlightOfAnEnteredBallot) {
  for (const Route& route : Routes())
    for (bool entered : {false, true}) {
      SCOPED_TRACE(route.name + (entered ? ", the ballot of 1-2 entered" : ", no ballot entered"));
      SetUp();
      refused.clear();
      route.world(*this);
      const int r = route.round;
      if (entered) enter(r);
      store();
      ASSERT_EQ(unlikeTheFolder(), "");
      const Debate before = debateOf(1, r);
      route.run(*this);
      const Debate after = debateOf(1, r);
      EXPECT_EQ(debateOf(2, r).judges, after.judges) << "both teams hold the panel";
      if (!entered || !route.says) EXPECT_EQ(refused, "");
      if (!entered) {
        EXPECT_EQ(after, route.changed) << Text(after);
      } else {
        EXPECT_EQ(after, before) << Text(after);
        // None of its judges is on another debate held at the same time.
        for (int j : after.judges) {
          if (j == 0) continue;
          for (int a = 3; a <= t.MaxTeam; ++a)
            if (t.DebateSide(a, r) == 1 && placement::SitsOnDebate(t, r, a, j))
              EXPECT_TRUE(placement::FlightsApart(t, r, 1, a)) << "judge " << j << " also on the debate of " << a;
        }
        if (route.says)
          EXPECT_NE(refused.find("The ballot of Team 1 vs. Team 2 has been entered"), std::string::npos) << refused;
      }
      EXPECT_EQ(unlikeTheFolder(), "") << "memory against the folder";
    }
}

// --- A judge on both flights of a room

// Round 3 (or 2) of a flighted division of four debates. Room 1 holds 1-2
// in flight A and 3-4 in flight B, both heard by judge 1: in slot 2 under
// judge 7 on the board, alone on the displays. Room 2 (none for the room
// passes, which give rooms) holds 5-6 in flight A, judged by judge 4 alone,
// and 7-8 in flight B, without a judge. 5-6 would rather have judge 1 (A+
// for both teams) than judge 4 (C+), and 3-4 judge 4 than judge 1: an
// exchange, or a move of judge 1 from 3-4 to 5-6, pleases both, but judge 1
// would then hear 1-2 and 5-6 at once. 1-2 keeps judge 1 (A+) rather than
// judge 4 (C+); 7-8 strikes judge 1. Judges 2, 3, 5, 6 and 8 are free:
// judge 2 is B+ for 5-6, judge 3 B+ for 3-4, judge 5 A+ and judge 6 B+ for
// 7-8, and judge 8, who owes every round, A for 7-8. No pass has anywhere
// to put judge 1.
//
// In triple flight (the random system's variant) judge 1 hears 1-2, 3-4 and
// 5-6, which carry no flights, and 7-8, judged by judge 4, is the debate
// that would rather have him: a fourth debate, held at a time no table
// tells, is none he may hear.
enum class Flights { Double, DoubleRoomsOpen, Triple };

void FlightedWorld(AutomaticPlacement& f, char format, char system, Flights flights, int r) {
  const bool board = format == 'N', triple = flights == Flights::Triple;
  f.setFormat(format, board ? 3 : 1);
  f.setSystem(system, true);
  f.t.TournLines[10] = "HHHHHHHHNN";
  f.pairRound(r, 4);
  for (int j = 1; j <= 8; ++j) f.judge(j, 0, j == 8 ? 8 : 6);
  f.room(1, "Hall");
  f.room(2, "Annex");
  f.room(3, "Gallery");
  for (int team = 1; team <= 8; ++team) {
    const bool roomOne = team <= 4 || (triple && team <= 6);
    f.t.DebateRoom(team, r) = static_cast<Int>(roomOne ? 1 : flights == Flights::DoubleRoomsOpen ? 0 : 2);
    f.t.DebateFlight(team, r) = static_cast<Int>(triple ? 0 : (team - 1) / 2 % 2 + 1);
  }
  for (int a : {1, 3, 5}) {
    if (a == 5 && !triple) continue;
    if (board) f.panel(r, a, 7, 1, 0);
    else f.judgeDebate(r, a, 1, 1);
  }
  const int other = triple ? 7 : 5;  // the debate that would rather have judge 1
  f.judgeDebate(r, other, 4, 1);
  const int strike = placement::StrikeValue(f.t, 1);
  f.prefs(other, other + 1, 1, 1, 1);
  f.prefs(other, other + 1, 4, 5, 5);
  f.prefs(other, other + 1, 7, 1, 1);
  f.prefs(other, other + 1, 2, 3, 3);
  f.prefs(3, 4, 1, 5, 5);
  f.prefs(3, 4, 4, 1, 1);
  f.prefs(3, 4, 3, 3, 3);
  f.prefs(1, 2, 1, 1, 1);
  f.prefs(1, 2, 4, 5, 5);
  if (!triple) {
    f.prefs(7, 8, 1, strike, strike);
    f.prefs(7, 8, 7, 1, 1);
    f.prefs(7, 8, 5, 1, 1);
    f.prefs(7, 8, 6, 3, 3);
  }
  f.prefs(7, 8, 8, 2, 2);
}

// A pass of the board or a display, on the round of the world. It may change
// that round of the division's teams, in its tables; a pass that only fills
// empty seats changes no judge already seated.
struct FlightedRoute {
  std::string name;
  char format, system;
  Flights flights;
  std::function<void(AutomaticPlacement&)> run;
  std::vector<std::string> tables;
  bool fillsOnly;
  int round = 3;
};

std::vector<FlightedRoute> FlightedRoutes() {
  using namespace board;
  using namespace displays;
  constexpr int r = 3;
  const std::vector<std::string> judges{"BallotJudge"}, rooms{"DebateRoom", "DebateFlight"}, flights{"DebateFlight"};
  // A board command as the board runs it: the round prepared and its seats counted first.
  auto onBoard = [](std::function<bool(Tournament&)> command) {
    return [command](AutomaticPlacement& f) {
      BuildJudgeEligibility(f.t, 1, r);
      CountNeedAndHave(f.t, r);
      ASSERT_TRUE(command(f.t));
    };
  };
  auto slot = [](int s, int category) {
    PassSettings p;
    p.slot = s;
    p.category = p.limit = category;
    return p;
  };
  auto automaticJudges = onBoard([](Tournament& t) {
    bool ignore = false;
    return AutomaticJudgesCommand(t, 1, r, ignore);
  });
  auto automaticPanels = onBoard([](Tournament& t) { return AutomaticPanelsCommand(t, 1, r, true); });
  auto sixCategory = [](std::function<void(Tournament&)> button) {
    return [button](AutomaticPlacement& f) {
      PrepareDisplayRound(f.t, 1, r);
      button(f.t);
    };
  };
  auto ninePoint = [](std::function<void(Tournament&)> button) {
    return [button](AutomaticPlacement& f) {
      f.t.CurrentRound = r;
      RebuildPrefRows(f.t, 1, r);
      BuildDisplayOrder(f.t, 1, r, kOrderAff);
      button(f.t);
    };
  };
  const Flights two = Flights::Double, open = Flights::DoubleRoomsOpen, three = Flights::Triple;
  return {
      // The board.
      {"board: Place Judge 1", 'N', '2', two,
       onBoard([slot](Tournament& t) { return PlaceSlotCommand(t, 1, r, slot(1, 1)); }), judges, true},
      {"board: Place Judge 2", 'N', '2', two,
       onBoard([slot](Tournament& t) { return PlaceSlotCommand(t, 1, r, slot(2, 1)); }), judges, true},
      {"board: Place Judge 3, Any B", 'N', '2', two,
       onBoard([slot](Tournament& t) { return PlaceSlotCommand(t, 1, r, slot(3, 12)); }), judges, true},
      {"board: Place 2 and 3", 'N', '2', two, onBoard([](Tournament& t) {
         PassSettings p;
         p.category = 11;
         return PlacePairCommand(t, 1, r, p);
       }),
       judges, true},
      {"board: Hard to Place", 'N', '2', two, onBoard([](Tournament& t) { return HardToPlaceCommand(t, 1, r, true); }),
       judges, true},
      {"board: the automatic A/B panels", 'N', '2', two, automaticPanels, judges, false},
      {"board: Automatic Judges/Rooms", 'N', '2', two, automaticJudges, judges, false},
      {"board: Automatic Judges/Rooms, round 2", 'N', '2', two,
       [](AutomaticPlacement& f) {
         BuildJudgeEligibility(f.t, 1, 2);
         CountNeedAndHave(f.t, 2);
         bool ignore = false;
         ASSERT_TRUE(AutomaticJudgesCommand(f.t, 1, 2, ignore));
       },
       judges, true, 2},
      {"board: Assign Rooms", 'N', '2', open, onBoard([](Tournament& t) {
         AssignRoomsToDebates(t, 1, r);
         return true;
       }),
       rooms, true},
      {"board: Optimize Placement of Judges in Round", 'N', '2', two,
       [](AutomaticPlacement& f) { OptimizeSwapsCommand(f.t, 1, r); }, judges, false},
      {"board: District Optimization", 'N', '2', two,
       [](AutomaticPlacement& f) { OptimizeSwapsCommand(f.t, 1, r, true); }, judges, false},
      {"board: Find Place for Full Commitment Judges", 'N', '2', two,
       onBoard([](Tournament& t) { return FullCommitmentCommand(t, 1, r); }), judges, false},
      {"board: Auto Optimize Power-Match", 'N', '2', two,
       onBoard([](Tournament& t) { return PowerMatchOptimiserCommand(t, 1, r, false, true); }), judges, true},
      {"board: Auto Optimize Preset", 'N', '2', two,
       onBoard([](Tournament& t) { return PresetOptimiserCommand(t, 1, r, true); }), judges, true},
      {"board: NDT Assign", 'N', '2', two, onBoard([](Tournament& t) {
         NdtSettings s;
         s.stopLevel = 5;
         s.releasePercent = true;
         return NdtAssignCommand(t, 1, r, s);
       }),
       judges, true},
      // The six-category display.
      {"six-category display: Place Judges", '1', '2', two,
       sixCategory([](Tournament& t) { PlaceJudges(t, 1, r, 1, LossFilter::All, true); }), judges, true},
      {"six-category display: Automatic Judges/Rooms", '1', '2', two,
       sixCategory([](Tournament& t) { PlaceJudgesCascade(t, 1, r, true); }), judges, true},
      {"six-category display: Optimize", '1', '2', two,
       sixCategory([](Tournament& t) { OptimizeAndSave(t, 1, r, true); }), judges, false},
      {"six-category display: Assign Rooms", '1', '2', open,
       sixCategory([](Tournament& t) { AssignDisplayRooms(t, 1, r); }), rooms, true},
      {"six-category display's flight letter", '1', '2', two,
       sixCategory([](Tournament& t) { SwapFlightsByRoom(t, 1, r, "A"); }), flights, true},
      // The nine-point display.
      {"nine-point display: Assign Judges", '1', '3', two,
       ninePoint([](Tournament& t) { AssignJudgesByDifference(t, 1, r, DifferenceOptions{}); }), judges, true},
      {"nine-point display: Optimize", '1', '3', two, ninePoint([](Tournament& t) { OptimizeDisplayRound(t, 1, r); }),
       judges, false},
      {"nine-point display: Assign Rooms", '1', '3', open,
       ninePoint([](Tournament& t) { AssignNinePointRooms(t, 1, r); }), rooms, true},
      // The display of the random and rating systems.
      {"random display's flight letter", '1', '0', two, [](AutomaticPlacement& f) { SwapFlights(f.t, 1, r, "A"); },
       flights, true},
      // Triple flight.
      {"triple flight, board: the automatic A/B panels", 'N', '0', three, automaticPanels, judges, false},
      {"triple flight, board: Automatic Judges/Rooms", 'N', '0', three, automaticJudges, judges, false},
      {"triple flight, random display's flight letter", '1', '0', three,
       [](AutomaticPlacement& f) { SwapFlights(f.t, 1, r, "A"); }, flights, true},
  };
}

TEST_F(AutomaticPlacement, EveryPassInAFlightedDivisionKeepsAJudgeToOneDebateAFlight) {
  int r = 3;
  auto seatsOf = [&](int judge) {
    std::vector<std::pair<int, int>> seats;  // (first-listed team, slot)
    for (int a = 1; a <= t.MaxTeam; ++a)
      for (int s = 1; s <= 3; ++s)
        if (t.DebateSide(a, r) == 1 && t.BallotJudge(a, r, s) == judge) seats.push_back({a, s});
    return seats;
  };
  for (const FlightedRoute& route : FlightedRoutes()) {
    SCOPED_TRACE(route.name);
    SetUp();
    r = route.round;
    FlightedWorld(*this, route.format, route.system, route.flights, r);
    store();
    ASSERT_EQ(unlikeTheFolder(), "");
    test::PlacementRules rules;
    rules.round = r;
    rules.fit = false;
    rules.tripleFlight = route.flights == Flights::Triple;
    rules.rooms = route.flights != Flights::DoubleRoomsOpen;
    ASSERT_EQ(test::PlacementProblemText(test::CheckPlacedRound(t, rules)), "");
    const std::unique_ptr<Tournament> before = folderRounds();
    const auto judgeOne = seatsOf(1);
    route.run(*this);

    rules.rooms = true;
    EXPECT_EQ(test::PlacementProblemText(test::CheckPlacedRound(t, rules)), "") << "memory";
    EXPECT_EQ(test::PlacementProblemText(test::CheckPlacedRound(*folderRounds(), rules)), "") << "the folder";
    EXPECT_EQ(unlikeTheFolder(), "") << "memory against the folder";
    EXPECT_EQ(seatsOf(1), judgeOne) << "judge 1 hears the debates he heard";
    for (const test::TablePart& p : test::ChangedParts(*before, t)) {
      const bool named = p.of == test::TablePart::Of::Round && p.b == r && IsEntity(p.a) && t.TeamDivision[p.a] == 1 &&
                         std::find(route.tables.begin(), route.tables.end(), p.table) != route.tables.end();
      EXPECT_TRUE(named) << p.table << " of " << p.text() << " changed";
      if (!named || !route.fillsOnly || p.table != "BallotJudge") continue;
      for (int s = 1; s <= 3; ++s) {
        const int was = before->BallotJudge(p.a, r, s);
        if (was != 0) EXPECT_EQ(t.BallotJudge(p.a, r, s), was) << "slot " << s << " of " << p.text();
      }
    }
  }
}

}  // namespace
}  // namespace kalv::test::automatic
