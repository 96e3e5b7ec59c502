// The second results file of the result comparison, compared with the
// fuzzing tournament's ballots.
#include <string_view>

#include "FuzzTournament.h"
#include "exchange/ResultCompare.h"

using namespace kalv;

namespace {
ComparedSpeakers FuzzSpeakers(const Tournament&, int) { return {"One", "Two"}; }
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, std::size_t size) {
  Tournament& t = fuzz::FuzzTournament();
  std::string_view bytes(reinterpret_cast<const char*>(data), size);
  auto second = ReadSecondResultSet(bytes, t.MaxTeam);
  fuzz::Require(!CompareResultLines(t, *second, FuzzSpeakers).empty());
  return 0;
}
