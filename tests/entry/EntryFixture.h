#pragma once
// A formatted data folder with a tournament, scripted dialogs, and helpers
// that put schools, contestants, judges and rooms straight into the files
// and tables (as a start-up load would leave them).

#include <gtest/gtest.h>

#include <string>

#include "Support.h"
#include "data/Codec.h"
#include "data/FileSet.h"
#include "data/Loader.h"
#include "data/RecordFile.h"
#include "data/Records.h"
#include "data/Settings.h"
#include "entry/EntryCommon.h"

namespace kalv::test {

struct EntryFixture : ::testing::Test {
  TempFolder folder;
  std::unique_ptr<Tournament> tp = makeTournament();
  Tournament& t = *tp;
  StrictDialogs dialogs;  // a dialog a case did not script fails it

  void SetUp() override { FormatAllFiles(t, folder.path()); }

  // TOURN.DAT line 8: format letter and division count (column 3), judges per debate (column 2).
  void setFormat(char format, int divisions = 1, int judges = 1) {
    StoreTournLine(t, 8, " " + std::to_string(judges) + std::to_string(divisions) + std::string(1, format));
    DecodeFormatLine(t);
  }
  void setLine(int n, const std::string& text) { StoreTournLine(t, n, text); }

  std::string record(const FileShape& f, int n) const { return openData(t, f).read(n); }
  // A tournament freshly loaded from the files of the folder.
  std::unique_ptr<Tournament> reloaded() const {
    auto fresh = makeTournament();
    SetAppFolder(*fresh, folder.path());
    LoadDataFiles(*fresh);
    return fresh;
  }
  void putRecord(const FileShape& f, int n, const std::string& rec) { openData(t, f).write(n, rec); }

  void addSchool(int school, const std::string& name, int region = 0) {
    int rec = school - 400;
    SchoolRecord r;
    r.name = name;
    r.regionText = region ? std::to_string(region) : "";
    putRecord(kSchoolFile, rec, r.encode());
    t.SchoolName[rec] = Left(name, 24);
    t.SchoolRegion[rec] = static_cast<Int>(region);
    if (rec > t.MaxSchool) t.MaxSchool = static_cast<Int>(rec);
  }
  void addTeam(int n, const std::string& name, const std::string& code = "", int school = 0, int division = 1,
               const std::string& speaker1 = "", const std::string& speaker2 = "") {
    TeamRecord r;
    r.name = name;
    r.code = code;
    r.speaker1 = speaker1;
    r.speaker2 = speaker2;
    r.school = school ? std::to_string(school) : "";
    r.division = division;
    std::string rec = r.encode();
    putRecord(kTeamFile, n, rec);
    ApplyTeamRecord(t, n, rec);
    if (n > t.MaxTeam) t.MaxTeam = static_cast<Int>(n);
  }
  void addJudge(int n, const std::string& name, int school = 0, int committed = 0, int hired = 0) {
    JudgeRecord r;
    r.name = name;
    r.school = school ? std::to_string(school) : "";
    r.prelim.fill(true);
    r.elim[0] = true;
    r.divisions.fill(true);
    r.committed = committed;
    r.hiredRounds = hired;
    std::string rec = r.encode();
    putRecord(kJudgeFile, n, rec);
    ApplyJudgeRecord(t, n, rec);
    if (n > t.MaxJudge) t.MaxJudge = static_cast<Int>(n);
  }
  void addRoom(int n, const std::string& name, char building = ' ') {
    RoomRecord r;
    r.name = name;
    r.building = building;
    r.prelim.fill(true);
    r.divisions.fill(true);
    r.access = '2';
    std::string rec = r.encode();
    putRecord(kRoomFile, n, rec);
    ApplyRoomRecord(t, n, rec);
    if (n > t.MaxRoom) t.MaxRoom = static_cast<Int>(n);
  }
};

}  // namespace kalv::test
