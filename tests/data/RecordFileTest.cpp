#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <filesystem>

#include "Support.h"
#include "data/Codec.h"
#include "data/Loader.h"
#include "data/RecordFile.h"

using namespace kalv;
using namespace kalv::test;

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
  } catch (const FileError& e) {
    EXPECT_NE(e.message().find("nofolder/A.DAT"), std::string::npos);
  }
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
  } catch (const FileError& e) {
    failure = e;
  }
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
  EXPECT_EQ(ShownText(PathMessage().text("Caf\xE9 ").path(path)), QStringLiteral("Caf\u00e9 ") + folder + "/nofolder/A.DAT");
}

TEST(RecordFile, TextLinesEndWithCrLf) {
  TempFolder dir;
  writeTextLines(dir.file("T"), {"one", "", "three"});
  EXPECT_EQ(fileBytes(dir.file("T")), "one\r\n\r\nthree\r\n");
  EXPECT_EQ(readTextLines(dir.file("T")), (std::vector<std::string>{"one", "", "three"}));
}
