#include "printouts/RoundSheets.h"

namespace kalv::sheets {

int EntryTeam(const SortList& list, int i) {
  if (i < 1 || i > list.count || i > list.capacity()) return 0;
  const std::string& k = list[i];
  if (Trim(Left(k, 24)).empty()) return 0;
  const int team = list.itemNumber(i);
  return IsEntity(team) ? team : 0;
}

std::string OpponentText(const Tournament& t, int team, int round) {
  const int o = t.Opponent(team, round);
  if (o == 0 && t.RoundOutcome(team, round) == 1) return "BYE";
  return NameOf(t.TeamName, o);
}

std::string TeamRegionDigit(const Tournament& t, int team) {
  const int s = t.TeamSchool[team];
  return s >= 401 && s <= 800 ? D1(t.SchoolRegion[s - 400]) : " 0";
}

}  // namespace kalv::sheets
