// The district board: clearing numbers, candidates and hand placement.

#include <QAbstractButton>
#include <QCoreApplication>
#include <QListWidget>

#include "PlacementFixture.h"
#include "ScreenDriver.h"
#include "Support.h"
#include "data/FileSet.h"
#include "data/Records.h"
#include "placement/District.h"
#include "placement/screens/frm5District1.h"

namespace kalv::test {
namespace {

struct DistrictTest : PlacementFixture {
  StrictDialogs dialogs;  // a dialog a case did not script fails it
  placement::DistrictBoard board{t};
  void SetUp() override {
    PlacementFixture::SetUp();
    t.CurrentRound = 1;
    t.DivisionSettings(1, 3) = 2;
  }
  std::vector<std::string> headingOf(const std::vector<std::string>& list, int judge) {
    std::string heading;
    std::vector<std::string> found;
    for (const std::string& line : list) {
      if (line.rfind("--> ", 0) == 0) heading = line;
      else if (!line.empty() && ValInt(line.substr(0, 3)) == judge) found.push_back(heading);
    }
    return found;
  }
};

TEST_F(DistrictTest, RoundsOfTheDivisionEndAtTheFirstN) {
  t.TournLines[10] = "PPPPPPPPPN";
  EXPECT_EQ(board.countDivisionRounds(), 9);
  t.TournLines[10] = "PPPPPPNPPP";
  EXPECT_EQ(board.countDivisionRounds(), 6);
}

TEST_F(DistrictTest, ReportOfRoundOne) {
  pairRound(1, 1);
  const std::vector<std::string> lines = board.magicNumberReport();
  ASSERT_GE(lines.size(), 6u);
  EXPECT_EQ(lines[0], "You are currently in round: 1");
  EXPECT_EQ(lines[1], "Number of rounds at the tournament: 6");
  EXPECT_EQ(lines[2], "There are  2 teams with  0 wins.");
  EXPECT_EQ(lines[3], "BRACKETS (Assuming there are  5 rounds still not paired):");
  EXPECT_EQ(lines[4], " 6 win bracket: 0 hard teams 0 possible for a total of: 0");
  EXPECT_EQ(lines[9], " 1 win bracket: 1 hard teams 1 possible for a total of: 2");
  EXPECT_EQ(lines[10], "MAGIC NUMBER:");
  EXPECT_EQ(lines.back(), "Teams with 1 wins already are guaranteed a clearing spot.");
  EXPECT_EQ(board.magicNumber, 1);
  EXPECT_EQ(board.clinchStatus(1), " OPEN ");

  // No spots: a sum of 0 already reaches them, so the teams below are out.
  board.spots = "";
  board.magicNumberReport();
  EXPECT_EQ(board.magicNumber, 3);
  EXPECT_EQ(board.clinchStatus(1), " OUT  ");
}

TEST_F(DistrictTest, PanelsCountBallotsBeyondTenWins) {
  setFormat('N', 3);
  for (int r = 1; r <= 5; ++r) {
    pairRound(r, 1);
    for (int s = 1; s <= 3; ++s) {
      t.BallotDecision(1, r, s) = 1;
      t.BallotDecision(2, r, s) = 1;  // both teams won every ballot of other debates
    }
  }
  pairRound(6, 1);
  t.CurrentRound = 6;
  t.TournLines[10] = "PPPPPPPPPN";
  EXPECT_EQ(board.winsBeforeRound(1), 15);
  std::vector<int> hard, possible;
  ASSERT_NO_THROW(board.buildWinBrackets(hard, possible));
  EXPECT_EQ(hard[15], 1);
  EXPECT_EQ(hard[16], 1);
  ASSERT_NO_THROW(board.magicNumberReport());
  EXPECT_EQ(board.clinchStatus(1), " IN   ");
  EXPECT_FALSE(board.pairingRows().empty());
}

TEST_F(DistrictTest, CandidatesAreGroupedByTheTeamsPreferences) {
  pairRound(1, 1);
  for (int j = 1; j <= 4; ++j) judge(j);
  t.TeamJudgePref(1, 2) = 3;  // rated 3 by the Aff only: a mutual 3
  t.TeamJudgePref(1, 3) = 1;
  t.TeamJudgePref(2, 3) = 4;  // 1 and 4: eligible, under no heading
  t.TeamJudgePref(1, 4) = 1;
  t.TeamJudgePref(2, 4) = 2;
  const std::vector<std::string> list = board.candidateList(1);
  EXPECT_EQ(list[0], "-->  1/1 MATCHES (*=already assigned):");
  EXPECT_EQ(headingOf(list, 1), std::vector<std::string>{"-->  1/1 MATCHES (*=already assigned):"});
  EXPECT_EQ(headingOf(list, 2), std::vector<std::string>{"-->  3/3 MATCHES (*=already assigned):"});
  EXPECT_TRUE(headingOf(list, 3).empty());
  EXPECT_EQ(headingOf(list, 4), std::vector<std::string>{"-->  1/2 MATCHES (*=already assigned):"});
  EXPECT_TRUE(board.isJudgeEligible(1, 2, 3));
  EXPECT_TRUE(board.isMutualAtLevel(1, 2, 2, 3));
  // The judge row: number, name, ballots given / commitment, quality, mutual firsts.
  std::string row1;
  for (const std::string& line : list)
    if (line.rfind("1   ", 0) == 0) row1 = line;
  EXPECT_EQ(row1, "1   Judge 1 0/6 Qual:0.0 Mut 1: 1");
}

TEST_F(DistrictTest, HeardBeforeModes) {
  struct Case {
    bool cannot;
    int sideThen;  // side of the current Aff team when the judge heard it
    bool eligible;
  } cases[] = {{true, 1, false}, {true, 2, false}, {false, 1, false}, {false, 2, true}};
  for (const Case& c : cases) {
    SetUp();
    pairRound(2, 1);
    team(3);
    judge(1);
    if (c.sideThen == 1) debate(1, 1, 3);
    else debate(1, 3, 1);
    judgeDebate(1, c.sideThen == 1 ? 1 : 3, 1);
    t.CurrentRound = 2;
    board.cannot = c.cannot;
    EXPECT_EQ(board.isJudgeEligible(1, 2, 1), c.eligible) << c.cannot << " side " << c.sideThen;
  }
}

TEST_F(DistrictTest, RegionsAndSchoolsRuleJudgesOut) {
  pairRound(1, 1, 401);
  region(401, 2);
  region(402, 3);
  judge(1, 403);
  region(403, 2);
  judge(2, 0, 6, 4);
  judge(3);  // no school: no conflict
  judge(4, 401);
  board.regions = true;
  EXPECT_FALSE(board.isJudgeEligible(1, 2, 1));
  EXPECT_TRUE(board.isJudgeEligible(1, 2, 2));
  EXPECT_TRUE(board.isJudgeEligible(1, 2, 3));
  EXPECT_FALSE(board.isJudgeEligible(1, 2, 4));
  region(402, 2);  // one region: no restriction
  EXPECT_TRUE(board.isJudgeEligible(1, 2, 1));
}

TEST_F(DistrictTest, CandidateListHoldsEveryJudgeNumber) {
  pairRound(1, 1);
  judge(250);
  const std::vector<std::string> list = board.candidateList(1);
  EXPECT_EQ(headingOf(list, 250).size(), 1u);
}

TEST_F(DistrictTest, PlacingMovingAndErasing) {
  dialogs.messagesAllowed = 2;
  pairRound(1, 2);
  judge(1);
  judgeDebate(1, 3, 1);
  board.rebuildCounts();
  EXPECT_EQ(board.assignmentCount(1), 2);  // both teams of its debate
  // The mark of a judge already in the round.
  std::string row;
  for (const std::string& line : board.candidateList(1))
    if (!line.empty() && ValInt(line.substr(0, 3)) == 1) row = line;
  ASSERT_GE(row.size(), 4u);
  EXPECT_EQ(row[3], '*');

  dialogs.yesNo = {false};
  EXPECT_FALSE(board.placeJudge(1, row, dialogs));
  EXPECT_EQ(dialogs.lastText(), placement::kPullJudgeQuestion);
  EXPECT_EQ(judgeOf(1, 1), 0);
  dialogs.yesNo = {true};
  EXPECT_TRUE(board.placeJudge(1, row, dialogs));
  EXPECT_EQ(judgeOf(1, 1), 1);
  EXPECT_EQ(judgeOf(2, 1), 1);
  EXPECT_EQ(judgeOf(3, 1), 0);  // pulled out of its other debate

  // One person per team: a "*" judge is not moved.
  t.DivisionSettings(1, 3) = 1;
  EXPECT_FALSE(board.placeJudge(3, row, dialogs));
  EXPECT_EQ(judgeOf(3, 1), 0);

  EXPECT_FALSE(board.placeJudge(1, "-->  1/1 MATCHES", dialogs));
  EXPECT_EQ(dialogs.lastText(), placement::kNotAValidJudge);
  EXPECT_FALSE(board.eraseJudge(0, dialogs));
  EXPECT_EQ(dialogs.lastText(), placement::kNoDebateSelected);
  EXPECT_TRUE(board.eraseJudge(1, dialogs));
  EXPECT_EQ(judgeOf(2, 1), 0);
}

// A judge on a debate whose ballot is entered stays there: placing him on
// another debate is refused with a message naming that debate, without the
// question, and nothing changes.
TEST_F(DistrictTest, AJudgeOfAnEnteredBallotIsNotPulledOut) {
  dialogs.messagesAllowed = 1;
  pairRound(1, 2);
  judge(1);
  judgeDebate(1, 3, 1);
  t.BallotDecision(3, 1, 1) = 1;
  t.BallotDecision(4, 1, 1) = 2;
  board.rebuildCounts();
  std::string row;
  for (const std::string& line : board.candidateList(1))
    if (!line.empty() && ValInt(line.substr(0, 3)) == 1) row = line;
  ASSERT_GE(row.size(), 4u);
  ASSERT_EQ(row[3], '*');
  EXPECT_FALSE(board.placeJudge(1, row, dialogs));
  ASSERT_EQ(dialogs.messages.size(), 1u);
  EXPECT_EQ(dialogs.lastText(), placement::EnteredDebateText(t, 1, "Team 3 vs. Team 4", ""));
  EXPECT_EQ(judgeOf(1, 1), 0);
  EXPECT_EQ(judgeOf(3, 1), 1);
  EXPECT_EQ(judgeOf(4, 1), 1);
  EXPECT_EQ(board.assignmentCount(1), 2);
}

// The board's erase of a debate's judge: refused, naming him and the debate,
// once his ballot is entered; a judge without a ballot is erased.
TEST_F(DistrictTest, TheJudgeOfAnEnteredBallotIsNotErased) {
  dialogs.messagesAllowed = 1;
  pairRound(1, 2);
  judge(1);
  judge(2);
  judgeDebate(1, 1, 1);
  judgeDebate(1, 3, 2);
  t.Speaker1Points(2, 1, 1) = 27;
  EXPECT_FALSE(board.eraseJudge(1, dialogs));
  ASSERT_EQ(dialogs.messages.size(), 1u);
  EXPECT_EQ(dialogs.lastText(),
            placement::EnteredSeatText(t, 1, "Team 1 vs. Team 2",
                                       "Place the judge who heard the debate on it instead, and the ballot goes to "
                                       "that judge."));
  EXPECT_EQ(judgeOf(1, 1), 1);
  EXPECT_EQ(judgeOf(2, 1), 1);
  EXPECT_TRUE(board.eraseJudge(3, dialogs));
  EXPECT_EQ(judgeOf(3, 1), 0);
  EXPECT_EQ(judgeOf(4, 1), 0);
  EXPECT_EQ(dialogs.messages.size(), 1u);
}

// A judge on any panel of the round, in any slot and in any division, is
// already placed: he is marked "*", is moved only with the question, and
// then leaves every seat he held, which "Save and Exit" writes with the
// board's own division; in a one-person division he is not moved.
TEST_F(DistrictTest, AJudgeOnAnyPanelOfTheRoundIsAlreadyPlaced) {
  for (int persons : {2, 1}) {
    TempFolder folder;
    FormatAllFiles(t, folder.path());
    SetUp();
    t.AppFolder = folder.path();
    dialogs.yesNo.clear();
    setFormat('1', 2);
    t.DivisionCount = 2;
    t.DivisionSettings(1, 3) = persons;
    team(1);
    team(2);
    team(3, 0, 2);
    team(4, 0, 2);
    debate(1, 1, 2);
    debate(1, 3, 4);
    judge(1);
    judge(2);
    judgeDebate(1, 3, 2, 1);
    judgeDebate(1, 3, 1, 2);  // judge 1 sits in slot 2 of division 2's debate
    board.rebuildCounts();
    std::string row;
    for (const std::string& line : board.candidateList(1))
      if (!line.empty() && ValInt(line.substr(0, 3)) == 1) row = line;
    ASSERT_GE(row.size(), 4u) << persons;
    EXPECT_EQ(row[3], '*') << persons;
    if (persons == 2) dialogs.yesNo = {true};
    EXPECT_EQ(board.placeJudge(1, row, dialogs), persons == 2) << persons;
    EXPECT_EQ(judgeOf(1, 1), persons == 2 ? 1 : 0) << persons;
    EXPECT_EQ(judgeOf(3, 1, 2), persons == 2 ? 0 : 1) << persons;
    EXPECT_EQ(judgeOf(4, 1, 2), persons == 2 ? 0 : 1) << persons;
    EXPECT_EQ(judgeOf(3, 1, 1), 2) << persons;
    if (persons == 1) continue;
    board.saveAndExit("");
    for (int team = 1; team <= 4; ++team)
      EXPECT_EQ(openData(t, kPResultFile).read(team), EncodePrelimRecord(t, team)) << persons << ", team " << team;
  }
}

TEST_F(DistrictTest, DebateRowsAndTheirTeams) {
  pairRound(1, 1);
  judge(1);
  board.magicNumberReport();
  std::vector<std::string> rows = board.pairingRows();
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0], "Team 1   0-0 OPEN Team 2   0-0 OPEN 1  0  0  ");
  EXPECT_EQ(board.findDebate(rows[0]), 1);
  judgeDebate(1, 1, 1);
  // A judge of the round still counts as a mutual first for the debate.
  EXPECT_EQ(board.pairingRows()[0], "Team 1   0-0 OPEN Team 2   0-0 OPEN 1  0  0  Judge 1");
  board.showCodes = true;
  EXPECT_EQ(board.pairingRows()[0].substr(0, 8), "T1      ");
}

TEST_F(DistrictTest, ScreenPlacesAndSavesOnExit) {
  TempFolder folder;
  FormatAllFiles(t, folder.path());
  PlacementFixture::SetUp();
  t.AppFolder = folder.path();
  t.CurrentRound = 1;
  pairRound(1, 1);
  judge(1);
  Session session{t, dialogs, nullptr};
  ScreenManager screens(session);
  t.ScreenOpen = 1;
  auto* s = static_cast<frm5District1*>(screens.show("frm5District1"));
  ASSERT_NE(s, nullptr);
  EXPECT_FALSE(s->unloadsOnDeactivation());
  auto* pairing = child<QListWidget>(s, "lstPairing");
  ASSERT_EQ(pairing->count(), 1);
  s->selectDebate(0);
  auto* judges = child<QListWidget>(s, "lstJudgeShow");
  ASSERT_GT(judges->count(), 2);
  s->chooseJudge(2);  // the first judge under the first heading
  EXPECT_EQ(judgeOf(1, 1), 1);
  EXPECT_EQ(judges->count(), 0);
  s->saveAndExit();
  EXPECT_EQ(fileBytes(t.dataPath("d1stuff")), "7\r\nCANNOT hear same team twice on different sides\r\n");
  EXPECT_EQ(t.ScreenOpen, 0);
  EXPECT_EQ(screens.find("frm5District1"), nullptr);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace
}  // namespace kalv::test
