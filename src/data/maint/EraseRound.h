#pragma once
// Taking back one preliminary round of one division: the chosen round's
// pairings, judges, rooms and ballots of every team of the division are set
// to 0 in the tables and written back to PResult.DAT.

#include <array>
#include <string>

#include "data/Dialogs.h"
#include "data/Tournament.h"

namespace kalv {

// How much of the round is erased.
enum class EraseLevel {
  All = 1,               // pairings, sides, rooms, flights, brackets, judges and ballots
  JudgesAndBallots = 2,  // rooms, judges and ballots; pairings kept
  Ballots = 3,           // decisions, points and ranks; pairings, rooms and judges kept
};

// Every field of one team's round that an erase may clear.
struct RoundFields {
  Int opponent = 0, side = 0, room = 0, outcome = 0, pull = 0, flight = 0, bracket = 0, mark = 0;
  std::array<Int, kSlt> judge{}, decision{}, rank1{}, rank2{};
  std::array<float, kSlt> points1{}, points2{};
};
// Reads or writes those fields of a team's round in the tables.
RoundFields TakeRoundFields(const Tournament& t, int team, int r);
void PutRoundFields(Tournament& t, int team, int r, const RoundFields& f);

// The division count as the erase screen reads it: line 8 column 3, 0 (or
// anything outside 1-4) counting as 1.
int EraseScreenDivisionCount(const Tournament& t);

// "Are you sure you want to delete all data for Round Three in Division Two (Novice)?"
std::string EraseRoundQuestion(const Tournament& t, int division, int round, EraseLevel level);

// Clears round `round` of every team whose TeamDivision is `division` and
// rewrites those teams' PResult.DAT records from the tables. When the file
// cannot be written the tables are put back as they were and the FileError
// is passed on, so tables and file never disagree. Sets CurrentDivision,
// CurrentRound and CurrentTeam.
void EraseRoundData(Tournament& t, int division, int round, EraseLevel level);

enum class EraseOutcome { Refused, Declined, Erased };

// The click of "Erase the Selected Data": the confirmation word, the
// question, the erase. CurrentDivision and CurrentRound are set whatever
// the outcome.
EraseOutcome ConfirmEraseRound(Tournament& t, DialogService& dialogs, bool wordTyped, int division, int round,
                               EraseLevel level);

inline constexpr const char* kEraseWordMissing =
    "No data will be erased unless you first type the word 'proceed' in the edit box; make absolutely sure that "
    "you have clicked the round and division for which you desire data to be erased!";

}  // namespace kalv
