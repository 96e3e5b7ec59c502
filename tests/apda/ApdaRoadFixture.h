#pragma once
// An APDA tournament (format "A") in a formatted data folder: teams without
// schools, debates decided by single-judge ballots, standings by wins and
// then points, odd brackets evened from the middle of the bracket below.

#include "../scheduling/SchedulingFixture.h"
#include "pairing/CommitPairList.h"

namespace kalv::test {

struct ApdaRoadFixture : SchedulingFixture {
  void SetUp() override {
    SchedulingFixture::SetUp();
    setFormat('A', 1, 1);
    t.DivisionSettings(1, 3) = 2;
    StoreTournLine(t, 12, Left("WP", 8) + Left("P", 8));
    setPlan(1, "PLLLLL");
    StoreTournLine(t, 11, "");  // odd brackets pull up from the middle
    for (int j = 1; j <= 6; ++j) {
      t.JudgeName[j] = Left("Judge " + std::to_string(j), 24);
      t.MaxJudge = static_cast<Int>(j);
    }
  }
  // Teams 1..count of division 1, without a school.
  void teams(int count) {
    for (int n = 1; n <= count; ++n) addTeam(n, 0);
  }
  // A debate of the round decided by one judge: the winner on the first
  // side, each speaker of a team scoring the team's points.
  void win(int round, int winner, int loser, int judge, float winnerPoints, float loserPoints) {
    pair(round, winner, loser);
    auto ballot = [&](int team, int decision, float points) {
      t.BallotJudge(team, round, 1) = static_cast<Int>(judge);
      t.BallotDecision(team, round, 1) = static_cast<Int>(decision);
      t.Speaker1Points(team, round, 1) = t.Speaker2Points(team, round, 1) = points;
      t.Speaker1Rank(team, round, 1) = t.Speaker2Rank(team, round, 1) = static_cast<Int>(decision);
    };
    ballot(winner, 1, winnerPoints);
    ballot(loser, 2, loserPoints);
  }
  // Round 1 of six teams: 1, 3 and 5 win; by points the order is 1, 3, 5
  // (one win) and then 2, 4, 6 (one loss).
  void roundOneOfSix() {
    teams(6);
    win(1, 1, 2, 1, 30, 27);
    win(1, 3, 4, 2, 29, 26);
    win(1, 5, 6, 3, 28, 25);
    storeAll();
  }
  // Every team back to no debate in the round.
  void clearRound(int round) {
    for (int team = 1; team <= kMaxEntity; ++team) ClearTeamRound(t, team, round);
  }
  // The debates of the round, first side first, in team order of the first side.
  std::vector<std::pair<int, int>> roundDebates(int round) const {
    std::vector<std::pair<int, int>> d;
    for (int team = 1; team <= t.MaxTeam; ++team)
      if (t.DebateSide(team, round) == 1) d.emplace_back(team, t.Opponent(team, round));
    return d;
  }
};

}  // namespace kalv::test
