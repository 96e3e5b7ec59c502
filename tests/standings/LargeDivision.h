/*
 * Writes settings, names, pairings, outcomes and ballots straight into the tournament's tables,
 * round by round. One number generator feeds them all, so adding or moving a draw changes
 * everything drawn after it. Entries not written keep their old values, so a second fill over the
 * same tournament can leave stale ballots.
 */
#pragma once
// A full division built in memory: every team of division 1 debating every
// round before a panel, with made-up but deterministic ballots. Shared by the
// standings tests and the standings benchmark.

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "data/Codec.h"
#include "data/Tournament.h"

namespace kalv::test {

// judges must be one digit, since it is stored as a single character, and teams must be above zero
// for the judge formula.
inline void FillLargeDivision(Tournament& t, char format, int teams, int rounds, int judges) {
  std::uint32_t state = 12345u;
  auto next = [&](int n) {
    state = state * 1103515245u + 12345u;
    // The shift drops the low bits, which repeat with short periods in this kind of generator.
    return static_cast<int>((state >> 8) % static_cast<std::uint32_t>(n));
  };
  t.TournLines[8] = std::string("0") + static_cast<char>('0' + judges) + "1" + format;
  t.PrelimJudges = static_cast<Int>(judges);
  t.DivisionSettings(1, 3) = 2;
  t.CurrentDivision = 1;
  t.CurrentRound = static_cast<Int>(rounds);
  for (int n = 1; n <= teams; ++n) {
    t.TeamName[n] = Left("Team " + std::to_string(n), 24);
    t.TeamDivision[n] = 1;
    t.JudgeName[n] = Left("Judge " + std::to_string(n), 16);
  }
  t.MaxJudge = static_cast<Int>(teams);
  std::vector<int> order(static_cast<std::size_t>(teams));
  for (int n = 1; n <= teams; ++n) order[static_cast<std::size_t>(n - 1)] = n;
  for (int r = 1; r <= rounds; ++r) {
    // Shuffles the previous round's order further; nothing prevents a rematch.
    for (int i = teams - 1; i > 0; --i)
      std::swap(order[static_cast<std::size_t>(i)], order[static_cast<std::size_t>(next(i + 1))]);
    for (int i = 0; i + 1 < teams; i += 2) {
      const int a = order[static_cast<std::size_t>(i)], b = order[static_cast<std::size_t>(i + 1)];
      t.Opponent(a, r) = static_cast<Int>(b);
      t.Opponent(b, r) = static_cast<Int>(a);
      if (next(40) == 0) {  // now and then a forfeit
        t.RoundOutcome(a, r) = 2;
        t.RoundOutcome(b, r) = 1;
        continue;
      }
      for (int s = 1; s <= judges; ++s) {
        // Seats run on from debate to debate and wrap: 10 teams, 3 judges, round 1, i = 2 gives
        // judges 6, 7, 8.
        const int judge = 1 + (i / 2 * judges + s + r) % teams;
        const int aWins = next(2);
        for (int side = 0; side < 2; ++side) {
          const int team = side == 0 ? a : b;
          t.BallotJudge(team, r, s) = static_cast<Int>(judge);
          t.BallotDecision(team, r, s) = static_cast<Int>((side == 0) == (aWins == 1) ? 1 : 2);
          // Scores run from 24 to 30 in halves; 99.5 is the "A" score.
          auto points = [&] { return next(40) == 0 ? 99.5f : 24.0f + 0.5f * static_cast<float>(next(13)); };
          t.Speaker1Points(team, r, s) = points();
          t.Speaker2Points(team, r, s) = points();
          t.Speaker3Points(team, r, s) = points();
          t.ReplyPoints(team, r, s) = 12.0f + 0.5f * static_cast<float>(next(13));
          // Ranks are drawn independently of points and may repeat within a debate.
          t.Speaker1Rank(team, r, s) = static_cast<Int>(1 + next(6));
          t.Speaker2Rank(team, r, s) = static_cast<Int>(1 + next(6));
          t.Speaker3Rank(team, r, s) = static_cast<Int>(1 + next(6));
        }
      }
    }
    // With an odd count the last team in the order is unpaired.
    if (teams % 2 == 1) t.RoundOutcome(order[static_cast<std::size_t>(teams - 1)], r) = 1;
  }
}

}  // namespace kalv::test
