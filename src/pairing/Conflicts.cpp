/*
 * Answers questions about pairs of teams from the tournament record and fills the matrix of pairs
 * that may not meet in a round. Both build methods take the same path: clear the matrix, mark each
 * team against itself and its earlier opponents, then add the grounds of their own rule. Marks are
 * OR-ed in, so after the clear their order does not matter, and a pair can carry both reasons at
 * once.
 */
#include "pairing/Conflicts.h"

#include <map>
#include <string>

#include "data/Codec.h"
#include "data/EntityRanges.h"
#include "data/QuadsModel.h"

namespace kalv {

namespace {
// Marks every pair within each group.
template <typename Key>
void markGroups(const std::map<Key, std::vector<int>>& groups, ConflictMatrix& m, ConflictMatrix::Reason why) {
  // Members 3, 7 and 9 give the pairs 3-7, 3-9 and 7-9; a group of one marks nothing.
  for (const auto& [key, members] : groups)
    for (std::size_t i = 0; i < members.size(); ++i)
      for (std::size_t j = i + 1; j < members.size(); ++j) m.mark(members[i], members[j], why);
}
// Every team conflicts with itself and with its opponents of rounds before `round`.
void markSelfAndRematches(const Tournament& t, int round, const std::vector<int>& teams, ConflictMatrix& m) {
  for (int a : teams) {
    if (a < 1 || a > kMaxEntity) continue;
    m.mark(a, a, ConflictMatrix::kConflict);
    // Stops short of `round` itself: for round 4 it reads rounds 1 to 3, so an opponent already
    // entered for round 4 forbids nothing.
    for (int j = 1; j < round && j <= kMaxRound; ++j) {
      const int b = t.Opponent(a, j);
      if (b >= 1 && b <= kMaxEntity) m.mark(a, b, ConflictMatrix::kConflict);
    }
  }
}
}  // namespace

bool SameSchool(const Tournament& t, int a, int b) {
  if (!IsEntity(a) || !IsEntity(b)) return false;
  return t.TeamSchool[a] != 0 && t.TeamSchool[a] == t.TeamSchool[b];
}

bool MetInAnyRound(const Tournament& t, int a, int b, int skipRound) {
  if (!IsEntity(a) || !IsEntity(b)) return false;
  for (int r = 1; r <= LastOwnRound(t); ++r)
    if (r != skipRound && t.Opponent(a, r) == b) return true;
  return false;
}

bool HadByeOrForfeit(const Tournament& t, int team) {
  for (int r = 1; r <= LastOwnRound(t); ++r)
    if (t.RoundOutcome(team, r) > 0) return true;
  return false;
}

bool TeamsBlocked(const Tournament& t, int a, int b) {
  if (!IsEntity(a) || !IsEntity(b)) return false;
  return t.TeamTeamBlock(a, b) == 1 || t.TeamTeamBlock(b, a) == 1;
}

void SchoolBlockRule::build(const Tournament& t, int round, const std::vector<int>& teams, ConflictMatrix& m) const {
  m.clear();
  const bool ncfl = Col(t.TournLines[8], 4) == '3';
  std::map<int, std::vector<int>> schools;
  std::map<std::string, std::vector<int>> dioceses;
  markSelfAndRematches(t, round, teams, m);
  for (int a : teams) {
    if (a < 1 || a > kMaxEntity) continue;
    const int school = t.TeamSchool[a];
    if (school != 0) schools[school].push_back(a);
    // School numbers 401 to 800 map to diocese entries 1 to 400, so school 455 reads entry 55; a
    // blank code puts the team in no group.
    if (ncfl && school > 400 && school <= 800) {
      const std::string& code = t.SchoolDiocese[school - 400];
      if (!Trim(code).empty()) dioceses[code].push_back(a);
    }
  }
  markGroups(schools, m, ConflictMatrix::kConflict);
  // A separate bit from the school mark: two teams of one school and one diocese hold 1 | 2 = 3
  // and so still conflict when dioceses are ignored.
  markGroups(dioceses, m, ConflictMatrix::kSameDiocese);
  auto& block = const_cast<Matrix&>(t.TeamTeamBlock);  // read only; unchecked access to checked indexes
  for (int a : teams) {
    if (a < 1 || a > kMaxEntity) continue;
    for (int b : teams)
      if (b >= 1 && b <= kMaxEntity && b != a && block.unchecked(a, b) == 1) m.mark(a, b, ConflictMatrix::kConflict);
  }
}

void TeamCodeRule::build(const Tournament& t, int round, const std::vector<int>& teams, ConflictMatrix& m) const {
  m.clear();
  markSelfAndRematches(t, round, teams, m);
  auto& codes = const_cast<Matrix&>(t.TeamCodeConflict);  // read only; unchecked access to checked indexes
  auto& block = const_cast<Matrix&>(t.TeamTeamBlock);
  for (int a : teams) {
    if (a < 1 || a > kMaxEntity) continue;
    // Both orders of a pair come up, so an entry set in one direction is enough; b may equal a, as
    // that pair is already marked.
    for (int b : teams)
      if (b >= 1 && b <= kMaxEntity && (codes.unchecked(a, b) == 1 || block.unchecked(a, b) == 1))
        m.mark(a, b, ConflictMatrix::kConflict);
  }
}

}  // namespace kalv
