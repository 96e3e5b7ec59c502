// The entry text lists: the first byte picks the list (schools, contestants,
// judges, rooms, by its low two bits) and whether a sound list is also
// uploaded (values 252-255 only: uploads write whole files and are slow)
// into a data folder formatted once for the run; the rest is the file.
#include <cstdlib>
#include <string_view>

#include "FuzzTournament.h"
#include "data/FileSet.h"
#include "data/RecordFile.h"
#include "exchange/EntryListUpload.h"

using namespace kalv;

namespace {
Tournament& EntryListFuzzTournament() {
  static std::unique_ptr<Tournament> t = [] {
    auto p = makeTournament();
    char folder[] = "/tmp/kalv-fuzz-lists-XXXXXX";
    if (!mkdtemp(folder)) std::abort();
    SetDiskFlush(false);
    FormatAllFiles(*p, folder);
    return p;
  }();
  return *t;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, std::size_t size) {
  if (size == 0) return 0;
  Tournament& t = EntryListFuzzTournament();
  const auto kind = static_cast<EntryListKind>(data[0] % 4);
  std::vector<std::string> fileLines =
      SplitFileLines(std::string_view(reinterpret_cast<const char*>(data + 1), size - 1));
  if (data[0] < 0xFC) {
    (void)CheckEntryList(t, kind, fileLines);
    return 0;
  }
  if (ApplyEntryList(t, kind, fileLines)) return 0;
  fuzz::Require(t.MaxSchool <= kMaxEntity && t.MaxTeam <= kMaxEntity && t.MaxJudge <= kMaxEntity &&
                t.MaxRoom <= kMaxEntity);
  for (int n = 1; n <= kMaxEntity; ++n) {
    fuzz::Require(t.TeamDivision[n] >= 0 && t.TeamDivision[n] <= kMaxDivision);
    // A named contestant has a code to be named by.
    fuzz::Require(Trim(t.TeamName[n]).empty() || !Trim(t.TeamCode[n]).empty());
    fuzz::Require(t.TeamSchool[n] == 0 ||
                  (t.TeamSchool[n] > 400 && !Trim(t.SchoolName[t.TeamSchool[n] - 400]).empty()));
    fuzz::Require(t.JudgeSchool[n] == 0 || (t.JudgeSchool[n] > 400 && t.JudgeSchool[n] <= 800));
    fuzz::Require(t.SchoolRegion[n] >= 0 && t.SchoolRegion[n] <= 9);
    fuzz::Require(t.RoomBuilding[n] >= 0 && t.RoomBuilding[n] <= 9);
  }
  return 0;
}
