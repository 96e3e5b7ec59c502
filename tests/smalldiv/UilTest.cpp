// The UIL presets: the draw into rating and region cells, the fixed grid,
// the fallback, and the six questions of the report.

#include "SmallDivFixture.h"
#include "pairing/UilPresets.h"

namespace kalv::test {

namespace {

struct Uil : SmallDivFixture {
  UilDraw draw;
  std::vector<int> teams;
  // count[region][rating] teams, each of its own school in that region,
  // numbered from `first` upward.
  void fill(const std::array<std::array<int, 3>, 5>& count, int first = 1) {
    int n = first;
    for (int region = 1; region <= 4; ++region)
      for (int rating = 1; rating <= 2; ++rating)
        for (int k = 0; k < count[region][rating]; ++k, ++n) add(n, region, rating);
  }
  void add(int n, int region, int rating) {
    addSchool(400 + n, region);
    addTeam(n, 1, 400 + n, rating, "C" + std::to_string(n));
    teams.push_back(n);
  }
  static std::array<std::array<int, 3>, 5> cells(int each) {
    std::array<std::array<int, 3>, 5> c{};
    for (int r = 1; r <= 4; ++r) c[r][1] = c[r][2] = each;
    return c;
  }
  std::string run() { return RunUilSchedule(t, draw, 1); }
  int debates(int round) {
    int n = 0;
    for (int team : teams) n += t.DebateSide(team, round) == 1 && t.Opponent(team, round) > 0;
    return n;
  }
  int byes(int round) {
    int n = 0;
    for (int team : teams) n += t.RoundOutcome(team, round) == 1;
    return n;
  }
  void expectEveryTeamPlacedOnce() {
    for (int r = 1; r <= 2; ++r) {
      expectConsistentRound(teams, r);
      for (int team : teams)
        EXPECT_TRUE(t.Opponent(team, r) > 0 || t.RoundOutcome(team, r) == 1) << "team " << team << " round " << r;
    }
  }
  void expectAllChecksClean() {
    for (auto check :
         {CheckUilRegions, CheckUilRatings, CheckUilOmissions, CheckUilSides, CheckUilSameSchool, CheckUilOwnSchool})
      EXPECT_EQ(check(t, 1), std::vector<std::string>{});
  }
};

TEST_F(Uil, FullGridOfSixtyFour) {
  fill(cells(8));
  EXPECT_EQ(run(), "");
  EXPECT_EQ(draw.lateSlotCount, 8);
  EXPECT_EQ(debates(1), 32);
  EXPECT_EQ(debates(2), 32);
  EXPECT_EQ(byes(1) + byes(2), 0);
  expectEveryTeamPlacedOnce();
  expectAllChecksClean();
  EXPECT_EQ(ListUilRound(t, 1, 1).size(), 32u);
  // Everything is saved.
  EXPECT_EQ(ValInt(prelimRecord(1).substr(0, 3)), t.Opponent(1, 1));
}

TEST_F(Uil, TeamFourHundredIsARealTeam) {
  auto c = cells(8);
  c[4][2] = 7;
  fill(c);
  add(400, 4, 2);  // the 64th team, numbered 400
  EXPECT_EQ(run(), "");
  EXPECT_EQ(byes(1) + byes(2), 0);
  EXPECT_GT(t.Opponent(400, 1), 0);
  EXPECT_GT(t.Opponent(400, 2), 0);
  expectEveryTeamPlacedOnce();
  expectAllChecksClean();
}

TEST_F(Uil, SixtyThreeTeamsGiveTwoByes) {
  auto c = cells(8);
  c[2][1] = 7;
  fill(c);
  EXPECT_EQ(run(), "");
  EXPECT_EQ(draw.lateSlotCount, 8);
  EXPECT_EQ(byes(1), 1);
  EXPECT_EQ(byes(2), 1);
  EXPECT_EQ(debates(1), 31);
  expectEveryTeamPlacedOnce();
  expectAllChecksClean();  // a bye is never missing
  std::vector<std::string> round1 = ListUilRound(t, 1, 1);
  ASSERT_EQ(round1.size(), 32u);
  EXPECT_NE(round1.back().find(" receives a BYE"), std::string::npos);
}

TEST_F(Uil, SixtyTwoTeamsUseTheFallback) {
  auto c = cells(8);
  c[1][2] = 7;
  c[3][1] = 7;
  fill(c);
  run();
  EXPECT_EQ(draw.lateSlotCount, 6);
  expectEveryTeamPlacedOnce();
  EXPECT_EQ(byes(1), 0);  // the leftovers are even
}

TEST_F(Uil, ThirtyTwoTeamsFillTheEarlySlots) {
  fill(cells(4));
  EXPECT_EQ(run(), "");
  EXPECT_EQ(draw.lateSlotCount, 0);
  EXPECT_EQ(debates(1), 16);
  EXPECT_EQ(debates(2), 16);
  expectAllChecksClean();
}

TEST_F(Uil, UnevenDivisionsLeaveNoHalfDebates) {
  // Uneven cells, teams outside the grid's regions and ratings, two teams
  // of one school: every team debates or has a bye, and nobody is paired
  // twice in a round.
  const std::array<std::array<int, 3>, 5> shapes[] = {{{{0, 0, 0}, {0, 5, 3}, {0, 2, 6}, {0, 1, 0}, {0, 4, 4}}},
                                                      {{{0, 0, 0}, {0, 8, 8}, {0, 8, 6}, {0, 7, 8}, {0, 5, 8}}},
                                                      {{{0, 0, 0}, {0, 1, 0}, {0, 0, 0}, {0, 0, 0}, {0, 0, 1}}},
                                                      {{{0, 0, 0}, {0, 3, 0}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}}}};
  for (const auto& shape : shapes) {
    for (int seed = 1; seed <= 5; ++seed) {
      t.TeamName.fill("");
      teams.clear();
      t.rng.seed(static_cast<std::uint32_t>(seed));
      fill(shape);
      int n = static_cast<int>(teams.size()) + 1;
      add(n, 0, 1);      // no region
      add(n + 1, 2, 3);  // rating 3
      t.TeamSchool[n + 1] = t.TeamSchool[n];
      run();
      expectEveryTeamPlacedOnce();
      EXPECT_EQ(CheckUilOmissions(t, 1), std::vector<std::string>{});
    }
  }
}

TEST_F(Uil, RatingsOutsideTheGridAreRefusedWithAMessage) {
  fill(cells(2));
  add(40, 1, 15);
  add(41, 12, 1);
  t.TeamName[41] = Left("Far Away", 24);
  std::string notice = run();
  EXPECT_NE(notice.find("outside 0 to 9"), std::string::npos);
  EXPECT_NE(notice.find("Team 40"), std::string::npos);
  EXPECT_NE(notice.find("Far Away"), std::string::npos);
  EXPECT_EQ(draw.outsideGrid, (std::vector<int>{40, 41}));
  expectEveryTeamPlacedOnce();  // the fallback still pairs them
}

TEST_F(Uil, ClearWritesEveryDivisionRecord) {
  fill(cells(1));
  addTeam(70, 1);
  t.TeamName[70] = "";  // nameless, still of the division
  addTeam(71, 2);
  for (int team : {1, 70, 71}) {
    t.Opponent(team, 5) = 9;
    t.BallotDecision(team, 5, 2) = 1;
    t.PairedBracket(team, 5) = 3;
  }
  ClearUilSchedule(t, 1);
  for (int team : {1, 70}) {
    EXPECT_EQ(t.Opponent(team, 5), 0);
    EXPECT_EQ(t.BallotDecision(team, 5, 2), 0);
    EXPECT_EQ(t.PairedBracket(team, 5), 0);
    EXPECT_EQ(prelimRecord(team), EncodePrelimRecord(t, team));
    EXPECT_NE(prelimRecord(team), Spaces(550));
  }
  EXPECT_EQ(t.Opponent(71, 5), 9);
  EXPECT_EQ(prelimRecord(71), Spaces(550));
}

// A division holds a schedule once a team of it that is scheduled (named,
// not stopped) has an opponent in round 1; other rounds and teams do not count.
TEST_F(Uil, AScheduleExistsOnceARoundOneDebateDoes) {
  addTeam(1, 1);
  addTeam(2, 1);
  addTeam(3, 2);
  addTeam(4, 1);
  t.StopScheduling[4] = 1;
  struct Case {
    const char* what;
    int team, round;
    bool exists;
  } cases[] = {
      {"nothing paired", 0, 0, false},
      {"round 1 of the division", 1, 1, true},
      {"round 2 only", 2, 2, false},
      {"round 1 of another division", 3, 1, false},
      {"round 1 of a stopped team", 4, 1, false},
  };
  for (const Case& c : cases) {
    for (int team = 1; team <= 4; ++team)
      for (int r = 1; r <= 2; ++r) t.Opponent(team, r) = 0;
    if (c.team) t.Opponent(c.team, c.round) = 9;
    EXPECT_EQ(UilScheduleExists(t, 1), c.exists) << c.what;
  }
}

// A hand-made schedule for the report.
struct UilReport : Uil {
  void SetUp() override {
    Uil::SetUp();
    add(1, 1, 1);
    add(2, 1, 2);  // region 1, like team 1
    add(3, 2, 1);
    add(4, 3, 1);
    add(5, 3, 2);
    add(6, 4, 2);
    t.TeamSchool[4] = t.TeamSchool[6] = t.TeamSchool[3];  // one school, in region 2
    debate(1, 2, 1);                                      // own region
    debate(3, 4, 1);                                      // own school
    debate(5, 6, 1);
    debate(1, 3, 2);         // team 1 aff twice
    debate(5, 4, 2);         // team 4 neg twice
    t.DebateSide(6, 2) = 2;  // a negative facing an empty place
    t.DebateSide(2, 2) = 1;  // an affirmative with no opponent
  }
  void debate(int aff, int neg, int round) {
    t.Opponent(aff, round) = static_cast<Int>(neg);
    t.Opponent(neg, round) = static_cast<Int>(aff);
    t.DebateSide(aff, round) = 1;
    t.DebateSide(neg, round) = 2;
  }
  using Lines = std::vector<std::string>;
};

TEST_F(UilReport, EachQuestion) {
  // The region check compares each opponent with the team's own region:
  // team 5 (region 3) meets two teams of region 2, which is no finding.
  EXPECT_EQ(CheckUilRegions(t, 1), (Lines{" C1 meets C2", " C2 meets C1", " C3 meets C4", " C4 meets C3"}));
  EXPECT_EQ(CheckUilRatings(t, 1), (Lines{" C3 meets C4 & C1"}));
  EXPECT_EQ(CheckUilOmissions(t, 1), (Lines{" C6 missing Round Two"}));
  EXPECT_EQ(CheckUilSides(t, 1),
            (Lines{" Team 1 is Aff twice", " Team 4 is Neg twice", " Team 5 is Aff twice", " Team 6 is Neg twice"}));
  EXPECT_EQ(CheckUilSameSchool(t, 1), (Lines{" C5 meets C6 & C4"}));
  EXPECT_EQ(CheckUilOwnSchool(t, 1), (Lines{" C3 meets C4", " C4 meets C3"}));
  EXPECT_EQ(ListUilRound(t, 1, 2), (Lines{" C1      - C3", " C2      - ", " C5      - C4"}));
  t.RoundOutcome(6, 2) = 1;
  t.DebateSide(6, 2) = 0;
  EXPECT_EQ(CheckUilOmissions(t, 1), Lines{});
  EXPECT_EQ(ListUilRound(t, 1, 2).back(), " C6 receives a BYE");
}

TEST_F(UilReport, Statistics) {
  add(7, 0, 3);
  t.TeamName[7] = Left("Odd One", 24);
  EXPECT_EQ(
      UilStatistics(t, 1),
      (Lines{" 7 competitors in the Division", "     ", " Number in Each Region", "   Region 1: 2", "   Region 2: 3",
             "   Region 3: 1", "   Region 4: 0", "     ", " Number in Each Rating", "   Rating 1: 3", "   Rating 2: 3",
             "     ", " The following contestants have unnacceptable regions:",
             "     Odd One has an unacceptable region", "     ",
             " The following contestants have unnacceptable ratings:", "     Odd One has an unacceptable rating"}));
}

}  // namespace
}  // namespace kalv::test
