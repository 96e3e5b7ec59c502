#include "pairing/OnScreenBoard.h"

#include "PairingFixture.h"
#include "PlacementInvariants.h"

namespace kalv::test {
namespace {

using Side = OnScreenBoard::Side;
constexpr Side L = OnScreenBoard::kLeft;
constexpr Side R = OnScreenBoard::kRight;

// A division ranked in team-number order, board built from the tables.
struct Board : PairingFixture {
  OnScreenBoard b{t};

  void SetUp() override {
    PairingFixture::SetUp();
    for (auto* table : {&t.DebateRoom, &t.PairedBracket, &t.BracketMark}) table->fill(0);
    t.BallotJudge.fill(0);
    t.BallotDecision.fill(0);
    t.PrelimJudges = 1;
  }
  // Back to a division without history, bracket marks included.
  void fresh() {
    reset();
    for (auto* table : {&t.PairedBracket, &t.BracketMark}) table->fill(0);
  }
  void build(int round) {
    t.CurrentRound = static_cast<Int>(round);
    b.BuildBoard();
  }
  std::vector<int> list(Side s) const { return b.list(s); }
};

TEST_F(Board, OpeningChoosesTheNextPowerMatchedRound) {
  struct Case {
    std::string plan;
    int current, expected;
  };
  for (const Case& c :
       {Case{"PPPPHLLLL", 4, 5}, Case{"PPPPPPPPP", 4, 4}, Case{"PPPLPPPPP", 4, 4}, Case{"PPLLLLLLL", 12, 3}}) {
    plan(c.plan);
    t.CurrentRound = static_cast<Int>(c.current);
    b.ChooseBoardRound();
    EXPECT_EQ(t.CurrentRound, c.expected) << c.plan << " from " << c.current;
  }
}

TEST_F(Board, FirstRoundOfAnOddDivisionGivesTheLowestTeamTheAutomaticBye) {
  standings(5);
  build(1);
  EXPECT_TRUE(b.autoBye(5));
  EXPECT_EQ(t.RoundOutcome(5, 1), 1);
  EXPECT_EQ(list(L), (std::vector<int>{1, 2, 3, 4}));
  EXPECT_TRUE(list(R).empty());
  EXPECT_EQ(b.status()[0].even, "Even");  // only the teams on the board count
  EXPECT_EQ(b.status()[0].paired, "Unpaired");
  EXPECT_FALSE(b.status()[1].enabled);
}

TEST_F(Board, AutomaticByeSkipsEarlierByesAndTakesTheShortSide) {
  // Round 3: teams 1, 3 were affirmative in round 2 (due negative), teams
  // 2, 4, 5 negative (due affirmative): one more due affirmative, so the bye
  // goes to the lowest due-affirmative team without an earlier bye.
  standings(5);
  t.CurrentRound = 3;
  dueNeg({1, 3});
  dueAff({2, 4, 5});
  t.RoundOutcome(5, 1) = 1;
  build(3);
  EXPECT_TRUE(b.autoBye(4));
  EXPECT_TRUE(b.onBoard(5));
}

TEST_F(Board, AFreeTeamEvensTheSidesInAnEvenDivision) {
  standings(4);
  dueNeg({1, 2});
  dueAff({3});  // team 4 had no debate: free, and due affirmative fills the gap
  build(2);
  EXPECT_EQ(b.sideDue(4), 1);
  EXPECT_EQ(list(L), (std::vector<int>{3, 4}));
  EXPECT_EQ(list(R), (std::vector<int>{1, 2}));
  EXPECT_EQ(b.status()[0].even, "Even");
}

TEST_F(Board, RowsShowRecordsAndEarlierPullsByesAndForfeits) {
  standings(2);
  t.TeamCode[1] = " AB ";
  t.TeamTieValues(1, 1) = "2-1";
  t.TeamTieValues(1, 2) = "  123.456";
  t.TeamOrder(1, 4) = 7;
  t.PullFlag(1, 2) = 1;
  t.PullFlag(1, 3) = 1;
  t.PullFlag(1, 4) = 2;
  t.RoundOutcome(1, 1) = 2;
  t.RoundOutcome(1, 2) = 1;
  build(5);
  const auto& row = b.rows(L).at(0);
  EXPECT_EQ(row.label, "1. AB");
  EXPECT_EQ(row.record, "2-1");
  EXPECT_EQ(row.breaker, "123.4");
  EXPECT_EQ(row.opposition, "7");
  EXPECT_EQ(row.up, "UU");
  EXPECT_EQ(row.down, "D");
  EXPECT_EQ(row.bye, "FB");
}

TEST_F(Board, ClickingPairsInAnEvenRoundAndLinksTheRows) {
  standings(4);
  dueNeg({1, 2});
  dueAff({3, 4});
  school(3, 500);
  school(2, 500);
  build(2);
  b.clickTeam(L, 0);  // team 3
  EXPECT_EQ(b.mode(), OnScreenBoard::Mode::ChooseLeft);
  EXPECT_EQ(b.message(), "Select a negative opponent Team 3");
  EXPECT_FALSE(b.rows(R)[0].red);
  EXPECT_TRUE(b.rows(R)[1].red);  // team 2: same school
  b.clickTeam(R, 1);              // not eligible: the selection ends
  EXPECT_EQ(b.mode(), OnScreenBoard::Mode::Idle);
  EXPECT_EQ(b.partner(3), 0);
  b.clickTeam(R, 1);  // team 2 picks first now
  EXPECT_EQ(b.message(), "Select an affirmative opponent Team 2");
  b.clickTeam(R, 0);  // the same list: a new selection with team 1
  EXPECT_EQ(t.SelectedNeg, 1);
  b.clickTeam(L, 1);  // team 4
  EXPECT_EQ(b.partner(1), 4);
  EXPECT_EQ(b.partner(4), 1);
  EXPECT_TRUE(b.rows(L)[1].paired);
  EXPECT_EQ(b.lines(), (std::vector<std::pair<int, int>>{{1, 0}}));
  // A paired team is ignored; a double click undoes the pair.
  b.clickTeam(L, 1);
  EXPECT_EQ(b.mode(), OnScreenBoard::Mode::Idle);
  b.doubleClickTeam(R, 0);
  EXPECT_EQ(b.partner(1), 0);
  EXPECT_EQ(b.partner(4), 0);
}

TEST_F(Board, OddRoundSelectionStaysOpenOnATeamItMayNotMeet) {
  standings(4);
  met(1, 2, 1);
  build(3);
  b.clickTeam(L, 0);
  EXPECT_EQ(b.message(), "Select an opponent for Team 1");
  EXPECT_FALSE(b.rows(L)[0].red);  // the team itself is not painted
  EXPECT_TRUE(b.rows(L)[1].red);
  b.clickTeam(L, 1);
  EXPECT_EQ(b.mode(), OnScreenBoard::Mode::ChooseLeft);
  EXPECT_FALSE(b.rows(L)[1].red);
  EXPECT_EQ(b.partner(2), 0);
  b.clickTeam(L, 2);
  EXPECT_EQ(b.partner(1), 3);
  EXPECT_EQ(b.mode(), OnScreenBoard::Mode::Idle);
}

TEST_F(Board, MovesByesAndTheBracketStatus) {
  standings(4, {1, 1, 1, 1});
  build(3);
  b.selectBracket(1);
  EXPECT_FALSE(b.status()[0].enabled);
  b.setMode(OnScreenBoard::Mode::Bye);
  EXPECT_EQ(b.message(), "Click on a team abbreviation to assign a bye.");
  b.clickTeam(L, 3);
  EXPECT_EQ(b.partner(4), -1);
  EXPECT_TRUE(b.rows(L)[3].paired);
  b.setMode(OnScreenBoard::Mode::MoveDown);
  b.clickTeam(L, 3);
  EXPECT_EQ(b.bracketOf(4), 2);
  EXPECT_EQ(b.partner(4), -1);  // keeps its bye
  EXPECT_EQ(t.PairedBracket(4, 3), 2);
  EXPECT_EQ(t.BracketMark(4, 3), 9);
  EXPECT_EQ(b.status()[1].even, "Uneven");
  EXPECT_EQ(b.status()[2].even, "Uneven");
  EXPECT_EQ(b.status()[2].paired, "Paired");  // a bye counts as paired
  b.setMode(OnScreenBoard::Mode::MoveUp);
  b.clickTeam(L, 0);
  EXPECT_EQ(b.bracketOf(1), 0);
  // The mark brings the team back to its new bracket at the next build.
  build(3);
  EXPECT_EQ(b.bracketOf(4), 2);
  EXPECT_EQ(b.bracketOf(1), 0);
  b.PlaceInSingleBracket();
  for (int team = 1; team <= 4; ++team) EXPECT_EQ(b.bracketOf(team), 0);
  EXPECT_EQ(t.PairedBracket(2, 3), 0);
  EXPECT_EQ(t.BracketMark(2, 3), 0);
}

TEST_F(Board, AutoEvenPullsUpOrDown) {
  // Odd round: bracket 0 of 3 teams over bracket 1 of teams 4-7 (team 4
  // pulled up twice, team 5 strongest opposition) and bracket 2 (team 8).
  struct Case {
    std::string rule;
    int movedTeam, toBracket;
  };
  for (const Case& c : {Case{"1", 6, 0}, Case{"0", 2, 1}, Case{"", 2, 1}}) {
    fresh();
    standings(8, {0, 0, 0, 1, 1, 1, 1, 2});
    eveningRule(c.rule);
    t.PullFlag(4, 2) = 1;
    t.TeamOrder(5, 4) = 20;
    t.TeamOrder(6, 4) = 3;
    t.TeamOrder(7, 4) = 3;
    t.TeamOrder(8, 4) = 0;
    t.PullFlag(3, 2) = 2;  // pulled down before: not in the first pass
    build(3);
    b.AutoEvenBracket();
    EXPECT_EQ(b.bracketOf(c.movedTeam), c.toBracket) << "rule '" << c.rule << "'";
    EXPECT_EQ(t.BracketMark(c.movedTeam, 3), 9);
    EXPECT_EQ(b.status()[0].even, "Even");
  }
}

TEST_F(Board, PullUpKeyWrapsOppositionWinsOfNinetyOrMore) {
  standings(4, {0, 1, 1, 2});
  eveningRule("1");
  t.TeamOrder(2, 4) = 5;   // key 15
  t.TeamOrder(3, 4) = 91;  // key 01
  build(3);
  b.AutoEvenBracket();
  EXPECT_EQ(b.bracketOf(3), 0);
  EXPECT_EQ(b.bracketOf(2), 1);
}

TEST_F(Board, EvenRoundShortfallOfTwo) {
  // Bracket 0: teams 1-5 due affirmative, 6-8 due negative; bracket 1: 9-12
  // due negative.
  for (const std::string rule : {"1", "0"}) {
    fresh();
    standings(12, {0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1});
    eveningRule(rule);
    t.CurrentRound = 4;
    dueAff({1, 2, 3, 4, 5});
    dueNeg({6, 7, 8, 9, 10, 11, 12});
    build(4);
    b.AutoEvenBracket();
    if (rule == "1") {
      EXPECT_EQ(list(R), (std::vector<int>{6, 7, 8, 9, 10}));
    } else {
      EXPECT_EQ(list(L), (std::vector<int>{1, 2, 3}));
      EXPECT_EQ(b.bracketOf(4), 1);
      EXPECT_EQ(b.bracketOf(5), 1);
    }
  }
}

TEST_F(Board, PullDownStopsWhenTheShortfallIsMet) {
  // Odd round, bracket 0 of 3: all pulled down once; team 2 also pulled up
  // once, so the second pass moves it and the third pass moves nobody.
  standings(4, {0, 0, 0, 1});
  for (int team = 1; team <= 3; ++team) t.PullFlag(team, 2) = 2;
  t.PullFlag(2, 3) = 1;
  build(5);
  b.AutoEvenBracket();
  EXPECT_EQ(b.bracketOf(2), 1);
  EXPECT_EQ(b.bracketOf(3), 0);
  // Pull-down from bracket 8 reaches bracket 9, which has no option.
  fresh();
  standings(4, {8, 8, 8, 0});
  build(3);
  b.selectBracket(8);
  b.AutoEvenBracket();
  EXPECT_EQ(b.bracketOf(3), 9);
  EXPECT_EQ(b.list(L), (std::vector<int>{1, 2}));
}

TEST_F(Board, AutoPairHighLowAndHighHigh) {
  using Pairs = std::vector<std::pair<int, int>>;
  auto pairs = [&](const std::vector<int>& teams) {
    Pairs p;
    for (int team : teams) p.emplace_back(team, b.partner(team));
    return p;
  };
  // Odd round of six.
  plan("LLLLLLLLL");
  standings(6);
  build(3);
  b.AutoPairBracket();
  EXPECT_EQ(pairs({1, 2, 3}), (Pairs{{1, 6}, {2, 5}, {3, 4}}));
  plan("LLHLLLLLL");
  build(3);
  b.AutoPairBracket();
  EXPECT_EQ(pairs({1, 3, 5}), (Pairs{{1, 2}, {3, 4}, {5, 6}}));
  // Even round of 4 + 4.
  fresh();
  standings(8);
  dueAff({1, 2, 3, 4});
  dueNeg({5, 6, 7, 8});
  build(2);
  b.AutoPairBracket();
  EXPECT_EQ(pairs({1, 2, 5, 6}), (Pairs{{1, 8}, {2, 7}, {5, 4}, {6, 3}}));
  plan("LHLLLLLLL");
  build(2);
  b.AutoPairBracket();
  EXPECT_EQ(pairs({1, 2, 3, 4}), (Pairs{{1, 5}, {2, 6}, {3, 7}, {4, 8}}));
}

TEST_F(Board, AutoPairKeepsSchoolsBlocksAndRematchesApart) {
  standings(4);
  // Team 1 may meet only team 2; team 3 nobody.
  school(1, 500);
  school(4, 500);
  block(3, 2);
  block(4, 3);
  met(1, 3, 1);
  build(3);
  b.AutoPairBracket();
  EXPECT_EQ(b.partner(1), 2);
  EXPECT_EQ(b.partner(3), 0);
  EXPECT_EQ(b.partner(4), 0);
  EXPECT_EQ(b.status()[0].paired, "Unpaired");
  // Teams of school 0 that already meet in this round may meet again.
  fresh();
  standings(2);
  met(1, 2, 3);
  build(3);
  b.UnpairBracket();
  b.AutoPairBracket();
  EXPECT_EQ(b.partner(1), 2);
}

TEST_F(Board, CommitWritesByesAndNewPairsOnly) {
  standings(6);
  t.CurrentRound = 3;
  dueNeg({1});
  // The round holds 3-4 with a room and a ballot; 5 met 6.
  t.Opponent(3, 3) = 4;
  t.Opponent(4, 3) = 3;
  t.DebateSide(3, 3) = 2;
  t.DebateSide(4, 3) = 1;
  t.DebateRoom(3, 3) = t.DebateRoom(4, 3) = 7;
  t.BallotDecision(3, 3, 1) = 1;
  t.Opponent(5, 3) = 6;
  t.Opponent(6, 3) = 5;
  t.DebateRoom(5, 3) = t.DebateRoom(6, 3) = 8;
  t.BallotDecision(6, 3, 1) = 1;
  t.DebateFlight(3, 3) = t.DebateFlight(4, 3) = 1;
  t.DebateFlight(5, 3) = t.DebateFlight(6, 3) = 2;
  const auto before = std::make_unique<Tournament>(t);
  build(3);
  b.doubleClickTeam(L, 4);  // undo 5-6
  b.clickTeam(L, 0);
  b.clickTeam(L, 4);  // 1 meets 5
  b.setMode(OnScreenBoard::Mode::Bye);
  b.clickTeam(L, 1);  // 2 has the bye
  b.CommitBoard();
  // The kept pair: sides, room and ballot stay.
  EXPECT_EQ(t.DebateSide(3, 3), 2);
  EXPECT_EQ(t.DebateRoom(3, 3), 7);
  EXPECT_EQ(t.BallotDecision(3, 3, 1), 1);
  // The new pair: team 1 on the side it is due, no room.
  EXPECT_EQ(t.Opponent(1, 3), 5);
  EXPECT_EQ(t.Opponent(5, 3), 1);
  EXPECT_EQ(t.DebateSide(1, 3), 2);
  EXPECT_EQ(t.DebateSide(5, 3), 1);
  EXPECT_EQ(t.DebateRoom(5, 3), 0);
  EXPECT_EQ(t.DebateFlight(5, 3), 0);
  EXPECT_EQ(t.DebateFlight(3, 3), 1);
  // Both sides of the new pair begin clean; both of the kept pair keep all.
  auto problems = CheckDebatesAlike(t, 3);
  for (auto& p : CheckNewDebatesBeginClean(*before, t, 3)) problems.push_back(p);
  for (auto& p : CheckKeptDebatesKept(*before, t, 3)) problems.push_back(p);
  EXPECT_TRUE(problems.empty()) << PlacementProblemText(problems);
  EXPECT_EQ(t.RoundOutcome(2, 3), 1);
  EXPECT_EQ(t.Opponent(2, 3), 0);
  // Team 6 lost its debate with 5: nothing of it stays.
  EXPECT_EQ(t.Opponent(6, 3), 0);
  EXPECT_EQ(t.DebateRoom(6, 3), 0);
  EXPECT_EQ(t.BallotDecision(6, 3, 1), 0);
}

// A debate of the round that took place against a contestant withdrawn since
// (a late entry took its number, which ends the naming) stands: its team
// names no opponent but keeps its side and its result, and stays off the
// board, neither offered to "Auto Pair" nor written by the commit, nor given
// the automatic bye. A bye given before (no side) is no such debate.
TEST_F(Board, ADebateThatTookPlaceAgainstAWithdrawnContestantStaysOffTheBoard) {
  struct Case {
    const char* what;
    int side, outcome, decision;
    bool held;
  } cases[] = {
      {"a forfeit", 2, 2, 0, true},
      {"a ballot's bye", 2, 1, 0, true},
      {"a decided ballot", 1, 0, 2, true},
      {"a bye given before", 0, 1, 0, false},
  };
  // Team 2 ranked last: of an even division, then of an odd one (due the
  // automatic bye); in the last, no late entry yet: team 2 still names the
  // number of the contestant deleted, which is ranked no more.
  const std::vector<std::vector<int>> rankings = {{1, 3, 4, 2}, {1, 3, 4, 5, 2}, {6, 3, 4, 2}};
  for (const auto& ranking : rankings)
    for (const Case& c : cases) {
      const std::string what = std::string(c.what) + (ranking[0] == 6 ? ", no late entry, " : ", ") +
                               std::to_string(ranking.size()) + " teams";
      fresh();
      t.BallotJudge.fill(0);
      t.BallotDecision.fill(0);
      plan("LLLLLLLLL");
      rankAs(ranking);
      // Team 2's debate of round 3 against a withdrawn contestant; team 1 is
      // the late entry, without a round.
      t.DebateSide(2, 3) = static_cast<Int>(c.side);
      t.RoundOutcome(2, 3) = static_cast<Int>(c.outcome);
      t.BallotDecision(2, 3, 1) = static_cast<Int>(c.decision);
      if (c.side != 0) t.BallotJudge(2, 3, 1) = 9;
      if (ranking[0] == 6 && c.side != 0) t.Opponent(2, 3) = 1;
      const auto before = std::make_unique<Tournament>(t);
      build(3);
      if (c.held) {
        EXPECT_FALSE(b.onBoard(2)) << what;
        EXPECT_FALSE(b.autoBye(2)) << what;
      }
      b.AutoPairBracket();
      b.CommitBoard();
      EXPECT_EQ(t.Opponent(2, 3), before->Opponent(2, 3)) << what << ": team 2 was paired";
      EXPECT_EQ(t.RoundOutcome(2, 3), before->RoundOutcome(2, 3)) << what;
      EXPECT_EQ(t.BallotDecision(2, 3, 1), before->BallotDecision(2, 3, 1)) << what;
      if (c.held) {
        EXPECT_EQ(t.DebateSide(2, 3), c.side) << what;
        EXPECT_EQ(t.BallotJudge(2, 3, 1), 9) << what;
      }
      EXPECT_NE(t.Opponent(ranking[0], 3), 0) << what << ": the late entry was not paired";
    }
}

// A debate of the round against a contestant deleted since that did not
// take place (no result code, no ballot) is no debate: its team, which
// still names the deleted number, is unpaired on the board, "Auto Pair"
// pairs it anew and the commit writes its new debate; nothing is written
// against the deleted number, nor into his entries.
TEST_F(Board, ADebateNotHeldAgainstADeletedContestantIsPairedAnew) {
  struct Case {
    int side, judge;
  } cases[] = {{1, 0}, {2, 0}, {1, 9}, {2, 9}};
  for (const Case& c : cases) {
    const std::string what = "side " + std::to_string(c.side) + (c.judge ? ", a judge placed" : ", no judge");
    fresh();
    t.BallotJudge.fill(0);
    t.BallotDecision.fill(0);
    plan("LLLLLLLLL");
    // Contestant 1 is deleted: no name, no rank, no entries of his own;
    // team 2 still names him in round 3.
    rankAs({2, 3, 4, 5});
    t.Opponent(2, 3) = 1;
    t.DebateSide(2, 3) = static_cast<Int>(c.side);
    t.BallotJudge(2, 3, 1) = static_cast<Int>(c.judge);
    build(3);
    EXPECT_TRUE(b.onBoard(2)) << what;
    EXPECT_EQ(b.partner(2), 0) << what << ": team 2 shows as paired with the deleted number";
    b.AutoPairBracket();
    b.CommitBoard();
    const int o = t.Opponent(2, 3);
    EXPECT_TRUE(o >= 3 && o <= 5) << what << ": team 2 meets " << o;
    if (o >= 3 && o <= 5) EXPECT_EQ(t.Opponent(o, 3), 2) << what;
    for (int team = 2; team <= 5; ++team) EXPECT_NE(t.Opponent(team, 3), 0) << what << ": team " << team;
    EXPECT_EQ(t.Opponent(1, 3), 0) << what;
    EXPECT_EQ(t.DebateSide(1, 3), 0) << what;
    EXPECT_EQ(t.BallotJudge(2, 3, 1), 0) << what << ": a new debate begins without the old one's judge";
  }
}

}  // namespace
}  // namespace kalv::test
