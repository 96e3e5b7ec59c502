// The judge and team block editors: searches, the block lists, storing and
// removing in every mode, and the blocks as the next start loads them.

#include "PrefsFixture.h"
#include "data/Codec.h"
#include "entry/Blocks.h"

namespace kalv::test {

namespace {

struct Blocks : PrefsFixture {
  void SetUp() override {
    PrefsFixture::SetUp();
    addSchool(401, "North High");
    addSchool(402, "South High");
    addTeam(1, "North A", "NA", 401, 1, "Ann", "Bob");
    addTeam(2, "North B", "NB", 401);
    addTeam(3, "South A", "SA", 402);
    addTeam(4, "Loose", "LO", 0);
    addJudge(1, "Adams", 401);
    addJudge(2, "Baker", 402);
    addJudge(3, "Clark", 0);
  }
};

TEST(BlockSearch, BoxNumbers) {
  const std::pair<const char*, int> cases[] = {{"12", 12},   {" 7 ", 7},   {"2.5", 2},    {"3.5", 4},
                                               {"Smith", 0}, {"99999", 0}, {"12abc", 12}, {"", 0}};
  for (auto [text, n] : cases) EXPECT_EQ(SearchBoxNumber(text), n) << text;
}

TEST_F(Blocks, JudgeBlocksInEveryModeSurviveARestart) {
  JudgeBlocksEditor e(t);
  e.activated();
  EXPECT_EQ(e.speakers[1][0], "Ann");

  // Mode 1: team 4 against judge Clark.
  e.searchA = "4";
  e.teamSearch();
  EXPECT_TRUE(e.judgeBlockSearchOn);
  EXPECT_FALSE(e.teamBlockSearchOn);
  e.searchB = "clark";
  e.judgeBlockSearch();
  EXPECT_EQ(e.resultB, "3 " + t.JudgeName[3]);
  EXPECT_TRUE(e.storeOn);
  e.store();
  EXPECT_EQ(e.last, "Last Entry: Loose blocked against Clark");
  EXPECT_EQ(e.blocks[0], "Clark");

  // Mode 3: judge Clark against every team of South High. (Clicking another
  // search button takes the focus from the last one, which starts the next
  // name search from the first entry.)
  e.searchButtonLeft();
  e.searchA = "3";
  e.judgeSearch();
  EXPECT_FALSE(e.storeOn);
  e.searchB = "south";
  e.schoolBlockSearch();
  e.store();
  EXPECT_EQ(e.last, "Last Entry: Clark blocked for South High");
  EXPECT_EQ(t.TeamJudgeBlock(3, 3), 1);
  EXPECT_EQ(e.blocks[0], "Loose");
  EXPECT_EQ(e.blocks[1], "South A");

  // Mode 2: judge Adams against team South A, then removed again.
  e.searchButtonLeft();
  e.searchA = "Adams";
  e.judgeSearch();
  e.searchB = "3";
  e.teamBlockSearch();
  e.store();
  EXPECT_EQ(t.TeamJudgeBlock(3, 1), 1);
  // Adams's own school is listed though nothing is stored for it.
  EXPECT_EQ(e.blocks[0], "North A");
  EXPECT_EQ(e.blocks[1], "North B");
  EXPECT_EQ(e.blocks[2], "South A");

  auto r = reload();
  EXPECT_EQ(r->TeamJudgeBlock, t.TeamJudgeBlock);
  EXPECT_EQ(record(kXPrefFile, 3), Left("X X", 400));

  e.remove();
  EXPECT_EQ(e.last, "Last Entry: Adams block for South A removed");
  EXPECT_EQ(reload()->TeamJudgeBlock(3, 1), 0);
}

TEST_F(Blocks, NoSchoolIsNoConflict) {
  JudgeBlocksEditor e(t);
  e.activated();
  e.searchA = "4";  // Loose has no school, nor has Clark
  e.teamSearch();
  EXPECT_EQ(e.blocks[0], "");
  e.searchA = "1";
  e.teamSearch();
  EXPECT_EQ(e.resultA, "1 North A Ann Bob");
  EXPECT_EQ(e.blocks[0], "Adams");
  EXPECT_EQ(e.blocks[1], "");
}

TEST_F(Blocks, JudgeSearchesStepAndFail) {
  JudgeBlocksEditor e(t);
  e.activated();
  e.searchA = "a";  // Adams, Baker, Clark
  e.judgeSearch();
  EXPECT_EQ(t.CurrentJudge, 1);
  e.judgeSearch();
  EXPECT_EQ(t.CurrentJudge, 2);
  e.searchButtonLeft();
  e.judgeSearch();
  EXPECT_EQ(t.CurrentJudge, 1);
  e.searchA = "Nobody";
  e.judgeSearch();
  EXPECT_TRUE(e.beep);
  EXPECT_EQ(e.resultA, "");
  EXPECT_FALSE(e.storeOn);
  // A free number in the bottom box leaves Store and Remove as they were.
  e.searchA = "1";
  e.judgeSearch();
  e.searchB = "300";
  e.teamBlockSearch();
  EXPECT_FALSE(e.storeOn);
  EXPECT_EQ(t.SelectedAff, 300);
}

TEST_F(Blocks, RemovedTeamBlockStaysRemovedAfterARestart) {
  TeamBlocksEditor e(t);
  e.activated();
  e.searchA = "1";
  e.topSearch();
  EXPECT_EQ(e.resultA, "1 North A");
  EXPECT_TRUE(e.teamSearchOn);
  e.searchT = "South A";
  e.otherTeamSearch();
  EXPECT_TRUE(e.storeTeamOn);
  e.storeTeamBlock();
  EXPECT_EQ(e.blocks[0], "South A");

  auto r = reload();
  EXPECT_EQ(r->TeamTeamBlock(1, 3) + r->TeamTeamBlock(3, 1), 2);

  // Removed from the other team's side: both records are rewritten.
  TeamBlocksEditor other(*r);
  other.activated();
  other.searchA = "3";
  other.topSearch();
  EXPECT_EQ(other.blocks[0], "North A");
  other.searchT = "1";
  other.otherTeamSearch();
  other.clearTeamBlock();
  EXPECT_EQ(other.blocks[0], "");
  auto again = reload();
  EXPECT_EQ(again->TeamTeamBlock(1, 3), 0);
  EXPECT_EQ(again->TeamTeamBlock(3, 1), 0);
}

TEST_F(Blocks, SchoolAndTeamChoicesStayApart) {
  addTeam(12, "Twelve", "TW");
  TeamBlocksEditor e(t);
  e.activated();
  e.searchA = "4";
  e.topSearch();
  // A failed school search leaves the team buttons disabled.
  e.searchB = "12";
  e.schoolSearch();
  EXPECT_TRUE(e.beep);
  EXPECT_EQ(e.resultB, "");
  EXPECT_FALSE(e.storeTeamOn);
  e.storeTeamBlock();
  EXPECT_EQ(t.TeamTeamBlock(4, 12), 0);
  // After a team was chosen, a failed school search does not redirect its block.
  e.searchT = "2";
  e.otherTeamSearch();
  e.searchB = "12";
  e.schoolSearch();
  e.storeTeamBlock();
  EXPECT_EQ(t.TeamTeamBlock(4, 2), 1);
  EXPECT_EQ(t.TeamTeamBlock(4, 12), 0);
  EXPECT_EQ(t.TeamTeamBlock(12, 4), 0);
  // And the school buttons act on no team.
  e.storeSchoolBlock();
  EXPECT_EQ(t.TeamTeamBlock(4, 1), 0);
}

TEST_F(Blocks, SchoolBlocksCoverTheSchoolsTeamsOfTheMoment) {
  TeamBlocksEditor e(t);
  e.activated();
  e.searchA = "4";
  e.topSearch();
  e.searchB = "401";
  e.schoolSearch();
  EXPECT_EQ(e.resultB, "401 " + t.SchoolName[1]);
  e.storeSchoolBlock();
  EXPECT_EQ(e.blocks[0], "North A");
  EXPECT_EQ(e.blocks[1], "North B");
  addTeam(5, "North C", "NC", 401);
  EXPECT_EQ(t.TeamTeamBlock(4, 5), 0);
  auto r = reload();
  EXPECT_EQ(r->TeamTeamBlock(4, 1), 1);
  EXPECT_EQ(r->TeamTeamBlock(2, 4), 1);
  e.clearSchoolBlock();
  r = reload();
  for (int team : {1, 2}) EXPECT_EQ(r->TeamTeamBlock(4, team) + r->TeamTeamBlock(team, 4), 0) << team;
}

TEST_F(Blocks, TeamListShowsTheFirstFifteen) {
  for (int n = 10; n <= 30; ++n) addTeam(n, "Team " + std::to_string(n), "T" + std::to_string(n));
  for (int n = 10; n <= 30; ++n) t.TeamTeamBlock(n, 4) = 1;
  TeamBlocksEditor e(t);
  e.activated();
  e.searchA = "4";
  e.topSearch();
  EXPECT_EQ(e.blocks[0], "Team 10");
  EXPECT_EQ(e.blocks[14], "Team 24");
}

}  // namespace
}  // namespace kalv::test
