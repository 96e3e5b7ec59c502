// The four-person team order.

#include "ResultsFixture.h"
#include "results/FourPersonOrder.h"

namespace kalv::results {

namespace {

using FourPerson = test::ResultsFixture;

// Checks how two halves are joined into one four-person entry: the sort key built from both, the
// tie-break letters it follows, and the printed order. A key adds up the values of the halves and
// is written so that plain text order puts the better entry first.
TEST_F(FourPerson, KeyCombinesLossesAndTieBreakSumsByDirection) {
  addTeam(7, "Aff Half");
  addTeam(8, "Neg Half");
  ranked({7, 8}, {1, 2});
  values(7, {"5-1", "84.5", "170", "6", "56"});
  values(8, {"4-2", "83", "165.5", "7", "55.5"});
  // Where more is better the sum is taken from 10000: 84.5 + 83 = 167.5 gives 9832.5, written
  // 9832B, with B for the half. Where less is better it is added to 1000: 6 + 7 gives 1013A.
  EXPECT_EQ(FourPersonKey(t, 7, 8), " 13 9832B 9664B 1013A 9888B  7");
}

TEST_F(FourPerson, BlankTieBreaksUseTheEnginesDefaultLetters) {
  StoreTournLine(t, 12, "");
  EXPECT_EQ(FourPersonLetters(t), "WHPRDOJX");
  StoreTournLine(t, 12, "WPHR");
  EXPECT_EQ(FourPersonLetters(t), "WPHR    ");
}

TEST_F(FourPerson, CombinedOrderListsEachAffirmativeHalfWithItsPartner) {
  for (int i = 1; i <= 4; ++i) addTeam(i, "Half " + std::to_string(i));
  ranked({1, 2, 3, 4}, {0, 1, 1, 2});
  t.FourPersonLock[1] = 1;
  t.FourPersonLock[4] = 1;
  t.FourPersonLock[2] = 2;
  t.FourPersonLock[3] = 2;
  t.PartnerTeam[1] = 2;
  t.PartnerTeam[4] = 3;
  std::shared_ptr<PrintRecord> record;
  auto printer = MakeRecordingPrinter(&record);
  PrintFourPersonTeams(t, *printer);
  ASSERT_EQ(t.SortList6.count, 2);
  EXPECT_EQ(t.SortList6.itemNumber(1), 1);  // one combined loss before three
  EXPECT_TRUE(has(texts(*record), "Half 1 -- Half 2"));
  EXPECT_TRUE(has(texts(*record), "Top Four Person Teams"));
  PrintAffContestants(t, *printer);
  EXPECT_TRUE(has(texts(*record), "Top 0 Affirmative Prelim Contestants"));
  EXPECT_TRUE(has(texts(*record), "2."));
}

}  // namespace
}  // namespace kalv::results
