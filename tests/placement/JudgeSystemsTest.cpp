// The automatic placement systems on small rounds.

#include <algorithm>
#include <map>
#include <set>

#include "PlacementFixture.h"
#include "PlacementInvariants.h"
#include "placement/JudgeRound.h"
#include "placement/JudgeSystems.h"

namespace kalv::placement {
namespace {

struct JudgeSystemsTest : test::PlacementFixture {
  // Prepares the round and runs one system.
  void place(int r, JudgeSystem system, JudgeOptions o = {}) {
    JudgeRun jr = run(r, o);
    ASSERT_TRUE(PrepareJudgeRound(jr, 0));
    PlaceJudges(jr, system);
  }
  // How many debates (first-listed teams) of the round each judge hears.
  std::map<int, int> debatesPerJudge(int r, int slot = 1) {
    std::map<int, int> m;
    for (int team = 1; team <= t.MaxTeam; ++team)
      if (t.DebateSide(team, r) == 1 && t.BallotJudge(team, r, slot) > 0) ++m[t.BallotJudge(team, r, slot)];
    return m;
  }
};

// Every system keeps a judge off a debate of its school, struck, blocked or
// heard in another round (later rounds too); school 0 is no school.
TEST_F(JudgeSystemsTest, EverySystemKeepsUnfitJudgesAway) {
  for (JudgeSystem system : {JudgeSystem::Random, JudgeSystem::Rating, JudgeSystem::MutualPref}) {
    for (std::uint32_t seed : {1u, 2u, 3u}) {
      SetUp();
      t.rng.seed(seed);
      pairRound(3, 1);
      t.TeamSchool[1] = 401;
      t.TeamSchool[2] = 402;
      pairRound(5, 0);
      debate(5, 1, 2);
      judge(1, 401);  // the Aff team's school
      judge(2);
      t.TeamJudgePref(2, 2) = 6;  // struck by the Neg team
      judge(3);
      t.TeamJudgeBlock(1, 3) = 1;
      judge(4);
      judgeDebate(5, 1, 4);  // heard the teams in a later round already placed
      judge(5);              // no school, like the teams' schools 0 of other debates
      place(3, system);
      EXPECT_EQ(judgeOf(1, 3), 5) << static_cast<int>(system) << " seed " << seed;
      EXPECT_EQ(judgeOf(2, 3), 5);
    }
  }
}

// One judge a debate (as the automatic judge screen works in format K) while
// panels of three stand: 1-2 [1, 2, 3], 3-4 [-, 9, -], 5-6 [4, 5, 6], 7-8
// [7, 8, 10], judges 11-14 off. Judge 9 sits in the round: no system seats
// him in slot 1 beside himself, nor any other seated judge there, flights
// or not.
TEST_F(JudgeSystemsTest, EverySystemSeesEverySeatOfTheRound) {
  for (JudgeSystem system :
       {JudgeSystem::Random, JudgeSystem::Rating, JudgeSystem::MutualPref, JudgeSystem::RandomFlighted,
        JudgeSystem::RatingFlighted, JudgeSystem::MutualPrefFlighted, JudgeSystem::TripleFlight})
    for (std::uint32_t seed : {1u, 2u, 3u}) {
      SetUp();
      t.rng.seed(seed);
      const bool flighted =
          system != JudgeSystem::Random && system != JudgeSystem::Rating && system != JudgeSystem::MutualPref;
      setFormat('K', 1);
      setSystem(system == JudgeSystem::Rating || system == JudgeSystem::RatingFlighted           ? '1'
                : system == JudgeSystem::MutualPref || system == JudgeSystem::MutualPrefFlighted ? '2'
                                                                                                 : '0',
                flighted);
      pairRound(1, 4);
      for (int j = 1; j <= 14; ++j) judge(j);
      const int panels[4][3] = {{1, 2, 3}, {0, 9, 0}, {4, 5, 6}, {7, 8, 10}};
      for (int k = 0; k < 4; ++k)
        for (int s = 1; s <= 3; ++s) judgeDebate(1, 2 * k + 1, panels[k][s - 1], s);
      for (int j = 11; j <= 14; ++j) t.PrelimAvailability(j, 1) = 0;
      JudgeOptions o;
      o.tripleFlight = system == JudgeSystem::TripleFlight;
      place(1, system, o);
      EXPECT_EQ(judgeOf(3, 1, 1), 0) << static_cast<int>(system) << " seed " << seed;
      test::PlacementRules rules;
      rules.round = 1;
      const auto problems = test::CheckPlacedRound(t, rules);
      EXPECT_TRUE(problems.empty()) << static_cast<int>(system) << " seed " << seed
                                    << test::PlacementProblemText(problems);
    }
}

TEST_F(JudgeSystemsTest, SchoolZeroNeverConflicts) {
  pairRound(1, 1);  // teams without a school
  judge(1);         // a judge without a school
  place(1, JudgeSystem::Random);
  EXPECT_EQ(judgeOf(1, 1), 1);
}

TEST_F(JudgeSystemsTest, GeographyKeepsJudgesOfEitherRegionAway) {
  struct Case {
    int regionA, regionB, judgeRegion;
    bool ignore;
    bool placed;
  } cases[] = {
      {1, 2, 1, false, false}, {1, 2, 2, false, false}, {1, 2, 3, false, true},
      {1, 2, 0, false, true},  {2, 2, 2, false, true},  {1, 2, 1, true, true},
  };
  for (JudgeSystem system : {JudgeSystem::Random, JudgeSystem::Rating, JudgeSystem::MutualPref})
    for (const Case& c : cases) {
      SetUp();
      pairRound(1, 1, 401);
      region(401, c.regionA);
      region(402, c.regionB);
      judge(1, 0, 6, c.judgeRegion);
      JudgeOptions o;
      o.ignoreGeography = c.ignore;
      place(1, system, o);
      EXPECT_EQ(judgeOf(1, 1) == 1, c.placed)
          << static_cast<int>(system) << ": " << c.regionA << "/" << c.regionB << " judge " << c.judgeRegion;
    }
}

TEST_F(JudgeSystemsTest, LeaveExistingFillsOnlyEmptySlots) {
  setFormat('1', 2);
  pairRound(1, 2);
  for (int j = 1; j <= 6; ++j) judge(j);
  judgeDebate(1, 1, 1, 1);
  judgeDebate(1, 3, 2, 1);
  judgeDebate(1, 3, 3, 2);
  place(1, JudgeSystem::Random);
  EXPECT_EQ(judgeOf(1, 1, 1), 1);
  EXPECT_GT(judgeOf(1, 1, 2), 3);
  EXPECT_EQ(judgeOf(2, 1, 2), judgeOf(1, 1, 2));
  EXPECT_EQ(judgeOf(3, 1, 1), 2);
  EXPECT_EQ(judgeOf(3, 1, 2), 3);
}

TEST_F(JudgeSystemsTest, RandomLeavesTheLastDebatesEmptyWhenJudgesRunOut) {
  pairRound(1, 3);
  judge(1);
  judge(2);
  place(1, JudgeSystem::Random);
  EXPECT_EQ(debatesPerJudge(1), (std::map<int, int>{{1, 1}, {2, 1}}));
}

TEST_F(JudgeSystemsTest, RandomFlightedPairsDebatesTwoByTwo) {
  setSystem('0', true);
  pairRound(1, 5);
  for (int j = 1; j <= 5; ++j) judge(j);
  place(1, JudgeSystem::RandomFlighted);
  std::map<int, int> per = debatesPerJudge(1);
  std::multiset<int> loads;
  for (auto [j, n] : per) loads.insert(n);
  EXPECT_EQ(loads, (std::multiset<int>{1, 2, 2}));
  for (auto [j, n] : per) {
    std::vector<int> flights;
    for (int team = 1; team <= 10; team += 2)
      if (judgeOf(team, 1) == j) flights.push_back(t.DebateFlight(team, 1));
    std::sort(flights.begin(), flights.end());
    EXPECT_EQ(flights, (n == 2 ? std::vector<int>{1, 2} : std::vector<int>{0})) << "judge " << j;
  }
}

// Two judges a debate, "Leave any existing assignments": debates 1 and 3
// already share judge 9 in slot 1, in flights A and B, and every slot 2 is
// empty. Whatever the order, a judge placed in slot 2 hears its debates in
// flights A and B, or one debate alone.
TEST_F(JudgeSystemsTest, FlightedSlotTwoJudgesHearTheirDebatesInTwoFlights) {
  for (JudgeSystem system : {JudgeSystem::RandomFlighted, JudgeSystem::RatingFlighted, JudgeSystem::MutualPrefFlighted})
    for (std::uint32_t seed = 1; seed <= 12; ++seed) {
      SetUp();
      t.rng.seed(seed);
      setFormat('1', 2);
      setSystem(system == JudgeSystem::RandomFlighted ? '0' : system == JudgeSystem::RatingFlighted ? '1' : '2', true);
      pairRound(2, 4);
      for (int j = 1; j <= 9; ++j) judge(j);
      judgeDebate(2, 1, 9);
      judgeDebate(2, 3, 9);
      t.DebateFlight(1, 2) = 1;
      t.DebateFlight(3, 2) = 2;
      place(2, system);
      test::PlacementRules rules;
      rules.round = 2;
      const auto problems = test::CheckPlacedRound(t, rules);
      EXPECT_TRUE(problems.empty()) << static_cast<int>(system) << " seed " << seed
                                    << test::PlacementProblemText(problems);
    }
}

// Two judges a debate, "Leave any existing assignments", and kept judges that
// link four debates in a chain, as the board's swaps may leave them: 1-2
// [judge 1, -] in flight A, 3-4 [1, 2] in B, 5-6 [3, 2] in A, 7-8 [3, 4] in B.
// Drawing the flights again keeps every judge's two debates in flights A and
// B, whatever the draw; a third debate of another division that holds a
// judge of the chain keeps its flight, and the chain turns around it.
TEST_F(JudgeSystemsTest, AChainOfKeptJudgesKeepsItsFlightsApart) {
  for (bool otherDivision : {false, true})
    for (JudgeSystem system :
         {JudgeSystem::RandomFlighted, JudgeSystem::RatingFlighted, JudgeSystem::MutualPrefFlighted})
      for (std::uint32_t seed = 1; seed <= 20; ++seed) {
        SetUp();
        t.rng.seed(seed);
        setFormat('1', 2);
        setSystem(system == JudgeSystem::RandomFlighted   ? '0'
                  : system == JudgeSystem::RatingFlighted ? '1'
                                                          : '2',
                  true);
        pairRound(2, 4);
        for (int j = 1; j <= 9; ++j) judge(j);
        const int chain[4][3] = {{1, 1, 0}, {3, 1, 2}, {5, 3, 2}, {7, 3, 4}};
        for (const auto& [a, j1, j2] : chain) {
          judgeDebate(2, a, j1, 1);
          judgeDebate(2, a, j2, 2);
          t.DebateFlight(a, 2) = t.DebateFlight(a + 1, 2) = static_cast<Int>(a % 4 == 1 ? 1 : 2);
        }
        if (otherDivision) {
          // Judge 4 also hears 9-10 of flighted division 2 in flight A: the
          // chain's 7-8 stays in B, so 1-2 stays in A.
          t.TournLines[15] = t.TournLines[15].substr(0, 1) + t.TournLines[15].substr(0, 1) + "00";
          t.DivisionSettings(2, 6) = 1;
          team(9, 0, 2);
          team(10, 0, 2);
          debate(2, 9, 10);
          judgeDebate(2, 9, 4);
          t.DebateFlight(9, 2) = t.DebateFlight(10, 2) = 1;
        }
        place(2, system);
        test::PlacementRules rules;
        rules.round = 2;
        const auto problems = test::CheckPlacedRound(t, rules);
        EXPECT_TRUE(problems.empty()) << static_cast<int>(system) << " seed " << seed
                                      << (otherDivision ? " with division 2" : "")
                                      << test::PlacementProblemText(problems);
        if (otherDivision) {
          EXPECT_EQ(t.DebateFlight(9, 2), 1) << "another division's flight is not its to change";
          EXPECT_EQ(t.DebateFlight(1, 2), 1) << static_cast<int>(system) << " seed " << seed;
        }
      }
}

TEST_F(JudgeSystemsTest, FlightRequestsDecideTheFlights) {
  for (std::uint32_t seed : {1u, 2u, 3u, 4u}) {
    for (JudgeSystem system :
         {JudgeSystem::RandomFlighted, JudgeSystem::RatingFlighted, JudgeSystem::MutualPrefFlighted}) {
      SetUp();
      t.rng.seed(seed);
      setSystem(system == JudgeSystem::RatingFlighted       ? '1'
                : system == JudgeSystem::MutualPrefFlighted ? '2'
                                                            : '0',
                true);
      pairRound(1, 2);
      judge(1);
      t.FlightRequest[4] = 2;  // the second debate asks for flight B
      place(1, system);
      ASSERT_EQ(judgeOf(3, 1), 1);
      EXPECT_EQ(t.DebateFlight(3, 1), 2) << static_cast<int>(system);
      EXPECT_EQ(t.DebateFlight(1, 1), 1);
    }
  }
}

TEST_F(JudgeSystemsTest, TripleFlightUsesOneJudgeForThreeDebates) {
  setSystem('0', true);
  pairRound(1, 11);
  for (int j = 1; j <= 20; ++j) judge(j);
  JudgeOptions o;
  o.tripleFlight = true;
  place(1, JudgeSystem::TripleFlight, o);
  std::set<int> firstFour;
  for (int k = 1; k <= 4; ++k) firstFour.insert(KeyJudge(t.SortList2[k]));
  std::multiset<int> loads;
  for (auto [j, n] : debatesPerJudge(1)) {
    loads.insert(n);
    EXPECT_TRUE(firstFour.count(j)) << j;
  }
  EXPECT_EQ(loads, (std::multiset<int>{2, 3, 3, 3}));
  for (int team = 1; team <= 22; ++team) EXPECT_EQ(t.DebateFlight(team, 1), 0);
}

TEST_F(JudgeSystemsTest, NcflKeepsDiocesesApart) {
  setFormat('3', 3);
  for (std::uint32_t seed : {1u, 2u, 3u, 4u, 5u}) {
    SetUp();
    setFormat('3', 3);
    t.rng.seed(seed);
    pairRound(1, 1, 401);
    const char* dioceses[] = {"X", "Y", "X  ", "Z", " Z", "W"};
    for (int s = 0; s < 6; ++s) t.SchoolDiocese[1 + s] = dioceses[s];
    judge(1, 403);  // diocese "X" of team 1
    judge(2, 404);
    judge(3, 405);  // the same diocese as judge 2
    judge(4, 406);
    judge(5);  // no school: no diocese
    place(1, JudgeSystem::Random);
    std::set<int> panel{judgeOf(1, 1, 1), judgeOf(1, 1, 2), judgeOf(1, 1, 3)};
    EXPECT_EQ(panel.size(), 3u);
    EXPECT_FALSE(panel.count(1));
    EXPECT_FALSE(panel.count(2) && panel.count(3));
    EXPECT_FALSE(panel.count(0));
  }
}

// ------------------------------------------------------------- ratings

TEST_F(JudgeSystemsTest, RatingsTakeTheCriticalBracketFirst) {
  struct Case {
    int critical;
    std::array<std::string, 8> order;
    std::vector<std::set<int>> groups;  // debates (by Aff team) in order
  } cases[] = {
      // debates: 1 (0-0 losses), 3 (1-1), 5 (2-2), 7 (3-3), 9 (1 against 3)
      {2, {}, {{5}, {3, 9}, {1}, {7}}},
      {0, {}, {{1}, {3, 5, 7, 9}}},
      {0, {"3", "1", "2", "4", "5", "6", "7", "8"}, {{3, 9}, {5}, {1}, {7}}},
      {1, {"3", "1", "2", "4", "5", "6", "7", ""}, {{3, 9}, {1}, {5, 7}}},
  };
  const int losses[] = {0, 0, 1, 1, 2, 2, 3, 3, 1, 3};
  for (const Case& c : cases) {
    SetUp();
    setSystem('1');
    pairRound(3, 5);
    JudgeOptions o;
    o.critical = c.critical;
    o.order = c.order;
    JudgeRun jr = run(3, o);
    ASSERT_TRUE(PrepareJudgeRound(jr, 0));
    for (int team = 1; team <= 10; ++team) t.WorkTable(team, 5) = static_cast<Int>(losses[team - 1]);
    PlaceJudgesByRating(jr);
    std::vector<int> got;
    for (int k = 1; k <= t.SortList5.count; ++k) got.push_back(KeyTeam(t.SortList5[k]));
    std::size_t at = 0;
    for (const std::set<int>& g : c.groups) {
      std::set<int> seen(got.begin() + static_cast<long>(at), got.begin() + static_cast<long>(at + g.size()));
      EXPECT_EQ(seen, g) << "critical " << c.critical << " group at " << at;
      at += g.size();
    }
  }
}

TEST_F(JudgeSystemsTest, RatingsDrawTheNeededJudgesBestClassFirst) {
  setSystem('1');
  pairRound(1, 2);
  const int ratings[] = {3, 1, 10, 2, 5};
  for (int j = 1; j <= 5; ++j) {
    judge(j, 0, 7 - j);  // judge 1 owes most
    t.JudgeRating[j] = static_cast<Int>(ratings[j - 1]);
  }
  place(1, JudgeSystem::Rating);
  auto order = [&](const SortList& l) {
    std::vector<int> v;
    for (int k = 1; k <= l.count; ++k) v.push_back(KeyJudge(l[k]));
    return v;
  };
  EXPECT_EQ(order(t.SortList3), (std::vector<int>{2, 1}));     // A before C
  EXPECT_EQ(order(t.SortList4), (std::vector<int>{3, 4, 5}));  // K, B, then a 5 with the C judges
  EXPECT_EQ(debatesPerJudge(1), (std::map<int, int>{{1, 1}, {2, 1}}));
}

TEST_F(JudgeSystemsTest, FlightedSystemsDrawHalfTheJudges) {
  struct Case {
    int debates, firstCall;
  } cases[] = {{1, 0}, {3, 2}, {5, 2}, {7, 4}, {8, 4}};
  for (JudgeSystem system : {JudgeSystem::RatingFlighted, JudgeSystem::MutualPrefFlighted})
    for (const Case& c : cases) {
      SetUp();
      setSystem(system == JudgeSystem::RatingFlighted ? '1' : '2', true);
      pairRound(1, c.debates);
      for (int j = 1; j <= 12; ++j) judge(j);
      place(1, system);
      EXPECT_EQ(t.SortList3.count, c.firstCall) << c.debates << " debates";
    }
}

TEST_F(JudgeSystemsTest, RatingsFlightedNeverPairDebatesOfOneSchool) {
  for (std::uint32_t seed : {1u, 2u, 3u, 4u}) {
    SetUp();
    t.rng.seed(seed);
    setSystem('1', true);
    pairRound(1, 3, 401);
    t.TeamSchool[4] = 401;  // the second debate shares a school with the first
    judge(1);
    place(1, JudgeSystem::RatingFlighted);
    std::set<int> heard;
    for (int team : {1, 3, 5})
      if (judgeOf(team, 1) == 1) heard.insert(team);
    EXPECT_EQ(heard.size(), 2u);
    EXPECT_FALSE(heard.count(1) && heard.count(3));
  }
}

// --------------------------------------------------- mutual preference

TEST_F(JudgeSystemsTest, MutualPreferenceIsStrict) {
  struct Case {
    int prefA, prefB;
    bool placed;
  } cases[] = {{1, 1, true},  {0, 0, true},  {2, 2, true},  {0, 2, true},
               {1, 2, false}, {3, 3, false}, {0, 3, false}, {6, 1, false}};
  for (const Case& c : cases) {
    SetUp();
    setSystem('2');
    pairRound(1, 1);
    judge(1);
    t.TeamJudgePref(1, 1) = static_cast<Int>(c.prefA);
    t.TeamJudgePref(2, 1) = static_cast<Int>(c.prefB);
    place(1, JudgeSystem::MutualPref);
    EXPECT_EQ(judgeOf(1, 1) == 1, c.placed) << c.prefA << "/" << c.prefB;
  }
}

TEST_F(JudgeSystemsTest, MutualPreferenceServesTheScarceDebateAndTheFirstCategoryFirst) {
  for (std::uint32_t seed : {1u, 2u, 3u, 4u}) {
    SetUp();
    t.rng.seed(seed);
    setSystem('2');
    pairRound(1, 2);
    judge(1, 0, 6);  // judges 1 and 2 owe most: the two first-call judges
    judge(2, 0, 6);
    judge(3, 0, 3);
    // Debate 1-2 accepts judge 1 only; debate 3-4 accepts judge 1 and judge 2
    // as "A+", and judge 3 as "A".
    for (int team : {1, 2}) t.TeamJudgePref(team, 2) = t.TeamJudgePref(team, 3) = 3;
    for (int team : {3, 4}) t.TeamJudgePref(team, 3) = 2;
    place(1, JudgeSystem::MutualPref);
    EXPECT_EQ(judgeOf(1, 1), 1);
    EXPECT_EQ(judgeOf(3, 1), 2);
  }
}

TEST_F(JudgeSystemsTest, MutualPreferencePanelsTakeDifferentJudges) {
  setSystem('2');
  setFormat('1', 2);
  pairRound(1, 1);
  for (int j = 1; j <= 3; ++j) judge(j);
  t.TeamJudgePref(1, 3) = 1;
  t.TeamJudgePref(2, 3) = 2;
  place(1, JudgeSystem::MutualPref);
  EXPECT_NE(judgeOf(1, 1, 1), 0);
  EXPECT_NE(judgeOf(1, 1, 2), 0);
  EXPECT_NE(judgeOf(1, 1, 1), judgeOf(1, 1, 2));
  EXPECT_NE(judgeOf(1, 1, 1), 3);
  EXPECT_NE(judgeOf(1, 1, 2), 3);
}

TEST_F(JudgeSystemsTest, DistrictFormatCountsHearingsByCategory) {
  struct Case {
    int pref, heard;
    bool placed;
  } cases[] = {{1, 3, true}, {1, 4, false}, {2, 3, true}, {0, 1, false}, {0, 0, true}};
  for (const Case& c : cases) {
    SetUp();
    setFormat('N', 1);
    setSystem('2');
    t.TournLines[10] = "HHHHHHNNNN";
    pairRound(5, 1);
    judge(1);
    t.TeamJudgePref(1, 1) = t.TeamJudgePref(2, 1) = static_cast<Int>(c.pref);
    for (int r = 1; r <= c.heard; ++r) {
      debate(r, 1, 2);
      judgeDebate(r, 1, 1);
    }
    t.JudgeCommitment(1, 1) = 9;
    const std::vector<Int> hearing = CountHearings(t, 5);
    JudgeRun jr{t, 1, 5, {}, &hearing};
    ASSERT_TRUE(PrepareJudgeRound(jr, 55));
    PlaceJudgesMutualPref(jr);
    EXPECT_EQ(judgeOf(1, 5) == 1, c.placed) << c.pref << " heard " << c.heard;
  }
}

TEST_F(JudgeSystemsTest, MutualFlightedPairsDebatesOfDifferentSchools) {
  for (std::uint32_t seed : {1u, 2u, 3u, 4u, 5u}) {
    SetUp();
    t.rng.seed(seed);
    setSystem('2', true);
    pairRound(1, 3, 401);
    t.TeamSchool[4] = 401;
    judge(1);
    place(1, JudgeSystem::MutualPrefFlighted);
    std::set<int> heard;
    for (int team : {1, 3, 5})
      if (judgeOf(team, 1) == 1) heard.insert(team);
    EXPECT_EQ(heard.size(), 2u) << seed;
    EXPECT_FALSE(heard.count(1) && heard.count(3));
  }
}

TEST_F(JudgeSystemsTest, MutualFlightedSchoolZeroNeverPairsADebateWithItself) {
  setSystem('2', true);
  pairRound(1, 1);  // one debate, teams without a school
  judge(1);
  place(1, JudgeSystem::MutualPrefFlighted);
  // No second debate: flight A, and the judge (unrated) hears it alone in the third pass.
  EXPECT_EQ(judgeOf(1, 1), 1);
  EXPECT_EQ(t.DebateFlight(1, 1), 1);
  EXPECT_EQ(t.DebateFlight(2, 1), 1);
}

// "Leave any existing assignments" keeps the rooms too. Room 1 holds 1-2,
// heard by judge 9, and 3-4, whose judge was taken off; judge 1 is free and
// no other debate needs a judge, so 3-4 finds no second debate for him and
// he hears it alone. Its flight is the one its room leaves free: 1-2 keeps
// its flight, and room 1 holds one debate a flight.
TEST_F(JudgeSystemsTest, MutualFlightedDebateWithoutASecondKeepsItsRoomOneDebateAFlight) {
  struct Case {
    int flight12, flight34, want34;
  };
  const Case cases[] = {{1, 2, 2}, {1, 0, 2}, {2, 1, 1}, {2, 0, 1}};
  for (const Case& c : cases)
    for (std::uint32_t seed = 1; seed <= 4; ++seed) {
      SetUp();
      t.rng.seed(seed);
      setSystem('2', true);
      pairRound(2, 2);
      judge(1);
      judge(9);
      room(1, "Hall");
      for (int team = 1; team <= 4; ++team) t.DebateRoom(team, 2) = 1;
      judgeDebate(2, 1, 9);
      t.DebateFlight(1, 2) = t.DebateFlight(2, 2) = static_cast<Int>(c.flight12);
      t.DebateFlight(3, 2) = t.DebateFlight(4, 2) = static_cast<Int>(c.flight34);
      place(2, JudgeSystem::MutualPrefFlighted);
      const std::string what = "1-2 in " + std::to_string(c.flight12) + ", 3-4 in " + std::to_string(c.flight34) +
                               ", seed " + std::to_string(seed);
      EXPECT_EQ(judgeOf(3, 2), 1) << what;
      EXPECT_EQ(t.DebateFlight(1, 2), c.flight12) << what;
      EXPECT_EQ(t.DebateFlight(3, 2), c.want34) << what;
      EXPECT_EQ(t.DebateFlight(4, 2), c.want34) << what;
      test::PlacementRules rules;
      rules.round = 2;
      const auto problems = test::CheckPlacedRound(t, rules);
      EXPECT_TRUE(problems.empty()) << what << test::PlacementProblemText(problems);
    }
}

// "Leave any existing assignments" after the room screen gave every debate
// a room: room 110 holds 15-16 in flight A, without a judge, and 21-22 in
// flight B under judge 8, who also hears 27-28 in flight A in room 101,
// beside 25-26 in flight B, again without a judge. Judge 7 comes late and
// hears 15-16 and 25-26: whichever of them the draw puts in flight A, the
// chain of judges and rooms turns with it, and each room keeps one debate a
// flight. (Random, seed 1, drew 25-26 A and 15-16 B beside 21-22 in B: the
// schedule sent 15-16 and 21-22 to room 110 at one time.)
TEST_F(JudgeSystemsTest, JudgesPlacedAgainKeepEveryKeptRoomOneDebateAFlight) {
  for (JudgeSystem system : {JudgeSystem::RandomFlighted, JudgeSystem::RatingFlighted, JudgeSystem::MutualPrefFlighted})
    for (std::uint32_t seed = 1; seed <= 8; ++seed) {
      SetUp();
      t.rng.seed(seed);
      setSystem(system == JudgeSystem::RandomFlighted ? '0' : system == JudgeSystem::RatingFlighted ? '1' : '2', true);
      room(101, "Room 101");
      room(110, "Room 110");
      struct Kept {
        int aff, room, flight, judge;
      };
      for (const Kept& k : {Kept{15, 110, 1, 0}, Kept{21, 110, 2, 8}, Kept{25, 101, 2, 0}, Kept{27, 101, 1, 8}}) {
        team(k.aff);
        team(k.aff + 1);
        debate(2, k.aff, k.aff + 1);
        t.DebateRoom(k.aff, 2) = t.DebateRoom(k.aff + 1, 2) = static_cast<Int>(k.room);
        t.DebateFlight(k.aff, 2) = t.DebateFlight(k.aff + 1, 2) = static_cast<Int>(k.flight);
        if (k.judge) judgeDebate(2, k.aff, k.judge);
      }
      judge(7);
      judge(8);
      place(2, system);
      const std::string what = std::to_string(static_cast<int>(system)) + ", seed " + std::to_string(seed);
      ASSERT_EQ(judgeOf(15, 2), 7) << what;
      ASSERT_EQ(judgeOf(25, 2), 7) << what;
      EXPECT_TRUE(FlightsApart(t, 2, 15, 21)) << what << ": room 110";
      EXPECT_TRUE(FlightsApart(t, 2, 25, 27)) << what << ": room 101";
      test::PlacementRules rules;
      rules.round = 2;
      const auto problems = test::CheckPlacedRound(t, rules);
      EXPECT_TRUE(problems.empty()) << what << test::PlacementProblemText(problems);
      for (int room : {101, 110}) EXPECT_EQ(t.DebateRoom(room == 110 ? 16 : 26, 2), room) << what;
    }
}

// The draw of a chain's flights, panels of two. 1-2 [judges 1, 2] is in
// room 1; 3-4 [1] and 5-6 [2] share room 2: judge 1 puts 3-4 apart from
// 1-2, judge 2 puts 5-6 apart from it, so room 2 holds two debates of one
// flight whatever the turns, and one of them gives its room up: the one the
// chain reaches there, 5-6, unless its team has room priority (then 3-4).
// Without the room the turns keep everything and nothing is given up; with
// judge 1 on a third debate no turns keep even the judges apart, and the
// draw leaves the chain as it is.
TEST_F(JudgeSystemsTest, ADrawGivesUpARoomOnlyWhereNoTurnsKeepIt) {
  struct Case {
    const char* what;
    bool sharedRoom, priority, thirdDebate;
    std::vector<std::pair<int, int>> flights;
    std::vector<int> given;
  };
  const Case cases[] = {
      {"no shared room", false, false, false, {{1, 1}, {3, 2}, {5, 2}}, {}},
      {"room 2 shared", true, false, false, {{1, 1}, {3, 2}, {5, 2}}, {5}},
      {"room 2 shared, 5-6 with room priority", true, true, false, {{1, 1}, {3, 2}, {5, 2}}, {3}},
      {"judge 1 on a third debate", true, false, true, {}, {}},
  };
  for (const Case& c : cases) {
    SetUp();
    setFormat('1', 2);
    setSystem('0', true);
    pairRound(2, 4);
    judge(1);
    judge(2);
    judgeDebate(2, 1, 1);
    judgeDebate(2, 1, 2, 2);
    judgeDebate(2, 3, 1);
    judgeDebate(2, 5, 2);
    if (c.thirdDebate) judgeDebate(2, 7, 1);
    for (int team = 1; team <= 6; ++team)
      t.DebateRoom(team, 2) = static_cast<Int>(team <= 2 ? 1 : c.sharedRoom ? 2 : team <= 4 ? 3 : 4);
    t.RoomPriority[6] = c.priority ? 1 : 0;
    const FlightDraw draw = DrawChainFlights(t, 2, 1, 1, {});
    std::vector<std::pair<int, int>> flights = draw.flights;
    std::sort(flights.begin(), flights.end());
    EXPECT_EQ(flights, c.flights) << c.what;
    EXPECT_EQ(draw.roomsGivenUp, c.given) << c.what;
    std::vector<RoomGivenUp> given;
    ApplyFlightDraw(t, 2, draw, &given);
    for (int x : c.given) {
      EXPECT_EQ(t.DebateRoom(x, 2), 0) << c.what;
      EXPECT_EQ(t.DebateRoom(x + 1, 2), 0) << c.what;
      ASSERT_EQ(given.size(), 1u) << c.what;
      EXPECT_EQ(given[0].team, x) << c.what;
      EXPECT_EQ(given[0].room, 2) << c.what;
    }
    test::PlacementRules rules;
    rules.round = 2;
    rules.fit = false;
    if (!c.thirdDebate) EXPECT_EQ(test::PlacementProblemText(test::CheckPlacedRound(t, rules)), "") << c.what;
  }
}

// A room of the triple flight holds 1-2, 3-4 and 5-6 in flights A, B and C,
// their judge since taken off. Judges placed again with the rooms kept find
// the room one debate a flight, as the room rules do: every system leaves
// its debates in their flights and in the room.
TEST_F(JudgeSystemsTest, JudgesPlacedAgainKeepATripleFlightRoom) {
  for (JudgeSystem system :
       {JudgeSystem::RandomFlighted, JudgeSystem::RatingFlighted, JudgeSystem::MutualPrefFlighted}) {
    SetUp();
    setSystem(system == JudgeSystem::RandomFlighted ? '0' : system == JudgeSystem::RatingFlighted ? '1' : '2', true);
    pairRound(2, 3);
    room(101, "Room 101");
    for (int team = 1; team <= 6; ++team) {
      t.DebateRoom(team, 2) = 101;
      t.DebateFlight(team, 2) = static_cast<Int>((team + 1) / 2);
    }
    place(2, system);
    for (int team = 1; team <= 6; ++team) {
      EXPECT_EQ(t.DebateRoom(team, 2), 101) << static_cast<int>(system) << ", team " << team;
      EXPECT_EQ(t.DebateFlight(team, 2), (team + 1) / 2) << static_cast<int>(system) << ", team " << team;
    }
  }
}

TEST_F(JudgeSystemsTest, MutualFlightedJudgeRatedAPlusHearsNoDebateAlone) {
  setSystem('2', true);
  pairRound(1, 1);
  judge(1);
  t.TeamJudgePref(1, 1) = t.TeamJudgePref(2, 1) = 1;
  place(1, JudgeSystem::MutualPrefFlighted);
  EXPECT_EQ(judgeOf(1, 1), 0);
  EXPECT_EQ(t.DebateFlight(1, 1), 1);
}

}  // namespace
}  // namespace kalv::placement

namespace kalv::placement {
namespace {

// Panels of two and three: every slot of both teams gets its own judge.
TEST_F(JudgeSystemsTest, PanelsTakeOneJudgePerSlot) {
  for (int judges : {2, 3})
    for (JudgeSystem system :
         {JudgeSystem::Random, JudgeSystem::Rating, JudgeSystem::MutualPref, JudgeSystem::RandomFlighted,
          JudgeSystem::RatingFlighted, JudgeSystem::MutualPrefFlighted}) {
      SetUp();
      const bool flighted = system == JudgeSystem::RandomFlighted || system == JudgeSystem::RatingFlighted ||
                            system == JudgeSystem::MutualPrefFlighted;
      setSystem(system == JudgeSystem::Rating || system == JudgeSystem::RatingFlighted           ? '1'
                : system == JudgeSystem::MutualPref || system == JudgeSystem::MutualPrefFlighted ? '2'
                                                                                                 : '0',
                flighted);
      setFormat('1', judges);
      pairRound(1, 2);
      for (int j = 1; j <= 6; ++j) judge(j);
      place(1, system);
      std::set<int> used;
      for (int aff : {1, 3})
        for (int s = 1; s <= judges; ++s) {
          EXPECT_NE(judgeOf(aff, 1, s), 0) << judges << " judges, system " << static_cast<int>(system);
          EXPECT_EQ(judgeOf(aff + 1, 1, s), judgeOf(aff, 1, s));
          used.insert(judgeOf(aff, 1, s));
        }
      // Unflighted every slot of the round has its own judge; flighted the two
      // debates share their panel.
      EXPECT_EQ(used.size(), static_cast<std::size_t>(flighted ? judges : 2 * judges))
          << judges << " judges, system " << static_cast<int>(system);
    }
}

}  // namespace
}  // namespace kalv::placement
