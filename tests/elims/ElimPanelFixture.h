#pragma once
// A small elimination level to staff: one or two divisions, schools with
// regions, teams, judges available in every block and rooms.

#include <memory>
#include <string>

#include "data/Codec.h"
#include "data/Tournament.h"
#include "elims/ElimPanelEngine.h"

namespace kalv::test {

struct ElimPanelWorld {
  std::unique_ptr<Tournament> owner = makeTournament();
  Tournament& t = *owner;

  // Level 1-6 of division 1; line 14 holds "FSQODT" for every division, so
  // each level is in its own block (final 1 ... triples 6).
  explicit ElimPanelWorld(int level = 3, char system = '0', int divisions = 1) { configure(level, system, divisions); }
  // The settings of the level (again after a data folder was formatted).
  void configure(int level, char system, int divisions) {
    t.DivisionCount = static_cast<Int>(divisions);
    t.PrelimJudges = 1;
    t.CurrentDivision = 1;
    t.CurrentElimRound = static_cast<Int>(level);
    t.ElimJudgeOrder = 1;
    t.TournLines[10] = Spaces(40);
    t.TournLines[14] = "FSQODTFSQODTFSQODTFSQODT";
    t.TournLines[15] = std::string(4, system);
    t.rng.seed(7);
  }
  void school(int s, int region) {
    t.SchoolName[s - 400] = "School " + std::to_string(s);
    t.SchoolRegion[s - 400] = static_cast<Int>(region);
  }
  void team(int n, int school, int division = 1) {
    t.TeamName[n] = "Team " + std::to_string(n);
    t.TeamCode[n] = "T" + std::to_string(n);
    t.TeamSchool[n] = static_cast<Int>(school);
    t.TeamDivision[n] = static_cast<Int>(division);
  }
  void judge(int j, int school = 0, int region = 9, int rating = 0) {
    t.JudgeName[j] = Left("Judge " + std::to_string(j), 16);
    t.JudgeSchool[j] = static_cast<Int>(school);
    t.JudgeRegion[j] = static_cast<Int>(region);
    t.JudgeRating[j] = static_cast<Int>(rating);
    for (int b = 1; b <= 6; ++b) t.ElimAvailability(j, b) = 1;
    for (int d = 1; d <= 4; ++d) t.DivisionEligibility(j, d) = 1;
  }
  void room(int r, int blocks = 6) {
    t.RoomName[r] = "Room " + std::to_string(r);
    for (int b = 1; b <= blocks; ++b) t.RoomElimAvailability(r, b) = 1;
    for (int d = 1; d <= 4; ++d) t.RoomDivisions(r, d) = 1;
  }
  void debate(int k, int a, int b, int level = 0, int division = 1) {
    int l = level ? level : t.CurrentElimRound;
    t.ElimTeam(l, division, k, 1) = static_cast<Int>(a);
    t.ElimTeam(l, division, k, 2) = static_cast<Int>(b);
  }
  Int& seat(int k, int s, int level = 0) { return t.ElimJudge(level ? level : t.CurrentElimRound, 1, k, s); }
  Int& vote(int k, int s) { return t.ElimVote(t.CurrentElimRound, 1, k, s); }
  Int& roomOf(int k, int level = 0, int division = 1) {
    return t.ElimRoom(level ? level : t.CurrentElimRound, division, k);
  }
  // The judges of a panel, seat by seat up to the first empty one.
  std::vector<int> panel(int k, int level = 0) {
    std::vector<int> p;
    for (int s = 1; s <= 11 && seat(k, s, level) != 0; ++s) p.push_back(seat(k, s, level));
    return p;
  }
  std::vector<int> stack() const {
    std::vector<int> v;
    for (int i = 1; i <= t.SortList1.count; ++i) v.push_back(ElimStackJudge(t, i));
    return v;
  }
  // Shows the judge at the stack, as the screen does after a build.
  int showJudge(int j) {
    PositionElimStackAt(t, j);
    return SettleElimStack(t);
  }
};

}  // namespace kalv::test
