#include "SchedulingFixture.h"
#include "ContestantEntry.h"
#include "PlacementInvariants.h"
#include "data/DebatesHeld.h"
#include "entry/TabularEntry.h"
#include "pairing/CommitPairList.h"
#include "pairing/PresetPairing.h"

namespace kalv::test {
namespace {

struct Preset : SchedulingFixture {
  PresetOutcome run(PresetMember member = PresetMember::FirstRound, bool separation = false) {
    PresetOptions o;
    o.member = member;
    o.separation = separation;
    return PairPresetRound(t, dialogs, o);
  }
  PresetOutcome runFor(int round, bool separation = false) {
    t.CurrentRound = static_cast<Int>(round);
    return PairPresetRound(t, dialogs, PresetOptionsFor(TournamentFormat(t), round, separation));
  }
  // Every team with an opponent in the round is met back and the sides differ.
  void expectConsistent(int round, int last) {
    for (int n = 1; n <= last; ++n) {
      int o = t.Opponent(n, round);
      if (o == 0) continue;
      EXPECT_EQ(t.Opponent(o, round), n) << "team " << n;
      EXPECT_EQ(t.DebateSide(n, round) + t.DebateSide(o, round), 3) << "team " << n;
    }
  }
  int byes(int round, int last) {
    int c = 0;
    for (int n = 1; n <= last; ++n) c += t.RoundOutcome(n, round) == 1;
    return c;
  }
};

TEST_F(Preset, EvenDivisionWithoutClashesIsPerfectAtTheFirstTrial) {
  addTeamsOwnSchools(1, 10);
  t.ToSchedule.fill(0);
  for (int n = 1; n <= 10; ++n) t.ToSchedule[n] = 1;
  PresetTrials trials = BuildPresetTrials(t, 1, 1, PresetOptions{}, {});
  EXPECT_EQ(trials.chosen, 1);
  EXPECT_FALSE(trials.trial[2].built);

  EXPECT_EQ(run(), PresetOutcome::Written);
  for (int n = 1; n <= 10; ++n) EXPECT_NE(t.Opponent(n, 1), 0);
  expectConsistent(1, 10);
  for (int i = 1; i <= 4; ++i) EXPECT_EQ(t.PresetProblems[i], 0);
  EXPECT_TRUE(allStored());
}

TEST_F(Preset, OddDivisionGivesExactlyOneStoredBye) {
  addTeamsOwnSchools(1, 9);
  EXPECT_EQ(run(), PresetOutcome::Written);
  EXPECT_EQ(byes(1, 9), 1);
  int paired = 0;
  for (int n = 1; n <= 9; ++n) paired += t.Opponent(n, 1) != 0;
  EXPECT_EQ(paired, 8);
  EXPECT_EQ(t.PresetProblems[1], 0);
  EXPECT_TRUE(allStored());
}

TEST_F(Preset, UnequalSidesInAnEvenRoundGiveOneByeAndOneUnscheduledTeam) {
  addTeamsOwnSchools(1, 10);
  // Round 1: 1-4 affirmative (due negative), 5-10 negative (due affirmative);
  // 5-9 already had a forfeit, so only 10 may take the bye.
  for (int n = 1; n <= 4; ++n) pair(1, n, n + 4);
  t.DebateSide(9, 1) = t.DebateSide(10, 1) = 2;
  for (int n = 5; n <= 9; ++n) t.RoundOutcome(n, 1) = 2;
  storeAll();
  EXPECT_EQ(runFor(2), PresetOutcome::Written);
  EXPECT_EQ(t.RoundOutcome(10, 2), 1);
  EXPECT_EQ(t.Opponent(10, 2), 0);
  int unpaired = 0;
  for (int n = 5; n <= 9; ++n) {
    if (t.Opponent(n, 2) == 0) {
      ++unpaired;
      continue;
    }
    EXPECT_EQ(t.DebateSide(n, 2), 1) << "the due-affirmative team takes the affirmative";
    EXPECT_NE(t.Opponent(n, 2), t.Opponent(n, 1)) << "no rematch";
  }
  EXPECT_EQ(unpaired, 1);
  EXPECT_EQ(t.PresetProblems[1], 1);
  EXPECT_TRUE(allStored());
}

TEST_F(Preset, SameSchoolBlockedAndEarlierOpponentsNeverMeet) {
  for (int seed = 1; seed <= 10; ++seed) {
    SetUp();
    t.rng.seed(static_cast<std::uint32_t>(seed));
    addSchool(401);
    addSchool(402);
    addSchool(403);
    addSchool(404);
    addTeam(1, 401);
    addTeam(2, 401);  // same school as 1
    addTeam(3, 402);
    addTeam(4, 403);
    addTeam(5, 404);
    addTeam(6, 404);            // same school as 5
    t.TeamTeamBlock(3, 1) = 1;  // blocked one way only
    pair(1, 1, 4);
    pair(1, 2, 5);
    pair(1, 3, 6);
    runFor(3);
    for (int n = 1; n <= 6; ++n) {
      int o = t.Opponent(n, 3);
      if (!o) continue;
      EXPECT_NE(t.TeamSchool[n], t.TeamSchool[o]) << "seed " << seed;
      EXPECT_NE(o, t.Opponent(n, 1)) << "seed " << seed;
      EXPECT_FALSE((n == 1 && o == 3) || (n == 3 && o == 1)) << "seed " << seed;
    }
    expectConsistent(3, 6);
  }
}

TEST_F(Preset, RegionMatesMeetOnlyWhenNoPerfectCandidateIsLeft) {
  for (int seed = 1; seed <= 8; ++seed) {
    SetUp();
    t.rng.seed(static_cast<std::uint32_t>(seed));
    for (int n = 1; n <= 4; ++n) {
      addSchool(400 + n, n <= 2 ? 1 : 2);
      addTeam(n, 400 + n);
    }
    run();
    EXPECT_NE(t.Opponent(1, 1), 2) << seed;
    EXPECT_NE(t.Opponent(3, 1), 4) << seed;
    EXPECT_EQ(t.PresetProblems[2], 0);
  }
  // Two teams of one region are each other's only candidate: they meet, at a
  // cost in every trial, and the report counts the own-region debate.
  SetUp();
  addSchool(401, 3);
  addSchool(402, 3);
  addTeam(1, 401);
  addTeam(2, 402);
  t.ToSchedule.fill(0);
  t.ToSchedule[1] = t.ToSchedule[2] = 1;
  PresetTrials trials = BuildPresetTrials(t, 1, 1, PresetOptions{}, {});
  EXPECT_TRUE(trials.trial[20].built);
  EXPECT_EQ(trials.trial[1].score, 20);
  EXPECT_EQ(trials.chosen, 1);
  EXPECT_EQ(run(), PresetOutcome::Written);
  EXPECT_EQ(t.Opponent(1, 1), 2);
  EXPECT_EQ(t.PresetProblems[2], 1);
}

TEST_F(Preset, RatingTermsNeverStopAPerfectCandidate) {
  for (int n = 1; n <= 8; ++n) {
    addSchool(400 + n);
    addTeam(n, 400 + n, 1, n);
  }
  t.ToSchedule.fill(0);
  for (int n = 1; n <= 8; ++n) t.ToSchedule[n] = 1;
  PresetTrials trials = BuildPresetTrials(t, 1, 1, PresetOptions{}, {});
  EXPECT_EQ(trials.chosen, 1);
  EXPECT_EQ(trials.trial[1].score, 0);
}

TEST_F(Preset, TwoDebatesBetweenTwoSchoolsAreReported) {
  addSchool(401);
  addSchool(402);
  for (int n = 1; n <= 4; ++n) addTeam(n, n <= 2 ? 401 : 402);
  run();
  for (int n = 1; n <= 4; ++n) EXPECT_NE(t.Opponent(n, 1), 0);
  EXPECT_EQ(t.PresetProblems[4], 1);
  EXPECT_EQ(t.PresetProblems[1], 0);
}

TEST_F(Preset, SidesAreDrawnInTheFirstRoundAndDueAfterIt) {
  addTeamsOwnSchools(1, 40);
  run();
  int lowerAffirmative = 0, higherAffirmative = 0;
  for (int n = 1; n <= 40; ++n) {
    int o = t.Opponent(n, 1);
    if (o > n) (t.DebateSide(n, 1) == 1 ? lowerAffirmative : higherAffirmative)++;
  }
  EXPECT_GT(lowerAffirmative, 0);
  EXPECT_GT(higherAffirmative, 0);
  runFor(2);
  for (int n = 1; n <= 40; ++n) {
    ASSERT_NE(t.Opponent(n, 2), 0);
    EXPECT_EQ(t.DebateSide(n, 2), t.DebateSide(n, 1) == 1 ? 2 : 1) << "team " << n;
  }
  expectConsistent(2, 40);
}

TEST_F(Preset, LeaveModeSchedulesOnlyTeamsWithoutAnOpponent) {
  addTeamsOwnSchools(1, 6);
  pair(1, 2, 1);
  t.DebateRoom(1, 1) = t.DebateRoom(2, 1) = 4;
  t.RoundOutcome(6, 1) = 1;  // a bye from before: the team is paired now and loses it
  t.SelectedIndex = 0;
  storeAll();
  run();
  EXPECT_EQ(t.Opponent(1, 1), 2);
  EXPECT_EQ(t.DebateSide(2, 1), 1);
  EXPECT_EQ(t.DebateRoom(1, 1), 4);
  EXPECT_EQ(t.ToSchedule[1], 0);
  for (int n = 3; n <= 6; ++n) {
    EXPECT_EQ(t.ToSchedule[n], 1);
    EXPECT_GE(t.Opponent(n, 1), 3);
    EXPECT_EQ(t.RoundOutcome(n, 1), 0);
  }
  EXPECT_TRUE(allStored());

  // The cancel clears the teams of this run, sides included, and stores them;
  // the debate made before stays.
  CancelPresetRound(t);
  for (int n = 3; n <= 6; ++n) {
    EXPECT_EQ(t.Opponent(n, 1), 0);
    EXPECT_EQ(t.DebateSide(n, 1), 0);
    EXPECT_EQ(t.RoundOutcome(n, 1), 0);
  }
  EXPECT_EQ(t.Opponent(1, 1), 2);
  EXPECT_TRUE(allStored());
}

TEST_F(Preset, EraseModeClearsTheRoundOfTheDivisionFirst) {
  addTeamsOwnSchools(1, 5);
  addTeamsOwnSchools(6, 7, 2);
  pair(2, 1, 2);
  pair(2, 6, 7);
  t.BallotJudge(1, 2, 1) = 9;
  t.DebateRoom(3, 2) = 5;
  t.RoundOutcome(3, 2) = 2;
  t.StopScheduling[5] = 1;
  t.Opponent(5, 2) = 0;
  t.DebateSide(1, 1) = 2;
  t.DebateSide(2, 1) = 1;
  t.DebateSide(3, 1) = 2;
  t.DebateSide(4, 1) = 1;
  t.SelectedIndex = 1;
  runFor(2);
  EXPECT_EQ(t.BallotJudge(1, 2, 1), 0);
  EXPECT_EQ(t.DebateRoom(3, 2), 0);
  EXPECT_EQ(t.Opponent(6, 2), 7);  // another division stays
  EXPECT_EQ(t.Opponent(5, 2), 0);  // a stopped team is not scheduled
  EXPECT_EQ(t.ToSchedule[5], 0);
  CancelPresetRound(t);
  for (int n = 1; n <= 4; ++n) {
    EXPECT_EQ(t.Opponent(n, 2), 0);
    EXPECT_EQ(t.RoundOutcome(n, 2), 0);
    EXPECT_TRUE(stored(n));
  }
}

// The erase clears the round of every team of the division, and each team it
// clears is saved so, paired again or not: the next start loads the round as
// memory holds it.
TEST_F(Preset, EraseModeSavesEveryTeamItClears) {
  setFormat('8');
  addSchool(401);
  for (int n = 1; n <= 10; ++n) addTeam(n, 401);  // one school, nobody locked: some stay unpaired
  pair(1, 1, 2);
  t.BallotJudge(1, 1, 1) = t.BallotJudge(2, 1, 1) = 9;
  t.DebateRoom(3, 1) = 5;  // a room without a debate
  storeAll();
  t.SelectedIndex = 1;
  runFor(1);
  EXPECT_EQ(t.BallotJudge(1, 1, 1), 0);
  EXPECT_EQ(t.DebateRoom(3, 1), 0);
  EXPECT_TRUE(allStored());
}

// A contestant deleted after round 1 was paired and judged (no ballot
// typed), and another entered under its number: the old opponent keeps its
// judge but no opponent, and the round paired again ("Leave") pairs it with
// the new contestant. Their debate starts alike on both sides: neither has
// the old judge. The debate left as it was keeps everything on both sides.
// (A debate whose ballot was typed is left out: the next test.)
TEST_F(Preset, ARoundPairedAgainAfterALateEntryGivesItsDebateOneJudge) {
  addTeamsOwnSchools(1, 4);
  pair(1, 1, 2);
  pair(1, 3, 4);
  t.BallotJudge(1, 1, 1) = t.BallotJudge(2, 1, 1) = 10;
  t.BallotJudge(3, 1, 1) = t.BallotJudge(4, 1, 1) = 11;
  storeAll();
  DeleteContestant(t, dialogs, 2);
  EnterContestant(t, dialogs, 2, "Late Entry", "1", "402");
  ASSERT_EQ(Trim(t.TeamName[2]), "Late Entry");
  ASSERT_EQ(t.Opponent(1, 1), 0);
  ASSERT_EQ(t.BallotJudge(1, 1, 1), 10);
  const auto before = std::make_unique<Tournament>(t);

  // "Leave".
  t.SelectedIndex = 0;
  EXPECT_EQ(runFor(1), PresetOutcome::Written);
  EXPECT_EQ(t.Opponent(1, 1), 2);
  auto problems = CheckDebatesAlike(t, 1);
  for (auto& p : CheckNewDebatesBeginClean(*before, t, 1)) problems.push_back(p);
  for (auto& p : CheckKeptDebatesKept(*before, t, 1)) problems.push_back(p);
  EXPECT_TRUE(problems.empty()) << PlacementProblemText(problems);
  EXPECT_EQ(t.BallotJudge(3, 1, 1), 11);  // the debate left as it was keeps its judge
  EXPECT_TRUE(allStored());
}

// Round 1 held (2 v 1, 3 v 4) and its ballots typed; contestant 2 deleted
// and a late entry typed into the first empty row of school 402 on the
// tabular page, which takes number 2. Contestant 1's debate took place: its
// decision and points stand, and the round paired again leaving the
// existing schedule leaves it out; the late entry debates nobody holding a
// result of another debate. Memory and disk alike.
TEST_F(Preset, ARoundPairedAgainAfterALateEntryKeepsTheResultOfTheDebateHeld) {
  addTeamsOwnSchools(1, 4);
  pair(1, 2, 1);
  pair(1, 3, 4);
  for (int n = 1; n <= 4; ++n) {
    const bool won = n == 1 || n == 3;
    t.BallotDecision(n, 1, 1) = static_cast<Int>(won ? 1 : 2);
    t.Speaker1Points(n, 1, 1) = t.Speaker2Points(n, 1, 1) = won ? 28.0f : 27.0f;
  }
  storeAll();
  DeleteContestant(t, dialogs, 2);
  TabularEditor page(t, dialogs);
  t.CurrentSchool = 402;
  page.ShowSchoolGrid();
  std::size_t row = 0;
  while (row < kTabularTeamRows && !page.f.teams[row].name.empty()) ++row;
  ASSERT_LT(row, static_cast<std::size_t>(kTabularTeamRows));
  ASSERT_EQ(page.teamRowNumber[row], 2);
  page.f.teams[row] = {"Late Entry", "LE", "", "", "", "1", false};
  page.SaveGridSchool();
  ASSERT_EQ(Trim(t.TeamName[2]), "Late Entry");
  ASSERT_EQ(t.Opponent(1, 1), 0);

  t.SelectedIndex = 0;     // "Leave any existing schedule"
  dialogs.yesNo = {true};  // results have been entered: go on
  runFor(1);
  EXPECT_EQ(t.Opponent(1, 1), 0);
  EXPECT_EQ(t.BallotDecision(1, 1, 1), 1);
  EXPECT_EQ(t.Speaker1Points(1, 1, 1), 28.0f);
  EXPECT_NE(t.Opponent(2, 1), 1);
  EXPECT_FALSE(DebateEntered(t, 1, 2));
  EXPECT_EQ(t.Opponent(3, 1), 4);  // the debate left as it was keeps its result
  EXPECT_EQ(t.BallotDecision(3, 1, 1), 1);
  auto problems = CheckDebatesAlike(t, 1);
  for (std::string& p : CheckResultsAlike(t, 1)) problems.push_back(std::move(p));
  EXPECT_TRUE(problems.empty()) << PlacementProblemText(problems);
  EXPECT_TRUE(allStored());
}

TEST_F(Preset, EnteredResultsAreErasedOnlyOnYes) {
  setFormat('1', 2, 1);
  addTeamsOwnSchools(1, 4, 2);
  t.CurrentDivision = 2;
  t.CurrentRound = 3;
  pair(3, 1, 2);
  t.Speaker1Points(2, 3, 1) = 28;
  t.ToSchedule[4] = 1;  // a mark of an earlier run
  auto before = std::make_unique<DataTables>(static_cast<const DataTables&>(t));
  dialogs.yesNo = {false};
  EXPECT_EQ(run(PresetMember::LaterRound), PresetOutcome::Declined);
  EXPECT_EQ(dialogs.lastText(),
            "Some results have already been entered for round 3 in Division 2.  Make absolutely sure you wish to erase "
            "these results before proceeding.  Clicking 'YES' tells KALV to go ahead with the erasure.  Clicking 'NO' "
            "tells KALV to leave the existing schedule and results unchanged.");
  EXPECT_TRUE(*before == static_cast<const DataTables&>(t));
  EXPECT_EQ(t.ToSchedule[4], 0);  // nothing for a cancel to clear
  setFormat('1', 1, 1);
  EXPECT_NE(PresetResultsQuestion(t, 2, 3).find("for round 3.  Make"), std::string::npos);
  dialogs.yesNo = {true};
  t.SelectedIndex = 1;
  EXPECT_EQ(run(PresetMember::LaterRound), PresetOutcome::Written);
  EXPECT_EQ(t.Speaker1Points(2, 3, 1), 0);
}

TEST_F(Preset, FourPersonEntriesMeetAcrossTheLock) {
  setFormat('8');
  for (int s = 0; s < 4; ++s) {
    addSchool(401 + s);
    addTeam(2 * s + 1, 401 + s);
    addTeam(2 * s + 2, 401 + s);
    t.FourPersonLock[2 * s + 1] = static_cast<Int>(s == 0 ? 0 : 1);  // no lock counts as affirmative
    t.FourPersonLock[2 * s + 2] = 2;
  }
  EXPECT_EQ(runFor(1), PresetOutcome::Written);
  for (int n = 1; n <= 8; n += 2) {
    int o = t.Opponent(n, 1);
    ASSERT_NE(o, 0);
    EXPECT_EQ(t.FourPersonLock[o], 2);
    EXPECT_NE(t.TeamSchool[o], t.TeamSchool[n]);
    EXPECT_EQ(t.DebateSide(n, 1), 1);
  }
}

TEST_F(Preset, FourPersonByeGoesToTheLargestSchool) {
  setFormat('8');
  for (int s = 401; s <= 404; ++s) addSchool(s);
  int schoolOf[] = {0, 401, 401, 401, 402, 402, 403, 403, 404, 404};
  int lock[] = {0, 1, 1, 2, 1, 2, 1, 2, 1, 2};
  for (int n = 1; n <= 9; ++n) {
    addTeam(n, schoolOf[n]);
    t.FourPersonLock[n] = static_cast<Int>(lock[n]);
  }
  for (int seed = 1; seed <= 10; ++seed) {
    t.rng.seed(static_cast<std::uint32_t>(seed));
    for (int n = 1; n <= 9; ++n) t.Opponent(n, 1) = t.RoundOutcome(n, 1) = t.DebateSide(n, 1) = 0;
    runFor(1);
    EXPECT_TRUE(t.RoundOutcome(1, 1) == 1 || t.RoundOutcome(2, 1) == 1) << seed;
    EXPECT_EQ(byes(1, 9), 1);
  }
  // Team 1 had a forfeit: the bye goes to team 2.
  t.RoundOutcome(1, 5) = 2;
  for (int n = 1; n <= 9; ++n) t.Opponent(n, 1) = t.RoundOutcome(n, 1) = t.DebateSide(n, 1) = 0;
  runFor(1);
  EXPECT_EQ(t.RoundOutcome(2, 1), 1);
}

TEST_F(Preset, TrialScoresPassSixteenBitsAndNoTrialIsWritten) {
  setFormat('8');
  addSchool(401);
  for (int n = 1; n <= 100; ++n) addTeam(n, 401);  // nobody locked to the negative
  t.ToSchedule.fill(0);
  for (int n = 1; n <= 100; ++n) t.ToSchedule[n] = 1;
  PresetOptions four;
  four.member = PresetMember::FourPerson;
  PresetTrials trials = BuildPresetTrials(t, 1, 1, four, {});
  EXPECT_EQ(trials.trial[1].score, 99 * 400);
  EXPECT_EQ(trials.chosen, 0);
  EXPECT_EQ(runFor(1), PresetOutcome::NoTrial);
  for (int n = 1; n <= 100; ++n) EXPECT_EQ(t.RoundOutcome(n, 1), 0);
  EXPECT_EQ(t.PresetProblems[1], 100);
}

TEST_F(Preset, SeparationBlockFollowsTheRatings) {
  int rating[] = {0, 1, 2, 3, 4, 5, 7, 0, 1};
  for (int n = 1; n <= 8; ++n) t.TeamRating[n] = static_cast<Int>(rating[n]);
  std::vector<std::uint8_t> block;
  BlockNonSeparatedRatings(t, block);
  auto barred = [&](int a, int b) { return block[static_cast<std::size_t>(a + b * 401)] == 1; };
  struct Case {
    int a, b;
    bool barred;
  } cases[] = {{1, 4, false}, {1, 8, true}, {2, 3, false}, {2, 2, true},  {3, 4, true},  {5, 6, false},
               {5, 5, false}, {5, 1, true}, {6, 3, true},  {7, 1, false}, {7, 5, false}, {7, 7, false}};
  for (const Case& c : cases) {
    EXPECT_EQ(barred(c.a, c.b), c.barred) << c.a << "-" << c.b;
    EXPECT_EQ(barred(c.b, c.a), c.barred) << c.b << "-" << c.a;
  }
}

TEST_F(Preset, SeparationPairsOneWithFourAndKeepsDiocesesApart) {
  for (int seed = 1; seed <= 5; ++seed) {
    SetUp();
    t.rng.seed(static_cast<std::uint32_t>(seed));
    int rating[] = {0, 1, 1, 4, 4};
    for (int n = 1; n <= 4; ++n) {
      addSchool(400 + n);
      addTeam(n, 400 + n, 1, rating[n]);
    }
    EXPECT_EQ(run(PresetMember::FirstRound, true), PresetOutcome::Written);
    EXPECT_GE(t.Opponent(1, 1), 3) << seed;
    EXPECT_GE(t.Opponent(2, 1), 3) << seed;
  }
  SetUp();
  int rating[] = {0, 1, 1, 1, 4};
  for (int n = 1; n <= 4; ++n) {
    addSchool(400 + n);
    addTeam(n, 400 + n, 1, rating[n]);
  }
  run(PresetMember::FirstRound, true);
  EXPECT_EQ(t.PresetProblems[1], 2);

  for (int seed = 1; seed <= 5; ++seed) {
    SetUp();
    t.rng.seed(static_cast<std::uint32_t>(seed));
    addSchool(401, 0, "DX");
    addSchool(402, 0, "DX");
    addSchool(403, 0, "  ");
    addSchool(404, 0, "  ");
    for (int n = 1; n <= 4; ++n) addTeam(n, 400 + n);
    run(PresetMember::FirstRound, true);
    EXPECT_NE(t.Opponent(1, 1), 2) << seed;
    EXPECT_NE(t.Opponent(1, 1), 0) << seed;
  }
}

}  // namespace
}  // namespace kalv::test

namespace kalv::test {
namespace {

// Sixteen teams in four blocks of four, one block per rating quarter, all
// schools of one region. In rounds 1 and 2 each team met the two others of
// its block it does not meet in round 3, and teams of different blocks are
// blocked: round 3 is forced, and each pair's penalty is known whatever
// the order of the list.
TEST_F(Preset, RatingTermsOfTheEarlierRoundsAddUp) {
  for (int n = 1; n <= 16; ++n) {
    addSchool(400 + n, 1);
    addTeam(n, 400 + n, 1, n);
  }
  for (int a = 1; a <= 16; ++a)
    for (int b = 1; b <= 16; ++b)
      if ((a - 1) / 4 != (b - 1) / 4) t.TeamTeamBlock(a, b) = 1;
  for (int k = 0; k < 4; ++k) {
    int A = 4 * k + 1, B = A + 1, X = A + 2, Y = A + 3;
    pair(1, A, X);
    pair(1, B, Y);
    pair(2, A, Y);
    pair(2, B, X);
  }
  t.ToSchedule.fill(0);
  for (int n = 1; n <= 16; ++n) t.ToSchedule[n] = 1;
  // Every pair: region 20, two earlier opponents of the region 20. Quarter 1
  // pairs: both top quarter 60, round 1 60 + 10, round 2 60 + 10 + 20; other
  // quarters: round 1 10, round 2 10 + 20.
  struct Case {
    bool separation;
    int score;
  } cases[] = {{false, 2 * (40 + 220) + 6 * (40 + 40)}, {true, 2 * (40 + 60) + 6 * 40}};
  for (const Case& c : cases) {
    PresetOptions o;
    o.member = PresetMember::LaterRound;
    o.separation = c.separation;
    PresetTrials trials = BuildPresetTrials(t, 1, 3, o, {});
    EXPECT_EQ(trials.chosen, 1);
    EXPECT_EQ(trials.trial[1].pairs.size(), 8u);
    EXPECT_EQ(trials.trial[1].score, c.score) << c.separation;
    EXPECT_EQ(trials.trial[20].score, c.score) << c.separation;
  }
}

}  // namespace
}  // namespace kalv::test
