// The NCFL display's rows: records, the diocese column and its clashes,
// the judging counts the NCFL judge change screen reads.

#include "PlacementScreenFixture.h"
#include "placement/NcflDisplay.h"
#include "placement/NinePointDisplay.h"

namespace kalv::displays {
namespace {

struct NcflDisplayTest : test::PlacementScreenFixture {
  void SetUp() override {
    PlacementScreenFixture::SetUp();
    setFormat('3', 3);
    pairRound(3, 1, 401);  // teams 1 (school 401) and 2 (school 402)
    for (int j = 1; j <= 3; ++j) judge(j, 403 + j);
    for (int s = 1; s <= 3; ++s) judgeDebate(3, 1, s, s);
    diocese(401, "AAAAA");
    diocese(402, "BBBB");
    diocese(404, "CC");
    diocese(405, "DDD");
    diocese(406, "EEEEEE");
  }
  void diocese(int school, const std::string& d) { t.SchoolDiocese[school - 400] = d; }
};

TEST_F(NcflDisplayTest, DioceseColumnAndClashes) {
  bool clash = true;
  EXPECT_EQ(DioceseText(t, 1, 3, &clash), "AAAAA BBBB CC  DDD EEEEEE");
  EXPECT_FALSE(clash);
  struct Case {
    int school;
    const char* diocese;
    bool clash;
  } cases[] = {
      {405, "BBBB", true},    // the neg team and judge 2
      {406, " BBBB ", true},  // compared without the blanks around
      {406, "", false},       // blank dioceses never match
      {406, "BBBBX", false},
  };
  for (const Case& c : cases) {
    diocese(405, "DDD");
    diocese(406, "EEEEEE");
    diocese(c.school, c.diocese);
    DioceseText(t, 1, 3, &clash);
    EXPECT_EQ(clash, c.clash) << c.diocese;
  }
  diocese(402, "");
  diocese(406, "");
  t.JudgeSchool[1] = 0;  // no school: a blank piece, never a clash
  EXPECT_EQ(DioceseText(t, 1, 3, &clash), "AAAAA         DDD    ");
  EXPECT_FALSE(clash);
}

// The codes as the school screen stores them, right-justified in five
// characters: each shows whole, one of one digit included.
TEST_F(NcflDisplayTest, DioceseCodesShowWhole) {
  struct Case {
    const char* codes[5];  // of the two teams' schools and of judges 1-3
    const char* shown;
    bool clash;
  } cases[] = {
      {{"  505", "  202", "  101", "  303", "  101"}, "505 202 101 303 101", true},
      {{"    1", "   12", "  123", " 1234", "12345"}, "1   12  123 1234 12345", false},
      {{"    7", "     ", "    7", "     ", "   70"}, "7       7       70 ", true},
  };
  for (const Case& c : cases) {
    const int schools[] = {401, 402, 404, 405, 406};
    for (int k = 0; k < 5; ++k) diocese(schools[k], c.codes[k]);
    bool clash = !c.clash;
    EXPECT_EQ(DioceseText(t, 1, 3, &clash), c.shown) << c.shown;
    EXPECT_EQ(clash, c.clash) << c.shown;
  }
}

TEST_F(NcflDisplayTest, RecordsCountMajoritiesOfThreeAndByes) {
  pairRound(1, 1);
  pairRound(2, 1);
  pairRound(3, 1, 401);
  t.RoundOutcome(1, 1) = 1;                                                 // a bye
  for (int s = 1; s <= 3; ++s) t.BallotDecision(1, 2, s) = s == 1 ? 1 : 2;  // lost 1-2
  PrepareNcflTables(t, 1, 3);
  t.CurrentRound = 3;
  BuildDisplayOrder(t, 1, 3, kOrderAff);
  const DisplayRow row = BuildNcflRow(t, 3, 0);
  EXPECT_EQ(row.text[DisplayRow::Aff], "1-1 " + t.TeamCode[1]);
  EXPECT_EQ(row.text[DisplayRow::Jud1], "Judge 1    ");
  EXPECT_EQ(row.text[DisplayRow::Rate], "AAAAA BBBB CC  DDD EEEEEE");
}

TEST_F(NcflDisplayTest, JudgingCountsAndJudgesInUse) {
  t.JudgeCommitment(1, 1) = 2;
  t.JudgeCommitment(1, 2) = 1;
  pairRound(1, 1);
  judgeDebate(1, 1, 1, 2);  // judge 1 in round 1, slot 2
  pairRound(3, 1, 401);
  t.PrelimAvailability(2, 3) = 0;
  judge(4);
  t.JudgeCommitment(4, 1) = 0;  // owes nothing: free but not to be used
  PrepareNcflTables(t, 1, 3);
  CountHaveNeed(t, 3);
  EXPECT_EQ(t.WorkTable(1, kOwed), 3);
  EXPECT_EQ(t.WorkTable(1, kJudgedElsewhere), 1);
  EXPECT_EQ(t.WorkTable(2, kOwed), 0);  // away in the shown round
  EXPECT_EQ(t.WorkTable(1, kHearsNow), 1);
  EXPECT_EQ(t.WorkTable(3, kFirstHeard), 1);
  EXPECT_EQ(t.WorkTable(4, kFirstHeard), 300);
  EXPECT_EQ(t.HeardBefore(1, 1), 1);
  EXPECT_EQ(t.HeardBefore(1, 2), 0);  // the shown round does not count
}

}  // namespace
}  // namespace kalv::displays
