#pragma once
// Which teams may not meet in a round. A pairing asks a meeting rule to mark
// the pairs of its ranked teams in a conflict matrix before it pairs; the
// power matcher's rule forbids rematches, teams of one school, of one NCFL
// diocese and blocked teams, and other pairings pass rules of their own.

#include <cstdint>
#include <vector>

#include "data/Tournament.h"

namespace kalv {

class ConflictMatrix {
 public:
  // Why two teams may not meet: a diocese conflict is kept apart, as one
  // pass of the side-constrained high-high pairing lets such teams meet.
  enum Reason : std::uint8_t { kConflict = 1, kSameDiocese = 2 };

  ConflictMatrix() : m_(static_cast<std::size_t>(kEnt) * kEnt, 0) {}
  void clear() { std::fill(m_.begin(), m_.end(), 0); }
  // Marks both directions; teams outside 1-400 are ignored.
  void mark(int a, int b, Reason why) {
    if (!valid(a) || !valid(b)) return;
    m_[at(a, b)] |= why;
    m_[at(b, a)] |= why;
  }
  // Teams outside 1-400 conflict with everyone.
  bool conflict(int a, int b) const { return !valid(a) || !valid(b) || m_[at(a, b)] != 0; }
  bool conflictIgnoringDiocese(int a, int b) const { return !valid(a) || !valid(b) || (m_[at(a, b)] & kConflict) != 0; }

 private:
  static bool valid(int team) { return team >= 1 && team <= kMaxEntity; }
  static std::size_t at(int a, int b) { return static_cast<std::size_t>(a) + static_cast<std::size_t>(b) * kEnt; }
  std::vector<std::uint8_t> m_;
};

// Whether two teams share a school; school 0 is no school and shares nothing.
bool SameSchool(const Tournament& t, int a, int b);
// Whether a met b in any round 1-9 other than `skipRound` (0 skips none).
bool MetInAnyRound(const Tournament& t, int a, int b, int skipRound = 0);
// Whether the team had a bye or a forfeit (RoundOutcome above 0) in any round 1-9.
bool HadByeOrForfeit(const Tournament& t, int team);
// Whether TeamTeamBlock holds a block between a and b in either direction.
bool TeamsBlocked(const Tournament& t, int a, int b);

// Marks the pairs of the given teams (1-400) that may not meet in `round`.
// A team always conflicts with itself.
class MeetingRule {
 public:
  virtual ~MeetingRule() = default;
  virtual void build(const Tournament& t, int round, const std::vector<int>& teams, ConflictMatrix& m) const = 0;
};

// The power matcher's rule: teams that met in an earlier round, teams of one
// school (school 0 is no school and conflicts with nobody), teams of one NCFL
// diocese (format "3" only) and teams blocked against each other either way.
class SchoolBlockRule : public MeetingRule {
 public:
  void build(const Tournament& t, int round, const std::vector<int>& teams, ConflictMatrix& m) const override;
};

// The NCFCA rule: teams that met in an earlier round, teams whose team codes
// conflict (TeamCodeConflict, as the scheduler last built it) and teams
// blocked against each other, each either way. Teams of one school may meet.
class TeamCodeRule : public MeetingRule {
 public:
  void build(const Tournament& t, int round, const std::vector<int>& teams, ConflictMatrix& m) const override;
};

}  // namespace kalv
