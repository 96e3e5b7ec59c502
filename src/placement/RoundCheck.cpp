#include "placement/RoundCheck.h"
#include "data/QuadsModel.h"

#include <algorithm>

#include "data/Codec.h"
#include "data/DebatesHeld.h"
#include "data/Settings.h"
#include "placement/PlacementCommon.h"
#include "data/EntityRanges.h"

namespace kalv::displays {

namespace {

// One division's round as the checks see it.
class RoundChecker {
 public:
  RoundChecker(Tournament& t, int d, int r) : t_(t), d_(d), r_(r), format_(TournamentFormat(t)) {
    // The round's debates, each through the team that lists it (the team
    // left of one whose first-listed team is gone), its judges and room
    // held there.
    for (int team = 1; team <= kMaxEntity; ++team) {
      if (!inDivision(team)) continue;
      teams_.push_back(team);
      if (ListsDebate(t, r, team)) debates_.push_back(team);
    }
    flighted_ = IsFlighted(t, d);
  }

  RoundCheckResult run() {
    RoundCheckResult res;
    res.caption = "Round " + std::to_string(r_) + " Check ";
    const std::string name = Trim(t_.TournLines[3 + d_]);
    if (!name.empty()) res.caption += "for Division " + std::to_string(d_) + " -- " + name;
    auto& f = res.frames;
    unscheduled(f[kUnscheduledTeams]);
    tooOften(f[kTeamTooOften]);
    metBefore(f[kMetBefore]);
    sides(f[kSideProblem]);
    ownSchool(f[kOwnSchool]);
    noJudges(f[kNoJudges]);
    judgeTooOften(f[kJudgeTooOften]);
    perSlot(f[kJudgeBlocked],
            [this](int aff, int j) { return barred(aff, j) || barred(NamedOpponent(t_, r_, aff), j); });
    heardBefore(f[kJudgeHeardBefore]);
    perSlot(f[kJudgeRoundOff],
            [this](int, int j) { return t_.PrelimAvailability(j, r_) == 0 || t_.JudgeStop[j] == 1; });
    perSlot(f[kJudgeBlockedDivision], [this](int, int j) { return t_.DivisionEligibility(j, d_) == 0; });
    rooms(f[kNoRooms], f[kRoomTooOften], f[kRoomNotToUse]);
    res.sameSchool = sameSchool();
    return res;
  }

 private:
  bool inDivision(int team) const {
    return t_.TeamDivision[team] == d_ && TeamNamed(t_, team) && t_.StopScheduling[team] != 1;
  }
  int slots() const { return std::clamp<int>(t_.PrelimJudges, 0, kMaxSlot); }
  static void mark(CheckFrame& f, int n) {
    ++f.problems;
    auto at = std::lower_bound(f.marked.begin(), f.marked.end(), n);
    if (at == f.marked.end() || *at != n) f.marked.insert(at, n);
  }

  // A team without a debate of the round and without a bye or forfeit. A
  // debate that took place against a contestant withdrawn since is its
  // debate; one with a contestant deleted since that did not is none.
  void unscheduled(CheckFrame& f) {
    f.kind = Marks::Teams;
    for (int team : teams_)
      if (!DebateKept(t_, r_, team) && t_.RoundOutcome(team, r_) == 0) mark(f, team);
  }

  void tooOften(CheckFrame& f) {
    f.kind = Marks::Teams;
    for (int team : teams_) {
      if (t_.DebateSide(team, r_) == 1) {
        for (int other : debates_)
          if (other != team && t_.Opponent(other, r_) == team) mark(f, team);
        continue;
      }
      int named = 0;
      for (int other = 1; other <= t_.MaxTeam && other <= kMaxEntity; ++other)
        if (other != team && TeamNamed(t_, other) && t_.StopScheduling[other] != 1 && t_.DebateSide(other, r_) == 1 &&
            t_.Opponent(other, r_) == team)
          ++named;
      if (named > 1) mark(f, team);
    }
  }

  void metBefore(CheckFrame& f) {
    f.kind = Marks::Teams;
    for (int team : teams_) {
      const int opp = NamedOpponent(t_, r_, team);
      if (opp == 0) continue;
      for (int k = 1; k < r_; ++k)
        if (t_.Opponent(team, k) == opp) {
          mark(f, team);
          break;
        }
    }
  }

  void sides(CheckFrame& f) {
    f.kind = Marks::Teams;
    if (format_ == 'A') {
      if (r_ < 5) return;
      for (int team : teams_) {
        if (t_.RoundOutcome(team, r_) != 0) continue;
        int aff = 0, neg = 0;
        for (int k = 1; k <= kMaxRound; ++k) {
          if (RoundHeldByQuads(t_, k)) continue;
          aff += t_.DebateSide(team, k) == 1;
          neg += t_.DebateSide(team, k) == 2;
        }
        if (aff > 4 || neg > 4) mark(f, team);
      }
      return;
    }
    if (r_ % 2 != 0 || r_ > 8 || t_.FlipCoin[d_] == 1) return;
    for (int team : teams_)
      if (t_.RoundOutcome(team, r_) == 0 && t_.DebateSide(team, r_) == 2 && t_.DebateSide(team, r_ - 1) == 2)
        mark(f, team);
  }

  void ownSchool(CheckFrame& f) {
    f.kind = Marks::Teams;
    for (int team : teams_) {
      const int opp = NamedOpponent(t_, r_, team);
      if (opp != 0 && t_.TeamSchool[team] > 400 && t_.TeamSchool[team] == t_.TeamSchool[opp]) mark(f, team);
    }
  }

  void noJudges(CheckFrame& f) {
    f.kind = Marks::None;
    if (format_ == 'K') t_.PrelimJudges = 1;
    for (int aff : debates_)
      for (int s = 1; s <= slots(); ++s)
        if (t_.BallotJudge(aff, r_, s) == 0) ++f.problems;
    if (format_ == 'K') t_.PrelimJudges = 3;
  }

  // A judge seated on the division's debates counts his seats in every
  // division of the round, every slot. He may hold two only when both lie in
  // flighted divisions, one debate in flight A and the other in flight B:
  // two slots of one debate, or two debates of the same flight, are one
  // problem too. Flights not yet drawn are taken as apart.
  void judgeTooOften(CheckFrame& f) {
    f.kind = Marks::Judges;
    const std::vector<std::vector<int>> seats = placement::DebatesOfJudges(t_, r_);
    std::vector<bool> here(kEnt, false);
    for (int aff : debates_)
      for (int s = 1; s <= slots(); ++s)
        if (const int j = t_.BallotJudge(aff, r_, s); IsEntity(j)) here[static_cast<std::size_t>(j)] = true;
    for (int j = 1; j <= t_.MaxJudge && j <= kMaxEntity; ++j) {
      if (!here[static_cast<std::size_t>(j)]) continue;
      const std::vector<int>& h = seats[static_cast<std::size_t>(j)];
      bool flighted = true;
      for (int aff : h) flighted = flighted && IsFlighted(t_, t_.TeamDivision[aff]);
      bool twice = h.size() > (flighted ? 2u : 1u);
      if (flighted && h.size() == 2) {
        const int fa = t_.DebateFlight(h[0], r_), fb = t_.DebateFlight(h[1], r_);
        twice = h[0] == h[1] || ((fa == 1 || fa == 2) && fa == fb);
      }
      if (twice) mark(f, j);
    }
  }

  bool barred(int team, int judge) const {
    if (!IsEntity(team)) return false;
    return t_.TeamJudgeBlock(team, judge) > 0 || t_.TeamJudgePref(team, judge) >= placement::StrikeValue(t_, d_);
  }

  // One problem for every filled slot whose judge fails the test.
  template <typename Test>
  void perSlot(CheckFrame& f, Test fails) {
    f.kind = Marks::Judges;
    for (int aff : debates_)
      for (int s = 1; s <= slots(); ++s) {
        const int j = t_.BallotJudge(aff, r_, s);
        if (IsEntity(j) && fails(aff, j)) mark(f, j);
      }
  }

  void heardBefore(CheckFrame& f) {
    f.kind = format_ == 'N' ? Marks::None : Marks::Judges;
    if (r_ < 2) return;
    std::vector<Int> hearing;
    if (format_ == 'N') {
      hearing.assign(static_cast<std::size_t>(kEnt) * kEnt, 0);
      for (int team = 1; team <= t_.MaxTeam && team <= kMaxEntity; ++team)
        for (int k = 1; k < r_; ++k)
          for (int s = 1; s <= kMaxSlot; ++s) {
            const int j = t_.BallotJudge(team, k, s);
            if (IsEntity(j)) ++hearing[static_cast<std::size_t>(team + j * kEnt)];
          }
    }
    for (int team : teams_)
      for (int s = 1; s <= slots(); ++s) {
        const int j = t_.BallotJudge(team, r_, s);
        if (!IsEntity(j)) continue;
        if (format_ == 'N') {
          const int count = hearing[static_cast<std::size_t>(team + j * kEnt)];
          const int pref = t_.TeamJudgePref(team, j);
          const int allowed = pref == 1 || pref == 2 ? 3 : pref == 3 || pref == 4 ? 1 : 0;
          if (count > allowed) ++f.problems;
          continue;
        }
        for (int k = 1; k < r_; ++k)
          for (int ks = 1; ks <= slots(); ++ks)
            if (t_.BallotJudge(team, k, ks) == j) {
              mark(f, j);
              break;
            }
      }
  }

  void rooms(CheckFrame& none, CheckFrame& often, CheckFrame& notToUse) {
    often.kind = notToUse.kind = Marks::Rooms;
    std::vector<int> uses(kEnt, 0);
    for (int aff : debates_) {
      const int room = t_.DebateRoom(aff, r_);
      if (room == 0) ++none.problems;
      if (!IsEntity(room)) continue;
      ++uses[static_cast<std::size_t>(room)];
      if (t_.RoomPrelimAvailability(room, r_) == 0 || t_.RoomStop[room] == 1) mark(notToUse, room);
    }
    // A room of a flighted division holds one debate a flight: two debates
    // of one flight, or one without a flight beside another (of any
    // division), are one problem of the room too.
    std::vector<bool> shared(kEnt, false);
    if (flighted_)
      for (int aff : debates_)
        if (const int room = t_.DebateRoom(aff, r_); IsEntity(room) && placement::RoomHolder(t_, r_, room, aff) != 0)
          shared[static_cast<std::size_t>(room)] = true;
    const int limit = flighted_ ? 2 : 1;
    for (int room = 1; room <= t_.MaxRoom && room <= kMaxEntity; ++room)
      if (uses[static_cast<std::size_t>(room)] > limit || shared[static_cast<std::size_t>(room)]) mark(often, room);
  }

  std::vector<std::string> sameSchool() const {
    std::vector<std::string> rows;
    for (int team : teams_) {
      const int j = t_.BallotJudge(team, r_, 1);
      if (j <= 0) continue;
      for (int k = 1; k <= 8; ++k) {
        if (k == r_) continue;
        for (int other = 1; other <= kMaxEntity; ++other)
          if (t_.BallotJudge(other, k, 1) == j && placement::SameSchool(t_.TeamSchool[other], t_.TeamSchool[team]))
            rows.push_back(IsEntity(j) ? t_.JudgeName[j] : std::string());
      }
    }
    if (rows.empty()) rows.push_back("OK");
    return rows;
  }

  Tournament& t_;
  int d_, r_;
  char format_;
  bool flighted_ = false;
  std::vector<int> teams_, debates_;
};

}  // namespace

RoundCheckResult CheckRound(Tournament& t, int d, int r) {
  // A quads round 9 holds seed positions, not teams: it has no prelim faults to find.
  if (RoundHeldByQuads(t, r)) return {};
  return RoundChecker(t, d, r).run();
}

std::string ProblemText(int problems) {
  if (problems == 0) return "OK";
  return std::to_string(problems) + (problems == 1 ? " Problem" : " Problems");
}

std::vector<std::string> MarkedNames(const Tournament& t, const CheckFrame& f, int room) {
  std::vector<std::string> names;
  for (int n : f.marked) {
    if (static_cast<int>(names.size()) >= room) break;
    switch (f.kind) {
      case Marks::Teams: names.push_back(Trim(t.TeamCode[n])); break;
      case Marks::Judges: names.push_back(Trim(t.JudgeName[n])); break;
      case Marks::Rooms: names.push_back(Trim(t.RoomName[n])); break;
      case Marks::None: break;
    }
  }
  return names;
}

}  // namespace kalv::displays
