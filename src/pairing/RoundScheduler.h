#pragma once
// The round scheduler's logic: which kinds of scheduling the screen offers
// for a division and round, and what "Proceed With Round Scheduling" does
// for each kind: guarding and erasing an existing schedule and handing the
// work to the next screen or procedure. The scheduler twins differ only in
// a SchedulerVariant.

#include <functional>
#include <string>

#include "data/Dialogs.h"
#include "data/Tournament.h"

namespace kalv {

enum ScheduleType {
  kOneRound = 0,
  kRatingCells = 1,
  kSmallDivision = 2,
  kRoundRobin = 3,
  kUilPresets = 4,
  kPowerSeparation = 5,
};

// The named teams of a division (trimmed name not empty) and the rated ones among them.
struct DivisionTeamCounts {
  int named = 0;
  int rated = 0;
};
DivisionTeamCounts CountDivisionTeams(const Tournament& t, int division);

// Which of the two whole-division kinds the screen enables.
struct SchedulingOptions {
  bool ratingCells = false;
  bool smallDivision = false;
};
SchedulingOptions SchedulingOptionsFor(const Tournament& t, int division, int round);

// Whether any team numbered in the division has an opponent in any round of
// its own (round 9 while the quads hold it is theirs).
bool DivisionScheduled(const Tournament& t, int division);
// Clears a team's pairing, room, outcome, flight, pull and ballots of a
// round; the third speaker's and reply points stay.
void EraseTeamRound(Tournament& t, int team, int round);

// What the operator chose on the screen.
struct SchedulerChoice {
  int type = kOneRound;  // -1: none selected
  bool erase = false;    // "ERASE any existing schedule"
  bool alternative = false;
};

// What the screen does after Proceed.
struct DispatchOutcome {
  enum Kind { StayOpen, MainMenu, Show } kind = StayOpen;
  std::string screen;  // for Show
  bool beep = false;
};

// The differences between the scheduler twins.
class SchedulerVariant {
 public:
  virtual ~SchedulerVariant() = default;
  // Work done first on every Proceed, whatever the type.
  virtual void beforeDispatch(Tournament&) const {}
  virtual bool offersType(int type) const { return type >= kOneRound && type <= kPowerSeparation; }
  virtual std::string powerMatchScreen() const { return "Frm5DoHighHigh"; }
  virtual std::string presetScreen(int type) const {
    return type == kPowerSeparation ? "frm5AutoPresetTamsford" : "frm5AutoPreset";
  }
};

// The NCFCA scheduler: team codes rebuilt from SeparateRegion, SeparateState
// and SeparateClub on every Proceed, no power separation, and its own power
// matcher and preset report screen.
class NcfcaSchedulerVariant : public SchedulerVariant {
 public:
  void beforeDispatch(Tournament& t) const override;
  bool offersType(int type) const override { return type >= kOneRound && type <= kUilPresets; }
  std::string powerMatchScreen() const override { return "FrmHS5DoHighHighHS"; }
  std::string presetScreen(int) const override { return "frmHS5AutoPresetHS"; }
};

using ScreenBuiltCheck = std::function<bool(const std::string&)>;

// The Proceed of the round scheduler. `isBuilt` tells whether a screen is
// part of the program; a kind whose screen or procedure is not built yet is
// refused before anything is erased.
DispatchOutcome DispatchScheduling(Tournament& t, DialogService& dialogs, const SchedulerVariant& variant,
                                   const SchedulerChoice& choice, const ScreenBuiltCheck& isBuilt);

inline constexpr const char* kExistingScheduleQuestion =
    "One or more rounds have already been scheduled.  If you choose to proceed, you will ERASE and REPLACE any "
    "existing schedule for this division, INCLUDING any results (for ALL rounds) which have been entered.  Are you "
    "absolutely sure you wish to proceed?";
inline constexpr const char* kExistingScheduleRefusal =
    "KALV has detected that one or more rounds have already been scheduled.  You must click the option to erase the "
    "existing schedule if you truly wish to proceed.";
inline constexpr const char* kCannotScheduleYet =
    "KALV cannot schedule this kind of round yet.  Nothing has been changed.";
// Round 9 of a tournament with a quads round belongs to the quads alone.
inline constexpr const char* kRoundNineQuadsClash =
    "Round 9 holds the quads round of the tournament: no other division can play a round 9 beside it.  Change the "
    "round plan so that only the quads division has a round 9 (the others N).  Nothing has been changed.";
inline constexpr const char* kSmallDivisionRefused =
    "The small division schedule serves a division of 16 or fewer teams and starts from round 1.  Please choose the "
    "division and round 1 again, or another type of scheduling.  Nothing has been changed.";

}  // namespace kalv
