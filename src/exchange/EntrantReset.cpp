#include "exchange/EntrantReset.h"

#include <memory>
#include <numeric>

#include "data/Codec.h"
#include "data/FileSet.h"
#include "data/RecordFile.h"
#include "data/SaveOperation.h"
#include "entry/EntrantCleanup.h"

namespace kalv {

void StartTeamsClean(Tournament& t, const std::vector<int>& teams) {
  for (int team : teams)
    if (team >= 1 && team <= kMaxEntity) BlankTeamFields(t, team);
  ForgetTeams(t, teams);
}

void StartJudgesClean(Tournament& t, const std::vector<int>& judges) {
  for (int judge : judges)
    if (judge >= 1 && judge <= kMaxEntity) BlankJudgeFields(t, judge);
  ForgetJudges(t, judges);
}

void StartRoomsClean(Tournament& t, const std::vector<int>& rooms) {
  for (int room : rooms)
    if (room >= 1 && room <= kMaxEntity) BlankRoomFields(t, room);
  ForgetRooms(t, rooms);
}

std::vector<int> AllEntrantNumbers() {
  std::vector<int> all(kMaxEntity);
  std::iota(all.begin(), all.end(), 1);
  return all;
}

void EraseEntrants(Tournament& t, const EntrantKinds& k) {
  if (k.schools) {
    FormatSchoolFiles(t, 1, k.debaterIds);
    openData(t, kCityFile).writeBlank(1, kCityFile.records);
    for (int s = 1; s <= kMaxEntity; ++s) {
      t.SchoolExternalId[s] = 0;
      t.SchoolCity[s] = Spaces(kCityFile.length);
    }
    t.MaxSchool = 0;
  }
  if (k.teams) {
    FormatTeamFiles(t);
    FormatActivationFile(t, kTeamActivationFile);
    for (int n = 1; n <= kMaxEntity; ++n) {
      BlankTeamFields(t, n);
      t.TeamCode[n].clear();  // as a start-up leaves a free number
      t.TeamActivated[n] = 0;
    }
    t.MaxTeam = 0;
  }
  if (k.judges) {
    FormatJudgeFile(t);
    FormatActivationFile(t, kJudgeActivationFile);
    for (int n = 1; n <= kMaxEntity; ++n) {
      BlankJudgeFields(t, n);
      t.JudgeActivated[n] = 0;
    }
    t.MaxJudge = 0;
  }
  if (k.teams || k.judges) {
    FormatPrefFiles(t);
    FormatResultFiles(t);
    FormatElimFiles(t);
    FormatNotesFile(t, kTeamNotesFile);
    const std::string instructions = openData(t, kJudgeNotesFile).read(kMaxEntity);
    FormatNotesFile(t, kJudgeNotesFile);
    openData(t, kJudgeNotesFile).write(kMaxEntity, instructions);
    for (int n = 1; n <= kMaxEntity; ++n) {
      t.TeamNotes[n] = Spaces(kTeamNotesFile.length);
      if (n < kMaxEntity) t.JudgeNotes[n] = Spaces(kJudgeNotesFile.length);
    }
  }
  if (k.rooms) {
    FormatRoomFile(t);
    FormatNotesFile(t, kRoomNotesFile);
    for (int r = 1; r <= kMaxEntity; ++r) {
      BlankRoomFields(t, r);
      t.RoomNotes[r] = Spaces(kRoomNotesFile.length);
    }
    t.MaxRoom = 0;
  }
}

void SaveUploadOrPutBack(Tournament& t, const std::function<void()>& writes) {
  SaveOperation save(t);
  writes();
  save.commit();
}

}  // namespace kalv
