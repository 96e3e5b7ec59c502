// Returned preference sheets in both layouts.
#include <string_view>

#include "FuzzTournament.h"
#include "entry/PrefFiles.h"

using namespace kalv;

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, std::size_t size) {
  Tournament& t = fuzz::FuzzTournament();
  std::string_view bytes(reinterpret_cast<const char*>(data), size);
  for (bool ndt : {false, true}) {
    // Both layouts are tried on the same bytes, so one of the two readings may well find no team;
    // 0 is therefore accepted.
    ReturnedSheet s = ParseReturnedSheet(bytes, ndt, 3);
    fuzz::Require(s.team == 0 || fuzz::InTable(s.team));
    for (const SheetValue& v : s.values) {
      // This must come before the write below, which narrows the value to Int.
      fuzz::Require(v.value >= 1 && v.value <= 9);
      t.TeamJudgePref(v.team, v.judge) = static_cast<Int>(v.value);  // range-checked
    }
    (void)s.report.message("sheet");
  }
  return 0;
}
