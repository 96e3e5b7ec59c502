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
#include "data/Savers.h"
#include "data/screens/Screen.h"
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
          x.BallotDecision(p, r, 1) != s.BallotDecision(p, r, 1))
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
