// The comparison of the tournament's ballots with the second results file.

#include <QListWidget>

#include "../entry/EntryFixture.h"
#include "ScreenDriver.h"
#include "data/screens/Screen.h"
#include "exchange/ResultCompare.h"
#include "exchange/screens/frm0Compare.h"

namespace kalv::test {

namespace {

// The live tables of t are set 1 and PResult1.DAT in the test folder is set 2; the tests check the
// report of their differences. writeSecondSet copies the tables as they stand at that moment, so
// the order of calls makes the case: a ballot entered before it is in both sets, one entered or
// changed after it is in set 1 only. The screen tests at the end run the same comparison from a
// button.
struct ResultCompare : EntryFixture {
  void SetUp() override {
    EntryFixture::SetUp();
    addTeam(1, "Alpha", "AA", 0, 1, "Ann Lee", "Bo Park");
    addTeam(2, "Beta", "BB", 0, 1, "Cy Moss", "Di Vance");
    addJudge(1, "Smith, Ann");
  }
  // PResult1.DAT as the tables now stand (records 1 to `teams`).
  void writeSecondSet(int teams = 2) {
    // Records are joined in contestant order, so a record's position gives its contestant number,
    // and a smaller `teams` gives a file that ends early.
    std::string bytes;
    for (int n = 1; n <= teams; ++n) bytes += EncodePrelimRecord(t, n);
    putFile(t.dataPath(kSecondResultFile), bytes);
  }
  // A ballot of round r, slot b: team 1 wins over team 2.
  void ballot(int r, int b, int judge, float p1, float p2) {
    // One ballot fills both contestants' tables, with decision 1 for the winner and 2 for the
    // loser. Second speakers get one point less than the first: p1 = 27.5 gives 27.5 and 26.5.
    for (int team : {1, 2}) {
      t.BallotJudge(team, r, b) = static_cast<Int>(judge);
      t.BallotDecision(team, r, b) = static_cast<Int>(team == 1 ? 1 : 2);
      t.Speaker1Points(team, r, b) = team == 1 ? p1 : p2;
      t.Speaker2Points(team, r, b) = team == 1 ? p1 - 1 : p2 - 1;
    }
  }
  std::vector<std::string> compare() {
    std::string bytes = fileBytes(t.dataPath(kSecondResultFile));
    return CompareResultLines(t, *ReadSecondResultSet(bytes, t.MaxTeam));
  }
};

TEST_F(ResultCompare, IdenticalSetsGiveTheOneLine) {
  ballot(3, 1, 1, 27.5f, 26);
  writeSecondSet();
  EXPECT_EQ(compare(), std::vector<std::string>{kNoResultDifferences});
}

TEST_F(ResultCompare, ABallotOfSetOneOnlyNamesBothTeamsAndTheirSpeakers) {
  writeSecondSet();
  ballot(3, 1, 1, 27.5f, 26);
  // Lines run contestant by contestant: the decision, then the first and second speaker. Set 2 has
  // no ballot here, so its decision is blank and its points are 0.
  const std::vector<std::string> expected = {
      "Round 3: Smith, Ann: Set 1 shows Alpha as Winning and Set 2 shows them as ",
      "Round 3: Smith, Ann: Set 1 shows Alpha (Ann Lee)  as  27.5 and Set 2 shows  0",
      "Round 3: Smith, Ann: Set 1 shows Alpha (Bo Park)  as  26.5 and Set 2 shows  0",
      "Round 3: Smith, Ann: Set 1 shows Beta as Losing and Set 2 shows them as ",
      "Round 3: Smith, Ann: Set 1 shows Beta (Cy Moss)  as  26 and Set 2 shows  0",
      "Round 3: Smith, Ann: Set 1 shows Beta (Di Vance)  as  25 and Set 2 shows  0",
  };
  EXPECT_EQ(compare(), expected);
}

TEST_F(ResultCompare, WrongDecisionAndPointsInSetTwo) {
  ballot(2, 2, 1, 28, 27);
  writeSecondSet();
  // Set 1 had the decision the other way, and one speaker's points differ.
  t.BallotDecision(1, 2, 2) = 2;
  t.BallotDecision(2, 2, 2) = 1;
  t.Speaker2Points(2, 2, 2) = 99.5f;  // the speaker's average
  // First speakers' points (28 and 27) and Alpha's second speaker's (27) still agree, so they give
  // no line. The 26 is Di Vance's 27 - 1 from the file.
  const std::vector<std::string> expected = {
      "Round 2: Smith, Ann: Set 1 shows Alpha as Losing and Set 2 shows them as Winning",
      "Round 2: Smith, Ann: Set 1 shows Beta as Winning and Set 2 shows them as Losing",
      "Round 2: Smith, Ann: Set 1 shows Beta (Di Vance)  as  99.5 and Set 2 shows  26",
  };
  EXPECT_EQ(compare(), expected);
}

TEST_F(ResultCompare, RoundNineIsNotComparedAndABallotWithoutJudgeShowsNoName) {
  writeSecondSet();
  ballot(9, 1, 1, 27, 27);
  EXPECT_EQ(compare(), std::vector<std::string>{kNoResultDifferences});
  // Only the decision is set: the judge's place stays empty between the two colons, and points
  // that are 0 in both sets add no line.
  t.BallotDecision(1, 8, 3) = 1;
  EXPECT_EQ(compare(), std::vector<std::string>{"Round 8: : Set 1 shows Alpha as Winning and Set 2 shows them as "});
}

TEST_F(ResultCompare, RecordsBeyondTheEndOfTheSecondFileAreEmpty) {
  ballot(1, 1, 1, 27, 26);
  writeSecondSet(1);  // team 2's record is missing
  std::vector<std::string> lines = compare();
  // All three lines are Beta's, one for the decision and two for the speakers; Alpha's record is
  // in both sets and agrees.
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0], "Round 1: Smith, Ann: Set 1 shows Beta as Losing and Set 2 shows them as ");
  // Leftovers of a damaged record read as their leading numbers.
  EXPECT_EQ(ReadSecondResultSet(std::string(90, 'x'), 400)->SecondBallotDecision(1, 1, 1), 0);
}

// The manager is built from the session, so the session must be declared first.
struct CompareScreen : ResultCompare {
  Session session{t, dialogs, nullptr};
  ScreenManager manager{session};
};

TEST_F(CompareScreen, EachClickAddsTheReportAgainBelow) {
  writeSecondSet();
  frm0Compare s(session);
  ScreenDriver(s).click("Command1");
  ScreenDriver(s).click("Command1");
  ASSERT_EQ(s.report()->count(), 2);
  EXPECT_EQ(s.report()->item(1)->text().toStdString(), kNoResultDifferences);
  EXPECT_TRUE(dialogs.messages.empty());
}

TEST_F(CompareScreen, AMissingSecondFileIsReportedAndNotCreated) {
  dialogs.messagesAllowed = 1;
  frm0Compare s(session);
  ScreenDriver(s).click("Command1");
  EXPECT_EQ(s.report()->count(), 0);
  ASSERT_EQ(dialogs.messages.size(), 1u);
  // The message must name the full path of the file that could not be read.
  EXPECT_NE(dialogs.lastText().find(t.dataPath(kSecondResultFile)), std::string::npos);
  EXPECT_FALSE(fileExists(t.dataPath(kSecondResultFile)));
}

}  // namespace
}  // namespace kalv::test
