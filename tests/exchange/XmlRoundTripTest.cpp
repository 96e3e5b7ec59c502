// The tournament written to the XML exchange file and uploaded into a
// freshly formatted folder, as a tab room moves a tournament to another
// computer: what the file carries comes back as it went, in memory and in
// the files a fresh start-up reads, and the second trip writes the same file.
// (Results, elimination brackets and the other things the file has no place
// for are not carried: the program's own file holds no PANEL and BALLOT rows.)

#include "UploadSnapshot.h"
#include "XmlEntryCheck.h"
#include "XmlExportFixture.h"
#include "XmlSiteFile.h"
#include "data/Loader.h"
#include "entry/TeamEntry.h"
#include "exchange/XmlUpload.h"
#include "printouts/TournSchedule.h"
#include "setup/SetupLines.h"

namespace kalv::test {

namespace {

std::string_view Bytes(const QByteArray& doc) { return {doc.constData(), static_cast<std::size_t>(doc.size())}; }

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
  const XmlUploadOutcome out = RunXmlUpload(fresh, Bytes(doc));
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

// A tournament as a tab room moves it: two divisions, one on the
// six-category preference scale and one on the nine-point scale, a round
// plan with eliminations, judges with notes, stop flags and availability in
// some rounds and blocks only, judges and debaters with the download numbers
// of a registration site (six-digit debater numbers; judges whose six-digit
// site numbers kept their last five digits), preference sheets with strikes,
// blocked judges and judges left unrated, team blocks, and numbers with gaps.
struct XmlFullRoundTrip : XmlExportFixture {
  TempFolder freshFolder, thirdFolder;
  std::unique_ptr<Tournament> freshT = makeTournament(), thirdT = makeTournament();
  Tournament& fresh = *freshT;
  Tournament& third = *thirdT;

  static std::string Note(const std::string& text) {
    NoteRecord n;
    n.text = text;
    return n.encode();
  }

  void SetUp() override {
    XmlExportFixture::SetUp();
    SetDiskFlush(false);
    line(1, "Lakeside Invitational");
    line(3, "Jan 9-10, 2027");
    line(8, " 22 ");
    // Division 1: two debaters, 30 points; division 2: one debater, 30
    // points, flighted.
    line(9, "      2 2       1 21");
    DecodeDivisionOptions(t, false);
    plan(1, "PPHHHHNNN");
    plan(2, "PPLLNNNNN");
    firstElim(1, 'Q');
    firstElim(2, 'S');
    line(13, "QS  Y");
    elimBlocks(1, "QSF");
    elimBlocks(2, "SF");
    line(12, "WHPDJOXA" + std::string("PHRKLYQB"));
    line(15, "23");
    line(16, "www.example.org");

    for (int s = 1; s <= 3; ++s) {
      t.SchoolName[s] = Left("School & <" + std::to_string(s) + ">", 24);
      t.SchoolRegion[s] = static_cast<Int>(s + 2);
      t.SchoolExternalId[s] = 40000 + s;
    }
    t.MaxSchool = 3;

    team(1, "Oak Ames Birch", 1, 401, "Al Ames", "Bo Birch");
    team(2, "Elm Cole Dunn", 1, 402, "Cy Cole", "Di Dunn");
    team(3, "Pine Eng", 2, 403, "Ed Eng");
    team(5, "Ash Gray", 2, 401, "Gus Gray");  // number 4 is free
    team(6, "Birch Three", 1, 403, "Ike Ivy", "Jo Jay");
    t.Speaker3Name[6] = Left("Kim Kerr", 24);
    const char* codes[] = {"", "Oak AB", "Elm CD", "Pine E", "", "Ash G", "Birch IJ"};
    for (int n : {1, 2, 3, 5, 6}) {
      t.TeamCode[n] = Left(codes[n], 8);
      t.TeamRating[n] = static_cast<Int>(n * 3);
    }
    t.StopScheduling[2] = 1;
    t.TeamNotes[1] = Note("Leaves after round 4 & <early>");
    t.MaxTeam = 6;
    // The debaters' download numbers of the last upload from the site.
    auto downloads = [&](int team, const char* id1, const char* name1, const char* id2, const char* name2) {
      DebaterIdRecord d;
      d.debater1Id = id1;
      d.debater2Id = id2;
      d.studentRecordLink = d.entryDownloadId = "0";
      d.debater1Name = name1;
      d.debater2Name = name2;
      openData(t, kDebaterIdFile).write(team, d.encode());
    };
    downloads(1, "712345", "Al Ames", "712346", "Bo Birch");
    downloads(3, "900001", "Ed Eng", "0", "");

    judge(1, "Smith, Jo", 402);
    judge(2, "Lee, Kim", 401);
    judge(4, "Park, Al", 403);  // number 3 is free
    judge(5, "Ray, Bo", 0);
    t.JudgeExternalId[1] = 87654;  // 987654 on the site
    t.JudgeExternalId[2] = 23456;  // 123456 on the site
    t.JudgeNotes[1] = Note("2 rounds only on Saturday");
    t.JudgeNotes[2] = Note("1st year judge");
    t.JudgeNotes[4] = Note("true");
    t.JudgeStop[4] = 1;
    for (int j : {1, 2, 4, 5}) {
      t.JudgeCommitment(j, 1) = static_cast<Int>(j + 1);
      t.JudgeCommitment(j, 2) = static_cast<Int>(j % 3);
      t.JudgeRating[j] = static_cast<Int>(j == 5 ? 10 : j);
      t.JudgeColumn[j] = 1;
      // Available in rounds 1-6.
      for (int r = 1; r <= 9; ++r) t.PrelimAvailability(j, r) = r <= 6 ? 1 : 0;
      for (int d = 1; d <= 2; ++d) t.DivisionEligibility(j, d) = 1;
    }
    t.PrelimAvailability(2, 3) = 0;
    t.DivisionEligibility(5, 1) = 0;
    // Mixed elimination availability.
    const char* blocks[] = {"", "YYYYYY", "YNYNNN", "", "NNNNNN", "NYYNNN"};
    for (int j : {1, 2, 4, 5})
      for (int b = 1; b <= 6; ++b) t.ElimAvailability(j, b) = blocks[j][b - 1] == 'Y' ? 1 : 0;
    t.MaxJudge = 5;

    t.RoomName[1] = Left("Hall 101", 16);
    t.RoomName[3] = Left("Gym & Annex", 16);  // number 2 is free
    for (int r : {1, 3}) {
      t.RoomBuilding[r] = static_cast<Int>(r);
      t.RoomAccess[r] = static_cast<Int>(r == 1 ? 1 : 3);
      for (int n = 1; n <= 9; ++n) t.RoomPrelimAvailability(r, n) = n <= 6 ? 1 : 0;
      for (int d = 1; d <= 2; ++d) t.RoomDivisions(r, d) = 1;
    }
    t.RoomElimAvailability(1, 1) = t.RoomElimAvailability(1, 3) = 1;
    t.RoomDivisions(3, 1) = 0;
    t.RoomStop[3] = 1;
    t.RoomNotes[1] = Note("Projector");
    t.MaxRoom = 3;

    // Division 1 rates on the six-category scale (6 strikes), division 2
    // on the nine-point scale (9 strikes); 0 leaves a judge unrated.
    const int prefs[][6] = {{0}, {0, 1, 6, 0, 3, 2}, {0, 6, 2, 0, 0, 5}, {0, 9, 1, 0, 8, 0},
                            {0}, {0, 4, 4, 0, 9, 7}, {0, 2, 3, 0, 6, 1}};
    for (int n : {1, 2, 3, 5, 6})
      for (int j : {1, 2, 4, 5}) t.TeamJudgePref(n, j) = static_cast<Int>(prefs[n][j]);
    t.TeamJudgeBlock(1, 4) = 1;  // blocked, with a rating underneath
    t.TeamJudgeBlock(3, 5) = 1;  // blocked, unrated
    t.TeamTeamBlock(1, 2) = t.TeamTeamBlock(2, 1) = 1;
    t.TeamTeamBlock(3, 5) = t.TeamTeamBlock(5, 3) = 1;
    FormatAllFiles(fresh, freshFolder.path());
    FormatAllFiles(third, thirdFolder.path());
  }

  void upload(Tournament& into, const QByteArray& doc) {
    const XmlUploadOutcome out = RunXmlUpload(into, Bytes(doc));
    ASSERT_TRUE(out.done) << out.refusal;
  }
  std::unique_ptr<Tournament> reloaded(const std::string& folderPath) {
    auto r = makeTournament();
    SetAppFolder(*r, folderPath);
    LoadDataFiles(*r);
    return r;
  }
};

// What came back into `now` (the uploading tournament, or the one a fresh
// start-up loads from its files) against `was`.
void ExpectTournamentCameBack(const Tournament& was, const Tournament& now) {
  for (int n : {1, 3, 4, 5, 12, 13, 14, 15})
    EXPECT_EQ(Trim(now.TournLines[n]), Trim(was.TournLines[n])) << "line " << n;
  EXPECT_EQ(now.TournLines[10].substr(0, 20), was.TournLines[10].substr(0, 20));  // the divisions in use
  EXPECT_EQ(now.TournLines[8].substr(1, 2), was.TournLines[8].substr(1, 2));
  for (int d = 1; d <= 2; ++d) {
    SCOPED_TRACE("division " + std::to_string(d));
    EXPECT_EQ(now.DivisionSettings(d, 3), was.DivisionSettings(d, 3));
    EXPECT_EQ(now.DivisionSettings(d, 5), was.DivisionSettings(d, 5));
    EXPECT_EQ(now.DivisionSettings(d, 6), was.DivisionSettings(d, 6));
  }
  for (int s = 1; s <= kMaxEntity; ++s) {
    SCOPED_TRACE("school " + std::to_string(s));
    EXPECT_EQ(Trim(now.SchoolName[s]), Trim(was.SchoolName[s]));
    EXPECT_EQ(now.SchoolRegion[s], was.SchoolRegion[s]);
    EXPECT_EQ(now.SchoolExternalId[s], was.SchoolExternalId[s]);
  }
  for (int n = 1; n <= kMaxEntity; ++n) {
    SCOPED_TRACE("contestant " + std::to_string(n));
    EXPECT_EQ(Trim(now.TeamName[n]), Trim(was.TeamName[n]));
    if (Trim(was.TeamName[n]).empty()) continue;
    EXPECT_EQ(Trim(now.TeamCode[n]), Trim(was.TeamCode[n]));
    EXPECT_EQ(now.TeamSchool[n], was.TeamSchool[n]);
    EXPECT_EQ(now.TeamDivision[n], was.TeamDivision[n]);
    EXPECT_EQ(now.TeamRating[n], was.TeamRating[n]);
    EXPECT_EQ(now.StopScheduling[n], was.StopScheduling[n]);
    EXPECT_EQ(Trim(now.Speaker3Name[n]), Trim(was.Speaker3Name[n]));
    EXPECT_EQ(Trim(NoteRecord::decode(now.TeamNotes[n]).text), Trim(NoteRecord::decode(was.TeamNotes[n]).text));
    for (int m = 1; m <= kMaxEntity; ++m) EXPECT_EQ(now.TeamTeamBlock(n, m), was.TeamTeamBlock(n, m)) << "team " << m;
    for (int j = 1; j <= kMaxEntity; ++j) {
      SCOPED_TRACE("judge " + std::to_string(j));
      EXPECT_EQ(now.TeamJudgeBlock(n, j), was.TeamJudgeBlock(n, j));
      // A blocked pair comes back blocked, with the rating under the block.
      EXPECT_EQ(now.TeamJudgePref(n, j), was.TeamJudgePref(n, j));
    }
  }
  for (int j = 1; j <= kMaxEntity; ++j) {
    SCOPED_TRACE("judge " + std::to_string(j));
    EXPECT_EQ(Trim(now.JudgeName[j]), Trim(was.JudgeName[j]));
    if (Trim(was.JudgeName[j]).empty()) continue;
    EXPECT_EQ(now.JudgeSchool[j], was.JudgeSchool[j]);
    EXPECT_EQ(now.JudgeExternalId[j], was.JudgeExternalId[j]);
    EXPECT_EQ(now.JudgeCommitment(j, 1), was.JudgeCommitment(j, 1));
    EXPECT_EQ(now.JudgeCommitment(j, 2), was.JudgeCommitment(j, 2));
    EXPECT_EQ(now.JudgeRating[j], was.JudgeRating[j]);
    EXPECT_EQ(now.JudgeStop[j], was.JudgeStop[j]);
    EXPECT_EQ(Trim(NoteRecord::decode(now.JudgeNotes[j]).text), Trim(NoteRecord::decode(was.JudgeNotes[j]).text));
    for (int r = 1; r <= 9; ++r) EXPECT_EQ(now.PrelimAvailability(j, r), was.PrelimAvailability(j, r)) << "round " << r;
    for (int b = 1; b <= 6; ++b) EXPECT_EQ(now.ElimAvailability(j, b), was.ElimAvailability(j, b)) << "block " << b;
    for (int d = 1; d <= 2; ++d)
      EXPECT_EQ(now.DivisionEligibility(j, d), was.DivisionEligibility(j, d)) << "division " << d;
  }
  for (int r = 1; r <= kMaxEntity; ++r) {
    SCOPED_TRACE("room " + std::to_string(r));
    EXPECT_EQ(Trim(now.RoomName[r]), Trim(was.RoomName[r]));
    if (Trim(was.RoomName[r]).empty()) continue;
    EXPECT_EQ(now.RoomBuilding[r], was.RoomBuilding[r]);
    EXPECT_EQ(now.RoomAccess[r], was.RoomAccess[r]);
    EXPECT_EQ(now.RoomStop[r], was.RoomStop[r]);
    EXPECT_EQ(Trim(NoteRecord::decode(now.RoomNotes[r]).text), Trim(NoteRecord::decode(was.RoomNotes[r]).text));
    for (int n = 1; n <= 9; ++n) EXPECT_EQ(now.RoomPrelimAvailability(r, n), was.RoomPrelimAvailability(r, n)) << n;
    for (int b = 1; b <= 6; ++b) EXPECT_EQ(now.RoomElimAvailability(r, b), was.RoomElimAvailability(r, b)) << b;
    for (int d = 1; d <= 2; ++d) EXPECT_EQ(now.RoomDivisions(r, d), was.RoomDivisions(r, d)) << d;
  }
}

TEST_F(XmlFullRoundTrip, EverythingTheFileCarriesComesBackAndTheSecondTripWritesTheSameFile) {
  const QByteArray first = BuildXmlExport(t, "Other");
  upload(fresh, first);
  {
    SCOPED_TRACE("the uploading tournament");
    ExpectTournamentCameBack(t, fresh);
  }
  {
    SCOPED_TRACE("the files of the upload, loaded at start-up");
    ExpectTournamentCameBack(t, *reloaded(freshFolder.path()));
  }
  // The notes stay notes: no judge is stopped by them.
  EXPECT_EQ(fresh.JudgeStop[1], 0);
  EXPECT_EQ(fresh.JudgeStop[2], 0);
  EXPECT_EQ(JudgeRecord::decode(openData(fresh, kJudgeFile).read(2)).stop, '0');
  EXPECT_EQ(JudgeRecord::decode(openData(fresh, kJudgeFile).read(4)).stop, '1');
  // Strikes on both scales, as PPref.DAT holds them; a blocked pair in XPref.DAT.
  EXPECT_EQ(openData(fresh, kPPrefFile).read(1).substr(0, 5), "16 32");
  EXPECT_EQ(openData(fresh, kPPrefFile).read(3).substr(0, 5), "91 8 ");
  EXPECT_EQ(Col(openData(fresh, kXPrefFile).read(1), 4), 'X');
  // The debaters keep their download numbers.
  const DebaterIdRecord ids = DebaterIdRecord::decode(openData(fresh, kDebaterIdFile).read(1));
  EXPECT_EQ(ids.debater1Id, "712345");
  EXPECT_EQ(ids.debater2Id, "712346");
  // The elimination rounds stay elimination rounds.
  EXPECT_EQ(fresh.TournLines[10].substr(0, 20), "PPHHHHNNN PPLLNNNNN ");

  // The second trip: the uploaded tournament writes the same file, and
  // that file uploads into the same data folder.
  const QByteArray second = BuildXmlExport(fresh, "Other");
  EXPECT_TRUE(second == first);
  const std::vector<std::string> a = XmlDocumentLines(first), b = XmlDocumentLines(second);
  for (std::size_t i = 0; i < std::min(a.size(), b.size()); ++i)
    if (a[i] != b[i]) {
      ADD_FAILURE() << "the second file first differs at line " << i + 1 << ": " << a[i] << " / " << b[i];
      break;
    }
  upload(third, second);
  for (const char* f :
       {"TOURN.DAT", "SCHOOL.DAT", "TEAM.DAT", "Speaker3.DAT", "JUDGE.DAT", "ROOM.DAT", "PPref.DAT", "XPref.DAT",
        "TBlock.DAT", "DR_Debater.DAT", "JudgeNotes.DAT", "TeamNotes.DAT", "RoomNotes.DAT"})
    EXPECT_TRUE(fileBytes(third.dataPath(f)) == fileBytes(fresh.dataPath(f))) << f;
}

// The own file is read by the tags its export writes: with the fields of
// its rows in any order it brings back the same tournament.
TEST_F(XmlFullRoundTrip, TheOwnFileReadsTheSameWhateverTheOrderOfTheFields) {
  const QByteArray doc = BuildXmlExport(t, "Other");
  upload(fresh, doc);
  for (const char* table : {"TOURN", "TOURN_SETTING", "ENTRY", "ENTRY_STUDENT", "EVENT", "EVENT_SETTING", "JUDGE",
                            "SCHOOL", "ROUND", "ROOM", "JUDGEPREF", "TEAMBLOCK"}) {
    SCOPED_TRACE(table);
    const std::string reordered = WithFieldOrder(doc.toStdString(), table);
    ASSERT_NE(reordered, doc.toStdString());
    const XmlUploadOutcome out = RunXmlUpload(third, reordered);
    ASSERT_TRUE(out.done) << out.refusal;
    for (const char* f :
         {"TOURN.DAT", "SCHOOL.DAT", "TEAM.DAT", "Speaker3.DAT", "JUDGE.DAT", "ROOM.DAT", "PPref.DAT", "XPref.DAT",
          "TBlock.DAT", "DR_Debater.DAT", "JudgeNotes.DAT", "TeamNotes.DAT", "RoomNotes.DAT"})
      EXPECT_TRUE(fileBytes(third.dataPath(f)) == fileBytes(fresh.dataPath(f))) << f;
  }
}

// A division without contestants keeps its place: three divisions with
// nobody registered in the second come back as three, each with its name,
// settings lines, judge system, contestants, and the judges' and rooms'
// division flags. (An older own file, without the settings lines, names only
// the divisions it has events for: the divisions after an empty one move up
// with their flags and judge systems, as they always did.)
TEST_F(XmlRoundTrip, ADivisionWithoutContestantsKeepsItsPlace) {
  line(8, "0133");
  t.DivisionCount = 3;
  line(6, "Varsity LD");
  line(9, "      2021 Y    2022YY    1031");
  DecodeDivisionOptions(t, false);
  plan(2, "PPLLNNNNN");
  plan(3, "PPHHNNNNN");
  line(13, "OQS N");
  elimBlocks(1, "OQSF");
  elimBlocks(2, "QSF");
  elimBlocks(3, "SF");
  line(15, "023");
  line(16, " 20 10 11 12");
  for (int d = 1; d <= 3; ++d) {
    line(30 + d, RightNum(d, 3) + RightNum(d, 3));
    line(36 + d, RightNum(d, 2) + " 1 1 0");
  }
  team(3, "Pine EF", 3, 403, "Ed Eng", "Flo Fox");
  team(4, "Ash GH", 3, 401, "Gus Gray", "Hal Hart");
  judge(1, "Smith, Jo", 401);
  judge(2, "Lee, Kim", 402);
  for (int d = 1; d <= 3; ++d) {
    t.DivisionEligibility(1, d) = d == 3;
    t.DivisionEligibility(2, d) = d == 2;
    t.RoomDivisions(1, d) = d != 3;
    t.RoomDivisions(2, d) = d == 2;
  }
  const QByteArray doc = BuildXmlExport(t, "Other");
  const XmlUploadOutcome out = RunXmlUpload(fresh, Bytes(doc));
  ASSERT_TRUE(out.done) << out.refusal;
  EXPECT_EQ(fresh.DivisionCount, 3);
  for (int n : {4, 5, 6, 8, 9, 10, 13, 14, 15, 16, 31, 32, 33, 37, 38, 39})
    EXPECT_EQ(fresh.TournLines[n], t.TournLines[n]) << "line " << n;
  for (int n = 1; n <= 4; ++n) EXPECT_EQ(fresh.TeamDivision[n], t.TeamDivision[n]) << "contestant " << n;
  for (int d = 1; d <= 3; ++d) {
    SCOPED_TRACE("division " + std::to_string(d));
    for (int j = 1; j <= 2; ++j) EXPECT_EQ(fresh.DivisionEligibility(j, d), t.DivisionEligibility(j, d));
    for (int r = 1; r <= 2; ++r) EXPECT_EQ(fresh.RoomDivisions(r, d), t.RoomDivisions(r, d));
    for (int k = 3; k <= 6; ++k) EXPECT_EQ(fresh.DivisionSettings(d, k), t.DivisionSettings(d, k)) << "item " << k;
    EXPECT_EQ(fresh.CombineSpeakerNames[d], t.CombineSpeakerNames[d]);
  }

  // The same file without the settings lines, as an older export wrote it.
  std::string older = doc.toStdString();
  for (std::size_t at = older.find("<TAG>TournLine"); at != std::string::npos; at = older.find("<TAG>TournLine")) {
    const std::size_t from = older.rfind("<TOURN_SETTING>", at), to = older.find("</TOURN_SETTING>", at) + 16;
    older.erase(from, to - from);
  }
  ASSERT_TRUE(RunXmlUpload(fresh, older).done);
  EXPECT_EQ(fresh.DivisionCount, 2);
  EXPECT_EQ(Trim(fresh.TournLines[5]), "Varsity LD");
  EXPECT_EQ(fresh.TournLines[15].substr(0, 2), "03");
  EXPECT_EQ(fresh.TeamDivision[3], 2);
  EXPECT_EQ(fresh.DivisionEligibility(1, 1), 0);
  EXPECT_EQ(fresh.DivisionEligibility(1, 2), 1);
  EXPECT_EQ(fresh.RoomDivisions(1, 1), 1);
  EXPECT_EQ(fresh.RoomDivisions(1, 2), 0);
}

// The format comes back with the program's own file, whichever the setup
// screen offers; a registration site's file has none and is a Normal one.
TEST_F(XmlRoundTrip, TheFormatComesBack) {
  for (const FormatChoice& f : kFormatChoices) {
    SCOPED_TRACE(f.caption);
    std::string l8 = t.TournLines[8];
    l8[3] = f.code;
    line(8, l8);
    const XmlUploadOutcome out = RunXmlUpload(fresh, Bytes(BuildXmlExport(t, "Other")));
    ASSERT_TRUE(out.done) << out.refusal;
    EXPECT_EQ(TournamentFormat(fresh), f.code);
  }
}

// The file taken again after a contestant was deleted (the contestant it
// names under that number is the one deleted, and the partner link that
// named him ended with him): the upload replaces every contestant with what
// refers to them, and the file comes back whole, the four-person partner
// that names the number included.
TEST_F(XmlRoundTrip, TheFileTakenAgainAfterADeletionComesBackWhole) {
  t.FourPersonLock[1] = 1;
  t.PartnerTeam[1] = 2;
  const QByteArray doc = BuildXmlExport(t, "Other");
  ASSERT_TRUE(RunXmlUpload(fresh, Bytes(doc)).done);
  ASSERT_EQ(fresh.PartnerTeam[1], 2);
  TeamEditor team(fresh, dialogs);
  fresh.CurrentTeam = 2;
  team.ShowTeam();
  team.clearRecord();
  ASSERT_EQ(fresh.PartnerTeam[1], 0);  // the link ends with the contestant it named
  const XmlUploadOutcome out = RunXmlUpload(fresh, Bytes(doc));
  ASSERT_TRUE(out.done) << out.refusal;
  EXPECT_EQ(Trim(fresh.TeamName[2]), "Elm CD");
  EXPECT_EQ(fresh.FourPersonLock[1], 1);
  EXPECT_EQ(fresh.PartnerTeam[1], 2);
  auto loaded = makeTournament();
  SetAppFolder(*loaded, freshFolder.path());
  ASSERT_EQ(LoadDataFiles(*loaded).outcome, LoadOutcome::Loaded);
  EXPECT_EQ(loaded->PartnerTeam[1], 2);
}

// A file whose four-person half names a number it leaves free, taken again
// after a contestant was entered under that number: the upload replaces him
// with nothing, and the half names the number as the file does (a partner
// typed for a free number, whom a contestant entered there later joins), in
// memory, in TEAM.DAT and at the next start.
TEST_F(XmlRoundTrip, APartnerTheFileNamesForAFreeNumberStaysWhenTheUploadEndsItsContestant) {
  t.FourPersonLock[1] = 1;
  t.PartnerTeam[1] = 7;
  const QByteArray doc = BuildXmlExport(t, "Other");
  ASSERT_TRUE(RunXmlUpload(fresh, Bytes(doc)).done);
  ASSERT_EQ(fresh.PartnerTeam[1], 7);
  TeamEditor team(fresh, dialogs);
  fresh.CurrentTeam = 7;
  team.ShowTeam();
  team.f.name = "Late Entry GH";
  team.f.division = "1";
  team.saveButton();
  ASSERT_EQ(Trim(fresh.TeamName[7]), "Late Entry GH");
  const XmlUploadOutcome out = RunXmlUpload(fresh, Bytes(doc));
  ASSERT_TRUE(out.done) << out.refusal;
  ASSERT_TRUE(IsBlankName(fresh.TeamName[7]));
  EXPECT_EQ(fresh.PartnerTeam[1], 7);
  EXPECT_EQ(Field(openData(fresh, kTeamFile).read(1), 91, 3), "  7");
  auto loaded = makeTournament();
  SetAppFolder(*loaded, freshFolder.path());
  ASSERT_EQ(LoadDataFiles(*loaded).outcome, LoadOutcome::Loaded);
  EXPECT_EQ(loaded->PartnerTeam[1], 7);
}

// The preference update brings back the preferences the own file holds,
// those under a block too; the blocks stay as the tournament has them now
// (XPref.DAT is not written).
TEST_F(XmlFullRoundTrip, ThePreferenceUpdateTakesTheOwnFileAsItWasWritten) {
  const QByteArray doc = BuildXmlExport(t, "Other");
  upload(fresh, doc);
  // Sheets changed since: the update brings back what the file holds.
  fresh.TeamJudgePref(1, 1) = 5;
  fresh.TeamJudgePref(3, 4) = 2;
  fresh.TeamJudgePref(1, 4) = 0;
  fresh.TeamJudgeBlock(1, 4) = 0;
  fresh.TeamJudgeBlock(2, 5) = 1;
  const std::string blocks = fileBytes(fresh.dataPath("XPref.DAT"));
  const XmlUploadOutcome out = RunXmlPrefUpload(fresh, Bytes(doc));
  ASSERT_TRUE(out.done) << out.refusal;
  for (int n : {1, 2, 3, 5, 6})
    for (int j : {1, 2, 4, 5}) {
      SCOPED_TRACE(std::to_string(n) + " / " + std::to_string(j));
      EXPECT_EQ(fresh.TeamJudgePref(n, j), t.TeamJudgePref(n, j));
    }
  EXPECT_EQ(fresh.TeamJudgeBlock(1, 4), 0);
  EXPECT_EQ(fresh.TeamJudgeBlock(2, 5), 1);
  EXPECT_TRUE(fileBytes(fresh.dataPath("XPref.DAT")) == blocks);
  EXPECT_EQ(openData(fresh, kPPrefFile).read(1).substr(0, 5), "16 32");
  EXPECT_EQ(openData(fresh, kPPrefFile).read(3).substr(0, 5), "91 8 ");
}

// The preference update finds the own file's contestants and judges among
// those the tournament holds by who they are, not by their numbers: a
// contestant or judge dropped and another entered under its number keeps
// its own preferences, a contestant entered again under another number gets
// the file's, and the file of another tournament is refused.
TEST_F(XmlFullRoundTrip, ThePreferenceUpdateFindsEachEntrantByWhoItIs) {
  const QByteArray doc = BuildXmlExport(t, "Other");
  upload(fresh, doc);
  // Contestant 2 dropped and a new one entered as number 2, with a sheet of
  // its own; contestant 5 entered again as number 7; judge 2 dropped and a
  // new judge 2 rated by everyone.
  fresh.TeamName[2] = Left("Maple New", 24);
  fresh.TeamName[7] = fresh.TeamName[5];
  fresh.TeamSchool[7] = fresh.TeamSchool[5];
  fresh.TeamName[5] = Spaces(24);
  fresh.MaxTeam = 7;
  fresh.JudgeName[2] = Left("Novak, Ann", 16);
  for (int n = 1; n <= 7; ++n)
    for (int j : {1, 2, 4, 5}) fresh.TeamJudgePref(n, j) = static_cast<Int>(n == 2 || j == 2 ? 3 : 0);
  const std::string blocks = fileBytes(fresh.dataPath("XPref.DAT"));
  const XmlUploadOutcome out = RunXmlPrefUpload(fresh, Bytes(doc));
  ASSERT_TRUE(out.done) << out.refusal;
  for (int j : {1, 2, 4, 5}) {
    SCOPED_TRACE("judge " + std::to_string(j));
    EXPECT_EQ(fresh.TeamJudgePref(2, j), 3);  // the new contestant's own
    for (int n : {1, 3, 6}) EXPECT_EQ(fresh.TeamJudgePref(n, j), j == 2 ? 3 : t.TeamJudgePref(n, j)) << n;
    EXPECT_EQ(fresh.TeamJudgePref(7, j), j == 2 ? 3 : t.TeamJudgePref(5, j));
  }
  EXPECT_TRUE(fileBytes(fresh.dataPath("XPref.DAT")) == blocks);

  // Another tournament's file: none of its entrants is one the tournament holds.
  third.TournLines[1] = Left("Another Invitational", 40);
  third.TeamName[1] = Left("Cedar XY", 24);
  third.TeamDivision[1] = 1;
  third.JudgeName[1] = Left("Other, Al", 16);
  third.TeamJudgePref(1, 1) = 2;
  const UploadSnapshot before(fresh);
  const XmlUploadOutcome other = RunXmlPrefUpload(fresh, Bytes(BuildXmlExport(third, "Other")));
  EXPECT_FALSE(other.done);
  EXPECT_NE(other.refusal.find("another tournament"), std::string::npos) << other.refusal;
  before.expectUnchanged(fresh);
}

}  // namespace
}  // namespace kalv::test

// ---------------------------------------------------------------- whole tournaments

namespace kalv::test {
namespace {

// A tournament as a tab room keeps it, written into its data folder record by
// record and loaded as a start-up loads it: every setting line, schools with
// cities, fees and diocese codes, contestants with their registration
// numbers, flights, locks, partners, activation and third speakers, judges
// with regions, columns, hired flags and ratings as letters, rooms, notes with
// their round flags, preferences with strikes, blocked judges with a rating
// underneath, elimination preferences and team blocks, the message under the
// schedules, and names with "&", "<", quotes, Windows-1252 letters, the five
// bytes Windows-1252 leaves undefined and the layouts a split of first and
// last name cannot bring back; a division may have no contestants.
struct TripShape {
  const char* what;
  char format;
  int divisions, judgesPerDebate;
  bool flights;
  int teams, judges, rooms, schools;
  int emptyDivision = 0;  // a division nobody is registered in
};

// The bytes Windows-1252 leaves undefined.
const char* const kUndefinedBytes = "\x81\x8D\x8F\x90\x9D";

class XmlWholeTrip : public ::testing::TestWithParam<TripShape> {
 protected:
  TempFolder wasFolder, freshFolder;
  std::unique_ptr<Tournament> writerT = makeTournament(), wasT = makeTournament(), freshT = makeTournament();
  Tournament& was = *wasT;
  Tournament& fresh = *freshT;

  void SetUp() override {
    SetDiskFlush(false);
    FormatAllFiles(*writerT, wasFolder.path());
    FormatAllFiles(fresh, freshFolder.path());
    WriteTournament(GetParam());
    SetAppFolder(was, wasFolder.path());
    ASSERT_EQ(LoadDataFiles(was).outcome, LoadOutcome::Loaded);
  }

  void put(const FileShape& f, int n, const std::string& rec) { openData(*writerT, f).write(n, Left(rec, f.length)); }

  void WriteTournament(const TripShape& s) {
    WriteTransaction save;  // every record in one go
    const int d = s.divisions;
    auto line = [&](int n, const std::string& text) { put(kTournFile, n, text); };
    line(1, "M\xFCller & <Sons> \"Open\"");
    line(2, "  Lakeside, MN");
    line(3, "Jan 9-10, 2027");
    const char* names[] = {"Open \"A\" & <B> \x81\x8D", "Novice Policy", " JV Lincoln-Douglas", "Caf\xE9 Forum"};
    for (int k = 0; k < d; ++k) line(4 + k, names[k]);
    line(8, std::string("1") + static_cast<char>('0' + s.judgesPerDebate) + static_cast<char>('0' + d) + s.format);
    std::string options, plan, first, blocks, judgeSystems, fees = " 25";
    const char* plans[] = {"PPHHLLHLN ", "PPLLHLNNN ", "PPLLLLLLN ", "PPHHHHNNN "};
    const char* elims[] = {"OQSF  ", "QSF   ", "  SF  ", "F     "};
    for (int k = 1; k <= 4; ++k) {
      if (s.format == 'N') options += "      3140";
      else {
        options += k == 4 ? "YY    " : "      ";
        options += k == 3 ? '1' : '2';                   // persons
        options += k % 2 == 0 ? '1' : '0';               // no ranks in even divisions
        options += k == 3 ? '3' : k == 2 ? '4' : '2';    // maximum points 50, 99, 30
        options += s.flights && k % 2 == 0 ? '1' : '2';  // flighted
      }
      plan += plans[k - 1];
      first += "OQSF"[k - 1];
      blocks += elims[k - 1];
      judgeSystems += static_cast<char>('0' + (k + 1) % 4);
      fees += RightNum(10 * k, 3);
    }
    line(9, options);
    line(10, plan);
    line(11, "0");
    line(12, s.format == 'N' ? "WPMHOYXXPHOYXXXX" : "WHPDJOXAHPDKOJYX");
    line(13, first + "N");
    line(14, blocks);
    line(15, judgeSystems);
    line(16, fees);
    line(17, "110");
    const char* regions[] = {"North & East", "South <West>", "\"Central\"", "Caf\xE9 Hills"};
    for (int k = 0; k < 4; ++k) line(21 + k, regions[k]);
    for (int k = 1; k <= 4; ++k) line(30 + k, RightNum(k, 3) + RightNum(2 * k, 3) + "  5");
    line(35, "7");
    line(36, "0102");
    for (int k = 1; k <= 4; ++k) line(36 + k, RightNum(k, 2) + RightNum(k + 1, 2) + " 3 0" + Spaces(11) + "  5 10");

    for (int n = 1; n <= s.schools; ++n) {
      SchoolRecord r;
      r.name = "School & <" + std::to_string(n) + "> \"Caf\xE9\"";
      r.regionText = RightNum(1 + n % 9, 2);
      for (int k = 0; k < 8; ++k)
        r.fees[static_cast<std::size_t>(k)] = n % 4 == 0 ? 0.0f : static_cast<float>(n + k) / 2;
      r.diocese = n % 3 == 0 ? "NY" : std::to_string(40000 + n);
      put(kSchoolFile, n, r.encode());
      put(kCityFile, n, n % 2 ? "Saint Paul & <Co>" : "");
    }

    for (int n = 1; n <= s.teams; ++n) {
      TeamRecord r;
      const std::string tag = std::to_string(n);
      r.name = "Team & <" + tag + "> \"Q\" \xC9\x90";
      r.code = "T<" + tag + ">";
      // Speakers as typed: first and last, last and first, two blanks.
      r.speaker1 = n % 3 == 0 ? "Ames, Al" + tag : n % 3 == 1 ? "Al" + tag + " M\xFCller" : "Al" + tag + "  Ames";
      r.speaker2 = n % 5 == 0 ? "" : "Bo \"B\" Birch" + tag;
      r.rating = n % 4 ? RightNum(n % 50, 3) : "";
      r.school = R3(401 + n % s.schools);
      r.sameRoom = n % 7 == 0 ? 'Y' : 'N';
      r.stop = n % 11 == 0 ? 'Y' : 'N';
      r.flight = s.flights ? "ABN"[n % 3] : 'N';
      r.fourPersonLock = n % 13 == 0 ? 1 + n % 2 : 0;
      r.partner = n % 13 == 0 ? 1 + (n + 1) % s.teams : 0;
      r.division = 1 + n % d;
      if (r.division == s.emptyDivision) r.division = 1;
      r.externalId = std::to_string(900000 + n);
      put(kTeamFile, n, r.encode());
      if (n % 4 == 0) put(kSpeaker3File, n, "Cy & <" + tag + "> Ng");
      if (n % 6 == 0) {
        NoteRecord note;
        note.rounds = {true, false, true};
        note.text = "Leaves after round 4 & <early>\r\nCall the coach " + std::string(kUndefinedBytes);
        put(kTeamNotesFile, n, note.encode());
      }
      if (s.format == 'B' && n % 3) put(kTeamActivationFile, n, ActivationRecord(true));
      std::string prefs, elim, blocks;
      for (int j = 1; j <= s.judges; ++j) {
        const int v = (n * 7 + j * 3) % 11;
        prefs += v <= (r.division % 2 ? 6 : 9) ? (v ? static_cast<char>('0' + v) : ' ') : ' ';
        elim += " 12345SX6R"[(n + j) % 10];
        blocks += (n + 2 * j) % 17 == 0 ? 'X' : ' ';
      }
      put(kPPrefFile, n, prefs);
      if (n % 2) put(kEPrefFile, n, elim);
      put(kXPrefFile, n, blocks);
      std::string teamBlocks = Spaces(400);
      if (n % 9 == 0) teamBlocks[static_cast<std::size_t>(n % s.teams)] = 'X';     // with n + 1 ...
      if (n % 9 == 1 && n > 1) teamBlocks[static_cast<std::size_t>(n - 2)] = 'X';  // ... and back
      if (n == 5) teamBlocks[0] = 'X';                                             // one way only
      put(kTBlockFile, n, teamBlocks);
      if (n % 5 == 1) {
        DebaterIdRecord ids;
        ids.debater1Id = std::to_string(700000 + n);
        ids.debater2Id = std::to_string(800000 + n);
        ids.studentRecordLink = "0";
        ids.entryDownloadId = r.externalId;
        ids.debater1Name = Trim(r.speaker1);
        ids.debater2Name = Trim(r.speaker2);
        put(kDebaterIdFile, n, ids.encode());
      }
    }

    for (int j = 1; j <= s.judges; ++j) {
      JudgeRecord r;
      const std::string tag = std::to_string(j);
      const std::string forms[] = {"Smith" + tag + ", Jo", "Jo Smith" + tag, "M\xFCller & <C> " + tag,
                                   "Ng\"" + tag + "\"", "Lee  " + tag};
      r.name = forms[j % 5];
      r.school = R3(j % 6 ? 401 + j % s.schools : 0);
      for (int k = 0; k < 9; ++k) r.prelim[static_cast<std::size_t>(k)] = (j + k) % 4 != 0;
      for (int k = 0; k < 6; ++k) r.elim[static_cast<std::size_t>(k)] = (j + k) % 3 != 0;
      for (int k = 0; k < 4; ++k) r.divisions[static_cast<std::size_t>(k)] = (j + k) % 5 != 0;
      r.region = j % 10;
      r.rating = "ABCK45 "[j % 7];
      r.column = j % 4 == 0 ? '2' : '1';
      r.hired = j % 3 == 0 ? '1' : '0';
      r.stop = j % 19 == 0 ? '1' : '0';
      r.committed = j % 7;
      r.hiredRounds = j % 3;
      r.externalId = std::to_string(j % 8 ? 10000 + j : 0);
      put(kJudgeFile, j, r.encode());
      if (j % 5 == 0 && j < kMaxEntity) {
        NoteRecord note;
        note.rounds = {false, true};
        note.text = "Only Saturday & <Sunday>";
        put(kJudgeNotesFile, j, note.encode());
      }
      if (s.format == 'B' && j % 2) put(kJudgeActivationFile, j, ActivationRecord(true));
    }
    NoteRecord instructions;
    instructions.text = "Write the reason & <sign>";
    put(kJudgeNotesFile, kMaxEntity, instructions.encode());
    writeFileBytes(writerT->dataPath("SchedBP.DAT"), "Ballots due by 9 & <noon>\r\n  Good luck \x9D\r\n");

    for (int r = 1; r <= s.rooms; ++r) {
      RoomRecord rec;
      rec.name = "Hall & <" + std::to_string(r) + ">";
      rec.building = static_cast<char>('0' + r % 10);
      for (int k = 0; k < 9; ++k) rec.prelim[static_cast<std::size_t>(k)] = (r + k) % 5 != 0;
      for (int k = 0; k < 6; ++k) rec.elim[static_cast<std::size_t>(k)] = (r + k) % 2 == 0;
      for (int k = 0; k < 4; ++k) rec.divisions[static_cast<std::size_t>(k)] = (r + k) % 3 != 0;
      rec.stop = r % 8 == 0 ? '1' : '0';
      rec.access = static_cast<char>('1' + r % 3);
      put(kRoomFile, r, rec.encode());
      if (r % 4 == 0) {
        NoteRecord note;
        note.rounds = {true};
        note.text = "Projector & <screen>";
        put(kRoomNotesFile, r, note.encode());
      }
    }
    save.commit();
  }

  static std::unique_ptr<Tournament> Reloaded(const std::string& folder) {
    auto r = makeTournament();
    SetAppFolder(*r, folder);
    LoadDataFiles(*r);
    return r;
  }
  // The tables without the folder each comes from.
  static std::unique_ptr<DataTables> Tables(const Tournament& t) {
    auto d = std::make_unique<DataTables>(static_cast<const DataTables&>(t));
    d->AppFolder.clear();
    d->PPrefPath.clear();
    return d;
  }
};

TEST_P(XmlWholeTrip, EveryTableComesBackAndTheSecondExportIsTheFirst) {
  const QByteArray first = BuildXmlExport(was, "Other");
  const XmlUploadOutcome out = RunXmlUpload(fresh, Bytes(first));
  ASSERT_TRUE(out.done) << out.refusal;
  const std::unique_ptr<Tournament> reloaded = Reloaded(freshFolder.path());
  EXPECT_EQ(DifferingTables(*Tables(was), *Tables(*reloaded)), "") << "what a start-up reads of the upload";
  EXPECT_EQ(DifferingTables(*Tables(fresh), *Tables(*reloaded)), "") << "the upload's tables against its files";
  // What the records hold beyond the tables: the speakers' names as typed,
  // the schools' fees and diocese codes.
  for (int n = 1; n <= kMaxEntity; ++n) {
    SCOPED_TRACE(n);
    EXPECT_EQ(Field(openData(fresh, kTeamFile).read(n), 33, 48), Field(openData(was, kTeamFile).read(n), 33, 48));
    if (IsFreeSchoolName(was.SchoolName[n])) continue;
    EXPECT_EQ(Field(openData(fresh, kSchoolFile).read(n), 27, 74), Field(openData(was, kSchoolFile).read(n), 27, 74));
  }
  EXPECT_EQ(fileBytes(fresh.dataPath("SchedBP.DAT")), fileBytes(was.dataPath("SchedBP.DAT")));
  EXPECT_EQ(ReadScheduleMessage(fresh), "Ballots due by 9 & <noon>  Good luck \x9D");
  // The uploaded folder writes the same file (the upload's tables are its
  // files' tables, above).
  const QByteArray second = BuildXmlExport(*reloaded, "Other");
  if (second == first) return;
  const std::vector<std::string> a = XmlDocumentLines(first), b = XmlDocumentLines(second);
  for (std::size_t i = 0; i < std::max(a.size(), b.size()); ++i)
    if (i >= a.size() || i >= b.size() || a[i] != b[i]) {
      ADD_FAILURE() << "the second file first differs at line " << i + 1 << ": " << (i < a.size() ? a[i] : "(end)")
                    << " / " << (i < b.size() ? b[i] : "(end)");
      break;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Tournaments, XmlWholeTrip,
    ::testing::Values(TripShape{"an NCFCA tournament", 'H', 2, 1, false, 60, 40, 20, 25},
                      TripShape{"the NDT: four divisions, three judges, flights, nobody in the second", '5', 4, 3, true,
                                120, 90, 60, 30, 2},
                      TripShape{"a league", 'B', 2, 1, false, 80, 50, 30, 20},
                      TripShape{"NDT District III: 400 contestants and 400 judges", 'N', 4, 3, true, 400, 400, 400,
                                400}),
    [](const ::testing::TestParamInfo<TripShape>& info) { return std::string("Format") + info.param.format; });

}  // namespace
}  // namespace kalv::test
