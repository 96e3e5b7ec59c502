// A full division through every procedure: no list overflows, and every
// ranked team ends in exactly one debate, holds the bye, or is named as
// left over.

#include "../standings/LargeDivision.h"
#include "PairingFixture.h"
#include "pairing/PowerMatch.h"
#include "standings/Standings.h"

namespace kalv::test {

namespace {

using LargeDivision = PairingFixture;

// Runs the power-match procedures one after another on a full division of 400 teams and on 399,
// where somebody must sit out. Four rounds are filled in and ranked, then round 5 is paired again
// and again on the same tournament, so each procedure must clear away the result before it.
TEST_F(LargeDivision, EveryProcedurePairsFourHundredTeams) {
  using P = PowerProcedure;
  for (int teams : {400, 399}) {
    reset();
    FillLargeDivision(t, ' ', teams, 4, 1);
    for (int n = 1; n <= teams; ++n) {
      // 37 and 400 share no factor, so the remainders differ and spread the teams over 50 schools
      // of eight; with 399 teams one school has seven.
      t.TeamSchool[n] = static_cast<Int>(401 + (n * 37 % 400) / 8);
      t.FourPersonLock[n] = static_cast<Int>(n % 2 == 0 ? 2 : 1);
      for (int r = 1; r <= 4; ++r) {
        const int o = t.Opponent(n, r);
        // The sum is the same for both opponents while n < o is not, so they get opposite sides.
        if (o > 0) t.DebateSide(n, r) = static_cast<Int>((n < o) == ((n + o + r) % 2 == 0) ? 1 : 2);
      }
    }
    eveningRule("1");
    t.ThroughRound = 4;
    ComputeStandings(t);
    ASSERT_EQ(t.TeamOrder(0, 0), teams);
    t.CurrentRound = 5;
    for (P p : {P::HighLowSideDue, P::HighLowFree, P::HighLowOddRound, P::HighHighFree, P::HighHighSideDue,
                P::SideDueGroups, P::FourPersonFormat}) {
      const PairingOutcome out = RunPowerProcedure(t, p, rule);
      std::vector<int> seen(kEnt, 0);
      // Reads the whole list, so a stray entry beyond the last debate is counted too.
      for (int k = 1; k <= PairingState::kMaxDebates; ++k)
        for (int j = 0; j < 2; ++j)
          if (t.PairList(k, j) > 0) ++seen[static_cast<std::size_t>(t.PairList(k, j))];
      for (int team : out.unpaired) ++seen[static_cast<std::size_t>(team)];
      for (int k = 1; k <= teams; ++k)
        EXPECT_EQ(seen[static_cast<std::size_t>(t.TeamOrder(k, 0))], 1)
            << teams << " teams, procedure " << static_cast<int>(p) << ", team " << t.TeamOrder(k, 0);
      EXPECT_LE(out.unpaired.size(), 2u) << teams << " teams, procedure " << static_cast<int>(p);
    }
  }
}

}  // namespace
}  // namespace kalv::test
