#pragma once
// The engine of the elimination panel screens (final to triple octafinals):
// the judge stack with its fit classes and conflict marks, placing and
// removing panel judges, the automatic panels (single flight, double flight,
// cross hatch), dumping the panels and the rooms of a level. The screens
// differ only in the rules of ElimPanelKind; everything works on the
// tables of the Tournament for CurrentDivision and CurrentElimRound.

#include <string>

#include "data/ElimLevels.h"
#include "data/Tournament.h"

namespace kalv {

// Which panel screen's rules apply.
enum class ElimPanelKind {
  Rest,    // circle/strike screen, final to octafinals
  RestJP,  // 1-6 preference screen, final to octafinals
  Doub,    // double octafinals, judge systems other than "2"
  DoubJP,  // double octafinals on 1-6 preferences
  Trip,    // triple octafinals
  TripMP,  // triple octafinals, mutual-preference bands
};

// The elimination time block (1-6) of a level of a division: the last
// position of the level's letter among the division's six characters of
// line 14, 1 when the letter is absent.
int ElimBlockOfLevel(const Tournament& t, int division, int level);
// The level a division holds in block b (0 when the character names none).
int ElimLevelInBlock(const Tournament& t, int division, int block);
// The page row (1-8) of debate k of levels 1-4; 0 when the level has no
// such debate.
int ElimPageRow(int level, int k);
// The debate of the level shown in page row r (0 for an unused row).
int ElimDebateOfRow(int level, int r);
// The judge-system character of the division (line 15).
char ElimJudgeSystem(const Tournament& t, int division);

// Seats a panel of the screen has: 11, 5 or 3.
int ElimSeatsOfKind(ElimPanelKind kind);
// Whether the screen classes judges by the teams' preferences (judge
// system "2"; always on the 1-6 screens).
bool ElimUsesPrefClasses(const Tournament& t, ElimPanelKind kind);

// A team's rating of a judge: its elimination sheet code when above 0, else
// its prelim preference category.
int ElimTeamRating(const Tournament& t, int team, int judge);
// What the 1-6 screens show for a team's rating of a judge: "X" when the
// team blocks the judge or the judge is of the team's school, else the
// rating as digits.
std::string ElimRatingText(const Tournament& t, int team, int judge);

// The judge of stack entry i (0 outside the stack).
int ElimStackJudge(const Tournament& t, int i);
// Seats held by a judge on the level's panels (WorkTable row 1).
inline std::int16_t& ElimSeatsHeld(Tournament& t, int judge) { return t.WorkTable(judge, 1); }
inline bool ElimIsCandidate(const Tournament& t, int judge) { return t.WorkTable(judge, 0) == 1; }

// Builds the stack of the level: candidates, fit classes, conflict marks,
// circle counts (SortList6) and the sorted keys (SortList1); gives rooms to
// debates without one first. SelectedIndex becomes 1.
void BuildElimJudgeStack(Tournament& t, ElimPanelKind kind);
// Recounts the seats held from the panels; when a judge holds more than one
// seat, ElimDoubleFlight becomes 1 and true is returned.
bool RecountElimSeats(Tournament& t);

// Settles the stack position the way the stack display does: returns the
// judge shown (0 for none) and leaves SelectedIndex on it.
int SettleElimStack(Tournament& t);
// The number of unused candidates in the stack.
int ElimUnusedCount(const Tournament& t);
// Moves the stack position to the first entry of the judge (unchanged when
// the judge is not in the stack).
void PositionElimStackAt(Tournament& t, int judge);
// The circular name search from RangeStart: the first judge whose name
// contains the text (any case), or 0.
int FindElimJudgeByName(Tournament& t, const std::string& text);

// Seats the judge at the stack position on debate k when every rule of the
// screen allows it; returns whether it was seated.
bool PlaceElimStackJudge(Tournament& t, ElimPanelKind kind, int k);
// Takes the judge out of seat s of debate k, closes the panel up and puts
// the stack position on the judge; whether it did. The judges move into the
// first seats, each with his vote, and a vote cast in a seat without a judge
// follows them: no vote is lost. Nothing where the seat's judge has cast his
// vote (ElimRemovalRefusedText).
bool RemoveElimSeatJudge(Tournament& t, ElimPanelKind kind, int k, int s);
// Why the judge of seat s of debate k is not taken off: his vote is cast,
// and would be left without a judge; empty when he may be. Another judge
// typed in his seat on the results screen takes the vote with the seat.
std::string ElimRemovalRefusedText(const Tournament& t, ElimPanelKind kind, int k, int s);

// The automatic panels of panel size P (0 places nothing). These and the
// cross hatch leave a debate with a vote cast (ElimDebateEntered) as it
// is: its judges voted on the panel they sat on, so no seat of it is filled,
// and double flight leaves it its room. The other debate of its pair in
// double flight is staffed as it would be alone and shares that room.
void AutoElimPanelsSingleFlight(Tournament& t, ElimPanelKind kind, int panelSize, bool sameRegion);
void AutoElimPanelsDoubleFlight(Tournament& t, ElimPanelKind kind, int panelSize, bool sameRegion);
// What an automatic placement of panel size P left undone: the debates of
// the level with two teams whose panels hold fewer than P judges (or than
// the screen's seats, when fewer), one line each after a heading; empty
// when there is none.
std::string ShortElimPanelsReport(const Tournament& t, ElimPanelKind kind, int panelSize);
// Two cross-rated judges for every staffed debate with two empty seats.
void CrossHatchElimPanels(Tournament& t, ElimPanelKind kind, bool sameRegion);
// Empties every seat and vote of the level's panels.
void DumpElimPanels(Tournament& t);

// Rooms of the elimination rounds, one debate a flight
// (placement::FlightFreeInRoom): the flighted elimination schedule gives the
// debates of a level and division that share a room flights A and B in turn,
// so a room holds two of them; a debate of another division in the same
// time block holds the room alone (its own schedule gives it its flight).
// The debate that keeps `room` from debate k of `level` and `division`
// (another division's, or the second of the level already in it); debate 0
// when the room is free for it. Room 0 is free.
struct ElimHeldDebate {
  int level = 0, division = 0, debate = 0;
};
ElimHeldDebate ElimRoomHolder(const Tournament& t, int level, int division, int k, int room);
// The question put when a room so held is typed for debate k: it names the
// debates that hold it.
std::string ElimRoomHeldQuestion(const Tournament& t, int level, int division, int k, int room);

// Gives rooms to the level's debates that have none.
void AssignElimRooms(Tournament& t);
// A room typed key by key into the room box of an elimination debate (the
// panel screens, the triple octafinal rooms): each key takes the number the
// box holds, in memory, and the screen saves the rooms when it is left. The
// room the debate held when the typing began is kept, so that a key that
// makes the number one outside 0-400 puts it back: no part of the number
// typed on (the 41 of 418) stays for the save.
class ElimRoomTyping {
 public:
  // A room box gets the focus: its next key begins a typing.
  void begin() { typing_ = {}; }
  // A key in the box of debate `debate` of a level and division: the room
  // the debate held when the typing began (at this key, when it begins one).
  int before(const Tournament& t, int level, int division, int debate);

 private:
  struct Typing {
    int level = 0, division = 0, debate = 0;
    int room = 0;
  };
  Typing typing_;
};

// A typed room that another debate holds (ElimRoomHolder): not taken at the
// key; the screen asks `question` once the number is whole (three
// characters, Enter, or the box left), and a Yes takes it (TakeElimRoom).
struct ElimRoomHeld {
  int room = 0;  // 0: no room held
  std::string question;
};
// A room number typed for debate k of the level and division shown: taken
// when it is 0-400 and the room is free for the debate (returns true);
// otherwise the debate's room is the one it held when the typing began
// (returns false), and a room held by another debate is told in `held`
// (may be null).
bool TypeElimRoom(Tournament& t, ElimRoomTyping& typing, int k, const std::string& text, ElimRoomHeld* held = nullptr);
// Debate k of a level and division takes the room the operator confirmed.
void TakeElimRoom(Tournament& t, int level, int division, int k, int room);

}  // namespace kalv
