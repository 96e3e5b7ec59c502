/*
 * Works out who sits where in a division's elimination bracket, who goes on, and what the results
 * screen stores, over the shared tables of Tournament. Votes are tallied by CountElimVotes,
 * AdvancingTeam turns them and the advance code into a team, and AdvanceElimLevel puts that team
 * at level - 1 through NextLevelSlot and PutElimTeam. Votes and codes are kept by team side, not
 * by screen position, so the entry functions go through ElimLeftSide first. The entry functions
 * change memory only; SaveElimLevel and SaveElimDivision do the writing. Tallying and advancing
 * need a debate the level has, while screen entries accept any debate 1-32.
 */
#include "elims/ElimBracket.h"

#include "data/Codec.h"
#include "data/EntityRanges.h"
#include "data/RecordFile.h"
#include "data/Savers.h"

namespace kalv::elims {

int ElimStoredSeats(int level) {
  if (level == 6) return 3;
  if (level == 5) return 5;
  return level >= 1 && level <= 4 ? kMaxElimSeat : 0;
}

// The two seeds of a debate add up to 2 * D + 1, so the best seed meets the worst. With 4 debates,
// seed 3 gives debate 3 side 1 and seed 6 gives 9 - 6 = debate 3 side 2. A level without debates
// has d = 0, so every seed falls out at the range test.
ElimSlot SlotOfSeed(int level, int seed) {
  const int d = ElimDebateCount(level);
  if (seed < 1 || seed > 2 * d) return {};
  return seed <= d ? ElimSlot{seed, 1} : ElimSlot{2 * d + 1 - seed, 2};
}

int TeamOfSeed(const Tournament& t, int level, int division, int seed) {
  const ElimSlot s = SlotOfSeed(level, seed);
  if (s.debate == 0 || division < 1 || division > kMaxDivision) return 0;
  return t.ElimTeam(level, division, s.debate, s.side);
}

// The winner of debate i takes the place seed i has at the next level, which keeps the seeding
// order when the better seeds win. From a level of 8 debates, debate 3 goes to debate 3 side 1 and
// debate 6 to 9 - 6 = debate 3 side 2, so the two winners meet.
ElimSlot NextLevelSlot(int level, int debate) {
  const int d = ElimDebateCount(level);
  if (level < 2 || debate < 1 || debate > d) return {};
  return debate <= d / 2 ? ElimSlot{debate, 1} : ElimSlot{d + 1 - debate, 2};
}

// Debates 1-16 fill boxes 0-31 from both ends inward: debate 1 takes boxes 0 and 31, debate 16
// boxes 15 and 16. Debates 17-32 fill 32-63 the same way: debate 17 takes 32 and 63, debate 32
// takes 47 and 48.
int SeedBox(int level, int seed) {
  const ElimSlot s = SlotOfSeed(level, seed);
  if (s.debate == 0) return -1;
  if (s.debate <= 16) return s.side == 1 ? s.debate - 1 : 32 - s.debate;
  return s.side == 1 ? s.debate + 15 : 80 - s.debate;
}

// Searches the seeds through SeedBox instead of inverting its formula, so the two cannot disagree.
// With 4 debates only boxes 0-3 and 28-31 hold a seed; the others give 0.
int SeedOfBox(int level, int box) {
  for (int seed = 1; seed <= 2 * ElimDebateCount(level); ++seed)
    if (SeedBox(level, seed) == box) return seed;
  return 0;
}

bool SameSchoolPair(const Tournament& t, int teamA, int teamB) {
  // The range test comes before the school table is indexed, and it also turns away the 0 of an
  // empty place.
  if (teamA < 1 || teamA > kMaxEntity || teamB < 1 || teamB > kMaxEntity) return false;
  return t.TeamSchool[teamA] > kMaxEntity && t.TeamSchool[teamA] == t.TeamSchool[teamB];
}

ElimVotes CountElimVotes(const Tournament& t, int level, int division, int debate, int seats) {
  ElimVotes v;
  // A place outside the tables gives the empty tally: 0-0, no winner, and complete still true.
  if (ElimDebateCount(level) == 0 || division < 1 || division > kMaxDivision || debate < 1 || debate > kMaxElimDebate)
    return v;
  for (int seat = 1; seat <= seats && seat <= kMaxElimSeat; ++seat) {
    const int vote = t.ElimVote(level, division, debate, seat);
    if (vote == 1) ++v.forSide1;
    if (vote == 2) ++v.forSide2;
    // Only a seat with a judge can make the tally incomplete. A vote in a seat without a judge is
    // still counted above.
    if (t.ElimJudge(level, division, debate, seat) > 0 && vote == 0) v.complete = false;
  }
  // The side ahead is the winner even while votes are missing: 2-0 with a third judge still to
  // vote gives side 1 and complete false. Callers that need the full panel must test complete
  // themselves.
  v.winnerSide = v.forSide1 > v.forSide2 ? 1 : v.forSide2 > v.forSide1 ? 2 : 0;
  return v;
}

std::string ElimScoreText(const ElimVotes& v) {
  const int hi = v.forSide2 > v.forSide1 ? v.forSide2 : v.forSide1;
  const int lo = v.forSide2 > v.forSide1 ? v.forSide1 : v.forSide2;
  return std::to_string(hi) + "-" + std::to_string(lo);
}

std::string ElimDecisionText(const Tournament& t, int level, int division, int debate) {
  const ElimVotes v = CountElimVotes(t, level, division, debate);
  std::string text = ElimScoreText(v);
  if (v.winnerSide != 0) {
    const int team = t.ElimTeam(level, division, debate, v.winnerSide);
    text += " for " + (team >= 1 && team <= kMaxEntity ? Trim(t.TeamName[team]) : std::string());
  }
  return text;
}

namespace {
// A debate the level holds.
bool IsElimDebateOf(int level, int division, int debate) {
  return debate >= 1 && debate <= ElimDebateCount(level) && division >= 1 && division <= kMaxDivision;
}
}  // namespace

// Each rule overwrites the one before, so the order of the tests is the order of precedence. With
// code 3 and votes of 2-1 for side 1, the code first picks b and the votes then replace it with a.
// Code 1 matches no test of its own; it only switches off the one-school rule, which asks for code
// 0.
ElimAdvanceResult AdvancingTeam(const Tournament& t, int level, int division, int debate) {
  ElimAdvanceResult r;
  if (!IsElimDebateOf(level, division, debate)) return r;
  const int a = t.ElimTeam(level, division, debate, 1);
  const int b = t.ElimTeam(level, division, debate, 2);
  const int code = t.ElimAdvance(level, division, debate);
  // A bye sends its team on; a side-1 team waiting for its opponent does not
  // go on, and a debate without teams places nobody.
  if (IsElimBye(t, level, division, debate)) r = {true, a};
  // School 0 is no school: two teams without one are no pair of one school.
  if (code == 0 && SameSchoolPair(t, a, b)) r = {true, a};
  if (code == 2) r = {true, a};
  if (code == 3) r = {true, b};
  const ElimVotes v = CountElimVotes(t, level, division, debate);
  if (v.anyVote() && v.winnerSide != 0) {
    // A winner whose place is empty (withdrawn since) places nobody: the
    // team it beat does not go on in its place.
    const int w = t.ElimTeam(level, division, debate, v.winnerSide);
    r = w != 0 ? ElimAdvanceResult{true, w} : ElimAdvanceResult{};
  }
  return r;
}

bool ElimSettledWithoutDebate(const Tournament& t, int level, int division, int debate) {
  if (!IsElimDebateOf(level, division, debate)) return false;
  // Votes cast mean it was debated, whatever its code.
  if (CountElimVotes(t, level, division, debate).anyVote()) return false;
  // Code 1 is left out on purpose of the test for 2 and above: a normal debate needs its panel,
  // even between two teams of one school.
  const int code = t.ElimAdvance(level, division, debate);
  return code >= 2 || IsElimBye(t, level, division, debate) ||
         (code == 0 &&
          SameSchoolPair(t, t.ElimTeam(level, division, debate, 1), t.ElimTeam(level, division, debate, 2)));
}

void PutElimTeam(Tournament& t, int level, int division, int debate, int side, int team) {
  if (!IsElimDebateOf(level, division, debate) || (side != 1 && side != 2)) return;
  Int& place = t.ElimTeam(level, division, debate, side);
  // Leaving early keeps the advance code when a level is tallied again with the same result.
  // Without this, a code the operator chose would be reset at each tally.
  if (place == team) return;
  // The team must be in the table before the next line, because IsElimBye reads the debate from
  // the table.
  place = static_cast<Int>(team);
  t.ElimAdvance(level, division, debate) = IsElimBye(t, level, division, debate) ? 2 : 0;
}

void AdvanceElimLevel(Tournament& t, int level, int division) {
  // The final has no next level, so tallying stops at level 2.
  if (level < 2 || ElimDebateCount(level) == 0 || division < 1 || division > kMaxDivision) return;
  for (int i = 1; i <= ElimDebateCount(level); ++i) {
    const ElimAdvanceResult r = AdvancingTeam(t, level, division, i);
    // Skipping here leaves the next level's place untouched, which is not the same as writing an
    // empty place.
    if (!r.placed) continue;
    const ElimSlot to = NextLevelSlot(level, i);
    PutElimTeam(t, level - 1, division, to.debate, to.side, r.team);
  }
}

namespace {
// A place the results screen's entries act on: any debate number 1-32 of a
// level that has debates (a click on a blank row selects one beyond them).
bool IsElimEntryPlace(int level, int division, int debate) {
  return debate >= 1 && debate <= kMaxElimDebate && ElimDebateCount(level) > 0 && division >= 1 &&
         division <= kMaxDivision;
}
}  // namespace

int ElimLeftSide(const Tournament& t, int level, int division, int debate) {
  if (!IsElimEntryPlace(level, division, debate)) return 1;
  return t.ElimSideFlag(level, division, debate) == 2 ? 2 : 1;
}

// A bye overwrites whatever code the debate had. A level without debates runs the loop no times.
void MarkElimByes(Tournament& t, int level, int division) {
  if (division < 1 || division > kMaxDivision) return;
  for (int v = 1; v <= ElimDebateCount(level); ++v)
    if (IsElimBye(t, level, division, v)) t.ElimAdvance(level, division, v) = 2;
}

int SettleElimDebate(Tournament& t, int level, int division, int debate) {
  if (!IsElimDebateOf(level, division, debate)) return 0;
  const int a = t.ElimTeam(level, division, debate, 1), b = t.ElimTeam(level, division, debate, 2);
  int state = t.ElimAdvance(level, division, debate);
  // Votes already cast decide the debate: the one-school rule leaves it be.
  if (state == 0 && SameSchoolPair(t, a, b) && !CountElimVotes(t, level, division, debate).anyVote()) {
    t.ElimAdvance(level, division, debate) = 2;
    state = level == 1 ? 4 : 2;
    // This gives the other semifinal, 1 for 2 and 2 for 1. It is meaningful at level 2 alone, and
    // the lines below use it only there.
    const int other = 3 - debate;
    const int otherA = level == 2 ? t.ElimTeam(level, division, other, 1) : 0;
    // SameSchoolPair must come first: it proves otherA is a real team number before the school
    // table is indexed with it.
    if (level == 2 && SameSchoolPair(t, otherA, t.ElimTeam(level, division, other, 2)) &&
        t.TeamSchool[otherA] == t.TeamSchool[a])
      state = 5;
  }
  // Tested last, so that a bye takes precedence over any code already stored, a 1 or 3 included.
  if (IsElimBye(t, level, division, debate)) {
    t.ElimAdvance(level, division, debate) = 2;
    state = 2;
  }
  return state;
}

int CastElimVote(Tournament& t, int level, int division, int debate, int seat, int button) {
  if (!IsElimEntryPlace(level, division, debate) || seat < 1 || seat > kMaxElimSeat) return 0;
  const int left = ElimLeftSide(t, level, division, debate);
  // 3 - left is the other side. With the side-2 team on the left, button 0 stores 2 and button 1
  // stores 1, so reversing the sides later does not change whose vote it is.
  const int vote = button == 0 ? left : 3 - left;
  t.ElimVote(level, division, debate, seat) = static_cast<Int>(vote);
  return vote;
}

// Seats count from 1, so an except of 0 leaves none out. The IsEntity test keeps judge 0 from
// matching an empty seat.
int ElimSeatOfJudge(const Tournament& t, int level, int division, int debate, int judge, int except) {
  if (!IsElimEntryPlace(level, division, debate) || !IsEntity(judge)) return 0;
  for (int k = 1; k <= kMaxElimSeat; ++k)
    if (k != except && t.ElimJudge(level, division, debate, k) == judge) return k;
  return 0;
}

bool ElimDebateEntered(const Tournament& t, int level, int division, int debate) {
  if (!IsElimEntryPlace(level, division, debate)) return false;
  for (int k = 1; k <= kMaxElimSeat; ++k)
    if (t.ElimVote(level, division, debate, k) != 0) return true;
  return false;
}

std::vector<int> ElimDebatesAtOnce(const Tournament& t, int level, int division, int debate, int judge) {
  std::vector<int> out;
  if (!IsElimEntryPlace(level, division, debate) || !IsEntity(judge)) return out;
  const int flight = t.ElimFlight(level, division, debate);
  for (int other = 1; other <= ElimDebateCount(level); ++other) {
    if (other == debate || ElimSeatOfJudge(t, level, division, other, judge) == 0) continue;
    const int f = t.ElimFlight(level, division, other);
    // Only a known pair of opposite flights, 1 and 2, is let off. A debate with neither flight
    // number counts as clashing with both flights.
    if ((flight == 1 && f == 2) || (flight == 2 && f == 1)) continue;
    out.push_back(other);
  }
  return out;
}

std::string ElimDebateNames(const Tournament& t, int level, int division, int debate) {
  if (!IsElimEntryPlace(level, division, debate)) return {};
  auto name = [&](int side) {
    const int team = t.ElimTeam(level, division, debate, side);
    return IsEntity(team) ? Trim(t.TeamName[team]) : std::string();
  };
  return name(1) + " vs. " + name(2);
}

int ChooseElimAdvance(Tournament& t, int level, int division, int debate, int button) {
  if (!IsElimEntryPlace(level, division, debate)) return 0;
  // The left side is read before anything is stored, since the clearing further down resets the
  // flag it depends on.
  const int left = ElimLeftSide(t, level, division, debate);
  int code = 1;
  // With the side-2 team on the left, the left button gives code 3 and the right button code 2. A
  // button other than 0 or 2 keeps code 1, which leaves votes and sides alone.
  if (button == 0) code = left == 2 ? 3 : 2;
  if (button == 2) code = left == 2 ? 2 : 3;
  t.ElimAdvance(level, division, debate) = static_cast<Int>(code);
  // A team that advances without debating: the debate keeps no votes and no
  // sides, and the side-1 team comes back to the left.
  if (code >= 2) {
    for (int k = 1; k <= kMaxElimSeat; ++k) t.ElimVote(level, division, debate, k) = 0;
    t.ElimSideFlag(level, division, debate) = 0;
  }
  return code;
}

void ReverseElimSides(Tournament& t, int level, int division, int debate) {
  if (!IsElimEntryPlace(level, division, debate)) return;
  Int& flag = t.ElimSideFlag(level, division, debate);
  // Both 0 and 1 mean side 1 on the left, so either becomes 2; going back gives 1, not 0.
  flag = static_cast<Int>(flag == 2 ? 1 : 2);
}

void SaveElimLevel(Tournament& t, int level, int division) {
  if (ElimDebateCount(level) == 0 || division < 1 || division > kMaxDivision) return;
  // SaveElimDebate is given no level, division or debate and works from the Current fields, so
  // these are set for the loop and the operator's level and division are put back afterwards.
  const Int keepLevel = t.CurrentElimRound, keepDivision = t.CurrentDivision;
  WriteTransaction save;
  t.CurrentElimRound = static_cast<Int>(level);
  t.CurrentDivision = static_cast<Int>(division);
  for (int d = 1; d <= ElimDebateCount(level); ++d) {
    t.CurrentElimDebate = static_cast<Int>(d);
    SaveElimDebate(t);
  }
  t.CurrentElimRound = keepLevel;
  t.CurrentDivision = keepDivision;
  save.commit();
}

void SaveElimDivision(Tournament& t, int division) {
  if (division < 1 || division > kMaxDivision) return;
  // Opened before the levels are saved, so the transaction each SaveElimLevel opens is nested
  // inside this one, and the commit comes after the last level.
  WriteTransaction save;
  for (int level = 1; level <= kMaxElimLevel; ++level) SaveElimLevel(t, level, division);
  save.commit();
}

}  // namespace kalv::elims
