#include "placement/BoardOptimisers.h"

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <vector>

#include "data/Codec.h"
#include "data/DebateDecision.h"
#include "data/SaveOperation.h"
#include "data/Sorts.h"
#include "placement/BoardPasses.h"
#include "placement/BoardRound.h"
#include "data/EntityRanges.h"
#include "placement/PlacementCommon.h"

namespace kalv::board {

namespace {

std::size_t TeamJudgeCell(int team, int judge) { return static_cast<std::size_t>(team + judge * kEnt); }

}  // namespace

std::vector<unsigned char> JudgesHeardTeams(const Tournament& t, int except, int lastRound) {
  std::vector<unsigned char> heard(static_cast<std::size_t>(kEnt) * kEnt, 0);
  for (int k = 1; k <= std::min(lastRound, kMaxRound); ++k) {
    if (k == except) continue;
    for (int team = 1; team <= kMaxEntity; ++team)
      for (int s = 1; s <= kMaxSlot; ++s)
        if (const int j = SlotJudge(t, team, k, s)) heard[static_cast<std::size_t>(team + j * kEnt)] = 1;
  }
  return heard;
}

int PanelPrefSum(const Tournament& t, int team, int r) {
  int sum = 0;
  for (int s = 1; s <= kMaxSlot; ++s) sum += Pref(t, team, SlotJudge(t, team, r, s));
  return sum;
}

bool FitsBothTeams(const Tournament& t, int judge, int a, int n) {
  return IsEntity(judge) && IsEntity(a) && IsEntity(n) && t.JudgeTeamFit(judge, a) == 1 &&
         t.JudgeTeamFit(judge, n) == 1;
}

void SetDebateSlot(Tournament& t, int a, int r, int slot, int judge) {
  t.BallotJudge(a, r, slot) = static_cast<Int>(judge);
  if (const int n = t.Opponent(a, r); IsEntity(n)) t.BallotJudge(n, r, slot) = static_cast<Int>(judge);
}

std::string MoveKey(int figure, char grade, int slot, int team) {
  return RightNum(std::clamp(figure, 0, 99), 2) + grade + CStr(slot) + "   " + Str(team);
}

BoardMove FirstMove(Tournament& t) {
  if (t.SortList4.count == 0) return {};
  if (t.SortList4.count > 1) SortBuffer4(t);
  const std::string& first = t.SortList4[1];
  BoardMove m;
  m.team = t.SortList4.itemNumber(1);
  m.slot = first.size() > 3 ? first[3] - '0' : 0;
  if (!IsEntity(m.team) || m.slot < 1 || m.slot > kMaxSlot) return {};
  return m;
}

// ---------------------------------------------------------------------------
// Find Place for Full Commitment Judges

void BuildFullCommitmentFit(Tournament& t, int r) {
  t.JudgeTeamFit.fill(0);
  if (r < 1 || r > kMaxRound) return;
  const std::vector<unsigned char> heard = JudgesHeardTeams(t, r, kMaxRound);
  const int maxTeam = LastTeam(t);
  for (int j = 1; j <= LastJudge(t); ++j) {
    if (!IsNamed(t.JudgeName[j]) || t.JudgeStop[j] == 1) continue;
    for (int team = 1; team <= maxTeam; ++team) {
      if (t.TeamJudgePref(team, j) > 5 || t.TeamJudgeBlock(team, j) > 0 ||
          placement::SameSchool(t.JudgeSchool[j], t.TeamSchool[team]) || heard[TeamJudgeCell(team, j)])
        continue;
      t.JudgeTeamFit(j, team) = 1;
    }
  }
}

int PlaceFullCommitmentJudges(Tournament& t, int d, int r) {
  if (r < 1 || r > kMaxRound) return 0;
  for (int j = 1; j <= kMaxEntity; ++j)
    t.WorkTable(j, kCandidates) = t.WorkTable(j, kSeated) = t.WorkTable(j, kSlotOneOf) = 0;
  // Rounds 8 and 9: every judge still short of the commitment is owed a
  // seat and any seated judge may give way, for a gain. Earlier rounds:
  // only judges committed to all eight rounds, and they may displace
  // judges committed to fewer, for no loss.
  const bool lastRounds = r >= 8;
  const std::vector<unsigned char> sitting = placement::JudgesSittingInRound(t, r);
  const int maxTeam = LastTeam(t), maxJudge = LastJudge(t), slots = PrelimSlots(t);
  for (int j = 1; j <= kMaxEntity; ++j)
    if (lastRounds || t.WorkTable(j, kCommitment) < 8) t.WorkTable(j, kSeated) = 1;
  for (int j = 1; j <= maxJudge; ++j) {
    const int owed = t.WorkTable(j, kCommitment);
    const bool owesSeat = lastRounds ? t.WorkTable(j, kJudged) < owed : owed == 8;
    if (owesSeat && t.PrelimAvailability(j, r) > 0 && t.JudgeStop[j] != 1 && t.DivisionEligibility(j, d) == 1 &&
        !sitting[static_cast<std::size_t>(j)])
      t.WorkTable(j, kCandidates) = 1;
  }
  // Each judge still owed a seat lists its moves over the debates it fits
  // (both teams, no region clash) and takes the first. A debate whose
  // ballot is entered keeps its judges and its empty seats.
  int seated = 0;
  auto seatOwedJudges = [&](const std::function<void(int j, int a, int n)>& listMoves) {
    for (int j = 1; j <= maxJudge; ++j) {
      if (t.WorkTable(j, kCandidates) <= 0) continue;
      t.SortList4.clear();
      for (int a = 1; a <= maxTeam; ++a)
        if (const int n = InDivision(t, a, d) && !DebateEntered(t, r, a) ? DebateOpponent(t, a, r) : 0;
            n && FitsBothTeams(t, j, a, n))
          listMoves(j, a, n);
      if (const BoardMove m = FirstMove(t); m.team) {
        SetDebateSlot(t, m.team, r, m.slot, j);
        t.WorkTable(j, kCandidates) = 0;
        ++seated;
      }
    }
  };
  // An empty slot, the two preferences within one of each other, the
  // lowest sum first.
  seatOwedJudges([&](int j, int a, int n) {
    const int pa = Pref(t, a, j), pn = Pref(t, n, j);
    if (std::abs(pa - pn) > 1) return;
    for (int s = 1; s <= slots; ++s)
      if (t.BallotJudge(a, r, s) == 0) t.SortList4.add(MoveKey(pa + pn + 10, 'A', s, a));
  });
  // The seat of a judge who may give way, where the debate stays within one
  // of mutual and its sum does not rise.
  const int minimumGain = lastRounds ? 1 : 0;
  seatOwedJudges([&](int j, int a, int n) {
    const int sa = PanelPrefSum(t, a, r), sn = PanelPrefSum(t, n, r);
    for (int s = 1; s <= slots; ++s) {
      const int k = SlotJudge(t, a, r, s);
      if (!k || t.WorkTable(k, kSeated) != 1) continue;
      const int sa2 = sa - Pref(t, a, k) + Pref(t, a, j), sn2 = sn - Pref(t, n, k) + Pref(t, n, j);
      const int gain = sa + sn - sa2 - sn2;
      if (std::abs(sa2 - sn2) > 1 || sa2 + sn2 > sa + sn || gain < minimumGain) continue;
      t.SortList4.add(MoveKey(50 - gain, sa2 == sn2 ? 'B' : 'C', s, a));
    }
  });
  return seated;
}

bool FullCommitmentCommand(Tournament& t, int d, int r) {
  if (r < 1 || r > kMaxRound || RoundClosed(t, d, r)) return false;
  SaveOperation save(t);
  BuildFullCommitmentFit(t, r);
  PlaceFullCommitmentJudges(t, d, r);
  SaveBoardRound(t, d, r);
  save.commit();
  CountNeedAndHave(t, r);
  return true;
}

// ---------------------------------------------------------------------------
// The staged optimisers

namespace {

// One stage: the categories the two teams must have given a judge (or none)
// and the slots it fills, in order.
struct PanelStage {
  int aff, neg;
  std::vector<int> slots;
};

struct StagedPanels {
  Tournament& t;
  int d, r;
  bool ignoreGeography;
  std::vector<int> debates{};  // first-listed teams, position p at index p - 1
  std::vector<int> status = std::vector<int>(kEnt, 0);
  std::vector<int> used = std::vector<int>(kEnt, 0);
  std::vector<unsigned char> eligible{};   // judge + position*401
  std::vector<unsigned char> candidate{};  // the stage's fits, same shape

  std::size_t cell(int j, int p) const { return static_cast<std::size_t>(j + p * kEnt); }
  int positions() const { return static_cast<int>(debates.size()); }

  // Judges the division's debates held in the other rounds up to lastRound;
  // the priority of each judge (1 owes rounds it can judge, 2 owes more than
  // remain, 0 neither).
  void rankJudges(int lastRound) {
    std::vector<int> judged(kEnt, 0);
    for (int k = 1; k <= lastRound; ++k) {
      if (k == r) continue;
      for (int a = 1; a <= kMaxEntity; ++a)
        if (InDivision(t, a, d) && placement::CountsDebate(t, a, k))
          for (int s = 1; s <= kMaxSlot; ++s)
            if (const int j = SlotJudge(t, a, k, s)) ++judged[static_cast<std::size_t>(j)];
    }
    // A judge on any panel of the round, in any division, is not placed again.
    const std::vector<unsigned char> sitting = placement::JudgesSittingInRound(t, r);
    for (int j = 1; j <= kMaxEntity; ++j) used[static_cast<std::size_t>(j)] = sitting[static_cast<std::size_t>(j)];
    for (int j = 1; j <= LastJudge(t); ++j) {
      const int owed = t.WorkTable(j, kCommitment);
      if (t.JudgeStop[j] == 1 || !IsNamed(t.JudgeName[j]) || t.PrelimAvailability(j, r) <= 0 || owed <= 0) continue;
      const int remainder = owed - judged[static_cast<std::size_t>(j)];
      int& st = status[static_cast<std::size_t>(j)];
      if (r >= 8) {
        st = remainder > 0 ? 1 : 0;
        continue;
      }
      int roundsLeft = 0;
      for (int k = r; k <= 8; ++k) roundsLeft += t.PrelimAvailability(j, k) > 0;
      st = remainder > roundsLeft ? 2 : remainder <= 0 ? 0 : 1;
    }
  }

  // The rounds 1 to r the team lost, each once whatever its panel: a
  // forfeit without a decision in slot 1 (RoundRecord of its code alone),
  // otherwise the ballots (RoundLost).
  int lostRounds(int team) const {
    int lost = 0;
    for (int k = 1; k <= r; ++k) {
      const DebateBallots b = BallotsOf(t, team, k);
      const WinsLosses code = RoundRecord(b, 0);
      lost += code.losses > 0 || (code.wins == 0 && RoundLost(b, PrelimSlots(t)));
    }
    return lost;
  }

  // The debates of the division in the round, in team order; with inItOnly
  // only those where a team has lost fewer than four rounds. A debate whose
  // ballot is entered keeps its empty seats.
  void listDebates(bool inItOnly) {
    for (int a = 1; a <= kMaxEntity; ++a) {
      if (!InDivision(t, a, d) || !IsNamed(t.TeamName[a])) continue;
      if (t.BallotDecision(a, r, 1) <= 0 && t.RoundOutcome(a, r) != 0) continue;
      if (DebateEntered(t, r, a)) continue;
      const int n = DebateOpponent(t, a, r);
      if (!n || (inItOnly && lostRounds(a) >= 4 && lostRounds(n) >= 4)) continue;
      debates.push_back(a);
    }
  }

  int schoolRegion(int school) const {
    return school > 400 && school <= 400 + kMaxEntity ? t.SchoolRegion[school - 400] : 0;
  }

  void markEligible() {
    eligible.assign(static_cast<std::size_t>(kEnt) * static_cast<std::size_t>(positions() + 1), 0);
    candidate.assign(eligible.size(), 0);
    // A judge on a ballot of either team in any other round may not hear
    // the debate, the rounds after this one included.
    const std::vector<unsigned char> heard = JudgesHeardTeams(t, r, kMaxRound);
    for (int p = 1; p <= positions(); ++p) {
      const int a = debates[static_cast<std::size_t>(p - 1)], n = t.Opponent(a, r);
      const int ra = schoolRegion(t.TeamSchool[a]), rn = schoolRegion(t.TeamSchool[n]);
      for (int j = 1; j <= LastJudge(t); ++j) {
        if (status[static_cast<std::size_t>(j)] <= 0 || !IsNamed(t.JudgeName[j]) || t.DivisionEligibility(j, d) != 1)
          continue;
        const int school = t.JudgeSchool[j], g = schoolRegion(school);
        if (placement::SameSchool(school, t.TeamSchool[a]) || placement::SameSchool(school, t.TeamSchool[n])) continue;
        if (!ignoreGeography && ra != rn && g > 0 && (g == ra || g == rn)) continue;
        if (t.TeamJudgeBlock(a, j) > 0 || t.TeamJudgeBlock(n, j) > 0) continue;
        if (t.TeamJudgePref(a, j) > 4 || t.TeamJudgePref(n, j) > 4) continue;
        if (heard[TeamJudgeCell(a, j)] || heard[TeamJudgeCell(n, j)]) continue;
        eligible[cell(j, p)] = 1;
      }
    }
  }

  int runStage(const PanelStage& stage) {
    const int maxJudge = LastJudge(t);
    std::fill(candidate.begin(), candidate.end(), 0);
    for (int p = 1; p <= positions(); ++p) {
      const int a = debates[static_cast<std::size_t>(p - 1)], n = t.Opponent(a, r);
      for (int j = 1; j <= maxJudge; ++j) {
        const int pa = t.TeamJudgePref(a, j), pn = t.TeamJudgePref(n, j);
        candidate[cell(j, p)] = eligible[cell(j, p)] && (pa == 0 || pa == stage.aff) && (pn == 0 || pn == stage.neg);
      }
    }
    // Judges: class 1 before class 2, fewer fitting debates first. Debates:
    // fewer fitting judges first. The count fields are wide enough for a
    // round of 200 debates and 400 judges.
    t.SortList5.clear();
    for (int j = 1; j <= maxJudge; ++j) {
      if (status[static_cast<std::size_t>(j)] <= 0 || !IsNamed(t.JudgeName[j])) continue;
      int count = 0;
      for (int p = 1; p <= positions(); ++p) count += candidate[cell(j, p)];
      t.SortList5.add(CStr(status[static_cast<std::size_t>(j)]) + RightNum(count + 100, 3) + R3(j));
    }
    SortBuffer5(t);
    t.SortList2.clear();
    for (int p = 1; p <= positions(); ++p) {
      int count = 0;
      for (int j = 1; j <= maxJudge; ++j) count += candidate[cell(j, p)];
      t.SortList2.add(RightNum(count + 100, 3) + R3(p));
    }
    SortBuffer2(t);

    int placed = 0;
    for (int s : stage.slots) {
      if (s > PrelimSlots(t)) continue;  // panels fill only the seats a debate has
      for (int i = 1; i <= t.SortList5.count; ++i) {
        const int j = t.SortList5.itemNumber(i);
        if (!IsEntity(j) || used[static_cast<std::size_t>(j)]) continue;
        for (int k = 1; k <= t.SortList2.count; ++k) {
          const int p = t.SortList2.itemNumber(k);
          if (p < 1 || p > positions() || !candidate[cell(j, p)]) continue;
          const int a = debates[static_cast<std::size_t>(p - 1)];
          if (t.BallotJudge(a, r, s) != 0 || !IsEntity(t.Opponent(a, r))) continue;
          SetDebateSlot(t, a, r, s, j);
          used[static_cast<std::size_t>(j)] = a;
          ++placed;
          break;
        }
      }
    }
    return placed;
  }
};

int RunStagedPanels(Tournament& t, int d, int r, bool ignoreGeography, int lastJudgedRound, bool inItOnly,
                    const std::vector<PanelStage>& stages) {
  if (r < 1 || r > kMaxRound) return 0;
  StagedPanels run{t, d, r, ignoreGeography};
  run.rankJudges(lastJudgedRound);
  run.listDebates(inItOnly);
  run.markEligible();
  int placed = 0;
  for (const PanelStage& stage : stages) placed += run.runStage(stage);
  return placed;
}

}  // namespace

int OptimizePowerMatchPanels(Tournament& t, int d, int r, bool inItOnly, bool ignoreGeography) {
  static const std::vector<PanelStage> stages = {{1, 1, {1, 2, 3}}, {2, 2, {1, 2, 3}}, {2, 1, {1, 2, 3}},
                                                 {1, 2, {1, 2, 3}}, {3, 3, {1, 2, 3}}, {2, 3, {1, 2, 3}},
                                                 {3, 2, {1, 2, 3}}};
  return RunStagedPanels(t, d, r, ignoreGeography, 8, inItOnly, stages);
}

int OptimizePresetPanels(Tournament& t, int d, int r, bool ignoreGeography) {
  // The seventh stage repeats the marks of the fourth.
  static const std::vector<PanelStage> stages = {{1, 1, {1}},       {2, 2, {1, 2}},    {3, 3, {1, 2, 3}},
                                                 {2, 1, {1, 2, 3}}, {4, 4, {1, 2, 3}}, {1, 2, {1, 2, 3}},
                                                 {2, 1, {1, 2, 3}}, {2, 3, {1, 2, 3}}};
  return RunStagedPanels(t, d, r, ignoreGeography, kMaxRound, false, stages);
}

bool PowerMatchOptimiserCommand(Tournament& t, int d, int r, bool inItOnly, bool ignoreGeography) {
  if (r < 1 || r > kMaxRound || RoundClosed(t, d, r)) return false;
  SaveOperation save(t);
  OptimizePowerMatchPanels(t, d, r, inItOnly, ignoreGeography);
  CountNeedAndHave(t, r);
  SaveBoardRound(t, d, r);
  save.commit();
  return true;
}

bool PresetOptimiserCommand(Tournament& t, int d, int r, bool ignoreGeography) {
  if (r < 1 || r > kMaxRound || RoundClosed(t, d, r)) return false;
  SaveOperation save(t);
  OptimizePresetPanels(t, d, r, ignoreGeography);
  CountNeedAndHave(t, r);
  SaveBoardRound(t, d, r);
  save.commit();
  return true;
}

}  // namespace kalv::board
