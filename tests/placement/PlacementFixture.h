/*
 * Gives placement tests a tournament reset before each case and helpers that write its tables
 * directly. Teams come first, then debates, then judges on those debates, since each step relies
 * on what the one before stored. The helpers overwrite only their own entries, so a test makes its
 * exceptions after calling them.
 */
#pragma once
// A small tournament held in memory only: teams, judges and rooms set
// straight into the tables, debates paired by hand.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "data/Codec.h"
#include "data/Tournament.h"
#include "placement/PlacementCommon.h"

namespace kalv::test {

struct PlacementFixture : ::testing::Test {
  std::unique_ptr<Tournament> tp = makeTournament();
  // Bound once to the object tp owns, so a reset must assign into that object; replacing the
  // pointer would leave this reference dangling.
  Tournament& t = *tp;

  // Starts from an empty tournament (cases of one test call it again).
  void SetUp() override {
    *tp = std::move(*makeTournament());
    t.rng.seed(11);
    setFormat('1', 1);
    // One letter a round: rounds 1 to 6 are held, 7 to 10 are not.
    t.TournLines[10] = "PPPPPPNNNN";
    t.TournLines[15] = "0000";
    t.DivisionCount = 1;
    t.CurrentDivision = 1;
  }
  // Rebuilds the whole line, so setFormat('1', 3) gives " 311". The third character, the division
  // count, goes back to 1; a test with more divisions sets it afterwards.
  void setFormat(char format, int judges) {
    t.TournLines[8] = " " + std::to_string(judges) + "1" + std::string(1, format);
    t.PrelimJudges = static_cast<Int>(judges);
  }
  void setSystem(char system, bool flighted = false) {
    t.TournLines[15] = std::string(1, system) + "000";
    t.DivisionSettings(1, 6) = flighted ? 1 : 0;
  }
  void team(int n, int school = 0, int division = 1) {
    t.TeamName[n] = "Team " + std::to_string(n);
    t.TeamCode[n] = Left("T" + std::to_string(n), 8);
    t.TeamSchool[n] = static_cast<Int>(school);
    t.TeamDivision[n] = static_cast<Int>(division);
    if (n > t.MaxTeam) t.MaxTeam = static_cast<Int>(n);
  }
  // Opens every round and division to the judge, so limits on either must follow this call.
  void judge(int n, int school = 0, int committed = 6, int region = 0) {
    t.JudgeName[n] = "Judge " + std::to_string(n);
    t.JudgeSchool[n] = static_cast<Int>(school);
    t.JudgeCommitment(n, 1) = static_cast<Int>(committed);
    t.JudgeRegion[n] = static_cast<Int>(region);
    for (int r = 1; r <= kMaxRound; ++r) t.PrelimAvailability(n, r) = 1;
    for (int d = 1; d <= kMaxDivision; ++d) t.DivisionEligibility(n, d) = 1;
    if (n > t.MaxJudge) t.MaxJudge = static_cast<Int>(n);
  }
  void room(int n, const std::string& name, int building = 1, int access = 2) {
    t.RoomName[n] = name;
    t.RoomBuilding[n] = static_cast<Int>(building);
    t.RoomAccess[n] = static_cast<Int>(access);
    for (int r = 1; r <= kMaxRound; ++r) t.RoomPrelimAvailability(n, r) = 1;
    for (int d = 1; d <= kMaxDivision; ++d) t.RoomDivisions(n, d) = 1;
    if (n > t.MaxRoom) t.MaxRoom = static_cast<Int>(n);
  }
  void debate(int r, int aff, int neg) {
    t.Opponent(aff, r) = static_cast<Int>(neg);
    t.Opponent(neg, r) = static_cast<Int>(aff);
    t.DebateSide(aff, r) = 1;
    t.DebateSide(neg, r) = 2;
  }
  // Finds the second team through Opponent, so the debate must already be paired; judge 0 empties
  // the slot for both.
  void judgeDebate(int r, int aff, int j, int slot = 1) {
    t.BallotJudge(aff, r, slot) = static_cast<Int>(j);
    t.BallotJudge(t.Opponent(aff, r), r, slot) = static_cast<Int>(j);
  }
  void region(int school, int regionNumber) { t.SchoolRegion[school - 400] = static_cast<Int>(regionNumber); }
  // Teams 1..2n paired 1-2, 3-4, ... in round r.
  void pairRound(int r, int debates, int firstSchool = 0) {
    // Calling team again resets schools too: with firstSchool 401 debate 2 gets 403 and 404, with
    // 0 they are cleared.
    for (int k = 0; k < debates; ++k) {
      team(2 * k + 1, firstSchool ? firstSchool + 2 * k : 0);
      team(2 * k + 2, firstSchool ? firstSchool + 2 * k + 1 : 0);
      debate(r, 2 * k + 1, 2 * k + 2);
    }
  }
  placement::JudgeRun run(int r, placement::JudgeOptions o = {}) { return {t, 1, r, o, nullptr}; }
  int judgeOf(int team, int r, int slot = 1) { return t.BallotJudge(team, r, slot); }
};

}  // namespace kalv::test
