// Strike lists: team and judge names separated by ";".
#include <string_view>

#include "FuzzTournament.h"
#include "entry/PrefFiles.h"

using namespace kalv;

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, std::size_t size) {
  Tournament& t = fuzz::FuzzTournament();
  StrikeList s = ParseStrikeList(t, std::string_view(reinterpret_cast<const char*>(data), size));
  for (auto [team, judge] : s.strikes) {
    // Both numbers index the preference matrix in the next statement, so they are held to the
    // tournament's own counts first.
    fuzz::Require(team >= 1 && team <= t.MaxTeam && judge >= 1 && judge <= t.MaxJudge);
    // A strike is stored as 9, the top of the 1 to 9 preference range.
    t.TeamJudgePref(team, judge) = 9;
  }
  (void)s.report.message("strikes");
  return 0;
}
