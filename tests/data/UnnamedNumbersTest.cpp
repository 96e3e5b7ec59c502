// What every save leaves of the numbers without a name: the quads' seed
// positions beyond the highest contestant are no contestant's rounds, and
// stay whatever the round plan says while a save is made; memory is what the
// next start loads.

#include <gtest/gtest.h>

#include <QCoreApplication>

#include <functional>

#include "ScreenDriver.h"
#include "Support.h"
#include "data/Codec.h"
#include "data/FileSet.h"
#include "data/Loader.h"
#include "data/QuadsModel.h"
#include "data/RecordFile.h"
#include "data/Records.h"
#include "data/SaveOperation.h"
#include "data/Savers.h"
#include "data/maint/EraseRound.h"
#include "data/screens/Screen.h"
#include "pairing/CommitPairList.h"
#include "pairing/ManualSave.h"
#include "placement/PlacementCommon.h"
#include "setup/SetupLines.h"
#include "setup/screens/SetupScreens.h"

namespace kalv::test {
namespace {

// Division 1 plays the quads with `teams` contestants: debate u sets team u
// at upper position u against team teams/2 + u at lower position 129 - u,
// each with its side, room, judge and decision, so that the lower positions
// lie beyond the highest contestant.
struct QuadsPlan : ::testing::Test {
  TempFolder folder;
  std::unique_ptr<Tournament> tp = makeTournament();
  Tournament& t = *tp;
  StrictDialogs dialogs;
  Session session{t, dialogs};
  std::unique_ptr<ScreenManager> screens = std::make_unique<ScreenManager>(session);
  std::unique_ptr<Tournament> seeded = makeTournament();

  void SetUp() override { FormatAllFiles(t, folder.path()); }
  void TearDown() override {
    delete screens->mainMenu();
    screens.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }

  void playQuads(int teams) {
    FormatAllFiles(t, folder.path());
    StoreTournLine(t, 8, " 111");
    StoreTournLine(t, 10, "PPPPPPPPQ ");
    for (int n = 1; n <= teams; ++n) {
      TeamRecord r;
      r.name = "Team " + std::to_string(n);
      r.code = "T" + std::to_string(n);
      r.division = 1;
      openData(t, kTeamFile).write(n, r.encode());
    }
    ResetDataTables(t);
    ASSERT_EQ(LoadDataFiles(t).outcome, LoadOutcome::Loaded);
    for (int u = 1; u <= teams / 2; ++u) {
      const int lower = QuadsOpposite(u);
      for (const auto& [p, team, side] : {std::tuple{u, u, 1}, std::tuple{lower, teams / 2 + u, 2}}) {
        t.Opponent(p, kQuadsRound) = static_cast<Int>(team);
        t.DebateSide(p, kQuadsRound) = static_cast<Int>(side);
        t.DebateRoom(p, kQuadsRound) = static_cast<Int>(u);
        t.BallotJudge(p, kQuadsRound, 1) = static_cast<Int>(u);
        t.BallotDecision(p, kQuadsRound, 1) = static_cast<Int>(side);
        t.DebateFlight(p, kQuadsRound) = static_cast<Int>(1 + u % 2);
        t.PairedBracket(p, kQuadsRound) = static_cast<Int>(1 + u % 8);
        t.BracketMark(p, kQuadsRound) = 9;
      }
      SaveQuadsDebate(t, u);
    }
    static_cast<DataTables&>(*seeded) = t;
  }

  // The first seed position whose entries differ from those set, "" when none.
  std::string seedsUnlikeThoseSet(const Tournament& x) const {
    const Tournament& s = *seeded;
    for (int p = 1; p <= kQuadsPositions; ++p) {
      const int r = kQuadsRound;
      if (x.Opponent(p, r) != s.Opponent(p, r) || x.DebateSide(p, r) != s.DebateSide(p, r) ||
          x.DebateRoom(p, r) != s.DebateRoom(p, r) || x.BallotJudge(p, r, 1) != s.BallotJudge(p, r, 1) ||
          x.BallotDecision(p, r, 1) != s.BallotDecision(p, r, 1) || x.DebateFlight(p, r) != s.DebateFlight(p, r) ||
          x.PairedBracket(p, r) != s.PairedBracket(p, r) || x.BracketMark(p, r) != s.BracketMark(p, r))
        return "position " + std::to_string(p) + " holds team " + std::to_string(x.Opponent(p, r)) + " (set " +
               std::to_string(s.Opponent(p, r)) + ")";
    }
    return "";
  }

  std::unique_ptr<Tournament> reloaded() const {
    auto fresh = makeTournament();
    SetAppFolder(*fresh, folder.path());
    EXPECT_EQ(LoadDataFiles(*fresh).outcome, LoadOutcome::Loaded);
    return fresh;
  }
};

TEST_F(QuadsPlan, ARoundNineLetterChangedAwayFromTheQuadsAndBackKeepsEverySeed) {
  struct Route {
    const char* name;
    std::function<void(QuadsPlan&, char)> setNinth;
  };
  const Route routes[] = {
      {"the settings lines",
       [](QuadsPlan& x, char letter) {
         StoreSettingLines(x.t, {{10, std::string("PPPPPPPP") + letter + " "}});
       }},
      {"the round plan screen",
       [](QuadsPlan& x, char letter) {
         KalvScreen* s = x.screens->showGuarded(SetupScreen::screenNameOf(3));
         ASSERT_NE(s, nullptr);
         setText(s, "txtD1Rd_8", QString(QChar(letter)));
         click(s, "cmdMainMenu");
         QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
       }},
  };
  for (const Route& route : routes)
    for (int teams : {8, 40})
      for (char away : {'N', 'P'}) {
        SCOPED_TRACE(std::string(route.name) + ", " + std::to_string(teams) + " teams, " + away);
        playQuads(teams);
        for (char letter : {away, 'Q'}) {
          route.setNinth(*this, letter);
          ASSERT_EQ(Col(t.TournLines[10], kQuadsRound), letter);
          const auto fresh = reloaded();
          EXPECT_EQ(seedsUnlikeThoseSet(t), "") << "memory, plan letter " << letter;
          EXPECT_EQ(seedsUnlikeThoseSet(*fresh), "") << "the next start, plan letter " << letter;
          EXPECT_EQ(DifferingTables(t, *fresh), "") << "plan letter " << letter;
        }
      }
}

// The plan's ninth letter away from the quads, saves of the contestants'
// rounds 1-8 made meanwhile (a round paired, a ballot typed), and the
// letter back: every seed as it was set, its flight and brackets included.
TEST_F(QuadsPlan, SavesOfOtherRoundsWhileTheQuadsAreAwayKeepEverySeed) {
  playQuads(8);
  StoreSettingLines(t, {{10, "PPPPPPPPP "}});
  t.PairList.fill(0);
  for (int k = 1; k <= 4; ++k) {
    t.PairList(k, 0) = static_cast<Int>(2 * k - 1);
    t.PairList(k, 1) = static_cast<Int>(2 * k);
  }
  CommitPairList(t, 1);
  {
    SaveOperation save(t);
    t.BallotDecision(1, 1, 1) = 1;
    t.BallotDecision(2, 1, 1) = 2;
    t.Speaker1Points(1, 1, 1) = t.Speaker1Points(2, 1, 1) = 27;
    SaveTeamResults(t, 1);
    SaveTeamResults(t, 2);
    save.commit();
  }
  EXPECT_EQ(seedsUnlikeThoseSet(t), "") << "with the letter away";
  StoreSettingLines(t, {{10, "PPPPPPPPQ "}});
  const auto fresh = reloaded();
  EXPECT_EQ(seedsUnlikeThoseSet(t), "") << "memory";
  EXPECT_EQ(seedsUnlikeThoseSet(*fresh), "") << "the next start";
  EXPECT_EQ(DifferingTables(t, *fresh), "");
}

// Eight contestants, the quads' debates 1-4 judged by judges 1-4 (records
// 125-128 beyond the highest contestant hold the lower positions); the
// ninth letter set to "P" and round 9 of the contestants written by every
// route that writes it: the round 9 the quads left in records without a
// contestant ends with it, their judges, rooms, flights and brackets
// included, and no reader of the round finds a judge seated there.
TEST_F(QuadsPlan, AnOrdinaryRoundNineEndsWhatTheQuadsLeftInRecordsWithoutAContestant) {
  struct Route {
    const char* name;
    std::function<void(Tournament&)> write;
  };
  const Route routes[] = {
      {"a pairing's commit",
       [](Tournament& x) {
         x.PairList.fill(0);
         for (int k = 1; k <= 4; ++k) {
           x.PairList(k, 0) = static_cast<Int>(2 * k - 1);
           x.PairList(k, 1) = static_cast<Int>(2 * k);
         }
         CommitPairList(x, kQuadsRound);
       }},
      {"a debate paired by hand",
       [](Tournament& x) {
         x.CurrentRound = kQuadsRound;
         x.SelectedAff = 1;
         x.SelectedNeg = 2;
         SaveManualDebate(x);
       }},
      {"the round erased",
       [](Tournament& x) {
         SaveOperation save(x);
         EraseRoundData(x, 1, kQuadsRound, EraseLevel::All);
         save.commit();
       }},
  };
  for (const Route& route : routes) {
    SCOPED_TRACE(route.name);
    playQuads(8);
    for (int j = 1; j <= 4; ++j) {
      JudgeRecord r;
      r.name = "Judge " + std::to_string(j);
      openData(t, kJudgeFile).write(j, r.encode());
      ApplyJudgeRecord(t, j, r.encode());
    }
    t.MaxJudge = 4;
    StoreSettingLines(t, {{10, "PPPPPPPPP "}});
    ASSERT_EQ(seedsUnlikeThoseSet(t), "");
    route.write(t);
    const auto fresh = reloaded();
    EXPECT_EQ(DifferingTables(t, *fresh), "");
    for (const Tournament* x : {&t, fresh.get()}) {
      SCOPED_TRACE(x == &t ? "memory" : "the next start");
      for (int p = 125; p <= kQuadsPositions; ++p) {
        EXPECT_EQ(x->Opponent(p, kQuadsRound), 0) << "record " << p;
        EXPECT_EQ(x->DebateSide(p, kQuadsRound), 0) << "record " << p;
        EXPECT_EQ(x->DebateRoom(p, kQuadsRound), 0) << "record " << p;
        EXPECT_EQ(x->BallotJudge(p, kQuadsRound, 1), 0) << "record " << p;
        EXPECT_EQ(x->BallotDecision(p, kQuadsRound, 1), 0) << "record " << p;
        EXPECT_EQ(x->DebateFlight(p, kQuadsRound), 0) << "record " << p;
        EXPECT_EQ(x->PairedBracket(p, kQuadsRound), 0) << "record " << p;
        EXPECT_EQ(x->BracketMark(p, kQuadsRound), 0) << "record " << p;
      }
      // A judge sits in round 9 only where a contestant's own record holds it.
      const std::vector<unsigned char> sitting = placement::JudgesSittingInRound(*x, kQuadsRound);
      for (int j = 1; j <= 4; ++j) {
        bool placed = false;
        for (int team = 1; team <= 8; ++team) placed |= x->BallotJudge(team, kQuadsRound, 1) == j;
        EXPECT_EQ(sitting[static_cast<std::size_t>(j)] != 0, placed) << "judge " << j;
      }
    }
  }
}

// A data folder formatted again takes the seed positions away with every
// other round, in memory as on the disk, flights and brackets included.
TEST_F(QuadsPlan, AFormatTakesEverySeedAway) {
  playQuads(8);
  for (int p = 1; p <= kQuadsPositions; ++p) {
    t.DebateFlight(p, kQuadsRound) = 2;
    t.PairedBracket(p, kQuadsRound) = 1;
    t.BracketMark(p, kQuadsRound) = 9;
    SaveTeamResults(t, p);
  }
  FormatAllFiles(t, folder.path());
  const auto fresh = reloaded();
  EXPECT_EQ(t.Opponent(125, kQuadsRound), 0);
  EXPECT_EQ(t.DebateFlight(125, kQuadsRound), 0);
  EXPECT_TRUE(t.Opponent == fresh->Opponent);
  EXPECT_TRUE(t.DebateFlight == fresh->DebateFlight);
  EXPECT_TRUE(t.PairedBracket == fresh->PairedBracket);
  EXPECT_TRUE(t.BracketMark == fresh->BracketMark);
}

}  // namespace
}  // namespace kalv::test
