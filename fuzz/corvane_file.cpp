// A Corvane entry file: converted into the export's lines and planned for import.
#include "JotPlanChecks.h"

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, std::size_t size) {
  kalv::fuzz::CheckJotFile(data, size, true);
  return 0;
}
