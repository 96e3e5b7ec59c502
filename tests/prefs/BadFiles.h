#pragma once
// Files from outside that a preference reader must refuse whole, and the
// check that a refused file left everything as it was: every byte of the
// data folder, the tables in memory, the open team, the screen's judge list
// and the sheet on the screen, with one message that names the file and
// ends "Nothing was changed.".

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "OutsideFiles.h"
#include "Support.h"
#include "data/RecordFile.h"
#include "data/Tournament.h"
#include "entry/PrefSheetBase.h"

namespace kalv::test {

using namespace std::string_literals;

struct BadFile {
  std::string what;
  std::string bytes;
};

// A good file cut off right after the first `text` it holds, as a download
// that broke off there leaves it.
inline std::string CutAfter(const std::string& good, const std::string& text) {
  const std::size_t at = good.find(text);
  EXPECT_NE(at, std::string::npos) << text;
  return good.substr(0, at == std::string::npos ? 0 : at + text.size());
}

// The bad files every reader refuses, made from a good file of its kind:
// `cut` is where a download of it broke off, inside a line.
inline std::vector<BadFile> CommonBadFiles(const std::string& good, std::size_t cut) {
  const std::size_t middle = good.size() / 2;
  return {
      {"empty", ""},
      {"HTML error page",
       "<html>\r\n<head><title>502 Bad Gateway</title></head>\r\n<body>\r\n<center><h1>502 Bad "
       "Gateway</h1></center>\r\n"
       "<hr><center>nginx</center>\r\n</body>\r\n</html>\r\n"},
      {"plain error text", "502 Bad Gateway\r\n"},
      {"binary (a JPEG picture)", "\xFF\xD8\xFF\xE0\0\x10JFIF\0\x01\x01\0\0\x01\0\x01\0\0\xFF\xDB\0C\0\x08\x06\x06"s},
      {"cut off mid-line", good.substr(0, cut)},
      {"NUL inside", good.substr(0, middle) + '\0' + good.substr(middle)},
      {"binary tail of a broken download", good + "\x1F\x8B\x08\0\0\0\0\0\0\x03\xED\xBD\x07"s},
      {"UTF-16 cut in the middle of a character", Utf16Le(good).substr(0, Utf16Le(good).size() - 1)},
      {"UTF-8 with its mark, cut in the middle of a character", Utf8CutInsideACharacter(good)},
      {"UTF-8 without its mark, NUL inside",
       Utf8WithoutMark(good.substr(0, middle) + "\xE9" + '\0' + good.substr(middle))},
  };
}

// What a refused file must leave as it was.
struct UnchangedState {
  std::map<std::string, std::string> files;  // the data folder, path -> bytes
  std::unique_ptr<DataTables> tables;
  Int currentTeam = 0;
  std::vector<std::string> list;    // SortList1
  std::vector<std::string> screen;  // caption and rows of the sheet on the screen

  static UnchangedState Take(const Tournament& t, const PrefSheetBase& sheet) {
    UnchangedState s;
    s.files = FolderFiles(t.dataFolder());
    s.tables = std::make_unique<DataTables>(static_cast<const DataTables&>(t));
    s.currentTeam = t.CurrentTeam;
    for (int i = 1; i <= t.SortList1.count; ++i) s.list.push_back(t.SortList1[i]);
    s.screen.push_back(sheet.caption);
    for (int r = 0; r < kSheetRows; ++r) {
      s.screen.push_back(sheet.judgeText[static_cast<std::size_t>(r)]);
      s.screen.push_back(sheet.rateText[static_cast<std::size_t>(r)]);
    }
    return s;
  }

  void expectSame(const UnchangedState& now) const {
    EXPECT_TRUE(files == now.files) << "the data folder changed";
    for (const auto& [path, bytes] : now.files) {
      auto it = files.find(path);
      if (it == files.end()) ADD_FAILURE() << path << " was written";
      else if (it->second != bytes) ADD_FAILURE() << path << " changed";
    }
    EXPECT_TRUE(tables->TeamJudgePref == now.tables->TeamJudgePref) << "the sheets in memory changed";
    EXPECT_TRUE(*tables == *now.tables) << "the tables in memory changed";
    EXPECT_EQ(currentTeam, now.currentTeam);
    EXPECT_EQ(list, now.list) << "the screen's judge list changed";
    EXPECT_EQ(screen, now.screen) << "the sheet on the screen changed";
  }
};

// Runs `read` on each bad file (written outside the data folder as
// `fileName`) and checks that it was refused: nothing changed, and after the
// `questions` asked first exactly one message, naming the file and ending
// "Nothing was changed.".
inline void ExpectRefused(const Tournament& t, const PrefSheetBase& sheet, ScriptedDialogs& dialogs,
                          const TempFolder& folder, const std::string& fileName, const std::vector<BadFile>& files,
                          int questions, const std::function<void(const std::string& path)>& read) {
  for (const BadFile& f : files) {
    SCOPED_TRACE(f.what);
    const std::string path = folder.file("incoming/" + fileName);
    putFile(path, f.bytes);
    const UnchangedState before = UnchangedState::Take(t, sheet);
    const std::size_t shown = dialogs.messages.size();
    read(path);
    before.expectSame(UnchangedState::Take(t, sheet));
    const std::size_t added = dialogs.messages.size() - shown;
    EXPECT_EQ(added, static_cast<std::size_t>(questions) + 1);
    if (added <= static_cast<std::size_t>(questions)) continue;
    const std::string& m = dialogs.lastText();
    EXPECT_NE(m.find(fileName), std::string::npos) << m;
    const std::string end = "Nothing was changed.";
    EXPECT_TRUE(m.size() >= end.size() && m.compare(m.size() - end.size(), end.size(), end) == 0) << m;
    EXPECT_EQ(dialogs.messages.back().icon, Icon::Critical);
  }
}

}  // namespace kalv::test
