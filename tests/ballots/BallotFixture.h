#pragma once
// A formatted tournament for the ballot entry tests: debates paired with
// their panels straight into the tables, and a fresh load of the data folder
// to compare what was saved.

#include "../prefs/PrefsFixture.h"

namespace kalv::test {

struct BallotFixture : PrefsFixture {
  // TOURN line 9 for division 1: persons per team, ranks (0 recorded), maximum-points code (1-4).
  void setDivision(int persons, int noRanks, int maxCode) {
    std::string line = "          ";
    line[6] = static_cast<char>('0' + persons);
    line[7] = static_cast<char>('0' + noRanks);
    line[8] = static_cast<char>('0' + maxCode);
    setLine(9, line);
    DecodeDivisionOptions(t, false);
  }
  // Pairs `aff` (side 1) against `neg` in `round` with the panel's judges.
  void pair(int round, int aff, int neg, std::initializer_list<int> judges, int room = 0) {
    t.Opponent(aff, round) = static_cast<Int>(neg);
    t.Opponent(neg, round) = static_cast<Int>(aff);
    t.DebateSide(aff, round) = 1;
    t.DebateSide(neg, round) = 2;
    t.DebateRoom(aff, round) = t.DebateRoom(neg, round) = static_cast<Int>(room);
    int s = 1;
    for (int j : judges) {
      t.BallotJudge(aff, round, s) = t.BallotJudge(neg, round, s) = static_cast<Int>(j);
      ++s;
    }
  }
  // A complete two-speaker ballot of slot s: aff wins or loses, everyone 28 with ranks.
  void fillBallot(int round, int aff, int neg, int s, bool affWins) {
    for (int x : {aff, neg}) {
      t.Speaker1Points(x, round, s) = 28;
      t.Speaker2Points(x, round, s) = 27;
      t.Speaker1Rank(x, round, s) = x == aff ? 1 : 3;
      t.Speaker2Rank(x, round, s) = x == aff ? 2 : 4;
    }
    t.BallotDecision(aff, round, s) = affWins ? 1 : 2;
    t.BallotDecision(neg, round, s) = affWins ? 2 : 1;
  }
};

}  // namespace kalv::test
