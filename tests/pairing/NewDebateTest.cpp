// A debate that a pairing writes begins alike for both of its teams, by every
// route that pairs a whole round: whatever either team kept of the round from
// an earlier debate (a room, a flight, judges, a bye, a result), the two hold
// the same room, flight and judges, and neither holds a result. A route that
// leaves the existing schedule leaves out a team whose debate of the round
// took place against a contestant withdrawn since: its result stands.

#include "../scheduling/SchedulingFixture.h"
#include "PlacementInvariants.h"
#include "pairing/ApdaPairing.h"
#include "pairing/CommitPairList.h"
#include "pairing/Conflicts.h"
#include "pairing/PowerMatch.h"
#include "pairing/PresetPairing.h"
#include "pairing/RatingCells.h"
#include "pairing/SmallDivisions.h"
#include "pairing/UilPresets.h"
#include "standings/Standings.h"

namespace kalv::test {
namespace {

constexpr int kTeams = 8;
constexpr int kKept = 8;  // the team whose debate of round 1 took place against a number entered again

struct NewDebates : SchedulingFixture {
  ScriptedDialogs answers;  // every question answered Yes, every message let through

  // Teams 1-8 of their own schools, two to a region, rated 1 and 2 in turn.
  // In rounds 1-7 each team keeps a room, a flight, two judges and a bye of
  // its own from debates whose other team is gone; the kept team debated
  // round 1 and holds its decision and points.
  void start(char format, const std::string& plan) {
    setFormat(format);
    setPlan(1, plan);
    for (int n = 1; n <= kTeams; ++n) {
      addSchool(400 + n, 1 + (n - 1) / 2);
      addTeam(n, 400 + n, 1, 1 + n % 2);
      for (int r = 1; r <= 7; ++r) {
        t.DebateRoom(n, r) = static_cast<Int>(n);
        t.DebateFlight(n, r) = static_cast<Int>(1 + n % 2);
        t.BallotJudge(n, r, 1) = static_cast<Int>(n);
        t.BallotJudge(n, r, 2) = static_cast<Int>(10 + n);
        t.RoundOutcome(n, r) = r == 1 ? 0 : 1;
      }
    }
    t.DebateSide(kKept, 1) = 1;
    t.BallotDecision(kKept, 1, 1) = 1;
    t.Speaker1Points(kKept, 1, 1) = t.Speaker2Points(kKept, 1, 1) = 28;
    t.SelectedIndex = 0;  // "Leave any existing schedule"
    storeAll();
    answers.messages.clear();
    answers.yesNo.assign(4, true);
  }
};

TEST_F(NewDebates, EveryRouteBeginsADebateAlikeForBothTeams) {
  struct Route {
    const char* name;
    char format;
    const char* plan;
    bool keepsSchedule;  // the route leaves the existing schedule of the round
    std::function<void(NewDebates&)> run;
  };
  const std::vector<Route> routes = {
      {"a power-matched round's commit", '1', "LLLLLLL", false,
       [](NewDebates& f) {
         f.t.PairList.fill(0);
         for (int k = 1; k <= kTeams / 2; ++k) {
           f.t.PairList(k, 0) = static_cast<Int>(2 * k - 1);
           f.t.PairList(k, 1) = static_cast<Int>(2 * k);
         }
         CommitPairList(f.t, 1);
       }},
      {"the power-matched round", '1', "LLLLLLL", true,
       [](NewDebates& f) {
         f.t.ThroughRound = 1;
         ComputeStandings(f.t);
         PowerMatchRound(f.t, f.answers, SchoolBlockRule{});
       }},
      {"the APDA power-matched round", 'A', "LLLLLLL", true, [](NewDebates& f) { ApdaHighLowRound(f.t, false); }},
      {"the APDA preset round", 'A', "PLLLLLL", true,
       [](NewDebates& f) { PairApdaPresets(f.t, f.answers, 1, 1, false); }},
      {"the preset round", '1', "PPPPPPP", true,
       [](NewDebates& f) { PairPresetRound(f.t, f.answers, PresetOptionsFor('1', 1, false)); }},
      {"the four-person preset round", '8', "PPPPPPP", true,
       [](NewDebates& f) {
         for (int n = 2; n <= kTeams; n += 2) f.t.FourPersonLock[n] = 2;  // locked on the negative
         PairPresetRound(f.t, f.answers, PresetOptionsFor('8', 1, false));
       }},
      {"the NCFCA preset round", 'H', "PPPPPPP", true,
       [](NewDebates& f) { PairPresetRound(f.t, f.answers, NcfcaPresetOptions(1)); }},
      {"the power-separation preset round", '1', "PPPPPPP", true,
       [](NewDebates& f) {
         for (int n = 1; n <= kTeams; ++n) f.t.TeamRating[n] = n % 2 ? 1 : 4;  // the top quarter meets the bottom
         PairPresetRound(f.t, f.answers, PresetOptionsFor('1', 1, true));
       }},
      {"the quad round robin", 'U', "PPPPPPP", false,
       [](NewDebates& f) {
         for (int n = 1; n <= kTeams; ++n) f.t.TeamRating[n] = n < kTeams ? 1 : 2;
         ScheduleQuadRoundRobin(f.t, f.answers, 1);
       }},
      {"the small-division template", '1', "PPPPPPP", false,
       [](NewDebates& f) { ScheduleSmallDivision(f.t, f.answers, 1); }},
      {"the six-team schedule", '1', "PPPPPPP", false,
       [](NewDebates& f) { ScheduleSixTeamDivision(f.t, f.answers, 1); }},
      {"the rating cells", '1', "PP", false,
       [](NewDebates& f) {
         for (int n = 1; n <= kTeams; ++n) f.t.TeamRating[n] = static_cast<Int>(n);
         AssignTeamsToCells(f.t);
         SaveCellTeams(f.t, 1);  // as the cells screen's Accept stores them
       }},
      {"the UIL presets", '1', "PPPPPPP", false,
       [](NewDebates& f) {
         UilDraw draw;
         RunUilSchedule(f.t, draw, 1);
       }},
  };
  for (const Route& route : routes) {
    SetUp();
    start(route.format, route.plan);
    const auto before = std::make_unique<Tournament>(t);
    route.run(*this);
    auto problems = CheckEveryDebateAlike(t);
    for (std::string& p : CheckEveryResultAlike(t)) problems.push_back(std::move(p));
    for (int r = 1; r <= kMaxRound; ++r)
      for (std::string& p : CheckNewDebatesBeginClean(*before, t, r)) problems.push_back(std::move(p));
    EXPECT_TRUE(problems.empty()) << route.name << PlacementProblemText(problems);
    int debates = 0;
    for (int n = 1; n <= kTeams; ++n) debates += t.DebateSide(n, 1) == 1 && t.Opponent(n, 1) != 0;
    EXPECT_GT(debates, 0) << route.name << " paired nothing in round 1";
    if (route.keepsSchedule) {
      EXPECT_EQ(t.Opponent(kKept, 1), 0) << route.name;
      EXPECT_EQ(t.BallotDecision(kKept, 1, 1), 1) << route.name;
      EXPECT_EQ(t.Speaker1Points(kKept, 1, 1), 28.0f) << route.name;
    }
    // A team the route paired holds no result of an earlier debate.
    for (int n = 1; n <= kTeams; ++n)
      if (t.Opponent(n, 1) != 0)
        EXPECT_FALSE(RoundHoldsResult(t, n, 1)) << route.name << ": team " << n << " holds a result";
    EXPECT_TRUE(allStored()) << route.name;
  }
}

}  // namespace
}  // namespace kalv::test
