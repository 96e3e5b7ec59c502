// The NCFCA preset pairing: the preset procedure under the team-code rule.

#include "../scheduling/SchedulingFixture.h"
#include "data/Sorts.h"
#include "pairing/PresetPairing.h"

namespace kalv::test {
namespace {

struct NcfcaPreset : SchedulingFixture {
  void SetUp() override {
    SchedulingFixture::SetUp();
    setFormat('H');
    t.TeamCodeConflict.fill(0);
  }
  PresetOutcome runFor(int round) {
    t.CurrentRound = static_cast<Int>(round);
    return PairPresetRound(t, dialogs, NcfcaPresetOptions(round));
  }
  void markAll(int last) {
    t.ToSchedule.fill(0);
    for (int n = 1; n <= last; ++n) t.ToSchedule[n] = 1;
  }
  void conflict(int a, int b) { t.TeamCodeConflict(a, b) = 1; }
};

TEST_F(NcfcaPreset, OptionsGoByTheRoundAlone) {
  EXPECT_EQ(NcfcaPresetOptions(1).member, PresetMember::FirstRound);
  EXPECT_EQ(NcfcaPresetOptions(2).member, PresetMember::LaterRound);
  EXPECT_TRUE(NcfcaPresetOptions(1).teamCodes);
  EXPECT_FALSE(NcfcaPresetOptions(2).separation);
}

// Two teams of one school and one region are each other's only candidate:
// the first round charges nothing and takes them at the first trial; a
// later round lets them meet at the cost of the region term.
TEST_F(NcfcaPreset, OneSchoolMayMeet) {
  addSchool(401, 3);
  addTeam(1, 401);
  addTeam(2, 401);
  markAll(2);
  PresetTrials first = BuildPresetTrials(t, 1, 1, NcfcaPresetOptions(1), {});
  EXPECT_EQ(first.chosen, 1);
  EXPECT_EQ(first.trial[1].score, 0);
  EXPECT_FALSE(first.trial[2].built);

  PresetTrials later = BuildPresetTrials(t, 1, 3, NcfcaPresetOptions(3), {});
  EXPECT_EQ(later.trial[1].score, 20);
  EXPECT_TRUE(later.trial[20].built);
  ASSERT_EQ(later.trial[later.chosen].pairs.size(), 1u);

  EXPECT_EQ(runFor(1), PresetOutcome::Written);
  EXPECT_EQ(t.Opponent(1, 1), 2);
  EXPECT_TRUE(allStored());
}

// Conflicting codes (either cell) and blocked teams never meet, in the first
// and in a later round, whatever the draw.
TEST_F(NcfcaPreset, ConflictsAndBlocksNeverMeet) {
  for (int round : {1, 2, 3}) {
    for (int seed = 1; seed <= 6; ++seed) {
      SCOPED_TRACE("round " + std::to_string(round) + " seed " + std::to_string(seed));
      SetUp();
      t.rng.seed(static_cast<std::uint32_t>(seed));
      addSchool(401);
      for (int n = 1; n <= 6; ++n) addTeam(n, 401);
      if (round == 2) {
        pair(1, 1, 4);
        pair(1, 5, 2);
        pair(1, 3, 6);
      }
      conflict(1, 2);
      conflict(4, 3);
      t.TeamTeamBlock(6, 5) = 1;
      ASSERT_EQ(runFor(round), PresetOutcome::Written);
      EXPECT_NE(t.Opponent(1, round), 2);
      EXPECT_NE(t.Opponent(3, round), 4);
      EXPECT_NE(t.Opponent(5, round), 6);
      for (int n = 1; n <= 6; ++n) EXPECT_NE(t.Opponent(n, round), 0) << "team " << n;
    }
  }
}

// Every two teams conflict: no debate is made, one bye is given, and the
// other teams are reported unscheduled.
TEST_F(NcfcaPreset, EveryTeamConflictingMakesNoDebate) {
  addSchool(401);
  for (int n = 1; n <= 3; ++n) addTeam(n, 401);
  for (int a = 1; a <= 3; ++a)
    for (int b = 1; b <= 3; ++b) conflict(a, b);
  markAll(3);
  PresetTrials trials = BuildPresetTrials(t, 1, 1, NcfcaPresetOptions(1), {});
  EXPECT_TRUE(trials.trial[20].built);
  for (int k = 1; k <= kPresetTrials; ++k) {
    EXPECT_TRUE(trials.trial[static_cast<std::size_t>(k)].pairs.empty());
    EXPECT_EQ(trials.trial[static_cast<std::size_t>(k)].score, 800);
  }
  runFor(1);
  EXPECT_EQ(t.PresetProblems[1], 2);
}

// With every check box clear the first round charges no school or region
// term: three teams of one school and region make the bye and one debate at
// the first trial; a fourth team blocked against the other three is left
// out, and each trial then costs exactly its two teams left without a debate.
TEST_F(NcfcaPreset, FirstRoundWithTheBoxesClearChargesOnlyTeamsLeftOut) {
  addSchool(401, 3);
  for (int n = 1; n <= 3; ++n) addTeam(n, 401);
  t.TeamCode[1] = t.TeamCode[2] = t.TeamCode[3] = "RTXAB";
  t.SeparateRegion = t.SeparateState = t.SeparateClub = 0;
  BuildTeamCodeConflicts(t);
  for (int a = 1; a <= 3; ++a)
    for (int b = 1; b <= 3; ++b) EXPECT_EQ(t.TeamCodeConflict(a, b), 0);
  markAll(3);
  PresetTrials three = BuildPresetTrials(t, 1, 1, NcfcaPresetOptions(1), {});
  EXPECT_EQ(three.chosen, 1);
  EXPECT_EQ(three.trial[1].score, 0);
  EXPECT_NE(three.trial[1].bye, 0);
  EXPECT_EQ(three.trial[1].pairs.size(), 1u);
  EXPECT_FALSE(three.trial[2].built);

  addTeam(4, 401);
  for (int n = 1; n <= 3; ++n) t.TeamTeamBlock(4, n) = 1;
  markAll(4);
  PresetTrials four = BuildPresetTrials(t, 1, 1, NcfcaPresetOptions(1), {});
  for (int k = 1; k <= kPresetTrials; ++k) {
    SCOPED_TRACE("trial " + std::to_string(k));
    const PresetTrial& trial = four.trial[static_cast<std::size_t>(k)];
    ASSERT_TRUE(trial.built);
    EXPECT_EQ(trial.score, 800);
    ASSERT_EQ(trial.pairs.size(), 1u);
    EXPECT_NE(trial.pairs[0].first, 4);
    EXPECT_NE(trial.pairs[0].second, 4);
  }
}

}  // namespace
}  // namespace kalv::test
