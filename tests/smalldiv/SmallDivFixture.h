#pragma once
// The scheduling fixture with judges and rooms put straight into the
// tables, and helpers that read a schedule back as debates.

#include <set>
#include <string>
#include <vector>

#include "../scheduling/SchedulingFixture.h"

namespace kalv::test {

struct SmallDivFixture : SchedulingFixture {
  void SetUp() override {
    SchedulingFixture::SetUp();
    t.rng.seed(20261214);
    t.DivisionCount = 4;
  }

  // A team with a code of its own ("T" and its number by default).
  void addTeam(int n, int division = 1, int school = 0, int rating = 0, const std::string& code = "") {
    SchedulingFixture::addTeam(n, school, division, rating);
    if (!code.empty()) t.TeamCode[n] = code;
  }
  void addJudge(int n, int school = 0) {
    t.JudgeName[n] = "Judge " + std::to_string(n);
    t.JudgeSchool[n] = static_cast<Int>(school);
    for (int r = 1; r <= 9; ++r) t.PrelimAvailability(n, r) = 1;
    if (n > t.MaxJudge) t.MaxJudge = static_cast<Int>(n);
  }
  void addRoom(int n, int access = 2, int building = 0, const std::string& name = "") {
    t.RoomName[n] = name.empty() ? "Room " + std::to_string(100 + n) : name;
    t.RoomAccess[n] = static_cast<Int>(access);
    t.RoomBuilding[n] = static_cast<Int>(building);
    for (int r = 1; r <= 9; ++r) t.RoomPrelimAvailability(n, r) = 1;
    for (int d = 1; d <= 4; ++d) t.RoomDivisions(n, d) = 1;
    if (n > t.MaxRoom) t.MaxRoom = static_cast<Int>(n);
  }
  std::string prelimRecord(int team) const { return openData(t, kPResultFile).read(team); }

  // Every team of `teams` is consistent in round r: an opponent names it
  // back on the other side, a bye has no side and no opponent, and no team
  // has a side without an opponent.
  void expectConsistentRound(const std::vector<int>& teams, int r) {
    for (int team : teams) {
      int o = t.Opponent(team, r), side = t.DebateSide(team, r);
      if (o > 0) {
        EXPECT_EQ(t.Opponent(o, r), team) << "team " << team << " round " << r;
        EXPECT_EQ(side + t.DebateSide(o, r), 3) << "team " << team << " round " << r;
      } else {
        EXPECT_EQ(side, 0) << "team " << team << " has a side and no opponent in round " << r;
      }
    }
  }
  // The distinct opponents of a team over rounds first..last.
  std::multiset<int> opponents(int team, int first, int last) const {
    std::multiset<int> o;
    for (int r = first; r <= last; ++r)
      if (t.Opponent(team, r) > 0) o.insert(t.Opponent(team, r));
    return o;
  }
  int sideCount(int team, int side, int first, int last) const {
    int n = 0;
    for (int r = first; r <= last; ++r) n += t.DebateSide(team, r) == side;
    return n;
  }
};

}  // namespace kalv::test
