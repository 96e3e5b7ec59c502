/*
 * Checks how DispatchScheduling turns a scheduling choice into an outcome: the screen to show, a
 * return to the main menu, or a dialog that stays open. The tests set up a division's teams and
 * plan letters, pass a choice through proceed, and then read the outcome, the messages the
 * scripted dialogs collected and the tables. For a one-round choice the letter at the current
 * round's place in the plan decides the path. Answers must be queued in dialogs.yesNo before the
 * call that asks. The rules for offering a choice and the erasing of one team's round are also
 * tested directly.
 */
#include <set>

#include "SchedulingFixture.h"
#include "pairing/RoundScheduler.h"

namespace kalv::test {
namespace {

struct Dispatch : SchedulingFixture {
  // The screens the callback in proceed reports as present. A test that expects another screen
  // inserts its name before calling proceed; otherwise the choice is refused with
  // kCannotScheduleYet.
  std::set<std::string> built = {"frm5AutoPreset", "frm5AutoPresetTamsford", "frm6RatingsOptimum"};
  SchedulerVariant variant;

  DispatchOutcome proceed(int type, bool erase = false, bool alternative = false) {
    SchedulerChoice c;
    c.type = type;
    c.erase = erase;
    c.alternative = alternative;
    return DispatchScheduling(t, dialogs, variant, c, [this](const std::string& s) { return built.count(s) > 0; });
  }
  // Six teams of division 1 (and two of division 2) with rounds 1 and 2
  // debated, round 1 with a ballot.
  void scheduledDivision() {
    addTeamsOwnSchools(1, 6);
    // Teams 7 and 8 stand in division 2 so that an erase reaching beyond division 1 would show.
    addTeamsOwnSchools(7, 8, 2);
    for (int r = 1; r <= 2; ++r) {
      pair(r, 1, 2);
      pair(r, 3, 4);
      pair(r, 5, 6);
      pair(r, 7, 8);
    }
    // The indexes are team, round and ballot: the judge, points and room belong to team 1 in round
    // 2, the round the erase test clears.
    t.BallotJudge(1, 2, 1) = 5;
    t.Speaker1Points(1, 2, 1) = 27.5f;
    t.Speaker3Points(1, 2, 1) = 26;
    t.DebateRoom(1, 2) = 3;
  }
};

TEST_F(Dispatch, OptionsFollowTheTeamCountsAndTheRound) {
  // Of 10 teams, 5 rated are enough for the rating cells and 4 are not. A small division ends at
  // 16 teams, and 16 with 3 more whose names are only spaces still counts as 16. Neither choice is
  // offered after round 1, even with 10 of 10 rated.
  struct Case {
    int named, blankNamed, rated, round;
    bool cells, small;
  } cases[] = {
      {16, 0, 0, 1, false, true},   {17, 0, 0, 1, false, false},  {16, 3, 0, 1, false, true},
      {10, 0, 5, 1, true, true},    {10, 0, 4, 1, false, true},   {5, 0, 3, 1, true, true},
      {10, 0, 10, 2, false, false}, {10, 0, 10, 9, false, false},
  };
  for (const Case& c : cases) {
    // A new tournament for each case, since the 17 names of one case would otherwise be counted in
    // the next.
    auto fresh = makeTournament();
    for (int n = 1; n <= c.named + c.blankNamed; ++n) {
      fresh->TeamDivision[n] = 1;
      fresh->TeamName[n] = n <= c.named ? "Team" : "   ";
      fresh->TeamRating[n] = static_cast<Int>(n <= c.rated ? 3 : 0);
    }
    SchedulingOptions o = SchedulingOptionsFor(*fresh, 1, c.round);
    EXPECT_EQ(o.ratingCells, c.cells) << c.named << " named, " << c.rated << " rated, round " << c.round;
    EXPECT_EQ(o.smallDivision, c.small) << c.named << " named, " << c.blankNamed << " blank, round " << c.round;
  }
}

TEST_F(Dispatch, PresetRoundOpensTheReportOfItsType) {
  setPlan(1, "PPLLLL");
  addTeamsOwnSchools(1, 4);
  t.ListCursor = 5;
  DispatchOutcome o = proceed(kOneRound, false, true);
  EXPECT_EQ(o.kind, DispatchOutcome::Show);
  EXPECT_EQ(o.screen, "frm5AutoPreset");
  // SelectedIndex tells the report which type was chosen: 0 for one round, 1 for power separation.
  EXPECT_EQ(t.SelectedIndex, 0);
  EXPECT_EQ(t.ListCursor, 5);  // only power matching reads the alternative
  o = proceed(kPowerSeparation, true);
  EXPECT_EQ(o.screen, "frm5AutoPresetTamsford");
  EXPECT_EQ(t.SelectedIndex, 1);
  EXPECT_TRUE(dialogs.messages.empty());  // nothing scheduled: no question
}

TEST_F(Dispatch, EraseYesClearsOnlyTheRoundAndStoresEveryTeam) {
  setPlan(1, "PPP");
  scheduledDivision();
  t.CurrentRound = 2;
  dialogs.yesNo = {true};
  DispatchOutcome o = proceed(kOneRound, true);
  ASSERT_EQ(dialogs.messages.size(), 1u);
  EXPECT_EQ(dialogs.messages[0].text, kExistingScheduleQuestion);
  EXPECT_EQ(dialogs.messages[0].icon, Icon::None);
  EXPECT_EQ(o.screen, "frm5AutoPreset");
  for (int n = 1; n <= 6; ++n) {
    EXPECT_EQ(t.Opponent(n, 2), 0);
    EXPECT_EQ(t.DebateSide(n, 2), 0);
    EXPECT_NE(t.Opponent(n, 1), 0);  // the earlier round keeps its debates
  }
  EXPECT_EQ(t.BallotJudge(1, 2, 1), 0);
  EXPECT_EQ(t.Speaker1Points(1, 2, 1), 0);
  EXPECT_EQ(t.DebateRoom(1, 2), 0);
  EXPECT_EQ(t.Speaker3Points(1, 2, 1), 26);  // third speaker's points stay
  EXPECT_EQ(t.Opponent(7, 2), 8);            // another division is untouched
  EXPECT_TRUE(allStored(1, 6));
}

TEST_F(Dispatch, EraseNoChangesNothingAndSchedulesNothing) {
  setPlan(1, "PPP");
  scheduledDivision();
  t.CurrentRound = 2;
  // Copies just the DataTables part of the tournament, so the comparison below covers every table
  // rather than the erased round alone.
  auto before = std::make_unique<DataTables>(static_cast<const DataTables&>(t));
  dialogs.yesNo = {false};
  DispatchOutcome o = proceed(kOneRound, true);
  EXPECT_EQ(o.kind, DispatchOutcome::MainMenu);
  EXPECT_TRUE(*before == static_cast<const DataTables&>(t));
}

TEST_F(Dispatch, PowerMatchedRoundComputesStandingsThroughTheRoundBefore) {
  setPlan(1, "HLL");
  addTeamsOwnSchools(1, 4);
  built.insert("Frm5DoHighHigh");
  // Standings run through the round before, but never below 1: round 3 gives 2, while rounds 2 and
  // 1 both give 1. The letters H and L lead to the same screen here.
  struct Case {
    int round;
    bool alternative;
    int through, cursor;
  } cases[] = {{1, false, 1, 0}, {2, true, 1, 94}, {3, false, 2, 0}};
  for (const Case& c : cases) {
    t.CurrentRound = static_cast<Int>(c.round);
    // 7 is neither of the expected cursors, so each case shows that the dispatch itself wrote the
    // value.
    t.ListCursor = 7;
    DispatchOutcome o = proceed(kOneRound, false, c.alternative);
    EXPECT_EQ(o.screen, "Frm5DoHighHigh");
    EXPECT_EQ(t.ThroughRound, c.through) << c.round;
    EXPECT_EQ(t.ListCursor, c.cursor) << c.round;
    EXPECT_EQ(t.TeamOrder(0, 0), 4);  // the standings were run
  }
}

TEST_F(Dispatch, KindsNotBuiltYetAreRefusedBeforeAnythingIsErased) {
  dialogs.messagesAllowed = 4;
  setPlan(1, "PLQ");
  scheduledDivision();
  auto before = std::make_unique<DataTables>(static_cast<const DataTables&>(t));
  // With the plan "PLQ", round 2 is an L and round 3 a Q, and the screens these choices need are
  // not in `built`.
  struct Case {
    int type, round;
  } cases[] = {{kOneRound, 2}, {kOneRound, 3}, {kPowerSeparation, 2}, {kUilPresets, 1}};
  for (const Case& c : cases) {
    dialogs.messages.clear();
    // Yes is queued although no question should come: the single message must be the refusal,
    // given before the erase question could be asked.
    dialogs.yesNo = {true, true};
    t.CurrentRound = static_cast<Int>(c.round);
    DispatchOutcome o = proceed(c.type, true);
    EXPECT_EQ(o.kind, DispatchOutcome::StayOpen) << c.type << "/" << c.round;
    ASSERT_EQ(dialogs.messages.size(), 1u) << c.type << "/" << c.round;
    EXPECT_EQ(dialogs.messages[0].text, kCannotScheduleYet);
    EXPECT_EQ(dialogs.messages[0].icon, Icon::Critical);
    EXPECT_TRUE(*before == static_cast<const DataTables&>(t)) << c.type << "/" << c.round;
  }
}

TEST_F(Dispatch, QuadsAndOtherLetters) {
  // Q opens the bracket screen, N goes to the main menu with nothing to schedule, and X, like a
  // round past the end of the plan, leaves the dialog open without a message.
  setPlan(1, "QNX");
  built.insert("frm7SetBracketQ");
  // Starts at 1 so that the reset to 0 on the way to the bracket screen can be seen.
  t.QuadsFromDisplay = 1;
  DispatchOutcome o = proceed(kOneRound);
  EXPECT_EQ(o.screen, "frm7SetBracketQ");
  EXPECT_EQ(t.QuadsFromDisplay, 0);
  t.CurrentRound = 2;
  EXPECT_EQ(proceed(kOneRound).kind, DispatchOutcome::MainMenu);
  t.CurrentRound = 3;
  EXPECT_EQ(proceed(kOneRound).kind, DispatchOutcome::StayOpen);
  t.CurrentRound = 4;  // no letter at all
  EXPECT_EQ(proceed(kOneRound).kind, DispatchOutcome::StayOpen);
  EXPECT_TRUE(dialogs.messages.empty());
}

TEST_F(Dispatch, RatingCellsGuardTheWholeDivision) {
  dialogs.messagesAllowed = 1;
  // An empty division: no question, straight to the cells.
  addTeamsOwnSchools(1, 4);
  DispatchOutcome o = proceed(kRatingCells);
  EXPECT_EQ(o.screen, "frm6RatingsOptimum");
  EXPECT_TRUE(dialogs.messages.empty());

  scheduledDivision();
  // Leave: refused with a beep, nothing changed.
  o = proceed(kRatingCells);
  EXPECT_EQ(o.kind, DispatchOutcome::StayOpen);
  EXPECT_TRUE(o.beep);
  EXPECT_EQ(dialogs.lastText(), kExistingScheduleRefusal);
  EXPECT_EQ(t.IgnoreNextEnter, 1);
  EXPECT_EQ(t.Opponent(1, 1), 2);
  // Erase and No: the main menu, nothing changed.
  dialogs.yesNo = {false};
  // Answering No leads to the main menu, whereas the refusal without erase above keeps the dialog
  // open.
  o = proceed(kRatingCells, true);
  EXPECT_EQ(o.kind, DispatchOutcome::MainMenu);
  EXPECT_EQ(t.Opponent(1, 2), 2);
  // Erase and Yes: every round of the division cleared and stored.
  dialogs.yesNo = {true};
  o = proceed(kRatingCells, true);
  EXPECT_EQ(o.screen, "frm6RatingsOptimum");
  // The erase takes in all nine rounds, not just the current one, and stops at the division: team
  // 7 keeps its opponent.
  for (int n = 1; n <= 6; ++n)
    for (int r = 1; r <= 9; ++r) EXPECT_EQ(t.Opponent(n, r), 0);
  EXPECT_EQ(t.Opponent(7, 1), 8);
  EXPECT_TRUE(allStored(1, 6));
}

TEST_F(Dispatch, SmallDivisionIsCheckedAgainAtProceed) {
  dialogs.messagesAllowed = 2;
  addTeamsOwnSchools(1, 17);
  EXPECT_EQ(proceed(kSmallDivision).kind, DispatchOutcome::StayOpen);
  EXPECT_EQ(dialogs.lastText(), kSmallDivisionRefused);
  // Brings the count down to 16, so the next refusal can come only from the round being 2.
  t.TeamName[17] = "";
  t.CurrentRound = 2;
  EXPECT_EQ(proceed(kSmallDivision).kind, DispatchOutcome::StayOpen);
  EXPECT_EQ(dialogs.lastText(), kSmallDivisionRefused);
  t.CurrentRound = 1;
  EXPECT_EQ(proceed(kSmallDivision).kind, DispatchOutcome::MainMenu);
  EXPECT_EQ(dialogs.lastText(), kSmallDivisionRefused);  // nothing more to say
}

TEST_F(Dispatch, UilPresetsOpenTheirScreen) {
  built.insert("frm5UILPair");
  // Rounds 1 and 2 hold debates and erase is set, yet the screen opens without the question: this
  // choice does not ask about an existing schedule.
  scheduledDivision();
  DispatchOutcome o = proceed(kUilPresets, true);
  EXPECT_EQ(o.screen, "frm5UILPair");
  EXPECT_TRUE(dialogs.messages.empty());
}

TEST_F(Dispatch, ClearTeamRoundKeepsOtherRoundsAndThirdSpeakers) {
  scheduledDivision();
  t.DebateFlight(1, 2) = 2;
  t.PullFlag(1, 2) = 1;
  t.RoundOutcome(1, 2) = 2;
  t.ReplyPoints(1, 2, 1) = 9;
  EraseTeamRound(t, 1, 2);
  EXPECT_EQ(t.DebateFlight(1, 2), 0);
  EXPECT_EQ(t.PullFlag(1, 2), 0);
  EXPECT_EQ(t.RoundOutcome(1, 2), 0);
  EXPECT_EQ(t.ReplyPoints(1, 2, 1), 9);
  EXPECT_EQ(t.Opponent(1, 1), 2);
  // Round 1 still has its debates, and one debated round is enough for the division to count as
  // scheduled.
  EXPECT_TRUE(DivisionScheduled(t, 1));
  for (int n = 1; n <= 6; ++n)
    for (int r = 1; r <= 2; ++r) EraseTeamRound(t, n, r);
  EXPECT_FALSE(DivisionScheduled(t, 1));
  EXPECT_TRUE(DivisionScheduled(t, 2));
}

}  // namespace
}  // namespace kalv::test
