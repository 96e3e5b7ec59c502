// The team cards: the order of the cards, three to a page, the round rows,
// the standings block and the three-speaker card.

#include "RegFixture.h"
#include "printouts/RegPrintShared.h"
#include "printouts/TeamCardPrints.h"

namespace kalv::test {

namespace {

struct TeamCards : RegFixture {
  TeamCardOptions o;
  void SetUp() override {
    RegFixture::SetUp();
    t.PrelimJudges = 1;
    o.lastDivision = 4;
  }
  // Ends the document as well, so set the options and the tables before the call and look at rec
  // after it.
  void print() {
    PrintTeamCards(t, p, o);
    end();
  }
  // Texts of the card whose heading starts with `heading`, on its page, below it and above the next card.
  const PrintedText* heading(const std::string& start) const {
    // The 18-point size tells a card's heading from the same team named in another card's round
    // row. The first match in print order wins, and a team without a card gives null.
    for (const auto& x : rec->texts)
      if (x.font.size == 18 && x.text.rfind(start, 0) == 0) return &x;
    return nullptr;
  }
};

// Points are filled with blanks to four places, then come a blank and the rank: 28 and 2 give "28
// 2". Points of 99.5 call for the averages, and the average rank then replaces a stored one: rank
// 3 with averages 28 and 1 prints "28   1". An average rank of 2.5 prints as 2, but 2.6 as 3.
TEST_F(TeamCards, PointsEntries) {
  struct Case {
    float points;
    int rank;
    float avg, avgRank;
    const char* text;
  } cases[] = {{28, 2, 0, 0, "28   2"},           {27.5f, 1, 0, 0, "27.5 1"},        {0, 0, 0, 0, "  "},
               {99.5f, 0, 27.4f, 2.5f, "27.4 2"}, {99.5f, 0, 27.4f, 2.6f, "27.4 3"}, {99.5f, 3, 28, 1, "28   1"},
               {26.25f, 0, 0, 0, "26.2"}};
  for (const auto& c : cases) EXPECT_EQ(CardPointsEntry(c.points, c.rank, c.avg, c.avgRank), c.text) << c.text;
}

TEST_F(TeamCards, BeforeResultsCardsComeAlphabeticallyThreeToAPage) {
  team(1, "delta");
  team(2, "Charlie", 0, 1, "Lee", "Kim");
  team(3, "Bravo");
  team(4, "Alpha");
  // A team named "0" gets no card, so four cards fill one page and start a second.
  team(5, "0");
  print();
  EXPECT_EQ(pages(), 2);
  const PrintedText* a = heading("4 Alpha");
  const PrintedText* b = heading("3 Bravo");
  const PrintedText* c = heading("2 Charlie (Lee & Kim)");
  const PrintedText* d = heading("1 delta");
  ASSERT_TRUE(a && b && c && d);
  // The unit is half a percent of the page height, rounded. A heading stands two units below its
  // card's top, and the fourth card starts again at the first card's height.
  const double m = std::nearbyint(p.height() * 0.005);
  EXPECT_EQ(a->page, 1);
  EXPECT_DOUBLE_EQ(a->y, m + 2 * m);
  EXPECT_DOUBLE_EQ(b->y, std::nearbyint(p.height() * 0.323 + m) + 2 * m);
  EXPECT_DOUBLE_EQ(c->y, std::nearbyint(p.height() * 0.647 + m) + 2 * m);
  EXPECT_EQ(d->page, 2);
  EXPECT_DOUBLE_EQ(d->y, a->y);
  EXPECT_EQ(count("Rank: 0"), 4);
  EXPECT_EQ(count("Speaker Rank: 0"), 4);
  EXPECT_FALSE(heading("5 0"));
}

TEST_F(TeamCards, RoundRows) {
  divisions(2);
  setPlan(1, "PHPPPPNNN");
  school(401, "Central", 3);
  team(1, "Alpha", 401, 1);
  team(2, "Beta", 0, 1);
  t.TeamCode[2] = "BET";
  judge(7, "Moss, Ann");
  room(5, "Hall");
  // Round 1: Alpha affirmative against Beta; Alpha wins.
  pair(1, 1, 2);
  // Filling in Alpha's side is enough, since the options below limit the print to team 1's card.
  t.BallotJudge(1, 1, 1) = 7;
  t.BallotDecision(1, 1, 1) = 1;
  t.DebateRoom(1, 1) = 5;
  t.Speaker1Points(1, 1, 1) = 28;
  t.Speaker1Rank(1, 1, 1) = 1;
  t.Speaker2Points(1, 1, 1) = 27.5f;
  t.Speaker2Rank(1, 1, 1) = 2;
  // Round 3: a bye.
  t.RoundOutcome(1, 3) = 1;
  o.firstTeam = o.lastTeam = 1;
  o.division = 1;
  print();
  // Round 2 has no debate yet, but its row already shows "Neg", the opposite of round 1's side.
  // Beta appears under its code instead of its name.
  for (const char* want : {"1. AFF", "2. Neg", "3. ", "W ", "2 BET", "Moss, Ann", "28   1", "27.5 2", "5 Hall", "Bye",
                           "Central (G3) - 1", "Rd/Side", "Teams Met", "Rooms"})
    EXPECT_TRUE(has(want)) << want;
  EXPECT_EQ(count("0 "), 8);  // rounds 2 to 9 have no opponent
}

TEST_F(TeamCards, UpAndDownInPowerMatchedRounds) {
  setPlan(1, "PHPPPPNNN");
  team(1, "Alpha");
  team(2, "Beta");
  pair(2, 1, 2);
  // Wins through round 1 are what counts for a debate in round 2: Alpha has 0 and Beta 1, so one
  // card says "Up" and the other "Down".
  t.CumulativeWins(1, 1) = 0;
  t.CumulativeWins(2, 1) = 1;
  // No results: the standings tables are as the test sets them.
  print();
  EXPECT_EQ(count("Up"), 1);
  EXPECT_EQ(count("Down"), 1);
}

TEST_F(TeamCards, ResultsRankTheCards) {
  team(1, "Alpha", 0, 1, "A1", "A2");
  team(2, "Beta", 0, 1, "B1", "B2");
  team(3, "Gamma", 0, 1, "G1", "G2");
  team(4, "Delta", 0, 1, "D1", "D2");
  judge(7, "Moss, Ann");
  judge(8, "Kent, Al");
  // The negative wins with decision 1 and 28 points a speaker; the affirmative gets decision 2 and
  // 26.
  auto result = [&](int aff, int neg, int j) {
    pair(1, aff, neg);
    for (int team : {aff, neg}) {
      t.BallotJudge(team, 1, 1) = static_cast<Int>(j);
      t.BallotDecision(team, 1, 1) = team == neg ? 1 : 2;
      t.Speaker1Points(team, 1, 1) = team == neg ? 28 : 26;
      t.Speaker2Points(team, 1, 1) = team == neg ? 28 : 26;
    }
  };
  result(1, 2, 7);  // Beta beats Alpha
  result(3, 4, 8);  // Delta beats Gamma
  print();
  const PrintedText* beta = heading("2 Beta");
  const PrintedText* alpha = heading("1 Alpha");
  ASSERT_TRUE(beta && alpha);
  // By name Alpha would come first. With results in, both winners must stand before it.
  EXPECT_LT(order(beta->text), order(alpha->text));
  EXPECT_LT(order(heading("4 Delta")->text), order(alpha->text));
  EXPECT_TRUE(has("1-0"));
  EXPECT_TRUE(has("0-1"));
}

TEST_F(TeamCards, ThreeSpeakerCard) {
  setFormat('P', 1, 1);
  school(401, "Central");
  team(1, "Alpha", 401, 1, "Lee", "");
  t.Speaker3Name[1] = "Park";
  judge(7, "Kensington, Al");
  pair(1, 1, 2);
  t.BallotJudge(1, 1, 1) = 7;
  t.Speaker3Points(1, 1, 1) = 27;
  t.Speaker3Rank(1, 1, 1) = 3;
  o.lastTeam = 1;
  print();
  // The blank second speaker keeps its place between the slashes.
  EXPECT_TRUE(heading("1 Alpha (Lee /  / Park)"));
  // The judge's name is cut to nine characters and set in 6 point.
  ASSERT_TRUE(has("Kensingto"));
  EXPECT_EQ(find("Kensingto")->font.size, 6);
  EXPECT_TRUE(has("27   3"));
  EXPECT_EQ(count("Spkr Rank: 0"), 2);
  const PrintedText* school = find("Central");
  ASSERT_NE(school, nullptr);
  EXPECT_DOUBLE_EQ(school->x, 3 * std::nearbyint(p.height() * 0.005));
  int vertical = 0;
  // Upright rules have the same x at both ends; the width test leaves out lines of another
  // thickness.
  for (const auto& l : rec->lines) vertical += l.x1 == l.x2 && l.width == PrinterDots(2);
  EXPECT_EQ(vertical, 8);
}

}  // namespace
}  // namespace kalv::test
