#pragma once
// Starting an entrant clean before an upload gives its number to a new
// contestant, judge or room: nothing of the entrant that held the number
// before stays attached. Memory and files are changed together, within the
// caller's save when one is open. The caller then sets and writes the new
// entrant's own record (TEAM.DAT, JUDGE.DAT, ROOM.DAT).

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

// The numbers 1 to 400, for an upload that replaces every entrant of a kind.
std::vector<int> AllEntrantNumbers();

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
