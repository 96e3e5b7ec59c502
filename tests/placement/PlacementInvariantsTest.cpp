// The invariant routine of placed rounds finds each fault built into a small
// round, and nothing in a sound one.

#include <functional>

#include "PlacementInvariants.h"
#include "PlacementScreenFixture.h"
#include "placement/JudgeRound.h"

namespace kalv::test {
namespace {

struct PlacementInvariantsTest;

// A change made to the sound round, and the words the check finds in it.
struct InvariantCase {
  const char* what;
  std::function<void(PlacementInvariantsTest&)> change;
  const char* found;  // nullptr: nothing is found
};

struct PlacementInvariantsTest : PlacementScreenFixture {
  // Each case on the sound round: the check finds its words, or nothing.
  void expectFound(const std::vector<InvariantCase>& cases, std::vector<std::string> (*check)(const Tournament&)) {
    for (const InvariantCase& c : cases) {
      sound();
      c.change(*this);
      const std::string all = PlacementProblemText(check(t));
      if (c.found) EXPECT_NE(all.find(c.found), std::string::npos) << c.what << all;
      else EXPECT_TRUE(all.empty()) << c.what << all;
    }
  }
  // Round 2 of two divisions: debates 1-2 and 3-4 of division 1, 5-6 of
  // division 2, judges 1-3 in slot 1, rooms 1-3; schools 401-406, regions 1-2.
  void sound() {
    SetUp();
    t.TournLines[8] = " 12" + std::string(1, '1');
    t.DivisionCount = 2;
    t.PrelimJudges = 1;
    for (int n = 1; n <= 6; ++n) team(n, 400 + n, n <= 4 ? 1 : 2);
    for (int k = 1; k <= 6; ++k) region(400 + k, k <= 3 ? 1 : 2);
    debate(2, 1, 2);
    debate(2, 3, 4);
    debate(2, 5, 6);
    for (int j = 1; j <= 4; ++j) judge(j, 0, 6, 3);
    for (int k = 1; k <= 3; ++k) {
      room(k, "R" + std::to_string(k));
      judgeDebate(2, 2 * k - 1, k);
      t.DebateRoom(2 * k - 1, 2) = t.DebateRoom(2 * k, 2) = static_cast<Int>(k);
    }
  }
  std::vector<std::string> check(PlacementRules rules = {}) {
    rules.round = 2;
    return CheckPlacedRound(t, rules);
  }
};

TEST_F(PlacementInvariantsTest, FindsEachFault) {
  sound();
  EXPECT_TRUE(check().empty()) << PlacementProblemText(check());
  struct Case {
    const char* what;
    std::function<void(PlacementInvariantsTest&)> fault;
    const char* found;
  } cases[] = {
      {"a judge on two debates unflighted", [](auto& f) { f.judgeDebate(2, 3, 1); }, "hears debates of an unflighted"},
      {"a slot-2 judge twice in one flight",
       [](auto& f) {
         f.setFormat('1', 2);
         f.t.TournLines[8][2] = '2';
         f.t.DivisionSettings(1, 6) = 1;
         f.t.DebateFlight(1, 2) = f.t.DebateFlight(3, 2) = 1;
         f.t.DebateRoom(3, 2) = f.t.DebateRoom(4, 2) = 3;
         f.judgeDebate(2, 1, 4, 2);
         f.judgeDebate(2, 3, 4, 2);
       },
       "flights A and A"},
      {"one judge on two slots of a debate",
       [](auto& f) {
         f.setFormat('1', 2);
         f.judgeDebate(2, 1, 1, 2);
       },
       "sits on two slots"},
      {"two teams with different judges", [](auto& f) { f.t.BallotJudge(2, 2, 1) = 4; }, "holds judge 1 for"},
      // A seat beyond the debates' number of judges (a panel of the board
      // while a screen works with one judge a debate) is a seat all the same.
      {"a judge of one slot in another debate's third slot", [](auto& f) { f.judgeDebate(2, 3, 1, 3); },
       "hears debates of an unflighted"},
      {"a judge beside himself beyond the number of judges", [](auto& f) { f.judgeDebate(2, 1, 1, 2); },
       "sits on two slots"},
      {"two teams with different judges beyond the number of judges", [](auto& f) { f.t.BallotJudge(2, 2, 3) = 4; },
       "slot 3 holds judge 0 for"},
      {"a room double-booked", [](auto& f) { f.t.DebateRoom(3, 2) = f.t.DebateRoom(4, 2) = 1; }, "room 1 (R1) holds"},
      {"a judge of another division only", [](auto& f) { f.t.DivisionEligibility(3, 2) = 0; },
       "may not judge division 2"},
      {"a struck judge", [](auto& f) { f.t.TeamJudgePref(2, 1) = 6; }, "is struck by team 2"},
      {"a blocked judge", [](auto& f) { f.t.TeamJudgeBlock(4, 2) = 1; }, "is blocked by team 4"},
      {"a judge of a team's school", [](auto& f) { f.t.JudgeSchool[1] = 401; }, "is of the school of team 1"},
      {"a judge who heard a team", [](auto& f) { f.t.BallotJudge(3, 1, 1) = 2; }, "heard team 3 (Team 3) in round 1"},
      {"a judge with the round off", [](auto& f) { f.t.PrelimAvailability(1, 2) = 0; }, "has the round off"},
      {"a judge of one of two regions",
       [](auto& f) {
         f.t.TeamSchool[4] = 404;  // region 2 against team 3's region 1
         f.t.JudgeRegion[2] = 2;
       },
       "of region 2 judges teams of regions 1 and 2"},
  };
  for (const Case& c : cases) {
    sound();
    c.fault(*this);
    const auto problems = check();
    std::string all = PlacementProblemText(problems);
    EXPECT_NE(all.find(c.found), std::string::npos) << c.what << all;
  }
  // The rules that switch a check off, or add one.
  sound();
  t.TeamSchool[4] = 404;
  t.JudgeRegion[2] = 2;
  t.PrelimJudges = 2;
  t.BallotJudge(3, 1, 2) = 2;  // heard team 3 from slot 2 of round 1
  PlacementRules lenient;
  lenient.ignoreGeography = true;
  lenient.heardBefore = PlacementRules::Heard::SlotOne;
  EXPECT_TRUE(check(lenient).empty()) << PlacementProblemText(check(lenient));
  sound();
  t.JudgeTeamFit(2, 4) = 0;
  t.JudgeTeamFit(1, 1) = t.JudgeTeamFit(1, 2) = t.JudgeTeamFit(2, 3) = t.JudgeTeamFit(3, 5) = t.JudgeTeamFit(3, 6) = 1;
  PlacementRules board;
  board.unfit = BoardUnfit;
  EXPECT_NE(PlacementProblemText(check(board)).find("unfit for team 4 (Team 4): JudgeTeamFit is 0"), std::string::npos);
  // Checking division 2 alone leaves division 1's faults out, but not a
  // judge of division 2 double-booked with division 1.
  sound();
  t.TeamJudgePref(2, 1) = 6;
  PlacementRules second;
  second.division = 2;
  EXPECT_TRUE(check(second).empty());
  judgeDebate(2, 5, 1);
  EXPECT_EQ(check(second).size(), 1u) << PlacementProblemText(check(second));
}

// Each debate is held to its own division's rules: a nine-point division
// strikes at 9 and has no geography rule, the others strike at 6 and keep it.
TEST_F(PlacementInvariantsTest, EachDebateKeepsItsOwnDivisionsRules) {
  struct Case {
    const char* what;
    char secondSystem;  // division 2's judge system
    std::function<void(PlacementInvariantsTest&)> fault;
    const char* found;  // nullptr: nothing is found
  } cases[] = {
      {"a 6 on the six-category scale", '2', [](auto& f) { f.t.TeamJudgePref(5, 3) = 6; }, "is struck by team 5"},
      {"a 6 on the nine-point scale", '3', [](auto& f) { f.t.TeamJudgePref(5, 3) = 6; }, nullptr},
      {"a 9 on the nine-point scale", '3', [](auto& f) { f.t.TeamJudgePref(5, 3) = 9; }, "is struck by team 5"},
      {"a judge of one of two regions, six-category", '2',
       [](auto& f) {
         f.t.TeamSchool[5] = 401;
         f.t.JudgeRegion[3] = 2;
       },
       "of region 2 judges teams of regions 1 and 2"},
      {"a judge of one of two regions, nine-point", '3',
       [](auto& f) {
         f.t.TeamSchool[5] = 401;
         f.t.JudgeRegion[3] = 2;
       },
       nullptr},
  };
  for (const Case& c : cases) {
    sound();
    t.TournLines[15] = std::string("2") + c.secondSystem + "00";
    c.fault(*this);
    const std::string all = PlacementProblemText(check());
    if (c.found) EXPECT_NE(all.find(c.found), std::string::npos) << c.what << all;
    else EXPECT_TRUE(all.empty()) << c.what << all;
  }
}

// The routes run in turn, every division checked after each: a fault is
// named with the route that left it, once; what a route does not keep is
// left out of the checks from then on.
TEST_F(PlacementInvariantsTest, EveryRouteIsCheckedInTurn) {
  sound();
  PlacementRules rules;
  rules.round = 2;
  rules.division = 1;  // every division is checked whatever this says
  const std::vector<PlacementRoute> routes = {
      {"a sound route", [](Tournament&) {}, {}},
      {"a double booking", [this](Tournament&) { judgeDebate(2, 5, 1); }, {}},
      {"another sound route", [](Tournament&) {}, {}},
      {"a route without geography",
       [](Tournament& x) {
         x.TeamSchool[4] = 404;
         x.JudgeRegion[2] = 2;
       },
       [](PlacementRules& r) { r.ignoreGeography = true; }},
  };
  const auto problems = CheckEveryRoute(t, routes, rules);
  ASSERT_EQ(problems.size(), 1u) << PlacementProblemText(problems);
  EXPECT_EQ(problems[0].rfind("after a double booking: round 2: judge 1 (Judge 1) hears debates", 0), 0u)
      << problems[0];
}

// Both teams of a debate hold its room, flight and judges alike, every slot
// counted, and the second names the first back; round 9 while the quads hold
// it is no debate of the check.
TEST_F(PlacementInvariantsTest, DebatesAreHeldAlikeByBothTeams) {
  const std::vector<InvariantCase> cases = {
      {"a sound round", [](auto&) {}, nullptr},
      {"a room on one side", [](auto& f) { f.t.DebateRoom(4, 2) = 0; }, "room 2 for the first and 0 for the second"},
      {"the flight on the first-listed team alone", [](auto& f) { f.t.DebateFlight(1, 2) = 2; }, nullptr},
      {"another flight on the second team",
       [](auto& f) {
         f.t.DebateFlight(1, 2) = 2;
         f.t.DebateFlight(2, 2) = 1;
       },
       "flight 2 for the first and 1 for the second"},
      {"a judge on one side beyond the number of judges", [](auto& f) { f.t.BallotJudge(6, 2, 2) = 4; },
       "judge of slot 2 0 for the first and 4 for the second"},
      {"both teams on the first side", [](auto& f) { f.t.DebateSide(2, 2) = 1; }, "the second team holds side 1"},
      {"a one-sided opponent", [](auto& f) { f.t.Opponent(2, 2) = 5; }, "the second team names 5 as its opponent"},
      {"round 9 of the quads",
       [](auto& f) {
         f.t.TournLines[10] = "PPPPPPPPQN";
         f.debate(9, 1, 2);
         f.t.DebateRoom(1, 9) = 3;
       },
       nullptr},
  };
  expectFound(cases, CheckEveryDebateAlike);
}

// In each slot both teams of a debate hold a result or neither; the side of
// a deleted contestant holds nothing and is not checked.
TEST_F(PlacementInvariantsTest, ResultsAreHeldByBothTeamsOrNeither) {
  const std::vector<InvariantCase> cases = {
      {"no ballot", [](auto&) {}, nullptr},
      {"a ballot on both sides",
       [](auto& f) {
         f.t.BallotDecision(1, 2, 1) = 1;
         f.t.BallotDecision(2, 2, 1) = 2;
         f.t.Speaker1Points(1, 2, 1) = f.t.Speaker1Points(2, 2, 1) = 27;
       },
       nullptr},
      {"a decision on the first side alone", [](auto& f) { f.t.BallotDecision(1, 2, 1) = 1; },
       "the first team alone holds a result in slot 1 (decision 1"},
      {"a third speaker's rank on the second side alone", [](auto& f) { f.t.Speaker3Rank(2, 2, 3) = 4; },
       "the second team alone holds a result in slot 3"},
      {"a deleted contestant's side",
       [](auto& f) {
         f.t.BallotDecision(1, 2, 1) = 1;
         f.t.TeamName[2] = Spaces(24);
       },
       nullptr},
  };
  expectFound(cases, CheckEveryResultAlike);
}

TEST_F(PlacementInvariantsTest, TheSnapshotSeesAChangeInMemoryOrOnDisk) {
  sound();
  placement::SaveDivisionRound(t, 2);
  const DivisionSnapshot before = SnapshotDivision(t, 2);
  placement::SaveDivisionRound(t, 1);
  EXPECT_TRUE(CompareSnapshot(t, before).empty());
  t.BallotJudge(6, 2, 1) = 4;
  auto found = PlacementProblemText(CompareSnapshot(t, before));
  EXPECT_NE(found.find("BallotJudge round 2 slot 1 was 3, is 4 in memory"), std::string::npos) << found;
  EXPECT_EQ(found.find("on disk"), std::string::npos) << found;
  placement::SaveDivisionRound(t, 2);
  found = PlacementProblemText(CompareSnapshot(t, before));
  EXPECT_NE(found.find("record changed on disk"), std::string::npos) << found;
}

}  // namespace
}  // namespace kalv::test
