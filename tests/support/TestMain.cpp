#include <QApplication>
#include <gtest/gtest.h>

#include "data/RecordFile.h"

int main(int argc, char** argv) {
  // Widget tests run offscreen unless a platform is asked for; the desktop
  // tests ask for xcb and, without an X display, run offscreen and skip.
  const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
  if (platform.isEmpty() || (platform == "xcb" && qEnvironmentVariableIsEmpty("DISPLAY")))
    qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  // Saves stay all or nothing; only the flush to the disk, which no test can
  // observe without a power cut, is left out (the record-layer tests keep it).
  kalv::SetDiskFlush(false);
  return RUN_ALL_TESTS();
}
