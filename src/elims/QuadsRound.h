#pragma once
// The quads round's engine: seeding the 128 positions from the standings,
// the typed seeds, the rows of the management screen with their marks and
// regions, the automatic judges and rooms, and the one-debate judge and room
// edits. Every change to a debate saves both of its positions.

#include <array>
#include <string>
#include <vector>

#include "data/QuadsModel.h"
#include "data/Tournament.h"

namespace kalv::elims {

// A division as the quads screens name it: its number and, when it has
// one, its name ("2 (Novice)").
std::string QuadsDivisionName(const Tournament& t, int division);

// ---- Setting the bracket

// The rounds found for a division on opening the bracket screen: the round
// of its latest pairing into CurrentRound, of its latest results into
// ThroughRound (each 1 when none).
void FindQuadsRounds(Tournament& t, int division);
// The rounds typed in "Based on How Many Rounds Completed:": 1-8, else 8.
int QuadsRoundsFromText(const std::string& text);
// Seeds the positions from TeamOrder and WorkTable row 1 (wins): all 128
// positions are emptied first, then rank i goes to position i when it has
// at least `wins` wins; sides opposite to the latest meeting, else a coin.
// Saves every position.
void SeedQuadsBracket(Tournament& t, int wins);
// Standings of the division through the typed rounds, then the seeding; the
// division becomes the quads division.
void AutoSetQuadsBracket(Tournament& t, int division, const std::string& roundsText, const std::string& winsText);

// One cell of the bracket grid.
struct QuadsCell {
  std::string seed, box, code;
};
inline constexpr int kQuadsGridCells = 64;
// The upper positions 1-64 that hold a team.
int QuadsUpperFilled(const Tournament& t);
// The cells of half 1 (seeds 1-32) or 2 (33-64); all blank when 10 or fewer
// upper positions are filled.
std::array<QuadsCell, kQuadsGridCells> QuadsBracketHalf(const Tournament& t, int half);
// The code label of a typed team number: a blank and the team's code.
std::string QuadsCodeOfTyped(const Tournament& t, const std::string& typed);
// A typed team number: 0-400 as a whole number (blank = 0); -1 otherwise.
int QuadsTypedTeam(const std::string& typed);
// Stores the typed boxes (seed label, box text) that differ from their
// positions and saves them. A number outside 0-400 is not stored: its seed is
// returned.
std::vector<int> SaveTypedQuadsSeeds(Tournament& t, const std::vector<std::pair<std::string, std::string>>& cells);

// ---- The management screen

// WorkTable rows 1-8 as the quads screens read them (judges: commitment,
// other rounds judged, category 1 count, debates, first and last position;
// teams: wins and losses through round 8).
void ComputeQuadsJudgeStats(Tournament& t);
// HeardBefore marks of rounds 1-8: judges of a team's and its opponent's debates.
void MarkQuadsHeardBefore(Tournament& t);
// SortList1 entries 1-64: one text per listing (positions, side code, codes).
void BuildQuadsRows(Tournament& t);

enum class QuadsInk { Black, Blue, Red };
struct QuadsRowView {
  bool blank = true;
  int upper = 0, lower = 0;
  std::string seedH, seedL, aff, neg, room, judges[3], marks, regions;
  QuadsInk affInk = QuadsInk::Black, negInk = QuadsInk::Black;
};
// Row list entry `entry` (1-64) as the screen shows it.
QuadsRowView QuadsRowAt(const Tournament& t, int entry);
// The marks column of a debate's judges for teams a and b.
std::string QuadsMarksText(const Tournament& t, int a, int b, int j1, int j2, int j3);
// The regions column: the teams' school regions, a blank, the judges' regions.
std::string QuadsRegionsText(const Tournament& t, int a, int b, int j1, int j2, int j3);

// ---- Automatic judges and rooms

// Fills the empty judge slots of every played debate whose ballot is not
// entered (QuadsDebateEntered); judges already placed in the quads are not
// placed again.
void AutoQuadsJudges(Tournament& t);
// What the automatic judges left undone: the played debates whose panels
// hold fewer than three judges, one line each after a heading; empty when
// every panel is full.
std::string ShortQuadsPanelsReport(const Tournament& t);
// Gives every played debate without a room a room; a room that already
// holds a quads debate is not used again (QuadsRoomHolder).
void AutoQuadsRooms(Tournament& t);

// ---- Judge change of one debate (upper position u)

struct QuadsJudgeColumns {
  std::array<std::vector<int>, 4> judges;        // in shown order
  std::array<std::vector<std::string>, 4> text;  // the captions
  std::array<std::vector<bool>, 4> yellow;       // a judge of this debate
};
inline constexpr int kQuadsJudgeRows = 20;
// The judge text: rating letter, other rounds judged, "/", rounds committed.
std::string QuadsJudgeText(const Tournament& t, int judge);
// The caption of a judge slot (empty for an empty slot).
std::string QuadsPanelText(const Tournament& t, int judge);
// The debate line: records, teams and room.
std::string QuadsDebateLine(const Tournament& t, int u);
QuadsJudgeColumns BuildQuadsJudgeLists(Tournament& t, int u, int division, bool availableOnly);
// A judge sits on one quads debate at a time: the debates other than u
// (upper positions) on whose slots 1-3 `judge` sits as the quads screens
// show him (QuadsSeatJudge).
std::vector<int> QuadsOtherDebatesOfJudge(const Tournament& t, int u, int judge);
// The first of them whose ballot is entered (QuadsDebateEntered), which
// keeps him: he is not put on debate u; 0 when none.
int QuadsEnteredDebateOfJudge(const Tournament& t, int u, int judge);
// Takes the judge off every quads debate other than u (QuadsOtherDebatesOfJudge):
// his seats there are emptied at both positions, and the debates saved
// (inside the caller's save); returns those debates.
std::vector<int> LeaveOtherQuadsDebates(Tournament& t, int u, int judge);
// "Adams vs. Baker (seeds 1 and 128)": the teams of debate u, upper first.
std::string QuadsDebateNames(const Tournament& t, int u);
// What the quads screens say: the judge kept by the entered ballot of
// another debate from debate u (empty when none keeps him), and the debates
// a placing took him off.
std::string QuadsKeptText(const Tournament& t, int u, int judge);
std::string QuadsLeftText(const Tournament& t, int judge, const std::vector<int>& left);
// Puts the judge into the first empty slot of debate u and takes him off any
// other quads debate, which `left` receives when it is given; a full panel
// changes nothing, nor does a judge kept by an entered ballot
// (QuadsEnteredDebateOfJudge). Returns whether placed.
bool PlaceQuadsJudge(Tournament& t, int u, int judge, std::vector<int>* left = nullptr);
// Empties slot 1-3 of debate u; whether it did. Nothing where the slot's
// judge has entered his ballot (QuadsRemovalRefusedText).
bool RemoveQuadsJudge(Tournament& t, int u, int slot);
// Why the judge of slot 1-3 of debate u (QuadsSeatJudge) is not taken off:
// a decision is stored in that slot (at either position), which would be
// left without a judge; empty when he may be.
std::string QuadsRemovalRefusedText(const Tournament& t, int u, int slot);
// Kept: the judge sits on another debate whose ballot is entered
// (QuadsEnteredDebateOfJudge), and nothing changed.
enum class QuadsTyped { Ignored, Refused, Placed, Kept };
// A typed judge number on its key release; `left` as PlaceQuadsJudge.
QuadsTyped TypedQuadsJudge(Tournament& t, int u, const std::string& text, bool enter, std::vector<int>* left = nullptr);

// ---- Room change of one debate

// The quads debates are held at one time and carry no flight: a room holds
// one of them (placement::FlightFreeInRoom), whether or not the division is
// flighted. The debate (upper position) other than `except` that holds the
// room; 0 when it is free.
int QuadsRoomHolder(const Tournament& t, int room, int except);
// The refusal of a room that quads debate `holder` holds.
std::string QuadsRoomTakenText(const Tournament& t, int room, int holder);
// Rooms of the best, medium and poor columns, sorted by name.
std::array<std::vector<int>, 3> QuadsRoomChoices(const Tournament& t, int u, int division, bool availableOnly);
inline constexpr int kQuadsRoomRows[3] = {16, 34, 16};
// Gives debate u the room (0 for none) and saves both positions; a room
// another quads debate holds is refused (false, nothing changes).
bool AssignQuadsRoom(Tournament& t, int u, int room);
// A typed room number on its key release: the room given, or 0. A room
// another quads debate holds is refused, and `refused` (may be null)
// receives the message that names that debate.
int TypedQuadsRoom(Tournament& t, int u, const std::string& text, bool enter, std::string* refused = nullptr);

}  // namespace kalv::elims
