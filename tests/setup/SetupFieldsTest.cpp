// The checks the setup screens run when a box is left, and where Enter moves.

#include <gtest/gtest.h>

#include "setup/SetupFields.h"

namespace kalv {
namespace {

// Short names for the tables below. A row that ends in {} expects a default FieldVerdict, which
// stands for acceptance without a message.
constexpr auto A = FieldVerdict::Accepted;
constexpr auto W = FieldVerdict::Warned;
constexpr auto R = FieldVerdict::Refused;

// Q passes in round 9 of division 1 but is refused in round 8 and in division 2. In round 1, H and
// L get a refusal of their own, while an empty, doubled or unknown letter gets the general one.
TEST(FieldChecks, RoundLetters) {
  struct Case {
    int division, round;
    const char* text;
    FieldVerdict expected;
  };
  const Case cases[] = {
      {1, 2, "P", {}},
      {2, 5, "h", {}},
      {3, 9, "N", {}},
      {1, 9, "Q", {}},
      {1, 8, "Q", {R, kRoundLetterRefusal}},
      {2, 9, "Q", {R, kRoundLetterRefusal}},
      {1, 3, "", {R, kRoundLetterRefusal}},
      {1, 3, "PP", {R, kRoundLetterRefusal}},
      {1, 3, "X", {R, kRoundLetterRefusal}},
      {4, 1, "H", {R, kFirstRoundPowerRefusal}},
      {1, 1, "l", {R, kFirstRoundPowerRefusal}},
      {1, 1, "P", {}},
      {1, 1, "N", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.division) + "/" + std::to_string(c.round) + " " + c.text);
    EXPECT_EQ(CheckRoundLetter(c.division, c.round, c.text), c.expected);
  }
}

TEST(FieldChecks, TieBreaks) {
  using L = std::array<std::string, 8>;
  struct Case {
    bool speakers;
    // Counts from 1, so position 3 judges list[2]. The whole list is passed because earlier
    // entries matter: R in fifth place is warned about when X stands third, while another X there
    // is not.
    int position;
    L list;
    FieldVerdict expected;
  };
  const Case cases[] = {
      {false, 1, {"B"}, {}},
      {false, 1, {"W"}, {}},
      {false, 1, {"p"}, {W, kFirstTeamTieBreakWarning}},
      {true, 1, {"W"}, {W, kFirstSpeakerTieBreakWarning}},
      {true, 1, {"P"}, {}},
      {true, 2, {"H", "M"}, {}},  // accepted on screen, stored as X
      {false, 5, {"W", "H", "X", "P", "R"}, {W, kRandomTieBreakWarning}},
      {false, 5, {"W", "H", "X", "P", "X"}, {}},
      {false, 3, {"W", "H", "Z"}, {R, kTieBreakRefusal}},
      {false, 3, {"W", "H", "7"}, {R, kTieBreakRefusal}},
      {true, 3, {"W", "H", ""}, {R, kTieBreakRefusal}},
      {true, 4, {"H", "P", "D", " r "}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE((c.speakers ? "speaker " : "team ") + std::to_string(c.position));
    EXPECT_EQ(CheckTieBreak(c.speakers, c.position, c.list), c.expected);
  }
}

TEST(FieldChecks, ElimLetters) {
  for (const char* ok : {"T", "d", "O", " Q", "S", "F"}) EXPECT_EQ(CheckFirstElimRound(ok), FieldVerdict{}) << ok;
  // The parentheses keep the comma inside the braces from splitting the macro's arguments.
  for (const char* bad : {"", "X", "QS"}) EXPECT_EQ(CheckFirstElimRound(bad), (FieldVerdict{R, kElimLetterRefusal}));

  using B = std::array<std::string, 6>;
  struct Case {
    // Counts from 1. A block may not hold an earlier round than the blocks before it, in the order
    // T, D, O, Q, S, F; blanks are skipped, so O, blank, blank, d is refused at block 4.
    int block;
    B boxes;
    FieldVerdict expected;
  };
  const Case cases[] = {
      {1, {"X"}, {R, kElimLetterRefusal}},
      {1, {""}, {}},
      {3, {"O", "Q", " "}, {}},
      {2, {"S", "Q"}, {R, kElimOrderRefusal}},
      {2, {"S", "S"}, {}},
      {4, {"O", " ", "", "d"}, {R, kElimOrderRefusal}},
      {3, {"", "", "T"}, {}},
      {6, {"q", "S", "F", "", "", "F"}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.block);
    EXPECT_EQ(CheckTimeBlock(c.block, c.boxes), c.expected);
  }
}

TEST(EnterOrder, RoundPlanAndDivisions) {
  EXPECT_EQ(NextRoundBox(2, 4, 3), std::pair(2, 5));
  EXPECT_EQ(NextRoundBox(1, 9, 1), std::pair(1, 1));
  EXPECT_EQ(NextRoundBox(1, 9, 2), std::pair(2, 1));
  EXPECT_EQ(NextRoundBox(2, 9, 2), std::pair(1, 1));
  EXPECT_EQ(NextRoundBox(4, 9, 4), std::pair(1, 1));
  // A count of zero still gives a valid box instead of a division 0.
  EXPECT_EQ(NextRoundBox(1, 9, 0), std::pair(1, 1));
  EXPECT_EQ(NextDivision(3, 3), 1);
  EXPECT_EQ(NextDivision(4, 7), 1);
  EXPECT_EQ(NextDivision(1, 1), 1);
}

TEST(EnterOrder, TimeBlocksFromBlockSix) {
  // [division][count] -> target division, 0 where the focus stays
  const int table[4][4] = {{1, 2, 2, 2}, {0, 1, 3, 3}, {0, 0, 1, 4}, {1, 1, 1, 1}};
  for (int d = 1; d <= 4; ++d)
    for (int n = 1; n <= 4; ++n) {
      SCOPED_TRACE(std::to_string(d) + " of " + std::to_string(n));
      auto to = NextTimeBlockBox(d, 6, n);
      if (table[d - 1][n - 1] == 0) {
        EXPECT_FALSE(to);
      } else {
        // Stops the test here if there is no target, because the next line dereferences it.
        ASSERT_TRUE(to);
        EXPECT_EQ(*to, std::pair(table[d - 1][n - 1], 1));
      }
    }
  // Before block 6 the move stays inside the division, even for a division beyond the count.
  EXPECT_EQ(NextTimeBlockBox(3, 2, 1), std::optional(std::pair(3, 3)));
}

TEST(EnterOrder, TieBreakBoxes) {
  EXPECT_EQ(NextTieBreakBox(false, 1, true), std::pair(false, 2));
  // With the flag false, the third team box leads back to the second, which is the loop that
  // format K needs on screen 5.
  EXPECT_EQ(NextTieBreakBox(false, 3, false), std::pair(false, 2));
  EXPECT_EQ(NextTieBreakBox(false, 8, false), std::pair(true, 1));
  EXPECT_EQ(NextTieBreakBox(true, 4, false), std::pair(true, 5));
  EXPECT_EQ(NextTieBreakBox(true, 8, true), std::pair(false, 1));
}

}  // namespace
}  // namespace kalv
