// Round 9 of a tournament with a quads round belongs to the quads: the round
// plan refuses a quads round beside another division's round 9 and the
// reverse, the scheduler refuses either, and the round-9 readers skip the
// quads positions.

#include <functional>
#include <set>

#include "SchedulingFixture.h"
#include "data/QuadsModel.h"
#include "data/maint/EraseRound.h"
#include "entry/EntryCommon.h"
#include "pairing/ApdaScheduler.h"
#include "pairing/Conflicts.h"
#include "pairing/ManualSchedule.h"
#include "pairing/OnScreenBoard.h"
#include "pairing/RoundScheduler.h"
#include "pairing/SmallDivisions.h"
#include "pairing/UilPresets.h"
#include "placement/JudgeChange.h"
#include "placement/PlacementCommon.h"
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

// Division 1 plays the quads ("PPPPPPPPQ"): its seeds stand at positions
// 1-32 and 97-128 of round 9 with sides, judges and rooms. Division 2 has
// eight rounds ("PPPPPPPPN") and contestants numbered up to 128, so their
// round-9 entries are those of the quads' positions.
struct QuadsBeside : QuadsRoundNine {
  void SetUp() override {
    QuadsRoundNine::SetUp();
    setFormat('1', 2);
    setPlan(1, "PPPPPPPPQ");
    setPlan(2, "PPPPPPPPN");
    t.QuadsDivision = 1;
    for (int u = 1; u <= 32; ++u) {
      addTeam(200 + u, 0, 1);
      addTeam(300 + u, 0, 1);
      const int lower = QuadsOpposite(u);
      t.Opponent(u, kQuadsRound) = static_cast<Int>(200 + u);
      t.Opponent(lower, kQuadsRound) = static_cast<Int>(300 + u);
      t.DebateSide(u, kQuadsRound) = 1;
      t.DebateSide(lower, kQuadsRound) = 2;
      t.BallotJudge(u, kQuadsRound, 1) = t.BallotJudge(lower, kQuadsRound, 1) = static_cast<Int>(u);
      t.DebateRoom(u, kQuadsRound) = t.DebateRoom(lower, kQuadsRound) = static_cast<Int>(u);
    }
  }
  // Division 2's contestants first..last, each of its own school.
  void divisionTwo(int first, int last) { addTeamsOwnSchools(first, last, 2); }
  // Every round-9 entry of the 128 positions, as one text.
  std::string quadsEntries() const {
    std::string s;
    for (int p = 1; p <= kQuadsPositions; ++p) {
      s += std::to_string(t.Opponent(p, kQuadsRound)) + "," + std::to_string(t.DebateSide(p, kQuadsRound)) + "," +
           std::to_string(t.RoundOutcome(p, kQuadsRound)) + "," + std::to_string(t.DebateRoom(p, kQuadsRound));
      for (int slot = 1; slot <= kMaxSlot; ++slot) s += "," + std::to_string(t.BallotJudge(p, kQuadsRound, slot));
      s += ";";
    }
    return s;
  }
  // The files of the data folder that differ from `before`, by name.
  std::string changedFiles(const Files& before) const {
    std::string names;
    const Files now = files();
    for (const auto& [path, bytes] : now)
      if (!before.count(path) || before.at(path) != bytes) names += " " + path.substr(path.rfind('/') + 1);
    for (const auto& [path, bytes] : before)
      if (!now.count(path)) names += " " + path.substr(path.rfind('/') + 1) + " (gone)";
    return names;
  }
  DispatchOutcome proceed(int type, bool erase) {
    SchedulerChoice c;
    c.type = type;
    c.erase = erase;
    return DispatchScheduling(t, dialogs, variant, c, [](const std::string&) { return true; });
  }
};

// Division 2's nine contestants 120-128 have no schedule: the quads' seeds
// at 120-128 are not theirs. Their nine-team round robin needs a round 9,
// which the quads hold: it is refused, erase ticked or not, and no team's
// rounds change, in memory or on disk.
TEST_F(QuadsBeside, AnotherDivisionsNineTeamRoundRobinIsRefused) {
  divisionTwo(120, 128);
  storeAll();
  EXPECT_FALSE(DivisionScheduled(t, 2));
  const std::string entries = quadsEntries();
  t.CurrentDivision = 2;
  dialogs.messagesAllowed = 2;
  for (bool erase : {false, true}) {
    EXPECT_EQ(proceed(kRoundRobin, erase).kind, DispatchOutcome::MainMenu) << erase;
    EXPECT_EQ(dialogs.lastText(), kNineTeamRoundRobinBesideQuads) << erase;
    EXPECT_EQ(quadsEntries(), entries) << erase;
    EXPECT_TRUE(allStored()) << erase;
    for (int team = 120; team <= 128; ++team) EXPECT_EQ(t.Opponent(team, 1), 0) << team;
  }
  EXPECT_EQ(dialogs.messages.size(), 2u);
}

// Every whole-division schedule of division 2 writes its rounds and leaves
// round 9, the quads', as it stood.
TEST_F(QuadsBeside, WholeDivisionSchedulesLeaveTheQuadsAlone) {
  struct Case {
    const char* what;
    char format;
    int first, last;  // division 2's contestants
    std::string plan;
    bool pairs;  // the run pairs round 1 (UIL's clearing alone does not)
    std::function<void(QuadsBeside&)> run;
  } cases[] = {
      {"sixteen-team round robin", '1', 113, 128, "PPPPPPPPN", true,
       [](QuadsBeside& f) { f.proceed(kRoundRobin, false); }},
      {"small division", '1', 120, 128, "PPPPPPPPN", true, [](QuadsBeside& f) { f.proceed(kSmallDivision, false); }},
      {"six teams", '1', 123, 128, "PPPPPPPPN", true, [](QuadsBeside& f) { f.proceed(kSmallDivision, false); }},
      {"a ninth preset round in the plan all the same", '1', 120, 128, "PPPPPPPPP", true,
       [](QuadsBeside& f) { f.proceed(kSmallDivision, false); }},
      {"quad pools", 'U', 101, 128, "PPPPPPPPN", true, [](QuadsBeside& f) { f.proceed(kRoundRobin, false); }},
      {"UIL presets clearing the division first", '1', 120, 128, "PPPPPPPPN", false,
       [](QuadsBeside& f) { ClearUilSchedule(f.t, 2); }},
  };
  for (const Case& c : cases) {
    SetUp();
    dialogs.messagesAllowed = 10;
    setFormat(c.format, 2);
    setPlan(2, c.plan);
    divisionTwo(c.first, c.last);
    if (c.format == 'U')
      for (int team = c.first; team <= c.last; ++team) t.TeamRating[team] = static_cast<Int>(1 + (team - c.first) / 7);
    storeAll();
    const std::string entries = quadsEntries();
    t.CurrentDivision = 2;
    t.CurrentRound = 1;
    c.run(*this);
    EXPECT_EQ(quadsEntries(), entries) << c.what;
    if (c.pairs) EXPECT_GT(t.Opponent(c.first, 1), 0) << c.what << ": division 2 is scheduled";
    for (int p = 1; p <= kQuadsPositions; ++p) EXPECT_TRUE(stored(p)) << c.what << ", position " << p;
  }
}

// While the quads hold round 9, no division is counted a round 9 of its own,
// and the one-round writers refuse round 9 of another division.
TEST_F(QuadsBeside, NoDivisionHasARoundNineBesideTheQuads) {
  divisionTwo(120, 128);
  setPlan(2, "PPPPPPPPP");  // as a data folder may hold it, whatever the setup screens allow
  EXPECT_EQ(placement::LastRoundOfDivision(t, 1), 8);
  EXPECT_EQ(placement::LastRoundOfDivision(t, 2), 8);
  EXPECT_EQ(PresetRoundCount(t, 2), 8);
  EXPECT_EQ(PairedRoundCount(t, 2), 8);
  EXPECT_FALSE(DivisionScheduled(t, 2));
  // The quads' seeds and judges are no rounds of division 2's teams: team 125
  // stands where the quads' position 125 (seed 304, judge 4) stands.
  EXPECT_FALSE(MetInAnyRound(t, 125, 304, 0));
  t.JudgeName[4] = "Judge 4";
  pair(2, 125, 126);
  t.CurrentRound = 2;
  t.SelectedAff = 125;
  judgechange::SetUpDebate(t, judgechange::RulesOf(judgechange::System::Pref));
  EXPECT_TRUE(judgechange::TypedJudgeFits(t, judgechange::RulesOf(judgechange::System::Pref), 4, nullptr));
  setPlan(1, "PPPPPPPPP");  // no quads: round 9 is every division's own again
  EXPECT_TRUE(MetInAnyRound(t, 125, 304, 0));
  EXPECT_EQ(placement::LastRoundOfDivision(t, 1), 9);
  EXPECT_EQ(PresetRoundCount(t, 2), 9);
  EXPECT_TRUE(DivisionScheduled(t, 2));
  setPlan(1, "PPPPPPPPQ");

  storeAll();
  const std::string entries = quadsEntries();
  const auto before = files();
  dialogs.messagesAllowed = 4;
  t.CurrentDivision = 2;
  t.CurrentRound = 9;
  EXPECT_EQ(ProceedApdaRound(t, dialogs, true).kind, ApdaProceed::NotHere);
  EXPECT_EQ(dialogs.lastText(), kRoundNineQuadsClash);
  ManualSchedule manual(t, dialogs);
  t.SelectedAff = 120;
  t.SelectedNeg = 121;
  manual.save();
  EXPECT_EQ(dialogs.lastText(), kRoundNineHeldByQuads);
  t.SelectedAff = 122;
  manual.bye();
  EXPECT_EQ(dialogs.lastText(), kRoundNineHeldByQuads);
  EXPECT_EQ(ConfirmEraseRound(t, dialogs, true, 2, 9, EraseLevel::All), EraseOutcome::Refused);
  EXPECT_EQ(dialogs.lastText(), kRoundNineHeldByQuads);
  EXPECT_EQ(quadsEntries(), entries);
  EXPECT_EQ(changedFiles(before), "");
  // The on-screen board looks for the next power-matched round up to round 8.
  OnScreenBoard board(t);
  t.CurrentRound = 8;
  setPlan(2, "PPPPPPPPH");
  board.ChooseBoardRound();
  EXPECT_EQ(t.CurrentRound, 8) << "the board never takes round 9 beside the quads";
}

}  // namespace
}  // namespace kalv::test
