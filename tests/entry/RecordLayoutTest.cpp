// The records the entry screens write, checked column by column against
// records written by hand from the layouts.

#include "EntryFixture.h"
#include "data/Savers.h"
#include "entry/JudgeEntry.h"
#include "entry/RoomEntry.h"
#include "entry/SchoolEntry.h"
#include "entry/TabularEntry.h"
#include "entry/TeamEntry.h"

namespace kalv::test {

namespace {

// Pins down the fixed-width records that the contestant, judge, room, school and tabular screens
// write. Each test fills a form, saves it, and compares the file's record with one assembled by
// hand in column order; many also check the tables in memory, which must hold what a reload would
// give. Some values reach a record from memory or from the old record instead of the form, so
// those are planted before the save. Changing a width or the order of fields breaks these tests on
// purpose, since existing data files depend on both.
struct Layouts : EntryFixture {};

// Compares two records column by column, naming the first column that differs.
void expectColumns(const std::string& got, const std::string& want) {
  // A length mismatch returns from this helper before the loop, which indexes both strings by the
  // wanted length. The return leaves only the helper, so the calling test runs on.
  ASSERT_EQ(got.size(), want.size());
  for (std::size_t i = 0; i < want.size(); ++i)
    if (got[i] != want[i]) {
      ADD_FAILURE() << "column " << i + 1 << ": got '" << got[i] << "', want '" << want[i] << "'\n got  [" << got
                    << "]\n want [" << want << "]";
      // One wrong width shifts every later column, so only the first difference is worth
      // reporting.
      return;
    }
}

TEST_F(Layouts, ContestantRecordNoteAndThirdSpeaker) {
  setFormat('8', 2);
  // The third speaker's record is a 24-column name followed by 326 columns of points. The screen
  // edits only the name, so the save must carry the points over.
  std::string points = Left(" 27.5", 5) + Spaces(321);
  putRecord(kSpeaker3File, 9, Spaces(24) + points);
  t.TeamExternalId[9] = 98765;
  TeamEditor e(t, dialogs);
  t.CurrentTeam = 9;
  e.f.name = "Lincoln High AB";
  e.f.abbrev = "LincAB";
  e.f.speaker = {"Ann Adams", "Bo Baker", "Cy Cole"};
  e.f.division = "2";
  e.f.schoolNumber = "437";
  e.f.rating = "12";
  e.f.roomPriority = true;
  e.f.flight = 2;
  e.f.lock = 1;
  e.f.partner = "123";
  e.f.notes = "Bring water";
  e.f.noteRounds = {false, true, false, false, true, false, false, false};
  e.SaveTeam();

  // The names fill columns 1 to 80, then come rating (81 to 83), school, room priority, stop,
  // flight, lock, partner, division (94) and the web number up to column 100. Flight 2 is written
  // as the letter B. The web number comes from the table, as no form field is set for it.
  std::string team = Left("Lincoln High AB", 24) + Left("LincAB", 8) + Left("Ann Adams", 24) + Left("Bo Baker", 24) +
                     "12 " + "437" + "Y" + "N" + "B" + "1" + "123" + "2" + "98765 ";
  expectColumns(record(kTeamFile, 9), team);
  expectColumns(record(kTeamNotesFile, 9), "01001000" + Left("Bring water", 232));
  expectColumns(record(kSpeaker3File, 9), Left("Cy Cole", 24) + points);

  EXPECT_EQ(t.TeamName[9], Left("Lincoln High AB", 24));
  EXPECT_EQ(t.TeamCode[9], Left("LincAB", 8));
  EXPECT_EQ(t.TeamRating[9], 12);
  EXPECT_EQ(t.TeamSchool[9], 437);
  EXPECT_EQ(t.RoomPriority[9], 1);
  EXPECT_EQ(t.StopScheduling[9], 0);
  EXPECT_EQ(t.FlightRequest[9], 2);
  EXPECT_EQ(t.FourPersonLock[9], 1);
  EXPECT_EQ(t.PartnerTeam[9], 123);
  EXPECT_EQ(t.TeamDivision[9], 2);
  EXPECT_EQ(t.Speaker3Name[9], Left("Cy Cole", 24));
  EXPECT_EQ(t.MaxTeam, 9);
  EXPECT_EQ(e.last, "Last: Lincoln High AB (Ann Adams & Bo Baker & Cy Cole)");

  // Saved again with the third speaker known: the slashed form with the old name.
  e.f.speaker[2] = "Di Dunn";
  e.SaveTeam();
  EXPECT_EQ(e.last, "Last: Lincoln High AB (Ann Adams/Bo Baker/Cy Cole)");
}

// The last-entry line names the speakers there are: a blank name leaves no
// separator behind (a one-person team); so do the delete question and the
// deleted line.
TEST_F(Layouts, ContestantLinesNameOnlyTheSpeakersThereAre) {
  struct Case {
    const char* speaker1;
    const char* speaker2;
    const char* speaker3;
    const char* last;  // the speakers as the last-entry line shows them
  };
  const Case cases[] = {
      {"Maria Gonzalez", "", "", "Maria Gonzalez"},
      {"", "Bo Baker", "", "Bo Baker"},
      {"Ann Adams", "Bo Baker", "", "Ann Adams & Bo Baker"},
      {"Ann Adams", "", "Cy Cole", "Ann Adams & Cy Cole"},
      {"", "", "", ""},
  };
  setFormat('8', 2);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.last);
    // Each case must start with no third speaker on file; a name left by the case before would
    // switch the line to the slashed form.
    t.Speaker3Name[9].clear();
    TeamEditor e(t, dialogs);
    t.CurrentTeam = 9;
    e.f.name = "Alder AB";
    e.f.speaker = {c.speaker1, c.speaker2, c.speaker3};
    e.SaveTeam();
    EXPECT_EQ(e.last, std::string("Last: Alder AB (") + c.last + ")");
  }
  // With the third speaker on file: the slashed form, without the blank.
  TeamEditor e(t, dialogs);
  t.CurrentTeam = 9;
  e.f.name = "Alder AB";
  e.f.speaker = {"Ann Adams", "", "Cy Cole"};
  e.SaveTeam();
  // The first save puts Cy Cole on file; only the second finds him there and uses slashes.
  e.SaveTeam();
  EXPECT_EQ(e.last, "Last: Alder AB (Ann Adams/Cy Cole)");

  e.f.speaker = {"Maria Gonzalez", "", ""};
  dialogs.yesNo.push_back(true);
  e.deleteButton();
  EXPECT_EQ(dialogs.lastText(), "Are you sure you want to delete Alder AB (Maria Gonzalez)?");
  EXPECT_EQ(e.last, "File Deleted: 9 Alder AB (Maria Gonzalez)");
}

TEST_F(Layouts, ContestantDefaultsAndSeeds) {
  setFormat('A');
  TeamEditor e(t, dialogs);
  t.CurrentTeam = 3;
  e.f.name = "Yale AB";
  e.f.rating = "Full";
  e.f.partner = "";
  e.SaveTeam();
  // No abbreviation typed: the one proposed; no division typed: "1"; no
  // lock: blank; no partner: blanks; no web number: "0".
  expectColumns(record(kTeamFile, 3), Left("Yale AB", 24) + Left("Yale AB", 8) + Spaces(48) + "1  " + Spaces(3) +
                                          "NNN" + " " + Spaces(3) + "1" + "0     ");
  EXPECT_EQ(t.TeamRating[3], 1);
  EXPECT_EQ(t.TeamDivision[3], 1);
  // Under format A the box holds words, stored as the codes 1 to 4 in columns 81 to 83. Full gave
  // 1 above; None and Seeded share 4, and small letters are accepted.
  for (auto [box, code] : {std::pair{"Half", "2"}, {"free", "3"}, {"None", "4"}, {"Seeded", "4"}}) {
    e.f.rating = box;
    e.SaveTeam();
    EXPECT_EQ(record(kTeamFile, 3).substr(80, 3), Left(code, 3)) << box;
  }
}

TEST_F(Layouts, JudgeRecordAndNote) {
  t.JudgeExternalId[7] = 4321;
  JudgeEditor e(t, dialogs);
  t.CurrentJudge = 7;
  e.ShowJudge();  // a blank record: shows the defaults of a new judge
  e.f.name = "Smith, Jo";
  e.f.schoolNumber = "437";
  e.f.prelim[2] = false;
  e.f.elim = {true, true, false, false, false, false};
  e.f.division = {true, true, false, true};
  e.f.region = "12";
  e.f.rating = "k";
  e.f.column = 2;
  e.f.hiredOption = 0;
  e.f.prelimRounds = "3";
  e.f.hiredRounds = "12";
  e.f.notes = "Prefers mornings";
  e.f.noteRounds = {true, false, false, false, false, false, false, true};
  e.SaveJudge();

  // After name and school come 9 rounds, 6 blocks and 4 divisions as Y or N, then single columns
  // for region, rating, column, hired, stop and the two commitments. Region 12 and hired rounds 12
  // each keep only the 2. Hired option 0 is stored as 1, and the rating k becomes K, held in
  // memory as 10.
  std::string judge = Left("Smith, Jo", 16) + "437" + "YYNYYYYYY" + "YYNNNN" + "YYNY" + "2" + "K" + "2" + "1" + "0" +
                      "3" + "2" + "4321 ";
  expectColumns(record(kJudgeFile, 7), judge);
  expectColumns(record(kJudgeNotesFile, 7), "10000001" + Left("Prefers mornings", 232));
  EXPECT_EQ(t.JudgeName[7], Left("Smith, Jo", 16));
  EXPECT_EQ(t.JudgeSchool[7], 437);
  EXPECT_EQ(t.PrelimAvailability(7, 3), 0);
  EXPECT_EQ(t.PrelimAvailability(7, 4), 1);
  EXPECT_EQ(t.ElimAvailability(7, 2), 1);
  EXPECT_EQ(t.DivisionEligibility(7, 3), 0);
  EXPECT_EQ(t.JudgeRegion[7], 2);  // memory holds what the one-digit columns keep
  EXPECT_EQ(t.JudgeRating[7], 10);
  EXPECT_EQ(t.JudgeColumn[7], 2);
  EXPECT_EQ(t.JudgeHired[7], 1);
  EXPECT_EQ(t.JudgeCommitment(7, 1), 3);
  EXPECT_EQ(t.JudgeCommitment(7, 2), 2);
  EXPECT_EQ(t.MaxJudge, 7);
  EXPECT_EQ(e.last, "Last entered: Smith, Jo");
  EXPECT_TRUE(dialogs.messages.empty());  // committed rounds: no warning
}

TEST_F(Layouts, NewJudgeDefaults) {
  dialogs.messagesAllowed = 1;
  JudgeEditor e(t, dialogs);
  t.CurrentJudge = 1;
  e.ShowJudge();
  e.f.name = "Lee, Al";
  e.SaveJudge();
  expectColumns(record(kJudgeFile, 1), Left("Lee, Al", 16) + "   " + "YYYYYYYYY" + "YNNNNN" + "YYYY" + "0" + " " + "1" +
                                           "0" + "0" + "0" + "0" + "0    ");
  // A new judge without commitments is warned about once.
  ASSERT_EQ(dialogs.messages.size(), 1u);
  EXPECT_NE(dialogs.messages[0].text.find("zero rounds of commitment"), std::string::npos);
  // The judge is now on file, still without commitments, and saving again must not repeat the
  // warning.
  e.SaveJudge();
  EXPECT_EQ(dialogs.messages.size(), 1u);
}

TEST_F(Layouts, RoomRecordAndNote) {
  RoomEditor e(t, dialogs);
  t.CurrentRoom = 4;
  e.ShowRoom();  // a new room: rounds 1-9, no block, every division, normal access
  e.f.name = "Room 101";
  e.f.building = "2";
  e.f.notes = "Projector";
  e.f.noteRounds = {false, true, false, false, true, false, false, false};
  e.SaveRoom();
  // The last filled columns are stop (37) and access (38), so 0 then 2 means not stopped, normal
  // access. Both become 1 after the second save, which is why their order is checked here.
  expectColumns(record(kRoomFile, 4), Left("Room 101", 16) + "2" + "YYYYYYYYY" + "NNNNNN" + "YYYY" + "0" + "2" + "  ");
  expectColumns(record(kRoomNotesFile, 4), "01001000" + Left("Projector", 232));
  EXPECT_EQ(t.RoomBuilding[4], 2);
  EXPECT_EQ(t.RoomAccess[4], 2);
  EXPECT_EQ(t.MaxRoom, 4);

  e.f.access = 1;
  e.f.stop = true;
  e.f.elim[5] = true;
  e.f.division[1] = false;
  e.SaveRoom();
  expectColumns(record(kRoomFile, 4), Left("Room 101", 16) + "2" + "YYYYYYYYY" + "NNNNNY" + "YNYY" + "1" + "1" + "  ");
}

TEST_F(Layouts, SchoolWithCityThroughTheScreen) {
  SchoolEditor e(t, dialogs);
  t.CurrentSchool = 437;
  e.ShowSchool();
  e.f.name = " Central High";
  e.f.state = "tx";
  e.f.city = "Austin";
  e.f.region = "3";
  e.f.diocese = "12";
  e.f.fees[0] = "1250";
  // Leaving a fee box tidies what was typed, so it is called as the screen would before saving:
  // $25.50 ends up in the record as 25.5.
  e.feeLostFocus(0);
  e.f.fees[4] = "$25.50";
  e.feeLostFocus(4);
  e.SaveShownSchool();

  // Each of the 8 fees takes 8 columns, with a leading space and 0 for an empty box; the diocese
  // is set to the right of its 5 columns. With name 24, region 2 and 5 blanks that makes 100.
  std::string school = Left(" Central High", 24) + "3 " + " 1250   " + " 0      " + " 0      " + " 0      " +
                       " 25.5   " + " 0      " + " 0      " + " 0      " + Spaces(5) + "   12";
  expectColumns(record(kSchoolFile, 37), school);
  expectColumns(record(kCityFile, 37), Left("TXAustin", 30));
  // Schools are numbered from 401 but stored from 1, so school 437 is entry and record 37.
  EXPECT_EQ(t.SchoolName[37], Left(" Central High", 24));
  EXPECT_EQ(t.SchoolRegion[37], 3);
  EXPECT_EQ(t.MaxSchool, 37);
  EXPECT_EQ(e.last, "Last School: 437 Central High");
  // A state typed as a word keeps its first two letters.
  e.f.state = "Texas";
  e.SaveShownSchool();
  EXPECT_EQ(record(kCityFile, 37).substr(0, 2), "TE");
}

TEST_F(Layouts, TabularRowsKeepTheColumnsThePageDoesNotShow) {
  setFormat('1', 2);
  addSchool(405, "Central High", 4);
  // A stored contestant with a rating, flags and a partner; a stored judge
  // with elim blocks, a rating and hired rounds.
  putRecord(kTeamFile, 3,
            Left("Old Name", 24) + Spaces(8) + Spaces(48) + "7  " + "405" + "YYA" + "1" + " 12" + "2" + "0     ");
  ApplyTeamRecord(t, 3, record(kTeamFile, 3));
  // Set after the record is applied, so memory holds 55 while the file holds 0. The saved row must
  // show 55.
  t.TeamExternalId[3] = 55;
  putRecord(kJudgeFile, 4,
            Left("Old, Judge", 16) + "405" + "YYYYYYYYY" + "NYNYNY" + "YYYY" + "4" + "B" + "2" + "1" + "1" + "2" + "5" +
                "0    ");
  ApplyJudgeRecord(t, 4, record(kJudgeFile, 4));
  TabularEditor e(t, dialogs);
  t.CurrentSchool = 405;
  e.ShowSchoolGrid();
  // Saving writes each grid row to the number kept here, so a wrong number would put the edits on
  // another entrant.
  ASSERT_EQ(e.teamRowNumber[0], 3);
  ASSERT_EQ(e.judgeRowNumber[0], 4);
  e.f.region = "6";
  e.f.teams[0] = {" New Name", " NN", " Ann", " Bo", "", "2", false};
  // In the judge row, " 3 7" puts N in rounds 3 and 7, and " 2 5" puts N in division 2, there
  // being no fifth division column. The 12 keeps only its last digit as the commitment. Leading
  // spaces are dropped from the names in both grids.
  e.f.judges[0] = {" New, Judge", "12", " 3 7", " 2 5", false};
  ASSERT_TRUE(e.SaveGridSchool());
  expectColumns(record(kTeamFile, 3), Left("New Name", 24) + Left("NN", 8) + Left("Ann", 24) + Left("Bo", 24) + "7  " +
                                          "405" + "YYA" + "1" + " 12" + "2" + "55    ");
  expectColumns(record(kJudgeFile, 4), Left("New, Judge", 16) + "405" + "YYNYYYNYY" + "NYNYNY" + "YNYY" + "6" + "B" +
                                           "2" + "1" + "1" + "2" + "5" + "0    ");
  EXPECT_EQ(t.JudgeCommitment(4, 1), 2);
  EXPECT_EQ(t.JudgeRegion[4], 6);
  // The region typed once for the page goes to the school, which had 4, and to its judge as well.
  EXPECT_EQ(t.SchoolRegion[5], 6);
}

}  // namespace
}  // namespace kalv::test
