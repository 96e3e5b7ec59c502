/*
 * Pairs one round of one division by its teams' records and stores the result in the tournament.
 * The round's settings select a PowerProcedure value, and that value picks both the procedure that
 * pairs and the side and bracket rules for completing what it leaves over. The steps share the
 * Tournament and their order counts: display counters and pull flags come first, then the pairing,
 * then its commit, and after that the clean-up of teams with no debate. One SaveOperation spans
 * the run.
 */
#include "pairing/PowerMatch.h"

#include "data/Codec.h"
#include "data/Savers.h"
#include "data/SaveOperation.h"
#include "pairing/CommitPairList.h"
#include "pairing/PairingProcedures.h"

namespace kalv {

void RecomputePullFlags(Tournament& t, int division, int round) {
  for (int team = 1; team <= kMaxEntity; ++team) {
    if (t.TeamDivision[team] != division || t.StopScheduling[team] == 1 || !TeamNamed(t, team)) continue;
    for (int j = 2; j < round && j <= kMaxRound; ++j) {
      // Cleared before the tests below, so a round with another letter, no valid opponent or equal
      // records ends at 0 instead of keeping an old flag.
      t.PullFlag(team, j) = 0;
      const char letter = RoundLetter(t, division, j);
      const int o = t.Opponent(team, j);
      if ((letter != 'L' && letter != 'H') || o < 1 || o > kMaxEntity) continue;
      // The records compared are those before round j: for j = 3, one win against two after round
      // 2 gives flag 1, and two against one gives flag 2.
      const int mine = t.CumulativeWins(team, j - 1), theirs = t.CumulativeWins(o, j - 1);
      if (mine < theirs) t.PullFlag(team, j) = 1;
      else if (theirs < mine) t.PullFlag(team, j) = 2;
    }
  }
}

PowerProcedure ChoosePowerProcedure(const Tournament& t) {
  using P = PowerProcedure;
  const int division = t.CurrentDivision, round = t.CurrentRound;
  if (Col(t.TournLines[8], 4) == '8') return P::FourPersonFormat;
  const char letter = RoundLetter(t, division, round);
  const bool flips = division >= 1 && division <= kMaxDivision && t.FlipCoin[division] == 1;
  const bool odd = round % 2 == 1;
  const bool alternative = t.ListCursor == kListCursorAlternativeSystem;
  const int n = t.TeamOrder(0, 0);
  if (letter == 'H') {
    if (flips || odd) return P::HighHighFree;
    return alternative ? P::SideDueGroups : P::HighHighSideDue;
  }
  if (letter == 'L') {
    if (flips) return P::HighLowFree;
    // The limits are strict. Without the coin, 24 ranked teams in round 5 take HighLowOddRound and
    // 25 take HighLowFree; in round 4, 49 take SideDueGroups and 50 take HighLowSideDue. The
    // alternative system takes the small-field choice at any size.
    if (odd) return alternative || n < 25 ? P::HighLowOddRound : P::HighLowFree;
    return alternative || n < 50 ? P::SideDueGroups : P::HighLowSideDue;
  }
  return P::None;
}

CompletionRule CompletionFor(PowerProcedure p) {
  using P = PowerProcedure;
  CompletionRule how;
  switch (p) {
    case P::FourPersonFormat: how.sides = CompletionSides::FourPersonLock; break;
    case P::SideDueGroups:
    case P::HighLowSideDue: how.sides = CompletionSides::DueFromLastRound; break;
    case P::HighHighSideDue:
      how.sides = CompletionSides::DueFromLastRound;
      how.marksBrackets = false;
      break;
    case P::HighHighFree: how.marksBrackets = false; break;
    case P::HighLowFree:
    case P::HighLowOddRound:
    case P::None: break;
  }
  return how;
}

static PairingOutcome runProcedureAlone(Tournament& t, PowerProcedure p, const MeetingRule& rule) {
  switch (p) {
    case PowerProcedure::FourPersonFormat: return PairFourPersonFormat(t, rule);
    case PowerProcedure::SideDueGroups: return PairSideDueGroups(t, rule);
    case PowerProcedure::HighLowFree: return PairHighLowFree(t, rule);
    case PowerProcedure::HighLowOddRound: return PairHighLowOddRound(t, rule);
    case PowerProcedure::HighLowSideDue: return PairHighLowSideDue(t, rule);
    case PowerProcedure::HighHighFree: return PairHighHighFree(t, rule);
    case PowerProcedure::HighHighSideDue: return PairHighHighSideDue(t, rule);
    case PowerProcedure::None: break;
  }
  return {};
}

PairingOutcome RunPowerProcedure(Tournament& t, PowerProcedure p, const MeetingRule& rule) {
  if (p == PowerProcedure::None) return {};
  // The procedure runs as an argument, so its pairing is finished before CompletePairing starts.
  // CompletionFor reads nothing but p, so the order among the arguments does not matter.
  return CompletePairing(t, rule, CompletionFor(p), runProcedureAlone(t, p, rule));
}

std::string UnpairedTeamsMessage(const Tournament& t, int round, const std::vector<int>& teams) {
  const bool one = teams.size() == 1;
  std::string text = "No opponent could be found in round " + CStr(round) + " for " +
                     (one ? std::string("this team, so it has")
                          : "these " + CStr(static_cast<long long>(teams.size())) + " teams, so they have") +
                     " no debate in this round:";
  for (int team : teams) text += "\n" + Trim(t.TeamName[team]) + " (" + CStr(team) + ")";
  return text;
}

// The run of a power-matched round, from the pull flags to the saved teams;
// PowerMatchRound makes it one save.
static PowerProcedure powerMatchSteps(Tournament& t, DialogService& dialogs, const MeetingRule& rule) {
  // PowerMatchPager counts brackets in PlacementMode from 0 and takes MaxBracketUsed as the least
  // last bracket; a larger value from an earlier run would keep it ticking through empty brackets.
  t.PlacementMode = 0;
  t.MaxBracketUsed = 0;
  t.RangeStart = 1;
  if (t.CurrentRound > 1) RecomputePullFlags(t, t.CurrentDivision, t.CurrentRound);
  const PowerProcedure p = ChoosePowerProcedure(t);
  if (p == PowerProcedure::None) return p;
  const PairingOutcome out = RunPowerProcedure(t, p, rule);
  if (!out.unpaired.empty()) dialogs.message(UnpairedTeamsMessage(t, t.CurrentRound, out.unpaired), Icon::Exclamation);
  CommitPairList(t, t.CurrentRound);
  for (int team : out.unpaired) EndDebateNotHeld(t, team, t.CurrentRound);
  for (int team : out.erased) { SaveTeamResults(t, team); }
  return p;
}

PowerProcedure PowerMatchRound(Tournament& t, DialogService& dialogs, const MeetingRule& rule) {
  SaveOperation save(t);
  const PowerProcedure p = powerMatchSteps(t, dialogs, rule);
  save.commit();
  return p;
}

}  // namespace kalv
