/*
 * Keeps the bookkeeping of one pairing: who can still be paired, who has the bye and which debate
 * each team is in. The standings, names and earlier rounds are read once at construction; start()
 * then resets the tables and must run before the sides due, the bye or a debate is set. WorkTable
 * row 0 is the shared state: giveBye and setDebate fill it, and takesPart stops offering a team
 * once it is nonzero. listBye comes after the last debate, and outcome() after that, since it
 * reads the finished PairList.
 */
#include "pairing/PairingCore.h"

#include <algorithm>

#include "data/Codec.h"
#include "data/DebatesHeld.h"
#include "pairing/CommitPairList.h"

namespace kalv {

namespace {
std::vector<int> rankedTeams(const Tournament& t) {
  const int n = std::clamp<int>(t.TeamOrder(0, 0), 0, kMaxEntity);
  std::vector<int> v(static_cast<std::size_t>(n) + 1, 0);
  for (int k = 1; k <= n; ++k) v[static_cast<std::size_t>(k)] = t.TeamOrder(k, 0);
  return v;
}
// Drops numbers outside 1..kMaxEntity for the conflict rule only; ranked keeps them so that its
// index stays the rank, which is why the loops over ranked test the range again.
std::vector<int> validTeams(const std::vector<int>& ranked) {
  std::vector<int> v;
  for (std::size_t k = 1; k < ranked.size(); ++k)
    if (ranked[k] >= 1 && ranked[k] <= kMaxEntity) v.push_back(ranked[k]);
  return v;
}
}  // namespace

PairingRun::PairingRun(Tournament& tour, const MeetingRule& rule)
    : t(tour),
      round(tour.CurrentRound),
      division(tour.CurrentDivision),
      n(std::clamp<int>(tour.TeamOrder(0, 0), 0, kMaxEntity)),
      ranked(rankedTeams(tour)),
      pulledUp_(kEnt, 0),
      pulledDown_(kEnt, 0),
      outcome_(kEnt, 0),
      named_(kEnt, 0) {
  if (round < 1 || round > kMaxRound) throw std::out_of_range("round " + std::to_string(round) + " outside 1..9");
  rule.build(t, round, validTeams(ranked), conflicts);
  for (int team = 1; team <= kMaxEntity; ++team) {
    const auto i = static_cast<std::size_t>(team);
    named_[i] = TeamNamed(t, team);
    // Only rounds before this one count, so in round 1 all three histories stay 0.
    for (int j = 1; j < round; ++j) {
      if (t.PullFlag(team, j) == 1) pulledUp_[i] = 1;
      if (t.PullFlag(team, j) == 2) pulledDown_[i] = 1;
      if (t.RoundOutcome(team, j) > 0) outcome_[i] = 1;
    }
  }
}

void PairingRun::start() {
  t.PairList.fill(0);
  t.WorkTable.fill(0);
  debates_ = 0;
  bye = 0;
  sideless = 0;
  dueAff = dueNeg = 0;
  erased_.clear();
  if (t.SelectedIndex == 1) {
    for (int team = 1; team <= kMaxEntity; ++team) {
      if (t.TeamDivision[team] != division || t.StopScheduling[team] == 1) continue;
      // Must be read before ClearTeamRound wipes the round, or no team would be reported as
      // erased.
      bool held = t.Opponent(team, round) != 0 || t.RoundOutcome(team, round) != 0;
      for (int slot = 1; slot <= kMaxSlot; ++slot) held = held || t.BallotJudge(team, round, slot) != 0;
      ClearTeamRound(t, team, round);
      if (held) erased_.push_back(team);
    }
  } else {
    // A team keeps its debate, and so does one whose debate took place
    // against a contestant withdrawn since (its result stands); one that
    // names a contestant deleted since, its debate not held, is paired anew.
    for (int k = 1; k <= n; ++k) {
      const int team = ranked[static_cast<std::size_t>(k)];
      if (DebateKept(t, round, team)) t.WorkTable(team, 0) = -1;
    }
  }
  // Counted after kept debates are marked -1 and then left alone, so oddField() does not change
  // while debates form.
  participants_ = 0;
  for (int k = 1; k <= n; ++k)
    if (takesPart(ranked[static_cast<std::size_t>(k)])) ++participants_;
}

bool PairingRun::takesPart(int team) const {
  return team >= 1 && team <= kMaxEntity && t.StopScheduling[team] == 0 && t.WorkTable(team, 0) == 0 &&
         named_[static_cast<std::size_t>(team)];
}

bool PairingRun::secondPullUp(int a, int b) const {
  // With 2 and 1 losses the first team would be the one pulled up, so its history decides; equal
  // losses involve no pull-up.
  const int la = losses(a), lb = losses(b);
  if (la == lb) return false;
  return everPulledUp(la > lb ? a : b);
}

int PairingRun::lastBracket() const {
  int most = 9;
  for (int k = 1; k <= n; ++k) {
    const int team = ranked[static_cast<std::size_t>(k)];
    if (team >= 1 && team <= kMaxEntity) most = std::max(most, losses(team));
  }
  return most;
}

void PairingRun::deriveSidesDue() {
  dueAff = dueNeg = 0;
  sideless = 0;
  for (int k = 1; k <= n; ++k) {
    const int team = ranked[static_cast<std::size_t>(k)];
    if (!takesPart(team)) continue;
    const int last = t.DebateSide(team, round - 1);
    if (last == 2) {
      t.WorkTable(team, 3) = 1;
      ++dueAff;
    } else if (last == 1) {
      t.WorkTable(team, 3) = 2;
      ++dueNeg;
    } else {
      // Overwritten on the way down the standings, so the lowest-ranked such team remains.
      sideless = team;
    }
  }
  if (!oddField() && sideless != 0) {
    // With 4 due affirmative and 3 negative, the team becomes negative and the counts are 4 and 4,
    // so the second test does not fire. Equal counts leave it without a side.
    if (dueAff > dueNeg) {
      t.WorkTable(sideless, 3) = 2;
      ++dueNeg;
    }
    if (dueNeg > dueAff) {
      t.WorkTable(sideless, 3) = 1;
      ++dueAff;
    }
  }
}

void PairingRun::giveBye(int team) {
  bye = team;
  t.RoundOutcome(team, round) = 1;
  // -1 takes the team out of takesPart without making paired() true; its PairList row waits for
  // listBye.
  t.WorkTable(team, 0) = -1;
}

int PairingRun::chooseByeFree() {
  for (int k = n; k >= 1; --k) {
    const int team = ranked[static_cast<std::size_t>(k)];
    if (takesPart(team) && !hadByeOrForfeit(team)) {
      giveBye(team);
      return team;
    }
  }
  return 0;
}

int PairingRun::chooseByeSided() {
  const int wanted = dueNeg < dueAff ? 1 : dueNeg > dueAff ? 2 : 0;
  for (int k = n; k >= 1; --k) {
    const int team = ranked[static_cast<std::size_t>(k)];
    if (!takesPart(team) || hadByeOrForfeit(team)) continue;
    if (wanted != 0 && sideDue(team) != wanted) continue;
    giveBye(team);
    // With 3 teams due each side and one without, a bye to an affirmative team hands that side on,
    // keeping 3 against 3.
    if (sideless != 0 && sideless != team) {
      t.WorkTable(sideless, 3) = t.WorkTable(team, 3);
      t.WorkTable(team, 3) = 0;
    }
    return team;
  }
  return 0;
}

int PairingRun::addDebate(int aff, int neg) {
  if (debates_ >= PairingState::kMaxDebates)
    throw std::out_of_range("more than " + std::to_string(PairingState::kMaxDebates) + " debates");
  ++debates_;
  setDebate(debates_, aff, neg);
  return debates_;
}

// Teams that leave row k keep their old WorkTable entries until another call places them, so a
// swap must rewrite both debates.
void PairingRun::setDebate(int k, int aff, int neg) {
  t.PairList(k, 0) = static_cast<Int>(aff);
  t.PairList(k, 1) = static_cast<Int>(neg);
  t.WorkTable(aff, 0) = static_cast<Int>(neg);
  t.WorkTable(neg, 0) = static_cast<Int>(aff);
  t.WorkTable(aff, 1) = static_cast<Int>(k);
  t.WorkTable(neg, 1) = static_cast<Int>(k);
}

void PairingRun::markBracket(int team, int bracket) {
  t.WorkTable(team, 4) = static_cast<Int>(bracket);
  t.PairedBracket(team, round) = static_cast<Int>(bracket);
  t.BracketMark(team, round) = 9;
}

void PairingRun::listBye() {
  if (bye == 0) return;
  if (debates_ >= PairingState::kMaxDebates) throw std::out_of_range("no row left for the bye");
  // The bye row counts in debates() from here on.
  ++debates_;
  t.PairList(debates_, 0) = static_cast<Int>(bye);
  t.PairList(debates_, 1) = 0;
  t.RoundOutcome(bye, round) = 1;
}

int PairingRun::firstTakingPart(int except, int side) const {
  for (int k = 1; k <= n; ++k) {
    const int team = ranked[static_cast<std::size_t>(k)];
    if (team != except && takesPart(team) && (side == 0 || sideDue(team) == side)) return team;
  }
  return 0;
}

PairingOutcome PairingRun::outcome() const {
  PairingOutcome o;
  for (int k = 1; k <= n; ++k) {
    const int team = ranked[static_cast<std::size_t>(k)];
    if (takesPart(team)) o.unpaired.push_back(team);
  }
  // An erased team that got a new debate or the listed bye is left out; one still unpaired appears
  // in both lists.
  std::vector<char> listed(kEnt, 0);
  for (int k = 1; k <= debates_; ++k)
    for (int j = 0; j < 2; ++j) {
      const int team = t.PairList(k, j);
      if (team >= 1 && team <= kMaxEntity) listed[static_cast<std::size_t>(team)] = 1;
    }
  for (int team : erased_)
    if (!listed[static_cast<std::size_t>(team)]) o.erased.push_back(team);
  return o;
}

}  // namespace kalv
