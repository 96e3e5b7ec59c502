#include "pairing/RoundScheduler.h"

#include <algorithm>

#include "data/Codec.h"
#include "data/QuadsModel.h"
#include "data/Savers.h"
#include "data/SaveOperation.h"
#include "data/Settings.h"
#include "data/Sorts.h"
#include "entry/EntryCommon.h"
#include "pairing/CommitPairList.h"
#include "pairing/DivisionSchedules.h"
#include "standings/Standings.h"

namespace kalv {

namespace {

bool validDivision(int d) { return d >= 1 && d <= kMaxDivision; }
bool validRound(int r) { return r >= 1 && r <= kMaxRound; }

// Clears the given rounds of every team numbered in the division, saving each
// team at once. Round 9 while the quads hold it holds seed positions, not the
// division's teams: it is left to the quads bracket.
void eraseDivisionRounds(Tournament& t, int division, int firstRound, int lastRound) {
  for (int team = 1; team <= kMaxEntity; ++team) {
    if (t.TeamDivision[team] != division) continue;
    for (int r = firstRound; r <= lastRound; ++r)
      if (!RoundHeldByQuads(t, r)) EraseTeamRound(t, team, r);
    SaveTeamResults(t, team);
  }
}

DispatchOutcome stay(bool beep = false) { return {DispatchOutcome::StayOpen, "", beep}; }
DispatchOutcome menu() { return {DispatchOutcome::MainMenu, "", false}; }
DispatchOutcome show(std::string screen) { return {DispatchOutcome::Show, std::move(screen), false}; }

DispatchOutcome notYet(DialogService& dialogs) {
  dialogs.message(kCannotScheduleYet, Icon::Critical);
  return stay();
}

// The guard of the whole-division kinds (rating cells, small division, round robin):
// true when the work may go on (no schedule, or erased after Yes).
enum class Guard { Proceed, Declined, Refused };
Guard divisionGuard(Tournament& t, DialogService& dialogs, const SchedulerChoice& choice) {
  if (!DivisionScheduled(t, t.CurrentDivision)) return Guard::Proceed;
  if (choice.erase) {
    if (!dialogs.askYesNo(kExistingScheduleQuestion, Icon::None)) return Guard::Declined;
    eraseDivisionRounds(t, t.CurrentDivision, 1, kMaxRound);
    return Guard::Proceed;
  }
  dialogs.message(kExistingScheduleRefusal, Icon::Critical);
  t.IgnoreNextEnter = 1;
  return Guard::Refused;
}

DispatchOutcome oneRound(Tournament& t, DialogService& dialogs, const SchedulerVariant& variant,
                         const SchedulerChoice& choice, const ScreenBuiltCheck& isBuilt) {
  const int division = t.CurrentDivision, round = t.CurrentRound;
  char letter = RoundPlanLetter(t, division, round);
  if (RoundNineBesideQuads(t, division, round)) {
    dialogs.message(kRoundNineQuadsClash, Icon::Critical);
    return stay();
  }
  std::string target;
  if (letter == 'L' || letter == 'H') target = variant.powerMatchScreen();
  else if (letter == 'P') target = variant.presetScreen(choice.type);
  else if (letter == 'Q') target = "frm7SetBracketQ";
  if (!target.empty() && !isBuilt(target)) return notYet(dialogs);

  if (choice.erase && DivisionScheduled(t, division)) {
    // No keeps the round as it stands: nothing is erased and nothing scheduled.
    if (!dialogs.askYesNo(kExistingScheduleQuestion, Icon::None)) return menu();
    eraseDivisionRounds(t, division, round, round);
  }
  switch (letter) {
    case 'L':
    case 'H':
      t.ThroughRound = static_cast<Int>(round - 1 < 1 ? 1 : round - 1);
      ComputeStandings(t);
      t.ListCursor = static_cast<Int>(choice.alternative ? kListCursorAlternativeSystem : 0);
      return show(target);
    case 'P': return show(target);
    case 'Q': t.QuadsFromDisplay = 0; return show(target);
    case 'N': return menu();
    default: return stay();
  }
}

}  // namespace

DivisionTeamCounts CountDivisionTeams(const Tournament& t, int division) {
  DivisionTeamCounts c;
  for (int team = 1; team <= kMaxEntity; ++team) {
    if (t.TeamDivision[team] != division || Trim(t.TeamName[team]).empty()) continue;
    ++c.named;
    if (t.TeamRating[team] > 0) ++c.rated;
  }
  return c;
}

SchedulingOptions SchedulingOptionsFor(const Tournament& t, int division, int round) {
  DivisionTeamCounts c = CountDivisionTeams(t, division);
  SchedulingOptions o;
  o.smallDivision = c.named <= 16;
  o.ratingCells = c.rated * 2 >= c.named;
  if (round >= 2) o.ratingCells = o.smallDivision = false;
  return o;
}

bool DivisionScheduled(const Tournament& t, int division) {
  for (int team = 1; team <= kMaxEntity; ++team) {
    if (t.TeamDivision[team] != division) continue;
    for (int r = 1; r <= LastOwnRound(t); ++r)
      if (t.Opponent(team, r) > 0) return true;
  }
  return false;
}

void EraseTeamRound(Tournament& t, int team, int round) { ClearTeamSchedule(t, team, round, false); }

// The choice carried out; DispatchScheduling makes the erasing of an old
// schedule and the writing of the new one a single save.
static DispatchOutcome dispatchSteps(Tournament& t, DialogService& dialogs, const SchedulerVariant& variant,
                                     const SchedulerChoice& choice, const ScreenBuiltCheck& isBuilt,
                                     std::string& shortDebates) {
  variant.beforeDispatch(t);
  if (!variant.offersType(choice.type)) return stay();
  if (!validDivision(t.CurrentDivision) || !validRound(t.CurrentRound)) return stay();
  t.SelectedIndex = choice.erase ? 1 : 0;

  switch (choice.type) {
    case kOneRound:
    case kPowerSeparation: return oneRound(t, dialogs, variant, choice, isBuilt);

    case kRatingCells: {
      if (!isBuilt("frm6RatingsOptimum")) return notYet(dialogs);
      Guard g = divisionGuard(t, dialogs, choice);
      if (g == Guard::Refused) return stay(true);
      if (g == Guard::Declined) return menu();
      return show("frm6RatingsOptimum");
    }

    case kSmallDivision: {
      // The choice may have been made for another division or round: check again.
      SchedulingOptions o = SchedulingOptionsFor(t, t.CurrentDivision, t.CurrentRound);
      if (!o.smallDivision) {
        dialogs.message(kSmallDivisionRefused, Icon::Critical);
        return stay();
      }
      if (!SmallDivisionSchedulesBuilt()) return notYet(dialogs);
      // An existing schedule is replaced only on the operator's word, as for every whole-division kind.
      Guard g = divisionGuard(t, dialogs, choice);
      if (g == Guard::Refused) return stay(true);
      if (g == Guard::Declined) return menu();
      int count = 0;
      for (int team = 1; team <= kMaxEntity; ++team)
        if (t.TeamDivision[team] == t.CurrentDivision) ++count;
      RunSmallDivision(t, dialogs, count);
      return menu();
    }

    case kRoundRobin: {
      if (!RoundRobinSchedulesBuilt()) return notYet(dialogs);
      Guard g = divisionGuard(t, dialogs, choice);
      if (g == Guard::Refused) return stay(true);
      if (g == Guard::Declined) return menu();
      shortDebates = RunRoundRobin(t, dialogs);
      return menu();
    }

    case kUilPresets:
      if (!isBuilt("frm5UILPair")) return notYet(dialogs);
      return show("frm5UILPair");
  }
  return stay();
}

DispatchOutcome DispatchScheduling(Tournament& t, DialogService& dialogs, const SchedulerVariant& variant,
                                   const SchedulerChoice& choice, const ScreenBuiltCheck& isBuilt) {
  SaveOperation save(t);
  std::string shortDebates;
  DispatchOutcome outcome = dispatchSteps(t, dialogs, variant, choice, isBuilt, shortDebates);
  save.commit();
  // The judges a round robin left short are named once the schedule is kept.
  if (!shortDebates.empty()) dialogs.message(shortDebates, Icon::Exclamation);
  return outcome;
}

void NcfcaSchedulerVariant::beforeDispatch(Tournament& t) const { BuildTeamCodeConflicts(t); }

}  // namespace kalv
