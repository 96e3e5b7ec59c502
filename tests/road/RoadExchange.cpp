// The road tournament written to the XML exchange file and uploaded into a
// freshly formatted folder: the tables both directions carry come back
// equal. (Results and judges are not carried both ways: the upload reads
// results from tables the export does not write, and judges at the
// registration sites' own field positions.)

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
  // The entries come back by their codes, in their order (two teams of a
  // school can share a code: the n-th of a code is the n-th again).
  EXPECT_EQ(fresh.MaxTeam, t.MaxTeam);
  for (int was = 1; was <= t.MaxTeam; ++was) {
    if (Trim(t.TeamName[was]).empty()) continue;
    SCOPED_TRACE(Trim(t.TeamName[was]));
    const std::string code = Trim(t.TeamCode[was]);
    int before = 0;
    for (int n = 1; n < was; ++n) before += Trim(t.TeamCode[n]) == code;
    int now = 0;
    for (int n = 1; n <= fresh.MaxTeam && now == 0; ++n)
      if (Trim(fresh.TeamName[n]) == code && before-- == 0) now = n;
    ASSERT_NE(now, 0) << "no entry " << code;
    ExpectEntryCameBack(t, was, fresh, now);
  }
  for (int m = 1; m <= t.MaxRoom; ++m) EXPECT_EQ(Trim(fresh.RoomName[m]), Trim(t.RoomName[m])) << "room " << m;
}

}  // namespace kalv::test
