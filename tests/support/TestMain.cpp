#include <QApplication>
#include <gtest/gtest.h>

#include "data/RecordFile.h"

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  // Saves stay all or nothing; only the flush to the disk, which no test can
  // observe without a power cut, is left out (the record-layer tests keep it).
  kalv::SetDiskFlush(false);
  return RUN_ALL_TESTS();
}
