#pragma once
// The whole tournament held in memory while the program runs: the working
// copy of every data file, the settings decoded from TOURN.DAT, and the
// hand-over variables through which the screens pass work to one another.
// One object of this type exists per run; it is passed by reference.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "data/Rng.h"
#include "data/BallotState.h"
#include "data/DisplayState.h"
#include "data/ElimPanelState.h"
#include "data/ElimState.h"
#include "data/JudgeChangeState.h"
#include "data/PairingState.h"
#include "data/PlacementState.h"
#include "data/PreferenceState.h"
#include "data/SchedulingState.h"
#include "data/ShellState.h"
#include "data/SortList.h"
#include "data/Table.h"
#include "data/EntryState.h"
#include "data/SetupState.h"
#include "data/StandingsTables.h"

namespace kalv {

class FolderLock;

using Int = std::int16_t;  // the tables hold 16-bit integers

constexpr int kMaxEntity = 400;  // teams, judges, rooms 1-400; schools 401-800
constexpr int kEnt = kMaxEntity + 1;
constexpr int kMaxRound = 9;
constexpr int kRnd = kMaxRound + 1;
constexpr int kMaxSlot = 3;
constexpr int kSlt = kMaxSlot + 1;
constexpr int kMaxBlock = 6;
constexpr int kBlk = kMaxBlock + 1;
constexpr int kMaxDivision = 4;
constexpr int kDiv = kMaxDivision + 1;
constexpr int kMaxElimLevel = 6;
constexpr int kLvl = kMaxElimLevel + 1;
constexpr int kMaxElimDebate = 32;
constexpr int kDeb = kMaxElimDebate + 1;
constexpr int kMaxElimSeat = 11;
constexpr int kSeat = kMaxElimSeat + 1;
constexpr int kTournLines = 40;

template <typename T>
using EntityTable = Table<T, kEnt>;
template <typename T>
using RoundTable = Table<T, kEnt, kRnd>;  // [team, round]
template <typename T>
using BallotTable = Table<T, kEnt, kRnd, kSlt>;  // [team, round, slot]
template <typename T>
using PeriodTable = Table<T, kEnt, kRnd>;  // [entity, round/block/div/kind]
using Matrix = Table<Int, kEnt, kEnt>;     // [row, column]
template <typename T>
using ElimTable = Table<T, kLvl, kDiv, kDeb>;  // [level, division, debate]
template <typename T>
using ElimSeatTable = Table<T, kLvl, kDiv, kDeb, kSeat>;

// The tables that the start-up load fills, with the settings decoded from
// TOURN.DAT, and the counters of the highest records in use.
struct DataTables {
  // Paths and counters
  std::string AppFolder;
  std::string PPrefPath;
  Int MaxSchool = 0, MaxTeam = 0, MaxJudge = 0, MaxRoom = 0;

  // Tournament settings
  Table<std::string, kTournLines + 1> TournLines;
  Int AnotherCopyOpen = 0;
  Int DivisionCount = 0;
  Int PrelimJudges = 0;
  Int MatchDisplayDelay = 0;
  Table<Int, 6> FlipCoin;
  Table<Int, 6> CombineSpeakerNames;
  Table<Int, 6, 7> DivisionSettings;  // [division, item]

  // Schools, by school number - 400
  EntityTable<std::string> SchoolName;
  EntityTable<Int> SchoolRegion;
  EntityTable<std::string> SchoolDiocese;
  EntityTable<double> SchoolExternalId;
  EntityTable<std::string> SchoolCity;

  // Contestants
  EntityTable<std::string> TeamName;
  EntityTable<std::string> TeamCode;
  EntityTable<Int> TeamRating;
  EntityTable<Int> TeamSchool;
  EntityTable<Int> RoomPriority;
  EntityTable<Int> StopScheduling;
  EntityTable<Int> FlightRequest;
  EntityTable<Int> FourPersonLock;
  EntityTable<Int> PartnerTeam;
  EntityTable<Int> TeamDivision;
  EntityTable<double> TeamExternalId;
  EntityTable<Int> TeamActivated;
  EntityTable<std::string> TeamNotes;

  // Judges
  EntityTable<std::string> JudgeName;
  EntityTable<Int> JudgeSchool;
  PeriodTable<Int> PrelimAvailability;   // [judge, round 1-9]
  PeriodTable<Int> ElimAvailability;     // [judge, block 1-6]
  PeriodTable<Int> DivisionEligibility;  // [judge, division 1-4]
  EntityTable<Int> JudgeRegion;
  EntityTable<Int> JudgeRating;
  EntityTable<Int> JudgeColumn;
  EntityTable<Int> JudgeHired;
  EntityTable<Int> JudgeStop;
  PeriodTable<Int> JudgeCommitment;  // [judge, kind 1-2]
  EntityTable<double> JudgeExternalId;
  EntityTable<Int> JudgeActivated;
  EntityTable<std::string> JudgeNotes;

  // Rooms
  EntityTable<std::string> RoomName;
  EntityTable<Int> RoomBuilding;
  PeriodTable<Int> RoomPrelimAvailability;  // [room, round]
  PeriodTable<Int> RoomElimAvailability;    // [room, block]
  PeriodTable<Int> RoomDivisions;           // [room, division]
  EntityTable<Int> RoomStop;
  EntityTable<Int> RoomAccess;
  EntityTable<std::string> RoomNotes;

  // Preferences and blocks, [team, judge] or [teamA, teamB]
  Matrix TeamJudgePref;
  Matrix TeamJudgeElimPref;
  Matrix TeamJudgeBlock;
  Matrix TeamTeamBlock;

  // Preliminary rounds, [team, round]
  RoundTable<Int> Opponent;
  RoundTable<Int> DebateRoom;
  RoundTable<Int> DebateSide;
  RoundTable<Int> RoundOutcome;
  RoundTable<Int> PullFlag;
  RoundTable<Int> DebateFlight;
  RoundTable<Int> PairedBracket;
  RoundTable<Int> BracketMark;
  // Ballots, [team, round, slot]
  BallotTable<Int> BallotJudge;
  BallotTable<Int> BallotDecision;
  BallotTable<float> Speaker1Points;
  BallotTable<float> Speaker2Points;
  BallotTable<float> Speaker3Points;
  BallotTable<float> ReplyPoints;
  BallotTable<Int> Speaker1Rank;
  BallotTable<Int> Speaker2Rank;
  BallotTable<Int> Speaker3Rank;
  EntityTable<std::string> Speaker3Name;

  // Elimination debates, [level, division, debate] and [..., side or seat]
  ElimSeatTable<Int> ElimTeam;   // side 1-2
  ElimSeatTable<Int> ElimJudge;  // seat 1-11
  ElimSeatTable<Int> ElimVote;
  ElimTable<Int> ElimRoom;
  ElimTable<Int> ElimAdvance;
  ElimTable<Int> ElimSideFlag;
  ElimTable<Int> ElimFlight;

  bool operator==(const DataTables&) const = default;
};

// Named values of the hand-over variables of HandOver below.

// PlacementMode: how judge and room placement was reached. Any other value
// takes the road of the main menu (0); the high-low bracket display counts
// its pages in it, and a few printouts use it for a position.
inline constexpr Int kPlacementFromMenu = 0;
// Every leading preset round of the division: the judges of all of them, then their rooms.
inline constexpr Int kPlacementAllPresets = 35;
// The judges of the leading preset rounds after the rating cells; rooms kept, back to the menu.
inline constexpr Int kPlacementAfterRatingCells = 45;
// The round just paired: round, division and erase choice fixed, then room assignment.
inline constexpr Int kPlacementAfterPairing = 55;

// CallerCode: what a screen sets before it opens the help screen or a change
// screen. It names the help topic and the screen that the help screen's
// Return, and a change screen's OK, go back to.
inline constexpr Int kCallerJudgeEntry = 1;
inline constexpr Int kCallerRoomEntry = 2;
inline constexpr Int kCallerSchoolEntry = 3;
inline constexpr Int kCallerTeamEntry = 4;
inline constexpr Int kCallerChangeOptions = 5;
inline constexpr Int kCallerJudgeBlocks = 6;
inline constexpr Int kCallerPrefSheets = 7;
inline constexpr Int kCallerSetupDivisions = 8;
inline constexpr Int kCallerSetupMatching = 9;
inline constexpr Int kCallerSetupBrackets = 10;
inline constexpr Int kCallerSetupTieBreakers = 11;
inline constexpr Int kCallerSetupElimRound = 12;
inline constexpr Int kCallerSetupElimBlocks = 13;
inline constexpr Int kCallerSetupRegions = 14;
inline constexpr Int kCallerSetupJudgeSystem = 15;
inline constexpr Int kCallerSetupFinances = 16;
inline constexpr Int kCallerBallotEntry = 17;
inline constexpr Int kCallerAutoJudges = 18;
inline constexpr Int kCallerAutoSchedule = 19;
inline constexpr Int kCallerDisplay = 20;  // the schedule display of the random and ratings systems
inline constexpr Int kCallerChangeJudgeRating = 21;
inline constexpr Int kCallerChangeJudgePref = 22;
inline constexpr Int kCallerDisplay3 = 23;       // the panel placement board
inline constexpr Int kCallerDisplay1 = 93;       // the 1-6 preference display
inline constexpr Int kCallerTeamOrder = 101;     // the standings display shows the teams
inline constexpr Int kCallerSpeakerOrder = 102;  // the standings display shows the speakers
inline constexpr Int kCallerDisplayQ = 109;      // the quads display
inline constexpr Int kCallerDisplay2 = 1001;     // the NCFL display
inline constexpr Int kCallerChangeJudgeApda = 1021;
inline constexpr Int kCallerChangeJudge9 = 1022;
inline constexpr Int kCallerDisplay9 = 1093;  // the 1-9 mutual preference display

// ModeCode as the main menu hands it to the ratings screen.
inline constexpr Int kModeJudgeRatings = 1;
inline constexpr Int kModeTeamRatings = 2;
inline constexpr Int kModeJudgeColumns = 3;

// TopRow as a ballot screen leaves it for the judge change it opens: the
// ballot screen shows the debate again when it becomes active.
inline constexpr Int kTopRowShowBallotAgain = 1;

// Hand-over variables and shared scratch of the shell and the savers.
// The tables as they stood when a save began, kept to put them back if it
// fails (SaveOperation.h). Made once and filled again by each save, so that
// a save does not ask the system for a new copy of every table; never
// copied with the tournament.
class KeptTables {
 public:
  KeptTables() = default;
  KeptTables(const KeptTables&) {}
  KeptTables& operator=(const KeptTables&) { return *this; }
  DataTables& keep(const DataTables& now) {
    if (kept_) *kept_ = now;
    else kept_ = std::make_unique<DataTables>(now);
    contestantsAfresh_ = false;
    return *kept_;
  }
  // The save begins every contestant afresh (an upload that replaces them
  // all, and what refers to them): whatever names a contestant when it ends,
  // the save put there (UnnamedNumbers.h).
  void startContestantsAfresh() { contestantsAfresh_ = true; }
  bool contestantsAfresh() const { return contestantsAfresh_; }

 private:
  std::unique_ptr<DataTables> kept_;
  bool contestantsAfresh_ = false;
};

struct HandOver {
  Int ScreenOpen = 0;
  Int CurrentDivision = 0;
  Int CurrentRound = 0;
  Int ThroughRound = 0;
  Int PlacementMode = 0;
  Int CallerCode = 0;
  Int CurrentTeam = 0;
  Int CurrentJudge = 0;
  Int CurrentRoom = 0;
  Int CurrentSchool = 0;
  Int CurrentElimRound = 0;
  Int CurrentElimDebate = 0;
  Int SelectedAff = 0;
  Int SelectedNeg = 0;
  Int IgnoreNextEnter = 0;
  Int ModeCode = 0;       // mode of the ratings screen: kModeJudgeRatings, kModeTeamRatings, kModeJudgeColumns
  Int TopRow = 0;         // the first row a paged screen shows
  Int SelectedIndex = 0;  // the schedule display's initial row order
  Int ScreenFlag = 0;     // 1: the schedule display builds its tables on first activation
  Int RebuildFlag = 0;    // 1: the schedule display rebuilds its list before drawing
  std::string ChosenFilePath;
  Table<std::string, 17> ScratchTexts;  // ScratchText1 .. ScratchText16 at 1..16
  std::string ScratchText;

  // School working fields of the school savers
  std::string SchoolNameText, SchoolRegionText, SchoolFeesText, SchoolDioceseText;
  float DebateEntryFee = 0, IeEntryFee = 0, TransportationFee = 0, BanquetFee = 0, SchoolCredit = 0, JudgingFee = 0,
        ChangeFee = 0, TotalFee = 0;

  // Shared sort lists; SortList6 is the long one
  SortList SortList1{400}, SortList2{400}, SortList3{400}, SortList4{400}, SortList5{400}, SortList6{800},
      SortList7{400};
  Int SeparateRegion = 0, SeparateState = 0, SeparateClub = 0;
  Matrix TeamCodeConflict;
};

struct Tournament : DataTables,
                    HandOver,
                    ShellState,
                    SetupState,
                    EntryState,
                    StandingsTables,
                    PairingState,
                    SchedulingState,
                    PreferenceState,
                    PlacementState,
                    DisplayState,
                    BallotState,
                    JudgeChangeState,
                    ElimState,
                    ElimPanelState {
  Rng rng;  // the one random generator; seeded from the clock by the program
  // The lock on the data folder this copy works on (FolderLock.h); empty
  // until the start-up or the format takes it.
  std::shared_ptr<FolderLock> folderLock;
  // Whether the start-up found the data folder without an in-use mark where
  // the lock cannot tell whether another copy has it (StartUp.h).
  bool folderFreeAtStart = false;
  KeptTables keptTables;

  Tournament();
  // The path of a file in the data folder.
  std::string dataPath(const std::string& fileName) const;
  // The data folder itself.
  std::string dataFolder() const;
};

// The tournament object is large: always create it on the heap.
std::unique_ptr<Tournament> makeTournament();

}  // namespace kalv
