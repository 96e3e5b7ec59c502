// The road tournament written to the XML exchange file and uploaded into a
// freshly formatted folder: the entries, judges, rooms and preferences come
// back under their own numbers, as they went. (Results are not carried: the
// upload reads results from tables the export does not write.)

#include <fstream>
#include <iterator>

#include "../exchange/XmlEntryCheck.h"
#include "RoadFixture.h"
#include "data/Codec.h"
#include "data/FileSet.h"
#include "exchange/XmlExport.h"
#include "exchange/XmlUpload.h"

namespace kalv::test {

void RoadFixture::exchangeRoundTrip() {
  SCOPED_TRACE("the XML exchange round trip");
  const std::string path = XmlExportPath(t);
  WriteXmlExport(t, "Other", path);
  std::ifstream in(path, std::ios::binary);
  ASSERT_TRUE(in) << path << " was not written";
  const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  ASSERT_FALSE(bytes.empty()) << path;

  TempFolder freshFolder;
  std::unique_ptr<Tournament> freshT = makeTournament();
  Tournament& fresh = *freshT;
  FormatAllFiles(fresh, freshFolder.path());
  const XmlUploadOutcome out = RunXmlUpload(fresh, bytes);
  ASSERT_TRUE(out.done) << out.refusal;

  EXPECT_EQ(Trim(fresh.TournLines[1]), Trim(t.TournLines[1]));
  for (int d = 1; d <= format.divisions; ++d)
    EXPECT_EQ(Trim(fresh.TournLines[3 + d]), Trim(t.TournLines[3 + d])) << "division " << d;
  EXPECT_EQ(fresh.MaxSchool, t.MaxSchool);
  for (int s = 1; s <= t.MaxSchool; ++s) {
    EXPECT_EQ(Trim(fresh.SchoolName[s]), Trim(t.SchoolName[s])) << "school " << s;
    EXPECT_EQ(fresh.SchoolRegion[s], t.SchoolRegion[s]) << "school " << s;
  }
  // The entries, judges and rooms come back under their own numbers.
  EXPECT_EQ(fresh.MaxTeam, t.MaxTeam);
  for (int n = 1; n <= t.MaxTeam; ++n) {
    if (Trim(t.TeamName[n]).empty()) continue;
    SCOPED_TRACE(Trim(t.TeamName[n]));
    ExpectEntryCameBack(t, n, fresh, n);
    for (int j = 1; j <= t.MaxJudge; ++j) {
      if (Trim(t.JudgeName[j]).empty()) continue;
      EXPECT_EQ(fresh.TeamJudgeBlock(n, j), t.TeamJudgeBlock(n, j)) << "judge " << j;
      // A blocked judge keeps the preference under the block.
      EXPECT_EQ(fresh.TeamJudgePref(n, j), t.TeamJudgePref(n, j)) << "judge " << j;
    }
  }
  for (int j = 1; j <= t.MaxJudge; ++j) {
    SCOPED_TRACE("judge " + std::to_string(j));
    // The judge's name comes back as stored, not split and turned round.
    EXPECT_EQ(fresh.JudgeName[j], t.JudgeName[j]);
    if (Trim(t.JudgeName[j]).empty()) continue;
    EXPECT_EQ(fresh.JudgeStop[j], t.JudgeStop[j]);
    EXPECT_EQ(fresh.JudgeSchool[j], t.JudgeSchool[j]);
    for (int r = 1; r <= 9; ++r) EXPECT_EQ(fresh.PrelimAvailability(j, r), t.PrelimAvailability(j, r)) << r;
    for (int b = 1; b <= 6; ++b) EXPECT_EQ(fresh.ElimAvailability(j, b), t.ElimAvailability(j, b)) << b;
  }
  for (int m = 1; m <= t.MaxRoom; ++m) EXPECT_EQ(Trim(fresh.RoomName[m]), Trim(t.RoomName[m])) << "room " << m;
}

}  // namespace kalv::test
