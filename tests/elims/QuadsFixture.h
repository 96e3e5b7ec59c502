#pragma once
// A formatted data folder whose division 1 plays a quads round 9: N teams
// with results through round 8, in which the first half of the teams beat
// the second half every round (team i meets team i + N/2 in round 1, the
// pairs turning by one each round), so teams 1..N/2 hold 8 wins and the rest
// none. Judges, rooms and schools are added by the tests.

#include <string>

#include "../results/ResultsFixture.h"
#include "data/QuadsModel.h"
#include "elims/QuadsRound.h"

namespace kalv::test {

struct QuadsFixture : ResultsFixture {
  void SetUp() override {
    ResultsFixture::SetUp();
    setPlan(1, "PPPPHHHHQ");
  }
  // N teams "Team i" (code "T<i>") of division 1 with results through round 8.
  void enterTeams(int n) {
    for (int i = 1; i <= n; ++i) {
      addTeam(i, "Team " + std::to_string(i));
      t.TeamCode[i] = "T" + std::to_string(i);
    }
    t.MaxTeam = static_cast<Int>(n);
    const int half = n / 2;
    for (int r = 1; r <= 8; ++r)
      for (int i = 1; i <= half; ++i) {
        const int j = half + (i - 1 + r - 1) % half + 1;
        meet(r, i, j, 1);
        t.Speaker1Points(i, r, 1) = 28.0f - 0.01f * static_cast<float>(i);
        t.Speaker2Points(i, r, 1) = 28.0f;
        t.Speaker1Points(j, r, 1) = 26.0f - 0.01f * static_cast<float>(j);
        t.Speaker2Points(j, r, 1) = 26.0f;
      }
  }
  // Team a on side 1 against b in round r; `winner` 1 = a won, 2 = b won.
  void meet(int r, int a, int b, int winner) {
    t.Opponent(a, r) = static_cast<Int>(b);
    t.Opponent(b, r) = static_cast<Int>(a);
    t.DebateSide(a, r) = 1;
    t.DebateSide(b, r) = 2;
    t.BallotDecision(a, r, 1) = static_cast<Int>(winner == 1 ? 1 : 2);
    t.BallotDecision(b, r, 1) = static_cast<Int>(winner == 1 ? 2 : 1);
  }
  // Positions p of the quads round hold these teams (0 = empty).
  void seat(int p, int team) { t.Opponent(p, kQuadsRound) = static_cast<Int>(team); }
  // Debates u = 1..n hold teams u and 200 + u (a named team each).
  void debates(int n) {
    for (int u = 1; u <= n; ++u) {
      addTeam(u, "Team " + std::to_string(u));
      addTeam(200 + u, "Team " + std::to_string(200 + u));
      t.TeamCode[u] = "T" + std::to_string(u);
      t.TeamCode[200 + u] = "T" + std::to_string(200 + u);
      seat(u, u);
      seat(129 - u, 200 + u);
    }
    t.MaxTeam = 200 + static_cast<Int>(n);
  }
  int at(int p) const { return t.Opponent(p, kQuadsRound); }
  void addJudge(int j, int school = 0, int region = 0) {
    t.JudgeName[j] = "Judge " + std::to_string(j);
    t.JudgeSchool[j] = static_cast<Int>(school);
    t.JudgeRegion[j] = static_cast<Int>(region);
    t.PrelimAvailability(j, kQuadsRound) = 1;
    t.DivisionEligibility(j, 1) = 1;
    if (j > t.MaxJudge) t.MaxJudge = static_cast<Int>(j);
  }
  void addRoom(int r, const std::string& name, int access = 0) {
    t.RoomName[r] = name;
    t.RoomAccess[r] = static_cast<Int>(access);
    t.RoomPrelimAvailability(r, kQuadsRound) = 1;
    t.RoomDivisions(r, 1) = 1;
    if (r > t.MaxRoom) t.MaxRoom = static_cast<Int>(r);
  }
  int judge(int u, int slot) const { return t.BallotJudge(u, kQuadsRound, slot); }
  int room(int u) const { return t.DebateRoom(u, kQuadsRound); }
  // Every position's PResult.DAT record holds what the tables say
  // (the positions of every debate with a team; the others were never written).
  ::testing::AssertionResult positionsStored() const {
    for (int p = 1; p <= kQuadsPositions; ++p)
      if ((at(p) != 0 || at(QuadsOpposite(p)) != 0) && !stored(p))
        return ::testing::AssertionFailure() << "position " << p << " differs from its stored record";
    return ::testing::AssertionSuccess();
  }
};

}  // namespace kalv::test
