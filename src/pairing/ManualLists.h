#pragma once
// The lists of manual round scheduling, one shown at a time in SortList5:
// the teams still without a debate in the round, the free rooms, and the
// judges who may hear the debate under construction; with the judge loads
// (WorkTable rows 5 and 6) the judge list is ordered by.

#include <string>
#include <vector>

#include "data/Tournament.h"

namespace kalv {

enum class ListColour { Black, Blue, Red, Green };

// One shown entry of the list.
struct ListEntry {
  std::string caption;
  ListColour colour = ListColour::Black;
  bool struck = false;
};

// What the list shows: its title and its first 26 entries.
struct ManualList {
  static constexpr int kShown = 26;
  std::string title;
  ListColour titleColour = ListColour::Black;
  std::vector<ListEntry> entries;
};

// The key lengths that tell the kind of list apart.
inline constexpr int kTeamKey = 28, kRoomKey = 27, kJudgeKey = 43;

void ListUnscheduledTeams(Tournament& t, ManualList& list);
void ListFreeRooms(Tournament& t, ManualList& list);
// The judges for the teams `aff` and `neg` (the numbers in the Aff and Neg
// boxes); nothing happens unless both are 1-400. `judgedBefore` lists judges
// who heard either team in another round.
void ListAvailableJudges(Tournament& t, ManualList& list, int aff, int neg, bool judgedBefore);
void CountJudgeLoads(Tournament& t);
// Strikes through the shown teams the affirmative team met in another round
// or that share its school.
void MarkTeamsMetBy(const Tournament& t, ManualList& list, int aff);

}  // namespace kalv
