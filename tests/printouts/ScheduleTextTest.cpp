// The schedule text copy SchedD1-SchedD4 of both schedule screens.

#include "RoundFixture.h"
#include "printouts/ScheduleText.h"

namespace kalv::test {

namespace {

// Compares the lines ScheduleFileLines builds from the tournament and a set of options, and the
// bytes WriteScheduleFile stores from the same input. The base fixture supplies six teams, and
// team 5 gets the bye, so the standard body has three lines. A heading of six lines always comes
// first in these tests, and body() cuts it off so that the debates can be compared alone.
struct ScheduleText : RoundFixture {
  void SetUp() override {
    RoundFixture::SetUp();
    sixTeams();
    bye(5);
  }
  // Needs at least six lines in the result: with fewer, the start of the range would lie beyond
  // its end.
  std::vector<std::string> body(const ScheduleFileOptions& o) {
    auto lines = ScheduleFileLines(t, o);
    return std::vector<std::string>(lines.begin() + 6, lines.end());
  }
};

TEST_F(ScheduleText, HeadingLines) {
  ScheduleFileOptions o;
  o.tournamentCopy = true;
  // The blanks around the time are trimmed, and an empty time drops the whole start clause. The
  // time is also ignored when tournamentCopy is off, as the last part of this test shows.
  o.startTime = " 9:00 ";
  auto lines = ScheduleFileLines(t, o);
  ASSERT_GE(lines.size(), 6u);
  EXPECT_EQ(lines[0], "Spring Classic -- Open");
  EXPECT_EQ(lines[1], "Lincoln, Nebraska");
  EXPECT_EQ(lines[2], "March 3-5");
  EXPECT_EQ(lines[3], "");
  EXPECT_EQ(lines[4], "SCHEDULE FOR ROUND 3 -- START TIME: 9:00");
  EXPECT_EQ(lines[5], "");
  o.startTime = "";
  EXPECT_EQ(ScheduleFileLines(t, o)[4], "SCHEDULE FOR ROUND 3");
  o.tournamentCopy = false;
  o.startTime = "9:00";
  // An empty division name takes the " -- " separator away with it.
  t.TournLines[4] = "";
  lines = ScheduleFileLines(t, o);
  EXPECT_EQ(lines[0], "Spring Classic");
  EXPECT_EQ(lines[4], "SCHEDULE FOR ROUND 3");
}

TEST_F(ScheduleText, StandardLinesInBothArrangements) {
  ScheduleFileOptions o;
  const std::string debate1 = Left("Zeta", 25) + Left("Beta", 25) + Left("Hall", 17) + Left("Moss", 17);
  const std::string debate2 = Left("Alpha", 25) + Left("Gamma", 25) + Spaces(17);
  const std::string byeLine = Left("Omega", 25) + "BYE" + Spaces(17);
  // The lines run in order of their text: Alpha, Omega, Zeta. With the room in front, the two
  // lines without a room begin with blanks and so still come before Hall.
  EXPECT_EQ(body(o), (std::vector<std::string>{debate2, byeLine, debate1}));
  o.roomFirst = true;
  const std::string room1 = Left("Hall", 17) + Left("Zeta", 25) + Left("Beta", 25) + Left("Moss", 17);
  const std::string room2 = Spaces(17) + Left("Alpha", 25) + Left("Gamma", 25);
  const std::string roomBye = Spaces(17) + Left("Omega", 25) + "BYE";
  EXPECT_EQ(body(o), (std::vector<std::string>{room2, roomBye, room1}));
}

TEST_F(ScheduleText, ThreeJudgesSortedOnlyOnTheTournamentCopy) {
  setFormat('1', 1, 3);
  debate(1, 2, 5, 0, 7, 0, 8);
  ScheduleFileOptions o;
  const std::string head = Left("Zeta", 25) + Left("Beta", 25) + Left("Hall", 17);
  // The judges stand in the order they were entered, Moss before Adams; only the tournament copy
  // puts them in alphabetical order.
  EXPECT_EQ(body(o).back(), head + Left("Moss", 17) + Left("Adams", 17));
  o.tournamentCopy = true;
  EXPECT_EQ(body(o).back(), head + Left("Adams", 17) + Left("Moss", 17));
}

TEST_F(ScheduleText, FourColumnsInParliamentaryFormats) {
  setFormat('6', 1, 1);
  debate(5, 6, 5, 0, 8);
  ScheduleFileOptions o;
  o.tournamentCopy = true;
  const std::string moss = Left("Zeta", 25) + Left("Beta", 25) + Left("Hall", 25) + "Moss";
  const std::string adams = Left("Omega", 25) + Left("Delta", 25) + Left("Hall", 25) + "Adams";
  // The debate of Alpha and Gamma, which has no room, is absent here, and Zeta stays ahead of
  // Omega. Without tournamentCopy there are three lines.
  EXPECT_EQ(body(o), (std::vector<std::string>{moss, adams}));
  o.tournamentCopy = false;
  EXPECT_EQ(body(o).size(), 3u);
}

TEST_F(ScheduleText, FileIsWindowsTextPerDivision) {
  // The accented letter is the single byte E9 and must reach the file as that one byte, not as a
  // UTF-8 pair.
  t.TeamName[3] = "Caf\xE9 Team";
  ScheduleFileOptions o;
  WriteScheduleFile(t, o);
  const std::string bytes = fileBytes(t.dataPath("SchedD1"));
  // The 24 bytes are the 22 characters of the title plus CR LF.
  EXPECT_EQ(bytes.substr(0, 24), "Spring Classic -- Open\r\n");
  EXPECT_NE(bytes.find("Caf\xE9 Team"), std::string::npos);
  EXPECT_EQ(bytes.substr(bytes.size() - 2), "\r\n");
  // The division number picks the file, so writing division 2 creates SchedD2 and leaves SchedD1
  // byte for byte as it was.
  t.CurrentDivision = 2;
  WriteScheduleFile(t, o);
  EXPECT_EQ(fileBytes(t.dataPath("SchedD1")), bytes);
  EXPECT_TRUE(fileExists(t.dataPath("SchedD2")));
}

TEST_F(ScheduleText, RoundWithoutDebatesWritesTheHeadingAlone) {
  t.CurrentRound = 5;
  EXPECT_EQ(ScheduleFileLines(t, {}).size(), 6u);
}

}  // namespace
}  // namespace kalv::test
