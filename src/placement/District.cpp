/*
 * Works out which teams can still clear from a qualifying round, lists its debates and the judges
 * who may hear one, and writes the chosen judge into ballot slot 1. Wins before the round feed the
 * brackets, the brackets give magicNumber, and clinchStatus reads both; magicNumber starts at 0,
 * at which each team looks in, so magicNumberReport has to run before clinchStatus and
 * pairingRows. candidateList puts a judge number and a marker in the first four characters of a
 * row and placeJudge decodes them, so the two must change together. Placings stay in the
 * tournament's tables until saveAndExit.
 */
#include "placement/District.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "data/Codec.h"
#include "data/EntityRanges.h"
#include "data/SaveOperation.h"
#include "data/RecordFile.h"
#include "data/Savers.h"
#include "placement/PlacementCommon.h"

namespace kalv::placement {

namespace {
std::string Signed(long long v) { return Str(v); }
std::string Plain(long long v) { return CStr(v); }
}  // namespace

DistrictBoard::DistrictBoard(Tournament& t)
    : t_(t), counts_(kEnt, 0), order_(kEnt, 0), decided_(kEnt, 1), mutualOnes_(kEnt, 0) {}

// Keeps the round usable as a table index: a CurrentRound of 0 reads as round 1. The report texts
// and the sums of remaining rounds take the raw CurrentRound instead.
int DistrictBoard::round() const { return std::clamp<int>(t_.CurrentRound, 1, kMaxRound); }

bool DistrictBoard::inScope(int team) const { return allDivisions || t_.TeamDivision[team] == t_.CurrentDivision; }

// ------------------------------------------------------------ clearing

int DistrictBoard::winsBeforeRound(int team) const {
  // An opponent number outside the table counts as a team with no wins, so buildWinBrackets can
  // pass one on unchecked.
  if (team < 1 || team > kMaxEntity) return 0;
  const int slots = std::clamp<int>(t_.PrelimJudges, 0, kMaxSlot);
  int wins = 0;
  for (int r = 1; r < round(); ++r) {
    // A round outcome of 1 is one win and 2 is none, whatever the ballots say. Any other value
    // falls back to the ballots, and each one decided 1 adds a win: decisions 1, 2, 1 over three
    // slots add 2.
    const int outcome = t_.RoundOutcome(team, r);
    if (outcome == 1) ++wins;
    else if (outcome != 2)
      for (int s = 1; s <= slots; ++s) wins += t_.BallotDecision(team, r, s) == 1;
  }
  return wins;
}

bool DistrictBoard::isTeamAbsent(int team) const {
  return Trim(t_.TeamName[team]).empty() || t_.StopScheduling[team] == 1;
}

// Picks the side 1 team of a debate whose outcome is still 0, so a loop over all teams meets each
// such debate once. A debate drops out of the brackets, the counts and the rows as soon as that
// team has an outcome for the round.
bool DistrictBoard::isAffOfRound(int team) const {
  if (team < 1 || team > kMaxEntity) return false;
  return t_.DebateSide(team, round()) == 1 && t_.RoundOutcome(team, round()) == 0 && !isTeamAbsent(team);
}

int DistrictBoard::countDivisionRounds() const {
  return LastRoundOfDivision(t_, std::clamp<int>(t_.CurrentDivision, 1, kMaxDivision));
}

// Both vectors must arrive empty: resize fills only the entries it adds with 0, so counts from an
// earlier call would be kept and added to.
void DistrictBoard::buildWinBrackets(std::vector<int>& hard, std::vector<int>& possible) const {
  hard.resize(kWinTotals, 0);
  possible.resize(kWinTotals, 0);
  for (int a = 1; a <= kMaxEntity; ++a) {
    if (!inScope(a) || !isAffOfRound(a)) continue;
    const int o = t_.Opponent(a, round());
    const int wa = winsBeforeRound(a), wb = winsBeforeRound(o);
    auto at = [](std::vector<int>& v, int k) -> int& { return v[static_cast<std::size_t>(k)]; };
    // With equal wins the result doesn't matter: at 3 against 3 one team ends on 4 and the other
    // on 3, so both brackets gain a certain team.
    if (wa == wb) {
      ++at(hard, wa);
      ++at(hard, wa + 1);
    } else {
      // With unequal wins the stronger team has at least hi wins afterwards, and the other totals
      // depend on the result. For 4 against 3, bracket 4 gets a hard team, and 5, 3 and 4 each get
      // a possible one.
      const int hi = std::max(wa, wb), lo = std::min(wa, wb);
      ++at(hard, hi);
      ++at(possible, hi + 1);
      ++at(possible, lo);
      ++at(possible, lo + 1);
    }
  }
}

std::vector<std::string> DistrictBoard::magicNumberReport() {
  std::vector<std::string> lines;
  t_.ThroughRound = t_.CurrentRound;
  lines.push_back("You are currently in round:" + Signed(t_.CurrentRound));
  const int n = countDivisionRounds();
  lines.push_back("Number of rounds at the tournament:" + Signed(n));
  // The -1 keeps absent teams and those of other divisions out of the count for 0 wins. These
  // lines cover the current division even when allDivisions is on, while the brackets below follow
  // inScope.
  std::vector<int> wins(kEnt, -1);
  for (int team = 1; team <= kMaxEntity; ++team)
    if (t_.TeamDivision[team] == t_.CurrentDivision && !isTeamAbsent(team))
      wins[static_cast<std::size_t>(team)] = winsBeforeRound(team);
  for (int w = 0; w <= round() - 1; ++w) {
    const long long count = std::count(wins.begin(), wins.end(), w);
    lines.push_back("There are " + Signed(count) + " teams with " + Signed(w) + " wins.");
  }
  std::vector<int> hard, possible;
  buildWinBrackets(hard, possible);
  // Lets the teams one bracket below move up when further rounds follow. Going down from n
  // matters: each step reads bracket k - 1 before that bracket is raised itself, so nobody climbs
  // more than one step. In round 5 of 7, brackets 7, 6 and 5 are raised in that order.
  if (n != round())
    for (int k = n; k >= std::max(round(), 1); --k)
      possible[static_cast<std::size_t>(k)] +=
          hard[static_cast<std::size_t>(k - 1)] + possible[static_cast<std::size_t>(k - 1)];
  lines.push_back("BRACKETS (Assuming there are " + Signed(n - t_.CurrentRound) + " rounds still not paired):");
  for (int k = n; k >= 1; --k) {
    const int h = hard[static_cast<std::size_t>(k)], p = possible[static_cast<std::size_t>(k)];
    lines.push_back(Signed(k) + " win bracket:" + Signed(h) + " hard teams" + Signed(p) +
                    " possible for a total of:" + Signed(h + p));
  }
  lines.push_back("MAGIC NUMBER:");
  magicNumber = n;
  const int s = static_cast<int>(Val(spots));
  int total = 0;
  // Adds up the brackets from the top and lowers magicNumber while the total still fits the spots.
  // With 7 spots and brackets 7, 6 and 5 holding 1, 4 and 6 teams, the totals are 1, 5 and 11, so
  // magicNumber ends at 6. If even the top bracket is too full, it stays at n.
  for (int k = n; k >= 1; --k) {
    total += hard[static_cast<std::size_t>(k)] + possible[static_cast<std::size_t>(k)];
    if (total <= s) {
      lines.push_back("Teams with" + Signed(k) + " wins already are guaranteed a clearing spot.");
      magicNumber = k;
    } else {
      lines.push_back("Teams with" + Signed(k) + " wins already are NOT YET guaranteed a clearing spot.");
      break;
    }
  }
  return lines;
}

// The three answers are all six characters wide, which keeps the debate rows aligned, and
// pairingRows compares against the exact text " OPEN ". Each call builds the brackets anew from a
// scan of all teams.
std::string DistrictBoard::clinchStatus(int team) const {
  std::vector<int> hard, possible;
  buildWinBrackets(hard, possible);
  const int w = winsBeforeRound(team);
  if (w >= magicNumber) return " IN   ";
  const int n = countDivisionRounds();
  // The best total the team can reach at one win a round, this round included: 3 wins in round 6
  // of 7 give 5. It is out once the hard teams in the brackets above that fill the spots.
  const int m = w + (n - t_.CurrentRound) + 1;
  int h = 0;
  for (int k = n; k >= m + 1 && k >= 0; --k)
    if (k < kWinTotals) h += hard[static_cast<std::size_t>(k)];
  return h >= static_cast<int>(Val(spots)) ? " OUT  " : " OPEN ";
}

// ------------------------------------------------------------ candidates

bool DistrictBoard::heardBeforeFails(int a, int b, int j) const {
  const int slots = std::clamp<int>(t_.PrelimJudges, 0, kMaxSlot);
  for (int r = 1; r < round(); ++r)
    for (int s = 1; s <= slots; ++s) {
      const bool heardA = t_.BallotJudge(a, r, s) == j, heardB = t_.BallotJudge(b, r, s) == j;
      // With cannot set, a single earlier ballot for either team rules the judge out. Otherwise
      // only a repeat on the same side does: a is side 1 now and b side 2, so a judge who heard a
      // on side 2 may hear it again.
      if (cannot) {
        if (heardA || heardB) return true;
      } else if ((heardA && t_.DebateSide(a, r) == 1) || (heardB && t_.DebateSide(b, r) == 2)) {
        return true;
      }
    }
  return false;
}

bool DistrictBoard::passesCommonChecks(int a, int b, int j) const {
  // Judge 0 is refused because candidateList keeps 0 in the positions of ineligible judges; team 0
  // is let through because it stands for a missing opponent.
  if (j < 1 || j > kMaxEntity || a < 0 || a > kMaxEntity || b < 0 || b > kMaxEntity) return false;
  if (t_.PrelimAvailability(j, round()) != 1 || t_.JudgeStop[j] == 1) return false;
  if (t_.TeamJudgeBlock(a, j) > 0 || t_.TeamJudgeBlock(b, j) > 0) return false;
  if (SameSchool(t_.JudgeSchool[j], t_.TeamSchool[a]) || SameSchool(t_.JudgeSchool[j], t_.TeamSchool[b])) return false;
  // Here the division of team a decides, with 1 in place of a number out of range. The test
  // against the current division is made in isJudgeEligible, so isMutualAtLevel doesn't include
  // it.
  if (allDivisions) {
    int d = t_.TeamDivision[a];
    if (d < 1 || d > kMaxDivision) d = 1;
    if (t_.DivisionEligibility(j, d) != 1) return false;
  }
  return !heardBeforeFails(a, b, j);
}

// A 0 means no rating, and the other team's value fills it: 0 and 3 become 3/3, so the judge
// counts as mutual at level 3. Two missing ratings become 1/1.
void DistrictBoard::filledPrefs(int a, int b, int j, int& pa, int& pb) const {
  pa = t_.TeamJudgePref(a, j);
  pb = t_.TeamJudgePref(b, j);
  if (pa == 0 && pb == 0) pa = pb = 1;
  else if (pa == 0) pa = pb;
  else if (pb == 0) pb = pa;
}

bool DistrictBoard::isJudgeEligible(int a, int b, int j) const {
  if (j < 1 || j > kMaxEntity) return false;
  if (t_.DivisionEligibility(j, std::clamp<int>(t_.CurrentDivision, 1, kMaxDivision)) != 1) return false;
  if (regions) {
    const int ra = SchoolRegionOf(t_, t_.TeamSchool[a]), rb = SchoolRegionOf(t_, t_.TeamSchool[b]);
    // Regions matter only between teams of different regions. The judge's school decides first and
    // JudgeRegion is the fallback; a judge with neither stays eligible.
    if (ra != rb) {
      int rj = SchoolRegionOf(t_, t_.JudgeSchool[j]);
      if (rj == 0 && t_.JudgeRegion[j] > 0) rj = t_.JudgeRegion[j];
      if (rj > 0 && (rj == ra || rj == rb)) return false;
    }
  }
  return passesCommonChecks(a, b, j);
}

bool DistrictBoard::isMutualAtLevel(int a, int b, int j, int level) const {
  if (j < 1 || j > kMaxEntity || a < 0 || a > kMaxEntity || b < 0 || b > kMaxEntity) return false;
  int pa, pb;
  filledPrefs(a, b, j, pa, pb);
  return pa == level && pb == level && passesCommonChecks(a, b, j);
}

int DistrictBoard::countMutualOneDebates(int j) const {
  int n = 0;
  for (int a = 1; a <= kMaxEntity; ++a)
    if (inScope(a) && isAffOfRound(a) && isMutualAtLevel(a, t_.Opponent(a, round()), j, 1)) ++n;
  return n;
}

double DistrictBoard::averagePreference(int j) const {
  int sum = 0, rated = 0;
  for (int team = 1; team <= kMaxEntity; ++team) {
    if (!inScope(team) || isTeamAbsent(team)) continue;
    const int p = t_.TeamJudgePref(team, j);
    sum += p;
    rated += p != 0;
  }
  const double mean = rated > 0 ? static_cast<double>(sum) / rated : 0.0;
  // Rounds to one decimal, with exact halves going to the even digit in the default rounding mode:
  // ratings adding up to 9 from 4 teams give 2.25, which becomes 2.2. Unrated teams are left out
  // of the divisor.
  return std::nearbyint(mean * 10.0) / 10.0;
}

int DistrictBoard::countAffJudged(int j) const {
  const int slots = std::clamp<int>(t_.PrelimJudges, 0, kMaxSlot);
  const int maxTeam = std::min<int>(t_.MaxTeam, kMaxEntity);
  int n = 0;
  for (int team = 1; team <= maxTeam; ++team)
    for (int r = 1; r < round(); ++r)
      for (int s = 1; s <= slots; ++s) n += t_.BallotJudge(team, r, s) == j && t_.DebateSide(team, r) == 1;
  return n;
}

std::vector<std::string> DistrictBoard::candidateList(int a) {
  const int b = a >= 1 && a <= kMaxEntity ? t_.Opponent(a, round()) : 0;
  const int maxJudge = std::min<int>(t_.MaxJudge, kMaxEntity);
  // One position per judge number: the list holds every judge in use.
  std::vector<int> judge(static_cast<std::size_t>(maxJudge) + 1, 0), mutual(judge.size(), 0);
  for (int j = 1; j <= maxJudge; ++j)
    if (isJudgeEligible(a, b, j)) {
      // judge and mutual are parallel, and later swaps must move both. An ineligible judge leaves
      // 0 in both, which the checks below reject.
      judge[static_cast<std::size_t>(j)] = j;
      mutual[static_cast<std::size_t>(j)] = countMutualOneDebates(j);
    }
  // Brings judges with few 1/1 debates forward. A position whose judge is mutual at the level ends
  // up with the smallest count found from there on; the judge swapped in need not be mutual at
  // that level. The groups below print in the resulting order.
  for (int level = 1; level <= 3; ++level)
    for (int e = 1; e <= maxJudge; ++e) {
      if (!isMutualAtLevel(a, b, judge[static_cast<std::size_t>(e)], level)) continue;
      for (int g = e + 1; g <= maxJudge; ++g)
        if (judge[static_cast<std::size_t>(g)] > 0 &&
            mutual[static_cast<std::size_t>(g)] < mutual[static_cast<std::size_t>(e)]) {
          std::swap(judge[static_cast<std::size_t>(e)], judge[static_cast<std::size_t>(g)]);
          std::swap(mutual[static_cast<std::size_t>(e)], mutual[static_cast<std::size_t>(g)]);
        }
    }
  // The order of the groups on screen. A judge whose filled values form no listed pair, such as
  // 1/4, appears in no group.
  static const int pairs[12][2] = {{1, 1}, {2, 2}, {1, 2}, {3, 3}, {2, 3}, {4, 4},
                                   {1, 3}, {5, 5}, {4, 5}, {5, 6}, {6, 6}, {6, 7}};
  const int persons = t_.DivisionSettings(std::clamp<int>(t_.CurrentDivision, 1, kMaxDivision), 3);
  // A judge on any panel of the round, in any slot or division, is marked as placed.
  const std::vector<unsigned char> sitting = JudgesSittingInRound(t_, round());
  std::vector<std::string> lines;
  for (const auto& p : pairs) {
    const int x = p[0], y = p[1];
    lines.push_back("--> " + Signed(x) + "/" + Plain(y) + " MATCHES (*=already assigned):");
    lines.emplace_back();
    for (int g = 1; g <= maxJudge; ++g) {
      const int j = judge[static_cast<std::size_t>(g)];
      if (!isJudgeEligible(a, b, j)) continue;
      int pa, pb;
      filledPrefs(a, b, j, pa, pb);
      if (!((pa == x && pb == y) || (pa == y && pb == x))) continue;
      std::string head = Left(Plain(j), 4);
      // The fourth character is the marker placeJudge reads, so judge numbers must fit in the
      // three before it. A '*' makes it refuse the judge when setting 3 is 1 and ask first
      // otherwise; a '#' lets the placing through without a question.
      if (sitting[static_cast<std::size_t>(j)]) head[3] = persons == 1 && assignmentCount(j) < 2 ? '#' : '*';
      char qual[16];
      std::snprintf(qual, sizeof qual, "%.1f", averagePreference(j));
      lines.push_back(head + t_.JudgeName[j] + Signed(countAffJudged(j)) + "/" +
                      Plain(t_.JudgeCommitment(j, 1) + t_.JudgeCommitment(j, 2)) + " Qual:" + qual +
                      " Mut 1:" + Signed(countMutualOneDebates(j)));
    }
    lines.emplace_back();
  }
  return lines;
}

// ------------------------------------------------------------ debate rows

std::string DistrictBoard::teamCode(int team) const {
  if (team < 0 || team > kMaxEntity) team = 0;
  if (showCodes) return Left(t_.TeamCode[team], 8);
  return Left("Team" + Str(team) + Spaces(8), 8);
}

std::vector<std::string> DistrictBoard::pairingRows() {
  const int r = round();
  t_.ThroughRound = t_.CurrentRound;
  // The order is worked out once and kept until pairingSorted is cleared, while the texts of the
  // rows are rebuilt on each call.
  if (!pairingSorted) {
    std::fill(order_.begin(), order_.end(), 0);
    std::fill(decided_.begin(), decided_.end(), 1);
    std::fill(mutualOnes_.begin(), mutualOnes_.end(), 0);
    const int maxJudge = std::min<int>(t_.MaxJudge, kMaxEntity);
    for (int a = 1; a <= kMaxEntity; ++a) {
      if (!inScope(a) || !isAffOfRound(a)) continue;
      const int o = t_.Opponent(a, r);
      const auto i = static_cast<std::size_t>(a);
      order_[i] = a;
      // 0 marks a debate in which at least one team is still open, and 1 a debate in which both
      // are settled.
      decided_[i] = clinchStatus(a) == " OPEN " || clinchStatus(o) == " OPEN " ? 0 : 1;
      int n = 0;
      for (int j = 1; j <= maxJudge; ++j) n += isMutualAtLevel(a, o, j, 1);
      mutualOnes_[i] = n;
    }
    auto swapAt = [&](std::size_t i, std::size_t j) {
      std::swap(order_[i], order_[j]);
      std::swap(decided_[i], decided_[j]);
      std::swap(mutualOnes_[i], mutualOnes_[j]);
    };
    // Indexed by team number and not by row position, so swapAt leaves it alone.
    std::vector<int> wins(kEnt, 0);
    for (int a = 1; a <= kMaxEntity; ++a) wins[static_cast<std::size_t>(a)] = winsBeforeRound(a);
    // Three exchange sorts, each working inside the ties of the one before: open debates first,
    // then fewer wins of the side 1 team, then fewer judges mutual at level 1. Passes 2 and 3 swap
    // only rows with equal earlier keys; without that they would undo the grouping.
    for (int pass = 1; pass <= 3; ++pass)
      for (std::size_t i = 1; i <= kMaxEntity; ++i)
        for (std::size_t j = i + 1; j <= kMaxEntity; ++j) {
          if (!order_[i] || !order_[j] || !isAffOfRound(order_[i]) || !isAffOfRound(order_[j])) continue;
          const int wi = wins[static_cast<std::size_t>(order_[i])], wj = wins[static_cast<std::size_t>(order_[j])];
          bool swap = false;
          if (pass == 1) swap = decided_[j] <= decided_[i];
          else if (pass == 2) swap = decided_[i] == decided_[j] && wj < wi;
          else swap = decided_[i] == decided_[j] && wi == wj && mutualOnes_[j] < mutualOnes_[i];
          if (swap) swapAt(i, j);
        }
    pairingSorted = true;
  }
  std::vector<std::string> rows;
  const int maxJudge = std::min<int>(t_.MaxJudge, kMaxEntity);
  for (int p = 1; p <= kMaxEntity; ++p) {
    const int a = order_[static_cast<std::size_t>(p)];
    if (!inScope(p) || a == 0 || !isAffOfRound(a)) continue;
    const int o = t_.Opponent(a, r);
    auto side = [&](int team) {
      const int w = winsBeforeRound(team);
      // Losses aren't counted but derived from the rounds already held: 3 wins in round 6 show as
      // 3-2.
      return teamCode(team) + " " + Plain(w) + "-" + Plain((t_.CurrentRound - 1) - w) + clinchStatus(team);
    };
    std::string row = side(a) + side(o);
    for (int level = 1; level <= 3; ++level) {
      int n = 0;
      for (int j = 1; j <= maxJudge; ++j) n += isMutualAtLevel(a, o, j, level);
      row += Left(Plain(n), 3);
    }
    const int j = t_.BallotJudge(a, r, 1);
    if (j >= 1 && j <= kMaxEntity) row += t_.JudgeName[j];
    rows.push_back(row);
  }
  return rows;
}

int DistrictBoard::findDebate(const std::string& row) const {
  if (row.empty()) return 0;
  // A row starts with the eight characters teamCode gave its first team, so showCodes must not
  // change between building the row and looking it up. If several teams share those characters,
  // the highest number is returned.
  const std::string code = Left(row, 8);
  int found = 0;
  for (int team = 1; team <= kMaxEntity; ++team)
    if (inScope(team) && teamCode(team) == code) found = team;
  return found;
}

// ------------------------------------------------------------ placing

void DistrictBoard::rebuildCounts() {
  // Every slot counts: a judge on another panel of the round, placed there
  // by any screen, is not free for a debate of this board.
  std::fill(counts_.begin(), counts_.end(), 0);
  // Both teams of a debate carry the judge on their ballots, so a judge on one full debate counts
  // 2.
  for (int team = 1; team <= kMaxEntity; ++team)
    for (int s = 1; s <= kMaxSlot; ++s) {
      const int j = t_.BallotJudge(team, round(), s);
      if (j >= 1 && j <= kMaxEntity) ++counts_[static_cast<std::size_t>(j)];
    }
}

int DistrictBoard::assignmentCount(int judge) const {
  return judge >= 0 && judge <= kMaxEntity ? counts_[static_cast<std::size_t>(judge)] : 0;
}

bool DistrictBoard::placeJudge(int aff, const std::string& row, DialogService& dialogs) {
  const int judge = CInt(Val(row.substr(0, std::min<std::size_t>(3, row.size()))));
  t_.CurrentJudge = static_cast<Int>(judge);
  if (judge < 1 || judge > kMaxEntity) {
    dialogs.message(kNotAValidJudge, Icon::None);
    return false;
  }
  if (row.size() >= 4 && row[3] == '*') {
    // Setting 3 at 1 refuses a marked judge without any message.
    if (t_.DivisionSettings(std::clamp<int>(t_.CurrentDivision, 1, kMaxDivision), 3) == 1) return false;
    // The judge of an entered ballot stays on it: the placing is refused.
    const int affOpponent = IsEntity(aff) ? t_.Opponent(aff, round()) : 0;
    for (int a = 1; a <= LastTeam(t_); ++a)
      if (t_.DebateSide(a, round()) == 1 && a != aff && a != affOpponent && SitsOnDebate(t_, round(), a, judge) &&
          DebateEntered(t_, round(), a)) {
        dialogs.message(EnteredDebateText(t_, judge, DebateNames(t_, round(), a), ""), Icon::Exclamation);
        return false;
      }
    if (!dialogs.askYesNo(kPullJudgeQuestion, Icon::None)) return false;
    // The judge leaves every seat he holds in the round, whatever its slot.
    const int maxTeam = std::min<int>(t_.MaxTeam, kMaxEntity);
    // Both teams of the old debate are cleared because the scan goes by ballot and not by debate.
    // Teams out of scope are noted in pulled_, since saveAndExit would otherwise skip them and
    // their stored ballots would keep the judge.
    for (int team = 1; team <= maxTeam; ++team)
      for (int s = 1; s <= kMaxSlot; ++s)
        if (t_.BallotJudge(team, round(), s) == judge) {
          t_.BallotJudge(team, round(), s) = 0;
          if (!inScope(team)) pulled_.push_back(team);
        }
  }
  if (aff >= 1 && aff <= kMaxEntity) {
    t_.BallotJudge(aff, round(), 1) = static_cast<Int>(judge);
    const int o = t_.Opponent(aff, round());
    if (o >= 1 && o <= kMaxEntity) t_.BallotJudge(o, round(), 1) = static_cast<Int>(judge);
  }
  ++counts_[static_cast<std::size_t>(judge)];
  return true;
}

bool DistrictBoard::eraseJudge(int aff, DialogService& dialogs) {
  if (aff < 1 || aff > kMaxEntity) {
    dialogs.message(kNoDebateSelected, Icon::None);
    return false;
  }
  // The judge of an entered ballot stays on it: the erase is refused.
  if (EnteredSeatOfJudge(t_, round(), aff, {1}) != 0) {
    dialogs.message(EnteredSeatText(t_, round(), aff, 1,
                                    "Place the judge who heard the debate on it instead, and the ballot goes to "
                                    "that judge."),
                    Icon::Exclamation);
    return false;
  }
  // Each team holds its own copy of the judge, so the opponent's slot must be emptied too or the
  // two ballots would disagree.
  t_.BallotJudge(aff, round(), 1) = 0;
  const int o = t_.Opponent(aff, round());
  if (o >= 1 && o <= kMaxEntity) t_.BallotJudge(o, round(), 1) = 0;
  return true;
}

void DistrictBoard::saveAndExit(const std::string& toggleCaption) {
  // The board's settings file and every team of the division: one save.
  SaveOperation save(t_);
  writeTextLines(t_.dataPath("d1stuff"), {spots, toggleCaption});
  for (int team = 1; team <= kMaxEntity; ++team) {
    const bool pulled = std::find(pulled_.begin(), pulled_.end(), team) != pulled_.end();
    if (!(inScope(team) || pulled) || Trim(t_.TeamName[team]).empty()) continue;
    SaveTeamResults(t_, team);
  }
  save.commit();
  // Emptied only after the commit, so the list survives if a save throws.
  pulled_.clear();
}

}  // namespace kalv::placement
