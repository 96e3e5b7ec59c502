// The entry text lists: the field reader, each upload's records and memory,
// starting clean, and the refusals that leave everything as it was.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "../entry/EntryFixture.h"
#include "OutsideFiles.h"
#include "UploadSnapshot.h"
#include "data/EntityRanges.h"
#include "data/Loader.h"
#include "data/Savers.h"
#include "exchange/EntryListUpload.h"

namespace kalv::test {
namespace {

TEST(EntryListFields, TheReaderOfTheLists) {
  int p = 0;
  EntryListFields f = ReadEntryListFields("Central High;3;Austin", ";", ";", 1, p);
  EXPECT_EQ(f.first, "Central High");
  EXPECT_EQ(f.middle[0], "3");
  EXPECT_EQ(f.last, "Austin");
  EXPECT_EQ(ReadEntryListFields("Central High;3", ";", ";", 1, p).last, "");
  EXPECT_EQ(ReadEntryListFields("Oak;3;A", ";", ";", 1, p).last, "");  // a one-letter city is not read
  f = ReadEntryListFields("Lee, Ann;Central;6; 3,5", ";(", ";&", 2, p);
  EXPECT_EQ(f.middle[0], "Central");
  EXPECT_EQ(f.middle[1], "6");
  EXPECT_EQ(f.last, " 3,5");
  EXPECT_EQ(ReadEntryListFields("Lee, Ann;Central;6;3", ";(", ";&", 2, p).last, "");
  f = ReadEntryListFields("Central A(1&Ann Lee", ";(", ";&", 3, p);
  EXPECT_EQ(f.first, "Central A");
  EXPECT_EQ(f.middle[0], "1");
  EXPECT_EQ(f.middle[1], "Ann Lee");
  EXPECT_EQ(f.middle[2], "Ann Lee");  // a field the line does not hold reads the one before again
  f = ReadEntryListFields("No separator", ";(", ";&", 3, p);
  EXPECT_EQ(f.middle, (std::vector<std::string>{"", "", ""}));
  EXPECT_EQ(f.last, "");
}

struct EntryLists : EntryFixture {
  std::optional<std::string> upload(EntryListKind kind, const std::vector<std::string>& lines) {
    return ApplyEntryList(t, kind, lines);
  }
  void schools() {
    ASSERT_FALSE(upload(EntryListKind::Schools, {"Central High;3;Austin", "", "Bellaire;2", "St. Mark's;1"}));
  }
};

TEST_F(EntryLists, SchoolsAreNumberedInOrderWithTheirCities) {
  addSchool(405, "Old School", 4);
  t.SchoolCity[5] = "Old Town";
  schools();
  EXPECT_EQ(record(kSchoolFile, 1), Left("Central High", 24) + "3" + Spaces(75));
  EXPECT_EQ(Trim(t.SchoolName[2]), "Bellaire");
  EXPECT_EQ(t.SchoolCity[1], record(kCityFile, 1));  // memory holds what the next start loads
  EXPECT_EQ(Trim(record(kCityFile, 1)), "Austin");
  EXPECT_EQ(Trim(record(kSchoolFile, 5)), "0");  // the old school is gone, its city too
  EXPECT_EQ(Trim(t.SchoolCity[5]), "");
  EXPECT_EQ(t.MaxSchool, 3);
}

TEST_F(EntryLists, TeamsFindTheirSchoolsAndStartClean) {
  schools();
  addTeam(2, "Old Team AB", "Old", 401, 1);
  putRecord(kSpeaker3File, 2, "Old Third Speaker");
  putRecord(kTeamNotesFile, 2, Spaces(8) + "old note");
  t.TeamNotes[2] = Left(Spaces(8) + "old note", 240);
  t.TeamExternalId[2] = 77;
  ASSERT_FALSE(upload(EntryListKind::Teams, {"Central AB;2;Ann Lee;Bo Ray", "Central A;;Ann Lee)",
                                             "Cen ABC;1;Ann Lee;Bo Ray;Cy Doe", "Nowhere AB;1;X Y;Z W"}));
  EXPECT_EQ(record(kTeamFile, 1), Left("Central AB", 24) + Left("CentraAB", 8) + Left("Ann Lee", 24) +
                                      Left("Bo Ray", 24) + Spaces(3) + "401" + Spaces(7) + "2" + Spaces(6));
  EXPECT_EQ(t.TeamDivision[2], 1);  // an empty division is division 1
  EXPECT_EQ(Field(record(kTeamFile, 2), 33, 48), Left("Ann Lee", 48));
  EXPECT_EQ(t.TeamExternalId[2], 0);
  EXPECT_EQ(Trim(record(kTeamNotesFile, 2)), "");
  EXPECT_EQ(Trim(record(kSpeaker3File, 2)), "");
  EXPECT_EQ(Trim(record(kSpeaker3File, 3)), "Cy Doe");
  EXPECT_EQ(Trim(t.Speaker3Name[3]), "Cy Doe");
  EXPECT_EQ(t.TeamSchool[4], 0);
  EXPECT_EQ(record(kTeamFile, 5), ClearedTeamRecord());
  EXPECT_EQ(t.MaxTeam, 4);
}

TEST_F(EntryLists, JudgesWithCommitmentsAndRoundsOut) {
  schools();
  t.JudgeNotes[400] = Left(Spaces(8) + "Ballot instructions", 240);
  putRecord(kJudgeNotesFile, 400, t.JudgeNotes[400]);
  putRecord(kJudgeNotesFile, 1, Spaces(8) + "Old judge note");
  ASSERT_FALSE(upload(EntryListKind::Judges, {"Lee, Ann;Cen.;6; 3,5", "Ray, Bo;Ce;2;3"}));
  EXPECT_EQ(record(kJudgeFile, 1),
            Left("Lee, Ann", 16) + "401" + "YYNYNYYYY" + "YYYYYYYYYY" + "3" + " 100" + "6" + Spaces(6));
  EXPECT_EQ(record(kJudgeFile, 2),
            Left("Ray, Bo", 16) + "0  " + "YYYYYYYYY" + "YYYYYYYYYY" + "0" + " 100" + "2" + Spaces(6));
  EXPECT_EQ(t.PrelimAvailability(1, 5), 0);
  EXPECT_EQ(t.JudgeRegion[1], 3);
  EXPECT_EQ(Trim(record(kJudgeNotesFile, 1)), "");
  EXPECT_EQ(Trim(record(kJudgeNotesFile, 400)), "Ballot instructions");
  EXPECT_EQ(t.MaxJudge, 2);
}

TEST_F(EntryLists, RoomsAndTheirBuildings) {
  ASSERT_FALSE(upload(EntryListKind::Rooms, {"Hall 101", "Hall 102", "", "Gym 1", "Hall 201"}));
  const int buildings[] = {1, 1, 2, 3};
  for (int r = 1; r <= 4; ++r) {
    EXPECT_EQ(t.RoomBuilding[r], buildings[r - 1]) << r;
    EXPECT_EQ(Col(record(kRoomFile, r), 17), static_cast<char>('0' + buildings[r - 1]));
  }
  EXPECT_EQ(record(kRoomFile, 1), Left("Hall 101", 16) + "1YYYYYYYYYNNNNNNYYYY02  ");
  EXPECT_EQ(t.MaxRoom, 4);
}

TEST_F(EntryLists, RefusalsNameTheLineAndChangeNothing) {
  schools();
  const std::string before = readFileBytes(t.dataPath("SCHOOL.DAT"));
  std::vector<std::string> many(401, "A School");
  many.insert(many.begin() + 3, "");
  struct Case {
    EntryListKind kind;
    std::vector<std::string> lines;
    const char* line;
  };
  const Case cases[] = {
      {EntryListKind::Schools, many, "line 402"},
      {EntryListKind::Schools, {"A;3", "B;12"}, "line 2"},
      {EntryListKind::Teams, {"Central AB;5;A B"}, "line 1"},
      {EntryListKind::Teams, {"Central AB;-1;A B"}, "line 1"},
      {EntryListKind::Judges, {"Lee;Central;10"}, "line 1"},
  };
  for (const Case& c : cases) {
    auto refusal = upload(c.kind, c.lines);
    ASSERT_TRUE(refusal) << c.lines.back();
    EXPECT_NE(refusal->find(c.line), std::string::npos) << *refusal;
  }
  EXPECT_EQ(readFileBytes(t.dataPath("SCHOOL.DAT")), before);
  EXPECT_EQ(Trim(t.SchoolName[1]), "Central High");
  // Checking a sound list changes nothing either.
  EXPECT_FALSE(CheckEntryList(t, EntryListKind::Schools, {"Other School;1"}));
  EXPECT_EQ(readFileBytes(t.dataPath("SCHOOL.DAT")), before);
  EXPECT_EQ(Trim(t.SchoolName[1]), "Central High");
}

// Names longer than their fields are cut to them, as the records hold them;
// the school of a contestant is still found by the whole name.
TEST_F(EntryLists, LongNamesAreCutToTheirFields) {
  ASSERT_FALSE(upload(EntryListKind::Schools, {"Central High School of the Arts;3;A City Name Longer Than Its Field"}));
  EXPECT_EQ(t.SchoolName[1], "Central High School of t");
  EXPECT_EQ(record(kSchoolFile, 1).substr(0, 25), "Central High School of t3");
  EXPECT_EQ(t.SchoolCity[1].size(), static_cast<std::size_t>(kCityFile.length));
  ASSERT_FALSE(upload(EntryListKind::Teams, {"Central High AB;1;Annabelle Leeward-Smithson;Bo Ray",
                                             "Central High School Debate Society AB;1;X Y"}));
  EXPECT_EQ(t.TeamSchool[1], 401);
  EXPECT_EQ(Field(record(kTeamFile, 1), 33, 24), "Annabelle Leeward-Smiths");
  EXPECT_EQ(t.TeamName[2], "Central High School Deba");
  EXPECT_EQ(Field(record(kTeamFile, 2), 1, 24), "Central High School Deba");
  ASSERT_FALSE(upload(EntryListKind::Judges, {"A Very Long Judge Name;Central;1"}));
  EXPECT_EQ(t.JudgeName[1], "A Very Long Judg");
  EXPECT_EQ(Field(record(kJudgeFile, 1), 1, 19), "A Very Long Judg401");
  ASSERT_FALSE(upload(EntryListKind::Rooms, {"R1", "A Room With A Long Name"}));
  EXPECT_EQ(t.RoomName[2], "A Room With A Lo");
  EXPECT_EQ(Field(record(kRoomFile, 2), 1, 16), "A Room With A Lo");
}

// A list saved by an editor or a spreadsheet as "Unicode" or "UTF-8" (with
// or without a byte-order mark), or with its lines ended by a carriage
// return, a line feed or both, is read as the text it holds.
TEST_F(EntryLists, ASavedListIsReadAsItsText) {
  for (std::size_t v = 0; v < SavedAsEditorsDo("").size(); ++v) {
    SCOPED_TRACE(SavedAsEditorsDo("")[v].what);
    auto upload = [this, v](EntryListKind kind, const std::string& good) {
      const std::string list = folder.file("List.txt");
      putFile(list, SavedAsEditorsDo(good)[v].bytes);
      dialogs.yesNo.push_back(true);
      dialogs.files.push_back(list);
      UploadEntryList(t, dialogs, kind);
    };
    upload(EntryListKind::Schools, "Alpha;1\r\nBeta Caf\xE9;2\r\n");
    EXPECT_EQ(Trim(t.SchoolName[1]), "Alpha");
    EXPECT_EQ(Trim(t.SchoolName[2]), "Beta Caf\xE9");
    EXPECT_EQ(t.SchoolRegion[2], 2);
    EXPECT_EQ(t.MaxSchool, 2);
    EXPECT_EQ(Field(record(kSchoolFile, 1), 1, 6), "Alpha ");
    upload(EntryListKind::Rooms, "Hall 101\r\nHall 102\r\nGym 1\r\nHall 201\r\nCaf\xE9 101\r\n");
    EXPECT_EQ(record(kRoomFile, 1), Left("Hall 101", 16) + "1YYYYYYYYYNNNNNNYYYY02  ");
    EXPECT_EQ(Trim(t.RoomName[5]), "Caf\xE9 101");
    const int buildings[] = {1, 1, 2, 3};
    for (int r = 1; r <= 4; ++r) EXPECT_EQ(t.RoomBuilding[r], buildings[r - 1]) << r;
  }
}

// A list that cannot be taken as it stands is refused whole with one message
// naming the line; no file and no table changes.
TEST_F(EntryLists, ABadListChangesNoFileAndNoTable) {
  dialogs.messagesAllowed = 9;
  schools();
  addTeam(1, "Keep AB", "Keep", 401, 1, "Ann", "Bo");
  addJudge(1, "Keep, Judge", 401);
  addRoom(1, "Keep Room");
  struct Case {
    const char* what;
    EntryListKind kind;
    std::string bytes;
    const char* named;
  };
  std::string many;
  for (int n = 1; n <= 401; ++n) many += "Hall " + std::to_string(n) + "\r\n";
  const Case cases[] = {
      {"a NUL byte in a name", EntryListKind::Teams,
       "Central AB;1;A;B\r\nCen" + std::string(1, '\0') + "tral AB;1;A;B\r\n", "line 2"},
      {"a control character", EntryListKind::Schools, "Alpha;1\r\nBe\x01ta;2\r\n", "line 2"},
      {"a UTF-16 file with a NUL character", EntryListKind::Rooms, std::string("\xFF\xFEH\0a\0\r\0\n\0\0\0", 12),
       "line 2"},
      {"a UTF-8 file cut in the middle of a character", EntryListKind::Rooms,
       Utf8CutInsideACharacter("Hall 101\r\nGym 1\r\n"), "line 3"},
      {"an empty list", EntryListKind::Rooms, "\r\n  \r\n", "no line"},
      {"401 rooms", EntryListKind::Rooms, many, "line 401"},
      {"a region above 9", EntryListKind::Schools, "A;3\r\nB;12\r\n", "line 2"},
      {"a division above 4", EntryListKind::Teams, "Central AB;5;A B\r\n", "line 1"},
      {"a commitment above 9", EntryListKind::Judges, "Lee;Central;10\r\n", "line 1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string list = folder.file("List.txt");
    putFile(list, c.bytes);
    const UploadSnapshot before(t);
    dialogs.yesNo.push_back(true);
    dialogs.files.push_back(list);
    UploadEntryList(t, dialogs, c.kind);
    before.expectUnchanged(t);
    EXPECT_NE(dialogs.lastText().find(c.named), std::string::npos) << dialogs.lastText();
    EXPECT_NE(dialogs.lastText().find("Nothing was changed"), std::string::npos) << dialogs.lastText();
  }
}

TEST_F(EntryLists, TheButtonAsksFirstAndACancelledDialogChangesNothing) {
  schools();
  addTeam(1, "Keep AB");
  dialogs.yesNo.push_back(false);
  UploadEntryList(t, dialogs, EntryListKind::Teams);
  dialogs.yesNo.push_back(true);
  dialogs.files.push_back(std::nullopt);
  UploadEntryList(t, dialogs, EntryListKind::Teams);  // Yes, then cancel
  EXPECT_EQ(Trim(t.TeamName[1]), "Keep AB");
  EXPECT_EQ(Trim(Field(record(kTeamFile, 1), 1, 24)), "Keep AB");
  const std::string list = folder.file("Teams.txt");
  writeTextLines(list, {"Central AB;1;Ann Lee;Bo Ray"});
  dialogs.yesNo.push_back(true);
  dialogs.files.push_back(list);
  UploadEntryList(t, dialogs, EntryListKind::Teams);
  EXPECT_EQ(Trim(t.TeamName[1]), "Central AB");
  EXPECT_EQ(t.ChosenFilePath, list);
}

// A tournament whose contestants, judges and rooms hold preference sheets,
// blocks, notes and activation flags, as the next start loads them.
struct EntryListRows : EntryLists {
  void SetUp() override {
    EntryLists::SetUp();
    schools();
    addTeam(1, "Central AB", "", 401);
    addTeam(2, "Bellaire CD", "", 402);
    addTeam(3, "Central EF", "", 401);
    addJudge(1, "Lee, Ann", 401);
    addJudge(2, "Ray, Bo", 402);
    addJudge(3, "Doe, Cy");
    addRoom(1, "Hall 101");
    addRoom(2, "Hall 102");
    addRoom(3, "Gym 1");
    for (int n = 1; n <= 3; ++n) {
      const std::string who = std::to_string(n);
      putRecord(kPPrefFile, n, "123");
      putRecord(kEPrefFile, n, "456");
      putRecord(kXPrefFile, n, std::string(static_cast<std::size_t>(n - 1), ' ') + "X");  // judge n blocked
      putRecord(kTeamNotesFile, n, Spaces(8) + "team note " + who);
      putRecord(kJudgeNotesFile, n, Spaces(8) + "judge note " + who);
      putRecord(kRoomNotesFile, n, Spaces(8) + "room note " + who);
      putRecord(kTeamActivationFile, n, ActivationRecord(true));
      putRecord(kJudgeActivationFile, n, ActivationRecord(true));
    }
    putRecord(kTBlockFile, 1, " XX");  // team 1 may not meet teams 2 and 3
    putRecord(kTBlockFile, 2, "X");
    putRecord(kTBlockFile, 3, "X");
    putRecord(kJudgeNotesFile, 400, Spaces(8) + "Ballot instructions");
    ResetDataTables(t);
    LoadDataFiles(t);
  }
  // Uploads the list through the button, answering Yes to the warning and
  // `answer` to the question that names what goes (when one is asked).
  void uploadAnswering(EntryListKind kind, const std::vector<std::string>& lines, bool answer = true) {
    const std::string list = folder.file("List.txt");
    writeTextLines(list, lines);
    dialogs.yesNo = {true, answer};
    dialogs.files.push_back(list);
    UploadEntryList(t, dialogs, kind);
  }
  // Uploads the list answering No to the question, which must name each of
  // `named` and none of `notNamed`: nothing changes, in memory or on disk.
  void expectAskedAndNoChangesNothing(EntryListKind kind, const std::vector<std::string>& lines,
                                      const std::vector<std::string>& named, const std::vector<std::string>& notNamed) {
    const UploadSnapshot before(t);
    uploadAnswering(kind, lines, false);
    before.expectUnchanged(t);
    const std::string question = dialogs.lastText();
    for (const std::string& s : named) EXPECT_NE(question.find(s), std::string::npos) << question;
    for (const std::string& s : notNamed) EXPECT_EQ(question.find(s), std::string::npos) << question;
  }
  std::vector<std::string> rowFiles() const {
    std::vector<std::string> bytes;
    for (const char* f : {"PPref.DAT", "EPref.DAT", "XPref.DAT", "TBlock.DAT", "TeamNotes.DAT", "JudgeNotes.DAT",
                          "RoomNotes.DAT", "KestUDLTeam.DAT", "KestUDLJudge.DAT"})
      bytes.push_back(fileBytes(t.dataPath(f)));
    return bytes;
  }
};

// The same list uploaded again with one entrant added at its end keeps every
// preference sheet, block, note and activation flag, and asks nothing more.
TEST_F(EntryListRows, TheSameListWithOneMoreKeepsEveryRow) {
  const std::vector<std::string> before = rowFiles();
  struct Case {
    EntryListKind kind;
    std::vector<std::string> lines;
  } cases[] = {
      {EntryListKind::Teams, {"Central AB;1;A A", "Bellaire CD;1;B B", "Central EF;1;C C", "Bellaire GH;1;D D"}},
      {EntryListKind::Judges, {"Lee, Ann;Central;6", "Ray, Bo;Bellaire;6", "Doe, Cy;;6", "Fox, Di;Bellaire;6"}},
      {EntryListKind::Rooms, {"Hall 101", "Hall 102", "Gym 1", "Gym 2"}},
  };
  for (const Case& c : cases) {
    uploadAnswering(c.kind, c.lines);
    EXPECT_EQ(dialogs.yesNo.size(), 1u) << "a question was asked beyond the warning";
    EXPECT_TRUE(rowFiles() == before);
    for (int n = 1; n <= 3; ++n) {
      EXPECT_EQ(t.TeamJudgeBlock(n, n), 1) << n;
      EXPECT_EQ(t.TeamJudgePref(n, 2), 2) << n;
      EXPECT_EQ(t.TeamJudgeElimPref(n, 3), 6) << n;
      EXPECT_EQ(Trim(t.TeamNotes[n]), "team note " + std::to_string(n));
      EXPECT_EQ(Trim(t.JudgeNotes[n]), "judge note " + std::to_string(n));
      EXPECT_EQ(Trim(t.RoomNotes[n]), "room note " + std::to_string(n));
      EXPECT_EQ(t.TeamActivated[n], 1);
      EXPECT_EQ(t.JudgeActivated[n], 1);
    }
    EXPECT_EQ(t.TeamTeamBlock(1, 3), 1);
    EXPECT_EQ(Trim(t.JudgeNotes[400]), "Ballot instructions");
  }
  EXPECT_EQ(Trim(t.TeamName[4]), "Bellaire GH");
  EXPECT_EQ(Trim(t.JudgeName[4]), "Fox, Di");
  EXPECT_EQ(Trim(t.RoomName[4]), "Gym 2");
}

// Where a number now holds another entrant, the rows of the one that held it
// go, and the question before the upload names that entrant; the rows of the
// entrants kept under the same number and name stay, in memory and on disk.
// Answering No changes nothing.
TEST_F(EntryListRows, AnotherEntrantUnderANumberTakesNothingOfTheOneBefore) {
  struct Case {
    const char* what;
    EntryListKind kind;
    std::vector<std::string> lines;
    std::vector<std::string> named, notNamed;  // in the question
  } cases[] = {
      {"teams",
       EntryListKind::Teams,
       {"Central AB;1;A A", "Westside GH;1;B B", "Central EF;1;C C"},
       {"2 Bellaire CD", "preference sheets"},
       {"Central AB", "Central EF"}},
      {"judges",
       EntryListKind::Judges,
       {"Lee, Ann;Central;6", "Fox, Di;Bellaire;6", "Doe, Cy;;6"},
       {"2 Ray, Bo", "judge blocks"},
       {"Lee, Ann", "Doe, Cy"}},
      {"rooms", EntryListKind::Rooms, {"Hall 101", "Gym 1"}, {"2 Hall 102", "3 Gym 1", "notes"}, {"Hall 101"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    expectAskedAndNoChangesNothing(c.kind, c.lines, c.named, c.notNamed);
  }

  uploadAnswering(EntryListKind::Teams, cases[0].lines);
  uploadAnswering(EntryListKind::Judges, cases[1].lines);
  uploadAnswering(EntryListKind::Rooms, cases[2].lines);
  auto fresh = reloaded();
  for (Tournament* x : {&t, fresh.get()}) {
    SCOPED_TRACE(x == &t ? "memory" : "files");
    // Teams 1 and 3 keep their rows without judge 2's column and team 2's.
    for (int n : {1, 3}) {
      EXPECT_EQ(x->TeamJudgePref(n, 1), 1) << n;
      EXPECT_EQ(x->TeamJudgePref(n, 2), 0) << n;
      EXPECT_EQ(x->TeamJudgeElimPref(n, 3), 6) << n;
      EXPECT_EQ(x->TeamJudgeElimPref(n, 2), 0) << n;
      EXPECT_EQ(Trim(x->TeamNotes[n]), "team note " + std::to_string(n));
      EXPECT_EQ(x->TeamActivated[n], 1);
    }
    EXPECT_EQ(x->TeamJudgeBlock(1, 1), 1);
    EXPECT_EQ(x->TeamJudgeBlock(3, 3), 1);
    EXPECT_EQ(x->TeamTeamBlock(1, 3), 1);
    EXPECT_EQ(x->TeamTeamBlock(3, 1), 1);
    EXPECT_EQ(x->TeamTeamBlock(1, 2), 0);
    // Westside GH starts clean; so does judge Fox, Di.
    for (int j = 1; j <= 3; ++j) {
      EXPECT_EQ(x->TeamJudgePref(2, j), 0) << j;
      EXPECT_EQ(x->TeamJudgeElimPref(2, j), 0) << j;
      EXPECT_EQ(x->TeamJudgeBlock(2, j), 0) << j;
    }
    EXPECT_EQ(x->TeamTeamBlock(2, 1), 0);
    EXPECT_EQ(Trim(x->TeamNotes[2]), "");
    EXPECT_EQ(x->TeamActivated[2], 0);
    EXPECT_EQ(x->TeamJudgeBlock(2, 2), 0);
    EXPECT_EQ(Trim(x->JudgeNotes[2]), "");
    EXPECT_EQ(x->JudgeActivated[2], 0);
    for (int j : {1, 3}) {
      EXPECT_EQ(Trim(x->JudgeNotes[j]), "judge note " + std::to_string(j));
      EXPECT_EQ(x->JudgeActivated[j], 1);
    }
    EXPECT_EQ(Trim(x->JudgeNotes[400]), "Ballot instructions");
    // Room 1 keeps its note; rooms 2 and 3 changed names, room 3 is gone.
    EXPECT_EQ(Trim(x->RoomNotes[1]), "room note 1");
    EXPECT_EQ(Trim(x->RoomNotes[2]), "");
    EXPECT_EQ(Trim(x->RoomNotes[3]), "");
  }
}

// The tournament of EntryListRows under way: round 1 Central AB against
// Bellaire CD, judged by Lee in Hall 101; round 2 Central EF against Central
// AB, judged by Ray and Doe in Gym 1; a quarterfinal of Central AB and
// Central EF in Hall 102 before Ray and Lee.
struct EntryListDebates : EntryListRows {
  static constexpr int kQuarters = 3;
  void SetUp() override {
    EntryListRows::SetUp();
    debate(1, 1, 2, {1}, 1);
    debate(2, 3, 1, {2, 3}, 3);
    t.ElimTeam(kQuarters, 1, 1, 1) = 1;
    t.ElimTeam(kQuarters, 1, 1, 2) = 3;
    t.ElimRoom(kQuarters, 1, 1) = 2;
    t.ElimJudge(kQuarters, 1, 1, 1) = 2;
    t.ElimJudge(kQuarters, 1, 1, 2) = 1;
    for (int n = 1; n <= 3; ++n) SaveTeamResults(t, n);
    SaveOneElimDebate(t, kQuarters, 1, 1);
    ResetDataTables(t);
    LoadDataFiles(t);
  }
  void debate(int round, int aff, int neg, const std::vector<int>& judges, int room) {
    for (int team : {aff, neg}) {
      t.Opponent(team, round) = static_cast<Int>(team == aff ? neg : aff);
      t.DebateSide(team, round) = static_cast<Int>(team == aff ? 1 : 2);
      t.DebateRoom(team, round) = static_cast<Int>(room);
      for (std::size_t k = 0; k < judges.size(); ++k)
        t.BallotJudge(team, round, static_cast<int>(k) + 1) = static_cast<Int>(judges[k]);
    }
  }
  // What the operator knows, by name: each contestant's and judge's school;
  // the judges and room of each prelim debate (by its contestants and
  // round); the contestants, room and judges of the quarterfinal.
  struct Known {
    std::vector<std::string> schools, prelims, bracket;
  };
  static std::string Name(const EntityTable<std::string>& names, int n) {
    return n >= 1 && n <= kMaxEntity ? Trim(names[n]) : "";
  }
  static Known known(const Tournament& x) {
    Known k;
    auto school = [&](int s) { return s > 400 ? Name(x.SchoolName, s - 400) : ""; };
    for (int n = 1; n <= kMaxEntity; ++n) {
      if (IsNamed(x.TeamName[n])) k.schools.push_back(Name(x.TeamName, n) + ": " + school(x.TeamSchool[n]));
      if (IsNamed(x.JudgeName[n])) k.schools.push_back(Name(x.JudgeName, n) + ": " + school(x.JudgeSchool[n]));
      for (int r = 1; r <= kMaxRound; ++r) {
        if (x.Opponent(n, r) == 0) continue;
        std::string d =
            Name(x.TeamName, n) + " round " + std::to_string(r) + " in " + Name(x.RoomName, x.DebateRoom(n, r));
        for (int slot = 1; slot <= kMaxSlot; ++slot) d += ", " + Name(x.JudgeName, x.BallotJudge(n, r, slot));
        k.prelims.push_back(d);
      }
    }
    k.bracket = {Name(x.TeamName, x.ElimTeam(kQuarters, 1, 1, 1)), Name(x.TeamName, x.ElimTeam(kQuarters, 1, 1, 2)),
                 Name(x.RoomName, x.ElimRoom(kQuarters, 1, 1)), Name(x.JudgeName, x.ElimJudge(kQuarters, 1, 1, 1)),
                 Name(x.JudgeName, x.ElimJudge(kQuarters, 1, 1, 2))};
    std::sort(k.schools.begin(), k.schools.end());
    std::sort(k.prelims.begin(), k.prelims.end());
    return k;
  }
};

// A list uploaded again in another order keeps every contestant and judge at
// its school and every debate with its judges, room and contestants, as the
// operator knows them by name, in memory and in the files, and asks nothing
// about them. (The contestant list erases the prelim rounds; the rows of the
// entrants that changed numbers go, as the question before says.)
TEST_F(EntryListDebates, AListInAnotherOrderChangesNoSchoolAndNoDebate) {
  struct Case {
    const char* what;
    EntryListKind kind;
    std::vector<std::string> lines;
    bool prelimsStay = true;
  } cases[] = {
      {"schools", EntryListKind::Schools, {"St. Mark's;1", "Bellaire;2", "Central High;3"}},
      {"judges", EntryListKind::Judges, {"Doe, Cy;;6", "Lee, Ann;Central;6", "Ray, Bo;Bellaire;6"}},
      {"rooms", EntryListKind::Rooms, {"Gym 1", "Hall 101", "Hall 102"}},
      {"teams", EntryListKind::Teams, {"Central EF;1;C C", "Central AB;1;A A", "Bellaire CD;1;B B"}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const Known before = known(t);
    ASSERT_EQ(before.prelims.size(), 4u);
    uploadAnswering(c.kind, c.lines);
    for (const char* asked : {"without a school", "no longer"})
      EXPECT_EQ(dialogs.lastText().find(asked), std::string::npos) << dialogs.lastText();
    auto fresh = reloaded();
    EXPECT_EQ(DifferingTables(t, *fresh), "");
    const Known after = known(*fresh);
    EXPECT_EQ(after.schools, before.schools);
    EXPECT_EQ(after.bracket, before.bracket);
    if (c.prelimsStay) EXPECT_EQ(after.prelims, before.prelims);
    else EXPECT_TRUE(after.prelims.empty());
  }
  // The schools, judges, rooms and contestants have other numbers now.
  EXPECT_EQ(t.TeamSchool[2], 403);
  EXPECT_EQ(t.JudgeSchool[2], 403);
  EXPECT_EQ(Field(record(kJudgeFile, 2), 17, 3), "403");
  EXPECT_EQ(t.BallotJudge(1, 1, 1), 0);  // the contestant list erased the prelims
  EXPECT_EQ(t.ElimJudge(kQuarters, 1, 1, 2), 2);
  EXPECT_EQ(t.ElimRoom(kQuarters, 1, 1), 3);
  EXPECT_EQ(t.ElimTeam(kQuarters, 1, 1, 1), 2);
}

// A list that no longer names an entrant's school, or a judge, room or
// contestant that debates name, asks first and names them with what they
// lose; No changes nothing. Yes leaves them without a school or takes them
// out of their debates: nothing passes to the entrant that now holds their
// number, and the other entrants keep their schools and debates.
struct DroppedByAList {
  const char* what;
  EntryListKind kind;
  std::vector<std::string> lines;
  std::vector<std::string> named, notNamed;  // in the question
  std::function<void(const Tournament&)> check;
};
const DroppedByAList kDroppedByAList[] = {
    {"Schools",
     EntryListKind::Schools,
     {"Central High;3", "St. Mark's;1"},
     {"Team 2 Bellaire CD (Bellaire)", "Judge 2 Ray, Bo (Bellaire)", "without a school"},
     {"Central AB", "Lee, Ann", "Doe, Cy"},
     [](const Tournament& x) {
       EXPECT_EQ(x.TeamSchool[2], 0);
       EXPECT_EQ(x.JudgeSchool[2], 0);
       EXPECT_EQ(x.TeamSchool[1], 401);
       EXPECT_EQ(x.JudgeSchool[1], 401);
     }},
    {"Judges",
     EntryListKind::Judges,
     {"Fox, Di;Bellaire;6", "Ray, Bo;Bellaire;6", "Doe, Cy;;6"},
     {"1 Lee, Ann", "debates they judged"},
     {"Ray, Bo", "Doe, Cy"},
     [](const Tournament& x) {
       EXPECT_EQ(x.BallotJudge(1, 1, 1), 0);
       EXPECT_EQ(x.BallotJudge(2, 1, 1), 0);
       EXPECT_EQ(x.ElimJudge(EntryListDebates::kQuarters, 1, 1, 2), 0);
       EXPECT_EQ(x.ElimJudge(EntryListDebates::kQuarters, 1, 1, 1), 2);
       EXPECT_EQ(x.BallotJudge(1, 2, 2), 3);
     }},
    {"Rooms",
     EntryListKind::Rooms,
     {"Gym 1", "Hall 102"},
     {"1 Hall 101", "debates placed in them"},
     {"2 Hall 102"},
     [](const Tournament& x) {
       EXPECT_EQ(x.DebateRoom(1, 1), 0);
       EXPECT_EQ(x.DebateRoom(2, 1), 0);
       EXPECT_EQ(x.DebateRoom(1, 2), 1);
       EXPECT_EQ(x.ElimRoom(EntryListDebates::kQuarters, 1, 1), 2);
     }},
    {"Teams",
     EntryListKind::Teams,
     {"Central AB;1;A A", "Westside GH;1;B B"},
     {"3 Central EF", "elimination debates"},
     {"Central AB"},
     [](const Tournament& x) {
       EXPECT_EQ(x.ElimTeam(EntryListDebates::kQuarters, 1, 1, 1), 1);
       EXPECT_EQ(x.ElimTeam(EntryListDebates::kQuarters, 1, 1, 2), 0);
     }},
};

void PrintTo(const DroppedByAList& c, std::ostream* os) { *os << c.what; }

struct EntryListDrops : EntryListDebates, ::testing::WithParamInterface<DroppedByAList> {};

TEST_P(EntryListDrops, WhatAListNoLongerNamesIsNamedFirstAndPassesToNoOther) {
  const DroppedByAList& c = GetParam();
  expectAskedAndNoChangesNothing(c.kind, c.lines, c.named, c.notNamed);
  uploadAnswering(c.kind, c.lines);
  auto fresh = reloaded();
  EXPECT_EQ(DifferingTables(t, *fresh), "");
  c.check(t);
  c.check(*fresh);
}

INSTANTIATE_TEST_SUITE_P(EntryLists, EntryListDrops, ::testing::ValuesIn(kDroppedByAList),
                         [](const ::testing::TestParamInfo<DroppedByAList>& i) { return std::string(i.param.what); });

TEST_F(EntryLists, AFailedWritePutsFilesAndTablesBack) {
  schools();
  addTeam(1, "Keep AB");
  WriteFaults faults;
  faults.readOnly("TEAM.DAT");
  EXPECT_THROW(upload(EntryListKind::Teams, {"Central AB;1;Ann Lee"}), FileError);
  EXPECT_EQ(Trim(t.TeamName[1]), "Keep AB");
}

}  // namespace
}  // namespace kalv::test
