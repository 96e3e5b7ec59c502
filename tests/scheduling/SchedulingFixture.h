#pragma once
// A formatted data folder with a tournament whose schools, teams and round
// plan the tests set straight into the tables, and checks that the stored
// results records agree with the tables.

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "Support.h"
#include "data/Codec.h"
#include "data/FileSet.h"
#include "data/RecordFile.h"
#include "data/Records.h"
#include "data/Savers.h"
#include "data/Settings.h"
#include "data/Tournament.h"

namespace kalv::test {

struct SchedulingFixture : ::testing::Test {
  TempFolder folder;
  std::unique_ptr<Tournament> tp = makeTournament();
  Tournament& t = *tp;
  StrictDialogs dialogs;  // a dialog a case did not script fails it

  // Every file of the data folder, by path, with its bytes.
  std::map<std::string, std::string> files() const { return FolderFiles(folder.path()); }

  void SetUp() override {
    FormatAllFiles(t, folder.path());
    t.rng.seed(7);
    setFormat('1', 1, 1);
    t.CurrentDivision = 1;
    t.CurrentRound = 1;
  }

  void setFormat(char format, int divisions = 1, int judges = 1) {
    StoreTournLine(t, 8, " " + std::to_string(judges) + std::to_string(divisions) + std::string(1, format));
    DecodeFormatLine(t);
  }
  // The round plan letters of one division, round 1 first.
  void setPlan(int division, const std::string& letters) {
    std::string line = Left(t.TournLines[10], 40);
    line.replace(static_cast<std::size_t>((division - 1) * 10), letters.size(), letters);
    StoreTournLine(t, 10, line);
  }
  void addSchool(int school, int region = 0, const std::string& diocese = "") {
    t.SchoolName[school - 400] = "School " + std::to_string(school);
    t.SchoolRegion[school - 400] = static_cast<Int>(region);
    t.SchoolDiocese[school - 400] = diocese;
    if (school - 400 > t.MaxSchool) t.MaxSchool = static_cast<Int>(school - 400);
  }
  void addTeam(int n, int school, int division = 1, int rating = 0, const std::string& name = "") {
    t.TeamName[n] = name.empty() ? "Team " + std::to_string(n) : name;
    t.TeamSchool[n] = static_cast<Int>(school);
    t.TeamDivision[n] = static_cast<Int>(division);
    t.TeamRating[n] = static_cast<Int>(rating);
    t.TeamCode[n] = "T" + std::to_string(n);
    if (n > t.MaxTeam) t.MaxTeam = static_cast<Int>(n);
  }
  // Teams first..last, each of its own school (401, 402, ...), no regions.
  void addTeamsOwnSchools(int first, int last, int division = 1) {
    for (int n = first; n <= last; ++n) {
      addSchool(400 + n);
      addTeam(n, 400 + n, division);
    }
  }
  void pair(int round, int aff, int neg) {
    t.Opponent(aff, round) = static_cast<Int>(neg);
    t.Opponent(neg, round) = static_cast<Int>(aff);
    t.DebateSide(aff, round) = 1;
    t.DebateSide(neg, round) = 2;
  }
  // Stores every team in use, as the tables stand (the state a run starts from).
  void storeAll() {
    for (int n = 1; n <= t.MaxTeam; ++n) {
      t.CurrentTeam = static_cast<Int>(n);
      SaveTeamResults(t);
    }
  }
  // Stores every team in use in TEAM.DAT (name, code, school, division), so
  // that a start loads them back.
  void storeTeams() {
    for (int n = 1; n <= t.MaxTeam; ++n) {
      if (Trim(t.TeamName[n]).empty()) continue;
      TeamRecord r;
      r.name = t.TeamName[n];
      r.code = t.TeamCode[n];
      r.school = std::to_string(t.TeamSchool[n]);
      r.division = t.TeamDivision[n];
      openData(t, kTeamFile).write(n, r.encode());
    }
  }
  // Whether PResult.DAT holds exactly what the tables say for the team.
  bool stored(int team) const { return openData(t, kPResultFile).read(team) == EncodePrelimRecord(t, team); }
  // Teams first..last (up to the highest team in use by default).
  ::testing::AssertionResult allStored(int first = 1, int last = 0) const {
    if (last == 0) last = t.MaxTeam;
    for (int n = first; n <= last; ++n)
      if (!stored(n)) return ::testing::AssertionFailure() << "team " << n << " differs from its stored record";
    return ::testing::AssertionSuccess();
  }
};

}  // namespace kalv::test
