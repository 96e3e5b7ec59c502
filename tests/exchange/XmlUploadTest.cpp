// The XML upload: the reader, the settings, entries, preferences and results
// of a registration site's file, the checks that refuse a bad file before
// anything changes, and the preference-only update.

#include <gtest/gtest.h>

#include "OutsideFiles.h"
#include "Support.h"
#include "UploadSnapshot.h"
#include "XmlSiteFile.h"
#include "data/Codec.h"
#include "data/FileSet.h"
#include "data/Loader.h"
#include "data/RecordFile.h"
#include "data/Records.h"
#include "data/Settings.h"
#include "data/maint/BackupRestore.h"
#include "exchange/XmlOwnRows.h"
#include "exchange/XmlTable.h"
#include "exchange/XmlUpload.h"

namespace kalv::test {
namespace {

// ---------------------------------------------------------------- the reader

TEST(XmlTableReaderTest, RowsAreTableElementsWithFieldsByPosition) {
  XmlReadResult r = XMLTableReader(
      "<?xml version=\"1.0\"?>\n<ROOT>\n"
      "  <ENTRY>\n    <ID>5</ID>\n    <SCHOOL></SCHOOL>\n    <EVENT/>\n    <CODE a=\"x>y\">A &amp; B "
      "&lt;C&gt;</CODE>\n  </ENTRY>\n"
      " <ENTRY><ID>6</ID><NAME><FIRST>Jo</FIRST> <LAST>Ng</LAST></NAME></ENTRY>\n"
      "<EVENT>3</EVENT>\n"  // a table name without fields is no row
      "<JUDGE><ID>1</ID></JUDGE>\n"
      "<ENTRY><ID>7</ID></ENTRY>\n"  // the table goes on after another
      "<OTHER><ID>9</ID></OTHER>\n"
      "</ROOT>");
  ASSERT_TRUE(r.ok()) << r.error;
  const XmlTables& x = r.tables;
  ASSERT_EQ(x.rows(kXmlEntry), 3);
  EXPECT_EQ(x.text(kXmlEntry, 1, 1), "5");
  EXPECT_EQ(x.text(kXmlEntry, 1, 2), "");
  EXPECT_EQ(x.text(kXmlEntry, 1, 3), "");  // a self-closing field keeps its place
  EXPECT_EQ(x.text(kXmlEntry, 1, 4), "A & B <C>");
  EXPECT_EQ(x.text(kXmlEntry, 2, 2), "Jo Ng");
  EXPECT_EQ(x.text(kXmlEntry, 3, 1), "7");
  EXPECT_EQ(x.rows(kXmlEvent), 0);
  EXPECT_EQ(x.rows(kXmlJudge), 1);
  EXPECT_EQ(x.text(kXmlEntry, 9, 1), "");
  EXPECT_EQ(x.value(kXmlEntry, 2, 1), 6);
}

TEST(XmlTableReaderTest, NamesThePlaceOfMalformedXml) {
  XmlReadResult r = XMLTableReader("<ROOT>\n<ENTRY><ID>5</ID></ENTRYX>\n</ROOT>");
  EXPECT_FALSE(r.ok());
  EXPECT_NE(r.error.find("line 2"), std::string::npos) << r.error;
  EXPECT_EQ(r.tables.rows(kXmlEntry), 0);
}

TEST(XmlTableReaderTest, TextBecomesWindows1252) {
  XmlReadResult r = XMLTableReader("<R><SCHOOL><ID>1</ID><N>Caf\xC3\xA9</N></SCHOOL></R>");
  ASSERT_TRUE(r.ok());
  EXPECT_EQ(r.tables.text(kXmlSchool, 1, 2), "Caf\xE9");
}

// ---------------------------------------------------------------- the full upload

struct XmlUploadFixture : ::testing::Test {
  TempFolder folder;
  std::unique_ptr<Tournament> tp = makeTournament();
  Tournament& t = *tp;

  void SetUp() override {
    SetDiskFlush(false);
    FormatAllFiles(t, folder.path());
    // Lines the upload does not own.
    StoreTournLine(t, 2, "Lakeside, MN");
    StoreTournLine(t, 30, "X");
    StoreTournLine(t, 37, "2 3 1 0");
    StoreTournLine(t, 9, "YN    2 4 NY    3 3 ");
  }
  std::string record(const FileShape& f, int n) const { return openData(t, f).read(n); }
  std::string dataBytes(const char* name) const { return fileBytes(t.dataPath(name)); }
};

TEST_F(XmlUploadFixture, SettingsLinesFromTheSiteFile) {
  ASSERT_TRUE(RunXmlUpload(t, XmlSiteFile()).done);
  auto line = [&](int n) { return record(kTournFile, n); };
  EXPECT_EQ(line(1), Left("Lakeside Invitational", 40));
  EXPECT_EQ(line(2), Left("Lakeside, MN", 40));
  EXPECT_EQ(line(3), Left("1/9/2027 through 1/10/2027", 40));
  EXPECT_EQ(line(4), Left("Varsity Policy", 40));
  EXPECT_EQ(line(5), Left("Novice Policy", 40));
  EXPECT_EQ(line(6), Spaces(40));
  // Tenths off, one judge, two divisions, format "1".
  EXPECT_EQ(line(8).substr(0, 4), "0121");
  // Division 1: ranks recorded ("0"), 30 points (code 2); division 2: two
  // debaters, ranks recorded (the speakers are ranked on them). The rest of
  // line 9 stays as it was.
  EXPECT_EQ(line(9), Left("YN    202 NY    203 ", 40));
  // The final stays an elimination round: no third prelim round.
  EXPECT_EQ(line(10), "PLNNNNNNN NNNNNNNNN NNNNNNNNN NNNNNNNNN ");
  EXPECT_EQ(line(11).substr(0, 1), "1");
  EXPECT_EQ(line(12), Left(Left("WHR", 8) + "PR", 40));
  EXPECT_EQ(line(13), Left("F   Y", 40));
  EXPECT_EQ(line(14), Left("F", 40));
  EXPECT_EQ(line(15), Left("1", 40));
  EXPECT_EQ(line(16), Left("example.org", 40));
  EXPECT_EQ(line(30), Left("X", 40));
  EXPECT_EQ(line(37), Left("2 3 1 0", 40));
  EXPECT_EQ(t.TournLines[30], Left("X", 40));
  EXPECT_EQ(t.DivisionCount, 2);
  EXPECT_EQ(t.PrelimJudges, 1);
}

// "Record Ranks?" (line 9 column 8 of each division: "0" recorded, "1" not)
// follows the tie-breaks: ranks are recorded where the division's own
// tie-break set scores them, and in every division when the team or speaker
// order of line 12 sorts on them.
TEST_F(XmlUploadFixture, RanksAreRecordedWhereATieBreakScoresThem) {
  const std::string speakerRanks =
      "<TIEBREAK><ID>4</ID><SortOrder>2</SortOrder><SCOREID>3</SCOREID><X>0</X><DROPS>0</DROPS><FOROPPONENT>false"
      "</FOROPPONENT><Y>0</Y><TAG>Ranks</TAG><TB_SET>6</TB_SET></TIEBREAK>";
  const std::string teamRanks =
      "<TIEBREAK><ID>5</ID><SortOrder>3</SortOrder><SCOREID>3</SCOREID><X>0</X><DROPS>0</DROPS><FOROPPONENT>false"
      "</FOROPPONENT><Y>0</Y><TAG>Ranks</TAG><TB_SET>5</TB_SET></TIEBREAK>";
  // A round of the second event, whose own set 7 scores ranks.
  const std::string ownSetRanks =
      "<ROUND><ID>104</ID><EVENT>35</EVENT><TIMESLOT>1</TIMESLOT><TB_SET>7</TB_SET><RD_NAME>1</RD_NAME>"
      "<LABEL>N1</LABEL><FLIGHTING>0</FLIGHTING><JUDGESPERPANEL>1</JUDGESPERPANEL><JUDGEPLACESCHEME>AssignedRating"
      "</JUDGEPLACESCHEME><PAIRINGSCHEME>Preset</PAIRINGSCHEME></ROUND>"
      "<TIEBREAK><ID>6</ID><SortOrder>1</SortOrder><SCOREID>3</SCOREID><X>0</X><DROPS>0</DROPS><FOROPPONENT>false"
      "</FOROPPONENT><Y>0</Y><TAG>Ranks</TAG><TB_SET>7</TB_SET></TIEBREAK>";
  struct Case {
    const char* what;
    bool speakers, team, ownSet;
    const char* recorded;  // column 8 of divisions 1 and 2
  };
  const Case cases[] = {{"the team and speaker orders rank on them", true, true, false, "00"},
                        {"no tie-break ranks on them", false, false, false, "11"},
                        {"the speaker order ranks on them", true, false, false, "00"},
                        {"the second division's own set ranks on them", false, false, true, "10"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::string rows = XmlSiteRows();
    for (const auto& [row, keep] : {std::pair{speakerRanks, c.speakers}, std::pair{teamRanks, c.team}}) {
      ASSERT_NE(rows.find(row), std::string::npos);
      if (!keep) rows.erase(rows.find(row), row.size());
    }
    if (c.ownSet) rows += ownSetRanks;
    TempFolder into;
    auto fresh = makeTournament();
    FormatAllFiles(*fresh, into.path());
    const XmlUploadOutcome out = RunXmlUpload(*fresh, XmlDocument(rows));
    ASSERT_TRUE(out.done) << out.refusal;
    const std::string line9 = openData(*fresh, kTournFile).read(9);
    EXPECT_EQ(std::string() + line9[7] + line9[17], c.recorded);
    for (int d = 1; d <= 2; ++d)
      EXPECT_EQ(fresh->DivisionSettings(d, 4), c.recorded[d - 1] == '1' ? 1 : 0) << "division " << d;
  }
}

TEST_F(XmlUploadFixture, EntriesSchoolsRoomsJudgesAndTheirRecords) {
  ASSERT_TRUE(RunXmlUpload(t, XmlSiteFile()).done);
  EXPECT_EQ(t.SchoolName[1], "Lakeside & Vale High Sch");
  EXPECT_EQ(t.SchoolRegion[1], 3);
  EXPECT_EQ(t.SchoolExternalId[2], 502);
  EXPECT_EQ(Trim(t.TeamName[1]), "Lakeside AB");
  EXPECT_EQ(Trim(t.TeamCode[1]), "Lakeside");
  EXPECT_EQ(t.TeamSchool[1], 401);
  EXPECT_EQ(t.TeamSchool[2], 402);
  EXPECT_EQ(t.TeamDivision[3], 2);  // event 35 is the second division
  EXPECT_EQ(t.TeamRating[1], 12);
  EXPECT_EQ(t.RoomPriority[1], 1);
  EXPECT_EQ(t.StopScheduling[2], 1);
  EXPECT_EQ(t.TeamExternalId[3], 9003);
  EXPECT_EQ(t.TeamTeamBlock(1, 3), 1);
  EXPECT_EQ(t.TeamTeamBlock(3, 1), 1);
  EXPECT_EQ(t.TeamTeamBlock(1, 2), 0);

  TeamRecord team = TeamRecord::decode(record(kTeamFile, 1));
  EXPECT_EQ(Trim(team.speaker1), "Ann Avery");
  EXPECT_EQ(Trim(team.speaker2), "Ben Bell");
  EXPECT_EQ(team.rating, " 12");
  EXPECT_EQ(team.school, "401");
  EXPECT_EQ(team.sameRoom, 'Y');
  EXPECT_EQ(team.division, 1);
  EXPECT_EQ(Trim(team.externalId), "9001");
  EXPECT_EQ(TeamRecord::decode(record(kTeamFile, 2)).stop, 'Y');
  EXPECT_EQ(record(kTBlockFile, 1)[2], 'X');

  DebaterIdRecord ids = DebaterIdRecord::decode(record(kDebaterIdFile, 1));
  EXPECT_EQ(ids.debater1Id, "7001");
  EXPECT_EQ(ids.debater2Id, "7002");
  EXPECT_EQ(ids.studentRecordLink, "44");
  EXPECT_EQ(ids.entryDownloadId, "9001");
  EXPECT_EQ(ids.debater1Name, "Ann Avery");
  EXPECT_EQ(ids.debater2Name, "Ben Bell");
  DebaterIdRecord none = DebaterIdRecord::decode(record(kDebaterIdFile, 3));
  EXPECT_EQ(none.debater1Id, "0");
  EXPECT_EQ(none.debater1Name, "");
  EXPECT_EQ(record(kDebaterIdFile, 4), Spaces(100));

  EXPECT_EQ(Trim(t.RoomName[1]), "Science 101");
  EXPECT_EQ(t.RoomBuilding[1], 2);
  EXPECT_EQ(t.RoomAccess[1], 1);
  EXPECT_EQ(t.RoomPrelimAvailability(1, 1), 1);
  EXPECT_EQ(t.RoomPrelimAvailability(1, 2), 0);
  EXPECT_EQ(t.RoomDivisions(1, 1), 1);
  EXPECT_EQ(t.RoomDivisions(1, 2), 0);

  EXPECT_EQ(Trim(t.JudgeName[1]), "Smith, Jo");
  EXPECT_EQ(t.JudgeSchool[1], 402);
  EXPECT_EQ(t.JudgeCommitment(1, 1), 2);
  EXPECT_EQ(t.JudgeCommitment(1, 2), 1);
  EXPECT_EQ(t.PrelimAvailability(1, 1), 1);
  EXPECT_EQ(t.PrelimAvailability(1, 2), 0);
  EXPECT_EQ(t.DivisionEligibility(1, 1), 1);
  EXPECT_EQ(t.DivisionEligibility(1, 2), 0);
  EXPECT_EQ(t.PrelimAvailability(2, 2), 1);
  JudgeRecord judge = JudgeRecord::decode(record(kJudgeFile, 1));
  EXPECT_EQ(judge.rating, '3');
  EXPECT_EQ(judge.hiredRounds, 1);
  EXPECT_EQ(Trim(judge.externalId), "81");
  EXPECT_EQ(JudgeRecord::decode(record(kJudgeFile, 2)).rating, 'K');  // a rating of 10 keeps its column
  NoteRecord note = NoteRecord::decode(record(kJudgeNotesFile, 1));
  EXPECT_EQ(Trim(note.text), "Prefers <evidence> & speed");
  EXPECT_EQ(note.rounds, (std::array<bool, 8>{}));

  // Preferences: 35 gives 4, 86 gives 9; a row with RATING 0 is skipped.
  EXPECT_EQ(t.TeamJudgePref(1, 1), 4);
  EXPECT_EQ(t.TeamJudgePref(2, 2), 9);
  EXPECT_EQ(t.TeamJudgePref(3, 1), 0);
  EXPECT_EQ(record(kPPrefFile, 1)[0], '4');
}

TEST_F(XmlUploadFixture, PrelimResultsByesAndTheFinal) {
  ASSERT_TRUE(RunXmlUpload(t, XmlSiteFile()).done);
  // Round 1: entry 9001 (team 1) beat 9002 (team 2) in room 1 before judge 1.
  EXPECT_EQ(t.Opponent(1, 1), 2);
  EXPECT_EQ(t.Opponent(2, 1), 1);
  EXPECT_EQ(t.DebateRoom(1, 1), 1);
  EXPECT_EQ(t.DebateSide(1, 1), 1);
  EXPECT_EQ(t.DebateSide(2, 1), 2);
  EXPECT_EQ(t.BallotDecision(1, 1, 1), 1);
  EXPECT_EQ(t.BallotDecision(2, 1, 1), 2);
  EXPECT_EQ(t.BallotJudge(1, 1, 1), 1);
  EXPECT_FLOAT_EQ(t.Speaker1Points(1, 1, 1), 28.5f);
  EXPECT_EQ(t.Speaker1Rank(1, 1, 1), 2);
  EXPECT_FLOAT_EQ(t.Speaker2Points(2, 1, 1), 27.5f);
  EXPECT_EQ(t.Speaker2Rank(2, 1, 1), 3);
  // One judge: the other slots are blank, not losses.
  EXPECT_EQ(t.BallotDecision(1, 1, 2), 0);
  EXPECT_EQ(t.BallotJudge(1, 1, 2), 0);
  // Round 2: a bye, no room, no judge.
  EXPECT_EQ(t.RoundOutcome(1, 2), 1);
  EXPECT_EQ(t.Opponent(1, 2), 0);
  EXPECT_EQ(t.DebateRoom(1, 2), 0);
  EXPECT_EQ(t.BallotJudge(1, 2, 1), 0);
  EXPECT_EQ(t.BallotDecision(1, 2, 1), 1);
  EXPECT_FLOAT_EQ(t.Speaker1Points(1, 2, 1), 99.5f);
  EXPECT_EQ(t.BallotDecision(1, 2, 2), 0);
  // The final of division 1: 9002 seeded on side 1, 9001 on the first side (Aff).
  EXPECT_EQ(t.ElimTeam(1, 1, 1, 1), 2);
  EXPECT_EQ(t.ElimTeam(1, 1, 1, 2), 1);
  EXPECT_EQ(t.ElimSideFlag(1, 1, 1), 2);
  EXPECT_EQ(t.ElimRoom(1, 1, 1), 1);
  EXPECT_EQ(t.ElimJudge(1, 1, 1, 1), 1);
  EXPECT_EQ(t.ElimVote(1, 1, 1, 1), 1);
  EXPECT_EQ(t.ElimJudge(1, 1, 1, 2), 2);
  EXPECT_EQ(t.ElimVote(1, 1, 1, 2), 0);  // no decision in the file: blank
  EXPECT_EQ(t.ElimJudge(1, 1, 1, 3), 0);
}

// A school's REGION of two digits, which no region 1-9 of the tournament
// is: the school's record keeps it, and memory holds what the next start
// loads of it (no region).
TEST_F(XmlUploadFixture, ARegionOfTwoDigitsIsHeldAsTheNextStartLoadsIt) {
  std::string file = XmlSiteFile();
  const std::string region = "<REGION>3</REGION>";
  file.replace(file.find(region), region.size(), "<REGION>12</REGION>");
  ASSERT_TRUE(RunXmlUpload(t, file).done);
  auto loaded = makeTournament();
  SetAppFolder(*loaded, folder.path());
  LoadDataFiles(*loaded);
  EXPECT_EQ(t.SchoolRegion[1], loaded->SchoolRegion[1]);
  EXPECT_EQ(t.SchoolRegion[2], 4);
  EXPECT_TRUE(loaded->SchoolRegion == t.SchoolRegion);
}

TEST_F(XmlUploadFixture, TheFilesLoadBackAsTheTablesInMemory) {
  ASSERT_TRUE(RunXmlUpload(t, XmlSiteFile()).done);
  auto loaded = makeTournament();
  SetAppFolder(*loaded, folder.path());
  LoadDataFiles(*loaded);
  const Tournament& l = *loaded;
  EXPECT_TRUE(l.SchoolName == t.SchoolName);
  EXPECT_TRUE(l.SchoolRegion == t.SchoolRegion);
  EXPECT_TRUE(l.SchoolExternalId == t.SchoolExternalId);
  EXPECT_TRUE(l.TeamName == t.TeamName);
  EXPECT_TRUE(l.TeamCode == t.TeamCode);
  EXPECT_TRUE(l.TeamSchool == t.TeamSchool);
  EXPECT_TRUE(l.TeamDivision == t.TeamDivision);
  EXPECT_TRUE(l.TeamRating == t.TeamRating);
  EXPECT_TRUE(l.RoomPriority == t.RoomPriority);
  EXPECT_TRUE(l.StopScheduling == t.StopScheduling);
  EXPECT_TRUE(l.TeamExternalId == t.TeamExternalId);
  EXPECT_TRUE(l.TeamTeamBlock == t.TeamTeamBlock);
  EXPECT_TRUE(l.TeamJudgePref == t.TeamJudgePref);
  EXPECT_TRUE(l.JudgeName == t.JudgeName);
  EXPECT_TRUE(l.JudgeSchool == t.JudgeSchool);
  EXPECT_TRUE(l.JudgeRating == t.JudgeRating);
  EXPECT_TRUE(l.JudgeStop == t.JudgeStop);
  EXPECT_TRUE(l.JudgeHired == t.JudgeHired);
  EXPECT_TRUE(l.JudgeCommitment == t.JudgeCommitment);
  EXPECT_TRUE(l.JudgeExternalId == t.JudgeExternalId);
  EXPECT_TRUE(l.PrelimAvailability == t.PrelimAvailability);
  EXPECT_TRUE(l.DivisionEligibility == t.DivisionEligibility);
  EXPECT_TRUE(l.JudgeNotes == t.JudgeNotes);
  EXPECT_TRUE(l.RoomName == t.RoomName);
  EXPECT_TRUE(l.RoomBuilding == t.RoomBuilding);
  EXPECT_TRUE(l.RoomAccess == t.RoomAccess);
  EXPECT_TRUE(l.RoomPrelimAvailability == t.RoomPrelimAvailability);
  EXPECT_TRUE(l.RoomDivisions == t.RoomDivisions);
  EXPECT_TRUE(l.Opponent == t.Opponent);
  EXPECT_TRUE(l.DebateRoom == t.DebateRoom);
  EXPECT_TRUE(l.DebateSide == t.DebateSide);
  EXPECT_TRUE(l.RoundOutcome == t.RoundOutcome);
  EXPECT_TRUE(l.BallotJudge == t.BallotJudge);
  EXPECT_TRUE(l.BallotDecision == t.BallotDecision);
  EXPECT_TRUE(l.Speaker1Points == t.Speaker1Points);
  EXPECT_TRUE(l.Speaker2Rank == t.Speaker2Rank);
  EXPECT_TRUE(l.ElimTeam == t.ElimTeam);
  EXPECT_TRUE(l.ElimJudge == t.ElimJudge);
  EXPECT_TRUE(l.ElimVote == t.ElimVote);
  EXPECT_TRUE(l.ElimRoom == t.ElimRoom);
  EXPECT_TRUE(l.ElimSideFlag == t.ElimSideFlag);
  // And every other table: the tables in memory are those a start-up reads
  // (which would find the in-use marker of this run).
  auto tables = [](const Tournament& from) {
    auto d = std::make_unique<DataTables>(static_cast<const DataTables&>(from));
    d->AppFolder.clear();
    d->PPrefPath.clear();
    d->AnotherCopyOpen = 0;
    return d;
  };
  EXPECT_EQ(DifferingTables(*tables(l), *tables(t)), "");
}

TEST_F(XmlUploadFixture, UploadedEntrantsStartClean) {
  // What a previous contestant 1 and judge 1 left in memory.
  t.Speaker3Name[1] = "Old Third";
  t.TeamNotes[1] = Left("11111111old note", 240);
  t.TeamJudgeElimPref(1, 2) = 3;
  t.TeamJudgeBlock(1, 2) = 1;
  t.TeamJudgePref(1, 2) = 7;
  t.Opponent(1, 5) = 9;
  t.JudgeHired[1] = 1;
  t.TeamActivated[1] = t.JudgeActivated[1] = 1;
  openData(t, kTeamActivationFile).write(1, ActivationRecord(true));
  openData(t, kJudgeActivationFile).write(1, ActivationRecord(true));
  ASSERT_TRUE(RunXmlUpload(t, XmlSiteFile()).done);
  EXPECT_EQ(t.Speaker3Name[1], Spaces(24));
  EXPECT_EQ(t.TeamNotes[1], Spaces(240));
  EXPECT_EQ(t.TeamJudgeElimPref(1, 2), 0);
  EXPECT_EQ(t.TeamJudgeBlock(1, 2), 0);
  EXPECT_EQ(t.TeamJudgePref(1, 2), 0);
  EXPECT_EQ(t.Opponent(1, 5), 0);
  EXPECT_EQ(t.JudgeHired[1], 0);
  // Not activated, in memory and in the activation files.
  EXPECT_EQ(t.TeamActivated[1], 0);
  EXPECT_EQ(t.JudgeActivated[1], 0);
  EXPECT_EQ(record(kTeamActivationFile, 1), Spaces(10));
  EXPECT_EQ(record(kJudgeActivationFile, 1), Spaces(10));
}

// A bad file is refused with its table and row named; nothing changes.
struct XmlRefusal {
  const char* what;
  std::string from, to;  // the site file with `from` replaced by `to`
  const char* named;     // in the message
};

TEST_F(XmlUploadFixture, ABadFileIsRefusedBeforeAnythingChanges) {
  std::string fifthEvents;
  for (int e = 1; e <= 3; ++e)
    fifthEvents += "<EVENT><ID>" + std::to_string(40 + e) + "</ID><EVENTNAME>E</EVENTNAME></EVENT>";
  const XmlRefusal cases[] = {
      {"five events", "<EVENT_SETTING><ID>1</ID>", fifthEvents + "<EVENT_SETTING><ID>1</ID>", "EVENT"},
      {"an entry ID too long for its column", "<ID>9003</ID>", "<ID>1234567</ID>", "ENTRY row 3"},
      {"an entry of no event", "<EVENT>35</EVENT><RATING>", "<EVENT>36</EVENT><RATING>", "ENTRY row 3"},
      {"a rating too wide", "<RATING>12</RATING>", "<RATING>1200</RATING>", "ENTRY row 1"},
      {"a judge rating above 10", "<RATING>10</RATING>", "<RATING>11</RATING>", "JUDGE row 2"},
      {"rounds committed above 9", "<OBLIGATION>2</OBLIGATION>", "<OBLIGATION>12</OBLIGATION>", "JUDGE row 1"},
      {"a room building above 9", "<BUILDING>2</BUILDING>", "<BUILDING>12</BUILDING>", "ROOM row 1"},
      {"a rank wider than its column", "<SCORE_ID>3</SCORE_ID><SCORE>4</SCORE>",
       "<SCORE_ID>3</SCORE_ID><SCORE>14</SCORE>", "BALLOT_SCORE row 8"},
      {"a decision other than 0 or 1", "<SCORE_ID>1</SCORE_ID><SCORE>0</SCORE>",
       "<SCORE_ID>1</SCORE_ID><SCORE>2</SCORE>", "BALLOT_SCORE row 2"},
      {"speaker points finer than a tenth", "<SCORE_ID>2</SCORE_ID><SCORE>28.5</SCORE>",
       "<SCORE_ID>2</SCORE_ID><SCORE>28.25</SCORE>", "BALLOT_SCORE row 3"},
      {"four ballots of one entry", "<BALLOT><ID>403</ID>",
       "<BALLOT><ID>501</ID><JUDGE>82</JUDGE><PANEL>301</PANEL><ENTRY>9001</ENTRY><SIDE>1</SIDE></BALLOT>"
       "<BALLOT><ID>502</ID><JUDGE>82</JUDGE><PANEL>301</PANEL><ENTRY>9001</ENTRY><SIDE>1</SIDE></BALLOT>"
       "<BALLOT><ID>503</ID><JUDGE>82</JUDGE><PANEL>301</PANEL><ENTRY>9001</ENTRY><SIDE>1</SIDE></BALLOT>"
       "<BALLOT><ID>403</ID>",
       "PANEL row 1"},
      {"four judges on a prelim panel", "<JUDGESPERPANEL>1</JUDGESPERPANEL>", "<JUDGESPERPANEL>4</JUDGESPERPANEL>",
       "ROUND row 1"},
      {"malformed XML", "</TEAMBLOCK>", "</TEAMBLOK>", "line"},
      // Text the records keep holds no line break: the next start would
      // find the record damaged and read it as blank.
      {"a line break in a student's name", "<FIRST>Ann</FIRST>", "<FIRST>An&#10;n</FIRST>",
       "ENTRY_STUDENT row 1: its FIRST holds a control character"},
      {"a carriage return in a school's name", "Hill Prep", "Hill&#13;Prep",
       "SCHOOL row 2: its SCHOOLNAME holds a control character"},
      {"a line break in a room's name", " Science 101 ", "Science&#10;101", "ROOM row 1: its ROOMNAME"},
      {"a line break in a judge's name", "<LAST>Smith</LAST>", "<LAST>Sm&#10;ith</LAST>", "JUDGE row 1: its LAST"},
      {"a line break in an entry's code", "<CODE>Hill CD</CODE>", "<CODE>Hill&#10;CD</CODE>", "ENTRY row 2: its CODE"},
      {"a line break in the tournament's name", "Lakeside Invitational", "Lakeside&#10;Invitational",
       "TOURN row 1: its TOURNNAME"},
      {"a line break in an event's name", "Novice Policy", "Novice&#13;&#10;Policy", "EVENT row 2: its EVENTNAME"},
      {"a line break in the download site", "example.org", "example&#10;org", "TOURN_SETTING row 1: its VALUE"},
  };
  std::string teamBefore = dataBytes("TEAM.DAT"), tournBefore = dataBytes("TOURN.DAT");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    std::string file = XmlSiteFile();
    auto at = file.find(c.from);
    ASSERT_NE(at, std::string::npos);
    file.replace(at, c.from.size(), c.to);
    XmlUploadOutcome out = RunXmlUpload(t, file);
    EXPECT_FALSE(out.done);
    EXPECT_NE(out.refusal.find(c.named), std::string::npos) << out.refusal;
    EXPECT_NE(out.refusal.find("nothing in the KALVData folder was changed"), std::string::npos);
    EXPECT_EQ(dataBytes("TEAM.DAT"), teamBefore);
    EXPECT_EQ(dataBytes("TOURN.DAT"), tournBefore);
    EXPECT_EQ(Trim(t.TeamName[1]), "");
  }
  // More than 400 contestants.
  std::string many;
  for (int n = 1; n <= 401; ++n) many += "<ENTRY><ID>" + std::to_string(n) + "</ID><S>0</S><EVENT>31</EVENT></ENTRY>";
  XmlUploadOutcome out = RunXmlUpload(
      t, XmlDocument("<TOURN><ID>7</ID><TOURNNAME>T</TOURNNAME></TOURN><EVENT><ID>31</ID><N>V</N></EVENT>" + many));
  EXPECT_NE(out.refusal.find("ENTRY row 401"), std::string::npos) << out.refusal;
}

// A judge's note may run over lines, as a note typed on the judge's card:
// the upload keeps it, and the next start loads it whole, as does the
// restore of a backup taken then.
TEST_F(XmlUploadFixture, ANoteOverTwoLinesIsKeptWhole) {
  std::string file = XmlSiteFile();
  const std::string note = "Prefers &lt;evidence&gt; &amp; speed";
  file.replace(file.find(note), note.size(), "Prefers evidence&#13;&#10;and speed");
  ASSERT_TRUE(RunXmlUpload(t, file).done);
  auto started = makeTournament();
  SetAppFolder(*started, folder.path());
  const LoadResult loaded = LoadDataFiles(*started);
  EXPECT_TRUE(loaded.damaged.empty()) << DamagedFilesQuestion(loaded);
  EXPECT_EQ(started->JudgeNotes[1], t.JudgeNotes[1]);
  EXPECT_NE(t.JudgeNotes[1].find("evidence\r\nand speed"), std::string::npos) << t.JudgeNotes[1];
  EXPECT_EQ(CheckRestoreFolder(t.dataFolder()), "");
}

TEST_F(XmlUploadFixture, AFailedWritePutsFilesAndMemoryBack) {
  std::string before = dataBytes("TEAM.DAT");
  {
    WriteFaults faults;
    faults.readOnly("JUDGE.DAT");
    EXPECT_THROW(RunXmlUpload(t, XmlSiteFile()), FileError);
  }
  EXPECT_EQ(dataBytes("TEAM.DAT"), before);
  EXPECT_EQ(Trim(t.TeamName[1]), "");
  EXPECT_EQ(t.TournLines[1], record(kTournFile, 1));
}

TEST_F(XmlUploadFixture, TheProgramsOwnExportLayoutIsRead) {
  // As the export writes it: one blank before the row tags, two before the
  // fields, a school by its record number, "DownloadSite" in mixed case, and
  // the setting by which the file says that the program wrote it.
  std::string own =
      " <TOURN>\r\n  <ID>-99</ID>\r\n  <TOURNNAME>Spring Open</TOURNNAME>\r\n  <STARTDATE>May 2</STARTDATE>\r\n"
      "  <ENDDATE>May 2</ENDDATE>\r\n </TOURN>\r\n"
      " <TOURN_SETTING>\r\n  <TAG>DownloadSite</TAG>\r\n  <VALUE>home</VALUE>\r\n </TOURN_SETTING>\r\n"
      " <TOURN_SETTING>\r\n  <TAG>ExportedBy</TAG>\r\n  <VALUE>KALV</VALUE>\r\n </TOURN_SETTING>\r\n"
      " <ENTRY>\r\n  <ID>3</ID>\r\n  <SCHOOL>1</SCHOOL>\r\n  <EVENT>1</EVENT>\r\n  <RATING>0</RATING>\r\n"
      "  <CODE>Oak AB</CODE>\r\n  <FULLNAME>Oak Ames Bo</FULLNAME>\r\n  <DROPPED>false</DROPPED>\r\n"
      "  <TUBDISABILITY>false</TUBDISABILITY>\r\n  <NOTES>Late &amp; tired</NOTES>\r\n </ENTRY>\r\n"
      " <ENTRY_STUDENT>\r\n  <ID>1</ID>\r\n  <DOWNLOADRECORD>0</DOWNLOADRECORD>\r\n  <SCHOOL>1</SCHOOL>\r\n"
      "  <ENTRY>3</ENTRY>\r\n  <FIRST>Al</FIRST>\r\n  <LAST>Ames</LAST>\r\n </ENTRY_STUDENT>\r\n"
      " <EVENT>\r\n  <ID>1</ID>\r\n  <EVENTNAME>Open</EVENTNAME>\r\n  <ABBR>Open</ABBR>\r\n  <TYPE>Policy</TYPE>\r\n "
      "</EVENT>\r\n"
      " <EVENT_SETTING>\r\n <ID>1</ID>\r\n <EVENT>1</EVENT>\r\n <TAG>DebatersPerTeam</TAG>\r\n <VALUE>2</VALUE>\r\n "
      "</EVENT_SETTING>\r\n"
      " <SCHOOL>\r\n  <ID>1</ID>\r\n  <DOWNLOADRECORD>0</DOWNLOADRECORD>\r\n  <REGION>2</REGION>\r\n"
      "  <SCHOOLNAME>Oak Hill</SCHOOLNAME>\r\n  <CODE>Oak Hill</CODE>\r\n </SCHOOL>\r\n";
  ASSERT_TRUE(RunXmlUpload(t, XmlDocument(own)).done);
  EXPECT_EQ(record(kTournFile, 1), Left("Spring Open", 40));
  EXPECT_EQ(record(kTournFile, 3), Left("May 2", 40));
  EXPECT_EQ(record(kTournFile, 16), Left("home", 40));
  // The contestant keeps its number, its name and its code.
  EXPECT_EQ(Trim(t.TeamName[3]), "Oak Ames Bo");
  EXPECT_EQ(Trim(t.TeamCode[3]), "Oak AB");
  EXPECT_EQ(Trim(NoteRecord::decode(t.TeamNotes[3]).text), "Late & tired");
  EXPECT_EQ(Trim(NoteRecord::decode(record(kTeamNotesFile, 3)).text), "Late & tired");
  EXPECT_EQ(Trim(t.TeamName[1]), "");
  EXPECT_EQ(t.TeamSchool[3], 401);
  EXPECT_EQ(Trim(t.SchoolName[1]), "Oak Hill");
  EXPECT_EQ(Trim(TeamRecord::decode(record(kTeamFile, 3)).speaker1), "Al Ames");
  EXPECT_EQ(record(kTournFile, 9).substr(6, 1), "2");
}

// A registration site numbers its judges across all its tournaments: six
// digits are the usual case. The judge keeps the last five, in memory and
// in JUDGE.DAT, and every reference to it in the file finds it by them.
TEST_F(XmlUploadFixture, SixDigitJudgeIdsKeepTheirLastFiveDigits) {
  std::string file = XmlSiteFile();
  for (auto [from, to] : {std::pair<std::string, std::string>{">81<", ">987654<"}, {">82<", ">123456<"}}) {
    for (std::size_t at = file.find(from); at != std::string::npos; at = file.find(from, at + to.size()))
      file.replace(at, from.size(), to);
  }
  ASSERT_NE(file.find("<JUDGE>987654</JUDGE>"), std::string::npos);
  const XmlUploadOutcome out = RunXmlUpload(t, file);
  ASSERT_TRUE(out.done) << out.refusal;
  EXPECT_EQ(t.JudgeExternalId[1], 87654);
  EXPECT_EQ(t.JudgeExternalId[2], 23456);
  EXPECT_EQ(Trim(JudgeRecord::decode(record(kJudgeFile, 1)).externalId), "87654");
  EXPECT_EQ(t.TeamJudgePref(1, 1), 4);
  EXPECT_EQ(t.TeamJudgePref(2, 2), 9);
  EXPECT_EQ(t.BallotJudge(1, 1, 1), 1);
  EXPECT_EQ(t.ElimJudge(1, 1, 1, 2), 2);
  // After a fresh start-up the preference update of the same file finds
  // the judges by the digits JUDGE.DAT kept.
  auto loaded = makeTournament();
  SetAppFolder(*loaded, folder.path());
  LoadDataFiles(*loaded);
  loaded->TeamJudgePref(1, 1) = 0;
  const XmlUploadOutcome prefs = RunXmlPrefUpload(*loaded, file);
  ASSERT_TRUE(prefs.done) << prefs.refusal;
  EXPECT_EQ(loaded->TeamJudgePref(1, 1), 4);
  EXPECT_EQ(loaded->TeamJudgePref(2, 2), 9);
}

// Record 400 of the judges' notes holds the ballot instruction text: a 400th
// judge of the file takes its number but leaves that text alone.
TEST_F(XmlUploadFixture, AFourHundredthJudgeLeavesTheInstructionTextAlone) {
  NoteRecord instructions;
  instructions.text = "Write the decision clearly";
  t.JudgeNotes[400] = instructions.encode();
  openData(t, kJudgeNotesFile).write(400, instructions.encode());
  std::string judges;
  for (int j = 1; j <= 400; ++j)
    judges += "<JUDGE><ID>" + std::to_string(1000 + j) + "</ID><DL>0</DL><SCHOOL>0</SCHOOL><FIRST>J</FIRST><LAST>N" +
              std::to_string(j) + "</LAST><O>1</O><H>0</H><R>1</R><STOP>0</STOP><F10></F10><NOTES>Note " +
              std::to_string(j) + "</NOTES></JUDGE>";
  const XmlUploadOutcome out = RunXmlUpload(
      t, XmlDocument("<TOURN><ID>7</ID><TOURNNAME>T</TOURNNAME></TOURN><EVENT><ID>1</ID><N>V</N></EVENT>" + judges));
  ASSERT_TRUE(out.done) << out.refusal;
  EXPECT_EQ(Trim(t.JudgeName[400]), "N400, J");
  EXPECT_EQ(Trim(NoteRecord::decode(record(kJudgeNotesFile, 399)).text), "Note 399");
  EXPECT_EQ(Trim(NoteRecord::decode(record(kJudgeNotesFile, 400)).text), "Write the decision clearly");
  EXPECT_EQ(Trim(NoteRecord::decode(t.JudgeNotes[400]).text), "Write the decision clearly");
}

// A file refused by the upload changes no file of the folder and no table in
// memory, and says why in one message.
struct XmlBadFile {
  const char* what;
  std::string file;
  const char* named;  // in the message
};

std::string SiteFileWith(const std::string& from, const std::string& to) {
  std::string file = XmlSiteFile();
  const auto at = file.find(from);
  EXPECT_NE(at, std::string::npos) << from;
  if (at != std::string::npos) file.replace(at, from.size(), to);
  return file;
}

// The site file as a download that broke off inside the first JUDGEPREF row
// leaves it; saved as UTF-8, broken off in the middle of a school's letter.
std::string CutSiteFile() {
  const std::string file = XmlSiteFile();
  return file.substr(0, file.find("<JUDGEPREF>") + 20);
}
std::string CutUtf8SiteFile() {
  const std::string file = Utf8WithMark(SiteFileWith("Hill Prep", "Hill Pr\xE9p"));
  return file.substr(0, file.find("\xC3\xA9") + 1);
}

const char* const kOwnMark = "<TOURN_SETTING><TAG>ExportedBy</TAG><VALUE>KALV</VALUE></TOURN_SETTING>";

std::string OwnFile(const std::string& rows) {
  return XmlDocument(
      "<TOURN><ID>-99</ID><TOURNNAME>Own</TOURNNAME><STARTDATE>May 2</STARTDATE><ENDDATE>May 2</ENDDATE></TOURN>" +
      std::string(kOwnMark) +
      "<EVENT><ID>1</ID><EVENTNAME>Open</EVENTNAME><ABBR>Open</ABBR><TYPE>Policy</TYPE></EVENT>" +
      "<ENTRY><ID>1</ID><SCHOOL>-400</SCHOOL><EVENT>1</EVENT><RATING>0</RATING><CODE>A</CODE><FULLNAME>A</FULLNAME>"
      "<DROPPED>false</DROPPED><TUBDISABILITY>false</TUBDISABILITY><NOTES></NOTES></ENTRY>" +
      "<JUDGE><ID>1</ID><DOWNLOADRECORD>0</DOWNLOADRECORD><SCHOOL>-400</SCHOOL><FIRST>Jo</FIRST><LAST>Ng</LAST>"
      "<OBLIGATION>6</OBLIGATION><HIRED>0</HIRED><TABRATING>1</TABRATING><NOTES></NOTES>"
      "<STOPSCHEDULING>false</STOPSCHEDULING></JUDGE>" +
      rows);
}

// A row of the own file's own, as its export writes one.
std::string OwnRow(const std::string& tag, const std::string& value) {
  return "<TOURN_SETTING><TAG>" + tag + "</TAG><VALUE>" + value + "</VALUE></TOURN_SETTING>";
}

// An entrant's own row with one column changed.
template <class Row>
std::string OwnRowWith(Row row, void (*change)(Row&)) {
  change(row);
  return row.encode();
}

TEST_F(XmlUploadFixture, ABadFileChangesNoFileAndNoTable) {
  ASSERT_TRUE(RunXmlUpload(t, XmlSiteFile()).done);  // a tournament under way
  std::string clash = SiteFileWith("<JUDGE><ID>81</ID>", "<JUDGE><ID>187654</ID>");
  clash.replace(clash.find("<JUDGE><ID>82</ID>"), 18, "<JUDGE><ID>287654</ID>");
  const XmlBadFile cases[] = {
      {"an empty exchange file", XmlDocument(""), "no tournament"},
      {"another XML file", "<?xml version=\"1.0\"?><html><body><p>Minutes</p></body></html>", "no tournament"},
      {"rows without the tournament", XmlDocument("<ENTRY><ID>5</ID><S>1</S><EVENT>1</EVENT></ENTRY>"),
       "no tournament"},
      {"a tournament without events", XmlDocument("<TOURN><ID>7</ID><TOURNNAME>T</TOURNNAME></TOURN>"), "no event"},
      {"two judges whose kept digits clash", clash, "JUDGE rows 1 and 2"},
      {"a judge ID whose last five digits are all 0", SiteFileWith("<JUDGE><ID>81</ID>", "<JUDGE><ID>300000</ID>"),
       "JUDGE row 1"},
      {"a rating of the own file that is no preference",
       OwnFile("<JUDGEPREF><ID>1</ID><TEAM>1</TEAM><JUDGE>1</JUDGE><RATING>12</RATING></JUDGEPREF>"),
       "JUDGEPREF row 1"},
      {"two contestants of the own file with one number",
       OwnFile("<ENTRY><ID>1</ID><SCHOOL>-400</SCHOOL><EVENT>1</EVENT><RATING>0</RATING><CODE>B</CODE>"
               "<FULLNAME>B</FULLNAME></ENTRY>"),
       "ENTRY row 2"},
      {"a judge of the own file numbered above 400",
       OwnFile("<JUDGE><ID>401</ID><DOWNLOADRECORD>0</DOWNLOADRECORD><SCHOOL>-400</SCHOOL><FIRST>A</FIRST>"
               "<LAST>B</LAST><OBLIGATION>6</OBLIGATION><HIRED>0</HIRED><TABRATING>1</TABRATING></JUDGE>"),
       "JUDGE row 2"},
      {"a row of the own file's own longer than its layout",
       OwnFile("<TOURN_SETTING><TAG>Judge1</TAG><VALUE>" + std::string(33, 'x') + "</VALUE></TOURN_SETTING>"),
       "TOURN_SETTING row 2: the value of Judge1 is 33 characters long"},
      {"a settings line of the own file that it does not carry",
       OwnFile("<TOURN_SETTING><TAG>TournLine30</TAG><VALUE>X</VALUE></TOURN_SETTING>"), "TournLine30"},
      {"a contestant's row of the own file numbered above 400",
       OwnFile("<TOURN_SETTING><TAG>ElimPrefs401</TAG><VALUE>1</VALUE></TOURN_SETTING>"), "ElimPrefs401"},
      {"malformed XML", SiteFileWith("</TEAMBLOCK>", "</TEAMBLOK>"), "line"},
      {"cut off inside a row", CutSiteFile(), "line"},
      {"UTF-8 with its mark, cut in the middle of a letter", CutUtf8SiteFile(), "line"},
      // Values of the own file that the screens entering them do not take.
      {"seven judges a debate", OwnFile(OwnRow("TournLine8", "0711")), "TournLine8: column 2"},
      {"a format the setup does not offer", OwnFile(OwnRow("TournLine8", "011?")), "TournLine8: column 4"},
      {"a round letter Z", OwnFile(OwnRow("TournLine8", "0111") + OwnRow("TournLine10", "PPZNNNNNN ")),
       "TournLine10: column 3"},
      {"a power-matched first round", OwnFile(OwnRow("TournLine10", "HPNNNNNNN ")), "TournLine10: column 1"},
      {"a tie-breaker that is none", OwnFile(OwnRow("TournLine12", "WB?")), "TournLine12: column 3"},
      {"an elimination round that is none", OwnFile(OwnRow("TournLine13", "Z   N")), "TournLine13: column 1"},
      {"time blocks out of order", OwnFile(OwnRow("TournLine14", "FS")), "TournLine14: column 2"},
      {"four persons a team", OwnFile(OwnRow("TournLine9", "      4020")), "TournLine9: column 7"},
      {"a judge system that is none", OwnFile(OwnRow("JudgeSystems", "17--")), "JudgeSystems"},
      {"letters among the elimination preferences", OwnFile(OwnRow("ElimPrefs1", "12ab")), "ElimPrefs1"},
      {"preferences under blocks that are none", OwnFile(OwnRow("BlockedPrefs1", "zz")), "BlockedPrefs1"},
      {"a flight Q",
       OwnFile(OwnRow("Team1", OwnRowWith<XmlOwnTeam>({.name = "A"}, [](XmlOwnTeam& o) { o.flight = 'Q'; }))),
       "column 106 of Team1"},
      {"a partner beyond 400",
       OwnFile(OwnRow("Team1", OwnRowWith<XmlOwnTeam>({.name = "A"}, [](XmlOwnTeam& o) { o.partner = "999"; }))),
       "Team1 (partner)"},
      {"a judge's region x",
       OwnFile(OwnRow("Judge1", OwnRowWith<XmlOwnJudge>({.name = "Ng, Jo"}, [](XmlOwnJudge& o) { o.region = 'x'; }))),
       "column 17 of Judge1"},
      {"a room's division flag x",
       OwnFile(OwnRow("Room1", OwnRowWith<XmlOwnRoom>({.name = "Hall"}, [](XmlOwnRoom& o) { o.divisions = "YxNN"; }))),
       "column 18 of Room1"},
      {"a room building x", OwnFile("<ROOM><ID>1</ID><BUILDING>x</BUILDING><ROOMNAME>Hall</ROOMNAME></ROOM>"),
       "ROOM row 1: its BUILDING"},
      {"a preference for contestant 999",
       OwnFile("<JUDGEPREF><ID>1</ID><TEAM>999</TEAM><JUDGE>1</JUDGE><RATING>3</RATING></JUDGEPREF>"),
       "JUDGEPREF row 1: its TEAM"},
      {"a preference for a judge the file does not have",
       OwnFile("<JUDGEPREF><ID>1</ID><TEAM>1</TEAM><JUDGE>2</JUDGE><RATING>3</RATING></JUDGEPREF>"),
       "JUDGEPREF row 1: its JUDGE"},
      {"a team block with a contestant the file does not have",
       OwnFile("<TEAMBLOCK><ID>1</ID><TEAM1>1</TEAM1><TEAM2>7</TEAM2></TEAMBLOCK>"), "TEAMBLOCK row 1"},
      {"a student of a contestant the file does not have",
       OwnFile("<ENTRY_STUDENT><ID>1</ID><DOWNLOADRECORD>0</DOWNLOADRECORD><SCHOOL>-400</SCHOOL><ENTRY>4</ENTRY>"
               "<FIRST>A</FIRST><LAST>B</LAST></ENTRY_STUDENT>"),
       "ENTRY_STUDENT row 1"},
      {"a flag that is neither true nor false",
       OwnFile("<ROOM><ID>1</ID><BUILDING>1</BUILDING><ROOMNAME>Hall</ROOMNAME><QUALITY>1</QUALITY>"
               "<CAPACITY>25</CAPACITY><NOTES></NOTES><INACTIVE>maybe</INACTIVE></ROOM>"),
       "ROOM row 1: its INACTIVE"},
      {"a line break in a name",
       OwnFile("<ENTRY><ID>2</ID><SCHOOL>-400</SCHOOL><EVENT>1</EVENT><RATING>0</RATING><CODE>B</CODE>"
               "<FULLNAME>B&#10;C</FULLNAME></ENTRY>"),
       "ENTRY row 2: its FULLNAME"},
      {"a school number that is none",
       OwnFile("<ENTRY><ID>2</ID><SCHOOL>401</SCHOOL><EVENT>1</EVENT><RATING>0</RATING><CODE>B</CODE>"
               "<FULLNAME>B</FULLNAME></ENTRY>"),
       "ENTRY row 2: its SCHOOL"},
      {"a rating of letters",
       OwnFile("<ENTRY><ID>2</ID><SCHOOL>-400</SCHOOL><EVENT>1</EVENT><RATING>1x</RATING></ENTRY>"),
       "ENTRY row 2: its RATING"},
      {"an event beyond the divisions",
       OwnFile(OwnRow("TournLine8", "0111") +
               "<EVENT><ID>2</ID><EVENTNAME>Novice</EVENTNAME><ABBR>N</ABBR><TYPE>Policy</TYPE></EVENT>"),
       "EVENT row 2"},
  };
  for (const XmlBadFile& c : cases) {
    SCOPED_TRACE(c.what);
    const UploadSnapshot before(t);
    const XmlUploadOutcome out = RunXmlUpload(t, c.file);
    EXPECT_FALSE(out.done);
    EXPECT_NE(out.refusal.find(c.named), std::string::npos) << out.refusal;
    EXPECT_NE(out.refusal.find("nothing in the KALVData folder was changed"), std::string::npos) << out.refusal;
    before.expectUnchanged(t);
  }
}

TEST_F(XmlUploadFixture, ABadPreferenceFileChangesNoFileAndNoTable) {
  ASSERT_TRUE(RunXmlUpload(t, XmlSiteFile()).done);
  const XmlBadFile cases[] = {
      {"a file without preferences", XmlDocument("<TOURN><ID>7</ID><TOURNNAME>T</TOURNNAME></TOURN>"), "JUDGEPREF"},
      {"an empty exchange file", XmlDocument(""), "JUDGEPREF"},
      {"preferences of another tournament",
       XmlDocument("<JUDGEPREF><ID>1</ID><TEAM>1234</TEAM><JUDGE>4321</JUDGE><RATING>1</RATING><P>50</P></JUDGEPREF>"),
       "names a contestant and a judge that KALV holds"},
      {"preferences that name nobody",
       XmlDocument("<JUDGEPREF><ID>1</ID><TEAM></TEAM><JUDGE>0</JUDGE><RATING>3</RATING></JUDGEPREF>"),
       "names a contestant and a judge that KALV holds"},
      {"a rating of the own file that is no preference",
       OwnFile("<JUDGEPREF><ID>1</ID><TEAM>1</TEAM><JUDGE>1</JUDGE><RATING>-3</RATING></JUDGEPREF>"),
       "JUDGEPREF row 1"},
      {"two judges whose kept digits clash",
       XmlDocument(
           "<JUDGE><ID>187654</ID></JUDGE><JUDGE><ID>287654</ID></JUDGE>"
           "<JUDGEPREF><ID>1</ID><TEAM>9001</TEAM><JUDGE>187654</JUDGE><RATING>1</RATING><P>50</P></JUDGEPREF>"),
       "JUDGE rows 1 and 2"},
      {"a row of the own file's own longer than its layout",
       OwnFile("<JUDGEPREF><ID>1</ID><TEAM>1</TEAM><JUDGE>1</JUDGE><RATING>999</RATING></JUDGEPREF>"
               "<TOURN_SETTING><TAG>BlockedPrefs1</TAG><VALUE>" +
               std::string(401, '1') + "</VALUE></TOURN_SETTING>"),
       "BlockedPrefs1"},
      {"malformed XML", "<R><JUDGEPREF><ID>1</ID></JUDGEPREFF></R>", "line"},
      {"cut off inside a row", CutSiteFile(), "line"},
  };
  for (const XmlBadFile& c : cases) {
    SCOPED_TRACE(c.what);
    const UploadSnapshot before(t);
    const XmlUploadOutcome out = RunXmlPrefUpload(t, c.file);
    EXPECT_FALSE(out.done);
    EXPECT_NE(out.refusal.find(c.named), std::string::npos) << out.refusal;
    before.expectUnchanged(t);
  }
}

// A site file saved as "Unicode" or "UTF-8" (with its byte-order mark), or
// with its lines ended by a carriage return, a line feed or both, uploads as
// the file itself does.
TEST_F(XmlUploadFixture, ASavedSiteFileIsReadAsItself) {
  ASSERT_TRUE(RunXmlUpload(t, XmlSiteFile()).done);
  const UploadSnapshot asItself(t);
  for (const SavedFile& f : SavedAsEditorsDo(XmlSiteFile())) {
    SCOPED_TRACE(f.what);
    const XmlUploadOutcome out = RunXmlUpload(t, f.bytes);
    EXPECT_TRUE(out.done) << out.refusal;
    asItself.expectUnchanged(t);
    EXPECT_TRUE(RunXmlPrefUpload(t, f.bytes).done);
    asItself.expectUnchanged(t);
  }
}

// A registration site's file reads the same whatever the order of its rows
// (the rounds go by their time slots) and of the fields of a row where the
// exchange layout names them.
TEST_F(XmlUploadFixture, ASiteFileReadsTheSameWhateverTheOrderOfItsRowsAndFields) {
  ASSERT_TRUE(RunXmlUpload(t, XmlSiteFile()).done);
  EXPECT_EQ(Trim(t.TeamName[1]), "Lakeside AB");
  EXPECT_EQ(t.TournLines[10].substr(0, 10), "PLNNNNNNN ");
  const UploadSnapshot asItself(t);
  std::string roundsOutOfOrder = XmlSiteFile();
  {
    const std::size_t first = roundsOutOfOrder.find("<ROUND><ID>101</ID>");
    const std::size_t second = roundsOutOfOrder.find("<ROUND><ID>102</ID>");
    const std::size_t end = roundsOutOfOrder.find('\n', second) + 1;
    const std::string row = roundsOutOfOrder.substr(second, end - second);
    roundsOutOfOrder.erase(second, end - second);
    roundsOutOfOrder.insert(first, row);
  }
  struct Variant {
    const char* what;
    std::string file;
  };
  const Variant variants[] = {
      {"the round of the second time slot before that of the first", roundsOutOfOrder},
      {"CODE and FULLNAME before RATING",
       WithFieldOrder(XmlSiteFile(), "ENTRY", {"ID", "SCHOOL", "EVENT", "CODE", "FULLNAME"})},
      {"the entries' fields the other way round", WithFieldOrder(XmlSiteFile(), "ENTRY")},
      {"the students' fields the other way round", WithFieldOrder(XmlSiteFile(), "ENTRY_STUDENT")},
      {"the schools' fields the other way round", WithFieldOrder(XmlSiteFile(), "SCHOOL")},
      {"the rounds' fields the other way round", WithFieldOrder(XmlSiteFile(), "ROUND")},
      {"the events' fields the other way round", WithFieldOrder(XmlSiteFile(), "EVENT")},
      {"the event settings' fields the other way round", WithFieldOrder(XmlSiteFile(), "EVENT_SETTING")},
      {"the tournament's fields the other way round", WithFieldOrder(XmlSiteFile(), "TOURN")},
      {"the settings' VALUE before TAG", WithFieldOrder(XmlSiteFile(), "TOURN_SETTING")},
      {"the tie-breaks' fields the other way round", WithFieldOrder(XmlSiteFile(), "TIEBREAK")},
      {"the tie-break sets' fields the other way round", WithFieldOrder(XmlSiteFile(), "TIEBREAK_SET")},
      {"the score settings' fields the other way round", WithFieldOrder(XmlSiteFile(), "SCORE_SETTING")},
      {"the time slots' fields the other way round", WithFieldOrder(XmlSiteFile(), "TIMESLOT")},
  };
  for (const Variant& v : variants) {
    SCOPED_TRACE(v.what);
    ASSERT_NE(v.file, XmlSiteFile());
    const XmlUploadOutcome out = RunXmlUpload(t, v.file);
    EXPECT_TRUE(out.done) << out.refusal;
    asItself.expectUnchanged(t);
  }
}

// ---------------------------------------------------------------- preferences only

TEST_F(XmlUploadFixture, PreferenceOnlyUpdateMapsThroughTheHeldIdentifiers) {
  ASSERT_TRUE(RunXmlUpload(t, XmlSiteFile()).done);
  // The operator has since dropped nothing but renumbered: judge 81 is now judge 5.
  t.JudgeExternalId[5] = 81;
  t.JudgeExternalId[1] = 0;
  std::string rows;
  const std::pair<int, int> values[] = {{15, 2}, {25, 2}, {35, 4}, {0, 1}, {14, 1}, {85, 8}, {86, 9}, {150, 9}};
  int id = 1;
  for (auto [value, expected] : values) {
    (void)expected;
    rows += "<JUDGEPREF><ID>" + std::to_string(id) + "</ID><TEAM>" + std::to_string(9000 + id % 3 + 1) +
            "</TEAM><JUDGE>81</JUDGE><RATING>1</RATING><P>" + std::to_string(value) + "</P></JUDGEPREF>";
    ++id;
  }
  // The same pair twice: the later row wins.
  ASSERT_TRUE(RunXmlPrefUpload(t, XmlDocument(rows)).done);
  // Rows 1..8 go to teams 2,3,1,2,3,1,2,3; the last for each team wins.
  EXPECT_EQ(t.TeamJudgePref(1, 5), 8);  // row 6: 85
  EXPECT_EQ(t.TeamJudgePref(2, 5), 9);  // row 7: 86
  EXPECT_EQ(t.TeamJudgePref(3, 5), 9);  // row 8: 150
  // The preferences for judges the file does not name (judge 1, no longer
  // held as 81, and judge 2) are not the file's to change: they stay, in
  // memory and in the file.
  EXPECT_EQ(t.TeamJudgePref(1, 1), 4);
  EXPECT_EQ(t.TeamJudgePref(2, 2), 9);
  EXPECT_EQ(record(kPPrefFile, 1), Left("4   8", 400));
  // One value per case, each alone.
  for (auto [value, expected] : values) {
    SCOPED_TRACE(value);
    std::string one = "<JUDGEPREF><ID>1</ID><TEAM>9001</TEAM><JUDGE>81</JUDGE><RATING>1</RATING><P>" +
                      std::to_string(value) + "</P></JUDGEPREF>";
    ASSERT_TRUE(RunXmlPrefUpload(t, XmlDocument(one)).done);
    EXPECT_EQ(t.TeamJudgePref(1, 5), expected);
  }
  // A row without a fifth field, in a file that does not say the program
  // wrote it: preference 1.
  ASSERT_TRUE(
      RunXmlPrefUpload(
          t, XmlDocument("<JUDGEPREF><ID>1</ID><TEAM>9001</TEAM><JUDGE>81</JUDGE><RATING>3</RATING></JUDGEPREF>"))
          .done);
  EXPECT_EQ(t.TeamJudgePref(1, 5), 1);
  // A judge or contestant without an identifier matches nothing: a row for
  // them changes nothing beside the rows that name contestants and judges.
  ASSERT_TRUE(
      RunXmlPrefUpload(
          t,
          XmlDocument("<JUDGEPREF><ID>1</ID><TEAM></TEAM><JUDGE>0</JUDGE><RATING>3</RATING></JUDGEPREF>"
                      "<JUDGEPREF><ID>2</ID><TEAM>9002</TEAM><JUDGE>81</JUDGE><RATING>3</RATING><P>20</P></JUDGEPREF>"))
          .done);
  EXPECT_EQ(t.TeamJudgePref(4, 2), 0);
  EXPECT_EQ(t.TeamJudgePref(2, 5), 2);
  EXPECT_EQ(record(kPPrefFile, 4), Spaces(400));
}

}  // namespace
}  // namespace kalv::test
