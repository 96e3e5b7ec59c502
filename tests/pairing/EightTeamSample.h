#pragma once
// A small division whose fifth round the greedy pairing cannot pair in full:
// eight teams of four schools (1-2, 3-4, 5-6, 7-8), the plan PPLLLL, one
// judge a debate, and the ballots of rounds 1-4 as typed. Round 4 had no
// pairing of all eight that kept the sides due: teams 2 and 4 had no debate.
// Shared by the pairing tests and the pairing benchmark.

#include <string>

#include "data/Codec.h"
#include "data/Tournament.h"

namespace kalv::test {

struct TypedDebate {
  int round;
  int aff;
  int neg;
  bool affWins;
};

inline constexpr TypedDebate kEightTeamBallots[] = {
    {1, 4, 2, true},  {1, 6, 1, false}, {1, 7, 3, true},  {1, 8, 5, false},  //
    {2, 2, 6, true},  {2, 3, 5, false}, {2, 4, 7, true},  {2, 8, 1, true},   //
    {3, 2, 8, false}, {3, 3, 6, false}, {3, 5, 4, false}, {3, 7, 1, true},   //
    {4, 1, 5, true},  {4, 6, 7, true},  {4, 8, 3, true},
};

// Writes one debate's ballot: a judge, the decision, and points and ranks
// that differ from team to team so that the standings have no ties.
inline void TypeEightTeamBallot(Tournament& t, int round, int aff, int neg, bool affWins) {
  const int judge = 1 + (aff + round) % 8;
  t.Opponent(aff, round) = static_cast<Int>(neg);
  t.Opponent(neg, round) = static_cast<Int>(aff);
  t.DebateSide(aff, round) = 1;
  t.DebateSide(neg, round) = 2;
  for (int team : {aff, neg}) {
    const bool won = (team == aff) == affWins;
    t.BallotJudge(team, round, 1) = static_cast<Int>(judge);
    t.BallotDecision(team, round, 1) = static_cast<Int>(won ? 1 : 2);
    t.Speaker1Points(team, round, 1) = 26.0f + (won ? 1.0f : 0.0f) + 0.125f * static_cast<float>(team);
    t.Speaker2Points(team, round, 1) = 25.5f + (won ? 1.0f : 0.0f) + 0.0625f * static_cast<float>(team);
    t.Speaker1Rank(team, round, 1) = static_cast<Int>(won ? 1 : 3);
    t.Speaker2Rank(team, round, 1) = static_cast<Int>(won ? 2 : 4);
  }
}

// The division of the sample in division 1 of a formatted tournament.
inline void TypeEightTeamSample(Tournament& t) {
  t.TournLines[8] = "0111";
  t.PrelimJudges = 1;
  t.DivisionCount = 1;
  t.DivisionSettings(1, 3) = 2;
  t.TournLines[10] = Left("PPLLLL", 40);
  t.CurrentDivision = 1;
  for (int n = 1; n <= 8; ++n) {
    t.TeamName[n] = Left("Team " + std::to_string(n), 24);
    t.TeamDivision[n] = 1;
    t.TeamSchool[n] = static_cast<Int>(401 + (n - 1) / 2);
    t.JudgeName[n] = Left("Judge " + std::to_string(n), 16);
  }
  t.MaxJudge = 8;
  for (const TypedDebate& d : kEightTeamBallots) TypeEightTeamBallot(t, d.round, d.aff, d.neg, d.affWins);
}

}  // namespace kalv::test
