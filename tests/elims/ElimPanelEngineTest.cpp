#include <gtest/gtest.h>

#include <functional>
#include <map>

#include "ElimPanelFixture.h"
#include "Support.h"
#include "data/FileSet.h"
#include "data/RecordFile.h"
#include "data/Records.h"
#include "data/Savers.h"
#include "elims/ElimBracket.h"
#include "elims/ElimEntry.h"
#include "elims/OctaTriples.h"

namespace kalv::test {

namespace {

// Quarterfinal debate 1: team 1 (school 401, region 1) against team 2
// (school 402, region 2); judge 10 of school 403, region 3, unless a case
// changes it.
struct ClassCase {
  const char* what;
  char system;
  std::function<void(ElimPanelWorld&)> setup;
  int cls;
  std::vector<int> marks;  // kinds set for judge 10, debate 1
};

void quarterDebate(ElimPanelWorld& w) {
  w.school(401, 1);
  w.school(402, 2);
  w.school(403, 3);
  w.team(1, 401);
  w.team(2, 402);
  w.debate(1, 1, 2);
  w.judge(10, 403, 3);
}

// A panel screen's rules: its kind, the judge system and the level.
struct PanelScreen {
  const char* name;
  ElimPanelKind kind;
  char system;
  int level;
};

std::vector<int> marksOf(const Tournament& t, int j, int k) {
  std::vector<int> m;
  for (int kind = 0; kind <= 6; ++kind)
    if (t.ElimJudgeConflict(j, k, kind)) m.push_back(kind);
  return m;
}

TEST(ElimPanelClasses, CircleStrikeScreenClassesJudgeAgainstTeamPair) {
  const std::vector<ClassCase> cases = {
      {"clean judge", '0', [](auto&) {}, 1, {}},
      {"region of side 1", '0', [](auto& w) { w.t.JudgeRegion[10] = 1; }, 3, {0}},
      {"region of side 2", '0', [](auto& w) { w.t.JudgeRegion[10] = 2; }, 3, {0}},
      {"teams of one region put no constraint",
       '0',
       [](auto& w) {
         w.school(402, 1);
         w.t.JudgeRegion[10] = 1;
       },
       1,
       {}},
      {"heard side 1 in round 4", '0', [](auto& w) { w.t.BallotJudge(1, 4, 1) = 10; }, 2, {1}},
      {"heard and region",
       '0',
       [](auto& w) {
         w.t.BallotJudge(2, 4, 1) = 10;
         w.t.JudgeRegion[10] = 2;
       },
       4,
       {0, 1}},
      {"blocked by side 2", '0', [](auto& w) { w.t.TeamJudgeBlock(2, 10) = 1; }, 0, {1}},
      {"struck on the elimination sheet", '0', [](auto& w) { w.t.TeamJudgeElimPref(1, 10) = 14; }, 0, {1}},
      {"prelim strike without elimination sheet", '0', [](auto& w) { w.t.TeamJudgePref(2, 10) = 6; }, 0, {1}},
      {"circle on the elimination sheet outweighs a prelim strike",
       '0',
       [](auto& w) {
         w.t.TeamJudgePref(2, 10) = 6;
         w.t.TeamJudgeElimPref(2, 10) = 1;
       },
       1,
       {}},
      {"of side 1's school", '0', [](auto& w) { w.t.JudgeSchool[10] = 401; }, 0, {1}},
      {"judged side 2 in the octafinals",
       '0',
       [](auto& w) {
         w.debate(5, 9, 2, 4);
         w.seat(5, 3, 4) = 10;
       },
       2,
       {2}},
      {"mutual circle",
       '2',
       [](auto& w) {
         w.t.TeamJudgeElimPref(1, 10) = 1;
         w.t.TeamJudgeElimPref(2, 10) = 1;
       },
       1,
       {}},
      {"mutual neutral",
       '2',
       [](auto& w) {
         w.t.TeamJudgeElimPref(1, 10) = 2;
         w.t.TeamJudgeElimPref(2, 10) = 2;
       },
       2,
       {}},
      {"circle neutral from prelim categories",
       '2',
       [](auto& w) {
         w.t.TeamJudgePref(1, 10) = 1;
         w.t.TeamJudgePref(2, 10) = 2;
       },
       3,
       {}},
      {"neutral circle, of side 1's region",
       '2',
       [](auto& w) {
         w.t.TeamJudgeElimPref(1, 10) = 2;
         w.t.TeamJudgeElimPref(2, 10) = 1;
         w.t.JudgeRegion[10] = 1;
       },
       4,
       {0}},
      {"a 3 leaves no class under preferences",
       '2',
       [](auto& w) {
         w.t.TeamJudgeElimPref(1, 10) = 3;
         w.t.TeamJudgeElimPref(2, 10) = 1;
       },
       0,
       {}},
  };
  for (const auto& c : cases) {
    ElimPanelWorld w(3, c.system);
    quarterDebate(w);
    c.setup(w);
    BuildElimJudgeStack(w.t, ElimPanelKind::Rest);
    EXPECT_EQ(w.t.ElimJudgeColumn(10, 1), c.cls) << c.what;
    EXPECT_EQ(marksOf(w.t, 10, 1), c.marks) << c.what;
  }
}

TEST(ElimPanelClasses, OneToSixScreenMarksEachSide) {
  const std::vector<ClassCase> cases = {
      {"rated 1 and 1",
       '2',
       [](auto& w) {
         w.t.TeamJudgeElimPref(1, 10) = 1;
         w.t.TeamJudgeElimPref(2, 10) = 1;
       },
       1,
       {}},
      {"a block keeps the class",
       '2',
       [](auto& w) {
         w.t.TeamJudgeElimPref(1, 10) = 1;
         w.t.TeamJudgeElimPref(2, 10) = 2;
         w.t.TeamJudgeBlock(2, 10) = 1;
       },
       3,
       {}},
      {"of side 1's school: no class, no region mark, history stays",
       '2',
       [](auto& w) {
         w.t.TeamJudgeElimPref(1, 10) = 1;
         w.t.TeamJudgeElimPref(2, 10) = 1;
         w.t.JudgeSchool[10] = 401;
         w.t.JudgeRegion[10] = 1;
         w.t.BallotJudge(1, 2, 1) = 10;
       },
       0,
       {3}},
      {"side-2 region", '2', [](auto& w) { w.t.JudgeRegion[10] = 2; }, 0, {2}},
      {"heard side 1 in round 2 and side 2 in round 5",
       '2',
       [](auto& w) {
         w.t.BallotJudge(1, 2, 1) = 10;
         w.t.BallotJudge(2, 5, 1) = 10;
       },
       0,
       {4}},
      {"judged side 1 in the octafinals",
       '2',
       [](auto& w) {
         w.debate(3, 1, 8, 4);
         w.seat(3, 1, 4) = 10;
       },
       0,
       {5}},
      {"judged both teams in one octafinal",
       '2',
       [](auto& w) {
         w.debate(3, 1, 2, 4);
         w.seat(3, 2, 4) = 10;
       },
       0,
       {6}},
  };
  for (const auto& c : cases) {
    ElimPanelWorld w(3, c.system);
    quarterDebate(w);
    c.setup(w);
    BuildElimJudgeStack(w.t, ElimPanelKind::RestJP);
    EXPECT_EQ(w.t.ElimJudgeColumn(10, 1), c.cls) << c.what;
    EXPECT_EQ(marksOf(w.t, 10, 1), c.marks) << c.what;
  }
}

TEST(ElimPanelClasses, TripleAlternativeUsesPreferenceBands) {
  const std::vector<std::tuple<int, int, int>> cases = {{0, 0, 1}, {2, 2, 1}, {3, 1, 2}, {1, 3, 0}, {5, 4, 3}};
  for (auto [a, b, cls] : cases) {
    ElimPanelWorld w(6, '2');
    quarterDebate(w);
    w.t.TeamJudgePref(1, 10) = static_cast<Int>(a);
    w.t.TeamJudgePref(2, 10) = static_cast<Int>(b);
    BuildElimJudgeStack(w.t, ElimPanelKind::TripMP);
    EXPECT_EQ(w.t.ElimJudgeColumn(10, 1), cls) << a << "," << b;
  }
}

TEST(ElimPanelStack, CandidatesOfTheLevel) {
  ElimPanelWorld w(3, '0', 2);
  quarterDebate(w);
  for (int j = 11; j <= 16; ++j) w.judge(j);
  w.t.ElimAvailability(11, 3) = 0;     // not in the quarterfinal block
  w.t.JudgeStop[12] = 1;               // stopped
  w.t.DivisionEligibility(13, 1) = 0;  // not for division 1
  // Division 2 holds its quarterfinals in block 2 and its semifinals in
  // block 3, division 1's quarterfinal block.
  w.t.TournLines[14] = "FSQODTFQSODT";
  w.t.ElimTeam(2, 2, 1, 1) = 30;
  w.t.ElimTeam(3, 2, 1, 1) = 31;
  w.t.ElimJudge(2, 2, 1, 2) = 14;  // seated by division 2 in the same block
  w.t.ElimJudge(3, 2, 1, 1) = 15;  // seated by division 2 in another block
  BuildElimJudgeStack(w.t, ElimPanelKind::Rest);
  std::vector<int> s = w.stack();
  std::sort(s.begin(), s.end());
  EXPECT_EQ(s, (std::vector<int>{10, 15, 16}));
}

TEST(ElimPanelStack, OrdersByRatingAndByCircles) {
  ElimPanelWorld w(3, '1');
  quarterDebate(w);
  w.judge(21, 0, 9, 3);   // C
  w.judge(22, 0, 9, 10);  // K
  w.judge(23, 0, 9, 1);   // A
  w.judge(24, 0, 9, 5);
  w.judge(25, 0, 9, 2);  // B
  BuildElimJudgeStack(w.t, ElimPanelKind::Rest);
  EXPECT_EQ(w.stack(), (std::vector<int>{23, 22, 25, 21, 10, 24}));
  w.t.ElimJudgeOrder = 2;
  BuildElimJudgeStack(w.t, ElimPanelKind::Rest);
  EXPECT_EQ(w.stack(), (std::vector<int>{10, 24, 21, 25, 22, 23}));

  ElimPanelWorld p(3, '2');
  quarterDebate(p);
  p.judge(11);
  p.judge(12);
  p.t.TeamJudgeElimPref(1, 12) = 1;
  p.t.TeamJudgeElimPref(2, 12) = 1;
  p.t.TeamJudgePref(2, 11) = 1;
  BuildElimJudgeStack(p.t, ElimPanelKind::Rest);
  EXPECT_EQ(p.stack(), (std::vector<int>{12, 11, 10}));
  EXPECT_EQ(p.t.SortList6[12], "2");
  p.t.ElimJudgeOrder = 2;
  BuildElimJudgeStack(p.t, ElimPanelKind::Rest);
  EXPECT_EQ(p.stack(), (std::vector<int>{10, 11, 12}));
}

TEST(ElimPanelStack, SteppingAndSearch) {
  ElimPanelWorld w(3, '1');
  quarterDebate(w);
  for (int j = 11; j <= 13; ++j) w.judge(j);
  w.t.JudgeName[12] = Left("Smith, Ann", 16);
  w.t.JudgeName[13] = Left("Goldsmith, Al", 16);
  BuildElimJudgeStack(w.t, ElimPanelKind::Rest);  // 10, 11, 12, 13 (all unrated)
  RecountElimSeats(w.t);
  w.t.StepDirection = 2;
  w.t.SelectedIndex = static_cast<Int>(w.t.SortList1.count);
  EXPECT_EQ(SettleElimStack(w.t), 13);
  w.seat(1, 1) = 13;
  RecountElimSeats(w.t);
  EXPECT_EQ(SettleElimStack(w.t), 12);  // a used-up judge is passed over backwards
  EXPECT_EQ(ElimUnusedCount(w.t), 3);
  w.t.StepDirection = 1;
  w.t.SelectedIndex = 4;
  EXPECT_EQ(SettleElimStack(w.t), 0);  // forward past the end shows nothing
  w.t.RangeStart = 1;
  EXPECT_EQ(FindElimJudgeByName(w.t, "smi"), 12);
  EXPECT_EQ(FindElimJudgeByName(w.t, "SMI"), 13);
  EXPECT_EQ(FindElimJudgeByName(w.t, "smi"), 0);
  EXPECT_EQ(w.t.RangeStart, 1);
}

// Placing the judge shown on a debate: table of (rules, change) -> seated.
TEST(ElimPanelPlacing, PlaceableOrNot) {
  struct PlaceCase {
    const char* what;
    ElimPanelKind kind;
    std::function<void(ElimPanelWorld&)> setup;
    bool seated;
  };
  const std::vector<PlaceCase> cases = {
      {"fits", ElimPanelKind::Rest, [](auto&) {}, true},
      {"class 0", ElimPanelKind::Rest, [](auto& w) { w.t.ElimJudgeColumn(10, 1) = 0; }, false},
      {"not a candidate", ElimPanelKind::Rest, [](auto& w) { w.t.WorkTable(10, 0) = 0; }, false},
      {"used up", ElimPanelKind::Rest, [](auto& w) { w.t.WorkTable(10, 1) = 1; }, false},
      {"double flight allows a second panel", ElimPanelKind::Rest,
       [](auto& w) {
         w.t.WorkTable(10, 1) = 1;
         w.t.ElimDoubleFlight = 1;
       },
       true},
      {"already on the panel", ElimPanelKind::Rest,
       [](auto& w) {
         w.seat(1, 4) = 10;
         w.t.ElimDoubleFlight = 1;
         w.t.WorkTable(10, 1) = 1;
       },
       false},
      {"full panel of eleven", ElimPanelKind::Rest,
       [](auto& w) {
         for (int s = 1; s <= 11; ++s) w.seat(1, s) = static_cast<Int>(100 + s);
       },
       false},
      {"1-6: struck by side 2", ElimPanelKind::RestJP, [](auto& w) { w.t.TeamJudgeElimPref(2, 10) = 6; }, false},
      {"1-6: blocked by side 1", ElimPanelKind::RestJP, [](auto& w) { w.t.TeamJudgeBlock(1, 10) = 1; }, false},
      {"1-6: rated 5 and 4, class 0", ElimPanelKind::RestJP,
       [](auto& w) {
         w.t.TeamJudgeElimPref(1, 10) = 5;
         w.t.TeamJudgeElimPref(2, 10) = 4;
       },
       true},
      {"triples: three seats", ElimPanelKind::Trip,
       [](auto& w) {
         for (int s = 1; s <= 3; ++s) w.seat(1, s) = static_cast<Int>(100 + s);
       },
       false},
  };
  for (const auto& c : cases) {
    ElimPanelWorld w(c.kind == ElimPanelKind::Trip ? 6 : 3, c.kind == ElimPanelKind::RestJP ? '2' : '0');
    quarterDebate(w);
    BuildElimJudgeStack(w.t, c.kind);
    RecountElimSeats(w.t);
    w.showJudge(10);
    c.setup(w);
    EXPECT_EQ(PlaceElimStackJudge(w.t, c.kind, 1), c.seated) << c.what;
  }
}

TEST(ElimPanelPlacing, SeatingMovesTheStackOnAndRemovalClosesUpWithTheVotes) {
  ElimPanelWorld w(3, '0');
  quarterDebate(w);
  for (int j = 11; j <= 14; ++j) w.judge(j);
  BuildElimJudgeStack(w.t, ElimPanelKind::Rest);
  RecountElimSeats(w.t);
  for (int j = 10; j <= 13; ++j) {
    EXPECT_EQ(SettleElimStack(w.t), j);
    EXPECT_TRUE(PlaceElimStackJudge(w.t, ElimPanelKind::Rest, 1));
  }
  EXPECT_EQ(w.panel(1), (std::vector<int>{10, 11, 12, 13}));
  w.vote(1, 1) = 1;
  w.vote(1, 3) = 1;
  w.vote(1, 4) = 2;
  EXPECT_TRUE(RemoveElimSeatJudge(w.t, ElimPanelKind::Rest, 1, 2));
  EXPECT_EQ(w.panel(1), (std::vector<int>{10, 12, 13}));
  // Each vote stays with the judge who cast it.
  EXPECT_EQ(w.vote(1, 1), 1);
  EXPECT_EQ(w.vote(1, 2), 1);
  EXPECT_EQ(w.vote(1, 3), 2);
  EXPECT_EQ(w.vote(1, 4), 0);
  EXPECT_EQ(SettleElimStack(w.t), 11);  // the removed judge is shown

  // Double flight: the judge stays shown until it holds two seats.
  w.debate(2, 3, 4);
  w.team(3, 403);
  w.team(4, 402);
  w.school(403, 3);
  BuildElimJudgeStack(w.t, ElimPanelKind::Rest);
  RecountElimSeats(w.t);
  w.t.ElimDoubleFlight = 1;
  EXPECT_EQ(w.showJudge(14), 14);
  EXPECT_TRUE(PlaceElimStackJudge(w.t, ElimPanelKind::Rest, 1));
  EXPECT_EQ(SettleElimStack(w.t), 14);
  EXPECT_TRUE(PlaceElimStackJudge(w.t, ElimPanelKind::Rest, 2));
  EXPECT_NE(SettleElimStack(w.t), 14);
}

// A click on a seat of a panel, on every panel screen, with and without
// votes cast. The judge of a cast vote stays in his seat: the removal is
// refused with a text naming him and the debate, and nothing changes. Any
// other removal closes the panel up as before; every vote stays with the
// judge who cast it, and a vote cast in a seat without a judge is kept.
TEST(ElimPanelPlacing, TheJudgeOfACastVoteStaysInHisSeat) {
  const PanelScreen screens[] = {
      {"circle/strike", ElimPanelKind::Rest, '0', 3},     {"1-6", ElimPanelKind::RestJP, '2', 3},
      {"double octafinals", ElimPanelKind::Doub, '0', 5}, {"double octafinals, 1-6", ElimPanelKind::DoubJP, '2', 5},
      {"triple octafinals", ElimPanelKind::Trip, '0', 6}, {"triple octafinals, bands", ElimPanelKind::TripMP, '2', 6},
  };
  using Seats = std::vector<std::pair<int, int>>;  // judge and vote of seats 1-3
  struct State {
    const char* what;
    Seats before;
    int click;
    Seats after;  // empty: refused, nothing changes
    int shown;    // the judge the stack shows after the click (0: as before)
  } states[] = {
      {"his vote is cast", {{10, 1}, {11, 2}, {12, 0}}, 2, {}, 0},
      {"the only judge, his vote cast", {{10, 2}, {0, 0}, {0, 0}}, 1, {}, 0},
      {"his vote is not cast, the others' are", {{10, 1}, {11, 0}, {12, 2}}, 2, {{10, 1}, {12, 2}, {0, 0}}, 11},
      {"no vote cast", {{10, 0}, {11, 0}, {12, 0}}, 1, {{11, 0}, {12, 0}, {0, 0}}, 10},
      {"a vote cast in a seat without a judge", {{10, 0}, {0, 1}, {12, 2}}, 1, {{12, 2}, {0, 1}, {0, 0}}, 10},
      {"a click on an empty seat whose vote is cast", {{10, 1}, {0, 2}, {0, 0}}, 2, {{10, 1}, {0, 2}, {0, 0}}, 0},
  };
  for (const PanelScreen& sc : screens)
    for (const State& st : states) {
      SCOPED_TRACE(std::string(sc.name) + ": " + st.what);
      ElimPanelWorld w(sc.level, sc.system);
      quarterDebate(w);
      for (int j = 11; j <= 13; ++j) w.judge(j);
      for (int s = 1; s <= 3; ++s) {
        w.seat(1, s) = static_cast<Int>(st.before[static_cast<std::size_t>(s - 1)].first);
        w.vote(1, s) = static_cast<Int>(st.before[static_cast<std::size_t>(s - 1)].second);
      }
      BuildElimJudgeStack(w.t, sc.kind);
      RecountElimSeats(w.t);
      const int shownBefore = w.showJudge(13);
      const auto tables = std::make_unique<DataTables>(static_cast<const DataTables&>(w.t));
      const Int index = w.t.SelectedIndex;
      const std::string refused = ElimRemovalRefusedText(w.t, sc.kind, 1, st.click);
      const bool removed = RemoveElimSeatJudge(w.t, sc.kind, 1, st.click);
      if (st.after.empty()) {
        const int judge = st.before[static_cast<std::size_t>(st.click - 1)].first;
        EXPECT_FALSE(removed);
        EXPECT_NE(refused.find("Judge " + Trim(w.t.JudgeName[judge]) + " in Team 1 vs. Team 2 has been entered"),
                  std::string::npos)
            << refused;
        EXPECT_TRUE(static_cast<const DataTables&>(w.t) == *tables);
        EXPECT_EQ(w.t.SelectedIndex, index);
        EXPECT_EQ(ElimSeatsHeld(w.t, judge), 1);
        continue;
      }
      EXPECT_TRUE(removed);
      EXPECT_EQ(refused, "");
      for (int s = 1; s <= 3; ++s) {
        EXPECT_EQ(w.seat(1, s), st.after[static_cast<std::size_t>(s - 1)].first) << s;
        EXPECT_EQ(w.vote(1, s), st.after[static_cast<std::size_t>(s - 1)].second) << s;
      }
      EXPECT_EQ(SettleElimStack(w.t), st.shown ? st.shown : shownBefore);
    }
}

// Quarterfinals of four debates between teams of four schools.
void fourQuarters(ElimPanelWorld& w) {
  for (int s = 401; s <= 408; ++s) w.school(s, s - 400);
  for (int n = 1; n <= 8; ++n) w.team(n, 400 + n);
  for (int k = 1; k <= 4; ++k) w.debate(k, k, 9 - k);
}

TEST(ElimPanelAuto, SingleFlightSpreadsSeatOneOverTheDebatesFirst) {
  ElimPanelWorld w(3, '0');
  fourQuarters(w);
  for (int j = 11; j <= 30; ++j) w.judge(j, 0, 9, 1);
  w.team(8, 401);  // debate 1: two teams of one school
  BuildElimJudgeStack(w.t, ElimPanelKind::Rest);
  RecountElimSeats(w.t);
  AutoElimPanelsSingleFlight(w.t, ElimPanelKind::Rest, 3, false);
  EXPECT_EQ(w.panel(1), std::vector<int>{});
  EXPECT_EQ(w.panel(2), (std::vector<int>{11, 14, 17}));
  EXPECT_EQ(w.panel(3), (std::vector<int>{12, 15, 18}));
  EXPECT_EQ(w.panel(4), (std::vector<int>{13, 16, 19}));

  // A judge with a region mark waits for the second pass.
  ElimPanelWorld r(3, '0');
  fourQuarters(r);
  r.judge(11, 0, 2, 1);  // region of debate 2's side 1
  BuildElimJudgeStack(r.t, ElimPanelKind::Rest);
  RecountElimSeats(r.t);
  AutoElimPanelsSingleFlight(r.t, ElimPanelKind::Rest, 3, false);
  EXPECT_EQ(r.panel(1), (std::vector<int>{11}));
  r.seat(1, 1) = 0;
  RecountElimSeats(r.t);
  for (int k : {1, 3, 4}) r.t.ElimJudgeColumn(11, k) = 0;  // now fits only debate 2, with its mark
  AutoElimPanelsSingleFlight(r.t, ElimPanelKind::Rest, 3, false);
  EXPECT_EQ(r.panel(2), std::vector<int>{});
  AutoElimPanelsSingleFlight(r.t, ElimPanelKind::Rest, 3, true);
  EXPECT_EQ(r.panel(2), (std::vector<int>{11}));
}

// What the automatic panels left short names only the debates still to be
// debated: a pair of one school that the rule settles and a team advancing
// without debating need no panel; a pair of one school that the operator
// made a normal debate does.
TEST(ElimPanelAuto, TheShortReportLeavesOutDebatesSettledWithoutDebating) {
  ElimPanelWorld w(3, '0');
  fourQuarters(w);
  w.team(8, 401);  // debate 1: one school, code 0
  w.t.ElimAdvance(3, 1, 2) = 3;
  w.team(6, 403);  // debate 3: one school, made a normal debate
  w.t.ElimAdvance(3, 1, 3) = 1;
  w.judge(11);
  w.seat(4, 1) = 11;
  EXPECT_EQ(ShortElimPanelsReport(w.t, ElimPanelKind::Rest, 3),
            "Automatic placement left these debates with fewer than 3 judges; please place the rest by hand:\n"
            "Seed 3 (T3 v T6): 0 judges\n"
            "Seed 4 (T4 v T5): 1 judge");
}

// Semifinal 1 between two teams of one school advances its side-1 team
// without debating; quarterfinal 1 is then corrected and tallied again, and
// semifinal 1 is a debate between two schools. The code given to the first
// pair does not hold for it: the settled test, the automatic panels and the
// short report all take it as a debate to staff.
TEST(ElimPanelAuto, ACodeGivenToAnotherPairLeavesNoDebateUnstaffed) {
  ElimPanelWorld w(2, '0');
  for (int s = 401; s <= 408; ++s) w.school(s, s - 400);
  for (int n = 1; n <= 8; ++n) w.team(n, 400 + n);
  w.team(4, 401);
  for (int k = 1; k <= 4; ++k) w.debate(k, k, 9 - k, 3);
  for (int s = 1; s <= 2; ++s) w.t.ElimVote(3, 1, 1, s) = w.t.ElimVote(3, 1, 4, s) = 1;
  elims::AdvanceElimLevel(w.t, 3, 1);
  ASSERT_EQ(elims::SettleElimDebate(w.t, 2, 1, 1), 2);
  elims::AdvanceElimLevel(w.t, 2, 1);
  ASSERT_EQ(w.t.ElimTeam(1, 1, 1, 1), 1);
  for (int s = 1; s <= 2; ++s) w.t.ElimVote(3, 1, 1, s) = 2;
  elims::AdvanceElimLevel(w.t, 3, 1);
  ASSERT_EQ(w.t.ElimTeam(2, 1, 1, 1), 8);
  EXPECT_FALSE(elims::ElimSettledWithoutDebate(w.t, 2, 1, 1));
  w.judge(11, 0, 9, 1);
  BuildElimJudgeStack(w.t, ElimPanelKind::Rest);
  RecountElimSeats(w.t);
  AutoElimPanelsSingleFlight(w.t, ElimPanelKind::Rest, 3, false);
  EXPECT_EQ(w.panel(1), (std::vector<int>{11}));
  EXPECT_EQ(ShortElimPanelsReport(w.t, ElimPanelKind::Rest, 3),
            "Automatic placement left these debates with fewer than 3 judges; please place the rest by hand:\n"
            "Seed 1 (T8 v T4): 1 judge");
  elims::AdvanceElimLevel(w.t, 2, 1);
  EXPECT_EQ(w.t.ElimTeam(1, 1, 1, 1), 1);  // team 8 is no finalist without a decision
}

TEST(ElimPanelAuto, OneToSixSingleFlightRefusesBlockedJudges) {
  ElimPanelWorld w(3, '2');
  fourQuarters(w);
  w.judge(11);
  for (int n = 1; n <= 8; ++n) w.t.TeamJudgeElimPref(n, 11) = 1;
  w.t.TeamJudgeBlock(1, 11) = 1;
  BuildElimJudgeStack(w.t, ElimPanelKind::RestJP);
  RecountElimSeats(w.t);
  EXPECT_EQ(w.t.ElimJudgeColumn(11, 1), 1);
  AutoElimPanelsSingleFlight(w.t, ElimPanelKind::RestJP, 3, false);
  EXPECT_EQ(w.panel(1), std::vector<int>{});
  EXPECT_EQ(w.panel(2), (std::vector<int>{11}));
}

TEST(ElimPanelAuto, DoubleFlightPairsDebatesInOneRoomWithOneCleanPanel) {
  ElimPanelWorld w(2, '0', 2);
  w.school(401, 1);
  w.school(402, 2);
  w.school(403, 1);
  w.school(404, 2);
  w.team(1, 401);
  w.team(2, 402);
  w.team(3, 403);
  w.team(4, 404);
  w.debate(1, 1, 2);
  w.debate(2, 3, 4);
  w.judge(11, 0, 9, 1);
  w.judge(12, 0, 9, 1);
  for (int r = 1; r <= 3; ++r) w.room(r);
  w.t.RoomElimAvailability(1, 6) = 0;  // rooms 2 and 3 are usable in more blocks
  // Division 2 holds its semifinals in the same block, in room 2.
  w.t.ElimTeam(2, 2, 1, 1) = 50;
  w.t.ElimRoom(2, 2, 1) = 2;
  BuildElimJudgeStack(w.t, ElimPanelKind::Rest);
  RecountElimSeats(w.t);
  w.roomOf(1) = 0;
  w.roomOf(2) = 0;
  AutoElimPanelsDoubleFlight(w.t, ElimPanelKind::Rest, 3, false);
  // Room 2 is held by division 2: the pair gets room 3.
  EXPECT_EQ(w.roomOf(1), 3);
  EXPECT_EQ(w.roomOf(2), 3);
  EXPECT_EQ(w.panel(1), (std::vector<int>{11, 12}));
  EXPECT_EQ(w.panel(2), (std::vector<int>{11, 12}));
  EXPECT_EQ(ElimSeatsHeld(w.t, 11), 2);
  DumpElimPanels(w.t);
  AutoElimPanelsDoubleFlight(w.t, ElimPanelKind::Rest, 3, false);
  EXPECT_EQ(w.roomOf(1), 3);  // the same room again
}

// Under judge systems other than "2" the pair test admits "Optimal Fits"
// and "Region Problem" for both debates while the box is clear, and only
// "Optimal Fits" while it is checked.
TEST(ElimPanelAuto, DoubleFlightFitTestUnderRatings) {
  for (bool same : {false, true}) {
    ElimPanelWorld w(3, '0');
    w.school(401, 1);
    w.school(402, 2);
    w.school(403, 3);
    w.school(404, 4);
    for (int n = 1; n <= 4; ++n) w.team(n, 400 + (n - 1) % 2 + 1);
    for (int n = 5; n <= 8; ++n) w.team(n, 402 + (n - 1) % 2 + 1);
    w.debate(1, 1, 2);
    w.debate(2, 3, 4);
    w.debate(3, 5, 6);
    w.debate(4, 7, 8);
    for (int j = 11; j <= 13; ++j) w.judge(j, 0, 9, 1);
    w.t.JudgeRegion[13] = 3;  // optimal in debates 1 and 2, region problem in 3 and 4
    for (int r = 1; r <= 2; ++r) w.room(r);
    BuildElimJudgeStack(w.t, ElimPanelKind::Rest);
    EXPECT_EQ(w.t.ElimJudgeColumn(13, 3), 3);
    for (int s = 1; s <= 3; ++s) w.seat(1, s) = w.seat(2, s) = static_cast<Int>(40 + s);
    RecountElimSeats(w.t);
    w.t.ElimDoubleFlight = 1;
    AutoElimPanelsDoubleFlight(w.t, ElimPanelKind::Rest, 3, same);
    EXPECT_EQ(w.panel(3), (same ? std::vector<int>{11, 12} : std::vector<int>{13, 11, 12})) << same;
    EXPECT_EQ(w.panel(4), w.panel(3));
  }
}

TEST(ElimPanelAuto, DoubleFlightWindowAndOddDebate) {
  ElimPanelWorld w(3, '0');
  fourQuarters(w);
  w.team(8, 401);  // debate 1 left out: same school
  w.roomOf(1) = 1;
  for (int r = 1; r <= 3; ++r) w.room(r);
  w.judge(11, 0, 9, 1);
  BuildElimJudgeStack(w.t, ElimPanelKind::Rest);
  RecountElimSeats(w.t);
  AutoElimPanelsDoubleFlight(w.t, ElimPanelKind::Rest, 3, false);
  // Debate 1 keeps room 1, which no pair is given; the lone debate of the
  // three gets its own room and no judge.
  EXPECT_EQ(w.roomOf(1), 1);
  std::vector<int> rooms = {w.roomOf(2), w.roomOf(3), w.roomOf(4)};
  std::sort(rooms.begin(), rooms.end());
  EXPECT_EQ(rooms, (std::vector<int>{2, 2, 3}));
}

// Double flight: quarterfinal 1 has a vote and keeps room 5, which 4-5
// (two teams of one school, in no pair) shares in the other flight. The
// other debate of 1's pair would share room 5 as a third debate: it takes a
// room of its own instead, and no room holds more than two debates.
TEST(ElimPanelAuto, DoubleFlightGivesNoRoomAThirdDebate) {
  ElimPanelWorld w(3, '0');
  for (int s = 401; s <= 408; ++s) w.school(s, 1);
  for (int n = 1; n <= 8; ++n) w.team(n, 400 + n);
  for (int k = 1; k <= 4; ++k) w.debate(k, k, 9 - k);
  w.team(5, 404);  // debate 4: two teams of one school
  for (int r = 1; r <= 6; ++r) w.room(r);
  w.judge(11, 0, 9, 1);
  w.roomOf(1) = w.roomOf(4) = 5;
  w.seat(1, 1) = 20;
  w.vote(1, 1) = 1;
  BuildElimJudgeStack(w.t, ElimPanelKind::Rest);
  RecountElimSeats(w.t);
  AutoElimPanelsDoubleFlight(w.t, ElimPanelKind::Rest, 3, false);
  EXPECT_EQ(w.roomOf(1), 5);
  EXPECT_EQ(w.roomOf(4), 5);
  std::map<int, int> uses;
  for (int k = 1; k <= 4; ++k) ++uses[w.roomOf(k)];
  for (const auto& [room, n] : uses) EXPECT_LE(n, 2) << "room " << room;
  EXPECT_NE(w.roomOf(2), 0);
  EXPECT_NE(w.roomOf(2), 5);
}

TEST(ElimPanelAuto, CrossHatchAddsTwoCrossedJudgesOrNone) {
  ElimPanelWorld w(3, '2');
  fourQuarters(w);
  w.judge(11);
  w.judge(12);
  w.judge(13);
  w.t.TeamJudgeElimPref(1, 11) = 1;  // circle neutral for debate 1
  w.t.TeamJudgeElimPref(8, 11) = 2;
  w.t.TeamJudgeElimPref(1, 12) = 2;  // neutral circle for debate 1
  w.t.TeamJudgeElimPref(8, 12) = 1;
  w.t.TeamJudgeElimPref(2, 13) = 1;  // circle neutral for debate 2 only
  w.t.TeamJudgeElimPref(7, 13) = 2;
  BuildElimJudgeStack(w.t, ElimPanelKind::Rest);
  RecountElimSeats(w.t);
  w.seat(1, 1) = 20;
  w.seat(1, 2) = 21;
  w.seat(1, 3) = 22;
  CrossHatchElimPanels(w.t, ElimPanelKind::Rest, false);
  EXPECT_EQ(w.panel(1), (std::vector<int>{20, 21, 22, 11, 12}));
  EXPECT_EQ(w.panel(2), std::vector<int>{});
}

// Quarterfinals 1 and 2 share room 1, in flights A and B, and judge 40
// hears both; judges 11 and 12 are the crossed pair every debate would take
// and the other judges fit every debate. Each automatic pass, with the
// double flight the two seats of judge 40 switched on, leaves him on those
// two debates alone, and seats every other judge on one debate, or on the
// two debates of one room (double flight), which are heard one after the
// other.
TEST(ElimPanelAuto, AJudgeOnBothFlightsOfARoomIsSeatedNowhereElse) {
  struct Pass {
    const char* name;
    char system;
    std::function<void(Tournament&)> run;
  };
  const Pass passes[] = {
      {"single flight", '0', [](Tournament& t) { AutoElimPanelsSingleFlight(t, ElimPanelKind::Rest, 3, true); }},
      {"double flight", '0', [](Tournament& t) { AutoElimPanelsDoubleFlight(t, ElimPanelKind::Rest, 3, true); }},
      {"cross hatch", '2', [](Tournament& t) { CrossHatchElimPanels(t, ElimPanelKind::Rest, true); }},
  };
  for (const Pass& pass : passes) {
    SCOPED_TRACE(pass.name);
    ElimPanelWorld w(3, pass.system);
    fourQuarters(w);
    for (int r = 1; r <= 4; ++r) w.room(r);
    for (int j = 11; j <= 30; ++j) w.judge(j, 0, 9, 1);
    w.judge(40, 0, 9, 1);
    for (int k = 1; k <= 4; ++k) {
      w.t.TeamJudgeElimPref(k, 11) = w.t.TeamJudgeElimPref(9 - k, 12) = 1;
      w.t.TeamJudgeElimPref(9 - k, 11) = w.t.TeamJudgeElimPref(k, 12) = 2;
      w.t.TeamJudgeElimPref(k, 40) = w.t.TeamJudgeElimPref(9 - k, 40) = 1;
    }
    w.seat(1, 1) = w.seat(2, 1) = 40;
    w.roomOf(1) = w.roomOf(2) = 1;
    w.t.ElimFlight(3, 1, 1) = 1;
    w.t.ElimFlight(3, 1, 2) = 2;
    BuildElimJudgeStack(w.t, ElimPanelKind::Rest);
    ASSERT_TRUE(RecountElimSeats(w.t));
    ASSERT_EQ(w.t.ElimDoubleFlight, 1);
    pass.run(w.t);
    EXPECT_GT(w.panel(1).size() + w.panel(2).size() + w.panel(3).size() + w.panel(4).size(), 2u)
        << "the pass seats judges";
    for (int j : {11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 40}) {
      std::vector<int> debates;
      for (int k = 1; k <= 4; ++k)
        for (int s = 1; s <= 11; ++s)
          if (w.seat(k, s) == j) debates.push_back(k);
      if (j == 40) {
        EXPECT_EQ(debates, (std::vector<int>{1, 2}));
        continue;
      }
      EXPECT_LE(debates.size(), 2u) << "judge " << j;
      if (debates.size() == 2) {
        EXPECT_EQ(w.roomOf(debates[0]), w.roomOf(debates[1])) << "judge " << j;
        EXPECT_NE(w.roomOf(debates[0]), 0) << "judge " << j;
      }
    }
  }
}

// Once a judge of quarterfinal 1 has voted, the automatic panels (single
// flight, double flight, cross hatch) leave its panel as it is: its empty
// seats stay empty. Without the vote each of them seats more judges there.
TEST(ElimPanelAuto, APanelWithAVoteKeepsItsEmptySeats) {
  struct Pass {
    const char* name;
    char system;
    std::function<void(Tournament&)> run;
  };
  const Pass passes[] = {
      {"single flight", '0', [](Tournament& t) { AutoElimPanelsSingleFlight(t, ElimPanelKind::Rest, 3, false); }},
      {"double flight", '0', [](Tournament& t) { AutoElimPanelsDoubleFlight(t, ElimPanelKind::Rest, 3, false); }},
      {"cross hatch", '2', [](Tournament& t) { CrossHatchElimPanels(t, ElimPanelKind::Rest, false); }},
  };
  for (const Pass& pass : passes)
    for (bool voted : {false, true}) {
      SCOPED_TRACE(std::string(pass.name) + (voted ? ", a vote cast" : ", no vote"));
      ElimPanelWorld w(3, pass.system);
      fourQuarters(w);
      for (int r = 1; r <= 4; ++r) w.room(r);
      for (int j = 11; j <= 30; ++j) w.judge(j, 0, 9, 1);
      w.judge(40, 0, 9, 1);
      // The crossed pair for debate 1: circle neutral and neutral circle.
      w.t.TeamJudgeElimPref(1, 11) = w.t.TeamJudgeElimPref(8, 12) = 1;
      w.t.TeamJudgeElimPref(8, 11) = w.t.TeamJudgeElimPref(1, 12) = 2;
      w.seat(1, 1) = 40;
      if (voted) w.vote(1, 1) = 1;
      BuildElimJudgeStack(w.t, ElimPanelKind::Rest);
      RecountElimSeats(w.t);
      pass.run(w.t);
      if (voted) EXPECT_EQ(w.panel(1), std::vector<int>{40});
      else EXPECT_GT(w.panel(1).size(), 1u);
      EXPECT_EQ(w.vote(1, 1), voted ? 1 : 0);
      for (int k = 2; k <= 4; ++k)
        for (int s = 1; s <= 11; ++s) EXPECT_NE(w.seat(k, s), 40) << k;
    }
}

// Double flight on every screen and rule set, where one debate of a pair
// has a vote: that debate keeps its judges, its empty seats, its votes and
// its room; the other debate of the pair is staffed as it would be alone
// (judges who fit it, in its empty seats) and shares the kept room; no other
// pair is given that room. Without a vote both debates share one panel.
TEST(ElimPanelAuto, DoubleFlightStaffsTheDebateBesideOneWithAVote) {
  const PanelScreen screens[] = {
      {"circle/strike, ratings", ElimPanelKind::Rest, '0', 3},
      {"circle/strike, mutual preference", ElimPanelKind::Rest, '2', 3},
      {"1-6", ElimPanelKind::RestJP, '2', 3},
      {"double octafinals", ElimPanelKind::Doub, '0', 5},
      {"double octafinals, 1-6", ElimPanelKind::DoubJP, '2', 5},
      {"triple octafinals, general", ElimPanelKind::Trip, '0', 6},
      {"triple octafinals, ratings variant", ElimPanelKind::Trip, '1', 6},
      {"triple octafinals, preference", ElimPanelKind::Trip, '2', 6},
      {"triple octafinals, mutual-preference bands", ElimPanelKind::TripMP, '2', 6},
  };
  enum class Voted { None, First, Second, Both };
  for (const PanelScreen& sc : screens)
    for (Voted voted : {Voted::None, Voted::First, Voted::Second, Voted::Both}) {
      SCOPED_TRACE(std::string(sc.name) + ", votes " + std::to_string(static_cast<int>(voted)));
      const int n = ElimDebateCount(sc.level);
      auto world = [&] {
        auto w = std::make_unique<ElimPanelWorld>(sc.level, sc.system);
        for (int k = 1; k <= 2 * n; ++k) {
          w->school(400 + k, k % 2 + 1);
          w->team(k, 400 + k);
        }
        for (int k = 1; k <= n; ++k) w->debate(k, k, 2 * n + 1 - k);
        for (int j = 101; j <= 100 + 2 * n + 8; ++j) {
          w->judge(j, 0, 9, 1);
          for (int team = 1; team <= 2 * n; ++team) w->t.TeamJudgeElimPref(team, j) = 1;
        }
        for (int r = 1; r <= n + 2; ++r) w->room(r);
        w->t.ElimDoubleFlight = 1;
        return w;
      };
      auto run = [&](ElimPanelWorld& w) {
        BuildElimJudgeStack(w.t, sc.kind);
        RecountElimSeats(w.t);
        AutoElimPanelsDoubleFlight(w.t, sc.kind, 3, false);
      };
      // The pair of debate 1, as the pass draws it without a vote.
      auto plain = world();
      run(*plain);
      ASSERT_EQ(plain->panel(1).size(), 3u);
      int partner = 0;
      for (int k = 2; k <= n; ++k)
        if (plain->panel(k) == plain->panel(1)) partner = k;
      ASSERT_NE(partner, 0);
      ASSERT_EQ(plain->roomOf(partner), plain->roomOf(1));
      if (voted == Voted::None) continue;

      auto w = world();
      // The debates with a vote: one judge (from outside the stack), one
      // vote, two empty seats, a room of their own.
      std::vector<int> heard;
      if (voted != Voted::Second) heard.push_back(1);
      if (voted != Voted::First) heard.push_back(partner);
      const int keptRoom = n + 2;
      w->judge(99);
      for (int k : heard) {
        w->seat(k, 1) = static_cast<Int>(k == 1 ? 98 : 99);
        w->vote(k, 1) = 2;
        w->roomOf(k) = keptRoom;
      }
      run(*w);
      for (int k : heard) {
        EXPECT_EQ(w->panel(k), std::vector<int>{k == 1 ? 98 : 99}) << k;
        EXPECT_EQ(w->vote(k, 1), 2) << k;
        EXPECT_EQ(w->roomOf(k), keptRoom) << k;
      }
      if (voted == Voted::Both) continue;
      const int open = voted == Voted::First ? partner : 1;
      // Staffed as alone: three judges who fit it and sit nowhere else.
      const std::vector<int> panel = w->panel(open);
      EXPECT_EQ(panel.size(), 3u);
      for (int j : panel) {
        EXPECT_EQ(w->t.ElimJudgeColumn(j, open), 1) << j;
        int seats = 0;
        for (int k = 1; k <= n; ++k)
          for (int s = 1; s <= 11; ++s) seats += w->seat(k, s) == j ? 1 : 0;
        EXPECT_EQ(seats, 1) << j;
      }
      EXPECT_EQ(w->roomOf(open), keptRoom);
      for (int k = 1; k <= n; ++k)
        if (k != 1 && k != partner) EXPECT_NE(w->roomOf(k), keptRoom) << k;
    }
}

TEST(ElimPanelAuto, DumpEmptiesPanelsAndVotes) {
  ElimPanelWorld w(3, '0');
  fourQuarters(w);
  w.seat(2, 1) = 5;
  w.vote(2, 1) = 1;
  w.roomOf(2) = 7;
  w.seat(1, 1, 2) = 6;  // another level
  DumpElimPanels(w.t);
  EXPECT_EQ(w.seat(2, 1), 0);
  EXPECT_EQ(w.vote(2, 1), 0);
  EXPECT_EQ(w.roomOf(2), 7);
  EXPECT_EQ(w.seat(1, 1, 2), 6);
}

TEST(ElimPanelRooms, FreeRoomsInRoomNumberOrder) {
  ElimPanelWorld w(4, '0');
  for (int s = 401; s <= 416; ++s) w.school(s, 1);
  for (int n = 1; n <= 16; ++n) w.team(n, 400 + n);
  for (int k = 1; k <= 8; ++k) w.debate(k, k, 17 - k);
  for (int r = 1; r <= 6; ++r) w.room(r);
  AssignElimRooms(w.t);
  for (int k = 1; k <= 6; ++k) EXPECT_EQ(w.roomOf(k), k);
  EXPECT_EQ(w.roomOf(7), 0);
  EXPECT_EQ(w.roomOf(8), 0);
}

TEST(ElimPanelRooms, OtherDivisionsRoomsAndCarryOver) {
  ElimPanelWorld w(3, '0', 2);
  fourQuarters(w);
  for (int r = 1; r <= 8; ++r) w.room(r);
  w.t.TournLines[14] = "FSQODTFQSODT";  // division 2's semifinals share block 3
  w.t.ElimTeam(2, 2, 1, 1) = 60;
  w.t.ElimRoom(2, 2, 1) = 1;
  w.t.RoomDivisions(2, 2) = 0;  // a room division 2 may not use, typed in anyway
  w.t.ElimRoom(2, 2, 2) = 2;
  // Team 6 (debate 3) debated in room 8 in the octafinals.
  w.debate(4, 9, 6, 4);
  w.roomOf(4, 4) = 8;
  AssignElimRooms(w.t);
  EXPECT_EQ(w.roomOf(1), 3);
  EXPECT_EQ(w.roomOf(2), 4);
  EXPECT_EQ(w.roomOf(3), 8);
  EXPECT_EQ(w.roomOf(4), 5);

  // A typed room is taken when it is 0-400 and refused otherwise.
  ElimRoomTyping typing;
  EXPECT_TRUE(TypeElimRoom(w.t, typing, 1, "12"));
  EXPECT_EQ(w.roomOf(1), 12);
  EXPECT_TRUE(TypeElimRoom(w.t, typing, 1, ""));
  EXPECT_EQ(w.roomOf(1), 0);
  typing.begin();  // the box left and typed in anew
  EXPECT_FALSE(TypeElimRoom(w.t, typing, 1, "401"));
  EXPECT_FALSE(TypeElimRoom(w.t, typing, 1, "99999"));
  EXPECT_EQ(w.roomOf(1), 0);
}

// A room typed key by key into the box of debate 1 (room 7 before the
// typing) on a panel screen, whose keys each take the number, and on the
// triple octafinal rooms, where 0 takes nothing: a key that makes the number
// one outside 0-400 leaves the room the debate held before the typing, not a
// part of the number typed on the way. A typing begins afresh when the box
// gets the focus again ("|").
TEST(ElimPanelRooms, ARoomTypedOnPast400KeepsTheRoomHeldBeforeTheTyping) {
  struct Case {
    const char* what;
    int level;                      // 3: a panel screen; 6: the triple octafinal rooms
    std::vector<std::string> keys;  // the box's text after each key
    int room;                       // the room after the last key
    bool taken;                     // the last key's number is taken
  } cases[] = {
      {"418", 3, {"4", "41", "418"}, 7, false},
      {"41", 3, {"4", "41"}, 41, true},
      {"2000", 3, {"2", "20", "200", "2000"}, 7, false},
      {"418, then 3 over the room shown", 3, {"4", "41", "418", "3"}, 3, true},
      {"the box emptied", 3, {"4", ""}, 0, true},
      {"5, then 541 in the box again", 3, {"5", "|", "54", "541"}, 5, false},
      {"418 on the triples", 6, {"4", "41", "418"}, 7, false},
      {"41 on the triples", 6, {"4", "41"}, 41, true},
      {"the box emptied on the triples", 6, {"4", ""}, 7, true},
      {"5, then 541 on the triples again", 6, {"5", "|", "54", "541"}, 5, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ElimPanelWorld w(c.level, '0');
    for (int r : {3, 5, 7, 41, 54}) w.room(r);
    w.debate(1, 1, 2);
    w.roomOf(1) = 7;
    ElimRoomTyping typing;
    bool taken = false;
    for (const std::string& key : c.keys) {
      if (key == "|") {
        typing.begin();
        continue;
      }
      taken = c.level == 6 ? TypeTripleRoom(w.t, typing, 1, 1, key).has_value() : TypeElimRoom(w.t, typing, 1, key);
    }
    EXPECT_EQ(w.roomOf(1), c.room);
    EXPECT_EQ(taken, c.taken);
  }
}

// A room of an elimination level holds one debate a flight: the flighted
// schedule gives the two debates of a room flights A and B, so a room typed
// for a third debate, or one that another division's debate of the time
// block holds, is not taken at the key: the screen asks, naming the debates
// that hold it, and a Yes takes it. The panel screens' boxes, the triple
// octafinal rooms and the results screen's room box alike.
TEST(ElimPanelRooms, ARoomTypedForAThirdDebateIsAskedAbout) {
  struct Case {
    const char* what;
    int level;  // 3: a panel screen and the results screen; 6: the triple octafinal rooms
    int typed;
    const char* holders;  // "" for a room free for debate 3
  } cases[] = {
      {"the pair's room", 3, 5, "Team 1 vs. Team 8 and Team 2 vs. Team 7"},
      {"a room with one debate: flight B", 3, 6, ""},
      {"division 2's room of the block", 3, 7, "Team 50 vs. Team 51 (division 2)"},
      {"an empty room", 3, 8, ""},
      {"the pair's room on the triples", 6, 5, "Team 1 vs. Team 8 and Team 2 vs. Team 7"},
      {"a room with one debate on the triples", 6, 6, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ElimPanelWorld w(c.level, '0', 2);
    fourQuarters(w);
    for (int r = 1; r <= 8; ++r) w.room(r);
    w.roomOf(1) = w.roomOf(2) = 5;
    w.roomOf(4) = 6;
    w.roomOf(3) = 1;
    w.team(50, 0, 2);
    w.team(51, 0, 2);
    w.debate(1, 50, 51, c.level, 2);
    w.roomOf(1, c.level, 2) = 7;
    const std::string text = std::to_string(c.typed);
    const bool held = *c.holders != '\0';
    const std::string question =
        held ? "Room " + text + " holds " + c.holders +
                   " at this time: a room holds one debate a flight, and Team 3 vs. Team 6 would meet one of them "
                   "there at one time.  Give it the room all the same?"
             : "";
    EXPECT_EQ(ElimRoomHolder(w.t, c.level, 1, 3, c.typed).debate != 0, held);
    ElimRoomTyping typing;
    ElimRoomHeld asked;
    const bool taken = c.level == 6 ? TypeTripleRoom(w.t, typing, 1, 3, text, &asked).has_value()
                                    : TypeElimRoom(w.t, typing, 3, text, &asked);
    EXPECT_EQ(taken, !held);
    EXPECT_EQ(asked.room, held ? c.typed : 0);
    EXPECT_EQ(asked.question, question);
    EXPECT_EQ(w.roomOf(3), held ? 1 : c.typed);
    if (held) {
      TakeElimRoom(w.t, c.level, 1, 3, c.typed);  // the operator's Yes
      EXPECT_EQ(w.roomOf(3), c.typed);
      w.roomOf(3) = 1;
    }
    if (c.level == 6) continue;
    // The results screen decides the number once it is whole.
    elims::ElimNumberTyping results;
    auto v = results.key(w.t, c.level, 1, 3, elims::kElimRoomBox, text, true);
    EXPECT_EQ(v.step, held ? elims::ElimNumberTyping::Step::Asked : elims::ElimNumberTyping::Step::Stored);
    EXPECT_EQ(v.message, question);
    EXPECT_EQ(v.stored, c.typed);
    if (!held) continue;
    const auto no = elims::AnswerTypedElimNumber(v, false);
    EXPECT_EQ(no.step, elims::ElimNumberTyping::Step::Refused);
    EXPECT_EQ(no.stored, 1);
    EXPECT_FALSE(elims::TypedElimNumberChanges(w.t, no));
    const auto yes = elims::AnswerTypedElimNumber(v, true);
    EXPECT_EQ(yes.step, elims::ElimNumberTyping::Step::Stored);
    elims::StoreTypedElimNumber(w.t, yes);
    EXPECT_EQ(w.roomOf(3), c.typed);
  }
}

TEST(ElimPanelLevels, BlocksRowsAndCounts) {
  ElimPanelWorld w(3, '0');
  w.t.TournLines[14] = "QSQ   OOFFFF";
  EXPECT_EQ(ElimBlockOfLevel(w.t, 1, 3), 3);  // the last position
  EXPECT_EQ(ElimBlockOfLevel(w.t, 1, 1), 1);  // absent
  EXPECT_EQ(ElimBlockOfLevel(w.t, 2, 1), 6);
  EXPECT_EQ(ElimLevelInBlock(w.t, 1, 4), 0);
  EXPECT_EQ(ElimLevelInBlock(w.t, 2, 1), 4);
  EXPECT_EQ(ElimPageRow(2, 2), 5);
  EXPECT_EQ(ElimPageRow(3, 4), 6);
  EXPECT_EQ(ElimDebateOfRow(3, 3), 0);
  EXPECT_EQ(ElimDebateOfRow(1, 1), 1);
  EXPECT_EQ(ElimDebateCount(6), 32);
  EXPECT_EQ(ElimDebateCount(7), 0);
}

TEST(ElimPanelSave, SaveAllWritesEveryDebateOfTheLevel) {
  TempFolder dir;
  ElimPanelWorld w(3, '0');
  FormatAllFiles(w.t, dir.path());
  fourQuarters(w);
  w.seat(4, 2) = 17;
  w.t.CurrentDivision = 2;
  for (int k = 1; k <= 4; ++k) w.t.ElimTeam(3, 2, k, 1) = static_cast<Int>(k);
  SaveAllElimDebates(w.t);
  EXPECT_EQ(w.t.CurrentElimDebate, 4);
  RecordFile rest = openData(w.t, kERestFile);
  for (int k = 1; k <= 4; ++k) EXPECT_EQ(rest.read(8 + k).substr(60, 60), EncodeElimSegment(w.t, 3, 2, k));
  std::string before = fileBytes(w.t.dataPath("EREST.DAT"));
  w.t.CurrentElimRound = 0;
  SaveAllElimDebates(w.t);
  EXPECT_EQ(fileBytes(w.t.dataPath("EREST.DAT")), before);
}

}  // namespace
}  // namespace kalv::test
