/*
 * Prepares a round of the placement board, answers whether a judge may hear a debate, and turns
 * the result into row texts. BuildJudgeEligibility wipes and refills JudgeTeamFit, HeardBefore and
 * WorkTable, and FitsDebate then answers from the first two and DivisionEligibility, so its answer
 * is only as current as the last build. The wipe also takes the judges' seating rows of WorkTable,
 * so CountNeedAndHave belongs after it. Debates are reached through their side-1 team, whose
 * ballots SaveBoardRound copies to the opponent before saving. BuildRowOrder sets up the row list,
 * and BuildBoardRow composes one row from it without changing the tournament.
 */
#include "placement/BoardRound.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "data/Codec.h"
#include "data/SaveOperation.h"
#include "data/Savers.h"
#include "data/Settings.h"
#include "data/Sorts.h"
#include "placement/PlacementCommon.h"
#include "placement/PrefRooms.h"
#include "standings/Standings.h"
#include "data/EntityRanges.h"

namespace kalv::board {

namespace {

int JudgeRegionOf(const Tournament& t, int judge) { return IsEntity(judge) ? t.JudgeRegion[judge] : 0; }

}  // namespace

bool InDivision(const Tournament& t, int team, int d) {
  return IsEntity(team) && t.TeamDivision[team] == d && t.StopScheduling[team] != 1;
}

// Only the side-1 team gets an answer, so a loop over all teams meets each debate once; its
// opponent, a bad round and a missing opponent all give 0. The division is not tested here, so
// callers filter the team first.
int DebateOpponent(const Tournament& t, int a, int r) {
  if (!IsEntity(a) || r < 1 || r > kMaxRound || t.DebateSide(a, r) != 1) return 0;
  const int n = t.Opponent(a, r);
  return IsEntity(n) ? n : 0;
}

int SlotJudge(const Tournament& t, int team, int r, int slot) {
  if (!IsEntity(team) || r < 1 || r > kMaxRound || slot < 1 || slot > kMaxSlot) return 0;
  const int j = t.BallotJudge(team, r, slot);
  return IsEntity(j) ? j : 0;
}

// An empty seat arrives as judge 0 and yields 0, so preference sums can run over all seats without
// a test.
int Pref(const Tournament& t, int team, int judge) {
  return IsEntity(team) && IsEntity(judge) ? t.TeamJudgePref(team, judge) : 0;
}

bool RoundClosed(const Tournament& t, int d, int r) { return RoundPlanLetter(t, d, r) == 'N'; }

bool FitsDebate(const Tournament& t, int d, int j, int a, int n, bool ignoreGeography) {
  if (!IsEntity(j) || !IsEntity(a) || !IsEntity(n) || d < 1 || d > kMaxDivision) return false;
  const int fa = t.JudgeTeamFit(j, a), fn = t.JudgeTeamFit(j, n);
  return fa > 0 && fn > 0 && (ignoreGeography || (fa < 2 && fn < 2)) && t.HeardBefore(a, j) != 1 &&
         t.HeardBefore(n, j) != 1 && t.DivisionEligibility(j, d) == 1;
}

void CountTeamRecords(Tournament& t, int d, int r) { displays::CountRoundRecords(t, d, r); }

void BuildJudgeEligibility(Tournament& t, int d, int r, bool district) {
  if (r < 1 || r > kMaxRound || d < 1 || d > kMaxDivision) return;
  // In this mode the standings are not refreshed, and row 5 is overwritten from TeamOrder further
  // down.
  const bool afterPairing = district && t.PlacementMode == kPlacementAfterPairing;
  // The standings of the rounds before: read straight from the round plan.
  if (!afterPairing && placement::JudgeSystemOf(t, d) == '0' && RoundPlanLetter(t, d, r) != 'P' && r > 1) {
    // ComputeStandings works on the round and division held in these shared fields, so they are
    // lent to it and put back afterwards. For round 4 it runs with ThroughRound 3.
    const Int keepRound = t.ThroughRound, keepDivision = t.CurrentDivision;
    t.ThroughRound = static_cast<Int>(r - 1);
    t.CurrentDivision = static_cast<Int>(d);
    ComputeStandings(t);
    t.ThroughRound = keepRound;
    t.CurrentDivision = keepDivision;
    t.RebuildFlag = 1;
  }
  // Everything starts at 0, and the loops below skip a pair simply by leaving its fit at 0, which
  // FitsDebate refuses. CountTeamRecords must follow the wipe because it writes rows 5 and 6 of
  // WorkTable.
  t.JudgeTeamFit.fill(0);
  t.HeardBefore.fill(0);
  t.WorkTable.fill(0);
  CountTeamRecords(t, d, r);

  const int slots = PrelimSlots(t), maxTeam = LastTeam(t), maxJudge = LastJudge(t);
  // sat[team + judge*401]: the judge sits on a slot 1..PrelimJudges of the
  // team in another round; rounds[judge]: the rounds it sits in.
  std::vector<unsigned char> sat(static_cast<std::size_t>(kEnt) * kEnt, 0);
  // One bit for each round, so a judge with two debates in the same round is counted once. Rounds
  // 1 and 3 set 2 and 8, and the mask 10 later counts as 2 rounds judged. The 16 bits hold round
  // numbers up to 15.
  std::vector<unsigned short> rounds(kEnt, 0);
  for (int k = 1; k <= kMaxRound; ++k) {
    if (k == r) continue;
    // Each debate of round k once, through the team that counts it.
    std::vector<char> listed(kEnt, 0);
    for (int team = 1; team <= maxTeam; ++team)
      listed[static_cast<std::size_t>(team)] = placement::CountsDebate(t, team, k);
    for (int team = 1; team <= maxTeam; ++team)
      for (int s = 1; s <= kMaxSlot; ++s) {
        const int j = SlotJudge(t, team, k, s);
        if (!j) continue;
        // HeardBefore takes in every slot, while sat and the judged rounds stop at the prelim
        // slots. A judge met only on a higher slot can therefore still get a fit above 0, and it
        // is the HeardBefore test in FitsDebate that keeps him out.
        t.HeardBefore(team, j) = 1;
        if (s > slots) continue;
        sat[static_cast<std::size_t>(team + j * kEnt)] = 1;
        if (listed[static_cast<std::size_t>(team)])
          rounds[static_cast<std::size_t>(j)] |= static_cast<unsigned short>(1u << k);
      }
  }
  for (int j = 1; j <= maxJudge; ++j) {
    int owed = t.JudgeCommitment(j, 1) + t.JudgeCommitment(j, 2);
    // With nothing owed, the commitment test below (0 <= judged) drops an unavailable judge from
    // every debate.
    if (t.PrelimAvailability(j, r) == 0) owed = 0;
    t.WorkTable(j, kCommitment) = static_cast<Int>(owed);
    int judged = 0;
    for (int k = 1; k <= kMaxRound; ++k) judged += (rounds[static_cast<std::size_t>(j)] >> k) & 1u;
    t.WorkTable(j, kJudged) = static_cast<Int>(judged);
  }
  // This has to come after CountTeamRecords, which would otherwise overwrite the row.
  if (afterPairing)
    for (int team = 1; team <= kMaxEntity; ++team)
      if (InDivision(t, team, d)) t.WorkTable(team, kWins) = t.TeamOrder(team, 3);

  for (int a = 1; a <= kMaxEntity; ++a) {
    if (!InDivision(t, a, d) || !IsNamed(t.TeamName[a])) continue;
    t.WorkTable(a, kTeamRegion) = static_cast<Int>(SchoolRegionOf(t, t.TeamSchool[a]));
    const int n = DebateOpponent(t, a, r);
    if (!n) continue;
    // The opponent's region is written here because the outer loop may not have reached that team
    // yet, and the next line reads it.
    t.WorkTable(n, kTeamRegion) = static_cast<Int>(SchoolRegionOf(t, t.TeamSchool[n]));
    const int ra = t.WorkTable(a, kTeamRegion), rn = t.WorkTable(n, kTeamRegion);
    for (int j = 1; j <= maxJudge; ++j) {
      // A judge who owes 4 rounds and has judged 4 elsewhere is used up; round r itself is not in
      // the count, so his present seat does not use up a round.
      if (t.WorkTable(j, kCommitment) <= t.WorkTable(j, kJudged)) continue;
      // A preference of 0 passes this test; only values above 5 exclude, and one team's value is
      // enough.
      if (t.TeamJudgePref(a, j) > 5 || t.TeamJudgePref(n, j) > 5) continue;
      if (t.TeamJudgeBlock(a, j) > 0 || t.TeamJudgeBlock(n, j) > 0) continue;
      if (placement::SameSchool(t.JudgeSchool[j], t.TeamSchool[a]) ||
          placement::SameSchool(t.JudgeSchool[j], t.TeamSchool[n]))
        continue;
      if (sat[static_cast<std::size_t>(a + j * kEnt)] || sat[static_cast<std::size_t>(n + j * kEnt)]) continue;
      const int g = t.JudgeRegion[j];
      // A clash needs teams from different regions and a judge from one of them. With regions 2
      // and 3, a judge of region 3 gets 2, while one of region 4 or of no region gets 1. Both
      // teams receive the same value.
      const Int fit = !district && ra != rn && g > 0 && (g == ra || g == rn) ? 2 : 1;
      t.JudgeTeamFit(j, a) = fit;
      t.JudgeTeamFit(j, n) = fit;
    }
  }
}

void AssignRoomsToDebates(Tournament& t, int d, int r) {
  SaveOperation save(t);
  displays::AssignRoomsKeepLast(t, d, r);
  SaveBoardRound(t, d, r);
  save.commit();
}

void SaveBoardRound(Tournament& t, int d, int r) {
  if (r < 1 || r > kMaxRound) return;
  SaveOperation save(t);
  // The copy runs one way, from the side-1 team, and includes empty slots, so a judge changed only
  // on the opponent's ballot is lost here. It must finish before the saving loop, which may reach
  // the opponent first.
  for (int a = 1; a <= kMaxEntity; ++a) {
    if (t.TeamDivision[a] != d) continue;
    if (const int n = DebateOpponent(t, a, r))
      for (int s = 1; s <= kMaxSlot; ++s) t.BallotJudge(n, r, s) = t.BallotJudge(a, r, s);
  }
  for (int team = 1; team <= kMaxEntity; ++team) {
    if (t.TeamDivision[team] != d || !IsNamed(t.TeamName[team])) continue;
    SaveTeamResults(t, team);
  }
  save.commit();
}

displays::HaveNeed CountNeedAndHave(Tournament& t, int r) { return displays::CountHaveNeed(t, r); }
std::string HaveCaption(const displays::HaveNeed& h) { return "Have:" + Str(h.have); }
std::string NeedCaption(const displays::HaveNeed& h) { return "Need:" + Str(h.need); }

void BuildRowOrder(Tournament& t, int d, int r, int order) {
  displays::BuildDisplayOrder(t, d, r, order);
  if (order != displays::kOrderRoom || TournamentFormat(t) != '5') return;
  // Format "5" orders rooms by building first. Equal keys keep the order the
  // list had, which was team-number order within a room.
  for (int i = 1; i <= t.SortList1.count; ++i) {
    if (t.SortList1[i].rfind("zzz", 0) == 0) continue;
    const int a = t.SortList1.itemNumber(i);
    const int room = IsEntity(a) ? t.DebateRoom(a, r) : 0;
    const std::string text = IsEntity(room) ? CStr(t.RoomBuilding[room]) + t.RoomName[room] : "";
    // Padding to 47 characters puts the team number at the same place in each key, behind the text
    // that decides the order.
    t.SortList1[i] = Left(text + Spaces(50), 47) + R3(a);
  }
  SortBuffer1(t);
}

const char* const kEraseQuestion =
    "Are you sure you want to erase all of the judges for this round and start over? This erases every judge of "
    "the division's debates in this round, with the round's decisions, speaker points and ranks.";

void EraseBoardJudges(Tournament& t, int d, int r) {
  if (r < 1 || r > kMaxRound) return;
  SaveOperation save(t);
  for (int team = 1; team <= kMaxEntity; ++team) {
    if (t.TeamDivision[team] != d) continue;
    for (int s = 1; s <= kMaxSlot; ++s) {
      t.BallotJudge(team, r, s) = 0;
      t.BallotDecision(team, r, s) = 0;
      t.Speaker1Points(team, r, s) = t.Speaker2Points(team, r, s) = t.Speaker3Points(team, r, s) = 0;
      t.ReplyPoints(team, r, s) = 0;
      t.Speaker1Rank(team, r, s) = t.Speaker2Rank(team, r, s) = t.Speaker3Rank(team, r, s) = 0;
    }
  }
  // The rebuild clears WorkTable, so the recount follows it to restore the seating rows, now with
  // the erased seats empty.
  BuildJudgeEligibility(t, d, r);
  CountNeedAndHave(t, r);
  SaveBoardRound(t, d, r);
  save.commit();
}

std::string BoardMark(const Tournament& t, int team, int judge) {
  if (!IsEntity(team) || !IsEntity(judge)) return "";
  // A block is tested first and hides whatever rating the team gave.
  if (t.TeamJudgeBlock(team, judge) == 1) return "X ";
  const int p = t.TeamJudgePref(team, judge);
  if (p == 0) return "- ";
  if (p >= 1 && p <= 6) return CStr(p) + " ";
  if (p == 7) return "S ";
  return "";
}

// An empty position returns a row with team 0, and a team without an opponent returns early with
// at most "BYE". Marks, totals, regions and colours are filled only under judge system '2', but
// prefTotal is set before that test and so holds for other systems too.
BoardRowText BuildBoardRow(const Tournament& t, int d, int r, int p) {
  BoardRowText row;
  const int a = displays::RowTeam(t, p);
  if (!a) return row;
  row.team = a;
  using C = BoardRowText::Column;
  auto& x = row.text;
  x[C::Aff] = displays::RecordText(t, a, r) + t.TeamCode[a];
  const int n = r >= 1 && r <= kMaxRound ? t.Opponent(a, r) : 0;
  if (!IsEntity(n)) {
    if (r >= 1 && r <= kMaxRound && t.BallotDecision(a, r, 1) == 0 && t.RoundOutcome(a, r) == 1) x[C::Neg] = "BYE";
    return row;
  }
  x[C::Neg] = displays::RecordText(t, n, r) + t.TeamCode[n];
  const int m = t.DebateRoom(a, r);
  if (IsEntity(m)) {
    const std::string name = Trim(t.RoomName[m]);
    // A long name keeps its last 13 characters.
    x[C::Room] = name.size() > 13 ? name.substr(name.size() - 13) : name;
  }
  const std::array<int, 3> j{SlotJudge(t, a, r, 1), SlotJudge(t, a, r, 2), SlotJudge(t, a, r, 3)};
  for (int s = 0; s < 3; ++s) x[C::Jud1 + s] = Left((j[s] ? t.JudgeName[j[s]] : std::string()) + Spaces(12), 11);
  int totalA = 0, totalN = 0, bA = 0, bN = 0;
  for (int s = 0; s < 3; ++s) {
    const int pa = Pref(t, a, j[s]), pn = Pref(t, n, j[s]);
    totalA += pa;
    totalN += pn;
    // Counts the judges each team rates 3 or 4, for the warning below.
    bA += j[s] && (pa == 3 || pa == 4);
    bN += j[s] && (pn == 3 || pn == 4);
  }
  row.prefTotal = totalA + totalN;
  if (placement::JudgeSystemOf(t, d) != '2') return row;

  std::string marks;
  for (int s = 1; s <= PrelimSlots(t); ++s) {
    const int judge = j[static_cast<std::size_t>(s - 1)];
    std::string cell = "- - ";
    if (judge) {
      const std::string ma = BoardMark(t, a, judge);
      // An empty first mark is replaced by "- " so that the second team's mark stays in its
      // column.
      cell = (ma.empty() ? std::string("- ") : ma) + BoardMark(t, n, judge);
    }
    marks += (s > 1 ? "  " : "") + cell;
  }
  x[C::Rate] = marks;
  // A difference above 2 warns in any round, the other two tests only from round 3. Ratings 1, 2,
  // 3 against 2, 4, 4 give sums 6 and 10, and the difference of 4 warns even in round 1.
  row.warning = ((bA >= 2 || bN >= 2) && r >= 3) || std::abs(totalA - totalN) > 2 || (totalA + totalN > 12 && r >= 3);
  x[C::Total] = CStr(std::abs(totalA - totalN)) + " -" + Str(totalA + totalN);

  if (t.TeamSchool[a] > 400 && t.TeamSchool[n] > 400) {
    const int ra = SchoolRegionOf(t, t.TeamSchool[a]), rn = SchoolRegionOf(t, t.TeamSchool[n]);
    x[C::Geog] =
        CStr(ra) + CStr(rn) + Str(JudgeRegionOf(t, j[0])) + CStr(JudgeRegionOf(t, j[1])) + CStr(JudgeRegionOf(t, j[2]));
    int fromA = 0, fromN = 0;
    for (int judge : j) {
      const int g = judge ? JudgeRegionOf(t, judge) : 0;
      fromA += g > 0 && g == ra;
      fromN += g > 0 && g == rn;
    }
    // With team regions 1 and 2, judges from 1, 1 and 3 count 2 to 0 and turn red; judges from 1,
    // 1 and 2 count 2 to 1 and do not.
    row.regionsRed = ra != rn && std::abs(fromA - fromN) > 1;
    if (TournamentFormat(t) == '5') {
      // The digits above 0 of the caption: the two teams' regions, then the judges'.
      std::vector<int> digits;
      for (char c : x[C::Geog])
        if (c >= '1' && c <= '9') digits.push_back(c - '0');
      if (digits.size() >= 2 && digits[0] != digits[1]) {
        int h = 0, g = 0;
        for (std::size_t i = 2; i < digits.size() && i < 5; ++i) {
          h += digits[i] == digits[0];
          g += digits[i] == digits[1];
        }
        // At most three judge digits are compared, so a lead above 2 needs all three from one
        // side: 1, 1, 1 passes, 1, 1, 3 does not.
        row.regionsYellow = h > g + 2 || g > h + 2;
      }
    }
  }
  return row;
}

}  // namespace kalv::board
