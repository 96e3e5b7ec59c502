// Equalize spreads a nine-point sheet over 1-9 in groups of equal size,
// keeping the team's order of preference.

#include <map>

#include "PrefsFixture.h"
#include "entry/Equalize.h"
#include "entry/PrefSheets.h"

namespace kalv::test {

namespace {

// Checks that equalizing redistributes team 1's ratings by group size while respecting their
// order, and that the result reaches the stored records. The fixture makes team 1 current and
// builds the judge list after adding the judges, because the spread refuses to run without either.
// Tests then write ratings straight into the table and count them through groups(), where 0 means
// unrated.
struct Equalize : PrefsFixture {
  void SetUp() override {
    PrefsFixture::SetUp();
    addTeam(1, "Alpha", "AL");
    addJudges(400, 2);
    t.CurrentTeam = 1;
    BuildPrefJudgeList(t, false);
  }
  std::map<int, int> groups() const {
    std::map<int, int> g;
    for (int j = 1; j <= 400; ++j)
      if (t.TeamJudgePref(1, j) > 0) ++g[t.TeamJudgePref(1, j)];
    return g;
  }
};

TEST_F(Equalize, GroupSizes) {
  struct Case {
    int rated;
    std::map<int, int> sizes;
  };
  // The sizes fit rated / 9 rounded to nearest, plus one, with the last group taking the rest: 77
  // / 9 = 8.56 gives 9 + 1 = 10, so seven groups of 10 leave 7 for value 8, and 9 stays unused.
  const Case cases[] = {
      {20, {{1, 3}, {2, 3}, {3, 3}, {4, 3}, {5, 3}, {6, 3}, {7, 2}}},
      {30, {{1, 4}, {2, 4}, {3, 4}, {4, 4}, {5, 4}, {6, 4}, {7, 4}, {8, 2}}},
      {72, {{1, 9}, {2, 9}, {3, 9}, {4, 9}, {5, 9}, {6, 9}, {7, 9}, {8, 9}}},
      {73, {{1, 9}, {2, 9}, {3, 9}, {4, 9}, {5, 9}, {6, 9}, {7, 9}, {8, 9}, {9, 1}}},
      {77, {{1, 10}, {2, 10}, {3, 10}, {4, 10}, {5, 10}, {6, 10}, {7, 10}, {8, 7}}},
      {400, {{1, 45}, {2, 45}, {3, 45}, {4, 45}, {5, 45}, {6, 45}, {7, 45}, {8, 45}, {9, 40}}},
      {1, {{1, 1}}},
  };
  for (const Case& c : cases) {
    // Writes all 400 entries, since the previous case left its ratings behind.
    for (int j = 1; j <= 400; ++j) t.TeamJudgePref(1, j) = static_cast<Int>(j <= c.rated ? 5 : 0);
    ASSERT_TRUE(EqualizePrefSheet(t));
    EXPECT_EQ(groups(), c.sizes) << c.rated;
  }
}

TEST_F(Equalize, KeepsTheOrderAndLeavesOthers) {
  for (int j = 1; j <= 40; ++j) t.TeamJudgePref(1, j) = static_cast<Int>(1 + (j - 1) / 5);  // 1..8, five each
  t.TeamJudgePref(1, 50) = 9;
  t.JudgeName[41] = "";  // an unnamed judge keeps its value
  t.TeamJudgePref(1, 41) = 3;
  t.JudgeStop[42] = 1;  // a stopped judge with a rating takes part
  t.TeamJudgePref(1, 42) = 1;
  std::map<int, int> before;
  for (int j = 1; j <= 50; ++j) before[j] = t.TeamJudgePref(1, j);
  ASSERT_TRUE(EqualizePrefSheet(t));
  EXPECT_EQ(t.TeamJudgePref(1, 41), 3);
  EXPECT_EQ(t.TeamJudgePref(1, 43), 0);
  // Not strictly less, as neighbouring values may merge: 42 rated judges make groups of six, so
  // the five 2s share theirs with a 3.
  for (int a = 1; a <= 50; ++a)
    for (int b = 1; b <= 50; ++b)
      if (a != 41 && b != 41 && before[a] > 0 && before[b] > 0 && before[a] < before[b])
        EXPECT_LE(t.TeamJudgePref(1, a), t.TeamJudgePref(1, b)) << a << " " << b;
}

TEST_F(Equalize, NothingWithoutATeamOrAList) {
  t.TeamJudgePref(1, 1) = 7;
  t.CurrentTeam = 0;
  EXPECT_FALSE(EqualizePrefSheet(t));
  // Restores the team so that only the empty list can cause the second refusal.
  t.CurrentTeam = 1;
  t.SortList1.clear();
  EXPECT_FALSE(EqualizePrefSheet(t));
  EXPECT_EQ(t.TeamJudgePref(1, 1), 7);
}

TEST_F(Equalize, TheEditorSavesWhatItSpread) {
  PrefSheetEditor nine(t, PrefScale::Nine);
  nine.activated();
  nine.search = "1";
  nine.searchForTeam();
  for (int j = 1; j <= 20; ++j) t.TeamJudgePref(1, j) = 9;
  nine.equalize();
  auto r = reload();
  for (int j = 1; j <= 20; ++j) EXPECT_EQ(r->TeamJudgePref(1, j), t.TeamJudgePref(1, j));
  // Rules out an unspread sheet, whose 9s would also match after reloading: 20 - 6 * 3 = 2.
  EXPECT_EQ(groups().at(7), 2);
}

}  // namespace
}  // namespace kalv::test
