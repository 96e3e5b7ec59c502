// A debate that a pairing writes begins alike for both of its teams, by every
// route that pairs a whole round: whatever either team kept of the round from
// an earlier debate (a room, a flight, judges, a bye, a result), the two hold
// the same room, flight and judges, and neither holds a result. A route that
// leaves the existing schedule leaves out a team whose debate of the round
// took place against a contestant withdrawn since: its result stands.

#include "../scheduling/SchedulingFixture.h"
#include "ContestantEntry.h"
#include "PlacementInvariants.h"
#include "ballots/PanelBallot.h"
#include "data/DebatesHeld.h"
#include "entry/JudgeCard.h"
#include "pairing/ManualLists.h"
#include "pairing/OnScreenBoard.h"
#include "placement/RoundCheck.h"
#include "pairing/ApdaPairing.h"
#include "pairing/ApdaScheduler.h"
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
  ScriptedDialogs answers;               // every question answered Yes, every message let through
  std::vector<std::string> presetLines;  // the pairs the APDA preset round listed

  // The round 1 debate of `winner` and `loser` decided, with points.
  void decide(int winner, int loser) {
    t.BallotDecision(winner, 1, 1) = 1;
    t.BallotDecision(loser, 1, 1) = 2;
    t.Speaker1Points(winner, 1, 1) = t.Speaker2Points(winner, 1, 1) = 28;
    t.Speaker1Points(loser, 1, 1) = t.Speaker2Points(loser, 1, 1) = 27;
  }

  // Teams 1-8 of their own schools, two to a region, rated 1 and 2 in turn.
  // In rounds 1-7 each team keeps a room, a flight, two judges and a bye of
  // its own from debates whose other team is gone, and in round 1 a side;
  // the kept team debated round 1 and holds its decision and points.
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
      t.DebateSide(n, 1) = static_cast<Int>(1 + n % 2);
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

struct Route {
  const char* name;
  char format;
  const char* plan;
  bool keepsSchedule;  // the route leaves the existing schedule of the round
  std::function<void(NewDebates&)> run;
};

// Every route that pairs a whole round of division 1, each on the format and
// round plan it runs under (the fixture's teams, MaxTeam the highest).
std::vector<Route> Routes() {
  return {
      {"a power-matched round's commit", '1', "LLLLLLL", false,
       [](NewDebates& f) {
         f.t.PairList.fill(0);
         for (int k = 1; k <= f.t.MaxTeam / 2; ++k) {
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
      {"the APDA power-matched round", 'A', "LLLLLLL", true,
       [](NewDebates& f) { ProceedApdaRound(f.t, f.answers, false); }},
      {"the APDA preset round", 'A', "PLLLLLL", true,
       [](NewDebates& f) { f.presetLines = PairApdaPresets(f.t, f.answers, 1, 1, false).lines; }},
      {"the preset round", '1', "PPPPPPP", true,
       [](NewDebates& f) { PairPresetRound(f.t, f.answers, PresetOptionsFor('1', 1, false)); }},
      {"the four-person preset round", '8', "PPPPPPP", true,
       [](NewDebates& f) {
         for (int n = 2; n <= f.t.MaxTeam; n += 2) f.t.FourPersonLock[n] = 2;  // locked on the negative
         PairPresetRound(f.t, f.answers, PresetOptionsFor('8', 1, false));
       }},
      {"the NCFCA preset round", 'H', "PPPPPPP", true,
       [](NewDebates& f) { PairPresetRound(f.t, f.answers, NcfcaPresetOptions(1)); }},
      {"the power-separation preset round", '1', "PPPPPPP", true,
       [](NewDebates& f) {
         for (int n = 1; n <= f.t.MaxTeam; ++n) f.t.TeamRating[n] = n % 2 ? 1 : 4;  // the top quarter meets the bottom
         PairPresetRound(f.t, f.answers, PresetOptionsFor('1', 1, true));
       }},
      {"the quad round robin", 'U', "PPPPPPP", false,
       [](NewDebates& f) {
         for (int n = 1; n <= f.t.MaxTeam; ++n) f.t.TeamRating[n] = n < f.t.MaxTeam ? 1 : 2;
         ScheduleQuadRoundRobin(f.t, f.answers, 1);
       }},
      {"the small-division template", '1', "PPPPPPP", false,
       [](NewDebates& f) { ScheduleSmallDivision(f.t, f.answers, 1); }},
      {"the six-team schedule", '1', "PPPPPPP", false,
       [](NewDebates& f) { ScheduleSixTeamDivision(f.t, f.answers, 1); }},
      {"the rating cells", '1', "PP", false,
       [](NewDebates& f) {
         for (int n = 1; n <= f.t.MaxTeam; ++n) f.t.TeamRating[n] = static_cast<Int>(n);
         AssignTeamsToCells(f.t);
         SaveCellTeams(f.t, 1);  // as the cells screen's Accept stores them
       }},
      {"the UIL presets", '1', "PPPPPPP", false,
       [](NewDebates& f) {
         UilDraw draw;
         RunUilSchedule(f.t, draw, 1);
       }},
  };
}

TEST_F(NewDebates, EveryRouteBeginsADebateAlikeForBothTeams) {
  for (const Route& route : Routes()) {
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
    // A team the route paired holds no result of an earlier debate; one it
    // gave the bye holds nothing of one (no side, room, flight or judge), and
    // its bye is none of a debate that took place.
    for (int n = 1; n <= kTeams; ++n) {
      if (t.Opponent(n, 1) != 0)
        EXPECT_FALSE(DebateEntered(t, 1, n)) << route.name << ": team " << n << " holds a result";
      if (t.Opponent(n, 1) != 0 || t.RoundOutcome(n, 1) != 1 || n == kKept) continue;
      const std::string bye = std::string(route.name) + ": the bye of team " + std::to_string(n);
      EXPECT_EQ(t.DebateSide(n, 1), 0) << bye;
      EXPECT_EQ(t.DebateRoom(n, 1), 0) << bye;
      EXPECT_EQ(t.DebateFlight(n, 1), 0) << bye;
      for (int s = 1; s <= kMaxSlot; ++s) EXPECT_EQ(t.BallotJudge(n, 1, s), 0) << bye << ", slot " << s;
      EXPECT_FALSE(DebateEntered(t, 1, n)) << bye;
    }
    EXPECT_TRUE(allStored()) << route.name;
  }
}

// Four teams of their own schools; round 1 held, Team 1 v Team 2 (Team 1 on
// the first side) and Team 3 v Team 4, whose ballot is decided, and the
// debate of 1 v 2 given a result on the ballot screen (or none). Team 1
// withdraws: deleted on the contestant screen, and a late entry saved under
// number 1, which ends Team 2's naming of it. Round 1 scheduled again by
// every route that leaves the existing schedule: a debate that took place
// stands, Team 2 keeping its result (a forfeit counts as its loss) and
// taking no part; a debate that did not (no result) leaves Team 2 free, and
// the route pairs it again. The decided ballot of 3 v 4 stands throughout.
struct ResultKind {
  const char* name;
  std::optional<ByeOption> option;  // chosen on the ballot screen for 1 v 2
  bool decided;                     // the ballot of 1 v 2 decided, Team 1 winning
};

TEST_F(NewDebates, ADebateThatTookPlaceAgainstAWithdrawnContestantStandsOnEveryRoute) {
  const std::vector<ResultKind> kinds = {
      {"Aff Bye Neg Fft", ByeOption::AffByeNegForfeit, false},
      {"Neg Bye Aff Fft", ByeOption::AffForfeitNegBye, false},
      {"Double FFT", ByeOption::DoubleForfeit, false},
      {"Double BYE", ByeOption::DoubleBye, false},
      {"a decided ballot", std::nullopt, true},
      {"nothing", std::nullopt, false},
  };
  for (const Route& route : Routes()) {
    if (!route.keepsSchedule) continue;
    for (const ResultKind& kind : kinds) {
      const std::string what = std::string(route.name) + ", " + kind.name;
      SetUp();
      setFormat(route.format);
      setPlan(1, route.plan);
      for (int n = 1; n <= 4; ++n) {
        addSchool(400 + n);
        addTeam(n, 400 + n, 1, 1 + n % 2);
      }
      pair(1, 1, 2);
      pair(1, 3, 4);
      decide(3, 4);
      if (kind.decided) decide(1, 2);
      t.SelectedIndex = 0;  // "Leave any existing schedule"
      storeAll();
      if (kind.option) ApplyPanelByeOption(t, 1, 2, 1, *kind.option);
      answers.yesNo.assign(8, true);
      DeleteContestant(t, answers, 1);
      EnterContestant(t, answers, 1, "Late Entry", "1", "401");
      ASSERT_EQ(Trim(t.TeamName[1]), "Late Entry") << what;
      ASSERT_EQ(t.Opponent(2, 1), 0) << what;
      const bool tookPlace = kind.option || kind.decided;
      const auto before = std::make_unique<Tournament>(t);

      answers.yesNo.assign(8, true);
      route.run(*this);
      if (tookPlace) {
        EXPECT_EQ(t.Opponent(2, 1), 0) << what << ": Team 2 was paired again";
        EXPECT_EQ(t.DebateSide(2, 1), before->DebateSide(2, 1)) << what;
        EXPECT_EQ(t.RoundOutcome(2, 1), before->RoundOutcome(2, 1)) << what << ": Team 2 lost its result";
        EXPECT_EQ(t.BallotDecision(2, 1, 1), before->BallotDecision(2, 1, 1)) << what;
        EXPECT_EQ(t.Speaker1Points(2, 1, 1), before->Speaker1Points(2, 1, 1)) << what;
      } else {
        EXPECT_EQ(t.Opponent(2, 1), 1) << what << ": Team 2 was not paired again";
        EXPECT_EQ(t.Opponent(1, 1), 2) << what;
      }
      for (int n : {1, 2})
        if (t.Opponent(n, 1) != 0) EXPECT_FALSE(DebateEntered(t, 1, n)) << what << ": team " << n << " holds a result";
      EXPECT_EQ(t.Opponent(3, 1), 4) << what;
      EXPECT_EQ(t.BallotDecision(3, 1, 1), 1) << what;
      EXPECT_EQ(t.BallotDecision(4, 1, 1), 2) << what;
      EXPECT_TRUE(allStored()) << what;
    }
  }
}

// Seven teams of their own schools; round 1 holds Team 1 v Team 2 (Team 1
// on the first side) and Team 3 v Team 4, whose ballot is decided. Team 1
// is deleted on the contestant screen, and no one is entered under its
// number: Team 2 still names it. Round 1 scheduled again by every route
// that leaves the existing schedule: a debate of 1 v 2 that did not take
// place (no result) is none, and the route pairs Team 2 again with a team
// of the division, never with the deleted number; one that took place
// stands, as it is.
TEST_F(NewDebates, ADebateAgainstADeletedContestantIsKeptOnlyWhenItTookPlace) {
  for (const Route& route : Routes()) {
    if (!route.keepsSchedule) continue;
    for (const bool decided : {false, true}) {
      const std::string what = std::string(route.name) + (decided ? ", decided" : ", not held");
      SetUp();
      setFormat(route.format);
      setPlan(1, route.plan);
      for (int n = 1; n <= 7; ++n) {
        addSchool(400 + n);
        addTeam(n, 400 + n, 1, 1 + n % 2);
      }
      pair(1, 1, 2);
      pair(1, 3, 4);
      decide(3, 4);
      if (decided) decide(2, 1);
      t.SelectedIndex = 0;  // "Leave any existing schedule"
      storeAll();
      answers.yesNo.assign(8, true);
      DeleteContestant(t, answers, 1);
      ASSERT_TRUE(Trim(t.TeamName[1]).empty()) << what;
      ASSERT_EQ(t.Opponent(2, 1), 1) << what;
      const auto before = std::make_unique<Tournament>(t);

      answers.yesNo.assign(8, true);
      route.run(*this);
      if (decided) {
        EXPECT_EQ(t.Opponent(2, 1), 1) << what << ": Team 2's debate that took place was paired over";
        EXPECT_EQ(t.BallotDecision(2, 1, 1), 1) << what;
      } else {
        const int o = t.Opponent(2, 1);
        EXPECT_TRUE(o >= 5 && o <= 7) << what << ": Team 2 meets " << o;
        if (o >= 5 && o <= 7) EXPECT_EQ(t.Opponent(o, 1), 2) << what;
      }
      EXPECT_EQ(t.Opponent(1, 1), 0) << what << ": the deleted number was paired";
      EXPECT_TRUE(Trim(openData(t, kPResultFile).read(1)).empty())
          << what << ": the deleted number's record was written";
      EXPECT_EQ(t.Opponent(3, 1), 4) << what;
      EXPECT_EQ(t.BallotDecision(3, 1, 1), 1) << what;
      EXPECT_TRUE(allStored(2)) << what;
    }
  }
}

// A preset round that leaves a team unscheduled counts it among the teams
// left unscheduled also when the team still names a contestant deleted
// since (its debate not held): Teams 2 and 5 are blocked against each
// other, the only two teams to schedule.
TEST_F(NewDebates, APresetCountsATeamNamingADeletedContestantAsLeftUnscheduled) {
  setFormat('1');
  setPlan(1, "PPPPPPP");
  for (int n = 1; n <= 5; ++n) {
    addSchool(400 + n);
    addTeam(n, 400 + n, 1, 1 + n % 2);
  }
  pair(1, 1, 2);
  pair(1, 3, 4);
  t.BallotDecision(3, 1, 1) = 1;
  t.BallotDecision(4, 1, 1) = 2;
  t.TeamTeamBlock(2, 5) = t.TeamTeamBlock(5, 2) = 1;
  t.SelectedIndex = 0;  // "Leave any existing schedule"
  storeAll();
  answers.yesNo.assign(8, true);
  DeleteContestant(t, answers, 1);
  ASSERT_EQ(t.Opponent(2, 1), 1);
  answers.yesNo.assign(8, true);
  PairPresetRound(t, answers, PresetOptionsFor('1', 1, false));
  EXPECT_EQ(t.ToSchedule[2], 1);
  EXPECT_EQ(t.ToSchedule[5], 1);
  EXPECT_NE(t.Opponent(2, 1), 5);
  EXPECT_EQ(t.PresetProblems[1], 2) << "Teams 2 and 5 left unscheduled";
}

// Every route that leaves the existing schedule of round 1, the board's
// "Auto Pair" among them, with Team 2's debate against Team 1 not held
// (judge 9 seated, a room and a flight) and Team 1 deleted since; 3 v 4 held
// and kept. The free teams: Team 2 and Team 5 (a partner found), Team 2
// alone (a bye, where the route gives one), Team 2 and Team 5 blocked
// against each other (none). Team 2 holds the new debate, the bye or nothing
// at all of the round: never the deleted number, its side, room, judge or
// flight; memory is what the next start loads; judge 9's card counts no
// round; the manual schedule, the round check and the route's own report
// name Team 2 unscheduled exactly when it has neither debate nor bye. With
// Team 1 not deleted, its debate with Team 2 stays as it was.
TEST_F(NewDebates, ATeamOfADebateNotHeldAgainstADeletedContestantHoldsTheRoundThePairingGivesIt) {
  enum class Free { Partner, Bye, None };
  struct Keeping {
    std::string name;
    char format;
    std::string plan;
    std::function<void(NewDebates&)> run;
    bool givesByes;
    // Whether the route's own report names the team as left without a debate.
    std::function<bool(NewDebates&, int)> reports;
  };
  auto named = [](NewDebates& f, int team) {
    const std::string who = "Team " + std::to_string(team) + " (" + std::to_string(team) + ")";
    for (const auto& m : f.answers.messages)
      if (m.text.rfind("No opponent could be found", 0) == 0 && m.text.find(who) != std::string::npos) return true;
    return false;
  };
  auto counted = [](NewDebates& f, int) { return f.t.PresetProblems[1] > 0; };
  std::vector<Keeping> routes;
  for (const Route& r : Routes()) {
    if (!r.keepsSchedule) continue;
    const std::string name = r.name;
    const bool apdaPresets = name == "the APDA preset round", preset = name.find("preset") != std::string::npos;
    std::function<bool(NewDebates&, int)> reports = named;
    if (apdaPresets)
      reports = [](NewDebates& f, int team) {
        // Listed without a partner, or every attempt failed: nothing scheduled.
        for (const std::string& l : f.presetLines)
          if (l.rfind("T" + std::to_string(team) + " (", 0) == 0 && l.ends_with("vs.  (None)")) return true;
        for (const auto& m : f.answers.messages)
          if (m.text == ApdaPresetFailureMessage(1)) return true;
        return false;
      };
    else if (preset) reports = counted;
    routes.push_back({name, r.format, r.plan, r.run, !apdaPresets, reports});
  }
  std::string boardStatus;
  routes.push_back({"the board's Auto Pair", '1', "LLLLLLL",
                    [&boardStatus](NewDebates& f) {
                      OnScreenBoard board(f.t);
                      f.t.CurrentRound = 1;
                      board.LoadBoard();
                      board.selectBracket(0);
                      board.AutoPairBracket();
                      boardStatus = board.status()[0].paired;
                      board.CommitBoard();
                    },
                    true, [&boardStatus](NewDebates&, int) { return boardStatus == "Unpaired"; }});

  for (const Keeping& route : routes)
    for (const Free free : {Free::Partner, Free::Bye, Free::None})
      for (const bool deleted : {true, false}) {
        const std::string what = route.name +
                                 (free == Free::Partner ? ", a partner"
                                  : free == Free::Bye   ? ", a bye"
                                                        : ", none") +
                                 (deleted ? "" : ", Team 1 not deleted");
        SetUp();
        setFormat(route.format);
        setPlan(1, route.plan);
        const int teams = free == Free::Bye ? 4 : 5;
        for (int n = 1; n <= teams; ++n) {
          addSchool(400 + n);
          addTeam(n, 400 + n, 1, 1 + n % 2);
          t.JudgeName[n + 5] = "Judge " + std::to_string(n + 5);
        }
        t.JudgeName[9] = "Judge 9";
        t.MaxJudge = 9;
        pair(1, 2, 1);
        pair(1, 3, 4);
        decide(3, 4);
        for (int n : {1, 2}) {
          t.BallotJudge(n, 1, 1) = 9;
          t.DebateRoom(n, 1) = 3;
          t.DebateFlight(n, 1) = 2;
        }
        t.BallotJudge(3, 1, 1) = t.BallotJudge(4, 1, 1) = 8;
        if (free == Free::None) t.TeamTeamBlock(2, 5) = t.TeamTeamBlock(5, 2) = 1;
        t.SelectedIndex = 0;  // "Leave any existing schedule"
        storeContestants();
        storeAll();
        answers.yesNo.assign(8, true);
        if (deleted) DeleteContestant(t, answers, 1);
        const auto before = std::make_unique<Tournament>(t);
        answers.messages.clear();
        presetLines.clear();
        boardStatus.clear();

        answers.yesNo.assign(8, true);
        route.run(*this);
        if (!deleted) {
          for (int n : {1, 2}) {
            EXPECT_EQ(t.Opponent(n, 1), before->Opponent(n, 1)) << what;
            EXPECT_EQ(t.DebateSide(n, 1), before->DebateSide(n, 1)) << what;
            EXPECT_EQ(t.DebateRoom(n, 1), 3) << what;
            EXPECT_EQ(t.DebateFlight(n, 1), 2) << what;
            EXPECT_EQ(t.BallotJudge(n, 1, 1), 9) << what;
          }
          EXPECT_TRUE(allStored()) << what;
          continue;
        }
        const Free got = free == Free::Bye && !route.givesByes ? Free::None : free;
        switch (got) {
          case Free::Partner:
            EXPECT_EQ(t.Opponent(2, 1), 5) << what;
            EXPECT_EQ(t.Opponent(5, 1), 2) << what;
            break;
          case Free::Bye:
            EXPECT_EQ(t.Opponent(2, 1), 0) << what;
            EXPECT_EQ(t.RoundOutcome(2, 1), 1) << what << ": Team 2 has no bye";
            break;
          case Free::None:
            for (int n : free == Free::None ? std::vector<int>{2, 5} : std::vector<int>{2}) {
              EXPECT_EQ(t.Opponent(n, 1), 0) << what << ": team " << n;
              EXPECT_EQ(t.RoundOutcome(n, 1), 0) << what << ": team " << n;
            }
            break;
        }
        // Nothing of the debate not held stays with Team 2.
        if (got != Free::Partner) EXPECT_EQ(t.DebateSide(2, 1), 0) << what;
        EXPECT_EQ(t.DebateRoom(2, 1), 0) << what;
        EXPECT_EQ(t.DebateFlight(2, 1), 0) << what;
        for (int slot = 1; slot <= kMaxSlot; ++slot) EXPECT_EQ(t.BallotJudge(2, 1, slot), 0) << what;
        EXPECT_EQ(t.Opponent(1, 1), 0) << what;
        EXPECT_TRUE(Trim(openData(t, kPResultFile).read(1)).empty()) << what << ": the deleted number was written";
        EXPECT_EQ(t.Opponent(3, 1), 4) << what;
        EXPECT_EQ(t.BallotDecision(3, 1, 1), 1) << what;
        EXPECT_EQ(t.BallotJudge(3, 1, 1), 8) << what;
        // Memory is what the next start loads.
        EXPECT_EQ(roundsNotAsLoaded(), "") << what;
        // The judge cards: judge 9 heard nothing, judge 8 one round.
        for (const auto& [judge, rounds] : {std::pair{9, "0"}, std::pair{8, "1"}}) {
          t.CurrentJudge = static_cast<Int>(judge);
          EXPECT_EQ(cards::BuildJudgeCard(t).count, rounds) << what << ": judge " << judge;
        }
        // The reports of teams left unscheduled.
        const bool unscheduled = got == Free::None;
        t.CurrentRound = 1;
        t.CurrentDivision = 1;
        ManualList list;
        ListUnscheduledTeams(t, list);
        bool listed = false;
        for (int i = 1; i <= t.SortList5.count; ++i) listed = listed || t.SortList5.itemNumber(i) == 2;
        EXPECT_EQ(listed, unscheduled) << what << ": the manual schedule's unscheduled teams";
        const displays::RoundCheckResult check = displays::CheckRound(t, 1, 1);
        const std::vector<int>& marked = check.frames[displays::kUnscheduledTeams].marked;
        EXPECT_EQ(std::find(marked.begin(), marked.end(), 2) != marked.end(), unscheduled)
            << what << ": the round check's unscheduled teams";
        EXPECT_EQ(route.reports(*this, 2), unscheduled) << what << ": the route's own report";
      }
}

}  // namespace
}  // namespace kalv::test
