// The judge editor: the number box, its checks, the units and the table of
// available judges, the block panel and deletion.

#include "EntryFixture.h"
#include "entry/JudgeEntry.h"

namespace kalv::test {

namespace {

// Works the judge editor as the screen would: a test fills the form e->f, calls the handler of a
// button, box or strip, then compares the stored record, the tables in t and the form. Editor and
// tests share t and dialogs, so judges can be prepared directly in the tables and files. Set and
// show the current judge before editing, because showing refills the form. Queue answers to yes/no
// questions before calling the handler that asks.
struct JudgeEntry : EntryFixture {
  std::unique_ptr<JudgeEditor> e;
  void SetUp() override {
    EntryFixture::SetUp();
    e = std::make_unique<JudgeEditor>(t, dialogs);
  }
  void showJudge(int n) {
    t.CurrentJudge = static_cast<Int>(n);
    e->ShowJudge();
  }
};

TEST_F(JudgeEntry, ATypedNumberNeverOverwritesAnotherJudge) {
  dialogs.messagesAllowed = 2;
  addJudge(12, "Taken, Tom", 0, 2);
  t.JudgeNotes[12] = Left("00000000Keep me", 240);
  putRecord(kJudgeNotesFile, 12, t.JudgeNotes[12]);
  std::string stored = record(kJudgeFile, 12);
  e->open();
  ASSERT_EQ(t.CurrentJudge, 13);
  e->f.name = "New, Nancy";
  e->f.prelimRounds = "2";
  e->f.number = "12";
  // Moving on the strip first saves the judge shown, and that save checks the typed number. The
  // new judge is still saved, but under 13 instead of 12.
  e->strip(StripList::Names, StripMove::First);
  ASSERT_EQ(dialogs.messages.size(), 1u);
  EXPECT_EQ(dialogs.messages[0].text,
            "Judge number 12 is already used by Taken, Tom.  KALV will not save one judge over another.  The judge on "
            "the screen stays judge number 13.");
  EXPECT_EQ(record(kJudgeFile, 12), stored);
  EXPECT_EQ(t.JudgeNotes[12], Left("00000000Keep me", 240));
  EXPECT_EQ(t.JudgeName[13], Left("New, Nancy", 16));

  // A free number typed into the box takes the judge there.
  showJudge(13);
  e->f.number = "250";
  e->strip(StripList::Names, StripMove::First);
  EXPECT_EQ(t.JudgeName[250], Left("New, Nancy", 16));
  EXPECT_EQ(t.MaxJudge, 250);

  // With no judge shown, a taken number saves nothing.
  dialogs.messages.clear();
  e->ClearJudgeScreen();
  // Zero means no judge is shown, so there is no old number to fall back on and the typed entry is
  // refused outright.
  t.CurrentJudge = 0;
  e->f.number = "12";
  e->f.name = "Intruder, Ivy";
  e->saveButton();
  ASSERT_EQ(dialogs.messages.size(), 1u);
  EXPECT_NE(dialogs.messages[0].text.find("was not saved"), std::string::npos);
  EXPECT_EQ(record(kJudgeFile, 12), stored);
}

// Format 1 takes letters and format A a single digit, so 10 is refused for its length. A refusal
// beeps, shows a message and empties the box.
TEST_F(JudgeEntry, RatingChecks) {
  dialogs.messagesAllowed = 3;
  struct Case {
    char format;
    const char* typed;
    bool refused;
  };
  const Case cases[] = {{'1', "K", false}, {'1', "b", false}, {'1', "5", true}, {'A', "5", false},
                        {'A', "0", false}, {'A', "K", true},  {'A', "10", true}};
  for (const Case& c : cases) {
    setFormat(c.format);
    dialogs.messages.clear();
    e->beep = false;
    e->f.rating = c.typed;
    e->ratingLostFocus();
    EXPECT_EQ(!dialogs.messages.empty(), c.refused) << c.format << c.typed;
    EXPECT_EQ(e->beep, c.refused);
    if (c.refused) {
      EXPECT_TRUE(e->f.rating.empty());
      EXPECT_EQ(dialogs.messages[0].text, c.format == 'A'
                                              ? "Allowable entries are numbers from 1 to 9, where 1 is best."
                                              : "Allowable entries are 'A' 'B'  'C'  'K'");
    }
  }
  // "0" is accepted under format "A" and saved as no rating.
  showJudge(1);
  e->f.name = "Lee, Al";
  e->f.rating = "0";
  e->f.prelimRounds = "1";
  e->SaveJudge();
  EXPECT_EQ(Col(record(kJudgeFile, 1), 40), ' ');
  EXPECT_EQ(t.JudgeRating[1], 0);
}

TEST_F(JudgeEntry, RegionAndShownDefaults) {
  showJudge(1);
  e->f.name = "Lee, Al";
  e->f.region = "12";
  e->f.prelimRounds = "1";
  e->SaveJudge();
  // The record has one column for the region, so 12 keeps its last digit, 2; memory must match or
  // the value would change on reload.
  EXPECT_EQ(t.JudgeRegion[1], 2) << "memory holds what the record keeps";
  EXPECT_EQ(Col(record(kJudgeFile, 1), 39), '2');
  // Division columns Y, N, blank, blank: only "N" unchecks.
  putRecord(kJudgeFile, 2, Left("Two, T", 16) + "   " + "YYYYYYYYY" + "YNNNNN" + "YN  " + Spaces(12));
  ApplyJudgeRecord(t, 2, record(kJudgeFile, 2));
  showJudge(2);
  EXPECT_EQ(e->f.division, (std::array<bool, 4>{true, false, true, true}));
  EXPECT_EQ(t.DivisionEligibility(2, 2), 0);
  // Emptying the name of a stored judge and moving on leaves the judge.
  e->f.name = "";
  e->saveButton();
  EXPECT_EQ(t.JudgeName[2], Left("Two, T", 16));
}

// Units are debates times rounds times judges per debate. Seven contestants make 3 debates, the
// eighth being stopped, and HHPN has 3 rounds that count: 3 x 3 = 9. Flighted, 3 debates need only
// 2 judges a round, giving 2 x 3 = 6. Three judges a debate triple both figures under format 1 but
// not under format K.
TEST_F(JudgeEntry, UnitsNeeded) {
  struct Case {
    bool flighted;
    int judges;
    char format;
    const char* needed;
  };
  const Case cases[] = {{false, 1, '1', "9"}, {true, 1, '1', "6"},  {false, 3, '1', "27"},
                        {true, 3, '1', "18"}, {false, 3, 'K', "9"}, {true, 3, 'K', "6"}};
  for (int n = 1; n <= 7; ++n) addTeam(n, "T" + std::to_string(n));
  addTeam(8, "Stopped");
  t.StopScheduling[8] = 1;
  setLine(10, "HHPN");
  for (const Case& c : cases) {
    setFormat(c.format, 1, c.judges);
    t.DivisionSettings(1, 6) = c.flighted ? 1 : 0;
    e->CountJudgeUnitsNeeded();
    EXPECT_EQ(e->f.needed[0], c.needed) << c.flighted << c.judges << c.format;
  }
}

// Units come from commitments, while the table counts judges: judge 2 adds no units yet appears in
// the table, and stopped judge 3 is in neither. Table row 0 is all divisions; columns 0 to 8 are
// rounds 1 to 9, and the blocks start at column 9.
TEST_F(JudgeEntry, UnitsAvailableAndTheTable) {
  setFormat('1', 2);
  setLine(10, "HHHHHHHHH HHHHNNNNN");
  putRecord(kJudgeFile, 1, Left("One, O", 16) + "   " + "YYYYYYNNN" + "YYNNNN" + "NYNN" + "0 1002" + "1" + "0    ");
  ApplyJudgeRecord(t, 1, record(kJudgeFile, 1));
  addJudge(2, "Two, T");  // no commitments: no units
  addJudge(3, "Three, T", 0, 9);
  t.JudgeStop[3] = 1;  // stopped: not counted
  // Set by hand, since the available count is compared with this box. Judge 1 offers 2 + 1 = 3
  // units; 3 needed still shows red, 2 does not.
  e->f.needed[0] = "3";
  e->CountJudgesAvailable();
  EXPECT_EQ(e->f.needed[1], "3");
  EXPECT_TRUE(e->f.availableRed);
  EXPECT_EQ(e->f.table[0][0], 2);   // ALL, round 1: judges 1 and 2
  EXPECT_EQ(e->f.table[0][8], 1);   // ALL, round 9: judge 2
  EXPECT_EQ(e->f.table[1][0], 1);   // division 1: judge 2
  EXPECT_EQ(e->f.table[2][5], 2);   // division 2, round 6
  EXPECT_EQ(e->f.table[0][10], 1);  // ALL, block 2: judge 1
  EXPECT_EQ(e->f.table[3][0], 0);
  e->f.needed[0] = "2";
  e->CountJudgesAvailable();
  EXPECT_FALSE(e->f.availableRed);

  // Ticking a round of the judge shown counts at once; the tables take it
  // with the judge's save.
  showJudge(2);
  // The form counts from 0 and the tables from 1, so prelim[8] is round 9.
  e->f.prelim[8] = false;
  e->prelimChanged(8);
  EXPECT_EQ(e->f.table[0][8], 0);
  EXPECT_EQ(t.PrelimAvailability(2, 9), 1);
  e->SaveJudge();
  EXPECT_EQ(t.PrelimAvailability(2, 9), 0);
  EXPECT_EQ(e->f.table[0][8], 0);
}

// Releasing the box saves the judge without a SaveJudge call. Ticking turns division columns 35 to
// 38 to N; unticking clears only the stop flag in column 43 and does not bring the divisions back.
TEST_F(JudgeEntry, StopSchedulingUnchecksTheDivisions) {
  addJudge(1, "Lee, Al", 0, 2);
  showJudge(1);
  e->f.stop = true;
  e->stopReleased();
  EXPECT_EQ(record(kJudgeFile, 1).substr(34, 4), "NNNN");
  EXPECT_EQ(Col(record(kJudgeFile, 1), 43), '1');
  e->f.stop = false;
  e->stopReleased();
  EXPECT_EQ(record(kJudgeFile, 1).substr(34, 4), "NNNN");
  EXPECT_EQ(t.JudgeStop[1], 0);
}

// A block takes two steps: a search picks the target and shows the buttons, then storing or
// removing acts on it for the judge shown. Storing hides the buttons; removing leaves them.
TEST_F(JudgeEntry, BlocksAgainstATeamAndASchool) {
  addSchool(405, "Central High");
  for (int n = 1; n <= 30; ++n)
    addTeam(n, "Team " + std::to_string(n), "C" + std::to_string(100 + n), n <= 3 ? 405 : 0);
  for (int j = 1; j <= 25; ++j) addJudge(j, "Judge " + std::to_string(j), 0, 1);
  showJudge(20);
  e->f.blockSearch = "12";
  e->teamBlockSearch();
  EXPECT_EQ(e->f.blockTarget, "Team 12");
  EXPECT_TRUE(e->f.blockButtonsVisible);
  e->storeBlock();
  std::string row = record(kXPrefFile, 12);
  // Each contestant has a 400-column row with one column per judge, so judge 20 is an X after 19
  // spaces.
  EXPECT_EQ(row, Spaces(19) + "X" + Spaces(380));
  EXPECT_EQ(t.TeamJudgeBlock(12, 20), 1);
  EXPECT_FALSE(e->f.blockButtonsVisible);
  EXPECT_EQ(e->f.blocks[0], "C112");

  e->f.blockSearch = "central";
  e->schoolBlockSearch();
  EXPECT_EQ(t.CurrentSchool, 405);
  e->storeBlock();
  for (int team = 1; team <= 3; ++team) EXPECT_EQ(Col(record(kXPrefFile, team), 20), 'X') << team;
  EXPECT_EQ((std::vector<std::string>{e->f.blocks[0], e->f.blocks[1], e->f.blocks[2], e->f.blocks[3]}),
            (std::vector<std::string>{"C101", "C102", "C103", "C112"}));

  e->f.blockSearch = "Team 1";
  e->teamBlockSearch();  // the name search resumes after the last match (school record 5)
  // Teams 6 to 9 do not contain "Team 1", so Team 10 is the first match after 5. The bare number 1
  // below goes straight to contestant 1.
  EXPECT_EQ(t.SelectedAff, 10);
  e->f.blockSearch = "1";
  e->teamBlockSearch();
  EXPECT_EQ(t.SelectedAff, 1);
  e->removeBlock();
  EXPECT_EQ(t.TeamJudgeBlock(1, 20), 0);
  EXPECT_TRUE(e->f.blockButtonsVisible);
  e->f.blockSearch = "nothing like it";
  e->beep = false;
  e->teamBlockSearch();
  EXPECT_TRUE(e->beep);
}

// Judge 7 owns column 7 in the rows of three preference files. Deletion must blank that column
// alone, or the next judge given number 7 would inherit old blocks and ratings.
TEST_F(JudgeEntry, DeletingAJudgeClearsItsNoteAndItsColumns) {
  for (int n = 1; n <= 3; ++n) addTeam(n, "Team " + std::to_string(n));
  addJudge(6, "Six, S", 0, 1);
  addJudge(7, "Seven, S", 0, 1);
  t.JudgeNotes[7] = Left("11000000Old", 240);
  putRecord(kJudgeNotesFile, 7, t.JudgeNotes[7]);
  for (int team = 1; team <= 3; ++team) {
    t.TeamJudgeBlock(team, 7) = 1;
    t.TeamJudgePref(team, 7) = 4;
    t.TeamJudgePref(team, 6) = 2;
    putRecord(kXPrefFile, team, Left(Spaces(6) + "X", 400));
    putRecord(kPPrefFile, team, Left(Spaces(5) + "24", 400));
  }
  putRecord(kEPrefFile, 2, Left(Spaces(6) + "S", 400));
  showJudge(7);
  dialogs.yesNo.push_back(true);
  e->deleteButton();
  EXPECT_EQ(dialogs.messages[0].text, "Are you sure you want to delete Seven, S?");
  EXPECT_EQ(e->last, "File Deleted: 7 Seven, S");
  EXPECT_EQ(record(kJudgeFile, 7), Spaces(50));
  EXPECT_EQ(record(kJudgeNotesFile, 7), Spaces(240));
  for (int team = 1; team <= 3; ++team) {
    EXPECT_EQ(record(kXPrefFile, team), Spaces(400));
    EXPECT_EQ(record(kPPrefFile, team), Left(Spaces(5) + "2", 400));  // judge 6 keeps its column
    EXPECT_EQ(t.TeamJudgeBlock(team, 7), 0);
    EXPECT_EQ(t.TeamJudgePref(team, 7), 0);
    EXPECT_EQ(t.TeamJudgePref(team, 6), 2);
  }
  EXPECT_EQ(record(kEPrefFile, 2), Spaces(400));
  EXPECT_EQ(e->focus, judge_controls::kName);
  // The number shows as a new judge with no old note or blocks.
  EXPECT_TRUE(e->f.notes.empty());
  EXPECT_TRUE(e->f.blocks[0].empty());
}

TEST_F(JudgeEntry, JudgeFourHundredLeavesTheBallotInstructions) {
  std::string instructions = Left("Ballots are due ten minutes after the round.", 240);
  t.JudgeNotes[400] = instructions;
  putRecord(kJudgeNotesFile, 400, instructions);
  showJudge(400);
  // Note record 400 holds the ballot instructions, so judge 400 gets no note box, and neither
  // saving nor deleting that judge may touch the record.
  EXPECT_FALSE(e->f.notesEnabled);
  e->f.name = "Last, L";
  e->f.prelimRounds = "1";
  e->SaveJudge();
  dialogs.yesNo.push_back(true);
  e->deleteButton();
  EXPECT_EQ(record(kJudgeNotesFile, 400), instructions);
  EXPECT_EQ(t.JudgeNotes[400], instructions);
}

}  // namespace
}  // namespace kalv::test
