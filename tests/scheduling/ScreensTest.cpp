/*
 * Drives the scheduling screens as a user would: the fixture's tables are filled, a screen is
 * opened on a session over those same tables, buttons are clicked, and then tables, labels and
 * stored records are compared. The early tests construct one screen directly and take ScreenOpen
 * 0, often with isUnloading, as the sign that it has ended, since the object itself lives until
 * the test deletes it. The last two tests go through a ScreenManager instead, so that Proceed on
 * one screen opens the next and the hand-over itself is tested.
 */
#include <QAbstractButton>
#include <QApplication>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QRadioButton>
#include <QTest>

#include "SchedulingFixture.h"
#include "ScreenDriver.h"
#include "data/Codec.h"
#include "data/screens/Screen.h"
#include "pairing/screens/Frm5DoHighHigh.h"
#include "pairing/screens/frm5AutoPreset.h"
#include "pairing/screens/frm5AutoSchedule.h"
#include "pairing/RatingCells.h"
#include "pairing/screens/frm6RatingsOptimum.h"

namespace kalv::test {
namespace {

// Base of the screen tests. The session is built from the inherited t and dialogs, which are
// constructed before it and destroyed after it.
struct Screens : SchedulingFixture {
  Session session{t, dialogs, nullptr};

  template <typename S>
  QPointer<S> open() {
    // Set before construction, so that a 0 found later shows that the screen cleared it.
    t.ScreenOpen = 1;
    // A QPointer turns null when its screen is deleted elsewhere, so close can run in either case
    // without deleting twice.
    return QPointer<S>(new S(session));
  }
  template <typename S>
  static void close(QPointer<S>& s) {
    delete s.data();
  }
};

TEST_F(Screens, EveryScreenIsRegistered) {
  for (const char* name : {"frm5AutoSchedule", "frm5AutoPreset", "frm5AutoPresetTamsford", "frm6RatingsOptimum"})
    EXPECT_TRUE(ScreenManager::isBuilt(name)) << name;
}

TEST_F(Screens, SchedulerOpensOnRoundOneOfDivisionOne) {
  // Round 0 and division 0 stand for no choice yet and must both become 1; the 55 and the selected
  // index are leftovers of an earlier run and must be reset to 0.
  t.CurrentRound = 0;
  t.CurrentDivision = 0;
  t.PlacementMode = 55;
  t.SelectedIndex = 1;
  auto s = open<frm5AutoSchedule>();
  EXPECT_EQ(s->windowTitle(), "Automatic Round Scheduling");
  EXPECT_EQ(t.CurrentRound, 1);
  EXPECT_EQ(t.CurrentDivision, 1);
  EXPECT_EQ(t.PlacementMode, 0);
  EXPECT_EQ(t.SelectedIndex, 0);
  // Both frames hold a button named opt1, so the frame is looked up first.
  EXPECT_TRUE(child<QRadioButton>(child(s, "frmRd"), "opt1")->isChecked());
  EXPECT_TRUE(child<QRadioButton>(child(s, "frmDiv"), "opt1")->isChecked());
  // SetUp formats the tournament with one division, which leaves divisions 2 to 4 without a
  // choice.
  for (const char* d : {"opt2", "opt3", "opt4"}) EXPECT_FALSE(child<QRadioButton>(child(s, "frmDiv"), d)->isEnabled());
  EXPECT_TRUE(child<QRadioButton>(s, "optExisting0")->isChecked());
  EXPECT_TRUE(child<QRadioButton>(s, "optType0")->isChecked());
  EXPECT_TRUE(child<QRadioButton>(s, "optType5")->isEnabled());
  close(s);
}

TEST_F(Screens, SchedulerEnablesTheWholeDivisionKinds) {
  addTeamsOwnSchools(1, 17);
  auto s = open<frm5AutoSchedule>();
  EXPECT_FALSE(child<QRadioButton>(s, "optType2")->isEnabled());
  EXPECT_FALSE(child<QRadioButton>(s, "optType1")->isEnabled());  // nobody rated
  close(s);

  // A blank name takes team 17 out of use although MaxTeam stays 17. That leaves 16 teams, eight
  // of them rated.
  t.TeamName[17] = " ";
  for (int n = 1; n <= 8; ++n) t.TeamRating[n] = 2;
  s = open<frm5AutoSchedule>();
  EXPECT_TRUE(child<QRadioButton>(s, "optType2")->isEnabled());
  EXPECT_TRUE(child<QRadioButton>(s, "optType1")->isEnabled());
  click(s, "optType1");
  // The choice depends on the round as well as on the ratings: round 3 disables it without
  // unchecking it, and round 1 makes it available again.
  click(child(s, "frmRd"), "opt3");
  EXPECT_EQ(t.CurrentRound, 3);
  EXPECT_FALSE(child<QRadioButton>(s, "optType1")->isEnabled());
  EXPECT_TRUE(child<QRadioButton>(s, "optType1")->isChecked());  // stays selected
  click(child(s, "frmRd"), "opt1");
  EXPECT_TRUE(child<QRadioButton>(s, "optType1")->isEnabled());
  close(s);
}

TEST_F(Screens, SchedulerHelpAndProceed) {
  setPlan(1, "PP");
  addTeamsOwnSchools(1, 4);
  // Unlike the 0 of the opening test, a valid round must survive the opening of the screen.
  t.CurrentRound = 2;
  auto s = open<frm5AutoSchedule>();
  click(s, "cmdHelp");
  EXPECT_EQ(t.CallerCode, 19);
  EXPECT_EQ(t.ScreenOpen, 0);
  EXPECT_TRUE(s->isUnloading());
  close(s);

  s = open<frm5AutoSchedule>();
  EXPECT_TRUE(child<QRadioButton>(child(s, "frmRd"), "opt2")->isChecked());  // the round carries over
  click(s, "optExisting1");
  EXPECT_EQ(t.SelectedIndex, 1);
  click(s, "cmdProceed");
  EXPECT_EQ(t.ScreenOpen, 0);
  EXPECT_TRUE(s->isUnloading());
  close(s);
}

// Report tests with rounds 1 and 2 preset. The base SetUp has to run first, because it formats the
// data files to which setPlan then writes its line.
struct ReportScreens : Screens {
  void SetUp() override {
    Screens::SetUp();
    setPlan(1, "PP");
  }
};

TEST_F(ReportScreens, ReportShowsTheCountsAndProceedKeepsTheSchedule) {
  addTeamsOwnSchools(1, 6);
  auto s = open<frm5AutoPreset>();
  EXPECT_EQ(s->windowTitle(), "Report on the Scheduling of Preset Rounds");
  // Calls the pairing directly instead of waiting for the activation that starts it in the running
  // program.
  s->runPairing();
  EXPECT_EQ(text(s, "labOutcome0"),
            "KALV has performed 20 random trials in scheduling your preset round 1.  The best of these twenty trials "
            "has been selected and a report based upon it is presented below.  If you wish to accept this schedule, "
            "click the 'Proceed' button; otherwise return to the Main Menu.");
  EXPECT_EQ(text(s, "labOutcome1"), "Instances of teams left unscheduled");
  EXPECT_EQ(text(s, "labOutcome4"), "Instances of schools (not teams) meeting more than once.");
  EXPECT_EQ(text(s, "labProblems0"), " 0");
  click(s, "cmdProceed");
  EXPECT_EQ(t.ScreenOpen, 0);
  for (int n = 1; n <= 6; ++n) EXPECT_NE(t.Opponent(n, 1), 0);
  EXPECT_EQ(t.PlacementMode, 0);
  close(s);
}

TEST_F(ReportScreens, CancelByButtonOrByAnotherScreenClearsTheRun) {
  // With two divisions the report also names the division, "round 1 in Division 1", where the
  // single-division text above says just "round 1".
  setFormat('1', 2, 1);
  addTeamsOwnSchools(1, 4);
  // Way 0 leaves by the menu button, way 1 by the activation of another screen. The second pass
  // pairs afresh, because the first has to leave round 1 empty.
  for (int way = 0; way < 2; ++way) {
    auto s = open<frm5AutoPresetTamsford>();
    EXPECT_EQ(s->windowTitle(), "Auto Preset 1-4 and 2-3");
    s->runPairing();
    EXPECT_NE(text(s, "labOutcome0").indexOf("round 1 in Division 1.  The best"), -1);
    EXPECT_NE(t.Opponent(1, 1), 0);
    if (way == 0) click(s, "cmdMainMenu");
    else s->otherScreenActivated();
    for (int n = 1; n <= 4; ++n) {
      EXPECT_EQ(t.Opponent(n, 1), 0);
      EXPECT_EQ(t.DebateSide(n, 1), 0);
    }
    // Clearing the tables is not enough: the stored records must match the emptied rounds too.
    EXPECT_TRUE(allStored(1, 4));
    EXPECT_EQ(t.ScreenOpen, 0);
    close(s);
  }
}

TEST_F(ReportScreens, NoTrialWrittenMeansNoScheduleAndNoJudgePlacement) {
  setFormat('8');
  addSchool(401);
  for (int n = 1; n <= 30; ++n) addTeam(n, 401);  // one school: nobody can meet, every trial scores 9999 or more
  auto s = open<frm5AutoPreset>();
  s->runPairing();
  EXPECT_NE(text(s, "labOutcome0").indexOf("no schedule has been written"), -1);
  EXPECT_EQ(text(s, "labOutcome0").indexOf("has been selected"), -1);
  EXPECT_FALSE(child<QAbstractButton>(s, "cmdProceed")->isEnabled());
  // Proceed is disabled, so its handler is called directly to show that it also refuses on its own
  // when no schedule was written.
  s->keepSchedule();
  EXPECT_FALSE(s->isUnloading());
  close(s);
}

TEST_F(ReportScreens, DeclinedResultsQuestionLeavesEverything) {
  addTeamsOwnSchools(1, 4);
  pair(1, 1, 2);
  // Points already entered for round 1 are what make the screen ask before it replaces the
  // pairing.
  t.Speaker1Points(1, 1, 1) = 27;
  // The cast reduces the tournament to its DataTables part, so the copy and the later comparison
  // cover the whole tables and not just the round in question.
  auto before = std::make_unique<DataTables>(static_cast<const DataTables&>(t));
  auto s = open<frm5AutoPreset>();
  // Scripts one answer, No. A question without a scripted answer would fail the test.
  dialogs.yesNo = {false};
  s->runPairing();
  EXPECT_TRUE(s->isUnloading());
  EXPECT_EQ(t.ScreenOpen, 0);
  EXPECT_TRUE(*before == static_cast<const DataTables&>(t));
  close(s);
}

// Cell tests on one division whose teams come from different schools, with ratings running 2 to 7,
// then 1, and so on. The default plan has two leading preset rounds, which gives cells of four.
struct CellScreen : Screens {
  void division(int n, const std::string& plan = "PPL") {
    setPlan(1, plan);
    for (int k = 1; k <= n; ++k) {
      addSchool(400 + k);
      addTeam(k, 400 + k, 1, k % 7 + 1);
    }
    // Rooms need a name, the division, preliminary availability and MaxRoom to be considered.
    // Forty are plenty for 16 teams, which need eight a round.
    for (int r = 1; r <= 40; ++r) {
      t.RoomName[r] = "Room " + std::to_string(r);
      t.RoomDivisions(r, 1) = 1;
      t.RoomPrelimAvailability(r, 1) = 1;
      t.RoomAccess[r] = 2;
    }
    t.MaxRoom = 40;
  }
};

TEST_F(CellScreen, PagesOfTwelveCells) {
  division(96);
  auto s = open<frm6RatingsOptimum>();
  s->onActivated();
  // 96 teams in cells of four make 24 cells, exactly two pages of twelve.
  EXPECT_EQ(t.SortList2.count, 24);
  EXPECT_EQ(s->rangeStart(), 1);
  EXPECT_EQ(s->rangeEnd(), 12);
  EXPECT_TRUE(text(s, "labCell0").startsWith("  1 Cell Avg. "));
  click(s, "Command2");
  EXPECT_EQ(s->rangeStart(), 13);
  EXPECT_EQ(s->rangeEnd(), 24);
  // Forward from the last page comes round to the first, whereas Command3 on the first page stays
  // there.
  click(s, "Command2");
  EXPECT_EQ(s->rangeStart(), 1);
  click(s, "Command3");
  EXPECT_EQ(s->rangeStart(), 1);
  close(s);

  // Formats everything again. division(52) overwrites only teams 1 to 52, so teams 53 to 96 would
  // otherwise still be in the tables.
  SetUp();
  division(52);
  s = open<frm6RatingsOptimum>();
  s->onActivated();
  click(s, "Command2");
  // 52 / 4 = 13 cells, so the second page holds cell 13 alone: the range ends at 13 instead of 24,
  // and the label past that cell is blank.
  EXPECT_EQ(s->rangeEnd(), 13);
  EXPECT_TRUE(text(s, "labCell0").startsWith(" 13 Cell"));
  EXPECT_EQ(text(s, "labCell13"), "");
  close(s);
}

TEST_F(CellScreen, TypedRoomMovesToItsCellOnForward) {
  division(16);
  auto s = open<frm6RatingsOptimum>();
  s->onActivated();
  // RoomStop keeps a room out of the automatic assignment, but a room typed by hand must be
  // accepted all the same.
  t.RoomStop[30] = 1;
  QLineEdit* box = child<QLineEdit>(s, "txtRoom8");  // first box of cell 3
  // Without the selection the typed digits would be added to any number already in the box.
  box->selectAll();
  QTest::keyClicks(box, "30");
  // The label follows the typing at once; the cell of the room is checked after Command2, which
  // applies the boxes. Sixteen teams make four cells, so Command2 comes back to the same single
  // page.
  EXPECT_EQ(text(s, "labCell35"), " Room 30");
  click(s, "Command2");
  EXPECT_EQ(CellOfRoom(t, 30), 3);
  // A box that gets the focus has its whole text selected.
  box->deselect();
  QFocusEvent in(QEvent::FocusIn, Qt::TabFocusReason);
  QApplication::sendEvent(box, &in);
  // Lets a selection that is queued behind the focus event take place before the check.
  QCoreApplication::processEvents();
  EXPECT_EQ(box->selectedText(), box->text());
  // Two empty strings would also be equal, so the box must hold something for the check above to
  // mean anything.
  EXPECT_FALSE(box->text().isEmpty());
  close(s);
}

TEST_F(CellScreen, LeavingWithoutAcceptancePutsBackThePresetRounds) {
  division(16);
  pair(1, 1, 2);
  pair(2, 1, 3);
  t.DebateRoom(1, 2) = t.DebateRoom(3, 2) = 9;
  // Comes before the copy, because storing the teams moves CurrentTeam.
  storeAll();
  auto before = std::make_unique<DataTables>(static_cast<const DataTables&>(t));
  for (int way = 0; way < 2; ++way) {
    auto s = open<frm6RatingsOptimum>();
    s->onActivated();
    click(s, "Command1");
    // Team 5 had no opponent at the start, so this proves that the cells did overwrite the rounds
    // which leaving must now put back.
    EXPECT_NE(t.Opponent(5, 1), 0);
    if (way == 0) click(s, "cmdMainMenu");
    else s->otherScreenActivated();
    EXPECT_TRUE(*before == static_cast<const DataTables&>(t)) << way;
    EXPECT_TRUE(allStored(1, 16)) << way;
    EXPECT_EQ(t.ScreenOpen, 0);
    close(s);
  }
}

TEST_F(CellScreen, AcceptancePlacesRoomsSavesAndHandsOver) {
  division(16);
  auto s = open<frm6RatingsOptimum>();
  s->onActivated();
  click(s, "cmdProceed");
  EXPECT_EQ(t.PlacementMode, 45);
  EXPECT_EQ(t.ScreenOpen, 0);
  for (int k = 1; k <= 16; ++k) {
    // Eight debates a round and forty rooms: no team may go without a room in either preset round.
    EXPECT_NE(t.DebateRoom(k, 1), 0) << k;
    EXPECT_NE(t.DebateRoom(k, 2), 0) << k;
  }
  EXPECT_TRUE(allStored(1, 16));
  close(s);
}

TEST_F(CellScreen, TheTeamsTheCellsLeaveOutAreNamed) {
  // Seven teams and two preset rounds: one cell of six, the seventh team
  // outside it. The screen names it and what it got, on opening and again
  // on "Assign to Cells"; sixteen teams fill their cells and hear nothing.
  dialogs.messagesAllowed = 1;
  division(7, "PP");
  auto s = open<frm6RatingsOptimum>();
  s->onActivated();
  // The allowance is used up by one message, so 0 means that the notice appeared, and a further
  // message would fail the test.
  EXPECT_EQ(dialogs.messagesAllowed, 0);
  EXPECT_EQ(dialogs.lastText().rfind("The cells left these teams without a debate in round 1:", 0), 0u)
      << dialogs.lastText();
  int outside = 0;
  for (int k = 1; k <= 7; ++k)
    if (CellOfTeam(t, k) == 0) {
      ++outside;
      EXPECT_NE(dialogs.lastText().find("\n   " + Trim(t.TeamName[k]) + " "), std::string::npos) << dialogs.lastText();
    }
  // 7 / 4 gives one cell and three leftovers. Two of them join it as a pair, and the third has no
  // second cell to go to.
  EXPECT_EQ(outside, 1);
  dialogs.messagesAllowed = 1;
  click(s, "Command1");
  EXPECT_EQ(dialogs.messagesAllowed, 0);
  close(s);
}

TEST_F(CellScreen, FlightedDivisionKeepsAndStoresThePairingWithoutRooms) {
  dialogs.messagesAllowed = 1;
  division(16);
  // This setting makes the division flighted. Sixteen teams fill their cells, so the one message
  // allowed is left for the flighted notice.
  t.DivisionSettings(1, 6) = 1;
  auto s = open<frm6RatingsOptimum>();
  s->onActivated();
  click(s, "cmdProceed");
  EXPECT_EQ(dialogs.lastText(), kFlightedCellsMessage);
  EXPECT_EQ(t.ScreenOpen, 0);
  EXPECT_NE(t.Opponent(1, 1), 0);
  EXPECT_EQ(t.DebateRoom(1, 1), 0);
  EXPECT_TRUE(allStored(1, 16));
  close(s);
}

TEST_F(CellScreen, APlanWithoutPresetRoundsIsRefused) {
  dialogs.messagesAllowed = 1;
  // Only preset rounds at the head of the plan count. The two P's behind the L do not help, and
  // the count is 0.
  division(16, "LPP");
  // An existing pairing gives the refusal something it could damage.
  pair(1, 1, 2);
  auto before = std::make_unique<DataTables>(static_cast<const DataTables&>(t));
  auto s = open<frm6RatingsOptimum>();
  s->onActivated();
  EXPECT_EQ(dialogs.lastText(), kNoPresetRoundForCells);
  EXPECT_EQ(t.ScreenOpen, 0);
  EXPECT_TRUE(*before == static_cast<const DataTables&>(t));
  close(s);
}

}  // namespace
}  // namespace kalv::test

namespace kalv::test {
namespace {

// The whole road of a preset round from the menu choice: the scheduler
// hands over to the report, which pairs on opening; Proceed hands over to
// judge placement (the menu while that screen is not part of the program).
TEST_F(ReportScreens, FromTheMenuChoiceToThePairedRound) {
  addTeamsOwnSchools(1, 8);
  ScreenManager screens(session);
  auto* scheduler = dynamic_cast<frm5AutoSchedule*>(screens.showGuarded("frm5AutoSchedule"));
  ASSERT_NE(scheduler, nullptr);
  EXPECT_EQ(t.ScreenOpen, 1);
  click(scheduler, "cmdProceed");
  // Closed screens wait for Qt's deferred deletion. No event loop runs here, so it is forced;
  // until then the manager could still find the scheduler. The scheduler pointer must not be used
  // afterwards.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(screens.find("frm5AutoSchedule"), nullptr);
  auto* report = dynamic_cast<frm5AutoPreset*>(screens.find("frm5AutoPreset"));
  ASSERT_NE(report, nullptr);
  report->onActivated();  // whether or not the platform activated it already
  for (int n = 1; n <= 8; ++n) EXPECT_NE(t.Opponent(n, 1), 0);
  click(report, "cmdProceed");
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(screens.find("frm5AutoPreset"), nullptr);
  EXPECT_EQ(t.ScreenOpen, 0);
  for (int n = 1; n <= 8; ++n) EXPECT_NE(t.Opponent(n, 1), 0);  // kept
  EXPECT_TRUE(allStored(1, 8));
}

// A power-matched round from the menu choice: the scheduler ranks the
// division and hands over to the power matcher, which pairs, pages the
// brackets and hands the round on to judge placement.
TEST_F(Screens, APowerMatchedRoundGoesFromTheSchedulerToJudgePlacement) {
  // Round 1 is preset and round 2 power-matched, so round 1 has to be paired and stored before
  // round 2 can be matched.
  setPlan(1, "PL");
  addTeamsOwnSchools(1, 8);
  // Pairs 1-2, 3-4, 5-6 and 7-8, with the odd team affirmative.
  for (int k = 0; k < 4; ++k) pair(1, 2 * k + 1, 2 * k + 2);
  storeAll();
  t.CurrentRound = 2;
  t.MatchDisplayDelay = 2;
  ScreenManager screens(session);
  auto* scheduler = dynamic_cast<frm5AutoSchedule*>(screens.showGuarded("frm5AutoSchedule"));
  ASSERT_NE(scheduler, nullptr);
  click(scheduler, "cmdProceed");
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(screens.find("frm5AutoSchedule"), nullptr);
  // The ranking for round 2 takes in the rounds before it, here round 1 alone.
  EXPECT_EQ(t.ThroughRound, 1);
  auto* matcher = dynamic_cast<Frm5DoHighHigh*>(screens.find("Frm5DoHighHigh"));
  ASSERT_NE(matcher, nullptr);
  matcher->onActivated();  // whether or not the platform activated it already
  for (int n = 1; n <= 8; ++n) {
    const int o = t.Opponent(n, 2);
    ASSERT_GE(o, 1) << n;
    EXPECT_EQ(t.Opponent(o, 2), n);
    EXPECT_NE(o, t.Opponent(n, 1)) << "no team meets its round-1 opponent again";
  }
  EXPECT_TRUE(allStored(1, 8));
  // Steps the display by hand instead of waiting for its timer. The manager is asked each time
  // because matcher dangles once the screen is deleted, and the limit of 20 turns a matcher that
  // does not finish into a failure instead of an endless loop.
  for (int tick = 0; tick < 20 && screens.find("Frm5DoHighHigh"); ++tick) {
    matcher->timerTick();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
  EXPECT_EQ(screens.find("Frm5DoHighHigh"), nullptr);
  EXPECT_EQ(t.PlacementMode, 55);
  EXPECT_NE(screens.find("frm5AutoJudge"), nullptr);
  // The road ends with screens still open, so the test deletes them while the manager and the
  // session exist.
  delete screens.find("frm5AutoJudge");
  delete screens.mainMenu();
}

}  // namespace
}  // namespace kalv::test
