/*
 * Checks the erasing of one round for one division at three levels, from everything down to the
 * ballots alone. The tests work on the small tournament, where teams 1 to 4 are division 1 and
 * teams 5 and 6 are division 2. Direct calls to EraseRoundData compare the tables with the saved
 * records and show what a failed write leaves behind. ConfirmEraseRound is driven through its word
 * and a scripted answer, and the wording of the question is tested separately.
 */
#include <filesystem>

#include "MaintFixture.h"
#include "data/maint/EraseRound.h"

namespace kalv::test {
namespace {

using EraseRound = SmallTournament;

// What stays of a division-1 team's round 3 at each level.
struct Kept {
  // Pairing covers opponent, side, flight, bracket, mark and pull flag. Ballots need no flag here,
  // because every level clears them.
  bool pairing, roomAndJudge;
};

TEST_F(EraseRound, EachLevelClearsItsFieldsInTablesAndFile) {
  const struct {
    EraseLevel level;
    Kept kept;
  } cases[] = {
      {EraseLevel::All, {false, false}},
      {EraseLevel::JudgesAndBallots, {true, false}},
      {EraseLevel::Ballots, {true, true}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.level));
    // Without this the second case would start from the pairings that EraseLevel::All has just
    // cleared, and its kept fields would read 0.
    SetUp();  // the same small tournament afresh
    std::string otherDivision = record(kPResultFile, 5) + record(kPResultFile, 6);
    std::string third = bytes(kSpeaker3File);
    // Offset 3 is the second three-character slot, the one for round 2.
    std::string round2Team1 = EncodePrelimRecord(t, 1).substr(3, 3);

    EraseRoundData(t, 1, 3, c.level);

    for (int team = 1; team <= 4; ++team) {
      // Apart from the pull flag, the fixture gives these fields nonzero values for both teams of
      // a debate, so nonzero means kept.
      EXPECT_EQ(t.Opponent(team, 3) != 0, c.kept.pairing);
      EXPECT_EQ(t.DebateSide(team, 3) != 0, c.kept.pairing);
      EXPECT_EQ(t.DebateFlight(team, 3) != 0, c.kept.pairing);
      EXPECT_EQ(t.PairedBracket(team, 3) != 0, c.kept.pairing);
      EXPECT_EQ(t.BracketMark(team, 3) != 0, c.kept.pairing);
      // Only the side 1 teams, 1 and 3, get a pull flag from the fixture; teams 2 and 4 have 0 at
      // every level.
      EXPECT_EQ(t.PullFlag(team, 3) != 0, c.kept.pairing && team % 2 == 1);
      EXPECT_EQ(t.DebateRoom(team, 3) != 0, c.kept.roomAndJudge);
      EXPECT_EQ(t.BallotJudge(team, 3, 1) != 0, c.kept.roomAndJudge);
      EXPECT_EQ(t.BallotDecision(team, 3, 1), 0);
      EXPECT_EQ(t.Speaker1Points(team, 3, 1), 0);
      EXPECT_EQ(t.Speaker2Points(team, 3, 1), 0);
      EXPECT_EQ(t.Speaker1Rank(team, 3, 1), 0);
      EXPECT_EQ(t.Speaker2Rank(team, 3, 1), 0);
      // Third speakers, reply speeches and the other rounds stay.
      EXPECT_EQ(t.Speaker3Points(team, 3, 1), 26);
      EXPECT_EQ(t.ReplyPoints(team, 3, 1), 14);
      EXPECT_EQ(t.Speaker3Rank(team, 3, 1), 3);
      EXPECT_NE(t.Opponent(team, 2), 0);
      EXPECT_EQ(t.Speaker1Points(team, 2, 1), 27.5f);
      // The file holds what the tables hold.
      EXPECT_EQ(record(kPResultFile, team), EncodePrelimRecord(t, team)) << "team " << team;
    }
    EXPECT_EQ(record(kPResultFile, 1).substr(3, 3), round2Team1);
    // Decisions, points and ranks of the erased round are saved as zeros.
    EXPECT_EQ(record(kPResultFile, 1).substr(81 + 6, 1), "0");
    // A zero is written out in its five-character field, not left blank.
    EXPECT_EQ(record(kPResultFile, 1).substr(108 + 30, 5), " 0   ");
    // The other division and Speaker3.DAT are untouched.
    EXPECT_NE(t.Opponent(5, 3), 0);
    EXPECT_EQ(t.Speaker1Points(5, 3, 1), 27.5f);
    EXPECT_EQ(record(kPResultFile, 5) + record(kPResultFile, 6), otherDivision);
    EXPECT_EQ(bytes(kSpeaker3File), third);
    EXPECT_EQ(t.CurrentDivision, 1);
    EXPECT_EQ(t.CurrentRound, 3);
  }
}

TEST_F(EraseRound, AFailedWriteLeavesTablesAsTheFile) {
  namespace fs = std::filesystem;
  fs::remove(t.dataPath("PResult.DAT"));
  fs::create_directory(t.dataPath("PResult.DAT"));  // cannot be opened as a file, even by root
  // The checks below look at the first and the last team of the division, so clearing either one
  // before the failure would show.
  EXPECT_THROW(EraseRoundData(t, 1, 3, EraseLevel::All), FileError);
  EXPECT_EQ(t.Opponent(1, 3), 2);
  EXPECT_EQ(t.BallotJudge(1, 3, 1), 1);
  EXPECT_EQ(t.Speaker1Points(4, 3, 1), 27.5f);
}

TEST_F(EraseRound, Questions) {
  EXPECT_EQ(EraseRoundQuestion(t, 2, 3, EraseLevel::All),
            "Are you sure you want to delete all data for Round Three in Division Two (Novice)?");
  EXPECT_EQ(EraseRoundQuestion(t, 1, 9, EraseLevel::Ballots),
            "Are you sure you want to delete all ballot results (leaving team pairings, rooms, and judge "
            "assignments) for Round Nine in Division One (Open)?");
  std::string level2 = EraseRoundQuestion(t, 1, 1, EraseLevel::JudgesAndBallots);
  EXPECT_NE(level2.find("judge"), std::string::npos);
  EXPECT_NE(level2.find("for Round One in Division One"), std::string::npos);
  StoreTournLine(t, 5, "");
  EXPECT_EQ(EraseRoundQuestion(t, 2, 4, EraseLevel::All),
            "Are you sure you want to delete all data for Round Four in Division Two ()?");
  // The third character is the division count, 2 in the fixture's "0121". With one division the
  // question drops the division part.
  StoreTournLine(t, 8, "0101");  // one division
  EXPECT_EQ(EraseRoundQuestion(t, 1, 1, EraseLevel::All), "Are you sure you want to delete all data for Round One?");
  StoreTournLine(t, 8, "010");  // a count of 0 counts as 1
  EXPECT_EQ(EraseScreenDivisionCount(t), 1);
}

TEST_F(EraseRound, WordAndQuestionGuardTheErase) {
  std::string before = bytes(kPResultFile);
  // Starts at 2 so that the 1 checked below must come from the call.
  t.CurrentDivision = 2;
  EXPECT_EQ(ConfirmEraseRound(t, dialogs, false, 1, 3, EraseLevel::All), EraseOutcome::Refused);
  ASSERT_EQ(dialogs.messages.size(), 1u);
  EXPECT_EQ(dialogs.messages[0].text, kEraseWordMissing);
  EXPECT_EQ(dialogs.messages[0].icon, Icon::Critical);
  EXPECT_EQ(t.CurrentDivision, 1);  // set even when nothing is erased
  EXPECT_EQ(t.CurrentRound, 3);

  dialogs.yesNo = {false};
  EXPECT_EQ(ConfirmEraseRound(t, dialogs, true, 1, 3, EraseLevel::All), EraseOutcome::Declined);
  EXPECT_EQ(bytes(kPResultFile), before);
  EXPECT_EQ(t.Opponent(1, 3), 2);

  dialogs.yesNo = {true};
  EXPECT_EQ(ConfirmEraseRound(t, dialogs, true, 1, 3, EraseLevel::All), EraseOutcome::Erased);
  EXPECT_EQ(t.Opponent(1, 3), 0);
}

TEST_F(EraseRound, ADivisionWithoutTeamsAsksAndWritesNothing) {
  std::string before = bytes(kPResultFile);
  dialogs.yesNo = {true};
  EXPECT_EQ(ConfirmEraseRound(t, dialogs, true, 2, 3, EraseLevel::All), EraseOutcome::Erased);  // teams 5-6 are div 2
  // Only the table changes here. It puts all six teams in division 1, so division 3 below has
  // none.
  for (int team = 1; team <= 6; ++team) t.TeamDivision[team] = 1;
  std::string afterDiv2 = bytes(kPResultFile);
  EXPECT_NE(afterDiv2, before);
  dialogs.yesNo = {true};
  // With no team to clear, the question is still asked and the outcome is still Erased, which
  // makes two messages in all.
  EXPECT_EQ(ConfirmEraseRound(t, dialogs, true, 3, 3, EraseLevel::All), EraseOutcome::Erased);
  EXPECT_EQ(bytes(kPResultFile), afterDiv2);
  EXPECT_EQ(dialogs.messages.size(), 2u);
}

}  // namespace
}  // namespace kalv::test
