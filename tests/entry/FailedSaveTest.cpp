// A save of an entry screen that cannot be written leaves the files and the
// tables as they were, and the operator is told that nothing was saved.
#include <functional>
#include <map>

#include "EntryFixture.h"
#include "entry/JudgeEntry.h"
#include "entry/RoomEntry.h"
#include "entry/SchoolEntry.h"
#include "entry/TeamEntry.h"

namespace kalv::test {

namespace {

struct FailedSave : EntryFixture {};

TEST_F(FailedSave, EditorsChangeNothingWhenTheirFilesCannotBeWritten) {
  std::unique_ptr<TeamEditor> team;
  std::unique_ptr<JudgeEditor> judge;
  std::unique_ptr<RoomEditor> room;
  std::unique_ptr<SchoolEditor> school;
  const struct {
    const char* what;
    const char* readOnly;  // the file the save cannot write (it writes another one first)
    std::function<void()> save;
    std::function<std::string()> memory;  // what the tables hold of the entrant
  } cases[] = {
      {"contestant", "TeamNotes.DAT",
       [&] {
         team = std::make_unique<TeamEditor>(t, dialogs);
         t.CurrentTeam = 5;
         team->f.name = "New Team";
         team->f.schoolNumber = "401";
         team->f.notes = "a note";
         team->SaveTeam();
       },
       [&] { return t.TeamName[5] + std::to_string(t.TeamSchool[5]) + std::to_string(t.MaxTeam) + t.TeamNotes[5]; }},
      {"judge", "JudgeNotes.DAT",
       [&] {
         judge = std::make_unique<JudgeEditor>(t, dialogs);
         judge->f.number = "6";
         judge->f.name = "New Judge";
         judge->f.prelimRounds = "3";
         judge->f.notes = "a note";
         judge->SaveJudge();
       },
       [&] {
         return t.JudgeName[6] + std::to_string(t.JudgeCommitment(6, 1)) + std::to_string(t.MaxJudge) + t.JudgeNotes[6];
       }},
      {"room", "RoomNotes.DAT",
       [&] {
         room = std::make_unique<RoomEditor>(t, dialogs);
         t.CurrentRoom = 7;
         room->f.name = "Room 7";
         room->f.notes = "a note";
         room->SaveRoom();
       },
       [&] { return t.RoomName[7] + std::to_string(t.MaxRoom) + t.RoomNotes[7]; }},
      {"school", "CITY.DAT",
       [&] {
         school = std::make_unique<SchoolEditor>(t, dialogs);
         t.CurrentSchool = 408;
         school->f.name = "New School";
         school->f.city = "Springfield";
         school->SaveShownSchool();
       },
       [&] { return t.SchoolName[8] + t.SchoolCity[8] + std::to_string(t.MaxSchool); }},
  };
  for (const auto& c : cases) {
    std::map<std::string, std::string> files;
    for (const auto& e : std::filesystem::directory_iterator(folder.path() + "/KALVData"))
      files[e.path().filename().string()] = fileBytes(e.path().string());
    std::string memory = c.memory();
    WriteFaults faults;
    faults.readOnly(c.readOnly);
    try {
      c.save();
      ADD_FAILURE() << c.what << ": the save did not fail";
    } catch (const FileError& e) {
      EXPECT_NE(e.message().find(c.readOnly), std::string::npos) << c.what;
      EXPECT_NE(e.message().find("Nothing was saved"), std::string::npos) << c.what;
    }
    EXPECT_EQ(c.memory(), memory) << c.what;
    for (const auto& [name, bytes] : files) EXPECT_EQ(fileBytes(t.dataPath(name)), bytes) << c.what << " " << name;
  }
}

}  // namespace
}  // namespace kalv::test
