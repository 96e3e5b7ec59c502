// The start-up load: order, counters, checks of numbers that index tables,
// and the failure paths.

#include <gtest/gtest.h>

#include <filesystem>

#include "Support.h"
#include "data/Codec.h"
#include "data/FileSet.h"
#include "data/Loader.h"
#include "data/RecordFile.h"
#include "data/Records.h"

using namespace kalv;
using namespace kalv::test;

namespace {

struct LoadFixture : ::testing::Test {
  TempFolder dir;
  std::unique_ptr<Tournament> t = makeTournament();
  void SetUp() override { FormatAllFiles(*t, dir.path()); }
  std::unique_ptr<Tournament> reload() {
    auto u = makeTournament();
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
  team.write(12, "");  // team 12's name cleared afterwards
  openData(*t, kPResultFile).write(12, " 44");
  openData(*t, kPResultFile).write(11, "  3");
  openData(*t, kJudgeFile).write(2, "Judge Two");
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
  std::string rec = Left("Third One", 24) + " 28.5";
  openData(*t, kSpeaker3File).write(1, rec);
  openData(*t, kSpeaker3File).write(2, Left("Third Two", 24) + " 27  ");
  auto u = reload();
  EXPECT_EQ(u->Speaker3Points(1, 1, 1), 28.5f);
  EXPECT_EQ(u->Speaker3Name[2], Left("Third Two", 24));
  EXPECT_EQ(u->Speaker3Points(2, 1, 1), 0.0f);
}

TEST_F(LoadFixture, SettingsAndMarkerDecoded) {
  RecordFile tourn = openData(*t, kTournFile);
  tourn.write(8, " 23K");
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
  openData(*t, kERestFile).write(14, Spaces(120) + "  5  6");  // semifinal 2, division 3
  openData(*t, kETripFile).write(32, Spaces(75) + "999  7");   // triple-octafinal 32, division 4
  auto u = reload();
  EXPECT_EQ(u->ElimTeam(2, 3, 2, 1), 5);
  EXPECT_EQ(u->ElimTeam(2, 3, 2, 2), 6);
  EXPECT_EQ(u->ElimTeam(6, 4, 32, 1), 0);  // 999 is no team
  EXPECT_EQ(u->ElimTeam(6, 4, 32, 2), 7);
}

TEST_F(LoadFixture, NotesAndActivation) {
  openData(*t, kTeamNotesFile).write(5, "10000000a note");
  openData(*t, kJudgeActivationFile).write(3, "1");
  auto u = reload();
  EXPECT_EQ(u->TeamNotes[5], Left("10000000a note", 240));
  EXPECT_EQ(u->JudgeActivated[3], 1);
  EXPECT_EQ(u->JudgeActivated[4], 0);
}

TEST(Loader, MissingFolderAsksForNewFiles) {
  TempFolder dir;
  auto t = makeTournament();
  t->AppFolder = dir.path();
  EXPECT_EQ(LoadDataFiles(*t).outcome, LoadOutcome::DataMissing);
}

TEST_F(LoadFixture, AFailureAfterTheResultsKeepsWhatWasRead) {
  openData(*t, kTeamFile).write(1, "Kept");
  std::filesystem::remove(t->dataPath("RoomNotes.DAT"));
  std::filesystem::create_directories(t->dataPath("RoomNotes.DAT"));
  auto u = reload();
  EXPECT_EQ(last.outcome, LoadOutcome::LateFailure);
  EXPECT_EQ(last.failedFile, t->dataPath("RoomNotes.DAT"));
  EXPECT_EQ(Trim(u->TeamName[1]), "Kept");
  EXPECT_NE(LateFailureMessage(last).joined().find("RoomNotes.DAT"), std::string::npos);
}

}  // namespace
