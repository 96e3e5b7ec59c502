// The mutual-preference display: row marks and regions, the round
// preparation, the preference passes, the swap optimiser and the edits,
// on hand-made rounds.

#include <set>

#include "PlacementScreenFixture.h"
#include "data/RecordFile.h"
#include "data/Records.h"
#include "placement/DisplayRows.h"
#include "placement/PrefDisplay.h"

namespace kalv::displays {
namespace {

using PrefCol = PrefRowText::Column;

// Runs the mutual-preference display on small rounds built by hand. A case first writes pairings,
// judges, ballots and preferences into the tournament, then calls PrepareDisplayRound, which
// derives the work table, the heard-before marks and the judge-team fits that the counts and
// passes are checked against. Data set after that call is not in those tables, so the order
// matters. Cases that loop over a table call SetUp again on each turn, so no placement carries
// over. Where saving matters, savedJudge compares the data folder with the tournament in memory.
struct PrefDisplayTest : test::PlacementScreenFixture {
  void SetUp() override {
    PlacementScreenFixture::SetUp();
    setSystem('2');
  }
  void pref(int team, int judge, int value) { t.TeamJudgePref(team, judge) = static_cast<Int>(value); }
  void prefs(int a, int n, int judge, int pa, int pn) {
    pref(a, judge, pa);
    pref(n, judge, pn);
  }
  // Row 0 is the first debate in the order just built, so the round has to be prepared and ordered
  // before the text is made. With the pairings used here that is debate 1-2.
  PrefRowText row(int r) {
    PrepareDisplayRound(t, 1, r);
    BuildDisplayOrder(t, 1, r, kOrderAff);
    return BuildPrefRow(t, 1, r, 0);
  }
  // Rounds 1 and 2 paired alike; in round 1 judge j gave team 1 the win
  // over team 2.
  void roundOneWonByTeamOne(int debates, int j) {
    pairRound(1, debates);
    pairRound(2, debates);
    judge(j);
    judgeDebate(1, 1, j);
    // The decision is stored once per team: 1 on team 1's entry and 2 on team 2's. The row test
    // reads these back as the records "1-0" and "0-1".
    t.BallotDecision(1, 1, 1) = 1;
    t.BallotDecision(2, 1, 1) = 2;
  }
  // The judge of the team's slot as the data folder holds it.
  int savedJudge(int team, int r, int slot = 1) {
    // The record is read into a fresh tournament, so a change made only in memory cannot pass for
    // a saved one.
    auto other = makeTournament();
    ApplyPrelimRecord(*other, team, openData(t, kPResultFile).read(team));
    return other->BallotJudge(team, r, slot);
  }
};

// Each preference becomes a two-character mark: 1 to 6 give "A+", "A ", "B+", "B ", "C+" and "S ",
// and 0 gives "- ". Aff comes before Neg, and two spaces part the slots, so 4/4 then 1/1 starts "B
// B " and ends "A+A+".
TEST_F(PrefDisplayTest, MarksAndTheirRedRule) {
  struct Case {
    int judges, round;
    std::vector<int> aff, neg;  // preferences for the judges on slots 1..
    std::string marks;
    bool red;
  };
  const Case cases[] = {
      {1, 2, {1}, {2}, "A+A ", false},
      {1, 2, {1}, {3}, "A+B+", true},  // sums 1 and 3: red in any round
      {1, 1, {1}, {3}, "A+B+", true},
      {3, 2, {4, 4, 1}, {4, 4, 1}, "B B   B B   A+A+", false},
      {3, 3, {4, 4, 1}, {4, 4, 1}, "B B   B B   A+A+", true},  // two B's and sums 9 from round 3
      {2, 3, {1}, {1}, "A+A+  - - ", false},                   // an empty slot
      {1, 3, {5}, {6}, "C+S ", false},
      {1, 3, {0}, {1}, "- A+", false},
  };
  for (const Case& c : cases) {
    SetUp();
    setFormat('1', c.judges);
    pairRound(c.round, 1);
    // The loop runs over the preferences and not over the panel size. The case with two judges but
    // one preference therefore leaves slot 2 empty, which must show as "- - ".
    for (std::size_t s = 0; s < c.aff.size(); ++s) {
      const int j = static_cast<int>(s) + 1;
      judge(j);
      judgeDebate(c.round, 1, j, j);
      prefs(1, 2, j, c.aff[s], c.neg[s]);
    }
    const PrefRowText r = row(c.round);
    EXPECT_EQ(r.text[PrefCol::Rate], c.marks) << c.marks << " round " << c.round;
    EXPECT_EQ(r.marksRed, c.red) << c.marks << " round " << c.round;
  }
}

TEST_F(PrefDisplayTest, ABlockShowsXWhateverThePreference) {
  pairRound(2, 1);
  judge(1);
  judgeDebate(2, 1, 1);
  prefs(1, 2, 1, 2, 2);
  // Both teams rate the judge 2, so only team 1's block can turn its "A " into "X "; team 2's mark
  // stays.
  t.TeamJudgeBlock(1, 1) = 1;
  EXPECT_EQ(row(2).text[PrefCol::Rate], "X A ");
}

// The text is the Aff region, the Neg region, a space and one digit per judge slot, with 0 for an
// empty slot: "12 324" is regions 1 and 2 with judges from 3, 2 and 4. It is red because the
// second judge shares region 2 with the Neg team.
TEST_F(PrefDisplayTest, RegionsOfTeamsAndJudges) {
  struct Case {
    int judges;
    int affRegion, negRegion;
    std::vector<int> judgeRegions;
    std::string text;
    bool red;
  };
  const Case cases[] = {
      {1, 1, 2, {3}, "12 300", false},      {1, 1, 2, {1}, "12 100", true},   // a judge from the Aff team's region
      {3, 1, 2, {3, 2, 4}, "12 324", true}, {1, 1, 1, {1}, "11 100", false},  // one region: no geography rule
      {3, 1, 1, {1, 1, 1}, "11 111", true},                                   // every judge from one region
  };
  for (const Case& c : cases) {
    SetUp();
    setFormat('1', c.judges);
    // Numbering the schools from 401 puts team 1 in school 401 and team 2 in 402, so each team can
    // be given its own region below.
    pairRound(2, 1, 401);
    region(401, c.affRegion);
    region(402, c.negRegion);
    for (std::size_t s = 0; s < c.judgeRegions.size(); ++s) {
      const int j = static_cast<int>(s) + 1;
      judge(j, 0, 6, c.judgeRegions[s]);
      judgeDebate(2, 1, j, j);
    }
    const PrefRowText r = row(2);
    EXPECT_EQ(r.text[PrefCol::Geog], c.text);
    EXPECT_EQ(r.regionsRed, c.red) << c.text;
  }
  SetUp();
  pairRound(2, 1);  // teams without a school show no regions
  EXPECT_EQ(row(2).text[PrefCol::Geog], "");
}

TEST_F(PrefDisplayTest, RowShowsRecordsRoomUsageAndFlight) {
  roundOneWonByTeamOne(1, 7);
  room(3, "Science Building 204");
  t.DebateRoom(1, 2) = t.DebateRoom(2, 2) = 3;
  t.DebateFlight(1, 2) = 2;
  const PrefRowText r = row(2);
  EXPECT_EQ(r.text[PrefCol::Aff], "1-0 " + t.TeamCode[1]);
  EXPECT_EQ(r.text[PrefCol::Neg], "0-1 " + t.TeamCode[2]);
  // A long room name loses its beginning, not its end: of the 20 characters the last 13 remain,
  // which keeps the room number visible.
  EXPECT_EQ(r.text[PrefCol::Room], " Building 204");
  EXPECT_EQ(r.text[PrefCol::Jud1], Spaces(11));  // no judge yet
  EXPECT_EQ(r.text[PrefCol::Jud2], " 0/0");
  EXPECT_EQ(r.text[PrefCol::Flight], "B");
}

TEST_F(PrefDisplayTest, PreparationKeepsWinsAndRebuildsHeardBefore) {
  roundOneWonByTeamOne(2, 5);
  t.PlacementMode = 55;     // right after pairing
  t.TeamOrder(1, 3) = 4;    // losses a standings run left
  t.HeardBefore(3, 5) = 1;  // left from another round
  PrepareDisplayRound(t, 1, 2);
  EXPECT_EQ(t.WorkTable(1, kWins), 1);  // wins stay wins
  // The 4 planted in TeamOrder must not show up as losses. Team 1 won its only judged round, so
  // the count is 0.
  EXPECT_EQ(t.WorkTable(1, kLosses), 0);
  EXPECT_EQ(t.HeardBefore(1, 5), 1);
  EXPECT_EQ(t.HeardBefore(2, 5), 1);
  EXPECT_EQ(t.HeardBefore(3, 5), 0);
  EXPECT_EQ(t.WorkTable(5, kJudgedElsewhere), 1);
  EXPECT_EQ(t.WorkTable(5, kOwed), 6);
  EXPECT_EQ(t.JudgeTeamFit(5, 1), 0);  // heard team 1 before
  EXPECT_EQ(t.JudgeTeamFit(5, 3), 1);
}

// Each of judges 1 to 3 is unavailable for a different reason, so a have of 1 proves that all
// three reasons count. The need covers the whole round, not just division 1: 2 x 2 open slots
// there plus 1 in debate 9-10 make 5.
TEST_F(PrefDisplayTest, HaveAndNeed) {
  setFormat('1', 2);
  pairRound(2, 2);
  team(9, 0, 2);
  team(10, 0, 2);
  debate(2, 9, 10);
  for (int j = 1; j <= 4; ++j) judge(j);
  judgeDebate(2, 9, 1);         // another division's debate
  t.JudgeCommitment(2, 1) = 1;  // judged its one round already
  t.BallotJudge(5, 1, 1) = 2;
  t.DebateSide(5, 1) = 1;
  t.JudgeStop[3] = 1;
  PrepareDisplayRound(t, 1, 2);
  const HaveNeed h = CountHaveNeed(t, 2);
  EXPECT_EQ(h.have, 1);  // judge 4 only
  EXPECT_EQ(h.need, 5);  // two slots of 1-2 and 3-4, slot 2 of 9-10
  // For a judge already seated, kPlaced holds the Aff team of the debate, here 9; kOutOfPlay marks
  // those who cannot be used at all.
  EXPECT_EQ(t.WorkTable(1, kPlaced), 9);
  EXPECT_EQ(t.WorkTable(2, kPlaced), kOutOfPlay);
  EXPECT_EQ(t.WorkTable(3, kPlaced), kOutOfPlay);
  EXPECT_EQ(HaveText(h), "Have: 1");
  EXPECT_EQ(NeedText(h), "Need: 5");
}

TEST_F(PrefDisplayTest, PassPlacesOnlyJudgesBothTeamsRateInTheCategory) {
  pairRound(2, 2);
  judge(1);
  judge(2);
  prefs(1, 2, 1, 1, 1);  // judge 1: mutual A+ for 1-2
  prefs(1, 2, 2, 1, 0);  // judge 2: A+ for team 1, no preference from team 2
  PrepareDisplayRound(t, 1, 2);
  // The pass returns how many judges it placed, 1 here and 2 in the second half.
  EXPECT_EQ(RunPlacementPass(t, 1, 2, 1, LossFilter::All, true), 1);
  EXPECT_EQ(judgeOf(1, 2), 1);
  EXPECT_EQ(judgeOf(2, 2), 1);
  EXPECT_EQ(judgeOf(3, 2), 0);  // judge 2 fits no debate exactly: never listed

  // Once listed, an unrated side accepts the judge.
  SetUp();
  pairRound(2, 2);
  judge(1);
  judge(2);
  prefs(1, 2, 1, 1, 1);
  prefs(1, 2, 2, 1, 0);
  prefs(3, 4, 2, 1, 1);
  PrepareDisplayRound(t, 1, 2);
  EXPECT_EQ(RunPlacementPass(t, 1, 2, 1, LossFilter::All, true), 2);
  // Only the set is compared, because two arrangements are possible. Once judge 2 is listed
  // through debate 3-4, team 2's missing preference no longer bars him from 1-2, and judge 1 may
  // go to 3-4, where nobody rated him.
  EXPECT_EQ((std::set<int>{judgeOf(1, 2), judgeOf(3, 2)}), (std::set<int>{1, 2}));
}

// kAnyA takes preferences 1 and 2, kAnyB takes 3 and 4, and both teams must fall in the class: 2
// and 3 are only one apart, yet they fail kAnyA.
TEST_F(PrefDisplayTest, ClassPasses) {
  struct Case {
    int category, pa, pn;
    bool placed;
  };
  const Case cases[] = {
      {kAnyA, 1, 2, true},  {kAnyA, 2, 3, false}, {kAnyB, 3, 4, true},
      {kAnyB, 2, 4, false}, {kAnyA, 0, 1, false},  // a class wants both preferences in it
      {3, 3, 3, true},      {3, 3, 0, false},      // no mutual B+: the judge is not listed
  };
  for (const Case& c : cases) {
    SetUp();
    pairRound(2, 1);
    judge(1);
    prefs(1, 2, 1, c.pa, c.pn);
    PrepareDisplayRound(t, 1, 2);
    RunPlacementPass(t, 1, 2, c.category, LossFilter::All, true);
    EXPECT_EQ(judgeOf(1, 2) == 1, c.placed) << c.category << " " << c.pa << " " << c.pn;
  }
}

TEST_F(PrefDisplayTest, PassLeavesJudgesOutOfPlay) {
  pairRound(2, 1);
  team(9, 0, 2);
  team(10, 0, 2);
  debate(2, 9, 10);
  for (int j = 1; j <= 4; ++j) {
    judge(j);
    // All four judges are a mutual A+ for debate 1-2, so an empty slot at the end can only come
    // from the reasons set below.
    prefs(1, 2, j, 1, 1);
  }
  judgeDebate(2, 9, 1);         // on another division's debate
  t.JudgeCommitment(2, 1) = 1;  // judged its round already
  t.BallotJudge(5, 1, 1) = 2;
  t.DebateSide(5, 1) = 1;
  t.JudgeStop[3] = 1;
  t.BallotJudge(1, 1, 1) = 4;  // heard team 1 before
  t.BallotJudge(2, 1, 1) = 4;
  PrepareDisplayRound(t, 1, 2);
  RunPlacementPass(t, 1, 2, 1, LossFilter::All, true);
  EXPECT_EQ(judgeOf(1, 2), 0);
}

TEST_F(PrefDisplayTest, GeographyRefusesOnlyWhenNotIgnored) {
  for (bool ignore : {true, false}) {
    SetUp();
    pairRound(2, 1, 401);
    region(401, 1);
    region(402, 2);
    judge(1, 0, 6, 2);
    prefs(1, 2, 1, 1, 1);
    PrepareDisplayRound(t, 1, 2);
    // The judge comes from region 2, that of team 2, yet his fit with team 1 reads 2 as well: the
    // clash marks him for the debate, not for one team. A pass accepts such a judge only when
    // geography is ignored.
    EXPECT_EQ(t.JudgeTeamFit(1, 1), 2);
    RunPlacementPass(t, 1, 2, 1, LossFilter::All, ignore);
    EXPECT_EQ(judgeOf(1, 2), ignore ? 1 : 0);
  }
}

// A numbered filter serves a debate when either team has exactly that many losses: 0-2 passes L0
// and L2 but not L1. InIt takes 3-3 and refuses 4-5, while AboveL3 does the reverse.
TEST_F(PrefDisplayTest, LossFilters) {
  struct Case {
    int la, ln;
    LossFilter filter;
    bool served;
  };
  const Case cases[] = {
      {3, 3, LossFilter::L3, true},  {3, 3, LossFilter::InIt, true},    {3, 3, LossFilter::AboveL3, false},
      {3, 3, LossFilter::L0, false}, {4, 5, LossFilter::AboveL3, true}, {4, 5, LossFilter::InIt, false},
      {0, 2, LossFilter::L0, true},  {0, 2, LossFilter::L2, true},      {0, 2, LossFilter::L1, false},
      {0, 2, LossFilter::All, true},
  };
  for (const Case& c : cases) {
    SetUp();
    pairRound(5, 1);
    judge(1);
    prefs(1, 2, 1, 1, 1);
    PrepareDisplayRound(t, 1, 5);
    // The losses are written after the preparation, which would otherwise replace them with counts
    // from the ballots.
    t.WorkTable(1, kLosses) = static_cast<Int>(c.la);
    t.WorkTable(2, kLosses) = static_cast<Int>(c.ln);
    RunPlacementPass(t, 1, 5, 1, c.filter, true);
    EXPECT_EQ(judgeOf(1, 5) == 1, c.served) << c.la << "-" << c.ln << " " << static_cast<int>(c.filter);
  }
}

TEST_F(PrefDisplayTest, CascadeFillsAndSavesTheDivision) {
  pairRound(2, 3);
  for (int j = 1; j <= 3; ++j) {
    judge(j);
    // Equal preferences of 4 everywhere let any judge sit on any debate, so the checks below ask
    // only that each of the three is used once.
    for (int team = 1; team <= 6; ++team) pref(team, j, 4);
  }
  PrepareDisplayRound(t, 1, 2);
  std::vector<int> steps;
  PlaceJudgesCascade(t, 1, 2, true, [&](int v, LossFilter) { steps.push_back(v); });
  EXPECT_EQ(steps, (std::vector<int>{0, 10, 20, 40, 60, 80, 100}));
  std::set<int> used;
  for (int a : {1, 3, 5}) {
    used.insert(judgeOf(a, 2));
    EXPECT_EQ(judgeOf(a + 1, 2), judgeOf(a, 2));
    EXPECT_EQ(savedJudge(a + 1, 2), judgeOf(a, 2));
  }
  EXPECT_EQ(used, (std::set<int>{1, 2, 3}));
}

struct SwapTest : PrefDisplayTest {
  // Debates 1-2 (judge 1) and 3-4 (judge 2) in round 2.
  void twoDebates() {
    pairRound(2, 2);
    judge(1);
    judge(2);
    judgeDebate(2, 1, 1);
    judgeDebate(2, 3, 2);
  }
  // Each entry reads team, judge, preference.
  void table(const std::vector<std::array<int, 3>>& rows) {
    for (const auto& [team, j, p] : rows) pref(team, j, p);
  }
  // The steps build on each other: the round is prepared, then the allowed judge-team pairs are
  // worked out, and only then are judges exchanged within them.
  void sweep(bool ignoreGeography = true) {
    PrepareDisplayRound(t, 1, 2);
    BuildSwapEligibility(t, 2, SixCategorySwaps(ignoreGeography));
    OptimizeJudgeSwaps(t, 2);
  }
};

TEST_F(SwapTest, AnExchangeThatLowersTheTotalAndStaysMutualIsMade) {
  twoDebates();
  // Debate 1-2 falls from 2+3 to 1+2 and debate 3-4 from 3+3 to 2+2, so the total drops from 11 to
  // 7 and no pair ends more than one apart.
  table({{1, 1, 2}, {1, 2, 1}, {2, 1, 3}, {2, 2, 2}, {3, 2, 3}, {3, 1, 2}, {4, 2, 3}, {4, 1, 2}});
  sweep();
  EXPECT_EQ(judgeOf(1, 2), 2);
  EXPECT_EQ(judgeOf(2, 2), 2);
  EXPECT_EQ(judgeOf(3, 2), 1);
  EXPECT_EQ(judgeOf(4, 2), 1);
}

// Each case breaks one condition. The first keeps the total at 8. The second lowers it from 8 to
// 6, but debate 3-4 rises from 2 to 3. The third lowers it from 13 to 8, but leaves teams 1 and 2
// two categories apart.
TEST_F(SwapTest, RefusedExchanges) {
  struct Case {
    const char* what;
    std::vector<std::array<int, 3>> prefs;
  };
  const Case cases[] = {
      {"no gain", {{1, 1, 1}, {2, 1, 3}, {3, 2, 1}, {4, 2, 3}, {1, 2, 2}, {2, 2, 2}, {3, 1, 2}, {4, 1, 2}}},
      // debate 1 falls by 3, debate 2 rises by 1
      {"one debate worse", {{1, 1, 3}, {2, 1, 3}, {1, 2, 2}, {2, 2, 1}, {3, 2, 1}, {4, 2, 1}, {3, 1, 2}, {4, 1, 1}}},
      // debate 1 would read 1 and 3
      {"not mutual", {{1, 1, 3}, {2, 1, 4}, {1, 2, 1}, {2, 2, 3}, {3, 2, 3}, {4, 2, 3}, {3, 1, 2}, {4, 1, 2}}},
  };
  for (const Case& c : cases) {
    SetUp();
    twoDebates();
    table(c.prefs);
    sweep();
    EXPECT_EQ(judgeOf(1, 2), 1) << c.what;
    EXPECT_EQ(judgeOf(3, 2), 2) << c.what;
  }
}

TEST_F(SwapTest, OnlyAnEarlierFirstSlotKeepsAJudgeFromATeam) {
  for (int slot : {1, 2}) {
    SetUp();
    twoDebates();
    table({{1, 1, 2}, {1, 2, 1}, {2, 1, 3}, {2, 2, 2}, {3, 2, 3}, {3, 1, 2}, {4, 2, 3}, {4, 1, 2}});
    t.BallotJudge(1, 1, slot) = 2;  // judge 2 sat on team 1 in round 1
    // PrepareDisplayRound is not called here, so the eligibility step has to find the earlier
    // meeting itself. Judge 2 in slot 1 of round 1 blocks the exchange; in slot 2 he does not.
    BuildSwapEligibility(t, 2, SixCategorySwaps(true));
    OptimizeJudgeSwaps(t, 2);
    EXPECT_EQ(judgeOf(1, 2), slot == 1 ? 1 : 2) << slot;
  }
}

TEST_F(SwapTest, GeographyClashRefusedWhileNotIgnored) {
  for (bool ignore : {true, false}) {
    SetUp();
    pairRound(2, 2, 401);
    // Schools 401 to 404 get regions 1 to 4, so the only clash the exchange could cause is judge
    // 2, from region 1, meeting team 1.
    for (int s = 401; s <= 404; ++s) region(s, s - 400);
    judge(1);
    judge(2, 0, 6, 1);  // region of team 1
    judgeDebate(2, 1, 1);
    judgeDebate(2, 3, 2);
    table({{1, 1, 2}, {1, 2, 1}, {2, 1, 3}, {2, 2, 2}, {3, 2, 3}, {3, 1, 2}, {4, 2, 3}, {4, 1, 2}});
    sweep(ignore);
    EXPECT_EQ(judgeOf(1, 2), ignore ? 2 : 1) << ignore;
  }
}

TEST_F(SwapTest, TheLargestGainIsTaken) {
  pairRound(2, 3);
  for (int j = 1; j <= 3; ++j) {
    judge(j);
    // Pairs not listed in the table below keep a 5, which makes every exchange other than the two
    // described there a loss.
    for (int team = 1; team <= 6; ++team) pref(team, j, 5);
  }
  judgeDebate(2, 1, 1);
  judgeDebate(2, 3, 2);
  judgeDebate(2, 5, 3);
  // With judge 2 debate 1-2 gains 3; with judge 3 it gains 4 and 5-6 gains 1.
  table({{1, 1, 3},
         {2, 1, 3},
         {3, 2, 2},
         {4, 2, 2},
         {5, 3, 3},
         {6, 3, 3},
         {1, 2, 2},
         {2, 2, 1},
         {3, 1, 2},
         {4, 1, 2},
         {1, 3, 1},
         {2, 3, 1},
         {5, 1, 2},
         {6, 1, 3}});
  // Taking the exchange with judge 2 first would end at 3+4+6 = 13, with no improving exchange
  // left. The one with judge 3 reaches 2+4+5 = 11.
  sweep();
  EXPECT_EQ(judgeOf(1, 2), 3);
  EXPECT_EQ(judgeOf(3, 2), 2);
  EXPECT_EQ(judgeOf(5, 2), 1);
}

TEST_F(SwapTest, AnExchangeWithAnotherDivisionIsSaved) {
  twoDebates();
  // Moving teams 3 and 4 makes the exchange cross divisions. Although only division 1 is named in
  // the call, the records of debate 3-4 must be written too, or the data folder would still hold
  // judge 2 there.
  t.TeamDivision[3] = t.TeamDivision[4] = 2;
  table({{1, 1, 2}, {1, 2, 1}, {2, 1, 3}, {2, 2, 2}, {3, 2, 3}, {3, 1, 2}, {4, 2, 3}, {4, 1, 2}});
  PrepareDisplayRound(t, 1, 2);
  OptimizeAndSave(t, 1, 2, true);
  EXPECT_EQ(judgeOf(3, 2), 1);
  EXPECT_EQ(savedJudge(1, 2), 2);
  EXPECT_EQ(savedJudge(3, 2), 1);
  EXPECT_EQ(savedJudge(4, 2), 1);
}

// The judge sits in slot 2 of a panel of three, so the erasing has to reach past the first slot.
// Speaker3Points is not among the fields it resets and keeps its 26.
TEST_F(PrefDisplayTest, ErasingJudgesClearsBallotsOfTheRound) {
  setFormat('1', 3);
  pairRound(3, 1);
  judge(1);
  judgeDebate(3, 1, 1, 2);
  t.Speaker1Points(1, 3, 2) = 27;
  t.Speaker2Rank(2, 3, 2) = 3;
  t.BallotDecision(1, 3, 2) = 1;
  t.Speaker3Points(1, 3, 2) = 26;
  EraseDivisionJudges(t, 1, 3);
  EXPECT_EQ(judgeOf(1, 3, 2), 0);
  EXPECT_EQ(t.Speaker1Points(1, 3, 2), 0);
  EXPECT_EQ(t.Speaker2Rank(2, 3, 2), 0);
  EXPECT_EQ(t.BallotDecision(1, 3, 2), 0);
  EXPECT_EQ(t.Speaker3Points(1, 3, 2), 26);
  EXPECT_EQ(savedJudge(2, 3, 2), 0);
}

TEST_F(PrefDisplayTest, ClearingOneDebate) {
  for (bool room : {true, false}) {
    SetUp();
    pairRound(2, 1);
    judge(1);
    judgeDebate(2, 1, 1);
    t.DebateRoom(1, 2) = t.DebateRoom(2, 2) = 4;
    // Naming the Aff team is enough to clear both sides of the debate, in memory and in the data
    // folder. The last argument decides whether the room goes too.
    ClearDebate(t, 1, 2, room);
    EXPECT_EQ(judgeOf(1, 2), 0);
    EXPECT_EQ(judgeOf(2, 2), 0);
    EXPECT_EQ(t.DebateRoom(2, 2), room ? 0 : 4);
    EXPECT_EQ(savedJudge(2, 2), 0);
  }
}

TEST_F(PrefDisplayTest, AssigningRoomsKeepsTheJudgeRows) {
  roundOneWonByTeamOne(2, 5);
  room(1, "Hall");
  room(2, "Gym");
  PrepareDisplayRound(t, 1, 2);
  const auto before = t.WorkTable;
  AssignDisplayRooms(t, 1, 2);
  EXPECT_GT(t.DebateRoom(1, 2), 0);
  EXPECT_GT(t.DebateRoom(3, 2), 0);
  // The whole table is compared with the copy taken before. The two cells checked next pin real
  // numbers, so a table that was already wrong beforehand would not pass.
  EXPECT_TRUE(t.WorkTable == before);
  EXPECT_EQ(t.WorkTable(5, kOwed), 6);
  EXPECT_EQ(t.WorkTable(5, kJudgedElsewhere), 1);
}

// The caption is the flight shown now, and the debate moves to the other one: "A" or an empty
// caption gives 2, "b" in either case gives 1, and "?" changes nothing. The other debate in the
// room takes the opposite flight.
TEST_F(PrefDisplayTest, FlightsChangeWithTheOtherDebateOfTheRoom) {
  struct Case {
    std::string caption;
    bool mate;
    int mine, theirs;
  };
  const Case cases[] = {{"", true, 2, 1}, {"A", true, 2, 1}, {"b", true, 1, 2}, {"", false, 2, 0}, {"?", true, 0, 0}};
  for (const Case& c : cases) {
    SetUp();
    pairRound(2, 2);
    t.DebateRoom(1, 2) = t.DebateRoom(2, 2) = 4;
    if (c.mate) t.DebateRoom(3, 2) = t.DebateRoom(4, 2) = 4;
    // The result is the Aff team of the other debate that was changed, here 3, or 0 when there is
    // none. With no second debate in the room the flight of 1-2 still changes, but the result is
    // 0.
    EXPECT_EQ(SwapFlightsByRoom(t, 1, 2, c.caption), c.mate && c.mine ? 3 : 0) << c.caption;
    EXPECT_EQ(t.DebateFlight(1, 2), c.mine) << c.caption;
    EXPECT_EQ(t.DebateFlight(3, 2), c.theirs) << c.caption;
  }
  SetUp();
  pairRound(2, 1);  // no room: nothing changes
  EXPECT_EQ(SwapFlightsByRoom(t, 1, 2, "A"), 0);
  EXPECT_EQ(t.DebateFlight(1, 2), 0);
}

}  // namespace
}  // namespace kalv::displays
