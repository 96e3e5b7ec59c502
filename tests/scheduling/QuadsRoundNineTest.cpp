// Round 9 of a tournament with a quads round belongs to the quads: the round
// plan refuses a quads round beside another division's round 9 and the
// reverse, the scheduler refuses either, and the round-9 readers skip the
// quads positions.

#include <set>

#include "SchedulingFixture.h"
#include "pairing/RoundScheduler.h"
#include "placement/RoundCheck.h"
#include "results/PacketPages.h"
#include "results/StandingsLines.h"
#include "setup/SetupFields.h"

namespace kalv::test {
namespace {

TEST(QuadsRoundNinePlan, QuadsAndAnotherRoundNineExcludeEachOther) {
  using R9 = std::array<std::string, 4>;
  struct Case {
    int division;
    std::string typed;
    R9 roundNine;
    int divisions;
    FieldVerdict expected;
  } cases[] = {
      {1, "Q", {"Q", "N", "N", ""}, 3, {}},
      {1, "q", {"q", "P", "N", ""}, 3, {FieldVerdict::Refused, kQuadsRoundNineRefusal}},
      {1, "Q", {"Q", "N", "H", ""}, 3, {FieldVerdict::Refused, kQuadsRoundNineRefusal}},
      {1, "Q", {"Q", "N", "H", ""}, 2, {}},  // division 3 is not in use
      {2, "P", {"Q", "P", "N", ""}, 2, {FieldVerdict::Refused, kRoundNineBesideQuadsRefusal}},
      {2, "N", {"Q", "N", "N", ""}, 2, {}},
      {2, "P", {"P", "P", "N", ""}, 2, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.division) + " " + c.typed);
    EXPECT_EQ(CheckQuadsRoundNine(c.division, 9, c.typed, c.roundNine, c.divisions), c.expected);
  }
  EXPECT_EQ(CheckQuadsRoundNine(1, 8, "Q", {"P", "P", "P", "P"}, 4), FieldVerdict{});
}

struct QuadsRoundNine : SchedulingFixture {
  std::set<std::string> built = {"frm7SetBracketQ", "Frm5DoHighHigh"};
  SchedulerVariant variant;
  DispatchOutcome proceed() {
    SchedulerChoice c;
    c.type = kOneRound;
    return DispatchScheduling(t, dialogs, variant, c, [this](const std::string& s) { return built.count(s) > 0; });
  }
};

TEST_F(QuadsRoundNine, TheSchedulerRefusesARoundNineBesideTheQuads) {
  dialogs.messagesAllowed = 2;
  setFormat('1', 2);
  setPlan(1, "PPHHHHHHQ");
  setPlan(2, "PPHHHHHHP");
  t.CurrentRound = 9;
  t.CurrentDivision = 1;
  EXPECT_EQ(proceed().kind, DispatchOutcome::StayOpen);
  ASSERT_EQ(dialogs.messages.size(), 1u);
  EXPECT_EQ(dialogs.messages[0].text, kRoundNineQuadsClash);
  t.CurrentDivision = 2;
  EXPECT_EQ(proceed().kind, DispatchOutcome::StayOpen);
  EXPECT_EQ(dialogs.messages.size(), 2u);
  setPlan(2, "PPHHHHHHN");
  t.CurrentDivision = 1;
  const DispatchOutcome o = proceed();
  EXPECT_EQ(o.kind, DispatchOutcome::Show);
  EXPECT_EQ(o.screen, "frm7SetBracketQ");
}

TEST_F(QuadsRoundNine, ReadersOfRoundNineSkipTheQuadsPositions) {
  setFormat('1', 2);
  setPlan(1, "PPPPPPPPQ");
  setPlan(2, "PPPPPPPPN");
  // Team 5 of division 2 stands at nothing in round 9, but position 5 of the
  // quads holds team 60 on side 1 with points entered.
  t.TeamName[5] = "Five";
  t.TeamDivision[5] = 2;
  t.DebateSide(5, 1) = 1;
  t.Speaker1Points(5, 1, 1) = 27;
  t.Opponent(5, 9) = 60;
  t.DebateSide(5, 9) = 1;
  t.Speaker1Points(5, 9, 1) = 27;
  t.CurrentDivision = 2;
  results::ScanRounds(t, true);
  EXPECT_EQ(t.CurrentRound, 1);
  EXPECT_EQ(t.ThroughRound, 1);
  EXPECT_TRUE(results::IsQuadsRound(t, 2, 9));
  EXPECT_TRUE(results::IsQuadsRound(t, 1, 9));
  EXPECT_FALSE(results::IsQuadsRound(t, 1, 8));
  const displays::RoundCheckResult check = displays::CheckRound(t, 1, 9);
  for (const auto& f : check.frames) EXPECT_TRUE(f.marked.empty());
}

}  // namespace
}  // namespace kalv::test
