// Every way of deleting a contestant or a judge leaves its number in memory
// as a start-up load of the files would: an entrant typed in later under the
// number inherits nothing (not stopped, not rated, no flight).

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ContestantEntry.h"
#include "EntryFixture.h"
#include "data/FileSet.h"
#include "data/Loader.h"
#include "data/SaveOperation.h"
#include "data/maint/BackupRestore.h"
#include "data/print/RecordingBackend.h"
#include "data/QuadsModel.h"
#include "data/Savers.h"
#include "elims/ElimBracket.h"
#include "elims/QuadsTriples.h"
#include "entry/JudgeEntry.h"
#include "entry/LeagueActivation.h"
#include "entry/TabularEntry.h"
#include "entry/TeamEntry.h"
#include "exchange/EntryListUpload.h"
#include "placement/BallotJudgeChange.h"
#include "results/FourPersonOrder.h"
#include "standings/Standings.h"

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

// A judge put on the debate of a deleted contestant's opponent reaches the
// opponent alone, in every round: the deleted number keeps nothing of it,
// in memory and for the next start. (Round 9 of records 1-128 may keep a
// quads seed position, but nothing a save writes there for a number
// without a name.)
TEST_F(Deletion, AJudgePutOnADeletedContestantsDebateStaysWithItsOpponent) {
  for (int round : {2, 9}) {
    SCOPED_TRACE("round " + std::to_string(round));
    FormatAllFiles(t, folder.path());
    ResetDataTables(t);
    ASSERT_EQ(LoadDataFiles(t).outcome, LoadOutcome::Loaded);
    setLine(10, "PPPPPPPPP ");
    for (int n = 1; n <= 4; ++n) addTeam(n, "Other " + std::to_string(n));
    addJudge(3, "Lee, Al");
    addJudge(4, "Ray, Bo");
    for (const auto& [a, b] : {std::pair{1, 2}, std::pair{3, 4}}) {
      t.Opponent(a, round) = static_cast<Int>(b);
      t.Opponent(b, round) = static_cast<Int>(a);
      t.DebateSide(a, round) = 1;
      t.DebateSide(b, round) = 2;
      t.BallotJudge(a, round, 1) = t.BallotJudge(b, round, 1) = 3;
    }
    for (int n = 1; n <= 4; ++n) SaveTeamResults(t, n);
    TeamEditor team(t, dialogs);
    t.CurrentTeam = 2;
    team.ShowTeam();
    team.clearRecord();
    ASSERT_EQ(t.Opponent(1, round), 2);
    t.CurrentRound = static_cast<Int>(round);
    t.SelectedAff = 1;
    t.SelectedNeg = 2;
    t.SelectedJudge1 = 3;
    ASSERT_TRUE(ballotjudge::ApplyJudge(t, 1, 4, 0));
    EXPECT_EQ(t.BallotJudge(1, round, 1), 4);
    const auto fresh = reloaded();
    for (const Tournament* x : {&t, fresh.get()}) {
      EXPECT_EQ(x->BallotJudge(2, round, 1), 0) << (x == &t ? "memory" : "the next start");
      EXPECT_EQ(x->DebateSide(2, round), 0) << (x == &t ? "memory" : "the next start");
    }
    EXPECT_EQ(DifferingTables(t, *fresh), "");
  }
}

// A contestant withdrawn from the quads and the eliminations: the places it
// held are its own, and a contestant entered later under its number takes
// none of them. Each place stays empty with the debate's judges, room and
// decisions as they were (a withdrawn contestant's results against the
// others stand), so that no one advances in place of a withdrawn winner.
// Eight contestants of one school; division 1 plays the quads in round 9
// (debate 2: positions 2 and 127) and its eliminations from the
// quarterfinals, where Team2 beat Team7 2-1 and stands in semifinal 2;
// contestant 3 is locked affirmative with partner 2.
TEST_F(Deletion, AContestantEnteredUnderADeletedNumberTakesNoneOfItsPlaces) {
  struct Quads {
    int upper, lower, winner;
  };
  const Quads quadsCases[] = {{7, 2, 2}, {2, 7, 2}, {2, 7, 7}};
  struct Route {
    const char* name;
    bool keepsRounds;  // the contestant list erases every round result
    std::function<void(Deletion&)> enter;
  };
  const Route routes[] = {
      {"the contestant screen", true,
       [](Deletion& x) {
         TeamEditor team(x.t, x.dialogs);
         x.t.CurrentTeam = 2;
         team.ShowTeam();
         team.f.name = "Late Entry AB";
         team.f.division = "1";
         team.saveButton();
       }},
      {"the tabular page", true,
       [](Deletion& x) {
         TabularEditor page(x.t, x.dialogs);
         x.t.CurrentSchool = 401;
         page.ShowSchoolGrid();
         int row = 0;
         while (row < kTabularTeamRows && !page.f.teams[static_cast<std::size_t>(row)].name.empty()) ++row;
         ASSERT_LT(row, kTabularTeamRows);
         ASSERT_EQ(page.teamRowNumber[static_cast<std::size_t>(row)], 2);
         page.f.teams[static_cast<std::size_t>(row)] = {"Late Entry AB", "LEAB", "", "", "", "1", false};
         page.SaveGridSchool();
       }},
      {"the contestant list", false,
       [](Deletion& x) {
         std::vector<std::string> lines;
         for (int n = 1; n <= 8; ++n)
           lines.push_back((n == 2 ? "Late Entry AB" : "Team" + std::to_string(n) + " AB") + ";1;A;B");
         ASSERT_FALSE(ApplyEntryList(x.t, EntryListKind::Teams, lines));
       }},
  };
  for (const Route& route : routes)
    for (const Quads& q : quadsCases) {
      SCOPED_TRACE(std::string(route.name) + ": quads debate 2 between " + std::to_string(q.upper) + " and " +
                   std::to_string(q.lower) + ", won by " + std::to_string(q.winner));
      FormatAllFiles(t, folder.path());
      ResetDataTables(t);
      ASSERT_EQ(LoadDataFiles(t).outcome, LoadOutcome::Loaded);
      setLine(10, "PPPPPPPPQ ");
      setLine(13, "Q");
      addSchool(401, "Central High");
      for (int n = 1; n <= 8; ++n) {
        TeamRecord r;
        r.name = "Team" + std::to_string(n) + " AB";
        r.code = "T" + std::to_string(n);
        r.school = "401";
        r.division = 1;
        if (n == 3) {
          r.fourPersonLock = 1;
          r.partner = 2;
        }
        putRecord(kTeamFile, n, r.encode());
        ApplyTeamRecord(t, n, r.encode());
      }
      t.MaxTeam = 8;
      for (int j = 1; j <= 3; ++j) addJudge(j, "Judge " + std::to_string(j));
      addRoom(1, "Hall 1");
      for (const auto& [p, team] : {std::pair{2, q.upper}, std::pair{127, q.lower}}) {
        t.Opponent(p, kQuadsRound) = static_cast<Int>(team);
        t.DebateSide(p, kQuadsRound) = static_cast<Int>(p == 2 ? 1 : 2);
        t.DebateRoom(p, kQuadsRound) = 1;
        t.BallotJudge(p, kQuadsRound, 1) = 1;
        t.BallotDecision(p, kQuadsRound, 1) = static_cast<Int>(team == q.winner ? 1 : 2);
      }
      SaveQuadsDebate(t, 2);
      t.ElimTeam(3, 1, 2, 1) = 7;
      t.ElimTeam(3, 1, 2, 2) = 2;
      t.ElimRoom(3, 1, 2) = 1;
      for (int seat = 1; seat <= 3; ++seat) {
        t.ElimJudge(3, 1, 2, seat) = static_cast<Int>(seat);
        t.ElimVote(3, 1, 2, seat) = static_cast<Int>(seat == 3 ? 1 : 2);
      }
      t.ElimTeam(2, 1, 2, 1) = 2;
      SaveOneElimDebate(t, 3, 1, 2);
      SaveOneElimDebate(t, 2, 1, 2);
      ResetDataTables(t);
      ASSERT_EQ(LoadDataFiles(t).outcome, LoadOutcome::Loaded);

      TeamEditor team(t, dialogs);
      t.CurrentTeam = 2;
      team.ShowTeam();
      team.clearRecord();
      route.enter(*this);
      ASSERT_EQ(Trim(t.TeamName[2]), "Late Entry AB");

      const auto fresh = reloaded();
      EXPECT_EQ(DifferingTables(t, *fresh), "");
      for (const Tournament* x : {&t, fresh.get()}) {
        SCOPED_TRACE(x == &t ? "memory" : "the next start");
        for (int p = 1; p <= kQuadsPositions; ++p) EXPECT_NE(x->Opponent(p, kQuadsRound), 2) << "position " << p;
        for (int level = 1; level <= kMaxElimLevel; ++level)
          for (int d = 1; d <= kMaxDivision; ++d)
            for (int debate = 1; debate <= ElimDebateCount(level); ++debate)
              for (int side = 1; side <= 2; ++side)
                EXPECT_NE(x->ElimTeam(level, d, debate, side), 2) << "level " << level << " debate " << debate;
        for (int m = 1; m <= kMaxEntity; ++m) EXPECT_NE(x->PartnerTeam[m], 2) << "contestant " << m;
        EXPECT_EQ(x->ElimTeam(3, 1, 2, 1), 7);
        EXPECT_EQ(x->ElimRoom(3, 1, 2), 1);
        for (int seat = 1; seat <= 3; ++seat) {
          EXPECT_EQ(x->ElimJudge(3, 1, 2, seat), seat);
          EXPECT_EQ(x->ElimVote(3, 1, 2, seat), seat == 3 ? 1 : 2);
        }
        if (!route.keepsRounds) continue;
        EXPECT_EQ(x->FourPersonLock[3], 1);
        for (const auto& [p, team] : {std::pair{2, q.upper}, std::pair{127, q.lower}}) {
          EXPECT_EQ(QuadsTeamAt(*x, p), team == 2 ? 0 : team) << "position " << p;
          EXPECT_EQ(x->DebateRoom(p, kQuadsRound), 1) << "position " << p;
          EXPECT_EQ(x->BallotJudge(p, kQuadsRound, 1), 1) << "position " << p;
          EXPECT_EQ(x->BallotDecision(p, kQuadsRound, 1), team == q.winner ? 1 : 2) << "position " << p;
        }
      }
      // The results screen's tally sends no one on in the withdrawn
      // winner's place, nor does the triple octafinals' seeding.
      elims::AdvanceElimLevel(t, 3, 1);
      EXPECT_EQ(t.ElimTeam(2, 1, 2, 1), 0);
      if (!route.keepsRounds) continue;
      elims::SetTripleOctafinalBracket(t, 1);
      EXPECT_EQ(t.ElimTeam(6, 1, 2, 1), q.winner == 2 ? 0 : q.winner);
    }
}

// Four-person partners (format "8"): the two halves of a team each name
// the other, typed one after the other on the contestant screen as it saves
// them: the name and school, the move into the first speaker's box (a save,
// before the lock and partner boxes are reached), the speakers, the lock and
// partner, SAVE. A half may name its partner's number before a contestant is
// entered under it. A link to a contestant ends in the save that deletes
// him, the record of the half that named him written with it: a contestant
// entered later under the number is nobody's partner until one is typed for
// it, and the two halves typed again, in either order or in one save, are a
// pair again; all of it alike whether or not the program was started again,
// or a backup restored, in between. Memory, TEAM.DAT and the next start
// agree, and the combined order of "Print Four Person Teams in Order" lists
// the affirmative half with the partner it names. Contestants 1 and 2 are
// the halves typed, 7 a number still free; the pair 3-4 stands beside them
// throughout.
TEST_F(Deletion, APartnerLinkEndsInTheSaveThatDeletesItsContestant) {
  constexpr int kAff = 1, kNeg = 2, kFree = 7;
  enum class Step {
    Aff,                 // 1 typed: "Aurora AF", locked AFF, partner 2
    Neg,                 // 2 typed: "Aurora NG", locked NEG, partner 1 (after its first save)
    NegPartnerFirst,     // the same, its lock and partner typed before its first save
    NegOnPage,           // 2 typed in a row of the school's page (the lowest free number, no partner)
    NegRefused,          // 2's first save refused by the disk
    PairInOneSave,       // Aff and Neg in one save
    OldEntryAtNeg,       // another contestant stored under 2
    DeleteNeg,           // 2 deleted on the contestant screen
    DeleteNegOnPage,     // 2's row emptied on the school's page
    DeleteNegRefused,    // 2's deletion refused by the disk, then the screen left
    LateEntry,           // "Baxter NG" of another school typed under 2, locked NEG, no partner
    LateEntryNamingAff,  // the same, its partner 1
    AffToFree,           // 1's partner typed again: 7
    FreeHalf,            // 7 typed: "Aurora XN", locked NEG, partner 1 (after its first save)
    Restart,             // the program started again on the folder
    Between,             // nothing; the program started again; a backup restored: each in turn
  };
  using enum Step;
  // What the case leaves: the partners of 1, 2 and 7, and 1's row of the
  // combined order ("" when it has none).
  struct Outcome {
    int aff, neg, free;
    const char* combined;
  };
  struct Case {
    const char* state;
    std::vector<Step> steps;
    Outcome left;
  };
  constexpr const char* kPair = "Aurora AF -- Aurora NG";
  constexpr Outcome kPaired{kNeg, kAff, 0, kPair}, kNone{0, 0, 0, ""};
  const Case cases[] = {
      {"a number no contestant had, its partner typed after its first save", {Aff, Neg}, kPaired},
      {"a number no contestant had, its partner typed before its first save", {Aff, NegPartnerFirst}, kPaired},
      {"a number no contestant had, between the halves", {Aff, Between, Neg}, kPaired},
      {"a number no contestant had, its contestant typed on the school's page", {Aff, NegOnPage}, {kNeg, 0, 0, kPair}},
      {"a number no contestant had, its first save refused by the disk", {Aff, NegRefused, Neg}, kPaired},
      {"a number whose contestant was deleted before the link was typed",
       {OldEntryAtNeg, DeleteNeg, Between, Aff, Neg},
       kPaired},
      {"the partner deleted", {Aff, Neg, DeleteNeg, Between}, kNone},
      {"the partner deleted on the school's page", {Aff, Neg, DeleteNegOnPage, Between}, kNone},
      {"the partner's deletion refused by the disk", {Aff, Neg, DeleteNegRefused, Between}, kPaired},
      {"the partner deleted, a late entry", {Aff, Neg, DeleteNeg, Between, LateEntry}, kNone},
      {"the partner deleted, a late entry naming it",
       {Aff, Neg, DeleteNeg, Between, LateEntryNamingAff},
       {0, kAff, 0, ""}},
      {"the partner deleted, a late entry typed on the school's page",
       {Aff, Neg, DeleteNeg, Between, NegOnPage},
       kNone},
      {"the partner deleted, a late entry refused by the disk once, then typed",
       {Aff, Neg, DeleteNeg, Between, NegRefused, LateEntry},
       kNone},
      {"the partner deleted, the pair typed again, the affirmative half first",
       {Aff, Neg, DeleteNeg, Between, Aff, Neg},
       kPaired},
      {"the partner deleted, the pair typed again, the negative half first",
       {Aff, Neg, DeleteNeg, Between, Neg, Aff},
       kPaired},
      {"the partner deleted, the pair typed again in one save", {Aff, Neg, DeleteNeg, Between, PairInOneSave}, kPaired},
      {"the partner deleted, the link typed again to a free number, then that number's half",
       {Aff, Neg, DeleteNeg, Between, AffToFree, FreeHalf},
       {kFree, 0, kAff, "Aurora AF -- Aurora XN"}},
  };
  enum class Pause { None, Start, Restore };
  const std::pair<Pause, const char*> pauses[] = {
      {Pause::None, ""}, {Pause::Start, ", the program started again"}, {Pause::Restore, ", a backup restored"}};
  TempFolder backup;

  // A half typed as the contestant screen saves it.
  auto typeHalf = [&](int n, const std::string& name, const std::string& school, int lock, int partner,
                      bool partnerFirst) {
    TeamEditor e(t, dialogs);
    t.CurrentTeam = static_cast<Int>(n);
    e.ShowTeam();
    e.f.name = name;
    e.f.schoolNumber = school;
    e.f.division = "1";
    auto lockAndPartner = [&] {
      e.f.lock = lock;
      e.f.partner = partner ? std::to_string(partner) : "";
    };
    if (partnerFirst) lockAndPartner();
    ASSERT_TRUE(e.speakerGotFocus(0));
    e.f.speaker[0] = name + " One";
    e.f.speaker[1] = name + " Two";
    lockAndPartner();
    e.saveButton();
    ASSERT_EQ(Trim(t.TeamName[n]), name);
  };
  auto restart = [&] {
    ResetDataTables(t);
    ASSERT_EQ(LoadDataFiles(t).outcome, LoadOutcome::Loaded);
  };
  // The restore of a backup made a moment before, as the maintenance
  // screen runs it: the program ends, and is started again.
  auto restoreBackup = [&] {
    ASSERT_EQ(ReportText(BackupDataFiles(t, backup.path(), CopyWholeFile), RunKind::Backup), "");
    StoreTournLine(t, 1, "Changed since the backup");
    dialogs.yesNo = {true};
    dialogs.files = {backup.path()};
    dialogs.messagesAllowed = 1;
    EXPECT_THROW(RunRestore(t, dialogs, true), ProgramEnded);
    ASSERT_EQ(dialogs.lastText(), kRestoreSuccess);
    restart();
  };
  // Right after the deletion's save, nothing names the number as a
  // partner, in memory or in TEAM.DAT.
  auto expectNobodyNames = [&](int n) {
    for (int m = 1; m <= kMaxEntity; ++m) {
      EXPECT_NE(t.PartnerTeam[m], n) << "contestant " << m;
      if (!IsBlankName(t.TeamName[m])) EXPECT_NE(ValInt(Field(record(kTeamFile, m), 91, 3)), n) << "record " << m;
    }
  };
  // The rows of the combined order that begin with the affirmative half.
  auto combinedRows = [](Tournament& x) {
    x.CurrentDivision = 1;
    x.ThroughRound = 1;
    ComputeStandings(x);
    std::shared_ptr<PrintRecord> printed;
    auto printer = MakeRecordingPrinter(&printed);
    results::PrintFourPersonTeams(x, *printer);
    std::vector<std::string> rows;
    for (const PrintedText& text : printed->texts)
      if (text.text.starts_with("Aurora AF") || text.text.starts_with("Team3")) rows.push_back(text.text);
    return rows;
  };

  for (const Case& c : cases)
    for (const auto& [pause, told] : pauses) {
      const bool once = std::find(c.steps.begin(), c.steps.end(), Between) == c.steps.end();
      if (once && pause != Pause::None) continue;
      SCOPED_TRACE(std::string(c.state) + told);
      FormatAllFiles(t, folder.path());
      restart();
      setFormat('8', 1);
      addSchool(401, "Aurora High");
      addSchool(402, "Baxter High");
      for (int n = 3; n <= 4; ++n) {
        TeamRecord r;
        r.name = "Team" + std::to_string(n) + " AB";
        r.school = "401";
        r.division = 1;
        r.fourPersonLock = n % 2 ? 1 : 2;
        r.partner = n % 2 ? n + 1 : n - 1;
        putRecord(kTeamFile, n, r.encode());
      }
      restart();
      for (Step step : c.steps) {
        switch (step) {
          case Aff: typeHalf(kAff, "Aurora AF", "401", 1, kNeg, false); break;
          case Neg: typeHalf(kNeg, "Aurora NG", "401", 2, kAff, false); break;
          case NegPartnerFirst: typeHalf(kNeg, "Aurora NG", "401", 2, kAff, true); break;
          case NegOnPage: {
            TabularEditor page(t, dialogs);
            t.CurrentSchool = 401;
            page.ShowSchoolGrid();
            std::size_t row = 0;
            while (row < page.f.teams.size() && !page.f.teams[row].name.empty()) ++row;
            ASSERT_LT(row, page.f.teams.size());
            ASSERT_EQ(page.teamRowNumber[row], kNeg);
            page.f.teams[row] = {"Aurora NG", "ANG", "", "", "", "1", false};
            page.SaveGridSchool();
            ASSERT_EQ(Trim(t.TeamName[kNeg]), "Aurora NG");
            break;
          }
          case NegRefused: {
            WriteFaults faults;
            faults.readOnly("TEAM.DAT");
            TeamEditor e(t, dialogs);
            t.CurrentTeam = kNeg;
            e.ShowTeam();
            e.f.name = "Aurora NG";
            e.f.schoolNumber = "401";
            e.f.division = "1";
            EXPECT_THROW(e.SaveTeam(), FileError);
            ASSERT_TRUE(IsBlankName(t.TeamName[kNeg]));
            break;
          }
          case PairInOneSave: {
            SaveOperation save(t);
            typeHalf(kAff, "Aurora AF", "401", 1, kNeg, false);
            typeHalf(kNeg, "Aurora NG", "401", 2, kAff, false);
            save.commit();
            break;
          }
          case OldEntryAtNeg: addTeam(kNeg, "Withdrawn AB", "WAB", 401); break;
          case DeleteNeg: {
            DeleteContestant(t, dialogs, kNeg);
            ASSERT_TRUE(IsBlankName(t.TeamName[kNeg]));
            expectNobodyNames(kNeg);
            break;
          }
          case DeleteNegOnPage: {
            TabularEditor page(t, dialogs);
            t.CurrentSchool = 401;
            page.ShowSchoolGrid();
            std::size_t row = 0;
            while (row < page.f.teams.size() && page.teamRowNumber[row] != kNeg) ++row;
            ASSERT_LT(row, page.f.teams.size());
            page.f.teams[row].name.clear();
            page.SaveGridSchool();
            ASSERT_TRUE(IsBlankName(t.TeamName[kNeg]));
            expectNobodyNames(kNeg);
            break;
          }
          case DeleteNegRefused: {
            TeamEditor e(t, dialogs);
            t.CurrentTeam = kNeg;
            e.ShowTeam();
            {
              WriteFaults faults;
              faults.readOnly("TEAM.DAT");
              dialogs.yesNo = {true};
              EXPECT_THROW(e.deleteButton(), FileError);
            }
            // The screen shows the contestant as stored, and leaving it saves it so.
            EXPECT_EQ(e.f.name, "Aurora NG");
            EXPECT_EQ(e.f.partner, std::to_string(kAff));
            EXPECT_EQ(t.PartnerTeam[kAff], kNeg);
            e.leave();
            ASSERT_EQ(Trim(t.TeamName[kNeg]), "Aurora NG");
            break;
          }
          case LateEntry: typeHalf(kNeg, "Baxter NG", "402", 2, 0, false); break;
          case LateEntryNamingAff: typeHalf(kNeg, "Baxter NG", "402", 2, kAff, false); break;
          case AffToFree: {
            TeamEditor e(t, dialogs);
            t.CurrentTeam = kAff;
            e.ShowTeam();
            e.f.partner = std::to_string(kFree);
            e.saveButton();
            ASSERT_EQ(t.PartnerTeam[kAff], kFree);
            break;
          }
          case FreeHalf: typeHalf(kFree, "Aurora XN", "401", 2, kAff, false); break;
          case Restart: restart(); break;
          case Between:
            if (pause == Pause::Start) restart();
            if (pause == Pause::Restore) restoreBackup();
            break;
        }
        if (HasFatalFailure()) return;
      }

      auto fresh = reloaded();
      EXPECT_EQ(DifferingTables(t, *fresh), "");
      EXPECT_EQ(Field(record(kTeamFile, kAff), 91, 3), c.left.aff ? R3(c.left.aff) : "   ");
      std::vector<std::string> combined;
      if (*c.left.combined) combined.push_back(c.left.combined);
      combined.push_back("Team3 AB -- Team4 AB");
      for (Tournament* x : {&t, fresh.get()}) {
        SCOPED_TRACE(x == &t ? "memory" : "the next start");
        EXPECT_EQ(x->PartnerTeam[kAff], c.left.aff);
        EXPECT_EQ(x->FourPersonLock[kAff], 1);
        EXPECT_EQ(x->PartnerTeam[kNeg], c.left.neg);
        EXPECT_EQ(x->PartnerTeam[kFree], c.left.free);
        for (int n = 3; n <= 4; ++n) EXPECT_EQ(x->PartnerTeam[n], n % 2 ? n + 1 : n - 1) << n;
        EXPECT_EQ(combinedRows(*x), combined);
      }
    }
}

}  // namespace
}  // namespace kalv::test
