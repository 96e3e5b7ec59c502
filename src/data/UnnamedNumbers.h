#pragma once
// What a number without a name holds, in memory as the start-up load leaves
// it. The load counts the highest school, contestant, judge and room numbers
// from the names, and gives a contestant without a name no round: a deleted
// contestant's record is blank, and a contestant entered later under the
// number starts clean. A deleted contestant's opponents keep naming its
// number in their rounds, so a room, judge, flight or ballot placed on such
// a debate for both teams reaches the deleted side too; every save ends by
// taking it off again (SaveOperation), in memory and in the files alike, and
// a contestant entered under the number ends those rounds' naming of it, and
// every other place the deleted contestant held.

#include "data/Tournament.h"

namespace kalv {

// The contestant's rounds and ballots in memory, the third speaker's and
// reply points and ranks included, back to none, without touching a file.
void ForgetTeamRounds(Tournament& t, int team);
// The same, but for round 9 while the quads hold it: there record `team`
// holds seed position `team`, which is not the contestant's (only the third
// speaker's and reply entries, which the quads never use, go).
void ForgetOwnRounds(Tournament& t, int team);

// MaxSchool, MaxTeam, MaxJudge and MaxRoom: the highest numbers whose names
// are in use, as the start-up load counts them.
void CountNumbersInUse(Tournament& t);

// The end of every save (`before`: the tables as the save found them): each
// contestant without a name that holds a round of its own in memory loses
// it, and its PResult.DAT record and the points of its Speaker3.DAT record
// are written blank. Round 9 of records 1-128 may hold a quads seed
// position whatever the round plan says: it stays, but for what the save
// wrote there while the quads do not hold round 9 (put back) and the round
// 9 of a contestant whose name the save took away (the quads holding it
// aside); and a save that writes the round 9 of a contestant while the
// quads do not hold it (an ordinary round 9 paired, placed or erased over
// the positions) ends the round 9 of every record without a contestant. A
// number without a name holds no preferences nor blocks either (the start-up
// load gives it none): its rows of PPref.DAT, EPref.DAT, XPref.DAT and
// TBlock.DAT, and its column of the contestants' blocks, are blank in memory
// and written blank where the next start reads them, for a number whose
// contestant the save ends and, after a save that writes those files, for
// every number without a name; and a number the save gives a name to begins
// with the rows memory holds for it, written wherever the files hold
// anything else. A number the
// save gives a name to is a new contestant and takes nothing of the one
// deleted from it: a round of another contestant that named the number
// before, one-sided (the debate of the contestant deleted from it), names it
// no more, nor does a quads seed position or an elimination place (each
// stays empty, the debate's judges, room and decisions as they were), and
// the records are written; not after a save that began every contestant
// afresh (`contestantsAfresh`: an upload that replaces them all, whose file
// names what refers to them). A four-person partner may be typed for a
// number before its contestant is entered, and names the contestant entered
// there; a partner link to a contestant ends in the save that deletes him (the
// record of the contestant that named him is written without it), but for
// a save that begins every contestant afresh. Then the highest numbers are
// counted again.
void SettleUnnamedNumbers(Tournament& t, const DataTables& before, bool contestantsAfresh);

}  // namespace kalv
