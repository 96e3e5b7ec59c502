// The extra judges view's computations: average texts, the extra list and
// its captions, the colour rule, the debate options of a chosen judge and
// placing it.

#include "PlacementScreenFixture.h"
#include "data/RecordFile.h"
#include "data/Records.h"
#include "placement/DisplayRows.h"
#include "placement/ExtraJudges.h"
#include "placement/PrefDisplay.h"

namespace kalv::displays {
namespace {

struct ExtraJudgesTest : test::PlacementScreenFixture {
  void SetUp() override {
    PlacementScreenFixture::SetUp();
    setSystem('2');
    t.CurrentDivision = 1;
    t.CurrentRound = t.ThroughRound = 2;
  }
  void usage(int j, int judged, int owed) {
    t.WorkTable(j, kJudgedElsewhere) = static_cast<Int>(judged);
    t.WorkTable(j, kOwed) = static_cast<Int>(owed);
  }
  std::vector<int> extraList() {
    ListExtraJudges(t, 1, 2);
    std::vector<int> judges;
    for (int i = 1; i <= t.SortList5.count; ++i) judges.push_back(t.SortList5.itemNumber(i));
    return judges;
  }
  // Four debates in round 2: 1-2 without a judge, 3-4 with judge 1 (rated 1
  // by both), 5-6 whose team 5 struck judge 9, 7-8 between regions 5 and 6;
  // judge 9 from a school of region 5 is the extra judge.
  void fourDebates() {
    pairRound(2, 4, 401);
    region(407, 5);
    region(408, 6);
    region(409, 5);
    judge(1);
    judge(9, 409);
    judgeDebate(2, 3, 1);
    t.TeamJudgePref(3, 1) = t.TeamJudgePref(4, 1) = 1;
    t.TeamJudgePref(5, 9) = 6;
    PrepareDisplayRound(t, 1, 2);
    BuildDisplayOrder(t, 1, 2, kOrderAff);
    CountJudgeFits(t);
  }
  std::vector<int> options() {
    BuildJudgeOptions(t, 1, 2, 9);
    std::vector<int> teams;
    for (int i = 1; i <= t.SortList4.count; ++i) teams.push_back(t.SortList4.itemNumber(i));
    return teams;
  }
};

TEST_F(ExtraJudgesTest, AverageTexts) {
  const std::pair<double, const char*> cases[] = {{2.0, "2."},    {0.5, ".5"},  {7.0 / 3, "2.33"},
                                                  {1.25, "1.25"}, {1.5, "1.5"}, {5.999, "6."}};
  for (const auto& [v, text] : cases) EXPECT_EQ(HashPattern(v), text) << v;
  pairRound(1, 2);
  judge(1);
  judge(2);
  t.TeamJudgePref(1, 1) = 1;
  t.TeamJudgePref(2, 1) = 2;
  t.TeamJudgePref(3, 1) = 4;
  std::array<std::string, kEnt> avg{};
  avg[2] = "kept";
  FillAveragePrefs(t, avg);
  EXPECT_EQ(avg[1], "2.33");
  EXPECT_EQ(avg[2], "kept");  // nobody rated judge 2
}

TEST_F(ExtraJudgesTest, ExtraListHoldsFreeJudgesWhoStillOwe) {
  for (int j = 1; j <= 7; ++j) {
    judge(j);
    usage(j, 0, 6);
  }
  usage(1, 3, 6);
  usage(3, 1, 1);  // judged its whole commitment
  t.JudgeStop[4] = 1;
  t.WorkTable(5, kPlaced) = 12;  // placed in the round
  t.DivisionEligibility(6, 1) = 0;
  t.PrelimAvailability(7, 2) = 0;
  EXPECT_EQ(extraList(), (std::vector<int>{2, 1}));
  EXPECT_EQ(t.SortList5[2], "96  1");
}

TEST_F(ExtraJudgesTest, Captions) {
  judge(7, 401, 10, 12);
  t.SchoolName[1] = "Central   ";
  usage(7, 3, 10);
  EXPECT_EQ(ExtraCaption(t, 7, false), "3/0 g2 Judge 7 (Central)");
  judge(8);
  usage(8, 0, 4);
  EXPECT_EQ(ExtraCaption(t, 8, false), "0/4 g0 Judge 8");
}

TEST_F(ExtraJudgesTest, ColourRule) {
  struct Case {
    int through, judged, owed, column, availableFrom;
    int colour;
  };
  // Rounds 1-6 are preliminary.
  const Case cases[] = {
      {5, 4, 6, 1, 1, kBlack},                                                  // owes 2 of the 2 rounds left
      {5, 5, 6, 1, 1, kBlue},  {5, 5, 6, 2, 1, kRed}, {5, 5, 6, 1, 6, kBlack},  // available only in round 6
      {7, 0, 6, 1, 1, kBlack},                                                  // past the last preliminary round
  };
  for (const Case& c : cases) {
    SetUp();
    judge(1);
    for (int r = 1; r < c.availableFrom; ++r) t.PrelimAvailability(1, r) = 0;
    t.JudgeColumn[1] = static_cast<Int>(c.column);
    t.ThroughRound = static_cast<Int>(c.through);
    usage(1, c.judged, c.owed);
    EXPECT_EQ(JudgeColour(t, 1, 1), c.colour) << c.through << " " << c.judged << " " << c.column;
  }
}

TEST_F(ExtraJudgesTest, OptionsPutEqualSlotsFirstAndGeographyLast) {
  fourDebates();
  EXPECT_EQ(options(), (std::vector<int>{1, 3, 7}));  // 5-6 struck the judge
  std::array<std::string, kEnt> avg{};
  FillAveragePrefs(t, avg);
  usage(1, 2, 6);
  const OptionRow empty = BuildOptionRow(t, 1, 2, 9, 1, avg);
  EXPECT_EQ(empty.equalSlot, 1);  // an unrated judge matches the empty slot
  EXPECT_FALSE(empty.geography);
  const OptionRow judged = BuildOptionRow(t, 1, 2, 9, 2, avg);
  EXPECT_EQ(judged.equalSlot, 0);
  EXPECT_EQ(judged.text[OptionRow::Jud1], "2/6   1 1  Judge 1");
  EXPECT_EQ(judged.text[OptionRow::WhoFor], "  - -        D: 0   T: 2");
  EXPECT_EQ(judged.text[OptionRow::Aff], "0-0 T3");
  EXPECT_EQ(judged.line, "- -    0-0 T3         0-0 T4         2/6   1 1  Judge 1" + Spaces(11) + "1.");
  const OptionRow clash = BuildOptionRow(t, 1, 2, 9, 3, avg);
  EXPECT_TRUE(clash.geography);
  EXPECT_EQ(clash.text[OptionRow::WhoFor], "  - -        D: 0   T: 0Geog ");
  EXPECT_EQ(clash.line.substr(0, 4), "Geog");
}

TEST_F(ExtraJudgesTest, OtherSystemsOrderByTheFirstJudgesFitCount) {
  setSystem('1');
  fourDebates();
  // Judge 1 of 3-4 fits three debates, the empty 1-2 counts none: the debate
  // whose judge could most easily move comes first.
  EXPECT_EQ(options(), (std::vector<int>{3, 1, 7}));
  EXPECT_EQ(t.SortList4[1], "A996  3");
}

TEST_F(ExtraJudgesTest, PlacingFillsOrReplacesAndSaves) {
  fourDebates();
  options();
  EXPECT_TRUE(PlaceExtraJudge(t, 2, 9, 1, 1));  // the empty slot of 1-2
  EXPECT_EQ(judgeOf(1, 2), 9);
  EXPECT_EQ(judgeOf(2, 2), 9);
  EXPECT_EQ(t.WorkTable(9, kPlaced), 1);
  auto other = makeTournament();
  ApplyPrelimRecord(*other, 2, openData(t, kPResultFile).read(2));
  EXPECT_EQ(other->BallotJudge(2, 2, 1), 9);

  t.SortList4.clear();
  EXPECT_FALSE(PlaceExtraJudge(t, 2, 9, 1, 1));  // nothing chosen

  judge(10);
  usage(10, 0, 6);
  usage(1, 0, 6);
  t.WorkTable(1, kPlaced) = 3;
  BuildJudgeOptions(t, 1, 2, 10);
  int option = 0;
  for (int i = 1; i <= t.SortList4.count; ++i)
    if (t.SortList4.itemNumber(i) == 3) option = i;
  ASSERT_GT(option, 0);
  EXPECT_TRUE(PlaceExtraJudge(t, 2, 10, option, 3));  // one judge a debate: slot 1
  EXPECT_EQ(judgeOf(3, 2), 10);
  EXPECT_EQ(t.WorkTable(1, kPlaced), 0);
  ListExtraJudges(t, 1, 2);
  bool listed = false;
  for (int i = 1; i <= t.SortList5.count; ++i) listed = listed || t.SortList5.itemNumber(i) == 1;
  EXPECT_TRUE(listed);  // the replaced judge is extra again
}

}  // namespace
}  // namespace kalv::displays
