#pragma once
// A formatted data folder with one division whose elimination tables the
// tests fill straight in, as seeding and the results screen would.

#include <string>
#include <vector>

#include "../results/ResultsFixture.h"
#include "elims/ElimBracket.h"

namespace kalv::test {

struct ElimFixture : ResultsFixture {
  // TOURN line 13, one first-level letter per division.
  void firstLevels(const std::string& letters) { StoreTournLine(t, 13, letters); }
  void pair(int level, int debate, int side1, int side2, int division = 1) {
    t.ElimTeam(level, division, debate, 1) = static_cast<Int>(side1);
    t.ElimTeam(level, division, debate, 2) = static_cast<Int>(side2);
  }
  // Seats 1.. hold judges 100 + seat with these votes (0 = seated, no vote).
  void panel(int level, int debate, const std::vector<int>& votes, int division = 1) {
    for (std::size_t s = 0; s < votes.size(); ++s) {
      t.ElimJudge(level, division, debate, static_cast<int>(s + 1)) = static_cast<Int>(100 + s + 1);
      t.ElimVote(level, division, debate, static_cast<int>(s + 1)) = static_cast<Int>(votes[s]);
    }
  }
  std::pair<int, int> teamsOf(int level, int debate, int division = 1) const {
    return {t.ElimTeam(level, division, debate, 1), t.ElimTeam(level, division, debate, 2)};
  }
};

}  // namespace kalv::test
