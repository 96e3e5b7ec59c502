// Every record layout: hand-written records checked column by column, and
// values that survive a write and a read.

#include <gtest/gtest.h>

#include "data/Codec.h"
#include "data/Records.h"
#include "data/Settings.h"

namespace kalv::test {

namespace {

// Checks the fixed-width text records against rows spelled out by hand. A typical test fills a
// record or a fresh tournament, joins the expected columns into one string, compares it with the
// encoder's output, then loads that string and reads the values back. Some values are meant to
// change on the way, such as an overlong id or a rating that is never stored, so the tests pin
// those losses too. Each test makes its own objects, so their order does not matter.
std::string pad(const std::string& s, int n) { return Left(s, n); }

TEST(Records, TeamRecordColumns) {
  TeamRecord r;
  r.name = "Lincoln High AB";
  r.code = "LINCAB";
  r.speaker1 = "Adams, Ann";
  r.speaker2 = "Baker, Bo";
  r.rating = "12";
  r.school = "437";
  r.sameRoom = 'Y';
  r.stop = 'N';
  r.flight = 'A';
  r.fourPersonLock = 0;
  r.partner = 123;
  r.division = 2;
  r.externalId = "0";
  // The widths add up as 24 + 8 + 24 + 24 + 3 + 3 + 3 flags + 1 + 3 + 1 + 6 = 100. A lock of 0 is
  // written as a blank, not as a digit.
  std::string want = pad("Lincoln High AB", 24) + pad("LINCAB", 8) + pad("Adams, Ann", 24) + pad("Baker, Bo", 24) +
                     "12 " + "437" + "YNA" + " " + "123" + "2" + "0     ";
  // Checks the hand-built row itself, so a miscounted column stops the test here instead of
  // looking like an encoder fault.
  ASSERT_EQ(want.size(), 100u);
  EXPECT_EQ(r.encode(), want);

  auto t = makeTournament();
  ApplyTeamRecord(*t, 9, want);
  // Text fields keep their trailing blanks when loaded, so comparisons need the padded form.
  EXPECT_EQ(t->TeamName[9], pad("Lincoln High AB", 24));
  EXPECT_EQ(t->TeamCode[9], pad("LINCAB", 8));
  EXPECT_EQ(t->TeamRating[9], 12);
  EXPECT_EQ(t->TeamSchool[9], 437);
  EXPECT_EQ(t->RoomPriority[9], 1);
  EXPECT_EQ(t->StopScheduling[9], 0);
  EXPECT_EQ(t->FlightRequest[9], 1);
  EXPECT_EQ(t->FourPersonLock[9], 0);
  EXPECT_EQ(t->PartnerTeam[9], 123);
  EXPECT_EQ(t->TeamDivision[9], 2);
  TeamRecord back = TeamRecord::decode(want);
  EXPECT_EQ(back.encode(), want);
  // The 86 blanks run through the school number, NNN fills the three flag columns, and the last 11
  // cover lock, partner, division and external id.
  EXPECT_EQ(ClearedTeamRecord(), Spaces(86) + "NNN" + Spaces(11));
}

TEST(Records, TeamRecordLoadRules) {
  auto t = makeTournament();
  // A free record loads only its name.
  std::string free = Spaces(24) + pad("CODE", 8) + Spaces(48) + "5  " + "437" + "YYA" + "1" + "123" + "3" + "0     ";
  ApplyTeamRecord(*t, 4, free);
  // The record does hold 437 and CODE, so the zero and the empty code show that a blank name makes
  // the loader skip them.
  EXPECT_EQ(t->TeamSchool[4], 0);
  EXPECT_EQ(t->TeamCode[4], "");
  // Division from the legacy ranges when column 94 is 0 or blank.
  t->TournLines[9] =
      "  1 40    "
      " 41 80    " +
      Spaces(20);
  // Must run after the options line is set and before the records are applied: it turns the line
  // into ranges, 1 to 40 for division 1 and 41 to 80 for division 2. Hence team 55 gets 2 and team
  // 12 gets 1.
  DecodeDivisionOptions(*t);
  std::string rec = pad("Team", 24) + Spaces(76);
  ApplyTeamRecord(*t, 55, rec);
  EXPECT_EQ(t->TeamDivision[55], 2);
  ApplyTeamRecord(*t, 12, rec);
  EXPECT_EQ(t->TeamDivision[12], 1);
  // Numbers that would index a table outside its range load as 0.
  std::string bad = pad("Team", 24) + Spaces(56) + "   " + "999" + "NNN" + "7" + "812" + "9" + "0     ";
  ApplyTeamRecord(*t, 13, bad);
  EXPECT_EQ(t->TeamSchool[13], 0);
  EXPECT_EQ(t->PartnerTeam[13], 0);
  EXPECT_EQ(t->FourPersonLock[13], 0);
  // The 9 in column 94 counts as 0, which then falls back to the legacy ranges; team 13 lies in 1
  // to 40, so the result is 1 rather than 0.
  EXPECT_EQ(t->TeamDivision[13], 1);
}

TEST(Records, JudgeRecordColumns) {
  JudgeRecord j;
  j.name = "Smith, Pat";
  j.school = "402";
  j.prelim = {true, true, false, true, true, true, false, false, true};
  j.elim = {true, false, true, false, false, false};
  j.divisions = {true, false, false, true};
  j.region = 3;
  j.rating = 'B';
  j.column = '2';
  j.hired = '1';
  j.stop = '0';
  j.committed = 6;
  j.hiredRounds = 2;
  j.externalId = "0";
  std::string want = pad("Smith, Pat", 16) + "402" + "YYNYYYNNY" + "YNYNNN" + "YNNY" + "3" + "B" + "2" + "1" + "0" +
                     "6" + "2" + "0    ";
  ASSERT_EQ(want.size(), 50u);
  EXPECT_EQ(j.encode(), want);
  EXPECT_EQ(JudgeRecord::decode(want).encode(), want);
  auto t = makeTournament();
  ApplyJudgeRecord(*t, 7, want);
  EXPECT_EQ(t->JudgeSchool[7], 402);
  // The tables count from 1 and the arrays from 0: round 3 is prelim[2], which is false.
  EXPECT_EQ(t->PrelimAvailability(7, 3), 0);
  EXPECT_EQ(t->PrelimAvailability(7, 9), 1);
  EXPECT_EQ(t->ElimAvailability(7, 3), 1);
  EXPECT_EQ(t->DivisionEligibility(7, 4), 1);
  EXPECT_EQ(t->JudgeRegion[7], 3);
  EXPECT_EQ(t->JudgeRating[7], 2);
  EXPECT_EQ(t->JudgeColumn[7], 2);
  EXPECT_EQ(t->JudgeHired[7], 1);
  EXPECT_EQ(t->JudgeCommitment(7, 1), 6);
  EXPECT_EQ(t->JudgeCommitment(7, 2), 2);
  struct Case {
    char c;
    int v;
  } ratings[] = {{'A', 1}, {'1', 1}, {'B', 2}, {'2', 2}, {'C', 3}, {'3', 3}, {'7', 7}, {'K', 10}, {' ', 0}, {'Z', 0}};
  for (auto c : ratings) EXPECT_EQ(JudgeRatingValue(c.c), c.v) << c.c;
  j.rating = 'Z';  // never stored
  // The rating follows name 16, school 3, prelims 9, elims 6, divisions 4 and region 1, which puts
  // it in column 40. An unknown letter leaves that column blank.
  EXPECT_EQ(Col(j.encode(), 40), ' ');
}

TEST(Records, RoomRecordColumns) {
  RoomRecord r;
  r.name = "Hall 101";
  r.building = '2';
  r.prelim.fill(true);
  r.elim = {false, true, false, false, false, true};
  r.divisions = {true, true, false, false};
  r.stop = '0';
  r.access = '0';
  std::string want = pad("Hall 101", 16) + "2" + "YYYYYYYYY" + "NYNNNY" + "YYNN" + "0" + "0" + "  ";
  ASSERT_EQ(want.size(), 40u);
  EXPECT_EQ(r.encode(), want);
  auto t = makeTournament();
  ApplyRoomRecord(*t, 3, want);
  EXPECT_EQ(t->RoomBuilding[3], 2);
  EXPECT_EQ(t->RoomElimAvailability(3, 6), 1);
  EXPECT_EQ(t->RoomDivisions(3, 3), 0);
  EXPECT_EQ(t->RoomAccess[3], 2);  // "0" reads as normal access
  // A blank and a "0" are different inputs here: the blank gives 0, while "0" gives 2.
  EXPECT_EQ(RoomAccessValue(' '), 0);
}

TEST(Records, DebaterIdColumns) {
  DebaterIdRecord d;
  d.debater1Id = "1234567";  // cut to 6
  d.debater2Id = "88";
  d.studentRecordLink = "42";
  d.entryDownloadId = "901";
  d.debater1Name = "Ana Diaz";
  d.debater2Name = "Bo Lee";
  const std::string rec =
      "123456" + pad("88", 6) + pad("42", 4) + pad("901", 6) + pad("Ana Diaz", 24) + pad("Bo Lee", 24) + Spaces(30);
  ASSERT_EQ(rec.size(), 100u);
  EXPECT_EQ(d.encode(), rec);
  // Unlike the team name in the tournament, these decoded fields come back without their padding.
  const DebaterIdRecord back = DebaterIdRecord::decode(rec);
  EXPECT_EQ(back.debater1Id, "123456");
  EXPECT_EQ(back.entryDownloadId, "901");
  EXPECT_EQ(back.debater1Name, "Ana Diaz");
  EXPECT_EQ(back.debater2Name, "Bo Lee");
  // A blank record reads as empty fields.
  EXPECT_EQ(DebaterIdRecord::decode(Spaces(100)).debater1Name, "");
  EXPECT_EQ(DebaterIdRecord{}.encode(), Spaces(100));
}

TEST(Records, SchoolNoteAndActivationColumns) {
  SchoolRecord s;
  s.name = "Central";
  s.regionText = "4 ";
  // Each fee takes eight columns. The first is kept for the sign, so 25 starts with a blank and -3
  // with its minus.
  s.fees = {25, 12.5f, 0, -3, 0, 0, 0, 34.5f};
  s.diocese = "12";
  std::string want = pad("Central", 24) + "4 " + " 25     " + " 12.5   " + " 0      " + "-3      " + " 0      " +
                     " 0      " + " 0      " + " 34.5   " + Spaces(5) + "   12";
  ASSERT_EQ(want.size(), 100u);
  EXPECT_EQ(s.encode(), want);
  SchoolRecord back = SchoolRecord::decode(want);
  EXPECT_EQ(back.fees[3], -3.0f);
  // The diocese is right-aligned in five columns, and decoding keeps the leading blanks.
  EXPECT_EQ(back.diocese, "   12");
  EXPECT_TRUE(IsFreeSchoolName(" 0 "));
  EXPECT_FALSE(IsFreeSchoolName("A"));

  NoteRecord n;
  n.rounds = {true, false, false, true, false, false, false, true};
  n.text = "Needs ground floor";
  std::string note = "10010001" + pad("Needs ground floor", 232);
  EXPECT_EQ(n.encode(), note);
  EXPECT_EQ(NoteRecord::decode(note).encode(), note);
  EXPECT_EQ(ActivationRecord(true), "1" + Spaces(9));
  // The inactive state is written as blanks, not as "0".
  EXPECT_EQ(ActivationRecord(false), Spaces(10));
}

TEST(Records, PreferenceRows) {
  struct Case {
    PrefKind kind;
    char c;
    int v;
  } cases[] = {{PrefKind::Prelim, '7', 7}, {PrefKind::Prelim, ' ', 0}, {PrefKind::Elim, 'S', 14},
               {PrefKind::Elim, 'X', 10},  {PrefKind::Elim, 'R', 1},   {PrefKind::Elim, 'N', 2},
               {PrefKind::Elim, '6', 6},   {PrefKind::Block, 'X', 1},  {PrefKind::TeamBlock, 'X', 1},
               {PrefKind::Block, 'Y', 0}};
  // The same letter depends on the kind of row: X is 10 in an elim row but 1 in a block row.
  for (auto c : cases) EXPECT_EQ(PrefValue(c.kind, c.c), c.v) << c.c;
  auto t = makeTournament();
  t->TeamJudgePref(2, 1) = 3;
  t->TeamJudgePref(2, 3) = 9;
  // Judge 2 has no preference and is written as a blank. The row is filled to 400 columns however
  // few judges are passed.
  EXPECT_EQ(EncodePrefRow(*t, PrefKind::Prelim, 2, 3), "3 9" + Spaces(397));
  ApplyPrefRow(*t, PrefKind::Elim, 5, "S X1", 3);
  EXPECT_EQ(t->TeamJudgeElimPref(5, 1), 14);
  EXPECT_EQ(t->TeamJudgeElimPref(5, 3), 10);
  EXPECT_EQ(t->TeamJudgeElimPref(5, 4), 0);  // beyond the judges read
}

TEST(Records, PrelimRecordColumns) {
  auto t = makeTournament();
  int team = 5;
  t->Opponent(team, 1) = 12;
  t->DebateRoom(team, 1) = 145;
  t->DebateSide(team, 1) = 1;
  t->DebateSide(team, 2) = 2;
  t->RoundOutcome(team, 2) = 1;
  t->RoundOutcome(team, 3) = 3;  // a round-robin sit-out is not stored
  t->PullFlag(team, 1) = 2;
  t->BallotDecision(team, 1, 2) = 1;
  t->Speaker1Points(team, 1, 1) = 27.25f;
  t->Speaker2Points(team, 9, 3) = 99.5f;
  t->Speaker1Rank(team, 1, 1) = 12;
  t->BallotJudge(team, 2, 3) = 7;
  t->DebateFlight(team, 9) = 2;
  t->PairedBracket(team, 4) = 3;
  t->BracketMark(team, 4) = 9;
  // Offsets below count from 0. Fields are grouped by kind and then by round, nine rounds each,
  // with three ballots a round where a field has them.
  std::string rec = EncodePrelimRecord(*t, team);
  ASSERT_EQ(rec.size(), 550u);
  EXPECT_EQ(rec.substr(0, 6), " 12  0");
  EXPECT_EQ(rec.substr(27, 3), "145");
  EXPECT_EQ(rec.substr(54, 3), "AN ");
  // Round 2's outcome 1 becomes B; the 3 in round 3 leaves a blank, which is why it loads as 0
  // further down.
  EXPECT_EQ(rec.substr(63, 3), " B ");
  EXPECT_EQ(rec.substr(72, 1), "D");
  EXPECT_EQ(rec.substr(81, 3), "010");
  EXPECT_EQ(rec.substr(108, 5), " 27.2");
  // Round 9, ballot 3: eight rounds of 15 columns, then two ballots of 5, past the start of
  // speaker 2's points at 243.
  EXPECT_EQ(rec.substr(243 + 15 * 8 + 10, 5), " 99.5");
  // A rank has one column, so 12 keeps only its last digit and loads back as 2.
  EXPECT_EQ(rec.substr(378, 1), "2");
  EXPECT_EQ(rec.substr(432 + 9 + 6, 3), "  7");
  EXPECT_EQ(rec.substr(513 + 8, 1), "2");
  EXPECT_EQ(rec.substr(522 + 3, 1), "3");
  EXPECT_EQ(rec.substr(531 + 3, 1), "9");
  EXPECT_EQ(rec.substr(540), Spaces(10));

  auto u = makeTournament();
  ApplyPrelimRecord(*u, team, rec);
  EXPECT_EQ(u->Opponent(team, 1), 12);
  EXPECT_EQ(u->DebateRoom(team, 1), 145);
  EXPECT_EQ(u->RoundOutcome(team, 2), 1);
  EXPECT_EQ(u->RoundOutcome(team, 3), 0);
  EXPECT_EQ(u->Speaker1Points(team, 1, 1), 27.2f);
  EXPECT_EQ(u->Speaker2Points(team, 9, 3), 99.5f);
  EXPECT_EQ(u->Speaker1Rank(team, 1, 1), 2);
  EXPECT_EQ(u->BallotJudge(team, 2, 3), 7);
  EXPECT_EQ(u->DebateFlight(team, 9), 2);
  // What is lost goes at the first save: 27.25 is already 27.2 in the record, so saving the loaded
  // values gives the same bytes again.
  EXPECT_EQ(EncodePrelimRecord(*u, team), rec);
  // A formatted record reads as zeros everywhere.
  auto blank = makeTournament();
  ApplyPrelimRecord(*blank, 1, Spaces(550));
  auto saved = EncodePrelimRecord(*blank, 1);
  // Blanks load as zeros but zeros are written as digits, so a formatted record does not come back
  // byte for byte.
  EXPECT_EQ(saved.substr(0, 3), "  0");
  EXPECT_EQ(saved.substr(108, 5), " 0   ");
}

TEST(Records, ThirdSpeakerTail) {
  auto t = makeTournament();
  t->Speaker3Points(2, 1, 1) = 28.5f;
  t->Speaker3Rank(2, 9, 3) = 4;
  t->ReplyPoints(2, 2, 2) = 14.0f;
  std::string tail = EncodeThirdSpeakerTail(*t, 2);
  ASSERT_EQ(tail.size(), 326u);
  // The encoder gives only the part after the name, while the loader takes the whole record, so
  // the 24 name columns go in front: 24 + 326 = 350.
  std::string rec = pad("Third, Speaker", 24) + tail;
  EXPECT_EQ(Field(rec, 25, 5), " 28.5");
  // Field counts from 1. Points fill columns 25 to 159 and ranks 160 to 186, so 186 is round 9,
  // ballot 3.
  EXPECT_EQ(Field(rec, 186, 1), "4");
  EXPECT_EQ(Field(rec, 187 + 15 + 5, 5), " 14  ");
  EXPECT_EQ(Field(rec, 322, 29), Spaces(29));
  auto u = makeTournament();
  ApplyThirdSpeakerPoints(*u, 2, rec);
  EXPECT_EQ(u->ReplyPoints(2, 2, 2), 14.0f);
  EXPECT_EQ(u->Speaker3Rank(2, 9, 3), 4);
}

// The points the records keep exactly are the whole, half and tenth points
// that a points field reads back as they were written; finer points, and
// points too wide for the field, are not kept.
TEST(Records, PointsKeptExactlyAreThoseThePointsFieldReadsBack) {
  // Counting whole tenths from -99.9 to 100.0 avoids the drift of adding 0.1 repeatedly.
  for (int tenths = -999; tenths <= 1000; ++tenths) {
    const double v = tenths / 10.0;
    ASSERT_TRUE(PointsKeptExactly(v)) << v;
    const float stored = static_cast<float>(v);
    // Both sides are compared as float, the type the points are stored in; a tenth such as 27.1
    // has no exact binary value, so a double would differ.
    ASSERT_EQ(static_cast<float>(Val(P5(stored))), stored) << v;
  }
  for (double v : {27.25, 27.55, 9.25, 0.05, -0.05, 29.99, 100.5, 1000.5, 123456.0, 1e30})
    EXPECT_FALSE(PointsKeptExactly(v)) << v;
  EXPECT_TRUE(PointsKeptExactly(99.5)) << "the average marker";
  // Four digits and the sign column just fill the five columns, whereas 100.5 needs six.
  EXPECT_TRUE(PointsKeptExactly(9999));
}

TEST(Records, ElimSegmentsAndPlaces) {
  struct Place {
    int level, debate;
    const char* file;
    int record;
  } places[] = {{1, 1, "EREST.DAT", 15}, {1, 2, "EREST.DAT", 0},   {2, 2, "EREST.DAT", 14},
                {3, 1, "EREST.DAT", 9},  {3, 5, "EREST.DAT", 0},   {4, 8, "EREST.DAT", 8},
                {4, 9, "EREST.DAT", 0},  {5, 16, "EDOUB.DAT", 16}, {6, 32, "ETRIP.DAT", 32}};
  // Record 0 means the level has no such debate. In EREST.DAT the larger levels come first: level
  // 4 ends at record 8, so level 3 starts at 9, and its debate 5 has no place.
  for (auto p : places) {
    ElimPlace e = ElimPlaceOf(p.level, p.debate);
    EXPECT_EQ(e.record, p.record) << p.level << "/" << p.debate;
    if (p.record) EXPECT_STREQ(e.file->name, p.file);
  }
  auto t = makeTournament();
  t->ElimTeam(4, 2, 3, 1) = 17;
  t->ElimTeam(4, 2, 3, 2) = 201;
  t->ElimSideFlag(4, 2, 3) = 2;
  t->ElimRoom(4, 2, 3) = 33;
  t->ElimAdvance(4, 2, 3) = 1;
  for (int seat = 1; seat <= 11; ++seat) {
    t->ElimJudge(4, 2, 3, seat) = static_cast<Int>(100 + seat);
    t->ElimVote(4, 2, 3, seat) = static_cast<Int>(seat % 2 + 1);
  }
  t->ElimFlight(4, 2, 3) = 2;
  std::string seg = EncodeElimSegment(*t, 4, 2, 3);
  ASSERT_EQ(seg.size(), 60u);
  // Reads as teams " 17" and "201", side flag 2, room " 33" and advance 1.
  EXPECT_EQ(seg.substr(0, 11), " 172012 331");
  // Each seat takes four columns, a three-digit judge and a vote: 101 with 2, then 102 with 1.
  // Eleven seats end at column 55, just before the flight.
  EXPECT_EQ(seg.substr(11, 8), "10121021");
  EXPECT_EQ(seg.substr(55, 1), "2");  // flight at segment column 56
  EXPECT_EQ(seg.substr(56), "    ");
  auto u = makeTournament();
  ApplyElimSegment(*u, 4, 2, 3, seg);
  EXPECT_EQ(u->ElimJudge(4, 2, 3, 11), 111);
  EXPECT_EQ(u->ElimFlight(4, 2, 3), 2);
  EXPECT_EQ(EncodeElimSegment(*u, 4, 2, 3), seg);
  // The segment length follows the first index: 60 for 4, 35 for 5 and 25 for 6.
  EXPECT_EQ(EncodeElimSegment(*u, 6, 1, 1).size(), 25u);
  EXPECT_EQ(EncodeElimSegment(*u, 5, 1, 1).size(), 35u);
}

}  // namespace
}  // namespace kalv::test
