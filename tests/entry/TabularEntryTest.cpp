// The tabular page: rows of a school's contestants and judges, saving the
// page, the totals, the school's deletion and the refusal of a duplicate name.

#include "EntryFixture.h"
#include "data/print/screens/PrintDialog.h"
#include "entry/JudgeEntry.h"
#include "entry/TabularEntry.h"
#include "data/FileSet.h"
#include "data/Loader.h"

namespace kalv::test {

namespace {

// Edits a school page through a TabularEditor alone, with no window. A test fills the tournament t
// and its record files, calls showSchool, changes the strings in e->f and then calls the handler
// of a key or button. Showing the school must come before the edits, because it fills the boxes
// and gives each row the contestant or judge number that a save writes to. The results are read
// back from t, from the records and from the editor's focus and last texts. Questions and messages
// go to the scripted dialogs.
struct Tabular : EntryFixture {
  std::unique_ptr<TabularEditor> e;
  void SetUp() override {
    EntryFixture::SetUp();
    e = std::make_unique<TabularEditor>(t, dialogs);
  }
  void showSchool(int n) {
    t.CurrentSchool = static_cast<Int>(n);
    e->ShowSchoolGrid();
  }
};

TEST_F(Tabular, RowsOfASchool) {
  setFormat('1', 2);
  // Rounds 1 to 6 are the highest that either group of nine schedules, so the block in round 8
  // below stays off the page while the one in round 2 appears.
  setLine(10, "HHHHHHNNN HHHHNNNNN");
  addSchool(405, "Central High", 3);
  for (int n = 1; n <= 15; ++n) addTeam(n, "T" + std::to_string(n));
  t.TeamName[7] = Spaces(24);  // a gap below the highest number
  for (int n : {3, 9, 12}) addTeam(n, "Central " + std::to_string(n), "C" + std::to_string(n), 405, 2, "Ann", "Bo");
  t.Speaker3Name[9] = "Cy";
  addJudge(4, "Four, F", 405, 3);
  addJudge(20, "Twenty, T", 405);
  t.PrelimAvailability(4, 2) = 0;
  t.PrelimAvailability(4, 8) = 0;  // beyond the highest scheduled round: not shown
  t.DivisionEligibility(4, 2) = 0;
  showSchool(405);
  EXPECT_EQ(e->f.school, "Central High");
  EXPECT_EQ(e->f.region, "3");
  EXPECT_EQ(e->f.teamsCaption, " Contestants From Central High ");
  // The school's own contestants come first, in number order. The empty rows after them hold free
  // numbers: first the gap at 7, then 16 and 17, past the highest number in use.
  EXPECT_EQ((std::vector<int>(e->teamRowNumber.begin(), e->teamRowNumber.begin() + 6)),
            (std::vector<int>{3, 9, 12, 7, 16, 17}));
  EXPECT_EQ(e->f.teams[1].name, " Central 9");
  EXPECT_EQ(e->f.teams[1].abbrev, " C9");
  EXPECT_EQ(e->f.teams[1].speaker1, " Ann");
  EXPECT_EQ(e->f.teams[1].speaker3, " Cy");
  EXPECT_EQ(e->f.teams[1].division, "2");
  // The boxes show a name after one blank, while teamRowName keeps it without the blank.
  EXPECT_EQ(e->teamRowName[1], "Central 9");
  EXPECT_EQ(e->judgeRowNumber[0], 4);
  EXPECT_EQ(e->judgeRowNumber[1], 20);
  // The first empty judge row gets 1, the lowest free number, although 4 and 20 are taken by the
  // school's judges.
  EXPECT_EQ(e->judgeRowNumber[2], 1);
  EXPECT_EQ(e->f.judges[0].committed, "3");
  EXPECT_EQ(e->f.judges[0].roundsOff, " 2");
  EXPECT_EQ(e->f.judges[0].divisionsBlocked, " 2");
  EXPECT_EQ(e->f.totals[0], "3");
  EXPECT_EQ(e->f.totals[1], "2");
  EXPECT_FALSE(e->f.newSchool);
}

TEST_F(Tabular, SavingThePage) {
  addSchool(405, "Central High");
  addSchool(406, "North High");
  addTeam(3, "Central AB", "CAB", 405);
  t.Speaker3Name[3] = "Old Third";
  putRecord(kSpeaker3File, 3, Left("Old Third", 350));
  t.Opponent(3, 1) = 9;
  showSchool(405);
  // A new contestant in an empty row, with a division outside 1-4.
  e->f.teams[1] = {" New CD", " NCD", " Di", " Ed", " Fay", "7", false};
  // The stored contestant's name emptied: it is deleted.
  e->f.teams[0].name = "";
  // A commitment of 12 ends up as 2, both in memory and in the single column 44 of the record.
  e->f.judges[0] = {" Judge, J", "12", "", "", false};
  e->f.judges[1] = {"", "", "", "", false};
  e->strip(StripList::Numbers, StripMove::Last);  // saves the page, then moves
  EXPECT_EQ(t.CurrentSchool, 406);
  // Row 1 had the free number 1, since only 3 was in use, so the new contestant is stored there.
  // Its leading blank is dropped and its division 7 becomes 1.
  EXPECT_EQ(t.TeamName[1], Left("New CD", 24));
  EXPECT_EQ(t.TeamSchool[1], 405);
  EXPECT_EQ(t.TeamDivision[1], 1);
  EXPECT_EQ(t.Speaker3Name[1], Left("Fay", 24));
  EXPECT_EQ(record(kTeamFile, 3), Spaces(100));
  EXPECT_EQ(t.TeamSchool[3], 0);
  EXPECT_EQ(record(kSpeaker3File, 3), Spaces(350));  // a deleted contestant leaves nothing behind
  EXPECT_EQ(t.Opponent(3, 1), 0);
  EXPECT_EQ(t.JudgeName[1], Left("Judge, J", 16));
  EXPECT_EQ(t.JudgeCommitment(1, 1), 2);
  EXPECT_EQ(Col(record(kJudgeFile, 1), 44), '2');
  // The text names the school that was saved and left, not 406, which is now current.
  EXPECT_EQ(e->last, "Last School: 405 Central High");
}

// A judge saved from the page holds in memory what the next start-up reads
// from the record: a new judge is in column 1, a stored one keeps its column,
// rating and second commitment.
TEST_F(Tabular, SavedJudgeIsInMemoryAsTheLoadReadsIt) {
  addSchool(405, "Central High");
  addJudge(3, "Kept, K", 405, 2);
  std::string rec = record(kJudgeFile, 3);
  // These indexes count from 0 and the record's columns from 1: index 39 is column 40, and index
  // 44 is column 45, right after the first commitment in column 44.
  rec[39] = 'A';  // rating
  rec[40] = '2';  // column
  rec[44] = '4';  // second commitment
  // File and memory get the same record before the page is shown, so a difference found later can
  // only come from the save.
  putRecord(kJudgeFile, 3, rec);
  ApplyJudgeRecord(t, 3, rec);
  showSchool(405);
  e->f.judges[1] = {" New, N", "5", "", "", false};
  e->SaveGridSchool();
  // A second tournament loaded from the same folder stands for the next start-up. It reads only
  // what the save put in the files, so a value set in memory alone would show up as a mismatch.
  auto loaded = makeTournament();
  SetAppFolder(*loaded, folder.path());
  ASSERT_EQ(LoadDataFiles(*loaded).outcome, LoadOutcome::Loaded);
  const int added = e->judgeRowNumber[1];
  EXPECT_EQ(t.JudgeColumn[added], 1);
  EXPECT_EQ(t.JudgeColumn[3], 2);
  for (int j : {3, added}) {
    EXPECT_EQ(t.JudgeColumn[j], loaded->JudgeColumn[j]) << j;
    EXPECT_EQ(t.JudgeRating[j], loaded->JudgeRating[j]) << j;
    EXPECT_EQ(t.JudgeCommitment(j, 1), loaded->JudgeCommitment(j, 1)) << j;
    EXPECT_EQ(t.JudgeCommitment(j, 2), loaded->JudgeCommitment(j, 2)) << j;
    EXPECT_EQ(t.JudgeName[j], loaded->JudgeName[j]) << j;
  }
}

// A judge new on the page takes the elimination pool of a new judge on the
// judge screen (the first time block only); a stored judge keeps its record's
// blocks, whatever they are.
TEST_F(Tabular, NewJudgeGetsTheJudgeScreensEliminationDefault) {
  addSchool(405, "Central High");
  addJudge(3, "Kept, K", 405, 2);
  std::string rec = record(kJudgeFile, 3);
  // The six elimination blocks are at indexes 28 to 33, so this pattern leaves the stored judge
  // available in blocks 2 and 6 only.
  rec.replace(28, 6, "NYNNNY");
  putRecord(kJudgeFile, 3, rec);
  ApplyJudgeRecord(t, 3, rec);
  showSchool(405);
  e->f.judges[1] = {" New, N", "5", "", "", false};
  e->SaveGridSchool();
  const int added = e->judgeRowNumber[1];
  // The elimination blocks follow the first nine characters of the default string. Taking them
  // from the constant keeps this test in step with a changed default.
  const std::string defaults = std::string(kNewJudgeAvailability).substr(9, 6);
  EXPECT_EQ(record(kJudgeFile, added).substr(28, 6), defaults);
  EXPECT_EQ(record(kJudgeFile, 3).substr(28, 6), "NYNNNY");
  for (int b = 1; b <= kMaxBlock; ++b) {
    EXPECT_EQ(t.ElimAvailability(added, b), defaults[static_cast<std::size_t>(b - 1)] == 'Y' ? 1 : 0) << b;
    EXPECT_EQ(t.ElimAvailability(3, b), b == 2 || b == 6 ? 1 : 0) << b;
  }
}

TEST_F(Tabular, ThirdSpeakerBoxEmptyLeavesTheFile) {
  addSchool(405, "Central High");
  addTeam(3, "Central AB", "CAB", 405);
  putRecord(kSpeaker3File, 3, Left("Kept", 350));
  // Memory holds the name without padding on purpose: a save that rewrote it as a 24-column field
  // would fail the last check. Emptying this box is no deletion, unlike emptying the contestant's
  // name.
  t.Speaker3Name[3] = "Kept";
  showSchool(405);
  e->f.teams[0].speaker3 = "";
  e->SaveGridSchool();
  EXPECT_EQ(record(kSpeaker3File, 3), Left("Kept", 350));
  EXPECT_EQ(t.Speaker3Name[3], "Kept");
}

TEST_F(Tabular, CommitmentTotals) {
  struct Case {
    const char* plan;
    int contestants;
    const char* required;
  };
  // The required figures fit half the rounds before the first N, times the contestants, rounded
  // up. PPHHHHNNN has 6 such rounds, so 3 contestants need 9. PPNHHNNNN has 2, so 3 contestants
  // need 3. Nine rounds for 1 contestant give 4.5, shown as 5.
  const Case cases[] = {{"PPHHHHNNN", 3, "9"}, {"PPHHHHNNN", 1, "3"}, {"PPHHHHNNN", 2, "6"},
                        {"PPNHHNNNN", 3, "3"}, {"HHHHHHHHH", 1, "5"}, {"NNNNNNNNN", 3, "0"}};
  addSchool(405, "Central High");
  for (const Case& c : cases) {
    setLine(10, c.plan);
    showSchool(405);
    for (int i = 0; i < c.contestants; ++i)
      e->f.teams[static_cast<std::size_t>(i)] = {" T", "", "", "", "", "1", false};
    e->f.judges[0].committed = "6";
    e->f.judges[2].committed = "3";  // a row without a name still counts
    e->ShowCommitmentTotals();
    EXPECT_EQ(e->f.totals[2], c.required) << c.plan << " " << c.contestants;
    EXPECT_EQ(e->f.totals[3], "9");
    // Judges are counted by name, so this total stays 0 although the unnamed rows commit 9 rounds.
    EXPECT_EQ(e->f.totals[1], "0");
  }
  // "Prelims Off" covers rounds up to the highest scheduled round.
  addJudge(1, "One, O", 405);
  for (int r = 1; r <= 9; ++r) t.PrelimAvailability(1, r) = 0;
  // Round 3 is not scheduled but lies below round 5, the highest that is, so it is listed with the
  // others.
  setLine(10, "PPNHHNNNN");
  showSchool(405);
  EXPECT_EQ(e->f.judges[0].roundsOff, " 1 2 3 4 5");
  // Without the trailing Ns the plan is only five characters long. Missing characters do not end
  // the list as an N does, so all nine rounds appear.
  setLine(10, "PPNHH");
  showSchool(405);
  EXPECT_EQ(e->f.judges[0].roundsOff, " 1 2 3 4 5 6 7 8 9");
}

TEST_F(Tabular, KeysOfTheRows) {
  dialogs.messagesAllowed = 3;
  addSchool(405, "Central High");
  showSchool(405);
  setFormat('1', 1);
  // Key 13 is Enter. With one division there is nothing to choose, so the handler fills in
  // division 1 and skips its box. Row 31 is the last, so the focus wraps to row 0.
  e->speaker3KeyUp(31, 13);
  EXPECT_EQ(e->f.teams[31].division, "1");
  EXPECT_EQ(e->focus, "txtName(0)");
  setFormat('1', 2);
  e->speaker3KeyUp(4, 13);
  EXPECT_EQ(e->focus, "txtDiv(4)");
  // The focus is emptied so that the check after the refused division proves it did not move.
  e->focus.clear();
  // The box gets its text before the call, because a key-up handler runs when the character is
  // already in the box.
  e->f.teams[4].division = "3";
  e->divisionKeyUp(4, '3');
  EXPECT_EQ(dialogs.lastText(),
            "You must enter a division number no higher than the maximum number of divisions you selected in your "
            "tournament setup process. ");
  EXPECT_TRUE(e->focus.empty());
  e->f.teams[4].division = "2";
  e->divisionKeyUp(4, '2');
  EXPECT_EQ(e->focus, "txtName(5)");
  // The leading blank is removed before the cut to 24, so 24 letters remain and not 23.
  e->f.teams[2].name = " " + std::string(30, 'x');
  e->teamNameKeyUp(2, 'X');
  EXPECT_EQ(dialogs.lastText(), "There is a limit of 24 letters for contestant names. ");
  EXPECT_EQ(e->f.teams[2].name, std::string(24, 'x'));
  e->f.judges[15].name = std::string(17, 'j');
  e->judgeNameKeyUp(15, 'J');
  EXPECT_EQ(e->f.judges[15].name, std::string(16, 'j'));
  // Judges have 16 rows, and Enter in the last box of row 15 wraps to the first judge, not to the
  // contestants.
  e->divisionsBlockedKeyUp(15, 13);
  EXPECT_EQ(e->focus, "txtJudge(0)");
}

TEST_F(Tabular, DeletingASchool) {
  addSchool(405, "Central High");
  addTeam(3, "Central AB", "CAB", 405);
  addJudge(4, "Four, F", 405, 2);
  t.JudgeNotes[4] = Left("10000000Note", 240);
  showSchool(405);
  // The answer is queued before the button is pressed, because the handler asks its question
  // during the call. A No must leave the school's contestant in place.
  dialogs.yesNo.push_back(false);
  e->deleteButton();
  EXPECT_EQ(
      dialogs.lastText(),
      "Are you sure you want to delete 405 Central High, along with all contestants and judges from this school?");
  EXPECT_EQ(t.TeamSchool[3], 405);
  dialogs.yesNo.push_back(true);
  e->deleteButton();
  EXPECT_EQ(e->last, "File Deleted: 405 Central High");
  // A school's record and table index are its number less 400, so 405 is at 5.
  EXPECT_EQ(record(kSchoolFile, 5).substr(0, 26), Spaces(26));
  EXPECT_TRUE(IsBlankName(t.SchoolName[5]));
  EXPECT_EQ(record(kTeamFile, 3), Spaces(100));
  EXPECT_EQ(record(kJudgeFile, 4), Spaces(50));
  EXPECT_EQ(t.TeamSchool[3], 0);
  EXPECT_EQ(t.JudgeSchool[4], 0);
  EXPECT_EQ(t.PrelimAvailability(4, 1), 0);  // as a start-up load gives a blank record
  EXPECT_EQ(t.JudgeNotes[4], Spaces(240));
  EXPECT_EQ(t.CurrentSchool, 401);  // the first school number without a name
}

TEST_F(Tabular, ADuplicateSchoolNameLeavesNoSchoolCurrent) {
  dialogs.messagesAllowed = 1;
  addSchool(402, "Central High");
  addTeam(3, "Central AB", "CAB", 402);
  addSchool(410, "Other");
  addTeam(5, "Other AB", "OAB", 410);
  showSchool(410);
  // The name differs from the stored one in case only and still counts as a duplicate.
  e->f.school = "CENTRAL HIGH";
  e->schoolKeyUp(13);
  EXPECT_EQ(dialogs.lastText(),
            "There is already a school entered with exactly this same name. Use the search box to find the existing "
            "record for this school and revise it as needed. ");
  EXPECT_EQ(e->focus, "txtSearch");
  EXPECT_TRUE(e->f.school.empty());
  // The page is now empty, so 410 may not stay current: a save would write the empty boxes over
  // it.
  EXPECT_EQ(t.CurrentSchool, 0);
  // No later save blanks school 410 or its contestant.
  e->saveButton();
  e->strip(StripList::Numbers, StripMove::First);
  EXPECT_EQ(t.SchoolName[10], Left("Other", 24));
  EXPECT_EQ(t.TeamName[5], Left("Other AB", 24));
  EXPECT_EQ(record(kTeamFile, 5).substr(0, 8), "Other AB");
  EXPECT_EQ(t.SchoolName[2], Left("Central High", 24));
}

// All 400 numbers from 401 to 800 have names, so the save finds no free number to go to and stays
// on 433.
TEST_F(Tabular, SaveWhenEverySchoolHasAName) {
  for (int s = 401; s <= 800; ++s) t.SchoolName[s - 400] = Left("S" + std::to_string(s), 24);
  showSchool(433);
  e->saveButton();
  EXPECT_EQ(t.CurrentSchool, 433);
  EXPECT_EQ(e->f.school, "S433");
}

TEST_F(Tabular, LeagueActivationBoxes) {
  setFormat('B');
  addSchool(405, "Central High");
  addTeam(3, "Central AB", "CAB", 405);
  addJudge(4, "Four, F", 405, 2);
  e->activated();
  EXPECT_TRUE(e->f.activationVisible);
  showSchool(405);
  // A click writes the activation to memory and to its record at once, with no save of the page.
  e->teamActivationClicked(0, true);
  e->teamActivationClicked(1, true);  // an empty row: its free number is activated
  int freeNumber = e->teamRowNumber[1];
  e->judgeActivationClicked(0, true);
  EXPECT_EQ(t.TeamActivated[3], 1);
  EXPECT_EQ(t.TeamActivated[freeNumber], 1);
  EXPECT_EQ(record(kTeamActivationFile, 3), ActivationRecord(true));
  EXPECT_EQ(record(kJudgeActivationFile, 4), ActivationRecord(true));
  e->teamActivationClicked(31, true);  // row 31 has no box
  EXPECT_EQ(t.TeamActivated[e->teamRowNumber[31]], 0);
  showSchool(405);
  EXPECT_TRUE(e->f.teams[0].active);
  EXPECT_TRUE(e->f.judges[0].active);
  dialogs.yesNo.push_back(true);
  e->deleteButton();
  EXPECT_EQ(t.TeamActivated[3], 0);
  EXPECT_EQ(t.JudgeActivated[4], 0);
  // Deletion blanks the activation record altogether instead of writing an inactive one.
  EXPECT_EQ(record(kTeamActivationFile, 3), Spaces(10));
  EXPECT_EQ(record(kJudgeActivationFile, 4), Spaces(10));
}

TEST_F(Tabular, PrintThisScreen) {
  addSchool(405, "Central High");
  addTeam(3, "Central AB", "CAB", 405, 1, "Ann", "Bo");
  showSchool(405);
  // The recorder must exist before the printer is chosen, as the printed texts are read back from
  // it.
  RecordingPrinters printers;
  auto printer = ChoosePrinter();
  ASSERT_TRUE(printer);
  PrintTabularPage(*printer, t, *e);
  std::string text;
  // The line break between items means a searched text must have been printed as one piece.
  for (const PrintedText& item : printers.last().texts) text += item.text + "\n";
  EXPECT_NE(text.find("School Name: Central High"), std::string::npos);
  EXPECT_NE(text.find("Central AB"), std::string::npos);
}

}  // namespace
}  // namespace kalv::test
