#include "../scheduling/SchedulingFixture.h"
#include "PlacementInvariants.h"
#include "pairing/ManualSave.h"

#include <functional>

#include "data/RecordFile.h"

namespace kalv::test {
namespace {

// Round 2: 1 against 2 in room 1 with judge 1, 3 against 4 in room 2, with
// ballots entered for every team.
struct ManualSave : SchedulingFixture {
  void SetUp() override {
    SchedulingFixture::SetUp();
    addTeamsOwnSchools(1, 5);
    for (int n = 1; n <= 3; ++n) {
      t.RoomName[n] = "Room " + std::to_string(n);
      t.JudgeName[n] = "Judge " + std::to_string(n);
    }
    t.WorkTable.fill(0);
    t.CurrentRound = 2;
    pair(2, 1, 2);
    pair(2, 3, 4);
    t.DebateRoom(1, 2) = t.DebateRoom(2, 2) = 1;
    t.DebateRoom(3, 2) = t.DebateRoom(4, 2) = 2;
    for (int team = 1; team <= 4; ++team) {
      t.BallotJudge(team, 2, 1) = static_cast<Int>(team <= 2 ? 1 : 2);
      t.BallotDecision(team, 2, 1) = static_cast<Int>(team % 2 + 1);
      t.Speaker1Points(team, 2, 1) = 28;
      t.Speaker3Points(team, 2, 1) = 27;
    }
    storeAll();
  }
  void debate(int aff, int neg, int room, int judge) {
    t.SelectedAff = static_cast<Int>(aff);
    t.SelectedNeg = static_cast<Int>(neg);
    t.CurrentRoom = static_cast<Int>(room);
    t.SelectedJudge1 = static_cast<Int>(judge);
    t.SelectedJudge2 = t.SelectedJudge3 = 0;
  }
  bool hasBallot(int team) const { return t.BallotDecision(team, 2, 1) != 0 && t.Speaker1Points(team, 2, 1) == 28; }
  bool ballotCleared(int team) const {
    return t.BallotDecision(team, 2, 1) == 0 && t.Speaker1Points(team, 2, 1) == 0 && t.Speaker3Points(team, 2, 1) == 0;
  }
};

TEST_F(ManualSave, CorrectingRoomOrJudgeKeepsTheBallots) {
  debate(1, 2, 3, 3);
  EXPECT_EQ(SaveManualDebate(t), "Last:  Team 1 vs. Team 2      Room: Room 3      Judge: Judge 3");
  EXPECT_EQ(t.DebateRoom(1, 2), 3);
  EXPECT_EQ(t.DebateRoom(2, 2), 3);
  EXPECT_EQ(t.BallotJudge(1, 2, 1), 3);
  EXPECT_EQ(t.WorkTable(3, 2), 1);
  EXPECT_TRUE(hasBallot(1));
  EXPECT_TRUE(hasBallot(2));
  EXPECT_TRUE(hasBallot(3));
  EXPECT_TRUE(allStored());
}

TEST_F(ManualSave, NewDebateClearsBallotsAndFreesFormerPartners) {
  debate(1, 3, 1, 1);
  SaveManualDebate(t);
  EXPECT_EQ(t.Opponent(1, 2), 3);
  EXPECT_EQ(t.Opponent(3, 2), 1);
  EXPECT_EQ(t.DebateSide(3, 2), 2);
  for (int team : {1, 3, 2, 4}) EXPECT_TRUE(ballotCleared(team)) << team;
  for (int team : {2, 4}) {
    EXPECT_EQ(t.Opponent(team, 2), 0);
    EXPECT_EQ(t.DebateSide(team, 2), 0);
    EXPECT_EQ(t.DebateRoom(team, 2), 0);
    EXPECT_EQ(t.BallotJudge(team, 2, 1), 0);
  }
  EXPECT_TRUE(allStored());

  debate(0, 3, 1, 1);
  EXPECT_EQ(SaveManualDebate(t), "");
}

// A new debate of two teams from debates of two flights takes neither
// flight: it begins alike for both, in the room and with the judges chosen.
// A debate saved again keeps its flight.
TEST_F(ManualSave, ANewDebateTakesTheFlightOfNeitherOldOne) {
  for (int team = 1; team <= 4; ++team) t.DebateFlight(team, 2) = static_cast<Int>(team <= 2 ? 1 : 2);
  t.PullFlag(3, 2) = 1;
  storeAll();
  const auto before = std::make_unique<Tournament>(t);
  debate(1, 3, 3, 2);
  SaveManualDebate(t);
  auto problems = CheckDebatesAlike(t, 2);
  for (auto& p : CheckNewDebatesBeginClean(*before, t, 2)) problems.push_back(p);
  EXPECT_TRUE(problems.empty()) << PlacementProblemText(problems);
  EXPECT_EQ(t.DebateFlight(1, 2), 0);
  EXPECT_EQ(t.PullFlag(3, 2), 0);
  EXPECT_EQ(t.DebateRoom(3, 2), 3);
  EXPECT_EQ(t.BallotJudge(3, 2, 1), 2);
  EXPECT_TRUE(allStored());
  // Saved again with the sides reversed: the debate's flight, held on its
  // first-listed team, goes with it to the other team.
  t.DebateFlight(1, 2) = 2;
  storeAll();
  debate(3, 1, 1, 2);
  SaveManualDebate(t);
  EXPECT_EQ(t.DebateSide(3, 2), 1);
  EXPECT_EQ(t.DebateFlight(3, 2), 2);
  EXPECT_EQ(t.DebateFlight(1, 2), 2);
  EXPECT_TRUE(allStored());
}

TEST_F(ManualSave, ByeFreesThePartner) {
  debate(2, 0, 1, 1);
  dialogs.yesNo = {false};
  EXPECT_EQ(AssignManualBye(t, dialogs), "You decided not to assign a bye.");
  EXPECT_EQ(dialogs.lastText(), "Are you sure you want to assign a bye to Team 2?");
  EXPECT_EQ(t.Opponent(2, 2), 1);
  dialogs.yesNo = {true};
  EXPECT_EQ(AssignManualBye(t, dialogs), "Bye Assigned:  Team 2");
  EXPECT_EQ(t.RoundOutcome(2, 2), 1);
  EXPECT_EQ(t.Opponent(2, 2), 0);
  EXPECT_EQ(t.Opponent(1, 2), 0);
  EXPECT_EQ(t.DebateRoom(1, 2), 0);
  EXPECT_TRUE(ballotCleared(1));
  EXPECT_TRUE(ballotCleared(2));
  EXPECT_TRUE(hasBallot(3));
  EXPECT_EQ(t.CurrentRoom, 0);
  EXPECT_TRUE(allStored());
}

// A write that fails part-way through a debate or a bye (after the new
// debate's teams, before the partners it frees) leaves no half-changed round:
// files and tables are as they were, and the same action then succeeds.
TEST_F(ManualSave, AFailedWritePutsTheWholeRoundBack) {
  const struct {
    const char* what;
    std::function<std::string()> action;
  } cases[] = {
      {"a new debate",
       [&] {
         debate(1, 3, 1, 1);
         return SaveManualDebate(t);
       }},
      {"a bye",
       [&] {
         debate(2, 0, 1, 1);
         dialogs.yesNo = {true};
         return AssignManualBye(t, dialogs);
       }},
  };
  for (const auto& c : cases) {
    const DataTables tables = t;
    const auto before = files();
    {
      WriteFaults faults;
      faults.failWrite(2);
      EXPECT_THROW(c.action(), FileError) << c.what;
    }
    EXPECT_TRUE(static_cast<const DataTables&>(t) == tables) << c.what;
    EXPECT_TRUE(files() == before) << c.what;
    EXPECT_FALSE(c.action().empty()) << c.what;
    EXPECT_TRUE(allStored()) << c.what;
    EXPECT_FALSE(files() == before) << c.what;
    static_cast<DataTables&>(t) = tables;
    storeAll();
  }
}

}  // namespace
}  // namespace kalv::test
