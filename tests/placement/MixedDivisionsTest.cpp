// Generated rounds of divisions on different judge systems side by side (the
// nine-point and six-category preference scales, ratings and random), with
// panels of one to three judges, the divisions beside the nine-point ones
// flighted or not. Every route that places or moves judges runs in turn on
// the round, the automatic judge screen again after the moves from another
// debate and the flight swaps, over the judges they left; after each one,
// every division of the round keeps the
// invariants (no judge twice in a flight, in any slot and any division; no
// strike on the debate's own scale, no judge the division may not have, no
// conflict), and at the end the round check of every division agrees.

#include <algorithm>
#include <random>
#include <vector>

#include "PlacementInvariants.h"
#include "PlacementScreenFixture.h"
#include "placement/BoardPasses.h"
#include "placement/BoardRound.h"
#include "placement/ExtraJudgeList.h"
#include "placement/ExtraJudges.h"
#include "placement/ExtraJudges2.h"
#include "placement/FlightSwap.h"
#include "placement/JudgeChange.h"
#include "placement/JudgeSystems.h"
#include "placement/NinePointDisplay.h"
#include "placement/PrefDisplay.h"
#include "placement/PrefPlacement.h"
#include "placement/PrefSwaps.h"
#include "placement/RoundCheck.h"

namespace kalv::test {
namespace {

constexpr int kMixedRound = 2;
constexpr int kMixedSchools = 30;

struct MixedShape {
  std::string systems;  // the judge system of each division, in order
  int panel;            // judges a debate
  bool flighted;        // the divisions beside the nine-point ones
  int debates;          // a division
  // Judges in the slots beyond the panel of every fourth debate, as panels
  // set on a board stand while a screen works with fewer judges a debate.
  bool seatsBeyond = false;
};

std::string MixedShapeText(const MixedShape& s, std::uint32_t seed) {
  return "systems " + s.systems + (s.flighted ? " flighted" : "") + ", panels of " + std::to_string(s.panel) +
         (s.seatsBeyond ? " and seats beyond them" : "") + ", " + std::to_string(s.debates) +
         " debates a division, seed " + std::to_string(seed);
}

struct MixedDivisionsTest : PlacementScreenFixture {
  std::mt19937 gen;
  MixedShape shape{};

  int draw(int n) { return static_cast<int>(gen() % static_cast<unsigned>(n)); }
  bool chance(int percent) { return draw(100) < percent; }
  int divisions() const { return static_cast<int>(shape.systems.size()); }
  char systemOf(int d) const { return shape.systems[static_cast<std::size_t>(d - 1)]; }

  // A sheet value on the team's own scale: the nine-point teams strike with
  // 9 and give 6 to 8 freely, the others strike with 6.
  int sheetValue(bool ninePoint) {
    const int x = draw(100);
    if (x < 5) return 0;
    if (ninePoint) return x < 10 ? 9 : 1 + draw(8);
    return x < 15 ? 6 : 1 + draw(5);
  }

  void pairDivision(int d, int r) {
    std::vector<int> teams;
    for (int n = 1; n <= t.MaxTeam; ++n)
      if (t.TeamDivision[n] == d) teams.push_back(n);
    std::shuffle(teams.begin(), teams.end(), gen);
    for (std::size_t k = 0; k + 1 < teams.size(); k += 2) debate(r, teams[k], teams[k + 1]);
  }

  void generate(const MixedShape& s, std::uint32_t seed) {
    SetUp();
    shape = s;
    gen.seed(seed);
    t.rng.seed(seed);
    setFormat('1', s.panel);
    t.TournLines[8][2] = static_cast<char>('0' + divisions());
    t.DivisionCount = static_cast<Int>(divisions());
    t.TournLines[10] = "";
    t.TournLines[15] = s.systems + std::string(static_cast<std::size_t>(kMaxDivision - divisions()), '0');
    for (int d = 1; d <= kMaxDivision; ++d) t.TournLines[10] += "PPPPPPNNNN";
    for (int d = 1; d <= divisions(); ++d) t.DivisionSettings(d, 6) = s.flighted && systemOf(d) != '3' ? 1 : 0;
    for (int k = 1; k <= kMixedSchools; ++k) region(400 + k, k % 6);
    for (int d = 1; d <= divisions(); ++d)
      for (int k = 1; k <= 2 * s.debates; ++k) team(t.MaxTeam + 1, 401 + draw(kMixedSchools), d);
    const int judges = std::min(kMaxEntity, s.panel * s.debates * divisions() * 5 / 4 + 20);
    for (int j = 1; j <= judges; ++j) {
      judge(j, chance(20) ? 0 : 401 + draw(kMixedSchools), 6, draw(6));
      t.JudgeRating[j] = static_cast<Int>(std::array<int, 4>{1, 2, 3, 10}[static_cast<std::size_t>(draw(4))]);
      if (chance(5)) t.PrelimAvailability(j, kMixedRound) = 0;
      if (chance(2)) t.JudgeStop[j] = 1;
      for (int d = 1; d <= divisions(); ++d)
        if (chance(15)) t.DivisionEligibility(j, d) = 0;
    }
    for (int n = 1; n <= t.MaxTeam; ++n)
      for (int j = 1; j <= judges; ++j) {
        t.TeamJudgePref(n, j) = static_cast<Int>(sheetValue(systemOf(t.TeamDivision[n]) == '3'));
        if (chance(2)) t.TeamJudgeBlock(n, j) = 1;
      }
    // Round 1: one judge on each debate, in slot 1, each judge once.
    std::vector<int> pool(static_cast<std::size_t>(judges));
    for (int j = 1; j <= judges; ++j) pool[static_cast<std::size_t>(j - 1)] = j;
    std::shuffle(pool.begin(), pool.end(), gen);
    std::size_t next = 0;
    for (int d = 1; d <= divisions(); ++d) {
      pairDivision(d, 1);
      pairDivision(d, kMixedRound);
    }
    for (int a = 1; a <= t.MaxTeam && next < pool.size(); ++a)
      if (t.DebateSide(a, 1) == 1) judgeDebate(1, a, pool[next++]);
    if (!s.seatsBeyond) return;
    // Round 2: the seats beyond the panel, each judge once, from judges fit
    // to hear the debate (available, eligible, unstruck, not of a school or
    // heard before).
    std::vector<bool> seated(kEnt, false);
    for (int d = 1; d <= divisions(); ++d) {
      const std::vector<int> v = debatesOf(d);
      for (std::size_t k = 0; k < v.size(); k += 4)
        for (int slot = s.panel + 1; slot <= kMaxSlot; ++slot)
          for (int j = 1; j <= judges; ++j) {
            const int a = v[k], n = t.Opponent(a, kMixedRound);
            if (seated[static_cast<std::size_t>(j)] || !fitsBeyond(j, a, n, d)) continue;
            judgeDebate(kMixedRound, a, j, slot);
            seated[static_cast<std::size_t>(j)] = true;
            break;
          }
    }
  }
  bool fitsBeyond(int j, int a, int n, int d) const {
    if (t.PrelimAvailability(j, kMixedRound) != 1 || t.JudgeStop[j] == 1 || t.DivisionEligibility(j, d) != 1)
      return false;
    const int strike = systemOf(d) == '3' ? 9 : 6;
    for (int team : {a, n}) {
      if (t.TeamJudgePref(team, j) >= strike || t.TeamJudgeBlock(team, j) > 0 ||
          placement::SameSchool(t.TeamSchool[team], t.JudgeSchool[j]) || t.BallotJudge(team, 1, 1) == j)
        return false;
    }
    return true;
  }

  // The debates of division d in round r, by their first-listed teams.
  std::vector<int> debatesOf(int d) {
    std::vector<int> v;
    for (int a = 1; a <= t.MaxTeam; ++a)
      if (t.TeamDivision[a] == d && t.DebateSide(a, kMixedRound) == 1) v.push_back(a);
    return v;
  }
  // Empties slot 1 of every third debate of each division, for the hand
  // routes to fill.
  void emptySomeSlots() {
    for (int d = 1; d <= divisions(); ++d) {
      const std::vector<int> v = debatesOf(d);
      for (std::size_t k = 0; k < v.size(); k += 3) judgeDebate(kMixedRound, v[k], 0);
    }
  }
  // The rows of the display of division d as its activation leaves them.
  void prepareDisplay(int d) {
    const int r = kMixedRound;
    t.CurrentDivision = static_cast<Int>(d);
    t.CurrentRound = static_cast<Int>(r);
    t.ThroughRound = static_cast<Int>(r);
    switch (systemOf(d)) {
      case '3': displays::RebuildPrefRows(t, d, r); break;
      case '2': displays::PrepareDisplayRound(t, d, r); break;
      default: displays::CountDisplayTotals(t, r); break;
    }
    displays::CountHaveNeed(t, r);
    displays::BuildDisplayOrder(t, d, r, displays::kOrderAff);
  }

  judgechange::System changeSystemOf(int d) const {
    return systemOf(d) == '3'   ? judgechange::System::Nine
           : systemOf(d) == '2' ? judgechange::System::Pref
                                : judgechange::System::Rating;
  }
  // The change screen of each division's system, opened from the division's
  // display on each debate in turn, onto a debate with a seat to fill: the
  // first candidate of column 1, else of column 2; or, with `moves`, "Move
  // from another debate": the first judge of column 4 (one already judging
  // this round, in any division), by a click or, on every other debate, by
  // his typed number where the screen takes it.
  void changeScreens(bool moves) {
    for (int d = 1; d <= divisions(); ++d) {
      const judgechange::System system = changeSystemOf(d);
      const judgechange::Rules& rules = judgechange::RulesOf(system);
      prepareDisplay(d);
      bool typed = false;
      for (int a : debatesOf(d)) {
        if (system != judgechange::System::Nine) judgechange::MarkJudgeTeams(t);
        t.SelectedAff = static_cast<Int>(a);
        t.ModeCode = 1;
        judgechange::SetUpDebate(t, rules);
        if (!judgechange::PanelTakesJudge(t, rules)) continue;
        judgechange::Options o;
        o.filter = system == judgechange::System::Pref ? 1 : 0;
        const judgechange::Columns c = judgechange::BuildCandidates(t, rules, o);
        if (!moves) {
          for (std::size_t k = 0; k < 2; ++k)
            if (!c.col[k].empty()) {
              judgechange::ChooseJudge(t, rules, c.col[k].front().judge, false, false);
              break;
            }
          continue;
        }
        // The first of column 4 outside the region constraint.
        int j = 0;
        for (const judgechange::Candidate& k : c.col[3])
          if (!k.geography) {
            j = k.judge;
            break;
          }
        if (!j || j == t.SelectedJudge1 || j == t.SelectedJudge2 || j == t.SelectedJudge3) continue;
        typed = !typed;
        judgechange::ChooseJudge(t, rules, j, true, typed && judgechange::TypedJudgeFits(t, rules, j, nullptr));
      }
    }
  }
  // The flight letter of every other debate with a judge clicked on the
  // schedule display of each flighted division.
  void flightLetters() {
    for (int d = 1; d <= divisions(); ++d) {
      if (!IsFlighted(t, d)) continue;
      bool click = false;
      for (int a : debatesOf(d)) {
        click = !click;
        if (click && t.BallotJudge(a, kMixedRound, 1) > 0)
          displays::SwapFlights(t, a, kMixedRound, t.DebateFlight(a, kMixedRound) == 2 ? "B" : "A");
      }
    }
  }

  // Whether a debate of division d has an empty slot.
  bool seatsLeft(int d) {
    for (int a : debatesOf(d))
      for (int s = 1; s <= PrelimSlots(t); ++s)
        if (t.BallotJudge(a, kMixedRound, s) == 0) return true;
    return false;
  }
  // The extra judges view of each division: each extra judge in turn onto
  // the first debate it may take that has an empty slot, while one is left.
  void extraJudges() {
    for (int d = 1; d <= divisions(); ++d) {
      prepareDisplay(d);
      const bool ninePoint = systemOf(d) == '3';
      displays::ListExtraJudges(t, d, kMixedRound);
      std::vector<int> extra;
      for (int i = 1; i <= t.SortList5.count; ++i) extra.push_back(t.SortList5.itemNumber(i));
      for (int c : extra) {
        if (!seatsLeft(d)) break;
        if (ninePoint) displays::ListDebatesForJudge(t, c, displays::ExtraScale::NinePoint);
        else displays::BuildJudgeOptions(t, d, kMixedRound, c);
        for (int q = 1; q <= t.SortList4.count; ++q) {
          const int a = placement::KeyTeam(t.SortList4[q]);
          int slot = 0;
          for (int s = PrelimSlots(t); s >= 1; --s)
            if (a && t.BallotJudge(a, kMixedRound, s) == 0) slot = s;
          if (slot && displays::PlaceExtraJudge(t, kMixedRound, c, q, slot)) break;
        }
      }
    }
  }

  std::vector<PlacementRoute> routes() {
    const int r = kMixedRound;
    std::vector<PlacementRoute> v;
    auto each = [&](char wanted, const std::string& name, std::function<void(Tournament&, int)> run) {
      for (int d = 1; d <= divisions(); ++d)
        if ((wanted == '*' && systemOf(d) != '3') || systemOf(d) == wanted)
          v.push_back({name + " on division " + std::to_string(d), [d, run](Tournament& x) { run(x, d); }, {}});
    };
    auto ninePointPasses = [r](Tournament& x, int d) {
      x.CurrentRound = static_cast<Int>(r);
      displays::BuildDisplayOrder(x, d, r, displays::kOrderAff);
      displays::AssignJudgesByDifference(x, d, r, displays::DifferenceOptions{displays::kWithinThree, true, 0});
    };
    each('3', "the nine-point display's Assign Judges", ninePointPasses);
    each('*', "the automatic judge screen", [r](Tournament& x, int d) {
      ASSERT_TRUE(placement::PlaceJudgeRound(placement::JudgeRun{x, d, r, {}, nullptr}, 0));
    });
    each('3', "Erase Judges and Assign Judges again", [r, ninePointPasses](Tournament& x, int d) {
      displays::EraseAndSaveRoundJudges(x, d, r);
      ninePointPasses(x, d);
    });
    each('3', "the nine-point optimiser", [r](Tournament& x, int d) { displays::OptimizeDisplayRound(x, d, r); });
    each('2', "the six-category display's passes after Erase Judges", [r](Tournament& x, int d) {
      displays::EraseDivisionJudges(x, d, r);
      displays::PlaceJudgesCascade(x, d, r, false);
    });
    each('2', "the six-category optimiser", [r](Tournament& x, int d) {
      displays::PrepareDisplayRound(x, d, r);
      displays::OptimizeAndSave(x, d, r, false);
    });
    each('2', "the board's Automatic Judges/Rooms after its Erase", [r](Tournament& x, int d) {
      board::EraseBoardJudges(x, d, r);
      bool ignoreGeography = false;
      ASSERT_TRUE(board::AutomaticJudgesCommand(x, d, r, ignoreGeography));
    });
    each('2', "the board's optimiser", [r](Tournament& x, int d) { board::OptimizeSwapsCommand(x, d, r); });
    v.push_back({"the judge change screens",
                 [this](Tournament&) {
                   emptySomeSlots();
                   changeScreens(false);
                 },
                 {}});
    // Judges moved from debate to debate, flights swapped on the display, and
    // the automatic judge screen again over what they left, its assignments
    // kept: kept judges may now link debates in chains.
    v.push_back({"the change screens' moves from another debate",
                 [this](Tournament&) {
                   emptySomeSlots();
                   changeScreens(true);
                 },
                 {}});
    v.push_back({"the display's flight letters", [this](Tournament&) { flightLetters(); }, {}});
    each('*', "the automatic judge screen again, assignments kept", [r](Tournament& x, int d) {
      ASSERT_TRUE(placement::PlaceJudgeRound(placement::JudgeRun{x, d, r, {}, nullptr}, 0));
    });
    // The extra judges view keeps the geography of the judge's school, not
    // the judge's own region: the checks after it leave geography out.
    v.push_back({"the extra judges views",
                 [this](Tournament&) {
                   emptySomeSlots();
                   extraJudges();
                 },
                 [](PlacementRules& rules) { rules.ignoreGeography = true; }});
    return v;
  }
};

TEST_F(MixedDivisionsTest, EveryRouteKeepsEveryDivisionOfTheRound) {
  const MixedShape shapes[] = {
      {"320", 1, false, 14},       {"320", 2, true, 14},        {"320", 3, false, 14},
      {"2031", 1, true, 10},       {"2031", 2, false, 10},      {"2031", 3, true, 10},
      {"320", 1, false, 14, true}, {"2031", 1, true, 10, true}, {"2031", 2, false, 10, true},
  };
  for (const MixedShape& s : shapes)
    for (std::uint32_t seed : {1u, 2u}) {
      generate(s, seed);
      PlacementRules rules;
      rules.round = kMixedRound;
      const auto problems = CheckEveryRoute(t, routes(), rules);
      EXPECT_TRUE(problems.empty()) << MixedShapeText(s, seed) << PlacementProblemText(problems);
      // The round check of each division sees what the invariants see.
      for (int d = 1; d <= divisions(); ++d) {
        const displays::RoundCheckResult check = displays::CheckRound(t, d, kMixedRound);
        for (const displays::CheckFrameId id :
             {displays::kJudgeTooOften, displays::kJudgeBlocked, displays::kJudgeBlockedDivision})
          EXPECT_EQ(check.frames[id].problems, 0)
              << MixedShapeText(s, seed) << ", division " << d << ", round check frame " << id;
      }
    }
}

}  // namespace
}  // namespace kalv::test
