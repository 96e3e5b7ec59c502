/*
 * Covers the sort lists, the team code conflict table, quitting, and the decoding of option
 * columns in the tournament lines. The sort and conflict tests work purely in memory, filling a
 * tournament and inspecting the result. The quitting and offset tests format a folder first,
 * because they also compare what reaches TOURN.DAT. List items, teams, divisions and line columns
 * are counted from 1.
 */
#include <gtest/gtest.h>

#include "Support.h"
#include "data/Codec.h"
#include "data/FileSet.h"
#include "data/RecordFile.h"
#include "data/Records.h"
#include "data/Settings.h"
#include "data/Sorts.h"

namespace kalv::test {

namespace {

// Plain character codes put blanks before digits, digits before capitals and capitals before small
// letters; a prefix such as "A" comes before "AB".
TEST(Sorts, AscendingByCharacterCodesAndStable) {
  auto t = makeTournament();
  auto& l = t->SortList1;
  for (const char* k : {"100", " 12", "  5", "a", "A", "AB"}) l.add(k);
  SortBuffer1(*t);
  std::vector<std::string> got;
  for (int i = 1; i <= l.count; ++i) got.push_back(l[i]);
  EXPECT_EQ(got, (std::vector<std::string>{"  5", " 12", "100", "A", "AB", "a"}));

  // Equal keys keep their input order, in both directions; the item number
  // comes from the last three characters.
  auto& m = t->SortList6;
  m.clear();
  m.add("x  7");
  m.add("y  3");
  m.add("x  7");
  m.add("y  3");
  m[3] = "x  9";  // distinguishable copy that compares greater
  // Descending order gives "y  3", "y  3", "x  9", "x  7", which puts item number 9 third.
  SortBuffer6Descending(*t);
  EXPECT_EQ(m[1], "y  3");
  EXPECT_EQ(m.itemNumber(1), 3);
  EXPECT_EQ(m.itemNumber(3), 9);
  EXPECT_EQ(m[0], "");  // element 0 untouched
}

TEST(Sorts, ListsGrowBeyondTheirNominalSize) {
  auto t = makeTournament();
  // Padding to three columns makes text order equal number order: "  9" sorts before " 10", while
  // unpadded "9" would follow "10".
  for (int i = 900; i >= 1; --i) t->SortList2.add(RightNum(i, 3));
  SortBuffer2(*t);
  EXPECT_EQ(t->SortList2.count, 900);
  EXPECT_EQ(t->SortList2.itemNumber(1), 1);
  EXPECT_EQ(t->SortList2.itemNumber(900), 900);
}

// Columns 2 and 3 of a code are the state. A team conflicts with itself through its own state, but
// a blank state matches nothing, not even itself, hence the 0 for (3, 3).
TEST(Sorts, TeamCodeConflicts) {
  auto t = makeTournament();
  t->TeamCode[1] = "ATXC1";     // five characters, no padding
  t->TeamCode[2] = "BTXD2   ";  // same state, other region and club
  t->TeamCode[3] = "A  C1   ";  // blank state
  t->TeamCode[4] = "CTXC1   ";
  t->SeparateState = 1;
  BuildTeamCodeConflicts(*t);
  EXPECT_EQ(t->TeamCodeConflict(1, 2), 1);
  EXPECT_EQ(t->TeamCodeConflict(2, 1), 1);
  EXPECT_EQ(t->TeamCodeConflict(1, 1), 1);
  EXPECT_EQ(t->TeamCodeConflict(1, 3), 0);
  EXPECT_EQ(t->TeamCodeConflict(3, 3), 0);
  t->SeparateState = 0;
  t->SeparateClub = 1;
  // The rebuild must also drop old entries: teams 1 and 2 shared only the state, so their conflict
  // disappears.
  BuildTeamCodeConflicts(*t);
  EXPECT_EQ(t->TeamCodeConflict(1, 4), 1);
  EXPECT_EQ(t->TeamCodeConflict(1, 2), 0);
}

TEST(Sorts, QuitBlanksOnlyTheMarker) {
  TempFolder dir;
  auto t = makeTournament();
  FormatAllFiles(*t, dir.path());
  WriteInUseMarker(*t);
  std::string before = fileBytes(t->dataPath("TOURN.DAT"));
  ScriptedDialogs d;
  EXPECT_THROW(QuitProgram(*t, d), ProgramEnded);
  std::string after = fileBytes(t->dataPath("TOURN.DAT"));
  EXPECT_EQ(after.substr(29 * 40, 40), Spaces(40));
  EXPECT_EQ(after.substr(0, 29 * 40), before.substr(0, 29 * 40));
  EXPECT_EQ(d.ended, 1);
}

// Each division has ten columns. In "YN    2041" the flags Y and N give 1 and 0, column 7 gives 2
// persons, column 8 gives 0, digit 4 in column 9 means 99 points and column 10 sets flighted.
// Blank or unlisted digits fall back to 2 persons and 30 points.
TEST(Settings, DivisionOptionsDecoding) {
  struct Case {
    std::string segment;
    int flip, combine, persons, noRanks, maxPoints, flighted;
  } cases[] = {
      {"YN    2041", 1, 0, 2, 0, 99, 1}, {"          ", 0, 0, 2, 0, 30, 0}, {"NY    3110", 0, 1, 3, 1, 20, 0},
      {"      0 7 ", 0, 0, 2, 0, 30, 0}, {"      5 3 ", 0, 0, 2, 0, 50, 0},
  };
  for (const auto& c : cases) {
    auto t = makeTournament();
    t->TournLines[9] = Spaces(10) + c.segment;  // division 2
    DecodeDivisionOptions(*t);
    EXPECT_EQ(t->FlipCoin[2], c.flip) << c.segment;
    EXPECT_EQ(t->CombineSpeakerNames[2], c.combine) << c.segment;
    EXPECT_EQ(t->DivisionSettings(2, 1), 0) << c.segment;
    EXPECT_EQ(t->DivisionSettings(2, 3), c.persons) << c.segment;
    EXPECT_EQ(t->DivisionSettings(2, 4), c.noRanks) << c.segment;
    EXPECT_EQ(t->DivisionSettings(2, 5), c.maxPoints) << c.segment;
    EXPECT_EQ(t->DivisionSettings(2, 6), c.flighted) << c.segment;
    EXPECT_EQ(t->DivisionSettings(1, 5), 30);  // blank segment
  }
  auto k = makeTournament();
  k->TournLines[8] = "   K";
  k->TournLines[9] = "        4 ";
  DecodeDivisionOptions(*k);
  EXPECT_EQ(k->DivisionSettings(1, 5), 100);
}

TEST(Settings, OffsetPairsOfLine36) {
  TempFolder dir;
  auto t = makeTournament();
  FormatAllFiles(*t, dir.path());
  // The last argument is the default for blank columns; a stored 0 counts as a value, so it is
  // returned below in place of 5.
  EXPECT_EQ(ReadOffsetPair(*t, 1, 5).first, 5);
  EXPECT_EQ(ReadOffsetPair(*t, 5, 10).second, 10);
  StoreTournLine(*t, 36, " 0 3");
  EXPECT_EQ(ReadOffsetPair(*t, 1, 5).first, 0);
  EXPECT_EQ(ReadOffsetPair(*t, 1, 5).second, 3);
  // Each number takes two columns, so 12 and 7 fill columns 5 to 8 as "12 7" and the first pair
  // stays.
  StoreOffsetPair(*t, 5, 12, 7);
  EXPECT_EQ(t->TournLines[36], " 0 312 7" + Spaces(32));
  EXPECT_EQ(openData(*t, kTournFile).read(36), t->TournLines[36]);
}

}  // namespace
}  // namespace kalv::test
