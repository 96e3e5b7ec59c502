#pragma once
// An upload numbers the entrants of a kind again, 1, 2, ... in the order of
// its list. What refers to an entrant by its number must go on meaning that
// entrant: a contestant's or judge's school, the judges and room of a past
// debate, the teams of an elimination debate. Each entrant is followed by
// its name to the number the list gives it; one that the list no longer
// names is referred to no more, and the upload names those in its question
// before anything changes. Memory and files change together, within the
// caller's save.

#include <string>
#include <vector>

#include "data/Tournament.h"
#include "exchange/EntrantReset.h"

namespace kalv {

// Element n (1-400) is the number the list gives the entrant that held n
// before, 0 when the list does not name it; element 0 is 0.
using Renumbering = std::vector<int>;

// An entrant the list names alike at its own number (blanks at either end
// aside) stays there, as does a number without a name that the list leaves
// without one. Every other entrant with a name goes to the first number of
// the list that names it alike and is not taken by one that stays or by one
// with a lower number; so entrants of one name keep their order. A number
// without a name that the list gives to an entrant goes nowhere.
Renumbering FollowByName(const EntityTable<std::string>& names, const std::vector<std::string>& listed);

// The school (401-800) of each contestant (TEAM.DAT) and judge (JUDGE.DAT)
// of the kinds named, where the schools are numbered again by `schools`
// (by school number - 400): the school's new number, or no school.
void RenumberSchoolsOf(Tournament& t, const Renumbering& schools, const EntrantKinds& of);
// The judges of every ballot (PResult.DAT) and elimination panel.
void RenumberJudgesOfDebates(Tournament& t, const Renumbering& judges);
// The room of every debate (PResult.DAT) and elimination debate.
void RenumberRoomsOfDebates(Tournament& t, const Renumbering& rooms);
// The teams of every elimination debate.
void RenumberTeamsOfBrackets(Tournament& t, const Renumbering& teams);

// Those that lose what refers to them, one line each, for the question:
// contestants and judges (of the kinds named) whose school the list does not
// name ("Team 3 Central AB (Central High)"); judges, rooms and contestants the
// list does not name that a debate refers to ("12 Hall 101").
std::vector<std::string> EntrantsLeavingSchools(const Tournament& t, const Renumbering& schools,
                                                const EntrantKinds& of);
std::vector<std::string> JudgesLeavingDebates(const Tournament& t, const Renumbering& judges);
std::vector<std::string> RoomsLeavingDebates(const Tournament& t, const Renumbering& rooms);
std::vector<std::string> TeamsLeavingBrackets(const Tournament& t, const Renumbering& teams);

// The parts of the question before a list of contestants, judges or rooms
// (their names, numbered 1, 2, ...) replaces those of the tournament: the
// entrants it does not keep under their numbers and names, whose rows go
// (EntrantsNotKept), and those it does not name that debates refer to.
std::vector<UploadLoss> TeamListLosses(const Tournament& t, const std::vector<std::string>& listed);
std::vector<UploadLoss> JudgeListLosses(const Tournament& t, const std::vector<std::string>& listed);
std::vector<UploadLoss> RoomListLosses(const Tournament& t, const std::vector<std::string>& listed);

inline constexpr const char* kEntrantsLeavingSchools =
    "The new list does not name the schools of these teams and judges: they will be left without a school.";
inline constexpr const char* kJudgesLeavingDebates =
    "The new list does not name these judges: the ballots and elimination panels of the debates they judged "
    "will no longer name them.";
inline constexpr const char* kRoomsLeavingDebates =
    "The new list does not name these rooms: the debates placed in them will no longer have a room.";
inline constexpr const char* kTeamsLeavingBrackets =
    "The new list does not name these teams: they will be taken out of the elimination debates that name them.";

}  // namespace kalv
