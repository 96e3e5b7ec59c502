#include "pairing/ApdaPairing.h"

#include <algorithm>
#include <tuple>

#include "data/Codec.h"
#include "data/DebatesHeld.h"
#include "data/QuadsModel.h"
#include "data/Savers.h"
#include "pairing/CommitPairList.h"
#include "pairing/PairingProcedures.h"
#include "pairing/PowerMatch.h"
#include "pairing/RoundScheduler.h"
#include "standings/Standings.h"

namespace kalv {

void EraseApdaRound(Tournament& t, int division, int round) {
  if (round < 1 || round > kMaxRound) return;
  for (int team = 1; team <= kMaxEntity; ++team) {
    if (t.TeamDivision[team] != division) continue;
    const Int outcome = t.RoundOutcome(team, round), flight = t.DebateFlight(team, round);
    EraseTeamRound(t, team, round);
    t.RoundOutcome(team, round) = outcome;
    t.DebateFlight(team, round) = flight;
  }
}

namespace {

// The number of rounds in which the team debated on the first side.
int FirstSides(const Tournament& t, int team) {
  int n = 0;
  for (int r = 1; r <= LastOwnRound(t); ++r)
    if (t.DebateSide(team, r) == 1) ++n;
  return n;
}

// Of two teams about to meet, the one that has had the first side less often
// takes it; the coin breaks a tie. Afterwards the coin shows 1 when `other`
// took the first side, 0 when `start` did. Returns {first side, second side}.
std::pair<int, int> FewerFirstSides(PairingRun& run, int start, int other) {
  const int fs = FirstSides(run.t, start), fo = FirstSides(run.t, other);
  const bool startFirst = fs < fo || (fs == fo && run.coin() == 1);
  const int wanted = startFirst ? 0 : 1;
  if (run.coin() != wanted) run.flipCoin();
  return startFirst ? std::pair{start, other} : std::pair{other, start};
}

// Middle-rule pull-up for odd bracket b: each lower bracket in turn, its
// teams in standings order visited from the middle outwards; the first team
// that takes part, may meet someone in the list and (in brackets 0-3) was
// never pulled up before. 0 if none.
int MiddlePullUp(const PairingRun& run, const std::vector<BracketEntry>& list, int b) {
  for (int j = b + 1; j <= run.lastBracket(); ++j) {
    std::vector<int> lower;
    for (int k = 1; k <= run.n; ++k) {
      const int x = run.ranked[static_cast<std::size_t>(k)];
      if (x >= 1 && x <= kMaxEntity && run.losses(x) == j) lower.push_back(x);
    }
    const int n = static_cast<int>(lower.size());
    if (n == 0) continue;
    // n/2 rounded to the nearest, a half to the even neighbour.
    int v = n / 2;
    if (n % 2 == 1 && v % 2 == 1) ++v;
    v = std::max(v, 1);
    int up = v, down = v;
    for (int visit = 1; visit <= n; ++visit) {
      int pos;
      if (visit % 2 == 1) pos = up--;
      else pos = down++;
      const int x = lower[static_cast<std::size_t>(pos - 1)];
      if (run.takesPart(x) && MeetsSomeone(run, list, x) && (b > 3 || !run.everPulledUp(x))) return x;
      if (up == 0 || down == n + 1) break;
    }
  }
  return 0;
}

}  // namespace

PairingOutcome PairApdaHighLow(Tournament& t, const MeetingRule& rule) {
  PairingRun run(t, rule);
  run.drawCoin();
  run.start();
  if (run.oddField()) run.chooseByeFree();
  const int ruleValue = EveningRuleValue(t);
  auto withoutRecord = [&](int team) { return run.placeWithoutRecord(team); };

  std::vector<BracketEntry> list;
  for (int b = 0; b <= run.lastBracket(); ++b) {
    list = BracketTeams(run, b, withoutRecord);
    if (list.empty()) continue;
    if (list.size() % 2 == 1) {
      const int x = ruleValue == 1 ? WeakestOppositionPullUp(run, list, b) : MiddlePullUp(run, list, b);
      if (x != 0) list.push_back({withoutRecord(x) + 100, x});
      std::stable_sort(list.begin(), list.end());
    }

    MatchTopAgainstBottom(run, list, b, [&](int a, int x) {
      auto [first, second] = FewerFirstSides(run, a, x);
      run.addDebate(first, second);
      run.markBracket(a, b);
      run.markBracket(x, b);
    });
    RepairInsideBracket(run, list, b);
  }
  RepairAcrossStandings(run);
  run.listBye();
  return run.outcome();
}

CompletionRule ApdaCompletionRule(Tournament& t) {
  CompletionRule how;
  // As in the brackets: the team that has had the first side less often
  // takes it; a coin, drawn at the first tie and turned after each, breaks
  // a tie.
  how.orderSides = [&t, coin = -1](int a, int b) mutable {
    const int fa = FirstSides(t, a), fb = FirstSides(t, b);
    if (fa != fb) return fa < fb ? std::pair{a, b} : std::pair{b, a};
    if (coin < 0) coin = t.rng.coin();
    const bool aFirst = coin == 1;
    coin = 1 - coin;
    return aFirst ? std::pair{a, b} : std::pair{b, a};
  };
  return how;
}

PairingOutcome ApdaHighLowRound(Tournament& t, bool erase) {
  const int division = t.CurrentDivision, round = t.CurrentRound;
  t.ThroughRound = static_cast<Int>(std::max(round - 1, 1));
  ComputeStandings(t);
  RecomputePullFlags(t, division, round);
  t.SelectedIndex = erase ? 1 : 0;
  const SchoolBlockRule rule;
  const PairingOutcome out = CompletePairing(t, rule, ApdaCompletionRule(t), PairApdaHighLow(t, rule));
  CommitPairList(t, round);
  for (int team : out.unpaired) EndDebateNotHeld(t, team, round);
  for (int team : out.erased) { SaveTeamResults(t, team); }
  t.SelectedIndex = 0;
  return out;
}

int ApdaSeedClass(const Tournament& t, int team) {
  const int r = t.TeamRating[team];
  return r >= 1 && r <= 3 ? r : 4;
}

const char* ApdaSeedName(int seedClass) {
  switch (seedClass) {
    case 1: return "Full";
    case 2: return "Half";
    case 3: return "Free";
    default: return "None";
  }
}

namespace {

bool MayMeetBySeed(const Tournament& t, int e, int x, int round) {
  for (int j = 1; j <= LastOwnRound(t); ++j)
    if (j != round && t.Opponent(x, j) == e) return false;
  if (t.TeamTeamBlock(x, e) == 1 || t.TeamTeamBlock(e, x) == 1) return false;
  return t.TeamSchool[e] <= 0 || t.TeamSchool[x] != t.TeamSchool[e];
}

// One attempt: the list by seed (random order within a seed) and each
// team's partner; false when more than one team found no partner.
bool PresetAttempt(Tournament& t, int division, int round, bool erase, std::vector<int>& listed,
                   std::vector<int>& partner) {
  std::fill(partner.begin(), partner.end(), 0);
  std::vector<std::tuple<int, int, int>> keys;
  for (int team = 1; team <= kMaxEntity; ++team) {
    // Leaving the existing schedule, a team keeps its debate, and so does one
    // whose debate took place against a contestant withdrawn since; one that
    // names a contestant deleted since, its debate not held, is paired anew.
    if (!erase && DebateKept(t, round, team)) continue;
    if (!TeamNamed(t, team) || t.TeamDivision[team] != division || t.StopScheduling[team] == 1) continue;
    keys.emplace_back(ApdaSeedClass(t, team), t.rng.randomKey(), team);
  }
  std::stable_sort(keys.begin(), keys.end());
  listed.clear();
  for (auto& [seed, key, team] : keys) listed.push_back(team);
  int alone = 0;
  for (std::size_t i = 0; i < listed.size(); ++i) {
    const int e = listed[i];
    if (partner[static_cast<std::size_t>(e)] != 0) continue;
    int found = 0;
    for (std::size_t j = listed.size(); j-- > 0;) {
      const int x = listed[j];
      if (x == e || partner[static_cast<std::size_t>(x)] != 0 || !MayMeetBySeed(t, e, x, round)) continue;
      found = x;
      break;
    }
    if (found == 0) {
      if (++alone > 1) return false;
      continue;
    }
    partner[static_cast<std::size_t>(e)] = found;
    partner[static_cast<std::size_t>(found)] = e;
  }
  return true;
}

std::string SeedLabel(const Tournament& t, int team) {
  return Trim(t.TeamCode[team]) + " (" + ApdaSeedName(ApdaSeedClass(t, team)) + ")";
}

}  // namespace

std::string ApdaPresetFailureMessage(int round) {
  return "Round " + CStr(round) + " was not paired: in each of " + CStr(kApdaPresetAttempts) +
         " attempts more than one team was left without an acceptable opponent. Nothing was scheduled.";
}

ApdaPresetResult PairApdaPresets(Tournament& t, DialogService& dialogs, int division, int round, bool erase) {
  ApdaPresetResult res;
  if (round < 1 || round > kMaxRound) return res;
  std::vector<int> partner(kEnt, 0);
  bool ok = false;
  while (!ok && res.attempts < kApdaPresetAttempts) {
    ++res.attempts;
    ok = PresetAttempt(t, division, round, erase, res.listed, partner);
  }
  if (ok) {
    int coin = t.rng.coin();
    std::vector<char> written(kEnt, 0);
    for (int f : res.listed) {
      if (written[static_cast<std::size_t>(f)]) continue;
      written[static_cast<std::size_t>(f)] = 1;
      const int g = partner[static_cast<std::size_t>(f)];
      if (g == 0) {
        res.lines.push_back(SeedLabel(t, f) + " vs.  (None)");
        EndDebateNotHeld(t, f, round);
        continue;
      }
      written[static_cast<std::size_t>(g)] = 1;
      const int ff = FirstSides(t, f), fg = FirstSides(t, g);
      const bool fFirst = ff < fg || (ff == fg && coin == 1);
      coin = fFirst ? 0 : 1;
      WriteDebate(t, round, fFirst ? f : g, fFirst ? g : f);
      res.lines.push_back(SeedLabel(t, f) + " vs. " + SeedLabel(t, g));
    }
    res.paired = true;
  }
  // Unpaired, whether or not a schedule was written: nothing of a debate that
  // did not take place stays.
  if (!ok)
    for (int team : res.listed) EndDebateNotHeld(t, team, round);
  for (int team : res.listed) { SaveTeamResults(t, team); }
  if (!ok) dialogs.message(ApdaPresetFailureMessage(round), Icon::Exclamation);
  return res;
}

}  // namespace kalv
