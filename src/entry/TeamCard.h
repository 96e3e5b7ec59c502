#pragma once
// The team card screens' work as plain code: the name and number lists and
// the steps and searches through them, the card of a team as text, writing
// a typed card back into the tables, the check each card box runs when it
// loses the focus, and the order in which Enter moves through a card row.
// The screen classes (frm4Change, frm4Change3) hold only the controls.

#include <array>
#include <optional>
#include <string>

#include "ballots/BallotRules.h"
#include "data/Tournament.h"

namespace kalv::cards {

constexpr int kCardRows = 8;   // prelim rounds 1-8; round 9 has no row
constexpr int kCardSlots = 3;  // judge slots

// The boxes of one judge slot of a row.
struct CardSlot {
  std::string judgeNum, judge, wl;
  std::string s1, r1, s2, r2;
  std::string s3, r3, summary;  // three-speaker form only
  bool operator==(const CardSlot&) const = default;
};

// The boxes of one round row.
struct CardRow {
  std::string rd, side, bye, teamMetNum, teamAbbrev, roomNum, room;
  std::array<CardSlot, kCardSlots> slot;
  bool operator==(const CardRow&) const = default;
};

// The whole card as the screen shows it.
struct TeamCard {
  std::string topName;
  std::array<std::string, 3> speakers;  // the third only on the three-speaker form
  std::array<CardRow, kCardRows> rows;
  // The highest points of the card's division (20, 30, 50 or 99).
  int maxPoints = 30;
  // What the card's points and rank boxes accept (CardBoxLimits).
  BoxLimits limits;
  bool operator==(const TeamCard&) const = default;
};

// ---- Divisions ----
// The division count of TOURN.DAT line 8 column 3; 0 or blank counts as 1.
int CardDivisionCount(const Tournament& t);
// The last team number of division d's legacy number range (TOURN.DAT
// line 9, characters 4-6 of the division's ten); blank reads as 0.
int DivisionLastTeam(const Tournament& t, int division);
// The division of a team on the card screens: by the legacy number ranges;
// when those ranges are all 0 (as the setup screens leave them) in a
// tournament of several divisions, the team's own division.
int CardDivision(const Tournament& t, int team);
// The highest points of a division: 20, 30, 50 or 99 by its code (line 9
// column 9 of its block); 30 for any other code.
int DivisionMaxPoints(const Tournament& t, int division);
// The limits of a card's speaker points and rank boxes: those the ballot
// screens hold the ballots of the team's division to (BallotBoxLimits), so
// that the card takes every value a ballot stored: the division's maximum
// (99 counts as 100 on the three-speaker card), ranks up to 4 (6 on the
// three-speaker card, 7 in format "3").
BoxLimits CardBoxLimits(const Tournament& t, int team, bool threeSpeakers);

// ---- The lists ----
// Rebuilds the name list (SortList1, sorted by division digit, name and
// number) and the number list (SortList2) of every team with a name.
void BuildTeamCardLists(Tournament& t);
enum class ListMove { First, Previous, Next, Last, Pointer };
// A stepping button of the name list (names = true) or the number list:
// rebuilds the lists, moves ListCursor and sets CurrentTeam to the team at
// it (1 when out of range). xTwips: the pointer's release point on "TEAMS".
void StepTeamList(Tournament& t, bool names, ListMove move, double xTwips = 0);
// The search of the Search button and of Enter in the search box: a number
// 1-400 names its team, any other text is sought in the team names from
// RangeStart on. Sets CurrentTeam; true when it names a team (1-400).
bool SearchTeam(Tournament& t, const std::string& searchText);

// ---- Showing and saving ----
// The card of CurrentTeam (nullopt when not 1-400). Reads the names of
// TEAM.DAT; fills as many judge slots as PanelJudgeCount says.
std::optional<TeamCard> ShowTeamCard(Tournament& t, bool threeSpeakers);
// The judge slots a card fills: PrelimJudges, or 3 in format "A".
int CardPanelSize(const Tournament& t);
// Opening the card screen: PrelimJudges read from the format line, the
// panel size, the search and the list cursor at their starts, the lists
// built and, when the name list holds two entries or more, its first team
// as CurrentTeam. True when that card is to be shown.
bool OpenTeamCards(Tournament& t);
// Whether a card shows the rank boxes: not the three-speaker card of format "K".
bool CardRanksShown(const Tournament& t, bool threeSpeakers);
// Writes the typed card into CurrentTeam's rows of rounds 1-8 and saves the
// team through SaveTeamResults. `shown` is the card as stored: as shown, or
// as the last save stored it (ShowTeamCard again), with its limits. A box
// the operator left as `shown` keeps the stored value, so nothing the card
// cannot show (a sit-out, the slots above the panel, values outside the
// boxes' ranges, the exact digits of points) is lost; so does a number,
// points or rank box whose text its check refuses (by the limits of
// `shown`), so that nothing the records cannot keep reaches the tables.
// Returns the text of txtLast after the save, or nullopt when the team's
// code is blank (txtLast keeps its text).
std::optional<std::string> SaveTeamCard(Tournament& t, const TeamCard& shown, const TeamCard& typed,
                                        bool threeSpeakers);

// ---- Box checks ----
enum class CardBox {
  Side,
  Bye,
  TeamMet,
  Room,
  JudgeNum,
  Decision,
  S1,
  R1,
  S2,
  R2,
  S3,
  R3,
  Summary,
};
struct CheckResult {
  bool refused = false;
  std::string message;              // refusal or notice of a free number
  std::optional<std::string> name;  // the name box's new text
  std::optional<std::string> text;  // the box's new text (refusal: empty)
};
// The check of a box of `field` holding `text` when it loses the focus.
// Speakers 1 and 2 take points and ranks within `limits`, the limits of the
// card shown (no points but 0 before any card), points only as the records
// keep them (whole, half or tenth points, not the average mark typed as a
// number). The third speaker's and the summary boxes take any text the
// records keep as it is. A box holding `shown`, the text the card showed
// for it, passes: it stands for the stored value, which the save leaves as
// it is. Sets ScratchText2 and ScratchText3 as it works.
CheckResult CheckCardBox(Tournament& t, CardBox field, const std::string& text, const BoxLimits& limits,
                         const std::string& shown = {});

// ---- Keys and focus ----
struct BoxPos {
  CardBox field = CardBox::Side;
  int slot = 1;  // judge slot of the slot boxes
  int row = 0;
  bool operator==(const BoxPos&) const = default;
};
// The text a card holds in the box at `at`.
const std::string& CardBoxText(const TeamCard& c, const BoxPos& at);
// The box Enter (or a filled box) leads to; nullopt where the focus stays.
// With ranksShown false (format "K" on the three-speaker form) the hidden
// rank boxes are passed over.
std::optional<BoxPos> NextCardBox(const BoxPos& from, int panelJudges, bool ranksShown = true);
// The fill length of a box: the focus moves on once the text is longer.
int FillLength(CardBox f);
// Whether a box of this kind takes part in the key handling.
bool HasKeys(CardBox f);

// Reads a typed number: Val of the text, rounded half to even, in double
// precision (no 16-bit limit).
double RoundedValue(const std::string& text);

}  // namespace kalv::cards
