// Generated rounds of many debates placed by every automatic system (and by
// the display's cascade), with panels of one to three judges, unflighted and
// flighted, in one and two divisions, then the room screen or the display's
// swap optimiser: each placed round is held to the placement invariants.

#include <algorithm>
#include <random>
#include <vector>

#include "PlacementInvariants.h"
#include "PlacementScreenFixture.h"
#include "data/Settings.h"
#include "placement/JudgeRound.h"
#include "placement/JudgeSystems.h"
#include "placement/PrefDisplay.h"
#include "placement/RoomRules.h"

namespace kalv::test {
namespace {

constexpr int kRound = 2;
constexpr int kSchools = 30;

struct Shape {
  char system;  // '0' random, '1' ratings, '2' mutual preference
  bool flighted;
  bool triple;  // the triple-flight variant of random placement
  int panel;    // judges a debate
  int divisions;
  int debates;  // a division
};

std::string ShapeText(const Shape& s, std::uint32_t seed) {
  return std::string("system ") + s.system + (s.flighted ? " flighted" : "") + (s.triple ? " triple" : "") +
         ", panels of " + std::to_string(s.panel) + ", " + std::to_string(s.divisions) + " division(s) of " +
         std::to_string(s.debates) + " debates, seed " + std::to_string(seed);
}

struct GeneratedRoundsTest : PlacementScreenFixture {
  std::mt19937 gen;

  int draw(int n) { return static_cast<int>(gen() % static_cast<unsigned>(n)); }
  bool chance(int percent) { return draw(100) < percent; }

  // Teams, judges with schools, regions, ratings, preference sheets,
  // blocks, flight requests, eligibility and time off, all at random.
  void generate(const Shape& s, std::uint32_t seed) {
    SetUp();
    gen.seed(seed);
    t.rng.seed(seed);
    setFormat('1', s.panel);
    t.TournLines[8][2] = static_cast<char>('0' + s.divisions);
    t.DivisionCount = static_cast<Int>(s.divisions);
    t.TournLines[10] = "";
    t.TournLines[15] = "";
    for (int d = 1; d <= kMaxDivision; ++d) {
      t.TournLines[10] += "PPPPPPNNNN";
      t.TournLines[15] += s.system;
      t.DivisionSettings(d, 6) = s.flighted ? 1 : 0;
    }
    for (int k = 1; k <= kSchools; ++k) region(400 + k, k % 6);  // region 0 for some
    for (int k = 1; k <= s.debates * s.divisions + 10; ++k) room(k, "Room " + std::to_string(k), 1 + k % 3, 1 + k % 3);
    const int teams = 2 * s.debates;
    for (int d = 1; d <= s.divisions; ++d)
      for (int k = 1; k <= teams; ++k) {
        const int n = (d - 1) * teams + k;
        team(n, 401 + draw(kSchools), d);
        t.FlightRequest[n] = static_cast<Int>(chance(10) ? 1 + draw(2) : 0);
      }
    const int seats = s.panel * s.debates * s.divisions;
    const int judges = std::min(kMaxEntity, s.flighted ? seats * 3 / 4 + 20 : seats * 5 / 4 + 20);
    for (int j = 1; j <= judges; ++j) {
      judge(j, chance(20) ? 0 : 401 + draw(kSchools), 6, draw(6));
      t.JudgeRating[j] = static_cast<Int>(std::array<int, 5>{1, 2, 3, 10, 5}[static_cast<std::size_t>(draw(5))]);
      if (chance(5)) t.PrelimAvailability(j, kRound) = 0;
      if (chance(2)) t.JudgeStop[j] = 1;
      for (int d = 2; d <= kMaxDivision; ++d)
        if (chance(25)) t.DivisionEligibility(j, d) = 0;
    }
    // Sheets: a quarter "A+", a quarter "A", then B+ to C+, one in ten struck,
    // a few left unrated; and a few blocks.
    for (int n = 1; n <= t.MaxTeam; ++n)
      for (int j = 1; j <= judges; ++j) {
        const int x = draw(100);
        t.TeamJudgePref(n, j) = static_cast<Int>(x < 5    ? 0
                                                 : x < 30 ? 1
                                                 : x < 55 ? 2
                                                 : x < 70 ? 3
                                                 : x < 80 ? 4
                                                 : x < 90 ? 5
                                                          : 6);
        if (chance(2)) t.TeamJudgeBlock(n, j) = 1;
      }
  }

  // Pairs the division's teams at random, avoiding one school where it can.
  void pairDivision(int d, int r, int debates) {
    std::vector<int> teams;
    for (int n = 1; n <= t.MaxTeam; ++n)
      if (t.TeamDivision[n] == d) teams.push_back(n);
    std::shuffle(teams.begin(), teams.end(), gen);
    for (std::size_t k = 0; k + 1 < teams.size(); k += 2)
      if (placement::SameSchool(t.TeamSchool[teams[k]], t.TeamSchool[teams[k + 1]]) && k + 2 < teams.size())
        std::swap(teams[k + 1], teams[k + 2]);
    for (int k = 0; k < debates; ++k)
      debate(r, teams[static_cast<std::size_t>(2 * k)], teams[static_cast<std::size_t>(2 * k + 1)]);
  }

  // The automatic judge screen's run for one division and round.
  void place(const Shape& s, int d, int r) {
    placement::JudgeOptions o;
    o.tripleFlight = s.triple;
    placement::JudgeRun jr{t, d, r, o, nullptr};
    ASSERT_TRUE(placement::PrepareJudgeRound(jr, 0));
    placement::PlaceJudges(jr, placement::ChooseJudgeSystem(t, d, s.triple));
  }

  PlacementRules rules(const Shape& s, int d) {
    PlacementRules rules;
    rules.round = kRound;
    rules.division = d;
    rules.tripleFlight = s.triple;
    rules.ignoreGeography = s.triple;  // the triple flight has no geography rule
    return rules;
  }

  // Round 1 and then round 2, every division, placed by the division's system.
  void placeRounds(const Shape& s) {
    for (int r = 1; r <= kRound; ++r)
      for (int d = 1; d <= s.divisions; ++d) {
        pairDivision(d, r, s.debates);
        place(s, d, r);
      }
  }
};

// Every system, unflighted and flighted, with panels of one, two and three.
TEST_F(GeneratedRoundsTest, EverySystemHoldsTheInvariants) {
  std::vector<Shape> shapes;
  for (char system : {'0', '1', '2'})
    for (int panel : {1, 2, 3})
      for (bool flighted : {false, true}) {
        shapes.push_back({system, flighted, false, panel, 1, 60});
        if (system == '0' && flighted) shapes.push_back({system, true, true, panel, 1, 60});
      }
  for (const Shape& s : shapes)
    for (std::uint32_t seed : {1u, 2u, 3u}) {
      generate(s, seed);
      placeRounds(s);
      auto problems = CheckPlacedRound(t, rules(s, 0));
      EXPECT_TRUE(problems.empty()) << ShapeText(s, seed) << PlacementProblemText(problems);
      // Then the room screen, by each rule.
      for (placement::RoomRule rule : {placement::RoomRule::MinimizeMoves, placement::RoomRule::BracketOrder}) {
        t.CurrentDivision = 1;
        t.CurrentRound = kRound;
        placement::RunRoomAssignment(t, rule, true, 0);
        problems = CheckPlacedRound(t, rules(s, 0));
        EXPECT_TRUE(problems.empty()) << ShapeText(s, seed) << " rooms by rule " << static_cast<int>(rule)
                                      << PlacementProblemText(problems);
      }
    }
}

// Judges placed again once the rooms are given, as a tournament does when
// judges come late: the first placement of round 2 finds judges for about
// half the debates, so the others get none; the room screen gives every
// debate a room; the late judges come, and "Schedule Judges/Rooms
// Automatically" runs again with "Leave any existing assignments". Before
// the room screen runs again, the draws of its flights have kept every
// room, and every judge, to one debate a flight (triple flight: to three
// debates).
TEST_F(GeneratedRoundsTest, JudgesPlacedAgainAfterTheRoomsKeepEveryRoomOneDebateAFlight) {
  for (char system : {'0', '1', '2'})
    for (bool triple : {false, true})
      for (int debates : {10, 17, 25, 40})
        for (std::uint32_t seed : {1u, 2u, 3u}) {
          if (triple && system != '0') continue;
          const Shape s{system, true, triple, seed == 3u ? 2 : 1, 1, debates};
          generate(s, seed);
          placeRounds(s);
          // Round 2 again, from no judges, with judges for about half the
          // debates there: the others come late.
          for (int team = 1; team <= t.MaxTeam; ++team)
            for (int slot = 1; slot <= kMaxSlot; ++slot) t.BallotJudge(team, kRound, slot) = 0;
          std::vector<int> late;
          for (int j = 1; j <= t.MaxJudge; ++j)
            if (t.PrelimAvailability(j, kRound) == 1) late.push_back(j);
          std::shuffle(late.begin(), late.end(), gen);
          late.erase(late.begin(), late.begin() + std::min<std::ptrdiff_t>(debates * s.panel / (triple ? 6 : 4) + 1,
                                                                           static_cast<std::ptrdiff_t>(late.size())));
          for (int j : late) t.PrelimAvailability(j, kRound) = 0;
          place(s, 1, kRound);
          t.CurrentDivision = 1;
          t.CurrentRound = kRound;
          // Every debate a room: the bracket-order rule gives one to a debate
          // without a judge in every system.
          const bool bracket = system == '2' || seed % 2 == 0;
          placement::RunRoomAssignment(
              t, bracket ? placement::RoomRule::BracketOrder : placement::RoomRule::MinimizeMoves, true, 0);
          PlacementRules before = rules(s, 0);
          auto problems = CheckPlacedRound(t, before);
          ASSERT_TRUE(problems.empty()) << ShapeText(s, seed) << " after the rooms" << PlacementProblemText(problems);
          for (int j : late) t.PrelimAvailability(j, kRound) = 1;
          place(s, 1, kRound);
          problems = CheckPlacedRound(t, rules(s, 0));
          EXPECT_TRUE(problems.empty()) << ShapeText(s, seed) << " placed again" << PlacementProblemText(problems);
        }
}

// The display's swap optimiser after each system on mutual-preference
// divisions: every exchange keeps flights, strikes, schools and geography.
TEST_F(GeneratedRoundsTest, TheOptimiserAfterEverySystemHoldsTheInvariants) {
  for (char system : {'0', '1', '2'})
    for (int panel : {1, 2, 3})
      for (bool flighted : {false, true})
        for (std::uint32_t seed : {4u, 5u}) {
          const Shape s{system, flighted, false, panel, 1, 60};
          generate(s, seed);
          placeRounds(s);
          t.TournLines[15] = "2222";  // the optimiser lives on the mutual-preference display
          displays::PrepareDisplayRound(t, 1, kRound);
          displays::OptimizeAndSave(t, 1, kRound, false);
          PlacementRules after = rules(s, 0);
          after.heardBefore = PlacementRules::Heard::SlotOne;  // the optimiser looks at slot 1 of other rounds
          const auto problems = CheckPlacedRound(t, after);
          EXPECT_TRUE(problems.empty()) << ShapeText(s, seed) << PlacementProblemText(problems);
        }
}

// Two divisions, placed by the automatic judge screen or by the display's
// cascade: placing one leaves the other as it was in memory and on disk; the
// optimiser run from each division keeps every debate it touches within its
// own division's eligibility and geography.
TEST_F(GeneratedRoundsTest, TwoDivisionsWithTheOptimiser) {
  for (bool cascade : {false, true})
    for (bool flighted : {false, true})
      for (int panel : {1, 2})
        for (std::uint32_t seed : {6u, 7u, 8u}) {
          const Shape s{'2', flighted, false, panel, 2, 60};
          if (cascade && (panel != 1 || seed == 8u)) continue;  // the cascade fills slot 1
          generate(s, seed);
          for (int d = 1; d <= 2; ++d) pairDivision(d, kRound, s.debates);
          auto placeDivision = [&](int d) {
            if (cascade) {
              displays::PrepareDisplayRound(t, d, kRound);
              displays::PlaceJudgesCascade(t, d, kRound, false);
            } else {
              place(s, d, kRound);
              placement::SaveDivisionRound(t, d);
            }
          };
          placeDivision(2);
          const DivisionSnapshot second = SnapshotDivision(t, 2);
          placeDivision(1);
          auto problems = CompareSnapshot(t, second);
          EXPECT_TRUE(problems.empty()) << ShapeText(s, seed) << PlacementProblemText(problems);
          problems = CheckPlacedRound(t, rules(s, 0));
          EXPECT_TRUE(problems.empty()) << ShapeText(s, seed) << (cascade ? " cascade" : "")
                                        << PlacementProblemText(problems);
          for (int d = 1; d <= 2; ++d) {
            displays::PrepareDisplayRound(t, d, kRound);
            displays::OptimizeAndSave(t, d, kRound, false);
            PlacementRules after = rules(s, 0);
            after.heardBefore = PlacementRules::Heard::SlotOne;
            problems = CheckPlacedRound(t, after);
            EXPECT_TRUE(problems.empty()) << ShapeText(s, seed) << (cascade ? " cascade" : "")
                                          << " after the optimiser of division " << d << PlacementProblemText(problems);
          }
        }
}

}  // namespace
}  // namespace kalv::test
