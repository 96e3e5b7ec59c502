/*
 * Sets up and manages the quads round, whose data sit in the round-9 entries of the per-round
 * tables, indexed by bracket position instead of team number. Seeding places teams from the
 * standings; later calls seat judges and rooms on a debate, which is named by its upper position,
 * and write them to both of its positions. Changes are grouped in a SaveOperation that ends with
 * commit. The screen texts read records and judge figures from WorkTable, so
 * ComputeQuadsJudgeStats has to run before the judge lists and row views are built.
 */
#include "elims/QuadsRound.h"

#include <algorithm>
#include <cmath>

#include "data/Codec.h"
#include "data/DebateDecision.h"
#include "data/EntityRanges.h"
#include "data/Savers.h"
#include "data/SaveOperation.h"
#include "placement/PlacementCommon.h"
#include "placement/RoomChoices.h"
#include "placement/ShortDebates.h"
#include "standings/Standings.h"

namespace kalv::elims {

namespace {

constexpr int kQR = kQuadsRound;

// The IsEntity test comes first because it guards the index into the name table.
bool QuadsJudgeNamed(const Tournament& t, int j) { return IsEntity(j) && IsNamed(t.JudgeName[j]); }
int QuadsJudgeSchoolRegion(const Tournament& t, int j) { return IsEntity(j) ? SchoolRegionOf(t, t.JudgeSchool[j]) : 0; }
bool QuadsBlocks(const Tournament& t, int team, int j) { return IsEntity(team) && t.TeamJudgeBlock(team, j) == 1; }
// The judge sat in slot 1 of the team's debate in a round 1-8.
bool QuadsJudgedTeamBefore(const Tournament& t, int team, int j) {
  if (!IsEntity(team)) return false;
  for (int r = 1; r <= 8; ++r)
    if (t.BallotJudge(team, r, 1) == j) return true;
  return false;
}
// Sets one judge slot at both positions of debate u.
void QuadsSetSlot(Tournament& t, int u, int slot, int judge) {
  // Both positions are written together because readers come through either one:
  // ComputeQuadsJudgeStats, for example, walks 1-128.
  t.BallotJudge(u, kQR, slot) = static_cast<Int>(judge);
  t.BallotJudge(QuadsOpposite(u), kQR, slot) = static_cast<Int>(judge);
}
// Takes wins and losses from work columns 5 and 6, so the text is right only after
// ComputeQuadsJudgeStats has filled them.
std::string QuadsRecordOf(const Tournament& t, int team) {
  return CStr(WorkRow(t, team, 5)) + "-" + CStr(WorkRow(t, team, 6));
}
std::string QuadsSchoolPart(const Tournament& t, int j) {
  // School numbers lie above 400 while the name table does not, so school 412 is read at index 12.
  const int s = t.JudgeSchool[j];
  if (!IsSchoolNumber(s) || !IsNamed(t.SchoolName[s - 400])) return "";
  return " (" + Trim(t.SchoolName[s - 400]) + ")";
}

}  // namespace

std::string QuadsDivisionName(const Tournament& t, int division) {
  if (!IsDivision(division)) return CStr(division);
  const std::string name = Trim(t.TournLines[3 + division]);
  return CStr(division) + (name.empty() ? "" : " (" + name + ")");
}

// ---- Setting the bracket

void FindQuadsRounds(Tournament& t, int division) {
  // In each round the first team of the division on side 1 decides alone: finding it makes the
  // round current, and points for it in Speaker1Points make it the last round counted. Later
  // rounds overwrite earlier ones, so sides set through round 8 and points through round 7 give 8
  // and 7.
  for (int r = 1; r <= kMaxRound; ++r) {
    for (int team = 1; team <= kMaxEntity; ++team) {
      if (t.TeamDivision[team] != division || t.DebateSide(team, r) != 1) continue;
      t.CurrentRound = static_cast<Int>(r);
      if (t.Speaker1Points(team, r, 1) > 0) t.ThroughRound = static_cast<Int>(r);
      break;
    }
  }
  // When no round matched, both fields keep their former values; only a value that is no round at
  // all is replaced by 1.
  if (!IsRound(t.ThroughRound)) t.ThroughRound = 1;
  if (!IsRound(t.CurrentRound)) t.CurrentRound = 1;
}

int QuadsRoundsFromText(const std::string& text) {
  const int n = ValInt(text);
  // A number outside 1-8 means all eight prelim rounds: 6 stays 6, while 0 or 12 gives 8.
  return n <= 0 || n > 8 ? 8 : n;
}

void SeedQuadsBracket(Tournament& t, int wins) {
  SaveOperation save(t);
  // A re-set starts from an empty bracket, so no team keeps an old position.
  for (int p = 1; p <= kQuadsPositions; ++p) t.Opponent(p, kQR) = 0;
  // Needs TeamOrder and work column 1 as ComputeStandings leaves them. A team short of the wins
  // leaves its position empty; the teams behind it do not move up.
  for (int i = 1; i <= kQuadsPositions; ++i) {
    const int team = t.TeamOrder(i, 0);
    if (IsEntity(team) && t.WorkTable(team, 1) >= wins) t.Opponent(i, kQR) = static_cast<Int>(team);
  }
  for (int k = 1; k <= kQuadsDebates; ++k) {
    const int a = QuadsListingUpper(k), b = QuadsListingLower(k);
    const int ta = QuadsTeamAt(t, a), tb = QuadsTeamAt(t, b);
    if (ta > 0 && tb > 0 && IsEntity(ta)) {
      // If the two teams met in rounds 1-8, the team at a gets the side it did not have then, and
      // the last meeting counts because later rounds overwrite. Had it been on side 1, aSide
      // becomes 2 and the other position gets 3 - 2 = 1.
      int aSide = 0;
      for (int r = 1; r <= 8; ++r) {
        if (t.Opponent(ta, r) != tb) continue;
        if (t.DebateSide(ta, r) == 1) aSide = 2;
        else if (t.DebateSide(ta, r) == 2) aSide = 1;
      }
      // Zero is left only when no earlier meeting gave a side; the coin then decides.
      if (aSide == 0) aSide = t.rng.coin() == 0 ? 1 : 2;
      t.DebateSide(a, kQR) = static_cast<Int>(aSide);
      t.DebateSide(b, kQR) = static_cast<Int>(3 - aSide);
    }
  }
  // Emptied positions are saved too, or the stored bracket would keep teams that the reset has
  // taken out.
  for (int k = 1; k <= kQuadsDebates; ++k) {
    SaveQuadsPosition(t, QuadsListingUpper(k));
    SaveQuadsPosition(t, QuadsListingLower(k));
  }
  save.commit();
}

void AutoSetQuadsBracket(Tournament& t, int division, const std::string& roundsText, const std::string& winsText) {
  // The order matters: the through-round and the division are in place before ComputeStandings
  // runs, and the seeding then reads the order and wins it leaves behind.
  t.ThroughRound = static_cast<Int>(QuadsRoundsFromText(roundsText));
  t.CurrentDivision = static_cast<Int>(division);
  ComputeStandings(t);
  t.QuadsDivision = static_cast<Int>(division);
  SeedQuadsBracket(t, ValInt(winsText));
}

int QuadsUpperFilled(const Tournament& t) {
  int n = 0;
  for (int p = 1; p <= kQuadsDebates; ++p)
    if (QuadsTeamAt(t, p) > 0) ++n;
  return n;
}

std::array<QuadsCell, kQuadsGridCells> QuadsBracketHalf(const Tournament& t, int half) {
  std::array<QuadsCell, kQuadsGridCells> cells{};
  // With ten or fewer upper positions filled the grid comes back with its default cells, seed
  // numbers included.
  if (QuadsUpperFilled(t) <= 10) return cells;
  // The seed number is written even for an empty position. An empty upper position then shows 0
  // with a blank code, while an empty lower one leaves its box and code untouched.
  auto fill = [&t](QuadsCell& c, int p, bool zeroWhenEmpty) {
    c.seed = CStr(p);
    const int team = QuadsTeamAt(t, p);
    if (team == 0 && !zeroWhenEmpty) return;
    c.box = CStr(team);
    c.code = " " + Trim(IsEntity(team) ? t.TeamCode[team] : std::string());
  };
  const int first = half == 2 ? 33 : 1;
  for (int i = first; i < first + 32; ++i) {
    const int j = i - first;
    // Cells 0-63 form four blocks of 16: upper positions, their opponents, upper positions, their
    // opponents. For half 2 and position 50, j is 17, so c is 33 and the opponent goes to cell 49.
    const int c = j < 16 ? j : j + 16;
    fill(cells[static_cast<std::size_t>(c)], i, true);
    fill(cells[static_cast<std::size_t>(c + 16)], QuadsOpposite(i), false);
  }
  return cells;
}

std::string QuadsCodeOfTyped(const Tournament& t, const std::string& typed) {
  const int team = QuadsTypedTeam(typed);
  return " " + Trim(IsEntity(team) ? t.TeamCode[team] : std::string());
}

// Gives 0 for a blank box, which empties the position, and -1 for a number that cannot be a team,
// such as a negative one or 12.5. A caller that stores the result has to test for -1 first.
int QuadsTypedTeam(const std::string& typed) {
  const std::string s = Trim(typed);
  if (s.empty()) return 0;
  const double v = Val(s);
  if (v < 0 || v > kMaxEntity || v != std::floor(v)) return -1;
  return static_cast<int>(v);
}

std::vector<int> SaveTypedQuadsSeeds(Tournament& t, const std::vector<std::pair<std::string, std::string>>& cells) {
  std::vector<int> refused;
  SaveOperation save(t);
  // One bad box does not stop the rest: its position goes into the returned list and keeps its
  // stored team, while the other boxes are still saved. Boxes that match the stored team cause no
  // write.
  for (const auto& [label, box] : cells) {
    const int p = ValInt(label);
    if (!IsQuadsPosition(p)) continue;
    const int team = QuadsTypedTeam(box);
    if (team < 0) {
      refused.push_back(p);
      continue;
    }
    if (t.Opponent(p, kQR) == team) continue;
    t.Opponent(p, kQR) = static_cast<Int>(team);
    SaveQuadsPosition(t, p);
  }
  save.commit();
  return refused;
}

// ---- The management screen

void ComputeQuadsJudgeStats(Tournament& t) {
  // Rebuilds the whole work table, whose rows are shared by number: row 12 holds judge 12 in
  // columns 1-4, 7 and 8, and team 12 in columns 5 and 6. A new figure must not cross that split.
  t.WorkTable.fill(0);
  const int round = t.CurrentRound;
  const int lastTeam = LastTeam(t);
  // Round 9 of the quads holds positions 1-128, whatever the team count,
  // with up to three judges a debate.
  const bool quads = RoundHeldByQuads(t, round);
  const int lastEntry = quads ? kQuadsPositions : lastTeam;
  const int slots = PrelimSlots(t);
  const int roundSlots = quads ? kMaxSlot : slots;
  for (int j = 1; j <= LastJudge(t); ++j) {
    if (!IsNamed(t.JudgeName[j])) continue;
    t.WorkTable(j, 1) = static_cast<Int>(t.JudgeCommitment(j, 1) + t.JudgeCommitment(j, 2));
    int other = 0;
    for (int r = 1; r <= kMaxRound; ++r) {
      // Column 2 counts the rounds other than the current one in which the judge sat, one per
      // round however many entries name him.
      if (r == round) continue;
      bool sat = false;
      for (int e = 1; e <= lastTeam && !sat; ++e)
        for (int s = 1; s <= slots; ++s)
          if (t.BallotJudge(e, r, s) == j) sat = true;
      if (sat) ++other;
    }
    t.WorkTable(j, 2) = static_cast<Int>(other);
    int cat1 = 0;
    for (int e = 1; e <= lastTeam; ++e)
      if (t.TeamJudgePref(e, j) == 1) ++cat1;
    t.WorkTable(j, 3) = static_cast<Int>(cat1);
  }
  if (IsRound(round)) {
    for (int e = 1; e <= lastEntry; ++e)
      for (int s = 1; s <= roundSlots; ++s) {
        // A quads position holds the judges of its debate as the screens show them.
        const int j = quads ? QuadsSeatJudge(t, e, s) : t.BallotJudge(e, round, s);
        if (!IsEntity(j) || !IsNamed(t.JudgeName[j])) continue;
        // The two positions of a debate have opposite sides, so counting at side 1 takes a debate
        // once although its judge is stored at both.
        if (t.DebateSide(e, round) == 1) ++t.WorkTable(j, 4);
        // Entries are visited upwards, so column 7 keeps the first entry with this judge and
        // column 8 the last different one. Entries 5 and 70 give 5 and 70; a further entry 90
        // would replace the 70.
        if (t.WorkTable(j, 7) == 0) t.WorkTable(j, 7) = static_cast<Int>(e);
        else if (t.WorkTable(j, 7) != e) t.WorkTable(j, 8) = static_cast<Int>(e);
      }
  }
  // Round 1 has no earlier rounds, so the records stay at the zeros of the fill above.
  if (round < 2) return;
  for (int team = 1; team <= lastTeam; ++team) {
    if (!IsNamed(t.TeamName[team])) continue;
    int w = 0, l = 0;
    // The current round is not counted, and the cap keeps the sum to rounds 1-8, since round 9 is
    // indexed by position while the quads hold it.
    for (int r = 1; r < round && r <= 8; ++r) {
      const WinsLosses k = RoundRecord(t, team, r, t.PrelimJudges, CodeRule::Always);
      w += k.wins;
      l += k.losses;
    }
    t.WorkTable(team, 5) = static_cast<Int>(w);
    t.WorkTable(team, 6) = static_cast<Int>(l);
  }
}

void MarkQuadsHeardBefore(Tournament& t) {
  // Marks the judges who sat on the team's own entry or on its opponent's, in whatever slot, so a
  // judge stored at one of the two entries is still found. Nothing is cleared here: marks already
  // in HeardBefore stay.
  for (int team = 1; team <= LastTeam(t); ++team)
    for (int r = 1; r <= 8; ++r) {
      const int opp = t.Opponent(team, r);
      for (int e : {team, opp}) {
        if (!IsEntity(e)) continue;
        for (int s = 1; s <= kMaxSlot; ++s) {
          const int j = t.BallotJudge(e, r, s);
          if (IsEntity(j)) t.HeardBefore(team, j) = 1;
        }
      }
    }
}

void BuildQuadsRows(Tournament& t) {
  // Packs each debate into a row that QuadsRowAt takes apart again: characters 1-3 the upper
  // position, 4-6 the lower, 7 the side of the upper one, then two team codes of 8. Blanks stand
  // for an empty position, and the side stays 0 until both teams are there.
  t.SortList1.clear();
  for (int k = 1; k <= kQuadsDebates; ++k) {
    const int a = QuadsListingUpper(k), b = QuadsListingLower(k);
    const int ta = QuadsTeamAt(t, a), tb = QuadsTeamAt(t, b);
    char side = '0';
    if (ta > 0 && tb > 0) {
      const int s = t.DebateSide(a, kQR);
      side = s == 1 ? '1' : s == 2 ? '2' : '0';
    }
    auto code = [&t](int team) { return Left(IsEntity(team) ? t.TeamCode[team] : std::string(), 8); };
    t.SortList1.add((ta > 0 ? R3(a) : Spaces(3)) + (tb > 0 ? R3(b) : Spaces(3)) + std::string(1, side) + code(ta) +
                    code(tb));
  }
}

std::string QuadsMarksText(const Tournament& t, int a, int b, int j1, int j2, int j3) {
  const bool ratings = placement::JudgeSystemOf(t, QuadsPlayingDivision(t)) == '1';
  auto blocked = [&t](int team, int j) { return IsEntity(team) && IsEntity(j) && t.TeamJudgeBlock(team, j) == 1; };
  auto struck = [&t](int team, int j) { return IsEntity(team) && IsEntity(j) && t.TeamJudgePref(team, j) > 4; };
  auto letter = [&t, ratings](int j) { return ratings && IsEntity(j) ? JudgeRatingLetter(t.JudgeRating[j]) : ""; };
  // The tests below run in order and the last one that holds wins. A judge struck by team a and
  // blocked by team b is first set to S and then to X, so X is shown; a mark also replaces the
  // rating letter.
  std::string first = " ";
  if (ratings && IsEntity(j1) && !JudgeRatingLetter(t.JudgeRating[j1]).empty()) first = letter(j1);
  if (blocked(a, j1)) first = "X";
  if (struck(a, j1)) first = "S";
  if (blocked(b, j1)) first = "X";
  if (struck(b, j1)) first = "S";
  std::string second;
  // Here a block hides the rest, while a strike stands in front of the rating letter instead of
  // replacing it.
  if (blocked(a, j2) || blocked(b, j2)) second = "X";
  else second = std::string(struck(a, j2) || struck(b, j2) ? "S" : "") + letter(j2);
  std::string third = letter(j3);
  if (blocked(a, j3) || blocked(b, j3)) third += "X";
  if (struck(a, j3) || struck(b, j3)) third += "X";
  return first + "  " + second + "  " + third;
}

std::string QuadsRegionsText(const Tournament& t, int a, int b, int j1, int j2, int j3) {
  // Both teams need a school number above 400, or the text stays empty. Team regions 2 and 3 with
  // judge regions 1 and 2 and an empty third seat give "23 120".
  if (!IsEntity(a) || !IsEntity(b) || t.TeamSchool[a] <= 400 || t.TeamSchool[b] <= 400) return "";
  auto jr = [&t](int j) { return CStr(IsEntity(j) ? t.JudgeRegion[j] : 0); };
  return CStr(TeamRegion(t, a)) + CStr(TeamRegion(t, b)) + " " + jr(j1) + jr(j2) + jr(j3);
}

QuadsRowView QuadsRowAt(const Tournament& t, int entry) {
  QuadsRowView v;
  if (entry < 1 || entry > t.SortList1.count) return v;
  // Positions and side come from the list row, but teams, judges and room are read afresh. A judge
  // change therefore shows at once, while a change of sides shows only after BuildQuadsRows has
  // run again.
  const std::string& row = t.SortList1[entry];
  if (Trim(Field(row, 1, 3)).empty()) return v;
  v.blank = false;
  v.seedH = Trim(Field(row, 1, 3));
  v.seedL = Trim(Field(row, 4, 3));
  v.upper = ValInt(v.seedH);
  v.lower = ValInt(v.seedL);
  const char side = Col(row, 7);
  if (side == '1') v.affInk = QuadsInk::Blue, v.negInk = QuadsInk::Red;
  if (side == '2') v.affInk = QuadsInk::Red, v.negInk = QuadsInk::Blue;
  const int a = QuadsTeamAt(t, v.upper), b = QuadsTeamAt(t, v.lower);
  // The view is filled in stages: without an upper team it ends at the seeds, without a lower one
  // it also has the first team, and room, judges, marks and regions need both.
  if (!IsEntity(a)) return v;
  auto record = [&t](int team) {
    return Trim(CStr(WorkRow(t, team, 5))) + "-" + Trim(CStr(WorkRow(t, team, 6))) + " " + t.TeamCode[team];
  };
  v.aff = record(a);
  if (!IsEntity(b)) return v;
  v.neg = record(b);
  const int room = t.DebateRoom(v.upper, kQR);
  v.room = IsEntity(room) ? t.RoomName[room] : "";
  int j[3];
  for (int s = 0; s < 3; ++s) {
    j[s] = QuadsSeatJudge(t, v.upper, s + 1);
    v.judges[s] = IsEntity(j[s]) ? Left(t.JudgeName[j[s]], 11) : "";
  }
  v.marks = QuadsMarksText(t, a, b, j[0], j[1], j[2]);
  v.regions = QuadsRegionsText(t, a, b, j[0], j[1], j[2]);
  return v;
}

// ---- Automatic judges and rooms

void AutoQuadsJudges(Tournament& t) {
  SaveOperation save(t);
  t.SortList6.clear();
  // HeardBefore serves here as the table of team and judge pairs that must not meet. It is cleared
  // first, so marks from MarkQuadsHeardBefore are lost and have to be rebuilt by whoever needs
  // them.
  t.HeardBefore.fill(0);
  const int lastTeam = LastTeam(t), lastJudge = LastJudge(t);
  for (int team = 1; team <= lastTeam; ++team) {
    const int s = t.TeamSchool[team];
    const int region = SchoolRegionOf(t, s);
    for (int j = 1; j <= lastJudge; ++j) {
      const int js = t.JudgeSchool[j];
      const int jr = SchoolRegionOf(t, js);
      // A block, a preference above 4, a shared school or a shared region rules the pair out. The
      // test jr > 0 keeps two schools without a region from counting as neighbours.
      if (t.TeamJudgeBlock(team, j) != 0 || t.TeamJudgePref(team, j) > 4 || placement::SameSchool(js, s) ||
          (jr > 0 && jr == region))
        t.HeardBefore(team, j) = 1;
    }
    for (int r = 1; r <= 8; ++r) {
      const int j = t.BallotJudge(team, r, 1);
      if (IsEntity(j)) t.HeardBefore(team, j) = 1;
    }
  }
  // Judge j may take debate u only if both positions hold a team and neither team is marked
  // against him.
  auto free = [&t](int u, int j) {
    const int a = QuadsTeamAt(t, u), b = QuadsTeamAt(t, QuadsOpposite(u));
    return IsEntity(a) && IsEntity(b) && t.HeardBefore(a, j) <= 0 && t.HeardBefore(b, j) <= 0;
  };
  // A judge who already sits on a quads debate is not placed again.
  std::vector<bool> seated(kEnt, false);
  for (int u = 1; u <= kQuadsDebates; ++u)
    for (int s = 1; s <= kMaxSlot; ++s) {
      const int j = QuadsSeatJudge(t, u, s);
      if (IsEntity(j)) seated[static_cast<std::size_t>(j)] = true;
    }
  for (int j = 1; j <= lastJudge; ++j) {
    if (!IsNamed(t.JudgeName[j]) || t.JudgeStop[j] == 1 || t.PrelimAvailability(j, kQR) == 0) continue;
    if (seated[static_cast<std::size_t>(j)]) continue;
    int count = 0;
    for (int u = 1; u <= kQuadsDebates; ++u)
      if (QuadsDebatePlayed(t, u) && free(u, j)) ++count;
    // The count of debates open to the judge leads the key, so those with the fewest choices are
    // placed first and the random key breaks ties. Adding 100 keeps the count at three digits: 7
    // open debates give 107, and 64 give 164.
    t.SortList6.add(R3(count + 100) + R3(t.rng.randomKey()) + R3(j));
  }
  t.SortList6.sortAscending();
  for (int i = 1; i <= t.SortList6.count; ++i) {
    const int j = ValInt(RightText(t.SortList6[i], 3));
    if (!IsEntity(j)) continue;
    bool placed = false;
    // The slot loop is the outer one, so a judge looks for an empty slot 1 in all debates before
    // he considers a slot 2. This spreads the judges before panels are filled up. He takes one
    // seat at most.
    for (int s = 1; s <= kMaxSlot && !placed; ++s)
      for (int u = 1; u <= kQuadsDebates && !placed; ++u) {
        // A debate whose ballot is entered keeps its empty seats.
        if (!QuadsDebatePlayed(t, u) || QuadsDebateEntered(t, u) || !free(u, j) || QuadsSeatJudge(t, u, s) != 0)
          continue;
        QuadsSetSlot(t, u, s, j);
        placed = true;
      }
  }
  // Played debates are saved whether or not they gained a judge, and the single commit covers them
  // together.
  for (int u = 1; u <= kQuadsDebates; ++u)
    if (QuadsDebatePlayed(t, u)) SaveQuadsDebate(t, u);
  save.commit();
}

std::string ShortQuadsPanelsReport(const Tournament& t) {
  std::vector<placement::ShortDebate> debates;
  for (int u = 1; u <= kQuadsDebates; ++u) {
    if (!QuadsDebatePlayed(t, u)) continue;
    // Counts the filled seats. A debate with a full panel is left out, and one with two judges
    // goes into the report with the number 2.
    int judges = 0;
    for (int s = 1; s <= kMaxSlot; ++s) judges += IsEntity(QuadsSeatJudge(t, u, s));
    if (judges >= kMaxSlot) continue;
    const int a = QuadsTeamAt(t, u), b = QuadsTeamAt(t, QuadsOpposite(u));
    debates.push_back({"Seed " + std::to_string(u) + " v " + std::to_string(QuadsOpposite(u)) + " (" +
                           Trim(t.TeamCode[a]) + " v " + Trim(t.TeamCode[b]) + ")",
                       judges});
  }
  return placement::ShortDebatesReport(kMaxSlot, debates);
}

int QuadsRoomHolder(const Tournament& t, int room, int except) {
  // Looks for a debate other than `except` that holds the room and names the first one. Passing 0
  // leaves no debate out; passing the debate being edited keeps it from blocking itself. Upper
  // positions are enough to read, since rooms are written at both.
  if (!IsEntity(room)) return 0;
  // The quads debates carry no flight (0): a room that holds one holds it alone.
  std::vector<int> held;
  int first = 0;
  for (int p = 1; p <= kQuadsDebates; ++p) {
    if (p == except || t.DebateRoom(p, kQR) != room) continue;
    held.push_back(0);
    if (!first) first = p;
  }
  return placement::FlightFreeInRoom(held, 0) ? 0 : first;
}

std::string QuadsRoomTakenText(const Tournament& t, int room, int holder) {
  return Trim(t.RoomName[room]) + " holds the quads debate " + QuadsDebateNames(t, holder) +
         ": the quads debates are held at one time, one a room.  The room has not been changed.";
}

void AutoQuadsRooms(Tournament& t) {
  SaveOperation save(t);
  t.SortList6.clear();
  const int lastRoom = CountInTables(t.MaxRoom);
  for (int r = 1; r <= lastRoom; ++r) {
    if (t.RoomPrelimAvailability(r, kQR) == 0 || !IsNamed(t.RoomName[r]) || t.RoomStop[r] == 1) continue;
    // A room that holds a quads debate is taken: a second would meet it at one time.
    if (QuadsRoomHolder(t, r, 0) != 0) continue;
    // The random key in front shuffles the rooms, and the number is read back from the last three
    // characters.
    t.SortList6.add(R3(t.rng.randomKey()) + R3(r));
  }
  t.SortList6.sortAscending();
  for (int i = 1; i <= t.SortList6.count; ++i) {
    const int r = ValInt(RightText(t.SortList6[i], 3));
    if (!IsEntity(r)) continue;
    // A room goes to the first played debate without one, and the break keeps it from being given
    // out twice. Debates that have a room keep it; with 10 free rooms for 12 such debates, the
    // last two stay without.
    for (int u = 1; u <= kQuadsDebates; ++u) {
      if (!QuadsDebatePlayed(t, u) || t.DebateRoom(u, kQR) != 0) continue;
      t.DebateRoom(u, kQR) = static_cast<Int>(r);
      t.DebateRoom(QuadsOpposite(u), kQR) = static_cast<Int>(r);
      break;
    }
  }
  for (int u = 1; u <= kQuadsDebates; ++u)
    if (QuadsDebatePlayed(t, u)) SaveQuadsDebate(t, u);
  save.commit();
}

// ---- Judge change

std::string QuadsJudgeText(const Tournament& t, int j) {
  if (!IsEntity(j)) return "";
  // Rating 2 with 3 other rounds judged and commitments adding up to 6 gives B, then 3/6. The
  // figures come from work columns 2 and 1; a rating below 1 leaves a blank in place of the
  // letter.
  const int rating = t.JudgeRating[j];
  const std::string letter = rating == 1 ? "A" : rating == 2 ? "B" : rating == 3 ? "C" : rating > 3 ? "K" : " ";
  return letter + Str(WorkRow(t, j, 2)) + "/" + CStr(WorkRow(t, j, 1));
}

std::string QuadsPanelText(const Tournament& t, int j) {
  if (!QuadsJudgeNamed(t, j)) return "";
  return Left(QuadsJudgeText(t, j) + " " + Trim(t.JudgeName[j]) + QuadsSchoolPart(t, j), 25);
}

std::string QuadsDebateLine(const Tournament& t, int u) {
  if (!IsQuadsDebate(u)) return "";
  const int a = QuadsTeamAt(t, u), b = QuadsTeamAt(t, QuadsOpposite(u));
  const int room = t.DebateRoom(u, kQR);
  auto name = [&t](int team) { return IsEntity(team) ? Trim(t.TeamName[team]) : std::string(); };
  auto rec = [&t](int team) { return IsEntity(team) ? QuadsRecordOf(t, team) : std::string(); };
  return rec(a) + " " + name(a) + " vs " + rec(b) + " " + name(b) + "  --  " +
         (IsEntity(room) ? t.RoomName[room] : std::string());
}

QuadsJudgeColumns BuildQuadsJudgeLists(Tournament& t, int u, int division, bool availableOnly) {
  // Sorts the judges who may hear debate u into four columns: 1 and 2 by JudgeColumn, 3 for those
  // who share a region with one of the teams, 4 for those already judging. Judges barred from
  // either team appear in none. The vectors judges, text and yellow of a column run in parallel,
  // so an index picks the same judge in each.
  QuadsJudgeColumns cols;
  if (!IsQuadsDebate(u)) return cols;
  const int a = QuadsTeamAt(t, u), b = QuadsTeamAt(t, QuadsOpposite(u));
  const int panel[3] = {QuadsSeatJudge(t, u, 1), QuadsSeatJudge(t, u, 2), QuadsSeatJudge(t, u, 3)};
  auto onPanel = [&panel](int j) { return j == panel[0] || j == panel[1] || j == panel[2]; };
  // Column 4 is reused as a yes-or-no mark for a seat on some quads debate, which overwrites the
  // counts of ComputeQuadsJudgeStats.
  for (int j = 1; j <= kMaxEntity; ++j) t.WorkTable(j, 4) = 0;
  for (int p = 1; p <= kQuadsDebates; ++p)
    for (int s = 1; s <= kMaxSlot; ++s) {
      const int j = QuadsSeatJudge(t, p, s);
      if (IsEntity(j)) t.WorkTable(j, 4) = 1;
    }
  const bool flighted = IsFlighted(t, division);
  const int ra = TeamRegion(t, a), rb = TeamRegion(t, b);
  std::array<std::vector<std::string>, 4> keys;
  for (int j = 1; j <= LastJudge(t); ++j) {
    if (!IsNamed(t.JudgeName[j])) continue;
    if (QuadsBlocks(t, a, j) || QuadsBlocks(t, b, j)) continue;
    // The bar lies higher than in AutoQuadsJudges: a judge with preference 5 is still listed for
    // choosing by hand.
    if (TeamJudgePrefOf(t, a, j) > 5 || TeamJudgePrefOf(t, b, j) > 5) continue;
    const int js = t.JudgeSchool[j];
    if ((IsEntity(a) && placement::SameSchool(js, t.TeamSchool[a])) ||
        (IsEntity(b) && placement::SameSchool(js, t.TeamSchool[b])))
      continue;
    if (availableOnly && (t.PrelimAvailability(j, kQR) == 0 || t.DivisionEligibility(j, division) == 0)) continue;
    if (t.JudgeStop[j] == 1) continue;
    if (QuadsJudgedTeamBefore(t, a, j) || QuadsJudgedTeamBefore(t, b, j)) continue;
    bool judging = t.WorkTable(j, 4) != 0;
    // Judges of this debate stay in their ordinary columns and are marked yellow. The next line
    // makes one exception: in a division without flights the judge of slot 1 goes to column 4 when
    // team a belongs to that division.
    if (onPanel(j)) judging = false;
    if (!flighted && j == panel[0] && IsEntity(a) && t.TeamDivision[a] == division) judging = true;
    bool region = false;
    // The region counts only when the teams come from different ones; within one region neither
    // team would gain by it.
    if (ra != rb) {
      const int jsr = QuadsJudgeSchoolRegion(t, j), jr = t.JudgeRegion[j];
      region = (jsr > 0 && (jsr == ra || jsr == rb)) || (jr > 0 && (jr == ra || jr == rb));
    }
    int col = t.JudgeColumn[j] == 2 ? 2 : 1;
    // The later test wins: judging goes before region, and region before JudgeColumn.
    if (region) col = 3;
    if (judging) col = 4;
    // Key layout: random key 3, blanks 40, region tag 4, judge number 3. The random start mixes
    // the order within a column, and the tag lies at offset 43, where the text for column 4 picks
    // it up below.
    keys[static_cast<std::size_t>(col - 1)].push_back(R3(t.rng.randomKey()) + Spaces(40) +
                                                      (region ? " (G)" : Spaces(4)) + R3(j));
  }
  for (std::size_t c = 0; c < 4; ++c) {
    std::stable_sort(keys[c].begin(), keys[c].end());
    // Judges past kQuadsJudgeRows are dropped; as the order is random, another call may show
    // others.
    for (std::size_t i = 0; i < keys[c].size() && i < kQuadsJudgeRows; ++i) {
      const int j = ValInt(RightText(keys[c][i], 3));
      if (!IsEntity(j)) continue;
      std::string text;
      const std::string jt = QuadsJudgeText(t, j);
      if (c == 0) {
        text = Left(jt + " " + Trim(t.JudgeName[j]) + QuadsSchoolPart(t, j), 30);
      } else if (c < 3) {
        text = Left(jt, 13) + " " + t.JudgeName[j];
      } else {
        // Work column 7 holds the first entry the judge sits on, and QuadsUpperOf leads from it to
        // the debate whose two records are shown. The column must be current, which is why
        // PlaceQuadsJudge updates it.
        const int v = WorkRow(t, j, 7);
        const int other = QuadsOpposite(QuadsUpperOf(v));
        std::string s = Left(jt + " " + Trim(t.JudgeName[j]), 12) + "  " +
                        QuadsRecordOf(t, QuadsTeamAt(t, QuadsUpperOf(v))) + " " +
                        QuadsRecordOf(t, QuadsTeamAt(t, other)) + " ";
        s = Left(s, 22) + (keys[c][i].substr(43, 4) == " (G)" ? "(G)" : "");
        text = Left(s, 32);
      }
      cols.judges[c].push_back(j);
      cols.text[c].push_back(text);
      cols.yellow[c].push_back(onPanel(j));
    }
  }
  return cols;
}

std::vector<int> QuadsOtherDebatesOfJudge(const Tournament& t, int u, int judge) {
  std::vector<int> out;
  if (!IsEntity(judge)) return out;
  for (int v = 1; v <= kQuadsDebates; ++v)
    if (v != u && QuadsSlotOfJudge(t, v, judge) != 0) out.push_back(v);
  return out;
}

int QuadsEnteredDebateOfJudge(const Tournament& t, int u, int judge) {
  // The lowest upper position wins if several debates qualify. Callers use the answer to leave a
  // judge where his ballot is already entered.
  for (int v : QuadsOtherDebatesOfJudge(t, u, judge))
    if (QuadsDebateEntered(t, v)) return v;
  return 0;
}

std::vector<int> LeaveOtherQuadsDebates(Tournament& t, int u, int judge) {
  // The list is taken before a seat is emptied and does not contain u, so a seat just given there
  // survives. The debates are saved without a SaveOperation of their own; PlaceQuadsJudge provides
  // one around the call.
  const std::vector<int> left = QuadsOtherDebatesOfJudge(t, u, judge);
  for (int v : left) {
    // His seat is emptied at both positions.
    while (const int s = QuadsSlotOfJudge(t, v, judge)) QuadsSetSlot(t, v, s, 0);
    SaveQuadsDebate(t, v);
  }
  return left;
}

std::string QuadsDebateNames(const Tournament& t, int u) {
  if (!IsQuadsDebate(u)) return {};
  auto name = [&](int p) {
    const int team = QuadsTeamAt(t, p);
    return team != 0 ? Trim(t.TeamName[team]) : std::string();
  };
  return name(u) + " vs. " + name(QuadsOpposite(u)) + " (seeds " + CStr(u) + " and " + CStr(QuadsOpposite(u)) + ")";
}

std::string QuadsKeptText(const Tournament& t, int u, int judge) {
  const int kept = QuadsEnteredDebateOfJudge(t, u, judge);
  if (kept == 0) return {};
  return placement::EnteredDebateText(t, judge, QuadsDebateNames(t, kept), "");
}

std::string QuadsLeftText(const Tournament& t, int judge, const std::vector<int>& left) {
  std::vector<std::string> debates;
  for (int v : left) debates.push_back(QuadsDebateNames(t, v));
  return placement::LeftDebatesText(t, judge, debates);
}

bool PlaceQuadsJudge(Tournament& t, int u, int judge, std::vector<int>* left) {
  if (left) left->clear();
  // The refusals come before the first write, so a false result leaves the seats as they were and
  // `left` empty.
  if (!IsQuadsDebate(u) || !IsEntity(judge) || !QuadsDebatePlayed(t, u)) return false;
  if (QuadsSlotOfJudge(t, u, judge) != 0) return false;
  int slot = 0;
  for (int s = 1; s <= kMaxSlot && !slot; ++s)
    if (QuadsSeatJudge(t, u, s) == 0) slot = s;
  // A full panel: the judge stays where he is; so does the judge of an entered ballot.
  if (!slot || QuadsEnteredDebateOfJudge(t, u, judge) != 0) return false;
  // The judge's new seat and the seats he leaves: one save.
  SaveOperation save(t);
  QuadsSetSlot(t, u, slot, judge);
  SaveQuadsDebate(t, u);
  const std::vector<int> leaves = LeaveOtherQuadsDebates(t, u, judge);
  save.commit();
  // Keeps the work table in step without a full recount, so the next judge list shows him at his
  // new debate.
  t.WorkTable(judge, 7) = static_cast<Int>(u);
  if (left) *left = leaves;
  return true;
}

std::string QuadsRemovalRefusedText(const Tournament& t, int u, int slot) {
  if (!IsQuadsDebate(u) || slot < 1 || slot > kMaxSlot) return {};
  const int lower = QuadsOpposite(u);
  const int judge = QuadsSeatJudge(t, u, slot);
  // An empty text means there is no entered ballot in the way; a decision at either position is
  // enough to refuse. An invalid debate or slot also gives an empty text, so RemoveQuadsJudge has
  // to test those itself.
  if (!IsEntity(judge) || (t.BallotDecision(u, kQR, slot) == 0 && t.BallotDecision(lower, kQR, slot) == 0)) return {};
  return placement::EnteredSeatText(t, judge, QuadsDebateNames(t, u),
                                    "To give the ballot to another judge, type that judge on \"Enter Results From "
                                    "Quads\".");
}

bool RemoveQuadsJudge(Tournament& t, int u, int slot) {
  if (!IsQuadsDebate(u) || slot < 1 || slot > kMaxSlot) return false;
  // His ballot, once entered, stays with its judge.
  if (!QuadsRemovalRefusedText(t, u, slot).empty()) return false;
  // Read before the slot is cleared, because the work table update below still needs the number.
  const int judge = QuadsSeatJudge(t, u, slot);
  SaveOperation save(t);
  QuadsSetSlot(t, u, slot, 0);
  SaveQuadsDebate(t, u);
  save.commit();
  if (IsEntity(judge)) {
    if (t.WorkTable(judge, 8) == u) t.WorkTable(judge, 8) = 0;
    t.WorkTable(judge, 7) = static_cast<Int>(u);
  }
  return true;
}

QuadsTyped TypedQuadsJudge(Tournament& t, int u, const std::string& text, bool enter, std::vector<int>* left) {
  if (left) left->clear();
  // Three characters act at once, fewer wait for Enter: 12 may still become 123.
  if (!(text.size() > 2 || enter)) return QuadsTyped::Ignored;
  const double n = Val(text);
  if (!(n > 0 && n < 401)) return QuadsTyped::Ignored;
  const int j = static_cast<int>(std::lround(n));
  if (!QuadsJudgeNamed(t, j) || !IsQuadsDebate(u)) return QuadsTyped::Ignored;
  const int a = QuadsTeamAt(t, u), b = QuadsTeamAt(t, QuadsOpposite(u));
  const int js = t.JudgeSchool[j];
  // These bars match those of BuildQuadsJudgeLists, so typing does not get round them.
  // Availability and division are not tested, which lets a judge be typed whom the available-only
  // list leaves out.
  if (t.JudgeStop[j] == 1 || QuadsBlocks(t, a, j) || QuadsBlocks(t, b, j) || TeamJudgePrefOf(t, a, j) > 5 ||
      TeamJudgePrefOf(t, b, j) > 5 || (IsEntity(a) && placement::SameSchool(js, t.TeamSchool[a])) ||
      (IsEntity(b) && placement::SameSchool(js, t.TeamSchool[b])) || QuadsJudgedTeamBefore(t, a, j) ||
      QuadsJudgedTeamBefore(t, b, j))
    return QuadsTyped::Refused;
  if (QuadsSlotOfJudge(t, u, j) != 0) return QuadsTyped::Ignored;
  t.CurrentJudge = static_cast<Int>(j);
  // Asked before PlaceQuadsJudge, whose plain false would not tell an entered ballot from a full
  // panel.
  if (QuadsEnteredDebateOfJudge(t, u, j) != 0) return QuadsTyped::Kept;
  return PlaceQuadsJudge(t, u, j, left) ? QuadsTyped::Placed : QuadsTyped::Ignored;
}

// ---- Room change

std::array<std::vector<int>, 3> QuadsRoomChoices(const Tournament& t, int u, int division, bool availableOnly) {
  std::array<std::vector<std::string>, 3> keys;
  const int present = IsQuadsDebate(u) ? t.DebateRoom(u, kQR) : 0;
  for (int r = 1; r <= CountInTables(t.MaxRoom); ++r) {
    if (!IsNamed(t.RoomName[r])) continue;
    if (availableOnly && (t.RoomPrelimAvailability(r, kQR) == 0 || t.RoomDivisions(r, division) == 0)) continue;
    // The room the debate has now stays on offer; other rooms drop out when another quads debate
    // holds them.
    if (r != present && QuadsRoomHolder(t, r, u) != 0) continue;
    if (t.RoomStop[r] == 1) continue;
    const int access = t.RoomAccess[r];
    // Access 1 goes to the first column, 3 to the third and other values to the middle one. The
    // prefix is the same for all rooms and does not affect the order, which follows the name; the
    // last three characters carry the room number.
    keys[access == 1 ? 0 : access == 3 ? 2 : 1].push_back(Left("ZZZZ" + t.RoomName[r], 47) + R3(r));
  }
  std::array<std::vector<int>, 3> rooms;
  for (std::size_t c = 0; c < 3; ++c) {
    std::stable_sort(keys[c].begin(), keys[c].end());
    for (std::size_t i = 0; i < keys[c].size() && static_cast<int>(i) < kQuadsRoomRows[c]; ++i)
      rooms[c].push_back(ValInt(RightText(keys[c][i], 3)));
  }
  return rooms;
}

bool AssignQuadsRoom(Tournament& t, int u, int room) {
  // Room 0 is accepted and takes the room away from the debate, as QuadsRoomHolder finds no holder
  // for it.
  if (!IsQuadsDebate(u) || room < 0 || room > kMaxEntity) return false;
  // Saving the present room again is not refused, even if another debate holds it too.
  if (room != t.DebateRoom(u, kQR) && QuadsRoomHolder(t, room, u) != 0) return false;
  SaveOperation save(t);
  t.DebateRoom(u, kQR) = static_cast<Int>(room);
  t.DebateRoom(QuadsOpposite(u), kQR) = static_cast<Int>(room);
  SaveQuadsDebate(t, u);
  save.commit();
  return true;
}

int TypedQuadsRoom(Tournament& t, int u, const std::string& text, bool enter, std::string* refused) {
  // Returns the room taken or 0. `refused` is written only when another debate holds the room and
  // keeps its former content otherwise.
  if (!(text.size() > 2 || enter)) return 0;
  const double n = Val(text);
  if (!(n > 0 && n < 401)) return 0;
  const int r = static_cast<int>(std::lround(n));
  if (!IsEntity(r) || !IsNamed(t.RoomName[r]) || !IsQuadsDebate(u) || t.RoomStop[r] == 1) return 0;
  // A room another quads debate holds is taken: the message names the debate.
  if (const int holder = QuadsRoomHolder(t, r, u)) {
    if (refused) *refused = QuadsRoomTakenText(t, r, holder);
    return 0;
  }
  // The result needs no test: debate, range and holder, the grounds on which AssignQuadsRoom
  // refuses, have been checked above.
  AssignQuadsRoom(t, u, r);
  return r;
}

}  // namespace kalv::elims
