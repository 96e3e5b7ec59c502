// Full divisions: 400 teams through nine rounds of three-judge panels, in
// every format.

#include <gtest/gtest.h>

#include <set>

#include "LargeDivision.h"
#include "standings/Standings.h"

namespace kalv::test {
namespace {

struct Format {
  char letter;
  int speakers;
};

TEST(WholeDivision, FourHundredTeamsRankInEveryFormat) {
  for (Format f : {Format{' ', 2}, Format{'A', 2}, Format{'K', 3}, Format{'P', 3}}) {
    SCOPED_TRACE(std::string("format ") + f.letter);
    auto owner = makeTournament();
    Tournament& t = *owner;
    FillLargeDivision(t, f.letter, 400, 9, 3);
    t.TournLines[12] = "WHPRDOJXHPDROJYX";
    t.ThroughRound = 9;
    ComputeStandings(t);

    ASSERT_EQ(t.TeamOrder(0, 0), 400);
    std::set<int> ranks;
    int lastLosses = -1;
    for (int r = 1; r <= 400; ++r) {
      const int team = t.TeamOrder(r, 0);
      ASSERT_GE(team, 1);
      EXPECT_EQ(t.TeamOrder(team, 1), r);
      ranks.insert(t.TeamOrder(team, 2));
      // The record comes first: losses never fall down the order.
      EXPECT_GE(t.TeamOrder(team, 3), lastLosses);
      lastLosses = t.TeamOrder(team, 3);
    }
    EXPECT_EQ(ranks.size(), 400u);

    const int places = 400 * f.speakers;
    ASSERT_EQ(t.SortList6.count, places);
    std::set<int> seen;
    for (int team = 1; team <= 400; ++team)
      for (int s = 1; s <= f.speakers; ++s) {
        const int p = t.SpeakerOrder(team, s, 1);
        ASSERT_GE(p, 1);
        ASSERT_LE(p, places);
        EXPECT_EQ(t.SpeakerOrder(p, 0, 0), team);
        EXPECT_EQ(t.SpeakerOrder(p, 1, 0), s);
        seen.insert(p);
      }
    EXPECT_EQ(static_cast<int>(seen.size()), places);
  }
}

TEST(WholeDivision, OppositionPointsPastTheirPieceKeepTheirOrder) {
  // Nine rounds of three ballots give opposition points above 9999, beyond
  // what a piece counted down from 9999 can hold.
  for (char format : {' ', 'P'}) {
    auto owner = makeTournament();
    Tournament& t = *owner;
    FillLargeDivision(t, format, 60, 9, 3);
    t.TournLines[12] = "YW      Y       ";
    t.ThroughRound = 9;
    ComputeStandings(t);
    double last = 1e9;
    for (int r = 1; r <= 60; ++r) {
      const int team = t.TeamOrder(r, 0);
      const double y = Val(t.TeamTieValues(team, 1));
      EXPECT_GT(y, 9999.0);
      EXPECT_LE(y, last) << "rank " << r;
      last = y;
    }
  }
}

}  // namespace
}  // namespace kalv::test
