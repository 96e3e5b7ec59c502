// The round's ballot list and the loaders the ballot pages read.

#include <fstream>

#include "BallotFixture.h"

namespace kalv::test {

namespace {

using BallotList = BallotFixture;

// A key is the trimmed judge name or a run of underscores, then one digit for the division, one
// for the slot and three places for the first-side team: "Moss, Ann" + "1" + "1" + "  1". With one
// judge per debate no panel number is put in front, so both arrangements give the same keys.
TEST_F(BallotList, OneJudgeKeysCarryJudgeOrPlaceholderWhateverTheArrangement) {
  addTeam(1, "Alpha");
  addTeam(2, "Beta");
  addTeam(3, "Gamma");
  addTeam(4, "Delta");
  t.JudgeName[7] = "Moss, Ann        ";
  debate(1, 2, 0, 0, 7);
  debate(4, 3, 0, 0, 0);
  for (bool byPanel : {false, true}) {
    BuildBallotList(t, 1, byPanel);
    EXPECT_EQ(keys(), (std::vector<std::string>{"Moss, Ann11  1", "_______________11  4"})) << byPanel;
  }
}

// The placeholder's length depends on the slot: shortest for slot 2, longer for slot 3, longest
// for slot 1. A digit sorts before an underscore, so the shorter run comes first, which gives the
// order two, three, one. Changing a length changes the order of the list.
TEST_F(BallotList, PanelsListUnassignedSlotsTwoThreeOne) {
  setFormat('1', 1, 3);
  addTeam(1, "Alpha");
  addTeam(2, "Beta");
  addTeam(5, "Eps");
  addTeam(6, "Zeta");
  t.JudgeName[3] = "Cole, Di";
  t.JudgeName[4] = "Abel, Jo";
  debate(1, 2);
  // Judge 3 sits in slot 1 and judge 4 in slot 3. By panel, Abel still precedes Cole, because
  // names and not slots order the keys within a panel.
  debate(6, 5, 0, 0, 3, 0, 4);
  BuildBallotList(t, 1, true);
  EXPECT_EQ(keys(), (std::vector<std::string>{"  1___________12  1", "  1____________13  1", "  1______________11  1",
                                              "  2Abel, Jo13  6", "  2Cole, Di11  6", "  2___________12  6"}));
  // Without the panel number in front, the named judges of the whole round come first and the
  // placeholders are grouped by slot across debates.
  BuildBallotList(t, 1, false);
  EXPECT_EQ(keys(), (std::vector<std::string>{"Abel, Jo13  6", "Cole, Di11  6", "___________12  1", "___________12  6",
                                              "____________13  1", "______________11  1"}));
}

// A first-side team named "0" or only blanks gives no keys and uses up no panel number. The named
// teams 2 and 4 do not save their debates, since they are on the second side.
TEST_F(BallotList, OnlyNamedFirstSideTeamsCountAsDebates) {
  setFormat('1', 1, 2);
  addTeam(1, "0");
  addTeam(2, "Beta");
  addTeam(3, "   ");
  addTeam(4, "Delta");
  addTeam(5, "Eps");
  addTeam(6, "Zeta");
  debate(1, 2);
  debate(3, 4);
  debate(6, 5);
  BuildBallotList(t, 1, true);
  // Team 6 is the first debate found: its panel number is 1.
  EXPECT_EQ(keys(), (std::vector<std::string>{"  1___________12  6", "  1______________11  6"}));
}

TEST_F(BallotList, AllDivisionsFlightLettersStartAtTheFirstFlightedDivisionAndKeepTheDivision) {
  setFormat('1', 2, 1);
  setDivision(2, 2, 0, 30, 1);
  addTeam(1, "A1", 1);
  addTeam(2, "A2", 1);
  addTeam(3, "B1", 2);
  addTeam(4, "B2", 2);
  addTeam(5, "A3", 1);
  addTeam(6, "A4", 1);
  debate(1, 2);
  debate(3, 4, 0, 2);
  // Division 1 is not flighted, yet this debate gets the letter C: the teams are taken in order,
  // and team 3 of the flighted division 2 came before it. Team 1 came earlier and has no letter.
  debate(5, 6, 0, 3);
  t.CurrentDivision = 2;
  BuildBallotList(t, kAllDivisions, false);
  EXPECT_EQ(keys(),
            (std::vector<std::string>{"_______________11  1", "_______________B21  3", "_______________C11  5"}));
  // Team 400 is a free record of no division; the choice on the screen stays.
  EXPECT_EQ(t.CurrentDivision, 2);
  // Listing a single division makes it the current one, unlike listing all of them. Teams 1 and 5
  // account for the two keys.
  BuildBallotList(t, 1, false);
  EXPECT_EQ(t.CurrentDivision, 1);
  EXPECT_EQ(keys().size(), 2u);
}

// Format 5 puts the building digit and the trimmed room name before the panel number. A debate
// without a room starts with building 0 and no name, so it sorts ahead of Hall B in building 2,
// whose debate is the fifth found.
TEST_F(BallotList, NdtPanelsBeginWithBuildingAndRoom) {
  setFormat('5', 1, 2);
  for (int n = 1; n <= 10; ++n) addTeam(n, "T" + std::to_string(n));
  for (int n = 1; n <= 10; n += 2) debate(n, n + 1, n == 9 ? 12 : 0);
  t.RoomName[12] = " Hall B ";
  t.RoomBuilding[12] = 2;
  BuildBallotList(t, 1, true);
  std::vector<std::string> k = keys();
  ASSERT_EQ(k.size(), 10u);
  EXPECT_EQ(k[0], "0  1___________12  1");
  EXPECT_EQ(k[9], "2Hall B  5______________11  9");
}

TEST_F(BallotList, TheLargestRoundIsListedWhole) {
  setFormat('1', 4, 3);
  // Integer division makes blocks of a hundred: team 100 gives 1 + 99 / 100 = 1, team 101 gives 1
  // + 100 / 100 = 2.
  for (int n = 1; n <= 400; ++n) addTeam(n, "T" + std::to_string(n), 1 + (n - 1) / 100);
  for (int n = 1; n <= 400; n += 2) debate(n, n + 1);
  BuildBallotList(t, kAllDivisions, true);
  // 200 debates with three slots each make 600 keys. Panel 200 belongs to team 399, and it sorts
  // last because the blanks padding smaller panel numbers precede digits.
  ASSERT_EQ(t.SortList1.count, 600);
  EXPECT_EQ(ReadBallotKey(t.SortList1[600]).team, 399);
}

// The key is read from its end, so digits in a judge's name do no harm: "Moss, Ann A23 17" ends in
// 2, 3 and " 17". A team number above 400 gives 0, and so do the parts a short key lacks.
TEST(BallotKey, LastFiveCharactersCarryTheBallot) {
  struct Case {
    std::string key;
    int division, slot, team;
  } cases[] = {
      {"Moss, Ann A23 17", 2, 3, 17},
      {"x11400", 1, 1, 400},
      {"11401", 1, 1, 0},
      {"11  0", 1, 1, 0},
      {"7", 0, 0, 7},
      {"", 0, 0, 0},
  };
  for (const auto& c : cases) {
    BallotRef r = ReadBallotKey(c.key);
    EXPECT_EQ(r.division, c.division) << c.key;
    EXPECT_EQ(r.slot, c.slot) << c.key;
    EXPECT_EQ(r.team, c.team) << c.key;
  }
}

TEST_F(BallotList, SchoolCodesFileIsReadLineByLine) {
  const std::string path = t.dataPath("TextSchools");
  {
    // Binary mode keeps the line ends exactly as written here, and the enclosing block closes the
    // file before it is loaded.
    std::ofstream f(path, std::ios::binary);
    f << "LH Lincoln High X\r\n"  // the last character is dropped
      << "ab\r\n"                 // too short: skipped, but counted
      << "  EW East West  .\r\n"
      << "\r\n"  // an empty line ends the reading
      << "ZZ Never Read X\r\n";
  }
  SchoolCodes codes;
  LoadSchoolCodes(path, codes);
  EXPECT_TRUE(codes.loaded);
  // The skipped second line keeps its number, so EW is entry 3 and not 2.
  EXPECT_EQ(codes.count, 3);
  EXPECT_EQ(codes.code[1], "LH");
  EXPECT_EQ(codes.name[1], "Lincoln High");
  EXPECT_EQ(codes.code[3], "EW");
  EXPECT_EQ(codes.name[3], "East West");

  // A code is added when the text before a blank and a two-letter ending equals a school name.
  // "Lincoln HighAB" lacks that blank and stays as it is; names that are too short do too.
  struct Case {
    std::string team, printed;
  } cases[] = {{"Lincoln High AB", "LH Lincoln High AB"},
               {" East West JK ", "EW East West JK"},
               {"Lincoln HighAB", "Lincoln HighAB"},
               {"AB", "AB"},
               {"ABC", "ABC"},
               {"", ""}};
  for (const auto& c : cases) EXPECT_EQ(TeamNameWithCode(c.team, codes), c.printed) << c.team;

  SchoolCodes none;
  LoadSchoolCodes(folder.file("missing"), none);
  EXPECT_FALSE(none.loaded);
  EXPECT_EQ(TeamNameWithCode("Lincoln High AB", none), "Lincoln High AB");
}

TEST_F(BallotList, SchoolPrefixesAndMaxPoints) {
  t.SchoolName[1] = "LH Lincoln";
  t.SchoolName[2] = "Lincoln";
  t.SchoolName[3] = "X";
  t.SchoolName[4] = "";
  std::vector<std::string> p(kEnt);
  p[4] = "kept";
  ExtractSchoolPrefixes(t, p);
  EXPECT_EQ(p[1], "LH");
  EXPECT_EQ(p[2], "");
  // A one-letter school name still yields two characters, the second a blank, while an empty name
  // leaves the old entry alone.
  EXPECT_EQ(p[3], "X ");
  EXPECT_EQ(p[4], "kept");

  struct Case {
    int max;
    std::string caption;
  } cases[] = {{20, "Max = 20"}, {30, "Max = 30"}, {50, "Max = 50"}, {99, "Max = 99"}, {25, ""}, {0, ""}};
  for (const auto& c : cases) {
    setDivision(2, 2, 0, c.max, 0);
    EXPECT_EQ(MaxPointsCaption(t, 2), c.caption) << c.max;
  }
  EXPECT_EQ(MaxPointsCaption(t, 0), "");
}

// The upper-cased name is cut to the length of each bound before comparing. "Fox" is within an end
// of "F" because only its F counts; "Li, Amy" falls before "LIN" because a comma sorts before N. A
// blank bound is open.
TEST(JudgeRange, ComparesThePrefixOfTheUpperCasedName) {
  struct Case {
    std::string judge, start, end;
    bool in;
  } cases[] = {
      {"Li, Amy", "LIN", "", false},
      {"Lindt, Bo", "lin", "", true},
      {"Dunn", "D", "F", true},
      {"Fox", "D", "F", true},
      {"Gale", "D", "F", false},
      {"Cole", "D", "F", false},
      {"", "A", "", false},
      {"", "", "M", true},
      {"Smith", "SMITHSON", "", false},
      {"Mcnair", "", "MC", true},
      {"Moss", "", "MC", false},
      {"Anyone", " ", "  ", true},
  };
  for (const auto& c : cases) EXPECT_EQ(JudgeInRange(c.judge, c.start, c.end), c.in) << c.judge << "/" << c.start;
}

// Flight numbers 0 and 1 both mean A, and an unflighted division ignores the number. When the
// third time is empty, rounds 1 and 4 fall back on fixed times, whereas round 2 prints none; a
// time that is given wins over the fallback.
TEST(StartLines, FlightWordingAndTimes) {
  StartTimes times{" 9:00 ", "10:30", ""};
  struct Case {
    bool flighted;
    int flight, round;
    std::string c, line;
  } cases[] = {
      {false, 2, 1, "", "Start: 9:00"},
      {true, 0, 2, "", "Flight A: Start 9:00"},
      {true, 1, 2, "", "Flight A: Start 9:00"},
      {true, 2, 2, "", "Flight B: Start 10:30"},
      {true, 3, 1, "", "Flight C: Start 4:30 p.m."},
      {true, 3, 4, "", "Flight C: Start 5:30 p.m."},
      {true, 3, 2, "", "Flight C: Start "},
      {true, 3, 2, " 1:15 ", "Flight C: Start 1:15"},
      {true, 3, 1, "2:00", "Flight C: Start 2:00"},
  };
  for (const auto& c : cases) {
    times.c = c.c;
    EXPECT_EQ(StartLine(c.flighted, c.flight, c.round, times), c.line) << c.flight << " " << c.round;
  }
}

// Positions count from 1: 89 letters put the blank at position 90, where it splits the text and is
// dropped. With no blank from there on, the whole text stays in the first part, however long.
TEST(Instruction, SplitsAtTheFirstBlankFromPositionNinety) {
  const std::string ninety(90, 'a');
  const std::string split = std::string(89, 'b') + " c";
  const std::string noBlank = std::string(100, 'd') + " e";
  const std::string later = std::string(95, 'f') + " more words here";
  struct Case {
    std::string text, first, second;
  } cases[] = {
      {"  short  ", "short", ""},
      {ninety, ninety, ""},
      {split, std::string(89, 'b'), "c"},
      {noBlank, std::string(100, 'd'), "e"},
      {std::string(120, 'g'), std::string(120, 'g'), ""},
      {later, std::string(95, 'f'), "more words here"},
      {"", "", ""},
  };
  for (const auto& c : cases) {
    InstructionSplit s = SplitInstruction(c.text);
    EXPECT_EQ(s.first, c.first) << c.text;
    EXPECT_EQ(s.second, c.second) << c.text;
  }
}

TEST_F(BallotList, InstructionTextKeepsItsRecordAndSpeakersComeFromTheTeamFile) {
  const std::string long300 = std::string(250, 'x') + std::string(50, 'y');
  StoreInstructionText(t, "  " + long300 + "  ");
  const std::string rec = openData(t, kJudgeNotesFile).read(400);
  // The text is trimmed before it is cut to 240 characters, so the leading blanks cost nothing and
  // none of the y's after the 250 x's survive.
  EXPECT_EQ(rec, std::string(240, 'x'));
  EXPECT_EQ(ReadInstructionText(t), std::string(240, 'x'));
  StoreInstructionText(t, "Resolved: that");
  EXPECT_EQ(ReadInstructionText(t), "Resolved: that");
  // The record is judge 400's notes record too: memory holds what the file holds.
  EXPECT_EQ(t.JudgeNotes[400], openData(t, kJudgeNotesFile).read(400));

  // Name and code take 24 + 8 = 32 characters, so the speakers start after them and fill the next
  // 48.
  std::string team = Left("Alpha", 24) + Left("AL", 8) + Left("Ann First", 24) + Left("Bo Second", 24);
  openData(t, kTeamFile).write(5, Left(team, 100));
  LoadAllSpeakerNames(t);
  EXPECT_EQ(t.SortList6[5], Left("Ann First", 24) + Left("Bo Second", 24));
}

}  // namespace
}  // namespace kalv::test
