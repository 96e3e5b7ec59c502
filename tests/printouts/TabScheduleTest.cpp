// The tab room schedule: its row order, the one-, two- and three-judge
// pages with their tab-room extras, the pull-up check and the building list.

#include <cmath>

#include "RoundFixture.h"
#include "data/Records.h"
#include "printouts/TabSchedule.h"

namespace kalv::test {

namespace {

struct TabSched : RoundFixture {
  TabScheduleOptions o;
  void SetUp() override {
    RoundFixture::SetUp();
    sixTeams();
    debate(6, 5, 6, 0, 8);
    o.records = false;  // the tests that print records ask for them
  }
  std::vector<int> listed() const {
    std::vector<int> v;
    for (int i = 1; i <= t.SortList1.count; ++i) v.push_back(t.SortList1.itemNumber(i));
    return v;
  }
  const PrintRecord& print(int copies = 1) {
    PrintTabSchedule(t, fresh(), o, copies);
    return *rec;
  }
};

TEST_F(TabSched, RowOrderOfEachArrangement) {
  team(10, "Kappa");
  bye(10);
  team(11, "Dropped");
  t.StopScheduling[11] = 1;
  bye(11);
  struct Case {
    TabArrange arrange;
    std::vector<int> order;
  } cases[] = {
      {TabArrange::Wins, {3, 6, 1, 11, 10}},     // 1010 each, then by name; byes last
      {TabArrange::AffTeam, {3, 6, 11, 10, 1}},  // Alpha, Delta, ZZZZZDropped, ZZZZZKappa, Zeta
      {TabArrange::Rooms, {6, 1, 3, 11, 10}},    // Annex, Hall, XXXXX, byes
      {TabArrange::Judge, {6, 1, 3, 11, 10}},    // Adams, Moss, XXXXX, byes
  };
  for (const auto& c : cases) {
    BuildTabScheduleList(t, c.arrange);
    EXPECT_EQ(listed(), c.order) << static_cast<int>(c.arrange);
  }
  BuildTabScheduleList(t, TabArrange::Wins);
  EXPECT_EQ(t.SortList1[1].substr(0, 9), "1010Alpha");
  EXPECT_EQ(t.SortList1[5].substr(0, 10), "ZZZZZKappa");
}

TEST_F(TabSched, WinsPutTheUnbeatenFirst) {
  // Round 1 runs no standings: the losses are read as the tables hold them.
  t.CurrentRound = 1;
  const int losses[] = {0, 0, 1, 0, 1, 0, 1};  // teams 1-6
  for (int n = 1; n <= 6; ++n) t.TeamOrder(n, 3) = static_cast<Int>(losses[n]);
  pair(1, 2, 4);  // 1 loss against 1 loss
  pair(1, 1, 6);  // unbeaten against 1 loss
  pair(1, 3, 5);  // unbeaten against unbeaten
  BuildTabScheduleList(t, TabArrange::Wins);
  EXPECT_EQ(listed(), (std::vector<int>{3, 1, 2}));
  EXPECT_EQ(t.SortList1[1].substr(0, 9), "1010Alpha");
  EXPECT_EQ(t.SortList1[2].substr(0, 4), "1011");
  EXPECT_EQ(t.SortList1[3].substr(0, 4), "1111");
}

TEST_F(TabSched, OneJudgeRowsWithTheirExtras) {
  setFormat('1', 1, 1);
  StoreTournLine(t, 15, "1");
  t.JudgeRating[7] = 1;
  t.JudgeRating[8] = 6;
  t.BallotDecision(1, 3, 1) = 1;
  o.records = true;
  o.numbers = true;
  o.asterisk = true;
  BuildTabScheduleList(t, TabArrange::AffTeam);
  t.TeamTieValues(1, 1) = "2-0";
  t.TeamTieValues(2, 1) = "1-1";
  print();
  const double m = std::nearbyint(0.1 * kLetterW), e = std::nearbyint(std::nearbyint(kLetterW - 2 * m) / 4);
  const double x1 = std::nearbyint(m + 1.2 * e), x2 = std::nearbyint(x1 + 1.2 * e), x3 = std::nearbyint(x2 + 0.7 * e);
  const PrintedText* zeta = find("1  2-0 Zeta*");
  ASSERT_NE(zeta, nullptr);
  EXPECT_EQ(zeta->x, m);
  EXPECT_EQ(zeta->font.size, 12);
  EXPECT_EQ(find("2  1-1 Beta")->x, x1);
  EXPECT_EQ(find("5  Hall")->x, x2);
  EXPECT_EQ(find("A  7  Moss")->x, x3);
  EXPECT_NE(find("- 8  Adams"), nullptr);
  EXPECT_NE(find("0  "), nullptr);  // no room: number 0 and two blanks
  EXPECT_NE(find("ROOM"), nullptr);
  EXPECT_NE(find("JUDGE"), nullptr);
}

TEST_F(TabSched, PreferenceMarksAndGeography) {
  setFormat('1', 1, 1);
  StoreTournLine(t, 15, "2");
  addSchool(401, 1);
  addSchool(402, 2);
  t.TeamSchool[1] = 401;
  t.TeamSchool[2] = 402;
  t.JudgeRegion[7] = 1;
  t.TeamJudgePref(1, 7) = 2;
  t.TeamJudgePref(2, 7) = 6;
  BuildTabScheduleList(t, TabArrange::AffTeam);
  t.CurrentRound = 3;
  print();
  EXPECT_NE(find("2 S Moss"), nullptr);
  EXPECT_NE(find("121 **"), nullptr);
  EXPECT_NE(find(" 0 00"), nullptr);  // Alpha v Gamma: no schools, no judge
  o.prefCheck = true;
  print();
  EXPECT_NE(find("RATINGS"), nullptr);
  EXPECT_NE(find("JUDGE"), nullptr);
}

TEST_F(TabSched, TwoJudgesAndSmallFonts) {
  setFormat('1', 1, 2);
  debate(1, 2, 5, 0, 7, 8);
  debate(6, 5, 6, 0, 0);
  t.FlipCoin[1] = 1;
  o.reduce = true;
  BuildTabScheduleList(t, TabArrange::AffTeam);
  print();
  const double m = std::nearbyint(0.03 * kLetterW), e = std::nearbyint(std::nearbyint(kLetterW - 2 * m) / 5);
  const double x3 = std::nearbyint(std::nearbyint(std::nearbyint(m + 1.2 * e) + 1.2 * e) + 0.7 * e);
  EXPECT_EQ(find("Moss")->x, x3);
  EXPECT_EQ(find("Adams")->x, x3 + e);
  EXPECT_EQ(find("Zeta")->font.size, 10);
  EXPECT_NE(find("FLIP FOR SIDES"), nullptr);
  EXPECT_EQ(find("NEGATIVE"), nullptr);
  EXPECT_EQ(t.ListCursor, 677);
  manyDebates(45, 2);
  BuildTabScheduleList(t, TabArrange::AffTeam);
  print();
  EXPECT_EQ(find("Team 1001")->font.size, 7);
  o.reduce = false;
  print();
  EXPECT_EQ(find("Team 1001")->font.size, 8);
  EXPECT_EQ(t.ListCursor, 0);
}

TEST_F(TabSched, PanelMarksTotalsAndGeography) {
  setFormat('1', 1, 3);
  judge(9, "Kay");
  debate(1, 2, 5, 0, 7, 8, 9);
  addSchool(401, 1);
  addSchool(402, 2);
  t.TeamSchool[1] = 401;
  t.TeamSchool[2] = 402;
  for (int j : {7, 8, 9}) t.JudgeRegion[j] = 1;
  t.TeamJudgePref(1, 7) = 1;
  t.TeamJudgePref(2, 7) = 2;
  t.TeamJudgePref(1, 8) = 1;
  t.TeamJudgePref(2, 8) = 2;
  t.TeamJudgePref(1, 9) = 2;
  t.TeamJudgePref(2, 9) = 3;
  t.TeamJudgePref(6, 8) = 6;
  t.TeamJudgePref(5, 8) = 6;
  debate(6, 5, 6, 0, 8, 8, 8);
  BuildTabScheduleList(t, TabArrange::AffTeam);
  print();
  EXPECT_EQ(rec->pages[0].setup.orientation, Orientation::Landscape);
  EXPECT_NE(find("12"), nullptr);
  EXPECT_NE(find("23"), nullptr);
  // Zeta: totals 4 and 7, difference 3 in bold, sum 11 not bold.
  const PrintedText* diff = find("3");
  ASSERT_NE(diff, nullptr);
  EXPECT_TRUE(diff->font.bold);
  EXPECT_EQ(diff->x, 0.86 * 15120);
  const PrintedText* sum = find("11");
  ASSERT_NE(sum, nullptr);
  EXPECT_FALSE(sum->font.bold);
  EXPECT_EQ(find("Zeta")->font.size, 9);
  EXPECT_NE(find("12 111 **"), nullptr);
  // Delta: sixes from both sides; difference 0, sum 36 in bold.
  EXPECT_EQ(count("66"), 3);
  EXPECT_TRUE(find("36")->font.bold);
  o.prefCheck = true;
  print();
  EXPECT_EQ(rec->pages[0].setup.orientation, Orientation::Portrait);
  EXPECT_NE(find("  TOTALS & DIFFERENCE"), nullptr);
}

TEST_F(TabSched, CopiesRunOnInOneDocument) {
  EXPECT_EQ(TabScheduleCopies("abc"), 1);
  EXPECT_EQ(TabScheduleCopies("-3"), 1);
  EXPECT_EQ(TabScheduleCopies("0"), 1);
  EXPECT_EQ(TabScheduleCopies("75"), 50);
  EXPECT_EQ(TabScheduleCopies("3"), 3);
  BuildTabScheduleList(t, TabArrange::AffTeam);
  print(2);
  EXPECT_EQ(rec->documents, 1);
  EXPECT_EQ(rec->pageCount(), 2);
  EXPECT_NE(find("Page 2"), nullptr);
}

TEST_F(TabSched, LongScheduleBreaksPages) {
  manyDebates(150);
  BuildTabScheduleList(t, TabArrange::AffTeam);
  print();
  EXPECT_GT(rec->pageCount(), 1);
  for (const auto& p : rec->texts) EXPECT_LT(p.y, kLetterH) << p.text;
  EXPECT_EQ(count("AFFIRMATIVE"), rec->pageCount());
}

TEST_F(TabSched, PullUpCheckRecomputesTheDivision) {
  setFormat('1', 2, 1);
  setPlan(1, "PPHLH");
  t.CurrentRound = 4;
  team(20, "Other Division", 2);
  t.PullFlag(20, 2) = 1;
  t.PullFlag(1, 2) = 1;  // round 2 is preset: cleared
  // Round 1: Zeta beats Beta; Alpha beats Gamma.
  for (auto [w, l] : {std::pair{1, 2}, {3, 4}, {6, 5}}) {
    pair(1, w, l);
    t.BallotJudge(w, 1, 1) = t.BallotJudge(l, 1, 1) = 7;
    t.BallotDecision(w, 1, 1) = 1;
  }
  for (auto [a, b] : {std::pair{1, 3}, {2, 4}, {5, 6}}) {
    pair(2, a, b);
    t.BallotJudge(a, 2, 1) = t.BallotJudge(b, 2, 1) = 7;
    t.BallotDecision(a, 2, 1) = 1;
  }
  // After round 2: Zeta 2-0, Alpha 1-1, Beta 1-1, Gamma 0-2, Omega 1-1, Delta 1-1.
  pair(3, 4, 1);  // Gamma pulled up against Zeta
  pair(3, 2, 3);
  pair(3, 5, 6);
  t.BallotJudge(4, 3, 1) = t.BallotJudge(1, 3, 1) = 7;
  t.BallotDecision(1, 3, 1) = 1;
  PrintPullUpCheck(t, fresh());
  EXPECT_EQ(t.PullFlag(4, 3), 1);
  EXPECT_EQ(t.PullFlag(1, 3), 2);
  EXPECT_EQ(t.PullFlag(2, 3), 0);
  EXPECT_EQ(t.PullFlag(1, 2), 0);
  // The flags it changed are in the data folder too, as a start-up reads them.
  auto loaded = makeTournament();
  for (int team : {1, 4}) ApplyPrelimRecord(*loaded, team, openData(t, kPResultFile).read(team));
  EXPECT_EQ(loaded->PullFlag(4, 3), 1);
  EXPECT_EQ(loaded->PullFlag(1, 3), 2);
  EXPECT_EQ(loaded->PullFlag(1, 2), 0);
  EXPECT_NE(find("Gamma 3"), nullptr);
  EXPECT_NE(find("Other Division 2"), nullptr);
  EXPECT_NE(find("Rounds That Teams Were Pulled Up Through Rd 4"), nullptr);
  EXPECT_EQ(find("Gamma 3")->font.name, "Courier");
}

// While the quads hold round 9, its entries are their seed positions: the
// check through round 9 works out, saves and prints the flags of rounds 2-8
// only, and position 3's round-9 flag (as an older record may hold it) stays.
TEST_F(TabSched, PullUpCheckLeavesTheQuadsPositionsAlone) {
  setPlan(1, "PPHHHHHHQ");
  t.CurrentRound = 9;
  t.PullFlag(3, 9) = 1;
  t.CurrentTeam = 3;
  SaveTeamResults(t);
  const std::string stored = openData(t, kPResultFile).read(3);
  PrintPullUpCheck(t, fresh());
  EXPECT_EQ(t.PullFlag(3, 9), 1);
  EXPECT_EQ(openData(t, kPResultFile).read(3), stored);
  EXPECT_EQ(find("Alpha 9"), nullptr);
}

TEST_F(TabSched, BuildingListNamesBuildingsAndContinues) {
  RecordFile rooms(t.dataPath("ROOM.DAT"), 40);
  rooms.write(5, Left("Hall", 16) + "2");
  rooms.write(6, Left("Annex", 16) + "7");
  BuildingNames names{"North", " South ", "", "", "", ""};
  PrintBuildingList(t, fresh(), names);
  EXPECT_NE(find("DEBATE LOCATIONS FOR ROUND 3"), nullptr);
  const PrintedText* south = find("South");
  ASSERT_NE(south, nullptr);
  EXPECT_EQ(south->x, 0.02 * kLetterW);
  EXPECT_DOUBLE_EQ(find("Beta")->x, 0.02 * kLetterW + 0.1 * kLetterW);
  EXPECT_EQ(find("Beta")->y, south->y);
  EXPECT_NE(find("7"), nullptr);  // a building without a name box prints its number
  manyDebates(50);
  for (int n = 1; n <= 100; ++n) t.DebateRoom(n, 3) = 5;
  PrintBuildingList(t, fresh(), names);
  EXPECT_EQ(rec->pageCount(), 2);
  EXPECT_EQ(count("DEBATE LOCATIONS FOR ROUND 3"), 2);
  EXPECT_EQ(find("Team 1041")->x, 0.52 * kLetterW + 0.1 * kLetterW);
  EXPECT_EQ(find("Team 1041")->y, find("Team 1001")->y);
  EXPECT_EQ(find("Team 1081")->page, 2);
  for (const auto& p : rec->texts) EXPECT_LT(p.y, kLetterH) << p.text;
}

}  // namespace
}  // namespace kalv::test
