// The start-up load: order, counters, checks of numbers that index tables,
// and the failure paths.

#include <gtest/gtest.h>

#include <filesystem>

#include "Support.h"
#include "data/Codec.h"
#include "data/FileSet.h"
#include "data/Loader.h"
#include "data/QuadsModel.h"
#include "data/RecordFile.h"
#include "data/Records.h"
#include "data/Savers.h"
#include "data/Settings.h"
#include "data/screens/Screen.h"
#include "data/shell/screens/ShellFlow.h"

#include <functional>
#include <map>

namespace kalv::test {

namespace {

// The fixture's t formats the folder and is used to write the test files, while reload fills a
// second, new Tournament. A value found in that second object therefore came from the disk and not
// from memory left over from the writing.
struct LoadFixture : ::testing::Test {
  TempFolder dir;
  std::unique_ptr<Tournament> t = makeTournament();
  void SetUp() override { FormatAllFiles(*t, dir.path()); }
  std::unique_ptr<Tournament> reload() {
    auto u = makeTournament();
    // The loader looks for its files under AppFolder, so this is set before the call. The result
    // goes into last, which the next reload overwrites.
    u->AppFolder = dir.path();
    last = LoadDataFiles(*u);
    return u;
  }
  LoadResult last;
};

TEST_F(LoadFixture, FreshFolderLoadsEmpty) {
  auto u = reload();
  EXPECT_EQ(last.outcome, LoadOutcome::Loaded);
  EXPECT_EQ(u->MaxSchool, 0);
  EXPECT_EQ(u->MaxTeam, 0);
  EXPECT_EQ(u->MaxJudge, 0);
  EXPECT_EQ(u->MaxRoom, 0);
  EXPECT_EQ(u->DivisionCount, 0);
  EXPECT_EQ(u->PrelimJudges, 0);
  EXPECT_EQ(u->MatchDisplayDelay, 0);
  EXPECT_EQ(u->CurrentDivision, 1);
  EXPECT_EQ(u->CurrentJudge, 400);
  EXPECT_EQ(u->CurrentRoom, 400);
  EXPECT_EQ(u->PPrefPath, dir.path() + "/KALVData/PPref.DAT");
}

TEST_F(LoadFixture, CountersAndRowsReadUpToTheHighestEntrant) {
  RecordFile team = openData(*t, kTeamFile);
  for (int n = 1; n <= 12; ++n) team.write(n, "Team " + std::to_string(n));
  // The highest team is the last one with a name, not the last record in the file: record 12 still
  // exists but is blank, so MaxTeam comes out as 11.
  team.write(12, "");  // team 12's name cleared afterwards
  // Record 12 holds an opponent although team 12 no longer counts. Opponent(12, 1) must stay 0,
  // which shows that rows stop at MaxTeam.
  openData(*t, kPResultFile).write(12, " 44");
  openData(*t, kPResultFile).write(11, "  3");
  // Judge 1 is left blank, so MaxJudge 2 also shows that a gap in the names does not end the
  // count.
  openData(*t, kJudgeFile).write(2, "Judge Two");
  // The record is the team and the column the judge, with one digit each: "45" in record 3 gives
  // team 3 a 4 for judge 1 and a 5 for judge 2.
  openData(*t, kPPrefFile).write(3, "45");  // judge 2 is within the judges read, judge 3 is not
  openData(*t, kPPrefFile).write(11, "123");
  auto u = reload();
  EXPECT_EQ(u->MaxTeam, 11);
  EXPECT_EQ(u->MaxJudge, 2);
  EXPECT_EQ(u->Opponent(11, 1), 3);
  EXPECT_EQ(u->Opponent(12, 1), 0);
  EXPECT_EQ(u->TeamJudgePref(3, 1), 4);
  EXPECT_EQ(u->TeamJudgePref(3, 2), 5);
  EXPECT_EQ(u->TeamJudgePref(11, 3), 0);
}

TEST_F(LoadFixture, ThirdSpeakerPointsOnlyForNamedTeams) {
  openData(*t, kTeamFile).write(1, "Named");
  // The name fills 24 columns and the first points field the five after it. 28.5 has an exact
  // float value, so comparing for equality works.
  std::string rec = Left("Third One", 24) + " 28.5";
  openData(*t, kSpeaker3File).write(1, rec);
  // Team 2 has no name in the team file. Its third speaker's name still loads, but the 27 points
  // do not.
  openData(*t, kSpeaker3File).write(2, Left("Third Two", 24) + " 27  ");
  auto u = reload();
  EXPECT_EQ(u->Speaker3Points(1, 1, 1), 28.5f);
  EXPECT_EQ(u->Speaker3Name[2], Left("Third Two", 24));
  EXPECT_EQ(u->Speaker3Points(2, 1, 1), 0.0f);
}

TEST_F(LoadFixture, SettingsAndMarkerDecoded) {
  RecordFile tourn = openData(*t, kTournFile);
  // Column 2 is the number of prelim judges, column 3 the number of divisions and column 4 the
  // format letter, which also decides how the codes in record 9 are read.
  tourn.write(8, " 23K");
  // Y and N in columns 1 and 2 become the two flags of division 1. Columns 7 to 10 hold 2, 0, 4
  // and 1, which land in DivisionSettings 3 to 6, the 4 translated to 100 and the others kept as
  // digits.
  tourn.write(9, "YN    2041");
  tourn.write(30, " X");
  tourn.write(35, "    5");
  auto u = reload();
  EXPECT_EQ(u->AnotherCopyOpen, 1);
  EXPECT_EQ(u->PrelimJudges, 2);
  EXPECT_EQ(u->DivisionCount, 3);
  EXPECT_EQ(u->MatchDisplayDelay, 5);
  EXPECT_EQ(u->FlipCoin[1], 1);
  EXPECT_EQ(u->CombineSpeakerNames[1], 0);
  EXPECT_EQ(u->DivisionSettings(1, 3), 2);
  EXPECT_EQ(u->DivisionSettings(1, 4), 0);
  EXPECT_EQ(u->DivisionSettings(1, 5), 100);  // code 4 in format "K"
  EXPECT_EQ(u->DivisionSettings(1, 6), 1);
}

TEST_F(LoadFixture, ElimRecordsLoadEveryDivision) {
  // The blanks put the two three-column team numbers in columns 121-126 here, and in columns 76-81
  // of the next record.
  openData(*t, kERestFile).write(14, Spaces(120) + "  5  6");  // semifinal 2, division 3
  openData(*t, kETripFile).write(32, Spaces(75) + "999  7");   // triple-octafinal 32, division 4
  auto u = reload();
  // The arguments are the elimination round, the division, the debate within that round and the
  // side.
  EXPECT_EQ(u->ElimTeam(2, 3, 2, 1), 5);
  EXPECT_EQ(u->ElimTeam(2, 3, 2, 2), 6);
  EXPECT_EQ(u->ElimTeam(6, 4, 32, 1), 0);  // 999 is no team
  // The number is checked field by field: the 999 beside it is dropped to 0 without costing the
  // other side its team.
  EXPECT_EQ(u->ElimTeam(6, 4, 32, 2), 7);
}

TEST_F(LoadFixture, NotesAndActivation) {
  openData(*t, kTeamNotesFile).write(5, "10000000a note");
  openData(*t, kJudgeActivationFile).write(3, "1");
  auto u = reload();
  // A note is kept as the whole record, leading digits included and padded to 240 columns.
  EXPECT_EQ(u->TeamNotes[5], Left("10000000a note", 240));
  EXPECT_EQ(u->JudgeActivated[3], 1);
  EXPECT_EQ(u->JudgeActivated[4], 0);
}

// A plain TEST, because the fixture would format the folder first. Here the folder exists but
// holds no data, which has its own outcome and is not reported as damage.
TEST(Loader, MissingFolderAsksForNewFiles) {
  TempFolder dir;
  auto t = makeTournament();
  t->AppFolder = dir.path();
  EXPECT_EQ(LoadDataFiles(*t).outcome, LoadOutcome::DataMissing);
}

TEST_F(LoadFixture, AFailureAfterTheResultsKeepsWhatWasRead) {
  openData(*t, kTeamFile).write(1, "Kept");
  // The file has to go first, since a folder cannot be created over an existing file.
  std::filesystem::remove(t->dataPath("RoomNotes.DAT"));
  std::filesystem::create_directories(t->dataPath("RoomNotes.DAT"));
  auto u = reload();
  // A folder in a file's place is damage the operator is told of; the rest loads.
  EXPECT_EQ(last.outcome, LoadOutcome::Loaded);
  ASSERT_EQ(last.damaged.size(), 1u);
  EXPECT_EQ(last.damaged[0].name, "RoomNotes.DAT");
  EXPECT_EQ(Trim(u->TeamName[1]), "Kept");
  // The load above ended as Loaded, so a late failure is filled in by hand to check that its
  // message names the file.
  LoadResult late;
  late.outcome = LoadOutcome::LateFailure;
  late.failedFile = t->dataPath("RoomNotes.DAT");
  late.reason = "reading failed (Input/output error)";
  EXPECT_NE(LateFailureMessage(late).joined().find("RoomNotes.DAT"), std::string::npos);
}

// Damaged files are named; only their whole records load, and a pipe in a
// file's place never holds the start up.
TEST_F(LoadFixture, DamagedFilesAreNamedAndOnlyWholeRecordsLoad) {
  // A team record is 100 bytes long, so this builds exactly one, padded with blanks.
  auto teamRecord = [](int n) { return Left("Team " + std::to_string(n), 100); };
  const struct {
    const char* what;
    const char* file;
    std::function<void(const std::string& path)> damage;
    std::function<void(const Tournament& u)> check;
  } cases[] = {
      {"CR LF after every record", "TEAM.DAT",
       [&](const std::string& path) {
         // Each record takes 102 bytes here. Cut into records of 100, the first is intact, but the
         // second begins with the stray CR LF and must load blank.
         std::string bytes;
         for (int n = 1; n <= 400; ++n) bytes += teamRecord(n) + "\r\n";
         putFile(path, bytes);
       },
       [](const Tournament& u) {
         EXPECT_EQ(Trim(u.TeamName[1]), "Team 1");
         EXPECT_EQ(Trim(u.TeamName[2]), "");
       }},
      {"zero-filled", "TEAM.DAT", [](const std::string& path) { putFile(path, std::string(40000, '\0')); },
       [](const Tournament& u) {
         EXPECT_EQ(u.MaxTeam, 0);
         EXPECT_EQ(u.TeamName[1], Spaces(24));
       }},
      {"torn last record", "PResult.DAT",
       [&](const std::string& path) {
         // Seven whole records of 550 bytes and the first 246 bytes of an eighth, which already
         // include an opponent. Teams 1 to 8 are named, so row 8 is within the rows read and its 0
         // comes from the tear alone.
         std::string bytes = fileBytes(path).substr(0, 7 * 550) + Left("  3", 246);
         putFile(path, bytes);
       },
       [](const Tournament& u) { EXPECT_EQ(u.Opponent(8, 1), 0); }},
      {"a folder", "TEAM.DAT",
       [](const std::string& path) {
         std::filesystem::remove(path);
         std::filesystem::create_directories(path);
       },
       [](const Tournament& u) { EXPECT_EQ(u.MaxTeam, 0); }},
  };
  for (const auto& c : cases) {
    // The framework runs SetUp once per test, so it is called again to give each case a complete
    // set of files; otherwise the damage of earlier cases would add to the count of one.
    SetUp();
    for (int n = 1; n <= 8; ++n) openData(*t, kTeamFile).write(n, teamRecord(n));
    c.damage(t->dataPath(c.file));
    auto u = reload();
    EXPECT_EQ(last.outcome, LoadOutcome::Loaded) << c.what;
    ASSERT_EQ(last.damaged.size(), 1u) << c.what;
    EXPECT_EQ(last.damaged[0].name, c.file) << c.what;
    EXPECT_NE(DamagedFilesQuestion(last).find(c.file), std::string::npos) << c.what;
    c.check(*u);
    // remove_all also takes away a folder, which would stand in the way of whatever is put at that
    // path next.
    std::filesystem::remove_all(t->dataPath(c.file));
  }
  std::filesystem::remove(t->dataPath("TEAM.DAT"));
  // A blocking open of a pipe waits until something opens it for writing, and nothing does here.
  // That reload returns at all is part of the check.
  Fifo pipe(t->dataPath("TEAM.DAT"));
  auto u = reload();
  ASSERT_EQ(last.damaged.size(), 1u);
  EXPECT_NE(last.damaged[0].problem.find("not a regular file"), std::string::npos);
}

TEST_F(LoadFixture, TheLoadChangesNothingOnTheDisk) {
  // Reading through RecordFile creates a missing file, so these three would reappear if the load
  // read them that way. They must stay absent and not count as damaged either.
  for (const char* name : {"CITY.DAT", "Speaker3.DAT", "KestUDLJudge.DAT"}) std::filesystem::remove(t->dataPath(name));
  // Maps each file name to its bytes, so a file added, removed or altered shows up as a
  // difference.
  auto listing = [&] {
    std::map<std::string, std::string> out;
    for (const auto& e : std::filesystem::directory_iterator(dir.path() + "/KALVData"))
      out[e.path().filename().string()] = fileBytes(e.path().string());
    return out;
  };
  auto before = listing();
  auto u = reload();
  EXPECT_EQ(last.outcome, LoadOutcome::Loaded);
  EXPECT_TRUE(last.damaged.empty());
  EXPECT_EQ(listing(), before);
}

TEST_F(LoadFixture, TheStartUpAsksOnceAboutDamagedFiles) {
  putFile(t->dataPath("TEAM.DAT"), std::string(40000, '\0'));
  putFile(t->dataPath("JUDGE.DAT"), std::string(77, ' '));
  // The load leaves the disk alone, so both passes meet the same two damaged files: a yes leads to
  // the main menu, a no ends the program.
  for (bool goOn : {true, false}) {
    auto u = makeTournament();
    ScriptedDialogs dialogs;
    dialogs.yesNo = {goOn};
    Session session{*u, dialogs};
    if (goOn) {
      EXPECT_EQ(RunStartUp(session, dir.path()), "frmMainMenu");
    } else {
      EXPECT_THROW(RunStartUp(session, dir.path()), ProgramEnded);
    }
    // One message for both files, not one for each.
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_NE(dialogs.messages[0].text.find("TEAM.DAT"), std::string::npos);
    EXPECT_NE(dialogs.messages[0].text.find("JUDGE.DAT"), std::string::npos);
  }
}

// A division that plays the quads keeps its seed positions 1-128 in the
// round-9 fields of records 1-128, beyond the highest team too: whichever
// division it is, the load reads them back.
TEST_F(LoadFixture, TheQuadsOfAnyDivisionLoadTheirPositionsBeyondTheHighestTeam) {
  for (int division : {1, 2, 3}) {
    SCOPED_TRACE(division);
    std::string line8 = Left(t->TournLines[8], 40);
    line8[2] = '3';  // three divisions
    StoreTournLine(*t, 8, line8);
    std::string plan = Spaces(40);
    // Each division has ten columns of the plan, one per round from the first. For division 2 the
    // text starts at offset 10, which puts the Q for round 9 in column 19.
    plan.replace(static_cast<std::size_t>((division - 1) * 10), 9, "PPPPPPPPQ");
    StoreTournLine(*t, 10, plan);
    openData(*t, kTeamFile).write(1, "Team 1");
    t->Opponent(128, kQuadsRound) = 1;
    SaveTeamResults(*t, 128);
    auto u = reload();
    EXPECT_EQ(last.outcome, LoadOutcome::Loaded);
    // Seed positions do not count as entrants: record 128 is filled, yet the highest team stays 1.
    EXPECT_EQ(u->MaxTeam, 1);
    EXPECT_EQ(u->Opponent(128, kQuadsRound), 1);
  }
}

// The quads keep seed positions in round 9 of records 1-128, also beyond the
// highest team; the records beyond it hold no contestant's rounds. Round 9
// of those records loads whatever the round plan says, so that a plan
// changed away from the quads and back loses no seed, and no other round of
// them loads.
TEST_F(LoadFixture, RoundNineOfTheQuadsPositionsLoadsWhateverThePlan) {
  for (const char* plan : {"PPPPPPPPQ", "PPPPPPPPN", "PPPPPPPPP", ""}) {
    SCOPED_TRACE(plan);
    StoreTournLine(*t, 10, plan);
    openData(*t, kTeamFile).write(1, "Team 1");
    // 127 lies inside the seed positions and 129 just past their end at 128, so the pair checks
    // the limit from both sides.
    for (int record : {127, 129}) {
      t->Opponent(record, kQuadsRound) = 1;
      // An ordinary round beside the seed, which must not load from a record beyond the highest
      // team.
      t->Opponent(record, 1) = 3;
      SaveTeamResults(*t, record);
    }
    auto u = reload();
    EXPECT_EQ(last.outcome, LoadOutcome::Loaded);
    EXPECT_EQ(u->MaxTeam, 1);
    EXPECT_EQ(u->Opponent(127, kQuadsRound), 1);
    EXPECT_EQ(u->Opponent(127, 1), 0);
    EXPECT_EQ(u->Opponent(129, kQuadsRound), 0);
  }
}

}  // namespace
}  // namespace kalv::test
