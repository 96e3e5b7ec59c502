// Every reader of preference files from outside against files that are
// empty, an error page, binary, cut off, hold a NUL, give numbers outside
// 1-400 or are of another kind: each is refused whole with one message and
// changes nothing in memory, on disk or on the screen. A good file saved as
// UTF-16 or UTF-8 (with or without its mark), or with other line ends, is
// read like its text.

#include "BadFiles.h"
#include "PrefsFixture.h"
#include "data/Codec.h"
#include "data/RecordFile.h"
#include "entry/PrefFiles.h"
#include "entry/PrefSheetFiles.h"
#include "entry/PrefSheets.h"

namespace kalv::test {

namespace {

// Good files of each kind, for the teams and judges of the fixture.
const std::string kGoodSlash = "401 Team 1\r\n  1 2/Judge 001\r\n  2  /Judge 002\r\nZZZ\r\n";
const std::string kGoodNdt =
    "\r\n\r\nFFF 60  1  1  1  1  1  1Spring Open\r\nJJW  1 1Judge 001\r\nJJW  241Judge 002\r\nZZZ\r\n";
const std::string kGoodEmail =
    "Instructions: Enter your choice for judge preference between the brackets. Do not remove the brackets\r\n\r\n"
    "%  1 [ 3 ] Judge 001\r\n%  2 [ ] Judge 002\r\nZZZ\r\n";
const std::string kGoodWeb = "$Team 1*1001\r%501 [1]\r%502 [2]\r%503 [3]\r%504 [4]\r$Team 2*1002\r%501 [6]\r%502 [1]\r";
const std::string kGoodStrikes = "Team 1; Judge 001; Judge 002\r\nTeam 2; Judge 003\r\n";

struct PrefReaders : PrefsFixture {
  PrefSheetEditor six{t, PrefScale::Six};
  PrefSheetEditor nine{t, PrefScale::Nine};
  WebRatingTotals totals;

  void SetUp() override {
    PrefsFixture::SetUp();
    setFormat('N', 1, 1);
    SetAppFolder(t, folder.path());
    addJudges(5, 2);
    for (int j = 1; j <= 5; ++j) t.JudgeExternalId[j] = 500 + j;
    // Six teams with typed sheets, saved.
    for (int team = 1; team <= 6; ++team) {
      addTeam(team, "Team " + std::to_string(team), "T" + std::to_string(team));
      t.TeamExternalId[team] = 1000 + team;
      for (int j = 1; j <= 5; ++j) t.TeamJudgePref(team, j) = static_cast<Int>((team + j) % 6 + 1);
      WritePrefSheet(t, team);
    }
  }
  // The screen with team `team` open.
  void open(PrefSheetEditor& e, int team = 1) {
    e.activated();
    e.search = std::to_string(team);
    e.searchForTeam();
  }
  void refuses(PrefSheetEditor& e, const std::string& name, const std::vector<BadFile>& files, int questions,
               const std::function<void()>& read) {
    ExpectRefused(t, e, dialogs, folder, name, files, questions, [this, &read](const std::string& path) {
      dialogs.files.push_back(path);
      read();
      dialogs.files.clear();
      dialogs.yesNo.clear();
    });
  }
  static std::vector<BadFile> With(std::vector<BadFile> common, const std::vector<BadFile>& own) {
    common.insert(common.end(), own.begin(), own.end());
    return common;
  }
};

TEST_F(PrefReaders, ReturnedSheetRefusesBadFilesWhole) {
  dialogs.messagesAllowed = 37;
  open(six, 3);
  const auto slash =
      With(CommonBadFiles(kGoodSlash, 15),
           {
               {"team lines outside 1-400 among good lines",
                "402 Team 2\r\n  1 1/Judge 1\r\n999 X\r\n  2 1/Judge 2\r\n402 Team 2\r\n  3 1/Judge 3\r\n"},
               {"team line 801", "801 Team\r\n  1 2/Judge 001\r\n"},
               {"judge number 0", "401 Team 1\r\n  1 2/Judge 001\r\n0.2 3/Judge\r\n"},
               {"a team line and no judge line", "402 Team 2\r\nZZZ\r\n"},
               {"a strike list", kGoodStrikes},
               {"a web preference export", kGoodWeb},
               {"an e-mail sheet", kGoodEmail},
               {"a sheet in the NDT layout", kGoodNdt},
               {"cut off before its end line", CutAfter(kGoodSlash, "Judge 002\r\n")},
               {"cut off inside the last judge line", CutAfter(kGoodSlash, "  2 ")},
           });
  refuses(six, "back.txt", slash, 0, [this] { ImportPrefTextFile(six, dialogs); });

  // The same reader in the NDT layout (tournament format 5).
  setFormat('5', 1, 1);
  open(six, 3);
  const auto ndt = With(
      CommonBadFiles(kGoodNdt, 20),
      {
          {"header naming team 450", "FFF 60  1  1  1450  1  1Spring\r\nJJW  1 1Judge 001\r\n"},
          {"header without a team", "FFF 60  1  1  1     1  1Spring\r\nJJW  1 1Judge 001\r\n"},
          {"judge 999 among good lines", "FFF 60  1  1  1  1  1  1Spring\r\nJJW  1 1Judge 001\r\nJJW999 2Judge\r\n"},
          {"a sheet in the slash layout", kGoodSlash},
          {"a web preference export", kGoodWeb},
          {"cut off right after a judge number", CutAfter(kGoodNdt, "JJW  2")},
          {"cut off before its end line", CutAfter(kGoodNdt, "Judge 002\r\n")},
      });
  refuses(six, "NDT Pref", ndt, 0, [this] { ImportPrefTextFile(six, dialogs); });
}

TEST_F(PrefReaders, EmailSheetRefusesBadFilesWhole) {
  dialogs.messagesAllowed = 18;
  open(six, 2);
  const auto files = With(CommonBadFiles(kGoodEmail, 108),
                          {
                              {"judge 401 among good lines", "%  1 [ 2 ] Judge 001\r\n%401 [1] Judge\r\n"},
                              {"judge 0 among good lines", "%  1 [ 2 ] Judge 001\r\n%  0 [1] Judge\r\n"},
                              {"only text with a per cent sign", "We are 100% sure of our sheet.\r\n"},
                              {"a returned slash sheet", kGoodSlash},
                              {"a strike list", kGoodStrikes},
                              {"a web preference export", kGoodWeb},
                              {"cut off inside a judge's brackets", CutAfter(kGoodEmail, "%  2 [ ")},
                              {"cut off before its end line", CutAfter(kGoodEmail, "Judge 002\r\n")},
                          });
  refuses(six, "mail.txt", files, 0, [this] { UploadEmailSheet(six, dialogs); });
}

// The bad files of the web export: its numbers are the web service's, so
// "out of range" is a number no team or judge of the tournament has.
std::vector<BadFile> BadWebFiles() {
  return PrefReaders::With(CommonBadFiles(kGoodWeb, 10),
                           {
                               {"numbers no team or judge has", "$Team*9999\r%99999 [1]\r%777 [2]\r"},
                               {"judge lines before any team line", "%501 [1]\r%502 [2]\r"},
                               {"a team line and no judge line", "$Team 1*1001\r"},
                               {"a returned slash sheet", kGoodSlash},
                               {"a strike list", kGoodStrikes},
                               {"an e-mail sheet", kGoodEmail},
                               {"cut off inside a judge's brackets", CutAfter(kGoodWeb, "%504 [")},
                               {"cut off inside a judge's number", CutAfter(kGoodWeb, "%50")},
                           });
}

TEST_F(PrefReaders, WebImportsRefuseBadFilesWhole) {
  dialogs.messagesAllowed = 73;
  open(six);
  refuses(six, "JOT_JP.txt", BadWebFiles(), 1, [this] {
    dialogs.yesNo.push_back(true);
    ImportWebPrefs(six, dialogs);
  });

  auto oneJudge = BadWebFiles();
  oneJudge.push_back({"no line of this web judge", "$Team 1*1001\r%501 [1]\r%503 [2]\r"});
  refuses(six, "JOT_JP.txt", oneJudge, 1, [this] {
    dialogs.yesNo.push_back(true);
    ImportWebPrefsForJudge(six, dialogs, "2", "502");
  });

  open(nine, 4);
  refuses(nine, "JOT_JP.txt", BadWebFiles(), 1, [this] {
    dialogs.yesNo.push_back(true);
    ImportWebPrefs(nine, dialogs);
  });
  refuses(nine, "JOT_JP.txt", BadWebFiles(), 1, [this] {
    dialogs.yesNo.push_back(true);
    ImportWebPrefsAndJudgeList(nine, dialogs, totals);
  });
  // The judge list's totals took nothing from the refused files.
  for (int j = 0; j <= kMaxEntity; ++j) EXPECT_EQ(totals.count[static_cast<std::size_t>(j)], 0) << j;
}

TEST_F(PrefReaders, StrikeListRefusesBadFilesWhole) {
  dialogs.messagesAllowed = 14;
  open(six, 5);
  const auto files = With(CommonBadFiles(kGoodStrikes, 11),
                          {
                              {"names no team or judge has", "Nobody; Judge 001\r\nTeam 1; Nobody\r\nTeam 2;;\r\n"},
                              {"a returned slash sheet", kGoodSlash},
                              {"a web preference export", kGoodWeb},
                              {"an e-mail sheet", kGoodEmail},
                          });
  refuses(six, "strikes.txt", files, 0, [this] { ImportStrikeList(six, dialogs); });
}

// The web file cut off after five good judge lines by a binary tail: before,
// team 1 got its ratings and every other team lost its sheet.
TEST_F(PrefReaders, ACutOffWebFileLeavesEverySheet) {
  dialogs.messagesAllowed = 1;
  open(six);
  const UnchangedState before = UnchangedState::Take(t, six);
  putFile(folder.file("JOT_JP.txt"),
          "$T*1001\r%501 [1]\r%502 [2]\r%503 [1]\r%504 [2]\r%505 [3]\r\x89PNG\r\n\x1A\n\0\0\0\rIHDR"s);
  dialogs.yesNo.push_back(true);
  dialogs.files.push_back(folder.file("JOT_JP.txt"));
  ImportWebPrefs(six, dialogs);
  before.expectSame(UnchangedState::Take(t, six));
  EXPECT_EQ(dialogs.lastText(),
            "KALV did not read JOT_JP.txt: it holds a byte that is not text (line 8). Nothing was changed.");
}

TEST_F(PrefReaders, RefusalsSayWhy) {
  dialogs.messagesAllowed = 7;
  open(six, 3);
  const std::pair<std::string, std::string> cases[] = {
      {"402 Team 2\r\n  1 1/Judge 1\r\n999 X\r\n  2 1/Judge 2\r\n",
       "KALV did not read back.txt: it gives team number 599 on line 3, outside 1-400. Nothing was changed."},
      {"",
       "KALV did not read back.txt: it holds no judge line of a returned sheet (a judge number, then a value or "
       "\"/\"). Nothing was changed."},
      {"\xFF\xD8\xFF\xE0\0\x10JFIF"s,
       "KALV did not read back.txt: it holds a byte that is not text (line 1). Nothing was changed."},
      {"401 Team 1\r\n  1 2/Judge 001\r\n",
       "KALV did not read back.txt: it ends before its last line, so it may have been cut off. Nothing was changed."},
  };
  for (const auto& [bytes, want] : cases) {
    putFile(folder.file("back.txt"), bytes);
    dialogs.files.push_back(folder.file("back.txt"));
    ImportPrefTextFile(six, dialogs);
    EXPECT_EQ(dialogs.lastText(), want);
  }
  t.CurrentTeam = 0;
  putFile(folder.file("back.txt"), "  1 4/Judge 001\r\n");
  dialogs.files.push_back(folder.file("back.txt"));
  ImportPrefTextFile(six, dialogs);
  EXPECT_EQ(dialogs.lastText(),
            "KALV did not read back.txt: it names no team of 1-400 for its judge lines. Nothing was changed.");

  const std::pair<std::string, std::string> webCases[] = {
      {"$Team*9999\r%501 [1]\r",
       "KALV did not read JOT_JP.txt: it has no judge line that names a team and a judge of this tournament "
       "(line 1: web team number 9999 matches no team). Nothing was changed."},
      {"$Team 1*1001\r%501 [1]\r%502 [",
       "KALV did not read JOT_JP.txt: it ends before its last line, so it may have been cut off. Nothing was "
       "changed."},
  };
  for (const auto& [bytes, want] : webCases) {
    putFile(folder.file("JOT_JP.txt"), bytes);
    dialogs.yesNo.push_back(true);
    dialogs.files.push_back(folder.file("JOT_JP.txt"));
    ImportWebPrefs(six, dialogs);
    EXPECT_EQ(dialogs.lastText(), want);
  }
}

// A good file as editors and web downloads save it (UTF-16, UTF-8 with or
// without its byte-order mark, lines ended by a carriage return, a line feed
// or both) is read like its text by every reader.
TEST_F(PrefReaders, SavedFilesAreReadLikeTheirText) {
  // The strike list names its judges: one with a letter above 127.
  addJudge(3, "Judge Caf\xE9", 0, 2);
  t.JudgeExternalId[3] = 503;
  const std::string strikes = "Team 1; Judge 001; Judge 002\r\nTeam 2; Judge Caf\xE9\r\n";
  for (std::size_t v = 0; v < SavedAsEditorsDo("").size(); ++v) {
    SCOPED_TRACE(SavedAsEditorsDo("")[v].what);
    auto saved = [v](const std::string& good) { return SavedAsEditorsDo(good)[v].bytes; };
    // The returned sheet names its team: the team open on the screen is left as it was.
    open(six, 3);
    const std::vector<Int> team3 = {t.TeamJudgePref(3, 1), t.TeamJudgePref(3, 2)};
    putFile(folder.file("back.txt"), saved(kGoodSlash));
    dialogs.files.push_back(folder.file("back.txt"));
    ImportPrefTextFile(six, dialogs);
    EXPECT_EQ(t.CurrentTeam, 1);
    EXPECT_EQ(t.TeamJudgePref(1, 1), 2);
    EXPECT_EQ(t.TeamJudgePref(1, 2), 5);
    EXPECT_EQ(Col(record(kPPrefFile, 1), 2), '5');
    EXPECT_EQ((std::vector<Int>{t.TeamJudgePref(3, 1), t.TeamJudgePref(3, 2)}), team3);

    putFile(folder.file("mail.txt"), saved(kGoodEmail));
    dialogs.files.push_back(folder.file("mail.txt"));
    UploadEmailSheet(six, dialogs);
    EXPECT_EQ(t.TeamJudgePref(1, 1), 3);
    EXPECT_EQ(t.TeamJudgePref(1, 2), 5);

    // Each team gets the strikes of its own line.
    const Int team1Judge3 = t.TeamJudgePref(1, 3);
    putFile(folder.file("strikes.txt"), saved(strikes));
    dialogs.files.push_back(folder.file("strikes.txt"));
    ImportStrikeList(six, dialogs);
    EXPECT_EQ(t.TeamJudgePref(1, 1), 9);
    EXPECT_EQ(t.TeamJudgePref(1, 2), 9);
    EXPECT_EQ(t.TeamJudgePref(1, 3), team1Judge3);
    EXPECT_EQ(t.TeamJudgePref(2, 3), 9);

    putFile(folder.file("JOT_JP.txt"), saved(kGoodWeb));
    dialogs.yesNo.push_back(true);
    dialogs.files.push_back(folder.file("JOT_JP.txt"));
    ImportWebPrefs(six, dialogs);
    EXPECT_EQ(t.TeamJudgePref(1, 1), 1);
    EXPECT_EQ(t.TeamJudgePref(1, 4), 4);
    EXPECT_EQ(t.TeamJudgePref(2, 3), 0);
    EXPECT_EQ(t.TeamJudgePref(3, 1), 0);
    EXPECT_EQ(Col(record(kPPrefFile, 1), 4), '4');
  }
  for (const auto& m : dialogs.messages) EXPECT_EQ(m.text.find("Nothing was changed"), std::string::npos) << m.text;
}

}  // namespace
}  // namespace kalv::test
