// Every way of deleting a contestant or a judge leaves its number in memory
// as a start-up load of the files would: an entrant typed in later under the
// number inherits nothing (not stopped, not rated, no flight).

#include <functional>

#include "ContestantEntry.h"
#include "EntryFixture.h"
#include "data/FileSet.h"
#include "data/Loader.h"
#include "data/QuadsModel.h"
#include "data/Savers.h"
#include "entry/JudgeEntry.h"
#include "entry/LeagueActivation.h"
#include "entry/TabularEntry.h"
#include "entry/TeamEntry.h"
#include "placement/BallotJudgeChange.h"

namespace kalv::test {

namespace {

constexpr int kTeam = 5, kJudge = 7, kSchool = 405;

struct Deletion : EntryFixture {
  // A contestant and a judge of school 405 with every field of their own set.
  void enterBoth() {
    setFormat('1', 2);
    addSchool(kSchool, "Central High", 3);
    TeamRecord team;
    team.name = "Central AB";
    team.code = "CAB";
    team.rating = "7";
    team.school = std::to_string(kSchool);
    team.sameRoom = 'Y';
    team.stop = 'Y';
    team.flight = 'A';
    team.fourPersonLock = 1;
    team.partner = 9;
    team.division = 2;
    team.externalId = "4321";
    putRecord(kTeamFile, kTeam, team.encode());
    ApplyTeamRecord(t, kTeam, team.encode());
    t.MaxTeam = kTeam;
    JudgeRecord judge;
    judge.name = "Lee, Al";
    judge.school = std::to_string(kSchool);
    judge.prelim.fill(true);
    judge.elim.fill(true);
    judge.divisions.fill(true);
    judge.region = 3;
    judge.rating = 'B';
    judge.column = '2';
    judge.hired = '1';
    judge.stop = '1';
    judge.committed = 4;
    judge.hiredRounds = 2;
    judge.externalId = "987";
    putRecord(kJudgeFile, kJudge, judge.encode());
    ApplyJudgeRecord(t, kJudge, judge.encode());
    t.MaxJudge = kJudge;
  }

  // The tabular page showing the school.
  std::unique_ptr<TabularEditor> schoolPage() {
    auto page = std::make_unique<TabularEditor>(t, dialogs);
    t.CurrentSchool = kSchool;
    page->ShowSchoolGrid();
    return page;
  }

  // The two numbers' own fields in memory against a start-up load of the folder.
  void expectAsLoaded(const char* path) {
    auto loaded = makeTournament();
    Tournament& f = *loaded;
    SetAppFolder(f, t.AppFolder);
    ASSERT_EQ(LoadDataFiles(f).outcome, LoadOutcome::Loaded) << path;
    const int n = kTeam;
    EXPECT_EQ(Trim(t.TeamName[n]), Trim(f.TeamName[n])) << path;
    EXPECT_EQ(Trim(t.TeamCode[n]), Trim(f.TeamCode[n])) << path;
    EXPECT_EQ(t.TeamRating[n], f.TeamRating[n]) << path;
    EXPECT_EQ(t.TeamSchool[n], f.TeamSchool[n]) << path;
    EXPECT_EQ(t.RoomPriority[n], f.RoomPriority[n]) << path;
    EXPECT_EQ(t.StopScheduling[n], f.StopScheduling[n]) << path;
    EXPECT_EQ(t.FlightRequest[n], f.FlightRequest[n]) << path;
    EXPECT_EQ(t.FourPersonLock[n], f.FourPersonLock[n]) << path;
    EXPECT_EQ(t.PartnerTeam[n], f.PartnerTeam[n]) << path;
    EXPECT_EQ(t.TeamDivision[n], f.TeamDivision[n]) << path;
    EXPECT_EQ(t.TeamExternalId[n], f.TeamExternalId[n]) << path;
    EXPECT_EQ(t.TeamActivated[n], f.TeamActivated[n]) << path;
    const int j = kJudge;
    EXPECT_EQ(Trim(t.JudgeName[j]), Trim(f.JudgeName[j])) << path;
    EXPECT_EQ(t.JudgeSchool[j], f.JudgeSchool[j]) << path;
    for (int r = 1; r <= kMaxRound; ++r)
      EXPECT_EQ(t.PrelimAvailability(j, r), f.PrelimAvailability(j, r)) << path << " round " << r;
    for (int b = 1; b <= kMaxBlock; ++b)
      EXPECT_EQ(t.ElimAvailability(j, b), f.ElimAvailability(j, b)) << path << " block " << b;
    for (int d = 1; d <= kMaxDivision; ++d)
      EXPECT_EQ(t.DivisionEligibility(j, d), f.DivisionEligibility(j, d)) << path << " division " << d;
    EXPECT_EQ(t.JudgeRegion[j], f.JudgeRegion[j]) << path;
    EXPECT_EQ(t.JudgeRating[j], f.JudgeRating[j]) << path;
    EXPECT_EQ(t.JudgeColumn[j], f.JudgeColumn[j]) << path;
    EXPECT_EQ(t.JudgeHired[j], f.JudgeHired[j]) << path;
    EXPECT_EQ(t.JudgeStop[j], f.JudgeStop[j]) << path;
    EXPECT_EQ(t.JudgeCommitment(j, 1), f.JudgeCommitment(j, 1)) << path;
    EXPECT_EQ(t.JudgeCommitment(j, 2), f.JudgeCommitment(j, 2)) << path;
    EXPECT_EQ(t.JudgeExternalId[j], f.JudgeExternalId[j]) << path;
    EXPECT_EQ(t.JudgeActivated[j], f.JudgeActivated[j]) << path;
  }
};

TEST_F(Deletion, EveryPathLeavesTheNumbersAsAStartUpLoadWould) {
  struct Path {
    const char* name;
    std::function<void(Deletion&)> remove;
  };
  const Path paths[] = {
      // The deletion step of the two record screens. (Showing the emptied
      // number afterwards presets a new judge's availability, as showing any
      // free number does.)
      {"the record screens",
       [](Deletion& x) {
         TeamEditor team(x.t, x.dialogs);
         x.t.CurrentTeam = kTeam;
         team.ShowTeam();
         team.clearRecord();
         JudgeEditor judge(x.t, x.dialogs);
         x.t.CurrentJudge = kJudge;
         judge.ShowJudge();
         judge.clearRecord();
       }},
      {"the tabular page's emptied rows",
       [](Deletion& x) {
         auto page = x.schoolPage();
         ASSERT_EQ(page->teamRowNumber[0], kTeam);
         ASSERT_EQ(page->judgeRowNumber[0], kJudge);
         page->f.teams[0].name.clear();
         page->f.judges[0].name.clear();
         page->SaveGridSchool();
       }},
      {"the tabular page's school deletion",
       [](Deletion& x) {
         auto page = x.schoolPage();
         x.dialogs.yesNo.push_back(true);
         page->deleteButton();
       }},
      {"the league erase",
       [](Deletion& x) {
         x.setFormat('B', 2);
         x.dialogs.yesNo.push_back(true);
         EraseDeactivatedEntrants(x.t, x.dialogs, "proceed");
       }},
  };
  for (const Path& p : paths) {
    enterBoth();
    p.remove(*this);
    ASSERT_TRUE(IsBlankName(t.TeamName[kTeam])) << p.name;
    ASSERT_TRUE(IsBlankName(t.JudgeName[kJudge])) << p.name;
    expectAsLoaded(p.name);
  }
}

TEST_F(Deletion, AContestantTypedIntoAFreedRowIsScheduled) {
  for (int n = 1; n < kTeam; ++n) addTeam(n, "Other " + std::to_string(n));
  enterBoth();
  auto page = schoolPage();
  page->f.teams[0].name.clear();
  page->SaveGridSchool();
  page->ShowSchoolGrid();
  ASSERT_EQ(page->teamRowNumber[0], kTeam);  // the lowest free number again
  page->f.teams[0] = {" North CD", " NCD", "", "", "", "1", false};
  page->SaveGridSchool();
  EXPECT_EQ(t.TeamName[kTeam], Left("North CD", 24));
  EXPECT_EQ(t.StopScheduling[kTeam], 0);
  EXPECT_EQ(t.FlightRequest[kTeam], 0);
  EXPECT_EQ(t.TeamRating[kTeam], 0);
  EXPECT_EQ(record(kTeamFile, kTeam).substr(94), "0     ");  // no web number of the deleted contestant
}

// A deleted contestant's opponents keep naming its number in their rounds;
// a contestant entered under the number later is another: those rounds name
// it no more, so that nothing placed on the deleted contestant's debate
// reaches the new one, and the next start loads them as memory holds them.
TEST_F(Deletion, ADeletedContestantsDebatesPassToNobodyEnteredUnderItsNumber) {
  for (int n = 1; n <= 4; ++n) addTeam(n, "Other " + std::to_string(n));
  addJudge(3, "Lee, Al");
  addJudge(4, "Ray, Bo");
  for (const auto& [a, b] : {std::pair{1, 2}, std::pair{3, 4}}) {
    t.Opponent(a, 1) = static_cast<Int>(b);
    t.Opponent(b, 1) = static_cast<Int>(a);
    t.DebateSide(a, 1) = 1;
    t.DebateSide(b, 1) = 2;
    t.BallotJudge(a, 1, 1) = t.BallotJudge(b, 1, 1) = 3;
  }
  t.Opponent(4, 2) = 2;  // a one-sided entry naming the number already
  for (int n = 1; n <= 4; ++n) SaveTeamResults(t, n);

  DeleteContestant(t, dialogs, 2);
  EXPECT_EQ(t.Opponent(1, 1), 2);  // as long as the number has no name
  EnterContestant(t, dialogs, 2, "New Entry");
  ASSERT_EQ(Trim(t.TeamName[2]), "New Entry");
  EXPECT_EQ(t.Opponent(1, 1), 0);
  EXPECT_EQ(t.Opponent(4, 2), 0);
  EXPECT_EQ(t.Opponent(3, 1), 4);  // a debate between named contestants stays
  // A judge put on the first contestant's debate reaches no one else.
  t.CurrentRound = 1;
  t.SelectedAff = 1;
  t.SelectedNeg = t.Opponent(1, 1);
  t.SelectedJudge1 = 3;
  ASSERT_TRUE(ballotjudge::ApplyJudge(t, 1, 4, 0));
  EXPECT_EQ(t.BallotJudge(1, 1, 1), 4);
  for (int r = 1; r <= kMaxRound; ++r) {
    EXPECT_EQ(t.Opponent(2, r), 0) << r;
    EXPECT_EQ(t.BallotJudge(2, r, 1), 0) << r;
  }
  const auto fresh = reloaded();
  EXPECT_EQ(DifferingTables(t, *fresh), "");
}

TEST_F(Deletion, TheQuadsKeepTheSeedPositionOfADeletedNumber) {
  // Round 9 holds the quads: position 5 (Other 2 against Other 3 at position
  // 124, judge 1 in room 2, decided) is record 5 of PResult.DAT, beside the
  // rounds of contestant 5.
  setLine(10, "PPPPPPPPQ");
  for (int n = 1; n <= kTeam; ++n) addTeam(n, "Other " + std::to_string(n));
  addJudge(1, "Lee, Al");
  addRoom(2, "Hall 2");
  for (const auto& [position, team] : {std::pair{5, 2}, std::pair{124, 3}}) {
    t.Opponent(position, kQuadsRound) = static_cast<Int>(team);
    t.BallotJudge(position, kQuadsRound, 1) = 1;
    t.DebateRoom(position, kQuadsRound) = 2;
    t.BallotDecision(position, kQuadsRound, 1) = static_cast<Int>(position == 5 ? 1 : 2);
  }
  t.Opponent(kTeam, 1) = 4;
  SaveQuadsDebate(t, 5);
  SaveTeamResults(t, kTeam);

  TeamEditor team(t, dialogs);
  t.CurrentTeam = kTeam;
  team.ShowTeam();
  team.clearRecord();
  const auto fresh = reloaded();
  for (const Tournament* x : {&t, fresh.get()}) {
    const char* which = x == &t ? "memory" : "the next start";
    EXPECT_EQ(x->Opponent(kTeam, 1), 0) << which;
    EXPECT_EQ(x->Opponent(5, kQuadsRound), 2) << which;
    EXPECT_EQ(x->BallotJudge(5, kQuadsRound, 1), 1) << which;
    EXPECT_EQ(x->DebateRoom(5, kQuadsRound), 2) << which;
    EXPECT_EQ(x->BallotDecision(5, kQuadsRound, 1), 1) << which;
  }
}

}  // namespace
}  // namespace kalv::test
