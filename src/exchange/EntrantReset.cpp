#include "exchange/EntrantReset.h"

#include <memory>
#include <numeric>

#include "data/Codec.h"
#include "data/RecordFile.h"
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
  for (int room : rooms) {
    if (room < 1 || room > kMaxEntity) continue;
    t.RoomName[room] = Spaces(16);
    t.RoomBuilding[room] = 0;
    for (int r = 1; r <= kMaxRound; ++r) t.RoomPrelimAvailability(room, r) = 0;
    for (int b = 1; b <= kMaxBlock; ++b) t.RoomElimAvailability(room, b) = 0;
    for (int d = 1; d <= kMaxDivision; ++d) t.RoomDivisions(room, d) = 0;
    t.RoomAccess[room] = 0;
    t.RoomStop[room] = 0;
  }
  ForgetRooms(t, rooms);
}

std::vector<int> AllEntrantNumbers() {
  std::vector<int> all(kMaxEntity);
  std::iota(all.begin(), all.end(), 1);
  return all;
}

void SaveUploadOrPutBack(Tournament& t, const std::function<void()>& writes) {
  auto before = std::make_unique<DataTables>(static_cast<const DataTables&>(t));
  try {
    WriteTransaction save;
    writes();
    save.commit();
  } catch (...) {
    static_cast<DataTables&>(t) = *before;
    throw;
  }
}

}  // namespace kalv
