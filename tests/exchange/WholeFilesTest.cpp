// The actions that write a data file over from its first record to its last
// (the uploads, the erase of the ratings, the league's clearing and erasing,
// the cleared bracket, the replaced preference sheets): over a file grown
// past its formatted size, each leaves it exactly at that size, as a format
// does. Nothing of the old tail reads back, and the next start finds no
// file whose size is no whole number of records.

#include <gtest/gtest.h>

#include <functional>

#include "../entry/EntryFixture.h"
#include "XmlSiteFile.h"
#include "data/SaveOperation.h"
#include "data/maint/EraseRatings.h"
#include "entry/LeagueActivation.h"
#include "entry/PrefFiles.h"
#include "exchange/EntryListUpload.h"
#include "exchange/NcfcaUpload.h"
#include "exchange/XmlUpload.h"
#include "results/ElimSeeding.h"

namespace kalv::test {
namespace {

struct WholeFiles : EntryFixture {
  // A small tournament: schools, contestants, judges with ratings, rooms,
  // preferences and a bracket, on file and in memory.
  void store() {
    setFormat('B', 1, 1);
    ASSERT_FALSE(ApplyEntryList(t, EntryListKind::Schools, {"Central High;3;Austin", "Bellaire;2"}));
    ASSERT_FALSE(ApplyEntryList(t, EntryListKind::Teams, {"Central AB;1;Ann Lee;Bo Ray", "Bellaire CD;2;Cy Ng;Di Ho"}));
    ASSERT_FALSE(ApplyEntryList(t, EntryListKind::Judges, {"Lee, Ann;Central;6", "Ray, Bo;Bellaire;2"}));
    ASSERT_FALSE(ApplyEntryList(t, EntryListKind::Rooms, {"Hall 101", "Hall 102"}));
    SaveOperation save(t);
    t.TeamJudgePref(1, 2) = 3;
    t.TeamJudgeElimPref(2, 1) = 2;
    for (int team : {1, 2}) openData(t, kPPrefFile).write(team, EncodePrefRow(t, PrefKind::Prelim, team, 2));
    openData(t, kEPrefFile).write(2, EncodePrefRow(t, PrefKind::Elim, 2, 2));
    save.commit();
  }
  // Judge 1 rated "A".
  void rate() {
    RecordFile judges = openData(t, kJudgeFile);
    std::string rec = judges.read(1);
    rec[39] = 'A';
    judges.write(1, rec);
    t.JudgeRating[1] = 1;
  }
  // Each of the files grows by a piece of a record.
  void grow(const std::vector<const FileShape*>& files) {
    for (const FileShape* f : files) putFile(t.dataPath(f->name), fileBytes(t.dataPath(f->name)) + "old tail");
  }
};

TEST_F(WholeFiles, AFileWrittenOverWholeKeepsNothingOfItsOldTail) {
  store();
  const struct Case {
    const char* what;
    std::vector<const FileShape*> files;
    std::function<void()> action;
  } cases[] = {
      {"the school list uploaded again",
       {&kSchoolFile, &kCityFile},
       [&] {
         ASSERT_FALSE(ApplyEntryList(t, EntryListKind::Schools, {"Bellaire;2", "Central High;3;Austin"}));
       }},
      {"the contestant list uploaded again",
       {&kTeamFile, &kSpeaker3File, &kPResultFile},
       [&] {
         ASSERT_FALSE(
             ApplyEntryList(t, EntryListKind::Teams, {"Central AB;1;Ann Lee;Bo Ray", "Bellaire CD;2;Cy Ng;Di Ho"}));
       }},
      {"the judge list uploaded again",
       {&kJudgeFile},
       [&] {
         ASSERT_FALSE(ApplyEntryList(t, EntryListKind::Judges, {"Ray, Bo;Bellaire;2", "Lee, Ann;Central;6"}));
       }},
      {"the room list uploaded again",
       {&kRoomFile},
       [&] {
         ASSERT_FALSE(ApplyEntryList(t, EntryListKind::Rooms, {"Hall 102", "Hall 101"}));
       }},
      {"the NCFCA rooms uploaded",
       {&kRoomFile},
       [&] {
         NcfcaParse p = ParseNcfcaFile(t, "R, Hall 101\nR, Gym\n", NcfcaKind::Rooms);
         ASSERT_TRUE(p.upload);
         WriteNcfcaUpload(t, *p.upload);
       }},
      {"the ratings erased",
       {&kPPrefFile, &kEPrefFile, &kJudgeFile},
       [&] {
         rate();
         EraseRatings(t);
       }},
      {"every entrant deactivated",
       {&kTeamActivationFile, &kJudgeActivationFile},
       [&] {
         dialogs.yesNo.push_back(true);
         DeactivateAllEntrants(t, dialogs, "proceed");
       }},
      {"the entrants not activated erased",
       {&kTeamFile, &kJudgeFile, &kSpeaker3File, &kTeamNotesFile, &kPPrefFile, &kXPrefFile, &kTBlockFile},
       [&] {
         dialogs.yesNo.push_back(true);
         EraseDeactivatedEntrants(t, dialogs, "proceed");
       }},
      {"the bracket cleared",
       {&kETripFile, &kEDoubFile, &kERestFile},
       [&] {
         t.CurrentDivision = 1;
         SaveOperation save(t);
         results::ClearElimFiles(t);
         save.commit();
       }},
      {"every preference sheet replaced",
       {&kPPrefFile},
       [&] { ReplaceAllSheets(t, t.TeamJudgePref, kMaxEntity, kMaxEntity); }},
      {"a registration site's file uploaded", {&kTournFile}, [&] { ASSERT_TRUE(RunXmlUpload(t, XmlSiteFile()).done); }},
      {"a registration site's preferences uploaded",
       {&kPPrefFile},
       [&] { ASSERT_TRUE(RunXmlPrefUpload(t, XmlSiteFile()).done); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    grow(c.files);
    c.action();
    for (const FileShape* f : c.files)
      EXPECT_EQ(fileBytes(t.dataPath(f->name)).size(), static_cast<std::size_t>(f->length) * f->records) << f->name;
    auto fresh = makeTournament();
    SetAppFolder(*fresh, folder.path());
    const LoadResult r = LoadDataFiles(*fresh);
    ASSERT_EQ(r.outcome, LoadOutcome::Loaded);
    EXPECT_TRUE(r.damaged.empty()) << r.damaged.front().name << ": " << r.damaged.front().problem;
    // Whatever the action left, the next case starts from whole files.
    for (const FileShape* f : c.files) {
      std::string bytes = fileBytes(t.dataPath(f->name));
      bytes.resize(static_cast<std::size_t>(f->length) * f->records, ' ');
      putFile(t.dataPath(f->name), bytes);
    }
  }
}

}  // namespace
}  // namespace kalv::test
