#pragma once
// The panel board's tests: a tournament in format "N" with panels of three
// on the six-category preference system and rounds 1-8 held, and what the
// tests check after every pass (no judge twice in a round, the records on
// the disk).

#include <set>

#include "PlacementScreenFixture.h"
#include "data/RecordFile.h"
#include "data/Records.h"

namespace kalv::test {

struct BoardFixture : PlacementScreenFixture {
  void SetUp() override {
    PlacementScreenFixture::SetUp();
    setFormat('N', 3);
    setSystem('2');
    t.TournLines[10] = "HHHHHHHHNN";
  }
  void prefs(int a, int n, int judge, int pa, int pn) {
    t.TeamJudgePref(a, judge) = static_cast<Int>(pa);
    t.TeamJudgePref(n, judge) = static_cast<Int>(pn);
  }
  void panel(int r, int a, int j1, int j2, int j3) {
    judgeDebate(r, a, j1, 1);
    judgeDebate(r, a, j2, 2);
    judgeDebate(r, a, j3, 3);
  }
  // Every judge placed in round r sits on one debate only (first-listed teams).
  void expectNoJudgeTwice(int r) {
    std::set<int> seen;
    for (int a = 1; a <= kMaxEntity; ++a) {
      if (t.DebateSide(a, r) != 1) continue;
      for (int s = 1; s <= 3; ++s)
        if (const int j = t.BallotJudge(a, r, s)) {
          EXPECT_TRUE(seen.insert(j).second) << "judge " << j << " sits twice";
          EXPECT_EQ(t.BallotJudge(t.Opponent(a, r), r, s), j);
        }
    }
  }
  int savedJudge(int team, int r, int slot) {
    auto other = makeTournament();
    ApplyPrelimRecord(*other, team, openData(t, kPResultFile).read(team));
    return other->BallotJudge(team, r, slot);
  }
};

}  // namespace kalv::test
