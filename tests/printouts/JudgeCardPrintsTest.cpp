// The judge cards: the selections, the four card slots and a card's rows,
// team list, counts and hired line.

#include "RegFixture.h"
#include "printouts/JudgeCardPrints.h"
#include "printouts/RegPrintShared.h"

namespace kalv::test {

namespace {

struct JudgeCards : RegFixture {
  JudgeCardOptions o;
  void SetUp() override {
    RegFixture::SetUp();
    t.PrelimJudges = 1;
    o.rangeEnd = 400;
  }
  std::vector<int> selected() { return SelectJudgesForCards(t, o); }
  void print() {
    PrintJudgeCards(t, p, o);
    end();
  }
};

TEST_F(JudgeCards, Selections) {
  judge(1, "Able, A");  // school rounds only
  t.JudgeCommitment(1, 1) = 3;
  judge(2, "Baker, B");  // hire only
  t.JudgeCommitment(2, 2) = 2;
  judge(3, "Cole, C");  // both
  t.JudgeCommitment(3, 1) = 1;
  t.JudgeCommitment(3, 2) = 1;
  judge(4, "Dunn, D");  // hired for elims
  t.JudgeHired[4] = 1;
  judge(5, "");
  o.selection = JudgeCardSelection::All;
  EXPECT_EQ(selected(), (std::vector<int>{1, 2, 3, 4}));
  o.selection = JudgeCardSelection::ExtraRounds;
  EXPECT_EQ(selected(), (std::vector<int>{3}));
  o.selection = JudgeCardSelection::Hired;
  EXPECT_EQ(selected(), (std::vector<int>{2, 3, 4}));
}

TEST_F(JudgeCards, AvailableInRoundSelection) {
  for (int j = 1; j <= 5; ++j) {
    judge(j, "J" + std::to_string(j));
    t.PrelimAvailability(j, 3) = 1;
  }
  t.PrelimAvailability(2, 3) = 0;
  t.JudgeStop[3] = 1;
  team(1, "A");
  team(2, "B");
  pair(3, 1, 2);
  t.BallotJudge(1, 3, 1) = 4;
  t.BallotJudge(2, 3, 1) = 4;
  t.DivisionEligibility(5, 2) = 1;
  t.DivisionEligibility(1, 1) = 1;
  o.selection = JudgeCardSelection::AvailableInRound;
  o.round = 3;
  EXPECT_EQ(selected(), (std::vector<int>{1, 5}));
  o.unusedOnly = false;
  EXPECT_EQ(selected(), (std::vector<int>{1, 4, 5}));
  o.division = 2;
  EXPECT_EQ(selected(), (std::vector<int>{5}));
}

TEST_F(JudgeCards, CardOrderAndSlots) {
  const char* names[] = {"Moss", "abel", "Abel", "Abel", "Kent", "Lowe", "Nash", "Orr", "Pike"};
  for (int j = 1; j <= 9; ++j) judge(j, names[j - 1]);
  EXPECT_EQ(selected(), (std::vector<int>{3, 4, 5, 6, 1, 7, 8, 9, 2}));
  print();
  EXPECT_EQ(pages(), 3);
  const double u = std::nearbyint(0.005 * p.height());
  auto heading = [&](const std::string& text) { return find(text); };
  // Down the left half first, then the right.
  EXPECT_EQ(heading("3 Abel")->page, 1);
  EXPECT_DOUBLE_EQ(heading("3 Abel")->x, 2 * u);
  EXPECT_DOUBLE_EQ(heading("3 Abel")->y, 2 * u);
  EXPECT_DOUBLE_EQ(heading("4 Abel")->y, std::nearbyint(p.height() / 2) + 2 * u);
  EXPECT_DOUBLE_EQ(heading("4 Abel")->x, 2 * u);
  EXPECT_DOUBLE_EQ(heading("5 Kent")->x, std::nearbyint(p.width() / 2) + 2 * u);
  EXPECT_EQ(heading("7 Nash")->page, 2);
  EXPECT_EQ(heading("2 abel")->page, 3);
}

TEST_F(JudgeCards, CardRowsTeamsAndCounts) {
  divisions(1);
  t.PrelimJudges = 1;
  school(401, "Central", 4);
  school(402, "Other");
  judge(1, "Moss, Ann", 401);
  t.JudgeCommitment(1, 1) = 3;
  t.JudgeCommitment(1, 2) = 2;
  t.JudgeRating[1] = 10;
  t.PrelimAvailability(1, 1) = 1;
  t.ElimAvailability(1, 2) = 1;
  for (int n = 1; n <= 8; ++n) team(n, "Team" + std::to_string(n), 402);
  team(9, "Own", 401);
  team(10, "Nobody");    // school 0 never bars
  judge(2, "Free, Al");  // no school: bars no team of no school
  // Round 1: one debate; round 2: two (flights); rounds 3-6 one each.
  auto sit = [&](int r, int aff, int neg) {
    pair(r, aff, neg);
    t.BallotJudge(aff, r, 1) = 1;
    t.BallotJudge(neg, r, 1) = 1;
  };
  sit(1, 1, 2);
  sit(2, 3, 4);
  sit(2, 5, 6);
  sit(3, 7, 8);
  sit(4, 1, 3);
  sit(5, 2, 4);
  sit(6, 5, 7);
  t.TeamJudgePref(8, 1) = 6;  // barred by preference
  // An elimination debate: the final of division 1 in block 2.
  StoreTournLine(t, 14, "QF    ");
  t.ElimJudge(1, 1, 1, 3) = 1;
  t.ElimTeam(1, 1, 1, 1) = 2;
  t.ElimTeam(1, 1, 1, 2) = 6;
  t.JudgeHired[1] = 1;
  StoreTournLine(t, 16, "025");
  o.rangeEnd = 1;
  print();
  EXPECT_TRUE(has("1 Moss, Ann"));
  EXPECT_TRUE(has("Central (Region: 4)"));
  EXPECT_TRUE(has("K"));
  EXPECT_TRUE(has("Prelims to Judge 5"));
  EXPECT_TRUE(has("Already Judged 6"));
  EXPECT_TRUE(has("Yet to Judge 0"));
  // Hired: 6 judged less 3 for the school, plus one elimination round.
  EXPECT_TRUE(has("HIRED $100.00"));
  EXPECT_EQ(find("T1")->font.size, 12);  // round 1: one debate
  EXPECT_EQ(find("T3")->font.size, 8);   // round 2: two debates
  EXPECT_TRUE(has("T9 *"));
  EXPECT_TRUE(has("T8 *"));
  EXPECT_FALSE(has("T10 *"));
  EXPECT_TRUE(has("E2"));
  // Rows of rounds 1 and 5 and of the final, and a list entry for each.
  EXPECT_EQ(count("T2"), 6);
}

// Division 1 plays the quads: teams 1-4, judges 1-3 available in round 9,
// and positions 29 and 100 holding team 3 on the second side against team 4.
struct QuadsJudgeCards : JudgeCards {
  void SetUp() override {
    JudgeCards::SetUp();
    divisions(1);
    t.PrelimJudges = 1;
    setPlan(1, "PPPPPPPPQ");
    for (int n = 1; n <= 4; ++n) team(n, "Team" + std::to_string(n));
    for (int j = 1; j <= 3; ++j) {
      judge(j, "J" + std::to_string(j));
      t.PrelimAvailability(j, 9) = 1;
    }
    t.Opponent(29, 9) = 3;
    t.Opponent(100, 9) = 4;
    t.DebateSide(29, 9) = 2;
    t.DebateSide(100, 9) = 1;
    o.selection = JudgeCardSelection::AvailableInRound;
    o.round = 9;
  }
};

// The quads' round 9: a judge of a quads debate, in any of its three seats
// whatever the panel of the prelim rounds, has the debate on the row of
// round 9 with the teams at its two seed positions, and is used in round 9
// wherever the debate's positions stand.
TEST_F(QuadsJudgeCards, TheQuadsRoundShowsEveryJudgeOfItsDebates) {
  for (int position : {29, 100}) {
    t.BallotJudge(position, 9, 1) = 2;
    t.BallotJudge(position, 9, 2) = 1;
  }
  EXPECT_EQ(selected(), (std::vector<int>{3}));
  o.selection = JudgeCardSelection::All;
  o.rangeEnd = 1;
  print();
  EXPECT_TRUE(has("Already Judged 1"));
  const PrintedText* first = find("T4");
  const PrintedText* second = find("T3");
  ASSERT_NE(first, nullptr);
  ASSERT_NE(second, nullptr);
  EXPECT_LT(first->x, second->x) << "the first side first";
}

// A judge typed over on the quads ballot screen stays in the lower
// position's entry of the debate, where no quads screen shows him: he is
// unused in round 9 and his card shows no quads debate; the judge typed
// over him is used there.
TEST_F(QuadsJudgeCards, AJudgeTypedOverSitsNowhere) {
  t.BallotJudge(29, 9, 1) = 2;   // typed over judge 1
  t.BallotJudge(100, 9, 1) = 1;  // as he was
  EXPECT_EQ(selected(), (std::vector<int>{1, 3}));
  o.selection = JudgeCardSelection::All;
  o.rangeEnd = 1;
  print();
  EXPECT_TRUE(has("Already Judged 0"));
  EXPECT_FALSE(has("T3") || has("T4"));
}

TEST_F(JudgeCards, HiredLineWithoutPayCountsRounds) {
  judge(1, "Moss, Ann");
  t.JudgeCommitment(1, 2) = 2;
  for (int r = 1; r <= 3; ++r) {
    team(2 * r - 1, "A" + std::to_string(r));
    team(2 * r, "B" + std::to_string(r));
    pair(r, 2 * r - 1, 2 * r);
    t.BallotJudge(2 * r - 1, r, 1) = 1;
  }
  print();
  EXPECT_TRUE(has("HIRED 3 Rds"));
}

TEST_F(JudgeCards, LongTeamListStaysOnTheCard) {
  judge(1, "Moss, Ann", 401);
  school(401, "Big School");
  for (int n = 1; n <= 300; ++n) team(n, "T" + std::to_string(n), 401);
  print();
  EXPECT_EQ(pages(), 1);
  const double bottom = std::nearbyint(p.height() / 2);
  int listed = 0;
  for (const auto& x : rec->texts)
    if (x.text.size() > 2 && x.text.substr(x.text.size() - 2) == " *") {
      ++listed;
      EXPECT_LT(x.y, bottom) << x.text;
    }
  EXPECT_EQ(listed, 300);
}

}  // namespace
}  // namespace kalv::test
