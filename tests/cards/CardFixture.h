#pragma once
// The ballot fixture (teams, judges, rooms and debates in the files and
// tables, and a fresh load of the data folder) with the legacy team-number
// ranges of the divisions that the card screens read.

#include "../ballots/BallotFixture.h"

namespace kalv::test {

struct CardFixture : BallotFixture {
  // TOURN.DAT line 9: per division the last team of its legacy range
  // (0 = blank) and the maximum-points code.
  void divisions(std::initializer_list<std::pair<int, int>> lastAndCode) {
    std::string line;
    for (auto [last, code] : lastAndCode)
      line += "NN " + (last ? RightNum(last, 3) : std::string("   ")) + "  " + std::to_string(code) + " ";
    setLine(9, line);
  }
};

}  // namespace kalv::test
