#pragma once
// A formatted tournament for the block, rating, pool and sheet tests, with a
// fresh load of the data folder to compare what was saved.

#include "../entry/EntryFixture.h"
#include "data/FileSet.h"
#include "data/Loader.h"

namespace kalv::test {

struct PrefsFixture : EntryFixture {
  // The tournament as the next start of the program loads it.
  std::unique_ptr<Tournament> reload() {
    auto r = makeTournament();
    SetAppFolder(*r, folder.path());
    LoadResult res = LoadDataFiles(*r);
    EXPECT_EQ(res.outcome, LoadOutcome::Loaded) << res.failedFile;
    return r;
  }
  // Judges 1..n named "Judge 001".. with `rounds` committed rounds.
  void addJudges(int n, int rounds = 0) {
    for (int j = 1; j <= n; ++j) {
      std::string num = std::to_string(1000 + j).substr(1);
      addJudge(j, "Judge " + num, 0, rounds);
    }
  }
};

}  // namespace kalv::test
