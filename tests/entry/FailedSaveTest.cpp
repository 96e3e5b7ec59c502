// A save of an entry screen that cannot be written leaves the files and the
// tables as they were, and the operator is told that nothing was saved.
#include <functional>
#include <map>

#include "EntryFixture.h"
#include "entry/JudgeEntry.h"
#include "entry/LeagueActivation.h"
#include "entry/RoomEntry.h"
#include "entry/SchoolEntry.h"
#include "entry/TabularEntry.h"
#include "entry/TeamEntry.h"

namespace kalv::test {

namespace {

struct FailedSave : EntryFixture {
  // Every file of the data folder with its bytes.
  std::map<std::string, std::string> dataFiles() const {
    std::map<std::string, std::string> files;
    for (const auto& e : std::filesystem::directory_iterator(folder.path() + "/KALVData"))
      files[e.path().filename().string()] = fileBytes(e.path().string());
    return files;
  }
};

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
    const std::map<std::string, std::string> files = dataFiles();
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

// A check box whose click is itself the save: when the save fails, the box
// shows what the files hold again (nothing later, such as the erasing of
// the contestants not activated, may go by a click that was never stored),
// and what was typed on the screen stays there for the next save.
TEST_F(FailedSave, ABoxWhoseSaveFailsShowsWhatIsStored) {
  setFormat('B', 2);
  addSchool(405, "Central High");
  addTeam(3, "Central AB", "CAB", 405, 2);
  addTeam(5, "Central CD", "CCD", 405, 2);
  addJudge(4, "Four, F", 405, 2);
  addJudge(6, "Six, S", 405, 2);
  // Team 5 and judge 6 activated, team 3 and judge 4 not.
  t.TeamActivated[5] = 1;
  WriteTeamActivation(t, 5);
  t.JudgeActivated[6] = 1;
  WriteJudgeActivation(t, 6);
  std::unique_ptr<TabularEditor> grid;
  std::unique_ptr<TeamEditor> team;
  std::unique_ptr<JudgeEditor> judge;
  // The school's page, a name typed over on its first contestant's row.
  auto page = [&] {
    grid = std::make_unique<TabularEditor>(t, dialogs);
    grid->activated();
    t.CurrentSchool = 405;
    grid->ShowSchoolGrid();
    grid->f.teams[0].name = " Typed AB";
  };
  const struct {
    const char* what;
    const char* readOnly;
    // The click: the box as the screen hands it to the editor, and its event.
    std::function<void()> click;
    // The box as shown afterwards, and what was typed.
    std::function<bool()> box;
    bool stored;
    std::function<std::string()> typed;
    std::string typedBefore;
  } cases[] = {
      {"a contestant's activation ticked", "KestUDLTeam.DAT",
       [&] {
         page();
         grid->f.teams[0].active = true;
         grid->teamActivationClicked(0, true);
       },
       [&] { return grid->f.teams[0].active; }, false, [&] { return grid->f.teams[0].name; }, " Typed AB"},
      {"a contestant's activation unticked", "KestUDLTeam.DAT",
       [&] {
         page();
         grid->f.teams[1].active = false;
         grid->teamActivationClicked(1, false);
       },
       [&] { return grid->f.teams[1].active; }, true, [&] { return grid->f.teams[0].name; }, " Typed AB"},
      {"a judge's activation ticked", "KestUDLJudge.DAT",
       [&] {
         page();
         grid->f.judges[0].active = true;
         grid->judgeActivationClicked(0, true);
       },
       [&] { return grid->f.judges[0].active; }, false, [&] { return grid->f.teams[0].name; }, " Typed AB"},
      {"a judge's activation unticked", "KestUDLJudge.DAT",
       [&] {
         page();
         grid->f.judges[1].active = false;
         grid->judgeActivationClicked(1, false);
       },
       [&] { return grid->f.judges[1].active; }, true, [&] { return grid->f.teams[0].name; }, " Typed AB"},
      // The stop box of a contestant moves it to division 5 as it saves.
      {"a contestant's stop box", "TEAM.DAT",
       [&] {
         team = std::make_unique<TeamEditor>(t, dialogs);
         t.CurrentTeam = 3;
         team->ShowTeam();
         team->f.name = "Typed AB";
         team->f.stopScheduling = true;
         team->stopSchedulingReleased();
       },
       [&] { return team->f.stopScheduling; }, false, [&] { return team->f.name + "/" + team->f.division; },
       "Typed AB/2"},
      // The stop box of a judge unticks the divisions as it saves.
      {"a judge's stop box", "JUDGE.DAT",
       [&] {
         judge = std::make_unique<JudgeEditor>(t, dialogs);
         t.CurrentJudge = 4;
         judge->ShowJudge();
         judge->f.name = "Typed, T";
         judge->f.stop = true;
         judge->stopReleased();
       },
       [&] { return judge->f.stop; }, false,
       [&] {
         std::string shown = judge->f.name + "/";
         for (bool on : judge->f.division) shown += on ? 'Y' : 'N';
         return shown;
       },
       "Typed, T/YYYY"},
  };
  for (const auto& c : cases) {
    const std::map<std::string, std::string> files = dataFiles();
    {
      WriteFaults faults;
      faults.readOnly(c.readOnly);
      try {
        c.click();
        ADD_FAILURE() << c.what << ": the save did not fail";
      } catch (const FileError& e) { EXPECT_NE(e.message().find("Nothing was saved"), std::string::npos) << c.what; }
    }
    EXPECT_EQ(c.box(), c.stored) << c.what << ": the box does not show what is stored";
    EXPECT_EQ(c.typed(), c.typedBefore) << c.what << ": what was typed did not stay";
    for (const auto& [name, bytes] : files) EXPECT_EQ(fileBytes(t.dataPath(name)), bytes) << c.what << " " << name;
  }
  EXPECT_EQ(t.TeamActivated[3], 0);
  EXPECT_EQ(t.TeamActivated[5], 1);
  EXPECT_EQ(t.JudgeActivated[4], 0);
  EXPECT_EQ(t.JudgeActivated[6], 1);
  EXPECT_EQ(t.StopScheduling[3], 0);
  EXPECT_EQ(t.JudgeStop[4], 0);
}

// A deletion whose save fails deletes nothing: the last-action line does not
// tell it as done, and the tabular page still shows the school, so that its
// next save (the page left) stores the school and its entrants as they are
// and does not finish the deletion the operator was told had failed.
TEST_F(FailedSave, ADeletionThatFailsIsNotToldNorFinishedLater) {
  setFormat('B', 2);
  addSchool(405, "Central High");
  addTeam(3, "Central AB", "CAB", 405, 2);
  addJudge(4, "Four, F", 405, 2);
  addRoom(6, "Gym");
  t.TeamActivated[3] = 1;
  WriteTeamActivation(t, 3);
  t.JudgeActivated[4] = 1;
  WriteJudgeActivation(t, 4);
  std::unique_ptr<RecordFrame> editor;
  const struct {
    const char* what;
    const char* readOnly;
    std::function<void()> show;
    // A later save of what the screen shows, as leaving it makes.
    std::function<void()> saveShown;
  } cases[] = {
      {"a contestant", "TEAM.DAT",
       [&] {
         editor = std::make_unique<TeamEditor>(t, dialogs);
         t.CurrentTeam = 3;
       },
       [&] { static_cast<TeamEditor&>(*editor).SaveTeam(); }},
      {"a judge", "JUDGE.DAT",
       [&] {
         editor = std::make_unique<JudgeEditor>(t, dialogs);
         t.CurrentJudge = 4;
       },
       [&] { static_cast<JudgeEditor&>(*editor).SaveJudge(); }},
      {"a room", "ROOM.DAT",
       [&] {
         editor = std::make_unique<RoomEditor>(t, dialogs);
         t.CurrentRoom = 6;
       },
       [&] { static_cast<RoomEditor&>(*editor).SaveRoom(); }},
      {"a school", "SCHOOL.DAT",
       [&] {
         editor = std::make_unique<SchoolEditor>(t, dialogs);
         t.CurrentSchool = 405;
       },
       [&] { static_cast<SchoolEditor&>(*editor).SaveShownSchool(); }},
      // The page's activations are written by the same save: a failure at
      // the last file leaves the first ones as they were too.
      {"a school and its page", "JUDGE.DAT",
       [&] {
         editor = std::make_unique<TabularEditor>(t, dialogs);
         t.CurrentSchool = 405;
       },
       [&] { static_cast<TabularEditor&>(*editor).SaveShownGrid(); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    c.show();
    editor->show();
    editor->last = "Last entered: before";
    const std::map<std::string, std::string> files = dataFiles();
    const auto tables = std::make_unique<DataTables>(static_cast<const DataTables&>(t));
    {
      WriteFaults faults;
      faults.readOnly(c.readOnly);
      dialogs.yesNo = {true};
      try {
        editor->deleteButton();
        ADD_FAILURE() << "the deletion did not fail";
      } catch (const FileError& e) { EXPECT_NE(e.message().find("Nothing was saved"), std::string::npos); }
    }
    EXPECT_EQ(editor->last, "Last entered: before");
    EXPECT_EQ(DifferingTables(t, *tables), "");
    for (const auto& [name, bytes] : files) EXPECT_TRUE(fileBytes(t.dataPath(name)) == bytes) << name;
    c.saveShown();
    const auto fresh = reloaded();
    EXPECT_EQ(fresh->SchoolName[5], Left("Central High", 24));
    EXPECT_EQ(fresh->TeamName[3], Left("Central AB", 24));
    EXPECT_EQ(fresh->JudgeName[4], Left("Four, F", 16));
    EXPECT_EQ(fresh->RoomName[6], Left("Gym", 16));
    EXPECT_EQ(fresh->TeamActivated[3], 1);
    EXPECT_EQ(fresh->JudgeActivated[4], 1);
  }
}

}  // namespace
}  // namespace kalv::test
