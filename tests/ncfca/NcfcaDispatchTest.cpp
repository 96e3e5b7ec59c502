// The Proceed of the NCFCA scheduler: the team codes first, then the NCFCA
// screens for power-matched and preset rounds.

#include <set>

#include "../scheduling/SchedulingFixture.h"
#include "pairing/RoundScheduler.h"

namespace kalv::test {
namespace {

struct NcfcaDispatch : SchedulingFixture {
  NcfcaSchedulerVariant variant;
  std::set<std::string> built = {"frmHS5AutoPresetHS", "FrmHS5DoHighHighHS"};

  DispatchOutcome proceed(int type, bool erase = false) {
    SchedulerChoice c;
    c.type = type;
    c.erase = erase;
    return DispatchScheduling(t, dialogs, variant, c, [this](const std::string& s) { return built.count(s) > 0; });
  }
};

TEST_F(NcfcaDispatch, RoundLettersOpenTheNcfcaScreens) {
  setPlan(1, "PLH");
  addTeamsOwnSchools(1, 4);
  struct Case {
    int round;
    const char* screen;
  };
  for (const Case& c : {Case{1, "frmHS5AutoPresetHS"}, Case{2, "FrmHS5DoHighHighHS"}, Case{3, "FrmHS5DoHighHighHS"}}) {
    t.CurrentRound = static_cast<Int>(c.round);
    DispatchOutcome o = proceed(kOneRound);
    EXPECT_EQ(o.kind, DispatchOutcome::Show) << c.round;
    EXPECT_EQ(o.screen, c.screen) << c.round;
  }
}

// The conflicts are rebuilt from the boxes on every Proceed, also when the
// chosen type then does nothing; the power separation type is not offered.
TEST_F(NcfcaDispatch, TeamCodesAreRebuiltFirst) {
  addTeamsOwnSchools(1, 2);
  t.TeamCode[1] = "RTXAB";
  t.TeamCode[2] = "STXCD";
  t.SeparateState = 1;
  t.SeparateRegion = t.SeparateClub = 0;
  t.TeamCodeConflict.fill(0);
  EXPECT_EQ(proceed(kPowerSeparation).kind, DispatchOutcome::StayOpen);
  EXPECT_EQ(t.TeamCodeConflict(1, 2), 1);
  t.SeparateState = 0;
  proceed(kPowerSeparation);
  EXPECT_EQ(t.TeamCodeConflict(1, 2), 0);
}

TEST_F(NcfcaDispatch, EraseAnsweredNoErasesNothing) {
  setPlan(1, "PPP");
  addTeamsOwnSchools(1, 4);
  pair(1, 1, 2);
  pair(1, 3, 4);
  storeAll();
  t.CurrentRound = 2;
  dialogs.yesNo = {false};
  DispatchOutcome o = proceed(kOneRound, true);
  EXPECT_EQ(o.kind, DispatchOutcome::MainMenu);
  EXPECT_EQ(t.Opponent(1, 1), 2);
  EXPECT_EQ(t.Opponent(3, 1), 4);
  EXPECT_TRUE(allStored());
}

}  // namespace
}  // namespace kalv::test
