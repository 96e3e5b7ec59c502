// The league option: deactivating everybody and erasing those left inactive.

#include "EntryFixture.h"
#include "data/Savers.h"
#include "entry/LeagueActivation.h"

namespace kalv::test {

namespace {

// Checks the two bulk league actions, which share one guard: the typed word must pass before
// anything is changed. Deactivating clears the activation flags in memory and on disk; erasing
// then reads those flags and blanks each contestant and judge left without one, together with the
// data that hangs on them. Tests therefore activate the entrants to be kept before they erase.
// Activation here sets memory and file together, so the two agree at the start.
struct League : EntryFixture {
  void activateTeam(int n) {
    t.TeamActivated[n] = 1;
    WriteTeamActivation(t, n);
  }
};

// Spaces around the word and its case are ignored, but inner spaces and punctuation are not.
TEST_F(League, TheConfirmationWord) {
  for (auto [typed, ok] : {std::pair{"  proceed ", true},
                           {"PROCEED", true},
                           {"Proceed", true},
                           {"proceed.", false},
                           {"", false},
                           {"pro ceed", false}}) {
    EXPECT_EQ(IsProceedWord(typed), ok) << typed;
  }
}

// Three passes over the same flags: a wrong word, a right word answered no, and a right word
// answered yes. Only the last may change anything.
TEST_F(League, DeactivateEverybodyUnderAnyFormat) {
  dialogs.messagesAllowed = 1;
  setFormat('1');
  activateTeam(3);
  t.JudgeActivated[4] = 1;
  WriteJudgeActivation(t, 4);
  DeactivateAllEntrants(t, dialogs, "proceed.");
  EXPECT_EQ(
      dialogs.lastText(),
      "Since the word 'proceed' was not entered in the edit box above, no contestants or judges were deActivated.");
  EXPECT_EQ(t.TeamActivated[3], 1);
  dialogs.yesNo.push_back(false);
  DeactivateAllEntrants(t, dialogs, " proceed ");
  EXPECT_EQ(dialogs.lastText(), "Are you sure you want to deActivate ALL contestants and judges?");
  EXPECT_EQ(t.TeamActivated[3], 1);
  dialogs.yesNo.push_back(true);
  DeactivateAllEntrants(t, dialogs, "PROCEED");
  EXPECT_EQ(t.TeamActivated[3], 0);
  EXPECT_EQ(t.JudgeActivated[4], 0);
  // The whole file is compared, so a flag left at any number would show, not just those set above.
  EXPECT_EQ(fileBytes(t.dataPath("KestUDLTeam.DAT")), Spaces(4000));
  EXPECT_EQ(fileBytes(t.dataPath("KestUDLJudge.DAT")), Spaces(4000));
}

TEST_F(League, EraseRefusedOutsideTheLeagueFormat) {
  dialogs.messagesAllowed = 2;
  setFormat('1');
  addTeam(3, "Central AB");
  dialogs.yesNo.push_back(true);
  EraseDeactivatedEntrants(t, dialogs, "proceed");
  EXPECT_EQ(dialogs.lastText(),
            "Since you have not selected the Kestmoore UDL option on the Tournament Setup screen, no contestants or "
            "judges were erased.");
  EXPECT_EQ(t.TeamName[3], Left("Central AB", 24));
  // The format is still wrong here, yet the message is about the word: the word is checked before
  // the format.
  EraseDeactivatedEntrants(t, dialogs, "go");
  EXPECT_EQ(dialogs.lastText(),
            "Since the word 'proceed' was not entered in the edit box above, no contestants or judges were erased.");
}

// Contestants 3 and 5 get the same kinds of data and differ in activation alone, so whatever is
// missing afterwards was removed for that reason.
TEST_F(League, EraseKeepsOnlyTheActivated) {
  setFormat('B', 2);
  addTeam(3, "Kept AB", "KAB", 0, 2);
  addTeam(5, "Gone CD", "GCD", 0, 2);
  for (int n : {3, 5}) {
    t.Speaker3Name[n] = "Third " + std::to_string(n);
    putRecord(kSpeaker3File, n, Left(t.Speaker3Name[n], 350));
    t.Opponent(n, 1) = n == 3 ? 5 : 3;
    // SaveTeamResults takes no number; it works on the current contestant, which must be set
    // first.
    t.CurrentTeam = static_cast<Int>(n);
    SaveTeamResults(t);
    t.TeamNotes[n] = Left("10000000Note", 240);
    putRecord(kTeamNotesFile, n, t.TeamNotes[n]);
  }
  addJudge(2, "Kept, K", 0, 2);
  addJudge(6, "Gone, G", 0, 2);
  t.TeamJudgeBlock(3, 6) = 1;
  // Kept contestant 3 has a block against judge 6, who will be erased. The row must stay but lose
  // column 6.
  putRecord(kXPrefFile, 3, Left(Spaces(5) + "X", 400));
  std::string instructions = Left("Instructions", 240);
  t.JudgeNotes[400] = instructions;
  putRecord(kJudgeNotesFile, 400, instructions);
  activateTeam(3);
  t.JudgeActivated[2] = 1;
  WriteJudgeActivation(t, 2);

  dialogs.yesNo.push_back(true);
  EraseDeactivatedEntrants(t, dialogs, "proceed");
  EXPECT_EQ(t.TeamName[3], Left("Kept AB", 24));
  EXPECT_EQ(record(kTeamFile, 3).substr(0, 7), "Kept AB");
  EXPECT_EQ(record(kSpeaker3File, 3).substr(0, 7), "Third 3");
  EXPECT_EQ(t.Opponent(3, 1), 5);  // the survivor's own rounds are untouched
  EXPECT_TRUE(IsBlankName(t.TeamName[5]));
  EXPECT_EQ(record(kTeamFile, 5), Spaces(100));
  EXPECT_EQ(t.TeamDivision[5], 0);
  // What an erased contestant leaves is blanked too.
  EXPECT_EQ(record(kSpeaker3File, 5), Spaces(350));
  EXPECT_EQ(record(kPResultFile, 5), Spaces(550));
  EXPECT_EQ(record(kTeamNotesFile, 5), Spaces(240));
  EXPECT_EQ(t.Opponent(5, 1), 0);
  // Judges: the activated one stays; the other's record and block column go.
  EXPECT_EQ(t.JudgeName[2], Left("Kept, K", 16));
  EXPECT_TRUE(IsBlankName(t.JudgeName[6]));
  EXPECT_EQ(record(kJudgeFile, 6), Spaces(50));
  EXPECT_EQ(t.JudgeCommitment(6, 1), 0);
  EXPECT_EQ(record(kXPrefFile, 3), Spaces(400));
  EXPECT_EQ(t.TeamJudgeBlock(3, 6), 0);
  // Judge 400 is not activated either, but this note record holds the ballot instructions and must
  // outlive the erasing.
  EXPECT_EQ(record(kJudgeNotesFile, 400), instructions);
  // The activation files are not rewritten.
  EXPECT_EQ(record(kTeamActivationFile, 3), ActivationRecord(true));

  // A second run changes nothing.
  std::string team = fileBytes(t.dataPath("TEAM.DAT")), judge = fileBytes(t.dataPath("JUDGE.DAT"));
  dialogs.yesNo.push_back(true);
  EraseDeactivatedEntrants(t, dialogs, "proceed");
  EXPECT_EQ(fileBytes(t.dataPath("TEAM.DAT")), team);
  EXPECT_EQ(fileBytes(t.dataPath("JUDGE.DAT")), judge);
}

// Numbers 1 and 400 are the ends of the range, so a loop that missed either would leave text
// behind. The sizes are 400 records of 100 columns for contestants and 400 of 50 for judges.
TEST_F(League, EraseWithNobodyActivated) {
  setFormat('B');
  addTeam(1, "One AB");
  addTeam(400, "Last AB");
  addJudge(400, "Last, J");
  dialogs.yesNo.push_back(true);
  EraseDeactivatedEntrants(t, dialogs, "proceed");
  EXPECT_EQ(fileBytes(t.dataPath("TEAM.DAT")), Spaces(40000));
  EXPECT_EQ(fileBytes(t.dataPath("JUDGE.DAT")), Spaces(20000));
}

}  // namespace
}  // namespace kalv::test
