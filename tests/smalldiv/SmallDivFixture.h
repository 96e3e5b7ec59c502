#pragma once
// A formatted data folder and a tournament whose teams, schools, judges and
// rooms are put straight into the tables, with helpers that read a schedule
// back as debates.

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "Support.h"
#include "data/Codec.h"
#include "data/FileSet.h"
#include "data/RecordFile.h"
#include "data/Records.h"
#include "data/Settings.h"

namespace kalv::test {

struct SmallDivFixture : ::testing::Test {
  TempFolder folder;
  std::unique_ptr<Tournament> tp = makeTournament();
  Tournament& t = *tp;
  ScriptedDialogs dialogs;

  void SetUp() override {
    FormatAllFiles(t, folder.path());
    t.rng.seed(20261214);
    t.DivisionCount = 4;
  }

  void addTeam(int n, int division = 1, int school = 0, int rating = 0, const std::string& code = "") {
    t.TeamName[n] = Left("Team " + std::to_string(n), 24);
    t.TeamCode[n] = code.empty() ? "T" + std::to_string(n) : code;
    t.TeamDivision[n] = static_cast<Int>(division);
    t.TeamSchool[n] = static_cast<Int>(school);
    t.TeamRating[n] = static_cast<Int>(rating);
    if (n > t.MaxTeam) t.MaxTeam = static_cast<Int>(n);
  }
  void addSchool(int school, int region = 0) {
    t.SchoolName[school - 400] = "School " + std::to_string(school);
    t.SchoolRegion[school - 400] = static_cast<Int>(region);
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
  // TOURN.DAT line 10: the round plan of a division.
  void setPlan(int division, const std::string& letters) {
    std::string line = Left(t.TournLines[10], 40);
    line.replace(static_cast<std::size_t>((division - 1) * 10), letters.size(), letters);
    StoreTournLine(t, 10, line);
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
