#pragma once
// Starting an entrant clean before an upload gives its number to a new
// contestant, judge or room: nothing of the entrant that held the number
// before stays attached. Memory and files are changed together, within the
// caller's save when one is open. The caller then sets and writes the new
// entrant's own record (TEAM.DAT, JUDGE.DAT, ROOM.DAT).

#include <string>
#include <vector>

#include "data/Tournament.h"

namespace kalv {

// Each contestant: its own fields blank (name, code, rating, school, room
// priority, stop, flight, division, four-person lock, partner, web number),
// its rounds and ballots (PResult.DAT), its third speaker (Speaker3.DAT), its
// note (TeamNotes.DAT), its rows of the preference and block files, its
// column of TBlock.DAT and its activation flag.
void StartTeamsClean(Tournament& t, const std::vector<int>& teams);
// Each judge: its own fields blank (name, school, availability, divisions,
// commitments, region, rating, stop, column, hired, web number), its note
// (JudgeNotes.DAT, never record 400: the ballot instruction text), its column
// of PPref.DAT, EPref.DAT and XPref.DAT and its activation flag.
void StartJudgesClean(Tournament& t, const std::vector<int>& judges);
// Each room: its own fields blank (name, building, availability, divisions,
// access, stop) and its note (RoomNotes.DAT).
void StartRoomsClean(Tournament& t, const std::vector<int>& rooms);

// An upload that numbers its entrants 1, 2, ... in the order of `listed`
// keeps an entrant under its number when the entrant has a name and the list
// names it alike at that number (blanks at either end aside): its preference
// and block rows, note and activation flag stay. The numbers of every other
// entrant, and the free numbers, start clean. Returns those numbers.
std::vector<int> EntrantsNotKept(const EntityTable<std::string>& names, const std::vector<std::string>& listed);

// Of the numbers an upload starts clean, the entrants with a name that hold
// what starting clean erases, one line each ("12 Central AB"): contestants
// with a preference, judge block or team block (either way), a note or an
// activation flag; judges that a sheet rates or a team blocks, with a note or
// an activation flag; rooms with a note.
std::vector<std::string> TeamsLosingRows(const Tournament& t, const std::vector<int>& teams);
std::vector<std::string> JudgesLosingRows(const Tournament& t, const std::vector<int>& judges);
std::vector<std::string> RoomsLosingRows(const Tournament& t, const std::vector<int>& rooms);

// What goes with the entrants of each kind that an upload does not keep.
inline constexpr const char* kTeamsLosingRows =
    "The new list does not hold these teams under their numbers and names: their preference sheets, judge "
    "blocks, team blocks and notes will be erased.";
inline constexpr const char* kJudgesLosingRows =
    "The new list does not hold these judges under their numbers and names: their ratings on the preference "
    "sheets, the judge blocks that name them and their notes will be erased.";
inline constexpr const char* kRoomsLosingRows =
    "The new list does not hold these rooms under their numbers and names: their notes will be erased.";

// One part of the question an upload asks before it changes what entrants
// hold: what goes, and the entrants it concerns, one a line.
struct UploadLoss {
  std::string what;
  std::vector<std::string> lines;
};
// The question: each part that has lines, its text and then its lines (the
// first 20, then how many more), then "Do you wish to proceed?". Empty when
// no part has a line: nothing is lost, and nothing is asked.
std::string UploadLossQuestion(const std::vector<UploadLoss>& parts);

// The kinds of entrant an upload replaces whole.
struct EntrantKinds {
  bool schools = false, teams = false, judges = false, rooms = false;
  // With the schools: the debaters' download numbers of the last XML upload
  // (DR_Debater.DAT).
  bool debaterIds = true;
};
// Erases every entrant of the kinds named, as formatting their files leaves
// them, in the files and in memory: the schools with their cities; the
// contestants with their third speakers and activation; the judges with
// their activation; the rooms with their notes. With the contestants or the
// judges go the files that refer to them: preferences and blocks, results,
// elimination debates and their indexes, and both notes files (record 400 of
// the judges' notes, the ballot instruction text, stays).
void EraseEntrants(Tournament& t, const EntrantKinds& kinds);

}  // namespace kalv

#include <functional>

namespace kalv {

// Runs an upload's writes as one save. When it fails (a FileError or any
// other exception passes through) every file is put back by the save and
// the tables in memory are put back as they were; the exception goes on.
void SaveUploadOrPutBack(Tournament& t, const std::function<void()>& writes);

}  // namespace kalv
