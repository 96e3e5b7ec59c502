// The fixed tables, by their properties: who meets whom, how often, on
// which side.

#include <gtest/gtest.h>

#include <map>
#include <set>

#include "pairing/RoundRobinTables.h"

namespace kalv::test {

namespace {

using Pair = std::pair<int, int>;
// Puts the smaller position first, so 2-5 and 5-2 both become {2, 5} and a set of met pairs
// notices a rematch whichever side each had.
Pair Unordered(PositionPair p) { return {std::min(p.aff, p.neg), std::max(p.aff, p.neg)}; }

// A round of `size` positions covers each once; returns the affirmatives.
void ExpectRoundCovers(std::span<const PositionPair> round, int size, std::set<int> expected,
                       std::map<int, int>& affs) {
  // One set takes both sides, so a position seated twice fails even if it is once aff and once
  // neg. The comparison at the end finds positions left out. The caller passes `expected` because
  // a round may leave somebody out on purpose.
  std::set<int> seen;
  for (PositionPair p : round) {
    EXPECT_TRUE(seen.insert(p.aff).second) << int(p.aff);
    EXPECT_TRUE(seen.insert(p.neg).second) << int(p.neg);
    EXPECT_GE(std::min(p.aff, p.neg), 1);
    EXPECT_LE(std::max(p.aff, p.neg), size);
    // Adds to the caller's map without clearing it, so the same map passed for each round ends up
    // holding the totals over the whole table.
    ++affs[p.aff];
  }
  EXPECT_EQ(seen, expected);
}

std::set<int> Range(int first, int last) {
  std::set<int> s;
  for (int i = first; i <= last; ++i) s.insert(i);
  return s;
}

TEST(Tables, SmallDivisionTemplates) {
  for (const SlotTemplate& tpl : kSlotTemplates) {
    SCOPED_TRACE(tpl.slotCount);
    // Compares addresses: the lookup has to return this very entry, not an equal copy.
    EXPECT_EQ(&SlotTemplateFor(tpl.slotCount), &tpl);
    EXPECT_EQ(tpl.rounds, tpl.slotCount == 6 ? 4 : tpl.slotCount == 8 ? 6 : 8);
    // Shared by all rounds of one template and new for the next. A template stops short of a full
    // round robin (six slots: 4 rounds of 3 debates, 12 of the 15 pairs), so each insert is
    // checked instead of a final count.
    std::set<Pair> met;
    std::map<int, int> affs;
    for (int r = 1; r <= tpl.rounds; ++r) {
      ExpectRoundCovers(tpl.round(r), tpl.slotCount, Range(1, tpl.slotCount), affs);
      for (PositionPair p : tpl.round(r))
        EXPECT_TRUE(met.insert(Unordered(p)).second) << "repeat " << int(p.aff) << "-" << int(p.neg);
    }
    for (int s = 1; s <= tpl.slotCount; ++s) EXPECT_EQ(affs[s], tpl.rounds / 2) << "slot " << s;
  }
}

TEST(Tables, SixTeamRoundRobin) {
  std::set<Pair> met;
  std::map<int, int> affs;
  for (const auto& round : kSixTeamTable) {
    ExpectRoundCovers(round, 6, Range(1, 6), affs);
    for (PositionPair p : round) met.insert(Unordered(p));
  }
  EXPECT_EQ(met.size(), 15u);  // every pair of six once
  // Three positions with 3 affs and three with 2 make 15 debates; with 15 distinct pairs met, none
  // can be a repeat.
  for (int k = 1; k <= 6; ++k) EXPECT_EQ(affs[k], k % 2 ? 3 : 2) << k;
}

TEST(Tables, QuadPoolOfSeven) {
  std::set<Pair> met;
  std::map<int, int> affs;
  for (int r = 0; r < kQuadRounds; ++r) {
    std::set<int> expected = Range(1, 7);
    // Seven is odd: three debates seat six, and the seventh must be the one named for this round.
    expected.erase(kQuadSitsOut[r]);
    ExpectRoundCovers(kQuadTable[r], 7, expected, affs);
    for (PositionPair p : kQuadTable[r]) met.insert(Unordered(p));
  }
  EXPECT_EQ(met.size(), 21u);
  EXPECT_EQ(std::set<int>(std::begin(kQuadSitsOut), std::end(kQuadSitsOut)), Range(1, 7));
  // 7 x 3 affs are 21 debates, as many as there are distinct pairs, so nobody meets twice.
  for (int k = 1; k <= 7; ++k) EXPECT_EQ(affs[k], 3) << k;
}

TEST(Tables, NineTeamRoundRobin) {
  for (int k = 1; k <= 9; ++k) {
    std::set<int> met;
    int aff = 0;
    for (int r = 1; r <= 9; ++r) {
      RoundRobinSeat s = kNineTeamTable[k - 1][r - 1];
      // Position k is free in round k. Its opponent is 0, so the loop must go on before that is
      // used as an index.
      if (r == k) {
        EXPECT_EQ(s.opponent, 0);
        EXPECT_EQ(s.side, 0);
        continue;
      }
      // Must stop the test: an opponent of 0 would read row -1 below.
      ASSERT_GE(s.opponent, 1);
      RoundRobinSeat back = kNineTeamTable[s.opponent - 1][r - 1];
      EXPECT_EQ(back.opponent, k) << "position " << k << " round " << r;
      EXPECT_EQ(back.side + s.side, 3) << "position " << k << " round " << r;
      met.insert(s.opponent);
      aff += s.side == 1;
    }
    // With k itself added, the set equals 1..9 only if all eight others were met in the eight
    // rounds played.
    met.insert(k);
    EXPECT_EQ(met, Range(1, 9)) << k;
    EXPECT_EQ(aff, 4) << k;
  }
}

TEST(Tables, TwoPoolsOfEight) {
  std::set<Pair> met;
  std::map<int, int> affs;
  for (const auto& round : kEightPoolTable) {
    ExpectRoundCovers(round, 8, Range(1, 8), affs);
    for (PositionPair p : round) met.insert(Unordered(p));
  }
  EXPECT_EQ(met.size(), 28u);  // every pair of eight once
}

// A full group of eight: team (region, rating) at one slot.
TEST(Tables, UilGridGroup) {
  for (const auto* grid : {kUilEarlyGrid, kUilLateGrid}) {
    std::map<Pair, std::map<int, Pair>> opponent;  // team -> round -> opponent
    std::map<Pair, std::map<int, int>> side;
    // The first eight entries form one full group: eight teams with two debates each.
    for (int i = 0; i < 8; ++i) {
      const UilGridDebate& d = grid[i];
      Pair a{d.affRegion, d.affRating}, n{d.negRegion, d.negRating};
      // Checked before the assignments below, which would silently overwrite an earlier debate of
      // the same round.
      EXPECT_FALSE(opponent[a].count(d.round));
      EXPECT_FALSE(opponent[n].count(d.round));
      opponent[a][d.round] = n;
      opponent[n][d.round] = a;
      side[a][d.round] = 1;
      side[n][d.round] = 2;
    }
    ASSERT_EQ(opponent.size(), 8u);
    for (auto& [team, rounds] : opponent) {
      ASSERT_EQ(rounds.size(), 2u);
      EXPECT_EQ(side[team][1] + side[team][2], 3);  // aff once, neg once
      EXPECT_NE(rounds[1].second, team.second);     // round 1: the other rating
      EXPECT_EQ(rounds[2].second, team.second);     // round 2: the same rating
      EXPECT_NE(rounds[1].first, team.first);       // never its own region
      EXPECT_NE(rounds[2].first, team.first);
      EXPECT_NE(rounds[1].first, rounds[2].first);  // two different regions
    }
  }
}

}  // namespace
}  // namespace kalv::test
