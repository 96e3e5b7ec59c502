#pragma once
// What every schedule display shares: the judging counts and records in
// WorkTable, the ordered row list in SortList1 (one key per debate, ending in
// the first-side team), the texts of a row, and paging through 39 rows.

#include <array>
#include <string>

#include "data/Dialogs.h"
#include "data/Tournament.h"

namespace kalv::displays {

constexpr int kDisplayRows = 39;
constexpr int kPageStep = 12;

// WorkTable rows of the displays.
enum TotalsRow {
  kOwed = 1,         // judge: committed plus hired rounds
  kJudgedElsewhere,  // judge: other rounds judged
  kFirstPrefs,       // judge: teams that gave it preference 1
  kHearsNow,         // judge: debates heard in the round
  kWins,             // team: wins before the round
  kLosses,           // team: losses before the round
  kFirstHeard,       // judge: lowest-numbered team heard in the round
  kOtherHeard,       // judge: the last other team heard in the round
};

// Row orders: the index of the "Order?" option.
enum DisplayOrder { kOrderAff, kOrderBracket, kOrderRoom, kOrderJudge };

// Clears WorkTable and fills the totals rows for round r.
void CountDisplayTotals(Tournament& t, int r);
// Writes every named team's wins and losses of rounds 1 to r-1 to rows 5 and 6.
void CountRecords(Tournament& t, int r);
// The heard-before table [team, judge] of the displays: 1 when the judge sits
// on a ballot slot of the team or of its opponent in a round other than r.
void BuildHeardBefore(const Tournament& t, int r, Matrix& heard);
// A display's selection on activation: a round outside 1-9 or a division
// outside 1 to DivisionCount becomes 1.
void ClampDisplaySelection(Tournament& t);
// The operator chose row order `order`: the list is rebuilt before the next drawing.
void ChooseDisplayOrder(Tournament& t, int order);
// Rebuilds SortList1 for division d, round r, in the given order, sorted.
void BuildDisplayOrder(Tournament& t, int d, int r, int order);
// Before a display draws its rows: rebuilds the order in SelectedIndex when
// RebuildFlag asks for it, and clears the flag.
void RefreshDisplayOrder(Tournament& t, int d, int r);
// The first-side team of row position p (0-38) of the window at TopRow; 0
// for an empty row.
int RowTeam(const Tournament& t, int p);
// "Down Twelve" and "Up Twelve".
void PageDown(Tournament& t);
void PageUp(Tournament& t);

// A click on a row's team (the first side, or with neg its opponent) or on
// its room: sets the selection the change screen reads and returns the
// screen to show, or nullptr when the row has no such team.
const char* TeamClick(Tournament& t, int a, int r, bool neg, int callerCode);
const char* RoomClick(Tournament& t, int a);

// The first team, opponent ("BYE" for a bye) and room texts of the row of
// first-side team a; returns the opponent, 0 when the row has none.
int DebateTexts(const Tournament& t, int a, int r, std::string& aff, std::string& neg, std::string& room);
// The start of every display's row builder: the row's first-side team (0
// for an empty row) and its team and room texts in the row's Aff, Neg and
// Room columns; returns the opponent, 0 when the row has none.
template <class Row>
int StartRow(const Tournament& t, int r, int p, Row& row) {
  row.team = RowTeam(t, p);
  if (!row.team) return 0;
  return DebateTexts(t, row.team, r, row.text[Row::Aff], row.text[Row::Neg], row.text[Row::Room]);
}
// Wins and losses of rounds 1 to r-1 of every named, scheduled team of
// division d (of every named team when d is 0) into rows kWins and kLosses;
// a bye is a win and a forfeit a loss. With majorityOfThree each round adds
// its record (RoundRecord: with three judges the panel's decision, nothing
// on a tie); otherwise each ballot counts.
void CountBallotRecords(Tournament& t, int d, int r, bool majorityOfThree);
// The standings' records of rounds 1 to r-1 (RoundRecord): a bye or
// forfeit counts only where slot 1 holds no decision.
void CountRoundRecords(Tournament& t, int d, int r);

// Rows kHearsNow and kFirstHeard (the first-side team a judge hears in round
// r; 300 = free but not to be used) and the free judges who still owe
// rounds and the empty judge slots of the round.
struct HaveNeed {
  int have = 0;
  int need = 0;
};
HaveNeed CountHaveNeed(Tournament& t, int r);
// The count labels' texts: "Have: 4", "Need: 3".
std::string HaveText(const HaveNeed& h);
std::string NeedText(const HaveNeed& h);

// Copies each first-side team's judges of round r onto its opponent and
// saves every named team of division d, as one save. The six-category
// display saves the teams no longer scheduled too (stoppedToo); the
// nine-point and NCFL displays leave them alone.
void SaveDisplayRound(Tournament& t, int d, int r, bool stoppedToo);

// Clears slots 1-3 of round r of the debate of first-side team a (of a
// alone for a bye), with `room` its room too, and saves its teams at once:
// the "E" of a row and the double click on a row's marks. Nothing where a
// judge of the debate has entered his ballot (RefusedClearText); returns
// whether it cleared.
bool ClearDebate(Tournament& t, int a, int r, bool room);
// Why the debate of team a is not cleared: the ballot of one of its judges
// is entered (placement::EnteredSeatOfJudge), and clearing would leave it
// without a judge; empty when it may be.
std::string RefusedClearText(const Tournament& t, int a, int r);

// "Erase Judges" of the displays takes the round's ballots with the judges.
// The ballots of round r that it would erase for the teams of division d
// (the scheduled ones alone unless stoppedToo): each debate's slot in which
// a decision, points or a rank is entered (SlotEntered), counted
// once for both teams.
int EnteredBallots(const Tournament& t, int d, int r, bool stoppedToo);
// Asks before those judges are erased: with no ballot entered, `question`
// with Yes and No; otherwise how many ballots go with the judges, and the
// word PROCEED typed. True to erase.
bool ConfirmEraseJudges(const Tournament& t, DialogService& dialogs, int d, int r, bool stoppedToo,
                        const std::string& question, Icon icon);
inline constexpr const char* kEraseJudgesQuestion =
    "Are you sure you want to erase all of the judges for this round and start over?";
inline constexpr const char* kEraseJudgesRefused =
    "Since the word 'proceed' was not typed, no judges or ballots were erased.";

// Texts of a row.
std::string RecordText(const Tournament& t, int team, int r);  // "3-1 ", empty in round 1
std::string JudgeCaption(const Tournament& t, int judge);      // 11 characters
std::string CountText(const Tournament& t, int judge);         // " 2/6"
std::string SeedWord(int seed);                                // "Full", "Half", "Free", "None"

// Colours of a row, as BGR numbers.
constexpr int kWhite = 0xFFFFFF;
constexpr int kPullOne = 255 * 65536 + 192 * 256 + 192;  // (192, 192, 255)
constexpr int kPullTwo = 128 * 65536 + 128 * 256 + 255;  // (255, 128, 128)

// One row of the display of the random and ratings systems.
struct DisplayRow {
  enum Column { Aff, Neg, Room, Jud1, Jud2, Jud3, Rate, Geog, kColumns };
  std::array<std::string, kColumns> text{};
  int back = kWhite;         // the colour of all eight labels
  int geographyColumn = -1;  // the column that shows the regions, red on conflict
  bool geographyConflict = false;
  int team = 0;  // the first-side team; 0 for an empty row
};

// The row of position p of division d, round r.
DisplayRow BuildDisplayRow(const Tournament& t, int d, int r, int p);

// The judge marks and the regions of a debate (first-side team a).
std::string JudgeMarks(const Tournament& t, int a, int r);
std::string Geography(const Tournament& t, int a, int r, bool* conflict);

}  // namespace kalv::displays
