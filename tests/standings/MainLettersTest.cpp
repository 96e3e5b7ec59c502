// The main standings run: tie-break letters and their positions, drop
// levels, panels of judges, judge variance and the opposition-wins piece.

#include "StandingsFixture.h"
#include "data/Rng.h"

namespace kalv::test {
namespace {

class MainLetters : public StandingsFixture {
 protected:
  // Teams 1 and 2 meet in four rounds, one judge; team 1 wins each round.
  void fourRounds() {
    addTeam(1);
    addTeam(2);
    addJudge(1);
    const float sp1[] = {27, 29, 29, 25};
    const int rank1[] = {3, 4, 3, 3};
    for (int r = 1; r <= 4; ++r) {
      pair(r, 1, 2);
      ballot(1, r, 1, 1, 1, sp1[r - 1], rank1[r - 1], 26, 3);
      ballot(2, r, 1, 1, 2, 25, 4, 25, 4);
    }
  }
};

TEST_F(MainLetters, DropLevelsOfPointsAndRanks) {
  fourRounds();
  setLetters("PHDTQRKL", "PHDTQRKL");
  run(4);
  // Team points 53, 55, 55, 51: the earlier of the equal highs goes first.
  // Team ranks 6, 7, 6, 6: none is below 5, so the low stays 5.
  const char* team[] = {"  214.00", "  108.00", "    0.00", "    0.00", "    0.00", "   25.00", "   13.00", "    2.00"};
  // Speaker 1: points 27, 29, 29, 25; ranks 3, 4, 3, 3.
  const char* first[] = {"  110.00", "   56.00", "    0.00", "    0.00",
                         "    0.00", "   13.00", "    6.00", "    0.00"};
  // Speaker 2: ranks 3, 3, 3, 3: high 3 and low 3 add to 6, not 5.
  // Points 26 in every round: each level drops two more of them.
  const char* second[] = {"  104.00", "   52.00", "    0.00", "  -52.00",
                          " -104.00", "   12.00", "    6.00", "    0.00"};
  for (int c = 1; c <= 8; ++c) {
    EXPECT_EQ(t.TeamTieValues(1, c), team[c - 1]) << c;
    EXPECT_EQ(t.SpeakerTieValues(1, c, 1), first[c - 1]) << c;
    EXPECT_EQ(t.SpeakerTieValues(1, c, 2), second[c - 1]) << c;
  }
  // The record stays out of the order: the first letter replaced it.
  EXPECT_EQ(t.TeamWinLoss[1], "  214.00");
}

TEST_F(MainLetters, LetterPositions) {
  fourRounds();
  // P first replaces the record; W later, a second H, M, a lower-case
  // letter and a blank build nothing.
  setLetters("PWHHMxR ", "HWh     ");
  run(4);
  const char* team1[] = {"  214.00", "", "  108.00", "", "", "", "   25.00", ""};
  for (int c = 1; c <= 8; ++c) EXPECT_EQ(t.TeamTieValues(1, c), team1[c - 1]) << c;
  EXPECT_EQ(t.SortList1[1], Left(" 9785.00 9891.00 1025.00", 97) + "  1");
  EXPECT_EQ(t.SpeakerTieValues(1, 2, 1), "4");
  EXPECT_EQ(t.SpeakerTieValues(1, 3, 1), "");
  // The team that lost every round ranks first on its points.
  EXPECT_EQ(teamOrder(), (std::vector<int>{1, 2}));
  setLetters("WPR", "P");
  t.TeamName[1] = Left("", 24);  // a blank name is no team
  run(4);
  EXPECT_EQ(teamOrder(), (std::vector<int>{2}));
}

TEST_F(MainLetters, DefaultLettersAndRandomDraws) {
  fourRounds();
  t.TournLines[12] = std::string(40, ' ');
  t.rng.seed(99);
  run(4);
  EXPECT_EQ(t.ScratchTexts[13], "WHPRDOJX");
  EXPECT_EQ(t.ScratchTexts[12], "HPDROJYX");
  // The draws come team by team: the team's own, then its two speakers'.
  Rng replay;
  replay.seed(99);
  for (int team = 1; team <= 2; ++team) {
    int own = replay.randomKey();
    EXPECT_EQ(t.TeamTieValues(team, 8), std::to_string(own));
    for (int s = 1; s <= 2; ++s) EXPECT_EQ(t.SpeakerTieValues(team, 8, s), std::to_string(replay.randomKey()));
    const std::string& key = t.SortList1[t.TeamOrder(team, 1)];
    EXPECT_EQ(key.substr(0, 2), team == 1 ? "10" : "14");
    EXPECT_NE(key.find(Str(1000 - own) + " "), std::string::npos);
  }
  // A blank team half with a speaker half typed.
  t.TournLines[12] = "        PPPPPPPP";
  run(4);
  EXPECT_EQ(t.ScratchTexts[13], "WHPRDOJX");
  EXPECT_EQ(t.ScratchTexts[12], "PPPPPPPP");
}

TEST_F(MainLetters, OnePersonDivision) {
  fourRounds();
  t.DivisionSettings(1, 3) = 1;
  setLetters("WP", "PRJ");
  run(4);
  // One key a team; speaker 2's columns are written all the same, but no
  // judge variance, and ranks are not counted.
  EXPECT_EQ(t.SortList6.count, 2);
  EXPECT_EQ(speakerOrder(), (std::vector<int>{11, 21}));
  EXPECT_EQ(t.TeamTieValues(1, 2), "  110.00");  // speaker 1's points alone
  EXPECT_EQ(t.SpeakerTieValues(1, 1, 2), "    0.00");
  EXPECT_EQ(t.SpeakerTieValues(1, 2, 1), "    0.00");
  EXPECT_NE(t.SpeakerTieValues(1, 3, 1), "");
  EXPECT_EQ(t.SpeakerTieValues(1, 3, 2), "");
}

TEST_F(MainLetters, ThreePersonDivisionCountsTwoSpeakersAsATwoPersonOne) {
  // Team 1 has the better first speaker, team 2 the better pair; each wins
  // one round. Judge 1 gives 28, 25, 27, 27.5 twice (average 26.875).
  addTeam(1);
  addTeam(2);
  addJudge(1);
  for (int r = 1; r <= 2; ++r) {
    pair(r, 1, 2);
    ballot(1, r, 1, 1, r == 1 ? 1 : 2, 28, 1, 25, 4);
    ballot(2, r, 1, 1, r == 1 ? 2 : 1, 27, 2, 27.5f, 3);
  }
  setLetters("PJ", "PRJ");
  // The default format, the district format and APDA, each with two and with three persons a team.
  for (char format : {' ', 'N', 'A'}) {
    setFormat(format, 1);
    t.DivisionSettings(1, 3) = 2;
    run(2);
    const auto teamColumns = t.TeamTieValues;
    const auto speakerColumns = t.SpeakerTieValues;
    t.DivisionSettings(1, 3) = 3;
    run(2);
    // Speaker 2's points decide: 106 against 109.
    EXPECT_EQ(teamOrder(), (std::vector<int>{2, 1})) << format;
    EXPECT_EQ(t.SortList6.count, 4) << format;
    for (int team = 1; team <= 2; ++team)
      for (int c = 1; c <= 3; ++c) {
        EXPECT_EQ(t.TeamTieValues(team, c), teamColumns(team, c)) << format << " team " << team << " column " << c;
        for (int s = 1; s <= 2; ++s)
          EXPECT_EQ(t.SpeakerTieValues(team, c, s), speakerColumns(team, c, s))
              << format << " team " << team << " speaker " << s << " column " << c;
      }
  }
  EXPECT_EQ(t.TeamTieValues(2, 1), "  109.00");
}

TEST_F(MainLetters, ThreeJudgePanels) {
  setFormat(' ', 3);
  for (int n = 1; n <= 4; ++n) addTeam(n);
  for (int j = 1; j <= 3; ++j) addJudge(j);
  auto panel = [&](int r, int a, int b, std::array<int, 3> aDecisions) {
    pair(r, a, b);
    for (int s = 1; s <= 3; ++s) {
      int d = aDecisions[static_cast<std::size_t>(s - 1)];
      ballot(a, r, s, s, d, 27, 2, 27, 2);
      ballot(b, r, s, s, d == 0 ? 0 : 3 - d, 27, 2, 27, 2);
    }
  };
  panel(1, 1, 2, {1, 1, 2});  // 2-1 for team 1
  panel(1, 3, 4, {1, 2, 0});  // 1-1 with a ballot missing: neither
  panel(2, 1, 3, {2, 2, 2});
  panel(2, 2, 4, {1, 1, 2});
  panel(3, 1, 4, {0, 0, 0});
  bye(2, 3);
  bye(3, 3);
  setLetters("WB", "B");
  run(3);
  // Records by majority; ballots won count each won ballot, a bye three.
  expectTeamColumns(1, {"1-1", "2"});
  expectTeamColumns(2, {"2-1", "6"});
  expectTeamColumns(3, {"2-0", "7"});
  expectTeamColumns(4, {"0-1", "2"});
  EXPECT_EQ(teamOrder(), (std::vector<int>{3, 2, 1, 4}));
  // Team points count every ballot: 54 on each of six ballots, a bye with
  // averages 27 and 27 on all three of its slots.
  setLetters("P", "P");
  run(3);
  EXPECT_EQ(t.TeamTieValues(1, 1), "  486.00");
  EXPECT_EQ(t.TeamTieValues(2, 1), "  486.00");
  EXPECT_EQ(t.SpeakerTieValues(2, 1, 1), "  243.00");
}

TEST_F(MainLetters, TwoJudgesCountEveryBallot) {
  setFormat(' ', 2);
  addTeam(1);
  addTeam(2);
  for (int r = 1; r <= 3; ++r) {
    pair(r, 1, 2);
    for (int s = 1; s <= 2; ++s) {
      ballot(1, r, s, 0, 1, 27, 1, 27, 2);
      ballot(2, r, s, 0, 2, 26, 3, 26, 4);
    }
  }
  run(3);
  EXPECT_EQ(t.TeamTieValues(1, 1), "6-0");
  EXPECT_EQ(t.CumulativeWins(1, 2), 4);
  EXPECT_EQ(t.TeamOrder(2, 3), 6);
}

TEST_F(MainLetters, OppositionWinsPastEightyNineKeepTheirOrder) {
  // Two judges a debate and nine rounds: team 1 meets team 2, which wins
  // every ballot (18 wins), so team 1 has 162 opposition wins; teams 3 and 4
  // split every debate (9 wins each), so each has 81.
  setFormat(' ', 2);
  for (int n = 1; n <= 4; ++n) addTeam(n);
  for (int r = 1; r <= 9; ++r) {
    pair(r, 1, 2);
    pair(r, 3, 4);
    for (int s = 1; s <= 2; ++s) {
      ballot(1, r, s, 0, 2, 25, 4, 25, 4);
      ballot(2, r, s, 0, 1, 25, 4, 25, 4);
      ballot(3, r, s, 0, s, 25, 4, 25, 4);
      ballot(4, r, s, 0, 3 - s, 25, 4, 25, 4);
    }
  }
  setLetters("OW", "OW");
  run(9);
  EXPECT_EQ(t.TeamTieValues(1, 1), "162");
  EXPECT_EQ(t.TeamOrder(1, 4), 162);
  EXPECT_EQ(teamOrder(), (std::vector<int>{1, 3, 4, 2}));
  EXPECT_EQ(speakerOrder(), (std::vector<int>{11, 12, 31, 41, 32, 42, 21, 22}));
  // The piece counts down from 999: every team's piece keeps one width.
  EXPECT_EQ(t.SortList1[1].substr(0, 4), " 837");
  EXPECT_EQ(t.SortList1[4].substr(0, 4), " 999");
  // Team 2 with 10 wins: team 1 has 90 opposition wins and stays first.
  for (int r = 6; r <= 9; ++r)
    for (int s = 1; s <= 2; ++s) t.BallotDecision(2, r, s) = 2;
  run(9);
  EXPECT_EQ(t.TeamTieValues(1, 1), "90");
  EXPECT_EQ(teamOrder(), (std::vector<int>{1, 3, 4, 2}));
}

TEST_F(MainLetters, JudgeVariance) {
  setFormat(' ', 2);
  addTeam(1);
  addTeam(2);
  addJudge(1);
  addJudge(2);
  addJudge(3);
  t.JudgeName[3] = Left("", 16);  // a judge without a name adds no term
  pair(1, 1, 2);
  // Judge 1 gives 28, 26, 27, 27 (average 27); judge 2 gives 29, 28, 26, 25 (27).
  ballot(1, 1, 1, 1, 1, 28, 1, 26, 4);
  ballot(2, 1, 1, 1, 2, 27, 2, 27, 3);
  ballot(1, 1, 2, 2, 1, 29, 1, 28, 2);
  ballot(2, 1, 2, 2, 2, 26, 3, 25, 4);
  pair(2, 1, 2);
  ballot(1, 2, 1, 3, 1, 20, 1, 20, 2);
  ballot(2, 2, 1, 3, 2, 20, 3, 20, 4);
  setLetters("J", "J");
  run(2);
  // Team 1: (54 - 54 + 57 - 54) / 2; team 2: (54 - 54 + 51 - 54) / 2.
  EXPECT_EQ(t.TeamTieValues(1, 1), "   1.500");
  EXPECT_EQ(t.TeamTieValues(2, 1), "  -1.500");
  EXPECT_EQ(t.SpeakerTieValues(1, 1, 1), "   1.500");
  EXPECT_EQ(t.SpeakerTieValues(1, 1, 2), "   0.000");
  EXPECT_EQ(t.SpeakerTieValues(2, 1, 1), "  -0.500");
  EXPECT_EQ(t.SpeakerTieValues(2, 1, 2), "  -1.000");
  EXPECT_EQ(t.SortList1[1].substr(0, 8), "  997.50");
  EXPECT_EQ(speakerOrder(), (std::vector<int>{11, 12, 21, 22}));
}

TEST_F(MainLetters, NoTeamsNoJudgesPerDebate) {
  run(3);
  EXPECT_EQ(t.TeamOrder(0, 0), 0);
  EXPECT_EQ(t.TeamOrder(0, 2), 0);
  EXPECT_EQ(t.SortList6.count, 0);
  fourRounds();
  setFormat(' ', 0);
  setLetters("WP", "P");
  run(4);
  EXPECT_EQ(t.TeamTieValues(1, 1), "0-0");
  EXPECT_EQ(t.TeamTieValues(1, 2), "    0.00");
}

}  // namespace
}  // namespace kalv::test
