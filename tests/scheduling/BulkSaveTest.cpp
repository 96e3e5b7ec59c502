// The bulk actions of pairing and placement save as one: a write failing
// partway leaves every data file and every table as before the action, and
// without a failure the action stores every team it touched.

#include <functional>

#include "SchedulingFixture.h"
#include "pairing/CommitPairList.h"
#include "pairing/DivisionSchedules.h"
#include "pairing/PresetPairing.h"
#include "pairing/RoundScheduler.h"
#include "placement/JudgeDispatch.h"
#include "placement/RoomRules.h"

namespace kalv::test {
namespace {

struct BulkSave : SchedulingFixture {
  // Eight teams of their own schools, paired 1-2, 3-4, ... in rounds 1 and 2,
  // all stored; two judges and rooms enough for round 1.
  void division() {
    setPlan(1, "PPPLLL");
    addTeamsOwnSchools(1, 8);
    for (int r = 1; r <= 2; ++r)
      for (int a = 1; a <= 7; a += 2) pair(r, a, a + 1);
    storeAll();
    t.TournLines[15] = "0000";
    for (int j = 1; j <= 4; ++j) {
      t.JudgeName[j] = "Judge " + std::to_string(j);
      t.JudgeCommitment(j, 1) = 6;
      for (int r = 1; r <= kMaxRound; ++r) t.PrelimAvailability(j, r) = 1;
      t.DivisionEligibility(j, 1) = 1;
      t.RoomName[j] = "Room " + std::to_string(j);
      t.RoomBuilding[j] = 1;
      t.RoomAccess[j] = 2;
      for (int r = 1; r <= kMaxRound; ++r) t.RoomPrelimAvailability(j, r) = 1;
      t.RoomDivisions(j, 1) = 1;
    }
    t.MaxJudge = t.MaxRoom = 4;
  }
};

TEST_F(BulkSave, AFailedWritePartwayPutsBackFilesAndTables) {
  SchedulerVariant variant;
  auto dispatch = [&](int type) {
    SchedulerChoice c;
    c.type = type;
    c.erase = true;
    dialogs.yesNo = {true};
    DispatchScheduling(t, dialogs, variant, c, [](const std::string&) { return true; });
  };
  const struct {
    const char* what;
    std::function<void()> action;
    std::function<bool()> done;  // the action's mark in the tables
  } cases[] = {
      {"the commit of a power-matched round",
       [&] {
         for (int k = 1; k <= 4; ++k) t.PairList(k, 0) = k, t.PairList(k, 1) = 9 - k;
         CommitPairList(t, 3);
       },
       [&] { return t.Opponent(1, 3) == 8 && t.Opponent(4, 3) == 5; }},
      {"the erasing of a scheduled round", [&] { dispatch(kOneRound); },
       [&] { return t.Opponent(1, 1) == 0 && t.Opponent(8, 1) == 0 && t.Opponent(1, 2) == 2; }},
      {"a preset round paired",
       [&] {
         t.CurrentRound = 3;
         PairPresetRound(t, dialogs, PresetOptionsFor(TournamentFormat(t), 3, false));
       },
       [&] { return t.Opponent(1, 3) > 0 && t.Opponent(8, 3) > 0; }},
      {"a small division scheduled", [&] { dispatch(kSmallDivision); },
       [&] { return t.PlacementMode == 35 && t.Opponent(1, 1) > 0 && t.Opponent(8, 1) > 0; }},
      {"judges placed", [&] { placement::RunJudgeScheduling(t, {}, 0); },
       [&] { return t.BallotJudge(1, 1, 1) > 0 && t.BallotJudge(7, 1, 1) > 0; }},
      {"rooms assigned", [&] { placement::RunRoomAssignment(t, placement::RoomRule::MinimizeMoves, false, 0); },
       [&] { return t.DebateRoom(1, 1) > 0 && t.DebateRoom(7, 1) > 0; }},
  };
  for (const auto& c : cases) {
    *tp = std::move(*makeTournament());
    SetUp();
    division();
    const DataTables tables = t;
    const auto before = files();
    ASSERT_FALSE(c.done()) << c.what;
    {
      WriteFaults faults;
      faults.failWrite(3);  // after the journal's record and the first file
      EXPECT_THROW(c.action(), FileError) << c.what;
      EXPECT_GE(faults.writes, 3) << c.what;
    }
    ASSERT_GT(before.size(), 1u);
    EXPECT_TRUE(static_cast<const DataTables&>(t) == tables) << c.what;
    EXPECT_TRUE(files() == before) << c.what;

    c.action();
    EXPECT_TRUE(c.done()) << c.what;
    EXPECT_TRUE(allStored()) << c.what;
    EXPECT_FALSE(files() == before) << c.what;
  }
}

}  // namespace
}  // namespace kalv::test
