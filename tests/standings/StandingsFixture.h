/*
 * Gives a standings test a fresh tournament, short calls that fill its tables, and checks that
 * read the results back. A test sets the format, teams and letters, adds pairings and ballots,
 * then calls run(), which computes the standings in place. The order and expect methods read what
 * the last run() left in t, so a later change to the tables needs another run() before it shows.
 */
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
  // Declared before t, which is bound to *owner: members are initialized in the order of their
  // declaration.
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
    // One digit holds the judges, so the count must stay within 0 to 9; format 'P' with 2 judges
    // gives 021P. PrelimJudges repeats the count and must change with it.
    t.TournLines[8] = std::string("0") + static_cast<char>('0' + judges) + "1" + format;
    t.PrelimJudges = static_cast<Int>(judges);
  }
  void setLetters(const std::string& team, const std::string& speaker) {
    // The speaker letters start at position 8 whatever the length of team: Left makes each part
    // eight characters.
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
    // Both directions are written. Pairing a team again in the same round leaves its former
    // opponent still pointing at it.
    t.Opponent(a, round) = static_cast<Int>(b);
    t.Opponent(b, round) = static_cast<Int>(a);
  }
  void bye(int team, int round) { t.RoundOutcome(team, round) = 1; }
  void forfeit(int team, int round) { t.RoundOutcome(team, round) = 2; }
  // One ballot of a team: the judge, the decision (1 won, 2 lost) and the
  // speakers' points and ranks.
  void ballot(int team, int round, int slot, int judge, int decision, float p1, int r1, float p2 = 0, int r2 = 0,
              float p3 = 0, int r3 = 0) {
    // Each field of the slot is written, so a second call replaces the whole ballot, and speakers
    // left out get zero points and rank 0.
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
  // The display values of a team's columns 1, 2, ...
  void expectTeamColumns(int team, const std::vector<std::string>& columns) const {
    for (std::size_t c = 0; c < columns.size(); ++c)
      EXPECT_EQ(t.TeamTieValues(team, static_cast<int>(c + 1)), columns[c]) << "team " << team << " column " << c + 1;
  }
  void expectSpeakerColumns(int team, int speaker, const std::vector<std::string>& columns) const {
    for (std::size_t c = 0; c < columns.size(); ++c)
      EXPECT_EQ(t.SpeakerTieValues(team, static_cast<int>(c + 1), speaker), columns[c])
          << "team " << team << " speaker " << speaker << " column " << c + 1;
  }
  // The record text and the cumulative wins of rounds 1, 2, ...
  void expectRecord(int team, const std::string& record, const std::vector<int>& cumulative) const {
    // Column 1 holds the record when W is the first team letter, so the letters must be set that
    // way before this check.
    EXPECT_EQ(t.TeamTieValues(team, 1), record) << "team " << team;
    EXPECT_EQ(t.TeamWinLoss[team], record) << "team " << team;
    for (std::size_t r = 0; r < cumulative.size(); ++r)
      EXPECT_EQ(t.CumulativeWins(team, static_cast<int>(r + 1)), cumulative[r])
          << "team " << team << " round " << r + 1;
  }
  // The speakers' average points and ranks, speaker 1 first.
  void expectAverages(int team, const std::vector<float>& points, const std::vector<float>& ranks) const {
    // The average tables count speakers from 0, the ballots and tie values from 1.
    for (std::size_t s = 0; s < points.size(); ++s)
      EXPECT_FLOAT_EQ(t.AveragePoints(team, static_cast<int>(s)), points[s]) << "team " << team << " speaker " << s + 1;
    for (std::size_t s = 0; s < ranks.size(); ++s)
      EXPECT_FLOAT_EQ(t.AverageRank(team, static_cast<int>(s)), ranks[s]) << "team " << team << " speaker " << s + 1;
  }
  std::vector<int> orderWithoutRecord() const {
    std::vector<std::pair<int, int>> byPlace;
    // The table gives the place of a team, so it is turned round by sorting on the place; place 0
    // leaves a team out.
    for (int team = 1; team <= 400; ++team)
      if (t.TeamOrder(team, 2) > 0) byPlace.push_back({t.TeamOrder(team, 2), team});
    std::sort(byPlace.begin(), byPlace.end());
    std::vector<int> v;
    for (auto& [place, team] : byPlace) v.push_back(team);
    return v;
  }
};

}  // namespace kalv::test
