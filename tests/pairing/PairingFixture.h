#pragma once
// A small division for the pairing tests: named teams of division 1 in a
// formatted data folder, standings written straight into TeamOrder, and the
// debates read back from PairList.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "Support.h"
#include "data/Codec.h"
#include "data/FileSet.h"
#include "pairing/PairingProcedures.h"

namespace kalv::test {

using Debates = std::vector<std::pair<int, int>>;

struct PairingFixture : ::testing::Test {
  TempFolder folder;
  std::unique_ptr<Tournament> tp = makeTournament();
  Tournament& t = *tp;
  StrictDialogs dialogs;  // a dialog a case did not script fails it
  SchoolBlockRule rule;

  void SetUp() override {
    FormatAllFiles(t, folder.path());
    reset();
  }
  // Back to a division without history, for the next case of a table.
  void reset() {
    for (auto* table : {&t.Opponent, &t.DebateSide, &t.RoundOutcome, &t.PullFlag}) table->fill(0);
    t.TeamSchool.fill(0);
    t.TeamName.fill("");
    t.TeamDivision.fill(0);
    t.TeamTeamBlock.fill(0);
    t.StopScheduling.fill(0);
    t.FourPersonLock.fill(0);
    t.MaxBracketUsed = 0;
    t.TournLines[8] = "0111";
    eveningRule("");
    t.rng.seed(1);
    t.CurrentDivision = 1;
    t.CurrentRound = 2;
    t.SelectedIndex = 1;
    t.DivisionCount = 1;
    plan("LLLLLLLLL");
  }
  // The matching-system letters of division 1's rounds.
  void plan(const std::string& letters) { t.TournLines[10] = Left(letters, 40); }
  void eveningRule(const std::string& value) { t.TournLines[11] = Left(value, 40); }

  // Teams 1..count, ranked in number order, with the given losses (0 when
  // not given); the order without the record is the same unless changed.
  void standings(int count, const std::vector<int>& losses = {}) {
    std::vector<int> order;
    for (int n = 1; n <= count; ++n) order.push_back(n);
    rankAs(order, losses);
  }
  void rankAs(const std::vector<int>& order, const std::vector<int>& losses = {}) {
    t.TeamOrder.fill(0);
    t.TeamOrder(0, 0) = t.TeamOrder(0, 2) = static_cast<Int>(order.size());
    for (std::size_t k = 0; k < order.size(); ++k) {
      const int team = order[k];
      t.TeamName[team] = Left("Team " + std::to_string(team), 24);
      t.TeamDivision[team] = 1;
      t.TeamOrder(static_cast<int>(k + 1), 0) = static_cast<Int>(team);
      t.TeamOrder(team, 1) = t.TeamOrder(team, 2) = static_cast<Int>(k + 1);
      t.TeamOrder(team, 3) = static_cast<Int>(k < losses.size() ? losses[k] : 0);
    }
  }
  void school(int team, int s) { t.TeamSchool[team] = static_cast<Int>(s); }
  void block(int a, int b) { t.TeamTeamBlock(a, b) = 1; }
  void met(int a, int b, int round) {
    t.Opponent(a, round) = static_cast<Int>(b);
    t.Opponent(b, round) = static_cast<Int>(a);
  }
  // The side a team debated last round: due affirmative = was negative.
  void dueAff(std::initializer_list<int> teams) {
    for (int team : teams) t.DebateSide(team, t.CurrentRound - 1) = 2;
  }
  void dueNeg(std::initializer_list<int> teams) {
    for (int team : teams) t.DebateSide(team, t.CurrentRound - 1) = 1;
  }
  // Seeds the generator so that the first coin of a pairing shows c.
  void coinFirst(int c) {
    for (std::uint32_t s = 1;; ++s) {
      Rng probe;
      probe.seed(s);
      if (probe.coin() == c) {
        t.rng.seed(s);
        return;
      }
    }
  }

  // The debates of PairList in row order (bye row excluded), and the bye.
  Debates debates() const {
    Debates d;
    for (int k = 1; k <= PairingState::kMaxDebates; ++k)
      if (t.PairList(k, 0) > 0 && t.PairList(k, 1) > 0) d.emplace_back(t.PairList(k, 0), t.PairList(k, 1));
    return d;
  }
  // The same with each debate's teams in number order, sorted.
  Debates meetings() const {
    Debates d = debates();
    for (auto& [a, b] : d)
      if (a > b) std::swap(a, b);
    std::sort(d.begin(), d.end());
    return d;
  }
  int byeTeam() const {
    for (int k = 1; k <= PairingState::kMaxDebates; ++k)
      if (t.PairList(k, 0) > 0 && t.PairList(k, 1) == 0) return t.PairList(k, 0);
    return 0;
  }
  // Every team appears in at most one row of PairList.
  void expectNoTeamTwice() const {
    std::vector<int> seen(kEnt, 0);
    for (int k = 1; k <= PairingState::kMaxDebates; ++k)
      for (int j = 0; j < 2; ++j) {
        const int team = t.PairList(k, j);
        if (team > 0) EXPECT_EQ(++seen[static_cast<std::size_t>(team)], 1) << "team " << team << " listed twice";
      }
  }
};

}  // namespace kalv::test
