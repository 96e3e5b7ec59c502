/*
 * Checks what the save routines put on disk, column by column, and what they must leave alone.
 * Each test starts from freshly formatted files in a temporary folder, fills the shared tournament
 * object, selects a school, team or debate in it and calls a save. The outcome is read back as
 * single records, as whole files or through a loader. The last two tests inject write failures and
 * compare the files before and after, so that a half-done save shows.
 */
#include <gtest/gtest.h>

#include "Support.h"
#include "data/Codec.h"
#include "data/FileSet.h"
#include "data/RecordFile.h"
#include "data/Records.h"
#include "data/Savers.h"
#include "data/Loader.h"

#include <filesystem>
#include <functional>
#include <map>

namespace kalv::test {

namespace {

// Members are destroyed in reverse order, so the tournament goes before the folder its files live
// in.
struct SaverFixture : ::testing::Test {
  TempFolder dir;
  std::unique_ptr<Tournament> t = makeTournament();
  void SetUp() override { FormatAllFiles(*t, dir.path()); }
};

// School number 437 is stored in record 37. Numbers sit left-justified in eight columns with the
// first kept for the sign, so 25 becomes " 25     " while -12.5 starts with its minus.
TEST_F(SaverFixture, SaveSchoolWritesSchoolAndCity) {
  t->MaxSchool = 20;
  t->CurrentSchool = 437;
  t->SchoolNameText = "Central High";
  t->SchoolRegionText = "3";
  t->DebateEntryFee = 25;
  t->TotalFee = -12.5f;
  t->SchoolDiocese[37] = "12";
  t->SchoolCity[37] = "Springfield";
  SaveSchool(*t);
  std::string rec = openData(*t, kSchoolFile).read(37);
  EXPECT_EQ(rec.substr(0, 26), Left("Central High", 24) + "3 ");
  EXPECT_EQ(rec.substr(26, 8), " 25     ");
  EXPECT_EQ(rec.substr(82, 8), "-12.5   ");
  EXPECT_EQ(rec.substr(90), Spaces(8) + "12");
  EXPECT_EQ(openData(*t, kCityFile).read(37), Left("Springfield", 30));
  // Record 37 lies above the old maximum of 20 and has a name, so the maximum follows it.
  EXPECT_EQ(t->MaxSchool, 37);
  EXPECT_EQ(t->SchoolRegion[37], 3);

  t->CurrentSchool = 437;
  LoadSchool(*t);
  EXPECT_EQ(t->DebateEntryFee, 25.0f);
  EXPECT_EQ(t->TotalFee, -12.5f);
  // The diocese returns five characters wide, padded on the left, not as the "12" that was
  // assigned.
  EXPECT_EQ(t->SchoolDiocese[37], "   12");
}

TEST_F(SaverFixture, SaveSchoolOutsideItsRangeWritesNothing) {
  // 400 and 801 lie just outside the numbers that map to records 1 to 400; 400 records of 100
  // bytes make the 40000 blanks expected below.
  for (int school : {400, 801, 0}) {
    t->CurrentSchool = static_cast<Int>(school);
    t->SchoolNameText = "X";
    SaveSchool(*t);
  }
  EXPECT_EQ(fileBytes(t->dataPath("SCHOOL.DAT")), std::string(40000, ' '));
  // A blank name does not raise the highest school.
  t->MaxSchool = 20;
  t->CurrentSchool = 437;
  t->SchoolNameText = "";
  SaveSchool(*t);
  EXPECT_EQ(t->MaxSchool, 20);
}

TEST_F(SaverFixture, SaveTeamResultsKeepsTheThirdSpeakersName) {
  // The new name exists only on disk, so the save has to take the first 24 columns from the file
  // and not from memory. The points then replace the "junk" behind them.
  openData(*t, kSpeaker3File).write(4, Left("Changed Name", 24) + "junk");
  t->Opponent(4, 1) = 9;
  t->Speaker3Points(4, 1, 1) = 28.5f;
  t->CurrentTeam = 4;
  SaveTeamResults(*t);
  std::string third = openData(*t, kSpeaker3File).read(4);
  EXPECT_EQ(third.substr(0, 24), Left("Changed Name", 24));
  EXPECT_EQ(third.substr(24, 5), " 28.5");
  EXPECT_EQ(openData(*t, kPResultFile).read(4).substr(0, 3), "  9");
  t->CurrentTeam = 401;
  SaveTeamResults(*t);  // outside the teams: nothing written, no failure
}

TEST_F(SaverFixture, SaveElimDebateRewritesOnlyItsDivision) {
  RecordFile rest = openData(*t, kERestFile);
  std::string before = std::string(60, 'a') + std::string(60, 'b') + std::string(60, 'c') + std::string(60, 'd');
  // Record 14 holds four segments of 60 characters, one per division. Division 3 starts at (3 - 1)
  // * 60 = 120, so only columns 120 to 179 may change.
  rest.write(14, before);
  t->CurrentElimRound = 2;
  t->CurrentElimDebate = 2;
  t->CurrentDivision = 3;
  t->ElimTeam(2, 3, 2, 1) = 12;
  SaveElimDebate(*t);
  std::string after = rest.read(14);
  EXPECT_EQ(after.substr(0, 120), before.substr(0, 120));
  EXPECT_EQ(after.substr(180), before.substr(180));
  EXPECT_EQ(after.substr(120, 60), EncodeElimSegment(*t, 2, 3, 2));

  std::string file = fileBytes(t->dataPath("EREST.DAT"));
  // The first three pairs ask for one debate more than 4, 8 and 1, that is 2^(level - 1); the last
  // two use levels that are refused outright.
  for (auto [level, debate] : {std::pair{3, 5}, {4, 9}, {1, 2}, {7, 1}, {0, 1}}) {
    t->CurrentElimRound = static_cast<Int>(level);
    t->CurrentElimDebate = static_cast<Int>(debate);
    SaveElimDebate(*t);
  }
  EXPECT_EQ(fileBytes(t->dataPath("EREST.DAT")), file);
}

// A save that fails on a full disk while it extends the file leaves no torn
// record: the file keeps its length and the next start reads the team blank.
TEST_F(SaverFixture, AFullDiskLeavesNoTornResultRecord) {
  std::string path = t->dataPath("PResult.DAT");
  // Cutting the file to seven records of 550 bytes makes the save of team 8 extend it. The disk
  // then fills 246 bytes into the eighth record.
  std::filesystem::resize_file(path, 7 * 550);
  std::string before = fileBytes(path);
  t->Opponent(8, 1) = 3;
  t->Speaker1Points(8, 1, 1) = 27.5f;
  t->CurrentTeam = 8;
  {
    WriteFaults faults;
    faults.fullAt("PResult.DAT", 7 * 550 + 246);
    EXPECT_THROW(SaveTeamResults(*t), FileError);
  }
  EXPECT_EQ(fileBytes(path), before);
  // With a name on record 8 the reload meets an existing team whose result record is absent, which
  // must read as zeros and not as damage.
  openData(*t, kTeamFile).write(8, "Team Eight");
  auto u = makeTournament();
  u->AppFolder = dir.path();
  LoadResult r = LoadDataFiles(*u);
  EXPECT_TRUE(r.damaged.empty());
  EXPECT_EQ(u->Opponent(8, 1), 0);
  EXPECT_EQ(u->Speaker1Points(8, 1, 1), 0.0f);
}

// Saves that write several records or files write all of them or none, and
// change memory only with them.
TEST_F(SaverFixture, SavesOfSeveralRecordsAreAllOrNothing) {
  // Only the input fields and the city are set here. SchoolName, SchoolRegion and MaxSchool stay
  // untouched, so the checks at the end of the loop can tell whether a failed save changed memory.
  auto prepare = [&] {
    t->Opponent(1, 1) = 2;
    t->Opponent(2, 1) = 1;
    t->Speaker3Points(1, 1, 1) = 26.5f;
    t->CurrentSchool = 437;
    t->SchoolNameText = "Central High";
    t->SchoolRegionText = "3";
    t->SchoolCity[37] = "Springfield";
  };
  const struct {
    const char* what;
    std::function<void(WriteFaults&)> fault;
    std::function<void()> save;
  } cases[] = {
      {"result without its third-speaker record", [](WriteFaults& w) { w.readOnly("Speaker3.DAT"); },
       [&] {
         t->CurrentTeam = 1;
         SaveTeamResults(*t);
       }},
      {"a debate without the opponent", [](WriteFaults& w) { w.failWrite(3); }, [&] { SaveDebate(*t, 1, 2); }},
      {"a school without its city", [](WriteFaults& w) { w.readOnly("CITY.DAT"); }, [&] { SaveSchool(*t); }},
  };
  for (const auto& c : cases) {
    prepare();
    std::map<std::string, std::string> before;
    for (const char* name : {"PResult.DAT", "Speaker3.DAT", "SCHOOL.DAT", "CITY.DAT"})
      before[name] = fileBytes(t->dataPath(name));
    WriteFaults faults;
    c.fault(faults);
    try {
      c.save();
      ADD_FAILURE() << c.what << ": no failure";
    } catch (const FileError& e) { EXPECT_NE(e.message().find("Nothing was saved"), std::string::npos) << c.what; }
    // All four files are compared in each case, so a record written before the failure must have
    // been put back.
    for (const auto& [name, bytes] : before) EXPECT_EQ(fileBytes(t->dataPath(name)), bytes) << c.what << " " << name;
    EXPECT_EQ(Trim(t->SchoolName[37]), "") << c.what;
    EXPECT_EQ(t->MaxSchool, 0) << c.what;
    EXPECT_EQ(t->SchoolRegion[37], 0) << c.what;
  }
}

}  // namespace
}  // namespace kalv::test
