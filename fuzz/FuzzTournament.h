#pragma once
// The tournament the importer fuzz targets read into: a few named teams and
// judges with external numbers, every table range-checked as in the program.

#include <cstdlib>
#include <memory>

#include "data/Codec.h"
#include "data/Tournament.h"

namespace kalv::fuzz {

inline Tournament& FuzzTournament() {
  static std::unique_ptr<Tournament> t = [] {
    auto p = makeTournament();
    p->MaxTeam = 12;
    p->MaxJudge = 20;
    for (int n = 1; n <= 12; ++n) {
      p->TeamName[n] = Left("Team " + std::to_string(n), 24);
      p->TeamExternalId[n] = 100 + n % 7;
    }
    for (int n = 1; n <= 20; ++n) {
      p->JudgeName[n] = Left("Judge, " + std::to_string(n), 16);
      p->JudgeExternalId[n] = 500 + n % 9;
    }
    p->TeamName[5] = "";  // a free number
    return p;
  }();
  return *t;
}

// Stops the run when an importer hands out a value it should have refused.
inline void Require(bool ok) {
  if (!ok) std::abort();
}

inline bool InTable(int n) { return n >= 1 && n <= kMaxEntity; }

}  // namespace kalv::fuzz
