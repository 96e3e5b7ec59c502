/*
 * Checks that erasing ratings clears them and the judge preferences in both the tables and the
 * data files, and leaves the rest alone. The fixture adds preferences and blocks to the small
 * tournament and saves them, so there is something to lose in both places. The tests compare bytes
 * taken before and after ConfirmEraseRatings, and the last one feeds RatingErasedTeamRecord a
 * record of its own.
 */
#include "MaintFixture.h"
#include "data/maint/EraseRatings.h"

namespace kalv::test {
namespace {

class EraseRatings : public SmallTournament {
 protected:
  void SetUp() override {
    // This has to come first, since it formats the files and adds the teams that the values below
    // belong to.
    SmallTournament::SetUp();
    for (int team = 1; team <= 6; ++team)
      for (int judge = 1; judge <= 6; ++judge) {
        // Neither kind of preference is ever 0 here, so a 0 after the erase means it was cleared.
        t.TeamJudgePref(team, judge) = static_cast<Int>(judge);
        t.TeamJudgeElimPref(team, judge) = 14;
        t.TeamJudgeBlock(team, judge) = judge == team ? 1 : 0;
        // The inner index stands for a second team here. Blocked pairs add up to 7, so 1 blocks 6
        // and 6 blocks 1.
        t.TeamTeamBlock(team, judge) = judge == 7 - team ? 1 : 0;
      }
    // A number without a name that still holds preferences and a record.
    openData(t, kTeamFile).write(9, Spaces(80) + " 7 " + Spaces(17));
    t.TeamJudgePref(9, 1) = 3;
    // Rows are encoded from the tables, so this has to follow the assignments above.
    for (PrefKind k : {PrefKind::Prelim, PrefKind::Elim, PrefKind::Block, PrefKind::TeamBlock})
      for (int team : {1, 2, 3, 4, 5, 6, 9}) openData(t, PrefFile(k)).write(team, EncodePrefRow(t, k, team, 6));
  }
};

TEST_F(EraseRatings, RatingsAndPreferencesGoEverythingElseStays) {
  std::string judges = bytes(kJudgeFile), blocks = bytes(kXPrefFile), teamBlocks = bytes(kTBlockFile);
  std::string before2 = record(kTeamFile, 2), before9 = record(kTeamFile, 9);
  std::string before3 = record(kTeamFile, 3);

  dialogs.yesNo = {true};
  EXPECT_EQ(ConfirmEraseRatings(t, dialogs, true), EraseRatingsOutcome::Erased);
  ASSERT_EQ(dialogs.messages.size(), 1u);
  EXPECT_EQ(dialogs.messages[0].text, kEraseRatingsQuestion);

  for (int team = 1; team <= 6; ++team) {
    std::string rec = record(kTeamFile, team);
    EXPECT_EQ(rec.substr(80, 3), "   ");
    EXPECT_EQ(t.TeamRating[team], 0);
    EXPECT_EQ(t.TeamJudgePref(team, 1), 0);
    EXPECT_EQ(t.TeamJudgeElimPref(team, 6), 0);
  }
  // Only the rating columns change; the external number keeps its form.
  std::string after2 = record(kTeamFile, 2);
  EXPECT_EQ(after2.substr(0, 80), before2.substr(0, 80));
  EXPECT_EQ(after2.substr(83), before2.substr(83));
  // The external number fills the last six characters, from offset 94: team 2 has 1000 + 2, odd
  // teams have 0.
  EXPECT_EQ(after2.substr(94), "1002  ");
  EXPECT_EQ(record(kTeamFile, 3).substr(94), "0     ");
  EXPECT_EQ(record(kTeamFile, 3).substr(83, 11), before3.substr(83, 11));
  // A number without a name keeps its record; its rows are blank like every row.
  EXPECT_EQ(record(kTeamFile, 9), before9);
  EXPECT_EQ(t.TeamJudgePref(9, 1), 0);
  EXPECT_EQ(bytes(kPPrefFile), std::string(160000, ' '));
  EXPECT_EQ(bytes(kEPrefFile), std::string(160000, ' '));
  // The judges lose their own ratings (column 40) and nothing else.
  std::string judgesWithoutRatings = judges;
  // Records are 50 bytes long, so judge 2's rating sits at 50 + 39 = 89.
  for (int j = 1; j <= 6; ++j) judgesWithoutRatings[static_cast<std::size_t>((j - 1) * 50 + 39)] = ' ';
  EXPECT_EQ(bytes(kJudgeFile), judgesWithoutRatings);
  for (int j = 1; j <= 6; ++j) EXPECT_EQ(t.JudgeRating[j], 0) << j;
  EXPECT_EQ(t.JudgeColumn[1], 1);
  // Every block survives.
  EXPECT_EQ(bytes(kXPrefFile), blocks);
  EXPECT_EQ(bytes(kTBlockFile), teamBlocks);
  EXPECT_EQ(t.TeamJudgeBlock(2, 2), 1);
  EXPECT_EQ(t.TeamTeamBlock(1, 6), 1);

  // A second run changes nothing more.
  std::string once = bytes(kTeamFile);
  dialogs.yesNo = {true};
  ConfirmEraseRatings(t, dialogs, true);
  EXPECT_EQ(bytes(kTeamFile), once);
}

TEST_F(EraseRatings, WithoutTheWordOrAYesNothingHappens) {
  std::string teams = bytes(kTeamFile), prefs = bytes(kPPrefFile);
  // A missing word is refused before any question is asked.
  EXPECT_EQ(ConfirmEraseRatings(t, dialogs, false), EraseRatingsOutcome::Refused);
  EXPECT_TRUE(dialogs.messages.empty());
  dialogs.yesNo = {false};
  EXPECT_EQ(ConfirmEraseRatings(t, dialogs, true), EraseRatingsOutcome::Declined);
  EXPECT_EQ(bytes(kTeamFile), teams);
  EXPECT_EQ(bytes(kPPrefFile), prefs);
  EXPECT_EQ(t.TeamRating[4], 4);
  // The fixture's rating 'B' is held as 2 in the table.
  EXPECT_EQ(t.JudgeRating[4], 2);
  EXPECT_EQ(t.TeamJudgePref(4, 4), 4);
}

TEST(EraseRatingsRecord, BuildsTheRecordFromTheStoredOne) {
  std::string rec = std::string(80, 'a') + "123" + std::string(11, 'b') + "999999";
  // 42 is padded to six characters, while 1234567 in the next check is cut to its first six
  // digits.
  EXPECT_EQ(RatingErasedTeamRecord(rec, 42), std::string(80, 'a') + "   " + std::string(11, 'b') + "42    ");
  EXPECT_EQ(RatingErasedTeamRecord(rec, 1234567), std::string(80, 'a') + "   " + std::string(11, 'b') + "123456");
}

}  // namespace
}  // namespace kalv::test
