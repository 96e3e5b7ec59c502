// The tournament written to the XML exchange file and uploaded into a
// freshly formatted folder: what both directions carry comes back equal.
// (The upload reads results from the registration sites' PANEL and BALLOT
// tables, which the export does not write, and reads judges at the sites'
// field positions; neither is compared here.)

#include "XmlEntryCheck.h"
#include "XmlExportFixture.h"
#include "exchange/XmlUpload.h"

using namespace kalv;
using namespace kalv::test;

namespace {

struct XmlRoundTrip : XmlExportFixture {
  TempFolder freshFolder;
  std::unique_ptr<Tournament> freshT = makeTournament();
  Tournament& fresh = *freshT;

  void SetUp() override {
    XmlExportFixture::SetUp();
    SetDiskFlush(false);
    line(1, "Lakeside Invitational");
    plan(1, "PPNNNNNNN");
    plan(2, "PPNNNNNNN");
    for (int s = 1; s <= 3; ++s) {
      t.SchoolName[s] = Left("School & <" + std::to_string(s) + ">", 24);
      t.SchoolRegion[s] = static_cast<Int>(s);
      t.SchoolExternalId[s] = 0;
    }
    t.MaxSchool = 3;
    team(1, "Oak AB", 1, 401, "Al Ames", "Bo Birch");
    team(2, "Elm CD", 1, 402, "Cy Cole", "Di Dunn");
    team(3, "Pine EF", 2, 403, "Ed Eng", "Flo Fox");
    team(4, "Ash GH", 2, 401, "Gus Gray", "Hal Hart");
    for (int n = 1; n <= 4; ++n) t.TeamCode[n] = t.TeamName[n].substr(0, 8);
    t.MaxTeam = 4;
    t.RoomName[1] = Left("Hall 101", 16);
    t.RoomName[2] = Left("Hall 102", 16);
    FormatAllFiles(fresh, freshFolder.path());
  }
};

TEST_F(XmlRoundTrip, EntriesSchoolsAndTheTournamentComeBackEqual) {
  const QByteArray doc = BuildXmlExport(t, "Other");
  const XmlUploadOutcome out = RunXmlUpload(fresh, std::string_view(doc.constData(), static_cast<std::size_t>(doc.size())));
  ASSERT_TRUE(out.done) << out.refusal;

  EXPECT_EQ(Trim(fresh.TournLines[1]), "Lakeside Invitational");
  for (int s = 1; s <= 3; ++s) {
    EXPECT_EQ(Trim(fresh.SchoolName[s]), Trim(t.SchoolName[s])) << "school " << s;
    EXPECT_EQ(fresh.SchoolRegion[s], t.SchoolRegion[s]) << "school " << s;
  }
  EXPECT_EQ(fresh.MaxTeam, 4);
  for (int n = 1; n <= 4; ++n) {
    SCOPED_TRACE("team " + std::to_string(n));
    ExpectEntryCameBack(t, n, fresh, n);
  }
  EXPECT_EQ(Trim(fresh.TournLines[4]), "Open Policy");
  EXPECT_EQ(Trim(fresh.TournLines[5]), "Novice");
  EXPECT_EQ(Trim(fresh.RoomName[1]), "Hall 101");
  EXPECT_EQ(Trim(fresh.RoomName[2]), "Hall 102");
}

}  // namespace
