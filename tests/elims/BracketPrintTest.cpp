// The printed bracket: seed order, first-level texts, codes and champion.

#include <algorithm>
#include <cctype>

#include "ElimFixture.h"
#include "elims/BracketPrint.h"

namespace kalv::elims {

namespace {

// Team i is named "Team i" and coded "Ci", so a printed name or code tells which team number was
// put in that slot.
struct BracketPage : test::ElimFixture {
  std::shared_ptr<PrintRecord> record = std::make_shared<PrintRecord>();
  // Shares `record` with the backend, so `record` has to be declared first: members are
  // initialised in declaration order.
  Printer printer{std::make_unique<RecordingBackend>(record)};
  void SetUp() override {
    ElimFixture::SetUp();
    for (int i = 1; i <= 64; ++i) {
      addTeam(i, "Team " + std::to_string(i), 1, 400 + i);
      t.TeamCode[i] = "C" + std::to_string(i);
    }
  }
  // Puts team k in the slot of seed k, so at this level a team's number is also its seed.
  void seedLevel(int level, int teams) {
    for (int k = 1; k <= teams; ++k) {
      const ElimSlot s = SlotOfSeed(level, k);
      t.ElimTeam(level, 1, s.debate, s.side) = static_cast<Int>(k);
    }
  }
  // The seed numbers of the first-level texts from the top of the page.
  std::vector<int> seedsFromTop() {
    std::vector<std::pair<double, int>> found;
    // Keeps texts such as "16 Team 16", from which stoi reads 16; codes such as "C7" start with a
    // letter and drop out.
    for (const auto& x : record->texts)
      if (!x.text.empty() && std::isdigit(static_cast<unsigned char>(x.text[0])) &&
          x.text.find(" Team ") != std::string::npos)
        found.emplace_back(x.y, std::stoi(x.text));
    std::sort(found.begin(), found.end());
    std::vector<int> seeds;
    for (const auto& f : found) seeds.push_back(f.second);
    return seeds;
  }
};

TEST_F(BracketPage, SeedOrders) {
  // Index 0 is a filler, so positions count from 1; neighbours then meet, each pair adding up to
  // 9.
  EXPECT_EQ(BracketSeedOrder(8), (std::vector<int>{0, 1, 8, 4, 5, 2, 7, 3, 6}));
  EXPECT_EQ(BracketSeedOrder(16), (std::vector<int>{0, 1, 16, 8, 9, 4, 13, 5, 12, 2, 15, 7, 10, 3, 14, 6, 11}));
  const std::vector<int> o32 = BracketSeedOrder(32);
  // Here the second half holds the opponents of the first: 32, 17, 25, 24 meet seeds 1, 16, 8, 9,
  // each pair adding up to 33.
  EXPECT_EQ(std::vector<int>(o32.begin() + 17, o32.end()),
            (std::vector<int>{32, 17, 25, 24, 29, 20, 28, 21, 31, 18, 26, 23, 30, 19, 27, 22}));
}

TEST_F(BracketPage, DoubleOctafinalSeedsFromTheTop) {
  StoreTournLine(t, 13, "D");
  seedLevel(5, 32);
  PrintElimBracket(t, printer, 1);
  EXPECT_EQ(seedsFromTop(), (std::vector<int>{1, 32, 16, 17, 8, 25, 9,  24, 4, 29, 13, 20, 5, 28, 12, 21,
                                              2, 31, 15, 18, 7, 26, 10, 23, 3, 30, 14, 19, 6, 27, 11, 22}));
  EXPECT_EQ(record->pageCount(), 1);
}

TEST_F(BracketPage, FinalOnlyWithSpeakersAndChampion) {
  StoreTournLine(t, 13, "F");
  StoreTournLine(t, 4, "Open");
  pair(1, 1, 1, 2);
  speakers(1, "Ann", "Bo");
  panel(1, 1, {2, 2, 1, 2, 1});
  PrintElimBracket(t, printer, 1);
  const PrintedText* one = record->find("1 Team 1  (Ann & Bo)");
  ASSERT_NE(one, nullptr);
  EXPECT_EQ(one->font.size, 18);
  EXPECT_NE(record->find("2 Team 2 "), nullptr);
  EXPECT_NE(record->find("C2"), nullptr);  // champion 3-2 for side 2
  EXPECT_NE(record->find("Division: Open"), nullptr);
  // Two column lines, the champion line and two connectors.
  EXPECT_EQ(record->lines.size(), 5u);
}

TEST_F(BracketPage, LaterLevelsShowCodesAndATieHasNoChampion) {
  StoreTournLine(t, 13, "O");
  seedLevel(4, 16);
  // Teams 10 and 7 meet beyond the first level, so C7 must appear there as a code.
  pair(3, 2, 10, 7);
  pair(1, 1, 1, 2);
  // One ballot for each side leaves the final undecided.
  panel(1, 1, {1, 2});
  PrintElimBracket(t, printer, 1);
  EXPECT_NE(record->find("C7"), nullptr);
  int codes = 0;
  // Whole texts are compared, so C10 is not counted; a champion would add a third match.
  for (const auto& x : record->texts)
    if (x.text == "C1" || x.text == "C2") ++codes;
  EXPECT_EQ(codes, 2);  // the final's two teams, and no champion
  EXPECT_EQ(seedsFromTop(), (std::vector<int>{1, 16, 8, 9, 4, 13, 5, 12, 2, 15, 7, 10, 3, 14, 6, 11}));
}

}  // namespace
}  // namespace kalv::elims
