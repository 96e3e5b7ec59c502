// The one message of every automatic placement that leaves seats empty:
// which debates of a round it names, and how.

#include "PlacementFixture.h"
#include "placement/ShortDebates.h"

namespace kalv::test {
namespace {

struct ShortDebates : PlacementFixture {};

TEST_F(ShortDebates, NamesTheHeardDebatesWithEmptySeats) {
  setFormat('1', 3);
  // Round 2: 1 v 2 full, 3 v 4 one judge, 5 v 6 none, 7 v 8 a forfeit,
  // 9 a bye, 11 v 12 a stopped team, 13 v 14 of division 2.
  for (int n = 1; n <= 14; ++n) team(n, 0, n >= 13 ? 2 : 1);
  for (int a : {1, 3, 5, 7, 11, 13}) debate(2, a, a + 1);
  t.RoundOutcome(7, 2) = 2;
  t.RoundOutcome(9, 2) = 1;
  t.StopScheduling[11] = 1;
  for (int s = 1; s <= 3; ++s) judgeDebate(2, 1, s, s);
  judgeDebate(2, 3, 4);
  const std::string three =
      "Automatic placement left these debates with fewer than 3 judges; please place the rest by hand:";
  const std::string one = "Automatic placement left these debates without a judge; please place the rest by hand:";
  EXPECT_EQ(placement::ShortRoundsReport(t, 1, {2}, 3),
            three + "\nRound 2 (T3 v T4): 1 judge\nRound 2 (T5 v T6): 0 judges");
  // A placement that fills slot 1 alone: only the debate without a judge.
  EXPECT_EQ(placement::ShortRoundsReport(t, 1, {2}, 1), one + "\nRound 2 (T5 v T6): 0 judges");
  // Several rounds in one message, round by round; `served` keeps the
  // debates the placement worked on.
  debate(3, 1, 2);
  EXPECT_EQ(placement::ShortRoundsReport(t, 1, {2, 3}, 3, [](int a, int) { return a != 5; }),
            three + "\nRound 2 (T3 v T4): 1 judge\nRound 3 (T1 v T2): 0 judges");
  // Every seat filled: no message.
  for (int s = 2; s <= 3; ++s) judgeDebate(2, 3, 4 + s, s);
  for (int s = 1; s <= 3; ++s) judgeDebate(2, 5, 7 + s, s);
  EXPECT_EQ(placement::ShortRoundsReport(t, 1, {2}, 3), "");
  EXPECT_EQ(placement::ShortDebatesReport(3, {}), "");
}

}  // namespace
}  // namespace kalv::test
