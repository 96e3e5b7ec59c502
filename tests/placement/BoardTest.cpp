// The panel placement board's engine on hand-made rounds: the eligibility,
// records and save of a round, the row texts, the one-slot, pair,
// hard-to-place and automatic panel passes, the erase and the "N" round.

#include <array>
#include <set>

#include "BoardFixture.h"
#include "PlacementInvariants.h"
#include "placement/BoardNdt.h"
#include "placement/BoardOptimisers.h"
#include "placement/BoardPasses.h"
#include "placement/BoardRound.h"
#include "data/UnnamedNumbers.h"
#include "standings/Standings.h"

namespace kalv::board {
namespace {

using BoardCol = BoardRowText::Column;

using BoardTest = test::BoardFixture;

// What breaks the board's rules in division 1 of round r, geography ignored
// as the automatic panels ignore it.
std::vector<std::string> AutomaticPanelProblems(const Tournament& t, int r) {
  test::PlacementRules rules;
  rules.round = r;
  rules.division = 1;
  rules.ignoreGeography = true;
  rules.unfit = test::BoardUnfit;
  return test::CheckPlacedRound(t, rules);
}

TEST_F(BoardTest, EligibilityByCommitmentConflictsAndRegions) {
  pairRound(3, 2, 401);  // teams 1-4 of schools 401-404
  region(401, 3);
  region(402, 5);
  region(403, 3);
  region(404, 3);
  struct Case {
    const char* what;
    std::function<void()> setup;
    int fit12, fit34;  // fit of judge 1 for debate 1-2 and debate 3-4
    int fit12District;
  };
  const Case cases[] = {
      {"plain judge", [] {}, 1, 1, 1},
      {"committed 2 + hired 1, judged 3 others",
       [&] {
         t.JudgeCommitment(1, 1) = 2;
         t.JudgeCommitment(1, 2) = 1;
         for (int r : {1, 2, 4}) {
           debate(r, 5, 6);
           judgeDebate(r, 5, 1);
         }
       },
       0, 0, 0},
      {"committed 2 + hired 1, judged 2 others",
       [&] {
         t.JudgeCommitment(1, 1) = 2;
         t.JudgeCommitment(1, 2) = 1;
         for (int r : {1, 2}) {
           debate(r, 5, 6);
           judgeDebate(r, 5, 1);
         }
       },
       1, 1, 1},
      {"unavailable in the round", [&] { t.PrelimAvailability(1, 3) = 0; }, 0, 0, 0},
      {"team 2 strikes", [&] { t.TeamJudgePref(2, 1) = 6; }, 0, 1, 0},
      {"team 1 blocks", [&] { t.TeamJudgeBlock(1, 1) = 1; }, 0, 1, 0},
      {"school of team 4", [&] { t.JudgeSchool[1] = 404; }, 1, 0, 1},
      {"heard team 2 before",
       [&] {
         debate(1, 2, 5);
         judgeDebate(1, 2, 1);
       },
       0, 1, 0},
      {"region of one side, sides differ", [&] { t.JudgeRegion[1] = 3; }, 2, 1, 1},
  };
  for (const Case& c : cases) {
    SetUp();
    pairRound(3, 2, 401);
    region(401, 3);
    region(402, 5);
    region(403, 3);
    region(404, 3);
    team(5);
    team(6);
    judge(1);
    c.setup();
    BuildJudgeEligibility(t, 1, 3);
    EXPECT_EQ(t.JudgeTeamFit(1, 1), c.fit12) << c.what;
    EXPECT_EQ(t.JudgeTeamFit(1, 2), c.fit12) << c.what;
    EXPECT_EQ(t.JudgeTeamFit(1, 3), c.fit34) << c.what;
    EXPECT_EQ(t.WorkTable(1, kTeamRegion), 3) << c.what;
    EXPECT_EQ(t.WorkTable(2, kTeamRegion), 5) << c.what;
    BuildJudgeEligibility(t, 1, 3, true);
    EXPECT_EQ(t.JudgeTeamFit(1, 1), c.fit12District) << c.what;
  }
}

TEST_F(BoardTest, RecordsAreTheStandingsRecords) {
  // Each round adds what it adds to the standings: one judge his decision,
  // two judges each ballot, three the panel's decision (nothing on a tie, a
  // split with a seat empty included); a bye or forfeit without a decision
  // in slot 1 one win or one loss, and a round whose slot 1 is decided its
  // ballots.
  struct Case {
    int judges;
    std::vector<int> ballots;  // team 1's decisions in round 1, slot by slot
    int outcome;               // RoundOutcome of team 1 in round 1
    int wins, losses;
  };
  const Case cases[] = {
      {1, {1}, 0, 1, 0},       {1, {2}, 0, 0, 1},       {2, {1, 1}, 0, 2, 0},    {2, {1, 2}, 0, 1, 1},
      {2, {2, 2}, 0, 0, 2},    {2, {1, 0}, 0, 1, 0},    {3, {1, 1, 2}, 0, 1, 0}, {3, {2, 2, 1}, 0, 0, 1},
      {3, {1, 2, 0}, 0, 0, 0}, {3, {0, 0, 0}, 0, 0, 0}, {3, {1, 0, 0}, 0, 1, 0}, {2, {0, 0}, 1, 1, 0},
      {2, {0, 0}, 2, 0, 1},    {3, {0, 0, 0}, 1, 1, 0}, {3, {2, 0, 0}, 1, 0, 1}, {1, {2}, 1, 0, 1},
  };
  for (const Case& c : cases) {
    SetUp();
    setFormat('N', c.judges);
    pairRound(1, 1);
    pairRound(2, 1);
    for (std::size_t s = 0; s < c.ballots.size(); ++s) {
      const int slot = static_cast<int>(s) + 1, v = c.ballots[s];
      t.BallotDecision(1, 1, slot) = static_cast<Int>(v);
      t.BallotDecision(2, 1, slot) = static_cast<Int>(v ? 3 - v : 0);
    }
    t.RoundOutcome(1, 1) = static_cast<Int>(c.outcome);
    const std::string what = std::to_string(c.judges) + " judges, ballots " + std::to_string(c.ballots[0]) +
                             (c.ballots.size() > 1 ? std::to_string(c.ballots[1]) : "") +
                             (c.ballots.size() > 2 ? std::to_string(c.ballots[2]) : "") + ", outcome " +
                             std::to_string(c.outcome);
    t.ThroughRound = 1;
    ComputeStandings(t);
    ASSERT_EQ(Trim(t.TeamWinLoss[1]), std::to_string(c.wins) + "-" + std::to_string(c.losses)) << what;
    CountTeamRecords(t, 1, 2);
    EXPECT_EQ(t.WorkTable(1, kWins), c.wins) << what;
    EXPECT_EQ(t.WorkTable(1, kLosses), c.losses) << what;
  }
}

TEST_F(BoardTest, LossFiltersReadTheStandingsLosses) {
  // Teams 1 and 2 each lost rounds 1 and 2 on every ballot: two losses each
  // with three judges, four with two (each ballot counts, as the standings
  // count it). The power-match optimiser's "In it" counts rounds lost: two
  // whatever the panel.
  for (const int judges : {3, 2}) {
    SetUp();
    setFormat('N', judges);
    for (int team = 1; team <= 6; ++team) this->team(team);
    for (int r : {1, 2}) {
      debate(r, 1, 1 + 2 * r);
      debate(r, 2, 2 + 2 * r);
      for (int s = 1; s <= judges; ++s) {
        for (int loser : {1, 2}) t.BallotDecision(loser, r, s) = 2;
        t.BallotDecision(1 + 2 * r, r, s) = t.BallotDecision(2 + 2 * r, r, s) = 1;
      }
    }
    debate(3, 1, 2);
    judge(1);
    prefs(1, 2, 1, 1, 1);
    const bool two = judges == 3;  // two losses each, not four
    struct Case {
      const char* what;
      std::function<bool()> run;
      bool placed;
    };
    auto slotPass = [&](Bracket b) {
      PassSettings p;
      p.category = p.limit = 1;
      p.bracket = b;
      return PlaceSlotCommand(t, 1, 3, p);
    };
    const Case cases[] = {
        {"\"Auto Optimize Power-Match\" with \"In it\"",
         [&] { return PowerMatchOptimiserCommand(t, 1, 3, true, false); }, true},
        {"one-slot pass on \"L2\"", [&] { return slotPass(Bracket::L2); }, two},
        {"one-slot pass on \">L3\"", [&] { return slotPass(Bracket::AboveL3); }, !two},
        {"NDT Assign on \"L2\"",
         [&] {
           NdtSettings s;
           s.scope = Bracket::L2;
           return NdtAssignCommand(t, 1, 3, s);
         },
         two},
    };
    for (const Case& c : cases) {
      const std::string what = std::to_string(judges) + " judges, " + c.what;
      judgeDebate(3, 1, 0);
      BuildJudgeEligibility(t, 1, 3);
      EXPECT_EQ(t.WorkTable(1, kLosses), two ? 2 : 4) << what;
      ASSERT_TRUE(c.run()) << what;
      EXPECT_EQ(judgeOf(1, 3), c.placed ? 1 : 0) << what;
    }
  }
}

TEST_F(BoardTest, PowerMatchOptimiserInItCountsLostRounds) {
  // "Auto Optimize Power-Match" with "In it" leaves out a debate whose two
  // teams have both lost four rounds or more: rounds, whatever the panel,
  // each by its panel's decision (with two judges a split is a round lost;
  // with three a split with a seat empty is nothing), a forfeit without a
  // decision a round lost and a bye none.
  struct Case {
    const char* what;
    int judges;
    std::vector<std::vector<int>> rounds;  // teams 1 and 2's decisions in rounds 1-4, slot by slot
    int outcome;                           // the code both hold in rounds 1-4
    bool placed;
  };
  const std::vector<int> lost2 = {2, 2}, won2 = {1, 1}, split2 = {1, 2};
  const Case cases[] = {
      {"two judges, two rounds lost 0-2", 2, {lost2, lost2, won2, won2}, 0, true},
      {"two judges, three rounds lost 0-2", 2, {lost2, lost2, lost2, won2}, 0, true},
      {"two judges, four rounds lost 0-2", 2, {lost2, lost2, lost2, lost2}, 0, false},
      {"two judges, three rounds lost and a split", 2, {lost2, lost2, lost2, split2}, 0, false},
      {"two judges, four splits", 2, {split2, split2, split2, split2}, 0, false},
      {"three judges, four splits with a seat empty", 3, {{1, 2, 0}, {1, 2, 0}, {1, 2, 0}, {2, 1, 0}}, 0, true},
      {"three judges, four rounds lost 1-2", 3, {{1, 2, 2}, {2, 1, 2}, {2, 2, 1}, {2, 2, 0}}, 0, false},
      {"one judge, three rounds lost", 1, {{2}, {2}, {2}, {1}}, 0, true},
      {"one judge, four rounds lost", 1, {{2}, {2}, {2}, {2}}, 0, false},
      {"two judges, four forfeits without a decision", 2, {{0, 0}, {0, 0}, {0, 0}, {0, 0}}, 2, false},
      {"two judges, four byes without a decision", 2, {{0, 0}, {0, 0}, {0, 0}, {0, 0}}, 1, true},
      {"two judges, four forfeits over ballots won", 2, {won2, won2, won2, won2}, 2, true},
  };
  for (const Case& c : cases) {
    SetUp();
    setFormat('N', c.judges);
    for (int team = 1; team <= 10; ++team) this->team(team);
    for (int r = 1; r <= 4; ++r) {
      debate(r, 1, 2 + r);
      debate(r, 2, 6 + r);
      for (int team : {1, 2}) {
        t.RoundOutcome(team, r) = static_cast<Int>(c.outcome);
        for (int s = 1; s <= c.judges; ++s) {
          const int v = c.rounds[static_cast<std::size_t>(r - 1)][static_cast<std::size_t>(s - 1)];
          t.BallotDecision(team, r, s) = static_cast<Int>(v);
          t.BallotDecision(t.Opponent(team, r), r, s) = static_cast<Int>(v ? 3 - v : 0);
        }
      }
    }
    debate(5, 1, 2);
    judge(1);
    prefs(1, 2, 1, 1, 1);
    BuildJudgeEligibility(t, 1, 5);
    ASSERT_TRUE(PowerMatchOptimiserCommand(t, 1, 5, true, false)) << c.what;
    EXPECT_EQ(judgeOf(1, 5), c.placed ? 1 : 0) << c.what;
  }
}

TEST_F(BoardTest, AJudgesRoundsCountADebateHeldWhoseFirstListedTeamIsGone) {
  // Judge 1, committed to one round, sat on the round-1 debate of teams 3
  // and 4. Whether that round is judged, on the board (row 2), for the
  // power-match optimiser and for "NDT Assign", is whether the debate is one
  // of the round: held, it counts whether team 3 (first-listed) is there or
  // deleted since; not held against team 3 deleted since, it is no debate
  // and counts nothing.
  struct Case {
    const char* what;
    bool held, deleted;
    int judged;
  };
  const Case cases[] = {
      {"held", true, false, 1},
      {"held, the first-listed team deleted since", true, true, 1},
      {"not held, the first-listed team deleted since", false, true, 0},
  };
  for (const Case& c : cases) {
    SetUp();
    for (int team = 1; team <= 4; ++team) this->team(team);
    judge(1, 0, 1);
    debate(1, 3, 4);
    judgeDebate(1, 3, 1);
    if (c.held) {
      t.BallotDecision(3, 1, 1) = 1;
      t.BallotDecision(4, 1, 1) = 2;
    }
    if (c.deleted) {
      t.TeamName[3] = "";
      ForgetTeamRounds(t, 3);
    }
    debate(2, 1, 2);
    prefs(1, 2, 1, 1, 1);
    BuildJudgeEligibility(t, 1, 2);
    EXPECT_EQ(t.WorkTable(1, kJudged), c.judged) << c.what;
    ASSERT_TRUE(PowerMatchOptimiserCommand(t, 1, 2, false, false)) << c.what;
    EXPECT_EQ(judgeOf(1, 2), c.judged ? 0 : 1) << c.what << ": a judge whose commitment is met is not placed";
    judgeDebate(2, 1, 0);
    ASSERT_TRUE(NdtAssignCommand(t, 1, 2, NdtSettings{})) << c.what;
    EXPECT_EQ(judgeOf(1, 2), c.judged ? 0 : 1) << c.what << ", NDT Assign";
  }
}

TEST_F(BoardTest, SaveCopiesThePanelToTheOpponentAndWritesTheFiles) {
  pairRound(2, 1);
  for (int j = 1; j <= 3; ++j) judge(j);
  for (int s = 1; s <= 3; ++s) t.BallotJudge(1, 2, s) = static_cast<Int>(s);
  SaveBoardRound(t, 1, 2);
  for (int s = 1; s <= 3; ++s) {
    EXPECT_EQ(t.BallotJudge(2, 2, s), s);
    EXPECT_EQ(savedJudge(2, 2, s), s);
  }
}

TEST_F(BoardTest, RowMarksTotalsAndColours) {
  struct Case {
    const char* what;
    int round;
    std::vector<int> aff, neg;  // preferences for judges 1-3 (0 = seat empty when -1)
    std::string marks, total;
    bool warning;
  };
  const Case cases[] = {
      {"balanced", 2, {1, 2, 3}, {2, 1, 3}, "1 2   2 1   3 3 ", "0 - 12", false},
      {"three B judges for aff in round 3", 3, {3, 4, 3}, {3, 4, 3}, "3 3   4 4   3 3 ", "0 - 20", true},
      {"totals 4 and 8 in round 2", 2, {1, 1, 2}, {3, 3, 2}, "1 3   1 3   2 2 ", "4 - 12", true},
      {"seat 2 empty", 2, {1, -1, 1}, {1, -1, 1}, "1 1   - -   1 1 ", "0 - 4", false},
      {"not rated", 2, {0, 0, 0}, {0, 0, 0}, "- -   - -   - - ", "0 - 0", false},
  };
  for (const Case& c : cases) {
    SetUp();
    pairRound(c.round, 1);
    for (int j = 1; j <= 3; ++j) {
      judge(j);
      if (c.aff[j - 1] < 0) continue;
      prefs(1, 2, j, c.aff[j - 1], c.neg[j - 1]);
      judgeDebate(c.round, 1, j, j);
    }
    BuildRowOrder(t, 1, c.round, 0);
    const BoardRowText row = BuildBoardRow(t, 1, c.round, 0);
    EXPECT_EQ(row.text[BoardCol::Rate], c.marks) << c.what;
    EXPECT_EQ(row.text[BoardCol::Total], c.total) << c.what;
    EXPECT_EQ(row.warning, c.warning) << c.what;
    EXPECT_EQ(row.text[BoardCol::Jud1], c.aff[0] < 0 ? Spaces(11) : "Judge 1    ") << c.what;
  }
  // A block and the record text.
  t.TeamJudgeBlock(1, 1) = 1;
  BoardRowText row = BuildBoardRow(t, 1, 2, 0);
  EXPECT_EQ(row.text[BoardCol::Rate].substr(0, 4), "X - ");
  EXPECT_EQ(row.text[BoardCol::Aff], "0-0 " + t.TeamCode[1]);
}

TEST_F(BoardTest, RegionsRedAndYellow) {
  setFormat('5', 3);
  struct Case {
    int j1, j2, j3;
    std::string text;
    bool red, yellow;
  };
  const Case cases[] = {
      {3, 3, 5, "35 335", false, false}, {3, 3, 3, "35 333", true, true}, {3, 3, 0, "35 330", true, false}};
  for (const Case& c : cases) {
    SetUp();
    setFormat('5', 3);
    pairRound(2, 1, 401);
    region(401, 3);
    region(402, 5);
    const int regions[] = {c.j1, c.j2, c.j3};
    for (int j = 1; j <= 3; ++j) {
      judge(j, 0, 6, regions[j - 1]);
      judgeDebate(2, 1, j, j);
    }
    BuildRowOrder(t, 1, 2, 0);
    const BoardRowText row = BuildBoardRow(t, 1, 2, 0);
    EXPECT_EQ(row.text[BoardCol::Geog], c.text);
    EXPECT_EQ(row.regionsRed, c.red) << c.text;
    EXPECT_EQ(row.regionsYellow, c.yellow) << c.text;
  }
}

TEST_F(BoardTest, NeedAndHaveCountSeatsAndUsableJudges) {
  pairRound(2, 2);
  for (int j = 1; j <= 4; ++j) judge(j);
  t.JudgeStop[4] = 1;
  t.JudgeName[3] = "";
  judgeDebate(2, 1, 1);
  BuildJudgeEligibility(t, 1, 2);
  const displays::HaveNeed hn = CountNeedAndHave(t, 2);
  EXPECT_EQ(hn.need, 5);
  EXPECT_EQ(hn.have, 1);  // judge 2; 1 sits, 3 has no name, 4 is stopped
  EXPECT_EQ(t.WorkTable(1, kSeated), 1);
  EXPECT_EQ(t.WorkTable(4, kSeated), kOutOfPlay);
  EXPECT_EQ(HaveCaption(hn), "Have: 1");
}

TEST_F(BoardTest, OneSlotPassPlacesEachJudgeOnceInTheCategory) {
  pairRound(2, 3);
  for (int j = 1; j <= 4; ++j) judge(j);
  // Judges 1 and 2 are A+ for everyone, judge 3 A+ for debate 5-6 only, judge 4 B.
  for (int a : {1, 3, 5}) {
    prefs(a, a + 1, 1, 1, 1);
    prefs(a, a + 1, 2, 1, 1);
    prefs(a, a + 1, 3, 2, 2);
    prefs(a, a + 1, 4, 4, 4);
  }
  prefs(5, 6, 3, 1, 1);
  BuildJudgeEligibility(t, 1, 2);
  PassSettings p;
  p.category = p.limit = 1;
  ASSERT_TRUE(PlaceSlotCommand(t, 1, 2, p));
  std::set<int> placed;
  for (int a : {1, 3, 5}) placed.insert(judgeOf(a, 2));
  EXPECT_EQ(placed, (std::set<int>{1, 2, 3}));
  expectNoJudgeTwice(2);
  EXPECT_EQ(savedJudge(6, 2, 1), judgeOf(5, 2));

  // Slot 2 under "B": judge 4 once, the others are seated already.
  p.slot = 2;
  p.category = p.limit = 4;
  ASSERT_TRUE(PlaceSlotCommand(t, 1, 2, p));
  int withFour = 0;
  for (int a : {1, 3, 5}) withFour += judgeOf(a, 2, 2) == 4;
  EXPECT_EQ(withFour, 1);
  expectNoJudgeTwice(2);

  // Class 13 lists nobody.
  p.category = 13;
  ListCandidateJudges(t, 1, 2, p);
  EXPECT_EQ(t.SortList2.count, 0);
}

// A board of one judge a debate while a panel stands from before (judges 2
// and 3 in slots 2 and 3 of debate 1-2): "Place Judge 1" seats neither of
// them again, beside himself or on debate 3-4; judge 1 is the one free.
TEST_F(BoardTest, OneSlotPassSeesTheSeatsBeyondTheDebatesJudges) {
  setFormat('N', 1);
  pairRound(2, 2);
  for (int j = 1; j <= 3; ++j) {
    judge(j);
    for (int a : {1, 3}) prefs(a, a + 1, j, 1, 1);
  }
  panel(2, 1, 0, 2, 3);
  BuildJudgeEligibility(t, 1, 2);
  PassSettings p;
  p.category = p.limit = 1;
  ASSERT_TRUE(PlaceSlotCommand(t, 1, 2, p));
  EXPECT_EQ(judgeOf(1, 2, 1) + judgeOf(3, 2, 1), 1);
  expectNoJudgeTwice(2);
}

TEST_F(BoardTest, OneSlotPassSkipsByesFilledSlotsAndTheBracketFilter) {
  pairRound(3, 2);
  judge(1);
  judge(2);
  for (int a : {1, 3}) {
    prefs(a, a + 1, 1, 1, 1);
    prefs(a, a + 1, 2, 1, 1);
  }
  // Teams 3 and 4 both carry 4 losses before round 3.
  for (int r : {1, 2}) {
    debate(r, 3, 4);
    t.RoundOutcome(3, r) = 2;
    t.RoundOutcome(4, r) = 2;
  }
  BuildJudgeEligibility(t, 1, 3);
  t.WorkTable(3, kLosses) = t.WorkTable(4, kLosses) = 4;
  PassSettings p;
  p.category = p.limit = 1;
  p.bracket = Bracket::InIt;
  ASSERT_TRUE(ListCandidateJudges(t, 1, 3, p));
  PlaceOneJudgeSlot(t, 1, 3, p);
  EXPECT_NE(judgeOf(1, 3), 0);
  EXPECT_EQ(judgeOf(3, 3), 0);  // both teams above 3 losses
  p.bracket = Bracket::AboveL3;
  ASSERT_TRUE(ListCandidateJudges(t, 1, 3, p));
  const int before = judgeOf(1, 3);
  PlaceOneJudgeSlot(t, 1, 3, p);
  EXPECT_EQ(judgeOf(1, 3), before);  // filled slot unchanged
  EXPECT_NE(judgeOf(3, 3), 0);
  expectNoJudgeTwice(3);
}

TEST_F(BoardTest, PairPassEvenSplitThenCrossed) {
  pairRound(2, 2);
  for (int j = 1; j <= 4; ++j) judge(j);
  // Debate 1-2: judge 1 rated 1 by both, judge 2 rated 2 by both: even split.
  prefs(1, 2, 1, 1, 1);
  prefs(1, 2, 2, 2, 2);
  prefs(1, 2, 3, 6, 6);
  prefs(1, 2, 4, 6, 6);
  // Debate 3-4: judge 3 rated 1/2, judge 4 rated 2/1: crossed split only.
  prefs(3, 4, 3, 1, 2);
  prefs(3, 4, 4, 2, 1);
  prefs(3, 4, 1, 6, 6);
  prefs(3, 4, 2, 6, 6);
  BuildJudgeEligibility(t, 1, 2);
  PassSettings p;
  p.category = 1;
  p.limit = 2;
  ASSERT_TRUE(PlacePairCommand(t, 1, 2, p));
  EXPECT_EQ(judgeOf(1, 2, 2), 1);
  EXPECT_EQ(judgeOf(1, 2, 3), 2);
  EXPECT_EQ(judgeOf(3, 2, 2), 3);
  EXPECT_EQ(judgeOf(3, 2, 3), 4);
  EXPECT_EQ(judgeOf(1, 2, 1), 0);  // seat 1 untouched
  expectNoJudgeTwice(2);
}

TEST_F(BoardTest, PairPassNeedsThreeSeats) {
  setFormat('N', 2);
  pairRound(2, 1);
  judge(1);
  judge(2);
  prefs(1, 2, 1, 1, 1);
  prefs(1, 2, 2, 2, 2);
  BuildJudgeEligibility(t, 1, 2);
  PassSettings p;
  p.category = 1;
  p.limit = 2;
  ASSERT_TRUE(PlacePairCommand(t, 1, 2, p));
  EXPECT_EQ(judgeOf(1, 2, 3), 0);
  p.slot = 3;
  p.category = p.limit = 1;
  ASSERT_TRUE(PlaceSlotCommand(t, 1, 2, p));
  EXPECT_EQ(judgeOf(1, 2, 3), 0);
}

TEST_F(BoardTest, HardToPlaceFillsWholePanelsAndLeavesThreeLossDebates) {
  pairRound(3, 2);
  for (int j = 1; j <= 6; ++j) judge(j);
  for (int a : {1, 3}) {
    prefs(a, a + 1, 1, 3, 4);  // weak judges: 3/4, acceptable from round 3 on
    prefs(a, a + 1, 4, 3, 4);
    prefs(a, a + 1, 2, 1, 2);
    prefs(a, a + 1, 3, 2, 1);
    prefs(a, a + 1, 5, 1, 1);
    prefs(a, a + 1, 6, 2, 2);
  }
  BuildJudgeEligibility(t, 1, 3);
  t.WorkTable(3, kLosses) = 3;  // team 3 comes in with exactly three losses
  EXPECT_EQ(PlaceHardToPlacePanels(t, 1, 3, false), 1);
  EXPECT_EQ(judgeOf(3, 3, 1), 0);
  const int j1 = judgeOf(1, 3, 1);
  EXPECT_TRUE(j1 == 1 || j1 == 4) << j1;
  for (int s : {2, 3}) {
    EXPECT_NE(judgeOf(1, 3, s), 0);
    EXPECT_LE(t.TeamJudgePref(1, judgeOf(1, 3, s)), 2);
    EXPECT_LE(t.TeamJudgePref(2, judgeOf(1, 3, s)), 2);
  }
  expectNoJudgeTwice(3);
  // With two losses the other debate is served by the judges left; the
  // filled panel is not touched again.
  const int panelBefore[] = {judgeOf(1, 3, 1), judgeOf(1, 3, 2), judgeOf(1, 3, 3)};
  t.WorkTable(3, kLosses) = 2;
  EXPECT_EQ(PlaceHardToPlacePanels(t, 1, 3, false), 1);
  for (int s = 1; s <= 3; ++s) EXPECT_EQ(judgeOf(1, 3, s), panelBefore[s - 1]);
  EXPECT_NE(judgeOf(3, 3, 1), 0);
  expectNoJudgeTwice(3);
}

TEST_F(BoardTest, HardToPlaceRoundOneWantsAWeakFirstJudge) {
  pairRound(1, 1);
  for (int j = 1; j <= 3; ++j) judge(j);
  prefs(1, 2, 1, 4, 5);  // 4 and 5: not both 5
  prefs(1, 2, 2, 1, 1);
  prefs(1, 2, 3, 2, 2);
  BuildJudgeEligibility(t, 1, 1);
  EXPECT_EQ(PlaceHardToPlacePanels(t, 1, 1, false), 0);
  prefs(1, 2, 1, 5, 5);
  BuildJudgeEligibility(t, 1, 1);
  // Judge 1 (both 5) is not in the hard-to-place list: it counts no debate.
  EXPECT_EQ(PlaceHardToPlacePanels(t, 1, 1, false), 0);
}

TEST_F(BoardTest, AutomaticPanelsMoveAJudgeAndBackfillIt) {
  // Debate 1-2 (o) lacks judges 2 and 3. Debate 3-4 (f) has judge 3 in
  // slot 2. Free judge 1 weighs 3 for o; judge 3 weighs 4 for o; free
  // judge 2 weighs for f what judge 3 does there.
  pairRound(4, 2);
  for (int j = 1; j <= 6; ++j) judge(j);
  for (int j = 1; j <= 6; ++j) prefs(1, 2, j, 6, 6), prefs(3, 4, j, 0, 0);
  prefs(1, 2, 1, 3, 3);
  prefs(1, 2, 3, 1, 1);
  prefs(3, 4, 3, 1, 2);  // weight 4 at f
  prefs(3, 4, 2, 2, 1);  // weight 4 at f
  prefs(1, 2, 5, 1, 1);
  judgeDebate(4, 1, 5, 1);  // o's judge 1
  judgeDebate(4, 3, 6, 1);
  judgeDebate(4, 3, 3, 2);
  prefs(3, 4, 1, 6, 6);
  BuildJudgeEligibility(t, 1, 4);
  EXPECT_EQ(PlaceAutomaticPanels(t, 1, 4, false), 1);
  EXPECT_EQ(judgeOf(1, 4, 2), 1);
  EXPECT_EQ(judgeOf(1, 4, 3), 3);
  EXPECT_EQ(judgeOf(3, 4, 2), 2);
  EXPECT_EQ(judgeOf(3, 4, 1), 6);
  SaveBoardRound(t, 1, 4);
  expectNoJudgeTwice(4);
}

TEST_F(BoardTest, AutomaticPanelsBackfillOnlyWithAFitJudge) {
  // Round 3: debates 1-2, 3-4 and 5-6; 3-4 holds judges 4, 1 and 5. Judge 1
  // is unrated by team 3 (weight 0 there) and A+ for teams 1 and 2; judge 2
  // is free, B+ for teams 1 and 2; judge 3 is free, struck by team 3 (weight
  // 0 there as well) and A+ for 5-6. Phase 1 would put judges 2 and 1 on
  // 1-2 if a fit judge can take judge 1's seat on 3-4: judge 3 may not.
  struct Case {
    const char* what;
    bool fitBackfill;  // judge 6: free, unrated by teams 3 and 4, B+ for 5-6
    std::array<int, 3> panel12, panel34;
    int need;
  };
  const Case cases[] = {
      {"no fit judge for 3-4: nothing moves, 1-2 keeps its empty seats", false, {0, 0, 0}, {4, 1, 5}, 6},
      {"a fit judge takes judge 1's seat on 3-4", true, {0, 2, 1}, {4, 6, 5}, 4},
  };
  for (const Case& c : cases) {
    SetUp();
    pairRound(3, 3);
    for (int j = 1; j <= (c.fitBackfill ? 6 : 5); ++j) judge(j);
    prefs(1, 2, 1, 1, 1);
    prefs(1, 2, 2, 3, 3);
    t.TeamJudgePref(3, 3) = 6;
    prefs(5, 6, 3, 1, 1);
    if (c.fitBackfill) prefs(5, 6, 6, 3, 3);
    panel(3, 3, 4, 1, 5);
    BuildJudgeEligibility(t, 1, 3);
    ASSERT_TRUE(AutomaticPanelsCommand(t, 1, 3, true)) << c.what;
    EXPECT_EQ((std::array<int, 3>{judgeOf(1, 3, 1), judgeOf(1, 3, 2), judgeOf(1, 3, 3)}), c.panel12) << c.what;
    EXPECT_EQ((std::array<int, 3>{judgeOf(3, 3, 1), judgeOf(3, 3, 2), judgeOf(3, 3, 3)}), c.panel34) << c.what;
    const auto problems = AutomaticPanelProblems(t, 3);
    EXPECT_TRUE(problems.empty()) << c.what << test::PlacementProblemText(problems);
    EXPECT_EQ(CountNeedAndHave(t, 3).need, c.need) << c.what;
    for (int s = 1; s <= 3; ++s) EXPECT_EQ(savedJudge(4, 3, s), judgeOf(3, 3, s)) << c.what;
  }
}

TEST_F(BoardTest, AutomaticPanelsLeaveAnotherDivisionsPanelsAlone) {
  // Judge 2 sits in slot 1 or 2 of a division-2 debate and weighs 4 for the
  // division-1 debate 1-2; free judges 1 and 3 weigh 3 there, and any free
  // judge would backfill a debate outside the division. Division 1's run
  // may not take judge 2 away, in memory or on disk, and 1-2 stays empty.
  for (int slot : {1, 2}) {
    SetUp();
    pairRound(4, 1);
    team(3, 0, 2);
    team(4, 0, 2);
    debate(4, 3, 4);
    for (int j = 1; j <= 6; ++j) judge(j);
    prefs(1, 2, 1, 3, 3);
    prefs(1, 2, 3, 4, 4);
    prefs(1, 2, 2, 1, 1);
    judgeDebate(4, 3, 2, slot);
    judgeDebate(4, 3, 6, 3 - slot);
    SaveBoardRound(t, 2, 4);
    const test::DivisionSnapshot before = test::SnapshotDivision(t, 2);
    BuildJudgeEligibility(t, 1, 4);
    ASSERT_TRUE(AutomaticPanelsCommand(t, 1, 4, true));
    const auto changed = test::CompareSnapshot(t, before);
    EXPECT_TRUE(changed.empty()) << "slot " << slot << test::PlacementProblemText(changed);
    for (int s = 1; s <= 3; ++s) EXPECT_EQ(judgeOf(1, 4, s), 0) << "slot " << slot;
    const auto problems = AutomaticPanelProblems(t, 4);
    EXPECT_TRUE(problems.empty()) << "slot " << slot << test::PlacementProblemText(problems);
  }
}

// A flighted division: room 1 holds 1-2 (flight A) and 3-4 (flight B), both
// chaired by judge 7 with judge 1 in slot 2; judge 4 sits in slot 3 of 3-4
// alone. 5-6, in room 2, has judge 8 and wants judges 2 and 3. A judge moved
// from 3-4 onto 5-6 keeps 1-2, so judge 1 may go only when 5-6 is heard in
// flight B; in flight A another judge goes instead. Judge 1 comes first in
// the judge list, and free judge 3 weighs at 3-4 what judges 1 and 4 weigh
// there.
// - One move: judges 1 and 4 weigh 4 at 5-6 and free judge 2 weighs 3.
// - Two moves, judge 1 second: judge 2 weighs 3 at 5-6 from slot 3 of 1-2,
//   where free judge 5 weighs what he does.
// - Two moves, judge 1 first: judge 1 weighs 3 at 5-6, as judge 6 does from
//   slot 3 of 1-2, where free judge 5 weighs what he does; judge 4 weighs 4,
//   and judges 3 and 5 weigh at 3-4 what judges 1 and 4 weigh there.
TEST_F(BoardTest, AutomaticPanelsKeepAJudgeToOneDebateAFlight) {
  enum class Moves { One, JudgeOneSecond, JudgeOneFirst };
  struct Case {
    const char* what;
    int flight56;
    Moves moves;
    std::array<int, 3> panel12, panel34, panel56;
  };
  const Case cases[] = {
      {"5-6 in flight A: judge 1 would hear 1-2 and 5-6 at once, judge 4 moves",
       1,
       Moves::One,
       {7, 1, 0},
       {7, 1, 3},
       {8, 2, 4}},
      {"5-6 in flight B: judge 1 leaves 3-4 and hears 1-2 first", 2, Moves::One, {7, 1, 0}, {7, 3, 4}, {8, 2, 1}},
      {"two moves, 5-6 in flight A: judge 4 is the second, not judge 1",
       1,
       Moves::JudgeOneSecond,
       {7, 1, 5},
       {7, 1, 3},
       {8, 2, 4}},
      {"two moves, 5-6 in flight B: judge 1 is the second", 2, Moves::JudgeOneSecond, {7, 1, 5}, {7, 3, 4}, {8, 2, 1}},
      {"two moves, 5-6 in flight A: judge 6 is the first, not judge 1",
       1,
       Moves::JudgeOneFirst,
       {7, 1, 5},
       {7, 1, 3},
       {8, 6, 4}},
      {"two moves, 5-6 in flight B: judge 1 is the first", 2, Moves::JudgeOneFirst, {7, 1, 6}, {7, 3, 5}, {8, 1, 4}},
  };
  for (const Case& c : cases) {
    SetUp();
    t.DivisionSettings(1, 6) = 1;
    pairRound(4, 3);
    for (int j = 1; j <= 8; ++j) judge(j);
    room(1, "Hall");
    room(2, "Annex");
    const int flights[] = {1, 2, c.flight56};
    for (int k = 0; k < 3; ++k)
      for (int team : {2 * k + 1, 2 * k + 2}) {
        t.DebateFlight(team, 4) = static_cast<Int>(flights[k]);
        t.DebateRoom(team, 4) = static_cast<Int>(k < 2 ? 1 : 2);
      }
    panel(4, 1, 7, 1, 0);
    panel(4, 3, 7, 1, 4);
    judgeDebate(4, 5, 8, 1);
    prefs(5, 6, 4, 1, 1);
    for (int j : {1, 3, 4}) prefs(3, 4, j, 3, 3);
    prefs(1, 2, 4, 1, 1);  // judge 4's total weight is above judge 1's
    switch (c.moves) {
      case Moves::One:
        prefs(5, 6, 1, 1, 1);
        prefs(5, 6, 2, 3, 3);
        break;
      case Moves::JudgeOneSecond:
        prefs(5, 6, 1, 1, 1);
        prefs(5, 6, 2, 3, 3);
        judgeDebate(4, 1, 2, 3);
        prefs(1, 2, 2, 3, 1);
        prefs(1, 2, 5, 3, 1);
        break;
      case Moves::JudgeOneFirst:
        prefs(5, 6, 1, 3, 3);
        prefs(5, 6, 6, 3, 3);
        judgeDebate(4, 1, 6, 3);
        prefs(1, 2, 6, 3, 1);
        prefs(3, 4, 6, 1, 1);  // judge 6's total weight is above judge 1's
        prefs(1, 2, 5, 3, 1);
        prefs(3, 4, 5, 3, 3);
        break;
    }
    BuildJudgeEligibility(t, 1, 4);
    ASSERT_TRUE(AutomaticPanelsCommand(t, 1, 4, true)) << c.what;
    EXPECT_EQ((std::array<int, 3>{judgeOf(1, 4, 1), judgeOf(1, 4, 2), judgeOf(1, 4, 3)}), c.panel12) << c.what;
    EXPECT_EQ((std::array<int, 3>{judgeOf(3, 4, 1), judgeOf(3, 4, 2), judgeOf(3, 4, 3)}), c.panel34) << c.what;
    EXPECT_EQ((std::array<int, 3>{judgeOf(5, 4, 1), judgeOf(5, 4, 2), judgeOf(5, 4, 3)}), c.panel56) << c.what;
    const auto problems = AutomaticPanelProblems(t, 4);
    EXPECT_TRUE(problems.empty()) << c.what << test::PlacementProblemText(problems);
    for (int team = 1; team <= 6; ++team)
      for (int s = 1; s <= 3; ++s) EXPECT_EQ(savedJudge(team, 4, s), judgeOf(team, 4, s)) << c.what;
  }
}

// Judge 1 hears 1-2 in flight A and 3-4 of the flighted division in flight
// B, both chaired by judge 7 in room 1; 1-2 is a debate the run may not
// change: its ballot is entered, or it belongs to flighted division 2. 5-6,
// in room 2, has judge 8 and would take judge 1 (weight 4) beside free judge
// 2 (weight 3); free judge 3 weighs at 3-4 what judge 1 weighs there. Judge
// 1 leaves 3-4 for 5-6 only when 5-6 is heard in flight B; 1-2 keeps him
// either way, in memory and on disk.
TEST_F(BoardTest, AutomaticPanelsKeepTheJudgeOfADebateTheyMayNotChange) {
  struct Case {
    const char* what;
    bool entered;
    int flight56;
    std::array<int, 3> panel34, panel56;
  };
  const Case cases[] = {
      {"1-2 entered, 5-6 in flight A", true, 1, {7, 1, 0}, {8, 0, 0}},
      {"1-2 entered, 5-6 in flight B", true, 2, {7, 3, 0}, {8, 2, 1}},
      {"1-2 of division 2, 5-6 in flight A", false, 1, {7, 1, 0}, {8, 0, 0}},
      {"1-2 of division 2, 5-6 in flight B", false, 2, {7, 3, 0}, {8, 2, 1}},
  };
  for (const Case& c : cases) {
    SetUp();
    t.DivisionCount = 2;
    t.DivisionSettings(1, 6) = t.DivisionSettings(2, 6) = 1;
    pairRound(4, 3);
    if (!c.entered) t.TeamDivision[1] = t.TeamDivision[2] = 2;
    for (int j = 1; j <= 8; ++j) judge(j);
    room(1, "Hall");
    room(2, "Annex");
    const int flights[] = {1, 2, c.flight56};
    for (int k = 0; k < 3; ++k)
      for (int team : {2 * k + 1, 2 * k + 2}) {
        t.DebateFlight(team, 4) = static_cast<Int>(flights[k]);
        t.DebateRoom(team, 4) = static_cast<Int>(k < 2 ? 1 : 2);
      }
    panel(4, 1, 7, 1, 0);
    panel(4, 3, 7, 1, 0);
    judgeDebate(4, 5, 8, 1);
    if (c.entered) t.BallotDecision(1, 4, 1) = t.BallotDecision(2, 4, 1) = 1;
    prefs(5, 6, 1, 1, 1);
    prefs(5, 6, 2, 3, 3);
    for (int j : {1, 3}) prefs(3, 4, j, 3, 3);
    for (int d : {1, 2}) SaveBoardRound(t, d, 4);
    BuildJudgeEligibility(t, 1, 4);
    ASSERT_TRUE(AutomaticPanelsCommand(t, 1, 4, true)) << c.what;
    EXPECT_EQ((std::array<int, 3>{judgeOf(1, 4, 1), judgeOf(1, 4, 2), judgeOf(1, 4, 3)}), (std::array<int, 3>{7, 1, 0}))
        << c.what;
    EXPECT_EQ((std::array<int, 3>{judgeOf(3, 4, 1), judgeOf(3, 4, 2), judgeOf(3, 4, 3)}), c.panel34) << c.what;
    EXPECT_EQ((std::array<int, 3>{judgeOf(5, 4, 1), judgeOf(5, 4, 2), judgeOf(5, 4, 3)}), c.panel56) << c.what;
    test::PlacementRules rules;
    rules.round = 4;
    rules.fit = false;
    const auto problems = test::CheckPlacedRound(t, rules);
    EXPECT_TRUE(problems.empty()) << c.what << test::PlacementProblemText(problems);
    for (int team = 1; team <= 6; ++team)
      for (int s = 1; s <= 3; ++s) EXPECT_EQ(savedJudge(team, 4, s), judgeOf(team, 4, s)) << c.what;
  }
}

TEST_F(BoardTest, SwapsLowerTheSumsAndKeepDebatesMutual) {
  setFormat('N', 1);
  pairRound(2, 2);
  judge(1);
  judge(2);
  judgeDebate(2, 1, 1);
  judgeDebate(2, 3, 2);
  struct Case {
    const char* what;
    int neg2, swaps;  // team 2's preference for judge 2
  };
  const Case cases[] = {{"both debates better and mutual", 1, 1}, {"debate 1-2 would be two apart", 3, 0}};
  for (const Case& c : cases) {
    judgeDebate(2, 1, 1);
    judgeDebate(2, 3, 2);
    prefs(1, 2, 1, 3, 3);
    prefs(1, 2, 2, 1, c.neg2);
    prefs(3, 4, 1, 1, 1);
    prefs(3, 4, 2, 3, 3);
    OptimizeSwapsCommand(t, 1, 2);
    EXPECT_EQ(judgeOf(1, 2), c.swaps ? 2 : 1) << c.what;
    EXPECT_EQ(judgeOf(3, 2), c.swaps ? 1 : 2) << c.what;
    EXPECT_EQ(savedJudge(4, 2, 1), judgeOf(3, 2)) << c.what;
  }
}

// In a flighted division a judge may hear a debate of each flight: a swap
// that would seat him twice on one debate, or on two debates of one flight,
// is not made. The same swap with each judge on one debate is made.
TEST_F(BoardTest, SwapsNeverSeatAJudgeTwiceInADebateOrAFlight) {
  setFormat('N', 1);
  t.DivisionSettings(1, 6) = 1;
  pairRound(2, 3);
  for (int j = 1; j <= 3; ++j) judge(j);
  struct Case {
    const char* what;
    std::array<int, 3> debate1, debate3, debate5;  // slots 1 and 2 of the three debates, by their judges
    std::array<int, 3> flights;                    // of debates 1-2, 3-4, 5-6
    bool swapped;
  } cases[] = {
      {"judge 1 on both flights' debates", {1, 0, 0}, {2, 1, 0}, {0, 0, 0}, {1, 2, 1}, false},
      {"judge 2 on both flights' debates", {1, 2, 0}, {2, 0, 0}, {0, 0, 0}, {1, 2, 1}, false},
      {"judge 2 also on a debate of flight A", {1, 0, 0}, {2, 0, 0}, {3, 2, 0}, {1, 2, 1}, false},
      {"each judge on one debate", {1, 0, 0}, {2, 0, 0}, {3, 0, 0}, {1, 2, 1}, true},
  };
  // Debate 1-2 would rather have judge 2, debate 3-4 judge 1; debate 5-6
  // would rather keep judges 2 and 3, and judge 3 suits it alone.
  const int rated[][5] = {{1, 2, 1, 3, 3}, {1, 2, 2, 1, 1}, {1, 2, 3, 5, 5}, {3, 4, 1, 1, 1}, {3, 4, 2, 3, 3},
                          {3, 4, 3, 5, 5}, {5, 6, 1, 5, 5}, {5, 6, 2, 2, 2}, {5, 6, 3, 1, 1}};
  for (const auto& p : rated) prefs(p[0], p[1], p[2], p[3], p[4]);
  for (const Case& c : cases) {
    for (int k = 0; k < 3; ++k) {
      const int a = 2 * k + 1;
      const auto& panel = k == 0 ? c.debate1 : k == 1 ? c.debate3 : c.debate5;
      for (int s = 1; s <= 3; ++s) judgeDebate(2, a, panel[static_cast<std::size_t>(s - 1)], s);
      t.DebateFlight(a, 2) = t.DebateFlight(a + 1, 2) = static_cast<Int>(c.flights[static_cast<std::size_t>(k)]);
    }
    OptimizeSwapsCommand(t, 1, 2);
    EXPECT_EQ(judgeOf(1, 2), c.swapped ? 2 : 1) << c.what;
    EXPECT_EQ(judgeOf(3, 2), c.swapped ? 1 : 2) << c.what;
    test::PlacementRules rules;
    rules.round = 2;
    rules.fit = false;
    rules.rooms = false;
    const auto problems = test::CheckPlacedRound(t, rules);
    EXPECT_TRUE(problems.empty()) << c.what << test::PlacementProblemText(problems);
  }
}

TEST_F(BoardTest, EraseClearsTheWholeBallotAndSaves) {
  pairRound(2, 1);
  for (int j = 1; j <= 3; ++j) judge(j);
  panel(2, 1, 1, 2, 3);
  for (int team : {1, 2})
    for (int s = 1; s <= 3; ++s) {
      t.BallotDecision(team, 2, s) = static_cast<Int>(team);
      t.Speaker1Points(team, 2, s) = t.Speaker3Points(team, 2, s) = t.ReplyPoints(team, 2, s) = 27;
      t.Speaker1Rank(team, 2, s) = t.Speaker3Rank(team, 2, s) = 2;
    }
  SaveBoardRound(t, 1, 2);
  EraseBoardJudges(t, 1, 2);
  for (int team : {1, 2})
    for (int s = 1; s <= 3; ++s) {
      EXPECT_EQ(t.BallotJudge(team, 2, s), 0);
      EXPECT_EQ(t.BallotDecision(team, 2, s), 0);
      EXPECT_EQ(t.Speaker1Points(team, 2, s), 0);
      EXPECT_EQ(t.Speaker3Points(team, 2, s), 0);
      EXPECT_EQ(t.ReplyPoints(team, 2, s), 0);
      EXPECT_EQ(t.Speaker3Rank(team, 2, s), 0);
      EXPECT_EQ(savedJudge(team, 2, s), 0);
    }
  EXPECT_EQ(CountNeedAndHave(t, 2).need, 3);
}

TEST_F(BoardTest, PassesStopOnARoundMarkedN) {
  t.TournLines[10] = "HHHHNNNNNN";
  pairRound(5, 1);
  judge(1);
  prefs(1, 2, 1, 1, 1);
  BuildJudgeEligibility(t, 1, 5);
  PassSettings p;
  p.category = p.limit = 1;
  EXPECT_FALSE(PlaceSlotCommand(t, 1, 5, p));
  EXPECT_FALSE(PlacePairCommand(t, 1, 5, p));
  EXPECT_FALSE(HardToPlaceCommand(t, 1, 5, false));
  EXPECT_FALSE(AutomaticPanelsCommand(t, 1, 5, false));
  bool ignore = false;
  EXPECT_FALSE(AutomaticJudgesCommand(t, 1, 5, ignore));
  EXPECT_EQ(judgeOf(1, 5), 0);
}

TEST_F(BoardTest, PlacementStillWorksAfterAssigningRooms) {
  pairRound(2, 2);
  room(1, "Hall");
  room(2, "Annex");
  judge(1);
  prefs(1, 2, 1, 1, 1);
  BuildJudgeEligibility(t, 1, 2);
  AssignRoomsToDebates(t, 1, 2);
  EXPECT_NE(t.DebateRoom(1, 2), 0);
  EXPECT_NE(t.DebateRoom(3, 2), t.DebateRoom(1, 2));
  PassSettings p;
  p.category = p.limit = 1;
  ASSERT_TRUE(PlaceSlotCommand(t, 1, 2, p));
  EXPECT_EQ(judgeOf(1, 2), 1);
}

TEST_F(BoardTest, AFourHundredTeamDivisionIsListedAndStaffedWhole) {
  pairRound(3, 200);
  for (int j = 1; j <= 400; ++j) judge(j);
  for (int a = 1; a <= 400; a += 2)
    for (int j = 1; j <= 400; ++j) prefs(a, a + 1, j, 1, 1);
  BuildJudgeEligibility(t, 1, 3);
  BuildRowOrder(t, 1, 3, 0);
  EXPECT_EQ(t.SortList1.count, 200);
  PassSettings p;
  p.category = p.limit = 1;
  ASSERT_TRUE(PlaceSlotCommand(t, 1, 3, p));
  EXPECT_EQ(CountNeedAndHave(t, 3).need, 400);  // every slot 1 of the 200 debates filled
  expectNoJudgeTwice(3);
}

TEST_F(BoardTest, AutomaticJudgesInRoundTwoFillsAllSlots) {
  pairRound(2, 2);
  for (int j = 1; j <= 6; ++j) judge(j);
  for (int j = 1; j <= 6; ++j) prefs(1, 2, j, 1, 1), prefs(3, 4, j, 2, 2);
  BuildJudgeEligibility(t, 1, 2);
  bool ignore = true;
  ASSERT_TRUE(AutomaticJudgesCommand(t, 1, 2, ignore));
  EXPECT_TRUE(ignore);  // rounds 1 and 2 leave the box alone
  EXPECT_EQ(CountNeedAndHave(t, 2).need, 0);
  expectNoJudgeTwice(2);
}

}  // namespace
}  // namespace kalv::board
