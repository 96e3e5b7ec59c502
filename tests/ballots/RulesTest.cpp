// The shared ballot rules and the panel check and average, on plain values.

#include <gtest/gtest.h>

#include "ballots/BallotRules.h"
#include "ballots/PanelBallot.h"
#include "data/Records.h"

namespace kalv::test {

TEST(BallotRules, BoxesAreReadByTheirLeadingNumber) {
  struct Case {
    const char* text;
    float points;
    int rank;
  } cases[] = {
      {"A", 99.5f, 0}, {"a", 99.5f, 0},      {" A", 0, 0}, {"A ", 0, 0},     {"27.5", 27.5f, 28},
      {"", 0, 0},      {"27.7x", 27.7f, 28}, {"x2", 0, 0}, {"2.5", 2.5f, 2}, {"3.5", 3.5f, 4},
  };
  for (const Case& c : cases) {
    EXPECT_FLOAT_EQ(PointsFromBox(c.text), c.points) << c.text;
    EXPECT_EQ(RankFromBox(c.text), c.rank) << c.text;
  }
}

TEST(BallotRules, StoredPointsShowAsTheBoxesShowThem) {
  EXPECT_EQ(PointsShown(28), "28");
  EXPECT_EQ(PointsShown(27.7f), "27.7");
  EXPECT_EQ(PointsShown(99.5f), "A");
  EXPECT_EQ(PointsShown(100), "");
  EXPECT_EQ(PointsShown(100, true), "100");
  EXPECT_EQ(PointsShown(0, true), "");
  EXPECT_EQ(RankShown(0), "");
  EXPECT_EQ(RankShown(3), "3");
}

TEST(BallotRules, TheCheckWarnsOfTheLastTestThatHolds) {
  struct Case {
    bool secondWon;
    int r1, r2;
    double p1, p2;
    const char* warning;
  } cases[] = {
      {false, 3, 7, 54.5, 55, "Low Point Win?"},  // first side won on fewer points
      {false, 7, 3, 56, 54, "High Rank Win?"},    // first side won with the worse ranks
      {true, 3, 7, 54, 56, "High Rank Win"},      // second side won with the worse ranks
      {true, 3, 7, 56, 54, "Low Point Win?"},     // ... and fewer points: the later warning
      {false, 3, 7, 56, 54, ""},
      {true, 7, 3, 54, 56, ""},
  };
  for (const Case& c : cases)
    EXPECT_EQ(DecisionWarning(c.secondWon, c.r1, c.r2, c.p1, c.p2), c.warning) << c.r1 << " " << c.p1;
}

TEST(BallotRules, TwoDigitEntryAddsTheTwenty) {
  EXPECT_EQ(TwoDigitPoints("77"), "27.7");
  EXPECT_EQ(TwoDigitPoints("05"), "20.5");
  EXPECT_EQ(TwoDigitPoints("30"), "30.0");
  EXPECT_EQ(TwoDigitPoints("35"), "");
  EXPECT_EQ(MaxPointsMessage(30), "In the entry screen for this division, you set maximum speaker points at 30.");
}

// The limits of a ballot's boxes: points up to the division's maximum,
// summary points up to 50, ranks up to the highest, and points only as the
// records keep them.
TEST(BallotRules, BoxLimitsRefuseWhatTheRecordsCannotKeep) {
  BoxLimits l;
  l.points = 30;
  l.ranks = 6;
  const struct {
    const char* text;
    bool reply;
    std::string refusal;
  } cases[] = {
      {"30", false, ""},
      {"27.7", false, ""},
      {"A", false, ""},
      {"", false, ""},
      {"30.1", false, MaxPointsMessage(30)},
      {"27.25", false, kPointsTenthsMessage},
      {"9.25", false, kPointsTenthsMessage},
      {"27.25x", false, kPointsTenthsMessage},
      {"50", true, ""},
      {"50.5", true, kSummaryMaxMessage},
      {"12.75", true, kPointsTenthsMessage},
  };
  for (const auto& c : cases) EXPECT_EQ(l.pointsRefusal(c.text, c.reply), c.refusal) << c.text;
  EXPECT_EQ(l.rankRefusal("6"), "");
  EXPECT_EQ(l.rankRefusal("7"), "Ranks must be between 0 and 6.");
  // Where points go up to 100 (three speakers on the 99 scale), 99.5 typed
  // would be read back as the average marker: "A" says that.
  l.points = 100;
  EXPECT_EQ(l.pointsRefusal("99.5"), kAveragePointsTypedMessage);
  EXPECT_EQ(l.pointsRefusal("100"), "");
  EXPECT_EQ(l.pointsRefusal("99"), "");
}

// A box left with a refused text is refused once; left again with the
// same text it takes back what it showed and may be left. Typed over, or
// left with a text that passes, its refusal is forgotten.
TEST(BallotRules, ARefusedBoxIsRefusedOnceThenTakesBackItsShownText) {
  const std::string refusal = "Ranks must be between 0 and 6.";
  LeaveCheck c;
  struct Step {
    int box;
    const char* text;
    const char* refusal;
    const char* shown;
    const char* message;  // the verdict: its message ...
    const char* restore;  // ... and the text restored (nullptr: none)
  } steps[] = {
      {1, "36", refusal.c_str(), "2", refusal.c_str(), nullptr},  // refused
      {1, "36", refusal.c_str(), "2", "", "2"},                   // left again: the shown rank
      {1, "2", "", "2", "", nullptr},                             // which passes
      {1, "36", refusal.c_str(), "2", refusal.c_str(), nullptr},  // refused anew
      {2, "36", refusal.c_str(), "", refusal.c_str(), nullptr},   // another box
      {1, "36", refusal.c_str(), "2", refusal.c_str(), nullptr},  // refused: box 2 was refused since
      {1, "7", refusal.c_str(), "7", refusal.c_str(), nullptr},   // another text
      {1, "7", refusal.c_str(), "7", "", "7"},                    // a shown value out of the limits ...
      {1, "7", refusal.c_str(), "7", "", "7"},                    // ... may be left as it is
  };
  for (const Step& s : steps) {
    const LeaveCheck::Verdict v = c.leave(s.box, s.text, s.refusal, s.shown);
    EXPECT_EQ(v.refusal, s.message) << s.box << " " << s.text;
    EXPECT_EQ(v.restore, s.restore ? std::optional<std::string>(s.restore) : std::nullopt) << s.box << " " << s.text;
  }
  c.edited(1);  // typed over: refused anew
  EXPECT_EQ(c.leave(1, "7", refusal, "7").refusal, refusal);
  c.clear();  // another debate
  EXPECT_EQ(c.leave(1, "7", refusal, "7").refusal, refusal);
}

namespace {

const PanelForm kAsian{true, false, 'K'};

// A three-speaker panel: per judge the decision and the two sides' speaker and reply points.
PanelBoxes Panel(std::initializer_list<const char*> decisions,
                 std::initializer_list<std::array<double, 2>> perJudgeTotals) {
  PanelBoxes b(kAsian);
  int k = 0;
  for (const char* d : decisions) b.decisions[static_cast<std::size_t>(k++)] = d;
  int s = 1;
  for (auto totals : perJudgeTotals) {
    // Everything on the first speaker of each side; replies 0.
    b.pts[static_cast<std::size_t>(BlockStart(kAsian, s))] = NumberText(totals[0]);
    b.pts[static_cast<std::size_t>(BlockStart(kAsian, s) + 3)] = NumberText(totals[1]);
    ++s;
  }
  return b;
}

}  // namespace

TEST(ThreeJudgeAverage, AveragesTheJudgesOfTheMajorityCutToHundredths) {
  struct Case {
    PanelBoxes boxes;
    bool shown;
    std::array<std::string, 3> totals;
  } cases[] = {
      {Panel({"Gov: A", "Gov: A", "Gov: A"}, {{231, 200}, {240, 200}, {228, 200}}), true, {"233", "200", "33"}},
      {Panel({"Gov: A", "Gov: A", "Opp: B"}, {{85.5, 80}, {86, 81}, {1, 1}}), true, {"85.75", "80.5", "5.25"}},
      {Panel({"Opp: B", "Gov: A", "Opp: B"}, {{80.7, 90}, {1, 1}, {80, 90}}), true, {"80.35", "90", "9.65"}},
      {Panel({"Gov: A", "Opp: B", "Opp: B"}, {{1, 1}, {230.5, 228}, {231, 229}}), true, {"230.75", "228.5", "2.25"}},
      {Panel({"Gov: A", "Gov: A", "Gov: A"}, {{250, 0}, {251, 0}, {251, 0}}), true, {"250.66", "0", "250.66"}},
      {Panel({"Gov: A", "Gov: A", "Gov: A"}, {{255.5, 0}, {0, 0}, {0, 0}}), true, {"85.16", "0", "85.16"}},
      // One decision only: the two blank boxes agree, and their judges are averaged.
      {Panel({"Gov: A", "", ""}, {{85, 80}}), true, {"0", "0", "0"}},
      {Panel({"Gov: A", "Opp: B", ""}, {{85, 80}, {80, 85}}), false, {}},
  };
  for (const Case& c : cases) {
    const JudgeAverage a = ThreeJudgeAverage(c.boxes);
    EXPECT_EQ(a.shown, c.shown) << c.totals[0];
    if (c.shown) EXPECT_EQ(a.totals, c.totals);
  }
}

TEST(ThreeJudgeAverage, AverageHoldsLargeTotalsWithoutOverflow) {
  PanelBoxes b = Panel({"Gov: A", "Gov: A", "Gov: A"}, {{400, 399.9}, {400, 399.9}, {400, 399.9}});
  const JudgeAverage a = ThreeJudgeAverage(b);
  EXPECT_EQ(a.totals, (std::array<std::string, 3>{"400", "399.9", "0.1"}));
}

TEST(PanelCheck, AsianParliamentaryRefusesTiesAndLowPointWins) {
  PanelBoxes tie = Panel({}, {{160.5, 160.5}});
  BallotCheck c = CheckPanelBallot(kAsian, tie, 1, false);
  EXPECT_EQ(c.totals, (std::array<std::string, 3>{"160.5", "160.5", "0"}));
  EXPECT_EQ(c.refusal, "The points are tied on this ballot; team total ties are not allowed.");

  PanelBoxes low = Panel({}, {{161, 159}});
  c = CheckPanelBallot(kAsian, low, 1, true);
  EXPECT_EQ(c.warning, "Low Point Win?");
  EXPECT_EQ(c.refusal, "This is a low point win; low point wins are not allowed.");

  // The replies count in the totals.
  PanelBoxes replies = Panel({}, {{160, 161}});
  replies.pts[18] = "2";
  c = CheckPanelBallot(kAsian, replies, 1, false);
  EXPECT_EQ(c.totals[0], "162");
  EXPECT_EQ(c.refusal, "");
}

TEST(PanelCheck, TiedSpeakerPointsOnlyOnTheTenthPointTwoSpeakerForm) {
  PanelBoxes b(PanelForm{false, true, 'N'});
  b.pts = {"27.5", "27", "27.5", "26", "", "", "", "", "", "", "", ""};
  b.ranks = {"1", "3", "2", "4", "", "", "", "", "", "", "", ""};
  EXPECT_EQ(CheckPanelBallot(PanelForm{false, true, 'N'}, b, 1, false).warning, "Tied Speaker Points");
  EXPECT_EQ(CheckPanelBallot(PanelForm{false, false, 'N'}, b, 1, false).warning, "");
  // A later warning replaces it.
  EXPECT_EQ(CheckPanelBallot(PanelForm{false, true, 'N'}, b, 1, true).warning, "Low Point Win?");
}

}  // namespace kalv::test
