// Formatting a new tournament: every file of the set with its exact size and
// blank contents, and memory in line with the new files.

#include <gtest/gtest.h>

#include <filesystem>

#include "Support.h"
#include "data/Codec.h"
#include "data/FileSet.h"
#include "data/Loader.h"
#include "data/RecordFile.h"
#include "data/Records.h"

namespace kalv::test {

namespace {

struct Expect {
  const char* name;
  std::size_t size;
};

// Every file of a formatted folder with its size.
const Expect kFormatted[] = {
    {"TOURN.DAT", 1600},        {"SCHOOL.DAT", 40000},     {"CITY.DAT", 12000},      {"TEAM.DAT", 40000},
    {"Speaker3.DAT", 140000},   {"JUDGE.DAT", 20000},      {"ROOM.DAT", 16000},      {"PPref.DAT", 160000},
    {"EPref.DAT", 160000},      {"XPref.DAT", 160000},     {"TBlock.DAT", 160000},   {"PResult.DAT", 220000},
    {"EResult.DAT", 3840},      {"ETRIP.DAT", 3200},       {"EDOUB.DAT", 2240},      {"EREST.DAT", 3600},
    {"TeamNotes.DAT", 96000},   {"JudgeNotes.DAT", 96000}, {"RoomNotes.DAT", 96000}, {"KestUDLTeam.DAT", 4000},
    {"KestUDLJudge.DAT", 4000}, {"TeamIndex.DAT", 2700},   {"JudgeIndex.DAT", 2700}, {"SchedBE.DAT", 40},
    {"SchedBP.DAT", 40},        {"DR_Debater.DAT", 40000},
};

// Each file blank at its size (TOURN.DAT with its formatted lines).
void ExpectFormattedFiles(const Tournament& t) {
  for (const auto& f : kFormatted) {
    std::string bytes = fileBytes(t.dataPath(f.name));
    ASSERT_EQ(bytes.size(), f.size) << f.name;
    if (std::string(f.name) == "TOURN.DAT") continue;
    EXPECT_EQ(bytes, std::string(f.size, ' ')) << f.name;
  }
  std::string tourn = fileBytes(t.dataPath("TOURN.DAT"));
  for (int line = 1; line <= 40; ++line)
    EXPECT_EQ(tourn.substr(static_cast<std::size_t>((line - 1) * 40), 40), line == 11 ? "1" + Spaces(39) : Spaces(40))
        << "line " << line;
}

TEST(FileSet, FormatWritesEveryFileWithItsSizeAndBlankContents) {
  TempFolder dir;
  auto t = makeTournament();
  FormatAllFiles(*t, dir.path());
  ExpectFormattedFiles(*t);
  for (const char* text : {"ResultD1", "ResultD2", "ResultD3", "ResultD4", "SchedD1", "SchedD2", "SchedD3", "SchedD4"})
    EXPECT_EQ(fileBytes(t->dataPath(text)), "\r\n") << text;
  EXPECT_FALSE(std::filesystem::exists(t->dataPath("TRANSFER_DEBATE.DAT")));
}

// A folder formatted again over longer files: the last tournament's schedule
// message, records past the last one, a piece of a record. Each file is cut
// to its formatted size, so nothing of the old files reads back: a new
// tournament's schedules print no old message, and the start finds no file
// whose size is no whole number of records.
TEST(FileSet, FormattingOverLongerFilesLeavesNothingOfThem) {
  TempFolder dir;
  for (const auto& f : kFormatted) {
    std::string old(f.size + 150, 'x');
    if (std::string(f.name) == "SchedBP.DAT") old = "Thank you for judging.  Please bring your ballot back to tab.\r\n";
    putFile(dir.file(std::string("KALVData/") + f.name), old);
  }
  auto t = makeTournament();
  FormatAllFiles(*t, dir.path());
  ExpectFormattedFiles(*t);
  auto fresh = makeTournament();
  fresh->AppFolder = dir.path();
  const LoadResult r = LoadDataFiles(*fresh);
  EXPECT_EQ(r.outcome, LoadOutcome::Loaded);
  EXPECT_TRUE(r.damaged.empty()) << r.damaged.front().name << ": " << r.damaged.front().problem;
  EXPECT_EQ(SplitFileLines(fileBytes(t->dataPath("SchedBP.DAT"))), std::vector<std::string>{Spaces(40)});
}

TEST(FileSet, MemoryEqualsAFreshLoadAfterFormatting) {
  TempFolder dir;
  auto t = makeTournament();
  // A tournament with data in memory before formatting.
  t->TeamName[3] = "Old Team";
  t->MaxTeam = 3;
  t->ElimTeam(1, 1, 1, 1) = 7;
  t->DivisionCount = 2;
  t->TeamNotes[5] = "note";
  t->TeamActivated[2] = 1;
  t->PairedBracket(4, 2) = 3;
  FormatAllFiles(*t, dir.path());

  auto fresh = makeTournament();
  fresh->AppFolder = dir.path();
  ASSERT_EQ(LoadDataFiles(*fresh).outcome, LoadOutcome::Loaded);
  EXPECT_TRUE(static_cast<const DataTables&>(*t) == static_cast<const DataTables&>(*fresh));
  EXPECT_EQ(t->MaxTeam, 0);
  EXPECT_EQ(t->ElimTeam(1, 1, 1, 1), 0);
  EXPECT_EQ(t->TournLines[11], "1" + Spaces(39));
  EXPECT_EQ(t->CurrentDivision, 1);
  EXPECT_EQ(t->CurrentJudge, 400);
  EXPECT_EQ(t->CurrentRoom, 400);
}

TEST(FileSet, PartialStepsBlankFromARecordOn) {
  TempFolder dir;
  auto t = makeTournament();
  FormatAllFiles(*t, dir.path());
  RecordFile team = openData(*t, kTeamFile);
  for (int n = 1; n <= 40; ++n) team.write(n, "Team " + std::to_string(n));
  t->TeamName[36] = "Team 36";
  t->TeamJudgePref(36, 2) = 4;
  t->TeamJudgePref(35, 2) = 4;
  FormatTeamFiles(*t, 36);
  FormatPrefFiles(*t, 36);
  EXPECT_EQ(Trim(team.read(35)), "Team 35");
  EXPECT_EQ(team.read(36), Spaces(100));
  EXPECT_EQ(t->TeamName[36], Spaces(24));
  EXPECT_EQ(t->TeamJudgePref(36, 2), 0);
  EXPECT_EQ(t->TeamJudgePref(35, 2), 4);
}

}  // namespace
}  // namespace kalv::test
