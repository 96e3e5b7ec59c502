#pragma once
// Fixtures of the maintenance tests: a formatted data folder, and a small
// tournament in it with two divisions, six teams and six judges, and round 2
// and round 3 paired, judged and balloted.

#include <gtest/gtest.h>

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

// A formatted data folder in a temporary folder, with scripted dialogs.
class FormattedFolder : public ::testing::Test {
 protected:
  TempFolder dir;
  std::unique_ptr<Tournament> tp = makeTournament();
  Tournament& t = *tp;
  ScriptedDialogs dialogs;

  void SetUp() override { FormatAllFiles(t, dir.path()); }
  std::string record(const FileShape& f, int n) const { return openData(t, f).read(n); }
  std::string bytes(const FileShape& f) const { return fileBytes(t.dataPath(f.name)); }
};

class SmallTournament : public FormattedFolder {
 protected:
  void SetUp() override {
    FormattedFolder::SetUp();
    StoreTournLine(t, 8, "0121");  // one judge, two divisions, format "1"
    StoreTournLine(t, 4, "Open");
    StoreTournLine(t, 5, "Novice");
    DecodeFormatLine(t);
    for (int n = 1; n <= 6; ++n) addTeam(n, "Team " + std::to_string(n), n <= 4 ? 1 : 2, std::to_string(n));
    for (int j = 1; j <= 6; ++j) addJudge(j, "Judge " + std::to_string(j));
    for (int r = 2; r <= 3; ++r) {
      debate(r, 1, 2, 1, 11);
      debate(r, 3, 4, 2, 12);
      debate(r, 5, 6, 3, 13);
    }
  }

  void addTeam(int n, const std::string& name, int division, const std::string& rating) {
    TeamRecord r;
    r.name = name;
    r.code = "T" + std::to_string(n);
    r.speaker1 = "First " + std::to_string(n);
    r.speaker2 = "Second " + std::to_string(n);
    r.rating = rating;
    r.school = "401";
    r.division = division;
    r.partner = 0;
    r.externalId = n % 2 ? "0" : std::to_string(1000 + n);
    std::string rec = r.encode();
    openData(t, kTeamFile).write(n, rec);
    ApplyTeamRecord(t, n, rec);
    if (n > t.MaxTeam) t.MaxTeam = static_cast<Int>(n);
  }

  void addJudge(int j, const std::string& name) {
    JudgeRecord r;
    r.name = name;
    r.school = "401";
    r.rating = 'B';
    std::string rec = r.encode();
    openData(t, kJudgeFile).write(j, rec);
    ApplyJudgeRecord(t, j, rec);
    if (j > t.MaxJudge) t.MaxJudge = static_cast<Int>(j);
  }

  // A debate of round r between aff and neg with one judge, a room, a
  // flight, a bracket and a full ballot, saved for both teams.
  void debate(int r, int aff, int neg, int judge, int room) {
    for (int side = 1; side <= 2; ++side) {
      int team = side == 1 ? aff : neg;
      t.Opponent(team, r) = static_cast<Int>(side == 1 ? neg : aff);
      t.DebateSide(team, r) = static_cast<Int>(side);
      t.DebateRoom(team, r) = static_cast<Int>(room);
      t.RoundOutcome(team, r) = 0;
      t.PullFlag(team, r) = side == 1 ? 1 : 0;
      t.DebateFlight(team, r) = 1;
      t.PairedBracket(team, r) = 2;
      t.BracketMark(team, r) = 9;
      t.BallotJudge(team, r, 1) = static_cast<Int>(judge);
      t.BallotDecision(team, r, 1) = static_cast<Int>(side);
      t.Speaker1Points(team, r, 1) = 27.5f;
      t.Speaker2Points(team, r, 1) = 28;
      t.Speaker1Rank(team, r, 1) = 1;
      t.Speaker2Rank(team, r, 1) = 2;
      t.Speaker3Points(team, r, 1) = 26;
      t.Speaker3Rank(team, r, 1) = 3;
      t.ReplyPoints(team, r, 1) = 14;
    }
    SaveDebate(t, aff, neg);
  }
};

}  // namespace kalv::test
