#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <sys/stat.h>

#include <filesystem>
#include <functional>

#include "Support.h"
#include "data/Codec.h"
#include "data/Loader.h"
#include "data/RecordFile.h"
#include "data/SaveJournal.h"
#include "data/screens/QtDialogService.h"

namespace kalv::test {

TEST(RecordFile, MissingFileIsCreatedEmptyAndReadsBlank) {
  TempFolder dir;
  RecordFile f(dir.file("A.DAT"), 10);
  EXPECT_EQ(f.read(3), Spaces(10));
  EXPECT_TRUE(std::filesystem::exists(dir.file("A.DAT")));
  EXPECT_EQ(fileBytes(dir.file("A.DAT")), "");
}

TEST(RecordFile, WritePastTheEndPadsWithBlankRecords) {
  TempFolder dir;
  RecordFile f(dir.file("A.DAT"), 4);
  f.write(1, "ab");
  f.write(4, "wxyz12");  // cut to the record length
  EXPECT_EQ(fileBytes(dir.file("A.DAT")), "ab          wxyz");
  EXPECT_EQ(f.read(4), "wxyz");
  EXPECT_EQ(f.read(2), "    ");
  EXPECT_EQ(f.recordCount(), 4);
  // A short tail from an older file is completed before the new record.
  putFile(dir.file("B.DAT"), "abcdef");
  RecordFile g(dir.file("B.DAT"), 4);
  g.write(3, "zzzz");
  EXPECT_EQ(fileBytes(dir.file("B.DAT")), "abcd    zzzz");
}

TEST(RecordFile, FailuresNameTheFile) {
  TempFolder dir;
  // No such folder: opening fails.
  RecordFile missing(dir.file("nofolder/A.DAT"), 4);
  try {
    missing.write(1, "abcd");
    FAIL() << "expected a failure";
  } catch (const FileError& e) { EXPECT_NE(e.message().find("nofolder/A.DAT"), std::string::npos); }
  // A folder where the file should be.
  std::filesystem::create_directories(dir.file("D.DAT"));
  EXPECT_THROW(RecordFile(dir.file("D.DAT"), 4).write(1, "x"), FileError);
  EXPECT_THROW(writeFileBytes(dir.file("nofolder/t.txt"), "x"), FileError);
}

namespace {
// The text of the message box the Qt dialog service shows for `m`.
QString ShownText(const PathMessage& m) {
  QString shown;
  QTimer poll;
  QObject::connect(&poll, &QTimer::timeout, [&] {
    if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
      shown = box->text();
      box->accept();
    }
  });
  poll.start(5);
  QtDialogService().pathMessage(m, Icon::Critical);
  return shown;
}
}  // namespace

TEST(RecordFile, FailureMessagesShowThePathAsTheSystemGivesIt) {
  TempFolder dir;
  // A folder with accented letters and a letter outside Windows-1252, as Qt hands its path over.
  const QString folder = QString::fromStdString(dir.path()) + QStringLiteral("/Donn\u00e9es \u0141\u00f3d\u017a");
  const std::string path = (folder + "/nofolder/A.DAT").toStdString();
  FileError failure("", "");
  try {
    RecordFile(path, 4).write(1, "abcd");
    FAIL() << "expected a failure";
  } catch (const FileError& e) { failure = e; }
  LoadResult late;
  late.outcome = LoadOutcome::LateFailure;
  late.failedFile = path;
  late.reason = "reading failed";
  for (const PathMessage& m : {failure.report(), LateFailureMessage(late)}) {
    QString shown = ShownText(m);
    EXPECT_TRUE(shown.contains(folder + "/nofolder/A.DAT")) << shown.toStdString();
    EXPECT_TRUE(shown.startsWith("KALV could not")) << shown.toStdString();
  }
  // Data text around the path stays Windows-1252.
  EXPECT_EQ(ShownText(PathMessage().text("Caf\xE9 ").path(path)),
            QStringLiteral("Caf\u00e9 ") + folder + "/nofolder/A.DAT");
}

TEST(RecordFile, TextLinesEndWithCrLf) {
  TempFolder dir;
  writeTextLines(dir.file("T"), {"one", "", "three"});
  EXPECT_EQ(fileBytes(dir.file("T")), "one\r\n\r\nthree\r\n");
  EXPECT_EQ(readTextLines(dir.file("T")), (std::vector<std::string>{"one", "", "three"}));
}

// ---- all-or-nothing saves under injected faults

// These run with the flush to the disk, as the program does.
struct RecordFileSave : ::testing::Test {
  void SetUp() override { SetDiskFlush(true); }
  void TearDown() override { SetDiskFlush(false); }
};

TEST_F(RecordFileSave, AFailedWriteLeavesTheFileAsItWas) {
  TempFolder dir;
  const std::string seven = std::string(7 * 10, 'r');
  const std::string journal = kJournalName;
  // The first write of a save is its journal record, the second the file.
  const struct {
    const char* what;
    std::function<void(WriteFaults&)> fault;
    std::function<void(const RecordFile&)> save;
    std::string named;
  } cases[] = {
      // A full disk while the file grows: the record would be torn.
      {"full disk extending", [](WriteFaults& w) { w.fullAt("A.DAT", 75); },
       [](const RecordFile& f) { f.write(8, "new record"); }, "A.DAT"},
      {"full disk past a gap", [](WriteFaults& w) { w.fullAt("A.DAT", 95); },
       [](const RecordFile& f) { f.write(10, "far record"); }, "A.DAT"},
      {"read-only file", [](WriteFaults& w) { w.readOnly("A.DAT"); },
       [](const RecordFile& f) { f.write(2, "overwrite"); }, "A.DAT"},
      {"write failing halfway", [](WriteFaults& w) { w.failWrite(2); },
       [](const RecordFile& f) {
         f.writeRange(3, {"aaaaaaaaaa", "bbbbbbbbbb", "cccccccccc"});
       },
       "A.DAT"},
      {"whole file replaced", [](WriteFaults& w) { w.failWrite(2); },
       [](const RecordFile& f) { f.replaceAll({"only one"}); }, "A.DAT"},
      {"blanked to a last record and cut", [](WriteFaults& w) { w.failWrite(2); },
       [](const RecordFile& f) { f.blankToEnd(2, 4); }, "A.DAT"},
      {"journal write failing halfway", [](WriteFaults& w) { w.failWrite(1); },
       [](const RecordFile& f) { f.replaceAll({"only one"}); }, journal},
      {"full disk for the journal", [&](WriteFaults& w) { w.fullAt(journal, 20); },
       [](const RecordFile& f) { f.write(2, "overwrite"); }, journal},
  };
  for (const auto& c : cases) {
    putFile(dir.file("A.DAT"), seven);
    RecordFile f(dir.file("A.DAT"), 10);
    WriteFaults faults;
    c.fault(faults);
    try {
      c.save(f);
      ADD_FAILURE() << c.what << ": no failure";
    } catch (const FileError& e) {
      EXPECT_EQ(e.outcome(), FileError::Outcome::NothingSaved) << c.what;
      EXPECT_NE(e.message().find(dir.file(c.named)), std::string::npos) << c.what << ": " << e.message();
      EXPECT_NE(e.message().find("Nothing was saved"), std::string::npos) << c.what;
    }
    EXPECT_EQ(fileBytes(dir.file("A.DAT")), seven) << c.what;
    EXPECT_FALSE(std::filesystem::exists(dir.file(journal))) << c.what;  // nothing of the save stays
  }
}

TEST_F(RecordFileSave, ATransactionPutsBackEveryFileItTouched) {
  TempFolder dir;
  putFile(dir.file("A.DAT"), "aaaabbbb");
  RecordFile a(dir.file("A.DAT"), 4), b(dir.file("B.DAT"), 4), c(dir.file("C.DAT"), 4);
  putFile(dir.file("C.DAT"), "cccc");
  WriteFaults faults;
  faults.readOnly("C.DAT");
  try {
    WriteTransaction save;
    a.write(1, "AAAA");
    a.write(3, "CCCC");  // grows A.DAT
    a.write(1, "XXXX");  // a second write over the same bytes
    b.write(2, "new!");  // creates B.DAT
    c.write(1, "CCCC");  // fails
    save.commit();
    FAIL() << "expected a failure";
  } catch (const FileError& e) {
    EXPECT_EQ(e.path(), dir.file("C.DAT"));
    EXPECT_EQ(e.outcome(), FileError::Outcome::NothingSaved);
  }
  EXPECT_EQ(fileBytes(dir.file("A.DAT")), "aaaabbbb");
  EXPECT_FALSE(std::filesystem::exists(dir.file("B.DAT")));
  EXPECT_EQ(fileBytes(dir.file("C.DAT")), "cccc");
  EXPECT_FALSE(WriteTransaction::open());

  // Any other exception puts the files back as well; a nested save joins
  // the outer one and commits only with it.
  try {
    WriteTransaction outer;
    {
      WriteTransaction inner;
      a.write(2, "ZZZZ");
      inner.commit();
    }
    throw std::out_of_range("a value outside its table");
  } catch (const std::out_of_range&) {}
  EXPECT_EQ(fileBytes(dir.file("A.DAT")), "aaaabbbb");

  // A caught failure inside the save still ends it: nothing is committed.
  try {
    WriteTransaction save;
    a.write(1, "1111");
    try {
      c.write(1, "CCCC");
    } catch (const FileError&) {}
    a.write(2, "2222");
    save.commit();
    FAIL() << "a save with a failed write committed";
  } catch (const FileError& e) { EXPECT_EQ(e.path(), dir.file("C.DAT")); }
  EXPECT_EQ(fileBytes(dir.file("A.DAT")), "aaaabbbb");

  WriteTransaction save;
  a.write(1, "AAAA");
  b.write(1, "BBBB");
  save.commit();
  EXPECT_EQ(fileBytes(dir.file("A.DAT")), "AAAAbbbb");
  EXPECT_EQ(fileBytes(dir.file("B.DAT")), "BBBB");
}

// A save keeps only what it writes; inside it every read sees the file as
// the save leaves it, the disk holds that after the commit, and a failed
// write puts the file back. Each case is a run of writes in one save, with
// the bytes it leaves.
TEST_F(RecordFileSave, ReadsWithinASaveSeeItsWritesAndAFailurePutsTheFileBack) {
  TempFolder dir;
  const std::string seven = "1111222233334444555566667777";
  const std::string path = dir.file("A.DAT");
  const std::string blank = "    ";
  const struct {
    const char* what;
    std::function<void(const RecordFile&)> writes;
    std::string leaves;  // "-": no file
  } cases[] = {
      {"one record over another twice",
       [](const RecordFile& f) {
         f.write(2, "aaaa");
         f.write(2, "bb");
       },
       "1111bb  33334444555566667777"},
      {"records one after another join",
       [](const RecordFile& f) {
         f.write(3, "cccc");
         f.write(4, "dddd");
       },
       "11112222ccccdddd555566667777"},
      {"a record joins the two around it",
       [](const RecordFile& f) {
         f.write(1, "aaaa");
         f.write(3, "cccc");
         f.write(2, "bbbb");
       },
       "aaaabbbbcccc4444555566667777"},
      {"a record before another",
       [](const RecordFile& f) {
         f.write(5, "eeee");
         f.write(4, "dddd");
       },
       "111122223333ddddeeee66667777"},
      {"past the end, over a gap", [](const RecordFile& f) { f.write(10, "jjjj"); },
       "1111222233334444555566667777" + blank + blank + "jjjj"},
      {"cut short, then grown again",
       [](const RecordFile& f) {
         f.replaceAll({"aaaa"});
         f.write(4, "dddd");
       },
       "aaaa" + blank + blank + "dddd"},
      {"cut short only",
       [](const RecordFile& f) {
         f.write(7, "gggg");
         f.replaceAll({"aaaa", "bbbb"});
       },
       "aaaabbbb"},
      {"blanked to a last record and cut after it", [](const RecordFile& f) { f.blankToEnd(3, 5); },
       "11112222" + blank + blank + blank},
      {"blanked to a last record past the end", [](const RecordFile& f) { f.blankToEnd(6, 9); },
       "11112222333344445555" + blank + blank + blank + blank},
      {"removed", [&](const RecordFile&) { removeFile(path); }, "-"},
      {"removed and written again",
       [&](const RecordFile& f) {
         removeFile(path);
         f.write(2, "bbbb");
       },
       blank + "bbbb"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string& leaves = c.leaves;
    RecordFile f(path, 4);
    // Inside the save.
    putFile(path, seven);
    {
      WriteTransaction save;
      c.writes(f);
      if (leaves == "-") {
        EXPECT_FALSE(fileExists(path));
        EXPECT_EQ(f.recordCount(), 0);
      } else {
        EXPECT_EQ(readFileBytes(path), leaves);
        EXPECT_EQ(f.recordCount(), static_cast<long long>(leaves.size() / 4));
        EXPECT_EQ(fileState(path).size, static_cast<long long>(leaves.size()));
        for (int first = 1; first <= 3; ++first)
          EXPECT_EQ(f.readBlock(first, first + 3), (leaves + std::string(24, ' ')).substr((first - 1) * 4, 16));
      }
      EXPECT_EQ(fileBytes(path), seven) << "the disk changed before the commit";
      save.commit();
    }
    if (leaves == "-") EXPECT_FALSE(std::filesystem::exists(path));
    else EXPECT_EQ(fileBytes(path), leaves);
    // The journal's write failing halfway, and the file's (a removal alone
    // writes no bytes of the file).
    for (int k = 1; k <= 2; ++k) {
      putFile(path, seven);
      WriteFaults faults;
      faults.failWrite(k);
      bool failed = false;
      try {
        WriteTransaction save;
        c.writes(f);
        save.commit();
      } catch (const FileError&) { failed = true; }
      EXPECT_TRUE(failed || (k == 2 && leaves == "-")) << "write " << k << " failed unreported";
      if (failed) EXPECT_EQ(fileBytes(path), seven) << "write " << k << " failed";
    }
  }
}

TEST_F(RecordFileSave, OnlyRegularFilesAreOpened) {
  TempFolder dir;
  Fifo pipe(dir.file("P.DAT"));
  // A pipe in a file's place is refused at once instead of waiting for a writer.
  EXPECT_THROW(RecordFile(dir.file("P.DAT"), 4).read(1), FileError);
  EXPECT_THROW(readFileBytes(dir.file("P.DAT")), FileError);
  EXPECT_THROW(RecordFile(dir.file("P.DAT"), 4).write(1, "x"), FileError);
  std::filesystem::create_directories(dir.file("D.DAT"));
  EXPECT_THROW(RecordFile(dir.file("D.DAT"), 4).read(1), FileError);
  EXPECT_THROW(readFileBytes(dir.file("D.DAT")), FileError);
}

// A file handed out whole (a download, an export) is on the disk before it
// takes the earlier file's place: a failure before then keeps the earlier
// file and leaves nothing beside it; after the rename, the failure says the
// new file is in place.
TEST_F(RecordFileSave, AFileReplacedWholeKeepsTheEarlierOneUntilTheNewIsOnTheDisk) {
  enum class Fault { None, Write, Full, Flush, FolderFlush };
  const struct {
    Fault fault;
    bool replaced;
    const char* says;
  } cases[] = {
      {Fault::None, true, nullptr},
      {Fault::Write, false, "writing its new copy failed"},
      {Fault::Full, false, "writing its new copy failed"},
      {Fault::Flush, false, "flushing its new copy to the disk failed"},
      {Fault::FolderFlush, true, "the new file is in place, but flushing its folder"},
  };
  for (const auto& c : cases) {
    TempFolder dir;
    const std::string path = dir.file("deleteme.xml");
    writeFileBytes(path, "<earlier/>");
    ::chmod(path.c_str(), 0640);
    const std::string what = "fault " + std::to_string(static_cast<int>(c.fault));
    std::string said;
    {
      WriteFaults writes;
      if (c.fault == Fault::Write) writes.readOnly("deleteme.xml");
      if (c.fault == Fault::Full) writes.fullAt("deleteme.xml", 3);
      // A flush of the file itself fails; the folder's only where asked.
      SetFlushHook([&](const std::string& p) -> std::optional<int> {
        const bool folder = p == dir.path();
        if ((c.fault == Fault::Flush && !folder) || (c.fault == Fault::FolderFlush && folder)) return EIO;
        return std::nullopt;
      });
      try {
        replaceFileWhole(path, "<the new reply/>");
      } catch (const FileError& e) {
        said = e.what();
        EXPECT_EQ(e.path(), path) << what;
      }
      SetFlushHook({});
    }
    if (c.says) EXPECT_NE(said.find(c.says), std::string::npos) << what << ": " << said;
    else EXPECT_EQ(said, "") << what;
    EXPECT_EQ(readFileBytes(path), c.replaced ? "<the new reply/>" : "<earlier/>") << what;
    struct stat st {};
    ASSERT_EQ(::stat(path.c_str(), &st), 0) << what;
    EXPECT_EQ(st.st_mode & 07777, 0640u) << what;
    // Nothing is left beside it.
    int files = 0;
    for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(dir.path()))
      if (e.path().filename().string().rfind("deleteme.xml", 0) == 0) ++files;
    EXPECT_EQ(files, 1) << what;
  }
}

}  // namespace kalv::test
