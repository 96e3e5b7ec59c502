// The XML exchange upload: read, checked and, when taken, uploaded into a
// formatted data folder of its own. Whatever the file, every number the
// upload leaves in the tables indexes them, and every file keeps its shape.
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <unistd.h>

#include "FuzzTournament.h"
#include "data/EntityRanges.h"
#include "data/FileSet.h"
#include "data/RecordFile.h"
#include "data/Records.h"
#include "exchange/XmlUpload.h"

using namespace kalv;

namespace {

Tournament& XmlFuzzTournament() {
  static std::unique_ptr<Tournament> t = [] {
    auto p = makeTournament();
    std::string dir = (std::filesystem::temp_directory_path() / ("kalv-xml-fuzz-" + std::to_string(getpid()))).string();
    std::filesystem::create_directories(dir);
    SetDiskFlush(false);
    FormatAllFiles(*p, dir);
    return p;
  }();
  return *t;
}

bool InOrZero(int n, int lo, int hi) { return n == 0 || (n >= lo && n <= hi); }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, std::size_t size) {
  Tournament& t = XmlFuzzTournament();
  std::string_view bytes(reinterpret_cast<const char*>(data), size);
  bool changed = false;
  for (bool prefsOnly : {false, true}) {
    XmlUploadOutcome out = prefsOnly ? RunXmlPrefUpload(t, bytes) : RunXmlUpload(t, bytes);
    fuzz::Require(out.done != !out.refusal.empty());
    changed = changed || out.done;
  }
  // A refused file changes nothing: the tables were checked when last changed.
  if (!changed) return 0;
  for (int n = 1; n <= kMaxEntity; ++n) {
    fuzz::Require(InOrZero(t.TeamSchool[n], 401, 800) && InOrZero(t.JudgeSchool[n], 401, 800));
    fuzz::Require(t.TeamDivision[n] >= 0 && t.TeamDivision[n] <= kMaxDivision);
    // A named contestant has a code to be named by.
    fuzz::Require(Trim(t.TeamName[n]).empty() || !Trim(t.TeamCode[n]).empty());
    fuzz::Require(t.JudgeRating[n] >= 0 && t.JudgeRating[n] <= 10);
    for (int j = 1; j <= kMaxEntity; ++j) fuzz::Require(t.TeamJudgePref(n, j) >= 0 && t.TeamJudgePref(n, j) <= 9);
    for (int r = 1; r <= kMaxRound; ++r) {
      fuzz::Require(InOrZero(t.Opponent(n, r), 1, 400) && InOrZero(t.DebateRoom(n, r), 1, 400));
      for (int k = 1; k <= kMaxSlot; ++k) {
        fuzz::Require(InOrZero(t.BallotJudge(n, r, k), 1, 400) && t.BallotDecision(n, r, k) >= 0 &&
                      t.BallotDecision(n, r, k) <= 2);
        fuzz::Require(t.Speaker1Rank(n, r, k) >= 0 && t.Speaker1Rank(n, r, k) <= 9);
      }
    }
  }
  for (int l = 1; l <= kMaxElimLevel; ++l)
    for (int d = 1; d <= kMaxDivision; ++d)
      for (int i = 1; i <= kMaxElimDebate; ++i) {
        fuzz::Require(InOrZero(t.ElimRoom(l, d, i), 1, 400));
        for (int s = 1; s <= kMaxElimSeat; ++s)
          fuzz::Require(InOrZero(t.ElimTeam(l, d, i, s), 1, 400) && InOrZero(t.ElimJudge(l, d, i, s), 1, 400));
      }
  for (int n = 1; n <= kTournLines; ++n) fuzz::Require(t.TournLines[n].size() == 40);
  for (const FileShape* f :
       {&kTeamFile, &kJudgeFile, &kRoomFile, &kSchoolFile, &kPPrefFile, &kDebaterIdFile, &kTournFile})
    fuzz::Require(openData(t, *f).byteSize() == static_cast<long long>(f->length) * f->records);
  return 0;
}
