// Returned e-mail sheets (bracket layout).
#include <string_view>

#include "FuzzTournament.h"
#include "entry/PrefFiles.h"

using namespace kalv;

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, std::size_t size) {
  Tournament& t = fuzz::FuzzTournament();
  EmailSheet s = ParseEmailSheet(std::string_view(reinterpret_cast<const char*>(data), size));
  for (auto [judge, value] : s.values) {
    // Any value but 1 to 9 or the block marker aborts the run. The tournament is shared, so what
    // team 7 is given here stays for later inputs.
    fuzz::Require((value >= 1 && value <= 9) || value == kBlockRequest);
    if (value == kBlockRequest) t.TeamJudgeBlock(7, judge) = 1;
    else t.TeamJudgePref(7, judge) = static_cast<Int>(value);
  }
  (void)s.report.message("mail");
  return 0;
}
