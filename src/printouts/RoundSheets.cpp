#include "printouts/RoundSheets.h"

#include "data/DebatesHeld.h"

namespace kalv::sheets {

int EntryTeam(const SortList& list, int i) {
  if (i < 1 || i > list.count || i > list.capacity()) return 0;
  const std::string& k = list[i];
  if (Trim(Left(k, 24)).empty()) return 0;
  const int team = list.itemNumber(i);
  return IsEntity(team) ? team : 0;
}

std::string OpponentText(const Tournament& t, int team, int round) {
  // A bye the pairing gave is no debate; a debate whose other team is gone
  // (a bye or forfeit written on it included) leaves that team's place blank.
  if (!DebateKept(t, round, team)) return t.Opponent(team, round) == 0 && t.RoundOutcome(team, round) == 1 ? "BYE" : "";
  return NameOf(t.TeamName, NamedOpponent(t, round, team));
}

std::string TeamRegionDigit(const Tournament& t, int team) {
  const int s = t.TeamSchool[team];
  return s >= 401 && s <= 800 ? D1(t.SchoolRegion[s - 400]) : " 0";
}

}  // namespace kalv::sheets
