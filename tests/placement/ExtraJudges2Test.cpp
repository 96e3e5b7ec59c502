// The extra-judge views: who is an extra judge, the debates each could
// take in the order of either view, the urgent judges of the nine-point
// view, and placing an extra judge.

#include "PlacementScreenFixture.h"
#include "data/RecordFile.h"
#include "data/Records.h"
#include "placement/ExtraJudges2.h"
#include "placement/NinePointDisplay.h"

namespace kalv::displays {
namespace {

// Round 2 of division 1: debates 1-2, 3-4, 5-6; judges 1-3 hear them.
struct ExtraJudges2Test : test::PlacementScreenFixture {
  void SetUp() override {
    PlacementScreenFixture::SetUp();
    setSystem('3');
    t.TournLines[10] = "PPPPPPNNNN";
    pairRound(2, 3, 401);
    for (int j = 1; j <= 3; ++j) {
      judge(j);
      judgeDebate(2, 2 * j - 1, j);
    }
    t.CurrentRound = 2;
    t.ThroughRound = 2;
    for (int team = 1; team <= 6; ++team) openData(t, kPResultFile).write(team, std::string(550, 'x'));
  }
  // The display's state as it opens the view.
  void display() {
    RebuildPrefRows(t, 1, 2);
    CountHaveNeed(t, 2);
    BuildDisplayOrder(t, 1, 2, kOrderAff);
  }
  std::vector<int> extras() {
    std::vector<int> v;
    for (int i = 1; i <= t.SortList5.count; ++i) v.push_back(t.SortList5.itemNumber(i));
    return v;
  }
  std::vector<int> debates() {
    std::vector<int> v;
    for (int i = 1; i <= t.SortList4.count; ++i) v.push_back(t.SortList4.itemNumber(i));
    return v;
  }
};

TEST_F(ExtraJudges2Test, ExtraJudgesAreFreeEligibleAndStillOwing) {
  judge(4, 0, 3);
  judge(5, 0, 5);
  judge(6, 0, 1);
  debate(1, 1, 2);
  t.BallotJudge(1, 1, 1) = 6;  // judged its one owed round
  judge(7);
  t.JudgeStop[7] = 1;
  judge(8);
  t.PrelimAvailability(8, 2) = 0;
  judge(9);
  t.DivisionEligibility(9, 1) = 0;
  judge(10, 0, 3);
  display();
  ListExtraJudges(t, t.CurrentDivision, t.CurrentRound);
  EXPECT_EQ(extras(), (std::vector<int>{5, 4, 10}));  // owing most first, then by number
}

TEST_F(ExtraJudges2Test, CaptionsOfEitherView) {
  judge(4, 450, 3, 4);
  t.SchoolName[50] = "Central High  ";
  t.JudgeRating[4] = 2;
  debate(1, 1, 2);
  t.BallotJudge(1, 1, 1) = 4;
  display();
  EXPECT_EQ(ExtraCaption(t, 4, true), "1/3 g4  B Judge 4 (Central High)");
  EXPECT_EQ(ExtraCaption(t, 4, false), "1/3 g4 Judge 4 (Central High)");
  t.JudgeRating[4] = 7;
  EXPECT_EQ(ExtraCaption(t, 4, true), "1/3 g4    Judge 4 (Central High)");
}

TEST_F(ExtraJudges2Test, CategoryViewListsEmptyDebatesFirstAndGeographicProblemsLater) {
  judgeDebate(2, 3, 0);  // 3-4 has no judge
  judge(4);
  t.JudgeSchool[4] = 410;
  region(410, 7);
  region(405, 7);  // team 5's region: a problem in 5-6
  region(406, 8);
  t.TeamJudgePref(1, 4) = 6;  // a strike on the six-point scale
  display();
  ListDebatesForJudge(t, 4, ExtraScale::Categories);
  EXPECT_EQ(debates(), (std::vector<int>{3, 5}));
  const ExtraDebate d = PaintExtraDebate(t, 2, 4, ExtraScale::Categories);
  EXPECT_EQ(d.back, kProblemBack);
  EXPECT_EQ(d.judgeText, "0/6    Judge 3");  // no rating letter, then a blank
  EXPECT_EQ(d.affText, "0-0 T5");
}

TEST_F(ExtraJudges2Test, NinePointViewOrdersByTheTwoValuesAndMarksEqualSwaps) {
  judge(4);
  auto prefs = [&](int team, int j, int v) { t.TeamJudgePref(team, j) = static_cast<Int>(v); };
  prefs(1, 4, 6), prefs(2, 4, 6);  // sum 12
  prefs(3, 4, 1), prefs(4, 4, 2);  // sum 3
  prefs(3, 2, 1), prefs(4, 2, 2);  // judge 2 of 3-4 has the same pair: an equal swap
  prefs(5, 4, 9);                  // struck
  display();
  ListDebatesForJudge(t, 4, ExtraScale::NinePoint);
  EXPECT_EQ(debates(), (std::vector<int>{3, 1}));
  ExtraDebate d = PaintExtraDebate(t, 1, 4, ExtraScale::NinePoint);
  EXPECT_EQ(d.judgeBack, kEqualBack);
  EXPECT_EQ(d.whoFor, "1  2 ");
  EXPECT_EQ(d.judgeText, "0/6   1 2  Judge 2");
  d = PaintExtraDebate(t, 2, 4, ExtraScale::NinePoint);
  EXPECT_EQ(d.judgeBack, kExtraBack);
  EXPECT_EQ(d.whoFor, "6  6 ");
  // Its count of possible debates runs on the nine-point scale: 6 to 8 count.
  CountPossibleDebates(t, ExtraScale::NinePoint);
  EXPECT_EQ(t.WorkTable(4, 9), 2);
  CountPossibleDebates(t, ExtraScale::Categories);
  EXPECT_EQ(t.WorkTable(4, 9), 1);
}

TEST_F(ExtraJudges2Test, UrgentJudgesOweEveryRoundLeft) {
  struct Case {
    const char* plan;
    int owed, judged, awayFrom;
    bool urgent;
  } cases[] = {
      {"PPPPPPPPPP", 8, 0, 10, true},                                   // nine held rounds: 8 remain from round 2
      {"PPPPPPPPPP", 7, 0, 10, false}, {"PPPPPPNNNN", 2, 0, 4, true},   // two available of the five left
      {"PPPPPPNNNN", 2, 0, 10, false}, {"PPPPPPNNNN", 6, 1, 10, true},  // owes five of the five left
  };
  for (const Case& c : cases) {
    t.TournLines[10] = c.plan;
    judge(4, 0, c.owed);
    for (int r = c.awayFrom; r <= kMaxRound; ++r) t.PrelimAvailability(4, r) = 0;
    t.WorkTable(4, kOwed) = static_cast<Int>(c.owed);
    t.WorkTable(4, kJudgedElsewhere) = static_cast<Int>(c.judged);
    EXPECT_EQ(UrgentJudge(t, t.CurrentDivision, 4), c.urgent) << c.plan << " owed " << c.owed;
  }
}

TEST_F(ExtraJudges2Test, PlacingAnExtraJudgeReplacesTheJudgeOfTheClickedSlot) {
  judge(4);
  display();
  ListExtraJudges(t, t.CurrentDivision, t.CurrentRound);
  EXPECT_EQ(extras(), (std::vector<int>{4}));
  t.CurrentJudge = 4;
  ListDebatesForJudge(t, 4, ExtraScale::NinePoint);
  ASSERT_EQ(t.SortList4.count, 3);
  EXPECT_FALSE(PlaceExtraJudge(t, 4, 1, false));  // beyond the list
  setFormat('1', 2);
  EXPECT_FALSE(PlaceExtraJudge(t, 1, 1, true));  // a team click needs one-judge debates
  setFormat('1', 1);
  const int aff = t.SortList4.itemNumber(1);
  const int before = judgeOf(aff, 2);
  EXPECT_TRUE(PlaceExtraJudge(t, 1, 3, false));  // slot 3 lowered to the one slot
  EXPECT_EQ(judgeOf(aff, 2), 4);
  EXPECT_EQ(judgeOf(aff + 1, 2), 4);
  EXPECT_EQ(t.BallotJudge(aff, 2, 3), 0);
  EXPECT_EQ(t.WorkTable(4, kFirstHeard), aff);
  EXPECT_NE(openData(t, kPResultFile).read(aff), std::string(550, 'x'));
  EXPECT_NE(openData(t, kPResultFile).read(aff + 1), std::string(550, 'x'));
  EXPECT_EQ(extras(), (std::vector<int>{before}));  // the replaced judge is free again
}

TEST_F(ExtraJudges2Test, ReturnGoesToTheDisplayOfTheDivisionsSystem) {
  struct Case {
    int caller;
    char system;
    const char* screen;
  } cases[] = {{23, '3', "frm5Display3"},
               {1093, '3', "frm5Display9"},
               {20, '2', "frm5Display1"},
               {20, '1', "frm5Display"},
               {20, '0', "frm5Display"}};
  for (const Case& c : cases) {
    t.CallerCode = static_cast<Int>(c.caller);
    setSystem(c.system);
    EXPECT_EQ(ExtraReturnScreen(t), c.screen);
  }
}

}  // namespace
}  // namespace kalv::displays
