// "Import File" of the 1-6 elimination sheet screen: both file layouts, every
// team of the file saved, numbers and line lengths checked, the dialog in the
// data folder, the current folder left alone, and a failed save undone.

#include <filesystem>

#include "../prefs/BadFiles.h"
#include "../prefs/PrefsFixture.h"
#include "data/Codec.h"
#include "elims/EPrefImport.h"

namespace kalv::test {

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
  import(
      "002 4\r\n"
      "401 Alpha\r\n"
      "001 2\r\n"
      "003\r\n"    // nothing after the number: ignored
      "005 x\r\n"  // no digit: C+
      "Heading line\r\n"
      "\r\n"
      "402 Beta\r\n"
      "006 6\r\n"
      "ZZZ\r\n");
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
  import(
      "FFF  5  5  5  5  1 10  0Spring\r\n"
      "JJW0011Judge 001\r\n"
      "JJW002 Judge 002\r\n"  // no rating: C+
      "JJW0034Judge 003\r\n"
      "JJX0043Judge 004\r\n"  // the team's own judge: kept as it was
      "ZZZ\r\n");
  EXPECT_EQ(epref(1), "1541");
  EXPECT_EQ(t.CurrentTeam, 1);
}

TEST_F(EPrefImport, BadRatingsAndLongLinesAreSkippedAndListed) {
  // (Team and judge numbers outside 1-400 refuse the whole file: above.)
  import(
      "405 Nobody\r\n"
      "001 1\r\n"  // team 5 has no name: rated nowhere, as the next start loads it
      "401 Alpha\r\n"
      "000 3\r\n"
      "001 7\r\n"  // no rating of the 1-6 scale
      "002 " +
      std::string(600, '1') + "\r\n" + "003 3\r\n" + "ZZZ\r\n");
  EXPECT_EQ(epref(1), "3");
  EXPECT_EQ(t.TeamJudgeElimPref(5, 1), 0);
  EXPECT_EQ(epref(5), "");
  EXPECT_EQ(t.TeamJudgeElimPref(1, 1), 0);
  EXPECT_EQ(t.TeamJudgeElimPref(1, 2), 0);
  ASSERT_EQ(d.messages.size(), 1u);
  const std::string& m = d.messages[0].text;
  EXPECT_NE(m.find("KALV skipped 2 lines of returned.txt"), std::string::npos) << m;
  EXPECT_NE(m.find("line 5: rating 7 is outside 1-6"), std::string::npos) << m;
  EXPECT_NE(m.find("line 6: it is longer than 512 characters"), std::string::npos) << m;
}

TEST_F(EPrefImport, BadFilesAreRefusedWhole) {
  // Typed sheets on disk and team 2 open on the screen.
  auto typeSheets = [this] {
    for (int team = 1; team <= 3; ++team) {
      for (int j = 1; j <= 6; ++j) t.TeamJudgeElimPref(team, j) = static_cast<Int>((team + j) % 6 + 1);
      WriteEPrefSheet(t, team, EPrefScale::SixRating);
    }
  };
  typeSheets();
  e.search = "2";
  e.searchForTeam();
  const std::string good = "401 Alph\xE9\r\n001 2\r\n002 4\r\n402 B\xEAta\r\n003 1\r\nZZZ\r\n";
  std::vector<BadFile> files = CommonBadFiles(good, 14);
  const std::vector<BadFile> own = {
      {"team lines outside 1-400 among good lines", "402 Beta\r\n001 1\r\n999 X\r\n002 1\r\n402 Beta\r\n003 1\r\n"},
      {"team 450", "401 Alpha\r\n001 2\r\n850 Far\r\n002 2\r\n"},
      {"judge number 0", "401 Alpha\r\n001 2\r\n0.3 1\r\n"},
      {"a team line and no judge line", "401 Alpha\r\nZZZ\r\n"},
      {"a strike list", "Alpha; Judge 001\r\n"},
      {"a web preference export", "$Alpha*1001\r%501 [1]\r"},
      {"an e-mail sheet", "%  1 [ 2 ] Judge 001\r\n"},
      {"cut off before its end line", CutAfter(good, "003 1\r\n")},
  };
  files.insert(files.end(), own.begin(), own.end());
  ExpectRefused(t, e, d, folder, "returned.txt", files, 0, [this](const std::string& path) {
    d.files.push_back(path);
    ImportElimRatings(e, d);
  });
  // The NDT layout (tournament format 5).
  setFormat('5', 1, 1);
  const std::vector<BadFile> ndt = {
      {"header naming team 450", "FFF  5  5  5  5450  0Spring\r\nJJW0011Judge 001\r\n"},
      {"judge 999", "FFF  5  5  5  5  1  0Spring\r\nJJW0011Judge 001\r\nJJW9992Judge\r\n"},
      {"a sheet of numbered lines", good},
      {"cut off right after a judge number", "FFF  5  5  5  5  1  0Spring\r\nJJW0011Judge 001\r\nJJW002"},
  };
  ExpectRefused(t, e, d, folder, "returned.txt", ndt, 0, [this](const std::string& path) {
    d.files.push_back(path);
    ImportElimRatings(e, d);
  });
  // Saved as UTF-16 or UTF-8 (with or without its mark) by an editor, or
  // with other line ends, the good file is read like its text.
  setFormat('N', 1, 1);
  for (const SavedFile& f : SavedAsEditorsDo(good)) {
    SCOPED_TRACE(f.what);
    typeSheets();
    import(f.bytes);
    EXPECT_EQ(Left(epref(1), 3), "245");
    EXPECT_EQ(Left(epref(2), 3), "451");
    EXPECT_EQ(t.CurrentTeam, 2);
  }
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
  EXPECT_THROW(import("401 Alpha\r\n001 1\r\n402 Beta\r\n002 2\r\nZZZ\r\n"), FileError);
  EXPECT_EQ(t.TeamJudgeElimPref(1, 1), 6);
  EXPECT_EQ(t.TeamJudgeElimPref(2, 2), 0);
  EXPECT_EQ(epref(1), "6");
}

}  // namespace
}  // namespace kalv::test
