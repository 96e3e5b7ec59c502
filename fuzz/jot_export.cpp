// The Joy of Tournaments export file: read, checked and planned for import.
#include "JotPlanChecks.h"

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, std::size_t size) {
  kalv::fuzz::CheckJotFile(data, size, false);
  return 0;
}
