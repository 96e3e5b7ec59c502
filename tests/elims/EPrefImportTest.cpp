// "Import File" of the 1-6 elimination sheet screen: both file layouts, every
// team of the file saved, numbers and line lengths checked, the dialog in the
// data folder, the current folder left alone, and a failed save undone.

#include <filesystem>

#include "../prefs/PrefsFixture.h"
#include "data/Codec.h"
#include "elims/EPrefImport.h"

using namespace kalv;
using namespace kalv::test;

namespace {

// Records the folder each file dialog starts in.
struct FolderDialogs : ScriptedDialogs {
  std::vector<std::string> folders;
  std::optional<std::string> openFileIn(const std::string& title, const std::string& filter,
                                        const std::string& folder) override {
    folders.push_back(folder);
    return openFileName(title, filter);
  }
};

struct EPrefImport : PrefsFixture {
  FolderDialogs d;
  EPrefEditor e{t, EPrefScale::SixRating};
  void SetUp() override {
    PrefsFixture::SetUp();
    setFormat('N', 1, 1);
    addJudges(6, 1);
    addTeam(1, "Alpha", "AL");
    addTeam(2, "Beta", "BE");
    addTeam(3, "Gamma", "GA");
    e.activated();
  }
  void import(const std::string& bytes) {
    const std::string path = folder.file("returned.txt");
    putFile(path, bytes);
    d.files.push_back(path);
    ImportElimRatings(e, d);
  }
  std::string epref(int team) { return Trim(record(kEPrefFile, team)); }
};

TEST_F(EPrefImport, NumberedLinesSaveEveryTeamOfTheFile) {
  const std::string folderBefore = std::filesystem::current_path().string();
  // Judge lines before the first team line rate the team open on the screen.
  e.search = "3";
  e.searchForTeam();
  import("002 4\r\n"
         "401 Alpha\r\n"
         "001 2\r\n"
         "003\r\n"            // nothing after the number: ignored
         "005 x\r\n"          // no digit: C+
         "Heading line\r\n"
         "\r\n"
         "402 Beta\r\n"
         "006 6\r\n");
  EXPECT_EQ(epref(3), "4");
  EXPECT_EQ(epref(1), "2   5");
  EXPECT_EQ(epref(2), "6");
  auto r = reload();
  EXPECT_EQ(r->TeamJudgeElimPref(1, 5), 5);
  // The last team is open, shown and saved.
  EXPECT_EQ(t.CurrentTeam, 2);
  EXPECT_EQ(e.caption, "Enter Mutual Preference Sheet for 2 Beta");
  EXPECT_EQ(e.rateText[5], "S");
  EXPECT_EQ(e.lastSaved, "Last: Beta");
  EXPECT_TRUE(e.printThisEnabled);
  ASSERT_EQ(d.folders.size(), 1u);
  EXPECT_EQ(d.folders[0], folder.path() + "/KALVData");
  EXPECT_EQ(std::filesystem::current_path().string(), folderBefore);
  EXPECT_TRUE(d.messages.empty());
}

TEST_F(EPrefImport, NdtLayout) {
  setFormat('5', 1, 1);
  t.TeamJudgeElimPref(1, 3) = 2;
  t.TeamJudgeElimPref(1, 4) = 1;
  import("FFF  5  5  5  5  1 10  0Spring\r\n"
         "JJW0011Judge 001\r\n"
         "JJW002 Judge 002\r\n"  // no rating: C+
         "JJW0034Judge 003\r\n"
         "JJX0043Judge 004\r\n"  // the team's own judge: kept as it was
         "ZZZ\r\n");
  EXPECT_EQ(epref(1), "1541");
  EXPECT_EQ(t.CurrentTeam, 1);
}

TEST_F(EPrefImport, BadNumbersAndLongLinesAreSkippedAndListed) {
  import("405 Nobody\r\n"
         "001 1\r\n"           // team 5 has no name: rated in memory only
         "850 Far\r\n"         // team 450
         "002 2\r\n"
         "401 Alpha\r\n"
         "000 3\r\n"
         "001 7\r\n"           // no rating of the 1-6 scale
         "002 " + std::string(600, '1') + "\r\n" +
         "003 3\r\n");
  EXPECT_EQ(epref(1), "3");
  EXPECT_EQ(t.TeamJudgeElimPref(5, 1), 1);
  EXPECT_EQ(epref(5), "");
  EXPECT_EQ(t.TeamJudgeElimPref(1, 1), 0);
  EXPECT_EQ(t.TeamJudgeElimPref(1, 2), 0);
  ASSERT_EQ(d.messages.size(), 1u);
  const std::string& m = d.messages[0].text;
  EXPECT_NE(m.find("KALV skipped 4 lines of returned.txt"), std::string::npos) << m;
  EXPECT_NE(m.find("line 3: team number 450 is outside 1-400"), std::string::npos) << m;
  EXPECT_NE(m.find("line 4: it belongs to the team of line 3"), std::string::npos) << m;
  EXPECT_NE(m.find("line 7: rating 7 is outside 1-6"), std::string::npos) << m;
  EXPECT_NE(m.find("line 8: it is longer than 512 characters"), std::string::npos) << m;
}

TEST_F(EPrefImport, CancelOrNoTeamChangesNothing) {
  ImportElimRatings(e, d);  // the dialog cancelled
  EXPECT_EQ(t.CurrentTeam, 0);
  EXPECT_EQ(e.caption, kPrefSelectCaption);
  import("001 1\r\n");  // no team line and no team open
  EXPECT_EQ(t.TeamJudgeElimPref(1, 1), 0);
  EXPECT_EQ(e.caption, kPrefSelectCaption);
  EXPECT_EQ(t.ChosenFilePath, folder.file("returned.txt"));
}

TEST_F(EPrefImport, AFailedSavePutsTheSheetsBack) {
  putRecord(kEPrefFile, 1, "6");
  t.TeamJudgeElimPref(1, 1) = 6;
  WriteFaults faults;
  faults.readOnly("EPref.DAT");
  EXPECT_THROW(import("401 Alpha\r\n001 1\r\n402 Beta\r\n002 2\r\n"), FileError);
  EXPECT_EQ(t.TeamJudgeElimPref(1, 1), 6);
  EXPECT_EQ(t.TeamJudgeElimPref(2, 2), 0);
  EXPECT_EQ(epref(1), "6");
}

}  // namespace
