// The NCFCA power matcher: the general pairing procedures under the team-code
// rule, on small hand-made divisions.

#include "../pairing/PairingFixture.h"
#include "data/Sorts.h"
#include "pairing/PowerMatch.h"
#include "pairing/PowerMatchDisplay.h"

namespace kalv::test {

namespace {

struct NcfcaMatch : PairingFixture {
  TeamCodeRule codes;

  void SetUp() override {
    PairingFixture::SetUp();
    t.TeamCodeConflict.fill(0);
  }
  // Region letter, two state letters, two club letters.
  void code(int team, const std::string& c) { t.TeamCode[team] = Left(c, 8); }
  void separate(int region, int state, int club) {
    t.SeparateRegion = static_cast<Int>(region);
    t.SeparateState = static_cast<Int>(state);
    t.SeparateClub = static_cast<Int>(club);
    BuildTeamCodeConflicts(t);
  }
  bool meet(int a, int b) const {
    for (auto [x, y] : debates())
      if ((x == a && y == b) || (x == b && y == a)) return true;
    return false;
  }
};

using Procedure = PairingOutcome (*)(Tournament&, const MeetingRule&);
struct Named {
  const char* name;
  Procedure run;
};
const Named kProcedures[] = {
    {"HighHighFree", PairHighHighFree},         {"HighHighSideDue", PairHighHighSideDue},
    {"HighLowFree", PairHighLowFree},           {"HighLowSideDue", PairHighLowSideDue},
    {"HighLowOddRound", PairHighLowOddRound},   {"SideDueGroups", PairSideDueGroups},
    {"FourPersonFormat", PairFourPersonFormat},
};

}  // namespace

// Round 2 of four unbeaten teams: 1 and 3 due affirmative (and locked so in
// four-person), 2 and 4 due negative. Each procedure finds the one pairing
// that keeps 1 from 2 when their codes conflict, whichever cell marks it,
// and the rule lets two teams of one school meet.
TEST_F(NcfcaMatch, EveryProcedureKeepsConflictingCodesApart) {
  for (const Named& p : kProcedures) {
    for (int cell = 0; cell < 2; ++cell) {
      SCOPED_TRACE(std::string(p.name) + (cell ? " cell [2 + 1 * 401]" : " cell [1 + 2 * 401]"));
      reset();
      t.TeamCodeConflict.fill(0);
      standings(4);
      dueAff({1, 3});
      dueNeg({2, 4});
      t.FourPersonLock[2] = t.FourPersonLock[4] = 2;
      school(1, 401);
      school(2, 401);
      if (cell == 0) t.TeamCodeConflict(1, 2) = 1;
      else t.TeamCodeConflict(2, 1) = 1;
      const PairingOutcome out = p.run(t, codes);
      EXPECT_TRUE(out.unpaired.empty());
      EXPECT_EQ(debates().size(), 2u);
      EXPECT_FALSE(meet(1, 2));
      expectNoTeamTwice();
    }
  }
}

TEST_F(NcfcaMatch, SameSchoolMayMeetWithoutACodeConflict) {
  standings(4);
  school(1, 401);
  school(2, 401);
  code(1, "RTXAB");
  code(2, "RTXCD");
  separate(0, 0, 1);  // clubs differ
  PairHighHighFree(t, codes);
  EXPECT_EQ(meetings(), (Debates{{1, 2}, {3, 4}}));
}

TEST_F(NcfcaMatch, CheckBoxesChooseWhichPartsConflict) {
  struct Case {
    int region, state, club;
    Debates expected;
  };
  // 1 and 2 share region R and state TX; 3 shares 1's club AB.
  const Case cases[] = {
      {0, 0, 0, {{1, 2}, {3, 4}}},
      {1, 0, 0, {{1, 3}, {2, 4}}},
      {0, 1, 0, {{1, 3}, {2, 4}}},
      {0, 0, 1, {{1, 2}, {3, 4}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.region) + std::to_string(c.state) + std::to_string(c.club));
    reset();
    standings(4);
    code(1, "RTXAB");
    code(2, "RTXCD");
    code(3, "SOKAB");
    code(4, "WCAEF");
    separate(c.region, c.state, c.club);
    PairHighHighFree(t, codes);
    EXPECT_EQ(meetings(), c.expected);
  }
}

TEST_F(NcfcaMatch, RematchesAndBlocksStayApart) {
  standings(4);
  t.CurrentRound = 3;
  met(1, 2, 1);
  block(4, 3);
  PairHighHighFree(t, codes);
  EXPECT_EQ(meetings(), (Debates{{1, 3}, {2, 4}}));
}

// Expected pairings of the procedures' own edge cases.
TEST_F(NcfcaMatch, SmallDivisionsPairAsTheRulesSay) {
  // Six unbeaten teams, odd small round: 1-6, 2-5, 3-4.
  standings(6);
  t.CurrentRound = 3;
  PairHighLowOddRound(t, codes);
  EXPECT_EQ(meetings(), (Debates{{1, 6}, {2, 5}, {3, 4}}));

  // Even bracket of unbeaten teams: first against last.
  reset();
  standings(4);
  t.CurrentRound = 3;
  PairHighLowFree(t, codes);
  EXPECT_EQ(meetings(), (Debates{{1, 4}, {2, 3}}));

  // Side-due lists: affirmatives ranked 1 and 3, negatives 2 and 4.
  reset();
  standings(4);
  dueAff({1, 3});
  dueNeg({2, 4});
  PairSideDueGroups(t, codes);
  EXPECT_EQ(debates(), (Debates{{1, 4}, {3, 2}}));
  reset();
  plan("HHHHHHHHH");
  standings(4);
  dueAff({1, 3});
  dueNeg({2, 4});
  PairSideDueGroups(t, codes);
  EXPECT_EQ(debates(), (Debates{{1, 2}, {3, 4}}));

  // High-high with the sides due: affirmatives 1 and 2, negatives 3 and 4.
  reset();
  plan("HHHHHHHHH");
  standings(4);
  dueAff({1, 2});
  dueNeg({3, 4});
  PairHighHighSideDue(t, codes);
  EXPECT_EQ(debates(), (Debates{{1, 3}, {2, 4}}));
}

// Pull-up rule, three unbeaten teams and no team that may be pulled up (the
// one-loss team is blocked against all three): the bracket stays odd but is
// still put in the order without the record (1, 3, 2), so 1 meets 2 and 3
// is left over with the blocked team, under either meeting rule.
TEST_F(NcfcaMatch, OddBracketWithoutAPullUpIsStillSorted) {
  const std::pair<const char*, const MeetingRule*> rules[] = {{"team codes", &codes}, {"schools", &rule}};
  for (const auto& [what, meetingRule] : rules) {
    SCOPED_TRACE(what);
    reset();
    eveningRule("1");
    t.CurrentRound = 3;
    standings(4, {0, 0, 0, 1});
    t.TeamOrder(2, 2) = 3;
    t.TeamOrder(3, 2) = 2;
    for (int team : {1, 2, 3}) block(4, team);
    const PairingOutcome out = PairHighLowFree(t, *meetingRule);
    EXPECT_EQ(meetings(), (Debates{{1, 2}}));
    EXPECT_EQ(out.unpaired, (std::vector<int>{3, 4}));
  }
}

// The final repair across the standings: 3 (one loss) and 4 (two) may not
// meet and are left over after 1 met 2; 3 takes 2 and 4 takes 1, and each
// new debate is recorded in the bracket of its leftover team's losses.
TEST_F(NcfcaMatch, RepairedDebatesTakeTheLossesOfTheirLeftoverTeam) {
  const Named free[] = {{"HighLowFree", PairHighLowFree}, {"HighLowOddRound", PairHighLowOddRound}};
  for (const Named& p : free) {
    SCOPED_TRACE(p.name);
    reset();
    t.TeamCodeConflict.fill(0);
    t.CurrentRound = 3;
    standings(4, {0, 0, 1, 2});
    t.TeamCodeConflict(3, 4) = 1;
    const PairingOutcome out = p.run(t, codes);
    EXPECT_TRUE(out.unpaired.empty());
    EXPECT_EQ(meetings(), (Debates{{1, 4}, {2, 3}}));
    const int expected[] = {0, 2, 1, 1, 2};  // by team
    for (int team = 1; team <= 4; ++team) {
      EXPECT_EQ(t.PairedBracket(team, 3), expected[team]) << "team " << team;
      EXPECT_EQ(t.WorkTable(team, 4), expected[team]) << "team " << team;
      EXPECT_EQ(t.BracketMark(team, 3), 9) << "team " << team;
    }
    EXPECT_EQ(t.MaxBracketUsed, 0);
  }
}

TEST_F(NcfcaMatch, FourPersonByeGoesToTheLowestAffirmative) {
  // Five teams locked (or free, so) affirmative, three locked negative.
  standings(8);
  for (int team : {2, 5, 7}) t.FourPersonLock[team] = 2;
  t.FourPersonLock[1] = 1;
  PairFourPersonFormat(t, codes);
  EXPECT_EQ(byeTeam(), 8);
  EXPECT_EQ(debates().size(), 3u);
  for (auto [aff, neg] : debates()) EXPECT_EQ(t.FourPersonLock[neg], 2);
}

// The whole run as the NCFCA screen makes it: conflicting codes never meet
// in the committed round, and the pull marks of earlier rounds are renewed.
TEST_F(NcfcaMatch, PowerMatchRoundCommitsUnderTheTeamCodeRule) {
  plan("HHHHHHHHH");
  standings(4);
  t.CurrentRound = 3;
  code(1, "RTXAB");
  code(2, "RTXCD");
  separate(0, 1, 0);
  const PowerProcedure p = PowerMatchRound(t, dialogs, codes);
  EXPECT_EQ(p, PowerProcedure::HighHighFree);
  EXPECT_NE(t.Opponent(1, 3), 2);
  EXPECT_GT(t.Opponent(1, 3), 0);
  EXPECT_GT(t.Opponent(2, 3), 0);
  EXPECT_EQ(t.DebateSide(1, 3) + t.DebateSide(t.Opponent(1, 3), 3), 3);
}

// An even "L" round of a small division goes by the side-due lists, which
// record each debate in the bracket of its affirmative's losses and raise
// no highest bracket; the display still pages every bracket in use, from
// no loss up, skipping the empty one, and hands over to judge placement.
TEST_F(NcfcaMatch, DisplayPagesEveryBracketTheSideDueListsUsed) {
  plan("PPPL");
  t.CurrentRound = 4;
  t.MatchDisplayDelay = 3;
  standings(4, {0, 0, 2, 3});
  dueAff({1, 3});
  dueNeg({2, 4});
  EXPECT_EQ(PowerMatchRound(t, dialogs, codes), PowerProcedure::SideDueGroups);
  EXPECT_EQ(t.Opponent(1, 4), 2);
  EXPECT_EQ(t.Opponent(3, 4), 4);
  EXPECT_EQ(t.PairedBracket(4, 4), 2);  // the affirmative's two losses, not its own three
  EXPECT_EQ(t.BracketMark(4, 4), 9);
  EXPECT_EQ(t.MaxBracketUsed, 0);

  using S = PowerMatchPager::Step;
  PowerMatchPager pager(t);
  pager.start();
  EXPECT_EQ(pager.tick(), S::Page);
  EXPECT_EQ(pager.page().caption, "Zero Loss Bracket High-Low Power Match in Round 4");
  EXPECT_EQ(pager.intervalMs(), 3000);
  EXPECT_EQ(pager.tick(), S::Keep);
  EXPECT_EQ(pager.tick(), S::Page);
  EXPECT_EQ(pager.page().caption, "Two Loss Bracket High-Low Power Match in Round 4");
  EXPECT_EQ(pager.page().lines, (std::vector<std::pair<int, int>>{{1, 1}}));
  EXPECT_EQ(pager.tick(), S::End);
  EXPECT_EQ(pager.handOverTarget(), "frm5AutoJudge");
  EXPECT_EQ(t.PlacementMode, 55);
}

// A side-constrained round never drops a team in silence: with teams that
// debated no side last round, each team either debates or is named to the
// operator before the commit.
TEST_F(NcfcaMatch, SideConstrainedRoundsNameEveryTeamLeftOut) {
  struct Case {
    const char* what;
    std::string letters;
    int teams, listCursor;
  };
  const Case cases[] = {
      {"side-due lists", "LLLL", 4, 0},
      {"high-high side due", "HHHH", 4, 0},
      {"high-low side due", "LLLL", 50, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    reset();
    dialogs.messages.clear();
    plan(c.letters);
    standings(c.teams);
    t.ListCursor = static_cast<Int>(c.listCursor);
    dueAff({1});
    dueNeg({2});  // every other team debated no side last round
    PowerMatchRound(t, dialogs, codes);
    std::string named;
    for (const auto& m : dialogs.messages) named += m.text + "\n";
    for (int team = 1; team <= c.teams; ++team) {
      const bool debates = t.Opponent(team, 2) > 0 || t.RoundOutcome(team, 2) == 1;
      const bool reported = named.find("Team " + std::to_string(team) + " (") != std::string::npos;
      EXPECT_TRUE(debates || reported) << "team " << team;
    }
  }
}

}  // namespace kalv::test
