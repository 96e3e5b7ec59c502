// The ballot rules and the fast keyboard entry, as plain code.

#include <gtest/gtest.h>

#include "ballots/BallotRules.h"
#include "ballots/SingleBallot.h"

namespace kalv::ballots {
namespace {

// Pins down how the box texts of a single-judge ballot become stored numbers and back, which
// warning a filled ballot draws, and where each key of the fast entry sends the operator. The
// rules are called as plain functions, with no window or tournament tables. For the key tests,
// typeWhole and typeTenths replay keystrokes one at a time on fresh boxes, because each result
// depends on the text the earlier keys left.
TEST(BallotBoxes, TextsBecomeStoredValuesAndBack) {
  EXPECT_EQ(PointsFromBox("A"), 99.5f);
  EXPECT_EQ(PointsFromBox("a"), 99.5f);
  EXPECT_EQ(PointsFromBox(""), 0.0f);
  EXPECT_EQ(PointsFromBox("28.5"), 28.5f);
  EXPECT_EQ(PointsFromBox("x"), 0.0f);
  // Halves round to the even neighbour: 2.5 gives 2, while 3.5 gives 4. Rounding up would turn the
  // first into 3.
  EXPECT_EQ(RankFromBox("2.5"), 2);
  EXPECT_EQ(RankFromBox("3.5"), 4);
  EXPECT_EQ(RankFromBox(""), 0);
  EXPECT_EQ(PointsShown(99.5f), "A");
  // Zero shows as an empty box and an empty box reads as 0, so an unentered score and a zero score
  // share one stored value.
  EXPECT_EQ(PointsShown(0), "");
  EXPECT_EQ(PointsShown(27.5f), "27.5");
  EXPECT_EQ(PointsShown(28), "28");
  EXPECT_EQ(PointsShown(27.7f), "27.7");
  EXPECT_EQ(RankShown(0), "");
  EXPECT_EQ(RankShown(3), "3");
}

TEST(BallotBoxes, ByeStatesAndLabels) {
  struct Case {
    int first, second;
    std::optional<ByeOption> option;
    const char* other;
    const char* proOpp;
    Shade shade;
  };
  const Case cases[] = {
      {1, 2, ByeOption::AffByeNegForfeit, "Aff Bye Neg Fft", "Pro Bye Opp Fft", Shade::Blue},
      {2, 1, ByeOption::AffForfeitNegBye, "Neg Bye Aff Fft", "Opp Bye Gov Fft", Shade::Red},
      {1, 1, ByeOption::DoubleBye, "Double BYE", "Double BYE", Shade::Magenta},
      {2, 2, ByeOption::DoubleForfeit, "Double FFT", "Double FFT", Shade::Magenta},
      {1, 0, std::nullopt, "", "", Shade::Black},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(OptionOfCodes(c.first, c.second), c.option) << c.first << c.second;
    // The pair 1, 0 names no option, so the optional is empty and must not be dereferenced by the
    // checks below.
    if (!c.option) continue;
    EXPECT_EQ(CaptionOf(*c.option, 'C').text, c.other);
    EXPECT_EQ(CaptionOf(*c.option, '6').text, c.proOpp);
    EXPECT_EQ(CaptionOf(*c.option, 'K').shade, c.shade);
    EXPECT_EQ(CodesOf(*c.option).first, c.first);
    EXPECT_EQ(CodesOf(*c.option).second, c.second);
  }
  EXPECT_EQ(SingleJudgeLabels('C', false).first, "Aff: ");
  EXPECT_EQ(SingleJudgeLabels('C', true).second, "Con: ");
  EXPECT_EQ(SingleJudgeLabels('K', false).second, "Opp: ");
  EXPECT_EQ(SingleJudgeLabels('6', true).first, "Pro: ");
}

// CheckBallot returns one text even when several conditions hold. With 29, 29 against 27, 27,
// ranks 1, 2 against 3, 4 and the second team winning, the winner has both the worse ranks, 7
// against 3, and the lower points, 54 against 58; the low point text is expected. Blank or 0 ranks
// are not repeats, and equal points of two speakers matter only with tenths set.
TEST(BallotCheck, TheLastHoldingWarningIsGiven) {
  struct Case {
    BallotBoxes b;
    bool firstWon, tenths;
    const char* warning;
  };
  const Case cases[] = {
      {{{"28", "27", "27", "26"}, {"2", "2", "1", "3"}}, true, false, "Rank Repeated?"},
      {{{"28", "27", "27", "26"}, {"0", "0", "1", "2"}}, true, false, ""},
      {{{"", "", "", ""}, {"", "", "", ""}}, true, false, ""},
      // The second team won although the first holds ranks 1 and 2.
      {{{"26", "26", "27", "27"}, {"1", "2", "3", "4"}}, false, false, "High Rank Win"},
      {{{"29", "29", "27", "27"}, {"1", "2", "3", "4"}}, false, false, "Low Point Win?"},
      {{{"28", "28", "27", "27"}, {"3", "4", "1", "2"}}, true, false, "High Rank Win?"},
      {{{"27", "27", "28", "28"}, {"1", "2", "3", "4"}}, true, false, "Low Point Win?"},
      // Equal totals raise nothing.
      {{{"28", "27", "28", "27"}, {"1", "4", "2", "3"}}, true, false, ""},
      {{{"27.5", "28.0", "27.5", "26.0"}, {"", "", "", ""}}, true, true, "Tied Speaker Points"},
      {{{"27.5", "28.0", "27.5", "26.0"}, {"", "", "", ""}}, true, false, ""},
      {{{"", "", "", ""}, {"", "", "", ""}}, true, true, ""},
      {{{"A", "A", "27", "26"}, {"", "", "", ""}}, true, true, "Low Point Win?"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(CheckBallot(c.b, c.firstWon, c.tenths), c.warning) << c.b.points[0] << " " << c.b.ranks[0];
}

// Types the keys into points box i as the screen does: each key changes
// the text, then its key-up applies the rules. Typing stops at a move.
struct Typed {
  BallotBoxes b;
  Move move;
};
// The keys must spell one entry up to its move. With ranks, 2853 has to stay put after 285, or the
// last 3 would never be typed and rank 3 never filled.
Typed typeWhole(int i, const std::string& keys, const DivisionRules& d) {
  Typed r;
  for (char k : keys) {
    // Enter adds no character to the box but still reaches the key rule, which may move on because
    // of it.
    if (k != '\r') r.b.points[static_cast<std::size_t>(i)] += k;
    r.move = PointsKeyWhole(r.b, i, k, d);
    if (r.move.to != kStay) break;
  }
  return r;
}
// ranks is passed apart from d, so a case can switch ranks off while its division records them.
Typed typeTenths(int i, const std::string& keys, const DivisionRules& d, bool ranks, bool twoDigit) {
  Typed r;
  for (char k : keys) {
    if (k != '\r') r.b.points[static_cast<std::size_t>(i)] += k;
    r.move = PointsKeyTenths(r.b, i, k, d, ranks, twoDigit);
    if (r.move.to != kStay) break;
  }
  return r;
}

TEST(FastEntry, WholePointKeys) {
  // The maximum changes what a third digit 5 means. Under 30, 285 with ranks waits as a possible
  // 28.5; under 50, 455 is taken at once as 45 with rank 5.
  const DivisionRules one{1, true, 30}, ranked{2, true, 30}, ranked50{2, true, 50}, unranked{2, false, 30};
  struct Case {
    const char* what;
    DivisionRules d;
    int box;
    std::string keys;
    std::array<std::string, 4> points, ranks;
    Move move;
  };
  // Four digits can hold two scores. For one person a team, 2827 puts 28 in box 0 and 27 in box 2,
  // whichever of the two it was typed in; for two speakers without ranks it fills both boxes of
  // the same team.
  const Case cases[] = {
      {"one person, Enter", one, 0, "28\r", {"28", "", "", ""}, {}, {2, false}},
      {"one person, half by 5", one, 2, "285", {"", "", "28.5", ""}, {}, {kDecision, false}},
      {"one person, half by period", one, 0, "28.", {"28.5", "", "", ""}, {}, {2, true}},
      {"one person, two scores", one, 0, "2827", {"28", "", "27", ""}, {}, {kDecision, false}},
      {"one person, two scores typed low", one, 2, "2827", {"28", "", "27", ""}, {}, {kDecision, false}},
      {"ranks, points and rank", ranked, 0, "283", {"28", "", "", ""}, {"3", "", "", ""}, {1, true}},
      {"ranks, half and rank", ranked, 1, "2853", {"", "28.5", "", ""}, {"", "3", "", ""}, {2, true}},
      {"ranks, Enter to the rank", ranked, 0, "28\r", {"28", "", "", ""}, {}, {kRank + 0, false}},
      {"ranks, last speaker", ranked, 3, "264", {"", "", "", "26"}, {"", "", "", "4"}, {kDecision, true}},
      {"ranks of 50, a five is a rank", ranked50, 0, "455", {"45", "", "", ""}, {"5", "", "", ""}, {1, true}},
      {"no ranks, half by 5", unranked, 0, "285", {"28.5", "", "", ""}, {}, {1, true}},
      {"no ranks, both speakers", unranked, 0, "2827", {"28", "27", "", ""}, {}, {2, false}},
      {"no ranks, the second team", unranked, 2, "2827", {"", "", "28", "27"}, {}, {kDecision, false}},
      {"no ranks, Enter", unranked, 1, "27\r", {"", "27", "", ""}, {}, {2, true}},
      // A typed half point is no pair of scores: the partner's box is left alone.
      {"no ranks, typed half point", unranked, 0, "28.5", {"28.5", "", "", ""}, {}, {kStay, false}},
      {"one person, typed decimals", one, 0, "2.75", {"2.75", "", "", ""}, {}, {kStay, false}},
      {"average marker", ranked, 0, "A", {"A", "", "", ""}, {}, {kStay, false}},
  };
  for (const Case& c : cases) {
    const Typed r = typeWhole(c.box, c.keys, c.d);
    EXPECT_EQ(r.b.points, c.points) << c.what;
    EXPECT_EQ(r.b.ranks, c.ranks) << c.what;
    EXPECT_EQ(r.move, c.move) << c.what;
  }
  // The rank box moves on after a digit or Enter.
  EXPECT_EQ(RankKey(0, '3'), (Move{1, false}));
  EXPECT_EQ(RankKey(3, '\r'), (Move{kDecision, false}));
  EXPECT_EQ(RankKey(1, 0), (Move{}));
}

// In two-digit mode the leading 2 is left out: 77 becomes 27.7 and 05 becomes 20.5. A first digit
// of 3 means thirty instead, so 30 becomes 30.0 and 35 empties the box, yet the focus still goes
// on. In normal mode the text is kept as typed and the move waits for a fourth character or Enter.
TEST(FastEntry, TenthPointKeys) {
  const DivisionRules one{1, true, 30}, two{2, true, 30};
  struct Case {
    const char* what;
    DivisionRules d;
    bool ranks, twoDigit;
    int box;
    std::string keys;
    std::string shown;
    Move move;
  };
  // The key rules do not hold a score to the maximum: 85.5 is accepted though the division says
  // 30. BoxChecks covers that limit.
  const Case cases[] = {
      {"two digits", two, true, true, 0, "77", "27.7", {kRank + 0, false}},
      {"thirty", two, true, true, 0, "30", "30.0", {kRank + 0, false}},
      {"above thirty empties", two, true, true, 0, "35", "", {kRank + 0, false}},
      {"a leading zero", two, true, true, 1, "05", "20.5", {kRank + 1, false}},
      {"no ranks go to the partner", two, false, true, 1, "81", "28.1", {2, false}},
      {"one person", one, true, true, 0, "77", "27.7", {2, false}},
      {"one person, second team", one, true, true, 2, "80", "28.0", {kDecision, false}},
      {"normal, four characters", two, true, false, 0, "28.5", "28.5", {kRank + 0, false}},
      {"normal, thirty waits", two, true, false, 0, "30", "30", {kStay, false}},
      {"normal, Enter", two, true, false, 0, "30\r", "30", {kRank + 0, false}},
      {"normal, a 99-point score", two, true, false, 0, "85.5", "85.5", {kRank + 0, false}},
  };
  for (const Case& c : cases) {
    const Typed r = typeTenths(c.box, c.keys, c.d, c.ranks, c.twoDigit);
    EXPECT_EQ(r.b.points[static_cast<std::size_t>(c.box)], c.shown) << c.what;
    EXPECT_EQ(r.move, c.move) << c.what;
  }
}

TEST(FastEntry, BoxChecks) {
  auto points = [](const std::string& text, int maximum) { return BoxLimits{.points = maximum}.pointsRefusal(text); };
  EXPECT_EQ(points("31", 30), "In the entry screen for this division, you set maximum speaker points at 30.");
  EXPECT_EQ(points("30", 30), "");
  EXPECT_NE(points("30.1", 30), "");
  EXPECT_EQ(points("85.5", 99), "");
  // The A marker passes even under 20, though it is stored as 99.5, so it cannot be compared with
  // the maximum as a number.
  EXPECT_EQ(points("A", 20), "");
  const BoxLimits single;
  EXPECT_EQ(single.rankRefusal("5"), "Ranks must be between 0 and 4.");
  EXPECT_EQ(single.rankRefusal("4"), "");
  EXPECT_EQ(single.rankRefusal(""), "");
}

}  // namespace
}  // namespace kalv::ballots
