// The UIL presets: the draw into rating and region cells, the fixed grid,
// the fallback, and the six questions of the report.

#include <set>
#include <sstream>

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
  // Empties the division (names only: the run clears the rounds) and seeds
  // the draw.
  void restart(int seed) {
    t.TeamName.fill("");
    teams.clear();
    t.rng.seed(static_cast<std::uint32_t>(seed));
  }
  // No team meets its own school or the same opponent twice, and no team
  // has a bye in both rounds.
  void expectFairPairing(const std::string& what) {
    for (int team : teams) {
      for (int r = 1; r <= 2; ++r) {
        int o = t.Opponent(team, r);
        if (o > 0 && t.TeamSchool[team] > 0)
          EXPECT_NE(t.TeamSchool[o], t.TeamSchool[team]) << what << ": team " << team << " round " << r;
      }
      if (t.Opponent(team, 1) > 0) EXPECT_NE(t.Opponent(team, 1), t.Opponent(team, 2)) << what << ": team " << team;
      EXPECT_FALSE(t.RoundOutcome(team, 1) == 1 && t.RoundOutcome(team, 2) == 1)
          << what << ": team " << team << " has a bye in both rounds";
    }
  }
  std::string CodeOf(int team) const { return Trim(t.TeamCode[team]); }
  // The debates of a round as the fixed plan gives them, from the draw:
  // each {affirmative, negative}, 0 for an empty place.
  std::vector<std::pair<int, int>> planDebates(int round) const {
    std::vector<std::pair<int, int>> plan;
    for (int slot = 1; slot <= 4 + draw.lateSlotCount / 2; ++slot) {
      const bool late = slot > 4;
      const auto& lists = late ? draw.late : draw.early;
      const int first = 2 * (late ? slot - 4 : slot) - 1;
      auto at = [&](int region, int rating) {
        return lists[static_cast<std::size_t>(region)][static_cast<std::size_t>(first + rating - 1)];
      };
      for (const UilGridDebate& d : late ? kUilLateGrid : kUilEarlyGrid)
        if (d.round == round) plan.emplace_back(at(d.affRegion, d.affRating), at(d.negRegion, d.negRating));
    }
    return plan;
  }
  // Every debate of the plan between two teams stands but those the run
  // took apart, and a team across the bye marker has the bye; returns the
  // teams the plan seats.
  std::set<int> expectPlanDebatesStand(int round, const std::string& what) {
    std::set<int> seated;
    const auto& opened = draw.leftovers[static_cast<std::size_t>(round)].opened;
    for (auto [aff, neg] : planDebates(round)) {
      if (std::find(opened.begin(), opened.end(), std::pair{aff, neg}) != opened.end()) {
        seated.insert({aff, neg});
      } else if (aff > 0 && aff <= kMaxEntity && neg > 0 && neg <= kMaxEntity) {
        EXPECT_EQ(t.Opponent(aff, round), neg) << what << ", round " << round;
        EXPECT_EQ(t.DebateSide(aff, round), 1) << what << ", round " << round;
        EXPECT_EQ(t.DebateSide(neg, round), 2) << what << ", round " << round;
        seated.insert({aff, neg});
      } else if (aff == kUilByeTeam || neg == kUilByeTeam) {
        int team = aff == kUilByeTeam ? neg : aff;
        if (team == 0) continue;
        EXPECT_EQ(t.RoundOutcome(team, round), 1) << what << ", round " << round;
        seated.insert(team);
      }
    }
    return seated;
  }
  // The team lines the notice lists under a round's heading.
  static std::vector<std::string> noticeSection(const std::string& notice, int round) {
    const std::string heading = "The plan left these teams without a debate in round " + std::to_string(round) + ":";
    std::vector<std::string> lines;
    std::size_t at = notice.find(heading);
    if (at == std::string::npos) return lines;
    std::istringstream rest(notice.substr(at + heading.size()));
    std::string line;
    std::getline(rest, line);  // the end of the heading's line
    while (std::getline(rest, line) && line.rfind("   ", 0) == 0) lines.push_back(line);
    return lines;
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

// The division of the report: 13 teams, by region 1-4 two and two, two and
// one, one and two, two and one of ratings 1 and 2. The plan leaves one team
// without a debate in round 1 and three in round 2; they meet where they
// may, and only the odd one receives a bye.
constexpr std::array<std::array<int, 3>, 5> kThirteen = {{{0, 0, 0}, {0, 2, 2}, {0, 2, 1}, {0, 1, 2}, {0, 2, 1}}};

TEST_F(Uil, ThirteenTeamsGiveOneByeEachRound) {
  for (int seed = 1; seed <= 10; ++seed) {
    restart(seed);
    fill(kThirteen);
    run();
    std::string what = "seed " + std::to_string(seed);
    expectEveryTeamPlacedOnce();
    EXPECT_EQ(byes(1), 1) << what;
    EXPECT_EQ(byes(2), 1) << what;
    EXPECT_EQ(debates(2), 6) << what;
    expectFairPairing(what);
    // The leftovers keep the plan's sides and regions: they can here.
    expectAllChecksClean();
  }
}

// The same division with one team of region 1 rated 3 in place of a rating
// 1: listed as unacceptable, drawn all the same. The plan gives it no debate
// in either round, and four teams none in round 2.
TEST_F(Uil, ATeamRatedOutsideThePlanHasNoSecondBye) {
  auto shape = kThirteen;
  shape[1][1] = 1;
  for (int seed = 1; seed <= 10; ++seed) {
    restart(seed);
    fill(shape);
    add(13, 1, 3);
    run();
    std::string what = "seed " + std::to_string(seed);
    expectEveryTeamPlacedOnce();
    EXPECT_EQ(byes(1), 1) << what;
    EXPECT_EQ(byes(2), 1) << what;
    EXPECT_GT(t.Opponent(13, 2), 0) << what;
    expectFairPairing(what);
    for (auto check : {CheckUilRegions, CheckUilOmissions, CheckUilSides, CheckUilSameSchool, CheckUilOwnSchool})
      EXPECT_EQ(check(t, 1), std::vector<std::string>{}) << what;
  }
}

// Division sizes and cell shapes over seeds: the plan's debates stand as the
// table gives them; the teams it leaves without a debate in a round meet each
// other (never of one school, never twice); a round gives a bye only to the
// odd one left over, and no second bye where another team can take it; the
// notice lists, round by round, the teams the plan left out.
TEST_F(Uil, LeftoversMeetEachOtherAndOnlyTheOddOneHasABye) {
  using Cells = std::array<std::array<int, 3>, 5>;
  auto shaped = [](int each, std::initializer_list<std::array<int, 3>> changed) {
    Cells c = cells(each);
    for (const auto& [region, rating, count] : changed)
      c[static_cast<std::size_t>(region)][static_cast<std::size_t>(rating)] = count;
    return c;
  };
  struct Shape {
    const char* what;
    Cells cells;
    int noRegion = 0;          // teams more without a region
    int ratedThree = 0;        // teams more of region 2 rated 3
    bool schoolmates = false;  // the last two teams of one school
    // How many of the plan's debates of round 1 and of round 2 give way:
    // where the teams left out cannot meet each other (schoolmates, a
    // repeat) or the odd one would have its second bye.
    std::array<std::size_t, 3> opens{};
    bool noLegalRoundTwo = false;  // ... and where no debate of the plan can: they have none
  };
  const Shape shapes[] = {
      {.what = "one team", .cells = shaped(0, {{1, 1, 1}})},
      {.what = "two teams of one cell", .cells = shaped(0, {{1, 1, 2}}), .noLegalRoundTwo = true},
      {.what = "three teams", .cells = shaped(0, {{1, 1, 1}, {1, 2, 1}, {2, 1, 1}})},
      {.what = "seven teams of one cell", .cells = shaped(0, {{3, 2, 7}})},
      {.what = "nine teams", .cells = shaped(1, {{4, 2, 2}}), .opens = {0, 0, 1}},
      {.what = "ten, two schoolmates outside the plan",
       .cells = cells(1),
       .noRegion = 2,
       .schoolmates = true,
       .opens = {0, 1, 1}},
      {.what = "twelve: two of each rating in regions 1 and 4",
       .cells = shaped(1, {{1, 1, 2}, {1, 2, 2}, {4, 1, 2}, {4, 2, 2}})},
      {.what = "the report's thirteen", .cells = kThirteen},
      {.what = "the report's thirteen, one rated 3",
       .cells = shaped(2, {{1, 1, 1}, {2, 2, 1}, {3, 1, 1}, {4, 2, 1}}),
       .ratedThree = 1},
      {.what = "seventeen uneven", .cells = shaped(2, {{1, 1, 3}, {2, 2, 1}, {3, 1, 3}})},
      {.what = "eighteen, four outside the plan",
       .cells = shaped(2, {{2, 1, 0}}),
       .noRegion = 2,
       .ratedThree = 2,
       .schoolmates = true},
      {.what = "thirty-one", .cells = shaped(4, {{3, 2, 3}})},
      {.what = "thirty-three", .cells = shaped(4, {{2, 1, 5}}), .opens = {0, 0, 1}},
      {.what = "thirty-four, two outside the plan",
       .cells = cells(4),
       .noRegion = 1,
       .ratedThree = 1,
       .opens = {0, 0, 1}},
      {.what = "forty-seven", .cells = shaped(6, {{1, 1, 5}, {4, 2, 5}, {2, 2, 7}})},
      {.what = "sixty-two", .cells = shaped(8, {{1, 2, 7}, {3, 1, 7}})},
      {.what = "sixty-three, one cell of seven", .cells = shaped(8, {{2, 1, 7}})},
      {.what = "sixty-three, one cell of nine", .cells = shaped(8, {{1, 1, 9}, {2, 2, 6}})},
      {.what = "sixty-four, one cell of nine", .cells = shaped(8, {{1, 1, 9}, {3, 2, 7}})},
      {.what = "sixty-five, two schoolmates", .cells = shaped(8, {{4, 2, 9}}), .schoolmates = true, .opens = {0, 0, 1}},
  };
  for (const Shape& shape : shapes)
    for (int seed = 1; seed <= 4; ++seed) {
      restart(seed);
      fill(shape.cells);
      for (int k = 0; k < shape.noRegion + shape.ratedThree; ++k)
        add(static_cast<int>(teams.size()) + 1, k < shape.noRegion ? 0 : 2, k < shape.noRegion ? 1 : 3);
      const int n = static_cast<int>(teams.size());
      if (shape.schoolmates) t.TeamSchool[n] = t.TeamSchool[n - 1];
      const std::string notice = run();
      const std::string what = std::string(shape.what) + ", seed " + std::to_string(seed);
      if (n > 1) expectFairPairing(what);

      std::vector<std::string> missing;
      for (int r = 1; r <= 2; ++r) {
        expectConsistentRound(teams, r);
        std::set<int> seated = expectPlanDebatesStand(r, what);
        std::vector<int> leftOut, unpaired;
        std::vector<std::string> listed;
        int byes = 0;
        for (int team : teams) {
          byes += t.RoundOutcome(team, r) == 1;
          if (seated.count(team)) continue;
          leftOut.push_back(team);
          std::string line = "   " + Trim(t.TeamName[team]);
          if (t.Opponent(team, r) > 0) line += " meets " + Trim(t.TeamName[t.Opponent(team, r)]);
          if (t.RoundOutcome(team, r) == 1) line += " receives a BYE";
          if (t.RoundOutcome(team, r) != 1 && t.Opponent(team, r) == 0) {
            unpaired.push_back(team);
            missing.push_back(" " + CodeOf(team) + " missing" + (r == 1 ? " Round One" : " Round Two"));
            line += r == 1 ? " has no debate: every team left is of its own school"
                           : " has no debate: every team left is of its own school or one it met in round 1";
          }
          listed.push_back(line);
        }
        const UilRoundLeftovers& record = draw.leftovers[static_cast<std::size_t>(r)];
        EXPECT_EQ(record.leftOut, leftOut) << what << ", round " << r;
        EXPECT_EQ(noticeSection(notice, r), listed) << what << ", round " << r;
        EXPECT_EQ(record.opened.size(), shape.opens[static_cast<std::size_t>(r)]) << what << ", round " << r;
        for (auto [aff, neg] : record.opened)
          EXPECT_NE(notice.find("KALV took apart the plan's debate " + Trim(t.TeamName[aff]) + " - " +
                                Trim(t.TeamName[neg]) + " to pair them"),
                    std::string::npos)
              << what << notice;
        if (shape.noLegalRoundTwo && r == 2) {
          EXPECT_EQ(unpaired, leftOut) << what;
          EXPECT_EQ(byes, 0) << what;
        } else {
          EXPECT_EQ(unpaired, std::vector<int>{}) << what << ", round " << r;
          EXPECT_EQ(byes, n % 2) << what << ", round " << r;
        }
      }
      std::sort(missing.begin(), missing.end());
      std::vector<std::string> omissions = CheckUilOmissions(t, 1);
      std::sort(omissions.begin(), omissions.end());
      EXPECT_EQ(omissions, missing) << what;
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
