// The web service's preference export, matched by external numbers and for
// one judge, applied to a scratch matrix and thinned as the imports do.
#include <memory>
#include <string_view>

#include "FuzzTournament.h"
#include "entry/PrefFiles.h"

using namespace kalv;

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, std::size_t size) {
  Tournament& t = fuzz::FuzzTournament();
  std::string_view bytes(reinterpret_cast<const char*>(data), size);
  static auto prefs = std::make_unique<Matrix>();
  for (double webJudge : {0.0, 503.0}) {
    WebPrefs w = ParseWebPrefs(t, bytes, webJudge, webJudge > 0 ? 4 : 0);
    for (const WebRating& r : w.ratings) {
      fuzz::Require(fuzz::InTable(r.team) && fuzz::InTable(r.judge) && r.rating >= 0 && r.rating <= 9);
      (*prefs)(r.team, r.judge) = static_cast<Int>(r.rating ? r.rating : 5);
    }
    ClearThinWebSheets(t, *prefs, webJudge > 0 ? PrefScale::Six : PrefScale::Nine);
    (void)w.report.message("JOT_JP.txt");
  }
  return 0;
}
