// The judge and room screens and their hand-overs.

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>

#include "PlacementInvariants.h"
#include "PlacementScreenFixture.h"
#include "Support.h"
#include "data/FileSet.h"
#include "data/RecordFile.h"
#include "data/Records.h"
#include "data/Savers.h"
#include "data/screens/Screen.h"
#include "placement/JudgeDispatch.h"
#include "placement/screens/frm5AutoJudge.h"
#include "placement/screens/frm5ChangeRooms.h"
#include "placement/screens/frm5Display3.h"
#include "placement/screens/frm5RoomAssignment.h"

namespace kalv::test {
namespace {

struct PlacementScreens : PlacementScreenFixture {
  void SetUp() override {
    PlacementScreenFixture::SetUp();
    // Two debates in round 2, one judge placed, rooms held.
    pairRound(2, 2);
    for (int j = 1; j <= 4; ++j) judge(j);
    room(1, "R1");
    room(2, "R2");
    room(3, "R3");
    judgeDebate(2, 1, 4);
    t.DebateRoom(1, 2) = t.DebateRoom(2, 2) = 3;
    t.CurrentRound = 2;
  }
  template <typename S>
  S* open(const char* name) {
    t.ScreenOpen = 1;
    return static_cast<S*>(screens->show(name));
  }
};

TEST_F(PlacementScreens, FromTheMenuRoomsAreKeptWhateverTheDisplayLeft) {
  dialogs.messagesAllowed = 1;
  t.SelectedIndex = 1;  // the schedule display's row order
  t.PlacementMode = 0;
  const std::string before = openData(t, kPResultFile).read(3);
  auto* judges = open<frm5AutoJudge>("frm5AutoJudge");
  ASSERT_NE(judges, nullptr);
  EXPECT_EQ(judges->windowTitle(), "Automatic Judge Scheduling");
  EXPECT_TRUE(checked(judges, "optExisting_0"));
  EXPECT_TRUE(enabled(judges, "optExisting_1"));
  EXPECT_EQ(t.SelectedIndex, 0);
  judges->proceed();
  EXPECT_EQ(t.PlacementMode, 55);
  EXPECT_EQ(judgeOf(1, 2), 4);  // kept
  EXPECT_NE(judgeOf(3, 2), 0);  // placed
  auto* rooms = static_cast<frm5RoomAssignment*>(screens->find("frm5RoomAssignment"));
  ASSERT_NE(rooms, nullptr);
  EXPECT_TRUE(checked(rooms, "optExisting_0"));
  EXPECT_FALSE(enabled(rooms, "optExisting_1"));
  rooms->proceed();
  EXPECT_EQ(t.DebateRoom(1, 2), 3);  // the held room stays
  EXPECT_NE(t.DebateRoom(3, 2), 0);
  EXPECT_NE(t.DebateRoom(3, 2), 3);
  EXPECT_EQ(dialogs.lastText(), kRoundPairedNotice);
  EXPECT_EQ(t.ScreenOpen, 0);
  // The placed debate is on disk.
  EXPECT_NE(openData(t, kPResultFile).read(3), before);
}

// A round the judges do not cover: the debate left without one is named in
// one message before the round is called paired.
TEST_F(PlacementScreens, ShortDebatesAreNamedBeforeTheRoundIsCalledPaired) {
  dialogs.messagesAllowed = 2;
  team(5);
  team(6);
  debate(2, 5, 6);
  t.PrelimAvailability(2, 2) = t.PrelimAvailability(3, 2) = 0;
  t.TeamJudgeBlock(5, 1) = 1;  // judge 1, the only one free, may not hear 5 v 6
  auto* judges = open<frm5AutoJudge>("frm5AutoJudge");
  ASSERT_NE(judges, nullptr);
  judges->proceed();
  EXPECT_EQ(judgeOf(3, 2), 1);
  EXPECT_EQ(judgeOf(5, 2), 0);
  ASSERT_EQ(dialogs.messages.size(), 1u);
  EXPECT_EQ(dialogs.messages[0].text,
            "Automatic placement left these debates without a judge; please place the rest by hand:\n"
            "Round 2 (T5 v T6): 0 judges");
  auto* rooms = static_cast<frm5RoomAssignment*>(screens->find("frm5RoomAssignment"));
  ASSERT_NE(rooms, nullptr);
  rooms->proceed();
  ASSERT_EQ(dialogs.messages.size(), 2u);
  EXPECT_EQ(dialogs.messages[1].text, kRoundPairedNotice);
}

// A flighted round placed again with its rooms kept: 3-4 (R1) and 7-8 (R2)
// are heard in flight B and their ballots entered, and the one judge placed
// hears 1-2 (R1) and 5-6 (R2). No flights keep both rooms to one debate a
// flight: the debate put in flight B loses its room, the message names it
// with the short debates' message, and the room screen gives it another.
TEST_F(PlacementScreens, ARoomGivenUpIsNamedBeforeTheRoundGoesToItsRooms) {
  dialogs.messagesAllowed = 2;
  setSystem('0', true);
  pairRound(2, 4);
  for (int team = 1; team <= 8; ++team) {
    t.BallotJudge(team, 2, 1) = static_cast<Int>(team == 3 || team == 4 ? 4 : team >= 7 ? 3 : 0);
    t.DebateRoom(team, 2) = static_cast<Int>(team <= 4 ? 1 : 2);
    t.DebateFlight(team, 2) = static_cast<Int>(team == 3 || team == 4 || team >= 7 ? 2 : 0);
    t.BallotDecision(team, 2, 1) = static_cast<Int>(team == 3 || team == 7 ? 1 : team == 4 || team == 8 ? 2 : 0);
  }
  t.PrelimAvailability(2, 2) = 0;
  auto* judges = open<frm5AutoJudge>("frm5AutoJudge");
  ASSERT_NE(judges, nullptr);
  judges->proceed();
  ASSERT_EQ(judgeOf(1, 2), 1);
  ASSERT_EQ(judgeOf(5, 2), 1);
  const int lost = t.DebateRoom(1, 2) == 0 ? 1 : 5;
  EXPECT_EQ(t.DebateRoom(lost == 1 ? 5 : 1, 2), lost == 1 ? 2 : 1);
  ASSERT_EQ(dialogs.messages.size(), 1u);
  EXPECT_EQ(dialogs.messages[0].text,
            "Automatic placement took these debates out of the rooms they held, where no flights keep every judge "
            "and every room to one debate a flight; please give them other rooms:\nRound 2 (T" +
                std::to_string(lost) + " v T" + std::to_string(lost + 1) + "): R" + (lost == 1 ? "1" : "2"));
  auto* rooms = static_cast<frm5RoomAssignment*>(screens->find("frm5RoomAssignment"));
  ASSERT_NE(rooms, nullptr);
  rooms->proceed();
  EXPECT_EQ(t.DebateRoom(lost, 2), 3);
  ASSERT_EQ(dialogs.messages.size(), 2u);
  EXPECT_EQ(dialogs.messages[1].text, kRoundPairedNotice);
}

TEST_F(PlacementScreens, AfterPairingTheEraseChoiceIsLocked) {
  dialogs.messagesAllowed = 1;
  t.PlacementMode = 55;
  t.SelectedIndex = 1;
  auto* judges = open<frm5AutoJudge>("frm5AutoJudge");
  EXPECT_TRUE(checked(judges, "optExisting_1"));
  EXPECT_FALSE(enabled(judges, "optExisting_0"));
  EXPECT_FALSE(enabled(child(judges, "frmRd"), "opt1"));
  EXPECT_FALSE(enabled(child(judges, "frmDiv"), "opt1"));
  EXPECT_TRUE(enabled(judges, "optCritical_1"));
  judges->proceed();
  auto* rooms = static_cast<frm5RoomAssignment*>(screens->find("frm5RoomAssignment"));
  ASSERT_NE(rooms, nullptr);
  EXPECT_TRUE(checked(rooms, "optExisting_1"));
  EXPECT_FALSE(enabled(child(rooms, "frmRd"), "opt2"));
  rooms->proceed();
  EXPECT_NE(t.DebateRoom(1, 2), 0);
  EXPECT_NE(t.DebateRoom(3, 2), 0);
}

TEST_F(PlacementScreens, PresetsPlaceEveryLeadingPresetRound) {
  dialogs.messagesAllowed = 1;
  t.TournLines[10] = "PPPHHHNNNN";
  for (int r : {1, 3}) pairRound(r, 2);
  t.PlacementMode = 35;
  auto* judges = open<frm5AutoJudge>("frm5AutoJudge");
  EXPECT_FALSE(enabled(judges, "optCritical_0"));
  judges->proceed();
  EXPECT_EQ(t.PlacementMode, 35);
  for (int r : {1, 3}) EXPECT_NE(judgeOf(3, r), 0) << r;
  auto* rooms = static_cast<frm5RoomAssignment*>(screens->find("frm5RoomAssignment"));
  ASSERT_NE(rooms, nullptr);
  rooms->proceed();
  for (int r : {1, 2, 3}) EXPECT_NE(t.DebateRoom(3, r), 0) << r;
  EXPECT_EQ(t.CurrentRound, 3);
  EXPECT_EQ(dialogs.messages.size(), 1u);
}

TEST_F(PlacementScreens, RatingCellsReturnToTheMenu) {
  t.PlacementMode = 45;
  auto* judges = open<frm5AutoJudge>("frm5AutoJudge");
  judges->proceed();
  EXPECT_EQ(t.PlacementMode, 0);
  EXPECT_EQ(screens->find("frm5RoomAssignment"), nullptr);
  EXPECT_EQ(t.ScreenOpen, 0);
}

TEST_F(PlacementScreens, NoRoundInThePlanPlacesNothing) {
  t.TournLines[10] = "PNNNNNNNNN";
  auto* judges = open<frm5AutoJudge>("frm5AutoJudge");
  judges->proceed();
  EXPECT_EQ(judgeOf(3, 2), 0);
  EXPECT_EQ(screens->find("frm5RoomAssignment"), nullptr);
  EXPECT_EQ(t.ScreenOpen, 0);
}

TEST_F(PlacementScreens, NinePointSystemGoesToItsDisplay) {
  setSystem('3');
  auto* judges = open<frm5AutoJudge>("frm5AutoJudge");
  judges->onActivated();
  EXPECT_EQ(screens->find("frm5AutoJudge"), nullptr);
  EXPECT_EQ(t.ScreenOpen, 0);
  EXPECT_NE(screens->find("frm5Display9"), nullptr);
  EXPECT_EQ(t.ScreenFlag, 0);  // it built its rows on this first showing
}

TEST_F(PlacementScreens, AsianParliamentaryWorksWithOneJudgeWhileOpen) {
  setFormat('K', 3);
  auto* judges = open<frm5AutoJudge>("frm5AutoJudge");
  judges->onActivated();
  EXPECT_EQ(t.PrelimJudges, 1);
  child<QAbstractButton>(judges, "cmdMainMenu")->click();
  EXPECT_EQ(t.PrelimJudges, 3);
  EXPECT_EQ(t.ScreenOpen, 0);
}

// Format K: the board's "Auto Optimize Preset" seats panels of three; a seat
// of slot 1 is emptied (its judge renamed by a list uploaded again); the
// automatic judge screen, which works with one judge a debate in this
// format, keeps the panels and fills slot 1. A judge of slot 2 or 3 sits in
// the round all the same: he is seated neither beside himself nor on
// another debate.
TEST_F(PlacementScreens, AsianParliamentaryAutomaticJudgesSeeEveryPanelSeat) {
  dialogs.messagesAllowed = 1;
  setFormat('K', 3);
  pairRound(2, 4);
  for (int j = 1; j <= 14; ++j) judge(j);
  for (int a : {1, 3}) judgeDebate(2, a, 0);
  t.DebateRoom(1, 2) = t.DebateRoom(2, 2) = 0;
  asFromMenu(2);
  t.ScreenOpen = 1;
  auto* board = static_cast<frm5Display3*>(screens->show("frm5Display3"));
  ASSERT_NE(board, nullptr);
  click(board, "cmdPreset");
  for (int a : {1, 3, 5, 7})
    for (int s = 1; s <= 3; ++s) ASSERT_NE(judgeOf(a, 2, s), 0) << "debate " << a << " slot " << s;
  const int freed = judgeOf(3, 2, 1), kept = judgeOf(3, 2, 2);
  judgeDebate(2, 3, 0);
  // Only judges already seated in the round are left to choose from.
  for (int j : {freed, 13, 14}) t.PrelimAvailability(j, 2) = 0;
  board->close();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

  t.PlacementMode = 0;
  auto* judges = open<frm5AutoJudge>("frm5AutoJudge");
  ASSERT_NE(judges, nullptr);
  judges->onActivated();
  ASSERT_EQ(t.PrelimJudges, 1);
  click(judges, "cmdProceed");
  EXPECT_EQ(judgeOf(3, 2, 2), kept);
  EXPECT_NE(judgeOf(3, 2, 1), kept);
  PlacementRules rules;
  rules.round = 2;
  const auto problems = CheckPlacedRound(t, rules);
  EXPECT_TRUE(problems.empty()) << PlacementProblemText(problems);
}

TEST_F(PlacementScreens, BracketOrderBoxesTakeOneDigitEach) {
  setSystem('1');
  auto* judges = open<frm5AutoJudge>("frm5AutoJudge");
  auto* box = child<QLineEdit>(judges, "txtOrder_0");
  QTest::keyClick(box, Qt::Key_0);
  EXPECT_EQ(box->text(), "9");
  auto* box1 = child<QLineEdit>(judges, "txtOrder_1");
  QTest::keyClick(box1, Qt::Key_3);
  EXPECT_EQ(box1->text(), "3");
  EXPECT_EQ(judges->options().order[1], "3");
  EXPECT_TRUE(child(judges, "Command1")->isVisibleTo(judges));
}

TEST_F(PlacementScreens, DefaultCriticalPointFollowsTheRoundPlan) {
  struct Case {
    const char* plan;
    int round, critical;
  } cases[] = {
      {"PPPPPPNNNN", 3, 0}, {"PPPPPPNNNN", 4, 1}, {"PPPPPPPPNN", 5, 2}, {"PPPPPPPPNN", 4, 1},
      {"PPPPPPPPPP", 8, 0}, {"PPPPNNNNNN", 4, 0}, {"PPPPPPPPQN", 5, 2}};  // the quads division has eight rounds
  for (const Case& c : cases) {
    t.TournLines[10] = c.plan;
    EXPECT_EQ(placement::DefaultCriticalPoint(t, 1, c.round), c.critical) << c.plan << " round " << c.round;
  }
}

TEST_F(PlacementScreens, ChangeRoomsListsAndMovesTheDebate) {
  t.SelectedAff = 3;
  t.CallerCode = 0;
  t.DebateRoom(3, 1) = 2;  // the Aff team's room of round 1
  room(4, "Poor", 1, 3);
  auto* change = open<frm5ChangeRooms>("frm5ChangeRooms");
  ASSERT_NE(change, nullptr);
  EXPECT_EQ(child<QLabel>(change, "labTopLine")->text(), "Team 3 vs Team 4");
  EXPECT_EQ(child<QLabel>(change, "labExistingRoom")->text(), " (Normal Access)");
  auto* medium = child<QListWidget>(change, "labAccess2");
  ASSERT_EQ(medium->count(), 2);  // room 3 holds the other debate
  EXPECT_EQ(medium->item(0)->text(), "R2 Aff last rd");
  EXPECT_EQ(child<QListWidget>(change, "labAccess3")->count(), 1);
  change->chooseListed(1, 0);
  EXPECT_EQ(t.DebateRoom(3, 2), 2);
  EXPECT_EQ(t.DebateRoom(4, 2), 2);
  EXPECT_EQ(child<QLabel>(change, "labRoomMessage")->text(), "Aff. team kept in same room");
  // A typed room holding another debate is refused; a free one is taken.
  auto* typed = child<QLineEdit>(change, "txtRoomNum");
  typed->setText("3");
  QTest::keyClick(typed, Qt::Key_Return);
  EXPECT_EQ(t.DebateRoom(3, 2), 2);
  typed->setText("1");
  QTest::keyClick(typed, Qt::Key_Return);
  EXPECT_EQ(t.DebateRoom(3, 2), 1);
  change->returnToDisplay();  // the display is not built yet: the main menu
  EXPECT_EQ(t.ScreenOpen, 0);
  EXPECT_EQ(screens->find("frm5ChangeRooms"), nullptr);
}

// In a flighted division the room change types a room whose flight another
// debate holds: refused with a message naming it; a room whose debate has no
// flight yet: asked, and taken on Yes.
TEST_F(PlacementScreens, ChangeRoomsRefusesARoomWhoseFlightIsTaken) {
  setSystem('0', true);
  t.DebateFlight(1, 2) = t.DebateFlight(2, 2) = 1;  // 1-2 in room 3, flight A
  t.DebateFlight(3, 2) = t.DebateFlight(4, 2) = 1;
  t.DebateRoom(3, 2) = t.DebateRoom(4, 2) = 2;
  t.SelectedAff = 3;
  t.CallerCode = 0;
  auto* change = open<frm5ChangeRooms>("frm5ChangeRooms");
  ASSERT_NE(change, nullptr);
  auto* medium = child<QListWidget>(change, "labAccess2");
  ASSERT_EQ(medium->count(), 2);  // R1 and its own R2; not R3
  auto* typed = child<QLineEdit>(change, "txtRoomNum");
  dialogs.messagesAllowed = 1;
  typed->setText("3");
  QTest::keyClick(typed, Qt::Key_Return);
  EXPECT_EQ(t.DebateRoom(3, 2), 2);
  ASSERT_EQ(dialogs.messages.size(), 1u);
  EXPECT_EQ(dialogs.lastText(),
            "R3 holds Team 1 vs. Team 2 in flight A, the flight of Team 3 vs. Team 4: a room "
            "holds one debate a flight.  The room has not been changed.");
  EXPECT_EQ(dialogs.messages.back().icon, Icon::Exclamation);
  // 1-2 without a flight: asked; No keeps the room, Yes takes R3.
  t.DebateFlight(1, 2) = t.DebateFlight(2, 2) = 0;
  dialogs.yesNo = {false, true};
  QTest::keyClick(typed, Qt::Key_Return);
  EXPECT_EQ(t.DebateRoom(3, 2), 2);
  QTest::keyClick(typed, Qt::Key_Return);
  EXPECT_EQ(t.DebateRoom(3, 2), 3);
  EXPECT_EQ(t.DebateRoom(4, 2), 3);
  ASSERT_EQ(dialogs.messages.size(), 3u);
  EXPECT_EQ(dialogs.lastText().substr(0, 54), "R3 holds Team 1 vs. Team 2 without a flight, and Team ");
}

// A room asked about and taken on Yes whose save fails: the failure names
// the file, the debate keeps its room in memory and in the folder, and the
// room is asked about again, not taken, on the next try.
TEST_F(PlacementScreens, ChangeRoomsKeepsTheRoomWhenTheAskedMoveFailsToSave) {
  setSystem('0', true);
  t.DebateFlight(1, 2) = t.DebateFlight(2, 2) = 0;  // 1-2 in room 3, without a flight
  t.DebateFlight(3, 2) = t.DebateFlight(4, 2) = 1;
  t.DebateRoom(3, 2) = t.DebateRoom(4, 2) = 2;
  SaveTeamResults(t, 3);
  SaveTeamResults(t, 4);
  t.SelectedAff = 3;
  t.CallerCode = 0;
  auto* change = open<frm5ChangeRooms>("frm5ChangeRooms");
  ASSERT_NE(change, nullptr);
  const std::string before = openData(t, kPResultFile).read(3);
  auto* typed = child<QLineEdit>(change, "txtRoomNum");
  dialogs.messagesAllowed = 2;
  dialogs.yesNo = {true, false};
  typed->setText("3");
  {
    WriteFaults faults;
    faults.readOnly("PResult.DAT");
    QTest::keyClick(typed, Qt::Key_Return);
  }
  ASSERT_EQ(dialogs.messages.size(), 2u);
  EXPECT_NE(dialogs.lastText().find("PResult.DAT"), std::string::npos) << dialogs.lastText();
  EXPECT_EQ(t.DebateRoom(3, 2), 2);
  EXPECT_EQ(t.DebateRoom(4, 2), 2);
  EXPECT_EQ(openData(t, kPResultFile).read(3), before);
  EXPECT_EQ(child<QLabel>(change, "labExistingRoom")->text().left(2), "R2");
  QTest::keyClick(typed, Qt::Key_Return);  // asked again: No
  ASSERT_EQ(dialogs.messages.size(), 3u);
  EXPECT_EQ(t.DebateRoom(3, 2), 2);
}

// A failed save is reported and is the last word: the notice that the round
// has been paired does not follow, nothing is kept, and the screen stays
// open for another try.
TEST_F(PlacementScreens, AFailedRoomSaveIsNotFollowedByTheNotice) {
  dialogs.messagesAllowed = 2;
  auto* rooms = open<frm5RoomAssignment>("frm5RoomAssignment");
  ASSERT_NE(rooms, nullptr);
  const std::string before = openData(t, kPResultFile).read(3);
  {
    WriteFaults faults;
    faults.readOnly("PResult.DAT");
    rooms->proceed();
  }
  ASSERT_FALSE(dialogs.messages.empty());
  EXPECT_NE(dialogs.lastText(), kRoundPairedNotice);
  EXPECT_NE(dialogs.lastText().find("PResult.DAT"), std::string::npos) << dialogs.lastText();
  for (const auto& m : dialogs.messages) EXPECT_NE(m.text, kRoundPairedNotice);
  EXPECT_EQ(t.DebateRoom(3, 2), 0);
  EXPECT_EQ(openData(t, kPResultFile).read(3), before);
  EXPECT_EQ(screens->find("frm5RoomAssignment"), rooms);
  EXPECT_EQ(t.ScreenOpen, 1);
  // The second try, with the disk writable again, places and says so.
  rooms->proceed();
  EXPECT_NE(t.DebateRoom(3, 2), 0);
  EXPECT_EQ(dialogs.lastText(), kRoundPairedNotice);
  EXPECT_EQ(t.ScreenOpen, 0);
}

}  // namespace
}  // namespace kalv::test
