// Every automatic route that seats, moves, swaps or displaces judges, or
// turns flights, run on a round whose debate 1-2 it changes: with no ballot
// entered it changes that debate as it always did; with the ballot of 1-2
// entered the debate keeps its judges, its empty seats and its flight, none
// of its judges is put on another debate held at the same time, and the
// folder holds what memory holds.

#include <array>
#include <functional>
#include <string>
#include <vector>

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
  // The round tables of the folder against memory; "" when alike.
  std::string unlikeTheFolder() {
    auto disk = std::make_unique<Tournament>();
    static_cast<DataTables&>(*disk) = static_cast<const DataTables&>(t);
    for (int team = 1; team <= t.MaxTeam; ++team) ApplyPrelimRecord(*disk, team, openData(t, kPResultFile).read(team));
    return DifferingTables(*disk, t);
  }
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

}  // namespace
}  // namespace kalv::test::automatic
