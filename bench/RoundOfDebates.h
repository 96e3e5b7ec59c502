/*
 * Fills a new tournament in memory with names, rooms, pairings and judges for the one round the
 * caller passes, writing each pairing on both teams so that either one leads to the same debate.
 */
#pragma once
// The round the printing benchmarks print: 400 teams of division 1 in 200
// debates, each in its own room before two judges.

#include <memory>
#include <string>

#include "data/Settings.h"
#include "data/Tournament.h"

namespace kalv::bench {

inline std::unique_ptr<Tournament> TwoJudgeRound(int round) {
  auto tp = makeTournament();
  Tournament& t = *tp;
  t.TournLines[1] = "Spring Classic";
  t.TournLines[2] = "Lincoln, Nebraska";
  t.TournLines[3] = "March 3-5";
  t.TournLines[8] = " 21 ";
  DecodeFormatLine(t);
  t.CurrentDivision = 1;
  t.CurrentRound = static_cast<Int>(round);
  for (int n = 1; n <= 400; ++n) {
    t.TeamName[n] = "Team " + std::to_string(n);
    t.TeamDivision[n] = 1;
    t.JudgeName[n] = "Judge " + std::to_string(n);
    t.RoomName[n] = "Room " + std::to_string(n);
  }
  // n takes the odd numbers, so teams 7 and 8 meet in room 7 before judges 7 and 8; the last
  // debate has teams 399 and 400, and no room or judge appears twice.
  for (int n = 1; n <= 400; n += 2) {
    t.Opponent(n, round) = static_cast<Int>(n + 1);
    t.Opponent(n + 1, round) = static_cast<Int>(n);
    t.DebateSide(n, round) = 1;
    t.DebateSide(n + 1, round) = 2;
    for (int team : {n, n + 1}) {
      t.DebateRoom(team, round) = static_cast<Int>(n);
      t.BallotJudge(team, round, 1) = static_cast<Int>(n);
      t.BallotJudge(team, round, 2) = static_cast<Int>(n + 1);
    }
  }
  return tp;
}

}  // namespace kalv::bench
