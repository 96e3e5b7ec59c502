// The uploads that replace the tournament's entrants (they warn that they
// erase them): over a folder that still holds a tournament, without its
// format, each leaves the files of the entrants it replaces exactly as the
// same upload leaves them in a freshly formatted folder, so that nothing of
// the tournament before stays: no contestant, judge, room or school beside
// the file's, and no note, third speaker, preference, block, result,
// elimination debate or activation of one. Memory holds what the folder
// holds.

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "Support.h"
#include "XmlSiteFile.h"
#include "data/Codec.h"
#include "data/FileSet.h"
#include "data/Loader.h"
#include "data/RecordFile.h"
#include "data/Records.h"
#include "data/SaveOperation.h"
#include "data/Savers.h"
#include "data/Settings.h"
#include "exchange/EntrantReset.h"
#include "exchange/JotFiles.h"
#include "exchange/NcfcaUpload.h"
#include "exchange/XmlExport.h"
#include "exchange/XmlUpload.h"

namespace kalv::test {
namespace {

// The files of each kind of entrant, and those that refer to contestants
// and judges.
const std::vector<std::string> kSchoolRecordFiles = {"SCHOOL.DAT", "CITY.DAT"};
const std::vector<std::string> kSchoolFiles = {"SCHOOL.DAT", "CITY.DAT", "DR_Debater.DAT"};
const std::vector<std::string> kTeamFiles = {"TEAM.DAT", "Speaker3.DAT", "KestUDLTeam.DAT"};
const std::vector<std::string> kJudgeFiles = {"JUDGE.DAT", "KestUDLJudge.DAT"};
const std::vector<std::string> kRoomFiles = {"ROOM.DAT", "RoomNotes.DAT"};
const std::vector<std::string> kReferringFiles = {
    "PPref.DAT", "EPref.DAT", "XPref.DAT",     "TBlock.DAT",     "PResult.DAT",   "EResult.DAT",   "ETRIP.DAT",
    "EDOUB.DAT", "EREST.DAT", "TeamIndex.DAT", "JudgeIndex.DAT", "TeamNotes.DAT", "JudgeNotes.DAT"};

std::vector<std::string> Join(std::initializer_list<const std::vector<std::string>*> lists) {
  std::vector<std::string> all;
  for (const auto* l : lists) all.insert(all.end(), l->begin(), l->end());
  return all;
}

// A tournament under way in its folder: 12 contestants with third speakers,
// notes, activation, preferences, elimination preferences, blocks, team
// blocks, results (a quads seed position among them) and a bracket; 8 judges with notes and activation; 5 rooms
// with notes; 4 schools with cities; the debaters' download numbers.
void StoreTournamentUnderWay(Tournament& t) {
  {
    WriteTransaction save;
    for (int s = 1; s <= 4; ++s) {
      SchoolRecord r;
      r.name = "Old School " + std::to_string(s);
      r.regionText = " 1";
      openData(t, kSchoolFile).write(s, r.encode());
      openData(t, kCityFile).write(s, "Old City");
    }
    NoteRecord note;
    note.rounds[0] = true;
    note.text = "Old note";
    for (int n = 1; n <= 12; ++n) {
      TeamRecord r;
      r.name = "Old Team " + std::to_string(n);
      r.code = "OT" + std::to_string(n);
      r.speaker1 = "Old First " + std::to_string(n);
      r.speaker2 = "Old Second " + std::to_string(n);
      r.school = std::to_string(401 + n % 4);
      r.division = 1;
      r.externalId = std::to_string(5000 + n);
      openData(t, kTeamFile).write(n, r.encode());
      openData(t, kSpeaker3File).write(n, "Old Third");
      openData(t, kTeamNotesFile).write(n, note.encode());
      openData(t, kTeamActivationFile).write(n, ActivationRecord(true));
      DebaterIdRecord ids;
      ids.debater1Id = "7" + std::to_string(n);
      ids.debater2Id = ids.studentRecordLink = "0";
      ids.entryDownloadId = r.externalId;
      ids.debater1Name = r.speaker1;
      openData(t, kDebaterIdFile).write(n, ids.encode());
    }
    for (int j = 1; j <= 8; ++j) {
      JudgeRecord r;
      r.name = "Old Judge " + std::to_string(j);
      r.prelim.fill(true);
      r.divisions.fill(true);
      r.committed = 6;
      r.externalId = std::to_string(800 + j);
      openData(t, kJudgeFile).write(j, r.encode());
      openData(t, kJudgeNotesFile).write(j, note.encode());
      openData(t, kJudgeActivationFile).write(j, ActivationRecord(true));
    }
    for (int m = 1; m <= 5; ++m) {
      RoomRecord r;
      r.name = "Old Room " + std::to_string(m);
      r.building = '1';
      r.prelim.fill(true);
      r.divisions.fill(true);
      openData(t, kRoomFile).write(m, r.encode());
      openData(t, kRoomNotesFile).write(m, note.encode());
    }
    openData(t, kTeamIndexFile).write(1, "  5");
    openData(t, kJudgeIndexFile).write(1, "  3");
    openData(t, kEResultFile).write(1, "Old elimination result");
    save.commit();
  }
  ResetDataTables(t);
  ASSERT_EQ(LoadDataFiles(t).outcome, LoadOutcome::Loaded);
  StoreTournLine(t, 10, "PPPPPPPPQ");
  SaveOperation save(t);
  for (int n = 1; n <= 12; ++n) {
    const int other = n % 2 ? n + 1 : n - 1;
    t.Opponent(n, 1) = static_cast<Int>(other);
    t.DebateSide(n, 1) = static_cast<Int>(n % 2 ? 1 : 2);
    t.DebateRoom(n, 1) = static_cast<Int>(1 + n % 5);
    t.BallotJudge(n, 1, 1) = static_cast<Int>(1 + n % 8);
    t.BallotDecision(n, 1, 1) = static_cast<Int>(n % 2 ? 1 : 2);
    t.Speaker1Points(n, 1, 1) = 28;
    SaveTeamResults(t, n);
    for (int j = 1; j <= 8; ++j) {
      t.TeamJudgePref(n, j) = static_cast<Int>(1 + (n + j) % 6);
      t.TeamJudgeElimPref(n, j) = static_cast<Int>(1 + (n * j) % 6);
    }
  }
  // The quads hold round 9: a seed position beyond the highest contestant,
  // flighted.
  t.Opponent(125, 9) = 4;
  t.DebateSide(125, 9) = 2;
  t.DebateFlight(125, 9) = 2;
  t.PairedBracket(125, 9) = 1;
  t.BracketMark(125, 9) = 9;
  t.BallotJudge(125, 9, 1) = 3;
  SaveTeamResults(t, 125);
  t.TeamJudgeBlock(1, 8) = 1;
  t.TeamTeamBlock(1, 5) = t.TeamTeamBlock(5, 1) = 1;
  for (PrefKind k : {PrefKind::Prelim, PrefKind::Elim, PrefKind::Block, PrefKind::TeamBlock})
    for (int n = 1; n <= 12; ++n) openData(t, PrefFile(k)).write(n, EncodePrefRow(t, k, n, 12));
  t.CurrentElimRound = 3;
  t.CurrentDivision = 1;
  for (int d = 1; d <= 4; ++d) {
    t.ElimTeam(3, 1, d, 1) = static_cast<Int>(d);
    t.ElimTeam(3, 1, d, 2) = static_cast<Int>(9 - d);
    t.ElimJudge(3, 1, d, 1) = static_cast<Int>(d);
    t.ElimRoom(3, 1, d) = static_cast<Int>(d);
    t.CurrentElimDebate = static_cast<Int>(d);
    SaveElimDebate(t);
  }
  save.commit();
}

// The program's own file of a small tournament: two contestants, a judge and a room.
std::string OwnFileOfTwo() {
  TempFolder folder;
  auto t = makeTournament();
  FormatAllFiles(*t, folder.path());
  StoreTournLine(*t, 1, "New Invitational");
  StoreTournLine(*t, 4, "Open");
  StoreTournLine(*t, 8, "0111");
  DecodeFormatLine(*t);
  for (int n = 1; n <= 2; ++n) {
    t->TeamName[n] = Left("New Team " + std::to_string(n), 24);
    t->TeamDivision[n] = 1;
  }
  t->JudgeName[1] = Left("New, Judge", 16);
  t->RoomName[1] = Left("New Room", 16);
  t->TeamJudgePref(1, 1) = 2;
  return BuildXmlExport(*t, "Other").toStdString();
}

struct Replacing {
  const char* what;
  std::function<void(Tournament&)> upload;
  std::vector<std::string> replaced;  // the files of what it replaces
  // The tables in memory are those a start-up loads from the folder (the
  // other uploads end the program or leave free numbers as they were).
  bool memoryAsFolder = false;
  // It erases the entrants of its kinds as a format leaves their files (the
  // rooms' upload keeps the rooms it lists, with their notes).
  bool erases = true;
};

TEST(UploadReplace, NothingOfTheTournamentBeforeStays) {
  SetDiskFlush(false);
  const std::vector<std::string> everyEntrant =
      Join({&kSchoolFiles, &kTeamFiles, &kJudgeFiles, &kRoomFiles, &kReferringFiles});
  const std::string own = OwnFileOfTwo();
  auto jot = [](Tournament& t) {
    JotLines lines;
    ASSERT_FALSE(ReadExportLines({"$$1Policy", "#00101 The Alpha High School", "$1*000001;Ann Lee;Bo Ray; #00101",
                                  "%00201;Judge, One; #101;$1;*3;*N;+Eats late"},
                                 lines));
    std::array<bool, kJotMaxDivision + 1> chosen{};
    chosen[1] = true;
    const JotPlanResult plan = PlanJotImport(lines, chosen);
    ASSERT_TRUE(plan.plan) << plan.refusal;
    SaveUploadOrPutBack(t, [&] { WriteJotImport(t, *plan.plan); });
  };
  auto ncfca = [](NcfcaKind kind, const char* text) {
    return [kind, text](Tournament& t) {
      NcfcaParse p = ParseNcfcaFile(t, text, kind);
      ASSERT_TRUE(p.upload);
      WriteNcfcaUpload(t, *p.upload);
    };
  };
  const Replacing cases[] = {
      {"a registration site's file", [](Tournament& t) { ASSERT_TRUE(RunXmlUpload(t, XmlSiteFile()).done); },
       everyEntrant, true},
      {"the program's own file", [&](Tournament& t) { ASSERT_TRUE(RunXmlUpload(t, own).done); }, everyEntrant, true},
      // Its warning says the rooms stay; the debaters' download numbers stay too.
      {"a Joy of Tournaments file", jot, Join({&kSchoolRecordFiles, &kTeamFiles, &kJudgeFiles, &kReferringFiles})},
      {"NCFCA contestants", ncfca(NcfcaKind::Contestants, "C, 1, NN_ER, Eliot - Rowan, Anna Eliot, Mark Rowan\n"),
       Join({&kSchoolFiles, &kTeamFiles, &kReferringFiles})},
      {"NCFCA judges", ncfca(NcfcaKind::Judges, "J, Plain, Cy\n"), Join({&kJudgeFiles, &kReferringFiles})},
      {"NCFCA rooms", ncfca(NcfcaKind::Rooms, "R, Hall 1\n"), kRoomFiles, false, false},
  };
  for (const Replacing& c : cases) {
    SCOPED_TRACE(c.what);
    TempFolder underWay, formatted;
    auto t = makeTournament(), clean = makeTournament();
    FormatAllFiles(*t, underWay.path());
    StoreTournamentUnderWay(*t);
    // Files grown past their formatted size (a piece of a record after the
    // last): the erase leaves them at the size a format gives them.
    if (c.erases)
      for (const std::string& f : everyEntrant) putFile(t->dataPath(f), fileBytes(t->dataPath(f)) + "old tail");
    FormatAllFiles(*clean, formatted.path());
    c.upload(*t);
    c.upload(*clean);
    for (const std::string& f : c.replaced)
      EXPECT_TRUE(fileBytes(t->dataPath(f)) == fileBytes(clean->dataPath(f))) << f << " keeps what it held";
    if (!c.memoryAsFolder) continue;
    auto loaded = makeTournament();
    SetAppFolder(*loaded, underWay.path());
    ASSERT_EQ(LoadDataFiles(*loaded).outcome, LoadOutcome::Loaded);
    auto tables = [](const Tournament& x) {
      auto d = std::make_unique<DataTables>(static_cast<const DataTables&>(x));
      d->AppFolder.clear();
      d->PPrefPath.clear();
      return d;
    };
    EXPECT_EQ(DifferingTables(*tables(*t), *tables(*loaded)), "") << "memory against the folder";
  }
}

}  // namespace
}  // namespace kalv::test
