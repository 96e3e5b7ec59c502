#include <gtest/gtest.h>

// Programs that drive screens need a widget application; the programs of
// engine code only run on a GUI application (fonts for the printouts).
#ifdef KALV_TEST_SCREENS
#include <QApplication>
using TestApplication = QApplication;
#else
#include <QGuiApplication>
using TestApplication = QGuiApplication;
#endif

#include "data/RecordFile.h"
#include "data/SaveJournal.h"

namespace {
// Each test is a run of its own: a journal an earlier test left, or a save
// it could not roll back, is none of its business.
class EachTestARun : public ::testing::EmptyTestEventListener {
  void OnTestStart(const ::testing::TestInfo&) override { kalv::ForgetJournalOfRun(); }
};
}  // namespace

int main(int argc, char** argv) {
  // Widget tests run offscreen unless a platform is asked for; the desktop
  // tests ask for xcb and, without an X display, run offscreen and skip.
  const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
  if (platform.isEmpty() || (platform == "xcb" && qEnvironmentVariableIsEmpty("DISPLAY")))
    qputenv("QT_QPA_PLATFORM", "offscreen");
  TestApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  // Saves stay all or nothing; only the flush to the disk, which no test can
  // observe without a power cut, is left out (the record-layer tests keep it).
  kalv::SetDiskFlush(false);
  ::testing::UnitTest::GetInstance()->listeners().Append(new EachTestARun);
  return RUN_ALL_TESTS();
}
