// The judge priority list: the figures of each judge, the order of the
// keys, the hidden and unavailable judges, the units counts and the page.

#include <gtest/gtest.h>

#include <map>

#include "JudgeFormsFixture.h"
#include "printouts/JudgePriority.h"

namespace kalv::test {

namespace {

struct JudgePriority : JudgeFormsFixture {
  // Division 1 has six prelim rounds; round 3 is next. Able judged rounds 1
  // and 2 (two flights in round 2), Fox is placed in round 3.
  void SetUp() override {
    JudgeFormsFixture::SetUp();
    setPlan(1, "PPPPPPNNN");
    addJudge(1, "Able", 401, 3);
    addJudge(2, "Baker", 0, 5, 3);
    addJudge(3, "Cole", 0, 0);
    addJudge(4, "Dunn", 0, 2);
    addJudge(5, "Eddy", 0, 1);
    addJudge(6, "Fox", 0, 4);
    addJudge(7, "Gone", 0, 4);
    t.JudgeStop[7] = 1;
    for (int j : {1, 3, 5, 6, 7})
      for (int r = 1; r <= 9; ++r) t.PrelimAvailability(j, r) = 1;
    t.PrelimAvailability(2, 3) = 1;
    t.PrelimAvailability(2, 4) = 1;
    addTeamsOwnSchools(1, 8);
    t.SchoolName[1] = "North High";
    t.PrelimJudges = 1;
    judge(1, 1, 2, 1);
    judge(2, 3, 4, 1);
    judge(2, 5, 6, 1);
    judge(3, 7, 8, 6);
    t.CurrentRound = 3;
    t.CurrentDivision = 1;
  }
  void judge(int round, int aff, int neg, int j) {
    pair(round, aff, neg);
    t.BallotJudge(aff, round, 1) = static_cast<Int>(j);
    t.BallotJudge(neg, round, 1) = static_cast<Int>(j);
  }
  // The texts on the row of a judge's name, by their x as a fraction of W.
  std::map<double, std::string> row(const std::string& name) const {
    std::map<double, std::string> cells;
    const PrintedText* n = find(name);
    if (!n) return cells;
    for (const auto& x : record->texts)
      if (x.page == n->page && x.y == n->y) cells[std::round(x.x / W() * 100) / 100] = x.text;
    return cells;
  }
  std::vector<std::string> names(int page) const {
    std::vector<std::string> out;
    for (const auto& x : record->texts)
      if (x.page == page && x.x == 0.06 * W()) out.push_back(x.text);
    return out;
  }
};

TEST_F(JudgePriority, LastPrelimRound) {
  EXPECT_EQ(LastPrelimRound(t, 1), 6);
  setPlan(2, "PPPN");
  EXPECT_EQ(LastPrelimRound(t, 2), 3);
  EXPECT_EQ(LastPrelimRound(t, 3), 9);
  setPlan(4, "N");
  EXPECT_EQ(LastPrelimRound(t, 4), 0);
}

TEST_F(JudgePriority, FiguresAndKeys) {
  t.ThroughRound = 2;
  struct Case {
    int judge;
    PriorityFigures f;  // commitment, judged, available, owed, percent, lost
    const char* keyHead;
  } cases[] = {
      {1, {3, 2, 4, 1, 25, 0}, "A9747"}, {2, {6, 0, 2, 6, 300, 4}, "A6994"},  // eight rounds count as the six there are
      {3, {0, 0, 4, 0, 0, 0}, "A9990"},  {4, {2, 0, 0, 2, 0, 2}, "A9998"},    // available in no round left
      {5, {1, 0, 4, 1, 25, 0}, "A9749"}, {6, {4, 0, 4, 4, 100, 0}, "A8996"},
  };
  for (const Case& c : cases) {
    const PriorityFigures f = JudgePriorityFigures(t, c.judge, 6);
    EXPECT_EQ(f.commitment, c.f.commitment) << c.judge;
    EXPECT_EQ(f.judged, c.f.judged) << c.judge;
    EXPECT_EQ(f.available, c.f.available) << c.judge;
    EXPECT_EQ(f.owed, c.f.owed) << c.judge;
    EXPECT_EQ(f.percent, c.f.percent) << c.judge;
    EXPECT_EQ(f.lost, c.f.lost) << c.judge;
    EXPECT_EQ(PriorityKey('A', f, t.JudgeName[c.judge], c.judge),
              c.keyHead + t.JudgeName[c.judge] + RightNum(c.judge, 3));
  }
}

TEST_F(JudgePriority, UnusedJudgesOfOneRound) {
  PriorityOptions o;  // unused only, availability respected
  PrintJudgePriority(t, p(), o);
  p().endDoc();
  EXPECT_EQ(t.ThroughRound, 2);
  EXPECT_EQ(t.CurrentRound, 3);
  EXPECT_TRUE(has("Judge Priority for Use For Division One"));
  EXPECT_TRUE(has("Unused Judges Only"));
  // Fox judges round 3 and Dunn is unavailable in it; Gone is stopped.
  EXPECT_EQ(names(1), (std::vector<std::string>{"Baker", "Able (North High)", "Eddy", "Cole"}));
  EXPECT_EQ(row("Baker"),
            (std::map<double, std::string>{
                {0.02, "1"}, {0.06, "Baker"}, {0.35, "300"}, {0.45, "6"}, {0.65, "6"}, {0.75, "2"}, {0.9, "4"}}));
  EXPECT_EQ(row("Cole"), (std::map<double, std::string>{{0.02, "4"}, {0.06, "Cole"}, {0.75, "4"}}));
  for (const char* heading :
       {"Percent to Judge", "Commitment", "Has Judged", "Yet to Judge", "Max Possible", "Lost Rds of Commitment"})
    EXPECT_TRUE(has(heading)) << heading;
  EXPECT_FALSE(has("You have 4 units of judging now shown as available."));  // no summary for unused only
  int verticals = 0;
  for (const auto& l : record->lines) verticals += l.x1 == l.x2;
  EXPECT_EQ(verticals, 8);
}

TEST_F(JudgePriority, SummaryCountsHiddenJudges) {
  PriorityOptions o;
  o.unusedOnly = false;
  PrintJudgePriority(t, p(), o);
  EXPECT_EQ(names(1), (std::vector<std::string>{"Baker", "Fox", "Able (North High)", "Eddy", "Cole"}));
  EXPECT_FALSE(has("Unused Judges Only"));
  // Baker 2, Fox 4, Able 1, Eddy 1, Cole 0, and hidden Dunn 0.
  const PrintedText* summary = find("You have 8 units of judging now shown as available.");
  ASSERT_NE(summary, nullptr);
  EXPECT_DOUBLE_EQ(summary->x, 0.05 * W());
}

TEST_F(JudgePriority, UnavailableJudgesInASectionOfTheirOwn) {
  t.DivisionEligibility(3, 1) = 0;  // Cole: hidden in the main section
  t.PrelimAvailability(1, 3) = 0;   // Able and Dunn: unavailable in round 3
  PriorityOptions o;
  o.showUnavailable = true;
  PrintJudgePriority(t, p(), o);
  p().endDoc();
  ASSERT_EQ(record->pageCount(), 2);
  EXPECT_EQ(names(1), (std::vector<std::string>{"Baker", "Eddy"}));
  EXPECT_EQ(names(2), (std::vector<std::string>{"Able (North High)", "Dunn"}));
  EXPECT_EQ(find("Judges Shown as Unavailable for the Selected Round")->page, 2);
  EXPECT_EQ(row("Dunn").at(0.02), "2");
  // Shown units: Baker 2, Eddy 1, Able min(3, 1) = 1, Dunn 0.
  const PrintedText* total = nullptr;
  for (const auto& x : record->texts)
    if (x.page == 2 && x.x == 0.75 * W() && x.y > find("Dunn")->y) total = &x;
  ASSERT_NE(total, nullptr);
  EXPECT_EQ(total->text, "4");
}

TEST_F(JudgePriority, AllRoundsInAllDivisions) {
  t.DivisionEligibility(3, 1) = 0;
  PriorityOptions o;
  o.allRounds = true;
  o.allDivisions = true;
  PrintJudgePriority(t, p(), o);
  EXPECT_EQ(t.CurrentRound, 6);
  EXPECT_EQ(t.ThroughRound, 6);
  EXPECT_TRUE(has("Judge Priority for Use in All Divisions"));
  EXPECT_FALSE(has("Percent to Judge"));
  EXPECT_FALSE(has("Yet to Judge"));
  EXPECT_TRUE(has("Has Judged"));
  EXPECT_FALSE(has("Unused Judges Only"));
  // Every named judge that is not stopped, Dunn and Cole included.
  EXPECT_EQ(names(1).size(), 6u);
  EXPECT_EQ(row("Able (North High)"),
            (std::map<double, std::string>{
                {0.02, row("Able (North High)").at(0.02)}, {0.06, "Able (North High)"}, {0.45, "3"}, {0.55, "2"}}));
  EXPECT_EQ(row("Fox").at(0.55), "1");
  bool reportThrough = false;
  for (const auto& x : record->texts) reportThrough |= x.text.find("  (Report through Rd 6)") != std::string::npos;
  EXPECT_TRUE(reportThrough);
}

TEST_F(JudgePriority, NoJudgesPrintsTheHeaderAndTheSummary) {
  for (int j = 1; j <= 7; ++j) t.JudgeName[j] = "";
  PriorityOptions o;
  o.unusedOnly = false;
  PrintJudgePriority(t, p(), o);
  p().endDoc();
  EXPECT_EQ(record->pageCount(), 1);
  EXPECT_TRUE(has("You have 0 units of judging now shown as available."));
}

}  // namespace
}  // namespace kalv::test
