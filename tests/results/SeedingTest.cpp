// Setting the elimination bracket from the team order.

#include "ResultsFixture.h"
#include "results/ElimSeeding.h"
#include "results/StandingsLines.h"

namespace kalv::test {

namespace {

// Ranked teams are turned into the first elimination round of the current division, in memory and
// on disk. A test sets the first-round letter, ranks its teams, calls seed(), and then looks at
// the debates of a level or at a division's part of a file record. The letter chooses the level,
// from F for 1 up to D for 5. Refused calls must leave both the tables and the files as they were.
struct Seeding : ResultsFixture {
  // One letter per division, by position: in "OQOO" division 2 starts at the quarterfinals.
  void letters(const std::string& line13) { StoreTournLine(t, 13, line13); }
  bool seed(int rule = 0, const std::string& word = "PROCEED", bool yes = true) {
    return results::SeedElimBracket(t, dialogs, results::SeedChoice{yes, word, rule});
  }
  // The pairs of (side 1, side 2) of the debates of a level of a division.
  std::vector<std::pair<int, int>> debates(int level, int division = 1) {
    std::vector<std::pair<int, int>> out;
    for (int d = 1; d <= ElimDebateCount(level); ++d)
      out.emplace_back(t.ElimTeam(level, division, d, 1), t.ElimTeam(level, division, d, 2));
    return out;
  }
  // A record holds the divisions side by side in parts of equal length. With a length of 60,
  // division 2 starts at offset 60.
  std::string segment(const FileShape& f, int record, int division, int length) {
    return openData(t, f).read(record).substr(static_cast<std::size_t>((division - 1) * length),
                                              static_cast<std::size_t>(length));
  }
};

TEST_F(Seeding, DoubleOctafinalsPairSeedDWithSeed33MinusD) {
  letters("D");
  teams(40);
  ASSERT_TRUE(seed());
  std::vector<std::pair<int, int>> expected;
  for (int d = 1; d <= 16; ++d) expected.emplace_back(d, 33 - d);
  EXPECT_EQ(debates(5), expected);
  EXPECT_EQ(t.CurrentElimRound, 5);
  EXPECT_EQ(t.CurrentElimDebate, 16);
  // The file holds each debate's two teams at the head of division 1's segment.
  EXPECT_EQ(segment(kEDoubFile, 1, 1, 35).substr(0, 6), "  1 32");
  EXPECT_EQ(segment(kEDoubFile, 16, 1, 35).substr(0, 6), " 16 17");
}

TEST_F(Seeding, TooFewTeamsLeaveByesOnSideTwoOfTheTopSeeds) {
  letters("D");
  teams(20);
  ASSERT_TRUE(seed());
  auto got = debates(5);
  // Debate d needs seed 33 - d. With 20 teams that seed is missing up to debate 12, whose partner
  // would be 21, and debate 13 is the first full one with 13 against 20.
  for (int d = 1; d <= 12; ++d) EXPECT_EQ(got[d - 1], std::make_pair(d, 0)) << d;
  EXPECT_EQ(got[15], std::make_pair(16, 17));
  EXPECT_EQ(got[12], std::make_pair(13, 20));
}

TEST_F(Seeding, FillRulesCutAtTheFirstExcludedRank) {
  struct Case {
    int rule, round, ranked;
    std::vector<int> losses;
    int lastSeeded;
  } cases[] = {
      // 6 rounds, rule 1: 3 losses clear, the first 4-loss team ends it (a 3-loss below it stays out).
      {1, 6, 12, {0, 1, 1, 2, 2, 3, 3, 4, 3, 3, 4, 5}, 7},
      // Rule 2: the first 3-loss team ends it.
      {2, 6, 12, {0, 1, 1, 2, 2, 3, 3, 4, 3, 3, 4, 5}, 5},
      // 5 rounds: both rules let 2 losses clear and stop at 3.
      {1, 5, 12, {0, 1, 2, 2, 3, 2, 2, 2, 2, 2, 2, 2}, 4},
      {2, 5, 12, {0, 1, 2, 2, 3, 2, 2, 2, 2, 2, 2, 2}, 4},
      // Rule 3: no more than half the ranked teams.
      {3, 6, 24, {}, 12},
      {3, 6, 25, {}, 12},
      {3, 6, 11, {}, 5},
      {0, 6, 12, {0, 1, 2, 3, 4, 5, 6, 6, 6, 6, 6, 6}, 12},
  };
  for (const Case& c : cases) {
    // A case with 25 teams is followed by one with 11, so the old names must go first.
    for (int i = 1; i <= 40; ++i) t.TeamName[i].clear();
    letters("O");
    // Must come before ranked(), which subtracts the losses from it to get the wins.
    t.ThroughRound = static_cast<Int>(c.round);
    std::vector<int> order;
    for (int i = 1; i <= c.ranked; ++i) {
      addTeam(i, "Team " + std::to_string(i));
      order.push_back(i);
    }
    ranked(order, c.losses);
    ASSERT_TRUE(seed(c.rule));
    int seeded = 0;
    // Counts the filled places over both sides of the eight octofinals, which hold 16 at most.
    for (auto [a, b] : debates(4)) seeded += (a != 0) + (b != 0);
    EXPECT_EQ(seeded, std::min(c.lastSeeded, 16)) << c.rule << " " << c.ranked;
    for (int d = 1; d <= 8; ++d) {
      EXPECT_EQ(t.ElimTeam(4, 1, d, 1), d <= c.lastSeeded ? d : 0);
      // Eight debates pair seed d with 17 - d. With 12 seeded, debates 1 to 4 lack a partner and
      // debate 5 is 5 against 12.
      const int low = 17 - d;
      EXPECT_EQ(t.ElimTeam(4, 1, d, 2), low <= c.lastSeeded && low <= c.ranked ? low : 0) << d;
    }
  }
}

TEST_F(Seeding, OnlyYesAndTheWordSetTheBracket) {
  letters("F");
  teams(4);
  // A mark that seeding would overwrite, so it shows whether a refused call touched the bracket.
  t.ElimTeam(1, 1, 1, 1) = 3;
  EXPECT_FALSE(seed(0, "PROCEED", false));
  // The word must match in full: one character more or less is refused. Blanks around it and its
  // case do not matter, as the accepted call below shows.
  EXPECT_FALSE(seed(0, "PROCEED."));
  EXPECT_FALSE(seed(0, "PROCEE"));
  EXPECT_EQ(t.ElimTeam(1, 1, 1, 1), 3);
  EXPECT_TRUE(seed(0, "  proceed "));
  EXPECT_EQ(debates(1), (std::vector<std::pair<int, int>>{{1, 2}}));
  // Neither the refusals nor the success brings up a message.
  EXPECT_TRUE(dialogs.messages.empty());
}

TEST_F(Seeding, ClearingTouchesOnlyTheDivisionsSegments) {
  setFormat('1', 4, 1);
  letters("OQOO");
  // Something in every division, in memory and on disk.
  for (int d = 1; d <= 4; ++d) {
    // SaveElimDebate finds what to write through the current division, round and debate, so all
    // three are set before the call.
    t.CurrentDivision = static_cast<Int>(d);
    for (int level : {6, 5, 4, 1}) {
      t.ElimTeam(level, d, 1, 1) = static_cast<Int>(100 + d);
      t.ElimJudge(level, d, 1, 2) = 7;
      t.ElimFlight(level, d, 1) = 2;
      t.CurrentElimRound = static_cast<Int>(level);
      t.CurrentElimDebate = 1;
      SaveElimDebate(t);
    }
  }
  // Taken after the fill and before the seeding, for comparison afterwards. In this file the
  // octofinals take records 1 to 8, the quarterfinals 9 to 12, the semifinals 13 and 14, and the
  // final 15.
  const std::string trip1 = segment(kETripFile, 1, 1, 25), rest15d3 = segment(kERestFile, 15, 3, 60);
  // Seeding works on the current division, which the loop above left at 4.
  t.CurrentDivision = 2;
  for (int i = 1; i <= 10; ++i) addTeam(i, "Team " + std::to_string(i), 2);
  ranked({1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
  ASSERT_TRUE(seed());
  // Division 2: blanked everywhere, then its quarterfinals seeded.
  EXPECT_EQ(segment(kETripFile, 1, 2, 25), std::string(25, ' '));
  EXPECT_EQ(segment(kEDoubFile, 1, 2, 35), std::string(35, ' '));
  EXPECT_EQ(segment(kERestFile, 15, 2, 60), std::string(60, ' '));
  // Eight places are open, so the first quarterfinal is 1 against 8 and teams 9 and 10 stay out.
  EXPECT_EQ(segment(kERestFile, 9, 2, 60).substr(0, 6), "  1  8");
  EXPECT_EQ(t.ElimTeam(6, 2, 1, 1), 0);
  EXPECT_EQ(t.ElimJudge(6, 2, 1, 2), 0);
  EXPECT_EQ(t.ElimFlight(6, 2, 1), 2);  // the flight mark is kept
  // The other divisions are untouched.
  EXPECT_EQ(segment(kETripFile, 1, 1, 25), trip1);
  EXPECT_EQ(segment(kERestFile, 15, 3, 60), rest15d3);
  EXPECT_EQ(t.ElimTeam(6, 1, 1, 1), 101);
  EXPECT_EQ(t.ElimJudge(1, 4, 1, 2), 7);
}

TEST_F(Seeding, AnUnknownFirstElimRoundIsRefusedBeforeAnythingIsCleared) {
  // Two bad letters are tried, and each is expected to bring up one message.
  dialogs.messagesAllowed = 2;
  for (const std::string& line : {std::string(" "), std::string("X")}) {
    letters(line);
    teams(8);
    t.ElimTeam(3, 1, 2, 1) = 5;
    t.CurrentElimRound = 3;
    t.CurrentElimDebate = 2;
    SaveElimDebate(t);
    // Record 10 is the second quarterfinal, the debate just saved.
    const std::string before = segment(kERestFile, 10, 1, 60);
    dialogs.messages.clear();
    EXPECT_FALSE(seed());
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].text, results::kNoFirstElimRound);
    EXPECT_EQ(dialogs.messages[0].icon, Icon::Critical);
    EXPECT_EQ(t.ElimTeam(3, 1, 2, 1), 5);
    EXPECT_EQ(segment(kERestFile, 10, 1, 60), before);
  }
}

TEST_F(Seeding, NamelessTeamsLeaveTheirSlotEmpty) {
  letters("S");
  teams(4);
  // A name of blanks counts as no name. Seed 2 is left without an opponent, and team 4 does not
  // move up into the gap.
  t.TeamName[3] = "   ";
  ASSERT_TRUE(seed());
  EXPECT_EQ(debates(2), (std::vector<std::pair<int, int>>{{1, 4}, {2, 0}}));
}

}  // namespace
}  // namespace kalv::test
