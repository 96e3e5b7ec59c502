// The NCFCA comma-line upload: reading and checking a file, the records it
// writes, what it erases, and the screen's buttons.

#include "../entry/EntryFixture.h"
#include "OutsideFiles.h"
#include "UploadSnapshot.h"
#include "data/Loader.h"
#include "data/Savers.h"
#include "data/screens/Screen.h"
#include "data/Sorts.h"
#include "exchange/NcfcaUpload.h"
#include "exchange/screens/frm0NCFCA_TextUpload.h"

namespace kalv::test {

namespace {

// Tests the comma-line upload in three stages: parsing a text into an upload or a refusal, writing
// an upload to the data files and the tables in memory, and pressing the screen's buttons with
// scripted dialogs. The fixtures build on one another in that order, from a bare tournament,
// through one filled with old entrants, to one with a session for the screen. Tests of failures
// take file bytes or an UploadSnapshot before the upload and compare afterwards. Tests of success
// read the records back, and several also reload the files into a fresh tournament.
struct Ncfca : EntryFixture {
  NcfcaUpload parse(const std::string& text, NcfcaKind kind) {
    // A refusal is reported without stopping the test, and an empty upload comes back. Callers
    // therefore assert the size of a list before they index into it.
    NcfcaParse p = ParseNcfcaFile(t, text, kind);
    EXPECT_TRUE(p.upload.has_value()) << p.refusal.line << ": " << p.refusal.reason;
    return p.upload.value_or(NcfcaUpload{});
  }
};

// An empty field between two commas is kept as an empty string, so the later fields hold their
// places. The second part takes team codes apart: the club is the two letters before the
// underscore and the region is a leading digit. "2TXNN_ER" gives NN and 2, while "AB" has no
// underscore and gives no club.
TEST(NcfcaLine, SplitsAtEveryCommaAndTrimsEachField) {
  EXPECT_EQ(SplitNcfcaLine("C, 1 ,2TXNN_ER,,  A - B "), (std::vector<std::string>{"C", "1", "2TXNN_ER", "", "A - B"}));
  EXPECT_EQ(SplitNcfcaLine("R"), std::vector<std::string>{"R"});
  struct Code {
    const char* code;
    const char* club;
    int region;
  };
  for (const Code& c :
       {Code{"2TXNN_ER", "NN", 2}, Code{"NN_ER", "NN", 0}, Code{"AB", "", 0}, Code{"X-YZ_ER", "YZ", 0}}) {
    EXPECT_EQ(NcfcaClubLetters(c.code), c.club) << c.code;
    EXPECT_EQ(NcfcaRegionDigit(c.code), c.region) << c.code;
  }
}

TEST_F(Ncfca, ContestantsShareOneSchoolPerClub) {
  // Five of these lines count. The blank line, the one with a small "c" and the judge line are
  // passed over without a refusal, so QQ does not become a school.
  NcfcaUpload u = parse(
      "C, 1, NN_ER, Eliot - Rowan, Anna Eliot, Mark Rowan\r\n"
      "\r\n"
      "c, 1, 3TXQQ_AB, lower case kind letter, x, y\r\n"
      "J, NN_Smith, John\r\n"
      "C, 1, 2TXNN_ES, Eliot - Stone, Bea Eliot, Cal Stone\r\n"
      "C,1,3OKNN_FF,Far - Field,Dee Far,Eve Field\r\n"
      "C, 1, AB, No Club, Fay, Gus\r\n"
      "C, 1, 5CAPP_ZZ, Other Club, Hal, Ian\r\n",
      NcfcaKind::Contestants);
  ASSERT_EQ(u.teams.size(), 5u);
  ASSERT_EQ(u.schools.size(), 2u);
  // The five-letter code came first: the school keeps its blank region.
  EXPECT_EQ(u.schools[0].club, "NN");
  EXPECT_EQ(u.schools[0].region, 0);
  EXPECT_EQ(u.schools[1].club, "PP");
  EXPECT_EQ(u.schools[1].region, 5);
  // A school's number is 400 plus its place in the list. Three codes share NN and get 401, the
  // code AB names no club and gets 0 without adding a school, and PP comes second as 402.
  const int schools[] = {401, 401, 401, 0, 402};
  for (std::size_t i = 0; i < 5; ++i) EXPECT_EQ(u.teams[i].school, schools[i]) << i;
  EXPECT_EQ(u.teams[2].name, "Far - Field");
  EXPECT_EQ(u.teams[2].speaker2, "Eve Field");

  // With the longer code first the school takes region 2, and the later code without a digit does
  // not clear it.
  NcfcaUpload regionFirst = parse("C,1,2TXNN_ER,A,a,b\nC,1,NN_ES,B,c,d\n", NcfcaKind::Contestants);
  ASSERT_EQ(regionFirst.schools.size(), 1u);
  EXPECT_EQ(regionFirst.schools[0].region, 2);
}

TEST_F(Ncfca, JudgesFindTheirClubAndRoomsTheirDivision) {
  // Judges are matched to schools the tournament already holds, so these must be in place before
  // the parse. QQ stands first to show that the number comes from the table and not from the order
  // of the judge lines.
  addSchool(401, "QQ");
  addSchool(402, "NN");
  NcfcaUpload j =
      parse("J, NN_Smithsonian, Elizabeth\nJ, QQ_Lee, Al\nJ, ZZ_Nobody, Bo\nJ, Plain, Cy\n", NcfcaKind::Judges);
  ASSERT_EQ(j.judges.size(), 4u);
  // Surname and first name are joined by a comma and a blank. The sixteenth character here is that
  // blank, which is trimmed, so fifteen remain.
  EXPECT_EQ(j.judges[0].name, "NN_Smithsonian,");  // cut at 16 characters
  EXPECT_EQ(j.judges[0].school, 402);
  EXPECT_EQ(j.judges[1].name, "QQ_Lee, Al");
  EXPECT_EQ(j.judges[1].school, 401);
  EXPECT_EQ(j.judges[2].school, 0);
  EXPECT_EQ(j.judges[3].school, 0);

  NcfcaUpload r = parse("R, Hall 1\nR, Hall 2, 2\nR, Hall 3, 0\nR, Hall 4, \n", NcfcaKind::Rooms);
  ASSERT_EQ(r.rooms.size(), 4u);
  // A missing third field, a 0 and an empty field all mean that the room has no limit to one
  // division.
  const int divisions[] = {0, 2, 0, 0};
  for (std::size_t i = 0; i < 4; ++i) EXPECT_EQ(r.rooms[i].division, divisions[i]) << i;
}

TEST_F(Ncfca, BadLinesRefuseTheWholeFileNamingTheLine) {
  setFormat('H', 2);
  std::string many;
  // Four hundred rooms are the most a file may hold. The text serves twice: with one more room it
  // is refused, and alone it is accepted.
  for (int i = 1; i <= 400; ++i) many += "R, Room " + std::to_string(i) + "\n";
  struct Case {
    NcfcaKind kind;
    std::string text;
    int line;
    const char* words;
  };
  const Case cases[] = {
      {NcfcaKind::Contestants, "C, 1, AA_B, , a, b\n", 1, "no team name"},
      // The code carries the club, by which the pairing keeps clubs apart.
      {NcfcaKind::Contestants, "C, 1, AA_B, Team, a, b\nC, 1, , Team, a, b\n", 2,
       "gives no team code (the third field)"},
      {NcfcaKind::Contestants, "C, 1, AA_B, Te\tam, a, b\n", 1, "control character"},
      {NcfcaKind::Contestants, "C, 1, AA_B, Team, a, b\nC, 1, AA_C, Te" + std::string(1, '\0') + "am, a, b\n", 2,
       "not text"},
      {NcfcaKind::Rooms, "X, a line of another kind \x01\nR, Hall\n", 1, "not text"},
      {NcfcaKind::Judges, "J, , Ann\n", 1, "no judge name"},
      {NcfcaKind::Rooms, "\n" + many + "R, One too many\n", 402, "at most 400"},
      {NcfcaKind::Judges, "C, 1, AA_B, Team, a, b\n", 0, "no judge lines"},
  };
  for (const Case& c : cases) {
    NcfcaParse p = ParseNcfcaFile(t, c.text, c.kind);
    EXPECT_FALSE(p.upload.has_value()) << c.text;
    EXPECT_EQ(p.refusal.line, c.line) << c.text;
    EXPECT_NE(p.refusal.reason.find(c.words), std::string::npos) << p.refusal.reason;
  }
  EXPECT_TRUE(ParseNcfcaFile(t, many, NcfcaKind::Rooms).upload.has_value());
  const std::string m = NcfcaRefusalMessage({7, "gives no room name"}, "/x/rooms.txt").joined();
  EXPECT_EQ(m,
            "KALV did not upload the file /x/rooms.txt: line 7 gives no room name.  Nothing in KALV was changed.  "
            "Correct the file and upload it again.");
}

// Lines the upload maps or cuts rather than refuses: a contestant's division
// outside the tournament's becomes division 1; a room limited to a division
// of 5 or more is usable by no division; names are cut to their fields.
TEST_F(Ncfca, DivisionsOutsideAreMappedAndNamesCut) {
  setFormat('H', 2);
  NcfcaUpload c = parse(
      "C,1,AA_B,T,x,y\nC, 3, AA_C, Team, a, b\nC, , AA_D, Team D, a, b\nC, -2, AA_E, Team E, a, b\n"
      "C, 1, 12TXAA_BB, " +
          std::string(25, 'T') + ", " + std::string(26, 'f') + ", " + std::string(25, 's') + "\n",
      NcfcaKind::Contestants);
  ASSERT_EQ(c.teams.size(), 5u);
  // The tournament has two divisions, so 3 and -2 are outside, and an empty field is treated the
  // same way.
  const int divisions[] = {1, 1, 1, 1, 1};
  for (std::size_t i = 0; i < 5; ++i) EXPECT_EQ(c.teams[i].division, divisions[i]) << i;
  // A team code has room for eight characters, so the ninth is dropped; the three names after it
  // are cut at 24.
  EXPECT_EQ(c.teams[4].code, "12TXAA_B");
  EXPECT_EQ(c.teams[4].name, std::string(24, 'T'));
  EXPECT_EQ(c.teams[4].speaker1, std::string(24, 'f'));
  EXPECT_EQ(c.teams[4].speaker2, std::string(24, 's'));
  NcfcaUpload r = parse("R, Hall, 5\nR, Hall B, 3\nR, Hall C, 12\nR, A very long room name\n", NcfcaKind::Rooms);
  ASSERT_EQ(r.rooms.size(), 4u);
  EXPECT_EQ(r.rooms[0].division, kNcfcaNoDivision);
  // Rooms are measured against the four division flags of a room, not the tournament's two
  // divisions, so a limit to 3 stands.
  EXPECT_EQ(r.rooms[1].division, 3);
  EXPECT_EQ(r.rooms[2].division, kNcfcaNoDivision);
  EXPECT_EQ(r.rooms[3].name, "A very long room");
  ApplyNcfcaTables(t, r);
  // Room 1 is limited to a division that has no flag, so its four flags are off. Room 2 has the
  // third alone, and room 4, without a limit, has all four.
  for (int d = 1; d <= 4; ++d) {
    EXPECT_EQ(t.RoomDivisions(1, d), 0) << d;
    EXPECT_EQ(t.RoomDivisions(2, d), d == 3 ? 1 : 0) << d;
    EXPECT_EQ(t.RoomDivisions(4, d), 1) << d;
  }
  // The division flags follow 16 characters of name, one for the building, nine for rounds and six
  // for eliminations, which makes 32.
  EXPECT_EQ(NcfcaRoomRecord(t, 1).substr(32, 4), "NNNN");
}

// A file saved as "Unicode" or "UTF-8" (with or without its byte-order
// mark), or with its lines ended by a carriage return, a line feed or both,
// is read as the text it holds.
TEST_F(Ncfca, ASavedFileIsReadAsItsText) {
  setFormat('H', 2);
  const std::string contestants =
      "C, 1, NN_ER, Eliot - Rowan, Anna Eliot, Mark R\xF6wan\r\nC, 2, 2TXQQ_AB, Ash - Birch, Al Ash, Bo Birch\r\n"
      "C, 1, NN_CD, Cole - Dane, Cy Cole, Di Dane\r\n";
  const std::string rooms = "R, Caf\xE9 101\r\nR, Hall 2, 2\r\n";
  // The calls with an empty text give the number of variants and their names. Both files are then
  // taken at the same index, so the trace names the variant for either.
  for (std::size_t v = 0; v < SavedAsEditorsDo("").size(); ++v) {
    SCOPED_TRACE(SavedAsEditorsDo("")[v].what);
    NcfcaUpload c = parse(SavedAsEditorsDo(contestants)[v].bytes, NcfcaKind::Contestants);
    ASSERT_EQ(c.teams.size(), 3u);
    EXPECT_EQ(c.teams[0].code, "NN_ER");
    // The accented letter must come back as the same single byte in each variant, whatever the
    // encoding of the saved file.
    EXPECT_EQ(c.teams[0].speaker2, "Mark R\xF6wan");
    EXPECT_EQ(c.teams[1].division, 2);
    EXPECT_EQ(c.schools.size(), 2u);
    NcfcaUpload r = parse(SavedAsEditorsDo(rooms)[v].bytes, NcfcaKind::Rooms);
    ASSERT_EQ(r.rooms.size(), 2u);
    EXPECT_EQ(r.rooms[0].name, "Caf\xE9 101");
    EXPECT_EQ(r.rooms[1].name, "Hall 2");
    EXPECT_EQ(r.rooms[1].division, 2);
  }
}

// A tournament with a previous field of entrants: what the upload must not
// let the new entrants of the same numbers inherit.
struct NcfcaWrite : Ncfca {
  // Number 1 gets an old team, judge, room and school, and number 1 in the side files gets a
  // record too. Whatever an upload fails to clear would then show up under the first new entrant.
  void SetUp() override {
    Ncfca::SetUp();
    setFormat('H', 2);
    addSchool(401, "Old School", 3);
    addSchool(402, "Second");
    addTeam(1, "Old Team", "OLD", 401, 2, "Old One", "Old Two");
    addJudge(1, "Old, Judge", 401);
    addRoom(1, "Old Room", '4');
    putRecord(kCityFile, 1, "Old City");
    // The record addTeam wrote is decoded and encoded again, so that the external number changes
    // and the other fields stay as they were.
    TeamRecord old = TeamRecord::decode(record(kTeamFile, 1));
    old.externalId = "777";
    putRecord(kTeamFile, 1, old.encode());
    putRecord(kSpeaker3File, 1, "Old Third");
    putRecord(kTeamNotesFile, 1, "10000000old team note");
    putRecord(kJudgeNotesFile, 1, "10000000old judge note");
    // Record 400 of the judge notes holds the ballot instructions and no judge's note, so it has
    // to outlive the uploads that erase notes.
    putRecord(kJudgeNotesFile, 400, "00000000Ballot instructions");
    putRecord(kRoomNotesFile, 1, "10000000old room note");
    putRecord(kPPrefFile, 1, "3");
    putRecord(kTBlockFile, 1, " X");
    putRecord(kPResultFile, 1, EncodePrelimRecord(t, 1).replace(0, 3, "  2"));
    putRecord(kTeamActivationFile, 1, ActivationRecord(true));
    putRecord(kDebaterIdFile, 1, "12345 Old One");
    // This mark is there for the last test, which expects the orderly quit to blank the line.
    StoreTournLine(t, 30, "X");
    // As the next start of the program loads them.
    ResetDataTables(t);
    // The side records above went to the files, so the tables learn of them here. Without this,
    // the checks that memory was cleared would pass on tables that had been empty from the start.
    LoadDataFiles(t);
  }
  Tournament& now() { return t; }
};

TEST_F(NcfcaWrite, ContestantUploadWritesTeamsAndClubSchoolsAndStartsThemClean) {
  Tournament& tr = now();
  NcfcaUpload u = *ParseNcfcaFile(tr, "C, 2, 2TXNN_ER, Eliot - Rowan, Anna Eliot, Mark Rowan\nC, 1, NN_ES, Solo, Bea\n",
                                  NcfcaKind::Contestants)
                       .upload;
  WriteNcfcaUpload(tr, u);
  // The name takes 24 characters, the code 8 and the speakers 24 each. In the last twenty come
  // three blanks, school 401, seven blanks, division 2 and the external number, now 0 where the
  // old team had 777.
  EXPECT_EQ(record(kTeamFile, 1),
            "Eliot - Rowan           2TXNN_ERAnna Eliot              Mark Rowan              "
            "   401       20     ");
  EXPECT_EQ(record(kTeamFile, 2).substr(0, 33), "Solo                    NN_ES   B");
  // The records past the two new teams are blank, and so is the second school below: both teams
  // belong to NN, which leaves one school.
  EXPECT_EQ(record(kTeamFile, 3), Spaces(100));
  EXPECT_EQ(record(kSchoolFile, 1), Left("NN                      2", 100));
  EXPECT_EQ(record(kSchoolFile, 2), Spaces(100));
  // These records belong to number 1 and are joined to an entrant by number alone, so one left
  // behind would pass to the new team 1. The first judge's note goes as well, although the judge
  // record stays.
  for (const FileShape* f : {&kSpeaker3File, &kTeamNotesFile, &kJudgeNotesFile, &kPPrefFile, &kTBlockFile,
                             &kPResultFile, &kTeamActivationFile, &kDebaterIdFile, &kCityFile})
    EXPECT_EQ(Trim(record(*f, 1)), "") << f->name;
  EXPECT_EQ(record(kJudgeNotesFile, 400).substr(8, 19), "Ballot instructions");
  // Judges and rooms are not touched.
  EXPECT_EQ(Trim(record(kJudgeFile, 1).substr(0, 16)), "Old, Judge");
  EXPECT_EQ(Trim(record(kRoomNotesFile, 1)).substr(8), "old room note");

  // The reload shows what the files alone hold. The checks on tr at the end are needed too,
  // because the tables in memory are brought up to date separately.
  auto fresh = reloaded();
  EXPECT_EQ(fresh->MaxTeam, 2);
  EXPECT_EQ(fresh->TeamDivision[1], 2);
  EXPECT_EQ(fresh->TeamSchool[2], 401);
  EXPECT_EQ(fresh->SchoolRegion[1], 2);
  EXPECT_EQ(fresh->TeamExternalId[1], 0);
  EXPECT_EQ(Trim(fresh->Speaker3Name[1]), "");
  EXPECT_EQ(fresh->TeamJudgePref(1, 1), 0);
  // The old record " X" set the block by its second character, which stands for team 2.
  EXPECT_EQ(fresh->TeamTeamBlock(1, 2), 0);
  EXPECT_EQ(fresh->Opponent(1, 1), 0);
  EXPECT_EQ(fresh->TeamActivated[1], 0);
  // The tables in memory agree with the files.
  EXPECT_EQ(Trim(tr.TeamName[1]), "Eliot - Rowan");
  EXPECT_EQ(tr.TeamExternalId[1], 0);
  EXPECT_EQ(Trim(tr.SchoolName[2]), "");
}

TEST_F(NcfcaWrite, JudgeUploadMakesJudgesAsTheJudgeScreenDoes) {
  Tournament& tr = now();
  // The name changes in memory and not in the school file, so the judge's 402 shows that the club
  // is looked up in the table.
  tr.SchoolName[2] = Left("NN", 24);
  NcfcaUpload u = *ParseNcfcaFile(tr, "J, NN_Smith, John\nJ, Doe, Jane\n", NcfcaKind::Judges).upload;
  WriteNcfcaUpload(tr, u);
  // After the name and the school come nine round flags, all on, six elimination flags with the
  // first on, and four division flags, all on.
  EXPECT_EQ(record(kJudgeFile, 1), "NN_Smith, John  402YYYYYYYYYYNNNNNYYYY0 1006 0    ");
  EXPECT_EQ(record(kJudgeFile, 2).substr(0, 19), "Doe, Jane       0  ");
  EXPECT_EQ(record(kJudgeFile, 3), Spaces(50));
  // Team notes, preferences and results are cleared by a judge upload too, while the team record
  // itself stays.
  for (const FileShape* f : {&kJudgeNotesFile, &kTeamNotesFile, &kPPrefFile, &kPResultFile})
    EXPECT_EQ(Trim(record(*f, 1)), "") << f->name;
  EXPECT_EQ(record(kJudgeNotesFile, 400).substr(8, 19), "Ballot instructions");
  EXPECT_EQ(Trim(record(kTeamFile, 1).substr(0, 24)), "Old Team");

  auto fresh = reloaded();
  for (int r = 1; r <= 9; ++r) EXPECT_EQ(fresh->PrelimAvailability(1, r), 1) << r;
  for (int d = 1; d <= 4; ++d) EXPECT_EQ(fresh->DivisionEligibility(2, d), 1) << d;
  EXPECT_EQ(fresh->ElimAvailability(1, 1), 1);
  EXPECT_EQ(fresh->JudgeCommitment(1, 1), 6);
  EXPECT_EQ(fresh->JudgeExternalId[1], 0);
}

TEST_F(NcfcaWrite, RoomUploadNumbersBuildingsAndTouchesOnlyRooms) {
  Tournament& tr = now();
  // The files are read before the upload so that they can be compared byte for byte: teams and
  // results must not change when rooms are replaced.
  const std::string team = fileBytes(tr.dataPath("TEAM.DAT"));
  const std::string results = fileBytes(tr.dataPath("PResult.DAT"));
  NcfcaUpload u = *ParseNcfcaFile(tr,
                                  "R, Science 101\nR, SCIENCE 102, 2\nR, Library 1\nR, Science 201\n"
                                  "R,A1\nR,A2\nR,B1\nR,C1\nR,D1\nR,E1\nR,F1\nR,G1\n",
                                  NcfcaKind::Rooms)
                       .upload;
  WriteNcfcaUpload(tr, u);
  EXPECT_EQ(record(kRoomFile, 1), "Science 101     1YYYYYYYYYNNNNNNYYYY02  ");
  EXPECT_EQ(record(kRoomFile, 2), "SCIENCE 102     1YYYYYYYYYNNNNNNNYNN02  ");
  // Capitals do not matter, so the first two rooms share building 1. Science 201 follows the
  // Library and gets a new number, 3, and A1 and A2 count as two buildings. E1 reaches 9, and F1
  // and G1 stay there, since the record has one character for the building.
  const char buildings[] = "112345678999";
  for (int r = 1; r <= 12; ++r) EXPECT_EQ(record(kRoomFile, r)[16], buildings[r - 1]) << r;
  EXPECT_EQ(record(kRoomFile, 13), Spaces(40));
  EXPECT_EQ(Trim(record(kRoomNotesFile, 1)), "");
  EXPECT_EQ(fileBytes(tr.dataPath("TEAM.DAT")), team);
  EXPECT_EQ(fileBytes(tr.dataPath("PResult.DAT")), results);
  EXPECT_EQ(tr.MaxRoom, 12);
}

// A contestant upload makes the clubs the schools, numbered again: each
// judge stays with its club, under its new number; a judge whose club the
// file does not name is named first in the question and left without a
// school. A room upload keeps every debate in its room, under the room's new
// number; a room the file does not name is named first and its debates lose
// it. Memory holds what the next start loads.
TEST_F(NcfcaWrite, JudgesStayWithTheirClubsAndDebatesInTheirRooms) {
  Tournament& tr = now();
  addSchool(402, "NN");
  addJudge(2, "NN_Lee, Ann", 402);
  addRoom(2, "Gym");
  // The room is set in the table and then saved, so that memory and files agree before the uploads
  // compare them.
  tr.DebateRoom(1, 1) = 1;  // Old Team's round 1 in Old Room
  SaveTeamResults(tr, 1);
  auto upload = [&](const std::string& text, NcfcaKind kind, const std::vector<std::string>& named,
                    const std::vector<std::string>& notNamed) {
    SCOPED_TRACE(text);
    const NcfcaUpload u = *ParseNcfcaFile(tr, text, kind).upload;
    // The question has to be asked for before the write, because it compares the upload with the
    // tables that the write replaces.
    const std::string question = NcfcaLossQuestion(tr, u);
    for (const std::string& s : named) EXPECT_NE(question.find(s), std::string::npos) << question;
    for (const std::string& s : notNamed) EXPECT_EQ(question.find(s), std::string::npos) << question;
    WriteNcfcaUpload(tr, u);
    EXPECT_EQ(DifferingTables(tr, *reloaded()), "");
  };

  upload("C, 1, NN_ER, A - B, a, b\nC, 1, PP_ES, C - D, c, d\n", NcfcaKind::Contestants,
         {"Judge 1 Old, Judge (Old School)", "without a school"}, {"NN_Lee"});
  // NN was school 402 and is the first club in the file, so its judge moves to 401. Old School
  // held 401 before; without the new numbering its judge would now appear to belong to NN.
  EXPECT_EQ(tr.JudgeSchool[2], 401);
  EXPECT_EQ(Field(record(kJudgeFile, 2), 1, 19), "NN_Lee, Ann     401");
  EXPECT_EQ(tr.JudgeSchool[1], 0);
  EXPECT_EQ(Field(record(kJudgeFile, 1), 17, 3), "0  ");

  // The contestant upload cleared the results, so the debate is placed again in room 1, Old Room.
  tr.Opponent(1, 1) = 2;
  tr.DebateRoom(1, 1) = 1;
  SaveTeamResults(tr, 1);
  // The file swaps the two rooms. Old Room becomes number 2 and the debate follows it, so nothing
  // is lost and the question does not speak of debates.
  upload("R, Gym\nR, Old Room\n", NcfcaKind::Rooms, {}, {"debates"});
  EXPECT_EQ(tr.DebateRoom(1, 1), 2);
  // Old Room is now missing from the file. The question gives the number it had before this
  // upload, 2, and the debate there is left with room 0.
  upload("R, Gym\n", NcfcaKind::Rooms, {"2 Old Room", "debates placed in them"}, {"Gym"});
  EXPECT_EQ(tr.DebateRoom(1, 1), 0);
}

TEST_F(NcfcaWrite, AFailedWritePutsEveryFileAndTableBack) {
  Tournament& tr = now();
  const std::string school = fileBytes(tr.dataPath("SCHOOL.DAT"));
  const std::string prefs = fileBytes(tr.dataPath("PPref.DAT"));
  NcfcaUpload u = *ParseNcfcaFile(tr, "C, 1, NN_ER, New, a, b\n", NcfcaKind::Contestants).upload;
  WriteFaults faults;
  // TEAM.DAT cannot be written, so the upload throws. The school and preference files, which a
  // contestant upload changes as well, must then hold their old bytes, and the tables their old
  // values.
  faults.readOnly("TEAM.DAT");
  EXPECT_THROW(WriteNcfcaUpload(tr, u), FileError);
  EXPECT_EQ(fileBytes(tr.dataPath("SCHOOL.DAT")), school);
  EXPECT_EQ(fileBytes(tr.dataPath("PPref.DAT")), prefs);
  EXPECT_EQ(Trim(tr.TeamName[1]), "Old Team");
  EXPECT_EQ(tr.TeamJudgePref(1, 1), 3);
}

struct NcfcaScreen : NcfcaWrite {
  // The session must stand above the manager, which is built from it, as members are made in the
  // order of their declaration.
  Session session{now(), dialogs, nullptr};
  ScreenManager manager{session};
  std::string teamFile() { return fileBytes(now().dataPath("TEAM.DAT")); }
  std::string file(const std::string& name, const std::string& text) {
    std::string path = folder.file(name);
    putFile(path, text);
    return path;
  }
};

TEST_F(NcfcaScreen, NoACancelledDialogOrARefusedFileChangeNothing) {
  // Two messages are expected: one for the file with the bad line and one for the missing file.
  dialogs.messagesAllowed = 2;
  frm0NCFCA_TextUpload s(session);
  const std::string before = teamFile();
  // No to the question: no file is asked for.
  dialogs.yesNo = {false};
  dialogs.files.push_back(file("teams.txt", "C, 1, NN_ER, New, a, b\n"));
  s.upload(NcfcaKind::Contestants);
  EXPECT_EQ(dialogs.lastText(), NcfcaUploadQuestion(NcfcaKind::Contestants));
  // The path is still waiting in the queue, which shows that the file dialog was not opened.
  EXPECT_EQ(dialogs.files.size(), 1u);
  // Yes, then the file dialog cancelled.
  dialogs.files = {std::nullopt};
  dialogs.yesNo = {true};
  s.upload(NcfcaKind::Contestants);
  // Yes, then a file with a line without a team name; then one that is missing.
  dialogs.yesNo = {true, true};
  // Each press of the button uses up one answer and one path, so both queues are filled for the
  // two uploads that follow.
  dialogs.files = {file("bad.txt", "C, 1, NN_ER, New, a, b\nC, 1, NN_ES, , c, d\n"), folder.file("none.txt")};
  s.upload(NcfcaKind::Contestants);
  EXPECT_NE(dialogs.lastText().find("bad.txt: line 2 gives no team name"), std::string::npos) << dialogs.lastText();
  s.upload(NcfcaKind::Contestants);
  EXPECT_NE(dialogs.lastText().find("none.txt"), std::string::npos) << dialogs.lastText();
  EXPECT_EQ(dialogs.ended, 0);
  EXPECT_EQ(teamFile(), before);
  EXPECT_EQ(Trim(now().TeamName[1]), "Old Team");
}

// A file refused by any of the three buttons changes no file of the folder
// and no table in memory, and names its line in one message.
TEST_F(NcfcaScreen, ABadFileChangesNoFileAndNoTable) {
  // One message is allowed for each of the five cases.
  dialogs.messagesAllowed = 5;
  frm0NCFCA_TextUpload s(session);
  struct Case {
    const char* what;
    NcfcaKind kind;
    std::string bytes;
    const char* named;
  };
  // The NUL is added as a character of its own, because a string made from a literal would end at
  // it.
  const std::string utf16 = Utf16Le(std::string("J, NN_Smith, John\r\nJ, NN_Lee") + '\0' + "\r\n");
  const Case cases[] = {
      {"a NUL byte", NcfcaKind::Contestants,
       "C, 1, NN_ER, New, a, b\nC, 1, NN_ES, Ne" + std::string(1, '\0') + "w, c, d\n",
       "line 2 holds a byte that is not text"},
      {"a UTF-16 file with a NUL character", NcfcaKind::Judges, utf16, "line 2 holds a byte that is not text"},
      {"a UTF-8 file cut in the middle of a character", NcfcaKind::Rooms,
       Utf8CutInsideACharacter("R, Hall 1\r\nR, Hall 2\r\n"), "line 3 holds a byte that is not text"},
      {"a line without a name", NcfcaKind::Rooms, "R, Hall 1\nR, \n", "line 2 gives no room name"},
      {"no line of the kind", NcfcaKind::Judges, "C, 1, NN_ER, New, a, b\n", "no judge lines"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The snapshot is taken anew for each case, so a change is reported under the case that caused
    // it.
    const UploadSnapshot before(now());
    dialogs.yesNo = {true};
    dialogs.files = {file("bad.txt", c.bytes)};
    s.upload(c.kind);
    EXPECT_NE(dialogs.lastText().find(c.named), std::string::npos) << dialogs.lastText();
    EXPECT_EQ(dialogs.ended, 0);
    before.expectUnchanged(now());
  }
}

// A room upload keeps the note of a room it holds under the same number and
// name. A note that goes is named first in a question; No changes nothing.
TEST_F(NcfcaScreen, ARoomUploadKeepsTheNotesOfTheRoomsItKeeps) {
  frm0NCFCA_TextUpload s(session);
  addRoom(2, "Gym");
  putRecord(kRoomNotesFile, 2, "10000000gym note");
  // The note goes to the table as well as the file, so that memory and folder agree when the
  // snapshot is taken.
  now().RoomNotes[2] = Left("10000000gym note", 240);
  const UploadSnapshot before(now());
  // The first answer accepts the warning and the second declines the loss of notes. The file swaps
  // the rooms, so neither keeps both number and name, and both notes are named.
  dialogs.yesNo = {true, false};
  dialogs.files = {file("rooms.txt", "R, Gym\nR, Old Room\n")};
  s.upload(NcfcaKind::Rooms);
  const std::string question = dialogs.lastText();
  EXPECT_NE(question.find("1 Old Room"), std::string::npos) << question;
  EXPECT_NE(question.find("2 Gym"), std::string::npos) << question;
  EXPECT_NE(question.find("notes will be erased"), std::string::npos) << question;
  EXPECT_EQ(dialogs.ended, 0);
  before.expectUnchanged(now());

  dialogs.yesNo = {true, true};
  // Old Room keeps number 1 and so its note. Number 2 becomes Hall 2, and the note of the Gym goes
  // with it.
  dialogs.files = {file("rooms.txt", "R, Old Room\nR, Hall 2\n")};
  // A finished upload ends the program, which reaches the test as ProgramEnded; the checks after
  // it look at what was left behind.
  EXPECT_THROW(s.upload(NcfcaKind::Rooms), ProgramEnded);
  EXPECT_NE(dialogs.messages[dialogs.messages.size() - 1].text.find("2 Gym"), std::string::npos);
  EXPECT_EQ(dialogs.messages[dialogs.messages.size() - 1].text.find("Old Room"), std::string::npos);
  EXPECT_EQ(Trim(record(kRoomNotesFile, 1)), "10000000old room note");
  EXPECT_EQ(Trim(now().RoomNotes[1]), "10000000old room note");
  EXPECT_EQ(Trim(record(kRoomNotesFile, 2)), "");
  EXPECT_EQ(Trim(now().RoomNotes[2]), "");
  EXPECT_EQ(Trim(record(kRoomFile, 2).substr(0, 16)), "Hall 2");
}

TEST_F(NcfcaScreen, AnUploadEndsTheProgramThroughTheOrderlyQuit) {
  frm0NCFCA_TextUpload s(session);
  // The mark from SetUp must still be there before the upload, or the blank line found afterwards
  // would prove nothing about the quit.
  EXPECT_EQ(Trim(record(kTournFile, 30)), "X");
  dialogs.yesNo = {true, true};  // the warning, and the old room's note that goes
  dialogs.files.push_back(file("rooms.txt", "R, Hall 1\n"));
  EXPECT_THROW(s.upload(NcfcaKind::Rooms), ProgramEnded);
  EXPECT_EQ(Trim(record(kRoomFile, 1).substr(0, 16)), "Hall 1");
  EXPECT_EQ(Trim(record(kTournFile, 30)), "");
  EXPECT_EQ(dialogs.ended, 1);
}

}  // namespace
}  // namespace kalv::test
