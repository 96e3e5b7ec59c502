#pragma once
// The shared savers: one school, one team's results, one elimination debate,
// written back to the data folder at the moment a screen changes them.

#include "data/Tournament.h"

namespace kalv {

// Writes the SCHOOL.DAT and CITY.DAT records of CurrentSchool (401-800) from
// the school working fields; updates SchoolName, SchoolRegion and MaxSchool.
void SaveSchool(Tournament& t);
// Reads the SCHOOL.DAT record of CurrentSchool into the working fields.
void LoadSchool(Tournament& t);
// Writes the PResult.DAT and Speaker3.DAT records of CurrentTeam (1-400),
// keeping the third speaker's name as it stands in the file.
void SaveTeamResults(Tournament& t);
// The same for a given team, which becomes `CurrentTeam`.
void SaveTeamResults(Tournament& t, int team);
// Saves both teams of a debate: side-1 team first.
void SaveDebate(Tournament& t, int side1Team, int side2Team);
// Builds the segment of CurrentElimDebate of level CurrentElimRound in
// CurrentDivision into ScratchText1 and the division's scratch slot.
void BuildElimSegment(Tournament& t);
// Rewrites the current division's segment of one elimination record,
// keeping the other three divisions' segments byte for byte.
void SaveElimDebate(Tournament& t);
// Writes the segment of one elimination debate (level 1-6, division 1-4,
// debate 1-32) as SaveElimDebate does, leaving CurrentElimRound,
// CurrentDivision, CurrentElimDebate and the scratch texts as they were.
void SaveOneElimDebate(Tournament& t, int level, int division, int debate);
// Saves every debate of CurrentElimRound (1, 2, 4, 8, 16 or 32 for levels
// 1-6; none for another level) of CurrentDivision through SaveElimDebate,
// leaving CurrentElimDebate at the last one, in one save. The one save of the
// panel screens.
void SaveAllElimDebates(Tournament& t);

}  // namespace kalv
