#pragma once
// What a deleted contestant, judge or room leaves behind besides its own
// entity record. Every deletion (the entry screens, the tabular page, the
// league erase) runs these, so that a new entrant given the number later
// starts clean. Memory and files are changed together.

#include <vector>

#include "data/Tournament.h"
#include "data/UnnamedNumbers.h"

namespace kalv {

// The contestant's own fields in memory back to what a start-up load gives a
// blank record: name and abbreviation blank; rating, school, room priority,
// stop, flight, division, four-person lock, partner and web number 0.
void BlankTeamFields(Tournament& t, int team);
// The judge's fields in memory back to what a start-up load gives a blank
// record: name blank; school, prelim and elimination availability, division
// eligibility, both commitments, region, rating, stop, column, hired and web
// number 0.
void BlankJudgeFields(Tournament& t, int judge);

// The room's fields in memory back to a free number: name blank; building,
// availability, divisions, stop and access 0.
void BlankRoomFields(Tournament& t, int room);

// What ForgetTeams and ForgetJudges clear in memory for one number (1-400),
// without touching a file; ForgetTeamTables clears all nine rounds
// (ForgetTeamRounds), ForgetTeams keeps a quads seed position in round 9
// (ForgetOwnRounds).
void ForgetTeamTables(Tournament& t, int team);
void ForgetJudgeTables(Tournament& t, int judge);

// For each contestant number: its round results and ballots (PResult.DAT;
// while the quads hold round 9, the seed position the record holds there
// stays), its whole third-speaker record (Speaker3.DAT), its note
// (TeamNotes.DAT), its rows of PPref.DAT, EPref.DAT, XPref.DAT and
// TBlock.DAT, its column in the other contestants' TBlock.DAT rows, and its
// activation flag. Other contestants' rounds that name it as opponent are
// left as they are.
void ForgetTeams(Tournament& t, const std::vector<int>& teams);
// For each judge number: its note (JudgeNotes.DAT; never record 400, which
// holds the ballot instruction text), its column in every contestant's
// PPref.DAT, EPref.DAT and XPref.DAT row, and its activation flag. Ballots
// the judge heard keep the judge's number.
void ForgetJudges(Tournament& t, const std::vector<int>& judges);
// For each room number: its note (RoomNotes.DAT). Debates placed in the room
// keep the room's number.
void ForgetRooms(Tournament& t, const std::vector<int>& rooms);

}  // namespace kalv
