#pragma once
// Rating cells: every preset round of a division scheduled in one run. The
// teams are ranked by rating, cut into one band per preset round, and each
// cell takes one mirror pair from every band; inside a cell each team meets
// teams of the other column, none twice. Then the cells get their rooms.
//
// The cells live in SortList2 ([team] = the cell number as text, count =
// the number of cells) and the rooms' cells in SortList4 ([room]); the
// number of preset rounds in SortList5's count.

#include <array>
#include <string>
#include <vector>

#include "data/Tournament.h"
#include "data/maint/EraseRound.h"
#include "pairing/Leftovers.h"

namespace kalv {

// The school a team's first team block points at (lowest blocked team of another school); 0 when none.
int BlockedSchool(const Tournament& t, int team);
// Ranks the division's named, active teams by rating into SortList1, lowest first, ties at random.
void RankTeamsByRating(Tournament& t);

enum class CellOutcome {
  Assigned,
  NoPresetRound,  // the round plan does not begin with a preset round: nothing changed
};

// What became of the teams the cells left without a debate, by preset
// round ([round], 1..P; element 0 unused).
using CellLeftovers = std::vector<RoundLeftovers>;

// Clears and stores the preset rounds of the division, builds the cells and
// pairs every preset round in them (CurrentDivision). The teams the cells
// leave without a debate in a round (a pair or leftover that finds no cell,
// a cell of fewer rows than preset rounds, a division too small for a cell)
// meet each other where they may, never two of one school, two that block
// each other or two that meet in another preset round, and as far as it
// goes with their sides balanced, of other regions and not of the school a
// team blocks; only the odd one left over receives the bye, the one with
// the fewest byes in the other preset rounds. Where they cannot all debate
// so, or the odd one would have a second bye, as few of the cells' debates
// of the round as mend it are taken apart. `leftovers`, when given, gets
// what was done.
CellOutcome AssignTeamsToCells(Tournament& t, CellLeftovers* leftovers = nullptr);
// The notice for the operator of the teams the cells left out and what they
// got, round by round; "" when the cells left none out.
std::string CellLeftoverNotice(const Tournament& t, const CellLeftovers& leftovers);

// The cell of a team or of a room (0 = none).
int CellOfTeam(const Tournament& t, int team);
int CellOfRoom(const Tournament& t, int room);
// The teams (ascending) and rooms (ascending) of a cell.
std::vector<int> TeamsOfCell(const Tournament& t, int cell);
std::vector<int> RoomsOfCell(const Tournament& t, int cell);

// Gives each cell its rooms: count div 2 of them, at most 6.
void AssignCellRooms(Tournament& t);
// Places a room of its cell on every debate of every preset round within a
// cell, and then a room no debate of the round holds on every other one.
void AssignCellRoundRooms(Tournament& t);

// Accepting the cells. A flighted division keeps its pairing and is stored,
// but its rounds get no rooms from the cells.
bool CellsFlighted(const Tournament& t, int division);
// Stores the division's teams: named, of the division and not stopped.
void SaveCellTeams(Tournament& t, int division);
// Hands the division's preset rounds on to judge placement (PlacementMode
// kPlacementAfterRatingCells): returns the screen to show, "frm5Display9" on
// the 1-9 preference system (round 1, its tables built afresh), otherwise
// "frm5AutoJudge".
std::string JudgePlacementAfterCells(Tournament& t, int division);

// The texts of a cell block: the header ("  3 Cell Avg. 12.5", blank for a
// cell without teams), a team line (" 12 ABC") and a room line (" Room 4").
std::string CellHeaderText(const Tournament& t, int cell);
std::string CellTeamText(const Tournament& t, int team);
std::string CellRoomText(const Tournament& t, int room);
// The room boxes of the cells shown (typed[d] for cell firstCell + d, each
// box's number rounded): each cell gives up its rooms and takes the rooms
// typed for it (0 < room <= MaxRoom), whatever their availability.
void ApplyTypedCellRooms(Tournament& t, int firstCell, const std::vector<std::array<int, 4>>& typed);

// The preset rounds of a division as they stood before the cells: what the
// rating-cells screen puts back when it is left without the new pairing.
class PresetRoundsSnapshot {
 public:
  void take(const Tournament& t, int division, int rounds);
  bool taken() const { return taken_; }
  // Puts back the entries of the division's teams and stores each of them.
  void restore(Tournament& t) const;

 private:
  struct Entry {
    int team, round;
    RoundFields fields;
  };
  bool taken_ = false;
  std::vector<Entry> entries_;
};

}  // namespace kalv
