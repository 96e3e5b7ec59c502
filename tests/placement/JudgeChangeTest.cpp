// The judge change engine: the filters of each judge system, the fit rules
// and columns as tables of cases, the order and texts of the candidates,
// and the panel edits with their saves and flights.

#include <algorithm>
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "PlacementInvariants.h"
#include "PlacementScreenFixture.h"
#include "data/RecordFile.h"
#include "data/Records.h"
#include "data/Savers.h"
#include "placement/BallotJudgeChange.h"
#include "placement/JudgeChange.h"

namespace kalv::judgechange {
namespace {

struct JudgeChange : test::PlacementScreenFixture {
  // Round 2: 1 v 2 in the Hall, 3 v 4 in the Annex; judges 1-12, six rounds
  // committed each, none judging another round.
  void SetUp() override {
    PlacementScreenFixture::SetUp();
    scenario();
  }
  // The same round in memory only, for the cases of a table.
  void reset() {
    PlacementFixture::SetUp();
    scenario();
  }
  void scenario() {
    pairRound(2, 2);
    for (int j = 1; j <= 12; ++j) judge(j);
    room(1, "Hall");
    room(2, "Annex");
    t.DebateRoom(1, 2) = t.DebateRoom(2, 2) = 1;
    t.DebateRoom(3, 2) = t.DebateRoom(4, 2) = 2;
    for (int j = 1; j <= 12; ++j) t.WorkTable(j, 1) = 6;
    t.CurrentRound = 2;
    t.CurrentDivision = 1;
    t.SelectedAff = 1;
  }
  static int DefaultFilter(System s) { return s == System::Pref ? 1 : 0; }
  Columns build(System s, Options o) {
    SetUpDebate(t, RulesOf(s));
    return BuildCandidates(t, RulesOf(s), o);
  }
  // The column that lists judge j, 0 when none does.
  int columnOf(System s, int j, Options o) {
    const Columns c = build(s, o);
    for (int k = 0; k < 4; ++k)
      for (const Candidate& x : c.col[static_cast<std::size_t>(k)])
        if (x.judge == j) return k + 1;
    return 0;
  }
  const Candidate* find(const Columns& c, int j) {
    for (const auto& col : c.col)
      for (const Candidate& x : col)
        if (x.judge == j) return &x;
    return nullptr;
  }
  std::vector<int> order(const Columns& c, int column) {
    std::vector<int> v;
    for (const Candidate& x : c.col[static_cast<std::size_t>(column - 1)]) v.push_back(x.judge);
    return v;
  }
  static int Position(const std::vector<int>& v, int j) {
    return static_cast<int>(std::find(v.begin(), v.end(), j) - v.begin());
  }
  // Third debate 5 v 6 in the Hall: the flight mate of 1 v 2.
  void flightMate() {
    team(5);
    team(6);
    debate(2, 5, 6);
    t.DebateRoom(5, 2) = t.DebateRoom(6, 2) = 1;
  }
  // 7 v 8 in the Annex (room 2), the division flighted.
  void annexDebate() {
    team(7);
    team(8);
    debate(2, 7, 8);
    t.DebateRoom(7, 2) = t.DebateRoom(8, 2) = 2;
    t.DivisionSettings(1, 6) = 1;
  }
  std::string savedResult(int team) { return openData(t, kPResultFile).read(team); }
  // How a judge comes onto the shown debate: a click in columns 1-3 puts
  // him, a column-4 move or his typed number first takes him off his debate.
  enum class Route { Click, Column4, Typed };
  void putBy(System s, Route route, int j) {
    if (route == Route::Click) {
      t.CurrentJudge = static_cast<Int>(j);
      PutJudge(t, RulesOf(s));
    } else {
      ChooseJudge(t, RulesOf(s), j, true, route == Route::Typed);
    }
  }
  // No judge sits twice on a debate or in a flight of round 2 (the fit of
  // the judges aside).
  void expectSeatsKept(const std::string& what) {
    test::PlacementRules rules;
    rules.round = 2;
    rules.fit = false;
    const auto problems = test::CheckPlacedRound(t, rules);
    EXPECT_TRUE(problems.empty()) << what << test::PlacementProblemText(problems);
  }
  // A seed whose first RandomKey is odd (parity 1) or even (0).
  static std::uint32_t SeedFor(int parity) {
    for (std::uint32_t seed = 1;; ++seed) {
      Rng r;
      r.seed(seed);
      if (r.randomKey() % 2 == parity) return seed;
    }
  }
};

TEST_F(JudgeChange, FiltersOfEachSystem) {
  judge(20);
  struct Case {
    System s;
    int filter, a, n, rating;
    bool passes;
  } cases[] = {
      // Six categories: a team that gave no category never keeps a judge out.
      {System::Pref, 1, 6, 6, 0, true},
      {System::Pref, 4, 1, 1, 0, true},
      {System::Pref, 4, 1, 0, 0, true},
      {System::Pref, 4, 1, 2, 0, false},
      {System::Pref, 12, 0, 0, 0, true},
      {System::Pref, 12, 4, 5, 0, false},
      {System::Pref, 13, 2, 5, 0, true},
      {System::Pref, 13, 3, 5, 0, false},
      {System::Pref, 14, 5, 2, 0, true},
      {System::Pref, 7, 2, 4, 0, true},
      {System::Pref, 7, 2, 2, 0, false},
      {System::Pref, 99, 1, 1, 0, true},
      {System::Pref, 99, 2, 2, 0, false},
      // Ratings: K covers 4-9 and 10; rating 0 only without a filter.
      {System::Rating, 0, 0, 0, 0, true},
      {System::Rating, 1, 0, 0, 1, true},
      {System::Rating, 1, 0, 0, 0, false},
      {System::Rating, 4, 0, 0, 7, true},
      {System::Rating, 4, 0, 0, 10, true},
      {System::Rating, 2, 0, 0, 3, false},
      // APDA: the rating number itself.
      {System::Apda, 5, 0, 0, 5, true},
      {System::Apda, 5, 0, 0, 4, false},
      {System::Apda, 0, 0, 0, 10, true},
      {System::Apda, 9, 0, 0, 10, false},
      // 1-9 scale.
      {System::Nine, 0, 8, 8, 0, true},
      {System::Nine, 1, 0, 1, 0, true},
      {System::Nine, 1, 2, 0, 0, false},
      {System::Nine, 2, 0, 0, 0, true},
      {System::Nine, 2, 2, 0, 0, true},
      {System::Nine, 2, 1, 2, 0, false},
      {System::Nine, 7, 3, 0, 0, true},
      {System::Nine, 7, 4, 0, 0, false},
      {System::Nine, 10, 4, 0, 0, true},
      {System::Nine, 10, 4, 5, 0, false},
      {System::Nine, 10, 0, 0, 0, true},
      {System::Nine, 12, 1, 3, 0, true},
      {System::Nine, 12, 1, 4, 0, false},
      {System::Nine, 13, 1, 4, 0, true},   // "<=3" admits a difference of three
      {System::Nine, 13, 1, 5, 0, false},  // and no more
      {System::Nine, 13, 1, 9, 0, false},
      {System::Nine, 99, 1, 1, 0, false},
  };
  for (const Case& c : cases) {
    t.JudgeRating[20] = static_cast<Int>(c.rating);
    EXPECT_EQ(FilterPasses(t, c.s, c.filter, c.a, c.n, 20), c.passes)
        << static_cast<int>(c.s) << " filter " << c.filter << " values " << c.a << "," << c.n << " rating " << c.rating;
  }
}

TEST_F(JudgeChange, FitRulesAndColumnsOfEachSystem) {
  using Setup = void (*)(Tournament&);
  struct Case {
    const char* what;
    System s;
    Setup setup;
    int column;        // of judge 5; 0 = not listed
    bool all = false;  // "ALL" instead of "Available Only"
  };
  const Setup none = [](Tournament&) {};
  const Setup struckByNeg = [](Tournament& t) { t.TeamJudgePref(2, 5) = 6; };
  const Setup nineByAff = [](Tournament& t) { t.TeamJudgePref(1, 5) = 9; };
  const Setup blocked = [](Tournament& t) { t.TeamJudgeBlock(1, 5) = 1; };
  const Setup ownSchool = [](Tournament& t) {
    t.TeamSchool[1] = 401;
    t.JudgeSchool[5] = 401;
  };
  const Setup unavailable = [](Tournament& t) { t.PrelimAvailability(5, 2) = 0; };
  const Setup notEligible = [](Tournament& t) { t.DivisionEligibility(5, 1) = 0; };
  const Setup overCommitted = [](Tournament& t) { t.WorkTable(5, 2) = 7; };
  const Setup usedUp = [](Tournament& t) { t.WorkTable(5, 2) = 6; };
  const Setup usedUpFormat5 = [](Tournament& t) {
    t.WorkTable(5, 2) = 6;
    t.TournLines[8][3] = '5';
  };
  const Setup stopped = [](Tournament& t) { t.JudgeStop[5] = 1; };
  const Setup heardAffEarlier = [](Tournament& t) { t.BallotJudge(1, 1, 1) = 5; };
  const Setup heardNegLater = [](Tournament& t) { t.BallotJudge(2, 3, 1) = 5; };
  const Setup columnTwo = [](Tournament& t) { t.JudgeColumn[5] = 2; };
  const Setup regionTie = [](Tournament& t) {
    t.TeamSchool[1] = 401;
    t.TeamSchool[2] = 402;
    t.SchoolRegion[1] = 1;
    t.SchoolRegion[2] = 2;
    t.JudgeRegion[5] = 1;
  };
  const Setup sameRegion = [](Tournament& t) {
    t.TeamSchool[1] = 401;
    t.TeamSchool[2] = 402;
    t.SchoolRegion[1] = 1;
    t.SchoolRegion[2] = 1;
    t.JudgeRegion[5] = 1;
  };
  const Setup judgingElsewhere = [](Tournament& t) {
    t.BallotJudge(3, 2, 1) = t.BallotJudge(4, 2, 1) = 5;
    t.WorkTable(5, 4) = 1;
  };
  const Setup presentSlotOne = [](Tournament& t) {
    t.BallotJudge(1, 2, 1) = t.BallotJudge(2, 2, 1) = 5;
    t.WorkTable(5, 4) = 1;
  };
  const Setup sameDiocese = [](Tournament& t) {
    t.TeamSchool[1] = 401;
    t.JudgeSchool[5] = 403;
    t.SchoolDiocese[1] = "D1   ";
    t.SchoolDiocese[3] = "D1   ";
  };
  const Setup otherDiocese = [](Tournament& t) {
    t.TeamSchool[1] = 401;
    t.JudgeSchool[5] = 403;
    t.SchoolDiocese[1] = "D1   ";
    t.SchoolDiocese[3] = "D2   ";
  };
  const Case cases[] = {
      {"fits", System::Pref, none, 1},
      {"fits", System::Rating, none, 1},
      {"fits", System::Apda, none, 1},
      {"fits", System::Ncfl, none, 1},
      {"fits", System::Nine, none, 1},
      {"struck (6) by the neg", System::Pref, struckByNeg, 0},
      {"struck (6) by the neg", System::Rating, struckByNeg, 0},
      {"a 6 is no strike on the 1-9 scale", System::Nine, struckByNeg, 1},
      {"struck (9) on the 1-9 scale", System::Nine, nineByAff, 0},
      {"blocked", System::Rating, blocked, 0},
      {"blocked", System::Nine, blocked, 0},
      {"own school", System::Pref, ownSchool, 0},
      {"own school", System::Apda, ownSchool, 0},
      {"not available", System::Ncfl, unavailable, 0},
      {"not available, ALL", System::Ncfl, unavailable, 1, true},
      {"not eligible", System::Pref, notEligible, 0},
      {"past the commitment", System::Apda, overCommitted, 0},
      {"past the commitment, ALL", System::Pref, overCommitted, 0, true},
      {"commitment used up", System::Rating, usedUp, 1},
      {"commitment used up, format 5", System::Pref, usedUpFormat5, 0},
      {"commitment used up, format 5, ALL", System::Pref, usedUpFormat5, 1, true},
      {"stopped", System::Nine, stopped, 0},
      {"heard the aff in round 1", System::Rating, heardAffEarlier, 0},
      {"heard the neg in a later round", System::Pref, heardNegLater, 0},
      {"heard the neg in a later round", System::Nine, heardNegLater, 0},
      {"judge column 2", System::Pref, columnTwo, 2},
      {"judge column 2", System::Nine, columnTwo, 2},
      {"region of the aff", System::Pref, regionTie, 3},
      {"region of the aff", System::Rating, regionTie, 3},
      {"region of the aff", System::Ncfl, regionTie, 3},
      {"no region column on the 1-9 scale", System::Nine, regionTie, 1},
      {"teams of one region", System::Pref, sameRegion, 1},
      {"judging another debate", System::Pref, judgingElsewhere, 4},
      {"judging another debate", System::Nine, judgingElsewhere, 4},
      {"judging another debate", System::Apda, judgingElsewhere, 4},
      {"present slot-1 judge", System::Pref, presentSlotOne, 1},
      {"present slot-1 judge, unflighted division", System::Rating, presentSlotOne, 4},
      {"present slot-1 judge, unflighted division", System::Ncfl, presentSlotOne, 4},
      {"same diocese as the aff", System::Ncfl, sameDiocese, 0},
      {"another diocese", System::Ncfl, otherDiocese, 1},
  };
  for (const Case& c : cases) {
    reset();
    c.setup(t);
    Options o;
    o.filter = DefaultFilter(c.s);
    o.availableOnly = !c.all;
    EXPECT_EQ(columnOf(c.s, 5, o), c.column) << c.what << " (system " << static_cast<int>(c.s) << ")";
  }
}

TEST_F(JudgeChange, SchoolNumberZeroNeverConflicts) {
  // Neither the teams nor the judge have a school, and the teams' schools
  // have no diocese: every judge is offered, on every screen.
  for (System s : {System::Pref, System::Rating, System::Apda, System::Ncfl, System::Nine}) {
    Options o;
    o.filter = DefaultFilter(s);
    const Columns c = build(s, o);
    EXPECT_EQ(c.col[0].size(), 12u) << static_cast<int>(s);
  }
}

TEST_F(JudgeChange, OrderOfTheColumns) {
  // 1-9: the smaller sum of the two values first; unrated counts 0.
  t.TeamJudgePref(1, 6) = t.TeamJudgePref(2, 6) = 1;
  t.TeamJudgePref(1, 7) = 4;
  Options nine;
  const auto ninth = order(build(System::Nine, nine), 1);
  EXPECT_LT(Position(ninth, 8), Position(ninth, 6));
  EXPECT_LT(Position(ninth, 6), Position(ninth, 7));

  // Six categories without a sort option: judge-number order.
  Options pref;
  pref.filter = 1;
  EXPECT_EQ(order(build(System::Pref, pref), 1), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}));
  // "Least Pref" and "Most Pref" by WorkTable row 3.
  t.WorkTable(9, 3) = 1;
  t.WorkTable(8, 3) = 5;
  pref.sort = 1;
  auto least = order(build(System::Pref, pref), 1);
  EXPECT_LT(Position(least, 9), Position(least, 8));
  EXPECT_EQ(least.front(), 1);  // row 3 of 0 first
  pref.sort = 2;
  auto most = order(build(System::Pref, pref), 1);
  EXPECT_EQ(most.front(), 8);
  EXPECT_EQ(most[1], 9);
  // The lists hold every listed judge; the keys end in the judge number.
  EXPECT_EQ(t.SortList2.count, 12);
  EXPECT_EQ(t.SortList2.itemNumber(1), 8);
  EXPECT_EQ(t.SortList2[1].size(), 50u);
}

TEST_F(JudgeChange, LabelTexts) {
  t.TeamJudgePref(1, 5) = 1;
  t.TeamJudgePref(2, 5) = 2;
  t.WorkTable(5, 2) = 3;
  t.WorkTable(5, 1) = 5;
  Options pref;
  pref.filter = 1;
  EXPECT_EQ(find(build(System::Pref, pref), 5)->text, "1 2  3/5 Judge 5");

  t.JudgeRating[5] = 1;
  t.WorkTable(5, 2) = 2;
  t.WorkTable(5, 1) = 4;
  EXPECT_EQ(find(build(System::Rating, {}), 5)->text, Left("A 2/4 Judge 5", 30));
  t.JudgeRating[5] = 10;
  EXPECT_EQ(find(build(System::Apda, {}), 5)->text, Left("10 2/4 Judge 5", 30));

  // Column 4 from round 2 on: the records of the debate the judge sits on.
  t.BallotJudge(3, 2, 1) = t.BallotJudge(4, 2, 1) = 5;
  t.WorkTable(5, 4) = 1;
  t.WorkTable(5, 7) = 3;
  t.WorkTable(3, 5) = 1;
  t.WorkTable(4, 6) = 1;
  const Columns rating = build(System::Rating, {});
  const Candidate* c = find(rating, 5);
  ASSERT_NE(c, nullptr);
  EXPECT_EQ(c->column, 4);
  EXPECT_EQ(c->text, Left(Left("K 2/4 Judge 5", 12) + "  1-0 0-1 ", 32));

  // The 1-9 present-judge line: values 3 and 5, one round of three.
  t.TeamJudgePref(1, 5) = 3;
  t.TeamJudgePref(2, 5) = 5;
  t.WorkTable(5, 2) = 1;
  t.WorkTable(5, 1) = 3;
  EXPECT_EQ(PresentLine(t, RulesOf(System::Nine), 5, false), "35 1/3 Judge 5");
}

// The NCFL labels carry a judge's diocese code after the name: a long name
// gives way, the code shows whole in the label's 25 and the list's 30
// characters.
TEST_F(JudgeChange, NcflLabelsKeepTheDioceseWhole) {
  t.JudgeName[5] = "Worthington, Ann";  // the full 16 characters
  t.JudgeSchool[5] = 406;
  t.SchoolName[6] = "School 406";
  t.JudgeRating[5] = 1;
  t.WorkTable(5, 2) = 12;
  t.WorkTable(5, 1) = 14;
  struct Case {
    const char* code;
    const char* label;   // the present-judge label
    const char* listed;  // the candidate list's line
  } cases[] = {
      {"  505", "A 12/14 Worthington (505)", "A 12/14 Worthington, Ann (505)"},
      {"12345", "A 12/14 Worthingt (12345)", "A 12/14 Worthington, A (12345)"},
      {"    7", "A 12/14 Worthington, (7) ", "A 12/14 Worthington, Ann (7)  "},
  };
  for (const Case& c : cases) {
    t.SchoolDiocese[6] = c.code;
    EXPECT_EQ(PresentLine(t, RulesOf(System::Ncfl), 5, false), c.label) << c.code;
    const Columns columns = build(System::Ncfl, {});
    const Candidate* x = find(columns, 5);
    ASSERT_NE(x, nullptr) << c.code;
    EXPECT_EQ(x->text, c.listed) << c.code;
  }
}

TEST_F(JudgeChange, HeaderAndRecords) {
  flightMate();
  t.RoundOutcome(1, 1) = 1;       // a bye: a win
  t.BallotDecision(2, 1, 1) = 2;  // a loss
  t.BallotDecision(2, 2, 1) = 1;  // this round's result counts
  t.PrelimJudges = 1;
  SetUpDebate(t, RulesOf(System::Pref));
  EXPECT_EQ(t.FlightMateTeam, 5);
  EXPECT_EQ(t.FlightMateOpponent, 6);
  EXPECT_EQ(DebateHeader(t, RulesOf(System::Pref)), "1-0 Team 1 vs 1-1 Team 2  --  Hall   0-0 Team 5 vs 0-0 Team 6");
  // The 1-9 screen has no flight mate.
  SetUpDebate(t, RulesOf(System::Nine));
  EXPECT_EQ(t.FlightMateTeam, 0);
  // Three judges: the majority of the ballots.
  t.PrelimJudges = 3;
  t.BallotDecision(3, 1, 1) = t.BallotDecision(3, 1, 2) = 1;
  t.BallotDecision(3, 1, 3) = 2;
  EXPECT_EQ(WonLost(t, RulesOf(System::Pref), 3), "1-0");
  t.PrelimJudges = 2;
  EXPECT_EQ(WonLost(t, RulesOf(System::Pref), 3), "2-0");
  // Every change screen heads the debate with the records its display and
  // the standings count: with two judges each ballot; the APDA screen by
  // the panel's decision, whatever its size.
  t.BallotDecision(3, 1, 2) = 2;
  for (const System s : {System::Pref, System::Rating, System::Ncfl, System::Nine})
    EXPECT_EQ(WonLost(t, RulesOf(s), 3), "1-1") << static_cast<int>(s);
  EXPECT_EQ(WonLost(t, RulesOf(System::Apda), 3), "0-1");
  t.BallotDecision(3, 1, 3) = 0;
  EXPECT_EQ(WonLost(t, RulesOf(System::Apda), 3), "0-0");
}

TEST_F(JudgeChange, OneJudgePutReplacesThePresentJudge) {
  t.PrelimJudges = 1;
  judgeDebate(2, 1, 4);
  t.WorkTable(4, 4) = 1;
  SetUpDebate(t, RulesOf(System::Pref));
  const std::string before = savedResult(1);
  t.CurrentJudge = 5;
  PutJudge(t, RulesOf(System::Pref));
  EXPECT_EQ(judgeOf(1, 2), 5);
  EXPECT_EQ(judgeOf(2, 2), 5);
  EXPECT_EQ(t.SelectedJudge1, 5);
  EXPECT_EQ(t.WorkTable(4, 4), 0);  // the replaced judge recounted
  EXPECT_EQ(t.WorkTable(5, 4), 1);
  EXPECT_EQ(t.WorkTable(5, 7), 1);
  EXPECT_NE(savedResult(1), before);
  EXPECT_EQ(t.DebateFlight(1, 2), 0);  // no flight mate: flights untouched
}

// A put, a removal or a move the disk refuses leaves the shown debate's
// judges, its slot and the debate named for the display as the tables have
// them, so that the same change made again is made whole.
TEST_F(JudgeChange, AChangeTheDiskRefusesLeavesTheShownDebateAsItWas) {
  enum class Step { Put, Remove, Move, Typed };
  enum class Fault { Write, Flush };
  for (Fault fault : {Fault::Write, Fault::Flush})
    for (Step step : {Step::Put, Step::Remove, Step::Move, Step::Typed}) {
      reset();
      t.AppFolder = folder.path();
      t.PrelimJudges = 1;
      judgeDebate(2, 1, 4);
      judgeDebate(2, 3, 5);  // judge 5 hears the other debate of the round
      SetUpDebate(t, RulesOf(System::Pref));
      t.WorkTable(4, 4) = 1;  // the display's count of judge 4's debates
      t.ModeCode = 1;
      t.PendingDebateTeam = 0;
      const std::string what =
          "step " + std::to_string(static_cast<int>(step)) + ", fault " + std::to_string(static_cast<int>(fault));
      auto change = [&] {
        switch (step) {
          case Step::Put: PutJudge(t, RulesOf(System::Pref)); break;
          case Step::Remove: RemoveJudge(t, RulesOf(System::Pref), 1); break;
          case Step::Move: ChooseJudge(t, RulesOf(System::Pref), 5, true, false); break;
          case Step::Typed: ChooseJudge(t, RulesOf(System::Pref), 5, true, true); break;
        }
      };
      t.CurrentJudge = 6;  // the judge a put takes
      {
        test::WriteFaults writes;
        test::FlushFaults flushes(fault == Fault::Flush ? "PResult.DAT" : "none");
        if (fault == Fault::Write) writes.readOnly("PResult.DAT");
        EXPECT_THROW(change(), FileError) << what;
      }
      EXPECT_EQ(judgeOf(1, 2), 4) << what;
      EXPECT_EQ(judgeOf(3, 2), 5) << what;
      EXPECT_EQ(t.SelectedJudge1, 4) << what;
      EXPECT_EQ(t.ModeCode, 1) << what;
      EXPECT_EQ(t.CurrentJudge, 6) << what;
      EXPECT_EQ(t.PendingDebateTeam, 0) << what;
      EXPECT_EQ(t.WorkTable(4, 4), 1) << what;  // judge 4 is on the debate still
      change();
      EXPECT_EQ(judgeOf(1, 2), step == Step::Remove ? 0 : step == Step::Put ? 6 : 5) << what;
      EXPECT_EQ(t.SelectedJudge1, judgeOf(1, 2)) << what;
      if (step == Step::Move || step == Step::Typed) {
        EXPECT_EQ(judgeOf(3, 2), 0) << what;  // off the clashing debate
        EXPECT_EQ(t.PendingDebateTeam, 3) << what;
        EXPECT_EQ(savedResult(3), EncodePrelimRecord(t, 3)) << what;
      }
      EXPECT_EQ(savedResult(1), EncodePrelimRecord(t, 1)) << what;
    }
}

// The judge of an entered ballot is not taken off his seat, on the screen
// of any judge system: nothing changes, in memory or on disk, and the text
// tells what to do instead. With one judge a debate (and on slot 1 of the
// APDA screen) a put replaces him, taking his seat with its ballot in one
// save; on a panel the ballot screen gives the ballot to another judge. A
// judge without a ballot beside an entered one is taken off as before.
TEST_F(JudgeChange, TheJudgeOfAnEnteredBallotIsNotTakenOffButMayBeReplaced) {
  const std::string entered =
      "The ballot of Judge Judge 4 in Team 1 vs. Team 2 has been entered: taking him off would leave its result "
      "without a judge.  The judge of an entered ballot stays on his debate.  ";
  const std::string replace = "Choose the judge who heard the debate in his place, and the ballot goes to that judge.";
  const std::string ballots = "To give the ballot to another judge, change its judge on the \"Enter Ballots\" screen.";
  for (System s : {System::Pref, System::Rating, System::Apda, System::Ncfl, System::Nine})
    for (int judges : {1, 2}) {
      const std::string what =
          "system " + std::to_string(static_cast<int>(s)) + ", " + std::to_string(judges) + " judges";
      PlacementScreenFixture::SetUp();
      scenario();
      t.PrelimJudges = static_cast<Int>(judges);
      judgeDebate(2, 1, 4);
      if (judges == 2) judgeDebate(2, 1, 6, 2);
      t.BallotDecision(1, 2, 1) = 2;
      t.BallotDecision(2, 2, 1) = 1;
      t.Speaker2Rank(1, 2, 1) = 3;
      for (int team : {1, 2}) SaveTeamResults(t, team);
      const std::string before1 = savedResult(1), before2 = savedResult(2);
      SetUpDebate(t, RulesOf(s));
      t.ModeCode = 1;
      const bool replaces = judges == 1 || s == System::Apda;
      EXPECT_EQ(RefusedRemovalText(t, RulesOf(s), 1), entered + (replaces ? replace : ballots)) << what;
      EXPECT_FALSE(RemoveJudge(t, RulesOf(s), 1)) << what;
      for (int team : {1, 2}) EXPECT_EQ(judgeOf(team, 2), 4) << what;
      EXPECT_EQ(t.SelectedJudge1, 4) << what;
      EXPECT_EQ(savedResult(1), before1) << what;
      EXPECT_EQ(savedResult(2), before2) << what;
      if (judges == 2) {
        // Judge 6 has no ballot yet: he is taken off.
        EXPECT_EQ(RefusedRemovalText(t, RulesOf(s), 2), "") << what;
        EXPECT_TRUE(RemoveJudge(t, RulesOf(s), 2)) << what;
        for (int team : {1, 2}) EXPECT_EQ(judgeOf(team, 2, 2), 0) << what;
        if (s != System::Apda) continue;
      }
      // Another judge put in his place takes his seat with its ballot.
      t.WorkTable(4, 4) = 1;
      t.CurrentJudge = 5;
      PutJudge(t, RulesOf(s));
      for (int team : {1, 2}) EXPECT_EQ(judgeOf(team, 2), 5) << what;
      EXPECT_EQ(t.SelectedJudge1, 5) << what;
      EXPECT_EQ(t.BallotDecision(1, 2, 1), 2) << what;
      EXPECT_EQ(t.Speaker2Rank(1, 2, 1), 3) << what;
      EXPECT_EQ(t.WorkTable(4, 4), 0) << what;  // the replaced judge recounted
      for (int team : {1, 2}) EXPECT_EQ(savedResult(team), EncodePrelimRecord(t, team)) << what;
    }
}

TEST_F(JudgeChange, AFullPanelTakesNoJudge) {
  t.PrelimJudges = 3;
  for (int s = 1; s <= 3; ++s) judgeDebate(2, 1, s, s);
  SetUpDebate(t, RulesOf(System::Pref));
  EXPECT_FALSE(PanelTakesJudge(t, RulesOf(System::Pref)));
  t.CurrentJudge = 5;
  PutJudge(t, RulesOf(System::Pref));
  for (int s = 1; s <= 3; ++s) EXPECT_EQ(judgeOf(1, 2, s), s);
  // With a slot emptied the next put fills it.
  RemoveJudge(t, RulesOf(System::Pref), 2);
  EXPECT_TRUE(PanelTakesJudge(t, RulesOf(System::Pref)));
  PutJudge(t, RulesOf(System::Pref));
  EXPECT_EQ(judgeOf(2, 2, 2), 5);
  // APDA: coming for slot 1 replaces the slot-1 judge even on a full panel.
  t.ModeCode = 1;
  EXPECT_TRUE(PanelTakesJudge(t, RulesOf(System::Apda)));
  t.ModeCode = 2;
  EXPECT_FALSE(PanelTakesJudge(t, RulesOf(System::Apda)));
}

// One judge a debate while a panel stands from before: a judge in slot 2 of
// the shown debate is on it already, and a put of him, on any screen, leaves
// slot 1 empty rather than seat him beside himself.
TEST_F(JudgeChange, AJudgeBeyondThePanelsSlotsIsOnTheDebateAlready) {
  t.PrelimJudges = 1;
  judgeDebate(2, 1, 5, 2);
  for (System s : {System::Rating, System::Pref, System::Ncfl, System::Apda, System::Nine}) {
    SetUpDebate(t, RulesOf(s));
    t.ModeCode = 1;
    t.CurrentJudge = 5;
    PutJudge(t, RulesOf(s));
    EXPECT_EQ(judgeOf(1, 2, 1), 0) << static_cast<int>(s);
    EXPECT_EQ(judgeOf(1, 2, 2), 5) << static_cast<int>(s);
  }
}

TEST_F(JudgeChange, AFlightedRoomChangesBothDebates) {
  flightMate();
  t.PrelimJudges = 2;
  SetUpDebate(t, RulesOf(System::Pref));
  t.CurrentJudge = 5;
  PutJudge(t, RulesOf(System::Pref));
  for (int team : {1, 2, 5, 6}) EXPECT_EQ(judgeOf(team, 2), 5) << team;
  const int f = t.DebateFlight(1, 2);
  EXPECT_TRUE(f == 1 || f == 2);
  EXPECT_EQ(t.DebateFlight(2, 2), f);
  EXPECT_EQ(t.DebateFlight(5, 2), 3 - f);
  EXPECT_EQ(t.DebateFlight(6, 2), 3 - f);
  // A removal empties both debates of the room, as the put filled both.
  const std::string before = savedResult(5);
  RemoveJudge(t, RulesOf(System::Pref), 1);
  for (int team : {1, 2, 5, 6}) EXPECT_EQ(judgeOf(team, 2), 0) << team;
  EXPECT_NE(savedResult(5), before);
  EXPECT_EQ(t.WorkTable(5, 4), 0);
}

TEST_F(JudgeChange, AnUnflightedRoomMateKeepsItsPanelAndFlights) {
  flightMate();
  t.PrelimJudges = 2;
  for (System s : {System::Rating, System::Ncfl, System::Apda}) {
    t.DivisionSettings(1, 6) = 0;
    for (int team : {1, 2, 5, 6}) {
      t.BallotJudge(team, 2, 1) = 0;
      t.DebateFlight(team, 2) = 0;
    }
    SetUpDebate(t, RulesOf(s));
    t.ModeCode = 2;
    t.CurrentJudge = 5;
    PutJudge(t, RulesOf(s));
    EXPECT_EQ(judgeOf(1, 2), 5);
    EXPECT_EQ(judgeOf(5, 2), 0) << static_cast<int>(s);
    // Flights are drawn again only where all four teams are saved.
    for (int team : {1, 2, 5, 6}) EXPECT_EQ(t.DebateFlight(team, 2), 0) << static_cast<int>(s);
    RemoveJudge(t, RulesOf(s), 1);
    // In a flighted division the mate takes the judge and the flights are drawn.
    t.DivisionSettings(1, 6) = 1;
    SetUpDebate(t, RulesOf(s));
    PutJudge(t, RulesOf(s));
    EXPECT_EQ(judgeOf(5, 2), 5) << static_cast<int>(s);
    EXPECT_NE(t.DebateFlight(1, 2), 0);
    RemoveJudge(t, RulesOf(s), 1);
    EXPECT_EQ(judgeOf(5, 2), 0);
  }
}

// A put writes the room's other debate too: a judge who already sits on it,
// in any seat (one beyond the panel's too), is not put on the room again, by
// a click, a column-4 move or a typed number; nothing changes.
TEST_F(JudgeChange, AJudgeOnTheRoomsOtherDebateIsNotSeatedTwiceOnIt) {
  struct Case {
    const char* what;
    int judges;
    std::array<int, 3> shown, mate, annex;  // the panels of 1-2 and 5-6 (the Hall) and of 3-4 (the Annex, flight A)
  } cases[] = {
      {"the mate's second seat, two judges", 2, {0, 9, 0}, {0, 5, 0}, {0, 0, 0}},
      {"the mate's third seat beyond one judge", 1, {3, 0, 0}, {3, 0, 5}, {0, 0, 0}},
      {"the mate's second seat beyond one judge", 1, {0, 0, 0}, {0, 5, 0}, {0, 0, 0}},
      // He would leave the Annex for the shown flight: he stays there too.
      {"the mate's second seat and the Annex", 2, {0, 9, 0}, {0, 5, 0}, {5, 0, 0}},
  };
  for (System s : {System::Pref, System::Rating, System::Apda, System::Ncfl})
    for (Route route : {Route::Click, Route::Column4, Route::Typed})
      for (const Case& c : cases) {
        const std::string what = std::string(c.what) + ", system " + std::to_string(static_cast<int>(s)) + ", route " +
                                 std::to_string(static_cast<int>(route));
        PlacementScreenFixture::SetUp();
        scenario();
        flightMate();
        t.DivisionSettings(1, 6) = 1;
        t.PrelimJudges = static_cast<Int>(c.judges);
        for (int k = 1; k <= 3; ++k) {
          judgeDebate(2, 1, c.shown[static_cast<std::size_t>(k - 1)], k);
          judgeDebate(2, 5, c.mate[static_cast<std::size_t>(k - 1)], k);
          judgeDebate(2, 3, c.annex[static_cast<std::size_t>(k - 1)], k);
        }
        t.DebateFlight(1, 2) = t.DebateFlight(2, 2) = 1;
        t.DebateFlight(3, 2) = t.DebateFlight(4, 2) = 1;
        t.DebateFlight(5, 2) = t.DebateFlight(6, 2) = 2;
        SetUpDebate(t, RulesOf(s));
        ASSERT_EQ(t.FlightMateTeam, 5) << what;
        t.ModeCode = 1;
        putBy(s, route, 5);
        for (int k = 1; k <= 3; ++k) {
          for (int team : {1, 2})
            EXPECT_EQ(judgeOf(team, 2, k), c.shown[static_cast<std::size_t>(k - 1)]) << what << ", slot " << k;
          for (int team : {5, 6})
            EXPECT_EQ(judgeOf(team, 2, k), c.mate[static_cast<std::size_t>(k - 1)]) << what << ", slot " << k;
          for (int team : {3, 4})
            EXPECT_EQ(judgeOf(team, 2, k), c.annex[static_cast<std::size_t>(k - 1)]) << what << ", slot " << k;
        }
        expectSeatsKept(what);
      }
}

// One judge a debate in a flighted division: 1 v 2 and 3 v 4 share the Hall,
// judge 1 hears 3 v 4 alone. Put on 1 v 2 (empty, or judged by judge 2) by a
// click, a column-4 move or his typed number, on every screen with a flight
// mate, he hears both debates of the room, one in each flight: the put
// writes 3 v 4 in the very seat he holds there.
TEST_F(JudgeChange, AJudgeOfTheRoomsOtherFlightIsPutOnTheShownDebate) {
  for (System s : {System::Pref, System::Rating, System::Apda, System::Ncfl})
    for (Route route : {Route::Click, Route::Column4, Route::Typed})
      for (int present : {0, 2}) {
        const std::string what = "system " + std::to_string(static_cast<int>(s)) + ", route " +
                                 std::to_string(static_cast<int>(route)) + ", present judge " + std::to_string(present);
        PlacementScreenFixture::SetUp();
        scenario();
        t.PrelimJudges = 1;
        t.DivisionSettings(1, 6) = 1;
        t.DebateRoom(3, 2) = t.DebateRoom(4, 2) = 1;
        t.DebateFlight(1, 2) = t.DebateFlight(2, 2) = 1;
        t.DebateFlight(3, 2) = t.DebateFlight(4, 2) = 2;
        judgeDebate(2, 3, 1);
        judgeDebate(2, 1, present);
        SetUpDebate(t, RulesOf(s));
        ASSERT_EQ(t.FlightMateTeam, 3) << what;
        t.ModeCode = 1;
        EXPECT_EQ(RefusedPutText(t, RulesOf(s), 1), "") << what;
        putBy(s, route, 1);
        for (int team : {1, 2, 3, 4}) EXPECT_EQ(judgeOf(team, 2), 1) << what << ", team " << team;
        EXPECT_EQ(t.SelectedJudge1, 1) << what;
        EXPECT_EQ(t.PendingDebateTeam, 0) << what;
        const int f = t.DebateFlight(1, 2);
        EXPECT_TRUE(f == 1 || f == 2) << what;
        EXPECT_EQ(t.DebateFlight(3, 2), 3 - f) << what;
        for (int team : {1, 2, 3, 4}) EXPECT_EQ(savedResult(team), EncodePrelimRecord(t, team)) << what << " " << team;
        expectSeatsKept(what);
      }
}

// A display's change screens keep the judge of an entered ballot. Judge 5
// hears 3 v 4 in the Annex, whose ballot is entered: a move of him onto
// 1 v 2 (a column-4 click, his typed number) is refused, naming 3 v 4, and
// nothing changes, in memory or on disk; with 3 v 4 not entered he leaves
// it, which OK then shows.
TEST_F(JudgeChange, AMoveNeverTakesAJudgeOffAnEnteredBallot) {
  for (System s : {System::Pref, System::Rating, System::Apda, System::Ncfl, System::Nine})
    for (bool typed : {false, true})
      for (bool entered : {true, false}) {
        const std::string what = "system " + std::to_string(static_cast<int>(s)) + (typed ? ", typed" : ", column 4") +
                                 (entered ? ", entered" : ", not entered");
        PlacementScreenFixture::SetUp();
        scenario();
        t.PrelimJudges = 1;
        judgeDebate(2, 1, 4);
        judgeDebate(2, 3, 5);
        if (entered) {
          t.BallotDecision(3, 2, 1) = 1;
          t.BallotDecision(4, 2, 1) = 2;
          t.Speaker1Points(3, 2, 1) = 28;
        }
        for (int team : {1, 2, 3, 4}) SaveTeamResults(t, team);
        std::array<std::string, 5> before;
        for (int team : {1, 2, 3, 4}) before[static_cast<std::size_t>(team)] = savedResult(team);
        SetUpDebate(t, RulesOf(s));
        t.ModeCode = 1;
        t.PendingDebateTeam = 0;
        const std::string refused = RefusedPutText(t, RulesOf(s), 5);
        EXPECT_EQ(EnteredSeatInTheWay(t, RulesOf(s), 5), entered ? 3 : 0) << what;
        ChooseJudge(t, RulesOf(s), 5, true, typed);
        if (entered) {
          EXPECT_EQ(
              refused,
              "Judge Judge 5 already judges Team 3 vs. Team 4 at the same time, and its ballot has been entered.  "
              "The judge of an entered ballot is not moved to another debate.")
              << what;
          EXPECT_EQ(judgeOf(1, 2), 4) << what;
          EXPECT_EQ(judgeOf(3, 2), 5) << what;
          EXPECT_EQ(t.SelectedJudge1, 4) << what;
          EXPECT_EQ(t.PendingDebateTeam, 0) << what;
          for (int team : {1, 2, 3, 4})
            EXPECT_EQ(savedResult(team), before[static_cast<std::size_t>(team)]) << what << ", team " << team;
        } else {
          EXPECT_EQ(refused, "") << what;
          EXPECT_EQ(judgeOf(1, 2), 5) << what;
          EXPECT_EQ(judgeOf(3, 2), 0) << what;
          EXPECT_EQ(t.PendingDebateTeam, 3) << what;
          for (int team : {1, 2, 3, 4}) EXPECT_EQ(savedResult(team), EncodePrelimRecord(t, team)) << what;
        }
      }
}

// The room's other debate, once its ballot is entered, keeps its panel and
// its flight: a put or a removal on the shown debate writes the shown debate
// alone, and the flights are not drawn again.
TEST_F(JudgeChange, TheRoomsEnteredDebateKeepsItsPanelAndFlight) {
  for (System s : {System::Pref, System::Rating, System::Apda, System::Ncfl}) {
    const std::string what = "system " + std::to_string(static_cast<int>(s));
    PlacementScreenFixture::SetUp();
    scenario();
    flightMate();
    t.PrelimJudges = 1;
    t.DivisionSettings(1, 6) = 1;
    judgeDebate(2, 1, 4);
    judgeDebate(2, 5, 4);
    t.DebateFlight(1, 2) = t.DebateFlight(2, 2) = 2;
    t.DebateFlight(5, 2) = t.DebateFlight(6, 2) = 1;
    t.BallotDecision(5, 2, 1) = 1;
    t.BallotDecision(6, 2, 1) = 2;
    for (int team : {1, 2, 5, 6}) SaveTeamResults(t, team);
    const std::string mateBefore = savedResult(5);
    SetUpDebate(t, RulesOf(s));
    ASSERT_EQ(t.FlightMateTeam, 5) << what;
    EXPECT_FALSE(MateJoins(t, RulesOf(s))) << what;
    for (std::uint32_t seed : {SeedFor(0), SeedFor(1)}) {
      t.rng.seed(seed);
      t.ModeCode = 1;
      ChooseJudge(t, RulesOf(s), seed == SeedFor(0) ? 6 : 7, false, false);
      EXPECT_EQ(judgeOf(1, 2), seed == SeedFor(0) ? 6 : 7) << what;
      EXPECT_EQ(judgeOf(5, 2), 4) << what;
      EXPECT_EQ(judgeOf(6, 2), 4) << what;
      EXPECT_EQ(t.DebateFlight(1, 2), 2) << what;
      EXPECT_EQ(t.DebateFlight(5, 2), 1) << what;
    }
    RemoveJudge(t, RulesOf(s), 1);
    EXPECT_EQ(judgeOf(1, 2), 0) << what;
    EXPECT_EQ(judgeOf(5, 2), 4) << what;
    EXPECT_EQ(savedResult(5), mateBefore) << what;
  }
}

// The shown 1 v 2 (flight B of the Hall) has its first ballot entered and an
// empty second seat; 5 v 6 (flight A), not entered, shares the Hall. A
// judge put into that seat, on every screen with a flight mate, joins both
// debates of the room, and whatever the draw the flights stay as they are:
// the entered debate was heard in its flight.
TEST_F(JudgeChange, APutIntoAnEmptySeatOfAnEnteredDebateKeepsItsFlight) {
  for (System s : {System::Pref, System::Rating, System::Apda, System::Ncfl})
    for (int parity : {0, 1}) {
      const std::string what = "system " + std::to_string(static_cast<int>(s)) + ", parity " + std::to_string(parity);
      PlacementScreenFixture::SetUp();
      scenario();
      flightMate();
      t.PrelimJudges = 2;
      t.DivisionSettings(1, 6) = 1;
      judgeDebate(2, 1, 4);
      t.DebateFlight(1, 2) = t.DebateFlight(2, 2) = 2;
      t.DebateFlight(5, 2) = t.DebateFlight(6, 2) = 1;
      t.BallotDecision(1, 2, 1) = 1;
      t.BallotDecision(2, 2, 1) = 2;
      t.Speaker1Points(1, 2, 1) = 28;
      for (int team : {1, 2, 5, 6}) SaveTeamResults(t, team);
      SetUpDebate(t, RulesOf(s));
      ASSERT_EQ(t.FlightMateTeam, 5) << what;
      ASSERT_TRUE(MateJoins(t, RulesOf(s))) << what;
      t.ModeCode = 2;
      t.rng.seed(SeedFor(parity));
      ChooseJudge(t, RulesOf(s), 6, false, false);
      for (int team : {1, 2, 5, 6}) EXPECT_EQ(judgeOf(team, 2, 2), 6) << what << ", team " << team;
      EXPECT_EQ(judgeOf(1, 2, 1), 4) << what;
      EXPECT_EQ(t.BallotDecision(1, 2, 1), 1) << what;
      for (int team : {1, 2}) EXPECT_EQ(t.DebateFlight(team, 2), 2) << what << ", team " << team;
      for (int team : {5, 6}) EXPECT_EQ(t.DebateFlight(team, 2), 1) << what << ", team " << team;
      for (int team : {1, 2, 5, 6}) EXPECT_EQ(savedResult(team), EncodePrelimRecord(t, team)) << what << " " << team;
      expectSeatsKept(what);
    }
}

TEST_F(JudgeChange, FlightsByParityAndRequests) {
  flightMate();
  SetUpDebate(t, RulesOf(System::Pref));
  struct Case {
    const char* what;
    int request1, request5;  // the flight requests of the shown Aff and the mate's Aff
    int parity;
    int flight;  // of the shown debate
  } cases[] = {
      {"no requests, odd", 0, 0, 1, 2},   {"no requests, even", 0, 0, 0, 1}, {"shown asks A, odd", 1, 0, 1, 1},
      {"shown asks B, even", 2, 0, 0, 2}, {"mate asks A, even", 0, 1, 0, 2}, {"mate asks B, odd", 0, 2, 1, 1},
      {"both ask A, odd", 1, 1, 1, 1},    {"both ask A, even", 1, 1, 0, 2},
  };
  for (const Case& c : cases) {
    t.FlightRequest[1] = static_cast<Int>(c.request1);
    t.FlightRequest[5] = static_cast<Int>(c.request5);
    t.rng.seed(SeedFor(c.parity));
    ChooseDebateFlights(t);
    EXPECT_EQ(t.DebateFlight(1, 2), c.flight) << c.what;
    EXPECT_EQ(t.DebateFlight(6, 2), 3 - c.flight) << c.what;
  }
}

// Judge 7 sits in slot 2 of the shown 1 v 2 and hears 3 v 4 in the Annex in
// flight A. A put into the Hall, shared with 5 v 6, draws the room's flights
// again: whatever the draw, 1 v 2 takes flight B, apart from 3 v 4.
TEST_F(JudgeChange, TheRoomsFlightsKeepAThirdDebateOfItsJudgesApart) {
  for (int parity : {0, 1}) {
    reset();
    flightMate();
    t.PrelimJudges = 2;
    t.DivisionSettings(1, 6) = 1;
    judgeDebate(2, 1, 7, 2);
    judgeDebate(2, 3, 7);
    for (int team : {3, 4}) t.DebateFlight(team, 2) = 1;
    SetUpDebate(t, RulesOf(System::Pref));
    t.rng.seed(SeedFor(parity));
    t.CurrentJudge = 5;
    t.AppFolder = folder.path();
    PutJudge(t, RulesOf(System::Pref));
    EXPECT_EQ(judgeOf(5, 2), 5);
    EXPECT_EQ(t.DebateFlight(1, 2), 2) << "parity " << parity;
    EXPECT_EQ(t.DebateFlight(5, 2), 1) << "parity " << parity;
  }
}

// The Hall as the room rules leave a room of the triple flight: 1 v 2 in
// flight A, 3 v 4 in B and the shown 5 v 6 in C. A put on 5 v 6, shared with
// 1 v 2, finds the room's debates apart already: whatever the draw, every
// debate keeps its flight and the Hall one debate a flight.
TEST_F(JudgeChange, TheRoomsFlightsOfATripleFlightRoomStay) {
  for (int parity : {0, 1}) {
    reset();
    flightMate();
    t.DivisionSettings(1, 6) = 1;
    for (int team = 1; team <= 6; ++team) {
      t.DebateRoom(team, 2) = 1;
      t.DebateFlight(team, 2) = static_cast<Int>((team + 1) / 2);
    }
    t.SelectedAff = 5;
    SetUpDebate(t, RulesOf(System::Pref));
    ASSERT_EQ(t.FlightMateTeam, 1);
    t.rng.seed(SeedFor(parity));
    t.CurrentJudge = 5;
    t.AppFolder = folder.path();
    PutJudge(t, RulesOf(System::Pref));
    EXPECT_EQ(judgeOf(5, 2), 5) << "parity " << parity;
    EXPECT_EQ(judgeOf(1, 2), 5) << "parity " << parity;
    for (int team = 1; team <= 6; ++team)
      EXPECT_EQ(t.DebateFlight(team, 2), (team + 1) / 2) << "parity " << parity << ", team " << team;
  }
}

// As above, but the Annex holds 7 v 8 in flight A too, as a round left by
// an earlier version may: no flights of the Hall keep judge 7 and the Annex
// apart with the rest of the round as it is. The put turns the whole chain
// of judges and rooms with the Hall, and saves every debate it turns: judge
// 7 and the Annex each hold one debate a flight. A write of the put that
// fails, the first or any later one (a turned debate's among them), leaves
// every table and every record as they were.
TEST_F(JudgeChange, TheRoomsFlightsTurnTheChainOfItsJudgesAndRooms) {
  for (int parity : {0, 1})
    for (int failAt = 1;; ++failAt) {
      reset();
      flightMate();
      annexDebate();
      t.PrelimJudges = 2;
      judgeDebate(2, 1, 7, 2);
      judgeDebate(2, 3, 7);
      for (int team : {3, 4, 7, 8}) t.DebateFlight(team, 2) = 1;
      t.AppFolder = folder.path();
      for (int team = 1; team <= 8; ++team) SaveTeamResults(t, team);
      SetUpDebate(t, RulesOf(System::Pref));
      t.rng.seed(SeedFor(parity));
      t.CurrentJudge = 5;
      const std::string what = "parity " + std::to_string(parity) + ", write " + std::to_string(failAt) + " failing";
      const auto before = std::make_unique<DataTables>(t);
      std::vector<std::string> stored;
      for (int team = 1; team <= 8; ++team) stored.push_back(savedResult(team));
      bool failed = false;
      {
        test::WriteFaults writes;
        writes.failWrite(failAt);
        try {
          PutJudge(t, RulesOf(System::Pref));
        } catch (const FileError&) { failed = true; }
      }
      if (failed) {
        EXPECT_EQ(test::DifferingTables(*before, t), "") << what;
        for (int team = 1; team <= 8; ++team)
          EXPECT_EQ(savedResult(team), stored[team - 1]) << what << ", team " << team;
        continue;
      }
      ASSERT_GT(failAt, 1) << what;
      EXPECT_EQ(judgeOf(5, 2), 5) << what;
      EXPECT_TRUE(placement::FlightsApart(t, 2, 1, 5)) << what << ": the Hall";
      EXPECT_TRUE(placement::FlightsApart(t, 2, 3, 7)) << what << ": the Annex";
      EXPECT_TRUE(placement::FlightsApart(t, 2, 1, 3)) << what << ": judge 7";
      test::PlacementRules rules;
      rules.round = 2;
      rules.fit = false;
      EXPECT_EQ(test::PlacementProblemText(test::CheckPlacedRound(t, rules)), "") << what;
      for (int team = 1; team <= 8; ++team) EXPECT_EQ(savedResult(team), EncodePrelimRecord(t, team)) << what << team;
      break;
    }
}

TEST_F(JudgeChange, TakingAJudgeOffHisDebate) {
  // Judge 5 sits in slot 1 of 3 v 4 (flight A) and of 7 v 8 (flight B), both
  // in the Annex, of a flighted division; the shown 1 v 2 is in flight A.
  annexDebate();
  for (int team : {1, 2, 3, 4}) t.DebateFlight(team, 2) = 1;
  for (int team : {7, 8}) t.DebateFlight(team, 2) = 2;
  for (int team : {3, 4, 7, 8}) t.BallotJudge(team, 2, 1) = 5;
  t.WorkTable(5, 4) = 2;
  SetUpDebate(t, RulesOf(System::Pref));
  TakeJudgeOff(t, RulesOf(System::Pref), 5, false);
  for (int team : {3, 4, 7, 8}) EXPECT_EQ(judgeOf(team, 2), 0) << team;
  EXPECT_EQ(t.PendingDebateTeam, 3);
  EXPECT_EQ(t.WorkTable(5, 4), 1);
  // The typed move empties the debate in the shown debate's flight only.
  for (int team : {3, 4, 7, 8}) t.BallotJudge(team, 2, 1) = 5;
  t.PendingDebateTeam = 0;
  TakeJudgeOff(t, RulesOf(System::Pref), 5, true);
  EXPECT_EQ(judgeOf(3, 2), 0);
  EXPECT_EQ(judgeOf(7, 2), 5);
  EXPECT_EQ(t.PendingDebateTeam, 3);
}

// Judge 5 hears 3 v 4 (flight A) and 7 v 8 (flight B) in the Annex of a
// flighted division. A column-4 move onto 1 v 2 (flight A) takes him off
// 3 v 4 and off the room's other debate 7 v 8 too, unless its ballot is
// entered: then 7 v 8 keeps him, in memory and on disk, on the screen of
// every judge system.
TEST_F(JudgeChange, AColumnFourMoveLeavesTheOtherFlightsEnteredDebateItsJudge) {
  for (System s : {System::Pref, System::Rating, System::Apda, System::Ncfl, System::Nine})
    for (bool entered : {false, true}) {
      const std::string what =
          "system " + std::to_string(static_cast<int>(s)) + (entered ? ", 7 v 8 entered" : ", 7 v 8 not entered");
      PlacementScreenFixture::SetUp();
      scenario();
      annexDebate();
      t.PrelimJudges = 1;
      for (int team : {1, 2, 3, 4}) t.DebateFlight(team, 2) = 1;
      for (int team : {7, 8}) t.DebateFlight(team, 2) = 2;
      judgeDebate(2, 3, 5);
      judgeDebate(2, 7, 5);
      if (entered) {
        t.BallotDecision(7, 2, 1) = 1;
        t.BallotDecision(8, 2, 1) = 2;
        t.Speaker1Points(8, 2, 1) = 27;
      }
      for (int team = 1; team <= 8; ++team) SaveTeamResults(t, team);
      const std::string before7 = savedResult(7), before8 = savedResult(8);
      SetUpDebate(t, RulesOf(s));
      t.ModeCode = 1;
      t.PendingDebateTeam = 0;
      ASSERT_EQ(RefusedPutText(t, RulesOf(s), 5), "") << what;
      ChooseJudge(t, RulesOf(s), 5, true, false);
      for (int team : {1, 2}) EXPECT_EQ(judgeOf(team, 2), 5) << what << ", team " << team;
      for (int team : {3, 4}) EXPECT_EQ(judgeOf(team, 2), 0) << what << ", team " << team;
      for (int team : {7, 8}) EXPECT_EQ(judgeOf(team, 2), entered ? 5 : 0) << what << ", team " << team;
      EXPECT_EQ(t.PendingDebateTeam, 3) << what;
      if (entered) {
        EXPECT_EQ(savedResult(7), before7) << what;
        EXPECT_EQ(savedResult(8), before8) << what;
      }
      for (int team = 1; team <= 8; ++team)
        EXPECT_EQ(savedResult(team), EncodePrelimRecord(t, team)) << what << ", team " << team;
      expectSeatsKept(what);
    }
}

// Judge 1 hears 1-2 in flight A and 3-4 in flight B of flighted division 1,
// no rooms yet. Moved onto 5-6, by a column-4 click, by his typed number on
// the screen of every judge system, or found on the ballot screen's change,
// he leaves the debate that clashes with 5-6 (the one in its flight) and
// keeps the other; moved onto 7-8 of unflighted division 2 he leaves both,
// since every debate of the round clashes with an unflighted one.
TEST_F(JudgeChange, AMoveLeavesTheDebatesThatClashWithTheNewOne) {
  struct Case {
    const char* what;
    int shown, flight;  // the debate he moves onto, its flight
    int keeps, leaves;  // 0 for none
    int pending;        // the first debate that lost him
  } cases[] = {
      {"onto flight B", 5, 2, 1, 3, 3},
      {"onto flight A", 5, 1, 3, 1, 1},
      {"onto an unflighted division", 7, 0, 0, 1, 1},
  };
  enum class Route { Column4, Typed, Ballot };
  for (System s : {System::Pref, System::Rating, System::Apda, System::Ncfl, System::Nine})
    for (Route route : {Route::Column4, Route::Typed, Route::Ballot})
      for (const Case& c : cases) {
        if (route == Route::Ballot && s != System::Pref) continue;  // one ballot screen change for every system
        PlacementScreenFixture::SetUp();
        t.DivisionCount = 2;
        t.DivisionSettings(1, 6) = 1;
        pairRound(2, 3);
        team(7, 0, 2);
        team(8, 0, 2);
        debate(2, 7, 8);
        for (int j = 1; j <= 4; ++j) {
          judge(j);
          t.WorkTable(j, 1) = 6;
        }
        judgeDebate(2, 1, 1);
        judgeDebate(2, 3, 1);
        const int flights[][2] = {{1, 1}, {3, 2}, {5, c.flight}};
        for (const auto& [a, f] : flights) t.DebateFlight(a, 2) = t.DebateFlight(a + 1, 2) = static_cast<Int>(f);
        t.CurrentRound = 2;
        t.CurrentDivision = static_cast<Int>(t.TeamDivision[c.shown]);
        t.SelectedAff = static_cast<Int>(c.shown);
        t.ModeCode = 1;
        t.PendingDebateTeam = 0;
        MarkJudgeTeams(t);
        RecountJudgeUse(t, RulesOf(s), 1);
        SetUpDebate(t, RulesOf(s));
        const std::string what = std::string(c.what) + ", system " + std::to_string(static_cast<int>(s)) + ", route " +
                                 std::to_string(static_cast<int>(route));
        if (route == Route::Ballot) ballotjudge::ApplyJudge(t, 1, 1, 0);
        else ChooseJudge(t, RulesOf(s), 1, true, route == Route::Typed);
        EXPECT_EQ(judgeOf(c.shown, 2), 1) << what;
        EXPECT_EQ(judgeOf(c.shown + 1, 2), 1) << what;
        for (int team = 1; team <= 8; ++team)
          if (team != c.shown && team != c.shown + 1)
            EXPECT_EQ(judgeOf(team, 2), c.keeps && (team == c.keeps || team == c.keeps + 1) ? 1 : 0)
                << what << ", team " << team;
        if (route != Route::Ballot) EXPECT_EQ(t.PendingDebateTeam, c.pending) << what;
        // The debates that lost him are saved with the move.
        for (int team : {c.shown, c.shown + 1, c.leaves, c.leaves + 1})
          EXPECT_EQ(savedResult(team), EncodePrelimRecord(t, team)) << what << ", team " << team;
        test::PlacementRules rules;
        rules.round = 2;
        const auto problems = test::CheckPlacedRound(t, rules);
        EXPECT_TRUE(problems.empty()) << what << test::PlacementProblemText(problems);
      }
}

TEST_F(JudgeChange, TypedJudgeCheck) {
  using Setup = void (*)(Tournament&);
  struct Case {
    const char* what;
    Setup setup;
    bool fits;
  } cases[] = {
      {"fits", [](Tournament&) {}, true},
      {"struck", [](Tournament& t) { t.TeamJudgePref(1, 5) = 6; }, false},
      {"blocked", [](Tournament& t) { t.TeamJudgeBlock(2, 5) = 1; }, false},
      {"own school", [](Tournament& t) { t.TeamSchool[2] = t.JudgeSchool[5] = 402; }, false},
      {"heard before", [](Tournament& t) { t.BallotJudge(1, 4, 1) = 5; }, false},
      {"stopped", [](Tournament& t) { t.JudgeStop[5] = 1; }, false},
      // Availability and the commitment are not part of the check.
      {"not available", [](Tournament& t) { t.PrelimAvailability(5, 2) = 0; }, true},
      {"past the commitment", [](Tournament& t) { t.WorkTable(5, 2) = 9; }, true},
  };
  for (const Case& c : cases) {
    reset();
    c.setup(t);
    SetUpDebate(t, RulesOf(System::Pref));
    EXPECT_EQ(TypedJudgeFits(t, RulesOf(System::Pref), 5, nullptr), c.fits) << c.what;
  }
  // The district format's repeat limits by category.
  reset();
  t.CurrentRound = 4;
  for (int r : {1, 2}) {
    debate(r, 1, 2);
    judgeDebate(r, 1, 5);
  }
  t.CurrentRound = 4;
  debate(4, 1, 2);
  t.SelectedAff = 1;
  SetUpDebate(t, RulesOf(System::Pref));
  const std::vector<Int> prior = PriorHearings(t);
  EXPECT_EQ(prior[static_cast<std::size_t>(1 + 5 * kEnt)], 2);
  t.TeamJudgePref(1, 5) = t.TeamJudgePref(2, 5) = 2;
  EXPECT_TRUE(TypedJudgeFits(t, RulesOf(System::Pref), 5, &prior));
  t.TeamJudgePref(2, 5) = 3;
  EXPECT_FALSE(TypedJudgeFits(t, RulesOf(System::Pref), 5, &prior));
}

}  // namespace
}  // namespace kalv::judgechange
