#include "exchange/EntrantReset.h"

#include <memory>
#include <numeric>

#include "data/Codec.h"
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

void SaveUploadOrPutBack(Tournament& t, const std::function<void()>& writes) {
  SaveOperation save(t);
  writes();
  save.commit();
}

}  // namespace kalv
