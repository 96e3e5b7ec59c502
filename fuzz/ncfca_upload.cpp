// The NCFCA comma-line upload: a file read for each kind, the entries set in
// the tables and every record encoded, as the upload does before it writes.
#include <string_view>

#include "FuzzTournament.h"
#include "data/Records.h"
#include "exchange/NcfcaUpload.h"

using namespace kalv;

// The same bytes are read as each of the three kinds in turn, and what one accepted kind puts into
// the tables is still there when the next is parsed.
extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, std::size_t size) {
  Tournament& t = fuzz::FuzzTournament();
  std::string_view bytes(reinterpret_cast<const char*>(data), size);
  // The count comes from the input's length, so an input repeats exactly: 6 bytes give 1 + 6 % 4 =
  // 3 divisions.
  t.DivisionCount = static_cast<Int>(1 + size % 4);
  for (NcfcaKind kind : {NcfcaKind::Contestants, NcfcaKind::Judges, NcfcaKind::Rooms}) {
    NcfcaParse p = ParseNcfcaFile(t, bytes, kind);
    if (!p.upload) {
      (void)NcfcaRefusalMessage(p.refusal, "upload.txt").joined();
      continue;
    }
    const NcfcaUpload& u = *p.upload;
    fuzz::Require(u.count() >= 1 && u.count() <= kMaxEntity && u.schools.size() <= u.teams.size());
    // School numbers start at 401: with two schools in the upload 401 and 402 pass, 403 fails, and
    // 0 means no school.
    for (const NcfcaTeamEntry& e : u.teams)
      fuzz::Require(!e.code.empty() && e.division >= 1 && e.division <= t.DivisionCount &&
                    (e.school == 0 || (e.school > 400 && e.school <= 400 + static_cast<int>(u.schools.size()))));
    // Unlike a team, a room may have division 0.
    for (const NcfcaRoomEntry& e : u.rooms) fuzz::Require(e.division >= 0 && e.division <= t.DivisionCount);
    ApplyNcfcaTables(t, u);
    // Every number is encoded, not just the uploaded ones, because an untouched entry must also
    // fill its record exactly.
    for (int n = 1; n <= kMaxEntity; ++n) {
      fuzz::Require(NcfcaTeamRecord(t, n, u).size() == static_cast<std::size_t>(kTeamFile.length));
      fuzz::Require(NcfcaSchoolRecord(t, n).size() == static_cast<std::size_t>(kSchoolFile.length));
      fuzz::Require(NcfcaJudgeRecord(t, n).size() == static_cast<std::size_t>(kJudgeFile.length));
      fuzz::Require(NcfcaRoomRecord(t, n).size() == static_cast<std::size_t>(kRoomFile.length));
    }
  }
  return 0;
}
