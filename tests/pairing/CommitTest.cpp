// The commit of a pair list into the round, and the power-match run that
// chooses the procedure, pulls the flags, reports and commits.

#include "PairingFixture.h"
#include "data/DebatesHeld.h"
#include "data/RecordFile.h"
#include "data/Records.h"
#include "pairing/CommitPairList.h"
#include "pairing/PowerMatch.h"
#include "standings/Standings.h"

namespace kalv::test {

namespace {

struct Commit : PairingFixture {
  std::string prelim(int team) const { return openData(t, kPResultFile).read(team); }
  std::string third(int team) const { return openData(t, kSpeaker3File).read(team); }
  // A whole round of results of an earlier pairing, on both teams.
  void oldResult(int team, int round) {
    t.Opponent(team, round) = 99;
    t.DebateSide(team, round) = 1;
    t.DebateRoom(team, round) = 7;
    t.RoundOutcome(team, round) = 2;
    t.PullFlag(team, round) = 1;
    t.DebateFlight(team, round) = 2;
    for (int s = 1; s <= 3; ++s) {
      t.BallotJudge(team, round, s) = 5;
      t.BallotDecision(team, round, s) = 1;
      t.Speaker1Points(team, round, s) = t.Speaker2Points(team, round, s) = 27;
      t.Speaker3Points(team, round, s) = t.ReplyPoints(team, round, s) = 26;
      t.Speaker1Rank(team, round, s) = t.Speaker2Rank(team, round, s) = t.Speaker3Rank(team, round, s) = 2;
    }
  }
  void expectRoundCleared(int team, int round) const {
    EXPECT_EQ(t.DebateRoom(team, round), 0);
    EXPECT_EQ(t.PullFlag(team, round), 0);
    EXPECT_EQ(t.DebateFlight(team, round), 0);
    for (int s = 1; s <= 3; ++s) {
      EXPECT_EQ(t.BallotJudge(team, round, s), 0);
      EXPECT_EQ(t.BallotDecision(team, round, s), 0);
      for (float v : {t.Speaker1Points(team, round, s), t.Speaker2Points(team, round, s),
                      t.Speaker3Points(team, round, s), t.ReplyPoints(team, round, s)})
        EXPECT_EQ(v, 0.0f);
      EXPECT_EQ(t.Speaker1Rank(team, round, s) + t.Speaker2Rank(team, round, s) + t.Speaker3Rank(team, round, s), 0);
    }
  }
};

TEST_F(Commit, DebatesAndTheByeAreWrittenClearedAndSaved) {
  standings(3);
  for (int team = 1; team <= 3; ++team) oldResult(team, 2);
  t.PairList(1, 0) = 2, t.PairList(1, 1) = 1;
  t.PairList(2, 0) = 3;
  t.RoundOutcome(3, 2) = 1;
  CommitPairList(t, 2);
  EXPECT_EQ(t.Opponent(2, 2), 1);
  EXPECT_EQ(t.Opponent(1, 2), 2);
  EXPECT_EQ(t.DebateSide(2, 2), 1);
  EXPECT_EQ(t.DebateSide(1, 2), 2);
  EXPECT_EQ(t.RoundOutcome(1, 2), 0);
  EXPECT_EQ(t.RoundOutcome(3, 2), 1);
  EXPECT_EQ(t.Opponent(3, 2), 0);
  for (int team = 1; team <= 3; ++team) {
    expectRoundCleared(team, 2);
    EXPECT_EQ(prelim(team), EncodePrelimRecord(t, team)) << team;
    EXPECT_EQ(third(team).substr(24), EncodeThirdSpeakerTail(t, team)) << team;
  }
  EXPECT_EQ(Field(prelim(2), 4, 3), "  1");
}

TEST_F(Commit, RowsThatAreNoDebateChangeNothing) {
  standings(4);
  oldResult(1, 2);
  oldResult(4, 2);
  t.RoundOutcome(4, 2) = 0;
  const std::string before1 = prelim(1), before4 = prelim(4);
  t.PairList(1, 0) = 0, t.PairList(1, 1) = 1;  // no affirmative
  t.PairList(2, 0) = 4, t.PairList(2, 1) = 0;  // a bye row whose team holds no bye
  CommitPairList(t, 2);
  EXPECT_EQ(t.Opponent(1, 2), 99);
  EXPECT_EQ(t.DebateRoom(4, 2), 7);
  EXPECT_EQ(prelim(1), before1);
  EXPECT_EQ(prelim(4), before4);
}

TEST_F(Commit, TeamListedTwiceKeepsItsLastRow) {
  standings(3);
  t.PairList(1, 0) = 1, t.PairList(1, 1) = 2;
  t.PairList(2, 0) = 3, t.PairList(2, 1) = 1;
  CommitPairList(t, 2);
  EXPECT_EQ(t.Opponent(1, 2), 3);
  EXPECT_EQ(t.DebateSide(1, 2), 2);
}

TEST_F(Commit, BracketPastNineStoresItsLastDigit) {
  standings(2);
  t.PairedBracket(1, 9) = 12;
  t.BracketMark(1, 9) = 9;
  t.PairList(1, 0) = 1, t.PairList(1, 1) = 2;
  CommitPairList(t, 9);
  EXPECT_EQ(Field(prelim(1), 531, 1), "2");  // round 9 of the bracket columns
  EXPECT_EQ(t.PairedBracket(1, 9), 12) << "memory keeps the whole bracket";
}

// A debate written for two teams new to each other begins without a result
// on either side, whatever either kept of an earlier debate of the round
// (every speaker's points and ranks, every slot); two teams that debate
// each other already keep their ballots, also with their sides reversed.
TEST_F(Commit, ADebateWrittenBeginsWithoutAResultUnlessItIsTheirs) {
  standings(4);
  oldResult(1, 2);  // a debate that took place against a contestant gone since
  WriteDebate(t, 2, 2, 1);
  for (int team : {1, 2}) {
    expectRoundCleared(team, 2);
    EXPECT_FALSE(DebateEntered(t, 2, team)) << team;
  }
  for (int team : {3, 4}) oldResult(team, 2);
  t.Opponent(3, 2) = 4, t.Opponent(4, 2) = 3;
  t.DebateSide(4, 2) = 2;
  WriteDebate(t, 2, 4, 3);
  for (int team : {3, 4}) {
    EXPECT_TRUE(DebateEntered(t, 2, team)) << team;
    EXPECT_EQ(t.BallotDecision(team, 2, 3), 1) << team;
    EXPECT_EQ(t.Speaker3Points(team, 2, 3), 26.0f) << team;
  }
  EXPECT_EQ(t.DebateSide(4, 2), 1);
}

using PowerMatchRun = Commit;

TEST_F(PowerMatchRun, ProcedureChoice) {
  using P = PowerProcedure;
  struct Case {
    const char* what;
    char format, letter;
    int round, teams, flip, cursor;
    P expected;
  };
  const Case cases[] = {
      {"four-person", '8', 'P', 2, 10, 0, 0, P::FourPersonFormat},
      {"H flips", ' ', 'H', 2, 10, 1, 0, P::HighHighFree},
      {"H odd", ' ', 'H', 3, 10, 0, 0, P::HighHighFree},
      {"H even alternative", ' ', 'H', 2, 10, 0, 94, P::SideDueGroups},
      {"H even", ' ', 'H', 2, 10, 0, 0, P::HighHighSideDue},
      {"L flips", ' ', 'L', 2, 10, 1, 0, P::HighLowFree},
      {"L odd 24", ' ', 'L', 3, 24, 0, 0, P::HighLowOddRound},
      {"L odd 25", ' ', 'L', 3, 25, 0, 0, P::HighLowFree},
      {"L odd alternative", ' ', 'L', 3, 60, 0, 94, P::HighLowOddRound},
      {"L even 49", ' ', 'L', 4, 49, 0, 0, P::SideDueGroups},
      {"L even 50", ' ', 'L', 4, 50, 0, 0, P::HighLowSideDue},
      {"L even alternative", ' ', 'L', 4, 60, 0, 94, P::SideDueGroups},
      {"preset", ' ', 'P', 4, 60, 0, 0, P::None},
  };
  for (const Case& c : cases) {
    t.TournLines[8] = std::string("011") + c.format;
    plan(std::string(9, c.letter));
    t.CurrentRound = static_cast<Int>(c.round);
    t.TeamOrder(0, 0) = static_cast<Int>(c.teams);
    t.FlipCoin[1] = static_cast<Int>(c.flip);
    t.ListCursor = static_cast<Int>(c.cursor);
    EXPECT_EQ(ChoosePowerProcedure(t), c.expected) << c.what;
  }
}

TEST_F(PowerMatchRun, PullFlagsOfEarlierRounds) {
  plan("LLPLLLLLL");
  standings(4);
  met(1, 2, 2);
  met(3, 4, 2);
  met(1, 3, 3);
  met(2, 4, 4);
  t.CumulativeWins(1, 1) = 0, t.CumulativeWins(2, 1) = 1;  // 1 pulled up in round 2, 2 pulled down
  t.CumulativeWins(3, 1) = 1, t.CumulativeWins(4, 1) = 1;  // equal: no pull
  t.PullFlag(3, 2) = 1;
  t.PullFlag(1, 3) = 2;  // a preset round: cleared
  t.PullFlag(2, 1) = 1;  // round 1 is never touched
  t.PullFlag(2, 4) = 2;  // nor the round being paired
  RecomputePullFlags(t, 1, 4);
  EXPECT_EQ(t.PullFlag(1, 2), 1);
  EXPECT_EQ(t.PullFlag(2, 2), 2);
  EXPECT_EQ(t.PullFlag(3, 2), 0);
  EXPECT_EQ(t.PullFlag(1, 3), 0);
  EXPECT_EQ(t.PullFlag(2, 1), 1);
  EXPECT_EQ(t.PullFlag(2, 4), 2);
}

// A division of five teams ranked by the standings engine after round 1,
// each of which already had a bye or forfeit: nobody can take the bye.
TEST_F(PowerMatchRun, UnpairedTeamNamedBeforeTheCommit) {
  dialogs.messagesAllowed = 1;
  plan("PHHHHHHHH");
  for (int team = 1; team <= 5; ++team) {
    t.TeamName[team] = Left("Team " + std::to_string(team), 24);
    t.TeamDivision[team] = 1;
    t.RoundOutcome(team, 1) = 1;
  }
  t.CurrentRound = 2;
  t.ThroughRound = 1;
  ComputeStandings(t);
  ASSERT_EQ(t.TeamOrder(0, 0), 5);
  t.FlipCoin[1] = 1;
  oldResult(t.TeamOrder(5, 0), 2);
  EXPECT_EQ(PowerMatchRound(t, dialogs, rule), PowerProcedure::HighHighFree);
  ASSERT_EQ(dialogs.messages.size(), 1u);
  const int left = t.TeamOrder(5, 0);
  EXPECT_EQ(dialogs.lastText(),
            "No opponent could be found in round 2 for this team, so it has no debate in this round:\n" +
                Trim(t.TeamName[left]) + " (" + std::to_string(left) + ")");
  EXPECT_NE(dialogs.lastText().find(Trim(t.TeamName[left]) + " (" + std::to_string(left) + ")"), std::string::npos)
      << dialogs.lastText();
  EXPECT_EQ(t.Opponent(left, 2), 0);
  // The erased round of the team left over reaches the file too.
  EXPECT_EQ(prelim(left), EncodePrelimRecord(t, left));
  for (int k = 1; k <= 4; ++k) {
    const int team = t.TeamOrder(k, 0);
    EXPECT_GT(t.Opponent(team, 2), 0);
    EXPECT_EQ(prelim(team), EncodePrelimRecord(t, team));
  }
}

}  // namespace
}  // namespace kalv::test
