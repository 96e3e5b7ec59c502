/*
 * Prepares a division's round for the preference display, places judges there by the categories
 * both teams gave them, and builds the text of each displayed row. PrepareDisplayRound comes
 * first: it fills the scratch tables (WorkTable, HeardBefore, JudgeTeamFit) that RunPlacementPass
 * reads to decide who may hear a debate. The single placement and the cascade both run that pass
 * over slot 1 and then save the round. The routines that change judges or rooms do so in the
 * shared Tournament tables and commit one SaveOperation at the end, while the row builder only
 * reads them.
 */
#include "placement/PrefDisplay.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "data/Codec.h"
#include "data/SaveOperation.h"
#include "data/Savers.h"
#include "data/Sorts.h"
#include "placement/DisplayRows.h"
#include "placement/FlightSwap.h"
#include "placement/JudgeRound.h"
#include "placement/PlacementCommon.h"
#include "placement/RoomRules.h"
#include "placement/ShortDebates.h"
#include "data/EntityRanges.h"

namespace kalv::displays {

namespace {

// A team or judge number out of range comes back as 0, so a caller can test the result once and
// then index the judge tables with it.
int PrefSlotJudge(const Tournament& t, int team, int r, int slot) {
  const int j = IsEntity(team) ? t.BallotJudge(team, r, slot) : 0;
  return IsEntity(j) ? j : 0;
}
int Opp(const Tournament& t, int team, int r) {
  const int o = IsEntity(team) ? t.Opponent(team, r) : 0;
  return IsEntity(o) ? o : 0;
}
bool InDivision(const Tournament& t, int team, int d) {
  return t.TeamDivision[team] == d && t.StopScheduling[team] != 1 && IsNamed(t.TeamName[team]);
}
// The clamp holds a sort field to three digits, so 1200 becomes 999 and cannot shift the fields
// after it in the key.
std::string Digits3(int v) { return RightNum(std::clamp(v, 0, 999), 3); }

// Both teams rate the judge in the pass category (the judge list and the
// debate order).
bool FitsCategory(int c, int pa, int pn) {
  if (c >= 1 && c <= 5) return pa == c && pn == c;
  // Here the two ratings may differ: 1 from one team and 2 from the other fits neither category 1
  // nor category 2, but fits this one.
  if (c == kAnyA) return (pa == 1 || pa == 2) && (pn == 1 || pn == 2);
  if (c == kAnyB) return (pa == 3 || pa == 4) && (pn == 3 || pn == 4);
  return false;
}
// The placement itself: a team that gave no preference accepts any category.
bool AcceptsCategory(int c, int pa, int pn) {
  if (c >= 1 && c <= 5) return (pa == c || pa == 0) && (pn == c || pn == 0);
  // The mixed categories still need a rating from both teams; a 0 is accepted in the single
  // categories only.
  return FitsCategory(c, pa, pn);
}
// One team with the loss count is enough, except for AboveL3, which needs both teams above three.
// A debate of teams with 3 and 4 losses is therefore served by L3 and InIt, not by AboveL3.
bool Serves(LossFilter f, int la, int ln) {
  switch (f) {
    case LossFilter::All: return true;
    case LossFilter::L0: return la == 0 || ln == 0;
    case LossFilter::InIt: return la < 4 || ln < 4;
    case LossFilter::L1: return la == 1 || ln == 1;
    case LossFilter::L2: return la == 2 || ln == 2;
    case LossFilter::L3: return la == 3 || ln == 3;
    case LossFilter::AboveL3: return la > 3 && ln > 3;
  }
  return true;
}

}  // namespace

// Leaves in JudgeTeamFit 0 for a judge who cannot hear the debate, 1 for one who can, and 2 for
// one whom only the geography rule speaks against. The value is stored under both teams of the
// debate.
void PrepareDisplayRound(Tournament& t, int d, int r) {
  t.WorkTable.fill(0);
  t.HeardBefore.fill(0);
  t.JudgeTeamFit.fill(0);
  // Has to follow the clearing of WorkTable, which would wipe the records counted here.
  CountRecords(t, r);
  const int slots = PrelimSlots(t), maxTeam = LastTeam(t), maxJudge = LastJudge(t);
  // Heard before, and the rounds each judge sits in (first-side rows).
  std::vector<unsigned short> sitsIn(kEnt, 0);
  for (int k = 1; k <= kMaxRound; ++k) {
    if (k == r) continue;
    for (int team = 1; team <= maxTeam; ++team)
      for (int s = 1; s <= slots; ++s)
        if (const int j = PrefSlotJudge(t, team, k, s)) {
          t.HeardBefore(team, j) = 1;
          // One bit per round, so a judge with two debates in round 3 has that round counted once.
          // Reading side 1 alone is enough, since a debate's judges stand on both teams.
          if (t.DebateSide(team, k) == 1) sitsIn[static_cast<std::size_t>(j)] |= static_cast<unsigned short>(1u << k);
        }
  }
  for (int j = 1; j <= maxJudge; ++j) {
    int owed = t.JudgeCommitment(j, 1) + t.JudgeCommitment(j, 2);
    // With 0 owed, the test "judged elsewhere >= owed" holds even for a judge with no rounds,
    // which keeps an unavailable judge out of the fit table and the judge list.
    if (t.PrelimAvailability(j, r) == 0) owed = 0;
    t.WorkTable(j, kOwed) = static_cast<Int>(owed);
    int elsewhere = 0;
    for (int k = 1; k <= kMaxRound; ++k) elsewhere += (sitsIn[static_cast<std::size_t>(j)] >> k) & 1u;
    t.WorkTable(j, kJudgedElsewhere) = static_cast<Int>(elsewhere);
  }
  // Row 5 keeps the wins whatever PlacementMode holds: the losses of the last
  // standings run are never copied over them.
  for (int a = 1; a <= kMaxEntity; ++a) {
    if (!InDivision(t, a, d)) continue;
    t.WorkTable(a, kTeamRegion) = static_cast<Int>(SchoolRegionOf(t, t.TeamSchool[a]));
    if (t.DebateSide(a, r) != 1) continue;
    const int o = Opp(t, a, r);
    if (!o) continue;
    // The opponent may have a higher number and its row not be filled yet, so its region is set
    // here before the two are compared.
    t.WorkTable(o, kTeamRegion) = static_cast<Int>(SchoolRegionOf(t, t.TeamSchool[o]));
    const int ra = t.WorkTable(a, kTeamRegion), ro = t.WorkTable(o, kTeamRegion);
    for (int j = 1; j <= maxJudge; ++j) {
      if (t.WorkTable(j, kJudgedElsewhere) >= t.WorkTable(j, kOwed)) continue;
      if (t.TeamJudgePref(a, j) >= 6 || t.TeamJudgePref(o, j) >= 6) continue;
      if (t.TeamJudgeBlock(a, j) > 0 || t.TeamJudgeBlock(o, j) > 0) continue;
      if (placement::SameSchool(t.JudgeSchool[j], t.TeamSchool[a]) ||
          placement::SameSchool(t.JudgeSchool[j], t.TeamSchool[o]))
        continue;
      if (t.HeardBefore(a, j) == 1 || t.HeardBefore(o, j) == 1) continue;
      const int g = t.JudgeRegion[j];
      // Teams of regions 3 and 5 with a judge of region 5 give 2. Two teams of region 3 with a
      // judge of region 3 give 1, as does a judge without a region.
      const Int fit = ra != ro && g > 0 && (g == ra || g == ro) ? 2 : 1;
      t.JudgeTeamFit(j, a) = fit;
      t.JudgeTeamFit(j, o) = fit;
    }
  }
}

// Fills empty first slots of the division for one category and one loss filter, and returns how
// many it filled. Judges are tried in list order for each debate, and the first who passes the
// tests is taken. The tables of PrepareDisplayRound must be those of the same division and round.
int RunPlacementPass(Tournament& t, int d, int r, int c, LossFilter filter, bool ignoreGeography) {
  constexpr int s = 1;
  const int maxJudge = LastJudge(t);
  // The judge list: scarcest first.
  for (int j = 1; j <= kMaxEntity; ++j) t.WorkTable(j, kPassCount) = t.WorkTable(j, kPlaced) = 0;
  // Counts, for each judge, the debates without a first judge in which both teams rate him in the
  // category. The loss filter plays no part in this count.
  for (int a = 1; a <= kMaxEntity; ++a) {
    if (t.TeamDivision[a] != d || t.DebateSide(a, r) != 1 || t.BallotJudge(a, r, s) >= 1) continue;
    const int n = Opp(t, a, r);
    for (int j = 1; j <= maxJudge; ++j)
      if (t.WorkTable(j, kOwed) > 0 && FitsCategory(c, TeamJudgePrefOf(t, a, j), TeamJudgePrefOf(t, n, j)))
        ++t.WorkTable(j, kPassCount);
  }
  t.SortList2.clear();
  for (int j = 1; j <= maxJudge; ++j) {
    // A judge with a count of 0 is dropped here, so the wider AcceptsCategory below helps only
    // judges whom both teams of some open debate rated in the category.
    if (!IsNamed(t.JudgeName[j]) || t.WorkTable(j, kJudgedElsewhere) >= t.WorkTable(j, kOwed) || t.JudgeStop[j] == 1 ||
        t.DivisionEligibility(j, d) != 1 || t.PrelimAvailability(j, r) != 1 || t.WorkTable(j, kHears) != 0 ||
        t.WorkTable(j, kPassCount) <= 0)
      continue;
    // The count leads the key and a random number breaks ties: a judge who suits 4 debates gets
    // "104" and comes before one who suits 12 with "112". The judge's number stands last, where
    // KeyJudge reads it.
    t.SortList2.add(Digits3(t.WorkTable(j, kPassCount) + 100) + Digits3(t.rng.randomKey()) + Spaces(11) + R3(j));
  }
  SortBuffer2(t);
  std::vector<int> judges;
  for (int i = 1; i <= t.SortList2.count; ++i)
    if (const int j = placement::KeyJudge(t.SortList2[i])) judges.push_back(j);

  CountHaveNeed(t, r);
  auto geographyAllows = [&](int j, int a, int n) {
    // A fit of 2 bars the judge only while the geography rule is on; a fit of 0 bars him either
    // way.
    return ignoreGeography || (t.JudgeTeamFit(j, a) != 2 && t.JudgeTeamFit(j, n) != 2);
  };
  // The debate order: the most fitting judges first. A debate whose ballot
  // is entered keeps its empty seat.
  t.SortList5.clear();
  for (int a = 1; a <= kMaxEntity; ++a) {
    if (!InDivision(t, a, d) || t.DebateSide(a, r) != 1 || t.RoundOutcome(a, r) != 0 || DebateEntered(t, r, a))
      continue;
    const int n = Opp(t, a, r);
    if (!n) continue;
    int sum = 0;
    if (c >= 1 && c <= 5)
      for (int j : judges)
        sum += t.JudgeTeamFit(j, a) > 0 && t.JudgeTeamFit(j, n) > 0 && t.HeardBefore(a, j) == 0 &&
               t.HeardBefore(n, j) == 0 && geographyAllows(j, a, n) && TeamJudgePrefOf(t, a, j) == c &&
               TeamJudgePrefOf(t, n, j) == c;
    // Subtracting from 999 turns the order round: 12 fitting judges give 987, which sorts before
    // 996 for 3. For the mixed categories the sum stays 0, so the random part alone sets the
    // order.
    t.SortList5.add(Digits3(999 - sum) + Digits3(t.rng.randomKey()) + Spaces(11) + R3(a));
  }
  SortBuffer5(t);
  int placed = 0;
  for (int i = 1; i <= t.SortList5.count; ++i) {
    const int a = placement::KeyTeam(t.SortList5[i]);
    const int n = Opp(t, a, r);
    if (!a || !n || t.BallotJudge(a, r, s) >= 1) continue;
    if (!Serves(filter, WorkRow(t, a, kLosses), WorkRow(t, n, kLosses))) continue;
    for (int j : judges) {
      if (t.JudgeTeamFit(j, a) == 0 || t.JudgeTeamFit(j, n) == 0) continue;
      if (!AcceptsCategory(c, TeamJudgePrefOf(t, a, j), TeamJudgePrefOf(t, n, j))) continue;
      if (t.HeardBefore(a, j) == 1 || t.HeardBefore(n, j) == 1 || !geographyAllows(j, a, n)) continue;
      // kPlaced is cleared at the start of each pass and keeps one judge from taking two debates
      // within it.
      if (t.WorkTable(j, kPlaced) != 0 || t.PrelimAvailability(j, r) != 1) continue;
      // Written on both teams, because later reads of the slot may go through either side of the
      // debate.
      t.BallotJudge(a, r, s) = t.BallotJudge(n, r, s) = static_cast<Int>(j);
      t.WorkTable(j, kPlaced) = 1;
      ++placed;
      break;
    }
  }
  return placed;
}

void PlaceJudges(Tournament& t, int d, int r, int category, LossFilter filter, bool ignoreGeography) {
  SaveOperation save(t);
  RunPlacementPass(t, d, r, category, filter, ignoreGeography);
  // The second pass builds both lists anew from the seats still empty, with new random keys, so it
  // can fill a debate the first one passed over.
  RunPlacementPass(t, d, r, category, filter, ignoreGeography);
  SaveDisplayRound(t, d, r, true);
  save.commit();
}

// Runs the groups in order, so judges taken for an earlier group are no longer open to a later
// one. `progress` may be empty; it is called before each group and with 100 before the save.
void PlaceJudgesCascade(Tournament& t, int d, int r, bool ignoreGeography,
                        const std::function<void(int, LossFilter)>& progress) {
  struct Group {
    LossFilter filter;
    int progress;
    std::vector<int> categories;
  };
  // Filters overlap: a debate of teams with 3 and 2 losses left empty by the first group is tried
  // again in the second. Category 5 is used only where both teams have more than three losses, so
  // another debate can end without a judge.
  const Group groups[] = {
      {LossFilter::L3, 0, {1, 2, kAnyA}},
      {LossFilter::L2, 10, {1, 2, kAnyA, 3, 4, kAnyB}},
      {LossFilter::L1, 20, {1, 2, kAnyA, 3, 4, kAnyB}},
      {LossFilter::L0, 40, {1, 2, kAnyA, 3, 4, kAnyB}},
      {LossFilter::InIt, 60, {kAnyB}},
      {LossFilter::AboveL3, 80, {1, 2, kAnyA, 3, 4, kAnyB, 5}},
  };
  SaveOperation save(t);
  for (const Group& g : groups) {
    if (progress) progress(g.progress, g.filter);
    for (int c : g.categories) RunPlacementPass(t, d, r, c, g.filter, ignoreGeography);
  }
  if (progress) progress(100, LossFilter::AboveL3);
  SaveDisplayRound(t, d, r, true);
  save.commit();
}

std::string ShortDebatesOfCascade(const Tournament& t, int d, int r) {
  return placement::ShortRoundsReport(t, d, {r}, 1);
}

void OptimizeAndSave(Tournament& t, int d, int r, bool ignoreGeography) {
  SaveOperation save(t);
  BuildSwapEligibility(t, r, SixCategorySwaps(ignoreGeography));
  // The swaps are made while the arguments are evaluated, so they are in the tables before
  // SaveSwappedRound starts, and after the eligibility has been built.
  SaveSwappedRound(t, d, r, OptimizeJudgeSwaps(t, r), true);
  save.commit();
}

// Clears the judges of all slots together with the points, ranks and decisions recorded there. An
// invalid round returns before anything is touched or saved.
void EraseDivisionJudges(Tournament& t, int d, int r) {
  if (!IsRound(r)) return;
  // The erase and the save of the division are one save; the display's
  // tables are prepared again once it has been kept.
  SaveOperation save(t);
  for (int team = 1; team <= kMaxEntity; ++team) {
    if (t.TeamDivision[team] != d) continue;
    for (int s = 1; s <= kMaxSlot; ++s) {
      t.BallotJudge(team, r, s) = 0;
      t.Speaker1Points(team, r, s) = t.Speaker2Points(team, r, s) = 0;
      t.Speaker1Rank(team, r, s) = t.Speaker2Rank(team, r, s) = 0;
      t.BallotDecision(team, r, s) = 0;
    }
  }
  SaveDisplayRound(t, d, r, true);
  save.commit();
  PrepareDisplayRound(t, d, r);
}

void EraseDivisionRoomsAndSave(Tournament& t, int d, int r) {
  SaveOperation save(t);
  placement::EraseDivisionRooms(t, d, r);
  placement::SaveDivisionRound(t, d);
  save.commit();
}

void AssignDisplayRooms(Tournament& t, int d, int r) {
  // The room lists use the shared scratch rows; the display's judge rows and
  // records are put back afterwards.
  const auto kept = t.WorkTable;
  SaveOperation save(t);
  if (t.DivisionSettings(d, 3) == 1) {
    placement::doFlightMJPAlternate(t, d, r);
  } else {
    placement::BuildRoomLists(t, d, r);
    placement::AssignRoomsMinimizeMoves(t, d, r);
  }
  // Put back before the save, so SaveDivisionRound already runs with the display's own rows.
  t.WorkTable = kept;
  placement::SaveDivisionRound(t, d);
  save.commit();
}

// Finds the other debate in the room of team a's debate and exchanges the flights of the two.
// Returns that debate's side 1 team, or 0 when there is no room, no other debate in it, or the
// exchange did not take place. A blank caption counts as "A".
int SwapFlightsByRoom(Tournament& t, int a, int r, const std::string& caption, std::string* refused) {
  if (!IsEntity(a)) return 0;
  std::string letter = UCase(Trim(caption));
  const int room = t.DebateRoom(a, r);
  if (letter.empty() && room > 0) letter = "A";
  if (room < 1) return 0;
  const int n = Opp(t, a, r);
  int mate = 0;
  // The opponent is left out too: if a is on side 2, its opponent is on side 1 in the same room
  // and would be taken for the other debate.
  for (int team = 1; team <= LastTeam(t) && !mate; ++team)
    if (team != a && team != n && t.DebateRoom(team, r) == room && t.DebateSide(team, r) == 1) mate = team;
  return ExchangeFlights(t, a, mate, r, letter, refused) ? mate : 0;
}

std::string PrefMark(const Tournament& t, int team, int judge) {
  if (!IsEntity(judge)) return "- ";
  // A block is shown ahead of whatever preference the team gave.
  if (IsEntity(team) && t.TeamJudgeBlock(team, judge) == 1) return "X ";
  switch (TeamJudgePrefOf(t, team, judge)) {
    case 0: return "- ";
    case 1: return "A+";
    case 2: return "A ";
    case 3: return "B+";
    case 4: return "B ";
    case 5: return "C+";
    default: return "S ";
  }
}

// Fills the columns step by step and returns early: an empty row without a team, no room or judge
// without an opponent, and no marks, regions or flight unless the division's judge system is '2'.
PrefRowText BuildPrefRow(const Tournament& t, int d, int r, int p) {
  (void)d;
  PrefRowText row;
  const int a = RowTeam(t, p);
  if (!a) return row;
  row.team = a;
  auto& c = row.text;
  using C = PrefRowText::Column;
  c[C::Aff] = RecordText(t, a, r) + t.TeamCode[a];
  const int n = Opp(t, a, r);
  if (!n) {
    if (t.RoundOutcome(a, r) == 1) c[C::Neg] = "BYE";
    return row;
  }
  c[C::Neg] = RecordText(t, n, r) + t.TeamCode[n];
  const int room = t.DebateRoom(n, r);
  const std::string roomName = IsEntity(room) ? Trim(t.RoomName[room]) : "";
  // Keeps the end of a long name: one of 16 characters loses its first three.
  c[C::Room] = roomName.size() > 13 ? roomName.substr(roomName.size() - 13) : roomName;
  const int j1 = PrefSlotJudge(t, a, r, 1);
  c[C::Jud1] = JudgeCaption(t, j1);
  c[C::Jud2] = CountText(t, j1);
  row.prefTotal = TeamJudgePrefOf(t, a, j1) + TeamJudgePrefOf(t, n, j1);
  if (placement::JudgeSystemOf(t, d) != '2') return row;

  std::string marks;
  for (int s = 1; s <= PrelimSlots(t); ++s) {
    const int j = PrefSlotJudge(t, a, r, s);
    if (s > 1) marks += "  ";
    marks += PrefMark(t, a, j) + PrefMark(t, n, j);
  }
  c[C::Rate] = marks;
  int bees[2] = {0, 0}, sums[2] = {0, 0};
  for (int s = 1; s <= kMaxSlot; ++s) {
    const int j = PrefSlotJudge(t, a, r, s);
    const int pa = TeamJudgePrefOf(t, a, j), pn = TeamJudgePrefOf(t, n, j);
    bees[0] += pa == 3 || pa == 4;
    bees[1] += pn == 3 || pn == 4;
    sums[0] += pa;
    sums[1] += pn;
  }
  // Totals of 3 and 5 turn the marks red in any round. From round 3 on, so does a total above 8,
  // or two ratings of 3 or 4 from one team: 3, 4 and 1 add up to only 8 but are still red.
  row.marksRed =
      std::abs(sums[0] - sums[1]) >= 2 || (r >= 3 && (bees[0] >= 2 || bees[1] >= 2 || sums[0] > 8 || sums[1] > 8));
  if (t.TeamSchool[a] > 400 && t.TeamSchool[n] > 400) {
    const int ra = SchoolRegionOf(t, t.TeamSchool[a]), rn = SchoolRegionOf(t, t.TeamSchool[n]);
    int g[3];
    for (int s = 1; s <= kMaxSlot; ++s) {
      const int j = PrefSlotJudge(t, a, r, s);
      g[s - 1] = j ? t.JudgeRegion[j] : 0;
    }
    c[C::Geog] = CStr(ra) + CStr(rn) + Str(g[0]) + CStr(g[1]) + CStr(g[2]);
    bool clash = false;
    if (ra != rn)
      for (int x : g) clash = clash || (x > 0 && (x == ra || x == rn));
    // Teams of regions 2 and 4 with judges of 4, 1 and 3 are red. Two teams of region 2 with
    // judges of 2, 1 and 3 are not, but three judges of one region are red whatever the teams'
    // regions.
    row.regionsRed = clash || (g[0] > 0 && g[0] == g[1] && g[0] == g[2]);
  }
  const int flight = t.DebateFlight(a, r);
  // A flight other than 1 or 2 leaves the column blank.
  c[C::Flight] = flight == 1 ? "A" : flight == 2 ? "B" : "";
  return row;
}

}  // namespace kalv::displays
