// The completion of a power-matched pairing: teams a procedure leaves over
// get a debate whenever a legal pairing of them exists, by changing the
// fewest of the procedure's debates; a round the procedure pairs in full is
// left as it paired it. An independent check decides what the best pairing
// of a round leaves over: the rank of a Tutte matrix with random entries,
// which is twice the number of pairs of a largest matching.

#include <cstdint>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "EightTeamSample.h"
#include "PairingFixture.h"
#include "pairing/ApdaPairing.h"
#include "pairing/CommitPairList.h"
#include "pairing/Completion.h"
#include "pairing/PowerMatch.h"
#include "standings/Standings.h"

namespace kalv::test {

namespace {

using P = PowerProcedure;

// ---- the independent check -------------------------------------------------

// What the rules of one round allow, as the test reads them from the tables.
struct RoundRules {
  int round = 0;
  bool sided = false;       // sides due from the round before
  bool fourPerson = false;  // sides from the four-person locks
  bool teamCodes = false;   // the NCFCA team-code conflicts instead of schools
  bool byeToGive = false;   // the round has a bye for a team that had none
};

int SideTaken(const Tournament& t, int team, const RoundRules& r) {
  if (r.fourPerson) return t.FourPersonLock[team] == 2 ? 2 : 1;
  if (!r.sided) return 0;
  const int last = t.DebateSide(team, r.round - 1);
  return last == 2 ? 1 : last == 1 ? 2 : 0;
}

bool LegalDebate(const Tournament& t, int aff, int neg, const RoundRules& r) {
  if (aff == neg) return false;
  for (int j = 1; j < r.round; ++j)
    if (t.Opponent(aff, j) == neg || t.Opponent(neg, j) == aff) return false;
  if (t.TeamTeamBlock(aff, neg) == 1 || t.TeamTeamBlock(neg, aff) == 1) return false;
  if (r.teamCodes) {
    if (t.TeamCodeConflict(aff, neg) == 1 || t.TeamCodeConflict(neg, aff) == 1) return false;
  } else if (t.TeamSchool[aff] != 0 && t.TeamSchool[aff] == t.TeamSchool[neg]) {
    return false;
  }
  return SideTaken(t, aff, r) != 2 && SideTaken(t, neg, r) != 1;
}

bool MayMeetEitherWay(const Tournament& t, int a, int b, const RoundRules& r) {
  return LegalDebate(t, a, b, r) || LegalDebate(t, b, a, r);
}

bool MayHaveBye(const Tournament& t, int team, int round) {
  for (int j = 1; j < round; ++j)
    if (t.RoundOutcome(team, j) > 0) return false;
  return true;
}

constexpr std::uint64_t kPrime = 1000000007ULL;

std::uint64_t PowMod(std::uint64_t b, std::uint64_t e) {
  std::uint64_t r = 1;
  for (b %= kPrime; e; e >>= 1, b = b * b % kPrime)
    if (e & 1) r = r * b % kPrime;
  return r;
}

int RankMod(std::vector<std::vector<std::uint64_t>> a) {
  const std::size_t n = a.size();
  std::size_t rank = 0;
  for (std::size_t col = 0; col < n && rank < n; ++col) {
    std::size_t pivot = rank;
    while (pivot < n && a[pivot][col] == 0) ++pivot;
    if (pivot == n) continue;
    std::swap(a[pivot], a[rank]);
    const std::uint64_t inv = PowMod(a[rank][col], kPrime - 2);
    for (std::size_t i = rank + 1; i < n; ++i) {
      const std::uint64_t f = a[i][col] * inv % kPrime;
      if (f == 0) continue;
      for (std::size_t j = col; j < n; ++j) a[i][j] = (a[i][j] + kPrime - f * a[rank][j] % kPrime) % kPrime;
    }
    ++rank;
  }
  return static_cast<int>(rank);
}

// The pairs of a largest matching: half the rank of the Tutte matrix, the
// larger of two draws (a draw can only come out low).
int LargestMatching(int n, const std::vector<std::pair<int, int>>& edges) {
  std::mt19937_64 gen(static_cast<std::uint64_t>(n) * 7919u + edges.size());
  int best = 0;
  for (int draw = 0; draw < 2; ++draw) {
    std::vector<std::vector<std::uint64_t>> a(static_cast<std::size_t>(n),
                                              std::vector<std::uint64_t>(static_cast<std::size_t>(n), 0));
    for (auto [i, j] : edges) {
      const std::uint64_t x = 1 + gen() % (kPrime - 1);
      a[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)] = x;
      a[static_cast<std::size_t>(j)][static_cast<std::size_t>(i)] = kPrime - x;
    }
    best = std::max(best, RankMod(a) / 2);
  }
  return best;
}

// The fewest of `teams` that any legal pairing of the round leaves without a
// debate or the bye.
int FewestLeftOut(const Tournament& t, const std::vector<int>& teams, const RoundRules& r) {
  const int n = static_cast<int>(teams.size());
  std::vector<std::pair<int, int>> edges, byeEdges;
  for (int i = 0; i < n; ++i)
    for (int j = i + 1; j < n; ++j)
      if (MayMeetEitherWay(t, teams[static_cast<std::size_t>(i)], teams[static_cast<std::size_t>(j)], r))
        edges.emplace_back(i, j);
  const int withoutBye = LargestMatching(n, edges);
  if (!r.byeToGive) return n - 2 * withoutBye;
  byeEdges = edges;
  for (int i = 0; i < n; ++i)
    if (MayHaveBye(t, teams[static_cast<std::size_t>(i)], r.round)) byeEdges.emplace_back(i, n);
  const int withBye = LargestMatching(n + 1, byeEdges);
  return n - std::max(2 * withoutBye, 2 * withBye - 1);
}

// ---- the fixture -----------------------------------------------------------

struct Completion : PairingFixture {
  // The teams of division 1 that take part (named, not stopped).
  std::vector<int> divisionTeams() const {
    std::vector<int> v;
    for (int team = 1; team <= kMaxEntity; ++team)
      if (t.TeamDivision[team] == 1 && t.StopScheduling[team] == 0 && TeamNamed(t, team)) v.push_back(team);
    return v;
  }
  // Checks PairList against the rules: every debate legal, the bye to a
  // team without one, no team twice. Returns the teams left over.
  int checkPairing(const std::vector<int>& teams, const RoundRules& r) {
    expectNoTeamTwice();
    int covered = 0;
    for (auto [aff, neg] : debates()) {
      EXPECT_TRUE(LegalDebate(t, aff, neg, r)) << "round " << r.round << ": " << aff << " against " << neg;
      covered += 2;
    }
    if (const int bye = byeTeam()) {
      EXPECT_TRUE(MayHaveBye(t, bye, r.round)) << "round " << r.round << ": second bye for " << bye;
      ++covered;
    }
    return static_cast<int>(teams.size()) - covered;
  }
  void standingsThrough(int round) {
    t.CurrentRound = static_cast<Int>(round + 1);
    t.ThroughRound = static_cast<Int>(round);
    ComputeStandings(t);
  }
};

// ---- the eight-team sample -------------------------------------------------

TEST_F(Completion, EightTeamSampleFifthRoundPairsAllAndSixthAllItCan) {
  dialogs.messagesAllowed = 1;
  TypeEightTeamSample(t);
  const std::vector<int> teams = divisionTeams();
  ASSERT_EQ(teams.size(), 8u);

  standingsThrough(4);
  ASSERT_EQ(ChoosePowerProcedure(t), P::HighLowOddRound);
  RoundRules fifth{5};
  EXPECT_EQ(FewestLeftOut(t, teams, fifth), 0);
  // The procedure alone leaves two teams over.
  RecomputePullFlags(t, 1, 5);
  t.rng.seed(25);
  EXPECT_EQ(PairHighLowOddRound(t, rule).unpaired.size(), 2u);

  t.rng.seed(25);
  EXPECT_EQ(PowerMatchRound(t, dialogs, rule), P::HighLowOddRound);
  EXPECT_TRUE(dialogs.messages.empty()) << dialogs.lastText();
  EXPECT_EQ(checkPairing(teams, fifth), 0);
  for (int team : teams) EXPECT_GT(t.Opponent(team, 5), 0) << "team " << team;

  // The affirmatives of round 5 win; round 6 keeps the sides due. Every
  // team may meet one team only, and of those pairs one has both teams due
  // the same side: six teams can debate.
  for (int team : teams)
    if (t.DebateSide(team, 5) == 1) TypeEightTeamBallot(t, 5, team, t.Opponent(team, 5), true);
  standingsThrough(5);
  ASSERT_EQ(ChoosePowerProcedure(t), P::SideDueGroups);
  RoundRules sixth{6, true};
  EXPECT_EQ(FewestLeftOut(t, teams, sixth), 2);
  EXPECT_EQ(PowerMatchRound(t, dialogs, rule), P::SideDueGroups);
  EXPECT_EQ(checkPairing(teams, sixth), 2);
  std::vector<int> left;
  for (int team : teams) {
    if (t.Opponent(team, 6) == 0) left.push_back(team);
    else EXPECT_EQ(t.DebateSide(team, 6), t.DebateSide(team, 5) == 1 ? 2 : 1) << "team " << team;
  }
  ASSERT_EQ(left.size(), 2u);
  ASSERT_EQ(dialogs.messages.size(), 1u);
  EXPECT_EQ(dialogs.lastText(), UnpairedTeamsMessage(t, 6, left));
}

// ---- single cases ------------------------------------------------------------

// 1-2, 3-4 and 5-6 debate; 7 and 8 are of one school, 7 is blocked against
// 1-4 and 8 against 5 and 6, and the repair finds no swap. One changed
// debate cannot help (7 needs 5 or 6, whose partner cannot meet 8): the two
// nearest debates change and 1-2 stays, first in the list.
TEST_F(Completion, ChangesTheFewestDebatesNearestTheTeamsLeftOver) {
  t.CurrentRound = 5;
  standings(8);
  school(7, 407), school(8, 407);
  for (int x : {1, 2, 3, 4}) block(7, x);
  for (int x : {5, 6}) block(x, 8);
  ASSERT_EQ(PairHighHighFree(t, rule).unpaired, (std::vector<int>{7, 8}));
  const PairingOutcome out = RunPowerProcedure(t, P::HighHighFree, rule);
  EXPECT_TRUE(out.unpaired.empty());
  const Debates d = debates();
  ASSERT_EQ(d.size(), 4u);
  EXPECT_TRUE(d[0] == (std::pair{1, 2}) || d[0] == (std::pair{2, 1}));
  RoundRules rules{5};
  EXPECT_EQ(checkPairing(divisionTeams(), rules), 0);
}

// 5 and 6 are of one school and 6, with a loss more, was pulled up before:
// the high-high repair may not use them. Swapping them into the nearest
// debate, 3-4, has two forms; the one with no difference in wins is taken.
TEST_F(Completion, PrefersTheSmallestDifferenceInWins) {
  t.CurrentRound = 3;
  standings(6, {0, 0, 0, 0, 0, 1});
  school(5, 405), school(6, 405);
  t.PullFlag(6, 2) = 1;
  t.CumulativeWins(3, 2) = 0, t.CumulativeWins(4, 2) = 2;
  t.CumulativeWins(5, 2) = 2, t.CumulativeWins(6, 2) = 0;
  ASSERT_EQ(PairHighHighFree(t, rule).unpaired, (std::vector<int>{5, 6}));
  EXPECT_TRUE(RunPowerProcedure(t, P::HighHighFree, rule).unpaired.empty());
  EXPECT_EQ(meetings(), (Debates{{1, 2}, {3, 6}, {4, 5}}));
}

// Five teams, the bye to the lowest, 5; 4 is blocked against 1-3, so no
// debate can take it or 3 without unseating 1-2. Moving the bye keeps 1-2:
// it goes to the lowest-ranked team that can have it, 4, and 3 meets 5.
TEST_F(Completion, MovesTheByeWhenThatPairsEveryone) {
  standings(5);
  for (int x : {1, 2, 3}) block(4, x);
  ASSERT_EQ(PairHighHighFree(t, rule).unpaired, (std::vector<int>{3, 4}));
  ASSERT_EQ(byeTeam(), 5);
  EXPECT_TRUE(RunPowerProcedure(t, P::HighHighFree, rule).unpaired.empty());
  EXPECT_EQ(meetings(), (Debates{{1, 2}, {3, 5}}));
  EXPECT_EQ(byeTeam(), 4);
  EXPECT_EQ(t.RoundOutcome(4, 2), 1);
  EXPECT_EQ(t.RoundOutcome(5, 2), 0);
  EXPECT_EQ(t.WorkTable(4, 0), -1);
  EXPECT_EQ(t.WorkTable(5, 0), 3);
}

// Teams that had no debate in the round before have no side due; the
// side-constrained procedures leave all but one of them out. They may take
// either side, so 1 and 3 meet.
TEST_F(Completion, TeamsWithoutASideDueDebate) {
  standings(4);
  dueNeg({2});
  dueAff({4});
  ASSERT_EQ(PairHighHighSideDue(t, rule).unpaired, (std::vector<int>{1, 3}));
  EXPECT_TRUE(RunPowerProcedure(t, P::HighHighSideDue, rule).unpaired.empty());
  const Debates d = debates();
  ASSERT_EQ(d.size(), 2u);
  EXPECT_EQ(d[0], (std::pair{4, 2}));
  EXPECT_EQ(meetings(), (Debates{{1, 3}, {2, 4}}));
}

// With "Leave any existing schedule" the debates already made stay out of
// the completion: 3 and 4 could only meet 5 and 6, who already debate.
TEST_F(Completion, KeepsTheExistingScheduleOut) {
  t.SelectedIndex = 0;
  standings(6);
  met(5, 6, 2);
  school(3, 403), school(4, 403);
  for (int x : {1, 2}) block(3, x), block(4, x);
  const PairingOutcome out = RunPowerProcedure(t, P::HighHighFree, rule);
  EXPECT_EQ(out.unpaired, (std::vector<int>{3, 4}));
  EXPECT_EQ(meetings(), (Debates{{1, 2}}));
  EXPECT_EQ(t.Opponent(5, 2), 6);
}

// ---- generated divisions -----------------------------------------------------

struct Procedure {
  const char* name;
  PairingOutcome (*alone)(Tournament&, const MeetingRule&);
  P power;  // None: the APDA high-low pairing
  bool sided;
  bool fourPerson;
};

const Procedure kOddRound{"HighLowOddRound", PairHighLowOddRound, P::HighLowOddRound, false, false};
const Procedure kSideGroups{"SideDueGroups", PairSideDueGroups, P::SideDueGroups, true, false};
const Procedure kLowFree{"HighLowFree", PairHighLowFree, P::HighLowFree, false, false};
const Procedure kLowSides{"HighLowSideDue", PairHighLowSideDue, P::HighLowSideDue, true, false};
const Procedure kHighFree{"HighHighFree", PairHighHighFree, P::HighHighFree, false, false};
const Procedure kHighSides{"HighHighSideDue", PairHighHighSideDue, P::HighHighSideDue, true, false};
const Procedure kFourPerson{"FourPersonFormat", PairFourPersonFormat, P::FourPersonFormat, false, true};
const Procedure kApda{"ApdaHighLow", PairApdaHighLow, P::None, false, false};

struct DivisionCase {
  int teams;
  int schoolSize;
  bool someWithoutSchool;  // every fifth team has no school
  char letter;             // the letter of rounds 3-6
  const char* eveningRule;
  const Procedure* odd;   // rounds 3 and 5
  const Procedure* even;  // rounds 4 and 6
  bool teamCodes;         // NCFCA: the schools' teams conflict by team code
};

const DivisionCase kDivisions[] = {
    {8, 2, false, 'L', "1", &kOddRound, &kSideGroups, false},
    {9, 3, false, 'L', "0", &kOddRound, &kSideGroups, false},
    {10, 2, true, 'L', "1", &kOddRound, &kSideGroups, false},
    {12, 4, false, 'L', "1", &kOddRound, &kSideGroups, false},
    {13, 3, false, 'L', "0", &kLowFree, &kLowFree, false},
    {16, 4, false, 'L', "1", &kLowFree, &kLowSides, false},
    {17, 2, true, 'L', "0", &kLowFree, &kLowSides, false},
    {11, 2, false, 'H', "1", &kHighFree, &kHighSides, false},
    {14, 3, true, 'H', "1", &kHighFree, &kSideGroups, false},
    {20, 4, false, 'L', "1", &kOddRound, &kSideGroups, false},
    {24, 4, false, 'H', "0", &kHighFree, &kHighSides, false},
    {18, 3, false, 'L', "1", &kFourPerson, &kFourPerson, false},
    {15, 3, false, 'L', "1", &kApda, &kApda, false},
    {12, 2, false, 'L', "1", &kOddRound, &kSideGroups, true},
    {23, 4, true, 'L', "1", &kOddRound, &kSideGroups, false},
    {8, 2, false, 'L', "1", &kLowFree, &kLowFree, false},
    {10, 2, false, 'L', "0", &kLowFree, &kLowSides, false},
    {8, 2, false, 'L', "1", &kFourPerson, &kFourPerson, false},
    {11, 3, false, 'L', "1", &kFourPerson, &kFourPerson, false},
    {8, 2, false, 'L', "1", &kApda, &kApda, false},
    {10, 2, true, 'L', "0", &kApda, &kApda, false},
    {8, 2, false, 'H', "1", &kHighFree, &kHighSides, false},
};

struct GeneratedDivisions : Completion {
  std::mt19937 gen;
  int completedRounds = 0, fullRounds = 0;
  std::set<std::string> completedBy;

  void build(const DivisionCase& c, std::uint32_t seed) {
    reset();
    gen.seed(seed);
    t.TeamCodeConflict.fill(0);
    t.CumulativeWins.fill(0);
    t.BallotJudge.fill(0);
    t.BallotDecision.fill(0);
    t.TournLines[8] = "0111";
    t.PrelimJudges = 1;
    t.DivisionSettings(1, 3) = 2;
    plan(std::string("PP") + std::string(4, c.letter));
    eveningRule(c.eveningRule);
    for (int n = 1; n <= c.teams; ++n) {
      t.TeamName[n] = Left("Team " + std::to_string(n), 24);
      t.TeamDivision[n] = 1;
      t.JudgeName[n] = Left("Judge " + std::to_string(n), 16);
      const int school = 401 + (n - 1) / c.schoolSize;
      if (c.teamCodes) {
        t.TeamSchool[n] = 401;  // one school: the codes decide
      } else {
        t.TeamSchool[n] = static_cast<Int>(c.someWithoutSchool && n % 5 == 0 ? 0 : school);
      }
      t.FourPersonLock[n] = static_cast<Int>(n % 2 == 0 ? 2 : 1);
    }
    if (c.teamCodes)
      for (int a = 1; a <= c.teams; ++a)
        for (int b = 1; b <= c.teams; ++b)
          if (a != b && (a - 1) / c.schoolSize == (b - 1) / c.schoolSize) t.TeamCodeConflict(a, b) = 1;
    t.MaxJudge = static_cast<Int>(c.teams);
  }

  void typeResults(int round) {
    for (auto [aff, neg] : debates()) TypeEightTeamBallot(t, round, aff, neg, gen() % 2 == 0);
  }

  // A preset round: a random legal pairing (the bye to a random team when
  // the count is odd), random sides.
  void presetRound(int round, const RoundRules& rules) {
    const std::vector<int> teams = divisionTeams();
    for (int attempt = 0; attempt < 1000; ++attempt) {
      std::vector<int> order = teams;
      std::shuffle(order.begin(), order.end(), gen);
      std::vector<std::pair<int, int>> made;
      std::vector<char> used(kEnt, 0);
      int bye = 0;
      if (order.size() % 2 == 1) bye = order.back(), used[static_cast<std::size_t>(bye)] = 1;
      bool ok = true;
      for (int a : order) {
        if (used[static_cast<std::size_t>(a)]) continue;
        used[static_cast<std::size_t>(a)] = 1;
        int partner = 0;
        for (int b : order)
          if (!used[static_cast<std::size_t>(b)] && MayMeetEitherWay(t, a, b, rules)) {
            partner = b;
            break;
          }
        if (partner == 0) {
          ok = false;
          break;
        }
        used[static_cast<std::size_t>(partner)] = 1;
        made.emplace_back(a, partner);
      }
      if (!ok) continue;
      for (auto [a, b] : made) {
        const bool aAff = gen() % 2 == 0;
        TypeEightTeamBallot(t, round, aAff ? a : b, aAff ? b : a, gen() % 2 == 0);
      }
      if (bye) t.RoundOutcome(bye, round) = 1;
      return;
    }
    FAIL() << "no preset pairing for round " << round;
  }

  void playRound(const DivisionCase& c, int round, std::uint32_t seed) {
    const Procedure& proc = round % 2 == 1 ? *c.odd : *c.even;
    SCOPED_TRACE(std::string(proc.name) + " in round " + std::to_string(round));
    const TeamCodeRule codes;
    const MeetingRule& meeting = c.teamCodes ? static_cast<const MeetingRule&>(codes) : rule;
    standingsThrough(round - 1);
    RecomputePullFlags(t, 1, round);
    t.SelectedIndex = 1;
    if (proc.fourPerson) t.TournLines[8] = "0118";
    const std::vector<int> teams = divisionTeams();

    t.MaxBracketUsed = 0;
    t.rng.seed(seed);
    const PairingOutcome alone = proc.alone(t, meeting);
    const Debates aloneDebates = debates();
    const int aloneBye = byeTeam();
    RoundRules rules{round, proc.sided, proc.fourPerson, c.teamCodes, aloneBye != 0 || teams.size() % 2 == 1};
    const int fewest = FewestLeftOut(t, teams, rules);
    const int aloneLeft = static_cast<int>(alone.unpaired.size());
    EXPECT_GE(aloneLeft, fewest);

    t.MaxBracketUsed = 0;
    t.rng.seed(seed);
    const CompletionRule how = proc.power == P::None ? ApdaCompletionRule(t) : CompletionFor(proc.power);
    const PairingOutcome out = CompletePairing(t, meeting, how, proc.alone(t, meeting));
    const int left = checkPairing(teams, rules);
    EXPECT_EQ(left, fewest) << "a team is left out that could be paired";
    EXPECT_EQ(static_cast<int>(out.unpaired.size()), left);
    if (aloneLeft <= fewest) {
      // Nothing to mend: the procedure's pairing stands as it made it.
      EXPECT_EQ(debates(), aloneDebates);
      EXPECT_EQ(byeTeam(), aloneBye);
      ++fullRounds;
    } else {
      ++completedRounds;
      completedBy.insert(proc.name);
    }
    if (proc.fourPerson) t.TournLines[8] = "0111";
    CommitPairList(t, round);
    typeResults(round);
  }
};

TEST_F(GeneratedDivisions, EveryRoundPairsEveryTeamThatCanBePaired) {
  int index = 0;
  for (const DivisionCase& c : kDivisions) {
    ++index;
    for (std::uint32_t seed = 1; seed <= 8; ++seed) {
      SCOPED_TRACE("division " + std::to_string(index) + " of " + std::to_string(c.teams) + " teams, seed " +
                   std::to_string(seed));
      build(c, seed * 1000 + static_cast<std::uint32_t>(index));
      for (int round = 1; round <= 2; ++round) presetRound(round, RoundRules{round, false, false, c.teamCodes});
      for (int round = 3; round <= 6; ++round) playRound(c, round, seed * 100 + static_cast<std::uint32_t>(round));
      if (HasFatalFailure()) return;
    }
  }
  // The table reaches the completion after every procedure, and leaves most
  // rounds to the procedure.
  for (const Procedure* p :
       {&kOddRound, &kSideGroups, &kLowFree, &kLowSides, &kHighFree, &kHighSides, &kFourPerson, &kApda})
    EXPECT_TRUE(completedBy.count(p->name)) << p->name << " never needed the completion";
  EXPECT_GT(fullRounds, 5 * completedRounds);
}

}  // namespace
}  // namespace kalv::test
