#pragma once
// The panel placement board of the NDT-style formats: the preparation of a
// round (records, judge eligibility, rooms), the seat recount, the row list
// and the texts of a row, the erase and the save of the division. Every
// procedure takes the division d and the round r it works on.

#include <array>
#include <string>

#include "data/Tournament.h"
#include "placement/DisplayRows.h"
#include "data/EntityRanges.h"

namespace kalv::board {

// WorkTable rows of the board.
enum BoardRow {
  kCommitment = 1,  // judge: committed plus hired rounds, 0 when not available
  kJudged = 2,      // judge: other prelim rounds judged
  kCandidates = 3,  // judge: what the passes count for it
  kDebateNow = 4,   // judge: first-listed team of its debate in the round
  kWins = 5,        // team: wins before the round
  kLosses = 6,      // team: losses before the round
  kSeated = 7,      // judge: its debate, 300 out of play, or the mark of a pass
  kTeamRegion = 8,  // team: its school's region
  kSlotOneOf = 10,  // judge: the division's debate it sits on in slot 1
};
constexpr int kOutOfPlay = 300;

// A team of division d that is scheduled (not stopped).
bool InDivision(const Tournament& t, int team, int d);
// The first-listed team of a debate of division d in round r, with its
// opponent; 0 when `a` opens no such debate.
int DebateOpponent(const Tournament& t, int a, int r);
// The judge in a slot of the team's round, 0 when none of 1-400.
int SlotJudge(const Tournament& t, int team, int r, int slot);
// A team's preference for a judge, 0 outside the tables.
int Pref(const Tournament& t, int team, int judge);
// Whether the division's round plan marks round r "N": the board closes.
bool RoundClosed(const Tournament& t, int d, int r);
// Whether the round's preparation lets judge j hear the debate of teams a
// and n of division d: JudgeTeamFit above 0 for both teams (2, a region
// clash, only with geography ignored), HeardBefore 0 for both, and the
// judge may judge the division. No pass seats a judge where this fails.
bool FitsDebate(const Tournament& t, int d, int j, int a, int n, bool ignoreGeography);

// Wins and losses of rounds before r (rows 5 and 6) of the division's teams,
// as the standings count them (RoundRecord: with three judges the panel's
// decision, nothing on a tie); the loss brackets of every pass read them.
void CountTeamRecords(Tournament& t, int d, int r);
// The judge eligibility of round r: JudgeTeamFit (0, 1, or 2 for a region
// clash), HeardBefore and WorkTable rows 1, 2, 5, 6 and 8. The standings are
// refreshed first where the division's system asks for it. The district
// variant writes 0 and 1 only and, after pairing (kPlacementAfterPairing), puts
// the losses of the pairing's standings in row 5.
void BuildJudgeEligibility(Tournament& t, int d, int r, bool district = false);
// Rooms for the debates of the round still without one, and the round
// saved (SaveBoardRound): one save, so that a write that fails leaves no
// room in memory that the files lack. The room lists live apart from the
// judge rows of WorkTable, which stay as they were.
void AssignRoomsToDebates(Tournament& t, int d, int r);
// The opponents take the first-listed teams' judges; every team of the
// division is saved.
void SaveBoardRound(Tournament& t, int d, int r);
// Rows 4 and 7 of every judge, and the empty seats and usable judges.
displays::HaveNeed CountNeedAndHave(Tournament& t, int r);
std::string HaveCaption(const displays::HaveNeed& h);
std::string NeedCaption(const displays::HaveNeed& h);
// Rebuilds the row list (SortList1) in the order 0 AFF, 1 Bracket, 2 Room, 3 Judge.
void BuildRowOrder(Tournament& t, int d, int r, int order);
// "Erase All Judges and Start Over": every ballot of the division's teams in
// round r loses its judge, decision, points and ranks (third speaker and
// reply included); then the eligibility is rebuilt and the division saved.
void EraseBoardJudges(Tournament& t, int d, int r);
// The question that "Erase All Judges and Start Over" asks.
extern const char* const kEraseQuestion;

// A team's two-character mark for a judge: "X " blocked, "- " not rated,
// "1 " to "6 ", "S " for 7; empty for any other value.
std::string BoardMark(const Tournament& t, int team, int judge);

// One row of the board.
struct BoardRowText {
  enum Column { Aff, Neg, Room, Jud1, Jud2, Jud3, Rate, Geog, Total, kColumns };
  std::array<std::string, kColumns> text{};
  bool warning = false;        // marks and totals in red
  bool regionsRed = false;     // regions in red
  bool regionsYellow = false;  // all three judges from one team's region
  int team = 0;                // first-listed team, 0 for an empty row
  int prefTotal = 0;           // both teams' preferences for the seated judges
};
// The row of view position p (TopRow + p + 1 of the row list).
BoardRowText BuildBoardRow(const Tournament& t, int d, int r, int p);

}  // namespace kalv::board
