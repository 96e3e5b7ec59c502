#pragma once
// A small tournament in memory for the standings tests: teams, judges,
// debates and ballots written straight into the tables.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/Codec.h"
#include "data/Tournament.h"
#include "standings/Standings.h"

namespace kalv::test {

class StandingsFixture : public ::testing::Test {
 protected:
  std::unique_ptr<Tournament> owner = makeTournament();
  Tournament& t = *owner;

  StandingsFixture() {
    t.rng.seed(7);
    for (int d = 1; d <= 4; ++d) t.DivisionSettings(d, 3) = 2;
    t.CurrentDivision = 1;
    setFormat(' ', 1);
  }

  // TOURN line 8: judges per prelim debate in column 2, the format in column 4.
  void setFormat(char format, int judges) {
    t.TournLines[8] = std::string("0") + static_cast<char>('0' + judges) + "1" + format;
    t.PrelimJudges = static_cast<Int>(judges);
  }
  void setLetters(const std::string& team, const std::string& speaker) {
    t.TournLines[12] = Left(team, 8) + Left(speaker, 8);
  }
  void addTeam(int n, int division = 1) {
    t.TeamName[n] = Left("Team " + std::to_string(n), 24);
    t.TeamDivision[n] = static_cast<Int>(division);
  }
  void addJudge(int j) {
    t.JudgeName[j] = Left("Judge " + std::to_string(j), 16);
    if (j > t.MaxJudge) t.MaxJudge = static_cast<Int>(j);
  }
  void pair(int round, int a, int b) {
    t.Opponent(a, round) = static_cast<Int>(b);
    t.Opponent(b, round) = static_cast<Int>(a);
  }
  void bye(int team, int round) { t.RoundOutcome(team, round) = 1; }
  void forfeit(int team, int round) { t.RoundOutcome(team, round) = 2; }
  // One ballot of a team: the judge, the decision (1 won, 2 lost) and the
  // speakers' points and ranks.
  void ballot(int team, int round, int slot, int judge, int decision, float p1, int r1, float p2 = 0,
              int r2 = 0, float p3 = 0, int r3 = 0) {
    t.BallotJudge(team, round, slot) = static_cast<Int>(judge);
    t.BallotDecision(team, round, slot) = static_cast<Int>(decision);
    t.Speaker1Points(team, round, slot) = p1;
    t.Speaker1Rank(team, round, slot) = static_cast<Int>(r1);
    t.Speaker2Points(team, round, slot) = p2;
    t.Speaker2Rank(team, round, slot) = static_cast<Int>(r2);
    t.Speaker3Points(team, round, slot) = p3;
    t.Speaker3Rank(team, round, slot) = static_cast<Int>(r3);
  }

  void run(int throughRound) {
    t.ThroughRound = static_cast<Int>(throughRound);
    ComputeStandings(t);
  }
  std::vector<int> teamOrder() const {
    std::vector<int> v;
    for (int r = 1; r <= t.TeamOrder(0, 0); ++r) v.push_back(t.TeamOrder(r, 0));
    return v;
  }
  // The speakers in place order, as team * 10 + speaker.
  std::vector<int> speakerOrder() const {
    std::vector<int> v;
    for (int p = 1; p <= t.SortList6.count; ++p) v.push_back(t.SpeakerOrder(p, 0, 0) * 10 + t.SpeakerOrder(p, 1, 0));
    return v;
  }
  std::vector<int> orderWithoutRecord() const {
    std::vector<std::pair<int, int>> byPlace;
    for (int team = 1; team <= 400; ++team)
      if (t.TeamOrder(team, 2) > 0) byPlace.push_back({t.TeamOrder(team, 2), team});
    std::sort(byPlace.begin(), byPlace.end());
    std::vector<int> v;
    for (auto& [place, team] : byPlace) v.push_back(team);
    return v;
  }
};

}  // namespace kalv::test
